/*
 * Builds the static widget tables of the diagnosis pages, one set for the rack model and one for
 * the others, and hands out the top row of the requested set. The page functions append rows to
 * vectors owned by a Builder, which also stores the label records, button records and address
 * strings that the rows point to. Tables runs them all in its constructor, ends each page with a
 * closing row and links it to a named base row. The tags given here are what the view uses to find
 * and wire its widgets, so they must change on both sides together.
 */
#include "TavrinGUI/Diag/View_DiagLayout.h"

#include <deque>
#include <string>
#include <vector>

namespace TAVRIN {
namespace diaglayout {

namespace {

using F = TavrinWidgetFactory;
using UIWidgets::PaintStateInfo;

const uint32_t kLeft = 0x1;
const uint32_t kCentred = 0x84;
const uint32_t kRight = 0x82;
// The two flag sets differ in ROW_OPAQUE alone; rows that pass no flags to labelAt get the opaque
// one.
const uint32_t kOpaque = F::ROW_CLICKABLE | F::ROW_OPAQUE;
const uint32_t kClear = F::ROW_CLICKABLE;

// A style shared by many labels; Builder::label joins it with a title to make the record that a
// row refers to. Text and fill are colour names.
struct LabelLook {
    uint32_t font;
    const char* text;
    const char* fill;
    uint32_t alignment;
    // Passed on to the label record. L2 and L2M, for instance, differ in this flag and nothing
    // else.
    bool useModel;
};
const LabelLook L8{8, "white", "black", kLeft, false};
const LabelLook L8C{8, "white", "black", kCentred, false};
const LabelLook L11G{11, "white", "gray", kLeft, false};
const LabelLook L11GC{11, "white", "gray", kCentred, false};
const LabelLook L11K{11, "white", "black", kCentred, false};
const LabelLook L11W{11, "black", "white", kCentred, false};
const LabelLook L12K{12, "white", "black", kCentred, false};
const LabelLook L2{2, "white", "gray", kCentred, false};
const LabelLook L2M{2, "white", "gray", kCentred, true};
const LabelLook L6{6, "white", "black", kCentred, false};
const LabelLook L10WM{10, "black", "white", kCentred, true};
const LabelLook L10R{10, "white", "black", kRight, false};

// PL is P with a left-aligned title, and PB is P with useModel set. C12 and C01 are untitled
// two-state squares for the values 1 and 2 or 0 and 1. FADER uses images in place of plain
// colours.
enum ButtonLook { P, PL, PB, C12, C01, FADER };

// Records, addresses and rows live as long as the program: the widgets keep
// pointers into them.
class Builder {
public:
    const UIWidgets::PALabelData* label(const LabelLook& look, const char* title)
    {
        // A deque leaves existing elements where they are when one is added at the end, so the
        // returned address stays good. A vector could move the records and break the rows already
        // built.
        m_labels.push_back(UIWidgets::PALabelData{look.useModel, look.font, look.text, look.alignment, title,
                                                  UIWidgets::PAImageStateData{JVariant(0), PaintStateInfo::Color,
                                                                              look.fill}});
        return &m_labels.back();
    }
    const UIWidgets::PAButtonData* button(ButtonLook look, const char* title)
    {
        // The braces give all fields a defined start, so those that a look doesn't set hold no
        // garbage.
        UIWidgets::PAButtonData data{};
        data.buttonType = 2;
        data.title = title;
        data.titleAlignment = look == PL ? kLeft : kCentred;
        data.stateCount = 1;
        data.states[0] = UIWidgets::PAStyleAndImageStateData{JVariant(0), 10, "white", nullptr, nullptr,
                                                             PaintStateInfo::Color, "gray", "cyan"};
        data.useModel = look == PB || look == C12 || look == C01 || look == FADER;
        if (look == C12 || look == C01) {
            // C12 maps the value 1 to gray and 2 to white, C01 maps 0 to gray and 1 to white.
            // Using the wrong one would leave one of the two model values without a matching
            // state.
            const int first = look == C12 ? 1 : 0;
            data.buttonType = 0;
            data.title = "";
            data.stateCount = 2;
            data.states[0] = UIWidgets::PAStyleAndImageStateData{JVariant(first), 0, "white", nullptr, nullptr,
                                                                 PaintStateInfo::Color, "gray", "cyan"};
            data.states[1] = UIWidgets::PAStyleAndImageStateData{JVariant(first + 1), 0, "white", nullptr, nullptr,
                                                                 PaintStateInfo::Color, "white", "cyan"};
        } else if (look == FADER) {
            // No resource of the console carries this face: the image
            // generator draws it.
            data.buttonType = 0;
            data.title = "";
            data.stateCount = 2;
            // Both states use the same pair of images, so the value changes only the text colour.
            // The visible selection on the fader check page comes from the label painted over the
            // button.
            data.states[0] = UIWidgets::PAStyleAndImageStateData{JVariant(0), 13, "#dadada", nullptr, nullptr,
                                                                 PaintStateInfo::Image9Parts, ":/Diag/darkgray",
                                                                 ":/Diag/darkgray_handled"};
            data.states[1] = UIWidgets::PAStyleAndImageStateData{JVariant(1), 13, "#181818", nullptr, nullptr,
                                                                 PaintStateInfo::Image9Parts, ":/Diag/darkgray",
                                                                 ":/Diag/darkgray_handled"};
        }
        m_buttons.push_back(data);
        return &m_buttons.back();
    }
    const char* text(const std::string& value)
    {
        // Rows keep the bare character pointer, so a composed address must be stored here first;
        // the c_str() of a temporary string would dangle. The deque matters for short strings,
        // whose characters may lie inside the string object itself.
        m_texts.push_back(value);
        return m_texts.back().c_str();
    }
    // The reference to the page stays valid when further pages are added. The rows inside it may
    // still move while the page grows, so their address must not be taken before the page is
    // complete.
    std::vector<F::WidgetData>& page() { return m_pages.emplace_back(); }

