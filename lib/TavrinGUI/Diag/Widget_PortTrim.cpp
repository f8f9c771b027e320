/*
 * Lays out one trim knob per input or output port, each bound to its own calibration parameter,
 * and turns encoder movement into writes to that parameter. A panel tick is sent on to the focused
 * knob, whose delegate signal is connected to encoderKnob, and there the trim is read, moved and
 * written back. "Reset All" changes nothing itself; it opens a confirmation that receives the port
 * type and count. The port type string picks the address pattern, the count and the background; an
 * unknown one leaves a black page with no ports.
 */
#include "TavrinGUI/Diag/Widget_PortTrim.h"

#include <cstdint>
#include <new>

#include <QPainter>

#include "Expression/ExpressionMath.h"
#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Diag/MaintenancePrivate.h"
#include "TavrinGUI/Diag/Widget_PortTrimKnob.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory PtF;

const UIWidgets::PAButtonData kPtResetAll =
    maintenance::pushButton("Reset All", 3, ":/Diag/mtc_bt_resetall", ":/Diag/mtc_bt_resetall_handled");
// The constructor looks the button up by the name "ResetAll", so the two strings have to stay
// equal.
const PtF::WidgetData kPtRows[] = {PtF::buttonRow("ResetAll", 0, {532, 429, 107, 39}, nullptr, nullptr, C, &kPtResetAll),
                                   PtF::endRow()};

// The constructor fills %0 with the index counted from zero, so the knob with tag 1 edits
// InputPort:0.
const char* const kPtInputTrim = "/Calibration/PortTrim:0/InputPort:%0/Trim:0";
const char* const kPtOutputTrim = "/Calibration/PortTrim:0/OmniOut:%0/Trim:0";
const unsigned int kPtOutputPorts = 16;

}  // namespace

Widget_PortTrim::Widget_PortTrim(QWidget* parent, TavrinProductInfo::ProductType type, const QString& portType)
    : UIWidgets::PAWidget(parent), m_productType(type), m_portType(portType), m_portNum(0)
{
    setGeometry(135, 0, 665, 480);
    const char* pattern = nullptr;
    if (m_portType == QLatin1String("Input")) {
        setObjectName(QStringLiteral("Widget_InputPortTrim"));
        m_portNum = getInputPortNum(m_productType);
        pattern = kPtInputTrim;
    } else if (m_portType == QLatin1String("Output")) {
        setObjectName(QStringLiteral("Widget_OutputPortTrim"));
        m_portNum = kPtOutputPorts;
        pattern = kPtOutputTrim;
    } else {
        J_DBGBRK();
        return;
    }
    TavrinWidgetFactory factory;
    (void)factory.create(this, kPtRows);
    UIWidgets::PAButton* reset = findChild<UIWidgets::PAButton*>(QStringLiteral("ResetAll"));
    if (reset == nullptr) {
        J_DBGBRK();
        return;
    }
    connect(reset, &UIWidgets::PAButton::released, this, &Widget_PortTrim::releaseButton);
    for (unsigned int i = 0; i < m_portNum; ++i) {
        Widget_PortTrimKnob* knob = new (std::nothrow) Widget_PortTrimKnob(this);
        if (knob == nullptr) {
            J_DBGBRK();
            break;
        }
        // Tags start at 1 because encoderKnob refuses tag 0 as well as tags above m_portNum.
        knob->setTag(i + 1);
        // Bound at index 0, the one that encoderKnob and the knob's paintEvent ask modelData for.
        knob->setParameterName(maintenance::indexed(pattern, i), 0, true);
        // Eight knobs to a row. Index 10 falls in column 2 of row 1, so x = 33 + 154 = 187 and y =
        // 23 + 106 = 129.
        knob->setGeometry(33 + 77 * static_cast<int>(i % 8), 23 + 106 * static_cast<int>(i / 8), 74, 80);
        knob->setOpaquePaint(false);
        connect(knob, &UIWidgets::PAWidget::delegatePanelEncoderEvent, this, &Widget_PortTrim::encoderKnob);
    }
}

Widget_PortTrim::~Widget_PortTrim() {}

// Products not listed get 32 ports. The counts also decide which rows paintEvent blacks out, so
// change both together.
unsigned int Widget_PortTrim::getInputPortNum(TavrinProductInfo::ProductType type)
{
    switch (type) {
    case TavrinProductInfo::PRODUCT_ZQ6:
        return 24;
    case TavrinProductInfo::PRODUCT_ZQ4:
    case TavrinProductInfo::PRODUCT_ZQRACK:
        return 16;
    default:
        return 32;
    }
}

unsigned Widget_PortTrim::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    return UIWidgets::PAWidget::modelValueChanged(index, data);
}

bool Widget_PortTrim::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    // Without a focused knob that is a direct child of this page the tick is reported as not
    // handled.
    Widget_PortTrimKnob* knob = qobject_cast<Widget_PortTrimKnob*>(focusWidget());
    if (event == nullptr || knob == nullptr || knob->parentWidget() != this) {
        return false;
    }
    return QCoreApplication::sendEvent(knob, event);
}

void Widget_PortTrim::releaseButton(UIWidgets::PAButton* button)
{
    if (button == nullptr) {
        return;
    }
    QMap<QString, QVariant> args;
    args.insert(QStringLiteral("_PortType"), m_portType);
    args.insert(QStringLiteral("_PortNum"), m_portNum);
    (void)maintenance::openViewPosted("View_ConfirmResetAllPortTrim", args);
}

void Widget_PortTrim::encoderKnob(UIWidgets::PAWidget& knob, UIWidgets::HUIEncoderEvent& event, bool&)
{
    // A hidden page ignores turns, so a trim cannot change unseen.
    if (!isVisible() || knob.tag() == 0 || knob.tag() > m_portNum) {
        return;
    }
    ModelFramework::IModelData* trim = knob.modelData(0);
    if (trim == nullptr) {
        return;
    }
    // Summed wide and held to the int range, so a large turn cannot wrap
    // round to the other end; the tree clamps to the trim's own range.
    const int value = Expression::ExpressionMath::clampInt32(
        static_cast<int64_t>(trim->value(false, nullptr, nullptr).toInt32()) + event.delta());
    (void)trim->setValue(JVariant(value), 0);
}

void Widget_PortTrim::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_portType == QLatin1String("Input")) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Diag/mtc_inporttrim_bg"));
        // One background serves all products, so black hides the rows without knobs. With 24 ports
        // the third row ends at 23 + 2 * 106 + 80 = 315, just above the cover at 322.
        if (m_productType == TavrinProductInfo::PRODUCT_ZQ6) {
            painter.fillRect(QRect(0, 322, 665, 158), Qt::black);
        } else if (m_productType == TavrinProductInfo::PRODUCT_ZQ4 ||
                   m_productType == TavrinProductInfo::PRODUCT_ZQRACK) {
            // With 16 ports the second row ends at 23 + 106 + 80 = 209, above the cover at 216.
            painter.fillRect(QRect(0, 216, 665, 264), Qt::black);
        }
    } else if (m_portType == QLatin1String("Output")) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Diag/mtc_outporttrim_bg"));
    } else {
        painter.fillRect(rect(), Qt::black);
    }
}

}  // namespace TAVRIN
