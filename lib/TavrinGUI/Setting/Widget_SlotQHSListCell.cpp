/*
 * Draws one speaker row and turns mouse and button input into signals and callback requests.
 * Attaching an item leads to refresh(), which reloads the item, hands its data to the patch
 * widgets, mute key and indicators, and marks the cached row picture as stale. Mute, limit and
 * signal values are read from the slot through the query interface, while texts and icons come
 * from the item. Requests leave through ICallBack, and the row shows a mute change as pending
 * until it is told otherwise. Two timers share timerEvent(): one delays a press so that a drag can
 * be told from it, the other turns the spinner while the speaker is disconnected.
 */
#include "TavrinGUI/Setting/Widget_SlotQHSListCell.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimerEvent>

#include <cstdio>

#include "TavrinAudioUnitRemote/Core/DANTE/TavrinQviVersion.h"
#include <new>

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "WMSG/WarningRequest.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
// The user right that pressedButtonMute() asks for before it sends a request.
const unsigned int kRightSlotSetup = 16;
// Failure result with the top bit set, the same bit danteVersion() tests; success is 0.
const unsigned int kFailed = 0x80000000u;

// The row table below takes the addresses of these three objects, so they must live as long as the
// table does and cannot become locals.
const UIWidgets::PAImageStateData kLimitOff = looks::base(2, ":/Setting/Slot/slot_qhs_list_limit_off");
const UIWidgets::PAImageStateData kSignalOff = looks::base(2, ":/Setting/Slot/slot_qhs_list_signal_off");
// Built by a lambda because scrollWaitTime has to be set after looks::button() returns. Its 120
// equals the wait given to the mute key and the row's own default, so the three respond to a press
// alike.
const UIWidgets::PAButtonData kCellIdentify = [] {
    UIWidgets::PAButtonData data = looks::button(
        UIWidgets::PAButton::Cycle, false, "  Identify",
        looks::state(0, 13, "#dadada", 3, ":/Setting/Slot/slot_qhs_list_identify_off",
                     ":/Setting/Slot/slot_qhs_list_identify_on_handled"));
    data.scrollWaitTime = 120;
    return data;
}();
// The constructor finds these children again by object name. If a name is changed here and not
// there, findChild() returns null and the row runs on without that child, with no error.
const F::WidgetData kSpeakerCellRows[] = {
    F::baseRow("BaseCellLedLimit", 0, {283, 7, 55, 17}, F::ROW_OPAQUE, &kLimitOff),
    F::baseRow("BaseCellLedSignal", 0, {283, 27, 55, 17}, F::ROW_OPAQUE, &kSignalOff),
    F::buttonRow("ButtonCellIdentify", 0, {346, 5, 100, 42}, nullptr, nullptr, F::ROW_CLICKABLE, &kCellIdentify),
    F::endRow()};

struct MuteLook {
    const char* image;
    const char* pressed;
};
// Indexed by mute state, 2 * on + pending. In the pending rows, 1 and 3, both images are the same,
// so a further press changes nothing on screen. They already show the colour of the state being
// asked for: state 1 is still off but has the red image.
const MuteLook kMuteLooks[4] = {{":/Common/Button/bt_off", ":/Common/Button/bt_red_handled"},
                                {":/Common/Button/bt_red_handled", ":/Common/Button/bt_red_handled"},
                                {":/Common/Button/bt_red", ":/Common/Button/bt_off_handled"},
                                {":/Common/Button/bt_off_handled", ":/Common/Button/bt_off_handled"}};

// One turn takes 792 ms at 66 ms a frame, which is exactly these 12 entries. At 500 ms into a
// turn, 500 / 66 gives index 7; at 791 ms it gives 11, the last. Adding a frame means changing the
// 792 in updateProgressIndicator() too.
const char* const kProgressFrames[12] = {
    ":/Setting/Slot/slot_qhs_list_progress_circle01", ":/Setting/Slot/slot_qhs_list_progress_circle02",
    ":/Setting/Slot/slot_qhs_list_progress_circle03", ":/Setting/Slot/slot_qhs_list_progress_circle04",
    ":/Setting/Slot/slot_qhs_list_progress_circle05", ":/Setting/Slot/slot_qhs_list_progress_circle06",
    ":/Setting/Slot/slot_qhs_list_progress_circle07", ":/Setting/Slot/slot_qhs_list_progress_circle08",
    ":/Setting/Slot/slot_qhs_list_progress_circle09", ":/Setting/Slot/slot_qhs_list_progress_circle10",
    ":/Setting/Slot/slot_qhs_list_progress_circle11", ":/Setting/Slot/slot_qhs_list_progress_circle12"};

