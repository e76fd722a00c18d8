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
</context>
</TS>
