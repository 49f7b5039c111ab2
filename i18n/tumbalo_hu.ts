<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>Cards</name>
    <message>
        <source>Unicorn</source>
        <translation>Egyszarvú</translation>
    </message>
    <message>
        <source>Ant</source>
        <translation>Hangya</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Méh</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Macska</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Szarvas</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Elefánt</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Róka</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Liba</translation>
    </message>
    <message>
        <source>Hippo</source>
        <translation>Víziló</translation>
    </message>
    <message>
        <source>Iguana</source>
        <translation>Leguán</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Medúza</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Kenguru</translation>
    </message>
    <message>
        <source>Lizard</source>
        <translation>Gyík</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Egér</translation>
    </message>
    <message>
        <source>Narwhal</source>
        <translation>Narvál</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Bagoly</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pingvin</translation>
    </message>
    <message>
        <source>Quail</source>
        <translation>Fürj</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Nyúl</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Csiga</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Teknős</translation>
    </message>
    <message>
        <source>Vulture</source>
        <translation>Keselyű</translation>
    </message>
    <message>
        <source>Wolf</source>
        <translation>Farkas</translation>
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
        <translation>%1, felfordítva</translation>
    </message>
    <message>
        <source>Card %1 of %2, face down</source>
        <translation>%1. kártya (%2 közül), lefordítva</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1&apos; for more information.</source>
        <translation>Bővebben: „%1”.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened</source>
        <translation>nem nyitható meg a kijelző: „%1”</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be opened</source>
        <translation>nem nyitható meg a Wayland-kijelző: „%1”</translation>
    </message>
    <message>
        <source>no window can be opened on the platform &quot;%1&quot;</source>
        <translation>ezen a platformon nem nyitható ablak: „%1”</translation>
    </message>
    <message>
        <source>cannot start: %1.</source>
        <translation>az indítás nem sikerült: %1.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Megjeleníti ezt a súgót, majd kilép.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Megjeleníti a verziót, majd kilép.</translation>
    </message>
    <message>
        <source>A card-matching memory game for children: find the pairs of creatures,
and the unicorn pair for a bonus. It starts straight into play.</source>
        <translation>Kártyás memóriajáték gyerekeknek: keresd meg az állatpárokat
és az egyszarvúpárt, hogy bónuszt kapj. Azonnal indul a játék.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>váratlan argumentum: „%1”.</translation>
    </message>
    <message>
        <source>Usage: tumbalo [options]</source>
        <translation>Használat: tumbalo [kapcsolók]</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>nem található kijelző (sem a DISPLAY, sem a WAYLAND_DISPLAY nincs beállítva)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The game is PAUSED.
Click &quot;RESUME&quot; to continue playing!</source>
        <translation>A játék SZÜNETEL.
Kattints a „TOVÁBB” gombra!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Dicsőséglista</translation>
    </message>
    <message>
        <source>Continue playing</source>
        <translation>Tovább játszom</translation>
    </message>
    <message>
        <source>NEW HIGH SCORE:</source>
        <translation>ÚJ REKORD:</translation>
    </message>
    <message>
        <source>Please enter your name!</source>
        <translation>Kérlek, írd be a neved!</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>A neved</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You have found the legendary unicorn!
Your bonus score is:</source>
        <translation>Megtaláltad a legendás egyszarvút!
A bónuszpontjaid:</translation>
    </message>
    <message>
        <source>YOU WON!
Your total score is:</source>
        <translation>NYERTÉL!
Az összpontszámod:</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Új kör</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Card matching memory game for children (age 4+). Match up pairs of beautiful animal pictures! It&apos;s really easy to play. Just click on the cards to flip them over and try to find the pairs. Your main goal is to find the legendary unicorn as fast as you can. In this way you can earn bonus points. Rate yourself on the High Scores table! It also helps to learn the ABC while playing. Ideal preschool or first former educational game for kids - with children&apos;s friendly interface and cutting edge graphics. Have fun!
</source>
        <translation>Kártyás memóriajáték gyerekeknek, 4 éves kortól. Keresd meg a szép állatos képek párjait! Nagyon könnyű: kattints a kártyákra, hogy megforduljanak, és keresd a párokat. A legfontosabb, hogy minél gyorsabban megtaláld a legendás egyszarvút – így bónuszpontokat szerezhetsz. Mérd össze magad másokkal a dicsőséglistán! Játék közben az ábécét is tanulod. Ideális oktatójáték óvodásoknak és elsősöknek, gyerekbarát kezelőfelülettel és szép rajzokkal. Jó szórakozást!
</translation>
    </message>
    <message>
        <source>Are you sure want to start
a new game?</source>
        <translation>Biztosan új játékot
