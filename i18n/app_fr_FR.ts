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
    <message id="medicoes_SCR_titulo">
        <source>Testing an SCR</source>
        <translation>Tester un thyristor (SCR)</translation>
    </message>
    <message id="medicoes_triac_titulo">
        <source>Testing a TRIAC</source>
        <translation>Tester un triac</translation>
    </message>
    <message id="medicoes_tju_titulo">
        <source>Testing a UJT</source>
        <translation>Tester un UJT</translation>
    </message>
    <message id="medicoes_SCR_video_titulo">
        <source>How to test an SCR with an analog multimeter</source>
        <translation>Tester un SCR au multimètre à aiguille</translation>
    </message>
    <message id="medicoes_triac_video_titulo">
        <source>How to test a TRIAC with an analog multimeter</source>
        <translation>Tester un triac au multimètre à aiguille</translation>
    </message>
    <message id="medicoes_tju_video_titulo">
        <source>How to test a UJT with an analog multimeter</source>
        <translation>Tester un UJT au multimètre à aiguille</translation>
    </message>
    <message id="SCR_good_condition">
        <source>Good SCR</source>
        <translation>SCR en bon état</translation>
    </message>
    <message id="SCR_burned">
        <source>Burned-out SCR</source>
        <translation>SCR grillé</translation>
    </message>
    <message id="Short_SCR">
        <source>Shorted SCR</source>
        <translation>SCR en court-circuit</translation>
    </message>
    <message id="Triac_good_condition">
        <source>Good TRIAC</source>
        <translation>Triac en bon état</translation>
    </message>
    <message id="Triac_burned">
        <source>Burned-out TRIAC</source>
        <translation>Triac grillé</translation>
    </message>
    <message id="Short_Triac">
        <source>Shorted TRIAC</source>
        <translation>Triac en court-circuit</translation>
    </message>
    <message id="TJU_good_condition">
        <source>Good UJT</source>
        <translation>UJT en bon état</translation>
    </message>
    <message id="TJU_burned">
        <source>Burned-out UJT</source>
        <translation>UJT grillé</translation>
    </message>
    <message id="Short_TJU">
        <source>Shorted UJT</source>
        <translation>UJT en court-circuit</translation>
    </message>
    <message id="disparo_rotulo">
        <source>Trigger</source>
        <translation>Amorcer</translation>
    </message>
    <message id="bancada_informacao">
        <source>About this test</source>
        <translation>À propos de ce test</translation>
    </message>
    <message id="medicoes_SCR_info_titulo">
        <source>How an SCR is tested</source>
        <translation>Comment on teste un SCR</translation>
    </message>
    <message id="medicoes_triac_info_titulo">
        <source>How a TRIAC is tested</source>
        <translation>Comment on teste un triac</translation>
    </message>
    <message id="medicoes_tju_info_titulo">
        <source>How a UJT is tested</source>
        <translation>Comment on teste un UJT</translation>
    </message>
    <message id="medicoes_SCR_info">
        <source>&lt;p&gt;On its resistance ranges a needle multimeter drives a small current from its own battery, and on most of them the &lt;b&gt;black&lt;/b&gt; lead is the battery's positive side. That is why the tips go the other way round from a digital meter.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. The gate junction.&lt;/b&gt; Turn the dial to &lt;b&gt;×1&lt;/b&gt;. Black tip on the gate (G), red tip on the cathode (K): the gate–cathode junction conducts and the needle reads about &lt;b&gt;10 Ω&lt;/b&gt;. On the higher ranges the same junction reads almost 0. With the tips swapped the needle stays at rest.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. The trigger test.&lt;/b&gt; On ×1, red tip on the cathode, black tip on the anode (A): a good SCR stays off and the needle does not move. Press &lt;b&gt;Trigger&lt;/b&gt;: it joins the gate to the anode for a moment, the SCR switches on and the needle goes to about &lt;b&gt;4 Ω&lt;/b&gt;. It stays there after you let go, because the meter's own current keeps the SCR latched. Lift a tip from the anode or the cathode and the SCR switches off.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty SCR.&lt;/b&gt; A burned-out one never moves the needle. A shorted one reads almost 0 Ω without any trigger.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sur ses calibres d'ohmmètre, un multimètre à aiguille fait passer un petit courant tiré de sa propre pile, et sur la plupart d'entre eux c'est le cordon &lt;b&gt;noir&lt;/b&gt; qui est relié au pôle positif. Voilà pourquoi les pointes se placent à l'inverse d'un multimètre numérique.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. La jonction de gâchette.&lt;/b&gt; Mettez le sélecteur sur &lt;b&gt;×1&lt;/b&gt;. Pointe noire sur la gâchette (G), pointe rouge sur la cathode (K) : la jonction gâchette–cathode conduit et l'aiguille indique environ &lt;b&gt;10 Ω&lt;/b&gt;. Sur les calibres plus élevés, la même jonction indique presque 0. Pointes inversées, l'aiguille ne bouge pas.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. L'essai d'amorçage.&lt;/b&gt; Sur ×1, pointe rouge sur la cathode, pointe noire sur l'anode (A) : un SCR en bon état reste bloqué et l'aiguille ne bouge pas. Appuyez sur &lt;b&gt;Amorcer&lt;/b&gt; : la gâchette est reliée un instant à l'anode, le SCR s'amorce et l'aiguille va vers &lt;b&gt;4 Ω&lt;/b&gt; environ. Elle y reste quand vous relâchez, car le courant du multimètre suffit à maintenir le SCR conducteur. Soulevez une pointe de l'anode ou de la cathode et le SCR se bloque.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Un SCR défectueux.&lt;/b&gt; Grillé, il ne fait jamais bouger l'aiguille. En court-circuit, il indique presque 0 Ω sans aucun amorçage.&lt;/p&gt;</translation>
    </message>
    <message id="medicoes_triac_info">
        <source>&lt;p&gt;On its resistance ranges a needle multimeter drives a small current from its own battery through the component.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. The gate.&lt;/b&gt; Turn the dial to &lt;b&gt;×1&lt;/b&gt;. Red tip on the gate (G), black tip on MT1 or MT2: the needle reads about &lt;b&gt;10 Ω&lt;/b&gt;. On the other resistance ranges it reads almost 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. The trigger test.&lt;/b&gt; One tip on MT1, the other on MT2, in either order: a good TRIAC stays off. Press &lt;b&gt;Trigger&lt;/b&gt; for a moment: the TRIAC switches on, the needle goes to about &lt;b&gt;4 Ω&lt;/b&gt; and stays there after you let go. A TRIAC conducts both ways, so swapping the tips gives the same result. Lift a tip from MT1 or MT2 and it switches off.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty TRIAC.&lt;/b&gt; A burned-out one never moves the needle; a shorted one reads almost 0 Ω between its legs without any trigger.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sur ses calibres d'ohmmètre, un multimètre à aiguille fait passer dans le composant un petit courant tiré de sa propre pile.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. La gâchette.&lt;/b&gt; Mettez le sélecteur sur &lt;b&gt;×1&lt;/b&gt;. Pointe rouge sur la gâchette (G), pointe noire sur A1 (MT1) ou A2 (MT2) : l'aiguille indique environ &lt;b&gt;10 Ω&lt;/b&gt;. Sur les autres calibres d'ohmmètre, elle indique presque 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. L'essai d'amorçage.&lt;/b&gt; Une pointe sur MT1, l'autre sur MT2, dans n'importe quel ordre : un triac en bon état reste bloqué. Appuyez un instant sur &lt;b&gt;Amorcer&lt;/b&gt; : le triac s'amorce, l'aiguille va vers &lt;b&gt;4 Ω&lt;/b&gt; environ et y reste quand vous relâchez. Un triac conduit dans les deux sens : en inversant les pointes, on obtient le même résultat. Soulevez une pointe de MT1 ou de MT2 et il se bloque.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Un triac défectueux.&lt;/b&gt; Grillé, il ne fait jamais bouger l'aiguille ; en court-circuit, il indique presque 0 Ω entre ses pattes sans aucun amorçage.&lt;/p&gt;</translation>
    </message>
    <message id="medicoes_tju_info">
        <source>&lt;p&gt;A unijunction transistor (UJT) is a bar of N-type silicon with a base contact at each end, B1 and B2, and a small P-type emitter (E) in between.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Between the bases.&lt;/b&gt; The bar is a plain resistor of a few kilo-ohms, the same both ways: on &lt;b&gt;×100&lt;/b&gt; the needle reads about 50, on &lt;b&gt;×1k&lt;/b&gt; about 4 and on &lt;b&gt;×10k&lt;/b&gt; almost 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The emitter junction.&lt;/b&gt; Red tip on the emitter, black tip on B1 or B2: the junction reads about 50 on ×1k and about 4 on ×10k. With the black tip on the emitter it reads nothing: the junction conducts one way only.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty UJT.&lt;/b&gt; A burned-out one reads nothing anywhere; a shorted one reads almost 0 Ω between any two legs on every resistance range.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un transistor unijonction (UJT) est un barreau de silicium de type N avec un contact de base à chaque extrémité, B1 et B2, et un petit émetteur de type P (E) entre les deux.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Entre les bases.&lt;/b&gt; Le barreau est une simple résistance de quelques kilo-ohms, la même dans les deux sens : sur &lt;b&gt;×100&lt;/b&gt; l'aiguille indique environ 50, sur &lt;b&gt;×1k&lt;/b&gt; environ 4 et sur &lt;b&gt;×10k&lt;/b&gt; presque 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;La jonction d'émetteur.&lt;/b&gt; Pointe rouge sur l'émetteur, pointe noire sur B1 ou B2 : la jonction indique environ 50 sur ×1k et environ 4 sur ×10k. Pointe noire sur l'émetteur, rien : la jonction ne conduit que dans un sens.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Un UJT défectueux.&lt;/b&gt; Grillé, il n'indique rien nulle part ; en court-circuit, il indique presque 0 Ω entre deux pattes quelconques sur tous les calibres d'ohmmètre.&lt;/p&gt;</translation>
    </message>
    <message id="teste_scr_mult_analog">
        <source>Testing an SCR with an analog multimeter</source>
        <translation>Tester un SCR au multimètre à aiguille</translation>
    </message>
    <message id="Selecione_scala_x1">
        <source>Turn the dial to the ×1 resistance range.</source>
        <translation>Mettez le sélecteur sur le calibre ×1 de l'ohmmètre.</translation>
    </message>
    <message id="Pegue_ponteiras">
        <source>Take the two test probes.</source>
        <translation>Prenez les deux pointes de touche.</translation>
    </message>
    <message id="Coloque_ponteira">
        <source>Black probe on the gate, red on the cathode: the needle reads about 10 Ω.</source>
        <translation>Pointe noire sur la gâchette, rouge sur la cathode : l'aiguille indique environ 10 Ω.</translation>
    </message>
    <message id="Se_inverter_ponteiras">
        <source>Swap the probes and the needle stays put: the junction conducts one way only.</source>
        <translation>Inversez les pointes : l'aiguille ne bouge plus, la jonction ne conduit que dans un sens.</translation>
    </message>
    <message id="Colocando_ponteira_preta">
        <source>Black probe on the anode, red on the cathode: a touch of the trigger and the needle goes to about 4 Ω and stays.</source>
        <translation>Pointe noire sur l'anode, rouge sur la cathode : une impulsion d'amorçage et l'aiguille va vers 4 Ω et y reste.</translation>
    </message>
    <message id="Nas_outras_posicoes">
        <source>On the other resistance ranges the needle goes almost to 0.</source>
        <translation>Sur les autres calibres d'ohmmètre, l'aiguille va presque jusqu'à 0.</translation>
    </message>
    <message id="triac_video_passo1">
        <source>Turn the dial to the ×1 resistance range.</source>
        <translation>Mettez le sélecteur sur le calibre ×1 de l'ohmmètre.</translation>
    </message>
    <message id="triac_video_passo2">
        <source>Red probe on the gate, black on MT1: the needle reads about 10 Ω.</source>
        <translation>Pointe rouge sur la gâchette, noire sur MT1 : l'aiguille indique environ 10 Ω.</translation>
    </message>
    <message id="triac_video_passo3">
        <source>One probe on MT1, the other on MT2: a good TRIAC stays off.</source>
        <translation>Une pointe sur MT1, l'autre sur MT2 : un triac en bon état reste bloqué.</translation>
    </message>
    <message id="triac_video_passo4">
        <source>A touch of the trigger: the TRIAC switches on, the needle goes to about 4 Ω and stays.</source>
        <translation>Une impulsion d'amorçage : le triac conduit, l'aiguille va vers 4 Ω et y reste.</translation>
    </message>
    <message id="triac_video_passo5">
        <source>Lift a probe from a main terminal and the TRIAC switches off.</source>
        <translation>Soulevez une pointe d'une borne principale et le triac se bloque.</translation>
    </message>
    <message id="tju_video_passo1">
        <source>On ×100, probes on B1 and B2: the bar between the bases reads about 50.</source>
        <translation>Sur ×100, pointes sur B1 et B2 : le barreau entre les bases indique environ 50.</translation>
    </message>
    <message id="tju_video_passo2">
        <source>On ×1k the same two legs read about 4.</source>
        <translation>Sur ×1k, les deux mêmes pattes indiquent environ 4.</translation>
    </message>
    <message id="tju_video_passo3">
        <source>Red probe on the emitter, black on B1: on ×1k the junction reads about 50.</source>
        <translation>Pointe rouge sur l'émetteur, noire sur B1 : sur ×1k la jonction indique environ 50.</translation>
    </message>
    <message id="tju_video_passo4">
        <source>Black probe on the emitter: nothing. The junction conducts one way only.</source>
        <translation>Pointe noire sur l'émetteur : rien. La jonction ne conduit que dans un sens.</translation>
    </message>
</context>
</TS>
