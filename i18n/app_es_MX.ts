<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_MX">
<context>
    <name></name>
    <message id="Politica_texto">
        <source>&lt;b&gt;Privacy&lt;/b&gt;&lt;br&gt;Bancada keeps only your chosen language and your best score in the game, in a small file on this device. It collects no personal data and sends nothing anywhere. On phones, the free version may show advertisements from an advertising service, which follows its own privacy policy.</source>
        <translation>&lt;b&gt;Privacidad&lt;/b&gt;&lt;br&gt;Bancada solo guarda el idioma elegido y tu mejor puntuación en el juego, en un pequeño archivo en este dispositivo. No recopila datos personales ni envía nada a ningún lugar. En teléfonos, la versión gratuita puede mostrar anuncios de un servicio de publicidad, que sigue su propia política de privacidad.</translation>
    </message>
    <message id="splash_lema">
        <source>Learn electronics at your own bench</source>
        <translation>Aprende electrónica en tu propio banco de trabajo</translation>
    </message>
    <message id="menu_subtitulo">
        <source>Choose a topic to learn, measure or calculate.</source>
        <translation>Elige un tema para aprender, medir o calcular.</translation>
    </message>
    <message id="menu_conceitos">
        <source>Basic concepts</source>
        <translation>Conceptos básicos</translation>
    </message>
    <message id="menu_resistor">
        <source>Resistors</source>
        <translation>Resistencias</translation>
    </message>
    <message id="menu_capacitor">
        <source>Capacitors</source>
        <translation>Capacitores</translation>
    </message>
    <message id="menu_diodos">
        <source>Diodes</source>
        <translation>Diodos</translation>
    </message>
    <message id="menu_potenciometros">
        <source>Potentiometers</source>
        <translation>Potenciómetros</translation>
    </message>
    <message id="menu_transistor">
        <source>Transistors</source>
        <translation>Transistores</translation>
    </message>
    <message id="menu_fontes">
        <source>AC and DC sources</source>
        <translation>Fuentes CA y CD</translation>
    </message>
    <message id="menu_indutores">
        <source>Inductors</source>
        <translation>Inductores</translation>
    </message>
    <message id="menu_CI">
        <source>Integrated circuits</source>
        <translation>Circuitos integrados</translation>
    </message>
    <message id="menu_medicoes">
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message id="menu_Formulas">
        <source>Formulas</source>
        <translation>Fórmulas</translation>
    </message>
    <message id="menu_proximo">
        <source>More components</source>
        <translation>Más componentes</translation>
    </message>
    <message id="config_titulo">
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message id="config_idioma">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="config_ajuda_traducao">
        <source>Help translate Bancada</source>
        <translation>Ayuda a traducir Bancada</translation>
    </message>
    <message id="config_privacidade">
        <source>Privacy</source>
        <translation>Privacidad</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message id="botao_menu">
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message id="botao_voltar">
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message id="tela_nao_pronta">
        <source>This screen is not built yet. It is coming in a later version of Bancada.</source>
        <translation>Esta pantalla aún no está lista. Llegará en una próxima versión de Bancada.</translation>
    </message>
    <message id="calc_cores_titulo_resistor">
        <source>Resistor colour code</source>
        <translation>Código de colores de resistencias</translation>
    </message>
    <message id="calc_cores_titulo_indutor">
        <source>Inductor colour code</source>
        <translation>Código de colores de inductores</translation>
    </message>
    <message id="calc_cores_4faixas">
        <source>4 bands</source>
        <translation>4 bandas</translation>
    </message>
    <message id="calc_cores_5faixas">
        <source>5 bands</source>
        <translation>5 bandas</translation>
    </message>
    <message id="calc_cores_dica">
        <source>Tap one colour in each column</source>
        <translation>Toca un color en cada columna</translation>
    </message>
    <message id="calc_cores_faixa1">
        <source>1st digit</source>
        <translation>1.er dígito</translation>
    </message>
    <message id="calc_cores_faixa2">
        <source>2nd digit</source>
        <translation>2.º dígito</translation>
    </message>
    <message id="calc_cores_faixa3">
        <source>3rd digit (5 bands)</source>
        <translation>3.er dígito (5 bandas)</translation>
    </message>
    <message id="calc_cores_mult">
        <source>Multiplier</source>
        <translation>Multiplicador</translation>
    </message>
    <message id="calc_cores_tol">
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message id="calc_cores_sem_mult">
        <source>no multiplier</source>
        <translation>sin multiplicador</translation>
    </message>
    <message id="calc_cor_preto">
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message id="calc_cor_marron">
        <source>Brown</source>
        <translation>Café</translation>
    </message>
    <message id="calc_cor_verm">
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message id="calc_cor_laranja">
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message id="calc_cor_amarelo">
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message id="calc_cor_verde">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="calc_cor_azul">
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message id="calc_cor_roxo">
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message id="calc_cor_cinza">
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message id="calc_cor_branco">
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message id="calc_cor_dourado">
        <source>Gold</source>
        <translation>Dorado</translation>
    </message>
    <message id="calc_cor_prata">
        <source>Silver</source>
        <translation>Plateado</translation>
    </message>
    <message id="menu2_titulo">
        <source>More components</source>
        <translation>Más componentes</translation>
    </message>
    <message id="menu2_subtitulo">
        <source>Tap a component to open its lesson.</source>
        <translation>Toca un componente para abrir su lección.</translation>
    </message>
    <message id="menu3_titulo">
        <source>Arduino projects</source>
        <translation>Proyectos con Arduino</translation>
    </message>
    <message id="menu3_subtitulo">
        <source>Wire a module to an Arduino and try its code.</source>
        <translation>Conecta un módulo al Arduino y prueba el código.</translation>
    </message>
    <message id="menu4_titulo">
        <source>Play and explore</source>
        <translation>Juega y explora</translation>
    </message>
    <message id="menu4_subtitulo">
        <source>Fly the aeroplane, revisit a project or meet the team.</source>
        <translation>Pilotea el avión, repasa un proyecto o conoce al equipo.</translation>
    </message>
    <message id="medicoes_subtitulo">
        <source>Pick a component and measure it with the multimeter.</source>
        <translation>Elige un componente y mídelo con el multímetro.</translation>
    </message>
    <message id="menu_video_tutorial">
        <source>Watch a short video on finding your way through the menus.</source>
        <translation>Mira un video corto sobre cómo moverte por los menús.</translation>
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
        <translation>Tiristor SCR</translation>
    </message>
    <message id="comp_diac">
        <source>DIAC</source>
        <translation>DIAC</translation>
    </message>
    <message id="comp_microfone">
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message id="comp_fototransistor">
        <source>Phototransistor</source>
        <translation>Fototransistor</translation>
    </message>
    <message id="comp_capacitor_var">
        <source>Variable capacitor</source>
        <translation>Capacitor variable</translation>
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
        <translation>Proyectos con Arduino</translation>
    </message>
    <message id="proj_arduino">
        <source>What is Arduino?</source>
        <translation>¿Qué es Arduino?</translation>
    </message>
    <message id="proj_joystick">
        <source>Joystick module</source>
        <translation>Módulo joystick</translation>
    </message>
    <message id="proj_buzzer">
        <source>Buzzer</source>
        <translation>Zumbador</translation>
    </message>
    <message id="proj_vibracao">
        <source>Vibration sensor</source>
        <translation>Sensor de vibración</translation>
    </message>
    <message id="proj_lm35">
        <source>LM35 temperature sensor</source>
        <translation>Sensor de temperatura LM35</translation>
    </message>
    <message id="proj_hall">
        <source>Hall-effect sensor</source>
        <translation>Sensor de efecto Hall</translation>
    </message>
    <message id="proj_dht11">
        <source>DHT11 humidity sensor</source>
        <translation>Sensor de humedad DHT11</translation>
    </message>
    <message id="proj_bluetooth">
        <source>Bluetooth module</source>
        <translation>Módulo Bluetooth</translation>
    </message>
    <message id="proj_rele">
        <source>Relay module</source>
        <translation>Módulo relevador</translation>
    </message>
    <message id="proj_ntc">
        <source>NTC thermistor</source>
        <translation>Termistor NTC</translation>
    </message>
    <message id="menu_voltar_componentes">
        <source>Back to components</source>
        <translation>Volver a los componentes</translation>
    </message>
    <message id="menu_jogo_creditos">
        <source>Game and credits</source>
        <translation>Juego y créditos</translation>
    </message>
    <message id="menu_jogo_aviao">
        <source>Aeroplane game</source>
        <translation>Juego del avión</translation>
    </message>
    <message id="menu_creditos">
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message id="comp_resistor">
        <source>Resistor</source>
        <translation>Resistencia</translation>
    </message>
    <message id="comp_capacitor">
        <source>Capacitor</source>
        <translation>Capacitor</translation>
    </message>
    <message id="comp_transistor_bipolar">
        <source>Bipolar transistor</source>
        <translation>Transistor bipolar</translation>
    </message>
    <message id="comp_transformador">
        <source>Transformer</source>
        <translation>Transformador</translation>
    </message>
    <message id="comp_potenciometro">
        <source>Potentiometer</source>
        <translation>Potenciómetro</translation>
    </message>
    <message id="comp_diodo">
        <source>Diode</source>
        <translation>Diodo</translation>
    </message>
    <message id="creditos_titulo">
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message id="creditos_app_nome">
        <source>Bancada</source>
        <translation>Bancada</translation>
    </message>
    <message id="creditos_app_descricao">
        <source>Learn electronics on a virtual workbench: lessons, calculators, measurements and a game.</source>
        <translation>Aprende electrónica en un banco de trabajo virtual: lecciones, calculadoras, mediciones y un juego.</translation>
    </message>
    <message id="creditos_autores_titulo">
        <source>Authors</source>
        <translation>Autores</translation>
    </message>
    <message id="creditos_autores">
        <source>Written, drawn and translated by the Bancada team.</source>
        <translation>Escrito, dibujado y traducido por el equipo de Bancada.</translation>
    </message>
    <message id="creditos_bibliotecas_titulo">
        <source>Libraries</source>
        <translation>Bibliotecas</translation>
    </message>
    <message id="creditos_qt">
        <source>&lt;b&gt;Qt&lt;/b&gt;: screens, touch, texts and sound.&lt;br/&gt;Licence: LGPLv3</source>
        <translation>&lt;b&gt;Qt&lt;/b&gt;: pantallas, toque, textos y sonido.&lt;br/&gt;Licencia: LGPLv3</translation>
    </message>
    <message id="creditos_box2d">
        <source>&lt;b&gt;Box2D&lt;/b&gt;: the physics of the aeroplane game.&lt;br/&gt;Licence: MIT</source>
        <translation>&lt;b&gt;Box2D&lt;/b&gt;: la física del juego del avión.&lt;br/&gt;Licencia: MIT</translation>
    </message>
    <message id="creditos_kicad">
        <source>&lt;b&gt;KiCad symbol library&lt;/b&gt;: the source of the integrated-circuit pin-outs.&lt;br/&gt;Licence: CC-BY-SA 4.0 with the KiCad libraries exception</source>
        <translation>&lt;b&gt;Biblioteca de símbolos de KiCad&lt;/b&gt;: el origen de los diagramas de pines de los circuitos integrados.&lt;br/&gt;Licencia: CC-BY-SA 4.0 con la cláusula de excepción de las bibliotecas de KiCad</translation>
    </message>
    <message id="creditos_fontes_titulo">
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message id="creditos_dejavu">
        <source>&lt;b&gt;DejaVu fonts&lt;/b&gt;: the letters of every text.&lt;br/&gt;Licence: Bitstream Vera licence</source>
        <translation>&lt;b&gt;Fuentes DejaVu&lt;/b&gt;: las letras de cada texto.&lt;br/&gt;Licencia: licencia Bitstream Vera</translation>
    </message>
    <message id="creditos_obrigado">
        <source>Thank you for learning with us!</source>
        <translation>¡Gracias por aprender con nosotros!</translation>
    </message>
    <message id="medicoes_titulo">
        <source>Measuring a resistor</source>
        <translation>Medición de un resistor</translation>
    </message>
    <message id="medicoes_video_titulo">
        <source>How to measure a resistor</source>
        <translation>Cómo medir un resistor</translation>
    </message>
    <message id="medicoes_dica">
        <source>Choose a range on the dial, then touch each lead of the resistor with a probe.</source>
        <translation>Elige un rango en el selector y luego toca cada terminal del resistor con una punta.</translation>
    </message>
    <message id="medicoes_video_passo1">
        <source>Turn the dial to the 2000 Ω range.</source>
        <translation>Gira el selector al rango de 2000 Ω.</translation>
    </message>
    <message id="medicoes_video_passo2">
        <source>Touch one lead of the resistor with each probe.</source>
        <translation>Toca un terminal del resistor con cada punta.</translation>
    </message>
    <message id="medicoes_video_passo3">
        <source>Read the value on the display: 339 Ω.</source>
        <translation>Lee el valor en la pantalla: 339 Ω.</translation>
    </message>
    <message id="bancada_link_video">
        <source>Watch the tutorial video</source>
        <translation>Ver el video tutorial</translation>
    </message>
    <message id="mult_desligado">
        <source>OFF</source>
        <translation>APAG</translation>
    </message>
    <message id="game_recorde">
        <source>Best</source>
        <translation>Récord</translation>
    </message>
    <message id="game_toque">
        <source>Tap to fly!</source>
        <translation>¡Toca para volar!</translation>
    </message>
    <message id="game_como_jogar">
        <source>Each tap lifts the plane. Fly through the gaps between the pipes!</source>
        <translation>Cada toque eleva el avión. ¡Vuela por los huecos entre los tubos!</translation>
    </message>
    <message id="game_perdeu">
        <source>Bump!</source>
        <translation>¡Choque!</translation>
    </message>
    <message id="game_de_novo">
        <source>A new flight starts in a moment…</source>
        <translation>Un nuevo vuelo empieza en un momento…</translation>
    </message>
    <message id="game_novo_recorde">
        <source>New best!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message id="diodo_anim_titulo">
        <source>How a diode rectifies</source>
        <translation>Cómo rectifica un diodo</translation>
    </message>
    <message id="Diodo_explicacao">
        <source>&lt;p&gt;The transformer delivers &lt;b&gt;alternating current&lt;/b&gt;: its voltage swings above and below zero, so the electrons are pushed one way and then the other (top wave).&lt;/p&gt;&lt;p&gt;A &lt;b&gt;diode&lt;/b&gt; conducts in one direction only, from anode to cathode (the side with the ring). In series with the load it lets through only the &lt;b&gt;positive half-waves&lt;/b&gt; and blocks the negative ones: the load gets a pulsating current that always flows the same way (middle wave). This is a &lt;b&gt;half-wave rectifier&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Turn the diode round and only the &lt;b&gt;negative half-waves&lt;/b&gt; pass (bottom wave). A capacitor across the load smooths the pulses into a steadier DC voltage.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El transformador entrega &lt;b&gt;corriente alterna&lt;/b&gt;: su voltaje sube por encima de cero y baja por debajo, y los electrones son empujados primero en un sentido y luego en el otro (onda de arriba).&lt;/p&gt;&lt;p&gt;El &lt;b&gt;diodo&lt;/b&gt; conduce en un solo sentido, del ánodo al cátodo (el lado de la franja). En serie con la carga deja pasar solo los &lt;b&gt;semiciclos positivos&lt;/b&gt; y bloquea los negativos: la carga recibe una corriente pulsante, pero siempre en el mismo sentido (onda de en medio). Es un &lt;b&gt;rectificador de media onda&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Si se invierte el diodo, pasan solo los &lt;b&gt;semiciclos negativos&lt;/b&gt; (onda de abajo). Un capacitor en paralelo con la carga suaviza los pulsos y da un voltaje de CD más estable.&lt;/p&gt;</translation>
    </message>
    <message id="diodo_anim_transformador">
        <source>Transformer</source>
        <translation>Transformador</translation>
    </message>
    <message id="diodo_anim_diodo">
        <source>Diode</source>
        <translation>Diodo</translation>
    </message>
    <message id="diodo_anim_carga">
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message id="diodo_anim_catodo">
        <source>The real part: the ring marks the cathode</source>
        <translation>La pieza real: la franja marca el cátodo</translation>
    </message>
    <message id="diodo_anim_onda_completa">
        <source>Full wave: the transformer's output</source>
        <translation>Onda completa: salida del transformador</translation>
    </message>
    <message id="diodo_anim_meia_onda_pos">
        <source>Positive half-waves: on the load</source>
        <translation>Media onda positiva: en la carga</translation>
    </message>
    <message id="diodo_anim_meia_onda_neg">
        <source>Negative half-waves: diode turned round</source>
        <translation>Media onda negativa: diodo invertido</translation>
    </message>
    <message id="SCR_anim_titulo">
        <source>The SCR at work</source>
        <translation>El SCR en acción</translation>
    </message>
    <message id="SCR_explicacao">
        <source>&lt;p&gt;The &lt;b&gt;SCR&lt;/b&gt; (thyristor) is a diode with a gate. It blocks current until a small current enters the &lt;b&gt;gate (G)&lt;/b&gt;: press &lt;b&gt;Trigger&lt;/b&gt; and the SCR conducts from anode (A) to cathode (K), lighting the lamp.&lt;/p&gt;&lt;p&gt;Once on, it &lt;b&gt;latches&lt;/b&gt;: letting go of the button does not turn it off. It switches off only when the current through it falls to zero, which on AC happens at the end of every positive half-cycle. From then on the lamp stays dark until the gate is triggered again.&lt;/p&gt;&lt;p&gt;On AC an SCR passes only the positive half-cycles: the bright part of the lamp's wave.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El &lt;b&gt;SCR&lt;/b&gt; (tiristor) es un diodo con compuerta. Bloquea la corriente hasta que una pequeña corriente entra por la &lt;b&gt;compuerta (G)&lt;/b&gt;: presiona &lt;b&gt;Disparar&lt;/b&gt; y el SCR conduce del ánodo (A) al cátodo (K) y enciende la lámpara.&lt;/p&gt;&lt;p&gt;Una vez encendido se &lt;b&gt;enclava&lt;/b&gt;: soltar el botón no lo apaga. Solo se apaga cuando la corriente que lo atraviesa cae a cero, lo que en corriente alterna ocurre al final de cada semiciclo positivo. Desde ahí la lámpara queda apagada hasta el siguiente disparo.&lt;/p&gt;&lt;p&gt;En corriente alterna el SCR solo deja pasar los semiciclos positivos: la parte clara de la onda de la lámpara.&lt;/p&gt;</translation>
    </message>
    <message id="SCR_anim_agora">
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message id="SCR_anim_rede">
        <source>Mains</source>
        <translation>Red</translation>
    </message>
    <message id="SCR_anim_lampada">
        <source>Lamp</source>
        <translation>Lámpara</translation>
    </message>
    <message id="SCR_anim_disparo">
        <source>Trigger</source>
        <translation>Disparar</translation>
    </message>
    <message id="SCR_anim_onda_rede">
        <source>Mains voltage</source>
        <translation>Voltaje de la red</translation>
    </message>
    <message id="SCR_anim_onda_lampada">
        <source>On the lamp</source>
        <translation>En la lámpara</translation>
    </message>
    <message id="Triacs_anim_titulo">
        <source>A TRIAC dimmer</source>
        <translation>Atenuador con TRIAC</translation>
    </message>
    <message id="Triac_explicacao">
        <source>&lt;p&gt;A &lt;b&gt;TRIAC&lt;/b&gt; is like two SCRs back to back: once its gate fires it conducts in &lt;b&gt;both directions&lt;/b&gt;, until the current falls to zero at the end of each half-cycle.&lt;/p&gt;&lt;p&gt;In a &lt;b&gt;dimmer&lt;/b&gt; the potentiometer and the capacitor decide &lt;b&gt;when&lt;/b&gt; it fires: the capacitor charges through the potentiometer and, when its voltage reaches the &lt;b&gt;DIAC&lt;/b&gt;'s breakover voltage, the DIAC sends a pulse into the gate.&lt;/p&gt;&lt;p&gt;Slide to turn the potentiometer. &lt;b&gt;More resistance&lt;/b&gt; charges the capacitor more slowly: the TRIAC fires later in each half-cycle, the lamp gets less of the wave and glows dimmer. &lt;b&gt;Less resistance&lt;/b&gt; fires it earlier and the lamp glows brighter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un &lt;b&gt;TRIAC&lt;/b&gt; es como dos SCR en antiparalelo: una vez que su compuerta lo dispara, conduce en &lt;b&gt;ambos sentidos&lt;/b&gt; hasta que la corriente cae a cero al final de cada semiciclo.&lt;/p&gt;&lt;p&gt;En un &lt;b&gt;atenuador&lt;/b&gt;, el potenciómetro y el capacitor deciden &lt;b&gt;cuándo&lt;/b&gt; se dispara: el capacitor se carga a través del potenciómetro y, cuando su voltaje llega al voltaje de ruptura del &lt;b&gt;DIAC&lt;/b&gt;, el DIAC manda un pulso a la compuerta.&lt;/p&gt;&lt;p&gt;Desliza para girar el potenciómetro. &lt;b&gt;Más resistencia&lt;/b&gt; carga el capacitor más despacio: el TRIAC se dispara más tarde en cada semiciclo, la lámpara recibe menos de la onda y brilla menos. &lt;b&gt;Menos resistencia&lt;/b&gt; lo dispara antes y la lámpara brilla más.&lt;/p&gt;</translation>
    </message>
    <message id="Triacs_anim_rede">
        <source>Mains</source>
        <translation>Red</translation>
    </message>
    <message id="Triacs_anim_lampada">
        <source>Lamp</source>
        <translation>Lámpara</translation>
    </message>
    <message id="Triacs_anim_potenciometro">
        <source>Potentiometer</source>
        <translation>Potenciómetro</translation>
    </message>
    <message id="Triacs_anim_onda_rede">
        <source>Mains</source>
        <translation>Red</translation>
    </message>
    <message id="Triacs_anim_onda_gatilho">
        <source>Gate pulses</source>
        <translation>Pulsos de compuerta</translation>
    </message>
    <message id="Triacs_anim_onda_triac">
        <source>Across the TRIAC</source>
        <translation>En el TRIAC</translation>
    </message>
    <message id="Triacs_anim_onda_lampada">
        <source>On the lamp</source>
        <translation>En la lámpara</translation>
    </message>
    <message id="Triacs_anim_onda_potencia">
        <source>Lamp power</source>
        <translation>Potencia en la lámpara</translation>
    </message>
    <message id="capacitor_anim_titulo">
        <source>Charging a capacitor</source>
        <translation>Carga de un capacitor</translation>
    </message>
    <message id="capacitor_anim_explicacao">
        <source>&lt;p&gt;Hold the &lt;b&gt;button&lt;/b&gt; to close the switch. The battery pulls electrons off one plate and pushes them onto the other: the plates fill with opposite &lt;b&gt;charges&lt;/b&gt; and the voltage between them rises.&lt;/p&gt;&lt;p&gt;At first the current is large; the fuller the capacitor, the closer its voltage comes to the battery's and the &lt;b&gt;smaller the current&lt;/b&gt;. The voltage rises along an exponential curve: after one time constant τ = R × C it reaches about 63 % of the battery's voltage, after five it is practically full.&lt;/p&gt;&lt;p&gt;Let go and the switch opens; the demonstration starts again from an empty capacitor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Mantén presionado el &lt;b&gt;botón&lt;/b&gt; para cerrar el interruptor. La pila arranca electrones de una placa y los empuja hacia la otra: las placas se llenan de &lt;b&gt;cargas&lt;/b&gt; opuestas y el voltaje entre ellas sube.&lt;/p&gt;&lt;p&gt;Al principio la corriente es grande; cuanto más cargado está el capacitor, más se acerca su voltaje al de la pila y &lt;b&gt;menor es la corriente&lt;/b&gt;. El voltaje sube siguiendo una curva exponencial: después de una constante de tiempo τ = R × C llega a cerca del 63 % del voltaje de la pila, y después de cinco el capacitor está prácticamente cargado.&lt;/p&gt;&lt;p&gt;Al soltar, el interruptor se abre y la demostración empieza de nuevo con el capacitor descargado.&lt;/p&gt;</translation>
    </message>
    <message id="capacitor_anim_bateria">
        <source>Battery</source>
        <translation>Pila</translation>
    </message>
    <message id="capacitor_anim_capacitor">
        <source>Capacitor</source>
        <translation>Capacitor</translation>
    </message>
    <message id="capacitor_anim_chave">
        <source>Push-button</source>
        <translation>Botón pulsador</translation>
    </message>
    <message id="capacitor_anim_tempo">
        <source>time</source>
        <translation>tiempo</translation>
    </message>
    <message id="capacitor_anim_tensao">
        <source>Capacitor voltage</source>
        <translation>Voltaje del capacitor</translation>
    </message>
    <message id="capacitor_anim_corrente">
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message id="capacitor_anim_liga">
        <source>Hold to close the switch</source>
        <translation>Mantén presionado para cerrar</translation>
    </message>
    <message id="calc_calcular">
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message id="led_calc_titulo">
        <source>LED series resistor</source>
        <translation>Resistencia para LED</translation>
    </message>
    <message id="led_calc_explica">
        <source>The calculator takes a typical LED: 2 V across it and 10 mA through it. Type the supply voltage and press Calculate to get the resistor to put in series.</source>
        <translation>La calculadora supone un LED típico: 2 V entre sus terminales y 10 mA de corriente. Escribe el voltaje de la fuente y toca Calcular para saber qué resistencia poner en serie.</translation>
    </message>
    <message id="led_calc_vcc">
        <source>Supply voltage (Vcc)</source>
        <translation>Voltaje de la fuente (Vcc)</translation>
    </message>
    <message id="led_calc_vcc_dica">
        <source>in volts (V), e.g. 12</source>
        <translation>en volts (V), p. ej. 12</translation>
    </message>
    <message id="led_calc_resultado">
        <source>Resistor in series with the LED</source>
        <translation>Resistencia en serie con el LED</translation>
    </message>
    <message id="zener_calc_titulo">
        <source>Zener regulator</source>
        <translation>Regulador con diodo Zener</translation>
    </message>
    <message id="zener_pz">
        <source>Zener power (Pz)</source>
        <translation>Potencia del Zener (Pz)</translation>
    </message>
    <message id="zener_vz">
        <source>Zener voltage (Vz)</source>
        <translation>Voltaje del Zener (Vz)</translation>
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
        <translation>Corriente máxima del Zener (Iz máx)</translation>
    </message>
    <message id="zener_izmin">
        <source>Smallest Zener current (Iz min)</source>
        <translation>Corriente mínima del Zener (Iz mín)</translation>
    </message>
    <message id="zener_rzmin">
        <source>Smallest series resistor (Rs min)</source>
        <translation>Resistencia en serie mínima (Rs mín)</translation>
    </message>
    <message id="zener_rzmax">
        <source>Largest series resistor (Rs max)</source>
        <translation>Resistencia en serie máxima (Rs máx)</translation>
    </message>
    <message id="zener_rs">
        <source>Suggested series resistor (Rs)</source>
        <translation>Resistencia en serie sugerida (Rs)</translation>
    </message>
    <message id="Code">
        <source>&lt;b&gt;How the regulator is sized.&lt;/b&gt; The Zener diode holds its voltage Vz while a current flows through it in reverse. Its power rating Pz sets the largest current it can take: Iz max = Pz / Vz. Below about a tenth of that it no longer regulates well, so Iz min = Iz max / 10. The series resistor Rs drops the rest of the supply, Vcc − Vz: the smallest resistor lets Iz max through, the largest lets Iz min through. A value halfway between keeps the diode safe and regulating; choose the nearest standard value and check its power, (Vcc − Vz)² / Rs.&lt;br&gt;&lt;br&gt;Currents are in amperes (A) and resistances in ohms (Ohm).</source>
        <translation>&lt;b&gt;Cómo se calcula el regulador.&lt;/b&gt; El diodo Zener mantiene su voltaje Vz mientras lo atraviesa una corriente en sentido inverso. Su potencia Pz fija la corriente máxima que soporta: Iz máx = Pz / Vz. Por debajo de una décima parte de esa corriente ya no regula bien, así que Iz mín = Iz máx / 10. La resistencia en serie Rs se queda con el resto del voltaje de la fuente, Vcc − Vz: la más pequeña deja pasar Iz máx y la más grande Iz mín. Un valor intermedio protege al diodo y lo mantiene regulando; elige el valor comercial más cercano y revisa su potencia, (Vcc − Vz)² / Rs.&lt;br&gt;&lt;br&gt;Las corrientes están en amperes (A) y las resistencias en ohms (Ohm).</translation>
    </message>
    <message id="zener_medicoes">
        <source>Measure a diode</source>
        <translation>Medir un diodo</translation>
    </message>
    <message id="zener_animacao">
        <source>Rectifier animation</source>
        <translation>Animación del rectificador</translation>
    </message>
    <message id="zener_formulas_titulo">
        <source>The regulator's formulas</source>
        <translation>Fórmulas del regulador</translation>
    </message>
    <message id="formula_titulo">
        <source>Formulas and calculators</source>
        <translation>Fórmulas y calculadoras</translation>
    </message>
    <message id="Calculos">
        <source>Calculations</source>
        <translation>Cálculos</translation>
    </message>
    <message id="Formulas">
        <source>Formulas</source>
        <translation>Fórmulas</translation>
    </message>
    <message id="formula_slider">
        <source>Move through the pages</source>
        <translation>Recorrer las páginas</translation>
    </message>
    <message id="formula_paginas">
        <source>Page menu</source>
        <translation>Menú de páginas</translation>
    </message>
    <message id="pagina_smd3">
        <source>SMD code, 3 digits</source>
        <translation>Código SMD de 3 dígitos</translation>
    </message>
    <message id="pagina_smd4">
        <source>SMD code, 4 digits</source>
        <translation>Código SMD de 4 dígitos</translation>
    </message>
    <message id="pagina_led">
        <source>LED table</source>
        <translation>Tabla de LEDs</translation>
    </message>
    <message id="pagina_indutores">
        <source>Inductor colour code</source>
        <translation>Código de colores de inductores</translation>
    </message>
    <message id="pagina_serie_paral">
        <source>Series and parallel</source>
        <translation>Serie y paralelo</translation>
    </message>
    <message id="smd_3_titulo">
        <source>3-digit SMD resistor</source>
        <translation>Resistencia SMD de 3 dígitos</translation>
    </message>
    <message id="smd_4_titulo">
        <source>4-digit SMD resistor</source>
        <translation>Resistencia SMD de 4 dígitos</translation>
    </message>
    <message id="smd_digito">
        <source>Digit%1</source>
        <translation>Dígito %1</translation>
    </message>
    <message id="smd_multiplicador">
        <source>Multiplier</source>
        <translation>Multiplicador</translation>
    </message>
    <message id="smd_sublinhado">
        <source>Underlined marking (the digits are the value)</source>
        <translation>Marcado subrayado (los dígitos son el valor)</translation>
    </message>
    <message id="smd_3_explica">
        <source>The first two digits give the value and the third the number of zeros to add: 472 = 47 followed by 2 zeros = 4700 Ω = 4.7 kΩ.</source>
        <translation>Los dos primeros dígitos dan el valor y el tercero cuántos ceros agregar: 472 = 47 seguido de 2 ceros = 4700 Ω = 4,7 kΩ.</translation>
    </message>
    <message id="smd_4_explica">
        <source>The first three digits give the value and the fourth the number of zeros to add: 4701 = 470 followed by 1 zero = 4700 Ω = 4.7 kΩ. Precision (1%) resistors use this code.</source>
        <translation>Los tres primeros dígitos dan el valor y el cuarto cuántos ceros agregar: 4701 = 470 seguido de 1 cero = 4700 Ω = 4,7 kΩ. Las resistencias de precisión (1 %) usan este código.</translation>
    </message>
    <message id="led_tabela_titulo">
        <source>LEDs by colour</source>
        <translation>LEDs por color</translation>
    </message>
    <message id="led_tabela_cor">
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message id="led_tabela_tensao">
        <source>Voltage</source>
        <translation>Voltaje</translation>
    </message>
    <message id="led_tabela_corrente">
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message id="led_cor_vermelho">
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message id="led_cor_laranja">
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message id="led_cor_amarelo">
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message id="led_cor_verde">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="led_cor_azul">
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message id="led_cor_branco">
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message id="led_cor_infravermelho">
        <source>Infrared</source>
        <translation>Infrarrojo</translation>
    </message>
    <message id="led_tabela_nota">
        <source>Typical values for common 3 mm and 5 mm LEDs; the datasheet gives the exact ones. The series resistor is R = (Vcc − V&lt;sub&gt;LED&lt;/sub&gt;) / I. Example: 9 V and a red LED at 2 V and 20 mA give R = 7 V / 0.02 A = 350 Ω; take the next standard value, 390 Ω.</source>
        <translation>Valores típicos de LEDs comunes de 3 mm y 5 mm; la hoja de datos da los exactos. La resistencia en serie es R = (Vcc − V&lt;sub&gt;LED&lt;/sub&gt;) / I. Ejemplo: con 9 V y un LED rojo de 2 V y 20 mA, R = 7 V / 0,02 A = 350 Ω; usa el valor comercial siguiente, 390 Ω.</translation>
    </message>
    <message id="indutor_resumo_titulo">
        <source>Inductor colour code</source>
        <translation>Código de colores de inductores</translation>
    </message>
    <message id="indutor_resumo_texto">
        <source>Small moulded inductors carry colour bands that read like a resistor's, with the value in microhenries (µH).&lt;br&gt;&lt;br&gt;&lt;b&gt;1st and 2nd band:&lt;/b&gt; the two digits of the value.&lt;br&gt;&lt;b&gt;3rd band:&lt;/b&gt; the multiplier: black ×1, brown ×10, red ×100, orange ×1000…; gold is ×0.1 and silver ×0.01.&lt;br&gt;&lt;b&gt;4th band:&lt;/b&gt; the tolerance: black ±20%, gold ±5%, silver ±10%.&lt;br&gt;&lt;br&gt;Yellow, violet, brown, silver: 47 × 10 = 470 µH, ±10%.</source>
        <translation>Los inductores pequeños moldeados llevan bandas de colores que se leen como las de una resistencia, con el valor en microhenrios (µH).&lt;br&gt;&lt;br&gt;&lt;b&gt;1.ª y 2.ª banda:&lt;/b&gt; los dos dígitos del valor.&lt;br&gt;&lt;b&gt;3.ª banda:&lt;/b&gt; el multiplicador: negro ×1, café ×10, rojo ×100, naranja ×1000…; dorado es ×0,1 y plateado ×0,01.&lt;br&gt;&lt;b&gt;4.ª banda:&lt;/b&gt; la tolerancia: negro ±20 %, dorado ±5 %, plateado ±10 %.&lt;br&gt;&lt;br&gt;Amarillo, violeta, café, plateado: 47 × 10 = 470 µH, ±10 %.</translation>
    </message>
    <message id="indutor_resumo_botao">
        <source>Open the inductor calculator</source>
        <translation>Abrir la calculadora de inductores</translation>
    </message>
    <message id="serie_paral_titulo">
        <source>Resistors in series and in parallel</source>
        <translation>Resistencias en serie y en paralelo</translation>
    </message>
    <message id="serie_titulo">
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message id="paralelo_titulo">
        <source>Parallel</source>
        <translation>Paralelo</translation>
    </message>
    <message id="formulas_capa">
        <source>Thirteen formula sheets, from Ohm's law to the SI prefixes. Page through them with ◀ and ▶.</source>
        <translation>Trece hojas de fórmulas, de la ley de Ohm a los prefijos del SI. Pásalas con ◀ y ▶.</translation>
    </message>
    <message id="formulas_anterior">
        <source>Previous sheet</source>
        <translation>Hoja anterior</translation>
    </message>
    <message id="formulas_seguinte">
        <source>Next sheet</source>
        <translation>Hoja siguiente</translation>
    </message>
    <message id="formulas_link">
        <source>Ohm's law simulation (online)</source>
        <translation>Simulación de la ley de Ohm (en línea)</translation>
    </message>
    <message id="medicoes_transistor_titulo">
        <source>Testing transistors</source>
        <translation>Probando transistores</translation>
    </message>
    <message id="medicoes_transistor_video_titulo">
        <source>Finding the base of a transistor</source>
        <translation>Cómo encontrar la base de un transistor</translation>
    </message>
    <message id="medicoes_transistor_dica">
        <source>A good NPN on the diode test: red on the base, black on the emitter or the collector, reads about 0.5–0.7 V. The other way round reads nothing.</source>
        <translation>Un NPN en buen estado, en prueba de diodo: roja en la base y negra en el emisor o el colector marcan unos 0.5–0.7 V. Al revés no marca nada.</translation>
    </message>
    <message id="medicoes_transistor_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Gira el selector a la prueba de diodo.</translation>
    </message>
    <message id="medicoes_transistor_video_passo2">
        <source>Hold the red probe on one leg and touch another leg with the black probe.</source>
        <translation>Deja la punta roja en una pata y toca otra pata con la punta negra.</translation>
    </message>
    <message id="medicoes_transistor_video_passo3">
        <source>Both other legs read about 0.6 V: the red probe is on the base, so this is an NPN.</source>
        <translation>Las otras dos patas marcan unos 0.6 V: la roja está en la base, así que es un NPN.</translation>
    </message>
    <message id="medicoes_transistor_video_passo4">
        <source>Reversed, nothing reads. If a reading comes with the black probe on the base, it is a PNP.</source>
        <translation>Al revés no marca nada. Si marca con la negra en la base, es un PNP.</translation>
    </message>
    <message id="medicoes_FET_titulo">
        <source>Testing a FET</source>
        <translation>Probando un FET</translation>
    </message>
    <message id="medicoes_FET_video_titulo">
        <source>Testing a MOSFET with the diode test</source>
        <translation>Probar un MOSFET con la prueba de diodo</translation>
    </message>
    <message id="medicoes_FET_dica">
        <source>On the diode test a good FET reads from the gate (red probe) to the drain or the source, and between drain and source either way. Black on the gate reads nothing.</source>
        <translation>En prueba de diodo, un FET en buen estado marca de la compuerta (punta roja) al drenaje o a la fuente, y entre drenaje y fuente en ambos sentidos. Con la negra en la compuerta no marca nada.</translation>
    </message>
    <message id="medicoes_FET_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Gira el selector a la prueba de diodo.</translation>
    </message>
    <message id="medicoes_FET_video_passo2">
        <source>Red probe on the gate, black on the source: the meter gives a reading.</source>
        <translation>Punta roja en la compuerta, negra en la fuente: el multímetro marca un valor.</translation>
    </message>
    <message id="medicoes_FET_video_passo3">
        <source>Move the red probe to the drain: drain and source read each other, either way round.</source>
        <translation>Pasa la roja al drenaje: drenaje y fuente conducen entre sí, en ambos sentidos.</translation>
    </message>
    <message id="medicoes_FET_video_passo4">
        <source>With the black probe on the gate nothing reads.</source>
        <translation>Con la punta negra en la compuerta no marca nada.</translation>
    </message>
    <message id="Transistor_good_condition">
        <source>Good transistor</source>
        <translation>Transistor en buen estado</translation>
    </message>
    <message id="Transistor_burned">
        <source>Burned-out transistor</source>
        <translation>Transistor quemado</translation>
    </message>
    <message id="Short_transistor">
        <source>Shorted transistor</source>
        <translation>Transistor en corto</translation>
    </message>
    <message id="condicao_nome">
        <source>Condition of the part</source>
        <translation>Estado del componente</translation>
    </message>
    <message id="CI_titulo">
        <source>Integrated circuits</source>
        <translation>Circuitos integrados</translation>
    </message>
    <message id="CI_pagina">
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message id="CI_anterior">
        <source>Previous chip</source>
        <translation>Chip anterior</translation>
    </message>
    <message id="CI_proxima">
        <source>Next chip</source>
        <translation>Chip siguiente</translation>
    </message>
    <message id="CI_zoom_mais">
        <source>Magnify</source>
        <translation>Acercar</translation>
    </message>
    <message id="CI_zoom_menos">
        <source>Reduce</source>
        <translation>Alejar</translation>
    </message>
    <message id="CI_trava">
        <source>Hold the picture still</source>
        <translation>Bloquear la imagen</translation>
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
        <translation>compuerta %2 de %1 entradas</translation>
    </message>
    <message id="CI_f_inversor">
        <source>inverter</source>
        <translation>inversor</translation>
    </message>
    <message id="CI_f_buffer">
        <source>buffer</source>
        <translation>búfer</translation>
    </message>
    <message id="CI_f_transceptor">
        <source>%1-bit bus transceiver</source>
        <translation>transceptor de bus de %1 bits</translation>
    </message>
    <message id="CI_f_decodificador">
        <source>%1-to-%2 line decoder/demultiplexer</source>
        <translation>decodificador/demultiplexor de %1 a %2 líneas</translation>
    </message>
    <message id="CI_f_decodificador_bcd_decimal">
        <source>BCD-to-decimal decoder</source>
        <translation>decodificador de BCD a decimal</translation>
    </message>
    <message id="CI_f_decodificador_7seg">
        <source>BCD to 7-segment decoder/driver</source>
        <translation>decodificador/controlador de BCD a 7 segmentos</translation>
    </message>
    <message id="CI_f_codificador_prioridade">
        <source>%1-to-%2 line priority encoder</source>
        <translation>codificador de prioridad de %1 a %2 líneas</translation>
    </message>
    <message id="CI_f_multiplexador">
        <source>%1-to-1 multiplexer</source>
        <translation>multiplexor de %1 a 1</translation>
    </message>
    <message id="CI_f_mux_analogico">
        <source>%1-channel analog multiplexer/demultiplexer</source>
        <translation>multiplexor/demultiplexor analógico de %1 canales</translation>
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
        <translation>latch de %1 bits</translation>
    </message>
    <message id="CI_f_registrador">
        <source>%1-bit register</source>
        <translation>registro de %1 bits</translation>
    </message>
    <message id="CI_f_banco_registradores">
        <source>register file, %1 words of %2 bits</source>
        <translation>banco de registros, %1 palabras de %2 bits</translation>
    </message>
    <message id="CI_f_registrador_deslocamento">
        <source>%1-bit shift register</source>
        <translation>registro de desplazamiento de %1 bits</translation>
    </message>
    <message id="CI_f_contador_decada">
        <source>decade (BCD) counter</source>
        <translation>contador de décadas (BCD)</translation>
    </message>
    <message id="CI_f_contador_binario">
        <source>%1-bit binary counter</source>
        <translation>contador binario de %1 bits</translation>
    </message>
    <message id="CI_f_contador_divisor">
        <source>divide-by-%1 counter</source>
        <translation>contador divisor entre %1</translation>
    </message>
    <message id="CI_f_somador">
        <source>%1-bit full adder</source>
        <translation>sumador completo de %1 bits</translation>
    </message>
    <message id="CI_f_comparador">
        <source>%1-bit magnitude comparator</source>
        <translation>comparador de magnitud de %1 bits</translation>
    </message>
    <message id="CI_f_comparador_identidade">
        <source>%1-bit identity comparator</source>
        <translation>comparador de igualdad de %1 bits</translation>
    </message>
    <message id="CI_f_ula">
        <source>%1-bit arithmetic logic unit (ALU)</source>
        <translation>unidad aritmético-lógica (ALU) de %1 bits</translation>
    </message>
    <message id="CI_f_gerador_carry">
        <source>look-ahead carry generator</source>
        <translation>generador de acarreo anticipado</translation>
    </message>
    <message id="CI_f_paridade">
        <source>%1-bit parity generator/checker</source>
        <translation>generador/verificador de paridad de %1 bits</translation>
    </message>
    <message id="CI_f_monoestavel">
        <source>monostable multivibrator</source>
        <translation>multivibrador monoestable</translation>
    </message>
    <message id="CI_c_coletor_aberto">
        <source>open-collector outputs</source>
        <translation>salidas de colector abierto</translation>
    </message>
    <message id="CI_c_coletor_aberto_v">
        <source>open-collector outputs up to %1 V</source>
        <translation>salidas de colector abierto hasta %1 V</translation>
    </message>
    <message id="CI_c_tres_estados">
        <source>3-state outputs</source>
        <translation>salidas de tres estados</translation>
    </message>
    <message id="CI_c_schmitt">
        <source>Schmitt-trigger inputs</source>
        <translation>entradas con disparador Schmitt</translation>
    </message>
    <message id="CI_c_invertidas">
        <source>inverting outputs</source>
        <translation>salidas invertidas</translation>
    </message>
    <message id="CI_c_alta_corrente">
        <source>high-current outputs</source>
        <translation>salidas de alta corriente</translation>
    </message>
    <message id="CI_c_ativas_baixo">
        <source>active-low outputs</source>
        <translation>salidas activas en bajo</translation>
    </message>
    <message id="CI_c_ativas_alto">
        <source>active-high outputs</source>
        <translation>salidas activas en alto</translation>
    </message>
    <message id="CI_c_habilita_baixo">
        <source>active-low enable</source>
        <translation>habilitación activa en bajo</translation>
    </message>
    <message id="CI_c_habilita_alto">
        <source>active-high enable</source>
        <translation>habilitación activa en alto</translation>
    </message>
    <message id="CI_c_reset">
        <source>with reset</source>
        <translation>con reinicio (reset)</translation>
    </message>
    <message id="CI_c_set_reset">
        <source>with set and reset</source>
        <translation>con set y reset</translation>
    </message>
    <message id="CI_c_clock_comum">
        <source>shared clock and reset</source>
        <translation>reloj y reset comunes</translation>
    </message>
    <message id="CI_c_sincrono">
        <source>synchronous</source>
        <translation>síncrono</translation>
    </message>
    <message id="CI_c_assincrono">
        <source>ripple (asynchronous)</source>
        <translation>asíncrono (de rizo)</translation>
    </message>
    <message id="CI_c_crescente_decrescente">
        <source>counts up or down</source>
        <translation>cuenta ascendente o descendente</translation>
    </message>
    <message id="CI_c_dois_clocks">
        <source>separate up and down clocks</source>
        <translation>relojes separados para contar hacia arriba y hacia abajo</translation>
    </message>
    <message id="CI_c_carga_paralela">
        <source>parallel load</source>
        <translation>carga en paralelo</translation>
    </message>
    <message id="CI_c_serie_paralelo">
        <source>serial in, parallel out</source>
        <translation>entrada en serie, salida en paralelo</translation>
    </message>
    <message id="CI_c_esquerda_direita">
        <source>shifts left or right</source>
        <translation>desplaza a la izquierda o a la derecha</translation>
    </message>
    <message id="CI_c_registrador_saida">
        <source>with output register</source>
        <translation>con registro de salida</translation>
    </message>
    <message id="CI_c_latch_endereco">
        <source>with address latch</source>
        <translation>con latch de dirección</translation>
    </message>
    <message id="CI_c_enderecavel">
        <source>addressable</source>
        <translation>direccionable</translation>
    </message>
    <message id="CI_c_armazenamento">
        <source>with storage</source>
        <translation>con almacenamiento</translation>
    </message>
    <message id="CI_c_redisparavel">
        <source>retriggerable</source>
        <translation>redisparable</translation>
    </message>
    <message id="CI_c_divisores">
        <source>divides by %1 and by %2</source>
        <translation>divide entre %1 y entre %2</translation>
    </message>
</context>
</TS>
