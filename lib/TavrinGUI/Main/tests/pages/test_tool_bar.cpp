// The tool bar: its tabs over the Services value, the scene number and its
// pulse, the meter bridge, the clock and load texts, the message order, the
// recorder icons, and the processor-load sampler on recorded samples.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimeLine>

#include "GuiConsole.h"
#include "ModelFramework/TempModelData.h"
#include "RecPlay/Core/IRecPlayData.h"
#include "RecPlay/Core/IRecPlayHost.h"
#include "RecPlay/Core/RecPlayData.h"
#include "RecPlay/Core/RecPlayHost.h"
#include "RecPlay/Core/TavrinRecPlayFacade.h"
#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinGUI/Main/CPULoad.h"
#include "TavrinGUI/Main/View_ToolBar.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/PAButton.h"
#include "WMSG/WarningManager.h"

using TAVRIN::CPULoad;
using TAVRIN::View_ToolBar;

namespace {

// The number stored here names the open page: 0 is none, 1 the scene, 2 the meter, 3 the rack, 5
// the monitor, 6 the setting menu and 7 the login page.
const char* const kServices = "/ConsoleStatus/GUI:0/View_ToolBar:0/Tab:0/Services:0";

// ---- the sampler ----

QList<QByteArray> sample(const char* line)
{
    // Splitting at each single space keeps the empty field between the two blanks after "cpu".
    // "cpu  100 0" becomes "cpu", "", "100", "0", so the first counter stands at index 2.
    return QByteArray(line).split(' ');
}

// The load is the part of the elapsed ticks that was not idle, in percent, taken from the
// differences between two samples. A result of -1 means that no load could be measured, which is
// distinct from a load of 0.
TEST(CPULoad, LoadBetweenTwoRecordedSamples)
{
    struct Case {
        const char* older;
        const char* newer;
        int load;
    };
    // In the row where idle outgrows the total, the sums go from 10 to 25, so 15 ticks passed
    // while idle grew by 20. That would be negative and is held at 0. In the last row 19 ticks
    // passed without idle, which gives 100.
    const Case cases[] = {
        // 100 ticks, 25 idle: 75 %.
        {"cpu  100 0 100 800 0 0 0", "cpu  150 0 125 825 0 0 0", 75},
        // iowait counts in the total, not as idle.
        {"cpu  0 0 0 0 0", "cpu  0 0 0 50 50", 50},
        // Counters beyond 32 bits.
        {"cpu  5000000000 0 0 5000000000 0", "cpu  5000000060 0 0 5000000040 0", 60},
        // Equal samples and a counter that went back measure nothing.
        {"cpu  100 0 100 800 0", "cpu  100 0 100 800 0", -1},
        {"cpu  4294967290 0 0 800 0", "cpu  5 0 0 810 0", -1},
        // Nothing to compare with, or nothing read.
        {"", "cpu  100 0 100 800 0", -1},
        {"cpu  100 0 100 800 0", "", -1},
        // Idle that grew more than the total is no negative load.
        {"cpu  10 0 0 0 0", "cpu  5 0 0 20 0", 0},
        {"cpu  0 0 0 0 0 9 9", "cpu  19 0 0 0 0 9 9", 100},
    };
    for (const Case& c : cases) {
        // Splitting an empty QByteArray gives a list with one empty element. The empty literal is
        // therefore turned into an empty list by hand, to stand for a sample that was not read.
        const QList<QByteArray> older = c.older[0] != '\0' ? sample(c.older) : QList<QByteArray>();
        const QList<QByteArray> newer = c.newer[0] != '\0' ? sample(c.newer) : QList<QByteArray>();
        EXPECT_EQ(c.load, CPULoad::computeLoad(older, newer)) << c.older << " -> " << c.newer;
    }
}

TEST(CPULoad, SamplesFromTheFileAndAMissingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("stat");
    // Each call replaces the whole file. The "cpu0" line after the given one checks that the
    // sampler takes its fields from the first line.
    auto write = [&](const char* line) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(line) + "\ncpu0 1 2 3 4\n");
    };
    CPULoad load(path);
    // The load starts at 0 and init() turns it into -1. The file does not exist yet at this point,
    // and init() still returns 0.
    EXPECT_EQ(0, load.getLoad());
    EXPECT_EQ(0u, load.init());
    EXPECT_EQ(-1, load.getLoad());
    write("cpu  100 0 100 800 0 0 0");
    EXPECT_EQ(QByteArray("cpu"), load.readProcStatList().value(0));
    // The empty field shows that the sampler splits its line just as sample() does, so the counter
    // positions of the computeLoad cases hold for real samples too.
    EXPECT_EQ(QByteArray(""), load.readProcStatList().value(1));
    EXPECT_EQ(0u, load.updateLoad());
    EXPECT_EQ(-1, load.getLoad());  // the first sample measures nothing
    // Against the first sample the two busy counters grow by 10 each and idle by 80, so 20 of 100
    // ticks were busy.
    write("cpu  110 0 110 880 0 0 0");
    EXPECT_EQ(0u, load.updateLoad());
    EXPECT_EQ(20, load.getLoad());
    // A sample within the same tick keeps the load shown.
    EXPECT_EQ(0u, load.updateLoad());
    EXPECT_EQ(20, load.getLoad());
    // Reopening keeps the previous sample: the next measures the whole gap.
    EXPECT_EQ(0u, load.init());
    // The comparison is with the sample written before init() ran again: the first counter grows
    // by 40 and idle by 40, so 40 of 80 ticks give 50.
    write("cpu  150 0 110 920 0 0 0");
    EXPECT_EQ(0u, load.updateLoad());
    EXPECT_EQ(50, load.getLoad());
    CPULoad none(dir.filePath("nothing"));
    EXPECT_TRUE(none.readProcStatList().isEmpty());
    // A file that cannot be read is no error for updateLoad(). It returns 0 both times and the
    // load stays at -1.
    EXPECT_EQ(0u, none.updateLoad());
    EXPECT_EQ(0u, none.updateLoad());
    EXPECT_EQ(-1, none.getLoad());
}

