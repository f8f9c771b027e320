// The selected-channel page on the tests' console: modules and thumbnails
// per channel kind, the current module and its fallback, selection, focus
// and the open request of thumbnails, the module widgets' focus rules, the
// panel routing, the meter timer, the Home key and the channel menu.
#include "SelChFixture.h"

#include <QCoreApplication>
#include <QFocusEvent>

#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"
#include "TavrinGUI/Common/Widget_SelChModuleEQ.h"
#include "TavrinGUI/Common/Widget_InputBase.h"
#include "TavrinGUI/Common/Widget_ModuleThumbHAGain.h"
#include "TavrinGUI/Common/Widget_SelChModuleGateComp.h"
#include "TavrinGUI/Common/Widget_SelChModuleInput.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/Widget_Meter.h"
#include "TavrinHUI/TavrinHUILEDAccessor.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PAMeter.h"
#include "UI/GUIWidget/PanelId.h"

using namespace pagetest;
using TAVRIN::View_SelChView;
using TAVRIN::Widget_AbstractModuleThumb;
using TAVRIN::Widget_SelChModuleAbstract;

namespace {

const unsigned int kNone = TAVRIN::MODULE_TYPE_NONE;
const char* const kShift = "/ConsoleStatus/PanelLEDState:0/Shift:0";

// Counts the panel key presses that reach a widget.
class PanelKeys : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == UIWidgets::HUIButtonEvent::ButtonPress) {
            presses << watched;
        } else if (event->type() == UIWidgets::HUIEncoderEvent::EncoderTick) {
            ticks << watched;
        }
        return false;
    }
    QList<QObject*> presses;
    QList<QObject*> ticks;
};

class SelChView : public SelChFixture {
protected:
    View_SelChView* openPage(QMap<QString, QVariant> options = {})
    {
        View_SelChView* page = open<View_SelChView>("View_SelChView", options);
        EXPECT_NE(nullptr, page);
        return page;
    }
    unsigned int currentModule() { return gui.getUInt(kCurrentModule); }
    // The module types of what the page shows.
    static std::set<unsigned int> shownModules(const View_SelChView& page)
    {
        std::set<unsigned int> out;
        for (const Widget_SelChModuleAbstract* module : page.moduleList()) {
            EXPECT_TRUE(module->isVisible());
            out.insert(module->moduleType());
        }
        return out;
    }
    static std::set<unsigned int> shownThumbs(const View_SelChView& page)
    {
        std::set<unsigned int> out;
        for (const Widget_AbstractModuleThumb* thumb : page.thumbList()) {
            // The input module's gain thumbnails (tag 0) are listed with
            // their blocks: the right one is hidden while the channel is mono.
            EXPECT_TRUE(thumb->isVisible() || thumb->tag() == 0);
            out.insert(thumb->tag());
        }
        return out;
    }
    UIWidgets::HUIButtonEvent key(unsigned int category, QEvent::Type type)
    {
        return UIWidgets::HUIButtonEvent(UIWidgets::PanelId(0, 0, category, 0, 0), type);
    }
};

}  // namespace

TEST_F(SelChView, ShowsTheModulesOfEachChannelAndKeepsTheCurrentOneValid)
{
    View_SelChView* page = openPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(QSize(800, 434), page->size());
    struct Case {
        TavrinChInfo channel;
        unsigned int currentBefore;
        std::set<unsigned int> modules;
        std::set<unsigned int> thumbs;
        unsigned int currentAfter;
    };
    const Case cases[] = {
        {ch(3, 0), 0, {0, 3, 6, 7}, {0, 19, 21}, 0},
        {ch(3, 8), 19, {0, 3, 6, 7}, {0, 21}, 0},  // the automixer is gone: back to the input
        {ch(5, 0), 6, {0, 3}, {0, 18, 21}, 0},      // no gate on a stereo input
        {ch(9, 2), 4, {3, 4, 7}, {21}, 4},       // an AUX keeps its GEQ current
        {ch(8, 0), 4, {3, 7}, {}, 3},            // a group has no GEQ
        {ch(7, 0), 3, {}, {}, 1},                // a DCA: the member module
        {ch(11, 0), 3, {}, {}, kNone},           // the monitor has none of them
        {ch(14, 1), 18, {3}, {18, 21}, 18},
    };
    for (const Case& c : cases) {
        (void)gui.set(kCurrentModule, JVariant(static_cast<int>(c.currentBefore)));
        select(c.channel);
        gui.notify();
        EXPECT_EQ(c.modules, shownModules(*page)) << c.channel.toString(5);
        EXPECT_EQ(c.thumbs, shownThumbs(*page)) << c.channel.toString(5);
        EXPECT_EQ(c.currentAfter, currentModule()) << c.channel.toString(5);
        EXPECT_EQ(c.channel, page->ChInfo());
    }
    // The input module's two gain thumbnails count too.
    select(ch(3, 0));
    EXPECT_EQ(4, page->thumbList().size());
    // An invalid channel leaves the lists empty and the current module alone.
    (void)gui.set(kCurrentModule, JVariant(6));
    select(TavrinChInfo(-1, -1, false));
    EXPECT_TRUE(page->moduleList().isEmpty());
    EXPECT_TRUE(page->thumbList().isEmpty());
    EXPECT_EQ(0x80000000u, page->decideCurrentModule());
    EXPECT_EQ(6u, currentModule());
}

