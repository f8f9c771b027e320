// Service and setting pages on the hub: the close and back buttons, the
// layers their opening closes, the title and the background pointer.
#include "HubTestSupport.h"

#include <QTest>

#include "TavrinGUI/View_AbstractService.h"
#include "TavrinGUI/View_AbstractSetting.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"

using namespace hubtest;

namespace {

// Opens service and setting pages on the hub and checks what opening options, button clicks and
// later calls leave behind. The fixture registers one holder per page; open() shows a page by
// name, and view() then hands out the page object behind the holder. Results are read in three
// places: the view name a layer reports, the closes counter of the page, and child widgets found
// by object name. Layers and counters are read after the event queue has run, so a check placed
// before processEvents() could see the old state.
template <class Base, int Tab>
class TestPage : public Base {
public:
    TestPage(UIWidgets::ViewInfo& info, QWidget* parent) : Base(info, parent)
    {
        // A negative Tab leaves the tab chosen by the base constructor; that is how SettingPage
        // reports tab 6 without naming it here. The this-> is needed because Base is a template
        // parameter.
        if (Tab >= 0) {
            this->m_serviceTab = Tab;
        }
    }
    unsigned int onClose() override
    {
        // Counted before the base runs, so the counter shows that the close was asked for,
        // whatever the base returns.
        ++closes;
        return Base::onClose();
    }
    int closes = 0;
};

// Tab 1 has a pointer position (x 127) and tab 3 has none (x -1), which the pointer test relies
// on.
typedef TestPage<TAVRIN::View_AbstractService, 1> ScenePage;
typedef TestPage<TAVRIN::View_AbstractService, 3> NoPointerPage;
typedef TestPage<TAVRIN::View_AbstractSetting, -1> SettingPage;

class ServiceFixture : public HubFixture {
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        // The list type is spelled out because the holders are different template instances and no
        // common element type could be deduced.
        for (UIWidgets::ViewHolder* h : std::initializer_list<UIWidgets::ViewHolder*>{
                 &scene, &library, &noPointer, &settingMenu, &settingBus}) {
            // A fatal failure here ends SetUp, and the test framework then skips the test body, so
            // no test runs with a page unregistered.
            ASSERT_EQ(0u, hub.addViewHolder(h));
        }
    }
    QString layerView(const char* layer) { return hub.viewLayer(layer).currentViewName(); }
    template <class T>
    T* view(UIWidgets::DefaultViewHolder<T>& h)
    {
        // The cast is not checked at run time: T has to be the page type the holder was declared
        // with. A null view stays null.
        return static_cast<T*>(h.view());
    }
    void open(const char* name, const QMap<QString, QVariant>& options)
    {
        // A failed assertion leaves only this helper; the calling test goes on with whatever the
        // layer shows.
        ASSERT_EQ(0u, hub.openView(name, options));
        QCoreApplication::processEvents();
    }
    UIWidgets::PAButton* button(QWidget* page, const char* name)
    {
        // Searches the whole tree below the page and gives null when no PAButton has that name.
        return page->findChild<UIWidgets::PAButton*>(name);
    }

    // Tests read closes and the buttons after a layer has closed, so these pages must survive
    // their own close, which the last argument asks for.
    UIWidgets::DefaultViewHolder<ScenePage> scene{nullptr, "LayerService", "View_ServiceScenePage", true};
    UIWidgets::DefaultViewHolder<ScenePage> library{nullptr, "LayerLibrary", "View_LibraryPage", true};
    UIWidgets::DefaultViewHolder<NoPointerPage> noPointer{nullptr, "LayerService", "View_NoPointer", true};
    UIWidgets::DefaultViewHolder<SettingPage> settingMenu{nullptr, "LayerService", "View_SettingMenu", true};
    UIWidgets::DefaultViewHolder<SettingPage> settingBus{nullptr, "LayerService", "View_SettingBus", true};
};

}  // namespace

