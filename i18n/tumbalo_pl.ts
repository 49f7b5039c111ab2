<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
</TS>
