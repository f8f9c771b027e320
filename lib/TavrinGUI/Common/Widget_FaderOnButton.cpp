/*
 * Decides what an ON key shows and what a press on it changes. refreshEvent binds the parameters
 * of the current channel and works out two cached reasons for silence, a DCA that is off and an
 * active mute; modelValueChanged keeps that cache up to date afterwards. isBlink combines the
 * cache with the on parameter, and changeState and shownState branch on the same facts, so the two
 * have to be changed together. The constructor binds just the target bus and the DCA states, so
 * refreshEvent, directly or through setChInfo, has to run before the key follows a channel.
 */
#include "TavrinGUI/Common/Widget_FaderOnButton.h"

#include <QPaintEvent>
#include <QPainter>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinGUI/Common/TavrinChOnBlinkTimer.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

namespace {

const unsigned int kMaxTarget = 16;

// Per channel category: the mute-group kind, whether the ON key follows the
// send to the sends-on-fader bus, and the node of the mute and DCA arrays.
struct OnButtonRow {
    int muteGroup;
    bool followsSendsOnFader;
    const char* node;
};
// The row position is the channel category number, so the order must follow the category
// enumeration. Mute group 2 equals MUTE_KIND_NONE; those rows carry no node, and refreshEvent then
// clears the mute and DCA bindings.
const OnButtonRow kOnButtonRows[TavrinChInfo::CHCAT_NUM] = {
    {2, false, nullptr},         {2, false, nullptr},         {2, false, nullptr},
    {0, true, "InputChannel"},   {0, true, "InputChannel"},   {0, true, "StInChannel"},
    {1, true, "FxRtnChannel"},   {2, false, nullptr},         {2, false, nullptr},
    {2, false, nullptr},         {2, false, nullptr},         {2, false, nullptr},
    {2, false, nullptr},         {2, false, nullptr},         {2, false, nullptr},
};

const OnButtonRow& onButtonRowOf(int category)
{
    // A category outside the table gets the same row as a channel without mute handling, so
    // callers need no range check.
    static const OnButtonRow none = {2, false, nullptr};
    return category >= 0 && category < TavrinChInfo::CHCAT_NUM ? kOnButtonRows[category] : none;
}

// The mute masters that silence a channel of each mute-group kind; masters
// 0 and 1 silence every channel of their kind, 2 to 5 the assigned ones.
const unsigned int kMasters[2][5] = {{0, 2, 3, 4, 5}, {1, 2, 3, 4, 5}};
// Subtracting this from a master number gives the column in the assign array: master 3 uses column
// 1.
const unsigned int kFirstGroupMaster = 2;

// The send to a sends-on-fader target bus (1 to 16).
QString sendAddress(unsigned int target)
{
    // Targets 9 to 14 step by two: 9 gives ToStMix:0, 10 gives ToStMix:2 and 14 gives ToStMix:10.
    // The last return takes 15 and 16 as ToFX:0 and ToFX:1. Target 0 must not come here, since the
    // unsigned subtraction would wrap; refreshEvent asks isSendOnFaderMode first, which rules it
    // out.
    if (target >= 1 && target <= 8) {
        return QStringLiteral("/ToMix:%0/On:0").arg(target - 1);
    }
    if (target >= 9 && target <= 14) {
        return QStringLiteral("/ToStMix:%0/On:0").arg(2 * (target - 9));
    }
    return QStringLiteral("/ToFX:%0/On:0").arg(target - 15);
}

}  // namespace

Widget_FaderOnButton::Widget_FaderOnButton(UIWidgets::PAWidget* parent, const TavrinChInfo& chInfo,
                                           const QVector<UIWidgets::PaintStateInfo>& states, Behavior behavior,
                                           int repeatWaitTime)
    : UIWidgets::PAButton(parent, Toggle, QString(), repeatWaitTime),
      m_ChInfo(chInfo),
      m_States(states),
      m_Behavior(behavior),
      m_MuteGroup(MUTE_KIND_NONE),
      m_BlinkRegistered(false),
      m_StateCache(0),
      m_FxSendBlocked(false),
      m_SendsOnFaderTarget(0)
{
    setObjectName(QStringLiteral("Widget_FaderOnButton"));
    // The vector position becomes the state value, so the 0 and 1 of shownState pick the first and
    // second entry.
    for (int i = 0; i < m_States.size(); ++i) {
        const UIWidgets::PaintStateInfo& s = m_States[i];
        // A named local, because constData points into it and must stay valid through the addState
        // call. An invalid colour ends up as a null pointer.
        const QByteArray colour = s.textColor.isValid() ? s.textColor.name().toLatin1() : QByteArray();
        (void)addState(JVariant(i), s.fontId, colour.isEmpty() ? nullptr : colour.constData(), s.image,
                       s.imageHandled, s.imageType, s.background, s.backgroundHandled);
    }
    setParameterName(QStringLiteral("/ConsoleSetup/Common:0/SendsOnFader:0/TargetBus:0"), PRM_SOF_TARGET, true);
    MMSFUNC::FieldCollectionForZQ fields;
    (void)m_DCAOn.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_MIXING, "Mixing", "DCA/Fader/On");
    setParameterName(QStringLiteral("/Mixing/DCA/Fader/On"), PRM_DCA_ON, true);
    // The cast picks the overload of update without arguments. On each blink signal the key
    // repaints, and shownState then reads the current phase from the timer.
    connect(TavrinChOnBlinkTimer::getInstance(), &TavrinChOnBlinkTimer::blink, this,
            static_cast<void (QWidget::*)()>(&QWidget::update));
    setOpaquePaint(false);
}

