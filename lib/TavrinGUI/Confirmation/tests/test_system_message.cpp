// The message bar on the console: user messages raised through the warning
// manager reach the real bar by the hub's tick and slide, a touch dismisses
// the shown one, level icons, and texts the manager cut show whole characters.
#include "ConfirmationTestSupport.h"

#include <QMouseEvent>

#include <cstring>

#include "TavrinGUI/Confirmation/View_SystemMessage.h"
#include "WMSG/WarningManager.h"
#include "WMSG/WarningRequest.h"

using namespace confirmtest;
using TAVRIN::View_SystemMessage;

namespace {

const QPoint kIn(0, 417);
const QPoint kOut(0, 479);

void clearMessages()
{
    WMSG::WarningManager* manager = WMSG::WarningManager::getInstance();
    for (int i = 0; i < 200 && manager->hasMessage(); ++i) {
        (void)manager->cancelPriorMessage();
        (void)manager->closePriorPopup();
    }
}

class MessageBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        clearMessages();
        if (c.current("LayerSysMessage").isEmpty()) {
            ASSERT_TRUE(c.open("View_SystemMessage"));
        }
        bar = c.view<View_SystemMessage>("View_SystemMessage");
        ASSERT_NE(nullptr, bar);
        // Whatever an earlier test left: the bar out of sight.
        ASSERT_TRUE(waitFor([&] { return bar->pos() == kOut || bar->pos() == QPoint(0, 480); }));
        c.warnings.clear();
    }
    void TearDown() override
    {
        clearMessages();
        c.reset();
    }
    void touch()
    {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        (void)QCoreApplication::sendEvent(bar, &release);
    }
    // Repaints the bar and answers what it shows.
    QString shown()
    {
        bar->repaint();
        return bar->shownText();
    }
    Console& c = console();
    View_SystemMessage* bar = nullptr;
};

}  // namespace

TEST_F(MessageBar, MessageRaisedAnywhereSlidesInAndATouchDismissesIt)
{
    EXPECT_EQ(QSize(800, 63), bar->size());
    (void)WMSG::requestWarningMessage("WMID_STORED_SCENE");
    ASSERT_TRUE(waitFor([&] { return bar->pos() == kIn; }));
    EXPECT_EQ(QStringLiteral("SCENE Stored"), shown());
    EXPECT_EQ(1u, bar->shownLevel());
    touch();
    ASSERT_TRUE(waitFor([&] { return bar->pos() == kOut; }));
    EXPECT_FALSE(WMSG::WarningManager::getInstance()->hasMessage());
}

TEST_F(MessageBar, HigherMessageFirstAndTheOtherAfterItWithoutSlidingOut)
{
    (void)WMSG::requestWarningMessage("WMID_STORED_SCENE");
    (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    ASSERT_TRUE(waitFor([&] { return bar->pos() == kIn; }));
    EXPECT_EQ(QStringLiteral("Operation Failed!"), shown());
    touch();
    ASSERT_TRUE(waitFor([&] { return shown() == QStringLiteral("SCENE Stored"); }));
    EXPECT_EQ(kIn, bar->pos());
    EXPECT_EQ(QAbstractAnimation::Forward, bar->slideAnimation().direction());
}

TEST_F(MessageBar, LevelsChooseTheirIcons)
{
    const struct {
        unsigned int level;
        const char* icon;
    } cases[] = {{1, ":/Common/Warning/wrg_icon_info"},  {15, ":/Common/Warning/wrg_icon_info"},
                 {3, ":/Common/Warning/wrg_icon_warn"},  {4, ":/Common/Warning/wrg_icon_warn"},
                 {25, ":/Common/Warning/wrg_icon_warn"}, {30, ":/Common/Warning/wrg_icon_error"}};
    for (const auto& row : cases) {
        EXPECT_STREQ(row.icon, View_SystemMessage::iconOf(row.level)) << row.level;
    }
}

TEST_F(MessageBar, MessageCutShortByTheManagerShowsWholeCharacters)
{
    // A text given whole (as the console forwards them) is kept to 100
    // bytes by the manager, which drops the umlaut that would not fit whole.
    std::string text = "x";
    for (int i = 0; i < 60; ++i) {
        text += "\xC3\xBC";
    }
    ASSERT_EQ(0u, WMSG::WarningManager::getInstance()->setMessageStr("WMID_STORED_SCENE", text.c_str()));
    ASSERT_TRUE(waitFor([&] { return bar->pos() == kIn; }));
    const QString shownText = shown();
    EXPECT_TRUE(shownText.startsWith(QStringLiteral("xü")));
    EXPECT_FALSE(shownText.contains(QChar(0xFFFD))) << shownText.toStdString();
    EXPECT_EQ(49, shownText.count(QChar(0xFC)));
    char listed[128] = {0};
    unsigned int priority = 0;
    unsigned int displayTime = 0;
    ASSERT_EQ(0u, WMSG::WarningManager::getInstance()->getMessage(priority, displayTime, listed, sizeof(listed),
                                                                  "WMID_STORED_SCENE"));
    EXPECT_EQ(shownText, QString::fromUtf8(listed));
    EXPECT_EQ(99u, std::strlen(listed));
}
