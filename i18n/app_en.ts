<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Politica_texto">
        <source>&lt;b&gt;Privacy&lt;/b&gt;&lt;br&gt;Bancada keeps only your chosen language and your best score in the game, in a small file on this device. It collects no personal data and sends nothing anywhere. On phones, the free version may show advertisements from an advertising service, which follows its own privacy policy.</source>
        <translation>&lt;b&gt;Privacy&lt;/b&gt;&lt;br&gt;Bancada keeps only your chosen language and your best score in the game, in a small file on this device. It collects no personal data and sends nothing anywhere. On phones, the free version may show advertisements from an advertising service, which follows its own privacy policy.</translation>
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
</context>
</TS>
