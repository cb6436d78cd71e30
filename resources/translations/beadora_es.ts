<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>About Beadora</source>
        <translation>Acerca de Beadora</translation>
    </message>
    <message>
        <source>O&amp;k</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Beadora, version 5.0, was made in 1997 by the Beadora project. Its sign is the picture on the right.</source>
        <translation>Beadora, versión 5.0, fue creado en 1997 por el proyecto Beadora. Su signo es la imagen de la derecha.</translation>
    </message>
    <message>
        <source>Beadora leads you through the chaplet one prayer at a time. Pray slowly, and let the mystery of each decade rest in your heart before you go on to the next bead.</source>
        <translation>Beadora le guía por la devoción oración a oración. Rece despacio y deje que el misterio de cada decena repose en su corazón antes de pasar a la cuenta siguiente.</translation>
    </message>
    <message>
        <source>If you have any comments or questions, please write to the Beadora project at %1 or visit its home page at %2 for news.</source>
        <translation>Si tiene comentarios o preguntas, escriba al proyecto Beadora a %1 o visite su página web %2 para ver las novedades.</translation>
    </message>
</context>
<context>
    <name>Answers</name>
    <message>
        <source>Lowered to %1 % to fit the screen</source>
        <translation>Reducido a %1 % para caber en la pantalla</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The place will be kept</source>
        <translation>Se guardará el lugar</translation>
    </message>
    <message>
        <source>The place will not be kept</source>
        <translation>No se guardará el lugar</translation>
    </message>
    <message>
        <source>Four sets of mysteries</source>
        <translation>Cuatro series de misterios</translation>
    </message>
    <message>
        <source>Three sets of mysteries</source>
        <translation>Tres series de misterios</translation>
    </message>
</context>
<context>
    <name>Beadora</name>
    <message>
        <source>You are at the first prayer of the Beadora.  Click on NEXT PRAYER (or press ALT-N) to go to the next prayer.   Click EXIT (or press ESC) to exit this program.</source>
        <translation>Está en la primera oración de Beadora. Haga clic en ORACIÓN SIGUIENTE (o pulse ALT-S) para pasar a la oración siguiente. Haga clic en SALIR (o pulse ESC) para salir de este programa.</translation>
    </message>
    <message>
        <source>Beadora For Windows, v.5.0</source>
        <translation>Beadora para Windows, v.5.0</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Previous Prayer</source>
        <translation>Oración &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Next Prayer</source>
        <translation>Oración &amp;siguiente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>Chaplet</source>
        <translation>Corona</translation>
    </message>
    <message>
        <source>The devotion begins again.</source>
        <translation>La devoción vuelve a empezar.</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>Tamaño &amp;normal</translation>
    </message>
    <message>
        <source>Now %1 %, lowered from %2 % to fit the screen</source>
        <translation>Ahora %1 %, reducido desde %2 % para caber en la pantalla</translation>
    </message>
    <message>
        <source>Now %1 %</source>
        <translation>Ahora %1 %</translation>
    </message>
    <message>
        <source>The help viewer &quot;winhelp&quot; could not be started: %1 %2.</source>
        <translation>No se pudo iniciar el visor de ayuda «winhelp»: %1 %2.</translation>
    </message>
    <message>
        <source>The &amp;Mysteries of Light</source>
        <translation>&amp;Misterios luminosos</translation>
    </message>
    <message>
        <source>&amp;Go on where I stopped</source>
        <translation>Se&amp;guir donde lo dejé</translation>
    </message>
    <message>
        <source>Pray &amp;aloud</source>
        <translation>&amp;Rezar en voz alta</translation>
    </message>
    <message>
        <source>Pray aloud: %1</source>
        <translation>Rezar en voz alta: %1</translation>
    </message>
    <message>
        <source>left to the screen reader</source>
        <translation>a cargo del lector de pantalla</translation>
    </message>
    <message>
        <source>no voice for %1 is installed</source>
        <translation>no hay ninguna voz instalada (%1)</translation>
    </message>
