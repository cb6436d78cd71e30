<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Tajemnice światła</translation>
    </message>
    <message>
        <source>1. The Baptism in the Jordan (Mt 3:13-17; Lk 3:21-22)</source>
        <translation>1. Chrzest Pana Jezusa w Jordanie (Mt 3,13-17; Łk 3,21-22)</translation>
    </message>
    <message>
        <source>Jesus, when you were baptized by John in the Jordan, the heavens opened and the Father called you his beloved Son; grant me OPENNESS TO THE HOLY SPIRIT.</source>
        <translation>Jezu, gdy Jan ochrzcił Cię w Jordanie, otworzyły się niebiosa, a Ojciec nazwał Cię swoim umiłowanym Synem; udziel mi OTWARTOŚCI NA DUCHA ŚWIĘTEGO.</translation>
    </message>
    <message>
        <source>2. The Wedding at Cana (Jn 2:1-11)</source>
        <translation>2. Objawienie się Pana Jezusa na weselu w Kanie (J 2,1-11)</translation>
    </message>
    <message>
        <source>Mary, at the wedding feast in Cana you told the servants to do whatever your Son told them, and he changed the water into wine; obtain for me TRUST IN JESUS.</source>
        <translation>Maryjo, w Kanie powiedziałaś sługom, aby zrobili wszystko, co powie im Twój Syn, a On przemienił wodę w wino; wyjednaj mi ZAUFANIE DO JEZUSA.</translation>
    </message>
    <message>
        <source>3. The Proclamation of the Kingdom (Mk 1:14-15; Lk 7:47-48)</source>
        <translation>3. Głoszenie Królestwa Bożego (Mk 1,14-15; Łk 7,47-48)</translation>
    </message>
    <message>
        <source>Jesus, you proclaimed that the Kingdom of God was at hand and forgave the sins of all who came to you in faith; grant me the grace of CONVERSION.</source>
        <translation>Jezu, głosiłeś, że bliskie jest Królestwo Boże, i odpuszczałeś grzechy wszystkim, którzy z wiarą przychodzili do Ciebie; udziel mi łaski NAWRÓCENIA.</translation>
    </message>
    <message>
        <source>4. The Transfiguration (Mt 17:1-8; Lk 9:28-36)</source>
        <translation>4. Przemienienie Pańskie (Mt 17,1-8; Łk 9,28-36)</translation>
    </message>
    <message>
        <source>Jesus, on the mountain your face shone like the sun before Peter, James and John, and the Father told them to listen to you; grant me the DESIRE FOR HOLINESS.</source>
        <translation>Jezu, na górze Twoje oblicze zajaśniało jak słońce przed Piotrem, Jakubem i Janem, a Ojciec polecił im słuchać Ciebie; udziel mi PRAGNIENIA ŚWIĘTOŚCI.</translation>
    </message>
    <message>
        <source>5. The Institution of the Eucharist (Mt 26:26-29; Lk 22:14-20)</source>
        <translation>5. Ustanowienie Eucharystii (Mt 26,26-29; Łk 22,14-20)</translation>
    </message>
    <message>
        <source>Jesus, on the night before you suffered you gave your disciples your Body and Blood under the signs of bread and wine; increase my LOVE FOR THE EUCHARIST.</source>
        <translation>Jezu, w noc przed swoją męką dałeś uczniom swoje Ciało i swoją Krew pod postaciami chleba i wina; pomnóż moją MIŁOŚĆ DO EUCHARYSTII.</translation>
    </message>
</context>
</TS>
