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
</context>
</TS>
