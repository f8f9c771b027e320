/*
 * Holds one Widget_GEQ and decides when its target is kept and when it is cleared: the target goes
 * when the page is left, when another layer covers it, when sends on fader starts and when the
 * channel has no GEQ module. eventOpen evaluates the options, eventRefresh fills the widget and
 * marks the page as open, and eventClose only starts a short timer, so that a quick reopening can
 * still keep the target. While the page is open, m_Covering collects the views lying over it.
 */
#include "TavrinGUI/Main/View_SelChGEQ.h"

#include <QTimerEvent>

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

// The empty entry keeps position 3 occupied so that Default stays at 4, the index updateMenuStatus
// uses.
const TavrinContextMenuItemData kGeqMenu[] = {
    {TavrinContextMenuItemData::KIND_ITEM, "Copy", true, true, ":/Common/ContextMenu/icon_copy", SLOT(menuCopy())},
    {TavrinContextMenuItemData::KIND_ITEM, "Paste", false, true, ":/Common/ContextMenu/icon_paste",
     SLOT(menuPaste())},
    {TavrinContextMenuItemData::KIND_ITEM, "Compare", false, false, ":/Common/ContextMenu/icon_compare",
     SLOT(menuCompare())},
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_ITEM, "Default", true, true, ":/Common/ContextMenu/icon_default",
     SLOT(menuDefault())},
    {TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr}};

JVariant geqWord()
{
    return JVariant("GEQ", 4);
}

bool geqBuffered()
{
    return TavrinCopyBuffer::bufferedType(nullptr) == TavrinCopyBuffer::COPY_GEQ;
}

}  // namespace

// Only views on these layers count as covering the page. The list must fill all six places of the
// declared array, since missing entries would be null pointers in the loop of eventNotification.
const char* const View_SelChGEQ::kCoveringLayers[6] = {"LayerConfirmation", "LayerLibrarySub", "LayerLibrary",
                                                       "LayerIncoming",     "LayerService",    "LayerChView"};

View_SelChGEQ::View_SelChGEQ(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSelCh(info, parent),
      m_GEQ(this, Widget_GEQ::GEQ_TYPE_NORMAL, ChInfo(), this),
      m_Opened(false),
      m_TargetBus(0),
      m_DelayTimer(0)
{
    setObjectName(QStringLiteral("View_SelChGEQ"));
    m_GEQ.setGeometry(0, 0, 696, 434);
    connect(&m_GEQ, &Widget_GEQ::requestViewOpen, this, &View_SelChGEQ::requestViewOpen);
    (void)getContextMenu()->createItems(this, kGeqMenu);
    setParameterName(QStringLiteral("/ConsoleSetup/Common:0/SendsOnFader:0/TargetBus:0"), PRM_TARGET_BUS, false);
    setParameterName(QStringLiteral("/StaticSetup/UserAccount/CurrentUserIndex"), PRM_USER, false);
    setParameterName(QStringLiteral("/ConsoleSetup/Preference:0/RTA:0/Offset:0"), PRM_RTA_OFFSET, false);
}

// A pending timer cannot fire once the page is gone, so the clearing it stood for is done here
// directly.
View_SelChGEQ::~View_SelChGEQ()
{
    (void)stopDelayTimer();
    (void)m_GEQ.clearTargetGEQ();
}

// Gives 0 as long as the offset slot has no model.
unsigned View_SelChGEQ::getRTAOffset()
{
    return modelData(PRM_RTA_OFFSET) != nullptr ? modelValueUInt(PRM_RTA_OFFSET) : 0;
}

// Stops a running timer first, so there is never more than one and no id is lost. startTimer
// returns 0 when it fails, which becomes kFail.
unsigned int View_SelChGEQ::startDelayTimer()
{
    (void)stopDelayTimer();
    m_DelayTimer = startTimer(50, Qt::CoarseTimer);
    return m_DelayTimer != 0 ? 0 : kFail;
}

// An id of 0 means that no timer runs, so repeated calls do nothing.
unsigned int View_SelChGEQ::stopDelayTimer()
{
    if (m_DelayTimer != 0) {
        killTimer(m_DelayTimer);
        m_DelayTimer = 0;
    }
    return 0;
}

void View_SelChGEQ::timerEvent(QTimerEvent* event)
{
    // Qt timers repeat, so this one is stopped at its first tick. Timers with other ids belong to
    // the base class.
    if (event->timerId() == m_DelayTimer) {
        (void)stopDelayTimer();
        (void)m_GEQ.clearTargetGEQ();
        return;
    }
    View_AbstractSelCh::timerEvent(event);
}

// The pending clearing must be stopped first. If the page reopens 30 ms after closing with
// _GEQOnFader set, the 50 ms timer is killed and cannot clear the target later.
jerr_t View_SelChGEQ::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    (void)stopDelayTimer();
    // Closings are not recorded while the page is closed, so an old list could hold views that are
    // long gone.
    m_Covering.clear();
    if (options.contains(QStringLiteral("_GEQOnFader"))) {
        (void)m_GEQ.setGEQOnFader(options.value(QStringLiteral("_GEQOnFader")).toBool());
    } else {
        (void)m_GEQ.clearTargetGEQ();
    }
    if (options.contains(QStringLiteral("_FaderPage"))) {
        // All bits set is passed when the options name no focus band; 0 would be an ordinary band
        // number. A missing start or end band, in contrast, reads as 0.
        const unsigned focus = options.contains(QStringLiteral("_FocusBand"))
                                   ? options.value(QStringLiteral("_FocusBand")).toUInt()
                                   : 0xFFFFFFFFu;
        // The widget follows the page's channel before it is placed.
        (void)updateSelChInfo();
        (void)m_GEQ.setSelChInfo(ChInfo());
        (void)m_GEQ.setFaderInfo(options.value(QStringLiteral("_FaderPage")).toUInt(),
                                 options.value(QStringLiteral("_StartBand")).toUInt(),
                                 options.value(QStringLiteral("_EndBand")).toUInt(), focus);
    }
    return View_AbstractSelCh::eventOpen(rect, options);
}

