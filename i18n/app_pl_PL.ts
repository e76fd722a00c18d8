<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message id="Politica_texto">
        <source>&lt;b&gt;Privacy&lt;/b&gt;&lt;br&gt;Bancada keeps only your chosen language and your best score in the game, in a small file on this device. It collects no personal data and sends nothing anywhere. On phones, the free version may show advertisements from an advertising service, which follows its own privacy policy.</source>
        <translation>Bancada przechowuje tylko wybrany język i Twój najlepszy wynik w grze, w małym pliku na tym urządzeniu. Nie zbiera danych osobowych i niczego nie wysyła. Na telefonach darmowa wersja może wyświetlać reklamy z serwisu reklamowego, który stosuje własną politykę prywatności.</translation>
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
        <translation>Pilotuj samolot, wróć do projektu lub poznaj zespół.</translation>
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
        <translation>Twórcy</translation>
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
        <source>&lt;b&gt;How the regulator is sized.&lt;/b&gt; The Zener diode holds its voltage Vz while a current flows through it in reverse. Its power rating Pz sets the largest current it can take: Iz max = Pz / Vz. Below about a tenth of that it no longer regulates well, so Iz min = Iz max / 10. The series resistor Rs drops the rest of the supply, Vcc − Vz: the smallest resistor lets Iz max through, the largest lets Iz min through. A value halfway between keeps the diode safe and regulating; choose the nearest standard value and check its power, (Vcc − Vz)² / Rs. These limits hold with no load. A load that draws IL takes its current through Rs as well, so then Rs = (Vcc − Vz) / (Iz + IL), as on the formula sheet.&lt;br&gt;&lt;br&gt;Currents are in amperes (A) and resistances in ohms (Ohm).</source>
        <translation>&lt;b&gt;Jak dobrać stabilizator.&lt;/b&gt; Dioda Zenera utrzymuje swoje napięcie Vz, dopóki płynie przez nią prąd w kierunku zaporowym. Moc Pz wyznacza największy prąd, jaki wytrzyma: Iz max = Pz / Vz. Poniżej mniej więcej jednej dziesiątej tej wartości dioda słabo stabilizuje, więc Iz min = Iz max / 10. Na rezystorze szeregowym Rs odkłada się reszta napięcia zasilania, Vcc − Vz: najmniejszy rezystor przepuszcza Iz max, największy Iz min. Wartość pośrodku chroni diodę i pozwala jej stabilizować; wybierz najbliższą wartość z szeregu i sprawdź jego moc, (Vcc − Vz)² / Rs. Te granice obowiązują bez obciążenia. Obciążenie pobierające prąd IL też czerpie go przez Rs, więc wtedy Rs = (Vcc − Vz) / (Iz + IL), jak na karcie ze wzorami.&lt;br&gt;&lt;br&gt;Prądy podano w amperach (A), a rezystancje w omach (Ohm).</translation>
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
        <source>Digit %1</source>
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
        <translation>Sprawdzanie tranzystora JFET</translation>
    </message>
    <message id="medicoes_FET_video_titulo">
        <source>Testing a MOSFET with the diode test</source>
        <translation>Sprawdzanie JFET-a z kanałem N testem diody</translation>
    </message>
    <message id="medicoes_FET_dica">
        <source>On the diode test a good FET reads from the gate (red probe) to the drain or the source, and between drain and source either way. Black on the gate reads nothing.</source>
        <translation>JFET z kanałem N, 2N5457: od lewej dren, źródło i bramka, płaska strona do ciebie. W teście diody złącze bramka–kanał pokazuje odczyt od bramki (czerwona sonda) do drenu lub źródła, a kanał przewodzi między drenem a źródłem w obu kierunkach. Czarna na bramce: nic.</translation>
    </message>
    <message id="medicoes_FET_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Ustaw pokrętło na test diody.</translation>
    </message>
    <message id="medicoes_FET_video_passo2">
        <source>Red probe on the gate, black on the source: the meter gives a reading.</source>
        <translation>Czerwona sonda na bramce, czarna na źródle: złącze bramka–kanał przewodzi jak dioda.</translation>
    </message>
    <message id="medicoes_FET_video_passo3">
        <source>Move the red probe to the drain: drain and source read each other, either way round.</source>
        <translation>Przenieś czerwoną na dren: kanał między drenem a źródłem przewodzi w obu kierunkach.</translation>
    </message>
    <message id="medicoes_FET_video_passo4">
        <source>With the black probe on the gate nothing reads.</source>
        <translation>Czarna sonda na bramce: złącze jest spolaryzowane zaporowo i nic się nie pokazuje.</translation>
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
    <message id="Formula_t_ohm">
        <source>Ohm's law</source>
        <translation>Prawo Ohma</translation>
    </message>
    <message id="Formula_t_potencia">
        <source>Power and energy</source>
        <translation>Moc i energia</translation>
    </message>
    <message id="Formula_t_resistores">
        <source>Resistors: series and parallel</source>
        <translation>Rezystory: szeregowo i równolegle</translation>
    </message>
    <message id="Formula_t_divisores">
        <source>Voltage and current dividers</source>
        <translation>Dzielniki napięcia i prądu</translation>
    </message>
    <message id="Formula_t_capacitores">
        <source>Capacitors: series and parallel</source>
        <translation>Kondensatory: szeregowo i równolegle</translation>
    </message>
    <message id="Formula_t_reatancia_rc">
        <source>Capacitive reactance, RC time constant</source>
        <translation>Reaktancja pojemnościowa, stała czasowa RC</translation>
    </message>
    <message id="Formula_t_indutores">
        <source>Inductors, inductive reactance</source>
        <translation>Cewki, reaktancja indukcyjna</translation>
    </message>
    <message id="Formula_t_impedancia">
        <source>Impedance and resonance (series RLC)</source>
        <translation>Impedancja i rezonans (szeregowy RLC)</translation>
    </message>
    <message id="Formula_t_transformador">
        <source>Transformer ratio</source>
        <translation>Przekładnia transformatora</translation>
    </message>
    <message id="Formula_t_led">
        <source>LED series resistor</source>
        <translation>Rezystor szeregowy diody LED</translation>
    </message>
    <message id="Formula_t_zener">
        <source>Zener regulator</source>
        <translation>Stabilizator z diodą Zenera</translation>
    </message>
    <message id="Formula_t_cores">
        <source>Resistor colour code</source>
        <translation>Kod barwny rezystorów</translation>
    </message>
    <message id="Formula_t_prefixos">
        <source>SI prefixes</source>
        <translation>Przedrostki SI</translation>
    </message>
    <message id="Formula_exemplo">
        <source>Example</source>
        <translation>Przykład</translation>
    </message>
    <message id="Formula_w_duas_serie">
        <source>two in series:</source>
        <translation>dwa szeregowo:</translation>
    </message>
    <message id="Formula_w_paralelo">
        <source>parallel:</source>
        <translation>równolegle:</translation>
    </message>
    <message id="Formula_w_serie">
        <source>series:</source>
        <translation>szeregowo:</translation>
    </message>
    <message id="Formula_w_arctan">
        <source>arctan</source>
        <translation>arctg</translation>
    </message>
    <message id="Formula_w_digito">
        <source>digit</source>
        <translation>cyfra</translation>
    </message>
    <message id="Formula_cor_nenhuma">
        <source>None</source>
        <translation>Brak paska</translation>
    </message>
    <message id="Formula_p_tera">
        <source>tera</source>
        <translation>tera</translation>
    </message>
    <message id="Formula_p_giga">
        <source>giga</source>
        <translation>giga</translation>
    </message>
    <message id="Formula_p_mega">
        <source>mega</source>
        <translation>mega</translation>
    </message>
    <message id="Formula_p_quilo">
        <source>kilo</source>
        <translation>kilo</translation>
    </message>
    <message id="Formula_p_mili">
        <source>milli</source>
        <translation>mili</translation>
    </message>
    <message id="Formula_p_micro">
        <source>micro</source>
        <translation>mikro</translation>
    </message>
    <message id="Formula_p_nano">
        <source>nano</source>
        <translation>nano</translation>
    </message>
    <message id="Formula_p_pico">
        <source>pico</source>
        <translation>piko</translation>
    </message>
    <message id="CI_papel_entrada">
        <source>input</source>
        <translation>wejście</translation>
    </message>
    <message id="CI_papel_saida">
        <source>output</source>
        <translation>wyjście</translation>
    </message>
    <message id="CI_papel_entrada_saida">
        <source>input/output</source>
        <translation>wejście/wyjście</translation>
    </message>
    <message id="CI_papel_analogico">
        <source>analog, R, C</source>
        <translation>analogowe, R, C</translation>
    </message>
    <message id="CI_papel_alimentacao">
        <source>supply</source>
        <translation>zasilanie</translation>
    </message>
    <message id="CI_papel_terra">
        <source>ground</source>
        <translation>masa</translation>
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
        <translation>Przytrzymaj, aby zamknąć obwód</translation>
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
        <translation>Przewody połączeniowe (do płytki stykowej)</translation>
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
        <source>After the upload the L LED changes state every second (one second on, the next off), and the serial monitor prints:</source>
        <translation>Po wgraniu dioda L co sekundę zmienia stan (sekundę świeci, następną sekundę jest zgaszona), a monitor portu szeregowego pokazuje:</translation>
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
        <translation>Fabrycznie HC-05 działa z prędkością 9600 bodów</translation>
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
        <translation>Najpierw poziom, potem wyjście: bez kliknięcia przy starcie</translation>
    </message>
    <message id="ard_rele_c3">
        <source>Lamp on for 2 s, off for 2 s</source>
        <translation>Lampka świeci 2 s, gaśnie na 2 s</translation>
    </message>
    <message id="ard_rele_serial">
        <source>The relay clicks every two seconds, its LED and the lamp follow, and the monitor shows:</source>
        <translation>Przekaźnik klika co dwie sekundy, jego dioda i lampka zmieniają się razem z nim, a monitor pokazuje:</translation>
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
        <translation>Otwórz monitor portu szeregowego z prędkością 9600 bodów: pięć linii na sekundę. Poruszaj drążkiem i wciśnij go:</translation>
    </message>
    <message id="ard_joy_resultado">
        <source>At rest both axes read about 512; at the ends each axis runs from 0 to 1023, and pressing the stick reads &lt;b&gt;pressed&lt;/b&gt;. Next idea: use x and y to steer a servo, or a game on the computer.</source>
        <translation>W spoczynku obie osie pokazują około 512; w skrajnych położeniach każda oś przechodzi od 0 do 1023, a wciśnięcie drążka daje &lt;b&gt;pressed&lt;/b&gt;. Kolejny pomysł: użyj x i y do sterowania serwem albo grą na komputerze.</translation>
    </message>
    <message id="ard_buz_como">
        <source>A passive buzzer is a transducer with no oscillator of its own: a piezo disc, whose ceramic bends with the voltage, or a small coil whose magnet pulls a metal disc. A steady voltage gives at most a click; a voltage switched on and off makes it vibrate and sound. &lt;b&gt;tone(pin, frequency)&lt;/b&gt; switches the pin at that frequency, so you choose the pitch: 262 Hz is middle C. An active buzzer carries its own oscillator and beeps at one pitch only.</source>
        <translation>Brzęczyk pasywny to przetwornik bez własnego generatora: krążek piezoelektryczny, którego ceramika wygina się pod napięciem, albo mała cewka, której magnes przyciąga metalową membranę. Stałe napięcie daje najwyżej trzask; napięcie włączane i wyłączane wprawia go w drgania i dźwięk. &lt;b&gt;tone(pin, częstotliwość)&lt;/b&gt; przełącza pin z tą częstotliwością, więc to ty wybierasz wysokość dźwięku: 262 Hz to c¹ (środkowe C). Brzęczyk aktywny ma własny generator i piszczy tylko jednym tonem.</translation>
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
        <translation>Wyświetlacz pokazuje 1800, czyli napięcie przewodzenia czerwonej diody, około 1,8 V, a dioda lekko świeci.</translation>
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
        <translation>&lt;p&gt;Na zakresach omomierza miernik wskazówkowy przepuszcza mały prąd ze swojej baterii, a w większości takich mierników to przewód &lt;b&gt;czarny&lt;/b&gt; jest połączony z jej biegunem dodatnim. Dlatego sondy przykłada się odwrotnie niż przy mierniku cyfrowym.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Złącze bramki.&lt;/b&gt; Ustaw pokrętło na &lt;b&gt;×1&lt;/b&gt;. Czarna sonda na bramkę (G), czerwona na katodę (K): złącze bramka–katoda przewodzi i wskazówka pokazuje około &lt;b&gt;10 Ω&lt;/b&gt;. Na wyższych zakresach to samo złącze pokazuje prawie 0. Po zamianie sond wskazówka stoi w miejscu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Próba wyzwalania.&lt;/b&gt; Na ×1 czerwona sonda na katodę, czarna na anodę (A): sprawny tyrystor pozostaje wyłączony i wskazówka się nie rusza. Naciśnij &lt;b&gt;Wyzwól&lt;/b&gt;: bramka zostaje na chwilę połączona z anodą, tyrystor załącza się, a wskazówka idzie na około &lt;b&gt;4 Ω&lt;/b&gt;. Zostaje tam po puszczeniu przycisku, bo prąd samego miernika podtrzymuje przewodzenie. Zdejmij sondę z anody albo z katody, a tyrystor się wyłączy.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Uszkodzony tyrystor.&lt;/b&gt; Spalony nigdy nie porusza wskazówką. Zwarty pokazuje prawie 0 Ω bez żadnego wyzwalania.&lt;/p&gt;</translation>
    </message>
    <message id="medicoes_triac_info">
        <source>&lt;p&gt;On its resistance ranges a needle multimeter drives a small current from its own battery through the component.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. The gate.&lt;/b&gt; Turn the dial to &lt;b&gt;×1&lt;/b&gt;. Red tip on the gate (G), black tip on MT1 or MT2: the needle reads about &lt;b&gt;10 Ω&lt;/b&gt;. On the other resistance ranges it reads almost 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. The trigger test.&lt;/b&gt; One tip on MT1, the other on MT2, in either order: a good TRIAC stays off. Press &lt;b&gt;Trigger&lt;/b&gt; for a moment: the TRIAC switches on, the needle goes to about &lt;b&gt;4 Ω&lt;/b&gt; and stays there after you let go. A TRIAC conducts both ways, so swapping the tips gives the same result. Lift a tip from MT1 or MT2 and it switches off.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty TRIAC.&lt;/b&gt; A burned-out one never moves the needle; a shorted one reads almost 0 Ω between its legs without any trigger.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Na zakresach omomierza miernik wskazówkowy przepuszcza przez element mały prąd ze swojej baterii.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Bramka.&lt;/b&gt; Ustaw pokrętło na &lt;b&gt;×1&lt;/b&gt;. Czerwona sonda na bramkę (G), czarna na MT1: wskazówka pokazuje około &lt;b&gt;10 Ω&lt;/b&gt;. Na pozostałych zakresach omomierza pokazuje prawie 0. Złącze bramki leży tylko przy MT1: między G a MT2 sprawny triak nie pokazuje nic.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Próba wyzwalania.&lt;/b&gt; Jedna sonda na MT1, druga na MT2, w dowolnej kolejności: sprawny triak pozostaje wyłączony. Naciśnij na chwilę &lt;b&gt;Wyzwól&lt;/b&gt;: triak załącza się, wskazówka idzie na około &lt;b&gt;4 Ω&lt;/b&gt; i zostaje tam po puszczeniu przycisku. Triak przewodzi w obu kierunkach, więc po zamianie sond wynik jest taki sam. Zdejmij sondę z MT1 albo z MT2, a triak się wyłączy.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Uszkodzony triak.&lt;/b&gt; Spalony nigdy nie porusza wskazówką; zwarty pokazuje prawie 0 Ω między nóżkami bez żadnego wyzwalania.&lt;/p&gt;</translation>
    </message>
    <message id="medicoes_tju_info">
        <source>&lt;p&gt;A unijunction transistor (UJT) is a bar of N-type silicon with a base contact at each end, B1 and B2, and a small P-type emitter (E) in between.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Between the bases.&lt;/b&gt; The bar is a plain resistor of a few kilo-ohms, the same both ways: on &lt;b&gt;×100&lt;/b&gt; the needle reads about 50, on &lt;b&gt;×1k&lt;/b&gt; about 4 and on &lt;b&gt;×10k&lt;/b&gt; almost 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The emitter junction.&lt;/b&gt; Red tip on the emitter, black tip on B1 or B2: the junction reads about 50 on ×1k and about 4 on ×10k. With the black tip on the emitter it reads nothing: the junction conducts one way only.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty UJT.&lt;/b&gt; A burned-out one reads nothing anywhere; a shorted one reads almost 0 Ω between any two legs on every resistance range.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tranzystor jednozłączowy (UJT) to pręcik krzemu typu N z kontaktem bazy na każdym końcu, B1 i B2, i małym emiterem typu P (E) pośrodku.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Między bazami.&lt;/b&gt; Pręcik jest zwykłym rezystorem o oporze kilku kiloomów, takim samym w obu kierunkach: na &lt;b&gt;×100&lt;/b&gt; wskazówka pokazuje około 50, na &lt;b&gt;×1k&lt;/b&gt; około 4, a na &lt;b&gt;×10k&lt;/b&gt; prawie 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Złącze emitera.&lt;/b&gt; Na zakresach omomierza czarny przewód ma plus baterii, więc złącze przewodzi z czarną sondą na emiterze i czerwoną na B1 albo B2: pokazuje około 50 na ×1k i około 4 na ×10k. Z czerwoną sondą na emiterze nie pokazuje nic: złącze przewodzi tylko w jedną stronę.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Uszkodzony UJT.&lt;/b&gt; Spalony nie pokazuje nic nigdzie; zwarty pokazuje prawie 0 Ω między dowolnymi dwiema nóżkami na każdym zakresie omomierza.&lt;/p&gt;</translation>
    </message>
    <message id="teste_scr_mult_analog">
        <source>Testing an SCR with an analog multimeter</source>
        <translation>Sprawdzamy tyrystor miernikiem wskazówkowym</translation>
    </message>
    <message id="Selecione_scala_x1">
        <source>Turn the dial to the ×1 resistance range.</source>
        <translation>Ustaw pokrętło na zakres omomierza ×1.</translation>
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
        <translation>Ustaw pokrętło na zakres omomierza ×1.</translation>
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
        <translation>Czarna sonda na emiterze, czerwona na B1: na ×1k złącze pokazuje około 50. Na zakresach omomierza czarny przewód ma plus baterii.</translation>
    </message>
    <message id="tju_video_passo4">
        <source>Black probe on the emitter: nothing. The junction conducts one way only.</source>
        <translation>Czerwona sonda na emiterze: nic. Złącze przewodzi tylko w jedną stronę.</translation>
    </message>
    <message id="licao_titulo_conceitos">
        <source>Basic concepts</source>
        <translation>Podstawy</translation>
    </message>
    <message id="licao_titulo_resistor">
        <source>Resistors</source>
        <translation>Rezystory</translation>
    </message>
    <message id="licao_titulo_capacitores">
        <source>Capacitors</source>
        <translation>Kondensatory</translation>
    </message>
    <message id="licao_titulo_diodos">
        <source>Diodes</source>
        <translation>Diody</translation>
    </message>
    <message id="licao_titulo_potenciometro">
        <source>Potentiometers</source>
        <translation>Potencjometry</translation>
    </message>
    <message id="licao_titulo_transistor">
        <source>Bipolar transistors</source>
        <translation>Tranzystory bipolarne</translation>
    </message>
    <message id="licao_titulo_fontes">
        <source>AC sources</source>
        <translation>Źródła prądu przemiennego</translation>
    </message>
    <message id="licao_titulo_fontes_DC">
        <source>DC generators</source>
        <translation>Prądnice prądu stałego</translation>
    </message>
    <message id="licao_titulo_indutores">
        <source>Inductors</source>
        <translation>Cewki</translation>
    </message>
    <message id="licao_titulo_diodos_zener">
        <source>Zener diodes</source>
        <translation>Diody Zenera</translation>
    </message>
    <message id="licao_titulo_Triacs">
        <source>TRIACs</source>
        <translation>Triaki</translation>
    </message>
    <message id="licao_titulo_fet">
        <source>Field-effect transistors</source>
        <translation>Tranzystory polowe</translation>
    </message>
    <message id="licao_titulo_SCR">
        <source>SCRs</source>
        <translation>Tyrystory (SCR)</translation>
    </message>
    <message id="licao_titulo_Diac">
        <source>DIACs</source>
        <translation>Diaki</translation>
    </message>
    <message id="licao_titulo_microfone">
        <source>Microphones</source>
        <translation>Mikrofony</translation>
    </message>
    <message id="licao_titulo_Fototransistor">
        <source>Phototransistors</source>
        <translation>Fototranzystory</translation>
    </message>
    <message id="licao_titulo_capacitor_variavel">
        <source>Variable capacitors</source>
        <translation>Kondensatory zmienne</translation>
    </message>
    <message id="licao_titulo_TJU">
        <source>Unijunction transistors</source>
        <translation>Tranzystory jednozłączowe</translation>
    </message>
    <message id="licao_titulo_Led">
        <source>LEDs</source>
        <translation>Diody LED</translation>
    </message>
    <message id="licao_btn_4faixas">
        <source>4-band colour code</source>
        <translation>Kod barwny, 4 paski</translation>
    </message>
    <message id="licao_btn_5faixas">
        <source>5-band colour code</source>
        <translation>Kod barwny, 5 pasków</translation>
    </message>
    <message id="licao_btn_medir">
        <source>Measure it on the bench</source>
        <translation>Zmierz na stanowisku</translation>
    </message>
    <message id="licao_btn_medir_trafo">
        <source>Measure a transformer</source>
        <translation>Zmierz transformator</translation>
    </message>
    <message id="licao_btn_animacao">
        <source>Watch it work</source>
        <translation>Zobacz, jak działa</translation>
    </message>
    <message id="licao_btn_gerador_dc">
        <source>DC generator</source>
        <translation>Prądnica prądu stałego</translation>
    </message>
    <message id="licao_btn_gerador_ac">
        <source>AC generator</source>
        <translation>Prądnica prądu przemiennego</translation>
    </message>
    <message id="licao_btn_cores_indutor">
        <source>Inductor colour code</source>
        <translation>Kod barwny cewek</translation>
    </message>
    <message id="licao_btn_calc_zener">
        <source>Zener regulator calculator</source>
        <translation>Kalkulator stabilizatora Zenera</translation>
    </message>
    <message id="licao_btn_calc_led">
        <source>Series resistor calculator</source>
        <translation>Kalkulator rezystora szeregowego</translation>
    </message>
    <message id="licao_link_circuito">
        <source>Simulation: build DC circuits</source>
        <translation>Symulacja: obwody prądu stałego</translation>
    </message>
    <message id="licao_link_capacitor">
        <source>Simulation: capacitor lab</source>
        <translation>Symulacja: kondensatory</translation>
    </message>
    <message id="licao_link_faraday">
        <source>Simulation: Faraday's law</source>
        <translation>Symulacja: prawo Faradaya</translation>
    </message>
    <message id="licao_link_estatica">
        <source>Simulation: static electricity</source>
        <translation>Symulacja: elektrostatyka</translation>
    </message>
    <message id="licao_link_atomo">
        <source>Simulation: build an atom</source>
        <translation>Symulacja: zbuduj atom</translation>
    </message>
    <message id="licao_legenda_simbolo">
        <source>Schematic symbol</source>
        <translation>Symbol na schemacie</translation>
    </message>
    <message id="licao_legenda_peca">
        <source>The real part</source>
        <translation>Prawdziwy element</translation>
    </message>
    <message id="Eletricidade">
        <source>Electricity</source>
        <translation>Elektryczność</translation>
    </message>
    <message id="tensao">
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message id="corrente">
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message id="resistencia">
        <source>Resistance</source>
        <translation>Rezystancja</translation>
    </message>
    <message id="conceitos_hidrogenio">
        <source>Hydrogen</source>
        <translation>Wodór</translation>
    </message>
    <message id="conceitos_litio">
        <source>Lithium</source>
        <translation>Lit</translation>
    </message>
    <message id="diac_fonte">
        <source>Supply</source>
        <translation>Zasilanie</translation>
    </message>
    <message id="diac_sobre">
        <source>Across the DIAC (V)</source>
        <translation>Na diaku (V)</translation>
    </message>
    <message id="diac_dica">
        <source>Move the slider to raise the supply. Up to about 30 V the DIAC blocks and holds the whole voltage; from 31 V it breaks over, conducts, and the lamp lights.</source>
        <translation>Przesuń suwak, aby zwiększyć napięcie zasilania. Do około 30 V diak nie przewodzi i odkłada się na nim całe napięcie; od 31 V przełącza się, przewodzi i żarówka się zapala.</translation>
    </message>
    <message id="gerador_legenda">
        <source>A coil turns between the poles of a magnet: the electrons in the wires are pushed to and fro and the needle follows them.</source>
        <translation>Cewka obraca się między biegunami magnesu: elektrony w przewodach są pchane tam i z powrotem, a wskazówka podąża za nimi.</translation>
    </message>
    <message id="capvar_ver_fotos">
        <source>See real variable capacitors</source>
        <translation>Zobacz prawdziwe kondensatory zmienne</translation>
    </message>
    <message id="capvar_foto_tandem">
        <source>Two-gang air-dielectric tuning capacitor from a radio: turning the shaft slides the moving plates between the fixed ones.</source>
        <translation>Podwójny kondensator strojeniowy z dielektrykiem powietrznym, z radia: obracając oś, wsuwa się płytki ruchome między nieruchome.</translation>
    </message>
    <message id="capvar_foto_trimmer">
        <source>Ceramic trimmer capacitor: set once with a small screwdriver to calibrate a circuit.</source>
        <translation>Trymer ceramiczny: ustawiany raz małym śrubokrętem, by skalibrować układ.</translation>
    </message>
    <message id="microfone_membrana">
        <source>membrane</source>
        <translation>membrana</translation>
    </message>
    <message id="microfone_sinal">
        <source>signal at the output</source>
        <translation>sygnał na wyjściu</translation>
    </message>
    <message id="microfone_play">
        <source>Play the clip</source>
        <translation>Odtwórz animację</translation>
    </message>
    <message id="microfone_circuito">
        <source>Amplifier circuit</source>
        <translation>Układ wzmacniacza</translation>
    </message>
    <message id="microfone_circuito_texto">
        <source>&lt;p&gt;An electret capsule gets its supply through the &lt;b&gt;2k2&lt;/b&gt; resistor. The &lt;b&gt;10 µF&lt;/b&gt; capacitor lets the audio signal through and blocks the DC. The op-amp, with its + input held at half the supply, amplifies the signal &lt;b&gt;10 times&lt;/b&gt;: gain = −100 kΩ / 10 kΩ (the minus sign means the output is inverted).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Kapsuła elektretowa jest zasilana przez rezystor &lt;b&gt;2k2&lt;/b&gt;. Kondensator &lt;b&gt;10 µF&lt;/b&gt; przepuszcza sygnał audio i blokuje składową stałą. Wzmacniacz operacyjny, którego wejście + utrzymywane jest na połowie napięcia zasilania, wzmacnia sygnał &lt;b&gt;10 razy&lt;/b&gt;: wzmocnienie = −100 kΩ / 10 kΩ (minus oznacza, że sygnał na wyjściu jest odwrócony).&lt;/p&gt;</translation>
    </message>
    <message id="Eletricidade_texto">
        <source>&lt;h3&gt;Everything is made of atoms&lt;/h3&gt;&lt;p&gt;An atom has a tiny &lt;b&gt;nucleus&lt;/b&gt;, with &lt;b&gt;protons&lt;/b&gt; (positive charge) and neutrons (no charge), and &lt;b&gt;electrons&lt;/b&gt; (negative charge) that move around it. In the pictures the electrons orbit the nucleus.&lt;/p&gt;&lt;p&gt;A whole atom has as many electrons as protons, so it is neutral. Charge is measured in &lt;b&gt;coulombs (C)&lt;/b&gt;; one electron carries only 1.6 × 10&lt;sup&gt;−19&lt;/sup&gt; C.&lt;/p&gt;&lt;h3&gt;Charges push and pull&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Like charges repel; opposite charges attract.&lt;/li&gt;&lt;li&gt;Rubbing a balloon on your hair moves electrons from one to the other: that is &lt;b&gt;static electricity&lt;/b&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Conductors and insulators&lt;/h3&gt;&lt;p&gt;In metals such as copper, the outermost electron of each atom is loosely held (like lithium's outer electron in the picture) and moves freely from atom to atom. That is why metals &lt;b&gt;conduct&lt;/b&gt;. In plastic, glass or dry wood the electrons stay bound: they are &lt;b&gt;insulators&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Electricity&lt;/b&gt; is the study of these charges, at rest and in motion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Wszystko składa się z atomów&lt;/h3&gt;&lt;p&gt;Atom ma maleńkie &lt;b&gt;jądro&lt;/b&gt;, zbudowane z &lt;b&gt;protonów&lt;/b&gt; (ładunek dodatni) i neutronów (bez ładunku), oraz &lt;b&gt;elektrony&lt;/b&gt; (ładunek ujemny), które poruszają się wokół niego. Na rysunkach elektrony krążą wokół jądra.&lt;/p&gt;&lt;p&gt;Cały atom ma tyle elektronów, ile protonów, więc jest obojętny. Ładunek mierzymy w &lt;b&gt;kulombach (C)&lt;/b&gt;; jeden elektron niesie zaledwie 1,6 × 10&lt;sup&gt;−19&lt;/sup&gt; C.&lt;/p&gt;&lt;h3&gt;Ładunki się odpychają i przyciągają&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Ładunki jednoimienne się odpychają, różnoimienne się przyciągają.&lt;/li&gt;&lt;li&gt;Pocieranie balonu o włosy przenosi elektrony z jednego na drugie: to &lt;b&gt;elektryczność statyczna&lt;/b&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Przewodniki i izolatory&lt;/h3&gt;&lt;p&gt;W metalach, takich jak miedź, najbardziej zewnętrzny elektron każdego atomu jest słabo związany (jak zewnętrzny elektron litu na rysunku) i swobodnie przechodzi od atomu do atomu. Dlatego metale &lt;b&gt;przewodzą&lt;/b&gt;. W plastiku, szkle czy suchym drewnie elektrony pozostają związane: to &lt;b&gt;izolatory&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Elektryczność&lt;/b&gt; to nauka o tych ładunkach, w spoczynku i w ruchu.&lt;/p&gt;</translation>
    </message>
    <message id="Tensao_texto">
        <source>&lt;h3&gt;What voltage is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Voltage&lt;/b&gt; is the difference of electric potential between two points: the “push” that makes charges move. It is measured in &lt;b&gt;volts (V)&lt;/b&gt;; 1 V means 1 joule of energy for every coulomb of charge.&lt;/p&gt;&lt;h3&gt;Where it comes from&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;A battery: 1.5 V (AA cell), 9 V.&lt;/li&gt;&lt;li&gt;A USB charger: 5 V. A car battery: 12 V.&lt;/li&gt;&lt;li&gt;The mains socket: 120 V, 127 V or 220–230 V, alternating.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;In the picture&lt;/h3&gt;&lt;p&gt;The battery pushes electrons out of its &lt;b&gt;negative (−)&lt;/b&gt; terminal, through the lamp, and back into its &lt;b&gt;positive (+)&lt;/b&gt; terminal. The voltmeter &lt;b&gt;V&lt;/b&gt; shows the voltage across the lamp.&lt;/p&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Set the multimeter to V⎓ (or V~ for AC) and touch the probes to the two points, &lt;b&gt;in parallel&lt;/b&gt; with the part. Red probe on the more positive point.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; voltages above about 50 V can drive a dangerous current through the body. Never work on mains circuits.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Czym jest napięcie&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Napięcie&lt;/b&gt; to różnica potencjałów elektrycznych między dwoma punktami: „popchnięcie”, które wprawia ładunki w ruch. Mierzymy je w &lt;b&gt;woltach (V)&lt;/b&gt;; 1 V oznacza 1 dżul energii na każdy kulomb ładunku.&lt;/p&gt;&lt;h3&gt;Skąd się bierze&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Bateria: 1,5 V (ogniwo AA), 9 V.&lt;/li&gt;&lt;li&gt;Ładowarka USB: 5 V. Akumulator samochodowy: 12 V.&lt;/li&gt;&lt;li&gt;Gniazdko sieciowe: 230 V prądu przemiennego.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Na rysunku&lt;/h3&gt;&lt;p&gt;Bateria wypycha elektrony ze swojego bieguna &lt;b&gt;ujemnego (−)&lt;/b&gt;, przez żarówkę, z powrotem do bieguna &lt;b&gt;dodatniego (+)&lt;/b&gt;. Woltomierz &lt;b&gt;V&lt;/b&gt; pokazuje napięcie na żarówce.&lt;/p&gt;&lt;h3&gt;Jak je zmierzyć&lt;/h3&gt;&lt;p&gt;Ustaw multimetr na V⎓ (lub V~ dla prądu przemiennego) i przyłóż sondy do obu punktów, &lt;b&gt;równolegle&lt;/b&gt; do elementu. Czerwona sonda idzie do punktu o wyższym potencjale.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Bezpieczeństwo:&lt;/b&gt; napięcie powyżej około 50 V może wywołać w ciele niebezpieczny prąd. Nigdy nie pracuj przy instalacji sieciowej.&lt;/p&gt;</translation>
    </message>
    <message id="Corrente_texto">
        <source>&lt;h3&gt;What current is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Current&lt;/b&gt; is the amount of charge passing a point of a circuit each second. It is measured in &lt;b&gt;amperes (A)&lt;/b&gt;: 1 A = 1 coulomb per second. Small currents are given in mA (0.001 A) and µA.&lt;/p&gt;&lt;h3&gt;Two directions&lt;/h3&gt;&lt;p&gt;By convention, current flows out of the &lt;b&gt;+&lt;/b&gt; terminal, round the circuit, and into the &lt;b&gt;−&lt;/b&gt; terminal: the red arrow &lt;b&gt;I&lt;/b&gt; in the picture. The electrons, being negative, actually move the other way, from − to +, as the blue dots do.&lt;/p&gt;&lt;p&gt;Each electron drifts slowly, less than a millimetre per second, yet the lamp lights at once: every electron in the wire starts moving together.&lt;/p&gt;&lt;h3&gt;DC and AC&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Direct current (DC)&lt;/b&gt; always flows the same way: batteries.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alternating current (AC)&lt;/b&gt; reverses many times a second: the mains, 50 or 60 Hz.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Open the circuit and insert the ammeter &lt;b&gt;A&lt;/b&gt; &lt;b&gt;in series&lt;/b&gt;, so that the current passes through it. Never connect an ammeter straight across a battery: it is almost a short circuit.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Czym jest prąd&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Prąd&lt;/b&gt; to ilość ładunku, która w każdej sekundzie przepływa przez dany punkt obwodu. Mierzymy go w &lt;b&gt;amperach (A)&lt;/b&gt;: 1 A = 1 kulomb na sekundę. Małe prądy podaje się w mA (0,001 A) i µA.&lt;/p&gt;&lt;h3&gt;Dwa kierunki&lt;/h3&gt;&lt;p&gt;Umownie prąd wypływa z bieguna &lt;b&gt;+&lt;/b&gt;, obiega obwód i wpływa do bieguna &lt;b&gt;−&lt;/b&gt;: to czerwona strzałka &lt;b&gt;I&lt;/b&gt; na rysunku. Elektrony, jako ujemne, poruszają się w rzeczywistości w przeciwną stronę, od − do +, tak jak niebieskie kropki.&lt;/p&gt;&lt;p&gt;Każdy elektron przesuwa się powoli, mniej niż milimetr na sekundę, a jednak żarówka zapala się od razu: wszystkie elektrony w przewodzie ruszają jednocześnie.&lt;/p&gt;&lt;h3&gt;Prąd stały i przemienny&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Prąd stały (DC)&lt;/b&gt; płynie zawsze w tę samą stronę: baterie i akumulatory.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Prąd przemienny (AC)&lt;/b&gt; zmienia kierunek wiele razy na sekundę: sieć, w Polsce 50 Hz.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Jak go zmierzyć&lt;/h3&gt;&lt;p&gt;Przerwij obwód i włącz amperomierz &lt;b&gt;A&lt;/b&gt; &lt;b&gt;szeregowo&lt;/b&gt;, tak aby prąd przez niego płynął. Nigdy nie podłączaj amperomierza bezpośrednio do biegunów baterii: to prawie zwarcie.&lt;/p&gt;</translation>
    </message>
    <message id="Resistencia_texto">
        <source>&lt;h3&gt;What resistance is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Resistance&lt;/b&gt; is how much a material opposes the current. It is measured in &lt;b&gt;ohms (Ω)&lt;/b&gt;, and often in kΩ (1000 Ω) and MΩ (1 000 000 Ω).&lt;/p&gt;&lt;h3&gt;Ohm's law&lt;/h3&gt;&lt;p&gt;Voltage, current and resistance are linked: &lt;b&gt;V = R × I&lt;/b&gt;, so &lt;b&gt;I = V / R&lt;/b&gt; and &lt;b&gt;R = V / I&lt;/b&gt;. Cover the quantity you want in the triangle to see the formula.&lt;/p&gt;&lt;p&gt;Example: 9 V across 1 kΩ gives I = 9 / 1000 = 0.009 A = &lt;b&gt;9 mA&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;What it depends on&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;The material: copper and silver very little, carbon more, plastic enormously.&lt;/li&gt;&lt;li&gt;The length: a longer wire has more resistance.&lt;/li&gt;&lt;li&gt;The thickness: a thin wire has more resistance than a thick one.&lt;/li&gt;&lt;li&gt;The temperature: a metal's resistance rises as it heats up.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Heat&lt;/h3&gt;&lt;p&gt;Current through a resistance turns electrical energy into heat. The power is &lt;b&gt;P = V × I = R × I²&lt;/b&gt;, in watts (W): that is how heaters and filament lamps work.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Czym jest rezystancja&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Rezystancja&lt;/b&gt; (opór elektryczny) mówi, jak bardzo materiał przeciwstawia się przepływowi prądu. Mierzymy ją w &lt;b&gt;omach (Ω)&lt;/b&gt;, często w kΩ (1000 Ω) i MΩ (1 000 000 Ω).&lt;/p&gt;&lt;h3&gt;Prawo Ohma&lt;/h3&gt;&lt;p&gt;Napięcie, prąd i rezystancja są ze sobą związane: &lt;b&gt;U = R × I&lt;/b&gt;, czyli &lt;b&gt;I = U / R&lt;/b&gt; i &lt;b&gt;R = U / I&lt;/b&gt;. Zakryj w trójkącie szukaną wielkość, a zobaczysz wzór (V oznacza w nim napięcie).&lt;/p&gt;&lt;p&gt;Przykład: 9 V na 1 kΩ daje I = 9 / 1000 = 0,009 A = &lt;b&gt;9 mA&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Od czego zależy&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Od materiału: bardzo mała dla miedzi i srebra, większa dla węgla, ogromna dla plastiku.&lt;/li&gt;&lt;li&gt;Od długości: dłuższy przewód ma większą rezystancję.&lt;/li&gt;&lt;li&gt;Od przekroju: cienki przewód ma większą rezystancję niż gruby.&lt;/li&gt;&lt;li&gt;Od temperatury: rezystancja metalu rośnie, gdy się nagrzewa.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Ciepło&lt;/h3&gt;&lt;p&gt;Prąd płynący przez rezystancję zamienia energię elektryczną w ciepło. Moc wynosi &lt;b&gt;P = U × I = R × I²&lt;/b&gt;, w watach (W): tak działają grzejniki i żarówki.&lt;/p&gt;</translation>
    </message>
    <message id="Resistor_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;resistor&lt;/b&gt; is a part made to have a fixed resistance. It limits current and divides voltage, following Ohm's law: &lt;b&gt;V = R × I&lt;/b&gt;. Its value is given in ohms (Ω, kΩ, MΩ).&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;It is drawn as a zigzag (American style) or a rectangle (IEC style). Small resistors carry coloured bands:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;4 bands:&lt;/b&gt; two digits, a multiplier and the tolerance. Brown-black-red-gold = 1, 0, × 100 = &lt;b&gt;1 kΩ ±5 %&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;5 bands:&lt;/b&gt; three digits, a multiplier and the tolerance, for precision resistors.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The &lt;b&gt;power rating&lt;/b&gt; (¼ W, ½ W, 1 W …) tells how much heat it can take; larger bodies take more.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Limiting the current of an LED.&lt;/li&gt;&lt;li&gt;Voltage dividers and biasing transistors.&lt;/li&gt;&lt;li&gt;Pull-up resistors on inputs.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;An overloaded resistor darkens, cracks and usually goes &lt;b&gt;open&lt;/b&gt;. On the bench, measure it with the ohmmeter, &lt;b&gt;out of the circuit&lt;/b&gt; or with the power off: the reading must fall within its tolerance.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; a resistor working near its power rating gets hot enough to burn a finger.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Co to jest&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Rezystor&lt;/b&gt; to element wykonany tak, by miał stałą rezystancję. Ogranicza prąd i dzieli napięcie zgodnie z prawem Ohma: &lt;b&gt;U = R × I&lt;/b&gt;. Jego wartość podaje się w omach (Ω, kΩ, MΩ).&lt;/p&gt;&lt;h3&gt;Symbol i oznaczenia&lt;/h3&gt;&lt;p&gt;Rysuje się go jako prostokąt (norma IEC, stosowana w Polsce) lub zygzak (styl amerykański). Małe rezystory mają kolorowe paski:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;4 paski:&lt;/b&gt; dwie cyfry, mnożnik i tolerancja. Brązowy-czarny-czerwony-złoty = 1, 0, × 100 = &lt;b&gt;1 kΩ ±5 %&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;5 pasków:&lt;/b&gt; trzy cyfry, mnożnik i tolerancja, w rezystorach precyzyjnych.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;Moc znamionowa&lt;/b&gt; (¼ W, ½ W, 1 W …) mówi, ile ciepła wytrzyma; większe obudowy wytrzymują więcej.&lt;/p&gt;&lt;h3&gt;Typowe zastosowania&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Ograniczanie prądu diody LED.&lt;/li&gt;&lt;li&gt;Dzielniki napięcia i polaryzacja tranzystorów.&lt;/li&gt;&lt;li&gt;Rezystory podciągające (pull-up) na wejściach.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Uszkodzenia i sprawdzanie&lt;/h3&gt;&lt;p&gt;Przeciążony rezystor ciemnieje, pęka i zwykle ulega &lt;b&gt;przerwie&lt;/b&gt;. Na stanowisku zmierz go omomierzem, &lt;b&gt;poza układem&lt;/b&gt; albo przy wyłączonym zasilaniu: odczyt musi mieścić się w tolerancji.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Bezpieczeństwo:&lt;/b&gt; rezystor pracujący blisko swojej mocy znamionowej nagrzewa się na tyle, że może oparzyć palec.&lt;/p&gt;</translation>
    </message>
    <message id="Capacitor_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;capacitor&lt;/b&gt; stores electric charge on two conducting plates separated by an insulator (the &lt;b&gt;dielectric&lt;/b&gt;). The charge it holds is &lt;b&gt;Q = C × V&lt;/b&gt;. Capacitance is measured in &lt;b&gt;farads (F)&lt;/b&gt;; real values are in µF, nF and pF.&lt;/p&gt;&lt;p&gt;It blocks direct current once charged, but lets alternating signals through.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Two parallel lines; the &lt;b&gt;electrolytic&lt;/b&gt; kind has a + sign or a curved plate for the negative side, and its case has a stripe on the &lt;b&gt;minus&lt;/b&gt; lead (the shorter one).&lt;/li&gt;&lt;li&gt;Ceramic ones use a code: &lt;b&gt;104&lt;/b&gt; = 10 × 10&lt;sup&gt;4&lt;/sup&gt; pF = 100 nF.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;voltage rating&lt;/b&gt; (16 V, 25 V, 50 V …) must never be exceeded.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Smoothing the output of rectifiers.&lt;/li&gt;&lt;li&gt;Coupling audio signals while blocking DC.&lt;/li&gt;&lt;li&gt;Timing, with a resistor: τ = R × C.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Electrolytics dry out and lose capacitance, bulge, or go short. Discharge the capacitor, then measure it on the capacitance range and compare with its marking.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; a large capacitor can stay charged after the power is off; an electrolytic connected backwards can burst.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Co to jest&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Kondensator&lt;/b&gt; gromadzi ładunek elektryczny na dwóch przewodzących okładkach rozdzielonych izolatorem (&lt;b&gt;dielektrykiem&lt;/b&gt;). Zgromadzony ładunek wynosi &lt;b&gt;Q = C × U&lt;/b&gt;. Pojemność mierzymy w &lt;b&gt;faradach (F)&lt;/b&gt;; praktyczne wartości to µF, nF i pF.&lt;/p&gt;&lt;p&gt;Po naładowaniu blokuje prąd stały, ale przepuszcza sygnały zmienne.&lt;/p&gt;&lt;h3&gt;Symbol i oznaczenia&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Dwie równoległe kreski; kondensator &lt;b&gt;elektrolityczny&lt;/b&gt; ma znak + albo zakrzywioną okładkę po stronie ujemnej, a jego obudowa ma pasek przy nóżce &lt;b&gt;ujemnej&lt;/b&gt; (krótszej).&lt;/li&gt;&lt;li&gt;Ceramiczne mają kod: &lt;b&gt;104&lt;/b&gt; = 10 × 10&lt;sup&gt;4&lt;/sup&gt; pF = 100 nF.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Napięcia znamionowego&lt;/b&gt; (16 V, 25 V, 50 V …) nie wolno przekraczać.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Typowe zastosowania&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Wygładzanie napięcia za prostownikiem.&lt;/li&gt;&lt;li&gt;Sprzęganie sygnałów audio z blokowaniem składowej stałej.&lt;/li&gt;&lt;li&gt;Odmierzanie czasu razem z rezystorem: τ = R × C.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Uszkodzenia i sprawdzanie&lt;/h3&gt;&lt;p&gt;Elektrolity wysychają i tracą pojemność, puchną albo ulegają zwarciu. Rozładuj kondensator, zmierz go na zakresie pojemności i porównaj z oznaczeniem.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Bezpieczeństwo:&lt;/b&gt; duży kondensator może pozostać naładowany po wyłączeniu zasilania; elektrolit podłączony odwrotnie może wybuchnąć.&lt;/p&gt;</translation>
    </message>
    <message id="Diodo_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;diode&lt;/b&gt; lets current through in one direction only, from the &lt;b&gt;anode (A)&lt;/b&gt; to the &lt;b&gt;cathode (K)&lt;/b&gt;, like a one-way valve. It is made of a junction between P-type and N-type silicon.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Forward&lt;/b&gt; biased (anode more positive) it conducts, with a drop of about &lt;b&gt;0.6–0.7 V&lt;/b&gt; in silicon (0.2–0.4 V in Schottky diodes).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Reverse&lt;/b&gt; biased it blocks, up to its maximum reverse voltage (1000 V for a 1N4007).&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;The arrow points the way conventional current flows; the bar is the cathode. On the body, the &lt;b&gt;ring marks the cathode&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Rectifiers that turn AC into DC.&lt;/li&gt;&lt;li&gt;Protection against reversed batteries.&lt;/li&gt;&lt;li&gt;Across relay coils, to absorb the voltage spike when they switch off.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;On the multimeter's diode range, red probe on the anode: a good silicon diode reads about &lt;b&gt;500–700&lt;/b&gt; (mV). Reversed, the meter shows over range. Zero both ways means &lt;b&gt;shorted&lt;/b&gt;; over range both ways means &lt;b&gt;open&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Co to jest&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Dioda&lt;/b&gt; przepuszcza prąd tylko w jedną stronę, od &lt;b&gt;anody (A)&lt;/b&gt; do &lt;b&gt;katody (K)&lt;/b&gt;, jak zawór zwrotny. Tworzy ją złącze krzemu typu P i typu N.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Spolaryzowana &lt;b&gt;w kierunku przewodzenia&lt;/b&gt; (anoda bardziej dodatnia) przewodzi, a spadek napięcia wynosi około &lt;b&gt;0,6–0,7 V&lt;/b&gt; dla krzemu (0,2–0,4 V dla diod Schottky'ego).&lt;/li&gt;&lt;li&gt;Spolaryzowana &lt;b&gt;w kierunku zaporowym&lt;/b&gt; nie przewodzi, aż do swojego maksymalnego napięcia wstecznego (1000 V dla 1N4007).&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol i oznaczenia&lt;/h3&gt;&lt;p&gt;Strzałka wskazuje umowny kierunek prądu; kreska to katoda. Na obudowie &lt;b&gt;pasek oznacza katodę&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Typowe zastosowania&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Prostowniki zamieniające prąd przemienny na stały.&lt;/li&gt;&lt;li&gt;Ochrona przed odwrotnym podłączeniem baterii.&lt;/li&gt;&lt;li&gt;Równolegle do cewek przekaźników, by pochłonąć przepięcie przy wyłączaniu.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Uszkodzenia i sprawdzanie&lt;/h3&gt;&lt;p&gt;Na zakresie diody multimetru, czerwona sonda na anodzie: sprawna dioda krzemowa pokazuje około &lt;b&gt;500–700&lt;/b&gt; (mV). Odwrotnie miernik wskazuje przekroczenie zakresu. Zero w obie strony oznacza &lt;b&gt;zwarcie&lt;/b&gt;; przekroczenie zakresu w obie strony oznacza &lt;b&gt;przerwę&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message id="Potenciometro_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;potentiometer&lt;/b&gt; is a resistor with a third terminal, the &lt;b&gt;wiper&lt;/b&gt;, which slides along a resistive track as you turn the shaft. Between the two outer terminals (1 and 3) the resistance is fixed, the nominal value; between the wiper (2) and either end it varies from about 0 to that value.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A resistor with an arrow pointing at it. The body shows the value and the taper: on many parts &lt;b&gt;B10K&lt;/b&gt; means 10 kΩ &lt;b&gt;linear&lt;/b&gt;, and &lt;b&gt;A10K&lt;/b&gt; means 10 kΩ logarithmic (audio taper, for volume controls). Small ones adjusted with a screwdriver are called &lt;b&gt;trimmers&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Volume and tone controls.&lt;/li&gt;&lt;li&gt;Adjustable voltage divider: the wiper gives any voltage between the two ends.&lt;/li&gt;&lt;li&gt;Position sensors, such as a joystick's axes.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Tracks wear and get dirty: the sound crackles when you turn the knob, or the wiper loses contact. On the ohmmeter, terminals 1–3 must read the nominal value; wiper to one end must change &lt;b&gt;smoothly&lt;/b&gt;, without jumps, as you turn the shaft.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Co to jest&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Potencjometr&lt;/b&gt; to rezystor z trzecim wyprowadzeniem, &lt;b&gt;suwakiem&lt;/b&gt;, który przesuwa się po ścieżce oporowej, gdy obracamy ośką. Między skrajnymi wyprowadzeniami (1 i 3) rezystancja jest stała, równa wartości nominalnej; między suwakiem (2) a którymkolwiek końcem zmienia się od prawie 0 do tej wartości.&lt;/p&gt;&lt;h3&gt;Symbol i oznaczenia&lt;/h3&gt;&lt;p&gt;Rezystor ze strzałką skierowaną na niego. Na obudowie podana jest wartość i charakterystyka: na wielu elementach &lt;b&gt;B10K&lt;/b&gt; oznacza 10 kΩ &lt;b&gt;liniowy&lt;/b&gt;, a &lt;b&gt;A10K&lt;/b&gt; 10 kΩ logarytmiczny (do regulacji głośności). Małe, regulowane śrubokrętem, nazywa się &lt;b&gt;potencjometrami montażowymi&lt;/b&gt; (trymerami).&lt;/p&gt;&lt;h3&gt;Typowe zastosowania&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Regulacja głośności i barwy dźwięku.&lt;/li&gt;&lt;li&gt;Regulowany dzielnik napięcia: suwak daje dowolne napięcie między końcami.&lt;/li&gt;&lt;li&gt;Czujniki położenia, jak osie joysticka.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Uszkodzenia i sprawdzanie&lt;/h3&gt;&lt;p&gt;Ścieżki się wycierają i brudzą: dźwięk trzeszczy przy kręceniu gałką albo suwak traci kontakt. Na omomierzu wyprowadzenia 1–3 muszą pokazać wartość nominalną; od suwaka do końca odczyt musi zmieniać się &lt;b&gt;płynnie&lt;/b&gt;, bez skoków, podczas obracania ośki.&lt;/p&gt;</translation>
    </message>
    <message id="Transistor_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;bipolar transistor&lt;/b&gt; has three terminals: &lt;b&gt;base (B)&lt;/b&gt;, &lt;b&gt;collector (C)&lt;/b&gt; and &lt;b&gt;emitter (E)&lt;/b&gt;. A small current into the base controls a much larger current from collector to emitter: &lt;b&gt;I&lt;sub&gt;C&lt;/sub&gt; = β × I&lt;sub&gt;B&lt;/sub&gt;&lt;/b&gt;, where the gain β (hFE) is typically between 100 and 500.&lt;/p&gt;&lt;p&gt;There are two kinds: &lt;b&gt;NPN&lt;/b&gt; (current goes into the base) and &lt;b&gt;PNP&lt;/b&gt; (current comes out of it). The arrow on the emitter shows the way conventional current flows.&lt;/p&gt;&lt;h3&gt;Markings&lt;/h3&gt;&lt;p&gt;The part number is printed on the body: BC548 (NPN) and BC558 (PNP) are common in TO-92 cases. The order of the legs differs between models: always check the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Switch:&lt;/b&gt; a microcontroller pin turns on a relay, a motor or many LEDs.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Amplifier:&lt;/b&gt; audio and sensor signals.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;A transistor behaves like two diodes joined at the base. On the diode range (NPN: red probe on the base), B–E and B–C each read about &lt;b&gt;0.6–0.7 V&lt;/b&gt; and nothing the other way; collector–emitter must read open in both directions. A reading near zero means a &lt;b&gt;short&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Co to jest&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Tranzystor bipolarny&lt;/b&gt; ma trzy wyprowadzenia: &lt;b&gt;bazę (B)&lt;/b&gt;, &lt;b&gt;kolektor (C)&lt;/b&gt; i &lt;b&gt;emiter (E)&lt;/b&gt;. Mały prąd bazy steruje znacznie większym prądem od kolektora do emitera: &lt;b&gt;I&lt;sub&gt;C&lt;/sub&gt; = β × I&lt;sub&gt;B&lt;/sub&gt;&lt;/b&gt;, gdzie wzmocnienie β (h&lt;sub&gt;FE&lt;/sub&gt;) wynosi zwykle od 100 do 500.&lt;/p&gt;&lt;p&gt;Są dwa rodzaje: &lt;b&gt;NPN&lt;/b&gt; (prąd wpływa do bazy) i &lt;b&gt;PNP&lt;/b&gt; (prąd z niej wypływa). Strzałka na emiterze pokazuje umowny kierunek prądu.&lt;/p&gt;&lt;h3&gt;Oznaczenia&lt;/h3&gt;&lt;p&gt;Oznaczenie typu jest nadrukowane na obudowie: BC548 (NPN) i BC558 (PNP) to popularne tranzystory w obudowie TO-92. Kolejność nóżek różni się między modelami: zawsze sprawdzaj kartę katalogową.&lt;/p&gt;&lt;h3&gt;Typowe zastosowania&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Klucz:&lt;/b&gt; pin mikrokontrolera włącza przekaźnik, silnik albo wiele diod LED.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wzmacniacz:&lt;/b&gt; sygnały audio i sygnały z czujników.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Uszkodzenia i sprawdzanie&lt;/h3&gt;&lt;p&gt;Tranzystor zachowuje się jak dwie diody połączone w bazie. Na zakresie diody (NPN: czerwona sonda na bazie) złącza B–E i B–C pokazują po około &lt;b&gt;0,6–0,7 V&lt;/b&gt; i nic w drugą stronę; między kolektorem a emiterem miernik musi pokazać przerwę w obu kierunkach. Odczyt bliski zera oznacza &lt;b&gt;zwarcie&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message id="Fontes_AC_explicacao">
        <source>&lt;h3&gt;Alternating current&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;AC source&lt;/b&gt; gives a voltage that reverses its polarity over and over, usually following a &lt;b&gt;sine wave&lt;/b&gt;. The number of full cycles per second is the &lt;b&gt;frequency&lt;/b&gt;, in hertz (Hz): the mains runs at 50 or 60 Hz.&lt;/p&gt;&lt;h3&gt;How a generator makes it&lt;/h3&gt;&lt;p&gt;When a coil turns inside a magnetic field, the field through it keeps changing, and a voltage is &lt;b&gt;induced&lt;/b&gt; in the coil (Faraday's law). Half a turn pushes the electrons one way, the next half the other way. That is what the picture shows: the electrons swing to and fro in the wires and the voltmeter's needle swings from + to −. Power stations use the same idea, in huge &lt;b&gt;alternators&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Values&lt;/h3&gt;&lt;p&gt;An AC voltage is usually given as its &lt;b&gt;RMS&lt;/b&gt; value, the DC voltage that would heat a resistor the same way. The peak is √2 times higher: 230 V RMS peaks at about 325 V.&lt;/p&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Use the &lt;b&gt;V~&lt;/b&gt; (ACV) range of the multimeter.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; mains voltage (120 V, 127 V or 220–230 V) can kill. Leave the mains to qualified electricians; learn with low-voltage transformers.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Prąd przemienny&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Źródło prądu przemiennego&lt;/b&gt; daje napięcie, które bez przerwy zmienia biegunowość, zwykle według &lt;b&gt;sinusoidy&lt;/b&gt;. Liczba pełnych okresów na sekundę to &lt;b&gt;częstotliwość&lt;/b&gt;, w hercach (Hz): sieć w Europie ma 50 Hz, w Ameryce 60 Hz.&lt;/p&gt;&lt;h3&gt;Jak wytwarza go prądnica&lt;/h3&gt;&lt;p&gt;Gdy cewka obraca się w polu magnetycznym, pole przenikające ją ciągle się zmienia i w cewce &lt;b&gt;indukuje się&lt;/b&gt; napięcie (prawo Faradaya). Pół obrotu pcha elektrony w jedną stronę, następne pół w przeciwną. To właśnie pokazuje rysunek: elektrony poruszają się tam i z powrotem w przewodach, a wskazówka woltomierza wychyla się od + do −. Elektrownie wykorzystują tę samą zasadę w ogromnych &lt;b&gt;alternatorach&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Wartości&lt;/h3&gt;&lt;p&gt;Napięcie przemienne podaje się zwykle jako &lt;b&gt;wartość skuteczną&lt;/b&gt; (RMS), czyli takie napięcie stałe, które nagrzałoby rezystor tak samo. Wartość szczytowa jest √2 razy większa: 230 V skutecznych to około 325 V w szczycie.&lt;/p&gt;&lt;h3&gt;Jak je zmierzyć&lt;/h3&gt;&lt;p&gt;Użyj zakresu &lt;b&gt;V~&lt;/b&gt; (ACV) multimetru.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Bezpieczeństwo:&lt;/b&gt; napięcie sieci (230 V) może zabić. Zostaw sieć wykwalifikowanym elektrykom; ucz się na transformatorach niskiego napięcia.&lt;/p&gt;</translation>
    </message>
    <message id="Gerador_dc_explicacao">
        <source>&lt;h3&gt;From AC to DC&lt;/h3&gt;&lt;p&gt;Inside every rotating generator, the voltage induced in the turning coil alternates. A &lt;b&gt;DC generator&lt;/b&gt; (a &lt;b&gt;dynamo&lt;/b&gt;) adds a &lt;b&gt;commutator&lt;/b&gt;: a ring split into segments, touched by two carbon &lt;b&gt;brushes&lt;/b&gt;. Every half turn, just as the coil's voltage reverses, the commutator swaps the coil's connections, so the output keeps &lt;b&gt;one polarity&lt;/b&gt;: the + terminal stays positive.&lt;/p&gt;&lt;h3&gt;What comes out&lt;/h3&gt;&lt;p&gt;With a single coil the output is a pulsating DC, rising and falling but never changing sign. Real machines use many coils, so the voltage is almost steady. Turning faster, or using a stronger magnet, gives a higher voltage.&lt;/p&gt;&lt;h3&gt;Where it is used&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Old car dynamos (today replaced by alternators with diode rectifiers).&lt;/li&gt;&lt;li&gt;A DC motor whose shaft an outside force turns, in either direction, works as a dynamo (the direction sets the polarity): many wind-up torches do that.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Use the &lt;b&gt;V⎓&lt;/b&gt; (DCV) range, red probe on +. A negative reading just means the probes are swapped.&lt;/p&gt;&lt;h3&gt;Failures&lt;/h3&gt;&lt;p&gt;Worn brushes and a dirty commutator cause sparks and an unsteady voltage.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Od prądu przemiennego do stałego&lt;/h3&gt;&lt;p&gt;W każdej prądnicy wirującej napięcie indukowane w obracającej się cewce jest przemienne. &lt;b&gt;Prądnica prądu stałego&lt;/b&gt; (&lt;b&gt;dynamo&lt;/b&gt;) ma dodatkowo &lt;b&gt;komutator&lt;/b&gt;: pierścień podzielony na wycinki, do którego przylegają dwie węglowe &lt;b&gt;szczotki&lt;/b&gt;. Co pół obrotu, dokładnie wtedy, gdy napięcie cewki zmienia znak, komutator zamienia połączenia cewki, więc wyjście zachowuje &lt;b&gt;jedną biegunowość&lt;/b&gt;: zacisk + pozostaje dodatni.&lt;/p&gt;&lt;h3&gt;Co daje na wyjściu&lt;/h3&gt;&lt;p&gt;Z jedną cewką otrzymujemy prąd stały pulsujący, który rośnie i maleje, ale nigdy nie zmienia znaku. Prawdziwe maszyny mają wiele cewek, więc napięcie jest prawie stałe. Szybsze obroty lub silniejszy magnes dają wyższe napięcie.&lt;/p&gt;&lt;h3&gt;Gdzie się stosuje&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Prądnice w dawnych samochodach (dziś zastąpione alternatorami z diodami prostowniczymi).&lt;/li&gt;&lt;li&gt;Silnik prądu stałego, którego wał obraca siła zewnętrzna, w dowolną stronę, działa jak prądnica (kierunek obrotów decyduje o biegunowości): tak pracuje wiele latarek na korbkę.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Jak je zmierzyć&lt;/h3&gt;&lt;p&gt;Użyj zakresu &lt;b&gt;V⎓&lt;/b&gt; (DCV), czerwona sonda na +. Ujemny odczyt oznacza tylko zamienione sondy.&lt;/p&gt;&lt;h3&gt;Uszkodzenia&lt;/h3&gt;&lt;p&gt;Zużyte szczotki i zabrudzony komutator powodują iskrzenie i niestabilne napięcie.&lt;/p&gt;</translation>
    </message>
    <message id="Indutores_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;inductor&lt;/b&gt; is a coil of wire, often wound on a ferrite or iron core. Current through it builds a magnetic field that stores energy, and the coil &lt;b&gt;opposes any change of its current&lt;/b&gt;: V = L × ΔI/Δt. Inductance is measured in &lt;b&gt;henries (H)&lt;/b&gt;; usual values are in mH and µH.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A row of loops; parallel lines beside them mean an iron or ferrite core. Small axial inductors use a colour code like resistors, but the value is in &lt;b&gt;µH&lt;/b&gt;: brown-black-black = 10 µH.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Filters that block high frequencies while DC passes.&lt;/li&gt;&lt;li&gt;Switching power supplies.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Transformers&lt;/b&gt;: two coils on one core; the ratio of their turns sets the ratio of their voltages. Their principle is Faraday's law, which the simulation lets you try.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;The usual fault is a broken winding. On the ohmmeter a good coil reads a &lt;b&gt;low resistance&lt;/b&gt;, from a fraction of an ohm to some hundreds; an open reading means it is broken. Shorted turns need an inductance meter to be found.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; interrupting the current of a coil produces a high voltage spike; that is why relays have a diode across them.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Co to jest&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Cewka&lt;/b&gt; (induktor) to zwój drutu, często nawinięty na rdzeń ferrytowy lub żelazny. Płynący przez nią prąd wytwarza pole magnetyczne, które gromadzi energię, a cewka &lt;b&gt;przeciwstawia się każdej zmianie swojego prądu&lt;/b&gt;: U = L × ΔI/Δt. Indukcyjność mierzymy w &lt;b&gt;henrach (H)&lt;/b&gt;; typowe wartości to mH i µH.&lt;/p&gt;&lt;h3&gt;Symbol i oznaczenia&lt;/h3&gt;&lt;p&gt;Rząd zwojów (w normie IEC czasem prostokąt wypełniony); równoległe kreski obok oznaczają rdzeń żelazny lub ferrytowy. Małe cewki osiowe mają kod barwny jak rezystory, ale wartość odczytuje się w &lt;b&gt;µH&lt;/b&gt;: brązowy-czarny-czarny = 10 µH.&lt;/p&gt;&lt;h3&gt;Typowe zastosowania&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Filtry, które zatrzymują wysokie częstotliwości, a przepuszczają prąd stały.&lt;/li&gt;&lt;li&gt;Zasilacze impulsowe.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Transformatory&lt;/b&gt;: dwie cewki na wspólnym rdzeniu; stosunek liczby zwojów wyznacza stosunek napięć. Ich zasadą jest prawo Faradaya, które można wypróbować w symulacji.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Uszkodzenia i sprawdzanie&lt;/h3&gt;&lt;p&gt;Typowe uszkodzenie to przerwane uzwojenie. Na omomierzu sprawna cewka ma &lt;b&gt;małą rezystancję&lt;/b&gt;, od ułamka oma do kilkuset omów; przerwa oznacza urwany drut. Zwarte zwoje wykryje dopiero miernik indukcyjności.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Bezpieczeństwo:&lt;/b&gt; przerwanie prądu cewki wywołuje impuls wysokiego napięcia; dlatego na przekaźnikach montuje się diodę równolegle do cewki.&lt;/p&gt;</translation>
    </message>
    <message id="Diodo_zener_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;Zener diode&lt;/b&gt; is made to work &lt;b&gt;in reverse&lt;/b&gt;. Forward it behaves like an ordinary diode (about 0.7 V). Reversed, it blocks until the voltage reaches its &lt;b&gt;Zener voltage V&lt;sub&gt;Z&lt;/sub&gt;&lt;/b&gt;; then it conducts and holds the voltage almost constant, whatever the current within its limits.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A diode whose cathode bar has bent ends, like a Z. The band marks the cathode. The code gives the voltage: &lt;b&gt;5V1&lt;/b&gt; means 5.1 V; in BZX55C5V1, the C means ±5 %. The power rating (0.5 W, 1.3 W) limits the current.&lt;/p&gt;&lt;h3&gt;A simple regulator&lt;/h3&gt;&lt;p&gt;The Zener always needs a &lt;b&gt;series resistor&lt;/b&gt;, which takes the difference of voltage: &lt;b&gt;R = (V&lt;sub&gt;in&lt;/sub&gt; − V&lt;sub&gt;Z&lt;/sub&gt;) / I&lt;/b&gt;. Example: from 12 V to 5.1 V at 20 mA, R = 6.9 / 0.02 ≈ 345 Ω, so use 330 Ω. The calculator does this for you.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Simple voltage regulators and references.&lt;/li&gt;&lt;li&gt;Protecting inputs against overvoltage.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the diode range it reads like an ordinary diode: about 0.7 V forward and open reversed, since the meter's few volts do not reach V&lt;sub&gt;Z&lt;/sub&gt;. Zero both ways means it is shorted.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Co to jest&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Dioda Zenera&lt;/b&gt; jest przeznaczona do pracy &lt;b&gt;w kierunku zaporowym&lt;/b&gt;. W kierunku przewodzenia zachowuje się jak zwykła dioda (około 0,7 V). W kierunku zaporowym nie przewodzi, dopóki napięcie nie osiągnie jej &lt;b&gt;napięcia Zenera U&lt;sub&gt;Z&lt;/sub&gt;&lt;/b&gt;; wtedy zaczyna przewodzić i utrzymuje niemal stałe napięcie, niezależnie od prądu w dopuszczalnych granicach.&lt;/p&gt;&lt;h3&gt;Symbol i oznaczenia&lt;/h3&gt;&lt;p&gt;Dioda, której kreska katody ma zagięte końce, jak litera Z. Pasek oznacza katodę. Kod podaje napięcie: &lt;b&gt;5V1&lt;/b&gt; to 5,1 V; w BZX55C5V1 litera C oznacza ±5 %. Moc (0,5 W, 1,3 W) ogranicza prąd.&lt;/p&gt;&lt;h3&gt;Prosty stabilizator&lt;/h3&gt;&lt;p&gt;Dioda Zenera zawsze potrzebuje &lt;b&gt;rezystora szeregowego&lt;/b&gt;, na którym odkłada się różnica napięć: &lt;b&gt;R = (U&lt;sub&gt;we&lt;/sub&gt; − U&lt;sub&gt;Z&lt;/sub&gt;) / I&lt;/b&gt;. Przykład: z 12 V na 5,1 V przy 20 mA, R = 6,9 / 0,02 ≈ 345 Ω, więc wybieramy 330 Ω. Kalkulator policzy to za ciebie.&lt;/p&gt;&lt;h3&gt;Typowe zastosowania&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Proste stabilizatory i źródła napięcia odniesienia.&lt;/li&gt;&lt;li&gt;Ochrona wejść przed przepięciami.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Sprawdzanie&lt;/h3&gt;&lt;p&gt;Na zakresie diody mierzy się ją jak zwykłą diodę: około 0,7 V w kierunku przewodzenia i przerwa w zaporowym, bo kilka woltów z miernika nie osiąga U&lt;sub&gt;Z&lt;/sub&gt;. Zero w obie strony oznacza zwarcie.&lt;/p&gt;</translation>
    </message>
    <message id="TRIAC_texto_explicativos">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;TRIAC&lt;/b&gt; is an electronic switch for &lt;b&gt;alternating current&lt;/b&gt;. It has two main terminals, &lt;b&gt;A1&lt;/b&gt; and &lt;b&gt;A2&lt;/b&gt; (also called MT1 and MT2), and a &lt;b&gt;gate (G)&lt;/b&gt;. It blocks in both directions until a small pulse of current in the gate turns it on; then it conducts in either direction and stays on until its current falls almost to zero, which in AC happens at the end of each half-cycle.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;Two diodes back to back between two bars, with the gate near A1. Common parts are the BT136 and BTA16 in TO-220 cases; the datasheet gives the order of the legs.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Lamp dimmers and motor speed controls: the later in each half-cycle it is triggered, the less power reaches the load.&lt;/li&gt;&lt;li&gt;Solid-state relays.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;It is often triggered through a &lt;b&gt;DIAC&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;On the ohmmeter, A1–A2 must read open both ways; a short there is the usual failure. With an analog meter on ×1 Ω, briefly joining the gate to A2 turns it on and the needle moves.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; TRIAC circuits work on the mains and all their parts, the heatsink included, can be live.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Co to jest&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Triak&lt;/b&gt; to łącznik elektroniczny do &lt;b&gt;prądu przemiennego&lt;/b&gt;. Ma dwie główne elektrody, &lt;b&gt;A1&lt;/b&gt; i &lt;b&gt;A2&lt;/b&gt; (zwane też MT1 i MT2), oraz &lt;b&gt;bramkę (G)&lt;/b&gt;. Nie przewodzi w żadną stronę, dopóki mały impuls prądu bramki go nie wyzwoli; wtedy przewodzi w obu kierunkach i pozostaje włączony, aż jego prąd spadnie prawie do zera, co przy prądzie przemiennym następuje pod koniec każdego półokresu.&lt;/p&gt;&lt;h3&gt;Symbol i oznaczenia&lt;/h3&gt;&lt;p&gt;Dwie diody połączone przeciwsobnie między dwiema kreskami, z bramką po stronie A1. Popularne są BT136 i BTA16 w obudowie TO-220; kolejność nóżek podaje karta katalogowa.&lt;/p&gt;&lt;h3&gt;Typowe zastosowania&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Ściemniacze oświetlenia i regulatory obrotów silników: im później w półokresie triak zostanie wyzwolony, tym mniejsza moc trafia do odbiornika.&lt;/li&gt;&lt;li&gt;Przekaźniki półprzewodnikowe.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Często wyzwala się go za pomocą &lt;b&gt;diaka&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Uszkodzenia i sprawdzanie&lt;/h3&gt;&lt;p&gt;Na omomierzu A1–A2 musi pokazać przerwę w obu kierunkach; zwarcie w tym miejscu to najczęstsze uszkodzenie. Miernikiem analogowym na zakresie ×1 Ω: krótkie połączenie bramki z A2 wyzwala triak i wskazówka się wychyla.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Bezpieczeństwo:&lt;/b&gt; układy z triakami pracują przy napięciu sieci i wszystkie ich części, łącznie z radiatorem, mogą być pod napięciem.&lt;/p&gt;</translation>
    </message>
    <message id="Fet_explicao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;field-effect transistor&lt;/b&gt; (FET) is controlled by a &lt;b&gt;voltage&lt;/b&gt; on its &lt;b&gt;gate (G)&lt;/b&gt;, not by a current: almost no current flows into the gate. The current runs through a channel from &lt;b&gt;drain (D)&lt;/b&gt; to &lt;b&gt;source (S)&lt;/b&gt;.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;JFET:&lt;/b&gt; the gate is a junction with the channel. An N-channel JFET conducts with 0 V on the gate; a negative gate voltage narrows the channel until the current stops.&lt;/li&gt;&lt;li&gt;&lt;b&gt;MOSFET:&lt;/b&gt; the gate is insulated by a thin layer of oxide. Power MOSFETs switch many amperes.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A line for the channel, with the gate arrow pointing in for N-channel. Common parts: BF245 and 2N5457 (JFETs), IRF540 and 2N7000 (MOSFETs). Check the pin order in the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Amplifiers with a very high input resistance.&lt;/li&gt;&lt;li&gt;Switches for motors and LED strips driven by a microcontroller.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;A JFET's gate–channel junction acts like a diode: on the diode range, about 0.6–0.7 V from gate to drain and to source (red on the gate for N-channel). Drain–source reads a modest resistance both ways.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Careful:&lt;/b&gt; static electricity from your body can destroy a MOSFET's gate; touch something earthed before handling one.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Co to jest&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Tranzystor polowy&lt;/b&gt; (FET) jest sterowany &lt;b&gt;napięciem&lt;/b&gt; na &lt;b&gt;bramce (G)&lt;/b&gt;, a nie prądem: do bramki nie wpływa prawie żaden prąd. Prąd płynie kanałem od &lt;b&gt;drenu (D)&lt;/b&gt; do &lt;b&gt;źródła (S)&lt;/b&gt;.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;JFET:&lt;/b&gt; bramka tworzy złącze z kanałem. JFET z kanałem N przewodzi przy 0 V na bramce; ujemne napięcie bramki zwęża kanał, aż prąd ustanie.&lt;/li&gt;&lt;li&gt;&lt;b&gt;MOSFET:&lt;/b&gt; bramka jest odizolowana cienką warstwą tlenku. Tranzystory MOSFET mocy przełączają wiele amperów.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol i oznaczenia&lt;/h3&gt;&lt;p&gt;Kreska oznaczająca kanał, ze strzałką bramki skierowaną do środka dla kanału N. Popularne typy: BF245 i 2N5457 (JFET), IRF540 i 2N7000 (MOSFET). Kolejność nóżek sprawdź w karcie katalogowej.&lt;/p&gt;&lt;h3&gt;Typowe zastosowania&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Wzmacniacze o bardzo dużej rezystancji wejściowej.&lt;/li&gt;&lt;li&gt;Klucze do silników i taśm LED sterowane z mikrokontrolera.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Uszkodzenia i sprawdzanie&lt;/h3&gt;&lt;p&gt;Złącze bramka–kanał tranzystora JFET zachowuje się jak dioda: na zakresie diody około 0,6–0,7 V od bramki do drenu i do źródła (czerwona sonda na bramce dla kanału N). Między drenem a źródłem widać umiarkowaną rezystancję w obu kierunkach.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Uwaga:&lt;/b&gt; elektryczność statyczna z twojego ciała może zniszczyć bramkę tranzystora MOSFET; przed dotknięciem go dotknij czegoś uziemionego.&lt;/p&gt;</translation>
    </message>
    <message id="SCR_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;SCR&lt;/b&gt; (silicon-controlled rectifier, a thyristor) is a diode that does not conduct until it is told to. It has an &lt;b&gt;anode (A)&lt;/b&gt;, a &lt;b&gt;cathode (K)&lt;/b&gt; and a &lt;b&gt;gate (G)&lt;/b&gt;. With the anode positive, a short pulse of current into the gate turns it on, and it &lt;b&gt;stays on&lt;/b&gt; (it latches) even after the pulse ends, until the current through it falls below its &lt;b&gt;holding current&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A diode with a gate lead at the cathode. Common ones are the TIC106, in a TO-220 case, and the C106, in the smaller TO-126/TO-225 case; the datasheet gives the order of the legs.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Controlled rectifiers and motor controls.&lt;/li&gt;&lt;li&gt;Alarms that stay on once triggered.&lt;/li&gt;&lt;li&gt;“Crowbar” protection that shorts a supply on overvoltage.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Anode–cathode must read open both ways; a short there is the usual failure. With an analog meter on ×1 Ω, put the lead carrying the meter's positive voltage on the anode (on many analog meters that is the black one) and the other on the cathode, then touch the gate to the anode for a moment: the SCR turns on and stays on while the meter holds it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; SCR power circuits often work on the mains.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Co to jest&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Tyrystor&lt;/b&gt; (SCR, sterowana dioda krzemowa) to dioda, która przewodzi dopiero na polecenie. Ma &lt;b&gt;anodę (A)&lt;/b&gt;, &lt;b&gt;katodę (K)&lt;/b&gt; i &lt;b&gt;bramkę (G)&lt;/b&gt;. Przy dodatniej anodzie krótki impuls prądu bramki włącza go, a on &lt;b&gt;pozostaje włączony&lt;/b&gt; (zatrzaskuje się) także po zaniku impulsu, dopóki prąd nie spadnie poniżej &lt;b&gt;prądu podtrzymania&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Symbol i oznaczenia&lt;/h3&gt;&lt;p&gt;Dioda z wyprowadzeniem bramki przy katodzie. Popularne są TIC106 w obudowie TO-220 i C106 w mniejszej obudowie TO-126/TO-225; kolejność nóżek podaje karta katalogowa.&lt;/p&gt;&lt;h3&gt;Typowe zastosowania&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Prostowniki sterowane i regulatory silników.&lt;/li&gt;&lt;li&gt;Alarmy, które po wyzwoleniu pozostają włączone.&lt;/li&gt;&lt;li&gt;Zabezpieczenie typu „crowbar”, które zwiera zasilacz przy przepięciu.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Uszkodzenia i sprawdzanie&lt;/h3&gt;&lt;p&gt;Anoda–katoda musi pokazać przerwę w obu kierunkach; zwarcie w tym miejscu to najczęstsze uszkodzenie. Miernikiem analogowym na zakresie ×1 Ω: sondę, na której jest plus wewnętrznej baterii (w wielu miernikach analogowych to czarna), przyłóż do anody, a drugą do katody; potem na chwilę dotknij bramką anody: tyrystor się włącza i przewodzi, dopóki miernik go zasila.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Bezpieczeństwo:&lt;/b&gt; układy mocy z tyrystorami często pracują przy napięciu sieci.&lt;/p&gt;</translation>
    </message>
    <message id="Diac_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;DIAC&lt;/b&gt; is a trigger diode with two terminals and no gate. It blocks in both directions until the voltage across it reaches its &lt;b&gt;breakover voltage&lt;/b&gt;, about &lt;b&gt;30 V&lt;/b&gt; (28–36 V for the DB3). Then it suddenly conducts and the voltage across it falls back, while the current rises: a short, sharp pulse.&lt;/p&gt;&lt;p&gt;It works the same with either polarity, so it suits alternating current.&lt;/p&gt;&lt;h3&gt;The demonstration&lt;/h3&gt;&lt;p&gt;Turn the supply up with the slider. Below breakover the DIAC holds the whole supply and no current flows. From 31 V it breaks over and conducts: the reading across it drops and the lamp lights.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;Two diodes back to back between two bars. The DB3 comes in a small glass body with two leads; since it is symmetrical, it has no polarity band.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Triggering TRIACs in lamp dimmers: a resistor and a capacitor delay the voltage, and when it reaches 30 V the DIAC fires the TRIAC's gate.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;A good DIAC reads &lt;b&gt;open&lt;/b&gt; both ways on an ohmmeter, since the meter's voltage is far below 30 V. A low reading means it is shorted. Checking its breakover needs a supply of about 40–50 V through a series resistor, since a DB3 may break over anywhere from 28 to 36 V.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Co to jest&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Diak&lt;/b&gt; to dioda wyzwalająca o dwóch wyprowadzeniach, bez bramki. Nie przewodzi w żadną stronę, dopóki napięcie na nim nie osiągnie &lt;b&gt;napięcia przełączania&lt;/b&gt;, około &lt;b&gt;30 V&lt;/b&gt; (28–36 V dla DB3). Wtedy nagle zaczyna przewodzić, a napięcie na nim spada, podczas gdy prąd rośnie: powstaje krótki, ostry impuls.&lt;/p&gt;&lt;p&gt;Działa tak samo przy obu biegunowościach, dlatego nadaje się do prądu przemiennego.&lt;/p&gt;&lt;h3&gt;Pokaz&lt;/h3&gt;&lt;p&gt;Zwiększaj napięcie suwakiem. Poniżej napięcia przełączania na diaku odkłada się całe napięcie zasilania i prąd nie płynie. Od 31 V diak się przełącza i przewodzi: odczyt na nim spada, a żarówka się zapala.&lt;/p&gt;&lt;h3&gt;Symbol i oznaczenia&lt;/h3&gt;&lt;p&gt;Dwie diody połączone przeciwsobnie między dwiema kreskami. DB3 ma małą szklaną obudowę z dwiema nóżkami; jest symetryczny, więc nie ma paska biegunowości.&lt;/p&gt;&lt;h3&gt;Typowe zastosowania&lt;/h3&gt;&lt;p&gt;Wyzwalanie triaków w ściemniaczach: rezystor i kondensator opóźniają napięcie, a gdy osiągnie ono 30 V, diak wyzwala bramkę triaka.&lt;/p&gt;&lt;h3&gt;Sprawdzanie&lt;/h3&gt;&lt;p&gt;Sprawny diak na omomierzu pokazuje &lt;b&gt;przerwę&lt;/b&gt; w obu kierunkach, bo napięcie miernika jest dużo niższe niż 30 V. Mały odczyt oznacza zwarcie. Sprawdzenie napięcia przełączania wymaga zasilacza około 40–50 V podłączonego przez rezystor szeregowy, bo DB3 może się przełączyć w dowolnym punkcie od 28 do 36 V.&lt;/p&gt;</translation>
    </message>
    <message id="Microfone_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;microphone&lt;/b&gt; turns sound into an electrical signal. Sound is a wave of pressure in the air; it pushes a thin &lt;b&gt;membrane&lt;/b&gt; (diaphragm) back and forth, and the microphone turns that motion into a voltage that follows the sound, as the clip shows.&lt;/p&gt;&lt;h3&gt;Kinds&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Electret:&lt;/b&gt; a capacitor whose membrane is a permanently charged film, with a small JFET inside the capsule. It needs a supply, usually 1.5–10 V through a resistor of 2.2–10 kΩ. It is the one in phones and headsets.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dynamic:&lt;/b&gt; the membrane moves a coil in front of a magnet and induces a voltage, like a tiny generator. It needs no supply.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Piezoelectric:&lt;/b&gt; a crystal that makes a voltage when it is bent.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and connection&lt;/h3&gt;&lt;p&gt;A circle with a bar on one side. On an electret capsule, the terminal joined to the metal case is the &lt;b&gt;negative&lt;/b&gt; one.&lt;/p&gt;&lt;h3&gt;Amplifying&lt;/h3&gt;&lt;p&gt;The signal is only some millivolts, so it goes through an &lt;b&gt;amplifier&lt;/b&gt;; see the amplifier circuit.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;A dynamic microphone's coil reads some hundreds of ohms on the ohmmeter. For an electret, power it through its resistor: the output pin should sit at a DC voltage between 0 V and the supply, and the signal appears when you speak.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Co to jest&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Mikrofon&lt;/b&gt; zamienia dźwięk na sygnał elektryczny. Dźwięk to fala ciśnienia w powietrzu; popycha cienką &lt;b&gt;membranę&lt;/b&gt; w przód i w tył, a mikrofon zamienia ten ruch na napięcie, które podąża za dźwiękiem, jak pokazuje animacja.&lt;/p&gt;&lt;h3&gt;Rodzaje&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Elektretowy:&lt;/b&gt; kondensator, którego membraną jest trwale naładowana folia, z małym tranzystorem JFET wewnątrz kapsuły. Wymaga zasilania, zwykle 1,5–10 V przez rezystor 2,2–10 kΩ. Taki jest w telefonach i zestawach słuchawkowych.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dynamiczny:&lt;/b&gt; membrana porusza cewką przed magnesem i indukuje napięcie, jak mała prądnica. Nie potrzebuje zasilania.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Piezoelektryczny:&lt;/b&gt; kryształ, który wytwarza napięcie, gdy się go odkształca.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol i podłączenie&lt;/h3&gt;&lt;p&gt;Okrąg z kreską z jednej strony. W kapsule elektretowej wyprowadzenie połączone z metalową obudową jest &lt;b&gt;ujemne&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Wzmacnianie&lt;/h3&gt;&lt;p&gt;Sygnał ma tylko kilka miliwoltów, dlatego trafia do &lt;b&gt;wzmacniacza&lt;/b&gt;; zobacz układ wzmacniacza.&lt;/p&gt;&lt;h3&gt;Sprawdzanie&lt;/h3&gt;&lt;p&gt;Cewka mikrofonu dynamicznego ma na omomierzu kilkaset omów. Mikrofon elektretowy trzeba zasilić przez jego rezystor: na wyjściu pojawia się napięcie stałe między 0 V a napięciem zasilania, a sygnał zmienny, gdy mówisz.&lt;/p&gt;</translation>
    </message>
    <message id="Fototransistor_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;phototransistor&lt;/b&gt; is a bipolar transistor whose base is lit through a clear window or lens. Light falling on the base–collector junction frees charges that act as a base current, so the &lt;b&gt;collector current grows with the light&lt;/b&gt;. In the dark only a tiny leakage current flows.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A transistor symbol with two arrows pointing in (the light). Most have only two legs, &lt;b&gt;collector (C)&lt;/b&gt; and &lt;b&gt;emitter (E)&lt;/b&gt;; the base is not brought out. Many are sensitive to infrared and have a dark filter body. Which leg is which depends on the model: check the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Light barriers and counters.&lt;/li&gt;&lt;li&gt;Line-following robots, with an infrared LED beside it.&lt;/li&gt;&lt;li&gt;Optocouplers, which pass a signal through light while keeping two circuits electrically apart.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;How to connect it&lt;/h3&gt;&lt;p&gt;With a resistor from the supply to the collector (10 kΩ, for example), the collector voltage falls as the light grows: a microcontroller can read it.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the ohmmeter (meter's positive on the collector for NPN), the collector–emitter resistance must be very high in the dark and drop clearly when you shine a light on it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Co to jest&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Fototranzystor&lt;/b&gt; to tranzystor bipolarny, którego baza jest oświetlana przez przezroczyste okienko lub soczewkę. Światło padające na złącze baza–kolektor uwalnia ładunki działające jak prąd bazy, więc &lt;b&gt;prąd kolektora rośnie wraz ze światłem&lt;/b&gt;. W ciemności płynie tylko znikomy prąd upływu.&lt;/p&gt;&lt;h3&gt;Symbol i oznaczenia&lt;/h3&gt;&lt;p&gt;Symbol tranzystora z dwiema strzałkami skierowanymi do środka (światło). Większość ma tylko dwie nóżki, &lt;b&gt;kolektor (C)&lt;/b&gt; i &lt;b&gt;emiter (E)&lt;/b&gt;; baza nie jest wyprowadzona. Wiele reaguje na podczerwień i ma ciemną obudowę z filtrem. Która nóżka jest którą, zależy od modelu: sprawdź kartę katalogową.&lt;/p&gt;&lt;h3&gt;Typowe zastosowania&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Bariery świetlne i liczniki.&lt;/li&gt;&lt;li&gt;Roboty jeżdżące po linii, z diodą podczerwieni obok.&lt;/li&gt;&lt;li&gt;Transoptory, które przekazują sygnał za pomocą światła, a jednocześnie izolują elektrycznie dwa obwody.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Jak go podłączyć&lt;/h3&gt;&lt;p&gt;Z rezystorem od zasilania do kolektora (na przykład 10 kΩ) napięcie na kolektorze maleje, gdy światła przybywa: mikrokontroler może je odczytać.&lt;/p&gt;&lt;h3&gt;Sprawdzanie&lt;/h3&gt;&lt;p&gt;Na omomierzu (plus miernika na kolektorze dla NPN) rezystancja kolektor–emiter musi być bardzo duża w ciemności i wyraźnie spaść po oświetleniu.&lt;/p&gt;</translation>
    </message>
    <message id="Capacitor_variavel_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;variable capacitor&lt;/b&gt; is a capacitor whose capacitance can be changed. Capacitance grows with the area of the plates that face each other and falls with the distance between them: &lt;b&gt;C = ε × A / d&lt;/b&gt;. Turning the shaft slides a set of moving plates between fixed ones, changing the overlapping area.&lt;/p&gt;&lt;h3&gt;Kinds&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tuning capacitor:&lt;/b&gt; metal plates in air, from about 10 to 365 pF, turned by a knob. Often two or more sections (gangs) turn together.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Trimmer:&lt;/b&gt; a small capacitor adjusted once with a screwdriver to calibrate a circuit, a few pF to some tens of pF.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Varicap diode:&lt;/b&gt; a diode whose capacitance changes with the reverse voltage, for electronic tuning.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol&lt;/h3&gt;&lt;p&gt;The capacitor symbol crossed by a diagonal arrow (a trimmer has a small T instead of the arrowhead).&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Tuning a radio: with a coil it forms a resonant circuit whose frequency is &lt;b&gt;f = 1 / (2π√(LC))&lt;/b&gt;. Turning the knob changes C and so the station received.&lt;/p&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Bent plates can touch and cause a short: on the ohmmeter the reading must stay &lt;b&gt;open&lt;/b&gt; over the whole turn. Values of some pF need a capacitance meter with a low range.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Co to jest&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Kondensator zmienny&lt;/b&gt; to kondensator, którego pojemność można zmieniać. Pojemność rośnie z powierzchnią okładek zwróconych do siebie i maleje z odległością między nimi: &lt;b&gt;C = ε × S / d&lt;/b&gt;. Obracając ośkę, wsuwa się pakiet płytek ruchomych między płytki nieruchome i zmienia wspólną powierzchnię.&lt;/p&gt;&lt;h3&gt;Rodzaje&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Kondensator strojeniowy:&lt;/b&gt; metalowe płytki w powietrzu, od około 10 do 365 pF, obracane gałką. Często dwie lub więcej sekcji obraca się razem.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Trymer:&lt;/b&gt; mały kondensator ustawiany raz śrubokrętem, by skalibrować układ, od kilku do kilkudziesięciu pF.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warikap:&lt;/b&gt; dioda, której pojemność zmienia się z napięciem wstecznym, do strojenia elektronicznego.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol&lt;/h3&gt;&lt;p&gt;Symbol kondensatora przecięty ukośną strzałką (w trymerze zamiast grotu jest mała litera T).&lt;/p&gt;&lt;h3&gt;Typowe zastosowania&lt;/h3&gt;&lt;p&gt;Strojenie radia: razem z cewką tworzy obwód rezonansowy o częstotliwości &lt;b&gt;f = 1 / (2π√(LC))&lt;/b&gt;. Obrót gałki zmienia C, a więc odbieraną stację.&lt;/p&gt;&lt;h3&gt;Uszkodzenia i sprawdzanie&lt;/h3&gt;&lt;p&gt;Wygięte płytki mogą się stykać i powodować zwarcie: na omomierzu odczyt musi pozostać &lt;b&gt;przerwą&lt;/b&gt; w całym zakresie obrotu. Wartości kilku pF wymagają miernika pojemności z małym zakresem.&lt;/p&gt;</translation>
    </message>
    <message id="TJU_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;unijunction transistor&lt;/b&gt; (UJT) is a bar of N-type silicon with a contact at each end, &lt;b&gt;base 1 (B1)&lt;/b&gt; and &lt;b&gt;base 2 (B2)&lt;/b&gt;, and a P-type &lt;b&gt;emitter (E)&lt;/b&gt; joined to the bar in between. While the emitter voltage is low, almost no current flows into it. When it reaches the &lt;b&gt;peak voltage&lt;/b&gt; V&lt;sub&gt;P&lt;/sub&gt; ≈ η × V&lt;sub&gt;BB&lt;/sub&gt; + 0.6 V, the region from emitter to B1 suddenly conducts (a negative resistance) until the current falls again.&lt;/p&gt;&lt;p&gt;η, the &lt;b&gt;intrinsic standoff ratio&lt;/b&gt;, is usually between 0.5 and 0.8.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A bar with B1 and B2 at its ends and the emitter arrow slanting in. The 2N2646, in a small metal can, is the classic part.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;The &lt;b&gt;relaxation oscillator&lt;/b&gt;: a resistor charges a capacitor on the emitter; at V&lt;sub&gt;P&lt;/sub&gt; the UJT discharges it through B1, and the cycle repeats, giving pulses at f ≈ 1 / (R × C × ln(1/(1 − η))). Those pulses trigger SCRs and TRIACs or drive simple timers.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;Between B1 and B2 the ohmmeter reads the &lt;b&gt;interbase resistance&lt;/b&gt;, about 4.7–9.1 kΩ, the same both ways. Emitter to B1 and emitter to B2 each behave like a diode with the emitter as anode.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Co to jest&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Tranzystor jednozłączowy&lt;/b&gt; (UJT) to pręcik krzemu typu N z kontaktem na każdym końcu, &lt;b&gt;bazą 1 (B1)&lt;/b&gt; i &lt;b&gt;bazą 2 (B2)&lt;/b&gt;, oraz &lt;b&gt;emiterem (E)&lt;/b&gt; typu P połączonym z pręcikiem pomiędzy nimi. Dopóki napięcie emitera jest niskie, prawie nie płynie do niego prąd. Gdy osiągnie &lt;b&gt;napięcie szczytowe&lt;/b&gt; U&lt;sub&gt;P&lt;/sub&gt; ≈ η × U&lt;sub&gt;BB&lt;/sub&gt; + 0,6 V, obszar między emiterem a B1 nagle zaczyna przewodzić (rezystancja ujemna), aż prąd znów spadnie.&lt;/p&gt;&lt;p&gt;η, &lt;b&gt;współczynnik podziału&lt;/b&gt;, wynosi zwykle od 0,5 do 0,8.&lt;/p&gt;&lt;h3&gt;Symbol i oznaczenia&lt;/h3&gt;&lt;p&gt;Kreska z B1 i B2 na końcach i ukośnie dochodząca strzałka emitera. Klasycznym elementem jest 2N2646 w małej metalowej obudowie.&lt;/p&gt;&lt;h3&gt;Typowe zastosowania&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Generator relaksacyjny&lt;/b&gt;: rezystor ładuje kondensator przy emiterze; przy U&lt;sub&gt;P&lt;/sub&gt; tranzystor rozładowuje go przez B1 i cykl się powtarza, dając impulsy o częstotliwości f ≈ 1 / (R × C × ln(1/(1 − η))). Te impulsy wyzwalają tyrystory i triaki albo tworzą proste układy czasowe.&lt;/p&gt;&lt;h3&gt;Sprawdzanie&lt;/h3&gt;&lt;p&gt;Między B1 a B2 omomierz pokazuje &lt;b&gt;rezystancję międzybazową&lt;/b&gt;, około 4,7–9,1 kΩ, jednakową w obu kierunkach. Emiter–B1 i emiter–B2 zachowują się jak diody, w których anodą jest emiter.&lt;/p&gt;</translation>
    </message>
    <message id="Led_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;LED&lt;/b&gt; (light-emitting diode) is a diode that gives off light when current flows through it forward, from &lt;b&gt;anode (A)&lt;/b&gt; to &lt;b&gt;cathode (K)&lt;/b&gt;. The colour depends on the semiconductor, and so does its &lt;b&gt;forward voltage&lt;/b&gt;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;red: about 1.8–2.0 V; yellow: 2.0–2.2 V;&lt;/li&gt;&lt;li&gt;green: 2.0–2.2 V for the common yellowish green, 3.0–3.2 V for a bright pure green;&lt;/li&gt;&lt;li&gt;blue and white: 3.0–3.3 V.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A typical 5 mm LED works at &lt;b&gt;10–20 mA&lt;/b&gt;. It withstands only about 5 V in reverse.&lt;/p&gt;&lt;h3&gt;Identifying the leads&lt;/h3&gt;&lt;p&gt;The &lt;b&gt;longer leg is the anode&lt;/b&gt;; the cathode is the shorter leg, on the side where the rim of the body is flat.&lt;/p&gt;&lt;h3&gt;Always with a resistor&lt;/h3&gt;&lt;p&gt;An LED connected straight to a battery draws too much current and burns. A series resistor sets the current: &lt;b&gt;R = (V&lt;sub&gt;supply&lt;/sub&gt; − V&lt;sub&gt;LED&lt;/sub&gt;) / I&lt;/b&gt;. Example: a red LED on 5 V at 15 mA needs (5 − 2) / 0.015 = 200 Ω; use 220 Ω. The calculator does the arithmetic.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Indicators, displays, lamps and infrared remote controls.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the diode range, red probe on the anode: the meter reads its forward voltage and the LED may glow faintly. Reversed it reads open.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Co to jest&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Dioda LED&lt;/b&gt; (dioda elektroluminescencyjna) świeci, gdy płynie przez nią prąd w kierunku przewodzenia, od &lt;b&gt;anody (A)&lt;/b&gt; do &lt;b&gt;katody (K)&lt;/b&gt;. Kolor zależy od półprzewodnika, podobnie jak jej &lt;b&gt;napięcie przewodzenia&lt;/b&gt;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;czerwona: około 1,8–2,0 V; żółta: 2,0–2,2 V;&lt;/li&gt;&lt;li&gt;zielona: 2,0–2,2 V zwykła (żółtozielona), 3,0–3,2 V jasna, czysto zielona;&lt;/li&gt;&lt;li&gt;niebieska i biała: 3,0–3,3 V.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Typowa dioda 5 mm pracuje przy &lt;b&gt;10–20 mA&lt;/b&gt;. W kierunku zaporowym wytrzymuje tylko około 5 V.&lt;/p&gt;&lt;h3&gt;Rozpoznawanie nóżek&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Dłuższa nóżka to anoda&lt;/b&gt;; katoda jest krótsza, po tej stronie, gdzie kołnierz obudowy jest ścięty.&lt;/p&gt;&lt;h3&gt;Zawsze z rezystorem&lt;/h3&gt;&lt;p&gt;Dioda podłączona wprost do baterii pobiera zbyt duży prąd i się przepala. Prąd ustala rezystor szeregowy: &lt;b&gt;R = (U&lt;sub&gt;zas&lt;/sub&gt; − U&lt;sub&gt;LED&lt;/sub&gt;) / I&lt;/b&gt;. Przykład: czerwona dioda przy 5 V i 15 mA wymaga (5 − 2) / 0,015 = 200 Ω; wybieramy 220 Ω. Kalkulator zrobi rachunek za ciebie.&lt;/p&gt;&lt;h3&gt;Typowe zastosowania&lt;/h3&gt;&lt;p&gt;Kontrolki, wyświetlacze, oświetlenie i piloty na podczerwień.&lt;/p&gt;&lt;h3&gt;Sprawdzanie&lt;/h3&gt;&lt;p&gt;Na zakresie diody, czerwona sonda na anodzie: miernik pokazuje napięcie przewodzenia, a dioda może słabo zaświecić. Odwrotnie pokazuje przerwę.&lt;/p&gt;</translation>
    </message>
    <message id="gerador_dc_legenda">
        <source>Inside the dynamo the turning coil's voltage still alternates, so the needle, wired straight to the coil, swings both ways; the commutator and its brushes hand the outside circuit one polarity only.</source>
        <translation>Wewnątrz prądnicy napięcie obracającej się cewki nadal jest przemienne, dlatego wskazówka, podłączona wprost do cewki, wychyla się w obie strony; komutator i szczotki oddają obwodowi zewnętrznemu tylko jedną biegunowość.</translation>
    </message>
    <message id="dial_posicao">
        <source>Dial: %1</source>
        <translation>Pokrętło: %1</translation>
    </message>
    <message id="dial_desligado">
        <source>off</source>
        <translation>wyłączony</translation>
    </message>
    <message id="dial_diodo">
        <source>diode test</source>
        <translation>test diody</translation>
    </message>
    <message id="dial_volts_dc">
        <source>%1 volts DC</source>
        <translation>%1 woltów prądu stałego</translation>
    </message>
    <message id="dial_milivolts_dc">
        <source>%1 millivolts DC</source>
        <translation>%1 miliwoltów prądu stałego</translation>
    </message>
    <message id="dial_volts_ac">
        <source>%1 volts AC</source>
        <translation>%1 woltów prądu przemiennego</translation>
    </message>
    <message id="dial_ohms">
        <source>%1 ohms</source>
        <translation>%1 omów</translation>
    </message>
    <message id="dial_kiloohms">
        <source>%1 kilohms</source>
        <translation>%1 kiloomów</translation>
    </message>
    <message id="dial_ohms_vezes">
        <source>ohms, times %1</source>
        <translation>omy, razy %1</translation>
    </message>
    <message id="dial_amperes_dc">
        <source>%1 amps DC</source>
        <translation>%1 amperów prądu stałego</translation>
    </message>
    <message id="dial_miliamperes_dc">
        <source>%1 milliamps DC</source>
        <translation>%1 miliamperów prądu stałego</translation>
    </message>
    <message id="dial_microamperes_dc">
        <source>%1 microamps DC</source>
        <translation>%1 mikroamperów prądu stałego</translation>
    </message>
    <message id="visor_leitura">
        <source>Display: %1</source>
        <translation>Wyświetlacz: %1</translation>
    </message>
    <message id="visor_apagado">
        <source>Display: blank</source>
        <translation>Wyświetlacz: pusty</translation>
    </message>
    <message id="visor_fora">
        <source>Display: 1, out of range</source>
        <translation>Wyświetlacz: 1, poza zakresem</translation>
    </message>
    <message id="agulha_ohms">
        <source>Needle: about %1 ohms</source>
        <translation>Wskazówka: około %1 omów</translation>
    </message>
    <message id="agulha_infinito">
        <source>Needle: infinite</source>
        <translation>Wskazówka: nieskończoność</translation>
    </message>
    <message id="ponteira_verm_nome">
        <source>Red probe</source>
        <translation>Czerwona sonda</translation>
    </message>
    <message id="ponteira_preta_nome">
        <source>Black probe</source>
        <translation>Czarna sonda</translation>
    </message>
    <message id="ponteira_falada">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="ponteira_no_terminal">
        <source>on terminal %1 of %2</source>
        <translation>na wyprowadzeniu %1 z %2</translation>
    </message>
    <message id="ponteira_no_suporte">
        <source>in its holder</source>
        <translation>w uchwycie</translation>
    </message>
    <message id="ponteira_na_bancada">
        <source>on the bench</source>
        <translation>na stanowisku</translation>
    </message>
    <message id="ponteira_dica">
        <source>Space moves it to the next terminal, then back to its holder.</source>
        <translation>Spacja przenosi ją na następne wyprowadzenie, a potem z powrotem do uchwytu.</translation>
    </message>
    <message id="calc_coluna_digito1">
        <source>1st digit</source>
        <translation>1. cyfra</translation>
    </message>
    <message id="calc_coluna_digito2">
        <source>2nd digit</source>
        <translation>2. cyfra</translation>
    </message>
    <message id="calc_coluna_digito3">
        <source>3rd digit</source>
        <translation>3. cyfra</translation>
    </message>
    <message id="calc_coluna_multiplicador">
        <source>multiplier</source>
        <translation>mnożnik</translation>
    </message>
    <message id="calc_coluna_tolerancia">
        <source>tolerance</source>
        <translation>tolerancja</translation>
    </message>
    <message id="calc_botao_cor_falado">
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message id="condicao_falada">
        <source>Condition: %1</source>
        <translation>Stan: %1</translation>
    </message>
    <message id="calc_cores_resultado_falado">
        <source>Value: %1, tolerance ± %2 %</source>
        <translation>Wartość: %1, tolerancja ± %2 %</translation>
    </message>
    <message id="game_pontos_falado">
        <source>Score: %1</source>
        <translation>Wynik: %1</translation>
    </message>
    <message id="rolagem_texto">
        <source>Text: arrow keys scroll it</source>
        <translation>Tekst: strzałki go przewijają</translation>
    </message>
    <message id="camera_teclas">
        <source>Picture: arrow keys move it</source>
        <translation>Obraz: strzałki go przesuwają</translation>
    </message>
    <message id="dial_dica">
        <source>The arrow keys turn the dial one position.</source>
        <translation>Strzałki obracają pokrętło o jedną pozycję.</translation>
    </message>
    <message id="acesso_abrir">
        <source>Open %1</source>
        <translation>Otwórz: %1</translation>
    </message>
    <message id="led_calc_fonte_baixa">
        <source>The supply must be above 2 V</source>
        <translation>Napięcie zasilania musi być wyższe niż 2 V</translation>
    </message>
    <message id="zener_fonte_baixa">
        <source>The supply must be above the Zener voltage</source>
        <translation>Napięcie zasilania musi być wyższe niż napięcie Zenera</translation>
    </message>
    <message id="zener_negativo">
        <source>The power rating and the Zener voltage cannot be negative</source>
        <translation>Moc i napięcie Zenera nie mogą być ujemne</translation>
    </message>
    <message id="resistencia_negativa">
        <source>A resistance cannot be negative</source>
        <translation>Rezystancja nie może być ujemna</translation>
    </message>
    <message id="medicoes_capacitor_mostra_bom">
        <source>A good capacitor charges from the meter: the count climbs step by step, then shows over range (1 and blanks).</source>
        <translation>Sprawny kondensator ładuje się z miernika: odczyt rośnie krok po kroku, aż pokaże przekroczenie zakresu (1 i puste pola).</translation>
    </message>
    <message id="medicoes_capacitor_mostra_seco">
        <source>A dried-out capacitor has lost most of its capacitance: it charges in a moment and reaches over range much sooner than a good one.</source>
        <translation>Wyschnięty kondensator stracił większość pojemności: ładuje się w mgnieniu oka i dochodzi do przekroczenia zakresu dużo szybciej niż sprawny.</translation>
    </message>
    <message id="medicoes_capacitor_mostra_curto">
        <source>A shorted capacitor does not charge: it reads about 0 at once, either way round, and stays there.</source>
        <translation>Zwarty kondensator się nie ładuje: od razu pokazuje około 0, w obu kierunkach, i tak zostaje.</translation>
    </message>
    <message id="medicoes_video_zero">
        <source>Touch the two tips together: the display reads 0. This zero check shows the meter and its leads are good.</source>
        <translation>Zetknij ze sobą obie sondy: wyświetlacz pokazuje 0. Ta próba zera pokazuje, że miernik i przewody są sprawne.</translation>
    </message>
    <message id="CI_busca_dica">
        <source>Number or function</source>
        <translation>Numer lub funkcja</translation>
    </message>
    <message id="CI_busca_nome">
        <source>Find a chip</source>
        <translation>Szukaj układu</translation>
    </message>
    <message id="CI_busca_nada">
        <source>No chip matches that.</source>
        <translation>Żaden układ nie pasuje.</translation>
    </message>
    <message id="CI_lista">
        <source>All chips by family</source>
        <translation>Wszystkie układy według rodzin</translation>
    </message>
    <message id="CI_lista_fechar">
        <source>Close the list</source>
        <translation>Zamknij listę</translation>
    </message>
    <message id="CI_mais_chips">
        <source>More chips</source>
        <translation>Więcej układów</translation>
    </message>
    <message id="CI_serie_74">
        <source>74 series</source>
        <translation>Seria 74</translation>
    </message>
    <message id="CI_mais_titulo">
        <source>More chips</source>
        <translation>Więcej układów</translation>
    </message>
    <message id="CI_grupo_portas">
        <source>Logic gates</source>
        <translation>Bramki logiczne</translation>
    </message>
    <message id="CI_grupo_buffers">
        <source>Buffers and transceivers</source>
        <translation>Bufory i nadajniki-odbiorniki</translation>
    </message>
    <message id="CI_grupo_flipflops">
        <source>Flip-flops and latches</source>
        <translation>Przerzutniki i zatrzaski</translation>
    </message>
    <message id="CI_grupo_registradores">
        <source>Registers</source>
        <translation>Rejestry</translation>
    </message>
    <message id="CI_grupo_contadores">
        <source>Counters</source>
        <translation>Liczniki</translation>
    </message>
    <message id="CI_grupo_decodificadores">
        <source>Decoders and encoders</source>
        <translation>Dekodery i kodery</translation>
    </message>
    <message id="CI_grupo_multiplexadores">
        <source>Multiplexers</source>
        <translation>Multipleksery</translation>
    </message>
    <message id="CI_grupo_chaves_analogicas">
        <source>Analogue switches</source>
        <translation>Klucze analogowe</translation>
    </message>
    <message id="CI_grupo_aritmetica">
        <source>Arithmetic and comparison</source>
        <translation>Arytmetyka i porównywanie</translation>
    </message>
    <message id="CI_grupo_temporizadores">
        <source>Timers and monostables</source>
        <translation>Układy czasowe i przerzutniki monostabilne</translation>
    </message>
    <message id="CI_grupo_amp_op">
        <source>Operational amplifiers</source>
        <translation>Wzmacniacze operacyjne</translation>
    </message>
    <message id="CI_grupo_comparadores">
        <source>Voltage comparators</source>
        <translation>Komparatory napięcia</translation>
    </message>
    <message id="CI_grupo_audio">
        <source>Audio amplifiers</source>
        <translation>Wzmacniacze audio</translation>
    </message>
    <message id="CI_grupo_reguladores">
        <source>Regulators and references</source>
        <translation>Stabilizatory i źródła odniesienia</translation>
    </message>
    <message id="CI_grupo_sensores">
        <source>Sensors</source>
        <translation>Czujniki</translation>
    </message>
    <message id="CI_grupo_optoacopladores">
        <source>Optocouplers</source>
        <translation>Transoptory</translation>
    </message>
    <message id="CI_grupo_drivers">
        <source>Drivers</source>
        <translation>Sterowniki</translation>
    </message>
    <message id="CI_grupo_interface">
        <source>Interface and conversion</source>
        <translation>Interfejsy i przetworniki</translation>
    </message>
    <message id="CI_grupo_memorias">
        <source>Memories</source>
        <translation>Pamięci</translation>
    </message>
    <message id="CI_grupo_microcontroladores">
        <source>Microcontrollers</source>
        <translation>Mikrokontrolery</translation>
    </message>
    <message id="CIM_NE555_f">
        <source>Timer: monostable or astable</source>
        <translation>Układ czasowy: monostabilny lub astabilny</translation>
    </message>
    <message id="CIM_NE555_uso">
        <source>Blinks LEDs, makes tones and sets delays with one resistor and capacitor.</source>
        <translation>Miga diodami, wytwarza dźwięki i odmierza czas za pomocą rezystora i kondensatora.</translation>
    </message>
    <message id="CIM_NE556_f">
        <source>2 × timer: two 555s in one package</source>
        <translation>2 × układ czasowy: dwa 555 w jednej obudowie</translation>
    </message>
    <message id="CIM_NE556_uso">
        <source>One timer gates another: a tone that beeps on and off.</source>
        <translation>Jeden układ czasowy steruje drugim: przerywany sygnał dźwiękowy.</translation>
    </message>
    <message id="CIM_LM741_f">
        <source>Operational amplifier, single</source>
        <translation>Pojedynczy wzmacniacz operacyjny</translation>
    </message>
    <message id="CIM_LM741_uso">
        <source>The classic op-amp of textbooks: amplifiers, comparators, filters.</source>
        <translation>Klasyczny wzmacniacz operacyjny z podręczników: wzmacniacze, komparatory, filtry.</translation>
    </message>
    <message id="CIM_LM358_f">
        <source>2 × operational amplifier, single supply</source>
        <translation>2 × wzmacniacz operacyjny, zasilanie pojedyncze</translation>
    </message>
    <message id="CIM_LM358_uso">
        <source>Amplifies sensor signals from a single 5 V supply, as on an Arduino.</source>
        <translation>Wzmacnia sygnały czujników przy jednym zasilaniu 5 V, jak w Arduino.</translation>
    </message>
    <message id="CIM_LM324_f">
        <source>4 × operational amplifier, single supply</source>
        <translation>4 × wzmacniacz operacyjny, zasilanie pojedyncze</translation>
    </message>
    <message id="CIM_LM324_uso">
        <source>Four amplifiers or comparators for filters and level detectors.</source>
        <translation>Cztery wzmacniacze lub komparatory do filtrów i detektorów poziomu.</translation>
    </message>
    <message id="CIM_TL072_f">
        <source>2 × low-noise JFET-input operational amplifier</source>
        <translation>2 × niskoszumowy wzmacniacz operacyjny z wejściem JFET</translation>
    </message>
    <message id="CIM_TL072_uso">
        <source>Audio preamplifiers, tone controls and guitar effects.</source>
        <translation>Przedwzmacniacze audio, regulacja barwy i efekty gitarowe.</translation>
    </message>
    <message id="CIM_TL074_f">
        <source>4 × low-noise JFET-input operational amplifier</source>
        <translation>4 × niskoszumowy wzmacniacz operacyjny z wejściem JFET</translation>
    </message>
    <message id="CIM_TL074_uso">
        <source>Active audio filters and mixers with four stages in one chip.</source>
        <translation>Aktywne filtry i miksery audio: cztery stopnie w jednym układzie.</translation>
    </message>
    <message id="CIM_NE5532_f">
        <source>2 × low-noise audio operational amplifier</source>
        <translation>2 × niskoszumowy wzmacniacz operacyjny audio</translation>
    </message>
    <message id="CIM_NE5532_uso">
        <source>Microphone preamplifiers and headphone stages in hi-fi and studio gear.</source>
        <translation>Przedwzmacniacze mikrofonowe i wzmacniacze słuchawkowe w sprzęcie hi-fi i studyjnym.</translation>
    </message>
    <message id="CIM_LM393_f">
        <source>2 × voltage comparator, open-collector outputs</source>
        <translation>2 × komparator napięcia, wyjścia z otwartym kolektorem</translation>
    </message>
    <message id="CIM_LM393_uso">
        <source>Turns a light or moisture sensor into an on/off signal, as on sensor modules.</source>
        <translation>Zamienia czujnik światła lub wilgoci w sygnał włącz/wyłącz, jak w modułach czujników.</translation>
    </message>
    <message id="CIM_LM339_f">
        <source>4 × voltage comparator, open-collector outputs</source>
        <translation>4 × komparator napięcia, wyjścia z otwartym kolektorem</translation>
    </message>
    <message id="CIM_LM339_uso">
        <source>Battery level indicators and window detectors with several thresholds.</source>
        <translation>Wskaźniki naładowania akumulatora i detektory okienkowe z kilkoma progami.</translation>
    </message>
    <message id="CIM_LM386_f">
        <source>Low-voltage audio power amplifier</source>
        <translation>Niskonapięciowy wzmacniacz mocy audio</translation>
    </message>
    <message id="CIM_LM386_uso">
        <source>Drives a small loudspeaker from a 9 V battery.</source>
        <translation>Zasila mały głośnik z baterii 9 V.</translation>
    </message>
    <message id="CIM_L7805_f">
        <source>Fixed voltage regulator, +5 V, 1.5 A</source>
        <translation>Stabilizator napięcia stałego, +5 V, 1,5 A</translation>
    </message>
    <message id="CIM_L7805_uso">
        <source>Makes a steady 5 V for logic and microcontrollers from 7 to 25 V.</source>
        <translation>Daje stabilne 5 V dla logiki i mikrokontrolerów z napięcia od 7 do 25 V.</translation>
    </message>
    <message id="CIM_L7812_f">
        <source>Fixed voltage regulator, +12 V, 1.5 A</source>
        <translation>Stabilizator napięcia stałego, +12 V, 1,5 A</translation>
    </message>
    <message id="CIM_L7812_uso">
        <source>Steady 12 V for relays, fans and amplifiers from a higher supply.</source>
        <translation>Stabilne 12 V dla przekaźników, wentylatorów i wzmacniaczy z wyższego napięcia.</translation>
    </message>
    <message id="CIM_L7905_f">
        <source>Fixed voltage regulator, −5 V, 1.5 A</source>
        <translation>Stabilizator napięcia stałego, −5 V, 1,5 A</translation>
    </message>
    <message id="CIM_L7905_uso">
        <source>The negative rail of a symmetric supply for op-amps.</source>
        <translation>Ujemna gałąź zasilacza symetrycznego dla wzmacniaczy operacyjnych.</translation>
    </message>
    <message id="CIM_LM317_f">
        <source>Adjustable voltage regulator, 1.25 to 37 V, 1.5 A</source>
        <translation>Stabilizator napięcia regulowany, od 1,25 do 37 V, 1,5 A</translation>
    </message>
    <message id="CIM_LM317_uso">
        <source>A bench supply whose voltage two resistors or a potentiometer set.</source>
        <translation>Zasilacz warsztatowy, którego napięcie ustalają dwa rezystory lub potencjometr.</translation>
    </message>
    <message id="CIM_AMS1117_3_3_f">
        <source>Low-dropout regulator, 3.3 V, 1 A</source>
        <translation>Stabilizator LDO, 3,3 V, 1 A</translation>
    </message>
    <message id="CIM_AMS1117_3_3_uso">
        <source>Powers ESP8266/ESP32 boards and 3.3 V sensors from 5 V USB.</source>
        <translation>Zasila płytki ESP8266/ESP32 i czujniki 3,3 V z 5 V portu USB.</translation>
    </message>
    <message id="CIM_TL431_f">
        <source>Adjustable shunt voltage reference, 2.5 to 36 V</source>
        <translation>Regulowane równoległe źródło napięcia odniesienia, od 2,5 do 36 V</translation>
    </message>
    <message id="CIM_TL431_uso">
        <source>Sets the output voltage in phone chargers and precise references.</source>
        <translation>Ustala napięcie wyjściowe w ładowarkach telefonów i precyzyjnych źródłach odniesienia.</translation>
    </message>
    <message id="CIM_LM35_f">
        <source>Temperature sensor, 10 mV per °C</source>
        <translation>Czujnik temperatury, 10 mV na °C</translation>
    </message>
    <message id="CIM_LM35_uso">
        <source>Read by an Arduino's analogue input: 250 mV is 25 °C.</source>
        <translation>Odczytywany wejściem analogowym Arduino: 250 mV to 25 °C.</translation>
    </message>
    <message id="CIM_DS18B20_f">
        <source>Digital temperature sensor, 1-Wire bus</source>
        <translation>Cyfrowy czujnik temperatury, magistrala 1-Wire</translation>
    </message>
    <message id="CIM_DS18B20_uso">
        <source>Many waterproof probes on one Arduino pin.</source>
        <translation>Wiele wodoszczelnych sond na jednym pinie Arduino.</translation>
    </message>
    <message id="CIM_PC817_f">
        <source>Optocoupler, phototransistor output</source>
        <translation>Transoptor, wyjście fototranzystorowe</translation>
    </message>
    <message id="CIM_PC817_uso">
        <source>Carries a signal across an isolation gap, as in switching power supplies.</source>
        <translation>Przenosi sygnał przez barierę izolacyjną, jak w zasilaczach impulsowych.</translation>
    </message>
    <message id="CIM_4N35_f">
        <source>Optocoupler, phototransistor output with base pin</source>
        <translation>Transoptor, wyjście fototranzystorowe z wyprowadzoną bazą</translation>
    </message>
    <message id="CIM_4N35_uso">
        <source>Lets a microcontroller switch a circuit it must not touch electrically.</source>
        <translation>Pozwala mikrokontrolerowi sterować obwodem bez połączenia elektrycznego.</translation>
    </message>
    <message id="CIM_MOC3021_f">
        <source>Optocoupler, triac driver output</source>
        <translation>Transoptor, wyjście sterujące triakiem</translation>
    </message>
    <message id="CIM_MOC3021_uso">
        <source>Triggers a triac to switch mains lamps and heaters safely.</source>
        <translation>Wyzwala triak, aby bezpiecznie załączać lampy i grzałki sieciowe.</translation>
    </message>
    <message id="CIM_ULN2003A_f">
        <source>7 × Darlington driver, 500 mA, with clamp diodes</source>
        <translation>7 × sterownik Darlingtona, 500 mA, z diodami zabezpieczającymi</translation>
    </message>
    <message id="CIM_ULN2003A_uso">
        <source>Drives the 28BYJ-48 stepper motor, relays and lamps from logic pins.</source>
        <translation>Steruje silnikiem krokowym 28BYJ-48, przekaźnikami i lampkami z pinów logicznych.</translation>
    </message>
    <message id="CIM_ULN2803A_f">
        <source>8 × Darlington driver, 500 mA, with clamp diodes</source>
        <translation>8 × sterownik Darlingtona, 500 mA, z diodami zabezpieczającymi</translation>
    </message>
    <message id="CIM_ULN2803A_uso">
        <source>Eight relays or LED strips from one 8-bit port.</source>
        <translation>Osiem przekaźników lub taśm LED z jednego 8-bitowego portu.</translation>
    </message>
    <message id="CIM_L293D_f">
        <source>4 × half-H driver, 600 mA, with clamp diodes</source>
        <translation>4 × półmostek H, 600 mA, z diodami zabezpieczającymi</translation>
    </message>
    <message id="CIM_L293D_uso">
        <source>Runs two DC motors forwards and backwards in robot cars.</source>
        <translation>Napędza dwa silniki prądu stałego w obu kierunkach w robotach jeżdżących.</translation>
    </message>
    <message id="CIM_MAX7219_f">
        <source>8-digit LED display driver, serial input</source>
        <translation>Sterownik 8-cyfrowego wyświetlacza LED, wejście szeregowe</translation>
    </message>
    <message id="CIM_MAX7219_uso">
        <source>Drives 8 × 8 LED matrices and 7-segment displays with three wires.</source>
        <translation>Steruje matrycami LED 8 × 8 i wyświetlaczami 7-segmentowymi za pomocą trzech przewodów.</translation>
    </message>
    <message id="CIM_MAX232_f">
        <source>2 × RS-232 driver and receiver, 5 V supply</source>
        <translation>2 × nadajnik i odbiornik RS-232, zasilanie 5 V</translation>
    </message>
    <message id="CIM_MAX232_uso">
        <source>Connects a microcontroller's serial port to a computer's COM port.</source>
        <translation>Łączy port szeregowy mikrokontrolera z portem COM komputera.</translation>
    </message>
    <message id="CIM_PCF8574_f">
        <source>8-bit I/O expander, I²C bus</source>
        <translation>8-bitowy ekspander wejść/wyjść, magistrala I²C</translation>
    </message>
    <message id="CIM_PCF8574_uso">
        <source>The backpack that drives a 16 × 2 LCD with two wires.</source>
        <translation>Moduł, który steruje wyświetlaczem LCD 16 × 2 za pomocą dwóch przewodów.</translation>
    </message>
    <message id="CIM_MCP3008_f">
        <source>8-channel 10-bit analogue-to-digital converter, SPI</source>
        <translation>8-kanałowy 10-bitowy przetwornik analogowo-cyfrowy, SPI</translation>
    </message>
    <message id="CIM_MCP3008_uso">
        <source>Gives a Raspberry Pi the analogue inputs it lacks.</source>
        <translation>Daje Raspberry Pi wejścia analogowe, których nie ma.</translation>
    </message>
    <message id="CIM_DS1307_f">
        <source>Real-time clock with calendar, I²C bus</source>
        <translation>Zegar czasu rzeczywistego z kalendarzem, magistrala I²C</translation>
    </message>
    <message id="CIM_DS1307_uso">
        <source>Keeps date and time on a coin cell while the project is off.</source>
        <translation>Przechowuje datę i godzinę na baterii pastylkowej, gdy układ jest wyłączony.</translation>
    </message>
    <message id="CIM_24LC256_f">
        <source>Serial EEPROM, 256 kbit (32 KB), I²C bus</source>
        <translation>Szeregowa pamięć EEPROM, 256 kbit (32 KB), magistrala I²C</translation>
    </message>
    <message id="CIM_24LC256_uso">
        <source>Stores settings and logged readings that survive a power cut.</source>
        <translation>Przechowuje ustawienia i zapisane pomiary, które przetrwają zanik zasilania.</translation>
    </message>
    <message id="CIM_ATmega328P_P_f">
        <source>8-bit AVR microcontroller, 32 KB flash</source>
        <translation>8-bitowy mikrokontroler AVR, 32 KB pamięci flash</translation>
    </message>
    <message id="CIM_ATmega328P_P_uso">
        <source>The heart of the Arduino Uno, also used alone on a breadboard.</source>
        <translation>Serce Arduino Uno, używane też samodzielnie na płytce stykowej.</translation>
    </message>
    <message id="CIM_ATtiny85_20P_f">
        <source>8-bit AVR microcontroller, 8 KB flash, 8 pins</source>
        <translation>8-bitowy mikrokontroler AVR, 8 KB pamięci flash, 8 wyprowadzeń</translation>
    </message>
    <message id="CIM_ATtiny85_20P_uso">
        <source>Small projects programmed from the Arduino IDE: blinkers, sensors, wearables.</source>
        <translation>Małe projekty programowane w Arduino IDE: migacze, czujniki, elektronika ubieralna.</translation>
    </message>
    <message id="CIM_CD4001_f">
        <source>4 × 2-input NOR gate, CMOS</source>
        <translation>4 × bramka NOR o 2 wejściach, CMOS</translation>
    </message>
    <message id="CIM_CD4001_uso">
        <source>Set-reset latches and simple oscillators from 3 to 15 V.</source>
        <translation>Przerzutniki RS i proste generatory od 3 do 15 V.</translation>
    </message>
    <message id="CIM_CD4011_f">
        <source>4 × 2-input NAND gate, CMOS</source>
        <translation>4 × bramka NAND o 2 wejściach, CMOS</translation>
    </message>
    <message id="CIM_CD4011_uso">
        <source>Touch switches, alarms and astable oscillators in starter kits.</source>
        <translation>Włączniki dotykowe, alarmy i generatory astabilne w zestawach dla początkujących.</translation>
    </message>
    <message id="CIM_CD4069_f">
        <source>6 × inverter, CMOS</source>
        <translation>6 × inwerter, CMOS</translation>
    </message>
    <message id="CIM_CD4069_uso">
        <source>Crystal and RC oscillators, and signal inversion from 3 to 15 V.</source>
        <translation>Generatory kwarcowe i RC oraz odwracanie sygnałów od 3 do 15 V.</translation>
    </message>
    <message id="CIM_CD4013_f">
        <source>2 × D flip-flop with set and reset, CMOS</source>
        <translation>2 × przerzutnik D z wejściami ustawiania i zerowania, CMOS</translation>
    </message>
    <message id="CIM_CD4013_uso">
        <source>Push-button on/off toggles and divide-by-two stages.</source>
        <translation>Włączniki przyciskowe typu włącz/wyłącz i dzielniki przez dwa.</translation>
    </message>
    <message id="CIM_CD4017_f">
        <source>Decade counter with 10 decoded outputs, CMOS</source>
        <translation>Licznik dziesiętny z 10 zdekodowanymi wyjściami, CMOS</translation>
    </message>
    <message id="CIM_CD4017_uso">
        <source>LED chasers and sequencers clocked by a 555.</source>
        <translation>Węże świetlne LED i sekwencery taktowane przez 555.</translation>
    </message>
    <message id="CIM_CD4040_f">
        <source>12-stage binary ripple counter, CMOS</source>
        <translation>12-stopniowy asynchroniczny licznik binarny, CMOS</translation>
    </message>
    <message id="CIM_CD4040_uso">
        <source>Divides a clock down to slow blinks and long delays.</source>
        <translation>Dzieli sygnał zegarowy aż do wolnego migania i długich opóźnień.</translation>
    </message>
    <message id="CIM_CD4066_f">
        <source>4 × bilateral analogue switch, CMOS</source>
        <translation>4 × dwukierunkowy klucz analogowy, CMOS</translation>
    </message>
    <message id="CIM_CD4066_uso">
        <source>Switches audio signals or simulates button presses from logic pins.</source>
        <translation>Przełącza sygnały audio lub symuluje naciśnięcie przycisków z pinów logicznych.</translation>
    </message>
    <message id="CIM_CD4051_f">
        <source>8-channel analogue multiplexer/demultiplexer, CMOS</source>
        <translation>8-kanałowy analogowy multiplekser/demultiplekser, CMOS</translation>
    </message>
    <message id="CIM_CD4051_uso">
        <source>Reads eight potentiometers or sensors through one analogue input.</source>
        <translation>Odczytuje osiem potencjometrów lub czujników przez jedno wejście analogowe.</translation>
    </message>
    <message id="CIM_CD4511_f">
        <source>BCD to 7-segment decoder/driver with latch, CMOS</source>
        <translation>Dekoder/sterownik BCD na 7 segmentów z zatrzaskiem, CMOS</translation>
    </message>
    <message id="CIM_CD4511_uso">
        <source>Shows a counter's digit on a common-cathode display.</source>
        <translation>Wyświetla cyfrę licznika na wyświetlaczu ze wspólną katodą.</translation>
    </message>
    <message id="circuitos_vivos_titulo">
        <source>Live circuits</source>
        <translation>Obwody na żywo</translation>
    </message>
    <message id="circuitos_vivos_menu">
        <source>Live circuits</source>
        <translation>Obwody na żywo</translation>
    </message>
    <message id="circuitos_aba_divisor">
        <source>Divider</source>
        <translation>Dzielnik</translation>
    </message>
    <message id="circuitos_aba_led">
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message id="circuitos_aba_zener">
        <source>Zener</source>
        <translation>Zener</translation>
    </message>
    <message id="circuitos_aba_transistor">
        <source>Transistor</source>
        <translation>Tranzystor</translation>
    </message>
    <message id="circuitos_aba_alta">
        <source>1 MΩ</source>
        <translation>1 MΩ</translation>
    </message>
    <message id="circuitos_aba_transformador">
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message id="circuitos_dica_divisor">
        <source>Two resistors share the battery's voltage. Open the yellow link and put the meter in its place to read the current.</source>
        <translation>Dwa rezystory dzielą napięcie baterii. Otwórz żółtą zworkę i wstaw miernik na jej miejsce, aby odczytać prąd.</translation>
    </message>
    <message id="circuitos_dica_led">
        <source>The resistor sets the LED's current. Measure the voltage across the LED, then its current in series.</source>
        <translation>Rezystor ustala prąd diody LED. Zmierz napięcie na diodzie, a potem jej prąd szeregowo.</translation>
    </message>
    <message id="circuitos_dica_zener">
        <source>The Zener holds the output near 5.1 V. Switch the load on and off and watch the output stay put.</source>
        <translation>Dioda Zenera trzyma wyjście przy około 5,1 V. Włączaj i wyłączaj obciążenie i zobacz, że wyjście stoi w miejscu.</translation>
    </message>
    <message id="circuitos_dica_transistor">
        <source>A small base current switches the BC547 on and lights the LED. Flip the base switch and measure the collector.</source>
        <translation>Mały prąd bazy włącza BC547 i zapala diodę. Przełącz włącznik bazy i zmierz kolektor.</translation>
    </message>
    <message id="circuitos_dica_alta">
        <source>Two 1 MΩ resistors: the middle should read 4.5 V, but the meter's own 10 MΩ pulls it down.</source>
        <translation>Dwa rezystory 1 MΩ: środek powinien dać 4,5 V, ale własne 10 MΩ miernika go obniża.</translation>
    </message>
    <message id="circuitos_dica_transformador">
        <source>The transformer's secondary gives 12 V AC. Use the AC ranges: a DC range reads nothing here.</source>
        <translation>Uzwojenie wtórne transformatora daje 12 V AC. Użyj zakresów AC: zakres DC nic tu nie pokaże.</translation>
    </message>
    <message id="circuitos_sem_ngspice">
        <source>The circuit solver (ngspice) is not installed: no reading.</source>
        <translation>Symulator obwodów (ngspice) nie jest zainstalowany: brak odczytu.</translation>
    </message>
    <message id="circuitos_no_solto">
        <source>A point of the circuit is connected to nothing: no reading.</source>
        <translation>Punkt obwodu nie jest z niczym połączony: brak odczytu.</translation>
    </message>
    <message id="circuitos_nao_converge">
        <source>This circuit could not be solved: no reading.</source>
        <translation>Nie udało się rozwiązać tego obwodu: brak odczytu.</translation>
    </message>
    <message id="circuitos_ohm_energizado">
        <source>The circuit is powered: this is not a resistance measurement. Switch it off first.</source>
        <translation>Obwód jest zasilany: to nie jest pomiar rezystancji. Najpierw go wyłącz.</translation>
    </message>
    <message id="circuitos_unidade_volts">
        <source>volts</source>
        <translation>woltów</translation>
    </message>
    <message id="circuitos_unidade_milivolts">
        <source>millivolts</source>
        <translation>miliwoltów</translation>
    </message>
    <message id="circuitos_unidade_ohms">
        <source>ohms</source>
        <translation>omów</translation>
    </message>
    <message id="circuitos_unidade_kiloohms">
        <source>kilohms</source>
        <translation>kiloomów</translation>
    </message>
    <message id="circuitos_unidade_amperes">
        <source>amperes</source>
        <translation>amperów</translation>
    </message>
    <message id="circuitos_unidade_miliamperes">
        <source>milliamperes</source>
        <translation>miliamperów</translation>
    </message>
    <message id="circuitos_unidade_microamperes">
        <source>microamperes</source>
        <translation>mikroamperów</translation>
    </message>
    <message id="circuitos_unidade_volts_ac">
        <source>volts AC</source>
        <translation>woltów AC</translation>
    </message>
    <message id="circuitos_visor_falado">
        <source>Display: %1 %2</source>
        <translation>Wyświetlacz: %1 %2</translation>
    </message>
    <message id="circuitos_visor_aviso">
        <source>Display: %1</source>
        <translation>Wyświetlacz: %1</translation>
    </message>
    <message id="circuitos_licao_fusivel">
        <source>The fuse has blown: a current range is almost a short circuit, and it was put across a voltage. Every current range now reads 0 until you replace the fuse.</source>
        <translation>Bezpiecznik się przepalił: zakres prądowy to prawie zwarcie, a przyłożono go do napięcia. Każdy zakres prądowy pokazuje teraz 0, dopóki nie wymienisz bezpiecznika.</translation>
    </message>
    <message id="circuitos_licao_plugue">
        <source>The red plug is in the 10 A jack: on a voltage range the meter reads 0, and the 10 A shunt shorts what the tips touch. Move it to VΩmA.</source>
        <translation>Czerwony wtyk jest w gnieździe 10 A: na zakresie napięcia miernik pokazuje 0, a bocznik 10 A zwiera to, czego dotykają sondy. Przełóż go do VΩmA.</translation>
    </message>
    <message id="circuitos_licao_fora">
        <source>Over range: the value is more than this range can show. Turn the dial to a larger range.</source>
        <translation>Poza zakresem: wartość jest większa, niż ten zakres pokaże. Przekręć pokrętło na większy zakres.</translation>
    </message>
    <message id="circuitos_licao_serie">
        <source>To measure a current, open a yellow link and put the tips on its two ends, so the current flows through the meter.</source>
        <translation>Aby zmierzyć prąd, otwórz żółtą zworkę i przyłóż sondy do jej dwóch końców, żeby prąd płynął przez miernik.</translation>
    </message>
    <message id="circuitos_cor_vermelho">
        <source>Red</source>
        <translation>Czerwona</translation>
    </message>
    <message id="circuitos_cor_verde">
        <source>Green</source>
        <translation>Zielona</translation>
    </message>
    <message id="circuitos_cor_azul">
        <source>Blue</source>
        <translation>Niebieska</translation>
    </message>
    <message id="circuitos_valor_falado">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="circuitos_valor_menos">
        <source>Lower %1</source>
        <translation>Zmniejsz %1</translation>
    </message>
    <message id="circuitos_parte_r1">
        <source>Resistor R1</source>
        <translation>Rezystor R1</translation>
    </message>
    <message id="circuitos_parte_r2">
        <source>Resistor R2</source>
        <translation>Rezystor R2</translation>
    </message>
    <message id="circuitos_parte_rs">
        <source>Series resistor</source>
        <translation>Rezystor szeregowy</translation>
    </message>
    <message id="circuitos_parte_rl">
        <source>Load resistor</source>
        <translation>Rezystor obciążenia</translation>
    </message>
    <message id="circuitos_parte_rc">
        <source>Collector resistor</source>
        <translation>Rezystor kolektora</translation>
    </message>
    <message id="circuitos_parte_rb">
        <source>Base resistor</source>
        <translation>Rezystor bazy</translation>
    </message>
    <message id="circuitos_parte_bateria">
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message id="circuitos_parte_led">
        <source>LED colour</source>
        <translation>Kolor diody LED</translation>
    </message>
    <message id="circuitos_parte_lampada">
        <source>Lamp</source>
        <translation>Żarówka</translation>
    </message>
    <message id="circuitos_ligacao_falada">
        <source>Wire link: tap to lift it or put it back</source>
        <translation>Przewód połączeniowy: dotknij, aby go podnieść lub włożyć z powrotem</translation>
    </message>
    <message id="circuitos_chave_falada">
        <source>Switch</source>
        <translation>Włącznik</translation>
    </message>
    <message id="circuitos_plugue_10A">
        <source>Red plug, in the 10 A jack</source>
        <translation>Czerwony wtyk, w gnieździe 10 A</translation>
    </message>
    <message id="circuitos_plugue_VOmA">
        <source>Red plug, in the VΩmA jack</source>
        <translation>Czerwony wtyk, w gnieździe VΩmA</translation>
    </message>
    <message id="circuitos_trocar_fusivel">
        <source>Replace fuse</source>
        <translation>Wymień bezpiecznik</translation>
    </message>
    <message id="circuitos_montar">
        <source>Build it and measure</source>
        <translation>Zbuduj i zmierz</translation>
    </message>
    <message id="circuitos_vivos_tutorial">
        <source>&lt;b&gt;1.&lt;/b&gt; Choose a circuit with the tabs; tap a value to change it.&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; A voltage: turn the dial to a V range and touch two points with the tips.&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; A current: tap a yellow link to lift it, turn to an A range, and put the tips on its two ends.&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; The 10 A range needs the red plug in the 10A jack: drag it there, and back for everything else.</source>
        <translation>&lt;b&gt;1.&lt;/b&gt; Wybierz obwód zakładkami; dotknij wartości, aby ją zmienić.&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; Napięcie: przekręć pokrętło na zakres V i dotknij sondami dwóch punktów.&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; Prąd: dotknij żółtego przewodu połączeniowego, aby go podnieść, przełącz na zakres A i przyłóż sondy do jego dwóch końców.&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; Zakres 10 A wymaga czerwonego wtyku w gnieździe 10A: przeciągnij go tam, a do reszty z powrotem.</translation>
    </message>
    <message id="pratica_titulo">
        <source>Practice</source>
        <translation>Ćwiczenia</translation>
    </message>
    <message id="pratica_subtitulo">
        <source>Find out for yourself: each mission hides the part's state. Measure it on the bench, then answer.</source>
        <translation>Sprawdź sam: każda misja ukrywa stan elementu. Zmierz go na stanowisku, a potem odpowiedz.</translation>
    </message>
    <message id="pratica_feitas">
        <source>Missions done: %1 of %2</source>
        <translation>Ukończone misje: %1 z %2</translation>
    </message>
    <message id="pratica_feita">
        <source>Done · best streak %1</source>
        <translation>Ukończona · najlepsza seria %1</translation>
    </message>
    <message id="pratica_nao_feita">
        <source>Not done yet</source>
        <translation>Jeszcze nieukończona</translation>
    </message>
    <message id="pratica_sair">
        <source>Leave the mission</source>
        <translation>Opuść misję</translation>
    </message>
    <message id="pratica_responder">
        <source>Answer: %1</source>
        <translation>Odpowiedz: %1</translation>
    </message>
    <message id="pratica_sequencia">
        <source>Streak: %1</source>
        <translation>Seria: %1</translation>
    </message>
    <message id="pratica_de_novo">
        <source>Another part</source>
        <translation>Następny element</translation>
    </message>
    <message id="pratica_outra">
        <source>Missions</source>
        <translation>Misje</translation>
    </message>
    <message id="pratica_certo">
        <source>Right!</source>
        <translation>Dobrze!</translation>
    </message>
    <message id="pratica_errado">
        <source>Not quite.</source>
        <translation>Niezupełnie.</translation>
    </message>
    <message id="pratica_pergunta_qual">
        <source>Measure the part, then say: is it good, burned or shorted?</source>
        <translation>Zmierz element i powiedz: jest sprawny, spalony czy zwarty?</translation>
    </message>
    <message id="pratica_pergunta_funciona">
        <source>Put a probe on the wiper and turn the shaft: does the track still work?</source>
        <translation>Przyłóż sondę do suwaka i obracaj osią: czy ścieżka nadal działa?</translation>
    </message>
    <message id="pratica_resposta_bom">
        <source>Good</source>
        <translation>Sprawny</translation>
    </message>
    <message id="pratica_resposta_queimado">
        <source>Burned</source>
        <translation>Spalony</translation>
    </message>
    <message id="pratica_resposta_seco">
        <source>Dried out</source>
        <translation>Wyschnięty</translation>
    </message>
    <message id="pratica_resposta_curto">
        <source>Shorted</source>
        <translation>Zwarty</translation>
    </message>
    <message id="pratica_resposta_aberta">
        <source>Track open</source>
        <translation>Ścieżka przerwana</translation>
    </message>
    <message id="pratica_missao_capacitor">
        <source>Which is it? The capacitor</source>
        <translation>Jaki jest? Kondensator</translation>
    </message>
    <message id="pratica_missao_diodo">
        <source>Which is it? The diode</source>
        <translation>Jaka jest? Dioda</translation>
    </message>
    <message id="pratica_missao_led">
        <source>Which is it? The LED</source>
        <translation>Jaka jest? Dioda LED</translation>
    </message>
    <message id="pratica_missao_transistor">
        <source>Which is it? The bipolar transistors</source>
        <translation>Jakie są? Tranzystory bipolarne</translation>
    </message>
    <message id="pratica_missao_fet">
        <source>Which is it? The FET</source>
        <translation>Jaki jest? Tranzystor FET</translation>
    </message>
    <message id="pratica_missao_scr">
        <source>Which is it? The SCR</source>
        <translation>Jaki jest? Tyrystor SCR</translation>
    </message>
    <message id="pratica_missao_triac">
        <source>Which is it? The TRIAC</source>
        <translation>Jaki jest? Triak</translation>
    </message>
    <message id="pratica_missao_ujt">
        <source>Which is it? The UJT</source>
        <translation>Jaki jest? Tranzystor UJT</translation>
    </message>
    <message id="pratica_missao_pot">
        <source>Does it still work? The potentiometer</source>
        <translation>Czy jeszcze działa? Potencjometr</translation>
    </message>
    <message id="pratica_exp_capacitor_bom">
        <source>On an ohm range the count climbed while the capacitor charged, then went over range: it takes a charge, it is good.</source>
        <translation>Na zakresie omów wskazanie rosło, gdy kondensator się ładował, a potem wyszło poza zakres: ładuje się, jest sprawny.</translation>
    </message>
    <message id="pratica_exp_capacitor_seco">
        <source>On an ohm range the count hardly climbed and stopped: little charge goes in, the capacitor has dried out.</source>
        <translation>Na zakresie omów wskazanie ledwie wzrosło i stanęło: kondensator przyjmuje mało ładunku, wysechł.</translation>
    </message>
    <message id="pratica_exp_capacitor_curto">
        <source>On an ohm range the meter read almost nothing and the count never climbed: the current goes straight through, it is shorted.</source>
        <translation>Na zakresie omów miernik pokazał prawie zero, a wskazanie nie rosło: prąd płynie na wprost, jest zwarty.</translation>
    </message>
    <message id="pratica_exp_diodo_bom">
        <source>Red on the anode, black on the cathode, diode test: the meter read the forward drop of a junction: the diode is good.</source>
        <translation>Czerwona na anodzie, czarna na katodzie, test diody: miernik pokazał spadek napięcia złącza w kierunku przewodzenia: dioda jest sprawna.</translation>
    </message>
    <message id="pratica_exp_diodo_queimado">
        <source>Red on the anode, black on the cathode, diode test: it read over range (1), even the right way round: the junction is open, the diode is burned.</source>
        <translation>Czerwona na anodzie, czarna na katodzie, test diody: poza zakresem (1) nawet we właściwym kierunku: złącze jest przerwane, dioda spalona.</translation>
    </message>
    <message id="pratica_exp_diodo_curto">
        <source>Red on the anode, black on the cathode, diode test: it read 0, no drop at all: the diode is shorted.</source>
        <translation>Czerwona na anodzie, czarna na katodzie, test diody: 0, brak spadku napięcia: dioda jest zwarta.</translation>
    </message>
    <message id="pratica_exp_led_bom">
        <source>Red on the anode, black on the cathode, diode test: the LED lit and the meter read its forward drop: the LED is good.</source>
        <translation>Czerwona na anodzie, czarna na katodzie, test diody: dioda LED zaświeciła, a miernik pokazał jej spadek napięcia: jest sprawna.</translation>
    </message>
    <message id="pratica_exp_led_queimado">
        <source>Red on the anode, black on the cathode, diode test: over range (1) and the LED stayed dark: it is open, burned.</source>
        <translation>Czerwona na anodzie, czarna na katodzie, test diody: poza zakresem (1), a dioda LED nie zaświeciła: jest przerwana, spalona.</translation>
    </message>
    <message id="pratica_exp_led_curto">
        <source>Red on the anode, black on the cathode, diode test: 0 and the LED stayed dark: the current bypasses it, it is shorted.</source>
        <translation>Czerwona na anodzie, czarna na katodzie, test diody: 0, a dioda LED nie świeci: prąd ją omija, jest zwarta.</translation>
    </message>
    <message id="pratica_exp_transistor_bom">
        <source>On the diode test each base junction read a drop of about half a volt one way (red on the NPN's base, black on the PNP's): the transistors are good.</source>
        <translation>W teście diody każde złącze bazy pokazało około pół wolta w jedną stronę (czerwona na bazie NPN, czarna na bazie PNP): tranzystory są sprawne.</translation>
    </message>
    <message id="pratica_exp_transistor_queimado">
        <source>Base–emitter and base–collector read over range (1) on the diode test, whichever way: the junctions are open, the transistors are burned.</source>
        <translation>Baza–emiter i baza–kolektor pokazały poza zakresem (1) w teście diody, w obie strony: złącza są przerwane, tranzystory spalone.</translation>
    </message>
    <message id="pratica_exp_transistor_curto">
        <source>Two legs read 0.00 on the diode test: a junction conducts with no drop at all, the transistor is shorted.</source>
        <translation>Dwie nóżki pokazały 0.00 w teście diody: złącze przewodzi bez żadnego spadku napięcia, tranzystor jest zwarty.</translation>
    </message>
    <message id="pratica_exp_fet_bom">
        <source>On the diode test the gate junction read a normal drop one way and the channel between drain and source conducted: the FET is good.</source>
        <translation>W teście diody złącze bramki pokazało zwykły spadek w jedną stronę, a kanał między drenem a źródłem przewodził: tranzystor FET jest sprawny.</translation>
    </message>
    <message id="pratica_exp_fet_queimado">
        <source>Every pair of legs read over range (1) on the diode test: nothing conducts, the FET is burned.</source>
        <translation>Każda para nóżek pokazała poza zakresem (1) w teście diody: nic nie przewodzi, tranzystor FET jest spalony.</translation>
    </message>
    <message id="pratica_exp_fet_curto">
        <source>Two legs read 0.00 on the diode test: they are joined inside, the FET is shorted.</source>
        <translation>Dwie nóżki pokazały 0.00 w teście diody: są połączone w środku, tranzystor FET jest zwarty.</translation>
    </message>
    <message id="pratica_exp_scr_bom">
        <source>On ×1 the gate–cathode junction moved the needle to a low resistance, and after a trigger the SCR held between anode and cathode: it is good.</source>
        <translation>Na zakresie ×1 złącze bramka–katoda wychyliło wskazówkę na małą rezystancję, a po wyzwoleniu tyrystor przewodził między anodą a katodą: jest sprawny.</translation>
    </message>
    <message id="pratica_exp_scr_queimado">
        <source>The needle stayed at infinity on every pair, even on the gate junction and after a trigger: the SCR is open, burned.</source>
        <translation>Wskazówka została na nieskończoności dla każdej pary, nawet na złączu bramki i po wyzwoleniu: tyrystor jest przerwany, spalony.</translation>
    </message>
    <message id="pratica_exp_scr_curto">
        <source>The needle went to 0 ohms between the main terminals with no trigger at all: the SCR is shorted.</source>
        <translation>Wskazówka poszła na 0 omów między głównymi wyprowadzeniami bez żadnego wyzwolenia: tyrystor jest zwarty.</translation>
    </message>
    <message id="pratica_exp_triac_bom">
        <source>On ×1 the gate junction moved the needle to a low resistance, and after a trigger the TRIAC held between MT1 and MT2: it is good.</source>
        <translation>Na zakresie ×1 złącze bramki wychyliło wskazówkę na małą rezystancję, a po wyzwoleniu triak przewodził między MT1 a MT2: jest sprawny.</translation>
    </message>
    <message id="pratica_exp_triac_queimado">
        <source>The needle stayed at infinity on every pair, even on the gate and after a trigger: the TRIAC is open, burned.</source>
        <translation>Wskazówka została na nieskończoności dla każdej pary, nawet na bramce i po wyzwoleniu: triak jest przerwany, spalony.</translation>
    </message>
    <message id="pratica_exp_triac_curto">
        <source>The needle went to 0 ohms between MT1 and MT2 with no trigger at all: the TRIAC is shorted.</source>
        <translation>Wskazówka poszła na 0 omów między MT1 a MT2 bez żadnego wyzwolenia: triak jest zwarty.</translation>
    </message>
    <message id="pratica_exp_ujt_bom">
        <source>Between the two bases the needle showed the UJT's steady resistance, and the emitter junction conducted one way: the UJT is good.</source>
        <translation>Między dwiema bazami wskazówka pokazała stałą rezystancję UJT, a złącze emitera przewodziło w jedną stronę: tranzystor UJT jest sprawny.</translation>
    </message>
    <message id="pratica_exp_ujt_queimado">
        <source>The needle stayed at infinity between the bases and on the emitter junction: the UJT is open, burned.</source>
        <translation>Wskazówka została na nieskończoności między bazami i na złączu emitera: tranzystor UJT jest przerwany, spalony.</translation>
    </message>
    <message id="pratica_exp_ujt_curto">
        <source>Every pair of legs sent the needle to 0 ohms: the UJT is shorted.</source>
        <translation>Każda para nóżek wychyliła wskazówkę na 0 omów: tranzystor UJT jest zwarty.</translation>
    </message>
    <message id="pratica_exp_pot_bom">
        <source>With a probe on the wiper, turning the shaft moved the reading smoothly towards either end: the track is whole, the potentiometer works.</source>
        <translation>Z sondą na suwaku obracanie osi płynnie zmieniało odczyt w stronę każdego końca: ścieżka jest cała, potencjometr działa.</translation>
    </message>
    <message id="pratica_exp_pot_aberta_esq">
        <source>Between the left end and the wiper, and across both ends, it read over range at every turn of the shaft: the track is open at its left end.</source>
        <translation>Między lewym końcem a suwakiem oraz między oboma końcami przy każdym położeniu osi był odczyt poza zakresem: ścieżka jest przerwana przy lewym końcu.</translation>
    </message>
    <message id="pratica_exp_pot_aberta_dir">
        <source>Between the right end and the wiper, and across both ends, it read over range at every turn of the shaft: the track is open at its right end.</source>
        <translation>Między prawym końcem a suwakiem oraz między oboma końcami przy każdym położeniu osi był odczyt poza zakresem: ścieżka jest przerwana przy prawym końcu.</translation>
    </message>
    <message id="pratica_missao_resistor">
        <source>Decode, predict, measure: the resistor</source>
        <translation>Odczytaj, przewidź, zmierz: rezystor</translation>
    </message>
    <message id="pratica_pergunta_tolerancia">
        <source>Read the bands, pick the range that shows the value best, measure: is it within its tolerance?</source>
        <translation>Odczytaj paski, wybierz zakres, który najlepiej pokaże wartość, zmierz: czy mieści się w tolerancji?</translation>
    </message>
    <message id="pratica_resposta_dentro">
        <source>Within tolerance</source>
        <translation>W tolerancji</translation>
    </message>
    <message id="pratica_resposta_fora">
        <source>Out of tolerance</source>
        <translation>Poza tolerancją</translation>
    </message>
    <message id="pratica_exp_tol_dentro">
        <source>The bands say %1 ± %2 %. On the %3 range the meter read %4, %5 % from that value: within its tolerance.</source>
        <translation>Paski mówią %1 ± %2 %. Na zakresie %3 miernik pokazał %4, %5 % od tej wartości: w granicach tolerancji.</translation>
    </message>
    <message id="pratica_exp_tol_fora">
        <source>The bands say %1 ± %2 %. On the %3 range the meter read %4, %5 % from that value: more than its tolerance allows.</source>
        <translation>Paski mówią %1 ± %2 %. Na zakresie %3 miernik pokazał %4, %5 % od tej wartości: więcej, niż pozwala tolerancja.</translation>
    </message>
    <message id="pratica_codigo">
        <source>Colour code</source>
        <translation>Kod barwny</translation>
    </message>
    <message id="pratica_codigo_titulo">
        <source>The colour code: digit, multiplier, tolerance</source>
        <translation>Kod barwny: cyfra, mnożnik, tolerancja</translation>
    </message>
    <message id="pratica_missao_pernas">
        <source>Name the legs: an unmarked transistor</source>
        <translation>Nazwij nóżki: tranzystor bez oznaczeń</translation>
    </message>
    <message id="pratica_pergunta_pernas">
        <source>Find the base with the diode test: tap its leg (1 to 3 from the left), then say NPN or PNP.</source>
        <translation>Znajdź bazę testem diody: dotknij jej nóżki (1–3 od lewej), a potem powiedz NPN czy PNP.</translation>
    </message>
    <message id="pratica_resposta_npn">
        <source>NPN</source>
        <translation>NPN</translation>
    </message>
    <message id="pratica_resposta_pnp">
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message id="pratica_perna_base">
        <source>Leg %1 is the base</source>
        <translation>Nóżka %1 to baza</translation>
    </message>
    <message id="pratica_exp_pernas_npn">
        <source>With the red probe on leg %1 and the black on either other leg, the diode test read a junction's drop: leg %1 is the base, and a base that conducts to the red probe belongs to an NPN.</source>
        <translation>Z czerwoną sondą na nóżce %1 i czarną na którejkolwiek z pozostałych test diody pokazał spadek napięcia złącza: nóżka %1 to baza, a baza przewodząca z czerwoną sondą należy do NPN.</translation>
    </message>
    <message id="pratica_exp_pernas_pnp">
        <source>With the black probe on leg %1 and the red on either other leg, the diode test read a junction's drop: leg %1 is the base, and a base that conducts to the black probe belongs to a PNP.</source>
        <translation>Z czarną sondą na nóżce %1 i czerwoną na którejkolwiek z pozostałych test diody pokazał spadek napięcia złącza: nóżka %1 to baza, a baza przewodząca z czarną sondą należy do PNP.</translation>
    </message>
    <message id="circuitos_licao_10A">
        <source>The 10 A range reads only through the 10 A jack: with the red plug in VΩmA it shows 0. Drag the plug to 10 A.</source>
        <translation>Zakres 10 A mierzy tylko przez gniazdo 10 A: z czerwonym wtykiem w VΩmA pokazuje 0. Przeciągnij wtyk do 10 A.</translation>
    </message>
</context>
</TS>
