/*
 * Turns a meter kind number into a widget's size, bar scale, hold and over settings, and feeds it
 * levels from the shared meter pool. The base meter is given the address of m_accessor to read
 * values through, and the overrides meterRect and paintOverflow tell it where the bar goes and
 * draw the over light. setKind ties these together: it looks up a row of kKinds, sizes the widget,
 * derives the over images from the bar image's name and stores the offset that meterRect applies.
 * The bar image must therefore be set before setKind is called.
 */
#include "TavrinGUI/Widget_Meter.h"

#include <QPainter>

#include "METERPOOL/MeterConvert.h"
#include "TavrinGUI/MeterPageScale.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace TAVRIN {

namespace {

// The scales: bar length in pixels for each meter value 0..126 (126 is 0 dB).
const unsigned short kScaleA[127] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 5, 5, 5, 5,
    5, 5, 5, 5, 5, 6, 7, 7, 7, 8, 8, 8, 8, 8, 8, 9,
    10, 10, 11, 11, 12, 13, 13, 14, 14, 15, 16, 16, 16, 16, 17, 18,
    19, 20, 21, 22, 23, 24, 25, 26, 27, 27, 28, 29, 30, 30, 32,
};
const unsigned short kScaleB[127] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 6, 6, 6, 6,
    7, 7, 7, 8, 8, 9, 10, 10, 10, 10, 11, 11, 11, 11, 11, 12,
    13, 14, 15, 15, 16, 17, 18, 19, 19, 20, 21, 22, 22, 23, 24, 25,
    26, 28, 29, 30, 32, 33, 34, 35, 37, 38, 39, 40, 41, 42, 44,
};
// Ends at 68 for kinds 4 and 5, which are 69 pixels wide and only 8 high, so these lengths are
// measured along the width. kScaleA and kScaleB end exactly at their kinds' heights, 32 and 44.
const unsigned short kScaleC[127] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 3, 3, 4, 4, 5, 6, 6, 7, 7, 8, 9, 9, 10, 10,
    11, 11, 12, 13, 13, 14, 15, 15, 16, 16, 17, 17, 18, 19, 19, 20,
    21, 22, 23, 24, 26, 27, 28, 29, 30, 32, 33, 34, 35, 36, 37, 39,
    41, 43, 45, 47, 49, 51, 53, 55, 57, 59, 61, 63, 64, 66, 68,
};
// Stays at 0 up to value 110; 111 gives 5 pixels and 126 gives 69, the height of kind 7. The
// scales that start earlier have their first non-zero entry at value 66.
const unsigned short kScaleD[127] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5,
    9, 14, 18, 23, 28, 32, 37, 41, 46, 51, 55, 59, 62, 66, 69,
};
const unsigned short kScaleE[127] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 2, 2, 3, 3, 4, 4, 5, 5, 5, 6, 7, 7, 8, 8,
    9, 9, 10, 10, 10, 11, 12, 12, 13, 13, 14, 14, 15, 15, 15, 16,
    17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32, 33,
    35, 37, 38, 40, 42, 43, 45, 47, 49, 50, 52, 53, 54, 56, 58,
};
// The last entry equals the height in the kind's row, here 198 for kind 9. Change one without the
// other and the length at value 126 no longer matches the meter.
const unsigned short kScaleF[127] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 2, 4, 5, 7, 9, 11, 13, 14, 16, 18, 20, 22, 23, 25,
    27, 29, 31, 32, 34, 36, 38, 40, 41, 43, 45, 47, 49, 50, 52, 54,
    58, 61, 65, 68, 72, 76, 79, 83, 86, 90, 94, 97, 101, 104, 108, 114,
    120, 126, 132, 138, 144, 150, 156, 162, 168, 174, 180, 184, 189, 193, 198,
};
const unsigned short kScaleG[127] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 21, 23, 25, 27,
    29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, 51, 53, 55, 57, 59,
    63, 66, 70, 74, 78, 82, 86, 90, 94, 98, 102, 106, 109, 113, 117, 124,
    130, 137, 143, 150, 156, 163, 169, 176, 182, 189, 195, 200, 205, 210, 215,
};
const unsigned short kScaleH[127] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 2, 4, 6, 8, 10, 12, 15, 17, 19, 21, 23, 25, 27, 29,
    31, 33, 35, 37, 39, 41, 44, 46, 48, 50, 52, 54, 56, 58, 60, 62,
    66, 70, 75, 79, 83, 87, 91, 95, 99, 104, 108, 112, 116, 120, 124, 131,
    138, 145, 152, 159, 166, 173, 180, 187, 193, 200, 207, 212, 218, 223, 228,
};
const unsigned short kScaleI[127] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 2, 4, 6, 7, 9, 11, 13, 15, 17, 19, 21, 22, 24, 26,
    28, 30, 32, 34, 36, 37, 39, 41, 43, 45, 47, 49, 51, 52, 54, 56,
    60, 64, 67, 71, 75, 79, 82, 86, 90, 94, 97, 101, 105, 109, 112, 119,
    125, 131, 137, 144, 150, 156, 162, 169, 175, 181, 187, 192, 197, 201, 206,
};
const unsigned short kScaleK[127] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 6, 6, 6, 7,
    7, 7, 8, 8, 8, 9, 10, 10, 10, 11, 11, 11, 12, 12, 12, 13,
    14, 15, 15, 16, 17, 18, 19, 19, 20, 21, 22, 23, 23, 24, 25, 26,
    28, 29, 30, 32, 33, 34, 36, 37, 38, 40, 41, 42, 43, 44, 46,
};
const unsigned short kScaleL[127] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 16, 17,
    18, 19, 20, 22, 23, 24, 25, 26, 28, 29, 30, 31, 32, 34, 35, 36,
    38, 41, 43, 46, 48, 50, 53, 55, 58, 60, 62, 65, 67, 70, 72, 76,
    80, 84, 88, 92, 96, 100, 104, 108, 112, 116, 120, 123, 126, 129, 132,
};
// Like kScaleD, gives no length below value 111, where it starts with 7 pixels; value 126 gives
// 111, the height of kind 22.
const unsigned short kScaleM[127] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7,
    15, 22, 30, 37, 44, 52, 59, 67, 74, 81, 89, 94, 100, 105, 111,
};
const unsigned short kScaleN[127] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 1, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18,
    20, 21, 22, 24, 25, 26, 28, 29, 30, 32, 33, 34, 36, 37, 38, 40,
    42, 45, 47, 50, 53, 55, 58, 61, 63, 66, 69, 71, 74, 76, 79, 83,
    88, 92, 97, 101, 105, 110, 114, 119, 123, 127, 132, 135, 138, 142, 145,
};

