<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</TS>
