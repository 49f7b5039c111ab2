<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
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
</TS>
