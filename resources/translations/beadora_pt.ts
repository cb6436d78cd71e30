<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>About</name>
    <message>
        <source>About Beadora</source>
        <translation>Sobre o Beadora</translation>
    </message>
    <message>
        <source>O&amp;k</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Beadora, version 5.0, was made in 1997 by the Beadora project. Its sign is the picture on the right.</source>
        <translation>Beadora, versão 5.0, foi feito em 1997 pelo projeto Beadora. O seu sinal é a imagem à direita.</translation>
    </message>
    <message>
        <source>Beadora leads you through the chaplet one prayer at a time. Pray slowly, and let the mystery of each decade rest in your heart before you go on to the next bead.</source>
        <translation>Com o Beadora, o terço é rezado uma oração de cada vez. Reze devagar e deixe o mistério de cada dezena repousar no seu coração antes de passar à conta seguinte.</translation>
    </message>
    <message>
        <source>If you have any comments or questions, please write to the Beadora project at %1 or visit its home page at %2 for news.</source>
        <translation>Se tiver comentários ou perguntas, escreva ao projeto Beadora para %1 ou visite a sua página %2 para ver as novidades.</translation>
    </message>
</context>
<context>
    <name>Answers</name>
    <message>
        <source>Lowered to %1 % to fit the screen</source>
        <translation>Reduzido a %1 % para caber na tela</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The place will be kept</source>
        <translation>O lugar será guardado</translation>
    </message>
    <message>
        <source>The place will not be kept</source>
        <translation>O lugar não será guardado</translation>
    </message>
    <message>
        <source>Four sets of mysteries</source>
        <translation>Quatro conjuntos de mistérios</translation>
    </message>
    <message>
        <source>Three sets of mysteries</source>
        <translation>Três conjuntos de mistérios</translation>
    </message>
</context>
<context>
    <name>Beadora</name>
    <message>
        <source>You are at the first prayer of the Beadora.  Click on NEXT PRAYER (or press ALT-N) to go to the next prayer.   Click EXIT (or press ESC) to exit this program.</source>
        <translation>Está na primeira oração do Beadora. Clique em PRÓXIMA ORAÇÃO (ou pressione ALT-P) para passar à oração seguinte. Clique em SAIR (ou pressione ESC) para sair deste programa.</translation>
    </message>
    <message>
        <source>Beadora For Windows, v.5.0</source>
        <translation>Beadora para Windows, v.5.0</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>S&amp;obre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Previous Prayer</source>
        <translation>Oração &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Next Prayer</source>
        <translation>&amp;Próxima oração</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Chaplet</source>
        <translation>Terço</translation>
    </message>
    <message>
        <source>The devotion begins again.</source>
        <translation>O terço recomeça.</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Tamanho</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>Tamanho &amp;normal</translation>
    </message>
    <message>
        <source>Now %1 %, lowered from %2 % to fit the screen</source>
        <translation>Agora %1 %, reduzido de %2 % para caber na tela</translation>
    </message>
    <message>
        <source>Now %1 %</source>
        <translation>Agora %1 %</translation>
    </message>
    <message>
        <source>The help viewer &quot;winhelp&quot; could not be started: %1 %2.</source>
        <translation>Não foi possível iniciar o visualizador de ajuda “winhelp”: %1 %2.</translation>
    </message>
    <message>
        <source>The &amp;Mysteries of Light</source>
        <translation>&amp;Mistérios Luminosos</translation>
    </message>
    <message>
        <source>&amp;Go on where I stopped</source>
        <translation>&amp;Continuar onde parei</translation>
    </message>
    <message>
        <source>Pray &amp;aloud</source>
        <translation>&amp;Rezar em voz alta</translation>
    </message>
    <message>
        <source>Pray aloud: %1</source>
        <translation>Rezar em voz alta: %1</translation>
    </message>
    <message>
        <source>left to the screen reader</source>
        <translation>a cargo do leitor de tela</translation>
    </message>
    <message>
        <source>no voice for %1 is installed</source>
        <translation>não há nenhuma voz instalada (%1)</translation>
    </message>
