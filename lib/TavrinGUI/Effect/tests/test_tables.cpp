// The effect editor's layout tables: assembly per type, page counts, the
// rows found by name and the binding of every control.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "TavrinGUI/Effect/EffectFactoryTableFactory.h"

namespace {

using TAVRIN::EffectFactoryTableFactory;
typedef TAVRIN::TavrinWidgetFactory F;

// A row without a name reads as "-", since building a std::string from a null pointer is
// undefined. An empty name stays "", so the tests can tell a nameless row from one named with an
// empty string.
std::string name(const F::WidgetData& row)
{
    return row.objectName == nullptr ? std::string("-") : std::string(row.objectName);
}

// Counts the rows in front of the terminator, which is not counted itself. Nothing else bounds the
// walk, so the table passed in must be non-null and end in a WIDGET_END row.
unsigned int count(const F::WidgetData* rows)
{
    unsigned int n = 0;
    while (rows[n].type != F::WIDGET_END) {
        ++n;
    }
    return n;
}

// What one effect type is expected to yield. The row count is for the type's own table, while the
// page count and width describe the assembled one.
struct TypeCase {
    int type;
    unsigned int rows;  // of the type's own table
    int width;
    unsigned int pages;
    // An empty string is not the same as null here: it means that row 8 is an extra row whose name
    // is empty, so the content area lies further down.
    const char* extraFirst;  // row 8, or null when the content area is there
};

// In each case the width is the page count times the 500 of the visible area: 2 pages give 1000, 3
// give 1500 and the 6 of type 17 give 3000. A type that gains a page needs both numbers changed.
const TypeCase kTypes[] = {
    {0, 25, 1000, 2, nullptr},          {1, 25, 1000, 2, nullptr},           {2, 25, 1000, 2, nullptr},
    {3, 25, 1000, 2, nullptr},          {4, 37, 1500, 3, nullptr},           {5, 37, 1500, 3, nullptr},
    {6, 37, 1500, 3, nullptr},          {7, 22, 1000, 2, ""},                {8, 31, 1500, 3, ""},
    {9, 23, 1000, 2, nullptr},          {10, 49, 2000, 4, ""},               {11, 46, 1500, 3, ""},
    {12, 22, 1000, 2, ""},              {13, 19, 1000, 2, ""},               {14, 19, 1000, 2, ""},
    {15, 16, 1000, 2, ""},              {16, 31, 1000, 2, ""},               {17, 81, 3000, 6, "MeterRackMCompLo"},
    {18, 34, 1000, 2, ""},              {19, 49, 2000, 4, ""},
};

// The rows that open every assembled table, in order. They are compared place by place, so moving
// one fails the test even when all the names are still there.
const char* const kHead[8] = {"BaseTop",          "RSafe",       "ButtonLaunchRSafe", "MSafe", "BaseMainSelectEffect",
                              "ButtonEffectType", "LibraryName", "TypeName"};

TEST(EffectTables, EveryTypeAssemblesHeadExtraContentAndPages)
{
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.type);
        // Starts at a count no type has, so a call that leaves the output argument alone cannot
        // pass by chance.
        unsigned int pages = 99;
        const F::WidgetData* table = EffectFactoryTableFactory::getTable(c.type, pages);
        EXPECT_EQ(pages, c.pages);
        for (unsigned int i = 0; i < 8; ++i) {
            EXPECT_EQ(name(table[i]), kHead[i]);
        }
        // The content area follows the head directly at row 8, or comes after the extra rows:
        // three of them put it at 11, and the six of type 17 put it at 14.
        unsigned int content = 8;
        if (c.extraFirst != nullptr) {
            EXPECT_EQ(name(table[8]), c.extraFirst);
            content = c.type == 17 ? 14 : 11;
        }
        const F::WidgetData& area = table[content];
        EXPECT_EQ(name(area), "BASE_MAIN_CONTENT");
        EXPECT_EQ(area.type, F::WIDGET_SCROLL_AREA);
        EXPECT_EQ(area.tag, 402u);
        EXPECT_EQ(area.left, 0);
        EXPECT_EQ(area.top, 97);
        EXPECT_EQ(area.width, 500);
        EXPECT_EQ(area.height, 290);
        // The content area must be the last row, with the terminator right behind it.
        EXPECT_EQ(table[content + 1].type, F::WIDGET_END);
        ASSERT_NE(area.children, nullptr);
        const F::WidgetData& base = area.children[0];
        EXPECT_EQ(base.width, c.width);
        EXPECT_EQ(base.height, 290);
        // Compares addresses, not contents: the assembled table has to point at the type's own
        // table rather than at a copy with equal rows.
        EXPECT_EQ(base.children, EffectFactoryTableFactory::typeTable(c.type));
        EXPECT_EQ(count(base.children), c.rows);
    }
}

