<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1&apos; for more information.</source>
        <translation>Essayez « %1 » pour en savoir plus.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened</source>
        <translation>impossible d&apos;ouvrir l&apos;écran « %1 »</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be opened</source>
        <translation>impossible d&apos;ouvrir l&apos;écran Wayland « %1 »</translation>
    </message>
    <message>
        <source>no window can be opened on the platform &quot;%1&quot;</source>
        <translation>aucune fenêtre ne peut s&apos;ouvrir sur la plateforme « %1 »</translation>
    </message>
    <message>
        <source>cannot start: %1.</source>
        <translation>démarrage impossible : %1.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>A card-matching memory game for children: find the pairs of creatures,
and the unicorn pair for a bonus. It starts straight into play.</source>
        <translation>Un jeu de mémoire avec des cartes pour les enfants : trouve les paires
d&apos;animaux, et la paire de licornes pour un bonus. On joue tout de suite.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Usage: tumbalo [options]</source>
        <translation>Utilisation : tumbalo [options]</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>aucun écran trouvé (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini)</translation>
    </message>
</context>
</TS>
