<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Mercy</name>
    <message>
        <source>Eternal Father, I offer you the Body and Blood, Soul and Divinity of your dearly beloved Son, our Lord Jesus Christ, in atonement for our sins and those of the whole world.</source>
        <translation>Ewiger Vater, ich opfere dir auf den Leib und das Blut, die Seele und die Gottheit deines über alles geliebten Sohnes, unseres Herrn Jesus Christus, zur Sühne für unsere Sünden und für die Sünden der ganzen Welt.</translation>
    </message>
    <message>
        <source>For the sake of his sorrowful Passion, have mercy on us and on the whole world.</source>
        <translation>Durch sein schmerzhaftes Leiden hab Erbarmen mit uns und mit der ganzen Welt.</translation>
    </message>
    <message>
        <source>Holy God, Holy Mighty One, Holy Immortal One, have mercy on us and on the whole world.</source>
        <translation>Heiliger Gott, heiliger starker Gott, heiliger unsterblicher Gott, hab Erbarmen mit uns und mit der ganzen Welt.</translation>
    </message>
    <message>
        <source>Eternal God, in whom mercy is endless and the treasury of compassion inexhaustible, look kindly upon us and increase your mercy in us, that in difficult moments we may not despair nor lose heart, but with great trust submit ourselves to your holy will, which is Love and Mercy itself. Amen.</source>
        <translation>Ewiger Gott, dessen Barmherzigkeit grenzenlos und dessen Schatz des Mitleids unerschöpflich ist, blicke gütig auf uns und mehre in uns deine Barmherzigkeit, damit wir in schweren Augenblicken nicht verzweifeln und den Mut nicht verlieren, sondern uns mit großem Vertrauen deinem heiligen Willen überlassen, der die Liebe und die Barmherzigkeit selbst ist. Amen.</translation>
    </message>
    <message>
        <source>First decade</source>
        <translation>Erstes Gesätz</translation>
    </message>
    <message>
        <source>Jesus, I trust in you: have mercy on us and on the whole world.</source>
        <translation>Jesus, ich vertraue auf dich: hab Erbarmen mit uns und mit der ganzen Welt.</translation>
    </message>
    <message>
        <source>Second decade</source>
        <translation>Zweites Gesätz</translation>
    </message>
    <message>
        <source>Jesus, have mercy on sinners, and on me a sinner.</source>
        <translation>Jesus, hab Erbarmen mit den Sündern und mit mir Sünder.</translation>
    </message>
    <message>
        <source>Third decade</source>
        <translation>Drittes Gesätz</translation>
    </message>
    <message>
        <source>Jesus, have mercy on the dying, and on all who will die today.</source>
        <translation>Jesus, hab Erbarmen mit den Sterbenden und mit allen, die heute sterben werden.</translation>
    </message>
    <message>
        <source>Fourth decade</source>
        <translation>Viertes Gesätz</translation>
    </message>
    <message>
        <source>Jesus, have mercy on all who suffer in body or in soul.</source>
        <translation>Jesus, hab Erbarmen mit allen, die an Leib oder Seele leiden.</translation>
    </message>
    <message>
        <source>Fifth decade</source>
        <translation>Fünftes Gesätz</translation>
    </message>
    <message>
        <source>Jesus, have mercy on the souls in purgatory, and bring them home to you.</source>
        <translation>Jesus, hab Erbarmen mit den Seelen im Fegefeuer und nimm sie heim zu dir.</translation>
    </message>
</context>
</TS>