// ---- texts and scales ----

TEST(ToolBarTexts, ClockLoadAndBarHeights)
{
    // In 12-hour form the hours 0 and 12 both show as 12, and 13 shows as 1. The hour has no
    // leading zero, while minutes and seconds are padded to two digits.
    EXPECT_EQ(QString("12:05:09 AM"), View_ToolBar::formatClock(0, 5, 9, true));
    EXPECT_EQ(QString("12:00:00 PM"), View_ToolBar::formatClock(12, 0, 0, true));
    EXPECT_EQ(QString("1:07:00 PM"), View_ToolBar::formatClock(13, 7, 0, true));
    EXPECT_EQ(QString("9:03:07"), View_ToolBar::formatClock(9, 3, 7, false));
    EXPECT_EQ(QString("23:59:59"), View_ToolBar::formatClock(23, 59, 59, false));
    // The number is padded to three places, so the text keeps its length between 59 and 100.
    EXPECT_EQ(QString("CPU:  59"), View_ToolBar::formatLoad(59));
    EXPECT_EQ(QString("CPU: 100"), View_ToolBar::formatLoad(100));
    // The colour changes exactly at 60 and at 90; the values just below them keep the lower
    // colour.
    EXPECT_EQ(QColor(Qt::white), View_ToolBar::loadColor(59));
    EXPECT_EQ(QColor(Qt::yellow), View_ToolBar::loadColor(60));
    EXPECT_EQ(QColor(Qt::yellow), View_ToolBar::loadColor(89));
    EXPECT_EQ(QColor(Qt::red), View_ToolBar::loadColor(90));
    (void)guitest::app();
    const TAVRIN::Widget_Meter::TableInfo* mono = TAVRIN::Widget_Meter::getTableInfo(1);
    ASSERT_NE(nullptr, mono);
    // Levels up to 65 draw nothing and 66 is the first to show, with 2 pixels. The bar reaches its
    // full 32 pixels at 126, and 255 does not go beyond that.
    const struct {
        unsigned int level;
        int height;
    } bars[] = {{0, 0}, {65, 0}, {66, 2}, {89, 8}, {106, 16}, {126, 32}, {127, 32}, {255, 32}};
    for (const auto& b : bars) {
        EXPECT_EQ(b.height, View_ToolBar::barHeight(*mono, b.level)) << b.level;
    }
    // A table with all fields zero has to give height 0 for a level that would otherwise show a
    // bar.
    TAVRIN::Widget_Meter::TableInfo empty = {};
    EXPECT_EQ(0, View_ToolBar::barHeight(empty, 100));
}

