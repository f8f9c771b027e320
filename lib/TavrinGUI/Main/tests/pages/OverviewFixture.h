// The overview page registered and opened on the console GUI of the tests.
#ifndef TAVRINGUI_MAIN_TESTS_PAGES_OVERVIEWFIXTURE_H
#define TAVRINGUI_MAIN_TESTS_PAGES_OVERVIEWFIXTURE_H

#include <QMouseEvent>
#include <QTimeLine>

#include "GuiConsole.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinGUI/Common/Widget_ChBar.h"
#include "TavrinGUI/Main/View_Overview.h"
#include "TavrinHUI/TavrinChStripCollection.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PanelId.h"

namespace pagetest {

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinChStripCollection;
using TAVRIN::Widget_AbstractModuleThumb;
using TAVRIN::View_Overview;
using TAVRIN::Widget_ChBar;

const char* const kSelected = "/ConsoleSetup/Common:0/SelectedCH:0";
const char* const kHomeKey = "/StaticSetup/Preference:0/HomeKey:0/Mode:0";
const char* const kBank = "/ConsoleSetup/FaderBank:0/SelectedBank:0";
const char* const kModule = "/ConsoleStatus/GUI:0/Module:0";

// The tests share one GUI and one page holder, but each starts from the same channel, bank and
// module and closes the layer at its end. A test opens the page with open() or
// openWithTheFadeHeld(), drives it with mouse() or home(), and calls settle() before checking a
// state at rest.
class OverviewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetUp() runs for each test on the same hub, so the holder is kept in a static and added
        // only once.
        static View_Overview::ViewHolder_Overview* holder = nullptr;
        if (holder == nullptr) {
            holder = new View_Overview::ViewHolder_Overview(&gui.hub, "LayerMain", "View_Overview", true);
            ASSERT_EQ(0u, gui.hub.addViewHolder(holder));
        }
        overviewHolder = holder;
        (void)gui.setUInt(kHomeKey, 0);
        (void)gui.setUInt(kBank, 0);
        (void)gui.setUInt(kModule, 0);
        select(TavrinChInfo(3, 0, false), 0);
        gui.notify();
        (void)gui.hub.getChStripCollection()->setFaderBankMode(FaderBank::Input1);
    }
    void TearDown() override { (void)gui.hub.closeView("LayerMain", QString()); }

    // Opens the page from a bookmark (no fade) and waits until it is open.
    View_Overview* open(QMap<QString, QVariant> options = {})
    {
        // A reason given by the caller is kept, so a test can still open the page in another way.
        if (!options.contains("_Reason")) {
            options.insert("_Reason", "Bookmark");
        }
        // Only the top bit marks a failure; other nonzero results pass.
        EXPECT_EQ(0u, gui.hub.openView("View_Overview", options) & 0x80000000u);
        QCoreApplication::processEvents();
        // The cast gives null for no page or one of another type. The expectation below does not
        // end the function, hence the null check in the loop.
        View_Overview* page = qobject_cast<View_Overview*>(overviewHolder->view());
        EXPECT_NE(nullptr, page);
        // The other banks' bars are built in idle time.
        while (page != nullptr && page->isCachingChBars()) {
            QCoreApplication::processEvents();
        }
        return page;
    }
    // Opens the page with its fade held at its first frame: the fade runs
    // on real time, so it is stopped before any event is handled (a loaded
    // machine would end it while the bars are built).
    View_Overview* openWithTheFadeHeld(QTimeLine*& fade)
    {
        QMap<QString, QVariant> options;
        options.insert("_Reason", "Home");
        EXPECT_EQ(0u, gui.hub.openView("View_Overview", options) & 0x80000000u);
        View_Overview* page = qobject_cast<View_Overview*>(overviewHolder->view());
        fade = page != nullptr ? page->findChild<QTimeLine*>() : nullptr;
        // Also covers a missing page, so the page can be used without a check from here on.
        if (fade == nullptr) {
            return nullptr;
        }
        EXPECT_EQ(QTimeLine::Running, fade->state());
        fade->stop();
        // Sets the fade back to its start in case it moved before the stop. Being stopped, it
        // stays there while the events below build the bars.
        fade->setCurrentTime(0);
        while (page->isCachingChBars()) {
            QCoreApplication::processEvents();
        }
        return page;
    }
    // Writes the channel in its packed form, together with the factor, straight to the model
    // entry. A failed assertion leaves only this function, and the caller carries on.
    void select(const TavrinChInfo& channel, unsigned char factor)
    {
        ModelFramework::TempModelData data;
        const QByteArray address(kSelected);
        ModelFramework::IModelData* raw = nullptr;
        ASSERT_EQ(0u, gui.hub.modelDataCollection()->getModelData(raw, address.constData(), address.size()));
        (void)data.initialize(raw);
        ASSERT_EQ(0u, data.setValue(JVariant(channel.toData()), factor));
        gui.notify();
    }
    void mouse(View_Overview& page, QEvent::Type type, const QPoint& at)
    {
        // On a release the left button is the cause but no longer held, so the set of held buttons
        // is empty; the other types report it as held.
        QMouseEvent event(type, at, page.mapToGlobal(at), type == QEvent::MouseButtonRelease ? Qt::LeftButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        // Delivered at once, so the page has handled the event when this returns and the event can
        // live on the stack.
        QCoreApplication::sendEvent(&page, &event);
    }
    bool home(View_Overview& page)
    {
        // Calls the page's handler directly and returns its answer.
        UIWidgets::HUIButtonEvent event(UIWidgets::PanelId(0, 0, 4, 0, 0), UIWidgets::HUIButtonEvent::ButtonPress);
        return page.panelButtonPress(&event);
    }
    static void settle(View_Overview& page)
    {
        // Waits for both conditions at once, as either may outlast the other. A timeout marks the
        // test as failed but does not stop it.
        EXPECT_TRUE(guitest::waitFor([&] { return !page.isAnimatingChBars() && !page.isBusy(); }));
    }

    guitest::Gui& gui = guitest::Gui::get();
    // Set by SetUp() from the shared holder; the fixture does not delete it.
    UIWidgets::ViewHolder* overviewHolder = nullptr;
};

}  // namespace pagetest

#endif
