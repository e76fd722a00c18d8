<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="Politica_texto">
        <source>&lt;b&gt;Privacy&lt;/b&gt;&lt;br&gt;Bancada keeps only your chosen language and your best score in the game, in a small file on this device. It collects no personal data and sends nothing anywhere. On phones, the free version may show advertisements from an advertising service, which follows its own privacy policy.</source>
        <translation>&lt;b&gt;Confidentialité&lt;/b&gt;&lt;br&gt;Bancada ne conserve que la langue choisie et votre meilleur score au jeu, dans un petit fichier sur cet appareil. Il ne collecte aucune donnée personnelle et n’envoie rien nulle part. Sur téléphone, la version gratuite peut afficher des publicités d’un service publicitaire, qui suit sa propre politique de confidentialité.</translation>
    </message>
    <message id="splash_lema">
        <source>Learn electronics at your own bench</source>
        <translation>Apprenez l’électronique sur votre propre établi</translation>
    </message>
    <message id="menu_subtitulo">
        <source>Choose a topic to learn, measure or calculate.</source>
        <translation>Choisissez un thème pour apprendre, mesurer ou calculer.</translation>
    </message>
    <message id="menu_conceitos">
        <source>Basic concepts</source>
        <translation>Notions de base</translation>
    </message>
    <message id="menu_resistor">
        <source>Resistors</source>
        <translation>Résistances</translation>
    </message>
    <message id="menu_capacitor">
        <source>Capacitors</source>
        <translation>Condensateurs</translation>
    </message>
    <message id="menu_diodos">
        <source>Diodes</source>
        <translation>Diodes</translation>
    </message>
    <message id="menu_potenciometros">
        <source>Potentiometers</source>
        <translation>Potentiomètres</translation>
    </message>
    <message id="menu_transistor">
        <source>Transistors</source>
        <translation>Transistors</translation>
    </message>
    <message id="menu_fontes">
        <source>AC and DC sources</source>
        <translation>Sources CA et CC</translation>
    </message>
    <message id="menu_indutores">
        <source>Inductors</source>
        <translation>Inductances</translation>
    </message>
    <message id="menu_CI">
        <source>Integrated circuits</source>
        <translation>Circuits intégrés</translation>
    </message>
    <message id="menu_medicoes">
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message id="menu_Formulas">
        <source>Formulas</source>
        <translation>Formules</translation>
    </message>
    <message id="menu_proximo">
        <source>More components</source>
        <translation>Plus de composants</translation>
    </message>
    <message id="config_titulo">
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="config_idioma">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="config_ajuda_traducao">
        <source>Help translate Bancada</source>
        <translation>Aidez à traduire Bancada</translation>
    </message>
    <message id="config_privacidade">
        <source>Privacy</source>
        <translation>Confidentialité</translation>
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
        <translation>Fermer</translation>
    </message>
    <message id="botao_menu">
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message id="botao_voltar">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="tela_nao_pronta">
        <source>This screen is not built yet. It is coming in a later version of Bancada.</source>
        <translation>Cet écran n’est pas encore prêt. Il arrivera dans une prochaine version de Bancada.</translation>
    </message>
    <message id="calc_cores_titulo_resistor">
        <source>Resistor colour code</source>
        <translation>Code couleur des résistances</translation>
    </message>
    <message id="calc_cores_titulo_indutor">
        <source>Inductor colour code</source>
        <translation>Code couleur des inductances</translation>
    </message>
    <message id="calc_cores_4faixas">
        <source>4 bands</source>
        <translation>4 anneaux</translation>
    </message>
    <message id="calc_cores_5faixas">
        <source>5 bands</source>
        <translation>5 anneaux</translation>
    </message>
    <message id="calc_cores_dica">
        <source>Tap one colour in each column</source>
        <translation>Touchez une couleur dans chaque colonne</translation>
    </message>
    <message id="calc_cores_faixa1">
        <source>1st digit</source>
        <translation>1er chiffre</translation>
    </message>
    <message id="calc_cores_faixa2">
        <source>2nd digit</source>
        <translation>2e chiffre</translation>
    </message>
    <message id="calc_cores_faixa3">
        <source>3rd digit (5 bands)</source>
        <translation>3e chiffre (5 anneaux)</translation>
    </message>
    <message id="calc_cores_mult">
        <source>Multiplier</source>
        <translation>Multiplicateur</translation>
    </message>
    <message id="calc_cores_tol">
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message id="calc_cores_sem_mult">
        <source>no multiplier</source>
        <translation>sans multiplicateur</translation>
    </message>
    <message id="calc_cor_preto">
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message id="calc_cor_marron">
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message id="calc_cor_verm">
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message id="calc_cor_laranja">
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message id="calc_cor_amarelo">
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message id="calc_cor_verde">
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message id="calc_cor_azul">
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message id="calc_cor_roxo">
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message id="calc_cor_cinza">
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message id="calc_cor_branco">
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message id="calc_cor_dourado">
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message id="calc_cor_prata">
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message id="menu2_titulo">
        <source>More components</source>
        <translation>Plus de composants</translation>
    </message>
    <message id="menu2_subtitulo">
        <source>Tap a component to open its lesson.</source>
        <translation>Touchez un composant pour ouvrir sa leçon.</translation>
    </message>
    <message id="menu3_titulo">
        <source>Arduino projects</source>
        <translation>Projets Arduino</translation>
    </message>
    <message id="menu3_subtitulo">
        <source>Wire a module to an Arduino and try its code.</source>
        <translation>Branchez un module sur l’Arduino, testez le code.</translation>
    </message>
    <message id="menu4_titulo">
        <source>Play and explore</source>
        <translation>Jouer et explorer</translation>
    </message>
    <message id="menu4_subtitulo">
        <source>Fly the aeroplane, revisit a project or meet the team.</source>
        <translation>Pilotez l’avion, revoyez un projet, découvrez l’équipe.</translation>
    </message>
    <message id="medicoes_subtitulo">
        <source>Pick a component and measure it with the multimeter.</source>
        <translation>Choisissez un composant et mesurez-le au multimètre.</translation>
    </message>
    <message id="menu_video_tutorial">
        <source>Watch a short video on finding your way through the menus.</source>
        <translation>Regardez une courte vidéo pour vous repérer dans les menus.</translation>
    </message>
    <message id="comp_zener">
        <source>Zener diode</source>
        <translation>Diode Zener</translation>
    </message>
    <message id="comp_triac">
        <source>TRIAC</source>
        <translation>Triac</translation>
    </message>
    <message id="comp_fet">
        <source>FET transistor</source>
        <translation>Transistor FET</translation>
    </message>
    <message id="comp_scr">
        <source>SCR thyristor</source>
        <translation>Thyristor SCR</translation>
    </message>
    <message id="comp_diac">
        <source>DIAC</source>
        <translation>Diac</translation>
    </message>
    <message id="comp_microfone">
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message id="comp_fototransistor">
        <source>Phototransistor</source>
        <translation>Phototransistor</translation>
    </message>
    <message id="comp_capacitor_var">
        <source>Variable capacitor</source>
        <translation>Condensateur variable</translation>
    </message>
    <message id="comp_ujt">
        <source>UJT transistor</source>
        <translation>Transistor UJT</translation>
    </message>
    <message id="comp_led">
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message id="menu_arduino">
        <source>Arduino projects</source>
        <translation>Projets Arduino</translation>
    </message>
    <message id="proj_arduino">
        <source>What is Arduino?</source>
        <translation>Qu’est-ce qu’Arduino ?</translation>
    </message>
    <message id="proj_joystick">
        <source>Joystick module</source>
        <translation>Module joystick</translation>
    </message>
    <message id="proj_buzzer">
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message id="proj_vibracao">
        <source>Vibration sensor</source>
        <translation>Capteur de vibrations</translation>
    </message>
    <message id="proj_lm35">
        <source>LM35 temperature sensor</source>
        <translation>Capteur de température LM35</translation>
    </message>
    <message id="proj_hall">
        <source>Hall-effect sensor</source>
        <translation>Capteur à effet Hall</translation>
    </message>
    <message id="proj_dht11">
        <source>DHT11 humidity sensor</source>
        <translation>Capteur d’humidité DHT11</translation>
    </message>
    <message id="proj_bluetooth">
        <source>Bluetooth module</source>
        <translation>Module Bluetooth</translation>
    </message>
    <message id="proj_rele">
        <source>Relay module</source>
        <translation>Module relais</translation>
    </message>
    <message id="proj_ntc">
        <source>NTC thermistor</source>
        <translation>Thermistance CTN</translation>
    </message>
    <message id="menu_voltar_componentes">
        <source>Back to components</source>
        <translation>Retour aux composants</translation>
    </message>
    <message id="menu_jogo_creditos">
        <source>Game and credits</source>
        <translation>Jeu et crédits</translation>
    </message>
    <message id="menu_jogo_aviao">
        <source>Aeroplane game</source>
        <translation>Jeu de l’avion</translation>
    </message>
    <message id="menu_creditos">
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message id="comp_resistor">
        <source>Resistor</source>
        <translation>Résistance</translation>
    </message>
    <message id="comp_capacitor">
        <source>Capacitor</source>
        <translation>Condensateur</translation>
    </message>
    <message id="comp_transistor_bipolar">
        <source>Bipolar transistor</source>
        <translation>Transistor bipolaire</translation>
    </message>
    <message id="comp_transformador">
        <source>Transformer</source>
        <translation>Transformateur</translation>
    </message>
    <message id="comp_potenciometro">
        <source>Potentiometer</source>
        <translation>Potentiomètre</translation>
    </message>
    <message id="comp_diodo">
        <source>Diode</source>
        <translation>Diode</translation>
    </message>
    <message id="creditos_titulo">
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message id="creditos_app_nome">
        <source>Bancada</source>
        <translation>Bancada</translation>
    </message>
    <message id="creditos_app_descricao">
        <source>Learn electronics on a virtual workbench: lessons, calculators, measurements and a game.</source>
        <translation>Apprenez l’électronique sur un établi virtuel : leçons, calculatrices, mesures et un jeu.</translation>
    </message>
    <message id="creditos_autores_titulo">
        <source>Authors</source>
        <translation>Auteurs</translation>
    </message>
    <message id="creditos_autores">
        <source>Written, drawn and translated by the Bancada team.</source>
        <translation>Écrit, dessiné et traduit par l’équipe Bancada.</translation>
    </message>
    <message id="creditos_bibliotecas_titulo">
        <source>Libraries</source>
        <translation>Bibliothèques</translation>
    </message>
    <message id="creditos_qt">
        <source>&lt;b&gt;Qt&lt;/b&gt;: screens, touch, texts and sound.&lt;br/&gt;Licence: LGPLv3</source>
        <translation>&lt;b&gt;Qt&lt;/b&gt; : écrans, toucher, textes et son.&lt;br/&gt;Licence : LGPLv3</translation>
    </message>
    <message id="creditos_box2d">
        <source>&lt;b&gt;Box2D&lt;/b&gt;: the physics of the aeroplane game.&lt;br/&gt;Licence: MIT</source>
        <translation>&lt;b&gt;Box2D&lt;/b&gt; : la physique du jeu de l’avion.&lt;br/&gt;Licence : MIT</translation>
    </message>
    <message id="creditos_kicad">
        <source>&lt;b&gt;KiCad symbol library&lt;/b&gt;: the source of the integrated-circuit pin-outs.&lt;br/&gt;Licence: CC-BY-SA 4.0 with the KiCad libraries exception</source>
        <translation>&lt;b&gt;Bibliothèque de symboles KiCad&lt;/b&gt; : la source des brochages des circuits intégrés.&lt;br/&gt;Licence : CC-BY-SA 4.0 avec la clause d’exception des bibliothèques KiCad</translation>
    </message>
    <message id="creditos_fontes_titulo">
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message id="creditos_dejavu">
        <source>&lt;b&gt;DejaVu fonts&lt;/b&gt;: the letters of every text.&lt;br/&gt;Licence: Bitstream Vera licence</source>
        <translation>&lt;b&gt;Polices DejaVu&lt;/b&gt; : les lettres de chaque texte.&lt;br/&gt;Licence : licence Bitstream Vera</translation>
    </message>
    <message id="creditos_obrigado">
        <source>Thank you for learning with us!</source>
        <translation>Merci d’apprendre avec nous !</translation>
    </message>
    <message id="medicoes_titulo">
        <source>Measuring a resistor</source>
        <translation>Mesurer une résistance</translation>
    </message>
    <message id="medicoes_video_titulo">
        <source>How to measure a resistor</source>
        <translation>Comment mesurer une résistance</translation>
    </message>
    <message id="medicoes_dica">
        <source>Choose a range on the dial, then touch each lead of the resistor with a probe.</source>
        <translation>Choisissez un calibre sur le sélecteur, puis touchez chaque patte de la résistance avec une pointe de touche.</translation>
    </message>
    <message id="medicoes_video_passo1">
        <source>Turn the dial to the 2000 Ω range.</source>
        <translation>Tournez le sélecteur sur le calibre 2000 Ω.</translation>
    </message>
    <message id="medicoes_video_passo2">
        <source>Touch one lead of the resistor with each probe.</source>
        <translation>Touchez une patte de la résistance avec chaque pointe.</translation>
    </message>
    <message id="medicoes_video_passo3">
        <source>Read the value on the display: 339 Ω.</source>
        <translation>Lisez la valeur sur l’afficheur : 339 Ω.</translation>
    </message>
    <message id="bancada_link_video">
        <source>Watch the tutorial video</source>
        <translation>Regarder la vidéo explicative</translation>
    </message>
    <message id="mult_desligado">
        <source>OFF</source>
        <translation>ARRÊT</translation>
    </message>
    <message id="game_recorde">
        <source>Best</source>
        <translation>Record</translation>
    </message>
    <message id="game_toque">
        <source>Tap to fly!</source>
        <translation>Touche pour voler !</translation>
    </message>
    <message id="game_como_jogar">
        <source>Each tap lifts the plane. Fly through the gaps between the pipes!</source>
        <translation>Chaque touche fait monter l’avion. Passe entre les tuyaux !</translation>
    </message>
    <message id="game_perdeu">
        <source>Bump!</source>
        <translation>Boum !</translation>
    </message>
    <message id="game_de_novo">
        <source>A new flight starts in a moment…</source>
        <translation>Un nouveau vol commence dans un instant…</translation>
    </message>
    <message id="game_novo_recorde">
        <source>New best!</source>
        <translation>Nouveau record !</translation>
    </message>
    <message id="medicoes_potenciometro_titulo">
        <source>Measuring a potentiometer</source>
        <translation>Mesurer un potentiomètre</translation>
    </message>
    <message id="medicoes_potenciometro_video_titulo">
        <source>How to measure a potentiometer</source>
        <translation>Comment mesurer un potentiomètre</translation>
    </message>
    <message id="medicoes_potenciometro_dica">
        <source>Touch two legs with the probes, choose an ohm range and turn the shaft with the slider.</source>
        <translation>Touchez deux pattes avec les pointes, choisissez un calibre en ohms et tournez l’axe avec le curseur.</translation>
    </message>
    <message id="medicoes_potenciometro_slider">
        <source>Shaft position</source>
        <translation>Position de l’axe</translation>
    </message>
    <message id="medicoes_potenciometro_esq">
        <source>Left end to wiper</source>
        <translation>Extrémité gauche au curseur</translation>
    </message>
    <message id="medicoes_potenciometro_dir">
        <source>Wiper to right end</source>
        <translation>Curseur à l’extrémité droite</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo1">
        <source>Turn the dial to the 20k range: the whole track is 10 kΩ.</source>
        <translation>Tournez le sélecteur sur le calibre 20k : la piste entière fait 10 kΩ.</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo2">
        <source>Touch one end leg and the middle leg, the wiper.</source>
        <translation>Touchez une patte d’extrémité et la patte du milieu, le curseur.</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo3">
        <source>Turn the shaft: the reading follows the wiper.</source>
        <translation>Tournez l’axe : la lecture suit le curseur.</translation>
    </message>
    <message id="medicoes_capacitor_titulo">
        <source>Measuring a capacitor</source>
        <translation>Mesurer un condensateur</translation>
    </message>
    <message id="medicoes_capacitor_video_titulo">
        <source>How to test a capacitor</source>
        <translation>Comment tester un condensateur</translation>
    </message>
    <message id="medicoes_capacitor_dica">
        <source>Red probe on the + lead, black on the − lead, then choose an ohm range and watch the capacitor charge.</source>
        <translation>Pointe rouge sur la patte +, noire sur la patte −, puis choisissez un calibre en ohms et regardez le condensateur se charger.</translation>
    </message>
    <message id="medicoes_capacitor_condicao0">
        <source>Good</source>
        <translation>En bon état</translation>
    </message>
    <message id="medicoes_capacitor_condicao1">
        <source>Dried out</source>
        <translation>Desséché</translation>
    </message>
    <message id="medicoes_capacitor_condicao2">
        <source>Shorted</source>
        <translation>En court-circuit</translation>
    </message>
    <message id="medicoes_capacitor_condicao">
        <source>Capacitor condition</source>
        <translation>État du condensateur</translation>
    </message>
    <message id="medicoes_capacitor_video_passo1">
        <source>Red probe on the longer + lead, black probe on the striped − lead.</source>
        <translation>Pointe rouge sur la patte + (la plus longue), noire sur la patte − (côté bande).</translation>
    </message>
    <message id="medicoes_capacitor_video_passo2">
        <source>Turn the dial to an ohm range.</source>
        <translation>Tournez le sélecteur sur un calibre en ohms.</translation>
    </message>
    <message id="medicoes_capacitor_video_passo3">
        <source>The reading climbs while the capacitor charges, then shows over range.</source>
        <translation>La lecture monte pendant la charge, puis indique un dépassement.</translation>
    </message>
    <message id="medicoes_indutores_titulo">
        <source>Measuring a transformer</source>
        <translation>Mesurer un transformateur</translation>
    </message>
    <message id="medicoes_indutores_video_titulo">
        <source>How to test a transformer</source>
        <translation>Comment tester un transformateur</translation>
    </message>
    <message id="medicoes_indutores_dica">
        <source>Choose an ohm range and touch two terminals of one winding; try one probe on each winding too.</source>
        <translation>Choisissez un calibre en ohms et touchez deux bornes d’un même enroulement ; essayez aussi une pointe sur chaque enroulement.</translation>
    </message>
    <message id="medicoes_indutores_primario">
        <source>Primary</source>
        <translation>Primaire</translation>
    </message>
    <message id="medicoes_indutores_secundario">
        <source>Secondary</source>
        <translation>Secondaire</translation>
    </message>
    <message id="medicoes_indutores_video_passo1">
        <source>Turn the dial to the 200 Ω range.</source>
        <translation>Tournez le sélecteur sur le calibre 200 Ω.</translation>
    </message>
    <message id="medicoes_indutores_video_passo2">
        <source>Touch both ends of the primary: its whole winding reads 72 Ω.</source>
        <translation>Touchez les deux extrémités du primaire : l’enroulement entier fait 72 Ω.</translation>
    </message>
    <message id="medicoes_indutores_video_passo3">
        <source>One probe on each winding: no reading, the windings are insulated.</source>
        <translation>Une pointe sur chaque enroulement : aucune lecture, les enroulements sont isolés.</translation>
    </message>
    <message id="medicoes_diodo_titulo">
        <source>Testing a diode</source>
        <translation>Tester une diode</translation>
    </message>
    <message id="medicoes_diodo_video_titulo">
        <source>How to test a diode</source>
        <translation>Comment tester une diode</translation>
    </message>
    <message id="medicoes_diodo_dica">
        <source>Turn the dial to the diode test, red probe on the anode and black on the cathode, by the ring; then swap them.</source>
        <translation>Tournez le sélecteur sur le test de diode, pointe rouge sur l’anode et noire sur la cathode, côté bague ; puis inversez-les.</translation>
    </message>
    <message id="medicoes_diodo_anodo">
        <source>Anode</source>
        <translation>Anode</translation>
    </message>
    <message id="medicoes_diodo_catodo">
        <source>Cathode</source>
        <translation>Cathode</translation>
    </message>
    <message id="medicoes_diodo_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Tournez le sélecteur sur le test de diode.</translation>
    </message>
    <message id="medicoes_diodo_video_passo2">
        <source>Red probe on the anode, black probe on the cathode, the side with the ring.</source>
        <translation>Pointe rouge sur l’anode, pointe noire sur la cathode, côté bague.</translation>
    </message>
    <message id="medicoes_diodo_video_passo3">
        <source>A good diode reads 541 this way and nothing the other way.</source>
        <translation>Une diode saine affiche 541 dans ce sens et rien dans l’autre.</translation>
    </message>
    <message id="medicoes_Led_titulo">
        <source>Testing an LED</source>
        <translation>Tester une LED</translation>
    </message>
    <message id="medicoes_Led_video_titulo">
        <source>How to test an LED</source>
        <translation>Comment tester une LED</translation>
    </message>
    <message id="medicoes_Led_dica">
        <source>Turn the dial to the diode test, red probe on the long leg and black on the short one: the LED lights up.</source>
        <translation>Tournez le sélecteur sur le test de diode, pointe rouge sur la patte longue et noire sur la courte : la LED s’allume.</translation>
    </message>
    <message id="medicoes_Led_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Tournez le sélecteur sur le test de diode.</translation>
    </message>
    <message id="medicoes_Led_video_passo2">
        <source>Red probe on the longer leg, the anode; black on the flat side, the cathode.</source>
        <translation>Pointe rouge sur la patte la plus longue, l’anode ; noire côté méplat, la cathode.</translation>
    </message>
    <message id="medicoes_Led_video_passo3">
        <source>The display reads 541 and the LED glows faintly.</source>
        <translation>L’écran affiche 541 et la LED s’allume faiblement.</translation>
    </message>
</context>
</TS>
