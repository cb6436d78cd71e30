<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>About</name>
    <message>
        <source>About Beadora</source>
        <translation>O programie Beadora</translation>
    </message>
    <message>
        <source>O&amp;k</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Beadora, version 5.0, was made in 1997 by the Beadora project. Its sign is the picture on the right.</source>
        <translation>Beadora, wersja 5.0, została stworzona w 1997 roku przez projekt Beadora. Jej znakiem jest obrazek po prawej.</translation>
    </message>
    <message>
        <source>Beadora leads you through the chaplet one prayer at a time. Pray slowly, and let the mystery of each decade rest in your heart before you go on to the next bead.</source>
        <translation>Beadora prowadzi Cię przez nabożeństwo modlitwa po modlitwie. Módl się powoli i pozwól, by tajemnica każdego dziesiątka spoczęła w Twoim sercu, zanim przejdziesz do następnego paciorka.</translation>
    </message>
    <message>
        <source>If you have any comments or questions, please write to the Beadora project at %1 or visit its home page at %2 for news.</source>
        <translation>Jeśli masz uwagi lub pytania, napisz do projektu Beadora na adres %1 albo odwiedź jego stronę %2, gdzie znajdziesz nowości.</translation>
    </message>
</context>
<context>
    <name>Answers</name>
    <message>
        <source>Lowered to %1 % to fit the screen</source>
        <translation>Zmniejszone do %1 %, aby zmieścić się na ekranie</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The place will be kept</source>
        <translation>Miejsce zostanie zapamiętane</translation>
    </message>
    <message>
        <source>The place will not be kept</source>
        <translation>Miejsce nie zostanie zapamiętane</translation>
    </message>
    <message>
        <source>Four sets of mysteries</source>
        <translation>Cztery części tajemnic</translation>
    </message>
    <message>
        <source>Three sets of mysteries</source>
        <translation>Trzy części tajemnic</translation>
    </message>
</context>
<context>
    <name>Beadora</name>
    <message>
        <source>You are at the first prayer of the Beadora.  Click on NEXT PRAYER (or press ALT-N) to go to the next prayer.   Click EXIT (or press ESC) to exit this program.</source>
        <translation>Jesteś przy pierwszej modlitwie Beadory. Kliknij NASTĘPNA MODLITWA (albo naciśnij ALT-N), aby przejść do następnej modlitwy. Kliknij ZAKOŃCZ (albo naciśnij ESC), aby zakończyć program.</translation>
    </message>
    <message>
        <source>Beadora For Windows, v.5.0</source>
        <translation>Beadora dla Windows, v.5.0</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Previous Prayer</source>
        <translation>&amp;Poprzednia modlitwa</translation>
    </message>
    <message>
        <source>&amp;Next Prayer</source>
        <translation>&amp;Następna modlitwa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Chaplet</source>
        <translation>Koronka</translation>
    </message>
    <message>
        <source>The devotion begins again.</source>
        <translation>Koronka zaczyna się od nowa.</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>Po&amp;większenie</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>Rozmiar &amp;rzeczywisty</translation>
    </message>
    <message>
        <source>Now %1 %, lowered from %2 % to fit the screen</source>
        <translation>Teraz %1 %, zmniejszone z %2 %, aby zmieścić się na ekranie</translation>
    </message>
    <message>
        <source>Now %1 %</source>
        <translation>Teraz %1 %</translation>
    </message>
    <message>
        <source>The help viewer &quot;winhelp&quot; could not be started: %1 %2.</source>
        <translation>Nie udało się uruchomić przeglądarki pomocy „winhelp”: %1 %2.</translation>
    </message>
    <message>
        <source>The &amp;Mysteries of Light</source>
        <translation>&amp;Tajemnice światła</translation>
    </message>
    <message>
        <source>&amp;Go on where I stopped</source>
        <translation>&amp;Kontynuuj od miejsca przerwania</translation>
    </message>
    <message>
        <source>Pray &amp;aloud</source>
        <translation>Modlitwa na &amp;głos</translation>
    </message>
    <message>
        <source>Pray aloud: %1</source>
        <translation>Modlitwa na głos: %1</translation>
    </message>
    <message>
        <source>left to the screen reader</source>
        <translation>czyta czytnik ekranu</translation>
    </message>
    <message>
        <source>no voice for %1 is installed</source>
        <translation>brak zainstalowanego głosu (%1)</translation>
    </message>