TEST_F(SelChView, APressSelectsAThumbnailAndASecondPressOpensItsPage)
{
    View_SelChView* page = openPage();
    ASSERT_NE(nullptr, page);
    Widget_AbstractModuleThumb* automixer = page->moduleThumb(TAVRIN::MODULE_THUMB_AUTOMIXER);
    Widget_AbstractModuleThumb* library = page->moduleThumb(TAVRIN::MODULE_THUMB_LIBRARY);
    ASSERT_NE(nullptr, automixer);
    ASSERT_NE(nullptr, library);
    EXPECT_EQ(19u, automixer->tag());
    EXPECT_EQ(21u, library->tag());
    EXPECT_EQ(Widget_AbstractModuleThumb::THUMBNAIL_SEL_CH, automixer->thumbnailType());
    EXPECT_FALSE(automixer->hasCache());
    EXPECT_FALSE(automixer->isSelected());

    gui.hub.opened.clear();
    automixer->press();
    automixer->release();
    gui.notify();
    EXPECT_TRUE(automixer->isSelected());
    EXPECT_FALSE(library->isSelected());
    EXPECT_EQ(19u, currentModule());
    EXPECT_FALSE(opened("View_ServiceAutoMixer"));

    automixer->press();
    automixer->release();
    gui.notify();
    EXPECT_TRUE(opened("View_ServiceAutoMixer"));

    // The current module moved elsewhere: the thumbnail lets go.
    library->press();
    gui.notify();
    EXPECT_TRUE(library->isSelected());
    EXPECT_FALSE(automixer->isSelected());
    (void)gui.set(kCurrentModule, JVariant(3));
    gui.notify();
    EXPECT_FALSE(library->isSelected());
}

TEST_F(SelChView, AFocusableThumbnailTakesTheFocusAndTheEncoder)
{
    select(ch(5, 0));
    View_SelChView* page = openPage();
    ASSERT_NE(nullptr, page);
    Widget_AbstractModuleThumb* delay = page->moduleThumb(TAVRIN::MODULE_THUMB_DELAY);
    ASSERT_NE(nullptr, delay);
    ASSERT_TRUE(delay->isVisible());
    ASSERT_TRUE(delay->canFocus());
    (void)gui.set(kCurrentModule, JVariant(18));
    gui.notify();
    EXPECT_TRUE(delay->isSelected());
    EXPECT_TRUE(delay->hasFocus());

    PanelKeys keys;
    delay->installEventFilter(&keys);
    UIWidgets::HUIEncoderEvent tick(UIWidgets::PanelId(0, 0, 8, 0, 0), 1, 0, false);
    (void)page->panelEncoderTick(&tick);
    EXPECT_EQ(1, keys.ticks.count(delay));
    // A panel key goes to the focused thumbnail (no module is current).
    UIWidgets::HUIButtonEvent press = key(11, UIWidgets::HUIButtonEvent::ButtonPress);
    EXPECT_TRUE(page->panelButtonPress(&press));
    EXPECT_EQ(1, keys.presses.count(delay));
    delay->removeEventFilter(&keys);
}

