// The recorder list cell and the recorder page: texts of sizes, formats and
// times, the cell's touches, and the page without a recorder.
#include "ServicePagesSupport.h"

#include "TavrinGUI/Service/RecorderItemCacheList.h"
#include "TavrinGUI/Service/View_ServiceRecorder.h"
#include "TavrinGUI/Service/Widget_RecorderListCell.h"
#include "TavrinGUI/TavrinTable.h"
#include "UI/GUIWidget/PALabel.h"

#include <QSignalSpy>
#include <QTest>

using TAVRIN::RecorderItemCache;
using TAVRIN::View_ServiceRecorder;
using TAVRIN::Widget_RecorderListCell;
using namespace servicepages;
typedef View_ServiceRecorder P;

TEST(RecorderPageTexts, SizesFormatsAndTimes)
{
    // The sizes are in KB: 1536 / 1024 is 1.5 MB, and 1536 is half of 3072. A total of zero must
    // give 0 % instead of a division by zero.
    EXPECT_EQ(QStringLiteral("   1.5 MB    50 %"), P::freeSpaceText(3072, 1536));
    EXPECT_EQ(QStringLiteral("   0.0 KB     0 %"), P::freeSpaceText(0, 0));
    // The meaning of the second argument depends on the type: for WAV it is the sample rate, 44100
    // shown as 44.1 KHz, and for MP3 the bit rate, 320000 shown as 320 kbps. A folder, type 2, has
    // no format text.
    EXPECT_EQ(QStringLiteral("WAV 44.1KHz"), P::fileFormatText(4, 44100));
    EXPECT_EQ(QStringLiteral("WAV 48.0KHz"), P::fileFormatText(4, 48000));
    EXPECT_EQ(QStringLiteral("MP3 320kbps"), P::fileFormatText(5, 320000));
    EXPECT_TRUE(P::fileFormatText(2, 48000).isEmpty());
    // Recording at 48 kHz: six bytes a sample frame.
    EXPECT_EQ(3728u, P::recTimeRange(1048576, 0, 48000 * 6));
    // 8388608 KB are 8 GiB, which at 288000 bytes a second would last 29826 seconds. The expected
    // 14913 is what 4 GiB holds, so the time is capped there. The 1 GiB above is under the cap:
    // 1073741824 / 288000 is 3728, rounded down.
    EXPECT_EQ(14913u, P::recTimeRange(8388608, 0, 48000 * 6));
    // A data rate of zero gives no time instead of dividing by it.
    EXPECT_EQ(0u, P::recTimeRange(1048576, 0, 0));
    // 3725 is 1 hour, 2 minutes and 5 seconds. Hours do not wrap at a day or at 99: 360000 seconds
    // show as 100 hours with a third digit.
    const struct {
        uint32_t seconds;
        const char* text;
    } times[] = {{3725, "01:02:05"}, {0, "00:00:00"}, {360000, "100:00:00"}};
    for (const auto& t : times) {
        EXPECT_EQ(QString::fromLatin1(t.text), Widget_RecorderListCell::playTimeText(t.seconds));
    }
}

namespace {

class RecorderCell : public ServiceTest {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        // QSignalSpy stores signal arguments as QVariant, which needs this type registered by name
        // before the first spy is made.
        qRegisterMetaType<jsize32_t>("jsize32_t");
        item.fileInfo().m_Name = "  Take one.wav ";
        item.fileInfo().m_Type = 4;
        item.fileInfo().m_PlayTime = 3725;
        // The cell is bound to the item by pointer and gets row number 3, which comes back in its
        // released signal.
        cell.reset(new Widget_RecorderListCell(nullptr, 3, &item));
        cell->show();
    }
    std::unique_ptr<Widget_RecorderListCell> cell;
    RecorderItemCache item;
};

}  // namespace

