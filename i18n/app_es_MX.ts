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
    <message id="calc_cores_titulo_resistor">
        <source>Resistor colour code</source>
        <translation>Código de colores de resistencias</translation>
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
</context>
</TS>
