<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name></name>
    <message id="Politica_texto">
        <source>&lt;b&gt;Privacy&lt;/b&gt;&lt;br&gt;Bancada keeps only your chosen language and your best score in the game, in a small file on this device. It collects no personal data and sends nothing anywhere. On phones, the free version may show advertisements from an advertising service, which follows its own privacy policy.</source>
        <translation>&lt;b&gt;Privacy&lt;/b&gt;&lt;br&gt;Bancada conserva solo la lingua scelta e il tuo record nel gioco, in un piccolo file su questo dispositivo. Non raccoglie dati personali e non invia nulla. Sui telefoni, la versione gratuita può mostrare annunci di un servizio pubblicitario, che segue la propria informativa sulla privacy.</translation>
    </message>
    <message id="splash_lema">
        <source>Learn electronics at your own bench</source>
        <translation>Impara l’elettronica al tuo banco di lavoro</translation>
    </message>
    <message id="menu_subtitulo">
        <source>Choose a topic to learn, measure or calculate.</source>
        <translation>Scegli un argomento per imparare, misurare o calcolare.</translation>
    </message>
    <message id="menu_conceitos">
        <source>Basic concepts</source>
        <translation>Concetti di base</translation>
    </message>
    <message id="menu_resistor">
        <source>Resistors</source>
        <translation>Resistori</translation>
    </message>
    <message id="menu_capacitor">
        <source>Capacitors</source>
        <translation>Condensatori</translation>
    </message>
    <message id="menu_diodos">
        <source>Diodes</source>
        <translation>Diodi</translation>
    </message>
    <message id="menu_potenciometros">
        <source>Potentiometers</source>
        <translation>Potenziometri</translation>
    </message>
    <message id="menu_transistor">
        <source>Transistors</source>
        <translation>Transistor</translation>
    </message>
    <message id="menu_fontes">
        <source>AC and DC sources</source>
        <translation>Sorgenti CA e CC</translation>
    </message>
    <message id="menu_indutores">
        <source>Inductors</source>
        <translation>Induttori</translation>
    </message>
    <message id="menu_CI">
        <source>Integrated circuits</source>
        <translation>Circuiti integrati</translation>
    </message>
    <message id="menu_medicoes">
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message id="menu_Formulas">
        <source>Formulas</source>
        <translation>Formule</translation>
    </message>
    <message id="menu_proximo">
        <source>More components</source>
        <translation>Altri componenti</translation>
    </message>
    <message id="config_titulo">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="config_idioma">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="config_ajuda_traducao">
        <source>Help translate Bancada</source>
        <translation>Aiuta a tradurre Bancada</translation>
    </message>
    <message id="config_privacidade">
        <source>Privacy</source>
        <translation>Privacy</translation>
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
        <translation>Chiudi</translation>
    </message>
    <message id="botao_menu">
        <source>Main menu</source>
        <translation>Menu principale</translation>
    </message>
    <message id="botao_voltar">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="tela_nao_pronta">
        <source>This screen is not built yet. It is coming in a later version of Bancada.</source>
        <translation>Questa schermata non è ancora pronta. Arriverà in una prossima versione di Bancada.</translation>
    </message>
    <message id="calc_cores_titulo_resistor">
        <source>Resistor colour code</source>
        <translation>Codice colori dei resistori</translation>
    </message>
    <message id="calc_cores_titulo_indutor">
        <source>Inductor colour code</source>
        <translation>Codice colori degli induttori</translation>
    </message>
    <message id="calc_cores_4faixas">
        <source>4 bands</source>
        <translation>4 fasce</translation>
    </message>
    <message id="calc_cores_5faixas">
        <source>5 bands</source>
        <translation>5 fasce</translation>
    </message>
    <message id="calc_cores_dica">
        <source>Tap one colour in each column</source>
        <translation>Tocca un colore in ogni colonna</translation>
    </message>
    <message id="calc_cores_faixa1">
        <source>1st digit</source>
        <translation>1ª cifra</translation>
    </message>
    <message id="calc_cores_faixa2">
        <source>2nd digit</source>
        <translation>2ª cifra</translation>
    </message>
    <message id="calc_cores_faixa3">
        <source>3rd digit (5 bands)</source>
        <translation>3ª cifra (5 fasce)</translation>
    </message>
    <message id="calc_cores_mult">
        <source>Multiplier</source>
        <translation>Moltiplicatore</translation>
    </message>
    <message id="calc_cores_tol">
        <source>Tolerance</source>
        <translation>Tolleranza</translation>
    </message>
    <message id="calc_cores_sem_mult">
        <source>no multiplier</source>
        <translation>nessun moltiplicatore</translation>
    </message>
    <message id="calc_cor_preto">
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message id="calc_cor_marron">
        <source>Brown</source>
        <translation>Marrone</translation>
    </message>
    <message id="calc_cor_verm">
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message id="calc_cor_laranja">
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message id="calc_cor_amarelo">
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message id="calc_cor_verde">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="calc_cor_azul">
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message id="calc_cor_roxo">
        <source>Violet</source>
        <translation>Viola</translation>
    </message>
    <message id="calc_cor_cinza">
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message id="calc_cor_branco">
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message id="calc_cor_dourado">
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message id="calc_cor_prata">
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message id="menu2_titulo">
        <source>More components</source>
        <translation>Altri componenti</translation>
    </message>
    <message id="menu2_subtitulo">
        <source>Tap a component to open its lesson.</source>
        <translation>Tocca un componente per aprire la sua lezione.</translation>
    </message>
    <message id="menu3_titulo">
        <source>Arduino projects</source>
        <translation>Progetti con Arduino</translation>
    </message>
    <message id="menu3_subtitulo">
        <source>Wire a module to an Arduino and try its code.</source>
        <translation>Collega un modulo ad Arduino e prova il codice.</translation>
    </message>
    <message id="menu4_titulo">
        <source>Play and explore</source>
        <translation>Gioca ed esplora</translation>
    </message>
    <message id="menu4_subtitulo">
        <source>Fly the aeroplane, revisit a project or meet the team.</source>
        <translation>Pilota l’aereo, rivedi un progetto o conosci il team.</translation>
    </message>
    <message id="medicoes_subtitulo">
        <source>Pick a component and measure it with the multimeter.</source>
        <translation>Scegli un componente e misuralo con il multimetro.</translation>
    </message>
    <message id="menu_video_tutorial">
        <source>Watch a short video on finding your way through the menus.</source>
        <translation>Guarda un breve video su come muoverti tra i menu.</translation>
    </message>
    <message id="comp_zener">
        <source>Zener diode</source>
        <translation>Diodo Zener</translation>
    </message>
    <message id="comp_triac">
        <source>TRIAC</source>
        <translation>TRIAC</translation>
    </message>
    <message id="comp_fet">
        <source>FET transistor</source>
        <translation>Transistor FET</translation>
    </message>
    <message id="comp_scr">
        <source>SCR thyristor</source>
        <translation>Tiristore SCR</translation>
    </message>
    <message id="comp_diac">
        <source>DIAC</source>
        <translation>DIAC</translation>
    </message>
    <message id="comp_microfone">
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message id="comp_fototransistor">
        <source>Phototransistor</source>
        <translation>Fototransistor</translation>
    </message>
    <message id="comp_capacitor_var">
        <source>Variable capacitor</source>
        <translation>Condensatore variabile</translation>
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
        <translation>Progetti con Arduino</translation>
    </message>
    <message id="proj_arduino">
        <source>What is Arduino?</source>
        <translation>Che cos’è Arduino?</translation>
    </message>
    <message id="proj_joystick">
        <source>Joystick module</source>
        <translation>Modulo joystick</translation>
    </message>
    <message id="proj_buzzer">
        <source>Buzzer</source>
        <translation>Cicalino</translation>
    </message>
    <message id="proj_vibracao">
        <source>Vibration sensor</source>
        <translation>Sensore di vibrazioni</translation>
    </message>
    <message id="proj_lm35">
        <source>LM35 temperature sensor</source>
        <translation>Sensore di temperatura LM35</translation>
    </message>
    <message id="proj_hall">
        <source>Hall-effect sensor</source>
        <translation>Sensore a effetto Hall</translation>
    </message>
    <message id="proj_dht11">
        <source>DHT11 humidity sensor</source>
        <translation>Sensore di umidità DHT11</translation>
    </message>
    <message id="proj_bluetooth">
        <source>Bluetooth module</source>
        <translation>Modulo Bluetooth</translation>
    </message>
    <message id="proj_rele">
        <source>Relay module</source>
        <translation>Modulo relè</translation>
    </message>
    <message id="proj_ntc">
        <source>NTC thermistor</source>
        <translation>Termistore NTC</translation>
    </message>
    <message id="menu_voltar_componentes">
        <source>Back to components</source>
        <translation>Torna ai componenti</translation>
    </message>
    <message id="menu_jogo_creditos">
        <source>Game and credits</source>
        <translation>Gioco e crediti</translation>
    </message>
    <message id="menu_jogo_aviao">
        <source>Aeroplane game</source>
        <translation>Gioco dell’aereo</translation>
    </message>
    <message id="menu_creditos">
        <source>Credits</source>
        <translation>Crediti</translation>
    </message>
    <message id="comp_resistor">
        <source>Resistor</source>
        <translation>Resistore</translation>
    </message>
    <message id="comp_capacitor">
        <source>Capacitor</source>
        <translation>Condensatore</translation>
    </message>
    <message id="comp_transistor_bipolar">
        <source>Bipolar transistor</source>
        <translation>Transistor bipolare</translation>
    </message>
    <message id="comp_transformador">
        <source>Transformer</source>
        <translation>Trasformatore</translation>
    </message>
    <message id="comp_potenciometro">
        <source>Potentiometer</source>
        <translation>Potenziometro</translation>
    </message>
    <message id="comp_diodo">
        <source>Diode</source>
        <translation>Diodo</translation>
    </message>
    <message id="creditos_titulo">
        <source>Credits</source>
        <translation>Crediti</translation>
    </message>
    <message id="creditos_app_nome">
        <source>Bancada</source>
        <translation>Bancada</translation>
    </message>
    <message id="creditos_app_descricao">
        <source>Learn electronics on a virtual workbench: lessons, calculators, measurements and a game.</source>
        <translation>Impara l’elettronica su un banco di lavoro virtuale: lezioni, calcolatrici, misure e un gioco.</translation>
    </message>
    <message id="creditos_autores_titulo">
        <source>Authors</source>
        <translation>Autori</translation>
    </message>
    <message id="creditos_autores">
        <source>Written, drawn and translated by the Bancada team.</source>
        <translation>Scritto, disegnato e tradotto dal team di Bancada.</translation>
    </message>
    <message id="creditos_bibliotecas_titulo">
        <source>Libraries</source>
        <translation>Librerie</translation>
    </message>
    <message id="creditos_qt">
        <source>&lt;b&gt;Qt&lt;/b&gt;: screens, touch, texts and sound.&lt;br/&gt;Licence: LGPLv3</source>
        <translation>&lt;b&gt;Qt&lt;/b&gt;: schermate, tocco, testi e suoni.&lt;br/&gt;Licenza: LGPLv3</translation>
    </message>
    <message id="creditos_box2d">
        <source>&lt;b&gt;Box2D&lt;/b&gt;: the physics of the aeroplane game.&lt;br/&gt;Licence: MIT</source>
        <translation>&lt;b&gt;Box2D&lt;/b&gt;: la fisica del gioco dell’aereo.&lt;br/&gt;Licenza: MIT</translation>
    </message>
    <message id="creditos_kicad">
        <source>&lt;b&gt;KiCad symbol library&lt;/b&gt;: the source of the integrated-circuit pin-outs.&lt;br/&gt;Licence: CC-BY-SA 4.0 with the KiCad libraries exception</source>
        <translation>&lt;b&gt;Libreria di simboli KiCad&lt;/b&gt;: la fonte delle piedinature dei circuiti integrati.&lt;br/&gt;Licenza: CC-BY-SA 4.0 con la clausola di eccezione delle librerie KiCad</translation>
    </message>
    <message id="creditos_fontes_titulo">
        <source>Fonts</source>
        <translation>Caratteri</translation>
    </message>
    <message id="creditos_dejavu">
        <source>&lt;b&gt;DejaVu fonts&lt;/b&gt;: the letters of every text.&lt;br/&gt;Licence: Bitstream Vera licence</source>
        <translation>&lt;b&gt;Caratteri DejaVu&lt;/b&gt;: le lettere di ogni testo.&lt;br/&gt;Licenza: licenza Bitstream Vera</translation>
    </message>
    <message id="creditos_obrigado">
        <source>Thank you for learning with us!</source>
        <translation>Grazie di imparare con noi!</translation>
    </message>
    <message id="medicoes_titulo">
        <source>Measuring a resistor</source>
        <translation>Misurare un resistore</translation>
    </message>
    <message id="medicoes_video_titulo">
        <source>How to measure a resistor</source>
        <translation>Come misurare un resistore</translation>
    </message>
    <message id="medicoes_dica">
        <source>Choose a range on the dial, then touch each lead of the resistor with a probe.</source>
        <translation>Scegli una portata sul selettore, poi tocca ogni terminale del resistore con un puntale.</translation>
    </message>
    <message id="medicoes_video_passo1">
        <source>Turn the dial to the 2000 Ω range.</source>
        <translation>Ruota il selettore sulla portata 2000 Ω.</translation>
    </message>
    <message id="medicoes_video_passo2">
        <source>Touch one lead of the resistor with each probe.</source>
        <translation>Tocca un terminale del resistore con ciascun puntale.</translation>
    </message>
    <message id="medicoes_video_passo3">
        <source>Read the value on the display: 339 Ω.</source>
        <translation>Leggi il valore sul display: 339 Ω.</translation>
    </message>
    <message id="bancada_link_video">
        <source>Watch the tutorial video</source>
        <translation>Guarda il video tutorial</translation>
    </message>
    <message id="mult_desligado">
        <source>OFF</source>
        <translation>SPENTO</translation>
    </message>
    <message id="game_recorde">
        <source>Best</source>
        <translation>Record</translation>
    </message>
    <message id="game_toque">
        <source>Tap to fly!</source>
        <translation>Tocca per volare!</translation>
    </message>
    <message id="game_como_jogar">
        <source>Each tap lifts the plane. Fly through the gaps between the pipes!</source>
        <translation>Ogni tocco fa salire l’aereo. Vola tra i tubi!</translation>
    </message>
    <message id="game_perdeu">
        <source>Bump!</source>
        <translation>Bum!</translation>
    </message>
    <message id="game_de_novo">
        <source>A new flight starts in a moment…</source>
        <translation>Un nuovo volo parte tra un attimo…</translation>
    </message>
    <message id="game_novo_recorde">
        <source>New best!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message id="medicoes_potenciometro_titulo">
        <source>Measuring a potentiometer</source>
        <translation>Misurare un potenziometro</translation>
    </message>
    <message id="medicoes_potenciometro_video_titulo">
        <source>How to measure a potentiometer</source>
        <translation>Come misurare un potenziometro</translation>
    </message>
    <message id="medicoes_potenciometro_dica">
        <source>Touch two legs with the probes, choose an ohm range and turn the shaft with the slider.</source>
        <translation>Tocca due piedini con i puntali, scegli una portata in ohm e ruota l’albero con il cursore.</translation>
    </message>
    <message id="medicoes_potenciometro_slider">
        <source>Shaft position</source>
        <translation>Posizione dell’albero</translation>
    </message>
    <message id="medicoes_potenciometro_esq">
        <source>Left end to wiper</source>
        <translation>Estremo sinistro al cursore</translation>
    </message>
    <message id="medicoes_potenciometro_dir">
        <source>Wiper to right end</source>
        <translation>Cursore all’estremo destro</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo1">
        <source>Turn the dial to the 20k range: the whole track is 10 kΩ.</source>
        <translation>Ruota il selettore sulla portata 20k: l’intera pista vale 10 kΩ.</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo2">
        <source>Touch one end leg and the middle leg, the wiper.</source>
        <translation>Tocca un piedino d’estremità e quello centrale, il cursore.</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo3">
        <source>Turn the shaft: the reading follows the wiper.</source>
        <translation>Ruota l’albero: la lettura segue il cursore.</translation>
    </message>
    <message id="medicoes_capacitor_titulo">
        <source>Measuring a capacitor</source>
        <translation>Misurare un condensatore</translation>
    </message>
    <message id="medicoes_capacitor_video_titulo">
        <source>How to test a capacitor</source>
        <translation>Come provare un condensatore</translation>
    </message>
    <message id="medicoes_capacitor_dica">
        <source>Red probe on the + lead, black on the − lead, then choose an ohm range and watch the capacitor charge.</source>
        <translation>Puntale rosso sul piedino +, nero sul −, poi scegli una portata in ohm e guarda il condensatore caricarsi.</translation>
    </message>
    <message id="medicoes_capacitor_condicao0">
        <source>Good</source>
        <translation>Buono</translation>
    </message>
    <message id="medicoes_capacitor_condicao1">
        <source>Dried out</source>
        <translation>Essiccato</translation>
    </message>
    <message id="medicoes_capacitor_condicao2">
        <source>Shorted</source>
        <translation>In corto</translation>
    </message>
    <message id="medicoes_capacitor_condicao">
        <source>Capacitor condition</source>
        <translation>Stato del condensatore</translation>
    </message>
    <message id="medicoes_capacitor_video_passo1">
        <source>Red probe on the longer + lead, black probe on the striped − lead.</source>
        <translation>Puntale rosso sul piedino + (il più lungo), nero sul piedino − (dal lato della striscia).</translation>
    </message>
    <message id="medicoes_capacitor_video_passo2">
        <source>Turn the dial to an ohm range.</source>
        <translation>Ruota il selettore su una portata in ohm.</translation>
    </message>
    <message id="medicoes_capacitor_video_passo3">
        <source>The reading climbs while the capacitor charges, then shows over range.</source>
        <translation>La lettura sale mentre il condensatore si carica, poi indica fuori scala.</translation>
    </message>
    <message id="medicoes_indutores_titulo">
        <source>Measuring a transformer</source>
        <translation>Misurare un trasformatore</translation>
    </message>
    <message id="medicoes_indutores_video_titulo">
        <source>How to test a transformer</source>
        <translation>Come provare un trasformatore</translation>
    </message>
    <message id="medicoes_indutores_dica">
        <source>Choose an ohm range and touch two terminals of one winding; try one probe on each winding too.</source>
        <translation>Scegli una portata in ohm e tocca due terminali dello stesso avvolgimento; prova anche un puntale per avvolgimento.</translation>
    </message>
    <message id="medicoes_indutores_primario">
        <source>Primary</source>
        <translation>Primario</translation>
    </message>
    <message id="medicoes_indutores_secundario">
        <source>Secondary</source>
        <translation>Secondario</translation>
    </message>
    <message id="medicoes_indutores_video_passo1">
        <source>Turn the dial to the 200 Ω range.</source>
        <translation>Ruota il selettore sulla portata 200 Ω.</translation>
    </message>
    <message id="medicoes_indutores_video_passo2">
        <source>Touch both ends of the primary: its whole winding reads 72 Ω.</source>
        <translation>Tocca i due estremi del primario: l’avvolgimento intero misura 72 Ω.</translation>
    </message>
    <message id="medicoes_indutores_video_passo3">
        <source>One probe on each winding: no reading, the windings are insulated.</source>
        <translation>Un puntale per avvolgimento: nessuna lettura, gli avvolgimenti sono isolati.</translation>
    </message>
    <message id="medicoes_diodo_titulo">
        <source>Testing a diode</source>
        <translation>Provare un diodo</translation>
    </message>
    <message id="medicoes_diodo_video_titulo">
        <source>How to test a diode</source>
        <translation>Come provare un diodo</translation>
    </message>
    <message id="medicoes_diodo_dica">
        <source>Turn the dial to the diode test, red probe on the anode and black on the cathode, by the ring; then swap them.</source>
        <translation>Ruota il selettore sulla prova diodi, puntale rosso sull’anodo e nero sul catodo, dal lato dell’anello; poi scambiali.</translation>
    </message>
    <message id="medicoes_diodo_anodo">
        <source>Anode</source>
        <translation>Anodo</translation>
    </message>
    <message id="medicoes_diodo_catodo">
        <source>Cathode</source>
        <translation>Catodo</translation>
    </message>
    <message id="medicoes_diodo_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Ruota il selettore sulla prova diodi.</translation>
    </message>
    <message id="medicoes_diodo_video_passo2">
        <source>Red probe on the anode, black probe on the cathode, the side with the ring.</source>
        <translation>Puntale rosso sull’anodo, nero sul catodo, il lato con l’anello.</translation>
    </message>
    <message id="medicoes_diodo_video_passo3">
        <source>A good diode reads 541 this way and nothing the other way.</source>
        <translation>Un diodo buono segna 541 in questo verso e niente nell’altro.</translation>
    </message>
    <message id="medicoes_Led_titulo">
        <source>Testing an LED</source>
        <translation>Provare un LED</translation>
    </message>
    <message id="medicoes_Led_video_titulo">
        <source>How to test an LED</source>
        <translation>Come provare un LED</translation>
    </message>
    <message id="medicoes_Led_dica">
        <source>Turn the dial to the diode test, red probe on the long leg and black on the short one: the LED lights up.</source>
        <translation>Ruota il selettore sulla prova diodi, puntale rosso sul piedino lungo e nero su quello corto: il LED si accende.</translation>
    </message>
    <message id="medicoes_Led_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Ruota il selettore sulla prova diodi.</translation>
    </message>
    <message id="medicoes_Led_video_passo2">
        <source>Red probe on the longer leg, the anode; black on the flat side, the cathode.</source>
        <translation>Puntale rosso sul piedino più lungo, l’anodo; nero dal lato piatto, il catodo.</translation>
    </message>
    <message id="medicoes_Led_video_passo3">
        <source>The display reads 541 and the LED glows faintly.</source>
        <translation>Il display segna 541 e il LED si accende debolmente.</translation>
    </message>
</context>
</TS>