</context>
<context>
    <name>Choices menu</name>
    <message>
        <source>Menu of choices</source>
        <translation>Menu de opções</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Escuro</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Alto contraste</translation>
    </message>
    <message>
        <source>&amp;As designed</source>
        <translation>Como foi &amp;concebido</translation>
    </message>
    <message>
        <source>Colo&amp;urs</source>
        <translation>Esquem&amp;a de cores</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>[options]</source>
        <translation>[opções]</translation>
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
        <translation>Guia uma pessoa, uma oração de cada vez, pelo terço de cinco dezenas. A janela
abre na primeira oração com os mistérios do dia. Próxima oração (Alt+P) e
Oração anterior (Alt+A) percorrem o terço, Ajuda (Alt+U) abre a ajuda, Sobre
(Alt+O) a janela Sobre, e Sair (Alt+S ou Esc) termina o programa.
Fala o idioma do sistema, ou o último escolhido no menu da sua janela (clique
direito, Shift+F10 ou a tecla Menu).
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the program is ended with Exit or its close box, or after
this help or the version; 1 when the command line is wrong or no display can
be opened.
</source>
        <translation>Estado de saída: 0 quando o programa termina com Sair ou o botão de fechar, ou
após esta ajuda ou a versão; 1 quando a linha de comando está errada ou não é
possível abrir a tela.
</translation>
    </message>
    <message>
        <source>[options] FILE</source>
        <translation>[opções] ARQUIVO</translation>
    </message>
    <message>
        <source>Shows the help file FILE, HTML or plain text, read-only in a window of its own.
Beadora starts it on its help file when Help is pressed.
</source>
        <translation>Mostra o arquivo de ajuda ARQUIVO, em HTML ou texto simples, somente leitura,
numa janela própria. O Beadora o inicia com seu arquivo de ajuda quando Ajuda
é pressionado.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the help file was shown and its window closed, or after
this help or the version; 1 when no file was named or it could not be shown,
when the command line is wrong, or when no display can be opened.
</source>
        <translation>Estado de saída: 0 quando o arquivo de ajuda foi mostrado e sua janela fechada,
ou após esta ajuda ou a versão; 1 quando nenhum arquivo foi indicado ou ele não
pôde ser mostrado, quando a linha de comando está errada ou quando não é
possível abrir a tela.
</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Uso: %1 %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Experimente “%1 --help” para mais informações.</translation>
    </message>
    <message>
        <source>The value of &apos;-%1&apos; comes as the next argument, as in &apos;-%1 %2&apos;.</source>
        <translation>O valor de “-%1” vem como o argumento seguinte, como em “-%1 %2”.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;: CODE is one of %2.</source>
        <translation>Idioma desconhecido “%1”: CÓDIGO é um de %2.</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>Opções:
  -h, --help     mostra esta ajuda e sai
  -v, --version  mostra a versão e sai
</translation>
    </message>
    <message>
        <source>  --language CODE
                 start in the language CODE, one of %1,
                 for this run only, without remembering it
</source>
        <translation>  --language CÓDIGO
                 começa no idioma CÓDIGO, um de %1,
                 só desta vez, sem guardá-lo
</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work as well, among them -style NAME, -platform NAME and
-reverse.
</source>
        <translation>As opções do próprio Qt também funcionam, entre elas -style NOME,