// ---- the bar on the console GUI ----

// Recorder data whose reads the test sets.
class FakeRecorderData : public RecPlay::RecPlayData {
public:
    // The base class gets no real source. The four getters are overridden to read the public
    // fields, so a test can change what the bar sees between two paints.
    FakeRecorderData() : RecPlay::RecPlayData(nullptr, RecPlay::RecPlayData::kNoLimit) {}
    RecPlay::RECPLAY_HOST_STATE getState() const override { return RecPlay::RECPLAY_HOST_STATE(state); }
    RecPlay::RECPLAY_MODE getMode() const override { return RecPlay::RECPLAY_MODE(mode); }
    RecPlay::TRANSPORT getTransport() const override { return RecPlay::TRANSPORT(transport); }
    RecPlay::IOS_CONNECT getiOsConnect() const override { return ios; }
    unsigned int state = 2, mode = 2, transport = 2, ios = 0;
};

// A host that remembers the callback registered last, which lets a test see whether a bar is
// attached. Unregistering clears the pointer without comparing the argument, so one bar at a time
// is assumed.
class FakeRecorder : public RecPlay::RecPlayHost {
public:
    uint32_t registCallback(RecPlay::IRecPlayCallback& callback) override
    {
        receiver = &callback;
        return 0;
    }
    uint32_t unregistCallback(RecPlay::IRecPlayCallback&) override
    {
        receiver = nullptr;
        return 0;
    }
    RecPlay::IRecPlayData* getRecPlayData() const override { return &data; }
    // This request answers with a nonzero code, unlike the two registration calls, which report
    // success with 0.
    uint32_t requestSetVBUS(bool) override { return 0x80000000u; }
    RecPlay::IRecPlayCallback* receiver = nullptr;
    // The data is mutable because getRecPlayData() is const and yet hands out a pointer to
    // changeable data.
    mutable FakeRecorderData data;
};

// Each test gets a freshly opened bar on the one shared console GUI. The model values outlive a
// test, so SetUp writes the ones the bar depends on, and tests that change others put them back.
class ToolBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The holder is static because the hub is shared by all tests of the process. It is
        // registered once, and later tests only open its view again.
        static UIWidgets::ViewHolder* holder = nullptr;
        if (holder == nullptr) {
            holder = new UIWidgets::DefaultViewHolder<View_ToolBar>(&gui.hub, "LayerToolBar", "View_ToolBar", true);
            ASSERT_EQ(0u, gui.hub.addViewHolder(holder));
        }
        toolBarHolder = holder;
        (void)gui.setUInt(kServices, 0);
        (void)gui.set("/Setup/Scene:0/LastScene:0", JVariant("A05", JVariant::kMaxStringBlock));
        (void)gui.set("/ConsoleSetup/Scene:0/SelectedScene:0", JVariant("A05", JVariant::kMaxStringBlock));
        (void)gui.setUInt("/Setup/Meter:0/Output:0/Point:0", 0);
        // The values are delivered before the view opens. The bar thus starts with no page on and
        // with the selected scene equal to the last recalled one, so the pulse is at rest.
        gui.notify();
        ASSERT_EQ(0u, gui.hub.openView("View_ToolBar", {}));
        bar = qobject_cast<View_ToolBar*>(holder->view());
        ASSERT_NE(nullptr, bar);
        // Opening the bar may itself be recorded. Clearing the list lets the tests count just the
        // pages opened by their own actions.
        gui.hub.opened.clear();
    }
    void TearDown() override { (void)gui.hub.closeView("LayerToolBar", QString()); }
    UIWidgets::PAButton* button(const char* name) { return bar->findChild<UIWidgets::PAButton*>(name); }
    // A full press and release, followed by delivery of the model changes, so the Services value
    // and the opened pages can be checked right after the call. The button must exist, as the
    // result of the lookup is not tested.
    void tap(const char* name)
    {
        button(name)->press();
        button(name)->release();
        gui.notify();
    }

    guitest::Gui& gui = guitest::Gui::get();
    UIWidgets::ViewHolder* toolBarHolder = nullptr;
    View_ToolBar* bar = nullptr;
};

}  // namespace

