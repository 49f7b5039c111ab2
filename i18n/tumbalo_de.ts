<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Cards</name>
    <message>
        <source>Unicorn</source>
        <translation>Einhorn</translation>
    </message>
    <message>
        <source>Ant</source>
        <translation>Ameise</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Biene</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Hirsch</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Elefant</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Fuchs</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Gans</translation>
    </message>
    <message>
        <source>Hippo</source>
        <translation>Nilpferd</translation>
    </message>
    <message>
        <source>Iguana</source>
        <translation>Leguan</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Qualle</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Känguru</translation>
    </message>
    <message>
        <source>Lizard</source>
        <translation>Eidechse</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Narwhal</source>
        <translation>Narwal</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Eule</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguin</translation>
    </message>
    <message>
        <source>Quail</source>
        <translation>Wachtel</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Hase</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Schnecke</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Schildkröte</translation>
    </message>
    <message>
        <source>Vulture</source>
        <translation>Geier</translation>
    </message>
    <message>
        <source>Wolf</source>
        <translation>Wolf</translation>
    </message>
    <message>
        <source>Yak</source>
        <translation>Jak</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>Zebra</translation>
    </message>
    <message>
        <source>%1, face up</source>
        <translation>%1, aufgedeckt</translation>
    </message>
    <message>
        <source>Card %1 of %2, face down</source>
        <translation>Karte %1 von %2, verdeckt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1&apos; for more information.</source>
        <translation>Mit „%1“ erfahren Sie mehr.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened</source>
        <translation>die Anzeige „%1“ lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be opened</source>
        <translation>die Wayland-Anzeige „%1“ lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>no window can be opened on the platform &quot;%1&quot;</source>
        <translation>auf der Plattform „%1“ lässt sich kein Fenster öffnen</translation>
    </message>
    <message>
        <source>cannot start: %1.</source>
        <translation>Start nicht möglich: %1.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>A card-matching memory game for children: find the pairs of creatures,
and the unicorn pair for a bonus. It starts straight into play.</source>
        <translation>Ein Gedächtnisspiel mit Karten für Kinder: Finde die Tierpaare
und das Einhornpaar für einen Bonus. Das Spiel beginnt sofort.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Usage: tumbalo [options]</source>
        <translation>Aufruf: tumbalo [Optionen]</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The game is PAUSED.
Click &quot;RESUME&quot; to continue playing!</source>
        <translation>Das Spiel ist PAUSIERT.
Mit „WEITER“ geht es weiter!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Continue playing</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>NEW HIGH SCORE:</source>
        <translation>NEUER REKORD:</translation>
    </message>
    <message>
        <source>Please enter your name!</source>
        <translation>Bitte gib deinen Namen ein!</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You have found the legendary unicorn!
Your bonus score is:</source>
        <translation>Hurra, du hast das Einhorn gefunden!
Deine Bonuspunkte:</translation>
    </message>
    <message>
        <source>YOU WON!
Your total score is:</source>
        <translation>GEWONNEN!
Deine Punkte insgesamt:</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über das Spiel</translation>
    </message>
    <message>
        <source>Card matching memory game for children (age 4+). Match up pairs of beautiful animal pictures! It&apos;s really easy to play. Just click on the cards to flip them over and try to find the pairs. Your main goal is to find the legendary unicorn as fast as you can. In this way you can earn bonus points. Rate yourself on the High Scores table! It also helps to learn the ABC while playing. Ideal preschool or first former educational game for kids - with children&apos;s friendly interface and cutting edge graphics. Have fun!
</source>
        <translation>Ein Gedächtnisspiel mit Karten für Kinder ab 4 Jahren. Finde die Paare der schönen Tierbilder! Das Spiel ist ganz einfach: Klicke auf die Karten, um sie umzudrehen, und suche die Paare. Am wichtigsten ist es, das sagenhafte Einhorn so schnell wie möglich zu finden – so bekommst du Bonuspunkte. Miss dich mit anderen in der Bestenliste! Nebenbei lernst du beim Spielen das ABC. Ein ideales Lernspiel für Vorschule und erste Klasse, kinderleicht zu bedienen und schön gestaltet. Viel Spaß!
</translation>
    </message>
    <message>
        <source>Are you sure want to start
a new game?</source>
        <translation>Möchtest du wirklich ein
neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>%1. The new high score could not be saved, so the game keeps it in the table until the game ends.</source>
        <translation>%1. Der neue Rekord ließ sich nicht speichern; das Spiel behält ihn in der Liste, bis es beendet wird.</translation>
    </message>
    <message>
        <source>No web browser</source>
        <translation>Kein Webbrowser</translation>
    </message>
    <message>
        <source>No web browser was found.
The homepage is at</source>
        <translation>Es wurde kein Webbrowser gefunden.
Die Homepage findest du unter</translation>
    </message>
    <message>
        <source>%1 has found the legendary unicorn!
The bonus score is:</source>
        <translation>%1 hat das Einhorn gefunden!
Die Bonuspunkte:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IT&apos;S A DRAW!
The scores are:</source>
        <translation>UNENTSCHIEDEN!
Die Punkte:</translation>
    </message>
    <message>
        <source>IT&apos;S A DRAW!</source>
        <translation>UNENTSCHIEDEN!</translation>
    </message>
    <message>
        <source>%1 WON!</source>
        <translation>%1 HAT GEWONNEN!</translation>
    </message>
    <message>
        <source>%1 and %2 scored:</source>
        <translation>Punkte von %1 und %2:</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Unicorn bonus: %1</source>
        <translation>Einhorn-Bonus: %1</translation>
    </message>
    <message>
        <source>Total score: %1</source>
        <translation>Gesamtpunkte: %1</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über das Spiel</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Homepage besuchen</translation>
    </message>
    <message>
        <source>Sound on/off</source>
        <translation>Ton an/aus</translation>
    </message>
    <message>
        <source>Settings for grown-ups</source>
        <translation>Einstellungen für Erwachsene</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>%1 ist dran</translation>
    </message>
    <message>
        <source>Your turn, %1</source>
        <translation>Du bist dran, %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cards on the board</source>
        <translation>Karten auf dem Tisch</translation>
    </message>
    <message>
        <source>12 cards</source>
        <translation>12 Karten</translation>
    </message>
    <message>
        <source>24 cards</source>
        <translation>24 Karten</translation>
    </message>
    <message>
        <source>48 cards</source>
        <translation>48 Karten</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Homepage besuchen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Einer</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Child and Owl</source>
        <translation>Kind und Eule</translation>
    </message>
    <message>
        <source>Owl forgets</source>
        <translation>Eule vergisst</translation>
    </message>
    <message>
        <source>easily</source>
        <translation>oft</translation>
    </message>
    <message>
        <source>sometimes</source>
        <translation>manchmal</translation>
    </message>
    <message>
        <source>rarely</source>
        <translation>selten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>First player</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Second player</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>Card words</source>
        <translation>Kartenwörter</translation>
    </message>
    <message>
        <source>As the game</source>
        <translation>Wie das Spiel</translation>
    </message>
    <message>
        <source>Say the names</source>
        <translation>Namen vorsprechen</translation>
    </message>
</context>
<context>
    <name>Skins</name>
    <message>
        <source>HIGH SCORES</source>
        <translation>BESTENLISTE</translation>
    </message>
    <message>
        <source>UNICORN
BONUS</source>
        <translation>EINHORN
BONUS</translation>
    </message>
    <message>
        <source>TOTAL SCORE</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it cannot be read</source>
        <translation>tumbalo: kein Ton: %1 lässt sich nicht laden: die Datei ist nicht lesbar</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is cut short (%2 bytes)</source>
        <translation>tumbalo: kein Ton: %1 lässt sich nicht laden: die Datei ist abgeschnitten (%2 Byte)</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is not a library</source>
        <translation>tumbalo: kein Ton: %1 lässt sich nicht laden: es ist keine Bibliothek</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is a library for another kind of machine</source>
        <translation>tumbalo: kein Ton: %1 lässt sich nicht laden: es ist eine Bibliothek für eine andere Rechnerart</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: %2</source>
        <translation>tumbalo: kein Ton: %1 lässt sich nicht laden: %2</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is missing</source>
        <translation>tumbalo: kein Ton: %1 fehlt</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is not a regular file</source>
        <translation>tumbalo: kein Ton: %1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is not Tumbalo&apos;s sound module: it has no entry point %2</source>
        <translation>tumbalo: kein Ton: %1 ist nicht das Tonmodul von Tumbalo: der Einsprungpunkt %2 fehlt</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Die Daten für „%1“ ließen sich nicht lesen</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Der Schlüssel %1 ließ sich nicht anlegen</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Die Daten für „%1“ ließen sich nicht speichern</translation>
    </message>
</context>
</TS>
