<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About Beadora</source>
        <translation>À propos de Beadora</translation>
    </message>
    <message>
        <source>O&amp;k</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Beadora, version 5.0, was made in 1997 by the Beadora project. Its sign is the picture on the right.</source>
        <translation>Beadora, version 5.0, a été créé en 1997 par le projet Beadora. Son signe est l’image à droite.</translation>
    </message>
    <message>
        <source>Beadora leads you through the chaplet one prayer at a time. Pray slowly, and let the mystery of each decade rest in your heart before you go on to the next bead.</source>
        <translation>Beadora vous conduit à travers le chapelet, une prière à la fois. Priez lentement et laissez le mystère de chaque dizaine reposer dans votre cœur avant de passer au grain suivant.</translation>
    </message>
    <message>
        <source>If you have any comments or questions, please write to the Beadora project at %1 or visit its home page at %2 for news.</source>
        <translation>Pour toute remarque ou question, écrivez au projet Beadora à %1 ou visitez sa page d’accueil %2 pour les nouvelles.</translation>
    </message>
</context>
<context>
    <name>Answers</name>
    <message>
        <source>Lowered to %1 % to fit the screen</source>
        <translation>Réduit à %1&#xa0;% pour tenir dans l’écran</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>The place will be kept</source>
        <translation>L’endroit sera gardé</translation>
    </message>
    <message>
        <source>The place will not be kept</source>
        <translation>L’endroit ne sera pas gardé</translation>
    </message>
    <message>
        <source>Four sets of mysteries</source>
        <translation>Quatre séries de mystères</translation>
    </message>
    <message>
        <source>Three sets of mysteries</source>
        <translation>Trois séries de mystères</translation>
    </message>
</context>
<context>
    <name>Beadora</name>
    <message>
        <source>You are at the first prayer of the Beadora.  Click on NEXT PRAYER (or press ALT-N) to go to the next prayer.   Click EXIT (or press ESC) to exit this program.</source>
        <translation>Vous êtes à la première prière de Beadora. Cliquez sur PRIÈRE SUIVANTE (ou appuyez sur ALT-S) pour passer à la prière suivante. Cliquez sur QUITTER (ou appuyez sur ÉCHAP) pour quitter ce programme.</translation>
    </message>
    <message>
        <source>Beadora For Windows, v.5.0</source>
        <translation>Beadora pour Windows, v.5.0</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À pr&amp;opos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Previous Prayer</source>
        <translation>Prière &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Next Prayer</source>
        <translation>Prière &amp;suivante</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Chaplet</source>
        <translation>Chapelet</translation>
    </message>
    <message>
        <source>The devotion begins again.</source>
        <translation>Le chapelet recommence.</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>Now %1 %, lowered from %2 % to fit the screen</source>
        <translation>Maintenant %1&#xa0;%, ramené de %2&#xa0;% à %1&#xa0;% pour tenir dans l’écran</translation>
    </message>
    <message>
        <source>Now %1 %</source>
        <translation>Maintenant %1&#xa0;%</translation>
    </message>
    <message>
        <source>The help viewer &quot;winhelp&quot; could not be started: %1 %2.</source>
        <translation>Le visualiseur d’aide «&#xa0;winhelp&#xa0;» n’a pas pu être lancé&#xa0;: %1 %2.</translation>
    </message>
    <message>
        <source>The &amp;Mysteries of Light</source>
        <translation>&amp;Mystères lumineux</translation>
    </message>
    <message>
        <source>&amp;Go on where I stopped</source>
        <translation>&amp;Reprendre là où je me suis arrêté</translation>
    </message>
    <message>
        <source>Pray &amp;aloud</source>
        <translation>Prier à &amp;voix haute</translation>
    </message>
    <message>
        <source>Pray aloud: %1</source>
        <translation>Prier à voix haute&#xa0;: %1</translation>
    </message>
    <message>
        <source>left to the screen reader</source>
        <translation>laissé au lecteur d’écran</translation>
    </message>
    <message>
        <source>no voice for %1 is installed</source>
        <translation>aucune voix n’est installée (%1)</translation>
    </message>