TEST_F(ToolBar, TabsOpenAndCloseTheirPagesThroughTheServicesValue)
{
    EXPECT_EQ(QSize(800, 46), bar->size());
    tap("Meter");
    EXPECT_EQ(2u, gui.getUInt(kServices));
    ASSERT_EQ(1u, gui.hub.opened.size());
    EXPECT_EQ(QString("View_ServiceMeter"), gui.hub.opened[0].first);
    // The tab that is on goes off at its release and closes the page.
    tap("Meter");
    EXPECT_EQ(0u, gui.getUInt(kServices));
    // The count stays at 1 from the first tap, which shows that the closing tap opened nothing
    // further.
    EXPECT_EQ(1u, gui.hub.opened.size());
    struct Case {
        unsigned int value;
        const char* page;
    };
    // The values 8 and 18 have no page in the bar, so a null page stands for an expected count of
    // 0.
    const Case cases[] = {{1, "View_ServiceScene"}, {3, "View_ServiceRack"}, {5, "View_ServiceMonitor"},
                          {6, "View_SettingMenu"}, {7, "View_SettingLogin"}, {8, nullptr}, {18, nullptr}};
    for (const Case& c : cases) {
        // The list is emptied for each row so that the count is 1 or 0 and entry 0 belongs to this
        // value.
        gui.hub.opened.clear();
        ASSERT_EQ(0u, gui.setUInt(kServices, c.value));
        gui.notify();
        ASSERT_EQ(c.page != nullptr ? 1u : 0u, gui.hub.opened.size()) << c.value;
        if (c.page != nullptr) {
            EXPECT_EQ(QString(c.page), gui.hub.opened[0].first);
        }
    }
    // A page of the service layer reporting itself opens nothing.
    gui.hub.opened.clear();
    ModelFramework::TempModelData services;
    ASSERT_EQ(0u, bar->modelData(services, kServices));
    // The value goes from 18 to 5, which opened View_ServiceMonitor in the table above. Written
    // through the bar's own model data with 34 as the second argument, the same value must open
    // nothing.
    ASSERT_EQ(0u, services.setValue(JVariant(5u), 34));
    gui.notify();
    EXPECT_TRUE(gui.hub.opened.empty());
    EXPECT_EQ(0u, gui.setUInt(kServices, 0));
    gui.notify();
}

TEST_F(ToolBar, TheEditorDimsTheRecorderAndTheAccountCannotBePressed)
{
    EXPECT_FALSE(button("Recorder")->isEnabled());
    EXPECT_FALSE(button("AccountAndMessage")->clickable());
    QImage picture(800, 46, QImage::Format_ARGB32);
    bar->render(&picture);
    // Both points lie on the same row, so their lightness can be compared. x 510 is inside the
    // recorder's icon area and x 560 is to the right of it.
    const QColor dimmed = picture.pixelColor(510, 40);
    const QColor bright = picture.pixelColor(560, 40);
    EXPECT_LT(dimmed.lightness(), bright.lightness());
    // No lock refuses a press in the editor.
    ASSERT_EQ(0u, gui.setUInt("/Volatile/ConsoleLock:0/Lock:0", 1));
    tap("Monitor");
    // The press went through although the lock is 1. The console test at the end of the file
    // expects the same lock to refuse it.
    EXPECT_EQ(5u, gui.getUInt(kServices));
    (void)gui.setUInt("/Volatile/ConsoleLock:0/Lock:0", 0);
}