// Rows are filled by position, with the overflow flag before the hold flag. Swapping the two flags
// or two of the numbers would still compile, so check a new row against the field order of
// TableInfo.
typedef Widget_Meter::TableInfo Info;

// Fills slots 0, 6 and 19 of kKinds and answers for numbers past its end. With no table and no
// size it is not complete, so setKind falls back on the caller's width and height.
const Info kEmpty = {nullptr, 0, false, false, 0, 0, 0, 0};

// The 24 meter kinds.
const Info kKinds[Widget_Meter::KIND_NUM] = {
    kEmpty,
    {kScaleA, 127, true, false, 5, 32, 0, -13},
    {kScaleA, 127, true, false, 4, 32, 0, -13},
    {kScaleB, 127, true, false, 5, 44, 0, -8},
    {kScaleC, 127, false, false, 69, 8, 0, 0},
    {kScaleC, 127, false, false, 69, 8, 0, 0},
    kEmpty,
    {kScaleD, 127, false, false, 12, 69, 0, 0},
    {kScaleE, 127, true, false, 7, 58, 0, -11},
    {kScaleF, 127, true, false, 8, 198, 0, -14},
    {kScaleG, 127, true, false, 8, 215, 0, -13},
    {kScaleH, 127, false, false, 8, 228, 0, 0},
    {kScaleI, 127, true, false, 8, 206, 0, -14},
    {kMeterPageScale, kMeterPageScaleCount, true, true, 0, 0, 0, 0},
    {kMeterPageScale, kMeterPageScaleCount, true, true, 0, 0, 0, 0},
    {kMeterPageScale, kMeterPageScaleCount, true, true, 0, 0, 0, 0},
    {kMeterPageScale, kMeterPageScaleCount, true, true, 0, 0, 0, 0},
    {kMeterPageScale, kMeterPageScaleCount, true, true, 0, 0, 0, 0},
    {kMeterPageScale, kMeterPageScaleCount, true, true, 0, 0, 0, 0},
    kEmpty,
    {kScaleK, 127, false, false, 5, 46, 0, 0},
    {kScaleL, 127, true, false, 6, 132, 0, -11},
    {kScaleM, 127, false, false, 14, 111, 0, 0},
    {kScaleN, 127, false, false, 6, 145, 0, 0},
};

}  // namespace

// The category is worked out once from kind and point, so later reads need only the category and
// the index. It is computed from the parameters, not the members, and so does not depend on the
// order of the members.
Widget_Meter::TavrinMeterAccessor::TavrinMeterAccessor(TavrinMeterPool::METER_KIND kind,
                                                       TavrinMeterPool::METERING_POINT point, int index)
    : m_kind(kind), m_point(point), m_category(TavrinMeterPool::getCategory(kind, point)),
      m_index(static_cast<unsigned int>(index))
{
}

// Converts the same live byte that getMeterValue returns; the held value plays no part in it.
int Widget_Meter::TavrinMeterAccessor::getMeterValueDB()
{
    return METERPOOL::meterDataToDB(TavrinMeterPool::getInstance().getData(m_category, m_index));
}

