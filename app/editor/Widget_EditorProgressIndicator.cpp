/*
 * Steps through a set of images on a repeating timer, changing the image of paint state 0 and
 * asking for a repaint. start() shows the widget and stop() hides it; both go by m_TimerId, where
 * 0 means not running.
 */
#include "Widget_EditorProgressIndicator.h"

#include <QTimerEvent>

namespace TAVRIN {

const char* const Widget_EditorProgressIndicator::kFrameImages[kFrames] = {
    ":/Common/Confirmation/cfm_progress_circle01", ":/Common/Confirmation/cfm_progress_circle02",
    ":/Common/Confirmation/cfm_progress_circle03", ":/Common/Confirmation/cfm_progress_circle04",
    ":/Common/Confirmation/cfm_progress_circle05", ":/Common/Confirmation/cfm_progress_circle06",
    ":/Common/Confirmation/cfm_progress_circle07", ":/Common/Confirmation/cfm_progress_circle08",
    ":/Common/Confirmation/cfm_progress_circle09", ":/Common/Confirmation/cfm_progress_circle10",
    ":/Common/Confirmation/cfm_progress_circle11", ":/Common/Confirmation/cfm_progress_circle12"};

Widget_EditorProgressIndicator::Widget_EditorProgressIndicator(QWidget* parent)
    : UIWidgets::PABase(parent), m_TimerId(0), m_Frame(0)
{
    setObjectName(QStringLiteral("Widget_EditorProgressIndicator"));
    setClickable(false);
    setOpaquePaint(true);
    setFixedSize(44, 48);
    (void)addState(JVariant(0), UIWidgets::PaintStateInfo::Image, kFrameImages[0]);
    hide();
}

Widget_EditorProgressIndicator::~Widget_EditorProgressIndicator()
{
    (void)stop();
}

uint32_t Widget_EditorProgressIndicator::start()
{
    // A second start is refused with an error value: overwriting the id would leave the first
    // timer running with nothing able to kill it.
    if (m_TimerId != 0) {
        return 0x80000000u;
    }
    m_Frame = 0;
    m_TimerId = startTimer(kFrameMs);
    show();
    return 0;
}

uint32_t Widget_EditorProgressIndicator::stop()
{
    // Also reached from the destructor and when idle; with no timer it only hides the widget and
    // still returns 0.
    if (m_TimerId != 0) {
        killTimer(m_TimerId);
        m_TimerId = 0;
    }
    hide();
    return 0;
}

void Widget_EditorProgressIndicator::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_TimerId || m_TimerId == 0) {
        UIWidgets::PABase::timerEvent(event);
        return;
    }
    // The image is set before the index advances, so the first tick after start() gives frame 0;
    // frame 11 wraps to 0, one turn taking 12 x 125 ms = 1.5 s.
    if (m_Frame < kFrames) {
        (void)addState(JVariant(0), UIWidgets::PaintStateInfo::Image, kFrameImages[m_Frame]);
    }
    m_Frame = (m_Frame + 1) % kFrames;
    update();
}

} // namespace TAVRIN