TEST_F(ToolBar, TheSceneNumberPulsesWhileTheSelectedSceneIsNotTheLastRecalled)
{
    EXPECT_EQ(QString("A05"), bar->sceneText());
    EXPECT_NE(QTimeLine::Running, bar->sceneTimeLine()->state());
    // SetUp left both scenes at A05. Changing just the selected one makes them differ, and that
    // starts the pulse.
    ASSERT_EQ(0u, gui.set("/ConsoleSetup/Scene:0/SelectedScene:0", JVariant("B12", JVariant::kMaxStringBlock)));
    gui.notify();
    EXPECT_EQ(QString("B12"), bar->sceneText());
    EXPECT_EQ(QTimeLine::Running, bar->sceneTimeLine()->state());
    // A recall makes both agree.
    QMap<QString, QVariant> recalled;
    recalled.insert("_NotificationType", "_Recalled");
    // On this notification the bar writes the last recalled scene back into the selection, so B12
    // becomes A05 again without the test touching either value.
    ASSERT_EQ(0u, gui.hub.notification(recalled, "LayerToolBar", "View_ToolBar"));
    gui.notify();
    EXPECT_STREQ("A05", gui.get("/ConsoleSetup/Scene:0/SelectedScene:0").toString());
    EXPECT_EQ(QString("A05"), bar->sceneText());
    EXPECT_NE(QTimeLine::Running, bar->sceneTimeLine()->state());
    // The time line is rewound as well as stopped, so the number does not stay frozen in the
    // middle of a pulse.
    EXPECT_EQ(0, bar->sceneTimeLine()->currentTime());
    // A change of the last scene is copied into the selection.
    ASSERT_EQ(0u, gui.set("/Setup/Scene:0/LastScene:0", JVariant("", JVariant::kMaxStringBlock)));
    gui.notify();
    EXPECT_EQ(QString("???"), bar->sceneText());
    EXPECT_STREQ("", gui.get("/ConsoleSetup/Scene:0/SelectedScene:0").toString());
}

TEST_F(ToolBar, MeterBridgePositionsCategoriesAndAPoolSmallerThanTheBuses)
{
    // The expected positions hold for this product, so it is set before they are asked for.
    gui.model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    const QVector<int> aux = bar->meterPositions(0);
    ASSERT_EQ(8, aux.size());
    EXPECT_EQ(8, aux.first());
    // Eight bars from 8 to 57 stand 7 pixels apart, since 8 + 7 * 7 = 57.
    EXPECT_EQ(57, aux.last());
    const QVector<int> stereoAux = bar->meterPositions(1);
    ASSERT_EQ(12, stereoAux.size());
    // Stereo bars come in pairs: the two sides are 5 pixels apart and the next pair starts 12
    // after the previous one, hence 70, 75 and 82.
    EXPECT_EQ(70, stereoAux[0]);
    EXPECT_EQ(75, stereoAux[1]);
    EXPECT_EQ(82, stereoAux[2]);
    EXPECT_EQ((QVector<int>{147, 152}), bar->meterPositions(2));
    EXPECT_EQ((QVector<int>{159}), bar->meterPositions(3));
    EXPECT_EQ((QVector<int>{167, 172}), bar->meterPositions(4));
    EXPECT_EQ(205, bar->meterPositions(5).last());
    using TAVRIN::TavrinMeterPool;
    ASSERT_EQ(0u, bar->setMeterCategory(2));
    for (unsigned int g = 0; g < 6; ++g) {
        const unsigned int kind = View_ToolBar::kMeterGroups[g].kind;
        // Setting 2 leads to argument 25 for the groups, except that kind 9 uses 23.
        EXPECT_EQ(TavrinMeterPool::getCategory(kind, kind == 9 ? 23 : 25), bar->meterCategory(g)) << g;
    }
    // 3 is outside the accepted settings and is refused with an error code. The setting then
    // returns to 0, so the pool test below works on the category that belongs to it.
    EXPECT_EQ(0x80000000u, bar->setMeterCategory(3));
    ASSERT_EQ(0u, bar->setMeterCategory(0));

    // The pool of the AUX buses holds two levels only: two bars, no more.
    TavrinMeterPool& pool = TavrinMeterPool::getInstance();
    const unsigned int category = bar->meterCategory(0);
    const TavrinMeterPool::ConstructInfo* row = TavrinMeterPool::m_ConstructInfo;
    // The search stops at the end of the table, and the assertion after it keeps row from being
    // read when no entry matched.
    while (row < TavrinMeterPool::m_ConstructInfo + TavrinMeterPool::kConstructInfoNum && row->category != category) {
        ++row;
    }
    ASSERT_LT(row, TavrinMeterPool::m_ConstructInfo + TavrinMeterPool::kConstructInfoNum);
    // The pool is rebuilt with its own parameters except for the count, which drops to 2 while the
    // bar still has eight AUX positions. Painting must stop at the pool's size instead of asking
    // for levels it does not hold.
    ASSERT_EQ(0u, pool.makePool(category, row->name, row->type, 2, row->fallStep, row->holdMs));
    // Level 126 gave the full height of 32 in the scale test, so the bars are tall enough to be
    // found at the sampled row.
    ASSERT_EQ(0u, pool.setData(category, 0, static_cast<unsigned char>(126), false));
    ASSERT_EQ(0u, pool.setData(category, 1, static_cast<unsigned char>(126), false));
    QWidget* meter = bar->findChild<QWidget*>("Meter");
    QImage picture(meter->size(), QImage::Format_ARGB32);
    picture.fill(Qt::black);
    meter->render(&picture);
    const QColor background = picture.pixelColor(200, 30);
    // The bars start at 8, 15 and 22, and 2 more pixels lead inside them. The first two have
    // levels and differ from the background; the third has none and must look like it.
    EXPECT_NE(background, picture.pixelColor(8 + 2, 30));
    EXPECT_NE(background, picture.pixelColor(15 + 2, 30));
    EXPECT_EQ(background, picture.pixelColor(22 + 2, 30));
    // The pool is a singleton, so its regular count is restored for the tests that follow.
    ASSERT_EQ(0u, pool.makePool(category, row->name, row->type, row->count, row->fallStep, row->holdMs));
}

