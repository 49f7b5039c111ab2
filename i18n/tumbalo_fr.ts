<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Cards</name>
    <message>
        <source>Unicorn</source>
        <translation>Licorne</translation>
    </message>
    <message>
        <source>Ant</source>
        <translation>Fourmi</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Abeille</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Cerf</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Éléphant</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Renard</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Oie</translation>
    </message>
    <message>
        <source>Hippo</source>
        <translation>Hippo</translation>
    </message>
    <message>
        <source>Iguana</source>
        <translation>Iguane</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Méduse</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Kangourou</translation>
    </message>
    <message>
        <source>Lizard</source>
        <translation>Lézard</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Narwhal</source>
        <translation>Narval</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Hibou</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pingouin</translation>
    </message>
    <message>
        <source>Quail</source>
        <translation>Caille</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Lapin</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Escargot</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Tortue</translation>
    </message>
    <message>
        <source>Vulture</source>
        <translation>Vautour</translation>
    </message>
    <message>
        <source>Wolf</source>
        <translation>Loup</translation>
    </message>
    <message>
        <source>Yak</source>
        <translation>Yak</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>Zèbre</translation>
    </message>
    <message>
        <source>%1, face up</source>
        <translation>%1, face visible</translation>
    </message>
    <message>
        <source>Card %1 of %2, face down</source>
        <translation>Carte %1 sur %2, face cachée</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1&apos; for more information.</source>
        <translation>Essayez « %1 » pour en savoir plus.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened</source>
        <translation>impossible d&apos;ouvrir l&apos;écran « %1 »</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be opened</source>
        <translation>impossible d&apos;ouvrir l&apos;écran Wayland « %1 »</translation>
    </message>
    <message>
        <source>no window can be opened on the platform &quot;%1&quot;</source>
        <translation>aucune fenêtre ne peut s&apos;ouvrir sur la plateforme « %1 »</translation>
    </message>
    <message>
        <source>cannot start: %1.</source>
        <translation>démarrage impossible : %1.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>A card-matching memory game for children: find the pairs of creatures,
and the unicorn pair for a bonus. It starts straight into play.</source>
        <translation>Un jeu de mémoire avec des cartes pour les enfants : trouve les paires
