<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Misterios luminosos</translation>
    </message>
    <message>
        <source>1. The Baptism in the Jordan (Mt 3:13-17; Lk 3:21-22)</source>
        <translation>1. El Bautismo en el Jordán (Mt 3,13-17; Lc 3,21-22)</translation>
    </message>
    <message>
        <source>Jesus, when you were baptized by John in the Jordan, the heavens opened and the Father called you his beloved Son; grant me OPENNESS TO THE HOLY SPIRIT.</source>
        <translation>Jesús, cuando Juan te bautizó en el Jordán, se abrieron los cielos y el Padre te llamó su Hijo amado; concédeme APERTURA AL ESPÍRITU SANTO.</translation>
    </message>
    <message>
        <source>2. The Wedding at Cana (Jn 2:1-11)</source>
        <translation>2. Las Bodas de Caná (Jn 2,1-11)</translation>
    </message>
    <message>
        <source>Mary, at the wedding feast in Cana you told the servants to do whatever your Son told them, and he changed the water into wine; obtain for me TRUST IN JESUS.</source>
        <translation>María, en las bodas de Caná dijiste a los sirvientes que hicieran lo que tu Hijo les dijera, y él convirtió el agua en vino; alcánzame CONFIANZA EN JESÚS.</translation>
    </message>
    <message>
        <source>3. The Proclamation of the Kingdom (Mk 1:14-15; Lk 7:47-48)</source>
        <translation>3. El Anuncio del Reino de Dios (Mc 1,14-15; Lc 7,47-48)</translation>
    </message>
    <message>
        <source>Jesus, you proclaimed that the Kingdom of God was at hand and forgave the sins of all who came to you in faith; grant me the grace of CONVERSION.</source>
        <translation>Jesús, anunciaste que el Reino de Dios estaba cerca y perdonaste los pecados de cuantos se acercaban a ti con fe; concédeme la gracia de la CONVERSIÓN.</translation>
    </message>
    <message>
        <source>4. The Transfiguration (Mt 17:1-8; Lk 9:28-36)</source>
        <translation>4. La Transfiguración (Mt 17,1-8; Lc 9,28-36)</translation>
    </message>
    <message>
        <source>Jesus, on the mountain your face shone like the sun before Peter, James and John, and the Father told them to listen to you; grant me the DESIRE FOR HOLINESS.</source>
        <translation>Jesús, en el monte tu rostro brilló como el sol ante Pedro, Santiago y Juan, y el Padre les mandó escucharte; concédeme el DESEO DE SANTIDAD.</translation>
    </message>
    <message>
        <source>5. The Institution of the Eucharist (Mt 26:26-29; Lk 22:14-20)</source>
        <translation>5. La Institución de la Eucaristía (Mt 26,26-29; Lc 22,14-20)</translation>
    </message>
    <message>
        <source>Jesus, on the night before you suffered you gave your disciples your Body and Blood under the signs of bread and wine; increase my LOVE FOR THE EUCHARIST.</source>
        <translation>Jesús, la noche antes de tu pasión diste a tus discípulos tu Cuerpo y tu Sangre bajo los signos del pan y del vino; aumenta mi AMOR A LA EUCARISTÍA.</translation>
    </message>
</context>
</TS>