TEST_F(ToolBar, MessagesInTheirOrderOfPrecedence)
{
    // -1 means that no message is shown. Of the two messages used here, the cue has number 1 and
    // the oscillator number 2.
    EXPECT_EQ(-1, bar->currentMessage());
    ASSERT_EQ(0u, gui.setUInt("/Volatile/Oscillator:0/On:0", 1));
    gui.notify();
    EXPECT_EQ(2, bar->currentMessage());
    ASSERT_EQ(0u, gui.set("/Volatile/Cue:0/ActiveCategory:0", JVariant(3)));
    gui.notify();
    // The oscillator is still on, so the cue takes precedence over it and does not merely replace
    // a message that ended.
    EXPECT_EQ(1, bar->currentMessage());
    // USB access and Quick Config are no messages of the editor.
    ASSERT_EQ(0u, gui.set("/Status/USBStorage:0/ConnectStatus:0", JVariant(3)));
    ASSERT_EQ(0u, gui.setUInt("/Status/QuickConfig:0/Patching:0", 1));
    gui.notify();
    EXPECT_EQ(1, bar->currentMessage());
    (void)gui.set("/Volatile/Cue:0/ActiveCategory:0", JVariant(0));
    (void)gui.setUInt("/Volatile/Oscillator:0/On:0", 0);
    gui.notify();
    // The USB and Quick Config values are still set here. With cue and oscillator gone, nothing
    // hides them, so -1 shows that the editor ignores both.
    EXPECT_EQ(-1, bar->currentMessage());
    (void)gui.set("/Status/USBStorage:0/ConnectStatus:0", JVariant(0));
    (void)gui.setUInt("/Status/QuickConfig:0/Patching:0", 0);
}

