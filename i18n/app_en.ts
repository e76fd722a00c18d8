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
        <source>Turn the dial to the 2000 Ω range.</source>
        <translation>Turn the dial to the 2000 Ω range.</translation>
    </message>
    <message id="medicoes_video_passo2">
        <source>Touch one lead of the resistor with each probe.</source>
        <translation>Touch one lead of the resistor with each probe.</translation>
    </message>
    <message id="medicoes_video_passo3">
        <source>Read the value on the display: 339 Ω.</source>
        <translation>Read the value on the display: 339 Ω.</translation>
    </message>
    <message id="bancada_link_video">
        <source>Watch the tutorial video</source>
        <translation>Watch the tutorial video</translation>
    </message>
    <message id="mult_desligado">
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
</context>
</TS>
