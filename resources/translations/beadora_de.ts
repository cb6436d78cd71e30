<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>About Beadora</source>
        <translation>Über Beadora</translation>
    </message>
    <message>
        <source>O&amp;k</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Beadora, version 5.0, was made in 1997 by the Beadora project. Its sign is the picture on the right.</source>
        <translation>Beadora, Version 5.0, wurde 1997 vom Beadora-Projekt geschaffen. Sein Zeichen ist das Bild rechts.</translation>
    </message>
    <message>
        <source>Beadora leads you through the chaplet one prayer at a time. Pray slowly, and let the mystery of each decade rest in your heart before you go on to the next bead.</source>
        <translation>Beadora führt Sie Gebet für Gebet durch die Andacht. Beten Sie langsam und lassen Sie das Geheimnis jedes Gesätzes in Ihrem Herzen ruhen, bevor Sie zur nächsten Perle weitergehen.</translation>
    </message>
    <message>
        <source>If you have any comments or questions, please write to the Beadora project at %1 or visit its home page at %2 for news.</source>
        <translation>Für Anmerkungen und Fragen schreiben Sie bitte an das Beadora-Projekt unter %1; Neuigkeiten finden Sie auf seiner Homepage %2.</translation>
    </message>
</context>
<context>
    <name>Answers</name>
    <message>
        <source>Lowered to %1 % to fit the screen</source>
        <translation>Auf %1 % verkleinert, damit es auf den Bildschirm passt</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The place will be kept</source>
        <translation>Die Stelle wird gemerkt</translation>
    </message>
    <message>
        <source>The place will not be kept</source>
        <translation>Die Stelle wird nicht gemerkt</translation>
    </message>
    <message>
        <source>Four sets of mysteries</source>
        <translation>Vier Reihen von Geheimnissen</translation>
    </message>
    <message>
        <source>Three sets of mysteries</source>
        <translation>Drei Reihen von Geheimnissen</translation>
    </message>
</context>
<context>
    <name>Beadora</name>
    <message>
        <source>You are at the first prayer of the Beadora.  Click on NEXT PRAYER (or press ALT-N) to go to the next prayer.   Click EXIT (or press ESC) to exit this program.</source>
        <translation>Sie sind beim ersten Gebet von Beadora. Klicken Sie auf NÄCHSTES GEBET (oder drücken Sie ALT-N), um zum nächsten Gebet zu gehen. Klicken Sie auf BEENDEN (oder drücken Sie ESC), um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Beadora For Windows, v.5.0</source>
        <translation>Beadora für Windows, v.5.0</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Previous Prayer</source>
        <translation>&amp;Vorheriges Gebet</translation>
    </message>
    <message>
        <source>&amp;Next Prayer</source>
        <translation>&amp;Nächstes Gebet</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Chaplet</source>
        <translation>Gebetskette</translation>
    </message>
    <message>
        <source>The devotion begins again.</source>
        <translation>Die Andacht beginnt von vorn.</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Now %1 %, lowered from %2 % to fit the screen</source>
        <translation>Jetzt %1 %, verkleinert von %2 %, damit es auf den Bildschirm passt</translation>
    </message>
    <message>
        <source>Now %1 %</source>
        <translation>Jetzt %1 %</translation>
    </message>
    <message>
        <source>The help viewer &quot;winhelp&quot; could not be started: %1 %2.</source>
        <translation>Die Hilfeanzeige „winhelp“ konnte nicht gestartet werden: %1 %2.</translation>
    </message>
    <message>
        <source>The &amp;Mysteries of Light</source>
        <translation>Lichtreiche &amp;Geheimnisse</translation>
    </message>
    <message>
        <source>&amp;Go on where I stopped</source>
        <translation>&amp;Weitermachen, wo ich aufgehört habe</translation>
    </message>
    <message>
        <source>Pray &amp;aloud</source>
        <translation>Laut &amp;beten</translation>
    </message>
    <message>
        <source>Pray aloud: %1</source>
        <translation>Laut beten: %1</translation>
    </message>
    <message>
        <source>left to the screen reader</source>
        <translation>dem Bildschirmleser überlassen</translation>
    </message>
    <message>
        <source>no voice for %1 is installed</source>
        <translation>keine Stimme für %1 installiert</translation>
    </message>
