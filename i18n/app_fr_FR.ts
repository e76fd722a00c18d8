<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="Politica_texto">
        <source>&lt;b&gt;Privacy&lt;/b&gt;&lt;br&gt;Bancada keeps only your chosen language and your best score in the game, in a small file on this device. It collects no personal data and sends nothing anywhere. On phones, the free version may show advertisements from an advertising service, which follows its own privacy policy.</source>
        <translation>&lt;b&gt;Confidentialité&lt;/b&gt;&lt;br&gt;Bancada ne conserve que la langue choisie et votre meilleur score au jeu, dans un petit fichier sur cet appareil. Il ne collecte aucune donnée personnelle et n’envoie rien nulle part. Sur téléphone, la version gratuite peut afficher des publicités d’un service publicitaire, qui suit sa propre politique de confidentialité.</translation>
    </message>
    <message id="splash_lema">
        <source>Learn electronics at your own bench</source>
        <translation>Apprenez l’électronique sur votre propre établi</translation>
    </message>
    <message id="menu_subtitulo">
        <source>Choose a topic to learn, measure or calculate.</source>
        <translation>Choisissez un thème pour apprendre, mesurer ou calculer.</translation>
    </message>
    <message id="menu_conceitos">
        <source>Basic concepts</source>
        <translation>Notions de base</translation>
    </message>
    <message id="menu_resistor">
        <source>Resistors</source>
        <translation>Résistances</translation>
    </message>
    <message id="menu_capacitor">
        <source>Capacitors</source>
        <translation>Condensateurs</translation>
    </message>
    <message id="menu_diodos">
        <source>Diodes</source>
        <translation>Diodes</translation>
    </message>
    <message id="menu_potenciometros">
        <source>Potentiometers</source>
        <translation>Potentiomètres</translation>
    </message>
    <message id="menu_transistor">
        <source>Transistors</source>
        <translation>Transistors</translation>
    </message>
    <message id="menu_fontes">
        <source>AC and DC sources</source>
        <translation>Sources CA et CC</translation>
    </message>
    <message id="menu_indutores">
        <source>Inductors</source>
        <translation>Inductances</translation>
    </message>
    <message id="menu_CI">
        <source>Integrated circuits</source>
        <translation>Circuits intégrés</translation>
    </message>
    <message id="menu_medicoes">
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message id="menu_Formulas">
        <source>Formulas</source>
        <translation>Formules</translation>
    </message>
    <message id="menu_proximo">
        <source>More components</source>
        <translation>Plus de composants</translation>
    </message>
    <message id="config_titulo">
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="config_idioma">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="config_ajuda_traducao">
        <source>Help translate Bancada</source>
        <translation>Aidez à traduire Bancada</translation>
    </message>
    <message id="config_privacidade">
        <source>Privacy</source>
        <translation>Confidentialité</translation>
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
        <translation>Fermer</translation>
    </message>
    <message id="botao_menu">
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message id="botao_voltar">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="tela_nao_pronta">
        <source>This screen is not built yet. It is coming in a later version of Bancada.</source>
        <translation>Cet écran n’est pas encore prêt. Il arrivera dans une prochaine version de Bancada.</translation>
    </message>
    <message id="medicoes_titulo">
        <source>Measuring a resistor</source>
        <translation>Mesurer une résistance</translation>
    </message>
    <message id="medicoes_video_titulo">
        <source>How to measure a resistor</source>
        <translation>Comment mesurer une résistance</translation>
    </message>
    <message id="medicoes_dica">
        <source>Choose a range on the dial, then touch each lead of the resistor with a probe.</source>
        <translation>Choisissez un calibre sur le sélecteur, puis touchez chaque patte de la résistance avec une pointe de touche.</translation>
    </message>
    <message id="medicoes_video_passo1">
        <source>Turn the dial to the 2000 Ω range.</source>
        <translation>Tournez le sélecteur sur le calibre 2000 Ω.</translation>
    </message>
    <message id="medicoes_video_passo2">
        <source>Touch one lead of the resistor with each probe.</source>
        <translation>Touchez une patte de la résistance avec chaque pointe.</translation>
    </message>
    <message id="medicoes_video_passo3">
        <source>Read the value on the display: 339 Ω.</source>
        <translation>Lisez la valeur sur l’afficheur : 339 Ω.</translation>
    </message>
    <message id="bancada_link_video">
        <source>Watch the tutorial video</source>
        <translation>Regarder la vidéo explicative</translation>
    </message>
    <message id="mult_desligado">
        <source>OFF</source>
        <translation>ARRÊT</translation>
    </message>
</context>
</TS>
