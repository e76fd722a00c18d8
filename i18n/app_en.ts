<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Politica_texto">
        <source>&lt;b&gt;Privacy&lt;/b&gt;&lt;br&gt;Bancada keeps only your chosen language and your best score in the game, in a small file on this device. It collects no personal data and sends nothing anywhere. On phones, the free version may show advertisements from an advertising service, which follows its own privacy policy.</source>
        <translation>Bancada keeps only your chosen language and your best score in the game, in a small file on this device. It collects no personal data and sends nothing anywhere. On phones, the free version may show advertisements from an advertising service, which follows its own privacy policy.</translation>
    </message>
    <message id="splash_lema">
        <source>Learn electronics at your own bench</source>
        <translation>Learn electronics at your own bench</translation>
    </message>
    <message id="menu_subtitulo">
        <source>Choose a topic to learn, measure or calculate.</source>
        <translation>Choose a topic to learn, measure or calculate.</translation>
    </message>
    <message id="menu_conceitos">
        <source>Basic concepts</source>
        <translation>Basic concepts</translation>
    </message>
    <message id="menu_resistor">
        <source>Resistors</source>
        <translation>Resistors</translation>
    </message>
    <message id="menu_capacitor">
        <source>Capacitors</source>
        <translation>Capacitors</translation>
    </message>
    <message id="menu_diodos">
        <source>Diodes</source>
        <translation>Diodes</translation>
    </message>
    <message id="menu_potenciometros">
        <source>Potentiometers</source>
        <translation>Potentiometers</translation>
    </message>
    <message id="menu_transistor">
        <source>Transistors</source>
        <translation>Transistors</translation>
    </message>
    <message id="menu_fontes">
        <source>AC and DC sources</source>
        <translation>AC and DC sources</translation>
    </message>
    <message id="menu_indutores">
        <source>Inductors</source>
        <translation>Inductors</translation>
    </message>
    <message id="menu_CI">
        <source>Integrated circuits</source>
        <translation>Integrated circuits</translation>
    </message>
    <message id="menu_medicoes">
        <source>Measurements</source>
        <translation>Measurements</translation>
    </message>
    <message id="menu_Formulas">
        <source>Formulas</source>
        <translation>Formulas</translation>
    </message>
    <message id="menu_proximo">
        <source>More components</source>
        <translation>More components</translation>
    </message>
    <message id="config_titulo">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="config_idioma">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="config_ajuda_traducao">
        <source>Help translate Bancada</source>
        <translation>Help translate Bancada</translation>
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
        <translation>Close</translation>
    </message>
    <message id="botao_menu">
        <source>Main menu</source>
        <translation>Main menu</translation>
    </message>
    <message id="botao_voltar">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="tela_nao_pronta">
        <source>This screen is not built yet. It is coming in a later version of Bancada.</source>
        <translation>This screen is not built yet. It is coming in a later version of Bancada.</translation>
    </message>
    <message id="calc_cores_titulo_resistor">
        <source>Resistor colour code</source>
        <translation>Resistor colour code</translation>
    </message>
    <message id="calc_cores_titulo_indutor">
        <source>Inductor colour code</source>
        <translation>Inductor colour code</translation>
    </message>
    <message id="calc_cores_4faixas">
        <source>4 bands</source>
        <translation>4 bands</translation>
    </message>
    <message id="calc_cores_5faixas">
        <source>5 bands</source>
        <translation>5 bands</translation>
    </message>
    <message id="calc_cores_dica">
        <source>Tap one colour in each column</source>
        <translation>Tap one colour in each column</translation>
    </message>
    <message id="calc_cores_faixa1">
        <source>1st digit</source>
        <translation>1st digit</translation>
    </message>
    <message id="calc_cores_faixa2">
        <source>2nd digit</source>
        <translation>2nd digit</translation>
    </message>
    <message id="calc_cores_faixa3">
        <source>3rd digit (5 bands)</source>
        <translation>3rd digit (5 bands)</translation>
    </message>
    <message id="calc_cores_mult">
        <source>Multiplier</source>
        <translation>Multiplier</translation>
    </message>
    <message id="calc_cores_tol">
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message id="calc_cores_sem_mult">
        <source>no multiplier</source>
        <translation>no multiplier</translation>
    </message>
    <message id="calc_cor_preto">
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message id="calc_cor_marron">
        <source>Brown</source>
        <translation>Brown</translation>
    </message>
    <message id="calc_cor_verm">
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message id="calc_cor_laranja">
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message id="calc_cor_amarelo">
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message id="calc_cor_verde">
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message id="calc_cor_azul">
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message id="calc_cor_roxo">
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message id="calc_cor_cinza">
        <source>Grey</source>
        <translation>Grey</translation>
    </message>
    <message id="calc_cor_branco">
        <source>White</source>
        <translation>White</translation>
    </message>
    <message id="calc_cor_dourado">
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message id="calc_cor_prata">
        <source>Silver</source>
        <translation>Silver</translation>
    </message>
    <message id="menu2_titulo">
        <source>More components</source>
        <translation>More components</translation>
    </message>
    <message id="menu2_subtitulo">
        <source>Tap a component to open its lesson.</source>
        <translation>Tap a component to open its lesson.</translation>
    </message>
    <message id="menu3_titulo">
        <source>Arduino projects</source>
        <translation>Arduino projects</translation>
    </message>
    <message id="menu3_subtitulo">
        <source>Wire a module to an Arduino and try its code.</source>
        <translation>Wire a module to an Arduino and try its code.</translation>
    </message>
    <message id="menu4_titulo">
        <source>Play and explore</source>
        <translation>Play and explore</translation>
    </message>
    <message id="menu4_subtitulo">
        <source>Fly the aeroplane, revisit a project or meet the team.</source>
        <translation>Fly the aeroplane, revisit a project or meet the team.</translation>
    </message>
    <message id="medicoes_subtitulo">
        <source>Pick a component and measure it with the multimeter.</source>
        <translation>Pick a component and measure it with the multimeter.</translation>
    </message>
    <message id="menu_video_tutorial">
        <source>Watch a short video on finding your way through the menus.</source>
        <translation>Watch a short video on finding your way through the menus.</translation>
    </message>
    <message id="comp_zener">
        <source>Zener diode</source>
        <translation>Zener diode</translation>
    </message>
    <message id="comp_triac">
        <source>TRIAC</source>
        <translation>TRIAC</translation>
    </message>
    <message id="comp_fet">
        <source>FET transistor</source>
        <translation>FET transistor</translation>
    </message>
    <message id="comp_scr">
        <source>SCR thyristor</source>
        <translation>SCR thyristor</translation>
    </message>
    <message id="comp_diac">
        <source>DIAC</source>
        <translation>DIAC</translation>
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
        <translation>Variable capacitor</translation>
    </message>
    <message id="comp_ujt">
        <source>UJT transistor</source>
        <translation>UJT transistor</translation>
    </message>
    <message id="comp_led">
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message id="menu_arduino">
        <source>Arduino projects</source>
        <translation>Arduino projects</translation>
    </message>
    <message id="proj_arduino">
        <source>What is Arduino?</source>
        <translation>What is Arduino?</translation>
    </message>
    <message id="proj_joystick">
        <source>Joystick module</source>
        <translation>Joystick module</translation>
    </message>
    <message id="proj_buzzer">
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message id="proj_vibracao">
        <source>Vibration sensor</source>
        <translation>Vibration sensor</translation>
    </message>
    <message id="proj_lm35">
        <source>LM35 temperature sensor</source>
        <translation>LM35 temperature sensor</translation>
    </message>
    <message id="proj_hall">
        <source>Hall-effect sensor</source>
        <translation>Hall-effect sensor</translation>
    </message>
    <message id="proj_dht11">
        <source>DHT11 humidity sensor</source>
        <translation>DHT11 humidity sensor</translation>
    </message>
    <message id="proj_bluetooth">
        <source>Bluetooth module</source>
        <translation>Bluetooth module</translation>
    </message>
    <message id="proj_rele">
        <source>Relay module</source>
        <translation>Relay module</translation>
    </message>
    <message id="proj_ntc">
        <source>NTC thermistor</source>
        <translation>NTC thermistor</translation>
    </message>
    <message id="menu_voltar_componentes">
        <source>Back to components</source>
        <translation>Back to components</translation>
    </message>
    <message id="menu_jogo_creditos">
        <source>Game and credits</source>
        <translation>Game and credits</translation>
    </message>
    <message id="menu_jogo_aviao">
        <source>Aeroplane game</source>
        <translation>Aeroplane game</translation>
    </message>
    <message id="menu_creditos">
        <source>Credits</source>
        <translation>Credits</translation>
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
        <translation>Bipolar transistor</translation>
    </message>
    <message id="comp_transformador">
        <source>Transformer</source>
        <translation>Transformer</translation>
    </message>
    <message id="comp_potenciometro">
        <source>Potentiometer</source>
        <translation>Potentiometer</translation>
    </message>
    <message id="comp_diodo">
        <source>Diode</source>
        <translation>Diode</translation>
    </message>
    <message id="creditos_titulo">
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message id="creditos_app_nome">
        <source>Bancada</source>
        <translation>Bancada</translation>
    </message>
    <message id="creditos_app_descricao">
        <source>Learn electronics on a virtual workbench: lessons, calculators, measurements and a game.</source>
        <translation>Learn electronics on a virtual workbench: lessons, calculators, measurements and a game.</translation>
    </message>
    <message id="creditos_autores_titulo">
        <source>Authors</source>
        <translation>Authors</translation>
    </message>
    <message id="creditos_autores">
        <source>Written, drawn and translated by the Bancada team.</source>
        <translation>Written, drawn and translated by the Bancada team.</translation>
    </message>
    <message id="creditos_bibliotecas_titulo">
        <source>Libraries</source>
        <translation>Libraries</translation>
    </message>
    <message id="creditos_qt">
        <source>&lt;b&gt;Qt&lt;/b&gt;: screens, touch, texts and sound.&lt;br/&gt;Licence: LGPLv3</source>
        <translation>&lt;b&gt;Qt&lt;/b&gt;: screens, touch, texts and sound.&lt;br/&gt;Licence: LGPLv3</translation>
    </message>
    <message id="creditos_box2d">
        <source>&lt;b&gt;Box2D&lt;/b&gt;: the physics of the aeroplane game.&lt;br/&gt;Licence: MIT</source>
        <translation>&lt;b&gt;Box2D&lt;/b&gt;: the physics of the aeroplane game.&lt;br/&gt;Licence: MIT</translation>
    </message>
    <message id="creditos_kicad">
        <source>&lt;b&gt;KiCad symbol library&lt;/b&gt;: the source of the integrated-circuit pin-outs.&lt;br/&gt;Licence: CC-BY-SA 4.0 with the KiCad libraries exception</source>
        <translation>&lt;b&gt;KiCad symbol library&lt;/b&gt;: the source of the integrated-circuit pin-outs.&lt;br/&gt;Licence: CC-BY-SA 4.0 with the KiCad libraries exception</translation>
    </message>
    <message id="creditos_fontes_titulo">
        <source>Fonts</source>
        <translation>Fonts</translation>
    </message>
    <message id="creditos_dejavu">
        <source>&lt;b&gt;DejaVu fonts&lt;/b&gt;: the letters of every text.&lt;br/&gt;Licence: Bitstream Vera licence</source>
        <translation>&lt;b&gt;DejaVu fonts&lt;/b&gt;: the letters of every text.&lt;br/&gt;Licence: Bitstream Vera licence</translation>
    </message>
    <message id="creditos_obrigado">
        <source>Thank you for learning with us!</source>
        <translation>Thank you for learning with us!</translation>
    </message>
    <message id="medicoes_titulo">
        <source>Measuring a resistor</source>
        <translation>Measuring a resistor</translation>
    </message>
    <message id="medicoes_video_titulo">
        <source>How to measure a resistor</source>
        <translation>How to measure a resistor</translation>
    </message>
    <message id="medicoes_dica">
        <source>Choose a range on the dial, then touch each lead of the resistor with a probe.</source>
        <translation>Choose a range on the dial, then touch each lead of the resistor with a probe.</translation>
    </message>
    <message id="medicoes_video_passo1">
        <source>Turn the dial to the 2000 Ω range.</source>
        <translation>Turn the dial to the 2000 Ω range.</translation>
    </message>
    <message id="medicoes_video_passo2">
        <source>Touch one lead of the resistor with each probe.</source>
        <translation>Touch one lead of the resistor with each probe.</translation>
    </message>
    <message id="medicoes_video_passo3">
        <source>Read the value on the display: 339 Ω.</source>
        <translation>Read the value on the display: 339 Ω.</translation>
    </message>
    <message id="bancada_link_video">
        <source>Watch the tutorial video</source>
        <translation>Watch the tutorial video</translation>
    </message>
    <message id="mult_desligado">
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message id="game_recorde">
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message id="game_toque">
        <source>Tap to fly!</source>
        <translation>Tap to fly!</translation>
    </message>
    <message id="game_como_jogar">
        <source>Each tap lifts the plane. Fly through the gaps between the pipes!</source>
        <translation>Each tap lifts the plane. Fly through the gaps between the pipes!</translation>
    </message>
    <message id="game_perdeu">
        <source>Bump!</source>
        <translation>Bump!</translation>
    </message>
    <message id="game_de_novo">
        <source>A new flight starts in a moment…</source>
        <translation>A new flight starts in a moment…</translation>
    </message>
    <message id="game_novo_recorde">
        <source>New best!</source>
        <translation>New best!</translation>
    </message>
    <message id="calc_calcular">
        <source>Calculate</source>
        <translation>Calculate</translation>
    </message>
    <message id="led_calc_titulo">
        <source>LED series resistor</source>
        <translation>LED series resistor</translation>
    </message>
    <message id="led_calc_explica">
        <source>The calculator takes a typical LED: 2 V across it and 10 mA through it. Type the supply voltage and press Calculate to get the resistor to put in series.</source>
        <translation>The calculator takes a typical LED: 2 V across it and 10 mA through it. Type the supply voltage and press Calculate to get the resistor to put in series.</translation>
    </message>
    <message id="led_calc_vcc">
        <source>Supply voltage (Vcc)</source>
        <translation>Supply voltage (Vcc)</translation>
    </message>
    <message id="led_calc_vcc_dica">
        <source>in volts (V), e.g. 12</source>
        <translation>in volts (V), e.g. 12</translation>
    </message>
    <message id="led_calc_resultado">
        <source>Resistor in series with the LED</source>
        <translation>Resistor in series with the LED</translation>
    </message>
    <message id="zener_calc_titulo">
        <source>Zener regulator</source>
        <translation>Zener regulator</translation>
    </message>
    <message id="zener_pz">
        <source>Zener power (Pz)</source>
        <translation>Zener power (Pz)</translation>
    </message>
    <message id="zener_vz">
        <source>Zener voltage (Vz)</source>
        <translation>Zener voltage (Vz)</translation>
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
        <translation>Largest Zener current (Iz max)</translation>
    </message>
    <message id="zener_izmin">
        <source>Smallest Zener current (Iz min)</source>
        <translation>Smallest Zener current (Iz min)</translation>
    </message>
    <message id="zener_rzmin">
        <source>Smallest series resistor (Rs min)</source>
        <translation>Smallest series resistor (Rs min)</translation>
    </message>
    <message id="zener_rzmax">
        <source>Largest series resistor (Rs max)</source>
        <translation>Largest series resistor (Rs max)</translation>
    </message>
    <message id="zener_rs">
        <source>Suggested series resistor (Rs)</source>
        <translation>Suggested series resistor (Rs)</translation>
    </message>
    <message id="Code">
        <source>&lt;b&gt;How the regulator is sized.&lt;/b&gt; The Zener diode holds its voltage Vz while a current flows through it in reverse. Its power rating Pz sets the largest current it can take: Iz max = Pz / Vz. Below about a tenth of that it no longer regulates well, so Iz min = Iz max / 10. The series resistor Rs drops the rest of the supply, Vcc − Vz: the smallest resistor lets Iz max through, the largest lets Iz min through. A value halfway between keeps the diode safe and regulating; choose the nearest standard value and check its power, (Vcc − Vz)² / Rs. These limits hold with no load. A load that draws IL takes its current through Rs as well, so then Rs = (Vcc − Vz) / (Iz + IL), as on the formula sheet.&lt;br&gt;&lt;br&gt;Currents are in amperes (A) and resistances in ohms (Ohm).</source>
        <translation>&lt;b&gt;How the regulator is sized.&lt;/b&gt; The Zener diode holds its voltage Vz while a current flows through it in reverse. Its power rating Pz sets the largest current it can take: Iz max = Pz / Vz. Below about a tenth of that it no longer regulates well, so Iz min = Iz max / 10. The series resistor Rs drops the rest of the supply, Vcc − Vz: the smallest resistor lets Iz max through, the largest lets Iz min through. A value halfway between keeps the diode safe and regulating; choose the nearest standard value and check its power, (Vcc − Vz)² / Rs. These limits hold with no load. A load that draws IL takes its current through Rs as well, so then Rs = (Vcc − Vz) / (Iz + IL), as on the formula sheet.&lt;br&gt;&lt;br&gt;Currents are in amperes (A) and resistances in ohms (Ohm).</translation>
    </message>
    <message id="zener_medicoes">
        <source>Measure a diode</source>
        <translation>Measure a diode</translation>
    </message>
    <message id="zener_animacao">
        <source>Rectifier animation</source>
        <translation>Rectifier animation</translation>
    </message>
    <message id="zener_formulas_titulo">
        <source>The regulator's formulas</source>
        <translation>The regulator's formulas</translation>
    </message>
    <message id="formula_titulo">
        <source>Formulas and calculators</source>
        <translation>Formulas and calculators</translation>
    </message>
    <message id="Calculos">
        <source>Calculations</source>
        <translation>Calculations</translation>
    </message>
    <message id="Formulas">
        <source>Formulas</source>
        <translation>Formulas</translation>
    </message>
    <message id="formula_slider">
        <source>Move through the pages</source>
        <translation>Move through the pages</translation>
    </message>
    <message id="formula_paginas">
        <source>Page menu</source>
        <translation>Page menu</translation>
    </message>
    <message id="pagina_smd3">
        <source>SMD code, 3 digits</source>
        <translation>SMD code, 3 digits</translation>
    </message>
    <message id="pagina_smd4">
        <source>SMD code, 4 digits</source>
        <translation>SMD code, 4 digits</translation>
    </message>
    <message id="pagina_led">
        <source>LED table</source>
        <translation>LED table</translation>
    </message>
    <message id="pagina_indutores">
        <source>Inductor colour code</source>
        <translation>Inductor colour code</translation>
    </message>
    <message id="pagina_serie_paral">
        <source>Series and parallel</source>
        <translation>Series and parallel</translation>
    </message>
    <message id="smd_3_titulo">
        <source>3-digit SMD resistor</source>
        <translation>3-digit SMD resistor</translation>
    </message>
    <message id="smd_4_titulo">
        <source>4-digit SMD resistor</source>
        <translation>4-digit SMD resistor</translation>
    </message>
    <message id="smd_digito">
        <source>Digit %1</source>
        <translation>Digit %1</translation>
    </message>
    <message id="smd_multiplicador">
        <source>Multiplier</source>
        <translation>Multiplier</translation>
    </message>
    <message id="smd_sublinhado">
        <source>Underlined marking (the digits are the value)</source>
        <translation>Underlined marking (the digits are the value)</translation>
    </message>
    <message id="smd_3_explica">
        <source>The first two digits give the value and the third the number of zeros to add: 472 = 47 followed by 2 zeros = 4700 Ω = 4.7 kΩ.</source>
        <translation>The first two digits give the value and the third the number of zeros to add: 472 = 47 followed by 2 zeros = 4700 Ω = 4.7 kΩ.</translation>
    </message>
    <message id="smd_4_explica">
        <source>The first three digits give the value and the fourth the number of zeros to add: 4701 = 470 followed by 1 zero = 4700 Ω = 4.7 kΩ. Precision (1%) resistors use this code.</source>
        <translation>The first three digits give the value and the fourth the number of zeros to add: 4701 = 470 followed by 1 zero = 4700 Ω = 4.7 kΩ. Precision (1%) resistors use this code.</translation>
    </message>
    <message id="led_tabela_titulo">
        <source>LEDs by colour</source>
        <translation>LEDs by colour</translation>
    </message>
    <message id="led_tabela_cor">
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message id="led_tabela_tensao">
        <source>Voltage</source>
        <translation>Voltage</translation>
    </message>
    <message id="led_tabela_corrente">
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message id="led_cor_vermelho">
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message id="led_cor_laranja">
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message id="led_cor_amarelo">
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message id="led_cor_verde">
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message id="led_cor_azul">
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message id="led_cor_branco">
        <source>White</source>
        <translation>White</translation>
    </message>
    <message id="led_cor_infravermelho">
        <source>Infrared</source>
        <translation>Infrared</translation>
    </message>
    <message id="led_tabela_nota">
        <source>Typical values for common 3 mm and 5 mm LEDs; the datasheet gives the exact ones. The series resistor is R = (Vcc − V&lt;sub&gt;LED&lt;/sub&gt;) / I. Example: 9 V and a red LED at 2 V and 20 mA give R = 7 V / 0.02 A = 350 Ω; take the next standard value, 390 Ω.</source>
        <translation>Typical values for common 3 mm and 5 mm LEDs; the datasheet gives the exact ones. The series resistor is R = (Vcc − V&lt;sub&gt;LED&lt;/sub&gt;) / I. Example: 9 V and a red LED at 2 V and 20 mA give R = 7 V / 0.02 A = 350 Ω; take the next standard value, 390 Ω.</translation>
    </message>
    <message id="indutor_resumo_titulo">
        <source>Inductor colour code</source>
        <translation>Inductor colour code</translation>
    </message>
    <message id="indutor_resumo_texto">
        <source>Small moulded inductors carry colour bands that read like a resistor's, with the value in microhenries (µH).&lt;br&gt;&lt;br&gt;&lt;b&gt;1st and 2nd band:&lt;/b&gt; the two digits of the value.&lt;br&gt;&lt;b&gt;3rd band:&lt;/b&gt; the multiplier: black ×1, brown ×10, red ×100, orange ×1000…; gold is ×0.1 and silver ×0.01.&lt;br&gt;&lt;b&gt;4th band:&lt;/b&gt; the tolerance: black ±20%, gold ±5%, silver ±10%.&lt;br&gt;&lt;br&gt;Yellow, violet, brown, silver: 47 × 10 = 470 µH, ±10%.</source>
        <translation>Small moulded inductors carry colour bands that read like a resistor's, with the value in microhenries (µH).&lt;br&gt;&lt;br&gt;&lt;b&gt;1st and 2nd band:&lt;/b&gt; the two digits of the value.&lt;br&gt;&lt;b&gt;3rd band:&lt;/b&gt; the multiplier: black ×1, brown ×10, red ×100, orange ×1000…; gold is ×0.1 and silver ×0.01.&lt;br&gt;&lt;b&gt;4th band:&lt;/b&gt; the tolerance: black ±20%, gold ±5%, silver ±10%.&lt;br&gt;&lt;br&gt;Yellow, violet, brown, silver: 47 × 10 = 470 µH, ±10%.</translation>
    </message>
    <message id="indutor_resumo_botao">
        <source>Open the inductor calculator</source>
        <translation>Open the inductor calculator</translation>
    </message>
    <message id="serie_paral_titulo">
        <source>Resistors in series and in parallel</source>
        <translation>Resistors in series and in parallel</translation>
    </message>
    <message id="serie_titulo">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="paralelo_titulo">
        <source>Parallel</source>
        <translation>Parallel</translation>
    </message>
    <message id="formulas_capa">
        <source>Thirteen formula sheets, from Ohm's law to the SI prefixes. Page through them with ◀ and ▶.</source>
        <translation>Thirteen formula sheets, from Ohm's law to the SI prefixes. Page through them with ◀ and ▶.</translation>
    </message>
    <message id="formulas_anterior">
        <source>Previous sheet</source>
        <translation>Previous sheet</translation>
    </message>
    <message id="formulas_seguinte">
        <source>Next sheet</source>
        <translation>Next sheet</translation>
    </message>
    <message id="formulas_link">
        <source>Ohm's law simulation (online)</source>
        <translation>Ohm's law simulation (online)</translation>
    </message>
    <message id="medicoes_transistor_titulo">
        <source>Testing transistors</source>
        <translation>Testing transistors</translation>
    </message>
    <message id="medicoes_transistor_video_titulo">
        <source>Finding the base of a transistor</source>
        <translation>Finding the base of a transistor</translation>
    </message>
    <message id="medicoes_transistor_dica">
        <source>A good NPN on the diode test: red on the base, black on the emitter or the collector, reads about 0.5–0.7 V. The other way round reads nothing.</source>
        <translation>A good NPN on the diode test: red on the base, black on the emitter or the collector, reads about 0.5–0.7 V. The other way round reads nothing.</translation>
    </message>
    <message id="medicoes_transistor_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Turn the dial to the diode test.</translation>
    </message>
    <message id="medicoes_transistor_video_passo2">
        <source>Hold the red probe on one leg and touch another leg with the black probe.</source>
        <translation>Hold the red probe on one leg and touch another leg with the black probe.</translation>
    </message>
    <message id="medicoes_transistor_video_passo3">
        <source>Both other legs read about 0.6 V: the red probe is on the base, so this is an NPN.</source>
        <translation>Both other legs read about 0.6 V: the red probe is on the base, so this is an NPN.</translation>
    </message>
    <message id="medicoes_transistor_video_passo4">
        <source>Reversed, nothing reads. If a reading comes with the black probe on the base, it is a PNP.</source>
        <translation>Reversed, nothing reads. If a reading comes with the black probe on the base, it is a PNP.</translation>
    </message>
    <message id="medicoes_FET_titulo">
        <source>Testing a FET</source>
        <translation>Testing a JFET</translation>
    </message>
    <message id="medicoes_FET_video_titulo">
        <source>Testing a MOSFET with the diode test</source>
        <translation>Testing an N-channel JFET with the diode test</translation>
    </message>
    <message id="medicoes_FET_dica">
        <source>On the diode test a good FET reads from the gate (red probe) to the drain or the source, and between drain and source either way. Black on the gate reads nothing.</source>
        <translation>An N-channel JFET, the 2N5457: drain, source and gate from the left, flat face towards you. On the diode test the gate–channel junction reads from the gate (red probe) to the drain or the source, and the channel reads between drain and source either way. Black on the gate reads nothing.</translation>
    </message>
    <message id="medicoes_FET_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Turn the dial to the diode test.</translation>
    </message>
    <message id="medicoes_FET_video_passo2">
        <source>Red probe on the gate, black on the source: the meter gives a reading.</source>
        <translation>Red probe on the gate, black on the source: the gate–channel junction conducts like a diode.</translation>
    </message>
    <message id="medicoes_FET_video_passo3">
        <source>Move the red probe to the drain: drain and source read each other, either way round.</source>
        <translation>Move the red probe to the drain: the channel between drain and source reads either way round.</translation>
    </message>
    <message id="medicoes_FET_video_passo4">
        <source>With the black probe on the gate nothing reads.</source>
        <translation>Black probe on the gate: the junction is reversed and nothing reads.</translation>
    </message>
    <message id="Transistor_good_condition">
        <source>Good transistor</source>
        <translation>Good transistor</translation>
    </message>
    <message id="Transistor_burned">
        <source>Burned-out transistor</source>
        <translation>Burned-out transistor</translation>
    </message>
    <message id="Short_transistor">
        <source>Shorted transistor</source>
        <translation>Shorted transistor</translation>
    </message>
    <message id="condicao_nome">
        <source>Condition of the part</source>
        <translation>Condition of the part</translation>
    </message>
    <message id="CI_titulo">
        <source>Integrated circuits</source>
        <translation>Integrated circuits</translation>
    </message>
    <message id="CI_pagina">
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="CI_anterior">
        <source>Previous chip</source>
        <translation>Previous chip</translation>
    </message>
    <message id="CI_proxima">
        <source>Next chip</source>
        <translation>Next chip</translation>
    </message>
    <message id="CI_zoom_mais">
        <source>Magnify</source>
        <translation>Magnify</translation>
    </message>
    <message id="CI_zoom_menos">
        <source>Reduce</source>
        <translation>Reduce</translation>
    </message>
    <message id="CI_trava">
        <source>Hold the picture still</source>
        <translation>Hold the picture still</translation>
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
        <translation>%1-input %2 gate</translation>
    </message>
    <message id="CI_f_inversor">
        <source>inverter</source>
        <translation>inverter</translation>
    </message>
    <message id="CI_f_buffer">
        <source>buffer</source>
        <translation>buffer</translation>
    </message>
    <message id="CI_f_transceptor">
        <source>%1-bit bus transceiver</source>
        <translation>%1-bit bus transceiver</translation>
    </message>
    <message id="CI_f_decodificador">
        <source>%1-to-%2 line decoder/demultiplexer</source>
        <translation>%1-to-%2 line decoder/demultiplexer</translation>
    </message>
    <message id="CI_f_decodificador_bcd_decimal">
        <source>BCD-to-decimal decoder</source>
        <translation>BCD-to-decimal decoder</translation>
    </message>
    <message id="CI_f_decodificador_7seg">
        <source>BCD to 7-segment decoder/driver</source>
        <translation>BCD to 7-segment decoder/driver</translation>
    </message>
    <message id="CI_f_codificador_prioridade">
        <source>%1-to-%2 line priority encoder</source>
        <translation>%1-to-%2 line priority encoder</translation>
    </message>
    <message id="CI_f_multiplexador">
        <source>%1-to-1 multiplexer</source>
        <translation>%1-to-1 multiplexer</translation>
    </message>
    <message id="CI_f_mux_analogico">
        <source>%1-channel analog multiplexer/demultiplexer</source>
        <translation>%1-channel analog multiplexer/demultiplexer</translation>
    </message>
    <message id="CI_f_ff_jk">
        <source>JK flip-flop</source>
        <translation>JK flip-flop</translation>
    </message>
    <message id="CI_f_ff_d">
        <source>D flip-flop</source>
        <translation>D flip-flop</translation>
    </message>
    <message id="CI_f_latch">
        <source>%1-bit latch</source>
        <translation>%1-bit latch</translation>
    </message>
    <message id="CI_f_registrador">
        <source>%1-bit register</source>
        <translation>%1-bit register</translation>
    </message>
    <message id="CI_f_banco_registradores">
        <source>register file, %1 words of %2 bits</source>
        <translation>register file, %1 words of %2 bits</translation>
    </message>
    <message id="CI_f_registrador_deslocamento">
        <source>%1-bit shift register</source>
        <translation>%1-bit shift register</translation>
    </message>
    <message id="CI_f_contador_decada">
        <source>decade (BCD) counter</source>
        <translation>decade (BCD) counter</translation>
    </message>
    <message id="CI_f_contador_binario">
        <source>%1-bit binary counter</source>
        <translation>%1-bit binary counter</translation>
    </message>
    <message id="CI_f_contador_divisor">
        <source>divide-by-%1 counter</source>
        <translation>divide-by-%1 counter</translation>
    </message>
    <message id="CI_f_somador">
        <source>%1-bit full adder</source>
        <translation>%1-bit full adder</translation>
    </message>
    <message id="CI_f_comparador">
        <source>%1-bit magnitude comparator</source>
        <translation>%1-bit magnitude comparator</translation>
    </message>
    <message id="CI_f_comparador_identidade">
        <source>%1-bit identity comparator</source>
        <translation>%1-bit identity comparator</translation>
    </message>
    <message id="CI_f_ula">
        <source>%1-bit arithmetic logic unit (ALU)</source>
        <translation>%1-bit arithmetic logic unit (ALU)</translation>
    </message>
    <message id="CI_f_gerador_carry">
        <source>look-ahead carry generator</source>
        <translation>look-ahead carry generator</translation>
    </message>
    <message id="CI_f_paridade">
        <source>%1-bit parity generator/checker</source>
        <translation>%1-bit parity generator/checker</translation>
    </message>
    <message id="CI_f_monoestavel">
        <source>monostable multivibrator</source>
        <translation>monostable multivibrator</translation>
    </message>
    <message id="CI_c_coletor_aberto">
        <source>open-collector outputs</source>
        <translation>open-collector outputs</translation>
    </message>
    <message id="CI_c_coletor_aberto_v">
        <source>open-collector outputs up to %1 V</source>
        <translation>open-collector outputs up to %1 V</translation>
    </message>
    <message id="CI_c_tres_estados">
        <source>3-state outputs</source>
        <translation>3-state outputs</translation>
    </message>
    <message id="CI_c_schmitt">
        <source>Schmitt-trigger inputs</source>
        <translation>Schmitt-trigger inputs</translation>
    </message>
    <message id="CI_c_invertidas">
        <source>inverting outputs</source>
        <translation>inverting outputs</translation>
    </message>
    <message id="CI_c_alta_corrente">
        <source>high-current outputs</source>
        <translation>high-current outputs</translation>
    </message>
    <message id="CI_c_ativas_baixo">
        <source>active-low outputs</source>
        <translation>active-low outputs</translation>
    </message>
    <message id="CI_c_ativas_alto">
        <source>active-high outputs</source>
        <translation>active-high outputs</translation>
    </message>
    <message id="CI_c_habilita_baixo">
        <source>active-low enable</source>
        <translation>active-low enable</translation>
    </message>
    <message id="CI_c_habilita_alto">
        <source>active-high enable</source>
        <translation>active-high enable</translation>
    </message>
    <message id="CI_c_reset">
        <source>with reset</source>
        <translation>with reset</translation>
    </message>
    <message id="CI_c_set_reset">
        <source>with set and reset</source>
        <translation>with set and reset</translation>
    </message>
    <message id="CI_c_clock_comum">
        <source>shared clock and reset</source>
        <translation>shared clock and reset</translation>
    </message>
    <message id="CI_c_sincrono">
        <source>synchronous</source>
        <translation>synchronous</translation>
    </message>
    <message id="CI_c_assincrono">
        <source>ripple (asynchronous)</source>
        <translation>ripple (asynchronous)</translation>
    </message>
    <message id="CI_c_crescente_decrescente">
        <source>counts up or down</source>
        <translation>counts up or down</translation>
    </message>
    <message id="CI_c_dois_clocks">
        <source>separate up and down clocks</source>
        <translation>separate up and down clocks</translation>
    </message>
    <message id="CI_c_carga_paralela">
        <source>parallel load</source>
        <translation>parallel load</translation>
    </message>
    <message id="CI_c_serie_paralelo">
        <source>serial in, parallel out</source>
        <translation>serial in, parallel out</translation>
    </message>
    <message id="CI_c_esquerda_direita">
        <source>shifts left or right</source>
        <translation>shifts left or right</translation>
    </message>
    <message id="CI_c_registrador_saida">
        <source>with output register</source>
        <translation>with output register</translation>
    </message>
    <message id="CI_c_latch_endereco">
        <source>with address latch</source>
        <translation>with address latch</translation>
    </message>
    <message id="CI_c_enderecavel">
        <source>addressable</source>
        <translation>addressable</translation>
    </message>
    <message id="CI_c_armazenamento">
        <source>with storage</source>
        <translation>with storage</translation>
    </message>
    <message id="CI_c_redisparavel">
        <source>retriggerable</source>
        <translation>retriggerable</translation>
    </message>
    <message id="CI_c_divisores">
        <source>divides by %1 and by %2</source>
        <translation>divides by %1 and by %2</translation>
    </message>
    <message id="Formula_t_ohm">
        <source>Ohm's law</source>
        <translation>Ohm's law</translation>
    </message>
    <message id="Formula_t_potencia">
        <source>Power and energy</source>
        <translation>Power and energy</translation>
    </message>
    <message id="Formula_t_resistores">
        <source>Resistors: series and parallel</source>
        <translation>Resistors: series and parallel</translation>
    </message>
    <message id="Formula_t_divisores">
        <source>Voltage and current dividers</source>
        <translation>Voltage and current dividers</translation>
    </message>
    <message id="Formula_t_capacitores">
        <source>Capacitors: series and parallel</source>
        <translation>Capacitors: series and parallel</translation>
    </message>
    <message id="Formula_t_reatancia_rc">
        <source>Capacitive reactance, RC time constant</source>
        <translation>Capacitive reactance, RC time constant</translation>
    </message>
    <message id="Formula_t_indutores">
        <source>Inductors, inductive reactance</source>
        <translation>Inductors, inductive reactance</translation>
    </message>
    <message id="Formula_t_impedancia">
        <source>Impedance and resonance (series RLC)</source>
        <translation>Impedance and resonance (series RLC)</translation>
    </message>
    <message id="Formula_t_transformador">
        <source>Transformer ratio</source>
        <translation>Transformer ratio</translation>
    </message>
    <message id="Formula_t_led">
        <source>LED series resistor</source>
        <translation>LED series resistor</translation>
    </message>
    <message id="Formula_t_zener">
        <source>Zener regulator</source>
        <translation>Zener regulator</translation>
    </message>
    <message id="Formula_t_cores">
        <source>Resistor colour code</source>
        <translation>Resistor colour code</translation>
    </message>
    <message id="Formula_t_prefixos">
        <source>SI prefixes</source>
        <translation>SI prefixes</translation>
    </message>
    <message id="Formula_exemplo">
        <source>Example</source>
        <translation>Example</translation>
    </message>
    <message id="Formula_w_duas_serie">
        <source>two in series:</source>
        <translation>two in series:</translation>
    </message>
    <message id="Formula_w_paralelo">
        <source>parallel:</source>
        <translation>parallel:</translation>
    </message>
    <message id="Formula_w_serie">
        <source>series:</source>
        <translation>series:</translation>
    </message>
    <message id="Formula_w_arctan">
        <source>arctan</source>
        <translation>arctan</translation>
    </message>
    <message id="Formula_w_digito">
        <source>digit</source>
        <translation>digit</translation>
    </message>
    <message id="Formula_cor_nenhuma">
        <source>None</source>
        <translation>None</translation>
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
        <translation>input</translation>
    </message>
    <message id="CI_papel_saida">
        <source>output</source>
        <translation>output</translation>
    </message>
    <message id="CI_papel_entrada_saida">
        <source>input/output</source>
        <translation>input/output</translation>
    </message>
    <message id="CI_papel_analogico">
        <source>analog, R, C</source>
        <translation>analog, R, C</translation>
    </message>
    <message id="CI_papel_alimentacao">
        <source>supply</source>
        <translation>supply</translation>
    </message>
    <message id="CI_papel_terra">
        <source>ground</source>
        <translation>ground</translation>
    </message>
    <message id="diodo_anim_titulo">
        <source>How a diode rectifies</source>
        <translation>How a diode rectifies</translation>
    </message>
    <message id="Diodo_explicacao">
        <source>&lt;p&gt;The transformer delivers &lt;b&gt;alternating current&lt;/b&gt;: its voltage swings above and below zero, so the electrons are pushed one way and then the other (top wave).&lt;/p&gt;&lt;p&gt;A &lt;b&gt;diode&lt;/b&gt; conducts in one direction only, from anode to cathode (the side with the ring). In series with the load it lets through only the &lt;b&gt;positive half-waves&lt;/b&gt; and blocks the negative ones: the load gets a pulsating current that always flows the same way (middle wave). This is a &lt;b&gt;half-wave rectifier&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Turn the diode round and only the &lt;b&gt;negative half-waves&lt;/b&gt; pass (bottom wave). A capacitor across the load smooths the pulses into a steadier DC voltage.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The transformer delivers &lt;b&gt;alternating current&lt;/b&gt;: its voltage swings above and below zero, so the electrons are pushed one way and then the other (top wave).&lt;/p&gt;&lt;p&gt;A &lt;b&gt;diode&lt;/b&gt; conducts in one direction only, from anode to cathode (the side with the ring). In series with the load it lets through only the &lt;b&gt;positive half-waves&lt;/b&gt; and blocks the negative ones: the load gets a pulsating current that always flows the same way (middle wave). This is a &lt;b&gt;half-wave rectifier&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Turn the diode round and only the &lt;b&gt;negative half-waves&lt;/b&gt; pass (bottom wave). A capacitor across the load smooths the pulses into a steadier DC voltage.&lt;/p&gt;</translation>
    </message>
    <message id="diodo_anim_transformador">
        <source>Transformer</source>
        <translation>Transformer</translation>
    </message>
    <message id="diodo_anim_diodo">
        <source>Diode</source>
        <translation>Diode</translation>
    </message>
    <message id="diodo_anim_carga">
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message id="diodo_anim_catodo">
        <source>The real part: the ring marks the cathode</source>
        <translation>The real part: the ring marks the cathode</translation>
    </message>
    <message id="diodo_anim_onda_completa">
        <source>Full wave: the transformer's output</source>
        <translation>Full wave: the transformer's output</translation>
    </message>
    <message id="diodo_anim_meia_onda_pos">
        <source>Positive half-waves: on the load</source>
        <translation>Positive half-waves: on the load</translation>
    </message>
    <message id="diodo_anim_meia_onda_neg">
        <source>Negative half-waves: diode turned round</source>
        <translation>Negative half-waves: diode turned round</translation>
    </message>
    <message id="SCR_anim_titulo">
        <source>The SCR at work</source>
        <translation>The SCR at work</translation>
    </message>
    <message id="SCR_explicacao">
        <source>&lt;p&gt;The &lt;b&gt;SCR&lt;/b&gt; (thyristor) is a diode with a gate. It blocks current until a small current enters the &lt;b&gt;gate (G)&lt;/b&gt;: press &lt;b&gt;Trigger&lt;/b&gt; and the SCR conducts from anode (A) to cathode (K), lighting the lamp.&lt;/p&gt;&lt;p&gt;Once on, it &lt;b&gt;latches&lt;/b&gt;: letting go of the button does not turn it off. It switches off only when the current through it falls to zero, which on AC happens at the end of every positive half-cycle. From then on the lamp stays dark until the gate is triggered again.&lt;/p&gt;&lt;p&gt;On AC an SCR passes only the positive half-cycles: the bright part of the lamp's wave.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The &lt;b&gt;SCR&lt;/b&gt; (thyristor) is a diode with a gate. It blocks current until a small current enters the &lt;b&gt;gate (G)&lt;/b&gt;: press &lt;b&gt;Trigger&lt;/b&gt; and the SCR conducts from anode (A) to cathode (K), lighting the lamp.&lt;/p&gt;&lt;p&gt;Once on, it &lt;b&gt;latches&lt;/b&gt;: letting go of the button does not turn it off. It switches off only when the current through it falls to zero, which on AC happens at the end of every positive half-cycle. From then on the lamp stays dark until the gate is triggered again.&lt;/p&gt;&lt;p&gt;On AC an SCR passes only the positive half-cycles: the bright part of the lamp's wave.&lt;/p&gt;</translation>
    </message>
    <message id="SCR_anim_agora">
        <source>now</source>
        <translation>now</translation>
    </message>
    <message id="SCR_anim_rede">
        <source>Mains</source>
        <translation>Mains</translation>
    </message>
    <message id="SCR_anim_lampada">
        <source>Lamp</source>
        <translation>Lamp</translation>
    </message>
    <message id="SCR_anim_disparo">
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message id="SCR_anim_onda_rede">
        <source>Mains voltage</source>
        <translation>Mains voltage</translation>
    </message>
    <message id="SCR_anim_onda_lampada">
        <source>On the lamp</source>
        <translation>On the lamp</translation>
    </message>
    <message id="Triacs_anim_titulo">
        <source>A TRIAC dimmer</source>
        <translation>A TRIAC dimmer</translation>
    </message>
    <message id="Triac_explicacao">
        <source>&lt;p&gt;A &lt;b&gt;TRIAC&lt;/b&gt; is like two SCRs back to back: once its gate fires it conducts in &lt;b&gt;both directions&lt;/b&gt;, until the current falls to zero at the end of each half-cycle.&lt;/p&gt;&lt;p&gt;In a &lt;b&gt;dimmer&lt;/b&gt; the potentiometer and the capacitor decide &lt;b&gt;when&lt;/b&gt; it fires: the capacitor charges through the potentiometer and, when its voltage reaches the &lt;b&gt;DIAC&lt;/b&gt;'s breakover voltage, the DIAC sends a pulse into the gate.&lt;/p&gt;&lt;p&gt;Slide to turn the potentiometer. &lt;b&gt;More resistance&lt;/b&gt; charges the capacitor more slowly: the TRIAC fires later in each half-cycle, the lamp gets less of the wave and glows dimmer. &lt;b&gt;Less resistance&lt;/b&gt; fires it earlier and the lamp glows brighter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A &lt;b&gt;TRIAC&lt;/b&gt; is like two SCRs back to back: once its gate fires it conducts in &lt;b&gt;both directions&lt;/b&gt;, until the current falls to zero at the end of each half-cycle.&lt;/p&gt;&lt;p&gt;In a &lt;b&gt;dimmer&lt;/b&gt; the potentiometer and the capacitor decide &lt;b&gt;when&lt;/b&gt; it fires: the capacitor charges through the potentiometer and, when its voltage reaches the &lt;b&gt;DIAC&lt;/b&gt;'s breakover voltage, the DIAC sends a pulse into the gate.&lt;/p&gt;&lt;p&gt;Slide to turn the potentiometer. &lt;b&gt;More resistance&lt;/b&gt; charges the capacitor more slowly: the TRIAC fires later in each half-cycle, the lamp gets less of the wave and glows dimmer. &lt;b&gt;Less resistance&lt;/b&gt; fires it earlier and the lamp glows brighter.&lt;/p&gt;</translation>
    </message>
    <message id="Triacs_anim_rede">
        <source>Mains</source>
        <translation>Mains</translation>
    </message>
    <message id="Triacs_anim_lampada">
        <source>Lamp</source>
        <translation>Lamp</translation>
    </message>
    <message id="Triacs_anim_potenciometro">
        <source>Potentiometer</source>
        <translation>Potentiometer</translation>
    </message>
    <message id="Triacs_anim_onda_rede">
        <source>Mains</source>
        <translation>Mains</translation>
    </message>
    <message id="Triacs_anim_onda_gatilho">
        <source>Gate pulses</source>
        <translation>Gate pulses</translation>
    </message>
    <message id="Triacs_anim_onda_triac">
        <source>Across the TRIAC</source>
        <translation>Across the TRIAC</translation>
    </message>
    <message id="Triacs_anim_onda_lampada">
        <source>On the lamp</source>
        <translation>On the lamp</translation>
    </message>
    <message id="Triacs_anim_onda_potencia">
        <source>Lamp power</source>
        <translation>Lamp power</translation>
    </message>
    <message id="capacitor_anim_titulo">
        <source>Charging a capacitor</source>
        <translation>Charging a capacitor</translation>
    </message>
    <message id="capacitor_anim_explicacao">
        <source>&lt;p&gt;Hold the &lt;b&gt;button&lt;/b&gt; to close the switch. The battery pulls electrons off one plate and pushes them onto the other: the plates fill with opposite &lt;b&gt;charges&lt;/b&gt; and the voltage between them rises.&lt;/p&gt;&lt;p&gt;At first the current is large; the fuller the capacitor, the closer its voltage comes to the battery's and the &lt;b&gt;smaller the current&lt;/b&gt;. The voltage rises along an exponential curve: after one time constant τ = R × C it reaches about 63 % of the battery's voltage, after five it is practically full.&lt;/p&gt;&lt;p&gt;Let go and the switch opens; the demonstration starts again from an empty capacitor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hold the &lt;b&gt;button&lt;/b&gt; to close the switch. The battery pulls electrons off one plate and pushes them onto the other: the plates fill with opposite &lt;b&gt;charges&lt;/b&gt; and the voltage between them rises.&lt;/p&gt;&lt;p&gt;At first the current is large; the fuller the capacitor, the closer its voltage comes to the battery's and the &lt;b&gt;smaller the current&lt;/b&gt;. The voltage rises along an exponential curve: after one time constant τ = R × C it reaches about 63 % of the battery's voltage, after five it is practically full.&lt;/p&gt;&lt;p&gt;Let go and the switch opens; the demonstration starts again from an empty capacitor.&lt;/p&gt;</translation>
    </message>
    <message id="capacitor_anim_bateria">
        <source>Battery</source>
        <translation>Battery</translation>
    </message>
    <message id="capacitor_anim_capacitor">
        <source>Capacitor</source>
        <translation>Capacitor</translation>
    </message>
    <message id="capacitor_anim_chave">
        <source>Push-button</source>
        <translation>Push-button</translation>
    </message>
    <message id="capacitor_anim_tempo">
        <source>time</source>
        <translation>time</translation>
    </message>
    <message id="capacitor_anim_tensao">
        <source>Capacitor voltage</source>
        <translation>Capacitor voltage</translation>
    </message>
    <message id="capacitor_anim_corrente">
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message id="capacitor_anim_liga">
        <source>Hold to close the switch</source>
        <translation>Hold to close the switch</translation>
    </message>
    <message id="ard_t_como_funciona">
        <source>How it works</source>
        <translation>How it works</translation>
    </message>
    <message id="ard_t_pecas">
        <source>Parts</source>
        <translation>Parts</translation>
    </message>
    <message id="ard_t_ligacoes">
        <source>Wiring</source>
        <translation>Wiring</translation>
    </message>
    <message id="ard_t_pecas_ligacoes">
        <source>Parts and wiring</source>
        <translation>Parts and wiring</translation>
    </message>
    <message id="ard_t_sketch">
        <source>The sketch</source>
        <translation>The sketch</translation>
    </message>
    <message id="ard_t_serial">
        <source>Serial monitor</source>
        <translation>Serial monitor</translation>
    </message>
    <message id="ard_t_resultado">
        <source>Try it</source>
        <translation>Try it</translation>
    </message>
    <message id="ard_col_modulo">
        <source>Pin</source>
        <translation>Pin</translation>
    </message>
    <message id="ard_col_destino">
        <source>Connect to</source>
        <translation>Connect to</translation>
    </message>
    <message id="ard_uno_usb">
        <source>Arduino Uno and its USB cable</source>
        <translation>Arduino Uno and its USB cable</translation>
    </message>
    <message id="ard_jumpers">
        <source>Jumper wires</source>
        <translation>Jumper wires</translation>
    </message>
    <message id="ard_protoboard">
        <source>A breadboard</source>
        <translation>A breadboard</translation>
    </message>
    <message id="ard_sem_biblioteca">
        <source>No extra library: everything this sketch uses comes with the Arduino IDE.</source>
        <translation>No extra library: everything this sketch uses comes with the Arduino IDE.</translation>
    </message>
    <message id="ard_deslize_passos">
        <source>Slide to go through the steps</source>
        <translation>Slide to go through the steps</translation>
    </message>
    <message id="ard_referencia">
        <source>Language reference</source>
        <translation>Language reference</translation>
    </message>
    <message id="ard_link_bluetooth">
        <source>Next: lamps over Bluetooth</source>
        <translation>Next: lamps over Bluetooth</translation>
    </message>
    <message id="ard_intro_t_o_que">
        <source>What the board is</source>
        <translation>What the board is</translation>
    </message>
    <message id="ard_intro_o_que">
        <source>Arduino is an open-source board built around a &lt;b&gt;microcontroller&lt;/b&gt;, a small computer on a single chip. On the Arduino Uno it is the ATmega328P, running at 16 MHz with 32 KB of program memory. You write a program, called a &lt;b&gt;sketch&lt;/b&gt;, on your computer and send it over USB; from then on the board runs it by itself, reading sensors and switching LEDs, buzzers and relays.</source>
        <translation>Arduino is an open-source board built around a &lt;b&gt;microcontroller&lt;/b&gt;, a small computer on a single chip. On the Arduino Uno it is the ATmega328P, running at 16 MHz with 32 KB of program memory. You write a program, called a &lt;b&gt;sketch&lt;/b&gt;, on your computer and send it over USB; from then on the board runs it by itself, reading sensors and switching LEDs, buzzers and relays.</translation>
    </message>
    <message id="ard_intro_t_pinos">
        <source>The pins</source>
        <translation>The pins</translation>
    </message>
    <message id="ard_intro_col_pinos">
        <source>Pins</source>
        <translation>Pins</translation>
    </message>
    <message id="ard_intro_col_funcao">
        <source>What they do</source>
        <translation>What they do</translation>
    </message>
    <message id="ard_intro_pino_digital">
        <source>Digital inputs and outputs: 0 V (LOW) or 5 V (HIGH). D0 and D1 also carry the USB serial link.</source>
        <translation>Digital inputs and outputs: 0 V (LOW) or 5 V (HIGH). D0 and D1 also carry the USB serial link.</translation>
    </message>
    <message id="ard_intro_pino_pwm">
        <source>PWM outputs: analogWrite() dims an LED or sets a motor's speed.</source>
        <translation>PWM outputs: analogWrite() dims an LED or sets a motor's speed.</translation>
    </message>
    <message id="ard_intro_pino_analog">
        <source>Analog inputs: analogRead() turns 0–5 V into a number from 0 to 1023.</source>
        <translation>Analog inputs: analogRead() turns 0–5 V into a number from 0 to 1023.</translation>
    </message>
    <message id="ard_intro_pino_alim">
        <source>Supply for your modules; GND is the common 0 V.</source>
        <translation>Supply for your modules; GND is the common 0 V.</translation>
    </message>
    <message id="ard_intro_pino_vin">
        <source>The supply from the round jack, before the regulator.</source>
        <translation>The supply from the round jack, before the regulator.</translation>
    </message>
    <message id="ard_intro_pino_led">
        <source>The LED on the board, wired to pin 13.</source>
        <translation>The LED on the board, wired to pin 13.</translation>
    </message>
    <message id="ard_intro_t_alimentacao">
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message id="ard_intro_alimentacao">
        <source>Power the board through the USB cable (5 V) or with 7–12 V on the round jack; the on-board regulator makes the 5 V. A pin can safely give about 20 mA (40 mA is the absolute limit): enough for an LED with its resistor, never for a motor or a relay coil.</source>
        <translation>Power the board through the USB cable (5 V) or with 7–12 V on the round jack; the on-board regulator makes the 5 V. A pin can safely give about 20 mA (40 mA is the absolute limit): enough for an LED with its resistor, never for a motor or a relay coil.</translation>
    </message>
    <message id="ard_intro_t_ide">
        <source>The Arduino IDE</source>
        <translation>The Arduino IDE</translation>
    </message>
    <message id="ard_intro_ide1">
        <source>Install the Arduino IDE from arduino.cc and plug the board in with its USB cable.</source>
        <translation>Install the Arduino IDE from arduino.cc and plug the board in with its USB cable.</translation>
    </message>
    <message id="ard_intro_ide2">
        <source>Choose Tools &gt; Board &gt; Arduino Uno, then the board's port under Tools &gt; Port.</source>
        <translation>Choose Tools &gt; Board &gt; Arduino Uno, then the board's port under Tools &gt; Port.</translation>
    </message>
    <message id="ard_intro_ide3">
        <source>Verify (✓) compiles the sketch; Upload (→) compiles it and sends it to the board.</source>
        <translation>Verify (✓) compiles the sketch; Upload (→) compiles it and sends it to the board.</translation>
    </message>
    <message id="ard_intro_ide4">
        <source>Tools &gt; Serial Monitor shows what the board prints with Serial; set it to the sketch's speed (9600 baud here).</source>
        <translation>Tools &gt; Serial Monitor shows what the board prints with Serial; set it to the sketch's speed (9600 baud here).</translation>
    </message>
    <message id="ard_intro_t_estrutura">
        <source>The structure of a sketch</source>
        <translation>The structure of a sketch</translation>
    </message>
    <message id="ard_intro_estrutura">
        <source>Every sketch has two functions. &lt;b&gt;setup()&lt;/b&gt; runs once, when the board is powered or reset: set the pins' modes and start the serial link there. &lt;b&gt;loop()&lt;/b&gt; then runs over and over for as long as the board has power. This sketch blinks the LED on pin 13.</source>
        <translation>Every sketch has two functions. &lt;b&gt;setup()&lt;/b&gt; runs once, when the board is powered or reset: set the pins' modes and start the serial link there. &lt;b&gt;loop()&lt;/b&gt; then runs over and over for as long as the board has power. This sketch blinks the LED on pin 13.</translation>
    </message>
    <message id="ard_intro_c1">
        <source>The board's own LED is on pin 13</source>
        <translation>The board's own LED is on pin 13</translation>
    </message>
    <message id="ard_intro_c2">
        <source>Once: the LED pin becomes an output</source>
        <translation>Once: the LED pin becomes an output</translation>
    </message>
    <message id="ard_intro_c3">
        <source>Forever: on for 1 s, off for 1 s</source>
        <translation>Forever: on for 1 s, off for 1 s</translation>
    </message>
    <message id="ard_intro_serial">
        <source>After the upload the L LED changes state every second (one second on, the next off), and the serial monitor prints:</source>
        <translation>After the upload the L LED changes state every second (one second on, the next off), and the serial monitor prints:</translation>
    </message>
    <message id="ard_vib_como">
        <source>The SW-420 module carries a vibration switch: a tiny spring contact that stays closed while the module is still and bounces open when it is shaken. An LM393 comparator turns that chatter into a clean digital signal on &lt;b&gt;DO&lt;/b&gt; (HIGH while it shakes); the blue trimmer sets how strong a knock must be.</source>
        <translation>The SW-420 module carries a vibration switch: a tiny spring contact that stays closed while the module is still and bounces open when it is shaken. An LM393 comparator turns that chatter into a clean digital signal on &lt;b&gt;DO&lt;/b&gt; (HIGH while it shakes); the blue trimmer sets how strong a knock must be.</translation>
    </message>
    <message id="ard_vib_peca">
        <source>SW-420 vibration sensor module</source>
        <translation>SW-420 vibration sensor module</translation>
    </message>
    <message id="ard_vib_c1">
        <source>DO goes to pin 2; pin 13's LED shows each knock</source>
        <translation>DO goes to pin 2; pin 13's LED shows each knock</translation>
    </message>
    <message id="ard_vib_c2">
        <source>Knocks counted since the start</source>
        <translation>Knocks counted since the start</translation>
    </message>
    <message id="ard_vib_c3">
        <source>HIGH: the switch opened, something shook it</source>
        <translation>HIGH: the switch opened, something shook it</translation>
    </message>
    <message id="ard_vib_c4">
        <source>Wait, so one knock counts once</source>
        <translation>Wait, so one knock counts once</translation>
    </message>
    <message id="ard_vib_serial">
        <source>Tap the table next to the module: the L LED flashes and the monitor counts the knocks. If it reacts too little or all the time, turn the trimmer.</source>
        <translation>Tap the table next to the module: the L LED flashes and the monitor counts the knocks. If it reacts too little or all the time, turn the trimmer.</translation>
    </message>
    <message id="ard_lm35_como">
        <source>The LM35 is a temperature sensor in a small three-legged TO-92 case. Its output rises by exactly &lt;b&gt;10 mV per degree Celsius&lt;/b&gt; (0 V at 0 °C, 250 mV at 25 °C), so it needs no calibration. The Arduino's converter splits 0–5 V into 1024 steps of about 4.9 mV, so the temperature is the reading × 500 / 1024.</source>
        <translation>The LM35 is a temperature sensor in a small three-legged TO-92 case. Its output rises by exactly &lt;b&gt;10 mV per degree Celsius&lt;/b&gt; (0 V at 0 °C, 250 mV at 25 °C), so it needs no calibration. The Arduino's converter splits 0–5 V into 1024 steps of about 4.9 mV, so the temperature is the reading × 500 / 1024.</translation>
    </message>
    <message id="ard_lm35_peca">
        <source>LM35 temperature sensor (TO-92)</source>
        <translation>LM35 temperature sensor (TO-92)</translation>
    </message>
    <message id="ard_lm35_pernas">
        <source>Hold it with the flat face toward you and the legs down: left +Vs, middle Vout, right GND. Swapping +Vs and GND makes it hot.</source>
        <translation>Hold it with the flat face toward you and the legs down: left +Vs, middle Vout, right GND. Swapping +Vs and GND makes it hot.</translation>
    </message>
    <message id="ard_lm35_c1">
        <source>Vout of the LM35 goes to A0</source>
        <translation>Vout of the LM35 goes to A0</translation>
    </message>
    <message id="ard_lm35_c2">
        <source>5000 mV / 1024 steps, 10 mV per degree</source>
        <translation>5000 mV / 1024 steps, 10 mV per degree</translation>
    </message>
    <message id="ard_lm35_serial">
        <source>One line a second. Hold the sensor between your fingers and watch the temperature climb toward that of your skin.</source>
        <translation>One line a second. Hold the sensor between your fingers and watch the temperature climb toward that of your skin.</translation>
    </message>
    <message id="ard_hall_como">
        <source>Inside the sensor a current flows through a thin semiconductor plate. A magnetic field across the plate pushes the moving charges toward one edge (the Lorentz force), so a small voltage, the &lt;b&gt;Hall voltage&lt;/b&gt;, appears across it in proportion to the field. The A3144 chip on the KY-003 module amplifies that voltage and pulls its output &lt;b&gt;LOW&lt;/b&gt; when a magnet's south pole comes close.</source>
        <translation>Inside the sensor a current flows through a thin semiconductor plate. A magnetic field across the plate pushes the moving charges toward one edge (the Lorentz force), so a small voltage, the &lt;b&gt;Hall voltage&lt;/b&gt;, appears across it in proportion to the field. The A3144 chip on the KY-003 module amplifies that voltage and pulls its output &lt;b&gt;LOW&lt;/b&gt; when a magnet's south pole comes close.</translation>
    </message>
    <message id="ard_hall_peca">
        <source>KY-003 Hall-effect sensor module (A3144)</source>
        <translation>KY-003 Hall-effect sensor module (A3144)</translation>
    </message>
    <message id="ard_hall_ima">
        <source>A small magnet</source>
        <translation>A small magnet</translation>
    </message>
    <message id="ard_hall_c1">
        <source>The output only pulls to GND: use the pull-up</source>
        <translation>The output only pulls to GND: use the pull-up</translation>
    </message>
    <message id="ard_hall_c2">
        <source>Print only when the state changes</source>
        <translation>Print only when the state changes</translation>
    </message>
    <message id="ard_hall_c3">
        <source>LOW: a magnet is near the sensor</source>
        <translation>LOW: a magnet is near the sensor</translation>
    </message>
    <message id="ard_hall_serial">
        <source>Bring the magnet close, then take it away: the module's LED and the L LED light up together. If nothing happens, turn the magnet over, since the A3144 answers to one pole only.</source>
        <translation>Bring the magnet close, then take it away: the module's LED and the L LED light up together. If nothing happens, turn the magnet over, since the A3144 answers to one pole only.</translation>
    </message>
    <message id="ard_dht_como">
        <source>The DHT11 holds two sensors: a humidity element whose resistance changes as it takes up water vapour, and an NTC thermistor for the temperature. A small chip inside measures both and sends the result as 40 bits over a single data wire. It covers 20–90 % relative humidity (±5 %) and 0–50 °C (±2 °C), and gives a new reading at most once a second.</source>
        <translation>The DHT11 holds two sensors: a humidity element whose resistance changes as it takes up water vapour, and an NTC thermistor for the temperature. A small chip inside measures both and sends the result as 40 bits over a single data wire. It covers 20–90 % relative humidity (±5 %) and 0–50 °C (±2 °C), and gives a new reading at most once a second.</translation>
    </message>
    <message id="ard_dht_peca">
        <source>DHT11 module (three pins, pull-up resistor on board)</source>
        <translation>DHT11 module (three pins, pull-up resistor on board)</translation>
    </message>
    <message id="ard_dht_lib">
        <source>Library: install &lt;b&gt;DHT sensor library&lt;/b&gt; by Adafruit under Sketch &gt; Include Library &gt; Manage Libraries; when the IDE offers &lt;b&gt;Adafruit Unified Sensor&lt;/b&gt; with it, accept.</source>
        <translation>Library: install &lt;b&gt;DHT sensor library&lt;/b&gt; by Adafruit under Sketch &gt; Include Library &gt; Manage Libraries; when the IDE offers &lt;b&gt;Adafruit Unified Sensor&lt;/b&gt; with it, accept.</translation>
    </message>
    <message id="ard_dht_c1">
        <source>Data pin and sensor type</source>
        <translation>Data pin and sensor type</translation>
    </message>
    <message id="ard_dht_c2">
        <source>At most one new reading a second</source>
        <translation>At most one new reading a second</translation>
    </message>
    <message id="ard_dht_c3">
        <source>NaN: no answer, check the data wire</source>
        <translation>NaN: no answer, check the data wire</translation>
    </message>
    <message id="ard_dht_serial">
        <source>A new line every two seconds (the DHT11 gives whole numbers). Breathe gently on the sensor and watch the humidity rise.</source>
        <translation>A new line every two seconds (the DHT11 gives whole numbers). Breathe gently on the sensor and watch the humidity rise.</translation>
    </message>
    <message id="ard_bt_como">
        <source>The HC-05 is a Bluetooth radio that behaves like a serial cable without the wire: what a paired phone sends over the 2.4 GHz link comes out of its &lt;b&gt;TXD&lt;/b&gt; pin as serial data, and what the Arduino writes to &lt;b&gt;RXD&lt;/b&gt; goes back to the phone. Its logic works at 3.3 V, so the Arduino's 5 V signal reaches RXD through a voltage divider (1 kΩ and 2 kΩ).</source>
        <translation>The HC-05 is a Bluetooth radio that behaves like a serial cable without the wire: what a paired phone sends over the 2.4 GHz link comes out of its &lt;b&gt;TXD&lt;/b&gt; pin as serial data, and what the Arduino writes to &lt;b&gt;RXD&lt;/b&gt; goes back to the phone. Its logic works at 3.3 V, so the Arduino's 5 V signal reaches RXD through a voltage divider (1 kΩ and 2 kΩ).</translation>
    </message>
    <message id="ard_bt_peca">
        <source>HC-05 (or HC-06) Bluetooth module</source>
        <translation>HC-05 (or HC-06) Bluetooth module</translation>
    </message>
    <message id="ard_bt_resistores">
        <source>Resistors of 1 kΩ and 2 kΩ</source>
        <translation>Resistors of 1 kΩ and 2 kΩ</translation>
    </message>
    <message id="ard_bt_app">
        <source>A phone with a Bluetooth serial terminal app</source>
        <translation>A phone with a Bluetooth serial terminal app</translation>
    </message>
    <message id="ard_bt_divisor">
        <source>D11 through the divider: 1 kΩ from D11 to RXD, 2 kΩ from RXD to GND</source>
        <translation>D11 through the divider: 1 kΩ from D11 to RXD, 2 kΩ from RXD to GND</translation>
    </message>
    <message id="ard_bt_lib">
        <source>Library: &lt;b&gt;SoftwareSerial&lt;/b&gt;, which comes with the IDE. It turns pins 10 and 11 into a second serial port, so the USB link stays free for the monitor.</source>
        <translation>Library: &lt;b&gt;SoftwareSerial&lt;/b&gt;, which comes with the IDE. It turns pins 10 and 11 into a second serial port, so the USB link stays free for the monitor.</translation>
    </message>
    <message id="ard_bt_c1">
        <source>RX on 10 (from TXD), TX on 11 (to RXD)</source>
        <translation>RX on 10 (from TXD), TX on 11 (to RXD)</translation>
    </message>
    <message id="ard_bt_c2">
        <source>The HC-05 talks at 9600 baud out of the box</source>
        <translation>The HC-05 talks at 9600 baud out of the box</translation>
    </message>
    <message id="ard_bt_c3">
        <source>'1' switches the LED on, '0' off</source>
        <translation>'1' switches the LED on, '0' off</translation>
    </message>
    <message id="ard_bt_serial">
        <source>Pair the phone with HC-05 (PIN 1234 or 0000), connect from the terminal app and send 1 or 0: the L LED follows, the phone gets an answer and the serial monitor shows:</source>
        <translation>Pair the phone with HC-05 (PIN 1234 or 0000), connect from the terminal app and send 1 or 0: the L LED follows, the phone gets an answer and the serial monitor shows:</translation>
    </message>
    <message id="ard_rele_como">
        <source>A relay is a switch worked by an electromagnet: current in its &lt;b&gt;coil&lt;/b&gt; pulls an iron armature, which moves the common contact &lt;b&gt;COM&lt;/b&gt; from &lt;b&gt;NC&lt;/b&gt; (normally closed) over to &lt;b&gt;NO&lt;/b&gt; (normally open). The coil needs about 70 mA, more than a pin can give, so the module drives it through a transistor. The &lt;b&gt;flyback diode&lt;/b&gt; across the coil carries the coil's current for a moment when it is switched off, so the voltage spike cannot destroy the transistor.</source>
        <translation>A relay is a switch worked by an electromagnet: current in its &lt;b&gt;coil&lt;/b&gt; pulls an iron armature, which moves the common contact &lt;b&gt;COM&lt;/b&gt; from &lt;b&gt;NC&lt;/b&gt; (normally closed) over to &lt;b&gt;NO&lt;/b&gt; (normally open). The coil needs about 70 mA, more than a pin can give, so the module drives it through a transistor. The &lt;b&gt;flyback diode&lt;/b&gt; across the coil carries the coil's current for a moment when it is switched off, so the voltage spike cannot destroy the transistor.</translation>
    </message>
    <message id="ard_rele_aviso">
        <source>&lt;b&gt;Safety:&lt;/b&gt; practise with a low-voltage lamp on its own supply (12 V, for instance). Mains voltage can kill: leave mains wiring to a qualified electrician.</source>
        <translation>&lt;b&gt;Safety:&lt;/b&gt; practise with a low-voltage lamp on its own supply (12 V, for instance). Mains voltage can kill: leave mains wiring to a qualified electrician.</translation>
    </message>
    <message id="ard_rele_peca">
        <source>5 V relay module, one channel</source>
        <translation>5 V relay module, one channel</translation>
    </message>
    <message id="ard_rele_lampada">
        <source>A 12 V lamp and its 12 V supply</source>
        <translation>A 12 V lamp and its 12 V supply</translation>
    </message>
    <message id="ard_rele_com">
        <source>The + of the 12 V supply</source>
        <translation>The + of the 12 V supply</translation>
    </message>
    <message id="ard_rele_no">
        <source>One wire of the lamp; its other wire to the supply's −</source>
        <translation>One wire of the lamp; its other wire to the supply's −</translation>
    </message>
    <message id="ard_rele_c1">
        <source>Most modules switch on with LOW; if not, swap them</source>
        <translation>Most modules switch on with LOW; if not, swap them</translation>
    </message>
    <message id="ard_rele_c2">
        <source>Level first, then output: no click at start</source>
        <translation>Level first, then output: no click at start</translation>
    </message>
    <message id="ard_rele_c3">
        <source>Lamp on for 2 s, off for 2 s</source>
        <translation>Lamp on for 2 s, off for 2 s</translation>
    </message>
    <message id="ard_rele_serial">
        <source>The relay clicks every two seconds, its LED and the lamp follow, and the monitor shows:</source>
        <translation>The relay clicks every two seconds, its LED and the lamp follow, and the monitor shows:</translation>
    </message>
    <message id="ard_ntc_como">
        <source>An NTC thermistor is a resistor made of a semiconducting metal oxide: the warmer it gets, the more charge carriers are set free, so its resistance &lt;b&gt;falls&lt;/b&gt; (Negative Temperature Coefficient). A common 10 kΩ NTC reads 10 kΩ at 25 °C and about 3.6 kΩ at 50 °C (β = 3950). In series with a fixed 10 kΩ resistor it forms a voltage divider; the sketch turns the voltage on A0 into a resistance, then into a temperature with the β equation.</source>
        <translation>An NTC thermistor is a resistor made of a semiconducting metal oxide: the warmer it gets, the more charge carriers are set free, so its resistance &lt;b&gt;falls&lt;/b&gt; (Negative Temperature Coefficient). A common 10 kΩ NTC reads 10 kΩ at 25 °C and about 3.6 kΩ at 50 °C (β = 3950). In series with a fixed 10 kΩ resistor it forms a voltage divider; the sketch turns the voltage on A0 into a resistance, then into a temperature with the β equation.</translation>
    </message>
    <message id="ard_ntc_peca">
        <source>10 kΩ NTC thermistor (β = 3950)</source>
        <translation>10 kΩ NTC thermistor (β = 3950)</translation>
    </message>
    <message id="ard_ntc_resistor">
        <source>A 10 kΩ resistor (brown, black, orange)</source>
        <translation>A 10 kΩ resistor (brown, black, orange)</translation>
    </message>
    <message id="ard_ntc_resistor_curto">
        <source>10 kΩ resistor</source>
        <translation>10 kΩ resistor</translation>
    </message>
    <message id="ard_ntc_c1">
        <source>Fixed resistor; NTC: 10 kOhm at 25 C, beta 3950</source>
        <translation>Fixed resistor; NTC: 10 kOhm at 25 C, beta 3950</translation>
    </message>
    <message id="ard_ntc_c2">
        <source>0 or 1023: a wire is loose</source>
        <translation>0 or 1023: a wire is loose</translation>
    </message>
    <message id="ard_ntc_c3">
        <source>The NTC is the lower half of the divider</source>
        <translation>The NTC is the lower half of the divider</translation>
    </message>
    <message id="ard_ntc_c4">
        <source>Beta equation in kelvin, then Celsius</source>
        <translation>Beta equation in kelvin, then Celsius</translation>
    </message>
    <message id="ard_ntc_serial">
        <source>At room temperature the NTC reads about 10 kΩ and 25 °C. Pinch it between your fingers: the resistance goes down and the temperature goes up.</source>
        <translation>At room temperature the NTC reads about 10 kΩ and 25 °C. Pinch it between your fingers: the resistance goes down and the temperature goes up.</translation>
    </message>
    <message id="ard_joy_como">
        <source>The joystick module (KY-023) holds two 10 kΩ potentiometers, one for each axis, and a push button under the stick. Each potentiometer gives 0 to 5 V, which analogRead() turns into 0 to 1023: about 512 with the stick at rest. Pressing the stick down connects SW to GND.</source>
        <translation>The joystick module (KY-023) holds two 10 kΩ potentiometers, one for each axis, and a push button under the stick. Each potentiometer gives 0 to 5 V, which analogRead() turns into 0 to 1023: about 512 with the stick at rest. Pressing the stick down connects SW to GND.</translation>
    </message>
    <message id="ard_joy_peca">
        <source>KY-023 joystick module</source>
        <translation>KY-023 joystick module</translation>
    </message>
    <message id="ard_joy_c1">
        <source>The two axes on analog pins, the button on 2</source>
        <translation>The two axes on analog pins, the button on 2</translation>
    </message>
    <message id="ard_joy_c2">
        <source>SW goes to GND when pressed: use the pull-up</source>
        <translation>SW goes to GND when pressed: use the pull-up</translation>
    </message>
    <message id="ard_joy_c3">
        <source>0 to 1023 on each axis, about 512 at rest</source>
        <translation>0 to 1023 on each axis, about 512 at rest</translation>
    </message>
    <message id="ard_joy_serial">
        <source>Open the serial monitor at 9600 baud: five lines a second. Move the stick and press it:</source>
        <translation>Open the serial monitor at 9600 baud: five lines a second. Move the stick and press it:</translation>
    </message>
    <message id="ard_joy_resultado">
        <source>At rest both axes read about 512; at the ends each axis runs from 0 to 1023, and pressing the stick reads &lt;b&gt;pressed&lt;/b&gt;. Next idea: use x and y to steer a servo, or a game on the computer.</source>
        <translation>At rest both axes read about 512; at the ends each axis runs from 0 to 1023, and pressing the stick reads &lt;b&gt;pressed&lt;/b&gt;. Next idea: use x and y to steer a servo, or a game on the computer.</translation>
    </message>
    <message id="ard_buz_como">
        <source>A passive buzzer is a transducer with no oscillator of its own: a piezo disc, whose ceramic bends with the voltage, or a small coil whose magnet pulls a metal disc. A steady voltage gives at most a click; a voltage switched on and off makes it vibrate and sound. &lt;b&gt;tone(pin, frequency)&lt;/b&gt; switches the pin at that frequency, so you choose the pitch: 262 Hz is middle C. An active buzzer carries its own oscillator and beeps at one pitch only.</source>
        <translation>A passive buzzer is a transducer with no oscillator of its own: a piezo disc, whose ceramic bends with the voltage, or a small coil whose magnet pulls a metal disc. A steady voltage gives at most a click; a voltage switched on and off makes it vibrate and sound. &lt;b&gt;tone(pin, frequency)&lt;/b&gt; switches the pin at that frequency, so you choose the pitch: 262 Hz is middle C. An active buzzer carries its own oscillator and beeps at one pitch only.</translation>
    </message>
    <message id="ard_buz_peca">
        <source>Passive buzzer (or a small piezo disc)</source>
        <translation>Passive buzzer (or a small piezo disc)</translation>
    </message>
    <message id="ard_buz_resistor">
        <source>A 100 Ω resistor (brown, black, brown)</source>
        <translation>A 100 Ω resistor (brown, black, brown)</translation>
    </message>
    <message id="ard_buz_ligacao_mais">
        <source>D8, through the 100 Ω resistor</source>
        <translation>D8, through the 100 Ω resistor</translation>
    </message>
    <message id="ard_buz_c1">
        <source>C D E F G A B C, in hertz</source>
        <translation>C D E F G A B C, in hertz</translation>
    </message>
    <message id="ard_buz_c2">
        <source>Each note for 300 ms, then a short gap</source>
        <translation>Each note for 300 ms, then a short gap</translation>
    </message>
    <message id="ard_buz_c3">
        <source>A rest before the scale starts again</source>
        <translation>A rest before the scale starts again</translation>
    </message>
    <message id="ard_buz_resultado">
        <source>You hear the scale climb from one C to the next, again and again, and the monitor names each note:</source>
        <translation>You hear the scale climb from one C to the next, again and again, and the monitor names each note:</translation>
    </message>
    <message id="ard_buz_proximo">
        <source>Next project: the same Arduino can switch real lamps from a phone over Bluetooth. The button below opens a step-by-step tutorial.</source>
        <translation>Next project: the same Arduino can switch real lamps from a phone over Bluetooth. The button below opens a step-by-step tutorial.</translation>
    </message>
    <message id="medicoes_potenciometro_titulo">
        <source>Measuring a potentiometer</source>
        <translation>Measuring a potentiometer</translation>
    </message>
    <message id="medicoes_potenciometro_video_titulo">
        <source>How to measure a potentiometer</source>
        <translation>How to measure a potentiometer</translation>
    </message>
    <message id="medicoes_potenciometro_dica">
        <source>Touch two legs with the probes, choose an ohm range and turn the shaft with the slider.</source>
        <translation>Touch two legs with the probes, choose an ohm range and turn the shaft with the slider.</translation>
    </message>
    <message id="medicoes_potenciometro_slider">
        <source>Shaft position</source>
        <translation>Shaft position</translation>
    </message>
    <message id="medicoes_potenciometro_esq">
        <source>Left end to wiper</source>
        <translation>Left end to wiper</translation>
    </message>
    <message id="medicoes_potenciometro_dir">
        <source>Wiper to right end</source>
        <translation>Wiper to right end</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo1">
        <source>Turn the dial to the 20k range: the whole track is 10 kΩ.</source>
        <translation>Turn the dial to the 20k range: the whole track is 10 kΩ.</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo2">
        <source>Touch one end leg and the middle leg, the wiper.</source>
        <translation>Touch one end leg and the middle leg, the wiper.</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo3">
        <source>Turn the shaft: the reading follows the wiper.</source>
        <translation>Turn the shaft: the reading follows the wiper.</translation>
    </message>
    <message id="medicoes_capacitor_titulo">
        <source>Measuring a capacitor</source>
        <translation>Measuring a capacitor</translation>
    </message>
    <message id="medicoes_capacitor_video_titulo">
        <source>How to test a capacitor</source>
        <translation>How to test a capacitor</translation>
    </message>
    <message id="medicoes_capacitor_dica">
        <source>Red probe on the + lead, black on the − lead, then choose an ohm range and watch the capacitor charge.</source>
        <translation>Red probe on the + lead, black on the − lead, then choose an ohm range and watch the capacitor charge.</translation>
    </message>
    <message id="medicoes_capacitor_condicao0">
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message id="medicoes_capacitor_condicao1">
        <source>Dried out</source>
        <translation>Dried out</translation>
    </message>
    <message id="medicoes_capacitor_condicao2">
        <source>Shorted</source>
        <translation>Shorted</translation>
    </message>
    <message id="medicoes_capacitor_condicao">
        <source>Capacitor condition</source>
        <translation>Capacitor condition</translation>
    </message>
    <message id="medicoes_capacitor_video_passo1">
        <source>Red probe on the longer + lead, black probe on the striped − lead.</source>
        <translation>Red probe on the longer + lead, black probe on the striped − lead.</translation>
    </message>
    <message id="medicoes_capacitor_video_passo2">
        <source>Turn the dial to an ohm range.</source>
        <translation>Turn the dial to an ohm range.</translation>
    </message>
    <message id="medicoes_capacitor_video_passo3">
        <source>The reading climbs while the capacitor charges, then shows over range.</source>
        <translation>The reading climbs while the capacitor charges, then shows over range.</translation>
    </message>
    <message id="medicoes_indutores_titulo">
        <source>Measuring a transformer</source>
        <translation>Measuring a transformer</translation>
    </message>
    <message id="medicoes_indutores_video_titulo">
        <source>How to test a transformer</source>
        <translation>How to test a transformer</translation>
    </message>
    <message id="medicoes_indutores_dica">
        <source>Choose an ohm range and touch two terminals of one winding; try one probe on each winding too.</source>
        <translation>Choose an ohm range and touch two terminals of one winding; try one probe on each winding too.</translation>
    </message>
    <message id="medicoes_indutores_primario">
        <source>Primary</source>
        <translation>Primary</translation>
    </message>
    <message id="medicoes_indutores_secundario">
        <source>Secondary</source>
        <translation>Secondary</translation>
    </message>
    <message id="medicoes_indutores_video_passo1">
        <source>Turn the dial to the 200 Ω range.</source>
        <translation>Turn the dial to the 200 Ω range.</translation>
    </message>
    <message id="medicoes_indutores_video_passo2">
        <source>Touch both ends of the primary: its whole winding reads 72 Ω.</source>
        <translation>Touch both ends of the primary: its whole winding reads 72 Ω.</translation>
    </message>
    <message id="medicoes_indutores_video_passo3">
        <source>One probe on each winding: no reading, the windings are insulated.</source>
        <translation>One probe on each winding: no reading, the windings are insulated.</translation>
    </message>
    <message id="medicoes_diodo_titulo">
        <source>Testing a diode</source>
        <translation>Testing a diode</translation>
    </message>
    <message id="medicoes_diodo_video_titulo">
        <source>How to test a diode</source>
        <translation>How to test a diode</translation>
    </message>
    <message id="medicoes_diodo_dica">
        <source>Turn the dial to the diode test, red probe on the anode and black on the cathode, by the ring; then swap them.</source>
        <translation>Turn the dial to the diode test, red probe on the anode and black on the cathode, by the ring; then swap them.</translation>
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
        <translation>Turn the dial to the diode test.</translation>
    </message>
    <message id="medicoes_diodo_video_passo2">
        <source>Red probe on the anode, black probe on the cathode, the side with the ring.</source>
        <translation>Red probe on the anode, black probe on the cathode, the side with the ring.</translation>
    </message>
    <message id="medicoes_diodo_video_passo3">
        <source>A good diode reads 541 this way and nothing the other way.</source>
        <translation>A good diode reads 541 this way and nothing the other way.</translation>
    </message>
    <message id="medicoes_Led_titulo">
        <source>Testing an LED</source>
        <translation>Testing an LED</translation>
    </message>
    <message id="medicoes_Led_video_titulo">
        <source>How to test an LED</source>
        <translation>How to test an LED</translation>
    </message>
    <message id="medicoes_Led_dica">
        <source>Turn the dial to the diode test, red probe on the long leg and black on the short one: the LED lights up.</source>
        <translation>Turn the dial to the diode test, red probe on the long leg and black on the short one: the LED lights up.</translation>
    </message>
    <message id="medicoes_Led_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Turn the dial to the diode test.</translation>
    </message>
    <message id="medicoes_Led_video_passo2">
        <source>Red probe on the longer leg, the anode; black on the flat side, the cathode.</source>
        <translation>Red probe on the longer leg, the anode; black on the flat side, the cathode.</translation>
    </message>
    <message id="medicoes_Led_video_passo3">
        <source>The display reads 541 and the LED glows faintly.</source>
        <translation>The display reads 1800, the red LED's forward voltage of about 1.8 V, and the LED glows faintly.</translation>
    </message>
    <message id="medicoes_SCR_titulo">
        <source>Testing an SCR</source>
        <translation>Testing an SCR</translation>
    </message>
    <message id="medicoes_triac_titulo">
        <source>Testing a TRIAC</source>
        <translation>Testing a TRIAC</translation>
    </message>
    <message id="medicoes_tju_titulo">
        <source>Testing a UJT</source>
        <translation>Testing a UJT</translation>
    </message>
    <message id="medicoes_SCR_video_titulo">
        <source>How to test an SCR with an analog multimeter</source>
        <translation>How to test an SCR with an analog multimeter</translation>
    </message>
    <message id="medicoes_triac_video_titulo">
        <source>How to test a TRIAC with an analog multimeter</source>
        <translation>How to test a TRIAC with an analog multimeter</translation>
    </message>
    <message id="medicoes_tju_video_titulo">
        <source>How to test a UJT with an analog multimeter</source>
        <translation>How to test a UJT with an analog multimeter</translation>
    </message>
    <message id="SCR_good_condition">
        <source>Good SCR</source>
        <translation>Good SCR</translation>
    </message>
    <message id="SCR_burned">
        <source>Burned-out SCR</source>
        <translation>Burned-out SCR</translation>
    </message>
    <message id="Short_SCR">
        <source>Shorted SCR</source>
        <translation>Shorted SCR</translation>
    </message>
    <message id="Triac_good_condition">
        <source>Good TRIAC</source>
        <translation>Good TRIAC</translation>
    </message>
    <message id="Triac_burned">
        <source>Burned-out TRIAC</source>
        <translation>Burned-out TRIAC</translation>
    </message>
    <message id="Short_Triac">
        <source>Shorted TRIAC</source>
        <translation>Shorted TRIAC</translation>
    </message>
    <message id="TJU_good_condition">
        <source>Good UJT</source>
        <translation>Good UJT</translation>
    </message>
    <message id="TJU_burned">
        <source>Burned-out UJT</source>
        <translation>Burned-out UJT</translation>
    </message>
    <message id="Short_TJU">
        <source>Shorted UJT</source>
        <translation>Shorted UJT</translation>
    </message>
    <message id="disparo_rotulo">
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message id="bancada_informacao">
        <source>About this test</source>
        <translation>About this test</translation>
    </message>
    <message id="medicoes_SCR_info_titulo">
        <source>How an SCR is tested</source>
        <translation>How an SCR is tested</translation>
    </message>
    <message id="medicoes_triac_info_titulo">
        <source>How a TRIAC is tested</source>
        <translation>How a TRIAC is tested</translation>
    </message>
    <message id="medicoes_tju_info_titulo">
        <source>How a UJT is tested</source>
        <translation>How a UJT is tested</translation>
    </message>
    <message id="medicoes_SCR_info">
        <source>&lt;p&gt;On its resistance ranges a needle multimeter drives a small current from its own battery, and on most of them the &lt;b&gt;black&lt;/b&gt; lead is the battery's positive side. That is why the tips go the other way round from a digital meter.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. The gate junction.&lt;/b&gt; Turn the dial to &lt;b&gt;×1&lt;/b&gt;. Black tip on the gate (G), red tip on the cathode (K): the gate–cathode junction conducts and the needle reads about &lt;b&gt;10 Ω&lt;/b&gt;. On the higher ranges the same junction reads almost 0. With the tips swapped the needle stays at rest.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. The trigger test.&lt;/b&gt; On ×1, red tip on the cathode, black tip on the anode (A): a good SCR stays off and the needle does not move. Press &lt;b&gt;Trigger&lt;/b&gt;: it joins the gate to the anode for a moment, the SCR switches on and the needle goes to about &lt;b&gt;4 Ω&lt;/b&gt;. It stays there after you let go, because the meter's own current keeps the SCR latched. Lift a tip from the anode or the cathode and the SCR switches off.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty SCR.&lt;/b&gt; A burned-out one never moves the needle. A shorted one reads almost 0 Ω without any trigger.&lt;/p&gt;</source>
        <translation>&lt;p&gt;On its resistance ranges a needle multimeter drives a small current from its own battery, and on most of them the &lt;b&gt;black&lt;/b&gt; lead is the battery's positive side. That is why the tips go the other way round from a digital meter.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. The gate junction.&lt;/b&gt; Turn the dial to &lt;b&gt;×1&lt;/b&gt;. Black tip on the gate (G), red tip on the cathode (K): the gate–cathode junction conducts and the needle reads about &lt;b&gt;10 Ω&lt;/b&gt;. On the higher ranges the same junction reads almost 0. With the tips swapped the needle stays at rest.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. The trigger test.&lt;/b&gt; On ×1, red tip on the cathode, black tip on the anode (A): a good SCR stays off and the needle does not move. Press &lt;b&gt;Trigger&lt;/b&gt;: it joins the gate to the anode for a moment, the SCR switches on and the needle goes to about &lt;b&gt;4 Ω&lt;/b&gt;. It stays there after you let go, because the meter's own current keeps the SCR latched. Lift a tip from the anode or the cathode and the SCR switches off.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty SCR.&lt;/b&gt; A burned-out one never moves the needle. A shorted one reads almost 0 Ω without any trigger.&lt;/p&gt;</translation>
    </message>
    <message id="medicoes_triac_info">
        <source>&lt;p&gt;On its resistance ranges a needle multimeter drives a small current from its own battery through the component.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. The gate.&lt;/b&gt; Turn the dial to &lt;b&gt;×1&lt;/b&gt;. Red tip on the gate (G), black tip on MT1 or MT2: the needle reads about &lt;b&gt;10 Ω&lt;/b&gt;. On the other resistance ranges it reads almost 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. The trigger test.&lt;/b&gt; One tip on MT1, the other on MT2, in either order: a good TRIAC stays off. Press &lt;b&gt;Trigger&lt;/b&gt; for a moment: the TRIAC switches on, the needle goes to about &lt;b&gt;4 Ω&lt;/b&gt; and stays there after you let go. A TRIAC conducts both ways, so swapping the tips gives the same result. Lift a tip from MT1 or MT2 and it switches off.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty TRIAC.&lt;/b&gt; A burned-out one never moves the needle; a shorted one reads almost 0 Ω between its legs without any trigger.&lt;/p&gt;</source>
        <translation>&lt;p&gt;On its resistance ranges a needle multimeter drives a small current from its own battery through the component.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. The gate.&lt;/b&gt; Turn the dial to &lt;b&gt;×1&lt;/b&gt;. Red tip on the gate (G), black tip on MT1: the needle reads about &lt;b&gt;10 Ω&lt;/b&gt;. On the other resistance ranges it reads almost 0. The gate junction lies next to MT1 only: between G and MT2 a good TRIAC reads nothing.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. The trigger test.&lt;/b&gt; One tip on MT1, the other on MT2, in either order: a good TRIAC stays off. Press &lt;b&gt;Trigger&lt;/b&gt; for a moment: the TRIAC switches on, the needle goes to about &lt;b&gt;4 Ω&lt;/b&gt; and stays there after you let go. A TRIAC conducts both ways, so swapping the tips gives the same result. Lift a tip from MT1 or MT2 and it switches off.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty TRIAC.&lt;/b&gt; A burned-out one never moves the needle; a shorted one reads almost 0 Ω between its legs without any trigger.&lt;/p&gt;</translation>
    </message>
    <message id="medicoes_tju_info">
        <source>&lt;p&gt;A unijunction transistor (UJT) is a bar of N-type silicon with a base contact at each end, B1 and B2, and a small P-type emitter (E) in between.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Between the bases.&lt;/b&gt; The bar is a plain resistor of a few kilo-ohms, the same both ways: on &lt;b&gt;×100&lt;/b&gt; the needle reads about 50, on &lt;b&gt;×1k&lt;/b&gt; about 4 and on &lt;b&gt;×10k&lt;/b&gt; almost 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The emitter junction.&lt;/b&gt; Red tip on the emitter, black tip on B1 or B2: the junction reads about 50 on ×1k and about 4 on ×10k. With the black tip on the emitter it reads nothing: the junction conducts one way only.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty UJT.&lt;/b&gt; A burned-out one reads nothing anywhere; a shorted one reads almost 0 Ω between any two legs on every resistance range.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A unijunction transistor (UJT) is a bar of N-type silicon with a base contact at each end, B1 and B2, and a small P-type emitter (E) in between.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Between the bases.&lt;/b&gt; The bar is a plain resistor of a few kilo-ohms, the same both ways: on &lt;b&gt;×100&lt;/b&gt; the needle reads about 50, on &lt;b&gt;×1k&lt;/b&gt; about 4 and on &lt;b&gt;×10k&lt;/b&gt; almost 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The emitter junction.&lt;/b&gt; On the resistance ranges the black lead carries the battery's plus, so the junction conducts with the black tip on the emitter, the red tip on B1 or B2: it reads about 50 on ×1k and about 4 on ×10k. With the red tip on the emitter it reads nothing: the junction conducts one way only.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty UJT.&lt;/b&gt; A burned-out one reads nothing anywhere; a shorted one reads almost 0 Ω between any two legs on every resistance range.&lt;/p&gt;</translation>
    </message>
    <message id="teste_scr_mult_analog">
        <source>Testing an SCR with an analog multimeter</source>
        <translation>Testing an SCR with an analog multimeter</translation>
    </message>
    <message id="Selecione_scala_x1">
        <source>Turn the dial to the ×1 resistance range.</source>
        <translation>Turn the dial to the ×1 resistance range.</translation>
    </message>
    <message id="Pegue_ponteiras">
        <source>Take the two test probes.</source>
        <translation>Take the two test probes.</translation>
    </message>
    <message id="Coloque_ponteira">
        <source>Black probe on the gate, red on the cathode: the needle reads about 10 Ω.</source>
        <translation>Black probe on the gate, red on the cathode: the needle reads about 10 Ω.</translation>
    </message>
    <message id="Se_inverter_ponteiras">
        <source>Swap the probes and the needle stays put: the junction conducts one way only.</source>
        <translation>Swap the probes and the needle stays put: the junction conducts one way only.</translation>
    </message>
    <message id="Colocando_ponteira_preta">
        <source>Black probe on the anode, red on the cathode: a touch of the trigger and the needle goes to about 4 Ω and stays.</source>
        <translation>Black probe on the anode, red on the cathode: a touch of the trigger and the needle goes to about 4 Ω and stays.</translation>
    </message>
    <message id="Nas_outras_posicoes">
        <source>On the other resistance ranges the needle goes almost to 0.</source>
        <translation>On the other resistance ranges the needle goes almost to 0.</translation>
    </message>
    <message id="triac_video_passo1">
        <source>Turn the dial to the ×1 resistance range.</source>
        <translation>Turn the dial to the ×1 resistance range.</translation>
    </message>
    <message id="triac_video_passo2">
        <source>Red probe on the gate, black on MT1: the needle reads about 10 Ω.</source>
        <translation>Red probe on the gate, black on MT1: the needle reads about 10 Ω.</translation>
    </message>
    <message id="triac_video_passo3">
        <source>One probe on MT1, the other on MT2: a good TRIAC stays off.</source>
        <translation>One probe on MT1, the other on MT2: a good TRIAC stays off.</translation>
    </message>
    <message id="triac_video_passo4">
        <source>A touch of the trigger: the TRIAC switches on, the needle goes to about 4 Ω and stays.</source>
        <translation>A touch of the trigger: the TRIAC switches on, the needle goes to about 4 Ω and stays.</translation>
    </message>
    <message id="triac_video_passo5">
        <source>Lift a probe from a main terminal and the TRIAC switches off.</source>
        <translation>Lift a probe from a main terminal and the TRIAC switches off.</translation>
    </message>
    <message id="tju_video_passo1">
        <source>On ×100, probes on B1 and B2: the bar between the bases reads about 50.</source>
        <translation>On ×100, probes on B1 and B2: the bar between the bases reads about 50.</translation>
    </message>
    <message id="tju_video_passo2">
        <source>On ×1k the same two legs read about 4.</source>
        <translation>On ×1k the same two legs read about 4.</translation>
    </message>
    <message id="tju_video_passo3">
        <source>Red probe on the emitter, black on B1: on ×1k the junction reads about 50.</source>
        <translation>Black probe on the emitter, red on B1: on ×1k the junction reads about 50. On the ohm ranges the black lead carries the battery's plus.</translation>
    </message>
    <message id="tju_video_passo4">
        <source>Black probe on the emitter: nothing. The junction conducts one way only.</source>
        <translation>Red probe on the emitter: nothing. The junction conducts one way only.</translation>
    </message>
    <message id="licao_titulo_conceitos">
        <source>Basic concepts</source>
        <translation>Basic concepts</translation>
    </message>
    <message id="licao_titulo_resistor">
        <source>Resistors</source>
        <translation>Resistors</translation>
    </message>
    <message id="licao_titulo_capacitores">
        <source>Capacitors</source>
        <translation>Capacitors</translation>
    </message>
    <message id="licao_titulo_diodos">
        <source>Diodes</source>
        <translation>Diodes</translation>
    </message>
    <message id="licao_titulo_potenciometro">
        <source>Potentiometers</source>
        <translation>Potentiometers</translation>
    </message>
    <message id="licao_titulo_transistor">
        <source>Bipolar transistors</source>
        <translation>Bipolar transistors</translation>
    </message>
    <message id="licao_titulo_fontes">
        <source>AC sources</source>
        <translation>AC sources</translation>
    </message>
    <message id="licao_titulo_fontes_DC">
        <source>DC generators</source>
        <translation>DC generators</translation>
    </message>
    <message id="licao_titulo_indutores">
        <source>Inductors</source>
        <translation>Inductors</translation>
    </message>
    <message id="licao_titulo_diodos_zener">
        <source>Zener diodes</source>
        <translation>Zener diodes</translation>
    </message>
    <message id="licao_titulo_Triacs">
        <source>TRIACs</source>
        <translation>TRIACs</translation>
    </message>
    <message id="licao_titulo_fet">
        <source>Field-effect transistors</source>
        <translation>Field-effect transistors</translation>
    </message>
    <message id="licao_titulo_SCR">
        <source>SCRs</source>
        <translation>SCRs</translation>
    </message>
    <message id="licao_titulo_Diac">
        <source>DIACs</source>
        <translation>DIACs</translation>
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
        <translation>Variable capacitors</translation>
    </message>
    <message id="licao_titulo_TJU">
        <source>Unijunction transistors</source>
        <translation>Unijunction transistors</translation>
    </message>
    <message id="licao_titulo_Led">
        <source>LEDs</source>
        <translation>LEDs</translation>
    </message>
    <message id="licao_btn_4faixas">
        <source>4-band colour code</source>
        <translation>4-band colour code</translation>
    </message>
    <message id="licao_btn_5faixas">
        <source>5-band colour code</source>
        <translation>5-band colour code</translation>
    </message>
    <message id="licao_btn_medir">
        <source>Measure it on the bench</source>
        <translation>Measure it on the bench</translation>
    </message>
    <message id="licao_btn_medir_trafo">
        <source>Measure a transformer</source>
        <translation>Measure a transformer</translation>
    </message>
    <message id="licao_btn_animacao">
        <source>Watch it work</source>
        <translation>Watch it work</translation>
    </message>
    <message id="licao_btn_gerador_dc">
        <source>DC generator</source>
        <translation>DC generator</translation>
    </message>
    <message id="licao_btn_gerador_ac">
        <source>AC generator</source>
        <translation>AC generator</translation>
    </message>
    <message id="licao_btn_cores_indutor">
        <source>Inductor colour code</source>
        <translation>Inductor colour code</translation>
    </message>
    <message id="licao_btn_calc_zener">
        <source>Zener regulator calculator</source>
        <translation>Zener regulator calculator</translation>
    </message>
    <message id="licao_btn_calc_led">
        <source>Series resistor calculator</source>
        <translation>Series resistor calculator</translation>
    </message>
    <message id="licao_link_circuito">
        <source>Simulation: build DC circuits</source>
        <translation>Simulation: build DC circuits</translation>
    </message>
    <message id="licao_link_capacitor">
        <source>Simulation: capacitor lab</source>
        <translation>Simulation: capacitor lab</translation>
    </message>
    <message id="licao_link_faraday">
        <source>Simulation: Faraday's law</source>
        <translation>Simulation: Faraday's law</translation>
    </message>
    <message id="licao_link_estatica">
        <source>Simulation: static electricity</source>
        <translation>Simulation: static electricity</translation>
    </message>
    <message id="licao_link_atomo">
        <source>Simulation: build an atom</source>
        <translation>Simulation: build an atom</translation>
    </message>
    <message id="licao_legenda_simbolo">
        <source>Schematic symbol</source>
        <translation>Schematic symbol</translation>
    </message>
    <message id="licao_legenda_peca">
        <source>The real part</source>
        <translation>The real part</translation>
    </message>
    <message id="Eletricidade">
        <source>Electricity</source>
        <translation>Electricity</translation>
    </message>
    <message id="tensao">
        <source>Voltage</source>
        <translation>Voltage</translation>
    </message>
    <message id="corrente">
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message id="resistencia">
        <source>Resistance</source>
        <translation>Resistance</translation>
    </message>
    <message id="conceitos_hidrogenio">
        <source>Hydrogen</source>
        <translation>Hydrogen</translation>
    </message>
    <message id="conceitos_litio">
        <source>Lithium</source>
        <translation>Lithium</translation>
    </message>
    <message id="diac_fonte">
        <source>Supply</source>
        <translation>Supply</translation>
    </message>
    <message id="diac_sobre">
        <source>Across the DIAC (V)</source>
        <translation>Across the DIAC (V)</translation>
    </message>
    <message id="diac_dica">
        <source>Move the slider to raise the supply. Up to about 30 V the DIAC blocks and holds the whole voltage; from 31 V it breaks over, conducts, and the lamp lights.</source>
        <translation>Move the slider to raise the supply. Up to about 30 V the DIAC blocks and holds the whole voltage; from 31 V it breaks over, conducts, and the lamp lights.</translation>
    </message>
    <message id="gerador_legenda">
        <source>A coil turns between the poles of a magnet: the electrons in the wires are pushed to and fro and the needle follows them.</source>
        <translation>A coil turns between the poles of a magnet: the electrons in the wires are pushed to and fro and the needle follows them.</translation>
    </message>
    <message id="capvar_ver_fotos">
        <source>See real variable capacitors</source>
        <translation>See real variable capacitors</translation>
    </message>
    <message id="capvar_foto_tandem">
        <source>Two-gang air-dielectric tuning capacitor from a radio: turning the shaft slides the moving plates between the fixed ones.</source>
        <translation>Two-gang air-dielectric tuning capacitor from a radio: turning the shaft slides the moving plates between the fixed ones.</translation>
    </message>
    <message id="capvar_foto_trimmer">
        <source>Ceramic trimmer capacitor: set once with a small screwdriver to calibrate a circuit.</source>
        <translation>Ceramic trimmer capacitor: set once with a small screwdriver to calibrate a circuit.</translation>
    </message>
    <message id="microfone_membrana">
        <source>membrane</source>
        <translation>membrane</translation>
    </message>
    <message id="microfone_sinal">
        <source>signal at the output</source>
        <translation>signal at the output</translation>
    </message>
    <message id="microfone_play">
        <source>Play the clip</source>
        <translation>Play the clip</translation>
    </message>
    <message id="microfone_circuito">
        <source>Amplifier circuit</source>
        <translation>Amplifier circuit</translation>
    </message>
    <message id="microfone_circuito_texto">
        <source>&lt;p&gt;An electret capsule gets its supply through the &lt;b&gt;2k2&lt;/b&gt; resistor. The &lt;b&gt;10 µF&lt;/b&gt; capacitor lets the audio signal through and blocks the DC. The op-amp, with its + input held at half the supply, amplifies the signal &lt;b&gt;10 times&lt;/b&gt;: gain = −100 kΩ / 10 kΩ (the minus sign means the output is inverted).&lt;/p&gt;</source>
        <translation>&lt;p&gt;An electret capsule gets its supply through the &lt;b&gt;2k2&lt;/b&gt; resistor. The &lt;b&gt;10 µF&lt;/b&gt; capacitor lets the audio signal through and blocks the DC. The op-amp, with its + input held at half the supply, amplifies the signal &lt;b&gt;10 times&lt;/b&gt;: gain = −100 kΩ / 10 kΩ (the minus sign means the output is inverted).&lt;/p&gt;</translation>
    </message>
    <message id="Eletricidade_texto">
        <source>&lt;h3&gt;Everything is made of atoms&lt;/h3&gt;&lt;p&gt;An atom has a tiny &lt;b&gt;nucleus&lt;/b&gt;, with &lt;b&gt;protons&lt;/b&gt; (positive charge) and neutrons (no charge), and &lt;b&gt;electrons&lt;/b&gt; (negative charge) that move around it. In the pictures the electrons orbit the nucleus.&lt;/p&gt;&lt;p&gt;A whole atom has as many electrons as protons, so it is neutral. Charge is measured in &lt;b&gt;coulombs (C)&lt;/b&gt;; one electron carries only 1.6 × 10&lt;sup&gt;−19&lt;/sup&gt; C.&lt;/p&gt;&lt;h3&gt;Charges push and pull&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Like charges repel; opposite charges attract.&lt;/li&gt;&lt;li&gt;Rubbing a balloon on your hair moves electrons from one to the other: that is &lt;b&gt;static electricity&lt;/b&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Conductors and insulators&lt;/h3&gt;&lt;p&gt;In metals such as copper, the outermost electron of each atom is loosely held (like lithium's outer electron in the picture) and moves freely from atom to atom. That is why metals &lt;b&gt;conduct&lt;/b&gt;. In plastic, glass or dry wood the electrons stay bound: they are &lt;b&gt;insulators&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Electricity&lt;/b&gt; is the study of these charges, at rest and in motion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Everything is made of atoms&lt;/h3&gt;&lt;p&gt;An atom has a tiny &lt;b&gt;nucleus&lt;/b&gt;, with &lt;b&gt;protons&lt;/b&gt; (positive charge) and neutrons (no charge), and &lt;b&gt;electrons&lt;/b&gt; (negative charge) that move around it. In the pictures the electrons orbit the nucleus.&lt;/p&gt;&lt;p&gt;A whole atom has as many electrons as protons, so it is neutral. Charge is measured in &lt;b&gt;coulombs (C)&lt;/b&gt;; one electron carries only 1.6 × 10&lt;sup&gt;−19&lt;/sup&gt; C.&lt;/p&gt;&lt;h3&gt;Charges push and pull&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Like charges repel; opposite charges attract.&lt;/li&gt;&lt;li&gt;Rubbing a balloon on your hair moves electrons from one to the other: that is &lt;b&gt;static electricity&lt;/b&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Conductors and insulators&lt;/h3&gt;&lt;p&gt;In metals such as copper, the outermost electron of each atom is loosely held (like lithium's outer electron in the picture) and moves freely from atom to atom. That is why metals &lt;b&gt;conduct&lt;/b&gt;. In plastic, glass or dry wood the electrons stay bound: they are &lt;b&gt;insulators&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Electricity&lt;/b&gt; is the study of these charges, at rest and in motion.&lt;/p&gt;</translation>
    </message>
    <message id="Tensao_texto">
        <source>&lt;h3&gt;What voltage is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Voltage&lt;/b&gt; is the difference of electric potential between two points: the “push” that makes charges move. It is measured in &lt;b&gt;volts (V)&lt;/b&gt;; 1 V means 1 joule of energy for every coulomb of charge.&lt;/p&gt;&lt;h3&gt;Where it comes from&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;A battery: 1.5 V (AA cell), 9 V.&lt;/li&gt;&lt;li&gt;A USB charger: 5 V. A car battery: 12 V.&lt;/li&gt;&lt;li&gt;The mains socket: 120 V, 127 V or 220–230 V, alternating.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;In the picture&lt;/h3&gt;&lt;p&gt;The battery pushes electrons out of its &lt;b&gt;negative (−)&lt;/b&gt; terminal, through the lamp, and back into its &lt;b&gt;positive (+)&lt;/b&gt; terminal. The voltmeter &lt;b&gt;V&lt;/b&gt; shows the voltage across the lamp.&lt;/p&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Set the multimeter to V⎓ (or V~ for AC) and touch the probes to the two points, &lt;b&gt;in parallel&lt;/b&gt; with the part. Red probe on the more positive point.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; voltages above about 50 V can drive a dangerous current through the body. Never work on mains circuits.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What voltage is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Voltage&lt;/b&gt; is the difference of electric potential between two points: the “push” that makes charges move. It is measured in &lt;b&gt;volts (V)&lt;/b&gt;; 1 V means 1 joule of energy for every coulomb of charge.&lt;/p&gt;&lt;h3&gt;Where it comes from&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;A battery: 1.5 V (AA cell), 9 V.&lt;/li&gt;&lt;li&gt;A USB charger: 5 V. A car battery: 12 V.&lt;/li&gt;&lt;li&gt;The mains socket: 120 V, 127 V or 220–230 V, alternating.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;In the picture&lt;/h3&gt;&lt;p&gt;The battery pushes electrons out of its &lt;b&gt;negative (−)&lt;/b&gt; terminal, through the lamp, and back into its &lt;b&gt;positive (+)&lt;/b&gt; terminal. The voltmeter &lt;b&gt;V&lt;/b&gt; shows the voltage across the lamp.&lt;/p&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Set the multimeter to V⎓ (or V~ for AC) and touch the probes to the two points, &lt;b&gt;in parallel&lt;/b&gt; with the part. Red probe on the more positive point.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; voltages above about 50 V can drive a dangerous current through the body. Never work on mains circuits.&lt;/p&gt;</translation>
    </message>
    <message id="Corrente_texto">
        <source>&lt;h3&gt;What current is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Current&lt;/b&gt; is the amount of charge passing a point of a circuit each second. It is measured in &lt;b&gt;amperes (A)&lt;/b&gt;: 1 A = 1 coulomb per second. Small currents are given in mA (0.001 A) and µA.&lt;/p&gt;&lt;h3&gt;Two directions&lt;/h3&gt;&lt;p&gt;By convention, current flows out of the &lt;b&gt;+&lt;/b&gt; terminal, round the circuit, and into the &lt;b&gt;−&lt;/b&gt; terminal: the red arrow &lt;b&gt;I&lt;/b&gt; in the picture. The electrons, being negative, actually move the other way, from − to +, as the blue dots do.&lt;/p&gt;&lt;p&gt;Each electron drifts slowly, less than a millimetre per second, yet the lamp lights at once: every electron in the wire starts moving together.&lt;/p&gt;&lt;h3&gt;DC and AC&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Direct current (DC)&lt;/b&gt; always flows the same way: batteries.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alternating current (AC)&lt;/b&gt; reverses many times a second: the mains, 50 or 60 Hz.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Open the circuit and insert the ammeter &lt;b&gt;A&lt;/b&gt; &lt;b&gt;in series&lt;/b&gt;, so that the current passes through it. Never connect an ammeter straight across a battery: it is almost a short circuit.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What current is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Current&lt;/b&gt; is the amount of charge passing a point of a circuit each second. It is measured in &lt;b&gt;amperes (A)&lt;/b&gt;: 1 A = 1 coulomb per second. Small currents are given in mA (0.001 A) and µA.&lt;/p&gt;&lt;h3&gt;Two directions&lt;/h3&gt;&lt;p&gt;By convention, current flows out of the &lt;b&gt;+&lt;/b&gt; terminal, round the circuit, and into the &lt;b&gt;−&lt;/b&gt; terminal: the red arrow &lt;b&gt;I&lt;/b&gt; in the picture. The electrons, being negative, actually move the other way, from − to +, as the blue dots do.&lt;/p&gt;&lt;p&gt;Each electron drifts slowly, less than a millimetre per second, yet the lamp lights at once: every electron in the wire starts moving together.&lt;/p&gt;&lt;h3&gt;DC and AC&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Direct current (DC)&lt;/b&gt; always flows the same way: batteries.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alternating current (AC)&lt;/b&gt; reverses many times a second: the mains, 50 or 60 Hz.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Open the circuit and insert the ammeter &lt;b&gt;A&lt;/b&gt; &lt;b&gt;in series&lt;/b&gt;, so that the current passes through it. Never connect an ammeter straight across a battery: it is almost a short circuit.&lt;/p&gt;</translation>
    </message>
    <message id="Resistencia_texto">
        <source>&lt;h3&gt;What resistance is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Resistance&lt;/b&gt; is how much a material opposes the current. It is measured in &lt;b&gt;ohms (Ω)&lt;/b&gt;, and often in kΩ (1000 Ω) and MΩ (1 000 000 Ω).&lt;/p&gt;&lt;h3&gt;Ohm's law&lt;/h3&gt;&lt;p&gt;Voltage, current and resistance are linked: &lt;b&gt;V = R × I&lt;/b&gt;, so &lt;b&gt;I = V / R&lt;/b&gt; and &lt;b&gt;R = V / I&lt;/b&gt;. Cover the quantity you want in the triangle to see the formula.&lt;/p&gt;&lt;p&gt;Example: 9 V across 1 kΩ gives I = 9 / 1000 = 0.009 A = &lt;b&gt;9 mA&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;What it depends on&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;The material: copper and silver very little, carbon more, plastic enormously.&lt;/li&gt;&lt;li&gt;The length: a longer wire has more resistance.&lt;/li&gt;&lt;li&gt;The thickness: a thin wire has more resistance than a thick one.&lt;/li&gt;&lt;li&gt;The temperature: a metal's resistance rises as it heats up.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Heat&lt;/h3&gt;&lt;p&gt;Current through a resistance turns electrical energy into heat. The power is &lt;b&gt;P = V × I = R × I²&lt;/b&gt;, in watts (W): that is how heaters and filament lamps work.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What resistance is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Resistance&lt;/b&gt; is how much a material opposes the current. It is measured in &lt;b&gt;ohms (Ω)&lt;/b&gt;, and often in kΩ (1000 Ω) and MΩ (1 000 000 Ω).&lt;/p&gt;&lt;h3&gt;Ohm's law&lt;/h3&gt;&lt;p&gt;Voltage, current and resistance are linked: &lt;b&gt;V = R × I&lt;/b&gt;, so &lt;b&gt;I = V / R&lt;/b&gt; and &lt;b&gt;R = V / I&lt;/b&gt;. Cover the quantity you want in the triangle to see the formula.&lt;/p&gt;&lt;p&gt;Example: 9 V across 1 kΩ gives I = 9 / 1000 = 0.009 A = &lt;b&gt;9 mA&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;What it depends on&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;The material: copper and silver very little, carbon more, plastic enormously.&lt;/li&gt;&lt;li&gt;The length: a longer wire has more resistance.&lt;/li&gt;&lt;li&gt;The thickness: a thin wire has more resistance than a thick one.&lt;/li&gt;&lt;li&gt;The temperature: a metal's resistance rises as it heats up.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Heat&lt;/h3&gt;&lt;p&gt;Current through a resistance turns electrical energy into heat. The power is &lt;b&gt;P = V × I = R × I²&lt;/b&gt;, in watts (W): that is how heaters and filament lamps work.&lt;/p&gt;</translation>
    </message>
    <message id="Resistor_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;resistor&lt;/b&gt; is a part made to have a fixed resistance. It limits current and divides voltage, following Ohm's law: &lt;b&gt;V = R × I&lt;/b&gt;. Its value is given in ohms (Ω, kΩ, MΩ).&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;It is drawn as a zigzag (American style) or a rectangle (IEC style). Small resistors carry coloured bands:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;4 bands:&lt;/b&gt; two digits, a multiplier and the tolerance. Brown-black-red-gold = 1, 0, × 100 = &lt;b&gt;1 kΩ ±5 %&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;5 bands:&lt;/b&gt; three digits, a multiplier and the tolerance, for precision resistors.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The &lt;b&gt;power rating&lt;/b&gt; (¼ W, ½ W, 1 W …) tells how much heat it can take; larger bodies take more.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Limiting the current of an LED.&lt;/li&gt;&lt;li&gt;Voltage dividers and biasing transistors.&lt;/li&gt;&lt;li&gt;Pull-up resistors on inputs.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;An overloaded resistor darkens, cracks and usually goes &lt;b&gt;open&lt;/b&gt;. On the bench, measure it with the ohmmeter, &lt;b&gt;out of the circuit&lt;/b&gt; or with the power off: the reading must fall within its tolerance.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; a resistor working near its power rating gets hot enough to burn a finger.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;resistor&lt;/b&gt; is a part made to have a fixed resistance. It limits current and divides voltage, following Ohm's law: &lt;b&gt;V = R × I&lt;/b&gt;. Its value is given in ohms (Ω, kΩ, MΩ).&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;It is drawn as a zigzag (American style) or a rectangle (IEC style). Small resistors carry coloured bands:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;4 bands:&lt;/b&gt; two digits, a multiplier and the tolerance. Brown-black-red-gold = 1, 0, × 100 = &lt;b&gt;1 kΩ ±5 %&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;5 bands:&lt;/b&gt; three digits, a multiplier and the tolerance, for precision resistors.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The &lt;b&gt;power rating&lt;/b&gt; (¼ W, ½ W, 1 W …) tells how much heat it can take; larger bodies take more.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Limiting the current of an LED.&lt;/li&gt;&lt;li&gt;Voltage dividers and biasing transistors.&lt;/li&gt;&lt;li&gt;Pull-up resistors on inputs.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;An overloaded resistor darkens, cracks and usually goes &lt;b&gt;open&lt;/b&gt;. On the bench, measure it with the ohmmeter, &lt;b&gt;out of the circuit&lt;/b&gt; or with the power off: the reading must fall within its tolerance.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; a resistor working near its power rating gets hot enough to burn a finger.&lt;/p&gt;</translation>
    </message>
    <message id="Capacitor_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;capacitor&lt;/b&gt; stores electric charge on two conducting plates separated by an insulator (the &lt;b&gt;dielectric&lt;/b&gt;). The charge it holds is &lt;b&gt;Q = C × V&lt;/b&gt;. Capacitance is measured in &lt;b&gt;farads (F)&lt;/b&gt;; real values are in µF, nF and pF.&lt;/p&gt;&lt;p&gt;It blocks direct current once charged, but lets alternating signals through.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Two parallel lines; the &lt;b&gt;electrolytic&lt;/b&gt; kind has a + sign or a curved plate for the negative side, and its case has a stripe on the &lt;b&gt;minus&lt;/b&gt; lead (the shorter one).&lt;/li&gt;&lt;li&gt;Ceramic ones use a code: &lt;b&gt;104&lt;/b&gt; = 10 × 10&lt;sup&gt;4&lt;/sup&gt; pF = 100 nF.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;voltage rating&lt;/b&gt; (16 V, 25 V, 50 V …) must never be exceeded.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Smoothing the output of rectifiers.&lt;/li&gt;&lt;li&gt;Coupling audio signals while blocking DC.&lt;/li&gt;&lt;li&gt;Timing, with a resistor: τ = R × C.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Electrolytics dry out and lose capacitance, bulge, or go short. Discharge the capacitor, then measure it on the capacitance range and compare with its marking.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; a large capacitor can stay charged after the power is off; an electrolytic connected backwards can burst.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;capacitor&lt;/b&gt; stores electric charge on two conducting plates separated by an insulator (the &lt;b&gt;dielectric&lt;/b&gt;). The charge it holds is &lt;b&gt;Q = C × V&lt;/b&gt;. Capacitance is measured in &lt;b&gt;farads (F)&lt;/b&gt;; real values are in µF, nF and pF.&lt;/p&gt;&lt;p&gt;It blocks direct current once charged, but lets alternating signals through.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Two parallel lines; the &lt;b&gt;electrolytic&lt;/b&gt; kind has a + sign or a curved plate for the negative side, and its case has a stripe on the &lt;b&gt;minus&lt;/b&gt; lead (the shorter one).&lt;/li&gt;&lt;li&gt;Ceramic ones use a code: &lt;b&gt;104&lt;/b&gt; = 10 × 10&lt;sup&gt;4&lt;/sup&gt; pF = 100 nF.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;voltage rating&lt;/b&gt; (16 V, 25 V, 50 V …) must never be exceeded.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Smoothing the output of rectifiers.&lt;/li&gt;&lt;li&gt;Coupling audio signals while blocking DC.&lt;/li&gt;&lt;li&gt;Timing, with a resistor: τ = R × C.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Electrolytics dry out and lose capacitance, bulge, or go short. Discharge the capacitor, then measure it on the capacitance range and compare with its marking.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; a large capacitor can stay charged after the power is off; an electrolytic connected backwards can burst.&lt;/p&gt;</translation>
    </message>
    <message id="Diodo_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;diode&lt;/b&gt; lets current through in one direction only, from the &lt;b&gt;anode (A)&lt;/b&gt; to the &lt;b&gt;cathode (K)&lt;/b&gt;, like a one-way valve. It is made of a junction between P-type and N-type silicon.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Forward&lt;/b&gt; biased (anode more positive) it conducts, with a drop of about &lt;b&gt;0.6–0.7 V&lt;/b&gt; in silicon (0.2–0.4 V in Schottky diodes).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Reverse&lt;/b&gt; biased it blocks, up to its maximum reverse voltage (1000 V for a 1N4007).&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;The arrow points the way conventional current flows; the bar is the cathode. On the body, the &lt;b&gt;ring marks the cathode&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Rectifiers that turn AC into DC.&lt;/li&gt;&lt;li&gt;Protection against reversed batteries.&lt;/li&gt;&lt;li&gt;Across relay coils, to absorb the voltage spike when they switch off.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;On the multimeter's diode range, red probe on the anode: a good silicon diode reads about &lt;b&gt;500–700&lt;/b&gt; (mV). Reversed, the meter shows over range. Zero both ways means &lt;b&gt;shorted&lt;/b&gt;; over range both ways means &lt;b&gt;open&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;diode&lt;/b&gt; lets current through in one direction only, from the &lt;b&gt;anode (A)&lt;/b&gt; to the &lt;b&gt;cathode (K)&lt;/b&gt;, like a one-way valve. It is made of a junction between P-type and N-type silicon.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Forward&lt;/b&gt; biased (anode more positive) it conducts, with a drop of about &lt;b&gt;0.6–0.7 V&lt;/b&gt; in silicon (0.2–0.4 V in Schottky diodes).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Reverse&lt;/b&gt; biased it blocks, up to its maximum reverse voltage (1000 V for a 1N4007).&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;The arrow points the way conventional current flows; the bar is the cathode. On the body, the &lt;b&gt;ring marks the cathode&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Rectifiers that turn AC into DC.&lt;/li&gt;&lt;li&gt;Protection against reversed batteries.&lt;/li&gt;&lt;li&gt;Across relay coils, to absorb the voltage spike when they switch off.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;On the multimeter's diode range, red probe on the anode: a good silicon diode reads about &lt;b&gt;500–700&lt;/b&gt; (mV). Reversed, the meter shows over range. Zero both ways means &lt;b&gt;shorted&lt;/b&gt;; over range both ways means &lt;b&gt;open&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message id="Potenciometro_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;potentiometer&lt;/b&gt; is a resistor with a third terminal, the &lt;b&gt;wiper&lt;/b&gt;, which slides along a resistive track as you turn the shaft. Between the two outer terminals (1 and 3) the resistance is fixed, the nominal value; between the wiper (2) and either end it varies from about 0 to that value.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A resistor with an arrow pointing at it. The body shows the value and the taper: on many parts &lt;b&gt;B10K&lt;/b&gt; means 10 kΩ &lt;b&gt;linear&lt;/b&gt;, and &lt;b&gt;A10K&lt;/b&gt; means 10 kΩ logarithmic (audio taper, for volume controls). Small ones adjusted with a screwdriver are called &lt;b&gt;trimmers&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Volume and tone controls.&lt;/li&gt;&lt;li&gt;Adjustable voltage divider: the wiper gives any voltage between the two ends.&lt;/li&gt;&lt;li&gt;Position sensors, such as a joystick's axes.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Tracks wear and get dirty: the sound crackles when you turn the knob, or the wiper loses contact. On the ohmmeter, terminals 1–3 must read the nominal value; wiper to one end must change &lt;b&gt;smoothly&lt;/b&gt;, without jumps, as you turn the shaft.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;potentiometer&lt;/b&gt; is a resistor with a third terminal, the &lt;b&gt;wiper&lt;/b&gt;, which slides along a resistive track as you turn the shaft. Between the two outer terminals (1 and 3) the resistance is fixed, the nominal value; between the wiper (2) and either end it varies from about 0 to that value.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A resistor with an arrow pointing at it. The body shows the value and the taper: on many parts &lt;b&gt;B10K&lt;/b&gt; means 10 kΩ &lt;b&gt;linear&lt;/b&gt;, and &lt;b&gt;A10K&lt;/b&gt; means 10 kΩ logarithmic (audio taper, for volume controls). Small ones adjusted with a screwdriver are called &lt;b&gt;trimmers&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Volume and tone controls.&lt;/li&gt;&lt;li&gt;Adjustable voltage divider: the wiper gives any voltage between the two ends.&lt;/li&gt;&lt;li&gt;Position sensors, such as a joystick's axes.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Tracks wear and get dirty: the sound crackles when you turn the knob, or the wiper loses contact. On the ohmmeter, terminals 1–3 must read the nominal value; wiper to one end must change &lt;b&gt;smoothly&lt;/b&gt;, without jumps, as you turn the shaft.&lt;/p&gt;</translation>
    </message>
    <message id="Transistor_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;bipolar transistor&lt;/b&gt; has three terminals: &lt;b&gt;base (B)&lt;/b&gt;, &lt;b&gt;collector (C)&lt;/b&gt; and &lt;b&gt;emitter (E)&lt;/b&gt;. A small current into the base controls a much larger current from collector to emitter: &lt;b&gt;I&lt;sub&gt;C&lt;/sub&gt; = β × I&lt;sub&gt;B&lt;/sub&gt;&lt;/b&gt;, where the gain β (hFE) is typically between 100 and 500.&lt;/p&gt;&lt;p&gt;There are two kinds: &lt;b&gt;NPN&lt;/b&gt; (current goes into the base) and &lt;b&gt;PNP&lt;/b&gt; (current comes out of it). The arrow on the emitter shows the way conventional current flows.&lt;/p&gt;&lt;h3&gt;Markings&lt;/h3&gt;&lt;p&gt;The part number is printed on the body: BC548 (NPN) and BC558 (PNP) are common in TO-92 cases. The order of the legs differs between models: always check the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Switch:&lt;/b&gt; a microcontroller pin turns on a relay, a motor or many LEDs.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Amplifier:&lt;/b&gt; audio and sensor signals.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;A transistor behaves like two diodes joined at the base. On the diode range (NPN: red probe on the base), B–E and B–C each read about &lt;b&gt;0.6–0.7 V&lt;/b&gt; and nothing the other way; collector–emitter must read open in both directions. A reading near zero means a &lt;b&gt;short&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;bipolar transistor&lt;/b&gt; has three terminals: &lt;b&gt;base (B)&lt;/b&gt;, &lt;b&gt;collector (C)&lt;/b&gt; and &lt;b&gt;emitter (E)&lt;/b&gt;. A small current into the base controls a much larger current from collector to emitter: &lt;b&gt;I&lt;sub&gt;C&lt;/sub&gt; = β × I&lt;sub&gt;B&lt;/sub&gt;&lt;/b&gt;, where the gain β (hFE) is typically between 100 and 500.&lt;/p&gt;&lt;p&gt;There are two kinds: &lt;b&gt;NPN&lt;/b&gt; (current goes into the base) and &lt;b&gt;PNP&lt;/b&gt; (current comes out of it). The arrow on the emitter shows the way conventional current flows.&lt;/p&gt;&lt;h3&gt;Markings&lt;/h3&gt;&lt;p&gt;The part number is printed on the body: BC548 (NPN) and BC558 (PNP) are common in TO-92 cases. The order of the legs differs between models: always check the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Switch:&lt;/b&gt; a microcontroller pin turns on a relay, a motor or many LEDs.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Amplifier:&lt;/b&gt; audio and sensor signals.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;A transistor behaves like two diodes joined at the base. On the diode range (NPN: red probe on the base), B–E and B–C each read about &lt;b&gt;0.6–0.7 V&lt;/b&gt; and nothing the other way; collector–emitter must read open in both directions. A reading near zero means a &lt;b&gt;short&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message id="Fontes_AC_explicacao">
        <source>&lt;h3&gt;Alternating current&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;AC source&lt;/b&gt; gives a voltage that reverses its polarity over and over, usually following a &lt;b&gt;sine wave&lt;/b&gt;. The number of full cycles per second is the &lt;b&gt;frequency&lt;/b&gt;, in hertz (Hz): the mains runs at 50 or 60 Hz.&lt;/p&gt;&lt;h3&gt;How a generator makes it&lt;/h3&gt;&lt;p&gt;When a coil turns inside a magnetic field, the field through it keeps changing, and a voltage is &lt;b&gt;induced&lt;/b&gt; in the coil (Faraday's law). Half a turn pushes the electrons one way, the next half the other way. That is what the picture shows: the electrons swing to and fro in the wires and the voltmeter's needle swings from + to −. Power stations use the same idea, in huge &lt;b&gt;alternators&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Values&lt;/h3&gt;&lt;p&gt;An AC voltage is usually given as its &lt;b&gt;RMS&lt;/b&gt; value, the DC voltage that would heat a resistor the same way. The peak is √2 times higher: 230 V RMS peaks at about 325 V.&lt;/p&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Use the &lt;b&gt;V~&lt;/b&gt; (ACV) range of the multimeter.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; mains voltage (120 V, 127 V or 220–230 V) can kill. Leave the mains to qualified electricians; learn with low-voltage transformers.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Alternating current&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;AC source&lt;/b&gt; gives a voltage that reverses its polarity over and over, usually following a &lt;b&gt;sine wave&lt;/b&gt;. The number of full cycles per second is the &lt;b&gt;frequency&lt;/b&gt;, in hertz (Hz): the mains runs at 50 or 60 Hz.&lt;/p&gt;&lt;h3&gt;How a generator makes it&lt;/h3&gt;&lt;p&gt;When a coil turns inside a magnetic field, the field through it keeps changing, and a voltage is &lt;b&gt;induced&lt;/b&gt; in the coil (Faraday's law). Half a turn pushes the electrons one way, the next half the other way. That is what the picture shows: the electrons swing to and fro in the wires and the voltmeter's needle swings from + to −. Power stations use the same idea, in huge &lt;b&gt;alternators&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Values&lt;/h3&gt;&lt;p&gt;An AC voltage is usually given as its &lt;b&gt;RMS&lt;/b&gt; value, the DC voltage that would heat a resistor the same way. The peak is √2 times higher: 230 V RMS peaks at about 325 V.&lt;/p&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Use the &lt;b&gt;V~&lt;/b&gt; (ACV) range of the multimeter.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; mains voltage (120 V, 127 V or 220–230 V) can kill. Leave the mains to qualified electricians; learn with low-voltage transformers.&lt;/p&gt;</translation>
    </message>
    <message id="Gerador_dc_explicacao">
        <source>&lt;h3&gt;From AC to DC&lt;/h3&gt;&lt;p&gt;Inside every rotating generator, the voltage induced in the turning coil alternates. A &lt;b&gt;DC generator&lt;/b&gt; (a &lt;b&gt;dynamo&lt;/b&gt;) adds a &lt;b&gt;commutator&lt;/b&gt;: a ring split into segments, touched by two carbon &lt;b&gt;brushes&lt;/b&gt;. Every half turn, just as the coil's voltage reverses, the commutator swaps the coil's connections, so the output keeps &lt;b&gt;one polarity&lt;/b&gt;: the + terminal stays positive.&lt;/p&gt;&lt;h3&gt;What comes out&lt;/h3&gt;&lt;p&gt;With a single coil the output is a pulsating DC, rising and falling but never changing sign. Real machines use many coils, so the voltage is almost steady. Turning faster, or using a stronger magnet, gives a higher voltage.&lt;/p&gt;&lt;h3&gt;Where it is used&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Old car dynamos (today replaced by alternators with diode rectifiers).&lt;/li&gt;&lt;li&gt;A DC motor whose shaft an outside force turns, in either direction, works as a dynamo (the direction sets the polarity): many wind-up torches do that.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Use the &lt;b&gt;V⎓&lt;/b&gt; (DCV) range, red probe on +. A negative reading just means the probes are swapped.&lt;/p&gt;&lt;h3&gt;Failures&lt;/h3&gt;&lt;p&gt;Worn brushes and a dirty commutator cause sparks and an unsteady voltage.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;From AC to DC&lt;/h3&gt;&lt;p&gt;Inside every rotating generator, the voltage induced in the turning coil alternates. A &lt;b&gt;DC generator&lt;/b&gt; (a &lt;b&gt;dynamo&lt;/b&gt;) adds a &lt;b&gt;commutator&lt;/b&gt;: a ring split into segments, touched by two carbon &lt;b&gt;brushes&lt;/b&gt;. Every half turn, just as the coil's voltage reverses, the commutator swaps the coil's connections, so the output keeps &lt;b&gt;one polarity&lt;/b&gt;: the + terminal stays positive.&lt;/p&gt;&lt;h3&gt;What comes out&lt;/h3&gt;&lt;p&gt;With a single coil the output is a pulsating DC, rising and falling but never changing sign. Real machines use many coils, so the voltage is almost steady. Turning faster, or using a stronger magnet, gives a higher voltage.&lt;/p&gt;&lt;h3&gt;Where it is used&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Old car dynamos (today replaced by alternators with diode rectifiers).&lt;/li&gt;&lt;li&gt;A DC motor whose shaft an outside force turns, in either direction, works as a dynamo (the direction sets the polarity): many wind-up torches do that.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Use the &lt;b&gt;V⎓&lt;/b&gt; (DCV) range, red probe on +. A negative reading just means the probes are swapped.&lt;/p&gt;&lt;h3&gt;Failures&lt;/h3&gt;&lt;p&gt;Worn brushes and a dirty commutator cause sparks and an unsteady voltage.&lt;/p&gt;</translation>
    </message>
    <message id="Indutores_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;inductor&lt;/b&gt; is a coil of wire, often wound on a ferrite or iron core. Current through it builds a magnetic field that stores energy, and the coil &lt;b&gt;opposes any change of its current&lt;/b&gt;: V = L × ΔI/Δt. Inductance is measured in &lt;b&gt;henries (H)&lt;/b&gt;; usual values are in mH and µH.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A row of loops; parallel lines beside them mean an iron or ferrite core. Small axial inductors use a colour code like resistors, but the value is in &lt;b&gt;µH&lt;/b&gt;: brown-black-black = 10 µH.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Filters that block high frequencies while DC passes.&lt;/li&gt;&lt;li&gt;Switching power supplies.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Transformers&lt;/b&gt;: two coils on one core; the ratio of their turns sets the ratio of their voltages. Their principle is Faraday's law, which the simulation lets you try.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;The usual fault is a broken winding. On the ohmmeter a good coil reads a &lt;b&gt;low resistance&lt;/b&gt;, from a fraction of an ohm to some hundreds; an open reading means it is broken. Shorted turns need an inductance meter to be found.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; interrupting the current of a coil produces a high voltage spike; that is why relays have a diode across them.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;inductor&lt;/b&gt; is a coil of wire, often wound on a ferrite or iron core. Current through it builds a magnetic field that stores energy, and the coil &lt;b&gt;opposes any change of its current&lt;/b&gt;: V = L × ΔI/Δt. Inductance is measured in &lt;b&gt;henries (H)&lt;/b&gt;; usual values are in mH and µH.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A row of loops; parallel lines beside them mean an iron or ferrite core. Small axial inductors use a colour code like resistors, but the value is in &lt;b&gt;µH&lt;/b&gt;: brown-black-black = 10 µH.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Filters that block high frequencies while DC passes.&lt;/li&gt;&lt;li&gt;Switching power supplies.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Transformers&lt;/b&gt;: two coils on one core; the ratio of their turns sets the ratio of their voltages. Their principle is Faraday's law, which the simulation lets you try.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;The usual fault is a broken winding. On the ohmmeter a good coil reads a &lt;b&gt;low resistance&lt;/b&gt;, from a fraction of an ohm to some hundreds; an open reading means it is broken. Shorted turns need an inductance meter to be found.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; interrupting the current of a coil produces a high voltage spike; that is why relays have a diode across them.&lt;/p&gt;</translation>
    </message>
    <message id="Diodo_zener_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;Zener diode&lt;/b&gt; is made to work &lt;b&gt;in reverse&lt;/b&gt;. Forward it behaves like an ordinary diode (about 0.7 V). Reversed, it blocks until the voltage reaches its &lt;b&gt;Zener voltage V&lt;sub&gt;Z&lt;/sub&gt;&lt;/b&gt;; then it conducts and holds the voltage almost constant, whatever the current within its limits.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A diode whose cathode bar has bent ends, like a Z. The band marks the cathode. The code gives the voltage: &lt;b&gt;5V1&lt;/b&gt; means 5.1 V; in BZX55C5V1, the C means ±5 %. The power rating (0.5 W, 1.3 W) limits the current.&lt;/p&gt;&lt;h3&gt;A simple regulator&lt;/h3&gt;&lt;p&gt;The Zener always needs a &lt;b&gt;series resistor&lt;/b&gt;, which takes the difference of voltage: &lt;b&gt;R = (V&lt;sub&gt;in&lt;/sub&gt; − V&lt;sub&gt;Z&lt;/sub&gt;) / I&lt;/b&gt;. Example: from 12 V to 5.1 V at 20 mA, R = 6.9 / 0.02 ≈ 345 Ω, so use 330 Ω. The calculator does this for you.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Simple voltage regulators and references.&lt;/li&gt;&lt;li&gt;Protecting inputs against overvoltage.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the diode range it reads like an ordinary diode: about 0.7 V forward and open reversed, since the meter's few volts do not reach V&lt;sub&gt;Z&lt;/sub&gt;. Zero both ways means it is shorted.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;Zener diode&lt;/b&gt; is made to work &lt;b&gt;in reverse&lt;/b&gt;. Forward it behaves like an ordinary diode (about 0.7 V). Reversed, it blocks until the voltage reaches its &lt;b&gt;Zener voltage V&lt;sub&gt;Z&lt;/sub&gt;&lt;/b&gt;; then it conducts and holds the voltage almost constant, whatever the current within its limits.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A diode whose cathode bar has bent ends, like a Z. The band marks the cathode. The code gives the voltage: &lt;b&gt;5V1&lt;/b&gt; means 5.1 V; in BZX55C5V1, the C means ±5 %. The power rating (0.5 W, 1.3 W) limits the current.&lt;/p&gt;&lt;h3&gt;A simple regulator&lt;/h3&gt;&lt;p&gt;The Zener always needs a &lt;b&gt;series resistor&lt;/b&gt;, which takes the difference of voltage: &lt;b&gt;R = (V&lt;sub&gt;in&lt;/sub&gt; − V&lt;sub&gt;Z&lt;/sub&gt;) / I&lt;/b&gt;. Example: from 12 V to 5.1 V at 20 mA, R = 6.9 / 0.02 ≈ 345 Ω, so use 330 Ω. The calculator does this for you.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Simple voltage regulators and references.&lt;/li&gt;&lt;li&gt;Protecting inputs against overvoltage.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the diode range it reads like an ordinary diode: about 0.7 V forward and open reversed, since the meter's few volts do not reach V&lt;sub&gt;Z&lt;/sub&gt;. Zero both ways means it is shorted.&lt;/p&gt;</translation>
    </message>
    <message id="TRIAC_texto_explicativos">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;TRIAC&lt;/b&gt; is an electronic switch for &lt;b&gt;alternating current&lt;/b&gt;. It has two main terminals, &lt;b&gt;A1&lt;/b&gt; and &lt;b&gt;A2&lt;/b&gt; (also called MT1 and MT2), and a &lt;b&gt;gate (G)&lt;/b&gt;. It blocks in both directions until a small pulse of current in the gate turns it on; then it conducts in either direction and stays on until its current falls almost to zero, which in AC happens at the end of each half-cycle.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;Two diodes back to back between two bars, with the gate near A1. Common parts are the BT136 and BTA16 in TO-220 cases; the datasheet gives the order of the legs.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Lamp dimmers and motor speed controls: the later in each half-cycle it is triggered, the less power reaches the load.&lt;/li&gt;&lt;li&gt;Solid-state relays.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;It is often triggered through a &lt;b&gt;DIAC&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;On the ohmmeter, A1–A2 must read open both ways; a short there is the usual failure. With an analog meter on ×1 Ω, briefly joining the gate to A2 turns it on and the needle moves.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; TRIAC circuits work on the mains and all their parts, the heatsink included, can be live.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;TRIAC&lt;/b&gt; is an electronic switch for &lt;b&gt;alternating current&lt;/b&gt;. It has two main terminals, &lt;b&gt;A1&lt;/b&gt; and &lt;b&gt;A2&lt;/b&gt; (also called MT1 and MT2), and a &lt;b&gt;gate (G)&lt;/b&gt;. It blocks in both directions until a small pulse of current in the gate turns it on; then it conducts in either direction and stays on until its current falls almost to zero, which in AC happens at the end of each half-cycle.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;Two diodes back to back between two bars, with the gate near A1. Common parts are the BT136 and BTA16 in TO-220 cases; the datasheet gives the order of the legs.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Lamp dimmers and motor speed controls: the later in each half-cycle it is triggered, the less power reaches the load.&lt;/li&gt;&lt;li&gt;Solid-state relays.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;It is often triggered through a &lt;b&gt;DIAC&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;On the ohmmeter, A1–A2 must read open both ways; a short there is the usual failure. With an analog meter on ×1 Ω, briefly joining the gate to A2 turns it on and the needle moves.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; TRIAC circuits work on the mains and all their parts, the heatsink included, can be live.&lt;/p&gt;</translation>
    </message>
    <message id="Fet_explicao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;field-effect transistor&lt;/b&gt; (FET) is controlled by a &lt;b&gt;voltage&lt;/b&gt; on its &lt;b&gt;gate (G)&lt;/b&gt;, not by a current: almost no current flows into the gate. The current runs through a channel from &lt;b&gt;drain (D)&lt;/b&gt; to &lt;b&gt;source (S)&lt;/b&gt;.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;JFET:&lt;/b&gt; the gate is a junction with the channel. An N-channel JFET conducts with 0 V on the gate; a negative gate voltage narrows the channel until the current stops.&lt;/li&gt;&lt;li&gt;&lt;b&gt;MOSFET:&lt;/b&gt; the gate is insulated by a thin layer of oxide. Power MOSFETs switch many amperes.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A line for the channel, with the gate arrow pointing in for N-channel. Common parts: BF245 and 2N5457 (JFETs), IRF540 and 2N7000 (MOSFETs). Check the pin order in the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Amplifiers with a very high input resistance.&lt;/li&gt;&lt;li&gt;Switches for motors and LED strips driven by a microcontroller.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;A JFET's gate–channel junction acts like a diode: on the diode range, about 0.6–0.7 V from gate to drain and to source (red on the gate for N-channel). Drain–source reads a modest resistance both ways.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Careful:&lt;/b&gt; static electricity from your body can destroy a MOSFET's gate; touch something earthed before handling one.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;field-effect transistor&lt;/b&gt; (FET) is controlled by a &lt;b&gt;voltage&lt;/b&gt; on its &lt;b&gt;gate (G)&lt;/b&gt;, not by a current: almost no current flows into the gate. The current runs through a channel from &lt;b&gt;drain (D)&lt;/b&gt; to &lt;b&gt;source (S)&lt;/b&gt;.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;JFET:&lt;/b&gt; the gate is a junction with the channel. An N-channel JFET conducts with 0 V on the gate; a negative gate voltage narrows the channel until the current stops.&lt;/li&gt;&lt;li&gt;&lt;b&gt;MOSFET:&lt;/b&gt; the gate is insulated by a thin layer of oxide. Power MOSFETs switch many amperes.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A line for the channel, with the gate arrow pointing in for N-channel. Common parts: BF245 and 2N5457 (JFETs), IRF540 and 2N7000 (MOSFETs). Check the pin order in the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Amplifiers with a very high input resistance.&lt;/li&gt;&lt;li&gt;Switches for motors and LED strips driven by a microcontroller.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;A JFET's gate–channel junction acts like a diode: on the diode range, about 0.6–0.7 V from gate to drain and to source (red on the gate for N-channel). Drain–source reads a modest resistance both ways.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Careful:&lt;/b&gt; static electricity from your body can destroy a MOSFET's gate; touch something earthed before handling one.&lt;/p&gt;</translation>
    </message>
    <message id="SCR_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;SCR&lt;/b&gt; (silicon-controlled rectifier, a thyristor) is a diode that does not conduct until it is told to. It has an &lt;b&gt;anode (A)&lt;/b&gt;, a &lt;b&gt;cathode (K)&lt;/b&gt; and a &lt;b&gt;gate (G)&lt;/b&gt;. With the anode positive, a short pulse of current into the gate turns it on, and it &lt;b&gt;stays on&lt;/b&gt; (it latches) even after the pulse ends, until the current through it falls below its &lt;b&gt;holding current&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A diode with a gate lead at the cathode. Common ones are the TIC106, in a TO-220 case, and the C106, in the smaller TO-126/TO-225 case; the datasheet gives the order of the legs.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Controlled rectifiers and motor controls.&lt;/li&gt;&lt;li&gt;Alarms that stay on once triggered.&lt;/li&gt;&lt;li&gt;“Crowbar” protection that shorts a supply on overvoltage.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Anode–cathode must read open both ways; a short there is the usual failure. With an analog meter on ×1 Ω, put the lead carrying the meter's positive voltage on the anode (on many analog meters that is the black one) and the other on the cathode, then touch the gate to the anode for a moment: the SCR turns on and stays on while the meter holds it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; SCR power circuits often work on the mains.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;SCR&lt;/b&gt; (silicon-controlled rectifier, a thyristor) is a diode that does not conduct until it is told to. It has an &lt;b&gt;anode (A)&lt;/b&gt;, a &lt;b&gt;cathode (K)&lt;/b&gt; and a &lt;b&gt;gate (G)&lt;/b&gt;. With the anode positive, a short pulse of current into the gate turns it on, and it &lt;b&gt;stays on&lt;/b&gt; (it latches) even after the pulse ends, until the current through it falls below its &lt;b&gt;holding current&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A diode with a gate lead at the cathode. Common ones are the TIC106, in a TO-220 case, and the C106, in the smaller TO-126/TO-225 case; the datasheet gives the order of the legs.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Controlled rectifiers and motor controls.&lt;/li&gt;&lt;li&gt;Alarms that stay on once triggered.&lt;/li&gt;&lt;li&gt;“Crowbar” protection that shorts a supply on overvoltage.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Anode–cathode must read open both ways; a short there is the usual failure. With an analog meter on ×1 Ω, put the lead carrying the meter's positive voltage on the anode (on many analog meters that is the black one) and the other on the cathode, then touch the gate to the anode for a moment: the SCR turns on and stays on while the meter holds it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; SCR power circuits often work on the mains.&lt;/p&gt;</translation>
    </message>
    <message id="Diac_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;DIAC&lt;/b&gt; is a trigger diode with two terminals and no gate. It blocks in both directions until the voltage across it reaches its &lt;b&gt;breakover voltage&lt;/b&gt;, about &lt;b&gt;30 V&lt;/b&gt; (28–36 V for the DB3). Then it suddenly conducts and the voltage across it falls back, while the current rises: a short, sharp pulse.&lt;/p&gt;&lt;p&gt;It works the same with either polarity, so it suits alternating current.&lt;/p&gt;&lt;h3&gt;The demonstration&lt;/h3&gt;&lt;p&gt;Turn the supply up with the slider. Below breakover the DIAC holds the whole supply and no current flows. From 31 V it breaks over and conducts: the reading across it drops and the lamp lights.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;Two diodes back to back between two bars. The DB3 comes in a small glass body with two leads; since it is symmetrical, it has no polarity band.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Triggering TRIACs in lamp dimmers: a resistor and a capacitor delay the voltage, and when it reaches 30 V the DIAC fires the TRIAC's gate.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;A good DIAC reads &lt;b&gt;open&lt;/b&gt; both ways on an ohmmeter, since the meter's voltage is far below 30 V. A low reading means it is shorted. Checking its breakover needs a supply of about 40–50 V through a series resistor, since a DB3 may break over anywhere from 28 to 36 V.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;DIAC&lt;/b&gt; is a trigger diode with two terminals and no gate. It blocks in both directions until the voltage across it reaches its &lt;b&gt;breakover voltage&lt;/b&gt;, about &lt;b&gt;30 V&lt;/b&gt; (28–36 V for the DB3). Then it suddenly conducts and the voltage across it falls back, while the current rises: a short, sharp pulse.&lt;/p&gt;&lt;p&gt;It works the same with either polarity, so it suits alternating current.&lt;/p&gt;&lt;h3&gt;The demonstration&lt;/h3&gt;&lt;p&gt;Turn the supply up with the slider. Below breakover the DIAC holds the whole supply and no current flows. From 31 V it breaks over and conducts: the reading across it drops and the lamp lights.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;Two diodes back to back between two bars. The DB3 comes in a small glass body with two leads; since it is symmetrical, it has no polarity band.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Triggering TRIACs in lamp dimmers: a resistor and a capacitor delay the voltage, and when it reaches 30 V the DIAC fires the TRIAC's gate.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;A good DIAC reads &lt;b&gt;open&lt;/b&gt; both ways on an ohmmeter, since the meter's voltage is far below 30 V. A low reading means it is shorted. Checking its breakover needs a supply of about 40–50 V through a series resistor, since a DB3 may break over anywhere from 28 to 36 V.&lt;/p&gt;</translation>
    </message>
    <message id="Microfone_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;microphone&lt;/b&gt; turns sound into an electrical signal. Sound is a wave of pressure in the air; it pushes a thin &lt;b&gt;membrane&lt;/b&gt; (diaphragm) back and forth, and the microphone turns that motion into a voltage that follows the sound, as the clip shows.&lt;/p&gt;&lt;h3&gt;Kinds&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Electret:&lt;/b&gt; a capacitor whose membrane is a permanently charged film, with a small JFET inside the capsule. It needs a supply, usually 1.5–10 V through a resistor of 2.2–10 kΩ. It is the one in phones and headsets.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dynamic:&lt;/b&gt; the membrane moves a coil in front of a magnet and induces a voltage, like a tiny generator. It needs no supply.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Piezoelectric:&lt;/b&gt; a crystal that makes a voltage when it is bent.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and connection&lt;/h3&gt;&lt;p&gt;A circle with a bar on one side. On an electret capsule, the terminal joined to the metal case is the &lt;b&gt;negative&lt;/b&gt; one.&lt;/p&gt;&lt;h3&gt;Amplifying&lt;/h3&gt;&lt;p&gt;The signal is only some millivolts, so it goes through an &lt;b&gt;amplifier&lt;/b&gt;; see the amplifier circuit.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;A dynamic microphone's coil reads some hundreds of ohms on the ohmmeter. For an electret, power it through its resistor: the output pin should sit at a DC voltage between 0 V and the supply, and the signal appears when you speak.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;microphone&lt;/b&gt; turns sound into an electrical signal. Sound is a wave of pressure in the air; it pushes a thin &lt;b&gt;membrane&lt;/b&gt; (diaphragm) back and forth, and the microphone turns that motion into a voltage that follows the sound, as the clip shows.&lt;/p&gt;&lt;h3&gt;Kinds&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Electret:&lt;/b&gt; a capacitor whose membrane is a permanently charged film, with a small JFET inside the capsule. It needs a supply, usually 1.5–10 V through a resistor of 2.2–10 kΩ. It is the one in phones and headsets.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dynamic:&lt;/b&gt; the membrane moves a coil in front of a magnet and induces a voltage, like a tiny generator. It needs no supply.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Piezoelectric:&lt;/b&gt; a crystal that makes a voltage when it is bent.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and connection&lt;/h3&gt;&lt;p&gt;A circle with a bar on one side. On an electret capsule, the terminal joined to the metal case is the &lt;b&gt;negative&lt;/b&gt; one.&lt;/p&gt;&lt;h3&gt;Amplifying&lt;/h3&gt;&lt;p&gt;The signal is only some millivolts, so it goes through an &lt;b&gt;amplifier&lt;/b&gt;; see the amplifier circuit.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;A dynamic microphone's coil reads some hundreds of ohms on the ohmmeter. For an electret, power it through its resistor: the output pin should sit at a DC voltage between 0 V and the supply, and the signal appears when you speak.&lt;/p&gt;</translation>
    </message>
    <message id="Fototransistor_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;phototransistor&lt;/b&gt; is a bipolar transistor whose base is lit through a clear window or lens. Light falling on the base–collector junction frees charges that act as a base current, so the &lt;b&gt;collector current grows with the light&lt;/b&gt;. In the dark only a tiny leakage current flows.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A transistor symbol with two arrows pointing in (the light). Most have only two legs, &lt;b&gt;collector (C)&lt;/b&gt; and &lt;b&gt;emitter (E)&lt;/b&gt;; the base is not brought out. Many are sensitive to infrared and have a dark filter body. Which leg is which depends on the model: check the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Light barriers and counters.&lt;/li&gt;&lt;li&gt;Line-following robots, with an infrared LED beside it.&lt;/li&gt;&lt;li&gt;Optocouplers, which pass a signal through light while keeping two circuits electrically apart.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;How to connect it&lt;/h3&gt;&lt;p&gt;With a resistor from the supply to the collector (10 kΩ, for example), the collector voltage falls as the light grows: a microcontroller can read it.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the ohmmeter (meter's positive on the collector for NPN), the collector–emitter resistance must be very high in the dark and drop clearly when you shine a light on it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;phototransistor&lt;/b&gt; is a bipolar transistor whose base is lit through a clear window or lens. Light falling on the base–collector junction frees charges that act as a base current, so the &lt;b&gt;collector current grows with the light&lt;/b&gt;. In the dark only a tiny leakage current flows.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A transistor symbol with two arrows pointing in (the light). Most have only two legs, &lt;b&gt;collector (C)&lt;/b&gt; and &lt;b&gt;emitter (E)&lt;/b&gt;; the base is not brought out. Many are sensitive to infrared and have a dark filter body. Which leg is which depends on the model: check the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Light barriers and counters.&lt;/li&gt;&lt;li&gt;Line-following robots, with an infrared LED beside it.&lt;/li&gt;&lt;li&gt;Optocouplers, which pass a signal through light while keeping two circuits electrically apart.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;How to connect it&lt;/h3&gt;&lt;p&gt;With a resistor from the supply to the collector (10 kΩ, for example), the collector voltage falls as the light grows: a microcontroller can read it.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the ohmmeter (meter's positive on the collector for NPN), the collector–emitter resistance must be very high in the dark and drop clearly when you shine a light on it.&lt;/p&gt;</translation>
    </message>
    <message id="Capacitor_variavel_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;variable capacitor&lt;/b&gt; is a capacitor whose capacitance can be changed. Capacitance grows with the area of the plates that face each other and falls with the distance between them: &lt;b&gt;C = ε × A / d&lt;/b&gt;. Turning the shaft slides a set of moving plates between fixed ones, changing the overlapping area.&lt;/p&gt;&lt;h3&gt;Kinds&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tuning capacitor:&lt;/b&gt; metal plates in air, from about 10 to 365 pF, turned by a knob. Often two or more sections (gangs) turn together.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Trimmer:&lt;/b&gt; a small capacitor adjusted once with a screwdriver to calibrate a circuit, a few pF to some tens of pF.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Varicap diode:&lt;/b&gt; a diode whose capacitance changes with the reverse voltage, for electronic tuning.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol&lt;/h3&gt;&lt;p&gt;The capacitor symbol crossed by a diagonal arrow (a trimmer has a small T instead of the arrowhead).&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Tuning a radio: with a coil it forms a resonant circuit whose frequency is &lt;b&gt;f = 1 / (2π√(LC))&lt;/b&gt;. Turning the knob changes C and so the station received.&lt;/p&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Bent plates can touch and cause a short: on the ohmmeter the reading must stay &lt;b&gt;open&lt;/b&gt; over the whole turn. Values of some pF need a capacitance meter with a low range.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;variable capacitor&lt;/b&gt; is a capacitor whose capacitance can be changed. Capacitance grows with the area of the plates that face each other and falls with the distance between them: &lt;b&gt;C = ε × A / d&lt;/b&gt;. Turning the shaft slides a set of moving plates between fixed ones, changing the overlapping area.&lt;/p&gt;&lt;h3&gt;Kinds&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tuning capacitor:&lt;/b&gt; metal plates in air, from about 10 to 365 pF, turned by a knob. Often two or more sections (gangs) turn together.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Trimmer:&lt;/b&gt; a small capacitor adjusted once with a screwdriver to calibrate a circuit, a few pF to some tens of pF.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Varicap diode:&lt;/b&gt; a diode whose capacitance changes with the reverse voltage, for electronic tuning.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol&lt;/h3&gt;&lt;p&gt;The capacitor symbol crossed by a diagonal arrow (a trimmer has a small T instead of the arrowhead).&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Tuning a radio: with a coil it forms a resonant circuit whose frequency is &lt;b&gt;f = 1 / (2π√(LC))&lt;/b&gt;. Turning the knob changes C and so the station received.&lt;/p&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Bent plates can touch and cause a short: on the ohmmeter the reading must stay &lt;b&gt;open&lt;/b&gt; over the whole turn. Values of some pF need a capacitance meter with a low range.&lt;/p&gt;</translation>
    </message>
    <message id="TJU_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;unijunction transistor&lt;/b&gt; (UJT) is a bar of N-type silicon with a contact at each end, &lt;b&gt;base 1 (B1)&lt;/b&gt; and &lt;b&gt;base 2 (B2)&lt;/b&gt;, and a P-type &lt;b&gt;emitter (E)&lt;/b&gt; joined to the bar in between. While the emitter voltage is low, almost no current flows into it. When it reaches the &lt;b&gt;peak voltage&lt;/b&gt; V&lt;sub&gt;P&lt;/sub&gt; ≈ η × V&lt;sub&gt;BB&lt;/sub&gt; + 0.6 V, the region from emitter to B1 suddenly conducts (a negative resistance) until the current falls again.&lt;/p&gt;&lt;p&gt;η, the &lt;b&gt;intrinsic standoff ratio&lt;/b&gt;, is usually between 0.5 and 0.8.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A bar with B1 and B2 at its ends and the emitter arrow slanting in. The 2N2646, in a small metal can, is the classic part.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;The &lt;b&gt;relaxation oscillator&lt;/b&gt;: a resistor charges a capacitor on the emitter; at V&lt;sub&gt;P&lt;/sub&gt; the UJT discharges it through B1, and the cycle repeats, giving pulses at f ≈ 1 / (R × C × ln(1/(1 − η))). Those pulses trigger SCRs and TRIACs or drive simple timers.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;Between B1 and B2 the ohmmeter reads the &lt;b&gt;interbase resistance&lt;/b&gt;, about 4.7–9.1 kΩ, the same both ways. Emitter to B1 and emitter to B2 each behave like a diode with the emitter as anode.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;unijunction transistor&lt;/b&gt; (UJT) is a bar of N-type silicon with a contact at each end, &lt;b&gt;base 1 (B1)&lt;/b&gt; and &lt;b&gt;base 2 (B2)&lt;/b&gt;, and a P-type &lt;b&gt;emitter (E)&lt;/b&gt; joined to the bar in between. While the emitter voltage is low, almost no current flows into it. When it reaches the &lt;b&gt;peak voltage&lt;/b&gt; V&lt;sub&gt;P&lt;/sub&gt; ≈ η × V&lt;sub&gt;BB&lt;/sub&gt; + 0.6 V, the region from emitter to B1 suddenly conducts (a negative resistance) until the current falls again.&lt;/p&gt;&lt;p&gt;η, the &lt;b&gt;intrinsic standoff ratio&lt;/b&gt;, is usually between 0.5 and 0.8.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A bar with B1 and B2 at its ends and the emitter arrow slanting in. The 2N2646, in a small metal can, is the classic part.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;The &lt;b&gt;relaxation oscillator&lt;/b&gt;: a resistor charges a capacitor on the emitter; at V&lt;sub&gt;P&lt;/sub&gt; the UJT discharges it through B1, and the cycle repeats, giving pulses at f ≈ 1 / (R × C × ln(1/(1 − η))). Those pulses trigger SCRs and TRIACs or drive simple timers.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;Between B1 and B2 the ohmmeter reads the &lt;b&gt;interbase resistance&lt;/b&gt;, about 4.7–9.1 kΩ, the same both ways. Emitter to B1 and emitter to B2 each behave like a diode with the emitter as anode.&lt;/p&gt;</translation>
    </message>
    <message id="Led_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;LED&lt;/b&gt; (light-emitting diode) is a diode that gives off light when current flows through it forward, from &lt;b&gt;anode (A)&lt;/b&gt; to &lt;b&gt;cathode (K)&lt;/b&gt;. The colour depends on the semiconductor, and so does its &lt;b&gt;forward voltage&lt;/b&gt;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;red: about 1.8–2.0 V; yellow: 2.0–2.2 V;&lt;/li&gt;&lt;li&gt;green: 2.0–2.2 V for the common yellowish green, 3.0–3.2 V for a bright pure green;&lt;/li&gt;&lt;li&gt;blue and white: 3.0–3.3 V.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A typical 5 mm LED works at &lt;b&gt;10–20 mA&lt;/b&gt;. It withstands only about 5 V in reverse.&lt;/p&gt;&lt;h3&gt;Identifying the leads&lt;/h3&gt;&lt;p&gt;The &lt;b&gt;longer leg is the anode&lt;/b&gt;; the cathode is the shorter leg, on the side where the rim of the body is flat.&lt;/p&gt;&lt;h3&gt;Always with a resistor&lt;/h3&gt;&lt;p&gt;An LED connected straight to a battery draws too much current and burns. A series resistor sets the current: &lt;b&gt;R = (V&lt;sub&gt;supply&lt;/sub&gt; − V&lt;sub&gt;LED&lt;/sub&gt;) / I&lt;/b&gt;. Example: a red LED on 5 V at 15 mA needs (5 − 2) / 0.015 = 200 Ω; use 220 Ω. The calculator does the arithmetic.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Indicators, displays, lamps and infrared remote controls.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the diode range, red probe on the anode: the meter reads its forward voltage and the LED may glow faintly. Reversed it reads open.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;LED&lt;/b&gt; (light-emitting diode) is a diode that gives off light when current flows through it forward, from &lt;b&gt;anode (A)&lt;/b&gt; to &lt;b&gt;cathode (K)&lt;/b&gt;. The colour depends on the semiconductor, and so does its &lt;b&gt;forward voltage&lt;/b&gt;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;red: about 1.8–2.0 V; yellow: 2.0–2.2 V;&lt;/li&gt;&lt;li&gt;green: 2.0–2.2 V for the common yellowish green, 3.0–3.2 V for a bright pure green;&lt;/li&gt;&lt;li&gt;blue and white: 3.0–3.3 V.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A typical 5 mm LED works at &lt;b&gt;10–20 mA&lt;/b&gt;. It withstands only about 5 V in reverse.&lt;/p&gt;&lt;h3&gt;Identifying the leads&lt;/h3&gt;&lt;p&gt;The &lt;b&gt;longer leg is the anode&lt;/b&gt;; the cathode is the shorter leg, on the side where the rim of the body is flat.&lt;/p&gt;&lt;h3&gt;Always with a resistor&lt;/h3&gt;&lt;p&gt;An LED connected straight to a battery draws too much current and burns. A series resistor sets the current: &lt;b&gt;R = (V&lt;sub&gt;supply&lt;/sub&gt; − V&lt;sub&gt;LED&lt;/sub&gt;) / I&lt;/b&gt;. Example: a red LED on 5 V at 15 mA needs (5 − 2) / 0.015 = 200 Ω; use 220 Ω. The calculator does the arithmetic.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Indicators, displays, lamps and infrared remote controls.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the diode range, red probe on the anode: the meter reads its forward voltage and the LED may glow faintly. Reversed it reads open.&lt;/p&gt;</translation>
    </message>
    <message id="gerador_dc_legenda">
        <source>Inside the dynamo the turning coil's voltage still alternates, so the needle, wired straight to the coil, swings both ways; the commutator and its brushes hand the outside circuit one polarity only.</source>
        <translation>Inside the dynamo the turning coil's voltage still alternates, so the needle, wired straight to the coil, swings both ways; the commutator and its brushes hand the outside circuit one polarity only.</translation>
    </message>
    <message id="dial_posicao">
        <source>Dial: %1</source>
        <translation>Dial: %1</translation>
    </message>
    <message id="dial_desligado">
        <source>off</source>
        <translation>off</translation>
    </message>
    <message id="dial_diodo">
        <source>diode test</source>
        <translation>diode test</translation>
    </message>
    <message id="dial_volts_dc">
        <source>%1 volts DC</source>
        <translation>%1 volts DC</translation>
    </message>
    <message id="dial_milivolts_dc">
        <source>%1 millivolts DC</source>
        <translation>%1 millivolts DC</translation>
    </message>
    <message id="dial_volts_ac">
        <source>%1 volts AC</source>
        <translation>%1 volts AC</translation>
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
        <translation>ohms, times %1</translation>
    </message>
    <message id="dial_amperes_dc">
        <source>%1 amps DC</source>
        <translation>%1 amps DC</translation>
    </message>
    <message id="dial_miliamperes_dc">
        <source>%1 milliamps DC</source>
        <translation>%1 milliamps DC</translation>
    </message>
    <message id="dial_microamperes_dc">
        <source>%1 microamps DC</source>
        <translation>%1 microamps DC</translation>
    </message>
    <message id="visor_leitura">
        <source>Display: %1</source>
        <translation>Display: %1</translation>
    </message>
    <message id="visor_apagado">
        <source>Display: blank</source>
        <translation>Display: blank</translation>
    </message>
    <message id="visor_fora">
        <source>Display: 1, out of range</source>
        <translation>Display: 1, out of range</translation>
    </message>
    <message id="agulha_ohms">
        <source>Needle: about %1 ohms</source>
        <translation>Needle: about %1 ohms</translation>
    </message>
    <message id="agulha_infinito">
        <source>Needle: infinite</source>
        <translation>Needle: infinite</translation>
    </message>
    <message id="ponteira_verm_nome">
        <source>Red probe</source>
        <translation>Red probe</translation>
    </message>
    <message id="ponteira_preta_nome">
        <source>Black probe</source>
        <translation>Black probe</translation>
    </message>
    <message id="ponteira_falada">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="ponteira_no_terminal">
        <source>on terminal %1 of %2</source>
        <translation>on terminal %1 of %2</translation>
    </message>
    <message id="ponteira_no_suporte">
        <source>in its holder</source>
        <translation>in its holder</translation>
    </message>
    <message id="ponteira_na_bancada">
        <source>on the bench</source>
        <translation>on the bench</translation>
    </message>
    <message id="ponteira_dica">
        <source>Space moves it to the next terminal, then back to its holder.</source>
        <translation>Space moves it to the next terminal, then back to its holder.</translation>
    </message>
    <message id="calc_coluna_digito1">
        <source>1st digit</source>
        <translation>1st digit</translation>
    </message>
    <message id="calc_coluna_digito2">
        <source>2nd digit</source>
        <translation>2nd digit</translation>
    </message>
    <message id="calc_coluna_digito3">
        <source>3rd digit</source>
        <translation>3rd digit</translation>
    </message>
    <message id="calc_coluna_multiplicador">
        <source>multiplier</source>
        <translation>multiplier</translation>
    </message>
    <message id="calc_coluna_tolerancia">
        <source>tolerance</source>
        <translation>tolerance</translation>
    </message>
    <message id="calc_botao_cor_falado">
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message id="condicao_falada">
        <source>Condition: %1</source>
        <translation>Condition: %1</translation>
    </message>
    <message id="calc_cores_resultado_falado">
        <source>Value: %1, tolerance ± %2 %</source>
        <translation>Value: %1, tolerance ± %2 %</translation>
    </message>
    <message id="game_pontos_falado">
        <source>Score: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message id="rolagem_texto">
        <source>Text: arrow keys scroll it</source>
        <translation>Text: arrow keys scroll it</translation>
    </message>
    <message id="camera_teclas">
        <source>Picture: arrow keys move it</source>
        <translation>Picture: arrow keys move it</translation>
    </message>
    <message id="dial_dica">
        <source>The arrow keys turn the dial one position.</source>
        <translation>The arrow keys turn the dial one position.</translation>
    </message>
    <message id="acesso_abrir">
        <source>Open %1</source>
        <translation>Open %1</translation>
    </message>
    <message id="led_calc_fonte_baixa">
        <source>The supply must be above 2 V</source>
        <translation>The supply must be above 2 V</translation>
    </message>
    <message id="zener_fonte_baixa">
        <source>The supply must be above the Zener voltage</source>
        <translation>The supply must be above the Zener voltage</translation>
    </message>
    <message id="zener_negativo">
        <source>The power rating and the Zener voltage cannot be negative</source>
        <translation>The power rating and the Zener voltage cannot be negative</translation>
    </message>
    <message id="resistencia_negativa">
        <source>A resistance cannot be negative</source>
        <translation>A resistance cannot be negative</translation>
    </message>
    <message id="medicoes_capacitor_mostra_bom">
        <source>A good capacitor charges from the meter: the count climbs step by step, then shows over range (1 and blanks).</source>
        <translation>A good capacitor charges from the meter: the count climbs step by step, then shows over range (1 and blanks).</translation>
    </message>
    <message id="medicoes_capacitor_mostra_seco">
        <source>A dried-out capacitor has lost most of its capacitance: it charges in a moment and reaches over range much sooner than a good one.</source>
        <translation>A dried-out capacitor has lost most of its capacitance: it charges in a moment and reaches over range much sooner than a good one.</translation>
    </message>
    <message id="medicoes_capacitor_mostra_curto">
        <source>A shorted capacitor does not charge: it reads about 0 at once, either way round, and stays there.</source>
        <translation>A shorted capacitor does not charge: it reads about 0 at once, either way round, and stays there.</translation>
    </message>
    <message id="medicoes_video_zero">
        <source>Touch the two tips together: the display reads 0. This zero check shows the meter and its leads are good.</source>
        <translation>Touch the two tips together: the display reads 0. This zero check shows the meter and its leads are good.</translation>
    </message>
    <message id="CI_busca_dica">
        <source>Number or function</source>
        <translation>Number or function</translation>
    </message>
    <message id="CI_busca_nome">
        <source>Find a chip</source>
        <translation>Find a chip</translation>
    </message>
    <message id="CI_busca_nada">
        <source>No chip matches that.</source>
        <translation>No chip matches that.</translation>
    </message>
    <message id="CI_lista">
        <source>All chips by family</source>
        <translation>All chips by family</translation>
    </message>
    <message id="CI_lista_fechar">
        <source>Close the list</source>
        <translation>Close the list</translation>
    </message>
    <message id="CI_mais_chips">
        <source>More chips</source>
        <translation>More chips</translation>
    </message>
    <message id="CI_serie_74">
        <source>74 series</source>
        <translation>74 series</translation>
    </message>
    <message id="CI_mais_titulo">
        <source>More chips</source>
        <translation>More chips</translation>
    </message>
    <message id="CI_grupo_portas">
        <source>Logic gates</source>
        <translation>Logic gates</translation>
    </message>
    <message id="CI_grupo_buffers">
        <source>Buffers and transceivers</source>
        <translation>Buffers and transceivers</translation>
    </message>
    <message id="CI_grupo_flipflops">
        <source>Flip-flops and latches</source>
        <translation>Flip-flops and latches</translation>
    </message>
    <message id="CI_grupo_registradores">
        <source>Registers</source>
        <translation>Registers</translation>
    </message>
    <message id="CI_grupo_contadores">
        <source>Counters</source>
        <translation>Counters</translation>
    </message>
    <message id="CI_grupo_decodificadores">
        <source>Decoders and encoders</source>
        <translation>Decoders and encoders</translation>
    </message>
    <message id="CI_grupo_multiplexadores">
        <source>Multiplexers</source>
        <translation>Multiplexers</translation>
    </message>
    <message id="CI_grupo_chaves_analogicas">
        <source>Analogue switches</source>
        <translation>Analogue switches</translation>
    </message>
    <message id="CI_grupo_aritmetica">
        <source>Arithmetic and comparison</source>
        <translation>Arithmetic and comparison</translation>
    </message>
    <message id="CI_grupo_temporizadores">
        <source>Timers and monostables</source>
        <translation>Timers and monostables</translation>
    </message>
    <message id="CI_grupo_amp_op">
        <source>Operational amplifiers</source>
        <translation>Operational amplifiers</translation>
    </message>
    <message id="CI_grupo_comparadores">
        <source>Voltage comparators</source>
        <translation>Voltage comparators</translation>
    </message>
    <message id="CI_grupo_audio">
        <source>Audio amplifiers</source>
        <translation>Audio amplifiers</translation>
    </message>
    <message id="CI_grupo_reguladores">
        <source>Regulators and references</source>
        <translation>Regulators and references</translation>
    </message>
    <message id="CI_grupo_sensores">
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message id="CI_grupo_optoacopladores">
        <source>Optocouplers</source>
        <translation>Optocouplers</translation>
    </message>
    <message id="CI_grupo_drivers">
        <source>Drivers</source>
        <translation>Drivers</translation>
    </message>
    <message id="CI_grupo_interface">
        <source>Interface and conversion</source>
        <translation>Interface and conversion</translation>
    </message>
    <message id="CI_grupo_memorias">
        <source>Memories</source>
        <translation>Memories</translation>
    </message>
    <message id="CI_grupo_microcontroladores">
        <source>Microcontrollers</source>
        <translation>Microcontrollers</translation>
    </message>
    <message id="CIM_NE555_f">
        <source>Timer: monostable or astable</source>
        <translation>Timer: monostable or astable</translation>
    </message>
    <message id="CIM_NE555_uso">
        <source>Blinks LEDs, makes tones and sets delays with one resistor and capacitor.</source>
        <translation>Blinks LEDs, makes tones and sets delays with one resistor and capacitor.</translation>
    </message>
    <message id="CIM_NE556_f">
        <source>2 × timer: two 555s in one package</source>
        <translation>2 × timer: two 555s in one package</translation>
    </message>
    <message id="CIM_NE556_uso">
        <source>One timer gates another: a tone that beeps on and off.</source>
        <translation>One timer gates another: a tone that beeps on and off.</translation>
    </message>
    <message id="CIM_LM741_f">
        <source>Operational amplifier, single</source>
        <translation>Operational amplifier, single</translation>
    </message>
    <message id="CIM_LM741_uso">
        <source>The classic op-amp of textbooks: amplifiers, comparators, filters.</source>
        <translation>The classic op-amp of textbooks: amplifiers, comparators, filters.</translation>
    </message>
    <message id="CIM_LM358_f">
        <source>2 × operational amplifier, single supply</source>
        <translation>2 × operational amplifier, single supply</translation>
    </message>
    <message id="CIM_LM358_uso">
        <source>Amplifies sensor signals from a single 5 V supply, as on an Arduino.</source>
        <translation>Amplifies sensor signals from a single 5 V supply, as on an Arduino.</translation>
    </message>
    <message id="CIM_LM324_f">
        <source>4 × operational amplifier, single supply</source>
        <translation>4 × operational amplifier, single supply</translation>
    </message>
    <message id="CIM_LM324_uso">
        <source>Four amplifiers or comparators for filters and level detectors.</source>
        <translation>Four amplifiers or comparators for filters and level detectors.</translation>
    </message>
    <message id="CIM_TL072_f">
        <source>2 × low-noise JFET-input operational amplifier</source>
        <translation>2 × low-noise JFET-input operational amplifier</translation>
    </message>
    <message id="CIM_TL072_uso">
        <source>Audio preamplifiers, tone controls and guitar effects.</source>
        <translation>Audio preamplifiers, tone controls and guitar effects.</translation>
    </message>
    <message id="CIM_TL074_f">
        <source>4 × low-noise JFET-input operational amplifier</source>
        <translation>4 × low-noise JFET-input operational amplifier</translation>
    </message>
    <message id="CIM_TL074_uso">
        <source>Active audio filters and mixers with four stages in one chip.</source>
        <translation>Active audio filters and mixers with four stages in one chip.</translation>
    </message>
    <message id="CIM_NE5532_f">
        <source>2 × low-noise audio operational amplifier</source>
        <translation>2 × low-noise audio operational amplifier</translation>
    </message>
    <message id="CIM_NE5532_uso">
        <source>Microphone preamplifiers and headphone stages in hi-fi and studio gear.</source>
        <translation>Microphone preamplifiers and headphone stages in hi-fi and studio gear.</translation>
    </message>
    <message id="CIM_LM393_f">
        <source>2 × voltage comparator, open-collector outputs</source>
        <translation>2 × voltage comparator, open-collector outputs</translation>
    </message>
    <message id="CIM_LM393_uso">
        <source>Turns a light or moisture sensor into an on/off signal, as on sensor modules.</source>
        <translation>Turns a light or moisture sensor into an on/off signal, as on sensor modules.</translation>
    </message>
    <message id="CIM_LM339_f">
        <source>4 × voltage comparator, open-collector outputs</source>
        <translation>4 × voltage comparator, open-collector outputs</translation>
    </message>
    <message id="CIM_LM339_uso">
        <source>Battery level indicators and window detectors with several thresholds.</source>
        <translation>Battery level indicators and window detectors with several thresholds.</translation>
    </message>
    <message id="CIM_LM386_f">
        <source>Low-voltage audio power amplifier</source>
        <translation>Low-voltage audio power amplifier</translation>
    </message>
    <message id="CIM_LM386_uso">
        <source>Drives a small loudspeaker from a 9 V battery.</source>
        <translation>Drives a small loudspeaker from a 9 V battery.</translation>
    </message>
    <message id="CIM_L7805_f">
        <source>Fixed voltage regulator, +5 V, 1.5 A</source>
        <translation>Fixed voltage regulator, +5 V, 1.5 A</translation>
    </message>
    <message id="CIM_L7805_uso">
        <source>Makes a steady 5 V for logic and microcontrollers from 7 to 25 V.</source>
        <translation>Makes a steady 5 V for logic and microcontrollers from 7 to 25 V.</translation>
    </message>
    <message id="CIM_L7812_f">
        <source>Fixed voltage regulator, +12 V, 1.5 A</source>
        <translation>Fixed voltage regulator, +12 V, 1.5 A</translation>
    </message>
    <message id="CIM_L7812_uso">
        <source>Steady 12 V for relays, fans and amplifiers from a higher supply.</source>
        <translation>Steady 12 V for relays, fans and amplifiers from a higher supply.</translation>
    </message>
    <message id="CIM_L7905_f">
        <source>Fixed voltage regulator, −5 V, 1.5 A</source>
        <translation>Fixed voltage regulator, −5 V, 1.5 A</translation>
    </message>
    <message id="CIM_L7905_uso">
        <source>The negative rail of a symmetric supply for op-amps.</source>
        <translation>The negative rail of a symmetric supply for op-amps.</translation>
    </message>
    <message id="CIM_LM317_f">
        <source>Adjustable voltage regulator, 1.25 to 37 V, 1.5 A</source>
        <translation>Adjustable voltage regulator, 1.25 to 37 V, 1.5 A</translation>
    </message>
    <message id="CIM_LM317_uso">
        <source>A bench supply whose voltage two resistors or a potentiometer set.</source>
        <translation>A bench supply whose voltage two resistors or a potentiometer set.</translation>
    </message>
    <message id="CIM_AMS1117_3_3_f">
        <source>Low-dropout regulator, 3.3 V, 1 A</source>
        <translation>Low-dropout regulator, 3.3 V, 1 A</translation>
    </message>
    <message id="CIM_AMS1117_3_3_uso">
        <source>Powers ESP8266/ESP32 boards and 3.3 V sensors from 5 V USB.</source>
        <translation>Powers ESP8266/ESP32 boards and 3.3 V sensors from 5 V USB.</translation>
    </message>
    <message id="CIM_TL431_f">
        <source>Adjustable shunt voltage reference, 2.5 to 36 V</source>
        <translation>Adjustable shunt voltage reference, 2.5 to 36 V</translation>
    </message>
    <message id="CIM_TL431_uso">
        <source>Sets the output voltage in phone chargers and precise references.</source>
        <translation>Sets the output voltage in phone chargers and precise references.</translation>
    </message>
    <message id="CIM_LM35_f">
        <source>Temperature sensor, 10 mV per °C</source>
        <translation>Temperature sensor, 10 mV per °C</translation>
    </message>
    <message id="CIM_LM35_uso">
        <source>Read by an Arduino's analogue input: 250 mV is 25 °C.</source>
        <translation>Read by an Arduino's analogue input: 250 mV is 25 °C.</translation>
    </message>
    <message id="CIM_DS18B20_f">
        <source>Digital temperature sensor, 1-Wire bus</source>
        <translation>Digital temperature sensor, 1-Wire bus</translation>
    </message>
    <message id="CIM_DS18B20_uso">
        <source>Many waterproof probes on one Arduino pin.</source>
        <translation>Many waterproof probes on one Arduino pin.</translation>
    </message>
    <message id="CIM_PC817_f">
        <source>Optocoupler, phototransistor output</source>
        <translation>Optocoupler, phototransistor output</translation>
    </message>
    <message id="CIM_PC817_uso">
        <source>Carries a signal across an isolation gap, as in switching power supplies.</source>
        <translation>Carries a signal across an isolation gap, as in switching power supplies.</translation>
    </message>
    <message id="CIM_4N35_f">
        <source>Optocoupler, phototransistor output with base pin</source>
        <translation>Optocoupler, phototransistor output with base pin</translation>
    </message>
    <message id="CIM_4N35_uso">
        <source>Lets a microcontroller switch a circuit it must not touch electrically.</source>
        <translation>Lets a microcontroller switch a circuit it must not touch electrically.</translation>
    </message>
    <message id="CIM_MOC3021_f">
        <source>Optocoupler, triac driver output</source>
        <translation>Optocoupler, triac driver output</translation>
    </message>
    <message id="CIM_MOC3021_uso">
        <source>Triggers a triac to switch mains lamps and heaters safely.</source>
        <translation>Triggers a triac to switch mains lamps and heaters safely.</translation>
    </message>
    <message id="CIM_ULN2003A_f">
        <source>7 × Darlington driver, 500 mA, with clamp diodes</source>
        <translation>7 × Darlington driver, 500 mA, with clamp diodes</translation>
    </message>
    <message id="CIM_ULN2003A_uso">
        <source>Drives the 28BYJ-48 stepper motor, relays and lamps from logic pins.</source>
        <translation>Drives the 28BYJ-48 stepper motor, relays and lamps from logic pins.</translation>
    </message>
    <message id="CIM_ULN2803A_f">
        <source>8 × Darlington driver, 500 mA, with clamp diodes</source>
        <translation>8 × Darlington driver, 500 mA, with clamp diodes</translation>
    </message>
    <message id="CIM_ULN2803A_uso">
        <source>Eight relays or LED strips from one 8-bit port.</source>
        <translation>Eight relays or LED strips from one 8-bit port.</translation>
    </message>
    <message id="CIM_L293D_f">
        <source>4 × half-H driver, 600 mA, with clamp diodes</source>
        <translation>4 × half-H driver, 600 mA, with clamp diodes</translation>
    </message>
    <message id="CIM_L293D_uso">
        <source>Runs two DC motors forwards and backwards in robot cars.</source>
        <translation>Runs two DC motors forwards and backwards in robot cars.</translation>
    </message>
    <message id="CIM_MAX7219_f">
        <source>8-digit LED display driver, serial input</source>
        <translation>8-digit LED display driver, serial input</translation>
    </message>
    <message id="CIM_MAX7219_uso">
        <source>Drives 8 × 8 LED matrices and 7-segment displays with three wires.</source>
        <translation>Drives 8 × 8 LED matrices and 7-segment displays with three wires.</translation>
    </message>
    <message id="CIM_MAX232_f">
        <source>2 × RS-232 driver and receiver, 5 V supply</source>
        <translation>2 × RS-232 driver and receiver, 5 V supply</translation>
    </message>
    <message id="CIM_MAX232_uso">
        <source>Connects a microcontroller's serial port to a computer's COM port.</source>
        <translation>Connects a microcontroller's serial port to a computer's COM port.</translation>
    </message>
    <message id="CIM_PCF8574_f">
        <source>8-bit I/O expander, I²C bus</source>
        <translation>8-bit I/O expander, I²C bus</translation>
    </message>
    <message id="CIM_PCF8574_uso">
        <source>The backpack that drives a 16 × 2 LCD with two wires.</source>
        <translation>The backpack that drives a 16 × 2 LCD with two wires.</translation>
    </message>
    <message id="CIM_MCP3008_f">
        <source>8-channel 10-bit analogue-to-digital converter, SPI</source>
        <translation>8-channel 10-bit analogue-to-digital converter, SPI</translation>
    </message>
    <message id="CIM_MCP3008_uso">
        <source>Gives a Raspberry Pi the analogue inputs it lacks.</source>
        <translation>Gives a Raspberry Pi the analogue inputs it lacks.</translation>
    </message>
    <message id="CIM_DS1307_f">
        <source>Real-time clock with calendar, I²C bus</source>
        <translation>Real-time clock with calendar, I²C bus</translation>
    </message>
    <message id="CIM_DS1307_uso">
        <source>Keeps date and time on a coin cell while the project is off.</source>
        <translation>Keeps date and time on a coin cell while the project is off.</translation>
    </message>
    <message id="CIM_24LC256_f">
        <source>Serial EEPROM, 256 kbit (32 KB), I²C bus</source>
        <translation>Serial EEPROM, 256 kbit (32 KB), I²C bus</translation>
    </message>
    <message id="CIM_24LC256_uso">
        <source>Stores settings and logged readings that survive a power cut.</source>
        <translation>Stores settings and logged readings that survive a power cut.</translation>
    </message>
    <message id="CIM_ATmega328P_P_f">
        <source>8-bit AVR microcontroller, 32 KB flash</source>
        <translation>8-bit AVR microcontroller, 32 KB flash</translation>
    </message>
    <message id="CIM_ATmega328P_P_uso">
        <source>The heart of the Arduino Uno, also used alone on a breadboard.</source>
        <translation>The heart of the Arduino Uno, also used alone on a breadboard.</translation>
    </message>
    <message id="CIM_ATtiny85_20P_f">
        <source>8-bit AVR microcontroller, 8 KB flash, 8 pins</source>
        <translation>8-bit AVR microcontroller, 8 KB flash, 8 pins</translation>
    </message>
    <message id="CIM_ATtiny85_20P_uso">
        <source>Small projects programmed from the Arduino IDE: blinkers, sensors, wearables.</source>
        <translation>Small projects programmed from the Arduino IDE: blinkers, sensors, wearables.</translation>
    </message>
    <message id="CIM_CD4001_f">
        <source>4 × 2-input NOR gate, CMOS</source>
        <translation>4 × 2-input NOR gate, CMOS</translation>
    </message>
    <message id="CIM_CD4001_uso">
        <source>Set-reset latches and simple oscillators from 3 to 15 V.</source>
        <translation>Set-reset latches and simple oscillators from 3 to 15 V.</translation>
    </message>
    <message id="CIM_CD4011_f">
        <source>4 × 2-input NAND gate, CMOS</source>
        <translation>4 × 2-input NAND gate, CMOS</translation>
    </message>
    <message id="CIM_CD4011_uso">
        <source>Touch switches, alarms and astable oscillators in starter kits.</source>
        <translation>Touch switches, alarms and astable oscillators in starter kits.</translation>
    </message>
    <message id="CIM_CD4069_f">
        <source>6 × inverter, CMOS</source>
        <translation>6 × inverter, CMOS</translation>
    </message>
    <message id="CIM_CD4069_uso">
        <source>Crystal and RC oscillators, and signal inversion from 3 to 15 V.</source>
        <translation>Crystal and RC oscillators, and signal inversion from 3 to 15 V.</translation>
    </message>
    <message id="CIM_CD4013_f">
        <source>2 × D flip-flop with set and reset, CMOS</source>
        <translation>2 × D flip-flop with set and reset, CMOS</translation>
    </message>
    <message id="CIM_CD4013_uso">
        <source>Push-button on/off toggles and divide-by-two stages.</source>
        <translation>Push-button on/off toggles and divide-by-two stages.</translation>
    </message>
    <message id="CIM_CD4017_f">
        <source>Decade counter with 10 decoded outputs, CMOS</source>
        <translation>Decade counter with 10 decoded outputs, CMOS</translation>
    </message>
    <message id="CIM_CD4017_uso">
        <source>LED chasers and sequencers clocked by a 555.</source>
        <translation>LED chasers and sequencers clocked by a 555.</translation>
    </message>
    <message id="CIM_CD4040_f">
        <source>12-stage binary ripple counter, CMOS</source>
        <translation>12-stage binary ripple counter, CMOS</translation>
    </message>
    <message id="CIM_CD4040_uso">
        <source>Divides a clock down to slow blinks and long delays.</source>
        <translation>Divides a clock down to slow blinks and long delays.</translation>
    </message>
    <message id="CIM_CD4066_f">
        <source>4 × bilateral analogue switch, CMOS</source>
        <translation>4 × bilateral analogue switch, CMOS</translation>
    </message>
    <message id="CIM_CD4066_uso">
        <source>Switches audio signals or simulates button presses from logic pins.</source>
        <translation>Switches audio signals or simulates button presses from logic pins.</translation>
    </message>
    <message id="CIM_CD4051_f">
        <source>8-channel analogue multiplexer/demultiplexer, CMOS</source>
        <translation>8-channel analogue multiplexer/demultiplexer, CMOS</translation>
    </message>
    <message id="CIM_CD4051_uso">
        <source>Reads eight potentiometers or sensors through one analogue input.</source>
        <translation>Reads eight potentiometers or sensors through one analogue input.</translation>
    </message>
    <message id="CIM_CD4511_f">
        <source>BCD to 7-segment decoder/driver with latch, CMOS</source>
        <translation>BCD to 7-segment decoder/driver with latch, CMOS</translation>
    </message>
    <message id="CIM_CD4511_uso">
        <source>Shows a counter's digit on a common-cathode display.</source>
        <translation>Shows a counter's digit on a common-cathode display.</translation>
    </message>
    <message id="circuitos_vivos_titulo">
        <source>Live circuits</source>
        <translation>Live circuits</translation>
    </message>
    <message id="circuitos_vivos_menu">
        <source>Live circuits</source>
        <translation>Live circuits</translation>
    </message>
    <message id="circuitos_aba_divisor">
        <source>Divider</source>
        <translation>Divider</translation>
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
        <translation>AC</translation>
    </message>
    <message id="circuitos_dica_divisor">
        <source>Two resistors share the battery's voltage. Open the yellow link and put the meter in its place to read the current.</source>
        <translation>Two resistors share the battery's voltage. Open the yellow link and put the meter in its place to read the current.</translation>
    </message>
    <message id="circuitos_dica_led">
        <source>The resistor sets the LED's current. Measure the voltage across the LED, then its current in series.</source>
        <translation>The resistor sets the LED's current. Measure the voltage across the LED, then its current in series.</translation>
    </message>
    <message id="circuitos_dica_zener">
        <source>The Zener holds the output near 5.1 V. Switch the load on and off and watch the output stay put.</source>
        <translation>The Zener holds the output near 5.1 V. Switch the load on and off and watch the output stay put.</translation>
    </message>
    <message id="circuitos_dica_transistor">
        <source>A small base current switches the BC547 on and lights the LED. Flip the base switch and measure the collector.</source>
        <translation>A small base current switches the BC547 on and lights the LED. Flip the base switch and measure the collector.</translation>
    </message>
    <message id="circuitos_dica_alta">
        <source>Two 1 MΩ resistors: the middle should read 4.5 V, but the meter's own 10 MΩ pulls it down.</source>
        <translation>Two 1 MΩ resistors: the middle should read 4.5 V, but the meter's own 10 MΩ pulls it down.</translation>
    </message>
    <message id="circuitos_dica_transformador">
        <source>The transformer's secondary gives 12 V AC. Use the AC ranges: a DC range reads nothing here.</source>
        <translation>The transformer's secondary gives 12 V AC. Use the AC ranges: a DC range reads nothing here.</translation>
    </message>
    <message id="circuitos_sem_ngspice">
        <source>The circuit solver (ngspice) is not installed: no reading.</source>
        <translation>The circuit solver (ngspice) is not installed: no reading.</translation>
    </message>
    <message id="circuitos_no_solto">
        <source>A point of the circuit is connected to nothing: no reading.</source>
        <translation>A point of the circuit is connected to nothing: no reading.</translation>
    </message>
    <message id="circuitos_nao_converge">
        <source>This circuit could not be solved: no reading.</source>
        <translation>This circuit could not be solved: no reading.</translation>
    </message>
    <message id="circuitos_ohm_energizado">
        <source>The circuit is powered: this is not a resistance measurement. Switch it off first.</source>
        <translation>The circuit is powered: this is not a resistance measurement. Switch it off first.</translation>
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
        <translation>amperes</translation>
    </message>
    <message id="circuitos_unidade_miliamperes">
        <source>milliamperes</source>
        <translation>milliamperes</translation>
    </message>
    <message id="circuitos_unidade_microamperes">
        <source>microamperes</source>
        <translation>microamperes</translation>
    </message>
    <message id="circuitos_unidade_volts_ac">
        <source>volts AC</source>
        <translation>volts AC</translation>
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
        <translation>The fuse has blown: a current range is almost a short circuit, and it was put across a voltage. Every current range now reads 0 until you replace the fuse.</translation>
    </message>
    <message id="circuitos_licao_plugue">
        <source>The red plug is in the 10 A jack: on a voltage range the meter reads 0, and the 10 A shunt shorts what the tips touch. Move it to VΩmA.</source>
        <translation>The red plug is in the 10 A jack: on a voltage range the meter reads 0, and the 10 A shunt shorts what the tips touch. Move it to VΩmA.</translation>
    </message>
    <message id="circuitos_licao_fora">
        <source>Over range: the value is more than this range can show. Turn the dial to a larger range.</source>
        <translation>Over range: the value is more than this range can show. Turn the dial to a larger range.</translation>
    </message>
    <message id="circuitos_licao_serie">
        <source>To measure a current, open a yellow link and put the tips on its two ends, so the current flows through the meter.</source>
        <translation>To measure a current, open a yellow link and put the tips on its two ends, so the current flows through the meter.</translation>
    </message>
    <message id="circuitos_cor_vermelho">
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message id="circuitos_cor_verde">
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message id="circuitos_cor_azul">
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message id="circuitos_valor_falado">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="circuitos_valor_menos">
        <source>Lower %1</source>
        <translation>Lower %1</translation>
    </message>
    <message id="circuitos_parte_r1">
        <source>Resistor R1</source>
        <translation>Resistor R1</translation>
    </message>
    <message id="circuitos_parte_r2">
        <source>Resistor R2</source>
        <translation>Resistor R2</translation>
    </message>
    <message id="circuitos_parte_rs">
        <source>Series resistor</source>
        <translation>Series resistor</translation>
    </message>
    <message id="circuitos_parte_rl">
        <source>Load resistor</source>
        <translation>Load resistor</translation>
    </message>
    <message id="circuitos_parte_rc">
        <source>Collector resistor</source>
        <translation>Collector resistor</translation>
    </message>
    <message id="circuitos_parte_rb">
        <source>Base resistor</source>
        <translation>Base resistor</translation>
    </message>
    <message id="circuitos_parte_bateria">
        <source>Battery</source>
        <translation>Battery</translation>
    </message>
    <message id="circuitos_parte_led">
        <source>LED colour</source>
        <translation>LED colour</translation>
    </message>
    <message id="circuitos_parte_lampada">
        <source>Lamp</source>
        <translation>Lamp</translation>
    </message>
    <message id="circuitos_ligacao_falada">
        <source>Wire link: tap to lift it or put it back</source>
        <translation>Wire link: tap to lift it or put it back</translation>
    </message>
    <message id="circuitos_chave_falada">
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message id="circuitos_plugue_10A">
        <source>Red plug, in the 10 A jack</source>
        <translation>Red plug, in the 10 A jack</translation>
    </message>
    <message id="circuitos_plugue_VOmA">
        <source>Red plug, in the VΩmA jack</source>
        <translation>Red plug, in the VΩmA jack</translation>
    </message>
    <message id="circuitos_trocar_fusivel">
        <source>Replace fuse</source>
        <translation>Replace fuse</translation>
    </message>
    <message id="circuitos_montar">
        <source>Build it and measure</source>
        <translation>Build it and measure</translation>
    </message>
    <message id="circuitos_vivos_tutorial">
        <source>&lt;b&gt;1.&lt;/b&gt; Choose a circuit with the tabs; tap a value to change it.&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; A voltage: turn the dial to a V range and touch two points with the tips.&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; A current: tap a yellow link to lift it, turn to an A range, and put the tips on its two ends.&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; The 10 A range needs the red plug in the 10A jack: drag it there, and back for everything else.</source>
        <translation>&lt;b&gt;1.&lt;/b&gt; Choose a circuit with the tabs; tap a value to change it.&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; A voltage: turn the dial to a V range and touch two points with the tips.&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; A current: tap a yellow link to lift it, turn to an A range, and put the tips on its two ends.&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; The 10 A range needs the red plug in the 10A jack: drag it there, and back for everything else.</translation>
    </message>
    <message id="pratica_titulo">
        <source>Practice</source>
        <translation>Practice</translation>
    </message>
    <message id="pratica_subtitulo">
        <source>Find out for yourself: each mission hides the part's state. Measure it on the bench, then answer.</source>
        <translation>Find out for yourself: each mission hides the part's state. Measure it on the bench, then answer.</translation>
    </message>
    <message id="pratica_feitas">
        <source>Missions done: %1 of %2</source>
        <translation>Missions done: %1 of %2</translation>
    </message>
    <message id="pratica_feita">
        <source>Done · best streak %1</source>
        <translation>Done · best streak %1</translation>
    </message>
    <message id="pratica_nao_feita">
        <source>Not done yet</source>
        <translation>Not done yet</translation>
    </message>
    <message id="pratica_sair">
        <source>Leave the mission</source>
        <translation>Leave the mission</translation>
    </message>
    <message id="pratica_responder">
        <source>Answer: %1</source>
        <translation>Answer: %1</translation>
    </message>
    <message id="pratica_sequencia">
        <source>Streak: %1</source>
        <translation>Streak: %1</translation>
    </message>
    <message id="pratica_de_novo">
        <source>Another part</source>
        <translation>Another part</translation>
    </message>
    <message id="pratica_outra">
        <source>Missions</source>
        <translation>Missions</translation>
    </message>
    <message id="pratica_certo">
        <source>Right!</source>
        <translation>Right!</translation>
    </message>
    <message id="pratica_errado">
        <source>Not quite.</source>
        <translation>Not quite.</translation>
    </message>
    <message id="pratica_pergunta_qual">
        <source>Measure the part, then say: is it good, burned or shorted?</source>
        <translation>Measure the part, then say: is it good, burned or shorted?</translation>
    </message>
    <message id="pratica_pergunta_funciona">
        <source>Put a probe on the wiper and turn the shaft: does the track still work?</source>
        <translation>Put a probe on the wiper and turn the shaft: does the track still work?</translation>
    </message>
    <message id="pratica_resposta_bom">
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message id="pratica_resposta_queimado">
        <source>Burned</source>
        <translation>Burned</translation>
    </message>
    <message id="pratica_resposta_seco">
        <source>Dried out</source>
        <translation>Dried out</translation>
    </message>
    <message id="pratica_resposta_curto">
        <source>Shorted</source>
        <translation>Shorted</translation>
    </message>
    <message id="pratica_resposta_aberta">
        <source>Track open</source>
        <translation>Track open</translation>
    </message>
    <message id="pratica_missao_capacitor">
        <source>Which is it? The capacitor</source>
        <translation>Which is it? The capacitor</translation>
    </message>
    <message id="pratica_missao_diodo">
        <source>Which is it? The diode</source>
        <translation>Which is it? The diode</translation>
    </message>
    <message id="pratica_missao_led">
        <source>Which is it? The LED</source>
        <translation>Which is it? The LED</translation>
    </message>
    <message id="pratica_missao_transistor">
        <source>Which is it? The bipolar transistors</source>
        <translation>Which is it? The bipolar transistors</translation>
    </message>
    <message id="pratica_missao_fet">
        <source>Which is it? The FET</source>
        <translation>Which is it? The FET</translation>
    </message>
    <message id="pratica_missao_scr">
        <source>Which is it? The SCR</source>
        <translation>Which is it? The SCR</translation>
    </message>
    <message id="pratica_missao_triac">
        <source>Which is it? The TRIAC</source>
        <translation>Which is it? The TRIAC</translation>
    </message>
    <message id="pratica_missao_ujt">
        <source>Which is it? The UJT</source>
        <translation>Which is it? The UJT</translation>
    </message>
    <message id="pratica_missao_pot">
        <source>Does it still work? The potentiometer</source>
        <translation>Does it still work? The potentiometer</translation>
    </message>
    <message id="pratica_exp_capacitor_bom">
        <source>On an ohm range the count climbed while the capacitor charged, then went over range: it takes a charge, it is good.</source>
        <translation>On an ohm range the count climbed while the capacitor charged, then went over range: it takes a charge, it is good.</translation>
    </message>
    <message id="pratica_exp_capacitor_seco">
        <source>On an ohm range the count hardly climbed and stopped: little charge goes in, the capacitor has dried out.</source>
        <translation>On an ohm range the count hardly climbed and stopped: little charge goes in, the capacitor has dried out.</translation>
    </message>
    <message id="pratica_exp_capacitor_curto">
        <source>On an ohm range the meter read almost nothing and the count never climbed: the current goes straight through, it is shorted.</source>
        <translation>On an ohm range the meter read almost nothing and the count never climbed: the current goes straight through, it is shorted.</translation>
    </message>
    <message id="pratica_exp_diodo_bom">
        <source>Red on the anode, black on the cathode, diode test: the meter read the forward drop of a junction: the diode is good.</source>
        <translation>Red on the anode, black on the cathode, diode test: the meter read the forward drop of a junction: the diode is good.</translation>
    </message>
    <message id="pratica_exp_diodo_queimado">
        <source>Red on the anode, black on the cathode, diode test: it read over range (1), even the right way round: the junction is open, the diode is burned.</source>
        <translation>Red on the anode, black on the cathode, diode test: it read over range (1), even the right way round: the junction is open, the diode is burned.</translation>
    </message>
    <message id="pratica_exp_diodo_curto">
        <source>Red on the anode, black on the cathode, diode test: it read 0, no drop at all: the diode is shorted.</source>
        <translation>Red on the anode, black on the cathode, diode test: it read 0, no drop at all: the diode is shorted.</translation>
    </message>
    <message id="pratica_exp_led_bom">
        <source>Red on the anode, black on the cathode, diode test: the LED lit and the meter read its forward drop: the LED is good.</source>
        <translation>Red on the anode, black on the cathode, diode test: the LED lit and the meter read its forward drop: the LED is good.</translation>
    </message>
    <message id="pratica_exp_led_queimado">
        <source>Red on the anode, black on the cathode, diode test: over range (1) and the LED stayed dark: it is open, burned.</source>
        <translation>Red on the anode, black on the cathode, diode test: over range (1) and the LED stayed dark: it is open, burned.</translation>
    </message>
    <message id="pratica_exp_led_curto">
        <source>Red on the anode, black on the cathode, diode test: 0 and the LED stayed dark: the current bypasses it, it is shorted.</source>
        <translation>Red on the anode, black on the cathode, diode test: 0 and the LED stayed dark: the current bypasses it, it is shorted.</translation>
    </message>
    <message id="pratica_exp_transistor_bom">
        <source>On the diode test each base junction read a drop of about half a volt one way (red on the NPN's base, black on the PNP's): the transistors are good.</source>
        <translation>On the diode test each base junction read a drop of about half a volt one way (red on the NPN's base, black on the PNP's): the transistors are good.</translation>
    </message>
    <message id="pratica_exp_transistor_queimado">
        <source>Base–emitter and base–collector read over range (1) on the diode test, whichever way: the junctions are open, the transistors are burned.</source>
        <translation>Base–emitter and base–collector read over range (1) on the diode test, whichever way: the junctions are open, the transistors are burned.</translation>
    </message>
    <message id="pratica_exp_transistor_curto">
        <source>Two legs read 0.00 on the diode test: a junction conducts with no drop at all, the transistor is shorted.</source>
        <translation>Two legs read 0.00 on the diode test: a junction conducts with no drop at all, the transistor is shorted.</translation>
    </message>
    <message id="pratica_exp_fet_bom">
        <source>On the diode test the gate junction read a normal drop one way and the channel between drain and source conducted: the FET is good.</source>
        <translation>On the diode test the gate junction read a normal drop one way and the channel between drain and source conducted: the FET is good.</translation>
    </message>
    <message id="pratica_exp_fet_queimado">
        <source>Every pair of legs read over range (1) on the diode test: nothing conducts, the FET is burned.</source>
        <translation>Every pair of legs read over range (1) on the diode test: nothing conducts, the FET is burned.</translation>
    </message>
    <message id="pratica_exp_fet_curto">
        <source>Two legs read 0.00 on the diode test: they are joined inside, the FET is shorted.</source>
        <translation>Two legs read 0.00 on the diode test: they are joined inside, the FET is shorted.</translation>
    </message>
    <message id="pratica_exp_scr_bom">
        <source>On ×1 the gate–cathode junction moved the needle to a low resistance, and after a trigger the SCR held between anode and cathode: it is good.</source>
        <translation>On ×1 the gate–cathode junction moved the needle to a low resistance, and after a trigger the SCR held between anode and cathode: it is good.</translation>
    </message>
    <message id="pratica_exp_scr_queimado">
        <source>The needle stayed at infinity on every pair, even on the gate junction and after a trigger: the SCR is open, burned.</source>
        <translation>The needle stayed at infinity on every pair, even on the gate junction and after a trigger: the SCR is open, burned.</translation>
    </message>
    <message id="pratica_exp_scr_curto">
        <source>The needle went to 0 ohms between the main terminals with no trigger at all: the SCR is shorted.</source>
        <translation>The needle went to 0 ohms between the main terminals with no trigger at all: the SCR is shorted.</translation>
    </message>
    <message id="pratica_exp_triac_bom">
        <source>On ×1 the gate junction moved the needle to a low resistance, and after a trigger the TRIAC held between MT1 and MT2: it is good.</source>
        <translation>On ×1 the gate junction moved the needle to a low resistance, and after a trigger the TRIAC held between MT1 and MT2: it is good.</translation>
    </message>
    <message id="pratica_exp_triac_queimado">
        <source>The needle stayed at infinity on every pair, even on the gate and after a trigger: the TRIAC is open, burned.</source>
        <translation>The needle stayed at infinity on every pair, even on the gate and after a trigger: the TRIAC is open, burned.</translation>
    </message>
    <message id="pratica_exp_triac_curto">
        <source>The needle went to 0 ohms between MT1 and MT2 with no trigger at all: the TRIAC is shorted.</source>
        <translation>The needle went to 0 ohms between MT1 and MT2 with no trigger at all: the TRIAC is shorted.</translation>
    </message>
    <message id="pratica_exp_ujt_bom">
        <source>Between the two bases the needle showed the UJT's steady resistance, and the emitter junction conducted one way: the UJT is good.</source>
        <translation>Between the two bases the needle showed the UJT's steady resistance, and the emitter junction conducted one way: the UJT is good.</translation>
    </message>
    <message id="pratica_exp_ujt_queimado">
        <source>The needle stayed at infinity between the bases and on the emitter junction: the UJT is open, burned.</source>
        <translation>The needle stayed at infinity between the bases and on the emitter junction: the UJT is open, burned.</translation>
    </message>
    <message id="pratica_exp_ujt_curto">
        <source>Every pair of legs sent the needle to 0 ohms: the UJT is shorted.</source>
        <translation>Every pair of legs sent the needle to 0 ohms: the UJT is shorted.</translation>
    </message>
    <message id="pratica_exp_pot_bom">
        <source>With a probe on the wiper, turning the shaft moved the reading smoothly towards either end: the track is whole, the potentiometer works.</source>
        <translation>With a probe on the wiper, turning the shaft moved the reading smoothly towards either end: the track is whole, the potentiometer works.</translation>
    </message>
    <message id="pratica_exp_pot_aberta_esq">
        <source>Between the left end and the wiper, and across both ends, it read over range at every turn of the shaft: the track is open at its left end.</source>
        <translation>Between the left end and the wiper, and across both ends, it read over range at every turn of the shaft: the track is open at its left end.</translation>
    </message>
    <message id="pratica_exp_pot_aberta_dir">
        <source>Between the right end and the wiper, and across both ends, it read over range at every turn of the shaft: the track is open at its right end.</source>
        <translation>Between the right end and the wiper, and across both ends, it read over range at every turn of the shaft: the track is open at its right end.</translation>
    </message>
    <message id="pratica_missao_resistor">
        <source>Decode, predict, measure: the resistor</source>
        <translation>Decode, predict, measure: the resistor</translation>
    </message>
    <message id="pratica_pergunta_tolerancia">
        <source>Read the bands, pick the range that shows the value best, measure: is it within its tolerance?</source>
        <translation>Read the bands, pick the range that shows the value best, measure: is it within its tolerance?</translation>
    </message>
    <message id="pratica_resposta_dentro">
        <source>Within tolerance</source>
        <translation>Within tolerance</translation>
    </message>
    <message id="pratica_resposta_fora">
        <source>Out of tolerance</source>
        <translation>Out of tolerance</translation>
    </message>
    <message id="pratica_exp_tol_dentro">
        <source>The bands say %1 ± %2 %. On the %3 range the meter read %4, %5 % from that value: within its tolerance.</source>
        <translation>The bands say %1 ± %2 %. On the %3 range the meter read %4, %5 % from that value: within its tolerance.</translation>
    </message>
    <message id="pratica_exp_tol_fora">
        <source>The bands say %1 ± %2 %. On the %3 range the meter read %4, %5 % from that value: more than its tolerance allows.</source>
        <translation>The bands say %1 ± %2 %. On the %3 range the meter read %4, %5 % from that value: more than its tolerance allows.</translation>
    </message>
    <message id="pratica_codigo">
        <source>Colour code</source>
        <translation>Colour code</translation>
    </message>
    <message id="pratica_codigo_titulo">
        <source>The colour code: digit, multiplier, tolerance</source>
        <translation>The colour code: digit, multiplier, tolerance</translation>
    </message>
    <message id="pratica_missao_pernas">
        <source>Name the legs: an unmarked transistor</source>
        <translation>Name the legs: an unmarked transistor</translation>
    </message>
    <message id="pratica_pergunta_pernas">
        <source>Find the base with the diode test: tap its leg (1 to 3 from the left), then say NPN or PNP.</source>
        <translation>Find the base with the diode test: tap its leg (1 to 3 from the left), then say NPN or PNP.</translation>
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
        <translation>Leg %1 is the base</translation>
    </message>
    <message id="pratica_exp_pernas_npn">
        <source>With the red probe on leg %1 and the black on either other leg, the diode test read a junction's drop: leg %1 is the base, and a base that conducts to the red probe belongs to an NPN.</source>
        <translation>With the red probe on leg %1 and the black on either other leg, the diode test read a junction's drop: leg %1 is the base, and a base that conducts to the red probe belongs to an NPN.</translation>
    </message>
    <message id="pratica_exp_pernas_pnp">
        <source>With the black probe on leg %1 and the red on either other leg, the diode test read a junction's drop: leg %1 is the base, and a base that conducts to the black probe belongs to a PNP.</source>
        <translation>With the black probe on leg %1 and the red on either other leg, the diode test read a junction's drop: leg %1 is the base, and a base that conducts to the black probe belongs to a PNP.</translation>
    </message>
    <message id="circuitos_licao_10A">
        <source>The 10 A range reads only through the 10 A jack: with the red plug in VΩmA it shows 0. Drag the plug to 10 A.</source>
        <translation>The 10 A range reads only through the 10 A jack: with the red plug in VΩmA it shows 0. Drag the plug to 10 A.</translation>
    </message>
</context>
</TS>
