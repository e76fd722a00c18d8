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
        <source>Turn the dial to the 2000 Ω range.</source>
        <translation>Gira el selector al rango de 2000 Ω.</translation>
    </message>
    <message id="medicoes_video_passo2">
        <source>Touch one lead of the resistor with each probe.</source>
        <translation>Toca un terminal del resistor con cada punta.</translation>
    </message>
    <message id="medicoes_video_passo3">
        <source>Read the value on the display: 339 Ω.</source>
        <translation>Lee el valor en la pantalla: 339 Ω.</translation>
    </message>
    <message id="bancada_link_video">
        <source>Watch the tutorial video</source>
        <translation>Ver el video tutorial</translation>
    </message>
    <message id="mult_desligado">
        <source>OFF</source>
        <translation>APAG</translation>
    </message>
</context>
</TS>
