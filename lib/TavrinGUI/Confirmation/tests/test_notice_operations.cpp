// The start-up help, warning, firmware-update and USB-power confirmations
// on a running console core.
#include "OperationTestSupport.h"

#include <QMouseEvent>
#include <QTest>

#include "RecPlay/Core/IRecPlayData.h"
#include "RecPlay/Core/IRecPlayHost.h"
#include "RecPlay/Core/RecPlayData.h"
#include "RecPlay/Core/RecPlayHost.h"
#include "RecPlay/Core/TavrinRecPlayFacade.h"
#include "TavrinGUI/Confirmation/View_ConfirmNotices.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PALabel.h"

using namespace optest;
using TAVRIN::View_AbstractConfirmation;
using TAVRIN::View_ConfirmStartupHelp;
using TAVRIN::View_ConfirmUpdateFirmware;

namespace {

const char* const kShowAtStartup = "/StaticSetup/Preference:0/Help:0/ShowAtStartup:0";

// LayerHelp is closed along with the two confirmation layers because the start-up help test opens
// a page there, which would otherwise remain if that test stopped early.
class NoticeConfirmation : public ::testing::Test {
protected:
    void SetUp() override { c.reset(); }
    void TearDown() override
    {
        for (const char* layer : {"LayerConfirmation", "LayerDiagUpper", "LayerHelp"}) {
            c.close(layer);
            EXPECT_TRUE(closedOn(layer)) << layer;
        }
        c.reset();
    }
    Console& c = optest::opConsole();
};

// A recorder host that counts its USB power requests.
class FakeHost : public RecPlay::RecPlayHost {
public:
    // The callback is accepted but not kept, so this host never reports anything back; it can only
    // be asked.
    uint32_t registCallback(RecPlay::IRecPlayCallback&) override { return 0; }
    uint32_t unregistCallback(RecPlay::IRecPlayCallback&) override { return 0; }
    uint32_t requestSetVBUS(bool on) override
    {
        // The request is recorded before the answer is given, so a refused one counts too. An
        // answer of 0 means success, and 0x80000000 is used as a failure.
        requests << on;
        return answer;
    }
    QList<bool> requests;
    unsigned int answer = 0;
};

// The event goes straight to the widget and is handled before the call returns, without the window
// system or a search for the widget under the pointer.
void click(QWidget& widget, QEvent::Type type)
{
    QMouseEvent event(type, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

}  // namespace

// The stored value is the reverse of the box: ticked stores 0 and unticked stores 1. A
// double-click arrives as press, release, double-click, release and toggles the box twice, so it
// ends unticked and stores 1.
TEST_F(NoticeConfirmation, StartupHelpStoresTheBoxAndClosesTheHelp)
{
    const struct {
        const char* name;
        std::vector<QEvent::Type> clicks;
        unsigned int stored;
    } cases[] = {
        {"unticked", {}, 1},
        {"ticked through its text", {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}, 0},
        {"double-click", {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                          QEvent::MouseButtonRelease}, 1},
    };
    for (const auto& row : cases) {
        // The setting starts at 0, so the 1 expected for the unticked and double-click rows must
        // have been stored by the view.
        ASSERT_EQ(0u, c.set(kShowAtStartup, JVariant(0u)));
        // A help page is put up first, so that closing the confirmation can be seen to close
        // LayerHelp as well.
        ASSERT_TRUE(c.open("View_HelpProbe"));
        c.settle();
        ASSERT_TRUE(openOn("View_ConfrimStartupHelp")) << row.name;
        auto* view = shownOp<View_ConfirmStartupHelp>("View_ConfrimStartupHelp");
        EXPECT_EQ(QStringLiteral("Don't Show the Help at Startup."), view->message());
        QWidget* text = view->findChild<QWidget*>(QStringLiteral("MessageLabel"));
        EXPECT_EQ(QPoint(106, 76), text->pos());
        EXPECT_TRUE(buttonOf(*view, "CloseButton")->isVisible());
        for (QEvent::Type type : row.clicks) {
            click(*text, type);
        }
        tap(buttonOf(*view, "CloseButton"));
        c.settle();
        EXPECT_EQ(row.stored, valueOf(kShowAtStartup)) << row.name;
        EXPECT_TRUE(closedOn("LayerConfirmation")) << row.name;
        EXPECT_TRUE(closedOn("LayerHelp")) << row.name;
    }
    // The last row already ends at 1, but the setting is written again so that the result does not
    // depend on the order of the rows.
    ASSERT_EQ(0u, c.set(kShowAtStartup, JVariant(1u)));
}

// The order of the rows matters. The second gives no _Level and shows the error icon left by the
// first, so the level outlives a close. Level 7 is unknown and falls back to the warning icon, and
// 0 is the information icon.
TEST_F(NoticeConfirmation, WarningKeepsTheLastLevelsIconAndMapsOthersToWarning)
{
    const struct {
        QMap<QString, QVariant> options;
        const char* icon;
    } cases[] = {{opts({{"_Message", QStringLiteral("first")}, {"_Level", 2u}}), ":/Common/Confirmation/cfm_icon_error"},
                 {opts({{"_Message", QStringLiteral("second")}}), ":/Common/Confirmation/cfm_icon_error"},
                 {opts({{"_Message", QStringLiteral("third")}, {"_Level", 7u}}), ":/Common/Confirmation/cfm_icon_warn"},
                 {opts({{"_Message", QStringLiteral("fourth")}, {"_Level", 0u}}), ":/Common/Confirmation/cfm_icon_info"}};
    for (const auto& row : cases) {
        ASSERT_TRUE(openOn("View_ConfirmWarning", row.options));
        auto* view = shownOp<View_AbstractConfirmation>("View_ConfirmWarning");
        EXPECT_EQ(row.options.value("_Message").toString(), view->message());
        // The title of the label holds the resource path of the icon, so comparing text is enough
        // to tell which picture is shown.
        EXPECT_EQ(QString::fromLatin1(row.icon),
                  view->findChild<UIWidgets::PALabel*>(QStringLiteral("TitleLabel"))->title());
        tap(buttonOf(*view, "CloseButton"));
        EXPECT_TRUE(closedOn("LayerConfirmation"));
    }
}

TEST_F(NoticeConfirmation, WideFirmwareNoticeWithoutButtonSitsAt138)
{
    ASSERT_TRUE(openOn("View_ConfirmUpdateFirmware", opts({{"_Message", QStringLiteral("Update failed.")},
                                                          {"_Size", QStringLiteral("Wide")},
                                                          {"_Type", QStringLiteral("ButtonNone")}})));
    auto* view = shownOp<View_ConfirmUpdateFirmware>("View_ConfirmUpdateFirmware");
    // The panel sits in the middle of an 800 by 480 area: (800 - 524) / 2 and (480 - 204) / 2 are
    // both 138.
    EXPECT_EQ(QRect(138, 138, 524, 204), panel(*view)->geometry());
    EXPECT_TRUE(view->titleImage()->isVisible());
    // With _Type set to ButtonNone the user has no button to close the notice, so it stays up
    // until TearDown closes its layer.
    for (const char* name : {"CloseButton", "OKButton", "CancelButton"}) {
        EXPECT_FALSE(buttonOf(*view, name)->isVisible()) << name;
    }
    EXPECT_EQ(QStringLiteral("Update failed."), view->message());
    EXPECT_EQ(QRect(46, 78, 432, 118), view->findChild<QWidget*>(QStringLiteral("MessageLabel"))->geometry());
    EXPECT_EQ(QStringLiteral(":/Common/Confirmation/cfm_icon_error"),
              view->findChild<UIWidgets::PALabel*>(QStringLiteral("TitleLabel"))->title());
}

TEST_F(NoticeConfirmation, NormalFirmwareNoticeCentresItsCloseButton)
{
    // Neither _Size nor _Type is given, which selects the normal panel with its close button and
    // without the title image.
    ASSERT_TRUE(openOn("View_ConfirmUpdateFirmware", opts({{"_Message", QStringLiteral("Done.")}})));
    auto* view = shownOp<View_ConfirmUpdateFirmware>("View_ConfirmUpdateFirmware");
    // The same centring gives (800 - 432) / 2 = 184 and (480 - 211) / 2 = 134.5, cut to 134.
    EXPECT_EQ(QRect(184, 134, 432, 211), panel(*view)->geometry());
    EXPECT_FALSE(view->titleImage()->isVisible());
    // In a panel 432 wide, a left edge at 156 centres a button 120 wide, since 432 - 2 * 156 =
    // 120.
    EXPECT_EQ(156, buttonOf(*view, "CloseButton")->x());
    EXPECT_TRUE(buttonOf(*view, "CloseButton")->isVisible());
    EXPECT_EQ(196, view->findChild<QWidget*>(QStringLiteral("TitleLabel"))->x());
    tap(buttonOf(*view, "CloseButton"));
    EXPECT_TRUE(closedOn("LayerDiagUpper"));
}

TEST_F(NoticeConfirmation, ClosingTheOverCurrentNoticePowersItsConnectorAgain)
{
    FakeHost host;
    // The facade is given the address of a local object, so it must be cleared before this test
    // returns.
    TAVRIN::TavrinRecPlayFacade::setHost(&host);
    const struct {
        const char* connector;
        unsigned int answer;
        int requests;
        bool failed;
    } cases[] = {{"_RecPlay", 0, 1, false},
                 {"_RecPlay", 0x80000000u, 1, true},
                 {"_SaveLoad", 0, 0, true},  // the desktop has no system driver
                 {"_Other", 0, 0, false}};
    for (const auto& row : cases) {
        // One host serves all the rows, so its record and its answer are set anew for each.
        host.requests.clear();
        host.answer = row.answer;
        c.warnings.clear();
        ASSERT_TRUE(openOn("View_ConfirmVBusOnOff", opts({{"_USBConnectorName", QString::fromLatin1(row.connector)}})));
        EXPECT_EQ(QStringLiteral("Over Current Error! This USB Device is Not Supported. Please Disconnect."),
                  shownOp<View_AbstractConfirmation>("View_ConfirmVBusOnOff")->message());
        // The layer is closed directly and no button is tapped, so the power request hangs on the
        // close itself.
        c.close("LayerConfirmation");
        EXPECT_TRUE(closedOn("LayerConfirmation"));
        // The _RecPlay connector is powered through the host, _SaveLoad goes another way and
        // leaves the host unasked, and an unknown name asks for nothing and reports no failure.
        EXPECT_EQ(row.requests, host.requests.size()) << row.connector;
        // QList::first() must not be called on an empty list, so the rows without a request skip
        // this check.
        if (row.requests > 0) {
            EXPECT_TRUE(host.requests.first());
        }
        EXPECT_EQ(row.failed, raised().contains("WMID_OPERATION_FAILED")) << row.connector;
    }
    // Clearing the host also prepares the last case: with no host to ask, closing the notice for
    // _RecPlay reports the failure.
    TAVRIN::TavrinRecPlayFacade::setHost(nullptr);
    c.warnings.clear();
    ASSERT_TRUE(openOn("View_ConfirmVBusOnOff", opts({{"_USBConnectorName", QStringLiteral("_RecPlay")}})));
    c.close("LayerConfirmation");
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    EXPECT_TRUE(raised().contains("WMID_OPERATION_FAILED"));
}