szeretnél kezdeni?</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Új játék</translation>
    </message>
    <message>
        <source>%1. The new high score could not be saved, so the game keeps it in the table until the game ends.</source>
        <translation>%1. Az új rekordot nem sikerült elmenteni, ezért a játék a bezárásáig a listában tartja.</translation>
    </message>
    <message>
        <source>No web browser</source>
        <translation>Nincs böngésző</translation>
    </message>
    <message>
        <source>No web browser was found.
The homepage is at</source>
        <translation>Nem található böngésző.
A honlap címe:</translation>
    </message>
    <message>
        <source>%1 has found the legendary unicorn!
The bonus score is:</source>
        <translation>%1 megtalálta a legendás egyszarvút!
A bónuszpontok:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>IT&apos;S A DRAW!
The scores are:</source>
        <translation>DÖNTETLEN!
A pontok:</translation>
    </message>
    <message>
        <source>IT&apos;S A DRAW!</source>
        <translation>DÖNTETLEN!</translation>
    </message>
    <message>
        <source>%1 WON!</source>
        <translation>%1 NYERT!</translation>
    </message>
    <message>
        <source>%1 and %2 scored:</source>
        <translation>%1 és %2 pontjai:</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 kártya</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Kis méret</translation>
    </message>
    <message>
        <source>Unicorn bonus: %1</source>
        <translation>Egyszarvú-bónusz: %1</translation>
    </message>
    <message>
        <source>Total score: %1</source>
        <translation>Összpontszám: %1</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Új játék</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Dicsőséglista</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Honlap megnyitása</translation>
    </message>
    <message>
        <source>Sound on/off</source>
        <translation>Hang be/ki</translation>
    </message>
    <message>
        <source>Settings for grown-ups</source>
        <translation>Beállítások felnőtteknek</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>%1 következik</translation>
    </message>
    <message>
        <source>Your turn, %1</source>
        <translation>Te jössz, %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cards on the board</source>
        <translation>Kártyák az asztalon</translation>
    </message>
    <message>
        <source>12 cards</source>
        <translation>12 kártya</translation>
    </message>
    <message>
        <source>24 cards</source>
        <translation>24 kártya</translation>
    </message>
    <message>
        <source>48 cards</source>
        <translation>48 kártya</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Honlap megnyitása</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Játékosok</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Egy</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Kettő</translation>
    </message>
    <message>
        <source>Child and Owl</source>
        <translation>Te és Bagoly</translation>
    </message>
    <message>
        <source>Owl forgets</source>
        <translation>Bagoly felejt</translation>
    </message>
    <message>
        <source>easily</source>
        <translation>gyakran</translation>
    </message>
    <message>
        <source>sometimes</source>
        <translation>néha</translation>
    </message>
    <message>
        <source>rarely</source>
        <translation>ritkán</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>First player</source>
        <translation>1. játékos</translation>
    </message>
    <message>
        <source>Second player</source>
        <translation>2. játékos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Mint a rendszer</translation>
    </message>
    <message>
        <source>Card words</source>
        <translation>Kártyaszavak</translation>
    </message>
    <message>
        <source>As the game</source>
        <translation>Mint a játék</translation>
    </message>
    <message>
        <source>Say the names</source>
        <translation>Nevek kimondása</translation>
    </message>
</context>
<context>
    <name>Skins</name>
    <message>
        <source>HIGH SCORES</source>
        <translation>LEGJOBBAK</translation>
    </message>
    <message>
        <source>UNICORN
BONUS</source>
        <translation>EGYSZARVÚ
BÓNUSZ</translation>
    </message>
    <message>
        <source>TOTAL SCORE</source>
        <translation>PONTSZÁM</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>BEÁLLÍTÁSOK</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it cannot be read</source>
        <translation>tumbalo: nincs hang: %1 nem tölthető be: nem olvasható</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is cut short (%2 bytes)</source>
        <translation>tumbalo: nincs hang: %1 nem tölthető be: csonka (%2 bájt)</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is not a library</source>
        <translation>tumbalo: nincs hang: %1 nem tölthető be: nem programkönyvtár</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is a library for another kind of machine</source>
        <translation>tumbalo: nincs hang: %1 nem tölthető be: másfajta gépre készült programkönyvtár</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: %2</source>
        <translation>tumbalo: nincs hang: %1 nem tölthető be: %2</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is missing</source>
        <translation>tumbalo: nincs hang: %1 hiányzik</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is not a regular file</source>
        <translation>tumbalo: nincs hang: %1 nem közönséges fájl</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is not Tumbalo&apos;s sound module: it has no entry point %2</source>
        <translation>tumbalo: nincs hang: %1 nem a Tumbalo hangmodulja: hiányzik a(z) %2 belépési pont</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Érvénytelen adattípus: „%1”</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Nem sikerült beolvasni ezt: „%1”</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nem sikerült létrehozni ezt a kulcsot: %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nem sikerült elmenteni ezt: „%1”</translation>
    </message>
</context>
</TS>
