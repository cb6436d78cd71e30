<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Mistérios Luminosos</translation>
    </message>
    <message>
        <source>1. The Baptism in the Jordan (Mt 3:13-17; Lk 3:21-22)</source>
        <translation>1. O Batismo no Jordão (Mt 3,13-17; Lc 3,21-22)</translation>
    </message>
    <message>
        <source>Jesus, when you were baptized by John in the Jordan, the heavens opened and the Father called you his beloved Son; grant me OPENNESS TO THE HOLY SPIRIT.</source>
        <translation>Jesus, quando fostes batizado por João no Jordão, abriram-se os céus e o Pai chamou-vos seu Filho amado; concedei-me ABERTURA AO ESPÍRITO SANTO.</translation>
    </message>
    <message>
        <source>2. The Wedding at Cana (Jn 2:1-11)</source>
        <translation>2. As Bodas de Caná (Jo 2,1-11)</translation>
    </message>
    <message>
        <source>Mary, at the wedding feast in Cana you told the servants to do whatever your Son told them, and he changed the water into wine; obtain for me TRUST IN JESUS.</source>
        <translation>Maria, nas bodas de Caná dissestes aos serventes que fizessem tudo o que o vosso Filho lhes dissesse, e ele transformou a água em vinho; alcançai-me CONFIANÇA EM JESUS.</translation>
    </message>
    <message>
        <source>3. The Proclamation of the Kingdom (Mk 1:14-15; Lk 7:47-48)</source>
        <translation>3. O Anúncio do Reino de Deus (Mc 1,14-15; Lc 7,47-48)</translation>
    </message>
    <message>
        <source>Jesus, you proclaimed that the Kingdom of God was at hand and forgave the sins of all who came to you in faith; grant me the grace of CONVERSION.</source>
        <translation>Jesus, anunciastes que o Reino de Deus estava próximo e perdoastes os pecados de todos os que se aproximavam de vós com fé; concedei-me a graça da CONVERSÃO.</translation>
    </message>
    <message>
        <source>4. The Transfiguration (Mt 17:1-8; Lk 9:28-36)</source>
        <translation>4. A Transfiguração (Mt 17,1-8; Lc 9,28-36)</translation>
    </message>
    <message>
        <source>Jesus, on the mountain your face shone like the sun before Peter, James and John, and the Father told them to listen to you; grant me the DESIRE FOR HOLINESS.</source>
        <translation>Jesus, no monte o vosso rosto brilhou como o sol diante de Pedro, Tiago e João, e o Pai mandou-lhes que vos escutassem; concedei-me o DESEJO DE SANTIDADE.</translation>
    </message>
    <message>
        <source>5. The Institution of the Eucharist (Mt 26:26-29; Lk 22:14-20)</source>
        <translation>5. A Instituição da Eucaristia (Mt 26,26-29; Lc 22,14-20)</translation>
    </message>
    <message>
        <source>Jesus, on the night before you suffered you gave your disciples your Body and Blood under the signs of bread and wine; increase my LOVE FOR THE EUCHARIST.</source>
        <translation>Jesus, na noite antes da vossa paixão destes aos vossos discípulos o vosso Corpo e o vosso Sangue sob os sinais do pão e do vinho; aumentai o meu AMOR À EUCARISTIA.</translation>
    </message>
</context>
</TS>