</context>
<context>
    <name>Choices menu</name>
    <message>
        <source>Menu of choices</source>
        <translation>Menu ustawień</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Ciemne</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Wysoki kontrast</translation>
    </message>
    <message>
        <source>&amp;As designed</source>
        <translation>Jak &amp;zaprojektowano</translation>
    </message>
    <message>
        <source>Colo&amp;urs</source>
        <translation>Kolo&amp;ry</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>[options]</source>
        <translation>[opcje]</translation>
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
        <translation>Prowadzi jedną osobę, modlitwa po modlitwie, przez nabożeństwo z pięcioma
dziesiątkami. Okno otwiera się przy pierwszej modlitwie z tajemnicami dnia.
Następna modlitwa (Alt+N) i Poprzednia modlitwa (Alt+P) prowadzą przez
nabożeństwo, Pomoc (Alt+C) otwiera pomoc, O programie (Alt+O) okno O programie,
a Zakończ (Alt+Z lub Esc) kończy program.
Mówi językiem pulpitu albo ostatnio wybranym w menu swojego okna (prawy
przycisk myszy, Shift+F10 lub klawisz Menu).
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the program is ended with Exit or its close box, or after
this help or the version; 1 when the command line is wrong or no display can
be opened.
</source>
        <translation>Kod wyjścia: 0, gdy program zakończono przyciskiem Zakończ lub zamykając okno,
albo po tej pomocy lub wersji; 1, gdy wiersz poleceń jest błędny albo nie można
otworzyć ekranu.
</translation>
    </message>
    <message>
        <source>[options] FILE</source>
        <translation>[opcje] PLIK</translation>
    </message>
    <message>
        <source>Shows the help file FILE, HTML or plain text, read-only in a window of its own.
Beadora starts it on its help file when Help is pressed.
</source>
        <translation>Pokazuje plik pomocy PLIK, w HTML lub zwykłym tekście, tylko do odczytu, we
własnym oknie. Beadora uruchamia ją ze swoim plikiem pomocy po naciśnięciu
Pomoc.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the help file was shown and its window closed, or after
this help or the version; 1 when no file was named or it could not be shown,
when the command line is wrong, or when no display can be opened.
</source>
        <translation>Kod wyjścia: 0, gdy plik pomocy został pokazany, a jego okno zamknięte, albo
po tej pomocy lub wersji; 1, gdy nie podano pliku lub nie dało się go pokazać,
gdy wiersz poleceń jest błędny albo nie można otworzyć ekranu.
</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Użycie: %1 %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Polecenie „%1 --help” poda więcej informacji.</translation>
    </message>
    <message>
        <source>The value of &apos;-%1&apos; comes as the next argument, as in &apos;-%1 %2&apos;.</source>
        <translation>Wartość „-%1” podaje się jako następny argument, jak w „-%1 %2”.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;: CODE is one of %2.</source>
        <translation>Nieznany język „%1”: KOD to jeden z %2.</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>Opcje:
  -h, --help     pokazuje tę pomoc i kończy
  -v, --version  pokazuje wersję i kończy
</translation>
    </message>
    <message>
        <source>  --language CODE
                 start in the language CODE, one of %1,
                 for this run only, without remembering it
</source>
        <translation>  --language KOD
                 uruchamia w języku KOD, jednym z %1,
                 tylko tym razem, bez zapamiętywania
</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work as well, among them -style NAME, -platform NAME and
-reverse.
</source>
        <translation>Działają też własne opcje Qt, wśród nich -style NAZWA, -platform NAZWA
