<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Cards</name>
    <message>
        <source>Unicorn</source>
        <translation>Jednorożec</translation>
    </message>
    <message>
        <source>Ant</source>
        <translation>Mrówka</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Pszczoła</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Kot</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Jeleń</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Słoń</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Lis</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Gęś</translation>
    </message>
    <message>
        <source>Hippo</source>
        <translation>Hipopotam</translation>
    </message>
    <message>
        <source>Iguana</source>
        <translation>Legwan</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Meduza</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Kangur</translation>
    </message>
    <message>
        <source>Lizard</source>
        <translation>Jaszczurka</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Narwhal</source>
        <translation>Narwal</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Sowa</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pingwin</translation>
    </message>
    <message>
        <source>Quail</source>
        <translation>Przepiórka</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Królik</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Ślimak</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Żółw</translation>
    </message>
    <message>
        <source>Vulture</source>
        <translation>Sęp</translation>
    </message>
    <message>
        <source>Wolf</source>
        <translation>Wilk</translation>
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
        <translation>%1, odkryta</translation>
    </message>
    <message>
        <source>Card %1 of %2, face down</source>
        <translation>Karta %1 z %2, zakryta</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1&apos; for more information.</source>
        <translation>Wpisz „%1”, aby dowiedzieć się więcej.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened</source>
        <translation>nie można otworzyć ekranu „%1”</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be opened</source>
        <translation>nie można otworzyć ekranu Wayland „%1”</translation>
    </message>
    <message>
        <source>no window can be opened on the platform &quot;%1&quot;</source>
        <translation>na platformie „%1” nie można otworzyć okna</translation>
    </message>
    <message>
        <source>cannot start: %1.</source>
        <translation>nie można uruchomić gry: %1.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokazuje tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Pokazuje numer wersji i kończy działanie.</translation>
    </message>
    <message>
        <source>A card-matching memory game for children: find the pairs of creatures,
and the unicorn pair for a bonus. It starts straight into play.</source>
        <translation>Karciana gra pamięciowa dla dzieci: znajdź pary zwierzątek
