/*
 * Shows the channels of a fader bank as a row of bars, in either module or fader mode, and keeps
 * the row in step with the selected channel. The mode lives in the view memory; a Home press, a
 * refresh or a bookmark can change it, and scroll offset, bars and current module are then fitted
 * to it. Model changes carry a factor, which is turned into a strip index for paging and focus.
 * One timer builds bars at idle time and another updates the visible meters. Opening without a
 * bookmark ends with a fade from black.
 */
#include "TavrinGUI/Main/View_Overview.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QTextCodec>
#include <QTimeLine>
#include <QTimerEvent>

#include <new>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Common/Widget_ChBar.h"
#include "TavrinGUI/Main/ChannelClipboard.h"
#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "TavrinHUI/TavrinChStripCollection.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

const unsigned char kBarFactor = 38;
// The factor of strip 0; the following strips count up from it, so strip 5 has factor 102.
const unsigned char kFirstStripFactor = 97;
const unsigned int kHomeKeyCategory = 4;
const char* const kSendsOnFader = "/ConsoleSetup/Common:0/SendsOnFader:0/TargetBus:0";
const char* const kModeKey = "_OverviewMode";

// The page's own layout row: the horizontal scroll bar under the strips.
const TavrinWidgetFactory::ScrollBarData kScrollBar = {
    nullptr, Qt::Horizontal, {0u, 1, nullptr}, {0u, 1, nullptr}, 4, 0, false, 1.0f,
    {JVariant(0), 0, "white", nullptr, nullptr, 1, "#484848", "#484848"}, 0};
const TavrinWidgetFactory::WidgetData kRows[] = {
    {TavrinWidgetFactory::WIDGET_SCROLL_BAR, "ScrollBar", 0, 0, 430, 800, 4, {nullptr, nullptr, nullptr}, true, false,
     false, nullptr, nullptr, &kScrollBar, nullptr},
    {}};

}  // namespace

const char* const View_Overview::tag_pChBarName = "ChBar";

// A bookmark may open the page in any Home key mode, and so may other callers when the mode cannot
// be read. Mode 3 is the one that refuses.
bool View_Overview::ViewHolder_Overview::canOpen(const QMap<QString, QVariant>& options) const
{
    if (options.value(QStringLiteral("_Reason")).toString() == QLatin1String("Bookmark")) {
        return true;
    }
    unsigned int mode = 0;
    if (!TavrinGUISystem::readHomeKeyMode(getGUISystem(), mode)) {
        return true;
    }
    // The selected channel alone has no overview in its cycle.
    return mode != 3;
}

UIWidgets::View* View_Overview::ViewHolder_Overview::createInstance(QWidget* parent)
{
    return new (std::nothrow) View_Overview(viewInfo(), parent);
}