</context>
<context>
    <name>Choices menu</name>
    <message>
        <source>Menu of choices</source>
        <translation>Menú de opciones</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Oscuro</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Alto contraste</translation>
    </message>
    <message>
        <source>&amp;As designed</source>
        <translation>Tal como se &amp;diseñó</translation>
    </message>
    <message>
        <source>Colo&amp;urs</source>
        <translation>Com&amp;binación de colores</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Leads one person, one prayer at a time, through the five-decade Marian devotion
prayed on a chaplet of beads. The window opens at the first prayer with the set
of mysteries of the day. Next Prayer (Alt+N) and Previous Prayer (Alt+P) walk the
devotion, Help (Alt+H) opens the help, About (Alt+B) the About window, and Exit
(Alt+X or Esc) ends the program.
It speaks the desktop&apos;s language, or the one last chosen in the menu of its
window (right-click, Shift+F10 or the Menu key).
</source>
        <translation>Guía a una persona, oración a oración, por la devoción de cinco decenas. La
ventana se abre en la primera oración con los misterios del día. Oración
siguiente (Alt+S) y Oración anterior (Alt+A) recorren la devoción, Ayuda (Alt+U)
abre la ayuda, Acerca de (Alt+D) la ventana Acerca de, y Salir (Alt+L o Esc)
termina el programa.
Habla el idioma del escritorio, o el último elegido en el menú de su ventana
(clic derecho, Mayús+F10 o la tecla Menú).
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the program is ended with Exit or its close box, or after
this help or the version; 1 when the command line is wrong or no display can
be opened.
</source>
        <translation>Estado de salida: 0 cuando el programa termina con Salir o su botón de cierre,
o tras esta ayuda o la versión; 1 cuando la línea de órdenes es incorrecta o no
se puede abrir ninguna pantalla.
</translation>
    </message>
    <message>
        <source>[options] FILE</source>
        <translation>[opciones] ARCHIVO</translation>
    </message>
    <message>
        <source>Shows the help file FILE, HTML or plain text, read-only in a window of its own.
Beadora starts it on its help file when Help is pressed.
</source>
        <translation>Muestra el archivo de ayuda ARCHIVO, en HTML o texto sin formato, de solo
lectura en una ventana propia. Beadora lo inicia con su archivo de ayuda al
pulsar Ayuda.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the help file was shown and its window closed, or after
this help or the version; 1 when no file was named or it could not be shown,
when the command line is wrong, or when no display can be opened.
</source>
        <translation>Estado de salida: 0 cuando el archivo de ayuda se mostró y su ventana se cerró,
o tras esta ayuda o la versión; 1 cuando no se indicó ningún archivo o no se
pudo mostrar, cuando la línea de órdenes es incorrecta o cuando no se puede
abrir ninguna pantalla.
</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Uso: %1 %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>The value of &apos;-%1&apos; comes as the next argument, as in &apos;-%1 %2&apos;.</source>
        <translation>El valor de «-%1» va como el argumento siguiente, como en «-%1 %2».</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;: CODE is one of %2.</source>
        <translation>Idioma desconocido «%1»: CÓDIGO es uno de %2.</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>Opciones:
  -h, --help     muestra esta ayuda y termina
  -v, --version  muestra la versión y termina
</translation>
    </message>
    <message>
        <source>  --language CODE
                 start in the language CODE, one of %1,
                 for this run only, without remembering it
</source>
        <translation>  --language CÓDIGO
                 empieza en el idioma CÓDIGO, uno de %1,
                 solo esta vez, sin recordarlo
</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work as well, among them -style NAME, -platform NAME and
-reverse.
</source>
        <translation>También sirven las opciones propias de Qt, entre ellas -style NOMBRE,