</context>
<context>
    <name>Choices menu</name>
    <message>
        <source>Menu of choices</source>
        <translation>Menü der Einstellungen</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
        <source>&amp;As designed</source>
        <translation>Wie &amp;entworfen</translation>
    </message>
    <message>
        <source>Colo&amp;urs</source>
        <translation>Fa&amp;rben</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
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
        <translation>Führt eine Person Gebet für Gebet durch die Andacht mit ihren fünf
Gesätzen. Das Fenster öffnet sich beim ersten Gebet mit den Geheimnissen des
Tages. Nächstes Gebet (Alt+N) und Vorheriges Gebet (Alt+V) gehen durch die
Andacht, Hilfe (Alt+H) öffnet die Hilfe, Über (Alt+B) das Fenster
„Über Beadora“, und Beenden (Alt+E oder Esc) beendet das Programm.
Es spricht die Sprache der Arbeitsumgebung oder die zuletzt im Menü seines
Fensters gewählte (Rechtsklick, Umschalt+F10 oder die Menütaste).
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the program is ended with Exit or its close box, or after
this help or the version; 1 when the command line is wrong or no display can
be opened.
</source>
        <translation>Rückgabewert: 0, wenn das Programm mit Beenden oder dem Schließfeld beendet
wird oder nach dieser Hilfe oder der Version; 1, wenn die Befehlszeile falsch
ist oder keine Anzeige geöffnet werden kann.
</translation>
    </message>
    <message>
        <source>[options] FILE</source>
        <translation>[Optionen] DATEI</translation>
    </message>
    <message>
        <source>Shows the help file FILE, HTML or plain text, read-only in a window of its own.
Beadora starts it on its help file when Help is pressed.
</source>
        <translation>Zeigt die Hilfedatei DATEI, HTML oder reinen Text, schreibgeschützt in einem
eigenen Fenster. Beadora startet die Anzeige mit seiner Hilfedatei, wenn Hilfe
gedrückt wird.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the help file was shown and its window closed, or after
this help or the version; 1 when no file was named or it could not be shown,
when the command line is wrong, or when no display can be opened.
</source>
        <translation>Rückgabewert: 0, wenn die Hilfedatei gezeigt und ihr Fenster geschlossen
wurde, oder nach dieser Hilfe oder der Version; 1, wenn keine Datei genannt
wurde oder sie nicht gezeigt werden konnte, wenn die Befehlszeile falsch ist
oder keine Anzeige geöffnet werden kann.
</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Aufruf: %1 %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>The value of &apos;-%1&apos; comes as the next argument, as in &apos;-%1 %2&apos;.</source>
        <translation>Der Wert von „-%1“ folgt als nächstes Argument, wie in „-%1 %2“.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;: CODE is one of %2.</source>
        <translation>Unbekannte Sprache „%1“: CODE ist einer von %2.</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>Optionen:
  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden
</translation>
    </message>
    <message>
        <source>  --language CODE
                 start in the language CODE, one of %1,
                 for this run only, without remembering it
</source>
        <translation>  --language CODE
                 in der Sprache CODE starten, einer von %1,
                 nur für diesen Lauf, ohne sie sich zu merken
</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work as well, among them -style NAME, -platform NAME and
-reverse.
</source>
        <translation>Auch die Optionen von Qt selbst wirken, darunter -style NAME, -platform NAME
