/*
 * Builds a small panel from one row of a static table: the place given to the constructor picks
 * the object name, the page to open, the caption, and the address and label of the on switch. The
 * constructor makes the open button and a two-state toggle, but leaves the toggle unbound until
 * setChInfo runs for the first time. Painting takes its caption from the same row. The toggle gets
 * its position in resizeEvent, because the final size is known only after construction.
 */
#include "TavrinGUI/Common/Widget_SelChModuleStandIn.h"

#include <QPainter>

#include <new>

#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace {

const QRect kOpenButtonRect(4, 4, 26, 29);
const int kOnWidth = 60;
const int kOnHeight = 30;
const unsigned int kTitleFont = 11;
const unsigned int kOnFont = 13;
const char* const kOff = ":/Common/Button/bt_small_off";
const char* const kOffHandled = ":/Common/Button/bt_small_off_handled";
const char* const kOn = ":/Common/Button/bt_small_on";
const char* const kOnHandled = ":/Common/Button/bt_small_on_handled";

}  // namespace

// Indexed by MODULE_SELCH_TYPE, so the rows must stay in the order of that enum. The input row is
// the odd one: its switch is bound to a phase parameter instead of an on parameter.
const Widget_SelChModuleStandIn::Row Widget_SelChModuleStandIn::kRows[MODULE_SELCH_NUM] = {
    {"Widget_SelChModuleInput", "INPUT", "View_SelChInput", "#SEL_CH/Input:0/Phase:0", "\u00d8"},
    {"Widget_SelChModuleEQ", "EQ", "View_SelChEQ", "#SEL_CH/PEQ:0/On:0", "ON"},
    {"Widget_SelChModuleGate", "GATE", "View_SelChGate", "#SEL_CH/Gate:0/On:0", "ON"},
    {"Widget_SelChModuleComp", "COMP", "View_SelChComp", "#SEL_CH/Comp:0/On:0", "ON"},
    {"Widget_SelChModuleGEQ", "GEQ", "View_SelChGEQ", "#SEL_CH/GEQ:0/On:0", "ON"},
};

// A place at or past MODULE_SELCH_NUM becomes MODULE_SELCH_EQ, because m_Place indexes kRows
// unchecked from here on.
Widget_SelChModuleStandIn::Widget_SelChModuleStandIn(QWidget* parent, MODULE_SELCH_TYPE place)
    : Widget_SelChModuleAbstract(parent),
      m_Place(place < MODULE_SELCH_NUM ? place : MODULE_SELCH_EQ),
      m_OnButton(nullptr)
{
    const Row& row = kRows[m_Place];
    setObjectName(QString::fromLatin1(row.className));
    (void)setModuleType(SelChModuleTypes::moduleOf(m_Place));
    (void)setOpenViewName(QString::fromLatin1(row.openView));
    (void)createOpenButton(kOpenButtonRect, QRect());
    // The label is decoded as UTF-8 because the input row's sign is not ASCII. A failed allocation
    // gives null here, so code that uses m_OnButton tests it first.
    m_OnButton =
        new (std::nothrow) UIWidgets::PAButton(this, UIWidgets::PAButton::Toggle, QString::fromUtf8(row.onTitle), 0);
    if (m_OnButton != nullptr) {
        m_OnButton->setObjectName(QStringLiteral("ModuleOn"));
        m_OnButton->setTitleAlign(Qt::AlignCenter);
        m_OnButton->setFocusPolicy(Qt::ClickFocus);
        (void)m_OnButton->addState(JVariant(0), kOnFont, "#dadada", nullptr, nullptr,
                                   UIWidgets::PaintStateInfo::Image9Parts, kOff, kOffHandled);
        (void)m_OnButton->addState(JVariant(1), kOnFont, "#181818", nullptr, nullptr,
                                   UIWidgets::PaintStateInfo::Image9Parts, kOn, kOnHandled);
    }
    (void)followChildFocus();
}

unsigned int Widget_SelChModuleStandIn::setChInfo(const TavrinChInfo& chInfo)
{
    // Bound with the first channel: a module never shown binds nothing.
    if (m_OnButton != nullptr && m_OnButton->parameterList().isEmpty()) {
        // The address keeps its "#SEL_CH" placeholder, so the text is the same for every channel.
        // It is bound before the base class handles the channel.
        m_OnButton->setParameterName(QString::fromLatin1(kRows[m_Place].onAddress), 0, false);
    }
    return Widget_SelChModuleAbstract::setChInfo(chInfo);
}

unsigned int Widget_SelChModuleStandIn::prePaintEvent(QPainter& painter) const
{
    // A plain plate of the console's look with the module's name.
    const QRect all = rect();
    painter.fillRect(all, QColor(QStringLiteral("#26282c")));
    painter.setPen(QColor(QStringLiteral("#3c3f44")));
    // A one-pixel pen draws the right and bottom lines at x + width and y + height, so the
    // rectangle shrinks by 1 to keep them inside the widget.
    painter.drawRect(all.adjusted(0, 0, -1, -1));
    (void)UIWidgets::DrawHelper::drawText(painter, all, QString::fromLatin1(kRows[m_Place].title), kTitleFont,
                                          QColor(QStringLiteral("#8a8f98")), Qt::AlignCenter, -1, nullptr);
    return 0;
}

void Widget_SelChModuleStandIn::resizeEvent(QResizeEvent* event)
{
    Widget_SelChModuleAbstract::resizeEvent(event);
    // The view sizes the module after building it: the switch keeps the
    // top-right corner.
    if (m_OnButton != nullptr) {
        // At a width of 200 the switch starts at 200 - 60 - 4 = 136 and ends 4 pixels from the
        // right edge.
        m_OnButton->setGeometry(width() - kOnWidth - 4, 4, kOnWidth, kOnHeight);
    }
}

}  // namespace TAVRIN
