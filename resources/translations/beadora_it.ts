<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>About Beadora</source>
        <translation>Informazioni su Beadora</translation>
    </message>
    <message>
        <source>O&amp;k</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Beadora, version 5.0, was made in 1997 by the Beadora project. Its sign is the picture on the right.</source>
        <translation>Beadora, versione 5.0, è stato creato nel 1997 dal progetto Beadora. Il suo segno è l’immagine a destra.</translation>
    </message>
    <message>
        <source>Beadora leads you through the chaplet one prayer at a time. Pray slowly, and let the mystery of each decade rest in your heart before you go on to the next bead.</source>
        <translation>Beadora ti guida nella devozione una preghiera alla volta. Prega con calma e lascia che il mistero di ogni decina riposi nel tuo cuore prima di passare al grano successivo.</translation>
    </message>
    <message>
        <source>If you have any comments or questions, please write to the Beadora project at %1 or visit its home page at %2 for news.</source>
        <translation>Per commenti o domande scrivi al progetto Beadora all’indirizzo %1 oppure visita la sua pagina %2 per le novità.</translation>
    </message>
</context>
<context>
    <name>Answers</name>
    <message>
        <source>Lowered to %1 % to fit the screen</source>
        <translation>Ridotto al %1 % per stare nello schermo</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The place will be kept</source>
        <translation>Il punto sarà ricordato</translation>
    </message>
    <message>
        <source>The place will not be kept</source>
        <translation>Il punto non sarà ricordato</translation>
    </message>
    <message>
        <source>Four sets of mysteries</source>
        <translation>Quattro serie di misteri</translation>
    </message>
    <message>
        <source>Three sets of mysteries</source>
        <translation>Tre serie di misteri</translation>
    </message>
</context>
<context>
    <name>Beadora</name>
    <message>
        <source>You are at the first prayer of the Beadora.  Click on NEXT PRAYER (or press ALT-N) to go to the next prayer.   Click EXIT (or press ESC) to exit this program.</source>
        <translation>Sei alla prima preghiera di Beadora. Fai clic su PREGHIERA SUCCESSIVA (o premi ALT-S) per passare alla preghiera successiva. Fai clic su ESCI (o premi ESC) per uscire dal programma.</translation>
    </message>
    <message>
        <source>Beadora For Windows, v.5.0</source>
        <translation>Beadora per Windows, v.5.0</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Previous Prayer</source>
        <translation>Preghiera &amp;precedente</translation>
    </message>
    <message>
        <source>&amp;Next Prayer</source>
        <translation>Preghiera &amp;successiva</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Chaplet</source>
        <translation>Corona</translation>
    </message>
    <message>
        <source>The devotion begins again.</source>
        <translation>La devozione ricomincia.</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>Dimensione &amp;normale</translation>
    </message>
    <message>
        <source>Now %1 %, lowered from %2 % to fit the screen</source>
        <translation>Ora %1 %, ridotto da %2 % per stare nello schermo</translation>
    </message>
    <message>
        <source>Now %1 %</source>
        <translation>Ora %1 %</translation>
    </message>
    <message>
        <source>The help viewer &quot;winhelp&quot; could not be started: %1 %2.</source>
        <translation>Non è stato possibile avviare il visualizzatore della guida «winhelp»: %1 %2.</translation>
    </message>
    <message>
        <source>The &amp;Mysteries of Light</source>
        <translation>&amp;Misteri luminosi</translation>
    </message>
    <message>
        <source>&amp;Go on where I stopped</source>
        <translation>&amp;Riprendi da dove ho lasciato</translation>
    </message>
    <message>
        <source>Pray &amp;aloud</source>
        <translation>Prega ad &amp;alta voce</translation>
    </message>
    <message>
        <source>Pray aloud: %1</source>
        <translation>Prega ad alta voce: %1</translation>
    </message>
    <message>
        <source>left to the screen reader</source>
        <translation>lasciato al lettore di schermo</translation>
    </message>
    <message>
        <source>no voice for %1 is installed</source>
        <translation>nessuna voce installata (%1)</translation>
    </message>
</context>
<context>
    <name>Choices menu</name>
    <message>
        <source>Menu of choices</source>
        <translation>Menu delle impostazioni</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Scura</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Ad alto contrasto</translation>
    </message>
    <message>
        <source>&amp;As designed</source>
        <translation>&amp;Originale</translation>
    </message>
    <message>
        <source>Colo&amp;urs</source>
        <translation>Com&amp;binazione di colori</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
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
        <translation>Guida una persona, una preghiera alla volta, nella devozione di cinque decine. La
