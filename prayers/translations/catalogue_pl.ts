<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>In the name of the Father, and of the Son, and of the Holy Spirit.</source>
        <translation>W imię Ojca i Syna, i Ducha Świętego.</translation>
    </message>
    <message>
        <source>I believe in God, the Father almighty, creator of heaven and earth; and in Jesus Christ, his only Son, our Lord, who was conceived by the Holy Spirit, born of the Virgin Mary, suffered under Pontius Pilate, was crucified, died, and was buried.  He descended into hell; on the third day he rose again from the dead; he ascended into heaven, and is seated at the right hand of God the Father almighty; from thence he shall come to judge the living and the dead.  I believe in the Holy Spirit, the holy Catholic Church, the communion of saints, the forgiveness of sins, the resurrection of the body, and life everlasting.  Amen.</source>
        <translation>Wierzę w Boga, Ojca wszechmogącego, Stworzyciela nieba i ziemi. I w Jezusa Chrystusa, Syna Jego jedynego, Pana naszego, który się począł z Ducha Świętego, narodził się z Maryi Panny, umęczon pod Ponckim Piłatem, ukrzyżowan, umarł i pogrzebion; zstąpił do piekieł, trzeciego dnia zmartwychwstał, wstąpił na niebiosa, siedzi po prawicy Boga Ojca wszechmogącego; stamtąd przyjdzie sądzić żywych i umarłych. Wierzę w Ducha Świętego, święty Kościół powszechny, świętych obcowanie, grzechów odpuszczenie, ciała zmartwychwstanie, żywot wieczny. Amen.</translation>
    </message>
    <message>
        <source>Our Father, who art in heaven, hallowed be thy name; thy kingdom come; thy will be done on earth as it is in heaven.  Give us this day our daily bread; and forgive us our trespasses, as we forgive those who trespass against us; and lead us not into temptation, but deliver us from evil.</source>
        <translation>Ojcze nasz, któryś jest w niebie, święć się imię Twoje, przyjdź królestwo Twoje, bądź wola Twoja jako w niebie, tak i na ziemi. Chleba naszego powszedniego daj nam dzisiaj i odpuść nam nasze winy, jako i my odpuszczamy naszym winowajcom, i nie wódź nas na pokuszenie, ale nas zbaw ode złego.</translation>
    </message>
    <message>
        <source>Hail Mary, full of grace, the Lord is with thee; blessed art thou among women, and blessed is the fruit of thy womb, Jesus. Holy Mary, Mother of God, pray for us sinners, now and at the hour of our death. Amen.</source>
        <translation>Zdrowaś Maryjo, łaski pełna, Pan z Tobą, błogosławionaś Ty między niewiastami i błogosławiony owoc żywota Twojego, Jezus. Święta Maryjo, Matko Boża, módl się za nami grzesznymi teraz i w godzinę śmierci naszej. Amen.</translation>
    </message>
    <message>
        <source>Glory be to the Father, the Son, and to the Holy Spirit. As it was in the beginning, is now, and ever shall be, world without end. Amen.</source>
        <translation>Chwała Ojcu i Synowi, i Duchowi Świętemu. Jak była na początku, teraz i zawsze, i na wieki wieków. Amen.</translation>
    </message>
    <message>
        <source>Oh My Jesus, Forgive us our sins, save us from the fires of hell, lead all souls to heaven, especially those who are in most need of thy mercy.</source>
        <translation>O mój Jezu, przebacz nam nasze grzechy, zachowaj nas od ognia piekielnego, zaprowadź wszystkie dusze do nieba i dopomóż szczególnie tym, którzy najbardziej potrzebują Twojego miłosierdzia.</translation>
    </message>
    <message>
        <source>Hail, holy Queen, Mother of mercy; hail, our life, our sweetness, and our hope. To thee do we cry, poor banished children of Eve; to thee do we send up our sighs, mourning and weeping in this valley of tears. Turn, then, most gracious advocate, thine eyes of mercy toward us; and after this our exile, show unto us the blessed fruit of thy womb, Jesus. O clement, O loving, O sweet Virgin Mary.</source>
        <translation>Witaj, Królowo, Matko Miłosierdzia, życie, słodyczy i nadziejo nasza, witaj! Do Ciebie wołamy wygnańcy, synowie Ewy; do Ciebie wzdychamy, jęcząc i płacząc na tym łez padole. Przeto, Orędowniczko nasza, one miłosierne oczy Twoje na nas zwróć, a Jezusa, błogosławiony owoc żywota Twojego, po tym wygnaniu nam okaż. O łaskawa, o litościwa, o słodka Panno Maryjo!</translation>
    </message>
    <message>
        <source>Oh God, whose only-begotten Son, by his Life, Death, and Resurrection, has purchased for us the rewards of eternal life; grant, we beseech thee, that meditating upon these mysteries of the most holy chaplet of the Blessed Virgin Mary, we may imitate what they contain and obtain what they promise, through the same Christ our Lord. Amen.</source>
        <translation>Boże, którego Jednorodzony Syn swoim życiem, śmiercią i zmartwychwstaniem zgotował nam nagrodę zbawienia wiecznego, daj nam, prosimy, abyśmy, rozważając te tajemnice najświętszej koronki Błogosławionej Maryi Panny, naśladowali to, co zawierają, i otrzymali to, co obiecują. Przez tegoż Chrystusa, Pana naszego. Amen.</translation>
    </message>
    <message>
        <source>1. The Annunciation (Lk 1:26-38; Is 7:10-15)</source>
        <translation>1. Zwiastowanie Najświętszej Maryi Pannie (Łk 1,26-38; Iz 7,10-15)</translation>
    </message>
    <message>
        <source>Mary, you received with deep humility the news of the Archangel Gabriel that you were to be the Mother of God; obtain for me the grace of HUMILITY.</source>
        <translation>Maryjo, z głęboką pokorą przyjęłaś od archanioła Gabriela wieść, że zostaniesz Matką Bożą; wyjednaj mi łaskę POKORY.</translation>
    </message>
    <message>
        <source>2. The Visitation (Lk 1:41-50)</source>
        <translation>2. Nawiedzenie świętej Elżbiety (Łk 1,41-50)</translation>
    </message>
    <message>
        <source>Mary, you showed true charity in visiting Elizabeth and remaining with her for three months before the birth of John the Baptist; obtain for me the grace to LOVE MY NEIGHBOR.</source>
        <translation>Maryjo, okazałaś prawdziwą miłość, nawiedzając Elżbietę i pozostając z nią przez trzy miesiące przed narodzeniem Jana Chrzciciela; wyjednaj mi łaskę MIŁOŚCI BLIŹNIEGO.</translation>
    </message>
    <message>
        <source>3. The Birth of Jesus (Lk 2:1-14; Mt 2:1-14; Gal 4:1-7)</source>
        <translation>3. Narodzenie Pana Jezusa (Łk 2,1-14; Mt 2,1-14; Ga 4,1-7)</translation>
    </message>
    <message>
        <source>Jesus, you lovingly accepted poverty when you were born in a stable in Bethlehem and laid in a manger; through the prayers of your Mother, grant me the SPIRIT OF POVERTY.</source>
        <translation>Jezu, z miłością przyjąłeś ubóstwo, gdy narodziłeś się w stajni w Betlejem i zostałeś złożony w żłobie; przez modlitwy Twojej Matki udziel mi DUCHA UBÓSTWA.</translation>
    </message>
    <message>
        <source>4. The Presentation in the Temple (Lk 2:22-40)</source>
        <translation>4. Ofiarowanie Pana Jezusa w świątyni (Łk 2,22-40)</translation>
    </message>
    <message>
        <source>Mary, you obeyed the law of God in presenting the Child Jesus in the Temple; obtain for me the VIRTUE OF OBEDIENCE.</source>
        <translation>Maryjo, byłaś posłuszna prawu Bożemu, ofiarując Dzieciątko Jezus w świątyni; wyjednaj mi CNOTĘ POSŁUSZEŃSTWA.</translation>
    </message>
    <message>
        <source>5. The Finding in the Temple (Lk 2:42-52)</source>
        <translation>5. Odnalezienie Pana Jezusa w świątyni (Łk 2,42-52)</translation>
    </message>
    <message>
        <source>Mary, you were filled with sorrow at the loss of Jesus, and overwhelmed with joy upon finding him in the Temple, among the teachers; obtain for me the VIRTUE OF PIETY.</source>
        <translation>Maryjo, napełniła Cię boleść, gdy zgubiłaś Jezusa, i przepełniła Cię radość, gdy odnalazłaś Go w świątyni wśród nauczycieli; wyjednaj mi CNOTĘ POBOŻNOŚCI.</translation>
    </message>
    <message>
        <source>1. The Agony in the Garden (Mt 26:36-40)</source>
        <translation>1. Modlitwa Pana Jezusa w Ogrójcu (Mt 26,36-40)</translation>
    </message>
    <message>
        <source>Jesus, in the Garden of Gethsemani, you suffered a bitter agony because of our sins; grant me TRUE CONTRITION.</source>
        <translation>Jezu, w ogrodzie Getsemani przecierpiałeś gorzkie konanie z powodu naszych grzechów; udziel mi PRAWDZIWEJ SKRUCHY.</translation>
    </message>
    <message>
        <source>2. The Scourging at the Pillar (Mt 27:24-26; 1 Pt 2:21-25)</source>
        <translation>2. Biczowanie Pana Jezusa (Mt 27,24-26; 1 P 2,21-25)</translation>
    </message>
    <message>
        <source>Jesus, you endured a cruel scourging, and your flesh was torn by heavy blows; help me to have the VIRTUE OF PURITY.</source>
        <translation>Jezu, zniosłeś okrutne biczowanie, a Twoje ciało zostało poszarpane ciężkimi razami; pomóż mi zachować CNOTĘ CZYSTOŚCI.</translation>
    </message>
    <message>
        <source>3. The Crowning with Thorns (Mt 27:27-31)</source>
        <translation>3. Cierniem ukoronowanie Pana Jezusa (Mt 27,27-31)</translation>
    </message>
    <message>
        <source>Jesus, you patiently endured the pain from the crown of sharp thorns that was forced upon your head; grant me the strength to have MORAL COURAGE.</source>
        <translation>Jezu, cierpliwie zniosłeś ból korony z ostrych cierni, wciśniętej na Twoją głowę; daj mi siłę MORALNEJ ODWAGI.</translation>
    </message>
    <message>
        <source>4. The Carrying of the Cross (Mt 27:32)</source>
        <translation>4. Dźwiganie krzyża (Mt 27,32)</translation>
    </message>
    <message>
        <source>Jesus, you willingly carried your Cross for love of your Father and of all humanity; grant me the VIRTUE OF PATIENCE.</source>
        <translation>Jezu, dobrowolnie niosłeś swój Krzyż z miłości do Ojca i do wszystkich ludzi; udziel mi CNOTY CIERPLIWOŚCI.</translation>
    </message>
    <message>
        <source>5. The Crucifixion (Mt 27:33-50; Jn 19:31-37)</source>
        <translation>5. Ukrzyżowanie i śmierć Pana Jezusa (Mt 27,33-50; J 19,31-37)</translation>
    </message>
    <message>
        <source>Jesus, for love of me you endured three hours of torment on the Cross and gave up your spirit; grant me the grace of FINAL PERSEVERANCE.</source>
        <translation>Jezu, z miłości do mnie przez trzy godziny znosiłeś męki na Krzyżu i oddałeś ducha; udziel mi łaski WYTRWANIA DO KOŃCA.</translation>
    </message>
    <message>
        <source>1. The Resurrection (Mk 16:1-7; Jn 20:19-31)</source>
        <translation>1. Zmartwychwstanie Pana Jezusa (Mk 16,1-7; J 20,19-31)</translation>
    </message>
    <message>
        <source>Jesus, you rose from the dead in triumph and remained for forty days with your disciples, instructing and encouraging them; increase my FAITH.</source>
        <translation>Jezu, zmartwychwstałeś w chwale i przez czterdzieści dni pozostawałeś ze swoimi uczniami, nauczając ich i umacniając; pomnóż moją WIARĘ.</translation>
    </message>
    <message>
        <source>2. The Ascension (Mk 16:14-20; Acts 1:1-11)</source>
        <translation>2. Wniebowstąpienie Pana Jezusa (Mk 16,14-20; Dz 1,1-11)</translation>
    </message>
    <message>
        <source>Jesus, in the presence of Mary and the disciples you ascended into heaven to sit at the Father&apos;s right hand; increase the VIRTUE OF HOPE in me.</source>
        <translation>Jezu, w obecności Maryi i uczniów wstąpiłeś do nieba, aby zasiąść po prawicy Ojca; pomnóż CNOTĘ NADZIEI we mnie.</translation>
    </message>
    <message>
        <source>3. The Descent of the Holy Spirit (Jn 14:23-31; Acts 2:1-11)</source>
        <translation>3. Zesłanie Ducha Świętego (J 14,23-31; Dz 2,1-11)</translation>
    </message>
    <message>
        <source>Jesus, in fulfillment of your promise you sent the Holy Spirit upon Mary and the disciples under the form of tongues of fire; increase my LOVE FOR GOD.</source>
        <translation>Jezu, wypełniając swoją obietnicę, zesłałeś Ducha Świętego na Maryję i uczniów w postaci ognistych języków; pomnóż moją MIŁOŚĆ DO BOGA.</translation>
    </message>
    <message>
        <source>4. The Assumption (Lk 1:41-50; Ps 45; Gn 3:15)</source>
        <translation>4. Wniebowzięcie Najświętszej Maryi Panny (Łk 1,41-50; Ps 45; Rdz 3,15)</translation>
    </message>
    <message>
        <source>Mary, by the power of God you were assumed into heaven, body and soul, to be with Christ; obtain for me true devotion to you.</source>
        <translation>Maryjo, mocą Bożą zostałaś wzięta do nieba z duszą i ciałem, aby być z Chrystusem; wyjednaj mi prawdziwe nabożeństwo do Ciebie.</translation>
    </message>
    <message>
        <source>5. The Crowning of the Blessed Virgin (Rv 12:1; Jdt 13:22-25)</source>
        <translation>5. Ukoronowanie Najświętszej Maryi Panny (Ap 12,1; Jdt 13,22-25)</translation>
    </message>
    <message>
        <source>Mary, you were crowned Queen of heaven by your divine Son to the great joy of all the saints; obtain for me eternal happiness.</source>
        <translation>Maryjo, Twój Boski Syn ukoronował Cię na Królową nieba ku wielkiej radości wszystkich świętych; wyjednaj mi wieczne szczęście.</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Tajemnice radosne</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Tajemnice bolesne</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Tajemnice chwalebne</translation>
    </message>
</context>
</TS>