TEST_F(SelChView, TheInputModuleSelectsTheBlockOfTheSelectedChannel)
{
    const QString left = "/Mixing/InputChannel:4/Signal:0/Relation:0";
    const QString right = "/Mixing/InputChannel:5/Signal:0/Relation:0";
    const QString gain = "/Processing/BuiltIn:0/InputPort:4/HeadAmp:0/Gain:0";
    const JVariant before[] = {gui.get(left), gui.get(right), gui.get(gain),
                               gui.get("/Mixing/InputChannel:4/Patch:0/Select:0")};
    (void)gui.set(left, JVariant(128u));
    (void)gui.set(right, JVariant(1u));
    (void)gui.set("/Mixing/InputChannel:4/Patch:0/Select:0", JVariant(0u));
    (void)gui.set(gain, JVariant(static_cast<short>(0)));
    (void)gui.set(kCurrentModule, JVariant(0));
    select(ch(3, 5));
    View_SelChView* page = openPage();
    ASSERT_NE(nullptr, page);
    gui.notify();
    auto* module = qobject_cast<TAVRIN::Widget_SelChModuleInput*>(page->selChModule(TAVRIN::MODULE_SELCH_INPUT));
    ASSERT_NE(nullptr, module);
    EXPECT_EQ(QRect(108, 0, 246, 89), module->geometry());
    TAVRIN::Widget_InputBase* lower = module->inputBase(0);
    TAVRIN::Widget_InputBase* higher = module->inputBase(1);
    ASSERT_NE(nullptr, lower);
    ASSERT_NE(nullptr, higher);
    EXPECT_EQ(ch(3, 4), lower->ChInfo());
    EXPECT_EQ(ch(3, 5), higher->ChInfo());
    // The higher channel of the pair was selected: the right block.
    EXPECT_TRUE(higher->isSelected());
    EXPECT_FALSE(lower->isSelected());
    EXPECT_TRUE(higher->thumbnail()->hasFocus());
    EXPECT_TRUE(page->thumbList().contains(lower->thumbnail()));
    // The page's meter timer drives the gain meters; they draw only through the thumbnail.
    ASSERT_NE(nullptr, lower->thumbnail()->meter());
    EXPECT_FALSE(lower->thumbnail()->meter()->isVisible());

    // A press selects the left block's thumbnail, a second opens the input page on its side.
    gui.hub.opened.clear();
    lower->thumbnail()->press();
    lower->thumbnail()->release();
    gui.notify();
    EXPECT_TRUE(lower->isSelected());
    EXPECT_FALSE(higher->isSelected());
    EXPECT_EQ(0u, currentModule());
    EXPECT_FALSE(opened("View_SelChInput"));
    // The encoder steps the gain of the focused block.
    UIWidgets::HUIEncoderEvent tick(UIWidgets::PanelId(0, 0, 8, 0, 0), 2, 1, false);
    (void)page->panelEncoderTick(&tick);
    EXPECT_GT(gui.get(gain).toInt32(), 0);
    lower->thumbnail()->press();
    lower->thumbnail()->release();
    gui.notify();
    ASSERT_TRUE(opened("View_SelChInput"));
    EXPECT_EQ(0, gui.hub.opened.back().second.value("_SelChLR").toInt());

    // The link broken: one block, the selected channel's.
    (void)gui.set(left, JVariant(0u));
    (void)gui.set(right, JVariant(0u));
    gui.notify();
    EXPECT_EQ(ch(3, 5), lower->ChInfo());
    EXPECT_FALSE(higher->isVisible());
    (void)gui.set(left, before[0]);
    (void)gui.set(right, before[1]);
    (void)gui.set(gain, before[2]);
    (void)gui.set("/Mixing/InputChannel:4/Patch:0/Select:0", before[3]);
    gui.notify();
}

TEST_F(SelChView, PanelKeysGoToTheCurrentModuleAndHomeFollowsTheMode)
{
    View_SelChView* page = openPage();
    ASSERT_NE(nullptr, page);
    PanelKeys keys;
    for (Widget_SelChModuleAbstract* module : page->moduleList()) {
        module->installEventFilter(&keys);
    }
    (void)gui.set(kCurrentModule, JVariant(3));
    gui.notify();
    UIWidgets::HUIButtonEvent shift = key(7, UIWidgets::HUIButtonEvent::ButtonPress);
    EXPECT_TRUE(page->panelButtonPress(&shift));
    ASSERT_EQ(1, keys.presses.size());
    EXPECT_EQ(page->selChModule(TAVRIN::MODULE_SELCH_EQ), keys.presses[0]);

    // The Home key goes to no module; it opens the overview only where both
    // pages are home pages (mode 4; the editor reads 5 and 6 as 0, where
    // the page gives way at once). The request is left unserved.
    keys.presses.clear();
    UIWidgets::HUIButtonEvent release = key(4, UIWidgets::HUIButtonEvent::ButtonRelease);
    EXPECT_TRUE(page->panelButtonRelease(&release));
    for (unsigned int mode : {3u, 4u}) {
        (void)gui.setUInt(kHomeKeyMode, mode);
        gui.notify();
        gui.hub.opened.clear();
        UIWidgets::HUIButtonEvent home = key(4, UIWidgets::HUIButtonEvent::ButtonPress);
        EXPECT_TRUE(page->panelButtonPress(&home));
        EXPECT_EQ(mode == 4, opened("View_Overview")) << mode;
    }
    EXPECT_EQ(page->ChInfo(), gui.hub.opened.back().second.value("_ChInfo").value<TavrinChInfo>());
    EXPECT_TRUE(keys.presses.isEmpty());
    EXPECT_TRUE(page->panelButtonPress(nullptr));
}