</context>
<context>
    <name>Choices menu</name>
    <message>
        <source>Menu of choices</source>
        <translation>Menu des réglages</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sombres</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>Contraste é&amp;levé</translation>
    </message>
    <message>
        <source>&amp;As designed</source>
        <translation>Telles que &amp;conçues</translation>
    </message>
    <message>
        <source>Colo&amp;urs</source>
        <translation>Co&amp;uleurs</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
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
        <translation>Conduit une personne, une prière à la fois, à travers le chapelet de cinq
dizaines. La fenêtre s’ouvre à la première prière avec les mystères du jour.
Prière suivante (Alt+S) et Prière précédente (Alt+P) parcourent le chapelet,
Aide (Alt+A) ouvre l’aide, À propos (Alt+O) la fenêtre À propos, et Quitter
(Alt+Q ou Échap) termine le programme.
Il parle la langue du bureau, ou celle choisie en dernier dans le menu de sa
fenêtre (clic droit, Maj+F10 ou la touche Menu).
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the program is ended with Exit or its close box, or after
this help or the version; 1 when the command line is wrong or no display can
be opened.
</source>
        <translation>État de sortie&#xa0;: 0 quand le programme est terminé par Quitter ou sa case de
fermeture, ou après cette aide ou la version&#xa0;; 1 quand la ligne de commande est
erronée ou qu’aucun affichage ne peut être ouvert.
</translation>
    </message>
    <message>
        <source>[options] FILE</source>
        <translation>[options] FICHIER</translation>
    </message>
    <message>
        <source>Shows the help file FILE, HTML or plain text, read-only in a window of its own.
Beadora starts it on its help file when Help is pressed.
</source>
        <translation>Affiche le fichier d’aide FICHIER, en HTML ou en texte brut, en lecture seule
dans une fenêtre à lui. Beadora le lance sur son fichier d’aide quand on appuie
sur Aide.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the help file was shown and its window closed, or after
this help or the version; 1 when no file was named or it could not be shown,
when the command line is wrong, or when no display can be opened.
</source>
        <translation>État de sortie&#xa0;: 0 quand le fichier d’aide a été affiché et sa fenêtre fermée,
ou après cette aide ou la version&#xa0;; 1 quand aucun fichier n’a été nommé ou
qu’il n’a pas pu être affiché, quand la ligne de commande est erronée ou quand
aucun affichage ne peut être ouvert.
</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Utilisation&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>The value of &apos;-%1&apos; comes as the next argument, as in &apos;-%1 %2&apos;.</source>
        <translation>La valeur de «&#xa0;-%1&#xa0;» vient comme argument suivant, comme dans «&#xa0;-%1 %2&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;: CODE is one of %2.</source>
        <translation>Langue inconnue «&#xa0;%1&#xa0;»&#xa0;: CODE est l’un de %2.</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>Options&#xa0;:
  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter
</translation>
    </message>
    <message>
        <source>  --language CODE
                 start in the language CODE, one of %1,
                 for this run only, without remembering it
</source>
        <translation>  --language CODE
                 démarrer dans la langue CODE, parmi %1,
                 pour cette fois seulement, sans la retenir
</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work as well, among them -style NAME, -platform NAME and
-reverse.
</source>
        <translation>Les options propres à Qt fonctionnent aussi, dont -style NOM, -platform NOM et
