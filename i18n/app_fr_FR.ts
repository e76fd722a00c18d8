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
    <message id="calc_cores_titulo_resistor">
        <source>Resistor colour code</source>
        <translation>Code couleur des résistances</translation>
    </message>
    <message id="calc_cores_titulo_indutor">
        <source>Inductor colour code</source>
        <translation>Code couleur des inductances</translation>
    </message>
    <message id="calc_cores_4faixas">
        <source>4 bands</source>
        <translation>4 anneaux</translation>
    </message>
    <message id="calc_cores_5faixas">
        <source>5 bands</source>
        <translation>5 anneaux</translation>
    </message>
    <message id="calc_cores_dica">
        <source>Tap one colour in each column</source>
        <translation>Touchez une couleur dans chaque colonne</translation>
    </message>
    <message id="calc_cores_faixa1">
        <source>1st digit</source>
        <translation>1er chiffre</translation>
    </message>
    <message id="calc_cores_faixa2">
        <source>2nd digit</source>
        <translation>2e chiffre</translation>
    </message>
    <message id="calc_cores_faixa3">
        <source>3rd digit (5 bands)</source>
        <translation>3e chiffre (5 anneaux)</translation>
    </message>
    <message id="calc_cores_mult">
        <source>Multiplier</source>
        <translation>Multiplicateur</translation>
    </message>
    <message id="calc_cores_tol">
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message id="calc_cores_sem_mult">
        <source>no multiplier</source>
        <translation>sans multiplicateur</translation>
    </message>
    <message id="calc_cor_preto">
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message id="calc_cor_marron">
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message id="calc_cor_verm">
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message id="calc_cor_laranja">
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message id="calc_cor_amarelo">
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message id="calc_cor_verde">
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message id="calc_cor_azul">
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message id="calc_cor_roxo">
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message id="calc_cor_cinza">
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message id="calc_cor_branco">
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message id="calc_cor_dourado">
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message id="calc_cor_prata">
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
</context>
</TS>