i -reverse.
</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Beadora project
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 The Beadora project
Licencja GPL-3.0-or-later: GNU GPL w wersji 3 lub późniejszej &lt;https://gnu.org/licenses/gpl.html&gt;.
To jest wolne oprogramowanie: wolno je zmieniać i rozpowszechniać.
Nie ma ŻADNEJ GWARANCJI w granicach dozwolonych przez prawo.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
</context>
<context>
    <name>Devotion</name>
    <message>
        <source>Sign of the Cross and Apostles&apos; Creed, at the crucifix</source>
        <translation>Znak krzyża i Skład Apostolski, przy krzyżyku</translation>
    </message>
    <message>
        <source>Opening prayers, Our Father</source>
        <translation>Modlitwy wstępne, Ojcze nasz</translation>
    </message>
    <message>
        <source>Opening prayers, Hail Mary %1 of 3</source>
        <extracomment>%1 is the Hail Mary&apos;s place among the three, 1 to 3.</extracomment>
        <translation>Modlitwy wstępne, Zdrowaś Maryjo %1 z 3</translation>
    </message>
    <message>
        <source>Glory Be, before decade %1</source>
        <extracomment>%1 is the decade that follows, 1 to 5.</extracomment>
        <translation>Chwała Ojcu, przed dziesiątkiem %1</translation>
    </message>
    <message>
        <source>Decade %1, Our Father</source>
        <extracomment>%1 is the decade, 1 to 5.</extracomment>
        <translation>Dziesiątek %1, Ojcze nasz</translation>
    </message>
    <message>
        <source>Decade %1, Hail Mary %2 of 10</source>
        <extracomment>%1 is the decade, 1 to 5; %2 the Hail Mary&apos;s place in it, 1 to 10.</extracomment>
        <translation>Dziesiątek %1, Zdrowaś Maryjo %2 z 10</translation>
    </message>
    <message>
        <source>Hail, Holy Queen, at the centre medal</source>
        <translation>Witaj Królowo, przy środkowym medaliku</translation>
    </message>
    <message>
        <source>Closing prayer, at the centre medal</source>
        <translation>Modlitwa końcowa, przy środkowym medaliku</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file %1 could not be opened: it %2.</source>
        <translation>Nie udało się otworzyć pliku pomocy %1 (%2).</translation>
    </message>
    <message>
        <source>No help file was named. Start the help viewer with the path of a help file.</source>
        <translation>Nie podano pliku pomocy. Uruchom przeglądarkę pomocy ze ścieżką pliku pomocy.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>its HTML elements nest more than %1 levels deep</source>
        <translation>jego elementy HTML są zagnieżdżone na więcej niż %1 poziomów</translation>
    </message>
    <message>
        <source>its HTML has a style sheet (a &lt;style&gt; element), which the help viewer does not read</source>
        <translation>jego HTML zawiera arkusz stylów (element &lt;style&gt;), którego przeglądarka pomocy nie czyta</translation>
    </message>
    <message>
        <source>its HTML has an end tag of an element that holds nothing, such as &lt;/br&gt;</source>
        <translation>jego HTML ma znacznik zamykający elementu, który nic nie zawiera, na przykład &lt;/br&gt;</translation>
    </message>
    <message>
        <source>its HTML has a tag without a name, such as &lt;&gt; or a &lt; before a blank or =</source>
        <translation>jego HTML ma znacznik bez nazwy, na przykład &lt;&gt; albo &lt; przed spacją lub znakiem =</translation>
    </message>
    <message>
        <source>its HTML spells the name of a tag or of a cell&apos;s span with an entity</source>
        <translation>jego HTML zapisuje nazwę znacznika lub zakresu komórki za pomocą encji</translation>
    </message>
    <message>
        <source>its tables have more than %1 cells, counting rows times columns</source>
        <translation>jego tabele mają więcej niż %1 komórek, licząc wiersze razy kolumny</translation>
    </message>
    <message>
        <source>its lists have more than %1 items</source>
        <translation>jego listy mają więcej niż %1 pozycji</translation>
    </message>
    <message>
        <source>it names more than %1 pictures</source>
        <translation>wymienia więcej niż %1 obrazów</translation>
    </message>
    <message>
        <source>it has more than %1 paragraphs or lines</source>
        <translation>ma więcej niż %1 akapitów lub wierszy</translation>
    </message>
    <message>
        <source>its tables are nested more than %1 deep</source>
        <translation>jego tabele są zagnieżdżone na więcej niż %1 poziomów</translation>
    </message>
    <message>
        <source>its tables hold more than %1 paragraphs</source>
        <translation>jego tabele zawierają więcej niż %1 akapitów</translation>
    </message>
    <message>
        <source>it uses more than %1 fonts</source>
        <translation>używa więcej niż %1 czcionek</translation>
    </message>
    <message>
        <source>it has a character with more than %1 marks on it</source>
        <translation>ma znak z więcej niż %1 znakami diakrytycznymi</translation>
    </message>
    <message>
        <source>it is written in more than %1 scripts</source>
        <translation>jest zapisany w więcej niż %1 pismach</translation>
    </message>
    <message>
        <source>in a narrow window it could be %1 pixels tall, where at most %2 can be shown</source>
        <translation>w wąskim oknie mógłby mieć %1 pikseli wysokości, a pokazać można najwyżej %2</translation>
    </message>
    <message>
        <source>The help file %1 could not be shown: %2.</source>
        <translation>Nie udało się pokazać pliku pomocy %1: %2.</translation>
    </message>