i parę jednorożców, by zdobyć premię. Zabawa zaczyna się od razu.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Usage: tumbalo [options]</source>
        <translation>Sposób użycia: tumbalo [opcje]</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>nie znaleziono ekranu (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The game is PAUSED.
Click &quot;RESUME&quot; to continue playing!</source>
        <translation>Gra jest WSTRZYMANA.
Kliknij „WZNÓW”, aby grać dalej!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Continue playing</source>
        <translation>Graj dalej</translation>
    </message>
    <message>
        <source>NEW HIGH SCORE:</source>
        <translation>NOWY REKORD:</translation>
    </message>
    <message>
        <source>Please enter your name!</source>
        <translation>Wpisz swoje imię!</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You have found the legendary unicorn!
Your bonus score is:</source>
        <translation>Hura! Masz legendarnego jednorożca!
Twoje punkty bonusowe:</translation>
    </message>
    <message>
        <source>YOU WON!
Your total score is:</source>
        <translation>WYGRANA!
Twój łączny wynik:</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Zagraj znów</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Card matching memory game for children (age 4+). Match up pairs of beautiful animal pictures! It&apos;s really easy to play. Just click on the cards to flip them over and try to find the pairs. Your main goal is to find the legendary unicorn as fast as you can. In this way you can earn bonus points. Rate yourself on the High Scores table! It also helps to learn the ABC while playing. Ideal preschool or first former educational game for kids - with children&apos;s friendly interface and cutting edge graphics. Have fun!
</source>
        <translation>Gra pamięciowa z kartami dla dzieci od 4 lat. Dobieraj w pary piękne obrazki ze zwierzętami! Grać jest bardzo łatwo: klikaj karty, żeby je odwrócić, i szukaj par. Najważniejsze to jak najszybciej znaleźć legendarnego jednorożca – wtedy zdobywasz punkty bonusowe. Zmierz się z innymi w tabeli najlepszych wyników! Przy okazji gra pomaga poznać alfabet. Idealna gra edukacyjna dla przedszkola i pierwszej klasy, prosta w obsłudze dla dzieci i pięknie narysowana. Miłej zabawy!
</translation>
    </message>
    <message>
        <source>Are you sure want to start
a new game?</source>
        <translation>Na pewno chcesz zacząć
nową grę?</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>%1. The new high score could not be saved, so the game keeps it in the table until the game ends.</source>
        <translation>%1. Nie udało się zapisać nowego rekordu, więc gra zachowa go w tabeli do swojego zamknięcia.</translation>
    </message>
    <message>
        <source>No web browser</source>
        <translation>Brak przeglądarki</translation>
    </message>
    <message>
        <source>No web browser was found.
The homepage is at</source>
        <translation>Nie znaleziono przeglądarki.
Strona gry jest pod adresem</translation>
    </message>
    <message>
        <source>%1 has found the legendary unicorn!
The bonus score is:</source>
        <translation>Hura! %1 ma legendarnego jednorożca!
Punkty bonusowe:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>IT&apos;S A DRAW!
The scores are:</source>
        <translation>REMIS!
Wyniki:</translation>
    </message>
    <message>
        <source>IT&apos;S A DRAW!</source>
        <translation>REMIS!</translation>
    </message>
    <message>
        <source>%1 WON!</source>
        <translation>%1 WYGRYWA!</translation>
    </message>
    <message>
        <source>%1 and %2 scored:</source>
        <translation>Wyniki %1 i %2:</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>Karty: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Unicorn bonus: %1</source>
        <translation>Bonus jednorożca: %1</translation>
    </message>
    <message>
        <source>Total score: %1</source>
        <translation>Łączny wynik: %1</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Odwiedź stronę gry</translation>
    </message>
    <message>
        <source>Sound on/off</source>
        <translation>Dźwięk wł./wył.</translation>
    </message>
    <message>
        <source>Settings for grown-ups</source>
        <translation>Ustawienia dla dorosłych</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>Teraz gra: %1</translation>
    </message>
    <message>
        <source>Your turn, %1</source>
        <translation>Twój ruch, %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cards on the board</source>
        <translation>Karty na stole</translation>
    </message>
    <message>
        <source>12 cards</source>
        <translation>12 kart</translation>
    </message>
    <message>
        <source>24 cards</source>
        <translation>24 karty</translation>
    </message>
    <message>
        <source>48 cards</source>
        <translation>48 kart</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Odwiedź stronę gry</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dwóch</translation>
    </message>
    <message>
        <source>Child and Owl</source>
        <translation>Ty i Sowa</translation>
    </message>
    <message>
        <source>Owl forgets</source>
        <translation>Sowa zapomina</translation>
    </message>
    <message>
        <source>easily</source>
        <translation>często</translation>
    </message>
    <message>
        <source>sometimes</source>
        <translation>czasem</translation>
    </message>
    <message>
        <source>rarely</source>
        <translation>rzadko</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>First player</source>
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Second player</source>
        <translation>Gracz 2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Jak w systemie</translation>
    </message>
    <message>
        <source>Card words</source>
        <translation>Słowa na kartach</translation>
    </message>
    <message>
        <source>As the game</source>
        <translation>Jak w grze</translation>
    </message>
    <message>
        <source>Say the names</source>
        <translation>Wymawiaj nazwy</translation>
    </message>
</context>
<context>
    <name>Skins</name>
    <message>
        <source>HIGH SCORES</source>
        <translation>NAJLEPSZE WYNIKI</translation>
    </message>
    <message>
        <source>UNICORN
BONUS</source>
        <translation>BONUS
JEDNOROŻCA</translation>
    </message>
    <message>
        <source>TOTAL SCORE</source>
        <translation>WYNIK</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>USTAWIENIA</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it cannot be read</source>
        <translation>tumbalo: brak dźwięku: nie można wczytać %1: nie da się go odczytać</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is cut short (%2 bytes)</source>
        <translation>tumbalo: brak dźwięku: nie można wczytać %1: plik jest ucięty (bajtów: %2)</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is not a library</source>
        <translation>tumbalo: brak dźwięku: nie można wczytać %1: to nie jest biblioteka</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is a library for another kind of machine</source>
        <translation>tumbalo: brak dźwięku: nie można wczytać %1: to biblioteka dla innego rodzaju komputera</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: %2</source>
        <translation>tumbalo: brak dźwięku: nie można wczytać %1: %2</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is missing</source>
        <translation>tumbalo: brak dźwięku: brakuje pliku %1</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is not a regular file</source>
        <translation>tumbalo: brak dźwięku: %1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is not Tumbalo&apos;s sound module: it has no entry point %2</source>
        <translation>tumbalo: brak dźwięku: %1 nie jest modułem dźwięku Tumbalo: brak punktu wejścia %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nieprawidłowy typ danych dla „%1”</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Nie udało się odczytać danych „%1”</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nie udało się utworzyć klucza %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie udało się zapisać danych „%1”</translation>
    </message>
</context>
</TS>
