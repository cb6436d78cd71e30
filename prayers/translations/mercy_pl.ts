<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Mercy</name>
    <message>
        <source>Eternal Father, I offer you the Body and Blood, Soul and Divinity of your dearly beloved Son, our Lord Jesus Christ, in atonement for our sins and those of the whole world.</source>
        <translation>Ojcze Przedwieczny, ofiaruję Ci Ciało i Krew, Duszę i Bóstwo najmilszego Syna Twojego, a Pana naszego Jezusa Chrystusa, na przebłaganie za grzechy nasze i całego świata.</translation>
    </message>
    <message>
        <source>For the sake of his sorrowful Passion, have mercy on us and on the whole world.</source>
        <translation>Dla Jego bolesnej Męki miej miłosierdzie dla nas i całego świata.</translation>
    </message>
    <message>
        <source>Holy God, Holy Mighty One, Holy Immortal One, have mercy on us and on the whole world.</source>
        <translation>Święty Boże, Święty Mocny, Święty Nieśmiertelny, zmiłuj się nad nami i nad całym światem.</translation>
    </message>
    <message>
        <source>Eternal God, in whom mercy is endless and the treasury of compassion inexhaustible, look kindly upon us and increase your mercy in us, that in difficult moments we may not despair nor lose heart, but with great trust submit ourselves to your holy will, which is Love and Mercy itself. Amen.</source>
        <translation>Boże Wieczny, w którym miłosierdzie jest nieprzebrane, a skarbiec litości niewyczerpany, wejrzyj na nas łaskawie i pomnóż w nas miłosierdzie swoje, abyśmy w trudnych chwilach nie rozpaczali ani nie upadali na duchu, ale z wielką ufnością poddawali się woli Twojej świętej, która jest miłością i miłosierdziem samym. Amen.</translation>
    </message>
    <message>
        <source>First decade</source>
        <translation>Pierwsza dziesiątka</translation>
    </message>
    <message>
        <source>Jesus, I trust in you: have mercy on us and on the whole world.</source>
        <translation>Jezu, ufam Tobie: miej miłosierdzie dla nas i całego świata.</translation>
    </message>
    <message>
        <source>Second decade</source>
        <translation>Druga dziesiątka</translation>
    </message>
    <message>
        <source>Jesus, have mercy on sinners, and on me a sinner.</source>
        <translation>Jezu, zmiłuj się nad grzesznikami i nade mną grzesznym.</translation>
    </message>
    <message>
        <source>Third decade</source>
        <translation>Trzecia dziesiątka</translation>
    </message>
    <message>
        <source>Jesus, have mercy on the dying, and on all who will die today.</source>
        <translation>Jezu, zmiłuj się nad konającymi i nad wszystkimi, którzy dziś umrą.</translation>
    </message>
    <message>
        <source>Fourth decade</source>
        <translation>Czwarta dziesiątka</translation>
    </message>
    <message>
        <source>Jesus, have mercy on all who suffer in body or in soul.</source>
        <translation>Jezu, zmiłuj się nad wszystkimi, którzy cierpią na ciele lub na duszy.</translation>
    </message>
    <message>
        <source>Fifth decade</source>
        <translation>Piąta dziesiątka</translation>
    </message>
    <message>
        <source>Jesus, have mercy on the souls in purgatory, and bring them home to you.</source>
        <translation>Jezu, zmiłuj się nad duszami w czyśćcu i przyjmij je do siebie.</translation>
    </message>
</context>
</TS>
