<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1&apos; for more information.</source>
        <translation>Use “%1” para saber mais.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened</source>
        <translation>não é possível abrir a tela “%1”</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be opened</source>
        <translation>não é possível abrir a tela Wayland “%1”</translation>
    </message>
    <message>
        <source>no window can be opened on the platform &quot;%1&quot;</source>
        <translation>nenhuma janela pode ser aberta na plataforma “%1”</translation>
    </message>
    <message>
        <source>cannot start: %1.</source>
        <translation>não foi possível iniciar: %1.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>A card-matching memory game for children: find the pairs of creatures,
and the unicorn pair for a bonus. It starts straight into play.</source>
        <translation>Um jogo da memória com cartas para crianças: encontre os pares de bichinhos
e o par de unicórnios para ganhar um bônus. O jogo começa na hora.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>Usage: tumbalo [options]</source>
        <translation>Uso: tumbalo [opções]</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>nenhuma tela encontrada (nem DISPLAY nem WAYLAND_DISPLAY está definida)</translation>
    </message>
</context>
</TS>
