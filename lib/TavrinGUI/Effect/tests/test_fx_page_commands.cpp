// The effect page's own behaviour: the slots each kind binds, the type
// change road, recall safe, page memory, and copy, paste, compare and
// default through the copy buffer.
#include "EffectTestSupport.h"

#include <QApplication>

#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/TavrinContextMenuItem.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PASlider2.h"

using namespace fxtest;
using TAVRIN::EffectType;
using TAVRIN::TavrinChInfo;
using TAVRIN::View_SelChFx;
using viewtest::ch;

namespace {

// The copy buffer is reached through static calls and outlives a test, so it is emptied before and
// after each one. TearDown also gives back the full rights of FxRtnChannel:0, which the default
// test lowers; a test that lowers the rights of another channel has to restore them itself.
class FxPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        (void)TAVRIN::TavrinCopyBuffer::clear();
    }
    void TearDown() override
    {
        (void)c.set(kRights, JVariant(static_cast<unsigned short>(0x1FF)));
        (void)TAVRIN::TavrinCopyBuffer::clear();
        c.reset();
    }
    bool menuEnabled(View_SelChFx& view, unsigned int index)
    {
        // An item the menu does not have counts as disabled.
        TAVRIN::TavrinContextMenuItem* item = view.getContextMenu()->getItem(index);
        return item != nullptr && item->isEnable();
    }
    // Builds the options eventNotification() takes for a menu command, so that copy, paste and cut
    // can be driven by the shortcut way instead of by a menu method.
    QMap<QString, QVariant> command(const char* type)
    {
        QMap<QString, QVariant> o;
        o.insert("_NotificationType", "_MenuCommand");
        o.insert("_CommandType", type);
        return o;
    }
    const char* const kRights = "/Security/UserAccount:0/ZQ:0/UserLevel:0/FxRtnChannel:0/Target:0";
    Console& c = console();
};

TEST_F(FxPage, EachKindBindsItsEffect)
{
    const TavrinChInfo insert = insertChannel();
    ASSERT_TRUE(insert.isValid());
    // Halved as in slotOf, so an insert channel with id 6 is expected at InsFX:3.
    const unsigned int n = unsigned(insert.getId()) / 2;
    // Bypass is addressed by effect slot, recall safe by channel id. The input rows expect the
    // return of the effect: kind 1 has slot 1 and FxRtnChannel:2. The kind 3 row starts from
    // return id 3, keeps that id for recall safe and still lands in slot 1, because 3 / 2 is 1 in
    // whole numbers.
    const struct {
        int kind;
        TavrinChInfo channel;
        QString bypass;
        QString safe;
        QString title;
        bool sends;
    } cases[] = {
        {0, ch(3, 0), "/FX/FX:0/Bypass:0", "/Setup/RecallSafe:0/ZQ:0/FxRtnChannel:0/SafeOn:0", "FX1", true},
        {1, ch(3, 0), "/FX/FX:1/Bypass:0", "/Setup/RecallSafe:0/ZQ:0/FxRtnChannel:2/SafeOn:0", "FX2", true},
        {3, ch(6, 3), "/FX/FX:1/Bypass:0", "/Setup/RecallSafe:0/ZQ:0/FxRtnChannel:3/SafeOn:0", "FX2", false},
        {2, insert, QString("/FX/InsFX:%1/Bypass:0").arg(n),
         QString("/Setup/RecallSafe:0/ZQ:0/StMix:%1/SafeOn:0").arg(insert.getId()), "INS FX", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.kind);
        c.reset();
        c.select(k.channel);
        View_SelChFx* page = openFxPage(k.kind);
        ASSERT_NE(nullptr, page);
        UIWidgets::PAButton* bypass = page->findChild<UIWidgets::PAButton*>("ButtonFxOn");
        ASSERT_NE(nullptr, bypass);
        EXPECT_EQ(k.bypass, bypass->binding(0).resolvedAddress());
        if (k.kind != 2) {
            EXPECT_EQ(k.safe, page->binding(View_SelChFx::SlotSafeOn).resolvedAddress());
        }
        QString title;
        // The title comes back through the reference; the return value 0 only reports success.
        EXPECT_EQ(0u, page->getBookmarkTitle(title));
        EXPECT_EQ(k.title, title);
        // The send level slider belongs to kinds 0 and 1. isVisibleTo() asks whether the slider is
        // hidden inside the page, so the answer does not depend on the page itself being on the
        // screen.
        EXPECT_EQ(k.sends, page->findChild<UIWidgets::PASlider2*>("SliderToFxLevel")->isVisibleTo(page));
    }
    // A kind outside 0 to 3 is refused.
    QMap<QString, QVariant> wrong;
    wrong.insert("_FxKind", 4);
    EXPECT_FALSE(c.open("View_SelChFx", wrong));
}

