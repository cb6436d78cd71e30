<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="la" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Mysteria lucis</translation>
    </message>
    <message>
        <source>1. The Baptism in the Jordan (Mt 3:13-17; Lk 3:21-22)</source>
        <translation>1. Baptismus in Jordane (Mt 3, 13-17; Lc 3, 21-22)</translation>
    </message>
    <message>
        <source>Jesus, when you were baptized by John in the Jordan, the heavens opened and the Father called you his beloved Son; grant me OPENNESS TO THE HOLY SPIRIT.</source>
        <translation>Jesu, cum a Joanne in Jordane baptizatus es, caeli aperti sunt et Pater te Filium suum dilectum appellavit; da mihi DOCILITATEM ERGA SPIRITUM SANCTUM.</translation>
    </message>
    <message>
        <source>2. The Wedding at Cana (Jn 2:1-11)</source>
        <translation>2. Nuptiae in Cana (Jo 2, 1-11)</translation>
    </message>
    <message>
        <source>Mary, at the wedding feast in Cana you told the servants to do whatever your Son told them, and he changed the water into wine; obtain for me TRUST IN JESUS.</source>
        <translation>Maria, in nuptiis in Cana ministris dixisti, ut quodcumque Filius tuus diceret facerent, et ille aquam in vinum convertit; impetra mihi FIDUCIAM IN JESUM.</translation>
    </message>
    <message>
        <source>3. The Proclamation of the Kingdom (Mk 1:14-15; Lk 7:47-48)</source>
        <translation>3. Annuntiatio Regni Dei (Mc 1, 14-15; Lc 7, 47-48)</translation>
    </message>
    <message>
        <source>Jesus, you proclaimed that the Kingdom of God was at hand and forgave the sins of all who came to you in faith; grant me the grace of CONVERSION.</source>
        <translation>Jesu, Regnum Dei appropinquasse nuntiasti et omnibus, qui cum fide ad te venerunt, peccata remisisti; da mihi gratiam CONVERSIONIS.</translation>
    </message>
    <message>
        <source>4. The Transfiguration (Mt 17:1-8; Lk 9:28-36)</source>
        <translation>4. Transfiguratio (Mt 17, 1-8; Lc 9, 28-36)</translation>
    </message>
    <message>
        <source>Jesus, on the mountain your face shone like the sun before Peter, James and John, and the Father told them to listen to you; grant me the DESIRE FOR HOLINESS.</source>
        <translation>Jesu, in monte coram Petro, Jacobo et Joanne facies tua resplenduit sicut sol, et Pater eis praecepit, ut te audirent; da mihi DESIDERIUM SANCTITATIS.</translation>
    </message>
    <message>
        <source>5. The Institution of the Eucharist (Mt 26:26-29; Lk 22:14-20)</source>
        <translation>5. Institutio Eucharistiae (Mt 26, 26-29; Lc 22, 14-20)</translation>
    </message>
    <message>
        <source>Jesus, on the night before you suffered you gave your disciples your Body and Blood under the signs of bread and wine; increase my LOVE FOR THE EUCHARIST.</source>
        <translation>Jesu, pridie quam patereris discipulis tuis Corpus et Sanguinem tuum sub signis panis et vini dedisti; auge meum AMOREM ERGA EUCHARISTIAM.</translation>
    </message>
</context>
</TS>
