<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Mercy</name>
    <message>
        <source>Eternal Father, I offer you the Body and Blood, Soul and Divinity of your dearly beloved Son, our Lord Jesus Christ, in atonement for our sins and those of the whole world.</source>
        <translation>Eterno Padre, ti offro il Corpo e il Sangue, l&apos;Anima e la Divinità del tuo dilettissimo Figlio e Signore nostro Gesù Cristo, in espiazione dei nostri peccati e di quelli del mondo intero.</translation>
    </message>
    <message>
        <source>For the sake of his sorrowful Passion, have mercy on us and on the whole world.</source>
        <translation>Per la sua dolorosa Passione, abbi misericordia di noi e del mondo intero.</translation>
    </message>
    <message>
        <source>Holy God, Holy Mighty One, Holy Immortal One, have mercy on us and on the whole world.</source>
        <translation>Santo Dio, Santo Forte, Santo Immortale, abbi pietà di noi e del mondo intero.</translation>
    </message>
    <message>
        <source>Eternal God, in whom mercy is endless and the treasury of compassion inexhaustible, look kindly upon us and increase your mercy in us, that in difficult moments we may not despair nor lose heart, but with great trust submit ourselves to your holy will, which is Love and Mercy itself. Amen.</source>
        <translation>O Dio eterno, nel quale la misericordia è infinita e il tesoro della compassione inesauribile, volgi su di noi il tuo sguardo benevolo e accresci in noi la tua misericordia, affinché nei momenti difficili non ci disperiamo né ci perdiamo d&apos;animo, ma con grande fiducia ci sottomettiamo alla tua santa volontà, che è l&apos;Amore e la Misericordia stessa. Amen.</translation>
    </message>
    <message>
        <source>First decade</source>
        <translation>Prima decina</translation>
    </message>
    <message>
        <source>Jesus, I trust in you: have mercy on us and on the whole world.</source>
        <translation>Gesù, confido in te: abbi misericordia di noi e del mondo intero.</translation>
    </message>
    <message>
        <source>Second decade</source>
        <translation>Seconda decina</translation>
    </message>
    <message>
        <source>Jesus, have mercy on sinners, and on me a sinner.</source>
        <translation>Gesù, abbi misericordia dei peccatori, e di me peccatore.</translation>
    </message>
    <message>
        <source>Third decade</source>
        <translation>Terza decina</translation>
    </message>
    <message>
        <source>Jesus, have mercy on the dying, and on all who will die today.</source>
        <translation>Gesù, abbi misericordia dei moribondi e di tutti coloro che oggi moriranno.</translation>
    </message>
    <message>
        <source>Fourth decade</source>
        <translation>Quarta decina</translation>
    </message>
    <message>
        <source>Jesus, have mercy on all who suffer in body or in soul.</source>
        <translation>Gesù, abbi misericordia di tutti coloro che soffrono nel corpo o nell&apos;anima.</translation>
    </message>
    <message>
        <source>Fifth decade</source>
        <translation>Quinta decina</translation>
    </message>
    <message>
        <source>Jesus, have mercy on the souls in purgatory, and bring them home to you.</source>
        <translation>Gesù, abbi misericordia delle anime del purgatorio e accoglile presso di te.</translation>
    </message>
</context>
</TS>