-reverse.
</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Beadora project
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 The Beadora project
Licence GPL-3.0-or-later&#xa0;: GNU GPL version 3 ou ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre&#xa0;: vous êtes libre de le modifier et de le redistribuer.
Il n’y a AUCUNE GARANTIE, dans la mesure de ce que permet la loi.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Devotion</name>
    <message>
        <source>Sign of the Cross and Apostles&apos; Creed, at the crucifix</source>
        <translation>Signe de la croix et Symbole des Apôtres, au crucifix</translation>
    </message>
    <message>
        <source>Opening prayers, Our Father</source>
        <translation>Prières d’introduction, Notre Père</translation>
    </message>
    <message>
        <source>Opening prayers, Hail Mary %1 of 3</source>
        <extracomment>%1 is the Hail Mary&apos;s place among the three, 1 to 3.</extracomment>
        <translation>Prières d’introduction, Je vous salue Marie %1 sur 3</translation>
    </message>
    <message>
        <source>Glory Be, before decade %1</source>
        <extracomment>%1 is the decade that follows, 1 to 5.</extracomment>
        <translation>Gloire au Père, avant la dizaine %1</translation>
    </message>
    <message>
        <source>Decade %1, Our Father</source>
        <extracomment>%1 is the decade, 1 to 5.</extracomment>
        <translation>Dizaine %1, Notre Père</translation>
    </message>
    <message>
        <source>Decade %1, Hail Mary %2 of 10</source>
        <extracomment>%1 is the decade, 1 to 5; %2 the Hail Mary&apos;s place in it, 1 to 10.</extracomment>
        <translation>Dizaine %1, Je vous salue Marie %2 sur 10</translation>
    </message>
    <message>
        <source>Hail, Holy Queen, at the centre medal</source>
        <translation>Salve Regina, à la médaille centrale</translation>
    </message>
    <message>
        <source>Closing prayer, at the centre medal</source>
        <translation>Prière finale, à la médaille centrale</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file %1 could not be opened: it %2.</source>
        <translation>Le fichier d’aide %1 n’a pas pu être ouvert (%2).</translation>
    </message>
    <message>
        <source>No help file was named. Start the help viewer with the path of a help file.</source>
        <translation>Aucun fichier d’aide n’a été nommé. Lancez le visualiseur d’aide avec le chemin d’un fichier d’aide.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>its HTML elements nest more than %1 levels deep</source>
        <translation>ses éléments HTML sont imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>its HTML has a style sheet (a &lt;style&gt; element), which the help viewer does not read</source>
        <translation>son HTML contient une feuille de style (un élément &lt;style&gt;), que le visualiseur d’aide ne lit pas</translation>
    </message>
    <message>
        <source>its HTML has an end tag of an element that holds nothing, such as &lt;/br&gt;</source>
        <translation>son HTML contient une balise de fin d’un élément qui ne contient rien, comme &lt;/br&gt;</translation>
    </message>
    <message>
        <source>its HTML has a tag without a name, such as &lt;&gt; or a &lt; before a blank or =</source>
        <translation>son HTML contient une balise sans nom, comme &lt;&gt; ou un &lt; devant un blanc ou un =</translation>
    </message>
    <message>
        <source>its HTML spells the name of a tag or of a cell&apos;s span with an entity</source>
        <translation>son HTML écrit le nom d’une balise ou de l’étendue d’une cellule avec une entité</translation>
    </message>
    <message>
        <source>its tables have more than %1 cells, counting rows times columns</source>
        <translation>ses tableaux ont plus de %1 cellules, en comptant les lignes fois les colonnes</translation>
    </message>
    <message>
        <source>its lists have more than %1 items</source>
        <translation>ses listes ont plus de %1 éléments</translation>
    </message>
    <message>
        <source>it names more than %1 pictures</source>
        <translation>il nomme plus de %1 images</translation>
    </message>
    <message>
        <source>it has more than %1 paragraphs or lines</source>
        <translation>il a plus de %1 paragraphes ou lignes</translation>
    </message>
    <message>
        <source>its tables are nested more than %1 deep</source>
        <translation>ses tableaux sont imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>its tables hold more than %1 paragraphs</source>
        <translation>ses tableaux contiennent plus de %1 paragraphes</translation>
    </message>
    <message>
        <source>it uses more than %1 fonts</source>
        <translation>il utilise plus de %1 polices</translation>
    </message>
    <message>
        <source>it has a character with more than %1 marks on it</source>
        <translation>il a un caractère portant plus de %1 signes</translation>
    </message>
    <message>
        <source>it is written in more than %1 scripts</source>
        <translation>il est écrit dans plus de %1 écritures</translation>
    </message>
    <message>
        <source>in a narrow window it could be %1 pixels tall, where at most %2 can be shown</source>
        <translation>dans une fenêtre étroite il pourrait mesurer %1 pixels de haut, alors qu’au plus %2 peuvent être affichés</translation>
    </message>
    <message>
        <source>The help file %1 could not be shown: %2.</source>
        <translation>Le fichier d’aide %1 n’a pas pu être affiché&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>PrayingAloud</name>
    <message>
        <source>the voice does not answer</source>
        <translation>la voix ne répond pas</translation>
    </message>
    <message>
        <source>the voice stopped</source>
        <translation>la voix s’est arrêtée</translation>
    </message>
    <message>
        <source>the voice module is missing</source>
        <translation>le module de voix est absent</translation>
    </message>