und -reverse.
</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Beadora project
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 The Beadora project
Lizenz GPL-3.0-or-later: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
</context>
<context>
    <name>Devotion</name>
    <message>
        <source>Sign of the Cross and Apostles&apos; Creed, at the crucifix</source>
        <translation>Kreuzzeichen und Apostolisches Glaubensbekenntnis, am Kreuz</translation>
    </message>
    <message>
        <source>Opening prayers, Our Father</source>
        <translation>Eröffnungsgebete, Vaterunser</translation>
    </message>
    <message>
        <source>Opening prayers, Hail Mary %1 of 3</source>
        <extracomment>%1 is the Hail Mary&apos;s place among the three, 1 to 3.</extracomment>
        <translation>Eröffnungsgebete, Ave Maria %1 von 3</translation>
    </message>
    <message>
        <source>Glory Be, before decade %1</source>
        <extracomment>%1 is the decade that follows, 1 to 5.</extracomment>
        <translation>Ehre sei dem Vater, vor dem %1. Gesätz</translation>
    </message>
    <message>
        <source>Decade %1, Our Father</source>
        <extracomment>%1 is the decade, 1 to 5.</extracomment>
        <translation>%1. Gesätz, Vaterunser</translation>
    </message>
    <message>
        <source>Decade %1, Hail Mary %2 of 10</source>
        <extracomment>%1 is the decade, 1 to 5; %2 the Hail Mary&apos;s place in it, 1 to 10.</extracomment>
        <translation>%1. Gesätz, Ave Maria %2 von 10</translation>
    </message>
    <message>
        <source>Hail, Holy Queen, at the centre medal</source>
        <translation>Salve Regina, an der Mittelmedaille</translation>
    </message>
    <message>
        <source>Closing prayer, at the centre medal</source>
        <translation>Schlussgebet, an der Mittelmedaille</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file %1 could not be opened: it %2.</source>
        <translation>Die Hilfedatei %1 konnte nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>No help file was named. Start the help viewer with the path of a help file.</source>
        <translation>Es wurde keine Hilfedatei genannt. Starten Sie die Hilfeanzeige mit dem Pfad einer Hilfedatei.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>its HTML elements nest more than %1 levels deep</source>
        <translation>ihre HTML-Elemente sind mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>its HTML has a style sheet (a &lt;style&gt; element), which the help viewer does not read</source>
        <translation>ihr HTML enthält ein Stylesheet (ein &lt;style&gt;-Element), das die Hilfeanzeige nicht liest</translation>
    </message>
    <message>
        <source>its HTML has an end tag of an element that holds nothing, such as &lt;/br&gt;</source>
        <translation>ihr HTML hat ein End-Tag eines Elements, das nichts enthält, etwa &lt;/br&gt;</translation>
    </message>
    <message>
        <source>its HTML has a tag without a name, such as &lt;&gt; or a &lt; before a blank or =</source>
        <translation>ihr HTML hat ein Tag ohne Namen, etwa &lt;&gt; oder ein &lt; vor einem Leerzeichen oder =</translation>
    </message>
    <message>
        <source>its HTML spells the name of a tag or of a cell&apos;s span with an entity</source>
        <translation>ihr HTML schreibt den Namen eines Tags oder der Spannweite einer Zelle mit einer Entität</translation>
    </message>
    <message>
        <source>its tables have more than %1 cells, counting rows times columns</source>
        <translation>ihre Tabellen haben mehr als %1 Zellen, Zeilen mal Spalten gezählt</translation>
    </message>
    <message>
        <source>its lists have more than %1 items</source>
        <translation>ihre Listen haben mehr als %1 Einträge</translation>
    </message>
    <message>
        <source>it names more than %1 pictures</source>
        <translation>sie nennt mehr als %1 Bilder</translation>
    </message>
    <message>
        <source>it has more than %1 paragraphs or lines</source>
        <translation>sie hat mehr als %1 Absätze oder Zeilen</translation>
    </message>
    <message>
        <source>its tables are nested more than %1 deep</source>
        <translation>ihre Tabellen sind mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>its tables hold more than %1 paragraphs</source>
        <translation>ihre Tabellen enthalten mehr als %1 Absätze</translation>
    </message>
    <message>
        <source>it uses more than %1 fonts</source>
        <translation>sie verwendet mehr als %1 Schriften</translation>
    </message>
    <message>
        <source>it has a character with more than %1 marks on it</source>
        <translation>sie hat ein Zeichen mit mehr als %1 Zeichen darauf</translation>
    </message>
    <message>
        <source>it is written in more than %1 scripts</source>
        <translation>sie ist in mehr als %1 Schriftsystemen geschrieben</translation>
    </message>
    <message>
        <source>in a narrow window it could be %1 pixels tall, where at most %2 can be shown</source>
        <translation>in einem schmalen Fenster könnte sie %1 Pixel hoch sein, wo höchstens %2 gezeigt werden können</translation>
    </message>
    <message>
        <source>The help file %1 could not be shown: %2.</source>
        <translation>Die Hilfedatei %1 konnte nicht gezeigt werden: %2.</translation>
    </message>
