<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name></name>
    <message id="Politica_texto">
        <source>&lt;b&gt;Privacy&lt;/b&gt;&lt;br&gt;Bancada keeps only your chosen language and your best score in the game, in a small file on this device. It collects no personal data and sends nothing anywhere. On phones, the free version may show advertisements from an advertising service, which follows its own privacy policy.</source>
        <translation>&lt;b&gt;Privacy&lt;/b&gt;&lt;br&gt;Bancada conserva solo la lingua scelta e il tuo record nel gioco, in un piccolo file su questo dispositivo. Non raccoglie dati personali e non invia nulla. Sui telefoni, la versione gratuita può mostrare annunci di un servizio pubblicitario, che segue la propria informativa sulla privacy.</translation>
    </message>
    <message id="splash_lema">
        <source>Learn electronics at your own bench</source>
        <translation>Impara l’elettronica al tuo banco di lavoro</translation>
    </message>
    <message id="menu_subtitulo">
        <source>Choose a topic to learn, measure or calculate.</source>
        <translation>Scegli un argomento per imparare, misurare o calcolare.</translation>
    </message>
    <message id="menu_conceitos">
        <source>Basic concepts</source>
        <translation>Concetti di base</translation>
    </message>
    <message id="menu_resistor">
        <source>Resistors</source>
        <translation>Resistori</translation>
    </message>
    <message id="menu_capacitor">
        <source>Capacitors</source>
        <translation>Condensatori</translation>
    </message>
    <message id="menu_diodos">
        <source>Diodes</source>
        <translation>Diodi</translation>
    </message>
    <message id="menu_potenciometros">
        <source>Potentiometers</source>
        <translation>Potenziometri</translation>
    </message>
    <message id="menu_transistor">
        <source>Transistors</source>
        <translation>Transistor</translation>
    </message>
    <message id="menu_fontes">
        <source>AC and DC sources</source>
        <translation>Sorgenti CA e CC</translation>
    </message>
    <message id="menu_indutores">
        <source>Inductors</source>
        <translation>Induttori</translation>
    </message>
    <message id="menu_CI">
        <source>Integrated circuits</source>
        <translation>Circuiti integrati</translation>
    </message>
    <message id="menu_medicoes">
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message id="menu_Formulas">
        <source>Formulas</source>
        <translation>Formule</translation>
    </message>
    <message id="menu_proximo">
        <source>More components</source>
        <translation>Altri componenti</translation>
    </message>
    <message id="config_titulo">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="config_idioma">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="config_ajuda_traducao">
        <source>Help translate Bancada</source>
        <translation>Aiuta a tradurre Bancada</translation>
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
        <translation>Chiudi</translation>
    </message>
    <message id="botao_menu">
        <source>Main menu</source>
        <translation>Menu principale</translation>
    </message>
    <message id="botao_voltar">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="tela_nao_pronta">
        <source>This screen is not built yet. It is coming in a later version of Bancada.</source>
        <translation>Questa schermata non è ancora pronta. Arriverà in una prossima versione di Bancada.</translation>
    </message>
    <message id="calc_cores_titulo_resistor">
        <source>Resistor colour code</source>
        <translation>Codice colori dei resistori</translation>
    </message>
    <message id="calc_cores_titulo_indutor">
        <source>Inductor colour code</source>
        <translation>Codice colori degli induttori</translation>
    </message>
    <message id="calc_cores_4faixas">
        <source>4 bands</source>
        <translation>4 fasce</translation>
    </message>
    <message id="calc_cores_5faixas">
        <source>5 bands</source>
        <translation>5 fasce</translation>
    </message>
    <message id="calc_cores_dica">
        <source>Tap one colour in each column</source>
        <translation>Tocca un colore in ogni colonna</translation>
    </message>
    <message id="calc_cores_faixa1">
        <source>1st digit</source>
        <translation>1ª cifra</translation>
    </message>
    <message id="calc_cores_faixa2">
        <source>2nd digit</source>
        <translation>2ª cifra</translation>
    </message>
    <message id="calc_cores_faixa3">
        <source>3rd digit (5 bands)</source>
        <translation>3ª cifra (5 fasce)</translation>
    </message>
    <message id="calc_cores_mult">
        <source>Multiplier</source>
        <translation>Moltiplicatore</translation>
    </message>
    <message id="calc_cores_tol">
        <source>Tolerance</source>
        <translation>Tolleranza</translation>
    </message>
    <message id="calc_cores_sem_mult">
        <source>no multiplier</source>
        <translation>nessun moltiplicatore</translation>
    </message>
    <message id="calc_cor_preto">
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message id="calc_cor_marron">
        <source>Brown</source>
        <translation>Marrone</translation>
    </message>
    <message id="calc_cor_verm">
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message id="calc_cor_laranja">
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message id="calc_cor_amarelo">
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message id="calc_cor_verde">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="calc_cor_azul">
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message id="calc_cor_roxo">
        <source>Violet</source>
        <translation>Viola</translation>
    </message>
    <message id="calc_cor_cinza">
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message id="calc_cor_branco">
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message id="calc_cor_dourado">
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message id="calc_cor_prata">
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
</context>
</TS>
