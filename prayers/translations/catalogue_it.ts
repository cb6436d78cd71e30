<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>In the name of the Father, and of the Son, and of the Holy Spirit.</source>
        <translation>Nel nome del Padre e del Figlio e dello Spirito Santo.</translation>
    </message>
    <message>
        <source>I believe in God, the Father almighty, creator of heaven and earth; and in Jesus Christ, his only Son, our Lord, who was conceived by the Holy Spirit, born of the Virgin Mary, suffered under Pontius Pilate, was crucified, died, and was buried.  He descended into hell; on the third day he rose again from the dead; he ascended into heaven, and is seated at the right hand of God the Father almighty; from thence he shall come to judge the living and the dead.  I believe in the Holy Spirit, the holy Catholic Church, the communion of saints, the forgiveness of sins, the resurrection of the body, and life everlasting.  Amen.</source>
        <translation>Io credo in Dio, Padre onnipotente, creatore del cielo e della terra; e in Gesù Cristo, suo unico Figlio, nostro Signore, il quale fu concepito di Spirito Santo, nacque da Maria Vergine, patì sotto Ponzio Pilato, fu crocifisso, morì e fu sepolto; discese agli inferi; il terzo giorno risuscitò da morte; salì al cielo, siede alla destra di Dio Padre onnipotente; di là verrà a giudicare i vivi e i morti. Credo nello Spirito Santo, la santa Chiesa cattolica, la comunione dei santi, la remissione dei peccati, la risurrezione della carne, la vita eterna. Amen.</translation>
    </message>
    <message>
        <source>Our Father, who art in heaven, hallowed be thy name; thy kingdom come; thy will be done on earth as it is in heaven.  Give us this day our daily bread; and forgive us our trespasses, as we forgive those who trespass against us; and lead us not into temptation, but deliver us from evil.</source>
        <translation>Padre nostro, che sei nei cieli, sia santificato il tuo nome; venga il tuo regno, sia fatta la tua volontà, come in cielo così in terra. Dacci oggi il nostro pane quotidiano, e rimetti a noi i nostri debiti come anche noi li rimettiamo ai nostri debitori, e non abbandonarci alla tentazione, ma liberaci dal male.</translation>
    </message>
    <message>
        <source>Hail Mary, full of grace, the Lord is with thee; blessed art thou among women, and blessed is the fruit of thy womb, Jesus. Holy Mary, Mother of God, pray for us sinners, now and at the hour of our death. Amen.</source>
        <translation>Ave, o Maria, piena di grazia, il Signore è con te. Tu sei benedetta fra le donne e benedetto è il frutto del tuo seno, Gesù. Santa Maria, Madre di Dio, prega per noi peccatori, adesso e nell&apos;ora della nostra morte. Amen.</translation>
    </message>
    <message>
        <source>Glory be to the Father, the Son, and to the Holy Spirit. As it was in the beginning, is now, and ever shall be, world without end. Amen.</source>
        <translation>Gloria al Padre e al Figlio e allo Spirito Santo. Come era nel principio, e ora e sempre, nei secoli dei secoli. Amen.</translation>
    </message>
    <message>
        <source>Oh My Jesus, Forgive us our sins, save us from the fires of hell, lead all souls to heaven, especially those who are in most need of thy mercy.</source>
        <translation>O Gesù mio, perdona le nostre colpe, preservaci dal fuoco dell&apos;inferno, porta in cielo tutte le anime, specialmente le più bisognose della tua misericordia.</translation>
    </message>
    <message>
        <source>Hail, holy Queen, Mother of mercy; hail, our life, our sweetness, and our hope. To thee do we cry, poor banished children of Eve; to thee do we send up our sighs, mourning and weeping in this valley of tears. Turn, then, most gracious advocate, thine eyes of mercy toward us; and after this our exile, show unto us the blessed fruit of thy womb, Jesus. O clement, O loving, O sweet Virgin Mary.</source>
        <translation>Salve, Regina, Madre di misericordia; vita, dolcezza e speranza nostra, salve. A te ricorriamo, esuli figli di Eva; a te sospiriamo, gementi e piangenti in questa valle di lacrime. Orsù dunque, avvocata nostra, rivolgi a noi gli occhi tuoi misericordiosi. E mostraci, dopo questo esilio, Gesù, il frutto benedetto del tuo seno. O clemente, o pia, o dolce Vergine Maria.</translation>
    </message>
    <message>
        <source>Oh God, whose only-begotten Son, by his Life, Death, and Resurrection, has purchased for us the rewards of eternal life; grant, we beseech thee, that meditating upon these mysteries of the most holy chaplet of the Blessed Virgin Mary, we may imitate what they contain and obtain what they promise, through the same Christ our Lord. Amen.</source>
        <translation>O Dio, il cui Figlio unigenito con la sua vita, morte e risurrezione ci ha meritato il premio della salvezza eterna, concedi a noi, ti preghiamo, che, meditando questi misteri della santissima corona della beata Vergine Maria, imitiamo ciò che contengono e otteniamo ciò che promettono. Per lo stesso Cristo nostro Signore. Amen.</translation>
    </message>
    <message>
        <source>1. The Annunciation (Lk 1:26-38; Is 7:10-15)</source>
        <translation>1. L’Annunciazione (Lc 1,26-38; Is 7,10-15)</translation>
    </message>
    <message>
        <source>Mary, you received with deep humility the news of the Archangel Gabriel that you were to be the Mother of God; obtain for me the grace of HUMILITY.</source>
        <translation>Maria, hai accolto con profonda umiltà l&apos;annuncio dell&apos;arcangelo Gabriele che saresti stata la Madre di Dio; ottienimi la grazia dell&apos;UMILTÀ.</translation>
    </message>
    <message>
        <source>2. The Visitation (Lk 1:41-50)</source>
        <translation>2. La Visitazione (Lc 1,41-50)</translation>
    </message>
    <message>
        <source>Mary, you showed true charity in visiting Elizabeth and remaining with her for three months before the birth of John the Baptist; obtain for me the grace to LOVE MY NEIGHBOR.</source>
        <translation>Maria, hai mostrato vera carità visitando Elisabetta e restando con lei tre mesi prima della nascita di Giovanni Battista; ottienimi la grazia di AMARE IL PROSSIMO.</translation>
    </message>
    <message>
        <source>3. The Birth of Jesus (Lk 2:1-14; Mt 2:1-14; Gal 4:1-7)</source>
        <translation>3. La Nascita di Gesù (Lc 2,1-14; Mt 2,1-14; Gal 4,1-7)</translation>
    </message>
    <message>
        <source>Jesus, you lovingly accepted poverty when you were born in a stable in Bethlehem and laid in a manger; through the prayers of your Mother, grant me the SPIRIT OF POVERTY.</source>
        <translation>Gesù, hai accettato con amore la povertà nascendo in una stalla a Betlemme e venendo deposto in una mangiatoia; per le preghiere di tua Madre, concedimi lo SPIRITO DI POVERTÀ.</translation>
    </message>
    <message>
        <source>4. The Presentation in the Temple (Lk 2:22-40)</source>
        <translation>4. La Presentazione al Tempio (Lc 2,22-40)</translation>
    </message>
    <message>
        <source>Mary, you obeyed the law of God in presenting the Child Jesus in the Temple; obtain for me the VIRTUE OF OBEDIENCE.</source>
        <translation>Maria, hai obbedito alla legge di Dio presentando il Bambino Gesù al Tempio; ottienimi la VIRTÙ DELL&apos;OBBEDIENZA.</translation>
    </message>
    <message>
        <source>5. The Finding in the Temple (Lk 2:42-52)</source>
        <translation>5. Il Ritrovamento di Gesù nel Tempio (Lc 2,42-52)</translation>
    </message>
    <message>
        <source>Mary, you were filled with sorrow at the loss of Jesus, and overwhelmed with joy upon finding him in the Temple, among the teachers; obtain for me the VIRTUE OF PIETY.</source>
        <translation>Maria, sei stata colmata di dolore per la perdita di Gesù e sopraffatta dalla gioia nel ritrovarlo nel Tempio, tra i dottori; ottienimi la VIRTÙ DELLA PIETÀ.</translation>
    </message>
    <message>
        <source>1. The Agony in the Garden (Mt 26:36-40)</source>
        <translation>1. L’Agonia nell’Orto (Mt 26,36-40)</translation>
    </message>
    <message>
        <source>Jesus, in the Garden of Gethsemani, you suffered a bitter agony because of our sins; grant me TRUE CONTRITION.</source>
        <translation>Gesù, nell&apos;orto del Getsemani hai sofferto un&apos;amara agonia a causa dei nostri peccati; concedimi una VERA CONTRIZIONE.</translation>
    </message>
    <message>
        <source>2. The Scourging at the Pillar (Mt 27:24-26; 1 Pt 2:21-25)</source>
        <translation>2. La Flagellazione (Mt 27,24-26; 1 Pt 2,21-25)</translation>
    </message>
    <message>
        <source>Jesus, you endured a cruel scourging, and your flesh was torn by heavy blows; help me to have the VIRTUE OF PURITY.</source>
        <translation>Gesù, hai sopportato una crudele flagellazione, e la tua carne è stata lacerata da duri colpi; aiutami ad avere la VIRTÙ DELLA PUREZZA.</translation>
    </message>
    <message>
        <source>3. The Crowning with Thorns (Mt 27:27-31)</source>
        <translation>3. La Coronazione di spine (Mt 27,27-31)</translation>
    </message>
    <message>
        <source>Jesus, you patiently endured the pain from the crown of sharp thorns that was forced upon your head; grant me the strength to have MORAL COURAGE.</source>
        <translation>Gesù, hai sopportato con pazienza il dolore della corona di spine acute che ti fu conficcata sul capo; concedimi la forza di avere CORAGGIO MORALE.</translation>
    </message>
    <message>
        <source>4. The Carrying of the Cross (Mt 27:32)</source>
        <translation>4. La Salita al Calvario (Mt 27,32)</translation>
    </message>
    <message>
        <source>Jesus, you willingly carried your Cross for love of your Father and of all humanity; grant me the VIRTUE OF PATIENCE.</source>
        <translation>Gesù, hai portato volentieri la tua Croce per amore del Padre tuo e di tutta l&apos;umanità; concedimi la VIRTÙ DELLA PAZIENZA.</translation>
    </message>
    <message>
        <source>5. The Crucifixion (Mt 27:33-50; Jn 19:31-37)</source>
        <translation>5. La Crocifissione (Mt 27,33-50; Gv 19,31-37)</translation>
    </message>
    <message>
        <source>Jesus, for love of me you endured three hours of torment on the Cross and gave up your spirit; grant me the grace of FINAL PERSEVERANCE.</source>
        <translation>Gesù, per amore mio hai sopportato tre ore di tormento sulla Croce e hai reso lo spirito; concedimi la grazia della PERSEVERANZA FINALE.</translation>
    </message>
    <message>
        <source>1. The Resurrection (Mk 16:1-7; Jn 20:19-31)</source>
        <translation>1. La Risurrezione (Mc 16,1-7; Gv 20,19-31)</translation>
    </message>
    <message>
        <source>Jesus, you rose from the dead in triumph and remained for forty days with your disciples, instructing and encouraging them; increase my FAITH.</source>
        <translation>Gesù, sei risorto dai morti trionfante e sei rimasto quaranta giorni con i tuoi discepoli, istruendoli e incoraggiandoli; accresci la mia FEDE.</translation>
    </message>
    <message>
        <source>2. The Ascension (Mk 16:14-20; Acts 1:1-11)</source>
        <translation>2. L’Ascensione (Mc 16,14-20; At 1,1-11)</translation>
    </message>
    <message>
        <source>Jesus, in the presence of Mary and the disciples you ascended into heaven to sit at the Father&apos;s right hand; increase the VIRTUE OF HOPE in me.</source>
        <translation>Gesù, alla presenza di Maria e dei discepoli sei salito al cielo per sederti alla destra del Padre; accresci la VIRTÙ DELLA SPERANZA in me.</translation>
    </message>
    <message>
        <source>3. The Descent of the Holy Spirit (Jn 14:23-31; Acts 2:1-11)</source>
        <translation>3. La Discesa dello Spirito Santo (Gv 14,23-31; At 2,1-11)</translation>
    </message>
    <message>
        <source>Jesus, in fulfillment of your promise you sent the Holy Spirit upon Mary and the disciples under the form of tongues of fire; increase my LOVE FOR GOD.</source>
        <translation>Gesù, adempiendo la tua promessa hai mandato lo Spirito Santo su Maria e sui discepoli sotto forma di lingue di fuoco; accresci il mio AMORE PER DIO.</translation>
    </message>
    <message>
        <source>4. The Assumption (Lk 1:41-50; Ps 45; Gn 3:15)</source>
        <translation>4. L’Assunzione di Maria (Lc 1,41-50; Sal 45; Gen 3,15)</translation>
    </message>
    <message>
        <source>Mary, by the power of God you were assumed into heaven, body and soul, to be with Christ; obtain for me true devotion to you.</source>
        <translation>Maria, per la potenza di Dio sei stata assunta in cielo, in anima e corpo, per essere con Cristo; ottienimi una vera devozione verso di te.</translation>
    </message>
    <message>
        <source>5. The Crowning of the Blessed Virgin (Rv 12:1; Jdt 13:22-25)</source>
        <translation>5. L’Incoronazione di Maria (Ap 12,1; Gdt 13,22-25)</translation>
    </message>
    <message>
        <source>Mary, you were crowned Queen of heaven by your divine Son to the great joy of all the saints; obtain for me eternal happiness.</source>
        <translation>Maria, sei stata incoronata Regina del cielo dal tuo divin Figlio, con grande gioia di tutti i santi; ottienimi la felicità eterna.</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Misteri gaudiosi</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Misteri dolorosi</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Misteri gloriosi</translation>
    </message>
</context>
</TS>
