<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Misteri luminosi</translation>
    </message>
    <message>
        <source>1. The Baptism in the Jordan (Mt 3:13-17; Lk 3:21-22)</source>
        <translation>1. Il Battesimo nel Giordano (Mt 3,13-17; Lc 3,21-22)</translation>
    </message>
    <message>
        <source>Jesus, when you were baptized by John in the Jordan, the heavens opened and the Father called you his beloved Son; grant me OPENNESS TO THE HOLY SPIRIT.</source>
        <translation>Gesù, quando sei stato battezzato da Giovanni nel Giordano, si sono aperti i cieli e il Padre ti ha chiamato suo Figlio prediletto; concedimi APERTURA ALLO SPIRITO SANTO.</translation>
    </message>
    <message>
        <source>2. The Wedding at Cana (Jn 2:1-11)</source>
        <translation>2. Le Nozze di Cana (Gv 2,1-11)</translation>
    </message>
    <message>
        <source>Mary, at the wedding feast in Cana you told the servants to do whatever your Son told them, and he changed the water into wine; obtain for me TRUST IN JESUS.</source>
        <translation>Maria, alle nozze di Cana hai detto ai servi di fare qualsiasi cosa tuo Figlio dicesse loro, ed egli ha cambiato l&apos;acqua in vino; ottienimi FIDUCIA IN GESÙ.</translation>
    </message>
    <message>
        <source>3. The Proclamation of the Kingdom (Mk 1:14-15; Lk 7:47-48)</source>
        <translation>3. L’Annuncio del Regno di Dio (Mc 1,14-15; Lc 7,47-48)</translation>
    </message>
    <message>
        <source>Jesus, you proclaimed that the Kingdom of God was at hand and forgave the sins of all who came to you in faith; grant me the grace of CONVERSION.</source>
        <translation>Gesù, hai annunciato che il Regno di Dio era vicino e hai perdonato i peccati di quanti venivano a te con fede; concedimi la grazia della CONVERSIONE.</translation>
    </message>
    <message>
        <source>4. The Transfiguration (Mt 17:1-8; Lk 9:28-36)</source>
        <translation>4. La Trasfigurazione (Mt 17,1-8; Lc 9,28-36)</translation>
    </message>
    <message>
        <source>Jesus, on the mountain your face shone like the sun before Peter, James and John, and the Father told them to listen to you; grant me the DESIRE FOR HOLINESS.</source>
        <translation>Gesù, sul monte il tuo volto ha brillato come il sole davanti a Pietro, Giacomo e Giovanni, e il Padre ha detto loro di ascoltarti; concedimi il DESIDERIO DI SANTITÀ.</translation>
    </message>
    <message>
        <source>5. The Institution of the Eucharist (Mt 26:26-29; Lk 22:14-20)</source>
        <translation>5. L’Istituzione dell’Eucaristia (Mt 26,26-29; Lc 22,14-20)</translation>
    </message>
    <message>
        <source>Jesus, on the night before you suffered you gave your disciples your Body and Blood under the signs of bread and wine; increase my LOVE FOR THE EUCHARIST.</source>
        <translation>Gesù, la notte prima della tua passione hai dato ai tuoi discepoli il tuo Corpo e il tuo Sangue sotto i segni del pane e del vino; accresci il mio AMORE PER L&apos;EUCARISTIA.</translation>
    </message>
</context>
</TS>