</context>
<context>
    <name>PrayingAloud</name>
    <message>
        <source>the voice does not answer</source>
        <translation>die Stimme antwortet nicht</translation>
    </message>
    <message>
        <source>the voice stopped</source>
        <translation>die Stimme ist verstummt</translation>
    </message>
    <message>
        <source>the voice module is missing</source>
        <translation>das Sprachmodul fehlt</translation>
    </message>
</context>
<context>
    <name>Scripture</name>
    <message>
        <source>Acts</source>
        <comment>abbreviation</comment>
        <translation>Apg</translation>
    </message>
    <message>
        <source>Acts</source>
        <comment>book</comment>
        <translation>Apostelgeschichte</translation>
    </message>
    <message>
        <source>Gal</source>
        <comment>abbreviation</comment>
        <translation>Gal</translation>
    </message>
    <message>
        <source>Galatians</source>
        <comment>book</comment>
        <translation>Galaterbrief</translation>
    </message>
    <message>
        <source>Gn</source>
        <comment>abbreviation</comment>
        <translation>Gen</translation>
    </message>
    <message>
        <source>Genesis</source>
        <comment>book</comment>
        <translation>Genesis</translation>
    </message>
    <message>
        <source>Is</source>
        <comment>abbreviation</comment>
        <translation>Jes</translation>
    </message>
    <message>
        <source>Isaiah</source>
        <comment>book</comment>
        <translation>Jesaja</translation>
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
        <translation>Joh</translation>
    </message>
    <message>
        <source>John</source>
        <comment>book</comment>
        <translation>Johannes</translation>
    </message>
    <message>
        <source>Lk</source>
        <comment>abbreviation</comment>
        <translation>Lk</translation>
    </message>
    <message>
        <source>Luke</source>
        <comment>book</comment>
        <translation>Lukas</translation>
    </message>
    <message>
        <source>Mk</source>
        <comment>abbreviation</comment>
        <translation>Mk</translation>
    </message>
    <message>
        <source>Mark</source>
        <comment>book</comment>
        <translation>Markus</translation>
    </message>
    <message>
        <source>Mt</source>
        <comment>abbreviation</comment>
        <translation>Mt</translation>
    </message>
    <message>
        <source>Matthew</source>
        <comment>book</comment>
        <translation>Matthäus</translation>
    </message>
    <message>
        <source>1 Pt</source>
        <comment>abbreviation</comment>
        <translation>1 Petr</translation>
    </message>
    <message>
        <source>First Peter</source>
        <comment>book</comment>
        <translation>Erster Petrusbrief</translation>
    </message>
    <message>
        <source>Ps</source>
        <comment>abbreviation</comment>
        <translation>Ps</translation>
    </message>
    <message>
        <source>Psalms</source>
        <comment>book</comment>
        <translation>Psalmen</translation>
    </message>
    <message>
        <source>Rv</source>
        <comment>abbreviation</comment>
        <translation>Offb</translation>
    </message>
    <message>
        <source>Revelation</source>
        <comment>book</comment>
        <translation>Offenbarung</translation>
    </message>
    <message>
        <source>%1, chapter %2, verses %3 to %4</source>
        <translation>%1, Kapitel %2, Verse %3 bis %4</translation>
    </message>
    <message>
        <source>%1, chapter %2, verse %3</source>
        <translation>%1, Kapitel %2, Vers %3</translation>
    </message>
    <message>
        <source>%1, chapter %2</source>
        <translation>%1, Kapitel %2</translation>
    </message>
    <message>
        <source>Psalms, chapter %1</source>
        <translation>Psalm %1</translation>
    </message>
