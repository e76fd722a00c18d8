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
    <message id="diodo_anim_titulo">
        <source>How a diode rectifies</source>
        <translation>Comment une diode redresse</translation>
    </message>
    <message id="Diodo_explicacao">
        <source>&lt;p&gt;The transformer delivers &lt;b&gt;alternating current&lt;/b&gt;: its voltage swings above and below zero, so the electrons are pushed one way and then the other (top wave).&lt;/p&gt;&lt;p&gt;A &lt;b&gt;diode&lt;/b&gt; conducts in one direction only, from anode to cathode (the side with the ring). In series with the load it lets through only the &lt;b&gt;positive half-waves&lt;/b&gt; and blocks the negative ones: the load gets a pulsating current that always flows the same way (middle wave). This is a &lt;b&gt;half-wave rectifier&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Turn the diode round and only the &lt;b&gt;negative half-waves&lt;/b&gt; pass (bottom wave). A capacitor across the load smooths the pulses into a steadier DC voltage.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le transformateur fournit un &lt;b&gt;courant alternatif&lt;/b&gt; : sa tension passe au-dessus puis au-dessous de zéro, et les électrons sont poussés tantôt dans un sens, tantôt dans l'autre (onde du haut).&lt;/p&gt;&lt;p&gt;Une &lt;b&gt;diode&lt;/b&gt; ne conduit que dans un sens, de l'anode vers la cathode (le côté marqué d'un anneau). En série avec la charge, elle ne laisse passer que les &lt;b&gt;alternances positives&lt;/b&gt; et bloque les négatives : la charge reçoit un courant pulsé, mais toujours dans le même sens (onde du milieu). C'est un &lt;b&gt;redressement simple alternance&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Diode retournée, seules les &lt;b&gt;alternances négatives&lt;/b&gt; passent (onde du bas). Un condensateur en parallèle sur la charge lisse les impulsions et donne une tension continue plus stable.&lt;/p&gt;</translation>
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
        <translation>Le composant réel : l'anneau marque la cathode</translation>
    </message>
    <message id="diodo_anim_onda_completa">
        <source>Full wave: the transformer's output</source>
        <translation>Onde complète : sortie du transformateur</translation>
    </message>
    <message id="diodo_anim_meia_onda_pos">
        <source>Positive half-waves: on the load</source>
        <translation>Alternances positives : sur la charge</translation>
    </message>
    <message id="diodo_anim_meia_onda_neg">
        <source>Negative half-waves: diode turned round</source>
        <translation>Alternances négatives : diode retournée</translation>
    </message>
    <message id="SCR_anim_titulo">
        <source>The SCR at work</source>
        <translation>Le thyristor en action</translation>
    </message>
    <message id="SCR_explicacao">
        <source>&lt;p&gt;The &lt;b&gt;SCR&lt;/b&gt; (thyristor) is a diode with a gate. It blocks current until a small current enters the &lt;b&gt;gate (G)&lt;/b&gt;: press &lt;b&gt;Trigger&lt;/b&gt; and the SCR conducts from anode (A) to cathode (K), lighting the lamp.&lt;/p&gt;&lt;p&gt;Once on, it &lt;b&gt;latches&lt;/b&gt;: letting go of the button does not turn it off. It switches off only when the current through it falls to zero, which on AC happens at the end of every positive half-cycle. From then on the lamp stays dark until the gate is triggered again.&lt;/p&gt;&lt;p&gt;On AC an SCR passes only the positive half-cycles: the bright part of the lamp's wave.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le &lt;b&gt;thyristor&lt;/b&gt; (SCR) est une diode munie d'une gâchette. Il bloque le courant jusqu'à ce qu'un petit courant entre par la &lt;b&gt;gâchette (G)&lt;/b&gt; : appuyez sur &lt;b&gt;Amorcer&lt;/b&gt; et le thyristor conduit de l'anode (A) vers la cathode (K) ; la lampe s'allume.&lt;/p&gt;&lt;p&gt;Une fois amorcé, il &lt;b&gt;reste conducteur&lt;/b&gt; : relâcher le bouton ne l'éteint pas. Il ne se bloque que lorsque le courant qui le traverse retombe à zéro, ce qui, en alternatif, arrive à la fin de chaque alternance positive. La lampe reste alors éteinte jusqu'au prochain amorçage.&lt;/p&gt;&lt;p&gt;En alternatif, un thyristor ne laisse passer que les alternances positives : la partie claire de l'onde de la lampe.&lt;/p&gt;</translation>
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
        <translation>&lt;p&gt;Un &lt;b&gt;triac&lt;/b&gt;, c'est comme deux thyristors tête-bêche : une fois sa gâchette amorcée, il conduit dans les &lt;b&gt;deux sens&lt;/b&gt;, jusqu'à ce que le courant retombe à zéro à la fin de chaque alternance.&lt;/p&gt;&lt;p&gt;Dans un &lt;b&gt;gradateur&lt;/b&gt;, le potentiomètre et le condensateur décident du &lt;b&gt;moment&lt;/b&gt; de l'amorçage : le condensateur se charge à travers le potentiomètre et, quand sa tension atteint la tension de retournement du &lt;b&gt;diac&lt;/b&gt;, celui-ci envoie une impulsion dans la gâchette.&lt;/p&gt;&lt;p&gt;Faites glisser pour tourner le potentiomètre. &lt;b&gt;Plus de résistance&lt;/b&gt; charge le condensateur plus lentement : le triac s'amorce plus tard dans chaque alternance, la lampe reçoit moins de l'onde et éclaire moins. &lt;b&gt;Moins de résistance&lt;/b&gt; l'amorce plus tôt et la lampe éclaire davantage.&lt;/p&gt;</translation>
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
        <translation>&lt;p&gt;Maintenez le &lt;b&gt;bouton&lt;/b&gt; pour fermer l'interrupteur. La pile arrache des électrons à une armature et les pousse sur l'autre : les armatures se remplissent de &lt;b&gt;charges&lt;/b&gt; opposées et la tension entre elles monte.&lt;/p&gt;&lt;p&gt;Au début le courant est fort ; plus le condensateur se remplit, plus sa tension se rapproche de celle de la pile et &lt;b&gt;plus le courant diminue&lt;/b&gt;. La tension suit une courbe exponentielle : au bout d'une constante de temps τ = R × C elle atteint environ 63 % de la tension de la pile, au bout de cinq le condensateur est pratiquement chargé.&lt;/p&gt;&lt;p&gt;Relâchez : l'interrupteur s'ouvre et la démonstration repart d'un condensateur vide.&lt;/p&gt;</translation>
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
        <translation>Maintenir pour fermer</translation>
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
        <translation>Le calcul suppose une LED courante : 2 V à ses bornes et 10 mA qui la traversent. Saisissez la tension d'alimentation et touchez Calculer pour obtenir la résistance à placer en série.</translation>
    </message>
    <message id="led_calc_vcc">
        <source>Supply voltage (Vcc)</source>
        <translation>Tension d'alimentation (Vcc)</translation>
    </message>
    <message id="led_calc_vcc_dica">
        <source>in volts (V), e.g. 12</source>
        <translation>en volts (V), ex. : 12</translation>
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
        <source>&lt;b&gt;How the regulator is sized.&lt;/b&gt; The Zener diode holds its voltage Vz while a current flows through it in reverse. Its power rating Pz sets the largest current it can take: Iz max = Pz / Vz. Below about a tenth of that it no longer regulates well, so Iz min = Iz max / 10. The series resistor Rs drops the rest of the supply, Vcc − Vz: the smallest resistor lets Iz max through, the largest lets Iz min through. A value halfway between keeps the diode safe and regulating; choose the nearest standard value and check its power, (Vcc − Vz)² / Rs.&lt;br&gt;&lt;br&gt;Currents are in amperes (A) and resistances in ohms (Ohm).</source>
        <translation>&lt;b&gt;Dimensionner le régulateur.&lt;/b&gt; La diode Zener maintient sa tension Vz tant qu'un courant la traverse en sens inverse. Sa puissance Pz fixe le courant le plus fort qu'elle supporte : Iz max = Pz / Vz. En dessous d'environ un dixième de ce courant, elle régule mal, d'où Iz min = Iz max / 10. La résistance série Rs reçoit le reste de la tension d'alimentation, Vcc − Vz : la plus petite laisse passer Iz max, la plus grande Iz min. Une valeur à mi-chemin protège la diode tout en la laissant réguler ; prenez la valeur normalisée la plus proche et vérifiez sa puissance, (Vcc − Vz)² / Rs.&lt;br&gt;&lt;br&gt;Les courants sont en ampères (A) et les résistances en ohms (Ohm).</translation>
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
        <translation>Code couleur des inductances</translation>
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
        <source>Digit%1</source>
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
        <translation>Les deux premiers chiffres donnent la valeur et le troisième le nombre de zéros à ajouter : 472 = 47 suivi de 2 zéros = 4700 Ω = 4,7 kΩ.</translation>
    </message>
    <message id="smd_4_explica">
        <source>The first three digits give the value and the fourth the number of zeros to add: 4701 = 470 followed by 1 zero = 4700 Ω = 4.7 kΩ. Precision (1%) resistors use this code.</source>
        <translation>Les trois premiers chiffres donnent la valeur et le quatrième le nombre de zéros à ajouter : 4701 = 470 suivi d'un zéro = 4700 Ω = 4,7 kΩ. Les résistances de précision (1 %) utilisent ce code.</translation>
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
        <translation>Valeurs typiques des LED courantes de 3 mm et 5 mm ; la fiche technique donne les valeurs exactes. La résistance série vaut R = (Vcc − V&lt;sub&gt;LED&lt;/sub&gt;) / I. Exemple : 9 V et une LED rouge à 2 V et 20 mA donnent R = 7 V / 0,02 A = 350 Ω ; prenez la valeur normalisée suivante, 390 Ω.</translation>
    </message>
    <message id="indutor_resumo_titulo">
        <source>Inductor colour code</source>
        <translation>Code couleur des inductances</translation>
    </message>
    <message id="indutor_resumo_texto">
        <source>Small moulded inductors carry colour bands that read like a resistor's, with the value in microhenries (µH).&lt;br&gt;&lt;br&gt;&lt;b&gt;1st and 2nd band:&lt;/b&gt; the two digits of the value.&lt;br&gt;&lt;b&gt;3rd band:&lt;/b&gt; the multiplier: black ×1, brown ×10, red ×100, orange ×1000…; gold is ×0.1 and silver ×0.01.&lt;br&gt;&lt;b&gt;4th band:&lt;/b&gt; the tolerance: black ±20%, gold ±5%, silver ±10%.&lt;br&gt;&lt;br&gt;Yellow, violet, brown, silver: 47 × 10 = 470 µH, ±10%.</source>
        <translation>Les petites inductances moulées portent des anneaux de couleur qui se lisent comme ceux d'une résistance, la valeur étant en microhenrys (µH).&lt;br&gt;&lt;br&gt;&lt;b&gt;1er et 2e anneaux :&lt;/b&gt; les deux chiffres de la valeur.&lt;br&gt;&lt;b&gt;3e anneau :&lt;/b&gt; le multiplicateur : noir ×1, marron ×10, rouge ×100, orange ×1000… ; or vaut ×0,1 et argent ×0,01.&lt;br&gt;&lt;b&gt;4e anneau :&lt;/b&gt; la tolérance : noir ±20 %, or ±5 %, argent ±10 %.&lt;br&gt;&lt;br&gt;Jaune, violet, marron, argent : 47 × 10 = 470 µH, ±10 %.</translation>
    </message>
    <message id="indutor_resumo_botao">
        <source>Open the inductor calculator</source>
        <translation>Ouvrir le calculateur d'inductances</translation>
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
        <translation>Un NPN en bon état, en test diode : rouge sur la base, noire sur l'émetteur ou le collecteur, il affiche environ 0,5–0,7 V. Dans l'autre sens, rien ne s'affiche.</translation>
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
        <translation>Les deux autres pattes affichent environ 0,6 V : la rouge est sur la base, c'est donc un NPN.</translation>
    </message>
    <message id="medicoes_transistor_video_passo4">
        <source>Reversed, nothing reads. If a reading comes with the black probe on the base, it is a PNP.</source>
        <translation>À l'envers, rien ne s'affiche. Si une valeur apparaît avec la noire sur la base, c'est un PNP.</translation>
    </message>
    <message id="medicoes_FET_titulo">
        <source>Testing a FET</source>
        <translation>Tester un FET</translation>
    </message>
    <message id="medicoes_FET_video_titulo">
        <source>Testing a MOSFET with the diode test</source>
        <translation>Tester un MOSFET en test diode</translation>
    </message>
    <message id="medicoes_FET_dica">
        <source>On the diode test a good FET reads from the gate (red probe) to the drain or the source, and between drain and source either way. Black on the gate reads nothing.</source>
        <translation>En test diode, un FET en bon état affiche une valeur de la grille (pointe rouge) vers le drain ou la source, et entre drain et source dans les deux sens. Noire sur la grille : rien.</translation>
    </message>
    <message id="medicoes_FET_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Tournez le sélecteur sur le test diode.</translation>
    </message>
    <message id="medicoes_FET_video_passo2">
        <source>Red probe on the gate, black on the source: the meter gives a reading.</source>
        <translation>Pointe rouge sur la grille, noire sur la source : le multimètre affiche une valeur.</translation>
    </message>
    <message id="medicoes_FET_video_passo3">
        <source>Move the red probe to the drain: drain and source read each other, either way round.</source>
        <translation>Passez la rouge sur le drain : drain et source conduisent entre eux, dans les deux sens.</translation>
    </message>
    <message id="medicoes_FET_video_passo4">
        <source>With the black probe on the gate nothing reads.</source>
        <translation>Avec la pointe noire sur la grille, rien ne s'affiche.</translation>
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
        <translation>Aucune bibliothèque à ajouter : tout ce que ce croquis utilise est fourni avec l'IDE Arduino.</translation>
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
        <translation>Ensuite : lampes en Bluetooth</translation>
    </message>
    <message id="ard_intro_t_o_que">
        <source>What the board is</source>
        <translation>Qu'est-ce que la carte ?</translation>
    </message>
    <message id="ard_intro_o_que">
        <source>Arduino is an open-source board built around a &lt;b&gt;microcontroller&lt;/b&gt;, a small computer on a single chip. On the Arduino Uno it is the ATmega328P, running at 16 MHz with 32 KB of program memory. You write a program, called a &lt;b&gt;sketch&lt;/b&gt;, on your computer and send it over USB; from then on the board runs it by itself, reading sensors and switching LEDs, buzzers and relays.</source>
        <translation>Arduino est une carte libre construite autour d'un &lt;b&gt;microcontrôleur&lt;/b&gt;, un petit ordinateur tenant sur une seule puce. Sur l'Arduino Uno, c'est l'ATmega328P, cadencé à 16 MHz avec 32 Ko de mémoire programme. Vous écrivez un programme, appelé &lt;b&gt;croquis&lt;/b&gt; (sketch), sur votre ordinateur et vous l'envoyez par USB ; ensuite la carte l'exécute toute seule : elle lit des capteurs et commande des LED, des buzzers et des relais.</translation>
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
        <translation>Entrées et sorties numériques : 0 V (LOW) ou 5 V (HIGH). D0 et D1 servent aussi à la liaison série USB.</translation>
    </message>
    <message id="ard_intro_pino_pwm">
        <source>PWM outputs: analogWrite() dims an LED or sets a motor's speed.</source>
        <translation>Sorties PWM : analogWrite() règle la luminosité d'une LED ou la vitesse d'un moteur.</translation>
    </message>
    <message id="ard_intro_pino_analog">
        <source>Analog inputs: analogRead() turns 0–5 V into a number from 0 to 1023.</source>
        <translation>Entrées analogiques : analogRead() convertit 0–5 V en un nombre de 0 à 1023.</translation>
    </message>
    <message id="ard_intro_pino_alim">
        <source>Supply for your modules; GND is the common 0 V.</source>
        <translation>Alimentation des modules ; GND est le 0 V commun.</translation>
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
        <translation>Alimentez la carte par le câble USB (5 V) ou avec 7 à 12 V sur la prise ronde ; le régulateur de la carte produit le 5 V. Une broche fournit sans risque environ 20 mA (40 mA est la limite absolue) : assez pour une LED avec sa résistance, jamais pour un moteur ou la bobine d'un relais.</translation>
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
        <translation>Vérifier (✓) compile le croquis ; Téléverser (→) le compile et l'envoie à la carte.</translation>
    </message>
    <message id="ard_intro_ide4">
        <source>Tools &gt; Serial Monitor shows what the board prints with Serial; set it to the sketch's speed (9600 baud here).</source>
        <translation>Outils &gt; Moniteur série affiche ce que la carte écrit avec Serial ; réglez-le sur la vitesse du croquis (ici 9600 bauds).</translation>
    </message>
    <message id="ard_intro_t_estrutura">
        <source>The structure of a sketch</source>
        <translation>La structure d'un croquis</translation>
    </message>
    <message id="ard_intro_estrutura">
        <source>Every sketch has two functions. &lt;b&gt;setup()&lt;/b&gt; runs once, when the board is powered or reset: set the pins' modes and start the serial link there. &lt;b&gt;loop()&lt;/b&gt; then runs over and over for as long as the board has power. This sketch blinks the LED on pin 13.</source>
        <translation>Tout croquis a deux fonctions. &lt;b&gt;setup()&lt;/b&gt; s'exécute une fois, à la mise sous tension ou après un reset : on y règle le mode des broches et on y démarre la liaison série. Ensuite &lt;b&gt;loop()&lt;/b&gt; s'exécute en boucle tant que la carte est alimentée. Ce croquis fait clignoter la LED de la broche 13.</translation>
    </message>
    <message id="ard_intro_c1">
        <source>The board's own LED is on pin 13</source>
        <translation>La LED de la carte est sur la broche 13</translation>
    </message>
    <message id="ard_intro_c2">
        <source>Once: the LED pin becomes an output</source>
        <translation>Une fois : la broche de la LED devient une sortie</translation>
    </message>
    <message id="ard_intro_c3">
        <source>Forever: on for 1 s, off for 1 s</source>
        <translation>En boucle : allumée 1 s, éteinte 1 s</translation>
    </message>
    <message id="ard_intro_serial">
        <source>After the upload the L LED blinks once a second, and the serial monitor prints:</source>
        <translation>Après le téléversement, la LED L clignote une fois par seconde et le moniteur série affiche :</translation>
    </message>
    <message id="ard_vib_como">
        <source>The SW-420 module carries a vibration switch: a tiny spring contact that stays closed while the module is still and bounces open when it is shaken. An LM393 comparator turns that chatter into a clean digital signal on &lt;b&gt;DO&lt;/b&gt; (HIGH while it shakes); the blue trimmer sets how strong a knock must be.</source>
        <translation>Le module SW-420 porte un interrupteur à vibration : un minuscule contact à ressort, fermé quand le module est immobile, qui s'ouvre par à-coups quand on le secoue. Un comparateur LM393 transforme ces rebonds en un signal numérique net sur &lt;b&gt;DO&lt;/b&gt; (HIGH pendant la secousse) ; le potentiomètre bleu règle la force du choc nécessaire.</translation>
    </message>
    <message id="ard_vib_peca">
        <source>SW-420 vibration sensor module</source>
        <translation>Module capteur de vibrations SW-420</translation>
    </message>
    <message id="ard_vib_c1">
        <source>DO goes to pin 2; pin 13's LED shows each knock</source>
        <translation>DO sur la broche 2 ; la LED 13 montre chaque choc</translation>
    </message>
    <message id="ard_vib_c2">
        <source>Knocks counted since the start</source>
        <translation>Chocs comptés depuis le départ</translation>
    </message>
    <message id="ard_vib_c3">
        <source>HIGH: the switch opened, something shook it</source>
        <translation>HIGH : le contact s'est ouvert, il a été secoué</translation>
    </message>
    <message id="ard_vib_c4">
        <source>Wait, so one knock counts once</source>
        <translation>Attendre : un choc n'est compté qu'une fois</translation>
    </message>
    <message id="ard_vib_serial">
        <source>Tap the table next to the module: the L LED flashes and the monitor counts the knocks. If it reacts too little or all the time, turn the trimmer.</source>
        <translation>Tapotez la table à côté du module : la LED L s'allume brièvement et le moniteur compte les chocs. S'il réagit trop peu ou sans arrêt, tournez le potentiomètre.</translation>
    </message>
    <message id="ard_lm35_como">
        <source>The LM35 is a temperature sensor in a small three-legged TO-92 case. Its output rises by exactly &lt;b&gt;10 mV per degree Celsius&lt;/b&gt; (0 V at 0 °C, 250 mV at 25 °C), so it needs no calibration. The Arduino's converter splits 0–5 V into 1024 steps of about 4.9 mV, so the temperature is the reading × 500 / 1024.</source>
        <translation>Le LM35 est un capteur de température dans un petit boîtier TO-92 à trois pattes. Sa sortie augmente d'exactement &lt;b&gt;10 mV par degré Celsius&lt;/b&gt; (0 V à 0 °C, 250 mV à 25 °C) : aucun étalonnage n'est nécessaire. Le convertisseur de l'Arduino découpe 0–5 V en 1024 pas d'environ 4,9 mV ; la température vaut donc la mesure × 500 / 1024.</translation>
    </message>
    <message id="ard_lm35_peca">
        <source>LM35 temperature sensor (TO-92)</source>
        <translation>Capteur de température LM35 (TO-92)</translation>
    </message>
    <message id="ard_lm35_pernas">
        <source>Hold it with the flat face toward you and the legs down: left +Vs, middle Vout, right GND. Swapping +Vs and GND makes it hot.</source>
        <translation>Tenez-le face plate vers vous, pattes en bas : à gauche +Vs, au milieu Vout, à droite GND. Inverser +Vs et GND le fait chauffer.</translation>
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
        <translation>Dans le capteur, un courant traverse une fine plaque de semi-conducteur. Un champ magnétique perpendiculaire pousse les charges en mouvement vers un bord (force de Lorentz) : une petite tension, la &lt;b&gt;tension de Hall&lt;/b&gt;, apparaît entre les bords, proportionnelle au champ. La puce A3144 du module KY-003 amplifie cette tension et met sa sortie à &lt;b&gt;LOW&lt;/b&gt; quand le pôle sud d'un aimant approche.</translation>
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
        <translation>La sortie ne tire que vers GND : activer le pull-up</translation>
    </message>
    <message id="ard_hall_c2">
        <source>Print only when the state changes</source>
        <translation>N'écrire que si l'état change</translation>
    </message>
    <message id="ard_hall_c3">
        <source>LOW: a magnet is near the sensor</source>
        <translation>LOW : un aimant est près du capteur</translation>
    </message>
    <message id="ard_hall_serial">
        <source>Bring the magnet close, then take it away: the module's LED and the L LED light up together. If nothing happens, turn the magnet over, since the A3144 answers to one pole only.</source>
        <translation>Approchez l'aimant puis éloignez-le : la LED du module et la LED L s'allument ensemble. S'il ne se passe rien, retournez l'aimant : l'A3144 ne réagit qu'à un seul pôle.</translation>
    </message>
    <message id="ard_dht_como">
        <source>The DHT11 holds two sensors: a humidity element whose resistance changes as it takes up water vapour, and an NTC thermistor for the temperature. A small chip inside measures both and sends the result as 40 bits over a single data wire. It covers 20–90 % relative humidity (±5 %) and 0–50 °C (±2 °C), and gives a new reading at most once a second.</source>
        <translation>Le DHT11 réunit deux capteurs : un élément d'humidité dont la résistance change quand il absorbe la vapeur d'eau, et une thermistance CTN pour la température. Une petite puce interne mesure les deux et envoie le résultat sous forme de 40 bits sur un seul fil de données. Il couvre 20 à 90 % d'humidité relative (±5 %) et 0 à 50 °C (±2 °C), avec au plus une nouvelle mesure par seconde.</translation>
    </message>
    <message id="ard_dht_peca">
        <source>DHT11 module (three pins, pull-up resistor on board)</source>
        <translation>Module DHT11 (trois broches, résistance de tirage intégrée)</translation>
    </message>
    <message id="ard_dht_lib">
        <source>Library: install &lt;b&gt;DHT sensor library&lt;/b&gt; by Adafruit under Sketch &gt; Include Library &gt; Manage Libraries; when the IDE offers &lt;b&gt;Adafruit Unified Sensor&lt;/b&gt; with it, accept.</source>
        <translation>Bibliothèque : installez &lt;b&gt;DHT sensor library&lt;/b&gt; d'Adafruit via Croquis &gt; Inclure une bibliothèque &gt; Gérer les bibliothèques ; quand l'IDE propose aussi &lt;b&gt;Adafruit Unified Sensor&lt;/b&gt;, acceptez.</translation>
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
        <translation>NaN : pas de réponse, vérifier le fil de données</translation>
    </message>
    <message id="ard_dht_serial">
        <source>A new line every two seconds (the DHT11 gives whole numbers). Breathe gently on the sensor and watch the humidity rise.</source>
        <translation>Une nouvelle ligne toutes les deux secondes (le DHT11 donne des nombres entiers). Soufflez doucement sur le capteur et regardez l'humidité monter.</translation>
    </message>
    <message id="ard_bt_como">
        <source>The HC-05 is a Bluetooth radio that behaves like a serial cable without the wire: what a paired phone sends over the 2.4 GHz link comes out of its &lt;b&gt;TXD&lt;/b&gt; pin as serial data, and what the Arduino writes to &lt;b&gt;RXD&lt;/b&gt; goes back to the phone. Its logic works at 3.3 V, so the Arduino's 5 V signal reaches RXD through a voltage divider (1 kΩ and 2 kΩ).</source>
        <translation>Le HC-05 est une radio Bluetooth qui se comporte comme un câble série sans fil : ce qu'envoie un téléphone appairé sur la liaison 2,4 GHz sort de sa broche &lt;b&gt;TXD&lt;/b&gt; en données série, et ce que l'Arduino écrit sur &lt;b&gt;RXD&lt;/b&gt; repart vers le téléphone. Sa logique fonctionne en 3,3 V : le signal 5 V de l'Arduino arrive donc sur RXD à travers un pont diviseur (1 kΩ et 2 kΩ).</translation>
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
        <translation>D11 via le pont : 1 kΩ de D11 à RXD, 2 kΩ de RXD à GND</translation>
    </message>
    <message id="ard_bt_lib">
        <source>Library: &lt;b&gt;SoftwareSerial&lt;/b&gt;, which comes with the IDE. It turns pins 10 and 11 into a second serial port, so the USB link stays free for the monitor.</source>
        <translation>Bibliothèque : &lt;b&gt;SoftwareSerial&lt;/b&gt;, fournie avec l'IDE. Elle fait des broches 10 et 11 un second port série, ce qui laisse la liaison USB libre pour le moniteur.</translation>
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
        <translation>Appairez le téléphone avec HC-05 (code 1234 ou 0000), connectez-vous depuis l'appli de terminal et envoyez 1 ou 0 : la LED L suit, le téléphone reçoit une réponse et le moniteur série affiche :</translation>
    </message>
    <message id="ard_rele_como">
        <source>A relay is a switch worked by an electromagnet: current in its &lt;b&gt;coil&lt;/b&gt; pulls an iron armature, which moves the common contact &lt;b&gt;COM&lt;/b&gt; from &lt;b&gt;NC&lt;/b&gt; (normally closed) over to &lt;b&gt;NO&lt;/b&gt; (normally open). The coil needs about 70 mA, more than a pin can give, so the module drives it through a transistor. The &lt;b&gt;flyback diode&lt;/b&gt; across the coil carries the coil's current for a moment when it is switched off, so the voltage spike cannot destroy the transistor.</source>
        <translation>Un relais est un interrupteur actionné par un électroaimant : le courant dans sa &lt;b&gt;bobine&lt;/b&gt; attire une palette en fer qui fait passer le contact commun &lt;b&gt;COM&lt;/b&gt; de &lt;b&gt;NC&lt;/b&gt; (normalement fermé) à &lt;b&gt;NO&lt;/b&gt; (normalement ouvert). La bobine demande environ 70 mA, plus qu'une broche ne peut fournir : le module la commande par un transistor. La &lt;b&gt;diode de roue libre&lt;/b&gt; placée aux bornes de la bobine écoule son courant un instant à la coupure, et la surtension ne peut pas détruire le transistor.</translation>
    </message>
    <message id="ard_rele_aviso">
        <source>&lt;b&gt;Safety:&lt;/b&gt; practise with a low-voltage lamp on its own supply (12 V, for instance). Mains voltage can kill: leave mains wiring to a qualified electrician.</source>
        <translation>&lt;b&gt;Sécurité :&lt;/b&gt; entraînez-vous avec une lampe basse tension et sa propre alimentation (12 V par exemple). La tension du secteur peut tuer : laissez les branchements sur le secteur à un électricien qualifié.</translation>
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
        <translation>Un fil de la lampe ; son autre fil au − de l'alimentation</translation>
    </message>
    <message id="ard_rele_c1">
        <source>Most modules switch on with LOW; if not, swap them</source>
        <translation>La plupart s'activent à LOW ; sinon, inverser</translation>
    </message>
    <message id="ard_rele_c2">
        <source>Level first, then output: no click at start</source>
        <translation>Niveau d'abord, sortie ensuite : pas de clic</translation>
    </message>
    <message id="ard_rele_c3">
        <source>Lamp on for 2 s, off for 2 s</source>
        <translation>Lampe allumée 2 s, éteinte 2 s</translation>
    </message>
    <message id="ard_rele_serial">
        <source>The relay clicks every two seconds, its LED and the lamp follow, and the monitor shows:</source>
        <translation>Le relais claque toutes les deux secondes, sa LED et la lampe suivent, et le moniteur affiche :</translation>
    </message>
    <message id="ard_ntc_como">
        <source>An NTC thermistor is a resistor made of a semiconducting metal oxide: the warmer it gets, the more charge carriers are set free, so its resistance &lt;b&gt;falls&lt;/b&gt; (Negative Temperature Coefficient). A common 10 kΩ NTC reads 10 kΩ at 25 °C and about 3.6 kΩ at 50 °C (β = 3950). In series with a fixed 10 kΩ resistor it forms a voltage divider; the sketch turns the voltage on A0 into a resistance, then into a temperature with the β equation.</source>
        <translation>Une thermistance CTN (NTC) est une résistance en oxyde métallique semi-conducteur : plus elle chauffe, plus des porteurs de charge sont libérés, et sa résistance &lt;b&gt;baisse&lt;/b&gt; (coefficient de température négatif). Une CTN courante de 10 kΩ vaut 10 kΩ à 25 °C et environ 3,6 kΩ à 50 °C (β = 3950). En série avec une résistance fixe de 10 kΩ, elle forme un pont diviseur ; le croquis convertit la tension de A0 en résistance, puis en température avec l'équation β.</translation>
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
        <translation>Résistance fixe ; CTN : 10 kOhm à 25 C, bêta 3950</translation>
    </message>
    <message id="ard_ntc_c2">
        <source>0 or 1023: a wire is loose</source>
        <translation>0 ou 1023 : un fil est débranché</translation>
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
        <translation>À température ambiante, la CTN indique environ 10 kΩ et 25 °C. Pincez-la entre vos doigts : la résistance baisse et la température monte.</translation>
    </message>
    <message id="ard_joy_como">
        <source>The joystick module (KY-023) holds two 10 kΩ potentiometers, one for each axis, and a push button under the stick. Each potentiometer gives 0 to 5 V, which analogRead() turns into 0 to 1023: about 512 with the stick at rest. Pressing the stick down connects SW to GND.</source>
        <translation>Le module joystick (KY-023) contient deux potentiomètres de 10 kΩ, un par axe, et un bouton-poussoir sous le manche. Chaque potentiomètre donne 0 à 5 V, que analogRead() convertit en 0 à 1023 : environ 512 manche au repos. Appuyer sur le manche relie SW à GND.</translation>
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
        <translation>SW passe à GND si on appuie : activer le pull-up</translation>
    </message>
    <message id="ard_joy_c3">
        <source>0 to 1023 on each axis, about 512 at rest</source>
        <translation>0 à 1023 par axe, environ 512 au repos</translation>
    </message>
    <message id="ard_joy_serial">
        <source>Open the serial monitor at 9600 baud: five lines a second. Move the stick and press it:</source>
        <translation>Ouvrez le moniteur série à 9600 bauds : cinq lignes par seconde. Bougez le manche et appuyez dessus :</translation>
    </message>
    <message id="ard_joy_resultado">
        <source>At rest both axes read about 512; at the ends each axis runs from 0 to 1023, and pressing the stick reads &lt;b&gt;pressed&lt;/b&gt;. Next idea: use x and y to steer a servo, or a game on the computer.</source>
        <translation>Au repos, les deux axes valent environ 512 ; aux extrémités chaque axe va de 0 à 1023, et un appui sur le manche affiche &lt;b&gt;pressed&lt;/b&gt;. Idée suivante : utilisez x et y pour piloter un servo ou un jeu sur l'ordinateur.</translation>
    </message>
    <message id="ard_buz_como">
        <source>A passive buzzer is a piezo disc: a voltage bends its ceramic, and a voltage switched on and off makes it vibrate and sound. &lt;b&gt;tone(pin, frequency)&lt;/b&gt; switches the pin at that frequency, so you choose the pitch: 262 Hz is middle C. An active buzzer carries its own oscillator and beeps at one pitch only.</source>
        <translation>Un buzzer passif est un disque piézoélectrique : une tension courbe sa céramique, et une tension hachée le fait vibrer et sonner. &lt;b&gt;tone(broche, fréquence)&lt;/b&gt; commute la broche à cette fréquence : c'est vous qui choisissez la note, 262 Hz étant le do central. Un buzzer actif a son propre oscillateur et ne bipe que sur une note.</translation>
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
        <translation>Vous entendez la gamme monter d'un do au suivant, encore et encore, et le moniteur nomme chaque note :</translation>
    </message>
    <message id="ard_buz_proximo">
        <source>Next project: the same Arduino can switch real lamps from a phone over Bluetooth. The button below opens a step-by-step tutorial.</source>
        <translation>Projet suivant : le même Arduino peut allumer de vraies lampes depuis un téléphone, en Bluetooth. Le bouton ci-dessous ouvre un tutoriel pas à pas.</translation>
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