TEST(EffectTables, SharedTablesAndTypesOutsideTheRange)
{
    EXPECT_EQ(EffectFactoryTableFactory::typeTable(0), EffectFactoryTableFactory::typeTable(3));
    EXPECT_EQ(EffectFactoryTableFactory::typeTable(4), EffectFactoryTableFactory::typeTable(6));
    // Types 7 and 12 both have 22 rows, yet each must keep a table of its own.
    EXPECT_NE(EffectFactoryTableFactory::typeTable(7), EffectFactoryTableFactory::typeTable(12));
    // Just past the last type, one further, and negative. Each must overwrite the 7 with a page
    // count of 0 and yield the eight head rows alone, without a content area.
    for (int type : {20, 21, -1}) {
        unsigned int pages = 7;
        const F::WidgetData* table = EffectFactoryTableFactory::getTable(type, pages);
        EXPECT_EQ(pages, 0u);
        EXPECT_EQ(count(table), 8u);
    }
    // Rows an earlier call left after the new terminator are not reached.
    unsigned int pages = 0;
    (void)EffectFactoryTableFactory::getTable(17, pages);
    // The order of these two calls is the point. Type 17 fills the table up to a terminator at row
    // 15; type 0 then needs only rows 0 to 9, so its own terminator has to come first.
    const F::WidgetData* table = EffectFactoryTableFactory::getTable(0, pages);
    EXPECT_EQ(name(table[8]), "BASE_MAIN_CONTENT");
    EXPECT_EQ(table[9].type, F::WIDGET_END);
}

TEST(EffectTables, AttachCopiesUpToTheTerminator)
{
    // Each place starts as a terminator, so the target is a well-formed table whatever the calls
    // write.
    F::WidgetData target[4] = {F::endRow(), F::endRow(), F::endRow(), F::endRow()};
    const F::WidgetData rows[] = {F::baseRow("a", 0, {1, 2, 3, 4}, 0, nullptr),
                                  F::baseRow("b", 0, {5, 6, 7, 8}, 0, nullptr), F::endRow()};
    // The first argument is the place to start at and the result is the place after the last
    // copied row: 1 plus two rows gives 3. The next table can be attached there.
    EXPECT_EQ(EffectFactoryTableFactory::attachTble(1, target, rows), 3u);
    EXPECT_EQ(name(target[1]), "a");
    EXPECT_EQ(name(target[2]), "b");
    EXPECT_EQ(target[3].type, F::WIDGET_END);
    const F::WidgetData empty[] = {F::endRow()};
    // With nothing to copy the start place comes back unchanged.
    EXPECT_EQ(EffectFactoryTableFactory::attachTble(2, target, empty), 2u);
}