-platform NOMBRE y -reverse.
</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Beadora project
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 The Beadora project
Licencia GPL-3.0-or-later: GNU GPL versión 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: usted es libre de modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
</context>
<context>
    <name>Devotion</name>
    <message>
        <source>Sign of the Cross and Apostles&apos; Creed, at the crucifix</source>
        <translation>Señal de la cruz y Credo de los Apóstoles, en el crucifijo</translation>
    </message>
    <message>
        <source>Opening prayers, Our Father</source>
        <translation>Oraciones iniciales, Padrenuestro</translation>
    </message>
    <message>
        <source>Opening prayers, Hail Mary %1 of 3</source>
        <extracomment>%1 is the Hail Mary&apos;s place among the three, 1 to 3.</extracomment>
        <translation>Oraciones iniciales, Avemaría %1 de 3</translation>
    </message>
    <message>
        <source>Glory Be, before decade %1</source>
        <extracomment>%1 is the decade that follows, 1 to 5.</extracomment>
        <translation>Gloria, antes de la decena %1</translation>
    </message>
    <message>
        <source>Decade %1, Our Father</source>
        <extracomment>%1 is the decade, 1 to 5.</extracomment>
        <translation>Decena %1, Padrenuestro</translation>
    </message>
    <message>
        <source>Decade %1, Hail Mary %2 of 10</source>
        <extracomment>%1 is the decade, 1 to 5; %2 the Hail Mary&apos;s place in it, 1 to 10.</extracomment>
        <translation>Decena %1, Avemaría %2 de 10</translation>
    </message>
    <message>
        <source>Hail, Holy Queen, at the centre medal</source>
        <translation>Salve, en la medalla central</translation>
    </message>
    <message>
        <source>Closing prayer, at the centre medal</source>
        <translation>Oración final, en la medalla central</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file %1 could not be opened: it %2.</source>
        <translation>No se pudo abrir el archivo de ayuda %1 (%2).</translation>
    </message>
    <message>
        <source>No help file was named. Start the help viewer with the path of a help file.</source>
        <translation>No se indicó ningún archivo de ayuda. Inicie el visor de ayuda con la ruta de un archivo de ayuda.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>its HTML elements nest more than %1 levels deep</source>
        <translation>sus elementos HTML se anidan a más de %1 niveles de profundidad</translation>
    </message>
    <message>
        <source>its HTML has a style sheet (a &lt;style&gt; element), which the help viewer does not read</source>
        <translation>su HTML tiene una hoja de estilo (un elemento &lt;style&gt;), que el visor de ayuda no lee</translation>
    </message>
    <message>
        <source>its HTML has an end tag of an element that holds nothing, such as &lt;/br&gt;</source>
        <translation>su HTML tiene una etiqueta de cierre de un elemento que no contiene nada, como &lt;/br&gt;</translation>
    </message>
    <message>
        <source>its HTML has a tag without a name, such as &lt;&gt; or a &lt; before a blank or =</source>
        <translation>su HTML tiene una etiqueta sin nombre, como &lt;&gt; o un &lt; delante de un espacio o de =</translation>
    </message>
    <message>
        <source>its HTML spells the name of a tag or of a cell&apos;s span with an entity</source>
        <translation>su HTML escribe el nombre de una etiqueta o de la extensión de una celda con una entidad</translation>
    </message>
    <message>
        <source>its tables have more than %1 cells, counting rows times columns</source>
        <translation>sus tablas tienen más de %1 celdas, contando filas por columnas</translation>
    </message>
    <message>
        <source>its lists have more than %1 items</source>
        <translation>sus listas tienen más de %1 elementos</translation>
    </message>
    <message>
        <source>it names more than %1 pictures</source>
        <translation>nombra más de %1 imágenes</translation>
    </message>
    <message>
        <source>it has more than %1 paragraphs or lines</source>
        <translation>tiene más de %1 párrafos o líneas</translation>
    </message>
    <message>
        <source>its tables are nested more than %1 deep</source>
        <translation>sus tablas se anidan a más de %1 niveles</translation>
    </message>
    <message>
        <source>its tables hold more than %1 paragraphs</source>
        <translation>sus tablas contienen más de %1 párrafos</translation>
    </message>
    <message>
        <source>it uses more than %1 fonts</source>
        <translation>usa más de %1 tipos de letra</translation>
    </message>
    <message>
        <source>it has a character with more than %1 marks on it</source>
        <translation>tiene un carácter con más de %1 signos encima</translation>
    </message>
    <message>
        <source>it is written in more than %1 scripts</source>
        <translation>está escrito en más de %1 escrituras</translation>
    </message>
    <message>
        <source>in a narrow window it could be %1 pixels tall, where at most %2 can be shown</source>
        <translation>en una ventana estrecha podría medir %1 píxeles de alto, cuando se pueden mostrar a lo sumo %2</translation>
    </message>
    <message>
        <source>The help file %1 could not be shown: %2.</source>
        <translation>No se pudo mostrar el archivo de ayuda %1: %2.</translation>
    </message>
