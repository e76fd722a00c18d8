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
    <message id="ard_t_como_funciona">
        <source>How it works</source>
        <translation>Jak to działa</translation>
    </message>
    <message id="ard_t_pecas">
        <source>Parts</source>
        <translation>Części</translation>
    </message>
    <message id="ard_t_ligacoes">
        <source>Wiring</source>
        <translation>Połączenia</translation>
    </message>
    <message id="ard_t_pecas_ligacoes">
        <source>Parts and wiring</source>
        <translation>Części i połączenia</translation>
    </message>
    <message id="ard_t_sketch">
        <source>The sketch</source>
        <translation>Szkic (sketch)</translation>
    </message>
    <message id="ard_t_serial">
        <source>Serial monitor</source>
        <translation>Monitor portu szeregowego</translation>
    </message>
    <message id="ard_t_resultado">
        <source>Try it</source>
        <translation>Wypróbuj</translation>
    </message>
    <message id="ard_col_modulo">
        <source>Pin</source>
        <translation>Pin</translation>
    </message>
    <message id="ard_col_destino">
        <source>Connect to</source>
        <translation>Podłącz do</translation>
    </message>
    <message id="ard_uno_usb">
        <source>Arduino Uno and its USB cable</source>
        <translation>Arduino Uno z kablem USB</translation>
    </message>
    <message id="ard_jumpers">
        <source>Jumper wires</source>
        <translation>Przewody połączeniowe (zworki)</translation>
    </message>
    <message id="ard_protoboard">
        <source>A breadboard</source>
        <translation>Płytka stykowa</translation>
    </message>
    <message id="ard_sem_biblioteca">
        <source>No extra library: everything this sketch uses comes with the Arduino IDE.</source>
        <translation>Bez dodatkowych bibliotek: wszystko, czego używa ten szkic, jest już w Arduino IDE.</translation>
    </message>
    <message id="ard_deslize_passos">
        <source>Slide to go through the steps</source>
        <translation>Przesuń, aby przejść przez kolejne kroki</translation>
    </message>
    <message id="ard_referencia">
        <source>Language reference</source>
        <translation>Dokumentacja języka</translation>
    </message>
    <message id="ard_link_bluetooth">
        <source>Next: lamps over Bluetooth</source>
        <translation>Dalej: lampy przez Bluetooth</translation>
    </message>
    <message id="ard_intro_t_o_que">
        <source>What the board is</source>
        <translation>Czym jest ta płytka</translation>
    </message>
    <message id="ard_intro_o_que">
        <source>Arduino is an open-source board built around a &lt;b&gt;microcontroller&lt;/b&gt;, a small computer on a single chip. On the Arduino Uno it is the ATmega328P, running at 16 MHz with 32 KB of program memory. You write a program, called a &lt;b&gt;sketch&lt;/b&gt;, on your computer and send it over USB; from then on the board runs it by itself, reading sensors and switching LEDs, buzzers and relays.</source>
        <translation>Arduino to otwarta płytka zbudowana wokół &lt;b&gt;mikrokontrolera&lt;/b&gt;, małego komputera w jednym układzie scalonym. W Arduino Uno jest to ATmega328P taktowany zegarem 16 MHz, z 32 KB pamięci programu. Program, zwany &lt;b&gt;szkicem&lt;/b&gt; (sketch), piszesz na komputerze i wysyłasz przez USB; od tej chwili płytka wykonuje go sama: odczytuje czujniki i steruje diodami LED, brzęczykami i przekaźnikami.</translation>
    </message>
    <message id="ard_intro_t_pinos">
        <source>The pins</source>
        <translation>Wyprowadzenia (piny)</translation>
    </message>
    <message id="ard_intro_col_pinos">
        <source>Pins</source>
        <translation>Piny</translation>
    </message>
    <message id="ard_intro_col_funcao">
        <source>What they do</source>
        <translation>Do czego służą</translation>
    </message>
    <message id="ard_intro_pino_digital">
        <source>Digital inputs and outputs: 0 V (LOW) or 5 V (HIGH). D0 and D1 also carry the USB serial link.</source>
        <translation>Cyfrowe wejścia i wyjścia: 0 V (LOW) lub 5 V (HIGH). D0 i D1 przenoszą też transmisję szeregową z USB.</translation>
    </message>
    <message id="ard_intro_pino_pwm">
        <source>PWM outputs: analogWrite() dims an LED or sets a motor's speed.</source>
        <translation>Wyjścia PWM: analogWrite() przyciemnia diodę LED lub ustawia prędkość silnika.</translation>
    </message>
    <message id="ard_intro_pino_analog">
        <source>Analog inputs: analogRead() turns 0–5 V into a number from 0 to 1023.</source>
        <translation>Wejścia analogowe: analogRead() zamienia napięcie 0–5 V na liczbę od 0 do 1023.</translation>
    </message>
    <message id="ard_intro_pino_alim">
        <source>Supply for your modules; GND is the common 0 V.</source>
        <translation>Zasilanie modułów; GND to wspólna masa 0 V.</translation>
    </message>
    <message id="ard_intro_pino_vin">
        <source>The supply from the round jack, before the regulator.</source>
        <translation>Napięcie z okrągłego gniazda zasilania, przed stabilizatorem.</translation>
    </message>
    <message id="ard_intro_pino_led">
        <source>The LED on the board, wired to pin 13.</source>
        <translation>Dioda LED na płytce, podłączona do pinu 13.</translation>
    </message>
    <message id="ard_intro_t_alimentacao">
        <source>Power</source>
        <translation>Zasilanie</translation>
    </message>
    <message id="ard_intro_alimentacao">
        <source>Power the board through the USB cable (5 V) or with 7–12 V on the round jack; the on-board regulator makes the 5 V. A pin can safely give about 20 mA (40 mA is the absolute limit): enough for an LED with its resistor, never for a motor or a relay coil.</source>
        <translation>Płytkę zasilasz przez kabel USB (5 V) albo napięciem 7–12 V z okrągłego gniazda; stabilizator na płytce wytwarza 5 V. Jeden pin bezpiecznie daje około 20 mA (40 mA to granica bezwzględna): wystarczy dla diody LED z rezystorem, nigdy dla silnika ani cewki przekaźnika.</translation>
    </message>
    <message id="ard_intro_t_ide">
        <source>The Arduino IDE</source>
        <translation>Arduino IDE</translation>
    </message>
    <message id="ard_intro_ide1">
        <source>Install the Arduino IDE from arduino.cc and plug the board in with its USB cable.</source>
        <translation>Zainstaluj Arduino IDE ze strony arduino.cc i podłącz płytkę kablem USB.</translation>
    </message>
    <message id="ard_intro_ide2">
        <source>Choose Tools &gt; Board &gt; Arduino Uno, then the board's port under Tools &gt; Port.</source>
        <translation>Wybierz Narzędzia &gt; Płytka &gt; Arduino Uno, a potem port płytki w Narzędzia &gt; Port.</translation>
    </message>
    <message id="ard_intro_ide3">
        <source>Verify (✓) compiles the sketch; Upload (→) compiles it and sends it to the board.</source>
        <translation>Weryfikuj (✓) kompiluje szkic; Wgraj (→) kompiluje go i wysyła do płytki.</translation>
    </message>
    <message id="ard_intro_ide4">
        <source>Tools &gt; Serial Monitor shows what the board prints with Serial; set it to the sketch's speed (9600 baud here).</source>
        <translation>Narzędzia &gt; Monitor portu szeregowego pokazuje to, co płytka wypisuje przez Serial; ustaw w nim prędkość szkicu (tu 9600 bodów).</translation>
    </message>
    <message id="ard_intro_t_estrutura">
        <source>The structure of a sketch</source>
        <translation>Budowa szkicu</translation>
    </message>
    <message id="ard_intro_estrutura">
        <source>Every sketch has two functions. &lt;b&gt;setup()&lt;/b&gt; runs once, when the board is powered or reset: set the pins' modes and start the serial link there. &lt;b&gt;loop()&lt;/b&gt; then runs over and over for as long as the board has power. This sketch blinks the LED on pin 13.</source>
        <translation>Każdy szkic ma dwie funkcje. &lt;b&gt;setup()&lt;/b&gt; wykonuje się raz, po włączeniu zasilania lub resecie: tam ustawia się tryby pinów i uruchamia port szeregowy. Potem &lt;b&gt;loop()&lt;/b&gt; wykonuje się w kółko, dopóki płytka ma zasilanie. Ten szkic miga diodą LED na pinie 13.</translation>
    </message>
    <message id="ard_intro_c1">
        <source>The board's own LED is on pin 13</source>
        <translation>Dioda LED płytki jest na pinie 13</translation>
    </message>
    <message id="ard_intro_c2">
        <source>Once: the LED pin becomes an output</source>
        <translation>Raz: pin diody staje się wyjściem</translation>
    </message>
    <message id="ard_intro_c3">
        <source>Forever: on for 1 s, off for 1 s</source>
        <translation>W kółko: 1 s świeci, 1 s nie</translation>
    </message>
    <message id="ard_intro_serial">
        <source>After the upload the L LED blinks once a second, and the serial monitor prints:</source>
        <translation>Po wgraniu dioda L miga raz na sekundę, a monitor portu szeregowego pokazuje:</translation>
    </message>
    <message id="ard_vib_como">
        <source>The SW-420 module carries a vibration switch: a tiny spring contact that stays closed while the module is still and bounces open when it is shaken. An LM393 comparator turns that chatter into a clean digital signal on &lt;b&gt;DO&lt;/b&gt; (HIGH while it shakes); the blue trimmer sets how strong a knock must be.</source>
        <translation>Moduł SW-420 ma przełącznik drgań: maleńki styk sprężynowy, który jest zwarty, gdy moduł leży nieruchomo, i rozwiera się skokowo, gdy nim potrząsnąć. Komparator LM393 zamienia te drgania styku w czysty sygnał cyfrowy na pinie &lt;b&gt;DO&lt;/b&gt; (HIGH podczas wstrząsu); niebieski potencjometr ustawia, jak mocne musi być uderzenie.</translation>
    </message>
    <message id="ard_vib_peca">
        <source>SW-420 vibration sensor module</source>
        <translation>Moduł czujnika drgań SW-420</translation>
    </message>
    <message id="ard_vib_c1">
        <source>DO goes to pin 2; pin 13's LED shows each knock</source>
        <translation>DO do pinu 2; dioda na 13 pokazuje każde stuknięcie</translation>
    </message>
    <message id="ard_vib_c2">
        <source>Knocks counted since the start</source>
        <translation>Stuknięcia policzone od startu</translation>
    </message>
    <message id="ard_vib_c3">
        <source>HIGH: the switch opened, something shook it</source>
        <translation>HIGH: styk się rozwarł, coś nim wstrząsnęło</translation>
    </message>
    <message id="ard_vib_c4">
        <source>Wait, so one knock counts once</source>
        <translation>Czekaj, by jedno stuknięcie liczyć raz</translation>
    </message>
    <message id="ard_vib_serial">
        <source>Tap the table next to the module: the L LED flashes and the monitor counts the knocks. If it reacts too little or all the time, turn the trimmer.</source>
        <translation>Stuknij w stół obok modułu: dioda L błyska, a monitor liczy stuknięcia. Jeśli reaguje za słabo albo bez przerwy, pokręć potencjometrem.</translation>
    </message>
    <message id="ard_lm35_como">
        <source>The LM35 is a temperature sensor in a small three-legged TO-92 case. Its output rises by exactly &lt;b&gt;10 mV per degree Celsius&lt;/b&gt; (0 V at 0 °C, 250 mV at 25 °C), so it needs no calibration. The Arduino's converter splits 0–5 V into 1024 steps of about 4.9 mV, so the temperature is the reading × 500 / 1024.</source>
        <translation>LM35 to czujnik temperatury w małej trzynóżkowej obudowie TO-92. Jego napięcie wyjściowe rośnie dokładnie o &lt;b&gt;10 mV na stopień Celsjusza&lt;/b&gt; (0 V przy 0 °C, 250 mV przy 25 °C), więc nie wymaga kalibracji. Przetwornik Arduino dzieli zakres 0–5 V na 1024 kroki po około 4,9 mV, dlatego temperatura to odczyt × 500 / 1024.</translation>
    </message>
    <message id="ard_lm35_peca">
        <source>LM35 temperature sensor (TO-92)</source>
        <translation>Czujnik temperatury LM35 (TO-92)</translation>
    </message>
    <message id="ard_lm35_pernas">
        <source>Hold it with the flat face toward you and the legs down: left +Vs, middle Vout, right GND. Swapping +Vs and GND makes it hot.</source>
        <translation>Trzymaj go płaską stroną do siebie, nóżkami w dół: lewa to +Vs, środkowa Vout, prawa GND. Zamiana +Vs z GND powoduje jego nagrzewanie.</translation>
    </message>
    <message id="ard_lm35_c1">
        <source>Vout of the LM35 goes to A0</source>
        <translation>Vout czujnika LM35 do A0</translation>
    </message>
    <message id="ard_lm35_c2">
        <source>5000 mV / 1024 steps, 10 mV per degree</source>
        <translation>5000 mV / 1024 kroki, 10 mV na stopień</translation>
    </message>
    <message id="ard_lm35_serial">
        <source>One line a second. Hold the sensor between your fingers and watch the temperature climb toward that of your skin.</source>
        <translation>Jedna linia na sekundę. Ściśnij czujnik palcami i patrz, jak temperatura rośnie w stronę temperatury skóry.</translation>
    </message>
    <message id="ard_hall_como">
        <source>Inside the sensor a current flows through a thin semiconductor plate. A magnetic field across the plate pushes the moving charges toward one edge (the Lorentz force), so a small voltage, the &lt;b&gt;Hall voltage&lt;/b&gt;, appears across it in proportion to the field. The A3144 chip on the KY-003 module amplifies that voltage and pulls its output &lt;b&gt;LOW&lt;/b&gt; when a magnet's south pole comes close.</source>
        <translation>W czujniku przez cienką płytkę półprzewodnika płynie prąd. Pole magnetyczne prostopadłe do płytki spycha poruszające się ładunki ku jednej krawędzi (siła Lorentza), więc między krawędziami pojawia się małe &lt;b&gt;napięcie Halla&lt;/b&gt;, proporcjonalne do pola. Układ A3144 w module KY-003 wzmacnia to napięcie i ustawia wyjście w stan &lt;b&gt;LOW&lt;/b&gt;, gdy zbliży się biegun południowy magnesu.</translation>
    </message>
    <message id="ard_hall_peca">
        <source>KY-003 Hall-effect sensor module (A3144)</source>
        <translation>Moduł czujnika Halla KY-003 (A3144)</translation>
    </message>
    <message id="ard_hall_ima">
        <source>A small magnet</source>
        <translation>Mały magnes</translation>
    </message>
    <message id="ard_hall_c1">
        <source>The output only pulls to GND: use the pull-up</source>
        <translation>Wyjście tylko zwiera do GND: włącz pull-up</translation>
    </message>
    <message id="ard_hall_c2">
        <source>Print only when the state changes</source>
        <translation>Wypisz tylko przy zmianie stanu</translation>
    </message>
    <message id="ard_hall_c3">
        <source>LOW: a magnet is near the sensor</source>
        <translation>LOW: magnes jest przy czujniku</translation>
    </message>
    <message id="ard_hall_serial">
        <source>Bring the magnet close, then take it away: the module's LED and the L LED light up together. If nothing happens, turn the magnet over, since the A3144 answers to one pole only.</source>
        <translation>Zbliż magnes, a potem go oddal: dioda modułu i dioda L zapalają się razem. Jeśli nic się nie dzieje, odwróć magnes, bo A3144 reaguje tylko na jeden biegun.</translation>
    </message>
    <message id="ard_dht_como">
        <source>The DHT11 holds two sensors: a humidity element whose resistance changes as it takes up water vapour, and an NTC thermistor for the temperature. A small chip inside measures both and sends the result as 40 bits over a single data wire. It covers 20–90 % relative humidity (±5 %) and 0–50 °C (±2 °C), and gives a new reading at most once a second.</source>
        <translation>DHT11 zawiera dwa czujniki: element wilgotności, którego rezystancja zmienia się, gdy pochłania parę wodną, oraz termistor NTC do pomiaru temperatury. Mały układ w środku mierzy obie wielkości i wysyła wynik jako 40 bitów jednym przewodem danych. Mierzy wilgotność względną 20–90 % (±5 %) i temperaturę 0–50 °C (±2 °C), a nowy odczyt daje najwyżej raz na sekundę.</translation>
    </message>
    <message id="ard_dht_peca">
        <source>DHT11 module (three pins, pull-up resistor on board)</source>
        <translation>Moduł DHT11 (trzy piny, rezystor podciągający na płytce)</translation>
    </message>
    <message id="ard_dht_lib">
        <source>Library: install &lt;b&gt;DHT sensor library&lt;/b&gt; by Adafruit under Sketch &gt; Include Library &gt; Manage Libraries; when the IDE offers &lt;b&gt;Adafruit Unified Sensor&lt;/b&gt; with it, accept.</source>
        <translation>Biblioteka: zainstaluj &lt;b&gt;DHT sensor library&lt;/b&gt; firmy Adafruit przez Szkic &gt; Dołącz bibliotekę &gt; Zarządzaj bibliotekami; gdy IDE zaproponuje też &lt;b&gt;Adafruit Unified Sensor&lt;/b&gt;, zgódź się.</translation>
    </message>
    <message id="ard_dht_c1">
        <source>Data pin and sensor type</source>
        <translation>Pin danych i typ czujnika</translation>
    </message>
    <message id="ard_dht_c2">
        <source>At most one new reading a second</source>
        <translation>Najwyżej jeden nowy odczyt na sekundę</translation>
    </message>
    <message id="ard_dht_c3">
        <source>NaN: no answer, check the data wire</source>
        <translation>NaN: brak odpowiedzi, sprawdź przewód danych</translation>
    </message>
    <message id="ard_dht_serial">
        <source>A new line every two seconds (the DHT11 gives whole numbers). Breathe gently on the sensor and watch the humidity rise.</source>
        <translation>Nowa linia co dwie sekundy (DHT11 podaje liczby całkowite). Chuchnij delikatnie na czujnik i patrz, jak rośnie wilgotność.</translation>
    </message>
    <message id="ard_bt_como">
        <source>The HC-05 is a Bluetooth radio that behaves like a serial cable without the wire: what a paired phone sends over the 2.4 GHz link comes out of its &lt;b&gt;TXD&lt;/b&gt; pin as serial data, and what the Arduino writes to &lt;b&gt;RXD&lt;/b&gt; goes back to the phone. Its logic works at 3.3 V, so the Arduino's 5 V signal reaches RXD through a voltage divider (1 kΩ and 2 kΩ).</source>
        <translation>HC-05 to radio Bluetooth działające jak kabel szeregowy bez kabla: to, co sparowany telefon wyśle łączem 2,4 GHz, wychodzi pinem &lt;b&gt;TXD&lt;/b&gt; jako dane szeregowe, a to, co Arduino zapisze na &lt;b&gt;RXD&lt;/b&gt;, trafia z powrotem do telefonu. Jego logika pracuje przy 3,3 V, dlatego sygnał 5 V z Arduino dochodzi do RXD przez dzielnik napięcia (1 kΩ i 2 kΩ).</translation>
    </message>
    <message id="ard_bt_peca">
        <source>HC-05 (or HC-06) Bluetooth module</source>
        <translation>Moduł Bluetooth HC-05 (lub HC-06)</translation>
    </message>
    <message id="ard_bt_resistores">
        <source>Resistors of 1 kΩ and 2 kΩ</source>
        <translation>Rezystory 1 kΩ i 2 kΩ</translation>
    </message>
    <message id="ard_bt_app">
        <source>A phone with a Bluetooth serial terminal app</source>
        <translation>Telefon z aplikacją terminala szeregowego Bluetooth</translation>
    </message>
    <message id="ard_bt_divisor">
        <source>D11 through the divider: 1 kΩ from D11 to RXD, 2 kΩ from RXD to GND</source>
        <translation>D11 przez dzielnik: 1 kΩ od D11 do RXD, 2 kΩ od RXD do GND</translation>
    </message>
    <message id="ard_bt_lib">
        <source>Library: &lt;b&gt;SoftwareSerial&lt;/b&gt;, which comes with the IDE. It turns pins 10 and 11 into a second serial port, so the USB link stays free for the monitor.</source>
        <translation>Biblioteka: &lt;b&gt;SoftwareSerial&lt;/b&gt;, dołączona do IDE. Zamienia piny 10 i 11 w drugi port szeregowy, dzięki czemu łącze USB zostaje wolne dla monitora.</translation>
    </message>
    <message id="ard_bt_c1">
        <source>RX on 10 (from TXD), TX on 11 (to RXD)</source>
        <translation>RX na 10 (z TXD), TX na 11 (do RXD)</translation>
    </message>
    <message id="ard_bt_c2">
        <source>The HC-05 talks at 9600 baud out of the box</source>
        <translation>Fabrycznie HC-05 działa z prędkością 9600</translation>
    </message>
    <message id="ard_bt_c3">
        <source>'1' switches the LED on, '0' off</source>
        <translation>'1' włącza diodę, '0' ją wyłącza</translation>
    </message>
    <message id="ard_bt_serial">
        <source>Pair the phone with HC-05 (PIN 1234 or 0000), connect from the terminal app and send 1 or 0: the L LED follows, the phone gets an answer and the serial monitor shows:</source>
        <translation>Sparuj telefon z HC-05 (PIN 1234 lub 0000), połącz się w aplikacji terminala i wyślij 1 lub 0: dioda L reaguje, telefon dostaje odpowiedź, a monitor portu szeregowego pokazuje:</translation>
    </message>
    <message id="ard_rele_como">
        <source>A relay is a switch worked by an electromagnet: current in its &lt;b&gt;coil&lt;/b&gt; pulls an iron armature, which moves the common contact &lt;b&gt;COM&lt;/b&gt; from &lt;b&gt;NC&lt;/b&gt; (normally closed) over to &lt;b&gt;NO&lt;/b&gt; (normally open). The coil needs about 70 mA, more than a pin can give, so the module drives it through a transistor. The &lt;b&gt;flyback diode&lt;/b&gt; across the coil carries the coil's current for a moment when it is switched off, so the voltage spike cannot destroy the transistor.</source>
        <translation>Przekaźnik to przełącznik poruszany elektromagnesem: prąd w &lt;b&gt;cewce&lt;/b&gt; przyciąga żelazną kotwicę, która przerzuca styk wspólny &lt;b&gt;COM&lt;/b&gt; z &lt;b&gt;NC&lt;/b&gt; (normalnie zwartego) na &lt;b&gt;NO&lt;/b&gt; (normalnie rozwarty). Cewka potrzebuje około 70 mA, więcej niż da pin, więc moduł steruje nią przez tranzystor. &lt;b&gt;Dioda zabezpieczająca&lt;/b&gt; (gasikowa) równolegle do cewki przejmuje na chwilę jej prąd po wyłączeniu, dzięki czemu skok napięcia nie niszczy tranzystora.</translation>
    </message>
    <message id="ard_rele_aviso">
        <source>&lt;b&gt;Safety:&lt;/b&gt; practise with a low-voltage lamp on its own supply (12 V, for instance). Mains voltage can kill: leave mains wiring to a qualified electrician.</source>
        <translation>&lt;b&gt;Bezpieczeństwo:&lt;/b&gt; ćwicz na lampce niskonapięciowej z własnym zasilaczem (np. 12 V). Napięcie sieciowe może zabić: podłączenia do sieci zostaw wykwalifikowanemu elektrykowi.</translation>
    </message>
    <message id="ard_rele_peca">
        <source>5 V relay module, one channel</source>
        <translation>Moduł przekaźnika 5 V, jeden kanał</translation>
    </message>
    <message id="ard_rele_lampada">
        <source>A 12 V lamp and its 12 V supply</source>
        <translation>Lampka 12 V i jej zasilacz 12 V</translation>
    </message>
    <message id="ard_rele_com">
        <source>The + of the 12 V supply</source>
        <translation>Plus (+) zasilacza 12 V</translation>
    </message>
    <message id="ard_rele_no">
        <source>One wire of the lamp; its other wire to the supply's −</source>
        <translation>Jeden przewód lampki; drugi do minusa (−) zasilacza</translation>
    </message>
    <message id="ard_rele_c1">
        <source>Most modules switch on with LOW; if not, swap them</source>
        <translation>Większość załącza stanem LOW; jeśli nie, zamień</translation>
    </message>
    <message id="ard_rele_c2">
        <source>Level first, then output: no click at start</source>
        <translation>Najpierw poziom, potem wyjście: bez kliknięcia</translation>
    </message>
    <message id="ard_rele_c3">
        <source>Lamp on for 2 s, off for 2 s</source>
        <translation>Lampka świeci 2 s, gaśnie na 2 s</translation>
    </message>
    <message id="ard_rele_serial">
        <source>The relay clicks every two seconds, its LED and the lamp follow, and the monitor shows:</source>
        <translation>Przekaźnik klika co dwie sekundy, jego dioda i lampka nadążają, a monitor pokazuje:</translation>
    </message>
    <message id="ard_ntc_como">
        <source>An NTC thermistor is a resistor made of a semiconducting metal oxide: the warmer it gets, the more charge carriers are set free, so its resistance &lt;b&gt;falls&lt;/b&gt; (Negative Temperature Coefficient). A common 10 kΩ NTC reads 10 kΩ at 25 °C and about 3.6 kΩ at 50 °C (β = 3950). In series with a fixed 10 kΩ resistor it forms a voltage divider; the sketch turns the voltage on A0 into a resistance, then into a temperature with the β equation.</source>
        <translation>Termistor NTC to rezystor z półprzewodzącego tlenku metalu: im jest cieplejszy, tym więcej nośników ładunku się uwalnia, więc jego rezystancja &lt;b&gt;maleje&lt;/b&gt; (ujemny współczynnik temperaturowy). Typowy termistor 10 kΩ ma 10 kΩ przy 25 °C i około 3,6 kΩ przy 50 °C (β = 3950). Połączony szeregowo ze stałym rezystorem 10 kΩ tworzy dzielnik napięcia; szkic przelicza napięcie na A0 na rezystancję, a potem na temperaturę z równania β.</translation>
    </message>
    <message id="ard_ntc_peca">
        <source>10 kΩ NTC thermistor (β = 3950)</source>
        <translation>Termistor NTC 10 kΩ (β = 3950)</translation>
    </message>
    <message id="ard_ntc_resistor">
        <source>A 10 kΩ resistor (brown, black, orange)</source>
        <translation>Rezystor 10 kΩ (brązowy, czarny, pomarańczowy)</translation>
    </message>
    <message id="ard_ntc_resistor_curto">
        <source>10 kΩ resistor</source>
        <translation>Rezystor 10 kΩ</translation>
    </message>
    <message id="ard_ntc_c1">
        <source>Fixed resistor; NTC: 10 kOhm at 25 C, beta 3950</source>
        <translation>Rezystor stały; NTC: 10 kOhm przy 25 C, beta 3950</translation>
    </message>
    <message id="ard_ntc_c2">
        <source>0 or 1023: a wire is loose</source>
        <translation>0 lub 1023: luźny przewód</translation>
    </message>
    <message id="ard_ntc_c3">
        <source>The NTC is the lower half of the divider</source>
        <translation>NTC to dolna połowa dzielnika</translation>
    </message>
    <message id="ard_ntc_c4">
        <source>Beta equation in kelvin, then Celsius</source>
        <translation>Równanie beta w kelwinach, potem Celsjusz</translation>
    </message>
    <message id="ard_ntc_serial">
        <source>At room temperature the NTC reads about 10 kΩ and 25 °C. Pinch it between your fingers: the resistance goes down and the temperature goes up.</source>
        <translation>W temperaturze pokojowej NTC pokazuje około 10 kΩ i 25 °C. Ściśnij go palcami: rezystancja spada, a temperatura rośnie.</translation>
    </message>
    <message id="ard_joy_como">
        <source>The joystick module (KY-023) holds two 10 kΩ potentiometers, one for each axis, and a push button under the stick. Each potentiometer gives 0 to 5 V, which analogRead() turns into 0 to 1023: about 512 with the stick at rest. Pressing the stick down connects SW to GND.</source>
        <translation>Moduł joysticka (KY-023) ma dwa potencjometry 10 kΩ, po jednym na oś, oraz przycisk pod drążkiem. Każdy potencjometr daje od 0 do 5 V, co analogRead() zamienia na 0–1023: około 512, gdy drążek stoi w środku. Wciśnięcie drążka łączy SW z GND.</translation>
    </message>
    <message id="ard_joy_peca">
        <source>KY-023 joystick module</source>
        <translation>Moduł joysticka KY-023</translation>
    </message>
    <message id="ard_joy_c1">
        <source>The two axes on analog pins, the button on 2</source>
        <translation>Dwie osie na pinach analogowych, przycisk na 2</translation>
    </message>
    <message id="ard_joy_c2">
        <source>SW goes to GND when pressed: use the pull-up</source>
        <translation>SW zwiera do GND po wciśnięciu: włącz pull-up</translation>
    </message>
    <message id="ard_joy_c3">
        <source>0 to 1023 on each axis, about 512 at rest</source>
        <translation>0–1023 na oś, około 512 w spoczynku</translation>
    </message>
    <message id="ard_joy_serial">
        <source>Open the serial monitor at 9600 baud: five lines a second. Move the stick and press it:</source>
        <translation>Otwórz monitor portu szeregowego z prędkością 9600: pięć linii na sekundę. Poruszaj drążkiem i wciśnij go:</translation>
    </message>
    <message id="ard_joy_resultado">
        <source>At rest both axes read about 512; at the ends each axis runs from 0 to 1023, and pressing the stick reads &lt;b&gt;pressed&lt;/b&gt;. Next idea: use x and y to steer a servo, or a game on the computer.</source>
        <translation>W spoczynku obie osie pokazują około 512; w skrajnych położeniach każda oś przechodzi od 0 do 1023, a wciśnięcie drążka daje &lt;b&gt;pressed&lt;/b&gt;. Kolejny pomysł: użyj x i y do sterowania serwem albo grą na komputerze.</translation>
    </message>
    <message id="ard_buz_como">
        <source>A passive buzzer is a piezo disc: a voltage bends its ceramic, and a voltage switched on and off makes it vibrate and sound. &lt;b&gt;tone(pin, frequency)&lt;/b&gt; switches the pin at that frequency, so you choose the pitch: 262 Hz is middle C. An active buzzer carries its own oscillator and beeps at one pitch only.</source>
        <translation>Brzęczyk pasywny to krążek piezoelektryczny: napięcie wygina jego ceramikę, a napięcie włączane i wyłączane wprawia go w drgania i dźwięk. &lt;b&gt;tone(pin, częstotliwość)&lt;/b&gt; przełącza pin z tą częstotliwością, więc to ty wybierasz wysokość dźwięku: 262 Hz to c¹ (środkowe C). Brzęczyk aktywny ma własny generator i piszczy tylko jednym tonem.</translation>
    </message>
    <message id="ard_buz_peca">
        <source>Passive buzzer (or a small piezo disc)</source>
        <translation>Brzęczyk pasywny (lub mały krążek piezo)</translation>
    </message>
    <message id="ard_buz_resistor">
        <source>A 100 Ω resistor (brown, black, brown)</source>
        <translation>Rezystor 100 Ω (brązowy, czarny, brązowy)</translation>
    </message>
    <message id="ard_buz_ligacao_mais">
        <source>D8, through the 100 Ω resistor</source>
        <translation>D8, przez rezystor 100 Ω</translation>
    </message>
    <message id="ard_buz_c1">
        <source>C D E F G A B C, in hertz</source>
        <translation>C D E F G A H C, w hercach</translation>
    </message>
    <message id="ard_buz_c2">
        <source>Each note for 300 ms, then a short gap</source>
        <translation>Każda nuta 300 ms, potem krótka przerwa</translation>
    </message>
    <message id="ard_buz_c3">
        <source>A rest before the scale starts again</source>
        <translation>Pauza, zanim gama zacznie się od nowa</translation>
    </message>
    <message id="ard_buz_resultado">
        <source>You hear the scale climb from one C to the next, again and again, and the monitor names each note:</source>
        <translation>Słyszysz gamę wznoszącą się od jednego C do następnego, raz za razem, a monitor podaje każdą nutę:</translation>
    </message>
    <message id="ard_buz_proximo">
        <source>Next project: the same Arduino can switch real lamps from a phone over Bluetooth. The button below opens a step-by-step tutorial.</source>
        <translation>Następny projekt: to samo Arduino może włączać prawdziwe lampy z telefonu przez Bluetooth. Przycisk poniżej otwiera samouczek krok po kroku.</translation>
    </message>
    <message id="medicoes_potenciometro_titulo">
        <source>Measuring a potentiometer</source>
        <translation>Pomiar potencjometru</translation>
    </message>
    <message id="medicoes_potenciometro_video_titulo">
        <source>How to measure a potentiometer</source>
        <translation>Jak zmierzyć potencjometr</translation>
    </message>
    <message id="medicoes_potenciometro_dica">
        <source>Touch two legs with the probes, choose an ohm range and turn the shaft with the slider.</source>
        <translation>Dotknij sondami dwóch nóżek, wybierz zakres omów i obracaj ośką suwakiem.</translation>
    </message>
    <message id="medicoes_potenciometro_slider">
        <source>Shaft position</source>
        <translation>Położenie ośki</translation>
    </message>
    <message id="medicoes_potenciometro_esq">
        <source>Left end to wiper</source>
        <translation>Lewy koniec – suwak</translation>
    </message>
    <message id="medicoes_potenciometro_dir">
        <source>Wiper to right end</source>
        <translation>Suwak – prawy koniec</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo1">
        <source>Turn the dial to the 20k range: the whole track is 10 kΩ.</source>
        <translation>Ustaw pokrętło na zakres 20k: cała ścieżka ma 10 kΩ.</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo2">
        <source>Touch one end leg and the middle leg, the wiper.</source>
        <translation>Dotknij nóżki skrajnej i środkowej, czyli suwaka.</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo3">
        <source>Turn the shaft: the reading follows the wiper.</source>
        <translation>Obracaj ośką: odczyt podąża za suwakiem.</translation>
    </message>
    <message id="medicoes_capacitor_titulo">
        <source>Measuring a capacitor</source>
        <translation>Pomiar kondensatora</translation>
    </message>
    <message id="medicoes_capacitor_video_titulo">
        <source>How to test a capacitor</source>
        <translation>Jak sprawdzić kondensator</translation>
    </message>
    <message id="medicoes_capacitor_dica">
        <source>Red probe on the + lead, black on the − lead, then choose an ohm range and watch the capacitor charge.</source>
        <translation>Czerwona sonda na nóżkę +, czarna na −, potem wybierz zakres omów i patrz, jak kondensator się ładuje.</translation>
    </message>
    <message id="medicoes_capacitor_condicao0">
        <source>Good</source>
        <translation>Sprawny</translation>
    </message>
    <message id="medicoes_capacitor_condicao1">
        <source>Dried out</source>
        <translation>Wyschnięty</translation>
    </message>
    <message id="medicoes_capacitor_condicao2">
        <source>Shorted</source>
        <translation>Zwarty</translation>
    </message>
    <message id="medicoes_capacitor_condicao">
        <source>Capacitor condition</source>
        <translation>Stan kondensatora</translation>
    </message>
    <message id="medicoes_capacitor_video_passo1">
        <source>Red probe on the longer + lead, black probe on the striped − lead.</source>
        <translation>Czerwona sonda na dłuższą nóżkę +, czarna na nóżkę − po stronie paska.</translation>
    </message>
    <message id="medicoes_capacitor_video_passo2">
        <source>Turn the dial to an ohm range.</source>
        <translation>Ustaw pokrętło na zakres omów.</translation>
    </message>
    <message id="medicoes_capacitor_video_passo3">
        <source>The reading climbs while the capacitor charges, then shows over range.</source>
        <translation>Odczyt rośnie, gdy kondensator się ładuje, a potem pokazuje przekroczenie zakresu.</translation>
    </message>
    <message id="medicoes_indutores_titulo">
        <source>Measuring a transformer</source>
        <translation>Pomiar transformatora</translation>
    </message>
    <message id="medicoes_indutores_video_titulo">
        <source>How to test a transformer</source>
        <translation>Jak sprawdzić transformator</translation>
    </message>
    <message id="medicoes_indutores_dica">
        <source>Choose an ohm range and touch two terminals of one winding; try one probe on each winding too.</source>
        <translation>Wybierz zakres omów i dotknij dwóch wyprowadzeń jednego uzwojenia; spróbuj też po jednej sondzie na każdym uzwojeniu.</translation>
    </message>
    <message id="medicoes_indutores_primario">
        <source>Primary</source>
        <translation>Uzwojenie pierwotne</translation>
    </message>
    <message id="medicoes_indutores_secundario">
        <source>Secondary</source>
        <translation>Uzwojenie wtórne</translation>
    </message>
    <message id="medicoes_indutores_video_passo1">
        <source>Turn the dial to the 200 Ω range.</source>
        <translation>Ustaw pokrętło na zakres 200 Ω.</translation>
    </message>
    <message id="medicoes_indutores_video_passo2">
        <source>Touch both ends of the primary: its whole winding reads 72 Ω.</source>
        <translation>Dotknij obu końców uzwojenia pierwotnego: całe uzwojenie ma 72 Ω.</translation>
    </message>
    <message id="medicoes_indutores_video_passo3">
        <source>One probe on each winding: no reading, the windings are insulated.</source>
        <translation>Po jednej sondzie na każdym uzwojeniu: brak odczytu, uzwojenia są odizolowane.</translation>
    </message>
    <message id="medicoes_diodo_titulo">
        <source>Testing a diode</source>
        <translation>Sprawdzanie diody</translation>
    </message>
    <message id="medicoes_diodo_video_titulo">
        <source>How to test a diode</source>
        <translation>Jak sprawdzić diodę</translation>
    </message>
    <message id="medicoes_diodo_dica">
        <source>Turn the dial to the diode test, red probe on the anode and black on the cathode, by the ring; then swap them.</source>
        <translation>Ustaw pokrętło na test diody, czerwona sonda na anodę, czarna na katodę (od strony paska); potem zamień je.</translation>
    </message>
    <message id="medicoes_diodo_anodo">
        <source>Anode</source>
        <translation>Anoda</translation>
    </message>
    <message id="medicoes_diodo_catodo">
        <source>Cathode</source>
        <translation>Katoda</translation>
    </message>
    <message id="medicoes_diodo_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Ustaw pokrętło na test diody.</translation>
    </message>
    <message id="medicoes_diodo_video_passo2">
        <source>Red probe on the anode, black probe on the cathode, the side with the ring.</source>
        <translation>Czerwona sonda na anodę, czarna na katodę, od strony paska.</translation>
    </message>
    <message id="medicoes_diodo_video_passo3">
        <source>A good diode reads 541 this way and nothing the other way.</source>
        <translation>Sprawna dioda pokazuje w tę stronę 541, a w drugą nic.</translation>
    </message>
    <message id="medicoes_Led_titulo">
        <source>Testing an LED</source>
        <translation>Sprawdzanie diody LED</translation>
    </message>
    <message id="medicoes_Led_video_titulo">
        <source>How to test an LED</source>
        <translation>Jak sprawdzić diodę LED</translation>
    </message>
    <message id="medicoes_Led_dica">
        <source>Turn the dial to the diode test, red probe on the long leg and black on the short one: the LED lights up.</source>
        <translation>Ustaw pokrętło na test diody, czerwona sonda na dłuższą nóżkę, czarna na krótszą: dioda się zaświeci.</translation>
    </message>
    <message id="medicoes_Led_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Ustaw pokrętło na test diody.</translation>
    </message>
    <message id="medicoes_Led_video_passo2">
        <source>Red probe on the longer leg, the anode; black on the flat side, the cathode.</source>
        <translation>Czerwona sonda na dłuższą nóżkę (anoda), czarna od strony ścięcia (katoda).</translation>
    </message>
    <message id="medicoes_Led_video_passo3">
        <source>The display reads 541 and the LED glows faintly.</source>
        <translation>Wyświetlacz pokazuje 541, a dioda lekko świeci.</translation>
    </message>
    <message id="medicoes_SCR_titulo">
        <source>Testing an SCR</source>
        <translation>Sprawdzanie tyrystora</translation>
    </message>
    <message id="medicoes_triac_titulo">
        <source>Testing a TRIAC</source>
        <translation>Sprawdzanie triaka</translation>
    </message>
    <message id="medicoes_tju_titulo">
        <source>Testing a UJT</source>
        <translation>Sprawdzanie tranzystora UJT</translation>
    </message>
    <message id="medicoes_SCR_video_titulo">
        <source>How to test an SCR with an analog multimeter</source>
        <translation>Jak sprawdzić tyrystor miernikiem wskazówkowym</translation>
    </message>
    <message id="medicoes_triac_video_titulo">
        <source>How to test a TRIAC with an analog multimeter</source>
        <translation>Jak sprawdzić triak miernikiem wskazówkowym</translation>
    </message>
    <message id="medicoes_tju_video_titulo">
        <source>How to test a UJT with an analog multimeter</source>
        <translation>Jak sprawdzić tranzystor UJT miernikiem wskazówkowym</translation>
    </message>
    <message id="SCR_good_condition">
        <source>Good SCR</source>
        <translation>Sprawny tyrystor</translation>
    </message>
    <message id="SCR_burned">
        <source>Burned-out SCR</source>
        <translation>Spalony tyrystor</translation>
    </message>
    <message id="Short_SCR">
        <source>Shorted SCR</source>
        <translation>Zwarty tyrystor</translation>
    </message>
    <message id="Triac_good_condition">
        <source>Good TRIAC</source>
        <translation>Sprawny triak</translation>
    </message>
    <message id="Triac_burned">
        <source>Burned-out TRIAC</source>
        <translation>Spalony triak</translation>
    </message>
    <message id="Short_Triac">
        <source>Shorted TRIAC</source>
        <translation>Zwarty triak</translation>
    </message>
    <message id="TJU_good_condition">
        <source>Good UJT</source>
        <translation>Sprawny UJT</translation>
    </message>
    <message id="TJU_burned">
        <source>Burned-out UJT</source>
        <translation>Spalony UJT</translation>
    </message>
    <message id="Short_TJU">
        <source>Shorted UJT</source>
        <translation>Zwarty UJT</translation>
    </message>
    <message id="disparo_rotulo">
        <source>Trigger</source>
        <translation>Wyzwól</translation>
    </message>
    <message id="bancada_informacao">
        <source>About this test</source>
        <translation>O tym teście</translation>
    </message>
    <message id="medicoes_SCR_info_titulo">
        <source>How an SCR is tested</source>
        <translation>Jak sprawdza się tyrystor</translation>
    </message>
    <message id="medicoes_triac_info_titulo">
        <source>How a TRIAC is tested</source>
        <translation>Jak sprawdza się triak</translation>
    </message>
    <message id="medicoes_tju_info_titulo">
        <source>How a UJT is tested</source>
        <translation>Jak sprawdza się tranzystor UJT</translation>
    </message>
    <message id="medicoes_SCR_info">
        <source>&lt;p&gt;On its resistance ranges a needle multimeter drives a small current from its own battery, and on most of them the &lt;b&gt;black&lt;/b&gt; lead is the battery's positive side. That is why the tips go the other way round from a digital meter.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. The gate junction.&lt;/b&gt; Turn the dial to &lt;b&gt;×1&lt;/b&gt;. Black tip on the gate (G), red tip on the cathode (K): the gate–cathode junction conducts and the needle reads about &lt;b&gt;10 Ω&lt;/b&gt;. On the higher ranges the same junction reads almost 0. With the tips swapped the needle stays at rest.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. The trigger test.&lt;/b&gt; On ×1, red tip on the cathode, black tip on the anode (A): a good SCR stays off and the needle does not move. Press &lt;b&gt;Trigger&lt;/b&gt;: it joins the gate to the anode for a moment, the SCR switches on and the needle goes to about &lt;b&gt;4 Ω&lt;/b&gt;. It stays there after you let go, because the meter's own current keeps the SCR latched. Lift a tip from the anode or the cathode and the SCR switches off.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty SCR.&lt;/b&gt; A burned-out one never moves the needle. A shorted one reads almost 0 Ω without any trigger.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Na zakresach omomierza miernik wskazówkowy przepuszcza mały prąd ze swojej baterii, a w większości takich mierników to przewód &lt;b&gt;czarny&lt;/b&gt; jest połączony z jej biegunem dodatnim. Dlatego sondy przykłada się odwrotnie niż przy mierniku cyfrowym.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Złącze bramki.&lt;/b&gt; Ustaw przełącznik na &lt;b&gt;×1&lt;/b&gt;. Czarna sonda na bramkę (G), czerwona na katodę (K): złącze bramka–katoda przewodzi i wskazówka pokazuje około &lt;b&gt;10 Ω&lt;/b&gt;. Na wyższych zakresach to samo złącze pokazuje prawie 0. Po zamianie sond wskazówka stoi w miejscu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Próba wyzwalania.&lt;/b&gt; Na ×1 czerwona sonda na katodę, czarna na anodę (A): sprawny tyrystor pozostaje wyłączony i wskazówka się nie rusza. Naciśnij &lt;b&gt;Wyzwól&lt;/b&gt;: bramka zostaje na chwilę połączona z anodą, tyrystor załącza się, a wskazówka idzie na około &lt;b&gt;4 Ω&lt;/b&gt;. Zostaje tam po puszczeniu przycisku, bo prąd samego miernika podtrzymuje przewodzenie. Zdejmij sondę z anody albo z katody, a tyrystor się wyłączy.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Uszkodzony tyrystor.&lt;/b&gt; Spalony nigdy nie porusza wskazówką. Zwarty pokazuje prawie 0 Ω bez żadnego wyzwalania.&lt;/p&gt;</translation>
    </message>
    <message id="medicoes_triac_info">
        <source>&lt;p&gt;On its resistance ranges a needle multimeter drives a small current from its own battery through the component.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. The gate.&lt;/b&gt; Turn the dial to &lt;b&gt;×1&lt;/b&gt;. Red tip on the gate (G), black tip on MT1 or MT2: the needle reads about &lt;b&gt;10 Ω&lt;/b&gt;. On the other resistance ranges it reads almost 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. The trigger test.&lt;/b&gt; One tip on MT1, the other on MT2, in either order: a good TRIAC stays off. Press &lt;b&gt;Trigger&lt;/b&gt; for a moment: the TRIAC switches on, the needle goes to about &lt;b&gt;4 Ω&lt;/b&gt; and stays there after you let go. A TRIAC conducts both ways, so swapping the tips gives the same result. Lift a tip from MT1 or MT2 and it switches off.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty TRIAC.&lt;/b&gt; A burned-out one never moves the needle; a shorted one reads almost 0 Ω between its legs without any trigger.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Na zakresach omomierza miernik wskazówkowy przepuszcza przez element mały prąd ze swojej baterii.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Bramka.&lt;/b&gt; Ustaw przełącznik na &lt;b&gt;×1&lt;/b&gt;. Czerwona sonda na bramkę (G), czarna na MT1 albo MT2: wskazówka pokazuje około &lt;b&gt;10 Ω&lt;/b&gt;. Na pozostałych zakresach omomierza pokazuje prawie 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Próba wyzwalania.&lt;/b&gt; Jedna sonda na MT1, druga na MT2, w dowolnej kolejności: sprawny triak pozostaje wyłączony. Naciśnij na chwilę &lt;b&gt;Wyzwól&lt;/b&gt;: triak załącza się, wskazówka idzie na około &lt;b&gt;4 Ω&lt;/b&gt; i zostaje tam po puszczeniu przycisku. Triak przewodzi w obu kierunkach, więc po zamianie sond wynik jest taki sam. Zdejmij sondę z MT1 albo z MT2, a triak się wyłączy.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Uszkodzony triak.&lt;/b&gt; Spalony nigdy nie porusza wskazówką; zwarty pokazuje prawie 0 Ω między nóżkami bez żadnego wyzwalania.&lt;/p&gt;</translation>
    </message>
    <message id="medicoes_tju_info">
        <source>&lt;p&gt;A unijunction transistor (UJT) is a bar of N-type silicon with a base contact at each end, B1 and B2, and a small P-type emitter (E) in between.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Between the bases.&lt;/b&gt; The bar is a plain resistor of a few kilo-ohms, the same both ways: on &lt;b&gt;×100&lt;/b&gt; the needle reads about 50, on &lt;b&gt;×1k&lt;/b&gt; about 4 and on &lt;b&gt;×10k&lt;/b&gt; almost 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The emitter junction.&lt;/b&gt; Red tip on the emitter, black tip on B1 or B2: the junction reads about 50 on ×1k and about 4 on ×10k. With the black tip on the emitter it reads nothing: the junction conducts one way only.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty UJT.&lt;/b&gt; A burned-out one reads nothing anywhere; a shorted one reads almost 0 Ω between any two legs on every resistance range.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tranzystor jednozłączowy (UJT) to pręcik krzemu typu N z kontaktem bazy na każdym końcu, B1 i B2, i małym emiterem typu P (E) pośrodku.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Między bazami.&lt;/b&gt; Pręcik jest zwykłym rezystorem o oporze kilku kiloomów, takim samym w obu kierunkach: na &lt;b&gt;×100&lt;/b&gt; wskazówka pokazuje około 50, na &lt;b&gt;×1k&lt;/b&gt; około 4, a na &lt;b&gt;×10k&lt;/b&gt; prawie 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Złącze emitera.&lt;/b&gt; Czerwona sonda na emiter, czarna na B1 albo B2: złącze pokazuje około 50 na ×1k i około 4 na ×10k. Z czarną sondą na emiterze nie pokazuje nic: złącze przewodzi tylko w jedną stronę.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Uszkodzony UJT.&lt;/b&gt; Spalony nie pokazuje nic nigdzie; zwarty pokazuje prawie 0 Ω między dowolnymi dwiema nóżkami na każdym zakresie omomierza.&lt;/p&gt;</translation>
    </message>
    <message id="teste_scr_mult_analog">
        <source>Testing an SCR with an analog multimeter</source>
        <translation>Sprawdzamy tyrystor miernikiem wskazówkowym</translation>
    </message>
    <message id="Selecione_scala_x1">
        <source>Turn the dial to the ×1 resistance range.</source>
        <translation>Ustaw przełącznik na zakres omomierza ×1.</translation>
    </message>
    <message id="Pegue_ponteiras">
        <source>Take the two test probes.</source>
        <translation>Weź obie sondy pomiarowe.</translation>
    </message>
    <message id="Coloque_ponteira">
        <source>Black probe on the gate, red on the cathode: the needle reads about 10 Ω.</source>
        <translation>Czarna sonda na bramkę, czerwona na katodę: wskazówka pokazuje około 10 Ω.</translation>
    </message>
    <message id="Se_inverter_ponteiras">
        <source>Swap the probes and the needle stays put: the junction conducts one way only.</source>
        <translation>Zamień sondy, a wskazówka stoi: złącze przewodzi tylko w jedną stronę.</translation>
    </message>
    <message id="Colocando_ponteira_preta">
        <source>Black probe on the anode, red on the cathode: a touch of the trigger and the needle goes to about 4 Ω and stays.</source>
        <translation>Czarna sonda na anodę, czerwona na katodę: krótkie wyzwolenie i wskazówka idzie na około 4 Ω i zostaje.</translation>
    </message>
    <message id="Nas_outras_posicoes">
        <source>On the other resistance ranges the needle goes almost to 0.</source>
        <translation>Na pozostałych zakresach omomierza wskazówka dochodzi prawie do 0.</translation>
    </message>
    <message id="triac_video_passo1">
        <source>Turn the dial to the ×1 resistance range.</source>
        <translation>Ustaw przełącznik na zakres omomierza ×1.</translation>
    </message>
    <message id="triac_video_passo2">
        <source>Red probe on the gate, black on MT1: the needle reads about 10 Ω.</source>
        <translation>Czerwona sonda na bramkę, czarna na MT1: wskazówka pokazuje około 10 Ω.</translation>
    </message>
    <message id="triac_video_passo3">
        <source>One probe on MT1, the other on MT2: a good TRIAC stays off.</source>
        <translation>Jedna sonda na MT1, druga na MT2: sprawny triak pozostaje wyłączony.</translation>
    </message>
    <message id="triac_video_passo4">
        <source>A touch of the trigger: the TRIAC switches on, the needle goes to about 4 Ω and stays.</source>
        <translation>Krótkie wyzwolenie: triak przewodzi, wskazówka idzie na około 4 Ω i zostaje.</translation>
    </message>
    <message id="triac_video_passo5">
        <source>Lift a probe from a main terminal and the TRIAC switches off.</source>
        <translation>Zdejmij sondę z zacisku głównego, a triak się wyłączy.</translation>
    </message>
    <message id="tju_video_passo1">
        <source>On ×100, probes on B1 and B2: the bar between the bases reads about 50.</source>
        <translation>Na ×100 sondy na B1 i B2: pręcik między bazami pokazuje około 50.</translation>
    </message>
    <message id="tju_video_passo2">
        <source>On ×1k the same two legs read about 4.</source>
        <translation>Na ×1k te same dwie nóżki pokazują około 4.</translation>
    </message>
    <message id="tju_video_passo3">
        <source>Red probe on the emitter, black on B1: on ×1k the junction reads about 50.</source>
        <translation>Czerwona sonda na emiter, czarna na B1: na ×1k złącze pokazuje około 50.</translation>
    </message>
    <message id="tju_video_passo4">
        <source>Black probe on the emitter: nothing. The junction conducts one way only.</source>
        <translation>Czarna sonda na emiter: nic. Złącze przewodzi tylko w jedną stronę.</translation>
    </message>
</context>
</TS>