// Every control of a type is bound to a "$" parameter or the wet/dry
// balance; value labels share their slider's parameter; the rows the editor
// looks up by name are where it expects them; every row has its own record.
TEST(EffectTables, ControlsBindAndNamedRowsExist)
{
    // Indexed by type. Places not filled in are null and skipped below, so the types with an empty
    // entry have no name checked here.
    const char* const kNotes[20][4] = {
        {}, {}, {}, {}, {}, {}, {},
        {"BaseMonoDelayNote"},
        {"StereoDelay_NoteL", "StereoDelay_NoteR"},
        {"BaseDelayLFrame", "BaseDelayRMS", "BaseScrollAreaContents"},
        {"DelayLcr_NoteL", "DelayLcr_NoteC", "DelayLcr_NoteR", "DelayLcr_NoteFeedback"},
        {"Echo_NoteL", "Echo_NoteR", "Echo_NoteFeedbackL", "Echo_NoteFeedbackR"},
        {"BasePingPongDelayNote"},
        {"Chorus_Note"},
        {"Flange_Note"},
        {"Symphonic_Note"},
        {"Phaser_Note"},
        {},
        {"DelayRev_Note"},
        {"DualPitch_Note1", "DualPitch_Note2"}};
    // Declared outside the loop on purpose: a record used by two different types has to be caught
    // as well as one used twice within a type.
    std::set<const void*> records;
    for (int type = 0; type < 20; ++type) {
        SCOPED_TRACE(type);
        const F::WidgetData* rows = EffectFactoryTableFactory::typeTable(type);
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows[0].left, 0);
        EXPECT_EQ(rows[0].top, 0);
        std::set<std::string> names;
        std::set<std::string> sliderParameters;
        std::set<std::string> labelParameters;
        // These types reuse the table of type 0 or type 4. Their records were already entered on
        // the first visit, so checking them again would report each one as a duplicate.
        const bool shared = type == 1 || type == 2 || type == 3 || type == 5 || type == 6;
        for (const F::WidgetData* r = rows; r->type != F::WIDGET_END; ++r) {
            names.insert(name(*r));
            if (!shared && r->typeData != nullptr) {
                EXPECT_TRUE(records.insert(r->typeData).second) << name(*r);
            }
            const char* p = r->parameter[0];
            if (r->type == F::WIDGET_SLIDER || r->type == F::WIDGET_BUTTON) {
                // Has to stop the test when it fails, because the next line reads the first
                // character through this pointer.
                ASSERT_NE(p, nullptr) << name(*r);
                EXPECT_TRUE(p[0] == '$' || std::strcmp(p, "/FX/#SEL_FX/MixBalance:0") == 0) << p;
                EXPECT_TRUE(r->clickable);
                EXPECT_EQ(r->focusable, r->type == F::WIDGET_SLIDER);
                if (r->type == F::WIDGET_SLIDER) {
                    sliderParameters.insert(p);
                }
            } else if (r->type == F::WIDGET_LABEL && p != nullptr) {
                // Labels are only collected here and compared after the loop, since a label may
                // come before the slider whose parameter it shows.
                labelParameters.insert(p);
            }
            EXPECT_EQ(r->parameter[1], nullptr);
        }
        for (const std::string& p : labelParameters) {
            EXPECT_EQ(sliderParameters.count(p), 1u) << p;
        }
        for (const char* note : kNotes[type]) {
            if (note != nullptr) {
                // The set merges equal names, so a count of 1 shows that the row exists, not that
                // its name is unique.
                EXPECT_EQ(names.count(note), 1u) << note;
            }
        }
    }
}

TEST(EffectTables, SampledRowsAsWritten)
{
    // Type 9's frame rows come last; type 17's heading spans two lines.
    const F::WidgetData* single = EffectFactoryTableFactory::typeTable(9);
    // The last of the 23 rows, at index 22. The samples go by index, so inserting a row earlier in
    // a table shifts them.
    EXPECT_EQ(name(single[22]), "LabelDelayRFrame");
    EXPECT_EQ(single[22].left, 776);
    EXPECT_EQ(single[2].type, F::WIDGET_BUTTON);
    // The record behind typeData depends on the row's type, and the cast does not check it. The
    // button type is therefore tested on the line before; any index sampled here must hold the
    // kind of row it is cast to.
    const auto* link = static_cast<const UIWidgets::PAButtonData*>(single[2].typeData);
    EXPECT_STREQ(link->title, "LINK");
    EXPECT_EQ(link->buttonType, 0u);
    EXPECT_STREQ(link->states[0].background, ":/Common/Button/bt_off_pop");
    const F::WidgetData* mbc = EffectFactoryTableFactory::typeTable(17);
    EXPECT_STREQ(static_cast<const UIWidgets::PALabelData*>(mbc[1].typeData)->title, "Low/Mid/High\nLink");
    const F::WidgetData* reverb = EffectFactoryTableFactory::typeTable(0);
    const auto* initialDelay = static_cast<const UIWidgets::PALabelData*>(reverb[4].typeData);
    EXPECT_EQ(initialDelay->titleAlignment, 0x01u);
    EXPECT_STREQ(initialDelay->state.background, "transparent");
    const auto* lpf = static_cast<const F::SliderData*>(reverb[24].typeData);
    EXPECT_EQ(lpf->slider.drawMode, 3u);
    EXPECT_EQ(lpf->slider.orientation, 1u);
    const auto* wetDry = static_cast<const F::SliderData*>(reverb[9].typeData);
    EXPECT_EQ(wetDry->slider.orientation, 2u);
    EXPECT_STREQ(wetDry->slider.bar.background, ":/Common/Slider/sld_bar_v_fg");
    const auto* value = static_cast<const UIWidgets::PALabelData*>(reverb[2].typeData);
    EXPECT_TRUE(value->useModel);
    EXPECT_EQ(value->titleAlignment, 0x22u);
    const F::WidgetData* er = EffectFactoryTableFactory::typeTable(4);
    EXPECT_TRUE(static_cast<const F::SliderData*>(er[27].typeData)->nominal);
    EXPECT_EQ(static_cast<const UIWidgets::PALabelData*>(er[2].typeData)->state.backgroundType, 0u);
}

}  // namespace
