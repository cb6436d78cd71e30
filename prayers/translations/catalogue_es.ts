<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>In the name of the Father, and of the Son, and of the Holy Spirit.</source>
        <translation>En el nombre del Padre, y del Hijo, y del Espíritu Santo.</translation>
    </message>
    <message>
        <source>I believe in God, the Father almighty, creator of heaven and earth; and in Jesus Christ, his only Son, our Lord, who was conceived by the Holy Spirit, born of the Virgin Mary, suffered under Pontius Pilate, was crucified, died, and was buried.  He descended into hell; on the third day he rose again from the dead; he ascended into heaven, and is seated at the right hand of God the Father almighty; from thence he shall come to judge the living and the dead.  I believe in the Holy Spirit, the holy Catholic Church, the communion of saints, the forgiveness of sins, the resurrection of the body, and life everlasting.  Amen.</source>
        <translation>Creo en Dios, Padre todopoderoso, Creador del cielo y de la tierra. Creo en Jesucristo, su único Hijo, nuestro Señor, que fue concebido por obra y gracia del Espíritu Santo, nació de Santa María Virgen; padeció bajo el poder de Poncio Pilato, fue crucificado, muerto y sepultado: descendió a los infiernos, al tercer día resucitó de entre los muertos, subió a los cielos y está sentado a la derecha de Dios, Padre todopoderoso. Desde allí ha de venir a juzgar a los vivos y a los muertos. Creo en el Espíritu Santo, la santa Iglesia católica, la comunión de los santos, el perdón de los pecados, la resurrección de la carne y la vida eterna. Amén.</translation>
    </message>
    <message>
        <source>Our Father, who art in heaven, hallowed be thy name; thy kingdom come; thy will be done on earth as it is in heaven.  Give us this day our daily bread; and forgive us our trespasses, as we forgive those who trespass against us; and lead us not into temptation, but deliver us from evil.</source>
        <translation>Padre nuestro, que estás en el cielo, santificado sea tu nombre; venga a nosotros tu reino; hágase tu voluntad en la tierra como en el cielo. Danos hoy nuestro pan de cada día; perdona nuestras ofensas, como también nosotros perdonamos a los que nos ofenden; no nos dejes caer en la tentación, y líbranos del mal.</translation>
    </message>
    <message>
        <source>Hail Mary, full of grace, the Lord is with thee; blessed art thou among women, and blessed is the fruit of thy womb, Jesus. Holy Mary, Mother of God, pray for us sinners, now and at the hour of our death. Amen.</source>
        <translation>Dios te salve, María, llena eres de gracia, el Señor es contigo; bendita tú eres entre todas las mujeres, y bendito es el fruto de tu vientre, Jesús. Santa María, Madre de Dios, ruega por nosotros, pecadores, ahora y en la hora de nuestra muerte. Amén.</translation>
    </message>
    <message>
        <source>Glory be to the Father, the Son, and to the Holy Spirit. As it was in the beginning, is now, and ever shall be, world without end. Amen.</source>
        <translation>Gloria al Padre, y al Hijo, y al Espíritu Santo. Como era en el principio, ahora y siempre, por los siglos de los siglos. Amén.</translation>
    </message>
    <message>
        <source>Oh My Jesus, Forgive us our sins, save us from the fires of hell, lead all souls to heaven, especially those who are in most need of thy mercy.</source>
        <translation>Oh Jesús mío, perdona nuestros pecados, líbranos del fuego del infierno, lleva al cielo a todas las almas, especialmente a las más necesitadas de tu misericordia.</translation>
    </message>
    <message>
        <source>Hail, holy Queen, Mother of mercy; hail, our life, our sweetness, and our hope. To thee do we cry, poor banished children of Eve; to thee do we send up our sighs, mourning and weeping in this valley of tears. Turn, then, most gracious advocate, thine eyes of mercy toward us; and after this our exile, show unto us the blessed fruit of thy womb, Jesus. O clement, O loving, O sweet Virgin Mary.</source>
        <translation>Dios te salve, Reina y Madre de misericordia, vida, dulzura y esperanza nuestra; Dios te salve. A ti llamamos los desterrados hijos de Eva; a ti suspiramos, gimiendo y llorando, en este valle de lágrimas. Ea, pues, Señora, abogada nuestra, vuelve a nosotros esos tus ojos misericordiosos; y después de este destierro, muéstranos a Jesús, fruto bendito de tu vientre. ¡Oh clementísima, oh piadosa, oh dulce Virgen María!</translation>
    </message>
    <message>
        <source>Oh God, whose only-begotten Son, by his Life, Death, and Resurrection, has purchased for us the rewards of eternal life; grant, we beseech thee, that meditating upon these mysteries of the most holy chaplet of the Blessed Virgin Mary, we may imitate what they contain and obtain what they promise, through the same Christ our Lord. Amen.</source>
        <translation>Oh Dios, cuyo Unigénito, con su vida, muerte y resurrección, nos mereció el premio de la salvación eterna: concédenos, te rogamos, que, meditando estos misterios de la santísima corona de la bienaventurada Virgen María, imitemos lo que contienen y alcancemos lo que prometen. Por el mismo Cristo nuestro Señor. Amén.</translation>
    </message>
    <message>
        <source>1. The Annunciation (Lk 1:26-38; Is 7:10-15)</source>
        <translation>1. La Anunciación (Lc 1,26-38; Is 7,10-15)</translation>
    </message>
    <message>
        <source>Mary, you received with deep humility the news of the Archangel Gabriel that you were to be the Mother of God; obtain for me the grace of HUMILITY.</source>
        <translation>María, recibiste con profunda humildad el anuncio del arcángel Gabriel de que serías la Madre de Dios; alcánzame la gracia de la HUMILDAD.</translation>
    </message>
    <message>
        <source>2. The Visitation (Lk 1:41-50)</source>
        <translation>2. La Visitación (Lc 1,41-50)</translation>
    </message>
    <message>
        <source>Mary, you showed true charity in visiting Elizabeth and remaining with her for three months before the birth of John the Baptist; obtain for me the grace to LOVE MY NEIGHBOR.</source>
        <translation>María, mostraste verdadera caridad al visitar a Isabel y quedarte con ella tres meses antes del nacimiento de Juan el Bautista; alcánzame la gracia de AMAR AL PRÓJIMO.</translation>
    </message>
    <message>
        <source>3. The Birth of Jesus (Lk 2:1-14; Mt 2:1-14; Gal 4:1-7)</source>
        <translation>3. El Nacimiento de Jesús (Lc 2,1-14; Mt 2,1-14; Gál 4,1-7)</translation>
    </message>
    <message>
        <source>Jesus, you lovingly accepted poverty when you were born in a stable in Bethlehem and laid in a manger; through the prayers of your Mother, grant me the SPIRIT OF POVERTY.</source>
        <translation>Jesús, aceptaste con amor la pobreza al nacer en un establo de Belén y ser recostado en un pesebre; por las oraciones de tu Madre, concédeme el ESPÍRITU DE POBREZA.</translation>
    </message>
    <message>
        <source>4. The Presentation in the Temple (Lk 2:22-40)</source>
        <translation>4. La Presentación en el Templo (Lc 2,22-40)</translation>
    </message>
    <message>
        <source>Mary, you obeyed the law of God in presenting the Child Jesus in the Temple; obtain for me the VIRTUE OF OBEDIENCE.</source>
        <translation>María, obedeciste la ley de Dios al presentar al Niño Jesús en el Templo; alcánzame la VIRTUD DE LA OBEDIENCIA.</translation>
    </message>
    <message>
        <source>5. The Finding in the Temple (Lk 2:42-52)</source>
        <translation>5. El Niño perdido y hallado en el Templo (Lc 2,42-52)</translation>
    </message>
    <message>
        <source>Mary, you were filled with sorrow at the loss of Jesus, and overwhelmed with joy upon finding him in the Temple, among the teachers; obtain for me the VIRTUE OF PIETY.</source>
        <translation>María, te llenaste de dolor al perder a Jesús, y de inmensa alegría al hallarlo en el Templo, entre los doctores; alcánzame la VIRTUD DE LA PIEDAD.</translation>
    </message>
    <message>
        <source>1. The Agony in the Garden (Mt 26:36-40)</source>
        <translation>1. La Oración en el Huerto (Mt 26,36-40)</translation>
    </message>
    <message>
        <source>Jesus, in the Garden of Gethsemani, you suffered a bitter agony because of our sins; grant me TRUE CONTRITION.</source>
        <translation>Jesús, en el huerto de Getsemaní sufriste una amarga agonía por nuestros pecados; concédeme una VERDADERA CONTRICIÓN.</translation>
    </message>
    <message>
        <source>2. The Scourging at the Pillar (Mt 27:24-26; 1 Pt 2:21-25)</source>
        <translation>2. La Flagelación (Mt 27,24-26; 1 Pe 2,21-25)</translation>
    </message>
    <message>
        <source>Jesus, you endured a cruel scourging, and your flesh was torn by heavy blows; help me to have the VIRTUE OF PURITY.</source>
        <translation>Jesús, soportaste una cruel flagelación, y tu carne fue desgarrada por duros golpes; ayúdame a tener la VIRTUD DE LA PUREZA.</translation>
    </message>
    <message>
        <source>3. The Crowning with Thorns (Mt 27:27-31)</source>
        <translation>3. La Coronación de espinas (Mt 27,27-31)</translation>
    </message>
    <message>
        <source>Jesus, you patiently endured the pain from the crown of sharp thorns that was forced upon your head; grant me the strength to have MORAL COURAGE.</source>
        <translation>Jesús, soportaste con paciencia el dolor de la corona de agudas espinas que clavaron en tu cabeza; concédeme la fuerza de tener VALOR MORAL.</translation>
    </message>
    <message>
        <source>4. The Carrying of the Cross (Mt 27:32)</source>
        <translation>4. Jesús con la Cruz a cuestas (Mt 27,32)</translation>
    </message>
    <message>
        <source>Jesus, you willingly carried your Cross for love of your Father and of all humanity; grant me the VIRTUE OF PATIENCE.</source>
        <translation>Jesús, llevaste de buena gana tu Cruz por amor a tu Padre y a toda la humanidad; concédeme la VIRTUD DE LA PACIENCIA.</translation>
    </message>
    <message>
        <source>5. The Crucifixion (Mt 27:33-50; Jn 19:31-37)</source>
        <translation>5. La Crucifixión (Mt 27,33-50; Jn 19,31-37)</translation>
    </message>
    <message>
        <source>Jesus, for love of me you endured three hours of torment on the Cross and gave up your spirit; grant me the grace of FINAL PERSEVERANCE.</source>
        <translation>Jesús, por amor a mí soportaste tres horas de tormento en la Cruz y entregaste tu espíritu; concédeme la gracia de la PERSEVERANCIA FINAL.</translation>
    </message>
    <message>
        <source>1. The Resurrection (Mk 16:1-7; Jn 20:19-31)</source>
        <translation>1. La Resurrección (Mc 16,1-7; Jn 20,19-31)</translation>
    </message>
    <message>
        <source>Jesus, you rose from the dead in triumph and remained for forty days with your disciples, instructing and encouraging them; increase my FAITH.</source>
        <translation>Jesús, resucitaste triunfante de entre los muertos y permaneciste cuarenta días con tus discípulos, instruyéndolos y animándolos; aumenta mi FE.</translation>
    </message>
    <message>
        <source>2. The Ascension (Mk 16:14-20; Acts 1:1-11)</source>
        <translation>2. La Ascensión (Mc 16,14-20; Hch 1,1-11)</translation>
    </message>
    <message>
        <source>Jesus, in the presence of Mary and the disciples you ascended into heaven to sit at the Father&apos;s right hand; increase the VIRTUE OF HOPE in me.</source>
        <translation>Jesús, en presencia de María y de los discípulos subiste al cielo para sentarte a la derecha del Padre; aumenta la VIRTUD DE LA ESPERANZA en mí.</translation>
    </message>
    <message>
        <source>3. The Descent of the Holy Spirit (Jn 14:23-31; Acts 2:1-11)</source>
        <translation>3. La Venida del Espíritu Santo (Jn 14,23-31; Hch 2,1-11)</translation>
    </message>
    <message>
        <source>Jesus, in fulfillment of your promise you sent the Holy Spirit upon Mary and the disciples under the form of tongues of fire; increase my LOVE FOR GOD.</source>
        <translation>Jesús, cumpliendo tu promesa enviaste el Espíritu Santo sobre María y los discípulos en forma de lenguas de fuego; aumenta mi AMOR A DIOS.</translation>
    </message>
    <message>
        <source>4. The Assumption (Lk 1:41-50; Ps 45; Gn 3:15)</source>
        <translation>4. La Asunción de la Virgen (Lc 1,41-50; Sal 45; Gn 3,15)</translation>
    </message>
    <message>
        <source>Mary, by the power of God you were assumed into heaven, body and soul, to be with Christ; obtain for me true devotion to you.</source>
        <translation>María, por el poder de Dios fuiste llevada al cielo en cuerpo y alma para estar con Cristo; alcánzame una verdadera devoción a ti.</translation>
    </message>
    <message>
        <source>5. The Crowning of the Blessed Virgin (Rv 12:1; Jdt 13:22-25)</source>
        <translation>5. La Coronación de la Virgen (Ap 12,1; Jdt 13,22-25)</translation>
    </message>
    <message>
        <source>Mary, you were crowned Queen of heaven by your divine Son to the great joy of all the saints; obtain for me eternal happiness.</source>
        <translation>María, fuiste coronada Reina del cielo por tu divino Hijo, para gran gozo de todos los santos; alcánzame la felicidad eterna.</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Misterios gozosos</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Misterios dolorosos</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Misterios gloriosos</translation>
    </message>
</context>
</TS>
