// The soft keyboard and the line entry inside an open pop-up: layouts,
// Shift, key masks, repeats, CLEAR, read-only, the edit menu and the
// editor's context menu.
#include "EntryTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>

#include "TavrinGUI/Entry/View_KeyboardPIN.h"
#include "TavrinGUI/Entry/View_KeyboardUnitname.h"
#include "TavrinGUI/Entry/Widget_PopupEditMenu.h"
#include "zqtest/ModalAnswer.h"

using namespace entrytest;
using TAVRIN::Widget_LineEdit;
using TAVRIN::Widget_PopupEditMenu;
using TAVRIN::Widget_SoftKeyboard;

namespace {

// Records the key strokes that reach a widget.
class KeyLog : public QObject {
public:
    struct Stroke {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const QKeyEvent* key = static_cast<QKeyEvent*>(event);
            strokes.push_back(Stroke{key->key(), key->modifiers(), key->text()});
        }
        return false;
    }
    std::vector<Stroke> strokes;
};

class KeyboardAndEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        ASSERT_TRUE(openPopup("View_KeyboardUnitname"));
        view = popup<TAVRIN::View_KeyboardUnitname>("View_KeyboardUnitname");
        entry = view->entry();
        keyboard = view->keyboard();
        (void)entry->setText(QString());
        entry->setFocus();
        ASSERT_TRUE(waitFor([&] { return entry->hasFocusChildren(); }));
        QApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        (void)keyboard->setShifted(false);
        c.close("LayerIncoming");
        (void)closedOn("LayerIncoming");
        c.reset();
    }
    QLineEdit& inner() { return entry->lineEdit()->innerEdit(); }
    Console& c = console();
    TAVRIN::View_KeyboardUnitname* view = nullptr;
    Widget_LineEdit* entry = nullptr;
    Widget_SoftKeyboard* keyboard = nullptr;
};

}  // namespace

TEST_F(KeyboardAndEntry, LayoutsHaveTheirKeys)
{
    EXPECT_EQ(54, keyboard->findChildren<UIWidgets::PAButton*>().size());
    EXPECT_EQ(QSize(800, 256), keyboard->size());
    EXPECT_EQ(QPoint(0, 434 - 256), keyboard->pos());
    EXPECT_EQ(QRect(668, 1, 112, 61), keyboard->key(Qt::Key_Backspace)->geometry());
    EXPECT_EQ(QRect(658, 125, 122, 61), keyboard->key(Qt::Key_Enter)->geometry());
    EXPECT_EQ(QRect(20, 187, 110, 61), keyboard->key(0x20)->geometry());
    for (UIWidgets::PAButton* key : keyboard->findChildren<UIWidgets::PAButton*>()) {
        EXPECT_NE(nullptr, Widget_SoftKeyboard::getKeyInfo(key->tag())) << key->tag();
        EXPECT_EQ(Qt::NoFocus, key->focusPolicy());
    }
    Widget_SoftKeyboard numeric(nullptr, Widget_SoftKeyboard::KEYBOARD_NUMERIC);
    EXPECT_EQ(16, numeric.findChildren<UIWidgets::PAButton*>().size());
    EXPECT_EQ(QRect(368, 1, 49, 61), numeric.key(0x37)->geometry());
    EXPECT_EQ(0x80000000u, numeric.setShifted(true));
    EXPECT_FALSE(numeric.isShifted());
    Widget_SoftKeyboard beyond(nullptr, Widget_SoftKeyboard::KeyboardType(7));
    EXPECT_EQ(54, beyond.findChildren<UIWidgets::PAButton*>().size());
}

