<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message id="Politica_texto">
        <source>&lt;b&gt;Privacy&lt;/b&gt;&lt;br&gt;Bancada keeps only your chosen language and your best score in the game, in a small file on this device. It collects no personal data and sends nothing anywhere. On phones, the free version may show advertisements from an advertising service, which follows its own privacy policy.</source>
        <translation>&lt;b&gt;Prywatność&lt;/b&gt;&lt;br&gt;Bancada przechowuje tylko wybrany język i Twój najlepszy wynik w grze, w małym pliku na tym urządzeniu. Nie zbiera danych osobowych i niczego nie wysyła. Na telefonach darmowa wersja może wyświetlać reklamy z serwisu reklamowego, który stosuje własną politykę prywatności.</translation>
    </message>
    <message id="splash_lema">
        <source>Learn electronics at your own bench</source>
        <translation>Ucz się elektroniki przy własnym stanowisku</translation>
    </message>
    <message id="menu_subtitulo">
        <source>Choose a topic to learn, measure or calculate.</source>
        <translation>Wybierz temat, aby się uczyć, mierzyć lub liczyć.</translation>
    </message>
    <message id="menu_conceitos">
        <source>Basic concepts</source>
        <translation>Podstawy</translation>
    </message>
    <message id="menu_resistor">
        <source>Resistors</source>
        <translation>Rezystory</translation>
    </message>
    <message id="menu_capacitor">
        <source>Capacitors</source>
        <translation>Kondensatory</translation>
    </message>
    <message id="menu_diodos">
        <source>Diodes</source>
        <translation>Diody</translation>
    </message>
    <message id="menu_potenciometros">
        <source>Potentiometers</source>
        <translation>Potencjometry</translation>
    </message>
    <message id="menu_transistor">
        <source>Transistors</source>
        <translation>Tranzystory</translation>
    </message>
    <message id="menu_fontes">
        <source>AC and DC sources</source>
        <translation>Źródła AC i DC</translation>
    </message>
    <message id="menu_indutores">
        <source>Inductors</source>
        <translation>Cewki</translation>
    </message>
    <message id="menu_CI">
        <source>Integrated circuits</source>
        <translation>Układy scalone</translation>
    </message>
    <message id="menu_medicoes">
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message id="menu_Formulas">
        <source>Formulas</source>
        <translation>Wzory</translation>
    </message>
    <message id="menu_proximo">
        <source>More components</source>
        <translation>Więcej elementów</translation>
    </message>
    <message id="config_titulo">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="config_idioma">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="config_ajuda_traducao">
        <source>Help translate Bancada</source>
        <translation>Pomóż przetłumaczyć Bancadę</translation>
    </message>
    <message id="config_privacidade">
        <source>Privacy</source>
        <translation>Prywatność</translation>
    </message>
    <message id="idioma_en">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="idioma_pt">
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message id="idioma_fr_FR">
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message id="idioma_it_IT">
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message id="idioma_es_MX">
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message id="idioma_pl_PL">
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message id="botao_fechar">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message id="botao_menu">
        <source>Main menu</source>
        <translation>Menu główne</translation>
    </message>
    <message id="botao_voltar">
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message id="tela_nao_pronta">
        <source>This screen is not built yet. It is coming in a later version of Bancada.</source>
        <translation>Ten ekran nie jest jeszcze gotowy. Pojawi się w kolejnej wersji Bancady.</translation>
    </message>
    <message id="calc_cores_titulo_resistor">
        <source>Resistor colour code</source>
        <translation>Kod barwny rezystorów</translation>
    </message>
    <message id="calc_cores_titulo_indutor">
        <source>Inductor colour code</source>
        <translation>Kod barwny cewek</translation>
    </message>
    <message id="calc_cores_4faixas">
        <source>4 bands</source>
        <translation>4 paski</translation>
    </message>
    <message id="calc_cores_5faixas">
        <source>5 bands</source>
        <translation>5 pasków</translation>
    </message>
    <message id="calc_cores_dica">
        <source>Tap one colour in each column</source>
        <translation>Dotknij jednego koloru w każdej kolumnie</translation>
    </message>
    <message id="calc_cores_faixa1">
        <source>1st digit</source>
        <translation>1. cyfra</translation>
    </message>
    <message id="calc_cores_faixa2">
        <source>2nd digit</source>
        <translation>2. cyfra</translation>
    </message>
    <message id="calc_cores_faixa3">
        <source>3rd digit (5 bands)</source>
        <translation>3. cyfra (5 pasków)</translation>
    </message>
    <message id="calc_cores_mult">
        <source>Multiplier</source>
        <translation>Mnożnik</translation>
    </message>
    <message id="calc_cores_tol">
        <source>Tolerance</source>
        <translation>Tolerancja</translation>
    </message>
    <message id="calc_cores_sem_mult">
        <source>no multiplier</source>
        <translation>bez mnożnika</translation>
    </message>
    <message id="calc_cor_preto">
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message id="calc_cor_marron">
        <source>Brown</source>
        <translation>Brązowy</translation>
    </message>
    <message id="calc_cor_verm">
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message id="calc_cor_laranja">
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message id="calc_cor_amarelo">
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message id="calc_cor_verde">
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message id="calc_cor_azul">
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message id="calc_cor_roxo">
        <source>Violet</source>
        <translation>Fioletowy</translation>
    </message>
    <message id="calc_cor_cinza">
        <source>Grey</source>
        <translation>Szary</translation>
    </message>
    <message id="calc_cor_branco">
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message id="calc_cor_dourado">
        <source>Gold</source>
        <translation>Złoty</translation>
    </message>
    <message id="calc_cor_prata">
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message id="menu2_titulo">
        <source>More components</source>
        <translation>Więcej elementów</translation>
    </message>
    <message id="menu2_subtitulo">
        <source>Tap a component to open its lesson.</source>
        <translation>Dotknij elementu, aby otworzyć jego lekcję.</translation>
    </message>
    <message id="menu3_titulo">
        <source>Arduino projects</source>
        <translation>Projekty z Arduino</translation>
    </message>
    <message id="menu3_subtitulo">
        <source>Wire a module to an Arduino and try its code.</source>
        <translation>Podłącz moduł do Arduino i wypróbuj kod.</translation>
    </message>
    <message id="menu4_titulo">
        <source>Play and explore</source>
        <translation>Graj i odkrywaj</translation>
    </message>
    <message id="menu4_subtitulo">
        <source>Fly the aeroplane, revisit a project or meet the team.</source>
        <translation>Poleć samolotem, wróć do projektu lub poznaj zespół.</translation>
    </message>
    <message id="medicoes_subtitulo">
        <source>Pick a component and measure it with the multimeter.</source>
        <translation>Wybierz element i zmierz go multimetrem.</translation>
    </message>
    <message id="menu_video_tutorial">
        <source>Watch a short video on finding your way through the menus.</source>
        <translation>Obejrzyj krótki film o poruszaniu się po menu.</translation>
    </message>
    <message id="comp_zener">
        <source>Zener diode</source>
        <translation>Dioda Zenera</translation>
    </message>
    <message id="comp_triac">
        <source>TRIAC</source>
        <translation>Triak</translation>
    </message>
    <message id="comp_fet">
        <source>FET transistor</source>
        <translation>Tranzystor FET</translation>
    </message>
    <message id="comp_scr">
        <source>SCR thyristor</source>
        <translation>Tyrystor SCR</translation>
    </message>
    <message id="comp_diac">
        <source>DIAC</source>
        <translation>Diak</translation>
    </message>
    <message id="comp_microfone">
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message id="comp_fototransistor">
        <source>Phototransistor</source>
        <translation>Fototranzystor</translation>
    </message>
    <message id="comp_capacitor_var">
        <source>Variable capacitor</source>
        <translation>Kondensator zmienny</translation>
    </message>
    <message id="comp_ujt">
        <source>UJT transistor</source>
        <translation>Tranzystor UJT</translation>
    </message>
    <message id="comp_led">
        <source>LED</source>
        <translation>Dioda LED</translation>
    </message>
    <message id="menu_arduino">
        <source>Arduino projects</source>
        <translation>Projekty z Arduino</translation>
    </message>
    <message id="proj_arduino">
        <source>What is Arduino?</source>
        <translation>Czym jest Arduino?</translation>
    </message>
    <message id="proj_joystick">
        <source>Joystick module</source>
        <translation>Moduł joysticka</translation>
    </message>
    <message id="proj_buzzer">
        <source>Buzzer</source>
        <translation>Brzęczyk</translation>
    </message>
    <message id="proj_vibracao">
        <source>Vibration sensor</source>
        <translation>Czujnik drgań</translation>
    </message>
    <message id="proj_lm35">
        <source>LM35 temperature sensor</source>
        <translation>Czujnik temperatury LM35</translation>
    </message>
    <message id="proj_hall">
        <source>Hall-effect sensor</source>
        <translation>Czujnik Halla</translation>
    </message>
    <message id="proj_dht11">
        <source>DHT11 humidity sensor</source>
        <translation>Czujnik wilgotności DHT11</translation>
    </message>
    <message id="proj_bluetooth">
        <source>Bluetooth module</source>
        <translation>Moduł Bluetooth</translation>
    </message>
    <message id="proj_rele">
        <source>Relay module</source>
        <translation>Moduł przekaźnika</translation>
    </message>
    <message id="proj_ntc">
        <source>NTC thermistor</source>
        <translation>Termistor NTC</translation>
    </message>
    <message id="menu_voltar_componentes">
        <source>Back to components</source>
        <translation>Wróć do elementów</translation>
    </message>
    <message id="menu_jogo_creditos">
        <source>Game and credits</source>
        <translation>Gra i twórcy</translation>
    </message>
    <message id="menu_jogo_aviao">
        <source>Aeroplane game</source>
        <translation>Gra w samolot</translation>
    </message>
    <message id="menu_creditos">
        <source>Credits</source>
        <translation>Twórcy</translation>
    </message>
    <message id="comp_resistor">
        <source>Resistor</source>
        <translation>Rezystor</translation>
    </message>
    <message id="comp_capacitor">
        <source>Capacitor</source>
        <translation>Kondensator</translation>
    </message>
    <message id="comp_transistor_bipolar">
        <source>Bipolar transistor</source>
        <translation>Tranzystor bipolarny</translation>
    </message>
    <message id="comp_transformador">
        <source>Transformer</source>
        <translation>Transformator</translation>
    </message>
    <message id="comp_potenciometro">
        <source>Potentiometer</source>
        <translation>Potencjometr</translation>
    </message>
    <message id="comp_diodo">
        <source>Diode</source>
        <translation>Dioda</translation>
    </message>
    <message id="creditos_titulo">
        <source>Credits</source>
        <translation>Twórcy i licencje</translation>
    </message>
    <message id="creditos_app_nome">
        <source>Bancada</source>
        <translation>Bancada</translation>
    </message>
    <message id="creditos_app_descricao">
        <source>Learn electronics on a virtual workbench: lessons, calculators, measurements and a game.</source>
        <translation>Ucz się elektroniki na wirtualnym stanowisku: lekcje, kalkulatory, pomiary i gra.</translation>
    </message>
    <message id="creditos_autores_titulo">
        <source>Authors</source>
        <translation>Autorzy</translation>
    </message>
    <message id="creditos_autores">
        <source>Written, drawn and translated by the Bancada team.</source>
        <translation>Aplikację napisał, narysował i przetłumaczył zespół Bancada.</translation>
    </message>
    <message id="creditos_bibliotecas_titulo">
        <source>Libraries</source>
        <translation>Biblioteki</translation>
    </message>
    <message id="creditos_qt">
        <source>&lt;b&gt;Qt&lt;/b&gt;: screens, touch, texts and sound.&lt;br/&gt;Licence: LGPLv3</source>
        <translation>&lt;b&gt;Qt&lt;/b&gt;: ekrany, dotyk, teksty i dźwięk.&lt;br/&gt;Licencja: LGPLv3</translation>
    </message>
    <message id="creditos_box2d">
        <source>&lt;b&gt;Box2D&lt;/b&gt;: the physics of the aeroplane game.&lt;br/&gt;Licence: MIT</source>
        <translation>&lt;b&gt;Box2D&lt;/b&gt;: fizyka gry w samolot.&lt;br/&gt;Licencja: MIT</translation>
    </message>
    <message id="creditos_kicad">
        <source>&lt;b&gt;KiCad symbol library&lt;/b&gt;: the source of the integrated-circuit pin-outs.&lt;br/&gt;Licence: CC-BY-SA 4.0 with the KiCad libraries exception</source>
        <translation>&lt;b&gt;Biblioteka symboli KiCad&lt;/b&gt;: źródło rozkładów wyprowadzeń układów scalonych.&lt;br/&gt;Licencja: CC-BY-SA 4.0 wraz z wyjątkiem licencyjnym bibliotek KiCad</translation>
    </message>
    <message id="creditos_fontes_titulo">
        <source>Fonts</source>
        <translation>Czcionki</translation>
    </message>
    <message id="creditos_dejavu">
        <source>&lt;b&gt;DejaVu fonts&lt;/b&gt;: the letters of every text.&lt;br/&gt;Licence: Bitstream Vera licence</source>
        <translation>&lt;b&gt;Czcionki DejaVu&lt;/b&gt;: litery wszystkich tekstów.&lt;br/&gt;Licencja: licencja Bitstream Vera</translation>
    </message>
    <message id="creditos_obrigado">
        <source>Thank you for learning with us!</source>
        <translation>Dziękujemy, że uczysz się z nami!</translation>
    </message>
    <message id="medicoes_titulo">
        <source>Measuring a resistor</source>
        <translation>Pomiar rezystora</translation>
    </message>
    <message id="medicoes_video_titulo">
        <source>How to measure a resistor</source>
        <translation>Jak zmierzyć rezystor</translation>
    </message>
    <message id="medicoes_dica">
        <source>Choose a range on the dial, then touch each lead of the resistor with a probe.</source>
        <translation>Wybierz zakres pokrętłem, a potem dotknij sondą każdego wyprowadzenia rezystora.</translation>
    </message>
    <message id="medicoes_video_passo1">
        <source>Turn the dial to the 2000 Ω range.</source>
        <translation>Ustaw pokrętło na zakres 2000 Ω.</translation>
    </message>
    <message id="medicoes_video_passo2">
        <source>Touch one lead of the resistor with each probe.</source>
        <translation>Dotknij każdą sondą jednego wyprowadzenia rezystora.</translation>
    </message>
    <message id="medicoes_video_passo3">
        <source>Read the value on the display: 339 Ω.</source>
        <translation>Odczytaj wartość na wyświetlaczu: 339 Ω.</translation>
    </message>
    <message id="bancada_link_video">
        <source>Watch the tutorial video</source>
        <translation>Obejrzyj film instruktażowy</translation>
    </message>
    <message id="mult_desligado">
        <source>OFF</source>
        <translation>WYŁ</translation>
    </message>
    <message id="game_recorde">
        <source>Best</source>
        <translation>Rekord</translation>
    </message>
    <message id="game_toque">
        <source>Tap to fly!</source>
        <translation>Dotknij, aby lecieć!</translation>
    </message>
    <message id="game_como_jogar">
        <source>Each tap lifts the plane. Fly through the gaps between the pipes!</source>
        <translation>Każde dotknięcie unosi samolot. Przelatuj między rurami!</translation>
    </message>
    <message id="game_perdeu">
        <source>Bump!</source>
        <translation>Bum!</translation>
    </message>
    <message id="game_de_novo">
        <source>A new flight starts in a moment…</source>
        <translation>Za chwilę nowy lot…</translation>
    </message>
    <message id="game_novo_recorde">
        <source>New best!</source>
        <translation>Nowy rekord!</translation>
    </message>
    <message id="diodo_anim_titulo">
        <source>How a diode rectifies</source>
        <translation>Jak dioda prostuje prąd</translation>
    </message>
    <message id="Diodo_explicacao">
        <source>&lt;p&gt;The transformer delivers &lt;b&gt;alternating current&lt;/b&gt;: its voltage swings above and below zero, so the electrons are pushed one way and then the other (top wave).&lt;/p&gt;&lt;p&gt;A &lt;b&gt;diode&lt;/b&gt; conducts in one direction only, from anode to cathode (the side with the ring). In series with the load it lets through only the &lt;b&gt;positive half-waves&lt;/b&gt; and blocks the negative ones: the load gets a pulsating current that always flows the same way (middle wave). This is a &lt;b&gt;half-wave rectifier&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Turn the diode round and only the &lt;b&gt;negative half-waves&lt;/b&gt; pass (bottom wave). A capacitor across the load smooths the pulses into a steadier DC voltage.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Transformator daje &lt;b&gt;prąd przemienny&lt;/b&gt;: jego napięcie rośnie powyżej zera i spada poniżej, więc elektrony są popychane raz w jedną, raz w drugą stronę (górny przebieg).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Dioda&lt;/b&gt; przewodzi tylko w jednym kierunku, od anody do katody (strona z paskiem). Połączona szeregowo z odbiornikiem przepuszcza tylko &lt;b&gt;dodatnie połówki&lt;/b&gt; fali, a ujemne blokuje: odbiornik dostaje prąd pulsujący, ale płynący zawsze w tę samą stronę (środkowy przebieg). To &lt;b&gt;prostownik jednopołówkowy&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Po odwróceniu diody przechodzą tylko &lt;b&gt;ujemne połówki&lt;/b&gt; (dolny przebieg). Kondensator połączony równolegle z odbiornikiem wygładza impulsy i daje stabilniejsze napięcie stałe.&lt;/p&gt;</translation>
    </message>
    <message id="diodo_anim_transformador">
        <source>Transformer</source>
        <translation>Transformator</translation>
    </message>
    <message id="diodo_anim_diodo">
        <source>Diode</source>
        <translation>Dioda</translation>
    </message>
    <message id="diodo_anim_carga">
        <source>Load</source>
        <translation>Odbiornik</translation>
    </message>
    <message id="diodo_anim_catodo">
        <source>The real part: the ring marks the cathode</source>
        <translation>Prawdziwa dioda: pasek oznacza katodę</translation>
    </message>
    <message id="diodo_anim_onda_completa">
        <source>Full wave: the transformer's output</source>
        <translation>Pełna fala: wyjście transformatora</translation>
    </message>
    <message id="diodo_anim_meia_onda_pos">
        <source>Positive half-waves: on the load</source>
        <translation>Dodatnie połówki: na odbiorniku</translation>
    </message>
    <message id="diodo_anim_meia_onda_neg">
        <source>Negative half-waves: diode turned round</source>
        <translation>Ujemne połówki: dioda odwrócona</translation>
    </message>
    <message id="SCR_anim_titulo">
        <source>The SCR at work</source>
        <translation>Tyrystor w działaniu</translation>
    </message>
    <message id="SCR_explicacao">
        <source>&lt;p&gt;The &lt;b&gt;SCR&lt;/b&gt; (thyristor) is a diode with a gate. It blocks current until a small current enters the &lt;b&gt;gate (G)&lt;/b&gt;: press &lt;b&gt;Trigger&lt;/b&gt; and the SCR conducts from anode (A) to cathode (K), lighting the lamp.&lt;/p&gt;&lt;p&gt;Once on, it &lt;b&gt;latches&lt;/b&gt;: letting go of the button does not turn it off. It switches off only when the current through it falls to zero, which on AC happens at the end of every positive half-cycle. From then on the lamp stays dark until the gate is triggered again.&lt;/p&gt;&lt;p&gt;On AC an SCR passes only the positive half-cycles: the bright part of the lamp's wave.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tyrystor&lt;/b&gt; (SCR) to dioda z bramką. Nie przewodzi, dopóki do &lt;b&gt;bramki (G)&lt;/b&gt; nie popłynie mały prąd: naciśnij &lt;b&gt;Wyzwól&lt;/b&gt;, a tyrystor zacznie przewodzić od anody (A) do katody (K) i żarówka się zaświeci.&lt;/p&gt;&lt;p&gt;Raz włączony &lt;b&gt;podtrzymuje przewodzenie&lt;/b&gt;: puszczenie przycisku go nie wyłącza. Wyłącza się dopiero wtedy, gdy płynący przez niego prąd spadnie do zera, co przy prądzie przemiennym następuje na końcu każdej dodatniej połówki. Potem żarówka pozostaje ciemna aż do kolejnego wyzwolenia.&lt;/p&gt;&lt;p&gt;Przy prądzie przemiennym tyrystor przepuszcza tylko dodatnie połówki: jasną część przebiegu żarówki.&lt;/p&gt;</translation>
    </message>
    <message id="SCR_anim_agora">
        <source>now</source>
        <translation>teraz</translation>
    </message>
    <message id="SCR_anim_rede">
        <source>Mains</source>
        <translation>Sieć</translation>
    </message>
    <message id="SCR_anim_lampada">
        <source>Lamp</source>
        <translation>Żarówka</translation>
    </message>
    <message id="SCR_anim_disparo">
        <source>Trigger</source>
        <translation>Wyzwól</translation>
    </message>
    <message id="SCR_anim_onda_rede">
        <source>Mains voltage</source>
        <translation>Napięcie sieci</translation>
    </message>
    <message id="SCR_anim_onda_lampada">
        <source>On the lamp</source>
        <translation>Na żarówce</translation>
    </message>
    <message id="Triacs_anim_titulo">
        <source>A TRIAC dimmer</source>
        <translation>Ściemniacz z triakiem</translation>
    </message>
    <message id="Triac_explicacao">
        <source>&lt;p&gt;A &lt;b&gt;TRIAC&lt;/b&gt; is like two SCRs back to back: once its gate fires it conducts in &lt;b&gt;both directions&lt;/b&gt;, until the current falls to zero at the end of each half-cycle.&lt;/p&gt;&lt;p&gt;In a &lt;b&gt;dimmer&lt;/b&gt; the potentiometer and the capacitor decide &lt;b&gt;when&lt;/b&gt; it fires: the capacitor charges through the potentiometer and, when its voltage reaches the &lt;b&gt;DIAC&lt;/b&gt;'s breakover voltage, the DIAC sends a pulse into the gate.&lt;/p&gt;&lt;p&gt;Slide to turn the potentiometer. &lt;b&gt;More resistance&lt;/b&gt; charges the capacitor more slowly: the TRIAC fires later in each half-cycle, the lamp gets less of the wave and glows dimmer. &lt;b&gt;Less resistance&lt;/b&gt; fires it earlier and the lamp glows brighter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Triak&lt;/b&gt; działa jak dwa tyrystory połączone przeciwsobnie: po wyzwoleniu bramką przewodzi w &lt;b&gt;obu kierunkach&lt;/b&gt;, aż prąd spadnie do zera na końcu każdej połówki.&lt;/p&gt;&lt;p&gt;W &lt;b&gt;ściemniaczu&lt;/b&gt; potencjometr i kondensator decydują, &lt;b&gt;kiedy&lt;/b&gt; triak się włączy: kondensator ładuje się przez potencjometr, a gdy jego napięcie osiągnie napięcie przełączania &lt;b&gt;diaka&lt;/b&gt;, diak wysyła impuls do bramki.&lt;/p&gt;&lt;p&gt;Przesuń suwak, aby obrócić potencjometr. &lt;b&gt;Większa rezystancja&lt;/b&gt; wolniej ładuje kondensator: triak włącza się później w każdej połówce, żarówka dostaje mniej fali i świeci słabiej. &lt;b&gt;Mniejsza rezystancja&lt;/b&gt; włącza go wcześniej i żarówka świeci jaśniej.&lt;/p&gt;</translation>
    </message>
    <message id="Triacs_anim_rede">
        <source>Mains</source>
        <translation>Sieć</translation>
    </message>
    <message id="Triacs_anim_lampada">
        <source>Lamp</source>
        <translation>Żarówka</translation>
    </message>
    <message id="Triacs_anim_potenciometro">
        <source>Potentiometer</source>
        <translation>Potencjometr</translation>
    </message>
    <message id="Triacs_anim_onda_rede">
        <source>Mains</source>
        <translation>Sieć</translation>
    </message>
    <message id="Triacs_anim_onda_gatilho">
        <source>Gate pulses</source>
        <translation>Impulsy bramki</translation>
    </message>
    <message id="Triacs_anim_onda_triac">
        <source>Across the TRIAC</source>
        <translation>Na triaku</translation>
    </message>
    <message id="Triacs_anim_onda_lampada">
        <source>On the lamp</source>
        <translation>Na żarówce</translation>
    </message>
    <message id="Triacs_anim_onda_potencia">
        <source>Lamp power</source>
        <translation>Moc żarówki</translation>
    </message>
    <message id="capacitor_anim_titulo">
        <source>Charging a capacitor</source>
        <translation>Ładowanie kondensatora</translation>
    </message>
    <message id="capacitor_anim_explicacao">
        <source>&lt;p&gt;Hold the &lt;b&gt;button&lt;/b&gt; to close the switch. The battery pulls electrons off one plate and pushes them onto the other: the plates fill with opposite &lt;b&gt;charges&lt;/b&gt; and the voltage between them rises.&lt;/p&gt;&lt;p&gt;At first the current is large; the fuller the capacitor, the closer its voltage comes to the battery's and the &lt;b&gt;smaller the current&lt;/b&gt;. The voltage rises along an exponential curve: after one time constant τ = R × C it reaches about 63 % of the battery's voltage, after five it is practically full.&lt;/p&gt;&lt;p&gt;Let go and the switch opens; the demonstration starts again from an empty capacitor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Przytrzymaj &lt;b&gt;przycisk&lt;/b&gt;, aby zamknąć obwód. Bateria odciąga elektrony z jednej okładki i wpycha je na drugą: okładki wypełniają się przeciwnymi &lt;b&gt;ładunkami&lt;/b&gt;, a napięcie między nimi rośnie.&lt;/p&gt;&lt;p&gt;Na początku prąd jest duży; im bardziej naładowany kondensator, tym bliżej jego napięcie jest napięcia baterii i &lt;b&gt;tym mniejszy prąd&lt;/b&gt;. Napięcie rośnie po krzywej wykładniczej: po jednej stałej czasowej τ = R × C osiąga około 63 % napięcia baterii, po pięciu kondensator jest praktycznie naładowany.&lt;/p&gt;&lt;p&gt;Puść przycisk: obwód się otwiera, a pokaz zaczyna się od nowa od pustego kondensatora.&lt;/p&gt;</translation>
    </message>
    <message id="capacitor_anim_bateria">
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message id="capacitor_anim_capacitor">
        <source>Capacitor</source>
        <translation>Kondensator</translation>
    </message>
    <message id="capacitor_anim_chave">
        <source>Push-button</source>
        <translation>Przycisk</translation>
    </message>
    <message id="capacitor_anim_tempo">
        <source>time</source>
        <translation>czas</translation>
    </message>
    <message id="capacitor_anim_tensao">
        <source>Capacitor voltage</source>
        <translation>Napięcie kondensatora</translation>
    </message>
    <message id="capacitor_anim_corrente">
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message id="capacitor_anim_liga">
        <source>Hold to close the switch</source>
        <translation>Przytrzymaj, aby zamknąć</translation>
    </message>
    <message id="calc_calcular">
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message id="led_calc_titulo">
        <source>LED series resistor</source>
        <translation>Rezystor do diody LED</translation>
    </message>
    <message id="led_calc_explica">
        <source>The calculator takes a typical LED: 2 V across it and 10 mA through it. Type the supply voltage and press Calculate to get the resistor to put in series.</source>
        <translation>Kalkulator przyjmuje typową diodę LED: 2 V napięcia na niej i 10 mA prądu. Wpisz napięcie zasilania i dotknij Oblicz, aby poznać rezystor, który trzeba połączyć szeregowo.</translation>
    </message>
    <message id="led_calc_vcc">
        <source>Supply voltage (Vcc)</source>
        <translation>Napięcie zasilania (Vcc)</translation>
    </message>
    <message id="led_calc_vcc_dica">
        <source>in volts (V), e.g. 12</source>
        <translation>w woltach (V), np. 12</translation>
    </message>
    <message id="led_calc_resultado">
        <source>Resistor in series with the LED</source>
        <translation>Rezystor szeregowy z diodą LED</translation>
    </message>
    <message id="zener_calc_titulo">
        <source>Zener regulator</source>
        <translation>Stabilizator z diodą Zenera</translation>
    </message>
    <message id="zener_pz">
        <source>Zener power (Pz)</source>
        <translation>Moc diody Zenera (Pz)</translation>
    </message>
    <message id="zener_vz">
        <source>Zener voltage (Vz)</source>
        <translation>Napięcie Zenera (Vz)</translation>
    </message>
    <message id="zener_dica_w">
        <source>watts (W)</source>
        <translation>waty (W)</translation>
    </message>
    <message id="zener_dica_v">
        <source>volts (V)</source>
        <translation>wolty (V)</translation>
    </message>
    <message id="zener_izmax">
        <source>Largest Zener current (Iz max)</source>
        <translation>Największy prąd Zenera (Iz max)</translation>
    </message>
    <message id="zener_izmin">
        <source>Smallest Zener current (Iz min)</source>
        <translation>Najmniejszy prąd Zenera (Iz min)</translation>
    </message>
    <message id="zener_rzmin">
        <source>Smallest series resistor (Rs min)</source>
        <translation>Najmniejszy rezystor szeregowy (Rs min)</translation>
    </message>
    <message id="zener_rzmax">
        <source>Largest series resistor (Rs max)</source>
        <translation>Największy rezystor szeregowy (Rs max)</translation>
    </message>
    <message id="zener_rs">
        <source>Suggested series resistor (Rs)</source>
        <translation>Zalecany rezystor szeregowy (Rs)</translation>
    </message>
    <message id="Code">
        <source>&lt;b&gt;How the regulator is sized.&lt;/b&gt; The Zener diode holds its voltage Vz while a current flows through it in reverse. Its power rating Pz sets the largest current it can take: Iz max = Pz / Vz. Below about a tenth of that it no longer regulates well, so Iz min = Iz max / 10. The series resistor Rs drops the rest of the supply, Vcc − Vz: the smallest resistor lets Iz max through, the largest lets Iz min through. A value halfway between keeps the diode safe and regulating; choose the nearest standard value and check its power, (Vcc − Vz)² / Rs.&lt;br&gt;&lt;br&gt;Currents are in amperes (A) and resistances in ohms (Ohm).</source>
        <translation>&lt;b&gt;Jak dobrać stabilizator.&lt;/b&gt; Dioda Zenera utrzymuje swoje napięcie Vz, dopóki płynie przez nią prąd w kierunku zaporowym. Moc Pz wyznacza największy prąd, jaki wytrzyma: Iz max = Pz / Vz. Poniżej mniej więcej jednej dziesiątej tej wartości dioda słabo stabilizuje, więc Iz min = Iz max / 10. Na rezystorze szeregowym Rs odkłada się reszta napięcia zasilania, Vcc − Vz: najmniejszy rezystor przepuszcza Iz max, największy Iz min. Wartość pośrodku chroni diodę i pozwala jej stabilizować; wybierz najbliższą wartość z szeregu i sprawdź jego moc, (Vcc − Vz)² / Rs.&lt;br&gt;&lt;br&gt;Prądy podano w amperach (A), a rezystancje w omach (Ohm).</translation>
    </message>
    <message id="zener_medicoes">
        <source>Measure a diode</source>
        <translation>Zmierz diodę</translation>
    </message>
    <message id="zener_animacao">
        <source>Rectifier animation</source>
        <translation>Animacja prostownika</translation>
    </message>
    <message id="zener_formulas_titulo">
        <source>The regulator's formulas</source>
        <translation>Wzory stabilizatora</translation>
    </message>
    <message id="formula_titulo">
        <source>Formulas and calculators</source>
        <translation>Wzory i kalkulatory</translation>
    </message>
    <message id="Calculos">
        <source>Calculations</source>
        <translation>Obliczenia</translation>
    </message>
    <message id="Formulas">
        <source>Formulas</source>
        <translation>Wzory</translation>
    </message>
    <message id="formula_slider">
        <source>Move through the pages</source>
        <translation>Przewijaj strony</translation>
    </message>
    <message id="formula_paginas">
        <source>Page menu</source>
        <translation>Menu stron</translation>
    </message>
    <message id="pagina_smd3">
        <source>SMD code, 3 digits</source>
        <translation>Kod SMD, 3 cyfry</translation>
    </message>
    <message id="pagina_smd4">
        <source>SMD code, 4 digits</source>
        <translation>Kod SMD, 4 cyfry</translation>
    </message>
    <message id="pagina_led">
        <source>LED table</source>
        <translation>Tabela diod LED</translation>
    </message>
    <message id="pagina_indutores">
        <source>Inductor colour code</source>
        <translation>Kod barwny cewek</translation>
    </message>
    <message id="pagina_serie_paral">
        <source>Series and parallel</source>
        <translation>Szeregowo i równolegle</translation>
    </message>
    <message id="smd_3_titulo">
        <source>3-digit SMD resistor</source>
        <translation>Rezystor SMD z kodem 3-cyfrowym</translation>
    </message>
    <message id="smd_4_titulo">
        <source>4-digit SMD resistor</source>
        <translation>Rezystor SMD z kodem 4-cyfrowym</translation>
    </message>
    <message id="smd_digito">
        <source>Digit%1</source>
        <translation>Cyfra %1</translation>
    </message>
    <message id="smd_multiplicador">
        <source>Multiplier</source>
        <translation>Mnożnik</translation>
    </message>
    <message id="smd_sublinhado">
        <source>Underlined marking (the digits are the value)</source>
        <translation>Oznaczenie podkreślone (cyfry to wartość)</translation>
    </message>
    <message id="smd_3_explica">
        <source>The first two digits give the value and the third the number of zeros to add: 472 = 47 followed by 2 zeros = 4700 Ω = 4.7 kΩ.</source>
        <translation>Dwie pierwsze cyfry to wartość, a trzecia mówi, ile zer dopisać: 472 = 47 i 2 zera = 4700 Ω = 4,7 kΩ.</translation>
    </message>
    <message id="smd_4_explica">
        <source>The first three digits give the value and the fourth the number of zeros to add: 4701 = 470 followed by 1 zero = 4700 Ω = 4.7 kΩ. Precision (1%) resistors use this code.</source>
        <translation>Trzy pierwsze cyfry to wartość, a czwarta mówi, ile zer dopisać: 4701 = 470 i 1 zero = 4700 Ω = 4,7 kΩ. Tego kodu używają rezystory precyzyjne (1 %).</translation>
    </message>
    <message id="led_tabela_titulo">
        <source>LEDs by colour</source>
        <translation>Diody LED według koloru</translation>
    </message>
    <message id="led_tabela_cor">
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message id="led_tabela_tensao">
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message id="led_tabela_corrente">
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message id="led_cor_vermelho">
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message id="led_cor_laranja">
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message id="led_cor_amarelo">
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message id="led_cor_verde">
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message id="led_cor_azul">
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message id="led_cor_branco">
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message id="led_cor_infravermelho">
        <source>Infrared</source>
        <translation>Podczerwony</translation>
    </message>
    <message id="led_tabela_nota">
        <source>Typical values for common 3 mm and 5 mm LEDs; the datasheet gives the exact ones. The series resistor is R = (Vcc − V&lt;sub&gt;LED&lt;/sub&gt;) / I. Example: 9 V and a red LED at 2 V and 20 mA give R = 7 V / 0.02 A = 350 Ω; take the next standard value, 390 Ω.</source>
        <translation>Typowe wartości dla zwykłych diod LED 3 mm i 5 mm; dokładne podaje nota katalogowa. Rezystor szeregowy to R = (Vcc − V&lt;sub&gt;LED&lt;/sub&gt;) / I. Przykład: 9 V i czerwona dioda 2 V, 20 mA dają R = 7 V / 0,02 A = 350 Ω; wybierz następną wartość z szeregu, 390 Ω.</translation>
    </message>
    <message id="indutor_resumo_titulo">
        <source>Inductor colour code</source>
        <translation>Kod barwny cewek</translation>
    </message>
    <message id="indutor_resumo_texto">
        <source>Small moulded inductors carry colour bands that read like a resistor's, with the value in microhenries (µH).&lt;br&gt;&lt;br&gt;&lt;b&gt;1st and 2nd band:&lt;/b&gt; the two digits of the value.&lt;br&gt;&lt;b&gt;3rd band:&lt;/b&gt; the multiplier: black ×1, brown ×10, red ×100, orange ×1000…; gold is ×0.1 and silver ×0.01.&lt;br&gt;&lt;b&gt;4th band:&lt;/b&gt; the tolerance: black ±20%, gold ±5%, silver ±10%.&lt;br&gt;&lt;br&gt;Yellow, violet, brown, silver: 47 × 10 = 470 µH, ±10%.</source>
        <translation>Małe cewki w obudowie z tworzywa mają barwne paski, które czyta się jak na rezystorze; wartość podaje się w mikrohenrach (µH).&lt;br&gt;&lt;br&gt;&lt;b&gt;1. i 2. pasek:&lt;/b&gt; dwie cyfry wartości.&lt;br&gt;&lt;b&gt;3. pasek:&lt;/b&gt; mnożnik: czarny ×1, brązowy ×10, czerwony ×100, pomarańczowy ×1000…; złoty to ×0,1, a srebrny ×0,01.&lt;br&gt;&lt;b&gt;4. pasek:&lt;/b&gt; tolerancja: czarny ±20 %, złoty ±5 %, srebrny ±10 %.&lt;br&gt;&lt;br&gt;Żółty, fioletowy, brązowy, srebrny: 47 × 10 = 470 µH, ±10 %.</translation>
    </message>
    <message id="indutor_resumo_botao">
        <source>Open the inductor calculator</source>
        <translation>Otwórz kalkulator cewek</translation>
    </message>
    <message id="serie_paral_titulo">
        <source>Resistors in series and in parallel</source>
        <translation>Rezystory szeregowo i równolegle</translation>
    </message>
    <message id="serie_titulo">
        <source>Series</source>
        <translation>Szeregowo</translation>
    </message>
    <message id="paralelo_titulo">
        <source>Parallel</source>
        <translation>Równolegle</translation>
    </message>
    <message id="formulas_capa">
        <source>Thirteen formula sheets, from Ohm's law to the SI prefixes. Page through them with ◀ and ▶.</source>
        <translation>Trzynaście kart ze wzorami, od prawa Ohma po przedrostki układu SI. Przewijaj je przyciskami ◀ i ▶.</translation>
    </message>
    <message id="formulas_anterior">
        <source>Previous sheet</source>
        <translation>Poprzednia karta</translation>
    </message>
    <message id="formulas_seguinte">
        <source>Next sheet</source>
        <translation>Następna karta</translation>
    </message>
    <message id="formulas_link">
        <source>Ohm's law simulation (online)</source>
        <translation>Symulacja prawa Ohma (online)</translation>
    </message>
    <message id="medicoes_transistor_titulo">
        <source>Testing transistors</source>
        <translation>Sprawdzanie tranzystorów</translation>
    </message>
    <message id="medicoes_transistor_video_titulo">
        <source>Finding the base of a transistor</source>
        <translation>Jak znaleźć bazę tranzystora</translation>
    </message>
    <message id="medicoes_transistor_dica">
        <source>A good NPN on the diode test: red on the base, black on the emitter or the collector, reads about 0.5–0.7 V. The other way round reads nothing.</source>
        <translation>Sprawny NPN w teście diody: czerwona na bazie, czarna na emiterze lub kolektorze daje około 0,5–0,7 V. W odwrotnym kierunku nic nie pokazuje.</translation>
    </message>
    <message id="medicoes_transistor_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Ustaw pokrętło na test diody.</translation>
    </message>
    <message id="medicoes_transistor_video_passo2">
        <source>Hold the red probe on one leg and touch another leg with the black probe.</source>
        <translation>Trzymaj czerwoną sondę na jednej nóżce, a czarną dotknij innej.</translation>
    </message>
    <message id="medicoes_transistor_video_passo3">
        <source>Both other legs read about 0.6 V: the red probe is on the base, so this is an NPN.</source>
        <translation>Obie pozostałe nóżki pokazują około 0,6 V: czerwona jest na bazie, więc to NPN.</translation>
    </message>
    <message id="medicoes_transistor_video_passo4">
        <source>Reversed, nothing reads. If a reading comes with the black probe on the base, it is a PNP.</source>
        <translation>Odwrotnie nic się nie pokazuje. Jeśli odczyt pojawia się z czarną na bazie, to PNP.</translation>
    </message>
    <message id="medicoes_FET_titulo">
        <source>Testing a FET</source>
        <translation>Sprawdzanie tranzystora FET</translation>
    </message>
    <message id="medicoes_FET_video_titulo">
        <source>Testing a MOSFET with the diode test</source>
        <translation>Sprawdzanie MOSFET-a testem diody</translation>
    </message>
    <message id="medicoes_FET_dica">
        <source>On the diode test a good FET reads from the gate (red probe) to the drain or the source, and between drain and source either way. Black on the gate reads nothing.</source>
        <translation>W teście diody sprawny FET pokazuje odczyt od bramki (czerwona sonda) do drenu lub źródła oraz między drenem a źródłem w obu kierunkach. Czarna na bramce: nic.</translation>
    </message>
    <message id="medicoes_FET_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Ustaw pokrętło na test diody.</translation>
    </message>
    <message id="medicoes_FET_video_passo2">
        <source>Red probe on the gate, black on the source: the meter gives a reading.</source>
        <translation>Czerwona sonda na bramce, czarna na źródle: miernik pokazuje odczyt.</translation>
    </message>
    <message id="medicoes_FET_video_passo3">
        <source>Move the red probe to the drain: drain and source read each other, either way round.</source>
        <translation>Przenieś czerwoną na dren: dren i źródło przewodzą między sobą w obu kierunkach.</translation>
    </message>
    <message id="medicoes_FET_video_passo4">
        <source>With the black probe on the gate nothing reads.</source>
        <translation>Z czarną sondą na bramce nic się nie pokazuje.</translation>
    </message>
    <message id="Transistor_good_condition">
        <source>Good transistor</source>
        <translation>Sprawny tranzystor</translation>
    </message>
    <message id="Transistor_burned">
        <source>Burned-out transistor</source>
        <translation>Spalony tranzystor</translation>
    </message>
    <message id="Short_transistor">
        <source>Shorted transistor</source>
        <translation>Zwarty tranzystor</translation>
    </message>
    <message id="condicao_nome">
        <source>Condition of the part</source>
        <translation>Stan elementu</translation>
    </message>
    <message id="CI_titulo">
        <source>Integrated circuits</source>
        <translation>Układy scalone</translation>
    </message>
    <message id="CI_pagina">
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message id="CI_anterior">
        <source>Previous chip</source>
        <translation>Poprzedni układ</translation>
    </message>
    <message id="CI_proxima">
        <source>Next chip</source>
        <translation>Następny układ</translation>
    </message>
    <message id="CI_zoom_mais">
        <source>Magnify</source>
        <translation>Powiększ</translation>
    </message>
    <message id="CI_zoom_menos">
        <source>Reduce</source>
        <translation>Pomniejsz</translation>
    </message>
    <message id="CI_trava">
        <source>Hold the picture still</source>
        <translation>Zablokuj obraz</translation>
    </message>
    <message id="CI_vezes">
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message id="CI_junta">
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message id="CI_f_porta">
        <source>%1-input %2 gate</source>
        <translation>bramka %2 o %1 wejściach</translation>
    </message>
    <message id="CI_f_inversor">
        <source>inverter</source>
        <translation>inwerter</translation>
    </message>
    <message id="CI_f_buffer">
        <source>buffer</source>
        <translation>bufor</translation>
    </message>
    <message id="CI_f_transceptor">
        <source>%1-bit bus transceiver</source>
        <translation>%1-bitowy nadajnik-odbiornik magistrali</translation>
    </message>
    <message id="CI_f_decodificador">
        <source>%1-to-%2 line decoder/demultiplexer</source>
        <translation>dekoder/demultiplekser %1 na %2</translation>
    </message>
    <message id="CI_f_decodificador_bcd_decimal">
        <source>BCD-to-decimal decoder</source>
        <translation>dekoder BCD na kod dziesiętny</translation>
    </message>
    <message id="CI_f_decodificador_7seg">
        <source>BCD to 7-segment decoder/driver</source>
        <translation>dekoder/sterownik BCD dla wyświetlacza 7-segmentowego</translation>
    </message>
    <message id="CI_f_codificador_prioridade">
        <source>%1-to-%2 line priority encoder</source>
        <translation>koder priorytetowy %1 na %2</translation>
    </message>
    <message id="CI_f_multiplexador">
        <source>%1-to-1 multiplexer</source>
        <translation>multiplekser %1 na 1</translation>
    </message>
    <message id="CI_f_mux_analogico">
        <source>%1-channel analog multiplexer/demultiplexer</source>
        <translation>analogowy multiplekser/demultiplekser %1-kanałowy</translation>
    </message>
    <message id="CI_f_ff_jk">
        <source>JK flip-flop</source>
        <translation>przerzutnik JK</translation>
    </message>
    <message id="CI_f_ff_d">
        <source>D flip-flop</source>
        <translation>przerzutnik D</translation>
    </message>
    <message id="CI_f_latch">
        <source>%1-bit latch</source>
        <translation>%1-bitowy zatrzask (latch)</translation>
    </message>
    <message id="CI_f_registrador">
        <source>%1-bit register</source>
        <translation>%1-bitowy rejestr</translation>
    </message>
    <message id="CI_f_banco_registradores">
        <source>register file, %1 words of %2 bits</source>
        <translation>blok rejestrów, %1 słowa po %2 bity</translation>
    </message>
    <message id="CI_f_registrador_deslocamento">
        <source>%1-bit shift register</source>
        <translation>%1-bitowy rejestr przesuwny</translation>
    </message>
    <message id="CI_f_contador_decada">
        <source>decade (BCD) counter</source>
        <translation>licznik dziesiętny (BCD)</translation>
    </message>
    <message id="CI_f_contador_binario">
        <source>%1-bit binary counter</source>
        <translation>%1-bitowy licznik binarny</translation>
    </message>
    <message id="CI_f_contador_divisor">
        <source>divide-by-%1 counter</source>
        <translation>licznik dzielący przez %1</translation>
    </message>
    <message id="CI_f_somador">
        <source>%1-bit full adder</source>
        <translation>%1-bitowy sumator pełny</translation>
    </message>
    <message id="CI_f_comparador">
        <source>%1-bit magnitude comparator</source>
        <translation>%1-bitowy komparator wielkości</translation>
    </message>
    <message id="CI_f_comparador_identidade">
        <source>%1-bit identity comparator</source>
        <translation>%1-bitowy komparator równości</translation>
    </message>
    <message id="CI_f_ula">
        <source>%1-bit arithmetic logic unit (ALU)</source>
        <translation>%1-bitowa jednostka arytmetyczno-logiczna (ALU)</translation>
    </message>
    <message id="CI_f_gerador_carry">
        <source>look-ahead carry generator</source>
        <translation>generator przeniesień równoległych</translation>
    </message>
    <message id="CI_f_paridade">
        <source>%1-bit parity generator/checker</source>
        <translation>%1-bitowy generator/tester parzystości</translation>
    </message>
    <message id="CI_f_monoestavel">
        <source>monostable multivibrator</source>
        <translation>przerzutnik monostabilny</translation>
    </message>
    <message id="CI_c_coletor_aberto">
        <source>open-collector outputs</source>
        <translation>wyjścia z otwartym kolektorem</translation>
    </message>
    <message id="CI_c_coletor_aberto_v">
        <source>open-collector outputs up to %1 V</source>
        <translation>wyjścia z otwartym kolektorem do %1 V</translation>
    </message>
    <message id="CI_c_tres_estados">
        <source>3-state outputs</source>
        <translation>wyjścia trójstanowe</translation>
    </message>
    <message id="CI_c_schmitt">
        <source>Schmitt-trigger inputs</source>
        <translation>wejścia z przerzutnikiem Schmitta</translation>
    </message>
    <message id="CI_c_invertidas">
        <source>inverting outputs</source>
        <translation>wyjścia odwracające</translation>
    </message>
    <message id="CI_c_alta_corrente">
        <source>high-current outputs</source>
        <translation>wyjścia wysokoprądowe</translation>
    </message>
    <message id="CI_c_ativas_baixo">
        <source>active-low outputs</source>
        <translation>wyjścia aktywne stanem niskim</translation>
    </message>
    <message id="CI_c_ativas_alto">
        <source>active-high outputs</source>
        <translation>wyjścia aktywne stanem wysokim</translation>
    </message>
    <message id="CI_c_habilita_baixo">
        <source>active-low enable</source>
        <translation>wejście zezwalające aktywne stanem niskim</translation>
    </message>
    <message id="CI_c_habilita_alto">
        <source>active-high enable</source>
        <translation>wejście zezwalające aktywne stanem wysokim</translation>
    </message>
    <message id="CI_c_reset">
        <source>with reset</source>
        <translation>z zerowaniem</translation>
    </message>
    <message id="CI_c_set_reset">
        <source>with set and reset</source>
        <translation>z ustawianiem i zerowaniem</translation>
    </message>
    <message id="CI_c_clock_comum">
        <source>shared clock and reset</source>
        <translation>wspólny zegar i zerowanie</translation>
    </message>
    <message id="CI_c_sincrono">
        <source>synchronous</source>
        <translation>synchroniczny</translation>
    </message>
    <message id="CI_c_assincrono">
        <source>ripple (asynchronous)</source>
        <translation>asynchroniczny</translation>
    </message>
    <message id="CI_c_crescente_decrescente">
        <source>counts up or down</source>
        <translation>liczy w górę lub w dół</translation>
    </message>
    <message id="CI_c_dois_clocks">
        <source>separate up and down clocks</source>
        <translation>oddzielne zegary liczenia w górę i w dół</translation>
    </message>
    <message id="CI_c_carga_paralela">
        <source>parallel load</source>
        <translation>wpis równoległy</translation>
    </message>
    <message id="CI_c_serie_paralelo">
        <source>serial in, parallel out</source>
        <translation>wejście szeregowe, wyjście równoległe</translation>
    </message>
    <message id="CI_c_esquerda_direita">
        <source>shifts left or right</source>
        <translation>przesuw w lewo lub w prawo</translation>
    </message>
    <message id="CI_c_registrador_saida">
        <source>with output register</source>
        <translation>z rejestrem wyjściowym</translation>
    </message>
    <message id="CI_c_latch_endereco">
        <source>with address latch</source>
        <translation>z zatrzaskiem adresu</translation>
    </message>
    <message id="CI_c_enderecavel">
        <source>addressable</source>
        <translation>adresowany</translation>
    </message>
    <message id="CI_c_armazenamento">
        <source>with storage</source>
        <translation>z pamięcią</translation>
    </message>
    <message id="CI_c_redisparavel">
        <source>retriggerable</source>
        <translation>z możliwością ponownego wyzwolenia</translation>
    </message>
    <message id="CI_c_divisores">
        <source>divides by %1 and by %2</source>
        <translation>dzieli przez %1 i przez %2</translation>
    </message>
</context>
</TS>
