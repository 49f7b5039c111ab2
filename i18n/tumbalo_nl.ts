<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Cards</name>
    <message>
        <source>Unicorn</source>
        <translation>Eenhoorn</translation>
    </message>
    <message>
        <source>Ant</source>
        <translation>Mier</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Bij</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Kat</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Hert</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Olifant</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Vos</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Gans</translation>
    </message>
    <message>
        <source>Hippo</source>
        <translation>Nijlpaard</translation>
    </message>
    <message>
        <source>Iguana</source>
        <translation>Leguaan</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Kwal</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Kangoeroe</translation>
    </message>
    <message>
        <source>Lizard</source>
        <translation>Hagedis</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Muis</translation>
    </message>
    <message>
        <source>Narwhal</source>
        <translation>Narwal</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Uil</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguïn</translation>
    </message>
    <message>
        <source>Quail</source>
        <translation>Kwartel</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Konijn</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Slak</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Schildpad</translation>
    </message>
    <message>
        <source>Vulture</source>
        <translation>Gier</translation>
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
        <translation>%1, open</translation>
    </message>
    <message>
        <source>Card %1 of %2, face down</source>
        <translation>Kaart %1 van %2, dicht</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1&apos; for more information.</source>
        <translation>Typ &apos;%1&apos; voor meer informatie.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened</source>
        <translation>het scherm &apos;%1&apos; kan niet worden geopend</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be opened</source>
        <translation>het Wayland-scherm &apos;%1&apos; kan niet worden geopend</translation>
    </message>
    <message>
        <source>no window can be opened on the platform &quot;%1&quot;</source>
        <translation>er kan geen venster worden geopend op het platform &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot start: %1.</source>
        <translation>kan niet starten: %1.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>A card-matching memory game for children: find the pairs of creatures,
and the unicorn pair for a bonus. It starts straight into play.</source>
        <translation>Een memoryspel met kaarten voor kinderen: zoek de paren dieren
en het paar eenhoorns voor een bonus. Je speelt meteen.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>onverwacht argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Usage: tumbalo [options]</source>
        <translation>Gebruik: tumbalo [opties]</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>geen scherm gevonden (DISPLAY en WAYLAND_DISPLAY zijn geen van beide ingesteld)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The game is PAUSED.
Click &quot;RESUME&quot; to continue playing!</source>
        <translation>Het spel is GEPAUZEERD.
Klik op ‘VERDER’ om verder te spelen!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Continue playing</source>
        <translation>Verder spelen</translation>
    </message>
    <message>
        <source>NEW HIGH SCORE:</source>
        <translation>NIEUW RECORD:</translation>
    </message>
    <message>
        <source>Please enter your name!</source>
        <translation>Typ hier je naam!</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You have found the legendary unicorn!
Your bonus score is:</source>
        <translation>Je vond de legendarische eenhoorn!
Je bonuspunten:</translation>
    </message>
    <message>
        <source>YOU WON!
Your total score is:</source>
        <translation>GEWONNEN!
Je totale score:</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over het spel</translation>
    </message>
    <message>
        <source>Card matching memory game for children (age 4+). Match up pairs of beautiful animal pictures! It&apos;s really easy to play. Just click on the cards to flip them over and try to find the pairs. Your main goal is to find the legendary unicorn as fast as you can. In this way you can earn bonus points. Rate yourself on the High Scores table! It also helps to learn the ABC while playing. Ideal preschool or first former educational game for kids - with children&apos;s friendly interface and cutting edge graphics. Have fun!
</source>
        <translation>Een geheugenspel met kaarten voor kinderen vanaf 4 jaar. Zoek de paren van mooie dierenplaatjes! Het is heel makkelijk: klik op de kaarten om ze om te draaien en zoek de paren. Het belangrijkste is om de legendarische eenhoorn zo snel mogelijk te vinden: zo verdien je bonuspunten. Meet je met anderen op de lijst met topscores! Spelenderwijs leer je ook het alfabet. Een ideaal leerspel voor kleuters en groep 3, makkelijk te bedienen voor kinderen en mooi getekend. Veel plezier!
</translation>
    </message>
    <message>
        <source>Are you sure want to start
a new game?</source>
        <translation>Wil je echt een
nieuw spel beginnen?</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>%1. The new high score could not be saved, so the game keeps it in the table until the game ends.</source>
        <translation>%1. Het nieuwe record kon niet worden opgeslagen; het spel houdt het in de lijst tot het wordt afgesloten.</translation>
    </message>
    <message>
        <source>No web browser</source>
        <translation>Geen webbrowser</translation>
    </message>
    <message>
        <source>No web browser was found.
