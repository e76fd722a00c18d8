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
</context>
</TS>
