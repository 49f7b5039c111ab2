<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Cards</name>
    <message>
        <source>Unicorn</source>
        <translation>Unicorno</translation>
    </message>
    <message>
        <source>Ant</source>
        <translation>Formica</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Ape</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gatto</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Cervo</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Elefante</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Volpe</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Oca</translation>
    </message>
    <message>
        <source>Hippo</source>
        <translation>Ippopotamo</translation>
    </message>
    <message>
        <source>Iguana</source>
        <translation>Iguana</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Medusa</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Canguro</translation>
    </message>
    <message>
        <source>Lizard</source>
        <translation>Lucertola</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Narwhal</source>
        <translation>Narvalo</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Gufo</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguino</translation>
    </message>
    <message>
        <source>Quail</source>
        <translation>Quaglia</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Coniglio</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Lumaca</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Tartaruga</translation>
    </message>
    <message>
        <source>Vulture</source>
        <translation>Avvoltoio</translation>
    </message>
    <message>
        <source>Wolf</source>
        <translation>Lupo</translation>
    </message>
    <message>
        <source>Yak</source>
        <translation>Yak</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>Zebra</translation>
    </message>
    <message>
        <source>%1, face up</source>
        <translation>%1, scoperta</translation>
    </message>
    <message>
        <source>Card %1 of %2, face down</source>
        <translation>Carta %1 di %2, coperta</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1&apos; for more information.</source>
        <translation>Scrivi «%1» per saperne di più.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened</source>
        <translation>impossibile aprire lo schermo «%1»</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be opened</source>
        <translation>impossibile aprire lo schermo Wayland «%1»</translation>
    </message>
    <message>
        <source>no window can be opened on the platform &quot;%1&quot;</source>
        <translation>impossibile aprire una finestra sulla piattaforma «%1»</translation>
    </message>
    <message>
        <source>cannot start: %1.</source>
        <translation>avvio impossibile: %1.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questa guida ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>A card-matching memory game for children: find the pairs of creatures,
and the unicorn pair for a bonus. It starts straight into play.</source>
        <translation>Un gioco di memoria con le carte per bambini: trova le coppie di animali
e la coppia di unicorni per un bonus. Si comincia subito a giocare.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Usage: tumbalo [options]</source>
        <translation>Utilizzo: tumbalo [opzioni]</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>nessuno schermo trovato (né DISPLAY né WAYLAND_DISPLAY è impostato)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The game is PAUSED.
Click &quot;RESUME&quot; to continue playing!</source>
        <translation>Il gioco è in PAUSA.
Clicca su «RIPRENDI» per continuare!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Punteggi migliori</translation>
    </message>
    <message>
        <source>Continue playing</source>
        <translation>Torna al gioco</translation>
    </message>
    <message>
        <source>NEW HIGH SCORE:</source>
        <translation>NUOVO RECORD:</translation>
    </message>
    <message>
        <source>Please enter your name!</source>
        <translation>Scrivi il tuo nome, per favore!</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You have found the legendary unicorn!
Your bonus score is:</source>
        <translation>Hai trovato il leggendario unicorno!
I tuoi punti bonus:</translation>
    </message>
    <message>
        <source>YOU WON!
Your total score is:</source>
        <translation>HAI VINTO!
Il tuo punteggio totale:</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Gioca ancora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Card matching memory game for children (age 4+). Match up pairs of beautiful animal pictures! It&apos;s really easy to play. Just click on the cards to flip them over and try to find the pairs. Your main goal is to find the legendary unicorn as fast as you can. In this way you can earn bonus points. Rate yourself on the High Scores table! It also helps to learn the ABC while playing. Ideal preschool or first former educational game for kids - with children&apos;s friendly interface and cutting edge graphics. Have fun!
</source>
        <translation>Un gioco di memoria con le carte per bambini dai 4 anni in su. Trova le coppie di bellissime immagini di animali! È facilissimo: clicca sulle carte per girarle e cerca le coppie. La cosa più importante è trovare il leggendario unicorno il prima possibile: così guadagni punti bonus. Mettiti alla prova nella tabella dei punteggi migliori! E giocando si impara anche l’alfabeto. Un gioco educativo ideale per la scuola dell’infanzia e la prima elementare, facile da usare per i bambini e disegnato con cura. Buon divertimento!
</translation>
    </message>
    <message>
        <source>Are you sure want to start
a new game?</source>
        <translation>Vuoi davvero iniziare
