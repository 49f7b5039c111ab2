<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Cards</name>
    <message>
        <source>Unicorn</source>
        <translation>Unicórnio</translation>
    </message>
    <message>
        <source>Ant</source>
        <translation>Formiga</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Abelha</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Cervo</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Elefante</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Raposa</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Ganso</translation>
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
        <translation>Água-viva</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Canguru</translation>
    </message>
    <message>
        <source>Lizard</source>
        <translation>Lagarto</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratinho</translation>
    </message>
    <message>
        <source>Narwhal</source>
        <translation>Narval</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Coruja</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguim</translation>
    </message>
    <message>
        <source>Quail</source>
        <translation>Codorna</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Coelho</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Caracol</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Tartaruga</translation>
    </message>
    <message>
        <source>Vulture</source>
        <translation>Urubu</translation>
    </message>
    <message>
        <source>Wolf</source>
        <translation>Lobo</translation>
    </message>
    <message>
        <source>Yak</source>
        <translation>Iaque</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>Zebra</translation>
    </message>
    <message>
        <source>%1, face up</source>
        <translation>%1, virada para cima</translation>
    </message>
    <message>
        <source>Card %1 of %2, face down</source>
        <translation>Carta %1 de %2, virada para baixo</translation>
    </message>
</context>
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
<context>
    <name>Dialogs</name>
    <message>
        <source>The game is PAUSED.
Click &quot;RESUME&quot; to continue playing!</source>
        <translation>O jogo está em PAUSA.
Clique em “CONTINUAR” para jogar!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Continue playing</source>
        <translation>Voltar ao jogo</translation>
    </message>
    <message>
        <source>NEW HIGH SCORE:</source>
        <translation>NOVO RECORDE:</translation>
    </message>
    <message>
        <source>Please enter your name!</source>
        <translation>Digite seu nome, por favor!</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You have found the legendary unicorn!
Your bonus score is:</source>
        <translation>Você encontrou o unicórnio lendário!
Seus pontos de bônus:</translation>
    </message>
    <message>
        <source>YOU WON!
Your total score is:</source>
        <translation>VOCÊ VENCEU!
Sua pontuação total:</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Outra vez</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Card matching memory game for children (age 4+). Match up pairs of beautiful animal pictures! It&apos;s really easy to play. Just click on the cards to flip them over and try to find the pairs. Your main goal is to find the legendary unicorn as fast as you can. In this way you can earn bonus points. Rate yourself on the High Scores table! It also helps to learn the ABC while playing. Ideal preschool or first former educational game for kids - with children&apos;s friendly interface and cutting edge graphics. Have fun!
</source>
        <translation>Um jogo da memória com cartas para crianças a partir de 4 anos. Encontre os pares de lindas figuras de animais! É muito fácil: clique nas cartas para virá-las e tente achar os pares. O mais importante é encontrar o unicórnio lendário o mais rápido possível: assim você ganha pontos de bônus. Compare-se com os outros na tabela de recordes! E, brincando, também se aprende o alfabeto. Um jogo educativo ideal para a pré-escola e o primeiro ano, fácil de usar para as crianças e com desenhos caprichados. Divirta-se!
</translation>
    </message>
    <message>
        <source>Are you sure want to start
a new game?</source>
        <translation>Quer mesmo começar
um jogo novo?</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>%1. The new high score could not be saved, so the game keeps it in the table until the game ends.</source>
        <translation>%1. Não foi possível salvar o novo recorde; o jogo o mantém na tabela até ser fechado.</translation>
    </message>
    <message>
        <source>No web browser</source>
        <translation>Nenhum navegador</translation>
    </message>
    <message>
        <source>No web browser was found.
The homepage is at</source>
        <translation>Nenhum navegador foi encontrado.
A página do jogo fica em</translation>
    </message>
    <message>
        <source>%1 has found the legendary unicorn!
The bonus score is:</source>
        <translation>%1 encontrou o unicórnio lendário!
Os pontos de bônus:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IT&apos;S A DRAW!
The scores are:</source>
        <translation>EMPATE!
Os pontos:</translation>
    </message>
    <message>
        <source>IT&apos;S A DRAW!</source>
        <translation>EMPATE!</translation>
    </message>
    <message>
        <source>%1 WON!</source>
        <translation>%1 VENCEU!</translation>
    </message>
    <message>
        <source>%1 and %2 scored:</source>
        <translation>Pontos de %1 e %2:</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Unicorn bonus: %1</source>
        <translation>Bônus do unicórnio: %1</translation>
    </message>
    <message>
        <source>Total score: %1</source>
        <translation>Pontuação total: %1</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Visitar o site</translation>
    </message>
    <message>
        <source>Sound on/off</source>
        <translation>Som ligado/desligado</translation>
    </message>
    <message>
        <source>Settings for grown-ups</source>
        <translation>Ajustes para os adultos</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>Agora joga: %1</translation>
    </message>
    <message>
        <source>Your turn, %1</source>
        <translation>Sua vez, %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cards on the board</source>
        <translation>Cartas na mesa</translation>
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
        <translation>Visitar o site</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dois</translation>
    </message>
    <message>
        <source>Child and Owl</source>
        <translation>Você e Coruja</translation>
    </message>
    <message>
        <source>Owl forgets</source>
        <translation>A coruja esquece</translation>
    </message>
    <message>
        <source>easily</source>
        <translation>muito</translation>
    </message>
    <message>
        <source>sometimes</source>
        <translation>às vezes</translation>
    </message>
    <message>
        <source>rarely</source>
        <translation>pouco</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>First player</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Second player</source>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Como o sistema</translation>
    </message>
    <message>
        <source>Card words</source>
        <translation>Palavras das cartas</translation>
    </message>
    <message>
        <source>As the game</source>
        <translation>Como o jogo</translation>
    </message>
    <message>
        <source>Say the names</source>
        <translation>Falar os nomes</translation>
    </message>
</context>
<context>
    <name>Skins</name>
    <message>
        <source>HIGH SCORES</source>
        <translation>RECORDES</translation>
    </message>
    <message>
        <source>UNICORN
BONUS</source>
        <translation>BÔNUS
UNICÓRNIO</translation>
    </message>
    <message>
        <source>TOTAL SCORE</source>
        <translation>PONTUAÇÃO</translation>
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
        <translation>tumbalo: sem som: não foi possível carregar %1: não dá para lê-lo</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is cut short (%2 bytes)</source>
        <translation>tumbalo: sem som: não foi possível carregar %1: está incompleto (%2 bytes)</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is not a library</source>
        <translation>tumbalo: sem som: não foi possível carregar %1: não é uma biblioteca</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: it is a library for another kind of machine</source>
        <translation>tumbalo: sem som: não foi possível carregar %1: é uma biblioteca para outro tipo de máquina</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 cannot be loaded: %2</source>
        <translation>tumbalo: sem som: não foi possível carregar %1: %2</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is missing</source>
        <translation>tumbalo: sem som: %1 não foi encontrado</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is not a regular file</source>
        <translation>tumbalo: sem som: %1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>tumbalo: no sound: %1 is not Tumbalo&apos;s sound module: it has no entry point %2</source>
        <translation>tumbalo: sem som: %1 não é o módulo de som do Tumbalo: falta o ponto de entrada %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dado inválido para “%1”</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Não foi possível ler os dados de “%1”</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Não foi possível criar a chave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Não foi possível salvar os dados de “%1”</translation>
    </message>
</context>
</TS>