TEST_F(KeyboardAndEntry, ShiftChangesTitlesCodesAndText)
{
    KeyLog log;
    inner().installEventFilter(&log);
    QSignalSpy shift(keyboard, static_cast<void (Widget_SoftKeyboard::*)(bool)>(&Widget_SoftKeyboard::shiftStateChanged));
    press(*keyboard, Qt::Key_A);
    press(*keyboard, Qt::Key_Shift);
    EXPECT_TRUE(keyboard->isShifted());
    EXPECT_EQ(QString("A"), keyboard->key(Qt::Key_A)->title());
    EXPECT_EQ(QString("!"), keyboard->key(0x31)->title());
    press(*keyboard, Qt::Key_A);
    press(*keyboard, 0x31);
    press(*keyboard, Qt::Key_Tab);
    press(*keyboard, 0x20);
    // Shift stays on; its next press and release switch it off.
    EXPECT_TRUE(keyboard->isShifted());
    press(*keyboard, Qt::Key_Shift);
    EXPECT_FALSE(keyboard->isShifted());
    EXPECT_EQ(QString("a"), keyboard->key(Qt::Key_A)->title());
    inner().removeEventFilter(&log);
    EXPECT_EQ(QString("aA! "), entry->text());
    ASSERT_EQ(7u, log.strokes.size());
    EXPECT_EQ(Qt::Key_A, log.strokes[0].key);
    EXPECT_EQ(Qt::NoModifier, log.strokes[0].modifiers);
    EXPECT_EQ(Qt::Key_Shift, log.strokes[1].key);
    EXPECT_EQ(0x21, log.strokes[3].key);
    EXPECT_EQ(QString("!"), log.strokes[3].text);
    EXPECT_EQ(Qt::ShiftModifier, log.strokes[3].modifiers);
    EXPECT_EQ(Qt::Key_Tab, log.strokes[4].key);
    EXPECT_EQ(Qt::NoModifier, log.strokes[4].modifiers);
    EXPECT_EQ(0x20, log.strokes[5].key);
    EXPECT_EQ(QString(" "), log.strokes[5].text);
    EXPECT_EQ(QString("Space"), keyboard->key(0x20)->title());
    EXPECT_EQ(2, shift.size());
    // The keys never took the focus.
    EXPECT_TRUE(entry->hasFocusChildren());
}

TEST_F(KeyboardAndEntry, KeyMasksEnableOnlyAcceptedKeys)
{
    struct Case {
        const char* mask;
        bool shifted;
        int key;
        bool enabled;
    };
    const Case cases[] = {
        {"[a-zA-Z0-9]", false, 0x20, false}, {"[a-zA-Z0-9]", false, Qt::Key_Q, true},
        {"[a-zA-Z0-9]", false, 0x2D, false}, {"[^\\\\/:*?\"<>|]", false, 0x20, true},
        {"[^\\\\/:*?\"<>|]", false, 0x2F, false}, {"[^\\\\/:*?\"<>|]", true, 0x2F, false},
        {"[^\\\\/:*?\"<>|]", false, 0x2D, true}, {"[0-9]", false, 0x35, true},
        {"[0-9]", false, Qt::Key_Q, false}, {"[0-9]", true, 0x35, false},
        {"[0-9]", false, Qt::Key_Enter, true}, {"[0-9]", false, Qt::Key_Backspace, true},
        {"[0-9]{4}", false, 0x35, false},
    };
    for (const Case& k : cases) {
        (void)keyboard->setShifted(k.shifted);
        (void)keyboard->setKeyMask(QRegExp(k.mask));
        EXPECT_EQ(k.enabled, keyboard->key(k.key)->isEnabled()) << k.mask << " " << k.key << " " << k.shifted;
    }
    (void)keyboard->setShifted(false);
    (void)keyboard->setKeyMask(QRegExp(".", Qt::CaseSensitive, QRegExp::RegExp));
    EXPECT_TRUE(keyboard->key(Qt::Key_Q)->isEnabled());
    // Special keys keep what setKeyEnabled gave them.
    EXPECT_EQ(0u, keyboard->setKeyEnabled(Qt::Key_Enter, false));
    (void)keyboard->setKeyTitle();
    EXPECT_FALSE(keyboard->key(Qt::Key_Enter)->isEnabled());
    EXPECT_EQ(0u, keyboard->setKeyEnabled(Qt::Key_Enter, true));
    EXPECT_EQ(0x80000000u, keyboard->setKeyEnabled(Qt::Key_F1, true));
    Widget_SoftKeyboard numeric(nullptr, Widget_SoftKeyboard::KEYBOARD_NUMERIC);
    (void)numeric.setKeyMask(QRegExp("[0-9]"));
    EXPECT_FALSE(numeric.key(0x2D)->isEnabled());
    EXPECT_FALSE(numeric.key(0x2E)->isEnabled());
    EXPECT_TRUE(numeric.key(0x30)->isEnabled());
}

