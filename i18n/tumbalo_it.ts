<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
</TS>
