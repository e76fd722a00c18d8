<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="Politica_texto">
        <source>&lt;b&gt;Privacy&lt;/b&gt;&lt;br&gt;Bancada keeps only your chosen language and your best score in the game, in a small file on this device. It collects no personal data and sends nothing anywhere. On phones, the free version may show advertisements from an advertising service, which follows its own privacy policy.</source>
        <translation>Bancada ne conserve que la langue choisie et votre meilleur score au jeu, dans un petit fichier sur cet appareil. Il ne collecte aucune donnée personnelle et n'envoie rien nulle part. Sur téléphone, la version gratuite peut afficher des publicités d'un service publicitaire, qui suit sa propre politique de confidentialité.</translation>
    </message>
    <message id="splash_lema">
        <source>Learn electronics at your own bench</source>
        <translation>Apprenez l'électronique sur votre propre établi</translation>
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
        <translation>Bobines</translation>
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
        <translation>Cet écran n'est pas encore prêt. Il arrivera dans une prochaine version de Bancada.</translation>
    </message>
    <message id="calc_cores_titulo_resistor">
        <source>Resistor colour code</source>
        <translation>Code couleur des résistances</translation>
    </message>
    <message id="calc_cores_titulo_indutor">
        <source>Inductor colour code</source>
        <translation>Code couleur des bobines</translation>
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
        <translation>Branchez un module sur l'Arduino, testez le code.</translation>
    </message>
    <message id="menu4_titulo">
        <source>Play and explore</source>
        <translation>Jouer et explorer</translation>
    </message>
    <message id="menu4_subtitulo">
        <source>Fly the aeroplane, revisit a project or meet the team.</source>
        <translation>Pilotez l'avion, revoyez un projet, découvrez l'équipe.</translation>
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
        <translation>Qu'est-ce qu'Arduino ?</translation>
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
        <translation>Capteur d'humidité DHT11</translation>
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
        <translation>Jeu de l'avion</translation>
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
        <translation>Apprenez l'électronique sur un établi virtuel : leçons, calculateurs, mesures et un jeu.</translation>
    </message>
    <message id="creditos_autores_titulo">
        <source>Authors</source>
        <translation>Auteurs</translation>
    </message>
    <message id="creditos_autores">
        <source>Written, drawn and translated by the Bancada team.</source>
        <translation>Écrit, dessiné et traduit par l'équipe Bancada.</translation>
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
        <translation>&lt;b&gt;Box2D&lt;/b&gt; : la physique du jeu de l'avion.&lt;br/&gt;Licence : MIT</translation>
    </message>
    <message id="creditos_kicad">
        <source>&lt;b&gt;KiCad symbol library&lt;/b&gt;: the source of the integrated-circuit pin-outs.&lt;br/&gt;Licence: CC-BY-SA 4.0 with the KiCad libraries exception</source>
        <translation>&lt;b&gt;Bibliothèque de symboles KiCad&lt;/b&gt; : la source des brochages des circuits intégrés.&lt;br/&gt;Licence : CC-BY-SA 4.0 avec la clause d'exception des bibliothèques KiCad</translation>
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
        <translation>Merci d'apprendre avec nous !</translation>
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
        <translation>Lisez la valeur sur l'afficheur : 339 Ω.</translation>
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
        <translation>Touchez pour voler !</translation>
    </message>
    <message id="game_como_jogar">
        <source>Each tap lifts the plane. Fly through the gaps between the pipes!</source>
        <translation>Chaque appui fait monter l'avion. Passez entre les tuyaux !</translation>
    </message>
    <message id="game_perdeu">
        <source>Bump!</source>
        <translation>Boum !</translation>
    </message>
    <message id="game_de_novo">
        <source>A new flight starts in a moment…</source>
        <translation>Un nouveau vol commence dans un instant…</translation>
    </message>
    <message id="game_novo_recorde">
        <source>New best!</source>
        <translation>Nouveau record !</translation>
    </message>
    <message id="calc_calcular">
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message id="led_calc_titulo">
        <source>LED series resistor</source>
        <translation>Résistance pour LED</translation>
    </message>
    <message id="led_calc_explica">
        <source>The calculator takes a typical LED: 2 V across it and 10 mA through it. Type the supply voltage and press Calculate to get the resistor to put in series.</source>
        <translation>Le calcul suppose une LED courante : 2 V à ses bornes et 10 mA. Saisissez la tension d'alimentation et touchez Calculer pour obtenir la résistance à mettre en série.</translation>
    </message>
    <message id="led_calc_vcc">
        <source>Supply voltage (Vcc)</source>
        <translation>Tension d'alimentation (Vcc)</translation>
    </message>
    <message id="led_calc_vcc_dica">
        <source>in volts (V), e.g. 12</source>
        <translation>en volts (V), ex. : 12</translation>
    </message>
    <message id="led_calc_resultado">
        <source>Resistor in series with the LED</source>
        <translation>Résistance en série avec la LED</translation>
    </message>
    <message id="zener_calc_titulo">
        <source>Zener regulator</source>
        <translation>Régulateur à diode Zener</translation>
    </message>
    <message id="zener_pz">
        <source>Zener power (Pz)</source>
        <translation>Puissance de la Zener (Pz)</translation>
    </message>
    <message id="zener_vz">
        <source>Zener voltage (Vz)</source>
        <translation>Tension Zener (Vz)</translation>
    </message>
    <message id="zener_dica_w">
        <source>watts (W)</source>
        <translation>watts (W)</translation>
    </message>
    <message id="zener_dica_v">
        <source>volts (V)</source>
        <translation>volts (V)</translation>
    </message>
    <message id="zener_izmax">
        <source>Largest Zener current (Iz max)</source>
        <translation>Courant Zener maximal (Iz max)</translation>
    </message>
    <message id="zener_izmin">
        <source>Smallest Zener current (Iz min)</source>
        <translation>Courant Zener minimal (Iz min)</translation>
    </message>
    <message id="zener_rzmin">
        <source>Smallest series resistor (Rs min)</source>
        <translation>Résistance série minimale (Rs min)</translation>
    </message>
    <message id="zener_rzmax">
        <source>Largest series resistor (Rs max)</source>
        <translation>Résistance série maximale (Rs max)</translation>
    </message>
    <message id="zener_rs">
        <source>Suggested series resistor (Rs)</source>
        <translation>Résistance série conseillée (Rs)</translation>
    </message>
    <message id="Code">
        <source>&lt;b&gt;How the regulator is sized.&lt;/b&gt; The Zener diode holds its voltage Vz while a current flows through it in reverse. Its power rating Pz sets the largest current it can take: Iz max = Pz / Vz. Below about a tenth of that it no longer regulates well, so Iz min = Iz max / 10. The series resistor Rs drops the rest of the supply, Vcc − Vz: the smallest resistor lets Iz max through, the largest lets Iz min through. A value halfway between keeps the diode safe and regulating; choose the nearest standard value and check its power, (Vcc − Vz)² / Rs. These limits hold with no load. A load that draws IL takes its current through Rs as well, so then Rs = (Vcc − Vz) / (Iz + IL), as on the formula sheet.&lt;br&gt;&lt;br&gt;Currents are in amperes (A) and resistances in ohms (Ohm).</source>
        <translation>&lt;b&gt;Dimensionner le régulateur.&lt;/b&gt; La diode Zener maintient sa tension Vz tant qu'un courant la traverse en sens inverse. Sa puissance Pz fixe le courant le plus fort qu'elle supporte : Iz max = Pz / Vz. En dessous d'environ un dixième de ce courant, elle régule mal, d'où Iz min = Iz max / 10. La résistance série Rs reçoit le reste de la tension d'alimentation, Vcc − Vz : la plus petite laisse passer Iz max, la plus grande Iz min. Une valeur à mi-chemin protège la diode tout en la laissant réguler ; prenez la valeur normalisée la plus proche et vérifiez sa puissance, (Vcc − Vz)² / Rs. Ces limites valent à vide. Une charge qui consomme IL tire elle aussi son courant à travers Rs, et alors Rs = (Vcc − Vz) / (Iz + IL), comme sur la fiche de formules.&lt;br&gt;&lt;br&gt;Les courants sont en ampères (A) et les résistances en ohms (Ohm).</translation>
    </message>
    <message id="zener_medicoes">
        <source>Measure a diode</source>
        <translation>Mesurer une diode</translation>
    </message>
    <message id="zener_animacao">
        <source>Rectifier animation</source>
        <translation>Animation du redresseur</translation>
    </message>
    <message id="zener_formulas_titulo">
        <source>The regulator's formulas</source>
        <translation>Les formules du régulateur</translation>
    </message>
    <message id="formula_titulo">
        <source>Formulas and calculators</source>
        <translation>Formules et calculateurs</translation>
    </message>
    <message id="Calculos">
        <source>Calculations</source>
        <translation>Calculs</translation>
    </message>
    <message id="Formulas">
        <source>Formulas</source>
        <translation>Formules</translation>
    </message>
    <message id="formula_slider">
        <source>Move through the pages</source>
        <translation>Parcourir les pages</translation>
    </message>
    <message id="formula_paginas">
        <source>Page menu</source>
        <translation>Menu des pages</translation>
    </message>
    <message id="pagina_smd3">
        <source>SMD code, 3 digits</source>
        <translation>Code CMS à 3 chiffres</translation>
    </message>
    <message id="pagina_smd4">
        <source>SMD code, 4 digits</source>
        <translation>Code CMS à 4 chiffres</translation>
    </message>
    <message id="pagina_led">
        <source>LED table</source>
        <translation>Tableau des LED</translation>
    </message>
    <message id="pagina_indutores">
        <source>Inductor colour code</source>
        <translation>Code couleur des bobines</translation>
    </message>
    <message id="pagina_serie_paral">
        <source>Series and parallel</source>
        <translation>Série et parallèle</translation>
    </message>
    <message id="smd_3_titulo">
        <source>3-digit SMD resistor</source>
        <translation>Résistance CMS à 3 chiffres</translation>
    </message>
    <message id="smd_4_titulo">
        <source>4-digit SMD resistor</source>
        <translation>Résistance CMS à 4 chiffres</translation>
    </message>
    <message id="smd_digito">
        <source>Digit %1</source>
        <translation>Chiffre %1</translation>
    </message>
    <message id="smd_multiplicador">
        <source>Multiplier</source>
        <translation>Multiplicateur</translation>
    </message>
    <message id="smd_sublinhado">
        <source>Underlined marking (the digits are the value)</source>
        <translation>Marquage souligné (les chiffres sont la valeur)</translation>
    </message>
    <message id="smd_3_explica">
        <source>The first two digits give the value and the third the number of zeros to add: 472 = 47 followed by 2 zeros = 4700 Ω = 4.7 kΩ.</source>
        <translation>Les deux premiers chiffres donnent la valeur et le troisième le nombre de zéros à ajouter : 472 = 47 suivi de 2 zéros = 4700 Ω = 4,7 kΩ.</translation>
    </message>
    <message id="smd_4_explica">
        <source>The first three digits give the value and the fourth the number of zeros to add: 4701 = 470 followed by 1 zero = 4700 Ω = 4.7 kΩ. Precision (1%) resistors use this code.</source>
        <translation>Les trois premiers chiffres donnent la valeur et le quatrième le nombre de zéros à ajouter : 4701 = 470 suivi d'un zéro = 4700 Ω = 4,7 kΩ. Les résistances de précision (1 %) utilisent ce code.</translation>
    </message>
    <message id="led_tabela_titulo">
        <source>LEDs by colour</source>
        <translation>Les LED par couleur</translation>
    </message>
    <message id="led_tabela_cor">
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message id="led_tabela_tensao">
        <source>Voltage</source>
        <translation>Tension</translation>
    </message>
    <message id="led_tabela_corrente">
        <source>Current</source>
        <translation>Courant</translation>
    </message>
    <message id="led_cor_vermelho">
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message id="led_cor_laranja">
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message id="led_cor_amarelo">
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message id="led_cor_verde">
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message id="led_cor_azul">
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message id="led_cor_branco">
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message id="led_cor_infravermelho">
        <source>Infrared</source>
        <translation>Infrarouge</translation>
    </message>
    <message id="led_tabela_nota">
        <source>Typical values for common 3 mm and 5 mm LEDs; the datasheet gives the exact ones. The series resistor is R = (Vcc − V&lt;sub&gt;LED&lt;/sub&gt;) / I. Example: 9 V and a red LED at 2 V and 20 mA give R = 7 V / 0.02 A = 350 Ω; take the next standard value, 390 Ω.</source>
        <translation>Valeurs typiques des LED courantes de 3 mm et 5 mm ; la fiche technique donne les valeurs exactes. La résistance série vaut R = (Vcc − V&lt;sub&gt;LED&lt;/sub&gt;) / I. Exemple : 9 V et une LED rouge à 2 V et 20 mA donnent R = 7 V / 0,02 A = 350 Ω ; prenez la valeur normalisée suivante, 390 Ω.</translation>
    </message>
    <message id="indutor_resumo_titulo">
        <source>Inductor colour code</source>
        <translation>Code couleur des bobines</translation>
    </message>
    <message id="indutor_resumo_texto">
        <source>Small moulded inductors carry colour bands that read like a resistor's, with the value in microhenries (µH).&lt;br&gt;&lt;br&gt;&lt;b&gt;1st and 2nd band:&lt;/b&gt; the two digits of the value.&lt;br&gt;&lt;b&gt;3rd band:&lt;/b&gt; the multiplier: black ×1, brown ×10, red ×100, orange ×1000…; gold is ×0.1 and silver ×0.01.&lt;br&gt;&lt;b&gt;4th band:&lt;/b&gt; the tolerance: black ±20%, gold ±5%, silver ±10%.&lt;br&gt;&lt;br&gt;Yellow, violet, brown, silver: 47 × 10 = 470 µH, ±10%.</source>
        <translation>Les petites bobines moulées portent des anneaux de couleur qui se lisent comme ceux d'une résistance, la valeur étant en microhenrys (µH).&lt;br&gt;&lt;br&gt;&lt;b&gt;1er et 2e anneaux :&lt;/b&gt; les deux chiffres de la valeur.&lt;br&gt;&lt;b&gt;3e anneau :&lt;/b&gt; le multiplicateur : noir ×1, marron ×10, rouge ×100, orange ×1000… ; or vaut ×0,1 et argent ×0,01.&lt;br&gt;&lt;b&gt;4e anneau :&lt;/b&gt; la tolérance : noir ±20 %, or ±5 %, argent ±10 %.&lt;br&gt;&lt;br&gt;Jaune, violet, marron, argent : 47 × 10 = 470 µH, ±10 %.</translation>
    </message>
    <message id="indutor_resumo_botao">
        <source>Open the inductor calculator</source>
        <translation>Ouvrir le calculateur des bobines</translation>
    </message>
    <message id="serie_paral_titulo">
        <source>Resistors in series and in parallel</source>
        <translation>Résistances en série et en parallèle</translation>
    </message>
    <message id="serie_titulo">
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message id="paralelo_titulo">
        <source>Parallel</source>
        <translation>Parallèle</translation>
    </message>
    <message id="formulas_capa">
        <source>Thirteen formula sheets, from Ohm's law to the SI prefixes. Page through them with ◀ and ▶.</source>
        <translation>Treize fiches de formules, de la loi d'Ohm aux préfixes du SI. Feuilletez-les avec ◀ et ▶.</translation>
    </message>
    <message id="formulas_anterior">
        <source>Previous sheet</source>
        <translation>Fiche précédente</translation>
    </message>
    <message id="formulas_seguinte">
        <source>Next sheet</source>
        <translation>Fiche suivante</translation>
    </message>
    <message id="formulas_link">
        <source>Ohm's law simulation (online)</source>
        <translation>Simulation de la loi d'Ohm (en ligne)</translation>
    </message>
    <message id="medicoes_transistor_titulo">
        <source>Testing transistors</source>
        <translation>Tester des transistors</translation>
    </message>
    <message id="medicoes_transistor_video_titulo">
        <source>Finding the base of a transistor</source>
        <translation>Trouver la base d'un transistor</translation>
    </message>
    <message id="medicoes_transistor_dica">
        <source>A good NPN on the diode test: red on the base, black on the emitter or the collector, reads about 0.5–0.7 V. The other way round reads nothing.</source>
        <translation>Un NPN en bon état, en test diode : rouge sur la base, noire sur l'émetteur ou le collecteur, il affiche environ 0,5–0,7 V. Dans l'autre sens, rien ne s'affiche.</translation>
    </message>
    <message id="medicoes_transistor_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Tournez le sélecteur sur le test diode.</translation>
    </message>
    <message id="medicoes_transistor_video_passo2">
        <source>Hold the red probe on one leg and touch another leg with the black probe.</source>
        <translation>Gardez la pointe rouge sur une patte et touchez une autre patte avec la pointe noire.</translation>
    </message>
    <message id="medicoes_transistor_video_passo3">
        <source>Both other legs read about 0.6 V: the red probe is on the base, so this is an NPN.</source>
        <translation>Les deux autres pattes affichent environ 0,6 V : la rouge est sur la base, c'est donc un NPN.</translation>
    </message>
    <message id="medicoes_transistor_video_passo4">
        <source>Reversed, nothing reads. If a reading comes with the black probe on the base, it is a PNP.</source>
        <translation>À l'envers, rien ne s'affiche. Si une valeur apparaît avec la noire sur la base, c'est un PNP.</translation>
    </message>
    <message id="medicoes_FET_titulo">
        <source>Testing a FET</source>
        <translation>Tester un JFET</translation>
    </message>
    <message id="medicoes_FET_video_titulo">
        <source>Testing a MOSFET with the diode test</source>
        <translation>Tester un JFET canal N en test diode</translation>
    </message>
    <message id="medicoes_FET_dica">
        <source>On the diode test a good FET reads from the gate (red probe) to the drain or the source, and between drain and source either way. Black on the gate reads nothing.</source>
        <translation>Un JFET canal N, le 2N5457 : drain, source et grille en partant de la gauche, face plate vers vous. En test diode, la jonction grille–canal affiche une valeur de la grille (pointe rouge) vers le drain ou la source, et le canal conduit entre drain et source dans les deux sens. Noire sur la grille : rien.</translation>
    </message>
    <message id="medicoes_FET_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Tournez le sélecteur sur le test diode.</translation>
    </message>
    <message id="medicoes_FET_video_passo2">
        <source>Red probe on the gate, black on the source: the meter gives a reading.</source>
        <translation>Pointe rouge sur la grille, noire sur la source : la jonction grille–canal conduit comme une diode.</translation>
    </message>
    <message id="medicoes_FET_video_passo3">
        <source>Move the red probe to the drain: drain and source read each other, either way round.</source>
        <translation>Passez la rouge sur le drain : le canal entre drain et source conduit dans les deux sens.</translation>
    </message>
    <message id="medicoes_FET_video_passo4">
        <source>With the black probe on the gate nothing reads.</source>
        <translation>Pointe noire sur la grille : la jonction est en inverse, rien ne s'affiche.</translation>
    </message>
    <message id="Transistor_good_condition">
        <source>Good transistor</source>
        <translation>Transistor en bon état</translation>
    </message>
    <message id="Transistor_burned">
        <source>Burned-out transistor</source>
        <translation>Transistor grillé</translation>
    </message>
    <message id="Short_transistor">
        <source>Shorted transistor</source>
        <translation>Transistor en court-circuit</translation>
    </message>
    <message id="condicao_nome">
        <source>Condition of the part</source>
        <translation>État du composant</translation>
    </message>
    <message id="CI_titulo">
        <source>Integrated circuits</source>
        <translation>Circuits intégrés</translation>
    </message>
    <message id="CI_pagina">
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message id="CI_anterior">
        <source>Previous chip</source>
        <translation>Puce précédente</translation>
    </message>
    <message id="CI_proxima">
        <source>Next chip</source>
        <translation>Puce suivante</translation>
    </message>
    <message id="CI_zoom_mais">
        <source>Magnify</source>
        <translation>Agrandir</translation>
    </message>
    <message id="CI_zoom_menos">
        <source>Reduce</source>
        <translation>Réduire</translation>
    </message>
    <message id="CI_trava">
        <source>Hold the picture still</source>
        <translation>Bloquer l'image</translation>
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
        <translation>porte %2 à %1 entrées</translation>
    </message>
    <message id="CI_f_inversor">
        <source>inverter</source>
        <translation>inverseur</translation>
    </message>
    <message id="CI_f_buffer">
        <source>buffer</source>
        <translation>tampon (buffer)</translation>
    </message>
    <message id="CI_f_transceptor">
        <source>%1-bit bus transceiver</source>
        <translation>émetteur-récepteur de bus %1 bits</translation>
    </message>
    <message id="CI_f_decodificador">
        <source>%1-to-%2 line decoder/demultiplexer</source>
        <translation>décodeur/démultiplexeur %1 vers %2 lignes</translation>
    </message>
    <message id="CI_f_decodificador_bcd_decimal">
        <source>BCD-to-decimal decoder</source>
        <translation>décodeur BCD vers décimal</translation>
    </message>
    <message id="CI_f_decodificador_7seg">
        <source>BCD to 7-segment decoder/driver</source>
        <translation>décodeur/pilote BCD vers 7 segments</translation>
    </message>
    <message id="CI_f_codificador_prioridade">
        <source>%1-to-%2 line priority encoder</source>
        <translation>encodeur de priorité %1 vers %2 lignes</translation>
    </message>
    <message id="CI_f_multiplexador">
        <source>%1-to-1 multiplexer</source>
        <translation>multiplexeur %1 vers 1</translation>
    </message>
    <message id="CI_f_mux_analogico">
        <source>%1-channel analog multiplexer/demultiplexer</source>
        <translation>multiplexeur/démultiplexeur analogique à %1 canaux</translation>
    </message>
    <message id="CI_f_ff_jk">
        <source>JK flip-flop</source>
        <translation>bascule JK</translation>
    </message>
    <message id="CI_f_ff_d">
        <source>D flip-flop</source>
        <translation>bascule D</translation>
    </message>
    <message id="CI_f_latch">
        <source>%1-bit latch</source>
        <translation>verrou (latch) %1 bits</translation>
    </message>
    <message id="CI_f_registrador">
        <source>%1-bit register</source>
        <translation>registre %1 bits</translation>
    </message>
    <message id="CI_f_banco_registradores">
        <source>register file, %1 words of %2 bits</source>
        <translation>banc de registres, %1 mots de %2 bits</translation>
    </message>
    <message id="CI_f_registrador_deslocamento">
        <source>%1-bit shift register</source>
        <translation>registre à décalage %1 bits</translation>
    </message>
    <message id="CI_f_contador_decada">
        <source>decade (BCD) counter</source>
        <translation>compteur décimal (BCD)</translation>
    </message>
    <message id="CI_f_contador_binario">
        <source>%1-bit binary counter</source>
        <translation>compteur binaire %1 bits</translation>
    </message>
    <message id="CI_f_contador_divisor">
        <source>divide-by-%1 counter</source>
        <translation>compteur diviseur par %1</translation>
    </message>
    <message id="CI_f_somador">
        <source>%1-bit full adder</source>
        <translation>additionneur complet %1 bits</translation>
    </message>
    <message id="CI_f_comparador">
        <source>%1-bit magnitude comparator</source>
        <translation>comparateur de grandeur %1 bits</translation>
    </message>
    <message id="CI_f_comparador_identidade">
        <source>%1-bit identity comparator</source>
        <translation>comparateur d'égalité %1 bits</translation>
    </message>
    <message id="CI_f_ula">
        <source>%1-bit arithmetic logic unit (ALU)</source>
        <translation>unité arithmétique et logique (UAL) %1 bits</translation>
    </message>
    <message id="CI_f_gerador_carry">
        <source>look-ahead carry generator</source>
        <translation>générateur de retenue anticipée</translation>
    </message>
    <message id="CI_f_paridade">
        <source>%1-bit parity generator/checker</source>
        <translation>générateur/contrôleur de parité %1 bits</translation>
    </message>
    <message id="CI_f_monoestavel">
        <source>monostable multivibrator</source>
        <translation>multivibrateur monostable</translation>
    </message>
    <message id="CI_c_coletor_aberto">
        <source>open-collector outputs</source>
        <translation>sorties à collecteur ouvert</translation>
    </message>
    <message id="CI_c_coletor_aberto_v">
        <source>open-collector outputs up to %1 V</source>
        <translation>sorties à collecteur ouvert jusqu'à %1 V</translation>
    </message>
    <message id="CI_c_tres_estados">
        <source>3-state outputs</source>
        <translation>sorties trois états</translation>
    </message>
    <message id="CI_c_schmitt">
        <source>Schmitt-trigger inputs</source>
        <translation>entrées à trigger de Schmitt</translation>
    </message>
    <message id="CI_c_invertidas">
        <source>inverting outputs</source>
        <translation>sorties inverseuses</translation>
    </message>
    <message id="CI_c_alta_corrente">
        <source>high-current outputs</source>
        <translation>sorties à fort courant</translation>
    </message>
    <message id="CI_c_ativas_baixo">
        <source>active-low outputs</source>
        <translation>sorties actives à l'état bas</translation>
    </message>
    <message id="CI_c_ativas_alto">
        <source>active-high outputs</source>
        <translation>sorties actives à l'état haut</translation>
    </message>
    <message id="CI_c_habilita_baixo">
        <source>active-low enable</source>
        <translation>validation active à l'état bas</translation>
    </message>
    <message id="CI_c_habilita_alto">
        <source>active-high enable</source>
        <translation>validation active à l'état haut</translation>
    </message>
    <message id="CI_c_reset">
        <source>with reset</source>
        <translation>avec remise à zéro</translation>
    </message>
    <message id="CI_c_set_reset">
        <source>with set and reset</source>
        <translation>avec mise à un et remise à zéro</translation>
    </message>
    <message id="CI_c_clock_comum">
        <source>shared clock and reset</source>
        <translation>horloge et remise à zéro communes</translation>
    </message>
    <message id="CI_c_sincrono">
        <source>synchronous</source>
        <translation>synchrone</translation>
    </message>
    <message id="CI_c_assincrono">
        <source>ripple (asynchronous)</source>
        <translation>asynchrone</translation>
    </message>
    <message id="CI_c_crescente_decrescente">
        <source>counts up or down</source>
        <translation>comptage ou décomptage</translation>
    </message>
    <message id="CI_c_dois_clocks">
        <source>separate up and down clocks</source>
        <translation>horloges séparées de comptage et de décomptage</translation>
    </message>
    <message id="CI_c_carga_paralela">
        <source>parallel load</source>
        <translation>chargement parallèle</translation>
    </message>
    <message id="CI_c_serie_paralelo">
        <source>serial in, parallel out</source>
        <translation>entrée série, sortie parallèle</translation>
    </message>
    <message id="CI_c_esquerda_direita">
        <source>shifts left or right</source>
        <translation>décalage à gauche ou à droite</translation>
    </message>
    <message id="CI_c_registrador_saida">
        <source>with output register</source>
        <translation>avec registre de sortie</translation>
    </message>
    <message id="CI_c_latch_endereco">
        <source>with address latch</source>
        <translation>avec verrou d'adresse</translation>
    </message>
    <message id="CI_c_enderecavel">
        <source>addressable</source>
        <translation>adressable</translation>
    </message>
    <message id="CI_c_armazenamento">
        <source>with storage</source>
        <translation>avec mémorisation</translation>
    </message>
    <message id="CI_c_redisparavel">
        <source>retriggerable</source>
        <translation>redéclenchable</translation>
    </message>
    <message id="CI_c_divisores">
        <source>divides by %1 and by %2</source>
        <translation>divise par %1 et par %2</translation>
    </message>
    <message id="Formula_t_ohm">
        <source>Ohm's law</source>
        <translation>Loi d'Ohm</translation>
    </message>
    <message id="Formula_t_potencia">
        <source>Power and energy</source>
        <translation>Puissance et énergie</translation>
    </message>
    <message id="Formula_t_resistores">
        <source>Resistors: series and parallel</source>
        <translation>Résistances : série et parallèle</translation>
    </message>
    <message id="Formula_t_divisores">
        <source>Voltage and current dividers</source>
        <translation>Diviseurs de tension et de courant</translation>
    </message>
    <message id="Formula_t_capacitores">
        <source>Capacitors: series and parallel</source>
        <translation>Condensateurs : série et parallèle</translation>
    </message>
    <message id="Formula_t_reatancia_rc">
        <source>Capacitive reactance, RC time constant</source>
        <translation>Réactance capacitive, constante de temps RC</translation>
    </message>
    <message id="Formula_t_indutores">
        <source>Inductors, inductive reactance</source>
        <translation>Bobines, réactance inductive</translation>
    </message>
    <message id="Formula_t_impedancia">
        <source>Impedance and resonance (series RLC)</source>
        <translation>Impédance et résonance (RLC série)</translation>
    </message>
    <message id="Formula_t_transformador">
        <source>Transformer ratio</source>
        <translation>Rapport de transformation</translation>
    </message>
    <message id="Formula_t_led">
        <source>LED series resistor</source>
        <translation>Résistance série d'une LED</translation>
    </message>
    <message id="Formula_t_zener">
        <source>Zener regulator</source>
        <translation>Régulateur à diode Zener</translation>
    </message>
    <message id="Formula_t_cores">
        <source>Resistor colour code</source>
        <translation>Code couleur des résistances</translation>
    </message>
    <message id="Formula_t_prefixos">
        <source>SI prefixes</source>
        <translation>Préfixes SI</translation>
    </message>
    <message id="Formula_exemplo">
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message id="Formula_w_duas_serie">
        <source>two in series:</source>
        <translation>deux en série :</translation>
    </message>
    <message id="Formula_w_paralelo">
        <source>parallel:</source>
        <translation>en parallèle :</translation>
    </message>
    <message id="Formula_w_serie">
        <source>series:</source>
        <translation>en série :</translation>
    </message>
    <message id="Formula_w_arctan">
        <source>arctan</source>
        <translation>arctan</translation>
    </message>
    <message id="Formula_w_digito">
        <source>digit</source>
        <translation>chiffre</translation>
    </message>
    <message id="Formula_cor_nenhuma">
        <source>None</source>
        <translation>Sans anneau</translation>
    </message>
    <message id="Formula_p_tera">
        <source>tera</source>
        <translation>téra</translation>
    </message>
    <message id="Formula_p_giga">
        <source>giga</source>
        <translation>giga</translation>
    </message>
    <message id="Formula_p_mega">
        <source>mega</source>
        <translation>méga</translation>
    </message>
    <message id="Formula_p_quilo">
        <source>kilo</source>
        <translation>kilo</translation>
    </message>
    <message id="Formula_p_mili">
        <source>milli</source>
        <translation>milli</translation>
    </message>
    <message id="Formula_p_micro">
        <source>micro</source>
        <translation>micro</translation>
    </message>
    <message id="Formula_p_nano">
        <source>nano</source>
        <translation>nano</translation>
    </message>
    <message id="Formula_p_pico">
        <source>pico</source>
        <translation>pico</translation>
    </message>
    <message id="CI_papel_entrada">
        <source>input</source>
        <translation>entrée</translation>
    </message>
    <message id="CI_papel_saida">
        <source>output</source>
        <translation>sortie</translation>
    </message>
    <message id="CI_papel_entrada_saida">
        <source>input/output</source>
        <translation>entrée/sortie</translation>
    </message>
    <message id="CI_papel_analogico">
        <source>analog, R, C</source>
        <translation>analogique, R, C</translation>
    </message>
    <message id="CI_papel_alimentacao">
        <source>supply</source>
        <translation>alimentation</translation>
    </message>
    <message id="CI_papel_terra">
        <source>ground</source>
        <translation>masse</translation>
    </message>
    <message id="diodo_anim_titulo">
        <source>How a diode rectifies</source>
        <translation>Comment une diode redresse</translation>
    </message>
    <message id="Diodo_explicacao">
        <source>&lt;p&gt;The transformer delivers &lt;b&gt;alternating current&lt;/b&gt;: its voltage swings above and below zero, so the electrons are pushed one way and then the other (top wave).&lt;/p&gt;&lt;p&gt;A &lt;b&gt;diode&lt;/b&gt; conducts in one direction only, from anode to cathode (the side with the ring). In series with the load it lets through only the &lt;b&gt;positive half-waves&lt;/b&gt; and blocks the negative ones: the load gets a pulsating current that always flows the same way (middle wave). This is a &lt;b&gt;half-wave rectifier&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Turn the diode round and only the &lt;b&gt;negative half-waves&lt;/b&gt; pass (bottom wave). A capacitor across the load smooths the pulses into a steadier DC voltage.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le transformateur fournit un &lt;b&gt;courant alternatif&lt;/b&gt; : sa tension passe au-dessus puis au-dessous de zéro, et les électrons sont poussés tantôt dans un sens, tantôt dans l'autre (onde du haut).&lt;/p&gt;&lt;p&gt;Une &lt;b&gt;diode&lt;/b&gt; ne conduit que dans un sens, de l'anode vers la cathode (le côté marqué d'un anneau). En série avec la charge, elle ne laisse passer que les &lt;b&gt;alternances positives&lt;/b&gt; et bloque les négatives : la charge reçoit un courant pulsé, mais toujours dans le même sens (onde du milieu). C'est un &lt;b&gt;redressement simple alternance&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Diode retournée, seules les &lt;b&gt;alternances négatives&lt;/b&gt; passent (onde du bas). Un condensateur en parallèle sur la charge lisse les impulsions et donne une tension continue plus stable.&lt;/p&gt;</translation>
    </message>
    <message id="diodo_anim_transformador">
        <source>Transformer</source>
        <translation>Transformateur</translation>
    </message>
    <message id="diodo_anim_diodo">
        <source>Diode</source>
        <translation>Diode</translation>
    </message>
    <message id="diodo_anim_carga">
        <source>Load</source>
        <translation>Charge</translation>
    </message>
    <message id="diodo_anim_catodo">
        <source>The real part: the ring marks the cathode</source>
        <translation>Le composant réel : l'anneau marque la cathode</translation>
    </message>
    <message id="diodo_anim_onda_completa">
        <source>Full wave: the transformer's output</source>
        <translation>Onde complète : sortie du transformateur</translation>
    </message>
    <message id="diodo_anim_meia_onda_pos">
        <source>Positive half-waves: on the load</source>
        <translation>Alternances positives : sur la charge</translation>
    </message>
    <message id="diodo_anim_meia_onda_neg">
        <source>Negative half-waves: diode turned round</source>
        <translation>Alternances négatives : diode retournée</translation>
    </message>
    <message id="SCR_anim_titulo">
        <source>The SCR at work</source>
        <translation>Le thyristor en action</translation>
    </message>
    <message id="SCR_explicacao">
        <source>&lt;p&gt;The &lt;b&gt;SCR&lt;/b&gt; (thyristor) is a diode with a gate. It blocks current until a small current enters the &lt;b&gt;gate (G)&lt;/b&gt;: press &lt;b&gt;Trigger&lt;/b&gt; and the SCR conducts from anode (A) to cathode (K), lighting the lamp.&lt;/p&gt;&lt;p&gt;Once on, it &lt;b&gt;latches&lt;/b&gt;: letting go of the button does not turn it off. It switches off only when the current through it falls to zero, which on AC happens at the end of every positive half-cycle. From then on the lamp stays dark until the gate is triggered again.&lt;/p&gt;&lt;p&gt;On AC an SCR passes only the positive half-cycles: the bright part of the lamp's wave.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le &lt;b&gt;thyristor&lt;/b&gt; (SCR) est une diode munie d'une gâchette. Il bloque le courant jusqu'à ce qu'un petit courant entre par la &lt;b&gt;gâchette (G)&lt;/b&gt; : appuyez sur &lt;b&gt;Amorcer&lt;/b&gt; et le thyristor conduit de l'anode (A) vers la cathode (K) ; la lampe s'allume.&lt;/p&gt;&lt;p&gt;Une fois amorcé, il &lt;b&gt;reste conducteur&lt;/b&gt; : relâcher le bouton ne l'éteint pas. Il ne se bloque que lorsque le courant qui le traverse retombe à zéro, ce qui, en alternatif, arrive à la fin de chaque alternance positive. La lampe reste alors éteinte jusqu'au prochain amorçage.&lt;/p&gt;&lt;p&gt;En alternatif, un thyristor ne laisse passer que les alternances positives : la partie claire de l'onde de la lampe.&lt;/p&gt;</translation>
    </message>
    <message id="SCR_anim_agora">
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message id="SCR_anim_rede">
        <source>Mains</source>
        <translation>Secteur</translation>
    </message>
    <message id="SCR_anim_lampada">
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message id="SCR_anim_disparo">
        <source>Trigger</source>
        <translation>Amorcer</translation>
    </message>
    <message id="SCR_anim_onda_rede">
        <source>Mains voltage</source>
        <translation>Tension secteur</translation>
    </message>
    <message id="SCR_anim_onda_lampada">
        <source>On the lamp</source>
        <translation>Sur la lampe</translation>
    </message>
    <message id="Triacs_anim_titulo">
        <source>A TRIAC dimmer</source>
        <translation>Un gradateur à triac</translation>
    </message>
    <message id="Triac_explicacao">
        <source>&lt;p&gt;A &lt;b&gt;TRIAC&lt;/b&gt; is like two SCRs back to back: once its gate fires it conducts in &lt;b&gt;both directions&lt;/b&gt;, until the current falls to zero at the end of each half-cycle.&lt;/p&gt;&lt;p&gt;In a &lt;b&gt;dimmer&lt;/b&gt; the potentiometer and the capacitor decide &lt;b&gt;when&lt;/b&gt; it fires: the capacitor charges through the potentiometer and, when its voltage reaches the &lt;b&gt;DIAC&lt;/b&gt;'s breakover voltage, the DIAC sends a pulse into the gate.&lt;/p&gt;&lt;p&gt;Slide to turn the potentiometer. &lt;b&gt;More resistance&lt;/b&gt; charges the capacitor more slowly: the TRIAC fires later in each half-cycle, the lamp gets less of the wave and glows dimmer. &lt;b&gt;Less resistance&lt;/b&gt; fires it earlier and the lamp glows brighter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un &lt;b&gt;triac&lt;/b&gt;, c'est comme deux thyristors tête-bêche : une fois amorcé par sa gâchette, il conduit dans les &lt;b&gt;deux sens&lt;/b&gt;, jusqu'à ce que le courant retombe à zéro à la fin de chaque alternance.&lt;/p&gt;&lt;p&gt;Dans un &lt;b&gt;gradateur&lt;/b&gt;, le potentiomètre et le condensateur décident du &lt;b&gt;moment&lt;/b&gt; de l'amorçage : le condensateur se charge à travers le potentiomètre et, quand sa tension atteint la tension de retournement du &lt;b&gt;diac&lt;/b&gt;, celui-ci envoie une impulsion dans la gâchette.&lt;/p&gt;&lt;p&gt;Faites glisser pour tourner le potentiomètre. &lt;b&gt;Plus de résistance&lt;/b&gt; charge le condensateur plus lentement : le triac s'amorce plus tard dans chaque alternance, la lampe reçoit moins de l'onde et éclaire moins. &lt;b&gt;Moins de résistance&lt;/b&gt; l'amorce plus tôt et la lampe éclaire davantage.&lt;/p&gt;</translation>
    </message>
    <message id="Triacs_anim_rede">
        <source>Mains</source>
        <translation>Secteur</translation>
    </message>
    <message id="Triacs_anim_lampada">
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message id="Triacs_anim_potenciometro">
        <source>Potentiometer</source>
        <translation>Potentiomètre</translation>
    </message>
    <message id="Triacs_anim_onda_rede">
        <source>Mains</source>
        <translation>Secteur</translation>
    </message>
    <message id="Triacs_anim_onda_gatilho">
        <source>Gate pulses</source>
        <translation>Impulsions de gâchette</translation>
    </message>
    <message id="Triacs_anim_onda_triac">
        <source>Across the TRIAC</source>
        <translation>Aux bornes du triac</translation>
    </message>
    <message id="Triacs_anim_onda_lampada">
        <source>On the lamp</source>
        <translation>Sur la lampe</translation>
    </message>
    <message id="Triacs_anim_onda_potencia">
        <source>Lamp power</source>
        <translation>Puissance de la lampe</translation>
    </message>
    <message id="capacitor_anim_titulo">
        <source>Charging a capacitor</source>
        <translation>La charge d'un condensateur</translation>
    </message>
    <message id="capacitor_anim_explicacao">
        <source>&lt;p&gt;Hold the &lt;b&gt;button&lt;/b&gt; to close the switch. The battery pulls electrons off one plate and pushes them onto the other: the plates fill with opposite &lt;b&gt;charges&lt;/b&gt; and the voltage between them rises.&lt;/p&gt;&lt;p&gt;At first the current is large; the fuller the capacitor, the closer its voltage comes to the battery's and the &lt;b&gt;smaller the current&lt;/b&gt;. The voltage rises along an exponential curve: after one time constant τ = R × C it reaches about 63 % of the battery's voltage, after five it is practically full.&lt;/p&gt;&lt;p&gt;Let go and the switch opens; the demonstration starts again from an empty capacitor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Maintenez le &lt;b&gt;bouton&lt;/b&gt; pour fermer l'interrupteur. La pile arrache des électrons à une armature et les pousse sur l'autre : les armatures se remplissent de &lt;b&gt;charges&lt;/b&gt; opposées et la tension entre elles monte.&lt;/p&gt;&lt;p&gt;Au début le courant est fort ; plus le condensateur se remplit, plus sa tension se rapproche de celle de la pile et &lt;b&gt;plus le courant diminue&lt;/b&gt;. La tension suit une courbe exponentielle : au bout d'une constante de temps τ = R × C elle atteint environ 63 % de la tension de la pile, au bout de cinq le condensateur est pratiquement chargé.&lt;/p&gt;&lt;p&gt;Relâchez : l'interrupteur s'ouvre et la démonstration repart d'un condensateur vide.&lt;/p&gt;</translation>
    </message>
    <message id="capacitor_anim_bateria">
        <source>Battery</source>
        <translation>Pile</translation>
    </message>
    <message id="capacitor_anim_capacitor">
        <source>Capacitor</source>
        <translation>Condensateur</translation>
    </message>
    <message id="capacitor_anim_chave">
        <source>Push-button</source>
        <translation>Bouton-poussoir</translation>
    </message>
    <message id="capacitor_anim_tempo">
        <source>time</source>
        <translation>temps</translation>
    </message>
    <message id="capacitor_anim_tensao">
        <source>Capacitor voltage</source>
        <translation>Tension du condensateur</translation>
    </message>
    <message id="capacitor_anim_corrente">
        <source>Current</source>
        <translation>Courant</translation>
    </message>
    <message id="capacitor_anim_liga">
        <source>Hold to close the switch</source>
        <translation>Maintenez pour fermer l'interrupteur</translation>
    </message>
    <message id="ard_t_como_funciona">
        <source>How it works</source>
        <translation>Comment ça marche</translation>
    </message>
    <message id="ard_t_pecas">
        <source>Parts</source>
        <translation>Matériel</translation>
    </message>
    <message id="ard_t_ligacoes">
        <source>Wiring</source>
        <translation>Câblage</translation>
    </message>
    <message id="ard_t_pecas_ligacoes">
        <source>Parts and wiring</source>
        <translation>Matériel et câblage</translation>
    </message>
    <message id="ard_t_sketch">
        <source>The sketch</source>
        <translation>Le croquis (sketch)</translation>
    </message>
    <message id="ard_t_serial">
        <source>Serial monitor</source>
        <translation>Moniteur série</translation>
    </message>
    <message id="ard_t_resultado">
        <source>Try it</source>
        <translation>À vous de jouer</translation>
    </message>
    <message id="ard_col_modulo">
        <source>Pin</source>
        <translation>Broche</translation>
    </message>
    <message id="ard_col_destino">
        <source>Connect to</source>
        <translation>Relier à</translation>
    </message>
    <message id="ard_uno_usb">
        <source>Arduino Uno and its USB cable</source>
        <translation>Arduino Uno et son câble USB</translation>
    </message>
    <message id="ard_jumpers">
        <source>Jumper wires</source>
        <translation>Fils de connexion (jumpers)</translation>
    </message>
    <message id="ard_protoboard">
        <source>A breadboard</source>
        <translation>Une plaque d'essai</translation>
    </message>
    <message id="ard_sem_biblioteca">
        <source>No extra library: everything this sketch uses comes with the Arduino IDE.</source>
        <translation>Aucune bibliothèque à ajouter : tout ce que ce croquis utilise est fourni avec l'IDE Arduino.</translation>
    </message>
    <message id="ard_deslize_passos">
        <source>Slide to go through the steps</source>
        <translation>Faites glisser pour parcourir les étapes</translation>
    </message>
    <message id="ard_referencia">
        <source>Language reference</source>
        <translation>Référence du langage</translation>
    </message>
    <message id="ard_link_bluetooth">
        <source>Next: lamps over Bluetooth</source>
        <translation>Ensuite : lampes en Bluetooth</translation>
    </message>
    <message id="ard_intro_t_o_que">
        <source>What the board is</source>
        <translation>Qu'est-ce que la carte ?</translation>
    </message>
    <message id="ard_intro_o_que">
        <source>Arduino is an open-source board built around a &lt;b&gt;microcontroller&lt;/b&gt;, a small computer on a single chip. On the Arduino Uno it is the ATmega328P, running at 16 MHz with 32 KB of program memory. You write a program, called a &lt;b&gt;sketch&lt;/b&gt;, on your computer and send it over USB; from then on the board runs it by itself, reading sensors and switching LEDs, buzzers and relays.</source>
        <translation>Arduino est une carte libre construite autour d'un &lt;b&gt;microcontrôleur&lt;/b&gt;, un petit ordinateur tenant sur une seule puce. Sur l'Arduino Uno, c'est l'ATmega328P, cadencé à 16 MHz avec 32 Ko de mémoire programme. Vous écrivez un programme, appelé &lt;b&gt;croquis&lt;/b&gt; (sketch), sur votre ordinateur et vous l'envoyez par USB ; ensuite la carte l'exécute toute seule : elle lit des capteurs et commande des LED, des buzzers et des relais.</translation>
    </message>
    <message id="ard_intro_t_pinos">
        <source>The pins</source>
        <translation>Les broches</translation>
    </message>
    <message id="ard_intro_col_pinos">
        <source>Pins</source>
        <translation>Broches</translation>
    </message>
    <message id="ard_intro_col_funcao">
        <source>What they do</source>
        <translation>À quoi elles servent</translation>
    </message>
    <message id="ard_intro_pino_digital">
        <source>Digital inputs and outputs: 0 V (LOW) or 5 V (HIGH). D0 and D1 also carry the USB serial link.</source>
        <translation>Entrées et sorties numériques : 0 V (LOW) ou 5 V (HIGH). D0 et D1 servent aussi à la liaison série USB.</translation>
    </message>
    <message id="ard_intro_pino_pwm">
        <source>PWM outputs: analogWrite() dims an LED or sets a motor's speed.</source>
        <translation>Sorties PWM : analogWrite() règle la luminosité d'une LED ou la vitesse d'un moteur.</translation>
    </message>
    <message id="ard_intro_pino_analog">
        <source>Analog inputs: analogRead() turns 0–5 V into a number from 0 to 1023.</source>
        <translation>Entrées analogiques : analogRead() convertit 0–5 V en un nombre de 0 à 1023.</translation>
    </message>
    <message id="ard_intro_pino_alim">
        <source>Supply for your modules; GND is the common 0 V.</source>
        <translation>Alimentation des modules ; GND est le 0 V commun.</translation>
    </message>
    <message id="ard_intro_pino_vin">
        <source>The supply from the round jack, before the regulator.</source>
        <translation>La tension de la prise d'alimentation, avant le régulateur.</translation>
    </message>
    <message id="ard_intro_pino_led">
        <source>The LED on the board, wired to pin 13.</source>
        <translation>La LED de la carte, reliée à la broche 13.</translation>
    </message>
    <message id="ard_intro_t_alimentacao">
        <source>Power</source>
        <translation>Alimentation</translation>
    </message>
    <message id="ard_intro_alimentacao">
        <source>Power the board through the USB cable (5 V) or with 7–12 V on the round jack; the on-board regulator makes the 5 V. A pin can safely give about 20 mA (40 mA is the absolute limit): enough for an LED with its resistor, never for a motor or a relay coil.</source>
        <translation>Alimentez la carte par le câble USB (5 V) ou avec 7 à 12 V sur la prise ronde ; le régulateur de la carte produit le 5 V. Une broche fournit sans risque environ 20 mA (40 mA est la limite absolue) : assez pour une LED avec sa résistance, jamais pour un moteur ou la bobine d'un relais.</translation>
    </message>
    <message id="ard_intro_t_ide">
        <source>The Arduino IDE</source>
        <translation>L'IDE Arduino</translation>
    </message>
    <message id="ard_intro_ide1">
        <source>Install the Arduino IDE from arduino.cc and plug the board in with its USB cable.</source>
        <translation>Installez l'IDE Arduino depuis arduino.cc et branchez la carte avec son câble USB.</translation>
    </message>
    <message id="ard_intro_ide2">
        <source>Choose Tools &gt; Board &gt; Arduino Uno, then the board's port under Tools &gt; Port.</source>
        <translation>Choisissez Outils &gt; Type de carte &gt; Arduino Uno, puis le port de la carte dans Outils &gt; Port.</translation>
    </message>
    <message id="ard_intro_ide3">
        <source>Verify (✓) compiles the sketch; Upload (→) compiles it and sends it to the board.</source>
        <translation>Vérifier (✓) compile le croquis ; Téléverser (→) le compile et l'envoie à la carte.</translation>
    </message>
    <message id="ard_intro_ide4">
        <source>Tools &gt; Serial Monitor shows what the board prints with Serial; set it to the sketch's speed (9600 baud here).</source>
        <translation>Outils &gt; Moniteur série affiche ce que la carte écrit avec Serial ; réglez-le sur la vitesse du croquis (ici 9600 bauds).</translation>
    </message>
    <message id="ard_intro_t_estrutura">
        <source>The structure of a sketch</source>
        <translation>La structure d'un croquis</translation>
    </message>
    <message id="ard_intro_estrutura">
        <source>Every sketch has two functions. &lt;b&gt;setup()&lt;/b&gt; runs once, when the board is powered or reset: set the pins' modes and start the serial link there. &lt;b&gt;loop()&lt;/b&gt; then runs over and over for as long as the board has power. This sketch blinks the LED on pin 13.</source>
        <translation>Tout croquis a deux fonctions. &lt;b&gt;setup()&lt;/b&gt; s'exécute une fois, à la mise sous tension ou après un reset : on y règle le mode des broches et on y démarre la liaison série. Ensuite &lt;b&gt;loop()&lt;/b&gt; s'exécute en boucle tant que la carte est alimentée. Ce croquis fait clignoter la LED de la broche 13.</translation>
    </message>
    <message id="ard_intro_c1">
        <source>The board's own LED is on pin 13</source>
        <translation>La LED de la carte est sur la broche 13</translation>
    </message>
    <message id="ard_intro_c2">
        <source>Once: the LED pin becomes an output</source>
        <translation>Une fois : la broche de la LED devient une sortie</translation>
    </message>
    <message id="ard_intro_c3">
        <source>Forever: on for 1 s, off for 1 s</source>
        <translation>En boucle : allumée 1 s, éteinte 1 s</translation>
    </message>
    <message id="ard_intro_serial">
        <source>After the upload the L LED changes state every second (one second on, the next off), and the serial monitor prints:</source>
        <translation>Après le téléversement, la LED L change d'état chaque seconde (allumée une seconde, éteinte la suivante) et le moniteur série affiche :</translation>
    </message>
    <message id="ard_vib_como">
        <source>The SW-420 module carries a vibration switch: a tiny spring contact that stays closed while the module is still and bounces open when it is shaken. An LM393 comparator turns that chatter into a clean digital signal on &lt;b&gt;DO&lt;/b&gt; (HIGH while it shakes); the blue trimmer sets how strong a knock must be.</source>
        <translation>Le module SW-420 porte un interrupteur à vibration : un minuscule contact à ressort, fermé quand le module est immobile, qui s'ouvre par à-coups quand on le secoue. Un comparateur LM393 transforme ces rebonds en un signal numérique net sur &lt;b&gt;DO&lt;/b&gt; (HIGH pendant la secousse) ; le potentiomètre bleu règle la force du choc nécessaire.</translation>
    </message>
    <message id="ard_vib_peca">
        <source>SW-420 vibration sensor module</source>
        <translation>Module capteur de vibrations SW-420</translation>
    </message>
    <message id="ard_vib_c1">
        <source>DO goes to pin 2; pin 13's LED shows each knock</source>
        <translation>DO sur la broche 2 ; la LED 13 montre chaque choc</translation>
    </message>
    <message id="ard_vib_c2">
        <source>Knocks counted since the start</source>
        <translation>Chocs comptés depuis le départ</translation>
    </message>
    <message id="ard_vib_c3">
        <source>HIGH: the switch opened, something shook it</source>
        <translation>HIGH : le contact s'est ouvert, il a été secoué</translation>
    </message>
    <message id="ard_vib_c4">
        <source>Wait, so one knock counts once</source>
        <translation>Attendre : un choc n'est compté qu'une fois</translation>
    </message>
    <message id="ard_vib_serial">
        <source>Tap the table next to the module: the L LED flashes and the monitor counts the knocks. If it reacts too little or all the time, turn the trimmer.</source>
        <translation>Tapotez la table à côté du module : la LED L s'allume brièvement et le moniteur compte les chocs. S'il réagit trop peu ou sans arrêt, tournez le potentiomètre.</translation>
    </message>
    <message id="ard_lm35_como">
        <source>The LM35 is a temperature sensor in a small three-legged TO-92 case. Its output rises by exactly &lt;b&gt;10 mV per degree Celsius&lt;/b&gt; (0 V at 0 °C, 250 mV at 25 °C), so it needs no calibration. The Arduino's converter splits 0–5 V into 1024 steps of about 4.9 mV, so the temperature is the reading × 500 / 1024.</source>
        <translation>Le LM35 est un capteur de température dans un petit boîtier TO-92 à trois pattes. Sa sortie augmente d'exactement &lt;b&gt;10 mV par degré Celsius&lt;/b&gt; (0 V à 0 °C, 250 mV à 25 °C) : aucun étalonnage n'est nécessaire. Le convertisseur de l'Arduino découpe 0–5 V en 1024 pas d'environ 4,9 mV ; la température vaut donc la mesure × 500 / 1024.</translation>
    </message>
    <message id="ard_lm35_peca">
        <source>LM35 temperature sensor (TO-92)</source>
        <translation>Capteur de température LM35 (TO-92)</translation>
    </message>
    <message id="ard_lm35_pernas">
        <source>Hold it with the flat face toward you and the legs down: left +Vs, middle Vout, right GND. Swapping +Vs and GND makes it hot.</source>
        <translation>Tenez-le face plate vers vous, pattes en bas : à gauche +Vs, au milieu Vout, à droite GND. Inverser +Vs et GND le fait chauffer.</translation>
    </message>
    <message id="ard_lm35_c1">
        <source>Vout of the LM35 goes to A0</source>
        <translation>Vout du LM35 sur A0</translation>
    </message>
    <message id="ard_lm35_c2">
        <source>5000 mV / 1024 steps, 10 mV per degree</source>
        <translation>5000 mV / 1024 pas, 10 mV par degré</translation>
    </message>
    <message id="ard_lm35_serial">
        <source>One line a second. Hold the sensor between your fingers and watch the temperature climb toward that of your skin.</source>
        <translation>Une ligne par seconde. Pincez le capteur entre vos doigts et regardez la température monter vers celle de votre peau.</translation>
    </message>
    <message id="ard_hall_como">
        <source>Inside the sensor a current flows through a thin semiconductor plate. A magnetic field across the plate pushes the moving charges toward one edge (the Lorentz force), so a small voltage, the &lt;b&gt;Hall voltage&lt;/b&gt;, appears across it in proportion to the field. The A3144 chip on the KY-003 module amplifies that voltage and pulls its output &lt;b&gt;LOW&lt;/b&gt; when a magnet's south pole comes close.</source>
        <translation>Dans le capteur, un courant traverse une fine plaque de semi-conducteur. Un champ magnétique perpendiculaire pousse les charges en mouvement vers un bord (force de Lorentz) : une petite tension, la &lt;b&gt;tension de Hall&lt;/b&gt;, apparaît entre les bords, proportionnelle au champ. La puce A3144 du module KY-003 amplifie cette tension et met sa sortie à &lt;b&gt;LOW&lt;/b&gt; quand le pôle sud d'un aimant approche.</translation>
    </message>
    <message id="ard_hall_peca">
        <source>KY-003 Hall-effect sensor module (A3144)</source>
        <translation>Module capteur à effet Hall KY-003 (A3144)</translation>
    </message>
    <message id="ard_hall_ima">
        <source>A small magnet</source>
        <translation>Un petit aimant</translation>
    </message>
    <message id="ard_hall_c1">
        <source>The output only pulls to GND: use the pull-up</source>
        <translation>La sortie ne tire que vers GND : activer le pull-up</translation>
    </message>
    <message id="ard_hall_c2">
        <source>Print only when the state changes</source>
        <translation>N'écrire que si l'état change</translation>
    </message>
    <message id="ard_hall_c3">
        <source>LOW: a magnet is near the sensor</source>
        <translation>LOW : un aimant est près du capteur</translation>
    </message>
    <message id="ard_hall_serial">
        <source>Bring the magnet close, then take it away: the module's LED and the L LED light up together. If nothing happens, turn the magnet over, since the A3144 answers to one pole only.</source>
        <translation>Approchez l'aimant puis éloignez-le : la LED du module et la LED L s'allument ensemble. S'il ne se passe rien, retournez l'aimant : l'A3144 ne réagit qu'à un seul pôle.</translation>
    </message>
    <message id="ard_dht_como">
        <source>The DHT11 holds two sensors: a humidity element whose resistance changes as it takes up water vapour, and an NTC thermistor for the temperature. A small chip inside measures both and sends the result as 40 bits over a single data wire. It covers 20–90 % relative humidity (±5 %) and 0–50 °C (±2 °C), and gives a new reading at most once a second.</source>
        <translation>Le DHT11 réunit deux capteurs : un élément d'humidité dont la résistance change quand il absorbe la vapeur d'eau, et une thermistance CTN pour la température. Une petite puce interne mesure les deux et envoie le résultat sous forme de 40 bits sur un seul fil de données. Il couvre 20 à 90 % d'humidité relative (±5 %) et 0 à 50 °C (±2 °C), avec au plus une nouvelle mesure par seconde.</translation>
    </message>
    <message id="ard_dht_peca">
        <source>DHT11 module (three pins, pull-up resistor on board)</source>
        <translation>Module DHT11 (trois broches, résistance de tirage intégrée)</translation>
    </message>
    <message id="ard_dht_lib">
        <source>Library: install &lt;b&gt;DHT sensor library&lt;/b&gt; by Adafruit under Sketch &gt; Include Library &gt; Manage Libraries; when the IDE offers &lt;b&gt;Adafruit Unified Sensor&lt;/b&gt; with it, accept.</source>
        <translation>Bibliothèque : installez &lt;b&gt;DHT sensor library&lt;/b&gt; d'Adafruit via Croquis &gt; Inclure une bibliothèque &gt; Gérer les bibliothèques ; quand l'IDE propose aussi &lt;b&gt;Adafruit Unified Sensor&lt;/b&gt;, acceptez.</translation>
    </message>
    <message id="ard_dht_c1">
        <source>Data pin and sensor type</source>
        <translation>Broche de données et type de capteur</translation>
    </message>
    <message id="ard_dht_c2">
        <source>At most one new reading a second</source>
        <translation>Au plus une nouvelle mesure par seconde</translation>
    </message>
    <message id="ard_dht_c3">
        <source>NaN: no answer, check the data wire</source>
        <translation>NaN : pas de réponse, vérifier le fil de données</translation>
    </message>
    <message id="ard_dht_serial">
        <source>A new line every two seconds (the DHT11 gives whole numbers). Breathe gently on the sensor and watch the humidity rise.</source>
        <translation>Une nouvelle ligne toutes les deux secondes (le DHT11 donne des nombres entiers). Soufflez doucement sur le capteur et regardez l'humidité monter.</translation>
    </message>
    <message id="ard_bt_como">
        <source>The HC-05 is a Bluetooth radio that behaves like a serial cable without the wire: what a paired phone sends over the 2.4 GHz link comes out of its &lt;b&gt;TXD&lt;/b&gt; pin as serial data, and what the Arduino writes to &lt;b&gt;RXD&lt;/b&gt; goes back to the phone. Its logic works at 3.3 V, so the Arduino's 5 V signal reaches RXD through a voltage divider (1 kΩ and 2 kΩ).</source>
        <translation>Le HC-05 est une radio Bluetooth qui se comporte comme un câble série sans fil : ce qu'envoie un téléphone appairé sur la liaison 2,4 GHz sort de sa broche &lt;b&gt;TXD&lt;/b&gt; en données série, et ce que l'Arduino écrit sur &lt;b&gt;RXD&lt;/b&gt; repart vers le téléphone. Sa logique fonctionne en 3,3 V : le signal 5 V de l'Arduino arrive donc sur RXD à travers un pont diviseur (1 kΩ et 2 kΩ).</translation>
    </message>
    <message id="ard_bt_peca">
        <source>HC-05 (or HC-06) Bluetooth module</source>
        <translation>Module Bluetooth HC-05 (ou HC-06)</translation>
    </message>
    <message id="ard_bt_resistores">
        <source>Resistors of 1 kΩ and 2 kΩ</source>
        <translation>Résistances de 1 kΩ et 2 kΩ</translation>
    </message>
    <message id="ard_bt_app">
        <source>A phone with a Bluetooth serial terminal app</source>
        <translation>Un téléphone avec une appli de terminal série Bluetooth</translation>
    </message>
    <message id="ard_bt_divisor">
        <source>D11 through the divider: 1 kΩ from D11 to RXD, 2 kΩ from RXD to GND</source>
        <translation>D11 via le pont : 1 kΩ de D11 à RXD, 2 kΩ de RXD à GND</translation>
    </message>
    <message id="ard_bt_lib">
        <source>Library: &lt;b&gt;SoftwareSerial&lt;/b&gt;, which comes with the IDE. It turns pins 10 and 11 into a second serial port, so the USB link stays free for the monitor.</source>
        <translation>Bibliothèque : &lt;b&gt;SoftwareSerial&lt;/b&gt;, fournie avec l'IDE. Elle fait des broches 10 et 11 un second port série, ce qui laisse la liaison USB libre pour le moniteur.</translation>
    </message>
    <message id="ard_bt_c1">
        <source>RX on 10 (from TXD), TX on 11 (to RXD)</source>
        <translation>RX sur 10 (depuis TXD), TX sur 11 (vers RXD)</translation>
    </message>
    <message id="ard_bt_c2">
        <source>The HC-05 talks at 9600 baud out of the box</source>
        <translation>Le HC-05 est réglé d'usine à 9600 bauds</translation>
    </message>
    <message id="ard_bt_c3">
        <source>'1' switches the LED on, '0' off</source>
        <translation>'1' allume la LED, '0' l'éteint</translation>
    </message>
    <message id="ard_bt_serial">
        <source>Pair the phone with HC-05 (PIN 1234 or 0000), connect from the terminal app and send 1 or 0: the L LED follows, the phone gets an answer and the serial monitor shows:</source>
        <translation>Appairez le téléphone avec HC-05 (code 1234 ou 0000), connectez-vous depuis l'appli de terminal et envoyez 1 ou 0 : la LED L suit, le téléphone reçoit une réponse et le moniteur série affiche :</translation>
    </message>
    <message id="ard_rele_como">
        <source>A relay is a switch worked by an electromagnet: current in its &lt;b&gt;coil&lt;/b&gt; pulls an iron armature, which moves the common contact &lt;b&gt;COM&lt;/b&gt; from &lt;b&gt;NC&lt;/b&gt; (normally closed) over to &lt;b&gt;NO&lt;/b&gt; (normally open). The coil needs about 70 mA, more than a pin can give, so the module drives it through a transistor. The &lt;b&gt;flyback diode&lt;/b&gt; across the coil carries the coil's current for a moment when it is switched off, so the voltage spike cannot destroy the transistor.</source>
        <translation>Un relais est un interrupteur actionné par un électroaimant : le courant dans sa &lt;b&gt;bobine&lt;/b&gt; attire une palette en fer qui fait passer le contact commun &lt;b&gt;COM&lt;/b&gt; de &lt;b&gt;NC&lt;/b&gt; (normalement fermé) à &lt;b&gt;NO&lt;/b&gt; (normalement ouvert). La bobine demande environ 70 mA, plus qu'une broche ne peut fournir : le module la commande par un transistor. La &lt;b&gt;diode de roue libre&lt;/b&gt; placée aux bornes de la bobine écoule son courant un instant à la coupure, et la surtension ne peut pas détruire le transistor.</translation>
    </message>
    <message id="ard_rele_aviso">
        <source>&lt;b&gt;Safety:&lt;/b&gt; practise with a low-voltage lamp on its own supply (12 V, for instance). Mains voltage can kill: leave mains wiring to a qualified electrician.</source>
        <translation>&lt;b&gt;Sécurité :&lt;/b&gt; entraînez-vous avec une lampe basse tension et sa propre alimentation (12 V par exemple). La tension du secteur peut tuer : laissez les branchements sur le secteur à un électricien qualifié.</translation>
    </message>
    <message id="ard_rele_peca">
        <source>5 V relay module, one channel</source>
        <translation>Module relais 5 V, une voie</translation>
    </message>
    <message id="ard_rele_lampada">
        <source>A 12 V lamp and its 12 V supply</source>
        <translation>Une lampe 12 V et son alimentation 12 V</translation>
    </message>
    <message id="ard_rele_com">
        <source>The + of the 12 V supply</source>
        <translation>Le + de l'alimentation 12 V</translation>
    </message>
    <message id="ard_rele_no">
        <source>One wire of the lamp; its other wire to the supply's −</source>
        <translation>Un fil de la lampe ; son autre fil au − de l'alimentation</translation>
    </message>
    <message id="ard_rele_c1">
        <source>Most modules switch on with LOW; if not, swap them</source>
        <translation>La plupart s'activent à LOW ; sinon, inverser</translation>
    </message>
    <message id="ard_rele_c2">
        <source>Level first, then output: no click at start</source>
        <translation>Niveau d'abord, sortie ensuite : pas de clic au démarrage</translation>
    </message>
    <message id="ard_rele_c3">
        <source>Lamp on for 2 s, off for 2 s</source>
        <translation>Lampe allumée 2 s, éteinte 2 s</translation>
    </message>
    <message id="ard_rele_serial">
        <source>The relay clicks every two seconds, its LED and the lamp follow, and the monitor shows:</source>
        <translation>Le relais claque toutes les deux secondes, sa LED et la lampe suivent, et le moniteur affiche :</translation>
    </message>
    <message id="ard_ntc_como">
        <source>An NTC thermistor is a resistor made of a semiconducting metal oxide: the warmer it gets, the more charge carriers are set free, so its resistance &lt;b&gt;falls&lt;/b&gt; (Negative Temperature Coefficient). A common 10 kΩ NTC reads 10 kΩ at 25 °C and about 3.6 kΩ at 50 °C (β = 3950). In series with a fixed 10 kΩ resistor it forms a voltage divider; the sketch turns the voltage on A0 into a resistance, then into a temperature with the β equation.</source>
        <translation>Une thermistance CTN (NTC) est une résistance en oxyde métallique semi-conducteur : plus elle chauffe, plus des porteurs de charge sont libérés, et sa résistance &lt;b&gt;baisse&lt;/b&gt; (coefficient de température négatif). Une CTN courante de 10 kΩ vaut 10 kΩ à 25 °C et environ 3,6 kΩ à 50 °C (β = 3950). En série avec une résistance fixe de 10 kΩ, elle forme un pont diviseur ; le croquis convertit la tension de A0 en résistance, puis en température avec l'équation β.</translation>
    </message>
    <message id="ard_ntc_peca">
        <source>10 kΩ NTC thermistor (β = 3950)</source>
        <translation>Thermistance CTN 10 kΩ (β = 3950)</translation>
    </message>
    <message id="ard_ntc_resistor">
        <source>A 10 kΩ resistor (brown, black, orange)</source>
        <translation>Une résistance de 10 kΩ (marron, noir, orange)</translation>
    </message>
    <message id="ard_ntc_resistor_curto">
        <source>10 kΩ resistor</source>
        <translation>Résistance 10 kΩ</translation>
    </message>
    <message id="ard_ntc_c1">
        <source>Fixed resistor; NTC: 10 kOhm at 25 C, beta 3950</source>
        <translation>Résistance fixe ; CTN : 10 kOhm à 25 C, bêta 3950</translation>
    </message>
    <message id="ard_ntc_c2">
        <source>0 or 1023: a wire is loose</source>
        <translation>0 ou 1023 : un fil est débranché</translation>
    </message>
    <message id="ard_ntc_c3">
        <source>The NTC is the lower half of the divider</source>
        <translation>La CTN est la moitié basse du pont</translation>
    </message>
    <message id="ard_ntc_c4">
        <source>Beta equation in kelvin, then Celsius</source>
        <translation>Équation bêta en kelvins, puis en Celsius</translation>
    </message>
    <message id="ard_ntc_serial">
        <source>At room temperature the NTC reads about 10 kΩ and 25 °C. Pinch it between your fingers: the resistance goes down and the temperature goes up.</source>
        <translation>À température ambiante, la CTN indique environ 10 kΩ et 25 °C. Pincez-la entre vos doigts : la résistance baisse et la température monte.</translation>
    </message>
    <message id="ard_joy_como">
        <source>The joystick module (KY-023) holds two 10 kΩ potentiometers, one for each axis, and a push button under the stick. Each potentiometer gives 0 to 5 V, which analogRead() turns into 0 to 1023: about 512 with the stick at rest. Pressing the stick down connects SW to GND.</source>
        <translation>Le module joystick (KY-023) contient deux potentiomètres de 10 kΩ, un par axe, et un bouton-poussoir sous le manche. Chaque potentiomètre donne 0 à 5 V, que analogRead() convertit en 0 à 1023 : environ 512 manche au repos. Appuyer sur le manche relie SW à GND.</translation>
    </message>
    <message id="ard_joy_peca">
        <source>KY-023 joystick module</source>
        <translation>Module joystick KY-023</translation>
    </message>
    <message id="ard_joy_c1">
        <source>The two axes on analog pins, the button on 2</source>
        <translation>Axes sur les broches analogiques, bouton sur 2</translation>
    </message>
    <message id="ard_joy_c2">
        <source>SW goes to GND when pressed: use the pull-up</source>
        <translation>SW passe à GND si on appuie : activer le pull-up</translation>
    </message>
    <message id="ard_joy_c3">
        <source>0 to 1023 on each axis, about 512 at rest</source>
        <translation>0 à 1023 par axe, environ 512 au repos</translation>
    </message>
    <message id="ard_joy_serial">
        <source>Open the serial monitor at 9600 baud: five lines a second. Move the stick and press it:</source>
        <translation>Ouvrez le moniteur série à 9600 bauds : cinq lignes par seconde. Bougez le manche et appuyez dessus :</translation>
    </message>
    <message id="ard_joy_resultado">
        <source>At rest both axes read about 512; at the ends each axis runs from 0 to 1023, and pressing the stick reads &lt;b&gt;pressed&lt;/b&gt;. Next idea: use x and y to steer a servo, or a game on the computer.</source>
        <translation>Au repos, les deux axes valent environ 512 ; aux extrémités chaque axe va de 0 à 1023, et un appui sur le manche affiche &lt;b&gt;pressed&lt;/b&gt;. Idée suivante : utilisez x et y pour piloter un servo ou un jeu sur l'ordinateur.</translation>
    </message>
    <message id="ard_buz_como">
        <source>A passive buzzer is a transducer with no oscillator of its own: a piezo disc, whose ceramic bends with the voltage, or a small coil whose magnet pulls a metal disc. A steady voltage gives at most a click; a voltage switched on and off makes it vibrate and sound. &lt;b&gt;tone(pin, frequency)&lt;/b&gt; switches the pin at that frequency, so you choose the pitch: 262 Hz is middle C. An active buzzer carries its own oscillator and beeps at one pitch only.</source>
        <translation>Un buzzer passif est un transducteur sans oscillateur propre : un disque piézoélectrique, dont la céramique se courbe sous la tension, ou une petite bobine dont l'aimant attire un disque métallique. Une tension fixe donne au plus un clic ; une tension hachée le fait vibrer et sonner. &lt;b&gt;tone(broche, fréquence)&lt;/b&gt; commute la broche à cette fréquence : c'est vous qui choisissez la note, 262 Hz étant le do central. Un buzzer actif a son propre oscillateur et ne bipe que sur une note.</translation>
    </message>
    <message id="ard_buz_peca">
        <source>Passive buzzer (or a small piezo disc)</source>
        <translation>Buzzer passif (ou petit disque piézo)</translation>
    </message>
    <message id="ard_buz_resistor">
        <source>A 100 Ω resistor (brown, black, brown)</source>
        <translation>Une résistance de 100 Ω (marron, noir, marron)</translation>
    </message>
    <message id="ard_buz_ligacao_mais">
        <source>D8, through the 100 Ω resistor</source>
        <translation>D8, à travers la résistance de 100 Ω</translation>
    </message>
    <message id="ard_buz_c1">
        <source>C D E F G A B C, in hertz</source>
        <translation>Do ré mi fa sol la si do, en hertz</translation>
    </message>
    <message id="ard_buz_c2">
        <source>Each note for 300 ms, then a short gap</source>
        <translation>Chaque note 300 ms, puis un court silence</translation>
    </message>
    <message id="ard_buz_c3">
        <source>A rest before the scale starts again</source>
        <translation>Une pause avant que la gamme reprenne</translation>
    </message>
    <message id="ard_buz_resultado">
        <source>You hear the scale climb from one C to the next, again and again, and the monitor names each note:</source>
        <translation>Vous entendez la gamme monter d'un do au suivant, encore et encore, et le moniteur nomme chaque note :</translation>
    </message>
    <message id="ard_buz_proximo">
        <source>Next project: the same Arduino can switch real lamps from a phone over Bluetooth. The button below opens a step-by-step tutorial.</source>
        <translation>Projet suivant : le même Arduino peut allumer de vraies lampes depuis un téléphone, en Bluetooth. Le bouton ci-dessous ouvre un tutoriel pas à pas.</translation>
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
        <translation>Touchez deux pattes avec les pointes, choisissez un calibre en ohms et tournez l'axe avec le curseur.</translation>
    </message>
    <message id="medicoes_potenciometro_slider">
        <source>Shaft position</source>
        <translation>Position de l'axe</translation>
    </message>
    <message id="medicoes_potenciometro_esq">
        <source>Left end to wiper</source>
        <translation>Extrémité gauche au curseur</translation>
    </message>
    <message id="medicoes_potenciometro_dir">
        <source>Wiper to right end</source>
        <translation>Curseur à l'extrémité droite</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo1">
        <source>Turn the dial to the 20k range: the whole track is 10 kΩ.</source>
        <translation>Tournez le sélecteur sur le calibre 20k : la piste entière fait 10 kΩ.</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo2">
        <source>Touch one end leg and the middle leg, the wiper.</source>
        <translation>Touchez une patte d'extrémité et la patte du milieu, le curseur.</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo3">
        <source>Turn the shaft: the reading follows the wiper.</source>
        <translation>Tournez l'axe : la lecture suit le curseur.</translation>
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
        <translation>Choisissez un calibre en ohms et touchez deux bornes d'un même enroulement ; essayez aussi une pointe sur chaque enroulement.</translation>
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
        <translation>Touchez les deux extrémités du primaire : l'enroulement entier fait 72 Ω.</translation>
    </message>
    <message id="medicoes_indutores_video_passo3">
        <source>One probe on each winding: no reading, the windings are insulated.</source>
        <translation>Une pointe sur chaque enroulement : aucune lecture, les enroulements sont isolés.</translation>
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
        <translation>Tournez le sélecteur sur le test diode, pointe rouge sur l'anode et noire sur la cathode, côté bague ; puis inversez-les.</translation>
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
        <translation>Tournez le sélecteur sur le test diode.</translation>
    </message>
    <message id="medicoes_diodo_video_passo2">
        <source>Red probe on the anode, black probe on the cathode, the side with the ring.</source>
        <translation>Pointe rouge sur l'anode, pointe noire sur la cathode, côté bague.</translation>
    </message>
    <message id="medicoes_diodo_video_passo3">
        <source>A good diode reads 541 this way and nothing the other way.</source>
        <translation>Une diode saine affiche 541 dans ce sens et rien dans l'autre.</translation>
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
        <translation>Tournez le sélecteur sur le test diode, pointe rouge sur la patte longue et noire sur la courte : la LED s'allume.</translation>
    </message>
    <message id="medicoes_Led_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Tournez le sélecteur sur le test diode.</translation>
    </message>
    <message id="medicoes_Led_video_passo2">
        <source>Red probe on the longer leg, the anode; black on the flat side, the cathode.</source>
        <translation>Pointe rouge sur la patte la plus longue, l'anode ; noire côté méplat, la cathode.</translation>
    </message>
    <message id="medicoes_Led_video_passo3">
        <source>The display reads 541 and the LED glows faintly.</source>
        <translation>L'écran affiche 1800, la tension directe d'environ 1,8 V de la LED rouge, et la LED s'allume faiblement.</translation>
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
        <translation>&lt;p&gt;Sur ses calibres d'ohmmètre, un multimètre à aiguille fait passer un petit courant tiré de sa propre pile, et sur la plupart d'entre eux c'est le cordon &lt;b&gt;noir&lt;/b&gt; qui est relié au pôle positif. Voilà pourquoi les pointes se placent à l'inverse d'un multimètre numérique.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. La jonction de gâchette.&lt;/b&gt; Mettez le sélecteur sur &lt;b&gt;×1&lt;/b&gt;. Pointe noire sur la gâchette (G), pointe rouge sur la cathode (K) : la jonction gâchette–cathode conduit et l'aiguille indique environ &lt;b&gt;10 Ω&lt;/b&gt;. Sur les calibres plus élevés, la même jonction indique presque 0. Pointes inversées, l'aiguille ne bouge pas.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. L'essai d'amorçage.&lt;/b&gt; Sur ×1, pointe rouge sur la cathode, pointe noire sur l'anode (A) : un SCR en bon état reste bloqué et l'aiguille ne bouge pas. Appuyez sur &lt;b&gt;Amorcer&lt;/b&gt; : la gâchette est reliée un instant à l'anode, le SCR s'amorce et l'aiguille va vers &lt;b&gt;4 Ω&lt;/b&gt; environ. Elle y reste quand vous relâchez, car le courant du multimètre suffit à maintenir le SCR conducteur. Soulevez une pointe de l'anode ou de la cathode et le SCR se bloque.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Un SCR défectueux.&lt;/b&gt; Grillé, il ne fait jamais bouger l'aiguille. En court-circuit, il indique presque 0 Ω sans aucun amorçage.&lt;/p&gt;</translation>
    </message>
    <message id="medicoes_triac_info">
        <source>&lt;p&gt;On its resistance ranges a needle multimeter drives a small current from its own battery through the component.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. The gate.&lt;/b&gt; Turn the dial to &lt;b&gt;×1&lt;/b&gt;. Red tip on the gate (G), black tip on MT1 or MT2: the needle reads about &lt;b&gt;10 Ω&lt;/b&gt;. On the other resistance ranges it reads almost 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. The trigger test.&lt;/b&gt; One tip on MT1, the other on MT2, in either order: a good TRIAC stays off. Press &lt;b&gt;Trigger&lt;/b&gt; for a moment: the TRIAC switches on, the needle goes to about &lt;b&gt;4 Ω&lt;/b&gt; and stays there after you let go. A TRIAC conducts both ways, so swapping the tips gives the same result. Lift a tip from MT1 or MT2 and it switches off.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty TRIAC.&lt;/b&gt; A burned-out one never moves the needle; a shorted one reads almost 0 Ω between its legs without any trigger.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sur ses calibres d'ohmmètre, un multimètre à aiguille fait passer dans le composant un petit courant tiré de sa propre pile.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. La gâchette.&lt;/b&gt; Mettez le sélecteur sur &lt;b&gt;×1&lt;/b&gt;. Pointe rouge sur la gâchette (G), pointe noire sur A1 (MT1) : l'aiguille indique environ &lt;b&gt;10 Ω&lt;/b&gt;. Sur les autres calibres d'ohmmètre, elle indique presque 0. La jonction de gâchette ne touche que MT1 : entre G et MT2, un triac en bon état n'indique rien.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. L'essai d'amorçage.&lt;/b&gt; Une pointe sur MT1, l'autre sur MT2, dans n'importe quel ordre : un triac en bon état reste bloqué. Appuyez un instant sur &lt;b&gt;Amorcer&lt;/b&gt; : le triac s'amorce, l'aiguille va vers &lt;b&gt;4 Ω&lt;/b&gt; environ et y reste quand vous relâchez. Un triac conduit dans les deux sens : en inversant les pointes, on obtient le même résultat. Soulevez une pointe de MT1 ou de MT2 et il se bloque.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Un triac défectueux.&lt;/b&gt; Grillé, il ne fait jamais bouger l'aiguille ; en court-circuit, il indique presque 0 Ω entre ses pattes sans aucun amorçage.&lt;/p&gt;</translation>
    </message>
    <message id="medicoes_tju_info">
        <source>&lt;p&gt;A unijunction transistor (UJT) is a bar of N-type silicon with a base contact at each end, B1 and B2, and a small P-type emitter (E) in between.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Between the bases.&lt;/b&gt; The bar is a plain resistor of a few kilo-ohms, the same both ways: on &lt;b&gt;×100&lt;/b&gt; the needle reads about 50, on &lt;b&gt;×1k&lt;/b&gt; about 4 and on &lt;b&gt;×10k&lt;/b&gt; almost 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The emitter junction.&lt;/b&gt; Red tip on the emitter, black tip on B1 or B2: the junction reads about 50 on ×1k and about 4 on ×10k. With the black tip on the emitter it reads nothing: the junction conducts one way only.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty UJT.&lt;/b&gt; A burned-out one reads nothing anywhere; a shorted one reads almost 0 Ω between any two legs on every resistance range.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un transistor unijonction (UJT) est un barreau de silicium de type N avec un contact de base à chaque extrémité, B1 et B2, et un petit émetteur de type P (E) entre les deux.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Entre les bases.&lt;/b&gt; Le barreau est une simple résistance de quelques kilo-ohms, la même dans les deux sens : sur &lt;b&gt;×100&lt;/b&gt; l'aiguille indique environ 50, sur &lt;b&gt;×1k&lt;/b&gt; environ 4 et sur &lt;b&gt;×10k&lt;/b&gt; presque 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;La jonction d'émetteur.&lt;/b&gt; Sur les calibres d'ohmmètre, la pointe noire porte le plus de la pile ; la jonction conduit donc avec la pointe noire sur l'émetteur et la rouge sur B1 ou B2 : elle indique environ 50 sur ×1k et environ 4 sur ×10k. Pointe rouge sur l'émetteur, rien : la jonction ne conduit que dans un sens.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Un UJT défectueux.&lt;/b&gt; Grillé, il n'indique rien nulle part ; en court-circuit, il indique presque 0 Ω entre deux pattes quelconques sur tous les calibres d'ohmmètre.&lt;/p&gt;</translation>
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
        <translation>Pointe noire sur la gâchette, rouge sur la cathode : l'aiguille indique environ 10 Ω.</translation>
    </message>
    <message id="Se_inverter_ponteiras">
        <source>Swap the probes and the needle stays put: the junction conducts one way only.</source>
        <translation>Inversez les pointes : l'aiguille ne bouge plus, la jonction ne conduit que dans un sens.</translation>
    </message>
    <message id="Colocando_ponteira_preta">
        <source>Black probe on the anode, red on the cathode: a touch of the trigger and the needle goes to about 4 Ω and stays.</source>
        <translation>Pointe noire sur l'anode, rouge sur la cathode : une impulsion d'amorçage et l'aiguille va vers 4 Ω et y reste.</translation>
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
        <translation>Pointe rouge sur la gâchette, noire sur MT1 : l'aiguille indique environ 10 Ω.</translation>
    </message>
    <message id="triac_video_passo3">
        <source>One probe on MT1, the other on MT2: a good TRIAC stays off.</source>
        <translation>Une pointe sur MT1, l'autre sur MT2 : un triac en bon état reste bloqué.</translation>
    </message>
    <message id="triac_video_passo4">
        <source>A touch of the trigger: the TRIAC switches on, the needle goes to about 4 Ω and stays.</source>
        <translation>Une impulsion d'amorçage : le triac conduit, l'aiguille va vers 4 Ω et y reste.</translation>
    </message>
    <message id="triac_video_passo5">
        <source>Lift a probe from a main terminal and the TRIAC switches off.</source>
        <translation>Soulevez une pointe d'une borne principale et le triac se bloque.</translation>
    </message>
    <message id="tju_video_passo1">
        <source>On ×100, probes on B1 and B2: the bar between the bases reads about 50.</source>
        <translation>Sur ×100, pointes sur B1 et B2 : le barreau entre les bases indique environ 50.</translation>
    </message>
    <message id="tju_video_passo2">
        <source>On ×1k the same two legs read about 4.</source>
        <translation>Sur ×1k, les deux mêmes pattes indiquent environ 4.</translation>
    </message>
    <message id="tju_video_passo3">
        <source>Red probe on the emitter, black on B1: on ×1k the junction reads about 50.</source>
        <translation>Pointe noire sur l'émetteur, rouge sur B1 : sur ×1k la jonction indique environ 50. Sur les calibres d'ohmmètre, la pointe noire porte le plus de la pile.</translation>
    </message>
    <message id="tju_video_passo4">
        <source>Black probe on the emitter: nothing. The junction conducts one way only.</source>
        <translation>Pointe rouge sur l'émetteur : rien. La jonction ne conduit que dans un sens.</translation>
    </message>
    <message id="licao_titulo_conceitos">
        <source>Basic concepts</source>
        <translation>Notions de base</translation>
    </message>
    <message id="licao_titulo_resistor">
        <source>Resistors</source>
        <translation>Résistances</translation>
    </message>
    <message id="licao_titulo_capacitores">
        <source>Capacitors</source>
        <translation>Condensateurs</translation>
    </message>
    <message id="licao_titulo_diodos">
        <source>Diodes</source>
        <translation>Diodes</translation>
    </message>
    <message id="licao_titulo_potenciometro">
        <source>Potentiometers</source>
        <translation>Potentiomètres</translation>
    </message>
    <message id="licao_titulo_transistor">
        <source>Bipolar transistors</source>
        <translation>Transistors bipolaires</translation>
    </message>
    <message id="licao_titulo_fontes">
        <source>AC sources</source>
        <translation>Sources de tension alternative</translation>
    </message>
    <message id="licao_titulo_fontes_DC">
        <source>DC generators</source>
        <translation>Génératrices à courant continu</translation>
    </message>
    <message id="licao_titulo_indutores">
        <source>Inductors</source>
        <translation>Bobines</translation>
    </message>
    <message id="licao_titulo_diodos_zener">
        <source>Zener diodes</source>
        <translation>Diodes Zener</translation>
    </message>
    <message id="licao_titulo_Triacs">
        <source>TRIACs</source>
        <translation>Triacs</translation>
    </message>
    <message id="licao_titulo_fet">
        <source>Field-effect transistors</source>
        <translation>Transistors à effet de champ</translation>
    </message>
    <message id="licao_titulo_SCR">
        <source>SCRs</source>
        <translation>Thyristors (SCR)</translation>
    </message>
    <message id="licao_titulo_Diac">
        <source>DIACs</source>
        <translation>Diacs</translation>
    </message>
    <message id="licao_titulo_microfone">
        <source>Microphones</source>
        <translation>Microphones</translation>
    </message>
    <message id="licao_titulo_Fototransistor">
        <source>Phototransistors</source>
        <translation>Phototransistors</translation>
    </message>
    <message id="licao_titulo_capacitor_variavel">
        <source>Variable capacitors</source>
        <translation>Condensateurs variables</translation>
    </message>
    <message id="licao_titulo_TJU">
        <source>Unijunction transistors</source>
        <translation>Transistors unijonction</translation>
    </message>
    <message id="licao_titulo_Led">
        <source>LEDs</source>
        <translation>LED</translation>
    </message>
    <message id="licao_btn_4faixas">
        <source>4-band colour code</source>
        <translation>Code couleur à 4 anneaux</translation>
    </message>
    <message id="licao_btn_5faixas">
        <source>5-band colour code</source>
        <translation>Code couleur à 5 anneaux</translation>
    </message>
    <message id="licao_btn_medir">
        <source>Measure it on the bench</source>
        <translation>Mesurer sur l'établi</translation>
    </message>
    <message id="licao_btn_medir_trafo">
        <source>Measure a transformer</source>
        <translation>Mesurer un transformateur</translation>
    </message>
    <message id="licao_btn_animacao">
        <source>Watch it work</source>
        <translation>Le voir fonctionner</translation>
    </message>
    <message id="licao_btn_gerador_dc">
        <source>DC generator</source>
        <translation>Génératrice à courant continu</translation>
    </message>
    <message id="licao_btn_gerador_ac">
        <source>AC generator</source>
        <translation>Générateur alternatif</translation>
    </message>
    <message id="licao_btn_cores_indutor">
        <source>Inductor colour code</source>
        <translation>Code couleur des bobines</translation>
    </message>
    <message id="licao_btn_calc_zener">
        <source>Zener regulator calculator</source>
        <translation>Calcul du régulateur Zener</translation>
    </message>
    <message id="licao_btn_calc_led">
        <source>Series resistor calculator</source>
        <translation>Calcul de la résistance série</translation>
    </message>
    <message id="licao_link_circuito">
        <source>Simulation: build DC circuits</source>
        <translation>Simulation : circuits en continu</translation>
    </message>
    <message id="licao_link_capacitor">
        <source>Simulation: capacitor lab</source>
        <translation>Simulation : labo des condensateurs</translation>
    </message>
    <message id="licao_link_faraday">
        <source>Simulation: Faraday's law</source>
        <translation>Simulation : loi de Faraday</translation>
    </message>
    <message id="licao_link_estatica">
        <source>Simulation: static electricity</source>
        <translation>Simulation : électricité statique</translation>
    </message>
    <message id="licao_link_atomo">
        <source>Simulation: build an atom</source>
        <translation>Simulation : construire un atome</translation>
    </message>
    <message id="licao_legenda_simbolo">
        <source>Schematic symbol</source>
        <translation>Symbole du schéma</translation>
    </message>
    <message id="licao_legenda_peca">
        <source>The real part</source>
        <translation>Le composant réel</translation>
    </message>
    <message id="Eletricidade">
        <source>Electricity</source>
        <translation>Électricité</translation>
    </message>
    <message id="tensao">
        <source>Voltage</source>
        <translation>Tension</translation>
    </message>
    <message id="corrente">
        <source>Current</source>
        <translation>Courant</translation>
    </message>
    <message id="resistencia">
        <source>Resistance</source>
        <translation>Résistance</translation>
    </message>
    <message id="conceitos_hidrogenio">
        <source>Hydrogen</source>
        <translation>Hydrogène</translation>
    </message>
    <message id="conceitos_litio">
        <source>Lithium</source>
        <translation>Lithium</translation>
    </message>
    <message id="diac_fonte">
        <source>Supply</source>
        <translation>Alimentation</translation>
    </message>
    <message id="diac_sobre">
        <source>Across the DIAC (V)</source>
        <translation>Aux bornes du diac (V)</translation>
    </message>
    <message id="diac_dica">
        <source>Move the slider to raise the supply. Up to about 30 V the DIAC blocks and holds the whole voltage; from 31 V it breaks over, conducts, and the lamp lights.</source>
        <translation>Déplacez le curseur pour augmenter la tension. Jusqu'à 30 V environ, le diac bloque et supporte toute la tension ; à partir de 31 V, il s'amorce, conduit et la lampe s'allume.</translation>
    </message>
    <message id="gerador_legenda">
        <source>A coil turns between the poles of a magnet: the electrons in the wires are pushed to and fro and the needle follows them.</source>
        <translation>Une bobine tourne entre les pôles d'un aimant : les électrons des fils sont poussés dans un sens puis dans l'autre, et l'aiguille les suit.</translation>
    </message>
    <message id="capvar_ver_fotos">
        <source>See real variable capacitors</source>
        <translation>Voir de vrais condensateurs variables</translation>
    </message>
    <message id="capvar_foto_tandem">
        <source>Two-gang air-dielectric tuning capacitor from a radio: turning the shaft slides the moving plates between the fixed ones.</source>
        <translation>Condensateur variable double à air, tiré d'un poste de radio : en tournant l'axe, les lames mobiles s'engagent entre les lames fixes.</translation>
    </message>
    <message id="capvar_foto_trimmer">
        <source>Ceramic trimmer capacitor: set once with a small screwdriver to calibrate a circuit.</source>
        <translation>Condensateur ajustable céramique : réglé une fois pour toutes avec un petit tournevis pour étalonner un circuit.</translation>
    </message>
    <message id="microfone_membrana">
        <source>membrane</source>
        <translation>membrane</translation>
    </message>
    <message id="microfone_sinal">
        <source>signal at the output</source>
        <translation>signal en sortie</translation>
    </message>
    <message id="microfone_play">
        <source>Play the clip</source>
        <translation>Lire l'animation</translation>
    </message>
    <message id="microfone_circuito">
        <source>Amplifier circuit</source>
        <translation>Circuit amplificateur</translation>
    </message>
    <message id="microfone_circuito_texto">
        <source>&lt;p&gt;An electret capsule gets its supply through the &lt;b&gt;2k2&lt;/b&gt; resistor. The &lt;b&gt;10 µF&lt;/b&gt; capacitor lets the audio signal through and blocks the DC. The op-amp, with its + input held at half the supply, amplifies the signal &lt;b&gt;10 times&lt;/b&gt;: gain = −100 kΩ / 10 kΩ (the minus sign means the output is inverted).&lt;/p&gt;</source>
        <translation>&lt;p&gt;La capsule électret est alimentée par la résistance de &lt;b&gt;2k2&lt;/b&gt;. Le condensateur de &lt;b&gt;10 µF&lt;/b&gt; laisse passer le signal audio et bloque le continu. L'amplificateur opérationnel, dont l'entrée + est maintenue à la moitié de l'alimentation, amplifie le signal &lt;b&gt;10 fois&lt;/b&gt; : gain = −100 kΩ / 10 kΩ (le signe moins indique que la sortie est inversée).&lt;/p&gt;</translation>
    </message>
    <message id="Eletricidade_texto">
        <source>&lt;h3&gt;Everything is made of atoms&lt;/h3&gt;&lt;p&gt;An atom has a tiny &lt;b&gt;nucleus&lt;/b&gt;, with &lt;b&gt;protons&lt;/b&gt; (positive charge) and neutrons (no charge), and &lt;b&gt;electrons&lt;/b&gt; (negative charge) that move around it. In the pictures the electrons orbit the nucleus.&lt;/p&gt;&lt;p&gt;A whole atom has as many electrons as protons, so it is neutral. Charge is measured in &lt;b&gt;coulombs (C)&lt;/b&gt;; one electron carries only 1.6 × 10&lt;sup&gt;−19&lt;/sup&gt; C.&lt;/p&gt;&lt;h3&gt;Charges push and pull&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Like charges repel; opposite charges attract.&lt;/li&gt;&lt;li&gt;Rubbing a balloon on your hair moves electrons from one to the other: that is &lt;b&gt;static electricity&lt;/b&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Conductors and insulators&lt;/h3&gt;&lt;p&gt;In metals such as copper, the outermost electron of each atom is loosely held (like lithium's outer electron in the picture) and moves freely from atom to atom. That is why metals &lt;b&gt;conduct&lt;/b&gt;. In plastic, glass or dry wood the electrons stay bound: they are &lt;b&gt;insulators&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Electricity&lt;/b&gt; is the study of these charges, at rest and in motion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tout est fait d'atomes&lt;/h3&gt;&lt;p&gt;Un atome possède un minuscule &lt;b&gt;noyau&lt;/b&gt;, formé de &lt;b&gt;protons&lt;/b&gt; (charge positive) et de neutrons (sans charge), et des &lt;b&gt;électrons&lt;/b&gt; (charge négative) qui se déplacent autour. Sur les images, les électrons tournent autour du noyau.&lt;/p&gt;&lt;p&gt;Un atome complet a autant d'électrons que de protons : il est neutre. La charge se mesure en &lt;b&gt;coulombs (C)&lt;/b&gt; ; un électron ne porte que 1,6 × 10&lt;sup&gt;−19&lt;/sup&gt; C.&lt;/p&gt;&lt;h3&gt;Les charges se repoussent et s'attirent&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Deux charges de même signe se repoussent ; deux charges de signes contraires s'attirent.&lt;/li&gt;&lt;li&gt;Frotter un ballon sur ses cheveux fait passer des électrons de l'un à l'autre : c'est l'&lt;b&gt;électricité statique&lt;/b&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Conducteurs et isolants&lt;/h3&gt;&lt;p&gt;Dans les métaux comme le cuivre, l'électron le plus externe de chaque atome est peu lié (comme l'électron externe du lithium sur l'image) et passe librement d'un atome à l'autre. C'est pourquoi les métaux &lt;b&gt;conduisent&lt;/b&gt;. Dans le plastique, le verre ou le bois sec, les électrons restent liés : ce sont des &lt;b&gt;isolants&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;L'&lt;b&gt;électricité&lt;/b&gt; étudie ces charges, au repos et en mouvement.&lt;/p&gt;</translation>
    </message>
    <message id="Tensao_texto">
        <source>&lt;h3&gt;What voltage is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Voltage&lt;/b&gt; is the difference of electric potential between two points: the “push” that makes charges move. It is measured in &lt;b&gt;volts (V)&lt;/b&gt;; 1 V means 1 joule of energy for every coulomb of charge.&lt;/p&gt;&lt;h3&gt;Where it comes from&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;A battery: 1.5 V (AA cell), 9 V.&lt;/li&gt;&lt;li&gt;A USB charger: 5 V. A car battery: 12 V.&lt;/li&gt;&lt;li&gt;The mains socket: 120 V, 127 V or 220–230 V, alternating.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;In the picture&lt;/h3&gt;&lt;p&gt;The battery pushes electrons out of its &lt;b&gt;negative (−)&lt;/b&gt; terminal, through the lamp, and back into its &lt;b&gt;positive (+)&lt;/b&gt; terminal. The voltmeter &lt;b&gt;V&lt;/b&gt; shows the voltage across the lamp.&lt;/p&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Set the multimeter to V⎓ (or V~ for AC) and touch the probes to the two points, &lt;b&gt;in parallel&lt;/b&gt; with the part. Red probe on the more positive point.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; voltages above about 50 V can drive a dangerous current through the body. Never work on mains circuits.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qu'est-ce que la tension ?&lt;/h3&gt;&lt;p&gt;La &lt;b&gt;tension&lt;/b&gt; est la différence de potentiel électrique entre deux points : la « poussée » qui met les charges en mouvement. Elle se mesure en &lt;b&gt;volts (V)&lt;/b&gt; ; 1 V correspond à 1 joule d'énergie par coulomb de charge.&lt;/p&gt;&lt;h3&gt;D'où elle vient&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Une pile : 1,5 V (pile AA), 9 V.&lt;/li&gt;&lt;li&gt;Un chargeur USB : 5 V. Une batterie de voiture : 12 V.&lt;/li&gt;&lt;li&gt;La prise secteur : 230 V alternatifs.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Sur l'image&lt;/h3&gt;&lt;p&gt;La pile pousse les électrons hors de sa borne &lt;b&gt;négative (−)&lt;/b&gt;, à travers la lampe, puis les fait rentrer par sa borne &lt;b&gt;positive (+)&lt;/b&gt;. Le voltmètre &lt;b&gt;V&lt;/b&gt; indique la tension aux bornes de la lampe.&lt;/p&gt;&lt;h3&gt;La mesurer&lt;/h3&gt;&lt;p&gt;Réglez le multimètre sur V⎓ (ou V~ en alternatif) et posez les pointes sur les deux points, &lt;b&gt;en parallèle&lt;/b&gt; avec le composant. La pointe rouge va sur le point le plus positif.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sécurité :&lt;/b&gt; au-delà d'environ 50 V, une tension peut faire circuler dans le corps un courant dangereux. Ne travaillez jamais sur le secteur.&lt;/p&gt;</translation>
    </message>
    <message id="Corrente_texto">
        <source>&lt;h3&gt;What current is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Current&lt;/b&gt; is the amount of charge passing a point of a circuit each second. It is measured in &lt;b&gt;amperes (A)&lt;/b&gt;: 1 A = 1 coulomb per second. Small currents are given in mA (0.001 A) and µA.&lt;/p&gt;&lt;h3&gt;Two directions&lt;/h3&gt;&lt;p&gt;By convention, current flows out of the &lt;b&gt;+&lt;/b&gt; terminal, round the circuit, and into the &lt;b&gt;−&lt;/b&gt; terminal: the red arrow &lt;b&gt;I&lt;/b&gt; in the picture. The electrons, being negative, actually move the other way, from − to +, as the blue dots do.&lt;/p&gt;&lt;p&gt;Each electron drifts slowly, less than a millimetre per second, yet the lamp lights at once: every electron in the wire starts moving together.&lt;/p&gt;&lt;h3&gt;DC and AC&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Direct current (DC)&lt;/b&gt; always flows the same way: batteries.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alternating current (AC)&lt;/b&gt; reverses many times a second: the mains, 50 or 60 Hz.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Open the circuit and insert the ammeter &lt;b&gt;A&lt;/b&gt; &lt;b&gt;in series&lt;/b&gt;, so that the current passes through it. Never connect an ammeter straight across a battery: it is almost a short circuit.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qu'est-ce que le courant ?&lt;/h3&gt;&lt;p&gt;Le &lt;b&gt;courant&lt;/b&gt; est la quantité de charge qui traverse un point du circuit chaque seconde. Il se mesure en &lt;b&gt;ampères (A)&lt;/b&gt; : 1 A = 1 coulomb par seconde. Les petits courants s'expriment en mA (0,001 A) et en µA.&lt;/p&gt;&lt;h3&gt;Deux sens&lt;/h3&gt;&lt;p&gt;Par convention, le courant sort par la borne &lt;b&gt;+&lt;/b&gt;, parcourt le circuit et rentre par la borne &lt;b&gt;−&lt;/b&gt; : c'est la flèche rouge &lt;b&gt;I&lt;/b&gt; de l'image. Les électrons, négatifs, se déplacent en réalité dans l'autre sens, du − vers le +, comme les points bleus.&lt;/p&gt;&lt;p&gt;Chaque électron avance lentement, moins d'un millimètre par seconde, et pourtant la lampe s'allume aussitôt : tous les électrons du fil se mettent en mouvement ensemble.&lt;/p&gt;&lt;h3&gt;Continu et alternatif&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Le &lt;b&gt;courant continu&lt;/b&gt; circule toujours dans le même sens : piles et batteries.&lt;/li&gt;&lt;li&gt;Le &lt;b&gt;courant alternatif&lt;/b&gt; change de sens de nombreuses fois par seconde : le secteur, 50 Hz en France.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Le mesurer&lt;/h3&gt;&lt;p&gt;Ouvrez le circuit et insérez l'ampèremètre &lt;b&gt;A&lt;/b&gt; &lt;b&gt;en série&lt;/b&gt;, pour que le courant le traverse. Ne branchez jamais un ampèremètre directement aux bornes d'une pile : c'est presque un court-circuit.&lt;/p&gt;</translation>
    </message>
    <message id="Resistencia_texto">
        <source>&lt;h3&gt;What resistance is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Resistance&lt;/b&gt; is how much a material opposes the current. It is measured in &lt;b&gt;ohms (Ω)&lt;/b&gt;, and often in kΩ (1000 Ω) and MΩ (1 000 000 Ω).&lt;/p&gt;&lt;h3&gt;Ohm's law&lt;/h3&gt;&lt;p&gt;Voltage, current and resistance are linked: &lt;b&gt;V = R × I&lt;/b&gt;, so &lt;b&gt;I = V / R&lt;/b&gt; and &lt;b&gt;R = V / I&lt;/b&gt;. Cover the quantity you want in the triangle to see the formula.&lt;/p&gt;&lt;p&gt;Example: 9 V across 1 kΩ gives I = 9 / 1000 = 0.009 A = &lt;b&gt;9 mA&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;What it depends on&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;The material: copper and silver very little, carbon more, plastic enormously.&lt;/li&gt;&lt;li&gt;The length: a longer wire has more resistance.&lt;/li&gt;&lt;li&gt;The thickness: a thin wire has more resistance than a thick one.&lt;/li&gt;&lt;li&gt;The temperature: a metal's resistance rises as it heats up.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Heat&lt;/h3&gt;&lt;p&gt;Current through a resistance turns electrical energy into heat. The power is &lt;b&gt;P = V × I = R × I²&lt;/b&gt;, in watts (W): that is how heaters and filament lamps work.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qu'est-ce que la résistance ?&lt;/h3&gt;&lt;p&gt;La &lt;b&gt;résistance&lt;/b&gt; indique à quel point un matériau s'oppose au passage du courant. Elle se mesure en &lt;b&gt;ohms (Ω)&lt;/b&gt;, souvent en kΩ (1000 Ω) et en MΩ (1 000 000 Ω).&lt;/p&gt;&lt;h3&gt;La loi d'Ohm&lt;/h3&gt;&lt;p&gt;Tension, courant et résistance sont liés : &lt;b&gt;U = R × I&lt;/b&gt;, donc &lt;b&gt;I = U / R&lt;/b&gt; et &lt;b&gt;R = U / I&lt;/b&gt;. Dans le triangle, cachez la grandeur cherchée pour lire la formule (V y désigne la tension).&lt;/p&gt;&lt;p&gt;Exemple : 9 V aux bornes de 1 kΩ donnent I = 9 / 1000 = 0,009 A = &lt;b&gt;9 mA&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;De quoi elle dépend&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Du matériau : très faible pour le cuivre et l'argent, plus forte pour le carbone, énorme pour le plastique.&lt;/li&gt;&lt;li&gt;De la longueur : un fil plus long résiste davantage.&lt;/li&gt;&lt;li&gt;De la section : un fil fin résiste plus qu'un fil épais.&lt;/li&gt;&lt;li&gt;De la température : la résistance d'un métal augmente quand il chauffe.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;La chaleur&lt;/h3&gt;&lt;p&gt;Le courant qui traverse une résistance transforme l'énergie électrique en chaleur. La puissance vaut &lt;b&gt;P = U × I = R × I²&lt;/b&gt;, en watts (W) : c'est ainsi que fonctionnent les radiateurs et les lampes à filament.&lt;/p&gt;</translation>
    </message>
    <message id="Resistor_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;resistor&lt;/b&gt; is a part made to have a fixed resistance. It limits current and divides voltage, following Ohm's law: &lt;b&gt;V = R × I&lt;/b&gt;. Its value is given in ohms (Ω, kΩ, MΩ).&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;It is drawn as a zigzag (American style) or a rectangle (IEC style). Small resistors carry coloured bands:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;4 bands:&lt;/b&gt; two digits, a multiplier and the tolerance. Brown-black-red-gold = 1, 0, × 100 = &lt;b&gt;1 kΩ ±5 %&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;5 bands:&lt;/b&gt; three digits, a multiplier and the tolerance, for precision resistors.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The &lt;b&gt;power rating&lt;/b&gt; (¼ W, ½ W, 1 W …) tells how much heat it can take; larger bodies take more.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Limiting the current of an LED.&lt;/li&gt;&lt;li&gt;Voltage dividers and biasing transistors.&lt;/li&gt;&lt;li&gt;Pull-up resistors on inputs.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;An overloaded resistor darkens, cracks and usually goes &lt;b&gt;open&lt;/b&gt;. On the bench, measure it with the ohmmeter, &lt;b&gt;out of the circuit&lt;/b&gt; or with the power off: the reading must fall within its tolerance.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; a resistor working near its power rating gets hot enough to burn a finger.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qu'est-ce que c'est ?&lt;/h3&gt;&lt;p&gt;Une &lt;b&gt;résistance&lt;/b&gt; est un composant fabriqué pour avoir une valeur de résistance fixe. Elle limite le courant et divise la tension, selon la loi d'Ohm : &lt;b&gt;U = R × I&lt;/b&gt;. Sa valeur s'exprime en ohms (Ω, kΩ, MΩ).&lt;/p&gt;&lt;h3&gt;Symbole et marquage&lt;/h3&gt;&lt;p&gt;On la dessine par un rectangle (norme IEC) ou un zigzag (norme américaine). Les petites résistances portent des anneaux de couleur :&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;4 anneaux :&lt;/b&gt; deux chiffres, un multiplicateur et la tolérance. Marron-noir-rouge-or = 1, 0, × 100 = &lt;b&gt;1 kΩ ±5 %&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;5 anneaux :&lt;/b&gt; trois chiffres, un multiplicateur et la tolérance, pour les résistances de précision.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;La &lt;b&gt;puissance&lt;/b&gt; (¼ W, ½ W, 1 W …) indique la chaleur qu'elle supporte ; plus le corps est gros, plus elle en supporte.&lt;/p&gt;&lt;h3&gt;Utilisations courantes&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Limiter le courant d'une LED.&lt;/li&gt;&lt;li&gt;Ponts diviseurs et polarisation des transistors.&lt;/li&gt;&lt;li&gt;Résistances de rappel (pull-up) sur les entrées.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Pannes et test&lt;/h3&gt;&lt;p&gt;Une résistance surchargée noircit, se fissure et se coupe le plus souvent (&lt;b&gt;circuit ouvert&lt;/b&gt;). Sur l'établi, mesurez-la à l'ohmmètre, &lt;b&gt;hors du circuit&lt;/b&gt; ou circuit hors tension : la lecture doit rester dans sa tolérance.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sécurité :&lt;/b&gt; une résistance qui travaille près de sa puissance maximale chauffe assez pour brûler un doigt.&lt;/p&gt;</translation>
    </message>
    <message id="Capacitor_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;capacitor&lt;/b&gt; stores electric charge on two conducting plates separated by an insulator (the &lt;b&gt;dielectric&lt;/b&gt;). The charge it holds is &lt;b&gt;Q = C × V&lt;/b&gt;. Capacitance is measured in &lt;b&gt;farads (F)&lt;/b&gt;; real values are in µF, nF and pF.&lt;/p&gt;&lt;p&gt;It blocks direct current once charged, but lets alternating signals through.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Two parallel lines; the &lt;b&gt;electrolytic&lt;/b&gt; kind has a + sign or a curved plate for the negative side, and its case has a stripe on the &lt;b&gt;minus&lt;/b&gt; lead (the shorter one).&lt;/li&gt;&lt;li&gt;Ceramic ones use a code: &lt;b&gt;104&lt;/b&gt; = 10 × 10&lt;sup&gt;4&lt;/sup&gt; pF = 100 nF.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;voltage rating&lt;/b&gt; (16 V, 25 V, 50 V …) must never be exceeded.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Smoothing the output of rectifiers.&lt;/li&gt;&lt;li&gt;Coupling audio signals while blocking DC.&lt;/li&gt;&lt;li&gt;Timing, with a resistor: τ = R × C.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Electrolytics dry out and lose capacitance, bulge, or go short. Discharge the capacitor, then measure it on the capacitance range and compare with its marking.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; a large capacitor can stay charged after the power is off; an electrolytic connected backwards can burst.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qu'est-ce que c'est ?&lt;/h3&gt;&lt;p&gt;Un &lt;b&gt;condensateur&lt;/b&gt; stocke des charges électriques sur deux armatures conductrices séparées par un isolant (le &lt;b&gt;diélectrique&lt;/b&gt;). La charge stockée vaut &lt;b&gt;Q = C × U&lt;/b&gt;. La capacité se mesure en &lt;b&gt;farads (F)&lt;/b&gt; ; les valeurs courantes sont en µF, nF et pF.&lt;/p&gt;&lt;p&gt;Une fois chargé, il bloque le courant continu mais laisse passer les signaux alternatifs.&lt;/p&gt;&lt;h3&gt;Symbole et marquage&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Deux traits parallèles ; le condensateur &lt;b&gt;électrolytique&lt;/b&gt; porte un signe + ou une armature courbe côté négatif, et son boîtier a une bande sur la patte &lt;b&gt;moins&lt;/b&gt; (la plus courte).&lt;/li&gt;&lt;li&gt;Les céramiques utilisent un code : &lt;b&gt;104&lt;/b&gt; = 10 × 10&lt;sup&gt;4&lt;/sup&gt; pF = 100 nF.&lt;/li&gt;&lt;li&gt;La &lt;b&gt;tension de service&lt;/b&gt; (16 V, 25 V, 50 V …) ne doit jamais être dépassée.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Utilisations courantes&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Filtrer la sortie des redresseurs.&lt;/li&gt;&lt;li&gt;Transmettre un signal audio en bloquant le continu (liaison).&lt;/li&gt;&lt;li&gt;Temporiser, avec une résistance : τ = R × C.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Pannes et test&lt;/h3&gt;&lt;p&gt;Les électrolytiques sèchent et perdent de la capacité, gonflent ou se mettent en court-circuit. Déchargez le condensateur, mesurez-le sur le calibre capacimètre et comparez avec son marquage.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sécurité :&lt;/b&gt; un gros condensateur peut rester chargé après la coupure ; un électrolytique branché à l'envers peut éclater.&lt;/p&gt;</translation>
    </message>
    <message id="Diodo_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;diode&lt;/b&gt; lets current through in one direction only, from the &lt;b&gt;anode (A)&lt;/b&gt; to the &lt;b&gt;cathode (K)&lt;/b&gt;, like a one-way valve. It is made of a junction between P-type and N-type silicon.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Forward&lt;/b&gt; biased (anode more positive) it conducts, with a drop of about &lt;b&gt;0.6–0.7 V&lt;/b&gt; in silicon (0.2–0.4 V in Schottky diodes).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Reverse&lt;/b&gt; biased it blocks, up to its maximum reverse voltage (1000 V for a 1N4007).&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;The arrow points the way conventional current flows; the bar is the cathode. On the body, the &lt;b&gt;ring marks the cathode&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Rectifiers that turn AC into DC.&lt;/li&gt;&lt;li&gt;Protection against reversed batteries.&lt;/li&gt;&lt;li&gt;Across relay coils, to absorb the voltage spike when they switch off.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;On the multimeter's diode range, red probe on the anode: a good silicon diode reads about &lt;b&gt;500–700&lt;/b&gt; (mV). Reversed, the meter shows over range. Zero both ways means &lt;b&gt;shorted&lt;/b&gt;; over range both ways means &lt;b&gt;open&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qu'est-ce que c'est ?&lt;/h3&gt;&lt;p&gt;Une &lt;b&gt;diode&lt;/b&gt; ne laisse passer le courant que dans un sens, de l'&lt;b&gt;anode (A)&lt;/b&gt; vers la &lt;b&gt;cathode (K)&lt;/b&gt;, comme un clapet anti-retour. Elle est formée d'une jonction entre du silicium de type P et de type N.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;En &lt;b&gt;direct&lt;/b&gt; (anode plus positive), elle conduit avec une chute d'environ &lt;b&gt;0,6–0,7 V&lt;/b&gt; pour le silicium (0,2–0,4 V pour une diode Schottky).&lt;/li&gt;&lt;li&gt;En &lt;b&gt;inverse&lt;/b&gt;, elle bloque, jusqu'à sa tension inverse maximale (1000 V pour une 1N4007).&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbole et marquage&lt;/h3&gt;&lt;p&gt;La flèche indique le sens du courant conventionnel ; la barre représente la cathode. Sur le boîtier, &lt;b&gt;l'anneau repère la cathode&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Utilisations courantes&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Les redresseurs, qui transforment l'alternatif en continu.&lt;/li&gt;&lt;li&gt;La protection contre l'inversion de polarité.&lt;/li&gt;&lt;li&gt;En parallèle sur les bobines de relais, pour absorber la surtension à la coupure.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Pannes et test&lt;/h3&gt;&lt;p&gt;Sur le calibre diode du multimètre, pointe rouge sur l'anode : une diode silicium en bon état affiche environ &lt;b&gt;500–700&lt;/b&gt; (mV). À l'envers, l'appareil indique un dépassement. Zéro dans les deux sens : diode &lt;b&gt;en court-circuit&lt;/b&gt; ; dépassement dans les deux sens : diode &lt;b&gt;coupée&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message id="Potenciometro_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;potentiometer&lt;/b&gt; is a resistor with a third terminal, the &lt;b&gt;wiper&lt;/b&gt;, which slides along a resistive track as you turn the shaft. Between the two outer terminals (1 and 3) the resistance is fixed, the nominal value; between the wiper (2) and either end it varies from about 0 to that value.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A resistor with an arrow pointing at it. The body shows the value and the taper: on many parts &lt;b&gt;B10K&lt;/b&gt; means 10 kΩ &lt;b&gt;linear&lt;/b&gt;, and &lt;b&gt;A10K&lt;/b&gt; means 10 kΩ logarithmic (audio taper, for volume controls). Small ones adjusted with a screwdriver are called &lt;b&gt;trimmers&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Volume and tone controls.&lt;/li&gt;&lt;li&gt;Adjustable voltage divider: the wiper gives any voltage between the two ends.&lt;/li&gt;&lt;li&gt;Position sensors, such as a joystick's axes.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Tracks wear and get dirty: the sound crackles when you turn the knob, or the wiper loses contact. On the ohmmeter, terminals 1–3 must read the nominal value; wiper to one end must change &lt;b&gt;smoothly&lt;/b&gt;, without jumps, as you turn the shaft.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qu'est-ce que c'est ?&lt;/h3&gt;&lt;p&gt;Un &lt;b&gt;potentiomètre&lt;/b&gt; est une résistance munie d'une troisième borne, le &lt;b&gt;curseur&lt;/b&gt;, qui glisse sur une piste résistive quand on tourne l'axe. Entre les deux bornes extrêmes (1 et 3), la résistance est fixe : c'est la valeur nominale ; entre le curseur (2) et l'une des extrémités, elle varie de presque 0 à cette valeur.&lt;/p&gt;&lt;h3&gt;Symbole et marquage&lt;/h3&gt;&lt;p&gt;Une résistance avec une flèche pointée dessus. Le boîtier indique la valeur et la loi de variation : sur beaucoup de modèles, &lt;b&gt;B10K&lt;/b&gt; signifie 10 kΩ &lt;b&gt;linéaire&lt;/b&gt; et &lt;b&gt;A10K&lt;/b&gt; 10 kΩ logarithmique (pour le volume). Les petits modèles réglés au tournevis s'appellent des &lt;b&gt;ajustables&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Utilisations courantes&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Réglages de volume et de tonalité.&lt;/li&gt;&lt;li&gt;Diviseur de tension réglable : le curseur fournit n'importe quelle tension entre les deux extrémités.&lt;/li&gt;&lt;li&gt;Capteurs de position, comme les axes d'un joystick.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Pannes et test&lt;/h3&gt;&lt;p&gt;Les pistes s'usent et s'encrassent : le son grésille quand on tourne le bouton, ou le curseur perd le contact. À l'ohmmètre, les bornes 1–3 doivent donner la valeur nominale ; du curseur à une extrémité, la lecture doit varier &lt;b&gt;progressivement&lt;/b&gt;, sans sauts, pendant qu'on tourne l'axe.&lt;/p&gt;</translation>
    </message>
    <message id="Transistor_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;bipolar transistor&lt;/b&gt; has three terminals: &lt;b&gt;base (B)&lt;/b&gt;, &lt;b&gt;collector (C)&lt;/b&gt; and &lt;b&gt;emitter (E)&lt;/b&gt;. A small current into the base controls a much larger current from collector to emitter: &lt;b&gt;I&lt;sub&gt;C&lt;/sub&gt; = β × I&lt;sub&gt;B&lt;/sub&gt;&lt;/b&gt;, where the gain β (hFE) is typically between 100 and 500.&lt;/p&gt;&lt;p&gt;There are two kinds: &lt;b&gt;NPN&lt;/b&gt; (current goes into the base) and &lt;b&gt;PNP&lt;/b&gt; (current comes out of it). The arrow on the emitter shows the way conventional current flows.&lt;/p&gt;&lt;h3&gt;Markings&lt;/h3&gt;&lt;p&gt;The part number is printed on the body: BC548 (NPN) and BC558 (PNP) are common in TO-92 cases. The order of the legs differs between models: always check the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Switch:&lt;/b&gt; a microcontroller pin turns on a relay, a motor or many LEDs.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Amplifier:&lt;/b&gt; audio and sensor signals.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;A transistor behaves like two diodes joined at the base. On the diode range (NPN: red probe on the base), B–E and B–C each read about &lt;b&gt;0.6–0.7 V&lt;/b&gt; and nothing the other way; collector–emitter must read open in both directions. A reading near zero means a &lt;b&gt;short&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qu'est-ce que c'est ?&lt;/h3&gt;&lt;p&gt;Un &lt;b&gt;transistor bipolaire&lt;/b&gt; a trois bornes : la &lt;b&gt;base (B)&lt;/b&gt;, le &lt;b&gt;collecteur (C)&lt;/b&gt; et l'&lt;b&gt;émetteur (E)&lt;/b&gt;. Un petit courant dans la base commande un courant beaucoup plus fort du collecteur vers l'émetteur : &lt;b&gt;I&lt;sub&gt;C&lt;/sub&gt; = β × I&lt;sub&gt;B&lt;/sub&gt;&lt;/b&gt;, où le gain β (hFE) vaut en général entre 100 et 500.&lt;/p&gt;&lt;p&gt;Il en existe deux sortes : &lt;b&gt;NPN&lt;/b&gt; (le courant entre par la base) et &lt;b&gt;PNP&lt;/b&gt; (le courant en sort). La flèche de l'émetteur indique le sens du courant conventionnel.&lt;/p&gt;&lt;h3&gt;Marquage&lt;/h3&gt;&lt;p&gt;La référence est imprimée sur le boîtier : BC548 (NPN) et BC558 (PNP) sont courants en boîtier TO-92. L'ordre des pattes change d'un modèle à l'autre : consultez toujours la fiche technique.&lt;/p&gt;&lt;h3&gt;Utilisations courantes&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Interrupteur :&lt;/b&gt; une broche de microcontrôleur commande un relais, un moteur ou plusieurs LED.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Amplificateur :&lt;/b&gt; signaux audio et signaux de capteurs.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Pannes et test&lt;/h3&gt;&lt;p&gt;Un transistor se comporte comme deux diodes reliées par la base. Sur le calibre diode (NPN : pointe rouge sur la base), B–E et B–C affichent chacune environ &lt;b&gt;0,6–0,7 V&lt;/b&gt; et rien dans l'autre sens ; entre collecteur et émetteur, l'appareil doit indiquer un circuit ouvert dans les deux sens. Une valeur proche de zéro signale un &lt;b&gt;court-circuit&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message id="Fontes_AC_explicacao">
        <source>&lt;h3&gt;Alternating current&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;AC source&lt;/b&gt; gives a voltage that reverses its polarity over and over, usually following a &lt;b&gt;sine wave&lt;/b&gt;. The number of full cycles per second is the &lt;b&gt;frequency&lt;/b&gt;, in hertz (Hz): the mains runs at 50 or 60 Hz.&lt;/p&gt;&lt;h3&gt;How a generator makes it&lt;/h3&gt;&lt;p&gt;When a coil turns inside a magnetic field, the field through it keeps changing, and a voltage is &lt;b&gt;induced&lt;/b&gt; in the coil (Faraday's law). Half a turn pushes the electrons one way, the next half the other way. That is what the picture shows: the electrons swing to and fro in the wires and the voltmeter's needle swings from + to −. Power stations use the same idea, in huge &lt;b&gt;alternators&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Values&lt;/h3&gt;&lt;p&gt;An AC voltage is usually given as its &lt;b&gt;RMS&lt;/b&gt; value, the DC voltage that would heat a resistor the same way. The peak is √2 times higher: 230 V RMS peaks at about 325 V.&lt;/p&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Use the &lt;b&gt;V~&lt;/b&gt; (ACV) range of the multimeter.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; mains voltage (120 V, 127 V or 220–230 V) can kill. Leave the mains to qualified electricians; learn with low-voltage transformers.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Le courant alternatif&lt;/h3&gt;&lt;p&gt;Une &lt;b&gt;source alternative&lt;/b&gt; fournit une tension qui change de polarité sans arrêt, le plus souvent selon une &lt;b&gt;sinusoïde&lt;/b&gt;. Le nombre de cycles complets par seconde est la &lt;b&gt;fréquence&lt;/b&gt;, en hertz (Hz) : le secteur est à 50 Hz en Europe, 60 Hz en Amérique.&lt;/p&gt;&lt;h3&gt;Comment un alternateur la produit&lt;/h3&gt;&lt;p&gt;Quand une bobine tourne dans un champ magnétique, le champ qui la traverse varie sans cesse et une tension est &lt;b&gt;induite&lt;/b&gt; dans la bobine (loi de Faraday). Un demi-tour pousse les électrons dans un sens, le demi-tour suivant dans l'autre. C'est ce que montre l'image : les électrons vont et viennent dans les fils et l'aiguille du voltmètre oscille du + au −. Les centrales électriques utilisent le même principe, dans d'énormes &lt;b&gt;alternateurs&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Les valeurs&lt;/h3&gt;&lt;p&gt;Une tension alternative est en général donnée par sa &lt;b&gt;valeur efficace&lt;/b&gt;, la tension continue qui chaufferait une résistance de la même façon. La crête est √2 fois plus élevée : 230 V efficaces montent à environ 325 V en crête.&lt;/p&gt;&lt;h3&gt;La mesurer&lt;/h3&gt;&lt;p&gt;Utilisez le calibre &lt;b&gt;V~&lt;/b&gt; (ACV) du multimètre.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sécurité :&lt;/b&gt; la tension du secteur (230 V) peut tuer. Laissez le secteur aux électriciens qualifiés ; apprenez avec des transformateurs basse tension.&lt;/p&gt;</translation>
    </message>
    <message id="Gerador_dc_explicacao">
        <source>&lt;h3&gt;From AC to DC&lt;/h3&gt;&lt;p&gt;Inside every rotating generator, the voltage induced in the turning coil alternates. A &lt;b&gt;DC generator&lt;/b&gt; (a &lt;b&gt;dynamo&lt;/b&gt;) adds a &lt;b&gt;commutator&lt;/b&gt;: a ring split into segments, touched by two carbon &lt;b&gt;brushes&lt;/b&gt;. Every half turn, just as the coil's voltage reverses, the commutator swaps the coil's connections, so the output keeps &lt;b&gt;one polarity&lt;/b&gt;: the + terminal stays positive.&lt;/p&gt;&lt;h3&gt;What comes out&lt;/h3&gt;&lt;p&gt;With a single coil the output is a pulsating DC, rising and falling but never changing sign. Real machines use many coils, so the voltage is almost steady. Turning faster, or using a stronger magnet, gives a higher voltage.&lt;/p&gt;&lt;h3&gt;Where it is used&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Old car dynamos (today replaced by alternators with diode rectifiers).&lt;/li&gt;&lt;li&gt;A DC motor whose shaft an outside force turns, in either direction, works as a dynamo (the direction sets the polarity): many wind-up torches do that.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Use the &lt;b&gt;V⎓&lt;/b&gt; (DCV) range, red probe on +. A negative reading just means the probes are swapped.&lt;/p&gt;&lt;h3&gt;Failures&lt;/h3&gt;&lt;p&gt;Worn brushes and a dirty commutator cause sparks and an unsteady voltage.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;De l'alternatif au continu&lt;/h3&gt;&lt;p&gt;Dans tout générateur tournant, la tension induite dans la bobine en rotation est alternative. La &lt;b&gt;génératrice à courant continu&lt;/b&gt; (la &lt;b&gt;dynamo&lt;/b&gt;) ajoute un &lt;b&gt;collecteur&lt;/b&gt; : une bague divisée en lames, frottée par deux &lt;b&gt;balais&lt;/b&gt; en carbone. À chaque demi-tour, au moment précis où la tension de la bobine s'inverse, le collecteur permute les connexions de la bobine : la sortie garde &lt;b&gt;une seule polarité&lt;/b&gt;, la borne + reste positive.&lt;/p&gt;&lt;h3&gt;Ce qui en sort&lt;/h3&gt;&lt;p&gt;Avec une seule bobine, on obtient un continu ondulé, qui monte et descend sans jamais changer de signe. Les vraies machines comptent de nombreuses bobines, si bien que la tension est presque constante. Tourner plus vite, ou utiliser un aimant plus puissant, donne une tension plus élevée.&lt;/p&gt;&lt;h3&gt;Où on l'utilise&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Les dynamos des anciennes voitures (remplacées aujourd'hui par des alternateurs à diodes).&lt;/li&gt;&lt;li&gt;Un moteur à courant continu dont l'arbre est entraîné de l'extérieur, dans un sens ou dans l'autre, fonctionne en dynamo (le sens de rotation fixe la polarité) : c'est le cas de nombreuses lampes à manivelle.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;La mesurer&lt;/h3&gt;&lt;p&gt;Utilisez le calibre &lt;b&gt;V⎓&lt;/b&gt; (DCV), pointe rouge sur le +. Une lecture négative veut simplement dire que les pointes sont inversées.&lt;/p&gt;&lt;h3&gt;Pannes&lt;/h3&gt;&lt;p&gt;Des balais usés et un collecteur encrassé provoquent des étincelles et une tension instable.&lt;/p&gt;</translation>
    </message>
    <message id="Indutores_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;inductor&lt;/b&gt; is a coil of wire, often wound on a ferrite or iron core. Current through it builds a magnetic field that stores energy, and the coil &lt;b&gt;opposes any change of its current&lt;/b&gt;: V = L × ΔI/Δt. Inductance is measured in &lt;b&gt;henries (H)&lt;/b&gt;; usual values are in mH and µH.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A row of loops; parallel lines beside them mean an iron or ferrite core. Small axial inductors use a colour code like resistors, but the value is in &lt;b&gt;µH&lt;/b&gt;: brown-black-black = 10 µH.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Filters that block high frequencies while DC passes.&lt;/li&gt;&lt;li&gt;Switching power supplies.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Transformers&lt;/b&gt;: two coils on one core; the ratio of their turns sets the ratio of their voltages. Their principle is Faraday's law, which the simulation lets you try.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;The usual fault is a broken winding. On the ohmmeter a good coil reads a &lt;b&gt;low resistance&lt;/b&gt;, from a fraction of an ohm to some hundreds; an open reading means it is broken. Shorted turns need an inductance meter to be found.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; interrupting the current of a coil produces a high voltage spike; that is why relays have a diode across them.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qu'est-ce que c'est ?&lt;/h3&gt;&lt;p&gt;Une &lt;b&gt;bobine&lt;/b&gt; (ou inductance) est un enroulement de fil, souvent sur un noyau de ferrite ou de fer. Le courant qui la traverse crée un champ magnétique qui stocke de l'énergie, et la bobine &lt;b&gt;s'oppose à toute variation de son courant&lt;/b&gt; : U = L × ΔI/Δt. L'inductance se mesure en &lt;b&gt;henrys (H)&lt;/b&gt; ; les valeurs usuelles sont en mH et en µH.&lt;/p&gt;&lt;h3&gt;Symbole et marquage&lt;/h3&gt;&lt;p&gt;Une suite de boucles ; des traits parallèles à côté indiquent un noyau de fer ou de ferrite. Les petites bobines axiales portent un code couleur comme les résistances, mais la valeur est en &lt;b&gt;µH&lt;/b&gt; : marron-noir-noir = 10 µH.&lt;/p&gt;&lt;h3&gt;Utilisations courantes&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Filtres qui arrêtent les hautes fréquences et laissent passer le continu.&lt;/li&gt;&lt;li&gt;Alimentations à découpage.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Transformateurs&lt;/b&gt; : deux bobines sur un même noyau ; le rapport de leurs nombres de spires fixe le rapport de leurs tensions. Leur principe est la loi de Faraday, que la simulation permet d'essayer.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Pannes et test&lt;/h3&gt;&lt;p&gt;La panne habituelle est un enroulement coupé. À l'ohmmètre, une bobine en bon état présente une &lt;b&gt;faible résistance&lt;/b&gt;, d'une fraction d'ohm à quelques centaines d'ohms ; une lecture « ouvert » signifie que le fil est coupé. Les spires en court-circuit ne se détectent qu'avec un inductancemètre.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sécurité :&lt;/b&gt; couper le courant d'une bobine produit une pointe de haute tension ; c'est pourquoi on place une diode aux bornes des relais.&lt;/p&gt;</translation>
    </message>
    <message id="Diodo_zener_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;Zener diode&lt;/b&gt; is made to work &lt;b&gt;in reverse&lt;/b&gt;. Forward it behaves like an ordinary diode (about 0.7 V). Reversed, it blocks until the voltage reaches its &lt;b&gt;Zener voltage V&lt;sub&gt;Z&lt;/sub&gt;&lt;/b&gt;; then it conducts and holds the voltage almost constant, whatever the current within its limits.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A diode whose cathode bar has bent ends, like a Z. The band marks the cathode. The code gives the voltage: &lt;b&gt;5V1&lt;/b&gt; means 5.1 V; in BZX55C5V1, the C means ±5 %. The power rating (0.5 W, 1.3 W) limits the current.&lt;/p&gt;&lt;h3&gt;A simple regulator&lt;/h3&gt;&lt;p&gt;The Zener always needs a &lt;b&gt;series resistor&lt;/b&gt;, which takes the difference of voltage: &lt;b&gt;R = (V&lt;sub&gt;in&lt;/sub&gt; − V&lt;sub&gt;Z&lt;/sub&gt;) / I&lt;/b&gt;. Example: from 12 V to 5.1 V at 20 mA, R = 6.9 / 0.02 ≈ 345 Ω, so use 330 Ω. The calculator does this for you.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Simple voltage regulators and references.&lt;/li&gt;&lt;li&gt;Protecting inputs against overvoltage.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the diode range it reads like an ordinary diode: about 0.7 V forward and open reversed, since the meter's few volts do not reach V&lt;sub&gt;Z&lt;/sub&gt;. Zero both ways means it is shorted.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qu'est-ce que c'est ?&lt;/h3&gt;&lt;p&gt;Une &lt;b&gt;diode Zener&lt;/b&gt; est faite pour fonctionner &lt;b&gt;en inverse&lt;/b&gt;. En direct, elle se comporte comme une diode ordinaire (environ 0,7 V). En inverse, elle bloque jusqu'à ce que la tension atteigne sa &lt;b&gt;tension Zener U&lt;sub&gt;Z&lt;/sub&gt;&lt;/b&gt; ; elle conduit alors et maintient la tension presque constante, quel que soit le courant dans ses limites.&lt;/p&gt;&lt;h3&gt;Symbole et marquage&lt;/h3&gt;&lt;p&gt;Une diode dont la barre de cathode a les extrémités repliées, comme un Z. L'anneau repère la cathode. Le code donne la tension : &lt;b&gt;5V1&lt;/b&gt; signifie 5,1 V ; dans BZX55C5V1, le C indique ±5 %. La puissance (0,5 W, 1,3 W) limite le courant.&lt;/p&gt;&lt;h3&gt;Un régulateur simple&lt;/h3&gt;&lt;p&gt;La Zener a toujours besoin d'une &lt;b&gt;résistance série&lt;/b&gt;, qui absorbe la différence de tension : &lt;b&gt;R = (U&lt;sub&gt;e&lt;/sub&gt; − U&lt;sub&gt;Z&lt;/sub&gt;) / I&lt;/b&gt;. Exemple : de 12 V à 5,1 V sous 20 mA, R = 6,9 / 0,02 ≈ 345 Ω, on prend donc 330 Ω. Le calculateur fait le calcul pour vous.&lt;/p&gt;&lt;h3&gt;Utilisations courantes&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Régulateurs et références de tension simples.&lt;/li&gt;&lt;li&gt;Protection des entrées contre les surtensions.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Test&lt;/h3&gt;&lt;p&gt;Sur le calibre diode, elle se mesure comme une diode ordinaire : environ 0,7 V en direct et ouvert en inverse, car les quelques volts du multimètre n'atteignent pas U&lt;sub&gt;Z&lt;/sub&gt;. Zéro dans les deux sens signale un court-circuit.&lt;/p&gt;</translation>
    </message>
    <message id="TRIAC_texto_explicativos">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;TRIAC&lt;/b&gt; is an electronic switch for &lt;b&gt;alternating current&lt;/b&gt;. It has two main terminals, &lt;b&gt;A1&lt;/b&gt; and &lt;b&gt;A2&lt;/b&gt; (also called MT1 and MT2), and a &lt;b&gt;gate (G)&lt;/b&gt;. It blocks in both directions until a small pulse of current in the gate turns it on; then it conducts in either direction and stays on until its current falls almost to zero, which in AC happens at the end of each half-cycle.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;Two diodes back to back between two bars, with the gate near A1. Common parts are the BT136 and BTA16 in TO-220 cases; the datasheet gives the order of the legs.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Lamp dimmers and motor speed controls: the later in each half-cycle it is triggered, the less power reaches the load.&lt;/li&gt;&lt;li&gt;Solid-state relays.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;It is often triggered through a &lt;b&gt;DIAC&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;On the ohmmeter, A1–A2 must read open both ways; a short there is the usual failure. With an analog meter on ×1 Ω, briefly joining the gate to A2 turns it on and the needle moves.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; TRIAC circuits work on the mains and all their parts, the heatsink included, can be live.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qu'est-ce que c'est ?&lt;/h3&gt;&lt;p&gt;Le &lt;b&gt;triac&lt;/b&gt; est un interrupteur électronique pour le &lt;b&gt;courant alternatif&lt;/b&gt;. Il a deux bornes principales, &lt;b&gt;A1&lt;/b&gt; et &lt;b&gt;A2&lt;/b&gt; (aussi appelées MT1 et MT2), et une &lt;b&gt;gâchette (G)&lt;/b&gt;. Il bloque dans les deux sens jusqu'à ce qu'une petite impulsion de courant dans la gâchette l'amorce ; il conduit alors dans un sens comme dans l'autre et le reste jusqu'à ce que son courant tombe presque à zéro, ce qui, en alternatif, arrive à la fin de chaque alternance.&lt;/p&gt;&lt;h3&gt;Symbole et marquage&lt;/h3&gt;&lt;p&gt;Deux diodes tête-bêche entre deux barres, avec la gâchette du côté de A1. Les BT136 et BTA16 en boîtier TO-220 sont courants ; la fiche technique donne l'ordre des pattes.&lt;/p&gt;&lt;h3&gt;Utilisations courantes&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Variateurs de lumière et de vitesse de moteurs : plus il est amorcé tard dans l'alternance, moins la charge reçoit de puissance.&lt;/li&gt;&lt;li&gt;Relais statiques.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Il est souvent amorcé par l'intermédiaire d'un &lt;b&gt;diac&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Pannes et test&lt;/h3&gt;&lt;p&gt;À l'ohmmètre, A1–A2 doit être ouvert dans les deux sens ; le court-circuit à cet endroit est la panne la plus courante. Avec un multimètre analogique sur ×1 Ω, relier un instant la gâchette à A2 amorce le triac et l'aiguille dévie.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sécurité :&lt;/b&gt; les montages à triac fonctionnent sur le secteur et toutes leurs pièces, dissipateur compris, peuvent être sous tension.&lt;/p&gt;</translation>
    </message>
    <message id="Fet_explicao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;field-effect transistor&lt;/b&gt; (FET) is controlled by a &lt;b&gt;voltage&lt;/b&gt; on its &lt;b&gt;gate (G)&lt;/b&gt;, not by a current: almost no current flows into the gate. The current runs through a channel from &lt;b&gt;drain (D)&lt;/b&gt; to &lt;b&gt;source (S)&lt;/b&gt;.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;JFET:&lt;/b&gt; the gate is a junction with the channel. An N-channel JFET conducts with 0 V on the gate; a negative gate voltage narrows the channel until the current stops.&lt;/li&gt;&lt;li&gt;&lt;b&gt;MOSFET:&lt;/b&gt; the gate is insulated by a thin layer of oxide. Power MOSFETs switch many amperes.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A line for the channel, with the gate arrow pointing in for N-channel. Common parts: BF245 and 2N5457 (JFETs), IRF540 and 2N7000 (MOSFETs). Check the pin order in the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Amplifiers with a very high input resistance.&lt;/li&gt;&lt;li&gt;Switches for motors and LED strips driven by a microcontroller.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;A JFET's gate–channel junction acts like a diode: on the diode range, about 0.6–0.7 V from gate to drain and to source (red on the gate for N-channel). Drain–source reads a modest resistance both ways.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Careful:&lt;/b&gt; static electricity from your body can destroy a MOSFET's gate; touch something earthed before handling one.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qu'est-ce que c'est ?&lt;/h3&gt;&lt;p&gt;Un &lt;b&gt;transistor à effet de champ&lt;/b&gt; (FET) est commandé par une &lt;b&gt;tension&lt;/b&gt; sur sa &lt;b&gt;grille (G)&lt;/b&gt;, et non par un courant : presque aucun courant n'entre dans la grille. Le courant traverse un canal, du &lt;b&gt;drain (D)&lt;/b&gt; vers la &lt;b&gt;source (S)&lt;/b&gt;.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;JFET :&lt;/b&gt; la grille forme une jonction avec le canal. Un JFET canal N conduit avec 0 V sur la grille ; une tension de grille négative rétrécit le canal jusqu'à bloquer le courant.&lt;/li&gt;&lt;li&gt;&lt;b&gt;MOSFET :&lt;/b&gt; la grille est isolée par une fine couche d'oxyde. Les MOSFET de puissance commutent de nombreux ampères.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbole et marquage&lt;/h3&gt;&lt;p&gt;Un trait pour le canal, avec la flèche de grille dirigée vers l'intérieur pour le canal N. Références courantes : BF245 et 2N5457 (JFET), IRF540 et 2N7000 (MOSFET). Vérifiez l'ordre des pattes dans la fiche technique.&lt;/p&gt;&lt;h3&gt;Utilisations courantes&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Amplificateurs à très forte résistance d'entrée.&lt;/li&gt;&lt;li&gt;Commutation de moteurs et de rubans de LED pilotés par un microcontrôleur.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Pannes et test&lt;/h3&gt;&lt;p&gt;La jonction grille–canal d'un JFET se comporte comme une diode : sur le calibre diode, environ 0,6–0,7 V de la grille vers le drain et vers la source (rouge sur la grille pour un canal N). Entre drain et source, on lit une résistance modérée dans les deux sens.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Attention :&lt;/b&gt; l'électricité statique de votre corps peut détruire la grille d'un MOSFET ; touchez un objet relié à la terre avant de le manipuler.&lt;/p&gt;</translation>
    </message>
    <message id="SCR_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;SCR&lt;/b&gt; (silicon-controlled rectifier, a thyristor) is a diode that does not conduct until it is told to. It has an &lt;b&gt;anode (A)&lt;/b&gt;, a &lt;b&gt;cathode (K)&lt;/b&gt; and a &lt;b&gt;gate (G)&lt;/b&gt;. With the anode positive, a short pulse of current into the gate turns it on, and it &lt;b&gt;stays on&lt;/b&gt; (it latches) even after the pulse ends, until the current through it falls below its &lt;b&gt;holding current&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A diode with a gate lead at the cathode. Common ones are the TIC106, in a TO-220 case, and the C106, in the smaller TO-126/TO-225 case; the datasheet gives the order of the legs.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Controlled rectifiers and motor controls.&lt;/li&gt;&lt;li&gt;Alarms that stay on once triggered.&lt;/li&gt;&lt;li&gt;“Crowbar” protection that shorts a supply on overvoltage.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Anode–cathode must read open both ways; a short there is the usual failure. With an analog meter on ×1 Ω, put the lead carrying the meter's positive voltage on the anode (on many analog meters that is the black one) and the other on the cathode, then touch the gate to the anode for a moment: the SCR turns on and stays on while the meter holds it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; SCR power circuits often work on the mains.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qu'est-ce que c'est ?&lt;/h3&gt;&lt;p&gt;Le &lt;b&gt;thyristor&lt;/b&gt; (SCR, redresseur commandé au silicium) est une diode qui ne conduit que sur ordre. Il a une &lt;b&gt;anode (A)&lt;/b&gt;, une &lt;b&gt;cathode (K)&lt;/b&gt; et une &lt;b&gt;gâchette (G)&lt;/b&gt;. Anode positive, une brève impulsion de courant dans la gâchette l'amorce, et il &lt;b&gt;reste conducteur&lt;/b&gt; (il s'auto-entretient) même après la fin de l'impulsion, jusqu'à ce que son courant descende sous son &lt;b&gt;courant de maintien&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Symbole et marquage&lt;/h3&gt;&lt;p&gt;Une diode avec une connexion de gâchette côté cathode. Sont courants le TIC106, en boîtier TO-220, et le C106, dans le boîtier plus petit TO-126/TO-225 ; la fiche technique donne l'ordre des pattes.&lt;/p&gt;&lt;h3&gt;Utilisations courantes&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Redresseurs commandés et variateurs de moteurs.&lt;/li&gt;&lt;li&gt;Alarmes qui restent enclenchées une fois déclenchées.&lt;/li&gt;&lt;li&gt;Protection « crowbar », qui court-circuite une alimentation en cas de surtension.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Pannes et test&lt;/h3&gt;&lt;p&gt;Anode–cathode doit être ouvert dans les deux sens ; le court-circuit à cet endroit est la panne la plus courante. Avec un multimètre analogique sur ×1 Ω, placez sur l'anode la pointe qui porte le positif de la pile interne (sur beaucoup d'appareils analogiques, c'est la noire) et l'autre sur la cathode, puis touchez un instant l'anode avec la gâchette : le thyristor s'amorce et reste conducteur tant que l'appareil l'alimente.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sécurité :&lt;/b&gt; les montages de puissance à thyristor fonctionnent souvent sur le secteur.&lt;/p&gt;</translation>
    </message>
    <message id="Diac_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;DIAC&lt;/b&gt; is a trigger diode with two terminals and no gate. It blocks in both directions until the voltage across it reaches its &lt;b&gt;breakover voltage&lt;/b&gt;, about &lt;b&gt;30 V&lt;/b&gt; (28–36 V for the DB3). Then it suddenly conducts and the voltage across it falls back, while the current rises: a short, sharp pulse.&lt;/p&gt;&lt;p&gt;It works the same with either polarity, so it suits alternating current.&lt;/p&gt;&lt;h3&gt;The demonstration&lt;/h3&gt;&lt;p&gt;Turn the supply up with the slider. Below breakover the DIAC holds the whole supply and no current flows. From 31 V it breaks over and conducts: the reading across it drops and the lamp lights.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;Two diodes back to back between two bars. The DB3 comes in a small glass body with two leads; since it is symmetrical, it has no polarity band.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Triggering TRIACs in lamp dimmers: a resistor and a capacitor delay the voltage, and when it reaches 30 V the DIAC fires the TRIAC's gate.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;A good DIAC reads &lt;b&gt;open&lt;/b&gt; both ways on an ohmmeter, since the meter's voltage is far below 30 V. A low reading means it is shorted. Checking its breakover needs a supply of about 40–50 V through a series resistor, since a DB3 may break over anywhere from 28 to 36 V.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qu'est-ce que c'est ?&lt;/h3&gt;&lt;p&gt;Le &lt;b&gt;diac&lt;/b&gt; est une diode de déclenchement à deux bornes, sans gâchette. Il bloque dans les deux sens jusqu'à ce que la tension à ses bornes atteigne sa &lt;b&gt;tension de retournement&lt;/b&gt;, environ &lt;b&gt;30 V&lt;/b&gt; (28–36 V pour le DB3). Il conduit alors brusquement et la tension à ses bornes retombe pendant que le courant augmente : une impulsion brève et franche.&lt;/p&gt;&lt;p&gt;Il fonctionne de la même façon dans les deux polarités, ce qui convient au courant alternatif.&lt;/p&gt;&lt;h3&gt;La démonstration&lt;/h3&gt;&lt;p&gt;Augmentez la tension avec le curseur. Sous le seuil de retournement, le diac supporte toute la tension et aucun courant ne passe. À partir de 31 V, il s'amorce et conduit : la lecture à ses bornes chute et la lampe s'allume.&lt;/p&gt;&lt;h3&gt;Symbole et marquage&lt;/h3&gt;&lt;p&gt;Deux diodes tête-bêche entre deux barres. Le DB3 se présente dans un petit boîtier de verre à deux pattes ; comme il est symétrique, il n'a pas d'anneau de polarité.&lt;/p&gt;&lt;h3&gt;Utilisations courantes&lt;/h3&gt;&lt;p&gt;Amorcer les triacs des variateurs de lumière : une résistance et un condensateur retardent la tension, et quand elle atteint 30 V, le diac déclenche la gâchette du triac.&lt;/p&gt;&lt;h3&gt;Test&lt;/h3&gt;&lt;p&gt;Un diac en bon état se mesure &lt;b&gt;ouvert&lt;/b&gt; dans les deux sens à l'ohmmètre, car la tension de l'appareil est bien inférieure à 30 V. Une faible valeur signale un court-circuit. Vérifier son seuil demande une alimentation d'environ 40 à 50 V à travers une résistance série, car un DB3 peut s'amorcer n'importe où entre 28 et 36 V.&lt;/p&gt;</translation>
    </message>
    <message id="Microfone_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;microphone&lt;/b&gt; turns sound into an electrical signal. Sound is a wave of pressure in the air; it pushes a thin &lt;b&gt;membrane&lt;/b&gt; (diaphragm) back and forth, and the microphone turns that motion into a voltage that follows the sound, as the clip shows.&lt;/p&gt;&lt;h3&gt;Kinds&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Electret:&lt;/b&gt; a capacitor whose membrane is a permanently charged film, with a small JFET inside the capsule. It needs a supply, usually 1.5–10 V through a resistor of 2.2–10 kΩ. It is the one in phones and headsets.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dynamic:&lt;/b&gt; the membrane moves a coil in front of a magnet and induces a voltage, like a tiny generator. It needs no supply.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Piezoelectric:&lt;/b&gt; a crystal that makes a voltage when it is bent.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and connection&lt;/h3&gt;&lt;p&gt;A circle with a bar on one side. On an electret capsule, the terminal joined to the metal case is the &lt;b&gt;negative&lt;/b&gt; one.&lt;/p&gt;&lt;h3&gt;Amplifying&lt;/h3&gt;&lt;p&gt;The signal is only some millivolts, so it goes through an &lt;b&gt;amplifier&lt;/b&gt;; see the amplifier circuit.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;A dynamic microphone's coil reads some hundreds of ohms on the ohmmeter. For an electret, power it through its resistor: the output pin should sit at a DC voltage between 0 V and the supply, and the signal appears when you speak.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qu'est-ce que c'est ?&lt;/h3&gt;&lt;p&gt;Un &lt;b&gt;microphone&lt;/b&gt; transforme le son en signal électrique. Le son est une onde de pression dans l'air ; il pousse une fine &lt;b&gt;membrane&lt;/b&gt; d'avant en arrière, et le microphone convertit ce mouvement en une tension qui suit le son, comme le montre l'animation.&lt;/p&gt;&lt;h3&gt;Les types&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Électret :&lt;/b&gt; un condensateur dont la membrane est un film chargé en permanence, avec un petit JFET dans la capsule. Il faut l'alimenter, en général sous 1,5–10 V à travers une résistance de 2,2–10 kΩ. C'est celui des téléphones et des casques-micros.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dynamique :&lt;/b&gt; la membrane déplace une bobine devant un aimant et induit une tension, comme un petit générateur. Il n'a pas besoin d'alimentation.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Piézoélectrique :&lt;/b&gt; un cristal qui produit une tension quand on le déforme.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbole et branchement&lt;/h3&gt;&lt;p&gt;Un cercle avec une barre sur un côté. Sur une capsule électret, la borne reliée au boîtier métallique est la &lt;b&gt;négative&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;L'amplification&lt;/h3&gt;&lt;p&gt;Le signal ne fait que quelques millivolts, il passe donc par un &lt;b&gt;amplificateur&lt;/b&gt; : voyez le circuit amplificateur.&lt;/p&gt;&lt;h3&gt;Test&lt;/h3&gt;&lt;p&gt;La bobine d'un microphone dynamique mesure quelques centaines d'ohms à l'ohmmètre. Un électret doit être alimenté par sa résistance : la broche de sortie se place à une tension continue comprise entre 0 V et l'alimentation, et le signal apparaît quand on parle.&lt;/p&gt;</translation>
    </message>
    <message id="Fototransistor_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;phototransistor&lt;/b&gt; is a bipolar transistor whose base is lit through a clear window or lens. Light falling on the base–collector junction frees charges that act as a base current, so the &lt;b&gt;collector current grows with the light&lt;/b&gt;. In the dark only a tiny leakage current flows.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A transistor symbol with two arrows pointing in (the light). Most have only two legs, &lt;b&gt;collector (C)&lt;/b&gt; and &lt;b&gt;emitter (E)&lt;/b&gt;; the base is not brought out. Many are sensitive to infrared and have a dark filter body. Which leg is which depends on the model: check the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Light barriers and counters.&lt;/li&gt;&lt;li&gt;Line-following robots, with an infrared LED beside it.&lt;/li&gt;&lt;li&gt;Optocouplers, which pass a signal through light while keeping two circuits electrically apart.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;How to connect it&lt;/h3&gt;&lt;p&gt;With a resistor from the supply to the collector (10 kΩ, for example), the collector voltage falls as the light grows: a microcontroller can read it.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the ohmmeter (meter's positive on the collector for NPN), the collector–emitter resistance must be very high in the dark and drop clearly when you shine a light on it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qu'est-ce que c'est ?&lt;/h3&gt;&lt;p&gt;Un &lt;b&gt;phototransistor&lt;/b&gt; est un transistor bipolaire dont la base est éclairée à travers une fenêtre ou une lentille transparente. La lumière qui tombe sur la jonction base–collecteur libère des charges qui jouent le rôle d'un courant de base : &lt;b&gt;le courant de collecteur augmente avec la lumière&lt;/b&gt;. Dans l'obscurité ne circule qu'un minuscule courant de fuite.&lt;/p&gt;&lt;h3&gt;Symbole et marquage&lt;/h3&gt;&lt;p&gt;Un symbole de transistor avec deux flèches dirigées vers lui (la lumière). La plupart n'ont que deux pattes, le &lt;b&gt;collecteur (C)&lt;/b&gt; et l'&lt;b&gt;émetteur (E)&lt;/b&gt; ; la base n'est pas sortie. Beaucoup sont sensibles à l'infrarouge et ont un boîtier foncé qui filtre la lumière visible. Le repérage des pattes dépend du modèle : consultez la fiche technique.&lt;/p&gt;&lt;h3&gt;Utilisations courantes&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Barrières lumineuses et compteurs.&lt;/li&gt;&lt;li&gt;Robots suiveurs de ligne, avec une LED infrarouge à côté.&lt;/li&gt;&lt;li&gt;Optocoupleurs, qui transmettent un signal par la lumière tout en isolant électriquement deux circuits.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Comment le brancher&lt;/h3&gt;&lt;p&gt;Avec une résistance entre l'alimentation et le collecteur (10 kΩ par exemple), la tension du collecteur baisse quand la lumière augmente : un microcontrôleur peut la lire.&lt;/p&gt;&lt;h3&gt;Test&lt;/h3&gt;&lt;p&gt;À l'ohmmètre (positif de l'appareil sur le collecteur pour un NPN), la résistance collecteur–émetteur doit être très élevée dans l'obscurité et chuter nettement quand on l'éclaire.&lt;/p&gt;</translation>
    </message>
    <message id="Capacitor_variavel_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;variable capacitor&lt;/b&gt; is a capacitor whose capacitance can be changed. Capacitance grows with the area of the plates that face each other and falls with the distance between them: &lt;b&gt;C = ε × A / d&lt;/b&gt;. Turning the shaft slides a set of moving plates between fixed ones, changing the overlapping area.&lt;/p&gt;&lt;h3&gt;Kinds&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tuning capacitor:&lt;/b&gt; metal plates in air, from about 10 to 365 pF, turned by a knob. Often two or more sections (gangs) turn together.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Trimmer:&lt;/b&gt; a small capacitor adjusted once with a screwdriver to calibrate a circuit, a few pF to some tens of pF.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Varicap diode:&lt;/b&gt; a diode whose capacitance changes with the reverse voltage, for electronic tuning.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol&lt;/h3&gt;&lt;p&gt;The capacitor symbol crossed by a diagonal arrow (a trimmer has a small T instead of the arrowhead).&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Tuning a radio: with a coil it forms a resonant circuit whose frequency is &lt;b&gt;f = 1 / (2π√(LC))&lt;/b&gt;. Turning the knob changes C and so the station received.&lt;/p&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Bent plates can touch and cause a short: on the ohmmeter the reading must stay &lt;b&gt;open&lt;/b&gt; over the whole turn. Values of some pF need a capacitance meter with a low range.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qu'est-ce que c'est ?&lt;/h3&gt;&lt;p&gt;Un &lt;b&gt;condensateur variable&lt;/b&gt; est un condensateur dont on peut modifier la capacité. Celle-ci augmente avec la surface des armatures en regard et diminue avec la distance qui les sépare : &lt;b&gt;C = ε × S / d&lt;/b&gt;. En tournant l'axe, un jeu de lames mobiles s'engage entre les lames fixes et modifie la surface en regard.&lt;/p&gt;&lt;h3&gt;Les types&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Condensateur d'accord :&lt;/b&gt; des lames métalliques dans l'air, d'environ 10 à 365 pF, tournées par un bouton. Souvent deux cages ou plus tournent ensemble.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Condensateur ajustable :&lt;/b&gt; un petit condensateur réglé une fois au tournevis pour étalonner un circuit, de quelques pF à quelques dizaines de pF.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Diode varicap :&lt;/b&gt; une diode dont la capacité varie avec la tension inverse, pour l'accord électronique.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbole&lt;/h3&gt;&lt;p&gt;Le symbole du condensateur traversé par une flèche oblique (pour un ajustable, un petit T remplace la pointe de la flèche).&lt;/p&gt;&lt;h3&gt;Utilisations courantes&lt;/h3&gt;&lt;p&gt;L'accord d'un poste de radio : avec une bobine, il forme un circuit résonant de fréquence &lt;b&gt;f = 1 / (2π√(LC))&lt;/b&gt;. Tourner le bouton modifie C, donc la station reçue.&lt;/p&gt;&lt;h3&gt;Pannes et test&lt;/h3&gt;&lt;p&gt;Des lames tordues peuvent se toucher et créer un court-circuit : à l'ohmmètre, la lecture doit rester &lt;b&gt;ouverte&lt;/b&gt; sur toute la course. Les valeurs de quelques pF demandent un capacimètre doté d'un petit calibre.&lt;/p&gt;</translation>
    </message>
    <message id="TJU_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;unijunction transistor&lt;/b&gt; (UJT) is a bar of N-type silicon with a contact at each end, &lt;b&gt;base 1 (B1)&lt;/b&gt; and &lt;b&gt;base 2 (B2)&lt;/b&gt;, and a P-type &lt;b&gt;emitter (E)&lt;/b&gt; joined to the bar in between. While the emitter voltage is low, almost no current flows into it. When it reaches the &lt;b&gt;peak voltage&lt;/b&gt; V&lt;sub&gt;P&lt;/sub&gt; ≈ η × V&lt;sub&gt;BB&lt;/sub&gt; + 0.6 V, the region from emitter to B1 suddenly conducts (a negative resistance) until the current falls again.&lt;/p&gt;&lt;p&gt;η, the &lt;b&gt;intrinsic standoff ratio&lt;/b&gt;, is usually between 0.5 and 0.8.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A bar with B1 and B2 at its ends and the emitter arrow slanting in. The 2N2646, in a small metal can, is the classic part.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;The &lt;b&gt;relaxation oscillator&lt;/b&gt;: a resistor charges a capacitor on the emitter; at V&lt;sub&gt;P&lt;/sub&gt; the UJT discharges it through B1, and the cycle repeats, giving pulses at f ≈ 1 / (R × C × ln(1/(1 − η))). Those pulses trigger SCRs and TRIACs or drive simple timers.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;Between B1 and B2 the ohmmeter reads the &lt;b&gt;interbase resistance&lt;/b&gt;, about 4.7–9.1 kΩ, the same both ways. Emitter to B1 and emitter to B2 each behave like a diode with the emitter as anode.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qu'est-ce que c'est ?&lt;/h3&gt;&lt;p&gt;Le &lt;b&gt;transistor unijonction&lt;/b&gt; (UJT) est un barreau de silicium de type N avec un contact à chaque bout, la &lt;b&gt;base 1 (B1)&lt;/b&gt; et la &lt;b&gt;base 2 (B2)&lt;/b&gt;, et un &lt;b&gt;émetteur (E)&lt;/b&gt; de type P relié au barreau entre les deux. Tant que la tension d'émetteur est faible, presque aucun courant n'y entre. Lorsqu'elle atteint la &lt;b&gt;tension de pic&lt;/b&gt; U&lt;sub&gt;P&lt;/sub&gt; ≈ η × U&lt;sub&gt;BB&lt;/sub&gt; + 0,6 V, la zone entre l'émetteur et B1 devient brusquement conductrice (résistance négative), jusqu'à ce que le courant retombe.&lt;/p&gt;&lt;p&gt;η, le &lt;b&gt;rapport intrinsèque&lt;/b&gt;, est généralement compris entre 0,5 et 0,8.&lt;/p&gt;&lt;h3&gt;Symbole et marquage&lt;/h3&gt;&lt;p&gt;Un barreau avec B1 et B2 à ses extrémités et la flèche de l'émetteur arrivant en biais. Le 2N2646, en petit boîtier métallique, est la référence classique.&lt;/p&gt;&lt;h3&gt;Utilisations courantes&lt;/h3&gt;&lt;p&gt;L'&lt;b&gt;oscillateur à relaxation&lt;/b&gt; : une résistance charge un condensateur sur l'émetteur ; à U&lt;sub&gt;P&lt;/sub&gt;, l'UJT le décharge à travers B1 et le cycle recommence, ce qui donne des impulsions à f ≈ 1 / (R × C × ln(1/(1 − η))). Ces impulsions amorcent des thyristors et des triacs ou servent de temporisations simples.&lt;/p&gt;&lt;h3&gt;Test&lt;/h3&gt;&lt;p&gt;Entre B1 et B2, l'ohmmètre lit la &lt;b&gt;résistance interbase&lt;/b&gt;, environ 4,7–9,1 kΩ, identique dans les deux sens. Émetteur–B1 et émetteur–B2 se comportent chacun comme une diode dont l'émetteur est l'anode.&lt;/p&gt;</translation>
    </message>
    <message id="Led_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;LED&lt;/b&gt; (light-emitting diode) is a diode that gives off light when current flows through it forward, from &lt;b&gt;anode (A)&lt;/b&gt; to &lt;b&gt;cathode (K)&lt;/b&gt;. The colour depends on the semiconductor, and so does its &lt;b&gt;forward voltage&lt;/b&gt;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;red: about 1.8–2.0 V; yellow: 2.0–2.2 V;&lt;/li&gt;&lt;li&gt;green: 2.0–2.2 V for the common yellowish green, 3.0–3.2 V for a bright pure green;&lt;/li&gt;&lt;li&gt;blue and white: 3.0–3.3 V.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A typical 5 mm LED works at &lt;b&gt;10–20 mA&lt;/b&gt;. It withstands only about 5 V in reverse.&lt;/p&gt;&lt;h3&gt;Identifying the leads&lt;/h3&gt;&lt;p&gt;The &lt;b&gt;longer leg is the anode&lt;/b&gt;; the cathode is the shorter leg, on the side where the rim of the body is flat.&lt;/p&gt;&lt;h3&gt;Always with a resistor&lt;/h3&gt;&lt;p&gt;An LED connected straight to a battery draws too much current and burns. A series resistor sets the current: &lt;b&gt;R = (V&lt;sub&gt;supply&lt;/sub&gt; − V&lt;sub&gt;LED&lt;/sub&gt;) / I&lt;/b&gt;. Example: a red LED on 5 V at 15 mA needs (5 − 2) / 0.015 = 200 Ω; use 220 Ω. The calculator does the arithmetic.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Indicators, displays, lamps and infrared remote controls.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the diode range, red probe on the anode: the meter reads its forward voltage and the LED may glow faintly. Reversed it reads open.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qu'est-ce que c'est ?&lt;/h3&gt;&lt;p&gt;Une &lt;b&gt;LED&lt;/b&gt; (diode électroluminescente) est une diode qui émet de la lumière quand le courant la traverse en direct, de l'&lt;b&gt;anode (A)&lt;/b&gt; vers la &lt;b&gt;cathode (K)&lt;/b&gt;. La couleur dépend du semi-conducteur, de même que sa &lt;b&gt;tension directe&lt;/b&gt; :&lt;/p&gt;&lt;ul&gt;&lt;li&gt;rouge : environ 1,8–2,0 V ; jaune : 2,0–2,2 V ;&lt;/li&gt;&lt;li&gt;verte : 2,0–2,2 V pour le vert jaunâtre courant, 3,0–3,2 V pour un vert pur à haute luminosité ;&lt;/li&gt;&lt;li&gt;bleue et blanche : 3,0–3,3 V.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Une LED classique de 5 mm fonctionne sous &lt;b&gt;10–20 mA&lt;/b&gt;. En inverse, elle ne supporte qu'environ 5 V.&lt;/p&gt;&lt;h3&gt;Repérer les pattes&lt;/h3&gt;&lt;p&gt;La &lt;b&gt;patte la plus longue est l'anode&lt;/b&gt; ; la cathode est la plus courte, du côté où la collerette du boîtier présente un méplat.&lt;/p&gt;&lt;h3&gt;Toujours avec une résistance&lt;/h3&gt;&lt;p&gt;Une LED branchée directement sur une pile consomme trop de courant et grille. Une résistance série fixe le courant : &lt;b&gt;R = (U&lt;sub&gt;alim&lt;/sub&gt; − U&lt;sub&gt;LED&lt;/sub&gt;) / I&lt;/b&gt;. Exemple : une LED rouge sous 5 V à 15 mA demande (5 − 2) / 0,015 = 200 Ω ; on prend 220 Ω. Le calculateur fait le calcul.&lt;/p&gt;&lt;h3&gt;Utilisations courantes&lt;/h3&gt;&lt;p&gt;Voyants, afficheurs, éclairage et télécommandes infrarouges.&lt;/p&gt;&lt;h3&gt;Test&lt;/h3&gt;&lt;p&gt;Sur le calibre diode, pointe rouge sur l'anode : l'appareil affiche sa tension directe et la LED peut s'éclairer faiblement. À l'envers, il indique un circuit ouvert.&lt;/p&gt;</translation>
    </message>
    <message id="gerador_dc_legenda">
        <source>Inside the dynamo the turning coil's voltage still alternates, so the needle, wired straight to the coil, swings both ways; the commutator and its brushes hand the outside circuit one polarity only.</source>
        <translation>Dans la dynamo, la tension de la bobine en rotation reste alternative : l'aiguille, reliée directement à la bobine, oscille dans les deux sens ; le collecteur et ses balais ne livrent au circuit extérieur qu'une seule polarité.</translation>
    </message>
    <message id="dial_posicao">
        <source>Dial: %1</source>
        <translation>Sélecteur : %1</translation>
    </message>
    <message id="dial_desligado">
        <source>off</source>
        <translation>arrêt</translation>
    </message>
    <message id="dial_diodo">
        <source>diode test</source>
        <translation>test diode</translation>
    </message>
    <message id="dial_volts_dc">
        <source>%1 volts DC</source>
        <translation>%1 volts continu</translation>
    </message>
    <message id="dial_milivolts_dc">
        <source>%1 millivolts DC</source>
        <translation>%1 millivolts continu</translation>
    </message>
    <message id="dial_volts_ac">
        <source>%1 volts AC</source>
        <translation>%1 volts alternatif</translation>
    </message>
    <message id="dial_ohms">
        <source>%1 ohms</source>
        <translation>%1 ohms</translation>
    </message>
    <message id="dial_kiloohms">
        <source>%1 kilohms</source>
        <translation>%1 kilohms</translation>
    </message>
    <message id="dial_ohms_vezes">
        <source>ohms, times %1</source>
        <translation>ohms, fois %1</translation>
    </message>
    <message id="dial_amperes_dc">
        <source>%1 amps DC</source>
        <translation>%1 ampères continu</translation>
    </message>
    <message id="dial_miliamperes_dc">
        <source>%1 milliamps DC</source>
        <translation>%1 milliampères continu</translation>
    </message>
    <message id="dial_microamperes_dc">
        <source>%1 microamps DC</source>
        <translation>%1 microampères continu</translation>
    </message>
    <message id="visor_leitura">
        <source>Display: %1</source>
        <translation>Afficheur : %1</translation>
    </message>
    <message id="visor_apagado">
        <source>Display: blank</source>
        <translation>Afficheur : vide</translation>
    </message>
    <message id="visor_fora">
        <source>Display: 1, out of range</source>
        <translation>Afficheur : 1, hors calibre</translation>
    </message>
    <message id="agulha_ohms">
        <source>Needle: about %1 ohms</source>
        <translation>Aiguille : environ %1 ohms</translation>
    </message>
    <message id="agulha_infinito">
        <source>Needle: infinite</source>
        <translation>Aiguille : infini</translation>
    </message>
    <message id="ponteira_verm_nome">
        <source>Red probe</source>
        <translation>Pointe de touche rouge</translation>
    </message>
    <message id="ponteira_preta_nome">
        <source>Black probe</source>
        <translation>Pointe de touche noire</translation>
    </message>
    <message id="ponteira_falada">
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message id="ponteira_no_terminal">
        <source>on terminal %1 of %2</source>
        <translation>sur la borne %1 sur %2</translation>
    </message>
    <message id="ponteira_no_suporte">
        <source>in its holder</source>
        <translation>dans son support</translation>
    </message>
    <message id="ponteira_na_bancada">
        <source>on the bench</source>
        <translation>sur l'établi</translation>
    </message>
    <message id="ponteira_dica">
        <source>Space moves it to the next terminal, then back to its holder.</source>
        <translation>Espace la place sur la borne suivante, puis la ramène dans son support.</translation>
    </message>
    <message id="calc_coluna_digito1">
        <source>1st digit</source>
        <translation>1er chiffre</translation>
    </message>
    <message id="calc_coluna_digito2">
        <source>2nd digit</source>
        <translation>2e chiffre</translation>
    </message>
    <message id="calc_coluna_digito3">
        <source>3rd digit</source>
        <translation>3e chiffre</translation>
    </message>
    <message id="calc_coluna_multiplicador">
        <source>multiplier</source>
        <translation>multiplicateur</translation>
    </message>
    <message id="calc_coluna_tolerancia">
        <source>tolerance</source>
        <translation>tolérance</translation>
    </message>
    <message id="calc_botao_cor_falado">
        <source>%1: %2, %3</source>
        <translation>%1 : %2, %3</translation>
    </message>
    <message id="condicao_falada">
        <source>Condition: %1</source>
        <translation>État : %1</translation>
    </message>
    <message id="calc_cores_resultado_falado">
        <source>Value: %1, tolerance ± %2 %</source>
        <translation>Valeur : %1, tolérance ± %2 %</translation>
    </message>
    <message id="game_pontos_falado">
        <source>Score: %1</source>
        <translation>Score : %1</translation>
    </message>
    <message id="rolagem_texto">
        <source>Text: arrow keys scroll it</source>
        <translation>Texte : les flèches le font défiler</translation>
    </message>
    <message id="camera_teclas">
        <source>Picture: arrow keys move it</source>
        <translation>Image : les flèches la déplacent</translation>
    </message>
    <message id="dial_dica">
        <source>The arrow keys turn the dial one position.</source>
        <translation>Les flèches tournent le sélecteur d'une position.</translation>
    </message>
    <message id="acesso_abrir">
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message id="led_calc_fonte_baixa">
        <source>The supply must be above 2 V</source>
        <translation>La tension d'alimentation doit être supérieure à 2 V</translation>
    </message>
    <message id="zener_fonte_baixa">
        <source>The supply must be above the Zener voltage</source>
        <translation>La tension d'alimentation doit être supérieure à la tension Zener</translation>
    </message>
    <message id="zener_negativo">
        <source>The power rating and the Zener voltage cannot be negative</source>
        <translation>La puissance et la tension Zener ne peuvent pas être négatives</translation>
    </message>
    <message id="resistencia_negativa">
        <source>A resistance cannot be negative</source>
        <translation>Une résistance ne peut pas être négative</translation>
    </message>
    <message id="medicoes_capacitor_mostra_bom">
        <source>A good capacitor charges from the meter: the count climbs step by step, then shows over range (1 and blanks).</source>
        <translation>Un condensateur en bon état se charge par le multimètre : le compte monte pas à pas, puis affiche le dépassement (un 1 et des cases vides).</translation>
    </message>
    <message id="medicoes_capacitor_mostra_seco">
        <source>A dried-out capacitor has lost most of its capacitance: it charges in a moment and reaches over range much sooner than a good one.</source>
        <translation>Un condensateur desséché a perdu l'essentiel de sa capacité : il se charge en un instant et atteint le dépassement bien plus tôt qu'un bon.</translation>
    </message>
    <message id="medicoes_capacitor_mostra_curto">
        <source>A shorted capacitor does not charge: it reads about 0 at once, either way round, and stays there.</source>
        <translation>Un condensateur en court-circuit ne se charge pas : il indique environ 0 tout de suite, dans les deux sens, et y reste.</translation>
    </message>
    <message id="medicoes_video_zero">
        <source>Touch the two tips together: the display reads 0. This zero check shows the meter and its leads are good.</source>
        <translation>Mettez les deux pointes en contact : l'écran affiche 0. Ce contrôle du zéro montre que le multimètre et ses cordons sont bons.</translation>
    </message>
    <message id="CI_busca_dica">
        <source>Number or function</source>
        <translation>Numéro ou fonction</translation>
    </message>
    <message id="CI_busca_nome">
        <source>Find a chip</source>
        <translation>Chercher une puce</translation>
    </message>
    <message id="CI_busca_nada">
        <source>No chip matches that.</source>
        <translation>Aucune puce ne correspond.</translation>
    </message>
    <message id="CI_lista">
        <source>All chips by family</source>
        <translation>Toutes les puces par famille</translation>
    </message>
    <message id="CI_lista_fechar">
        <source>Close the list</source>
        <translation>Fermer la liste</translation>
    </message>
    <message id="CI_mais_chips">
        <source>More chips</source>
        <translation>Autres puces</translation>
    </message>
    <message id="CI_serie_74">
        <source>74 series</source>
        <translation>Série 74</translation>
    </message>
    <message id="CI_mais_titulo">
        <source>More chips</source>
        <translation>Autres puces</translation>
    </message>
    <message id="CI_grupo_portas">
        <source>Logic gates</source>
        <translation>Portes logiques</translation>
    </message>
    <message id="CI_grupo_buffers">
        <source>Buffers and transceivers</source>
        <translation>Tampons et émetteurs-récepteurs</translation>
    </message>
    <message id="CI_grupo_flipflops">
        <source>Flip-flops and latches</source>
        <translation>Bascules et verrous</translation>
    </message>
    <message id="CI_grupo_registradores">
        <source>Registers</source>
        <translation>Registres</translation>
    </message>
    <message id="CI_grupo_contadores">
        <source>Counters</source>
        <translation>Compteurs</translation>
    </message>
    <message id="CI_grupo_decodificadores">
        <source>Decoders and encoders</source>
        <translation>Décodeurs et codeurs</translation>
    </message>
    <message id="CI_grupo_multiplexadores">
        <source>Multiplexers</source>
        <translation>Multiplexeurs</translation>
    </message>
    <message id="CI_grupo_chaves_analogicas">
        <source>Analogue switches</source>
        <translation>Commutateurs analogiques</translation>
    </message>
    <message id="CI_grupo_aritmetica">
        <source>Arithmetic and comparison</source>
        <translation>Arithmétique et comparaison</translation>
    </message>
    <message id="CI_grupo_temporizadores">
        <source>Timers and monostables</source>
        <translation>Temporisateurs et monostables</translation>
    </message>
    <message id="CI_grupo_amp_op">
        <source>Operational amplifiers</source>
        <translation>Amplificateurs opérationnels</translation>
    </message>
    <message id="CI_grupo_comparadores">
        <source>Voltage comparators</source>
        <translation>Comparateurs de tension</translation>
    </message>
    <message id="CI_grupo_audio">
        <source>Audio amplifiers</source>
        <translation>Amplificateurs audio</translation>
    </message>
    <message id="CI_grupo_reguladores">
        <source>Regulators and references</source>
        <translation>Régulateurs et références</translation>
    </message>
    <message id="CI_grupo_sensores">
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message id="CI_grupo_optoacopladores">
        <source>Optocouplers</source>
        <translation>Optocoupleurs</translation>
    </message>
    <message id="CI_grupo_drivers">
        <source>Drivers</source>
        <translation>Pilotes de puissance</translation>
    </message>
    <message id="CI_grupo_interface">
        <source>Interface and conversion</source>
        <translation>Interface et conversion</translation>
    </message>
    <message id="CI_grupo_memorias">
        <source>Memories</source>
        <translation>Mémoires</translation>
    </message>
    <message id="CI_grupo_microcontroladores">
        <source>Microcontrollers</source>
        <translation>Microcontrôleurs</translation>
    </message>
    <message id="CIM_NE555_f">
        <source>Timer: monostable or astable</source>
        <translation>Temporisateur : monostable ou astable</translation>
    </message>
    <message id="CIM_NE555_uso">
        <source>Blinks LEDs, makes tones and sets delays with one resistor and capacitor.</source>
        <translation>Fait clignoter des LED, produit des sons et crée des délais avec une résistance et un condensateur.</translation>
    </message>
    <message id="CIM_NE556_f">
        <source>2 × timer: two 555s in one package</source>
        <translation>2 × temporisateur : deux 555 dans un boîtier</translation>
    </message>
    <message id="CIM_NE556_uso">
        <source>One timer gates another: a tone that beeps on and off.</source>
        <translation>Un temporisateur commande l'autre : un bip qui s'allume et s'éteint.</translation>
    </message>
    <message id="CIM_LM741_f">
        <source>Operational amplifier, single</source>
        <translation>Amplificateur opérationnel simple</translation>
    </message>
    <message id="CIM_LM741_uso">
        <source>The classic op-amp of textbooks: amplifiers, comparators, filters.</source>
        <translation>L'ampli op classique des manuels : amplificateurs, comparateurs, filtres.</translation>
    </message>
    <message id="CIM_LM358_f">
        <source>2 × operational amplifier, single supply</source>
        <translation>2 × amplificateur opérationnel, alimentation unique</translation>
    </message>
    <message id="CIM_LM358_uso">
        <source>Amplifies sensor signals from a single 5 V supply, as on an Arduino.</source>
        <translation>Amplifie les signaux de capteurs avec une seule alimentation de 5 V, comme sur un Arduino.</translation>
    </message>
    <message id="CIM_LM324_f">
        <source>4 × operational amplifier, single supply</source>
        <translation>4 × amplificateur opérationnel, alimentation unique</translation>
    </message>
    <message id="CIM_LM324_uso">
        <source>Four amplifiers or comparators for filters and level detectors.</source>
        <translation>Quatre amplis ou comparateurs pour filtres et détecteurs de niveau.</translation>
    </message>
    <message id="CIM_TL072_f">
        <source>2 × low-noise JFET-input operational amplifier</source>
        <translation>2 × amplificateur opérationnel faible bruit à entrées JFET</translation>
    </message>
    <message id="CIM_TL072_uso">
        <source>Audio preamplifiers, tone controls and guitar effects.</source>
        <translation>Préamplis audio, correcteurs de tonalité et effets pour guitare.</translation>
    </message>
    <message id="CIM_TL074_f">
        <source>4 × low-noise JFET-input operational amplifier</source>
        <translation>4 × amplificateur opérationnel faible bruit à entrées JFET</translation>
    </message>
    <message id="CIM_TL074_uso">
        <source>Active audio filters and mixers with four stages in one chip.</source>
        <translation>Filtres actifs et mélangeurs audio, quatre étages dans une puce.</translation>
    </message>
    <message id="CIM_NE5532_f">
        <source>2 × low-noise audio operational amplifier</source>
        <translation>2 × amplificateur opérationnel audio faible bruit</translation>
    </message>
    <message id="CIM_NE5532_uso">
        <source>Microphone preamplifiers and headphone stages in hi-fi and studio gear.</source>
        <translation>Préamplis micro et étages casque du matériel hi-fi et de studio.</translation>
    </message>
    <message id="CIM_LM393_f">
        <source>2 × voltage comparator, open-collector outputs</source>
        <translation>2 × comparateur de tension, sorties à collecteur ouvert</translation>
    </message>
    <message id="CIM_LM393_uso">
        <source>Turns a light or moisture sensor into an on/off signal, as on sensor modules.</source>
        <translation>Transforme un capteur de lumière ou d'humidité en signal tout ou rien, comme sur les modules.</translation>
    </message>
    <message id="CIM_LM339_f">
        <source>4 × voltage comparator, open-collector outputs</source>
        <translation>4 × comparateur de tension, sorties à collecteur ouvert</translation>
    </message>
    <message id="CIM_LM339_uso">
        <source>Battery level indicators and window detectors with several thresholds.</source>
        <translation>Indicateurs de charge de batterie et détecteurs de fenêtre à plusieurs seuils.</translation>
    </message>
    <message id="CIM_LM386_f">
        <source>Low-voltage audio power amplifier</source>
        <translation>Amplificateur audio de puissance basse tension</translation>
    </message>
    <message id="CIM_LM386_uso">
        <source>Drives a small loudspeaker from a 9 V battery.</source>
        <translation>Alimente un petit haut-parleur sur une pile de 9 V.</translation>
    </message>
    <message id="CIM_L7805_f">
        <source>Fixed voltage regulator, +5 V, 1.5 A</source>
        <translation>Régulateur de tension fixe, +5 V, 1,5 A</translation>
    </message>
    <message id="CIM_L7805_uso">
        <source>Makes a steady 5 V for logic and microcontrollers from 7 to 25 V.</source>
        <translation>Fournit 5 V stables aux circuits logiques et microcontrôleurs à partir de 7 à 25 V.</translation>
    </message>
    <message id="CIM_L7812_f">
        <source>Fixed voltage regulator, +12 V, 1.5 A</source>
        <translation>Régulateur de tension fixe, +12 V, 1,5 A</translation>
    </message>
    <message id="CIM_L7812_uso">
        <source>Steady 12 V for relays, fans and amplifiers from a higher supply.</source>
        <translation>12 V stables pour relais, ventilateurs et amplis à partir d'une tension plus haute.</translation>
    </message>
    <message id="CIM_L7905_f">
        <source>Fixed voltage regulator, −5 V, 1.5 A</source>
        <translation>Régulateur de tension fixe, −5 V, 1,5 A</translation>
    </message>
    <message id="CIM_L7905_uso">
        <source>The negative rail of a symmetric supply for op-amps.</source>
        <translation>La branche négative d'une alimentation symétrique pour amplis op.</translation>
    </message>
    <message id="CIM_LM317_f">
        <source>Adjustable voltage regulator, 1.25 to 37 V, 1.5 A</source>
        <translation>Régulateur de tension réglable, 1,25 à 37 V, 1,5 A</translation>
    </message>
    <message id="CIM_LM317_uso">
        <source>A bench supply whose voltage two resistors or a potentiometer set.</source>
        <translation>Une alimentation de labo dont deux résistances ou un potentiomètre fixent la tension.</translation>
    </message>
    <message id="CIM_AMS1117_3_3_f">
        <source>Low-dropout regulator, 3.3 V, 1 A</source>
        <translation>Régulateur à faible chute, 3,3 V, 1 A</translation>
    </message>
    <message id="CIM_AMS1117_3_3_uso">
        <source>Powers ESP8266/ESP32 boards and 3.3 V sensors from 5 V USB.</source>
        <translation>Alimente les cartes ESP8266/ESP32 et capteurs 3,3 V à partir des 5 V de l'USB.</translation>
    </message>
    <message id="CIM_TL431_f">
        <source>Adjustable shunt voltage reference, 2.5 to 36 V</source>
        <translation>Référence de tension shunt réglable, 2,5 à 36 V</translation>
    </message>
    <message id="CIM_TL431_uso">
        <source>Sets the output voltage in phone chargers and precise references.</source>
        <translation>Fixe la tension de sortie des chargeurs de téléphone et des références précises.</translation>
    </message>
    <message id="CIM_LM35_f">
        <source>Temperature sensor, 10 mV per °C</source>
        <translation>Capteur de température, 10 mV par °C</translation>
    </message>
    <message id="CIM_LM35_uso">
        <source>Read by an Arduino's analogue input: 250 mV is 25 °C.</source>
        <translation>Lu par une entrée analogique d'Arduino : 250 mV font 25 °C.</translation>
    </message>
    <message id="CIM_DS18B20_f">
        <source>Digital temperature sensor, 1-Wire bus</source>
        <translation>Capteur de température numérique, bus 1-Wire</translation>
    </message>
    <message id="CIM_DS18B20_uso">
        <source>Many waterproof probes on one Arduino pin.</source>
        <translation>Plusieurs capteurs étanches sur une seule broche d'Arduino.</translation>
    </message>
    <message id="CIM_PC817_f">
        <source>Optocoupler, phototransistor output</source>
        <translation>Optocoupleur, sortie à phototransistor</translation>
    </message>
    <message id="CIM_PC817_uso">
        <source>Carries a signal across an isolation gap, as in switching power supplies.</source>
        <translation>Transmet un signal à travers une isolation, comme dans les alimentations à découpage.</translation>
    </message>
    <message id="CIM_4N35_f">
        <source>Optocoupler, phototransistor output with base pin</source>
        <translation>Optocoupleur, sortie à phototransistor avec broche de base</translation>
    </message>
    <message id="CIM_4N35_uso">
        <source>Lets a microcontroller switch a circuit it must not touch electrically.</source>
        <translation>Permet à un microcontrôleur de commander un circuit sans liaison électrique.</translation>
    </message>
    <message id="CIM_MOC3021_f">
        <source>Optocoupler, triac driver output</source>
        <translation>Optocoupleur, sortie de commande de triac</translation>
    </message>
    <message id="CIM_MOC3021_uso">
        <source>Triggers a triac to switch mains lamps and heaters safely.</source>
        <translation>Déclenche un triac pour commuter lampes et radiateurs du secteur en sécurité.</translation>
    </message>
    <message id="CIM_ULN2003A_f">
        <source>7 × Darlington driver, 500 mA, with clamp diodes</source>
        <translation>7 × pilote Darlington, 500 mA, avec diodes de roue libre</translation>
    </message>
    <message id="CIM_ULN2003A_uso">
        <source>Drives the 28BYJ-48 stepper motor, relays and lamps from logic pins.</source>
        <translation>Pilote le moteur pas à pas 28BYJ-48, des relais et des lampes depuis des broches logiques.</translation>
    </message>
    <message id="CIM_ULN2803A_f">
        <source>8 × Darlington driver, 500 mA, with clamp diodes</source>
        <translation>8 × pilote Darlington, 500 mA, avec diodes de roue libre</translation>
    </message>
    <message id="CIM_ULN2803A_uso">
        <source>Eight relays or LED strips from one 8-bit port.</source>
        <translation>Huit relais ou rubans de LED depuis un port de 8 bits.</translation>
    </message>
    <message id="CIM_L293D_f">
        <source>4 × half-H driver, 600 mA, with clamp diodes</source>
        <translation>4 × demi-pont en H, 600 mA, avec diodes de roue libre</translation>
    </message>
    <message id="CIM_L293D_uso">
        <source>Runs two DC motors forwards and backwards in robot cars.</source>
        <translation>Fait tourner deux moteurs à courant continu dans les deux sens dans les voitures robots.</translation>
    </message>
    <message id="CIM_MAX7219_f">
        <source>8-digit LED display driver, serial input</source>
        <translation>Pilote d'afficheur LED à 8 chiffres, entrée série</translation>
    </message>
    <message id="CIM_MAX7219_uso">
        <source>Drives 8 × 8 LED matrices and 7-segment displays with three wires.</source>
        <translation>Pilote des matrices de LED 8 × 8 et des afficheurs 7 segments avec trois fils.</translation>
    </message>
    <message id="CIM_MAX232_f">
        <source>2 × RS-232 driver and receiver, 5 V supply</source>
        <translation>2 × émetteur et récepteur RS-232, alimentation 5 V</translation>
    </message>
    <message id="CIM_MAX232_uso">
        <source>Connects a microcontroller's serial port to a computer's COM port.</source>
        <translation>Relie le port série d'un microcontrôleur au port COM d'un ordinateur.</translation>
    </message>
    <message id="CIM_PCF8574_f">
        <source>8-bit I/O expander, I²C bus</source>
        <translation>Extension d'E/S 8 bits, bus I²C</translation>
    </message>
    <message id="CIM_PCF8574_uso">
        <source>The backpack that drives a 16 × 2 LCD with two wires.</source>
        <translation>Le module qui pilote un écran LCD 16 × 2 avec deux fils.</translation>
    </message>
    <message id="CIM_MCP3008_f">
        <source>8-channel 10-bit analogue-to-digital converter, SPI</source>
        <translation>Convertisseur analogique-numérique 10 bits à 8 voies, SPI</translation>
    </message>
    <message id="CIM_MCP3008_uso">
        <source>Gives a Raspberry Pi the analogue inputs it lacks.</source>
        <translation>Donne à un Raspberry Pi les entrées analogiques qui lui manquent.</translation>
    </message>
    <message id="CIM_DS1307_f">
        <source>Real-time clock with calendar, I²C bus</source>
        <translation>Horloge temps réel avec calendrier, bus I²C</translation>
    </message>
    <message id="CIM_DS1307_uso">
        <source>Keeps date and time on a coin cell while the project is off.</source>
        <translation>Garde la date et l'heure sur une pile bouton quand le montage est éteint.</translation>
    </message>
    <message id="CIM_24LC256_f">
        <source>Serial EEPROM, 256 kbit (32 KB), I²C bus</source>
        <translation>EEPROM série, 256 kbit (32 Ko), bus I²C</translation>
    </message>
    <message id="CIM_24LC256_uso">
        <source>Stores settings and logged readings that survive a power cut.</source>
        <translation>Conserve réglages et mesures enregistrées même après une coupure de courant.</translation>
    </message>
    <message id="CIM_ATmega328P_P_f">
        <source>8-bit AVR microcontroller, 32 KB flash</source>
        <translation>Microcontrôleur AVR 8 bits, 32 Ko de flash</translation>
    </message>
    <message id="CIM_ATmega328P_P_uso">
        <source>The heart of the Arduino Uno, also used alone on a breadboard.</source>
        <translation>Le cœur de l'Arduino Uno, utilisé aussi seul sur une plaque d'essai.</translation>
    </message>
    <message id="CIM_ATtiny85_20P_f">
        <source>8-bit AVR microcontroller, 8 KB flash, 8 pins</source>
        <translation>Microcontrôleur AVR 8 bits, 8 Ko de flash, 8 broches</translation>
    </message>
    <message id="CIM_ATtiny85_20P_uso">
        <source>Small projects programmed from the Arduino IDE: blinkers, sensors, wearables.</source>
        <translation>Petits projets programmés avec l'IDE Arduino : clignotants, capteurs, objets portés.</translation>
    </message>
    <message id="CIM_CD4001_f">
        <source>4 × 2-input NOR gate, CMOS</source>
        <translation>4 × porte NOR à 2 entrées, CMOS</translation>
    </message>
    <message id="CIM_CD4001_uso">
        <source>Set-reset latches and simple oscillators from 3 to 15 V.</source>
        <translation>Bascules RS et oscillateurs simples de 3 à 15 V.</translation>
    </message>
    <message id="CIM_CD4011_f">
        <source>4 × 2-input NAND gate, CMOS</source>
        <translation>4 × porte NAND à 2 entrées, CMOS</translation>
    </message>
    <message id="CIM_CD4011_uso">
        <source>Touch switches, alarms and astable oscillators in starter kits.</source>
        <translation>Interrupteurs tactiles, alarmes et oscillateurs astables des kits d'initiation.</translation>
    </message>
    <message id="CIM_CD4069_f">
        <source>6 × inverter, CMOS</source>
        <translation>6 × inverseur, CMOS</translation>
    </message>
    <message id="CIM_CD4069_uso">
        <source>Crystal and RC oscillators, and signal inversion from 3 to 15 V.</source>
        <translation>Oscillateurs à quartz et RC, et inversion de signaux de 3 à 15 V.</translation>
    </message>
    <message id="CIM_CD4013_f">
        <source>2 × D flip-flop with set and reset, CMOS</source>
        <translation>2 × bascule D avec mise à 1 et à 0, CMOS</translation>
    </message>
    <message id="CIM_CD4013_uso">
        <source>Push-button on/off toggles and divide-by-two stages.</source>
        <translation>Télérupteurs à bouton-poussoir et diviseurs par deux.</translation>
    </message>
    <message id="CIM_CD4017_f">
        <source>Decade counter with 10 decoded outputs, CMOS</source>
        <translation>Compteur décimal à 10 sorties décodées, CMOS</translation>
    </message>
    <message id="CIM_CD4017_uso">
        <source>LED chasers and sequencers clocked by a 555.</source>
        <translation>Chenillards de LED et séquenceurs cadencés par un 555.</translation>
    </message>
    <message id="CIM_CD4040_f">
        <source>12-stage binary ripple counter, CMOS</source>
        <translation>Compteur binaire asynchrone à 12 étages, CMOS</translation>
    </message>
    <message id="CIM_CD4040_uso">
        <source>Divides a clock down to slow blinks and long delays.</source>
        <translation>Divise une horloge jusqu'à des clignotements lents et de longs délais.</translation>
    </message>
    <message id="CIM_CD4066_f">
        <source>4 × bilateral analogue switch, CMOS</source>
        <translation>4 × commutateur analogique bidirectionnel, CMOS</translation>
    </message>
    <message id="CIM_CD4066_uso">
        <source>Switches audio signals or simulates button presses from logic pins.</source>
        <translation>Commute des signaux audio ou simule l'appui de boutons depuis des broches logiques.</translation>
    </message>
    <message id="CIM_CD4051_f">
        <source>8-channel analogue multiplexer/demultiplexer, CMOS</source>
        <translation>Multiplexeur/démultiplexeur analogique à 8 voies, CMOS</translation>
    </message>
    <message id="CIM_CD4051_uso">
        <source>Reads eight potentiometers or sensors through one analogue input.</source>
        <translation>Lit huit potentiomètres ou capteurs par une seule entrée analogique.</translation>
    </message>
    <message id="CIM_CD4511_f">
        <source>BCD to 7-segment decoder/driver with latch, CMOS</source>
        <translation>Décodeur/pilote BCD vers 7 segments avec verrou, CMOS</translation>
    </message>
    <message id="CIM_CD4511_uso">
        <source>Shows a counter's digit on a common-cathode display.</source>
        <translation>Affiche le chiffre d'un compteur sur un afficheur à cathode commune.</translation>
    </message>
    <message id="circuitos_vivos_titulo">
        <source>Live circuits</source>
        <translation>Circuits en direct</translation>
    </message>
    <message id="circuitos_vivos_menu">
        <source>Live circuits</source>
        <translation>Circuits en direct</translation>
    </message>
    <message id="circuitos_aba_divisor">
        <source>Divider</source>
        <translation>Diviseur</translation>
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
        <translation>Transistor</translation>
    </message>
    <message id="circuitos_aba_alta">
        <source>1 MΩ</source>
        <translation>1 MΩ</translation>
    </message>
    <message id="circuitos_aba_transformador">
        <source>AC</source>
        <translation>CA</translation>
    </message>
    <message id="circuitos_dica_divisor">
        <source>Two resistors share the battery's voltage. Open the yellow link and put the meter in its place to read the current.</source>
        <translation>Deux résistances se partagent la tension de la pile. Ouvrez le pont jaune et mettez le multimètre à sa place pour lire le courant.</translation>
    </message>
    <message id="circuitos_dica_led">
        <source>The resistor sets the LED's current. Measure the voltage across the LED, then its current in series.</source>
        <translation>La résistance fixe le courant de la LED. Mesurez la tension aux bornes de la LED, puis son courant en série.</translation>
    </message>
    <message id="circuitos_dica_zener">
        <source>The Zener holds the output near 5.1 V. Switch the load on and off and watch the output stay put.</source>
        <translation>La Zener maintient la sortie vers 5,1 V. Branchez et débranchez la charge : la sortie ne bouge presque pas.</translation>
    </message>
    <message id="circuitos_dica_transistor">
        <source>A small base current switches the BC547 on and lights the LED. Flip the base switch and measure the collector.</source>
        <translation>Un petit courant de base rend le BC547 passant et allume la LED. Basculez l'interrupteur de base et mesurez le collecteur.</translation>
    </message>
    <message id="circuitos_dica_alta">
        <source>Two 1 MΩ resistors: the middle should read 4.5 V, but the meter's own 10 MΩ pulls it down.</source>
        <translation>Deux résistances de 1 MΩ : le milieu devrait donner 4,5 V, mais les 10 MΩ du multimètre le font baisser.</translation>
    </message>
    <message id="circuitos_dica_transformador">
        <source>The transformer's secondary gives 12 V AC. Use the AC ranges: a DC range reads nothing here.</source>
        <translation>Le secondaire du transformateur donne 12 V alternatifs. Prenez les calibres CA : un calibre CC ne lit rien ici.</translation>
    </message>
    <message id="circuitos_sem_ngspice">
        <source>The circuit solver (ngspice) is not installed: no reading.</source>
        <translation>Le simulateur de circuits (ngspice) n'est pas installé : pas de mesure.</translation>
    </message>
    <message id="circuitos_no_solto">
        <source>A point of the circuit is connected to nothing: no reading.</source>
        <translation>Un point du circuit n'est relié à rien : pas de mesure.</translation>
    </message>
    <message id="circuitos_nao_converge">
        <source>This circuit could not be solved: no reading.</source>
        <translation>Ce circuit n'a pas pu être résolu : pas de mesure.</translation>
    </message>
    <message id="circuitos_ohm_energizado">
        <source>The circuit is powered: this is not a resistance measurement. Switch it off first.</source>
        <translation>Le circuit est sous tension : ce n'est pas une mesure de résistance. Coupez-le d'abord.</translation>
    </message>
    <message id="circuitos_unidade_volts">
        <source>volts</source>
        <translation>volts</translation>
    </message>
    <message id="circuitos_unidade_milivolts">
        <source>millivolts</source>
        <translation>millivolts</translation>
    </message>
    <message id="circuitos_unidade_ohms">
        <source>ohms</source>
        <translation>ohms</translation>
    </message>
    <message id="circuitos_unidade_kiloohms">
        <source>kilohms</source>
        <translation>kilohms</translation>
    </message>
    <message id="circuitos_unidade_amperes">
        <source>amperes</source>
        <translation>ampères</translation>
    </message>
    <message id="circuitos_unidade_miliamperes">
        <source>milliamperes</source>
        <translation>milliampères</translation>
    </message>
    <message id="circuitos_unidade_microamperes">
        <source>microamperes</source>
        <translation>microampères</translation>
    </message>
    <message id="circuitos_unidade_volts_ac">
        <source>volts AC</source>
        <translation>volts alternatifs</translation>
    </message>
    <message id="circuitos_visor_falado">
        <source>Display: %1 %2</source>
        <translation>Affichage : %1 %2</translation>
    </message>
    <message id="circuitos_visor_aviso">
        <source>Display: %1</source>
        <translation>Affichage : %1</translation>
    </message>
    <message id="circuitos_licao_fusivel">
        <source>The fuse has blown: a current range is almost a short circuit, and it was put across a voltage. Every current range now reads 0 until you replace the fuse.</source>
        <translation>Le fusible a fondu : un calibre de courant est presque un court-circuit, et il a été mis sur une tension. Tous les calibres de courant lisent 0 jusqu'au remplacement du fusible.</translation>
    </message>
    <message id="circuitos_licao_plugue">
        <source>The red plug is in the 10 A jack: on a voltage range the meter reads 0, and the 10 A shunt shorts what the tips touch. Move it to VΩmA.</source>
        <translation>La fiche rouge est dans la borne 10 A : sur un calibre de tension le multimètre lit 0, et le shunt 10 A court-circuite ce que touchent les pointes. Mettez-la en VΩmA.</translation>
    </message>
    <message id="circuitos_licao_fora">
        <source>Over range: the value is more than this range can show. Turn the dial to a larger range.</source>
        <translation>Hors calibre : la valeur dépasse ce que ce calibre affiche. Tournez le sélecteur vers un calibre plus grand.</translation>
    </message>
    <message id="circuitos_licao_serie">
        <source>To measure a current, open a yellow link and put the tips on its two ends, so the current flows through the meter.</source>
        <translation>Pour mesurer un courant, ouvrez un pont jaune et posez les pointes à ses deux bouts : le courant traverse alors le multimètre.</translation>
    </message>
    <message id="circuitos_cor_vermelho">
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message id="circuitos_cor_verde">
        <source>Green</source>
        <translation>Verte</translation>
    </message>
    <message id="circuitos_cor_azul">
        <source>Blue</source>
        <translation>Bleue</translation>
    </message>
    <message id="circuitos_valor_falado">
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message id="circuitos_valor_menos">
        <source>Lower %1</source>
        <translation>Diminuer %1</translation>
    </message>
    <message id="circuitos_parte_r1">
        <source>Resistor R1</source>
        <translation>Résistance R1</translation>
    </message>
    <message id="circuitos_parte_r2">
        <source>Resistor R2</source>
        <translation>Résistance R2</translation>
    </message>
    <message id="circuitos_parte_rs">
        <source>Series resistor</source>
        <translation>Résistance série</translation>
    </message>
    <message id="circuitos_parte_rl">
        <source>Load resistor</source>
        <translation>Résistance de charge</translation>
    </message>
    <message id="circuitos_parte_rc">
        <source>Collector resistor</source>
        <translation>Résistance de collecteur</translation>
    </message>
    <message id="circuitos_parte_rb">
        <source>Base resistor</source>
        <translation>Résistance de base</translation>
    </message>
    <message id="circuitos_parte_bateria">
        <source>Battery</source>
        <translation>Pile</translation>
    </message>
    <message id="circuitos_parte_led">
        <source>LED colour</source>
        <translation>Couleur de la LED</translation>
    </message>
    <message id="circuitos_parte_lampada">
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message id="circuitos_ligacao_falada">
        <source>Wire link: tap to lift it or put it back</source>
        <translation>Pont de fil : touchez pour le lever ou le remettre</translation>
    </message>
    <message id="circuitos_chave_falada">
        <source>Switch</source>
        <translation>Interrupteur</translation>
    </message>
    <message id="circuitos_plugue_10A">
        <source>Red plug, in the 10 A jack</source>
        <translation>Fiche rouge, dans la borne 10 A</translation>
    </message>
    <message id="circuitos_plugue_VOmA">
        <source>Red plug, in the VΩmA jack</source>
        <translation>Fiche rouge, dans la borne VΩmA</translation>
    </message>
    <message id="circuitos_trocar_fusivel">
        <source>Replace fuse</source>
        <translation>Changer le fusible</translation>
    </message>
    <message id="circuitos_montar">
        <source>Build it and measure</source>
        <translation>Montez et mesurez</translation>
    </message>
    <message id="circuitos_vivos_tutorial">
        <source>&lt;b&gt;1.&lt;/b&gt; Choose a circuit with the tabs; tap a value to change it.&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; A voltage: turn the dial to a V range and touch two points with the tips.&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; A current: tap a yellow link to lift it, turn to an A range, and put the tips on its two ends.&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; The 10 A range needs the red plug in the 10A jack: drag it there, and back for everything else.</source>
        <translation>&lt;b&gt;1.&lt;/b&gt; Choisissez un circuit avec les onglets ; touchez une valeur pour la changer.&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; Une tension : tournez le sélecteur sur un calibre V et touchez deux points avec les pointes.&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; Un courant : touchez un pont jaune pour le lever, passez sur un calibre A et posez les pointes à ses deux bouts.&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; Le calibre 10 A demande la fiche rouge dans la borne 10A : glissez-la là, et ramenez-la pour le reste.</translation>
    </message>
    <message id="pratica_titulo">
        <source>Practice</source>
        <translation>S'entraîner</translation>
    </message>
    <message id="pratica_subtitulo">
        <source>Find out for yourself: each mission hides the part's state. Measure it on the bench, then answer.</source>
        <translation>À vous de trouver : chaque mission cache l'état de la pièce. Mesurez-la sur l'établi, puis répondez.</translation>
    </message>
    <message id="pratica_feitas">
        <source>Missions done: %1 of %2</source>
        <translation>Missions réussies : %1 sur %2</translation>
    </message>
    <message id="pratica_feita">
        <source>Done · best streak %1</source>
        <translation>Réussie · meilleure série %1</translation>
    </message>
    <message id="pratica_nao_feita">
        <source>Not done yet</source>
        <translation>Pas encore réussie</translation>
    </message>
    <message id="pratica_sair">
        <source>Leave the mission</source>
        <translation>Quitter la mission</translation>
    </message>
    <message id="pratica_responder">
        <source>Answer: %1</source>
        <translation>Répondre : %1</translation>
    </message>
    <message id="pratica_sequencia">
        <source>Streak: %1</source>
        <translation>Série : %1</translation>
    </message>
    <message id="pratica_de_novo">
        <source>Another part</source>
        <translation>Une autre pièce</translation>
    </message>
    <message id="pratica_outra">
        <source>Missions</source>
        <translation>Missions</translation>
    </message>
    <message id="pratica_certo">
        <source>Right!</source>
        <translation>Bien vu !</translation>
    </message>
    <message id="pratica_errado">
        <source>Not quite.</source>
        <translation>Pas tout à fait.</translation>
    </message>
    <message id="pratica_pergunta_qual">
        <source>Measure the part, then say: is it good, burned or shorted?</source>
        <translation>Mesurez la pièce, puis dites-le : est-elle bonne, grillée ou en court-circuit ?</translation>
    </message>
    <message id="pratica_pergunta_funciona">
        <source>Put a probe on the wiper and turn the shaft: does the track still work?</source>
        <translation>Posez une pointe sur le curseur et tournez l'axe : la piste fonctionne-t-elle encore ?</translation>
    </message>
    <message id="pratica_resposta_bom">
        <source>Good</source>
        <translation>Bonne</translation>
    </message>
    <message id="pratica_resposta_queimado">
        <source>Burned</source>
        <translation>Grillée</translation>
    </message>
    <message id="pratica_resposta_seco">
        <source>Dried out</source>
        <translation>Desséché</translation>
    </message>
    <message id="pratica_resposta_curto">
        <source>Shorted</source>
        <translation>En court-circuit</translation>
    </message>
    <message id="pratica_resposta_aberta">
        <source>Track open</source>
        <translation>Piste coupée</translation>
    </message>
    <message id="pratica_missao_capacitor">
        <source>Which is it? The capacitor</source>
        <translation>Quel est son état ? Le condensateur</translation>
    </message>
    <message id="pratica_missao_diodo">
        <source>Which is it? The diode</source>
        <translation>Quel est son état ? La diode</translation>
    </message>
    <message id="pratica_missao_led">
        <source>Which is it? The LED</source>
        <translation>Quel est son état ? La LED</translation>
    </message>
    <message id="pratica_missao_transistor">
        <source>Which is it? The bipolar transistors</source>
        <translation>Quel est leur état ? Les transistors bipolaires</translation>
    </message>
    <message id="pratica_missao_fet">
        <source>Which is it? The FET</source>
        <translation>Quel est son état ? Le FET</translation>
    </message>
    <message id="pratica_missao_scr">
        <source>Which is it? The SCR</source>
        <translation>Quel est son état ? Le thyristor (SCR)</translation>
    </message>
    <message id="pratica_missao_triac">
        <source>Which is it? The TRIAC</source>
        <translation>Quel est son état ? Le triac</translation>
    </message>
    <message id="pratica_missao_ujt">
        <source>Which is it? The UJT</source>
        <translation>Quel est son état ? L'UJT</translation>
    </message>
    <message id="pratica_missao_pot">
        <source>Does it still work? The potentiometer</source>
        <translation>Fonctionne-t-il encore ? Le potentiomètre</translation>
    </message>
    <message id="pratica_exp_capacitor_bom">
        <source>On an ohm range the count climbed while the capacitor charged, then went over range: it takes a charge, it is good.</source>
        <translation>Sur un calibre ohm, l'affichage est monté pendant la charge du condensateur, puis a dépassé la gamme : il se charge, il est bon.</translation>
    </message>
    <message id="pratica_exp_capacitor_seco">
        <source>On an ohm range the count hardly climbed and stopped: little charge goes in, the capacitor has dried out.</source>
        <translation>Sur un calibre ohm, l'affichage est à peine monté puis s'est arrêté : il prend peu de charge, le condensateur est desséché.</translation>
    </message>
    <message id="pratica_exp_capacitor_curto">
        <source>On an ohm range the meter read almost nothing and the count never climbed: the current goes straight through, it is shorted.</source>
        <translation>Sur un calibre ohm, le multimètre a lu presque zéro et l'affichage n'est jamais monté : le courant passe tout droit, il est en court-circuit.</translation>
    </message>
    <message id="pratica_exp_diodo_bom">
        <source>Red on the anode, black on the cathode, diode test: the meter read the forward drop of a junction: the diode is good.</source>
        <translation>Rouge sur l'anode, noire sur la cathode, test diode : le multimètre a lu la chute directe d'une jonction : la diode est bonne.</translation>
    </message>
    <message id="pratica_exp_diodo_queimado">
        <source>Red on the anode, black on the cathode, diode test: it read over range (1), even the right way round: the junction is open, the diode is burned.</source>
        <translation>Rouge sur l'anode, noire sur la cathode, test diode : hors gamme (1), même dans le bon sens : la jonction est coupée, la diode est grillée.</translation>
    </message>
    <message id="pratica_exp_diodo_curto">
        <source>Red on the anode, black on the cathode, diode test: it read 0, no drop at all: the diode is shorted.</source>
        <translation>Rouge sur l'anode, noire sur la cathode, test diode : 0, aucune chute : la diode est en court-circuit.</translation>
    </message>
    <message id="pratica_exp_led_bom">
        <source>Red on the anode, black on the cathode, diode test: the LED lit and the meter read its forward drop: the LED is good.</source>
        <translation>Rouge sur l'anode, noire sur la cathode, test diode : la LED s'est allumée et le multimètre a lu sa chute directe : elle est bonne.</translation>
    </message>
    <message id="pratica_exp_led_queimado">
        <source>Red on the anode, black on the cathode, diode test: over range (1) and the LED stayed dark: it is open, burned.</source>
        <translation>Rouge sur l'anode, noire sur la cathode, test diode : hors gamme (1) et la LED est restée éteinte : elle est coupée, grillée.</translation>
    </message>
    <message id="pratica_exp_led_curto">
        <source>Red on the anode, black on the cathode, diode test: 0 and the LED stayed dark: the current bypasses it, it is shorted.</source>
        <translation>Rouge sur l'anode, noire sur la cathode, test diode : 0 et la LED est restée éteinte : le courant la contourne, elle est en court-circuit.</translation>
    </message>
    <message id="pratica_exp_transistor_bom">
        <source>On the diode test each base junction read a drop of about half a volt one way (red on the NPN's base, black on the PNP's): the transistors are good.</source>
        <translation>Au test diode, chaque jonction de base a lu environ un demi-volt dans un sens (rouge sur la base du NPN, noire sur celle du PNP) : les transistors sont bons.</translation>
    </message>
    <message id="pratica_exp_transistor_queimado">
        <source>Base–emitter and base–collector read over range (1) on the diode test, whichever way: the junctions are open, the transistors are burned.</source>
        <translation>Base–émetteur et base–collecteur ont lu hors gamme (1) au test diode, dans les deux sens : les jonctions sont coupées, les transistors sont grillés.</translation>
    </message>
    <message id="pratica_exp_transistor_curto">
        <source>Two legs read 0.00 on the diode test: a junction conducts with no drop at all, the transistor is shorted.</source>
        <translation>Deux pattes ont lu 0.00 au test diode : une jonction conduit sans aucune chute, le transistor est en court-circuit.</translation>
    </message>
    <message id="pratica_exp_fet_bom">
        <source>On the diode test the gate junction read a normal drop one way and the channel between drain and source conducted: the FET is good.</source>
        <translation>Au test diode, la jonction de grille a lu une chute normale dans un sens et le canal entre drain et source a conduit : le FET est bon.</translation>
    </message>
    <message id="pratica_exp_fet_queimado">
        <source>Every pair of legs read over range (1) on the diode test: nothing conducts, the FET is burned.</source>
        <translation>Chaque paire de pattes a lu hors gamme (1) au test diode : rien ne conduit, le FET est grillé.</translation>
    </message>
    <message id="pratica_exp_fet_curto">
        <source>Two legs read 0.00 on the diode test: they are joined inside, the FET is shorted.</source>
        <translation>Deux pattes ont lu 0.00 au test diode : elles sont reliées à l'intérieur, le FET est en court-circuit.</translation>
    </message>
    <message id="pratica_exp_scr_bom">
        <source>On ×1 the gate–cathode junction moved the needle to a low resistance, and after a trigger the SCR held between anode and cathode: it is good.</source>
        <translation>Sur ×1, la jonction gâchette–cathode a amené l'aiguille sur une faible résistance et, après l'amorçage, le thyristor est resté conducteur entre anode et cathode : il est bon.</translation>
    </message>
    <message id="pratica_exp_scr_queimado">
        <source>The needle stayed at infinity on every pair, even on the gate junction and after a trigger: the SCR is open, burned.</source>
        <translation>L'aiguille est restée à l'infini sur chaque paire, même sur la jonction de gâchette et après l'amorçage : le thyristor est coupé, grillé.</translation>
    </message>
    <message id="pratica_exp_scr_curto">
        <source>The needle went to 0 ohms between the main terminals with no trigger at all: the SCR is shorted.</source>
        <translation>L'aiguille est allée à 0 ohm entre les bornes principales sans aucun amorçage : le thyristor est en court-circuit.</translation>
    </message>
    <message id="pratica_exp_triac_bom">
        <source>On ×1 the gate junction moved the needle to a low resistance, and after a trigger the TRIAC held between MT1 and MT2: it is good.</source>
        <translation>Sur ×1, la jonction de gâchette a amené l'aiguille sur une faible résistance et, après l'amorçage, le triac est resté conducteur entre A1 et A2 : il est bon.</translation>
    </message>
    <message id="pratica_exp_triac_queimado">
        <source>The needle stayed at infinity on every pair, even on the gate and after a trigger: the TRIAC is open, burned.</source>
        <translation>L'aiguille est restée à l'infini sur chaque paire, même sur la gâchette et après l'amorçage : le triac est coupé, grillé.</translation>
    </message>
    <message id="pratica_exp_triac_curto">
        <source>The needle went to 0 ohms between MT1 and MT2 with no trigger at all: the TRIAC is shorted.</source>
        <translation>L'aiguille est allée à 0 ohm entre A1 et A2 sans aucun amorçage : le triac est en court-circuit.</translation>
    </message>
    <message id="pratica_exp_ujt_bom">
        <source>Between the two bases the needle showed the UJT's steady resistance, and the emitter junction conducted one way: the UJT is good.</source>
        <translation>Entre les deux bases, l'aiguille a indiqué la résistance fixe de l'UJT, et la jonction d'émetteur a conduit dans un sens : l'UJT est bon.</translation>
    </message>
    <message id="pratica_exp_ujt_queimado">
        <source>The needle stayed at infinity between the bases and on the emitter junction: the UJT is open, burned.</source>
        <translation>L'aiguille est restée à l'infini entre les bases et sur la jonction d'émetteur : l'UJT est coupé, grillé.</translation>
    </message>
    <message id="pratica_exp_ujt_curto">
        <source>Every pair of legs sent the needle to 0 ohms: the UJT is shorted.</source>
        <translation>Chaque paire de pattes a envoyé l'aiguille sur 0 ohm : l'UJT est en court-circuit.</translation>
    </message>
    <message id="pratica_exp_pot_bom">
        <source>With a probe on the wiper, turning the shaft moved the reading smoothly towards either end: the track is whole, the potentiometer works.</source>
        <translation>Avec une pointe sur le curseur, tourner l'axe a fait varier la mesure en douceur vers chaque extrémité : la piste est intacte, le potentiomètre fonctionne.</translation>
    </message>
    <message id="pratica_exp_pot_aberta_esq">
        <source>Between the left end and the wiper, and across both ends, it read over range at every turn of the shaft: the track is open at its left end.</source>
        <translation>Entre l'extrémité gauche et le curseur, et entre les deux extrémités, hors gamme à chaque position de l'axe : la piste est coupée à son extrémité gauche.</translation>
    </message>
    <message id="pratica_exp_pot_aberta_dir">
        <source>Between the right end and the wiper, and across both ends, it read over range at every turn of the shaft: the track is open at its right end.</source>
        <translation>Entre l'extrémité droite et le curseur, et entre les deux extrémités, hors gamme à chaque position de l'axe : la piste est coupée à son extrémité droite.</translation>
    </message>
    <message id="pratica_missao_resistor">
        <source>Decode, predict, measure: the resistor</source>
        <translation>Décoder, prévoir, mesurer : la résistance</translation>
    </message>
    <message id="pratica_pergunta_tolerancia">
        <source>Read the bands, pick the range that shows the value best, measure: is it within its tolerance?</source>
        <translation>Lisez les anneaux, choisissez le calibre qui montre le mieux la valeur, mesurez : est-elle dans sa tolérance ?</translation>
    </message>
    <message id="pratica_resposta_dentro">
        <source>Within tolerance</source>
        <translation>Dans la tolérance</translation>
    </message>
    <message id="pratica_resposta_fora">
        <source>Out of tolerance</source>
        <translation>Hors tolérance</translation>
    </message>
    <message id="pratica_exp_tol_dentro">
        <source>The bands say %1 ± %2 %. On the %3 range the meter read %4, %5 % from that value: within its tolerance.</source>
        <translation>Les anneaux indiquent %1 ± %2 %. Sur le calibre %3, le multimètre a lu %4, à %5 % de cette valeur : dans sa tolérance.</translation>
    </message>
    <message id="pratica_exp_tol_fora">
        <source>The bands say %1 ± %2 %. On the %3 range the meter read %4, %5 % from that value: more than its tolerance allows.</source>
        <translation>Les anneaux indiquent %1 ± %2 %. Sur le calibre %3, le multimètre a lu %4, à %5 % de cette valeur : plus que sa tolérance ne le permet.</translation>
    </message>
    <message id="pratica_codigo">
        <source>Colour code</source>
        <translation>Code couleur</translation>
    </message>
    <message id="pratica_codigo_titulo">
        <source>The colour code: digit, multiplier, tolerance</source>
        <translation>Le code couleur : chiffre, multiplicateur, tolérance</translation>
    </message>
    <message id="pratica_missao_pernas">
        <source>Name the legs: an unmarked transistor</source>
        <translation>Nommer les pattes : un transistor sans marquage</translation>
    </message>
    <message id="pratica_pergunta_pernas">
        <source>Find the base with the diode test: tap its leg (1 to 3 from the left), then say NPN or PNP.</source>
        <translation>Trouvez la base au test diode : touchez sa patte (1 à 3 depuis la gauche), puis dites NPN ou PNP.</translation>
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
        <translation>La patte %1 est la base</translation>
    </message>
    <message id="pratica_exp_pernas_npn">
        <source>With the red probe on leg %1 and the black on either other leg, the diode test read a junction's drop: leg %1 is the base, and a base that conducts to the red probe belongs to an NPN.</source>
        <translation>Pointe rouge sur la patte %1, noire sur l'une ou l'autre des autres, le test diode a lu la chute d'une jonction : la patte %1 est la base, et une base qui conduit avec la pointe rouge est celle d'un NPN.</translation>
    </message>
    <message id="pratica_exp_pernas_pnp">
        <source>With the black probe on leg %1 and the red on either other leg, the diode test read a junction's drop: leg %1 is the base, and a base that conducts to the black probe belongs to a PNP.</source>
        <translation>Pointe noire sur la patte %1, rouge sur l'une ou l'autre des autres, le test diode a lu la chute d'une jonction : la patte %1 est la base, et une base qui conduit avec la pointe noire est celle d'un PNP.</translation>
    </message>
    <message id="circuitos_licao_10A">
        <source>The 10 A range reads only through the 10 A jack: with the red plug in VΩmA it shows 0. Drag the plug to 10 A.</source>
        <translation>Le calibre 10 A ne mesure que par la borne 10 A : avec la fiche rouge en VΩmA, il affiche 0. Glissez la fiche en 10 A.</translation>
    </message>
</context>
</TS>