</context>
<context>
    <name>Scripture</name>
    <message>
        <source>Acts</source>
        <comment>abbreviation</comment>
        <translation>Ac</translation>
    </message>
    <message>
        <source>Acts</source>
        <comment>book</comment>
        <translation>Actes des Apôtres</translation>
    </message>
    <message>
        <source>Gal</source>
        <comment>abbreviation</comment>
        <translation>Ga</translation>
    </message>
    <message>
        <source>Galatians</source>
        <comment>book</comment>
        <translation>Épître aux Galates</translation>
    </message>
    <message>
        <source>Gn</source>
        <comment>abbreviation</comment>
        <translation>Gn</translation>
    </message>
    <message>
        <source>Genesis</source>
        <comment>book</comment>
        <translation>Genèse</translation>
    </message>
    <message>
        <source>Is</source>
        <comment>abbreviation</comment>
        <translation>Is</translation>
    </message>
    <message>
        <source>Isaiah</source>
        <comment>book</comment>
        <translation>Isaïe</translation>
    </message>
    <message>
        <source>Jdt</source>
        <comment>abbreviation</comment>
        <translation>Jdt</translation>
    </message>
    <message>
        <source>Judith</source>
        <comment>book</comment>
        <translation>Judith</translation>
    </message>
    <message>
        <source>Jn</source>
        <comment>abbreviation</comment>
        <translation>Jn</translation>
    </message>
    <message>
        <source>John</source>
        <comment>book</comment>
        <translation>Jean</translation>
    </message>
    <message>
        <source>Lk</source>
        <comment>abbreviation</comment>
        <translation>Lc</translation>
    </message>
    <message>
        <source>Luke</source>
        <comment>book</comment>
        <translation>Luc</translation>
    </message>
    <message>
        <source>Mk</source>
        <comment>abbreviation</comment>
        <translation>Mc</translation>
    </message>
    <message>
        <source>Mark</source>
        <comment>book</comment>
        <translation>Marc</translation>
    </message>
    <message>
        <source>Mt</source>
        <comment>abbreviation</comment>
        <translation>Mt</translation>
    </message>
    <message>
        <source>Matthew</source>
        <comment>book</comment>
        <translation>Matthieu</translation>
    </message>
    <message>
        <source>1 Pt</source>
        <comment>abbreviation</comment>
        <translation>1 P</translation>
    </message>
    <message>
        <source>First Peter</source>
        <comment>book</comment>
        <translation>Première épître de Pierre</translation>
    </message>
    <message>
        <source>Ps</source>
        <comment>abbreviation</comment>
        <translation>Ps</translation>
    </message>
    <message>
        <source>Psalms</source>
        <comment>book</comment>
        <translation>Psaumes</translation>
    </message>
    <message>
        <source>Rv</source>
        <comment>abbreviation</comment>
        <translation>Ap</translation>
    </message>
    <message>
        <source>Revelation</source>
        <comment>book</comment>
        <translation>Apocalypse</translation>
    </message>
    <message>
        <source>%1, chapter %2, verses %3 to %4</source>
        <translation>%1, chapitre %2, versets %3 à %4</translation>
    </message>
    <message>
        <source>%1, chapter %2, verse %3</source>
        <translation>%1, chapitre %2, verset %3</translation>
    </message>
    <message>
        <source>%1, chapter %2</source>
        <translation>%1, chapitre %2</translation>
    </message>
    <message>
        <source>Psalms, chapter %1</source>
        <translation>Psaume %1</translation>
    </message>