</context>
<context>
    <name>PrayingAloud</name>
    <message>
        <source>the voice does not answer</source>
        <translation>la voz no responde</translation>
    </message>
    <message>
        <source>the voice stopped</source>
        <translation>la voz se ha detenido</translation>
    </message>
    <message>
        <source>the voice module is missing</source>
        <translation>falta el módulo de voz</translation>
    </message>
</context>
<context>
    <name>Scripture</name>
    <message>
        <source>Acts</source>
        <comment>abbreviation</comment>
        <translation>Hch</translation>
    </message>
    <message>
        <source>Acts</source>
        <comment>book</comment>
        <translation>Hechos de los Apóstoles</translation>
    </message>
    <message>
        <source>Gal</source>
        <comment>abbreviation</comment>
        <translation>Gál</translation>
    </message>
    <message>
        <source>Galatians</source>
        <comment>book</comment>
        <translation>Gálatas</translation>
    </message>
    <message>
        <source>Gn</source>
        <comment>abbreviation</comment>
        <translation>Gn</translation>
    </message>
    <message>
        <source>Genesis</source>
        <comment>book</comment>
        <translation>Génesis</translation>
    </message>
    <message>
        <source>Is</source>
        <comment>abbreviation</comment>
        <translation>Is</translation>
    </message>
    <message>
        <source>Isaiah</source>
        <comment>book</comment>
        <translation>Isaías</translation>
    </message>
    <message>
        <source>Jdt</source>
        <comment>abbreviation</comment>
        <translation>Jdt</translation>
    </message>
    <message>
        <source>Judith</source>
        <comment>book</comment>
        <translation>Judit</translation>
    </message>
    <message>
        <source>Jn</source>
        <comment>abbreviation</comment>
        <translation>Jn</translation>
    </message>
    <message>
        <source>John</source>
        <comment>book</comment>
        <translation>Juan</translation>
    </message>
    <message>
        <source>Lk</source>
        <comment>abbreviation</comment>
        <translation>Lc</translation>
    </message>
    <message>
        <source>Luke</source>
        <comment>book</comment>
        <translation>Lucas</translation>
    </message>
    <message>
        <source>Mk</source>
        <comment>abbreviation</comment>
        <translation>Mc</translation>
    </message>
    <message>
        <source>Mark</source>
        <comment>book</comment>
        <translation>Marcos</translation>
    </message>
    <message>
        <source>Mt</source>
        <comment>abbreviation</comment>
        <translation>Mt</translation>
    </message>
    <message>
        <source>Matthew</source>
        <comment>book</comment>
        <translation>Mateo</translation>
    </message>
    <message>
        <source>1 Pt</source>
        <comment>abbreviation</comment>
        <translation>1 Pe</translation>
    </message>
    <message>
        <source>First Peter</source>
        <comment>book</comment>
        <translation>Primera carta de Pedro</translation>
    </message>
    <message>
        <source>Ps</source>
        <comment>abbreviation</comment>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Psalms</source>
        <comment>book</comment>
        <translation>Salmos</translation>
    </message>
    <message>
        <source>Rv</source>
        <comment>abbreviation</comment>
        <translation>Ap</translation>
    </message>
    <message>
        <source>Revelation</source>
        <comment>book</comment>
        <translation>Apocalipsis</translation>
    </message>
    <message>
        <source>%1, chapter %2, verses %3 to %4</source>
        <translation>%1, capítulo %2, versículos %3 a %4</translation>
    </message>
    <message>
        <source>%1, chapter %2, verse %3</source>
        <translation>%1, capítulo %2, versículo %3</translation>
    </message>
    <message>
        <source>%1, chapter %2</source>
        <translation>%1, capítulo %2</translation>
    </message>
    <message>
        <source>Psalms, chapter %1</source>
        <translation>Salmo %1</translation>
    </message>