-platform NOME e -reverse.
</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Beadora project
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 The Beadora project
Licença GPL-3.0-or-later: GNU GPL versão 3 ou posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Este é um software livre: você é livre para alterá-lo e redistribuí-lo.
NÃO HÁ GARANTIA, na medida permitida pela lei.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
</context>
<context>
    <name>Devotion</name>
    <message>
        <source>Sign of the Cross and Apostles&apos; Creed, at the crucifix</source>
        <translation>Sinal da cruz e Credo dos Apóstolos, no crucifixo</translation>
    </message>
    <message>
        <source>Opening prayers, Our Father</source>
        <translation>Orações iniciais, Pai-Nosso</translation>
    </message>
    <message>
        <source>Opening prayers, Hail Mary %1 of 3</source>
        <extracomment>%1 is the Hail Mary&apos;s place among the three, 1 to 3.</extracomment>
        <translation>Orações iniciais, Ave-Maria %1 de 3</translation>
    </message>
    <message>
        <source>Glory Be, before decade %1</source>
        <extracomment>%1 is the decade that follows, 1 to 5.</extracomment>
        <translation>Glória, antes da dezena %1</translation>
    </message>
    <message>
        <source>Decade %1, Our Father</source>
        <extracomment>%1 is the decade, 1 to 5.</extracomment>
        <translation>Dezena %1, Pai-Nosso</translation>
    </message>
    <message>
        <source>Decade %1, Hail Mary %2 of 10</source>
        <extracomment>%1 is the decade, 1 to 5; %2 the Hail Mary&apos;s place in it, 1 to 10.</extracomment>
        <translation>Dezena %1, Ave-Maria %2 de 10</translation>
    </message>
    <message>
        <source>Hail, Holy Queen, at the centre medal</source>
        <translation>Salve-Rainha, na medalha central</translation>
    </message>
    <message>
        <source>Closing prayer, at the centre medal</source>
        <translation>Oração final, na medalha central</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file %1 could not be opened: it %2.</source>
        <translation>Não foi possível abrir o arquivo de ajuda %1 (%2).</translation>
    </message>
    <message>
        <source>No help file was named. Start the help viewer with the path of a help file.</source>
        <translation>Nenhum arquivo de ajuda foi indicado. Inicie o visualizador de ajuda com o caminho de um arquivo de ajuda.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>its HTML elements nest more than %1 levels deep</source>
        <translation>os seus elementos HTML aninham-se a mais de %1 níveis de profundidade</translation>
    </message>
    <message>
        <source>its HTML has a style sheet (a &lt;style&gt; element), which the help viewer does not read</source>
        <translation>o seu HTML tem uma folha de estilo (um elemento &lt;style&gt;), que o visualizador de ajuda não lê</translation>
    </message>
    <message>
        <source>its HTML has an end tag of an element that holds nothing, such as &lt;/br&gt;</source>
        <translation>o seu HTML tem uma etiqueta de fecho de um elemento que não contém nada, como &lt;/br&gt;</translation>
    </message>
    <message>
        <source>its HTML has a tag without a name, such as &lt;&gt; or a &lt; before a blank or =</source>
        <translation>o seu HTML tem uma etiqueta sem nome, como &lt;&gt; ou um &lt; antes de um espaço ou de =</translation>
    </message>
    <message>
        <source>its HTML spells the name of a tag or of a cell&apos;s span with an entity</source>
        <translation>o seu HTML escreve o nome de uma etiqueta ou da extensão de uma célula com uma entidade</translation>
    </message>
    <message>
        <source>its tables have more than %1 cells, counting rows times columns</source>
        <translation>as suas tabelas têm mais de %1 células, contando linhas vezes colunas</translation>
    </message>
    <message>
        <source>its lists have more than %1 items</source>
        <translation>as suas listas têm mais de %1 itens</translation>
    </message>
    <message>
        <source>it names more than %1 pictures</source>
        <translation>nomeia mais de %1 imagens</translation>
    </message>
    <message>
        <source>it has more than %1 paragraphs or lines</source>
        <translation>tem mais de %1 parágrafos ou linhas</translation>
    </message>
    <message>
        <source>its tables are nested more than %1 deep</source>
        <translation>as suas tabelas aninham-se a mais de %1 níveis</translation>
    </message>
    <message>
        <source>its tables hold more than %1 paragraphs</source>
        <translation>as suas tabelas contêm mais de %1 parágrafos</translation>
    </message>
    <message>
        <source>it uses more than %1 fonts</source>
        <translation>usa mais de %1 tipos de letra</translation>
    </message>
    <message>
        <source>it has a character with more than %1 marks on it</source>
        <translation>tem um caractere com mais de %1 sinais</translation>
    </message>
    <message>
        <source>it is written in more than %1 scripts</source>
        <translation>está escrito em mais de %1 escritas</translation>
    </message>
    <message>
        <source>in a narrow window it could be %1 pixels tall, where at most %2 can be shown</source>
        <translation>numa janela estreita poderia ter %1 pixels de altura, quando se podem mostrar no máximo %2</translation>
    </message>
    <message>
        <source>The help file %1 could not be shown: %2.</source>
        <translation>Não foi possível mostrar o arquivo de ajuda %1: %2.</translation>
    </message>
