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
        <translation>Tieni premuto per chiudere</translation>
    </message>
    <message id="calc_calcular">
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message id="led_calc_titulo">
        <source>LED series resistor</source>
        <translation>Resistenza per LED</translation>
    </message>
    <message id="led_calc_explica">
        <source>The calculator takes a typical LED: 2 V across it and 10 mA through it. Type the supply voltage and press Calculate to get the resistor to put in series.</source>
        <translation>Il calcolo considera un LED tipico: 2 V ai suoi capi e 10 mA di corrente. Scrivi la tensione di alimentazione e tocca Calcola per sapere quale resistenza mettere in serie.</translation>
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
        <translation>Resistenza in serie al LED</translation>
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
        <translation>Resistenza serie minima (Rs min)</translation>
    </message>
    <message id="zener_rzmax">
        <source>Largest series resistor (Rs max)</source>
        <translation>Resistenza serie massima (Rs max)</translation>
    </message>
    <message id="zener_rs">
        <source>Suggested series resistor (Rs)</source>
        <translation>Resistenza serie consigliata (Rs)</translation>
    </message>
    <message id="Code">
        <source>&lt;b&gt;How the regulator is sized.&lt;/b&gt; The Zener diode holds its voltage Vz while a current flows through it in reverse. Its power rating Pz sets the largest current it can take: Iz max = Pz / Vz. Below about a tenth of that it no longer regulates well, so Iz min = Iz max / 10. The series resistor Rs drops the rest of the supply, Vcc − Vz: the smallest resistor lets Iz max through, the largest lets Iz min through. A value halfway between keeps the diode safe and regulating; choose the nearest standard value and check its power, (Vcc − Vz)² / Rs.&lt;br&gt;&lt;br&gt;Currents are in amperes (A) and resistances in ohms (Ohm).</source>
        <translation>&lt;b&gt;Come si dimensiona il regolatore.&lt;/b&gt; Il diodo Zener mantiene la sua tensione Vz finché lo attraversa una corrente in senso inverso. La potenza Pz fissa la corrente massima che sopporta: Iz max = Pz / Vz. Sotto circa un decimo di questo valore non regola più bene, quindi Iz min = Iz max / 10. La resistenza in serie Rs prende il resto della tensione di alimentazione, Vcc − Vz: la più piccola lascia passare Iz max, la più grande Iz min. Un valore a metà strada protegge il diodo e lo lascia regolare; scegli il valore commerciale più vicino e controlla la sua potenza, (Vcc − Vz)² / Rs.&lt;br&gt;&lt;br&gt;Le correnti sono in ampere (A) e le resistenze in ohm (Ohm).</translation>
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
        <source>Digit%1</source>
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
        <translation>Valori tipici dei comuni LED da 3 mm e 5 mm; il datasheet riporta quelli esatti. La resistenza in serie è R = (Vcc − V&lt;sub&gt;LED&lt;/sub&gt;) / I. Esempio: con 9 V e un LED rosso da 2 V e 20 mA, R = 7 V / 0,02 A = 350 Ω; si sceglie il valore commerciale successivo, 390 Ω.</translation>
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
        <translation>Provare un FET</translation>
    </message>
    <message id="medicoes_FET_video_titulo">
        <source>Testing a MOSFET with the diode test</source>
        <translation>Provare un MOSFET con la prova diodi</translation>
    </message>
    <message id="medicoes_FET_dica">
        <source>On the diode test a good FET reads from the gate (red probe) to the drain or the source, and between drain and source either way. Black on the gate reads nothing.</source>
        <translation>In prova diodi un FET buono dà una lettura dal gate (puntale rosso) verso drain o source, e tra drain e source in entrambi i versi. Con il nero sul gate non si legge nulla.</translation>
    </message>
    <message id="medicoes_FET_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Ruota il selettore sulla prova diodi.</translation>
    </message>
    <message id="medicoes_FET_video_passo2">
        <source>Red probe on the gate, black on the source: the meter gives a reading.</source>
        <translation>Puntale rosso sul gate, nero sul source: il multimetro dà una lettura.</translation>
    </message>
    <message id="medicoes_FET_video_passo3">
        <source>Move the red probe to the drain: drain and source read each other, either way round.</source>
        <translation>Sposta il rosso sul drain: drain e source conducono tra loro, in entrambi i versi.</translation>
    </message>
    <message id="medicoes_FET_video_passo4">
        <source>With the black probe on the gate nothing reads.</source>
        <translation>Con il puntale nero sul gate non si legge nulla.</translation>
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
</context>
</TS>
