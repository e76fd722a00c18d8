<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name></name>
    <message id="Politica_texto">
        <source>&lt;b&gt;Privacy&lt;/b&gt;&lt;br&gt;Bancada keeps only your chosen language and your best score in the game, in a small file on this device. It collects no personal data and sends nothing anywhere. On phones, the free version may show advertisements from an advertising service, which follows its own privacy policy.</source>
        <translation>&lt;b&gt;Privacidade&lt;/b&gt;&lt;br&gt;O Bancada guarda apenas o idioma escolhido e o seu recorde no jogo, num pequeno arquivo neste aparelho. Não coleta dados pessoais e não envia nada a lugar nenhum. Em celulares, a versão gratuita pode mostrar anúncios de um serviço de publicidade, que segue a sua própria política de privacidade.</translation>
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
        <translation>Toque uma cor em cada coluna</translation>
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
        <translation>Transistor TUJ</translation>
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
        <translation>Escolha uma escala no seletor e toque cada terminal do resistor com uma ponteira.</translation>
    </message>
    <message id="medicoes_video_passo1">
        <source>Turn the dial to the 2000 Ω range.</source>
        <translation>Gire o seletor para a escala de 2000 Ω.</translation>
    </message>
    <message id="medicoes_video_passo2">
        <source>Touch one lead of the resistor with each probe.</source>
        <translation>Toque um terminal do resistor com cada ponteira.</translation>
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
        <source>&lt;b&gt;How the regulator is sized.&lt;/b&gt; The Zener diode holds its voltage Vz while a current flows through it in reverse. Its power rating Pz sets the largest current it can take: Iz max = Pz / Vz. Below about a tenth of that it no longer regulates well, so Iz min = Iz max / 10. The series resistor Rs drops the rest of the supply, Vcc − Vz: the smallest resistor lets Iz max through, the largest lets Iz min through. A value halfway between keeps the diode safe and regulating; choose the nearest standard value and check its power, (Vcc − Vz)² / Rs.&lt;br&gt;&lt;br&gt;Currents are in amperes (A) and resistances in ohms (Ohm).</source>
        <translation>&lt;b&gt;Como dimensionar o regulador.&lt;/b&gt; O diodo Zener mantém a sua tensão Vz enquanto uma corrente o atravessa no sentido inverso. A potência Pz define a maior corrente que ele suporta: Iz máx = Pz / Vz. Abaixo de cerca de um décimo disso ele já não regula bem, por isso Iz mín = Iz máx / 10. O resistor em série Rs fica com o resto da tensão da fonte, Vcc − Vz: o menor resistor deixa passar Iz máx e o maior deixa passar Iz mín. Um valor no meio do caminho mantém o diodo protegido e regulando; escolha o valor comercial mais próximo e confira a potência dele, (Vcc − Vz)² / Rs.&lt;br&gt;&lt;br&gt;As correntes estão em ampères (A) e as resistências em ohms (Ohm).</translation>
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
        <source>Digit%1</source>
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
        <translation>Indutores pequenos moldados trazem faixas coloridas que se leem como as de um resistor, com o valor em micro-henries (µH).&lt;br&gt;&lt;br&gt;&lt;b&gt;1ª e 2ª faixas:&lt;/b&gt; os dois dígitos do valor.&lt;br&gt;&lt;b&gt;3ª faixa:&lt;/b&gt; o multiplicador: preto ×1, marrom ×10, vermelho ×100, laranja ×1000…; dourado é ×0,1 e prata ×0,01.&lt;br&gt;&lt;b&gt;4ª faixa:&lt;/b&gt; a tolerância: preto ±20 %, dourado ±5 %, prata ±10 %.&lt;br&gt;&lt;br&gt;Amarelo, violeta, marrom, prata: 47 × 10 = 470 µH, ±10 %.</translation>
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
        <translation>Deixe a ponta vermelha numa perna e toque outra perna com a ponta preta.</translation>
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
        <translation>Testando um FET</translation>
    </message>
    <message id="medicoes_FET_video_titulo">
        <source>Testing a MOSFET with the diode test</source>
        <translation>Testando um MOSFET no teste de diodo</translation>
    </message>
    <message id="medicoes_FET_dica">
        <source>On the diode test a good FET reads from the gate (red probe) to the drain or the source, and between drain and source either way. Black on the gate reads nothing.</source>
        <translation>No teste de diodo, um FET bom mostra leitura do gate (ponta vermelha) para o dreno ou a fonte, e entre dreno e fonte nos dois sentidos. Com a preta no gate, nada aparece.</translation>
    </message>
    <message id="medicoes_FET_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Gire a chave para o teste de diodo.</translation>
    </message>
    <message id="medicoes_FET_video_passo2">
        <source>Red probe on the gate, black on the source: the meter gives a reading.</source>
        <translation>Ponta vermelha no gate, preta na fonte: o multímetro mostra uma leitura.</translation>
    </message>
    <message id="medicoes_FET_video_passo3">
        <source>Move the red probe to the drain: drain and source read each other, either way round.</source>
        <translation>Passe a vermelha para o dreno: dreno e fonte conduzem entre si, nos dois sentidos.</translation>
    </message>
    <message id="medicoes_FET_video_passo4">
        <source>With the black probe on the gate nothing reads.</source>
        <translation>Com a ponta preta no gate, nada aparece.</translation>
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
        <translation>assíncrono (ondulação)</translation>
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
        <source>After the upload the L LED blinks once a second, and the serial monitor prints:</source>
        <translation>Depois do envio o LED L pisca uma vez por segundo e o monitor serial mostra:</translation>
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
        <translation>A maioria liga com LOW; se o seu não, troque</translation>
    </message>
    <message id="ard_rele_c2">
        <source>Level first, then output: no click at start</source>
        <translation>Primeiro o nível, depois a saída: sem estalo</translation>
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
        <source>A passive buzzer is a piezo disc: a voltage bends its ceramic, and a voltage switched on and off makes it vibrate and sound. &lt;b&gt;tone(pin, frequency)&lt;/b&gt; switches the pin at that frequency, so you choose the pitch: 262 Hz is middle C. An active buzzer carries its own oscillator and beeps at one pitch only.</source>
        <translation>O buzzer passivo é um disco piezoelétrico: uma tensão curva sua cerâmica, e uma tensão que liga e desliga o faz vibrar e soar. &lt;b&gt;tone(pino, frequência)&lt;/b&gt; liga e desliga o pino nessa frequência, então é você quem escolhe a nota: 262 Hz é o dó central. O buzzer ativo tem oscilador próprio e apita numa única nota.</translation>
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
        <translation>Toque duas pernas com as ponteiras, escolha uma escala de ohms e gire o eixo com o controle deslizante.</translation>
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
        <translation>Gire o seletor para a escala de 20k: a pista inteira tem 10 kΩ.</translation>
    </message>
    <message id="medicoes_potenciometro_video_passo2">
        <source>Touch one end leg and the middle leg, the wiper.</source>
        <translation>Toque uma perna da ponta e a perna do meio, o cursor.</translation>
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
        <translation>Ponteira vermelha no terminal +, preta no −; depois escolha uma escala de ohms e veja o capacitor carregar.</translation>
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
        <translation>Ponteira vermelha no terminal + (o mais longo), preta no terminal − (do lado da faixa).</translation>
    </message>
    <message id="medicoes_capacitor_video_passo2">
        <source>Turn the dial to an ohm range.</source>
        <translation>Gire o seletor para uma escala de ohms.</translation>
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
        <translation>Escolha uma escala de ohms e toque dois terminais do mesmo enrolamento; experimente também uma ponteira em cada enrolamento.</translation>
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
        <translation>Gire o seletor para a escala de 200 Ω.</translation>
    </message>
    <message id="medicoes_indutores_video_passo2">
        <source>Touch both ends of the primary: its whole winding reads 72 Ω.</source>
        <translation>Toque as duas pontas do primário: o enrolamento inteiro mede 72 Ω.</translation>
    </message>
    <message id="medicoes_indutores_video_passo3">
        <source>One probe on each winding: no reading, the windings are insulated.</source>
        <translation>Uma ponteira em cada enrolamento: nenhuma leitura, os enrolamentos são isolados.</translation>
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
        <translation>Gire o seletor para o teste de diodo, ponteira vermelha no anodo e preta no catodo, do lado do anel; depois inverta.</translation>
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
        <translation>Gire o seletor para o teste de diodo.</translation>
    </message>
    <message id="medicoes_diodo_video_passo2">
        <source>Red probe on the anode, black probe on the cathode, the side with the ring.</source>
        <translation>Ponteira vermelha no anodo, preta no catodo, o lado do anel.</translation>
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
        <translation>Gire o seletor para o teste de diodo, ponteira vermelha na perna longa e preta na curta: o LED acende.</translation>
    </message>
    <message id="medicoes_Led_video_passo1">
        <source>Turn the dial to the diode test.</source>
        <translation>Gire o seletor para o teste de diodo.</translation>
    </message>
    <message id="medicoes_Led_video_passo2">
        <source>Red probe on the longer leg, the anode; black on the flat side, the cathode.</source>
        <translation>Ponteira vermelha na perna mais longa, o anodo; preta no lado chanfrado, o catodo.</translation>
    </message>
    <message id="medicoes_Led_video_passo3">
        <source>The display reads 541 and the LED glows faintly.</source>
        <translation>O visor mostra 541 e o LED acende fraquinho.</translation>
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
        <translation>&lt;p&gt;Nas escalas de resistência o multímetro de ponteiro faz passar pelo componente uma pequena corrente da sua própria pilha.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. O gatilho.&lt;/b&gt; Gire a chave para &lt;b&gt;×1&lt;/b&gt;. Ponta vermelha no gatilho (G), ponta preta em MT1 ou MT2: o ponteiro marca cerca de &lt;b&gt;10 Ω&lt;/b&gt;. Nas outras escalas de resistência marca quase 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. O teste de disparo.&lt;/b&gt; Uma ponta em MT1 e a outra em MT2, em qualquer ordem: um TRIAC bom continua cortado. Aperte &lt;b&gt;Disparar&lt;/b&gt; por um instante: o TRIAC entra em condução, o ponteiro vai para cerca de &lt;b&gt;4 Ω&lt;/b&gt; e fica ali depois que você solta. O TRIAC conduz nos dois sentidos, por isso inverter as pontas dá o mesmo resultado. Tire uma ponta de MT1 ou de MT2 e ele corta.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Um TRIAC com defeito.&lt;/b&gt; O queimado nunca move o ponteiro; o em curto marca quase 0 Ω entre os terminais sem precisar de disparo.&lt;/p&gt;</translation>
    </message>
    <message id="medicoes_tju_info">
        <source>&lt;p&gt;A unijunction transistor (UJT) is a bar of N-type silicon with a base contact at each end, B1 and B2, and a small P-type emitter (E) in between.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Between the bases.&lt;/b&gt; The bar is a plain resistor of a few kilo-ohms, the same both ways: on &lt;b&gt;×100&lt;/b&gt; the needle reads about 50, on &lt;b&gt;×1k&lt;/b&gt; about 4 and on &lt;b&gt;×10k&lt;/b&gt; almost 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The emitter junction.&lt;/b&gt; Red tip on the emitter, black tip on B1 or B2: the junction reads about 50 on ×1k and about 4 on ×10k. With the black tip on the emitter it reads nothing: the junction conducts one way only.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A faulty UJT.&lt;/b&gt; A burned-out one reads nothing anywhere; a shorted one reads almost 0 Ω between any two legs on every resistance range.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O transistor de unijunção (TJU) é uma barra de silício tipo N com um contato de base em cada ponta, B1 e B2, e um pequeno emissor tipo P (E) entre elas.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Entre as bases.&lt;/b&gt; A barra é um simples resistor de alguns quilo-ohms, igual nos dois sentidos: em &lt;b&gt;×100&lt;/b&gt; o ponteiro marca cerca de 50, em &lt;b&gt;×1k&lt;/b&gt; cerca de 4 e em &lt;b&gt;×10k&lt;/b&gt; quase 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A junção do emissor.&lt;/b&gt; Ponta vermelha no emissor, ponta preta em B1 ou B2: a junção marca cerca de 50 em ×1k e cerca de 4 em ×10k. Com a ponta preta no emissor não marca nada: a junção conduz num só sentido.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Um TJU com defeito.&lt;/b&gt; O queimado não marca nada em lugar nenhum; o em curto marca quase 0 Ω entre quaisquer dois terminais em todas as escalas de resistência.&lt;/p&gt;</translation>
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
        <translation>Ponta vermelha no emissor, preta em B1: em ×1k a junção marca cerca de 50.</translation>
    </message>
    <message id="tju_video_passo4">
        <source>Black probe on the emitter: nothing. The junction conducts one way only.</source>
        <translation>Ponta preta no emissor: nada. A junção conduz num só sentido.</translation>
    </message>
</context>
</TS>