    // Without a parameter the label is bound to no model address, and without a name it can be
    // found by its tag only.
    void labelAt(std::vector<F::WidgetData>& page, uint32_t tag, F::Rect r, const char* title, const LabelLook& look,
                 const char* parameter = nullptr, uint32_t flags = kOpaque, const char* name = nullptr)
    {
        page.push_back(F::labelRow(name, tag, r, parameter, flags, label(look, title)));
    }
    void buttonAt(std::vector<F::WidgetData>& page, uint32_t tag, F::Rect r, const char* title, ButtonLook look,
                  const char* parameter = nullptr)
    {
        page.push_back(F::buttonRow(nullptr, tag, r, parameter, nullptr, kOpaque, button(look, title)));
    }

private:
    std::deque<UIWidgets::PALabelData> m_labels;
    std::deque<UIWidgets::PAButtonData> m_buttons;
    std::deque<std::string> m_texts;
    std::deque<std::vector<F::WidgetData>> m_pages;
};

const char* const kTransport = "/Diagnostics/Control:0/Transport:0";
// Shared by the plus, minus and reset buttons and by the number with tag 31, so a press that
// writes the value changes what the label is bound to.
const char* const kDuty = "/Volatile/FaderCalib:0/DriveDutyForIQC:0";

void titleBar(Builder& b, std::vector<F::WidgetData>& p)
{
    b.labelAt(p, 1, {0, 0, 800, 44}, "Title", L11W);
    b.labelAt(p, 2, {0, 0, 100, 44}, "JUDGE : ", L11GC);
    b.labelAt(p, 3, {100, 0, 100, 44}, "PASS", L11GC);
    b.buttonAt(p, 4, {700, 0, 100, 44}, "CLOSE\nUDK[B]", P);
}

void startPage(Builder& b, std::vector<F::WidgetData>& p, bool rack)
{
    b.labelAt(p, 0, {8, 10, 80, 23}, "Version", L8);
    b.labelAt(p, 12, {227, 10, 74, 23}, "", L8);
    b.labelAt(p, 13, {227, 34, 74, 23}, "", L8);
    b.labelAt(p, 14, {227, 58, 74, 23}, "", L8);
    b.buttonAt(p, 1, {30, 174, 150, 60}, "TOTAL", P);
    b.buttonAt(p, 6, {668, 14, 100, 50}, "EXIT", P);
    b.buttonAt(p, 2, {30, 262, 150, 60}, "MAINCOM", P);
    // Tag 5 exists in both variants but is titled PLCOM on the rack and PNCOM elsewhere. The rack
    // has no widgets with the tags 3, 4, 9 and 10, so code that looks these up must cope with
    // their absence.
    if (rack) {
        b.buttonAt(p, 5, {210, 350, 150, 60}, "PLCOM", P);
    } else {
        b.buttonAt(p, 3, {210, 262, 150, 60}, "HACOM", P);
        b.buttonAt(p, 4, {30, 350, 150, 60}, "PNFDCOM", P);
        b.buttonAt(p, 5, {210, 350, 150, 60}, "PNCOM", P);
    }
    b.buttonAt(p, 7, {648, 174, 120, 60}, "Initialize", P);
    b.buttonAt(p, 8, {618, 350, 150, 60}, "MEASUREMENT\nSUPPORT", P);
    if (!rack) {
        b.buttonAt(p, 10, {618, 262, 150, 60}, "FADER\nCalibration", P);
        b.buttonAt(p, 9, {432, 262, 150, 60}, "FADER\nIQC", P);
    }
    b.labelAt(p, 15, {227, 82, 74, 23}, "", L8);
    b.labelAt(p, 16, {369, 10, 93, 23}, "", L8);
    b.labelAt(p, 17, {369, 34, 93, 23}, "", L8);
    b.labelAt(p, 18, {369, 58, 293, 23}, "", L8);
    b.labelAt(p, 19, {369, 82, 293, 23}, "", L8);
    b.labelAt(p, 0, {8, 111, 95, 23}, "MAC address", L8);
    b.labelAt(p, 20, {106, 111, 200, 23}, "XX:XX:XX:XX:XX:XX", L8);
    // Fixed captions share the tag 0 and can't be told apart by it. The fields to be filled in,
    // such as tag 12 beside this caption, have tags of their own.
    b.labelAt(p, 0, {91, 10, 136, 23}, "Boot Program     : ", L8);
    b.labelAt(p, 0, {91, 34, 136, 23}, "Kernel Program  : ", L8);
    b.labelAt(p, 0, {91, 58, 136, 23}, "Main Program     : ", L8);
    b.labelAt(p, 0, {91, 82, 136, 23}, "MAINCOM Sheet : ", L8);
    b.labelAt(p, 0, {309, 10, 60, 23}, "PIC    : ", L8);
    b.labelAt(p, 0, {309, 34, 60, 23}, rack ? "PNC    : " : "PNC   : ", L8);
    b.labelAt(p, 0, {309, 58, 60, 23}, "PNFD : ", L8);
    b.labelAt(p, 0, {309, 82, 60, 23}, "HA     : ", L8);
    b.labelAt(p, 0, {8, 135, 95, 23}, "IP  address", L8);
    b.labelAt(p, 21, {106, 135, 200, 23}, "XXX:XXX:XXX:XXX", L8);
    b.labelAt(p, 0, {309, 112, 117, 23}, "Product type", L8);
    b.labelAt(p, 23, {426, 112, 70, 23}, "???", L8);
    b.buttonAt(p, 11, {432, 350, 150, 60}, "HL12-R", P);
    b.labelAt(p, 0, {309, 135, 60, 23}, "DANTE: ", L8);
    b.labelAt(p, 22, {369, 135, 293, 23}, "", L8);
}

void mainPage(Builder& b, std::vector<F::WidgetData>& p)
{
    static const char* const kItems[15] = {"01:VERSION", "02:CPU PORT", "03:CPLD",     "04:SLOT",     "05:DSP",
                                           "06:iPod",    "07:AIN/AOUT", "08:LCD",      "09:CH NAME",  "10:SWITCH",
                                           "11:ALL LED", "12:LED",      "13:ENCODER",  "14:FADER",    "15:HA GAIN"};
    b.labelAt(p, 1, {83, 21, 120, 24}, "SELECT ITEM", L11K);
    b.buttonAt(p, 2, {15, 47, 80, 35}, "ALL", P);
    b.buttonAt(p, 3, {104, 47, 80, 35}, "CLEAR", P);
    b.buttonAt(p, 5, {193, 47, 80, 35}, "DEFAULT", P);
    b.buttonAt(p, 4, {323, 10, 120, 50}, "SAVE\nDATA", P);
    b.buttonAt(p, 6, {635, 10, 120, 50}, "PLAY", PB, kTransport);
    b.buttonAt(p, 7, {495, 10, 120, 50}, "STOP", PB, kTransport);
    // Three columns of five rows, 264 and 45 pixels apart. Item 4 lies in column 1, row 1, so its
    // button is at x 314, y 150. The title button, the square and the result label of an item use
    // the tags 21, 51 and 81 plus the same index, here 25, 55 and 85.
    for (int i = 0; i < 15; ++i) {
        b.buttonAt(p, 21 + i, {50 + 264 * (i % 3), 105 + 45 * (i / 3), 140, 40}, kItems[i], PL);
    }
    for (int i = 0; i < 15; ++i) {
        const char* address = b.text("/Diagnostics/Control:0/TargetCategory:" + std::to_string(i) + ":0");
        b.buttonAt(p, 51 + i, {8 + 264 * (i % 3), 105 + 45 * (i / 3), 40, 40}, "", C12, address);
    }
    for (int i = 0; i < 15; ++i) {
        b.labelAt(p, 81 + i, {192 + 264 * (i % 3), 105 + 45 * (i / 3), 70, 40}, "PASS", L11G, nullptr, kClear);
    }
}

void subPage(Builder& b, std::vector<F::WidgetData>& p)
{
    b.buttonAt(p, 1, {256, 10, 120, 50}, ">  ||", PB, kTransport);
    b.buttonAt(p, 2, {115, 10, 120, 50}, "[  ]", PB, kTransport);
    // Ten rows, 42 pixels apart and 39 high; the last ends at 428, inside the page height of 436.
    // The squares all carry the same address, so a row is identified by its tag. Titles are empty
    // at this point.
    for (int i = 0; i < 10; ++i) {
        b.buttonAt(p, 51 + i, {477, 11 + 42 * i, 40, 39}, "", C01, "/Diagnostics/#SEL_COMMAND/Target:0");
    }
    for (int i = 0; i < 10; ++i) {
        b.labelAt(p, 81 + i, {520, 11 + 42 * i, 70, 39}, "", L11GC, nullptr, kClear);
    }
    for (int i = 0; i < 10; ++i) {
        b.buttonAt(p, 21 + i, {593, 11 + 42 * i, 190, 39}, "", P);
    }
}

void measurePage(Builder& b, std::vector<F::WidgetData>& p)
{
    b.buttonAt(p, 1, {66, 46, 150, 50}, "HAAD12_MAX", P);
    b.buttonAt(p, 2, {236, 46, 150, 50}, "HAAD34_MAX", P);
    b.buttonAt(p, 3, {66, 116, 150, 50}, "HAAD12_MIN", P);
    b.buttonAt(p, 4, {236, 116, 150, 50}, "HAAD34_MIN", P);
    b.buttonAt(p, 5, {406, 116, 150, 50}, "ST IN", P);
    b.buttonAt(p, 6, {66, 216, 150, 50}, "HAAD_48V_ON", P);
    b.buttonAt(p, 7, {236, 216, 150, 50}, "HAAD_48V_OFF", P);
    b.buttonAt(p, 8, {66, 319, 150, 50}, "DA_AUDIO", P);
    b.buttonAt(p, 9, {236, 319, 150, 50}, "DA_NOISE", P);
    b.buttonAt(p, 10, {406, 319, 150, 50}, "DA_MAX", P);
    b.buttonAt(p, 11, {576, 319, 150, 50}, "DA_MUTE", P);
    b.labelAt(p, 12, {336, 20, 120, 24}, "INPUT", L11K);
    b.labelAt(p, 13, {336, 190, 120, 24}, "48V", L11K);
    b.labelAt(p, 14, {336, 293, 120, 24}, "OUTPUT", L11K);
}

void faderIQCPage(Builder& b, std::vector<F::WidgetData>& p)
{
    static const char* const kNumbers[8] = {"1", "2", "3", "4", "5", "6", "7", "8"};
    const char* selected[8];
    for (int i = 0; i < 8; ++i) {
        // The button and the number label of a fader get the same address, so both follow one
        // selection value. Counting starts at 0 here: Fader:0 has button 5, label 13 and the
        // number "1".
        selected[i] = b.text("/Calibration/FaderCalib:0/Fader:" + std::to_string(i) + "/Selected:0");
        b.buttonAt(p, 5 + i, {41 + 90 * i, 23, 86, 63}, "", FADER, selected[i]);
    }
    b.buttonAt(p, 1, {340, 305, 120, 50}, "START", P);
    for (int i = 0; i < 8; ++i) {
        b.labelAt(p, 13 + i, {44 + 90 * i, 26, 80, 30}, kNumbers[i], L2M, selected[i], i < 2 ? kClear : kOpaque);
    }
    b.labelAt(p, 29, {185, 173, 430, 60}, "", L12K);
    for (int i = 0; i < 8; ++i) {
        const char* ng = b.text("/Volatile/FaderCalib:0/Fader:" + std::to_string(i) + "/isNG:0");
        // Sits below the number label and inside the area of the same button, which ends at y 86.
        // The view shows these results when the check has ended.
        b.labelAt(p, 21 + i, {44 + 90 * i, 60, 80, 23}, "OK", L2M, ng, i < 2 ? kClear : kOpaque);
    }
    b.buttonAt(p, 2, {674, 148, 35, 35}, "+", PB, kDuty);
    b.buttonAt(p, 3, {674, 186, 35, 35}, "-", PB, kDuty);
    b.buttonAt(p, 4, {629, 229, 80, 30}, "RESET", PB, kDuty);
    b.labelAt(p, 31, {629, 170, 40, 30}, "0", L10WM, kDuty);
    b.labelAt(p, 200, {629, 124, 80, 21}, "--- Duty ---", L6);
    b.labelAt(p, 201, {651, 200, 18, 21}, "%", L6);
    // The title is a placeholder that setupFaderIQCWidget replaces with the version from the
    // product information.
    b.labelAt(p, 30, {630, 400, 150, 21}, "V1.00", L10R, nullptr, kOpaque, "LabelFaderIQCVersion");
}

void faderCalibPage(Builder& b, std::vector<F::WidgetData>& p)
{
    b.buttonAt(p, 1, {340, 245, 120, 50}, "START", P);
    b.buttonAt(p, 2, {239, 325, 120, 50}, "OK", P);
    b.buttonAt(p, 3, {441, 325, 120, 50}, "CANCEL", P);
    for (int i = 0; i < 33; ++i) {
        // The labels start with fader 1, and the last one, index 32 with tag 36, gets fader 0.
        const int fader = i < 32 ? i + 1 : 0;
        const char* address = b.text("/Calibration/FaderCalib:0/Fader:" + std::to_string(fader) + "/Selected:0");
        // Labels are 22 pixels apart, with 3 more after each group of eight: index 7 is at x 186,
        // index 8 at 211 and index 32 at 748. The painter of the view draws the real number in
        // place of "1".
        b.labelAt(p, 4 + i, {32 + 22 * i + 3 * (i / 8), 40, 20, 20}, "1", L2, address);
    }
    // Tags 37, 38 and 39 take the instruction, the heading and the percentage from
    // setupFaderCalibWidget.
    b.labelAt(p, 37, {31, 173, 736, 60}, "", L8C);
    b.labelAt(p, 38, {31, 120, 199, 30}, "", L8C);
    b.labelAt(p, 39, {230, 120, 79, 30}, "0%", L8C);
}

// The rows in top point into builder, so both must live equally long. A copy of this object would
// still point into the original.
struct Tables {
    Builder builder;
    std::vector<F::WidgetData> top[2];

