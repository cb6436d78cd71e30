<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="la">
<context>
    <name>About</name>
    <message>
        <source>About Beadora</source>
        <translation>De Beadora</translation>
    </message>
    <message>
        <source>O&amp;k</source>
        <translation>&amp;Bene</translation>
    </message>
    <message>
        <source>Beadora, version 5.0, was made in 1997 by the Beadora project. Its sign is the picture on the right.</source>
        <translation>Beadora, versio 5.0, anno 1997 ab incepto Beadora facta est. Signum ejus est imago a dextra.</translation>
    </message>
    <message>
        <source>Beadora leads you through the chaplet one prayer at a time. Pray slowly, and let the mystery of each decade rest in your heart before you go on to the next bead.</source>
        <translation>Beadora te per devotionem ducit, singulis orationibus. Lente ora, et mysterium cujusque decadis in corde tuo quiescat, antequam ad granum sequens pergas.</translation>
    </message>
    <message>
        <source>If you have any comments or questions, please write to the Beadora project at %1 or visit its home page at %2 for news.</source>
        <translation>Si quid animadvertendum aut interrogandum habes, scribe ad inceptum Beadora inscriptione %1, aut paginam ejus domesticam %2 visita ut nova cognoscas.</translation>
    </message>
</context>
<context>
    <name>Answers</name>
    <message>
        <source>Lowered to %1 % to fit the screen</source>
        <translation>Ad %1 % deminuta, ut in scrinio capiatur</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The place will be kept</source>
        <translation>Locus servabitur</translation>
    </message>
    <message>
        <source>The place will not be kept</source>
        <translation>Locus non servabitur</translation>
    </message>
    <message>
        <source>Four sets of mysteries</source>
        <translation>Quattuor series mysteriorum</translation>
    </message>
    <message>
        <source>Three sets of mysteries</source>
        <translation>Tres series mysteriorum</translation>
    </message>
</context>
<context>
    <name>Beadora</name>
    <message>
        <source>You are at the first prayer of the Beadora.  Click on NEXT PRAYER (or press ALT-N) to go to the next prayer.   Click EXIT (or press ESC) to exit this program.</source>
        <translation>Ad primam orationem Beadorae es. Preme ORATIO SEQUENS (aut ALT-S) ut ad orationem sequentem transeas. Preme EXIRE (aut ESC) ut ex hoc programmate exeas.</translation>
    </message>
    <message>
        <source>Beadora For Windows, v.5.0</source>
        <translation>Beadora pro Windows, v.5.0</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;De Beadora</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Auxilium</translation>
    </message>
    <message>
        <source>&amp;Previous Prayer</source>
        <translation>Oratio &amp;praecedens</translation>
    </message>
    <message>
        <source>&amp;Next Prayer</source>
        <translation>Oratio &amp;sequens</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xire</translation>
    </message>
    <message>
        <source>Chaplet</source>
        <translation>Corona</translation>
    </message>
    <message>
        <source>The devotion begins again.</source>
        <translation>Devotio denuo incipit.</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>Ma&amp;gnitudo</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Augere</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Minuere</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>Magnitudo &amp;naturalis</translation>
    </message>
    <message>
        <source>Now %1 %, lowered from %2 % to fit the screen</source>
        <translation>Nunc %1 %, a %2 % deminuta, ut in scrinio capiatur</translation>
    </message>
    <message>
        <source>Now %1 %</source>
        <translation>Nunc %1 %</translation>
    </message>
    <message>
        <source>The help viewer &quot;winhelp&quot; could not be started: %1 %2.</source>
        <translation>Inspector auxilii «winhelp» incipi non potuit: %1 %2.</translation>
    </message>
    <message>
        <source>The &amp;Mysteries of Light</source>
        <translation>&amp;Mysteria lucis</translation>
    </message>
    <message>
        <source>&amp;Go on where I stopped</source>
        <translation>Pe&amp;rgere ubi destiti</translation>
    </message>
    <message>
        <source>Pray &amp;aloud</source>
        <translation>&amp;Clara voce orare</translation>
    </message>
    <message>
        <source>Pray aloud: %1</source>
        <translation>Clara voce orare: %1</translation>
    </message>
    <message>
        <source>left to the screen reader</source>
        <translation>programmati legenti relictum</translation>
    </message>
    <message>
        <source>no voice for %1 is installed</source>
        <translation>nulla vox pro lingua %1 instructa est</translation>
    </message>
</context>
<context>
    <name>Choices menu</name>
    <message>
        <source>Menu of choices</source>
        <translation>Index optionum</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Obscuri</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Magna discrepantia</translation>
    </message>
    <message>
        <source>&amp;As designed</source>
        <translation>&amp;Pristini</translation>
    </message>
    <message>
        <source>Colo&amp;urs</source>
        <translation>Color&amp;um modus</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>[options]</source>
        <translation>[optiones]</translation>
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
        <translation>Unum hominem per devotionem quinque decadum ducit, singulis orationibus.