// Checks the same call with and without the right. The refusal clears one bit of the rights word,
// 0x1FF - 8 = 0x1F7, on FxRtnChannel:2, the return of the effect shown. TearDown restores
// FxRtnChannel:0 only, so the test writes the full value back at its end.
TEST_F(FxPage, TypeButtonOpensThePopUpForTheEffectChannel)
{
    setPlugin("FX:1", "Phaser");
    View_SelChFx* page = openFxPage(1);
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(waitFor([&] { return page->widgetFx() && page->widgetFx()->effectType() == EffectType::Phaser; }));
    // Emptied so that the request found below can only stem from this call.
    c.hub.requests.clear();
    page->releaseEffectType(nullptr);
    const viewtest::Request* request = c.hub.lastRequest("View_FxSelectType");
    ASSERT_NE(nullptr, request);
    EXPECT_EQ(1, request->options.value("_FxKind").toInt());
    EXPECT_EQ(16, request->options.value("_FxType").toInt());
    EXPECT_EQ(1u, request->options.value("_FxId").toUInt());
    // The pop-up is given the return channel of the effect, whose id 2 halves to the slot number 1
    // in _FxId.
    EXPECT_EQ(ch(6, 2), request->options.value("_ChInfo").value<TavrinChInfo>());
    c.close("LayerIncoming");

    // Without the right: a message and no pop-up.
    ASSERT_EQ(0u, c.set("/Security/UserAccount:0/ZQ:0/UserLevel:0/FxRtnChannel:2/Target:0",
                        JVariant(static_cast<unsigned short>(0x1F7))));
    c.hub.requests.clear();
    c.warnings.clear();
    page->releaseEffectType(nullptr);
    EXPECT_EQ(nullptr, c.hub.lastRequest("View_FxSelectType"));
    EXPECT_EQ(QStringList({"WMID_PERMISSION_DENIED"}), c.warnings.ids);
    (void)c.set("/Security/UserAccount:0/ZQ:0/UserLevel:0/FxRtnChannel:2/Target:0",
                JVariant(static_cast<unsigned short>(0x1FF)));
}

TEST_F(FxPage, LibraryNameAndRecallSafe)
{
    // The replacement text depends on an exact match; the lower-case spelling passes through
    // unchanged.
    EXPECT_EQ(QString("OutputDelay"), View_SelChFx::libraryNameText("SingleDelay"));
    EXPECT_EQ(QString("singledelay"), View_SelChFx::libraryNameText("singledelay"));
    // With a first argument of 1, a second argument of 0 leaves the result on, 2 turns it off, and
    // 2 together with 8 turns it on again. With a first argument of 0 the result is off even for
    // 0.
    EXPECT_TRUE(View_SelChFx::isRecallSafeOn(1, 0));
    EXPECT_TRUE(View_SelChFx::isRecallSafeOn(1, 8 | 2));
    EXPECT_FALSE(View_SelChFx::isRecallSafeOn(1, 2));
    EXPECT_FALSE(View_SelChFx::isRecallSafeOn(0, 0));

    setPlugin("FX:0", "SingleDelay");
    // The size 12 is the 11 letters of the name and the terminating zero.
    ASSERT_EQ(0u, c.set("/FX/FX:0/Param:0/LibraryName:0", JVariant("SingleDelay", 12)));
    View_SelChFx* page = openFxPage(0);
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(waitFor([&] { return page->widgetFx() && page->widgetFx()->effectType() == EffectType::SingleDelay; }));
    UIWidgets::PALabel* library = page->widgetFx()->findChild<UIWidgets::PALabel*>("LibraryName");
    ASSERT_NE(nullptr, library);
    EXPECT_EQ(QString("OutputDelay"), library->title());
    UIWidgets::PAButton* safe = page->widgetFx()->findChild<UIWidgets::PAButton*>("RSafe");
    ASSERT_NE(nullptr, safe);
    // The button is seen in state 0 first, so that state 1 below shows it followed the write to
    // SafeOn.
    EXPECT_EQ(0, safe->currentState());
    ASSERT_EQ(0u, c.set("/Setup/RecallSafe:0/ZQ:0/FxRtnChannel:0/SafeOn:0", JVariant(static_cast<unsigned char>(1))));
    EXPECT_TRUE(waitFor([&] { return safe->currentState() == 1; }));
    (void)c.set("/Setup/RecallSafe:0/ZQ:0/FxRtnChannel:0/SafeOn:0", JVariant(static_cast<unsigned char>(0)));
}