    Tables()
    {
        for (int rack = 0; rack < 2; ++rack) {
            std::vector<F::WidgetData>* pages[7];
            for (auto& page : pages) {
                page = &builder.page();
            }
            titleBar(builder, *pages[0]);
            startPage(builder, *pages[1], rack == 1);
            mainPage(builder, *pages[2]);
            subPage(builder, *pages[3]);
            measurePage(builder, *pages[4]);
            faderIQCPage(builder, *pages[5]);
            faderCalibPage(builder, *pages[6]);
            static const char* const kNames[7] = {"TitleBar", "Start", "Main", "Sub", "Measure", "FaderIQC",
                                                  "FaderCalib"};
            for (int i = 0; i < 7; ++i) {
                // The closing row has to be added before data() is taken below, since push_back
                // may move the rows. Nothing may be appended to a page after that.
                pages[i]->push_back(F::endRow());
                // The title bar takes the top 44 pixels, and the other pages share the 436 below
                // it, 480 in total. Positions in the page functions are therefore relative to the
                // page.
                const F::Rect r = i == 0 ? F::Rect{0, 0, 800, 44} : F::Rect{0, 44, 800, 436};
                top[rack].push_back(F::baseRow(kNames[i], 0, r, kOpaque, nullptr, pages[i]->data()));
            }
            top[rack].push_back(F::endRow());
        }
    }
};

}  // namespace

const TavrinWidgetFactory::WidgetData* table(bool rack)
{
    // Built on the first call and kept until the program ends, so the returned pointer may be
    // stored. Later calls return the same rows.
    static const Tables tables;
    return tables.top[rack ? 1 : 0].data();
}

}  // namespace diaglayout
}  // namespace TAVRIN
