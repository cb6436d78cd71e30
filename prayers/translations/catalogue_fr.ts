<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>In the name of the Father, and of the Son, and of the Holy Spirit.</source>
        <translation>Au nom du Père, et du Fils, et du Saint-Esprit.</translation>
    </message>
    <message>
        <source>I believe in God, the Father almighty, creator of heaven and earth; and in Jesus Christ, his only Son, our Lord, who was conceived by the Holy Spirit, born of the Virgin Mary, suffered under Pontius Pilate, was crucified, died, and was buried.  He descended into hell; on the third day he rose again from the dead; he ascended into heaven, and is seated at the right hand of God the Father almighty; from thence he shall come to judge the living and the dead.  I believe in the Holy Spirit, the holy Catholic Church, the communion of saints, the forgiveness of sins, the resurrection of the body, and life everlasting.  Amen.</source>
        <translation>Je crois en Dieu, le Père tout-puissant, Créateur du ciel et de la terre. Et en Jésus-Christ, son Fils unique, notre Seigneur, qui a été conçu du Saint-Esprit, est né de la Vierge Marie, a souffert sous Ponce Pilate, a été crucifié, est mort, a été enseveli, est descendu aux enfers, le troisième jour est ressuscité des morts, est monté aux cieux, est assis à la droite de Dieu le Père tout-puissant, d’où il viendra juger les vivants et les morts. Je crois au Saint-Esprit, à la sainte Église catholique, à la communion des saints, à la rémission des péchés, à la résurrection de la chair, à la vie éternelle. Amen.</translation>
    </message>
    <message>
        <source>Our Father, who art in heaven, hallowed be thy name; thy kingdom come; thy will be done on earth as it is in heaven.  Give us this day our daily bread; and forgive us our trespasses, as we forgive those who trespass against us; and lead us not into temptation, but deliver us from evil.</source>
        <translation>Notre Père, qui es aux cieux, que ton nom soit sanctifié, que ton règne vienne, que ta volonté soit faite sur la terre comme au ciel. Donne-nous aujourd’hui notre pain de ce jour. Pardonne-nous nos offenses, comme nous pardonnons aussi à ceux qui nous ont offensés. Et ne nous laisse pas entrer en tentation, mais délivre-nous du Mal.</translation>
    </message>
    <message>
        <source>Hail Mary, full of grace, the Lord is with thee; blessed art thou among women, and blessed is the fruit of thy womb, Jesus. Holy Mary, Mother of God, pray for us sinners, now and at the hour of our death. Amen.</source>
        <translation>Je vous salue, Marie, pleine de grâce, le Seigneur est avec vous&#xa0;; vous êtes bénie entre toutes les femmes, et Jésus, le fruit de vos entrailles, est béni. Sainte Marie, Mère de Dieu, priez pour nous, pauvres pécheurs, maintenant et à l’heure de notre mort. Amen.</translation>
    </message>
    <message>
        <source>Glory be to the Father, the Son, and to the Holy Spirit. As it was in the beginning, is now, and ever shall be, world without end. Amen.</source>
        <translation>Gloire au Père, et au Fils, et au Saint-Esprit. Comme il était au commencement, maintenant et toujours, et dans les siècles des siècles. Amen.</translation>
    </message>
    <message>
        <source>Oh My Jesus, Forgive us our sins, save us from the fires of hell, lead all souls to heaven, especially those who are in most need of thy mercy.</source>
        <translation>Ô mon Jésus, pardonnez-nous nos péchés, préservez-nous du feu de l’enfer, et conduisez au ciel toutes les âmes, surtout celles qui ont le plus besoin de votre miséricorde.</translation>
    </message>
    <message>
        <source>Hail, holy Queen, Mother of mercy; hail, our life, our sweetness, and our hope. To thee do we cry, poor banished children of Eve; to thee do we send up our sighs, mourning and weeping in this valley of tears. Turn, then, most gracious advocate, thine eyes of mercy toward us; and after this our exile, show unto us the blessed fruit of thy womb, Jesus. O clement, O loving, O sweet Virgin Mary.</source>
        <translation>Salut, ô Reine, Mère de miséricorde, notre vie, notre douceur et notre espérance, salut&#xa0;! Enfants d’Ève, exilés, nous crions vers vous&#xa0;; vers vous nous soupirons, gémissant et pleurant dans cette vallée de larmes. Ô vous, notre avocate, tournez vers nous vos regards miséricordieux. Et, après cet exil, montrez-nous Jésus, le fruit béni de vos entrailles. Ô clémente, ô miséricordieuse, ô douce Vierge Marie.</translation>
    </message>
    <message>
        <source>Oh God, whose only-begotten Son, by his Life, Death, and Resurrection, has purchased for us the rewards of eternal life; grant, we beseech thee, that meditating upon these mysteries of the most holy chaplet of the Blessed Virgin Mary, we may imitate what they contain and obtain what they promise, through the same Christ our Lord. Amen.</source>
        <translation>Ô Dieu, dont le Fils unique, par sa vie, sa mort et sa résurrection, nous a acquis les récompenses du salut éternel, accordez-nous, nous vous en prions, qu’en méditant ces mystères du très saint chapelet de la bienheureuse Vierge Marie, nous imitions ce qu’ils contiennent et obtenions ce qu’ils promettent. Par le même Jésus-Christ notre Seigneur. Amen.</translation>
    </message>
    <message>
        <source>1. The Annunciation (Lk 1:26-38; Is 7:10-15)</source>
        <translation>1. L’Annonciation (Lc 1,26-38; Is 7,10-15)</translation>
    </message>
    <message>
        <source>Mary, you received with deep humility the news of the Archangel Gabriel that you were to be the Mother of God; obtain for me the grace of HUMILITY.</source>
        <translation>Marie, vous avez reçu avec une profonde humilité l’annonce de l’archange Gabriel, qui vous disait que vous seriez la Mère de Dieu&#xa0;; obtenez-moi la grâce de l’HUMILITÉ.</translation>
    </message>
    <message>
        <source>2. The Visitation (Lk 1:41-50)</source>
        <translation>2. La Visitation (Lc 1,41-50)</translation>
    </message>
    <message>
        <source>Mary, you showed true charity in visiting Elizabeth and remaining with her for three months before the birth of John the Baptist; obtain for me the grace to LOVE MY NEIGHBOR.</source>
        <translation>Marie, vous avez montré une vraie charité en visitant Élisabeth et en restant auprès d’elle trois mois avant la naissance de Jean-Baptiste&#xa0;; obtenez-moi la grâce d’AIMER MON PROCHAIN.</translation>
    </message>
    <message>
        <source>3. The Birth of Jesus (Lk 2:1-14; Mt 2:1-14; Gal 4:1-7)</source>
        <translation>3. La Nativité (Lc 2,1-14; Mt 2,1-14; Ga 4,1-7)</translation>
    </message>
    <message>
        <source>Jesus, you lovingly accepted poverty when you were born in a stable in Bethlehem and laid in a manger; through the prayers of your Mother, grant me the SPIRIT OF POVERTY.</source>
        <translation>Jésus, vous avez accepté avec amour la pauvreté en naissant dans une étable à Bethléem et en étant couché dans une crèche&#xa0;; par les prières de votre Mère, accordez-moi l’ESPRIT DE PAUVRETÉ.</translation>
    </message>
    <message>
        <source>4. The Presentation in the Temple (Lk 2:22-40)</source>
        <translation>4. La Présentation au Temple (Lc 2,22-40)</translation>
    </message>
    <message>
        <source>Mary, you obeyed the law of God in presenting the Child Jesus in the Temple; obtain for me the VIRTUE OF OBEDIENCE.</source>
        <translation>Marie, vous avez obéi à la loi de Dieu en présentant l’Enfant Jésus au Temple&#xa0;; obtenez-moi la VERTU D’OBÉISSANCE.</translation>
    </message>
    <message>
        <source>5. The Finding in the Temple (Lk 2:42-52)</source>
        <translation>5. Le Recouvrement de Jésus au Temple (Lc 2,42-52)</translation>
    </message>
    <message>
        <source>Mary, you were filled with sorrow at the loss of Jesus, and overwhelmed with joy upon finding him in the Temple, among the teachers; obtain for me the VIRTUE OF PIETY.</source>
        <translation>Marie, vous avez été remplie de douleur en perdant Jésus, et comblée de joie en le retrouvant au Temple, parmi les docteurs&#xa0;; obtenez-moi la VERTU DE PIÉTÉ.</translation>
    </message>
    <message>
        <source>1. The Agony in the Garden (Mt 26:36-40)</source>
        <translation>1. L’Agonie au jardin des Oliviers (Mt 26,36-40)</translation>
    </message>
    <message>
        <source>Jesus, in the Garden of Gethsemani, you suffered a bitter agony because of our sins; grant me TRUE CONTRITION.</source>
        <translation>Jésus, au jardin de Gethsémani, vous avez souffert une amère agonie à cause de nos péchés&#xa0;; accordez-moi une VRAIE CONTRITION.</translation>
    </message>
    <message>
        <source>2. The Scourging at the Pillar (Mt 27:24-26; 1 Pt 2:21-25)</source>
        <translation>2. La Flagellation (Mt 27,24-26; 1 P 2,21-25)</translation>
    </message>
    <message>
        <source>Jesus, you endured a cruel scourging, and your flesh was torn by heavy blows; help me to have the VIRTUE OF PURITY.</source>
        <translation>Jésus, vous avez enduré une cruelle flagellation, et votre chair a été déchirée par de lourds coups&#xa0;; aidez-moi à avoir la VERTU DE PURETÉ.</translation>
    </message>
    <message>
        <source>3. The Crowning with Thorns (Mt 27:27-31)</source>
        <translation>3. Le Couronnement d’épines (Mt 27,27-31)</translation>
    </message>
    <message>
        <source>Jesus, you patiently endured the pain from the crown of sharp thorns that was forced upon your head; grant me the strength to have MORAL COURAGE.</source>
        <translation>Jésus, vous avez enduré avec patience la douleur de la couronne d’épines aiguës enfoncée sur votre tête&#xa0;; donnez-moi la force d’avoir le COURAGE MORAL.</translation>
    </message>
    <message>
        <source>4. The Carrying of the Cross (Mt 27:32)</source>
        <translation>4. Le Portement de la Croix (Mt 27,32)</translation>
    </message>
    <message>
        <source>Jesus, you willingly carried your Cross for love of your Father and of all humanity; grant me the VIRTUE OF PATIENCE.</source>
        <translation>Jésus, vous avez porté de bon gré votre Croix par amour pour votre Père et pour tous les hommes&#xa0;; accordez-moi la VERTU DE PATIENCE.</translation>
    </message>
    <message>
        <source>5. The Crucifixion (Mt 27:33-50; Jn 19:31-37)</source>
        <translation>5. La Crucifixion (Mt 27,33-50; Jn 19,31-37)</translation>
    </message>
    <message>
        <source>Jesus, for love of me you endured three hours of torment on the Cross and gave up your spirit; grant me the grace of FINAL PERSEVERANCE.</source>
        <translation>Jésus, par amour pour moi, vous avez enduré trois heures de tourments sur la Croix et vous avez rendu l’esprit&#xa0;; accordez-moi la grâce de la PERSÉVÉRANCE FINALE.</translation>
    </message>
    <message>
        <source>1. The Resurrection (Mk 16:1-7; Jn 20:19-31)</source>
        <translation>1. La Résurrection (Mc 16,1-7; Jn 20,19-31)</translation>
    </message>
    <message>
        <source>Jesus, you rose from the dead in triumph and remained for forty days with your disciples, instructing and encouraging them; increase my FAITH.</source>
        <translation>Jésus, vous êtes ressuscité des morts en triomphe et vous êtes resté quarante jours avec vos disciples, pour les instruire et les encourager&#xa0;; augmentez ma FOI.</translation>
    </message>
    <message>
        <source>2. The Ascension (Mk 16:14-20; Acts 1:1-11)</source>
        <translation>2. L’Ascension (Mc 16,14-20; Ac 1,1-11)</translation>
    </message>
    <message>
        <source>Jesus, in the presence of Mary and the disciples you ascended into heaven to sit at the Father&apos;s right hand; increase the VIRTUE OF HOPE in me.</source>
        <translation>Jésus, en présence de Marie et des disciples, vous êtes monté au ciel pour siéger à la droite du Père&#xa0;; augmentez en moi la VERTU D’ESPÉRANCE.</translation>
    </message>
    <message>
        <source>3. The Descent of the Holy Spirit (Jn 14:23-31; Acts 2:1-11)</source>
        <translation>3. La Descente du Saint-Esprit (Jn 14,23-31; Ac 2,1-11)</translation>
    </message>
    <message>
        <source>Jesus, in fulfillment of your promise you sent the Holy Spirit upon Mary and the disciples under the form of tongues of fire; increase my LOVE FOR GOD.</source>
        <translation>Jésus, pour accomplir votre promesse, vous avez envoyé le Saint-Esprit sur Marie et les disciples sous la forme de langues de feu&#xa0;; augmentez mon AMOUR DE DIEU.</translation>
    </message>
    <message>
        <source>4. The Assumption (Lk 1:41-50; Ps 45; Gn 3:15)</source>
        <translation>4. L’Assomption (Lc 1,41-50; Ps 45; Gn 3,15)</translation>
    </message>
    <message>
        <source>Mary, by the power of God you were assumed into heaven, body and soul, to be with Christ; obtain for me true devotion to you.</source>
        <translation>Marie, par la puissance de Dieu, vous avez été élevée au ciel, corps et âme, pour être avec le Christ&#xa0;; obtenez-moi une vraie dévotion envers vous.</translation>
    </message>
    <message>
        <source>5. The Crowning of the Blessed Virgin (Rv 12:1; Jdt 13:22-25)</source>
        <translation>5. Le Couronnement de la Vierge (Ap 12,1; Jdt 13,22-25)</translation>
    </message>
    <message>
        <source>Mary, you were crowned Queen of heaven by your divine Son to the great joy of all the saints; obtain for me eternal happiness.</source>
        <translation>Marie, vous avez été couronnée Reine du ciel par votre divin Fils, pour la grande joie de tous les saints&#xa0;; obtenez-moi le bonheur éternel.</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Mystères joyeux</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Mystères douloureux</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Mystères glorieux</translation>
    </message>
</context>
</TS>
