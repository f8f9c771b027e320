// The slider over one integer parameter, and the address dialog's index
// pages.
#include "ExplorerTestSupport.h"

#include <QLabel>
#include <QLayout>
#include <QSpinBox>
#include <QTest>

#include "MMSExplorer/DecideAddressDialog.h"
#include "MMSExplorer/MMSExplorer.h"
#include "MMSExplorer/ParameterSlider.h"

using explorertest::Desk;

namespace {

// The slider belongs to the explorer, so the reference is taken after the explorer is built, and
// the desk outlives both.
struct ExplorerSlider : ::testing::Test, explorertest::AppFirst {
    ExplorerSlider() : explorer(nullptr), slider(*explorer.slider()) {}
    Desk desk;
    UI::MMSExplorer explorer;
    UI::ParameterSlider& slider;
};

}  // namespace

TEST_F(ExplorerSlider, FollowsTheParameterAndOnlyAUserMoveWrites)
{
    EXPECT_FALSE(slider.isEnabled());
    // With nothing bound, updating and unbinding are harmless and count as success.
    EXPECT_EQ(0u, slider.update());
    EXPECT_EQ(0u, slider.changeModelData(nullptr));
    UI::IExplorerModelData* level = desk.data("/Desk/InputChannel:0/Fader:0/Level:0");
    EXPECT_EQ(0u, slider.changeModelData(level));
    EXPECT_EQ(0u, slider.changeModelData(level));  // once only
    EXPECT_TRUE(slider.isEnabled());
    // Range and position come from the parameter: its limits of -10 and 10, and its value of 3.
    EXPECT_EQ(-10, slider.minimum());
    EXPECT_EQ(10, slider.maximum());
    EXPECT_EQ(3, slider.value());

    // Following a change, or the range coming back, writes nothing: the
    // tree keeps the value the console set (tag of the console, not 0).
    desk.write("InputChannel/Fader/Level", {0, 0, 0}, JVariant(-4));
    EXPECT_EQ(-4, slider.value());
    EXPECT_EQ(0u, slider.update());
    EXPECT_EQ(-4, desk.read("InputChannel/Fader/Level", {0, 0, 0}).toInt32());

    // A move by the user writes through the explorer.
    slider.setFocus();
    // An action goes the way of a key press or click, unlike setValue. One single step takes -4 to
    // -3.
    slider.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(-3, desk.read("InputChannel/Fader/Level", {0, 0, 0}).toInt32());

    // A notice of another adapter moves nothing.
    UI::IExplorerModelData* other = desk.data("/Desk/InputChannel:1/Fader:0/Level:0");
    // The slider compares the sender with its own adapter and answers a foreign one with the
    // failure code.
    EXPECT_EQ(0x80000000u, slider.dataChanged(*other, 1));
    (void)other->release();

    EXPECT_EQ(0u, slider.changeModelData(nullptr));
    EXPECT_FALSE(slider.isEnabled());
    EXPECT_EQ(nullptr, slider.getModelData());
}

TEST_F(ExplorerSlider, ARangeBeyondTheSlidersIsNotBound)
{
    // QSlider works with int, whose maximum is 2147483647, so this limit cannot be represented.
    UI::IExplorerModelData* big = desk.data("/Desk/Types:0/Big:0");  // maximum 3000000000
    EXPECT_TRUE(UI::failed(slider.changeModelData(big)));
    EXPECT_EQ(nullptr, slider.getModelData());
    EXPECT_FALSE(slider.isEnabled());
    // The failed binding must not write a clipped value back to the parameter.
    EXPECT_EQ(5u, desk.read("Types/Big", {0, 0}).toUInt32());
    (void)big->release();
}

namespace {

// Gives a row of the dialog as texts: labels as they are, spin boxes as their value, with an x
// added when the box is disabled. A row that does not exist gives an empty list.
QStringList spinTexts(UI::DecideAddressDialog& dialog, const char* row)
{
    QStringList out;
    QLayout* layout = dialog.findChild<QLayout*>(QLatin1String(row));
    for (int i = 0; layout != nullptr && i < layout->count(); ++i) {
        if (QSpinBox* box = qobject_cast<QSpinBox*>(layout->itemAt(i)->widget())) {
            out << QString("%1%2").arg(box->value()).arg(box->isEnabled() ? "" : "x");
        } else if (QLabel* label = qobject_cast<QLabel*>(layout->itemAt(i)->widget())) {
            out << label->text();
        }
    }
    return out;
}

// The row must exist and have an entry at this position, as neither is checked. A widget that is
// no spin box gives null.
QSpinBox* spin(UI::DecideAddressDialog& dialog, const char* row, int at)
{
    QLayout* layout = dialog.findChild<QLayout*>(QLatin1String(row));
    return qobject_cast<QSpinBox*>(layout->itemAt(at)->widget());
}

}  // namespace