</context>
<context>
    <name>Walks</name>
    <message>
        <source>The fi&amp;ve decades</source>
        <translation>Die fü&amp;nf Gesätze</translation>
    </message>
    <message>
        <source>All twent&amp;y mysteries</source>
        <translation>&amp;Alle zwanzig Geheimnisse</translation>
    </message>
    <message>
        <source>The Divine Mercy &amp;chaplet</source>
        <translation>Die Gebets&amp;kette der Göttlichen Barmherzigkeit</translation>
    </message>
    <message>
        <source>No sets of mysteries in this chaplet</source>
        <translation>Keine Geheimnisse in dieser Gebetskette</translation>
    </message>
    <message>
        <source>Opening prayers, Glory Be</source>
        <translation>Eröffnungsgebete, Ehre sei dem Vater</translation>
    </message>
    <message>
        <source>%1, decade %2, Our Father</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5.</extracomment>
        <translation>%1, %2. Gesätz, Vaterunser</translation>
    </message>
    <message>
        <source>%1, decade %2, Hail Mary %3 of 10</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5; %3 the Hail Mary&apos;s place in it, 1 to 10.</extracomment>
        <translation>%1, %2. Gesätz, Ave Maria %3 von 10</translation>
    </message>
    <message>
        <source>%1, decade %2, Glory Be</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5, that the Glory Be closes.</extracomment>
        <translation>%1, %2. Gesätz, Ehre sei dem Vater</translation>
    </message>
    <message>
        <source>Sign of the Cross, at the crucifix</source>
        <translation>Kreuzzeichen, am Kreuz</translation>
    </message>
    <message>
        <source>Opening prayers, Hail Mary</source>
        <translation>Eröffnungsgebete, Ave Maria</translation>
    </message>
    <message>
        <source>Opening prayers, Apostles&apos; Creed</source>
        <translation>Eröffnungsgebete, Apostolisches Glaubensbekenntnis</translation>
    </message>
    <message>
        <source>Decade %1, Eternal Father</source>
        <extracomment>%1 is the decade, 1 to 5.</extracomment>
        <translation>%1. Gesätz, Ewiger Vater</translation>
    </message>
    <message>
        <source>Decade %1, For the sake of his sorrowful Passion %2 of 10</source>
        <extracomment>%1 is the decade, 1 to 5; %2 the small bead&apos;s place in it, 1 to 10.</extracomment>
        <translation>%1. Gesätz, Durch sein schmerzhaftes Leiden %2 von 10</translation>
    </message>
    <message>
        <source>Holy God %1 of 3, at the centre medal</source>
        <extracomment>%1 is the prayer&apos;s place among the three, 1 to 3.</extracomment>
        <translation>Heiliger Gott %1 von 3, an der Mittelmedaille</translation>
    </message>
</context>
<context>
    <name>WholeText</name>
    <message>
        <source>Show long prayers &amp;whole</source>
        <translation>Lange Gebete &amp;vollständig zeigen</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>&amp;Traditional wording: this language has only one</source>
        <translation>&amp;Traditioneller Wortlaut: diese Sprache hat nur einen</translation>
    </message>
    <message>
        <source>&amp;Traditional wording</source>
        <translation>&amp;Traditioneller Wortlaut</translation>
    </message>
</context>
</TS>