Widget_FaderOnButton::~Widget_FaderOnButton()
{
    // A button that goes while blinking must not keep the shared timer alive.
    if (m_BlinkRegistered) {
        (void)TavrinChOnBlinkTimer::getInstance()->stop();
        m_BlinkRegistered = false;
    }
}

unsigned int Widget_FaderOnButton::setChInfo(const TavrinChInfo& chInfo)
{
    m_ChInfo = chInfo;
    return refreshEvent();
}

unsigned int Widget_FaderOnButton::channelIndex() const
{
    // A negative id counts as 0, so the unsigned sum cannot wrap to a huge index. If the first
    // block had 32 inputs, id 3 of the second block would give 35.
    const int id = m_ChInfo.getId() < 0 ? 0 : m_ChInfo.getId();
    return static_cast<unsigned int>(id) +
           (m_ChInfo.getCategory() == TavrinChInfo::CHCAT_INPUT_EXT ? TavrinChInfo::getInputChNum() : 0u);
}

unsigned int Widget_FaderOnButton::refreshEvent()
{
    // A channel without mute handling does not set the bits below, so the cache is emptied here or
    // it would keep the reasons of the channel shown before.
    m_StateCache = 0;
    (void)updateSendsOnFaderMode();

    const int category = m_ChInfo.getCategory();
    const QString node = QString::fromStdString(m_ChInfo.toString(TavrinChInfo::STR_ADDRESS));
    QString on = QString::fromLatin1("");
    if (category == TavrinChInfo::CHCAT_MONITOR) {
        on = QStringLiteral("/Setup/Monitor:0/Out:0/On:0");
    } else if (m_ChInfo.isValid() && !node.isEmpty()) {
        on = QStringLiteral("/Mixing/") + node +
             (isSendOnFaderMode() ? sendAddress(getSendsOnFaderTarget()) : QStringLiteral("/Fader:0/On:0"));
    }
    // A channel without a node (no strip, roll-out) binds nothing.
    setParameterName(on, PRM_ON, true);

    // isMuteOn picks its masters by m_MuteGroup, so the group must be known before the cache is
    // filled below.
    m_MuteGroup = getMuteGroup(category);
    const OnButtonRow& row = onButtonRowOf(category);
    if (m_MuteGroup != MUTE_KIND_NONE && row.node != nullptr && m_ChInfo.isValid()) {
        MMSFUNC::FieldCollectionForZQ fields;
        const QString n = QString::fromLatin1(row.node);
        const QByteArray dca = (n + QStringLiteral("/DCAGroup/Assign")).toLatin1();
        const QByteArray mute = (n + QStringLiteral("/MuteGroup/Assign")).toLatin1();
        (void)m_DCAAssign.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_MIXING, "Mixing", dca.constData());
        (void)m_MuteAssign.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_MIXING, "Mixing",
                                      mute.constData());
        (void)m_MuteMasters.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_SETUP, "Setup", "MuteMaster/On");
        setParameterName(QStringLiteral("/Mixing/") + n + QStringLiteral("/DCAGroup/Assign"), PRM_DCA_ASSIGN, true);
        setParameterName(QStringLiteral("/Mixing/") + n + QStringLiteral("/MuteGroup/Assign"), PRM_MUTE_ASSIGN, true);
        setParameterName(QStringLiteral("/Setup/MuteMaster/On"), PRM_MUTE_MASTERS, true);
        setParameterName(QStringLiteral("/Setup/MuteSafe:0/") + node + QStringLiteral("/On:0"), PRM_MUTE_SAFE, true);
        setParameterName(QStringLiteral("/Volatile/MuteTemporaryOff:0/") + node + QStringLiteral("/On:0"),
                         PRM_TEMPORARY_ON, true);
        // Both checks read through the addresses and the mute-safe slot bound just above, so they
        // have to come after the binding.
        setStateCache(isDCAChOff(), CACHE_DCA_OFF);
        setStateCache(isMuteOn(), CACHE_MUTED);
    } else {
        // No mute handling: nothing of an earlier channel stays bound.
        m_DCAAssign.clear();
        m_MuteAssign.clear();
        m_MuteMasters.clear();
        for (unsigned int index : {PRM_MUTE_MASTERS, PRM_MUTE_SAFE, PRM_TEMPORARY_ON, PRM_DCA_ASSIGN,
                                   PRM_MUTE_ASSIGN}) {
            setParameterName(QString(""), index, false);
        }
    }
    // Also for a channel without mute handling: a registration of the
    // channel shown before is given back.
    (void)updateBlinkTimer();
    update();
    return 0;
}

