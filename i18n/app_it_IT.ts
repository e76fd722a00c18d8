<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name></name>
    <message id="Politica_texto">
        <source>&lt;b&gt;Privacy&lt;/b&gt;&lt;br&gt;Bancada keeps only your chosen language and your best score in the game, in a small file on this device. It collects no personal data and sends nothing anywhere. On phones, the free version may show advertisements from an advertising service, which follows its own privacy policy.</source>
        <translation>Bancada conserva solo la lingua scelta e il tuo record nel gioco, in un piccolo file su questo dispositivo. Non raccoglie dati personali e non invia nulla. Sui telefoni, la versione gratuita può mostrare annunci di un servizio pubblicitario, che segue la propria informativa sulla privacy.</translation>
    </message>
    <message id="splash_lema">
        <source>Learn electronics at your own bench</source>
        <translation>Impara l'elettronica al tuo banco di lavoro</translation>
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
        <translation>Pilota l'aereo, rivedi un progetto o conosci il team.</translation>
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
        <translation>Che cos'è Arduino?</translation>
    </message>
    <message id="proj_joystick">
        <source>Joystick module</source>
        <translation>Modulo joystick</translation>
    </message>
    <message id="proj_buzzer">
        <source>Buzzer</source>
        <translation>Buzzer</translation>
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
        <translation>Gioco dell'aereo</translation>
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
        <translation>Impara l'elettronica su un banco di lavoro virtuale: lezioni, calcolatori, misure e un gioco.</translation>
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
        <translation>&lt;b&gt;Box2D&lt;/b&gt;: la fisica del gioco dell'aereo.&lt;br/&gt;Licenza: MIT</translation>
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
        <translation>Ogni tocco fa salire l'aereo. Vola tra i tubi!</translation>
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
    <message id="calc_calcular">
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message id="led_calc_titulo">
        <source>LED series resistor</source>
        <translation>Resistore per LED</translation>
    </message>
    <message id="led_calc_explica">
        <source>The calculator takes a typical LED: 2 V across it and 10 mA through it. Type the supply voltage and press Calculate to get the resistor to put in series.</source>
        <translation>Il calcolo considera un LED tipico: 2 V ai suoi capi e 10 mA di corrente. Scrivi la tensione di alimentazione e tocca Calcola per sapere quale resistore mettere in serie.</translation>
    </message>
    <message id="led_calc_vcc">
        <source>Supply voltage (Vcc)</source>
        <translation>Tensione di alimentazione (Vcc)</translation>
    </message>
    <message id="led_calc_vcc_dica">
        <source>in volts (V), e.g. 12</source>
        <translation>in volt (V), es. 12</translation>
    </message>
    <message id="led_calc_resultado">
        <source>Resistor in series with the LED</source>
        <translation>Resistore in serie al LED</translation>
    </message>
    <message id="zener_calc_titulo">
        <source>Zener regulator</source>
        <translation>Regolatore con diodo Zener</translation>
    </message>
    <message id="zener_pz">
        <source>Zener power (Pz)</source>
        <translation>Potenza dello Zener (Pz)</translation>
    </message>
    <message id="zener_vz">
        <source>Zener voltage (Vz)</source>
        <translation>Tensione di Zener (Vz)</translation>
    </message>
    <message id="zener_dica_w">
        <source>watts (W)</source>
        <translation>watt (W)</translation>
    </message>
    <message id="zener_dica_v">
        <source>volts (V)</source>
        <translation>volt (V)</translation>
    </message>
    <message id="zener_izmax">
        <source>Largest Zener current (Iz max)</source>
        <translation>Corrente di Zener massima (Iz max)</translation>
    </message>
    <message id="zener_izmin">
        <source>Smallest Zener current (Iz min)</source>
        <translation>Corrente di Zener minima (Iz min)</translation>
    </message>
    <message id="zener_rzmin">
        <source>Smallest series resistor (Rs min)</source>
        <translation>Resistore serie minimo (Rs min)</translation>
    </message>
    <message id="zener_rzmax">
        <source>Largest series resistor (Rs max)</source>
        <translation>Resistore serie massimo (Rs max)</translation>
    </message>
    <message id="zener_rs">
        <source>Suggested series resistor (Rs)</source>
        <translation>Resistore serie consigliato (Rs)</translation>
    </message>
    <message id="Code">
        <source>&lt;b&gt;How the regulator is sized.&lt;/b&gt; The Zener diode holds its voltage Vz while a current flows through it in reverse. Its power rating Pz sets the largest current it can take: Iz max = Pz / Vz. Below about a tenth of that it no longer regulates well, so Iz min = Iz max / 10. The series resistor Rs drops the rest of the supply, Vcc − Vz: the smallest resistor lets Iz max through, the largest lets Iz min through. A value halfway between keeps the diode safe and regulating; choose the nearest standard value and check its power, (Vcc − Vz)² / Rs. These limits hold with no load. A load that draws IL takes its current through Rs as well, so then Rs = (Vcc − Vz) / (Iz + IL), as on the formula sheet.&lt;br&gt;&lt;br&gt;Currents are in amperes (A) and resistances in ohms (Ohm).</source>
        <translation>&lt;b&gt;Come si dimensiona il regolatore.&lt;/b&gt; Il diodo Zener mantiene la sua tensione Vz finché lo attraversa una corrente in senso inverso. La potenza Pz fissa la corrente massima che sopporta: Iz max = Pz / Vz. Sotto circa un decimo di questo valore non regola più bene, quindi Iz min = Iz max / 10. Il resistore in serie Rs prende il resto della tensione di alimentazione, Vcc − Vz: il più piccolo lascia passare Iz max, il più grande Iz min. Un valore a metà strada protegge il diodo e lo lascia regolare; scegli il valore commerciale più vicino e controlla la sua potenza, (Vcc − Vz)² / Rs. Questi limiti valgono senza carico. Un carico che assorbe IL prende anch'esso la sua corrente attraverso Rs, e allora Rs = (Vcc − Vz) / (Iz + IL), come nella scheda delle formule.&lt;br&gt;&lt;br&gt;Le correnti sono in ampere (A) e le resistenze in ohm (Ohm).</translation>
    </message>
    <message id="zener_medicoes">
        <source>Measure a diode</source>
        <translation>Misurare un diodo</translation>
    </message>
    <message id="zener_animacao">
        <source>Rectifier animation</source>
        <translation>Animazione del raddrizzatore</translation>
    </message>
    <message id="zener_formulas_titulo">
        <source>The regulator's formulas</source>
        <translation>Le formule del regolatore</translation>
    </message>
    <message id="formula_titulo">
        <source>Formulas and calculators</source>
        <translation>Formule e calcolatori</translation>
    </message>
    <message id="Calculos">
        <source>Calculations</source>
        <translation>Calcoli</translation>
    </message>
    <message id="Formulas">
        <source>Formulas</source>
        <translation>Formule</translation>
    </message>
    <message id="formula_slider">
        <source>Move through the pages</source>
        <translation>Scorri le pagine</translation>
    </message>
    <message id="formula_paginas">
        <source>Page menu</source>
        <translation>Menu delle pagine</translation>
    </message>
    <message id="pagina_smd3">
        <source>SMD code, 3 digits</source>
        <translation>Codice SMD a 3 cifre</translation>
    </message>
    <message id="pagina_smd4">
        <source>SMD code, 4 digits</source>
        <translation>Codice SMD a 4 cifre</translation>
    </message>
    <message id="pagina_led">
        <source>LED table</source>
        <translation>Tabella dei LED</translation>
    </message>
    <message id="pagina_indutores">
        <source>Inductor colour code</source>
        <translation>Codice colori degli induttori</translation>
    </message>
    <message id="pagina_serie_paral">
        <source>Series and parallel</source>
        <translation>Serie e parallelo</translation>
    </message>
    <message id="smd_3_titulo">
        <source>3-digit SMD resistor</source>
        <translation>Resistore SMD a 3 cifre</translation>
    </message>
    <message id="smd_4_titulo">
        <source>4-digit SMD resistor</source>
        <translation>Resistore SMD a 4 cifre</translation>
    </message>
    <message id="smd_digito">
        <source>Digit %1</source>
        <translation>Cifra %1</translation>
    </message>
    <message id="smd_multiplicador">
        <source>Multiplier</source>
        <translation>Moltiplicatore</translation>
    </message>
    <message id="smd_sublinhado">
        <source>Underlined marking (the digits are the value)</source>
        <translation>Marcatura sottolineata (le cifre sono il valore)</translation>
    </message>
    <message id="smd_3_explica">
        <source>The first two digits give the value and the third the number of zeros to add: 472 = 47 followed by 2 zeros = 4700 Ω = 4.7 kΩ.</source>
        <translation>Le prime due cifre danno il valore e la terza quanti zeri aggiungere: 472 = 47 seguito da 2 zeri = 4700 Ω = 4,7 kΩ.</translation>
    </message>
    <message id="smd_4_explica">
        <source>The first three digits give the value and the fourth the number of zeros to add: 4701 = 470 followed by 1 zero = 4700 Ω = 4.7 kΩ. Precision (1%) resistors use this code.</source>
        <translation>Le prime tre cifre danno il valore e la quarta quanti zeri aggiungere: 4701 = 470 seguito da 1 zero = 4700 Ω = 4,7 kΩ. I resistori di precisione (1 %) usano questo codice.</translation>
    </message>
    <message id="led_tabela_titulo">
        <source>LEDs by colour</source>
        <translation>I LED per colore</translation>
    </message>
    <message id="led_tabela_cor">
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message id="led_tabela_tensao">
        <source>Voltage</source>
        <translation>Tensione</translation>
    </message>
    <message id="led_tabela_corrente">
        <source>Current</source>
        <translation>Corrente</translation>
    </message>
    <message id="led_cor_vermelho">
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message id="led_cor_laranja">
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message id="led_cor_amarelo">
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message id="led_cor_verde">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="led_cor_azul">
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message id="led_cor_branco">
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message id="led_cor_infravermelho">
        <source>Infrared</source>
        <translation>Infrarosso</translation>
    </message>
    <message id="led_tabela_nota">
        <source>Typical values for common 3 mm and 5 mm LEDs; the datasheet gives the exact ones. The series resistor is R = (Vcc − V&lt;sub&gt;LED&lt;/sub&gt;) / I. Example: 9 V and a red LED at 2 V and 20 mA give R = 7 V / 0.02 A = 350 Ω; take the next standard value, 390 Ω.</source>
        <translation>Valori tipici dei comuni LED da 3 mm e 5 mm; il datasheet riporta quelli esatti. Il resistore in serie vale R = (Vcc − V&lt;sub&gt;LED&lt;/sub&gt;) / I. Esempio: con 9 V e un LED rosso da 2 V e 20 mA, R = 7 V / 0,02 A = 350 Ω; si sceglie il valore commerciale successivo, 390 Ω.</translation>
    </message>
    <message id="indutor_resumo_titulo">
        <source>Inductor colour code</source>
        <translation>Codice colori degli induttori</translation>
    </message>
    <message id="indutor_resumo_texto">
        <source>Small moulded inductors carry colour bands that read like a resistor's, with the value in microhenries (µH).&lt;br&gt;&lt;br&gt;&lt;b&gt;1st and 2nd band:&lt;/b&gt; the two digits of the value.&lt;br&gt;&lt;b&gt;3rd band:&lt;/b&gt; the multiplier: black ×1, brown ×10, red ×100, orange ×1000…; gold is ×0.1 and silver ×0.01.&lt;br&gt;&lt;b&gt;4th band:&lt;/b&gt; the tolerance: black ±20%, gold ±5%, silver ±10%.&lt;br&gt;&lt;br&gt;Yellow, violet, brown, silver: 47 × 10 = 470 µH, ±10%.</source>
        <translation>I piccoli induttori stampati hanno fasce colorate che si leggono come quelle di un resistore, con il valore in microhenry (µH).&lt;br&gt;&lt;br&gt;&lt;b&gt;1ª e 2ª fascia:&lt;/b&gt; le due cifre del valore.&lt;br&gt;&lt;b&gt;3ª fascia:&lt;/b&gt; il moltiplicatore: nero ×1, marrone ×10, rosso ×100, arancione ×1000…; oro vale ×0,1 e argento ×0,01.&lt;br&gt;&lt;b&gt;4ª fascia:&lt;/b&gt; la tolleranza: nero ±20 %, oro ±5 %, argento ±10 %.&lt;br&gt;&lt;br&gt;Giallo, viola, marrone, argento: 47 × 10 = 470 µH, ±10 %.</translation>
    </message>
    <message id="indutor_resumo_botao">
        <source>Open the inductor calculator</source>
        <translation>Apri il calcolatore per induttori</translation>
    </message>
    <message id="serie_paral_titulo">
        <source>Resistors in series and in parallel</source>
        <translation>Resistori in serie e in parallelo</translation>
    </message>
    <message id="serie_titulo">
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message id="paralelo_titulo">
        <source>Parallel</source>
        <translation>Parallelo</translation>
    </message>
    <message id="formulas_capa">
        <source>Thirteen formula sheets, from Ohm's law to the SI prefixes. Page through them with ◀ and ▶.</source>
        <translation>Tredici schede di formule, dalla legge di Ohm ai prefissi del SI. Sfogliale con ◀ e ▶.</translation>
    </message>
    <message id="formulas_anterior">
        <source>Previous sheet</source>
        <translation>Scheda precedente</translation>
    </message>
    <message id="formulas_seguinte">
        <source>Next sheet</source>
        <translation>Scheda successiva</translation>
    </message>
    <message id="formulas_link">
        <source>Ohm's law simulation (online)</source>
        <translation>Simulazione della legge di Ohm (online)</translation>
    </message>
    <message id="medicoes_transistor_titulo">
        <source>Testing transistors</source>
        <translation>Provare i transistor</translation>
    </message>
    <message id="medicoes_transistor_video_titulo">
        <source>Finding the base of a transistor</source>
        <translation>Trovare la base di un transistor</translation>
    </message>
    <message id="medicoes_transistor_dica">
        <source>A good NPN on the diode test: red on the base, black on the emitter or the collector, reads about 0.5–0.7 V. The other way round reads nothing.</source>
        <translation>Un NPN buono, in prova diodi: rosso sulla base e nero sull'emettitore o sul collettore danno circa 0,5–0,7 V. Al contrario non si legge nulla.</translation>
    </message>
    <message id="medicoes_transistor_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Ruota il selettore sulla prova diodi.</translation>
    </message>
    <message id="medicoes_transistor_video_passo2">
        <source>Hold the red probe on one leg and touch another leg with the black probe.</source>
        <translation>Tieni il puntale rosso su un piedino e tocca un altro piedino con quello nero.</translation>
    </message>
    <message id="medicoes_transistor_video_passo3">
        <source>Both other legs read about 0.6 V: the red probe is on the base, so this is an NPN.</source>
        <translation>Entrambi gli altri piedini danno circa 0,6 V: il rosso è sulla base, quindi è un NPN.</translation>
    </message>
    <message id="medicoes_transistor_video_passo4">
        <source>Reversed, nothing reads. If a reading comes with the black probe on the base, it is a PNP.</source>
        <translation>Invertendo, non si legge nulla. Se la lettura arriva con il nero sulla base, è un PNP.</translation>
    </message>
    <message id="medicoes_FET_titulo">
        <source>Testing a FET</source>
        <translation>Provare un JFET</translation>
    </message>
    <message id="medicoes_FET_video_titulo">
        <source>Testing a MOSFET with the diode test</source>
        <translation>Provare un JFET a canale N con la prova diodi</translation>
    </message>
    <message id="medicoes_FET_dica">
        <source>On the diode test a good FET reads from the gate (red probe) to the drain or the source, and between drain and source either way. Black on the gate reads nothing.</source>
        <translation>Un JFET a canale N, il 2N5457: drain, source e gate da sinistra, con la faccia piatta verso di te. In prova diodi la giunzione gate–canale dà una lettura dal gate (puntale rosso) verso drain o source, e il canale conduce tra drain e source in entrambi i versi. Con il nero sul gate non si legge nulla.</translation>
    </message>
    <message id="medicoes_FET_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Ruota il selettore sulla prova diodi.</translation>
    </message>
    <message id="medicoes_FET_video_passo2">
        <source>Red probe on the gate, black on the source: the meter gives a reading.</source>
        <translation>Puntale rosso sul gate, nero sul source: la giunzione gate–canale conduce come un diodo.</translation>
    </message>
    <message id="medicoes_FET_video_passo3">
        <source>Move the red probe to the drain: drain and source read each other, either way round.</source>
        <translation>Sposta il rosso sul drain: il canale tra drain e source conduce in entrambi i versi.</translation>
    </message>
    <message id="medicoes_FET_video_passo4">
        <source>With the black probe on the gate nothing reads.</source>
        <translation>Puntale nero sul gate: la giunzione è in inversa e non si legge nulla.</translation>
    </message>
    <message id="Transistor_good_condition">
        <source>Good transistor</source>
        <translation>Transistor buono</translation>
    </message>
    <message id="Transistor_burned">
        <source>Burned-out transistor</source>
        <translation>Transistor bruciato</translation>
    </message>
    <message id="Short_transistor">
        <source>Shorted transistor</source>
        <translation>Transistor in corto</translation>
    </message>
    <message id="condicao_nome">
        <source>Condition of the part</source>
        <translation>Stato del componente</translation>
    </message>
    <message id="CI_titulo">
        <source>Integrated circuits</source>
        <translation>Circuiti integrati</translation>
    </message>
    <message id="CI_pagina">
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message id="CI_anterior">
        <source>Previous chip</source>
        <translation>Chip precedente</translation>
    </message>
    <message id="CI_proxima">
        <source>Next chip</source>
        <translation>Chip successivo</translation>
    </message>
    <message id="CI_zoom_mais">
        <source>Magnify</source>
        <translation>Ingrandisci</translation>
    </message>
    <message id="CI_zoom_menos">
        <source>Reduce</source>
        <translation>Riduci</translation>
    </message>
    <message id="CI_trava">
        <source>Hold the picture still</source>
        <translation>Blocca l'immagine</translation>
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
        <translation>porta %2 a %1 ingressi</translation>
    </message>
    <message id="CI_f_inversor">
        <source>inverter</source>
        <translation>invertitore</translation>
    </message>
    <message id="CI_f_buffer">
        <source>buffer</source>
        <translation>buffer</translation>
    </message>
    <message id="CI_f_transceptor">
        <source>%1-bit bus transceiver</source>
        <translation>ricetrasmettitore di bus a %1 bit</translation>
    </message>
    <message id="CI_f_decodificador">
        <source>%1-to-%2 line decoder/demultiplexer</source>
        <translation>decodificatore/demultiplexer da %1 a %2 linee</translation>
    </message>
    <message id="CI_f_decodificador_bcd_decimal">
        <source>BCD-to-decimal decoder</source>
        <translation>decodificatore da BCD a decimale</translation>
    </message>
    <message id="CI_f_decodificador_7seg">
        <source>BCD to 7-segment decoder/driver</source>
        <translation>decodificatore/driver da BCD a 7 segmenti</translation>
    </message>
    <message id="CI_f_codificador_prioridade">
        <source>%1-to-%2 line priority encoder</source>
        <translation>codificatore a priorità da %1 a %2 linee</translation>
    </message>
    <message id="CI_f_multiplexador">
        <source>%1-to-1 multiplexer</source>
        <translation>multiplexer da %1 a 1</translation>
    </message>
    <message id="CI_f_mux_analogico">
        <source>%1-channel analog multiplexer/demultiplexer</source>
        <translation>multiplexer/demultiplexer analogico a %1 canali</translation>
    </message>
    <message id="CI_f_ff_jk">
        <source>JK flip-flop</source>
        <translation>flip-flop JK</translation>
    </message>
    <message id="CI_f_ff_d">
        <source>D flip-flop</source>
        <translation>flip-flop D</translation>
    </message>
    <message id="CI_f_latch">
        <source>%1-bit latch</source>
        <translation>latch a %1 bit</translation>
    </message>
    <message id="CI_f_registrador">
        <source>%1-bit register</source>
        <translation>registro a %1 bit</translation>
    </message>
    <message id="CI_f_banco_registradores">
        <source>register file, %1 words of %2 bits</source>
        <translation>banco di registri, %1 parole da %2 bit</translation>
    </message>
    <message id="CI_f_registrador_deslocamento">
        <source>%1-bit shift register</source>
        <translation>registro a scorrimento a %1 bit</translation>
    </message>
    <message id="CI_f_contador_decada">
        <source>decade (BCD) counter</source>
        <translation>contatore decimale (BCD)</translation>
    </message>
    <message id="CI_f_contador_binario">
        <source>%1-bit binary counter</source>
        <translation>contatore binario a %1 bit</translation>
    </message>
    <message id="CI_f_contador_divisor">
        <source>divide-by-%1 counter</source>
        <translation>contatore divisore per %1</translation>
    </message>
    <message id="CI_f_somador">
        <source>%1-bit full adder</source>
        <translation>sommatore completo a %1 bit</translation>
    </message>
    <message id="CI_f_comparador">
        <source>%1-bit magnitude comparator</source>
        <translation>comparatore di grandezza a %1 bit</translation>
    </message>
    <message id="CI_f_comparador_identidade">
        <source>%1-bit identity comparator</source>
        <translation>comparatore di uguaglianza a %1 bit</translation>
    </message>
    <message id="CI_f_ula">
        <source>%1-bit arithmetic logic unit (ALU)</source>
        <translation>unità aritmetico-logica (ALU) a %1 bit</translation>
    </message>
    <message id="CI_f_gerador_carry">
        <source>look-ahead carry generator</source>
        <translation>generatore di riporto anticipato</translation>
    </message>
    <message id="CI_f_paridade">
        <source>%1-bit parity generator/checker</source>
        <translation>generatore/verificatore di parità a %1 bit</translation>
    </message>
    <message id="CI_f_monoestavel">
        <source>monostable multivibrator</source>
        <translation>multivibratore monostabile</translation>
    </message>
    <message id="CI_c_coletor_aberto">
        <source>open-collector outputs</source>
        <translation>uscite a collettore aperto</translation>
    </message>
    <message id="CI_c_coletor_aberto_v">
        <source>open-collector outputs up to %1 V</source>
        <translation>uscite a collettore aperto fino a %1 V</translation>
    </message>
    <message id="CI_c_tres_estados">
        <source>3-state outputs</source>
        <translation>uscite a tre stati</translation>
    </message>
    <message id="CI_c_schmitt">
        <source>Schmitt-trigger inputs</source>
        <translation>ingressi a trigger di Schmitt</translation>
    </message>
    <message id="CI_c_invertidas">
        <source>inverting outputs</source>
        <translation>uscite invertenti</translation>
    </message>
    <message id="CI_c_alta_corrente">
        <source>high-current outputs</source>
        <translation>uscite ad alta corrente</translation>
    </message>
    <message id="CI_c_ativas_baixo">
        <source>active-low outputs</source>
        <translation>uscite attive a livello basso</translation>
    </message>
    <message id="CI_c_ativas_alto">
        <source>active-high outputs</source>
        <translation>uscite attive a livello alto</translation>
    </message>
    <message id="CI_c_habilita_baixo">
        <source>active-low enable</source>
        <translation>abilitazione attiva a livello basso</translation>
    </message>
    <message id="CI_c_habilita_alto">
        <source>active-high enable</source>
        <translation>abilitazione attiva a livello alto</translation>
    </message>
    <message id="CI_c_reset">
        <source>with reset</source>
        <translation>con reset</translation>
    </message>
    <message id="CI_c_set_reset">
        <source>with set and reset</source>
        <translation>con set e reset</translation>
    </message>
    <message id="CI_c_clock_comum">
        <source>shared clock and reset</source>
        <translation>clock e reset comuni</translation>
    </message>
    <message id="CI_c_sincrono">
        <source>synchronous</source>
        <translation>sincrono</translation>
    </message>
    <message id="CI_c_assincrono">
        <source>ripple (asynchronous)</source>
        <translation>asincrono</translation>
    </message>
    <message id="CI_c_crescente_decrescente">
        <source>counts up or down</source>
        <translation>conteggio in avanti o all'indietro</translation>
    </message>
    <message id="CI_c_dois_clocks">
        <source>separate up and down clocks</source>
        <translation>clock separati per il conteggio in avanti e all'indietro</translation>
    </message>
    <message id="CI_c_carga_paralela">
        <source>parallel load</source>
        <translation>caricamento parallelo</translation>
    </message>
    <message id="CI_c_serie_paralelo">
        <source>serial in, parallel out</source>
        <translation>ingresso seriale, uscita parallela</translation>
    </message>
    <message id="CI_c_esquerda_direita">
        <source>shifts left or right</source>
        <translation>scorrimento a sinistra o a destra</translation>
    </message>
    <message id="CI_c_registrador_saida">
        <source>with output register</source>
        <translation>con registro di uscita</translation>
    </message>
    <message id="CI_c_latch_endereco">
        <source>with address latch</source>
        <translation>con latch dell'indirizzo</translation>
    </message>
    <message id="CI_c_enderecavel">
        <source>addressable</source>
        <translation>indirizzabile</translation>
    </message>
    <message id="CI_c_armazenamento">
        <source>with storage</source>
        <translation>con memorizzazione</translation>
    </message>
    <message id="CI_c_redisparavel">
        <source>retriggerable</source>
        <translation>retriggerabile</translation>
    </message>
    <message id="CI_c_divisores">
        <source>divides by %1 and by %2</source>
        <translation>divide per %1 e per %2</translation>
    </message>
    <message id="Formula_t_ohm">
        <source>Ohm's law</source>
        <translation>Legge di Ohm</translation>
    </message>
    <message id="Formula_t_potencia">
        <source>Power and energy</source>
        <translation>Potenza ed energia</translation>
    </message>
    <message id="Formula_t_resistores">
        <source>Resistors: series and parallel</source>
        <translation>Resistori: serie e parallelo</translation>
    </message>
    <message id="Formula_t_divisores">
        <source>Voltage and current dividers</source>
        <translation>Partitori di tensione e di corrente</translation>
    </message>
    <message id="Formula_t_capacitores">
        <source>Capacitors: series and parallel</source>
        <translation>Condensatori: serie e parallelo</translation>
    </message>
    <message id="Formula_t_reatancia_rc">
        <source>Capacitive reactance, RC time constant</source>
        <translation>Reattanza capacitiva, costante di tempo RC</translation>
    </message>
    <message id="Formula_t_indutores">
        <source>Inductors, inductive reactance</source>
        <translation>Induttori, reattanza induttiva</translation>
    </message>
    <message id="Formula_t_impedancia">
        <source>Impedance and resonance (series RLC)</source>
        <translation>Impedenza e risonanza (RLC serie)</translation>
    </message>
    <message id="Formula_t_transformador">
        <source>Transformer ratio</source>
        <translation>Rapporto di trasformazione</translation>
    </message>
    <message id="Formula_t_led">
        <source>LED series resistor</source>
        <translation>Resistore in serie al LED</translation>
    </message>
    <message id="Formula_t_zener">
        <source>Zener regulator</source>
        <translation>Regolatore con diodo Zener</translation>
    </message>
    <message id="Formula_t_cores">
        <source>Resistor colour code</source>
        <translation>Codice colori dei resistori</translation>
    </message>
    <message id="Formula_t_prefixos">
        <source>SI prefixes</source>
        <translation>Prefissi SI</translation>
    </message>
    <message id="Formula_exemplo">
        <source>Example</source>
        <translation>Esempio</translation>
    </message>
    <message id="Formula_w_duas_serie">
        <source>two in series:</source>
        <translation>due in serie:</translation>
    </message>
    <message id="Formula_w_paralelo">
        <source>parallel:</source>
        <translation>in parallelo:</translation>
    </message>
    <message id="Formula_w_serie">
        <source>series:</source>
        <translation>in serie:</translation>
    </message>
    <message id="Formula_w_arctan">
        <source>arctan</source>
        <translation>arctg</translation>
    </message>
    <message id="Formula_w_digito">
        <source>digit</source>
        <translation>cifra</translation>
    </message>
    <message id="Formula_cor_nenhuma">
        <source>None</source>
        <translation>Nessuna fascia</translation>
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
        <translation>chilo</translation>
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
        <translation>ingresso</translation>
    </message>
    <message id="CI_papel_saida">
        <source>output</source>
        <translation>uscita</translation>
    </message>
    <message id="CI_papel_entrada_saida">
        <source>input/output</source>
        <translation>ingresso/uscita</translation>
    </message>
    <message id="CI_papel_analogico">
        <source>analog, R, C</source>
        <translation>analogico, R, C</translation>
    </message>
    <message id="CI_papel_alimentacao">
        <source>supply</source>
        <translation>alimentazione</translation>
    </message>
    <message id="CI_papel_terra">
        <source>ground</source>
        <translation>massa</translation>
    </message>
    <message id="diodo_anim_titulo">
        <source>How a diode rectifies</source>
        <translation>Come un diodo raddrizza</translation>
    </message>
    <message id="Diodo_explicacao">
        <source>&lt;p&gt;The transformer delivers &lt;b&gt;alternating current&lt;/b&gt;: its voltage swings above and below zero, so the electrons are pushed one way and then the other (top wave).&lt;/p&gt;&lt;p&gt;A &lt;b&gt;diode&lt;/b&gt; conducts in one direction only, from anode to cathode (the side with the ring). In series with the load it lets through only the &lt;b&gt;positive half-waves&lt;/b&gt; and blocks the negative ones: the load gets a pulsating current that always flows the same way (middle wave). This is a &lt;b&gt;half-wave rectifier&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Turn the diode round and only the &lt;b&gt;negative half-waves&lt;/b&gt; pass (bottom wave). A capacitor across the load smooths the pulses into a steadier DC voltage.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il trasformatore fornisce &lt;b&gt;corrente alternata&lt;/b&gt;: la tensione sale sopra lo zero e scende sotto, e gli elettroni vengono spinti ora in un verso, ora nell'altro (onda in alto).&lt;/p&gt;&lt;p&gt;Il &lt;b&gt;diodo&lt;/b&gt; conduce in un solo verso, dall'anodo al catodo (il lato con l'anello). In serie al carico lascia passare solo le &lt;b&gt;semionde positive&lt;/b&gt; e blocca quelle negative: il carico riceve una corrente pulsante, ma sempre nello stesso verso (onda centrale). È un &lt;b&gt;raddrizzatore a una semionda&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Girando il diodo passano solo le &lt;b&gt;semionde negative&lt;/b&gt; (onda in basso). Un condensatore in parallelo al carico livella gli impulsi e dà una tensione continua più stabile.&lt;/p&gt;</translation>
    </message>
    <message id="diodo_anim_transformador">
        <source>Transformer</source>
        <translation>Trasformatore</translation>
    </message>
    <message id="diodo_anim_diodo">
        <source>Diode</source>
        <translation>Diodo</translation>
    </message>
    <message id="diodo_anim_carga">
        <source>Load</source>
        <translation>Carico</translation>
    </message>
    <message id="diodo_anim_catodo">
        <source>The real part: the ring marks the cathode</source>
        <translation>Il componente reale: l'anello indica il catodo</translation>
    </message>
    <message id="diodo_anim_onda_completa">
        <source>Full wave: the transformer's output</source>
        <translation>Onda completa: uscita del trasformatore</translation>
    </message>
    <message id="diodo_anim_meia_onda_pos">
        <source>Positive half-waves: on the load</source>
        <translation>Semionde positive: sul carico</translation>
    </message>
    <message id="diodo_anim_meia_onda_neg">
        <source>Negative half-waves: diode turned round</source>
        <translation>Semionde negative: diodo invertito</translation>
    </message>
    <message id="SCR_anim_titulo">
        <source>The SCR at work</source>
        <translation>L'SCR in azione</translation>
    </message>
    <message id="SCR_explicacao">
        <source>&lt;p&gt;The &lt;b&gt;SCR&lt;/b&gt; (thyristor) is a diode with a gate. It blocks current until a small current enters the &lt;b&gt;gate (G)&lt;/b&gt;: press &lt;b&gt;Trigger&lt;/b&gt; and the SCR conducts from anode (A) to cathode (K), lighting the lamp.&lt;/p&gt;&lt;p&gt;Once on, it &lt;b&gt;latches&lt;/b&gt;: letting go of the button does not turn it off. It switches off only when the current through it falls to zero, which on AC happens at the end of every positive half-cycle. From then on the lamp stays dark until the gate is triggered again.&lt;/p&gt;&lt;p&gt;On AC an SCR passes only the positive half-cycles: the bright part of the lamp's wave.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L'&lt;b&gt;SCR&lt;/b&gt; (tiristore) è un diodo con un gate. Blocca la corrente finché una piccola corrente non entra nel &lt;b&gt;gate (G)&lt;/b&gt;: premi &lt;b&gt;Innesca&lt;/b&gt; e l'SCR conduce dall'anodo (A) al catodo (K), accendendo la lampada.&lt;/p&gt;&lt;p&gt;Una volta innescato &lt;b&gt;resta in conduzione&lt;/b&gt;: lasciare il pulsante non lo spegne. Si spegne solo quando la corrente che lo attraversa scende a zero, cosa che in alternata succede alla fine di ogni semionda positiva. Da lì la lampada resta spenta fino al prossimo innesco.&lt;/p&gt;&lt;p&gt;In alternata l'SCR lascia passare solo le semionde positive: la parte chiara dell'onda della lampada.&lt;/p&gt;</translation>
    </message>
    <message id="SCR_anim_agora">
        <source>now</source>
        <translation>adesso</translation>
    </message>
    <message id="SCR_anim_rede">
        <source>Mains</source>
        <translation>Rete</translation>
    </message>
    <message id="SCR_anim_lampada">
        <source>Lamp</source>
        <translation>Lampada</translation>
    </message>
    <message id="SCR_anim_disparo">
        <source>Trigger</source>
        <translation>Innesca</translation>
    </message>
    <message id="SCR_anim_onda_rede">
        <source>Mains voltage</source>
        <translation>Tensione di rete</translation>
    </message>
    <message id="SCR_anim_onda_lampada">
        <source>On the lamp</source>
        <translation>Sulla lampada</translation>
    </message>
    <message id="Triacs_anim_titulo">
        <source>A TRIAC dimmer</source>
        <translation>Un dimmer a TRIAC</translation>
    </message>
    <message id="Triac_explicacao">
        <source>&lt;p&gt;A &lt;b&gt;TRIAC&lt;/b&gt; is like two SCRs back to back: once its gate fires it conducts in &lt;b&gt;both directions&lt;/b&gt;, until the current falls to zero at the end of each half-cycle.&lt;/p&gt;&lt;p&gt;In a &lt;b&gt;dimmer&lt;/b&gt; the potentiometer and the capacitor decide &lt;b&gt;when&lt;/b&gt; it fires: the capacitor charges through the potentiometer and, when its voltage reaches the &lt;b&gt;DIAC&lt;/b&gt;'s breakover voltage, the DIAC sends a pulse into the gate.&lt;/p&gt;&lt;p&gt;Slide to turn the potentiometer. &lt;b&gt;More resistance&lt;/b&gt; charges the capacitor more slowly: the TRIAC fires later in each half-cycle, the lamp gets less of the wave and glows dimmer. &lt;b&gt;Less resistance&lt;/b&gt; fires it earlier and the lamp glows brighter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un &lt;b&gt;TRIAC&lt;/b&gt; è come due SCR in antiparallelo: una volta innescato dal gate conduce in &lt;b&gt;entrambi i versi&lt;/b&gt;, finché la corrente non torna a zero alla fine di ogni semionda.&lt;/p&gt;&lt;p&gt;In un &lt;b&gt;dimmer&lt;/b&gt; il potenziometro e il condensatore decidono &lt;b&gt;quando&lt;/b&gt; si innesca: il condensatore si carica attraverso il potenziometro e, quando la sua tensione raggiunge la tensione di innesco del &lt;b&gt;DIAC&lt;/b&gt;, il DIAC manda un impulso al gate.&lt;/p&gt;&lt;p&gt;Trascina per ruotare il potenziometro. &lt;b&gt;Più resistenza&lt;/b&gt; carica il condensatore più lentamente: il TRIAC si innesca più tardi in ogni semionda, la lampada riceve meno dell'onda e fa meno luce. &lt;b&gt;Meno resistenza&lt;/b&gt; lo innesca prima e la lampada fa più luce.&lt;/p&gt;</translation>
    </message>
    <message id="Triacs_anim_rede">
        <source>Mains</source>
        <translation>Rete</translation>
    </message>
    <message id="Triacs_anim_lampada">
        <source>Lamp</source>
        <translation>Lampada</translation>
    </message>
    <message id="Triacs_anim_potenciometro">
        <source>Potentiometer</source>
        <translation>Potenziometro</translation>
    </message>
    <message id="Triacs_anim_onda_rede">
        <source>Mains</source>
        <translation>Rete</translation>
    </message>
    <message id="Triacs_anim_onda_gatilho">
        <source>Gate pulses</source>
        <translation>Impulsi al gate</translation>
    </message>
    <message id="Triacs_anim_onda_triac">
        <source>Across the TRIAC</source>
        <translation>Ai capi del TRIAC</translation>
    </message>
    <message id="Triacs_anim_onda_lampada">
        <source>On the lamp</source>
        <translation>Sulla lampada</translation>
    </message>
    <message id="Triacs_anim_onda_potencia">
        <source>Lamp power</source>
        <translation>Potenza della lampada</translation>
    </message>
    <message id="capacitor_anim_titulo">
        <source>Charging a capacitor</source>
        <translation>La carica di un condensatore</translation>
    </message>
    <message id="capacitor_anim_explicacao">
        <source>&lt;p&gt;Hold the &lt;b&gt;button&lt;/b&gt; to close the switch. The battery pulls electrons off one plate and pushes them onto the other: the plates fill with opposite &lt;b&gt;charges&lt;/b&gt; and the voltage between them rises.&lt;/p&gt;&lt;p&gt;At first the current is large; the fuller the capacitor, the closer its voltage comes to the battery's and the &lt;b&gt;smaller the current&lt;/b&gt;. The voltage rises along an exponential curve: after one time constant τ = R × C it reaches about 63 % of the battery's voltage, after five it is practically full.&lt;/p&gt;&lt;p&gt;Let go and the switch opens; the demonstration starts again from an empty capacitor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tieni premuto il &lt;b&gt;pulsante&lt;/b&gt; per chiudere l'interruttore. La batteria toglie elettroni da un'armatura e li spinge sull'altra: le armature si riempiono di &lt;b&gt;cariche&lt;/b&gt; opposte e la tensione tra di esse sale.&lt;/p&gt;&lt;p&gt;All'inizio la corrente è forte; più il condensatore si carica, più la sua tensione si avvicina a quella della batteria e &lt;b&gt;più la corrente cala&lt;/b&gt;. La tensione sale lungo una curva esponenziale: dopo una costante di tempo τ = R × C arriva a circa il 63 % della tensione della batteria, dopo cinque il condensatore è praticamente carico.&lt;/p&gt;&lt;p&gt;Rilascia: l'interruttore si apre e la dimostrazione riparte da un condensatore scarico.&lt;/p&gt;</translation>
    </message>
    <message id="capacitor_anim_bateria">
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message id="capacitor_anim_capacitor">
        <source>Capacitor</source>
        <translation>Condensatore</translation>
    </message>
    <message id="capacitor_anim_chave">
        <source>Push-button</source>
        <translation>Pulsante</translation>
    </message>
    <message id="capacitor_anim_tempo">
        <source>time</source>
        <translation>tempo</translation>
    </message>
    <message id="capacitor_anim_tensao">
        <source>Capacitor voltage</source>
        <translation>Tensione del condensatore</translation>
    </message>
    <message id="capacitor_anim_corrente">
        <source>Current</source>
        <translation>Corrente</translation>
    </message>
    <message id="capacitor_anim_liga">
        <source>Hold to close the switch</source>
        <translation>Tieni premuto per chiudere l'interruttore</translation>
    </message>
    <message id="ard_t_como_funciona">
        <source>How it works</source>
        <translation>Come funziona</translation>
    </message>
    <message id="ard_t_pecas">
        <source>Parts</source>
        <translation>Componenti</translation>
    </message>
    <message id="ard_t_ligacoes">
        <source>Wiring</source>
        <translation>Collegamenti</translation>
    </message>
    <message id="ard_t_pecas_ligacoes">
        <source>Parts and wiring</source>
        <translation>Componenti e collegamenti</translation>
    </message>
    <message id="ard_t_sketch">
        <source>The sketch</source>
        <translation>Lo sketch</translation>
    </message>
    <message id="ard_t_serial">
        <source>Serial monitor</source>
        <translation>Monitor seriale</translation>
    </message>
    <message id="ard_t_resultado">
        <source>Try it</source>
        <translation>Provalo</translation>
    </message>
    <message id="ard_col_modulo">
        <source>Pin</source>
        <translation>Pin</translation>
    </message>
    <message id="ard_col_destino">
        <source>Connect to</source>
        <translation>Collegare a</translation>
    </message>
    <message id="ard_uno_usb">
        <source>Arduino Uno and its USB cable</source>
        <translation>Arduino Uno e il suo cavo USB</translation>
    </message>
    <message id="ard_jumpers">
        <source>Jumper wires</source>
        <translation>Cavetti jumper</translation>
    </message>
    <message id="ard_protoboard">
        <source>A breadboard</source>
        <translation>Una breadboard</translation>
    </message>
    <message id="ard_sem_biblioteca">
        <source>No extra library: everything this sketch uses comes with the Arduino IDE.</source>
        <translation>Nessuna libreria da aggiungere: tutto ciò che lo sketch usa è già incluso nell'IDE Arduino.</translation>
    </message>
    <message id="ard_deslize_passos">
        <source>Slide to go through the steps</source>
        <translation>Scorri per passare da un passo all'altro</translation>
    </message>
    <message id="ard_referencia">
        <source>Language reference</source>
        <translation>Riferimento del linguaggio</translation>
    </message>
    <message id="ard_link_bluetooth">
        <source>Next: lamps over Bluetooth</source>
        <translation>Prossimo: lampade via Bluetooth</translation>
    </message>
    <message id="ard_intro_t_o_que">
        <source>What the board is</source>
        <translation>Che cos'è la scheda</translation>
    </message>
    <message id="ard_intro_o_que">
        <source>Arduino is an open-source board built around a &lt;b&gt;microcontroller&lt;/b&gt;, a small computer on a single chip. On the Arduino Uno it is the ATmega328P, running at 16 MHz with 32 KB of program memory. You write a program, called a &lt;b&gt;sketch&lt;/b&gt;, on your computer and send it over USB; from then on the board runs it by itself, reading sensors and switching LEDs, buzzers and relays.</source>
        <translation>Arduino è una scheda open source costruita attorno a un &lt;b&gt;microcontrollore&lt;/b&gt;, un piccolo computer in un solo chip. Sull'Arduino Uno è l'ATmega328P, che lavora a 16 MHz con 32 KB di memoria di programma. Scrivi un programma, chiamato &lt;b&gt;sketch&lt;/b&gt;, sul computer e lo invii via USB; da quel momento la scheda lo esegue da sola, leggendo sensori e comandando LED, buzzer e relè.</translation>
    </message>
    <message id="ard_intro_t_pinos">
        <source>The pins</source>
        <translation>I pin</translation>
    </message>
    <message id="ard_intro_col_pinos">
        <source>Pins</source>
        <translation>Pin</translation>
    </message>
    <message id="ard_intro_col_funcao">
        <source>What they do</source>
        <translation>A cosa servono</translation>
    </message>
    <message id="ard_intro_pino_digital">
        <source>Digital inputs and outputs: 0 V (LOW) or 5 V (HIGH). D0 and D1 also carry the USB serial link.</source>
        <translation>Ingressi e uscite digitali: 0 V (LOW) o 5 V (HIGH). D0 e D1 portano anche la seriale USB.</translation>
    </message>
    <message id="ard_intro_pino_pwm">
        <source>PWM outputs: analogWrite() dims an LED or sets a motor's speed.</source>
        <translation>Uscite PWM: analogWrite() regola la luminosità di un LED o la velocità di un motore.</translation>
    </message>
    <message id="ard_intro_pino_analog">
        <source>Analog inputs: analogRead() turns 0–5 V into a number from 0 to 1023.</source>
        <translation>Ingressi analogici: analogRead() trasforma 0–5 V in un numero da 0 a 1023.</translation>
    </message>
    <message id="ard_intro_pino_alim">
        <source>Supply for your modules; GND is the common 0 V.</source>
        <translation>Alimentazione per i moduli; GND è lo 0 V comune.</translation>
    </message>
    <message id="ard_intro_pino_vin">
        <source>The supply from the round jack, before the regulator.</source>
        <translation>La tensione del connettore di alimentazione, prima del regolatore.</translation>
    </message>
    <message id="ard_intro_pino_led">
        <source>The LED on the board, wired to pin 13.</source>
        <translation>Il LED sulla scheda, collegato al pin 13.</translation>
    </message>
    <message id="ard_intro_t_alimentacao">
        <source>Power</source>
        <translation>Alimentazione</translation>
    </message>
    <message id="ard_intro_alimentacao">
        <source>Power the board through the USB cable (5 V) or with 7–12 V on the round jack; the on-board regulator makes the 5 V. A pin can safely give about 20 mA (40 mA is the absolute limit): enough for an LED with its resistor, never for a motor or a relay coil.</source>
        <translation>Alimenta la scheda con il cavo USB (5 V) oppure con 7–12 V sul connettore tondo; il regolatore della scheda ricava i 5 V. Un pin fornisce in sicurezza circa 20 mA (40 mA è il limite assoluto): bastano per un LED con il suo resistore, mai per un motore o la bobina di un relè.</translation>
    </message>
    <message id="ard_intro_t_ide">
        <source>The Arduino IDE</source>
        <translation>L'IDE Arduino</translation>
    </message>
    <message id="ard_intro_ide1">
        <source>Install the Arduino IDE from arduino.cc and plug the board in with its USB cable.</source>
        <translation>Installa l'IDE Arduino da arduino.cc e collega la scheda con il cavo USB.</translation>
    </message>
    <message id="ard_intro_ide2">
        <source>Choose Tools &gt; Board &gt; Arduino Uno, then the board's port under Tools &gt; Port.</source>
        <translation>Scegli Strumenti &gt; Scheda &gt; Arduino Uno, poi la porta della scheda in Strumenti &gt; Porta.</translation>
    </message>
    <message id="ard_intro_ide3">
        <source>Verify (✓) compiles the sketch; Upload (→) compiles it and sends it to the board.</source>
        <translation>Verifica (✓) compila lo sketch; Carica (→) lo compila e lo invia alla scheda.</translation>
    </message>
    <message id="ard_intro_ide4">
        <source>Tools &gt; Serial Monitor shows what the board prints with Serial; set it to the sketch's speed (9600 baud here).</source>
        <translation>Strumenti &gt; Monitor seriale mostra ciò che la scheda scrive con Serial; impostalo alla velocità dello sketch (qui 9600 baud).</translation>
    </message>
    <message id="ard_intro_t_estrutura">
        <source>The structure of a sketch</source>
        <translation>La struttura di uno sketch</translation>
    </message>
    <message id="ard_intro_estrutura">
        <source>Every sketch has two functions. &lt;b&gt;setup()&lt;/b&gt; runs once, when the board is powered or reset: set the pins' modes and start the serial link there. &lt;b&gt;loop()&lt;/b&gt; then runs over and over for as long as the board has power. This sketch blinks the LED on pin 13.</source>
        <translation>Ogni sketch ha due funzioni. &lt;b&gt;setup()&lt;/b&gt; viene eseguita una volta, all'accensione o dopo un reset: lì si impostano i pin e si avvia la seriale. Poi &lt;b&gt;loop()&lt;/b&gt; viene ripetuta all'infinito finché la scheda è alimentata. Questo sketch fa lampeggiare il LED del pin 13.</translation>
    </message>
    <message id="ard_intro_c1">
        <source>The board's own LED is on pin 13</source>
        <translation>Il LED della scheda è sul pin 13</translation>
    </message>
    <message id="ard_intro_c2">
        <source>Once: the LED pin becomes an output</source>
        <translation>Una volta: il pin del LED diventa un'uscita</translation>
    </message>
    <message id="ard_intro_c3">
        <source>Forever: on for 1 s, off for 1 s</source>
        <translation>Sempre: acceso 1 s, spento 1 s</translation>
    </message>
    <message id="ard_intro_serial">
        <source>After the upload the L LED changes state every second (one second on, the next off), and the serial monitor prints:</source>
        <translation>Dopo il caricamento il LED L cambia stato ogni secondo (acceso un secondo, spento il successivo) e il monitor seriale mostra:</translation>
    </message>
    <message id="ard_vib_como">
        <source>The SW-420 module carries a vibration switch: a tiny spring contact that stays closed while the module is still and bounces open when it is shaken. An LM393 comparator turns that chatter into a clean digital signal on &lt;b&gt;DO&lt;/b&gt; (HIGH while it shakes); the blue trimmer sets how strong a knock must be.</source>
        <translation>Il modulo SW-420 contiene un interruttore a vibrazione: un minuscolo contatto a molla che resta chiuso quando il modulo è fermo e si apre a scatti quando viene scosso. Un comparatore LM393 trasforma questi rimbalzi in un segnale digitale pulito su &lt;b&gt;DO&lt;/b&gt; (HIGH mentre vibra); il trimmer blu regola quanto forte deve essere il colpo.</translation>
    </message>
    <message id="ard_vib_peca">
        <source>SW-420 vibration sensor module</source>
        <translation>Modulo sensore di vibrazione SW-420</translation>
    </message>
    <message id="ard_vib_c1">
        <source>DO goes to pin 2; pin 13's LED shows each knock</source>
        <translation>DO al pin 2; il LED del 13 mostra ogni colpo</translation>
    </message>
    <message id="ard_vib_c2">
        <source>Knocks counted since the start</source>
        <translation>Colpi contati dall'avvio</translation>
    </message>
    <message id="ard_vib_c3">
        <source>HIGH: the switch opened, something shook it</source>
        <translation>HIGH: il contatto si è aperto, qualcosa l'ha scosso</translation>
    </message>
    <message id="ard_vib_c4">
        <source>Wait, so one knock counts once</source>
        <translation>Attendi: ogni colpo conta una volta sola</translation>
    </message>
    <message id="ard_vib_serial">
        <source>Tap the table next to the module: the L LED flashes and the monitor counts the knocks. If it reacts too little or all the time, turn the trimmer.</source>
        <translation>Batti leggermente sul tavolo vicino al modulo: il LED L lampeggia e il monitor conta i colpi. Se reagisce poco o di continuo, gira il trimmer.</translation>
    </message>
    <message id="ard_lm35_como">
        <source>The LM35 is a temperature sensor in a small three-legged TO-92 case. Its output rises by exactly &lt;b&gt;10 mV per degree Celsius&lt;/b&gt; (0 V at 0 °C, 250 mV at 25 °C), so it needs no calibration. The Arduino's converter splits 0–5 V into 1024 steps of about 4.9 mV, so the temperature is the reading × 500 / 1024.</source>
        <translation>L'LM35 è un sensore di temperatura in un piccolo contenitore TO-92 a tre piedini. La sua uscita sale esattamente di &lt;b&gt;10 mV per grado Celsius&lt;/b&gt; (0 V a 0 °C, 250 mV a 25 °C), quindi non va tarato. Il convertitore di Arduino divide 0–5 V in 1024 gradini di circa 4,9 mV: la temperatura è la lettura × 500 / 1024.</translation>
    </message>
    <message id="ard_lm35_peca">
        <source>LM35 temperature sensor (TO-92)</source>
        <translation>Sensore di temperatura LM35 (TO-92)</translation>
    </message>
    <message id="ard_lm35_pernas">
        <source>Hold it with the flat face toward you and the legs down: left +Vs, middle Vout, right GND. Swapping +Vs and GND makes it hot.</source>
        <translation>Tienilo con la faccia piatta verso di te e i piedini in basso: a sinistra +Vs, al centro Vout, a destra GND. Scambiare +Vs e GND lo fa scaldare.</translation>
    </message>
    <message id="ard_lm35_c1">
        <source>Vout of the LM35 goes to A0</source>
        <translation>Vout dell'LM35 va su A0</translation>
    </message>
    <message id="ard_lm35_c2">
        <source>5000 mV / 1024 steps, 10 mV per degree</source>
        <translation>5000 mV / 1024 gradini, 10 mV per grado</translation>
    </message>
    <message id="ard_lm35_serial">
        <source>One line a second. Hold the sensor between your fingers and watch the temperature climb toward that of your skin.</source>
        <translation>Una riga al secondo. Stringi il sensore tra le dita e guarda la temperatura salire verso quella della tua pelle.</translation>
    </message>
    <message id="ard_hall_como">
        <source>Inside the sensor a current flows through a thin semiconductor plate. A magnetic field across the plate pushes the moving charges toward one edge (the Lorentz force), so a small voltage, the &lt;b&gt;Hall voltage&lt;/b&gt;, appears across it in proportion to the field. The A3144 chip on the KY-003 module amplifies that voltage and pulls its output &lt;b&gt;LOW&lt;/b&gt; when a magnet's south pole comes close.</source>
        <translation>Nel sensore una corrente attraversa una sottile piastrina di semiconduttore. Un campo magnetico perpendicolare spinge le cariche in movimento verso un bordo (forza di Lorentz), e tra i bordi compare una piccola tensione, la &lt;b&gt;tensione di Hall&lt;/b&gt;, proporzionale al campo. Il chip A3144 del modulo KY-003 amplifica questa tensione e porta l'uscita a &lt;b&gt;LOW&lt;/b&gt; quando si avvicina il polo sud di un magnete.</translation>
    </message>
    <message id="ard_hall_peca">
        <source>KY-003 Hall-effect sensor module (A3144)</source>
        <translation>Modulo sensore a effetto Hall KY-003 (A3144)</translation>
    </message>
    <message id="ard_hall_ima">
        <source>A small magnet</source>
        <translation>Un piccolo magnete</translation>
    </message>
    <message id="ard_hall_c1">
        <source>The output only pulls to GND: use the pull-up</source>
        <translation>L'uscita tira solo verso GND: usa il pull-up</translation>
    </message>
    <message id="ard_hall_c2">
        <source>Print only when the state changes</source>
        <translation>Scrivi solo quando lo stato cambia</translation>
    </message>
    <message id="ard_hall_c3">
        <source>LOW: a magnet is near the sensor</source>
        <translation>LOW: c'è un magnete vicino al sensore</translation>
    </message>
    <message id="ard_hall_serial">
        <source>Bring the magnet close, then take it away: the module's LED and the L LED light up together. If nothing happens, turn the magnet over, since the A3144 answers to one pole only.</source>
        <translation>Avvicina il magnete e poi allontanalo: il LED del modulo e il LED L si accendono insieme. Se non succede nulla, gira il magnete: l'A3144 risponde a un solo polo.</translation>
    </message>
    <message id="ard_dht_como">
        <source>The DHT11 holds two sensors: a humidity element whose resistance changes as it takes up water vapour, and an NTC thermistor for the temperature. A small chip inside measures both and sends the result as 40 bits over a single data wire. It covers 20–90 % relative humidity (±5 %) and 0–50 °C (±2 °C), and gives a new reading at most once a second.</source>
        <translation>Il DHT11 contiene due sensori: un elemento di umidità la cui resistenza cambia quando assorbe vapore acqueo e un termistore NTC per la temperatura. Un piccolo chip interno li misura entrambi e invia il risultato come 40 bit su un solo filo dati. Copre il 20–90 % di umidità relativa (±5 %) e 0–50 °C (±2 °C), con al massimo una nuova lettura al secondo.</translation>
    </message>
    <message id="ard_dht_peca">
        <source>DHT11 module (three pins, pull-up resistor on board)</source>
        <translation>Modulo DHT11 (tre pin, resistore di pull-up sulla scheda)</translation>
    </message>
    <message id="ard_dht_lib">
        <source>Library: install &lt;b&gt;DHT sensor library&lt;/b&gt; by Adafruit under Sketch &gt; Include Library &gt; Manage Libraries; when the IDE offers &lt;b&gt;Adafruit Unified Sensor&lt;/b&gt; with it, accept.</source>
        <translation>Libreria: installa la &lt;b&gt;DHT sensor library&lt;/b&gt; di Adafruit da Sketch &gt; #include libreria &gt; Gestione librerie; quando l'IDE propone anche &lt;b&gt;Adafruit Unified Sensor&lt;/b&gt;, accetta.</translation>
    </message>
    <message id="ard_dht_c1">
        <source>Data pin and sensor type</source>
        <translation>Pin dati e tipo di sensore</translation>
    </message>
    <message id="ard_dht_c2">
        <source>At most one new reading a second</source>
        <translation>Al massimo una lettura nuova al secondo</translation>
    </message>
    <message id="ard_dht_c3">
        <source>NaN: no answer, check the data wire</source>
        <translation>NaN: nessuna risposta, controlla il filo dati</translation>
    </message>
    <message id="ard_dht_serial">
        <source>A new line every two seconds (the DHT11 gives whole numbers). Breathe gently on the sensor and watch the humidity rise.</source>
        <translation>Una nuova riga ogni due secondi (il DHT11 dà numeri interi). Soffia piano sul sensore e guarda l'umidità salire.</translation>
    </message>
    <message id="ard_bt_como">
        <source>The HC-05 is a Bluetooth radio that behaves like a serial cable without the wire: what a paired phone sends over the 2.4 GHz link comes out of its &lt;b&gt;TXD&lt;/b&gt; pin as serial data, and what the Arduino writes to &lt;b&gt;RXD&lt;/b&gt; goes back to the phone. Its logic works at 3.3 V, so the Arduino's 5 V signal reaches RXD through a voltage divider (1 kΩ and 2 kΩ).</source>
        <translation>L'HC-05 è una radio Bluetooth che si comporta come un cavo seriale senza fili: ciò che un telefono associato invia sul collegamento a 2,4 GHz esce dal pin &lt;b&gt;TXD&lt;/b&gt; come dato seriale, e ciò che Arduino scrive su &lt;b&gt;RXD&lt;/b&gt; torna al telefono. La sua logica lavora a 3,3 V, perciò il segnale a 5 V di Arduino arriva a RXD attraverso un partitore di tensione (1 kΩ e 2 kΩ).</translation>
    </message>
    <message id="ard_bt_peca">
        <source>HC-05 (or HC-06) Bluetooth module</source>
        <translation>Modulo Bluetooth HC-05 (o HC-06)</translation>
    </message>
    <message id="ard_bt_resistores">
        <source>Resistors of 1 kΩ and 2 kΩ</source>
        <translation>Resistori da 1 kΩ e 2 kΩ</translation>
    </message>
    <message id="ard_bt_app">
        <source>A phone with a Bluetooth serial terminal app</source>
        <translation>Un telefono con un'app di terminale seriale Bluetooth</translation>
    </message>
    <message id="ard_bt_divisor">
        <source>D11 through the divider: 1 kΩ from D11 to RXD, 2 kΩ from RXD to GND</source>
        <translation>D11 tramite il partitore: 1 kΩ da D11 a RXD, 2 kΩ da RXD a GND</translation>
    </message>
    <message id="ard_bt_lib">
        <source>Library: &lt;b&gt;SoftwareSerial&lt;/b&gt;, which comes with the IDE. It turns pins 10 and 11 into a second serial port, so the USB link stays free for the monitor.</source>
        <translation>Libreria: &lt;b&gt;SoftwareSerial&lt;/b&gt;, inclusa nell'IDE. Trasforma i pin 10 e 11 in una seconda porta seriale, così la USB resta libera per il monitor.</translation>
    </message>
    <message id="ard_bt_c1">
        <source>RX on 10 (from TXD), TX on 11 (to RXD)</source>
        <translation>RX sul 10 (da TXD), TX sull'11 (verso RXD)</translation>
    </message>
    <message id="ard_bt_c2">
        <source>The HC-05 talks at 9600 baud out of the box</source>
        <translation>Di fabbrica l'HC-05 usa 9600 baud</translation>
    </message>
    <message id="ard_bt_c3">
        <source>'1' switches the LED on, '0' off</source>
        <translation>'1' accende il LED, '0' lo spegne</translation>
    </message>
    <message id="ard_bt_serial">
        <source>Pair the phone with HC-05 (PIN 1234 or 0000), connect from the terminal app and send 1 or 0: the L LED follows, the phone gets an answer and the serial monitor shows:</source>
        <translation>Associa il telefono all'HC-05 (PIN 1234 o 0000), collegati dall'app di terminale e invia 1 o 0: il LED L obbedisce, il telefono riceve una risposta e il monitor seriale mostra:</translation>
    </message>
    <message id="ard_rele_como">
        <source>A relay is a switch worked by an electromagnet: current in its &lt;b&gt;coil&lt;/b&gt; pulls an iron armature, which moves the common contact &lt;b&gt;COM&lt;/b&gt; from &lt;b&gt;NC&lt;/b&gt; (normally closed) over to &lt;b&gt;NO&lt;/b&gt; (normally open). The coil needs about 70 mA, more than a pin can give, so the module drives it through a transistor. The &lt;b&gt;flyback diode&lt;/b&gt; across the coil carries the coil's current for a moment when it is switched off, so the voltage spike cannot destroy the transistor.</source>
        <translation>Il relè è un interruttore azionato da un elettromagnete: la corrente nella &lt;b&gt;bobina&lt;/b&gt; attira un'ancoretta di ferro che sposta il contatto comune &lt;b&gt;COM&lt;/b&gt; da &lt;b&gt;NC&lt;/b&gt; (normalmente chiuso) a &lt;b&gt;NO&lt;/b&gt; (normalmente aperto). La bobina richiede circa 70 mA, più di quanto dia un pin, quindi il modulo la comanda tramite un transistor. Il &lt;b&gt;diodo di ricircolo&lt;/b&gt; in parallelo alla bobina porta per un istante la sua corrente allo spegnimento, così il picco di tensione non distrugge il transistor.</translation>
    </message>
    <message id="ard_rele_aviso">
        <source>&lt;b&gt;Safety:&lt;/b&gt; practise with a low-voltage lamp on its own supply (12 V, for instance). Mains voltage can kill: leave mains wiring to a qualified electrician.</source>
        <translation>&lt;b&gt;Sicurezza:&lt;/b&gt; esercitati con una lampadina a bassa tensione e il suo alimentatore (per esempio 12 V). La tensione di rete può uccidere: lascia i collegamenti alla rete a un elettricista qualificato.</translation>
    </message>
    <message id="ard_rele_peca">
        <source>5 V relay module, one channel</source>
        <translation>Modulo relè da 5 V, un canale</translation>
    </message>
    <message id="ard_rele_lampada">
        <source>A 12 V lamp and its 12 V supply</source>
        <translation>Una lampadina da 12 V e il suo alimentatore da 12 V</translation>
    </message>
    <message id="ard_rele_com">
        <source>The + of the 12 V supply</source>
        <translation>Il + dell'alimentatore da 12 V</translation>
    </message>
    <message id="ard_rele_no">
        <source>One wire of the lamp; its other wire to the supply's −</source>
        <translation>Un filo della lampadina; l'altro al − dell'alimentatore</translation>
    </message>
    <message id="ard_rele_c1">
        <source>Most modules switch on with LOW; if not, swap them</source>
        <translation>Quasi tutti si attivano con LOW; se no, scambiali</translation>
    </message>
    <message id="ard_rele_c2">
        <source>Level first, then output: no click at start</source>
        <translation>Prima il livello, poi l'uscita: niente clic all'avvio</translation>
    </message>
    <message id="ard_rele_c3">
        <source>Lamp on for 2 s, off for 2 s</source>
        <translation>Lampadina accesa 2 s, spenta 2 s</translation>
    </message>
    <message id="ard_rele_serial">
        <source>The relay clicks every two seconds, its LED and the lamp follow, and the monitor shows:</source>
        <translation>Il relè scatta ogni due secondi, il suo LED e la lampadina seguono, e il monitor mostra:</translation>
    </message>
    <message id="ard_ntc_como">
        <source>An NTC thermistor is a resistor made of a semiconducting metal oxide: the warmer it gets, the more charge carriers are set free, so its resistance &lt;b&gt;falls&lt;/b&gt; (Negative Temperature Coefficient). A common 10 kΩ NTC reads 10 kΩ at 25 °C and about 3.6 kΩ at 50 °C (β = 3950). In series with a fixed 10 kΩ resistor it forms a voltage divider; the sketch turns the voltage on A0 into a resistance, then into a temperature with the β equation.</source>
        <translation>Il termistore NTC è un resistore fatto di ossido metallico semiconduttore: più si scalda, più portatori di carica si liberano, e la sua resistenza &lt;b&gt;diminuisce&lt;/b&gt; (coefficiente di temperatura negativo). Un comune NTC da 10 kΩ misura 10 kΩ a 25 °C e circa 3,6 kΩ a 50 °C (β = 3950). In serie a un resistore fisso da 10 kΩ forma un partitore di tensione; lo sketch trasforma la tensione su A0 in resistenza e poi in temperatura con l'equazione β.</translation>
    </message>
    <message id="ard_ntc_peca">
        <source>10 kΩ NTC thermistor (β = 3950)</source>
        <translation>Termistore NTC da 10 kΩ (β = 3950)</translation>
    </message>
    <message id="ard_ntc_resistor">
        <source>A 10 kΩ resistor (brown, black, orange)</source>
        <translation>Un resistore da 10 kΩ (marrone, nero, arancio)</translation>
    </message>
    <message id="ard_ntc_resistor_curto">
        <source>10 kΩ resistor</source>
        <translation>Resistore 10 kΩ</translation>
    </message>
    <message id="ard_ntc_c1">
        <source>Fixed resistor; NTC: 10 kOhm at 25 C, beta 3950</source>
        <translation>Resistore fisso; NTC: 10 kOhm a 25 C, beta 3950</translation>
    </message>
    <message id="ard_ntc_c2">
        <source>0 or 1023: a wire is loose</source>
        <translation>0 o 1023: c'è un filo staccato</translation>
    </message>
    <message id="ard_ntc_c3">
        <source>The NTC is the lower half of the divider</source>
        <translation>L'NTC è la metà inferiore del partitore</translation>
    </message>
    <message id="ard_ntc_c4">
        <source>Beta equation in kelvin, then Celsius</source>
        <translation>Equazione beta in kelvin, poi Celsius</translation>
    </message>
    <message id="ard_ntc_serial">
        <source>At room temperature the NTC reads about 10 kΩ and 25 °C. Pinch it between your fingers: the resistance goes down and the temperature goes up.</source>
        <translation>A temperatura ambiente l'NTC segna circa 10 kΩ e 25 °C. Stringilo tra le dita: la resistenza scende e la temperatura sale.</translation>
    </message>
    <message id="ard_joy_como">
        <source>The joystick module (KY-023) holds two 10 kΩ potentiometers, one for each axis, and a push button under the stick. Each potentiometer gives 0 to 5 V, which analogRead() turns into 0 to 1023: about 512 with the stick at rest. Pressing the stick down connects SW to GND.</source>
        <translation>Il modulo joystick (KY-023) contiene due potenziometri da 10 kΩ, uno per asse, e un pulsante sotto la levetta. Ogni potenziometro dà da 0 a 5 V, che analogRead() trasforma in 0–1023: circa 512 con la levetta a riposo. Premendo la levetta SW va a GND.</translation>
    </message>
    <message id="ard_joy_peca">
        <source>KY-023 joystick module</source>
        <translation>Modulo joystick KY-023</translation>
    </message>
    <message id="ard_joy_c1">
        <source>The two axes on analog pins, the button on 2</source>
        <translation>I due assi sui pin analogici, il pulsante sul 2</translation>
    </message>
    <message id="ard_joy_c2">
        <source>SW goes to GND when pressed: use the pull-up</source>
        <translation>SW va a GND quando premuto: usa il pull-up</translation>
    </message>
    <message id="ard_joy_c3">
        <source>0 to 1023 on each axis, about 512 at rest</source>
        <translation>0–1023 per asse, circa 512 a riposo</translation>
    </message>
    <message id="ard_joy_serial">
        <source>Open the serial monitor at 9600 baud: five lines a second. Move the stick and press it:</source>
        <translation>Apri il monitor seriale a 9600 baud: cinque righe al secondo. Muovi la levetta e premila:</translation>
    </message>
    <message id="ard_joy_resultado">
        <source>At rest both axes read about 512; at the ends each axis runs from 0 to 1023, and pressing the stick reads &lt;b&gt;pressed&lt;/b&gt;. Next idea: use x and y to steer a servo, or a game on the computer.</source>
        <translation>A riposo entrambi gli assi segnano circa 512; agli estremi ogni asse va da 0 a 1023, e premendo la levetta compare &lt;b&gt;pressed&lt;/b&gt;. Prossima idea: usa x e y per guidare un servo o un gioco sul computer.</translation>
    </message>
    <message id="ard_buz_como">
        <source>A passive buzzer is a transducer with no oscillator of its own: a piezo disc, whose ceramic bends with the voltage, or a small coil whose magnet pulls a metal disc. A steady voltage gives at most a click; a voltage switched on and off makes it vibrate and sound. &lt;b&gt;tone(pin, frequency)&lt;/b&gt; switches the pin at that frequency, so you choose the pitch: 262 Hz is middle C. An active buzzer carries its own oscillator and beeps at one pitch only.</source>
        <translation>Il buzzer passivo è un trasduttore senza oscillatore proprio: un disco piezoelettrico, la cui ceramica si piega con la tensione, o una piccola bobina il cui magnete attira un disco di metallo. Una tensione fissa dà al massimo un clic; una tensione accesa e spenta lo fa vibrare e suonare. &lt;b&gt;tone(pin, frequenza)&lt;/b&gt; commuta il pin a quella frequenza, quindi la nota la scegli tu: 262 Hz è il do centrale. Il buzzer attivo ha un oscillatore proprio e suona una sola nota.</translation>
    </message>
    <message id="ard_buz_peca">
        <source>Passive buzzer (or a small piezo disc)</source>
        <translation>Buzzer passivo (o un piccolo disco piezo)</translation>
    </message>
    <message id="ard_buz_resistor">
        <source>A 100 Ω resistor (brown, black, brown)</source>
        <translation>Un resistore da 100 Ω (marrone, nero, marrone)</translation>
    </message>
    <message id="ard_buz_ligacao_mais">
        <source>D8, through the 100 Ω resistor</source>
        <translation>D8, tramite il resistore da 100 Ω</translation>
    </message>
    <message id="ard_buz_c1">
        <source>C D E F G A B C, in hertz</source>
        <translation>Do re mi fa sol la si do, in hertz</translation>
    </message>
    <message id="ard_buz_c2">
        <source>Each note for 300 ms, then a short gap</source>
        <translation>Ogni nota per 300 ms, poi una breve pausa</translation>
    </message>
    <message id="ard_buz_c3">
        <source>A rest before the scale starts again</source>
        <translation>Una pausa prima che la scala ricominci</translation>
    </message>
    <message id="ard_buz_resultado">
        <source>You hear the scale climb from one C to the next, again and again, and the monitor names each note:</source>
        <translation>Senti la scala salire da un do al successivo, ancora e ancora, e il monitor indica ogni nota:</translation>
    </message>
    <message id="ard_buz_proximo">
        <source>Next project: the same Arduino can switch real lamps from a phone over Bluetooth. The button below opens a step-by-step tutorial.</source>
        <translation>Prossimo progetto: lo stesso Arduino può accendere lampade vere dal telefono, via Bluetooth. Il pulsante qui sotto apre un tutorial passo passo.</translation>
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
        <translation>Tocca due piedini con i puntali, scegli una portata in ohm e ruota l'albero con il cursore.</translation>
    </message>
    <message id="medicoes_potenciometro_slider">
        <source>Shaft position</source>
        <translation>Posizione dell'albero</translation>
    </message>
    <message id="medicoes_potenciometro_esq">
        <source>Left end to wiper</source>
        <translation>Estremo sinistro al cursore</translation>
    </message>
    <message id="medicoes_potenciometro_dir">
        <source>Wiper to right end</source>
        <translation>Cursore all'estremo destro</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo1">
        <source>Turn the dial to the 20k range: the whole track is 10 kΩ.</source>
        <translation>Ruota il selettore sulla portata 20k: l'intera pista vale 10 kΩ.</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo2">
        <source>Touch one end leg and the middle leg, the wiper.</source>
        <translation>Tocca un piedino d'estremità e quello centrale, il cursore.</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo3">
        <source>Turn the shaft: the reading follows the wiper.</source>
        <translation>Ruota l'albero: la lettura segue il cursore.</translation>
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
        <translation>Secco</translation>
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
        <translation>Tocca i due estremi del primario: l'avvolgimento intero misura 72 Ω.</translation>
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
        <translation>Ruota il selettore sulla prova diodi, puntale rosso sull'anodo e nero sul catodo, dal lato dell'anello; poi scambiali.</translation>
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
        <translation>Puntale rosso sull'anodo, nero sul catodo, il lato con l'anello.</translation>
    </message>
    <message id="medicoes_diodo_video_passo3">
        <source>A good diode reads 541 this way and nothing the other way.</source>
        <translation>Un diodo buono segna 541 in questo verso e niente nell'altro.</translation>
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
        <translation>Puntale rosso sul piedino più lungo, l'anodo; nero dal lato piatto, il catodo.</translation>
    </message>
    <message id="medicoes_Led_video_passo3">
        <source>The display reads 541 and the LED glows faintly.</source>
        <translation>Il display segna 1800, la tensione diretta di circa 1,8 V del LED rosso, e il LED si accende debolmente.</translation>
    </message>
    <message id="medicoes_SCR_titulo">
        <source>Testing an SCR</source>
        <translation>Provare un SCR</translation>
    </message>
    <message id="medicoes_triac_titulo">
        <source>Testing a TRIAC</source>
        <translation>Provare un TRIAC</translation>
    </message>
    <message id="medicoes_tju_titulo">
        <source>Testing a UJT</source>
        <translation>Provare un UJT</translation>
    </message>
    <message id="medicoes_SCR_video_titulo">
        <source>How to test an SCR with an analog multimeter</source>
        <translation>Come provare un SCR con il tester analogico</translation>
    </message>
    <message id="medicoes_triac_video_titulo">
        <source>How to test a TRIAC with an analog multimeter</source>
        <translation>Come provare un TRIAC con il tester analogico</translation>
    </message>
    <message id="medicoes_tju_video_titulo">
        <source>How to test a UJT with an analog multimeter</source>
        <translation>Come provare un UJT con il tester analogico</translation>
    </message>
    <message id="SCR_good_condition">
        <source>Good SCR</source>
        <translation>SCR integro</translation>
    </message>
    <message id="SCR_burned">
        <source>Burned-out SCR</source>
        <translation>SCR bruciato</translation>
    </message>
    <message id="Short_SCR">
        <source>Shorted SCR</source>
        <translation>SCR in cortocircuito</translation>
    </message>
    <message id="Triac_good_condition">
        <source>Good TRIAC</source>
        <translation>TRIAC integro</translation>
    </message>
    <message id="Triac_burned">
        <source>Burned-out TRIAC</source>
        <translation>TRIAC bruciato</translation>
    </message>
    <message id="Short_Triac">
        <source>Shorted TRIAC</source>
        <translation>TRIAC in cortocircuito</translation>
    </message>
    <message id="TJU_good_condition">
        <source>Good UJT</source>
        <translation>UJT integro</translation>
    </message>
    <message id="TJU_burned">
        <source>Burned-out UJT</source>
        <translation>UJT bruciato</translation>
    </message>
    <message id="Short_TJU">
        <source>Shorted UJT</source>
        <translation>UJT in cortocircuito</translation>
    </message>
    <message id="disparo_rotulo">
        <source>Trigger</source>
        <translation>Innesco</translation>
    </message>
    <message id="bancada_informacao">
        <source>About this test</source>
        <translation>Informazioni sulla prova</translation>
    </message>
    <message id="medicoes_SCR_info_titulo">
        <source>How an SCR is tested</source>
        <translation>Come si prova un SCR</translation>
    </message>
    <message id="medicoes_triac_info_titulo">
        <source>How a TRIAC is tested</source>
        <translation>Come si prova un TRIAC</translation>
    </message>
    <message id="medicoes_tju_info_titulo">
        <source>How a UJT is tested</source>
        <translation>Come si prova un UJT</translation>
    </message>
    <message id="medicoes_SCR_info">
        <source>&lt;p&gt;On its resistance ranges a needle multimeter drives a small current from its own battery, and on most of them the &lt;b&gt;black&lt;/b&gt; lead is the battery's positive side. That is why the tips go the other way round from a digital meter.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. The gate junction.&lt;/b&gt; Turn the dial to &lt;b&gt;×1&lt;/b&gt;. Black tip on the gate (G), red tip on the cathode (K): the gate–cathode junction conducts and the needle reads about &lt;b&gt;10 Ω&lt;/b&gt;. On the higher ranges the same junction reads almost 0. With the tips swapped the needle stays at rest.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. The trigger test.&lt;/b&gt; On ×1, red tip on the cathode, black tip on the anode (A): a good SCR stays off and the needle does not move. Press &lt;b&gt;Trigger&lt;/b&gt;: it joins the gate to the anode for a moment, the SCR switches on and the needle goes to about &lt;b&gt;4 Ω&lt;/b&gt;. It stays there after you let go, because the meter's own current keeps the SCR latched. Lift a tip from the anode or the cathode and the SCR switches off.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty SCR.&lt;/b&gt; A burned-out one never moves the needle. A shorted one reads almost 0 Ω without any trigger.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sulle portate ohmmetriche il tester a lancetta fa passare una piccola corrente presa dalla sua pila e, nella maggior parte dei modelli, il puntale &lt;b&gt;nero&lt;/b&gt; è collegato al polo positivo. Per questo i puntali vanno messi al contrario rispetto al tester digitale.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. La giunzione di gate.&lt;/b&gt; Porta il selettore su &lt;b&gt;×1&lt;/b&gt;. Puntale nero sul gate (G), puntale rosso sul catodo (K): la giunzione gate–catodo conduce e la lancetta segna circa &lt;b&gt;10 Ω&lt;/b&gt;. Sulle portate più alte la stessa giunzione segna quasi 0. Con i puntali invertiti la lancetta resta ferma.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. La prova di innesco.&lt;/b&gt; Su ×1, puntale rosso sul catodo e nero sull'anodo (A): un SCR integro resta interdetto e la lancetta non si muove. Premi &lt;b&gt;Innesco&lt;/b&gt;: il gate viene collegato all'anodo per un attimo, l'SCR si innesca e la lancetta va a circa &lt;b&gt;4 Ω&lt;/b&gt;. Ci resta anche quando lasci il pulsante, perché la corrente del tester basta a tenerlo in conduzione. Stacca un puntale dall'anodo o dal catodo e l'SCR si spegne.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Un SCR guasto.&lt;/b&gt; Se è bruciato non muove mai la lancetta. Se è in cortocircuito segna quasi 0 Ω senza alcun innesco.&lt;/p&gt;</translation>
    </message>
    <message id="medicoes_triac_info">
        <source>&lt;p&gt;On its resistance ranges a needle multimeter drives a small current from its own battery through the component.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. The gate.&lt;/b&gt; Turn the dial to &lt;b&gt;×1&lt;/b&gt;. Red tip on the gate (G), black tip on MT1 or MT2: the needle reads about &lt;b&gt;10 Ω&lt;/b&gt;. On the other resistance ranges it reads almost 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. The trigger test.&lt;/b&gt; One tip on MT1, the other on MT2, in either order: a good TRIAC stays off. Press &lt;b&gt;Trigger&lt;/b&gt; for a moment: the TRIAC switches on, the needle goes to about &lt;b&gt;4 Ω&lt;/b&gt; and stays there after you let go. A TRIAC conducts both ways, so swapping the tips gives the same result. Lift a tip from MT1 or MT2 and it switches off.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty TRIAC.&lt;/b&gt; A burned-out one never moves the needle; a shorted one reads almost 0 Ω between its legs without any trigger.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sulle portate ohmmetriche il tester a lancetta fa passare nel componente una piccola corrente presa dalla sua pila.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Il gate.&lt;/b&gt; Porta il selettore su &lt;b&gt;×1&lt;/b&gt;. Puntale rosso sul gate (G), puntale nero su MT1: la lancetta segna circa &lt;b&gt;10 Ω&lt;/b&gt;. Sulle altre portate ohmmetriche segna quasi 0. La giunzione di gate è solo verso MT1: tra G e MT2 un TRIAC integro non segna nulla.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. La prova di innesco.&lt;/b&gt; Un puntale su MT1 e l'altro su MT2, in qualsiasi ordine: un TRIAC integro resta interdetto. Premi &lt;b&gt;Innesco&lt;/b&gt; per un attimo: il TRIAC si innesca, la lancetta va a circa &lt;b&gt;4 Ω&lt;/b&gt; e ci resta anche quando lasci il pulsante. Il TRIAC conduce nei due sensi, quindi invertendo i puntali il risultato non cambia. Stacca un puntale da MT1 o da MT2 e si spegne.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Un TRIAC guasto.&lt;/b&gt; Se è bruciato non muove mai la lancetta; se è in cortocircuito segna quasi 0 Ω tra i terminali senza alcun innesco.&lt;/p&gt;</translation>
    </message>
    <message id="medicoes_tju_info">
        <source>&lt;p&gt;A unijunction transistor (UJT) is a bar of N-type silicon with a base contact at each end, B1 and B2, and a small P-type emitter (E) in between.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Between the bases.&lt;/b&gt; The bar is a plain resistor of a few kilo-ohms, the same both ways: on &lt;b&gt;×100&lt;/b&gt; the needle reads about 50, on &lt;b&gt;×1k&lt;/b&gt; about 4 and on &lt;b&gt;×10k&lt;/b&gt; almost 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The emitter junction.&lt;/b&gt; Red tip on the emitter, black tip on B1 or B2: the junction reads about 50 on ×1k and about 4 on ×10k. With the black tip on the emitter it reads nothing: the junction conducts one way only.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty UJT.&lt;/b&gt; A burned-out one reads nothing anywhere; a shorted one reads almost 0 Ω between any two legs on every resistance range.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il transistor a unigiunzione (UJT) è una barretta di silicio di tipo N con un contatto di base a ciascuna estremità, B1 e B2, e un piccolo emettitore di tipo P (E) nel mezzo.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Tra le basi.&lt;/b&gt; La barretta è un semplice resistore di qualche kiloohm, uguale nei due sensi: su &lt;b&gt;×100&lt;/b&gt; la lancetta segna circa 50, su &lt;b&gt;×1k&lt;/b&gt; circa 4 e su &lt;b&gt;×10k&lt;/b&gt; quasi 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;La giunzione di emettitore.&lt;/b&gt; Sulle portate ohmmetriche il puntale nero porta il positivo della pila, quindi la giunzione conduce con il nero sull'emettitore e il rosso su B1 o B2: segna circa 50 su ×1k e circa 4 su ×10k. Con il puntale rosso sull'emettitore non segna nulla: la giunzione conduce in un solo senso.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Un UJT guasto.&lt;/b&gt; Se è bruciato non segna nulla da nessuna parte; se è in cortocircuito segna quasi 0 Ω tra due terminali qualsiasi su tutte le portate ohmmetriche.&lt;/p&gt;</translation>
    </message>
    <message id="teste_scr_mult_analog">
        <source>Testing an SCR with an analog multimeter</source>
        <translation>Provare un SCR con il tester analogico</translation>
    </message>
    <message id="Selecione_scala_x1">
        <source>Turn the dial to the ×1 resistance range.</source>
        <translation>Porta il selettore sulla portata ×1 dell'ohmmetro.</translation>
    </message>
    <message id="Pegue_ponteiras">
        <source>Take the two test probes.</source>
        <translation>Prendi i due puntali.</translation>
    </message>
    <message id="Coloque_ponteira">
        <source>Black probe on the gate, red on the cathode: the needle reads about 10 Ω.</source>
        <translation>Puntale nero sul gate, rosso sul catodo: la lancetta segna circa 10 Ω.</translation>
    </message>
    <message id="Se_inverter_ponteiras">
        <source>Swap the probes and the needle stays put: the junction conducts one way only.</source>
        <translation>Inverti i puntali e la lancetta resta ferma: la giunzione conduce in un solo senso.</translation>
    </message>
    <message id="Colocando_ponteira_preta">
        <source>Black probe on the anode, red on the cathode: a touch of the trigger and the needle goes to about 4 Ω and stays.</source>
        <translation>Puntale nero sull'anodo, rosso sul catodo: un tocco di innesco e la lancetta va a circa 4 Ω e ci resta.</translation>
    </message>
    <message id="Nas_outras_posicoes">
        <source>On the other resistance ranges the needle goes almost to 0.</source>
        <translation>Sulle altre portate ohmmetriche la lancetta va quasi a 0.</translation>
    </message>
    <message id="triac_video_passo1">
        <source>Turn the dial to the ×1 resistance range.</source>
        <translation>Porta il selettore sulla portata ×1 dell'ohmmetro.</translation>
    </message>
    <message id="triac_video_passo2">
        <source>Red probe on the gate, black on MT1: the needle reads about 10 Ω.</source>
        <translation>Puntale rosso sul gate, nero su MT1: la lancetta segna circa 10 Ω.</translation>
    </message>
    <message id="triac_video_passo3">
        <source>One probe on MT1, the other on MT2: a good TRIAC stays off.</source>
        <translation>Un puntale su MT1, l'altro su MT2: un TRIAC integro resta interdetto.</translation>
    </message>
    <message id="triac_video_passo4">
        <source>A touch of the trigger: the TRIAC switches on, the needle goes to about 4 Ω and stays.</source>
        <translation>Un tocco di innesco: il TRIAC conduce, la lancetta va a circa 4 Ω e ci resta.</translation>
    </message>
    <message id="triac_video_passo5">
        <source>Lift a probe from a main terminal and the TRIAC switches off.</source>
        <translation>Stacca un puntale da un terminale principale e il TRIAC si spegne.</translation>
    </message>
    <message id="tju_video_passo1">
        <source>On ×100, probes on B1 and B2: the bar between the bases reads about 50.</source>
        <translation>Su ×100, puntali su B1 e B2: la barretta tra le basi segna circa 50.</translation>
    </message>
    <message id="tju_video_passo2">
        <source>On ×1k the same two legs read about 4.</source>
        <translation>Su ×1k gli stessi due terminali segnano circa 4.</translation>
    </message>
    <message id="tju_video_passo3">
        <source>Red probe on the emitter, black on B1: on ×1k the junction reads about 50.</source>
        <translation>Puntale nero sull'emettitore, rosso su B1: su ×1k la giunzione segna circa 50. Sulle portate ohmmetriche il puntale nero porta il positivo della pila.</translation>
    </message>
    <message id="tju_video_passo4">
        <source>Black probe on the emitter: nothing. The junction conducts one way only.</source>
        <translation>Puntale rosso sull'emettitore: niente. La giunzione conduce in un solo senso.</translation>
    </message>
    <message id="licao_titulo_conceitos">
        <source>Basic concepts</source>
        <translation>Concetti di base</translation>
    </message>
    <message id="licao_titulo_resistor">
        <source>Resistors</source>
        <translation>Resistori</translation>
    </message>
    <message id="licao_titulo_capacitores">
        <source>Capacitors</source>
        <translation>Condensatori</translation>
    </message>
    <message id="licao_titulo_diodos">
        <source>Diodes</source>
        <translation>Diodi</translation>
    </message>
    <message id="licao_titulo_potenciometro">
        <source>Potentiometers</source>
        <translation>Potenziometri</translation>
    </message>
    <message id="licao_titulo_transistor">
        <source>Bipolar transistors</source>
        <translation>Transistor bipolari</translation>
    </message>
    <message id="licao_titulo_fontes">
        <source>AC sources</source>
        <translation>Sorgenti in alternata</translation>
    </message>
    <message id="licao_titulo_fontes_DC">
        <source>DC generators</source>
        <translation>Generatori in continua</translation>
    </message>
    <message id="licao_titulo_indutores">
        <source>Inductors</source>
        <translation>Induttori</translation>
    </message>
    <message id="licao_titulo_diodos_zener">
        <source>Zener diodes</source>
        <translation>Diodi Zener</translation>
    </message>
    <message id="licao_titulo_Triacs">
        <source>TRIACs</source>
        <translation>TRIAC</translation>
    </message>
    <message id="licao_titulo_fet">
        <source>Field-effect transistors</source>
        <translation>Transistor a effetto di campo</translation>
    </message>
    <message id="licao_titulo_SCR">
        <source>SCRs</source>
        <translation>SCR</translation>
    </message>
    <message id="licao_titulo_Diac">
        <source>DIACs</source>
        <translation>DIAC</translation>
    </message>
    <message id="licao_titulo_microfone">
        <source>Microphones</source>
        <translation>Microfoni</translation>
    </message>
    <message id="licao_titulo_Fototransistor">
        <source>Phototransistors</source>
        <translation>Fototransistor</translation>
    </message>
    <message id="licao_titulo_capacitor_variavel">
        <source>Variable capacitors</source>
        <translation>Condensatori variabili</translation>
    </message>
    <message id="licao_titulo_TJU">
        <source>Unijunction transistors</source>
        <translation>Transistor a unigiunzione</translation>
    </message>
    <message id="licao_titulo_Led">
        <source>LEDs</source>
        <translation>LED</translation>
    </message>
    <message id="licao_btn_4faixas">
        <source>4-band colour code</source>
        <translation>Codice colori a 4 fasce</translation>
    </message>
    <message id="licao_btn_5faixas">
        <source>5-band colour code</source>
        <translation>Codice colori a 5 fasce</translation>
    </message>
    <message id="licao_btn_medir">
        <source>Measure it on the bench</source>
        <translation>Misuralo al banco</translation>
    </message>
    <message id="licao_btn_medir_trafo">
        <source>Measure a transformer</source>
        <translation>Misura un trasformatore</translation>
    </message>
    <message id="licao_btn_animacao">
        <source>Watch it work</source>
        <translation>Guardalo in funzione</translation>
    </message>
    <message id="licao_btn_gerador_dc">
        <source>DC generator</source>
        <translation>Generatore in continua</translation>
    </message>
    <message id="licao_btn_gerador_ac">
        <source>AC generator</source>
        <translation>Generatore in alternata</translation>
    </message>
    <message id="licao_btn_cores_indutor">
        <source>Inductor colour code</source>
        <translation>Codice colori degli induttori</translation>
    </message>
    <message id="licao_btn_calc_zener">
        <source>Zener regulator calculator</source>
        <translation>Calcolo del regolatore Zener</translation>
    </message>
    <message id="licao_btn_calc_led">
        <source>Series resistor calculator</source>
        <translation>Calcolo del resistore in serie</translation>
    </message>
    <message id="licao_link_circuito">
        <source>Simulation: build DC circuits</source>
        <translation>Simulazione: circuiti in continua</translation>
    </message>
    <message id="licao_link_capacitor">
        <source>Simulation: capacitor lab</source>
        <translation>Simulazione: condensatori</translation>
    </message>
    <message id="licao_link_faraday">
        <source>Simulation: Faraday's law</source>
        <translation>Simulazione: legge di Faraday</translation>
    </message>
    <message id="licao_link_estatica">
        <source>Simulation: static electricity</source>
        <translation>Simulazione: elettricità statica</translation>
    </message>
    <message id="licao_link_atomo">
        <source>Simulation: build an atom</source>
        <translation>Simulazione: costruisci un atomo</translation>
    </message>
    <message id="licao_legenda_simbolo">
        <source>Schematic symbol</source>
        <translation>Simbolo nello schema</translation>
    </message>
    <message id="licao_legenda_peca">
        <source>The real part</source>
        <translation>Il componente reale</translation>
    </message>
    <message id="Eletricidade">
        <source>Electricity</source>
        <translation>Elettricità</translation>
    </message>
    <message id="tensao">
        <source>Voltage</source>
        <translation>Tensione</translation>
    </message>
    <message id="corrente">
        <source>Current</source>
        <translation>Corrente</translation>
    </message>
    <message id="resistencia">
        <source>Resistance</source>
        <translation>Resistenza</translation>
    </message>
    <message id="conceitos_hidrogenio">
        <source>Hydrogen</source>
        <translation>Idrogeno</translation>
    </message>
    <message id="conceitos_litio">
        <source>Lithium</source>
        <translation>Litio</translation>
    </message>
    <message id="diac_fonte">
        <source>Supply</source>
        <translation>Alimentazione</translation>
    </message>
    <message id="diac_sobre">
        <source>Across the DIAC (V)</source>
        <translation>Ai capi del DIAC (V)</translation>
    </message>
    <message id="diac_dica">
        <source>Move the slider to raise the supply. Up to about 30 V the DIAC blocks and holds the whole voltage; from 31 V it breaks over, conducts, and the lamp lights.</source>
        <translation>Sposta il cursore per aumentare la tensione. Fino a circa 30 V il DIAC blocca e sostiene tutta la tensione; da 31 V innesca, conduce e la lampada si accende.</translation>
    </message>
    <message id="gerador_legenda">
        <source>A coil turns between the poles of a magnet: the electrons in the wires are pushed to and fro and the needle follows them.</source>
        <translation>Una bobina ruota tra i poli di un magnete: gli elettroni nei fili vengono spinti avanti e indietro e la lancetta li segue.</translation>
    </message>
    <message id="capvar_ver_fotos">
        <source>See real variable capacitors</source>
        <translation>Guarda condensatori variabili reali</translation>
    </message>
    <message id="capvar_foto_tandem">
        <source>Two-gang air-dielectric tuning capacitor from a radio: turning the shaft slides the moving plates between the fixed ones.</source>
        <translation>Condensatore variabile doppio in aria, da una radio: ruotando l'asse le lamine mobili entrano tra quelle fisse.</translation>
    </message>
    <message id="capvar_foto_trimmer">
        <source>Ceramic trimmer capacitor: set once with a small screwdriver to calibrate a circuit.</source>
        <translation>Compensatore ceramico: si regola una volta sola con un cacciavite piccolo per tarare un circuito.</translation>
    </message>
    <message id="microfone_membrana">
        <source>membrane</source>
        <translation>membrana</translation>
    </message>
    <message id="microfone_sinal">
        <source>signal at the output</source>
        <translation>segnale in uscita</translation>
    </message>
    <message id="microfone_play">
        <source>Play the clip</source>
        <translation>Avvia la clip</translation>
    </message>
    <message id="microfone_circuito">
        <source>Amplifier circuit</source>
        <translation>Circuito amplificatore</translation>
    </message>
    <message id="microfone_circuito_texto">
        <source>&lt;p&gt;An electret capsule gets its supply through the &lt;b&gt;2k2&lt;/b&gt; resistor. The &lt;b&gt;10 µF&lt;/b&gt; capacitor lets the audio signal through and blocks the DC. The op-amp, with its + input held at half the supply, amplifies the signal &lt;b&gt;10 times&lt;/b&gt;: gain = −100 kΩ / 10 kΩ (the minus sign means the output is inverted).&lt;/p&gt;</source>
        <translation>&lt;p&gt;La capsula a elettrete è alimentata attraverso il resistore da &lt;b&gt;2k2&lt;/b&gt;. Il condensatore da &lt;b&gt;10 µF&lt;/b&gt; lascia passare il segnale audio e blocca la continua. L'amplificatore operazionale, con l'ingresso + tenuto a metà dell'alimentazione, amplifica il segnale &lt;b&gt;10 volte&lt;/b&gt;: guadagno = −100 kΩ / 10 kΩ (il segno meno indica che l'uscita è invertita).&lt;/p&gt;</translation>
    </message>
    <message id="Eletricidade_texto">
        <source>&lt;h3&gt;Everything is made of atoms&lt;/h3&gt;&lt;p&gt;An atom has a tiny &lt;b&gt;nucleus&lt;/b&gt;, with &lt;b&gt;protons&lt;/b&gt; (positive charge) and neutrons (no charge), and &lt;b&gt;electrons&lt;/b&gt; (negative charge) that move around it. In the pictures the electrons orbit the nucleus.&lt;/p&gt;&lt;p&gt;A whole atom has as many electrons as protons, so it is neutral. Charge is measured in &lt;b&gt;coulombs (C)&lt;/b&gt;; one electron carries only 1.6 × 10&lt;sup&gt;−19&lt;/sup&gt; C.&lt;/p&gt;&lt;h3&gt;Charges push and pull&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Like charges repel; opposite charges attract.&lt;/li&gt;&lt;li&gt;Rubbing a balloon on your hair moves electrons from one to the other: that is &lt;b&gt;static electricity&lt;/b&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Conductors and insulators&lt;/h3&gt;&lt;p&gt;In metals such as copper, the outermost electron of each atom is loosely held (like lithium's outer electron in the picture) and moves freely from atom to atom. That is why metals &lt;b&gt;conduct&lt;/b&gt;. In plastic, glass or dry wood the electrons stay bound: they are &lt;b&gt;insulators&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Electricity&lt;/b&gt; is the study of these charges, at rest and in motion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tutto è fatto di atomi&lt;/h3&gt;&lt;p&gt;Un atomo ha un minuscolo &lt;b&gt;nucleo&lt;/b&gt;, con &lt;b&gt;protoni&lt;/b&gt; (carica positiva) e neutroni (senza carica), ed &lt;b&gt;elettroni&lt;/b&gt; (carica negativa) che si muovono intorno. Nelle figure gli elettroni girano intorno al nucleo.&lt;/p&gt;&lt;p&gt;Un atomo completo ha tanti elettroni quanti protoni, quindi è neutro. La carica si misura in &lt;b&gt;coulomb (C)&lt;/b&gt;; un elettrone porta appena 1,6 × 10&lt;sup&gt;−19&lt;/sup&gt; C.&lt;/p&gt;&lt;h3&gt;Le cariche si respingono e si attraggono&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Cariche uguali si respingono; cariche opposte si attraggono.&lt;/li&gt;&lt;li&gt;Strofinando un palloncino sui capelli si spostano elettroni dall'uno agli altri: è l'&lt;b&gt;elettricità statica&lt;/b&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Conduttori e isolanti&lt;/h3&gt;&lt;p&gt;Nei metalli come il rame, l'elettrone più esterno di ogni atomo è legato debolmente (come quello esterno del litio nella figura) e passa liberamente da un atomo all'altro. Per questo i metalli &lt;b&gt;conducono&lt;/b&gt;. Nella plastica, nel vetro o nel legno secco gli elettroni restano legati: sono &lt;b&gt;isolanti&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;L'&lt;b&gt;elettricità&lt;/b&gt; studia queste cariche, ferme e in movimento.&lt;/p&gt;</translation>
    </message>
    <message id="Tensao_texto">
        <source>&lt;h3&gt;What voltage is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Voltage&lt;/b&gt; is the difference of electric potential between two points: the “push” that makes charges move. It is measured in &lt;b&gt;volts (V)&lt;/b&gt;; 1 V means 1 joule of energy for every coulomb of charge.&lt;/p&gt;&lt;h3&gt;Where it comes from&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;A battery: 1.5 V (AA cell), 9 V.&lt;/li&gt;&lt;li&gt;A USB charger: 5 V. A car battery: 12 V.&lt;/li&gt;&lt;li&gt;The mains socket: 120 V, 127 V or 220–230 V, alternating.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;In the picture&lt;/h3&gt;&lt;p&gt;The battery pushes electrons out of its &lt;b&gt;negative (−)&lt;/b&gt; terminal, through the lamp, and back into its &lt;b&gt;positive (+)&lt;/b&gt; terminal. The voltmeter &lt;b&gt;V&lt;/b&gt; shows the voltage across the lamp.&lt;/p&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Set the multimeter to V⎓ (or V~ for AC) and touch the probes to the two points, &lt;b&gt;in parallel&lt;/b&gt; with the part. Red probe on the more positive point.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; voltages above about 50 V can drive a dangerous current through the body. Never work on mains circuits.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Che cos'è la tensione&lt;/h3&gt;&lt;p&gt;La &lt;b&gt;tensione&lt;/b&gt; è la differenza di potenziale elettrico tra due punti: la “spinta” che mette in moto le cariche. Si misura in &lt;b&gt;volt (V)&lt;/b&gt;; 1 V significa 1 joule di energia per ogni coulomb di carica.&lt;/p&gt;&lt;h3&gt;Da dove viene&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Una pila: 1,5 V (stilo AA), 9 V.&lt;/li&gt;&lt;li&gt;Un caricatore USB: 5 V. La batteria dell'auto: 12 V.&lt;/li&gt;&lt;li&gt;La presa di casa: 230 V in alternata.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Nella figura&lt;/h3&gt;&lt;p&gt;La batteria spinge gli elettroni fuori dal suo polo &lt;b&gt;negativo (−)&lt;/b&gt;, attraverso la lampada, e di nuovo dentro il polo &lt;b&gt;positivo (+)&lt;/b&gt;. Il voltmetro &lt;b&gt;V&lt;/b&gt; indica la tensione ai capi della lampada.&lt;/p&gt;&lt;h3&gt;Come misurarla&lt;/h3&gt;&lt;p&gt;Porta il multimetro su V⎓ (o V~ per l'alternata) e appoggia i puntali sui due punti, &lt;b&gt;in parallelo&lt;/b&gt; al componente. Il puntale rosso va sul punto più positivo.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sicurezza:&lt;/b&gt; sopra i 50 V circa una tensione può far passare nel corpo una corrente pericolosa. Non lavorare mai sulla rete elettrica.&lt;/p&gt;</translation>
    </message>
    <message id="Corrente_texto">
        <source>&lt;h3&gt;What current is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Current&lt;/b&gt; is the amount of charge passing a point of a circuit each second. It is measured in &lt;b&gt;amperes (A)&lt;/b&gt;: 1 A = 1 coulomb per second. Small currents are given in mA (0.001 A) and µA.&lt;/p&gt;&lt;h3&gt;Two directions&lt;/h3&gt;&lt;p&gt;By convention, current flows out of the &lt;b&gt;+&lt;/b&gt; terminal, round the circuit, and into the &lt;b&gt;−&lt;/b&gt; terminal: the red arrow &lt;b&gt;I&lt;/b&gt; in the picture. The electrons, being negative, actually move the other way, from − to +, as the blue dots do.&lt;/p&gt;&lt;p&gt;Each electron drifts slowly, less than a millimetre per second, yet the lamp lights at once: every electron in the wire starts moving together.&lt;/p&gt;&lt;h3&gt;DC and AC&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Direct current (DC)&lt;/b&gt; always flows the same way: batteries.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alternating current (AC)&lt;/b&gt; reverses many times a second: the mains, 50 or 60 Hz.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Open the circuit and insert the ammeter &lt;b&gt;A&lt;/b&gt; &lt;b&gt;in series&lt;/b&gt;, so that the current passes through it. Never connect an ammeter straight across a battery: it is almost a short circuit.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Che cos'è la corrente&lt;/h3&gt;&lt;p&gt;La &lt;b&gt;corrente&lt;/b&gt; è la quantità di carica che attraversa un punto del circuito ogni secondo. Si misura in &lt;b&gt;ampere (A)&lt;/b&gt;: 1 A = 1 coulomb al secondo. Le correnti piccole si esprimono in mA (0,001 A) e µA.&lt;/p&gt;&lt;h3&gt;Due versi&lt;/h3&gt;&lt;p&gt;Per convenzione la corrente esce dal polo &lt;b&gt;+&lt;/b&gt;, percorre il circuito ed entra nel polo &lt;b&gt;−&lt;/b&gt;: è la freccia rossa &lt;b&gt;I&lt;/b&gt; della figura. Gli elettroni, che sono negativi, si muovono in realtà nel verso opposto, dal − al +, come i pallini blu.&lt;/p&gt;&lt;p&gt;Ogni elettrone avanza lentamente, meno di un millimetro al secondo, eppure la lampada si accende subito: tutti gli elettroni del filo cominciano a muoversi insieme.&lt;/p&gt;&lt;h3&gt;Continua e alternata&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;La &lt;b&gt;corrente continua&lt;/b&gt; scorre sempre nello stesso verso: pile e batterie.&lt;/li&gt;&lt;li&gt;La &lt;b&gt;corrente alternata&lt;/b&gt; cambia verso molte volte al secondo: la rete elettrica, 50 Hz in Italia.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Come misurarla&lt;/h3&gt;&lt;p&gt;Apri il circuito e inserisci l'amperometro &lt;b&gt;A&lt;/b&gt; &lt;b&gt;in serie&lt;/b&gt;, in modo che la corrente lo attraversi. Non collegare mai un amperometro direttamente ai poli di una batteria: è quasi un cortocircuito.&lt;/p&gt;</translation>
    </message>
    <message id="Resistencia_texto">
        <source>&lt;h3&gt;What resistance is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Resistance&lt;/b&gt; is how much a material opposes the current. It is measured in &lt;b&gt;ohms (Ω)&lt;/b&gt;, and often in kΩ (1000 Ω) and MΩ (1 000 000 Ω).&lt;/p&gt;&lt;h3&gt;Ohm's law&lt;/h3&gt;&lt;p&gt;Voltage, current and resistance are linked: &lt;b&gt;V = R × I&lt;/b&gt;, so &lt;b&gt;I = V / R&lt;/b&gt; and &lt;b&gt;R = V / I&lt;/b&gt;. Cover the quantity you want in the triangle to see the formula.&lt;/p&gt;&lt;p&gt;Example: 9 V across 1 kΩ gives I = 9 / 1000 = 0.009 A = &lt;b&gt;9 mA&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;What it depends on&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;The material: copper and silver very little, carbon more, plastic enormously.&lt;/li&gt;&lt;li&gt;The length: a longer wire has more resistance.&lt;/li&gt;&lt;li&gt;The thickness: a thin wire has more resistance than a thick one.&lt;/li&gt;&lt;li&gt;The temperature: a metal's resistance rises as it heats up.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Heat&lt;/h3&gt;&lt;p&gt;Current through a resistance turns electrical energy into heat. The power is &lt;b&gt;P = V × I = R × I²&lt;/b&gt;, in watts (W): that is how heaters and filament lamps work.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Che cos'è la resistenza&lt;/h3&gt;&lt;p&gt;La &lt;b&gt;resistenza&lt;/b&gt; indica quanto un materiale si oppone al passaggio della corrente. Si misura in &lt;b&gt;ohm (Ω)&lt;/b&gt;, spesso in kΩ (1000 Ω) e MΩ (1 000 000 Ω).&lt;/p&gt;&lt;h3&gt;La legge di Ohm&lt;/h3&gt;&lt;p&gt;Tensione, corrente e resistenza sono legate: &lt;b&gt;V = R × I&lt;/b&gt;, quindi &lt;b&gt;I = V / R&lt;/b&gt; e &lt;b&gt;R = V / I&lt;/b&gt;. Copri nel triangolo la grandezza che cerchi per leggere la formula.&lt;/p&gt;&lt;p&gt;Esempio: 9 V su 1 kΩ danno I = 9 / 1000 = 0,009 A = &lt;b&gt;9 mA&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Da che cosa dipende&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Dal materiale: pochissima per rame e argento, di più per il carbonio, enorme per la plastica.&lt;/li&gt;&lt;li&gt;Dalla lunghezza: un filo più lungo ha più resistenza.&lt;/li&gt;&lt;li&gt;Dalla sezione: un filo sottile ha più resistenza di uno spesso.&lt;/li&gt;&lt;li&gt;Dalla temperatura: la resistenza di un metallo cresce quando si scalda.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Il calore&lt;/h3&gt;&lt;p&gt;La corrente che attraversa un resistore trasforma energia elettrica in calore. La potenza è &lt;b&gt;P = V × I = R × I²&lt;/b&gt;, in watt (W): così funzionano le stufette e le lampadine a filamento.&lt;/p&gt;</translation>
    </message>
    <message id="Resistor_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;resistor&lt;/b&gt; is a part made to have a fixed resistance. It limits current and divides voltage, following Ohm's law: &lt;b&gt;V = R × I&lt;/b&gt;. Its value is given in ohms (Ω, kΩ, MΩ).&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;It is drawn as a zigzag (American style) or a rectangle (IEC style). Small resistors carry coloured bands:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;4 bands:&lt;/b&gt; two digits, a multiplier and the tolerance. Brown-black-red-gold = 1, 0, × 100 = &lt;b&gt;1 kΩ ±5 %&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;5 bands:&lt;/b&gt; three digits, a multiplier and the tolerance, for precision resistors.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The &lt;b&gt;power rating&lt;/b&gt; (¼ W, ½ W, 1 W …) tells how much heat it can take; larger bodies take more.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Limiting the current of an LED.&lt;/li&gt;&lt;li&gt;Voltage dividers and biasing transistors.&lt;/li&gt;&lt;li&gt;Pull-up resistors on inputs.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;An overloaded resistor darkens, cracks and usually goes &lt;b&gt;open&lt;/b&gt;. On the bench, measure it with the ohmmeter, &lt;b&gt;out of the circuit&lt;/b&gt; or with the power off: the reading must fall within its tolerance.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; a resistor working near its power rating gets hot enough to burn a finger.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Che cos'è&lt;/h3&gt;&lt;p&gt;Il &lt;b&gt;resistore&lt;/b&gt; è un componente costruito per avere una resistenza fissa. Limita la corrente e divide la tensione, secondo la legge di Ohm: &lt;b&gt;V = R × I&lt;/b&gt;. Il suo valore si esprime in ohm (Ω, kΩ, MΩ).&lt;/p&gt;&lt;h3&gt;Simbolo e marcature&lt;/h3&gt;&lt;p&gt;Si disegna come un rettangolo (norma IEC) o uno zigzag (stile americano). I resistori piccoli portano fasce colorate:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;4 fasce:&lt;/b&gt; due cifre, il moltiplicatore e la tolleranza. Marrone-nero-rosso-oro = 1, 0, × 100 = &lt;b&gt;1 kΩ ±5 %&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;5 fasce:&lt;/b&gt; tre cifre, il moltiplicatore e la tolleranza, per i resistori di precisione.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;La &lt;b&gt;potenza&lt;/b&gt; (¼ W, ½ W, 1 W …) dice quanto calore sopporta; i corpi più grandi ne sopportano di più.&lt;/p&gt;&lt;h3&gt;Usi tipici&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Limitare la corrente di un LED.&lt;/li&gt;&lt;li&gt;Partitori di tensione e polarizzazione dei transistor.&lt;/li&gt;&lt;li&gt;Resistori di pull-up sugli ingressi.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Guasti e prova&lt;/h3&gt;&lt;p&gt;Un resistore sovraccarico si annerisce, si crepa e quasi sempre si &lt;b&gt;interrompe&lt;/b&gt;. Al banco, misuralo con l'ohmmetro, &lt;b&gt;fuori dal circuito&lt;/b&gt; o a circuito spento: la lettura deve stare entro la tolleranza.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sicurezza:&lt;/b&gt; un resistore che lavora vicino alla sua potenza massima scalda abbastanza da scottare un dito.&lt;/p&gt;</translation>
    </message>
    <message id="Capacitor_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;capacitor&lt;/b&gt; stores electric charge on two conducting plates separated by an insulator (the &lt;b&gt;dielectric&lt;/b&gt;). The charge it holds is &lt;b&gt;Q = C × V&lt;/b&gt;. Capacitance is measured in &lt;b&gt;farads (F)&lt;/b&gt;; real values are in µF, nF and pF.&lt;/p&gt;&lt;p&gt;It blocks direct current once charged, but lets alternating signals through.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Two parallel lines; the &lt;b&gt;electrolytic&lt;/b&gt; kind has a + sign or a curved plate for the negative side, and its case has a stripe on the &lt;b&gt;minus&lt;/b&gt; lead (the shorter one).&lt;/li&gt;&lt;li&gt;Ceramic ones use a code: &lt;b&gt;104&lt;/b&gt; = 10 × 10&lt;sup&gt;4&lt;/sup&gt; pF = 100 nF.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;voltage rating&lt;/b&gt; (16 V, 25 V, 50 V …) must never be exceeded.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Smoothing the output of rectifiers.&lt;/li&gt;&lt;li&gt;Coupling audio signals while blocking DC.&lt;/li&gt;&lt;li&gt;Timing, with a resistor: τ = R × C.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Electrolytics dry out and lose capacitance, bulge, or go short. Discharge the capacitor, then measure it on the capacitance range and compare with its marking.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; a large capacitor can stay charged after the power is off; an electrolytic connected backwards can burst.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Che cos'è&lt;/h3&gt;&lt;p&gt;Il &lt;b&gt;condensatore&lt;/b&gt; immagazzina carica elettrica su due armature conduttrici separate da un isolante (il &lt;b&gt;dielettrico&lt;/b&gt;). La carica immagazzinata è &lt;b&gt;Q = C × V&lt;/b&gt;. La capacità si misura in &lt;b&gt;farad (F)&lt;/b&gt;; i valori reali sono in µF, nF e pF.&lt;/p&gt;&lt;p&gt;Una volta carico blocca la corrente continua, ma lascia passare i segnali alternati.&lt;/p&gt;&lt;h3&gt;Simbolo e marcature&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Due linee parallele; il condensatore &lt;b&gt;elettrolitico&lt;/b&gt; ha un segno + o un'armatura curva dal lato negativo, e il suo involucro ha una fascia sul terminale &lt;b&gt;negativo&lt;/b&gt; (il più corto).&lt;/li&gt;&lt;li&gt;I ceramici usano un codice: &lt;b&gt;104&lt;/b&gt; = 10 × 10&lt;sup&gt;4&lt;/sup&gt; pF = 100 nF.&lt;/li&gt;&lt;li&gt;La &lt;b&gt;tensione di lavoro&lt;/b&gt; (16 V, 25 V, 50 V …) non va mai superata.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Usi tipici&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Livellare l'uscita dei raddrizzatori.&lt;/li&gt;&lt;li&gt;Accoppiare segnali audio bloccando la continua.&lt;/li&gt;&lt;li&gt;Temporizzare, insieme a un resistore: τ = R × C.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Guasti e prova&lt;/h3&gt;&lt;p&gt;Gli elettrolitici si seccano e perdono capacità, si gonfiano o vanno in corto. Scarica il condensatore, misuralo sulla portata capacità e confronta con la marcatura.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sicurezza:&lt;/b&gt; un condensatore grande può restare carico dopo lo spegnimento; un elettrolitico collegato al contrario può scoppiare.&lt;/p&gt;</translation>
    </message>
    <message id="Diodo_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;diode&lt;/b&gt; lets current through in one direction only, from the &lt;b&gt;anode (A)&lt;/b&gt; to the &lt;b&gt;cathode (K)&lt;/b&gt;, like a one-way valve. It is made of a junction between P-type and N-type silicon.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Forward&lt;/b&gt; biased (anode more positive) it conducts, with a drop of about &lt;b&gt;0.6–0.7 V&lt;/b&gt; in silicon (0.2–0.4 V in Schottky diodes).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Reverse&lt;/b&gt; biased it blocks, up to its maximum reverse voltage (1000 V for a 1N4007).&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;The arrow points the way conventional current flows; the bar is the cathode. On the body, the &lt;b&gt;ring marks the cathode&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Rectifiers that turn AC into DC.&lt;/li&gt;&lt;li&gt;Protection against reversed batteries.&lt;/li&gt;&lt;li&gt;Across relay coils, to absorb the voltage spike when they switch off.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;On the multimeter's diode range, red probe on the anode: a good silicon diode reads about &lt;b&gt;500–700&lt;/b&gt; (mV). Reversed, the meter shows over range. Zero both ways means &lt;b&gt;shorted&lt;/b&gt;; over range both ways means &lt;b&gt;open&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Che cos'è&lt;/h3&gt;&lt;p&gt;Il &lt;b&gt;diodo&lt;/b&gt; lascia passare la corrente in un solo verso, dall'&lt;b&gt;anodo (A)&lt;/b&gt; al &lt;b&gt;catodo (K)&lt;/b&gt;, come una valvola di non ritorno. È formato da una giunzione tra silicio di tipo P e di tipo N.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;In &lt;b&gt;polarizzazione diretta&lt;/b&gt; (anodo più positivo) conduce, con una caduta di circa &lt;b&gt;0,6–0,7 V&lt;/b&gt; nel silicio (0,2–0,4 V nei diodi Schottky).&lt;/li&gt;&lt;li&gt;In &lt;b&gt;polarizzazione inversa&lt;/b&gt; blocca, fino alla sua tensione inversa massima (1000 V per un 1N4007).&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Simbolo e marcature&lt;/h3&gt;&lt;p&gt;La freccia indica il verso della corrente convenzionale; la barra è il catodo. Sull'involucro &lt;b&gt;l'anello indica il catodo&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Usi tipici&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Raddrizzatori che trasformano l'alternata in continua.&lt;/li&gt;&lt;li&gt;Protezione contro l'inversione della batteria.&lt;/li&gt;&lt;li&gt;In parallelo alle bobine dei relè, per assorbire il picco di tensione allo spegnimento.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Guasti e prova&lt;/h3&gt;&lt;p&gt;Sulla portata diodi del multimetro, puntale rosso sull'anodo: un diodo al silicio sano indica circa &lt;b&gt;500–700&lt;/b&gt; (mV). Invertito, lo strumento segna fuori scala. Zero in entrambi i versi significa &lt;b&gt;in corto&lt;/b&gt;; fuori scala in entrambi significa &lt;b&gt;interrotto&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message id="Potenciometro_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;potentiometer&lt;/b&gt; is a resistor with a third terminal, the &lt;b&gt;wiper&lt;/b&gt;, which slides along a resistive track as you turn the shaft. Between the two outer terminals (1 and 3) the resistance is fixed, the nominal value; between the wiper (2) and either end it varies from about 0 to that value.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A resistor with an arrow pointing at it. The body shows the value and the taper: on many parts &lt;b&gt;B10K&lt;/b&gt; means 10 kΩ &lt;b&gt;linear&lt;/b&gt;, and &lt;b&gt;A10K&lt;/b&gt; means 10 kΩ logarithmic (audio taper, for volume controls). Small ones adjusted with a screwdriver are called &lt;b&gt;trimmers&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Volume and tone controls.&lt;/li&gt;&lt;li&gt;Adjustable voltage divider: the wiper gives any voltage between the two ends.&lt;/li&gt;&lt;li&gt;Position sensors, such as a joystick's axes.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Tracks wear and get dirty: the sound crackles when you turn the knob, or the wiper loses contact. On the ohmmeter, terminals 1–3 must read the nominal value; wiper to one end must change &lt;b&gt;smoothly&lt;/b&gt;, without jumps, as you turn the shaft.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Che cos'è&lt;/h3&gt;&lt;p&gt;Il &lt;b&gt;potenziometro&lt;/b&gt; è un resistore con un terzo terminale, il &lt;b&gt;cursore&lt;/b&gt;, che scorre su una pista resistiva quando si ruota l'albero. Tra i due terminali estremi (1 e 3) la resistenza è fissa, il valore nominale; tra il cursore (2) e uno dei due estremi varia da quasi 0 fino a quel valore.&lt;/p&gt;&lt;h3&gt;Simbolo e marcature&lt;/h3&gt;&lt;p&gt;Un resistore con una freccia puntata su di esso. Il corpo riporta il valore e la curva: su molti modelli &lt;b&gt;B10K&lt;/b&gt; significa 10 kΩ &lt;b&gt;lineare&lt;/b&gt; e &lt;b&gt;A10K&lt;/b&gt; 10 kΩ logaritmico (per il volume). Quelli piccoli, regolati con il cacciavite, si chiamano &lt;b&gt;trimmer&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Usi tipici&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Controlli di volume e di tono.&lt;/li&gt;&lt;li&gt;Partitore di tensione regolabile: il cursore fornisce qualsiasi tensione tra i due estremi.&lt;/li&gt;&lt;li&gt;Sensori di posizione, come gli assi di un joystick.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Guasti e prova&lt;/h3&gt;&lt;p&gt;Le piste si consumano e si sporcano: il suono gracchia quando si gira la manopola, oppure il cursore perde il contatto. Con l'ohmmetro, i terminali 1–3 devono dare il valore nominale; dal cursore a un estremo la lettura deve cambiare in modo &lt;b&gt;graduale&lt;/b&gt;, senza salti, mentre si ruota l'albero.&lt;/p&gt;</translation>
    </message>
    <message id="Transistor_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;bipolar transistor&lt;/b&gt; has three terminals: &lt;b&gt;base (B)&lt;/b&gt;, &lt;b&gt;collector (C)&lt;/b&gt; and &lt;b&gt;emitter (E)&lt;/b&gt;. A small current into the base controls a much larger current from collector to emitter: &lt;b&gt;I&lt;sub&gt;C&lt;/sub&gt; = β × I&lt;sub&gt;B&lt;/sub&gt;&lt;/b&gt;, where the gain β (hFE) is typically between 100 and 500.&lt;/p&gt;&lt;p&gt;There are two kinds: &lt;b&gt;NPN&lt;/b&gt; (current goes into the base) and &lt;b&gt;PNP&lt;/b&gt; (current comes out of it). The arrow on the emitter shows the way conventional current flows.&lt;/p&gt;&lt;h3&gt;Markings&lt;/h3&gt;&lt;p&gt;The part number is printed on the body: BC548 (NPN) and BC558 (PNP) are common in TO-92 cases. The order of the legs differs between models: always check the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Switch:&lt;/b&gt; a microcontroller pin turns on a relay, a motor or many LEDs.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Amplifier:&lt;/b&gt; audio and sensor signals.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;A transistor behaves like two diodes joined at the base. On the diode range (NPN: red probe on the base), B–E and B–C each read about &lt;b&gt;0.6–0.7 V&lt;/b&gt; and nothing the other way; collector–emitter must read open in both directions. A reading near zero means a &lt;b&gt;short&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Che cos'è&lt;/h3&gt;&lt;p&gt;Il &lt;b&gt;transistor bipolare&lt;/b&gt; ha tre terminali: &lt;b&gt;base (B)&lt;/b&gt;, &lt;b&gt;collettore (C)&lt;/b&gt; ed &lt;b&gt;emettitore (E)&lt;/b&gt;. Una piccola corrente nella base comanda una corrente molto più grande dal collettore all'emettitore: &lt;b&gt;I&lt;sub&gt;C&lt;/sub&gt; = β × I&lt;sub&gt;B&lt;/sub&gt;&lt;/b&gt;, dove il guadagno β (hFE) è di solito tra 100 e 500.&lt;/p&gt;&lt;p&gt;Ne esistono due tipi: &lt;b&gt;NPN&lt;/b&gt; (la corrente entra nella base) e &lt;b&gt;PNP&lt;/b&gt; (la corrente ne esce). La freccia sull'emettitore mostra il verso della corrente convenzionale.&lt;/p&gt;&lt;h3&gt;Marcature&lt;/h3&gt;&lt;p&gt;La sigla è stampata sul corpo: BC548 (NPN) e BC558 (PNP) sono comuni in contenitore TO-92. L'ordine dei piedini cambia da un modello all'altro: consulta sempre il datasheet.&lt;/p&gt;&lt;h3&gt;Usi tipici&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Interruttore:&lt;/b&gt; un pin di un microcontrollore comanda un relè, un motore o molti LED.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Amplificatore:&lt;/b&gt; segnali audio e di sensori.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Guasti e prova&lt;/h3&gt;&lt;p&gt;Un transistor si comporta come due diodi uniti nella base. Sulla portata diodi (NPN: puntale rosso sulla base), B–E e B–C indicano ciascuna circa &lt;b&gt;0,6–0,7 V&lt;/b&gt; e nulla nel verso opposto; tra collettore ed emettitore lo strumento deve segnare circuito aperto nei due versi. Una lettura vicina allo zero indica un &lt;b&gt;corto&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message id="Fontes_AC_explicacao">
        <source>&lt;h3&gt;Alternating current&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;AC source&lt;/b&gt; gives a voltage that reverses its polarity over and over, usually following a &lt;b&gt;sine wave&lt;/b&gt;. The number of full cycles per second is the &lt;b&gt;frequency&lt;/b&gt;, in hertz (Hz): the mains runs at 50 or 60 Hz.&lt;/p&gt;&lt;h3&gt;How a generator makes it&lt;/h3&gt;&lt;p&gt;When a coil turns inside a magnetic field, the field through it keeps changing, and a voltage is &lt;b&gt;induced&lt;/b&gt; in the coil (Faraday's law). Half a turn pushes the electrons one way, the next half the other way. That is what the picture shows: the electrons swing to and fro in the wires and the voltmeter's needle swings from + to −. Power stations use the same idea, in huge &lt;b&gt;alternators&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Values&lt;/h3&gt;&lt;p&gt;An AC voltage is usually given as its &lt;b&gt;RMS&lt;/b&gt; value, the DC voltage that would heat a resistor the same way. The peak is √2 times higher: 230 V RMS peaks at about 325 V.&lt;/p&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Use the &lt;b&gt;V~&lt;/b&gt; (ACV) range of the multimeter.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; mains voltage (120 V, 127 V or 220–230 V) can kill. Leave the mains to qualified electricians; learn with low-voltage transformers.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;La corrente alternata&lt;/h3&gt;&lt;p&gt;Una &lt;b&gt;sorgente in alternata&lt;/b&gt; fornisce una tensione che inverte continuamente la polarità, di solito seguendo una &lt;b&gt;sinusoide&lt;/b&gt;. Il numero di cicli completi al secondo è la &lt;b&gt;frequenza&lt;/b&gt;, in hertz (Hz): la rete elettrica lavora a 50 Hz in Europa e a 60 Hz in America.&lt;/p&gt;&lt;h3&gt;Come la produce un generatore&lt;/h3&gt;&lt;p&gt;Quando una bobina ruota in un campo magnetico, il campo che la attraversa cambia di continuo e nella bobina si &lt;b&gt;induce&lt;/b&gt; una tensione (legge di Faraday). Mezzo giro spinge gli elettroni in un verso, il mezzo giro successivo nel verso opposto. È ciò che mostra la figura: gli elettroni vanno avanti e indietro nei fili e la lancetta del voltmetro oscilla dal + al −. Le centrali usano la stessa idea, in enormi &lt;b&gt;alternatori&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;I valori&lt;/h3&gt;&lt;p&gt;Una tensione alternata si indica di solito con il suo &lt;b&gt;valore efficace&lt;/b&gt;, la tensione continua che scalderebbe un resistore allo stesso modo. Il picco è √2 volte più alto: 230 V efficaci arrivano a circa 325 V di picco.&lt;/p&gt;&lt;h3&gt;Come misurarla&lt;/h3&gt;&lt;p&gt;Usa la portata &lt;b&gt;V~&lt;/b&gt; (ACV) del multimetro.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sicurezza:&lt;/b&gt; la tensione di rete (230 V) può uccidere. Lascia la rete agli elettricisti qualificati; impara con trasformatori a bassa tensione.&lt;/p&gt;</translation>
    </message>
    <message id="Gerador_dc_explicacao">
        <source>&lt;h3&gt;From AC to DC&lt;/h3&gt;&lt;p&gt;Inside every rotating generator, the voltage induced in the turning coil alternates. A &lt;b&gt;DC generator&lt;/b&gt; (a &lt;b&gt;dynamo&lt;/b&gt;) adds a &lt;b&gt;commutator&lt;/b&gt;: a ring split into segments, touched by two carbon &lt;b&gt;brushes&lt;/b&gt;. Every half turn, just as the coil's voltage reverses, the commutator swaps the coil's connections, so the output keeps &lt;b&gt;one polarity&lt;/b&gt;: the + terminal stays positive.&lt;/p&gt;&lt;h3&gt;What comes out&lt;/h3&gt;&lt;p&gt;With a single coil the output is a pulsating DC, rising and falling but never changing sign. Real machines use many coils, so the voltage is almost steady. Turning faster, or using a stronger magnet, gives a higher voltage.&lt;/p&gt;&lt;h3&gt;Where it is used&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Old car dynamos (today replaced by alternators with diode rectifiers).&lt;/li&gt;&lt;li&gt;A DC motor whose shaft an outside force turns, in either direction, works as a dynamo (the direction sets the polarity): many wind-up torches do that.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Use the &lt;b&gt;V⎓&lt;/b&gt; (DCV) range, red probe on +. A negative reading just means the probes are swapped.&lt;/p&gt;&lt;h3&gt;Failures&lt;/h3&gt;&lt;p&gt;Worn brushes and a dirty commutator cause sparks and an unsteady voltage.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Dall'alternata alla continua&lt;/h3&gt;&lt;p&gt;In ogni generatore rotante la tensione indotta nella bobina che gira è alternata. Il &lt;b&gt;generatore in continua&lt;/b&gt; (la &lt;b&gt;dinamo&lt;/b&gt;) aggiunge un &lt;b&gt;commutatore&lt;/b&gt;: un anello diviso in lamelle, toccato da due &lt;b&gt;spazzole&lt;/b&gt; di carbone. A ogni mezzo giro, proprio quando la tensione della bobina si inverte, il commutatore scambia i collegamenti della bobina, e l'uscita mantiene &lt;b&gt;una sola polarità&lt;/b&gt;: il morsetto + resta positivo.&lt;/p&gt;&lt;h3&gt;Che cosa esce&lt;/h3&gt;&lt;p&gt;Con una sola bobina l'uscita è una continua pulsante, che sale e scende ma non cambia mai segno. Le macchine reali hanno molte bobine, e la tensione è quasi costante. Girando più in fretta, o con un magnete più forte, la tensione aumenta.&lt;/p&gt;&lt;h3&gt;Dove si usa&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Le dinamo delle auto d'epoca (oggi sostituite da alternatori con diodi raddrizzatori).&lt;/li&gt;&lt;li&gt;Un motore in continua il cui albero viene fatto girare dall'esterno, in un verso o nell'altro, funziona da dinamo (il verso decide la polarità): lo fanno molte torce a manovella.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Come misurarla&lt;/h3&gt;&lt;p&gt;Usa la portata &lt;b&gt;V⎓&lt;/b&gt; (DCV), puntale rosso sul +. Una lettura negativa significa solo che i puntali sono invertiti.&lt;/p&gt;&lt;h3&gt;Guasti&lt;/h3&gt;&lt;p&gt;Spazzole consumate e commutatore sporco provocano scintille e una tensione instabile.&lt;/p&gt;</translation>
    </message>
    <message id="Indutores_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;inductor&lt;/b&gt; is a coil of wire, often wound on a ferrite or iron core. Current through it builds a magnetic field that stores energy, and the coil &lt;b&gt;opposes any change of its current&lt;/b&gt;: V = L × ΔI/Δt. Inductance is measured in &lt;b&gt;henries (H)&lt;/b&gt;; usual values are in mH and µH.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A row of loops; parallel lines beside them mean an iron or ferrite core. Small axial inductors use a colour code like resistors, but the value is in &lt;b&gt;µH&lt;/b&gt;: brown-black-black = 10 µH.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Filters that block high frequencies while DC passes.&lt;/li&gt;&lt;li&gt;Switching power supplies.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Transformers&lt;/b&gt;: two coils on one core; the ratio of their turns sets the ratio of their voltages. Their principle is Faraday's law, which the simulation lets you try.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;The usual fault is a broken winding. On the ohmmeter a good coil reads a &lt;b&gt;low resistance&lt;/b&gt;, from a fraction of an ohm to some hundreds; an open reading means it is broken. Shorted turns need an inductance meter to be found.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; interrupting the current of a coil produces a high voltage spike; that is why relays have a diode across them.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Che cos'è&lt;/h3&gt;&lt;p&gt;L'&lt;b&gt;induttore&lt;/b&gt; è una bobina di filo, spesso avvolta su un nucleo di ferrite o di ferro. La corrente che lo attraversa crea un campo magnetico che immagazzina energia, e la bobina &lt;b&gt;si oppone a ogni variazione della sua corrente&lt;/b&gt;: V = L × ΔI/Δt. L'induttanza si misura in &lt;b&gt;henry (H)&lt;/b&gt;; i valori usuali sono in mH e µH.&lt;/p&gt;&lt;h3&gt;Simbolo e marcature&lt;/h3&gt;&lt;p&gt;Una fila di spire; linee parallele accanto indicano un nucleo di ferro o di ferrite. I piccoli induttori assiali usano un codice colori come i resistori, ma il valore è in &lt;b&gt;µH&lt;/b&gt;: marrone-nero-nero = 10 µH.&lt;/p&gt;&lt;h3&gt;Usi tipici&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Filtri che bloccano le alte frequenze e lasciano passare la continua.&lt;/li&gt;&lt;li&gt;Alimentatori switching.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Trasformatori&lt;/b&gt;: due bobine sullo stesso nucleo; il rapporto tra le spire fissa il rapporto tra le tensioni. Il loro principio è la legge di Faraday, che la simulazione ti fa provare.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Guasti e prova&lt;/h3&gt;&lt;p&gt;Il guasto tipico è un avvolgimento interrotto. Con l'ohmmetro una bobina sana indica una &lt;b&gt;resistenza bassa&lt;/b&gt;, da una frazione di ohm a qualche centinaio; una lettura di circuito aperto significa filo interrotto. Le spire in corto si trovano solo con un misuratore di induttanza.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sicurezza:&lt;/b&gt; interrompere la corrente di una bobina produce un picco di alta tensione; per questo sui relè si mette un diodo in parallelo.&lt;/p&gt;</translation>
    </message>
    <message id="Diodo_zener_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;Zener diode&lt;/b&gt; is made to work &lt;b&gt;in reverse&lt;/b&gt;. Forward it behaves like an ordinary diode (about 0.7 V). Reversed, it blocks until the voltage reaches its &lt;b&gt;Zener voltage V&lt;sub&gt;Z&lt;/sub&gt;&lt;/b&gt;; then it conducts and holds the voltage almost constant, whatever the current within its limits.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A diode whose cathode bar has bent ends, like a Z. The band marks the cathode. The code gives the voltage: &lt;b&gt;5V1&lt;/b&gt; means 5.1 V; in BZX55C5V1, the C means ±5 %. The power rating (0.5 W, 1.3 W) limits the current.&lt;/p&gt;&lt;h3&gt;A simple regulator&lt;/h3&gt;&lt;p&gt;The Zener always needs a &lt;b&gt;series resistor&lt;/b&gt;, which takes the difference of voltage: &lt;b&gt;R = (V&lt;sub&gt;in&lt;/sub&gt; − V&lt;sub&gt;Z&lt;/sub&gt;) / I&lt;/b&gt;. Example: from 12 V to 5.1 V at 20 mA, R = 6.9 / 0.02 ≈ 345 Ω, so use 330 Ω. The calculator does this for you.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Simple voltage regulators and references.&lt;/li&gt;&lt;li&gt;Protecting inputs against overvoltage.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the diode range it reads like an ordinary diode: about 0.7 V forward and open reversed, since the meter's few volts do not reach V&lt;sub&gt;Z&lt;/sub&gt;. Zero both ways means it is shorted.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Che cos'è&lt;/h3&gt;&lt;p&gt;Il &lt;b&gt;diodo Zener&lt;/b&gt; è fatto per lavorare &lt;b&gt;in inversa&lt;/b&gt;. In diretta si comporta come un diodo normale (circa 0,7 V). In inversa blocca finché la tensione non raggiunge la sua &lt;b&gt;tensione Zener V&lt;sub&gt;Z&lt;/sub&gt;&lt;/b&gt;; allora conduce e mantiene la tensione quasi costante, qualunque sia la corrente entro i suoi limiti.&lt;/p&gt;&lt;h3&gt;Simbolo e marcature&lt;/h3&gt;&lt;p&gt;Un diodo con la barra del catodo piegata alle estremità, come una Z. La fascia indica il catodo. La sigla dà la tensione: &lt;b&gt;5V1&lt;/b&gt; significa 5,1 V; in BZX55C5V1 la C indica ±5 %. La potenza (0,5 W, 1,3 W) limita la corrente.&lt;/p&gt;&lt;h3&gt;Un regolatore semplice&lt;/h3&gt;&lt;p&gt;Lo Zener ha sempre bisogno di un &lt;b&gt;resistore in serie&lt;/b&gt;, che assorbe la differenza di tensione: &lt;b&gt;R = (V&lt;sub&gt;in&lt;/sub&gt; − V&lt;sub&gt;Z&lt;/sub&gt;) / I&lt;/b&gt;. Esempio: da 12 V a 5,1 V con 20 mA, R = 6,9 / 0,02 ≈ 345 Ω, quindi si usa 330 Ω. Il calcolatore fa il conto per te.&lt;/p&gt;&lt;h3&gt;Usi tipici&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Regolatori e riferimenti di tensione semplici.&lt;/li&gt;&lt;li&gt;Protezione degli ingressi dalle sovratensioni.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Prova&lt;/h3&gt;&lt;p&gt;Sulla portata diodi si misura come un diodo normale: circa 0,7 V in diretta e aperto in inversa, perché i pochi volt del multimetro non arrivano a V&lt;sub&gt;Z&lt;/sub&gt;. Zero nei due versi indica un corto.&lt;/p&gt;</translation>
    </message>
    <message id="TRIAC_texto_explicativos">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;TRIAC&lt;/b&gt; is an electronic switch for &lt;b&gt;alternating current&lt;/b&gt;. It has two main terminals, &lt;b&gt;A1&lt;/b&gt; and &lt;b&gt;A2&lt;/b&gt; (also called MT1 and MT2), and a &lt;b&gt;gate (G)&lt;/b&gt;. It blocks in both directions until a small pulse of current in the gate turns it on; then it conducts in either direction and stays on until its current falls almost to zero, which in AC happens at the end of each half-cycle.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;Two diodes back to back between two bars, with the gate near A1. Common parts are the BT136 and BTA16 in TO-220 cases; the datasheet gives the order of the legs.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Lamp dimmers and motor speed controls: the later in each half-cycle it is triggered, the less power reaches the load.&lt;/li&gt;&lt;li&gt;Solid-state relays.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;It is often triggered through a &lt;b&gt;DIAC&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;On the ohmmeter, A1–A2 must read open both ways; a short there is the usual failure. With an analog meter on ×1 Ω, briefly joining the gate to A2 turns it on and the needle moves.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; TRIAC circuits work on the mains and all their parts, the heatsink included, can be live.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Che cos'è&lt;/h3&gt;&lt;p&gt;Il &lt;b&gt;TRIAC&lt;/b&gt; è un interruttore elettronico per la &lt;b&gt;corrente alternata&lt;/b&gt;. Ha due terminali principali, &lt;b&gt;A1&lt;/b&gt; e &lt;b&gt;A2&lt;/b&gt; (detti anche MT1 e MT2), e un &lt;b&gt;gate (G)&lt;/b&gt;. Blocca in entrambi i versi finché un piccolo impulso di corrente nel gate non lo innesca; allora conduce in un verso o nell'altro e resta acceso finché la sua corrente non scende quasi a zero, cosa che in alternata avviene alla fine di ogni semionda.&lt;/p&gt;&lt;h3&gt;Simbolo e marcature&lt;/h3&gt;&lt;p&gt;Due diodi in antiparallelo tra due barre, con il gate dalla parte di A1. Componenti comuni sono il BT136 e il BTA16 in contenitore TO-220; il datasheet dà l'ordine dei piedini.&lt;/p&gt;&lt;h3&gt;Usi tipici&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Regolatori di luce (dimmer) e di velocità dei motori: più tardi viene innescato in ogni semionda, meno potenza arriva al carico.&lt;/li&gt;&lt;li&gt;Relè a stato solido.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Spesso viene innescato tramite un &lt;b&gt;DIAC&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Guasti e prova&lt;/h3&gt;&lt;p&gt;Con l'ohmmetro A1–A2 deve risultare aperto nei due versi; il corto lì è il guasto più comune. Con un multimetro analogico su ×1 Ω, collegando per un istante il gate ad A2 il TRIAC si innesca e la lancetta si sposta.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sicurezza:&lt;/b&gt; i circuiti con TRIAC lavorano sulla rete e tutte le loro parti, dissipatore compreso, possono essere in tensione.&lt;/p&gt;</translation>
    </message>
    <message id="Fet_explicao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;field-effect transistor&lt;/b&gt; (FET) is controlled by a &lt;b&gt;voltage&lt;/b&gt; on its &lt;b&gt;gate (G)&lt;/b&gt;, not by a current: almost no current flows into the gate. The current runs through a channel from &lt;b&gt;drain (D)&lt;/b&gt; to &lt;b&gt;source (S)&lt;/b&gt;.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;JFET:&lt;/b&gt; the gate is a junction with the channel. An N-channel JFET conducts with 0 V on the gate; a negative gate voltage narrows the channel until the current stops.&lt;/li&gt;&lt;li&gt;&lt;b&gt;MOSFET:&lt;/b&gt; the gate is insulated by a thin layer of oxide. Power MOSFETs switch many amperes.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A line for the channel, with the gate arrow pointing in for N-channel. Common parts: BF245 and 2N5457 (JFETs), IRF540 and 2N7000 (MOSFETs). Check the pin order in the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Amplifiers with a very high input resistance.&lt;/li&gt;&lt;li&gt;Switches for motors and LED strips driven by a microcontroller.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;A JFET's gate–channel junction acts like a diode: on the diode range, about 0.6–0.7 V from gate to drain and to source (red on the gate for N-channel). Drain–source reads a modest resistance both ways.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Careful:&lt;/b&gt; static electricity from your body can destroy a MOSFET's gate; touch something earthed before handling one.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Che cos'è&lt;/h3&gt;&lt;p&gt;Il &lt;b&gt;transistor a effetto di campo&lt;/b&gt; (FET) è comandato da una &lt;b&gt;tensione&lt;/b&gt; sul &lt;b&gt;gate (G)&lt;/b&gt;, non da una corrente: nel gate non entra quasi corrente. La corrente passa in un canale, dal &lt;b&gt;drain (D)&lt;/b&gt; al &lt;b&gt;source (S)&lt;/b&gt;.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;JFET:&lt;/b&gt; il gate forma una giunzione con il canale. Un JFET a canale N conduce con 0 V sul gate; una tensione di gate negativa restringe il canale fino a fermare la corrente.&lt;/li&gt;&lt;li&gt;&lt;b&gt;MOSFET:&lt;/b&gt; il gate è isolato da un sottile strato di ossido. I MOSFET di potenza commutano molti ampere.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Simbolo e marcature&lt;/h3&gt;&lt;p&gt;Una linea per il canale, con la freccia del gate rivolta verso l'interno per il canale N. Sigle comuni: BF245 e 2N5457 (JFET), IRF540 e 2N7000 (MOSFET). Controlla l'ordine dei piedini sul datasheet.&lt;/p&gt;&lt;h3&gt;Usi tipici&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Amplificatori con resistenza d'ingresso altissima.&lt;/li&gt;&lt;li&gt;Interruttori per motori e strisce LED comandati da un microcontrollore.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Guasti e prova&lt;/h3&gt;&lt;p&gt;La giunzione gate–canale di un JFET si comporta come un diodo: sulla portata diodi, circa 0,6–0,7 V dal gate verso il drain e verso il source (rosso sul gate per il canale N). Tra drain e source si legge una resistenza moderata nei due versi.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Attenzione:&lt;/b&gt; l'elettricità statica del corpo può distruggere il gate di un MOSFET; tocca qualcosa collegato a terra prima di maneggiarlo.&lt;/p&gt;</translation>
    </message>
    <message id="SCR_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;SCR&lt;/b&gt; (silicon-controlled rectifier, a thyristor) is a diode that does not conduct until it is told to. It has an &lt;b&gt;anode (A)&lt;/b&gt;, a &lt;b&gt;cathode (K)&lt;/b&gt; and a &lt;b&gt;gate (G)&lt;/b&gt;. With the anode positive, a short pulse of current into the gate turns it on, and it &lt;b&gt;stays on&lt;/b&gt; (it latches) even after the pulse ends, until the current through it falls below its &lt;b&gt;holding current&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A diode with a gate lead at the cathode. Common ones are the TIC106, in a TO-220 case, and the C106, in the smaller TO-126/TO-225 case; the datasheet gives the order of the legs.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Controlled rectifiers and motor controls.&lt;/li&gt;&lt;li&gt;Alarms that stay on once triggered.&lt;/li&gt;&lt;li&gt;“Crowbar” protection that shorts a supply on overvoltage.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Anode–cathode must read open both ways; a short there is the usual failure. With an analog meter on ×1 Ω, put the lead carrying the meter's positive voltage on the anode (on many analog meters that is the black one) and the other on the cathode, then touch the gate to the anode for a moment: the SCR turns on and stays on while the meter holds it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; SCR power circuits often work on the mains.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Che cos'è&lt;/h3&gt;&lt;p&gt;L'&lt;b&gt;SCR&lt;/b&gt; (raddrizzatore controllato al silicio, un tiristore) è un diodo che conduce solo quando riceve il comando. Ha &lt;b&gt;anodo (A)&lt;/b&gt;, &lt;b&gt;catodo (K)&lt;/b&gt; e &lt;b&gt;gate (G)&lt;/b&gt;. Con l'anodo positivo, un breve impulso di corrente nel gate lo innesca, e &lt;b&gt;resta in conduzione&lt;/b&gt; (resta agganciato) anche dopo la fine dell'impulso, finché la corrente non scende sotto la sua &lt;b&gt;corrente di mantenimento&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Simbolo e marcature&lt;/h3&gt;&lt;p&gt;Un diodo con un terminale di gate dalla parte del catodo. Sono comuni il TIC106, in contenitore TO-220, e il C106, nel contenitore più piccolo TO-126/TO-225; il datasheet dà l'ordine dei piedini.&lt;/p&gt;&lt;h3&gt;Usi tipici&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Raddrizzatori controllati e regolatori per motori.&lt;/li&gt;&lt;li&gt;Allarmi che restano attivi una volta scattati.&lt;/li&gt;&lt;li&gt;Protezione “crowbar”, che cortocircuita un alimentatore in caso di sovratensione.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Guasti e prova&lt;/h3&gt;&lt;p&gt;Anodo–catodo deve risultare aperto nei due versi; il corto lì è il guasto più comune. Con un multimetro analogico su ×1 Ω, metti sull'anodo il puntale che porta il positivo della pila interna (in molti analogici è il nero) e l'altro sul catodo, poi tocca per un istante l'anodo con il gate: l'SCR si innesca e resta in conduzione finché lo strumento lo alimenta.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sicurezza:&lt;/b&gt; i circuiti di potenza con SCR lavorano spesso sulla rete.&lt;/p&gt;</translation>
    </message>
    <message id="Diac_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;DIAC&lt;/b&gt; is a trigger diode with two terminals and no gate. It blocks in both directions until the voltage across it reaches its &lt;b&gt;breakover voltage&lt;/b&gt;, about &lt;b&gt;30 V&lt;/b&gt; (28–36 V for the DB3). Then it suddenly conducts and the voltage across it falls back, while the current rises: a short, sharp pulse.&lt;/p&gt;&lt;p&gt;It works the same with either polarity, so it suits alternating current.&lt;/p&gt;&lt;h3&gt;The demonstration&lt;/h3&gt;&lt;p&gt;Turn the supply up with the slider. Below breakover the DIAC holds the whole supply and no current flows. From 31 V it breaks over and conducts: the reading across it drops and the lamp lights.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;Two diodes back to back between two bars. The DB3 comes in a small glass body with two leads; since it is symmetrical, it has no polarity band.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Triggering TRIACs in lamp dimmers: a resistor and a capacitor delay the voltage, and when it reaches 30 V the DIAC fires the TRIAC's gate.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;A good DIAC reads &lt;b&gt;open&lt;/b&gt; both ways on an ohmmeter, since the meter's voltage is far below 30 V. A low reading means it is shorted. Checking its breakover needs a supply of about 40–50 V through a series resistor, since a DB3 may break over anywhere from 28 to 36 V.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Che cos'è&lt;/h3&gt;&lt;p&gt;Il &lt;b&gt;DIAC&lt;/b&gt; è un diodo di innesco con due terminali e senza gate. Blocca in entrambi i versi finché la tensione ai suoi capi non raggiunge la &lt;b&gt;tensione di breakover&lt;/b&gt;, circa &lt;b&gt;30 V&lt;/b&gt; (28–36 V per il DB3). Allora conduce all'improvviso e la tensione ai suoi capi ricade, mentre la corrente sale: un impulso breve e netto.&lt;/p&gt;&lt;p&gt;Funziona allo stesso modo con entrambe le polarità, per questo è adatto alla corrente alternata.&lt;/p&gt;&lt;h3&gt;La dimostrazione&lt;/h3&gt;&lt;p&gt;Alza la tensione con il cursore. Sotto il breakover il DIAC sostiene tutta la tensione e non passa corrente. Da 31 V innesca e conduce: la lettura ai suoi capi crolla e la lampada si accende.&lt;/p&gt;&lt;h3&gt;Simbolo e marcature&lt;/h3&gt;&lt;p&gt;Due diodi in antiparallelo tra due barre. Il DB3 ha un piccolo corpo di vetro con due terminali; essendo simmetrico, non ha fascia di polarità.&lt;/p&gt;&lt;h3&gt;Usi tipici&lt;/h3&gt;&lt;p&gt;Innescare i TRIAC nei dimmer: un resistore e un condensatore ritardano la tensione, e quando arriva a 30 V il DIAC fa scattare il gate del TRIAC.&lt;/p&gt;&lt;h3&gt;Prova&lt;/h3&gt;&lt;p&gt;Un DIAC sano risulta &lt;b&gt;aperto&lt;/b&gt; nei due versi all'ohmmetro, perché la tensione dello strumento è molto inferiore a 30 V. Una lettura bassa indica un corto. Per verificarne il breakover serve un alimentatore da circa 40–50 V attraverso un resistore in serie, perché un DB3 può innescare in un punto qualsiasi fra 28 e 36 V.&lt;/p&gt;</translation>
    </message>
    <message id="Microfone_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;microphone&lt;/b&gt; turns sound into an electrical signal. Sound is a wave of pressure in the air; it pushes a thin &lt;b&gt;membrane&lt;/b&gt; (diaphragm) back and forth, and the microphone turns that motion into a voltage that follows the sound, as the clip shows.&lt;/p&gt;&lt;h3&gt;Kinds&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Electret:&lt;/b&gt; a capacitor whose membrane is a permanently charged film, with a small JFET inside the capsule. It needs a supply, usually 1.5–10 V through a resistor of 2.2–10 kΩ. It is the one in phones and headsets.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dynamic:&lt;/b&gt; the membrane moves a coil in front of a magnet and induces a voltage, like a tiny generator. It needs no supply.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Piezoelectric:&lt;/b&gt; a crystal that makes a voltage when it is bent.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and connection&lt;/h3&gt;&lt;p&gt;A circle with a bar on one side. On an electret capsule, the terminal joined to the metal case is the &lt;b&gt;negative&lt;/b&gt; one.&lt;/p&gt;&lt;h3&gt;Amplifying&lt;/h3&gt;&lt;p&gt;The signal is only some millivolts, so it goes through an &lt;b&gt;amplifier&lt;/b&gt;; see the amplifier circuit.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;A dynamic microphone's coil reads some hundreds of ohms on the ohmmeter. For an electret, power it through its resistor: the output pin should sit at a DC voltage between 0 V and the supply, and the signal appears when you speak.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Che cos'è&lt;/h3&gt;&lt;p&gt;Il &lt;b&gt;microfono&lt;/b&gt; trasforma il suono in un segnale elettrico. Il suono è un'onda di pressione nell'aria; spinge avanti e indietro una sottile &lt;b&gt;membrana&lt;/b&gt; (diaframma), e il microfono converte quel movimento in una tensione che segue il suono, come mostra la clip.&lt;/p&gt;&lt;h3&gt;Tipi&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;A elettrete:&lt;/b&gt; un condensatore la cui membrana è una pellicola carica in modo permanente, con un piccolo JFET dentro la capsula. Va alimentato, di solito a 1,5–10 V attraverso un resistore da 2,2–10 kΩ. È quello dei telefoni e delle cuffie con microfono.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dinamico:&lt;/b&gt; la membrana muove una bobina davanti a un magnete e induce una tensione, come un piccolo generatore. Non ha bisogno di alimentazione.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Piezoelettrico:&lt;/b&gt; un cristallo che produce una tensione quando viene deformato.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Simbolo e collegamento&lt;/h3&gt;&lt;p&gt;Un cerchio con una barra su un lato. Nella capsula a elettrete il terminale collegato all'involucro metallico è il &lt;b&gt;negativo&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;L'amplificazione&lt;/h3&gt;&lt;p&gt;Il segnale è di pochi millivolt, perciò passa per un &lt;b&gt;amplificatore&lt;/b&gt;: guarda il circuito amplificatore.&lt;/p&gt;&lt;h3&gt;Prova&lt;/h3&gt;&lt;p&gt;La bobina di un microfono dinamico misura qualche centinaio di ohm all'ohmmetro. Un elettrete va alimentato attraverso il suo resistore: il piedino d'uscita si porta a una tensione continua tra 0 V e l'alimentazione, e il segnale compare quando si parla.&lt;/p&gt;</translation>
    </message>
    <message id="Fototransistor_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;phototransistor&lt;/b&gt; is a bipolar transistor whose base is lit through a clear window or lens. Light falling on the base–collector junction frees charges that act as a base current, so the &lt;b&gt;collector current grows with the light&lt;/b&gt;. In the dark only a tiny leakage current flows.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A transistor symbol with two arrows pointing in (the light). Most have only two legs, &lt;b&gt;collector (C)&lt;/b&gt; and &lt;b&gt;emitter (E)&lt;/b&gt;; the base is not brought out. Many are sensitive to infrared and have a dark filter body. Which leg is which depends on the model: check the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Light barriers and counters.&lt;/li&gt;&lt;li&gt;Line-following robots, with an infrared LED beside it.&lt;/li&gt;&lt;li&gt;Optocouplers, which pass a signal through light while keeping two circuits electrically apart.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;How to connect it&lt;/h3&gt;&lt;p&gt;With a resistor from the supply to the collector (10 kΩ, for example), the collector voltage falls as the light grows: a microcontroller can read it.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the ohmmeter (meter's positive on the collector for NPN), the collector–emitter resistance must be very high in the dark and drop clearly when you shine a light on it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Che cos'è&lt;/h3&gt;&lt;p&gt;Il &lt;b&gt;fototransistor&lt;/b&gt; è un transistor bipolare la cui base viene illuminata attraverso una finestra o una lente trasparente. La luce che colpisce la giunzione base–collettore libera cariche che fanno da corrente di base, perciò &lt;b&gt;la corrente di collettore cresce con la luce&lt;/b&gt;. Al buio scorre solo una minima corrente di dispersione.&lt;/p&gt;&lt;h3&gt;Simbolo e marcature&lt;/h3&gt;&lt;p&gt;Il simbolo del transistor con due frecce rivolte verso l'interno (la luce). La maggior parte ha solo due terminali, &lt;b&gt;collettore (C)&lt;/b&gt; ed &lt;b&gt;emettitore (E)&lt;/b&gt;; la base non è accessibile. Molti sono sensibili all'infrarosso e hanno il corpo scuro che filtra la luce visibile. Quale terminale sia l'uno o l'altro dipende dal modello: consulta il datasheet.&lt;/p&gt;&lt;h3&gt;Usi tipici&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Barriere ottiche e contatori.&lt;/li&gt;&lt;li&gt;Robot inseguitori di linea, con un LED infrarosso accanto.&lt;/li&gt;&lt;li&gt;Fotoaccoppiatori, che trasmettono un segnale con la luce tenendo due circuiti elettricamente separati.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Come collegarlo&lt;/h3&gt;&lt;p&gt;Con un resistore dall'alimentazione al collettore (per esempio 10 kΩ), la tensione sul collettore scende quando la luce aumenta: un microcontrollore la può leggere.&lt;/p&gt;&lt;h3&gt;Prova&lt;/h3&gt;&lt;p&gt;All'ohmmetro (positivo dello strumento sul collettore per un NPN), la resistenza collettore–emettitore dev'essere altissima al buio e scendere nettamente quando lo si illumina.&lt;/p&gt;</translation>
    </message>
    <message id="Capacitor_variavel_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;variable capacitor&lt;/b&gt; is a capacitor whose capacitance can be changed. Capacitance grows with the area of the plates that face each other and falls with the distance between them: &lt;b&gt;C = ε × A / d&lt;/b&gt;. Turning the shaft slides a set of moving plates between fixed ones, changing the overlapping area.&lt;/p&gt;&lt;h3&gt;Kinds&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tuning capacitor:&lt;/b&gt; metal plates in air, from about 10 to 365 pF, turned by a knob. Often two or more sections (gangs) turn together.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Trimmer:&lt;/b&gt; a small capacitor adjusted once with a screwdriver to calibrate a circuit, a few pF to some tens of pF.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Varicap diode:&lt;/b&gt; a diode whose capacitance changes with the reverse voltage, for electronic tuning.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol&lt;/h3&gt;&lt;p&gt;The capacitor symbol crossed by a diagonal arrow (a trimmer has a small T instead of the arrowhead).&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Tuning a radio: with a coil it forms a resonant circuit whose frequency is &lt;b&gt;f = 1 / (2π√(LC))&lt;/b&gt;. Turning the knob changes C and so the station received.&lt;/p&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Bent plates can touch and cause a short: on the ohmmeter the reading must stay &lt;b&gt;open&lt;/b&gt; over the whole turn. Values of some pF need a capacitance meter with a low range.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Che cos'è&lt;/h3&gt;&lt;p&gt;Il &lt;b&gt;condensatore variabile&lt;/b&gt; è un condensatore di cui si può cambiare la capacità. La capacità cresce con la superficie delle armature affacciate e diminuisce con la distanza tra loro: &lt;b&gt;C = ε × A / d&lt;/b&gt;. Ruotando l'albero, un pacco di lamine mobili entra tra le lamine fisse e cambia la superficie affacciata.&lt;/p&gt;&lt;h3&gt;Tipi&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Condensatore di sintonia:&lt;/b&gt; lamine metalliche in aria, da circa 10 a 365 pF, ruotate da una manopola. Spesso due o più sezioni ruotano insieme.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Compensatore (trimmer):&lt;/b&gt; un piccolo condensatore regolato una volta con il cacciavite per tarare un circuito, da pochi pF a qualche decina di pF.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Diodo varicap:&lt;/b&gt; un diodo la cui capacità cambia con la tensione inversa, per la sintonia elettronica.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Simbolo&lt;/h3&gt;&lt;p&gt;Il simbolo del condensatore attraversato da una freccia obliqua (nel compensatore, una piccola T al posto della punta).&lt;/p&gt;&lt;h3&gt;Usi tipici&lt;/h3&gt;&lt;p&gt;Sintonizzare una radio: con una bobina forma un circuito risonante la cui frequenza è &lt;b&gt;f = 1 / (2π√(LC))&lt;/b&gt;. Girando la manopola cambia C e quindi la stazione ricevuta.&lt;/p&gt;&lt;h3&gt;Guasti e prova&lt;/h3&gt;&lt;p&gt;Lamine piegate possono toccarsi e creare un corto: all'ohmmetro la lettura deve restare &lt;b&gt;aperta&lt;/b&gt; per tutta la rotazione. Valori di pochi pF richiedono un capacimetro con portata bassa.&lt;/p&gt;</translation>
    </message>
    <message id="TJU_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;unijunction transistor&lt;/b&gt; (UJT) is a bar of N-type silicon with a contact at each end, &lt;b&gt;base 1 (B1)&lt;/b&gt; and &lt;b&gt;base 2 (B2)&lt;/b&gt;, and a P-type &lt;b&gt;emitter (E)&lt;/b&gt; joined to the bar in between. While the emitter voltage is low, almost no current flows into it. When it reaches the &lt;b&gt;peak voltage&lt;/b&gt; V&lt;sub&gt;P&lt;/sub&gt; ≈ η × V&lt;sub&gt;BB&lt;/sub&gt; + 0.6 V, the region from emitter to B1 suddenly conducts (a negative resistance) until the current falls again.&lt;/p&gt;&lt;p&gt;η, the &lt;b&gt;intrinsic standoff ratio&lt;/b&gt;, is usually between 0.5 and 0.8.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A bar with B1 and B2 at its ends and the emitter arrow slanting in. The 2N2646, in a small metal can, is the classic part.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;The &lt;b&gt;relaxation oscillator&lt;/b&gt;: a resistor charges a capacitor on the emitter; at V&lt;sub&gt;P&lt;/sub&gt; the UJT discharges it through B1, and the cycle repeats, giving pulses at f ≈ 1 / (R × C × ln(1/(1 − η))). Those pulses trigger SCRs and TRIACs or drive simple timers.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;Between B1 and B2 the ohmmeter reads the &lt;b&gt;interbase resistance&lt;/b&gt;, about 4.7–9.1 kΩ, the same both ways. Emitter to B1 and emitter to B2 each behave like a diode with the emitter as anode.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Che cos'è&lt;/h3&gt;&lt;p&gt;Il &lt;b&gt;transistor a unigiunzione&lt;/b&gt; (UJT) è una barretta di silicio di tipo N con un contatto a ogni estremo, &lt;b&gt;base 1 (B1)&lt;/b&gt; e &lt;b&gt;base 2 (B2)&lt;/b&gt;, e un &lt;b&gt;emettitore (E)&lt;/b&gt; di tipo P unito alla barretta in mezzo. Finché la tensione di emettitore è bassa, quasi non vi entra corrente. Quando raggiunge la &lt;b&gt;tensione di picco&lt;/b&gt; V&lt;sub&gt;P&lt;/sub&gt; ≈ η × V&lt;sub&gt;BB&lt;/sub&gt; + 0,6 V, la zona tra emettitore e B1 diventa di colpo conduttiva (resistenza negativa), finché la corrente non ricade.&lt;/p&gt;&lt;p&gt;η, il &lt;b&gt;rapporto intrinseco&lt;/b&gt;, è di solito tra 0,5 e 0,8.&lt;/p&gt;&lt;h3&gt;Simbolo e marcature&lt;/h3&gt;&lt;p&gt;Una barra con B1 e B2 alle estremità e la freccia dell'emettitore che arriva di sbieco. Il 2N2646, in un piccolo contenitore metallico, è il componente classico.&lt;/p&gt;&lt;h3&gt;Usi tipici&lt;/h3&gt;&lt;p&gt;L'&lt;b&gt;oscillatore a rilassamento&lt;/b&gt;: un resistore carica un condensatore sull'emettitore; a V&lt;sub&gt;P&lt;/sub&gt; l'UJT lo scarica attraverso B1 e il ciclo si ripete, dando impulsi a f ≈ 1 / (R × C × ln(1/(1 − η))). Questi impulsi innescano SCR e TRIAC o realizzano temporizzatori semplici.&lt;/p&gt;&lt;h3&gt;Prova&lt;/h3&gt;&lt;p&gt;Tra B1 e B2 l'ohmmetro legge la &lt;b&gt;resistenza interbase&lt;/b&gt;, circa 4,7–9,1 kΩ, uguale nei due versi. Emettitore–B1 ed emettitore–B2 si comportano ciascuno come un diodo con l'emettitore come anodo.&lt;/p&gt;</translation>
    </message>
    <message id="Led_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;LED&lt;/b&gt; (light-emitting diode) is a diode that gives off light when current flows through it forward, from &lt;b&gt;anode (A)&lt;/b&gt; to &lt;b&gt;cathode (K)&lt;/b&gt;. The colour depends on the semiconductor, and so does its &lt;b&gt;forward voltage&lt;/b&gt;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;red: about 1.8–2.0 V; yellow: 2.0–2.2 V;&lt;/li&gt;&lt;li&gt;green: 2.0–2.2 V for the common yellowish green, 3.0–3.2 V for a bright pure green;&lt;/li&gt;&lt;li&gt;blue and white: 3.0–3.3 V.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A typical 5 mm LED works at &lt;b&gt;10–20 mA&lt;/b&gt;. It withstands only about 5 V in reverse.&lt;/p&gt;&lt;h3&gt;Identifying the leads&lt;/h3&gt;&lt;p&gt;The &lt;b&gt;longer leg is the anode&lt;/b&gt;; the cathode is the shorter leg, on the side where the rim of the body is flat.&lt;/p&gt;&lt;h3&gt;Always with a resistor&lt;/h3&gt;&lt;p&gt;An LED connected straight to a battery draws too much current and burns. A series resistor sets the current: &lt;b&gt;R = (V&lt;sub&gt;supply&lt;/sub&gt; − V&lt;sub&gt;LED&lt;/sub&gt;) / I&lt;/b&gt;. Example: a red LED on 5 V at 15 mA needs (5 − 2) / 0.015 = 200 Ω; use 220 Ω. The calculator does the arithmetic.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Indicators, displays, lamps and infrared remote controls.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the diode range, red probe on the anode: the meter reads its forward voltage and the LED may glow faintly. Reversed it reads open.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Che cos'è&lt;/h3&gt;&lt;p&gt;Il &lt;b&gt;LED&lt;/b&gt; (diodo a emissione di luce) è un diodo che emette luce quando la corrente lo attraversa in diretta, dall'&lt;b&gt;anodo (A)&lt;/b&gt; al &lt;b&gt;catodo (K)&lt;/b&gt;. Il colore dipende dal semiconduttore, e così la sua &lt;b&gt;tensione diretta&lt;/b&gt;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;rosso: circa 1,8–2,0 V; giallo: 2,0–2,2 V;&lt;/li&gt;&lt;li&gt;verde: 2,0–2,2 V per il verde comune (giallastro), 3,0–3,2 V per un verde puro ad alta luminosità;&lt;/li&gt;&lt;li&gt;blu e bianco: 3,0–3,3 V.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Un LED comune da 5 mm lavora a &lt;b&gt;10–20 mA&lt;/b&gt;. In inversa sopporta solo circa 5 V.&lt;/p&gt;&lt;h3&gt;Riconoscere i terminali&lt;/h3&gt;&lt;p&gt;Il &lt;b&gt;terminale più lungo è l'anodo&lt;/b&gt;; il catodo è il più corto, dal lato in cui il bordo del corpo è piatto.&lt;/p&gt;&lt;h3&gt;Sempre con un resistore&lt;/h3&gt;&lt;p&gt;Un LED collegato direttamente a una batteria assorbe troppa corrente e si brucia. Un resistore in serie fissa la corrente: &lt;b&gt;R = (V&lt;sub&gt;alim&lt;/sub&gt; − V&lt;sub&gt;LED&lt;/sub&gt;) / I&lt;/b&gt;. Esempio: un LED rosso a 5 V con 15 mA richiede (5 − 2) / 0,015 = 200 Ω; si usa 220 Ω. Il calcolatore fa il conto.&lt;/p&gt;&lt;h3&gt;Usi tipici&lt;/h3&gt;&lt;p&gt;Spie, display, illuminazione e telecomandi a infrarossi.&lt;/p&gt;&lt;h3&gt;Prova&lt;/h3&gt;&lt;p&gt;Sulla portata diodi, puntale rosso sull'anodo: lo strumento indica la tensione diretta e il LED può accendersi debolmente. Invertito, risulta aperto.&lt;/p&gt;</translation>
    </message>
    <message id="gerador_dc_legenda">
        <source>Inside the dynamo the turning coil's voltage still alternates, so the needle, wired straight to the coil, swings both ways; the commutator and its brushes hand the outside circuit one polarity only.</source>
        <translation>Dentro la dinamo la tensione della bobina che gira resta alternata, perciò la lancetta, collegata direttamente alla bobina, oscilla nei due versi; il commutatore e le spazzole danno al circuito esterno una sola polarità.</translation>
    </message>
    <message id="dial_posicao">
        <source>Dial: %1</source>
        <translation>Selettore: %1</translation>
    </message>
    <message id="dial_desligado">
        <source>off</source>
        <translation>spento</translation>
    </message>
    <message id="dial_diodo">
        <source>diode test</source>
        <translation>prova diodi</translation>
    </message>
    <message id="dial_volts_dc">
        <source>%1 volts DC</source>
        <translation>%1 volt in continua</translation>
    </message>
    <message id="dial_milivolts_dc">
        <source>%1 millivolts DC</source>
        <translation>%1 millivolt in continua</translation>
    </message>
    <message id="dial_volts_ac">
        <source>%1 volts AC</source>
        <translation>%1 volt in alternata</translation>
    </message>
    <message id="dial_ohms">
        <source>%1 ohms</source>
        <translation>%1 ohm</translation>
    </message>
    <message id="dial_kiloohms">
        <source>%1 kilohms</source>
        <translation>%1 kiloohm</translation>
    </message>
    <message id="dial_ohms_vezes">
        <source>ohms, times %1</source>
        <translation>ohm, per %1</translation>
    </message>
    <message id="dial_amperes_dc">
        <source>%1 amps DC</source>
        <translation>%1 ampere in continua</translation>
    </message>
    <message id="dial_miliamperes_dc">
        <source>%1 milliamps DC</source>
        <translation>%1 milliampere in continua</translation>
    </message>
    <message id="dial_microamperes_dc">
        <source>%1 microamps DC</source>
        <translation>%1 microampere in continua</translation>
    </message>
    <message id="visor_leitura">
        <source>Display: %1</source>
        <translation>Display: %1</translation>
    </message>
    <message id="visor_apagado">
        <source>Display: blank</source>
        <translation>Display: spento</translation>
    </message>
    <message id="visor_fora">
        <source>Display: 1, out of range</source>
        <translation>Display: 1, fuori scala</translation>
    </message>
    <message id="agulha_ohms">
        <source>Needle: about %1 ohms</source>
        <translation>Lancetta: circa %1 ohm</translation>
    </message>
    <message id="agulha_infinito">
        <source>Needle: infinite</source>
        <translation>Lancetta: infinito</translation>
    </message>
    <message id="ponteira_verm_nome">
        <source>Red probe</source>
        <translation>Puntale rosso</translation>
    </message>
    <message id="ponteira_preta_nome">
        <source>Black probe</source>
        <translation>Puntale nero</translation>
    </message>
    <message id="ponteira_falada">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="ponteira_no_terminal">
        <source>on terminal %1 of %2</source>
        <translation>sul terminale %1 di %2</translation>
    </message>
    <message id="ponteira_no_suporte">
        <source>in its holder</source>
        <translation>nel suo supporto</translation>
    </message>
    <message id="ponteira_na_bancada">
        <source>on the bench</source>
        <translation>sul banco</translation>
    </message>
    <message id="ponteira_dica">
        <source>Space moves it to the next terminal, then back to its holder.</source>
        <translation>Il tasto Spazio lo porta al terminale successivo, poi di nuovo nel supporto.</translation>
    </message>
    <message id="calc_coluna_digito1">
        <source>1st digit</source>
        <translation>1ª cifra</translation>
    </message>
    <message id="calc_coluna_digito2">
        <source>2nd digit</source>
        <translation>2ª cifra</translation>
    </message>
    <message id="calc_coluna_digito3">
        <source>3rd digit</source>
        <translation>3ª cifra</translation>
    </message>
    <message id="calc_coluna_multiplicador">
        <source>multiplier</source>
        <translation>moltiplicatore</translation>
    </message>
    <message id="calc_coluna_tolerancia">
        <source>tolerance</source>
        <translation>tolleranza</translation>
    </message>
    <message id="calc_botao_cor_falado">
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message id="condicao_falada">
        <source>Condition: %1</source>
        <translation>Condizione: %1</translation>
    </message>
    <message id="calc_cores_resultado_falado">
        <source>Value: %1, tolerance ± %2 %</source>
        <translation>Valore: %1, tolleranza ± %2 %</translation>
    </message>
    <message id="game_pontos_falado">
        <source>Score: %1</source>
        <translation>Punteggio: %1</translation>
    </message>
    <message id="rolagem_texto">
        <source>Text: arrow keys scroll it</source>
        <translation>Testo: le frecce lo fanno scorrere</translation>
    </message>
    <message id="camera_teclas">
        <source>Picture: arrow keys move it</source>
        <translation>Immagine: le frecce la spostano</translation>
    </message>
    <message id="dial_dica">
        <source>The arrow keys turn the dial one position.</source>
        <translation>Le frecce girano il selettore di una posizione.</translation>
    </message>
    <message id="acesso_abrir">
        <source>Open %1</source>
        <translation>Apri %1</translation>
    </message>
    <message id="led_calc_fonte_baixa">
        <source>The supply must be above 2 V</source>
        <translation>La tensione di alimentazione deve superare 2 V</translation>
    </message>
    <message id="zener_fonte_baixa">
        <source>The supply must be above the Zener voltage</source>
        <translation>La tensione di alimentazione deve superare la tensione di Zener</translation>
    </message>
    <message id="zener_negativo">
        <source>The power rating and the Zener voltage cannot be negative</source>
        <translation>La potenza e la tensione di Zener non possono essere negative</translation>
    </message>
    <message id="resistencia_negativa">
        <source>A resistance cannot be negative</source>
        <translation>Una resistenza non può essere negativa</translation>
    </message>
    <message id="medicoes_capacitor_mostra_bom">
        <source>A good capacitor charges from the meter: the count climbs step by step, then shows over range (1 and blanks).</source>
        <translation>Un condensatore buono si carica dal tester: il conteggio sale passo passo, poi segna fuori scala (un 1 e le altre cifre spente).</translation>
    </message>
    <message id="medicoes_capacitor_mostra_seco">
        <source>A dried-out capacitor has lost most of its capacitance: it charges in a moment and reaches over range much sooner than a good one.</source>
        <translation>Un condensatore secco ha perso gran parte della capacità: si carica in un attimo e arriva al fuori scala molto prima di uno buono.</translation>
    </message>
    <message id="medicoes_capacitor_mostra_curto">
        <source>A shorted capacitor does not charge: it reads about 0 at once, either way round, and stays there.</source>
        <translation>Un condensatore in cortocircuito non si carica: segna circa 0 subito, in entrambi i versi, e resta lì.</translation>
    </message>
    <message id="medicoes_video_zero">
        <source>Touch the two tips together: the display reads 0. This zero check shows the meter and its leads are good.</source>
        <translation>Metti a contatto i due puntali: il display segna 0. Questa prova dello zero mostra che il tester e i cavetti sono a posto.</translation>
    </message>
    <message id="CI_busca_dica">
        <source>Number or function</source>
        <translation>Numero o funzione</translation>
    </message>
    <message id="CI_busca_nome">
        <source>Find a chip</source>
        <translation>Cerca un chip</translation>
    </message>
    <message id="CI_busca_nada">
        <source>No chip matches that.</source>
        <translation>Nessun chip corrisponde.</translation>
    </message>
    <message id="CI_lista">
        <source>All chips by family</source>
        <translation>Tutti i chip per famiglia</translation>
    </message>
    <message id="CI_lista_fechar">
        <source>Close the list</source>
        <translation>Chiudi l'elenco</translation>
    </message>
    <message id="CI_mais_chips">
        <source>More chips</source>
        <translation>Altri chip</translation>
    </message>
    <message id="CI_serie_74">
        <source>74 series</source>
        <translation>Serie 74</translation>
    </message>
    <message id="CI_mais_titulo">
        <source>More chips</source>
        <translation>Altri chip</translation>
    </message>
    <message id="CI_grupo_portas">
        <source>Logic gates</source>
        <translation>Porte logiche</translation>
    </message>
    <message id="CI_grupo_buffers">
        <source>Buffers and transceivers</source>
        <translation>Buffer e transceiver</translation>
    </message>
    <message id="CI_grupo_flipflops">
        <source>Flip-flops and latches</source>
        <translation>Flip-flop e latch</translation>
    </message>
    <message id="CI_grupo_registradores">
        <source>Registers</source>
        <translation>Registri</translation>
    </message>
    <message id="CI_grupo_contadores">
        <source>Counters</source>
        <translation>Contatori</translation>
    </message>
    <message id="CI_grupo_decodificadores">
        <source>Decoders and encoders</source>
        <translation>Decodificatori e codificatori</translation>
    </message>
    <message id="CI_grupo_multiplexadores">
        <source>Multiplexers</source>
        <translation>Multiplexer</translation>
    </message>
    <message id="CI_grupo_chaves_analogicas">
        <source>Analogue switches</source>
        <translation>Interruttori analogici</translation>
    </message>
    <message id="CI_grupo_aritmetica">
        <source>Arithmetic and comparison</source>
        <translation>Aritmetica e confronto</translation>
    </message>
    <message id="CI_grupo_temporizadores">
        <source>Timers and monostables</source>
        <translation>Timer e monostabili</translation>
    </message>
    <message id="CI_grupo_amp_op">
        <source>Operational amplifiers</source>
        <translation>Amplificatori operazionali</translation>
    </message>
    <message id="CI_grupo_comparadores">
        <source>Voltage comparators</source>
        <translation>Comparatori di tensione</translation>
    </message>
    <message id="CI_grupo_audio">
        <source>Audio amplifiers</source>
        <translation>Amplificatori audio</translation>
    </message>
    <message id="CI_grupo_reguladores">
        <source>Regulators and references</source>
        <translation>Regolatori e riferimenti</translation>
    </message>
    <message id="CI_grupo_sensores">
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message id="CI_grupo_optoacopladores">
        <source>Optocouplers</source>
        <translation>Optoaccoppiatori</translation>
    </message>
    <message id="CI_grupo_drivers">
        <source>Drivers</source>
        <translation>Driver</translation>
    </message>
    <message id="CI_grupo_interface">
        <source>Interface and conversion</source>
        <translation>Interfaccia e conversione</translation>
    </message>
    <message id="CI_grupo_memorias">
        <source>Memories</source>
        <translation>Memorie</translation>
    </message>
    <message id="CI_grupo_microcontroladores">
        <source>Microcontrollers</source>
        <translation>Microcontrollori</translation>
    </message>
    <message id="CIM_NE555_f">
        <source>Timer: monostable or astable</source>
        <translation>Timer: monostabile o astabile</translation>
    </message>
    <message id="CIM_NE555_uso">
        <source>Blinks LEDs, makes tones and sets delays with one resistor and capacitor.</source>
        <translation>Fa lampeggiare LED, genera toni e crea ritardi con un resistore e un condensatore.</translation>
    </message>
    <message id="CIM_NE556_f">
        <source>2 × timer: two 555s in one package</source>
        <translation>2 × timer: due 555 in un solo contenitore</translation>
    </message>
    <message id="CIM_NE556_uso">
        <source>One timer gates another: a tone that beeps on and off.</source>
        <translation>Un timer comanda l'altro: un tono che si accende e si spegne.</translation>
    </message>
    <message id="CIM_LM741_f">
        <source>Operational amplifier, single</source>
        <translation>Amplificatore operazionale singolo</translation>
    </message>
    <message id="CIM_LM741_uso">
        <source>The classic op-amp of textbooks: amplifiers, comparators, filters.</source>
        <translation>L'operazionale classico dei libri: amplificatori, comparatori, filtri.</translation>
    </message>
    <message id="CIM_LM358_f">
        <source>2 × operational amplifier, single supply</source>
        <translation>2 × amplificatore operazionale, alimentazione singola</translation>
    </message>
    <message id="CIM_LM358_uso">
        <source>Amplifies sensor signals from a single 5 V supply, as on an Arduino.</source>
        <translation>Amplifica i segnali dei sensori con una sola alimentazione a 5 V, come su un Arduino.</translation>
    </message>
    <message id="CIM_LM324_f">
        <source>4 × operational amplifier, single supply</source>
        <translation>4 × amplificatore operazionale, alimentazione singola</translation>
    </message>
    <message id="CIM_LM324_uso">
        <source>Four amplifiers or comparators for filters and level detectors.</source>
        <translation>Quattro amplificatori o comparatori per filtri e rivelatori di livello.</translation>
    </message>
    <message id="CIM_TL072_f">
        <source>2 × low-noise JFET-input operational amplifier</source>
        <translation>2 × amplificatore operazionale a basso rumore con ingressi JFET</translation>
    </message>
    <message id="CIM_TL072_uso">
        <source>Audio preamplifiers, tone controls and guitar effects.</source>
        <translation>Preamplificatori audio, controlli di tono ed effetti per chitarra.</translation>
    </message>
    <message id="CIM_TL074_f">
        <source>4 × low-noise JFET-input operational amplifier</source>
        <translation>4 × amplificatore operazionale a basso rumore con ingressi JFET</translation>
    </message>
    <message id="CIM_TL074_uso">
        <source>Active audio filters and mixers with four stages in one chip.</source>
        <translation>Filtri attivi e mixer audio con quattro stadi in un chip.</translation>
    </message>
    <message id="CIM_NE5532_f">
        <source>2 × low-noise audio operational amplifier</source>
        <translation>2 × amplificatore operazionale audio a basso rumore</translation>
    </message>
    <message id="CIM_NE5532_uso">
        <source>Microphone preamplifiers and headphone stages in hi-fi and studio gear.</source>
        <translation>Preamplificatori microfonici e uscite cuffia negli apparecchi hi-fi e da studio.</translation>
    </message>
    <message id="CIM_LM393_f">
        <source>2 × voltage comparator, open-collector outputs</source>
        <translation>2 × comparatore di tensione, uscite a collettore aperto</translation>
    </message>
    <message id="CIM_LM393_uso">
        <source>Turns a light or moisture sensor into an on/off signal, as on sensor modules.</source>
        <translation>Trasforma un sensore di luce o umidità in un segnale acceso/spento, come nei moduli.</translation>
    </message>
    <message id="CIM_LM339_f">
        <source>4 × voltage comparator, open-collector outputs</source>
        <translation>4 × comparatore di tensione, uscite a collettore aperto</translation>
    </message>
    <message id="CIM_LM339_uso">
        <source>Battery level indicators and window detectors with several thresholds.</source>
        <translation>Indicatori di carica della batteria e rivelatori a finestra con più soglie.</translation>
    </message>
    <message id="CIM_LM386_f">
        <source>Low-voltage audio power amplifier</source>
        <translation>Amplificatore audio di potenza a bassa tensione</translation>
    </message>
    <message id="CIM_LM386_uso">
        <source>Drives a small loudspeaker from a 9 V battery.</source>
        <translation>Pilota un piccolo altoparlante con una batteria da 9 V.</translation>
    </message>
    <message id="CIM_L7805_f">
        <source>Fixed voltage regulator, +5 V, 1.5 A</source>
        <translation>Regolatore di tensione fisso, +5 V, 1,5 A</translation>
    </message>
    <message id="CIM_L7805_uso">
        <source>Makes a steady 5 V for logic and microcontrollers from 7 to 25 V.</source>
        <translation>Ricava 5 V stabili per logica e microcontrollori da 7 a 25 V.</translation>
    </message>
    <message id="CIM_L7812_f">
        <source>Fixed voltage regulator, +12 V, 1.5 A</source>
        <translation>Regolatore di tensione fisso, +12 V, 1,5 A</translation>
    </message>
    <message id="CIM_L7812_uso">
        <source>Steady 12 V for relays, fans and amplifiers from a higher supply.</source>
        <translation>12 V stabili per relè, ventole e amplificatori da un'alimentazione più alta.</translation>
    </message>
    <message id="CIM_L7905_f">
        <source>Fixed voltage regulator, −5 V, 1.5 A</source>
        <translation>Regolatore di tensione fisso, −5 V, 1,5 A</translation>
    </message>
    <message id="CIM_L7905_uso">
        <source>The negative rail of a symmetric supply for op-amps.</source>
        <translation>Il ramo negativo di un'alimentazione duale per operazionali.</translation>
    </message>
    <message id="CIM_LM317_f">
        <source>Adjustable voltage regulator, 1.25 to 37 V, 1.5 A</source>
        <translation>Regolatore di tensione regolabile, da 1,25 a 37 V, 1,5 A</translation>
    </message>
    <message id="CIM_LM317_uso">
        <source>A bench supply whose voltage two resistors or a potentiometer set.</source>
        <translation>Un alimentatore da banco la cui tensione è fissata da due resistori o un potenziometro.</translation>
    </message>
    <message id="CIM_AMS1117_3_3_f">
        <source>Low-dropout regulator, 3.3 V, 1 A</source>
        <translation>Regolatore a bassa caduta, 3,3 V, 1 A</translation>
    </message>
    <message id="CIM_AMS1117_3_3_uso">
        <source>Powers ESP8266/ESP32 boards and 3.3 V sensors from 5 V USB.</source>
        <translation>Alimenta schede ESP8266/ESP32 e sensori a 3,3 V dai 5 V dell'USB.</translation>
    </message>
    <message id="CIM_TL431_f">
        <source>Adjustable shunt voltage reference, 2.5 to 36 V</source>
        <translation>Riferimento di tensione shunt regolabile, da 2,5 a 36 V</translation>
    </message>
    <message id="CIM_TL431_uso">
        <source>Sets the output voltage in phone chargers and precise references.</source>
        <translation>Fissa la tensione d'uscita nei caricabatterie e nei riferimenti precisi.</translation>
    </message>
    <message id="CIM_LM35_f">
        <source>Temperature sensor, 10 mV per °C</source>
        <translation>Sensore di temperatura, 10 mV per °C</translation>
    </message>
    <message id="CIM_LM35_uso">
        <source>Read by an Arduino's analogue input: 250 mV is 25 °C.</source>
        <translation>Letto da un ingresso analogico di Arduino: 250 mV sono 25 °C.</translation>
    </message>
    <message id="CIM_DS18B20_f">
        <source>Digital temperature sensor, 1-Wire bus</source>
        <translation>Sensore di temperatura digitale, bus 1-Wire</translation>
    </message>
    <message id="CIM_DS18B20_uso">
        <source>Many waterproof probes on one Arduino pin.</source>
        <translation>Più sensori impermeabili su un solo pin di Arduino.</translation>
    </message>
    <message id="CIM_PC817_f">
        <source>Optocoupler, phototransistor output</source>
        <translation>Optoaccoppiatore, uscita a fototransistor</translation>
    </message>
    <message id="CIM_PC817_uso">
        <source>Carries a signal across an isolation gap, as in switching power supplies.</source>
        <translation>Trasmette un segnale attraverso un isolamento, come negli alimentatori switching.</translation>
    </message>
    <message id="CIM_4N35_f">
        <source>Optocoupler, phototransistor output with base pin</source>
        <translation>Optoaccoppiatore, uscita a fototransistor con pin di base</translation>
    </message>
    <message id="CIM_4N35_uso">
        <source>Lets a microcontroller switch a circuit it must not touch electrically.</source>
        <translation>Permette a un microcontrollore di comandare un circuito senza collegamento elettrico.</translation>
    </message>
    <message id="CIM_MOC3021_f">
        <source>Optocoupler, triac driver output</source>
        <translation>Optoaccoppiatore, uscita di pilotaggio per triac</translation>
    </message>
    <message id="CIM_MOC3021_uso">
        <source>Triggers a triac to switch mains lamps and heaters safely.</source>
        <translation>Innesca un triac per commutare lampade e stufe di rete in sicurezza.</translation>
    </message>
    <message id="CIM_ULN2003A_f">
        <source>7 × Darlington driver, 500 mA, with clamp diodes</source>
        <translation>7 × driver Darlington, 500 mA, con diodi di protezione</translation>
    </message>
    <message id="CIM_ULN2003A_uso">
        <source>Drives the 28BYJ-48 stepper motor, relays and lamps from logic pins.</source>
        <translation>Pilota il motore passo-passo 28BYJ-48, relè e lampade dai pin logici.</translation>
    </message>
    <message id="CIM_ULN2803A_f">
        <source>8 × Darlington driver, 500 mA, with clamp diodes</source>
        <translation>8 × driver Darlington, 500 mA, con diodi di protezione</translation>
    </message>
    <message id="CIM_ULN2803A_uso">
        <source>Eight relays or LED strips from one 8-bit port.</source>
        <translation>Otto relè o strisce LED da una porta a 8 bit.</translation>
    </message>
    <message id="CIM_L293D_f">
        <source>4 × half-H driver, 600 mA, with clamp diodes</source>
        <translation>4 × driver a mezzo ponte H, 600 mA, con diodi di protezione</translation>
    </message>
    <message id="CIM_L293D_uso">
        <source>Runs two DC motors forwards and backwards in robot cars.</source>
        <translation>Fa girare due motori in corrente continua nei due sensi nelle auto robot.</translation>
    </message>
    <message id="CIM_MAX7219_f">
        <source>8-digit LED display driver, serial input</source>
        <translation>Driver per display LED a 8 cifre, ingresso seriale</translation>
    </message>
    <message id="CIM_MAX7219_uso">
        <source>Drives 8 × 8 LED matrices and 7-segment displays with three wires.</source>
        <translation>Pilota matrici LED 8 × 8 e display a 7 segmenti con tre fili.</translation>
    </message>
    <message id="CIM_MAX232_f">
        <source>2 × RS-232 driver and receiver, 5 V supply</source>
        <translation>2 × trasmettitore e ricevitore RS-232, alimentazione a 5 V</translation>
    </message>
    <message id="CIM_MAX232_uso">
        <source>Connects a microcontroller's serial port to a computer's COM port.</source>
        <translation>Collega la porta seriale di un microcontrollore alla porta COM di un computer.</translation>
    </message>
    <message id="CIM_PCF8574_f">
        <source>8-bit I/O expander, I²C bus</source>
        <translation>Espansore di I/O a 8 bit, bus I²C</translation>
    </message>
    <message id="CIM_PCF8574_uso">
        <source>The backpack that drives a 16 × 2 LCD with two wires.</source>
        <translation>Il modulo che pilota un LCD 16 × 2 con due fili.</translation>
    </message>
    <message id="CIM_MCP3008_f">
        <source>8-channel 10-bit analogue-to-digital converter, SPI</source>
        <translation>Convertitore analogico-digitale a 10 bit e 8 canali, SPI</translation>
    </message>
    <message id="CIM_MCP3008_uso">
        <source>Gives a Raspberry Pi the analogue inputs it lacks.</source>
        <translation>Dà a un Raspberry Pi gli ingressi analogici che gli mancano.</translation>
    </message>
    <message id="CIM_DS1307_f">
        <source>Real-time clock with calendar, I²C bus</source>
        <translation>Orologio in tempo reale con calendario, bus I²C</translation>
    </message>
    <message id="CIM_DS1307_uso">
        <source>Keeps date and time on a coin cell while the project is off.</source>
        <translation>Conserva data e ora con una batteria a bottone a progetto spento.</translation>
    </message>
    <message id="CIM_24LC256_f">
        <source>Serial EEPROM, 256 kbit (32 KB), I²C bus</source>
        <translation>EEPROM seriale, 256 kbit (32 KB), bus I²C</translation>
    </message>
    <message id="CIM_24LC256_uso">
        <source>Stores settings and logged readings that survive a power cut.</source>
        <translation>Conserva impostazioni e misure registrate anche senza alimentazione.</translation>
    </message>
    <message id="CIM_ATmega328P_P_f">
        <source>8-bit AVR microcontroller, 32 KB flash</source>
        <translation>Microcontrollore AVR a 8 bit, 32 KB di flash</translation>
    </message>
    <message id="CIM_ATmega328P_P_uso">
        <source>The heart of the Arduino Uno, also used alone on a breadboard.</source>
        <translation>Il cuore dell'Arduino Uno, usato anche da solo sulla breadboard.</translation>
    </message>
    <message id="CIM_ATtiny85_20P_f">
        <source>8-bit AVR microcontroller, 8 KB flash, 8 pins</source>
        <translation>Microcontrollore AVR a 8 bit, 8 KB di flash, 8 pin</translation>
    </message>
    <message id="CIM_ATtiny85_20P_uso">
        <source>Small projects programmed from the Arduino IDE: blinkers, sensors, wearables.</source>
        <translation>Piccoli progetti programmati con l'IDE di Arduino: lampeggiatori, sensori, indossabili.</translation>
    </message>
    <message id="CIM_CD4001_f">
        <source>4 × 2-input NOR gate, CMOS</source>
        <translation>4 × porta NOR a 2 ingressi, CMOS</translation>
    </message>
    <message id="CIM_CD4001_uso">
        <source>Set-reset latches and simple oscillators from 3 to 15 V.</source>
        <translation>Latch set-reset e oscillatori semplici da 3 a 15 V.</translation>
    </message>
    <message id="CIM_CD4011_f">
        <source>4 × 2-input NAND gate, CMOS</source>
        <translation>4 × porta NAND a 2 ingressi, CMOS</translation>
    </message>
    <message id="CIM_CD4011_uso">
        <source>Touch switches, alarms and astable oscillators in starter kits.</source>
        <translation>Interruttori a sfioramento, allarmi e oscillatori astabili nei kit per principianti.</translation>
    </message>
    <message id="CIM_CD4069_f">
        <source>6 × inverter, CMOS</source>
        <translation>6 × invertitore, CMOS</translation>
    </message>
    <message id="CIM_CD4069_uso">
        <source>Crystal and RC oscillators, and signal inversion from 3 to 15 V.</source>
        <translation>Oscillatori al quarzo e RC, e inversione di segnali da 3 a 15 V.</translation>
    </message>
    <message id="CIM_CD4013_f">
        <source>2 × D flip-flop with set and reset, CMOS</source>
        <translation>2 × flip-flop D con set e reset, CMOS</translation>
    </message>
    <message id="CIM_CD4013_uso">
        <source>Push-button on/off toggles and divide-by-two stages.</source>
        <translation>Interruttori a pulsante acceso/spento e divisori per due.</translation>
    </message>
    <message id="CIM_CD4017_f">
        <source>Decade counter with 10 decoded outputs, CMOS</source>
        <translation>Contatore decimale con 10 uscite decodificate, CMOS</translation>
    </message>
    <message id="CIM_CD4017_uso">
        <source>LED chasers and sequencers clocked by a 555.</source>
        <translation>Luci sequenziali e sequenziatori pilotati da un 555.</translation>
    </message>
    <message id="CIM_CD4040_f">
        <source>12-stage binary ripple counter, CMOS</source>
        <translation>Contatore binario asincrono a 12 stadi, CMOS</translation>
    </message>
    <message id="CIM_CD4040_uso">
        <source>Divides a clock down to slow blinks and long delays.</source>
        <translation>Divide un clock fino a lampeggi lenti e lunghi ritardi.</translation>
    </message>
    <message id="CIM_CD4066_f">
        <source>4 × bilateral analogue switch, CMOS</source>
        <translation>4 × interruttore analogico bidirezionale, CMOS</translation>
    </message>
    <message id="CIM_CD4066_uso">
        <source>Switches audio signals or simulates button presses from logic pins.</source>
        <translation>Commuta segnali audio o simula la pressione di pulsanti dai pin logici.</translation>
    </message>
    <message id="CIM_CD4051_f">
        <source>8-channel analogue multiplexer/demultiplexer, CMOS</source>
        <translation>Multiplexer/demultiplexer analogico a 8 canali, CMOS</translation>
    </message>
    <message id="CIM_CD4051_uso">
        <source>Reads eight potentiometers or sensors through one analogue input.</source>
        <translation>Legge otto potenziometri o sensori con un solo ingresso analogico.</translation>
    </message>
    <message id="CIM_CD4511_f">
        <source>BCD to 7-segment decoder/driver with latch, CMOS</source>
        <translation>Decodificatore/driver da BCD a 7 segmenti con latch, CMOS</translation>
    </message>
    <message id="CIM_CD4511_uso">
        <source>Shows a counter's digit on a common-cathode display.</source>
        <translation>Mostra la cifra di un contatore su un display a catodo comune.</translation>
    </message>
    <message id="circuitos_vivos_titulo">
        <source>Live circuits</source>
        <translation>Circuiti dal vivo</translation>
    </message>
    <message id="circuitos_vivos_menu">
        <source>Live circuits</source>
        <translation>Circuiti dal vivo</translation>
    </message>
    <message id="circuitos_aba_divisor">
        <source>Divider</source>
        <translation>Partitore</translation>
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
        <translation>Due resistori si dividono la tensione della batteria. Apri il ponticello giallo e metti il multimetro al suo posto per leggere la corrente.</translation>
    </message>
    <message id="circuitos_dica_led">
        <source>The resistor sets the LED's current. Measure the voltage across the LED, then its current in series.</source>
        <translation>Il resistore fissa la corrente del LED. Misura la tensione sul LED, poi la sua corrente in serie.</translation>
    </message>
    <message id="circuitos_dica_zener">
        <source>The Zener holds the output near 5.1 V. Switch the load on and off and watch the output stay put.</source>
        <translation>Lo Zener tiene l'uscita vicino a 5,1 V. Accendi e spegni il carico e guarda l'uscita restare ferma.</translation>
    </message>
    <message id="circuitos_dica_transistor">
        <source>A small base current switches the BC547 on and lights the LED. Flip the base switch and measure the collector.</source>
        <translation>Una piccola corrente di base accende il BC547 e il LED. Sposta l'interruttore della base e misura il collettore.</translation>
    </message>
    <message id="circuitos_dica_alta">
        <source>Two 1 MΩ resistors: the middle should read 4.5 V, but the meter's own 10 MΩ pulls it down.</source>
        <translation>Due resistori da 1 MΩ: il centro dovrebbe dare 4,5 V, ma i 10 MΩ del multimetro lo abbassano.</translation>
    </message>
    <message id="circuitos_dica_transformador">
        <source>The transformer's secondary gives 12 V AC. Use the AC ranges: a DC range reads nothing here.</source>
        <translation>Il secondario del trasformatore dà 12 V CA. Usa le portate CA: una portata CC qui non legge nulla.</translation>
    </message>
    <message id="circuitos_sem_ngspice">
        <source>The circuit solver (ngspice) is not installed: no reading.</source>
        <translation>Il simulatore di circuiti (ngspice) non è installato: nessuna lettura.</translation>
    </message>
    <message id="circuitos_no_solto">
        <source>A point of the circuit is connected to nothing: no reading.</source>
        <translation>Un punto del circuito non è collegato a nulla: nessuna lettura.</translation>
    </message>
    <message id="circuitos_nao_converge">
        <source>This circuit could not be solved: no reading.</source>
        <translation>Non è stato possibile risolvere questo circuito: nessuna lettura.</translation>
    </message>
    <message id="circuitos_ohm_energizado">
        <source>The circuit is powered: this is not a resistance measurement. Switch it off first.</source>
        <translation>Il circuito è alimentato: questa non è una misura di resistenza. Prima spegnilo.</translation>
    </message>
    <message id="circuitos_unidade_volts">
        <source>volts</source>
        <translation>volt</translation>
    </message>
    <message id="circuitos_unidade_milivolts">
        <source>millivolts</source>
        <translation>millivolt</translation>
    </message>
    <message id="circuitos_unidade_ohms">
        <source>ohms</source>
        <translation>ohm</translation>
    </message>
    <message id="circuitos_unidade_kiloohms">
        <source>kilohms</source>
        <translation>kiloohm</translation>
    </message>
    <message id="circuitos_unidade_amperes">
        <source>amperes</source>
        <translation>ampere</translation>
    </message>
    <message id="circuitos_unidade_miliamperes">
        <source>milliamperes</source>
        <translation>milliampere</translation>
    </message>
    <message id="circuitos_unidade_microamperes">
        <source>microamperes</source>
        <translation>microampere</translation>
    </message>
    <message id="circuitos_unidade_volts_ac">
        <source>volts AC</source>
        <translation>volt CA</translation>
    </message>
    <message id="circuitos_visor_falado">
        <source>Display: %1 %2</source>
        <translation>Display: %1 %2</translation>
    </message>
    <message id="circuitos_visor_aviso">
        <source>Display: %1</source>
        <translation>Display: %1</translation>
    </message>
    <message id="circuitos_licao_fusivel">
        <source>The fuse has blown: a current range is almost a short circuit, and it was put across a voltage. Every current range now reads 0 until you replace the fuse.</source>
        <translation>Il fusibile è bruciato: una portata di corrente è quasi un cortocircuito ed è stata messa su una tensione. Ogni portata di corrente ora legge 0 finché non cambi il fusibile.</translation>
    </message>
    <message id="circuitos_licao_plugue">
        <source>The red plug is in the 10 A jack: on a voltage range the meter reads 0, and the 10 A shunt shorts what the tips touch. Move it to VΩmA.</source>
        <translation>La spina rossa è nella boccola 10 A: su una portata di tensione il multimetro legge 0 e lo shunt da 10 A mette in corto ciò che toccano i puntali. Spostala su VΩmA.</translation>
    </message>
    <message id="circuitos_licao_fora">
        <source>Over range: the value is more than this range can show. Turn the dial to a larger range.</source>
        <translation>Fuori portata: il valore supera quanto questa portata può mostrare. Gira il selettore su una portata più grande.</translation>
    </message>
    <message id="circuitos_licao_serie">
        <source>To measure a current, open a yellow link and put the tips on its two ends, so the current flows through the meter.</source>
        <translation>Per misurare una corrente, apri un ponticello giallo e metti i puntali ai suoi due capi, così la corrente passa nel multimetro.</translation>
    </message>
    <message id="circuitos_cor_vermelho">
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message id="circuitos_cor_verde">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="circuitos_cor_azul">
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message id="circuitos_valor_falado">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="circuitos_valor_menos">
        <source>Lower %1</source>
        <translation>Diminuisci %1</translation>
    </message>
    <message id="circuitos_parte_r1">
        <source>Resistor R1</source>
        <translation>Resistore R1</translation>
    </message>
    <message id="circuitos_parte_r2">
        <source>Resistor R2</source>
        <translation>Resistore R2</translation>
    </message>
    <message id="circuitos_parte_rs">
        <source>Series resistor</source>
        <translation>Resistore in serie</translation>
    </message>
    <message id="circuitos_parte_rl">
        <source>Load resistor</source>
        <translation>Resistore di carico</translation>
    </message>
    <message id="circuitos_parte_rc">
        <source>Collector resistor</source>
        <translation>Resistore di collettore</translation>
    </message>
    <message id="circuitos_parte_rb">
        <source>Base resistor</source>
        <translation>Resistore di base</translation>
    </message>
    <message id="circuitos_parte_bateria">
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message id="circuitos_parte_led">
        <source>LED colour</source>
        <translation>Colore del LED</translation>
    </message>
    <message id="circuitos_parte_lampada">
        <source>Lamp</source>
        <translation>Lampada</translation>
    </message>
    <message id="circuitos_ligacao_falada">
        <source>Wire link: tap to lift it or put it back</source>
        <translation>Ponticello: tocca per sollevarlo o rimetterlo</translation>
    </message>
    <message id="circuitos_chave_falada">
        <source>Switch</source>
        <translation>Interruttore</translation>
    </message>
    <message id="circuitos_plugue_10A">
        <source>Red plug, in the 10 A jack</source>
        <translation>Spina rossa, nella boccola 10 A</translation>
    </message>
    <message id="circuitos_plugue_VOmA">
        <source>Red plug, in the VΩmA jack</source>
        <translation>Spina rossa, nella boccola VΩmA</translation>
    </message>
    <message id="circuitos_trocar_fusivel">
        <source>Replace fuse</source>
        <translation>Cambia fusibile</translation>
    </message>
    <message id="circuitos_montar">
        <source>Build it and measure</source>
        <translation>Montalo e misura</translation>
    </message>
    <message id="circuitos_vivos_tutorial">
        <source>&lt;b&gt;1.&lt;/b&gt; Choose a circuit with the tabs; tap a value to change it.&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; A voltage: turn the dial to a V range and touch two points with the tips.&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; A current: tap a yellow link to lift it, turn to an A range, and put the tips on its two ends.&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; The 10 A range needs the red plug in the 10A jack: drag it there, and back for everything else.</source>
        <translation>&lt;b&gt;1.&lt;/b&gt; Scegli un circuito con le schede; tocca un valore per cambiarlo.&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; Una tensione: gira il selettore su una portata V e tocca due punti con i puntali.&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; Una corrente: tocca un ponticello giallo per sollevarlo, passa a una portata A e metti i puntali ai suoi due capi.&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; La portata 10 A vuole la spina rossa nella boccola 10A: trascinala lì, e riportala per il resto.</translation>
    </message>
    <message id="pratica_titulo">
        <source>Practice</source>
        <translation>Esercitati</translation>
    </message>
    <message id="pratica_subtitulo">
        <source>Find out for yourself: each mission hides the part's state. Measure it on the bench, then answer.</source>
        <translation>Scoprilo da solo: ogni missione nasconde lo stato del componente. Misuralo sul banco, poi rispondi.</translation>
    </message>
    <message id="pratica_feitas">
        <source>Missions done: %1 of %2</source>
        <translation>Missioni completate: %1 su %2</translation>
    </message>
    <message id="pratica_feita">
        <source>Done · best streak %1</source>
        <translation>Completata · serie migliore %1</translation>
    </message>
    <message id="pratica_nao_feita">
        <source>Not done yet</source>
        <translation>Non ancora completata</translation>
    </message>
    <message id="pratica_sair">
        <source>Leave the mission</source>
        <translation>Esci dalla missione</translation>
    </message>
    <message id="pratica_responder">
        <source>Answer: %1</source>
        <translation>Rispondi: %1</translation>
    </message>
    <message id="pratica_sequencia">
        <source>Streak: %1</source>
        <translation>Serie: %1</translation>
    </message>
    <message id="pratica_de_novo">
        <source>Another part</source>
        <translation>Un altro componente</translation>
    </message>
    <message id="pratica_outra">
        <source>Missions</source>
        <translation>Missioni</translation>
    </message>
    <message id="pratica_certo">
        <source>Right!</source>
        <translation>Esatto!</translation>
    </message>
    <message id="pratica_errado">
        <source>Not quite.</source>
        <translation>Non proprio.</translation>
    </message>
    <message id="pratica_pergunta_qual">
        <source>Measure the part, then say: is it good, burned or shorted?</source>
        <translation>Misura il componente, poi di': è buono, bruciato o in corto?</translation>
    </message>
    <message id="pratica_pergunta_funciona">
        <source>Put a probe on the wiper and turn the shaft: does the track still work?</source>
        <translation>Metti un puntale sul cursore e gira l'albero: la pista funziona ancora?</translation>
    </message>
    <message id="pratica_resposta_bom">
        <source>Good</source>
        <translation>Buono</translation>
    </message>
    <message id="pratica_resposta_queimado">
        <source>Burned</source>
        <translation>Bruciato</translation>
    </message>
    <message id="pratica_resposta_seco">
        <source>Dried out</source>
        <translation>Essiccato</translation>
    </message>
    <message id="pratica_resposta_curto">
        <source>Shorted</source>
        <translation>In corto</translation>
    </message>
    <message id="pratica_resposta_aberta">
        <source>Track open</source>
        <translation>Pista interrotta</translation>
    </message>
    <message id="pratica_missao_capacitor">
        <source>Which is it? The capacitor</source>
        <translation>In che stato è? Il condensatore</translation>
    </message>
    <message id="pratica_missao_diodo">
        <source>Which is it? The diode</source>
        <translation>In che stato è? Il diodo</translation>
    </message>
    <message id="pratica_missao_led">
        <source>Which is it? The LED</source>
        <translation>In che stato è? Il LED</translation>
    </message>
    <message id="pratica_missao_transistor">
        <source>Which is it? The bipolar transistors</source>
        <translation>In che stato sono? I transistor bipolari</translation>
    </message>
    <message id="pratica_missao_fet">
        <source>Which is it? The FET</source>
        <translation>In che stato è? Il FET</translation>
    </message>
    <message id="pratica_missao_scr">
        <source>Which is it? The SCR</source>
        <translation>In che stato è? L'SCR</translation>
    </message>
    <message id="pratica_missao_triac">
        <source>Which is it? The TRIAC</source>
        <translation>In che stato è? Il TRIAC</translation>
    </message>
    <message id="pratica_missao_ujt">
        <source>Which is it? The UJT</source>
        <translation>In che stato è? L'UJT</translation>
    </message>
    <message id="pratica_missao_pot">
        <source>Does it still work? The potentiometer</source>
        <translation>Funziona ancora? Il potenziometro</translation>
    </message>
    <message id="pratica_exp_capacitor_bom">
        <source>On an ohm range the count climbed while the capacitor charged, then went over range: it takes a charge, it is good.</source>
        <translation>Su una portata in ohm il conteggio è salito mentre il condensatore si caricava, poi è andato fuori scala: si carica, è buono.</translation>
    </message>
    <message id="pratica_exp_capacitor_seco">
        <source>On an ohm range the count hardly climbed and stopped: little charge goes in, the capacitor has dried out.</source>
        <translation>Su una portata in ohm il conteggio è salito appena e si è fermato: entra poca carica, il condensatore si è essiccato.</translation>
    </message>
    <message id="pratica_exp_capacitor_curto">
        <source>On an ohm range the meter read almost nothing and the count never climbed: the current goes straight through, it is shorted.</source>
        <translation>Su una portata in ohm lo strumento ha letto quasi zero e il conteggio non è mai salito: la corrente passa diretta, è in corto.</translation>
    </message>
    <message id="pratica_exp_diodo_bom">
        <source>Red on the anode, black on the cathode, diode test: the meter read the forward drop of a junction: the diode is good.</source>
        <translation>Rosso sull'anodo, nero sul catodo, prova diodi: lo strumento ha letto la caduta diretta di una giunzione: il diodo è buono.</translation>
    </message>
    <message id="pratica_exp_diodo_queimado">
        <source>Red on the anode, black on the cathode, diode test: it read over range (1), even the right way round: the junction is open, the diode is burned.</source>
        <translation>Rosso sull'anodo, nero sul catodo, prova diodi: fuori scala (1) anche nel verso giusto: la giunzione è aperta, il diodo è bruciato.</translation>
    </message>
    <message id="pratica_exp_diodo_curto">
        <source>Red on the anode, black on the cathode, diode test: it read 0, no drop at all: the diode is shorted.</source>
        <translation>Rosso sull'anodo, nero sul catodo, prova diodi: 0, nessuna caduta: il diodo è in corto.</translation>
    </message>
    <message id="pratica_exp_led_bom">
        <source>Red on the anode, black on the cathode, diode test: the LED lit and the meter read its forward drop: the LED is good.</source>
        <translation>Rosso sull'anodo, nero sul catodo, prova diodi: il LED si è acceso e lo strumento ha letto la sua caduta diretta: il LED è buono.</translation>
    </message>
    <message id="pratica_exp_led_queimado">
        <source>Red on the anode, black on the cathode, diode test: over range (1) and the LED stayed dark: it is open, burned.</source>
        <translation>Rosso sull'anodo, nero sul catodo, prova diodi: fuori scala (1) e il LED è rimasto spento: è aperto, bruciato.</translation>
    </message>
    <message id="pratica_exp_led_curto">
        <source>Red on the anode, black on the cathode, diode test: 0 and the LED stayed dark: the current bypasses it, it is shorted.</source>
        <translation>Rosso sull'anodo, nero sul catodo, prova diodi: 0 e il LED è rimasto spento: la corrente lo scavalca, è in corto.</translation>
    </message>
    <message id="pratica_exp_transistor_bom">
        <source>On the diode test each base junction read a drop of about half a volt one way (red on the NPN's base, black on the PNP's): the transistors are good.</source>
        <translation>Alla prova diodi ogni giunzione di base ha letto circa mezzo volt in un verso (rosso sulla base dell'NPN, nero su quella del PNP): i transistor sono buoni.</translation>
    </message>
    <message id="pratica_exp_transistor_queimado">
        <source>Base–emitter and base–collector read over range (1) on the diode test, whichever way: the junctions are open, the transistors are burned.</source>
        <translation>Base–emettitore e base–collettore hanno letto fuori scala (1) alla prova diodi, in entrambi i versi: le giunzioni sono aperte, i transistor sono bruciati.</translation>
    </message>
    <message id="pratica_exp_transistor_curto">
        <source>Two legs read 0.00 on the diode test: a junction conducts with no drop at all, the transistor is shorted.</source>
        <translation>Due piedini hanno letto 0.00 alla prova diodi: una giunzione conduce senza alcuna caduta, il transistor è in corto.</translation>
    </message>
    <message id="pratica_exp_fet_bom">
        <source>On the diode test the gate junction read a normal drop one way and the channel between drain and source conducted: the FET is good.</source>
        <translation>Alla prova diodi la giunzione di gate ha letto una caduta normale in un verso e il canale tra drain e source ha condotto: il FET è buono.</translation>
    </message>
    <message id="pratica_exp_fet_queimado">
        <source>Every pair of legs read over range (1) on the diode test: nothing conducts, the FET is burned.</source>
        <translation>Ogni coppia di piedini ha letto fuori scala (1) alla prova diodi: non conduce nulla, il FET è bruciato.</translation>
    </message>
    <message id="pratica_exp_fet_curto">
        <source>Two legs read 0.00 on the diode test: they are joined inside, the FET is shorted.</source>
        <translation>Due piedini hanno letto 0.00 alla prova diodi: sono collegati all'interno, il FET è in corto.</translation>
    </message>
    <message id="pratica_exp_scr_bom">
        <source>On ×1 the gate–cathode junction moved the needle to a low resistance, and after a trigger the SCR held between anode and cathode: it is good.</source>
        <translation>Su ×1 la giunzione gate–catodo ha portato la lancetta su una resistenza bassa e, dopo l'innesco, l'SCR è rimasto in conduzione tra anodo e catodo: è buono.</translation>
    </message>
    <message id="pratica_exp_scr_queimado">
        <source>The needle stayed at infinity on every pair, even on the gate junction and after a trigger: the SCR is open, burned.</source>
        <translation>La lancetta è rimasta a infinito su ogni coppia, anche sulla giunzione di gate e dopo l'innesco: l'SCR è aperto, bruciato.</translation>
    </message>
    <message id="pratica_exp_scr_curto">
        <source>The needle went to 0 ohms between the main terminals with no trigger at all: the SCR is shorted.</source>
        <translation>La lancetta è andata a 0 ohm tra i terminali principali senza alcun innesco: l'SCR è in corto.</translation>
    </message>
    <message id="pratica_exp_triac_bom">
        <source>On ×1 the gate junction moved the needle to a low resistance, and after a trigger the TRIAC held between MT1 and MT2: it is good.</source>
        <translation>Su ×1 la giunzione di gate ha portato la lancetta su una resistenza bassa e, dopo l'innesco, il TRIAC è rimasto in conduzione tra MT1 e MT2: è buono.</translation>
    </message>
    <message id="pratica_exp_triac_queimado">
        <source>The needle stayed at infinity on every pair, even on the gate and after a trigger: the TRIAC is open, burned.</source>
        <translation>La lancetta è rimasta a infinito su ogni coppia, anche sul gate e dopo l'innesco: il TRIAC è aperto, bruciato.</translation>
    </message>
    <message id="pratica_exp_triac_curto">
        <source>The needle went to 0 ohms between MT1 and MT2 with no trigger at all: the TRIAC is shorted.</source>
        <translation>La lancetta è andata a 0 ohm tra MT1 e MT2 senza alcun innesco: il TRIAC è in corto.</translation>
    </message>
    <message id="pratica_exp_ujt_bom">
        <source>Between the two bases the needle showed the UJT's steady resistance, and the emitter junction conducted one way: the UJT is good.</source>
        <translation>Tra le due basi la lancetta ha indicato la resistenza fissa dell'UJT e la giunzione di emettitore ha condotto in un verso: l'UJT è buono.</translation>
    </message>
    <message id="pratica_exp_ujt_queimado">
        <source>The needle stayed at infinity between the bases and on the emitter junction: the UJT is open, burned.</source>
        <translation>La lancetta è rimasta a infinito tra le basi e sulla giunzione di emettitore: l'UJT è aperto, bruciato.</translation>
    </message>
    <message id="pratica_exp_ujt_curto">
        <source>Every pair of legs sent the needle to 0 ohms: the UJT is shorted.</source>
        <translation>Ogni coppia di piedini ha mandato la lancetta a 0 ohm: l'UJT è in corto.</translation>
    </message>
    <message id="pratica_exp_pot_bom">
        <source>With a probe on the wiper, turning the shaft moved the reading smoothly towards either end: the track is whole, the potentiometer works.</source>
        <translation>Con un puntale sul cursore, girando l'albero la lettura è cambiata dolcemente verso ciascun estremo: la pista è integra, il potenziometro funziona.</translation>
    </message>
    <message id="pratica_exp_pot_aberta_esq">
        <source>Between the left end and the wiper, and across both ends, it read over range at every turn of the shaft: the track is open at its left end.</source>
        <translation>Tra l'estremo sinistro e il cursore, e tra i due estremi, fuori scala in ogni posizione dell'albero: la pista è interrotta all'estremo sinistro.</translation>
    </message>
    <message id="pratica_exp_pot_aberta_dir">
        <source>Between the right end and the wiper, and across both ends, it read over range at every turn of the shaft: the track is open at its right end.</source>
        <translation>Tra l'estremo destro e il cursore, e tra i due estremi, fuori scala in ogni posizione dell'albero: la pista è interrotta all'estremo destro.</translation>
    </message>
    <message id="pratica_missao_resistor">
        <source>Decode, predict, measure: the resistor</source>
        <translation>Decifra, prevedi, misura: il resistore</translation>
    </message>
    <message id="pratica_pergunta_tolerancia">
        <source>Read the bands, pick the range that shows the value best, measure: is it within its tolerance?</source>
        <translation>Leggi le fasce, scegli la portata che mostra meglio il valore, misura: è entro la tolleranza?</translation>
    </message>
    <message id="pratica_resposta_dentro">
        <source>Within tolerance</source>
        <translation>Entro la tolleranza</translation>
    </message>
    <message id="pratica_resposta_fora">
        <source>Out of tolerance</source>
        <translation>Fuori tolleranza</translation>
    </message>
    <message id="pratica_exp_tol_dentro">
        <source>The bands say %1 ± %2 %. On the %3 range the meter read %4, %5 % from that value: within its tolerance.</source>
        <translation>Le fasce dicono %1 ± %2 %. Sulla portata %3 lo strumento ha letto %4, al %5 % da quel valore: entro la tolleranza.</translation>
    </message>
    <message id="pratica_exp_tol_fora">
        <source>The bands say %1 ± %2 %. On the %3 range the meter read %4, %5 % from that value: more than its tolerance allows.</source>
        <translation>Le fasce dicono %1 ± %2 %. Sulla portata %3 lo strumento ha letto %4, al %5 % da quel valore: più di quanto la tolleranza permetta.</translation>
    </message>
    <message id="pratica_codigo">
        <source>Colour code</source>
        <translation>Codice dei colori</translation>
    </message>
    <message id="pratica_codigo_titulo">
        <source>The colour code: digit, multiplier, tolerance</source>
        <translation>Il codice dei colori: cifra, moltiplicatore, tolleranza</translation>
    </message>
    <message id="pratica_missao_pernas">
        <source>Name the legs: an unmarked transistor</source>
        <translation>Riconosci i piedini: un transistor senza sigla</translation>
    </message>
    <message id="pratica_pergunta_pernas">
        <source>Find the base with the diode test: tap its leg (1 to 3 from the left), then say NPN or PNP.</source>
        <translation>Trova la base con la prova diodi: tocca il suo piedino (da 1 a 3 da sinistra), poi di' NPN o PNP.</translation>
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
        <translation>Il piedino %1 è la base</translation>
    </message>
    <message id="pratica_exp_pernas_npn">
        <source>With the red probe on leg %1 and the black on either other leg, the diode test read a junction's drop: leg %1 is the base, and a base that conducts to the red probe belongs to an NPN.</source>
        <translation>Con il puntale rosso sul piedino %1 e il nero su uno degli altri, la prova diodi ha letto la caduta di una giunzione: il piedino %1 è la base, e una base che conduce con il rosso è di un NPN.</translation>
    </message>
    <message id="pratica_exp_pernas_pnp">
        <source>With the black probe on leg %1 and the red on either other leg, the diode test read a junction's drop: leg %1 is the base, and a base that conducts to the black probe belongs to a PNP.</source>
        <translation>Con il puntale nero sul piedino %1 e il rosso su uno degli altri, la prova diodi ha letto la caduta di una giunzione: il piedino %1 è la base, e una base che conduce con il nero è di un PNP.</translation>
    </message>
    <message id="circuitos_licao_10A">
        <source>The 10 A range reads only through the 10 A jack: with the red plug in VΩmA it shows 0. Drag the plug to 10 A.</source>
        <translation>La portata 10 A misura solo dalla boccola 10 A: con la spina rossa su VΩmA mostra 0. Trascina la spina su 10 A.</translation>
    </message>
</context>
</TS>