TEST_F(FxPage, CopyPasteCompareDefault)
{
    setPlugin("FX:0", "Chorus");
    // Chorus is marked with 20 and Echo below with 5, so that each swap can be told by the
    // parameter value as well as by the plug-in name.
    ASSERT_EQ(0u, c.set("/FX/FX:0/Param:0/Bank:0/Value:0", JVariant(20)));
    View_SelChFx* page = openFxPage(0);
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(waitFor([&] { return page->widgetFx() && page->widgetFx()->effectType() == EffectType::Chorus; }));
    // With an empty buffer only the commands that need no stored effect are enabled.
    EXPECT_TRUE(menuEnabled(*page, View_SelChFx::MENU_COPY));
    EXPECT_FALSE(menuEnabled(*page, View_SelChFx::MENU_PASTE));
    EXPECT_FALSE(menuEnabled(*page, View_SelChFx::MENU_COMPARE));
    EXPECT_TRUE(menuEnabled(*page, View_SelChFx::MENU_DEFAULT));

    // Paste and cut by shortcut with an empty buffer: nothing, no message.
    (void)page->eventNotification(command("_Paste"));
    (void)page->eventNotification(command("_Cut"));
    EXPECT_TRUE(c.warnings.ids.isEmpty());

    (void)page->eventNotification(command("_Copy"));
    EXPECT_EQ(QStringList({"WMID_MENU_COPY"}), c.warnings.ids);
    EXPECT_EQ(QString("FX Parameters Copied"), c.warnings.texts.value(0));
    EXPECT_TRUE(menuEnabled(*page, View_SelChFx::MENU_PASTE));
    EXPECT_TRUE(menuEnabled(*page, View_SelChFx::MENU_COMPARE));

    // The buffer still holds Chorus with 20 while the slot becomes Echo with 5, which gives
    // compare two different settings to exchange.
    setPlugin("FX:0", "Echo");
    ASSERT_EQ(0u, c.set("/FX/FX:0/Param:0/Bank:0/Value:0", JVariant(5)));
    ASSERT_TRUE(waitFor([&] { return page->widgetFx() && page->widgetFx()->effectType() == EffectType::Echo; }));
    c.warnings.clear();
    // Compare exchanges slot and buffer: the slot gets Chorus and 20, the buffer keeps Echo and 5
    // for the way back.
    page->menuCompare();
    EXPECT_EQ(QStringList({"WMID_MENU_COMPARE"}), c.warnings.ids);
    EXPECT_TRUE(waitFor([&] { return plugin("FX:0") == "Chorus"; }));
    EXPECT_EQ(20, c.get("/FX/FX:0/Param:0/Bank:0/Value:0").toInt32());
    ASSERT_TRUE(waitFor([&] { return page->widgetFx() && page->widgetFx()->effectType() == EffectType::Chorus; }));
    // A second compare swaps back.
    page->menuCompare();
    EXPECT_TRUE(waitFor([&] { return plugin("FX:0") == "Echo"; }));
    EXPECT_EQ(5, c.get("/FX/FX:0/Param:0/Bank:0/Value:0").toInt32());

    c.warnings.clear();
    (void)page->eventNotification(command("_Paste"));
    EXPECT_EQ(QStringList({"WMID_MENU_PASTE"}), c.warnings.ids);
    // Two compares have put Chorus back into the buffer, so paste turns the Echo in the slot into
    // Chorus once more.
    EXPECT_TRUE(waitFor([&] { return plugin("FX:0") == "Chorus"; }));
    EXPECT_TRUE(waitFor([&] { return page->widgetFx() && page->widgetFx()->effectType() == EffectType::Chorus; }));

    // Default asks first, for the FX return of FX1.
    c.hub.requests.clear();
    page->menuDefault();
    const viewtest::Request* confirm = c.hub.lastRequest("View_ConfirmReturnDefaultChSetting");
    ASSERT_NE(nullptr, confirm);
    EXPECT_EQ(QString("View_SelChFx"), confirm->options.value("_ViewName").toString());
    EXPECT_EQ(ch(6, 0).toData(), confirm->options.value("_ChInfoData").toUInt());
    EXPECT_EQ(10, confirm->options.value("_CopyType").toInt());
    // The request alone changes nothing: the slot keeps its effect while the confirmation is open.
    EXPECT_EQ(QString("Chorus"), plugin("FX:0"));

    // Without the effect right Default is off.
    ASSERT_EQ(0u, c.set(kRights, JVariant(static_cast<unsigned short>(0x1F7))));
    (void)page->setConditionMenu();
    // The menu was worked out again by the direct setConditionMenu() call, so this check need not
    // wait for the page to notice the new rights.
    EXPECT_FALSE(menuEnabled(*page, View_SelChFx::MENU_DEFAULT));
}