TEST_F(KeyboardAndEntry, HeldBackspaceRepeatsButEnterDoesNot)
{
    (void)entry->setText("abcdefghij");
    inner().setCursorPosition(10);
    UIWidgets::PAButton* bs = keyboard->key(Qt::Key_Backspace);
    bs->press();
    EXPECT_EQ(QString("abcdefghi"), entry->text());
    EXPECT_TRUE(waitFor([&] { return entry->text().size() <= 6; }));
    bs->release();
    const QString left = entry->text();
    QTest::qWait(400);
    EXPECT_EQ(left, entry->text());

    QSignalSpy enter(keyboard, &Widget_SoftKeyboard::enter);
    QSignalSpy tab(keyboard, &Widget_SoftKeyboard::tab);
    view->hide();  // keep the pop-up from confirming and closing
    view->show();
    UIWidgets::PAButton* enterKey = keyboard->key(Qt::Key_Enter);
    (void)QObject::disconnect(keyboard, &Widget_SoftKeyboard::enter, view, nullptr);
    enterKey->press();
    keyboard->key(Qt::Key_Tab)->press();
    QTest::qWait(800);
    enterKey->release();
    keyboard->key(Qt::Key_Tab)->release();
    EXPECT_EQ(1, enter.size());
    EXPECT_EQ(1, tab.size());
    QObject::connect(keyboard, &Widget_SoftKeyboard::enter, view, &TAVRIN::View_AbstractIncoming::softKeyEnter);
}

TEST_F(KeyboardAndEntry, ClearAndReadOnly)
{
    (void)entry->setText("name");
    entry->lineEdit()->setSelection(0, 2);
    tap(entry->clearButton());
    EXPECT_TRUE(entry->text().isEmpty());
    EXPECT_FALSE(inner().hasSelectedText());
    EXPECT_TRUE(entry->hasFocusChildren());
    EXPECT_EQ(QRect(20, 10, 354, 28), entry->lineEdit()->geometry());
    EXPECT_EQ(QPoint(383, 7), entry->clearButton()->pos());

    (void)entry->setText("name");
    (void)entry->setReadOnly(true);
    EXPECT_FALSE(entry->clearButton()->isVisible());
    EXPECT_FALSE(entry->lineEdit()->isEnabled());
    EXPECT_EQ(Qt::NoFocus, entry->lineEdit()->focusPolicy());
    emit entry->lineEdit()->holdReleased(entry->lineEdit(), QPoint(10, 10));
    EXPECT_EQ(nullptr, entry->popupEditMenu());
    (void)entry->setReadOnly(false);
    EXPECT_TRUE(entry->clearButton()->isVisible());
    EXPECT_TRUE(entry->lineEdit()->isEnabled());
    EXPECT_EQ(Qt::StrongFocus, entry->lineEdit()->focusPolicy());
}

TEST_F(KeyboardAndEntry, EditMenuByHoldOrDrag)
{
    (void)entry->setText("channel");
    // A hold without selection: only PASTE, and only with text to paste.
    emit entry->lineEdit()->holdReleased(entry->lineEdit(), QPoint(100, 10));
    Widget_PopupEditMenu* menu = entry->popupEditMenu();
    ASSERT_NE(nullptr, menu);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(menu->button(1)->isEnabled());
    EXPECT_FALSE(menu->button(2)->isEnabled());
    EXPECT_FALSE(menu->button(3)->isEnabled());
    EXPECT_EQ(2, menu->nozzlePosition());
    const QRect anchorLine = entry->geometry();
    EXPECT_EQ(anchorLine.top() - 54, menu->baseWidgetGeometry().top());
    EXPECT_EQ(anchorLine.left() + 20 + 100 - 114, menu->baseWidgetGeometry().left());

    // A drag that selected: COPY and CUT; COPY puts the selection on the clipboard.
    inner().setSelection(0, 4);
    emit entry->lineEdit()->dragReleased(entry->lineEdit(), QPoint(0, 10));
    menu = entry->popupEditMenu();
    ASSERT_NE(nullptr, menu);
    EXPECT_TRUE(menu->button(1)->isEnabled());
    EXPECT_TRUE(menu->button(2)->isEnabled());
    tap(menu->button(1));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(QString("chan"), QApplication::clipboard()->text());
    emit entry->lineEdit()->holdReleased(entry->lineEdit(), QPoint(354, 10));
    menu = entry->popupEditMenu();
    EXPECT_TRUE(menu->button(3)->isEnabled());
    EXPECT_LE(menu->baseWidgetGeometry().right(), view->width() - 1);

    // Near the left edge the body starts at the view's edge, the nozzle under COPY.
    Widget_LineEdit left(view, QRect(0, 300, 200, 48), 13, true);
    emit left.lineEdit()->holdReleased(left.lineEdit(), QPoint(0, 10));
    ASSERT_NE(nullptr, left.popupEditMenu());
    EXPECT_EQ(0, left.popupEditMenu()->baseWidgetGeometry().left());
    EXPECT_EQ(1, left.popupEditMenu()->nozzlePosition());
    // Near the right edge the body ends on the view's last column.
    Widget_LineEdit right(view, QRect(700, 300, 100, 48), 13, false);
    emit right.lineEdit()->holdReleased(right.lineEdit(), QPoint(70, 10));
    ASSERT_NE(nullptr, right.popupEditMenu());
    EXPECT_EQ(view->width() - 1, right.popupEditMenu()->baseWidgetGeometry().right());
    EXPECT_EQ(2, right.popupEditMenu()->nozzlePosition());
}