unsigned char Widget_Meter::TavrinMeterAccessor::getMeterValue()
{
    return TavrinMeterPool::getInstance().getData(m_category, m_index);
}

// The held level comes from the pool under the same category and index, so this class keeps no
// peak of its own.
unsigned char Widget_Meter::TavrinMeterAccessor::getHoldMeterValue()
{
    return TavrinMeterPool::getInstance().getHoldData(m_category, m_index);
}

Widget_Meter::Widget_Meter(QWidget* parent, TavrinMeterPool::METER_KIND kind, TavrinMeterPool::METERING_POINT point,
                           unsigned int index)
    : UIWidgets::PAMeter(parent), m_accessor(kind, point, static_cast<int>(index)), m_contentOffset(0, 0)
{
    // The base gets the address of a member, so the accessor lives inside the widget and is never
    // deleted separately.
    UIWidgets::PAMeter::setMeterAccessor(&m_accessor);
}

// Copies the accessor, so the caller may pass a temporary. The address given to the base stays the
// same; only the contents behind it change.
unsigned int Widget_Meter::setMeterAccessor(const TavrinMeterAccessor& accessor)
{
    m_accessor = accessor;
    // The qualified name is needed: this class's own method hides the base one and takes a
    // reference, not a pointer.
    UIWidgets::PAMeter::setMeterAccessor(&m_accessor);
    return 0;
}

// Never returns null: a number of 24 or more gets the empty row. The rows are constants that
// outlive every widget, so callers may keep the pointer.
const Widget_Meter::TableInfo* Widget_Meter::getTableInfo(unsigned int kind)
{
    return kind < KIND_NUM ? &kKinds[kind] : &kEmpty;
}

// Refuses a number outside 0 to 23 before anything on the widget changes. The cast then picks the
// enum overload; without it the method would call itself.
unsigned int Widget_Meter::setKind(unsigned int kind, int x, int y, int width, int height)
{
    if (kind >= KIND_NUM) {
        return 0x80000000u;
    }
    return setKind(static_cast<KindEnum>(kind), x, y, width, height);
}

// Applies one row of kKinds. Position and size are set afresh from the arguments and the row on
// each call, so the enlargement for the over light does not add up over repeated calls.
unsigned int Widget_Meter::setKind(KindEnum kind, int x, int y, int width, int height)
{
    const TableInfo* info = getTableInfo(kind);
    move(x, y);
    // A complete row overrides the caller's width and height. Kinds 13 to 18 have a scale but no
    // size, so they take the caller's.
    if (info->isComplete()) {
        resize(info->width, info->height);
    } else {
        resize(width, height);
    }
    setHoldOn(info->hold);
    setOverflowOn(info->overflow);
    const QString bar = QString::fromUtf8(barImage() != nullptr ? barImage() : "");
    // Searches from the end, so an earlier "_fg" in the path is left alone. A bar named "meter_fg"
    // yields "meter_over_fg" and "meter_over_bg"; a name without "_fg" gives -1 and the over
    // images are not set.
    const int fg = bar.lastIndexOf(QLatin1String("_fg"));
    if (info->overflow && fg >= 0) {
        const QString stem = bar.left(fg);
        m_overImage = stem + QStringLiteral("_over_fg");
        m_notOverImage = stem + QStringLiteral("_over_bg");
        m_contentOffset = QPoint(-info->offsetX, -info->offsetY);
        // Read only after move and resize above, as the enlarged geometry builds on both.
        const QRect now = geometry();
        // The offsets are zero or negative, so the widget grows up while its bottom edge stays
        // put. Kind 1 at y 50 is 32 high with offset -13: it ends up at y 37 with height 45, and
        // the extra 13 rows hold the over light.
        setGeometry(now.x() + info->offsetX, now.y() + info->offsetY, now.width() - info->offsetX,
                    now.height() - info->offsetY);
    }
    attachTable(info->table, info->count);
    return 0;
}

// Moves only the top left corner and keeps the bottom right, which undoes the growth from setKind.
// For kind 1 a rect of 5 by 45 at the origin becomes rows 13 to 44, the 32 rows its scale was made
// for.
QRect Widget_Meter::meterRect(const QRect& rect)
{
    return QRect(QPoint(rect.left() + m_contentOffset.x(), rect.top() + m_contentOffset.y()), rect.bottomRight());
}

// Draws at the top left of the full rect, above the area meterRect leaves to the bar. Both states
// have a picture, so the light is drawn when off as well; an empty name means setKind derived
// none, and nothing is drawn.
void Widget_Meter::paintOverflow(QPainter& painter, const QRect& rect, bool overflow)
{
    const QString& image = overflow ? m_overImage : m_notOverImage;
    if (image.isEmpty()) {
        return;
    }
    (void)UIWidgets::DrawHelper::drawImage(painter, rect.topLeft(), image);
}

}  // namespace TAVRIN