TEST_F(RecorderCell, TouchesCountAfterTheWaitOrOnASelectedRow)
{
    QSignalSpy pressed(cell.get(), &Widget_RecorderListCell::pressed);
    QSignalSpy released(cell.get(), &Widget_RecorderListCell::released);
    const QPoint at(300, 20);
    // A quick touch on an unselected row: pressed, no release.
    QTest::mousePress(cell.get(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(cell.get(), Qt::LeftButton, Qt::NoModifier, at);
    // The press is held back until the wait ends, and an early release makes it count at once.
    // That is why one press is seen here without any waiting.
    EXPECT_EQ(1, pressed.count());
    EXPECT_EQ(0, released.count());
    // On a selected row the release counts too.
    cell->setSelected(true);
    EXPECT_TRUE(cell->isSelected());
    QTest::mousePress(cell.get(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(cell.get(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(2, pressed.count());
    EXPECT_EQ(1, released.count());
    // The second argument of released is the row number given to the constructor.
    EXPECT_EQ(3u, released.at(0).at(1).toUInt());
    // A move of 11 pixels before the wait ends is a scroll; 10 keeps waiting.
    const struct {
        int dx;
        int presses;
    } moves[] = {{11, 0}, {10, 1}};
    for (const auto& m : moves) {
        pressed.clear();
        QTest::mousePress(cell.get(), Qt::LeftButton, Qt::NoModifier, at);
        // The event is built by hand so that it carries the left button as held down, as in a real
        // drag.
        QMouseEvent move(QEvent::MouseMove, at + QPoint(m.dx, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell.get(), &move);
        QTest::mouseRelease(cell.get(), Qt::LeftButton, Qt::NoModifier, at + QPoint(m.dx, 0));
        // After 11 pixels the waiting press is dropped and the release brings nothing. After 10
        // the press is still waiting, so the release makes it count once.
        EXPECT_EQ(m.presses, pressed.count()) << m.dx;
    }
    // Held past the wait: the press takes effect by itself.
    pressed.clear();
    QTest::mousePress(cell.get(), Qt::LeftButton, Qt::NoModifier, at);
    // The event loop has to run here for the wait to end. The press is counted before the release
    // is sent, which shows that the release did not cause it.
    EXPECT_TRUE(waitFor([&] { return pressed.count() == 1; }));
    QTest::mouseRelease(cell.get(), Qt::LeftButton, Qt::NoModifier, at);
}

TEST_F(RecorderCell, ShowsTheTrimmedNameAndTheCheckBoxToggles)
{
    // Spaces are removed at both ends, while the one inside the name stays.
    EXPECT_EQ(QByteArray("Take one.wav"), QByteArray(cell->itemCacheFileName().toString(nullptr)));
    QSignalSpy toggled(cell.get(), &Widget_RecorderListCell::toggledMarking);
    UIWidgets::PAWidget* box = cell->findChildByTag(2, 0xFFFFFFFFu);
    ASSERT_NE(nullptr, box);
    QSignalSpy pressed(cell.get(), &Widget_RecorderListCell::pressed);
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The box must keep the touch to itself. Qt passes unhandled mouse events on to the parent,
    // and the row would then report a press along with the toggle.
    EXPECT_EQ(1, toggled.count());
    EXPECT_EQ(0, pressed.count());
    // An unbound row shows only its background.
    EXPECT_EQ(0u, cell->attachRecorderItemCache(0, nullptr));
    EXPECT_FALSE(cell->isSelected());
    EXPECT_TRUE(QByteArray(cell->itemCacheFileName().toString(nullptr)).isEmpty());
}

namespace {

const char* const kRecorderPage = "View_ServiceRecorder";
// Holds the tab of the page. TearDown sets it back to 0, so that a tab opened by one test does not
// carry over into the next.
const char* const kRecorderPageParameter = "/ConsoleStatus/GUI:0/View_ServiceRecorder:0/Tab:0/Page:0";

class RecorderPage : public ServiceTest {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        dropPage(kRecorderPage);
    }
    void TearDown() override
    {
        // The layer is closed before the page is dropped, so that the page is no longer on screen
        // when it goes.
        c.close("LayerService");
        (void)c.set(kRecorderPageParameter, JVariant(0u));
        dropPage(kRecorderPage);
        ServiceTest::TearDown();
    }
    P* open(const QMap<QString, QVariant>& options = QMap<QString, QVariant>())
    {
        // A check that does not return is used because gtest's ASSERT macros need a void function.
        // Callers therefore test the returned page for null themselves.
        EXPECT_TRUE(openPage(kRecorderPage, options));
        c.settle();
        return pageOf<P>(kRecorderPage);
    }
};

}  // namespace

TEST_F(RecorderPage, OpensWithoutRecorderAndShowsNoDevice)
{
    ASSERT_EQ(nullptr, TAVRIN::TavrinRecPlayFacade().getHost());
    P* page = open();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(unsigned(P::MODE_TITLE_LIST), page->viewMode());
    UIWidgets::PAWidget* pane = page->findChildByTag(P::TAG_CONTROLLER, 0xFFFFFFFFu);
    ASSERT_NE(nullptr, pane);
    // Without a device the controls stay visible but disabled, and the message pane stays hidden.
    EXPECT_TRUE(pane->isVisible());
    EXPECT_FALSE(pane->isEnabled());
    EXPECT_FALSE(page->findChildByTag(P::TAG_MESSAGE, 0xFFFFFFFFu)->isVisible());
    ASSERT_NE(nullptr, page->titleTable());
    EXPECT_EQ(0u, page->titleTable()->cellCount());
    QString title;
    (void)page->getBookmarkTitle(title);
    EXPECT_EQ(QStringLiteral("REC TITLE LIST"), title);
    // A transport press does nothing without a device.
    tap(qobject_cast<UIWidgets::PAButton*>(pane->findChildByTag(P::TAG_PLAY_PAUSE, 0xFFFFFFFFu)));
    EXPECT_EQ(4u, TAVRIN::RecorderItemCacheList::getInstance().getTransport());
}

TEST_F(RecorderPage, TabPageOptionChoosesThePageAndTheBookmarkKeepsIt)
{
    P* page = open(QMap<QString, QVariant>{{"_TabPage", 1}});
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(unsigned(P::MODE_INPUT_OUTPUT), page->viewMode());
    EXPECT_TRUE(page->findChildByTag(P::TAG_INPUT_OUTPUT, 0xFFFFFFFFu)->isVisible());
    EXPECT_FALSE(page->findChildByTag(P::TAG_TITLE_LIST, 0xFFFFFFFFu)->isVisible());
    QString title;
    QMap<QString, QVariant> options;
    (void)page->getBookmarkTitle(title);
    (void)page->getBookmarkOptions(options);
    EXPECT_EQ(QStringLiteral("REC INPUT/OUTPUT"), title);
    EXPECT_EQ(1u, options.value(QStringLiteral("_TabPage")).toUInt());
    // A source out of range shows the first.
    ASSERT_EQ(0u, c.set("/Setup/Recorder:0/Record:0/Source:0/Select:0", JVariant(5u)));
    c.settle();
    auto* source = qobject_cast<UIWidgets::PAButton*>(
        page->findChildByTag(P::TAG_INPUT_OUTPUT, 0xFFFFFFFFu)->findChildByTag(P::TAG_SOURCE, 0xFFFFFFFFu));
    ASSERT_NE(nullptr, source);
    // The tree accepted 5 above, so the fallback to the first source is made by the page when it
    // shows the value, not by the store.
    EXPECT_EQ(QStringLiteral("MTRX 1/2"), source->title());
    (void)c.set("/Setup/Recorder:0/Record:0/Source:0/Select:0", JVariant(0u));
    // A page option that is no number fails the open.
    c.close("LayerService");
    // Closing the layer leaves the page object alive until TearDown drops it, so it can still be
    // asked directly.
    EXPECT_NE(0u, page->setOpenOption(QMap<QString, QVariant>{{"_TabPage", "x"}}));
}

namespace {

// Without a recorder, as the editor runs: both pages on every model.
class RecorderScreens : public ::testing::TestWithParam<viewtest::ModelCase> {
protected:
    // The console is reset after the model is chosen, and the old page is dropped so that it is
    // built anew for that model. TearDown resets the console before it releases the model.
    void SetUp() override
    {
        model.reset(new viewtest::Model(GetParam().type));
        c.reset();
        dropPage(kRecorderPage);
    }
    void TearDown() override
    {
        c.close("LayerService");
        (void)c.set(kRecorderPageParameter, JVariant(0u));
        dropPage(kRecorderPage);
        c.reset();
        model.reset();
    }
    Console& c = serviceConsole();
    std::unique_ptr<viewtest::Model> model;
};

}  // namespace

void checkRecorderScreen(Console& c, unsigned int tab, const QString& picture)
{
    // Soft assertions gather across screens, so earlier ones are cleared to charge this screen
    // only with its own.
    viewtest::clearSoftAssertions();
    ASSERT_TRUE(openPage(kRecorderPage, QMap<QString, QVariant>{{"_TabPage", tab}}));
    c.settle();
    P* page = pageOf<P>(kRecorderPage);
    // A failed assertion leaves only this function, with the layer still open. The caller goes on
    // to the next tab, and TearDown closes the layer in the end.
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(tab, page->viewMode());
    // repaint draws at once, unlike update, so problems that appear while painting are recorded
    // before the checks below.
    page->repaint();
    EXPECT_EQ(QStringList(), viewtest::unresolvedAddresses(*page)) << picture.toStdString();
    EXPECT_EQ(QStringList(), viewtest::missingImages(*page)) << picture.toStdString();
    EXPECT_EQ(QStringList(), viewtest::softAssertions()) << picture.toStdString();
    EXPECT_FALSE(viewtest::saveScreen(picture).isEmpty());
    c.close("LayerService");
}

TEST_P(RecorderScreens, BothPagesWithoutRecorder)
{
    // The model's name starts each picture name, which keeps the pictures of different models
    // apart.
    checkRecorderScreen(c, 0, GetParam().name + QStringLiteral("_recorder_titlelist_nohost"));
    checkRecorderScreen(c, 1, GetParam().name + QStringLiteral("_recorder_inout_nohost"));
}

INSTANTIATE_TEST_SUITE_P(Models, RecorderScreens, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);