TEST_F(KeyboardAndEntry, HiddenTextNeverLeavesItsEntry)
{
    Widget_LineEdit secret(view, QRect(100, 300, 200, 48), 13, true);
    (void)secret.setEchoMode(QLineEdit::Password);
    (void)secret.setShowPopupMenu(false);
    (void)secret.setText("hidden12");
    secret.lineEdit()->setSelection(0, 8);
    emit secret.lineEdit()->dragReleased(secret.lineEdit(), QPoint(10, 10));
    EXPECT_EQ(nullptr, secret.popupEditMenu());
    std::unique_ptr<QMenu> menu(secret.lineEdit()->createContextMenu(nullptr));
    QStringList enabled;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->isEnabled()) {
            enabled << action->text().section('\t', 0, 0);
        }
    }
    EXPECT_FALSE(enabled.contains("&Copy"));
    EXPECT_FALSE(enabled.contains("&Cut"));
    EXPECT_TRUE(enabled.contains("Delete"));
}

TEST_F(KeyboardAndEntry, ContextMenuOfTheEditor)
{
    (void)entry->setText("abc");
    inner().setSelection(0, 1);
    std::unique_ptr<QMenu> menu(entry->lineEdit()->createContextMenu(nullptr));
    QStringList texts;
    for (QAction* action : menu->actions()) {
        texts << (action->isSeparator() ? QString("-") : action->text().section('\t', 0, 0));
    }
    EXPECT_EQ(QStringList({"&Undo", "&Redo", "-", "&Cut", "&Copy", "&Paste", "Delete", "-", "Select All"}), texts);
    EXPECT_EQ(QString("qt_edit_menu"), menu->objectName());
    (void)entry->setReadOnly(true);
    menu.reset(entry->lineEdit()->createContextMenu(nullptr));
    texts.clear();
    for (QAction* action : menu->actions()) {
        texts << (action->isSeparator() ? QString("-") : action->text().section('\t', 0, 0));
    }
    EXPECT_EQ(QStringList({"&Copy", "-", "Select All"}), texts);
    (void)entry->setReadOnly(false);

    // Choosing nothing hands the focus out; choosing an entry keeps it.
    QSignalSpy out(entry->lineEdit(), &UIWidgets::PALineEdit::focusOut);
    const auto closeMenu = zqtest::answerWith<QMenu>([](QMenu& shown) {
        (void)shown.close();
        return QString();
    });
    (void)zqtest::answerModals(
        {closeMenu}, [&] { EXPECT_TRUE(entry->lineEdit()->execContextMenu(view, view->mapToGlobal(QPoint(10, 10)))); });
    EXPECT_GE(out.size(), 1);
    const auto selectAll = zqtest::answerWith<QMenu>([](QMenu& shown) -> QString {
        for (QAction* action : shown.actions()) {
            if (action->text().startsWith("Select All")) {
                action->trigger();
                (void)shown.close();
                return QString();
            }
        }
        return "no Select All";
    });
    (void)zqtest::answerModals(
        {selectAll}, [&] { EXPECT_TRUE(entry->lineEdit()->execContextMenu(view, view->mapToGlobal(QPoint(10, 10)))); });
    EXPECT_EQ(QString("abc"), inner().selectedText());
}

TEST_F(KeyboardAndEntry, EntriesStayWithinTheirTargetsBytes)
{
    // The device name holds 64 bytes; sixteen characters of up to four
    // bytes fit, a narrower bound refuses what does not.
    (void)entry->setByteLimit(8);
    typeText(*entry, QString::fromUtf8("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"));
    EXPECT_EQ(8, entry->text().toUtf8().size());
    typeText(*entry, "x");
    EXPECT_EQ(QString::fromUtf8("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"), entry->text());
    (void)entry->setByteLimit(0);
}