View_Overview::View_Overview(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractMain(info, parent),
      m_FirstRefresh(true),
      m_Busy(false),
      m_RememberedOffset(0),
      m_FaderBankKind(FaderBank::KindOfFaderBank(7)),
      m_OverviewBase(nullptr),
      m_ScrollBar(nullptr),
      m_Strips(nullptr),
      m_Dragging(false),
      m_FocusedIndex(-1),
      m_Table(nullptr),
      m_Bookmark(false),
      m_HomeKeyModeAtOpen(0),
      m_MeterTimerId(TimerIdDisable),
      m_HeadBar(nullptr),
      m_FadeTimeLine(nullptr),
      m_FloatingWidget(nullptr),
      m_MenuWithSends(false),
      m_CacheTimerId(TimerIdDisable)
{
    qRegisterMetaType<TAVRIN::View_Overview::OverviewMode>("TAVRIN::View_Overview::OverviewMode");
    m_HomeKeyModeAtOpen = homeKeyMode();
    setObjectName(QStringLiteral("View_Overview"));
    (void)setOverviewMode(ModeModule);

    m_LinkControl.reset(new (std::nothrow) TavrinMMSLinkControl());
    if (m_LinkControl) {
        (void)m_LinkControl->initialize(m_Fields);
    }
    (void)m_FaderModule.setAddress(&m_Fields, MMSFUNC::FieldCollectionForZQ::FIELD_CONSOLESTATUS, "ConsoleStatus",
                                   "GUI/Module");
    (void)m_FaderModule.setChVector(0, 1, 0, 0, 0);

    m_OverviewBase = new (std::nothrow) UIWidgets::PAWidget(this);
    if (m_OverviewBase != nullptr) {
        m_OverviewBase->setObjectName(QStringLiteral("OverviewBase"));
        m_OverviewBase->setGeometry(rect());
        m_OverviewBase->setClickable(false);
    }
    TavrinWidgetFactory factory;
    (void)factory.create(this, kRows);
    m_ScrollBar = findChild<Widget_ScrollBar*>(QStringLiteral("ScrollBar"));

    // m_FaderBankKind starts as 7, outside the range 0 to 6 that faderBankChanged accepts, and
    // gets its real value here if there is a strip collection.
    if (TavrinGUISystem* hub = tavrinGUISystem()) {
        m_Strips = hub->getChStripCollection();
        if (m_Strips != nullptr) {
            m_FaderBankKind = m_Strips->getFaderBankMode();
        }
    }
    (void)FaderBank::DCAChList::getInstance().registerFaderBankChangedCallBack(this);

    // These indexes are the ones modelValueChanged switches on: 1 is the current module, 2 the
    // Home key mode and 3 the current user. The calls to modelValueUInt and modelData use the same
    // numbers, so renumbering has to reach them too.
    setParameterName(QStringLiteral("/ConsoleStatus/GUI:0/Module:0"), 1, true);
    setParameterName(QStringLiteral("/StaticSetup/Preference:0/HomeKey:0/Mode:0"), 2, true);
    setParameterName(QStringLiteral("/StaticSetup/UserAccount/CurrentUserIndex"), 3, true);

    m_FloatingWidget = new (std::nothrow) UIWidgets::PAWidget(this);
    if (m_FloatingWidget != nullptr) {
        m_FloatingWidget->setObjectName(QStringLiteral("FloatingWidget"));
        m_FloatingWidget->setGeometry(rect());
        m_FloatingWidget->setOpaquePaint(false);
        connect(m_FloatingWidget, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_Overview::paintFloated);
        m_FloatingWidget->hide();
    }
    // The end of this fade is what reports the page as opened: eventOpen starts it and returns
    // RES_PENDING, and the finished signal is wired to opened below.
    m_FadeTimeLine = new QTimeLine(800, this);
    m_FadeTimeLine->setUpdateInterval(60);
    m_FadeTimeLine->setLoopCount(1);
    m_FadeTimeLine->setEasingCurve(QEasingCurve::Linear);
    if (m_FloatingWidget != nullptr) {
        connect(m_FadeTimeLine, &QTimeLine::valueChanged, this, &View_Overview::fadeStepped);
    }
    connect(m_FadeTimeLine, &QTimeLine::finished, this, &UIWidgets::View::opened);

    // The bank's own bars are built as the page opens; the other banks'
    // wait for idle time.
    (void)initializeChBarCacheQueue();
    (void)startTimer(m_CacheTimerId, 0);
}

View_Overview::~View_Overview()
{
    (void)stopTimer(m_MeterTimerId);
    (void)stopTimer(m_CacheTimerId);
    // The bars in m_Store belong to the view, so they are deleted here; those placed in the table
    // are dealt with separately below.
    for (auto& entry : m_Store) {
        delete entry.second;
    }
    m_Store.clear();
    // The table hides its content as it goes, which hands the focus on when
    // it is there; otherwise the bars go first, without a hide event each
    // and without marking for repaint each place they leave (the page's
    // whole place is repainted as it goes).
    if (m_Table != nullptr && !Widget_ChBar::handsOnFocusWhenHidden(m_Table->contentBase())) {
        m_Table->contentBase().setUpdatesEnabled(false);
        for (unsigned int i = 0; i < m_Table->cellCount(); ++i) {
            delete m_Table->tableCell(i);
        }
        (void)m_Table->detatchAllCells();
        // The table's cells were deleted just above, so the pointers kept to bars are dropped with
        // them.
        m_Bars.clear();
        m_HeadBar = nullptr;
    }
    (void)FaderBank::DCAChList::getInstance().unregisterFaderBankChangedCallBack(this);
}

// ---- modes ----

View_Overview::OverviewMode View_Overview::overviewMode() const
{
    // No stored mode, or a stored value other than ModeFader, reads as module mode.
    const QVariant mode = viewInfo().getViewMemory(QLatin1String(kModeKey));
    if (!mode.isValid()) {
        return ModeModule;
    }
    return mode.value<OverviewMode>() == ModeFader ? ModeFader : ModeModule;
}

unsigned int View_Overview::setOverviewMode(OverviewMode mode)
{
    return viewInfo().setViewMemory(QLatin1String(kModeKey), QVariant::fromValue(mode));
}

unsigned int View_Overview::homeKeyMode() const
{
    return TavrinGUISystem::homeKeyModeOf(modelValueUInt(2));
}

// Changes the mode at once, without an animated scroll; execPressedHome_WithFader is the animated
// way. The mode has to be stored before syncCurrentModule runs, because that reads it back through
// overviewMode to choose which way to carry the module. Sends on fader is ended before the change.
// The results of the steps are dropped and 0 is returned.
unsigned int View_Overview::switchMode(OverviewMode mode, int target)
{
    (void)stopAnimationChBars();
    if (sendOnFader() != 0) {
        (void)setSendOnFader(0);
    }
    (void)setOverviewMode(mode);
    (void)setScrollVerticalValue(target, false, false, kOffsetMs);
    (void)setChBarsMode();
    (void)syncCurrentModule();
    (void)updateFocusedChBar(m_FocusedIndex);
    return 0;
}

// Brings the page to the mode the Home key preference asks for. Modes 0 and 4 hold it in module
// mode, 1 and 5 in fader mode, 2 and 6 ask for fader mode on the first refresh, and 3 hands over
// to View_SelChView. With 0, 1, 4 and 5 a repeated call does nothing once the mode is right.
unsigned int View_Overview::refreshOverviewMode()
{
    const unsigned int mode = homeKeyMode();
    switch (mode) {
    case 0:
    case 4:
        return overviewMode() != ModeModule ? switchMode(ModeModule, 0) : 0;
    case 2:
    case 6:
        // Later refreshes keep the mode the user chose with the Home key.
        if (!m_FirstRefresh) {
            return 0;
        }
        // fall through
    case 1:
    case 5:
        if (overviewMode() == ModeFader) {
            return 0;
        }
        // The scroll target comes from the head bar's height, so without a head bar the switch
        // fails and the stored mode stays as it was.
        if (m_HeadBar == nullptr) {
            return kFail;
        }
        // Scrolls to the lower end of the bar: if the content were 1000 high with 400 visible, the
        // target would be 600.
        return switchMode(ModeFader, m_HeadBar->contentHeight() - kBarVisibleHeight);
    case 3:
        return getGUISystem().sendOpenViewEvent(QStringLiteral("View_SelChView"), QMap<QString, QVariant>(), true);
    default:
        return 0;
    }
}

// Each mode keeps its current module in its own place: module mode in model value 1, fader mode in
// m_FaderModule. MODULE_TYPE_CH_VIEW is carried across in both directions. For other types module
// mode keeps the value it had, while fader mode is set to 20. Call it after the new mode has been
// stored.
unsigned int View_Overview::syncCurrentModule()
{
    if (overviewMode() == ModeModule) {
        if (currentModuleTypeFader() == MODULE_TYPE_CH_VIEW) {
            return setCurrentModuleTypeModule(MODULE_TYPE_CH_VIEW);
        }
        return 0;
    }
    return setCurrentModuleTypeFader(currentModuleTypeModule() == MODULE_TYPE_CH_VIEW ? unsigned(MODULE_TYPE_CH_VIEW)
                                                                                      : 20u);
}

// A value outside the known types reads as MODULE_TYPE_NONE, so callers can compare the result
// without a range check of their own.
unsigned int View_Overview::currentModuleTypeModule() const
{
    const unsigned int type = modelValueUInt(1);
    return type >= MODULE_TYPE_NUM ? unsigned(MODULE_TYPE_NONE) : type;
}

unsigned int View_Overview::setCurrentModuleTypeModule(unsigned int type)
{
    ModelFramework::IModelData* data = modelData(1);
    if (type >= MODULE_TYPE_NUM || data == nullptr) {
        return kFail;
    }
    const bool focused = m_FocusedIndex >= 0 && m_FocusedIndex < m_Bars.size() && m_Bars[m_FocusedIndex] != nullptr;
    // The factor tells which strip a write belongs to, and modelValueChanged turns factors back
    // into strip indexes. With no focused bar the factor is 97, which stands for strip 0.
    const unsigned char factor = focused ? m_Bars[m_FocusedIndex]->mmsFactor() : kFirstStripFactor;
    return data->setValue(JVariant(type), factor);
}

unsigned int View_Overview::currentModuleTypeFader() const
{
    JVariant value;
    (void)m_FaderModule.getValue(value);
    const unsigned int type = value.toUInt32();
    return type >= MODULE_TYPE_NUM ? unsigned(MODULE_TYPE_NONE) : type;
}

unsigned int View_Overview::setCurrentModuleTypeFader(unsigned int type)
{
    if (type >= MODULE_TYPE_NUM) {
        return kFail;
    }
    return m_FaderModule.setValue(JVariant(type), 0);
}

unsigned int View_Overview::sendOnFader() const
{
    return modelValue(QString::fromLatin1(kSendsOnFader)).toUInt32();
}

unsigned int View_Overview::setSendOnFader(unsigned int bus)
{
    ModelFramework::TempModelData target;
    (void)modelData(target, QString::fromLatin1(kSendsOnFader));
    // Keeps the bits of kFail and nothing else, so a result without them comes out as 0.
    return target.setValue(JVariant(bus), 0) & kFail;
}

// ---- Home key and panel ----

bool View_Overview::panelButtonPress(UIWidgets::HUIButtonEvent* event)
{
    // Acts on the Home key alone, and needs a head bar for the scroll targets; any other press is
    // answered with true and changes nothing.
    if (event == nullptr || event->panelId().category() != kHomeKeyCategory || m_HeadBar == nullptr) {
        return true;
    }
    const bool module = overviewMode() == ModeModule;
    switch (homeKeyMode()) {
    // Fader mode is not part of this cycle: Home scrolls the module page, and a page found in
    // fader mode is first brought back to module mode.
    case 0:
        (void)(module ? execPressedHome_WithoutFader() : refreshOverviewMode());
        return true;
    case 1:
        // Home leads to fader mode and stays there; a further press does no more than end sends on
        // fader.
        if (module) {
            (void)refreshOverviewMode();
        } else if (sendOnFader() != 0) {
            (void)setSendOnFader(0);
        }
        return true;
    case 2:
        (void)execPressedHome_WithFader();
        return true;
    // Modes 4 and 5 open the selected channel from either overview mode, and they are the cases
    // that answer false.
    case 4:
    case 5:
        (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_SelChView"), QMap<QString, QVariant>(), true);
        return false;
    case 6:
        // From module mode the selected channel opens and fader mode is stored along with it, so
        // the next press handled here takes the other branch and turns back to module mode.
        if (module) {
            (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_SelChView"), QMap<QString, QVariant>(), true);
            (void)setOverviewMode(ModeFader);
        } else {
            (void)execPressedHome_WithFader();
        }
        return true;
    default:
        return true;
    }
}

// Each press takes the first step that applies. A scrolled page returns to the top and ends sends
// on fader; a page at the top ends sends on fader if a bus is set; otherwise the page scrolls to
// the end of the module part. With sends off, repeated presses therefore go down and up in turn.
unsigned int View_Overview::execPressedHome_WithoutFader()
{
    if (scrollVerticalValue() != 0) {
        m_RememberedOffset = 0;
        (void)setScrollVerticalValue(0, true, true, kOffsetMs);
        (void)setSendOnFader(0);
        return 0;
    }
    if (sendOnFader() != 0) {
        return setSendOnFader(0);
    }
    if (m_HeadBar != nullptr) {
        m_RememberedOffset = m_HeadBar->getOverviewModuleHeight() - kBarVisibleHeight;
        (void)setScrollVerticalValue(m_RememberedOffset, true, true, kOffsetMs);
    }
    return 0;
}

// Starts the animated turn between the two modes. The new mode is stored at once, but fitting the
// bars and the current module to it, which switchMode does straight away, waits for
// chBarAnimationFinished.
unsigned int View_Overview::execPressedHome_WithFader()
{
    (void)stopAnimationChBars();
    if (sendOnFader() != 0) {
        (void)setSendOnFader(0);
    }
    int target = 0;
    if (overviewMode() == ModeModule) {
        (void)setOverviewMode(ModeFader);
        // Without a head bar there is no height to work from, so the target is the present offset.
        target = m_HeadBar != nullptr ? m_HeadBar->contentHeight() - kBarVisibleHeight : scrollVerticalValue();
    } else {
        (void)setOverviewMode(ModeModule);
        // Goes back to the remembered module offset, cut to the end of the module part: a
        // remembered 500 with a limit of 470 gives 470.
        target = m_RememberedOffset;
        if (m_HeadBar != nullptr) {
            target = qMin(target, m_HeadBar->getOverviewModuleHeight() - kBarVisibleHeight);
        }
    }
    // Holds back the meter updates in timerEvent until chBarAnimationFinished clears it. It is set
    // before the scroll starts, since an animation that finished at once would otherwise be
    // followed by a flag that stays set.
    m_Busy = true;
    return setScrollVerticalValue(target, true, true, kPageTurnMs);
}

void View_Overview::chBarAnimationFinished(Widget_ChBar& bar)
{
    m_Busy = false;
    // The connection serves one turn; left in place, later animations of this bar would run the
    // steps below again.
    disconnect(&bar, &Widget_ChBar::animationFinished, this, &View_Overview::chBarAnimationFinished);
    (void)setScrollVerticalValue(scrollVerticalValue(), false, false, kOffsetMs);
    (void)setChBarsMode();
    (void)syncCurrentModule();
    (void)updateFocusedChBar(m_FocusedIndex);
}

// ---- following the selected channel ----

int View_Overview::translateFactor2StripIndex(unsigned char factor) const
{
    // Factors 97 to 144 map straight onto strips 0 to 47, so 100 is strip 3.
    if (factor >= kFirstStripFactor && factor <= 144) {
        return factor - kFirstStripFactor;
    }
    // Where these factors lie depends on the fader bank, so the strip collection is asked. Without
    // a collection the answer is -1, the same as for a factor outside both ranges.
    if (factor >= 145 && factor <= 149) {
        return m_Strips != nullptr ? m_Strips->getChStripNoExceptedStrip(m_FaderBankKind, factor) : -1;
    }
    return -1;
}

// Pages to a strip and focuses it. A negative index means that the caller knows no strip, so the
// selected channel is looked up instead; if that finds nothing either, the page is not turned and
// the negative index goes on to updateFocusedChBar.
unsigned int View_Overview::changeSelCh(int index)
{
    if (index >= 0) {
        (void)setPageByIndex(index, false);
    } else {
        index = findSelChIndex(true);
        if (index >= 0) {
            (void)setPageByIndex(index, false);
        }
    }
    return updateFocusedChBar(index);
}

unsigned int View_Overview::setDefaultFocus()
{
    return updateFocusedChBar(m_FocusedIndex);
}

unsigned int View_Overview::updateFocus(QWidget&)
{
    return updateFocusedChBar(m_FocusedIndex);
}

// Before the tick goes to the focus widget, the page is turned to the focused strip, or to the
// selected channel if no strip is focused, so that the bar being changed is in view. A table that
// is already moving is left to finish, and the tick is passed on all the same.
bool View_Overview::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    UIWidgets::PAWidget* focus = qobject_cast<UIWidgets::PAWidget*>(focusWidget());
    if (event == nullptr || m_Table == nullptr || focus == nullptr) {
        return true;
    }
    if (!m_Table->isAnimating()) {
        const int index = m_FocusedIndex >= 0 ? m_FocusedIndex : findSelChIndex(true);
        if (index >= 0) {
            (void)setPageByIndex(index, true);
        }
    }
    return QCoreApplication::sendEvent(focus, event);
}

unsigned View_Overview::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    // The base class handles the change first, and its result is returned whatever the steps below
    // give.
    const unsigned result = View_AbstractMain::modelValueChanged(index, data);
    ModelFramework::uint8 factor = 0;
    (void)data.value(false, &factor, nullptr);
    // A change a channel bar wrote itself is not followed.
    const bool ownBar = factor == kBarFactor;
    const int strip = ownBar ? -1 : translateFactor2StripIndex(factor);
    switch (index) {
    case 0: {
        bool rebuilt = false;
        // A channel that does not match m_MenuWithSends needs its menu built anew. The menu layer
        // is closed first so that the old menu is not left open, and updateMenu is told about the
        // rebuild.
        if (ChInfo().hasSendFromModule() != m_MenuWithSends) {
            (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerContextMenu"), QString(), false);
            (void)constructMenu();
            rebuilt = true;
        }
        (void)updateMenu(rebuilt);
        // A factor that belongs to no strip has become -1 here, which makes changeSelCh search for
        // the selected channel.
        if (!ownBar) {
            (void)changeSelCh(strip);
        }
        break;
    }
    case 1:
        if (!ownBar) {
            // Several bars can show the selected channel, so the loop does not stop at the first
            // match; places without a bar are null and are skipped.
            for (Widget_ChBar* bar : m_Bars) {
                if (bar != nullptr && isVisibleCh(bar->ChInfo()) && bar->ChInfo() == ChInfo()) {
                    (void)bar->updateThumbsStatusWithoutFader();
                }
            }
            (void)updateFocusedChBar(strip);
        }
        break;
    case 2:
        (void)refreshOverviewMode();
        break;
    case 3:
        (void)updateMenu(false);
        break;
    default:
        break;
    }
    return result;
}

jerr_t View_Overview::eventNotification(const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractMain::eventNotification(options);
    const QString type = options.value(QStringLiteral("_NotificationType")).toString();
    if (type == QLatin1String("_MenuCommand")) {
        const QString command = options.value(QStringLiteral("_CommandType")).toString();
        if (command == QLatin1String("_Copy")) {
            menuCopy();
        } else if (command == QLatin1String("_Paste")) {
            menuPaste();
        }
    } else if (type == QLatin1String("_ChangedFocus")) {
        const unsigned int module = options.value(QStringLiteral("_ModuleType")).toUInt();
        const TavrinChInfo channel = options.value(QStringLiteral("_ChInfo")).value<TavrinChInfo>();
        const unsigned char factor = static_cast<unsigned char>(options.value(QStringLiteral("_Factor")).toUInt());
        // A notification without a valid channel is refused before the page or the focus is
        // touched.
        if (!channel.isValid()) {
            return kFail;
        }
        (void)changeSelCh(TavrinChStripCollection::getChStripNo(factor));
        for (Widget_ChBar* bar : m_Bars) {
            if (bar != nullptr && isVisibleCh(bar->ChInfo())) {
                (void)bar->setSelectedThumb(module, factor, bar->ChInfo() == channel);
            }
        }
    } else if (type == QLatin1String("_ChangedSelectedStrip")) {
        const unsigned char factor = static_cast<unsigned char>(options.value(QStringLiteral("_Factor")).toUInt());
        const int index = TavrinChStripCollection::getChStripNo(factor);
        // This notification records the focused strip without scrolling or moving the focus. A
        // strip of the monitor category is not recorded, so the earlier index stays.
        if (index >= 0 && getChInfoFromChBarByIndex(index).getCategory() != TavrinChInfo::CHCAT_MONITOR) {
            m_FocusedIndex = index;
        }
    }
    return result;
}

// ---- meters and timers ----

unsigned int View_Overview::startTimer(int& id, unsigned int intervalMs)
{
    (void)stopTimer(id);
    // The qualified name is needed because this class's own startTimer hides the one of QObject.
    // The timer that id stood for was stopped above, so it cannot go on running without an id to
    // stop it by.
    id = QObject::startTimer(int(intervalMs), Qt::CoarseTimer);
    return id != 0 ? 0 : kFail;
}

unsigned int View_Overview::stopTimer(int& id)
{
    if (id != TimerIdDisable) {
        killTimer(id);
        // Resetting the id makes a second stop do nothing, so the destructor can call this whether
        // or not eventClose came first.
        id = TimerIdDisable;
    }
    return 0;
}

void View_Overview::timerEvent(QTimerEvent* event)
{
    // Bars are built one page's worth per tick, so the event loop gets its turn between batches.
    // The timer has an interval of 0 and would keep firing, hence the stop once the queue is
    // empty.
    if (event != nullptr && event->timerId() == m_CacheTimerId && m_CacheTimerId != TimerIdDisable) {
        (void)cacheChBar(kStripsPerPage);
        if (m_CacheQueue.isEmpty()) {
            (void)stopTimer(m_CacheTimerId);
        }
        return;
    }
    if (event == nullptr || event->timerId() != m_MeterTimerId || m_MeterTimerId == TimerIdDisable) {
        View_AbstractMain::timerEvent(event);
        return;
    }
    if (m_Busy) {
        return;
    }
    // Covers one page from the first visible strip: with the head at 16 it starts at strip 16 and
    // ends after kStripsPerPage strips, or sooner if m_Bars ends there.
    const int head = getVisibleHeadChBarIndex();
    for (int i = head; i < head + kStripsPerPage && i < m_Bars.size(); ++i) {
        if (m_Bars[i] != nullptr) {
            (void)m_Bars[i]->updateMeter();
        }
    }
}

// ---- context menu ----

unsigned int View_Overview::constructMenu()
{
    return constructChannelMenu(m_MenuWithSends);
}

bool View_Overview::isEnablePaste() const
{
    return ChannelClipboard::canPaste(ChInfo());
}

unsigned int View_Overview::setupMenuCondition()
{
    return setupChannelMenuCondition();
}

unsigned int View_Overview::updateMenu(bool rebuilt)
{
    (void)setupMenuCondition();
    return showMenuConditions(rebuilt);
}

unsigned int View_Overview::copyChannel(unsigned int copyType)
{
    // A new copy can change whether pasting is possible, so the menu conditions are worked out
    // again after a success.
    return ChannelClipboard::copy(copyType, ChInfo()) ? updateMenu(false) : kFail;
}

void View_Overview::menuCopy()
{
    (void)copyChannel(TavrinCopyBuffer::COPY_CH);
}

void View_Overview::menuCopyWithSend()
{
    (void)copyChannel(TavrinCopyBuffer::COPY_CH_WITH_SEND);
}

void View_Overview::menuPaste()
{
    // eventNotification comes straight here, so the condition is tested at the moment of pasting
    // and not taken from the state of the menu.
    if (!isEnablePaste()) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return;
    }
    if (ChannelClipboard::paste(ChInfo())) {
        (void)updateChBar(ChInfo());
    }
}

void View_Overview::menuDefault()
{
    // Resets nothing itself; it opens the confirming view and passes the channel and this view's
    // name in the options.
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_ViewName"), QStringLiteral("View_Overview"));
    options.insert(QStringLiteral("_ChInfoData"), ChInfo().toData());
    options.insert(QStringLiteral("_CopyType"), 1u);
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmReturnDefaultChSetting"), options, true);
}

// ---- opening, refreshing and closing ----

jerr_t View_Overview::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractMain::eventOpen(rect, options);
    m_Bookmark = options.value(QStringLiteral("_Reason")).toString() == QLatin1String("Bookmark");
    m_HomeKeyModeAtOpen = homeKeyMode();
    (void)takeNotifiedVerticalOffset(options);
    (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerNavigation"), QString(), false);
    (void)startTimer(m_MeterTimerId, MeterTimerInterval);
    // Without the overlay there is nothing to fade, and a negative result means that the base
    // class failed; in both cases the caller gets the base result and not RES_PENDING.
    if (m_FloatingWidget == nullptr || static_cast<int>(result) < 0) {
        return result;
    }
    // A bookmark opens without the fade. Its mode is the number written by getBookmarkOptions; if
    // the option is missing, is not a number or is above 1, the stored mode stays.
    if (m_Bookmark) {
        bool ok = false;
        const unsigned int mode = options.value(QLatin1String(kModeKey)).toUInt(&ok);
        if (ok && mode <= 1) {
            (void)setOverviewMode(OverviewMode(mode));
        }
        m_FloatingWidget->hide();
        return result;
    }
    m_FloatingWidget->raise();
    // Stopping an earlier unfinished fade keeps its end from reporting this new opening as done.
    m_FadeTimeLine->stop();
    m_FadeTimeLine->setCurrentTime(0);
    // Fully black the overlay hides the page: the first paint is black alone,
    // the page under it is painted from the fade's first step on.
    m_FloatingWidget->setOpaquePaint(true);
    m_FloatingWidget->show();
    m_FadeTimeLine->start();
    return UIWidgets::RES_PENDING;
}

void View_Overview::fadeStepped(qreal value)
{
    if (m_FloatingWidget == nullptr) {
        return;
    }
    // The overlay counts as opaque at value 0 alone; from the first step above that the page has
    // to be painted underneath, or there would be nothing to show through.
    m_FloatingWidget->setOpaquePaint(value <= 0.0);
    m_FloatingWidget->update();
}

void View_Overview::paintFloated(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    // The fade is linear over 800 ms: after 200 ms the value is 0.25 and the black is drawn at
    // opacity 0.75.
    painter.setOpacity(1.0 - m_FadeTimeLine->currentValue());
    painter.fillRect(widget.rect(), Qt::black);
}

jerr_t View_Overview::eventOpened()
{
    // The overlay has the size of the whole page, so it is taken away once the fade is over
    // instead of staying on top fully transparent.
    if (m_FloatingWidget != nullptr) {
        m_FloatingWidget->hide();
        m_FloatingWidget->setOpaquePaint(false);
    }
    return View_AbstractMain::eventOpened();
}

// Rebuilds the content before settling the mode, because the turn to fader mode needs m_HeadBar,
// which starts out null. The menu comes last, when channel bars and mode are in place.
jerr_t View_Overview::eventRefresh()
{
    const jerr_t result = View_AbstractMain::eventRefresh();
    (void)reconstructContent(true);
    if (m_Bookmark && homeKeyMode() == m_HomeKeyModeAtOpen) {
        // The bookmark's mode stays until the preference changes.
    } else {
        // Once dropped, the bookmark's mode does not come back when the preference returns to its
        // old value; the next eventOpen sets the flag afresh.
        m_Bookmark = false;
        (void)refreshOverviewMode();
    }
    // Cleared after refreshOverviewMode has read it: in modes 2 and 6 the first refresh turns to
    // fader mode and later ones do not. It is cleared for a bookmark too, so a later refresh in
    // those modes leaves the bookmark's mode alone.
    m_FirstRefresh = false;
    (void)constructMenu();
    (void)updateMenu(false);
    return result;
}

// Ends the meter timer that eventOpen started. The cache timer is not stopped here; timerEvent
// ends it when the queue is empty, or the destructor does.
jerr_t View_Overview::eventClose()
{
    (void)stopTimer(m_MeterTimerId);
    (void)clearChBarFrame();
    return View_AbstractMain::eventClose();
}

unsigned int View_Overview::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("OVERVIEW");
    return 0;
}

unsigned int View_Overview::getBookmarkOptions(QMap<QString, QVariant>& options) const
{
    // eventOpen reads this back under the same key and accepts 0 and 1, so a further mode would
    // also need a wider check there.
    options.insert(QLatin1String(kModeKey), unsigned(overviewMode()));
    return 0;
}

unsigned int View_Overview::faderBankChanged(FaderBank::KindOfFaderBank kind)
{
    // Kinds 0 to 6 pass. The starting value 7 is refused, so m_FaderBankKind cannot return to it
    // from here.
    if (int(kind) >= 7 || int(kind) < 0) {
        qDebug() << "*** fader bank changed (wrong value !!): " << int(kind);
        return kFail;
    }
    if (kind != m_FaderBankKind) {
        // The same strip index can mean another channel in another bank, so the focus and the
        // remembered offset do not carry over. With an unchanged kind both are kept, though the
        // content is still rebuilt.
        m_FocusedIndex = -1;
        m_RememberedOffset = 0;
    }
    m_FaderBankKind = kind;
    return reconstructContent(false);
}

}  // namespace TAVRIN