// A null string from the variant becomes an empty QString, so callers need to test isEmpty() and
// nothing else.
QString text(const JVariant& value)
{
    const char* t = value.toString(nullptr);
    return QString::fromUtf8(t != nullptr ? t : "");
}

// Shortens with two dots when the text is wider than the given pixels. The optional flag tells the
// caller whether that happened, which the patch name uses to choose its alignment.
QString fitted(const QString& value, unsigned int font, int width, bool* elided = nullptr)
{
    const bool fits = UIWidgets::DrawHelper::isInWidth(value, font, width);
    if (elided != nullptr) {
        *elided = !fits;
    }
    return fits ? value : UIWidgets::DrawHelper::elidedText(value, font, width, QStringLiteral(".."));
}

QString danteVersion(uint32_t version)
{
    // The buffer is zeroed and its size passed along. A result with the top bit set means failure
    // and gives a null string, which draws as an empty version line.
    char buffer[32] = {0};
    return (TavrinQviVersion::getDanteAudinateVersionStr(version, buffer, sizeof(buffer)) & 0x80000000u) != 0
               ? QString()
               : QString::fromLatin1(buffer);
}

}  // namespace

// --- PatchChWidget

Widget_SlotQHSListCell::PatchChWidget::PatchChWidget(QWidget* parent, SlotQHSItemCache::EQHSPatchStatus status,
                                                     const TavrinChInfo& channel)
    : UIWidgets::PAWidget(parent), m_status(status), m_channel(channel)
{
    // The width equals the 79 pixel step at which the row places its two patches, and the height
    // equals kHeight. paintEvent() fills no background, so the row's picture has to show through.
    setGeometry(0, 0, 79, 51);
    setOpaquePaint(false);
    (void)attachModel();
}

unsigned int Widget_SlotQHSListCell::PatchChWidget::attachModel()
{
    // An invalid channel has no address to build a path from. The earlier bindings then stay in
    // place, which is why the getters test the channel before they read the model.
    if (!m_channel.isValid()) {
        return kFailed;
    }
    const QString label = QString::fromStdString(m_channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)) +
                          QStringLiteral("/Label:0");
    // The indexes are a contract with the rest of the class: 0 is read by getColor(), 2 by
    // getChName(), and modelValueChanged() repaints for 0 to 2.
    setParameterName(label + QStringLiteral("/Color:0"), 0, true);
    setParameterName(label + QStringLiteral("/Icon:0"), 1, true);
    setParameterName(label + QStringLiteral("/Name:0"), 2, true);
    return 0;
}

unsigned int Widget_SlotQHSListCell::PatchChWidget::setPatchChInfo(SlotQHSItemCache::EQHSPatchStatus status,
                                                                    const TavrinChInfo& channel)
{
    // Both members are stored before attachModel(), which builds its paths from m_channel.
    m_status = status;
    m_channel = channel;
    if (m_channel.isValid()) {
        (void)attachModel();
    }
    update();
    return 0;
}

QString Widget_SlotQHSListCell::PatchChWidget::getColor() const
{
    // Empty for an invalid channel and also while no model data is attached at index 0;
    // chipImage() turns that into gray.
    return m_channel.isValid() && modelData(0) != nullptr ? text(modelValue(0)) : QString();
}

QString Widget_SlotQHSListCell::PatchChWidget::getChName() const
{
    return m_channel.isValid() && modelData(2) != nullptr ? text(modelValue(2)) : QString();
}

QString Widget_SlotQHSListCell::PatchChWidget::chipImage() const
{
    if (m_status != SlotQHSItemCache::PATCH_PATCHED || !m_channel.isValid()) {
        return QString();
    }
    // The lower-cased model value becomes the end of the resource name, so a value of Blue selects
    // cnp_small_color_blue. A new colour therefore needs an image with the matching lower-case
    // name.
    const QString colour = getColor().toLower();
    return QStringLiteral(":/Common/ChNamePlate/cnp_small_color_") + (colour.isEmpty() ? QStringLiteral("gray") : colour);
}

