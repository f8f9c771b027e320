// The strip's level box as a user types into it: a double click opens the
// entry with its whole text selected, a typed level replaces it, and a
// level the box cannot read is said so.
#include <QLineEdit>
#include <QTest>

#include "SurfaceTestSupport.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "Widget_EditorChStrip.h"
#include "Widget_EditorLabelTextBox.h"
#include "WMSG/WarningManager.h"

using namespace surfacetest;
using TAVRIN::Widget_EditorLabelTextBox;

namespace {

class LevelBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        strip.reset(new TAVRIN::Widget_EditorChStrip(Surface::get().root(), ch(3, 0).toData(), false));
        strip->show();
        QApplication::setActiveWindow(strip->window());
        box = strip->findChild<Widget_EditorLabelTextBox*>(QStringLiteral("ChStripLabelFaderVal"));
        ASSERT_NE(nullptr, box);
        setLevel(-32768);
    }
    void setLevel(int level)
    {
        ASSERT_EQ(0u, Surface::get().set("Mixing", "InputChannel/Fader/Level", {0}, JVariant(level)) & 0x80000000u);
        Surface::get().hub().deliver();
    }
    int level() { return Surface::get().get("Mixing", "InputChannel/Fader/Level", {0}).toInt32(); }
    QLineEdit& inner() { return box->getLineEdit()->innerEdit(); }

    Model model{TAVRIN::TavrinProductInfo::PRODUCT_ZQ8};
    std::unique_ptr<TAVRIN::Widget_EditorChStrip> strip;
    Widget_EditorLabelTextBox* box = nullptr;
};

}  // namespace

// A click on the focused box opens the entry under the pointer; the second
// click of that double click lands on the entry and must not narrow the
// selection to the word under it.
TEST_F(LevelBox, ADoubleClickSelectsTheWholeLevelAndTypingReplacesIt)
{
    box->setFocus();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QApplication::processEvents();
    ASSERT_TRUE(box->isEditing());
    // The console's own entry, with the desktop's context menu.
    EXPECT_NE(nullptr, qobject_cast<TAVRIN::Widget_TavrinLineEdit*>(box->getLineEdit()));
    const QPoint onDigits(inner().width() / 2 + 4, inner().height() / 2);
    QMouseEvent second(QEvent::MouseButtonDblClick, onDigits, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&inner(), &second);
    QTest::mouseRelease(&inner(), Qt::LeftButton, Qt::NoModifier, onDigits);
    EXPECT_FALSE(inner().text().isEmpty());
    EXPECT_EQ(inner().text(), inner().selectedText());
    QTest::keyClicks(&inner(), "-3");
    EXPECT_EQ(QString("-3"), inner().text());
    QTest::keyClick(&inner(), Qt::Key_Return);
    Surface::get().hub().deliver();
    EXPECT_EQ(-300, level());
}

TEST_F(LevelBox, AnUnreadableLevelIsRefusedWithAMessage)
{
    std::vector<std::string> raised;
    struct Listener : WMSG::IWarningMessageCallback {
        std::vector<std::string>* ids;
        unsigned int onSetMessage(const char* id, unsigned int, unsigned int, const char*) override
        {
            ids->push_back(id);
            return 0;
        }
        unsigned int onTimeout(const char*, unsigned int, unsigned int, const char*) override { return 0; }
    } listener;
    listener.ids = &raised;
    (void)WMSG::WarningManager::getInstance()->registCallback(&listener);
    setLevel(-1000);
    ASSERT_EQ(0u, box->beginEditBox());
    inner().setText("--3.0");
    QTest::keyClick(&inner(), Qt::Key_Return);
    Surface::get().hub().deliver();
    EXPECT_EQ(-1000, level());
    ASSERT_TRUE(waitFor([&] { return !raised.empty(); }));
    (void)WMSG::WarningManager::getInstance()->unregistCallback(&listener);
}

// A typed text that is no number ("nan" reads as one) leaves the level;
// infinities and levels past the range land clamped.
TEST_F(LevelBox, TypedLevelsLandClampedAndNotANumberLeavesTheLevel)
{
    const struct {
        const char* text;
        int level;
    } cases[] = {{"nan", -1000},  {"-nan", -1000},   {"NaN", -1000}, {"inf", 1000},  {"-inf", -32768},
                 {"1e999", 1000}, {"-1e999", -32768}, {"12", 1000},   {"-200", -32768}, {"-3", -300}};
    for (const auto& c : cases) {
        setLevel(-1000);
        ASSERT_EQ(0u, box->beginEditBox()) << c.text;
        inner().setText(c.text);
        QTest::keyClick(&inner(), Qt::Key_Return);
        Surface::get().hub().deliver();
        EXPECT_EQ(c.level, level()) << c.text;
        (void)box->endEditBox();
    }
}
