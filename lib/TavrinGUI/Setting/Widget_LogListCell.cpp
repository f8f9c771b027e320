/*
 * Paints one log entry as two columns, time stamp and message. Two label children from a static
 * table serve as the areas, and the cell draws into them when they signal a paint. Text and colour
 * are worked out from the attached item at each paint, with the date and time formats read from
 * the model, so no formatted text is stored. attachLogItemCache therefore only swaps the item and
 * asks for a repaint.
 */
#include "TavrinGUI/Setting/Widget_LogListCell.h"

#include <QPainter>

#include "ModelFramework/TempModelData.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PALabel.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const unsigned int kTextFont = 8;
const int kMargin = 12;
const unsigned int kLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;

const UIWidgets::PALabelData kColumn = looks::label(false, 0, "white", looks::ALIGN_CENTRE, "", 0, nullptr);
const F::WidgetData kCellRows[] = {F::labelRow("Comment", 100, {190, 1, 528, 24}, nullptr, C, &kColumn),
                               F::labelRow("Timestamp", 101, {1, 1, 190, 24}, nullptr, C, &kColumn), F::endRow()};

// Here %0 is the year, %1 the month and %2 the day, because QString::arg fills the lowest number
// first and timestamp passes year, month, day. 5 March 2024 reads 03/05/2024, 05/03/2024 or
// 2024/03/05.
const char* const kDatePatterns[] = {"%1/%2/%0", "%2/%1/%0", "%0/%1/%2"};

// The text colours for one item code: ordinary applies when the item's category is 0, debugOnly
// for any other category. Codes without a row use kOtherColour.
struct KindColours {
    unsigned int kind;
    const char* ordinary;
    const char* debugOnly;
};
const KindColours kColours[] = {{1, "#808080", "#404040"},
                                {2, "#FFFF60", "#AAAA40"},
                                {3, "#FF6060", "#AA4040"},
                                {4, "#FF6060", "#FF6060"},
                                {5, "#FF6060", "#FF6060"}};
const char* const kOtherColour = "#808080";

unsigned int readUInt(const UIWidgets::PAWidget& widget, const char* address)
{
    ModelFramework::TempModelData data;
    // A failed read and invalid data both count as 0, which selects the month-first date pattern
    // and the 24-hour clock.
    if ((widget.modelData(data, QString::fromLatin1(address)) & kFail) != 0 || !data.isValid()) {
        return 0;
    }
    return data.value(false, nullptr, nullptr).toUInt32(nullptr);
}