TEST_F(ToolBar, RecorderIconsAndNotifications)
{
    FakeRecorder recorder;
    // The host has to be in place before the new bar is built, because the bar looks for it then.
    // The fixture's own bar was opened without this host.
    TAVRIN::TavrinRecPlayFacade::setHost(&recorder);
    (void)gui.hub.closeView("LayerToolBar", QString());
    // A bar built while the host runs registers at it.
    UIWidgets::DefaultViewHolder<View_ToolBar> own(&gui.hub, "LayerToolBar", "View_ToolBarWithRecorder", false);
    ASSERT_EQ(0u, gui.hub.addViewHolder(own));
    ASSERT_EQ(0u, gui.hub.openView("View_ToolBarWithRecorder", {}));
    View_ToolBar* withRecorder = qobject_cast<View_ToolBar*>(own.view());
    ASSERT_NE(nullptr, withRecorder);
    // The host holds a callback interface pointer, and the cast back to the view proves that it is
    // this very bar that registered.
    EXPECT_EQ(withRecorder, dynamic_cast<View_ToolBar*>(recorder.receiver));
    QImage none(800, 46, QImage::Format_ARGB32);
    // The same bar is painted twice with just the host state changed, from 1 to 2, so pixels that
    // differ in the recorder area come from the icons.
    recorder.data.state = 1;
    withRecorder->render(&none);
    QImage icons(800, 46, QImage::Format_ARGB32);
    recorder.data.state = 2;
    withRecorder->render(&icons);
    int changed = 0;
    for (int x = 488; x < 538; ++x) {
        for (int y = 28; y < 42; ++y) {
            changed += none.pixelColor(x, y) != icons.pixelColor(x, y) ? 1 : 0;
        }
    }
    // The compared area has 50 by 14 pixels, 700 in all. Asking for more than 20 changed ones
    // proves that something was drawn without fixing the shape of the icons.
    EXPECT_GT(changed, 20);
    int repaints = 0;
    // The counter is captured by reference, which holds because the bar is deleted before the test
    // function ends.
    QObject::connect(withRecorder, &View_ToolBar::updated, [&] { ++repaints; });
    // Mode, transport, storage and mobile-device changes repaint; the
    // host state, listings and failures do not.
    for (RecPlay::RECPLAY_CALLBACK_TYPE type :
         {RecPlay::TYPE_CHANGE_HOST_STATE, RecPlay::TYPE_CHANGE_RECPLAY_MODE, RecPlay::TYPE_CHANGE_TRANSPORT,
          RecPlay::TYPE_CHANGE_STORAGE_CONNECT, RecPlay::TYPE_CHANGE_IOS_CONNECT, RecPlay::TYPE_RECEIVE_IOS_DATA,
          RecPlay::TYPE_UPDATE_DIR_ENTRY, RecPlay::TYPE_COMMAND_FAILED, RecPlay::TYPE_FAILURE}) {
        withRecorder->notifyRecPlayHost(type);
    }
    EXPECT_EQ(4, repaints);
    (void)gui.hub.closeView("LayerToolBar", QString());
    // The bar is deleted while the recorder still exists and is still the host, since it has to
    // unregister there. The receiver must be null before the local recorder goes away.
    delete own.view();
    EXPECT_EQ(nullptr, recorder.receiver);
    TAVRIN::TavrinRecPlayFacade::setHost(nullptr);
}

// ---- on the console itself ----

TEST_F(ToolBar, OnTheConsoleALockRefusesTabsAndTheClockShows)
{
    // The application type applies while this object lives. The fixture's bar was opened as the
    // editor's, so it is closed and another one is opened under the console type.
    guitest::ApplicationType console("FIRMWARE");
    (void)gui.hub.closeView("LayerToolBar", QString());
    UIWidgets::DefaultViewHolder<View_ToolBar> own(&gui.hub, "LayerToolBar", "View_ToolBarOnConsole", false);
    ASSERT_EQ(0u, gui.hub.addViewHolder(own));
    ASSERT_EQ(0u, gui.hub.openView("View_ToolBarOnConsole", {}));
    View_ToolBar* consoleBar = qobject_cast<View_ToolBar*>(own.view());
    ASSERT_NE(nullptr, consoleBar);
    EXPECT_TRUE(consoleBar->findChild<UIWidgets::PAButton*>("Recorder")->isEnabled());
    ASSERT_EQ(0u, gui.setUInt("/Volatile/ConsoleLock:0/Lock:0", 1));
    UIWidgets::PAButton* scene = consoleBar->findChild<UIWidgets::PAButton*>("Scene");
    scene->press();
    scene->release();
    // The refused press leaves the Services value at 0 and raises the login warning instead.
    EXPECT_EQ(0u, gui.getUInt(kServices));
    EXPECT_TRUE(gui.raised("WMID_LOGIN_ERROR"));
    ASSERT_EQ(0u, gui.setUInt("/Volatile/ConsoleLock:0/Lock:0", 0));
    // The same button works once the lock is 0, so the refusal came from the lock and not from the
    // button.
    scene->press();
    scene->release();
    EXPECT_EQ(1u, gui.getUInt(kServices));
    // Quick Config is a message of the console.
    ASSERT_EQ(0u, gui.setUInt("/Status/QuickConfig:0/Patching:0", 1));
    gui.notify();
    // Quick Config has message number 3 here, while the editor's bar kept showing its other
    // messages for the same model value.
    EXPECT_EQ(3, consoleBar->currentMessage());
    (void)gui.setUInt("/Status/QuickConfig:0/Patching:0", 0);
    (void)gui.setUInt(kServices, 0);
    (void)gui.hub.closeView("LayerToolBar", QString());
    // The view is deleted before the local holder and the console type go out of scope.
    delete own.view();
}