QString Widget_SlotQHSListCell::PatchChWidget::categoryText() const
{
    // Unpatched is tested first because it has a text of its own. Other statuses, and a patched
    // one with an invalid channel, give an empty line.
    if (m_status == SlotQHSItemCache::PATCH_UNPATCHED) {
        return QStringLiteral("--------");
    }
    if (m_status != SlotQHSItemCache::PATCH_PATCHED || !m_channel.isValid()) {
        return QString();
    }
    // Font 2 and 64 pixels must match the font and rectangle paintEvent() uses for this line, or
    // the text is cut at the wrong place.
    return fitted(QString::fromStdString(m_channel.toString(TavrinChInfo::STR_NAME_ID_WITH_SIDE)), 2, 64);
}

QString Widget_SlotQHSListCell::PatchChWidget::nameText(bool* elided) const
{
    // Cleared before the early returns, so the caller gets a defined flag even when no name is
    // fitted.
    if (elided != nullptr) {
        *elided = false;
    }
    if (m_status == SlotQHSItemCache::PATCH_UNPATCHED) {
        return QStringLiteral("--------");
    }
    if (m_status != SlotQHSItemCache::PATCH_PATCHED) {
        return QString();
    }
    return fitted(getChName(), 6, 64, elided);
}

unsigned Widget_SlotQHSListCell::PatchChWidget::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    // The base class handles the change first. The texts are fetched again during painting, so a
    // repaint is enough and nothing is copied here.
    const unsigned result = UIWidgets::PAWidget::modelValueChanged(index, data);
    if (index <= 2) {
        update();
    }
    return result;
}

void Widget_SlotQHSListCell::PatchChWidget::paintEvent(QPaintEvent*)
{
    // With any other status nothing is drawn, neither dashes nor chip, and the row's background
    // stays as it is.
    if (m_status != SlotQHSItemCache::PATCH_UNPATCHED && m_status != SlotQHSItemCache::PATCH_PATCHED) {
        return;
    }
    QPainter painter(this);
    const QString chip = chipImage();
    if (!chip.isEmpty()) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(8, 38), chip);
    }
    const QColor colour(QStringLiteral("#dfdfdf"));
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(8, 4, 64, 12), categoryText(), 2, colour,
                                          Qt::AlignLeft | Qt::AlignVCenter, -1, nullptr);
    bool elided = false;
    // A name that fits is centred over its 64 pixels; a shortened one starts at the left edge.
    const QString name = nameText(&elided);
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(8, 19, 64, 14), name, 6, colour,
                                          (elided ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, -1,
                                          nullptr);
}

// --- Mute4StateButton

Widget_SlotQHSListCell::Mute4StateButton::Mute4StateButton(QWidget* parent, const QString& title, int waitMs)
    : UIWidgets::PAButton(parent, UIWidgets::PAButton::Push, title, waitMs), m_state(0)
{
    (void)changeMuteState(0);
}

unsigned int Widget_SlotQHSListCell::Mute4StateButton::changeMuteState(unsigned int state)
{
    // The check guards the lookup in kMuteLooks, which has four entries. A rejected state leaves
    // both m_state and the look untouched.
    if (state > 3) {
        return kFailed;
    }
    m_state = state;
    // The button holds a single paint state for value 0, and that state is replaced for each mute
    // state; the button's own value does not change. No repaint is asked for here, so callers do
    // it, as setMuteButton() does.
    clearStates();
    (void)addState(JVariant(0), 13, "#dadada", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts,
                   kMuteLooks[state].image, kMuteLooks[state].pressed);
    return 0;
}

// --- the row

