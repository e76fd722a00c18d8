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
    <message id="medicoes_titulo">
        <source>Measuring a resistor</source>
        <translation>Pomiar rezystora</translation>
    </message>
    <message id="medicoes_video_titulo">
        <source>How to measure a resistor</source>
        <translation>Jak zmierzyć rezystor</translation>
    </message>
    <message id="medicoes_dica">
        <source>Choose a range on the dial, then touch each lead of the resistor with a probe.</source>
        <translation>Wybierz zakres pokrętłem, a potem dotknij sondą każdego wyprowadzenia rezystora.</translation>
    </message>
    <message id="medicoes_video_passo1">
        <source>Turn the dial to the 2000 Ω range.</source>
        <translation>Ustaw pokrętło na zakres 2000 Ω.</translation>
    </message>
    <message id="medicoes_video_passo2">
        <source>Touch one lead of the resistor with each probe.</source>
        <translation>Dotknij każdą sondą jednego wyprowadzenia rezystora.</translation>
    </message>
    <message id="medicoes_video_passo3">
        <source>Read the value on the display: 339 Ω.</source>
        <translation>Odczytaj wartość na wyświetlaczu: 339 Ω.</translation>
    </message>
    <message id="bancada_link_video">
        <source>Watch the tutorial video</source>
        <translation>Obejrzyj film instruktażowy</translation>
    </message>
    <message id="mult_desligado">
        <source>OFF</source>
        <translation>WYŁ</translation>
    </message>
</context>
</TS>