jerr_t View_SelChGEQ::eventRefresh()
{
    const jerr_t result = View_AbstractSelCh::eventRefresh();
    const unsigned rebuilt = reConstructWidgets();
    (void)updateMenuStatus();
    // Set here and not in eventOpen, so page changes reported before the first refresh are
    // ignored. The bus is read at the same time, as the starting point for the comparison in
    // modelValueChanged.
    m_Opened = true;
    m_TargetBus = modelValueUInt(PRM_TARGET_BUS);
    return result | rebuilt;
}

jerr_t View_SelChGEQ::eventClose()
{
    const jerr_t result = View_AbstractSelCh::eventClose();
    m_Opened = false;
    (void)startDelayTimer();
    return result;
}

// The channel is set first because the steps after it work on that channel, and the widget is
// shown only once it is filled. A channel without a GEQ module gets the target cleared and the
// widget hidden.
unsigned int View_SelChGEQ::reConstructWidgets()
{
    if (ChInfo().hasGEQModule()) {
        (void)m_GEQ.setSelChInfo(ChInfo());
        (void)m_GEQ.refreshTargetGEQ();
        (void)m_GEQ.setConditions(false);
        (void)m_GEQ.setButtonRSafe();
        (void)m_GEQ.refreshGraphCache();
        (void)m_GEQ.updateShiftLedStatus(false);
        m_GEQ.show();
    } else {
        (void)m_GEQ.clearTargetGEQ();
        (void)m_GEQ.updateShiftLedStatus(true);
        m_GEQ.hide();
    }
    return 0;
}

unsigned View_SelChGEQ::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    const unsigned base = View_AbstractSelCh::modelValueChanged(slot, data);
    if (UIWidgets::isError(base)) {
        return kFail;
    }
    switch (slot) {
    case 0: {
        const unsigned result = base | reConstructWidgets();
        (void)updateMenuStatus();
        return result;
    }
    case PRM_TARGET_BUS: {
        // Only the step from 0 to another bus clears the target: 0 to 3 does, 3 to 5 does not. The
        // old value must therefore be compared before it is overwritten.
        const unsigned bus = data.value(false, nullptr, nullptr).toUInt32();
        // Sends on fader has just taken the faders.
        if (m_TargetBus == 0 && bus != 0) {
            (void)m_GEQ.clearTargetGEQ();
        }
        m_TargetBus = bus;
        break;
    }
    case PRM_USER:
        (void)updateMenuStatus();
        break;
    // The analyser offset needs no case, as getRTAOffset reads its slot when asked.
    default:
        break;
    }
    return base;
}