TEST(ExplorerAddressDialog, RangesAndSingleIndicesBecomeAddresses)
{
    (void)explorertest::app();
    // These are the highest indices, not counts: 1, 2 and 0 stand for two, three and one choices.
    const unsigned highest[3] = {1, 2, 0};
    const unsigned zeros[3] = {0, 2, 0};
    unsigned result = 7;
    UI::DecideAddressDialog range(1, "A/B/C", highest, zeros, 3, nullptr, &result);
    // The 7 from before has been overwritten, so success is reported explicitly.
    EXPECT_EQ(0u, result);
    EXPECT_EQ(QStringList({"A", "B", "C"}), spinTexts(range, "m_nodelayout"));
    EXPECT_EQ(QStringList({"( 0 - 1 )", "( 0 - 2 )", ""}), spinTexts(range, "m_numberrangelayout"));
    // The last level has index 0 only, so its box is locked and its range label empty; 0x is the
    // value 0 with the mark for disabled.
    EXPECT_EQ(QStringList({"0", "2", "0x"}), spinTexts(range, "m_fromNumberlayout"));
    spin(range, "m_toNumberlayout", 0)->setValue(1);
    // Only the first level spans a range, 0 to 1. The second starts and ends at 2, so two
    // addresses come out.
    EXPECT_EQ(QStringList({"A:0/B:2/C:0", "A:1/B:2/C:0"}), range.getDecidedAddress());

    const unsigned current[3] = {1, 2, 0};
    UI::DecideAddressDialog single(0, "A/B/C", highest, current, 3, nullptr, &result);
    // Mode 0 gives the one address of the current indices, with a slash in front that mode 1 does
    // not add.
    EXPECT_EQ(QStringList({"/A:1/B:2/C:0"}), single.getDecidedAddress());

    // Four by two gives eight, the first level slowest; extra "/" add no level.
    const unsigned wide[4] = {0, 3, 1, 0};
    // Splitting /X/Y/ at the slashes gives four parts, the outer two empty. The arrays have an
    // entry for each part, so X takes the 3 and Y the 1, while the boxes are counted without the
    // empty parts.
    const unsigned start[4] = {0, 0, 0, 0};
    UI::DecideAddressDialog eight(1, "/X/Y/", wide, start, 4, nullptr, &result);
    spin(eight, "m_toNumberlayout", 0)->setValue(3);
    spin(eight, "m_toNumberlayout", 1)->setValue(1);
    const QStringList all = eight.getDecidedAddress();
    ASSERT_EQ(8, all.size());
    EXPECT_EQ("X:0/Y:0", all.front());
    EXPECT_EQ("X:0/Y:1", all[1]);
    EXPECT_EQ("X:3/Y:1", all.back());

    // Null arrays and a count that does not match leave no levels.
    result = 0;
    UI::DecideAddressDialog broken(1, "A", nullptr, zeros, 1, nullptr, &result);
    EXPECT_EQ(0x80000000u, result);
    result = 5;
    UI::DecideAddressDialog mismatch(1, "A/B", highest, zeros, 3, nullptr, &result);
    // Three levels are claimed for two names. The dialog stays empty and leaves the caller's
    // result untouched, so here the empty address list is the sign to look for.
    EXPECT_EQ(5u, result);
    EXPECT_TRUE(mismatch.getDecidedAddress().isEmpty());
}

TEST(ExplorerAddressDialog, FromAndToKeepEachOtherInOrder)
{
    (void)explorertest::app();
    const unsigned highest[1] = {5};
    const unsigned start[1] = {2};
    UI::DecideAddressDialog dialog(1, "A", highest, start, 1, nullptr, nullptr);
    dialog.show();
    QSpinBox* from = spin(dialog, "m_fromNumberlayout", 0);
    QSpinBox* to = spin(dialog, "m_toNumberlayout", 0);
    from->setFocus();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 60000));
    from->setFocus();
    from->setValue(4);
    // Both boxes began at 2. Raising the lower end to 4 would put it above the upper end, so that
    // one is pushed along.
    EXPECT_EQ(4, to->value());
    to->setFocus();
    to->setValue(1);
    // The other way round, an upper end of 1 pulls the lower end down from 4.
    EXPECT_EQ(1, from->value());
    // A change that does not come from the focused box moves nothing else.
    from->setValue(3);
    // The focus is still in the other box, so the pair may be out of order after a change made by
    // code.
    EXPECT_EQ(1, to->value());
}