</context>
<context>
    <name>PrayingAloud</name>
    <message>
        <source>the voice does not answer</source>
        <translation>a voz não responde</translation>
    </message>
    <message>
        <source>the voice stopped</source>
        <translation>a voz parou</translation>
    </message>
    <message>
        <source>the voice module is missing</source>
        <translation>falta o módulo de voz</translation>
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
        <translation>Atos dos Apóstolos</translation>
    </message>
    <message>
        <source>Gal</source>
        <comment>abbreviation</comment>
        <translation>Gl</translation>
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
        <translation>Gênesis</translation>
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
        <translation>Jt</translation>
    </message>
    <message>
        <source>Judith</source>
        <comment>book</comment>
        <translation>Judite</translation>
    </message>
    <message>
        <source>Jn</source>
        <comment>abbreviation</comment>
        <translation>Jo</translation>
    </message>
    <message>
        <source>John</source>
        <comment>book</comment>
        <translation>João</translation>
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
        <translation>Mateus</translation>
    </message>
    <message>
        <source>1 Pt</source>
        <comment>abbreviation</comment>
        <translation>1 Pd</translation>
    </message>
    <message>
        <source>First Peter</source>
        <comment>book</comment>
        <translation>Primeira carta de Pedro</translation>
    </message>
    <message>
        <source>Ps</source>
        <comment>abbreviation</comment>
        <translation>Sl</translation>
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
        <translation>Apocalipse</translation>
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
        <translation>As cinco de&amp;zenas</translation>
    </message>
    <message>
        <source>All twent&amp;y mysteries</source>
        <translation>Os &amp;vinte mistérios</translation>
    </message>
    <message>
        <source>The Divine Mercy &amp;chaplet</source>
        <translation>O terço da Divi&amp;na Misericórdia</translation>
    </message>
    <message>
        <source>No sets of mysteries in this chaplet</source>
        <translation>Não há mistérios neste terço</translation>
    </message>
    <message>
        <source>Opening prayers, Glory Be</source>
        <translation>Orações iniciais, Glória</translation>
    </message>
    <message>
        <source>%1, decade %2, Our Father</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5.</extracomment>
        <translation>%1, dezena %2, Pai-Nosso</translation>
    </message>
    <message>
        <source>%1, decade %2, Hail Mary %3 of 10</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5; %3 the Hail Mary&apos;s place in it, 1 to 10.</extracomment>
        <translation>%1, dezena %2, Ave-Maria %3 de 10</translation>
    </message>
    <message>
        <source>%1, decade %2, Glory Be</source>
        <extracomment>%1 is the set of mysteries, %2 the decade, 1 to 5, that the Glory Be closes.</extracomment>
        <translation>%1, dezena %2, Glória</translation>
    </message>
    <message>
        <source>Sign of the Cross, at the crucifix</source>
        <translation>Sinal da cruz, no crucifixo</translation>
    </message>
    <message>
        <source>Opening prayers, Hail Mary</source>
        <translation>Orações iniciais, Ave-Maria</translation>
    </message>
    <message>
        <source>Opening prayers, Apostles&apos; Creed</source>
        <translation>Orações iniciais, Credo dos Apóstolos</translation>
    </message>
    <message>
        <source>Decade %1, Eternal Father</source>
        <extracomment>%1 is the decade, 1 to 5.</extracomment>
        <translation>Dezena %1, Eterno Pai</translation>
    </message>
    <message>
        <source>Decade %1, For the sake of his sorrowful Passion %2 of 10</source>
        <extracomment>%1 is the decade, 1 to 5; %2 the small bead&apos;s place in it, 1 to 10.</extracomment>
        <translation>Dezena %1, Pela sua dolorosa Paixão %2 de 10</translation>
    </message>
    <message>
        <source>Holy God %1 of 3, at the centre medal</source>
        <extracomment>%1 is the prayer&apos;s place among the three, 1 to 3.</extracomment>
        <translation>Deus Santo %1 de 3, na medalha central</translation>
    </message>
</context>
<context>
    <name>WholeText</name>
    <message>
        <source>Show long prayers &amp;whole</source>
        <translation>Ver as orações lon&amp;gas por inteiro</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>&amp;Traditional wording: this language has only one</source>
        <translation>Te&amp;xto tradicional: esta língua tem um só</translation>
    </message>
    <message>
        <source>&amp;Traditional wording</source>
        <translation>Te&amp;xto tradicional</translation>
    </message>
</context>
</TS>