finestra si apre alla prima preghiera con i misteri del giorno. Preghiera
successiva (Alt+S) e Preghiera precedente (Alt+P) percorrono la devozione, Aiuto
(Alt+A) apre la guida, Informazioni (Alt+I) la finestra Informazioni, ed Esci
(Alt+E o Esc) termina il programma.
Parla la lingua del desktop, o l’ultima scelta nel menu della sua finestra
(clic destro, Maiusc+F10 o il tasto Menu).
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the program is ended with Exit or its close box, or after
this help or the version; 1 when the command line is wrong or no display can
be opened.
</source>
        <translation>Stato d’uscita: 0 quando il programma termina con Esci o con il pulsante di
chiusura, o dopo questa guida o la versione; 1 quando la riga di comando è
errata o non si può aprire alcuno schermo.
</translation>
    </message>
    <message>
        <source>[options] FILE</source>
        <translation>[opzioni] FILE</translation>
    </message>
    <message>
        <source>Shows the help file FILE, HTML or plain text, read-only in a window of its own.
Beadora starts it on its help file when Help is pressed.
</source>
        <translation>Mostra il file della guida FILE, HTML o testo semplice, in sola lettura in una
finestra propria. Beadora lo avvia sul suo file della guida quando si preme
Aiuto.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the help file was shown and its window closed, or after
this help or the version; 1 when no file was named or it could not be shown,
when the command line is wrong, or when no display can be opened.
</source>
        <translation>Stato d’uscita: 0 quando il file della guida è stato mostrato e la sua
finestra chiusa, o dopo questa guida o la versione; 1 quando non è stato
indicato alcun file o non è stato possibile mostrarlo, quando la riga di
comando è errata o quando non si può aprire alcuno schermo.
</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Uso: %1 %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Usa «%1 --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>The value of &apos;-%1&apos; comes as the next argument, as in &apos;-%1 %2&apos;.</source>
        <translation>Il valore di «-%1» va come argomento successivo, come in «-%1 %2».</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;: CODE is one of %2.</source>
        <translation>Lingua sconosciuta «%1»: CODICE è uno tra %2.</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>Opzioni:
  -h, --help     mostra questo aiuto ed esce
  -v, --version  mostra la versione ed esce
</translation>
    </message>
    <message>
        <source>  --language CODE
                 start in the language CODE, one of %1,
                 for this run only, without remembering it
</source>
        <translation>  --language CODICE
                 avvia nella lingua CODICE, una tra %1,
                 solo per questa volta, senza ricordarla
</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work as well, among them -style NAME, -platform NAME and
-reverse.
</source>
        <translation>Funzionano anche le opzioni proprie di Qt, tra cui -style NOME, -platform NOME