Widget_SlotQHSListCell::Widget_SlotQHSListCell(QWidget* parent, unsigned int index, SlotQHSItemCache* item,
                                               ICallBack* callback)
    : TavrinTableCell(parent, index, item),
      m_query(::getSlotSetupUiInterface()),
      m_callback(callback),
      m_scrollWaitTime(120),
      m_pressState(PRESS_IDLE),
      m_waitTimer(0),
      m_identify(nullptr),
      m_mute(nullptr),
      m_contents(nullptr),
      m_contentsDirty(true),
      m_versionMode(false),
      m_indicators{nullptr, nullptr},
      m_patches{nullptr, nullptr},
      m_progressTimer(0),
      m_progress(nullptr),
      m_progressFrames(0)
{
    setFixedSize(kWidth, kHeight);
    setObjectName(QStringLiteral("Widget_SlotQHSListCell"));
    // A failed allocation leaves null, and paintEvent() then paints straight to the widget.
    m_contents = new (std::nothrow) QPixmap(kWidth, kHeight);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kSpeakerCellRows);
    // These lookups must follow factory.create(), which makes the children.
    m_indicators[0] = findChild<UIWidgets::PABase*>(QStringLiteral("BaseCellLedLimit"));
    m_indicators[1] = findChild<UIWidgets::PABase*>(QStringLiteral("BaseCellLedSignal"));
    m_identify = findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonCellIdentify"));
    if (m_identify != nullptr) {
        connect(m_identify, &UIWidgets::PAButton::pressed, this, &Widget_SlotQHSListCell::pressedButtonIdentify);
        connect(m_identify, &UIWidgets::PAButton::released, this, &Widget_SlotQHSListCell::releasedButtonIdentify);
    }
    m_mute = new (std::nothrow) Mute4StateButton(this, QStringLiteral("MUTE"), 120);
    if (m_mute != nullptr) {
        m_mute->setGeometry(622, 5, 80, 42);
        m_mute->setOpaquePaint(false);
        m_mute->setClickable(true);
        // The key follows no parameter of its own; its look is set through changeMuteState().
        m_mute->setUseModel(false);
        m_mute->setTitleAlign(0x84);
        connect(m_mute, &UIWidgets::PAButton::pressed, this, &Widget_SlotQHSListCell::pressedButtonMute);
        connect(m_mute, &UIWidgets::PAButton::released, this, &Widget_SlotQHSListCell::releasedButtonMute);
    }
    m_progress = new (std::nothrow) UIWidgets::PABase(this);
    if (m_progress != nullptr) {
        // Centred vertically with integer division: (51 - 30) / 2 gives y = 10.
        m_progress->setGeometry(0, (kHeight - 30) / 2, 30, 30);
        (void)m_progress->addState(JVariant(0), UIWidgets::PaintStateInfo::Image, kProgressFrames[0]);
        m_progress->setClickable(false);
        m_progress->setDebuggable(false);
        m_progress->setOpaquePaint(false);
        // Starts hidden; setProgressIndicator() shows it when the row finds its speaker
        // disconnected.
        m_progress->hide();
    }
    // The patches have to exist before the attach below, since its refresh() fills them from the
    // item. They land at x = 455 and 534, and the second ends at 613, just left of the mute key at
    // 622.
    for (int i = 0; i < 2; ++i) {
        m_patches[i] = new (std::nothrow) PatchChWidget(this, SlotQHSItemCache::PATCH_NONE, TavrinChInfo(-1, -1, false));
        if (m_patches[i] != nullptr) {
            m_patches[i]->move(455 + 79 * i, 0);
        }
    }
    (void)attachSlotQHSItemCache(index, item);
}

Widget_SlotQHSListCell::~Widget_SlotQHSListCell()
{
    // QPixmap is not a QObject and has no parent to delete it. The child widgets go with the row,
    // and the item and the callback are not deleted here.
    delete m_contents;
}

SlotQHSItemCache* Widget_SlotQHSListCell::getSlotQHSItemCache() const
{
    // Null when no item is attached or when it is of another cache type, so callers test the
    // result.
    return dynamic_cast<SlotQHSItemCache*>(itemCache());
}

unsigned int Widget_SlotQHSListCell::attachSlotQHSItemCache(unsigned int index, SlotQHSItemCache* item)
{
    (void)setIndex(static_cast<int>(index));
    // Version mode is copied here and nowhere else, so a change of the item's mode reaches the row
    // at the next attach. A null item leaves the previous mode standing.
    if (item != nullptr) {
        m_versionMode = item->versionMode();
        (void)item->refreshMeters();
    }
    (void)setItemCache(item);
    (void)refresh(false);
    // Success is reported even when refresh() failed for lack of an item.
    return 0;
}

unsigned int Widget_SlotQHSListCell::refresh(bool clearSelection)
{
    // The item must be attached first. Without one the call fails and the children keep the look
    // they had.
    SlotQHSItemCache* item = getSlotQHSItemCache();
    if (item == nullptr) {
        return kFailed;
    }
    (void)item->reload(clearSelection);
    // This comes after reload() because it reads the item's patch data. setConnected() runs last
    // and decides which of the freshly filled children are visible.
    for (unsigned int i = 0; i < 2; ++i) {
        if (m_patches[i] != nullptr) {
            (void)m_patches[i]->setPatchChInfo(item->patchStatus(i), item->outputChannel(i));
        }
    }
    (void)refreshCache();
    (void)refreshMuteButton();
    (void)updateMeters();
    (void)setConnected(item->isConnected());
    return 0;
}