Fenestra ad primam orationem cum mysteriis diei aperitur. Oratio sequens
(Alt+S) et Oratio praecedens (Alt+P) devotionem percurrunt, Auxilium (Alt+A)
auxilium aperit, De Beadora (Alt+D) fenestram De Beadora, et Exire (Alt+X aut
Esc) programma finit.
Lingua systematis loquitur, aut ea quae in indice fenestrae suae novissime
electa est (dextro pulsu, Shift+F10 aut clavi Menu).
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the program is ended with Exit or its close box, or after
this help or the version; 1 when the command line is wrong or no display can
be opened.
</source>
        <translation>Status exitus: 0 cum programma per Exire aut clausuram fenestrae finitur, aut
post hoc auxilium aut versionem; 1 cum linea mandati mendosa est aut nullum
ostentaculum aperiri potest.
</translation>
    </message>
    <message>
        <source>[options] FILE</source>
        <translation>[optiones] PLICA</translation>
    </message>
    <message>
        <source>Shows the help file FILE, HTML or plain text, read-only in a window of its own.
Beadora starts it on its help file when Help is pressed.
</source>
        <translation>Plicam auxilii PLICA, HTML aut textum purum, tantum legendam in fenestra sua
ostendit. Beadora eum cum fasciculo auxilii suo incipit, cum Auxilium premitur.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the help file was shown and its window closed, or after
this help or the version; 1 when no file was named or it could not be shown,
when the command line is wrong, or when no display can be opened.
</source>
        <translation>Status exitus: 0 cum fasciculus auxilii ostensus et fenestra ejus clausa est, aut
post hoc auxilium aut versionem; 1 cum nullus fasciculus nominatus est aut ostendi
non potuit, cum linea mandati mendosa est, aut cum nullum ostentaculum aperiri
potest.
</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Usus: %1 %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tempta «%1 --help» ut plura cognoscas.</translation>
    </message>
    <message>
        <source>The value of &apos;-%1&apos; comes as the next argument, as in &apos;-%1 %2&apos;.</source>
        <translation>Valor optionis «-%1» ut argumentum sequens datur, sicut in «-%1 %2».</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;: CODE is one of %2.</source>
        <translation>Lingua ignota «%1»: SIGLUM est unum ex his: %2.</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>Optiones:
  -h, --help     hoc auxilium ostende et exi
  -v, --version  versionem ostende et exi
</translation>
    </message>
    <message>
        <source>  --language CODE
                 start in the language CODE, one of %1,
                 for this run only, without remembering it
</source>
        <translation>  --language SIGLUM
                 incipe in lingua SIGLUM, una ex his: %1,
                 hac vice tantum, neque memoria tenetur
</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work as well, among them -style NAME, -platform NAME and
-reverse.
</source>
        <translation>Optiones quoque Qt propriae valent, inter quas -style NOMEN, -platform NOMEN
et -reverse.
</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Beadora project
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 The Beadora project
Licentia GPL-3.0-or-later: GNU GPL versio 3 aut posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Haec programmatura libera est: eam mutare et distribuere licet.
NULLA EST CAUTIO, quatenus lex sinit.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumentum inexspectatum «%1».</translation>
    </message>
