<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Mercy</name>
    <message>
        <source>Eternal Father, I offer you the Body and Blood, Soul and Divinity of your dearly beloved Son, our Lord Jesus Christ, in atonement for our sins and those of the whole world.</source>
        <translation>Eterno Pai, eu vos ofereço o Corpo e o Sangue, a Alma e a Divindade de vosso diletíssimo Filho, Nosso Senhor Jesus Cristo, em expiação dos nossos pecados e dos do mundo inteiro.</translation>
    </message>
    <message>
        <source>For the sake of his sorrowful Passion, have mercy on us and on the whole world.</source>
        <translation>Pela sua dolorosa Paixão, tende misericórdia de nós e do mundo inteiro.</translation>
    </message>
    <message>
        <source>Holy God, Holy Mighty One, Holy Immortal One, have mercy on us and on the whole world.</source>
        <translation>Deus Santo, Deus Forte, Deus Imortal, tende piedade de nós e do mundo inteiro.</translation>
    </message>
    <message>
        <source>Eternal God, in whom mercy is endless and the treasury of compassion inexhaustible, look kindly upon us and increase your mercy in us, that in difficult moments we may not despair nor lose heart, but with great trust submit ourselves to your holy will, which is Love and Mercy itself. Amen.</source>
        <translation>Ó Deus Eterno, em quem a misericórdia é infinita e o tesouro da compaixão inesgotável, olhai-nos com bondade e aumentai em nós a vossa misericórdia, para que nos momentos difíceis não nos desesperemos nem desanimemos, mas com grande confiança nos submetamos à vossa santa vontade, que é o próprio Amor e a própria Misericórdia. Amém.</translation>
    </message>
    <message>
        <source>First decade</source>
        <translation>Primeira dezena</translation>
    </message>
    <message>
        <source>Jesus, I trust in you: have mercy on us and on the whole world.</source>
        <translation>Jesus, eu confio em vós: tende misericórdia de nós e do mundo inteiro.</translation>
    </message>
    <message>
        <source>Second decade</source>
        <translation>Segunda dezena</translation>
    </message>
    <message>
        <source>Jesus, have mercy on sinners, and on me a sinner.</source>
        <translation>Jesus, tende misericórdia dos pecadores, e de mim, pecador.</translation>
    </message>
    <message>
        <source>Third decade</source>
        <translation>Terceira dezena</translation>
    </message>
    <message>
        <source>Jesus, have mercy on the dying, and on all who will die today.</source>
        <translation>Jesus, tende misericórdia dos agonizantes e de todos os que morrerão hoje.</translation>
    </message>
    <message>
        <source>Fourth decade</source>
        <translation>Quarta dezena</translation>
    </message>
    <message>
        <source>Jesus, have mercy on all who suffer in body or in soul.</source>
        <translation>Jesus, tende misericórdia de todos os que sofrem no corpo ou na alma.</translation>
    </message>
    <message>
        <source>Fifth decade</source>
        <translation>Quinta dezena</translation>
    </message>
    <message>
        <source>Jesus, have mercy on the souls in purgatory, and bring them home to you.</source>
        <translation>Jesus, tende misericórdia das almas do purgatório e levai-as para junto de vós.</translation>
    </message>
</context>
</TS>