unsigned int Widget_SlotQHSListCell::refreshCache()
{
    // update() alone would show the stored picture again. A change to anything paintContents()
    // draws has to come through here to be seen.
    m_contentsDirty = true;
    update();
    return 0;
}

JVariant Widget_SlotQHSListCell::getValueFromSlot(uint32_t data) const
{
    const SlotQHSItemCache* item = getSlotQHSItemCache();
    // Reads from the slot at the time of the call and not from the item's stored copy. Without an
    // item the result is a default JVariant.
    return item != nullptr ? SlotQHSItemCache::readSlot(m_query, item->target(), data) : JVariant();
}

bool Widget_SlotQHSListCell::getSlotValueBool(uint32_t data) const
{
    const JVariant value = getValueFromSlot(data);
    // A value that could not be read counts as false, so mute, limit and signal show as off.
    return value.isValid() && value.toUInt32(nullptr) != 0;
}

unsigned int Widget_SlotQHSListCell::setMuteButton(bool pending)
{
    if (m_mute == nullptr) {
        return kFailed;
    }
    // The on bit is read fresh from the slot and only the pending bit comes from the caller. Muted
    // with a change pending gives 2 * 1 + 1 = 3.
    const unsigned int on = getSlotValueBool(SlotQHSItemCache::DATA_MUTE_ON) ? 1u : 0u;
    (void)m_mute->changeMuteState(2 * on + (pending ? 1u : 0u));
    m_mute->update();
    return 0;
}

unsigned int Widget_SlotQHSListCell::refreshMuteButton()
{
    // Passes the current pending bit back in, so a refresh does not end a pending change. That
    // takes a call to setMuteButton(false).
    return m_mute != nullptr ? setMuteButton(m_mute->isHandled()) : kFailed;
}

unsigned int Widget_SlotQHSListCell::updateMeters()
{
    // Without the query interface the indicators keep their last state instead of going dark.
    if (m_query == nullptr) {
        return kFailed;
    }
    return setMeters(getSlotValueBool(SlotQHSItemCache::DATA_LIMIT), getSlotValueBool(SlotQHSItemCache::DATA_SIGNAL));
}

unsigned int Widget_SlotQHSListCell::setMeters(bool limit, bool signal)
{
    SlotQHSItemCache* item = getSlotQHSItemCache();
    if (item == nullptr) {
        return kFailed;
    }
    const bool on[2] = {limit, signal};
    const char* const images[2][2] = {{":/Setting/Slot/slot_qhs_list_limit_off", ":/Setting/Slot/slot_qhs_list_limit_on"},
                                      {":/Setting/Slot/slot_qhs_list_signal_off", ":/Setting/Slot/slot_qhs_list_signal_on"}};
    for (unsigned int i = 0; i < 2; ++i) {
        const unsigned char state = on[i] ? 1 : 0;
        // The last shown state is kept in the item, and an equal one is skipped. Meters may be
        // updated often, and this avoids setting an image and repainting for nothing.
        if (m_indicators[i] == nullptr || item->meterState(i) == state) {
            continue;
        }
        // The stored state is set together with the image; if one were changed without the other,
        // the comparison above would skip updates that are needed.
        item->setMeterState(i, state);
        (void)m_indicators[i]->addState(JVariant(0), UIWidgets::PaintStateInfo::Image, images[i][state]);
        m_indicators[i]->update();
    }
    return 0;
}

unsigned int Widget_SlotQHSListCell::setConnected(bool connected)
{
    // In version mode the version texts take this space: they span x = 272 to 343 and the
    // indicators 283 to 338.
    for (UIWidgets::PABase* indicator : m_indicators) {
        if (indicator != nullptr) {
            indicator->setVisible(connected && !m_versionMode);
        }
    }
    if (m_identify != nullptr) {
        m_identify->setVisible(connected);
    }
    for (PatchChWidget* patch : m_patches) {
        if (patch != nullptr) {
            patch->setVisible(connected);
        }
    }
    (void)updateVisibledMuteButton(!connected);
    (void)setProgressIndicator(connected);
    return 0;
}

unsigned int Widget_SlotQHSListCell::updateVisibledMuteButton(bool hide)
{
    if (m_mute == nullptr) {
        return kFailed;
    }
    const SlotQHSItemCache* item = getSlotQHSItemCache();
    // Three things have to hold: the caller does not hide it, the item itself says it is
    // connected, and the slot reports mute as enabled. setConnected() passes the inverse of its
    // argument as hide.
    m_mute->setVisible(!hide && item != nullptr && item->isConnected() &&
                       getSlotValueBool(SlotQHSItemCache::DATA_MUTE_ENABLED));
    return 0;
}

