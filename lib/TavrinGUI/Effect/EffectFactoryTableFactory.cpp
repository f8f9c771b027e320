/*
 * Assembles the widget table of the effect editor for one effect type. A single static record set
 * holds the looks and a table whose first eight rows are fixed. A request for a known type appends
 * its tempo or meter group, if it has one, then a scroll area whose content is pointed at the
 * type's own rows, and closes the list with an end row. The rows refer to records by address
 * inside that same static object, so a result is overwritten by the next request.
 */
#include "TavrinGUI/Effect/EffectFactoryTableFactory.h"

#include "TavrinGUI/Effect/EffectTypeTables.h"
#include "TavrinGUI/Main/MainLooks.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
typedef UIWidgets::PAStyleAndImageStateData State;

enum : unsigned int { ALIGN_LEFT = 0x01, ALIGN_CENTRE = 0x84 };

const char* const kMuteSafeParameter = "/Setup/MuteSafe:0/#SEL_MSAFE_FXTYPE/On:0";

// The records of the head, tempo and band-meter rows.
struct Records {
    UIWidgets::PAImageStateData top = looks::base(2, ":/FX/Fx_bg_top");
    UIWidgets::PAScrollAreaData scrollArea{Qt::Horizontal, EffectFactoryTableFactory::PageWidth, 300};
    UIWidgets::PAButtonData recallSafe = looks::button(
        2, false, "R Safe",
        looks::state(0, 13, "white", 3, ":/Common/Background/bg_frame_static_black",
                     ":/Common/Background/bg_frame_static_black", ":/Common/Icon/icon_recallsafe",
                     ":/Common/Icon/icon_recallsafe"),
        looks::state(1, 13, "#80BF12", 3, ":/Common/Background/bg_frame_static_black",
                     ":/Common/Background/bg_frame_static_black", ":/Common/Icon/icon_recallsafe",
                     ":/Common/Icon/icon_recallsafe"));
    // Two head rows, ButtonLaunchRSafe and ButtonEffectType, point at this one record, so a change
    // to its look alters both.
    UIWidgets::PAButtonData jump = looks::button(
        2, false, "", looks::state(0, 0, "white", 2, ":/Common/Button/bt_jump_off", ":/Common/Button/bt_jump_off_handled"));
    UIWidgets::PAButtonData muteSafe = looks::button(
        0, true, "M Safe",
        looks::state(0, 13, "#dadada", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled",
                     ":/Common/Icon/icon_mutesafe", ":/Common/Icon/icon_mutesafe_handled"),
        looks::state(1, 13, "white", 3, ":/Common/Button/bt_lightgreen", ":/Common/Button/bt_lightgreen_handled",
                     ":/Common/Icon/icon_mutesafe", ":/Common/Icon/icon_mutesafe_handled"));
    UIWidgets::PAButtonData sync = looks::button(
        0, true, "Sync", looks::state(0, 13, "#dadada", 2, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"),
        looks::state(1, 13, "#181818", 2, ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled"));
    UIWidgets::PALabelData selectEffect =
        looks::label(false, 0, "white", ALIGN_CENTRE, "", 2, ":/Common/Fx/Fx_bg_rev");
    UIWidgets::PALabelData libraryName =
        looks::label(false, 12, "#ffffff", ALIGN_LEFT, "Library Name", 1, "transparent");
    UIWidgets::PALabelData typeName = looks::label(false, 12, "#ffffff", ALIGN_LEFT, "", 1, "transparent");
    UIWidgets::PALabelData bpm = looks::label(false, 2, "#b4b4b4", ALIGN_LEFT, "BPM");
    UIWidgets::PALabelData bpmValue = looks::label(false, 13, "#ffffff", ALIGN_LEFT, nullptr);
    UIWidgets::PALabelData bandLetters[3] = {looks::label(false, 6, "#b4b4b4", ALIGN_CENTRE, "L"),
                                             looks::label(false, 6, "#b4b4b4", ALIGN_CENTRE, "M"),
                                             looks::label(false, 6, "#b4b4b4", ALIGN_CENTRE, "H")};
    F::MeterData bandMeters[3] = {bandMeter(TavrinMeterPool::METER_KIND(11)), bandMeter(TavrinMeterPool::METER_KIND(12)),
                                  bandMeter(TavrinMeterPool::METER_KIND(13))};

    F::WidgetData tempoRows[4] = {
        F::buttonRow("", 0, {447, 5, 66, 42}, "$SyncOn", nullptr, F::ROW_CLICKABLE, &sync),
        F::labelRow("LabelBPM", 0, {450, 67, 26, 16}, nullptr, 0, &bpm),
        F::labelRow("LabelBPMValue", 0, {477, 61, 36, 24}, nullptr, 0, &bpmValue), F::endRow()};
    F::WidgetData meterRows[7] = {
        F::meterRow("MeterRackMCompLo", 0, {460, 20, 5, 47}, F::ROW_OPAQUE, &bandMeters[0]),
        F::meterRow("MeterRackMCompMid", 0, {472, 20, 5, 47}, F::ROW_OPAQUE, &bandMeters[1]),
        F::meterRow("MeterRackMCompHi", 0, {484, 20, 5, 47}, F::ROW_OPAQUE, &bandMeters[2]),
        F::labelRow("", 0, {456, 71, 12, 16}, nullptr, 0, &bandLetters[0]),
        F::labelRow("", 0, {468, 71, 12, 16}, nullptr, 0, &bandLetters[1]),
        F::labelRow("", 0, {480, 71, 12, 16}, nullptr, 0, &bandLetters[2]),
        F::endRow()};
    // The content base takes the geometry and children of the type's table.
    // It draws nothing itself (the family's background lies under it), so
    // it claims no opacity: what it would leave is the editor's picture.
    F::WidgetData contentTable[2] = {F::baseRow(nullptr, 0, {0, 0, 0, 0}, F::ROW_CLICKABLE, nullptr),
                                     F::endRow()};
    // The area is 500 by 290, one PageWidth across and as tall as the content base of each type.
    F::WidgetData contentAreaRows[2] = {
        F::row(F::WIDGET_SCROLL_AREA, "BASE_MAIN_CONTENT", EffectFactoryTableFactory::ContentAreaTag,
               {0, 97, 500, 290}, nullptr, nullptr, 0, &scrollArea, contentTable),
        F::endRow()};
    // The array must hold the longest case, since attachTble checks no bound: 8 head rows, 6 meter
    // rows, 1 content row and the end row make 16 of the 17 places. The initialisers fill just the
    // first 8; getTable writes the rest and the terminator, so the table must not be walked before
    // that call.
    F::WidgetData table[EffectFactoryTableFactory::TableRows] = {
        F::baseRow("BaseTop", 0, {0, 0, 597, 97}, 0, &top),
        F::buttonRow("RSafe", 0, {289, 9, 140, 36}, nullptr, nullptr, 0, &recallSafe),
        F::buttonRow("ButtonLaunchRSafe", 0, {386, 3, 52, 51}, nullptr, nullptr, F::ROW_CLICKABLE, &jump),
        F::buttonRow("MSafe", 0, {287, 50, 144, 42}, kMuteSafeParameter, nullptr, F::ROW_CLICKABLE, &muteSafe),
        F::labelRow("BaseMainSelectEffect", 0, {23, 17, 98, 66}, nullptr, F::ROW_CLICKABLE, &selectEffect),
        F::buttonRow("ButtonEffectType", 0, {100, 15, 26, 29}, nullptr, nullptr, F::ROW_CLICKABLE, &jump),
        F::labelRow("LibraryName", 0, {131, 21, 155, 24}, nullptr, 0, &libraryName),
        F::labelRow("TypeName", 0, {131, 52, 155, 24}, nullptr, 0, &typeName)};

    // Static because it runs in the initialisers of bandMeters, while the object is still being
    // built.
    static F::MeterData bandMeter(TavrinMeterPool::METER_KIND kind)
    {
        return F::MeterData{Qt::Vertical, true, 30, 0, kind, TavrinMeterPool::METERING_POINT(0), 0, 2,
                            ":/FX/FX_meter_mbc_orange", 2, ":/FX/FX_meter_mbc_bg", 20};
    }
};

Records& records()
{
    // Built in place on first use and never copied: its rows hold addresses of its own members,
    // and a copy would still point into the source object.
    static Records r;
    return r;
}

bool hasTempoRows(int type)
{
    // True for the types whose own rows carry a parameter starting with $Note: 7, 8, 10 to 16, 18
    // and 19. Type 9 has delay sliders but no note row, and 17 gets the band meters instead.
    return (type >= 7 && type <= 16 && type != 9) || type == 18 || type == 19;
}

}  // namespace

unsigned long EffectFactoryTableFactory::attachTble(unsigned long first, TavrinWidgetFactory::WidgetData* table,
                                                    const TavrinWidgetFactory::WidgetData* rows)
{
    // The end row is tested before copying, so an empty list returns the start index unchanged.
    for (const TavrinWidgetFactory::WidgetData* row = rows; row->type != TavrinWidgetFactory::WIDGET_END; ++row) {
        table[first++] = *row;
    }
    return first;
}

const TavrinWidgetFactory::WidgetData* EffectFactoryTableFactory::typeTable(int type)
{
    return fxtables::typeRows(type);
}

TavrinWidgetFactory::WidgetData* EffectFactoryTableFactory::getTable(int type, unsigned int& pageCount)
{
    Records& r = records();
    pageCount = 0;
    // Rows 0 to 7 stay as initialised; writing resumes at 8 and so replaces what the previous type
    // had appended.
    unsigned long next = HeadRows;
    if (type >= 0 && type < int(fxtables::TypeCount)) {
        if (hasTempoRows(type)) {
            next = attachTble(next, r.table, r.tempoRows);
        } else if (type == 17) {
            next = attachTble(next, r.table, r.meterRows);
        }
        next = attachTble(next, r.table, r.contentAreaRows);
        const TavrinWidgetFactory::WidgetData* rows = fxtables::typeRows(type);
        TavrinWidgetFactory::WidgetData& content = r.contentTable[0];
        // Row 0 of a type is its content base; its rectangle sets the size of the scrolled
        // content, and the width then gives the page count.
        if (rows != nullptr) {
            content.left = rows[0].left;
            content.top = rows[0].top;
            content.width = rows[0].width;
            content.height = rows[0].height;
        }
        content.children = rows;
        // Half a page is added before the division, so the width rounds to the nearest page: 1000
        // gives 1250 / 500 = 2 pages and 3000 gives 3250 / 500 = 6.
        pageCount = (unsigned int)(content.width + int(PageWidth / 2)) / PageWidth;
    }
    // For an unknown type this lands at index 8, right behind the head rows, and hides rows left
    // there by an earlier call.
    r.table[next] = TavrinWidgetFactory::endRow();
    return r.table;
}

}  // namespace TAVRIN
