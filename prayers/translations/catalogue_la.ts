<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="la" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>In the name of the Father, and of the Son, and of the Holy Spirit.</source>
        <translation>In nomine Patris, et Filii, et Spiritus Sancti.</translation>
    </message>
    <message>
        <source>I believe in God, the Father almighty, creator of heaven and earth; and in Jesus Christ, his only Son, our Lord, who was conceived by the Holy Spirit, born of the Virgin Mary, suffered under Pontius Pilate, was crucified, died, and was buried.  He descended into hell; on the third day he rose again from the dead; he ascended into heaven, and is seated at the right hand of God the Father almighty; from thence he shall come to judge the living and the dead.  I believe in the Holy Spirit, the holy Catholic Church, the communion of saints, the forgiveness of sins, the resurrection of the body, and life everlasting.  Amen.</source>
        <translation>Credo in Deum, Patrem omnipotentem, Creatorem caeli et terrae. Et in Jesum Christum, Filium ejus unicum, Dominum nostrum: qui conceptus est de Spiritu Sancto, natus ex Maria Virgine, passus sub Pontio Pilato, crucifixus, mortuus, et sepultus: descendit ad inferos; tertia die resurrexit a mortuis; ascendit ad caelos; sedet ad dexteram Dei Patris omnipotentis: inde venturus est judicare vivos et mortuos. Credo in Spiritum Sanctum, sanctam Ecclesiam catholicam, Sanctorum communionem, remissionem peccatorum, carnis resurrectionem, vitam aeternam. Amen.</translation>
    </message>
    <message>
        <source>Our Father, who art in heaven, hallowed be thy name; thy kingdom come; thy will be done on earth as it is in heaven.  Give us this day our daily bread; and forgive us our trespasses, as we forgive those who trespass against us; and lead us not into temptation, but deliver us from evil.</source>
        <translation>Pater noster, qui es in caelis, sanctificetur nomen tuum: adveniat regnum tuum: fiat voluntas tua, sicut in caelo et in terra. Panem nostrum cotidianum da nobis hodie: et dimitte nobis debita nostra, sicut et nos dimittimus debitoribus nostris: et ne nos inducas in tentationem: sed libera nos a malo.</translation>
    </message>
    <message>
        <source>Hail Mary, full of grace, the Lord is with thee; blessed art thou among women, and blessed is the fruit of thy womb, Jesus. Holy Mary, Mother of God, pray for us sinners, now and at the hour of our death. Amen.</source>
        <translation>Ave Maria, gratia plena; Dominus tecum: benedicta tu in mulieribus, et benedictus fructus ventris tui Jesus. Sancta Maria, Mater Dei, ora pro nobis peccatoribus, nunc et in hora mortis nostrae. Amen.</translation>
    </message>
    <message>
        <source>Glory be to the Father, the Son, and to the Holy Spirit. As it was in the beginning, is now, and ever shall be, world without end. Amen.</source>
        <translation>Gloria Patri, et Filio, et Spiritui Sancto. Sicut erat in principio, et nunc, et semper, et in saecula saeculorum. Amen.</translation>
    </message>
    <message>
        <source>Oh My Jesus, Forgive us our sins, save us from the fires of hell, lead all souls to heaven, especially those who are in most need of thy mercy.</source>
        <translation>O mi Jesu, dimitte nobis debita nostra, libera nos ab igne inferni, conduc in caelum omnes animas, praesertim illas quae maxime indigent misericordia tua.</translation>
    </message>
    <message>
        <source>Hail, holy Queen, Mother of mercy; hail, our life, our sweetness, and our hope. To thee do we cry, poor banished children of Eve; to thee do we send up our sighs, mourning and weeping in this valley of tears. Turn, then, most gracious advocate, thine eyes of mercy toward us; and after this our exile, show unto us the blessed fruit of thy womb, Jesus. O clement, O loving, O sweet Virgin Mary.</source>
        <translation>Salve, Regina, mater misericordiae; vita, dulcedo et spes nostra, salve. Ad te clamamus exsules filii Hevae. Ad te suspiramus gementes et flentes in hac lacrimarum valle. Eja ergo, advocata nostra, illos tuos misericordes oculos ad nos converte. Et Jesum, benedictum fructum ventris tui, nobis post hoc exsilium ostende. O clemens, o pia, o dulcis Virgo Maria.</translation>
    </message>
    <message>
        <source>Oh God, whose only-begotten Son, by his Life, Death, and Resurrection, has purchased for us the rewards of eternal life; grant, we beseech thee, that meditating upon these mysteries of the most holy chaplet of the Blessed Virgin Mary, we may imitate what they contain and obtain what they promise, through the same Christ our Lord. Amen.</source>
        <translation>Deus, cujus Unigenitus per vitam, mortem et resurrectionem suam nobis salutis aeternae praemia comparavit: concede, quaesumus; ut haec mysteria sacratissima beatae Mariae Virginis corona recolentes, et imitemur quod continent, et quod promittunt, assequamur. Per eumdem Christum Dominum nostrum. Amen.</translation>
    </message>
    <message>
        <source>1. The Annunciation (Lk 1:26-38; Is 7:10-15)</source>
        <translation>1. Annuntiatio (Lc 1, 26-38; Is 7, 10-15)</translation>
    </message>
    <message>
        <source>Mary, you received with deep humility the news of the Archangel Gabriel that you were to be the Mother of God; obtain for me the grace of HUMILITY.</source>
        <translation>Maria, nuntium Archangeli Gabrielis, te Matrem Dei futuram esse, profunda humilitate suscepisti; impetra mihi gratiam HUMILITATIS.</translation>
    </message>
    <message>
        <source>2. The Visitation (Lk 1:41-50)</source>
        <translation>2. Visitatio (Lc 1, 41-50)</translation>
    </message>
    <message>
        <source>Mary, you showed true charity in visiting Elizabeth and remaining with her for three months before the birth of John the Baptist; obtain for me the grace to LOVE MY NEIGHBOR.</source>
        <translation>Maria, veram caritatem ostendisti, cum Elisabeth visitasti et apud eam tres menses ante nativitatem Joannis Baptistae mansisti; impetra mihi gratiam PROXIMUM DILIGENDI.</translation>
    </message>
    <message>
        <source>3. The Birth of Jesus (Lk 2:1-14; Mt 2:1-14; Gal 4:1-7)</source>
        <translation>3. Nativitas Jesu (Lc 2, 1-14; Mt 2, 1-14; Gal 4, 1-7)</translation>
    </message>
    <message>
        <source>Jesus, you lovingly accepted poverty when you were born in a stable in Bethlehem and laid in a manger; through the prayers of your Mother, grant me the SPIRIT OF POVERTY.</source>
        <translation>Jesu, paupertatem amanter suscepisti, cum in stabulo Bethlehem natus et in praesepio reclinatus es; precibus Matris tuae da mihi SPIRITUM PAUPERTATIS.</translation>
    </message>
    <message>
        <source>4. The Presentation in the Temple (Lk 2:22-40)</source>
        <translation>4. Praesentatio in Templo (Lc 2, 22-40)</translation>
    </message>
    <message>
        <source>Mary, you obeyed the law of God in presenting the Child Jesus in the Temple; obtain for me the VIRTUE OF OBEDIENCE.</source>
        <translation>Maria, legi Dei oboedivisti, cum Puerum Jesum in Templo praesentasti; impetra mihi VIRTUTEM OBOEDIENTIAE.</translation>
    </message>
    <message>
        <source>5. The Finding in the Temple (Lk 2:42-52)</source>
        <translation>5. Inventio in Templo (Lc 2, 42-52)</translation>
    </message>
    <message>
        <source>Mary, you were filled with sorrow at the loss of Jesus, and overwhelmed with joy upon finding him in the Temple, among the teachers; obtain for me the VIRTUE OF PIETY.</source>
        <translation>Maria, dolore repleta es, cum Jesum amisisti, et gaudio abundasti, cum eum in Templo inter doctores invenisti; impetra mihi VIRTUTEM PIETATIS.</translation>
    </message>
    <message>
        <source>1. The Agony in the Garden (Mt 26:36-40)</source>
        <translation>1. Agonia in horto (Mt 26, 36-40)</translation>
    </message>
    <message>
        <source>Jesus, in the Garden of Gethsemani, you suffered a bitter agony because of our sins; grant me TRUE CONTRITION.</source>
        <translation>Jesu, in horto Gethsemani propter peccata nostra acerbam agoniam passus es; da mihi VERAM CONTRITIONEM.</translation>
    </message>
    <message>
        <source>2. The Scourging at the Pillar (Mt 27:24-26; 1 Pt 2:21-25)</source>
        <translation>2. Flagellatio ad columnam (Mt 27, 24-26; 1 Pt 2, 21-25)</translation>
    </message>
    <message>
        <source>Jesus, you endured a cruel scourging, and your flesh was torn by heavy blows; help me to have the VIRTUE OF PURITY.</source>
        <translation>Jesu, crudelem flagellationem sustinuisti, et caro tua gravibus plagis lacerata est; adjuva me, ut habeam VIRTUTEM PURITATIS.</translation>
    </message>
    <message>
        <source>3. The Crowning with Thorns (Mt 27:27-31)</source>
        <translation>3. Coronatio spinis (Mt 27, 27-31)</translation>
    </message>
    <message>
        <source>Jesus, you patiently endured the pain from the crown of sharp thorns that was forced upon your head; grant me the strength to have MORAL COURAGE.</source>
        <translation>Jesu, dolorem coronae ex acutis spinis capiti tuo impressae patienter sustinuisti; da mihi robur, ut habeam FORTITUDINEM ANIMI.</translation>
    </message>
    <message>
        <source>4. The Carrying of the Cross (Mt 27:32)</source>
        <translation>4. Bajulatio Crucis (Mt 27, 32)</translation>
    </message>
    <message>
        <source>Jesus, you willingly carried your Cross for love of your Father and of all humanity; grant me the VIRTUE OF PATIENCE.</source>
        <translation>Jesu, Crucem tuam libenter portasti propter amorem Patris tui et omnium hominum; da mihi VIRTUTEM PATIENTIAE.</translation>
    </message>
    <message>
        <source>5. The Crucifixion (Mt 27:33-50; Jn 19:31-37)</source>
        <translation>5. Crucifixio (Mt 27, 33-50; Jo 19, 31-37)</translation>
    </message>
    <message>
        <source>Jesus, for love of me you endured three hours of torment on the Cross and gave up your spirit; grant me the grace of FINAL PERSEVERANCE.</source>
        <translation>Jesu, propter amorem mei tres horas cruciatus in Cruce sustinuisti et spiritum tradidisti; da mihi gratiam FINALIS PERSEVERANTIAE.</translation>
    </message>
    <message>
        <source>1. The Resurrection (Mk 16:1-7; Jn 20:19-31)</source>
        <translation>1. Resurrectio (Mc 16, 1-7; Jo 20, 19-31)</translation>
    </message>
    <message>
        <source>Jesus, you rose from the dead in triumph and remained for forty days with your disciples, instructing and encouraging them; increase my FAITH.</source>
        <translation>Jesu, a mortuis triumphans resurrexisti et quadraginta dies cum discipulis tuis mansisti, eos docens et confirmans; auge meam FIDEM.</translation>
    </message>
    <message>
        <source>2. The Ascension (Mk 16:14-20; Acts 1:1-11)</source>
        <translation>2. Ascensio (Mc 16, 14-20; Act 1, 1-11)</translation>
    </message>
    <message>
        <source>Jesus, in the presence of Mary and the disciples you ascended into heaven to sit at the Father&apos;s right hand; increase the VIRTUE OF HOPE in me.</source>
        <translation>Jesu, coram Maria et discipulis in caelum ascendisti, ut ad dexteram Patris sederes; auge VIRTUTEM SPEI in me.</translation>
    </message>
    <message>
        <source>3. The Descent of the Holy Spirit (Jn 14:23-31; Acts 2:1-11)</source>
        <translation>3. Descensus Spiritus Sancti (Jo 14, 23-31; Act 2, 1-11)</translation>
    </message>
    <message>
        <source>Jesus, in fulfillment of your promise you sent the Holy Spirit upon Mary and the disciples under the form of tongues of fire; increase my LOVE FOR GOD.</source>
        <translation>Jesu, promissum tuum implens Spiritum Sanctum super Mariam et discipulos in specie linguarum ignis misisti; auge meum AMOREM DEI.</translation>
    </message>
    <message>
        <source>4. The Assumption (Lk 1:41-50; Ps 45; Gn 3:15)</source>
        <translation>4. Assumptio (Lc 1, 41-50; Ps 45; Gn 3, 15)</translation>
    </message>
    <message>
        <source>Mary, by the power of God you were assumed into heaven, body and soul, to be with Christ; obtain for me true devotion to you.</source>
        <translation>Maria, virtute Dei in caelum corpore et anima assumpta es, ut cum Christo esses; impetra mihi veram erga te devotionem.</translation>
    </message>
    <message>
        <source>5. The Crowning of the Blessed Virgin (Rv 12:1; Jdt 13:22-25)</source>
        <translation>5. Coronatio Beatae Mariae Virginis (Apc 12, 1; Jdt 13, 22-25)</translation>
    </message>
    <message>
        <source>Mary, you were crowned Queen of heaven by your divine Son to the great joy of all the saints; obtain for me eternal happiness.</source>
        <translation>Maria, a divino Filio tuo Regina caeli coronata es, ad magnum omnium sanctorum gaudium; impetra mihi aeternam beatitudinem.</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Mysteria gaudiosa</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Mysteria dolorosa</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Mysteria gloriosa</translation>
    </message>
</context>
</TS>