jerr_t View_SelChGEQ::eventNotification(const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSelCh::eventNotification(options);
    const QString command = menuCommandOf(options);
    if (command == QLatin1String("_Copy")) {
        menuCopy();
    } else if (command == QLatin1String("_Paste")) {
        menuPaste();
    }
    const QString type = options.value(QStringLiteral("_NotificationType")).toString();
    // Copy and paste above work regardless of this check; only the tracking of covering views
    // needs an open page.
    if (type != QLatin1String("_PageChanged") || !m_Opened) {
        return result;
    }
    const QString layer = options.value(QStringLiteral("_LayerName")).toString();
    bool covering = false;
    for (const char* name : kCoveringLayers) {
        covering = covering || layer == QLatin1String(name);
    }
    if (!covering) {
        return result;
    }
    const QString view = options.value(QStringLiteral("_ViewName")).toString();
    const QString openClose = options.value(QStringLiteral("_OpenClose")).toString();
    if (openClose == QLatin1String("_Opened")) {
        // A view reported as opened twice is listed once.
        if (!m_Covering.contains(view)) {
            m_Covering.append(view);
        }
        m_GEQ.setUpper(false);
        // A confirmation lowers the widget but leaves the target alone; the other covering layers
        // clear it as well.
        if (layer != QLatin1String("LayerConfirmation")) {
            (void)m_GEQ.clearTargetGEQ();
        }
        (void)m_GEQ.updateShiftLedStatus(true);
    } else if (openClose == QLatin1String("_Closed")) {
        m_Covering.removeAll(view);
        // With two views on top, closing one changes nothing; the widget comes up again when the
        // last has closed. The target is not set again here.
        if (m_Covering.isEmpty()) {
            m_GEQ.setUpper(true);
            (void)m_GEQ.updateShiftLedStatus(false);
        }
    }
    return result;
}

unsigned int View_SelChGEQ::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("GEQ");
    return 0;
}

// Stores the state under the key that eventOpen reads, so a recalled bookmark can bring GEQ on
// fader back.
unsigned int View_SelChGEQ::getBookmarkOptions(QMap<QString, QVariant>& options) const
{
    options.insert(QStringLiteral("_GEQOnFader"), m_GEQ.getGEQOnFader());
    return 0;
}

// The press counts as handled whatever the widget answers, and so does the release.
bool View_SelChGEQ::panelButtonPress(UIWidgets::HUIButtonEvent* event)
{
    (void)m_GEQ.panelButtonPress(event);
    return true;
}

bool View_SelChGEQ::panelButtonRelease(UIWidgets::HUIButtonEvent* event)
{
    (void)m_GEQ.panelButtonRelease(event);
    return true;
}

void View_SelChGEQ::requestViewOpen(QString viewName)
{
    QMap<QString, QVariant> options;
    // Only the recall safe view is told the channel; other views open with empty options.
    if (viewName == QLatin1String("View_SettingRecallSafe")) {
        options.insert(QStringLiteral("_ChInfo"), QVariant::fromValue(ChInfo()));
    }
    (void)getGUISystem().sendOpenViewEvent(viewName, options, true);
}

unsigned int View_SelChGEQ::updateMenuStatus()
{
    TavrinContextMenu* menu = getContextMenu();
    TavrinUserLevelFacade rights;
    const bool items[5] = {true, geqBuffered() && TavrinCopyBuffer::canPasteCh(ChInfo()),
                           geqBuffered() && TavrinCopyBuffer::canCompareCh(ChInfo()), false,
                           rights.isPermitted(ChInfo(), CHANNEL_USER_LEVEL_FX_GEQ)};
    // Position 3 is the empty entry and is left out. Default asks for the FX and GEQ right, not
    // the processing right that the EQ page checks.
    for (int i : {0, 1, 2, 4}) {
        if (TavrinContextMenuItem* item = menu->getItem(i)) {
            (void)item->setEnable(items[i]);
        }
    }
    return refreshContextMenu();
}

void View_SelChGEQ::menuCopy()
{
    if (copyModule(TavrinCopyBuffer::COPY_GEQ, geqWord())) {
        (void)updateMenuStatus();
    }
}

// A successful paste or compare rebuilds the widget through the same path as a refresh, so it
// reads the channel's values anew.
void View_SelChGEQ::menuPaste()
{
    if (pasteModule(TavrinCopyBuffer::COPY_GEQ, geqWord())) {
        (void)reConstructWidgets();
    }
}

void View_SelChGEQ::menuCompare()
{
    if (compareModule(TavrinCopyBuffer::COPY_GEQ, geqWord())) {
        (void)reConstructWidgets();
    }
}

void View_SelChGEQ::menuDefault()
{
    (void)openReturnDefault(TavrinCopyBuffer::COPY_GEQ);
}

}  // namespace TAVRIN