TEST_F(FxPage, PageMemoryPerEffectAndType)
{
    setPlugin("FX:0", "EarlyRef");
    View_SelChFx* page = openFxPage(0);
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(waitFor([&] { return page->widgetFx() && page->widgetFx()->effectType() == EffectType::EarlyRef; }));
    EXPECT_EQ(QString("_FXSnd0_"), page->genBaseKeyName());
    (void)page->widgetFx()->setPage(2);
    // The focused slider is part of the state to be remembered, so the test puts the focus on a
    // known one after moving to the third page, number 2.
    UIWidgets::PASlider2* slider = page->widgetFx()->findChild<UIWidgets::PASlider2*>("ER_HPF");
    ASSERT_NE(nullptr, slider);
    slider->setFocus(Qt::OtherFocusReason);
    // Focus arrives through the window system's events, so it is awaited; the rebuild below must
    // find it inside the page.
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == slider && page->isCurrentFocusedView(); }));
    // Rebuilt for the same type: the page comes back with its focus.
    ASSERT_EQ(0u, page->changeEffectType(true));
    EXPECT_EQ(0u, page->popPageState());
    EXPECT_EQ(2u, page->widgetFx()->getCurrentPage());
    ASSERT_NE(nullptr, QApplication::focusWidget());
    // Compared by object name, because the rebuild replaces the widget and the slider pointer from
    // above belongs to the old one.
    EXPECT_EQ(QString("ER_HPF"), QApplication::focusWidget()->objectName());
    // Another type in between stores its own type: back on the first, page 0.
    setPlugin("FX:0", "Chorus");
    ASSERT_TRUE(waitFor([&] { return page->widgetFx() && page->widgetFx()->effectType() == EffectType::Chorus; }));
    setPlugin("FX:0", "EarlyRef");
    ASSERT_TRUE(waitFor([&] { return page->widgetFx() && page->widgetFx()->effectType() == EffectType::EarlyRef; }));
    // Page 2 was left on the first EarlyRef widget; after the change to Chorus and back, the new
    // one starts at page 0.
    EXPECT_EQ(0u, page->widgetFx()->getCurrentPage());
}

}  // namespace
