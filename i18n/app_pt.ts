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
</context>
</TS>
