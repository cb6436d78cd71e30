// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The menu of choices as a screen reader finds it: every entry in its place,
// with its role and state, and the greyed ones within the keyboard's reach.
#include "window.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QProxyStyle>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

namespace {

QMenu* openChoices(Window& w)
{
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(10, 10), w.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&w, &menuKey);
    return w.findChild<QMenu*>(QStringLiteral("choices"));
}

}  // namespace

class TestMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void entriesAsAScreenReaderFindsThem_data();
    void entriesAsAScreenReaderFindsThem();
    void greyedEntriesAreReached();

private:
    QTemporaryDir home;
};

void TestMenu::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
}

void TestMenu::entriesAsAScreenReaderFindsThem_data()
{
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("disabled");
    // One of a group of which one is chosen, the language in use and another.
    QTest::newRow("English") << "choices" << 0 << int(QAccessible::RadioButton) << true << true << false;
    QTest::newRow("Latina") << "choices" << 1 << int(QAccessible::RadioButton) << true << false << false;
    QTest::newRow("the Zoom submenu") << "choices" << 9 << int(QAccessible::MenuItem) << false << false << false;
    QTest::newRow("the Colours submenu") << "choices" << 13 << int(QAccessible::MenuItem) << false << false << false;
    // A way of praying, off: it must say so.
    QTest::newRow("the Mysteries of Light") << "choices" << 15 << int(QAccessible::CheckBox) << true << false << false;
    QTest::newRow("praying aloud, greyed")
        << "choices" << 17 << int(QAccessible::CheckBox) << true << false << true;
    QTest::newRow("Zoom in") << "zoom" << 0 << int(QAccessible::MenuItem) << false << false << false;
    QTest::newRow("colours as designed") << "colours" << 0 << int(QAccessible::RadioButton) << true << true << false;
    QTest::newRow("dark colours") << "colours" << 1 << int(QAccessible::RadioButton) << true << false << false;
    QTest::newRow("the zoom now, greyed") << "zoom" << 4 << int(QAccessible::MenuItem) << false << false << true;
}

void TestMenu::entriesAsAScreenReaderFindsThem()
{
    QFETCH(QString, menuName);
    QFETCH(int, entry);
    QFETCH(int, role);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(bool, disabled);
    auto w = openWindow();
    QMenu* choices = openChoices(*w);
    QVERIFY(choices);
    auto* menu = w->findChild<QMenu*>(menuName);
    QVERIFY(menu);
    QAction* action = menu->actions().at(entry);
    // Greyed as it is beside a screen reader.
    if (disabled && menuName == "choices")
        action->setEnabled(false);

    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(menu);
    QCOMPARE(shown->role(), QAccessible::PopupMenu);
    QCOMPARE(shown->childCount(), menu->actions().size());
    QAccessibleInterface* item = shown->child(entry);
    QVERIFY(item);
    QCOMPARE(item->object(), action);
    // A screen reader takes an entry its menu does not find for one gone.
    QCOMPARE(shown->indexOfChild(item), entry);
    QCOMPARE(item->parent()->object(), menu);
    QCOMPARE(int(item->role()), role);
    QCOMPARE(item->text(QAccessible::Name), QString(action->text()).remove('&'));
    QCOMPARE(bool(item->state().checkable), checkable);
    QCOMPARE(bool(item->state().checked), checked);
    QCOMPARE(bool(item->state().disabled), disabled);
    QVERIFY(item->state().focusable);
    if (QMenu* sub = action->menu()) {
        QCOMPARE(item->child(0)->object(), sub);
        QCOMPARE(QAccessible::queryAccessibleInterface(sub)->parent(), item);
    }
    choices->hide();
}

void TestMenu::greyedEntriesAreReached()
{
    auto w = openWindow();
    QMenu* choices = openChoices(*w);
    QVERIFY(choices);
    QVERIFY(choices->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, choices));
    // Drawn as the program's style draws it.
    auto* proxy = qobject_cast<QProxyStyle*>(choices->style());
    QVERIFY(proxy);
    QCOMPARE(proxy->baseStyle()->name(), QApplication::style()->name());
    choices->hide();
}

QTEST_MAIN(TestMenu)
#include "test_menu.moc"