</context>
<context>
    <name>Devotion</name>
    <message>
        <source>Sign of the Cross and Apostles&apos; Creed, at the crucifix</source>
        <translation>Signum crucis et Symbolum Apostolorum, ad crucifixum</translation>
    </message>
    <message>
        <source>Opening prayers, Our Father</source>
        <translation>Preces initiales, Pater noster</translation>
    </message>
    <message>
        <source>Opening prayers, Hail Mary %1 of 3</source>
        <extracomment>%1 is the Hail Mary&apos;s place among the three, 1 to 3.</extracomment>
        <translation>Preces initiales, Ave Maria %1 ex 3</translation>
    </message>
    <message>
        <source>Glory Be, before decade %1</source>
        <extracomment>%1 is the decade that follows, 1 to 5.</extracomment>
        <translation>Gloria Patri, ante decadem %1</translation>
    </message>
    <message>
        <source>Decade %1, Our Father</source>
        <extracomment>%1 is the decade, 1 to 5.</extracomment>
        <translation>Decas %1, Pater noster</translation>
    </message>
    <message>
        <source>Decade %1, Hail Mary %2 of 10</source>
        <extracomment>%1 is the decade, 1 to 5; %2 the Hail Mary&apos;s place in it, 1 to 10.</extracomment>
        <translation>Decas %1, Ave Maria %2 ex 10</translation>
    </message>
    <message>
        <source>Hail, Holy Queen, at the centre medal</source>
        <translation>Salve Regina, ad numisma medium</translation>
    </message>
    <message>
        <source>Closing prayer, at the centre medal</source>
        <translation>Oratio finalis, ad numisma medium</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file %1 could not be opened: it %2.</source>
        <translation>Fasciculus auxilii %1 aperiri non potuit (%2).</translation>
    </message>
    <message>
        <source>No help file was named. Start the help viewer with the path of a help file.</source>
        <translation>Nullus fasciculus auxilii nominatus est. Inspectorem auxilii cum via fasciculi auxilii incipe.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Auxilium</translation>
    </message>
    <message>
        <source>its HTML elements nest more than %1 levels deep</source>
        <translation>elementa ejus HTML plus quam %1 gradibus inter se inclusa sunt</translation>
    </message>
    <message>
        <source>its HTML has a style sheet (a &lt;style&gt; element), which the help viewer does not read</source>
        <translation>HTML ejus formam stili habet (elementum &lt;style&gt;), quam inspector auxilii non legit</translation>
    </message>
    <message>
        <source>its HTML has an end tag of an element that holds nothing, such as &lt;/br&gt;</source>
        <translation>HTML ejus signum finale elementi quod nihil continet habet, ut &lt;/br&gt;</translation>
    </message>
    <message>
        <source>its HTML has a tag without a name, such as &lt;&gt; or a &lt; before a blank or =</source>
        <translation>HTML ejus signum sine nomine habet, ut &lt;&gt; aut &lt; ante spatium vel =</translation>
    </message>
    <message>
        <source>its HTML spells the name of a tag or of a cell&apos;s span with an entity</source>
        <translation>HTML ejus nomen signi aut extensionis cellae per entitatem scribit</translation>
    </message>
    <message>
        <source>its tables have more than %1 cells, counting rows times columns</source>
        <translation>tabulae ejus plus quam %1 cellas habent, ordinibus per columnas multiplicatis</translation>
    </message>
    <message>
        <source>its lists have more than %1 items</source>
        <translation>indices ejus plus quam %1 partes habent</translation>
    </message>
    <message>
        <source>it names more than %1 pictures</source>
        <translation>plus quam %1 imagines nominat</translation>
    </message>
    <message>
        <source>it has more than %1 paragraphs or lines</source>
        <translation>plus quam %1 paragraphos aut versus habet</translation>
    </message>
    <message>
        <source>its tables are nested more than %1 deep</source>
        <translation>tabulae ejus plus quam %1 gradibus inter se inclusae sunt</translation>
    </message>
    <message>
        <source>its tables hold more than %1 paragraphs</source>
        <translation>tabulae ejus plus quam %1 paragraphos continent</translation>
    </message>
    <message>
        <source>it uses more than %1 fonts</source>
        <translation>plus quam %1 litterarum formis utitur</translation>
    </message>
    <message>
        <source>it has a character with more than %1 marks on it</source>
        <translation>litteram cum plus quam %1 signis habet</translation>
    </message>
    <message>
        <source>it is written in more than %1 scripts</source>
        <translation>plus quam %1 generibus litterarum scriptum est</translation>
    </message>
    <message>
        <source>in a narrow window it could be %1 pixels tall, where at most %2 can be shown</source>
        <translation>in fenestra angusta %1 punctorum alta esse posset, cum plus quam %2 ostendi non possint</translation>
    </message>
    <message>
        <source>The help file %1 could not be shown: %2.</source>
        <translation>Fasciculus auxilii %1 ostendi non potuit: %2.</translation>
    </message>
</context>
<context>
    <name>PrayingAloud</name>
    <message>
        <source>the voice does not answer</source>
        <translation>vox non respondet</translation>
    </message>
    <message>
        <source>the voice stopped</source>
        <translation>vox cessavit</translation>
    </message>
    <message>
        <source>the voice module is missing</source>
        <translation>modulus vocis deest</translation>
    </message>