The homepage is at</source>
        <translation>Er is geen webbrowser gevonden.
De website staat op</translation>
    </message>
    <message>
        <source>%1 has found the legendary unicorn!
The bonus score is:</source>
        <translation>%1 vond de legendarische eenhoorn!
De bonuspunten:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>IT&apos;S A DRAW!
The scores are:</source>
        <translation>GELIJKSPEL!
De scores:</translation>
    </message>
    <message>
        <source>IT&apos;S A DRAW!</source>
        <translation>GELIJKSPEL!</translation>
    </message>
    <message>
        <source>%1 WON!</source>
        <translation>%1 HEEFT GEWONNEN!</translation>
    </message>
    <message>
        <source>%1 and %2 scored:</source>
        <translation>Scores van %1 en %2:</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 kaarten</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Unicorn bonus: %1</source>
        <translation>Eenhoornbonus: %1</translation>
    </message>
    <message>
        <source>Total score: %1</source>
        <translation>Totale score: %1</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over het spel</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Website bezoeken</translation>
    </message>
    <message>
        <source>Sound on/off</source>
        <translation>Geluid aan/uit</translation>
    </message>
    <message>
        <source>Settings for grown-ups</source>
        <translation>Instellingen voor grote mensen</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>%1 is aan de beurt</translation>
    </message>
    <message>
        <source>Your turn, %1</source>
        <translation>Jij bent aan de beurt, %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cards on the board</source>
        <translation>Kaarten op tafel</translation>
    </message>
    <message>
        <source>12 cards</source>
        <translation>12 kaarten</translation>
    </message>
    <message>
        <source>24 cards</source>
        <translation>24 kaarten</translation>
    </message>
    <message>
        <source>48 cards</source>
        <translation>48 kaarten</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Website bezoeken</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eén</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Twee</translation>
    </message>
    <message>
        <source>Child and Owl</source>
        <translation>Kind en Uil</translation>
    </message>
    <message>
        <source>Owl forgets</source>
        <translation>Uil vergeet</translation>
    </message>
    <message>
        <source>easily</source>
        <translation>vaak</translation>
    </message>
    <message>
        <source>sometimes</source>
        <translation>soms</translation>
    </message>
    <message>
        <source>rarely</source>
        <translation>zelden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>First player</source>
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Second player</source>
        <translation>Speler 2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Als het bureaublad</translation>
    </message>
    <message>
        <source>Card words</source>
        <translation>Kaartwoorden</translation>
    </message>
    <message>
        <source>As the game</source>
        <translation>Als het spel</translation>
    </message>
    <message>
        <source>Say the names</source>
        <translation>Namen uitspreken</translation>
    </message>
</context>
<context>
    <name>Skins</name>
    <message>
        <source>HIGH SCORES</source>
        <translation>TOPSCORES</translation>
    </message>
    <message>
        <source>UNICORN
BONUS</source>
        <translation>EENHOORN
BONUS</translation>
    </message>
    <message>
        <source>TOTAL SCORE</source>
        <translation>TOTALE SCORE</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>INSTELLINGEN</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it cannot be read</source>
        <translation>tumbalo: geen geluid: %1 kan niet worden geladen: het is onleesbaar</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is cut short (%2 bytes)</source>
        <translation>tumbalo: geen geluid: %1 kan niet worden geladen: het is afgekapt (%2 bytes)</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is not a library</source>
        <translation>tumbalo: geen geluid: %1 kan niet worden geladen: het is geen bibliotheek</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is a library for another kind of machine</source>
        <translation>tumbalo: geen geluid: %1 kan niet worden geladen: het is een bibliotheek voor een ander soort computer</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: %2</source>
        <translation>tumbalo: geen geluid: %1 kan niet worden geladen: %2</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is missing</source>
        <translation>tumbalo: geen geluid: %1 ontbreekt</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is not a regular file</source>
        <translation>tumbalo: geen geluid: %1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is not Tumbalo&apos;s sound module: it has no entry point %2</source>
        <translation>tumbalo: geen geluid: %1 is niet de geluidsmodule van Tumbalo: het ingangspunt %2 ontbreekt</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ongeldig gegevenstype voor ‘%1’</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>De gegevens voor ‘%1’ konden niet worden gelezen</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>De sleutel %1 kon niet worden aangemaakt</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>De gegevens voor ‘%1’ konden niet worden opgeslagen</translation>
    </message>
</context>
</TS>