TEST_F(SelChView, ModulesBecomeCurrentByFocusAndRememberTheirFocusedChild)
{
    View_SelChView* page = openPage();
    ASSERT_NE(nullptr, page);
    auto* eq = qobject_cast<TAVRIN::Widget_SelChModuleEQ*>(page->selChModule(TAVRIN::MODULE_SELCH_EQ));
    auto* gate = qobject_cast<TAVRIN::Widget_SelChModuleGate*>(page->selChModule(TAVRIN::MODULE_SELCH_GATE));
    ASSERT_NE(nullptr, gate);
    ASSERT_NE(nullptr, gate->handle());
    ASSERT_NE(nullptr, eq);
    auto* eqOn = eq->findChild<UIWidgets::PAButton*>(QStringLiteral("EQOn"));
    ASSERT_NE(nullptr, eqOn);
    EXPECT_EQ(QString("/Mixing/InputChannel:0/PEQ:0/On:0"), eqOn->binding(0).resolvedAddress());

    // A child taking focus makes its module current, even when it already is.
    (void)gui.set(kCurrentModule, JVariant(3));
    gui.notify();
    gate->handle()->setFocus();
    gui.notify();
    EXPECT_EQ(6u, currentModule());
    EXPECT_TRUE(gate->isCurrentModuleType());
    gate->handle()->clearFocus();
    gate->handle()->setFocus();
    EXPECT_EQ(6u, currentModule());

    // Going elsewhere drops the focus and keeps its name; coming back
    // restores it while the page is the focused view.
    ASSERT_TRUE(page->isCurrentFocusedView());
    (void)gui.set(kCurrentModule, JVariant(3));
    gui.notify();
    EXPECT_FALSE(gate->handle()->hasFocus());
    EXPECT_EQ(QString("Thresh_Widget_SelChModuleGate"), gate->lastFocusedChildName());
    (void)gui.set(kCurrentModule, JVariant(6));
    gui.notify();
    EXPECT_TRUE(gate->handle()->hasFocus());
    // A remembered child that is disabled gets no focus.
    (void)gui.set(kCurrentModule, JVariant(3));
    gui.notify();
    gate->handle()->setEnabled(false);
    (void)gui.set(kCurrentModule, JVariant(6));
    gui.notify();
    EXPECT_FALSE(gate->handle()->hasFocus());
    (void)gate->setDefaultFocus();
    EXPECT_FALSE(gate->handle()->hasFocus());
    gate->handle()->setEnabled(true);

    // The open button makes the module current before its page opens.
    (void)gui.set(kCurrentModule, JVariant(3));
    gui.notify();
    gui.hub.opened.clear();
    ASSERT_NE(nullptr, gate->openButton());
    EXPECT_NE(nullptr, gate->openButtonArea());
    gate->openButton()->press();
    gate->openButton()->release();
    EXPECT_EQ(6u, currentModule());
    ASSERT_TRUE(opened("View_SelChGate"));
    // Making a module current switches the Shift LED off.
    (void)gui.setUInt(kShift, 1);
    (void)gui.set(kCurrentModule, JVariant(3));
    gui.notify();
    EXPECT_EQ(0u, gui.getUInt(kShift));
}

