// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The program's own look on any desktop, on the offscreen platform: under a
// desktop's dark scheme the controls, the menu and the tool tip keep the
// colours they are designed with, and a style sheet stays the user's; the
// menu's check boxes stand out from the menu by at least 3:1 under the
// designed colours, a dark palette and a dark style sheet alike.
#include "controls.h"
#include "window.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

// A desktop's dark scheme, as a platform theme hands it to the program: for
// the application and for some kinds of control of their own.
QPalette darkScheme()
{
    QPalette dark(QColor(60, 60, 60), QColor(35, 35, 35));
    dark.setColor(QPalette::Base, QColor(25, 25, 25));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::ToolTipBase, QColor(50, 50, 50));
    dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    return dark;
}

void useDarkScheme()
{
    QApplication::setPalette(darkScheme());
    for (const char* kind : {"QAbstractButton", "QComboBox", "QMenu", "QAbstractItemView"})
        QApplication::setPalette(darkScheme(), kind);
    QToolTip::setPalette(darkScheme());
}

QMenu* openChoices(Window& w)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, w.rect().center(), w.mapToGlobal(w.rect().center()));
    QApplication::sendEvent(&w, &event);
    return w.findChild<QMenu*>(QStringLiteral("choices"));
}

// How far the check box of the entry stands out from the menu round it: the
// greatest contrast of a pixel in the entry's left edge, where the box is and
// no letter of the entry's text, with the menu's colour at its right end.
double markContrast(QMenu* menu, const QString& text)
{
    QAction* entry = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == text)
            entry = action;
    if (!entry)
        return 0;
    const QImage picture = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect place = menu->actionGeometry(entry);
    const QRgb ground = picture.pixel(place.right() - 2, place.center().y());
    double most = 1;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x < place.left() + 14; ++x)
            most = std::max(most, platform::contrast(QColor(picture.pixel(x, y)), QColor(ground)));
    return most;
}

}  // namespace

class TestColours : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void designedOnADarkDesktop();
    void aStyleSheetStaysTheUsers();
    void checkBoxesStandOut_data();
    void checkBoxesStandOut();

private:
    std::unique_ptr<QTemporaryDir> config;
    const QPalette designed = platform::designedColours();
};

void TestColours::init()
{
    config = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", config->path().toLocal8Bit());
}

void TestColours::cleanup()
{
    qApp->setStyleSheet({});
    platform::useDesignedColours();
}

void TestColours::designedOnADarkDesktop()
{
    // The designed colours are those of a desktop without a scheme.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            QVERIFY2(designed.color(group, QPalette::ColorRole(role))
                         == QApplication::palette().color(group, QPalette::ColorRole(role)),
                     qPrintable(QStringLiteral("group %1, role %2: %3, not %4")
                                    .arg(group)
                                    .arg(role)
                                    .arg(designed.color(group, QPalette::ColorRole(role)).name(QColor::HexArgb),
                                         QApplication::palette().color(group, QPalette::ColorRole(role)).name(QColor::HexArgb))));
    platform::useDesignedColours();
    QImage before[2];
    {
        auto w = loadWindow();
        before[0] = w->btnNext->grab().toImage();
        before[1] = w->cmbMystery->grab().toImage();
    }
    useDarkScheme();
    platform::useDesignedColours();
    auto w = loadWindow();
    QVERIFY(w->btnNext->grab().toImage() == before[0]);
    QVERIFY(w->cmbMystery->grab().toImage() == before[1]);
    QMenu* menu = openChoices(*w);
    QCOMPARE(menu->palette().color(QPalette::Window), designed.color(QPalette::Window));
    QCOMPARE(menu->palette().color(QPalette::WindowText), designed.color(QPalette::WindowText));
    menu->close();
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), designed.color(QPalette::ToolTipBase));
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipText), designed.color(QPalette::ToolTipText));
}

void TestColours::aStyleSheetStaysTheUsers()
{
    useDarkScheme();
    qApp->setStyleSheet(QStringLiteral("QPushButton { background-color: #202020; color: #f0f0f0; }"));
    platform::useDesignedColours();
    QCOMPARE(QApplication::palette().color(QPalette::Window), darkScheme().color(QPalette::Window));
}

void TestColours::checkBoxesStandOut_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("dark");
    QTest::newRow("designed") << QString() << false;
    QTest::newRow("a dark palette") << QString() << true;
    QTest::newRow("a dark style sheet")
        << QStringLiteral("QMenu { background-color: #202020; color: #f0f0f0; }"
                          " QMenu::item:selected { background-color: #404040; }")
        << false;
}

void TestColours::checkBoxesStandOut()
{
    QFETCH(QString, sheet);
    QFETCH(bool, dark);
    if (dark)
        useDarkScheme();
    qApp->setStyleSheet(sheet);
    auto w = loadWindow();
    QMenu* menu = openChoices(*w);
    const QString wholeText = QStringLiteral("Show long prayers &whole");
    const QString light = QStringLiteral("The &Mysteries of Light");
    for (const QString& entry : {wholeText, light})
        QVERIFY2(markContrast(menu, entry) >= 3, qPrintable(QStringLiteral("%1: %2").arg(entry).arg(markContrast(menu, entry))));
    // Checked, too.
    for (QAction* action : menu->actions())
        if (action->text() == wholeText)
            action->trigger();
    menu->close();
    menu = openChoices(*w);
    QVERIFY2(markContrast(menu, wholeText) >= 3, qPrintable(QString::number(markContrast(menu, wholeText))));
    menu->close();
}

QTEST_MAIN(TestColours)
#include "test_colours.moc"
