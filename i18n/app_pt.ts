<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name></name>
    <message id="Politica_texto">
        <source>&lt;b&gt;Privacy&lt;/b&gt;&lt;br&gt;Bancada keeps only your chosen language and your best score in the game, in a small file on this device. It collects no personal data and sends nothing anywhere. On phones, the free version may show advertisements from an advertising service, which follows its own privacy policy.</source>
        <translation>O Bancada guarda apenas o idioma escolhido e o seu recorde no jogo, num pequeno arquivo neste aparelho. Não coleta dados pessoais e não envia nada a lugar nenhum. Em celulares, a versão gratuita pode mostrar anúncios de um serviço de publicidade, que segue a sua própria política de privacidade.</translation>
    </message>
    <message id="splash_lema">
        <source>Learn electronics at your own bench</source>
        <translation>Aprenda eletrônica na sua própria bancada</translation>
    </message>
    <message id="menu_subtitulo">
        <source>Choose a topic to learn, measure or calculate.</source>
        <translation>Escolha um tema para aprender, medir ou calcular.</translation>
    </message>
    <message id="menu_conceitos">
        <source>Basic concepts</source>
        <translation>Conceitos básicos</translation>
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
        <translation>Potenciômetros</translation>
    </message>
    <message id="menu_transistor">
        <source>Transistors</source>
        <translation>Transistores</translation>
    </message>
    <message id="menu_fontes">
        <source>AC and DC sources</source>
        <translation>Fontes CA e CC</translation>
    </message>
    <message id="menu_indutores">
        <source>Inductors</source>
        <translation>Indutores</translation>
    </message>
    <message id="menu_CI">
        <source>Integrated circuits</source>
        <translation>Circuitos integrados</translation>
    </message>
    <message id="menu_medicoes">
        <source>Measurements</source>
        <translation>Medições</translation>
    </message>
    <message id="menu_Formulas">
        <source>Formulas</source>
        <translation>Fórmulas</translation>
    </message>
    <message id="menu_proximo">
        <source>More components</source>
        <translation>Mais componentes</translation>
    </message>
    <message id="config_titulo">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="config_idioma">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="config_ajuda_traducao">
        <source>Help translate Bancada</source>
        <translation>Ajude a traduzir o Bancada</translation>
    </message>
    <message id="config_privacidade">
        <source>Privacy</source>
        <translation>Privacidade</translation>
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
        <translation>Fechar</translation>
    </message>
    <message id="botao_menu">
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message id="botao_voltar">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="tela_nao_pronta">
        <source>This screen is not built yet. It is coming in a later version of Bancada.</source>
        <translation>Esta tela ainda não foi construída. Ela virá numa versão futura do Bancada.</translation>
    </message>
    <message id="calc_cores_titulo_resistor">
        <source>Resistor colour code</source>
        <translation>Código de cores de resistores</translation>
    </message>
    <message id="calc_cores_titulo_indutor">
        <source>Inductor colour code</source>
        <translation>Código de cores de indutores</translation>
    </message>
    <message id="calc_cores_4faixas">
        <source>4 bands</source>
        <translation>4 faixas</translation>
    </message>
    <message id="calc_cores_5faixas">
        <source>5 bands</source>
        <translation>5 faixas</translation>
    </message>
    <message id="calc_cores_dica">
        <source>Tap one colour in each column</source>
        <translation>Toque em uma cor em cada coluna</translation>
    </message>
    <message id="calc_cores_faixa1">
        <source>1st digit</source>
        <translation>1º dígito</translation>
    </message>
    <message id="calc_cores_faixa2">
        <source>2nd digit</source>
        <translation>2º dígito</translation>
    </message>
    <message id="calc_cores_faixa3">
        <source>3rd digit (5 bands)</source>
        <translation>3º dígito (5 faixas)</translation>
    </message>
    <message id="calc_cores_mult">
        <source>Multiplier</source>
        <translation>Multiplicador</translation>
    </message>
    <message id="calc_cores_tol">
        <source>Tolerance</source>
        <translation>Tolerância</translation>
    </message>
    <message id="calc_cores_sem_mult">
        <source>no multiplier</source>
        <translation>sem multiplicador</translation>
    </message>
    <message id="calc_cor_preto">
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message id="calc_cor_marron">
        <source>Brown</source>
        <translation>Marrom</translation>
    </message>
    <message id="calc_cor_verm">
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message id="calc_cor_laranja">
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message id="calc_cor_amarelo">
        <source>Yellow</source>
        <translation>Amarelo</translation>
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
        <translation>Cinza</translation>
    </message>
    <message id="calc_cor_branco">
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message id="calc_cor_dourado">
        <source>Gold</source>
        <translation>Dourado</translation>
    </message>
    <message id="calc_cor_prata">
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message id="menu2_titulo">
        <source>More components</source>
        <translation>Mais componentes</translation>
    </message>
    <message id="menu2_subtitulo">
        <source>Tap a component to open its lesson.</source>
        <translation>Toque em um componente para abrir a lição.</translation>
    </message>
    <message id="menu3_titulo">
        <source>Arduino projects</source>
        <translation>Projetos com Arduino</translation>
    </message>
    <message id="menu3_subtitulo">
        <source>Wire a module to an Arduino and try its code.</source>
        <translation>Ligue um módulo ao Arduino e teste o código.</translation>
    </message>
    <message id="menu4_titulo">
        <source>Play and explore</source>
        <translation>Jogue e explore</translation>
    </message>
    <message id="menu4_subtitulo">
        <source>Fly the aeroplane, revisit a project or meet the team.</source>
        <translation>Pilote o avião, reveja um projeto ou conheça a equipe.</translation>
    </message>
    <message id="medicoes_subtitulo">
        <source>Pick a component and measure it with the multimeter.</source>
        <translation>Escolha um componente e meça-o com o multímetro.</translation>
    </message>
    <message id="menu_video_tutorial">
        <source>Watch a short video on finding your way through the menus.</source>
        <translation>Assista a um vídeo curto sobre como navegar pelos menus.</translation>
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
        <translation>Microfone</translation>
    </message>
    <message id="comp_fototransistor">
        <source>Phototransistor</source>
        <translation>Fototransistor</translation>
    </message>
    <message id="comp_capacitor_var">
        <source>Variable capacitor</source>
        <translation>Capacitor variável</translation>
    </message>
    <message id="comp_ujt">
        <source>UJT transistor</source>
        <translation>Transistor TJU</translation>
    </message>
    <message id="comp_led">
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message id="menu_arduino">
        <source>Arduino projects</source>
        <translation>Projetos com Arduino</translation>
    </message>
    <message id="proj_arduino">
        <source>What is Arduino?</source>
        <translation>O que é Arduino?</translation>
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
        <translation>Sensor de vibração</translation>
    </message>
    <message id="proj_lm35">
        <source>LM35 temperature sensor</source>
        <translation>Sensor de temperatura LM35</translation>
    </message>
    <message id="proj_hall">
        <source>Hall-effect sensor</source>
        <translation>Sensor de efeito Hall</translation>
    </message>
    <message id="proj_dht11">
        <source>DHT11 humidity sensor</source>
        <translation>Sensor de umidade DHT11</translation>
    </message>
    <message id="proj_bluetooth">
        <source>Bluetooth module</source>
        <translation>Módulo Bluetooth</translation>
    </message>
    <message id="proj_rele">
        <source>Relay module</source>
        <translation>Módulo relé</translation>
    </message>
    <message id="proj_ntc">
        <source>NTC thermistor</source>
        <translation>Termistor NTC</translation>
    </message>
    <message id="menu_voltar_componentes">
        <source>Back to components</source>
        <translation>Voltar aos componentes</translation>
    </message>
    <message id="menu_jogo_creditos">
        <source>Game and credits</source>
        <translation>Jogo e créditos</translation>
    </message>
    <message id="menu_jogo_aviao">
        <source>Aeroplane game</source>
        <translation>Jogo do avião</translation>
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
        <translation>Potenciômetro</translation>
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
        <translation>Aprenda eletrônica em uma bancada virtual: lições, calculadoras, medições e um jogo.</translation>
    </message>
    <message id="creditos_autores_titulo">
        <source>Authors</source>
        <translation>Autores</translation>
    </message>
    <message id="creditos_autores">
        <source>Written, drawn and translated by the Bancada team.</source>
        <translation>Escrito, desenhado e traduzido pela equipe Bancada.</translation>
    </message>
    <message id="creditos_bibliotecas_titulo">
        <source>Libraries</source>
        <translation>Bibliotecas</translation>
    </message>
    <message id="creditos_qt">
        <source>&lt;b&gt;Qt&lt;/b&gt;: screens, touch, texts and sound.&lt;br/&gt;Licence: LGPLv3</source>
        <translation>&lt;b&gt;Qt&lt;/b&gt;: telas, toque, textos e som.&lt;br/&gt;Licença: LGPLv3</translation>
    </message>
    <message id="creditos_box2d">
        <source>&lt;b&gt;Box2D&lt;/b&gt;: the physics of the aeroplane game.&lt;br/&gt;Licence: MIT</source>
        <translation>&lt;b&gt;Box2D&lt;/b&gt;: a física do jogo do avião.&lt;br/&gt;Licença: MIT</translation>
    </message>
    <message id="creditos_kicad">
        <source>&lt;b&gt;KiCad symbol library&lt;/b&gt;: the source of the integrated-circuit pin-outs.&lt;br/&gt;Licence: CC-BY-SA 4.0 with the KiCad libraries exception</source>
        <translation>&lt;b&gt;Biblioteca de símbolos do KiCad&lt;/b&gt;: a origem das pinagens dos circuitos integrados.&lt;br/&gt;Licença: CC-BY-SA 4.0 com a cláusula de exceção das bibliotecas KiCad</translation>
    </message>
    <message id="creditos_fontes_titulo">
        <source>Fonts</source>
        <translation>Fontes</translation>
    </message>
    <message id="creditos_dejavu">
        <source>&lt;b&gt;DejaVu fonts&lt;/b&gt;: the letters of every text.&lt;br/&gt;Licence: Bitstream Vera licence</source>
        <translation>&lt;b&gt;Fontes DejaVu&lt;/b&gt;: as letras de todos os textos.&lt;br/&gt;Licença: licença Bitstream Vera</translation>
    </message>
    <message id="creditos_obrigado">
        <source>Thank you for learning with us!</source>
        <translation>Obrigado por aprender com a gente!</translation>
    </message>
    <message id="medicoes_titulo">
        <source>Measuring a resistor</source>
        <translation>Medindo um resistor</translation>
    </message>
    <message id="medicoes_video_titulo">
        <source>How to measure a resistor</source>
        <translation>Como medir um resistor</translation>
    </message>
    <message id="medicoes_dica">
        <source>Choose a range on the dial, then touch each lead of the resistor with a probe.</source>
        <translation>Escolha uma escala na chave seletora e encoste uma ponta de prova em cada terminal do resistor.</translation>
    </message>
    <message id="medicoes_video_passo1">
        <source>Turn the dial to the 2000 Ω range.</source>
        <translation>Gire a chave para a escala de 2000 Ω.</translation>
    </message>
    <message id="medicoes_video_passo2">
        <source>Touch one lead of the resistor with each probe.</source>
        <translation>Encoste cada ponta de prova em um terminal do resistor.</translation>
    </message>
    <message id="medicoes_video_passo3">
        <source>Read the value on the display: 339 Ω.</source>
        <translation>Leia o valor no visor: 339 Ω.</translation>
    </message>
    <message id="bancada_link_video">
        <source>Watch the tutorial video</source>
        <translation>Assistir ao vídeo tutorial</translation>
    </message>
    <message id="mult_desligado">
        <source>OFF</source>
        <translation>DESL</translation>
    </message>
    <message id="game_recorde">
        <source>Best</source>
        <translation>Recorde</translation>
    </message>
    <message id="game_toque">
        <source>Tap to fly!</source>
        <translation>Toque para voar!</translation>
    </message>
    <message id="game_como_jogar">
        <source>Each tap lifts the plane. Fly through the gaps between the pipes!</source>
        <translation>Cada toque levanta o avião. Voe pelos espaços entre os canos!</translation>
    </message>
    <message id="game_perdeu">
        <source>Bump!</source>
        <translation>Bateu!</translation>
    </message>
    <message id="game_de_novo">
        <source>A new flight starts in a moment…</source>
        <translation>Um novo voo começa já, já…</translation>
    </message>
    <message id="game_novo_recorde">
        <source>New best!</source>
        <translation>Novo recorde!</translation>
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
        <translation>A calculadora considera um LED típico: 2 V sobre ele e 10 mA passando por ele. Digite a tensão da fonte e toque em Calcular para saber o resistor a ligar em série.</translation>
    </message>
    <message id="led_calc_vcc">
        <source>Supply voltage (Vcc)</source>
        <translation>Tensão da fonte (Vcc)</translation>
    </message>
    <message id="led_calc_vcc_dica">
        <source>in volts (V), e.g. 12</source>
        <translation>em volts (V), ex.: 12</translation>
    </message>
    <message id="led_calc_resultado">
        <source>Resistor in series with the LED</source>
        <translation>Resistor em série com o LED</translation>
    </message>
    <message id="zener_calc_titulo">
        <source>Zener regulator</source>
        <translation>Regulador com Zener</translation>
    </message>
    <message id="zener_pz">
        <source>Zener power (Pz)</source>
        <translation>Potência do Zener (Pz)</translation>
    </message>
    <message id="zener_vz">
        <source>Zener voltage (Vz)</source>
        <translation>Tensão do Zener (Vz)</translation>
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
        <translation>Corrente máxima no Zener (Iz máx)</translation>
    </message>
    <message id="zener_izmin">
        <source>Smallest Zener current (Iz min)</source>
        <translation>Corrente mínima no Zener (Iz mín)</translation>
    </message>
    <message id="zener_rzmin">
        <source>Smallest series resistor (Rs min)</source>
        <translation>Resistor série mínimo (Rs mín)</translation>
    </message>
    <message id="zener_rzmax">
        <source>Largest series resistor (Rs max)</source>
        <translation>Resistor série máximo (Rs máx)</translation>
    </message>
    <message id="zener_rs">
        <source>Suggested series resistor (Rs)</source>
        <translation>Resistor série sugerido (Rs)</translation>
    </message>
    <message id="Code">
        <source>&lt;b&gt;How the regulator is sized.&lt;/b&gt; The Zener diode holds its voltage Vz while a current flows through it in reverse. Its power rating Pz sets the largest current it can take: Iz max = Pz / Vz. Below about a tenth of that it no longer regulates well, so Iz min = Iz max / 10. The series resistor Rs drops the rest of the supply, Vcc − Vz: the smallest resistor lets Iz max through, the largest lets Iz min through. A value halfway between keeps the diode safe and regulating; choose the nearest standard value and check its power, (Vcc − Vz)² / Rs. These limits hold with no load. A load that draws IL takes its current through Rs as well, so then Rs = (Vcc − Vz) / (Iz + IL), as on the formula sheet.&lt;br&gt;&lt;br&gt;Currents are in amperes (A) and resistances in ohms (Ohm).</source>
        <translation>&lt;b&gt;Como dimensionar o regulador.&lt;/b&gt; O diodo Zener mantém a sua tensão Vz enquanto uma corrente o atravessa no sentido inverso. A potência Pz define a maior corrente que ele suporta: Iz máx = Pz / Vz. Abaixo de cerca de um décimo disso ele já não regula bem, por isso Iz mín = Iz máx / 10. O resistor em série Rs fica com o resto da tensão da fonte, Vcc − Vz: o menor resistor deixa passar Iz máx e o maior deixa passar Iz mín. Um valor no meio do caminho mantém o diodo protegido e regulando; escolha o valor comercial mais próximo e confira a potência dele, (Vcc − Vz)² / Rs. Esses limites valem sem carga. Uma carga que consome IL também recebe a sua corrente através de Rs, e então Rs = (Vcc − Vz) / (Iz + IL), como na folha de fórmulas.&lt;br&gt;&lt;br&gt;As correntes estão em ampères (A) e as resistências em ohms (Ohm).</translation>
    </message>
    <message id="zener_medicoes">
        <source>Measure a diode</source>
        <translation>Medir um diodo</translation>
    </message>
    <message id="zener_animacao">
        <source>Rectifier animation</source>
        <translation>Animação do retificador</translation>
    </message>
    <message id="zener_formulas_titulo">
        <source>The regulator's formulas</source>
        <translation>Fórmulas do regulador</translation>
    </message>
    <message id="formula_titulo">
        <source>Formulas and calculators</source>
        <translation>Fórmulas e calculadoras</translation>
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
        <translation>Percorrer as páginas</translation>
    </message>
    <message id="formula_paginas">
        <source>Page menu</source>
        <translation>Menu de páginas</translation>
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
        <translation>Tabela de LEDs</translation>
    </message>
    <message id="pagina_indutores">
        <source>Inductor colour code</source>
        <translation>Código de cores de indutores</translation>
    </message>
    <message id="pagina_serie_paral">
        <source>Series and parallel</source>
        <translation>Série e paralelo</translation>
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
        <translation>Marcação sublinhada (os dígitos são o valor)</translation>
    </message>
    <message id="smd_3_explica">
        <source>The first two digits give the value and the third the number of zeros to add: 472 = 47 followed by 2 zeros = 4700 Ω = 4.7 kΩ.</source>
        <translation>Os dois primeiros dígitos dão o valor e o terceiro, quantos zeros acrescentar: 472 = 47 seguido de 2 zeros = 4700 Ω = 4,7 kΩ.</translation>
    </message>
    <message id="smd_4_explica">
        <source>The first three digits give the value and the fourth the number of zeros to add: 4701 = 470 followed by 1 zero = 4700 Ω = 4.7 kΩ. Precision (1%) resistors use this code.</source>
        <translation>Os três primeiros dígitos dão o valor e o quarto, quantos zeros acrescentar: 4701 = 470 seguido de 1 zero = 4700 Ω = 4,7 kΩ. Os resistores de precisão (1 %) usam este código.</translation>
    </message>
    <message id="led_tabela_titulo">
        <source>LEDs by colour</source>
        <translation>LEDs por cor</translation>
    </message>
    <message id="led_tabela_cor">
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message id="led_tabela_tensao">
        <source>Voltage</source>
        <translation>Tensão</translation>
    </message>
    <message id="led_tabela_corrente">
        <source>Current</source>
        <translation>Corrente</translation>
    </message>
    <message id="led_cor_vermelho">
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message id="led_cor_laranja">
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message id="led_cor_amarelo">
        <source>Yellow</source>
        <translation>Amarelo</translation>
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
        <translation>Branco</translation>
    </message>
    <message id="led_cor_infravermelho">
        <source>Infrared</source>
        <translation>Infravermelho</translation>
    </message>
    <message id="led_tabela_nota">
        <source>Typical values for common 3 mm and 5 mm LEDs; the datasheet gives the exact ones. The series resistor is R = (Vcc − V&lt;sub&gt;LED&lt;/sub&gt;) / I. Example: 9 V and a red LED at 2 V and 20 mA give R = 7 V / 0.02 A = 350 Ω; take the next standard value, 390 Ω.</source>
        <translation>Valores típicos de LEDs comuns de 3 mm e 5 mm; a folha de dados traz os exatos. O resistor em série é R = (Vcc − V&lt;sub&gt;LED&lt;/sub&gt;) / I. Exemplo: 9 V e um LED vermelho de 2 V e 20 mA dão R = 7 V / 0,02 A = 350 Ω; use o valor comercial seguinte, 390 Ω.</translation>
    </message>
    <message id="indutor_resumo_titulo">
        <source>Inductor colour code</source>
        <translation>Código de cores de indutores</translation>
    </message>
    <message id="indutor_resumo_texto">
        <source>Small moulded inductors carry colour bands that read like a resistor's, with the value in microhenries (µH).&lt;br&gt;&lt;br&gt;&lt;b&gt;1st and 2nd band:&lt;/b&gt; the two digits of the value.&lt;br&gt;&lt;b&gt;3rd band:&lt;/b&gt; the multiplier: black ×1, brown ×10, red ×100, orange ×1000…; gold is ×0.1 and silver ×0.01.&lt;br&gt;&lt;b&gt;4th band:&lt;/b&gt; the tolerance: black ±20%, gold ±5%, silver ±10%.&lt;br&gt;&lt;br&gt;Yellow, violet, brown, silver: 47 × 10 = 470 µH, ±10%.</source>
        <translation>Indutores pequenos moldados trazem faixas coloridas que se leem como as de um resistor, com o valor em micro-henrys (µH).&lt;br&gt;&lt;br&gt;&lt;b&gt;1ª e 2ª faixas:&lt;/b&gt; os dois dígitos do valor.&lt;br&gt;&lt;b&gt;3ª faixa:&lt;/b&gt; o multiplicador: preto ×1, marrom ×10, vermelho ×100, laranja ×1000…; dourado é ×0,1 e prata ×0,01.&lt;br&gt;&lt;b&gt;4ª faixa:&lt;/b&gt; a tolerância: preto ±20 %, dourado ±5 %, prata ±10 %.&lt;br&gt;&lt;br&gt;Amarelo, violeta, marrom, prata: 47 × 10 = 470 µH, ±10 %.</translation>
    </message>
    <message id="indutor_resumo_botao">
        <source>Open the inductor calculator</source>
        <translation>Abrir a calculadora de indutores</translation>
    </message>
    <message id="serie_paral_titulo">
        <source>Resistors in series and in parallel</source>
        <translation>Resistores em série e em paralelo</translation>
    </message>
    <message id="serie_titulo">
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message id="paralelo_titulo">
        <source>Parallel</source>
        <translation>Paralelo</translation>
    </message>
    <message id="formulas_capa">
        <source>Thirteen formula sheets, from Ohm's law to the SI prefixes. Page through them with ◀ and ▶.</source>
        <translation>Treze folhas de fórmulas, da lei de Ohm aos prefixos do SI. Passe as páginas com ◀ e ▶.</translation>
    </message>
    <message id="formulas_anterior">
        <source>Previous sheet</source>
        <translation>Folha anterior</translation>
    </message>
    <message id="formulas_seguinte">
        <source>Next sheet</source>
        <translation>Próxima folha</translation>
    </message>
    <message id="formulas_link">
        <source>Ohm's law simulation (online)</source>
        <translation>Simulação da lei de Ohm (online)</translation>
    </message>
    <message id="medicoes_transistor_titulo">
        <source>Testing transistors</source>
        <translation>Testando transistores</translation>
    </message>
    <message id="medicoes_transistor_video_titulo">
        <source>Finding the base of a transistor</source>
        <translation>Como achar a base de um transistor</translation>
    </message>
    <message id="medicoes_transistor_dica">
        <source>A good NPN on the diode test: red on the base, black on the emitter or the collector, reads about 0.5–0.7 V. The other way round reads nothing.</source>
        <translation>Um NPN bom no teste de diodo: vermelha na base e preta no emissor ou no coletor mostram cerca de 0,5–0,7 V. Invertendo as pontas, nada aparece.</translation>
    </message>
    <message id="medicoes_transistor_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Gire a chave para o teste de diodo.</translation>
    </message>
    <message id="medicoes_transistor_video_passo2">
        <source>Hold the red probe on one leg and touch another leg with the black probe.</source>
        <translation>Deixe a ponta vermelha numa perna e encoste a ponta preta em outra perna.</translation>
    </message>
    <message id="medicoes_transistor_video_passo3">
        <source>Both other legs read about 0.6 V: the red probe is on the base, so this is an NPN.</source>
        <translation>As duas outras pernas mostram cerca de 0,6 V: a vermelha está na base, então é um NPN.</translation>
    </message>
    <message id="medicoes_transistor_video_passo4">
        <source>Reversed, nothing reads. If a reading comes with the black probe on the base, it is a PNP.</source>
        <translation>Invertendo, nada aparece. Se a leitura vier com a preta na base, é um PNP.</translation>
    </message>
    <message id="medicoes_FET_titulo">
        <source>Testing a FET</source>
        <translation>Testando um JFET</translation>
    </message>
    <message id="medicoes_FET_video_titulo">
        <source>Testing a MOSFET with the diode test</source>
        <translation>Testando um JFET canal N no teste de diodo</translation>
    </message>
    <message id="medicoes_FET_dica">
        <source>On the diode test a good FET reads from the gate (red probe) to the drain or the source, and between drain and source either way. Black on the gate reads nothing.</source>
        <translation>Um JFET canal N, o 2N5457: dreno, fonte e gate a partir da esquerda, com a face plana para você. No teste de diodo a junção gate–canal mostra leitura do gate (ponta vermelha) para o dreno ou a fonte, e o canal conduz entre dreno e fonte nos dois sentidos. Com a preta no gate, nada aparece.</translation>
    </message>
    <message id="medicoes_FET_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Gire a chave para o teste de diodo.</translation>
    </message>
    <message id="medicoes_FET_video_passo2">
        <source>Red probe on the gate, black on the source: the meter gives a reading.</source>
        <translation>Ponta vermelha no gate, preta na fonte: a junção gate–canal conduz como um diodo.</translation>
    </message>
    <message id="medicoes_FET_video_passo3">
        <source>Move the red probe to the drain: drain and source read each other, either way round.</source>
        <translation>Passe a vermelha para o dreno: o canal entre dreno e fonte conduz nos dois sentidos.</translation>
    </message>
    <message id="medicoes_FET_video_passo4">
        <source>With the black probe on the gate nothing reads.</source>
        <translation>Ponta preta no gate: a junção fica invertida e nada aparece.</translation>
    </message>
    <message id="Transistor_good_condition">
        <source>Good transistor</source>
        <translation>Transistor bom</translation>
    </message>
    <message id="Transistor_burned">
        <source>Burned-out transistor</source>
        <translation>Transistor queimado</translation>
    </message>
    <message id="Short_transistor">
        <source>Shorted transistor</source>
        <translation>Transistor em curto</translation>
    </message>
    <message id="condicao_nome">
        <source>Condition of the part</source>
        <translation>Estado do componente</translation>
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
        <translation>Próximo chip</translation>
    </message>
    <message id="CI_zoom_mais">
        <source>Magnify</source>
        <translation>Ampliar</translation>
    </message>
    <message id="CI_zoom_menos">
        <source>Reduce</source>
        <translation>Reduzir</translation>
    </message>
    <message id="CI_trava">
        <source>Hold the picture still</source>
        <translation>Travar a imagem</translation>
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
        <translation>porta %2 de %1 entradas</translation>
    </message>
    <message id="CI_f_inversor">
        <source>inverter</source>
        <translation>inversor</translation>
    </message>
    <message id="CI_f_buffer">
        <source>buffer</source>
        <translation>buffer</translation>
    </message>
    <message id="CI_f_transceptor">
        <source>%1-bit bus transceiver</source>
        <translation>transceptor de barramento de %1 bits</translation>
    </message>
    <message id="CI_f_decodificador">
        <source>%1-to-%2 line decoder/demultiplexer</source>
        <translation>decodificador/demultiplexador de %1 para %2 linhas</translation>
    </message>
    <message id="CI_f_decodificador_bcd_decimal">
        <source>BCD-to-decimal decoder</source>
        <translation>decodificador de BCD para decimal</translation>
    </message>
    <message id="CI_f_decodificador_7seg">
        <source>BCD to 7-segment decoder/driver</source>
        <translation>decodificador/driver de BCD para 7 segmentos</translation>
    </message>
    <message id="CI_f_codificador_prioridade">
        <source>%1-to-%2 line priority encoder</source>
        <translation>codificador de prioridade de %1 para %2 linhas</translation>
    </message>
    <message id="CI_f_multiplexador">
        <source>%1-to-1 multiplexer</source>
        <translation>multiplexador de %1 para 1</translation>
    </message>
    <message id="CI_f_mux_analogico">
        <source>%1-channel analog multiplexer/demultiplexer</source>
        <translation>multiplexador/demultiplexador analógico de %1 canais</translation>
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
        <translation>registrador de %1 bits</translation>
    </message>
    <message id="CI_f_banco_registradores">
        <source>register file, %1 words of %2 bits</source>
        <translation>banco de registradores, %1 palavras de %2 bits</translation>
    </message>
    <message id="CI_f_registrador_deslocamento">
        <source>%1-bit shift register</source>
        <translation>registrador de deslocamento de %1 bits</translation>
    </message>
    <message id="CI_f_contador_decada">
        <source>decade (BCD) counter</source>
        <translation>contador de década (BCD)</translation>
    </message>
    <message id="CI_f_contador_binario">
        <source>%1-bit binary counter</source>
        <translation>contador binário de %1 bits</translation>
    </message>
    <message id="CI_f_contador_divisor">
        <source>divide-by-%1 counter</source>
        <translation>contador divisor por %1</translation>
    </message>
    <message id="CI_f_somador">
        <source>%1-bit full adder</source>
        <translation>somador completo de %1 bits</translation>
    </message>
    <message id="CI_f_comparador">
        <source>%1-bit magnitude comparator</source>
        <translation>comparador de magnitude de %1 bits</translation>
    </message>
    <message id="CI_f_comparador_identidade">
        <source>%1-bit identity comparator</source>
        <translation>comparador de igualdade de %1 bits</translation>
    </message>
    <message id="CI_f_ula">
        <source>%1-bit arithmetic logic unit (ALU)</source>
        <translation>unidade lógica e aritmética (ULA) de %1 bits</translation>
    </message>
    <message id="CI_f_gerador_carry">
        <source>look-ahead carry generator</source>
        <translation>gerador de vai-um antecipado (carry look-ahead)</translation>
    </message>
    <message id="CI_f_paridade">
        <source>%1-bit parity generator/checker</source>
        <translation>gerador/verificador de paridade de %1 bits</translation>
    </message>
    <message id="CI_f_monoestavel">
        <source>monostable multivibrator</source>
        <translation>multivibrador monoestável</translation>
    </message>
    <message id="CI_c_coletor_aberto">
        <source>open-collector outputs</source>
        <translation>saídas em coletor aberto</translation>
    </message>
    <message id="CI_c_coletor_aberto_v">
        <source>open-collector outputs up to %1 V</source>
        <translation>saídas em coletor aberto até %1 V</translation>
    </message>
    <message id="CI_c_tres_estados">
        <source>3-state outputs</source>
        <translation>saídas de três estados</translation>
    </message>
    <message id="CI_c_schmitt">
        <source>Schmitt-trigger inputs</source>
        <translation>entradas com disparador Schmitt</translation>
    </message>
    <message id="CI_c_invertidas">
        <source>inverting outputs</source>
        <translation>saídas invertidas</translation>
    </message>
    <message id="CI_c_alta_corrente">
        <source>high-current outputs</source>
        <translation>saídas de alta corrente</translation>
    </message>
    <message id="CI_c_ativas_baixo">
        <source>active-low outputs</source>
        <translation>saídas ativas em nível baixo</translation>
    </message>
    <message id="CI_c_ativas_alto">
        <source>active-high outputs</source>
        <translation>saídas ativas em nível alto</translation>
    </message>
    <message id="CI_c_habilita_baixo">
        <source>active-low enable</source>
        <translation>habilitação ativa em nível baixo</translation>
    </message>
    <message id="CI_c_habilita_alto">
        <source>active-high enable</source>
        <translation>habilitação ativa em nível alto</translation>
    </message>
    <message id="CI_c_reset">
        <source>with reset</source>
        <translation>com reset</translation>
    </message>
    <message id="CI_c_set_reset">
        <source>with set and reset</source>
        <translation>com set e reset</translation>
    </message>
    <message id="CI_c_clock_comum">
        <source>shared clock and reset</source>
        <translation>clock e reset comuns</translation>
    </message>
    <message id="CI_c_sincrono">
        <source>synchronous</source>
        <translation>síncrono</translation>
    </message>
    <message id="CI_c_assincrono">
        <source>ripple (asynchronous)</source>
        <translation>contador assíncrono (ripple)</translation>
    </message>
    <message id="CI_c_crescente_decrescente">
        <source>counts up or down</source>
        <translation>contagem crescente ou decrescente</translation>
    </message>
    <message id="CI_c_dois_clocks">
        <source>separate up and down clocks</source>
        <translation>clocks separados para contar para cima e para baixo</translation>
    </message>
    <message id="CI_c_carga_paralela">
        <source>parallel load</source>
        <translation>carga paralela</translation>
    </message>
    <message id="CI_c_serie_paralelo">
        <source>serial in, parallel out</source>
        <translation>entrada serial, saída paralela</translation>
    </message>
    <message id="CI_c_esquerda_direita">
        <source>shifts left or right</source>
        <translation>desloca para a esquerda ou para a direita</translation>
    </message>
    <message id="CI_c_registrador_saida">
        <source>with output register</source>
        <translation>com registrador de saída</translation>
    </message>
    <message id="CI_c_latch_endereco">
        <source>with address latch</source>
        <translation>com latch de endereço</translation>
    </message>
    <message id="CI_c_enderecavel">
        <source>addressable</source>
        <translation>endereçável</translation>
    </message>
    <message id="CI_c_armazenamento">
        <source>with storage</source>
        <translation>com armazenamento</translation>
    </message>
    <message id="CI_c_redisparavel">
        <source>retriggerable</source>
        <translation>redisparável</translation>
    </message>
    <message id="CI_c_divisores">
        <source>divides by %1 and by %2</source>
        <translation>divide por %1 e por %2</translation>
    </message>
    <message id="Formula_t_ohm">
        <source>Ohm's law</source>
        <translation>Lei de Ohm</translation>
    </message>
    <message id="Formula_t_potencia">
        <source>Power and energy</source>
        <translation>Potência e energia</translation>
    </message>
    <message id="Formula_t_resistores">
        <source>Resistors: series and parallel</source>
        <translation>Resistores: série e paralelo</translation>
    </message>
    <message id="Formula_t_divisores">
        <source>Voltage and current dividers</source>
        <translation>Divisores de tensão e de corrente</translation>
    </message>
    <message id="Formula_t_capacitores">
        <source>Capacitors: series and parallel</source>
        <translation>Capacitores: série e paralelo</translation>
    </message>
    <message id="Formula_t_reatancia_rc">
        <source>Capacitive reactance, RC time constant</source>
        <translation>Reatância capacitiva, constante de tempo RC</translation>
    </message>
    <message id="Formula_t_indutores">
        <source>Inductors, inductive reactance</source>
        <translation>Indutores, reatância indutiva</translation>
    </message>
    <message id="Formula_t_impedancia">
        <source>Impedance and resonance (series RLC)</source>
        <translation>Impedância e ressonância (RLC série)</translation>
    </message>
    <message id="Formula_t_transformador">
        <source>Transformer ratio</source>
        <translation>Relação de transformação</translation>
    </message>
    <message id="Formula_t_led">
        <source>LED series resistor</source>
        <translation>Resistor em série com o LED</translation>
    </message>
    <message id="Formula_t_zener">
        <source>Zener regulator</source>
        <translation>Regulador com diodo Zener</translation>
    </message>
    <message id="Formula_t_cores">
        <source>Resistor colour code</source>
        <translation>Código de cores de resistores</translation>
    </message>
    <message id="Formula_t_prefixos">
        <source>SI prefixes</source>
        <translation>Prefixos do SI</translation>
    </message>
    <message id="Formula_exemplo">
        <source>Example</source>
        <translation>Exemplo</translation>
    </message>
    <message id="Formula_w_duas_serie">
        <source>two in series:</source>
        <translation>dois em série:</translation>
    </message>
    <message id="Formula_w_paralelo">
        <source>parallel:</source>
        <translation>em paralelo:</translation>
    </message>
    <message id="Formula_w_serie">
        <source>series:</source>
        <translation>em série:</translation>
    </message>
    <message id="Formula_w_arctan">
        <source>arctan</source>
        <translation>arctg</translation>
    </message>
    <message id="Formula_w_digito">
        <source>digit</source>
        <translation>algarismo</translation>
    </message>
    <message id="Formula_cor_nenhuma">
        <source>None</source>
        <translation>Sem faixa</translation>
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
        <translation>quilo</translation>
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
        <translation>saída</translation>
    </message>
    <message id="CI_papel_entrada_saida">
        <source>input/output</source>
        <translation>entrada/saída</translation>
    </message>
    <message id="CI_papel_analogico">
        <source>analog, R, C</source>
        <translation>analógico, R, C</translation>
    </message>
    <message id="CI_papel_alimentacao">
        <source>supply</source>
        <translation>alimentação</translation>
    </message>
    <message id="CI_papel_terra">
        <source>ground</source>
        <translation>terra</translation>
    </message>
    <message id="diodo_anim_titulo">
        <source>How a diode rectifies</source>
        <translation>Como o diodo retifica</translation>
    </message>
    <message id="Diodo_explicacao">
        <source>&lt;p&gt;The transformer delivers &lt;b&gt;alternating current&lt;/b&gt;: its voltage swings above and below zero, so the electrons are pushed one way and then the other (top wave).&lt;/p&gt;&lt;p&gt;A &lt;b&gt;diode&lt;/b&gt; conducts in one direction only, from anode to cathode (the side with the ring). In series with the load it lets through only the &lt;b&gt;positive half-waves&lt;/b&gt; and blocks the negative ones: the load gets a pulsating current that always flows the same way (middle wave). This is a &lt;b&gt;half-wave rectifier&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Turn the diode round and only the &lt;b&gt;negative half-waves&lt;/b&gt; pass (bottom wave). A capacitor across the load smooths the pulses into a steadier DC voltage.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O transformador fornece &lt;b&gt;corrente alternada&lt;/b&gt;: a tensão sobe acima de zero e desce abaixo dele, e os elétrons são empurrados ora num sentido, ora no outro (onda de cima).&lt;/p&gt;&lt;p&gt;O &lt;b&gt;diodo&lt;/b&gt; só conduz num sentido, do anodo para o catodo (o lado da faixa). Em série com a carga, ele deixa passar apenas os &lt;b&gt;semiciclos positivos&lt;/b&gt; e bloqueia os negativos: a carga recebe uma corrente pulsante, mas sempre no mesmo sentido (onda do meio). Este é um &lt;b&gt;retificador de meia onda&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Invertendo o diodo, passam só os &lt;b&gt;semiciclos negativos&lt;/b&gt; (onda de baixo). Um capacitor em paralelo com a carga alisa os pulsos e dá uma tensão contínua mais estável.&lt;/p&gt;</translation>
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
        <translation>A peça real: a faixa marca o catodo</translation>
    </message>
    <message id="diodo_anim_onda_completa">
        <source>Full wave: the transformer's output</source>
        <translation>Onda completa: saída do transformador</translation>
    </message>
    <message id="diodo_anim_meia_onda_pos">
        <source>Positive half-waves: on the load</source>
        <translation>Meia onda positiva: na carga</translation>
    </message>
    <message id="diodo_anim_meia_onda_neg">
        <source>Negative half-waves: diode turned round</source>
        <translation>Meia onda negativa: diodo invertido</translation>
    </message>
    <message id="SCR_anim_titulo">
        <source>The SCR at work</source>
        <translation>O SCR em ação</translation>
    </message>
    <message id="SCR_explicacao">
        <source>&lt;p&gt;The &lt;b&gt;SCR&lt;/b&gt; (thyristor) is a diode with a gate. It blocks current until a small current enters the &lt;b&gt;gate (G)&lt;/b&gt;: press &lt;b&gt;Trigger&lt;/b&gt; and the SCR conducts from anode (A) to cathode (K), lighting the lamp.&lt;/p&gt;&lt;p&gt;Once on, it &lt;b&gt;latches&lt;/b&gt;: letting go of the button does not turn it off. It switches off only when the current through it falls to zero, which on AC happens at the end of every positive half-cycle. From then on the lamp stays dark until the gate is triggered again.&lt;/p&gt;&lt;p&gt;On AC an SCR passes only the positive half-cycles: the bright part of the lamp's wave.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O &lt;b&gt;SCR&lt;/b&gt; (tiristor) é um diodo com gatilho. Ele bloqueia a corrente até que uma pequena corrente entre pelo &lt;b&gt;gatilho (G)&lt;/b&gt;: aperte &lt;b&gt;Disparar&lt;/b&gt; e o SCR conduz do anodo (A) para o catodo (K), acendendo a lâmpada.&lt;/p&gt;&lt;p&gt;Depois de ligado, ele &lt;b&gt;trava&lt;/b&gt;: soltar o botão não o desliga. Ele só desliga quando a corrente que passa por ele cai a zero, o que em corrente alternada acontece no fim de cada semiciclo positivo. A partir daí a lâmpada fica apagada até um novo disparo no gatilho.&lt;/p&gt;&lt;p&gt;Em corrente alternada o SCR só deixa passar os semiciclos positivos: a parte clara da onda da lâmpada.&lt;/p&gt;</translation>
    </message>
    <message id="SCR_anim_agora">
        <source>now</source>
        <translation>agora</translation>
    </message>
    <message id="SCR_anim_rede">
        <source>Mains</source>
        <translation>Rede</translation>
    </message>
    <message id="SCR_anim_lampada">
        <source>Lamp</source>
        <translation>Lâmpada</translation>
    </message>
    <message id="SCR_anim_disparo">
        <source>Trigger</source>
        <translation>Disparar</translation>
    </message>
    <message id="SCR_anim_onda_rede">
        <source>Mains voltage</source>
        <translation>Tensão da rede</translation>
    </message>
    <message id="SCR_anim_onda_lampada">
        <source>On the lamp</source>
        <translation>Na lâmpada</translation>
    </message>
    <message id="Triacs_anim_titulo">
        <source>A TRIAC dimmer</source>
        <translation>Dimmer com TRIAC</translation>
    </message>
    <message id="Triac_explicacao">
        <source>&lt;p&gt;A &lt;b&gt;TRIAC&lt;/b&gt; is like two SCRs back to back: once its gate fires it conducts in &lt;b&gt;both directions&lt;/b&gt;, until the current falls to zero at the end of each half-cycle.&lt;/p&gt;&lt;p&gt;In a &lt;b&gt;dimmer&lt;/b&gt; the potentiometer and the capacitor decide &lt;b&gt;when&lt;/b&gt; it fires: the capacitor charges through the potentiometer and, when its voltage reaches the &lt;b&gt;DIAC&lt;/b&gt;'s breakover voltage, the DIAC sends a pulse into the gate.&lt;/p&gt;&lt;p&gt;Slide to turn the potentiometer. &lt;b&gt;More resistance&lt;/b&gt; charges the capacitor more slowly: the TRIAC fires later in each half-cycle, the lamp gets less of the wave and glows dimmer. &lt;b&gt;Less resistance&lt;/b&gt; fires it earlier and the lamp glows brighter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O &lt;b&gt;TRIAC&lt;/b&gt; é como dois SCRs em antiparalelo: depois que o gatilho dispara, ele conduz nos &lt;b&gt;dois sentidos&lt;/b&gt;, até a corrente cair a zero no fim de cada semiciclo.&lt;/p&gt;&lt;p&gt;Num &lt;b&gt;dimmer&lt;/b&gt;, o potenciômetro e o capacitor decidem &lt;b&gt;quando&lt;/b&gt; ele dispara: o capacitor carrega através do potenciômetro e, quando sua tensão chega à tensão de disparo do &lt;b&gt;DIAC&lt;/b&gt;, o DIAC manda um pulso para o gatilho.&lt;/p&gt;&lt;p&gt;Arraste para girar o potenciômetro. &lt;b&gt;Mais resistência&lt;/b&gt; carrega o capacitor mais devagar: o TRIAC dispara mais tarde em cada semiciclo, a lâmpada recebe menos da onda e brilha menos. &lt;b&gt;Menos resistência&lt;/b&gt; adianta o disparo e a lâmpada brilha mais.&lt;/p&gt;</translation>
    </message>
    <message id="Triacs_anim_rede">
        <source>Mains</source>
        <translation>Rede</translation>
    </message>
    <message id="Triacs_anim_lampada">
        <source>Lamp</source>
        <translation>Lâmpada</translation>
    </message>
    <message id="Triacs_anim_potenciometro">
        <source>Potentiometer</source>
        <translation>Potenciômetro</translation>
    </message>
    <message id="Triacs_anim_onda_rede">
        <source>Mains</source>
        <translation>Rede</translation>
    </message>
    <message id="Triacs_anim_onda_gatilho">
        <source>Gate pulses</source>
        <translation>Pulsos no gatilho</translation>
    </message>
    <message id="Triacs_anim_onda_triac">
        <source>Across the TRIAC</source>
        <translation>No TRIAC</translation>
    </message>
    <message id="Triacs_anim_onda_lampada">
        <source>On the lamp</source>
        <translation>Na lâmpada</translation>
    </message>
    <message id="Triacs_anim_onda_potencia">
        <source>Lamp power</source>
        <translation>Potência na lâmpada</translation>
    </message>
    <message id="capacitor_anim_titulo">
        <source>Charging a capacitor</source>
        <translation>Carga do capacitor</translation>
    </message>
    <message id="capacitor_anim_explicacao">
        <source>&lt;p&gt;Hold the &lt;b&gt;button&lt;/b&gt; to close the switch. The battery pulls electrons off one plate and pushes them onto the other: the plates fill with opposite &lt;b&gt;charges&lt;/b&gt; and the voltage between them rises.&lt;/p&gt;&lt;p&gt;At first the current is large; the fuller the capacitor, the closer its voltage comes to the battery's and the &lt;b&gt;smaller the current&lt;/b&gt;. The voltage rises along an exponential curve: after one time constant τ = R × C it reaches about 63 % of the battery's voltage, after five it is practically full.&lt;/p&gt;&lt;p&gt;Let go and the switch opens; the demonstration starts again from an empty capacitor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Segure o &lt;b&gt;botão&lt;/b&gt; para fechar a chave. A bateria tira elétrons de uma placa e os empurra para a outra: as placas se enchem de &lt;b&gt;cargas&lt;/b&gt; opostas e a tensão entre elas sobe.&lt;/p&gt;&lt;p&gt;No início a corrente é grande; quanto mais carregado o capacitor, mais sua tensão se aproxima da tensão da bateria e &lt;b&gt;menor fica a corrente&lt;/b&gt;. A tensão sobe numa curva exponencial: depois de uma constante de tempo τ = R × C ela chega a cerca de 63 % da tensão da bateria; depois de cinco, o capacitor está praticamente cheio.&lt;/p&gt;&lt;p&gt;Ao soltar, a chave abre e a demonstração recomeça com o capacitor descarregado.&lt;/p&gt;</translation>
    </message>
    <message id="capacitor_anim_bateria">
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message id="capacitor_anim_capacitor">
        <source>Capacitor</source>
        <translation>Capacitor</translation>
    </message>
    <message id="capacitor_anim_chave">
        <source>Push-button</source>
        <translation>Botão</translation>
    </message>
    <message id="capacitor_anim_tempo">
        <source>time</source>
        <translation>tempo</translation>
    </message>
    <message id="capacitor_anim_tensao">
        <source>Capacitor voltage</source>
        <translation>Tensão no capacitor</translation>
    </message>
    <message id="capacitor_anim_corrente">
        <source>Current</source>
        <translation>Corrente</translation>
    </message>
    <message id="capacitor_anim_liga">
        <source>Hold to close the switch</source>
        <translation>Segure para fechar a chave</translation>
    </message>
    <message id="ard_t_como_funciona">
        <source>How it works</source>
        <translation>Como funciona</translation>
    </message>
    <message id="ard_t_pecas">
        <source>Parts</source>
        <translation>Material</translation>
    </message>
    <message id="ard_t_ligacoes">
        <source>Wiring</source>
        <translation>Ligações</translation>
    </message>
    <message id="ard_t_pecas_ligacoes">
        <source>Parts and wiring</source>
        <translation>Material e ligações</translation>
    </message>
    <message id="ard_t_sketch">
        <source>The sketch</source>
        <translation>O sketch</translation>
    </message>
    <message id="ard_t_serial">
        <source>Serial monitor</source>
        <translation>Monitor serial</translation>
    </message>
    <message id="ard_t_resultado">
        <source>Try it</source>
        <translation>Experimente</translation>
    </message>
    <message id="ard_col_modulo">
        <source>Pin</source>
        <translation>Pino</translation>
    </message>
    <message id="ard_col_destino">
        <source>Connect to</source>
        <translation>Ligar em</translation>
    </message>
    <message id="ard_uno_usb">
        <source>Arduino Uno and its USB cable</source>
        <translation>Arduino Uno e seu cabo USB</translation>
    </message>
    <message id="ard_jumpers">
        <source>Jumper wires</source>
        <translation>Fios jumper</translation>
    </message>
    <message id="ard_protoboard">
        <source>A breadboard</source>
        <translation>Uma protoboard</translation>
    </message>
    <message id="ard_sem_biblioteca">
        <source>No extra library: everything this sketch uses comes with the Arduino IDE.</source>
        <translation>Nenhuma biblioteca extra: tudo o que este sketch usa já vem com a IDE do Arduino.</translation>
    </message>
    <message id="ard_deslize_passos">
        <source>Slide to go through the steps</source>
        <translation>Deslize para percorrer os passos</translation>
    </message>
    <message id="ard_referencia">
        <source>Language reference</source>
        <translation>Referência da linguagem</translation>
    </message>
    <message id="ard_link_bluetooth">
        <source>Next: lamps over Bluetooth</source>
        <translation>Próximo: lâmpadas por Bluetooth</translation>
    </message>
    <message id="ard_intro_t_o_que">
        <source>What the board is</source>
        <translation>O que é a placa</translation>
    </message>
    <message id="ard_intro_o_que">
        <source>Arduino is an open-source board built around a &lt;b&gt;microcontroller&lt;/b&gt;, a small computer on a single chip. On the Arduino Uno it is the ATmega328P, running at 16 MHz with 32 KB of program memory. You write a program, called a &lt;b&gt;sketch&lt;/b&gt;, on your computer and send it over USB; from then on the board runs it by itself, reading sensors and switching LEDs, buzzers and relays.</source>
        <translation>O Arduino é uma placa de código aberto construída em torno de um &lt;b&gt;microcontrolador&lt;/b&gt;, um pequeno computador em um único chip. No Arduino Uno ele é o ATmega328P, que roda a 16 MHz e tem 32 KB de memória de programa. Você escreve um programa, chamado &lt;b&gt;sketch&lt;/b&gt;, no computador e o envia pelo USB; a partir daí a placa o executa sozinha, lendo sensores e acionando LEDs, buzzers e relés.</translation>
    </message>
    <message id="ard_intro_t_pinos">
        <source>The pins</source>
        <translation>Os pinos</translation>
    </message>
    <message id="ard_intro_col_pinos">
        <source>Pins</source>
        <translation>Pinos</translation>
    </message>
    <message id="ard_intro_col_funcao">
        <source>What they do</source>
        <translation>Para que servem</translation>
    </message>
    <message id="ard_intro_pino_digital">
        <source>Digital inputs and outputs: 0 V (LOW) or 5 V (HIGH). D0 and D1 also carry the USB serial link.</source>
        <translation>Entradas e saídas digitais: 0 V (LOW) ou 5 V (HIGH). D0 e D1 também levam a comunicação serial do USB.</translation>
    </message>
    <message id="ard_intro_pino_pwm">
        <source>PWM outputs: analogWrite() dims an LED or sets a motor's speed.</source>
        <translation>Saídas PWM: analogWrite() controla o brilho de um LED ou a velocidade de um motor.</translation>
    </message>
    <message id="ard_intro_pino_analog">
        <source>Analog inputs: analogRead() turns 0–5 V into a number from 0 to 1023.</source>
        <translation>Entradas analógicas: analogRead() transforma 0–5 V em um número de 0 a 1023.</translation>
    </message>
    <message id="ard_intro_pino_alim">
        <source>Supply for your modules; GND is the common 0 V.</source>
        <translation>Alimentação para os módulos; GND é o 0 V comum.</translation>
    </message>
    <message id="ard_intro_pino_vin">
        <source>The supply from the round jack, before the regulator.</source>
        <translation>A tensão do conector de alimentação, antes do regulador.</translation>
    </message>
    <message id="ard_intro_pino_led">
        <source>The LED on the board, wired to pin 13.</source>
        <translation>O LED da própria placa, ligado ao pino 13.</translation>
    </message>
    <message id="ard_intro_t_alimentacao">
        <source>Power</source>
        <translation>Alimentação</translation>
    </message>
    <message id="ard_intro_alimentacao">
        <source>Power the board through the USB cable (5 V) or with 7–12 V on the round jack; the on-board regulator makes the 5 V. A pin can safely give about 20 mA (40 mA is the absolute limit): enough for an LED with its resistor, never for a motor or a relay coil.</source>
        <translation>Alimente a placa pelo cabo USB (5 V) ou com 7–12 V no conector redondo; o regulador da placa gera os 5 V. Um pino fornece com segurança cerca de 20 mA (40 mA é o limite absoluto): basta para um LED com seu resistor, nunca para um motor ou a bobina de um relé.</translation>
    </message>
    <message id="ard_intro_t_ide">
        <source>The Arduino IDE</source>
        <translation>A IDE do Arduino</translation>
    </message>
    <message id="ard_intro_ide1">
        <source>Install the Arduino IDE from arduino.cc and plug the board in with its USB cable.</source>
        <translation>Instale a IDE do Arduino a partir de arduino.cc e ligue a placa com o cabo USB.</translation>
    </message>
    <message id="ard_intro_ide2">
        <source>Choose Tools &gt; Board &gt; Arduino Uno, then the board's port under Tools &gt; Port.</source>
        <translation>Escolha Ferramentas &gt; Placa &gt; Arduino Uno e depois a porta da placa em Ferramentas &gt; Porta.</translation>
    </message>
    <message id="ard_intro_ide3">
        <source>Verify (✓) compiles the sketch; Upload (→) compiles it and sends it to the board.</source>
        <translation>Verificar (✓) compila o sketch; Carregar (→) compila e envia para a placa.</translation>
    </message>
    <message id="ard_intro_ide4">
        <source>Tools &gt; Serial Monitor shows what the board prints with Serial; set it to the sketch's speed (9600 baud here).</source>
        <translation>Ferramentas &gt; Monitor Serial mostra o que a placa escreve com Serial; ajuste-o na velocidade do sketch (aqui, 9600 baud).</translation>
    </message>
    <message id="ard_intro_t_estrutura">
        <source>The structure of a sketch</source>
        <translation>A estrutura de um sketch</translation>
    </message>
    <message id="ard_intro_estrutura">
        <source>Every sketch has two functions. &lt;b&gt;setup()&lt;/b&gt; runs once, when the board is powered or reset: set the pins' modes and start the serial link there. &lt;b&gt;loop()&lt;/b&gt; then runs over and over for as long as the board has power. This sketch blinks the LED on pin 13.</source>
        <translation>Todo sketch tem duas funções. &lt;b&gt;setup()&lt;/b&gt; roda uma vez, quando a placa é ligada ou reiniciada: é ali que se definem os modos dos pinos e se inicia a serial. Depois &lt;b&gt;loop()&lt;/b&gt; roda sem parar enquanto a placa estiver ligada. Este sketch pisca o LED do pino 13.</translation>
    </message>
    <message id="ard_intro_c1">
        <source>The board's own LED is on pin 13</source>
        <translation>O LED da placa fica no pino 13</translation>
    </message>
    <message id="ard_intro_c2">
        <source>Once: the LED pin becomes an output</source>
        <translation>Uma vez: o pino do LED vira saída</translation>
    </message>
    <message id="ard_intro_c3">
        <source>Forever: on for 1 s, off for 1 s</source>
        <translation>Sempre: aceso 1 s, apagado 1 s</translation>
    </message>
    <message id="ard_intro_serial">
        <source>After the upload the L LED changes state every second (one second on, the next off), and the serial monitor prints:</source>
        <translation>Depois do envio o LED L muda de estado a cada segundo (um segundo aceso, o seguinte apagado) e o monitor serial mostra:</translation>
    </message>
    <message id="ard_vib_como">
        <source>The SW-420 module carries a vibration switch: a tiny spring contact that stays closed while the module is still and bounces open when it is shaken. An LM393 comparator turns that chatter into a clean digital signal on &lt;b&gt;DO&lt;/b&gt; (HIGH while it shakes); the blue trimmer sets how strong a knock must be.</source>
        <translation>O módulo SW-420 traz uma chave de vibração: um pequeno contato de mola que fica fechado com o módulo parado e se abre aos saltos quando ele é sacudido. Um comparador LM393 transforma essa trepidação em um sinal digital limpo no pino &lt;b&gt;DO&lt;/b&gt; (HIGH enquanto vibra); o trimpot azul ajusta a força da batida necessária.</translation>
    </message>
    <message id="ard_vib_peca">
        <source>SW-420 vibration sensor module</source>
        <translation>Módulo sensor de vibração SW-420</translation>
    </message>
    <message id="ard_vib_c1">
        <source>DO goes to pin 2; pin 13's LED shows each knock</source>
        <translation>DO vai no pino 2; o LED do 13 mostra cada batida</translation>
    </message>
    <message id="ard_vib_c2">
        <source>Knocks counted since the start</source>
        <translation>Batidas contadas desde o início</translation>
    </message>
    <message id="ard_vib_c3">
        <source>HIGH: the switch opened, something shook it</source>
        <translation>HIGH: a chave abriu, algo sacudiu o módulo</translation>
    </message>
    <message id="ard_vib_c4">
        <source>Wait, so one knock counts once</source>
        <translation>Espera, para contar cada batida uma vez só</translation>
    </message>
    <message id="ard_vib_serial">
        <source>Tap the table next to the module: the L LED flashes and the monitor counts the knocks. If it reacts too little or all the time, turn the trimmer.</source>
        <translation>Bata de leve na mesa ao lado do módulo: o LED L pisca e o monitor conta as batidas. Se ele reagir pouco ou o tempo todo, gire o trimpot.</translation>
    </message>
    <message id="ard_lm35_como">
        <source>The LM35 is a temperature sensor in a small three-legged TO-92 case. Its output rises by exactly &lt;b&gt;10 mV per degree Celsius&lt;/b&gt; (0 V at 0 °C, 250 mV at 25 °C), so it needs no calibration. The Arduino's converter splits 0–5 V into 1024 steps of about 4.9 mV, so the temperature is the reading × 500 / 1024.</source>
        <translation>O LM35 é um sensor de temperatura em um pequeno encapsulamento TO-92 de três pernas. Sua saída sobe exatamente &lt;b&gt;10 mV por grau Celsius&lt;/b&gt; (0 V a 0 °C, 250 mV a 25 °C), por isso não precisa de calibração. O conversor do Arduino divide 0–5 V em 1024 degraus de cerca de 4,9 mV; assim, a temperatura é a leitura × 500 / 1024.</translation>
    </message>
    <message id="ard_lm35_peca">
        <source>LM35 temperature sensor (TO-92)</source>
        <translation>Sensor de temperatura LM35 (TO-92)</translation>
    </message>
    <message id="ard_lm35_pernas">
        <source>Hold it with the flat face toward you and the legs down: left +Vs, middle Vout, right GND. Swapping +Vs and GND makes it hot.</source>
        <translation>Segure-o com a face plana virada para você e as pernas para baixo: à esquerda +Vs, no meio Vout, à direita GND. Inverter +Vs e GND o faz esquentar.</translation>
    </message>
    <message id="ard_lm35_c1">
        <source>Vout of the LM35 goes to A0</source>
        <translation>O Vout do LM35 vai no A0</translation>
    </message>
    <message id="ard_lm35_c2">
        <source>5000 mV / 1024 steps, 10 mV per degree</source>
        <translation>5000 mV / 1024 degraus, 10 mV por grau</translation>
    </message>
    <message id="ard_lm35_serial">
        <source>One line a second. Hold the sensor between your fingers and watch the temperature climb toward that of your skin.</source>
        <translation>Uma linha por segundo. Segure o sensor entre os dedos e veja a temperatura subir em direção à da sua pele.</translation>
    </message>
    <message id="ard_hall_como">
        <source>Inside the sensor a current flows through a thin semiconductor plate. A magnetic field across the plate pushes the moving charges toward one edge (the Lorentz force), so a small voltage, the &lt;b&gt;Hall voltage&lt;/b&gt;, appears across it in proportion to the field. The A3144 chip on the KY-003 module amplifies that voltage and pulls its output &lt;b&gt;LOW&lt;/b&gt; when a magnet's south pole comes close.</source>
        <translation>Dentro do sensor uma corrente atravessa uma placa fina de semicondutor. Um campo magnético perpendicular à placa empurra as cargas em movimento para uma das bordas (força de Lorentz) e surge entre as bordas uma pequena tensão, a &lt;b&gt;tensão Hall&lt;/b&gt;, proporcional ao campo. O chip A3144 do módulo KY-003 amplifica essa tensão e leva sua saída a &lt;b&gt;LOW&lt;/b&gt; quando o polo sul de um ímã se aproxima.</translation>
    </message>
    <message id="ard_hall_peca">
        <source>KY-003 Hall-effect sensor module (A3144)</source>
        <translation>Módulo sensor de efeito Hall KY-003 (A3144)</translation>
    </message>
    <message id="ard_hall_ima">
        <source>A small magnet</source>
        <translation>Um ímã pequeno</translation>
    </message>
    <message id="ard_hall_c1">
        <source>The output only pulls to GND: use the pull-up</source>
        <translation>A saída só puxa para GND: use o pull-up</translation>
    </message>
    <message id="ard_hall_c2">
        <source>Print only when the state changes</source>
        <translation>Escreve só quando o estado muda</translation>
    </message>
    <message id="ard_hall_c3">
        <source>LOW: a magnet is near the sensor</source>
        <translation>LOW: há um ímã perto do sensor</translation>
    </message>
    <message id="ard_hall_serial">
        <source>Bring the magnet close, then take it away: the module's LED and the L LED light up together. If nothing happens, turn the magnet over, since the A3144 answers to one pole only.</source>
        <translation>Aproxime o ímã e depois afaste: o LED do módulo e o LED L acendem juntos. Se nada acontecer, vire o ímã, pois o A3144 só responde a um dos polos.</translation>
    </message>
    <message id="ard_dht_como">
        <source>The DHT11 holds two sensors: a humidity element whose resistance changes as it takes up water vapour, and an NTC thermistor for the temperature. A small chip inside measures both and sends the result as 40 bits over a single data wire. It covers 20–90 % relative humidity (±5 %) and 0–50 °C (±2 °C), and gives a new reading at most once a second.</source>
        <translation>O DHT11 reúne dois sensores: um elemento de umidade cuja resistência muda conforme absorve vapor d'água e um termistor NTC para a temperatura. Um pequeno chip interno mede os dois e envia o resultado como 40 bits por um único fio de dados. Ele cobre 20–90 % de umidade relativa (±5 %) e 0–50 °C (±2 °C), com no máximo uma leitura nova por segundo.</translation>
    </message>
    <message id="ard_dht_peca">
        <source>DHT11 module (three pins, pull-up resistor on board)</source>
        <translation>Módulo DHT11 (três pinos, com resistor de pull-up na placa)</translation>
    </message>
    <message id="ard_dht_lib">
        <source>Library: install &lt;b&gt;DHT sensor library&lt;/b&gt; by Adafruit under Sketch &gt; Include Library &gt; Manage Libraries; when the IDE offers &lt;b&gt;Adafruit Unified Sensor&lt;/b&gt; with it, accept.</source>
        <translation>Biblioteca: instale a &lt;b&gt;DHT sensor library&lt;/b&gt;, da Adafruit, em Sketch &gt; Incluir Biblioteca &gt; Gerenciar Bibliotecas; quando a IDE oferecer também a &lt;b&gt;Adafruit Unified Sensor&lt;/b&gt;, aceite.</translation>
    </message>
    <message id="ard_dht_c1">
        <source>Data pin and sensor type</source>
        <translation>Pino de dados e tipo do sensor</translation>
    </message>
    <message id="ard_dht_c2">
        <source>At most one new reading a second</source>
        <translation>No máximo uma leitura nova por segundo</translation>
    </message>
    <message id="ard_dht_c3">
        <source>NaN: no answer, check the data wire</source>
        <translation>NaN: sem resposta, confira o fio de dados</translation>
    </message>
    <message id="ard_dht_serial">
        <source>A new line every two seconds (the DHT11 gives whole numbers). Breathe gently on the sensor and watch the humidity rise.</source>
        <translation>Uma linha nova a cada dois segundos (o DHT11 dá números inteiros). Sopre de leve no sensor e veja a umidade subir.</translation>
    </message>
    <message id="ard_bt_como">
        <source>The HC-05 is a Bluetooth radio that behaves like a serial cable without the wire: what a paired phone sends over the 2.4 GHz link comes out of its &lt;b&gt;TXD&lt;/b&gt; pin as serial data, and what the Arduino writes to &lt;b&gt;RXD&lt;/b&gt; goes back to the phone. Its logic works at 3.3 V, so the Arduino's 5 V signal reaches RXD through a voltage divider (1 kΩ and 2 kΩ).</source>
        <translation>O HC-05 é um rádio Bluetooth que funciona como um cabo serial sem fio: o que um celular pareado envia pelo enlace de 2,4 GHz sai no pino &lt;b&gt;TXD&lt;/b&gt; como dado serial, e o que o Arduino escreve no &lt;b&gt;RXD&lt;/b&gt; volta para o celular. Sua lógica trabalha em 3,3 V; por isso o sinal de 5 V do Arduino chega ao RXD por um divisor de tensão (1 kΩ e 2 kΩ).</translation>
    </message>
    <message id="ard_bt_peca">
        <source>HC-05 (or HC-06) Bluetooth module</source>
        <translation>Módulo Bluetooth HC-05 (ou HC-06)</translation>
    </message>
    <message id="ard_bt_resistores">
        <source>Resistors of 1 kΩ and 2 kΩ</source>
        <translation>Resistores de 1 kΩ e 2 kΩ</translation>
    </message>
    <message id="ard_bt_app">
        <source>A phone with a Bluetooth serial terminal app</source>
        <translation>Um celular com um app de terminal serial Bluetooth</translation>
    </message>
    <message id="ard_bt_divisor">
        <source>D11 through the divider: 1 kΩ from D11 to RXD, 2 kΩ from RXD to GND</source>
        <translation>D11 pelo divisor: 1 kΩ do D11 ao RXD, 2 kΩ do RXD ao GND</translation>
    </message>
    <message id="ard_bt_lib">
        <source>Library: &lt;b&gt;SoftwareSerial&lt;/b&gt;, which comes with the IDE. It turns pins 10 and 11 into a second serial port, so the USB link stays free for the monitor.</source>
        <translation>Biblioteca: &lt;b&gt;SoftwareSerial&lt;/b&gt;, que já vem com a IDE. Ela transforma os pinos 10 e 11 em uma segunda porta serial, deixando o USB livre para o monitor.</translation>
    </message>
    <message id="ard_bt_c1">
        <source>RX on 10 (from TXD), TX on 11 (to RXD)</source>
        <translation>RX no 10 (vem do TXD), TX no 11 (vai ao RXD)</translation>
    </message>
    <message id="ard_bt_c2">
        <source>The HC-05 talks at 9600 baud out of the box</source>
        <translation>De fábrica o HC-05 usa 9600 baud</translation>
    </message>
    <message id="ard_bt_c3">
        <source>'1' switches the LED on, '0' off</source>
        <translation>'1' acende o LED, '0' apaga</translation>
    </message>
    <message id="ard_bt_serial">
        <source>Pair the phone with HC-05 (PIN 1234 or 0000), connect from the terminal app and send 1 or 0: the L LED follows, the phone gets an answer and the serial monitor shows:</source>
        <translation>Pareie o celular com o HC-05 (PIN 1234 ou 0000), conecte pelo app de terminal e envie 1 ou 0: o LED L obedece, o celular recebe uma resposta e o monitor serial mostra:</translation>
    </message>
    <message id="ard_rele_como">
        <source>A relay is a switch worked by an electromagnet: current in its &lt;b&gt;coil&lt;/b&gt; pulls an iron armature, which moves the common contact &lt;b&gt;COM&lt;/b&gt; from &lt;b&gt;NC&lt;/b&gt; (normally closed) over to &lt;b&gt;NO&lt;/b&gt; (normally open). The coil needs about 70 mA, more than a pin can give, so the module drives it through a transistor. The &lt;b&gt;flyback diode&lt;/b&gt; across the coil carries the coil's current for a moment when it is switched off, so the voltage spike cannot destroy the transistor.</source>
        <translation>O relé é uma chave acionada por um eletroímã: a corrente na &lt;b&gt;bobina&lt;/b&gt; atrai uma armadura de ferro, que leva o contato comum &lt;b&gt;COM&lt;/b&gt; do &lt;b&gt;NF&lt;/b&gt; (normalmente fechado, NC) para o &lt;b&gt;NA&lt;/b&gt; (normalmente aberto, NO). A bobina precisa de uns 70 mA, mais do que um pino fornece, por isso o módulo a aciona por um transistor. O &lt;b&gt;diodo de roda livre&lt;/b&gt; em paralelo com a bobina conduz a corrente dela por um instante quando é desligada, e o pico de tensão não destrói o transistor.</translation>
    </message>
    <message id="ard_rele_aviso">
        <source>&lt;b&gt;Safety:&lt;/b&gt; practise with a low-voltage lamp on its own supply (12 V, for instance). Mains voltage can kill: leave mains wiring to a qualified electrician.</source>
        <translation>&lt;b&gt;Segurança:&lt;/b&gt; pratique com uma lâmpada de baixa tensão e sua própria fonte (12 V, por exemplo). A tensão da rede elétrica pode matar: deixe ligações na rede para um eletricista qualificado.</translation>
    </message>
    <message id="ard_rele_peca">
        <source>5 V relay module, one channel</source>
        <translation>Módulo relé de 5 V, um canal</translation>
    </message>
    <message id="ard_rele_lampada">
        <source>A 12 V lamp and its 12 V supply</source>
        <translation>Uma lâmpada de 12 V e sua fonte de 12 V</translation>
    </message>
    <message id="ard_rele_com">
        <source>The + of the 12 V supply</source>
        <translation>O + da fonte de 12 V</translation>
    </message>
    <message id="ard_rele_no">
        <source>One wire of the lamp; its other wire to the supply's −</source>
        <translation>Um fio da lâmpada; o outro fio dela no − da fonte</translation>
    </message>
    <message id="ard_rele_c1">
        <source>Most modules switch on with LOW; if not, swap them</source>
        <translation>A maioria liga com LOW; se o seu não ligar assim, inverta os dois</translation>
    </message>
    <message id="ard_rele_c2">
        <source>Level first, then output: no click at start</source>
        <translation>Primeiro o nível, depois a saída: sem estalo ao ligar</translation>
    </message>
    <message id="ard_rele_c3">
        <source>Lamp on for 2 s, off for 2 s</source>
        <translation>Lâmpada acesa 2 s, apagada 2 s</translation>
    </message>
    <message id="ard_rele_serial">
        <source>The relay clicks every two seconds, its LED and the lamp follow, and the monitor shows:</source>
        <translation>O relé estala a cada dois segundos, seu LED e a lâmpada acompanham, e o monitor mostra:</translation>
    </message>
    <message id="ard_ntc_como">
        <source>An NTC thermistor is a resistor made of a semiconducting metal oxide: the warmer it gets, the more charge carriers are set free, so its resistance &lt;b&gt;falls&lt;/b&gt; (Negative Temperature Coefficient). A common 10 kΩ NTC reads 10 kΩ at 25 °C and about 3.6 kΩ at 50 °C (β = 3950). In series with a fixed 10 kΩ resistor it forms a voltage divider; the sketch turns the voltage on A0 into a resistance, then into a temperature with the β equation.</source>
        <translation>O termistor NTC é um resistor feito de óxido metálico semicondutor: quanto mais quente, mais portadores de carga se libertam, e sua resistência &lt;b&gt;cai&lt;/b&gt; (coeficiente negativo de temperatura). Um NTC comum de 10 kΩ mede 10 kΩ a 25 °C e cerca de 3,6 kΩ a 50 °C (β = 3950). Em série com um resistor fixo de 10 kΩ ele forma um divisor de tensão; o sketch converte a tensão no A0 em resistência e depois em temperatura pela equação β.</translation>
    </message>
    <message id="ard_ntc_peca">
        <source>10 kΩ NTC thermistor (β = 3950)</source>
        <translation>Termistor NTC de 10 kΩ (β = 3950)</translation>
    </message>
    <message id="ard_ntc_resistor">
        <source>A 10 kΩ resistor (brown, black, orange)</source>
        <translation>Um resistor de 10 kΩ (marrom, preto, laranja)</translation>
    </message>
    <message id="ard_ntc_resistor_curto">
        <source>10 kΩ resistor</source>
        <translation>Resistor 10 kΩ</translation>
    </message>
    <message id="ard_ntc_c1">
        <source>Fixed resistor; NTC: 10 kOhm at 25 C, beta 3950</source>
        <translation>Resistor fixo; NTC: 10 kOhm a 25 C, beta 3950</translation>
    </message>
    <message id="ard_ntc_c2">
        <source>0 or 1023: a wire is loose</source>
        <translation>0 ou 1023: há um fio solto</translation>
    </message>
    <message id="ard_ntc_c3">
        <source>The NTC is the lower half of the divider</source>
        <translation>O NTC é a metade de baixo do divisor</translation>
    </message>
    <message id="ard_ntc_c4">
        <source>Beta equation in kelvin, then Celsius</source>
        <translation>Equação beta em kelvin, depois Celsius</translation>
    </message>
    <message id="ard_ntc_serial">
        <source>At room temperature the NTC reads about 10 kΩ and 25 °C. Pinch it between your fingers: the resistance goes down and the temperature goes up.</source>
        <translation>Na temperatura ambiente o NTC marca cerca de 10 kΩ e 25 °C. Aperte-o entre os dedos: a resistência desce e a temperatura sobe.</translation>
    </message>
    <message id="ard_joy_como">
        <source>The joystick module (KY-023) holds two 10 kΩ potentiometers, one for each axis, and a push button under the stick. Each potentiometer gives 0 to 5 V, which analogRead() turns into 0 to 1023: about 512 with the stick at rest. Pressing the stick down connects SW to GND.</source>
        <translation>O módulo joystick (KY-023) tem dois potenciômetros de 10 kΩ, um para cada eixo, e um botão sob a alavanca. Cada potenciômetro fornece de 0 a 5 V, que o analogRead() transforma em 0 a 1023: cerca de 512 com a alavanca parada. Apertar a alavanca para baixo liga SW ao GND.</translation>
    </message>
    <message id="ard_joy_peca">
        <source>KY-023 joystick module</source>
        <translation>Módulo joystick KY-023</translation>
    </message>
    <message id="ard_joy_c1">
        <source>The two axes on analog pins, the button on 2</source>
        <translation>Os dois eixos nos pinos analógicos, o botão no 2</translation>
    </message>
    <message id="ard_joy_c2">
        <source>SW goes to GND when pressed: use the pull-up</source>
        <translation>SW vai ao GND quando apertado: use o pull-up</translation>
    </message>
    <message id="ard_joy_c3">
        <source>0 to 1023 on each axis, about 512 at rest</source>
        <translation>0 a 1023 em cada eixo, cerca de 512 parado</translation>
    </message>
    <message id="ard_joy_serial">
        <source>Open the serial monitor at 9600 baud: five lines a second. Move the stick and press it:</source>
        <translation>Abra o monitor serial em 9600 baud: cinco linhas por segundo. Mova a alavanca e aperte-a:</translation>
    </message>
    <message id="ard_joy_resultado">
        <source>At rest both axes read about 512; at the ends each axis runs from 0 to 1023, and pressing the stick reads &lt;b&gt;pressed&lt;/b&gt;. Next idea: use x and y to steer a servo, or a game on the computer.</source>
        <translation>Parados, os dois eixos marcam cerca de 512; nos extremos cada eixo vai de 0 a 1023, e apertar a alavanca mostra &lt;b&gt;pressed&lt;/b&gt;. Próxima ideia: use x e y para mover um servo ou um jogo no computador.</translation>
    </message>
    <message id="ard_buz_como">
        <source>A passive buzzer is a transducer with no oscillator of its own: a piezo disc, whose ceramic bends with the voltage, or a small coil whose magnet pulls a metal disc. A steady voltage gives at most a click; a voltage switched on and off makes it vibrate and sound. &lt;b&gt;tone(pin, frequency)&lt;/b&gt; switches the pin at that frequency, so you choose the pitch: 262 Hz is middle C. An active buzzer carries its own oscillator and beeps at one pitch only.</source>
        <translation>O buzzer passivo é um transdutor sem oscilador próprio: um disco piezoelétrico, cuja cerâmica se curva com a tensão, ou uma pequena bobina cujo ímã atrai um disco de metal. Uma tensão fixa dá no máximo um estalo; uma tensão que liga e desliga o faz vibrar e soar. &lt;b&gt;tone(pino, frequência)&lt;/b&gt; liga e desliga o pino nessa frequência, então é você quem escolhe a nota: 262 Hz é o dó central. O buzzer ativo tem oscilador próprio e apita numa única nota.</translation>
    </message>
    <message id="ard_buz_peca">
        <source>Passive buzzer (or a small piezo disc)</source>
        <translation>Buzzer passivo (ou um pequeno disco piezo)</translation>
    </message>
    <message id="ard_buz_resistor">
        <source>A 100 Ω resistor (brown, black, brown)</source>
        <translation>Um resistor de 100 Ω (marrom, preto, marrom)</translation>
    </message>
    <message id="ard_buz_ligacao_mais">
        <source>D8, through the 100 Ω resistor</source>
        <translation>D8, pelo resistor de 100 Ω</translation>
    </message>
    <message id="ard_buz_c1">
        <source>C D E F G A B C, in hertz</source>
        <translation>Dó ré mi fá sol lá si dó, em hertz</translation>
    </message>
    <message id="ard_buz_c2">
        <source>Each note for 300 ms, then a short gap</source>
        <translation>Cada nota por 300 ms e uma pausa curta</translation>
    </message>
    <message id="ard_buz_c3">
        <source>A rest before the scale starts again</source>
        <translation>Uma pausa antes de a escala recomeçar</translation>
    </message>
    <message id="ard_buz_resultado">
        <source>You hear the scale climb from one C to the next, again and again, and the monitor names each note:</source>
        <translation>Você ouve a escala subir de um dó até o próximo, sem parar, e o monitor mostra cada nota:</translation>
    </message>
    <message id="ard_buz_proximo">
        <source>Next project: the same Arduino can switch real lamps from a phone over Bluetooth. The button below opens a step-by-step tutorial.</source>
        <translation>Próximo projeto: o mesmo Arduino pode acender lâmpadas de verdade pelo celular, via Bluetooth. O botão abaixo abre um tutorial passo a passo.</translation>
    </message>
    <message id="medicoes_potenciometro_titulo">
        <source>Measuring a potentiometer</source>
        <translation>Medindo um potenciômetro</translation>
    </message>
    <message id="medicoes_potenciometro_video_titulo">
        <source>How to measure a potentiometer</source>
        <translation>Como medir um potenciômetro</translation>
    </message>
    <message id="medicoes_potenciometro_dica">
        <source>Touch two legs with the probes, choose an ohm range and turn the shaft with the slider.</source>
        <translation>Encoste as pontas de prova em duas pernas, escolha uma escala de ohms e gire o eixo com o controle deslizante.</translation>
    </message>
    <message id="medicoes_potenciometro_slider">
        <source>Shaft position</source>
        <translation>Posição do eixo</translation>
    </message>
    <message id="medicoes_potenciometro_esq">
        <source>Left end to wiper</source>
        <translation>Extremo esquerdo ao cursor</translation>
    </message>
    <message id="medicoes_potenciometro_dir">
        <source>Wiper to right end</source>
        <translation>Cursor ao extremo direito</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo1">
        <source>Turn the dial to the 20k range: the whole track is 10 kΩ.</source>
        <translation>Gire a chave para a escala de 20k: a pista inteira tem 10 kΩ.</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo2">
        <source>Touch one end leg and the middle leg, the wiper.</source>
        <translation>Encoste numa perna da extremidade e na do meio, o cursor.</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo3">
        <source>Turn the shaft: the reading follows the wiper.</source>
        <translation>Gire o eixo: a leitura acompanha o cursor.</translation>
    </message>
    <message id="medicoes_capacitor_titulo">
        <source>Measuring a capacitor</source>
        <translation>Medindo um capacitor</translation>
    </message>
    <message id="medicoes_capacitor_video_titulo">
        <source>How to test a capacitor</source>
        <translation>Como testar um capacitor</translation>
    </message>
    <message id="medicoes_capacitor_dica">
        <source>Red probe on the + lead, black on the − lead, then choose an ohm range and watch the capacitor charge.</source>
        <translation>Ponta vermelha no terminal +, preta no −; depois escolha uma escala de ohms e veja o capacitor carregar.</translation>
    </message>
    <message id="medicoes_capacitor_condicao0">
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message id="medicoes_capacitor_condicao1">
        <source>Dried out</source>
        <translation>Ressecado</translation>
    </message>
    <message id="medicoes_capacitor_condicao2">
        <source>Shorted</source>
        <translation>Em curto</translation>
    </message>
    <message id="medicoes_capacitor_condicao">
        <source>Capacitor condition</source>
        <translation>Estado do capacitor</translation>
    </message>
    <message id="medicoes_capacitor_video_passo1">
        <source>Red probe on the longer + lead, black probe on the striped − lead.</source>
        <translation>Ponta vermelha no terminal + (o mais longo), preta no terminal − (do lado da faixa).</translation>
    </message>
    <message id="medicoes_capacitor_video_passo2">
        <source>Turn the dial to an ohm range.</source>
        <translation>Gire a chave para uma escala de ohms.</translation>
    </message>
    <message id="medicoes_capacitor_video_passo3">
        <source>The reading climbs while the capacitor charges, then shows over range.</source>
        <translation>A leitura sobe enquanto o capacitor carrega e depois indica fora de escala.</translation>
    </message>
    <message id="medicoes_indutores_titulo">
        <source>Measuring a transformer</source>
        <translation>Medindo um transformador</translation>
    </message>
    <message id="medicoes_indutores_video_titulo">
        <source>How to test a transformer</source>
        <translation>Como testar um transformador</translation>
    </message>
    <message id="medicoes_indutores_dica">
        <source>Choose an ohm range and touch two terminals of one winding; try one probe on each winding too.</source>
        <translation>Escolha uma escala de ohms e encoste as pontas em dois terminais do mesmo enrolamento; experimente também uma ponta em cada enrolamento.</translation>
    </message>
    <message id="medicoes_indutores_primario">
        <source>Primary</source>
        <translation>Primário</translation>
    </message>
    <message id="medicoes_indutores_secundario">
        <source>Secondary</source>
        <translation>Secundário</translation>
    </message>
    <message id="medicoes_indutores_video_passo1">
        <source>Turn the dial to the 200 Ω range.</source>
        <translation>Gire a chave para a escala de 200 Ω.</translation>
    </message>
    <message id="medicoes_indutores_video_passo2">
        <source>Touch both ends of the primary: its whole winding reads 72 Ω.</source>
        <translation>Encoste nas duas extremidades do primário: o enrolamento inteiro mede 72 Ω.</translation>
    </message>
    <message id="medicoes_indutores_video_passo3">
        <source>One probe on each winding: no reading, the windings are insulated.</source>
        <translation>Uma ponta em cada enrolamento: nenhuma leitura, os enrolamentos são isolados.</translation>
    </message>
    <message id="medicoes_diodo_titulo">
        <source>Testing a diode</source>
        <translation>Testando um diodo</translation>
    </message>
    <message id="medicoes_diodo_video_titulo">
        <source>How to test a diode</source>
        <translation>Como testar um diodo</translation>
    </message>
    <message id="medicoes_diodo_dica">
        <source>Turn the dial to the diode test, red probe on the anode and black on the cathode, by the ring; then swap them.</source>
        <translation>Gire a chave para o teste de diodo, ponta vermelha no anodo e preta no catodo, do lado do anel; depois inverta.</translation>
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
        <translation>Gire a chave para o teste de diodo.</translation>
    </message>
    <message id="medicoes_diodo_video_passo2">
        <source>Red probe on the anode, black probe on the cathode, the side with the ring.</source>
        <translation>Ponta vermelha no anodo, preta no catodo, o lado do anel.</translation>
    </message>
    <message id="medicoes_diodo_video_passo3">
        <source>A good diode reads 541 this way and nothing the other way.</source>
        <translation>Um diodo bom mostra 541 assim e nada no sentido inverso.</translation>
    </message>
    <message id="medicoes_Led_titulo">
        <source>Testing an LED</source>
        <translation>Testando um LED</translation>
    </message>
    <message id="medicoes_Led_video_titulo">
        <source>How to test an LED</source>
        <translation>Como testar um LED</translation>
    </message>
    <message id="medicoes_Led_dica">
        <source>Turn the dial to the diode test, red probe on the long leg and black on the short one: the LED lights up.</source>
        <translation>Gire a chave para o teste de diodo, ponta vermelha na perna longa e preta na curta: o LED acende.</translation>
    </message>
    <message id="medicoes_Led_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Gire a chave para o teste de diodo.</translation>
    </message>
    <message id="medicoes_Led_video_passo2">
        <source>Red probe on the longer leg, the anode; black on the flat side, the cathode.</source>
        <translation>Ponta vermelha na perna mais longa, o anodo; preta no lado chanfrado, o catodo.</translation>
    </message>
    <message id="medicoes_Led_video_passo3">
        <source>The display reads 541 and the LED glows faintly.</source>
        <translation>O visor mostra 1800, a tensão direta de cerca de 1,8 V do LED vermelho, e o LED acende fraquinho.</translation>
    </message>
    <message id="medicoes_SCR_titulo">
        <source>Testing an SCR</source>
        <translation>Testando um SCR</translation>
    </message>
    <message id="medicoes_triac_titulo">
        <source>Testing a TRIAC</source>
        <translation>Testando um TRIAC</translation>
    </message>
    <message id="medicoes_tju_titulo">
        <source>Testing a UJT</source>
        <translation>Testando um TJU</translation>
    </message>
    <message id="medicoes_SCR_video_titulo">
        <source>How to test an SCR with an analog multimeter</source>
        <translation>Como testar um SCR com o multímetro analógico</translation>
    </message>
    <message id="medicoes_triac_video_titulo">
        <source>How to test a TRIAC with an analog multimeter</source>
        <translation>Como testar um TRIAC com o multímetro analógico</translation>
    </message>
    <message id="medicoes_tju_video_titulo">
        <source>How to test a UJT with an analog multimeter</source>
        <translation>Como testar um TJU com o multímetro analógico</translation>
    </message>
    <message id="SCR_good_condition">
        <source>Good SCR</source>
        <translation>SCR bom</translation>
    </message>
    <message id="SCR_burned">
        <source>Burned-out SCR</source>
        <translation>SCR queimado</translation>
    </message>
    <message id="Short_SCR">
        <source>Shorted SCR</source>
        <translation>SCR em curto</translation>
    </message>
    <message id="Triac_good_condition">
        <source>Good TRIAC</source>
        <translation>TRIAC bom</translation>
    </message>
    <message id="Triac_burned">
        <source>Burned-out TRIAC</source>
        <translation>TRIAC queimado</translation>
    </message>
    <message id="Short_Triac">
        <source>Shorted TRIAC</source>
        <translation>TRIAC em curto</translation>
    </message>
    <message id="TJU_good_condition">
        <source>Good UJT</source>
        <translation>TJU bom</translation>
    </message>
    <message id="TJU_burned">
        <source>Burned-out UJT</source>
        <translation>TJU queimado</translation>
    </message>
    <message id="Short_TJU">
        <source>Shorted UJT</source>
        <translation>TJU em curto</translation>
    </message>
    <message id="disparo_rotulo">
        <source>Trigger</source>
        <translation>Disparar</translation>
    </message>
    <message id="bancada_informacao">
        <source>About this test</source>
        <translation>Sobre este teste</translation>
    </message>
    <message id="medicoes_SCR_info_titulo">
        <source>How an SCR is tested</source>
        <translation>Como se testa um SCR</translation>
    </message>
    <message id="medicoes_triac_info_titulo">
        <source>How a TRIAC is tested</source>
        <translation>Como se testa um TRIAC</translation>
    </message>
    <message id="medicoes_tju_info_titulo">
        <source>How a UJT is tested</source>
        <translation>Como se testa um TJU</translation>
    </message>
    <message id="medicoes_SCR_info">
        <source>&lt;p&gt;On its resistance ranges a needle multimeter drives a small current from its own battery, and on most of them the &lt;b&gt;black&lt;/b&gt; lead is the battery's positive side. That is why the tips go the other way round from a digital meter.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. The gate junction.&lt;/b&gt; Turn the dial to &lt;b&gt;×1&lt;/b&gt;. Black tip on the gate (G), red tip on the cathode (K): the gate–cathode junction conducts and the needle reads about &lt;b&gt;10 Ω&lt;/b&gt;. On the higher ranges the same junction reads almost 0. With the tips swapped the needle stays at rest.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. The trigger test.&lt;/b&gt; On ×1, red tip on the cathode, black tip on the anode (A): a good SCR stays off and the needle does not move. Press &lt;b&gt;Trigger&lt;/b&gt;: it joins the gate to the anode for a moment, the SCR switches on and the needle goes to about &lt;b&gt;4 Ω&lt;/b&gt;. It stays there after you let go, because the meter's own current keeps the SCR latched. Lift a tip from the anode or the cathode and the SCR switches off.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty SCR.&lt;/b&gt; A burned-out one never moves the needle. A shorted one reads almost 0 Ω without any trigger.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nas escalas de resistência o multímetro de ponteiro faz passar uma pequena corrente da sua própria pilha e, na maioria deles, a ponta &lt;b&gt;preta&lt;/b&gt; é o lado positivo da pilha. Por isso as pontas ficam ao contrário do que se faz no multímetro digital.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. A junção do gatilho.&lt;/b&gt; Gire a chave para &lt;b&gt;×1&lt;/b&gt;. Ponta preta no gatilho (G), ponta vermelha no catodo (K): a junção gatilho–catodo conduz e o ponteiro marca cerca de &lt;b&gt;10 Ω&lt;/b&gt;. Nas escalas maiores a mesma junção marca quase 0. Com as pontas invertidas o ponteiro não se mexe.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. O teste de disparo.&lt;/b&gt; Em ×1, ponta vermelha no catodo e ponta preta no anodo (A): um SCR bom continua cortado e o ponteiro não se move. Aperte &lt;b&gt;Disparar&lt;/b&gt;: o gatilho é ligado ao anodo por um instante, o SCR entra em condução e o ponteiro vai para cerca de &lt;b&gt;4 Ω&lt;/b&gt;. Ele fica ali depois que você solta, porque a própria corrente do multímetro mantém o SCR conduzindo. Tire uma ponta do anodo ou do catodo e o SCR corta.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Um SCR com defeito.&lt;/b&gt; O queimado nunca move o ponteiro. O em curto marca quase 0 Ω sem precisar de disparo.&lt;/p&gt;</translation>
    </message>
    <message id="medicoes_triac_info">
        <source>&lt;p&gt;On its resistance ranges a needle multimeter drives a small current from its own battery through the component.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. The gate.&lt;/b&gt; Turn the dial to &lt;b&gt;×1&lt;/b&gt;. Red tip on the gate (G), black tip on MT1 or MT2: the needle reads about &lt;b&gt;10 Ω&lt;/b&gt;. On the other resistance ranges it reads almost 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. The trigger test.&lt;/b&gt; One tip on MT1, the other on MT2, in either order: a good TRIAC stays off. Press &lt;b&gt;Trigger&lt;/b&gt; for a moment: the TRIAC switches on, the needle goes to about &lt;b&gt;4 Ω&lt;/b&gt; and stays there after you let go. A TRIAC conducts both ways, so swapping the tips gives the same result. Lift a tip from MT1 or MT2 and it switches off.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty TRIAC.&lt;/b&gt; A burned-out one never moves the needle; a shorted one reads almost 0 Ω between its legs without any trigger.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nas escalas de resistência o multímetro de ponteiro faz passar pelo componente uma pequena corrente da sua própria pilha.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. O gatilho.&lt;/b&gt; Gire a chave para &lt;b&gt;×1&lt;/b&gt;. Ponta vermelha no gatilho (G), ponta preta em MT1: o ponteiro marca cerca de &lt;b&gt;10 Ω&lt;/b&gt;. Nas outras escalas de resistência marca quase 0. A junção do gatilho fica só junto de MT1: entre G e MT2 um TRIAC bom não marca nada.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. O teste de disparo.&lt;/b&gt; Uma ponta em MT1 e a outra em MT2, em qualquer ordem: um TRIAC bom continua cortado. Aperte &lt;b&gt;Disparar&lt;/b&gt; por um instante: o TRIAC entra em condução, o ponteiro vai para cerca de &lt;b&gt;4 Ω&lt;/b&gt; e fica ali depois que você solta. O TRIAC conduz nos dois sentidos, por isso inverter as pontas dá o mesmo resultado. Tire uma ponta de MT1 ou de MT2 e ele corta.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Um TRIAC com defeito.&lt;/b&gt; O queimado nunca move o ponteiro; o em curto marca quase 0 Ω entre os terminais sem precisar de disparo.&lt;/p&gt;</translation>
    </message>
    <message id="medicoes_tju_info">
        <source>&lt;p&gt;A unijunction transistor (UJT) is a bar of N-type silicon with a base contact at each end, B1 and B2, and a small P-type emitter (E) in between.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Between the bases.&lt;/b&gt; The bar is a plain resistor of a few kilo-ohms, the same both ways: on &lt;b&gt;×100&lt;/b&gt; the needle reads about 50, on &lt;b&gt;×1k&lt;/b&gt; about 4 and on &lt;b&gt;×10k&lt;/b&gt; almost 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The emitter junction.&lt;/b&gt; Red tip on the emitter, black tip on B1 or B2: the junction reads about 50 on ×1k and about 4 on ×10k. With the black tip on the emitter it reads nothing: the junction conducts one way only.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty UJT.&lt;/b&gt; A burned-out one reads nothing anywhere; a shorted one reads almost 0 Ω between any two legs on every resistance range.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O transistor de unijunção (TJU) é uma barra de silício tipo N com um contato de base em cada ponta, B1 e B2, e um pequeno emissor tipo P (E) entre elas.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Entre as bases.&lt;/b&gt; A barra é um simples resistor de alguns quilo-ohms, igual nos dois sentidos: em &lt;b&gt;×100&lt;/b&gt; o ponteiro marca cerca de 50, em &lt;b&gt;×1k&lt;/b&gt; cerca de 4 e em &lt;b&gt;×10k&lt;/b&gt; quase 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A junção do emissor.&lt;/b&gt; Nas escalas de resistência a ponta preta leva o positivo da pilha, por isso a junção conduz com a ponta preta no emissor e a vermelha em B1 ou B2: marca cerca de 50 em ×1k e cerca de 4 em ×10k. Com a ponta vermelha no emissor não marca nada: a junção conduz num só sentido.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Um TJU com defeito.&lt;/b&gt; O queimado não marca nada em lugar nenhum; o em curto marca quase 0 Ω entre quaisquer dois terminais em todas as escalas de resistência.&lt;/p&gt;</translation>
    </message>
    <message id="teste_scr_mult_analog">
        <source>Testing an SCR with an analog multimeter</source>
        <translation>Testando um SCR com o multímetro analógico</translation>
    </message>
    <message id="Selecione_scala_x1">
        <source>Turn the dial to the ×1 resistance range.</source>
        <translation>Gire a chave para a escala ×1 de resistência.</translation>
    </message>
    <message id="Pegue_ponteiras">
        <source>Take the two test probes.</source>
        <translation>Pegue as duas pontas de prova.</translation>
    </message>
    <message id="Coloque_ponteira">
        <source>Black probe on the gate, red on the cathode: the needle reads about 10 Ω.</source>
        <translation>Ponta preta no gatilho, vermelha no catodo: o ponteiro marca cerca de 10 Ω.</translation>
    </message>
    <message id="Se_inverter_ponteiras">
        <source>Swap the probes and the needle stays put: the junction conducts one way only.</source>
        <translation>Inverta as pontas e o ponteiro não se mexe: a junção conduz num só sentido.</translation>
    </message>
    <message id="Colocando_ponteira_preta">
        <source>Black probe on the anode, red on the cathode: a touch of the trigger and the needle goes to about 4 Ω and stays.</source>
        <translation>Ponta preta no anodo, vermelha no catodo: um toque no disparo e o ponteiro vai para cerca de 4 Ω e fica.</translation>
    </message>
    <message id="Nas_outras_posicoes">
        <source>On the other resistance ranges the needle goes almost to 0.</source>
        <translation>Nas outras escalas de resistência o ponteiro vai quase até 0.</translation>
    </message>
    <message id="triac_video_passo1">
        <source>Turn the dial to the ×1 resistance range.</source>
        <translation>Gire a chave para a escala ×1 de resistência.</translation>
    </message>
    <message id="triac_video_passo2">
        <source>Red probe on the gate, black on MT1: the needle reads about 10 Ω.</source>
        <translation>Ponta vermelha no gatilho, preta em MT1: o ponteiro marca cerca de 10 Ω.</translation>
    </message>
    <message id="triac_video_passo3">
        <source>One probe on MT1, the other on MT2: a good TRIAC stays off.</source>
        <translation>Uma ponta em MT1, a outra em MT2: um TRIAC bom continua cortado.</translation>
    </message>
    <message id="triac_video_passo4">
        <source>A touch of the trigger: the TRIAC switches on, the needle goes to about 4 Ω and stays.</source>
        <translation>Um toque no disparo: o TRIAC conduz, o ponteiro vai para cerca de 4 Ω e fica.</translation>
    </message>
    <message id="triac_video_passo5">
        <source>Lift a probe from a main terminal and the TRIAC switches off.</source>
        <translation>Tire uma ponta de um terminal principal e o TRIAC corta.</translation>
    </message>
    <message id="tju_video_passo1">
        <source>On ×100, probes on B1 and B2: the bar between the bases reads about 50.</source>
        <translation>Em ×100, pontas em B1 e B2: a barra entre as bases marca cerca de 50.</translation>
    </message>
    <message id="tju_video_passo2">
        <source>On ×1k the same two legs read about 4.</source>
        <translation>Em ×1k os mesmos dois terminais marcam cerca de 4.</translation>
    </message>
    <message id="tju_video_passo3">
        <source>Red probe on the emitter, black on B1: on ×1k the junction reads about 50.</source>
        <translation>Ponta preta no emissor, vermelha em B1: em ×1k a junção marca cerca de 50. Nas escalas de resistência a ponta preta leva o positivo da pilha.</translation>
    </message>
    <message id="tju_video_passo4">
        <source>Black probe on the emitter: nothing. The junction conducts one way only.</source>
        <translation>Ponta vermelha no emissor: nada. A junção conduz num só sentido.</translation>
    </message>
    <message id="licao_titulo_conceitos">
        <source>Basic concepts</source>
        <translation>Conceitos básicos</translation>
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
        <translation>Potenciômetros</translation>
    </message>
    <message id="licao_titulo_transistor">
        <source>Bipolar transistors</source>
        <translation>Transistores bipolares</translation>
    </message>
    <message id="licao_titulo_fontes">
        <source>AC sources</source>
        <translation>Fontes CA</translation>
    </message>
    <message id="licao_titulo_fontes_DC">
        <source>DC generators</source>
        <translation>Geradores CC</translation>
    </message>
    <message id="licao_titulo_indutores">
        <source>Inductors</source>
        <translation>Indutores</translation>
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
        <translation>Transistores de efeito de campo</translation>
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
        <translation>Microfones</translation>
    </message>
    <message id="licao_titulo_Fototransistor">
        <source>Phototransistors</source>
        <translation>Fototransistores</translation>
    </message>
    <message id="licao_titulo_capacitor_variavel">
        <source>Variable capacitors</source>
        <translation>Capacitores variáveis</translation>
    </message>
    <message id="licao_titulo_TJU">
        <source>Unijunction transistors</source>
        <translation>Transistores de unijunção</translation>
    </message>
    <message id="licao_titulo_Led">
        <source>LEDs</source>
        <translation>LEDs</translation>
    </message>
    <message id="licao_btn_4faixas">
        <source>4-band colour code</source>
        <translation>Código de cores, 4 faixas</translation>
    </message>
    <message id="licao_btn_5faixas">
        <source>5-band colour code</source>
        <translation>Código de cores, 5 faixas</translation>
    </message>
    <message id="licao_btn_medir">
        <source>Measure it on the bench</source>
        <translation>Medir na bancada</translation>
    </message>
    <message id="licao_btn_medir_trafo">
        <source>Measure a transformer</source>
        <translation>Medir um transformador</translation>
    </message>
    <message id="licao_btn_animacao">
        <source>Watch it work</source>
        <translation>Ver funcionando</translation>
    </message>
    <message id="licao_btn_gerador_dc">
        <source>DC generator</source>
        <translation>Gerador CC</translation>
    </message>
    <message id="licao_btn_gerador_ac">
        <source>AC generator</source>
        <translation>Gerador CA</translation>
    </message>
    <message id="licao_btn_cores_indutor">
        <source>Inductor colour code</source>
        <translation>Código de cores de indutores</translation>
    </message>
    <message id="licao_btn_calc_zener">
        <source>Zener regulator calculator</source>
        <translation>Calculadora do regulador Zener</translation>
    </message>
    <message id="licao_btn_calc_led">
        <source>Series resistor calculator</source>
        <translation>Calculadora do resistor em série</translation>
    </message>
    <message id="licao_link_circuito">
        <source>Simulation: build DC circuits</source>
        <translation>Simulação: monte circuitos CC</translation>
    </message>
    <message id="licao_link_capacitor">
        <source>Simulation: capacitor lab</source>
        <translation>Simulação: capacitores</translation>
    </message>
    <message id="licao_link_faraday">
        <source>Simulation: Faraday's law</source>
        <translation>Simulação: lei de Faraday</translation>
    </message>
    <message id="licao_link_estatica">
        <source>Simulation: static electricity</source>
        <translation>Simulação: eletricidade estática</translation>
    </message>
    <message id="licao_link_atomo">
        <source>Simulation: build an atom</source>
        <translation>Simulação: monte um átomo</translation>
    </message>
    <message id="licao_legenda_simbolo">
        <source>Schematic symbol</source>
        <translation>Símbolo no esquema</translation>
    </message>
    <message id="licao_legenda_peca">
        <source>The real part</source>
        <translation>O componente real</translation>
    </message>
    <message id="Eletricidade">
        <source>Electricity</source>
        <translation>Eletricidade</translation>
    </message>
    <message id="tensao">
        <source>Voltage</source>
        <translation>Tensão</translation>
    </message>
    <message id="corrente">
        <source>Current</source>
        <translation>Corrente</translation>
    </message>
    <message id="resistencia">
        <source>Resistance</source>
        <translation>Resistência</translation>
    </message>
    <message id="conceitos_hidrogenio">
        <source>Hydrogen</source>
        <translation>Hidrogênio</translation>
    </message>
    <message id="conceitos_litio">
        <source>Lithium</source>
        <translation>Lítio</translation>
    </message>
    <message id="diac_fonte">
        <source>Supply</source>
        <translation>Fonte</translation>
    </message>
    <message id="diac_sobre">
        <source>Across the DIAC (V)</source>
        <translation>Sobre o DIAC (V)</translation>
    </message>
    <message id="diac_dica">
        <source>Move the slider to raise the supply. Up to about 30 V the DIAC blocks and holds the whole voltage; from 31 V it breaks over, conducts, and the lamp lights.</source>
        <translation>Mova o controle deslizante para aumentar a fonte. Até cerca de 30 V o DIAC bloqueia e fica com toda a tensão; a partir de 31 V ele dispara, conduz e a lâmpada acende.</translation>
    </message>
    <message id="gerador_legenda">
        <source>A coil turns between the poles of a magnet: the electrons in the wires are pushed to and fro and the needle follows them.</source>
        <translation>Uma bobina gira entre os polos de um ímã: os elétrons dos fios são empurrados para lá e para cá e o ponteiro os acompanha.</translation>
    </message>
    <message id="capvar_ver_fotos">
        <source>See real variable capacitors</source>
        <translation>Ver capacitores variáveis reais</translation>
    </message>
    <message id="capvar_foto_tandem">
        <source>Two-gang air-dielectric tuning capacitor from a radio: turning the shaft slides the moving plates between the fixed ones.</source>
        <translation>Capacitor variável duplo com dielétrico de ar, de um rádio: girar o eixo faz as placas móveis entrarem entre as fixas.</translation>
    </message>
    <message id="capvar_foto_trimmer">
        <source>Ceramic trimmer capacitor: set once with a small screwdriver to calibrate a circuit.</source>
        <translation>Trimmer cerâmico: ajustado uma única vez com uma chave de fenda pequena para calibrar um circuito.</translation>
    </message>
    <message id="microfone_membrana">
        <source>membrane</source>
        <translation>membrana</translation>
    </message>
    <message id="microfone_sinal">
        <source>signal at the output</source>
        <translation>sinal na saída</translation>
    </message>
    <message id="microfone_play">
        <source>Play the clip</source>
        <translation>Reproduzir o clipe</translation>
    </message>
    <message id="microfone_circuito">
        <source>Amplifier circuit</source>
        <translation>Circuito amplificador</translation>
    </message>
    <message id="microfone_circuito_texto">
        <source>&lt;p&gt;An electret capsule gets its supply through the &lt;b&gt;2k2&lt;/b&gt; resistor. The &lt;b&gt;10 µF&lt;/b&gt; capacitor lets the audio signal through and blocks the DC. The op-amp, with its + input held at half the supply, amplifies the signal &lt;b&gt;10 times&lt;/b&gt;: gain = −100 kΩ / 10 kΩ (the minus sign means the output is inverted).&lt;/p&gt;</source>
        <translation>&lt;p&gt;A cápsula de eletreto recebe alimentação pelo resistor de &lt;b&gt;2k2&lt;/b&gt;. O capacitor de &lt;b&gt;10 µF&lt;/b&gt; deixa passar o sinal de áudio e bloqueia a tensão contínua. O amplificador operacional, com a entrada + mantida na metade da alimentação, amplifica o sinal &lt;b&gt;10 vezes&lt;/b&gt;: ganho = −100 kΩ / 10 kΩ (o sinal de menos indica que a saída é invertida).&lt;/p&gt;</translation>
    </message>
    <message id="Eletricidade_texto">
        <source>&lt;h3&gt;Everything is made of atoms&lt;/h3&gt;&lt;p&gt;An atom has a tiny &lt;b&gt;nucleus&lt;/b&gt;, with &lt;b&gt;protons&lt;/b&gt; (positive charge) and neutrons (no charge), and &lt;b&gt;electrons&lt;/b&gt; (negative charge) that move around it. In the pictures the electrons orbit the nucleus.&lt;/p&gt;&lt;p&gt;A whole atom has as many electrons as protons, so it is neutral. Charge is measured in &lt;b&gt;coulombs (C)&lt;/b&gt;; one electron carries only 1.6 × 10&lt;sup&gt;−19&lt;/sup&gt; C.&lt;/p&gt;&lt;h3&gt;Charges push and pull&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Like charges repel; opposite charges attract.&lt;/li&gt;&lt;li&gt;Rubbing a balloon on your hair moves electrons from one to the other: that is &lt;b&gt;static electricity&lt;/b&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Conductors and insulators&lt;/h3&gt;&lt;p&gt;In metals such as copper, the outermost electron of each atom is loosely held (like lithium's outer electron in the picture) and moves freely from atom to atom. That is why metals &lt;b&gt;conduct&lt;/b&gt;. In plastic, glass or dry wood the electrons stay bound: they are &lt;b&gt;insulators&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Electricity&lt;/b&gt; is the study of these charges, at rest and in motion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tudo é feito de átomos&lt;/h3&gt;&lt;p&gt;O átomo tem um &lt;b&gt;núcleo&lt;/b&gt; minúsculo, com &lt;b&gt;prótons&lt;/b&gt; (carga positiva) e nêutrons (sem carga), e &lt;b&gt;elétrons&lt;/b&gt; (carga negativa) que se movem ao redor dele. Nas figuras, os elétrons giram em volta do núcleo.&lt;/p&gt;&lt;p&gt;Um átomo completo tem tantos elétrons quanto prótons, por isso é neutro. A carga é medida em &lt;b&gt;coulombs (C)&lt;/b&gt;; um elétron carrega apenas 1,6 × 10&lt;sup&gt;−19&lt;/sup&gt; C.&lt;/p&gt;&lt;h3&gt;Cargas se empurram e se atraem&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Cargas iguais se repelem; cargas opostas se atraem.&lt;/li&gt;&lt;li&gt;Esfregar um balão no cabelo passa elétrons de um para o outro: isso é &lt;b&gt;eletricidade estática&lt;/b&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Condutores e isolantes&lt;/h3&gt;&lt;p&gt;Nos metais, como o cobre, o elétron mais externo de cada átomo fica fracamente preso (como o elétron externo do lítio na figura) e passa livremente de átomo em átomo. Por isso os metais &lt;b&gt;conduzem&lt;/b&gt;. No plástico, no vidro ou na madeira seca os elétrons ficam presos: são &lt;b&gt;isolantes&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Eletricidade&lt;/b&gt; é o estudo dessas cargas, paradas e em movimento.&lt;/p&gt;</translation>
    </message>
    <message id="Tensao_texto">
        <source>&lt;h3&gt;What voltage is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Voltage&lt;/b&gt; is the difference of electric potential between two points: the “push” that makes charges move. It is measured in &lt;b&gt;volts (V)&lt;/b&gt;; 1 V means 1 joule of energy for every coulomb of charge.&lt;/p&gt;&lt;h3&gt;Where it comes from&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;A battery: 1.5 V (AA cell), 9 V.&lt;/li&gt;&lt;li&gt;A USB charger: 5 V. A car battery: 12 V.&lt;/li&gt;&lt;li&gt;The mains socket: 120 V, 127 V or 220–230 V, alternating.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;In the picture&lt;/h3&gt;&lt;p&gt;The battery pushes electrons out of its &lt;b&gt;negative (−)&lt;/b&gt; terminal, through the lamp, and back into its &lt;b&gt;positive (+)&lt;/b&gt; terminal. The voltmeter &lt;b&gt;V&lt;/b&gt; shows the voltage across the lamp.&lt;/p&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Set the multimeter to V⎓ (or V~ for AC) and touch the probes to the two points, &lt;b&gt;in parallel&lt;/b&gt; with the part. Red probe on the more positive point.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; voltages above about 50 V can drive a dangerous current through the body. Never work on mains circuits.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O que é tensão&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Tensão&lt;/b&gt; é a diferença de potencial elétrico entre dois pontos: o “empurrão” que faz as cargas se moverem. É medida em &lt;b&gt;volts (V)&lt;/b&gt;; 1 V significa 1 joule de energia para cada coulomb de carga.&lt;/p&gt;&lt;h3&gt;De onde ela vem&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Uma pilha: 1,5 V (pilha AA); uma bateria de 9 V.&lt;/li&gt;&lt;li&gt;Um carregador USB: 5 V. A bateria do carro: 12 V.&lt;/li&gt;&lt;li&gt;A tomada: 127 V ou 220 V, alternada (120 V na América do Norte).&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Na figura&lt;/h3&gt;&lt;p&gt;A bateria empurra os elétrons para fora do seu polo &lt;b&gt;negativo (−)&lt;/b&gt;, através da lâmpada, e de volta para o polo &lt;b&gt;positivo (+)&lt;/b&gt;. O voltímetro &lt;b&gt;V&lt;/b&gt; mostra a tensão sobre a lâmpada.&lt;/p&gt;&lt;h3&gt;Como medir&lt;/h3&gt;&lt;p&gt;Coloque o multímetro em V⎓ (ou V~ para CA) e encoste as pontas de prova nos dois pontos, &lt;b&gt;em paralelo&lt;/b&gt; com o componente. A ponta vermelha vai no ponto mais positivo.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Segurança:&lt;/b&gt; tensões acima de cerca de 50 V podem fazer passar pelo corpo uma corrente perigosa. Nunca trabalhe em circuitos ligados à rede elétrica.&lt;/p&gt;</translation>
    </message>
    <message id="Corrente_texto">
        <source>&lt;h3&gt;What current is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Current&lt;/b&gt; is the amount of charge passing a point of a circuit each second. It is measured in &lt;b&gt;amperes (A)&lt;/b&gt;: 1 A = 1 coulomb per second. Small currents are given in mA (0.001 A) and µA.&lt;/p&gt;&lt;h3&gt;Two directions&lt;/h3&gt;&lt;p&gt;By convention, current flows out of the &lt;b&gt;+&lt;/b&gt; terminal, round the circuit, and into the &lt;b&gt;−&lt;/b&gt; terminal: the red arrow &lt;b&gt;I&lt;/b&gt; in the picture. The electrons, being negative, actually move the other way, from − to +, as the blue dots do.&lt;/p&gt;&lt;p&gt;Each electron drifts slowly, less than a millimetre per second, yet the lamp lights at once: every electron in the wire starts moving together.&lt;/p&gt;&lt;h3&gt;DC and AC&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Direct current (DC)&lt;/b&gt; always flows the same way: batteries.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alternating current (AC)&lt;/b&gt; reverses many times a second: the mains, 50 or 60 Hz.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Open the circuit and insert the ammeter &lt;b&gt;A&lt;/b&gt; &lt;b&gt;in series&lt;/b&gt;, so that the current passes through it. Never connect an ammeter straight across a battery: it is almost a short circuit.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O que é corrente&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Corrente&lt;/b&gt; é a quantidade de carga que passa por um ponto do circuito a cada segundo. É medida em &lt;b&gt;ampères (A)&lt;/b&gt;: 1 A = 1 coulomb por segundo. Correntes pequenas são dadas em mA (0,001 A) e µA.&lt;/p&gt;&lt;h3&gt;Dois sentidos&lt;/h3&gt;&lt;p&gt;Por convenção, a corrente sai do polo &lt;b&gt;+&lt;/b&gt;, percorre o circuito e entra no polo &lt;b&gt;−&lt;/b&gt;: é a seta vermelha &lt;b&gt;I&lt;/b&gt; da figura. Os elétrons, que são negativos, andam na verdade no sentido contrário, do − para o +, como as bolinhas azuis.&lt;/p&gt;&lt;p&gt;Cada elétron avança devagar, menos de um milímetro por segundo, mas a lâmpada acende na hora: todos os elétrons do fio começam a se mover juntos.&lt;/p&gt;&lt;h3&gt;CC e CA&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Corrente contínua (CC)&lt;/b&gt; flui sempre no mesmo sentido: pilhas e baterias.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Corrente alternada (CA)&lt;/b&gt; inverte o sentido muitas vezes por segundo: a rede elétrica, 60 Hz no Brasil.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Como medir&lt;/h3&gt;&lt;p&gt;Abra o circuito e intercale o amperímetro &lt;b&gt;A&lt;/b&gt; &lt;b&gt;em série&lt;/b&gt;, para que a corrente passe por ele. Nunca ligue um amperímetro direto nos polos de uma bateria: é quase um curto-circuito.&lt;/p&gt;</translation>
    </message>
    <message id="Resistencia_texto">
        <source>&lt;h3&gt;What resistance is&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Resistance&lt;/b&gt; is how much a material opposes the current. It is measured in &lt;b&gt;ohms (Ω)&lt;/b&gt;, and often in kΩ (1000 Ω) and MΩ (1 000 000 Ω).&lt;/p&gt;&lt;h3&gt;Ohm's law&lt;/h3&gt;&lt;p&gt;Voltage, current and resistance are linked: &lt;b&gt;V = R × I&lt;/b&gt;, so &lt;b&gt;I = V / R&lt;/b&gt; and &lt;b&gt;R = V / I&lt;/b&gt;. Cover the quantity you want in the triangle to see the formula.&lt;/p&gt;&lt;p&gt;Example: 9 V across 1 kΩ gives I = 9 / 1000 = 0.009 A = &lt;b&gt;9 mA&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;What it depends on&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;The material: copper and silver very little, carbon more, plastic enormously.&lt;/li&gt;&lt;li&gt;The length: a longer wire has more resistance.&lt;/li&gt;&lt;li&gt;The thickness: a thin wire has more resistance than a thick one.&lt;/li&gt;&lt;li&gt;The temperature: a metal's resistance rises as it heats up.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Heat&lt;/h3&gt;&lt;p&gt;Current through a resistance turns electrical energy into heat. The power is &lt;b&gt;P = V × I = R × I²&lt;/b&gt;, in watts (W): that is how heaters and filament lamps work.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O que é resistência&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Resistência&lt;/b&gt; é o quanto um material se opõe à passagem da corrente. É medida em &lt;b&gt;ohms (Ω)&lt;/b&gt;, e muitas vezes em kΩ (1000 Ω) e MΩ (1 000 000 Ω).&lt;/p&gt;&lt;h3&gt;A lei de Ohm&lt;/h3&gt;&lt;p&gt;Tensão, corrente e resistência estão ligadas: &lt;b&gt;V = R × I&lt;/b&gt;, portanto &lt;b&gt;I = V / R&lt;/b&gt; e &lt;b&gt;R = V / I&lt;/b&gt;. Cubra no triângulo a grandeza que você procura para ver a fórmula.&lt;/p&gt;&lt;p&gt;Exemplo: 9 V sobre 1 kΩ dá I = 9 / 1000 = 0,009 A = &lt;b&gt;9 mA&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Do que ela depende&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Do material: cobre e prata têm muito pouca, o carbono mais, o plástico uma enormidade.&lt;/li&gt;&lt;li&gt;Do comprimento: um fio mais longo tem mais resistência.&lt;/li&gt;&lt;li&gt;Da espessura: um fio fino tem mais resistência que um grosso.&lt;/li&gt;&lt;li&gt;Da temperatura: a resistência de um metal aumenta quando ele esquenta.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Calor&lt;/h3&gt;&lt;p&gt;A corrente que passa por uma resistência transforma energia elétrica em calor. A potência é &lt;b&gt;P = V × I = R × I²&lt;/b&gt;, em watts (W): é assim que funcionam o chuveiro elétrico e as lâmpadas de filamento.&lt;/p&gt;</translation>
    </message>
    <message id="Resistor_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;resistor&lt;/b&gt; is a part made to have a fixed resistance. It limits current and divides voltage, following Ohm's law: &lt;b&gt;V = R × I&lt;/b&gt;. Its value is given in ohms (Ω, kΩ, MΩ).&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;It is drawn as a zigzag (American style) or a rectangle (IEC style). Small resistors carry coloured bands:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;4 bands:&lt;/b&gt; two digits, a multiplier and the tolerance. Brown-black-red-gold = 1, 0, × 100 = &lt;b&gt;1 kΩ ±5 %&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;5 bands:&lt;/b&gt; three digits, a multiplier and the tolerance, for precision resistors.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The &lt;b&gt;power rating&lt;/b&gt; (¼ W, ½ W, 1 W …) tells how much heat it can take; larger bodies take more.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Limiting the current of an LED.&lt;/li&gt;&lt;li&gt;Voltage dividers and biasing transistors.&lt;/li&gt;&lt;li&gt;Pull-up resistors on inputs.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;An overloaded resistor darkens, cracks and usually goes &lt;b&gt;open&lt;/b&gt;. On the bench, measure it with the ohmmeter, &lt;b&gt;out of the circuit&lt;/b&gt; or with the power off: the reading must fall within its tolerance.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; a resistor working near its power rating gets hot enough to burn a finger.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O que é&lt;/h3&gt;&lt;p&gt;O &lt;b&gt;resistor&lt;/b&gt; é um componente feito para ter uma resistência fixa. Ele limita a corrente e divide a tensão, segundo a lei de Ohm: &lt;b&gt;V = R × I&lt;/b&gt;. Seu valor é dado em ohms (Ω, kΩ, MΩ).&lt;/p&gt;&lt;h3&gt;Símbolo e marcações&lt;/h3&gt;&lt;p&gt;É desenhado como um zigue-zague (padrão americano) ou um retângulo (padrão IEC). Os resistores pequenos trazem faixas coloridas:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;4 faixas:&lt;/b&gt; dois dígitos, o multiplicador e a tolerância. Marrom-preto-vermelho-dourado = 1, 0, × 100 = &lt;b&gt;1 kΩ ±5 %&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;5 faixas:&lt;/b&gt; três dígitos, o multiplicador e a tolerância, nos resistores de precisão.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A &lt;b&gt;potência&lt;/b&gt; (¼ W, ½ W, 1 W …) diz quanto calor ele suporta; corpos maiores suportam mais.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Limitar a corrente de um LED.&lt;/li&gt;&lt;li&gt;Divisores de tensão e polarização de transistores.&lt;/li&gt;&lt;li&gt;Resistores de pull-up nas entradas.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Defeitos e teste&lt;/h3&gt;&lt;p&gt;Um resistor sobrecarregado escurece, trinca e quase sempre &lt;b&gt;abre&lt;/b&gt;. Na bancada, meça com o ohmímetro, &lt;b&gt;fora do circuito&lt;/b&gt; ou com o circuito desligado: a leitura deve ficar dentro da tolerância.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Segurança:&lt;/b&gt; um resistor trabalhando perto da sua potência máxima esquenta o bastante para queimar o dedo.&lt;/p&gt;</translation>
    </message>
    <message id="Capacitor_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;capacitor&lt;/b&gt; stores electric charge on two conducting plates separated by an insulator (the &lt;b&gt;dielectric&lt;/b&gt;). The charge it holds is &lt;b&gt;Q = C × V&lt;/b&gt;. Capacitance is measured in &lt;b&gt;farads (F)&lt;/b&gt;; real values are in µF, nF and pF.&lt;/p&gt;&lt;p&gt;It blocks direct current once charged, but lets alternating signals through.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Two parallel lines; the &lt;b&gt;electrolytic&lt;/b&gt; kind has a + sign or a curved plate for the negative side, and its case has a stripe on the &lt;b&gt;minus&lt;/b&gt; lead (the shorter one).&lt;/li&gt;&lt;li&gt;Ceramic ones use a code: &lt;b&gt;104&lt;/b&gt; = 10 × 10&lt;sup&gt;4&lt;/sup&gt; pF = 100 nF.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;voltage rating&lt;/b&gt; (16 V, 25 V, 50 V …) must never be exceeded.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Smoothing the output of rectifiers.&lt;/li&gt;&lt;li&gt;Coupling audio signals while blocking DC.&lt;/li&gt;&lt;li&gt;Timing, with a resistor: τ = R × C.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Electrolytics dry out and lose capacitance, bulge, or go short. Discharge the capacitor, then measure it on the capacitance range and compare with its marking.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; a large capacitor can stay charged after the power is off; an electrolytic connected backwards can burst.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O que é&lt;/h3&gt;&lt;p&gt;O &lt;b&gt;capacitor&lt;/b&gt; armazena carga elétrica em duas placas condutoras separadas por um isolante (o &lt;b&gt;dielétrico&lt;/b&gt;). A carga armazenada é &lt;b&gt;Q = C × V&lt;/b&gt;. A capacitância é medida em &lt;b&gt;farads (F)&lt;/b&gt;; os valores reais ficam em µF, nF e pF.&lt;/p&gt;&lt;p&gt;Depois de carregado, ele bloqueia a corrente contínua, mas deixa passar sinais alternados.&lt;/p&gt;&lt;h3&gt;Símbolo e marcações&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Duas linhas paralelas; o &lt;b&gt;eletrolítico&lt;/b&gt; tem um sinal + ou uma placa curva do lado negativo, e seu corpo tem uma faixa no terminal &lt;b&gt;negativo&lt;/b&gt; (o mais curto).&lt;/li&gt;&lt;li&gt;Os cerâmicos usam um código: &lt;b&gt;104&lt;/b&gt; = 10 × 10&lt;sup&gt;4&lt;/sup&gt; pF = 100 nF.&lt;/li&gt;&lt;li&gt;A &lt;b&gt;tensão de trabalho&lt;/b&gt; (16 V, 25 V, 50 V …) nunca deve ser ultrapassada.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Filtrar a saída de retificadores.&lt;/li&gt;&lt;li&gt;Acoplar sinais de áudio bloqueando a CC.&lt;/li&gt;&lt;li&gt;Temporização, junto com um resistor: τ = R × C.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Defeitos e teste&lt;/h3&gt;&lt;p&gt;Eletrolíticos secam e perdem capacitância, estufam ou entram em curto. Descarregue o capacitor, meça na escala de capacitância e compare com o valor marcado.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Segurança:&lt;/b&gt; um capacitor grande pode continuar carregado depois que o circuito é desligado; um eletrolítico ligado ao contrário pode estourar.&lt;/p&gt;</translation>
    </message>
    <message id="Diodo_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;diode&lt;/b&gt; lets current through in one direction only, from the &lt;b&gt;anode (A)&lt;/b&gt; to the &lt;b&gt;cathode (K)&lt;/b&gt;, like a one-way valve. It is made of a junction between P-type and N-type silicon.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Forward&lt;/b&gt; biased (anode more positive) it conducts, with a drop of about &lt;b&gt;0.6–0.7 V&lt;/b&gt; in silicon (0.2–0.4 V in Schottky diodes).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Reverse&lt;/b&gt; biased it blocks, up to its maximum reverse voltage (1000 V for a 1N4007).&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;The arrow points the way conventional current flows; the bar is the cathode. On the body, the &lt;b&gt;ring marks the cathode&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Rectifiers that turn AC into DC.&lt;/li&gt;&lt;li&gt;Protection against reversed batteries.&lt;/li&gt;&lt;li&gt;Across relay coils, to absorb the voltage spike when they switch off.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;On the multimeter's diode range, red probe on the anode: a good silicon diode reads about &lt;b&gt;500–700&lt;/b&gt; (mV). Reversed, the meter shows over range. Zero both ways means &lt;b&gt;shorted&lt;/b&gt;; over range both ways means &lt;b&gt;open&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O que é&lt;/h3&gt;&lt;p&gt;O &lt;b&gt;diodo&lt;/b&gt; deixa a corrente passar num só sentido, do &lt;b&gt;anodo (A)&lt;/b&gt; para o &lt;b&gt;catodo (K)&lt;/b&gt;, como uma válvula de mão única. É feito de uma junção entre silício tipo P e tipo N.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Em &lt;b&gt;polarização direta&lt;/b&gt; (anodo mais positivo) ele conduz, com uma queda de cerca de &lt;b&gt;0,6–0,7 V&lt;/b&gt; no silício (0,2–0,4 V nos diodos Schottky).&lt;/li&gt;&lt;li&gt;Em &lt;b&gt;polarização reversa&lt;/b&gt; ele bloqueia, até a sua tensão reversa máxima (1000 V no 1N4007).&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Símbolo e marcações&lt;/h3&gt;&lt;p&gt;A seta aponta o sentido da corrente convencional; a barra é o catodo. No corpo, &lt;b&gt;o anel marca o catodo&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Retificadores, que transformam CA em CC.&lt;/li&gt;&lt;li&gt;Proteção contra bateria invertida.&lt;/li&gt;&lt;li&gt;Em paralelo com bobinas de relé, para absorver o pico de tensão no desligamento.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Defeitos e teste&lt;/h3&gt;&lt;p&gt;Na escala de diodo do multímetro, ponta vermelha no anodo: um diodo de silício bom mostra cerca de &lt;b&gt;500–700&lt;/b&gt; (mV). Invertido, o medidor indica fora de escala. Zero nos dois sentidos significa &lt;b&gt;em curto&lt;/b&gt;; fora de escala nos dois sentidos significa &lt;b&gt;aberto&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message id="Potenciometro_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;potentiometer&lt;/b&gt; is a resistor with a third terminal, the &lt;b&gt;wiper&lt;/b&gt;, which slides along a resistive track as you turn the shaft. Between the two outer terminals (1 and 3) the resistance is fixed, the nominal value; between the wiper (2) and either end it varies from about 0 to that value.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A resistor with an arrow pointing at it. The body shows the value and the taper: on many parts &lt;b&gt;B10K&lt;/b&gt; means 10 kΩ &lt;b&gt;linear&lt;/b&gt;, and &lt;b&gt;A10K&lt;/b&gt; means 10 kΩ logarithmic (audio taper, for volume controls). Small ones adjusted with a screwdriver are called &lt;b&gt;trimmers&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Volume and tone controls.&lt;/li&gt;&lt;li&gt;Adjustable voltage divider: the wiper gives any voltage between the two ends.&lt;/li&gt;&lt;li&gt;Position sensors, such as a joystick's axes.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Tracks wear and get dirty: the sound crackles when you turn the knob, or the wiper loses contact. On the ohmmeter, terminals 1–3 must read the nominal value; wiper to one end must change &lt;b&gt;smoothly&lt;/b&gt;, without jumps, as you turn the shaft.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O que é&lt;/h3&gt;&lt;p&gt;O &lt;b&gt;potenciômetro&lt;/b&gt; é um resistor com um terceiro terminal, o &lt;b&gt;cursor&lt;/b&gt;, que desliza sobre uma pista resistiva quando se gira o eixo. Entre os dois terminais das pontas (1 e 3) a resistência é fixa, o valor nominal; entre o cursor (2) e qualquer ponta ela varia de quase 0 até esse valor.&lt;/p&gt;&lt;h3&gt;Símbolo e marcações&lt;/h3&gt;&lt;p&gt;Um resistor com uma seta apontando para ele. O corpo traz o valor e a curva: em muitas peças &lt;b&gt;B10K&lt;/b&gt; quer dizer 10 kΩ &lt;b&gt;linear&lt;/b&gt;, e &lt;b&gt;A10K&lt;/b&gt;, 10 kΩ logarítmico (para controle de volume). Os pequenos, ajustados com chave de fenda, são chamados de &lt;b&gt;trimpots&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Controles de volume e de tonalidade.&lt;/li&gt;&lt;li&gt;Divisor de tensão ajustável: o cursor dá qualquer tensão entre as duas pontas.&lt;/li&gt;&lt;li&gt;Sensores de posição, como os eixos de um joystick.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Defeitos e teste&lt;/h3&gt;&lt;p&gt;As pistas se gastam e sujam: o som chia quando se gira o botão, ou o cursor perde o contato. No ohmímetro, os terminais 1–3 devem mostrar o valor nominal; do cursor a uma ponta, a leitura deve mudar &lt;b&gt;suavemente&lt;/b&gt;, sem saltos, enquanto se gira o eixo.&lt;/p&gt;</translation>
    </message>
    <message id="Transistor_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;bipolar transistor&lt;/b&gt; has three terminals: &lt;b&gt;base (B)&lt;/b&gt;, &lt;b&gt;collector (C)&lt;/b&gt; and &lt;b&gt;emitter (E)&lt;/b&gt;. A small current into the base controls a much larger current from collector to emitter: &lt;b&gt;I&lt;sub&gt;C&lt;/sub&gt; = β × I&lt;sub&gt;B&lt;/sub&gt;&lt;/b&gt;, where the gain β (hFE) is typically between 100 and 500.&lt;/p&gt;&lt;p&gt;There are two kinds: &lt;b&gt;NPN&lt;/b&gt; (current goes into the base) and &lt;b&gt;PNP&lt;/b&gt; (current comes out of it). The arrow on the emitter shows the way conventional current flows.&lt;/p&gt;&lt;h3&gt;Markings&lt;/h3&gt;&lt;p&gt;The part number is printed on the body: BC548 (NPN) and BC558 (PNP) are common in TO-92 cases. The order of the legs differs between models: always check the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Switch:&lt;/b&gt; a microcontroller pin turns on a relay, a motor or many LEDs.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Amplifier:&lt;/b&gt; audio and sensor signals.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;A transistor behaves like two diodes joined at the base. On the diode range (NPN: red probe on the base), B–E and B–C each read about &lt;b&gt;0.6–0.7 V&lt;/b&gt; and nothing the other way; collector–emitter must read open in both directions. A reading near zero means a &lt;b&gt;short&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O que é&lt;/h3&gt;&lt;p&gt;O &lt;b&gt;transistor bipolar&lt;/b&gt; tem três terminais: &lt;b&gt;base (B)&lt;/b&gt;, &lt;b&gt;coletor (C)&lt;/b&gt; e &lt;b&gt;emissor (E)&lt;/b&gt;. Uma pequena corrente na base controla uma corrente muito maior do coletor para o emissor: &lt;b&gt;I&lt;sub&gt;C&lt;/sub&gt; = β × I&lt;sub&gt;B&lt;/sub&gt;&lt;/b&gt;, onde o ganho β (hFE) fica tipicamente entre 100 e 500.&lt;/p&gt;&lt;p&gt;Há dois tipos: &lt;b&gt;NPN&lt;/b&gt; (a corrente entra pela base) e &lt;b&gt;PNP&lt;/b&gt; (a corrente sai por ela). A seta no emissor mostra o sentido da corrente convencional.&lt;/p&gt;&lt;h3&gt;Marcações&lt;/h3&gt;&lt;p&gt;O código vem impresso no corpo: BC548 (NPN) e BC558 (PNP) são comuns no encapsulamento TO-92. A ordem dos terminais muda de um modelo para outro: consulte sempre a folha de dados (datasheet).&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Chave:&lt;/b&gt; um pino de microcontrolador aciona um relé, um motor ou vários LEDs.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Amplificador:&lt;/b&gt; sinais de áudio e de sensores.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Defeitos e teste&lt;/h3&gt;&lt;p&gt;O transistor se comporta como dois diodos unidos pela base. Na escala de diodo (NPN: ponta vermelha na base), B–E e B–C mostram cada um cerca de &lt;b&gt;0,6–0,7 V&lt;/b&gt; e nada no sentido contrário; entre coletor e emissor deve dar aberto nos dois sentidos. Uma leitura perto de zero indica &lt;b&gt;curto&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message id="Fontes_AC_explicacao">
        <source>&lt;h3&gt;Alternating current&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;AC source&lt;/b&gt; gives a voltage that reverses its polarity over and over, usually following a &lt;b&gt;sine wave&lt;/b&gt;. The number of full cycles per second is the &lt;b&gt;frequency&lt;/b&gt;, in hertz (Hz): the mains runs at 50 or 60 Hz.&lt;/p&gt;&lt;h3&gt;How a generator makes it&lt;/h3&gt;&lt;p&gt;When a coil turns inside a magnetic field, the field through it keeps changing, and a voltage is &lt;b&gt;induced&lt;/b&gt; in the coil (Faraday's law). Half a turn pushes the electrons one way, the next half the other way. That is what the picture shows: the electrons swing to and fro in the wires and the voltmeter's needle swings from + to −. Power stations use the same idea, in huge &lt;b&gt;alternators&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Values&lt;/h3&gt;&lt;p&gt;An AC voltage is usually given as its &lt;b&gt;RMS&lt;/b&gt; value, the DC voltage that would heat a resistor the same way. The peak is √2 times higher: 230 V RMS peaks at about 325 V.&lt;/p&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Use the &lt;b&gt;V~&lt;/b&gt; (ACV) range of the multimeter.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; mains voltage (120 V, 127 V or 220–230 V) can kill. Leave the mains to qualified electricians; learn with low-voltage transformers.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Corrente alternada&lt;/h3&gt;&lt;p&gt;Uma &lt;b&gt;fonte CA&lt;/b&gt; fornece uma tensão que inverte a polaridade sem parar, normalmente seguindo uma &lt;b&gt;senoide&lt;/b&gt;. O número de ciclos completos por segundo é a &lt;b&gt;frequência&lt;/b&gt;, em hertz (Hz): a rede elétrica trabalha em 60 Hz no Brasil e 50 Hz em muitos países.&lt;/p&gt;&lt;h3&gt;Como um gerador a produz&lt;/h3&gt;&lt;p&gt;Quando uma bobina gira dentro de um campo magnético, o campo que a atravessa muda o tempo todo e uma tensão é &lt;b&gt;induzida&lt;/b&gt; na bobina (lei de Faraday). Meia volta empurra os elétrons num sentido, a outra meia volta no sentido oposto. É o que a figura mostra: os elétrons vão e voltam nos fios e o ponteiro do voltímetro oscila de + para −. As usinas usam a mesma ideia, em enormes &lt;b&gt;alternadores&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Valores&lt;/h3&gt;&lt;p&gt;Uma tensão alternada costuma ser dada pelo seu valor &lt;b&gt;eficaz (RMS)&lt;/b&gt;, a tensão contínua que aqueceria um resistor do mesmo jeito. O pico é √2 vezes maior: 127 V eficazes chegam a cerca de 180 V de pico.&lt;/p&gt;&lt;h3&gt;Como medir&lt;/h3&gt;&lt;p&gt;Use a escala &lt;b&gt;V~&lt;/b&gt; (ACV) do multímetro.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Segurança:&lt;/b&gt; a tensão da rede (127 V ou 220 V; 120 V na América do Norte) pode matar. Deixe a rede para eletricistas qualificados; aprenda com transformadores de baixa tensão.&lt;/p&gt;</translation>
    </message>
    <message id="Gerador_dc_explicacao">
        <source>&lt;h3&gt;From AC to DC&lt;/h3&gt;&lt;p&gt;Inside every rotating generator, the voltage induced in the turning coil alternates. A &lt;b&gt;DC generator&lt;/b&gt; (a &lt;b&gt;dynamo&lt;/b&gt;) adds a &lt;b&gt;commutator&lt;/b&gt;: a ring split into segments, touched by two carbon &lt;b&gt;brushes&lt;/b&gt;. Every half turn, just as the coil's voltage reverses, the commutator swaps the coil's connections, so the output keeps &lt;b&gt;one polarity&lt;/b&gt;: the + terminal stays positive.&lt;/p&gt;&lt;h3&gt;What comes out&lt;/h3&gt;&lt;p&gt;With a single coil the output is a pulsating DC, rising and falling but never changing sign. Real machines use many coils, so the voltage is almost steady. Turning faster, or using a stronger magnet, gives a higher voltage.&lt;/p&gt;&lt;h3&gt;Where it is used&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Old car dynamos (today replaced by alternators with diode rectifiers).&lt;/li&gt;&lt;li&gt;A DC motor whose shaft an outside force turns, in either direction, works as a dynamo (the direction sets the polarity): many wind-up torches do that.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Measuring it&lt;/h3&gt;&lt;p&gt;Use the &lt;b&gt;V⎓&lt;/b&gt; (DCV) range, red probe on +. A negative reading just means the probes are swapped.&lt;/p&gt;&lt;h3&gt;Failures&lt;/h3&gt;&lt;p&gt;Worn brushes and a dirty commutator cause sparks and an unsteady voltage.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;De CA para CC&lt;/h3&gt;&lt;p&gt;Dentro de todo gerador rotativo, a tensão induzida na bobina que gira é alternada. O &lt;b&gt;gerador CC&lt;/b&gt; (o &lt;b&gt;dínamo&lt;/b&gt;) acrescenta um &lt;b&gt;comutador&lt;/b&gt;: um anel dividido em segmentos, tocado por duas &lt;b&gt;escovas&lt;/b&gt; de carvão. A cada meia volta, justamente quando a tensão da bobina se inverte, o comutador troca as ligações da bobina, e a saída mantém &lt;b&gt;uma só polaridade&lt;/b&gt;: o terminal + continua positivo.&lt;/p&gt;&lt;h3&gt;O que sai dele&lt;/h3&gt;&lt;p&gt;Com uma só bobina a saída é uma CC pulsante, que sobe e desce mas nunca muda de sinal. As máquinas reais usam muitas bobinas, e a tensão fica quase constante. Girar mais rápido, ou usar um ímã mais forte, dá uma tensão maior.&lt;/p&gt;&lt;h3&gt;Onde é usado&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Dínamos dos carros antigos (hoje substituídos por alternadores com diodos retificadores).&lt;/li&gt;&lt;li&gt;Um motor CC cujo eixo é girado por uma força externa, em qualquer sentido, funciona como dínamo (o sentido decide a polaridade): muitas lanternas de manivela fazem isso.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Como medir&lt;/h3&gt;&lt;p&gt;Use a escala &lt;b&gt;V⎓&lt;/b&gt; (DCV), ponta vermelha no +. Uma leitura negativa só quer dizer que as pontas estão trocadas.&lt;/p&gt;&lt;h3&gt;Defeitos&lt;/h3&gt;&lt;p&gt;Escovas gastas e comutador sujo causam faíscas e uma tensão instável.&lt;/p&gt;</translation>
    </message>
    <message id="Indutores_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;inductor&lt;/b&gt; is a coil of wire, often wound on a ferrite or iron core. Current through it builds a magnetic field that stores energy, and the coil &lt;b&gt;opposes any change of its current&lt;/b&gt;: V = L × ΔI/Δt. Inductance is measured in &lt;b&gt;henries (H)&lt;/b&gt;; usual values are in mH and µH.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A row of loops; parallel lines beside them mean an iron or ferrite core. Small axial inductors use a colour code like resistors, but the value is in &lt;b&gt;µH&lt;/b&gt;: brown-black-black = 10 µH.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Filters that block high frequencies while DC passes.&lt;/li&gt;&lt;li&gt;Switching power supplies.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Transformers&lt;/b&gt;: two coils on one core; the ratio of their turns sets the ratio of their voltages. Their principle is Faraday's law, which the simulation lets you try.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;The usual fault is a broken winding. On the ohmmeter a good coil reads a &lt;b&gt;low resistance&lt;/b&gt;, from a fraction of an ohm to some hundreds; an open reading means it is broken. Shorted turns need an inductance meter to be found.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; interrupting the current of a coil produces a high voltage spike; that is why relays have a diode across them.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O que é&lt;/h3&gt;&lt;p&gt;O &lt;b&gt;indutor&lt;/b&gt; é uma bobina de fio, muitas vezes enrolada sobre um núcleo de ferrite ou de ferro. A corrente que passa por ele cria um campo magnético que armazena energia, e a bobina &lt;b&gt;se opõe a qualquer variação da sua corrente&lt;/b&gt;: V = L × ΔI/Δt. A indutância é medida em &lt;b&gt;henrys (H)&lt;/b&gt;; os valores usuais ficam em mH e µH.&lt;/p&gt;&lt;h3&gt;Símbolo e marcações&lt;/h3&gt;&lt;p&gt;Uma sequência de laços; linhas paralelas ao lado indicam núcleo de ferro ou de ferrite. Os indutores axiais pequenos usam um código de cores como o dos resistores, mas o valor sai em &lt;b&gt;µH&lt;/b&gt;: marrom-preto-preto = 10 µH.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Filtros que barram as altas frequências e deixam passar a CC.&lt;/li&gt;&lt;li&gt;Fontes chaveadas.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Transformadores&lt;/b&gt;: duas bobinas num mesmo núcleo; a razão entre as espiras define a razão entre as tensões. O princípio é a lei de Faraday, que a simulação deixa você experimentar.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Defeitos e teste&lt;/h3&gt;&lt;p&gt;O defeito mais comum é o enrolamento interrompido. No ohmímetro, uma bobina boa mostra uma &lt;b&gt;resistência baixa&lt;/b&gt;, de uma fração de ohm a algumas centenas; leitura aberta indica fio rompido. Espiras em curto só aparecem com um medidor de indutância.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Segurança:&lt;/b&gt; interromper a corrente de uma bobina produz um pico de alta tensão; por isso os relés têm um diodo em paralelo.&lt;/p&gt;</translation>
    </message>
    <message id="Diodo_zener_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;Zener diode&lt;/b&gt; is made to work &lt;b&gt;in reverse&lt;/b&gt;. Forward it behaves like an ordinary diode (about 0.7 V). Reversed, it blocks until the voltage reaches its &lt;b&gt;Zener voltage V&lt;sub&gt;Z&lt;/sub&gt;&lt;/b&gt;; then it conducts and holds the voltage almost constant, whatever the current within its limits.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A diode whose cathode bar has bent ends, like a Z. The band marks the cathode. The code gives the voltage: &lt;b&gt;5V1&lt;/b&gt; means 5.1 V; in BZX55C5V1, the C means ±5 %. The power rating (0.5 W, 1.3 W) limits the current.&lt;/p&gt;&lt;h3&gt;A simple regulator&lt;/h3&gt;&lt;p&gt;The Zener always needs a &lt;b&gt;series resistor&lt;/b&gt;, which takes the difference of voltage: &lt;b&gt;R = (V&lt;sub&gt;in&lt;/sub&gt; − V&lt;sub&gt;Z&lt;/sub&gt;) / I&lt;/b&gt;. Example: from 12 V to 5.1 V at 20 mA, R = 6.9 / 0.02 ≈ 345 Ω, so use 330 Ω. The calculator does this for you.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Simple voltage regulators and references.&lt;/li&gt;&lt;li&gt;Protecting inputs against overvoltage.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the diode range it reads like an ordinary diode: about 0.7 V forward and open reversed, since the meter's few volts do not reach V&lt;sub&gt;Z&lt;/sub&gt;. Zero both ways means it is shorted.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O que é&lt;/h3&gt;&lt;p&gt;O &lt;b&gt;diodo Zener&lt;/b&gt; é feito para trabalhar &lt;b&gt;polarizado ao contrário&lt;/b&gt;. Na polarização direta ele se comporta como um diodo comum (cerca de 0,7 V). Na reversa, bloqueia até a tensão chegar à sua &lt;b&gt;tensão Zener V&lt;sub&gt;Z&lt;/sub&gt;&lt;/b&gt;; então conduz e mantém a tensão quase constante, seja qual for a corrente dentro dos seus limites.&lt;/p&gt;&lt;h3&gt;Símbolo e marcações&lt;/h3&gt;&lt;p&gt;Um diodo cuja barra do catodo tem as pontas dobradas, como um Z. A faixa marca o catodo. O código dá a tensão: &lt;b&gt;5V1&lt;/b&gt; quer dizer 5,1 V; em BZX55C5V1, o C significa ±5 %. A potência (0,5 W, 1,3 W) limita a corrente.&lt;/p&gt;&lt;h3&gt;Um regulador simples&lt;/h3&gt;&lt;p&gt;O Zener sempre precisa de um &lt;b&gt;resistor em série&lt;/b&gt;, que fica com a diferença de tensão: &lt;b&gt;R = (V&lt;sub&gt;ent&lt;/sub&gt; − V&lt;sub&gt;Z&lt;/sub&gt;) / I&lt;/b&gt;. Exemplo: de 12 V para 5,1 V com 20 mA, R = 6,9 / 0,02 ≈ 345 Ω, então use 330 Ω. A calculadora faz a conta para você.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Reguladores e referências de tensão simples.&lt;/li&gt;&lt;li&gt;Proteção de entradas contra sobretensão.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Teste&lt;/h3&gt;&lt;p&gt;Na escala de diodo ele mede como um diodo comum: cerca de 0,7 V no sentido direto e aberto no reverso, porque os poucos volts do multímetro não chegam a V&lt;sub&gt;Z&lt;/sub&gt;. Zero nos dois sentidos indica curto.&lt;/p&gt;</translation>
    </message>
    <message id="TRIAC_texto_explicativos">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;TRIAC&lt;/b&gt; is an electronic switch for &lt;b&gt;alternating current&lt;/b&gt;. It has two main terminals, &lt;b&gt;A1&lt;/b&gt; and &lt;b&gt;A2&lt;/b&gt; (also called MT1 and MT2), and a &lt;b&gt;gate (G)&lt;/b&gt;. It blocks in both directions until a small pulse of current in the gate turns it on; then it conducts in either direction and stays on until its current falls almost to zero, which in AC happens at the end of each half-cycle.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;Two diodes back to back between two bars, with the gate near A1. Common parts are the BT136 and BTA16 in TO-220 cases; the datasheet gives the order of the legs.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Lamp dimmers and motor speed controls: the later in each half-cycle it is triggered, the less power reaches the load.&lt;/li&gt;&lt;li&gt;Solid-state relays.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;It is often triggered through a &lt;b&gt;DIAC&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;On the ohmmeter, A1–A2 must read open both ways; a short there is the usual failure. With an analog meter on ×1 Ω, briefly joining the gate to A2 turns it on and the needle moves.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; TRIAC circuits work on the mains and all their parts, the heatsink included, can be live.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O que é&lt;/h3&gt;&lt;p&gt;O &lt;b&gt;TRIAC&lt;/b&gt; é uma chave eletrônica para &lt;b&gt;corrente alternada&lt;/b&gt;. Tem dois terminais principais, &lt;b&gt;A1&lt;/b&gt; e &lt;b&gt;A2&lt;/b&gt; (também chamados MT1 e MT2), e um &lt;b&gt;gatilho (G)&lt;/b&gt;. Ele bloqueia nos dois sentidos até que um pequeno pulso de corrente no gatilho o dispare; então conduz em qualquer sentido e continua conduzindo até a corrente cair quase a zero, o que na CA acontece no fim de cada semiciclo.&lt;/p&gt;&lt;h3&gt;Símbolo e marcações&lt;/h3&gt;&lt;p&gt;Dois diodos em antiparalelo entre duas barras, com o gatilho perto de A1. Peças comuns são o BT136 e o BTA16, em encapsulamento TO-220; a folha de dados dá a ordem dos terminais.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Dimmers de lâmpadas e controles de velocidade de motores: quanto mais tarde ele dispara em cada semiciclo, menos potência chega à carga.&lt;/li&gt;&lt;li&gt;Relés de estado sólido.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Muitas vezes é disparado por meio de um &lt;b&gt;DIAC&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Defeitos e teste&lt;/h3&gt;&lt;p&gt;No ohmímetro, A1–A2 deve dar aberto nos dois sentidos; o curto ali é o defeito mais comum. Com um multímetro analógico em ×1 Ω, unir por um instante o gatilho ao A2 faz o TRIAC disparar e o ponteiro se mexe.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Segurança:&lt;/b&gt; circuitos com TRIAC trabalham na rede elétrica e todas as suas partes, inclusive o dissipador, podem estar energizadas.&lt;/p&gt;</translation>
    </message>
    <message id="Fet_explicao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;field-effect transistor&lt;/b&gt; (FET) is controlled by a &lt;b&gt;voltage&lt;/b&gt; on its &lt;b&gt;gate (G)&lt;/b&gt;, not by a current: almost no current flows into the gate. The current runs through a channel from &lt;b&gt;drain (D)&lt;/b&gt; to &lt;b&gt;source (S)&lt;/b&gt;.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;JFET:&lt;/b&gt; the gate is a junction with the channel. An N-channel JFET conducts with 0 V on the gate; a negative gate voltage narrows the channel until the current stops.&lt;/li&gt;&lt;li&gt;&lt;b&gt;MOSFET:&lt;/b&gt; the gate is insulated by a thin layer of oxide. Power MOSFETs switch many amperes.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A line for the channel, with the gate arrow pointing in for N-channel. Common parts: BF245 and 2N5457 (JFETs), IRF540 and 2N7000 (MOSFETs). Check the pin order in the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Amplifiers with a very high input resistance.&lt;/li&gt;&lt;li&gt;Switches for motors and LED strips driven by a microcontroller.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;A JFET's gate–channel junction acts like a diode: on the diode range, about 0.6–0.7 V from gate to drain and to source (red on the gate for N-channel). Drain–source reads a modest resistance both ways.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Careful:&lt;/b&gt; static electricity from your body can destroy a MOSFET's gate; touch something earthed before handling one.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O que é&lt;/h3&gt;&lt;p&gt;O &lt;b&gt;transistor de efeito de campo&lt;/b&gt; (FET) é controlado por uma &lt;b&gt;tensão&lt;/b&gt; no &lt;b&gt;gate (G)&lt;/b&gt;, e não por uma corrente: quase nenhuma corrente entra no gate. A corrente passa por um canal, do &lt;b&gt;dreno (D)&lt;/b&gt; para a &lt;b&gt;fonte (S)&lt;/b&gt;.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;JFET:&lt;/b&gt; o gate forma uma junção com o canal. Um JFET de canal N conduz com 0 V no gate; uma tensão negativa no gate estreita o canal até a corrente parar.&lt;/li&gt;&lt;li&gt;&lt;b&gt;MOSFET:&lt;/b&gt; o gate é isolado por uma fina camada de óxido. Os MOSFETs de potência chaveiam muitos ampères.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Símbolo e marcações&lt;/h3&gt;&lt;p&gt;Uma linha para o canal, com a seta do gate apontando para dentro no canal N. Peças comuns: BF245 e 2N5457 (JFETs), IRF540 e 2N7000 (MOSFETs). Confira a ordem dos terminais na folha de dados.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Amplificadores com resistência de entrada muito alta.&lt;/li&gt;&lt;li&gt;Chaves para motores e fitas de LED comandadas por microcontrolador.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Defeitos e teste&lt;/h3&gt;&lt;p&gt;A junção gate–canal do JFET age como um diodo: na escala de diodo, cerca de 0,6–0,7 V do gate para o dreno e para a fonte (vermelha no gate, no canal N). Entre dreno e fonte aparece uma resistência moderada nos dois sentidos.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Cuidado:&lt;/b&gt; a eletricidade estática do corpo pode destruir o gate de um MOSFET; toque em algo aterrado antes de manuseá-lo.&lt;/p&gt;</translation>
    </message>
    <message id="SCR_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;SCR&lt;/b&gt; (silicon-controlled rectifier, a thyristor) is a diode that does not conduct until it is told to. It has an &lt;b&gt;anode (A)&lt;/b&gt;, a &lt;b&gt;cathode (K)&lt;/b&gt; and a &lt;b&gt;gate (G)&lt;/b&gt;. With the anode positive, a short pulse of current into the gate turns it on, and it &lt;b&gt;stays on&lt;/b&gt; (it latches) even after the pulse ends, until the current through it falls below its &lt;b&gt;holding current&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A diode with a gate lead at the cathode. Common ones are the TIC106, in a TO-220 case, and the C106, in the smaller TO-126/TO-225 case; the datasheet gives the order of the legs.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Controlled rectifiers and motor controls.&lt;/li&gt;&lt;li&gt;Alarms that stay on once triggered.&lt;/li&gt;&lt;li&gt;“Crowbar” protection that shorts a supply on overvoltage.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Anode–cathode must read open both ways; a short there is the usual failure. With an analog meter on ×1 Ω, put the lead carrying the meter's positive voltage on the anode (on many analog meters that is the black one) and the other on the cathode, then touch the gate to the anode for a moment: the SCR turns on and stays on while the meter holds it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Safety:&lt;/b&gt; SCR power circuits often work on the mains.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O que é&lt;/h3&gt;&lt;p&gt;O &lt;b&gt;SCR&lt;/b&gt; (retificador controlado de silício, um tiristor) é um diodo que só conduz quando recebe a ordem. Tem &lt;b&gt;anodo (A)&lt;/b&gt;, &lt;b&gt;catodo (K)&lt;/b&gt; e &lt;b&gt;gatilho (G)&lt;/b&gt;. Com o anodo positivo, um pulso curto de corrente no gatilho o dispara, e ele &lt;b&gt;continua conduzindo&lt;/b&gt; (fica travado) mesmo depois do fim do pulso, até a corrente cair abaixo da sua &lt;b&gt;corrente de manutenção&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Símbolo e marcações&lt;/h3&gt;&lt;p&gt;Um diodo com um terminal de gatilho junto ao catodo. São comuns o TIC106, em encapsulamento TO-220, e o C106, no encapsulamento menor TO-126/TO-225; a folha de dados dá a ordem dos terminais.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Retificadores controlados e controles de motores.&lt;/li&gt;&lt;li&gt;Alarmes que continuam ligados depois de disparados.&lt;/li&gt;&lt;li&gt;Proteção “crowbar”, que põe a fonte em curto quando há sobretensão.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Defeitos e teste&lt;/h3&gt;&lt;p&gt;Anodo–catodo deve dar aberto nos dois sentidos; o curto ali é o defeito mais comum. Com um multímetro analógico em ×1 Ω, coloque no anodo a ponta que leva o positivo da pilha interna (em muitos analógicos é a preta) e a outra no catodo; depois encoste por um instante o gatilho no anodo: o SCR dispara e continua conduzindo enquanto o medidor o mantiver.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Segurança:&lt;/b&gt; circuitos de potência com SCR costumam trabalhar na rede elétrica.&lt;/p&gt;</translation>
    </message>
    <message id="Diac_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;DIAC&lt;/b&gt; is a trigger diode with two terminals and no gate. It blocks in both directions until the voltage across it reaches its &lt;b&gt;breakover voltage&lt;/b&gt;, about &lt;b&gt;30 V&lt;/b&gt; (28–36 V for the DB3). Then it suddenly conducts and the voltage across it falls back, while the current rises: a short, sharp pulse.&lt;/p&gt;&lt;p&gt;It works the same with either polarity, so it suits alternating current.&lt;/p&gt;&lt;h3&gt;The demonstration&lt;/h3&gt;&lt;p&gt;Turn the supply up with the slider. Below breakover the DIAC holds the whole supply and no current flows. From 31 V it breaks over and conducts: the reading across it drops and the lamp lights.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;Two diodes back to back between two bars. The DB3 comes in a small glass body with two leads; since it is symmetrical, it has no polarity band.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Triggering TRIACs in lamp dimmers: a resistor and a capacitor delay the voltage, and when it reaches 30 V the DIAC fires the TRIAC's gate.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;A good DIAC reads &lt;b&gt;open&lt;/b&gt; both ways on an ohmmeter, since the meter's voltage is far below 30 V. A low reading means it is shorted. Checking its breakover needs a supply of about 40–50 V through a series resistor, since a DB3 may break over anywhere from 28 to 36 V.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O que é&lt;/h3&gt;&lt;p&gt;O &lt;b&gt;DIAC&lt;/b&gt; é um diodo de disparo com dois terminais e sem gatilho. Ele bloqueia nos dois sentidos até a tensão sobre ele chegar à sua &lt;b&gt;tensão de disparo&lt;/b&gt; (breakover), cerca de &lt;b&gt;30 V&lt;/b&gt; (28–36 V no DB3). Então conduz de repente e a tensão sobre ele cai, enquanto a corrente sobe: um pulso curto e forte.&lt;/p&gt;&lt;p&gt;Funciona igual com qualquer polaridade, por isso serve para corrente alternada.&lt;/p&gt;&lt;h3&gt;A demonstração&lt;/h3&gt;&lt;p&gt;Aumente a fonte com o controle deslizante. Abaixo do disparo o DIAC fica com toda a tensão e não passa corrente. A partir de 31 V ele dispara e conduz: a leitura sobre ele cai e a lâmpada acende.&lt;/p&gt;&lt;h3&gt;Símbolo e marcações&lt;/h3&gt;&lt;p&gt;Dois diodos em antiparalelo entre duas barras. O DB3 vem num pequeno corpo de vidro com dois terminais; como é simétrico, não tem faixa de polaridade.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;p&gt;Disparar TRIACs em dimmers: um resistor e um capacitor atrasam a tensão, e quando ela chega a 30 V o DIAC dispara o gatilho do TRIAC.&lt;/p&gt;&lt;h3&gt;Teste&lt;/h3&gt;&lt;p&gt;Um DIAC bom dá &lt;b&gt;aberto&lt;/b&gt; nos dois sentidos no ohmímetro, porque a tensão do medidor fica muito abaixo de 30 V. Uma leitura baixa indica curto. Para conferir o disparo é preciso uma fonte de cerca de 40–50 V através de um resistor em série, já que um DB3 pode disparar em qualquer ponto entre 28 e 36 V.&lt;/p&gt;</translation>
    </message>
    <message id="Microfone_explicacao">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;microphone&lt;/b&gt; turns sound into an electrical signal. Sound is a wave of pressure in the air; it pushes a thin &lt;b&gt;membrane&lt;/b&gt; (diaphragm) back and forth, and the microphone turns that motion into a voltage that follows the sound, as the clip shows.&lt;/p&gt;&lt;h3&gt;Kinds&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Electret:&lt;/b&gt; a capacitor whose membrane is a permanently charged film, with a small JFET inside the capsule. It needs a supply, usually 1.5–10 V through a resistor of 2.2–10 kΩ. It is the one in phones and headsets.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dynamic:&lt;/b&gt; the membrane moves a coil in front of a magnet and induces a voltage, like a tiny generator. It needs no supply.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Piezoelectric:&lt;/b&gt; a crystal that makes a voltage when it is bent.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol and connection&lt;/h3&gt;&lt;p&gt;A circle with a bar on one side. On an electret capsule, the terminal joined to the metal case is the &lt;b&gt;negative&lt;/b&gt; one.&lt;/p&gt;&lt;h3&gt;Amplifying&lt;/h3&gt;&lt;p&gt;The signal is only some millivolts, so it goes through an &lt;b&gt;amplifier&lt;/b&gt;; see the amplifier circuit.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;A dynamic microphone's coil reads some hundreds of ohms on the ohmmeter. For an electret, power it through its resistor: the output pin should sit at a DC voltage between 0 V and the supply, and the signal appears when you speak.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O que é&lt;/h3&gt;&lt;p&gt;O &lt;b&gt;microfone&lt;/b&gt; transforma som em sinal elétrico. O som é uma onda de pressão no ar; ele empurra uma &lt;b&gt;membrana&lt;/b&gt; fina (diafragma) para a frente e para trás, e o microfone converte esse movimento numa tensão que acompanha o som, como mostra o clipe.&lt;/p&gt;&lt;h3&gt;Tipos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Eletreto:&lt;/b&gt; um capacitor cuja membrana é um filme com carga permanente, com um pequeno JFET dentro da cápsula. Precisa de alimentação, normalmente 1,5–10 V por um resistor de 2,2–10 kΩ. É o dos celulares e fones com microfone.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dinâmico:&lt;/b&gt; a membrana move uma bobina diante de um ímã e induz uma tensão, como um pequeno gerador. Não precisa de alimentação.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Piezoelétrico:&lt;/b&gt; um cristal que gera tensão quando é deformado.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Símbolo e ligação&lt;/h3&gt;&lt;p&gt;Um círculo com uma barra de um lado. Na cápsula de eletreto, o terminal ligado à carcaça metálica é o &lt;b&gt;negativo&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Amplificação&lt;/h3&gt;&lt;p&gt;O sinal tem só alguns milivolts, por isso passa por um &lt;b&gt;amplificador&lt;/b&gt;; veja o circuito amplificador.&lt;/p&gt;&lt;h3&gt;Teste&lt;/h3&gt;&lt;p&gt;A bobina de um microfone dinâmico mede algumas centenas de ohms no ohmímetro. Um eletreto deve ser alimentado pelo seu resistor: o pino de saída fica numa tensão contínua entre 0 V e a alimentação, e o sinal aparece quando se fala.&lt;/p&gt;</translation>
    </message>
    <message id="Fototransistor_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;phototransistor&lt;/b&gt; is a bipolar transistor whose base is lit through a clear window or lens. Light falling on the base–collector junction frees charges that act as a base current, so the &lt;b&gt;collector current grows with the light&lt;/b&gt;. In the dark only a tiny leakage current flows.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A transistor symbol with two arrows pointing in (the light). Most have only two legs, &lt;b&gt;collector (C)&lt;/b&gt; and &lt;b&gt;emitter (E)&lt;/b&gt;; the base is not brought out. Many are sensitive to infrared and have a dark filter body. Which leg is which depends on the model: check the datasheet.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Light barriers and counters.&lt;/li&gt;&lt;li&gt;Line-following robots, with an infrared LED beside it.&lt;/li&gt;&lt;li&gt;Optocouplers, which pass a signal through light while keeping two circuits electrically apart.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;How to connect it&lt;/h3&gt;&lt;p&gt;With a resistor from the supply to the collector (10 kΩ, for example), the collector voltage falls as the light grows: a microcontroller can read it.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the ohmmeter (meter's positive on the collector for NPN), the collector–emitter resistance must be very high in the dark and drop clearly when you shine a light on it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O que é&lt;/h3&gt;&lt;p&gt;O &lt;b&gt;fototransistor&lt;/b&gt; é um transistor bipolar cuja base recebe luz por uma janela ou lente transparente. A luz que cai na junção base–coletor libera cargas que funcionam como corrente de base, e assim &lt;b&gt;a corrente de coletor cresce com a luz&lt;/b&gt;. No escuro passa só uma corrente de fuga minúscula.&lt;/p&gt;&lt;h3&gt;Símbolo e marcações&lt;/h3&gt;&lt;p&gt;O símbolo de transistor com duas setas apontando para dentro (a luz). A maioria tem só dois terminais, &lt;b&gt;coletor (C)&lt;/b&gt; e &lt;b&gt;emissor (E)&lt;/b&gt;; a base não sai para fora. Muitos são sensíveis ao infravermelho e têm corpo escuro com filtro. Qual terminal é qual depende do modelo: consulte a folha de dados.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Barreiras de luz e contadores.&lt;/li&gt;&lt;li&gt;Robôs seguidores de linha, com um LED infravermelho ao lado.&lt;/li&gt;&lt;li&gt;Optoacopladores, que passam um sinal por meio da luz mantendo dois circuitos eletricamente isolados.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Como ligar&lt;/h3&gt;&lt;p&gt;Com um resistor da alimentação ao coletor (10 kΩ, por exemplo), a tensão no coletor cai quando a luz aumenta: um microcontrolador consegue lê-la.&lt;/p&gt;&lt;h3&gt;Teste&lt;/h3&gt;&lt;p&gt;No ohmímetro (positivo do medidor no coletor, no NPN), a resistência coletor–emissor deve ser muito alta no escuro e cair bem quando se ilumina o componente.&lt;/p&gt;</translation>
    </message>
    <message id="Capacitor_variavel_texto">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;variable capacitor&lt;/b&gt; is a capacitor whose capacitance can be changed. Capacitance grows with the area of the plates that face each other and falls with the distance between them: &lt;b&gt;C = ε × A / d&lt;/b&gt;. Turning the shaft slides a set of moving plates between fixed ones, changing the overlapping area.&lt;/p&gt;&lt;h3&gt;Kinds&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tuning capacitor:&lt;/b&gt; metal plates in air, from about 10 to 365 pF, turned by a knob. Often two or more sections (gangs) turn together.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Trimmer:&lt;/b&gt; a small capacitor adjusted once with a screwdriver to calibrate a circuit, a few pF to some tens of pF.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Varicap diode:&lt;/b&gt; a diode whose capacitance changes with the reverse voltage, for electronic tuning.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Symbol&lt;/h3&gt;&lt;p&gt;The capacitor symbol crossed by a diagonal arrow (a trimmer has a small T instead of the arrowhead).&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Tuning a radio: with a coil it forms a resonant circuit whose frequency is &lt;b&gt;f = 1 / (2π√(LC))&lt;/b&gt;. Turning the knob changes C and so the station received.&lt;/p&gt;&lt;h3&gt;Failures and testing&lt;/h3&gt;&lt;p&gt;Bent plates can touch and cause a short: on the ohmmeter the reading must stay &lt;b&gt;open&lt;/b&gt; over the whole turn. Values of some pF need a capacitance meter with a low range.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O que é&lt;/h3&gt;&lt;p&gt;O &lt;b&gt;capacitor variável&lt;/b&gt; é um capacitor cuja capacitância pode ser mudada. A capacitância cresce com a área das placas que ficam frente a frente e diminui com a distância entre elas: &lt;b&gt;C = ε × A / d&lt;/b&gt;. Girar o eixo faz um conjunto de placas móveis entrar entre as placas fixas, mudando a área sobreposta.&lt;/p&gt;&lt;h3&gt;Tipos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Capacitor de sintonia:&lt;/b&gt; placas metálicas no ar, de cerca de 10 a 365 pF, giradas por um botão. Muitas vezes duas ou mais seções giram juntas.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Trimmer:&lt;/b&gt; um capacitor pequeno ajustado uma vez com chave de fenda para calibrar um circuito, de alguns pF a algumas dezenas de pF.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Diodo varicap:&lt;/b&gt; um diodo cuja capacitância muda com a tensão reversa, para sintonia eletrônica.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Símbolo&lt;/h3&gt;&lt;p&gt;O símbolo do capacitor atravessado por uma seta diagonal (no trimmer, um pequeno T no lugar da ponta da seta).&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;p&gt;Sintonizar um rádio: com uma bobina ele forma um circuito ressonante cuja frequência é &lt;b&gt;f = 1 / (2π√(LC))&lt;/b&gt;. Girar o botão muda C e, com isso, a emissora captada.&lt;/p&gt;&lt;h3&gt;Defeitos e teste&lt;/h3&gt;&lt;p&gt;Placas tortas podem se encostar e causar curto: no ohmímetro, a leitura deve continuar &lt;b&gt;aberta&lt;/b&gt; durante toda a volta. Valores de poucos pF exigem um capacímetro com escala baixa.&lt;/p&gt;</translation>
    </message>
    <message id="TJU_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;A &lt;b&gt;unijunction transistor&lt;/b&gt; (UJT) is a bar of N-type silicon with a contact at each end, &lt;b&gt;base 1 (B1)&lt;/b&gt; and &lt;b&gt;base 2 (B2)&lt;/b&gt;, and a P-type &lt;b&gt;emitter (E)&lt;/b&gt; joined to the bar in between. While the emitter voltage is low, almost no current flows into it. When it reaches the &lt;b&gt;peak voltage&lt;/b&gt; V&lt;sub&gt;P&lt;/sub&gt; ≈ η × V&lt;sub&gt;BB&lt;/sub&gt; + 0.6 V, the region from emitter to B1 suddenly conducts (a negative resistance) until the current falls again.&lt;/p&gt;&lt;p&gt;η, the &lt;b&gt;intrinsic standoff ratio&lt;/b&gt;, is usually between 0.5 and 0.8.&lt;/p&gt;&lt;h3&gt;Symbol and markings&lt;/h3&gt;&lt;p&gt;A bar with B1 and B2 at its ends and the emitter arrow slanting in. The 2N2646, in a small metal can, is the classic part.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;The &lt;b&gt;relaxation oscillator&lt;/b&gt;: a resistor charges a capacitor on the emitter; at V&lt;sub&gt;P&lt;/sub&gt; the UJT discharges it through B1, and the cycle repeats, giving pulses at f ≈ 1 / (R × C × ln(1/(1 − η))). Those pulses trigger SCRs and TRIACs or drive simple timers.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;Between B1 and B2 the ohmmeter reads the &lt;b&gt;interbase resistance&lt;/b&gt;, about 4.7–9.1 kΩ, the same both ways. Emitter to B1 and emitter to B2 each behave like a diode with the emitter as anode.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O que é&lt;/h3&gt;&lt;p&gt;O &lt;b&gt;transistor de unijunção&lt;/b&gt; (TJU, ou UJT) é uma barra de silício tipo N com um contato em cada ponta, &lt;b&gt;base 1 (B1)&lt;/b&gt; e &lt;b&gt;base 2 (B2)&lt;/b&gt;, e um &lt;b&gt;emissor (E)&lt;/b&gt; tipo P unido à barra no meio. Enquanto a tensão do emissor é baixa, quase não entra corrente nele. Quando ela chega à &lt;b&gt;tensão de pico&lt;/b&gt; V&lt;sub&gt;P&lt;/sub&gt; ≈ η × V&lt;sub&gt;BB&lt;/sub&gt; + 0,6 V, a região entre o emissor e B1 passa a conduzir de repente (resistência negativa), até a corrente cair de novo.&lt;/p&gt;&lt;p&gt;η, a &lt;b&gt;razão intrínseca&lt;/b&gt;, fica normalmente entre 0,5 e 0,8.&lt;/p&gt;&lt;h3&gt;Símbolo e marcações&lt;/h3&gt;&lt;p&gt;Uma barra com B1 e B2 nas pontas e a seta do emissor chegando inclinada. O 2N2646, num pequeno invólucro metálico, é a peça clássica.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;p&gt;O &lt;b&gt;oscilador de relaxação&lt;/b&gt;: um resistor carrega um capacitor no emissor; em V&lt;sub&gt;P&lt;/sub&gt; o TJU o descarrega por B1, e o ciclo se repete, dando pulsos em f ≈ 1 / (R × C × ln(1/(1 − η))). Esses pulsos disparam SCRs e TRIACs ou formam temporizadores simples.&lt;/p&gt;&lt;h3&gt;Teste&lt;/h3&gt;&lt;p&gt;Entre B1 e B2 o ohmímetro mostra a &lt;b&gt;resistência entre bases&lt;/b&gt;, cerca de 4,7–9,1 kΩ, igual nos dois sentidos. Emissor–B1 e emissor–B2 se comportam cada um como um diodo com o emissor no papel de anodo.&lt;/p&gt;</translation>
    </message>
    <message id="Led_texto_explicativo">
        <source>&lt;h3&gt;What it is&lt;/h3&gt;&lt;p&gt;An &lt;b&gt;LED&lt;/b&gt; (light-emitting diode) is a diode that gives off light when current flows through it forward, from &lt;b&gt;anode (A)&lt;/b&gt; to &lt;b&gt;cathode (K)&lt;/b&gt;. The colour depends on the semiconductor, and so does its &lt;b&gt;forward voltage&lt;/b&gt;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;red: about 1.8–2.0 V; yellow: 2.0–2.2 V;&lt;/li&gt;&lt;li&gt;green: 2.0–2.2 V for the common yellowish green, 3.0–3.2 V for a bright pure green;&lt;/li&gt;&lt;li&gt;blue and white: 3.0–3.3 V.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A typical 5 mm LED works at &lt;b&gt;10–20 mA&lt;/b&gt;. It withstands only about 5 V in reverse.&lt;/p&gt;&lt;h3&gt;Identifying the leads&lt;/h3&gt;&lt;p&gt;The &lt;b&gt;longer leg is the anode&lt;/b&gt;; the cathode is the shorter leg, on the side where the rim of the body is flat.&lt;/p&gt;&lt;h3&gt;Always with a resistor&lt;/h3&gt;&lt;p&gt;An LED connected straight to a battery draws too much current and burns. A series resistor sets the current: &lt;b&gt;R = (V&lt;sub&gt;supply&lt;/sub&gt; − V&lt;sub&gt;LED&lt;/sub&gt;) / I&lt;/b&gt;. Example: a red LED on 5 V at 15 mA needs (5 − 2) / 0.015 = 200 Ω; use 220 Ω. The calculator does the arithmetic.&lt;/p&gt;&lt;h3&gt;Typical uses&lt;/h3&gt;&lt;p&gt;Indicators, displays, lamps and infrared remote controls.&lt;/p&gt;&lt;h3&gt;Testing&lt;/h3&gt;&lt;p&gt;On the diode range, red probe on the anode: the meter reads its forward voltage and the LED may glow faintly. Reversed it reads open.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O que é&lt;/h3&gt;&lt;p&gt;O &lt;b&gt;LED&lt;/b&gt; (diodo emissor de luz) é um diodo que emite luz quando a corrente passa por ele no sentido direto, do &lt;b&gt;anodo (A)&lt;/b&gt; para o &lt;b&gt;catodo (K)&lt;/b&gt;. A cor depende do semicondutor, e a sua &lt;b&gt;tensão direta&lt;/b&gt; também:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;vermelho: cerca de 1,8–2,0 V; amarelo: 2,0–2,2 V;&lt;/li&gt;&lt;li&gt;verde: 2,0–2,2 V no verde comum (amarelado), 3,0–3,2 V no verde puro de alto brilho;&lt;/li&gt;&lt;li&gt;azul e branco: 3,0–3,3 V.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Um LED comum de 5 mm trabalha com &lt;b&gt;10–20 mA&lt;/b&gt;. No sentido reverso ele aguenta só cerca de 5 V.&lt;/p&gt;&lt;h3&gt;Identificando os terminais&lt;/h3&gt;&lt;p&gt;O &lt;b&gt;terminal mais longo é o anodo&lt;/b&gt;; o catodo é o mais curto, do lado em que a borda do corpo é chanfrada (reta).&lt;/p&gt;&lt;h3&gt;Sempre com resistor&lt;/h3&gt;&lt;p&gt;Um LED ligado direto numa bateria puxa corrente demais e queima. Um resistor em série define a corrente: &lt;b&gt;R = (V&lt;sub&gt;fonte&lt;/sub&gt; − V&lt;sub&gt;LED&lt;/sub&gt;) / I&lt;/b&gt;. Exemplo: um LED vermelho em 5 V com 15 mA precisa de (5 − 2) / 0,015 = 200 Ω; use 220 Ω. A calculadora faz a conta.&lt;/p&gt;&lt;h3&gt;Usos típicos&lt;/h3&gt;&lt;p&gt;Indicadores, displays, lâmpadas e controles remotos infravermelhos.&lt;/p&gt;&lt;h3&gt;Teste&lt;/h3&gt;&lt;p&gt;Na escala de diodo, ponta vermelha no anodo: o medidor mostra a tensão direta e o LED pode acender fraquinho. Invertido, dá aberto.&lt;/p&gt;</translation>
    </message>
    <message id="gerador_dc_legenda">
        <source>Inside the dynamo the turning coil's voltage still alternates, so the needle, wired straight to the coil, swings both ways; the commutator and its brushes hand the outside circuit one polarity only.</source>
        <translation>Dentro do dínamo a tensão da bobina que gira continua alternada, por isso o ponteiro, ligado direto à bobina, oscila para os dois lados; o comutador e as escovas entregam ao circuito externo uma só polaridade.</translation>
    </message>
    <message id="dial_posicao">
        <source>Dial: %1</source>
        <translation>Chave seletora: %1</translation>
    </message>
    <message id="dial_desligado">
        <source>off</source>
        <translation>desligado</translation>
    </message>
    <message id="dial_diodo">
        <source>diode test</source>
        <translation>teste de diodo</translation>
    </message>
    <message id="dial_volts_dc">
        <source>%1 volts DC</source>
        <translation>%1 volts CC</translation>
    </message>
    <message id="dial_milivolts_dc">
        <source>%1 millivolts DC</source>
        <translation>%1 milivolts CC</translation>
    </message>
    <message id="dial_volts_ac">
        <source>%1 volts AC</source>
        <translation>%1 volts CA</translation>
    </message>
    <message id="dial_ohms">
        <source>%1 ohms</source>
        <translation>%1 ohms</translation>
    </message>
    <message id="dial_kiloohms">
        <source>%1 kilohms</source>
        <translation>%1 quilo-ohms</translation>
    </message>
    <message id="dial_ohms_vezes">
        <source>ohms, times %1</source>
        <translation>ohms, vezes %1</translation>
    </message>
    <message id="dial_amperes_dc">
        <source>%1 amps DC</source>
        <translation>%1 ampères CC</translation>
    </message>
    <message id="dial_miliamperes_dc">
        <source>%1 milliamps DC</source>
        <translation>%1 miliampères CC</translation>
    </message>
    <message id="dial_microamperes_dc">
        <source>%1 microamps DC</source>
        <translation>%1 microampères CC</translation>
    </message>
    <message id="visor_leitura">
        <source>Display: %1</source>
        <translation>Visor: %1</translation>
    </message>
    <message id="visor_apagado">
        <source>Display: blank</source>
        <translation>Visor: apagado</translation>
    </message>
    <message id="visor_fora">
        <source>Display: 1, out of range</source>
        <translation>Visor: 1, fora da escala</translation>
    </message>
    <message id="agulha_ohms">
        <source>Needle: about %1 ohms</source>
        <translation>Ponteiro: cerca de %1 ohms</translation>
    </message>
    <message id="agulha_infinito">
        <source>Needle: infinite</source>
        <translation>Ponteiro: infinito</translation>
    </message>
    <message id="ponteira_verm_nome">
        <source>Red probe</source>
        <translation>Ponta de prova vermelha</translation>
    </message>
    <message id="ponteira_preta_nome">
        <source>Black probe</source>
        <translation>Ponta de prova preta</translation>
    </message>
    <message id="ponteira_falada">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="ponteira_no_terminal">
        <source>on terminal %1 of %2</source>
        <translation>no terminal %1 de %2</translation>
    </message>
    <message id="ponteira_no_suporte">
        <source>in its holder</source>
        <translation>no suporte</translation>
    </message>
    <message id="ponteira_na_bancada">
        <source>on the bench</source>
        <translation>sobre a bancada</translation>
    </message>
    <message id="ponteira_dica">
        <source>Space moves it to the next terminal, then back to its holder.</source>
        <translation>Espaço a leva ao próximo terminal e depois de volta ao suporte.</translation>
    </message>
    <message id="calc_coluna_digito1">
        <source>1st digit</source>
        <translation>1º algarismo</translation>
    </message>
    <message id="calc_coluna_digito2">
        <source>2nd digit</source>
        <translation>2º algarismo</translation>
    </message>
    <message id="calc_coluna_digito3">
        <source>3rd digit</source>
        <translation>3º algarismo</translation>
    </message>
    <message id="calc_coluna_multiplicador">
        <source>multiplier</source>
        <translation>multiplicador</translation>
    </message>
    <message id="calc_coluna_tolerancia">
        <source>tolerance</source>
        <translation>tolerância</translation>
    </message>
    <message id="calc_botao_cor_falado">
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message id="condicao_falada">
        <source>Condition: %1</source>
        <translation>Condição: %1</translation>
    </message>
    <message id="calc_cores_resultado_falado">
        <source>Value: %1, tolerance ± %2 %</source>
        <translation>Valor: %1, tolerância ± %2 %</translation>
    </message>
    <message id="game_pontos_falado">
        <source>Score: %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message id="rolagem_texto">
        <source>Text: arrow keys scroll it</source>
        <translation>Texto: role com as setas</translation>
    </message>
    <message id="camera_teclas">
        <source>Picture: arrow keys move it</source>
        <translation>Figura: as setas a movem</translation>
    </message>
    <message id="dial_dica">
        <source>The arrow keys turn the dial one position.</source>
        <translation>As setas giram a chave seletora uma posição.</translation>
    </message>
    <message id="acesso_abrir">
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message id="led_calc_fonte_baixa">
        <source>The supply must be above 2 V</source>
        <translation>A tensão da fonte deve ser maior que 2 V</translation>
    </message>
    <message id="zener_fonte_baixa">
        <source>The supply must be above the Zener voltage</source>
        <translation>A tensão da fonte deve ser maior que a tensão do Zener</translation>
    </message>
    <message id="zener_negativo">
        <source>The power rating and the Zener voltage cannot be negative</source>
        <translation>A potência e a tensão do Zener não podem ser negativas</translation>
    </message>
    <message id="resistencia_negativa">
        <source>A resistance cannot be negative</source>
        <translation>Uma resistência não pode ser negativa</translation>
    </message>
    <message id="medicoes_capacitor_mostra_bom">
        <source>A good capacitor charges from the meter: the count climbs step by step, then shows over range (1 and blanks).</source>
        <translation>Um capacitor bom se carrega pelo multímetro: a contagem sobe aos poucos e depois mostra fora de escala (1 e o resto apagado).</translation>
    </message>
    <message id="medicoes_capacitor_mostra_seco">
        <source>A dried-out capacitor has lost most of its capacitance: it charges in a moment and reaches over range much sooner than a good one.</source>
        <translation>Um capacitor seco perdeu a maior parte da capacitância: carrega num instante e chega a fora de escala muito antes de um bom.</translation>
    </message>
    <message id="medicoes_capacitor_mostra_curto">
        <source>A shorted capacitor does not charge: it reads about 0 at once, either way round, and stays there.</source>
        <translation>Um capacitor em curto não se carrega: marca cerca de 0 na hora, em qualquer sentido, e fica assim.</translation>
    </message>
    <message id="medicoes_video_zero">
        <source>Touch the two tips together: the display reads 0. This zero check shows the meter and its leads are good.</source>
        <translation>Encoste uma ponta na outra: o visor mostra 0. Esse teste de zero mostra que o multímetro e os cabos estão bons.</translation>
    </message>
    <message id="CI_busca_dica">
        <source>Number or function</source>
        <translation>Número ou função</translation>
    </message>
    <message id="CI_busca_nome">
        <source>Find a chip</source>
        <translation>Procurar um chip</translation>
    </message>
    <message id="CI_busca_nada">
        <source>No chip matches that.</source>
        <translation>Nenhum chip corresponde à busca.</translation>
    </message>
    <message id="CI_lista">
        <source>All chips by family</source>
        <translation>Todos os chips por família</translation>
    </message>
    <message id="CI_lista_fechar">
        <source>Close the list</source>
        <translation>Fechar a lista</translation>
    </message>
    <message id="CI_mais_chips">
        <source>More chips</source>
        <translation>Mais chips</translation>
    </message>
    <message id="CI_serie_74">
        <source>74 series</source>
        <translation>Série 74</translation>
    </message>
    <message id="CI_mais_titulo">
        <source>More chips</source>
        <translation>Mais chips</translation>
    </message>
    <message id="CI_grupo_portas">
        <source>Logic gates</source>
        <translation>Portas lógicas</translation>
    </message>
    <message id="CI_grupo_buffers">
        <source>Buffers and transceivers</source>
        <translation>Buffers e transceptores</translation>
    </message>
    <message id="CI_grupo_flipflops">
        <source>Flip-flops and latches</source>
        <translation>Flip-flops e latches</translation>
    </message>
    <message id="CI_grupo_registradores">
        <source>Registers</source>
        <translation>Registradores</translation>
    </message>
    <message id="CI_grupo_contadores">
        <source>Counters</source>
        <translation>Contadores</translation>
    </message>
    <message id="CI_grupo_decodificadores">
        <source>Decoders and encoders</source>
        <translation>Decodificadores e codificadores</translation>
    </message>
    <message id="CI_grupo_multiplexadores">
        <source>Multiplexers</source>
        <translation>Multiplexadores</translation>
    </message>
    <message id="CI_grupo_chaves_analogicas">
        <source>Analogue switches</source>
        <translation>Chaves analógicas</translation>
    </message>
    <message id="CI_grupo_aritmetica">
        <source>Arithmetic and comparison</source>
        <translation>Aritmética e comparação</translation>
    </message>
    <message id="CI_grupo_temporizadores">
        <source>Timers and monostables</source>
        <translation>Temporizadores e monoestáveis</translation>
    </message>
    <message id="CI_grupo_amp_op">
        <source>Operational amplifiers</source>
        <translation>Amplificadores operacionais</translation>
    </message>
    <message id="CI_grupo_comparadores">
        <source>Voltage comparators</source>
        <translation>Comparadores de tensão</translation>
    </message>
    <message id="CI_grupo_audio">
        <source>Audio amplifiers</source>
        <translation>Amplificadores de áudio</translation>
    </message>
    <message id="CI_grupo_reguladores">
        <source>Regulators and references</source>
        <translation>Reguladores e referências</translation>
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
        <translation>Drivers</translation>
    </message>
    <message id="CI_grupo_interface">
        <source>Interface and conversion</source>
        <translation>Interface e conversão</translation>
    </message>
    <message id="CI_grupo_memorias">
        <source>Memories</source>
        <translation>Memórias</translation>
    </message>
    <message id="CI_grupo_microcontroladores">
        <source>Microcontrollers</source>
        <translation>Microcontroladores</translation>
    </message>
    <message id="CIM_NE555_f">
        <source>Timer: monostable or astable</source>
        <translation>Temporizador: monoestável ou astável</translation>
    </message>
    <message id="CIM_NE555_uso">
        <source>Blinks LEDs, makes tones and sets delays with one resistor and capacitor.</source>
        <translation>Pisca LEDs, gera tons e cria atrasos com um resistor e um capacitor.</translation>
    </message>
    <message id="CIM_NE556_f">
        <source>2 × timer: two 555s in one package</source>
        <translation>2 × temporizador: dois 555 num só encapsulamento</translation>
    </message>
    <message id="CIM_NE556_uso">
        <source>One timer gates another: a tone that beeps on and off.</source>
        <translation>Um temporizador comanda o outro: um tom que liga e desliga.</translation>
    </message>
    <message id="CIM_LM741_f">
        <source>Operational amplifier, single</source>
        <translation>Amplificador operacional simples</translation>
    </message>
    <message id="CIM_LM741_uso">
        <source>The classic op-amp of textbooks: amplifiers, comparators, filters.</source>
        <translation>O amplificador operacional clássico dos livros: amplificadores, comparadores, filtros.</translation>
    </message>
    <message id="CIM_LM358_f">
        <source>2 × operational amplifier, single supply</source>
        <translation>2 × amplificador operacional, alimentação simples</translation>
    </message>
    <message id="CIM_LM358_uso">
        <source>Amplifies sensor signals from a single 5 V supply, as on an Arduino.</source>
        <translation>Amplifica sinais de sensores com uma única fonte de 5 V, como num Arduino.</translation>
    </message>
    <message id="CIM_LM324_f">
        <source>4 × operational amplifier, single supply</source>
        <translation>4 × amplificador operacional, alimentação simples</translation>
    </message>
    <message id="CIM_LM324_uso">
        <source>Four amplifiers or comparators for filters and level detectors.</source>
        <translation>Quatro amplificadores ou comparadores para filtros e detectores de nível.</translation>
    </message>
    <message id="CIM_TL072_f">
        <source>2 × low-noise JFET-input operational amplifier</source>
        <translation>2 × amplificador operacional de baixo ruído com entrada JFET</translation>
    </message>
    <message id="CIM_TL072_uso">
        <source>Audio preamplifiers, tone controls and guitar effects.</source>
        <translation>Pré-amplificadores de áudio, controles de tom e pedais de guitarra.</translation>
    </message>
    <message id="CIM_TL074_f">
        <source>4 × low-noise JFET-input operational amplifier</source>
        <translation>4 × amplificador operacional de baixo ruído com entrada JFET</translation>
    </message>
    <message id="CIM_TL074_uso">
        <source>Active audio filters and mixers with four stages in one chip.</source>
        <translation>Filtros ativos e mixers de áudio com quatro estágios num só chip.</translation>
    </message>
    <message id="CIM_NE5532_f">
        <source>2 × low-noise audio operational amplifier</source>
        <translation>2 × amplificador operacional de áudio de baixo ruído</translation>
    </message>
    <message id="CIM_NE5532_uso">
        <source>Microphone preamplifiers and headphone stages in hi-fi and studio gear.</source>
        <translation>Pré-amplificadores de microfone e saídas de fone em equipamentos de som.</translation>
    </message>
    <message id="CIM_LM393_f">
        <source>2 × voltage comparator, open-collector outputs</source>
        <translation>2 × comparador de tensão, saídas em coletor aberto</translation>
    </message>
    <message id="CIM_LM393_uso">
        <source>Turns a light or moisture sensor into an on/off signal, as on sensor modules.</source>
        <translation>Transforma um sensor de luz ou umidade num sinal liga/desliga, como nos módulos de sensor.</translation>
    </message>
    <message id="CIM_LM339_f">
        <source>4 × voltage comparator, open-collector outputs</source>
        <translation>4 × comparador de tensão, saídas em coletor aberto</translation>
    </message>
    <message id="CIM_LM339_uso">
        <source>Battery level indicators and window detectors with several thresholds.</source>
        <translation>Indicadores de carga de bateria e detectores de janela com vários limiares.</translation>
    </message>
    <message id="CIM_LM386_f">
        <source>Low-voltage audio power amplifier</source>
        <translation>Amplificador de potência de áudio de baixa tensão</translation>
    </message>
    <message id="CIM_LM386_uso">
        <source>Drives a small loudspeaker from a 9 V battery.</source>
        <translation>Aciona um pequeno alto-falante com uma bateria de 9 V.</translation>
    </message>
    <message id="CIM_L7805_f">
        <source>Fixed voltage regulator, +5 V, 1.5 A</source>
        <translation>Regulador de tensão fixo, +5 V, 1,5 A</translation>
    </message>
    <message id="CIM_L7805_uso">
        <source>Makes a steady 5 V for logic and microcontrollers from 7 to 25 V.</source>
        <translation>Gera 5 V estáveis para lógica e microcontroladores a partir de 7 a 25 V.</translation>
    </message>
    <message id="CIM_L7812_f">
        <source>Fixed voltage regulator, +12 V, 1.5 A</source>
        <translation>Regulador de tensão fixo, +12 V, 1,5 A</translation>
    </message>
    <message id="CIM_L7812_uso">
        <source>Steady 12 V for relays, fans and amplifiers from a higher supply.</source>
        <translation>12 V estáveis para relés, ventoinhas e amplificadores a partir de uma fonte maior.</translation>
    </message>
    <message id="CIM_L7905_f">
        <source>Fixed voltage regulator, −5 V, 1.5 A</source>
        <translation>Regulador de tensão fixo, −5 V, 1,5 A</translation>
    </message>
    <message id="CIM_L7905_uso">
        <source>The negative rail of a symmetric supply for op-amps.</source>
        <translation>O lado negativo de uma fonte simétrica para amplificadores operacionais.</translation>
    </message>
    <message id="CIM_LM317_f">
        <source>Adjustable voltage regulator, 1.25 to 37 V, 1.5 A</source>
        <translation>Regulador de tensão ajustável, 1,25 a 37 V, 1,5 A</translation>
    </message>
    <message id="CIM_LM317_uso">
        <source>A bench supply whose voltage two resistors or a potentiometer set.</source>
        <translation>Uma fonte de bancada cuja tensão dois resistores ou um potenciômetro definem.</translation>
    </message>
    <message id="CIM_AMS1117_3_3_f">
        <source>Low-dropout regulator, 3.3 V, 1 A</source>
        <translation>Regulador de baixa queda, 3,3 V, 1 A</translation>
    </message>
    <message id="CIM_AMS1117_3_3_uso">
        <source>Powers ESP8266/ESP32 boards and 3.3 V sensors from 5 V USB.</source>
        <translation>Alimenta placas ESP8266/ESP32 e sensores de 3,3 V a partir dos 5 V do USB.</translation>
    </message>
    <message id="CIM_TL431_f">
        <source>Adjustable shunt voltage reference, 2.5 to 36 V</source>
        <translation>Referência de tensão paralela ajustável, 2,5 a 36 V</translation>
    </message>
    <message id="CIM_TL431_uso">
        <source>Sets the output voltage in phone chargers and precise references.</source>
        <translation>Define a tensão de saída em carregadores de celular e referências precisas.</translation>
    </message>
    <message id="CIM_LM35_f">
        <source>Temperature sensor, 10 mV per °C</source>
        <translation>Sensor de temperatura, 10 mV por °C</translation>
    </message>
    <message id="CIM_LM35_uso">
        <source>Read by an Arduino's analogue input: 250 mV is 25 °C.</source>
        <translation>Lido por uma entrada analógica do Arduino: 250 mV são 25 °C.</translation>
    </message>
    <message id="CIM_DS18B20_f">
        <source>Digital temperature sensor, 1-Wire bus</source>
        <translation>Sensor de temperatura digital, barramento 1-Wire</translation>
    </message>
    <message id="CIM_DS18B20_uso">
        <source>Many waterproof probes on one Arduino pin.</source>
        <translation>Várias sondas à prova d'água num só pino do Arduino.</translation>
    </message>
    <message id="CIM_PC817_f">
        <source>Optocoupler, phototransistor output</source>
        <translation>Optoacoplador, saída a fototransistor</translation>
    </message>
    <message id="CIM_PC817_uso">
        <source>Carries a signal across an isolation gap, as in switching power supplies.</source>
        <translation>Transmite um sinal através de uma isolação, como nas fontes chaveadas.</translation>
    </message>
    <message id="CIM_4N35_f">
        <source>Optocoupler, phototransistor output with base pin</source>
        <translation>Optoacoplador, saída a fototransistor com pino de base</translation>
    </message>
    <message id="CIM_4N35_uso">
        <source>Lets a microcontroller switch a circuit it must not touch electrically.</source>
        <translation>Permite a um microcontrolador acionar um circuito com o qual não pode ter ligação elétrica.</translation>
    </message>
    <message id="CIM_MOC3021_f">
        <source>Optocoupler, triac driver output</source>
        <translation>Optoacoplador, saída para disparo de triac</translation>
    </message>
    <message id="CIM_MOC3021_uso">
        <source>Triggers a triac to switch mains lamps and heaters safely.</source>
        <translation>Dispara um triac para acionar lâmpadas e resistências da rede com segurança.</translation>
    </message>
    <message id="CIM_ULN2003A_f">
        <source>7 × Darlington driver, 500 mA, with clamp diodes</source>
        <translation>7 × driver Darlington, 500 mA, com diodos de proteção</translation>
    </message>
    <message id="CIM_ULN2003A_uso">
        <source>Drives the 28BYJ-48 stepper motor, relays and lamps from logic pins.</source>
        <translation>Aciona o motor de passo 28BYJ-48, relés e lâmpadas a partir de pinos lógicos.</translation>
    </message>
    <message id="CIM_ULN2803A_f">
        <source>8 × Darlington driver, 500 mA, with clamp diodes</source>
        <translation>8 × driver Darlington, 500 mA, com diodos de proteção</translation>
    </message>
    <message id="CIM_ULN2803A_uso">
        <source>Eight relays or LED strips from one 8-bit port.</source>
        <translation>Oito relés ou fitas de LED a partir de uma porta de 8 bits.</translation>
    </message>
    <message id="CIM_L293D_f">
        <source>4 × half-H driver, 600 mA, with clamp diodes</source>
        <translation>4 × driver meia ponte H, 600 mA, com diodos de proteção</translation>
    </message>
    <message id="CIM_L293D_uso">
        <source>Runs two DC motors forwards and backwards in robot cars.</source>
        <translation>Faz dois motores DC girarem para frente e para trás em carrinhos robô.</translation>
    </message>
    <message id="CIM_MAX7219_f">
        <source>8-digit LED display driver, serial input</source>
        <translation>Driver de display LED de 8 dígitos, entrada serial</translation>
    </message>
    <message id="CIM_MAX7219_uso">
        <source>Drives 8 × 8 LED matrices and 7-segment displays with three wires.</source>
        <translation>Aciona matrizes de LED 8 × 8 e displays de 7 segmentos com três fios.</translation>
    </message>
    <message id="CIM_MAX232_f">
        <source>2 × RS-232 driver and receiver, 5 V supply</source>
        <translation>2 × transmissor e receptor RS-232, alimentação de 5 V</translation>
    </message>
    <message id="CIM_MAX232_uso">
        <source>Connects a microcontroller's serial port to a computer's COM port.</source>
        <translation>Liga a porta serial de um microcontrolador à porta COM de um computador.</translation>
    </message>
    <message id="CIM_PCF8574_f">
        <source>8-bit I/O expander, I²C bus</source>
        <translation>Expansor de E/S de 8 bits, barramento I²C</translation>
    </message>
    <message id="CIM_PCF8574_uso">
        <source>The backpack that drives a 16 × 2 LCD with two wires.</source>
        <translation>O módulo que aciona um LCD 16 × 2 com dois fios.</translation>
    </message>
    <message id="CIM_MCP3008_f">
        <source>8-channel 10-bit analogue-to-digital converter, SPI</source>
        <translation>Conversor analógico-digital de 10 bits e 8 canais, SPI</translation>
    </message>
    <message id="CIM_MCP3008_uso">
        <source>Gives a Raspberry Pi the analogue inputs it lacks.</source>
        <translation>Dá a um Raspberry Pi as entradas analógicas que lhe faltam.</translation>
    </message>
    <message id="CIM_DS1307_f">
        <source>Real-time clock with calendar, I²C bus</source>
        <translation>Relógio de tempo real com calendário, barramento I²C</translation>
    </message>
    <message id="CIM_DS1307_uso">
        <source>Keeps date and time on a coin cell while the project is off.</source>
        <translation>Guarda data e hora numa bateria de moeda enquanto o projeto está desligado.</translation>
    </message>
    <message id="CIM_24LC256_f">
        <source>Serial EEPROM, 256 kbit (32 KB), I²C bus</source>
        <translation>EEPROM serial, 256 kbit (32 KB), barramento I²C</translation>
    </message>
    <message id="CIM_24LC256_uso">
        <source>Stores settings and logged readings that survive a power cut.</source>
        <translation>Guarda configurações e leituras registradas que sobrevivem a uma falta de energia.</translation>
    </message>
    <message id="CIM_ATmega328P_P_f">
        <source>8-bit AVR microcontroller, 32 KB flash</source>
        <translation>Microcontrolador AVR de 8 bits, 32 KB de flash</translation>
    </message>
    <message id="CIM_ATmega328P_P_uso">
        <source>The heart of the Arduino Uno, also used alone on a breadboard.</source>
        <translation>O coração do Arduino Uno, também usado sozinho na protoboard.</translation>
    </message>
    <message id="CIM_ATtiny85_20P_f">
        <source>8-bit AVR microcontroller, 8 KB flash, 8 pins</source>
        <translation>Microcontrolador AVR de 8 bits, 8 KB de flash, 8 pinos</translation>
    </message>
    <message id="CIM_ATtiny85_20P_uso">
        <source>Small projects programmed from the Arduino IDE: blinkers, sensors, wearables.</source>
        <translation>Pequenos projetos programados pela IDE do Arduino: piscas, sensores, vestíveis.</translation>
    </message>
    <message id="CIM_CD4001_f">
        <source>4 × 2-input NOR gate, CMOS</source>
        <translation>4 × porta NOR de 2 entradas, CMOS</translation>
    </message>
    <message id="CIM_CD4001_uso">
        <source>Set-reset latches and simple oscillators from 3 to 15 V.</source>
        <translation>Latches set-reset e osciladores simples de 3 a 15 V.</translation>
    </message>
    <message id="CIM_CD4011_f">
        <source>4 × 2-input NAND gate, CMOS</source>
        <translation>4 × porta NAND de 2 entradas, CMOS</translation>
    </message>
    <message id="CIM_CD4011_uso">
        <source>Touch switches, alarms and astable oscillators in starter kits.</source>
        <translation>Interruptores de toque, alarmes e osciladores astáveis em kits de iniciação.</translation>
    </message>
    <message id="CIM_CD4069_f">
        <source>6 × inverter, CMOS</source>
        <translation>6 × inversor, CMOS</translation>
    </message>
    <message id="CIM_CD4069_uso">
        <source>Crystal and RC oscillators, and signal inversion from 3 to 15 V.</source>
        <translation>Osciladores a cristal e RC, e inversão de sinais de 3 a 15 V.</translation>
    </message>
    <message id="CIM_CD4013_f">
        <source>2 × D flip-flop with set and reset, CMOS</source>
        <translation>2 × flip-flop D com set e reset, CMOS</translation>
    </message>
    <message id="CIM_CD4013_uso">
        <source>Push-button on/off toggles and divide-by-two stages.</source>
        <translation>Botões liga/desliga de toque único e divisores por dois.</translation>
    </message>
    <message id="CIM_CD4017_f">
        <source>Decade counter with 10 decoded outputs, CMOS</source>
        <translation>Contador de década com 10 saídas decodificadas, CMOS</translation>
    </message>
    <message id="CIM_CD4017_uso">
        <source>LED chasers and sequencers clocked by a 555.</source>
        <translation>Sequenciais de LEDs e sequenciadores comandados por um 555.</translation>
    </message>
    <message id="CIM_CD4040_f">
        <source>12-stage binary ripple counter, CMOS</source>
        <translation>Contador binário assíncrono de 12 estágios, CMOS</translation>
    </message>
    <message id="CIM_CD4040_uso">
        <source>Divides a clock down to slow blinks and long delays.</source>
        <translation>Divide um clock até piscadas lentas e atrasos longos.</translation>
    </message>
    <message id="CIM_CD4066_f">
        <source>4 × bilateral analogue switch, CMOS</source>
        <translation>4 × chave analógica bilateral, CMOS</translation>
    </message>
    <message id="CIM_CD4066_uso">
        <source>Switches audio signals or simulates button presses from logic pins.</source>
        <translation>Comuta sinais de áudio ou simula o toque de botões a partir de pinos lógicos.</translation>
    </message>
    <message id="CIM_CD4051_f">
        <source>8-channel analogue multiplexer/demultiplexer, CMOS</source>
        <translation>Multiplexador/demultiplexador analógico de 8 canais, CMOS</translation>
    </message>
    <message id="CIM_CD4051_uso">
        <source>Reads eight potentiometers or sensors through one analogue input.</source>
        <translation>Lê oito potenciômetros ou sensores por uma só entrada analógica.</translation>
    </message>
    <message id="CIM_CD4511_f">
        <source>BCD to 7-segment decoder/driver with latch, CMOS</source>
        <translation>Decodificador/driver BCD para 7 segmentos com latch, CMOS</translation>
    </message>
    <message id="CIM_CD4511_uso">
        <source>Shows a counter's digit on a common-cathode display.</source>
        <translation>Mostra o dígito de um contador num display de catodo comum.</translation>
    </message>
    <message id="circuitos_vivos_titulo">
        <source>Live circuits</source>
        <translation>Circuitos ao vivo</translation>
    </message>
    <message id="circuitos_vivos_menu">
        <source>Live circuits</source>
        <translation>Circuitos ao vivo</translation>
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
        <translation>Dois resistores dividem a tensão da bateria. Abra a ponte amarela e ponha o multímetro no lugar dela para ler a corrente.</translation>
    </message>
    <message id="circuitos_dica_led">
        <source>The resistor sets the LED's current. Measure the voltage across the LED, then its current in series.</source>
        <translation>O resistor define a corrente do LED. Meça a tensão no LED e depois a corrente em série.</translation>
    </message>
    <message id="circuitos_dica_zener">
        <source>The Zener holds the output near 5.1 V. Switch the load on and off and watch the output stay put.</source>
        <translation>O Zener mantém a saída perto de 5,1 V. Ligue e desligue a carga e veja a saída ficar no lugar.</translation>
    </message>
    <message id="circuitos_dica_transistor">
        <source>A small base current switches the BC547 on and lights the LED. Flip the base switch and measure the collector.</source>
        <translation>Uma pequena corrente de base liga o BC547 e acende o LED. Mude a chave da base e meça o coletor.</translation>
    </message>
    <message id="circuitos_dica_alta">
        <source>Two 1 MΩ resistors: the middle should read 4.5 V, but the meter's own 10 MΩ pulls it down.</source>
        <translation>Dois resistores de 1 MΩ: o meio deveria dar 4,5 V, mas os 10 MΩ do próprio multímetro puxam para baixo.</translation>
    </message>
    <message id="circuitos_dica_transformador">
        <source>The transformer's secondary gives 12 V AC. Use the AC ranges: a DC range reads nothing here.</source>
        <translation>O secundário do transformador dá 12 V CA. Use as escalas CA: uma escala CC não lê nada aqui.</translation>
    </message>
    <message id="circuitos_sem_ngspice">
        <source>The circuit solver (ngspice) is not installed: no reading.</source>
        <translation>O simulador de circuitos (ngspice) não está instalado: sem leitura.</translation>
    </message>
    <message id="circuitos_no_solto">
        <source>A point of the circuit is connected to nothing: no reading.</source>
        <translation>Um ponto do circuito não está ligado a nada: sem leitura.</translation>
    </message>
    <message id="circuitos_nao_converge">
        <source>This circuit could not be solved: no reading.</source>
        <translation>Não foi possível resolver este circuito: sem leitura.</translation>
    </message>
    <message id="circuitos_ohm_energizado">
        <source>The circuit is powered: this is not a resistance measurement. Switch it off first.</source>
        <translation>O circuito está ligado: isto não é uma medida de resistência. Desligue-o antes.</translation>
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
        <translation>quilo-ohms</translation>
    </message>
    <message id="circuitos_unidade_amperes">
        <source>amperes</source>
        <translation>ampères</translation>
    </message>
    <message id="circuitos_unidade_miliamperes">
        <source>milliamperes</source>
        <translation>miliampères</translation>
    </message>
    <message id="circuitos_unidade_microamperes">
        <source>microamperes</source>
        <translation>microampères</translation>
    </message>
    <message id="circuitos_unidade_volts_ac">
        <source>volts AC</source>
        <translation>volts CA</translation>
    </message>
    <message id="circuitos_visor_falado">
        <source>Display: %1 %2</source>
        <translation>Visor: %1 %2</translation>
    </message>
    <message id="circuitos_visor_aviso">
        <source>Display: %1</source>
        <translation>Visor: %1</translation>
    </message>
    <message id="circuitos_licao_fusivel">
        <source>The fuse has blown: a current range is almost a short circuit, and it was put across a voltage. Every current range now reads 0 until you replace the fuse.</source>
        <translation>O fusível queimou: uma escala de corrente é quase um curto-circuito e foi posta sobre uma tensão. Toda escala de corrente agora dá 0 até você trocar o fusível.</translation>
    </message>
    <message id="circuitos_licao_plugue">
        <source>The red plug is in the 10 A jack: on a voltage range the meter reads 0, and the 10 A shunt shorts what the tips touch. Move it to VΩmA.</source>
        <translation>O plugue vermelho está no borne 10 A: numa escala de tensão o multímetro dá 0, e o shunt de 10 A põe em curto o que as pontas tocam. Passe-o para VΩmA.</translation>
    </message>
    <message id="circuitos_licao_fora">
        <source>Over range: the value is more than this range can show. Turn the dial to a larger range.</source>
        <translation>Fora da escala: o valor é maior do que esta escala mostra. Gire a chave seletora para uma escala maior.</translation>
    </message>
    <message id="circuitos_licao_serie">
        <source>To measure a current, open a yellow link and put the tips on its two ends, so the current flows through the meter.</source>
        <translation>Para medir uma corrente, abra uma ponte amarela e ponha as pontas nas duas extremidades, para a corrente passar pelo multímetro.</translation>
    </message>
    <message id="circuitos_cor_vermelho">
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Diminuir %1</translation>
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
        <translation>Resistor em série</translation>
    </message>
    <message id="circuitos_parte_rl">
        <source>Load resistor</source>
        <translation>Resistor de carga</translation>
    </message>
    <message id="circuitos_parte_rc">
        <source>Collector resistor</source>
        <translation>Resistor de coletor</translation>
    </message>
    <message id="circuitos_parte_rb">
        <source>Base resistor</source>
        <translation>Resistor de base</translation>
    </message>
    <message id="circuitos_parte_bateria">
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message id="circuitos_parte_led">
        <source>LED colour</source>
        <translation>Cor do LED</translation>
    </message>
    <message id="circuitos_parte_lampada">
        <source>Lamp</source>
        <translation>Lâmpada</translation>
    </message>
    <message id="circuitos_ligacao_falada">
        <source>Wire link: tap to lift it or put it back</source>
        <translation>Ponte de fio: toque para levantar ou recolocar</translation>
    </message>
    <message id="circuitos_chave_falada">
        <source>Switch</source>
        <translation>Chave</translation>
    </message>
    <message id="circuitos_plugue_10A">
        <source>Red plug, in the 10 A jack</source>
        <translation>Plugue vermelho, no borne 10 A</translation>
    </message>
    <message id="circuitos_plugue_VOmA">
        <source>Red plug, in the VΩmA jack</source>
        <translation>Plugue vermelho, no borne VΩmA</translation>
    </message>
    <message id="circuitos_trocar_fusivel">
        <source>Replace fuse</source>
        <translation>Trocar fusível</translation>
    </message>
    <message id="circuitos_montar">
        <source>Build it and measure</source>
        <translation>Monte e meça</translation>
    </message>
    <message id="circuitos_vivos_tutorial">
        <source>&lt;b&gt;1.&lt;/b&gt; Choose a circuit with the tabs; tap a value to change it.&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; A voltage: turn the dial to a V range and touch two points with the tips.&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; A current: tap a yellow link to lift it, turn to an A range, and put the tips on its two ends.&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; The 10 A range needs the red plug in the 10A jack: drag it there, and back for everything else.</source>
        <translation>&lt;b&gt;1.&lt;/b&gt; Escolha um circuito nas abas; toque num valor para mudá-lo.&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; Uma tensão: gire a chave seletora para uma escala V e toque dois pontos com as pontas.&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; Uma corrente: toque numa ponte amarela para levantá-la, gire para uma escala A e ponha as pontas nas duas extremidades.&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; A escala 10 A pede o plugue vermelho no borne 10A: arraste-o para lá, e de volta para o resto.</translation>
    </message>
    <message id="pratica_titulo">
        <source>Practice</source>
        <translation>Praticar</translation>
    </message>
    <message id="pratica_subtitulo">
        <source>Find out for yourself: each mission hides the part's state. Measure it on the bench, then answer.</source>
        <translation>Descubra por conta própria: cada missão esconde o estado da peça. Meça na bancada e depois responda.</translation>
    </message>
    <message id="pratica_feitas">
        <source>Missions done: %1 of %2</source>
        <translation>Missões concluídas: %1 de %2</translation>
    </message>
    <message id="pratica_feita">
        <source>Done · best streak %1</source>
        <translation>Concluída · melhor sequência %1</translation>
    </message>
    <message id="pratica_nao_feita">
        <source>Not done yet</source>
        <translation>Ainda não concluída</translation>
    </message>
    <message id="pratica_sair">
        <source>Leave the mission</source>
        <translation>Sair da missão</translation>
    </message>
    <message id="pratica_responder">
        <source>Answer: %1</source>
        <translation>Responder: %1</translation>
    </message>
    <message id="pratica_sequencia">
        <source>Streak: %1</source>
        <translation>Sequência: %1</translation>
    </message>
    <message id="pratica_de_novo">
        <source>Another part</source>
        <translation>Outra peça</translation>
    </message>
    <message id="pratica_outra">
        <source>Missions</source>
        <translation>Missões</translation>
    </message>
    <message id="pratica_certo">
        <source>Right!</source>
        <translation>Acertou!</translation>
    </message>
    <message id="pratica_errado">
        <source>Not quite.</source>
        <translation>Não foi dessa vez.</translation>
    </message>
    <message id="pratica_pergunta_qual">
        <source>Measure the part, then say: is it good, burned or shorted?</source>
        <translation>Meça a peça e diga: está boa, queimada ou em curto?</translation>
    </message>
    <message id="pratica_pergunta_funciona">
        <source>Put a probe on the wiper and turn the shaft: does the track still work?</source>
        <translation>Ponha uma ponta no cursor e gire o eixo: a pista ainda funciona?</translation>
    </message>
    <message id="pratica_resposta_bom">
        <source>Good</source>
        <translation>Boa</translation>
    </message>
    <message id="pratica_resposta_queimado">
        <source>Burned</source>
        <translation>Queimada</translation>
    </message>
    <message id="pratica_resposta_seco">
        <source>Dried out</source>
        <translation>Ressecado</translation>
    </message>
    <message id="pratica_resposta_curto">
        <source>Shorted</source>
        <translation>Em curto</translation>
    </message>
    <message id="pratica_resposta_aberta">
        <source>Track open</source>
        <translation>Pista aberta</translation>
    </message>
    <message id="pratica_missao_capacitor">
        <source>Which is it? The capacitor</source>
        <translation>Como está? O capacitor</translation>
    </message>
    <message id="pratica_missao_diodo">
        <source>Which is it? The diode</source>
        <translation>Como está? O diodo</translation>
    </message>
    <message id="pratica_missao_led">
        <source>Which is it? The LED</source>
        <translation>Como está? O LED</translation>
    </message>
    <message id="pratica_missao_transistor">
        <source>Which is it? The bipolar transistors</source>
        <translation>Como estão? Os transistores bipolares</translation>
    </message>
    <message id="pratica_missao_fet">
        <source>Which is it? The FET</source>
        <translation>Como está? O FET</translation>
    </message>
    <message id="pratica_missao_scr">
        <source>Which is it? The SCR</source>
        <translation>Como está? O SCR</translation>
    </message>
    <message id="pratica_missao_triac">
        <source>Which is it? The TRIAC</source>
        <translation>Como está? O TRIAC</translation>
    </message>
    <message id="pratica_missao_ujt">
        <source>Which is it? The UJT</source>
        <translation>Como está? O UJT</translation>
    </message>
    <message id="pratica_missao_pot">
        <source>Does it still work? The potentiometer</source>
        <translation>Ainda funciona? O potenciômetro</translation>
    </message>
    <message id="pratica_exp_capacitor_bom">
        <source>On an ohm range the count climbed while the capacitor charged, then went over range: it takes a charge, it is good.</source>
        <translation>Numa escala de ohms a contagem subiu enquanto o capacitor carregava e depois passou do limite: ele aceita carga, está bom.</translation>
    </message>
    <message id="pratica_exp_capacitor_seco">
        <source>On an ohm range the count hardly climbed and stopped: little charge goes in, the capacitor has dried out.</source>
        <translation>Numa escala de ohms a contagem quase não subiu e parou: entra pouca carga, o capacitor ressecou.</translation>
    </message>
    <message id="pratica_exp_capacitor_curto">
        <source>On an ohm range the meter read almost nothing and the count never climbed: the current goes straight through, it is shorted.</source>
        <translation>Numa escala de ohms o multímetro marcou quase zero e a contagem não subiu: a corrente passa direto, está em curto.</translation>
    </message>
    <message id="pratica_exp_diodo_bom">
        <source>Red on the anode, black on the cathode, diode test: the meter read the forward drop of a junction: the diode is good.</source>
        <translation>Vermelha no ânodo, preta no cátodo, teste de diodo: o multímetro mostrou a queda direta de uma junção: o diodo está bom.</translation>
    </message>
    <message id="pratica_exp_diodo_queimado">
        <source>Red on the anode, black on the cathode, diode test: it read over range (1), even the right way round: the junction is open, the diode is burned.</source>
        <translation>Vermelha no ânodo, preta no cátodo, teste de diodo: deu fora de escala (1) mesmo no sentido certo: a junção está aberta, o diodo queimou.</translation>
    </message>
    <message id="pratica_exp_diodo_curto">
        <source>Red on the anode, black on the cathode, diode test: it read 0, no drop at all: the diode is shorted.</source>
        <translation>Vermelha no ânodo, preta no cátodo, teste de diodo: mostrou 0, nenhuma queda: o diodo está em curto.</translation>
    </message>
    <message id="pratica_exp_led_bom">
        <source>Red on the anode, black on the cathode, diode test: the LED lit and the meter read its forward drop: the LED is good.</source>
        <translation>Vermelha no ânodo, preta no cátodo, teste de diodo: o LED acendeu e o multímetro mostrou sua queda direta: o LED está bom.</translation>
    </message>
    <message id="pratica_exp_led_queimado">
        <source>Red on the anode, black on the cathode, diode test: over range (1) and the LED stayed dark: it is open, burned.</source>
        <translation>Vermelha no ânodo, preta no cátodo, teste de diodo: fora de escala (1) e o LED ficou apagado: está aberto, queimado.</translation>
    </message>
    <message id="pratica_exp_led_curto">
        <source>Red on the anode, black on the cathode, diode test: 0 and the LED stayed dark: the current bypasses it, it is shorted.</source>
        <translation>Vermelha no ânodo, preta no cátodo, teste de diodo: 0 e o LED ficou apagado: a corrente passa por fora da junção, está em curto.</translation>
    </message>
    <message id="pratica_exp_transistor_bom">
        <source>On the diode test each base junction read a drop of about half a volt one way (red on the NPN's base, black on the PNP's): the transistors are good.</source>
        <translation>No teste de diodo cada junção da base mostrou cerca de meio volt num sentido (vermelha na base do NPN, preta na do PNP): os transistores estão bons.</translation>
    </message>
    <message id="pratica_exp_transistor_queimado">
        <source>Base–emitter and base–collector read over range (1) on the diode test, whichever way: the junctions are open, the transistors are burned.</source>
        <translation>Base–emissor e base–coletor deram fora de escala (1) no teste de diodo, em qualquer sentido: as junções estão abertas, os transistores queimaram.</translation>
    </message>
    <message id="pratica_exp_transistor_curto">
        <source>Two legs read 0.00 on the diode test: a junction conducts with no drop at all, the transistor is shorted.</source>
        <translation>Duas pernas mostraram 0.00 no teste de diodo: uma junção conduz sem queda nenhuma, o transistor está em curto.</translation>
    </message>
    <message id="pratica_exp_fet_bom">
        <source>On the diode test the gate junction read a normal drop one way and the channel between drain and source conducted: the FET is good.</source>
        <translation>No teste de diodo a junção do gate mostrou uma queda normal num sentido e o canal entre dreno e fonte conduziu: o FET está bom.</translation>
    </message>
    <message id="pratica_exp_fet_queimado">
        <source>Every pair of legs read over range (1) on the diode test: nothing conducts, the FET is burned.</source>
        <translation>Todos os pares de pernas deram fora de escala (1) no teste de diodo: nada conduz, o FET queimou.</translation>
    </message>
    <message id="pratica_exp_fet_curto">
        <source>Two legs read 0.00 on the diode test: they are joined inside, the FET is shorted.</source>
        <translation>Duas pernas mostraram 0.00 no teste de diodo: estão ligadas por dentro, o FET está em curto.</translation>
    </message>
    <message id="pratica_exp_scr_bom">
        <source>On ×1 the gate–cathode junction moved the needle to a low resistance, and after a trigger the SCR held between anode and cathode: it is good.</source>
        <translation>Na escala ×1 a junção gate–cátodo levou o ponteiro a uma resistência baixa e, após o disparo, o SCR ficou conduzindo entre ânodo e cátodo: está bom.</translation>
    </message>
    <message id="pratica_exp_scr_queimado">
        <source>The needle stayed at infinity on every pair, even on the gate junction and after a trigger: the SCR is open, burned.</source>
        <translation>O ponteiro ficou no infinito em todos os pares, até na junção do gate e após o disparo: o SCR está aberto, queimado.</translation>
    </message>
    <message id="pratica_exp_scr_curto">
        <source>The needle went to 0 ohms between the main terminals with no trigger at all: the SCR is shorted.</source>
        <translation>O ponteiro foi a 0 ohm entre os terminais principais sem nenhum disparo: o SCR está em curto.</translation>
    </message>
    <message id="pratica_exp_triac_bom">
        <source>On ×1 the gate junction moved the needle to a low resistance, and after a trigger the TRIAC held between MT1 and MT2: it is good.</source>
        <translation>Na escala ×1 a junção do gate levou o ponteiro a uma resistência baixa e, após o disparo, o TRIAC ficou conduzindo entre MT1 e MT2: está bom.</translation>
    </message>
    <message id="pratica_exp_triac_queimado">
        <source>The needle stayed at infinity on every pair, even on the gate and after a trigger: the TRIAC is open, burned.</source>
        <translation>O ponteiro ficou no infinito em todos os pares, até no gate e após o disparo: o TRIAC está aberto, queimado.</translation>
    </message>
    <message id="pratica_exp_triac_curto">
        <source>The needle went to 0 ohms between MT1 and MT2 with no trigger at all: the TRIAC is shorted.</source>
        <translation>O ponteiro foi a 0 ohm entre MT1 e MT2 sem nenhum disparo: o TRIAC está em curto.</translation>
    </message>
    <message id="pratica_exp_ujt_bom">
        <source>Between the two bases the needle showed the UJT's steady resistance, and the emitter junction conducted one way: the UJT is good.</source>
        <translation>Entre as duas bases o ponteiro mostrou a resistência fixa do UJT, e a junção do emissor conduziu num sentido: o UJT está bom.</translation>
    </message>
    <message id="pratica_exp_ujt_queimado">
        <source>The needle stayed at infinity between the bases and on the emitter junction: the UJT is open, burned.</source>
        <translation>O ponteiro ficou no infinito entre as bases e na junção do emissor: o UJT está aberto, queimado.</translation>
    </message>
    <message id="pratica_exp_ujt_curto">
        <source>Every pair of legs sent the needle to 0 ohms: the UJT is shorted.</source>
        <translation>Todos os pares de pernas levaram o ponteiro a 0 ohm: o UJT está em curto.</translation>
    </message>
    <message id="pratica_exp_pot_bom">
        <source>With a probe on the wiper, turning the shaft moved the reading smoothly towards either end: the track is whole, the potentiometer works.</source>
        <translation>Com uma ponta no cursor, girar o eixo mudou a leitura suavemente em direção a cada ponta: a pista está inteira, o potenciômetro funciona.</translation>
    </message>
    <message id="pratica_exp_pot_aberta_esq">
        <source>Between the left end and the wiper, and across both ends, it read over range at every turn of the shaft: the track is open at its left end.</source>
        <translation>Entre a ponta esquerda e o cursor, e entre as duas pontas, deu fora de escala em qualquer posição do eixo: a pista está aberta na ponta esquerda.</translation>
    </message>
    <message id="pratica_exp_pot_aberta_dir">
        <source>Between the right end and the wiper, and across both ends, it read over range at every turn of the shaft: the track is open at its right end.</source>
        <translation>Entre a ponta direita e o cursor, e entre as duas pontas, deu fora de escala em qualquer posição do eixo: a pista está aberta na ponta direita.</translation>
    </message>
    <message id="pratica_missao_resistor">
        <source>Decode, predict, measure: the resistor</source>
        <translation>Decifre, preveja, meça: o resistor</translation>
    </message>
    <message id="pratica_pergunta_tolerancia">
        <source>Read the bands, pick the range that shows the value best, measure: is it within its tolerance?</source>
        <translation>Leia as faixas, escolha a escala que mostra melhor o valor e meça: está dentro da tolerância?</translation>
    </message>
    <message id="pratica_resposta_dentro">
        <source>Within tolerance</source>
        <translation>Dentro da tolerância</translation>
    </message>
    <message id="pratica_resposta_fora">
        <source>Out of tolerance</source>
        <translation>Fora da tolerância</translation>
    </message>
    <message id="pratica_exp_tol_dentro">
        <source>The bands say %1 ± %2 %. On the %3 range the meter read %4, %5 % from that value: within its tolerance.</source>
        <translation>As faixas dizem %1 ± %2 %. Na escala %3 o multímetro mostrou %4, a %5 % desse valor: dentro da tolerância.</translation>
    </message>
    <message id="pratica_exp_tol_fora">
        <source>The bands say %1 ± %2 %. On the %3 range the meter read %4, %5 % from that value: more than its tolerance allows.</source>
        <translation>As faixas dizem %1 ± %2 %. Na escala %3 o multímetro mostrou %4, a %5 % desse valor: mais do que a tolerância permite.</translation>
    </message>
    <message id="pratica_codigo">
        <source>Colour code</source>
        <translation>Código de cores</translation>
    </message>
    <message id="pratica_codigo_titulo">
        <source>The colour code: digit, multiplier, tolerance</source>
        <translation>O código de cores: algarismo, multiplicador, tolerância</translation>
    </message>
    <message id="pratica_missao_pernas">
        <source>Name the legs: an unmarked transistor</source>
        <translation>Nomeie as pernas: um transistor sem marcação</translation>
    </message>
    <message id="pratica_pergunta_pernas">
        <source>Find the base with the diode test: tap its leg (1 to 3 from the left), then say NPN or PNP.</source>
        <translation>Ache a base com o teste de diodo: toque na perna (1 a 3 da esquerda) e diga NPN ou PNP.</translation>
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
        <translation>A perna %1 é a base</translation>
    </message>
    <message id="pratica_exp_pernas_npn">
        <source>With the red probe on leg %1 and the black on either other leg, the diode test read a junction's drop: leg %1 is the base, and a base that conducts to the red probe belongs to an NPN.</source>
        <translation>Com a ponta vermelha na perna %1 e a preta em qualquer outra, o teste de diodo mostrou a queda de uma junção: a perna %1 é a base, e uma base que conduz com a vermelha é de um NPN.</translation>
    </message>
    <message id="pratica_exp_pernas_pnp">
        <source>With the black probe on leg %1 and the red on either other leg, the diode test read a junction's drop: leg %1 is the base, and a base that conducts to the black probe belongs to a PNP.</source>
        <translation>Com a ponta preta na perna %1 e a vermelha em qualquer outra, o teste de diodo mostrou a queda de uma junção: a perna %1 é a base, e uma base que conduz com a preta é de um PNP.</translation>
    </message>
    <message id="circuitos_licao_10A">
        <source>The 10 A range reads only through the 10 A jack: with the red plug in VΩmA it shows 0. Drag the plug to 10 A.</source>
        <translation>A escala de 10 A só mede pelo borne 10 A: com o plugue vermelho em VΩmA ela mostra 0. Arraste o plugue para 10 A.</translation>
    </message>
</context>
</TS>
