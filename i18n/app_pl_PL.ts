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
</context>
</TS>
