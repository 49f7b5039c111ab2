<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
</TS>