una nuova partita?</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>%1. The new high score could not be saved, so the game keeps it in the table until the game ends.</source>
        <translation>%1. Non è stato possibile salvare il nuovo record: il gioco lo tiene nella tabella finché non viene chiuso.</translation>
    </message>
    <message>
        <source>No web browser</source>
        <translation>Nessun browser</translation>
    </message>
    <message>
        <source>No web browser was found.
The homepage is at</source>
        <translation>Non è stato trovato nessun browser.
Il sito si trova all’indirizzo</translation>
    </message>
    <message>
        <source>%1 has found the legendary unicorn!
The bonus score is:</source>
        <translation>%1 ha trovato il leggendario unicorno!
I punti bonus:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>IT&apos;S A DRAW!
The scores are:</source>
        <translation>PAREGGIO!
I punteggi:</translation>
    </message>
    <message>
        <source>IT&apos;S A DRAW!</source>
        <translation>PAREGGIO!</translation>
    </message>
    <message>
        <source>%1 WON!</source>
        <translation>%1 HA VINTO!</translation>
    </message>
    <message>
        <source>%1 and %2 scored:</source>
        <translation>Punti di %1 e %2:</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 carte</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Unicorn bonus: %1</source>
        <translation>Bonus unicorno: %1</translation>
    </message>
    <message>
        <source>Total score: %1</source>
        <translation>Punteggio totale: %1</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Punteggi migliori</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Visita il sito</translation>
    </message>
    <message>
        <source>Sound on/off</source>
        <translation>Audio sì/no</translation>
    </message>
    <message>
        <source>Settings for grown-ups</source>
        <translation>Impostazioni per i grandi</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>Tocca a %1</translation>
    </message>
    <message>
        <source>Your turn, %1</source>
        <translation>Tocca a te, %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cards on the board</source>
        <translation>Carte sul tavolo</translation>
    </message>
    <message>
        <source>12 cards</source>
        <translation>12 carte</translation>
    </message>
    <message>
        <source>24 cards</source>
        <translation>24 carte</translation>
    </message>
    <message>
        <source>48 cards</source>
        <translation>48 carte</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Visita il sito</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Child and Owl</source>
        <translation>Tu e Gufo</translation>
    </message>
    <message>
        <source>Owl forgets</source>
        <translation>Il gufo dimentica</translation>
    </message>
    <message>
        <source>easily</source>
        <translation>spesso</translation>
    </message>
    <message>
        <source>sometimes</source>
        <translation>a volte</translation>
    </message>
    <message>
        <source>rarely</source>
        <translation>di rado</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>First player</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Second player</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Come il desktop</translation>
    </message>
    <message>
        <source>Card words</source>
        <translation>Parole delle carte</translation>
    </message>
    <message>
        <source>As the game</source>
        <translation>Come il gioco</translation>
    </message>
    <message>
        <source>Say the names</source>
        <translation>Dire i nomi</translation>
    </message>
</context>
<context>
    <name>Skins</name>
    <message>
        <source>HIGH SCORES</source>
        <translation>RECORD</translation>
    </message>
    <message>
        <source>UNICORN
BONUS</source>
        <translation>BONUS
UNICORNO</translation>
    </message>
    <message>
        <source>TOTAL SCORE</source>
        <translation>PUNTEGGIO</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>IMPOSTAZIONI</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it cannot be read</source>
        <translation>tumbalo: audio assente: impossibile caricare %1: non si riesce a leggerlo</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is cut short (%2 bytes)</source>
        <translation>tumbalo: audio assente: impossibile caricare %1: è troncato (%2 byte)</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is not a library</source>
        <translation>tumbalo: audio assente: impossibile caricare %1: non è una libreria</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is a library for another kind of machine</source>
        <translation>tumbalo: audio assente: impossibile caricare %1: è una libreria per un altro tipo di macchina</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: %2</source>
        <translation>tumbalo: audio assente: impossibile caricare %1: %2</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is missing</source>
        <translation>tumbalo: audio assente: manca %1</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is not a regular file</source>
        <translation>tumbalo: audio assente: %1 non è un file normale</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is not Tumbalo&apos;s sound module: it has no entry point %2</source>
        <translation>tumbalo: audio assente: %1 non è il modulo audio di Tumbalo: manca il punto di ingresso %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo di dato non valido per «%1»</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossibile leggere i dati di «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossibile creare la chiave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossibile salvare i dati di «%1»</translation>
    </message>
</context>
</TS>
