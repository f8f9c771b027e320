// The rows of each effect type's paged content, as written once: a compact
// row list per type from which the widget rows and a record of their own
// for every row are built on first use.
#include "TavrinGUI/Effect/EffectTypeTables.h"

#include <deque>
#include <vector>

#include "TavrinGUI/Main/MainLooks.h"

namespace TAVRIN {
namespace fxtables {

namespace {

typedef TavrinWidgetFactory F;

// The kind decides which sort of record build makes for a row and which widget row it appends.
// K_END makes neither: it stops the loop in build, so each list must finish with it, as the lists
// carry no length of their own.
enum Kind { K_END, K_BASE, K_LABEL, K_SLIDER, K_BUTTON };

// The shared looks of the rows: label role (caption, value, heading, unit)
// with its alignment and background, slider, base and toggle styles.
enum Style {
    // Carried by the K_END rows alone, where no style is ever read.
    S_None,
    // Nothing tests for this value: build compares a base's style with S_BaseGray and gives any
    // other style the empty look. Row 0 of each list uses it.
    S_BaseEmpty,
    // The light grey box that stands where a value label would otherwise be for the note
    // parameters. It is a K_BASE row with a parameter, as in the "$Note" rows of the delay types.
    S_BaseGray,
    // A marker for the reader of the lists: build makes the same two-state toggle for any K_BUTTON
    // row without looking at the style.
    S_ButtonToggle,
    // The slider styles combine an axis, H or V, with at most one extra: Nominal sets the last
    // argument of looks::slider, Upper selects draw mode 3. sliderStyle tests for the special
    // names, so a value it does not list comes out as a plain horizontal slider.
    S_SliderH,
    S_SliderHNominal,
    S_SliderHUpper,
    S_SliderV,
    S_SliderVNominal,
    // In the label styles the middle letter gives the alignment and the last one the background:
    // labelStyle sets the transparent flag for _T and leaves it off for _N. A new label style
    // needs its own case there, or its rows get a zeroed look.
    S_caption_C_N,
    S_caption_C_T,
    // Differs from S_caption_L_T in its alignment value alone, which is 0x01 where the other has
    // 0x21. The "Initial Delay" caption of the reverb list is its one user.
    S_caption_L0_T,
    S_caption_L_N,
    S_caption_L_T,
    S_heading_N,
    S_unit_T,
    // The value styles make build ignore the row's text and start the label empty; the row's
    // parameter is what ties such a label to its content.
    S_value_C_N,
    S_value_C_T,
    S_value_R_N,
    S_value_R_T
};

// One line of a type's list, small enough to be written as plain constants. It holds no record
// pointer: build turns each line into a widget row and creates the record that the row points at.
// The strings are handed on as bare pointers, which works because all of them are literals and
// live as long as the program. The fields are filled by position, so their order must match the
// lists.
struct FxRow {
    Kind kind;
    const char* name;  // null: no object name; "": the empty name
    // Read for captions, headings, units and button titles. Bases and sliders do not use it, and
    // value labels replace it with an empty string, so null is fine in those rows. A "\n" in it
    // splits the text over two lines.
    const char* text;
    // Counted from the left edge of the whole content, not of the page. With pages 500 wide, x =
    // 1129 lies on the third page, 129 pixels in. A control should stay within one page.
    int x;
    int y;
    int w;
    int h;
    // Null for rows that show fixed content. A value label and its slider name the same parameter,
    // so both must be changed together when one is renamed.
    const char* parameter;
    // Must suit the kind: a label row with a slider style would compile, but labelStyle would not
    // recognise it.
    Style style;
};

// Types 0 to 3 share this list, so an edit here changes all four. Row 0 must stay the content
// base, because getTable takes the content size from it: 1000 wide makes two pages. The other rows
// come in threes of caption, value and slider. A horizontal slider starts 16 pixels below its
// caption, for example 56 and 72; in the vertical Wet/Dry group the three start at 9, 30 and 53.
// The LPF slider uses the Upper style, as it does in the other lists that have one.
const FxRow reverbTable[] = {
    {K_BASE, nullptr, nullptr, 0, 0, 1000, 290, nullptr, S_BaseEmpty},
    {K_LABEL, nullptr, "Reverb Time", 150, 56, 111, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 262, 56, 86, 24, "$ReverbTime", S_value_R_T},
    {K_SLIDER, "Reverb_ReverbTime", nullptr, 129, 72, 240, 46, "$ReverbTime", S_SliderH},
    {K_LABEL, nullptr, "Initial Delay", 150, 141, 111, 24, nullptr, S_caption_L0_T},
    {K_LABEL, nullptr, nullptr, 262, 141, 86, 24, "$InitialDelay", S_value_R_T},
    {K_SLIDER, "Reverb_InitialDelay", nullptr, 129, 157, 240, 46, "$InitialDelay", S_SliderH},
    {K_LABEL, nullptr, "Wet/Dry", 376, 9, 124, 24, nullptr, S_caption_C_T},
    {K_LABEL, nullptr, nullptr, 376, 30, 124, 24, "/FX/#SEL_FX/MixBalance:0", S_value_C_T},
    {K_SLIDER, "Reverb_MixBalance", nullptr, 416, 53, 44, 210, "/FX/#SEL_FX/MixBalance:0", S_SliderV},
    {K_LABEL, nullptr, "High Ratio", 527, 15, 100, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 639, 15, 86, 24, "$HighRatio", S_value_R_T},
    {K_SLIDER, "Reverb_HighRatio", nullptr, 506, 31, 240, 46, "$HighRatio", S_SliderH},
    {K_LABEL, nullptr, "Density", 527, 99, 100, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 639, 99, 86, 24, "$Density", S_value_R_T},
    {K_SLIDER, "Reverb_Density", nullptr, 506, 115, 240, 46, "$Density", S_SliderH},
    {K_LABEL, nullptr, "Diffusion", 527, 184, 100, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 639, 184, 86, 24, "$Diffusion", S_value_R_T},
    {K_SLIDER, "Reverb_Diffusion", nullptr, 506, 200, 240, 46, "$Diffusion", S_SliderH},
    {K_LABEL, nullptr, "HPF", 775, 15, 100, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 887, 15, 86, 24, "$HPF", S_value_R_T},
    {K_SLIDER, "Reverb_HPF", nullptr, 754, 31, 240, 46, "$HPF", S_SliderH},
    {K_LABEL, nullptr, "LPF", 775, 99, 100, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 887, 99, 86, 24, "$LPF", S_value_R_T},
    {K_SLIDER, "Reverb_LPF", nullptr, 754, 115, 240, 46, "$LPF", S_SliderHUpper},
    {K_END, nullptr, nullptr, 0, 0, 0, 0, nullptr, S_None}};

// Types 4 to 6 share this list; 1500 pixels give three pages. Each vertical group is a column 124
// wide with its slider 44 wide in the middle: the Type slider sits at 40, leaving 40 on both
// sides, and the Wet/Dry one at 376 + 40 = 416. The longer "Feedback Gain" caption takes 132
// pixels where the others take 111, and its value shrinks from 86 to 65. The right edge stays in
// line that way: 908 + 65 and 887 + 86 are both 973.
const FxRow earlyRefTable[] = {
    {K_BASE, nullptr, nullptr, 0, 0, 1500, 290, nullptr, S_BaseEmpty},
    {K_LABEL, nullptr, "Type", 0, 9, 124, 24, nullptr, S_caption_C_N},
    {K_LABEL, nullptr, nullptr, 0, 30, 124, 24, "$Type", S_value_C_N},
    {K_SLIDER, "ER_Type", nullptr, 40, 53, 44, 210, "$Type", S_SliderV},
    {K_LABEL, nullptr, "Room Size", 150, 99, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 262, 99, 86, 24, "$RoomSize", S_value_R_N},
    {K_SLIDER, "ER_RoomSize", nullptr, 129, 115, 240, 46, "$RoomSize", S_SliderH},
    {K_LABEL, nullptr, "Wet/Dry", 376, 9, 124, 24, nullptr, S_caption_C_N},
    {K_LABEL, nullptr, nullptr, 376, 30, 124, 24, "/FX/#SEL_FX/MixBalance:0", S_value_C_N},
    {K_SLIDER, "ER_MixBalance", nullptr, 416, 53, 44, 210, "/FX/#SEL_FX/MixBalance:0", S_SliderV},
    {K_LABEL, nullptr, "Liveness", 527, 15, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 639, 15, 86, 24, "$Liveness", S_value_R_N},
    {K_SLIDER, "ER_Liveness", nullptr, 506, 31, 240, 46, "$Liveness", S_SliderH},
    {K_LABEL, nullptr, "Initial Delay", 527, 99, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 639, 99, 86, 24, "$InitialDelay", S_value_R_N},
    {K_SLIDER, "ER_InitialDelay", nullptr, 506, 115, 240, 46, "$InitialDelay", S_SliderH},
    {K_LABEL, nullptr, "Density", 527, 184, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 639, 184, 86, 24, "$Density", S_value_R_N},
    {K_SLIDER, "ER_Density", nullptr, 506, 200, 240, 46, "$Density", S_SliderH},
    {K_LABEL, nullptr, "Diffusion", 775, 15, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 887, 15, 86, 24, "$Diffusion", S_value_R_N},
    {K_SLIDER, "ER_Diffusion", nullptr, 754, 31, 240, 46, "$Diffusion", S_SliderH},
    {K_LABEL, nullptr, "ER Number", 775, 99, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 887, 99, 86, 24, "$EarlyRefNum", S_value_R_N},
    {K_SLIDER, "ER_EarlyRefNum", nullptr, 754, 115, 240, 46, "$EarlyRefNum", S_SliderH},
    {K_LABEL, nullptr, "Feedback Gain", 775, 184, 132, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 908, 184, 65, 24, "$FeedbackGain", S_value_R_N},
    {K_SLIDER, "ER_FeedbackGain", nullptr, 754, 200, 240, 46, "$FeedbackGain", S_SliderHNominal},
    {K_LABEL, nullptr, "High Ratio", 1150, 15, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 1262, 15, 86, 24, "$HighRatio", S_value_R_N},
    {K_SLIDER, "ER_HighRatio", nullptr, 1129, 31, 240, 46, "$HighRatio", S_SliderH},
    {K_LABEL, nullptr, "HPF", 1150, 99, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 1262, 99, 86, 24, "$HPF", S_value_R_N},
    {K_SLIDER, "ER_HPF", nullptr, 1129, 115, 240, 46, "$HPF", S_SliderH},
    {K_LABEL, nullptr, "LPF", 1150, 184, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 1262, 184, 86, 24, "$LPF", S_value_R_N},
    {K_SLIDER, "ER_LPF", nullptr, 1129, 200, 240, 46, "$LPF", S_SliderHUpper},
    {K_END, nullptr, nullptr, 0, 0, 0, 0, nullptr, S_None}};

// Type 7, two pages. The Note group has a grey base in place of a value label. The base and the
// slider both carry "$Note", but the base has no text of its own, so whatever is to appear in it
// has to be put there by code that finds it as "BaseMonoDelayNote". Feedback Gain keeps the right
// edge of the value above it: 302 + 46 and 262 + 86 both give 348.
const FxRow monoDelayTable[] = {
    {K_BASE, nullptr, nullptr, 0, 0, 1000, 290, nullptr, S_BaseEmpty},
    {K_LABEL, nullptr, "Delay", 150, 56, 100, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 262, 56, 86, 24, "$Delay", S_value_R_T},
    {K_SLIDER, "MonoDelay_Delay", nullptr, 129, 72, 240, 46, "$Delay", S_SliderH},
    {K_LABEL, nullptr, "Feedback Gain", 150, 141, 151, 23, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 302, 141, 46, 23, "$FeedbackGain", S_value_R_T},
    {K_SLIDER, "MonoDelay_FeedbackGain", nullptr, 129, 157, 240, 46, "$FeedbackGain", S_SliderHNominal},
    {K_LABEL, nullptr, "Wet/Dry", 376, 9, 124, 24, nullptr, S_caption_C_T},
    {K_LABEL, nullptr, nullptr, 376, 30, 124, 24, "/FX/#SEL_FX/MixBalance:0", S_value_C_T},
    {K_SLIDER, "MonoDelay_MixBalance", nullptr, 416, 53, 44, 210, "/FX/#SEL_FX/MixBalance:0", S_SliderV},
    {K_LABEL, nullptr, "High Ratio", 527, 56, 111, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 639, 56, 86, 24, "$HighRatio", S_value_R_T},
    {K_SLIDER, "MonoDelay_HighRatio", nullptr, 506, 72, 240, 46, "$HighRatio", S_SliderH},
    {K_LABEL, nullptr, "Note", 527, 141, 110, 24, nullptr, S_caption_L_T},
    {K_BASE, "BaseMonoDelayNote", nullptr, 696, 137, 34, 20, "$Note", S_BaseGray},
    {K_SLIDER, "MonoDelay_Note", nullptr, 506, 157, 240, 46, "$Note", S_SliderH},
    {K_LABEL, nullptr, "HPF", 775, 56, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 887, 56, 86, 24, "$HPF", S_value_R_T},
    {K_SLIDER, "MonoDelay_HPF", nullptr, 754, 72, 240, 46, "$HPF", S_SliderH},
    {K_LABEL, nullptr, "LPF", 775, 141, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 887, 141, 86, 24, "$LPF", S_value_R_T},
    {K_SLIDER, "MonoDelay_LPF", nullptr, 754, 157, 240, 46, "$LPF", S_SliderHUpper},
    {K_END, nullptr, nullptr, 0, 0, 0, 0, nullptr, S_None}};

// Type 8, three pages, with the two note groups alone on the last. Their column starts at 1129,
// which is 129 pixels into that page and so matches the delay sliders of the first. The note bases
// own the plain names, such as "StereoDelay_NoteL", and the sliders take the prefix "Slider_",
// which keeps the two object names apart although both rows share a parameter.
const FxRow stereoDelayTable[] = {
    {K_BASE, nullptr, nullptr, 0, 0, 1500, 290, nullptr, S_BaseEmpty},
    {K_LABEL, nullptr, "Delay L", 150, 56, 111, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 262, 56, 86, 24, "$DelayL", S_value_R_T},
    {K_SLIDER, "StereoDelay_DelayL", nullptr, 129, 72, 240, 46, "$DelayL", S_SliderH},
    {K_LABEL, nullptr, "Delay R", 150, 141, 111, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 262, 141, 86, 24, "$DelayR", S_value_R_T},
    {K_SLIDER, "StereoDelay_DelayR", nullptr, 129, 157, 240, 46, "$DelayR", S_SliderH},
    {K_LABEL, nullptr, "Wet/Dry", 376, 9, 124, 24, nullptr, S_caption_C_T},
    {K_LABEL, nullptr, nullptr, 376, 30, 124, 24, "/FX/#SEL_FX/MixBalance:0", S_value_C_T},
    {K_SLIDER, "StereoDelay_MixBalance", nullptr, 416, 53, 44, 210, "/FX/#SEL_FX/MixBalance:0", S_SliderV},
    {K_LABEL, nullptr, "Feedback Gain L", 527, 15, 151, 23, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 679, 15, 46, 23, "$FeedbackGainL", S_value_R_T},
    {K_SLIDER, "StereoDelay_FeedbackGainL", nullptr, 506, 31, 240, 46, "$FeedbackGainL", S_SliderHNominal},
    {K_LABEL, nullptr, "Feedback Gain R", 527, 99, 151, 23, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 679, 99, 46, 23, "$FeedbackGainR", S_value_R_T},
    {K_SLIDER, "StereoDelay_FeedbackGainR", nullptr, 506, 115, 240, 46, "$FeedbackGainR", S_SliderHNominal},
    {K_LABEL, nullptr, "High Ratio", 527, 184, 111, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 639, 184, 86, 24, "$HighRatio", S_value_R_T},
    {K_SLIDER, "StereoDelay_HighRatio", nullptr, 506, 200, 240, 46, "$HighRatio", S_SliderH},
    {K_LABEL, nullptr, "HPF", 775, 15, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 887, 15, 86, 24, "$HPF", S_value_R_T},
    {K_SLIDER, "StereoDelay_HPF", nullptr, 754, 31, 240, 46, "$HPF", S_SliderH},
    {K_LABEL, nullptr, "LPF", 775, 99, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 887, 99, 86, 24, "$LPF", S_value_R_T},
    {K_SLIDER, "StereoDelay_LPF", nullptr, 754, 115, 240, 46, "$LPF", S_SliderHUpper},
    {K_LABEL, nullptr, "Note L", 1150, 56, 100, 24, nullptr, S_caption_L_T},
    {K_BASE, "StereoDelay_NoteL", nullptr, 1319, 52, 34, 20, "$NoteL", S_BaseGray},
    {K_SLIDER, "Slider_StereoDelay_NoteL", nullptr, 1129, 72, 240, 46, "$NoteL", S_SliderH},
    {K_LABEL, nullptr, "Note R", 1150, 141, 100, 24, nullptr, S_caption_L_T},
    {K_BASE, "StereoDelay_NoteR", nullptr, 1319, 137, 34, 20, "$NoteR", S_BaseGray},
    {K_SLIDER, "Slider_StereoDelay_NoteR", nullptr, 1129, 157, 240, 46, "$NoteR", S_SliderH},
    {K_END, nullptr, nullptr, 0, 0, 0, 0, nullptr, S_None}};

// Type 9, two pages: the left channel on the first and the right on the second, each right-hand
// row lying 500 pixels further on than its left-hand twin. Both LINK buttons carry "$LRLink", so
// they are two views of one setting. The delay is laid out in four units, each an empty named base
// with a fixed unit label beside it; those bases have no parameter and are reached by name. The
// frame rows come last in the list yet lie on top, at y = 17, with the other units following in
// steps of 51. There is no Wet/Dry group.
const FxRow singleDelayTable[] = {
    {K_BASE, "BaseScrollAreaContents", nullptr, 0, 0, 1000, 290, nullptr, S_BaseEmpty},
    {K_LABEL, nullptr, "LR LINK", 51, 85, 70, 24, nullptr, S_heading_N},
    {K_BUTTON, nullptr, "LINK", 56, 114, 60, 42, "$LRLink", S_ButtonToggle},
    {K_BASE, "BaseDelayLMeter", nullptr, 166, 68, 110, 48, nullptr, S_BaseEmpty},
    {K_LABEL, "LabelDelayLMeter", "meter", 276, 82, 71, 20, nullptr, S_unit_T},
    {K_BASE, "BaseDelayLFeet", nullptr, 166, 119, 110, 48, nullptr, S_BaseEmpty},
    {K_LABEL, "LabelDelayLFeet", "feet", 276, 133, 71, 20, nullptr, S_unit_T},
    {K_BASE, "BaseDelayLMS", nullptr, 166, 170, 110, 48, nullptr, S_BaseEmpty},
    {K_LABEL, "LabelDelayLMS", "ms", 276, 184, 71, 20, nullptr, S_unit_T},
    {K_SLIDER, "SliderDelayL", nullptr, 128, 219, 240, 46, "$DelayL", S_SliderH},
    {K_LABEL, nullptr, "LR LINK", 551, 85, 70, 24, nullptr, S_heading_N},
    {K_BUTTON, nullptr, "LINK", 556, 114, 60, 42, "$LRLink", S_ButtonToggle},
    {K_BASE, "BaseDelayRMeter", nullptr, 666, 68, 110, 48, nullptr, S_BaseEmpty},
    {K_LABEL, "LabelDelayRMeter", "meter", 776, 82, 71, 20, nullptr, S_unit_T},
    {K_BASE, "BaseDelayRFeet", nullptr, 666, 119, 110, 48, nullptr, S_BaseEmpty},
    {K_LABEL, "LabelDelayRFeet", "feet", 776, 133, 71, 20, nullptr, S_unit_T},
    {K_BASE, "BaseDelayRMS", nullptr, 666, 170, 110, 48, nullptr, S_BaseEmpty},
    {K_LABEL, "LabelDelayRMS", "ms", 776, 184, 71, 20, nullptr, S_unit_T},
    {K_SLIDER, "SliderDelayR", nullptr, 628, 219, 240, 46, "$DelayR", S_SliderH},
    {K_BASE, "BaseDelayLFrame", nullptr, 166, 17, 110, 48, nullptr, S_BaseEmpty},
    {K_LABEL, "LabelDelayLFrame", "frame", 276, 31, 71, 20, nullptr, S_unit_T},
    {K_BASE, "BaseDelayRFrame", nullptr, 666, 17, 110, 48, nullptr, S_BaseEmpty},
    {K_LABEL, "LabelDelayRFrame", "frame", 776, 31, 71, 20, nullptr, S_unit_T},
    {K_END, nullptr, nullptr, 0, 0, 0, 0, nullptr, S_None}};

// Type 10, four pages: delays and Wet/Dry, then feedback and filters, then the three levels, then
// the notes. The level columns start at 1062, 1187 and 1312, a step of 125 for columns 124 wide.
// Their sliders use the nominal style, unlike the Wet/Dry slider. The four note groups form two
// columns, at 1506 and 1754, which repeat the columns of the second page 1000 pixels further on.
const FxRow delayLcrTable[] = {
    {K_BASE, nullptr, nullptr, 0, 0, 2000, 290, nullptr, S_BaseEmpty},
    {K_LABEL, nullptr, "Delay L", 150, 15, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 262, 15, 86, 24, "$DelayL", S_value_R_T},
    {K_SLIDER, "DelayLcr_DelayL", nullptr, 129, 31, 240, 46, "$DelayL", S_SliderH},
    {K_LABEL, nullptr, "Delay C", 150, 99, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 262, 99, 86, 24, "$DelayC", S_value_R_T},
    {K_SLIDER, "DelayLcr_DelayC", nullptr, 129, 115, 240, 46, "$DelayC", S_SliderH},
    {K_LABEL, nullptr, "Delay R", 150, 184, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 262, 184, 86, 24, "$DelayR", S_value_R_T},
    {K_SLIDER, "DelayLcr_DelayR", nullptr, 129, 200, 240, 46, "$DelayR", S_SliderH},
    {K_LABEL, nullptr, "Wet/Dry", 376, 9, 124, 24, nullptr, S_caption_C_T},
    {K_LABEL, nullptr, nullptr, 376, 30, 124, 24, "/FX/#SEL_FX/MixBalance:0", S_value_C_T},
    {K_SLIDER, "DelayLcr_MixBalance", nullptr, 416, 53, 44, 210, "/FX/#SEL_FX/MixBalance:0", S_SliderV},
    {K_LABEL, nullptr, "Delay FB", 527, 15, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 639, 15, 86, 24, "$DelayFeedback", S_value_R_T},
    {K_SLIDER, "DelayLcr_DelayFeedback", nullptr, 506, 31, 240, 46, "$DelayFeedback", S_SliderH},
    {K_LABEL, nullptr, "Feedback Gain", 527, 99, 151, 23, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 679, 99, 46, 23, "$FeedbackGain", S_value_R_T},
    {K_SLIDER, "DelayLcr_FeedbackGain", nullptr, 506, 115, 240, 46, "$FeedbackGain", S_SliderHNominal},
    {K_LABEL, nullptr, "High Ratio", 527, 184, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 639, 184, 86, 24, "$HighRatio", S_value_R_T},
    {K_SLIDER, "DelayLcr_HighRatio", nullptr, 506, 200, 240, 46, "$HighRatio", S_SliderH},
    {K_LABEL, nullptr, "HPF", 775, 15, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 887, 15, 86, 24, "$HPF", S_value_R_T},
    {K_SLIDER, "DelayLcr_HPF", nullptr, 754, 31, 240, 46, "$HPF", S_SliderH},
    {K_LABEL, nullptr, "LPF", 775, 99, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 887, 99, 86, 24, "$LPF", S_value_R_T},
    {K_SLIDER, "DelayLcr_LPF", nullptr, 754, 115, 240, 46, "$LPF", S_SliderHUpper},
    {K_LABEL, nullptr, "Level L", 1062, 9, 124, 24, nullptr, S_caption_C_T},
    {K_LABEL, nullptr, nullptr, 1062, 30, 124, 24, "$LevelL", S_value_C_T},
    {K_SLIDER, "DelayLcr_LevelL", nullptr, 1102, 53, 44, 210, "$LevelL", S_SliderVNominal},
    {K_LABEL, nullptr, "Level C", 1187, 9, 124, 24, nullptr, S_caption_C_T},
    {K_LABEL, nullptr, nullptr, 1187, 30, 124, 24, "$LevelC", S_value_C_T},
    {K_SLIDER, "DelayLcr_LevelC", nullptr, 1227, 53, 44, 210, "$LevelC", S_SliderVNominal},
    {K_LABEL, nullptr, "Level R", 1312, 9, 124, 24, nullptr, S_caption_C_T},
    {K_LABEL, nullptr, nullptr, 1312, 30, 124, 24, "$LevelR", S_value_C_T},
    {K_SLIDER, "DelayLcr_LevelR", nullptr, 1352, 53, 44, 210, "$LevelR", S_SliderVNominal},
    {K_LABEL, nullptr, "Note L", 1527, 56, 100, 24, nullptr, S_caption_L_T},
    {K_BASE, "DelayLcr_NoteL", nullptr, 1696, 52, 34, 20, "$NoteL", S_BaseGray},
    {K_SLIDER, "Slider_DelayLcr_NoteL", nullptr, 1506, 72, 240, 46, "$NoteL", S_SliderH},
    {K_LABEL, nullptr, "Note C", 1527, 141, 100, 24, nullptr, S_caption_L_T},
    {K_BASE, "DelayLcr_NoteC", nullptr, 1696, 137, 34, 20, "$NoteC", S_BaseGray},
    {K_SLIDER, "Slider_DelayLcr_NoteC", nullptr, 1506, 157, 240, 46, "$NoteC", S_SliderH},
    {K_LABEL, nullptr, "Note R", 1775, 56, 100, 24, nullptr, S_caption_L_T},
    {K_BASE, "DelayLcr_NoteR", nullptr, 1944, 52, 34, 20, "$NoteR", S_BaseGray},
    {K_SLIDER, "Slider_DelayLcr_NoteR", nullptr, 1754, 72, 240, 46, "$NoteR", S_SliderH},
    {K_LABEL, nullptr, "Note FB", 1775, 141, 100, 24, nullptr, S_caption_L_T},
    {K_BASE, "DelayLcr_NoteFeedback", nullptr, 1944, 137, 34, 20, "$NoteFeedback", S_BaseGray},
    {K_SLIDER, "Slider_DelayLcr_NoteFeedback", nullptr, 1754, 157, 240, 46, "$NoteFeedback", S_SliderH},
    {K_END, nullptr, nullptr, 0, 0, 0, 0, nullptr, S_None}};

// Type 11, three pages. The second and third pages use the same two-column grid of three groups
// each: the sliders start at 506 and 754 on one and, for the left column, at 1006 on the other.
// All four notes are on the last page, together with HPF and LPF, so its right-hand column mixes
// filters with the right feedback note.
const FxRow echoTable[] = {
    {K_BASE, nullptr, nullptr, 0, 0, 1500, 290, nullptr, S_BaseEmpty},
    {K_LABEL, nullptr, "Delay L", 150, 56, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 262, 56, 86, 24, "$DelayL", S_value_R_T},
    {K_SLIDER, "Echo_DelayL", nullptr, 129, 72, 240, 46, "$DelayL", S_SliderH},
    {K_LABEL, nullptr, "Delay R", 150, 141, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 262, 141, 86, 24, "$DelayR", S_value_R_T},
    {K_SLIDER, "Echo_DelayR", nullptr, 129, 157, 240, 46, "$DelayR", S_SliderH},
    {K_LABEL, nullptr, "Wet/Dry", 376, 9, 124, 24, nullptr, S_caption_C_T},
    {K_LABEL, nullptr, nullptr, 376, 30, 124, 24, "/FX/#SEL_FX/MixBalance:0", S_value_C_T},
    {K_SLIDER, "Echo_MixBalance", nullptr, 416, 53, 44, 210, "/FX/#SEL_FX/MixBalance:0", S_SliderV},
    {K_LABEL, nullptr, "Delay FB L", 527, 15, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 639, 15, 86, 24, "$DelayFeedbackL", S_value_R_T},
    {K_SLIDER, "Echo_DelayFeedbackL", nullptr, 506, 31, 240, 46, "$DelayFeedbackL", S_SliderH},
    {K_LABEL, nullptr, "Delay FB R", 527, 99, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 639, 99, 86, 24, "$DelayFeedbackR", S_value_R_T},
    {K_SLIDER, "Echo_DelayFeedbackR", nullptr, 506, 115, 240, 46, "$DelayFeedbackR", S_SliderH},
    {K_LABEL, nullptr, "High Ratio", 527, 184, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 639, 184, 86, 24, "$HighRatio", S_value_R_T},
    {K_SLIDER, "Echo_HighRatio", nullptr, 506, 200, 240, 46, "$HighRatio", S_SliderH},
    {K_LABEL, nullptr, "Feedback Gain L", 775, 15, 151, 23, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 927, 15, 46, 23, "$FeedbackGainL", S_value_R_T},
    {K_SLIDER, "Echo_FeedbackGainL", nullptr, 754, 31, 240, 46, "$FeedbackGainL", S_SliderHNominal},
    {K_LABEL, nullptr, "Feedback Gain R", 775, 99, 151, 23, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 927, 99, 46, 23, "$FeedbackGainR", S_value_R_T},
    {K_SLIDER, "Echo_FeedbackGainR", nullptr, 754, 115, 240, 46, "$FeedbackGainR", S_SliderHNominal},
    {K_LABEL, nullptr, "XFeedback Gain", 775, 184, 151, 23, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 927, 184, 46, 23, "$CrossFeedbackGain", S_value_R_T},
    {K_SLIDER, "Echo_CrossFeedbackGain", nullptr, 754, 200, 240, 46, "$CrossFeedbackGain", S_SliderHNominal},
    {K_LABEL, nullptr, "Note L", 1027, 15, 110, 24, nullptr, S_caption_L_T},
    {K_BASE, "Echo_NoteL", nullptr, 1196, 11, 34, 20, "$NoteL", S_BaseGray},
    {K_SLIDER, "Slider_Echo_NoteL", nullptr, 1006, 31, 240, 46, "$NoteL", S_SliderH},
    {K_LABEL, nullptr, "Note R", 1027, 99, 110, 24, nullptr, S_caption_L_T},
    {K_BASE, "Echo_NoteR", nullptr, 1196, 95, 34, 20, "$NoteR", S_BaseGray},
    {K_SLIDER, "Slider_Echo_NoteR", nullptr, 1006, 115, 240, 46, "$NoteR", S_SliderH},
    {K_LABEL, nullptr, "Note FBL", 1027, 184, 110, 24, nullptr, S_caption_L_T},
    {K_BASE, "Echo_NoteFeedbackL", nullptr, 1196, 180, 34, 20, "$NoteFeedbackL", S_BaseGray},
    {K_SLIDER, "Slider_Echo_NoteFeedbackL", nullptr, 1006, 200, 240, 46, "$NoteFeedbackL", S_SliderH},
    {K_LABEL, nullptr, "HPF", 1275, 15, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 1387, 15, 86, 24, "$HPF", S_value_R_N},
    {K_SLIDER, "Slider_Echo_HPF", nullptr, 1254, 31, 240, 46, "$HPF", S_SliderH},
    {K_LABEL, nullptr, "LPF", 1275, 99, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 1387, 99, 86, 24, "$LPF", S_value_R_N},
    {K_SLIDER, "Slider_Echo_LPF", nullptr, 1254, 115, 240, 46, "$LPF", S_SliderHUpper},
    {K_LABEL, nullptr, "Note FBR", 1275, 184, 110, 24, nullptr, S_caption_L_T},
    {K_BASE, "Echo_NoteFeedbackR", nullptr, 1444, 180, 34, 20, "$NoteFeedbackR", S_BaseGray},
    {K_SLIDER, "Slider_Echo_NoteFeedbackR", nullptr, 1256, 200, 240, 46, "$NoteFeedbackR", S_SliderH},
    {K_END, nullptr, nullptr, 0, 0, 0, 0, nullptr, S_None}};

// Type 12. Positions, texts, parameters and styles match the list of type 7 row by row; just the
// object names differ. It is still a list of its own, and since Built compares lists by address,
// it gets its own rows and records. A layout change meant for both types has to be made in both
// lists.
const FxRow pingPongDelayTable[] = {
    {K_BASE, nullptr, nullptr, 0, 0, 1000, 290, nullptr, S_BaseEmpty},
    {K_LABEL, nullptr, "Delay", 150, 56, 100, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 262, 56, 86, 24, "$Delay", S_value_R_T},
    {K_SLIDER, "PingPongDelay_Delay", nullptr, 129, 72, 240, 46, "$Delay", S_SliderH},
    {K_LABEL, nullptr, "Feedback Gain", 150, 141, 151, 23, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 302, 141, 46, 23, "$FeedbackGain", S_value_R_T},
    {K_SLIDER, "PingPongDelay_FeedbackGain", nullptr, 129, 157, 240, 46, "$FeedbackGain", S_SliderHNominal},
    {K_LABEL, nullptr, "Wet/Dry", 376, 9, 124, 24, nullptr, S_caption_C_T},
    {K_LABEL, nullptr, nullptr, 376, 30, 124, 24, "/FX/#SEL_FX/MixBalance:0", S_value_C_T},
    {K_SLIDER, "PingPongDelay_MixBalance", nullptr, 416, 53, 44, 210, "/FX/#SEL_FX/MixBalance:0", S_SliderV},
    {K_LABEL, nullptr, "High Ratio", 527, 56, 111, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 639, 56, 86, 24, "$HighRatio", S_value_R_T},
    {K_SLIDER, "PingPongDelay_HighRatio", nullptr, 506, 72, 240, 46, "$HighRatio", S_SliderH},
    {K_LABEL, nullptr, "Note", 527, 141, 110, 24, nullptr, S_caption_L_T},
    {K_BASE, "BasePingPongDelayNote", nullptr, 696, 137, 34, 20, "$Note", S_BaseGray},
    {K_SLIDER, "PingPongDelay_Note", nullptr, 506, 157, 240, 46, "$Note", S_SliderH},
    {K_LABEL, nullptr, "HPF", 775, 56, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 887, 56, 86, 24, "$HPF", S_value_R_T},
    {K_SLIDER, "PingPongDelay_HPF", nullptr, 754, 72, 240, 46, "$HPF", S_SliderH},
    {K_LABEL, nullptr, "LPF", 775, 141, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 887, 141, 86, 24, "$LPF", S_value_R_T},
    {K_SLIDER, "PingPongDelay_LPF", nullptr, 754, 157, 240, 46, "$LPF", S_SliderHUpper},
    {K_END, nullptr, nullptr, 0, 0, 0, 0, nullptr, S_None}};

// Type 13, two pages. List order is not screen order here: AM Depth is written first but lies
// lowest in its column, at y = 184, below Frequency at 15 and PM Depth at 99. The second page has
// a single column at 629, the same 129 pixels from the page edge as on the first. The Note base is
// 24 high where the delay types have 20.
const FxRow chorusTable[] = {
    {K_BASE, nullptr, nullptr, 0, 0, 1000, 290, nullptr, S_BaseEmpty},
    {K_LABEL, nullptr, "AM Depth", 150, 184, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 261, 184, 86, 24, "$AMDepth", S_value_R_N},
    {K_SLIDER, "Chorus_AMDepth", nullptr, 129, 200, 240, 46, "$AMDepth", S_SliderH},
    {K_LABEL, nullptr, "Wet/Dry", 376, 9, 124, 24, nullptr, S_caption_C_N},
    {K_LABEL, nullptr, nullptr, 376, 30, 124, 24, "/FX/#SEL_FX/MixBalance:0", S_value_C_N},
    {K_SLIDER, "Chorus_MixBalance", nullptr, 416, 53, 44, 210, "/FX/#SEL_FX/MixBalance:0", S_SliderV},
    {K_LABEL, nullptr, "Frequency", 150, 15, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 261, 15, 86, 24, "$Frequency", S_value_R_N},
    {K_SLIDER, "Chorus_Frequency", nullptr, 129, 31, 240, 46, "$Frequency", S_SliderH},
    {K_LABEL, nullptr, "PM Depth", 150, 99, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 261, 99, 86, 24, "$PMDepth", S_value_R_N},
    {K_SLIDER, "Chorus_PMDepth", nullptr, 129, 115, 240, 46, "$PMDepth", S_SliderH},
    {K_LABEL, nullptr, "MOD. Delay", 650, 56, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 761, 56, 86, 24, "$ModDelay", S_value_R_N},
    {K_SLIDER, "Chorus_ModDelay", nullptr, 629, 72, 240, 46, "$ModDelay", S_SliderH},
    {K_LABEL, nullptr, "Note", 650, 141, 111, 24, nullptr, S_caption_L_N},
    {K_BASE, "Chorus_Note", nullptr, 819, 133, 34, 24, "$Note", S_BaseGray},
    {K_SLIDER, "Slider_ Chorus_Note", nullptr, 629, 157, 240, 46, "$Note", S_SliderH},
    {K_END, nullptr, nullptr, 0, 0, 0, 0, nullptr, S_None}};

// Type 14, two pages. The Note slider is written before its grey base, the reverse of the other
// lists. The two do not overlap, as the base ends at 133 + 24 = 157, where the slider begins, so
// the order has no effect on which one covers the other. The object names begin with "FLANGE_"
// except for the base, "Flange_Note"; a lookup has to use the exact spelling.
const FxRow flangeTable[] = {
    {K_BASE, nullptr, nullptr, 0, 0, 1000, 290, nullptr, S_BaseEmpty},
    {K_LABEL, nullptr, "Frequency", 150, 15, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 262, 15, 86, 24, "$Frequency", S_value_R_N},
    {K_SLIDER, "FLANGE_Frequency", nullptr, 129, 31, 240, 46, "$Frequency", S_SliderH},
    {K_LABEL, nullptr, "Depth", 150, 99, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 262, 99, 86, 24, "$Depth", S_value_R_N},
    {K_SLIDER, "FLANGE_Depth", nullptr, 129, 115, 240, 46, "$Depth", S_SliderH},
    {K_LABEL, nullptr, "Wet/Dry", 376, 9, 124, 24, nullptr, S_caption_C_N},
    {K_LABEL, nullptr, nullptr, 376, 30, 124, 24, "/FX/#SEL_FX/MixBalance:0", S_value_C_N},
    {K_SLIDER, "FLANGE_MixBalance", nullptr, 416, 53, 44, 210, "/FX/#SEL_FX/MixBalance:0", S_SliderV},
    {K_LABEL, nullptr, "Feedback Gain", 150, 184, 132, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 282, 184, 65, 24, "$FeedbackGain", S_value_R_N},
    {K_SLIDER, "FLANGE_FeedbackGain", nullptr, 129, 200, 240, 46, "$FeedbackGain", S_SliderHNominal},
    {K_LABEL, nullptr, "MOD. Delay", 650, 56, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 761, 56, 86, 24, "$ModDelay", S_value_R_N},
    {K_SLIDER, "FLANGE_ModDelay", nullptr, 629, 72, 240, 46, "$ModDelay", S_SliderH},
    {K_LABEL, nullptr, "Note", 650, 141, 111, 24, nullptr, S_caption_L_N},
    {K_SLIDER, "Slider_FLANGE_Note", nullptr, 629, 157, 240, 46, "$Note", S_SliderH},
    {K_BASE, "Flange_Note", nullptr, 819, 133, 34, 24, "$Note", S_BaseGray},
    {K_END, nullptr, nullptr, 0, 0, 0, 0, nullptr, S_None}};

// Type 15, two pages and the fewest parameters of the lists with a Wet/Dry group. With two groups
// to a column, they start at y = 56 and 141; lists with three to a column use 15, 99 and 184. The
// same two grids recur through the other lists, so a new group should follow one of them.
const FxRow symphonicTable[] = {
    {K_BASE, nullptr, nullptr, 0, 0, 1000, 290, nullptr, S_BaseEmpty},
    {K_LABEL, nullptr, "Frequency", 150, 56, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 261, 56, 86, 24, "$Frequency", S_value_R_N},
    {K_SLIDER, "Symphonic_Frequency", nullptr, 129, 72, 240, 46, "$Frequency", S_SliderH},
    {K_LABEL, nullptr, "Depth", 150, 141, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 261, 141, 86, 24, "$Depth", S_value_R_N},
    {K_SLIDER, "Symphonic_Depth", nullptr, 129, 157, 240, 46, "$Depth", S_SliderH},
    {K_LABEL, nullptr, "Wet/Dry", 376, 9, 124, 24, nullptr, S_caption_C_N},
    {K_LABEL, nullptr, nullptr, 376, 30, 124, 24, "/FX/#SEL_FX/MixBalance:0", S_value_C_N},
    {K_SLIDER, "Symphonic_MixBalance", nullptr, 416, 54, 44, 210, "/FX/#SEL_FX/MixBalance:0", S_SliderV},
    {K_LABEL, nullptr, "MOD. Delay", 650, 56, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 762, 56, 86, 24, "$ModDelay", S_value_R_N},
    {K_SLIDER, "Symphonic_ModDelay", nullptr, 629, 72, 240, 46, "$ModDelay", S_SliderH},
    {K_LABEL, nullptr, "Note", 650, 141, 111, 24, nullptr, S_caption_L_N},
    {K_BASE, "Symphonic_Note", nullptr, 819, 133, 34, 24, "$Note", S_BaseGray},
    {K_SLIDER, "Slicer_Symphonic_Note", nullptr, 629, 157, 240, 46, "$Note", S_SliderH},
    {K_END, nullptr, nullptr, 0, 0, 0, 0, nullptr, S_None}};

// Type 16, two pages. Feedback Gain lies under Depth on the first page, and the second is a full
// grid of two columns with three groups each. The grey Note base ends at 175 + 24 = 199, one pixel
// above its slider at 200.
const FxRow phaserTable[] = {
    {K_BASE, nullptr, nullptr, 0, 0, 1000, 290, nullptr, S_BaseEmpty},
    {K_LABEL, nullptr, "Frequency", 150, 15, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 262, 15, 86, 24, "$Frequency", S_value_R_N},
    {K_SLIDER, "Phaser_Frequency", nullptr, 129, 31, 240, 46, "$Frequency", S_SliderH},
    {K_LABEL, nullptr, "Depth", 150, 99, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 262, 99, 86, 24, "$Depth", S_value_R_N},
    {K_SLIDER, "Phaser_Depth", nullptr, 129, 115, 240, 46, "$Depth", S_SliderH},
    {K_LABEL, nullptr, "Wet/Dry", 376, 9, 124, 24, nullptr, S_caption_C_N},
    {K_LABEL, nullptr, nullptr, 376, 30, 124, 24, "/FX/#SEL_FX/MixBalance:0", S_value_C_N},
    {K_SLIDER, "Phaser_MixBalance", nullptr, 416, 53, 44, 210, "/FX/#SEL_FX/MixBalance:0", S_SliderV},
    {K_LABEL, nullptr, "Feedback Gain", 150, 184, 132, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 283, 184, 65, 24, "$FeedbackGain", S_value_R_N},
    {K_SLIDER, "Phaser_FeedbackGain", nullptr, 129, 200, 240, 46, "$FeedbackGain", S_SliderHNominal},
    {K_LABEL, nullptr, "Offset", 527, 15, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 639, 15, 86, 24, "$Offset", S_value_R_N},
    {K_SLIDER, "Phaser_Offset", nullptr, 506, 31, 240, 46, "$Offset", S_SliderH},
    {K_LABEL, nullptr, "Phase", 527, 99, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 638, 99, 86, 24, "$Phase", S_value_R_N},
    {K_SLIDER, "Phaser_Phase", nullptr, 506, 115, 240, 46, "$Phase", S_SliderH},
    {K_LABEL, nullptr, "Stage", 527, 184, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 638, 184, 86, 24, "$Stage", S_value_R_N},
    {K_SLIDER, "Phaser_Stage", nullptr, 506, 200, 240, 46, "$Stage", S_SliderH},
    {K_LABEL, nullptr, "HPF", 775, 15, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 887, 15, 86, 24, "$HPF", S_value_R_N},
    {K_SLIDER, "Phaser_HPF", nullptr, 754, 31, 240, 46, "$HPF", S_SliderH},
    {K_LABEL, nullptr, "LPF", 775, 99, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 887, 99, 86, 24, "$LPF", S_value_R_N},
    {K_SLIDER, "Phaser_LPF", nullptr, 754, 115, 240, 46, "$LPF", S_SliderHUpper},
    {K_LABEL, nullptr, "Note", 775, 184, 111, 24, nullptr, S_caption_L_N},
    {K_BASE, "Phaser_Note", nullptr, 944, 175, 34, 24, "$Note", S_BaseGray},
    {K_SLIDER, "Slider_Phaser_Note", nullptr, 754, 200, 240, 46, "$Note", S_SliderH},
    {K_END, nullptr, nullptr, 0, 0, 0, 0, nullptr, S_None}};

// Type 17, six pages, the longest list. The first page has the link button and all three
// thresholds, the second the gains, the third the crossovers, knee and Wet/Dry. After that comes
// one page per band, with the same rows shifted by 500: the threshold columns start at 1500, 2000
// and 2500. Each threshold therefore appears twice with one parameter, and the copies on the first
// page end in 0, as in "MBandComp_LowThreshold0", to keep the object names distinct. A row changed
// for one band needs the same change at +500 and +1000.
const FxRow multiBandCompTable[] = {
    {K_BASE, nullptr, nullptr, 0, 0, 3000, 290, nullptr, S_BaseEmpty},
    {K_LABEL, nullptr, "Low/Mid/High\nLink", 0, 81, 124, 48, nullptr, S_heading_N},
    {K_BUTTON, nullptr, "LINK", 23, 130, 79, 42, "$Link", S_ButtonToggle},
    {K_LABEL, nullptr, "Low Thr", 125, 9, 124, 24, nullptr, S_caption_C_N},
    {K_LABEL, nullptr, nullptr, 125, 30, 124, 24, "$LowThreshold", S_value_C_N},
    {K_SLIDER, "MBandComp_LowThreshold0", nullptr, 165, 53, 44, 210, "$LowThreshold", S_SliderV},
    {K_LABEL, nullptr, "Mid Thr", 250, 9, 124, 24, nullptr, S_caption_C_N},
    {K_LABEL, nullptr, nullptr, 250, 30, 124, 24, "$MidThreshold", S_value_C_N},
    {K_SLIDER, "MBandComp_MidThreshold0", nullptr, 290, 53, 44, 210, "$MidThreshold", S_SliderV},
    {K_LABEL, nullptr, "High Thr", 375, 9, 124, 24, nullptr, S_caption_C_N},
    {K_LABEL, nullptr, nullptr, 375, 30, 124, 24, "$HighThreshold", S_value_C_N},
    {K_SLIDER, "MBandComp_HighThreshold0", nullptr, 415, 53, 44, 210, "$HighThreshold", S_SliderV},
    {K_LABEL, nullptr, "Low Gain", 500, 9, 124, 24, nullptr, S_caption_C_N},
    {K_LABEL, nullptr, nullptr, 500, 30, 124, 24, "$LowGain", S_value_C_N},
    {K_SLIDER, "MBandComp_LowGain", nullptr, 540, 53, 44, 210, "$LowGain", S_SliderVNominal},
    {K_LABEL, nullptr, "Mid Gain", 625, 9, 124, 24, nullptr, S_caption_C_N},
    {K_LABEL, nullptr, nullptr, 625, 30, 124, 24, "$MidGain", S_value_C_N},
    {K_SLIDER, "MBandComp_MidGain", nullptr, 665, 53, 44, 210, "$MidGain", S_SliderVNominal},
    {K_LABEL, nullptr, "High Gain", 750, 9, 124, 24, nullptr, S_caption_C_N},
    {K_LABEL, nullptr, nullptr, 750, 30, 124, 24, "$HighGain", S_value_C_N},
    {K_SLIDER, "MBandComp_HighGain", nullptr, 790, 53, 44, 210, "$HighGain", S_SliderVNominal},
    {K_LABEL, nullptr, "Total Gain", 875, 9, 124, 24, nullptr, S_caption_C_N},
    {K_LABEL, nullptr, nullptr, 875, 30, 124, 24, "$TotalGain", S_value_C_N},
    {K_SLIDER, "MBandComp_TotalGain", nullptr, 915, 53, 44, 210, "$TotalGain", S_SliderVNominal},
    {K_LABEL, nullptr, "L-M XOver", 1150, 15, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 1261, 15, 86, 24, "$LowMidXOver", S_value_R_N},
    {K_SLIDER, "MBandComp_LowMidXOver", nullptr, 1129, 31, 240, 46, "$LowMidXOver", S_SliderH},
    {K_LABEL, nullptr, "M-H XOver", 1150, 99, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 1261, 99, 86, 24, "$MidHighXOver", S_value_R_N},
    {K_SLIDER, "MBandComp_MidHighXOver", nullptr, 1129, 115, 240, 46, "$MidHighXOver", S_SliderH},
    {K_LABEL, nullptr, "Knee", 1150, 184, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 1261, 184, 86, 24, "$Knee", S_value_R_N},
    {K_SLIDER, "MBandComp_Knee", nullptr, 1129, 200, 240, 46, "$Knee", S_SliderH},
    {K_LABEL, nullptr, "Wet/Dry", 1376, 9, 124, 24, nullptr, S_caption_C_N},
    {K_LABEL, nullptr, nullptr, 1376, 30, 124, 24, "/FX/#SEL_FX/MixBalance:0", S_value_C_N},
    {K_SLIDER, "MBandComp_MixBalance", nullptr, 1416, 53, 44, 210, "/FX/#SEL_FX/MixBalance:0", S_SliderV},
    {K_LABEL, nullptr, "Low Thr", 1500, 9, 124, 24, nullptr, S_caption_C_N},
    {K_LABEL, nullptr, nullptr, 1500, 30, 124, 24, "$LowThreshold", S_value_C_N},
    {K_SLIDER, "MBandComp_LowThreshold", nullptr, 1540, 53, 44, 210, "$LowThreshold", S_SliderV},
    {K_LABEL, nullptr, "Low Ratio", 1650, 15, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 1761, 15, 86, 24, "$LowRatio", S_value_R_N},
    {K_SLIDER, "MBandComp_LowRatio", nullptr, 1629, 31, 240, 46, "$LowRatio", S_SliderH},
    {K_LABEL, nullptr, "Low Attack", 1650, 99, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 1761, 99, 86, 24, "$LowAttack", S_value_R_N},
    {K_SLIDER, "MBandComp_LowAttack", nullptr, 1629, 115, 240, 46, "$LowAttack", S_SliderH},
    {K_LABEL, nullptr, "Low Release", 1650, 184, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 1761, 184, 86, 24, "$LowRelease", S_value_R_N},
    {K_SLIDER, "MBandComp_LowRelease", nullptr, 1629, 200, 240, 46, "$LowRelease", S_SliderH},
    {K_LABEL, nullptr, "Low", 1901, 48, 73, 24, nullptr, S_heading_N},
    {K_BUTTON, nullptr, "Bypass", 1901, 73, 73, 42, "$LowBypass", S_ButtonToggle},
    {K_BUTTON, nullptr, "Solo", 1901, 130, 73, 42, "$LowSolo", S_ButtonToggle},
    {K_LABEL, nullptr, "Mid Thr", 2000, 9, 124, 24, nullptr, S_caption_C_N},
    {K_LABEL, nullptr, nullptr, 2000, 30, 124, 24, "$MidThreshold", S_value_C_N},
    {K_SLIDER, "MBandComp_MidThreshold", nullptr, 2040, 53, 44, 210, "$MidThreshold", S_SliderV},
    {K_LABEL, nullptr, "Mid Ratio", 2150, 15, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 2261, 15, 86, 24, "$MidRatio", S_value_R_N},
    {K_SLIDER, "MBandComp_MidRatio", nullptr, 2129, 31, 240, 46, "$MidRatio", S_SliderH},
    {K_LABEL, nullptr, "Mid Attack", 2150, 99, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 2261, 99, 86, 24, "$MidAttack", S_value_R_N},
    {K_SLIDER, "MBandComp_MidAttack", nullptr, 2129, 115, 240, 46, "$MidAttack", S_SliderH},
    {K_LABEL, nullptr, "Mid Release", 2150, 184, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 2261, 184, 86, 24, "$MidRelease", S_value_R_N},
    {K_SLIDER, "MBandComp_MidRelease", nullptr, 2129, 200, 240, 46, "$MidRelease", S_SliderH},
    {K_LABEL, nullptr, "Mid", 2401, 48, 73, 24, nullptr, S_heading_N},
    {K_BUTTON, nullptr, "Bypass", 2401, 73, 73, 42, "$MidBypass", S_ButtonToggle},
    {K_BUTTON, nullptr, "Solo", 2401, 130, 73, 42, "$MidSolo", S_ButtonToggle},
    {K_LABEL, nullptr, "High Thr", 2500, 9, 124, 24, nullptr, S_caption_C_N},
    {K_LABEL, nullptr, nullptr, 2500, 30, 124, 24, "$HighThreshold", S_value_C_N},
    {K_SLIDER, "MBandComp_HighThreshold", nullptr, 2540, 53, 44, 210, "$HighThreshold", S_SliderV},
    {K_LABEL, nullptr, "High Ratio", 2650, 15, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 2761, 15, 86, 24, "$HighRatio", S_value_R_N},
    {K_SLIDER, "MBandComp_HighRatio", nullptr, 2629, 31, 240, 46, "$HighRatio", S_SliderH},
    {K_LABEL, nullptr, "High Attack", 2650, 99, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 2761, 99, 86, 24, "$HighAttack", S_value_R_N},
    {K_SLIDER, "MBandComp_HighAttack", nullptr, 2629, 115, 240, 46, "$HighAttack", S_SliderH},
    {K_LABEL, nullptr, "High Release", 2650, 184, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 2761, 184, 86, 24, "$HighRelease", S_value_R_N},
    {K_SLIDER, "MBandComp_HighRelease", nullptr, 2629, 200, 240, 46, "$HighRelease", S_SliderH},
    {K_LABEL, nullptr, "High", 2901, 48, 73, 24, nullptr, S_heading_N},
    {K_BUTTON, nullptr, "Bypass", 2901, 73, 73, 42, "$HighBypass", S_ButtonToggle},
    {K_BUTTON, nullptr, "Solo", 2901, 130, 73, 42, "$HighSolo", S_ButtonToggle},
    {K_END, nullptr, nullptr, 0, 0, 0, 0, nullptr, S_None}};

// Type 18, two pages. Instead of the shared MixBalance path it has two balances of its own,
// "$DelayMixBalance" and "$ReverbMixBalance", in neighbouring columns at 251 and 376. To make room
// for the second column, the horizontal sliders of the first page start at 6 and not at 129: 6 +
// 240 = 246 ends just before 251.
const FxRow delayReverbTable[] = {
    {K_BASE, nullptr, nullptr, 0, 0, 1000, 290, nullptr, S_BaseEmpty},
    {K_LABEL, nullptr, "Delay", 27, 15, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 138, 15, 86, 24, "$Delay", S_value_R_N},
    {K_SLIDER, "DelayRev_Delay", nullptr, 6, 31, 240, 46, "$Delay", S_SliderH},
    {K_LABEL, nullptr, "Reverb Time", 27, 184, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 138, 184, 86, 24, "$ReverbTime", S_value_R_N},
    {K_SLIDER, "DelayRev_ReverbTime", nullptr, 6, 200, 240, 46, "$ReverbTime", S_SliderH},
    {K_LABEL, nullptr, nullptr, 160, 99, 65, 24, "$FeedbackGain", S_value_R_N},
    {K_LABEL, nullptr, "Feedback Gain", 27, 99, 132, 24, nullptr, S_caption_L_N},
    {K_SLIDER, "DelayRev_FeedbackGain", nullptr, 6, 115, 240, 46, "$FeedbackGain", S_SliderHNominal},
    {K_LABEL, nullptr, "Density", 527, 99, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 639, 99, 86, 24, "$Density", S_value_R_N},
    {K_SLIDER, "DelayRev_Density", nullptr, 506, 115, 240, 46, "$Density", S_SliderH},
    {K_LABEL, nullptr, "Diffusion", 527, 184, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 639, 184, 86, 24, "$Diffusion", S_value_R_N},
    {K_SLIDER, "DelayRev_Diffusion", nullptr, 506, 200, 240, 46, "$Diffusion", S_SliderH},
    {K_LABEL, nullptr, "DLY BAL", 251, 9, 124, 24, nullptr, S_caption_C_N},
    {K_LABEL, nullptr, nullptr, 251, 30, 124, 24, "$DelayMixBalance", S_value_C_N},
    {K_SLIDER, "DelayRev_DelayMixBalance", nullptr, 291, 53, 44, 210, "$DelayMixBalance", S_SliderV},
    {K_LABEL, nullptr, "REV BAL", 376, 9, 124, 24, nullptr, S_caption_C_N},
    {K_LABEL, nullptr, nullptr, 376, 30, 124, 24, "$ReverbMixBalance", S_value_C_N},
    {K_SLIDER, "DelayRev_ReverbMixBalance", nullptr, 416, 53, 44, 210, "$ReverbMixBalance", S_SliderV},
    {K_LABEL, nullptr, "High Ratio", 527, 15, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 639, 15, 86, 24, "$HighRatio", S_value_R_N},
    {K_SLIDER, "DelayRev_HighRatio", nullptr, 506, 31, 240, 46, "$HighRatio", S_SliderH},
    {K_LABEL, nullptr, "HPF", 775, 15, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 887, 15, 86, 24, "$HPF", S_value_R_N},
    {K_SLIDER, "DelayRev_HPF", nullptr, 754, 31, 240, 46, "$HPF", S_SliderH},
    {K_LABEL, nullptr, "LPF", 775, 99, 111, 24, nullptr, S_caption_L_N},
    {K_LABEL, nullptr, nullptr, 887, 99, 86, 24, "$LPF", S_value_R_N},
    {K_SLIDER, "DelayRev_LPF", nullptr, 754, 115, 240, 46, "$LPF", S_SliderHUpper},
    {K_LABEL, nullptr, "Note", 775, 184, 111, 24, nullptr, S_caption_L_N},
    {K_BASE, "DelayRev_Note", nullptr, 944, 176, 34, 24, "$Note", S_BaseGray},
    {K_SLIDER, "Slider_DelayRev_Note", nullptr, 754, 200, 240, 46, "$Note", S_SliderH},
    {K_END, nullptr, nullptr, 0, 0, 0, 0, nullptr, S_None}};

// Type 19, four pages. The first holds pitch, fine and pan for the two voices side by side, the
// second the levels and Wet/Dry, the third delay, feedback and mode, the last the notes. Pitch,
// fine and pan use the nominal slider style. So does Wet/Dry, which has the plain vertical style
// in the other lists that contain it. The digits 1 and 2 in names and parameters pair the groups,
// and voice 2 lies 248 pixels to the right of voice 1 on the first and third pages.
const FxRow dualPitchTable[] = {
    {K_BASE, nullptr, nullptr, 0, 0, 2000, 290, nullptr, S_BaseEmpty},
    {K_LABEL, nullptr, "Pitch 1", 27, 15, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 139, 15, 86, 24, "$Pitch1", S_value_R_T},
    {K_SLIDER, "Slider_DualPitch_Pitch1", nullptr, 6, 31, 240, 46, "$Pitch1", S_SliderHNominal},
    {K_LABEL, nullptr, "Fine 1", 27, 99, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 139, 99, 86, 24, "$Fine1", S_value_R_T},
    {K_SLIDER, "Slider_DualPitch_Fine1", nullptr, 6, 115, 240, 46, "$Fine1", S_SliderHNominal},
    {K_LABEL, nullptr, "Pan 1", 27, 184, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 139, 184, 86, 24, "$Pan1", S_value_R_T},
    {K_SLIDER, "Slider_DualPitch_Pan1", nullptr, 6, 200, 240, 46, "$Pan1", S_SliderHNominal},
    {K_LABEL, nullptr, "Pitch 2", 275, 15, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 387, 15, 86, 24, "$Pitch2", S_value_R_T},
    {K_SLIDER, "Slider_DualPitch_Pitch2", nullptr, 254, 31, 240, 46, "$Pitch2", S_SliderHNominal},
    {K_LABEL, nullptr, "Fine 2", 275, 99, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 387, 99, 86, 24, "$Fine2", S_value_R_T},
    {K_SLIDER, "Slider_DualPitch_Fine2", nullptr, 254, 115, 240, 46, "$Fine2", S_SliderHNominal},
    {K_LABEL, nullptr, "Pan 2", 275, 184, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 387, 184, 86, 24, "$Pan2", S_value_R_T},
    {K_SLIDER, "Slider_DualPitch_Pan2", nullptr, 254, 200, 240, 46, "$Pan2", S_SliderHNominal},
    {K_LABEL, nullptr, "Level 1", 562, 9, 124, 24, nullptr, S_caption_C_T},
    {K_LABEL, nullptr, nullptr, 562, 30, 124, 24, "$Level1", S_value_C_T},
    {K_SLIDER, "Slider_DualPitch_Level1", nullptr, 602, 53, 44, 210, "$Level1", S_SliderVNominal},
    {K_LABEL, nullptr, "Level 2", 687, 9, 124, 24, nullptr, S_caption_C_T},
    {K_LABEL, nullptr, nullptr, 687, 30, 124, 24, "$Level2", S_value_C_T},
    {K_SLIDER, "Slider_DualPitch_Level2", nullptr, 727, 53, 44, 210, "$Level2", S_SliderVNominal},
    {K_LABEL, nullptr, "Wet/Dry", 812, 9, 124, 24, nullptr, S_caption_C_T},
    {K_LABEL, nullptr, nullptr, 812, 30, 124, 24, "/FX/#SEL_FX/MixBalance:0", S_value_C_T},
    {K_SLIDER, "Slider_DualPitch_WetDry", nullptr, 852, 53, 44, 210, "/FX/#SEL_FX/MixBalance:0", S_SliderVNominal},
    {K_LABEL, nullptr, "Delay 1", 1027, 15, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 1139, 15, 86, 24, "$Delay1", S_value_R_T},
    {K_SLIDER, "Slider_DualPitch_Delay1", nullptr, 1006, 31, 240, 46, "$Delay1", S_SliderH},
    {K_LABEL, nullptr, "Feedback Gain 1", 1027, 99, 151, 23, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 1179, 99, 46, 23, "$FeedbackGain1", S_value_R_T},
    {K_SLIDER, "Slider_DualPitch_FeedbackGain1", nullptr, 1006, 115, 240, 46, "$FeedbackGain1", S_SliderHNominal},
    {K_LABEL, nullptr, "Mode", 1027, 184, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 1139, 184, 86, 24, "$Mode", S_value_R_T},
    {K_SLIDER, "Slider_DualPitch_Mode", nullptr, 1006, 200, 240, 46, "$Mode", S_SliderH},
    {K_LABEL, nullptr, "Delay 2", 1275, 15, 110, 24, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 1387, 15, 86, 24, "$Delay2", S_value_R_T},
    {K_SLIDER, "Slider_DualPitch_Delay2", nullptr, 1254, 31, 240, 46, "$Delay2", S_SliderH},
    {K_LABEL, nullptr, "Feedback Gain 2", 1275, 99, 151, 23, nullptr, S_caption_L_T},
    {K_LABEL, nullptr, nullptr, 1427, 99, 46, 23, "$FeedbackGain2", S_value_R_T},
    {K_SLIDER, "Slider_DualPitch_FeedbackGain2", nullptr, 1254, 115, 240, 46, "$FeedbackGain2", S_SliderHNominal},
    {K_LABEL, nullptr, "Note 1", 1650, 56, 100, 24, nullptr, S_caption_L_T},
    {K_BASE, "DualPitch_Note1", nullptr, 1819, 52, 34, 20, "$Note1", S_BaseGray},
    {K_SLIDER, "Slider_DualPitch_Note1", nullptr, 1629, 72, 240, 46, "$Note1", S_SliderH},
    {K_LABEL, nullptr, "Note 2", 1650, 141, 100, 24, nullptr, S_caption_L_T},
    {K_BASE, "DualPitch_Note2", nullptr, 1819, 137, 34, 20, "$Note2", S_BaseGray},
    {K_SLIDER, "Slider_DualPitch_Note2", nullptr, 1629, 157, 240, 46, "$Note2", S_SliderH},
    {K_END, nullptr, nullptr, 0, 0, 0, 0, nullptr, S_None}};
// Indexed by effect type.
const FxRow* const kTypeRows[TypeCount] = {
    reverbTable,     reverbTable,        reverbTable,      reverbTable,   earlyRefTable,
    earlyRefTable,   earlyRefTable,      monoDelayTable,   stereoDelayTable, singleDelayTable,
    delayLcrTable,   echoTable,          pingPongDelayTable, chorusTable, flangeTable,
    symphonicTable,  phaserTable,        multiBandCompTable, delayReverbTable, dualPitchTable};

// The numbers are sums of Qt::Alignment bits: 0x01 left, 0x02 right, 0x04 horizontal centre, 0x20
// top and 0x80 vertical centre. So 0x21 is left plus top, and 0x84 is centred both ways.
enum : unsigned int {
    ALIGN_L = 0x21,  // left, top
    ALIGN_R = 0x22,  // right, top
    ALIGN_C = 0xA4,  // centre, top
    // Left alone, with no vertical bit set.
    ALIGN_L0 = 0x01,
    ALIGN_CENTRE = 0x84,
    ALIGN_LEFT_VCENTRE = 0x81
};

// The part of a label's look that depends on its style, passed from labelStyle to build. Its
// fields are filled by position in labelStyle, so a new field has to go at the end or be added to
// each case.
struct Label {
    // True makes build pass an empty text. The same flag also goes to looks::label as its first
    // argument.
    bool value;
    unsigned int font;
    const char* colour;
    unsigned int alignment;
    // Decides two arguments of looks::label at once: 1 with "transparent" when set, 0 with a null
    // background when not.
    bool transparent;
};

// Looks up font, colour, alignment and background for a label style. For a style that is not a
// label's, it returns false and leaves the output as it was. The caller in build drops the result,
// so it relies on passing in a zeroed struct: a wrongly styled row would get font 0, a null colour
// and alignment 0.
bool labelStyle(Style style, Label& out)
{
    switch (style) {
    case S_caption_C_N: out = {false, 12, "#bebebe", ALIGN_C, false}; return true;
    case S_caption_C_T: out = {false, 12, "#bebebe", ALIGN_C, true}; return true;
    case S_caption_L0_T: out = {false, 12, "#bebebe", ALIGN_L0, true}; return true;
    case S_caption_L_N: out = {false, 12, "#bebebe", ALIGN_L, false}; return true;
    case S_caption_L_T: out = {false, 12, "#bebebe", ALIGN_L, true}; return true;
    case S_heading_N: out = {false, 13, "#bebebe", ALIGN_CENTRE, false}; return true;
    case S_unit_T: out = {false, 10, "#bebebe", ALIGN_LEFT_VCENTRE, true}; return true;
    case S_value_C_N: out = {true, 13, "white", ALIGN_C, false}; return true;
    case S_value_C_T: out = {true, 13, "white", ALIGN_C, true}; return true;
    case S_value_R_N: out = {true, 13, "white", ALIGN_R, false}; return true;
    case S_value_R_T: out = {true, 13, "white", ALIGN_R, true}; return true;
    default: return false;
    }
}

// Derives a slider's look from its style by asking three separate questions: is it vertical, is it
// nominal, does it draw the upper part. S_SliderVNominal gives orientation 2 with the _v_
// pictures, draw mode 0 and nominal true; S_SliderHUpper gives orientation 1 with the _h_
// pictures, draw mode 3 and nominal false. The knob pictures and the sizes are the same for all
// styles.
F::SliderData sliderStyle(Style style)
{
    const bool vertical = style == S_SliderV || style == S_SliderVNominal;
    const bool nominal = style == S_SliderHNominal || style == S_SliderVNominal;
    // Just the horizontal Upper style leaves mode 0; a vertical counterpart would need a style of
    // its own and a second test here.
    const unsigned int drawMode = style == S_SliderHUpper ? 3 : 0;
    // The values 1 and 2 equal Qt::Horizontal and Qt::Vertical.
    return looks::slider(vertical ? 2 : 1, vertical ? ":/Common/Slider/sld_bar_v_fg" : ":/Common/Slider/sld_bar_h_fg",
                         vertical ? ":/Common/Slider/sld_bar_v_bg" : ":/Common/Slider/sld_bar_h_bg", 44, 46,
                         ":/Common/Slider/sld_knob_dot", ":/Common/Slider/sld_knob_dot_handled", drawMode, 1, nominal);
}

// Makes the record for any K_BUTTON row: light text on the "off" picture for state 0, dark text on
// the "on" picture for state 1. The title is the row's text, so the LINK, Bypass and Solo buttons
// differ in nothing else.
UIWidgets::PAButtonData toggle(const char* title)
{
    UIWidgets::PAButtonData data = looks::button(
        0, true, title, looks::state(0, 11, "#dadada", 3, ":/Common/Button/bt_off_pop", ":/Common/Button/bt_off_pop_handled"),
        looks::state(1, 11, "#181818", 3, ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled"));
    return data;
}

// Every row's record lives here; deques keep their addresses.
struct Built {
    std::deque<UIWidgets::PAImageStateData> bases;
    std::deque<UIWidgets::PALabelData> labels;
    std::deque<UIWidgets::PAButtonData> buttons;
    std::deque<F::SliderData> sliders;
    // A vector may move its elements while it grows, which does no harm here: a pointer to the
    // rows is taken after the list is complete, and the vector is not touched again. For a type
    // that shares an earlier table its vector stays empty.
    std::vector<F::WidgetData> rows[TypeCount];
    // Types sharing one row list share one built table.
    const F::WidgetData* tables[TypeCount] = {};

    // Builds each distinct list once, in type order. For type 3 the inner loop finds the same list
    // at 0, 1 and 2 and takes over their table; each match gives the same pointer, so it does not
    // matter that the loop runs on. Type 4 finds no match and is built, then 5 and 6 share it. In
    // all, 20 types lead to 15 built tables.
    Built()
    {
        for (unsigned int type = 0; type < TypeCount; ++type) {
            for (unsigned int earlier = 0; earlier < type; ++earlier) {
                if (kTypeRows[earlier] == kTypeRows[type]) {
                    tables[type] = tables[earlier];
                }
            }
            // Still null means that no earlier type uses this list.
            if (tables[type] == nullptr) {
                build(kTypeRows[type], rows[type]);
                // Must follow build: before it the vector is empty, and its storage can change
                // with each row appended.
                tables[type] = rows[type].data();
            }
        }
    }

    // Turns one list into widget rows. For each line it first stores a record in the deque of its
    // kind, then appends a row holding the address of that record. The two steps must stay in this
    // order, since the row takes its record through back(), which has to be the element just
    // added. The output gets one row per line plus the end row, so index 0 is the content base in
    // both.
    void build(const FxRow* list, std::vector<F::WidgetData>& out)
    {
        // There is no other bound than K_END, so a list without it would be read past its end.
        for (const FxRow* r = list; r->kind != K_END; ++r) {
            const F::Rect rect{r->x, r->y, r->w, r->h};
            switch (r->kind) {
            case K_BASE:
                // Each base gets its own record even when the look is the same, so no two rows
                // share one.
                bases.push_back(r->style == S_BaseGray ? looks::base(1, "lightgray") : looks::base(0, nullptr));
                out.push_back(F::baseRow(r->name, 0, rect, 0, &bases.back()));
                // The call above takes no parameter argument, so it is set on the finished row.
                // This is what connects the grey note bases to "$Note"; for the other bases it
                // stores null.
                out.back().parameter[0] = r->parameter;
                break;
            case K_LABEL: {
                // Zeroed so that an unknown style leads to defined values and not to leftover
                // ones.
                Label style{};
                (void)labelStyle(r->style, style);
                // A caption such as "Reverb Time" passes its own text. The value label next to it
                // passes an empty string, never the null held in its line. Styles ending in _T add
                // the transparent background, while those ending in _N pass no background at all.
                labels.push_back(looks::label(style.value, style.font, style.colour, style.alignment,
                                              style.value ? "" : r->text, style.transparent ? 1 : 0,
                                              style.transparent ? "transparent" : nullptr));
                out.push_back(F::labelRow(r->name, 0, rect, r->parameter, 0, &labels.back()));
                break;
            }
            case K_SLIDER:
                sliders.push_back(sliderStyle(r->style));
                // Sliders are the one kind in these lists that can take the focus as well as
                // clicks. Buttons get the clickable flag alone, labels and bases neither.
                out.push_back(F::sliderRow(r->name, 0, rect, r->parameter, F::ROW_CLICKABLE | F::ROW_FOCUSABLE,
                                           &sliders.back()));
                break;
            case K_BUTTON:
                // The row's text becomes the title inside the record; the object name stays null
                // for the buttons in the present lists, so they cannot be found by name.
                buttons.push_back(toggle(r->text));
                out.push_back(F::buttonRow(r->name, 0, rect, r->parameter, nullptr, F::ROW_CLICKABLE, &buttons.back()));
                break;
            // Skips a kind without a case, leaving neither a row nor a record. K_END does not get
            // this far, as the loop condition stops on it.
            default:
                break;
            }
        }
        // The K_END line is not converted in the loop, so the terminator is added here. Code that
        // walks the rows, such as attachTble, depends on it to stop.
        out.push_back(F::endRow());
    }
};

}  // namespace

// Gives the finished rows of a type, or null outside the range. The pointer refers to static
// storage that is not changed after the first build, so callers may keep it without copying and
// must not free it. Types that share a list get the same pointer, as 0 and 3 do.
const TavrinWidgetFactory::WidgetData* typeRows(int type)
{
    // Checked before the static below, so an invalid type neither indexes the array nor sets off
    // the build.
    if (type < 0 || type >= int(TypeCount)) {
        return nullptr;
    }
    // The first valid call builds the tables of all types, whichever type it asks for; later calls
    // just index. The language guarantees that the initialisation runs once, even when threads
    // arrive together. The object is created in place and not copied, which matters because its
    // rows point into its own deques.
    static const Built built;
    return built.tables[type];
}

}  // namespace fxtables
}  // namespace TAVRIN