TEST_F(SelChView, MetersRunOnThePageTimerWhileItIsOpen)
{
    View_SelChView* page = openPage();
    ASSERT_NE(nullptr, page);
    EXPECT_NE(0, page->meterTimerId());
    EXPECT_TRUE(page->isActive());
    // A meter inside a module is hidden and stopped: the page drives it.
    UIWidgets::PAMeter* meter = new UIWidgets::PAMeter(page->selChModule(TAVRIN::MODULE_SELCH_EQ));
    meter->show();
    ASSERT_EQ(0u, page->hideAndStopMeter());
    EXPECT_FALSE(meter->isVisibleTo(page));
    EXPECT_EQ(0u, meter->interval());
    (void)gui.setUInt(kShift, 1);
    (void)gui.hub.closeView("LayerMain", QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(0u, gui.getUInt(kShift));
}

TEST_F(SelChView, TheHomeKeyModeDecidesWhetherThePageOpensOrGivesWay)
{
    // The page's reading: values past 6 count as 0, and in the editor the
    // modes with the fader page do too.
    using TAVRIN::TavrinGUISystem;
    const unsigned int editor[] = {0, 0, 0, 3, 4, 0, 0, 0, 0};
    const unsigned int console[] = {0, 1, 2, 3, 4, 5, 6, 0, 0};
    for (unsigned int raw = 0; raw < 9; ++raw) {
        EXPECT_EQ(editor[raw], TavrinGUISystem::homeKeyModeOf(raw, true)) << raw;
        EXPECT_EQ(console[raw], TavrinGUISystem::homeKeyModeOf(raw, false)) << raw;
    }
    UIWidgets::ViewHolder* holder = gui.hub.viewHolder("View_SelChView");
    ASSERT_NE(nullptr, holder);
    QMap<QString, QVariant> bookmark;
    bookmark.insert("_Reason", "Bookmark");
    // Holder and page agree: the editor's mode 5 opens nothing that would
    // only send the overview's request at once.
    for (unsigned int raw : {0u, 1u, 2u, 5u, 6u}) {
        (void)gui.setUInt(kHomeKeyMode, raw);
        EXPECT_FALSE(holder->canOpen({})) << raw;
        EXPECT_TRUE(holder->canOpen(bookmark)) << raw;
    }
    for (unsigned int raw : {3u, 4u}) {
        (void)gui.setUInt(kHomeKeyMode, raw);
        EXPECT_TRUE(holder->canOpen({})) << raw;
    }
    // Opened from a bookmark, the page stays through refreshes until the
    // mode it was opened in changes. (The overview's request, once made, is
    // left unserved: it would close the page.)
    (void)gui.setUInt(kHomeKeyMode, 0);
    gui.notify();
    gui.hub.opened.clear();
    View_SelChView* page = openPage(bookmark);
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->isOpenedByBookmark());
    EXPECT_FALSE(opened("View_Overview"));
    (void)page->refreshView();
    EXPECT_FALSE(opened("View_Overview"));
    (void)gui.setUInt(kHomeKeyMode, 4);
    gui.notify();
    (void)page->refreshView();
    EXPECT_FALSE(page->isOpenedByBookmark());
    EXPECT_FALSE(opened("View_Overview"));
    (void)gui.setUInt(kHomeKeyMode, 2);  // 0 in the editor
    (void)page->refreshView();
    EXPECT_TRUE(opened("View_Overview"));
}

TEST_F(SelChView, OnTheConsoleTheFaderModesKeepTheirMeaning)
{
    guitest::ApplicationType console("FIRMWARE");
    (void)gui.setUInt(kHomeKeyMode, 5);
    gui.notify();
    View_SelChView* page = openPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(5u, page->homeKeyMode());
    EXPECT_FALSE(opened("View_Overview"));
    UIWidgets::HUIButtonEvent home = key(4, UIWidgets::HUIButtonEvent::ButtonPress);
    EXPECT_TRUE(page->panelButtonPress(&home));
    EXPECT_TRUE(opened("View_Overview"));
    gui.hub.opened.clear();
    (void)gui.setUInt(kHomeKeyMode, 1);
    (void)page->refreshView();
    EXPECT_TRUE(opened("View_Overview"));
}