</context>
<context>
    <name>Scripture</name>
    <message>
        <source>Acts</source>
        <comment>abbreviation</comment>
        <translation>Act</translation>
    </message>
    <message>
        <source>Acts</source>
        <comment>book</comment>
        <translation>Actus Apostolorum</translation>
    </message>
    <message>
        <source>Gal</source>
        <comment>abbreviation</comment>
        <translation>Gal</translation>
    </message>
    <message>
        <source>Galatians</source>
        <comment>book</comment>
        <translation>Epistula ad Galatas</translation>
    </message>
    <message>
        <source>Gn</source>
        <comment>abbreviation</comment>
        <translation>Gn</translation>
    </message>
    <message>
        <source>Genesis</source>
        <comment>book</comment>
        <translation>Genesis</translation>
    </message>
    <message>
        <source>Is</source>
        <comment>abbreviation</comment>
        <translation>Is</translation>
    </message>
    <message>
        <source>Isaiah</source>
        <comment>book</comment>
        <translation>Isaias</translation>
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
        <translation>Jo</translation>
    </message>
    <message>
        <source>John</source>
        <comment>book</comment>
        <translation>Joannes</translation>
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
        <translation>Marcus</translation>
    </message>
    <message>
        <source>Mt</source>
        <comment>abbreviation</comment>
        <translation>Mt</translation>
    </message>
    <message>
        <source>Matthew</source>
        <comment>book</comment>
        <translation>Matthaeus</translation>
    </message>
    <message>
        <source>1 Pt</source>
        <comment>abbreviation</comment>
        <translation>1 Pt</translation>
    </message>
    <message>
        <source>First Peter</source>
        <comment>book</comment>
        <translation>Epistula Petri prima</translation>
    </message>
    <message>
        <source>Ps</source>
        <comment>abbreviation</comment>
        <translation>Ps</translation>
    </message>
    <message>
        <source>Psalms</source>
        <comment>book</comment>
        <translation>Psalmi</translation>
    </message>
    <message>
        <source>Rv</source>
        <comment>abbreviation</comment>
        <translation>Apc</translation>
    </message>
    <message>
        <source>Revelation</source>
        <comment>book</comment>
        <translation>Apocalypsis</translation>
    </message>
    <message>
        <source>%1, chapter %2, verses %3 to %4</source>
        <translation>%1, capitulum %2, versus %3 ad %4</translation>
    </message>
    <message>
        <source>%1, chapter %2, verse %3</source>
        <translation>%1, capitulum %2, versus %3</translation>
    </message>
    <message>
        <source>%1, chapter %2</source>
        <translation>%1, capitulum %2</translation>
    </message>
    <message>
        <source>Psalms, chapter %1</source>
        <translation>Psalmus %1</translation>
    </message>
</context>
<context>
    <name>Walks</name>
    <message>
        <source>The fi&amp;ve decades</source>
        <translation>&amp;Quinque decades</translation>
    </message>
    <message>
        <source>All twent&amp;y mysteries</source>
        <translation>Omnia &amp;viginti mysteria</translation>
    </message>
    <message>
        <source>The Divine Mercy &amp;chaplet</source>
        <translation>Corona Divi&amp;nae Misericordiae</translation>
    </message>
    <message>
        <source>No sets of mysteries in this chaplet</source>
        <translation>Nulla mysteria in hac corona</translation>
    </message>
    <message>
        <source>Opening prayers, Glory Be</source>
        <translation>Preces initiales, Gloria Patri</translation>
    </message>
    <message>
        <source>%1, decade %2, Our Father</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5.</extracomment>
        <translation>%1, decas %2, Pater noster</translation>
    </message>
    <message>
        <source>%1, decade %2, Hail Mary %3 of 10</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5; %3 the Hail Mary&apos;s place in it, 1 to 10.</extracomment>
        <translation>%1, decas %2, Ave Maria %3 ex 10</translation>
    </message>
    <message>
        <source>%1, decade %2, Glory Be</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5, that the Glory Be closes.</extracomment>
        <translation>%1, decas %2, Gloria Patri</translation>
    </message>
    <message>
        <source>Sign of the Cross, at the crucifix</source>
        <translation>Signum crucis, ad crucifixum</translation>
    </message>
    <message>
        <source>Opening prayers, Hail Mary</source>
        <translation>Preces initiales, Ave Maria</translation>
    </message>
    <message>
        <source>Opening prayers, Apostles&apos; Creed</source>
        <translation>Preces initiales, Symbolum Apostolorum</translation>
    </message>
    <message>
        <source>Decade %1, Eternal Father</source>
        <extracomment>%1 is the decade, 1 to 5.</extracomment>
        <translation>Decas %1, Pater aeterne</translation>
    </message>
    <message>
        <source>Decade %1, For the sake of his sorrowful Passion %2 of 10</source>
        <extracomment>%1 is the decade, 1 to 5; %2 the small bead&apos;s place in it, 1 to 10.</extracomment>
        <translation>Decas %1, Pro dolorosa ejus Passione %2 ex 10</translation>
    </message>
    <message>
        <source>Holy God %1 of 3, at the centre medal</source>
        <extracomment>%1 is the prayer&apos;s place among the three, 1 to 3.</extracomment>
        <translation>Sanctus Deus %1 ex 3, ad numisma medium</translation>
    </message>
</context>
<context>
    <name>WholeText</name>
    <message>
        <source>Show long prayers &amp;whole</source>
        <translation>Preces longas tot&amp;as ostendere</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>&amp;Traditional wording: this language has only one</source>
        <translation>Verba &amp;tradita: haec lingua unam tantum formam habet</translation>
    </message>
    <message>
        <source>&amp;Traditional wording</source>
        <translation>Verba &amp;tradita</translation>
    </message>
</context>
</TS>