void Widget_SlotQHSListCell::stopTimer(int& id)
{
    // Zero stands for no timer, which is also what startTimer() returns on failure. Clearing the
    // id after the kill matters because Qt may give the same number to a later timer.
    if (id != 0) {
        killTimer(id);
        id = 0;
    }
}

unsigned int Widget_SlotQHSListCell::setProgressIndicator(bool connected)
{
    // Any running timer is stopped first, so repeated calls while disconnected do not leave
    // several timers ticking.
    stopTimer(m_progressTimer);
    if (m_progress == nullptr) {
        return kFailed;
    }
    if (connected) {
        m_progress->hide();
        return 0;
    }
    m_progressTimer = startTimer(kProgressStepMs, Qt::CoarseTimer);
    // Without a timer the spinner would stand still, so it is hidden and the call fails.
    if (m_progressTimer == 0) {
        m_progress->hide();
        return kFailed;
    }
    m_progressFrames = 0;
    m_progress->show();
    return 0;
}

unsigned int Widget_SlotQHSListCell::updateProgressIndicator()
{
    if (m_progress == nullptr) {
        return kFailed;
    }
    // isVisibleTo() asks whether the spinner would show if the row did, so the frame goes on
    // changing while the row's own parent is hidden.
    if (m_progress->isVisibleTo(this)) {
        // The wall clock picks the frame, so every spinner turns in step.
        const qint64 frame = (QDateTime::currentMSecsSinceEpoch() % 792) / kProgressStepMs;
        (void)m_progress->addState(JVariant(0), UIWidgets::PaintStateInfo::Image, kProgressFrames[frame]);
        m_progress->update();
        ++m_progressFrames;
    }
    return 0;
}

unsigned int Widget_SlotQHSListCell::stopProgress()
{
    // Ends the ticking but does not hide the spinner, which stays on its last frame;
    // setProgressIndicator(false) starts it again.
    stopTimer(m_progressTimer);
    return 0;
}

unsigned int Widget_SlotQHSListCell::setIdentifyButton(bool selected, bool on)
{
    if (m_identify == nullptr) {
        return kFailed;
    }
    // The single state is rebuilt each time. The on flag changes just the title colour, while
    // selected picks the pair of images.
    m_identify->clearStates();
    (void)m_identify->addState(
        JVariant(0), 13, on ? "#181818" : "#dadada", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts,
        selected ? ":/Setting/Slot/slot_qhs_list_identify_off_sel" : ":/Setting/Slot/slot_qhs_list_identify_off",
        selected ? ":/Setting/Slot/slot_qhs_list_identify_on_handled_sel"
                 : ":/Setting/Slot/slot_qhs_list_identify_on_handled");
    m_identify->update();
    return 0;
}

void Widget_SlotQHSListCell::pressedButtonIdentify(UIWidgets::PAButton*)
{
    (void)setIdentifyButton(isSelected(), true);
    // The look has already changed by now, so the key reacts even without an item or a callback.
    // The release slot sends the matching false, so Identify is requested for as long as the key
    // is held.
    const SlotQHSItemCache* item = getSlotQHSItemCache();
    if (item != nullptr && m_callback != nullptr) {
        (void)m_callback->setIdentify(item->target(), item->machineID(), true);
    }
}

void Widget_SlotQHSListCell::releasedButtonIdentify(UIWidgets::PAButton*)
{
    (void)setIdentifyButton(isSelected(), false);
    const SlotQHSItemCache* item = getSlotQHSItemCache();
    if (item != nullptr && m_callback != nullptr) {
        (void)m_callback->setIdentify(item->target(), item->machineID(), false);
    }
}

