<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="la" sourcelanguage="en">
<context>
    <name>Mercy</name>
    <message>
        <source>Eternal Father, I offer you the Body and Blood, Soul and Divinity of your dearly beloved Son, our Lord Jesus Christ, in atonement for our sins and those of the whole world.</source>
        <translation>Pater aeterne, offero tibi Corpus et Sanguinem, Animam et Divinitatem dilectissimi Filii tui, Domini nostri Jesu Christi, in propitiationem pro peccatis nostris et totius mundi.</translation>
    </message>
    <message>
        <source>For the sake of his sorrowful Passion, have mercy on us and on the whole world.</source>
        <translation>Pro dolorosa ejus Passione, miserere nobis et totius mundi.</translation>
    </message>
    <message>
        <source>Holy God, Holy Mighty One, Holy Immortal One, have mercy on us and on the whole world.</source>
        <translation>Sanctus Deus, Sanctus Fortis, Sanctus Immortalis, miserere nobis et totius mundi.</translation>
    </message>
    <message>
        <source>Eternal God, in whom mercy is endless and the treasury of compassion inexhaustible, look kindly upon us and increase your mercy in us, that in difficult moments we may not despair nor lose heart, but with great trust submit ourselves to your holy will, which is Love and Mercy itself. Amen.</source>
        <translation>Deus aeterne, in quo misericordia infinita est et thesaurus miserationis inexhaustus, respice nos benigne et auge in nobis misericordiam tuam, ut in rebus arduis non desperemus neque animo deficiamus, sed magna cum fiducia sanctae voluntati tuae nos subiciamus, quae est ipse Amor ipsaque Misericordia. Amen.</translation>
    </message>
    <message>
        <source>First decade</source>
        <translation>Decas prima</translation>
    </message>
    <message>
        <source>Jesus, I trust in you: have mercy on us and on the whole world.</source>
        <translation>Jesu, in te confido: miserere nobis et totius mundi.</translation>
    </message>
    <message>
        <source>Second decade</source>
        <translation>Decas secunda</translation>
    </message>
    <message>
        <source>Jesus, have mercy on sinners, and on me a sinner.</source>
        <translation>Jesu, miserere peccatorum, et mei peccatoris.</translation>
    </message>
    <message>
        <source>Third decade</source>
        <translation>Decas tertia</translation>
    </message>
    <message>
        <source>Jesus, have mercy on the dying, and on all who will die today.</source>
        <translation>Jesu, miserere morientium et omnium qui hodie morituri sunt.</translation>
    </message>
    <message>
        <source>Fourth decade</source>
        <translation>Decas quarta</translation>
    </message>
    <message>
        <source>Jesus, have mercy on all who suffer in body or in soul.</source>
        <translation>Jesu, miserere omnium qui corpore vel anima patiuntur.</translation>
    </message>
    <message>
        <source>Fifth decade</source>
        <translation>Decas quinta</translation>
    </message>
    <message>
        <source>Jesus, have mercy on the souls in purgatory, and bring them home to you.</source>
        <translation>Jesu, miserere animarum in purgatorio et eas ad te recipe.</translation>
    </message>
</context>
</TS>
