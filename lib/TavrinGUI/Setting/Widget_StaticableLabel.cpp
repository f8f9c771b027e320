/*
 * Paints a text over one of three backgrounds, chosen by m_state, and reports the release of a
 * touch just while the state is editable. setFrameBgImage replaces the images of a state,
 * changeFrameState picks the state and asks for a repaint, and paintEvent then reads both and
 * draws the string from shownText on top.
 */
#include "TavrinGUI/Setting/Widget_StaticableLabel.h"

#include <QMouseEvent>
#include <QPainter>

#include "ModelFramework/IModelData.h"
#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

Widget_StaticableLabel::Widget_StaticableLabel(UIWidgets::PAWidget* parent)
    : UIWidgets::PALabel(parent),
      m_state(FRAME_EDITABLE),
      m_frames{{":/Common/TextBox/textbox_bg", ":/Common/TextBox/textbox_bg_handled",
                UIWidgets::PaintStateInfo::Image9Parts, nullptr, nullptr, UIWidgets::PaintStateInfo::None},
               {":/Common/TextBox/textbox_static", nullptr, UIWidgets::PaintStateInfo::Image9Parts, nullptr, nullptr,
                UIWidgets::PaintStateInfo::None},
               {nullptr, nullptr, UIWidgets::PaintStateInfo::None, nullptr, nullptr, UIWidgets::PaintStateInfo::None}}
{
    setClickable(true);
    setFocusPolicy(Qt::NoFocus);
    setUseModel(true);
    setOpaquePaint(false);
}

Widget_StaticableLabel::~Widget_StaticableLabel() {}

unsigned int Widget_StaticableLabel::setFrameBgImage(unsigned int state, const BG_IMAGE_INFO& info)
{
    // The state indexes m_frames, which holds 0 to 2, so 3 or more is refused before anything is
    // written.
    if (state > FRAME_PLAIN) {
        return 0x80000000u;
    }
    m_frames[state] = info;
    return 0;
}

unsigned int Widget_StaticableLabel::changeFrameState(FRAME_STATE state)
{
    // An out-of-range state is not refused here: 7, say, becomes FRAME_PLAIN, so m_state stays a
    // valid index for paintEvent.
    m_state = state <= FRAME_PLAIN ? state : FRAME_PLAIN;
    update();
    return 0;
}

void Widget_StaticableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    UIWidgets::PALabel::mouseReleaseEvent(event);
    if (m_state == FRAME_EDITABLE) {
        emit released(this);
    }
}

QString Widget_StaticableLabel::shownText() const
{
    if (!useModel()) {
        return title();
    }
    const ModelFramework::IModelData* data = modelData(0);
    if (data == nullptr) {
        return QString();
    }
    const JVariant value = data->value(false, nullptr, nullptr);
    // fromUtf8 copies the characters, so the result does not depend on the local value once that
    // is gone.
    return QString::fromUtf8(value.toString(nullptr));
}

void Widget_StaticableLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_state != FRAME_PLAIN) {
        const BG_IMAGE_INFO& frame = m_frames[m_state];
        // The handled image is used only where there is one; the static frame has none by default
        // and keeps its normal image while touched.
        const char* image = isHandled() && frame.imageHandled != nullptr ? frame.imageHandled : frame.image;
        if (image != nullptr) {
            (void)UIWidgets::DrawHelper::drawBackground(painter, rect(), frame.kind, image);
        }
    }
    (void)UIWidgets::DrawHelper::drawText(painter, rect().adjusted(kTextMargin, 0, -kTextMargin, 0), shownText(),
                                          titleFontId(), titleColor(), titleAlign(), -1, nullptr);
}

}  // namespace TAVRIN