TEST_F(ServiceFixture, BackButtonReturnsToTheOpeningPage)
{
    QMap<QString, QVariant> options;
    // The option names the view to go back to; it both shows the left button and fills
    // backViewName().
    options.insert("_LeftButton", "View_SettingMenu");
    open("View_SettingBus", options);
    SettingPage* bus = view(settingBus);
    ASSERT_NE(nullptr, bus);
    EXPECT_EQ(QSize(800, 480), bus->size());
    EXPECT_EQ(QString("View_SettingBus"), bus->viewInfo().getViewName());
    EXPECT_EQ(6, bus->serviceTab());
    EXPECT_EQ(QString("View_SettingMenu"), bus->backViewName());
    UIWidgets::PAButton* back = button(bus, "LeftButton");
    ASSERT_NE(nullptr, back);
    EXPECT_TRUE(back->isVisible());

    // The page to return to lies on the same layer: the layer is not closed.
    QTest::mouseClick(back, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(0, bus->closes);
    EXPECT_EQ(QString("View_SettingMenu"), layerView("LayerService"));
    // The return uses the target up, so the next opening has to bring the option again.
    EXPECT_TRUE(bus->backViewName().isEmpty());

    // A page on another layer: the setting page's layer is closed first.
    options.insert("_LeftButton", "View_Help");
    open("View_SettingBus", options);
    QTest::mouseClick(button(bus, "LeftButton"), Qt::LeftButton);
    QCoreApplication::processEvents();
    // The same page object was opened twice, so the count carries on from the 0 of the first
    // round.
    EXPECT_EQ(1, bus->closes);
    EXPECT_TRUE(layerView("LayerService").isEmpty());
    EXPECT_EQ(QString("View_Help"), layerView("LayerHelp"));

    // Without the option the back button is hidden.
    open("View_SettingMenu", none);
    EXPECT_FALSE(button(view(settingMenu), "LeftButton")->isVisible());
}

TEST_F(ServiceFixture, CloseButtonAndTheLayersAPageCloses)
{
    open("View_Help", none);
    // This page has the same class as the service scene page and differs in layer and view name,
    // so what it spares is not decided by its class.
    open("View_LibraryPage", none);
    // A page on the library layer does not close its own layer.
    EXPECT_EQ(QString("View_LibraryPage"), layerView("LayerLibrary"));
    EXPECT_EQ(QString("View_Help"), layerView("LayerHelp"));

    // A service page closes the library layer, and the help layer when it
    // was opened from a bookmark.
    QMap<QString, QVariant> bookmark;
    bookmark.insert("_Reason", "Bookmark");
    open("View_ServiceScenePage", bookmark);
    EXPECT_TRUE(layerView("LayerLibrary").isEmpty());
    EXPECT_TRUE(layerView("LayerHelp").isEmpty());

    ScenePage* page = view(scene);
    UIWidgets::PAButton* close = button(page, "RightButton");
    ASSERT_NE(nullptr, close);
    // 739 + 50 = 789, which leaves 11 pixels to the right edge of the 800 wide page, the same gap
    // as above the button.
    EXPECT_EQ(QRect(739, 11, 50, 54), close->geometry());
    EXPECT_TRUE(close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(1, page->closes);
    EXPECT_TRUE(layerView("LayerService").isEmpty());

    // A disabled close button stays hidden on every later opening.
    EXPECT_EQ(0u, page->setEnableRightButton(false));
    EXPECT_FALSE(close->isVisible());
    open("View_ServiceScenePage", none);
    EXPECT_FALSE(close->isVisible());
    EXPECT_EQ(0u, page->setEnableRightButton(true));
    EXPECT_TRUE(close->isVisible());
    // Deleting the child takes it out of the page, and the update then answers with the error
    // code. The close pointer is dead from here on, so this step comes last.
    delete close;
    EXPECT_EQ(0x80000000u, page->updateRightButton());
}

TEST_F(ServiceFixture, TitleHidesWhenEmptyAndStaysHidden)
{
    open("View_SettingMenu", none);
    SettingPage* page = view(settingMenu);
    auto* title = page->findChild<UIWidgets::PALabel*>("TitleLabel");
    ASSERT_NE(nullptr, title);
    EXPECT_EQ(QString("Untitled"), title->title());
    EXPECT_EQ(QRect(0, 12, 800, 38), title->geometry());
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(0u, page->setTitle(""));
    EXPECT_FALSE(title->isVisible());
    // Only the empty text touches the visibility: a later title is stored but does not bring the
    // label back.
    EXPECT_EQ(0u, page->setTitle("Bus Setup"));
    EXPECT_EQ(QString("Bus Setup"), title->title());
    EXPECT_FALSE(title->isVisible());
}

TEST_F(ServiceFixture, BackgroundPointerFollowsTheTab)
{
    // Indexed by tab, with x -1 for a tab without a pointer. The tab count must not exceed these
    // eight rows, or the loop reads past them.
    const int expected[][2] = {{-1, 0}, {127, 0}, {355, 0}, {-1, 0}, {505, 0}, {555, 0}, {605, 0}, {716, 0}};
    for (int tab = 0; tab < TAVRIN::View_AbstractService::kServiceTabNum; ++tab) {
        EXPECT_EQ(QPoint(expected[tab][0], expected[tab][1]), TAVRIN::View_AbstractService::servicePointer(tab));
    }
    // Indexes just outside both ends give the same answer as a tab without a pointer.
    EXPECT_EQ(-1, TAVRIN::View_AbstractService::servicePointer(8).x());
    EXPECT_EQ(-1, TAVRIN::View_AbstractService::servicePointer(-1).x());

    open("View_ServiceScenePage", none);
    const QImage withPointer = view(scene)->grab().toImage();
    // Tab 1 puts its pointer at x 127, so x 139 lies inside it. The spot at 367 belongs to tab 2
    // and must show plain background.
    EXPECT_EQ(QColor("#8a8f98"), withPointer.pixelColor(127 + 12, 9));
    EXPECT_EQ(QColor("#1c1e22"), withPointer.pixelColor(355 + 12, 9));
    open("View_NoPointer", none);
    const QImage without = view(noPointer)->grab().toImage();
    EXPECT_EQ(QColor("#1c1e22"), without.pixelColor(127 + 12, 9));
}
