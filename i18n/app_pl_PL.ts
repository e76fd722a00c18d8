<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message id="Politica_texto">
        <source>&lt;b&gt;Privacy&lt;/b&gt;&lt;br&gt;Bancada keeps only your chosen language and your best score in the game, in a small file on this device. It collects no personal data and sends nothing anywhere. On phones, the free version may show advertisements from an advertising service, which follows its own privacy policy.</source>
        <translation>&lt;b&gt;Prywatność&lt;/b&gt;&lt;br&gt;Bancada przechowuje tylko wybrany język i Twój najlepszy wynik w grze, w małym pliku na tym urządzeniu. Nie zbiera danych osobowych i niczego nie wysyła. Na telefonach darmowa wersja może wyświetlać reklamy z serwisu reklamowego, który stosuje własną politykę prywatności.</translation>
    </message>
    <message id="splash_lema">
        <source>Learn electronics at your own bench</source>
        <translation>Ucz się elektroniki przy własnym stanowisku</translation>
    </message>
    <message id="menu_subtitulo">
        <source>Choose a topic to learn, measure or calculate.</source>
        <translation>Wybierz temat, aby się uczyć, mierzyć lub liczyć.</translation>
    </message>
    <message id="menu_conceitos">
        <source>Basic concepts</source>
        <translation>Podstawy</translation>
    </message>
    <message id="menu_resistor">
        <source>Resistors</source>
        <translation>Rezystory</translation>
    </message>
    <message id="menu_capacitor">
        <source>Capacitors</source>
        <translation>Kondensatory</translation>
    </message>
    <message id="menu_diodos">
        <source>Diodes</source>
        <translation>Diody</translation>
    </message>
    <message id="menu_potenciometros">
        <source>Potentiometers</source>
        <translation>Potencjometry</translation>
    </message>
    <message id="menu_transistor">
        <source>Transistors</source>
        <translation>Tranzystory</translation>
    </message>
    <message id="menu_fontes">
        <source>AC and DC sources</source>
        <translation>Źródła AC i DC</translation>
    </message>
    <message id="menu_indutores">
        <source>Inductors</source>
        <translation>Cewki</translation>
    </message>
    <message id="menu_CI">
        <source>Integrated circuits</source>
        <translation>Układy scalone</translation>
    </message>
    <message id="menu_medicoes">
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message id="menu_Formulas">
        <source>Formulas</source>
        <translation>Wzory</translation>
    </message>
    <message id="menu_proximo">
        <source>More components</source>
        <translation>Więcej elementów</translation>
    </message>
    <message id="config_titulo">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="config_idioma">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="config_ajuda_traducao">
        <source>Help translate Bancada</source>
        <translation>Pomóż przetłumaczyć Bancadę</translation>
    </message>
    <message id="config_privacidade">
        <source>Privacy</source>
        <translation>Prywatność</translation>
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
        <translation>Zamknij</translation>
    </message>
    <message id="botao_menu">
        <source>Main menu</source>
        <translation>Menu główne</translation>
    </message>
    <message id="botao_voltar">
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message id="tela_nao_pronta">
        <source>This screen is not built yet. It is coming in a later version of Bancada.</source>
        <translation>Ten ekran nie jest jeszcze gotowy. Pojawi się w kolejnej wersji Bancady.</translation>
    </message>
    <message id="calc_cores_titulo_resistor">
        <source>Resistor colour code</source>
        <translation>Kod barwny rezystorów</translation>
    </message>
    <message id="calc_cores_titulo_indutor">
        <source>Inductor colour code</source>
        <translation>Kod barwny cewek</translation>
    </message>
    <message id="calc_cores_4faixas">
        <source>4 bands</source>
        <translation>4 paski</translation>
    </message>
    <message id="calc_cores_5faixas">
        <source>5 bands</source>
        <translation>5 pasków</translation>
    </message>
    <message id="calc_cores_dica">
        <source>Tap one colour in each column</source>
        <translation>Dotknij jednego koloru w każdej kolumnie</translation>
    </message>
    <message id="calc_cores_faixa1">
        <source>1st digit</source>
        <translation>1. cyfra</translation>
    </message>
    <message id="calc_cores_faixa2">
        <source>2nd digit</source>
        <translation>2. cyfra</translation>
    </message>
    <message id="calc_cores_faixa3">
        <source>3rd digit (5 bands)</source>
        <translation>3. cyfra (5 pasków)</translation>
    </message>
    <message id="calc_cores_mult">
        <source>Multiplier</source>
        <translation>Mnożnik</translation>
    </message>
    <message id="calc_cores_tol">
        <source>Tolerance</source>
        <translation>Tolerancja</translation>
    </message>
    <message id="calc_cores_sem_mult">
        <source>no multiplier</source>
        <translation>bez mnożnika</translation>
    </message>
    <message id="calc_cor_preto">
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message id="calc_cor_marron">
        <source>Brown</source>
        <translation>Brązowy</translation>
    </message>
    <message id="calc_cor_verm">
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message id="calc_cor_laranja">
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message id="calc_cor_amarelo">
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message id="calc_cor_verde">
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message id="calc_cor_azul">
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message id="calc_cor_roxo">
        <source>Violet</source>
        <translation>Fioletowy</translation>
    </message>
    <message id="calc_cor_cinza">
        <source>Grey</source>
        <translation>Szary</translation>
    </message>
    <message id="calc_cor_branco">
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message id="calc_cor_dourado">
        <source>Gold</source>
        <translation>Złoty</translation>
    </message>
    <message id="calc_cor_prata">
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
</context>
</TS>
