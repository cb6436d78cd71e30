<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Mercy</name>
    <message>
        <source>Eternal Father, I offer you the Body and Blood, Soul and Divinity of your dearly beloved Son, our Lord Jesus Christ, in atonement for our sins and those of the whole world.</source>
        <translation>Père éternel, je vous offre le Corps et le Sang, l&apos;Âme et la Divinité de votre Fils bien-aimé, notre Seigneur Jésus-Christ, en réparation de nos péchés et de ceux du monde entier.</translation>
    </message>
    <message>
        <source>For the sake of his sorrowful Passion, have mercy on us and on the whole world.</source>
        <translation>Par sa douloureuse Passion, soyez miséricordieux pour nous et pour le monde entier.</translation>
    </message>
    <message>
        <source>Holy God, Holy Mighty One, Holy Immortal One, have mercy on us and on the whole world.</source>
        <translation>Dieu saint, Dieu fort, Dieu immortel, ayez pitié de nous et du monde entier.</translation>
    </message>
    <message>
        <source>Eternal God, in whom mercy is endless and the treasury of compassion inexhaustible, look kindly upon us and increase your mercy in us, that in difficult moments we may not despair nor lose heart, but with great trust submit ourselves to your holy will, which is Love and Mercy itself. Amen.</source>
        <translation>Dieu éternel, dont la miséricorde est infinie et le trésor de compassion inépuisable, posez sur nous un regard bienveillant et augmentez en nous votre miséricorde, afin que, dans les moments difficiles, nous ne désespérions pas et ne perdions pas courage, mais que nous nous soumettions avec une grande confiance à votre sainte volonté, qui est l&apos;Amour et la Miséricorde mêmes. Amen.</translation>
    </message>
    <message>
        <source>First decade</source>
        <translation>Première dizaine</translation>
    </message>
    <message>
        <source>Jesus, I trust in you: have mercy on us and on the whole world.</source>
        <translation>Jésus, j&apos;ai confiance en vous : ayez pitié de nous et du monde entier.</translation>
    </message>
    <message>
        <source>Second decade</source>
        <translation>Deuxième dizaine</translation>
    </message>
    <message>
        <source>Jesus, have mercy on sinners, and on me a sinner.</source>
        <translation>Jésus, ayez pitié des pécheurs, et de moi, pécheur.</translation>
    </message>
    <message>
        <source>Third decade</source>
        <translation>Troisième dizaine</translation>
    </message>
    <message>
        <source>Jesus, have mercy on the dying, and on all who will die today.</source>
        <translation>Jésus, ayez pitié des mourants et de tous ceux qui mourront aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Fourth decade</source>
        <translation>Quatrième dizaine</translation>
    </message>
    <message>
        <source>Jesus, have mercy on all who suffer in body or in soul.</source>
        <translation>Jésus, ayez pitié de tous ceux qui souffrent dans leur corps ou dans leur âme.</translation>
    </message>
    <message>
        <source>Fifth decade</source>
        <translation>Cinquième dizaine</translation>
    </message>
    <message>
        <source>Jesus, have mercy on the souls in purgatory, and bring them home to you.</source>
        <translation>Jésus, ayez pitié des âmes du purgatoire et accueillez-les auprès de vous.</translation>
    </message>
</context>
</TS>