</context>
<context>
    <name>Walks</name>
    <message>
        <source>The fi&amp;ve decades</source>
        <translation>Les &amp;cinq dizaines</translation>
    </message>
    <message>
        <source>All twent&amp;y mysteries</source>
        <translation>Les vingt m&amp;ystères</translation>
    </message>
    <message>
        <source>The Divine Mercy &amp;chaplet</source>
        <translation>Le c&amp;hapelet de la Miséricorde divine</translation>
    </message>
    <message>
        <source>No sets of mysteries in this chaplet</source>
        <translation>Aucun mystère dans ce chapelet</translation>
    </message>
    <message>
        <source>Opening prayers, Glory Be</source>
        <translation>Prières d’ouverture, Gloire au Père</translation>
    </message>
    <message>
        <source>%1, decade %2, Our Father</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5.</extracomment>
        <translation>%1, dizaine %2, Notre Père</translation>
    </message>
    <message>
        <source>%1, decade %2, Hail Mary %3 of 10</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5; %3 the Hail Mary&apos;s place in it, 1 to 10.</extracomment>
        <translation>%1, dizaine %2, Je vous salue Marie %3 sur 10</translation>
    </message>
    <message>
        <source>%1, decade %2, Glory Be</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5, that the Glory Be closes.</extracomment>
        <translation>%1, dizaine %2, Gloire au Père</translation>
    </message>
    <message>
        <source>Sign of the Cross, at the crucifix</source>
        <translation>Signe de la croix, au crucifix</translation>
    </message>
    <message>
        <source>Opening prayers, Hail Mary</source>
        <translation>Prières d’ouverture, Je vous salue Marie</translation>
    </message>
    <message>
        <source>Opening prayers, Apostles&apos; Creed</source>
        <translation>Prières d’ouverture, Symbole des Apôtres</translation>
    </message>
    <message>
        <source>Decade %1, Eternal Father</source>
        <extracomment>%1 is the decade, 1 to 5.</extracomment>
        <translation>Dizaine %1, Père éternel</translation>
    </message>
    <message>
        <source>Decade %1, For the sake of his sorrowful Passion %2 of 10</source>
        <extracomment>%1 is the decade, 1 to 5; %2 the small bead&apos;s place in it, 1 to 10.</extracomment>
        <translation>Dizaine %1, Par sa douloureuse Passion %2 sur 10</translation>
    </message>
    <message>
        <source>Holy God %1 of 3, at the centre medal</source>
        <extracomment>%1 is the prayer&apos;s place among the three, 1 to 3.</extracomment>
        <translation>Dieu saint %1 sur 3, à la médaille centrale</translation>
    </message>
</context>
<context>
    <name>WholeText</name>
    <message>
        <source>Show long prayers &amp;whole</source>
        <translation>&amp;Afficher en entier les prières longues</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>&amp;Traditional wording: this language has only one</source>
        <translation>Texte &amp;traditionnel&#xa0;: cette langue n’en a qu’un</translation>
    </message>
    <message>
        <source>&amp;Traditional wording</source>
        <translation>Texte &amp;traditionnel</translation>
    </message>
</context>
</TS>
