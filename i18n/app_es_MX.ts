<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_MX">
<context>
    <name></name>
    <message id="Politica_texto">
        <source>&lt;b&gt;Privacy&lt;/b&gt;&lt;br&gt;Bancada keeps only your chosen language and your best score in the game, in a small file on this device. It collects no personal data and sends nothing anywhere. On phones, the free version may show advertisements from an advertising service, which follows its own privacy policy.</source>
        <translation>Bancada solo guarda el idioma elegido y tu mejor puntuación en el juego, en un pequeño archivo en este dispositivo. No recopila datos personales ni envía nada a ningún lugar. En teléfonos, la versión gratuita puede mostrar anuncios de un servicio de publicidad, que sigue su propia política de privacidad.</translation>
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
        <translation>Resistores</translation>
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
        <translation>Código de colores de resistores</translation>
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
        <translation>Buzzer</translation>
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
        <translation>Resistor</translation>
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
        <translation>Elige una escala en el selector y luego toca cada terminal del resistor con una punta.</translation>
    </message>
    <message id="medicoes_video_passo1">
        <source>Turn the dial to the 2000 Ω range.</source>
        <translation>Gira el selector a la escala de 2000 Ω.</translation>
    </message>
    <message id="medicoes_video_passo2">
        <source>Touch one lead of the resistor with each probe.</source>
        <translation>Toca una terminal del resistor con cada punta.</translation>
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
        <translation>OFF</translation>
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
    <message id="calc_calcular">
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message id="led_calc_titulo">
        <source>LED series resistor</source>
        <translation>Resistor para LED</translation>
    </message>
    <message id="led_calc_explica">
        <source>The calculator takes a typical LED: 2 V across it and 10 mA through it. Type the supply voltage and press Calculate to get the resistor to put in series.</source>
        <translation>La calculadora supone un LED típico: 2 V entre sus terminales y 10 mA de corriente. Escribe el voltaje de la fuente y toca Calcular para saber qué resistor poner en serie.</translation>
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
        <translation>Resistor en serie con el LED</translation>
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
        <translation>Resistor en serie mínimo (Rs mín)</translation>
    </message>
    <message id="zener_rzmax">
        <source>Largest series resistor (Rs max)</source>
        <translation>Resistor en serie máximo (Rs máx)</translation>
    </message>
    <message id="zener_rs">
        <source>Suggested series resistor (Rs)</source>
        <translation>Resistor en serie sugerido (Rs)</translation>
    </message>
    <message id="Code">
        <source>&lt;b&gt;How the regulator is sized.&lt;/b&gt; The Zener diode holds its voltage Vz while a current flows through it in reverse. Its power rating Pz sets the largest current it can take: Iz max = Pz / Vz. Below about a tenth of that it no longer regulates well, so Iz min = Iz max / 10. The series resistor Rs drops the rest of the supply, Vcc − Vz: the smallest resistor lets Iz max through, the largest lets Iz min through. A value halfway between keeps the diode safe and regulating; choose the nearest standard value and check its power, (Vcc − Vz)² / Rs. These limits hold with no load. A load that draws IL takes its current through Rs as well, so then Rs = (Vcc − Vz) / (Iz + IL), as on the formula sheet.&lt;br&gt;&lt;br&gt;Currents are in amperes (A) and resistances in ohms (Ohm).</source>
        <translation>&lt;b&gt;Cómo se calcula el regulador.&lt;/b&gt; El diodo Zener mantiene su voltaje Vz mientras lo atraviesa una corriente en sentido inverso. Su potencia Pz fija la corriente máxima que soporta: Iz máx = Pz / Vz. Por debajo de una décima parte de esa corriente ya no regula bien, así que Iz mín = Iz máx / 10. El resistor en serie Rs se queda con el resto del voltaje de la fuente, Vcc − Vz: el más pequeño deja pasar Iz máx y el más grande Iz mín. Un valor intermedio protege al diodo y lo mantiene regulando; elige el valor comercial más cercano y revisa su potencia, (Vcc − Vz)² / Rs. Estos límites valen sin carga. Una carga que consume IL también toma su corriente a través de Rs, y entonces Rs = (Vcc − Vz) / (Iz + IL), como en la hoja de fórmulas.&lt;br&gt;&lt;br&gt;Las corrientes están en amperes (A) y las resistencias en ohms (Ohm).</translation>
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
        <translation>Resistor SMD de 3 dígitos</translation>
    </message>
    <message id="smd_4_titulo">
        <source>4-digit SMD resistor</source>
        <translation>Resistor SMD de 4 dígitos</translation>
    </message>
    <message id="smd_digito">
        <source>Digit %1</source>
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
        <translation>Los dos primeros dígitos dan el valor y el tercero cuántos ceros agregar: 472 = 47 seguido de 2 ceros = 4700 Ω = 4.7 kΩ.</translation>
    </message>
    <message id="smd_4_explica">
        <source>The first three digits give the value and the fourth the number of zeros to add: 4701 = 470 followed by 1 zero = 4700 Ω = 4.7 kΩ. Precision (1%) resistors use this code.</source>
        <translation>Los tres primeros dígitos dan el valor y el cuarto cuántos ceros agregar: 4701 = 470 seguido de 1 cero = 4700 Ω = 4.7 kΩ. Los resistores de precisión (1 %) usan este código.</translation>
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
        <translation>Valores típicos de LEDs comunes de 3 mm y 5 mm; la hoja de datos da los exactos. El resistor en serie vale R = (Vcc − V&lt;sub&gt;LED&lt;/sub&gt;) / I. Ejemplo: con 9 V y un LED rojo de 2 V y 20 mA, R = 7 V / 0.02 A = 350 Ω; usa el valor comercial siguiente, 390 Ω.</translation>
    </message>
    <message id="indutor_resumo_titulo">
        <source>Inductor colour code</source>
        <translation>Código de colores de inductores</translation>
    </message>
    <message id="indutor_resumo_texto">
        <source>Small moulded inductors carry colour bands that read like a resistor's, with the value in microhenries (µH).&lt;br&gt;&lt;br&gt;&lt;b&gt;1st and 2nd band:&lt;/b&gt; the two digits of the value.&lt;br&gt;&lt;b&gt;3rd band:&lt;/b&gt; the multiplier: black ×1, brown ×10, red ×100, orange ×1000…; gold is ×0.1 and silver ×0.01.&lt;br&gt;&lt;b&gt;4th band:&lt;/b&gt; the tolerance: black ±20%, gold ±5%, silver ±10%.&lt;br&gt;&lt;br&gt;Yellow, violet, brown, silver: 47 × 10 = 470 µH, ±10%.</source>
        <translation>Los inductores pequeños moldeados llevan bandas de colores que se leen como las de un resistor, con el valor en microhenrios (µH).&lt;br&gt;&lt;br&gt;&lt;b&gt;1.ª y 2.ª banda:&lt;/b&gt; los dos dígitos del valor.&lt;br&gt;&lt;b&gt;3.ª banda:&lt;/b&gt; el multiplicador: negro ×1, café ×10, rojo ×100, naranja ×1000…; dorado es ×0.1 y plateado ×0.01.&lt;br&gt;&lt;b&gt;4.ª banda:&lt;/b&gt; la tolerancia: negro ±20 %, dorado ±5 %, plateado ±10 %.&lt;br&gt;&lt;br&gt;Amarillo, violeta, café, plateado: 47 × 10 = 470 µH, ±10 %.</translation>
    </message>
    <message id="indutor_resumo_botao">
        <source>Open the inductor calculator</source>
        <translation>Abrir la calculadora de inductores</translation>
    </message>
    <message id="serie_paral_titulo">
        <source>Resistors in series and in parallel</source>
        <translation>Resistores en serie y en paralelo</translation>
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
        <translation>Prueba de transistores</translation>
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
        <translation>Probando un JFET</translation>
    </message>
    <message id="medicoes_FET_video_titulo">
        <source>Testing a MOSFET with the diode test</source>
        <translation>Probar un JFET de canal N con la prueba de diodo</translation>
    </message>
    <message id="medicoes_FET_dica">
        <source>On the diode test a good FET reads from the gate (red probe) to the drain or the source, and between drain and source either way. Black on the gate reads nothing.</source>
        <translation>Un JFET de canal N, el 2N5457: drenaje, fuente y compuerta desde la izquierda, con la cara plana hacia ti. En prueba de diodo la unión compuerta–canal marca de la compuerta (punta roja) al drenaje o a la fuente, y el canal conduce entre drenaje y fuente en ambos sentidos. Con la negra en la compuerta no marca nada.</translation>
    </message>
    <message id="medicoes_FET_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Gira el selector a la prueba de diodo.</translation>
    </message>
    <message id="medicoes_FET_video_passo2">
        <source>Red probe on the gate, black on the source: the meter gives a reading.</source>
        <translation>Punta roja en la compuerta, negra en la fuente: la unión compuerta–canal conduce como un diodo.</translation>
    </message>
    <message id="medicoes_FET_video_passo3">
        <source>Move the red probe to the drain: drain and source read each other, either way round.</source>
        <translation>Pasa la roja al drenaje: el canal entre drenaje y fuente conduce en ambos sentidos.</translation>
    </message>
    <message id="medicoes_FET_video_passo4">
        <source>With the black probe on the gate nothing reads.</source>
        <translation>Punta negra en la compuerta: la unión queda en inversa y no marca nada.</translation>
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
    <message id="Formula_t_ohm">
        <source>Ohm's law</source>
        <translation>Ley de Ohm</translation>
    </message>
    <message id="Formula_t_potencia">
        <source>Power and energy</source>
        <translation>Potencia y energía</translation>
    </message>
    <message id="Formula_t_resistores">
        <source>Resistors: series and parallel</source>
        <translation>Resistores: serie y paralelo</translation>
    </message>
    <message id="Formula_t_divisores">
        <source>Voltage and current dividers</source>
        <translation>Divisores de voltaje y de corriente</translation>
    </message>
    <message id="Formula_t_capacitores">
        <source>Capacitors: series and parallel</source>
        <translation>Capacitores: serie y paralelo</translation>
    </message>
    <message id="Formula_t_reatancia_rc">
        <source>Capacitive reactance, RC time constant</source>
        <translation>Reactancia capacitiva, constante de tiempo RC</translation>
    </message>
    <message id="Formula_t_indutores">
        <source>Inductors, inductive reactance</source>
        <translation>Inductores, reactancia inductiva</translation>
    </message>
    <message id="Formula_t_impedancia">
        <source>Impedance and resonance (series RLC)</source>
        <translation>Impedancia y resonancia (RLC en serie)</translation>
    </message>
    <message id="Formula_t_transformador">
        <source>Transformer ratio</source>
        <translation>Relación de transformación</translation>
    </message>
    <message id="Formula_t_led">
        <source>LED series resistor</source>
        <translation>Resistor en serie con el LED</translation>
    </message>
    <message id="Formula_t_zener">
        <source>Zener regulator</source>
        <translation>Regulador con diodo Zener</translation>
    </message>
    <message id="Formula_t_cores">
        <source>Resistor colour code</source>
        <translation>Código de colores de resistores</translation>
    </message>
    <message id="Formula_t_prefixos">
        <source>SI prefixes</source>
        <translation>Prefijos del SI</translation>
    </message>
    <message id="Formula_exemplo">
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message id="Formula_w_duas_serie">
        <source>two in series:</source>
        <translation>dos en serie:</translation>
    </message>
    <message id="Formula_w_paralelo">
        <source>parallel:</source>
        <translation>en paralelo:</translation>
    </message>
    <message id="Formula_w_serie">
        <source>series:</source>
        <translation>en serie:</translation>
    </message>
    <message id="Formula_w_arctan">
        <source>arctan</source>
        <translation>arctan</translation>
    </message>
    <message id="Formula_w_digito">
        <source>digit</source>
        <translation>dígito</translation>
    </message>
    <message id="Formula_cor_nenhuma">
        <source>None</source>
        <translation>Sin banda</translation>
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
        <translation>entrada</translation>
    </message>
    <message id="CI_papel_saida">
        <source>output</source>
        <translation>salida</translation>
    </message>
    <message id="CI_papel_entrada_saida">
        <source>input/output</source>
        <translation>entrada/salida</translation>
    </message>
    <message id="CI_papel_analogico">
        <source>analog, R, C</source>
        <translation>analógico, R, C</translation>
    </message>
    <message id="CI_papel_alimentacao">
        <source>supply</source>
        <translation>alimentación</translation>
    </message>
    <message id="CI_papel_terra">
        <source>ground</source>
        <translation>tierra</translation>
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
        <translation>Mantén presionado para cerrar el interruptor</translation>
    </message>
    <message id="ard_t_como_funciona">
        <source>How it works</source>
        <translation>Cómo funciona</translation>
    </message>
    <message id="ard_t_pecas">
        <source>Parts</source>
        <translation>Material</translation>
    </message>
    <message id="ard_t_ligacoes">
        <source>Wiring</source>
        <translation>Conexiones</translation>
    </message>
    <message id="ard_t_pecas_ligacoes">
        <source>Parts and wiring</source>
        <translation>Material y conexiones</translation>
    </message>
    <message id="ard_t_sketch">
        <source>The sketch</source>
        <translation>El sketch</translation>
    </message>
    <message id="ard_t_serial">
        <source>Serial monitor</source>
        <translation>Monitor serie</translation>
    </message>
    <message id="ard_t_resultado">
        <source>Try it</source>
        <translation>Pruébalo</translation>
    </message>
    <message id="ard_col_modulo">
        <source>Pin</source>
        <translation>Pin</translation>
    </message>
    <message id="ard_col_destino">
        <source>Connect to</source>
        <translation>Conectar a</translation>
    </message>
    <message id="ard_uno_usb">
        <source>Arduino Uno and its USB cable</source>
        <translation>Arduino Uno y su cable USB</translation>
    </message>
    <message id="ard_jumpers">
        <source>Jumper wires</source>
        <translation>Cables jumper</translation>
    </message>
    <message id="ard_protoboard">
        <source>A breadboard</source>
        <translation>Una protoboard</translation>
    </message>
    <message id="ard_sem_biblioteca">
        <source>No extra library: everything this sketch uses comes with the Arduino IDE.</source>
        <translation>No necesitas bibliotecas extra: todo lo que usa este sketch ya viene con el IDE de Arduino.</translation>
    </message>
    <message id="ard_deslize_passos">
        <source>Slide to go through the steps</source>
        <translation>Desliza para recorrer los pasos</translation>
    </message>
    <message id="ard_referencia">
        <source>Language reference</source>
        <translation>Referencia del lenguaje</translation>
    </message>
    <message id="ard_link_bluetooth">
        <source>Next: lamps over Bluetooth</source>
        <translation>Siguiente: lámparas por Bluetooth</translation>
    </message>
    <message id="ard_intro_t_o_que">
        <source>What the board is</source>
        <translation>Qué es la placa</translation>
    </message>
    <message id="ard_intro_o_que">
        <source>Arduino is an open-source board built around a &lt;b&gt;microcontroller&lt;/b&gt;, a small computer on a single chip. On the Arduino Uno it is the ATmega328P, running at 16 MHz with 32 KB of program memory. You write a program, called a &lt;b&gt;sketch&lt;/b&gt;, on your computer and send it over USB; from then on the board runs it by itself, reading sensors and switching LEDs, buzzers and relays.</source>
        <translation>Arduino es una placa de código abierto construida alrededor de un &lt;b&gt;microcontrolador&lt;/b&gt;, una pequeña computadora en un solo chip. En el Arduino Uno es el ATmega328P, que trabaja a 16 MHz con 32 KB de memoria de programa. Escribes un programa, llamado &lt;b&gt;sketch&lt;/b&gt;, en tu computadora y lo envías por USB; desde ese momento la placa lo ejecuta sola, leyendo sensores y encendiendo LEDs, buzzers y relevadores.</translation>
    </message>
    <message id="ard_intro_t_pinos">
        <source>The pins</source>
        <translation>Los pines</translation>
    </message>
    <message id="ard_intro_col_pinos">
        <source>Pins</source>
        <translation>Pines</translation>
    </message>
    <message id="ard_intro_col_funcao">
        <source>What they do</source>
        <translation>Para qué sirven</translation>
    </message>
    <message id="ard_intro_pino_digital">
        <source>Digital inputs and outputs: 0 V (LOW) or 5 V (HIGH). D0 and D1 also carry the USB serial link.</source>
        <translation>Entradas y salidas digitales: 0 V (LOW) o 5 V (HIGH). D0 y D1 también llevan la comunicación serie del USB.</translation>
    </message>
    <message id="ard_intro_pino_pwm">
        <source>PWM outputs: analogWrite() dims an LED or sets a motor's speed.</source>
        <translation>Salidas PWM: analogWrite() regula el brillo de un LED o la velocidad de un motor.</translation>
    </message>
    <message id="ard_intro_pino_analog">
        <source>Analog inputs: analogRead() turns 0–5 V into a number from 0 to 1023.</source>
        <translation>Entradas analógicas: analogRead() convierte 0–5 V en un número de 0 a 1023.</translation>
    </message>
    <message id="ard_intro_pino_alim">
        <source>Supply for your modules; GND is the common 0 V.</source>
        <translation>Alimentación para los módulos; GND es el 0 V común.</translation>
    </message>
    <message id="ard_intro_pino_vin">
        <source>The supply from the round jack, before the regulator.</source>
        <translation>El voltaje del conector de alimentación, antes del regulador.</translation>
    </message>
    <message id="ard_intro_pino_led">
        <source>The LED on the board, wired to pin 13.</source>
        <translation>El LED de la propia placa, conectado al pin 13.</translation>
    </message>
    <message id="ard_intro_t_alimentacao">
        <source>Power</source>
        <translation>Alimentación</translation>
    </message>
    <message id="ard_intro_alimentacao">
        <source>Power the board through the USB cable (5 V) or with 7–12 V on the round jack; the on-board regulator makes the 5 V. A pin can safely give about 20 mA (40 mA is the absolute limit): enough for an LED with its resistor, never for a motor or a relay coil.</source>
        <translation>Alimenta la placa por el cable USB (5 V) o con 7 a 12 V en el conector redondo; el regulador de la placa genera los 5 V. Un pin entrega con seguridad unos 20 mA (40 mA es el límite absoluto): alcanza para un LED con su resistor, nunca para un motor ni para la bobina de un relevador.</translation>
    </message>
    <message id="ard_intro_t_ide">
        <source>The Arduino IDE</source>
        <translation>El IDE de Arduino</translation>
    </message>
    <message id="ard_intro_ide1">
        <source>Install the Arduino IDE from arduino.cc and plug the board in with its USB cable.</source>
        <translation>Instala el IDE de Arduino desde arduino.cc y conecta la placa con su cable USB.</translation>
    </message>
    <message id="ard_intro_ide2">
        <source>Choose Tools &gt; Board &gt; Arduino Uno, then the board's port under Tools &gt; Port.</source>
        <translation>Elige Herramientas &gt; Placa &gt; Arduino Uno y luego el puerto de la placa en Herramientas &gt; Puerto.</translation>
    </message>
    <message id="ard_intro_ide3">
        <source>Verify (✓) compiles the sketch; Upload (→) compiles it and sends it to the board.</source>
        <translation>Verificar (✓) compila el sketch; Subir (→) lo compila y lo envía a la placa.</translation>
    </message>
    <message id="ard_intro_ide4">
        <source>Tools &gt; Serial Monitor shows what the board prints with Serial; set it to the sketch's speed (9600 baud here).</source>
        <translation>Herramientas &gt; Monitor serie muestra lo que la placa escribe con Serial; ajústalo a la velocidad del sketch (aquí, 9600 baudios).</translation>
    </message>
    <message id="ard_intro_t_estrutura">
        <source>The structure of a sketch</source>
        <translation>La estructura de un sketch</translation>
    </message>
    <message id="ard_intro_estrutura">
        <source>Every sketch has two functions. &lt;b&gt;setup()&lt;/b&gt; runs once, when the board is powered or reset: set the pins' modes and start the serial link there. &lt;b&gt;loop()&lt;/b&gt; then runs over and over for as long as the board has power. This sketch blinks the LED on pin 13.</source>
        <translation>Todo sketch tiene dos funciones. &lt;b&gt;setup()&lt;/b&gt; se ejecuta una vez, al encender o reiniciar la placa: ahí se configuran los pines y se inicia la comunicación serie. Después &lt;b&gt;loop()&lt;/b&gt; se repite sin parar mientras la placa tenga energía. Este sketch hace parpadear el LED del pin 13.</translation>
    </message>
    <message id="ard_intro_c1">
        <source>The board's own LED is on pin 13</source>
        <translation>El LED de la placa está en el pin 13</translation>
    </message>
    <message id="ard_intro_c2">
        <source>Once: the LED pin becomes an output</source>
        <translation>Una vez: el pin del LED se vuelve salida</translation>
    </message>
    <message id="ard_intro_c3">
        <source>Forever: on for 1 s, off for 1 s</source>
        <translation>Siempre: encendido 1 s, apagado 1 s</translation>
    </message>
    <message id="ard_intro_serial">
        <source>After the upload the L LED changes state every second (one second on, the next off), and the serial monitor prints:</source>
        <translation>Después de subirlo, el LED L cambia de estado cada segundo (un segundo encendido, el siguiente apagado) y el monitor serie muestra:</translation>
    </message>
    <message id="ard_vib_como">
        <source>The SW-420 module carries a vibration switch: a tiny spring contact that stays closed while the module is still and bounces open when it is shaken. An LM393 comparator turns that chatter into a clean digital signal on &lt;b&gt;DO&lt;/b&gt; (HIGH while it shakes); the blue trimmer sets how strong a knock must be.</source>
        <translation>El módulo SW-420 trae un interruptor de vibración: un pequeño contacto de resorte que permanece cerrado mientras el módulo está quieto y se abre a saltos cuando se sacude. Un comparador LM393 convierte ese rebote en una señal digital limpia en &lt;b&gt;DO&lt;/b&gt; (HIGH mientras vibra); el trimpot azul ajusta qué tan fuerte debe ser el golpe.</translation>
    </message>
    <message id="ard_vib_peca">
        <source>SW-420 vibration sensor module</source>
        <translation>Módulo sensor de vibración SW-420</translation>
    </message>
    <message id="ard_vib_c1">
        <source>DO goes to pin 2; pin 13's LED shows each knock</source>
        <translation>DO va al pin 2; el LED del 13 muestra cada golpe</translation>
    </message>
    <message id="ard_vib_c2">
        <source>Knocks counted since the start</source>
        <translation>Golpes contados desde el inicio</translation>
    </message>
    <message id="ard_vib_c3">
        <source>HIGH: the switch opened, something shook it</source>
        <translation>HIGH: el contacto se abrió, algo lo sacudió</translation>
    </message>
    <message id="ard_vib_c4">
        <source>Wait, so one knock counts once</source>
        <translation>Espera: cada golpe cuenta una sola vez</translation>
    </message>
    <message id="ard_vib_serial">
        <source>Tap the table next to the module: the L LED flashes and the monitor counts the knocks. If it reacts too little or all the time, turn the trimmer.</source>
        <translation>Golpea suavemente la mesa junto al módulo: el LED L destella y el monitor cuenta los golpes. Si reacciona poco o todo el tiempo, gira el trimpot.</translation>
    </message>
    <message id="ard_lm35_como">
        <source>The LM35 is a temperature sensor in a small three-legged TO-92 case. Its output rises by exactly &lt;b&gt;10 mV per degree Celsius&lt;/b&gt; (0 V at 0 °C, 250 mV at 25 °C), so it needs no calibration. The Arduino's converter splits 0–5 V into 1024 steps of about 4.9 mV, so the temperature is the reading × 500 / 1024.</source>
        <translation>El LM35 es un sensor de temperatura en un pequeño encapsulado TO-92 de tres patas. Su salida sube exactamente &lt;b&gt;10 mV por grado Celsius&lt;/b&gt; (0 V a 0 °C, 250 mV a 25 °C), así que no necesita calibración. El convertidor del Arduino divide 0–5 V en 1024 pasos de unos 4.9 mV; por eso la temperatura es la lectura × 500 / 1024.</translation>
    </message>
    <message id="ard_lm35_peca">
        <source>LM35 temperature sensor (TO-92)</source>
        <translation>Sensor de temperatura LM35 (TO-92)</translation>
    </message>
    <message id="ard_lm35_pernas">
        <source>Hold it with the flat face toward you and the legs down: left +Vs, middle Vout, right GND. Swapping +Vs and GND makes it hot.</source>
        <translation>Sostenlo con la cara plana hacia ti y las patas hacia abajo: a la izquierda +Vs, al centro Vout, a la derecha GND. Invertir +Vs y GND lo calienta.</translation>
    </message>
    <message id="ard_lm35_c1">
        <source>Vout of the LM35 goes to A0</source>
        <translation>El Vout del LM35 va a A0</translation>
    </message>
    <message id="ard_lm35_c2">
        <source>5000 mV / 1024 steps, 10 mV per degree</source>
        <translation>5000 mV / 1024 pasos, 10 mV por grado</translation>
    </message>
    <message id="ard_lm35_serial">
        <source>One line a second. Hold the sensor between your fingers and watch the temperature climb toward that of your skin.</source>
        <translation>Una línea por segundo. Sujeta el sensor entre los dedos y observa cómo la temperatura sube hacia la de tu piel.</translation>
    </message>
    <message id="ard_hall_como">
        <source>Inside the sensor a current flows through a thin semiconductor plate. A magnetic field across the plate pushes the moving charges toward one edge (the Lorentz force), so a small voltage, the &lt;b&gt;Hall voltage&lt;/b&gt;, appears across it in proportion to the field. The A3144 chip on the KY-003 module amplifies that voltage and pulls its output &lt;b&gt;LOW&lt;/b&gt; when a magnet's south pole comes close.</source>
        <translation>Dentro del sensor una corriente atraviesa una delgada placa de semiconductor. Un campo magnético perpendicular empuja las cargas en movimiento hacia un borde (fuerza de Lorentz), y entre los bordes aparece un pequeño voltaje, el &lt;b&gt;voltaje Hall&lt;/b&gt;, proporcional al campo. El chip A3144 del módulo KY-003 amplifica ese voltaje y pone su salida en &lt;b&gt;LOW&lt;/b&gt; cuando se acerca el polo sur de un imán.</translation>
    </message>
    <message id="ard_hall_peca">
        <source>KY-003 Hall-effect sensor module (A3144)</source>
        <translation>Módulo sensor de efecto Hall KY-003 (A3144)</translation>
    </message>
    <message id="ard_hall_ima">
        <source>A small magnet</source>
        <translation>Un imán pequeño</translation>
    </message>
    <message id="ard_hall_c1">
        <source>The output only pulls to GND: use the pull-up</source>
        <translation>La salida solo jala a GND: usa el pull-up</translation>
    </message>
    <message id="ard_hall_c2">
        <source>Print only when the state changes</source>
        <translation>Escribe solo cuando cambia el estado</translation>
    </message>
    <message id="ard_hall_c3">
        <source>LOW: a magnet is near the sensor</source>
        <translation>LOW: hay un imán cerca del sensor</translation>
    </message>
    <message id="ard_hall_serial">
        <source>Bring the magnet close, then take it away: the module's LED and the L LED light up together. If nothing happens, turn the magnet over, since the A3144 answers to one pole only.</source>
        <translation>Acerca el imán y luego aléjalo: el LED del módulo y el LED L se encienden juntos. Si no pasa nada, voltea el imán, porque el A3144 solo responde a un polo.</translation>
    </message>
    <message id="ard_dht_como">
        <source>The DHT11 holds two sensors: a humidity element whose resistance changes as it takes up water vapour, and an NTC thermistor for the temperature. A small chip inside measures both and sends the result as 40 bits over a single data wire. It covers 20–90 % relative humidity (±5 %) and 0–50 °C (±2 °C), and gives a new reading at most once a second.</source>
        <translation>El DHT11 reúne dos sensores: un elemento de humedad cuya resistencia cambia al absorber vapor de agua y un termistor NTC para la temperatura. Un pequeño chip interno mide ambos y envía el resultado como 40 bits por un solo cable de datos. Cubre de 20 a 90 % de humedad relativa (±5 %) y de 0 a 50 °C (±2 °C), con una lectura nueva como máximo cada segundo.</translation>
    </message>
    <message id="ard_dht_peca">
        <source>DHT11 module (three pins, pull-up resistor on board)</source>
        <translation>Módulo DHT11 (tres pines, con resistor pull-up en la placa)</translation>
    </message>
    <message id="ard_dht_lib">
        <source>Library: install &lt;b&gt;DHT sensor library&lt;/b&gt; by Adafruit under Sketch &gt; Include Library &gt; Manage Libraries; when the IDE offers &lt;b&gt;Adafruit Unified Sensor&lt;/b&gt; with it, accept.</source>
        <translation>Biblioteca: instala la &lt;b&gt;DHT sensor library&lt;/b&gt; de Adafruit en Programa &gt; Incluir Librería &gt; Administrar Bibliotecas; cuando el IDE ofrezca también &lt;b&gt;Adafruit Unified Sensor&lt;/b&gt;, acepta.</translation>
    </message>
    <message id="ard_dht_c1">
        <source>Data pin and sensor type</source>
        <translation>Pin de datos y tipo de sensor</translation>
    </message>
    <message id="ard_dht_c2">
        <source>At most one new reading a second</source>
        <translation>Como máximo una lectura nueva por segundo</translation>
    </message>
    <message id="ard_dht_c3">
        <source>NaN: no answer, check the data wire</source>
        <translation>NaN: no responde, revisa el cable de datos</translation>
    </message>
    <message id="ard_dht_serial">
        <source>A new line every two seconds (the DHT11 gives whole numbers). Breathe gently on the sensor and watch the humidity rise.</source>
        <translation>Una línea nueva cada dos segundos (el DHT11 da números enteros). Sopla suavemente sobre el sensor y mira cómo sube la humedad.</translation>
    </message>
    <message id="ard_bt_como">
        <source>The HC-05 is a Bluetooth radio that behaves like a serial cable without the wire: what a paired phone sends over the 2.4 GHz link comes out of its &lt;b&gt;TXD&lt;/b&gt; pin as serial data, and what the Arduino writes to &lt;b&gt;RXD&lt;/b&gt; goes back to the phone. Its logic works at 3.3 V, so the Arduino's 5 V signal reaches RXD through a voltage divider (1 kΩ and 2 kΩ).</source>
        <translation>El HC-05 es un radio Bluetooth que se comporta como un cable serie inalámbrico: lo que envía un celular emparejado por el enlace de 2.4 GHz sale por su pin &lt;b&gt;TXD&lt;/b&gt; como dato serie, y lo que el Arduino escribe en &lt;b&gt;RXD&lt;/b&gt; regresa al celular. Su lógica trabaja a 3.3 V, así que la señal de 5 V del Arduino llega a RXD a través de un divisor de voltaje (1 kΩ y 2 kΩ).</translation>
    </message>
    <message id="ard_bt_peca">
        <source>HC-05 (or HC-06) Bluetooth module</source>
        <translation>Módulo Bluetooth HC-05 (o HC-06)</translation>
    </message>
    <message id="ard_bt_resistores">
        <source>Resistors of 1 kΩ and 2 kΩ</source>
        <translation>Resistores de 1 kΩ y 2 kΩ</translation>
    </message>
    <message id="ard_bt_app">
        <source>A phone with a Bluetooth serial terminal app</source>
        <translation>Un celular con una app de terminal serie Bluetooth</translation>
    </message>
    <message id="ard_bt_divisor">
        <source>D11 through the divider: 1 kΩ from D11 to RXD, 2 kΩ from RXD to GND</source>
        <translation>D11 a través del divisor: 1 kΩ de D11 a RXD, 2 kΩ de RXD a GND</translation>
    </message>
    <message id="ard_bt_lib">
        <source>Library: &lt;b&gt;SoftwareSerial&lt;/b&gt;, which comes with the IDE. It turns pins 10 and 11 into a second serial port, so the USB link stays free for the monitor.</source>
        <translation>Biblioteca: &lt;b&gt;SoftwareSerial&lt;/b&gt;, que ya viene con el IDE. Convierte los pines 10 y 11 en un segundo puerto serie, y así el USB queda libre para el monitor.</translation>
    </message>
    <message id="ard_bt_c1">
        <source>RX on 10 (from TXD), TX on 11 (to RXD)</source>
        <translation>RX en 10 (desde TXD), TX en 11 (hacia RXD)</translation>
    </message>
    <message id="ard_bt_c2">
        <source>The HC-05 talks at 9600 baud out of the box</source>
        <translation>De fábrica el HC-05 usa 9600 baudios</translation>
    </message>
    <message id="ard_bt_c3">
        <source>'1' switches the LED on, '0' off</source>
        <translation>'1' enciende el LED, '0' lo apaga</translation>
    </message>
    <message id="ard_bt_serial">
        <source>Pair the phone with HC-05 (PIN 1234 or 0000), connect from the terminal app and send 1 or 0: the L LED follows, the phone gets an answer and the serial monitor shows:</source>
        <translation>Empareja el celular con el HC-05 (PIN 1234 o 0000), conéctate desde la app de terminal y envía 1 o 0: el LED L obedece, el celular recibe una respuesta y el monitor serie muestra:</translation>
    </message>
    <message id="ard_rele_como">
        <source>A relay is a switch worked by an electromagnet: current in its &lt;b&gt;coil&lt;/b&gt; pulls an iron armature, which moves the common contact &lt;b&gt;COM&lt;/b&gt; from &lt;b&gt;NC&lt;/b&gt; (normally closed) over to &lt;b&gt;NO&lt;/b&gt; (normally open). The coil needs about 70 mA, more than a pin can give, so the module drives it through a transistor. The &lt;b&gt;flyback diode&lt;/b&gt; across the coil carries the coil's current for a moment when it is switched off, so the voltage spike cannot destroy the transistor.</source>
        <translation>Un relevador es un interruptor movido por un electroimán: la corriente en su &lt;b&gt;bobina&lt;/b&gt; atrae una armadura de hierro que lleva el contacto común &lt;b&gt;COM&lt;/b&gt; de &lt;b&gt;NC&lt;/b&gt; (normalmente cerrado) a &lt;b&gt;NO&lt;/b&gt; (normalmente abierto). La bobina necesita unos 70 mA, más de lo que da un pin, por eso el módulo la activa con un transistor. El &lt;b&gt;diodo de protección (flyback)&lt;/b&gt; en paralelo con la bobina conduce su corriente un instante al apagarla, y el pico de voltaje no destruye el transistor.</translation>
    </message>
    <message id="ard_rele_aviso">
        <source>&lt;b&gt;Safety:&lt;/b&gt; practise with a low-voltage lamp on its own supply (12 V, for instance). Mains voltage can kill: leave mains wiring to a qualified electrician.</source>
        <translation>&lt;b&gt;Seguridad:&lt;/b&gt; practica con una lámpara de bajo voltaje y su propia fuente (de 12 V, por ejemplo). El voltaje de la red eléctrica puede matar: deja las conexiones a la red a un electricista calificado.</translation>
    </message>
    <message id="ard_rele_peca">
        <source>5 V relay module, one channel</source>
        <translation>Módulo relevador de 5 V, un canal</translation>
    </message>
    <message id="ard_rele_lampada">
        <source>A 12 V lamp and its 12 V supply</source>
        <translation>Una lámpara de 12 V y su fuente de 12 V</translation>
    </message>
    <message id="ard_rele_com">
        <source>The + of the 12 V supply</source>
        <translation>El + de la fuente de 12 V</translation>
    </message>
    <message id="ard_rele_no">
        <source>One wire of the lamp; its other wire to the supply's −</source>
        <translation>Un cable de la lámpara; su otro cable al − de la fuente</translation>
    </message>
    <message id="ard_rele_c1">
        <source>Most modules switch on with LOW; if not, swap them</source>
        <translation>Casi todos se activan con LOW; si no, inviértelos</translation>
    </message>
    <message id="ard_rele_c2">
        <source>Level first, then output: no click at start</source>
        <translation>Primero el nivel, luego la salida: sin clic al arrancar</translation>
    </message>
    <message id="ard_rele_c3">
        <source>Lamp on for 2 s, off for 2 s</source>
        <translation>Lámpara encendida 2 s, apagada 2 s</translation>
    </message>
    <message id="ard_rele_serial">
        <source>The relay clicks every two seconds, its LED and the lamp follow, and the monitor shows:</source>
        <translation>El relevador hace clic cada dos segundos, su LED y la lámpara lo siguen, y el monitor muestra:</translation>
    </message>
    <message id="ard_ntc_como">
        <source>An NTC thermistor is a resistor made of a semiconducting metal oxide: the warmer it gets, the more charge carriers are set free, so its resistance &lt;b&gt;falls&lt;/b&gt; (Negative Temperature Coefficient). A common 10 kΩ NTC reads 10 kΩ at 25 °C and about 3.6 kΩ at 50 °C (β = 3950). In series with a fixed 10 kΩ resistor it forms a voltage divider; the sketch turns the voltage on A0 into a resistance, then into a temperature with the β equation.</source>
        <translation>Un termistor NTC es un resistor hecho de un óxido metálico semiconductor: entre más se calienta, más portadores de carga se liberan, y su resistencia &lt;b&gt;baja&lt;/b&gt; (coeficiente negativo de temperatura). Un NTC común de 10 kΩ mide 10 kΩ a 25 °C y unos 3.6 kΩ a 50 °C (β = 3950). En serie con un resistor fijo de 10 kΩ forma un divisor de voltaje; el sketch convierte el voltaje de A0 en resistencia y luego en temperatura con la ecuación β.</translation>
    </message>
    <message id="ard_ntc_peca">
        <source>10 kΩ NTC thermistor (β = 3950)</source>
        <translation>Termistor NTC de 10 kΩ (β = 3950)</translation>
    </message>
    <message id="ard_ntc_resistor">
        <source>A 10 kΩ resistor (brown, black, orange)</source>
        <translation>Un resistor de 10 kΩ (café, negro, naranja)</translation>
    </message>
    <message id="ard_ntc_resistor_curto">
        <source>10 kΩ resistor</source>
        <translation>Resistor 10 kΩ</translation>
    </message>
    <message id="ard_ntc_c1">
        <source>Fixed resistor; NTC: 10 kOhm at 25 C, beta 3950</source>
        <translation>Resistor fijo; NTC: 10 kOhm a 25 C, beta 3950</translation>
    </message>
    <message id="ard_ntc_c2">
        <source>0 or 1023: a wire is loose</source>
        <translation>0 o 1023: hay un cable suelto</translation>
    </message>
    <message id="ard_ntc_c3">
        <source>The NTC is the lower half of the divider</source>
        <translation>El NTC es la mitad inferior del divisor</translation>
    </message>
    <message id="ard_ntc_c4">
        <source>Beta equation in kelvin, then Celsius</source>
        <translation>Ecuación beta en kelvin, luego Celsius</translation>
    </message>
    <message id="ard_ntc_serial">
        <source>At room temperature the NTC reads about 10 kΩ and 25 °C. Pinch it between your fingers: the resistance goes down and the temperature goes up.</source>
        <translation>A temperatura ambiente el NTC marca unos 10 kΩ y 25 °C. Apriétalo entre los dedos: la resistencia baja y la temperatura sube.</translation>
    </message>
    <message id="ard_joy_como">
        <source>The joystick module (KY-023) holds two 10 kΩ potentiometers, one for each axis, and a push button under the stick. Each potentiometer gives 0 to 5 V, which analogRead() turns into 0 to 1023: about 512 with the stick at rest. Pressing the stick down connects SW to GND.</source>
        <translation>El módulo joystick (KY-023) tiene dos potenciómetros de 10 kΩ, uno por eje, y un botón bajo la palanca. Cada potenciómetro entrega de 0 a 5 V, que analogRead() convierte en 0 a 1023: unos 512 con la palanca en reposo. Al presionar la palanca hacia abajo, SW se conecta a GND.</translation>
    </message>
    <message id="ard_joy_peca">
        <source>KY-023 joystick module</source>
        <translation>Módulo joystick KY-023</translation>
    </message>
    <message id="ard_joy_c1">
        <source>The two axes on analog pins, the button on 2</source>
        <translation>Los dos ejes en pines analógicos, el botón en el 2</translation>
    </message>
    <message id="ard_joy_c2">
        <source>SW goes to GND when pressed: use the pull-up</source>
        <translation>SW va a GND al presionar: usa el pull-up</translation>
    </message>
    <message id="ard_joy_c3">
        <source>0 to 1023 on each axis, about 512 at rest</source>
        <translation>0 a 1023 por eje, unos 512 en reposo</translation>
    </message>
    <message id="ard_joy_serial">
        <source>Open the serial monitor at 9600 baud: five lines a second. Move the stick and press it:</source>
        <translation>Abre el monitor serie a 9600 baudios: cinco líneas por segundo. Mueve la palanca y presiónala:</translation>
    </message>
    <message id="ard_joy_resultado">
        <source>At rest both axes read about 512; at the ends each axis runs from 0 to 1023, and pressing the stick reads &lt;b&gt;pressed&lt;/b&gt;. Next idea: use x and y to steer a servo, or a game on the computer.</source>
        <translation>En reposo ambos ejes marcan unos 512; en los extremos cada eje va de 0 a 1023, y al presionar la palanca aparece &lt;b&gt;pressed&lt;/b&gt;. Siguiente idea: usa x e y para mover un servo o un juego en la computadora.</translation>
    </message>
    <message id="ard_buz_como">
        <source>A passive buzzer is a transducer with no oscillator of its own: a piezo disc, whose ceramic bends with the voltage, or a small coil whose magnet pulls a metal disc. A steady voltage gives at most a click; a voltage switched on and off makes it vibrate and sound. &lt;b&gt;tone(pin, frequency)&lt;/b&gt; switches the pin at that frequency, so you choose the pitch: 262 Hz is middle C. An active buzzer carries its own oscillator and beeps at one pitch only.</source>
        <translation>Un buzzer pasivo es un transductor sin oscilador propio: un disco piezoeléctrico, cuya cerámica se dobla con el voltaje, o una pequeña bobina cuyo imán atrae un disco de metal. Un voltaje fijo da cuando mucho un clic; un voltaje que se enciende y apaga lo hace vibrar y sonar. &lt;b&gt;tone(pin, frecuencia)&lt;/b&gt; conmuta el pin a esa frecuencia, así que tú eliges la nota: 262 Hz es el do central. Un buzzer activo trae su propio oscilador y solo suena en una nota.</translation>
    </message>
    <message id="ard_buz_peca">
        <source>Passive buzzer (or a small piezo disc)</source>
        <translation>Buzzer pasivo (o un pequeño disco piezo)</translation>
    </message>
    <message id="ard_buz_resistor">
        <source>A 100 Ω resistor (brown, black, brown)</source>
        <translation>Un resistor de 100 Ω (café, negro, café)</translation>
    </message>
    <message id="ard_buz_ligacao_mais">
        <source>D8, through the 100 Ω resistor</source>
        <translation>D8, a través del resistor de 100 Ω</translation>
    </message>
    <message id="ard_buz_c1">
        <source>C D E F G A B C, in hertz</source>
        <translation>Do re mi fa sol la si do, en hertz</translation>
    </message>
    <message id="ard_buz_c2">
        <source>Each note for 300 ms, then a short gap</source>
        <translation>Cada nota 300 ms y luego un silencio corto</translation>
    </message>
    <message id="ard_buz_c3">
        <source>A rest before the scale starts again</source>
        <translation>Una pausa antes de que la escala empiece otra vez</translation>
    </message>
    <message id="ard_buz_resultado">
        <source>You hear the scale climb from one C to the next, again and again, and the monitor names each note:</source>
        <translation>Escuchas la escala subir de un do al siguiente, una y otra vez, y el monitor muestra cada nota:</translation>
    </message>
    <message id="ard_buz_proximo">
        <source>Next project: the same Arduino can switch real lamps from a phone over Bluetooth. The button below opens a step-by-step tutorial.</source>
        <translation>Siguiente proyecto: el mismo Arduino puede encender lámparas de verdad desde el celular, por Bluetooth. El botón de abajo abre un tutorial paso a paso.</translation>
    </message>
    <message id="medicoes_potenciometro_titulo">
        <source>Measuring a potentiometer</source>
        <translation>Medir un potenciómetro</translation>
    </message>
    <message id="medicoes_potenciometro_video_titulo">
        <source>How to measure a potentiometer</source>
        <translation>Cómo medir un potenciómetro</translation>
    </message>
    <message id="medicoes_potenciometro_dica">
        <source>Touch two legs with the probes, choose an ohm range and turn the shaft with the slider.</source>
        <translation>Toca dos patas con las puntas, elige una escala de ohms y gira el eje con el deslizador.</translation>
    </message>
    <message id="medicoes_potenciometro_slider">
        <source>Shaft position</source>
        <translation>Posición del eje</translation>
    </message>
    <message id="medicoes_potenciometro_esq">
        <source>Left end to wiper</source>
        <translation>Extremo izquierdo al cursor</translation>
    </message>
    <message id="medicoes_potenciometro_dir">
        <source>Wiper to right end</source>
        <translation>Cursor al extremo derecho</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo1">
        <source>Turn the dial to the 20k range: the whole track is 10 kΩ.</source>
        <translation>Gira el selector a la escala de 20k: la pista completa mide 10 kΩ.</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo2">
        <source>Touch one end leg and the middle leg, the wiper.</source>
        <translation>Toca una pata de un extremo y la pata del centro, el cursor.</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo3">
        <source>Turn the shaft: the reading follows the wiper.</source>
        <translation>Gira el eje: la lectura sigue al cursor.</translation>
    </message>
    <message id="medicoes_capacitor_titulo">
        <source>Measuring a capacitor</source>
        <translation>Medir un capacitor</translation>
    </message>
    <message id="medicoes_capacitor_video_titulo">
        <source>How to test a capacitor</source>
        <translation>Cómo probar un capacitor</translation>
    </message>
    <message id="medicoes_capacitor_dica">
        <source>Red probe on the + lead, black on the − lead, then choose an ohm range and watch the capacitor charge.</source>
        <translation>Punta roja en la pata +, negra en la −; luego elige una escala de ohms y mira cómo se carga el capacitor.</translation>
    </message>
    <message id="medicoes_capacitor_condicao0">
        <source>Good</source>
        <translation>En buen estado</translation>
    </message>
    <message id="medicoes_capacitor_condicao1">
        <source>Dried out</source>
        <translation>Reseco</translation>
    </message>
    <message id="medicoes_capacitor_condicao2">
        <source>Shorted</source>
        <translation>En corto</translation>
    </message>
    <message id="medicoes_capacitor_condicao">
        <source>Capacitor condition</source>
        <translation>Estado del capacitor</translation>
    </message>
    <message id="medicoes_capacitor_video_passo1">
        <source>Red probe on the longer + lead, black probe on the striped − lead.</source>
        <translation>Punta roja en la pata + (la más larga), negra en la pata − (del lado de la franja).</translation>
    </message>
    <message id="medicoes_capacitor_video_passo2">
        <source>Turn the dial to an ohm range.</source>
        <translation>Gira el selector a una escala de ohms.</translation>
    </message>
    <message id="medicoes_capacitor_video_passo3">
        <source>The reading climbs while the capacitor charges, then shows over range.</source>
        <translation>La lectura sube mientras el capacitor se carga y luego marca fuera de escala.</translation>
    </message>
    <message id="medicoes_indutores_titulo">
        <source>Measuring a transformer</source>
        <translation>Medir un transformador</translation>
    </message>
    <message id="medicoes_indutores_video_titulo">
        <source>How to test a transformer</source>
        <translation>Cómo probar un transformador</translation>
    </message>
    <message id="medicoes_indutores_dica">
        <source>Choose an ohm range and touch two terminals of one winding; try one probe on each winding too.</source>
        <translation>Elige una escala de ohms y toca dos terminales del mismo devanado; prueba también una punta en cada devanado.</translation>
    </message>
    <message id="medicoes_indutores_primario">
        <source>Primary</source>
        <translation>Primario</translation>
    </message>
    <message id="medicoes_indutores_secundario">
        <source>Secondary</source>
        <translation>Secundario</translation>
    </message>
    <message id="medicoes_indutores_video_passo1">
        <source>Turn the dial to the 200 Ω range.</source>
        <translation>Gira el selector a la escala de 200 Ω.</translation>
    </message>
    <message id="medicoes_indutores_video_passo2">
        <source>Touch both ends of the primary: its whole winding reads 72 Ω.</source>
        <translation>Toca los dos extremos del primario: el devanado completo mide 72 Ω.</translation>
    </message>
    <message id="medicoes_indutores_video_passo3">
        <source>One probe on each winding: no reading, the windings are insulated.</source>
        <translation>Una punta en cada devanado: no hay lectura, los devanados están aislados.</translation>
    </message>
    <message id="medicoes_diodo_titulo">
        <source>Testing a diode</source>
        <translation>Probar un diodo</translation>
    </message>
    <message id="medicoes_diodo_video_titulo">
        <source>How to test a diode</source>
        <translation>Cómo probar un diodo</translation>
    </message>
    <message id="medicoes_diodo_dica">
        <source>Turn the dial to the diode test, red probe on the anode and black on the cathode, by the ring; then swap them.</source>
        <translation>Gira el selector a la prueba de diodo, punta roja en el ánodo y negra en el cátodo, del lado del anillo; luego inviértelas.</translation>
    </message>
    <message id="medicoes_diodo_anodo">
        <source>Anode</source>
        <translation>Ánodo</translation>
    </message>
    <message id="medicoes_diodo_catodo">
        <source>Cathode</source>
        <translation>Cátodo</translation>
    </message>
    <message id="medicoes_diodo_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Gira el selector a la prueba de diodo.</translation>
    </message>
    <message id="medicoes_diodo_video_passo2">
        <source>Red probe on the anode, black probe on the cathode, the side with the ring.</source>
        <translation>Punta roja en el ánodo, punta negra en el cátodo, el lado del anillo.</translation>
    </message>
    <message id="medicoes_diodo_video_passo3">
        <source>A good diode reads 541 this way and nothing the other way.</source>
        <translation>Un diodo bueno marca 541 en este sentido y nada en el otro.</translation>
    </message>
    <message id="medicoes_Led_titulo">
        <source>Testing an LED</source>
        <translation>Probar un LED</translation>
    </message>
    <message id="medicoes_Led_video_titulo">
        <source>How to test an LED</source>
        <translation>Cómo probar un LED</translation>
    </message>
    <message id="medicoes_Led_dica">
        <source>Turn the dial to the diode test, red probe on the long leg and black on the short one: the LED lights up.</source>
        <translation>Gira el selector a la prueba de diodo, punta roja en la pata larga y negra en la corta: el LED se enciende.</translation>
    </message>
    <message id="medicoes_Led_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Gira el selector a la prueba de diodo.</translation>
    </message>
    <message id="medicoes_Led_video_passo2">
        <source>Red probe on the longer leg, the anode; black on the flat side, the cathode.</source>
        <translation>Punta roja en la pata más larga, el ánodo; negra en el lado plano, el cátodo.</translation>
    </message>
    <message id="medicoes_Led_video_passo3">
        <source>The display reads 541 and the LED glows faintly.</source>
        <translation>La pantalla marca 1800, el voltaje directo de unos 1.8 V del LED rojo, y el LED brilla tenuemente.</translation>
    </message>
    <message id="medicoes_SCR_titulo">
        <source>Testing an SCR</source>
        <translation>Probar un SCR</translation>
    </message>
    <message id="medicoes_triac_titulo">
        <source>Testing a TRIAC</source>
        <translation>Probar un TRIAC</translation>
    </message>
    <message id="medicoes_tju_titulo">
        <source>Testing a UJT</source>
        <translation>Probar un UJT</translation>
    </message>
    <message id="medicoes_SCR_video_titulo">
        <source>How to test an SCR with an analog multimeter</source>
        <translation>Cómo probar un SCR con el multímetro analógico</translation>
    </message>
    <message id="medicoes_triac_video_titulo">
        <source>How to test a TRIAC with an analog multimeter</source>
        <translation>Cómo probar un TRIAC con el multímetro analógico</translation>
    </message>
    <message id="medicoes_tju_video_titulo">
        <source>How to test a UJT with an analog multimeter</source>
        <translation>Cómo probar un UJT con el multímetro analógico</translation>
    </message>
    <message id="SCR_good_condition">
        <source>Good SCR</source>
        <translation>SCR en buen estado</translation>
    </message>
    <message id="SCR_burned">
        <source>Burned-out SCR</source>
        <translation>SCR quemado</translation>
    </message>
    <message id="Short_SCR">
        <source>Shorted SCR</source>
        <translation>SCR en corto</translation>
    </message>
    <message id="Triac_good_condition">
        <source>Good TRIAC</source>
        <translation>TRIAC en buen estado</translation>
    </message>
    <message id="Triac_burned">
        <source>Burned-out TRIAC</source>
        <translation>TRIAC quemado</translation>
    </message>
    <message id="Short_Triac">
        <source>Shorted TRIAC</source>
        <translation>TRIAC en corto</translation>
    </message>
    <message id="TJU_good_condition">
        <source>Good UJT</source>
        <translation>UJT en buen estado</translation>
    </message>
    <message id="TJU_burned">
        <source>Burned-out UJT</source>
        <translation>UJT quemado</translation>
    </message>
    <message id="Short_TJU">
        <source>Shorted UJT</source>
        <translation>UJT en corto</translation>
    </message>
    <message id="disparo_rotulo">
        <source>Trigger</source>
        <translation>Disparar</translation>
    </message>
    <message id="bancada_informacao">
        <source>About this test</source>
        <translation>Acerca de esta prueba</translation>
    </message>
    <message id="medicoes_SCR_info_titulo">
        <source>How an SCR is tested</source>
        <translation>Cómo se prueba un SCR</translation>
    </message>
    <message id="medicoes_triac_info_titulo">
        <source>How a TRIAC is tested</source>
        <translation>Cómo se prueba un TRIAC</translation>
    </message>
    <message id="medicoes_tju_info_titulo">
        <source>How a UJT is tested</source>
        <translation>Cómo se prueba un UJT</translation>
    </message>
    <message id="medicoes_SCR_info">
        <source>&lt;p&gt;On its resistance ranges a needle multimeter drives a small current from its own battery, and on most of them the &lt;b&gt;black&lt;/b&gt; lead is the battery's positive side. That is why the tips go the other way round from a digital meter.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. The gate junction.&lt;/b&gt; Turn the dial to &lt;b&gt;×1&lt;/b&gt;. Black tip on the gate (G), red tip on the cathode (K): the gate–cathode junction conducts and the needle reads about &lt;b&gt;10 Ω&lt;/b&gt;. On the higher ranges the same junction reads almost 0. With the tips swapped the needle stays at rest.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. The trigger test.&lt;/b&gt; On ×1, red tip on the cathode, black tip on the anode (A): a good SCR stays off and the needle does not move. Press &lt;b&gt;Trigger&lt;/b&gt;: it joins the gate to the anode for a moment, the SCR switches on and the needle goes to about &lt;b&gt;4 Ω&lt;/b&gt;. It stays there after you let go, because the meter's own current keeps the SCR latched. Lift a tip from the anode or the cathode and the SCR switches off.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty SCR.&lt;/b&gt; A burned-out one never moves the needle. A shorted one reads almost 0 Ω without any trigger.&lt;/p&gt;</source>
        <translation>&lt;p&gt;En sus escalas de resistencia, el multímetro de aguja hace pasar una pequeña corriente de su propia pila y, en la mayoría de ellos, la punta &lt;b&gt;negra&lt;/b&gt; es el lado positivo de la pila. Por eso las puntas van al revés que en un multímetro digital.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. La unión de compuerta.&lt;/b&gt; Gira el selector a &lt;b&gt;×1&lt;/b&gt;. Punta negra en la compuerta (G), punta roja en el cátodo (K): la unión compuerta–cátodo conduce y la aguja marca unos &lt;b&gt;10 Ω&lt;/b&gt;. En las escalas más altas la misma unión marca casi 0. Con las puntas invertidas la aguja no se mueve.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. La prueba de disparo.&lt;/b&gt; En ×1, punta roja en el cátodo y negra en el ánodo (A): un SCR en buen estado sigue apagado y la aguja no se mueve. Oprime &lt;b&gt;Disparar&lt;/b&gt;: la compuerta se une al ánodo por un instante, el SCR se enciende y la aguja va a unos &lt;b&gt;4 Ω&lt;/b&gt;. Se queda ahí al soltar, porque la propia corriente del multímetro mantiene el SCR conduciendo. Retira una punta del ánodo o del cátodo y el SCR se apaga.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Un SCR dañado.&lt;/b&gt; Si está quemado, nunca mueve la aguja. Si está en corto, marca casi 0 Ω sin necesidad de disparo.&lt;/p&gt;</translation>
    </message>
    <message id="medicoes_triac_info">
        <source>&lt;p&gt;On its resistance ranges a needle multimeter drives a small current from its own battery through the component.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. The gate.&lt;/b&gt; Turn the dial to &lt;b&gt;×1&lt;/b&gt;. Red tip on the gate (G), black tip on MT1 or MT2: the needle reads about &lt;b&gt;10 Ω&lt;/b&gt;. On the other resistance ranges it reads almost 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. The trigger test.&lt;/b&gt; One tip on MT1, the other on MT2, in either order: a good TRIAC stays off. Press &lt;b&gt;Trigger&lt;/b&gt; for a moment: the TRIAC switches on, the needle goes to about &lt;b&gt;4 Ω&lt;/b&gt; and stays there after you let go. A TRIAC conducts both ways, so swapping the tips gives the same result. Lift a tip from MT1 or MT2 and it switches off.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty TRIAC.&lt;/b&gt; A burned-out one never moves the needle; a shorted one reads almost 0 Ω between its legs without any trigger.&lt;/p&gt;</source>
        <translation>&lt;p&gt;En sus escalas de resistencia, el multímetro de aguja hace pasar por el componente una pequeña corriente de su propia pila.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. La compuerta.&lt;/b&gt; Gira el selector a &lt;b&gt;×1&lt;/b&gt;. Punta roja en la compuerta (G), punta negra en MT1: la aguja marca unos &lt;b&gt;10 Ω&lt;/b&gt;. En las otras escalas de resistencia marca casi 0. La unión de la compuerta está solo del lado de MT1: entre G y MT2 un TRIAC en buen estado no marca nada.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. La prueba de disparo.&lt;/b&gt; Una punta en MT1 y la otra en MT2, en cualquier orden: un TRIAC en buen estado sigue apagado. Oprime &lt;b&gt;Disparar&lt;/b&gt; un instante: el TRIAC se enciende, la aguja va a unos &lt;b&gt;4 Ω&lt;/b&gt; y se queda ahí al soltar. El TRIAC conduce en los dos sentidos, así que al invertir las puntas el resultado es el mismo. Retira una punta de MT1 o de MT2 y se apaga.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Un TRIAC dañado.&lt;/b&gt; Si está quemado, nunca mueve la aguja; si está en corto, marca casi 0 Ω entre sus terminales sin necesidad de disparo.&lt;/p&gt;</translation>
    </message>
    <message id="medicoes_tju_info">
        <source>&lt;p&gt;A unijunction transistor (UJT) is a bar of N-type silicon with a base contact at each end, B1 and B2, and a small P-type emitter (E) in between.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Between the bases.&lt;/b&gt; The bar is a plain resistor of a few kilo-ohms, the same both ways: on &lt;b&gt;×100&lt;/b&gt; the needle reads about 50, on &lt;b&gt;×1k&lt;/b&gt; about 4 and on &lt;b&gt;×10k&lt;/b&gt; almost 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The emitter junction.&lt;/b&gt; Red tip on the emitter, black tip on B1 or B2: the junction reads about 50 on ×1k and about 4 on ×10k. With the black tip on the emitter it reads nothing: the junction conducts one way only.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty UJT.&lt;/b&gt; A burned-out one reads nothing anywhere; a shorted one reads almost 0 Ω between any two legs on every resistance range.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El transistor de unijuntura (UJT) es una barra de silicio tipo N con un contacto de base en cada extremo, B1 y B2, y un pequeño emisor tipo P (E) entre ellos.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Entre las bases.&lt;/b&gt; La barra es un simple resistor de unos pocos kiloohms, igual en los dos sentidos: en &lt;b&gt;×100&lt;/b&gt; la aguja marca unos 50, en &lt;b&gt;×1k&lt;/b&gt; unos 4 y en &lt;b&gt;×10k&lt;/b&gt; casi 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;La unión del emisor.&lt;/b&gt; En las escalas de resistencia la punta negra lleva el positivo de la pila, así que la unión conduce con la punta negra en el emisor y la roja en B1 o B2: marca unos 50 en ×1k y unos 4 en ×10k. Con la punta roja en el emisor no marca nada: la unión conduce en un solo sentido.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Un UJT dañado.&lt;/b&gt; Si está quemado, no marca nada en ningún lado; si está en corto, marca casi 0 Ω entre dos terminales cualesquiera en todas las escalas de resistencia.&lt;/p&gt;</translation>
    </message>
    <message id="teste_scr_mult_analog">
        <source>Testing an SCR with an analog multimeter</source>
        <translation>Cómo probar un SCR con el multímetro analógico</translation>
    </message>
    <message id="Selecione_scala_x1">
        <source>Turn the dial to the ×1 resistance range.</source>
        <translation>Gira el selector a la escala ×1 de resistencia.</translation>
    </message>
    <message id="Pegue_ponteiras">
        <source>Take the two test probes.</source>
        <translation>Toma las dos puntas de prueba.</translation>
    </message>
    <message id="Coloque_ponteira">
        <source>Black probe on the gate, red on the cathode: the needle reads about 10 Ω.</source>
        <translation>Punta negra en la compuerta, roja en el cátodo: la aguja marca unos 10 Ω.</translation>
    </message>
    <message id="Se_inverter_ponteiras">
        <source>Swap the probes and the needle stays put: the junction conducts one way only.</source>
        <translation>Invierte las puntas y la aguja no se mueve: la unión conduce en un solo sentido.</translation>
    </message>
    <message id="Colocando_ponteira_preta">
        <source>Black probe on the anode, red on the cathode: a touch of the trigger and the needle goes to about 4 Ω and stays.</source>
        <translation>Punta negra en el ánodo, roja en el cátodo: un toque de disparo y la aguja va a unos 4 Ω y se queda.</translation>
    </message>
    <message id="Nas_outras_posicoes">
        <source>On the other resistance ranges the needle goes almost to 0.</source>
        <translation>En las otras escalas de resistencia la aguja llega casi a 0.</translation>
    </message>
    <message id="triac_video_passo1">
        <source>Turn the dial to the ×1 resistance range.</source>
        <translation>Gira el selector a la escala ×1 de resistencia.</translation>
    </message>
    <message id="triac_video_passo2">
        <source>Red probe on the gate, black on MT1: the needle reads about 10 Ω.</source>
        <translation>Punta roja en la compuerta, negra en MT1: la aguja marca unos 10 Ω.</translation>
    </message>
    <message id="triac_video_passo3">
        <source>One probe on MT1, the other on MT2: a good TRIAC stays off.</source>
        <translation>Una punta en MT1 y la otra en MT2: un TRIAC en buen estado sigue apagado.</translation>
    </message>
    <message id="triac_video_passo4">
        <source>A touch of the trigger: the TRIAC switches on, the needle goes to about 4 Ω and stays.</source>
        <translation>Un toque de disparo: el TRIAC conduce, la aguja va a unos 4 Ω y se queda.</translation>
    </message>
    <message id="triac_video_passo5">
        <source>Lift a probe from a main terminal and the TRIAC switches off.</source>
        <translation>Retira una punta de una terminal principal y el TRIAC se apaga.</translation>
    </message>
    <message id="tju_video_passo1">
        <source>On ×100, probes on B1 and B2: the bar between the bases reads about 50.</source>
        <translation>En ×100, puntas en B1 y B2: la barra entre las bases marca unos 50.</translation>
    </message>
    <message id="tju_video_passo2">
        <source>On ×1k the same two legs read about 4.</source>
        <translation>En ×1k los mismos dos terminales marcan unos 4.</translation>
    </message>
    <message id="tju_video_passo3">
        <source>Red probe on the emitter, black on B1: on ×1k the junction reads about 50.</source>
        <translation>Punta negra en el emisor, roja en B1: en ×1k la unión marca unos 50. En las escalas de resistencia la punta negra lleva el positivo de la pila.</translation>
    </message>
    <message id="tju_video_passo4">
        <source>Black probe on the emitter: nothing. The junction conducts one way only.</source>
        <translation>Punta roja en el emisor: nada. La unión conduce en un solo sentido.</translation>
    </message>
    <message id="licao_titulo_conceitos">
        <source>Basic concepts</source>
        <translation>Conceptos básicos</translation>
    </message>
    <message id="licao_titulo_resistor">
        <source>Resistors</source>
        <translation>Resistores</translation>
    </message>
    <message id="licao_titulo_capacitores">
        <source>Capacitors</source>
        <translation>Capacitores</translation>
    </message>
    <message id="licao_titulo_diodos">
        <source>Diodes</source>
        <translation>Diodos</translation>
    </message>
    <message id="licao_titulo_potenciometro">
        <source>Potentiometers</source>
        <translation>Potenciómetros</translation>
    </message>
    <message id="licao_titulo_transistor">
        <source>Bipolar transistors</source>
        <translation>Transistores bipolares</translation>
    </message>
    <message id="licao_titulo_fontes">
        <source>AC sources</source>
        <translation>Fuentes de CA</translation>
    </message>
    <message id="licao_titulo_fontes_DC">
        <source>DC generators</source>
        <translation>Generadores de CD</translation>
    </message>
    <message id="licao_titulo_indutores">
        <source>Inductors</source>
        <translation>Inductores</translation>
    </message>
    <message id="licao_titulo_diodos_zener">
        <source>Zener diodes</source>
        <translation>Diodos Zener</translation>
    </message>
    <message id="licao_titulo_Triacs">
        <source>TRIACs</source>
        <translation>TRIACs</translation>
    </message>
    <message id="licao_titulo_fet">
        <source>Field-effect transistors</source>
        <translation>Transistores de efecto de campo</translation>
    </message>
    <message id="licao_titulo_SCR">
        <source>SCRs</source>
        <translation>SCR</translation>
    </message>
    <message id="licao_titulo_Diac">
        <source>DIACs</source>
        <translation>DIACs</translation>
    </message>
    <message id="licao_titulo_microfone">
        <source>Microphones</source>
        <translation>Micrófonos</translation>
    </message>
    <message id="licao_titulo_Fototransistor">
        <source>Phototransistors</source>
        <translation>Fototransistores</translation>
    </message>
    <message id="licao_titulo_capacitor_variavel">
        <source>Variable capacitors</source>
        <translation>Capacitores variables</translation>
    </message>
    <message id="licao_titulo_TJU">
        <source>Unijunction transistors</source>
        <translation>Transistores de unijuntura</translation>
    </message>
    <message id="licao_titulo_Led">
        <source>LEDs</source>
        <translation>LEDs</translation>
    </message>
    <message id="licao_btn_4faixas">
        <source>4-band colour code</source>
        <translation>Código de colores, 4 bandas</translation>
    </message>
    <message id="licao_btn_5faixas">
        <source>5-band colour code</source>
        <translation>Código de colores, 5 bandas</translation>
    </message>
    <message id="licao_btn_medir">
        <source>Measure it on the bench</source>
        <translation>Mídelo en el banco</translation>
    </message>
    <message id="licao_btn_medir_trafo">
        <source>Measure a transformer</source>
        <translation>Mide un transformador</translation>
    </message>
    <message id="licao_btn_animacao">
        <source>Watch it work</source>
        <translation>Míralo funcionar</translation>
    </message>
    <message id="licao_btn_gerador_dc">
        <source>DC generator</source>
        <translation>Generador de CD</translation>
    </message>
    <message id="licao_btn_gerador_ac">
        <source>AC generator</source>
        <translation>Generador de CA</translation>
    </message>
    <message id="licao_btn_cores_indutor">
        <source>Inductor colour code</source>
        <translation>Código de colores de inductores</translation>
    </message>
    <message id="licao_btn_calc_zener">
        <source>Zener regulator calculator</source>
        <translation>Calculadora del regulador Zener</translation>
    </message>
    <message id="licao_btn_calc_led">
        <source>Series resistor calculator</source>
        <translation>Calculadora del resistor en serie</translation>
    </message>
    <message id="licao_link_circuito">
        <source>Simulation: build DC circuits</source>
        <translation>Simulación: arma circuitos de CD</translation>
    </message>
    <message id="licao_link_capacitor">
        <source>Simulation: capacitor lab</source>
        <translation>Simulación: capacitores</translation>
    </message>
    <message id="licao_link_faraday">
        <source>Simulation: Faraday's law</source>
        <translation>Simulación: ley de Faraday</translation>
    </message>
    <message id="licao_link_estatica">
        <source>Simulation: static electricity</source>
        <translation>Simulación: electricidad estática</translation>
    </message>
    <message id="licao_link_atomo">
        <source>Simulation: build an atom</source>
        <translation>Simulación: construye un átomo</translation>
    </message>
    <message id="licao_legenda_simbolo">
        <source>Schematic symbol</source>
        <translation>Símbolo en el diagrama</translation>
    </message>
    <message id="licao_legenda_peca">
        <source>The real part</source>
        <translation>El componente real</translation>
    </message>
    <message id="Eletricidade">
        <source>Electricity</source>
        <translation>Electricidad</translation>
    </message>
    <message id="tensao">
        <source>Voltage</source>
        <translation>Voltaje</translation>
    </message>
    <message id="corrente">
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message id="resistencia">
        <source>Resistance</source>
        <translation>Resistencia</translation>
    </message>
    <message id="conceitos_hidrogenio">
        <source>Hydrogen</source>
        <translation>Hidrógeno</translation>
    </message>
    <message id="conceitos_litio">
        <source>Lithium</source>
        <translation>Litio</translation>
    </message>
    <message id="diac_fonte">
        <source>Supply</source>
        <translation>Fuente</translation>
    </message>
    <message id="diac_sobre">
        <source>Across the DIAC (V)</source>
        <translation>En el DIAC (V)</translation>
    </message>
    <message id="diac_dica">
        <source>Move the slider to raise the supply. Up to about 30 V the DIAC blocks and holds the whole voltage; from 31 V it breaks over, conducts, and the lamp lights.</source>
        <translation>Mueve el deslizador para subir la fuente. Hasta unos 30 V el DIAC bloquea y se queda con todo el voltaje; desde 31 V se dispara, conduce y el foco se enciende.</translation>
    </message>
    <message id="gerador_legenda">
        <source>A coil turns between the poles of a magnet: the electrons in the wires are pushed to and fro and the needle follows them.</source>
        <translation>Una bobina gira entre los polos de un imán: los electrones de los cables son empujados de ida y vuelta y la aguja los sigue.</translation>
    </message>
    <message id="capvar_ver_fotos">
        <source>See real variable capacitors</source>
        <translation>Ver capacitores variables reales</translation>
    </message>
    <message id="capvar_foto_tandem">
        <source>Two-gang air-dielectric tuning capacitor from a radio: turning the shaft slides the moving plates between the fixed ones.</source>
        <translation>Capacitor variable doble con dieléctrico de aire, de un radio: al girar el eje, las placas móviles entran entre las fijas.</translation>
    </message>
    <message id="capvar_foto_trimmer">
        <source>Ceramic trimmer capacitor: set once with a small screwdriver to calibrate a circuit.</source>
        <translation>Trimmer cerámico: se ajusta una sola vez con un desarmador pequeño para calibrar un circuito.</translation>
    </message>
    <message id="microfone_membrana">
        <source>membrane</source>
        <translation>membrana</translation>
    </message>
    <message id="microfone_sinal">
        <source>signal at the output</source>
        <translation>señal a la salida</translation>
    </message>
    <message id="microfone_play">
        <source>Play the clip</source>
        <translation>Reproducir el clip</translation>
    </message>
    <message id="microfone_circuito">
        <source>Amplifier circuit</source>
        <translation>Circuito amplificador</translation>
    </message>
    <message id="microfone_circuito_texto">
        <source>&lt;p&gt;An electret capsule gets its supply through the &lt;b&gt;2k2&lt;/b&gt; resistor. The &lt;b&gt;10 µF&lt;/b&gt; capacitor lets the audio signal through and blocks the DC. The op-amp, with its + input held at half the supply, amplifies the signal &lt;b&gt;10 times&lt;/b&gt;: gain = −100 kΩ / 10 kΩ (the minus sign means the output is inverted).&lt;/p&gt;</source>
        <translation>&lt;p&gt;La cápsula de electret se alimenta a través del resistor de &lt;b&gt;2k2&lt;/b&gt;. El capacitor de &lt;b&gt;10 µF&lt;/b&gt; deja pasar la señal de audio y bloquea la CD. El amplificador operacional, con la entrada + a la mitad de la alimentación, amplifica la señal &lt;b&gt;10 veces&lt;/b&gt;: ganancia = −100 kΩ / 10 kΩ (el signo menos indica que la salida sale invertida).&lt;/p&gt;</translation>
    </message>
    <message id="Eletricidade_texto">
        <source>&lt;h3&gt;Everything is made of atoms&lt;/h3&gt;&lt;p&gt;An atom has a tiny &lt;b&gt;nucleus&lt;/b&gt;, with &lt;b&gt;protons&lt;/b&gt; (positive charge) and neutrons (no charge), and &lt;b&gt;electrons&lt;/b&gt; (negative charge) that move around it. In the pictures the electrons orbit the nucleus.&lt;/p&gt;&lt;p&gt;A whole atom has as many electrons as protons, so it is neutral. Charge is measured in &lt;b&gt;coulombs (C)&lt;/b&gt;; one electron carries only 1.6 × 10&lt;sup&gt;−19&lt;/sup&gt; C.&lt;/p&gt;&lt;h3&gt;Charges push and pull&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Like charges repel; opposite charges attract.&lt;/li&gt;&lt;li&gt;Rubbing a balloon on your hair moves electrons from one to the other: that is &lt;b&gt;static electricity&lt;/b&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Conductors and insulators&lt;/h3&gt;&lt;p&gt;In metals such as copper, the outermost electron of each atom is loosely held (like lithium's outer electron in the picture) and moves freely from atom to atom. That is why metals &lt;b&gt;conduct&lt;/b&gt;. In plastic, glass or dry wood the electrons stay bound: they are &lt;b&gt;insulators&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Electricity&lt;/b&gt; is the study of these charges, at rest and in motion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Todo está hecho de átomos&lt;/h3&gt;&lt;p&gt;Un átomo tiene un &lt;b&gt;núcleo&lt;/b&gt; diminuto, con &lt;b&gt;protones&lt;/b&gt; (carga positiva) y neutrones (sin carga), y &lt;b&gt;electrones&lt;/b&gt; (carga negativa) que se mueven a su alrededor. En las figuras, los electrones giran alrededor del núcleo.&lt;/p&gt;&lt;p&gt;Un átomo completo tiene tantos electrones como protones, así que es neutro. La carga se mide en &lt;b&gt;coulombs (C)&lt;/b&gt;; un electrón lleva apenas 1.6 × 10&lt;sup&gt;−19&lt;/sup&gt; C.&lt;/p&gt;&lt;h3&gt;Las cargas se empujan y se atraen&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Las cargas iguales se repelen; las opuestas se atraen.&lt;/li&gt;&lt;li&gt;Frotar un globo en el cabello pasa electrones de uno a otro: eso es &lt;b&gt;electricidad estática&lt;/b&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Conductores y aislantes&lt;/h3&gt;&lt;p&gt;En los metales, como el cobre, el electrón más externo de cada átomo está débilmente sujeto (como el electrón externo del litio en la figura) y pasa libremente de un átomo a otro. Por eso los metales &lt;b&gt;conducen&lt;/b&gt;. En el plástico, el vidrio o la madera seca los electrones se quedan sujetos: son &lt;b&gt;aislantes&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;La &lt;b&gt;electricidad&lt;/b&gt; estudia estas cargas, quietas y en movimiento.&lt;/p&gt;</translation>
    </message>
    <message id="Tensao_texto">
        <source>&lt;h3&gt;What voltage is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Voltage&lt;/b&gt; is the difference of electric potential between two points: the “push” that makes charges move. It is measured in &lt;b&gt;volts (V)&lt;/b&gt;; 1 V means 1 joule of energy for every coulomb of charge.&lt;/p&gt;&lt;h3&gt;Where it comes from&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;A battery: 1.5 V (AA cell), 9 V.&lt;/li&gt;&lt;li&gt;A USB charger: 5 V. A car battery: 12 V.&lt;/li&gt;&lt;li&gt;The mains socket: 120 V, 127 V or 220–230 V, alternating.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;In the picture&lt;/h3&gt;&lt;p&gt;The battery pushes electrons out of its &lt;b&gt;negative (−)&lt;/b&gt; terminal, through the lamp, and back into its &lt;b&gt;positive (+)&lt;/b&gt; terminal. The voltmeter &lt;b&gt;V&lt;/b&gt; shows the voltage across the lamp.&lt;/p&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Set the multimeter to V⎓ (or V~ for AC) and touch the probes to the two points, &lt;b&gt;in parallel&lt;/b&gt; with the part. Red probe on the more positive point.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; voltages above about 50 V can drive a dangerous current through the body. Never work on mains circuits.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qué es el voltaje&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;voltaje&lt;/b&gt; (o tensión) es la diferencia de potencial eléctrico entre dos puntos: el “empujón” que hace moverse a las cargas. Se mide en &lt;b&gt;volts (V)&lt;/b&gt;; 1 V significa 1 joule de energía por cada coulomb de carga.&lt;/p&gt;&lt;h3&gt;De dónde viene&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Una pila: 1.5 V (pila AA), 9 V.&lt;/li&gt;&lt;li&gt;Un cargador USB: 5 V. La batería del auto: 12 V.&lt;/li&gt;&lt;li&gt;El contacto de la casa: 127 V de corriente alterna.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;En la figura&lt;/h3&gt;&lt;p&gt;La batería empuja los electrones fuera de su terminal &lt;b&gt;negativa (−)&lt;/b&gt;, a través del foco, y de regreso a su terminal &lt;b&gt;positiva (+)&lt;/b&gt;. El voltímetro &lt;b&gt;V&lt;/b&gt; muestra el voltaje en el foco.&lt;/p&gt;&lt;h3&gt;Cómo medirlo&lt;/h3&gt;&lt;p&gt;Pon el multímetro en V⎓ (o V~ para CA) y toca los dos puntos con las puntas, &lt;b&gt;en paralelo&lt;/b&gt; con el componente. La punta roja va en el punto más positivo.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Seguridad:&lt;/b&gt; un voltaje arriba de unos 50 V puede hacer pasar por el cuerpo una corriente peligrosa. Nunca trabajes en la instalación eléctrica de la casa.&lt;/p&gt;</translation>
    </message>
    <message id="Corrente_texto">
        <source>&lt;h3&gt;What current is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Current&lt;/b&gt; is the amount of charge passing a point of a circuit each second. It is measured in &lt;b&gt;amperes (A)&lt;/b&gt;: 1 A = 1 coulomb per second. Small currents are given in mA (0.001 A) and µA.&lt;/p&gt;&lt;h3&gt;Two directions&lt;/h3&gt;&lt;p&gt;By convention, current flows out of the &lt;b&gt;+&lt;/b&gt; terminal, round the circuit, and into the &lt;b&gt;−&lt;/b&gt; terminal: the red arrow &lt;b&gt;I&lt;/b&gt; in the picture. The electrons, being negative, actually move the other way, from − to +, as the blue dots do.&lt;/p&gt;&lt;p&gt;Each electron drifts slowly, less than a millimetre per second, yet the lamp lights at once: every electron in the wire starts moving together.&lt;/p&gt;&lt;h3&gt;DC and AC&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Direct current (DC)&lt;/b&gt; always flows the same way: batteries.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alternating current (AC)&lt;/b&gt; reverses many times a second: the mains, 50 or 60 Hz.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Open the circuit and insert the ammeter &lt;b&gt;A&lt;/b&gt; &lt;b&gt;in series&lt;/b&gt;, so that the current passes through it. Never connect an ammeter straight across a battery: it is almost a short circuit.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qué es la corriente&lt;/h3&gt;&lt;p&gt;La &lt;b&gt;corriente&lt;/b&gt; es la cantidad de carga que pasa por un punto del circuito cada segundo. Se mide en &lt;b&gt;amperes (A)&lt;/b&gt;: 1 A = 1 coulomb por segundo. Las corrientes pequeñas se dan en mA (0.001 A) y µA.&lt;/p&gt;&lt;h3&gt;Dos sentidos&lt;/h3&gt;&lt;p&gt;Por convención, la corriente sale de la terminal &lt;b&gt;+&lt;/b&gt;, recorre el circuito y entra por la terminal &lt;b&gt;−&lt;/b&gt;: es la flecha roja &lt;b&gt;I&lt;/b&gt; de la figura. Los electrones, que son negativos, en realidad van en sentido contrario, de − a +, como los puntos azules.&lt;/p&gt;&lt;p&gt;Cada electrón avanza despacio, menos de un milímetro por segundo, pero el foco se enciende de inmediato: todos los electrones del cable empiezan a moverse juntos.&lt;/p&gt;&lt;h3&gt;CD y CA&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;La &lt;b&gt;corriente directa (CD)&lt;/b&gt; fluye siempre en el mismo sentido: pilas y baterías.&lt;/li&gt;&lt;li&gt;La &lt;b&gt;corriente alterna (CA)&lt;/b&gt; cambia de sentido muchas veces por segundo: la red eléctrica, 60 Hz en México.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Cómo medirla&lt;/h3&gt;&lt;p&gt;Abre el circuito e intercala el amperímetro &lt;b&gt;A&lt;/b&gt; &lt;b&gt;en serie&lt;/b&gt;, para que la corriente pase por él. Nunca conectes un amperímetro directo a las terminales de una batería: es casi un cortocircuito.&lt;/p&gt;</translation>
    </message>
    <message id="Resistencia_texto">
        <source>&lt;h3&gt;What resistance is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Resistance&lt;/b&gt; is how much a material opposes the current. It is measured in &lt;b&gt;ohms (Ω)&lt;/b&gt;, and often in kΩ (1000 Ω) and MΩ (1 000 000 Ω).&lt;/p&gt;&lt;h3&gt;Ohm's law&lt;/h3&gt;&lt;p&gt;Voltage, current and resistance are linked: &lt;b&gt;V = R × I&lt;/b&gt;, so &lt;b&gt;I = V / R&lt;/b&gt; and &lt;b&gt;R = V / I&lt;/b&gt;. Cover the quantity you want in the triangle to see the formula.&lt;/p&gt;&lt;p&gt;Example: 9 V across 1 kΩ gives I = 9 / 1000 = 0.009 A = &lt;b&gt;9 mA&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;What it depends on&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;The material: copper and silver very little, carbon more, plastic enormously.&lt;/li&gt;&lt;li&gt;The length: a longer wire has more resistance.&lt;/li&gt;&lt;li&gt;The thickness: a thin wire has more resistance than a thick one.&lt;/li&gt;&lt;li&gt;The temperature: a metal's resistance rises as it heats up.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Heat&lt;/h3&gt;&lt;p&gt;Current through a resistance turns electrical energy into heat. The power is &lt;b&gt;P = V × I = R × I²&lt;/b&gt;, in watts (W): that is how heaters and filament lamps work.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qué es la resistencia&lt;/h3&gt;&lt;p&gt;La &lt;b&gt;resistencia&lt;/b&gt; es cuánto se opone un material al paso de la corriente. Se mide en &lt;b&gt;ohms (Ω)&lt;/b&gt;, y muchas veces en kΩ (1000 Ω) y MΩ (1 000 000 Ω).&lt;/p&gt;&lt;h3&gt;La ley de Ohm&lt;/h3&gt;&lt;p&gt;Voltaje, corriente y resistencia están ligados: &lt;b&gt;V = R × I&lt;/b&gt;, así que &lt;b&gt;I = V / R&lt;/b&gt; y &lt;b&gt;R = V / I&lt;/b&gt;. Tapa en el triángulo la cantidad que buscas para ver la fórmula.&lt;/p&gt;&lt;p&gt;Ejemplo: 9 V en 1 kΩ dan I = 9 / 1000 = 0.009 A = &lt;b&gt;9 mA&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;De qué depende&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Del material: muy poca en el cobre y la plata, más en el carbón, muchísima en el plástico.&lt;/li&gt;&lt;li&gt;De la longitud: un cable más largo tiene más resistencia.&lt;/li&gt;&lt;li&gt;Del grosor: un cable delgado tiene más resistencia que uno grueso.&lt;/li&gt;&lt;li&gt;De la temperatura: la resistencia de un metal aumenta al calentarse.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Calor&lt;/h3&gt;&lt;p&gt;La corriente que pasa por un resistor convierte energía eléctrica en calor. La potencia es &lt;b&gt;P = V × I = R × I²&lt;/b&gt;, en watts (W): así funcionan las parrillas eléctricas, los calentadores y los focos incandescentes.&lt;/p&gt;</translation>
    </message>
    <message id="Resistor_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;resistor&lt;/b&gt; is a part made to have a fixed resistance. It limits current and divides voltage, following Ohm's law: &lt;b&gt;V = R × I&lt;/b&gt;. Its value is given in ohms (Ω, kΩ, MΩ).&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;It is drawn as a zigzag (American style) or a rectangle (IEC style). Small resistors carry coloured bands:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;4 bands:&lt;/b&gt; two digits, a multiplier and the tolerance. Brown-black-red-gold = 1, 0, × 100 = &lt;b&gt;1 kΩ ±5 %&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;5 bands:&lt;/b&gt; three digits, a multiplier and the tolerance, for precision resistors.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The &lt;b&gt;power rating&lt;/b&gt; (¼ W, ½ W, 1 W …) tells how much heat it can take; larger bodies take more.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Limiting the current of an LED.&lt;/li&gt;&lt;li&gt;Voltage dividers and biasing transistors.&lt;/li&gt;&lt;li&gt;Pull-up resistors on inputs.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;An overloaded resistor darkens, cracks and usually goes &lt;b&gt;open&lt;/b&gt;. On the bench, measure it with the ohmmeter, &lt;b&gt;out of the circuit&lt;/b&gt; or with the power off: the reading must fall within its tolerance.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; a resistor working near its power rating gets hot enough to burn a finger.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qué es&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;resistor&lt;/b&gt; es un componente hecho para tener una resistencia fija. Limita la corriente y divide el voltaje, según la ley de Ohm: &lt;b&gt;V = R × I&lt;/b&gt;. Su valor se da en ohms (Ω, kΩ, MΩ).&lt;/p&gt;&lt;h3&gt;Símbolo y marcas&lt;/h3&gt;&lt;p&gt;Se dibuja como un zigzag (estilo americano) o un rectángulo (estilo IEC). Los resistores pequeños llevan bandas de colores:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;4 bandas:&lt;/b&gt; dos dígitos, el multiplicador y la tolerancia. Café-negro-rojo-dorado = 1, 0, × 100 = &lt;b&gt;1 kΩ ±5 %&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;5 bandas:&lt;/b&gt; tres dígitos, el multiplicador y la tolerancia, en los resistores de precisión.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;La &lt;b&gt;potencia&lt;/b&gt; (¼ W, ½ W, 1 W …) indica cuánto calor aguanta; los cuerpos más grandes aguantan más.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Limitar la corriente de un LED.&lt;/li&gt;&lt;li&gt;Divisores de voltaje y polarización de transistores.&lt;/li&gt;&lt;li&gt;Resistores de pull-up en las entradas.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Fallas y prueba&lt;/h3&gt;&lt;p&gt;Un resistor sobrecargado se oscurece, se agrieta y casi siempre queda &lt;b&gt;abierto&lt;/b&gt;. En el banco, mídelo con el óhmetro, &lt;b&gt;fuera del circuito&lt;/b&gt; o con el circuito apagado: la lectura debe quedar dentro de su tolerancia.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Seguridad:&lt;/b&gt; un resistor que trabaja cerca de su potencia máxima se calienta tanto que puede quemarte un dedo.&lt;/p&gt;</translation>
    </message>
    <message id="Capacitor_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;capacitor&lt;/b&gt; stores electric charge on two conducting plates separated by an insulator (the &lt;b&gt;dielectric&lt;/b&gt;). The charge it holds is &lt;b&gt;Q = C × V&lt;/b&gt;. Capacitance is measured in &lt;b&gt;farads (F)&lt;/b&gt;; real values are in µF, nF and pF.&lt;/p&gt;&lt;p&gt;It blocks direct current once charged, but lets alternating signals through.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Two parallel lines; the &lt;b&gt;electrolytic&lt;/b&gt; kind has a + sign or a curved plate for the negative side, and its case has a stripe on the &lt;b&gt;minus&lt;/b&gt; lead (the shorter one).&lt;/li&gt;&lt;li&gt;Ceramic ones use a code: &lt;b&gt;104&lt;/b&gt; = 10 × 10&lt;sup&gt;4&lt;/sup&gt; pF = 100 nF.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;voltage rating&lt;/b&gt; (16 V, 25 V, 50 V …) must never be exceeded.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Smoothing the output of rectifiers.&lt;/li&gt;&lt;li&gt;Coupling audio signals while blocking DC.&lt;/li&gt;&lt;li&gt;Timing, with a resistor: τ = R × C.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Electrolytics dry out and lose capacitance, bulge, or go short. Discharge the capacitor, then measure it on the capacitance range and compare with its marking.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; a large capacitor can stay charged after the power is off; an electrolytic connected backwards can burst.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qué es&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;capacitor&lt;/b&gt; almacena carga eléctrica en dos placas conductoras separadas por un aislante (el &lt;b&gt;dieléctrico&lt;/b&gt;). La carga almacenada es &lt;b&gt;Q = C × V&lt;/b&gt;. La capacitancia se mide en &lt;b&gt;farads (F)&lt;/b&gt;; los valores reales están en µF, nF y pF.&lt;/p&gt;&lt;p&gt;Ya cargado, bloquea la corriente directa, pero deja pasar las señales alternas.&lt;/p&gt;&lt;h3&gt;Símbolo y marcas&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Dos líneas paralelas; el &lt;b&gt;electrolítico&lt;/b&gt; tiene un signo + o una placa curva del lado negativo, y su cuerpo lleva una franja en la terminal &lt;b&gt;negativa&lt;/b&gt; (la más corta).&lt;/li&gt;&lt;li&gt;Los cerámicos usan un código: &lt;b&gt;104&lt;/b&gt; = 10 × 10&lt;sup&gt;4&lt;/sup&gt; pF = 100 nF.&lt;/li&gt;&lt;li&gt;El &lt;b&gt;voltaje de trabajo&lt;/b&gt; (16 V, 25 V, 50 V …) nunca debe rebasarse.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Filtrar la salida de los rectificadores.&lt;/li&gt;&lt;li&gt;Acoplar señales de audio bloqueando la CD.&lt;/li&gt;&lt;li&gt;Temporizar, junto con un resistor: τ = R × C.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Fallas y prueba&lt;/h3&gt;&lt;p&gt;Los electrolíticos se secan y pierden capacitancia, se inflan o se ponen en corto. Descarga el capacitor, mídelo en la escala de capacitancia y compáralo con su marca.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Seguridad:&lt;/b&gt; un capacitor grande puede seguir cargado después de apagar el circuito; un electrolítico conectado al revés puede reventar.&lt;/p&gt;</translation>
    </message>
    <message id="Diodo_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;diode&lt;/b&gt; lets current through in one direction only, from the &lt;b&gt;anode (A)&lt;/b&gt; to the &lt;b&gt;cathode (K)&lt;/b&gt;, like a one-way valve. It is made of a junction between P-type and N-type silicon.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Forward&lt;/b&gt; biased (anode more positive) it conducts, with a drop of about &lt;b&gt;0.6–0.7 V&lt;/b&gt; in silicon (0.2–0.4 V in Schottky diodes).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Reverse&lt;/b&gt; biased it blocks, up to its maximum reverse voltage (1000 V for a 1N4007).&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;The arrow points the way conventional current flows; the bar is the cathode. On the body, the &lt;b&gt;ring marks the cathode&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Rectifiers that turn AC into DC.&lt;/li&gt;&lt;li&gt;Protection against reversed batteries.&lt;/li&gt;&lt;li&gt;Across relay coils, to absorb the voltage spike when they switch off.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;On the multimeter's diode range, red probe on the anode: a good silicon diode reads about &lt;b&gt;500–700&lt;/b&gt; (mV). Reversed, the meter shows over range. Zero both ways means &lt;b&gt;shorted&lt;/b&gt;; over range both ways means &lt;b&gt;open&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qué es&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;diodo&lt;/b&gt; deja pasar la corriente en un solo sentido, del &lt;b&gt;ánodo (A)&lt;/b&gt; al &lt;b&gt;cátodo (K)&lt;/b&gt;, como una válvula de un solo paso. Está hecho de una unión entre silicio tipo P y tipo N.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;En &lt;b&gt;polarización directa&lt;/b&gt; (ánodo más positivo) conduce, con una caída de unos &lt;b&gt;0.6–0.7 V&lt;/b&gt; en el silicio (0.2–0.4 V en los diodos Schottky).&lt;/li&gt;&lt;li&gt;En &lt;b&gt;polarización inversa&lt;/b&gt; bloquea, hasta su voltaje inverso máximo (1000 V en un 1N4007).&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Símbolo y marcas&lt;/h3&gt;&lt;p&gt;La flecha apunta en el sentido de la corriente convencional; la barra es el cátodo. En el cuerpo, &lt;b&gt;el anillo marca el cátodo&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Rectificadores, que convierten CA en CD.&lt;/li&gt;&lt;li&gt;Protección contra baterías conectadas al revés.&lt;/li&gt;&lt;li&gt;En paralelo con las bobinas de los relevadores, para absorber el pico de voltaje al apagarlas.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Fallas y prueba&lt;/h3&gt;&lt;p&gt;En la escala de diodo del multímetro, punta roja en el ánodo: un diodo de silicio sano marca unos &lt;b&gt;500–700&lt;/b&gt; (mV). Al revés, el medidor indica fuera de escala. Cero en ambos sentidos significa &lt;b&gt;en corto&lt;/b&gt;; fuera de escala en ambos, &lt;b&gt;abierto&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message id="Potenciometro_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;potentiometer&lt;/b&gt; is a resistor with a third terminal, the &lt;b&gt;wiper&lt;/b&gt;, which slides along a resistive track as you turn the shaft. Between the two outer terminals (1 and 3) the resistance is fixed, the nominal value; between the wiper (2) and either end it varies from about 0 to that value.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A resistor with an arrow pointing at it. The body shows the value and the taper: on many parts &lt;b&gt;B10K&lt;/b&gt; means 10 kΩ &lt;b&gt;linear&lt;/b&gt;, and &lt;b&gt;A10K&lt;/b&gt; means 10 kΩ logarithmic (audio taper, for volume controls). Small ones adjusted with a screwdriver are called &lt;b&gt;trimmers&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Volume and tone controls.&lt;/li&gt;&lt;li&gt;Adjustable voltage divider: the wiper gives any voltage between the two ends.&lt;/li&gt;&lt;li&gt;Position sensors, such as a joystick's axes.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Tracks wear and get dirty: the sound crackles when you turn the knob, or the wiper loses contact. On the ohmmeter, terminals 1–3 must read the nominal value; wiper to one end must change &lt;b&gt;smoothly&lt;/b&gt;, without jumps, as you turn the shaft.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qué es&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;potenciómetro&lt;/b&gt; es un resistor con una tercera terminal, el &lt;b&gt;cursor&lt;/b&gt;, que se desliza sobre una pista resistiva al girar el eje. Entre las dos terminales de los extremos (1 y 3) la resistencia es fija, el valor nominal; entre el cursor (2) y cualquier extremo varía de casi 0 hasta ese valor.&lt;/p&gt;&lt;h3&gt;Símbolo y marcas&lt;/h3&gt;&lt;p&gt;Un resistor con una flecha que lo apunta. El cuerpo trae el valor y la curva: en muchas piezas &lt;b&gt;B10K&lt;/b&gt; quiere decir 10 kΩ &lt;b&gt;lineal&lt;/b&gt; y &lt;b&gt;A10K&lt;/b&gt;, 10 kΩ logarítmico (para control de volumen). Los pequeños que se ajustan con desarmador se llaman &lt;b&gt;trimpots&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Controles de volumen y de tono.&lt;/li&gt;&lt;li&gt;Divisor de voltaje ajustable: el cursor da cualquier voltaje entre los dos extremos.&lt;/li&gt;&lt;li&gt;Sensores de posición, como los ejes de un joystick.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Fallas y prueba&lt;/h3&gt;&lt;p&gt;Las pistas se gastan y se ensucian: el sonido raspa al girar la perilla, o el cursor pierde contacto. En el óhmetro, las terminales 1–3 deben marcar el valor nominal; del cursor a un extremo, la lectura debe cambiar &lt;b&gt;suavemente&lt;/b&gt;, sin saltos, mientras giras el eje.&lt;/p&gt;</translation>
    </message>
    <message id="Transistor_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;bipolar transistor&lt;/b&gt; has three terminals: &lt;b&gt;base (B)&lt;/b&gt;, &lt;b&gt;collector (C)&lt;/b&gt; and &lt;b&gt;emitter (E)&lt;/b&gt;. A small current into the base controls a much larger current from collector to emitter: &lt;b&gt;I&lt;sub&gt;C&lt;/sub&gt; = β × I&lt;sub&gt;B&lt;/sub&gt;&lt;/b&gt;, where the gain β (hFE) is typically between 100 and 500.&lt;/p&gt;&lt;p&gt;There are two kinds: &lt;b&gt;NPN&lt;/b&gt; (current goes into the base) and &lt;b&gt;PNP&lt;/b&gt; (current comes out of it). The arrow on the emitter shows the way conventional current flows.&lt;/p&gt;&lt;h3&gt;Markings&lt;/h3&gt;&lt;p&gt;The part number is printed on the body: BC548 (NPN) and BC558 (PNP) are common in TO-92 cases. The order of the legs differs between models: always check the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Switch:&lt;/b&gt; a microcontroller pin turns on a relay, a motor or many LEDs.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Amplifier:&lt;/b&gt; audio and sensor signals.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;A transistor behaves like two diodes joined at the base. On the diode range (NPN: red probe on the base), B–E and B–C each read about &lt;b&gt;0.6–0.7 V&lt;/b&gt; and nothing the other way; collector–emitter must read open in both directions. A reading near zero means a &lt;b&gt;short&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qué es&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;transistor bipolar&lt;/b&gt; tiene tres terminales: &lt;b&gt;base (B)&lt;/b&gt;, &lt;b&gt;colector (C)&lt;/b&gt; y &lt;b&gt;emisor (E)&lt;/b&gt;. Una pequeña corriente en la base controla una corriente mucho mayor del colector al emisor: &lt;b&gt;I&lt;sub&gt;C&lt;/sub&gt; = β × I&lt;sub&gt;B&lt;/sub&gt;&lt;/b&gt;, donde la ganancia β (hFE) suele estar entre 100 y 500.&lt;/p&gt;&lt;p&gt;Hay dos tipos: &lt;b&gt;NPN&lt;/b&gt; (la corriente entra por la base) y &lt;b&gt;PNP&lt;/b&gt; (la corriente sale por ella). La flecha del emisor indica el sentido de la corriente convencional.&lt;/p&gt;&lt;h3&gt;Marcas&lt;/h3&gt;&lt;p&gt;El número de parte viene impreso en el cuerpo: BC548 (NPN) y BC558 (PNP) son comunes en encapsulado TO-92; en México también el 2N2222 y el 2N3904. El orden de las terminales cambia de un modelo a otro: consulta siempre la hoja de datos.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Interruptor:&lt;/b&gt; un pin de un microcontrolador activa un relevador, un motor o muchos LEDs.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Amplificador:&lt;/b&gt; señales de audio y de sensores.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Fallas y prueba&lt;/h3&gt;&lt;p&gt;El transistor se comporta como dos diodos unidos por la base. En la escala de diodo (NPN: punta roja en la base), B–E y B–C marcan cada uno unos &lt;b&gt;0.6–0.7 V&lt;/b&gt; y nada al revés; entre colector y emisor debe marcar abierto en ambos sentidos. Una lectura cercana a cero indica un &lt;b&gt;corto&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message id="Fontes_AC_explicacao">
        <source>&lt;h3&gt;Alternating current&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;AC source&lt;/b&gt; gives a voltage that reverses its polarity over and over, usually following a &lt;b&gt;sine wave&lt;/b&gt;. The number of full cycles per second is the &lt;b&gt;frequency&lt;/b&gt;, in hertz (Hz): the mains runs at 50 or 60 Hz.&lt;/p&gt;&lt;h3&gt;How a generator makes it&lt;/h3&gt;&lt;p&gt;When a coil turns inside a magnetic field, the field through it keeps changing, and a voltage is &lt;b&gt;induced&lt;/b&gt; in the coil (Faraday's law). Half a turn pushes the electrons one way, the next half the other way. That is what the picture shows: the electrons swing to and fro in the wires and the voltmeter's needle swings from + to −. Power stations use the same idea, in huge &lt;b&gt;alternators&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Values&lt;/h3&gt;&lt;p&gt;An AC voltage is usually given as its &lt;b&gt;RMS&lt;/b&gt; value, the DC voltage that would heat a resistor the same way. The peak is √2 times higher: 230 V RMS peaks at about 325 V.&lt;/p&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Use the &lt;b&gt;V~&lt;/b&gt; (ACV) range of the multimeter.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; mains voltage (120 V, 127 V or 220–230 V) can kill. Leave the mains to qualified electricians; learn with low-voltage transformers.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Corriente alterna&lt;/h3&gt;&lt;p&gt;Una &lt;b&gt;fuente de CA&lt;/b&gt; entrega un voltaje que invierte su polaridad una y otra vez, normalmente siguiendo una &lt;b&gt;senoide&lt;/b&gt;. El número de ciclos completos por segundo es la &lt;b&gt;frecuencia&lt;/b&gt;, en hertz (Hz): la red eléctrica trabaja a 60 Hz en México y a 50 Hz en muchos países.&lt;/p&gt;&lt;h3&gt;Cómo la produce un generador&lt;/h3&gt;&lt;p&gt;Cuando una bobina gira dentro de un campo magnético, el campo que la atraviesa cambia todo el tiempo y se &lt;b&gt;induce&lt;/b&gt; un voltaje en la bobina (ley de Faraday). Media vuelta empuja los electrones en un sentido y la otra media vuelta en el contrario. Eso muestra la figura: los electrones van y vienen por los cables y la aguja del voltímetro oscila de + a −. Las centrales eléctricas usan la misma idea, en enormes &lt;b&gt;alternadores&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Valores&lt;/h3&gt;&lt;p&gt;Un voltaje alterno suele darse por su valor &lt;b&gt;eficaz (RMS)&lt;/b&gt;, el voltaje de CD que calentaría un resistor de la misma forma. El pico es √2 veces mayor: 127 V eficaces llegan a unos 180 V de pico.&lt;/p&gt;&lt;h3&gt;Cómo medirlo&lt;/h3&gt;&lt;p&gt;Usa la escala &lt;b&gt;V~&lt;/b&gt; (ACV) del multímetro.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Seguridad:&lt;/b&gt; el voltaje de la red (127 V) puede matar. Deja la instalación eléctrica a electricistas calificados; aprende con transformadores de bajo voltaje.&lt;/p&gt;</translation>
    </message>
    <message id="Gerador_dc_explicacao">
        <source>&lt;h3&gt;From AC to DC&lt;/h3&gt;&lt;p&gt;Inside every rotating generator, the voltage induced in the turning coil alternates. A &lt;b&gt;DC generator&lt;/b&gt; (a &lt;b&gt;dynamo&lt;/b&gt;) adds a &lt;b&gt;commutator&lt;/b&gt;: a ring split into segments, touched by two carbon &lt;b&gt;brushes&lt;/b&gt;. Every half turn, just as the coil's voltage reverses, the commutator swaps the coil's connections, so the output keeps &lt;b&gt;one polarity&lt;/b&gt;: the + terminal stays positive.&lt;/p&gt;&lt;h3&gt;What comes out&lt;/h3&gt;&lt;p&gt;With a single coil the output is a pulsating DC, rising and falling but never changing sign. Real machines use many coils, so the voltage is almost steady. Turning faster, or using a stronger magnet, gives a higher voltage.&lt;/p&gt;&lt;h3&gt;Where it is used&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Old car dynamos (today replaced by alternators with diode rectifiers).&lt;/li&gt;&lt;li&gt;A DC motor whose shaft an outside force turns, in either direction, works as a dynamo (the direction sets the polarity): many wind-up torches do that.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Use the &lt;b&gt;V⎓&lt;/b&gt; (DCV) range, red probe on +. A negative reading just means the probes are swapped.&lt;/p&gt;&lt;h3&gt;Failures&lt;/h3&gt;&lt;p&gt;Worn brushes and a dirty commutator cause sparks and an unsteady voltage.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;De CA a CD&lt;/h3&gt;&lt;p&gt;Dentro de todo generador giratorio, el voltaje inducido en la bobina que gira es alterno. El &lt;b&gt;generador de CD&lt;/b&gt; (el &lt;b&gt;dínamo&lt;/b&gt;) agrega un &lt;b&gt;conmutador&lt;/b&gt;: un anillo dividido en segmentos, tocado por dos &lt;b&gt;escobillas&lt;/b&gt; de carbón. En cada media vuelta, justo cuando el voltaje de la bobina se invierte, el conmutador intercambia las conexiones de la bobina, y la salida conserva &lt;b&gt;una sola polaridad&lt;/b&gt;: la terminal + sigue siendo positiva.&lt;/p&gt;&lt;h3&gt;Qué sale de él&lt;/h3&gt;&lt;p&gt;Con una sola bobina la salida es una CD pulsante, que sube y baja pero nunca cambia de signo. Las máquinas reales usan muchas bobinas, así que el voltaje es casi constante. Girar más rápido, o usar un imán más fuerte, da más voltaje.&lt;/p&gt;&lt;h3&gt;Dónde se usa&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Los dínamos de los autos antiguos (hoy reemplazados por alternadores con diodos rectificadores).&lt;/li&gt;&lt;li&gt;Un motor de CD cuyo eje hace girar una fuerza externa, en cualquier sentido, funciona como dínamo (el sentido decide la polaridad): así trabajan muchas lámparas de manivela.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Cómo medirlo&lt;/h3&gt;&lt;p&gt;Usa la escala &lt;b&gt;V⎓&lt;/b&gt; (DCV), punta roja en el +. Una lectura negativa solo quiere decir que las puntas están al revés.&lt;/p&gt;&lt;h3&gt;Fallas&lt;/h3&gt;&lt;p&gt;Escobillas gastadas y un conmutador sucio provocan chispas y un voltaje inestable.&lt;/p&gt;</translation>
    </message>
    <message id="Indutores_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;inductor&lt;/b&gt; is a coil of wire, often wound on a ferrite or iron core. Current through it builds a magnetic field that stores energy, and the coil &lt;b&gt;opposes any change of its current&lt;/b&gt;: V = L × ΔI/Δt. Inductance is measured in &lt;b&gt;henries (H)&lt;/b&gt;; usual values are in mH and µH.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A row of loops; parallel lines beside them mean an iron or ferrite core. Small axial inductors use a colour code like resistors, but the value is in &lt;b&gt;µH&lt;/b&gt;: brown-black-black = 10 µH.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Filters that block high frequencies while DC passes.&lt;/li&gt;&lt;li&gt;Switching power supplies.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Transformers&lt;/b&gt;: two coils on one core; the ratio of their turns sets the ratio of their voltages. Their principle is Faraday's law, which the simulation lets you try.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;The usual fault is a broken winding. On the ohmmeter a good coil reads a &lt;b&gt;low resistance&lt;/b&gt;, from a fraction of an ohm to some hundreds; an open reading means it is broken. Shorted turns need an inductance meter to be found.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; interrupting the current of a coil produces a high voltage spike; that is why relays have a diode across them.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qué es&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;inductor&lt;/b&gt; es una bobina de alambre, muchas veces devanada sobre un núcleo de ferrita o de hierro. La corriente que lo recorre crea un campo magnético que almacena energía, y la bobina &lt;b&gt;se opone a cualquier cambio de su corriente&lt;/b&gt;: V = L × ΔI/Δt. La inductancia se mide en &lt;b&gt;henrys (H)&lt;/b&gt;; los valores usuales están en mH y µH.&lt;/p&gt;&lt;h3&gt;Símbolo y marcas&lt;/h3&gt;&lt;p&gt;Una fila de espiras; líneas paralelas a un lado indican núcleo de hierro o de ferrita. Los inductores axiales pequeños usan un código de colores como el de los resistores, pero el valor queda en &lt;b&gt;µH&lt;/b&gt;: café-negro-negro = 10 µH.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Filtros que frenan las altas frecuencias y dejan pasar la CD.&lt;/li&gt;&lt;li&gt;Fuentes conmutadas.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Transformadores&lt;/b&gt;: dos bobinas en un mismo núcleo; la relación entre sus vueltas fija la relación entre sus voltajes. Su principio es la ley de Faraday, que puedes probar en la simulación.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Fallas y prueba&lt;/h3&gt;&lt;p&gt;La falla común es un devanado abierto. En el óhmetro, una bobina sana marca una &lt;b&gt;resistencia baja&lt;/b&gt;, desde una fracción de ohm hasta algunos cientos; una lectura abierta indica alambre roto. Las espiras en corto solo se detectan con un medidor de inductancia.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Seguridad:&lt;/b&gt; cortar la corriente de una bobina produce un pico de alto voltaje; por eso los relevadores llevan un diodo en paralelo.&lt;/p&gt;</translation>
    </message>
    <message id="Diodo_zener_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;Zener diode&lt;/b&gt; is made to work &lt;b&gt;in reverse&lt;/b&gt;. Forward it behaves like an ordinary diode (about 0.7 V). Reversed, it blocks until the voltage reaches its &lt;b&gt;Zener voltage V&lt;sub&gt;Z&lt;/sub&gt;&lt;/b&gt;; then it conducts and holds the voltage almost constant, whatever the current within its limits.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A diode whose cathode bar has bent ends, like a Z. The band marks the cathode. The code gives the voltage: &lt;b&gt;5V1&lt;/b&gt; means 5.1 V; in BZX55C5V1, the C means ±5 %. The power rating (0.5 W, 1.3 W) limits the current.&lt;/p&gt;&lt;h3&gt;A simple regulator&lt;/h3&gt;&lt;p&gt;The Zener always needs a &lt;b&gt;series resistor&lt;/b&gt;, which takes the difference of voltage: &lt;b&gt;R = (V&lt;sub&gt;in&lt;/sub&gt; − V&lt;sub&gt;Z&lt;/sub&gt;) / I&lt;/b&gt;. Example: from 12 V to 5.1 V at 20 mA, R = 6.9 / 0.02 ≈ 345 Ω, so use 330 Ω. The calculator does this for you.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Simple voltage regulators and references.&lt;/li&gt;&lt;li&gt;Protecting inputs against overvoltage.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the diode range it reads like an ordinary diode: about 0.7 V forward and open reversed, since the meter's few volts do not reach V&lt;sub&gt;Z&lt;/sub&gt;. Zero both ways means it is shorted.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qué es&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;diodo Zener&lt;/b&gt; está hecho para trabajar &lt;b&gt;en inversa&lt;/b&gt;. En directa se comporta como un diodo común (unos 0.7 V). En inversa bloquea hasta que el voltaje llega a su &lt;b&gt;voltaje Zener V&lt;sub&gt;Z&lt;/sub&gt;&lt;/b&gt;; entonces conduce y mantiene el voltaje casi constante, sea cual sea la corriente dentro de sus límites.&lt;/p&gt;&lt;h3&gt;Símbolo y marcas&lt;/h3&gt;&lt;p&gt;Un diodo cuya barra de cátodo tiene las puntas dobladas, como una Z. La franja marca el cátodo. El código da el voltaje: &lt;b&gt;5V1&lt;/b&gt; quiere decir 5.1 V; en BZX55C5V1, la C significa ±5 %. La potencia (0.5 W, 1.3 W) limita la corriente.&lt;/p&gt;&lt;h3&gt;Un regulador sencillo&lt;/h3&gt;&lt;p&gt;El Zener siempre necesita un &lt;b&gt;resistor en serie&lt;/b&gt;, que se queda con la diferencia de voltaje: &lt;b&gt;R = (V&lt;sub&gt;ent&lt;/sub&gt; − V&lt;sub&gt;Z&lt;/sub&gt;) / I&lt;/b&gt;. Ejemplo: de 12 V a 5.1 V con 20 mA, R = 6.9 / 0.02 ≈ 345 Ω, así que usa 330 Ω. La calculadora hace la cuenta por ti.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Reguladores y referencias de voltaje sencillos.&lt;/li&gt;&lt;li&gt;Protección de entradas contra sobrevoltaje.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Prueba&lt;/h3&gt;&lt;p&gt;En la escala de diodo se mide como un diodo común: unos 0.7 V en directa y abierto en inversa, porque los pocos volts del multímetro no alcanzan V&lt;sub&gt;Z&lt;/sub&gt;. Cero en ambos sentidos indica corto.&lt;/p&gt;</translation>
    </message>
    <message id="TRIAC_texto_explicativos">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;TRIAC&lt;/b&gt; is an electronic switch for &lt;b&gt;alternating current&lt;/b&gt;. It has two main terminals, &lt;b&gt;A1&lt;/b&gt; and &lt;b&gt;A2&lt;/b&gt; (also called MT1 and MT2), and a &lt;b&gt;gate (G)&lt;/b&gt;. It blocks in both directions until a small pulse of current in the gate turns it on; then it conducts in either direction and stays on until its current falls almost to zero, which in AC happens at the end of each half-cycle.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;Two diodes back to back between two bars, with the gate near A1. Common parts are the BT136 and BTA16 in TO-220 cases; the datasheet gives the order of the legs.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Lamp dimmers and motor speed controls: the later in each half-cycle it is triggered, the less power reaches the load.&lt;/li&gt;&lt;li&gt;Solid-state relays.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;It is often triggered through a &lt;b&gt;DIAC&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;On the ohmmeter, A1–A2 must read open both ways; a short there is the usual failure. With an analog meter on ×1 Ω, briefly joining the gate to A2 turns it on and the needle moves.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; TRIAC circuits work on the mains and all their parts, the heatsink included, can be live.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qué es&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;TRIAC&lt;/b&gt; es un interruptor electrónico para &lt;b&gt;corriente alterna&lt;/b&gt;. Tiene dos terminales principales, &lt;b&gt;A1&lt;/b&gt; y &lt;b&gt;A2&lt;/b&gt; (también llamadas MT1 y MT2), y una &lt;b&gt;compuerta (G)&lt;/b&gt;. Bloquea en ambos sentidos hasta que un pequeño pulso de corriente en la compuerta lo dispara; entonces conduce en cualquier sentido y sigue encendido hasta que su corriente baja casi a cero, lo que en CA ocurre al final de cada semiciclo.&lt;/p&gt;&lt;h3&gt;Símbolo y marcas&lt;/h3&gt;&lt;p&gt;Dos diodos en antiparalelo entre dos barras, con la compuerta del lado de A1. Piezas comunes son el BT136 y el BTA16 en encapsulado TO-220; la hoja de datos da el orden de las terminales.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Atenuadores de luz (dimmers) y controles de velocidad de motores: mientras más tarde se dispara en cada semiciclo, menos potencia llega a la carga.&lt;/li&gt;&lt;li&gt;Relevadores de estado sólido.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Muchas veces se dispara por medio de un &lt;b&gt;DIAC&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Fallas y prueba&lt;/h3&gt;&lt;p&gt;En el óhmetro, A1–A2 debe marcar abierto en ambos sentidos; el corto ahí es la falla más común. Con un multímetro analógico en ×1 Ω, unir un instante la compuerta con A2 dispara el TRIAC y la aguja se mueve.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Seguridad:&lt;/b&gt; los circuitos con TRIAC trabajan con la red eléctrica y todas sus partes, incluido el disipador, pueden estar energizadas.&lt;/p&gt;</translation>
    </message>
    <message id="Fet_explicao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;field-effect transistor&lt;/b&gt; (FET) is controlled by a &lt;b&gt;voltage&lt;/b&gt; on its &lt;b&gt;gate (G)&lt;/b&gt;, not by a current: almost no current flows into the gate. The current runs through a channel from &lt;b&gt;drain (D)&lt;/b&gt; to &lt;b&gt;source (S)&lt;/b&gt;.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;JFET:&lt;/b&gt; the gate is a junction with the channel. An N-channel JFET conducts with 0 V on the gate; a negative gate voltage narrows the channel until the current stops.&lt;/li&gt;&lt;li&gt;&lt;b&gt;MOSFET:&lt;/b&gt; the gate is insulated by a thin layer of oxide. Power MOSFETs switch many amperes.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A line for the channel, with the gate arrow pointing in for N-channel. Common parts: BF245 and 2N5457 (JFETs), IRF540 and 2N7000 (MOSFETs). Check the pin order in the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Amplifiers with a very high input resistance.&lt;/li&gt;&lt;li&gt;Switches for motors and LED strips driven by a microcontroller.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;A JFET's gate–channel junction acts like a diode: on the diode range, about 0.6–0.7 V from gate to drain and to source (red on the gate for N-channel). Drain–source reads a modest resistance both ways.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Careful:&lt;/b&gt; static electricity from your body can destroy a MOSFET's gate; touch something earthed before handling one.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qué es&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;transistor de efecto de campo&lt;/b&gt; (FET) se controla con un &lt;b&gt;voltaje&lt;/b&gt; en su &lt;b&gt;compuerta (G)&lt;/b&gt;, no con una corriente: casi no entra corriente a la compuerta. La corriente pasa por un canal, del &lt;b&gt;drenaje (D)&lt;/b&gt; a la &lt;b&gt;fuente (S)&lt;/b&gt;.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;JFET:&lt;/b&gt; la compuerta forma una unión con el canal. Un JFET de canal N conduce con 0 V en la compuerta; un voltaje negativo en la compuerta estrecha el canal hasta cortar la corriente.&lt;/li&gt;&lt;li&gt;&lt;b&gt;MOSFET:&lt;/b&gt; la compuerta está aislada por una capa delgada de óxido. Los MOSFET de potencia conmutan muchos amperes.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Símbolo y marcas&lt;/h3&gt;&lt;p&gt;Una línea para el canal, con la flecha de la compuerta apuntando hacia dentro en el canal N. Piezas comunes: BF245 y 2N5457 (JFET), IRF540 y 2N7000 (MOSFET). Revisa el orden de las terminales en la hoja de datos.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Amplificadores con resistencia de entrada altísima.&lt;/li&gt;&lt;li&gt;Interruptores para motores y tiras de LED controlados por un microcontrolador.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Fallas y prueba&lt;/h3&gt;&lt;p&gt;La unión compuerta–canal del JFET actúa como un diodo: en la escala de diodo, unos 0.6–0.7 V de la compuerta al drenaje y a la fuente (roja en la compuerta, en canal N). Entre drenaje y fuente se lee una resistencia moderada en ambos sentidos.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Cuidado:&lt;/b&gt; la electricidad estática de tu cuerpo puede destruir la compuerta de un MOSFET; toca algo aterrizado antes de manipularlo.&lt;/p&gt;</translation>
    </message>
    <message id="SCR_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;SCR&lt;/b&gt; (silicon-controlled rectifier, a thyristor) is a diode that does not conduct until it is told to. It has an &lt;b&gt;anode (A)&lt;/b&gt;, a &lt;b&gt;cathode (K)&lt;/b&gt; and a &lt;b&gt;gate (G)&lt;/b&gt;. With the anode positive, a short pulse of current into the gate turns it on, and it &lt;b&gt;stays on&lt;/b&gt; (it latches) even after the pulse ends, until the current through it falls below its &lt;b&gt;holding current&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A diode with a gate lead at the cathode. Common ones are the TIC106, in a TO-220 case, and the C106, in the smaller TO-126/TO-225 case; the datasheet gives the order of the legs.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Controlled rectifiers and motor controls.&lt;/li&gt;&lt;li&gt;Alarms that stay on once triggered.&lt;/li&gt;&lt;li&gt;“Crowbar” protection that shorts a supply on overvoltage.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Anode–cathode must read open both ways; a short there is the usual failure. With an analog meter on ×1 Ω, put the lead carrying the meter's positive voltage on the anode (on many analog meters that is the black one) and the other on the cathode, then touch the gate to the anode for a moment: the SCR turns on and stays on while the meter holds it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; SCR power circuits often work on the mains.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qué es&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;SCR&lt;/b&gt; (rectificador controlado de silicio, un tiristor) es un diodo que solo conduce cuando se le ordena. Tiene &lt;b&gt;ánodo (A)&lt;/b&gt;, &lt;b&gt;cátodo (K)&lt;/b&gt; y &lt;b&gt;compuerta (G)&lt;/b&gt;. Con el ánodo positivo, un pulso corto de corriente en la compuerta lo dispara, y &lt;b&gt;sigue conduciendo&lt;/b&gt; (queda enclavado) aunque el pulso termine, hasta que la corriente baja de su &lt;b&gt;corriente de mantenimiento&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Símbolo y marcas&lt;/h3&gt;&lt;p&gt;Un diodo con una terminal de compuerta junto al cátodo. Son comunes el TIC106, en encapsulado TO-220, y el C106, en el encapsulado más pequeño TO-126/TO-225; la hoja de datos da el orden de las terminales.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Rectificadores controlados y controles de motores.&lt;/li&gt;&lt;li&gt;Alarmas que siguen sonando una vez disparadas.&lt;/li&gt;&lt;li&gt;Protección “crowbar”, que pone en corto una fuente cuando hay sobrevoltaje.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Fallas y prueba&lt;/h3&gt;&lt;p&gt;Ánodo–cátodo debe marcar abierto en ambos sentidos; el corto ahí es la falla más común. Con un multímetro analógico en ×1 Ω, pon en el ánodo la punta que lleva el positivo de la pila interna (en muchos analógicos es la negra) y la otra en el cátodo; luego toca un instante el ánodo con la compuerta: el SCR se dispara y sigue conduciendo mientras el medidor lo alimente.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Seguridad:&lt;/b&gt; los circuitos de potencia con SCR suelen trabajar con la red eléctrica.&lt;/p&gt;</translation>
    </message>
    <message id="Diac_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;DIAC&lt;/b&gt; is a trigger diode with two terminals and no gate. It blocks in both directions until the voltage across it reaches its &lt;b&gt;breakover voltage&lt;/b&gt;, about &lt;b&gt;30 V&lt;/b&gt; (28–36 V for the DB3). Then it suddenly conducts and the voltage across it falls back, while the current rises: a short, sharp pulse.&lt;/p&gt;&lt;p&gt;It works the same with either polarity, so it suits alternating current.&lt;/p&gt;&lt;h3&gt;The demonstration&lt;/h3&gt;&lt;p&gt;Turn the supply up with the slider. Below breakover the DIAC holds the whole supply and no current flows. From 31 V it breaks over and conducts: the reading across it drops and the lamp lights.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;Two diodes back to back between two bars. The DB3 comes in a small glass body with two leads; since it is symmetrical, it has no polarity band.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Triggering TRIACs in lamp dimmers: a resistor and a capacitor delay the voltage, and when it reaches 30 V the DIAC fires the TRIAC's gate.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;A good DIAC reads &lt;b&gt;open&lt;/b&gt; both ways on an ohmmeter, since the meter's voltage is far below 30 V. A low reading means it is shorted. Checking its breakover needs a supply of about 40–50 V through a series resistor, since a DB3 may break over anywhere from 28 to 36 V.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qué es&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;DIAC&lt;/b&gt; es un diodo de disparo con dos terminales y sin compuerta. Bloquea en ambos sentidos hasta que el voltaje entre sus terminales llega a su &lt;b&gt;voltaje de ruptura&lt;/b&gt; (breakover), unos &lt;b&gt;30 V&lt;/b&gt; (28–36 V en el DB3). Entonces conduce de golpe y el voltaje en él baja, mientras la corriente sube: un pulso corto y brusco.&lt;/p&gt;&lt;p&gt;Funciona igual con cualquier polaridad, por eso sirve para corriente alterna.&lt;/p&gt;&lt;h3&gt;La demostración&lt;/h3&gt;&lt;p&gt;Sube la fuente con el deslizador. Por debajo de la ruptura el DIAC se queda con todo el voltaje y no pasa corriente. Desde 31 V se dispara y conduce: la lectura en él se desploma y el foco se enciende.&lt;/p&gt;&lt;h3&gt;Símbolo y marcas&lt;/h3&gt;&lt;p&gt;Dos diodos en antiparalelo entre dos barras. El DB3 viene en un pequeño cuerpo de vidrio con dos terminales; como es simétrico, no tiene franja de polaridad.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;p&gt;Disparar TRIACs en atenuadores de luz: un resistor y un capacitor retrasan el voltaje, y cuando llega a 30 V el DIAC dispara la compuerta del TRIAC.&lt;/p&gt;&lt;h3&gt;Prueba&lt;/h3&gt;&lt;p&gt;Un DIAC sano marca &lt;b&gt;abierto&lt;/b&gt; en ambos sentidos en el óhmetro, porque el voltaje del medidor está muy por debajo de 30 V. Una lectura baja indica corto. Para revisar su ruptura se necesita una fuente de unos 40–50 V a través de un resistor en serie, ya que un DB3 puede dispararse en cualquier punto entre 28 y 36 V.&lt;/p&gt;</translation>
    </message>
    <message id="Microfone_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;microphone&lt;/b&gt; turns sound into an electrical signal. Sound is a wave of pressure in the air; it pushes a thin &lt;b&gt;membrane&lt;/b&gt; (diaphragm) back and forth, and the microphone turns that motion into a voltage that follows the sound, as the clip shows.&lt;/p&gt;&lt;h3&gt;Kinds&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Electret:&lt;/b&gt; a capacitor whose membrane is a permanently charged film, with a small JFET inside the capsule. It needs a supply, usually 1.5–10 V through a resistor of 2.2–10 kΩ. It is the one in phones and headsets.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dynamic:&lt;/b&gt; the membrane moves a coil in front of a magnet and induces a voltage, like a tiny generator. It needs no supply.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Piezoelectric:&lt;/b&gt; a crystal that makes a voltage when it is bent.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and connection&lt;/h3&gt;&lt;p&gt;A circle with a bar on one side. On an electret capsule, the terminal joined to the metal case is the &lt;b&gt;negative&lt;/b&gt; one.&lt;/p&gt;&lt;h3&gt;Amplifying&lt;/h3&gt;&lt;p&gt;The signal is only some millivolts, so it goes through an &lt;b&gt;amplifier&lt;/b&gt;; see the amplifier circuit.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;A dynamic microphone's coil reads some hundreds of ohms on the ohmmeter. For an electret, power it through its resistor: the output pin should sit at a DC voltage between 0 V and the supply, and the signal appears when you speak.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qué es&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;micrófono&lt;/b&gt; convierte el sonido en una señal eléctrica. El sonido es una onda de presión en el aire; empuja una delgada &lt;b&gt;membrana&lt;/b&gt; (diafragma) hacia delante y hacia atrás, y el micrófono convierte ese movimiento en un voltaje que sigue al sonido, como muestra el clip.&lt;/p&gt;&lt;h3&gt;Tipos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Electret:&lt;/b&gt; un capacitor cuya membrana es una película con carga permanente, con un pequeño JFET dentro de la cápsula. Necesita alimentación, normalmente 1.5–10 V a través de un resistor de 2.2–10 kΩ. Es el de los celulares y los audífonos con micrófono.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dinámico:&lt;/b&gt; la membrana mueve una bobina frente a un imán e induce un voltaje, como un pequeño generador. No necesita alimentación.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Piezoeléctrico:&lt;/b&gt; un cristal que genera voltaje cuando se deforma.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Símbolo y conexión&lt;/h3&gt;&lt;p&gt;Un círculo con una barra de un lado. En la cápsula de electret, la terminal unida a la carcasa metálica es la &lt;b&gt;negativa&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Amplificación&lt;/h3&gt;&lt;p&gt;La señal es de unos cuantos milivolts, por eso pasa por un &lt;b&gt;amplificador&lt;/b&gt;; mira el circuito amplificador.&lt;/p&gt;&lt;h3&gt;Prueba&lt;/h3&gt;&lt;p&gt;La bobina de un micrófono dinámico marca algunos cientos de ohms en el óhmetro. Un electret debe alimentarse a través de su resistor: la terminal de salida queda en un voltaje de CD entre 0 V y la alimentación, y la señal aparece cuando hablas.&lt;/p&gt;</translation>
    </message>
    <message id="Fototransistor_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;phototransistor&lt;/b&gt; is a bipolar transistor whose base is lit through a clear window or lens. Light falling on the base–collector junction frees charges that act as a base current, so the &lt;b&gt;collector current grows with the light&lt;/b&gt;. In the dark only a tiny leakage current flows.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A transistor symbol with two arrows pointing in (the light). Most have only two legs, &lt;b&gt;collector (C)&lt;/b&gt; and &lt;b&gt;emitter (E)&lt;/b&gt;; the base is not brought out. Many are sensitive to infrared and have a dark filter body. Which leg is which depends on the model: check the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Light barriers and counters.&lt;/li&gt;&lt;li&gt;Line-following robots, with an infrared LED beside it.&lt;/li&gt;&lt;li&gt;Optocouplers, which pass a signal through light while keeping two circuits electrically apart.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;How to connect it&lt;/h3&gt;&lt;p&gt;With a resistor from the supply to the collector (10 kΩ, for example), the collector voltage falls as the light grows: a microcontroller can read it.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the ohmmeter (meter's positive on the collector for NPN), the collector–emitter resistance must be very high in the dark and drop clearly when you shine a light on it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qué es&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;fototransistor&lt;/b&gt; es un transistor bipolar cuya base recibe luz por una ventana o lente transparente. La luz que cae en la unión base–colector libera cargas que funcionan como corriente de base, así que &lt;b&gt;la corriente de colector crece con la luz&lt;/b&gt;. En la oscuridad solo pasa una corriente de fuga diminuta.&lt;/p&gt;&lt;h3&gt;Símbolo y marcas&lt;/h3&gt;&lt;p&gt;El símbolo del transistor con dos flechas que apuntan hacia él (la luz). La mayoría tiene solo dos terminales, &lt;b&gt;colector (C)&lt;/b&gt; y &lt;b&gt;emisor (E)&lt;/b&gt;; la base no sale. Muchos son sensibles al infrarrojo y tienen el cuerpo oscuro con filtro. Cuál terminal es cuál depende del modelo: consulta la hoja de datos.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Barreras de luz y contadores.&lt;/li&gt;&lt;li&gt;Robots seguidores de línea, con un LED infrarrojo al lado.&lt;/li&gt;&lt;li&gt;Optoacopladores, que pasan una señal por medio de la luz manteniendo dos circuitos aislados eléctricamente.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Cómo conectarlo&lt;/h3&gt;&lt;p&gt;Con un resistor de la alimentación al colector (de 10 kΩ, por ejemplo), el voltaje del colector baja cuando aumenta la luz: un microcontrolador puede leerlo.&lt;/p&gt;&lt;h3&gt;Prueba&lt;/h3&gt;&lt;p&gt;En el óhmetro (positivo del medidor en el colector, si es NPN), la resistencia colector–emisor debe ser muy alta en la oscuridad y bajar claramente al iluminarlo.&lt;/p&gt;</translation>
    </message>
    <message id="Capacitor_variavel_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;variable capacitor&lt;/b&gt; is a capacitor whose capacitance can be changed. Capacitance grows with the area of the plates that face each other and falls with the distance between them: &lt;b&gt;C = ε × A / d&lt;/b&gt;. Turning the shaft slides a set of moving plates between fixed ones, changing the overlapping area.&lt;/p&gt;&lt;h3&gt;Kinds&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tuning capacitor:&lt;/b&gt; metal plates in air, from about 10 to 365 pF, turned by a knob. Often two or more sections (gangs) turn together.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Trimmer:&lt;/b&gt; a small capacitor adjusted once with a screwdriver to calibrate a circuit, a few pF to some tens of pF.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Varicap diode:&lt;/b&gt; a diode whose capacitance changes with the reverse voltage, for electronic tuning.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol&lt;/h3&gt;&lt;p&gt;The capacitor symbol crossed by a diagonal arrow (a trimmer has a small T instead of the arrowhead).&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Tuning a radio: with a coil it forms a resonant circuit whose frequency is &lt;b&gt;f = 1 / (2π√(LC))&lt;/b&gt;. Turning the knob changes C and so the station received.&lt;/p&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Bent plates can touch and cause a short: on the ohmmeter the reading must stay &lt;b&gt;open&lt;/b&gt; over the whole turn. Values of some pF need a capacitance meter with a low range.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qué es&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;capacitor variable&lt;/b&gt; es un capacitor cuya capacitancia se puede cambiar. La capacitancia crece con el área de las placas que quedan frente a frente y disminuye con la distancia entre ellas: &lt;b&gt;C = ε × A / d&lt;/b&gt;. Al girar el eje, un juego de placas móviles entra entre las fijas y cambia el área traslapada.&lt;/p&gt;&lt;h3&gt;Tipos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Capacitor de sintonía:&lt;/b&gt; placas metálicas en aire, de unos 10 a 365 pF, que se giran con una perilla. Muchas veces dos o más secciones giran juntas.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Trimmer:&lt;/b&gt; un capacitor pequeño que se ajusta una vez con desarmador para calibrar un circuito, de pocos pF a algunas decenas de pF.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Diodo varicap:&lt;/b&gt; un diodo cuya capacitancia cambia con el voltaje inverso, para sintonía electrónica.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Símbolo&lt;/h3&gt;&lt;p&gt;El símbolo del capacitor atravesado por una flecha diagonal (en el trimmer, una pequeña T en lugar de la punta).&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;p&gt;Sintonizar un radio: con una bobina forma un circuito resonante cuya frecuencia es &lt;b&gt;f = 1 / (2π√(LC))&lt;/b&gt;. Al girar la perilla cambia C y, con ello, la estación que se recibe.&lt;/p&gt;&lt;h3&gt;Fallas y prueba&lt;/h3&gt;&lt;p&gt;Las placas dobladas pueden tocarse y hacer corto: en el óhmetro la lectura debe seguir &lt;b&gt;abierta&lt;/b&gt; en todo el giro. Los valores de pocos pF requieren un capacímetro con escala baja.&lt;/p&gt;</translation>
    </message>
    <message id="TJU_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;unijunction transistor&lt;/b&gt; (UJT) is a bar of N-type silicon with a contact at each end, &lt;b&gt;base 1 (B1)&lt;/b&gt; and &lt;b&gt;base 2 (B2)&lt;/b&gt;, and a P-type &lt;b&gt;emitter (E)&lt;/b&gt; joined to the bar in between. While the emitter voltage is low, almost no current flows into it. When it reaches the &lt;b&gt;peak voltage&lt;/b&gt; V&lt;sub&gt;P&lt;/sub&gt; ≈ η × V&lt;sub&gt;BB&lt;/sub&gt; + 0.6 V, the region from emitter to B1 suddenly conducts (a negative resistance) until the current falls again.&lt;/p&gt;&lt;p&gt;η, the &lt;b&gt;intrinsic standoff ratio&lt;/b&gt;, is usually between 0.5 and 0.8.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A bar with B1 and B2 at its ends and the emitter arrow slanting in. The 2N2646, in a small metal can, is the classic part.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;The &lt;b&gt;relaxation oscillator&lt;/b&gt;: a resistor charges a capacitor on the emitter; at V&lt;sub&gt;P&lt;/sub&gt; the UJT discharges it through B1, and the cycle repeats, giving pulses at f ≈ 1 / (R × C × ln(1/(1 − η))). Those pulses trigger SCRs and TRIACs or drive simple timers.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;Between B1 and B2 the ohmmeter reads the &lt;b&gt;interbase resistance&lt;/b&gt;, about 4.7–9.1 kΩ, the same both ways. Emitter to B1 and emitter to B2 each behave like a diode with the emitter as anode.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qué es&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;transistor de unijuntura&lt;/b&gt; (UJT) es una barra de silicio tipo N con un contacto en cada extremo, &lt;b&gt;base 1 (B1)&lt;/b&gt; y &lt;b&gt;base 2 (B2)&lt;/b&gt;, y un &lt;b&gt;emisor (E)&lt;/b&gt; tipo P unido a la barra en medio. Mientras el voltaje del emisor es bajo, casi no entra corriente en él. Cuando llega al &lt;b&gt;voltaje pico&lt;/b&gt; V&lt;sub&gt;P&lt;/sub&gt; ≈ η × V&lt;sub&gt;BB&lt;/sub&gt; + 0.6 V, la zona entre el emisor y B1 conduce de golpe (resistencia negativa), hasta que la corriente vuelve a bajar.&lt;/p&gt;&lt;p&gt;η, la &lt;b&gt;relación intrínseca&lt;/b&gt;, suele estar entre 0.5 y 0.8.&lt;/p&gt;&lt;h3&gt;Símbolo y marcas&lt;/h3&gt;&lt;p&gt;Una barra con B1 y B2 en los extremos y la flecha del emisor llegando inclinada. El 2N2646, en una pequeña cápsula metálica, es la pieza clásica.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;oscilador de relajación&lt;/b&gt;: un resistor carga un capacitor en el emisor; en V&lt;sub&gt;P&lt;/sub&gt; el UJT lo descarga por B1 y el ciclo se repite, dando pulsos a f ≈ 1 / (R × C × ln(1/(1 − η))). Esos pulsos disparan SCR y TRIACs o forman temporizadores sencillos.&lt;/p&gt;&lt;h3&gt;Prueba&lt;/h3&gt;&lt;p&gt;Entre B1 y B2 el óhmetro marca la &lt;b&gt;resistencia entre bases&lt;/b&gt;, unos 4.7–9.1 kΩ, igual en ambos sentidos. Emisor–B1 y emisor–B2 se comportan cada uno como un diodo con el emisor como ánodo.&lt;/p&gt;</translation>
    </message>
    <message id="Led_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;LED&lt;/b&gt; (light-emitting diode) is a diode that gives off light when current flows through it forward, from &lt;b&gt;anode (A)&lt;/b&gt; to &lt;b&gt;cathode (K)&lt;/b&gt;. The colour depends on the semiconductor, and so does its &lt;b&gt;forward voltage&lt;/b&gt;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;red: about 1.8–2.0 V; yellow: 2.0–2.2 V;&lt;/li&gt;&lt;li&gt;green: 2.0–2.2 V for the common yellowish green, 3.0–3.2 V for a bright pure green;&lt;/li&gt;&lt;li&gt;blue and white: 3.0–3.3 V.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A typical 5 mm LED works at &lt;b&gt;10–20 mA&lt;/b&gt;. It withstands only about 5 V in reverse.&lt;/p&gt;&lt;h3&gt;Identifying the leads&lt;/h3&gt;&lt;p&gt;The &lt;b&gt;longer leg is the anode&lt;/b&gt;; the cathode is the shorter leg, on the side where the rim of the body is flat.&lt;/p&gt;&lt;h3&gt;Always with a resistor&lt;/h3&gt;&lt;p&gt;An LED connected straight to a battery draws too much current and burns. A series resistor sets the current: &lt;b&gt;R = (V&lt;sub&gt;supply&lt;/sub&gt; − V&lt;sub&gt;LED&lt;/sub&gt;) / I&lt;/b&gt;. Example: a red LED on 5 V at 15 mA needs (5 − 2) / 0.015 = 200 Ω; use 220 Ω. The calculator does the arithmetic.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Indicators, displays, lamps and infrared remote controls.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the diode range, red probe on the anode: the meter reads its forward voltage and the LED may glow faintly. Reversed it reads open.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qué es&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;LED&lt;/b&gt; (diodo emisor de luz) es un diodo que emite luz cuando la corriente lo atraviesa en directa, del &lt;b&gt;ánodo (A)&lt;/b&gt; al &lt;b&gt;cátodo (K)&lt;/b&gt;. El color depende del semiconductor, y también su &lt;b&gt;voltaje directo&lt;/b&gt;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;rojo: unos 1.8–2.0 V; amarillo: 2.0–2.2 V;&lt;/li&gt;&lt;li&gt;verde: 2.0–2.2 V el verde común (amarillento), 3.0–3.2 V un verde puro de alto brillo;&lt;/li&gt;&lt;li&gt;azul y blanco: 3.0–3.3 V.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Un LED común de 5 mm trabaja con &lt;b&gt;10–20 mA&lt;/b&gt;. En inversa solo aguanta unos 5 V.&lt;/p&gt;&lt;h3&gt;Cómo identificar las terminales&lt;/h3&gt;&lt;p&gt;La &lt;b&gt;terminal más larga es el ánodo&lt;/b&gt;; el cátodo es la más corta, del lado donde el borde del cuerpo es plano.&lt;/p&gt;&lt;h3&gt;Siempre con resistor&lt;/h3&gt;&lt;p&gt;Un LED conectado directo a una batería toma demasiada corriente y se quema. Un resistor en serie fija la corriente: &lt;b&gt;R = (V&lt;sub&gt;fuente&lt;/sub&gt; − V&lt;sub&gt;LED&lt;/sub&gt;) / I&lt;/b&gt;. Ejemplo: un LED rojo en 5 V con 15 mA necesita (5 − 2) / 0.015 = 200 Ω; usa 220 Ω. La calculadora hace la cuenta.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;p&gt;Indicadores, displays, iluminación y controles remotos infrarrojos.&lt;/p&gt;&lt;h3&gt;Prueba&lt;/h3&gt;&lt;p&gt;En la escala de diodo, punta roja en el ánodo: el medidor marca su voltaje directo y el LED puede encender tenuemente. Al revés, marca abierto.&lt;/p&gt;</translation>
    </message>
    <message id="gerador_dc_legenda">
        <source>Inside the dynamo the turning coil's voltage still alternates, so the needle, wired straight to the coil, swings both ways; the commutator and its brushes hand the outside circuit one polarity only.</source>
        <translation>Dentro del dínamo el voltaje de la bobina que gira sigue siendo alterno, por eso la aguja, conectada directo a la bobina, oscila hacia ambos lados; el conmutador y sus escobillas entregan al circuito externo una sola polaridad.</translation>
    </message>
    <message id="dial_posicao">
        <source>Dial: %1</source>
        <translation>Selector: %1</translation>
    </message>
    <message id="dial_desligado">
        <source>off</source>
        <translation>apagado</translation>
    </message>
    <message id="dial_diodo">
        <source>diode test</source>
        <translation>prueba de diodo</translation>
    </message>
    <message id="dial_volts_dc">
        <source>%1 volts DC</source>
        <translation>%1 volts de corriente directa</translation>
    </message>
    <message id="dial_milivolts_dc">
        <source>%1 millivolts DC</source>
        <translation>%1 milivolts de corriente directa</translation>
    </message>
    <message id="dial_volts_ac">
        <source>%1 volts AC</source>
        <translation>%1 volts de corriente alterna</translation>
    </message>
    <message id="dial_ohms">
        <source>%1 ohms</source>
        <translation>%1 ohms</translation>
    </message>
    <message id="dial_kiloohms">
        <source>%1 kilohms</source>
        <translation>%1 kiloohms</translation>
    </message>
    <message id="dial_ohms_vezes">
        <source>ohms, times %1</source>
        <translation>ohms, por %1</translation>
    </message>
    <message id="dial_amperes_dc">
        <source>%1 amps DC</source>
        <translation>%1 amperes de corriente directa</translation>
    </message>
    <message id="dial_miliamperes_dc">
        <source>%1 milliamps DC</source>
        <translation>%1 miliamperes de corriente directa</translation>
    </message>
    <message id="dial_microamperes_dc">
        <source>%1 microamps DC</source>
        <translation>%1 microamperes de corriente directa</translation>
    </message>
    <message id="visor_leitura">
        <source>Display: %1</source>
        <translation>Pantalla: %1</translation>
    </message>
    <message id="visor_apagado">
        <source>Display: blank</source>
        <translation>Pantalla: en blanco</translation>
    </message>
    <message id="visor_fora">
        <source>Display: 1, out of range</source>
        <translation>Pantalla: 1, fuera de escala</translation>
    </message>
    <message id="agulha_ohms">
        <source>Needle: about %1 ohms</source>
        <translation>Aguja: cerca de %1 ohms</translation>
    </message>
    <message id="agulha_infinito">
        <source>Needle: infinite</source>
        <translation>Aguja: infinito</translation>
    </message>
    <message id="ponteira_verm_nome">
        <source>Red probe</source>
        <translation>Punta de prueba roja</translation>
    </message>
    <message id="ponteira_preta_nome">
        <source>Black probe</source>
        <translation>Punta de prueba negra</translation>
    </message>
    <message id="ponteira_falada">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="ponteira_no_terminal">
        <source>on terminal %1 of %2</source>
        <translation>en la terminal %1 de %2</translation>
    </message>
    <message id="ponteira_no_suporte">
        <source>in its holder</source>
        <translation>en su soporte</translation>
    </message>
    <message id="ponteira_na_bancada">
        <source>on the bench</source>
        <translation>sobre el banco</translation>
    </message>
    <message id="ponteira_dica">
        <source>Space moves it to the next terminal, then back to its holder.</source>
        <translation>Espacio la lleva a la siguiente terminal y luego de vuelta a su soporte.</translation>
    </message>
    <message id="calc_coluna_digito1">
        <source>1st digit</source>
        <translation>1.er dígito</translation>
    </message>
    <message id="calc_coluna_digito2">
        <source>2nd digit</source>
        <translation>2.º dígito</translation>
    </message>
    <message id="calc_coluna_digito3">
        <source>3rd digit</source>
        <translation>3.er dígito</translation>
    </message>
    <message id="calc_coluna_multiplicador">
        <source>multiplier</source>
        <translation>multiplicador</translation>
    </message>
    <message id="calc_coluna_tolerancia">
        <source>tolerance</source>
        <translation>tolerancia</translation>
    </message>
    <message id="calc_botao_cor_falado">
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message id="condicao_falada">
        <source>Condition: %1</source>
        <translation>Condición: %1</translation>
    </message>
    <message id="calc_cores_resultado_falado">
        <source>Value: %1, tolerance ± %2 %</source>
        <translation>Valor: %1, tolerancia ± %2 %</translation>
    </message>
    <message id="game_pontos_falado">
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message id="rolagem_texto">
        <source>Text: arrow keys scroll it</source>
        <translation>Texto: las flechas lo desplazan</translation>
    </message>
    <message id="camera_teclas">
        <source>Picture: arrow keys move it</source>
        <translation>Imagen: las flechas la mueven</translation>
    </message>
    <message id="dial_dica">
        <source>The arrow keys turn the dial one position.</source>
        <translation>Las flechas giran el selector una posición.</translation>
    </message>
    <message id="acesso_abrir">
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message id="led_calc_fonte_baixa">
        <source>The supply must be above 2 V</source>
        <translation>El voltaje de la fuente debe ser mayor a 2 V</translation>
    </message>
    <message id="zener_fonte_baixa">
        <source>The supply must be above the Zener voltage</source>
        <translation>El voltaje de la fuente debe ser mayor al voltaje del Zener</translation>
    </message>
    <message id="zener_negativo">
        <source>The power rating and the Zener voltage cannot be negative</source>
        <translation>La potencia y el voltaje del Zener no pueden ser negativos</translation>
    </message>
    <message id="resistencia_negativa">
        <source>A resistance cannot be negative</source>
        <translation>Una resistencia no puede ser negativa</translation>
    </message>
    <message id="medicoes_capacitor_mostra_bom">
        <source>A good capacitor charges from the meter: the count climbs step by step, then shows over range (1 and blanks).</source>
        <translation>Un capacitor en buen estado se carga con el multímetro: la cuenta sube poco a poco y luego marca fuera de escala (un 1 y lo demás apagado).</translation>
    </message>
    <message id="medicoes_capacitor_mostra_seco">
        <source>A dried-out capacitor has lost most of its capacitance: it charges in a moment and reaches over range much sooner than a good one.</source>
        <translation>Un capacitor seco perdió casi toda su capacitancia: se carga en un instante y llega a fuera de escala mucho antes que uno bueno.</translation>
    </message>
    <message id="medicoes_capacitor_mostra_curto">
        <source>A shorted capacitor does not charge: it reads about 0 at once, either way round, and stays there.</source>
        <translation>Un capacitor en corto no se carga: marca casi 0 de inmediato, en cualquier sentido, y se queda así.</translation>
    </message>
    <message id="medicoes_video_zero">
        <source>Touch the two tips together: the display reads 0. This zero check shows the meter and its leads are good.</source>
        <translation>Junta las dos puntas: la pantalla marca 0. Esta prueba de cero muestra que el multímetro y sus cables están bien.</translation>
    </message>
    <message id="CI_busca_dica">
        <source>Number or function</source>
        <translation>Número o función</translation>
    </message>
    <message id="CI_busca_nome">
        <source>Find a chip</source>
        <translation>Buscar un chip</translation>
    </message>
    <message id="CI_busca_nada">
        <source>No chip matches that.</source>
        <translation>Ningún chip coincide con la búsqueda.</translation>
    </message>
    <message id="CI_lista">
        <source>All chips by family</source>
        <translation>Todos los chips por familia</translation>
    </message>
    <message id="CI_lista_fechar">
        <source>Close the list</source>
        <translation>Cerrar la lista</translation>
    </message>
    <message id="CI_mais_chips">
        <source>More chips</source>
        <translation>Más chips</translation>
    </message>
    <message id="CI_serie_74">
        <source>74 series</source>
        <translation>Serie 74</translation>
    </message>
    <message id="CI_mais_titulo">
        <source>More chips</source>
        <translation>Más chips</translation>
    </message>
    <message id="CI_grupo_portas">
        <source>Logic gates</source>
        <translation>Compuertas lógicas</translation>
    </message>
    <message id="CI_grupo_buffers">
        <source>Buffers and transceivers</source>
        <translation>Búferes y transceptores</translation>
    </message>
    <message id="CI_grupo_flipflops">
        <source>Flip-flops and latches</source>
        <translation>Flip-flops y latches</translation>
    </message>
    <message id="CI_grupo_registradores">
        <source>Registers</source>
        <translation>Registros</translation>
    </message>
    <message id="CI_grupo_contadores">
        <source>Counters</source>
        <translation>Contadores</translation>
    </message>
    <message id="CI_grupo_decodificadores">
        <source>Decoders and encoders</source>
        <translation>Decodificadores y codificadores</translation>
    </message>
    <message id="CI_grupo_multiplexadores">
        <source>Multiplexers</source>
        <translation>Multiplexores</translation>
    </message>
    <message id="CI_grupo_chaves_analogicas">
        <source>Analogue switches</source>
        <translation>Interruptores analógicos</translation>
    </message>
    <message id="CI_grupo_aritmetica">
        <source>Arithmetic and comparison</source>
        <translation>Aritmética y comparación</translation>
    </message>
    <message id="CI_grupo_temporizadores">
        <source>Timers and monostables</source>
        <translation>Temporizadores y monoestables</translation>
    </message>
    <message id="CI_grupo_amp_op">
        <source>Operational amplifiers</source>
        <translation>Amplificadores operacionales</translation>
    </message>
    <message id="CI_grupo_comparadores">
        <source>Voltage comparators</source>
        <translation>Comparadores de voltaje</translation>
    </message>
    <message id="CI_grupo_audio">
        <source>Audio amplifiers</source>
        <translation>Amplificadores de audio</translation>
    </message>
    <message id="CI_grupo_reguladores">
        <source>Regulators and references</source>
        <translation>Reguladores y referencias</translation>
    </message>
    <message id="CI_grupo_sensores">
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message id="CI_grupo_optoacopladores">
        <source>Optocouplers</source>
        <translation>Optoacopladores</translation>
    </message>
    <message id="CI_grupo_drivers">
        <source>Drivers</source>
        <translation>Controladores de potencia</translation>
    </message>
    <message id="CI_grupo_interface">
        <source>Interface and conversion</source>
        <translation>Interfaz y conversión</translation>
    </message>
    <message id="CI_grupo_memorias">
        <source>Memories</source>
        <translation>Memorias</translation>
    </message>
    <message id="CI_grupo_microcontroladores">
        <source>Microcontrollers</source>
        <translation>Microcontroladores</translation>
    </message>
    <message id="CIM_NE555_f">
        <source>Timer: monostable or astable</source>
        <translation>Temporizador: monoestable o astable</translation>
    </message>
    <message id="CIM_NE555_uso">
        <source>Blinks LEDs, makes tones and sets delays with one resistor and capacitor.</source>
        <translation>Hace parpadear LEDs, genera tonos y crea retardos con un resistor y un capacitor.</translation>
    </message>
    <message id="CIM_NE556_f">
        <source>2 × timer: two 555s in one package</source>
        <translation>2 × temporizador: dos 555 en un solo encapsulado</translation>
    </message>
    <message id="CIM_NE556_uso">
        <source>One timer gates another: a tone that beeps on and off.</source>
        <translation>Un temporizador controla al otro: un tono que se enciende y se apaga.</translation>
    </message>
    <message id="CIM_LM741_f">
        <source>Operational amplifier, single</source>
        <translation>Amplificador operacional sencillo</translation>
    </message>
    <message id="CIM_LM741_uso">
        <source>The classic op-amp of textbooks: amplifiers, comparators, filters.</source>
        <translation>El amplificador operacional clásico de los libros: amplificadores, comparadores, filtros.</translation>
    </message>
    <message id="CIM_LM358_f">
        <source>2 × operational amplifier, single supply</source>
        <translation>2 × amplificador operacional, fuente sencilla</translation>
    </message>
    <message id="CIM_LM358_uso">
        <source>Amplifies sensor signals from a single 5 V supply, as on an Arduino.</source>
        <translation>Amplifica señales de sensores con una sola fuente de 5 V, como en un Arduino.</translation>
    </message>
    <message id="CIM_LM324_f">
        <source>4 × operational amplifier, single supply</source>
        <translation>4 × amplificador operacional, fuente sencilla</translation>
    </message>
    <message id="CIM_LM324_uso">
        <source>Four amplifiers or comparators for filters and level detectors.</source>
        <translation>Cuatro amplificadores o comparadores para filtros y detectores de nivel.</translation>
    </message>
    <message id="CIM_TL072_f">
        <source>2 × low-noise JFET-input operational amplifier</source>
        <translation>2 × amplificador operacional de bajo ruido con entrada JFET</translation>
    </message>
    <message id="CIM_TL072_uso">
        <source>Audio preamplifiers, tone controls and guitar effects.</source>
        <translation>Preamplificadores de audio, controles de tono y efectos de guitarra.</translation>
    </message>
    <message id="CIM_TL074_f">
        <source>4 × low-noise JFET-input operational amplifier</source>
        <translation>4 × amplificador operacional de bajo ruido con entrada JFET</translation>
    </message>
    <message id="CIM_TL074_uso">
        <source>Active audio filters and mixers with four stages in one chip.</source>
        <translation>Filtros activos y mezcladores de audio con cuatro etapas en un chip.</translation>
    </message>
    <message id="CIM_NE5532_f">
        <source>2 × low-noise audio operational amplifier</source>
        <translation>2 × amplificador operacional de audio de bajo ruido</translation>
    </message>
    <message id="CIM_NE5532_uso">
        <source>Microphone preamplifiers and headphone stages in hi-fi and studio gear.</source>
        <translation>Preamplificadores de micrófono y salidas de audífonos en equipos de audio.</translation>
    </message>
    <message id="CIM_LM393_f">
        <source>2 × voltage comparator, open-collector outputs</source>
        <translation>2 × comparador de voltaje, salidas de colector abierto</translation>
    </message>
    <message id="CIM_LM393_uso">
        <source>Turns a light or moisture sensor into an on/off signal, as on sensor modules.</source>
        <translation>Convierte un sensor de luz o humedad en una señal de encendido/apagado, como en los módulos.</translation>
    </message>
    <message id="CIM_LM339_f">
        <source>4 × voltage comparator, open-collector outputs</source>
        <translation>4 × comparador de voltaje, salidas de colector abierto</translation>
    </message>
    <message id="CIM_LM339_uso">
        <source>Battery level indicators and window detectors with several thresholds.</source>
        <translation>Indicadores de carga de batería y detectores de ventana con varios umbrales.</translation>
    </message>
    <message id="CIM_LM386_f">
        <source>Low-voltage audio power amplifier</source>
        <translation>Amplificador de potencia de audio de bajo voltaje</translation>
    </message>
    <message id="CIM_LM386_uso">
        <source>Drives a small loudspeaker from a 9 V battery.</source>
        <translation>Alimenta una pequeña bocina con una pila de 9 V.</translation>
    </message>
    <message id="CIM_L7805_f">
        <source>Fixed voltage regulator, +5 V, 1.5 A</source>
        <translation>Regulador de voltaje fijo, +5 V, 1.5 A</translation>
    </message>
    <message id="CIM_L7805_uso">
        <source>Makes a steady 5 V for logic and microcontrollers from 7 to 25 V.</source>
        <translation>Entrega 5 V estables para lógica y microcontroladores a partir de 7 a 25 V.</translation>
    </message>
    <message id="CIM_L7812_f">
        <source>Fixed voltage regulator, +12 V, 1.5 A</source>
        <translation>Regulador de voltaje fijo, +12 V, 1.5 A</translation>
    </message>
    <message id="CIM_L7812_uso">
        <source>Steady 12 V for relays, fans and amplifiers from a higher supply.</source>
        <translation>12 V estables para relevadores, ventiladores y amplificadores desde una fuente mayor.</translation>
    </message>
    <message id="CIM_L7905_f">
        <source>Fixed voltage regulator, −5 V, 1.5 A</source>
        <translation>Regulador de voltaje fijo, −5 V, 1.5 A</translation>
    </message>
    <message id="CIM_L7905_uso">
        <source>The negative rail of a symmetric supply for op-amps.</source>
        <translation>La rama negativa de una fuente simétrica para amplificadores operacionales.</translation>
    </message>
    <message id="CIM_LM317_f">
        <source>Adjustable voltage regulator, 1.25 to 37 V, 1.5 A</source>
        <translation>Regulador de voltaje ajustable, 1.25 a 37 V, 1.5 A</translation>
    </message>
    <message id="CIM_LM317_uso">
        <source>A bench supply whose voltage two resistors or a potentiometer set.</source>
        <translation>Una fuente de banco cuyo voltaje fijan dos resistores o un potenciómetro.</translation>
    </message>
    <message id="CIM_AMS1117_3_3_f">
        <source>Low-dropout regulator, 3.3 V, 1 A</source>
        <translation>Regulador de baja caída, 3.3 V, 1 A</translation>
    </message>
    <message id="CIM_AMS1117_3_3_uso">
        <source>Powers ESP8266/ESP32 boards and 3.3 V sensors from 5 V USB.</source>
        <translation>Alimenta tarjetas ESP8266/ESP32 y sensores de 3.3 V a partir de los 5 V del USB.</translation>
    </message>
    <message id="CIM_TL431_f">
        <source>Adjustable shunt voltage reference, 2.5 to 36 V</source>
        <translation>Referencia de voltaje en derivación ajustable, 2.5 a 36 V</translation>
    </message>
    <message id="CIM_TL431_uso">
        <source>Sets the output voltage in phone chargers and precise references.</source>
        <translation>Fija el voltaje de salida en cargadores de celular y referencias precisas.</translation>
    </message>
    <message id="CIM_LM35_f">
        <source>Temperature sensor, 10 mV per °C</source>
        <translation>Sensor de temperatura, 10 mV por °C</translation>
    </message>
    <message id="CIM_LM35_uso">
        <source>Read by an Arduino's analogue input: 250 mV is 25 °C.</source>
        <translation>Se lee con una entrada analógica del Arduino: 250 mV son 25 °C.</translation>
    </message>
    <message id="CIM_DS18B20_f">
        <source>Digital temperature sensor, 1-Wire bus</source>
        <translation>Sensor de temperatura digital, bus 1-Wire</translation>
    </message>
    <message id="CIM_DS18B20_uso">
        <source>Many waterproof probes on one Arduino pin.</source>
        <translation>Varias sondas a prueba de agua en un solo pin del Arduino.</translation>
    </message>
    <message id="CIM_PC817_f">
        <source>Optocoupler, phototransistor output</source>
        <translation>Optoacoplador, salida a fototransistor</translation>
    </message>
    <message id="CIM_PC817_uso">
        <source>Carries a signal across an isolation gap, as in switching power supplies.</source>
        <translation>Transmite una señal a través de un aislamiento, como en las fuentes conmutadas.</translation>
    </message>
    <message id="CIM_4N35_f">
        <source>Optocoupler, phototransistor output with base pin</source>
        <translation>Optoacoplador, salida a fototransistor con pin de base</translation>
    </message>
    <message id="CIM_4N35_uso">
        <source>Lets a microcontroller switch a circuit it must not touch electrically.</source>
        <translation>Permite a un microcontrolador activar un circuito sin conexión eléctrica con él.</translation>
    </message>
    <message id="CIM_MOC3021_f">
        <source>Optocoupler, triac driver output</source>
        <translation>Optoacoplador, salida para disparo de triac</translation>
    </message>
    <message id="CIM_MOC3021_uso">
        <source>Triggers a triac to switch mains lamps and heaters safely.</source>
        <translation>Dispara un triac para activar focos y resistencias de la red con seguridad.</translation>
    </message>
    <message id="CIM_ULN2003A_f">
        <source>7 × Darlington driver, 500 mA, with clamp diodes</source>
        <translation>7 × controlador Darlington, 500 mA, con diodos de protección</translation>
    </message>
    <message id="CIM_ULN2003A_uso">
        <source>Drives the 28BYJ-48 stepper motor, relays and lamps from logic pins.</source>
        <translation>Controla el motor a pasos 28BYJ-48, relevadores y focos desde pines lógicos.</translation>
    </message>
    <message id="CIM_ULN2803A_f">
        <source>8 × Darlington driver, 500 mA, with clamp diodes</source>
        <translation>8 × controlador Darlington, 500 mA, con diodos de protección</translation>
    </message>
    <message id="CIM_ULN2803A_uso">
        <source>Eight relays or LED strips from one 8-bit port.</source>
        <translation>Ocho relevadores o tiras de LED desde un puerto de 8 bits.</translation>
    </message>
    <message id="CIM_L293D_f">
        <source>4 × half-H driver, 600 mA, with clamp diodes</source>
        <translation>4 × controlador de medio puente H, 600 mA, con diodos de protección</translation>
    </message>
    <message id="CIM_L293D_uso">
        <source>Runs two DC motors forwards and backwards in robot cars.</source>
        <translation>Hace girar dos motores de CD hacia adelante y atrás en carritos robot.</translation>
    </message>
    <message id="CIM_MAX7219_f">
        <source>8-digit LED display driver, serial input</source>
        <translation>Controlador de display LED de 8 dígitos, entrada serie</translation>
    </message>
    <message id="CIM_MAX7219_uso">
        <source>Drives 8 × 8 LED matrices and 7-segment displays with three wires.</source>
        <translation>Controla matrices de LED de 8 × 8 y displays de 7 segmentos con tres cables.</translation>
    </message>
    <message id="CIM_MAX232_f">
        <source>2 × RS-232 driver and receiver, 5 V supply</source>
        <translation>2 × transmisor y receptor RS-232, alimentación de 5 V</translation>
    </message>
    <message id="CIM_MAX232_uso">
        <source>Connects a microcontroller's serial port to a computer's COM port.</source>
        <translation>Conecta el puerto serie de un microcontrolador al puerto COM de una computadora.</translation>
    </message>
    <message id="CIM_PCF8574_f">
        <source>8-bit I/O expander, I²C bus</source>
        <translation>Expansor de E/S de 8 bits, bus I²C</translation>
    </message>
    <message id="CIM_PCF8574_uso">
        <source>The backpack that drives a 16 × 2 LCD with two wires.</source>
        <translation>El módulo que controla un LCD de 16 × 2 con dos cables.</translation>
    </message>
    <message id="CIM_MCP3008_f">
        <source>8-channel 10-bit analogue-to-digital converter, SPI</source>
        <translation>Convertidor analógico-digital de 10 bits y 8 canales, SPI</translation>
    </message>
    <message id="CIM_MCP3008_uso">
        <source>Gives a Raspberry Pi the analogue inputs it lacks.</source>
        <translation>Le da a una Raspberry Pi las entradas analógicas que le faltan.</translation>
    </message>
    <message id="CIM_DS1307_f">
        <source>Real-time clock with calendar, I²C bus</source>
        <translation>Reloj de tiempo real con calendario, bus I²C</translation>
    </message>
    <message id="CIM_DS1307_uso">
        <source>Keeps date and time on a coin cell while the project is off.</source>
        <translation>Guarda fecha y hora con una pila de botón mientras el proyecto está apagado.</translation>
    </message>
    <message id="CIM_24LC256_f">
        <source>Serial EEPROM, 256 kbit (32 KB), I²C bus</source>
        <translation>EEPROM serie, 256 kbit (32 KB), bus I²C</translation>
    </message>
    <message id="CIM_24LC256_uso">
        <source>Stores settings and logged readings that survive a power cut.</source>
        <translation>Guarda configuraciones y lecturas registradas que sobreviven a un corte de luz.</translation>
    </message>
    <message id="CIM_ATmega328P_P_f">
        <source>8-bit AVR microcontroller, 32 KB flash</source>
        <translation>Microcontrolador AVR de 8 bits, 32 KB de flash</translation>
    </message>
    <message id="CIM_ATmega328P_P_uso">
        <source>The heart of the Arduino Uno, also used alone on a breadboard.</source>
        <translation>El corazón del Arduino Uno, también usado solo en la protoboard.</translation>
    </message>
    <message id="CIM_ATtiny85_20P_f">
        <source>8-bit AVR microcontroller, 8 KB flash, 8 pins</source>
        <translation>Microcontrolador AVR de 8 bits, 8 KB de flash, 8 pines</translation>
    </message>
    <message id="CIM_ATtiny85_20P_uso">
        <source>Small projects programmed from the Arduino IDE: blinkers, sensors, wearables.</source>
        <translation>Pequeños proyectos programados desde el IDE de Arduino: luces intermitentes, sensores, vestibles.</translation>
    </message>
    <message id="CIM_CD4001_f">
        <source>4 × 2-input NOR gate, CMOS</source>
        <translation>4 × compuerta NOR de 2 entradas, CMOS</translation>
    </message>
    <message id="CIM_CD4001_uso">
        <source>Set-reset latches and simple oscillators from 3 to 15 V.</source>
        <translation>Latches set-reset y osciladores sencillos de 3 a 15 V.</translation>
    </message>
    <message id="CIM_CD4011_f">
        <source>4 × 2-input NAND gate, CMOS</source>
        <translation>4 × compuerta NAND de 2 entradas, CMOS</translation>
    </message>
    <message id="CIM_CD4011_uso">
        <source>Touch switches, alarms and astable oscillators in starter kits.</source>
        <translation>Interruptores táctiles, alarmas y osciladores astables en kits de iniciación.</translation>
    </message>
    <message id="CIM_CD4069_f">
        <source>6 × inverter, CMOS</source>
        <translation>6 × inversor, CMOS</translation>
    </message>
    <message id="CIM_CD4069_uso">
        <source>Crystal and RC oscillators, and signal inversion from 3 to 15 V.</source>
        <translation>Osciladores de cristal y RC, e inversión de señales de 3 a 15 V.</translation>
    </message>
    <message id="CIM_CD4013_f">
        <source>2 × D flip-flop with set and reset, CMOS</source>
        <translation>2 × flip-flop D con set y reset, CMOS</translation>
    </message>
    <message id="CIM_CD4013_uso">
        <source>Push-button on/off toggles and divide-by-two stages.</source>
        <translation>Botones de encendido/apagado de un toque y divisores entre dos.</translation>
    </message>
    <message id="CIM_CD4017_f">
        <source>Decade counter with 10 decoded outputs, CMOS</source>
        <translation>Contador de décadas con 10 salidas decodificadas, CMOS</translation>
    </message>
    <message id="CIM_CD4017_uso">
        <source>LED chasers and sequencers clocked by a 555.</source>
        <translation>Secuenciales de LEDs y secuenciadores cronometrados por un 555.</translation>
    </message>
    <message id="CIM_CD4040_f">
        <source>12-stage binary ripple counter, CMOS</source>
        <translation>Contador binario asíncrono de 12 etapas, CMOS</translation>
    </message>
    <message id="CIM_CD4040_uso">
        <source>Divides a clock down to slow blinks and long delays.</source>
        <translation>Divide un reloj hasta parpadeos lentos y retardos largos.</translation>
    </message>
    <message id="CIM_CD4066_f">
        <source>4 × bilateral analogue switch, CMOS</source>
        <translation>4 × interruptor analógico bilateral, CMOS</translation>
    </message>
    <message id="CIM_CD4066_uso">
        <source>Switches audio signals or simulates button presses from logic pins.</source>
        <translation>Conmuta señales de audio o simula la pulsación de botones desde pines lógicos.</translation>
    </message>
    <message id="CIM_CD4051_f">
        <source>8-channel analogue multiplexer/demultiplexer, CMOS</source>
        <translation>Multiplexor/demultiplexor analógico de 8 canales, CMOS</translation>
    </message>
    <message id="CIM_CD4051_uso">
        <source>Reads eight potentiometers or sensors through one analogue input.</source>
        <translation>Lee ocho potenciómetros o sensores por una sola entrada analógica.</translation>
    </message>
    <message id="CIM_CD4511_f">
        <source>BCD to 7-segment decoder/driver with latch, CMOS</source>
        <translation>Decodificador/controlador BCD a 7 segmentos con latch, CMOS</translation>
    </message>
    <message id="CIM_CD4511_uso">
        <source>Shows a counter's digit on a common-cathode display.</source>
        <translation>Muestra el dígito de un contador en un display de cátodo común.</translation>
    </message>
    <message id="circuitos_vivos_titulo">
        <source>Live circuits</source>
        <translation>Circuitos en vivo</translation>
    </message>
    <message id="circuitos_vivos_menu">
        <source>Live circuits</source>
        <translation>Circuitos en vivo</translation>
    </message>
    <message id="circuitos_aba_divisor">
        <source>Divider</source>
        <translation>Divisor</translation>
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
        <translation>Dos resistencias se reparten el voltaje de la batería. Abre el puente amarillo y pon el multímetro en su lugar para leer la corriente.</translation>
    </message>
    <message id="circuitos_dica_led">
        <source>The resistor sets the LED's current. Measure the voltage across the LED, then its current in series.</source>
        <translation>La resistencia fija la corriente del LED. Mide el voltaje en el LED y luego su corriente en serie.</translation>
    </message>
    <message id="circuitos_dica_zener">
        <source>The Zener holds the output near 5.1 V. Switch the load on and off and watch the output stay put.</source>
        <translation>El Zener mantiene la salida cerca de 5.1 V. Conecta y desconecta la carga y mira cómo la salida no se mueve.</translation>
    </message>
    <message id="circuitos_dica_transistor">
        <source>A small base current switches the BC547 on and lights the LED. Flip the base switch and measure the collector.</source>
        <translation>Una pequeña corriente de base enciende el BC547 y el LED. Cambia el interruptor de la base y mide el colector.</translation>
    </message>
    <message id="circuitos_dica_alta">
        <source>Two 1 MΩ resistors: the middle should read 4.5 V, but the meter's own 10 MΩ pulls it down.</source>
        <translation>Dos resistores de 1 MΩ: el medio debería dar 4.5 V, pero los 10 MΩ del propio multímetro lo bajan.</translation>
    </message>
    <message id="circuitos_dica_transformador">
        <source>The transformer's secondary gives 12 V AC. Use the AC ranges: a DC range reads nothing here.</source>
        <translation>El secundario del transformador da 12 V CA. Usa las escalas de CA: una escala de CD no lee nada aquí.</translation>
    </message>
    <message id="circuitos_sem_ngspice">
        <source>The circuit solver (ngspice) is not installed: no reading.</source>
        <translation>El simulador de circuitos (ngspice) no está instalado: sin lectura.</translation>
    </message>
    <message id="circuitos_no_solto">
        <source>A point of the circuit is connected to nothing: no reading.</source>
        <translation>Un punto del circuito no está conectado a nada: sin lectura.</translation>
    </message>
    <message id="circuitos_nao_converge">
        <source>This circuit could not be solved: no reading.</source>
        <translation>No se pudo resolver este circuito: sin lectura.</translation>
    </message>
    <message id="circuitos_ohm_energizado">
        <source>The circuit is powered: this is not a resistance measurement. Switch it off first.</source>
        <translation>El circuito está energizado: esto no es una medición de resistencia. Apágalo primero.</translation>
    </message>
    <message id="circuitos_unidade_volts">
        <source>volts</source>
        <translation>volts</translation>
    </message>
    <message id="circuitos_unidade_milivolts">
        <source>millivolts</source>
        <translation>milivolts</translation>
    </message>
    <message id="circuitos_unidade_ohms">
        <source>ohms</source>
        <translation>ohms</translation>
    </message>
    <message id="circuitos_unidade_kiloohms">
        <source>kilohms</source>
        <translation>kiloohms</translation>
    </message>
    <message id="circuitos_unidade_amperes">
        <source>amperes</source>
        <translation>amperes</translation>
    </message>
    <message id="circuitos_unidade_miliamperes">
        <source>milliamperes</source>
        <translation>miliamperes</translation>
    </message>
    <message id="circuitos_unidade_microamperes">
        <source>microamperes</source>
        <translation>microamperes</translation>
    </message>
    <message id="circuitos_unidade_volts_ac">
        <source>volts AC</source>
        <translation>volts de CA</translation>
    </message>
    <message id="circuitos_visor_falado">
        <source>Display: %1 %2</source>
        <translation>Pantalla: %1 %2</translation>
    </message>
    <message id="circuitos_visor_aviso">
        <source>Display: %1</source>
        <translation>Pantalla: %1</translation>
    </message>
    <message id="circuitos_licao_fusivel">
        <source>The fuse has blown: a current range is almost a short circuit, and it was put across a voltage. Every current range now reads 0 until you replace the fuse.</source>
        <translation>El fusible se fundió: una escala de corriente es casi un cortocircuito y se puso sobre un voltaje. Toda escala de corriente marca 0 hasta que cambies el fusible.</translation>
    </message>
    <message id="circuitos_licao_plugue">
        <source>The red plug is in the 10 A jack: on a voltage range the meter reads 0, and the 10 A shunt shorts what the tips touch. Move it to VΩmA.</source>
        <translation>La clavija roja está en el borne de 10 A: en una escala de voltaje el multímetro marca 0 y el shunt de 10 A pone en corto lo que tocan las puntas. Pásala a VΩmA.</translation>
    </message>
    <message id="circuitos_licao_fora">
        <source>Over range: the value is more than this range can show. Turn the dial to a larger range.</source>
        <translation>Fuera de escala: el valor es mayor de lo que esta escala muestra. Gira el selector a una escala mayor.</translation>
    </message>
    <message id="circuitos_licao_serie">
        <source>To measure a current, open a yellow link and put the tips on its two ends, so the current flows through the meter.</source>
        <translation>Para medir una corriente, abre un puente amarillo y pon las puntas en sus dos extremos, así la corriente pasa por el multímetro.</translation>
    </message>
    <message id="circuitos_cor_vermelho">
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message id="circuitos_cor_verde">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="circuitos_cor_azul">
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message id="circuitos_valor_falado">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="circuitos_valor_menos">
        <source>Lower %1</source>
        <translation>Bajar %1</translation>
    </message>
    <message id="circuitos_parte_r1">
        <source>Resistor R1</source>
        <translation>Resistencia R1</translation>
    </message>
    <message id="circuitos_parte_r2">
        <source>Resistor R2</source>
        <translation>Resistencia R2</translation>
    </message>
    <message id="circuitos_parte_rs">
        <source>Series resistor</source>
        <translation>Resistor en serie</translation>
    </message>
    <message id="circuitos_parte_rl">
        <source>Load resistor</source>
        <translation>Resistencia de carga</translation>
    </message>
    <message id="circuitos_parte_rc">
        <source>Collector resistor</source>
        <translation>Resistencia de colector</translation>
    </message>
    <message id="circuitos_parte_rb">
        <source>Base resistor</source>
        <translation>Resistencia de base</translation>
    </message>
    <message id="circuitos_parte_bateria">
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message id="circuitos_parte_led">
        <source>LED colour</source>
        <translation>Color del LED</translation>
    </message>
    <message id="circuitos_parte_lampada">
        <source>Lamp</source>
        <translation>Lámpara</translation>
    </message>
    <message id="circuitos_ligacao_falada">
        <source>Wire link: tap to lift it or put it back</source>
        <translation>Puente de alambre: toca para levantarlo o volver a ponerlo</translation>
    </message>
    <message id="circuitos_chave_falada">
        <source>Switch</source>
        <translation>Interruptor</translation>
    </message>
    <message id="circuitos_plugue_10A">
        <source>Red plug, in the 10 A jack</source>
        <translation>Clavija roja, en el borne de 10 A</translation>
    </message>
    <message id="circuitos_plugue_VOmA">
        <source>Red plug, in the VΩmA jack</source>
        <translation>Clavija roja, en el borne VΩmA</translation>
    </message>
    <message id="circuitos_trocar_fusivel">
        <source>Replace fuse</source>
        <translation>Cambiar fusible</translation>
    </message>
    <message id="circuitos_montar">
        <source>Build it and measure</source>
        <translation>Ármalo y mide</translation>
    </message>
    <message id="circuitos_vivos_tutorial">
        <source>&lt;b&gt;1.&lt;/b&gt; Choose a circuit with the tabs; tap a value to change it.&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; A voltage: turn the dial to a V range and touch two points with the tips.&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; A current: tap a yellow link to lift it, turn to an A range, and put the tips on its two ends.&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; The 10 A range needs the red plug in the 10A jack: drag it there, and back for everything else.</source>
        <translation>&lt;b&gt;1.&lt;/b&gt; Elige un circuito con las pestañas; toca un valor para cambiarlo.&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; Un voltaje: gira el selector a una escala V y toca dos puntos con las puntas.&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; Una corriente: toca un puente amarillo para levantarlo, gira a una escala A y pon las puntas en sus dos extremos.&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; La escala de 10 A pide la clavija roja en el borne 10A: arrástrala ahí, y regrésala para lo demás.</translation>
    </message>
    <message id="pratica_titulo">
        <source>Practice</source>
        <translation>Practicar</translation>
    </message>
    <message id="pratica_subtitulo">
        <source>Find out for yourself: each mission hides the part's state. Measure it on the bench, then answer.</source>
        <translation>Descúbrelo tú mismo: cada misión oculta el estado de la pieza. Mídela en el banco y luego responde.</translation>
    </message>
    <message id="pratica_feitas">
        <source>Missions done: %1 of %2</source>
        <translation>Misiones completadas: %1 de %2</translation>
    </message>
    <message id="pratica_feita">
        <source>Done · best streak %1</source>
        <translation>Completada · mejor racha %1</translation>
    </message>
    <message id="pratica_nao_feita">
        <source>Not done yet</source>
        <translation>Aún no completada</translation>
    </message>
    <message id="pratica_sair">
        <source>Leave the mission</source>
        <translation>Salir de la misión</translation>
    </message>
    <message id="pratica_responder">
        <source>Answer: %1</source>
        <translation>Responder: %1</translation>
    </message>
    <message id="pratica_sequencia">
        <source>Streak: %1</source>
        <translation>Racha: %1</translation>
    </message>
    <message id="pratica_de_novo">
        <source>Another part</source>
        <translation>Otra pieza</translation>
    </message>
    <message id="pratica_outra">
        <source>Missions</source>
        <translation>Misiones</translation>
    </message>
    <message id="pratica_certo">
        <source>Right!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message id="pratica_errado">
        <source>Not quite.</source>
        <translation>No exactamente.</translation>
    </message>
    <message id="pratica_pergunta_qual">
        <source>Measure the part, then say: is it good, burned or shorted?</source>
        <translation>Mide la pieza y di: ¿está buena, quemada o en corto?</translation>
    </message>
    <message id="pratica_pergunta_funciona">
        <source>Put a probe on the wiper and turn the shaft: does the track still work?</source>
        <translation>Pon una punta en el cursor y gira el eje: ¿la pista todavía funciona?</translation>
    </message>
    <message id="pratica_resposta_bom">
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message id="pratica_resposta_queimado">
        <source>Burned</source>
        <translation>Quemada</translation>
    </message>
    <message id="pratica_resposta_seco">
        <source>Dried out</source>
        <translation>Seco</translation>
    </message>
    <message id="pratica_resposta_curto">
        <source>Shorted</source>
        <translation>En corto</translation>
    </message>
    <message id="pratica_resposta_aberta">
        <source>Track open</source>
        <translation>Pista abierta</translation>
    </message>
    <message id="pratica_missao_capacitor">
        <source>Which is it? The capacitor</source>
        <translation>¿Cómo está? El capacitor</translation>
    </message>
    <message id="pratica_missao_diodo">
        <source>Which is it? The diode</source>
        <translation>¿Cómo está? El diodo</translation>
    </message>
    <message id="pratica_missao_led">
        <source>Which is it? The LED</source>
        <translation>¿Cómo está? El LED</translation>
    </message>
    <message id="pratica_missao_transistor">
        <source>Which is it? The bipolar transistors</source>
        <translation>¿Cómo están? Los transistores bipolares</translation>
    </message>
    <message id="pratica_missao_fet">
        <source>Which is it? The FET</source>
        <translation>¿Cómo está? El FET</translation>
    </message>
    <message id="pratica_missao_scr">
        <source>Which is it? The SCR</source>
        <translation>¿Cómo está? El SCR</translation>
    </message>
    <message id="pratica_missao_triac">
        <source>Which is it? The TRIAC</source>
        <translation>¿Cómo está? El TRIAC</translation>
    </message>
    <message id="pratica_missao_ujt">
        <source>Which is it? The UJT</source>
        <translation>¿Cómo está? El UJT</translation>
    </message>
    <message id="pratica_missao_pot">
        <source>Does it still work? The potentiometer</source>
        <translation>¿Todavía funciona? El potenciómetro</translation>
    </message>
    <message id="pratica_exp_capacitor_bom">
        <source>On an ohm range the count climbed while the capacitor charged, then went over range: it takes a charge, it is good.</source>
        <translation>En una escala de ohms la cuenta subió mientras el capacitor se cargaba y luego salió de escala: acepta carga, está bueno.</translation>
    </message>
    <message id="pratica_exp_capacitor_seco">
        <source>On an ohm range the count hardly climbed and stopped: little charge goes in, the capacitor has dried out.</source>
        <translation>En una escala de ohms la cuenta apenas subió y se detuvo: entra poca carga, el capacitor está seco.</translation>
    </message>
    <message id="pratica_exp_capacitor_curto">
        <source>On an ohm range the meter read almost nothing and the count never climbed: the current goes straight through, it is shorted.</source>
        <translation>En una escala de ohms el multímetro marcó casi cero y la cuenta nunca subió: la corriente pasa directo, está en corto.</translation>
    </message>
    <message id="pratica_exp_diodo_bom">
        <source>Red on the anode, black on the cathode, diode test: the meter read the forward drop of a junction: the diode is good.</source>
        <translation>Roja en el ánodo, negra en el cátodo, prueba de diodo: el multímetro marcó la caída directa de una unión: el diodo está bueno.</translation>
    </message>
    <message id="pratica_exp_diodo_queimado">
        <source>Red on the anode, black on the cathode, diode test: it read over range (1), even the right way round: the junction is open, the diode is burned.</source>
        <translation>Roja en el ánodo, negra en el cátodo, prueba de diodo: fuera de escala (1) aun en el sentido correcto: la unión está abierta, el diodo se quemó.</translation>
    </message>
    <message id="pratica_exp_diodo_curto">
        <source>Red on the anode, black on the cathode, diode test: it read 0, no drop at all: the diode is shorted.</source>
        <translation>Roja en el ánodo, negra en el cátodo, prueba de diodo: marcó 0, ninguna caída: el diodo está en corto.</translation>
    </message>
    <message id="pratica_exp_led_bom">
        <source>Red on the anode, black on the cathode, diode test: the LED lit and the meter read its forward drop: the LED is good.</source>
        <translation>Roja en el ánodo, negra en el cátodo, prueba de diodo: el LED encendió y el multímetro marcó su caída directa: el LED está bueno.</translation>
    </message>
    <message id="pratica_exp_led_queimado">
        <source>Red on the anode, black on the cathode, diode test: over range (1) and the LED stayed dark: it is open, burned.</source>
        <translation>Roja en el ánodo, negra en el cátodo, prueba de diodo: fuera de escala (1) y el LED quedó apagado: está abierto, quemado.</translation>
    </message>
    <message id="pratica_exp_led_curto">
        <source>Red on the anode, black on the cathode, diode test: 0 and the LED stayed dark: the current bypasses it, it is shorted.</source>
        <translation>Roja en el ánodo, negra en el cátodo, prueba de diodo: 0 y el LED quedó apagado: la corriente no pasa por la unión, está en corto.</translation>
    </message>
    <message id="pratica_exp_transistor_bom">
        <source>On the diode test each base junction read a drop of about half a volt one way (red on the NPN's base, black on the PNP's): the transistors are good.</source>
        <translation>En la prueba de diodo cada unión de la base marcó cerca de medio volt en un sentido (roja en la base del NPN, negra en la del PNP): los transistores están buenos.</translation>
    </message>
    <message id="pratica_exp_transistor_queimado">
        <source>Base–emitter and base–collector read over range (1) on the diode test, whichever way: the junctions are open, the transistors are burned.</source>
        <translation>Base–emisor y base–colector marcaron fuera de escala (1) en la prueba de diodo, en cualquier sentido: las uniones están abiertas, los transistores se quemaron.</translation>
    </message>
    <message id="pratica_exp_transistor_curto">
        <source>Two legs read 0.00 on the diode test: a junction conducts with no drop at all, the transistor is shorted.</source>
        <translation>Dos patas marcaron 0.00 en la prueba de diodo: una unión conduce sin ninguna caída, el transistor está en corto.</translation>
    </message>
    <message id="pratica_exp_fet_bom">
        <source>On the diode test the gate junction read a normal drop one way and the channel between drain and source conducted: the FET is good.</source>
        <translation>En la prueba de diodo la unión de la compuerta marcó una caída normal en un sentido y el canal entre drenaje y fuente condujo: el FET está bueno.</translation>
    </message>
    <message id="pratica_exp_fet_queimado">
        <source>Every pair of legs read over range (1) on the diode test: nothing conducts, the FET is burned.</source>
        <translation>Cada par de patas marcó fuera de escala (1) en la prueba de diodo: nada conduce, el FET se quemó.</translation>
    </message>
    <message id="pratica_exp_fet_curto">
        <source>Two legs read 0.00 on the diode test: they are joined inside, the FET is shorted.</source>
        <translation>Dos patas marcaron 0.00 en la prueba de diodo: están unidas por dentro, el FET está en corto.</translation>
    </message>
    <message id="pratica_exp_scr_bom">
        <source>On ×1 the gate–cathode junction moved the needle to a low resistance, and after a trigger the SCR held between anode and cathode: it is good.</source>
        <translation>En ×1 la unión compuerta–cátodo llevó la aguja a una resistencia baja y, tras el disparo, el SCR siguió conduciendo entre ánodo y cátodo: está bueno.</translation>
    </message>
    <message id="pratica_exp_scr_queimado">
        <source>The needle stayed at infinity on every pair, even on the gate junction and after a trigger: the SCR is open, burned.</source>
        <translation>La aguja se quedó en infinito en cada par, aun en la unión de la compuerta y tras el disparo: el SCR está abierto, quemado.</translation>
    </message>
    <message id="pratica_exp_scr_curto">
        <source>The needle went to 0 ohms between the main terminals with no trigger at all: the SCR is shorted.</source>
        <translation>La aguja fue a 0 ohm entre las terminales principales sin ningún disparo: el SCR está en corto.</translation>
    </message>
    <message id="pratica_exp_triac_bom">
        <source>On ×1 the gate junction moved the needle to a low resistance, and after a trigger the TRIAC held between MT1 and MT2: it is good.</source>
        <translation>En ×1 la unión de la compuerta llevó la aguja a una resistencia baja y, tras el disparo, el TRIAC siguió conduciendo entre MT1 y MT2: está bueno.</translation>
    </message>
    <message id="pratica_exp_triac_queimado">
        <source>The needle stayed at infinity on every pair, even on the gate and after a trigger: the TRIAC is open, burned.</source>
        <translation>La aguja se quedó en infinito en cada par, aun en la compuerta y tras el disparo: el TRIAC está abierto, quemado.</translation>
    </message>
    <message id="pratica_exp_triac_curto">
        <source>The needle went to 0 ohms between MT1 and MT2 with no trigger at all: the TRIAC is shorted.</source>
        <translation>La aguja fue a 0 ohm entre MT1 y MT2 sin ningún disparo: el TRIAC está en corto.</translation>
    </message>
    <message id="pratica_exp_ujt_bom">
        <source>Between the two bases the needle showed the UJT's steady resistance, and the emitter junction conducted one way: the UJT is good.</source>
        <translation>Entre las dos bases la aguja mostró la resistencia entre bases del UJT, y la unión del emisor condujo en un sentido: el UJT está bueno.</translation>
    </message>
    <message id="pratica_exp_ujt_queimado">
        <source>The needle stayed at infinity between the bases and on the emitter junction: the UJT is open, burned.</source>
        <translation>La aguja se quedó en infinito entre las bases y en la unión del emisor: el UJT está abierto, quemado.</translation>
    </message>
    <message id="pratica_exp_ujt_curto">
        <source>Every pair of legs sent the needle to 0 ohms: the UJT is shorted.</source>
        <translation>Cada par de patas llevó la aguja a 0 ohm: el UJT está en corto.</translation>
    </message>
    <message id="pratica_exp_pot_bom">
        <source>With a probe on the wiper, turning the shaft moved the reading smoothly towards either end: the track is whole, the potentiometer works.</source>
        <translation>Con una punta en el cursor, girar el eje cambió la lectura suavemente hacia cada extremo: la pista está entera, el potenciómetro funciona.</translation>
    </message>
    <message id="pratica_exp_pot_aberta_esq">
        <source>Between the left end and the wiper, and across both ends, it read over range at every turn of the shaft: the track is open at its left end.</source>
        <translation>Entre el extremo izquierdo y el cursor, y entre ambos extremos, marcó fuera de escala en cada posición del eje: la pista está abierta en su extremo izquierdo.</translation>
    </message>
    <message id="pratica_exp_pot_aberta_dir">
        <source>Between the right end and the wiper, and across both ends, it read over range at every turn of the shaft: the track is open at its right end.</source>
        <translation>Entre el extremo derecho y el cursor, y entre ambos extremos, marcó fuera de escala en cada posición del eje: la pista está abierta en su extremo derecho.</translation>
    </message>
    <message id="pratica_missao_resistor">
        <source>Decode, predict, measure: the resistor</source>
        <translation>Descifra, predice, mide: el resistor</translation>
    </message>
    <message id="pratica_pergunta_tolerancia">
        <source>Read the bands, pick the range that shows the value best, measure: is it within its tolerance?</source>
        <translation>Lee las bandas, elige la escala que muestra mejor el valor y mide: ¿está dentro de su tolerancia?</translation>
    </message>
    <message id="pratica_resposta_dentro">
        <source>Within tolerance</source>
        <translation>Dentro de tolerancia</translation>
    </message>
    <message id="pratica_resposta_fora">
        <source>Out of tolerance</source>
        <translation>Fuera de tolerancia</translation>
    </message>
    <message id="pratica_exp_tol_dentro">
        <source>The bands say %1 ± %2 %. On the %3 range the meter read %4, %5 % from that value: within its tolerance.</source>
        <translation>Las bandas dicen %1 ± %2 %. En la escala %3 el multímetro marcó %4, a %5 % de ese valor: dentro de su tolerancia.</translation>
    </message>
    <message id="pratica_exp_tol_fora">
        <source>The bands say %1 ± %2 %. On the %3 range the meter read %4, %5 % from that value: more than its tolerance allows.</source>
        <translation>Las bandas dicen %1 ± %2 %. En la escala %3 el multímetro marcó %4, a %5 % de ese valor: más de lo que su tolerancia permite.</translation>
    </message>
    <message id="pratica_codigo">
        <source>Colour code</source>
        <translation>Código de colores</translation>
    </message>
    <message id="pratica_codigo_titulo">
        <source>The colour code: digit, multiplier, tolerance</source>
        <translation>El código de colores: dígito, multiplicador, tolerancia</translation>
    </message>
    <message id="pratica_missao_pernas">
        <source>Name the legs: an unmarked transistor</source>
        <translation>Nombra las patas: un transistor sin marcas</translation>
    </message>
    <message id="pratica_pergunta_pernas">
        <source>Find the base with the diode test: tap its leg (1 to 3 from the left), then say NPN or PNP.</source>
        <translation>Encuentra la base con la prueba de diodo: toca su pata (1 a 3 desde la izquierda) y di NPN o PNP.</translation>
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
        <translation>La pata %1 es la base</translation>
    </message>
    <message id="pratica_exp_pernas_npn">
        <source>With the red probe on leg %1 and the black on either other leg, the diode test read a junction's drop: leg %1 is the base, and a base that conducts to the red probe belongs to an NPN.</source>
        <translation>Con la punta roja en la pata %1 y la negra en cualquiera de las otras, la prueba de diodo marcó la caída de una unión: la pata %1 es la base, y una base que conduce con la roja es de un NPN.</translation>
    </message>
    <message id="pratica_exp_pernas_pnp">
        <source>With the black probe on leg %1 and the red on either other leg, the diode test read a junction's drop: leg %1 is the base, and a base that conducts to the black probe belongs to a PNP.</source>
        <translation>Con la punta negra en la pata %1 y la roja en cualquiera de las otras, la prueba de diodo marcó la caída de una unión: la pata %1 es la base, y una base que conduce con la negra es de un PNP.</translation>
    </message>
    <message id="circuitos_licao_10A">
        <source>The 10 A range reads only through the 10 A jack: with the red plug in VΩmA it shows 0. Drag the plug to 10 A.</source>
        <translation>La escala de 10 A solo mide por el borne de 10 A: con la clavija roja en VΩmA marca 0. Arrastra la clavija a 10 A.</translation>
    </message>
</context>
</TS>
