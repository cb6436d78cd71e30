<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Lichtreiche Geheimnisse</translation>
    </message>
    <message>
        <source>1. The Baptism in the Jordan (Mt 3:13-17; Lk 3:21-22)</source>
        <translation>1. Die Taufe im Jordan (Mt 3,13-17; Lk 3,21-22)</translation>
    </message>
    <message>
        <source>Jesus, when you were baptized by John in the Jordan, the heavens opened and the Father called you his beloved Son; grant me OPENNESS TO THE HOLY SPIRIT.</source>
        <translation>Jesus, als Johannes dich im Jordan taufte, öffnete sich der Himmel, und der Vater nannte dich seinen geliebten Sohn; schenke mir OFFENHEIT FÜR DEN HEILIGEN GEIST.</translation>
    </message>
    <message>
        <source>2. The Wedding at Cana (Jn 2:1-11)</source>
        <translation>2. Die Hochzeit zu Kana (Joh 2,1-11)</translation>
    </message>
    <message>
        <source>Mary, at the wedding feast in Cana you told the servants to do whatever your Son told them, and he changed the water into wine; obtain for me TRUST IN JESUS.</source>
        <translation>Maria, bei der Hochzeit zu Kana hast du den Dienern gesagt, alles zu tun, was dein Sohn ihnen sagen würde, und er hat das Wasser in Wein verwandelt; erlange mir VERTRAUEN AUF JESUS.</translation>
    </message>
    <message>
        <source>3. The Proclamation of the Kingdom (Mk 1:14-15; Lk 7:47-48)</source>
        <translation>3. Die Verkündigung des Reiches Gottes (Mk 1,14-15; Lk 7,47-48)</translation>
    </message>
    <message>
        <source>Jesus, you proclaimed that the Kingdom of God was at hand and forgave the sins of all who came to you in faith; grant me the grace of CONVERSION.</source>
        <translation>Jesus, du hast verkündet, dass das Reich Gottes nahe ist, und allen, die voll Glauben zu dir kamen, die Sünden vergeben; schenke mir die Gnade der UMKEHR.</translation>
    </message>
    <message>
        <source>4. The Transfiguration (Mt 17:1-8; Lk 9:28-36)</source>
        <translation>4. Die Verklärung (Mt 17,1-8; Lk 9,28-36)</translation>
    </message>
    <message>
        <source>Jesus, on the mountain your face shone like the sun before Peter, James and John, and the Father told them to listen to you; grant me the DESIRE FOR HOLINESS.</source>
        <translation>Jesus, auf dem Berg leuchtete dein Angesicht wie die Sonne vor Petrus, Jakobus und Johannes, und der Vater gebot ihnen, auf dich zu hören; schenke mir die SEHNSUCHT NACH HEILIGKEIT.</translation>
    </message>
    <message>
        <source>5. The Institution of the Eucharist (Mt 26:26-29; Lk 22:14-20)</source>
        <translation>5. Die Einsetzung der Eucharistie (Mt 26,26-29; Lk 22,14-20)</translation>
    </message>
    <message>
        <source>Jesus, on the night before you suffered you gave your disciples your Body and Blood under the signs of bread and wine; increase my LOVE FOR THE EUCHARIST.</source>
        <translation>Jesus, am Abend vor deinem Leiden gabst du den Jüngern deinen Leib und dein Blut unter den Zeichen von Brot und Wein; vermehre meine LIEBE ZUR EUCHARISTIE.</translation>
    </message>
</context>
</TS>
