<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Cards</name>
    <message>
        <source>Unicorn</source>
        <translation>Unicornio</translation>
    </message>
    <message>
        <source>Ant</source>
        <translation>Hormiga</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Abeja</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Ciervo</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Elefante</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Zorro</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Oca</translation>
    </message>
    <message>
        <source>Hippo</source>
        <translation>Hipopótamo</translation>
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
        <translation>Lagarto</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Narwhal</source>
        <translation>Narval</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Búho</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pingüino</translation>
    </message>
    <message>
        <source>Quail</source>
        <translation>Codorniz</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Conejo</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Caracol</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Tortuga</translation>
    </message>
    <message>
        <source>Vulture</source>
        <translation>Buitre</translation>
    </message>
    <message>
        <source>Wolf</source>
        <translation>Lobo</translation>
    </message>
    <message>
        <source>Yak</source>
        <translation>Yak</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>Cebra</translation>
    </message>
    <message>
        <source>%1, face up</source>
        <translation>%1, boca arriba</translation>
    </message>
    <message>
        <source>Card %1 of %2, face down</source>
        <translation>Carta %1 de %2, boca abajo</translation>
    </message>
</context>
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
<context>
    <name>Dialogs</name>
    <message>
        <source>The game is PAUSED.
Click &quot;RESUME&quot; to continue playing!</source>
        <translation>El juego está en PAUSA.
¡Pulsa «SEGUIR» para seguir jugando!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Continue playing</source>
        <translation>Seguir jugando</translation>
    </message>
    <message>
        <source>NEW HIGH SCORE:</source>
        <translation>NUEVO RÉCORD:</translation>
    </message>
    <message>
        <source>Please enter your name!</source>
        <translation>¡Escribe tu nombre, por favor!</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>You have found the legendary unicorn!
Your bonus score is:</source>
        <translation>¡Encontraste el unicornio legendario!
Tus puntos extra son:</translation>
    </message>
    <message>
        <source>YOU WON!
Your total score is:</source>
        <translation>¡HAS GANADO!
Tu puntuación total:</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Card matching memory game for children (age 4+). Match up pairs of beautiful animal pictures! It&apos;s really easy to play. Just click on the cards to flip them over and try to find the pairs. Your main goal is to find the legendary unicorn as fast as you can. In this way you can earn bonus points. Rate yourself on the High Scores table! It also helps to learn the ABC while playing. Ideal preschool or first former educational game for kids - with children&apos;s friendly interface and cutting edge graphics. Have fun!
</source>
        <translation>Un juego de memoria con cartas para niños a partir de 4 años. ¡Encuentra las parejas de bonitos dibujos de animales! Es muy fácil: haz clic en las cartas para darles la vuelta e intenta encontrar las parejas. Lo más importante es encontrar el unicornio legendario lo antes posible: así ganarás puntos extra. ¡Compárate con los demás en la tabla de mejores puntuaciones! Además, jugando se aprende el abecedario. Un juego educativo ideal para preescolar y primer curso, fácil de usar para los niños y con dibujos preciosos. ¡Que te diviertas!
</translation>
    </message>
    <message>
        <source>Are you sure want to start
a new game?</source>
        <translation>¿Seguro que quieres empezar
una partida nueva?</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>%1. The new high score could not be saved, so the game keeps it in the table until the game ends.</source>
        <translation>%1. No se pudo guardar el nuevo récord; el juego lo mantiene en la tabla hasta que se cierre.</translation>
    </message>
    <message>
        <source>No web browser</source>
        <translation>Sin navegador</translation>
    </message>
    <message>
        <source>No web browser was found.
The homepage is at</source>
        <translation>No se ha encontrado ningún navegador.
La página web está en</translation>
    </message>
    <message>
        <source>%1 has found the legendary unicorn!
The bonus score is:</source>
        <translation>¡%1 encontró el unicornio legendario!
Los puntos extra son:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IT&apos;S A DRAW!
The scores are:</source>
        <translation>¡EMPATE!
Las puntuaciones:</translation>
    </message>
    <message>
        <source>IT&apos;S A DRAW!</source>
        <translation>¡EMPATE!</translation>
    </message>
    <message>
        <source>%1 WON!</source>
        <translation>¡%1 HA GANADO!</translation>
    </message>
    <message>
        <source>%1 and %2 scored:</source>
        <translation>Puntos de %1 y %2:</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 cartas</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Unicorn bonus: %1</source>
        <translation>Bonus del unicornio: %1</translation>
    </message>
    <message>
        <source>Total score: %1</source>
        <translation>Puntuación total: %1</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Visitar la página web</translation>
    </message>
    <message>
        <source>Sound on/off</source>
        <translation>Sonido sí/no</translation>
    </message>
    <message>
        <source>Settings for grown-ups</source>
        <translation>Ajustes para mayores</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>Le toca a %1</translation>
    </message>
    <message>
        <source>Your turn, %1</source>
        <translation>Te toca, %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cards on the board</source>
        <translation>Cartas en la mesa</translation>
    </message>
    <message>
        <source>12 cards</source>
        <translation>12 cartas</translation>
    </message>
    <message>
        <source>24 cards</source>
        <translation>24 cartas</translation>
    </message>
    <message>
        <source>48 cards</source>
        <translation>48 cartas</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Visitar la página web</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Child and Owl</source>
        <translation>Niño y Búho</translation>
    </message>
    <message>
        <source>Owl forgets</source>
        <translation>El búho olvida</translation>
    </message>
    <message>
        <source>easily</source>
        <translation>mucho</translation>
    </message>
    <message>
        <source>sometimes</source>
        <translation>a veces</translation>
    </message>
    <message>
        <source>rarely</source>
        <translation>poco</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>First player</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Second player</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Como el escritorio</translation>
    </message>
    <message>
        <source>Card words</source>
        <translation>Idioma de las cartas</translation>
    </message>
    <message>
        <source>As the game</source>
        <translation>Como el juego</translation>
    </message>
    <message>
        <source>Say the names</source>
        <translation>Decir los nombres</translation>
    </message>
</context>
<context>
    <name>Skins</name>
    <message>
        <source>HIGH SCORES</source>
        <translation>LOS MEJORES</translation>
    </message>
    <message>
        <source>UNICORN
BONUS</source>
        <translation>BONUS
UNICORNIO</translation>
    </message>
    <message>
        <source>TOTAL SCORE</source>
        <translation>PUNTUACIÓN</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>AJUSTES</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it cannot be read</source>
        <translation>tumbalo: sin sonido: no se puede cargar %1: no se puede leer</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is cut short (%2 bytes)</source>
        <translation>tumbalo: sin sonido: no se puede cargar %1: está incompleto (%2 bytes)</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is not a library</source>
        <translation>tumbalo: sin sonido: no se puede cargar %1: no es una biblioteca</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is a library for another kind of machine</source>
        <translation>tumbalo: sin sonido: no se puede cargar %1: es una biblioteca para otro tipo de máquina</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: %2</source>
        <translation>tumbalo: sin sonido: no se puede cargar %1: %2</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is missing</source>
        <translation>tumbalo: sin sonido: falta %1</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is not a regular file</source>
        <translation>tumbalo: sin sonido: %1 no es un archivo normal</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is not Tumbalo&apos;s sound module: it has no entry point %2</source>
        <translation>tumbalo: sin sonido: %1 no es el módulo de sonido de Tumbalo: le falta el punto de entrada %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dato no válido para «%1»</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>No se pudieron leer los datos de «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>No se pudo crear la clave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron guardar los datos de «%1»</translation>
    </message>
</context>
</TS>
