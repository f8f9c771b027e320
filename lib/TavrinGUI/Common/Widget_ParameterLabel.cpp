/*
 * Draws a title over the text of the value bound to parameter 0, and a focus frame on top while
 * the label has focus. A new channel goes in through setChInfo, which has the addresses resolved
 * again; that resolution reaches evaluateParameterAddress, where the stored channel's path
 * replaces the mark. Painting reads the bound value afresh through valueText and keeps no copy.
 */
#include "TavrinGUI/Common/Widget_ParameterLabel.h"

#include <QPainter>

#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace TAVRIN {

namespace {

const QRect kLabelTitleRect(2, 3, 50, 12);
const QRect kValueRect(0, 15, 50, 22);
const unsigned int kLabelTitleFont = 1;
const unsigned int kLabelValueFont = 11;
const int kFrameSide = 15;

}  // namespace

const char* const Widget_ParameterLabel::kFocusFrame = ":/ModuleThumb/thumb_frame_focus";

Widget_ParameterLabel::Widget_ParameterLabel(UIWidgets::PAWidget* parent)
    : Widget_FocusableLabel(parent), m_ChInfo(-1, -1, false)
{
    UIWidgets::PALabel::setUseModel(false);
    setObjectName(QStringLiteral("Widget_ParameterLabel"));
    (void)UIWidgets::StyleCollection::getInstance().addImage(QString::fromLatin1(kFocusFrame), true);
}

unsigned int Widget_ParameterLabel::setChInfo(const TavrinChInfo& chInfo)
{
    m_ChInfo = chInfo;
    (void)refreshAddress(true);
    return 0;
}

QString Widget_ParameterLabel::valueText() const
{
    // Expression 0 is asked for only when a binding exists; an unbound label passes null instead.
    return m_Accessor.text(modelData(0), bindingCount() > 0 ? expression(0) : nullptr, textOption());
}

bool Widget_ParameterLabel::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    // While the channel is not valid the mark stays in the address. The result is true in both
    // cases.
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#SEL_CH")) && m_ChInfo.isValid()) {
        address.replace(QStringLiteral("#SEL_CH"),
                        QString::fromStdString(m_ChInfo.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)));
    }
    return true;
}

void Widget_ParameterLabel::paintEvent(QPaintEvent* event)
{
    if (event == nullptr) {
        return;
    }
    QPainter painter(this);
    const qreal opacity = painter.opacity();
    // A label that is disabled or has no model for parameter 0 is drawn at 0.3 opacity.
    if (!isEnabled() || modelData(0) == nullptr) {
        painter.setOpacity(0.3);
    }
    (void)UIWidgets::DrawHelper::drawText(painter, kLabelTitleRect, title(), kLabelTitleFont,
                                          QColor(QStringLiteral("#bebebe")), Qt::AlignLeft | Qt::AlignVCenter, -1,
                                          nullptr);
    (void)UIWidgets::DrawHelper::drawText(painter, kValueRect, valueText(), kLabelValueFont, Qt::white,
                                          Qt::AlignRight | Qt::AlignVCenter, -1, nullptr);
    if (hasFocus()) {
        // Scales the opacity saved before dimming, so a missing model does not fade the frame as
        // well.
        painter.setOpacity(opacity * focusFrameFactor());
        (void)UIWidgets::DrawHelper::drawImageHorizontal3Parts(painter, rect(), QString::fromLatin1(kFocusFrame),
                                                               kFrameSide, kFrameSide);
    }
    painter.setOpacity(opacity);
}

}  // namespace TAVRIN
