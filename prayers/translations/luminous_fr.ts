<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Mystères lumineux</translation>
    </message>
    <message>
        <source>1. The Baptism in the Jordan (Mt 3:13-17; Lk 3:21-22)</source>
        <translation>1. Le Baptême au Jourdain (Mt 3,13-17; Lc 3,21-22)</translation>
    </message>
    <message>
        <source>Jesus, when you were baptized by John in the Jordan, the heavens opened and the Father called you his beloved Son; grant me OPENNESS TO THE HOLY SPIRIT.</source>
        <translation>Jésus, quand Jean vous a baptisé dans le Jourdain, les cieux se sont ouverts et le Père vous a appelé son Fils bien-aimé&#xa0;; accordez-moi la DOCILITÉ AU SAINT-ESPRIT.</translation>
    </message>
    <message>
        <source>2. The Wedding at Cana (Jn 2:1-11)</source>
        <translation>2. Les Noces de Cana (Jn 2,1-11)</translation>
    </message>
    <message>
        <source>Mary, at the wedding feast in Cana you told the servants to do whatever your Son told them, and he changed the water into wine; obtain for me TRUST IN JESUS.</source>
        <translation>Marie, aux noces de Cana, vous avez dit aux serviteurs de faire tout ce que votre Fils leur dirait, et il a changé l’eau en vin&#xa0;; obtenez-moi la CONFIANCE EN JÉSUS.</translation>
    </message>
    <message>
        <source>3. The Proclamation of the Kingdom (Mk 1:14-15; Lk 7:47-48)</source>
        <translation>3. L’Annonce du Royaume de Dieu (Mc 1,14-15; Lc 7,47-48)</translation>
    </message>
    <message>
        <source>Jesus, you proclaimed that the Kingdom of God was at hand and forgave the sins of all who came to you in faith; grant me the grace of CONVERSION.</source>
        <translation>Jésus, vous avez annoncé la venue du Royaume de Dieu et pardonné les péchés de ceux qui venaient à vous avec foi&#xa0;; accordez-moi la grâce de la CONVERSION.</translation>
    </message>
    <message>
        <source>4. The Transfiguration (Mt 17:1-8; Lk 9:28-36)</source>
        <translation>4. La Transfiguration (Mt 17,1-8; Lc 9,28-36)</translation>
    </message>
    <message>
        <source>Jesus, on the mountain your face shone like the sun before Peter, James and John, and the Father told them to listen to you; grant me the DESIRE FOR HOLINESS.</source>
        <translation>Jésus, sur la montagne, votre visage a resplendi comme le soleil devant Pierre, Jacques et Jean, et le Père leur a dit de vous écouter&#xa0;; accordez-moi le DÉSIR DE LA SAINTETÉ.</translation>
    </message>
    <message>
        <source>5. The Institution of the Eucharist (Mt 26:26-29; Lk 22:14-20)</source>
        <translation>5. L’Institution de l’Eucharistie (Mt 26,26-29; Lc 22,14-20)</translation>
    </message>
    <message>
        <source>Jesus, on the night before you suffered you gave your disciples your Body and Blood under the signs of bread and wine; increase my LOVE FOR THE EUCHARIST.</source>
        <translation>Jésus, la veille de votre passion, vous avez donné à vos disciples votre Corps et votre Sang sous les signes du pain et du vin&#xa0;; augmentez mon AMOUR POUR L’EUCHARISTIE.</translation>
    </message>
</context>
</TS>
