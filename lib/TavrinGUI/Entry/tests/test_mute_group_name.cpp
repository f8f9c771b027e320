// The mute group name entry: names written as typed, never echoed back,
// refused without the right, groups stepped within 2 to 5.
#include "EntryTestSupport.h"

#include "TavrinGUI/Main/Widget_MuteGroupButton.h"
#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/View_KeyboardMuteGroupName.h"

using namespace entrytest;
using TAVRIN::View_KeyboardMuteGroupName;

namespace {

const char* const kGroup = "/ConsoleStatus/GUI:0/View_SettingMuteGroup:0/CurrentGroupID:0";
const char* const kRight = "/Security/UserAccount:0/ZQ:0/UserLevel:2/General:0/MuteGroupName:0";

QString nameOf(unsigned int group)
{
    return QStringLiteral("/Setup/MuteMaster:%1/Name:0").arg(group);
}

class MuteGroupName : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        // The names, the group shown, the right and the signed-in user go
        // back to what the test found, the user first.
        for (unsigned int group = 2; group <= 5; ++group) {
            kept.keep(nameOf(group));
        }
        kept.keep(kGroup);
        kept.keep(kRight);
        signedIn.keep(kCurrent);
        for (unsigned int group = 2; group <= 5; ++group) {
            ASSERT_EQ(0u, c.set(nameOf(group), TAVRIN::entry::textValue(QStringLiteral("Grp%1").arg(group))));
        }
        ASSERT_EQ(0u, c.set(kGroup, JVariant(2u)));
        c.settle();
        ASSERT_TRUE(openPopup("View_KeyboardMuteGroupName"));
        view = popup<View_KeyboardMuteGroupName>("View_KeyboardMuteGroupName");
    }
    void TearDown() override
    {
        c.close("LayerIncoming");
        (void)closedOn("LayerIncoming");
        restoreKept(c, signedIn, kept);
        c.reset();
    }
    QString text(const QString& address) { return TAVRIN::entry::textOf(c.get(address)); }
    UIWidgets::PAButton* step(const char* name) { return view->findChild<UIWidgets::PAButton*>(name); }
    Console& c = console();
    zqtest::KeptValues<QString, JVariant> signedIn = keptValues(c);
    zqtest::KeptValues<QString, JVariant> kept = keptValues(c);
    View_KeyboardMuteGroupName* view = nullptr;
};

}  // namespace

TEST_F(MuteGroupName, TypingWritesTheNameAndOnlyTyping)
{
    EXPECT_EQ(QString("Grp2"), view->entry()->text());
    EXPECT_FALSE(view->findChild<UIWidgets::PAButton*>("OKButton")->isVisible());
    EXPECT_FALSE(view->keyboard()->key(Qt::Key_Enter)->isEnabled());
    typeText(*view->entry(), "X");
    EXPECT_EQ(QString("Grp2X"), text(nameOf(2)));
    // A name changed elsewhere is shown, and not written back by the view.
    ASSERT_EQ(0u, c.set(nameOf(2), TAVRIN::entry::textValue("Drums")));
    ASSERT_TRUE(waitFor([&] { return view->entry()->text() == "Drums"; }));
    ASSERT_EQ(0u, c.set(nameOf(3), TAVRIN::entry::textValue("Keys")));
    c.settle();
    EXPECT_EQ(QString("Drums"), text(nameOf(2)));
    // CLEAR writes the empty name; a ninth character is refused.
    tap(view->entry()->clearButton());
    EXPECT_EQ(QString(), text(nameOf(2)));
    typeText(*view->entry(), "123456789");
    EXPECT_EQ(QString("12345678"), text(nameOf(2)));
}

TEST_F(MuteGroupName, StepsWrapWithinTheNameableGroups)
{
    struct Case {
        unsigned int from;
        const char* button;
        unsigned int to;
    };
    const Case cases[] = {{5, "attribute_ch_inc", 2}, {2, "attribute_ch_dec", 5}, {1, "attribute_ch_inc", 2},
                          {0, "attribute_ch_inc", 5}, {0, "attribute_ch_dec", 5}, {6, "attribute_ch_dec", 5},
                          {6, "attribute_ch_inc", 2}, {3, "attribute_ch_inc", 4}};
    for (const Case& k : cases) {
        ASSERT_EQ(0u, c.set(kGroup, JVariant(k.from)));
        c.settle();
        tap(step(k.button));
        c.settle();
        EXPECT_EQ(k.to, c.get(kGroup).toUInt32()) << k.from << " " << k.button;
    }
    // The entry and the plate follow the group.
    EXPECT_EQ(QString("Grp4"), view->entry()->text());
    auto* plate = qobject_cast<TAVRIN::Widget_MuteGroupButton*>(view->plate());
    ASSERT_NE(nullptr, plate);
    EXPECT_EQ(4u, plate->groupID());
    EXPECT_EQ(QString("Grp4"), plate->nameText(nullptr));
    EXPECT_EQ(QString("Grp3"), text(nameOf(3)));
}

TEST_F(MuteGroupName, NamingNeedsTheRight)
{
    // An ordinary user without the right: typing changes nothing.
    ASSERT_EQ(0u, c.set(kRight, JVariant(0u)));
    ASSERT_EQ(0u, c.set(kCurrent, JVariant(2u)));
    c.settle();
    typeText(*view->entry(), "Z");
    EXPECT_TRUE(c.warnings.ids.contains("WMID_PERMISSION_DENIED"));
    EXPECT_EQ(QString("Grp2"), text(nameOf(2)));
    EXPECT_EQ(QString("Grp2"), view->entry()->text());
}
