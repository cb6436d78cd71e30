<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>I believe in God, the Father almighty, creator of heaven and earth; and in Jesus Christ, his only Son, our Lord, who was conceived by the Holy Spirit, born of the Virgin Mary, suffered under Pontius Pilate, was crucified, died, and was buried.  He descended into hell; on the third day he rose again from the dead; he ascended into heaven, and is seated at the right hand of God the Father almighty; from thence he shall come to judge the living and the dead.  I believe in the Holy Spirit, the holy Catholic Church, the communion of saints, the forgiveness of sins, the resurrection of the body, and life everlasting.  Amen.</source>
        <translation>Ich glaube an Gott, den allmächtigen Vater, Schöpfer des Himmels und der Erde. Und an Jesus Christus, seinen eingeborenen Sohn, unsern Herrn, der empfangen ist vom Heiligen Geist, geboren aus Maria, der Jungfrau, gelitten unter Pontius Pilatus, gekreuzigt, gestorben und begraben, abgestiegen zu der Hölle, am dritten Tage wieder auferstanden von den Toten, aufgefahren in den Himmel; er sitzet zur Rechten Gottes, des allmächtigen Vaters; von dannen er kommen wird, zu richten die Lebendigen und die Toten. Ich glaube an den Heiligen Geist, die heilige katholische Kirche, Gemeinschaft der Heiligen, Nachlass der Sünden, Auferstehung des Fleisches und das ewige Leben. Amen.</translation>
    </message>
    <message>
        <source>Our Father, who art in heaven, hallowed be thy name; thy kingdom come; thy will be done on earth as it is in heaven.  Give us this day our daily bread; and forgive us our trespasses, as we forgive those who trespass against us; and lead us not into temptation, but deliver us from evil.</source>
        <translation>Vater unser, der du bist im Himmel, geheiligt werde dein Name. Zu uns komme dein Reich. Dein Wille geschehe, wie im Himmel, also auch auf Erden. Unser tägliches Brot gib uns heute, und vergib uns unsere Schuld, wie auch wir vergeben unsern Schuldigern. Und führe uns nicht in Versuchung, sondern erlöse uns von dem Übel.</translation>
    </message>
    <message>
        <source>Glory be to the Father, the Son, and to the Holy Spirit. As it was in the beginning, is now, and ever shall be, world without end. Amen.</source>
        <translation>Ehre sei dem Vater und dem Sohne und dem Heiligen Geiste. Wie es war im Anfang, so auch jetzt und alle Zeit und in Ewigkeit. Amen.</translation>
    </message>
</context>
</TS>
