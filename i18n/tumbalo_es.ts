<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1&apos; for more information.</source>
        <translation>Escriba «%1» para saber más.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened</source>
        <translation>no se puede abrir la pantalla «%1»</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be opened</source>
        <translation>no se puede abrir la pantalla Wayland «%1»</translation>
    </message>
    <message>
        <source>no window can be opened on the platform &quot;%1&quot;</source>
        <translation>no se puede abrir ninguna ventana en la plataforma «%1»</translation>
    </message>
    <message>
        <source>cannot start: %1.</source>
        <translation>no se puede iniciar: %1.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>A card-matching memory game for children: find the pairs of creatures,
and the unicorn pair for a bonus. It starts straight into play.</source>
        <translation>Un juego de memoria con cartas para niños: encuentra las parejas de animales
y la pareja de unicornios para ganar un premio. Se juega enseguida.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Usage: tumbalo [options]</source>
        <translation>Uso: tumbalo [opciones]</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>no se encontró ninguna pantalla (no están definidas ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
</context>
</TS>