unsigned int Widget_FaderOnButton::updateSendsOnFaderMode()
{
    if (m_Behavior != BehaviorSendsOnFader) {
        return 0;
    }
    // An effect return is blocked on targets 15 and 16: the widget is disabled, changeState
    // ignores a press and shownState reports 1. The flag is reset first so that a later channel or
    // target releases the key again.
    m_FxSendBlocked = false;
    m_SendsOnFaderTarget = getSendsOnFaderTarget();
    if ((m_SendsOnFaderTarget == 15 || m_SendsOnFaderTarget == 16) &&
        m_ChInfo.getCategory() == TavrinChInfo::CHCAT_FX_RTN) {
        m_FxSendBlocked = true;
    }
    setUseModel(!m_FxSendBlocked);
    setEnabled(!m_FxSendBlocked);
    return 0;
}

bool Widget_FaderOnButton::isSendOnFaderMode() const
{
    // Categories whose row does not follow the sends keep their own fader address even while a
    // target bus is chosen.
    return m_Behavior == BehaviorSendsOnFader && onButtonRowOf(m_ChInfo.getCategory()).followsSendsOnFader &&
           getSendsOnFaderTarget() != 0;
}

unsigned int Widget_FaderOnButton::getSendsOnFaderTarget() const
{
    const unsigned int target = modelValueUInt(PRM_SOF_TARGET);
    // A value above 16 is cut to 16, which keeps sendAddress within its two FX sends. 0 means that
    // no target bus is chosen.
    return target > kMaxTarget ? kMaxTarget : target;
}

int Widget_FaderOnButton::getMuteGroup(int category) const
{
    return onButtonRowOf(category).muteGroup;
}

unsigned int Widget_FaderOnButton::setTemporaryChOn(bool on)
{
    (void)setModelValue(JVariant(static_cast<unsigned char>(on ? 1 : 0)), PRM_TEMPORARY_ON);
    return 0;
}

unsigned int Widget_FaderOnButton::readFlag(MMSFUNC::MMSAddress& address, unsigned int c0, unsigned int c1)
{
    JVariant value;
    (void)address.setChVector(c0, c1, 0, 0, 0);
    // A failed read counts as a flag that is not set, so an assignment or mute master that cannot
    // be read is not taken as active.
    if ((address.getValue(value) & kFail) != 0) {
        return 0;
    }
    return value.toUInt32();
}

bool Widget_FaderOnButton::isDCAChOff()
{
    const unsigned int channel = channelIndex();
    const unsigned int count = TavrinChInfo::getDCAChNum(false);
    for (unsigned int dca = 0; dca < count; ++dca) {
        // One assigned DCA that is off is enough. Its on flag is read only when the channel is
        // assigned to it.
        if (readFlag(m_DCAAssign, channel, dca) != 0 && readFlag(m_DCAOn, dca, 0) == 0) {
            return true;
        }
    }
    return false;
}

bool Widget_FaderOnButton::isMuteOn()
{
    // Mute safe wins over the masters. The group test also guards the kMasters lookup, which has
    // rows for kinds 0 and 1 only.
    if (isMuteSafe() || m_MuteGroup == MUTE_KIND_NONE || m_MuteGroup < 0) {
        return false;
    }
    const unsigned int channel = channelIndex();
    for (unsigned int master : kMasters[m_MuteGroup]) {
        if (readFlag(m_MuteMasters, master, 0) == 0) {
            continue;
        }
        // Master 0 or 1 silences the channel without an assignment; master 4 does so only if
        // assign column 2 of the channel is set.
        if (master < kFirstGroupMaster || readFlag(m_MuteAssign, channel, master - kFirstGroupMaster) != 0) {
            return true;
        }
    }
    return false;
}