QString twoDigits(int value)
{
    // Pads with a zero on the left: 7 becomes "07". Longer numbers are not cut.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

Widget_LogListCell::Widget_LogListCell(QWidget* parent, unsigned int index, LogItemCache* item)
    : Widget_ListCellBase(parent, index, item)
{
    (void)attachLogItemCache(index, item);
    setFixedSize(CellWidth, CellSize);
    setObjectName(QStringLiteral("Widget_LogListCell"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kCellRows);
    // Looked up after create(), which makes the children. The table gives the labels no text; the
    // connected slots draw it.
    if (auto* label = findChild<UIWidgets::PAWidget*>(QStringLiteral("Comment"))) {
        connect(label, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_LogListCell::paintComment);
    }
    if (auto* label = findChild<UIWidgets::PAWidget*>(QStringLiteral("Timestamp"))) {
        connect(label, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_LogListCell::paintTimestamp);
    }
}

Widget_LogListCell::~Widget_LogListCell() {}

unsigned int Widget_LogListCell::attachLogItemCache(unsigned int index, LogItemCache* item)
{
    (void)setIndex(static_cast<int>(index));
    (void)setItemCache(item);
    update();
    return 0;
}

LogItemCache* Widget_LogListCell::getLogItemCache() const
{
    // Null for an empty row and also for an item of another type; the text getters and textColorOf
    // handle both alike.
    return dynamic_cast<LogItemCache*>(itemCache());
}

QColor Widget_LogListCell::textColorOf(const LogItemCache* item)
{
    if (item == nullptr) {
        return QColor(kOtherColour);
    }
    for (const KindColours& row : kColours) {
        if (row.kind == item->code) {
            // Code 2 gives #FFFF60 in category 0 and #AAAA40 in any other.
            return QColor(item->category == 0 ? row.ordinary : row.debugOnly);
        }
    }
    return QColor(kOtherColour);
}

QColor Widget_LogListCell::textColor() const
{
    return textColorOf(getLogItemCache());
}

QString Widget_LogListCell::getDataFormatStr(unsigned int dateFormat)
{
    // A format above 2 falls back to the first pattern, which keeps the index inside the table.
    return QString::fromLatin1(kDatePatterns[dateFormat < 3 ? dateFormat : 0]);
}

QString Widget_LogListCell::timestamp(const LogItemCache& item, const QString& datePattern, unsigned int timeFormat)
{
    int hour = item.hour;
    QString suffix;
    // Format 0 keeps the 24-hour clock without a suffix. Otherwise hour 0 becomes 12 AM, 12
    // becomes 12 PM and 13 becomes 1 PM; the suffix is chosen before 0 is turned into 12, so
    // midnight and noon stay apart.
    if (timeFormat != 0) {
        suffix = QStringLiteral(" AM");
        if (hour > 11) {
            hour -= 12;
            suffix = QStringLiteral(" PM");
        }
        if (hour == 0) {
            hour = 12;
        }
    }
    const QString date = datePattern.arg(QString::number(item.year), twoDigits(item.month), twoDigits(item.day));
    // The hour is not padded, the minute and second are: 13:05:09 gives " 1:05:09" and then " PM".
    // The leading space separates it from the date.
    const QString time = QStringLiteral(" %0:%1:%2").arg(QString::number(hour), twoDigits(item.minute),
                                                         twoDigits(item.second));
    return date + time + suffix;
}

QString Widget_LogListCell::comment(const LogItemCache& item)
{
    // Line breaks are removed, not replaced by a space, so "a\nb" is shown as "ab" on the single
    // line the row has.
    return QString::fromUtf8(item.message.c_str()).remove(QLatin1Char('\n'));
}

JVariant Widget_LogListCell::itemCacheTimestamp() const
{
    const LogItemCache* item = getLogItemCache();
    if (item == nullptr) {
        return JVariant("", 1);
    }
    const unsigned int dateFormat = readUInt(*this, "/StaticSetup/DateTime:0/DateFormat:0");
    const unsigned int timeFormat = readUInt(*this, "/StaticSetup/DateTime:0/TimeFormat:0");
    const QByteArray text = timestamp(*item, getDataFormatStr(dateFormat), timeFormat).toUtf8();
    return JVariant(text.constData(), static_cast<unsigned int>(text.size()));
}

JVariant Widget_LogListCell::itemCacheComment() const
{
    const LogItemCache* item = getLogItemCache();
    const QByteArray text = item != nullptr ? comment(*item).toUtf8() : QByteArray();
    // An empty message is passed with length 1, covering just the closing NUL, which matches what
    // itemCacheTimestamp returns without an item.
    return JVariant(text.constData(), static_cast<unsigned int>(text.size() + (text.isEmpty() ? 1 : 0)));
}

void Widget_LogListCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawBackground(painter, rect(), UIWidgets::PaintStateInfo::Image,
                                                ":/Setting/Log/log_list_area_bg");
}

void Widget_LogListCell::paintTimestamp(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    const JVariant text = itemCacheTimestamp();
    (void)UIWidgets::DrawHelper::drawText(painter, widget.rect().adjusted(kMargin, 0, 0, 0),
                                          QString::fromUtf8(text.toString(nullptr)), kTextFont, textColor(),
                                          kLeftCentred, -1, nullptr);
}

void Widget_LogListCell::paintComment(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    painter.setPen(QPen(Qt::SolidPattern, 1));
    // The text starts kMargin in from the left, so that much is taken off the width: a 528 pixel
    // column leaves 516. Eliding at the full width would let the closing dots run past the right
    // edge.
    const int width = painter.viewport().width() - kMargin;
    const JVariant text = itemCacheComment();
    // Measured with the same font it is drawn with below, or the shortened text might not fit.
    const QString shown =
        UIWidgets::DrawHelper::elidedText(QString::fromUtf8(text.toString(nullptr)), kTextFont, width, QStringLiteral(".."));
    (void)UIWidgets::DrawHelper::drawText(painter, widget.rect().adjusted(kMargin, 0, 0, 0), shown, kTextFont,
                                          textColor(), kLeftCentred | Qt::TextSingleLine, -1, nullptr);
}

}  // namespace TAVRIN