d&apos;animaux, et la paire de licornes pour un bonus. On joue tout de suite.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Usage: tumbalo [options]</source>
        <translation>Utilisation : tumbalo [options]</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>aucun écran trouvé (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The game is PAUSED.
Click &quot;RESUME&quot; to continue playing!</source>
        <translation>Le jeu est en PAUSE.
Clique sur « REPRENDRE » pour jouer&#xa0;!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Continue playing</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>NEW HIGH SCORE:</source>
        <translation>NOUVEAU RECORD&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter your name!</source>
        <translation>Écris ton nom ici&#xa0;!</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ton nom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You have found the legendary unicorn!
Your bonus score is:</source>
        <translation>Tu as trouvé la licorne légendaire&#xa0;!
Tes points bonus&#xa0;:</translation>
    </message>
    <message>
        <source>YOU WON!
Your total score is:</source>
        <translation>GAGNÉ&#xa0;!
Ton score total&#xa0;:</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Card matching memory game for children (age 4+). Match up pairs of beautiful animal pictures! It&apos;s really easy to play. Just click on the cards to flip them over and try to find the pairs. Your main goal is to find the legendary unicorn as fast as you can. In this way you can earn bonus points. Rate yourself on the High Scores table! It also helps to learn the ABC while playing. Ideal preschool or first former educational game for kids - with children&apos;s friendly interface and cutting edge graphics. Have fun!
</source>
        <translation>Un jeu de mémoire avec des cartes pour les enfants dès 4 ans. Retrouve les paires de jolies images d’animaux&#xa0;! C’est très facile&#xa0;: clique sur les cartes pour les retourner et cherche les paires. Le plus important, c’est de trouver la licorne légendaire le plus vite possible&#xa0;: tu gagnes ainsi des points bonus. Mesure-toi aux autres dans le tableau des meilleurs scores&#xa0;! Et en jouant, on apprend aussi l’alphabet. Un jeu éducatif idéal pour la maternelle et le CP, simple à utiliser pour les enfants et joliment dessiné. Amuse-toi bien&#xa0;!
</translation>
    </message>
    <message>
        <source>Are you sure want to start
a new game?</source>
        <translation>Veux-tu vraiment commencer
une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>%1. The new high score could not be saved, so the game keeps it in the table until the game ends.</source>
        <translation>%1. Le nouveau record n’a pas pu être enregistré&#xa0;; le jeu le garde dans le tableau jusqu’à sa fermeture.</translation>
    </message>
    <message>
        <source>No web browser</source>
        <translation>Aucun navigateur</translation>
    </message>
    <message>
        <source>No web browser was found.
The homepage is at</source>
        <translation>Aucun navigateur web n’a été trouvé.
La page d’accueil se trouve à l’adresse</translation>
    </message>
    <message>
        <source>%1 has found the legendary unicorn!
The bonus score is:</source>
        <translation>%1 a trouvé la licorne légendaire&#xa0;!
Les points bonus&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>IT&apos;S A DRAW!
The scores are:</source>
        <translation>ÉGALITÉ&#xa0;!
Les scores&#xa0;:</translation>
    </message>
    <message>
        <source>IT&apos;S A DRAW!</source>
        <translation>ÉGALITÉ&#xa0;!</translation>
    </message>
    <message>
        <source>%1 WON!</source>
        <translation>%1 A GAGNÉ&#xa0;!</translation>
    </message>
    <message>
        <source>%1 and %2 scored:</source>
        <translation>Scores de %1 et %2&#xa0;:</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 cartes</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Unicorn bonus: %1</source>
        <translation>Bonus licorne&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total score: %1</source>
        <translation>Score total&#xa0;: %1</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Visiter le site</translation>
    </message>
    <message>
        <source>Sound on/off</source>
        <translation>Son activé/désactivé</translation>
    </message>
    <message>
        <source>Settings for grown-ups</source>
        <translation>Réglages pour les grands</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>Au tour de %1</translation>
    </message>
    <message>
        <source>Your turn, %1</source>
        <translation>À toi, %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cards on the board</source>
        <translation>Cartes sur la table</translation>
    </message>
    <message>
        <source>12 cards</source>
        <translation>12 cartes</translation>
    </message>
    <message>
        <source>24 cards</source>
        <translation>24 cartes</translation>
    </message>
    <message>
        <source>48 cards</source>
        <translation>48 cartes</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Visiter le site</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Child and Owl</source>
        <translation>Toi et Hibou</translation>
    </message>
    <message>
        <source>Owl forgets</source>
        <translation>Le hibou oublie</translation>
    </message>
    <message>
        <source>easily</source>
        <translation>souvent</translation>
    </message>
    <message>
        <source>sometimes</source>
        <translation>parfois</translation>
    </message>
    <message>
        <source>rarely</source>
        <translation>rarement</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>First player</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Second player</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Comme le bureau</translation>
    </message>
    <message>
        <source>Card words</source>
        <translation>Mots des cartes</translation>
    </message>
    <message>
        <source>As the game</source>
        <translation>Comme le jeu</translation>
    </message>
    <message>
        <source>Say the names</source>
        <translation>Dire les noms</translation>
    </message>
</context>
<context>
    <name>Skins</name>
    <message>
        <source>HIGH SCORES</source>
        <translation>MEILLEURS SCORES</translation>
    </message>
    <message>
        <source>UNICORN
BONUS</source>
        <translation>BONUS
LICORNE</translation>
    </message>
    <message>
        <source>TOTAL SCORE</source>
        <translation>SCORE TOTAL</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>RÉGLAGES</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it cannot be read</source>
        <translation>tumbalo : pas de son : impossible de charger %1 : le fichier est illisible</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is cut short (%2 bytes)</source>
        <translation>tumbalo : pas de son : impossible de charger %1 : le fichier est tronqué (%2 octets)</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is not a library</source>
        <translation>tumbalo : pas de son : impossible de charger %1 : ce n&apos;est pas une bibliothèque</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is a library for another kind of machine</source>
        <translation>tumbalo : pas de son : impossible de charger %1 : c&apos;est une bibliothèque pour un autre type de machine</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: %2</source>
        <translation>tumbalo : pas de son : impossible de charger %1 : %2</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is missing</source>
        <translation>tumbalo : pas de son : %1 est introuvable</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is not a regular file</source>
        <translation>tumbalo : pas de son : %1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is not Tumbalo&apos;s sound module: it has no entry point %2</source>
        <translation>tumbalo : pas de son : %1 n&apos;est pas le module son de Tumbalo : le point d&apos;entrée %2 manque</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valable pour « %1 »</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossible de lire les données de « %1 »</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossible de créer la clé %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d’enregistrer les données de « %1 »</translation>
    </message>
</context>
</TS>
