/*
 * Builds a thumbnail from one row of a static table: caption, page to open, bound address and
 * focus rule. The constructor sets what does not depend on a channel, and setChInfo binds the
 * address at kValueIndex. paintBody then draws a frame, the caption and the text that valueText
 * formats from that binding.
 */
#include "TavrinGUI/Common/Widget_SelChThumbStandIn.h"

#include <QPainter>

#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/ParameterAccessor.h"

namespace TAVRIN {

namespace {

const QRect kTitleRect(9, 7, 80, 15);
const QRect kValueRect(8, 30, 82, 24);
const unsigned int kTitleFont = 2;
const unsigned int kValueFont = 11;

}  // namespace

// Indexed by MODULE_THUMB_TYPE, so the rows must stay in the order of that enum.
const Widget_SelChThumbStandIn::Row Widget_SelChThumbStandIn::kRows[MODULE_THUMB_NUM] = {
    {"Widget_ModuleThumbAutoMixer", "AUTOMIXER", "View_ServiceAutoMixer", "#SEL_CH/AutoMixer:0/On:0", false},
    {"Widget_ModuleThumbDelay", "DELAY", "View_SelChDelay", "#SEL_CH/Delay:0/Time:0", true},
    {"Widget_ModuleThumbLibrary", "LIBRARY", nullptr, "#SEL_CH/Library:0/LastRecallPreset:0/Title:0", false},
};

// A place at or past MODULE_THUMB_NUM becomes MODULE_THUMB_LIBRARY, which keeps the later kRows
// lookups in range.
Widget_SelChThumbStandIn::Widget_SelChThumbStandIn(QWidget* parent, MODULE_THUMB_TYPE place, THUMBNAIL_TYPE type)
    : Widget_AbstractModuleThumb(parent, 0), m_Place(place < MODULE_THUMB_NUM ? place : MODULE_THUMB_LIBRARY)
{
    const Row& row = kRows[m_Place];
    setObjectName(QString::fromLatin1(row.className));
    (void)setThumbnailType(type);
    if (row.openView != nullptr) {
        (void)setOpenViewName(QString::fromLatin1(row.openView));
    }
    if (row.canFocus) {
        setFocusPolicy(Qt::ClickFocus);
    }
    (void)setEnableCache(true);
}

QString Widget_SelChThumbStandIn::valueText() const
{
    // Without model data there is nothing to format, so the body shows no value.
    if (modelData(kValueIndex) == nullptr) {
        return QString();
    }
    UIWidgets::ParameterAccessor accessor;
    return accessor.text(modelData(kValueIndex), expression(kValueIndex), 1);
}

unsigned int Widget_SelChThumbStandIn::setChInfo(const TavrinChInfo& chInfo)
{
    // Bound before the base class handles the channel; the placeholder text is the same for every
    // channel.
    setParameterName(QString::fromLatin1(kRows[m_Place].address), kValueIndex, true);
    return Widget_AbstractModuleThumb::setChInfo(chInfo);
}

unsigned int Widget_SelChThumbStandIn::paintBody(QPainter& painter) const
{
    painter.setPen(QColor(QStringLiteral("#3c3f44")));
    // The right and bottom take 5 instead of 4 to allow for the pen line: at a width of 98 the
    // lines fall on x 4 and x 93, leaving 4 pixels on either side.
    painter.drawRect(rect().adjusted(4, 4, -5, -5));
    (void)UIWidgets::DrawHelper::drawText(painter, kTitleRect, QString::fromLatin1(kRows[m_Place].title), kTitleFont,
                                          QColor(QStringLiteral("#bebebe")), Qt::AlignLeft | Qt::AlignVCenter, -1,
                                          nullptr);
    (void)UIWidgets::DrawHelper::drawText(painter, kValueRect, valueText(), kValueFont, Qt::white, Qt::AlignCenter,
                                          -1, nullptr);
    return 0;
}

}  // namespace TAVRIN
