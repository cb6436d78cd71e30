<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Mercy</name>
    <message>
        <source>Eternal Father, I offer you the Body and Blood, Soul and Divinity of your dearly beloved Son, our Lord Jesus Christ, in atonement for our sins and those of the whole world.</source>
        <translation>Padre Eterno, te ofrezco el Cuerpo y la Sangre, el Alma y la Divinidad de tu amadísimo Hijo, nuestro Señor Jesucristo, como propiciación de nuestros pecados y los del mundo entero.</translation>
    </message>
    <message>
        <source>For the sake of his sorrowful Passion, have mercy on us and on the whole world.</source>
        <translation>Por su dolorosa Pasión, ten misericordia de nosotros y del mundo entero.</translation>
    </message>
    <message>
        <source>Holy God, Holy Mighty One, Holy Immortal One, have mercy on us and on the whole world.</source>
        <translation>Santo Dios, Santo Fuerte, Santo Inmortal, ten piedad de nosotros y del mundo entero.</translation>
    </message>
    <message>
        <source>Eternal God, in whom mercy is endless and the treasury of compassion inexhaustible, look kindly upon us and increase your mercy in us, that in difficult moments we may not despair nor lose heart, but with great trust submit ourselves to your holy will, which is Love and Mercy itself. Amen.</source>
        <translation>Dios Eterno, en quien la misericordia es infinita y el tesoro de la compasión inagotable, vuelve a nosotros tu mirada bondadosa y aumenta en nosotros tu misericordia, para que en los momentos difíciles no desesperemos ni nos desalentemos, sino que con gran confianza nos sometamos a tu santa voluntad, que es el Amor y la Misericordia mismos. Amén.</translation>
    </message>
    <message>
        <source>First decade</source>
        <translation>Primera decena</translation>
    </message>
    <message>
        <source>Jesus, I trust in you: have mercy on us and on the whole world.</source>
        <translation>Jesús, en ti confío: ten misericordia de nosotros y del mundo entero.</translation>
    </message>
    <message>
        <source>Second decade</source>
        <translation>Segunda decena</translation>
    </message>
    <message>
        <source>Jesus, have mercy on sinners, and on me a sinner.</source>
        <translation>Jesús, ten misericordia de los pecadores, y de mí, que soy pecador.</translation>
    </message>
    <message>
        <source>Third decade</source>
        <translation>Tercera decena</translation>
    </message>
    <message>
        <source>Jesus, have mercy on the dying, and on all who will die today.</source>
        <translation>Jesús, ten misericordia de los moribundos y de todos los que morirán hoy.</translation>
    </message>
    <message>
        <source>Fourth decade</source>
        <translation>Cuarta decena</translation>
    </message>
    <message>
        <source>Jesus, have mercy on all who suffer in body or in soul.</source>
        <translation>Jesús, ten misericordia de todos los que sufren en el cuerpo o en el alma.</translation>
    </message>
    <message>
        <source>Fifth decade</source>
        <translation>Quinta decena</translation>
    </message>
    <message>
        <source>Jesus, have mercy on the souls in purgatory, and bring them home to you.</source>
        <translation>Jesús, ten misericordia de las almas del purgatorio y llévalas contigo.</translation>
    </message>
</context>
</TS>