void Widget_FaderOnButton::setStateCache(bool on, uint8_t mask)
{
    m_StateCache = on ? uint8_t(m_StateCache | mask) : uint8_t(m_StateCache & ~mask);
}

bool Widget_FaderOnButton::isBlink() const
{
    if (!isChOn()) {
        return false;
    }
    // Temporary on lifts a mute but not a DCA that is off, so the DCA is tested first and without
    // looking at it.
    if (isStateCache(CACHE_DCA_OFF)) {
        return true;
    }
    return isStateCache(CACHE_MUTED) && !isTemporaryChOn();
}

unsigned int Widget_FaderOnButton::updateBlinkTimer()
{
    const bool blink = isBlink();
    // Start and stop are called only when the blink state flips, so this button holds at most one
    // registration and each stop matches an earlier start.
    if (blink && !m_BlinkRegistered) {
        (void)TavrinChOnBlinkTimer::getInstance()->start();
    } else if (!blink && m_BlinkRegistered) {
        (void)TavrinChOnBlinkTimer::getInstance()->stop();
    }
    m_BlinkRegistered = blink;
    return 0;
}

bool Widget_FaderOnButton::isDisplayCategory() const
{
    return m_ChInfo.IsInputChannel() || m_ChInfo.IsOutputChannel();
}

unsigned Widget_FaderOnButton::changeState(int index, bool write)
{
    // With a target bus chosen the silence cache is ignored. Otherwise, except for BehaviorDirect,
    // a DCA that is off swallows the press, and a mute turns it into a toggle of temporary on that
    // leaves the on parameter as it is.
    if (m_Behavior == BehaviorSendsOnFader && m_SendsOnFaderTarget != 0) {
        if (m_FxSendBlocked) {
            return 0;
        }
    } else if (m_Behavior != BehaviorDirect) {
        if (isStateCache(CACHE_DCA_OFF)) {
            return 0;
        }
        if (isStateCache(CACHE_MUTED)) {
            (void)setTemporaryChOn(!isTemporaryChOn());
            (void)updateBlinkTimer();
            return 0;
        }
    }
    (void)UIWidgets::PAButton::changeState(index, write);
    (void)updateBlinkTimer();
    return 0;
}

unsigned Widget_FaderOnButton::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = UIWidgets::PAButton::modelValueChanged(index, data);
    // Only the cache bit that the changed slot can affect is worked out again. The timer check
    // below runs for each change, because on and temporary on decide the blinking too.
    if (index == PRM_MUTE_MASTERS || index == PRM_MUTE_SAFE || index == PRM_MUTE_ASSIGN) {
        setStateCache(isMuteOn(), CACHE_MUTED);
    } else if (index == PRM_DCA_ON || index == PRM_DCA_ASSIGN) {
        setStateCache(isDCAChOff(), CACHE_DCA_OFF);
    }
    (void)updateBlinkTimer();
    return result;
}

int Widget_FaderOnButton::shownState() const
{
    if (!isDisplayCategory()) {
        return -1;
    }
    if (m_Behavior == BehaviorSendsOnFader && m_SendsOnFaderTarget != 0) {
        if (m_FxSendBlocked) {
            return 1;
        }
        const int state = currentState();
        // A negative state would be taken by paintEvent as a channel without strip, so it is shown
        // as off.
        return state < 0 ? 0 : state;
    }
    if (isBlink()) {
        return TavrinChOnBlinkTimer::getInstance()->blinkValue() ? 1 : 0;
    }
    // Blinking has been ruled out above, so a muted channel that gets here is off or has temporary
    // on. The key then shows temporary on, not the on parameter.
    if (isStateCache(CACHE_MUTED)) {
        return isTemporaryChOn() ? 1 : 0;
    }
    return isChOn() ? 1 : 0;
}

void Widget_FaderOnButton::paintEvent(QPaintEvent* event)
{
    if (event == nullptr) {
        return;
    }
    QPainter painter(this);
    const QRect area = rect();
    const int state = shownState();
    if (state < 0) {
        if (!m_States.isEmpty()) {
            (void)UIWidgets::DrawHelper::drawBackground(painter, area, m_States[0].imageType, m_States[0].background);
        }
        return;
    }
    if (!isEnabled()) {
        painter.fillRect(area, QColor(QStringLiteral("#444444")));
        // Set after the fill, so the grey stays solid and only the button drawn on it is faded.
        painter.setOpacity(0.3);
    }
    if (state < m_States.size()) {
        (void)UIWidgets::DrawHelper::drawButton(painter, area, 0x84, QStringLiteral("ON"), m_States[state],
                                                isHandled());
    }
}

}  // namespace TAVRIN