e -reverse.
</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Beadora project
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 The Beadora project
Licenza GPL-3.0-or-later: GNU GPL versione 3 o successiva &lt;https://gnu.org/licenses/gpl.html&gt;.
Questo è software libero: sei libero di modificarlo e ridistribuirlo.
NON c’è ALCUNA GARANZIA, nei limiti consentiti dalla legge.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
</context>
<context>
    <name>Devotion</name>
    <message>
        <source>Sign of the Cross and Apostles&apos; Creed, at the crucifix</source>
        <translation>Segno della croce e Simbolo degli Apostoli, al crocifisso</translation>
    </message>
    <message>
        <source>Opening prayers, Our Father</source>
        <translation>Preghiere iniziali, Padre nostro</translation>
    </message>
    <message>
        <source>Opening prayers, Hail Mary %1 of 3</source>
        <extracomment>%1 is the Hail Mary&apos;s place among the three, 1 to 3.</extracomment>
        <translation>Preghiere iniziali, Ave Maria %1 di 3</translation>
    </message>
    <message>
        <source>Glory Be, before decade %1</source>
        <extracomment>%1 is the decade that follows, 1 to 5.</extracomment>
        <translation>Gloria al Padre, prima della decina %1</translation>
    </message>
    <message>
        <source>Decade %1, Our Father</source>
        <extracomment>%1 is the decade, 1 to 5.</extracomment>
        <translation>Decina %1, Padre nostro</translation>
    </message>
    <message>
        <source>Decade %1, Hail Mary %2 of 10</source>
        <extracomment>%1 is the decade, 1 to 5; %2 the Hail Mary&apos;s place in it, 1 to 10.</extracomment>
        <translation>Decina %1, Ave Maria %2 di 10</translation>
    </message>
    <message>
        <source>Hail, Holy Queen, at the centre medal</source>
        <translation>Salve Regina, alla medaglia centrale</translation>
    </message>
    <message>
        <source>Closing prayer, at the centre medal</source>
        <translation>Preghiera finale, alla medaglia centrale</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file %1 could not be opened: it %2.</source>
        <translation>Non è stato possibile aprire il file della guida %1 (%2).</translation>
    </message>
    <message>
        <source>No help file was named. Start the help viewer with the path of a help file.</source>
        <translation>Non è stato indicato alcun file della guida. Avvia il visualizzatore della guida con il percorso di un file della guida.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>its HTML elements nest more than %1 levels deep</source>
        <translation>i suoi elementi HTML sono annidati a più di %1 livelli di profondità</translation>
    </message>
    <message>
        <source>its HTML has a style sheet (a &lt;style&gt; element), which the help viewer does not read</source>
        <translation>il suo HTML ha un foglio di stile (un elemento &lt;style&gt;), che il visualizzatore della guida non legge</translation>
    </message>
    <message>
        <source>its HTML has an end tag of an element that holds nothing, such as &lt;/br&gt;</source>
        <translation>il suo HTML ha un tag di chiusura di un elemento che non contiene nulla, come &lt;/br&gt;</translation>
    </message>
    <message>
        <source>its HTML has a tag without a name, such as &lt;&gt; or a &lt; before a blank or =</source>
        <translation>il suo HTML ha un tag senza nome, come &lt;&gt; o un &lt; prima di uno spazio o di =</translation>
    </message>
    <message>
        <source>its HTML spells the name of a tag or of a cell&apos;s span with an entity</source>
        <translation>il suo HTML scrive il nome di un tag o dell’estensione di una cella con un’entità</translation>
    </message>
    <message>
        <source>its tables have more than %1 cells, counting rows times columns</source>
        <translation>le sue tabelle hanno più di %1 celle, contando righe per colonne</translation>
    </message>
    <message>
        <source>its lists have more than %1 items</source>
        <translation>i suoi elenchi hanno più di %1 voci</translation>
    </message>
    <message>
        <source>it names more than %1 pictures</source>
        <translation>nomina più di %1 immagini</translation>
    </message>
    <message>
        <source>it has more than %1 paragraphs or lines</source>
        <translation>ha più di %1 paragrafi o righe</translation>
    </message>
    <message>
        <source>its tables are nested more than %1 deep</source>
        <translation>le sue tabelle sono annidate a più di %1 livelli</translation>
    </message>
    <message>
        <source>its tables hold more than %1 paragraphs</source>
        <translation>le sue tabelle contengono più di %1 paragrafi</translation>
    </message>
    <message>
        <source>it uses more than %1 fonts</source>
        <translation>usa più di %1 caratteri tipografici</translation>
    </message>
    <message>
        <source>it has a character with more than %1 marks on it</source>
        <translation>ha un carattere con più di %1 segni</translation>
    </message>
    <message>
        <source>it is written in more than %1 scripts</source>
        <translation>è scritto in più di %1 sistemi di scrittura</translation>
    </message>
    <message>
        <source>in a narrow window it could be %1 pixels tall, where at most %2 can be shown</source>
        <translation>in una finestra stretta potrebbe essere alto %1 pixel, mentre se ne possono mostrare al massimo %2</translation>
    </message>
    <message>
        <source>The help file %1 could not be shown: %2.</source>
        <translation>Non è stato possibile mostrare il file della guida %1: %2.</translation>
    </message>
</context>
<context>
    <name>PrayingAloud</name>
    <message>
        <source>the voice does not answer</source>
        <translation>la voce non risponde</translation>
    </message>
    <message>
        <source>the voice stopped</source>
        <translation>la voce si è fermata</translation>
    </message>
    <message>
        <source>the voice module is missing</source>
        <translation>manca il modulo della voce</translation>
    </message>