void Widget_SlotQHSListCell::pressedButtonMute(UIWidgets::PAButton* pButton)
{
    TavrinUserLevelFacade rights;
    // Rights are checked before anything else, so a refused press changes neither the look nor the
    // speaker and shows a warning.
    if (!rights.isPermitted(kRightSlotSetup, 0)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    // While a change is pending further presses are dropped, so a quick double press cannot send
    // two opposite requests.
    if (pButton == nullptr || pButton != m_mute || m_mute->isHandled()) {
        return;
    }
    const SlotQHSItemCache* item = getSlotQHSItemCache();
    if (item == nullptr || m_query == nullptr) {
        return;
    }
    (void)setMuteButton(true);
    // The wanted state is the opposite of what the slot reports now. With mute on, the key moves
    // to state 3 and the callback receives false; the on bit follows once the slot itself reports
    // the change.
    const bool on = getSlotValueBool(SlotQHSItemCache::DATA_MUTE_ON);
    if (m_callback != nullptr) {
        (void)m_callback->setMute(item->target(), item->machineID(), !on);
    }
}

// Mute acts on the press, so its release needs no work.
void Widget_SlotQHSListCell::releasedButtonMute(UIWidgets::PAButton*)
{
}

void Widget_SlotQHSListCell::pressedEvent()
{
    // The signal goes out before the repaint is requested; update() merely schedules it, so slots
    // run first.
    emit pressed(this, index());
    update();
}

void Widget_SlotQHSListCell::releasedEvent()
{
    emit released(this, index());
    update();
}

void Widget_SlotQHSListCell::timerEvent(QTimerEvent* event)
{
    if (event == nullptr) {
        return;
    }
    if (event->timerId() == m_waitTimer && m_waitTimer != 0) {
        // Timers from startTimer() repeat, so this one is killed at its first tick. Otherwise a
        // held press would be reported again every 120 ms.
        stopTimer(m_waitTimer);
        m_pressState = PRESS_PRESSED;
        pressedEvent();
    } else if (event->timerId() == m_progressTimer && m_progressTimer != 0) {
        (void)updateProgressIndicator();
    } else {
        // Ids that belong to neither timer go to the base class, which may run timers of its own.
        TavrinTableCell::timerEvent(event);
    }
}

void Widget_SlotQHSListCell::mousePressEvent(QMouseEvent* event)
{
    if (event == nullptr) {
        return;
    }
    // Kept as the origin from which mouseMoveEvent() measures the drag.
    m_pressPosition = event->pos();
    // A wait of 0 turns the delay off: the press is reported at once and can no longer become a
    // drag.
    if (m_scrollWaitTime == 0) {
        m_pressState = PRESS_PRESSED;
        pressedEvent();
    } else {
        // A second press during the wait restarts it instead of leaving the first timer running
        // without an owner.
        stopTimer(m_waitTimer);
        m_waitTimer = startTimer(static_cast<int>(m_scrollWaitTime), Qt::CoarseTimer);
        if (m_waitTimer != 0) {
            m_pressState = PRESS_WAITING;
        } else {
            jlib_cfg_devicelog_head(__FILE__, __LINE__);
            jlib_cfg_devicelog_msg("<< PAButton::mousePressEvent - couldn't start timer\n");
        }
    }
    // An ignored mouse event is passed on by Qt to the parent widget, which is what lets a
    // surrounding list follow a drag that starts on the row.
    event->ignore();
}

void Widget_SlotQHSListCell::mouseMoveEvent(QMouseEvent* event)
{
    if (event == nullptr) {
        return;
    }
    if (m_pressState == PRESS_WAITING) {
        // The distance is horizontal plus vertical travel and has to exceed 10. A move of 6 and 4
        // still waits; 6 and 5 makes 11 and starts a drag, which cancels the press.
        if ((event->pos() - m_pressPosition).manhattanLength() > kDragDistance) {
            stopTimer(m_waitTimer);
            m_pressState = PRESS_DRAGGING;
            event->ignore();
        }
    } else if (m_pressState == PRESS_DRAGGING) {
        event->ignore();
    }
}

void Widget_SlotQHSListCell::mouseReleaseEvent(QMouseEvent* event)
{
    // A copy is used for the whole release, since the signals below run connected slots before the
    // state is reset.
    const int state = m_pressState;
    if (state == PRESS_WAITING) {
        // The button came up before the wait ended, so press and release are reported back to back
        // and a short tap is not lost. The timer has to be stopped first or it would report a
        // second press.
        stopTimer(m_waitTimer);
        pressedEvent();
        releasedEvent();
    } else if (state == PRESS_PRESSED) {
        releasedEvent();
    }
    if (event != nullptr && state != PRESS_IDLE) {
        event->ignore();
    }
    // Reached from each state, including a drag, which ends without any signal.
    m_pressState = PRESS_IDLE;
}

QString Widget_SlotQHSListCell::firstLine() const
{
    const SlotQHSItemCache* item = getSlotQHSItemCache();
    // Three hex digits hold at most 0xFFF, so a larger ID leaves the whole line empty, as an
    // unknown speaker type or a missing model name does.
    if (item == nullptr || item->speakerType() == SlotQHSItemCache::SPEAKER_UNKNOWN || item->deviceID() > 0xFFF) {
        return QString();
    }
    const QString model = text(item->modelName());
    if (model.isEmpty()) {
        return QString();
    }
    // An ID of 0x2A becomes [02A] and a space. The longest result is 6 characters, well within the
    // 16 bytes.
    char prefix[16] = {0};
    (void)std::snprintf(prefix, sizeof(prefix), "[%03X] ", static_cast<unsigned int>(item->deviceID()));
    return QString::fromLatin1(prefix) + fitted(model, 6, 155);
}

unsigned int Widget_SlotQHSListCell::paintContents(QPainter& painter)
{
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0),
                                           isSelected() ? QStringLiteral(":/Setting/Slot/slot_qhs_list_cell_selected")
                                                        : QStringLiteral(":/Setting/Slot/slot_qhs_list_cell"));
    const SlotQHSItemCache* item = getSlotQHSItemCache();
    // The background is already drawn, so a row without an item still shows an empty cell while
    // the call fails.
    if (item == nullptr) {
        return kFailed;
    }
    // Two-way speakers have their own icon, and every other known type gets the sub icon.
    if (item->speakerType() != SlotQHSItemCache::SPEAKER_UNKNOWN) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(35, 2),
                                               item->speakerType() == SlotQHSItemCache::SPEAKER_TWO_WAY
                                                   ? QStringLiteral(":/Setting/Slot/slot_qhs_list_icon_spk_2way")
                                                   : QStringLiteral(":/Setting/Slot/slot_qhs_list_icon_spk_sub"));
    }
    const bool connected = item->isConnected();
    // A disconnected speaker keeps its name and label, but in grey.
    const QColor colour(QString::fromLatin1(connected ? "#dfdfdf" : "#808080"));
    const unsigned int font = isSelected() ? 7 : 6;
    const unsigned int left = Qt::AlignLeft | Qt::AlignVCenter;
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(82, 7, 155, 16), firstLine(), font, colour, left, -1, nullptr);
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(82, 27, 165, 16), fitted(text(item->deviceLabel()), font, 165),
                                          font, colour, left, -1, nullptr);
    if (connected && m_versionMode) {
        (void)UIWidgets::DrawHelper::drawText(painter, QRect(245, 8, 39, 12), QStringLiteral("Version"), 1, colour,
                                              left, -1, nullptr);
        (void)UIWidgets::DrawHelper::drawText(painter, QRect(245, 20, 39, 12), QStringLiteral("Dante"), 1, colour,
                                              left, -1, nullptr);
        // The order is model, Dante software, Dante firmware. The firmware version arrives as a
        // variant and is converted first.
        const QString values[3] = {text(item->modelVersion()), danteVersion(item->danteSoftwareVersion()),
                                   danteVersion(item->danteFirmwareVersion().toUInt32(nullptr))};
        // The lines lie 12 pixels apart at y = 8, 20 and 32, the first two level with the
        // headings.
        for (int i = 0; i < 3; ++i) {
            (void)UIWidgets::DrawHelper::drawText(painter, QRect(272, 8 + 12 * i, 71, 12), fitted(values[i], 1, 71), 1,
                                                  colour, Qt::AlignRight | Qt::AlignVCenter, -1, nullptr);
        }
    }
    // The padlock lies where the spinner turns, at the left edge. They do not meet, because the
    // spinner shows for a disconnected row and the padlock for a connected one.
    if (connected && item->isLocked()) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(12, 14), QStringLiteral(":/Setting/Slot/icon_padlock_red"));
    }
    // The icon at x = 249 would cover the version headings that start at 245, so it is left out in
    // version mode.
    if (connected && !m_versionMode && item->hasAlert()) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(249, 13), QStringLiteral(":/Setting/Slot/slot_icon_error"));
    }
    return 0;
}

void Widget_SlotQHSListCell::paintEvent(QPaintEvent*)
{
    if (m_contents == nullptr) {
        QPainter painter(this);
        (void)paintContents(painter);
        return;
    }
    if (m_contentsDirty) {
        // The pixmap must be made transparent first, since a new one has undefined content and a
        // used one still holds the old texts under the new.
        m_contents->fill(QColor(0, 0, 0, 0));
        // The inner painter ends with this block, before the pixmap is drawn below; a pixmap
        // should not be read while a painter is still active on it.
        QPainter inner(m_contents);
        (void)paintContents(inner);
        m_contentsDirty = false;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, *m_contents);
}

}  // namespace TAVRIN
