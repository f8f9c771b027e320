/*
 * Builds the static widget tables of the slot setup page: the main rows with two nested panes, and
 * the four unit tabs. One Records object holds both the looks and the rows, and the rows are built
 * from the addresses of its looks, so everything has to live together at a fixed place. records()
 * creates it on first use, and mainRows() and tabRows() hand out pointers into it. The tables
 * carry no length, so a reader depends on the end row that closes each one.
 */
#include "TavrinGUI/Setting/SlotSetupPageLayout.h"

#include "TavrinGUI/Main/MainLooks.h"
#include "UI/GUIWidget/PAButton.h"
#include "TavrinGUI/Widget_ScrollBar.h"

namespace TAVRIN {
namespace slotsetup {

// Shared by all four tab buttons; the value of a button's on state tells which unit it selects.
const char* const kTabAddress = "/ConsoleStatus/GUI:0/View_SettingSlotSetup:0/Tab:0/Page:0";
const char* const kQuickConfigAddress = "/Setup/QuickConfig:0/On:0";
const char* const kWithOutputAddress = "/Setup/QuickConfigWzOutput:0/On:0";

namespace {

typedef TavrinWidgetFactory F;
typedef UIWidgets::PAButtonData ButtonData;
const uint32_t kClick = F::ROW_CLICKABLE;
const unsigned int kCentre = looks::ALIGN_CENTRE;
const unsigned int kLeft = looks::ALIGN_LEFT;
const unsigned int kRight = looks::ALIGN_RIGHT;

// Kind 2 goes with an image path here, while the kind 1 bases below take a colour and kind 0 takes
// nothing.
UIWidgets::PAImageStateData image(const char* name)
{
    return looks::base(2, name);
}
UIWidgets::PALabelData caption(const char* title, unsigned int alignment)
{
    return looks::label(false, 1, "#b4b4b4", alignment, title);
}
// Has no text of its own, unlike caption(). One such record serves both QviQuickConfig and
// Qvi48VMaster, so a change to it affects both labels.
UIWidgets::PALabelData paintedLabel()
{
    return looks::label(false, 1, "white", kCentre, nullptr, 2, nullptr);
}
// The off state is built with 0 and the on state with 1; only the colour of the on text differs
// between callers.
ButtonData toggle(const char* title, const char* onColour)
{
    return looks::button(UIWidgets::PAButton::Toggle, true, title,
                         looks::state(0, 13, "#dadada", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"),
                         looks::state(1, 13, onColour, 3, ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled"));
}
// A single state with kind 1, so the last two arguments are colours where the other buttons pass
// image paths.
ButtonData header(const char* title, const char* colour)
{
    UIWidgets::PAStyleAndImageStateData s = looks::state(0, 0, colour, 1, "#242424", "#191919");
    return looks::button(UIWidgets::PAButton::Push, false, title, s);
}
// The stem picks the artwork for the tab's place in the row: "l" for the left end, "c" for the two
// in the middle and "r" for the right end. "l" gives ":/Common/Button/bt_tab_l_off" and its three
// companions.
ButtonData tab(const char* title, int unit, const char* stem)
{
    // Static so that the character data behind the constData() pointers below outlives this call.
    // Each call adds four names and none is removed; when the list grows, the byte arrays may move
    // but their character data stays where it is.
    static QList<QByteArray> names;
    const QByteArray base = QByteArray(":/Common/Button/bt_tab_") + stem;
    names << base + "_off" << base + "_off_handled" << base + "_on" << base + "_on_handled";
    // The names of this call are the last four: on the second call n is 8, so they are at indexes
    // 4 to 7.
    const int n = names.size();
    ButtonData data = looks::button(
        UIWidgets::PAButton::Radio, true, title,
        looks::state(0, 13, "#dadada", 3, names[n - 4].constData(), names[n - 3].constData()),
        looks::state(static_cast<unsigned int>(unit), 13, "#181818", 3, names[n - 2].constData(),
                     names[n - 1].constData()));
    // Both states of the first tab are built with 0, so off and on would share a value. The off
    // state gets -1, which is none of the units 0 to 3.
    data.states[0].value = JVariant(-1);
    return data;
}

// The rows are built from addresses of other members, so a copy of this object would have rows
// that still point into the original. The looks are member initialisers and therefore complete
// before the constructor body takes their addresses.
struct Records {
    UIWidgets::PAImageStateData inputPane = image(":/Setting/Slot/slot_bg");
    UIWidgets::PAImageStateData input = image(":/Setting/Slot/slot_bg_input_u1");
    UIWidgets::PAImageStateData output = image(":/Setting/Slot/slot_bg_output_u1");
    // Used for both LED bases and for the information pane itself, which thus start without a
    // picture.
    UIWidgets::PAImageStateData none = looks::base(0, nullptr);
    UIWidgets::PAImageStateData withOutputBase = image(":/Setting/Slot/slot_bg_quickconfig");
    ButtonData quickConfig = toggle("Quick Config", "#181818");
    UIWidgets::PALabelData withOutputLabel = looks::label(false, 12, "#b4b4b4", kLeft, "with OUTPUT");
    ButtonData withOutput = looks::button(
        UIWidgets::PAButton::Toggle, true, "",
        looks::state(0, 13, "#dadada", 2, ":/Common/Button/bt_checkbox_off", ":/Common/Button/bt_checkbox_off_handled"),
        looks::state(1, 13, "#181818", 2, ":/Common/Button/bt_checkbox_on", ":/Common/Button/bt_checkbox_on_handled"));
    ButtonData haControl = toggle("HA Control", "#1c1c1c");
    UIWidgets::PAImageStateData aes67 = image(":/Setting/Slot/AES67");
    UIWidgets::PAImageStateData listArea = looks::base(1, "#242424");
    ButtonData information = looks::button(
        UIWidgets::PAButton::Push, false, "",
        looks::state(0, 0, "white", 2, ":/Setting/Slot/slot_qhs_list_icon_info_on",
                     ":/Setting/Slot/slot_qhs_list_icon_info_off"));
    // The rack information pane.
    UIWidgets::PAImageStateData ledBackground = image(":/Setting/Slot/slot_system_sync_title_on");
    UIWidgets::PALabelData painted = paintedLabel();
    UIWidgets::PAImageStateData logo = image(":/Setting/Slot/slot_logo_on");
    UIWidgets::PALabelData versionCaption = caption("Version", kLeft);
    UIWidgets::PALabelData danteCaption = caption("Dante", kLeft);
    // Shared by the four version labels, right-aligned against the left-aligned captions beside
    // them.
    UIWidgets::PALabelData version = caption("", kRight);
    ButtonData identify = looks::button(
        UIWidgets::PAButton::Cycle, false, "  Identify",
        looks::state(0, 13, "#dadada", 3, ":/Setting/Slot/slot_identify_off", ":/Setting/Slot/slot_identify_on_handled"));
    // The speaker list frame.
    ButtonData headerDevice = header("Device", "red");
    ButtonData headerPatch = header("Output", "#9CA815");
    ButtonData headerMute = header("Mute     ", "#9CA815");
    UIWidgets::PAImageStateData list = looks::base(1, "lightgray");
    ButtonData version2 = looks::button(
        UIWidgets::PAButton::Toggle, false, "",
        looks::state(0, 13, "#dadada", 3, ":/Setting/Slot/slot_qhs_list_version_off",
                     ":/Setting/Slot/slot_qhs_list_version_off_handled"),
        looks::state(1, 13, "#181818", 3, ":/Setting/Slot/slot_qhs_list_version_on",
                     ":/Setting/Slot/slot_qhs_list_version_on_handled"));
    F::ScrollBarData scrollBar;
    ButtonData tabs[4] = {tab("Qvi #1", 0, "l"), tab("Qvi #2", 1, "c"), tab("Qvi #3", 2, "c"), tab("QHS", 3, "r")};

    // The array sizes match the rows exactly, end row included. A further row needs a larger
    // array, or the n++ below writes past the end.
    F::WidgetData infoPane[14];
    F::WidgetData listFrame[7];
    F::WidgetData main[16];
    F::WidgetData tabRows[5];

    Records()
    {
        scrollBar.buddy = nullptr;
        scrollBar.orientation = Qt::Vertical;
        scrollBar.bar = looks::base(1, nullptr);
        scrollBar.backgroundState = looks::base(1, nullptr);
        scrollBar.knobSize = -1;
        scrollBar.scrollWaitTime = 0;
        scrollBar.scrubEnabled = true;
        scrollBar.sensitivity = 1.0f;
        scrollBar.knob = looks::state(0, 0, "white", 2, nullptr, nullptr);
        scrollBar.drawMode = 0;

        // The rectangles count from the pane's own corner: the pane is 150 by 243, and the
        // identify button at 26, 194 with a size of 100 by 42 ends at 126, 236.
        unsigned int n = 0;
        infoPane[n++] = F::baseRow("BaseLedBackground", 0, {28, 13, 96, 32}, 0, &ledBackground);
        infoPane[n++] = F::baseRow("BaseSysLED", 0, {40, 47, 26, 6}, 0, &none);
        infoPane[n++] = F::baseRow("BaseSyncLED", 0, {81, 47, 26, 6}, 0, &none);
        infoPane[n++] = F::labelRow("QviQuickConfig", 0, {28, 61, 96, 17}, nullptr, 0, &painted);
        infoPane[n++] = F::labelRow("Qvi48VMaster", 0, {28, 81, 96, 17}, nullptr, 0, &painted);
        infoPane[n++] = F::baseRow("BaseQviLogo", 0, {28, 115, 96, 17}, 0, &logo);
        // Fixed captions have no name, in contrast to the labels whose content varies.
        infoPane[n++] = F::labelRow(nullptr, 0, {25, 135, 39, 12}, nullptr, 0, &versionCaption);
        infoPane[n++] = F::labelRow("VerQviFirm", 0, {64, 135, 71, 12}, nullptr, 0, &version);
        infoPane[n++] = F::labelRow(nullptr, 0, {25, 149, 32, 12}, nullptr, 0, &danteCaption);
        infoPane[n++] = F::labelRow("VerBK2Soft", 0, {57, 149, 78, 12}, nullptr, 0, &version);
        infoPane[n++] = F::labelRow("VerBk2Firm", 0, {57, 161, 78, 12}, nullptr, 0, &version);
        infoPane[n++] = F::labelRow("VerBk2Jolvar", 0, {57, 173, 78, 12}, nullptr, 0, &version);
        infoPane[n++] = F::buttonRow("ButtonIdentify", 0, {26, 194, 100, 42}, nullptr, nullptr, kClick, &identify);
        infoPane[n++] = F::endRow();

        // The columns fill the list width with one pixel between them: 0 to 454, 455 to 613 and
        // 614 to 726. The scroll bar takes the remaining 22 of the 748 pixels, and header and list
        // heights add up to the pane's 243.
        n = 0;
        listFrame[n++] = F::buttonRow("ButtonHeaderDevice", 0, {0, 0, 454, 39}, nullptr, nullptr, kClick, &headerDevice);
        listFrame[n++] = F::buttonRow("ButtonHeaderPatch", 1, {455, 0, 158, 39}, nullptr, nullptr, kClick, &headerPatch);
        // Passes 0 instead of kClick, so unlike the other two headers this one is not clickable.
        listFrame[n++] = F::buttonRow("ButtonHeaderMute", 2, {614, 0, 112, 39}, nullptr, nullptr, 0, &headerMute);
        listFrame[n++] = F::baseRow("BaseQHSList", 0, {0, 39, 726, 204}, kClick, &list);
        listFrame[n++] = F::row(F::WIDGET_SCROLL_BAR, "ScrollBarVertical", 0, {726, 39, 22, 204}, nullptr, nullptr,
                                kClick, &scrollBar, nullptr);
        // Lies within the device header, from 275 to 345, and reaches 3 pixels above the pane. It
        // comes after the header in the table.
        listFrame[n++] = F::buttonRow("ButtonVersion", 3, {275, -3, 70, 38}, nullptr, nullptr, kClick, &version2);
        listFrame[n++] = F::endRow();

        n = 0;
        // Input and output share the pane's height: 162 and 81 make 243, from 117 down to 360. The
        // information pane starts at 620, where both end (34 + 586).
        main[n++] = F::baseRow("BaseQVIInputPane", 0, {0, 117, 800, 243}, 0, &inputPane);
        main[n++] = F::baseRow("BaseQVIInput", 0, {34, 117, 586, 162}, 0, &input);
        main[n++] = F::baseRow("BaseQVIIOutput", 0, {34, 279, 586, 81}, 0, &output);
        // The nested table is passed as a pointer, and it is already filled at this point.
        main[n++] = F::baseRow("BaseQVIInfoPane", 0, {620, 117, 150, 243}, 0, &none, infoPane);
        main[n++] = F::baseRow("BaseWithOutput", 0, {27, 370, 358, 44}, 0, &withOutputBase);
        main[n++] = F::buttonRow("ButtonQuickConfig", 0, {29, 370, 154, 44}, kQuickConfigAddress, nullptr, kClick,
                                 &quickConfig);
        main[n++] = F::labelRow("LabelWithOutput", 0, {253, 371, 125, 42}, nullptr, 0, &withOutputLabel);
        // The button spans 214 to 369 and so covers most of the caption at 253 to 378, not just
        // the check box.
        main[n++] = F::buttonRow("ButtonWithOutput", 0, {214, 372, 155, 40}, kWithOutputAddress, nullptr, kClick,
                                 &withOutput);
        main[n++] = F::buttonRow("ButtonHAControl", 0, {617, 370, 154, 44}, "/Setup/HAControl:0/On:0", nullptr,
                                 kClick, &haControl);
        // The four marks follow the tabs' spacing of 106, each starting 56 pixels after its tab's
        // left edge: 187 + 56 = 243 for the first. If the tabs move, these have to move along.
        main[n++] = F::baseRow("Qvi1AES67", 0, {243, 46, 43, 12}, 0, &aes67);
        main[n++] = F::baseRow("Qvi2AES67", 0, {349, 46, 43, 12}, 0, &aes67);
        main[n++] = F::baseRow("Qvi3AES67", 0, {455, 46, 43, 12}, 0, &aes67);
        main[n++] = F::baseRow("QhsAllAES67", 0, {561, 46, 43, 12}, 0, &aes67);
        // Occupies the same band, 117 to 360, as the QVI panes above, so showing both sets at once
        // would overlap them.
        main[n++] = F::baseRow("BaseListArea", 0, {34, 117, 748, 243}, 0, &listArea, listFrame);
        main[n++] = F::buttonRow("ButtonInformation", 0, {97, 60, 70, 42}, nullptr, nullptr, kClick, &information);
        main[n++] = F::endRow();

        // The tabs sit side by side at 187, 293, 399 and 505. They share one name, index and
        // address, so only their looks and on values 0 to 3 set them apart.
        for (int t = 0; t < 4; ++t) {
            tabRows[t] = F::buttonRow("ButtonUnitID", 0, {187 + 106 * t, 57, 106, 42}, kTabAddress, nullptr, kClick,
                                      &tabs[t]);
        }
        tabRows[4] = F::endRow();
    }
};

// A function-local static is built once, on the first call, and initialised under the language's
// own locking. Returning a reference keeps the object in place, which its internal pointers
// require.
const Records& records()
{
    static const Records made;
    return made;
}

}  // namespace

// The pointer stays valid until the program's static objects are destroyed; the caller must not
// free it. The nested pane tables are reached through their parent rows.
const TavrinWidgetFactory::WidgetData* mainRows()
{
    return records().main;
}

// Kept apart from the main rows: four tabs and an end row.
const TavrinWidgetFactory::WidgetData* tabRows()
{
    return records().tabRows;
}

}  // namespace slotsetup
}  // namespace TAVRIN