</context>
<context>
    <name>Walks</name>
    <message>
        <source>The fi&amp;ve decades</source>
        <translation>Las &amp;cinco decenas</translation>
    </message>
    <message>
        <source>All twent&amp;y mysteries</source>
        <translation>Los &amp;veinte misterios</translation>
    </message>
    <message>
        <source>The Divine Mercy &amp;chaplet</source>
        <translation>La coro&amp;na de la Divina Misericordia</translation>
    </message>
    <message>
        <source>No sets of mysteries in this chaplet</source>
        <translation>No hay misterios en esta corona</translation>
    </message>
    <message>
        <source>Opening prayers, Glory Be</source>
        <translation>Oraciones iniciales, Gloria</translation>
    </message>
    <message>
        <source>%1, decade %2, Our Father</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5.</extracomment>
        <translation>%1, decena %2, Padrenuestro</translation>
    </message>
    <message>
        <source>%1, decade %2, Hail Mary %3 of 10</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5; %3 the Hail Mary&apos;s place in it, 1 to 10.</extracomment>
        <translation>%1, decena %2, Avemaría %3 de 10</translation>
    </message>
    <message>
        <source>%1, decade %2, Glory Be</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5, that the Glory Be closes.</extracomment>
        <translation>%1, decena %2, Gloria</translation>
    </message>
    <message>
        <source>Sign of the Cross, at the crucifix</source>
        <translation>Señal de la cruz, en el crucifijo</translation>
    </message>
    <message>
        <source>Opening prayers, Hail Mary</source>
        <translation>Oraciones iniciales, Avemaría</translation>
    </message>
    <message>
        <source>Opening prayers, Apostles&apos; Creed</source>
        <translation>Oraciones iniciales, Credo de los Apóstoles</translation>
    </message>
    <message>
        <source>Decade %1, Eternal Father</source>
        <extracomment>%1 is the decade, 1 to 5.</extracomment>
        <translation>Decena %1, Padre Eterno</translation>
    </message>
    <message>
        <source>Decade %1, For the sake of his sorrowful Passion %2 of 10</source>
        <extracomment>%1 is the decade, 1 to 5; %2 the small bead&apos;s place in it, 1 to 10.</extracomment>
        <translation>Decena %1, Por su dolorosa Pasión %2 de 10</translation>
    </message>
    <message>
        <source>Holy God %1 of 3, at the centre medal</source>
        <extracomment>%1 is the prayer&apos;s place among the three, 1 to 3.</extracomment>
        <translation>Santo Dios %1 de 3, en la medalla central</translation>
    </message>
</context>
<context>
    <name>WholeText</name>
    <message>
        <source>Show long prayers &amp;whole</source>
        <translation>Mostr&amp;ar las oraciones largas completas</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>&amp;Traditional wording: this language has only one</source>
        <translation>Te&amp;xto tradicional: este idioma tiene uno solo</translation>
    </message>
    <message>
        <source>&amp;Traditional wording</source>
        <translation>Te&amp;xto tradicional</translation>
    </message>
</context>
</TS>