</context>
<context>
    <name>Scripture</name>
    <message>
        <source>Acts</source>
        <comment>abbreviation</comment>
        <translation>At</translation>
    </message>
    <message>
        <source>Acts</source>
        <comment>book</comment>
        <translation>Atti degli Apostoli</translation>
    </message>
    <message>
        <source>Gal</source>
        <comment>abbreviation</comment>
        <translation>Gal</translation>
    </message>
    <message>
        <source>Galatians</source>
        <comment>book</comment>
        <translation>Lettera ai Galati</translation>
    </message>
    <message>
        <source>Gn</source>
        <comment>abbreviation</comment>
        <translation>Gen</translation>
    </message>
    <message>
        <source>Genesis</source>
        <comment>book</comment>
        <translation>Genesi</translation>
    </message>
    <message>
        <source>Is</source>
        <comment>abbreviation</comment>
        <translation>Is</translation>
    </message>
    <message>
        <source>Isaiah</source>
        <comment>book</comment>
        <translation>Isaia</translation>
    </message>
    <message>
        <source>Jdt</source>
        <comment>abbreviation</comment>
        <translation>Gdt</translation>
    </message>
    <message>
        <source>Judith</source>
        <comment>book</comment>
        <translation>Giuditta</translation>
    </message>
    <message>
        <source>Jn</source>
        <comment>abbreviation</comment>
        <translation>Gv</translation>
    </message>
    <message>
        <source>John</source>
        <comment>book</comment>
        <translation>Giovanni</translation>
    </message>
    <message>
        <source>Lk</source>
        <comment>abbreviation</comment>
        <translation>Lc</translation>
    </message>
    <message>
        <source>Luke</source>
        <comment>book</comment>
        <translation>Luca</translation>
    </message>
    <message>
        <source>Mk</source>
        <comment>abbreviation</comment>
        <translation>Mc</translation>
    </message>
    <message>
        <source>Mark</source>
        <comment>book</comment>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Mt</source>
        <comment>abbreviation</comment>
        <translation>Mt</translation>
    </message>
    <message>
        <source>Matthew</source>
        <comment>book</comment>
        <translation>Matteo</translation>
    </message>
    <message>
        <source>1 Pt</source>
        <comment>abbreviation</comment>
        <translation>1 Pt</translation>
    </message>
    <message>
        <source>First Peter</source>
        <comment>book</comment>
        <translation>Prima lettera di Pietro</translation>
    </message>
    <message>
        <source>Ps</source>
        <comment>abbreviation</comment>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Psalms</source>
        <comment>book</comment>
        <translation>Salmi</translation>
    </message>
    <message>
        <source>Rv</source>
        <comment>abbreviation</comment>
        <translation>Ap</translation>
    </message>
    <message>
        <source>Revelation</source>
        <comment>book</comment>
        <translation>Apocalisse</translation>
    </message>
    <message>
        <source>%1, chapter %2, verses %3 to %4</source>
        <translation>%1, capitolo %2, versetti da %3 a %4</translation>
    </message>
    <message>
        <source>%1, chapter %2, verse %3</source>
        <translation>%1, capitolo %2, versetto %3</translation>
    </message>
    <message>
        <source>%1, chapter %2</source>
        <translation>%1, capitolo %2</translation>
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
        <translation>Le &amp;cinque decine</translation>
    </message>
    <message>
        <source>All twent&amp;y mysteries</source>
        <translation>Tutti i &amp;venti misteri</translation>
    </message>
    <message>
        <source>The Divine Mercy &amp;chaplet</source>
        <translation>La corona della Divi&amp;na Misericordia</translation>
    </message>
    <message>
        <source>No sets of mysteries in this chaplet</source>
        <translation>Nessun mistero in questa corona</translation>
    </message>
    <message>
        <source>Opening prayers, Glory Be</source>
        <translation>Preghiere iniziali, Gloria al Padre</translation>
    </message>
    <message>
        <source>%1, decade %2, Our Father</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5.</extracomment>
        <translation>%1, decina %2, Padre nostro</translation>
    </message>
    <message>
        <source>%1, decade %2, Hail Mary %3 of 10</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5; %3 the Hail Mary&apos;s place in it, 1 to 10.</extracomment>
        <translation>%1, decina %2, Ave Maria %3 di 10</translation>
    </message>
    <message>
        <source>%1, decade %2, Glory Be</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5, that the Glory Be closes.</extracomment>
        <translation>%1, decina %2, Gloria al Padre</translation>
    </message>
    <message>
        <source>Sign of the Cross, at the crucifix</source>
        <translation>Segno della croce, al crocifisso</translation>
    </message>
    <message>
        <source>Opening prayers, Hail Mary</source>
        <translation>Preghiere iniziali, Ave Maria</translation>
    </message>
    <message>
        <source>Opening prayers, Apostles&apos; Creed</source>
        <translation>Preghiere iniziali, Simbolo degli Apostoli</translation>
    </message>
    <message>
        <source>Decade %1, Eternal Father</source>
        <extracomment>%1 is the decade, 1 to 5.</extracomment>
        <translation>Decina %1, Eterno Padre</translation>
    </message>
    <message>
        <source>Decade %1, For the sake of his sorrowful Passion %2 of 10</source>
        <extracomment>%1 is the decade, 1 to 5; %2 the small bead&apos;s place in it, 1 to 10.</extracomment>
        <translation>Decina %1, Per la sua dolorosa Passione %2 di 10</translation>
    </message>
    <message>
        <source>Holy God %1 of 3, at the centre medal</source>
        <extracomment>%1 is the prayer&apos;s place among the three, 1 to 3.</extracomment>
        <translation>Santo Dio %1 di 3, alla medaglia centrale</translation>
    </message>
</context>
<context>
    <name>WholeText</name>
    <message>
        <source>Show long prayers &amp;whole</source>
        <translation>Mostrare per intero le pre&amp;ghiere lunghe</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>&amp;Traditional wording: this language has only one</source>
        <translation>Testo &amp;tradizionale: questa lingua ne ha uno solo</translation>
    </message>
    <message>
        <source>&amp;Traditional wording</source>
        <translation>Testo &amp;tradizionale</translation>
    </message>
</context>
</TS>
