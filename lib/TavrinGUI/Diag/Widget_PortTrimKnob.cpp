/*
 * Draws one port's trim as text and takes the focus on a click, which makes it the target of the
 * page's panel encoder. It keeps no copy of the value: each paint reads it from the model data at
 * index 0, which the page binds.
 */
#include "TavrinGUI/Diag/Widget_PortTrimKnob.h"

#include <QPainter>

#include "ModelFramework/IModelData.h"
#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

Widget_PortTrimKnob::Widget_PortTrimKnob(QWidget* parent) : UIWidgets::PAWidget(parent)
{
    setObjectName(QStringLiteral("Widget_PortTrimKnob"));
    setClickable(true);
    // Click focus only, so the Tab key does not move to a knob.
    setFocusPolicy(Qt::ClickFocus);
    setOpaquePaint(false);
}

Widget_PortTrimKnob::~Widget_PortTrimKnob() {}

unsigned Widget_PortTrimKnob::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    return UIWidgets::PAWidget::modelValueChanged(index, data);
}

QString Widget_PortTrimKnob::trimText(int hundredths)
{
    // The divisor is a double to keep the decimals: 7 gives 0.07 and the text "+0.07", where
    // integer division would give 0.
    const double value = hundredths / 100.0;
    const QString text = QStringLiteral("%1").arg(value, 4, 'f', 2, QLatin1Char('0'));
    return value > 0 ? QStringLiteral("+") + text : text;
}

void Widget_PortTrimKnob::paintEvent(QPaintEvent*)
{
    ModelFramework::IModelData* trim = modelData(0);
    if (trim == nullptr) {
        return;
    }
    QPainter painter(this);
    const int value = trim->value(false, nullptr, nullptr).toInt32();
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(4, 30, 66, 20), trimText(value), 12, QColor(Qt::white),
                                          Qt::AlignCenter, 0, nullptr);
    if (hasFocus()) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Diag/mtc_porttrim_knob_focus"));
    }
}

}  // namespace TAVRIN