TEST_F(SelChView, ChannelMenuCopiesPastesAndResets)
{
    View_SelChView* page = openPage();
    ASSERT_NE(nullptr, page);
    TAVRIN::TavrinContextMenu* menu = page->getContextMenu();
    ASSERT_EQ(5, menu->itemList().size());
    EXPECT_FALSE(page->isMenuWithSend());
    EXPECT_EQ(nullptr, menu->getItem(0));
    EXPECT_EQ(QString("CH Copy"), menu->getItem(View_SelChView::MENU_COPY)->title());
    EXPECT_FALSE(menu->getItem(View_SelChView::MENU_PASTE)->isEnable());
    EXPECT_TRUE(menu->getItem(View_SelChView::MENU_DEFAULT)->isEnable());

    // A paste with nothing buffered fails.
    page->menuPaste();
    EXPECT_EQ("WMID_OPERATION_FAILED", lastWarning().first);
    page->menuCopy();
    EXPECT_EQ("WMID_MENU_COPY", lastWarning().first);
    EXPECT_EQ("CH 1 Parameters Copied", lastWarning().second);
    EXPECT_TRUE(menu->getItem(View_SelChView::MENU_PASTE)->isEnable());
    EXPECT_EQ(QString("CH Paste"), menu->getItem(View_SelChView::MENU_PASTE)->title());
    select(ch(3, 1));
    page->menuPaste();
    EXPECT_EQ("WMID_MENU_PASTE", lastWarning().first);
    EXPECT_EQ("CH 2 Parameters Pasted", lastWarning().second);
    // Onto another kind only part of it goes.
    select(ch(5, 0));
    if (TAVRIN::TavrinCopyBuffer::canPasteCh(ch(5, 0))) {
        page->menuPaste();
        EXPECT_EQ("WMID_MENU_CH_PASTE_PARTIALLY", lastWarning().first);
    }

    // A bus with sends: the menu is built again with "with Sends".
    select(ch(9, 0));
    ASSERT_TRUE(page->isMenuWithSend());
    ASSERT_EQ(7, menu->itemList().size());
    EXPECT_EQ(QString("CH Copy\nwith Sends"), menu->getItem(View_SelChView::MENU_COPY_WITH_SEND)->title());
    page->menuCopyWithSend();
    EXPECT_EQ("WMID_MENU_COPY", lastWarning().first);
    EXPECT_EQ(TAVRIN::TavrinCopyBuffer::COPY_CH_WITH_SEND, TAVRIN::TavrinCopyBuffer::bufferedType(nullptr));
    select(ch(9, 1));
    EXPECT_TRUE(menu->getItem(View_SelChView::MENU_PASTE)->isEnable());
    EXPECT_EQ(QString("CH Paste\nwith Sends"), menu->getItem(View_SelChView::MENU_PASTE)->title());
    // A copy with sends does not fit a channel without the send-from module.
    select(ch(3, 0));
    EXPECT_FALSE(page->isMenuWithSend());
    EXPECT_FALSE(page->isEnablePaste());
    EXPECT_FALSE(menu->getItem(View_SelChView::MENU_PASTE)->isEnable());
    EXPECT_EQ(QString("CH Paste"), menu->getItem(View_SelChView::MENU_PASTE)->title());
    page->menuPaste();
    EXPECT_EQ("WMID_OPERATION_FAILED", lastWarning().first);

    // The shortcuts' notices copy and paste; a cut does nothing here.
    QMap<QString, QVariant> notice;
    notice.insert("_NotificationType", "_MenuCommand");
    notice.insert("_CommandType", "_Copy");
    warnings.raised.clear();
    (void)page->notification(notice);
    EXPECT_EQ("WMID_MENU_COPY", lastWarning().first);
    notice.insert("_CommandType", "_Cut");
    warnings.raised.clear();
    (void)page->notification(notice);
    EXPECT_TRUE(warnings.raised.empty());

    // "CH Default" asks for a confirmation with the channel.
    gui.hub.opened.clear();
    page->menuDefault();
    ASSERT_TRUE(opened("View_ConfirmReturnDefaultChSetting"));
    const QMap<QString, QVariant> options = gui.hub.opened.back().second;
    EXPECT_EQ(QString("View_SelChView"), options.value("_ViewName").toString());
    EXPECT_EQ(ch(3, 0).toData(), options.value("_ChInfoData").toUInt());
    EXPECT_EQ(1, options.value("_CopyType").toInt());
}

TEST_F(SelChView, ACoveringPageSwitchesTheShiftLedOff)
{
    View_SelChView* page = openPage();
    ASSERT_NE(nullptr, page);
    QMap<QString, QVariant> notice;
    notice.insert("_NotificationType", "_PageChanged");
    notice.insert("_OpenClose", "_Opened");
    const struct {
        const char* layer;
        unsigned int shift;
    } cases[] = {{"LayerService", 0}, {"LayerLibrary", 0}, {"LayerChView", 0}, {"LayerNavigation", 1}};
    for (const auto& c : cases) {
        (void)gui.setUInt(kShift, 1);
        notice.insert("_LayerName", c.layer);
        (void)page->notification(notice);
        EXPECT_EQ(c.shift, gui.getUInt(kShift)) << c.layer;
    }
    (void)gui.setUInt(kShift, 0);
}