</context>
<context>
    <name>PrayingAloud</name>
    <message>
        <source>the voice does not answer</source>
        <translation>głos nie odpowiada</translation>
    </message>
    <message>
        <source>the voice stopped</source>
        <translation>głos przestał działać</translation>
    </message>
    <message>
        <source>the voice module is missing</source>
        <translation>brak modułu głosu</translation>
    </message>
</context>
<context>
    <name>Scripture</name>
    <message>
        <source>Acts</source>
        <comment>abbreviation</comment>
        <translation>Dz</translation>
    </message>
    <message>
        <source>Acts</source>
        <comment>book</comment>
        <translation>Dzieje Apostolskie</translation>
    </message>
    <message>
        <source>Gal</source>
        <comment>abbreviation</comment>
        <translation>Ga</translation>
    </message>
    <message>
        <source>Galatians</source>
        <comment>book</comment>
        <translation>List do Galatów</translation>
    </message>
    <message>
        <source>Gn</source>
        <comment>abbreviation</comment>
        <translation>Rdz</translation>
    </message>
    <message>
        <source>Genesis</source>
        <comment>book</comment>
        <translation>Księga Rodzaju</translation>
    </message>
    <message>
        <source>Is</source>
        <comment>abbreviation</comment>
        <translation>Iz</translation>
    </message>
    <message>
        <source>Isaiah</source>
        <comment>book</comment>
        <translation>Księga Izajasza</translation>
    </message>
    <message>
        <source>Jdt</source>
        <comment>abbreviation</comment>
        <translation>Jdt</translation>
    </message>
    <message>
        <source>Judith</source>
        <comment>book</comment>
        <translation>Księga Judyty</translation>
    </message>
    <message>
        <source>Jn</source>
        <comment>abbreviation</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>John</source>
        <comment>book</comment>
        <translation>Ewangelia według świętego Jana</translation>
    </message>
    <message>
        <source>Lk</source>
        <comment>abbreviation</comment>
        <translation>Łk</translation>
    </message>
    <message>
        <source>Luke</source>
        <comment>book</comment>
        <translation>Ewangelia według świętego Łukasza</translation>
    </message>
    <message>
        <source>Mk</source>
        <comment>abbreviation</comment>
        <translation>Mk</translation>
    </message>
    <message>
        <source>Mark</source>
        <comment>book</comment>
        <translation>Ewangelia według świętego Marka</translation>
    </message>
    <message>
        <source>Mt</source>
        <comment>abbreviation</comment>
        <translation>Mt</translation>
    </message>
    <message>
        <source>Matthew</source>
        <comment>book</comment>
        <translation>Ewangelia według świętego Mateusza</translation>
    </message>
    <message>
        <source>1 Pt</source>
        <comment>abbreviation</comment>
        <translation>1 P</translation>
    </message>
    <message>
        <source>First Peter</source>
        <comment>book</comment>
        <translation>Pierwszy List świętego Piotra</translation>
    </message>
    <message>
        <source>Ps</source>
        <comment>abbreviation</comment>
        <translation>Ps</translation>
    </message>
    <message>
        <source>Psalms</source>
        <comment>book</comment>
        <translation>Księga Psalmów</translation>
    </message>
    <message>
        <source>Rv</source>
        <comment>abbreviation</comment>
        <translation>Ap</translation>
    </message>
    <message>
        <source>Revelation</source>
        <comment>book</comment>
        <translation>Apokalipsa świętego Jana</translation>
    </message>
    <message>
        <source>%1, chapter %2, verses %3 to %4</source>
        <translation>%1, rozdział %2, wersety od %3 do %4</translation>
    </message>
    <message>
        <source>%1, chapter %2, verse %3</source>
        <translation>%1, rozdział %2, werset %3</translation>
    </message>
    <message>
        <source>%1, chapter %2</source>
        <translation>%1, rozdział %2</translation>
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
        <translation>Pięć d&amp;ziesiątków</translation>
    </message>
    <message>
        <source>All twent&amp;y mysteries</source>
        <translation>Wszystkie dw&amp;adzieścia tajemnic</translation>
    </message>
    <message>
        <source>The Divine Mercy &amp;chaplet</source>
        <translation>Koronka do &amp;Miłosierdzia Bożego</translation>
    </message>
    <message>
        <source>No sets of mysteries in this chaplet</source>
        <translation>Ta koronka nie ma tajemnic</translation>
    </message>
    <message>
        <source>Opening prayers, Glory Be</source>
        <translation>Modlitwy wstępne, Chwała Ojcu</translation>
    </message>
    <message>
        <source>%1, decade %2, Our Father</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5.</extracomment>
        <translation>%1, dziesiątek %2, Ojcze nasz</translation>
    </message>
    <message>
        <source>%1, decade %2, Hail Mary %3 of 10</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5; %3 the Hail Mary&apos;s place in it, 1 to 10.</extracomment>
        <translation>%1, dziesiątek %2, Zdrowaś Maryjo %3 z 10</translation>
    </message>
    <message>
        <source>%1, decade %2, Glory Be</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5, that the Glory Be closes.</extracomment>
        <translation>%1, dziesiątek %2, Chwała Ojcu</translation>
    </message>
    <message>
        <source>Sign of the Cross, at the crucifix</source>
        <translation>Znak krzyża, przy krzyżyku</translation>
    </message>
    <message>
        <source>Opening prayers, Hail Mary</source>
        <translation>Modlitwy wstępne, Zdrowaś Maryjo</translation>
    </message>
    <message>
        <source>Opening prayers, Apostles&apos; Creed</source>
        <translation>Modlitwy wstępne, Skład Apostolski</translation>
    </message>
    <message>
        <source>Decade %1, Eternal Father</source>
        <extracomment>%1 is the decade, 1 to 5.</extracomment>
        <translation>Dziesiątek %1, Ojcze Przedwieczny</translation>
    </message>
    <message>
        <source>Decade %1, For the sake of his sorrowful Passion %2 of 10</source>
        <extracomment>%1 is the decade, 1 to 5; %2 the small bead&apos;s place in it, 1 to 10.</extracomment>
        <translation>Dziesiątek %1, Dla Jego bolesnej Męki %2 z 10</translation>
    </message>
    <message>
        <source>Holy God %1 of 3, at the centre medal</source>
        <extracomment>%1 is the prayer&apos;s place among the three, 1 to 3.</extracomment>
        <translation>Święty Boże %1 z 3, przy środkowym medaliku</translation>
    </message>
</context>
<context>
    <name>WholeText</name>
    <message>
        <source>Show long prayers &amp;whole</source>
        <translation>Pokazuj długie modlitwy w &amp;całości</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>&amp;Traditional wording: this language has only one</source>
        <translation>Tradycyjne &amp;brzmienie: ten język ma tylko jedno</translation>
    </message>
    <message>
        <source>&amp;Traditional wording</source>
        <translation>Tradycyjne &amp;brzmienie</translation>
    </message>
</context>
</TS>
