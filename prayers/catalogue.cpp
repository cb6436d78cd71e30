// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "catalogue.h"

#include <QCoreApplication>
#include <QTranslator>

namespace prayers {

namespace {

// Keeps the English source wording of the prayers and mysteries as constants and turns it into
// display text in the current language. The constants are only marked for translation;
// translated() looks each one up when a text is built, asking an optional older translator first
// and the application's installed ones after it. The Catalogue methods join the translated parts
// with CR LF line ends and store them in PrayerText and MysteryText by index. buildCrlf() has to
// run before the two fill methods, since both make their separator from crlf. A change of language
// or of the older translator reaches the stored texts only when they are filled again.
constexpr const char* SignOfTheCross = QT_TRANSLATE_NOOP(
    "Catalogue", "In the name of the Father, and of the Son, and of the Holy Spirit.");

// Adjacent literals join into one message, so the space that ends each piece is what keeps the
// words apart. The whole string, double spaces included, is the lookup key: changing one character
// leaves existing translations unmatched and the English is shown until they are updated.
constexpr const char* ApostlesCreed = QT_TRANSLATE_NOOP(
    "Catalogue", "I believe in God, the Father almighty, creator of heaven and earth; and in Jesus Christ, his only "
                 "Son, our Lord, who was conceived by the Holy Spirit, born of the Virgin Mary, suffered under "
                 "Pontius Pilate, was crucified, died, and was buried.  He descended into hell; on the third day he "
                 "rose again from the dead; he ascended into heaven, and is seated at the right hand of God the "
                 "Father almighty; from thence he shall come to judge the living and the dead.  I believe in the "
                 "Holy Spirit, the holy Catholic Church, the communion of saints, the forgiveness of sins, the "
                 "resurrection of the body, and life everlasting.  Amen.");

constexpr const char* OurFather = QT_TRANSLATE_NOOP(
    "Catalogue", "Our Father, who art in heaven, hallowed be thy name; thy kingdom come; thy will be done on earth "
                 "as it is in heaven.  Give us this day our daily bread; and forgive us our trespasses, as we "
                 "forgive those who trespass against us; and lead us not into temptation, but deliver us from evil.");

constexpr const char* HailMary = QT_TRANSLATE_NOOP(
    "Catalogue", "Hail Mary, full of grace, the Lord is with thee; blessed art thou among women, and blessed is the "
                 "fruit of thy womb, Jesus. Holy Mary, Mother of God, pray for us sinners, now and at the hour of "
                 "our death. Amen.");

constexpr const char* GloryBe = QT_TRANSLATE_NOOP(
    "Catalogue", "Glory be to the Father, the Son, and to the Holy Spirit. As it was in the beginning, is now, and "
                 "ever shall be, world without end. Amen.");

// A message of its own, translated apart from the Glory Be, though both end up in PrayerText[3].
constexpr const char* ForgiveUs = QT_TRANSLATE_NOOP(
    "Catalogue", "Oh My Jesus, Forgive us our sins, save us from the fires of hell, lead all souls to heaven, "
                 "especially those who are in most need of thy mercy.");

constexpr const char* HailHolyQueen = QT_TRANSLATE_NOOP(
    "Catalogue", "Hail, holy Queen, Mother of mercy; hail, our life, our sweetness, and our hope. To thee do we cry, "
                 "poor banished children of Eve; to thee do we send up our sighs, mourning and weeping in this "
                 "valley of tears. Turn, then, most gracious advocate, thine eyes of mercy toward us; and after this "
                 "our exile, show unto us the blessed fruit of thy womb, Jesus. O clement, O loving, O sweet Virgin "
                 "Mary.");

constexpr const char* ClosingPrayer = QT_TRANSLATE_NOOP(
    "Catalogue", "Oh God, whose only-begotten Son, by his Life, Death, and Resurrection, has purchased for us the "
                 "rewards of eternal life; grant, we beseech thee, that meditating upon these mysteries of the most "
                 "holy chaplet of the Blessed Virgin Mary, we may imitate what they contain and obtain what they "
                 "promise, through the same Christ our Lord. Amen.");

// Both pointers refer to string literals, which last as long as the program, so nothing here is
// owned or freed. They hold the untranslated English, which is the lookup key as well.
struct Mystery {
    // Begins with the decade's own number, written into the text, so reordering a row of the table
    // means renumbering its titles too.
    const char* title;
    const char* meditation;
};

// By set and decade, each counted from 1.
constexpr Mystery Mysteries[3][5] = {
    // Joyful
    {
        {QT_TRANSLATE_NOOP("Catalogue", "1. The Annunciation (Lk 1:26-38; Is 7:10-15)"),
         QT_TRANSLATE_NOOP("Catalogue", "Mary, you received with deep humility the news of the Archangel Gabriel "
                                        "that you were to be the Mother of God; obtain for me the grace of HUMILITY.")},
        {QT_TRANSLATE_NOOP("Catalogue", "2. The Visitation (Lk 1:41-50)"),
         QT_TRANSLATE_NOOP("Catalogue", "Mary, you showed true charity in visiting Elizabeth and remaining with her "
                                        "for three months before the birth of John the Baptist; obtain for me the "
                                        "grace to LOVE MY NEIGHBOR.")},
        {QT_TRANSLATE_NOOP("Catalogue", "3. The Birth of Jesus (Lk 2:1-14; Mt 2:1-14; Gal 4:1-7)"),
         QT_TRANSLATE_NOOP("Catalogue", "Jesus, you lovingly accepted poverty when you were born in a stable in "
                                        "Bethlehem and laid in a manger; through the prayers of your Mother, grant "
                                        "me the SPIRIT OF POVERTY.")},
        {QT_TRANSLATE_NOOP("Catalogue", "4. The Presentation in the Temple (Lk 2:22-40)"),
         QT_TRANSLATE_NOOP("Catalogue", "Mary, you obeyed the law of God in presenting the Child Jesus in the "
                                        "Temple; obtain for me the VIRTUE OF OBEDIENCE.")},
        {QT_TRANSLATE_NOOP("Catalogue", "5. The Finding in the Temple (Lk 2:42-52)"),
         QT_TRANSLATE_NOOP("Catalogue", "Mary, you were filled with sorrow at the loss of Jesus, and overwhelmed "
                                        "with joy upon finding him in the Temple, among the teachers; obtain for me "
                                        "the VIRTUE OF PIETY.")},
    },
    // Sorrowful
    {
        {QT_TRANSLATE_NOOP("Catalogue", "1. The Agony in the Garden (Mt 26:36-40)"),
         QT_TRANSLATE_NOOP("Catalogue", "Jesus, in the Garden of Gethsemani, you suffered a bitter agony because of "
                                        "our sins; grant me TRUE CONTRITION.")},
        {QT_TRANSLATE_NOOP("Catalogue", "2. The Scourging at the Pillar (Mt 27:24-26; 1 Pt 2:21-25)"),
         QT_TRANSLATE_NOOP("Catalogue", "Jesus, you endured a cruel scourging, and your flesh was torn by heavy "
                                        "blows; help me to have the VIRTUE OF PURITY.")},
        {QT_TRANSLATE_NOOP("Catalogue", "3. The Crowning with Thorns (Mt 27:27-31)"),
         QT_TRANSLATE_NOOP("Catalogue", "Jesus, you patiently endured the pain from the crown of sharp thorns that "
                                        "was forced upon your head; grant me the strength to have MORAL COURAGE.")},
        {QT_TRANSLATE_NOOP("Catalogue", "4. The Carrying of the Cross (Mt 27:32)"),
         QT_TRANSLATE_NOOP("Catalogue", "Jesus, you willingly carried your Cross for love of your Father and of all "
                                        "humanity; grant me the VIRTUE OF PATIENCE.")},
        {QT_TRANSLATE_NOOP("Catalogue", "5. The Crucifixion (Mt 27:33-50; Jn 19:31-37)"),
         QT_TRANSLATE_NOOP("Catalogue", "Jesus, for love of me you endured three hours of torment on the Cross and "
                                        "gave up your spirit; grant me the grace of FINAL PERSEVERANCE.")},
    },
    // Glorious
    {
        {QT_TRANSLATE_NOOP("Catalogue", "1. The Resurrection (Mk 16:1-7; Jn 20:19-31)"),
         QT_TRANSLATE_NOOP("Catalogue", "Jesus, you rose from the dead in triumph and remained for forty days with "
                                        "your disciples, instructing and encouraging them; increase my FAITH.")},
        {QT_TRANSLATE_NOOP("Catalogue", "2. The Ascension (Mk 16:14-20; Acts 1:1-11)"),
         QT_TRANSLATE_NOOP("Catalogue", "Jesus, in the presence of Mary and the disciples you ascended into heaven "
                                        "to sit at the Father's right hand; increase the VIRTUE OF HOPE in me.")},
        {QT_TRANSLATE_NOOP("Catalogue", "3. The Descent of the Holy Spirit (Jn 14:23-31; Acts 2:1-11)"),
         QT_TRANSLATE_NOOP("Catalogue", "Jesus, in fulfillment of your promise you sent the Holy Spirit upon Mary "
                                        "and the disciples under the form of tongues of fire; increase my "
                                        "LOVE FOR GOD.")},
        {QT_TRANSLATE_NOOP("Catalogue", "4. The Assumption (Lk 1:41-50; Ps 45; Gn 3:15)"),
         QT_TRANSLATE_NOOP("Catalogue", "Mary, by the power of God you were assumed into heaven, body and soul, to "
                                        "be with Christ; obtain for me true devotion to you.")},
        {QT_TRANSLATE_NOOP("Catalogue", "5. The Crowning of the Blessed Virgin (Rv 12:1; Jdt 13:22-25)"),
         QT_TRANSLATE_NOOP("Catalogue", "Mary, you were crowned Queen of heaven by your divine Son to the great joy "
                                        "of all the saints; obtain for me eternal happiness.")},
    },
};

// Null means that only the application's installed translators are asked. The pointer is shared by
// every text built through translated().
const QTranslator* olderWording = nullptr;

}  // namespace

// Keeps the pointer without taking ownership: the translator must stay alive for as long as texts
// may be looked up, or be withdrawn first by passing null. Texts already stored keep their wording
// until the fill methods run again.
void useOlderWording(const QTranslator* older)
{
    olderWording = older;
}

// The fallback works message by message. A text that the older translator lacks comes back empty
// and goes on to the installed translators, and where those lack it too, Qt returns the English
// source itself. One filled entry can therefore mix sources, such as a title in the older wording
// above a meditation in the current one. The result is UTF-8, so its size() counts bytes, not
// characters.
std::string translated(const char* text)
{
    if (olderWording)
        if (const QString older = olderWording->translate("Catalogue", text); !older.isEmpty())
            return older.toStdString();
    // The context must be the same "Catalogue" that the QT_TRANSLATE_NOOP marks carry, or no
    // message is found.
    return QCoreApplication::translate("Catalogue", text).toStdString();
}

void Catalogue::buildCrlf()
{
    // The braces matter: they make a string of the two characters CR and LF. With parentheses the
    // same values would mean a count and a character, giving thirteen line feeds.
    crlf = std::string{char(13), char(10)};
}

void Catalogue::fillPrayerText()
{
    // The first CR LF ends the line of the part before, the second leaves a blank line between the
    // parts. With crlf still empty the two parts would run together.
    const std::string emptyLine = crlf + crlf;
    // The order of these entries is fixed by the indices in beads.h, where 0 is the Sign of the
    // Cross with the Creed and 5 the closing prayer. The constants used here share names with
    // those indices but are texts, so including that header here would make the unqualified names
    // ambiguous.
    PrayerText[0] = translated(SignOfTheCross) + emptyLine + translated(ApostlesCreed);
    PrayerText[1] = translated(OurFather);
    PrayerText[2] = translated(HailMary);
    PrayerText[3] = translated(GloryBe) + emptyLine + translated(ForgiveUs);
    PrayerText[4] = translated(HailHolyQueen);
    PrayerText[5] = translated(ClosingPrayer);
}

void Catalogue::fillMysteryText()
{
    const std::string emptyLine = crlf + crlf;
    // Sets and decades count from 1 in MysteryText, so row 0 and column 0 are not written here.
    for (int set = 1; set <= 3; ++set)
        for (int decade = 1; decade <= 5; ++decade) {
            // The table counts from 0, hence the two subtractions: set 2, decade 3 reads
            // Mysteries[1][2], "3. The Crowning with Thorns", and is stored in MysteryText[2][3].
            const Mystery& m = Mysteries[set - 1][decade - 1];
            MysteryText[set][decade] = translated(m.title) + emptyLine + translated(m.meditation);
        }
}

// Looks the names up anew at each call, so they follow the translators in force at that moment,
// unlike the stored texts. The array counts from 0 in the order of the Mysteries table: the name
// of set 1 is at index 0.
std::array<std::string, 3> Catalogue::mysterySetNames()
{
    return {translated(QT_TRANSLATE_NOOP("Catalogue", "Joyful Mysteries")),
            translated(QT_TRANSLATE_NOOP("Catalogue", "Sorrowful Mysteries")),
            translated(QT_TRANSLATE_NOOP("Catalogue", "Glorious Mysteries"))};
}

}  // namespace prayers
