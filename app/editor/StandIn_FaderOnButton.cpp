/*
 * Draws an ON button and binds it to the parameter it switches. The constructor binds the
 * sends-on-fader target under its own index, and refreshEvent() reads that target together with
 * the channel to choose the address behind index 0. setChInfo() swaps the channel and runs
 * refreshEvent() again, so the address and the blocked flag follow the channel. paintEvent() works
 * from the same channel and flag, and so must come after a refresh to show the right state.
 */
#include "StandIn_FaderOnButton.h"

#include <QPainter>

#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

namespace {

// The target bus is bound under this index, apart from index 0, so that refreshEvent() can rebind
// the switch without losing the target.
const unsigned int kTarget = 4;

// The test is a range, so it holds only while the categories from CHCAT_INPUT to CHCAT_FX_RTN stay
// next to each other in TavrinChInfo.
bool followsSendsOnFader(int category)
{
    return category >= TavrinChInfo::CHCAT_INPUT && category <= TavrinChInfo::CHCAT_FX_RTN;
}

} // namespace

StandIn_FaderOnButton::StandIn_FaderOnButton(UIWidgets::PAWidget* parent, const TavrinChInfo& channel,
                                             const QVector<UIWidgets::PaintStateInfo>& states, Behavior behavior,
                                             int repeatWaitTime)
    : UIWidgets::PAButton(parent, Toggle, QString(), repeatWaitTime), m_channel(channel), m_behavior(behavior),
      m_fxSendBlocked(false)
{
    setObjectName(QStringLiteral("Widget_FaderOnButton"));
    // The position in the list becomes the state's value: the first entry is drawn for 0 and the
    // second for 1. The order of the caller's list therefore matters.
    for (int i = 0; i < states.size(); ++i) {
        const UIWidgets::PaintStateInfo& s = states[i];
        // The byte array must outlive the addState() call, which gets a bare pointer into it.
        const QByteArray colour = s.textColor.name().toLatin1();
        (void)addState(JVariant(static_cast<unsigned int>(i)), s.fontId, colour.constData(), s.image, s.imageHandled,
                       s.imageType, s.background, s.backgroundHandled);
    }
    setParameterName(QStringLiteral("/ConsoleSetup/Common:0/SendsOnFader:0/TargetBus:0"), kTarget, true);
    setOpaquePaint(false);
}

unsigned int StandIn_FaderOnButton::setChInfo(const TavrinChInfo& channel)
{
    m_channel = channel;
    return refreshEvent();
}

unsigned int StandIn_FaderOnButton::getSendsOnFaderTarget() const
{
    // Values above 16 count as 16, so the address arithmetic in refreshEvent() never sees a larger
    // one; 20 reads as 16.
    const unsigned int target = modelValueUInt(kTarget);
    return target > 16 ? 16 : target;
}

bool StandIn_FaderOnButton::isSendOnFaderMode() const
{
    return m_behavior == BehaviorSendsOnFader && followsSendsOnFader(m_channel.getCategory()) &&
           getSendsOnFaderTarget() != 0;
}

// Works out the blocked flag first, since both the model use and the enabled state hang on it,
// then builds the address and binds it to index 0.
unsigned int StandIn_FaderOnButton::refreshEvent()
{
    const unsigned int target = getSendsOnFaderTarget();
    // An FX return may not send to targets 15 and 16, the ones that lead to /ToFX below. The
    // button is then disabled and cut off from the model.
    m_fxSendBlocked = m_behavior == BehaviorSendsOnFader && (target == 15 || target == 16) &&
                      m_channel.getCategory() == TavrinChInfo::CHCAT_FX_RTN;
    setUseModel(!m_fxSendBlocked);
    setEnabled(!m_fxSendBlocked);
    QString address;
    if (m_channel.getCategory() == TavrinChInfo::CHCAT_MONITOR) {
        address = QStringLiteral("/Setup/Monitor:0/Out:0/On:0");
    } else {
        address = QString::fromStdString(m_channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
        if (!isSendOnFaderMode()) {
            // isSendOnFaderMode() is false for target 0, so the subtractions below cannot wrap
            // round. Target 3 gives /ToMix:2.
            address += QStringLiteral("/Fader:0/On:0");
        } else if (target <= 8) {
            address += QStringLiteral("/ToMix:%1/On:0").arg(target - 1);
        } else if (target <= 14) {
            // Stereo mixes are addressed by their even index: target 9 gives /ToStMix:0 and target
            // 11 gives /ToStMix:4.
            address += QStringLiteral("/ToStMix:%1/On:0").arg(2 * (target - 9));
        } else {
            address += QStringLiteral("/ToFX:%1/On:0").arg(target - 15);
        }
    }
    setParameterName(address, 0, true);
    update();
    return 0;
}

void StandIn_FaderOnButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = painter.viewport();
    if (!m_channel.IsInputChannel() && !m_channel.IsOutputChannel()) {
        if (stateCount() > 0) {
            const UIWidgets::PaintStateInfo& off = paintState(0).info;
            (void)UIWidgets::DrawHelper::drawBackground(painter, area, off.imageType, off.background);
        }
        return;
    }
    // A blocked button is painted with state 1 whatever the model holds; a negative state falls
    // back to 0.
    int state = m_fxSendBlocked ? 1 : currentState();
    state = state < 0 ? 0 : state;
    if (!isEnabled()) {
        // The grey is filled before the opacity drops, so it stays solid and only the button over
        // it is faint.
        painter.fillRect(area, QColor(QStringLiteral("#444444")));
        painter.setOpacity(0.3);
    }
    if (state < stateCount()) {
        (void)UIWidgets::DrawHelper::drawButton(painter, area, Qt::AlignHCenter | Qt::AlignVCenter,
                                                QStringLiteral("ON"), paintState(state).info, isHandled());
    }
}

} // namespace TAVRIN
