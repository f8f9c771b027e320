/*
 * Edits the red, green and blue calibration values of each channel strip for eight colours. Two
 * model parameters choose the target, 0 the strip and 1 the colour, and both encoder paths end in
 * setChColorValue, which changes one light of that target. Edits go to the model at once, so a
 * process-wide restore point remembers the values to return to. showAndBackupData fills it,
 * "Apply" and "Reset All" renew it, and restoreData writes it back and uses it up. The paint
 * methods read the same selection and model values.
 */
#include "TavrinGUI/Diag/Widget_ChColorCalibration.h"

#include <cstdint>
#include <cstring>
#include <new>

#include <QPainter>

#include "Expression/ExpressionMath.h"
#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinFactoryPresetOperator.h"
#include "TavrinGUI/Diag/MaintenancePrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory CcF;
typedef Widget_ChColorCalibration Cc;

// Read by this widget and by the grey mask, each as its parameter 0, so the opened column follows
// the strip the knobs edit.
const char* const kCcSelectedStrip = "/Volatile/CHColorCalib:0/SelectedCHStrip:0";
// The colour buttons, the bars under them and this widget's parameter 1 share this address, which
// keeps the display and the edited colour in step.
const char* const kCcSelectedColor = "/ConsoleStatus/GUI:0/View_Maintenance:0/ChColorCaribration:0/SelectedColor:0";
const char* const kCcPanelSelMode = "/Volatile/PanelSEL:0/Mode:0";
const char* const kCcReason = "ChColorCalib";
// These words become part of the model addresses, and their order is the colour number used by the
// buttons and the restore point. Changing either makes a button edit a different value.
const char* const kCcColourNames[Cc::CHCOLOR_NUM] = {"Purple", "Magenta", "Red",  "Orange",
                                                     "Yellow", "Blue",    "Cyan", "Green"};
// Numbered like the knobs: light 0 belongs to tag 11 and panel knob 1, light 2 to tag 13 and panel
// knob 3.
const char* const kCcLightNames[Cc::CHCOLOR_RGB_NUM] = {"RLight", "GLight", "BLight"};

// An encoder event's step: its clicks times its speed. A product past int
// keeps its direction and stops at int's end.
int encoderStep(const UIWidgets::HUIEncoderEvent& event)
{
    // The cast comes before the multiplication so that the product is formed in 64 bits and only
    // then clamped. A delta of -2 at speed 5 gives -10.
    return Expression::ExpressionMath::clampInt32(static_cast<int64_t>(event.delta()) * event.speed());
}
const char* const kCcKnobCaptions[Cc::CHCOLOR_RGB_NUM] = {"R %0", "G %0", "B %0"};

// Both looks name the same pictures, so the button does not show whether its colour is selected;
// the bar below it does.
#define CC_COLOUR_BUTTON(c, picture)                                                                             \
    UIWidgets::PAButtonData                                                                                      \
    {                                                                                                            \
        UIWidgets::PAButton::Radio, true, "", kCentred, 2,                                                       \
            {{JVariant(-1), 13, "#dadada", nullptr, nullptr, 3, ":/Diag/mtc_bt_chcolor_" picture,                \
              ":/Diag/mtc_bt_chcolor_" picture "_handled"},                                                      \
             {JVariant(c), 13, "#181818", nullptr, nullptr, 3, ":/Diag/mtc_bt_chcolor_" picture,                 \
              ":/Diag/mtc_bt_chcolor_" picture "_handled"}},                                                     \
            0                                                                                                    \
    }
const UIWidgets::PAButtonData kCcColourButtons[Cc::CHCOLOR_NUM] = {
    CC_COLOUR_BUTTON(0, "purple"), CC_COLOUR_BUTTON(1, "pink"),    CC_COLOUR_BUTTON(2, "red"),
    CC_COLOUR_BUTTON(3, "orange"), CC_COLOUR_BUTTON(4, "yellow"), CC_COLOUR_BUTTON(5, "blue"),
    CC_COLOUR_BUTTON(6, "skyblue"), CC_COLOUR_BUTTON(7, "green")};
#undef CC_COLOUR_BUTTON

// The bar is black for the value -1 and takes its picture for its own colour number, which marks
// the selected colour.
#define CC_BAR(c)                                                                                            \
    UIWidgets::PAButtonData                                                                                  \
    {                                                                                                        \
        UIWidgets::PAButton::Radio, true, "", kCentred, 2,                                                   \
            {{JVariant(-1), 0, "white", nullptr, nullptr, 1, "black", "black"},                              \
             {JVariant(c), 0, "white", nullptr, nullptr, 2, ":/Diag/mtc_chcolor_bar_bg",                     \
              ":/Diag/mtc_chcolor_bar_bg"}},                                                                 \
            0                                                                                                \
    }
const UIWidgets::PAButtonData kCcBars[Cc::CHCOLOR_NUM] = {CC_BAR(0), CC_BAR(1), CC_BAR(2), CC_BAR(3),
                                                          CC_BAR(4), CC_BAR(5), CC_BAR(6), CC_BAR(7)};
#undef CC_BAR

const UIWidgets::PAButtonData kCcApply =
    maintenance::pushButton("Apply", 2, ":/Diag/mtc_bt_apply", ":/Diag/mtc_bt_apply_handled");
const UIWidgets::PAButtonData kCcResetAll =
    maintenance::pushButton("Reset All", 3, ":/Diag/mtc_bt_resetall", ":/Diag/mtc_bt_resetall_handled");
const UIWidgets::PAImageStateData kCcKnob = {JVariant(0), 1, "lightgray"};

const uint32_t kCcKnobFlags = C | CcF::ROW_FOCUSABLE;
// The tags link this table to the code below: 1 to 8 are colours, 9 is "Apply", 10 "Reset All",
// and 11 to 13 the red, green and blue knobs. The bars have tag 0 so that the constructor's tag
// tests pass them by. Each sits one pixel in from its button's left edge and 31 below its top, as
// in 100, 251 and 101, 282.
const CcF::WidgetData kCcRows[] = {
    CcF::buttonRow(nullptr, 1, {100, 251, 87, 28}, kCcSelectedColor, nullptr, C, &kCcColourButtons[0]),
    CcF::buttonRow(nullptr, 2, {212, 251, 87, 28}, kCcSelectedColor, nullptr, C, &kCcColourButtons[1]),
    CcF::buttonRow(nullptr, 3, {324, 251, 87, 28}, kCcSelectedColor, nullptr, C, &kCcColourButtons[2]),
    CcF::buttonRow(nullptr, 4, {436, 251, 87, 28}, kCcSelectedColor, nullptr, C, &kCcColourButtons[3]),
    CcF::buttonRow(nullptr, 5, {130, 291, 87, 28}, kCcSelectedColor, nullptr, C, &kCcColourButtons[4]),
    CcF::buttonRow(nullptr, 6, {242, 291, 87, 28}, kCcSelectedColor, nullptr, C, &kCcColourButtons[5]),
    CcF::buttonRow(nullptr, 7, {354, 291, 87, 28}, kCcSelectedColor, nullptr, C, &kCcColourButtons[6]),
    CcF::buttonRow(nullptr, 8, {466, 291, 87, 28}, kCcSelectedColor, nullptr, C, &kCcColourButtons[7]),
    CcF::buttonRow(nullptr, 9, {371, 392, 107, 39}, nullptr, nullptr, C, &kCcApply),
    CcF::buttonRow(nullptr, 10, {504, 392, 107, 39}, nullptr, nullptr, C, &kCcResetAll),
    CcF::buttonRow(nullptr, 0, {101, 282, 85, 2}, kCcSelectedColor, nullptr, CcF::ROW_OPAQUE, &kCcBars[0]),
    CcF::buttonRow(nullptr, 0, {213, 282, 85, 2}, kCcSelectedColor, nullptr, CcF::ROW_OPAQUE, &kCcBars[1]),
    CcF::buttonRow(nullptr, 0, {325, 282, 85, 2}, kCcSelectedColor, nullptr, CcF::ROW_OPAQUE, &kCcBars[2]),
    CcF::buttonRow(nullptr, 0, {437, 282, 85, 2}, kCcSelectedColor, nullptr, CcF::ROW_OPAQUE, &kCcBars[3]),
    CcF::buttonRow(nullptr, 0, {131, 322, 85, 2}, kCcSelectedColor, nullptr, CcF::ROW_OPAQUE, &kCcBars[4]),
    CcF::buttonRow(nullptr, 0, {243, 322, 85, 2}, kCcSelectedColor, nullptr, CcF::ROW_OPAQUE, &kCcBars[5]),
    CcF::buttonRow(nullptr, 0, {355, 322, 85, 2}, kCcSelectedColor, nullptr, CcF::ROW_OPAQUE, &kCcBars[6]),
    CcF::buttonRow(nullptr, 0, {467, 322, 85, 2}, kCcSelectedColor, nullptr, CcF::ROW_OPAQUE, &kCcBars[7]),
    CcF::baseRow(nullptr, 11, {44, 374, 74, 80}, kCcKnobFlags, &kCcKnob),
    CcF::baseRow(nullptr, 12, {138, 374, 74, 80}, kCcKnobFlags, &kCcKnob),
    CcF::baseRow(nullptr, 13, {232, 374, 74, 80}, kCcKnobFlags, &kCcKnob),
    CcF::endRow()};

// The restore point, one for the process: a value and whether it was read
// in the current visit of the page.
struct CcBackup {
    // Indexed by colour, strip, light, while getChColorCalibAddress takes strip, colour, light.
    // Mixing the two orders up would restore values to the wrong strip.
    unsigned int value[Cc::CHCOLOR_NUM][Cc::kStripNum][Cc::CHCOLOR_RGB_NUM];
    bool valid[Cc::CHCOLOR_NUM][Cc::kStripNum][Cc::CHCOLOR_RGB_NUM];
};
// Shared by all instances and not tied to a widget's lifetime; the valid flags alone tell whether
// its values may be used.
CcBackup g_ccBackup = {};

// Clears the flags and leaves the old numbers in place, which is enough because restoring first
// checks every flag.
void invalidateCcBackup()
{
    std::memset(g_ccBackup.valid, 0, sizeof(g_ccBackup.valid));
}

}  // namespace

Widget_ChColorCalibration::Widget_ChColorCalibration(QWidget* parent, TavrinProductInfo::ProductType type)
    : UIWidgets::PAWidget(parent), m_productType(type)
{
    setObjectName(QStringLiteral("Widget_ChColorCalibration"));
    // Fills the area to the right of the navigation column, which is 135 wide.
    setGeometry(135, 0, 665, 480);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kCcRows);
    // selection() reads these by index: 0 is the strip and 1 the colour.
    setParameterName(QString::fromLatin1(kCcSelectedStrip), 0, true);
    setParameterName(QString::fromLatin1(kCcSelectedColor), 1, true);
    // Connects the children by tag. It runs before the mask is created, so the mask is not among
    // them.
    for (QObject* child : children()) {
        UIWidgets::PAWidget* widget = qobject_cast<UIWidgets::PAWidget*>(child);
        if (widget == nullptr) {
            continue;
        }
        const unsigned int tag = widget->tag();
        if (tag == 9 || tag == 10) {
            if (UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(widget)) {
                connect(button, &UIWidgets::PAButton::released, this, &Widget_ChColorCalibration::releaseButton);
            }
        } else if (tag >= 11 && tag <= 13) {
            connect(widget, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_ChColorCalibration::paintKnob);
            connect(widget, &UIWidgets::PAWidget::delegatePanelEncoderEvent, this,
                    &Widget_ChColorCalibration::encoderKnob);
            const unsigned int light = tag - 11;
            // Binds the knob to its light in all eight colours. The index light * 8 + c keeps the
            // three knobs apart: red has 0 to 7, green 8 to 15 and blue 16 to 23.
            for (unsigned int c = 0; c < CHCOLOR_NUM; ++c) {
                widget->setParameterName(QStringLiteral("/Calibration/CHColorCalib/CHStrip/%1/%2")
                                             .arg(QLatin1String(kCcColourNames[c]), QLatin1String(kCcLightNames[light])),
                                         light * CHCOLOR_NUM + c, true);
            }
            // Gives the red knob the focus at the start.
            if (tag == 11) {
                widget->setFocus();
            }
        }
    }
    // Created after the table's widgets, so it stacks above them. If the allocation fails the page
    // still works, only without the grey mask.
    UIWidgets::PAWidget* mask = new (std::nothrow) UIWidgets::PAWidget(this);
    if (mask == nullptr) {
        J_DBGBRK();
        return;
    }
    m_grayOut = mask;
    mask->setObjectName(QStringLiteral("GrayOut"));
    // The position and width depend on the number of strips, yet the middle stays at x 333: 34 +
    // 299, 102 + 231 and 171 + 162.
    const int x = m_productType == TavrinProductInfo::PRODUCT_ZQ6 ? 102
                  : m_productType == TavrinProductInfo::PRODUCT_ZQ4 ? 171
                                                                    : 34;
    const int width = m_productType == TavrinProductInfo::PRODUCT_ZQ6 ? 462
                      : m_productType == TavrinProductInfo::PRODUCT_ZQ4 ? 324
                                                                        : 598;
    mask->setGeometry(x, 100, width, 140);
    // paintChStripMask leaves the selected column unpainted, so the mask must not count as filling
    // its whole area.
    mask->setOpaquePaint(false);
    mask->setParameterName(QString::fromLatin1(kCcSelectedStrip), 0, true);
    connect(mask, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_ChColorCalibration::paintChStripMask);
}

Widget_ChColorCalibration::~Widget_ChColorCalibration() {}

// Builds the address of one value. Any index out of range gives an empty string, which callers can
// test instead of checking ranges themselves.
QString Widget_ChColorCalibration::getChColorCalibAddress(unsigned int strip, unsigned int colour, unsigned int light)
{
    if (strip >= kStripNum || colour >= CHCOLOR_NUM || light >= CHCOLOR_RGB_NUM) {
        return QString();
    }
    // The strip fills %1 first, then the two names fill %2 and %3 together. Strip 5, colour 2,
    // light 0 gives "/Calibration/CHColorCalib:0/CHStrip:5/Red:0/RLight:0".
    return QStringLiteral("/Calibration/CHColorCalib:0/CHStrip:%1/%2:0/%3:0")
        .arg(strip)
        .arg(QLatin1String(kCcColourNames[colour]), QLatin1String(kCcLightNames[light]));
}

unsigned int Widget_ChColorCalibration::getModelValue(unsigned int& out, const QString& address) const
{
    return maintenance::readUInt(*this, address, out);
}

// Reads the limit as a signed number because setChColorValue compares it with a result that can be
// negative. On failure out is left unchanged.
unsigned int Widget_ChColorCalibration::getModelMinValue(int& out, const QString& address) const
{
    ModelFramework::TempModelData temp;
    if (address.isEmpty() || (modelData(temp, address) & kFail) != 0 || !temp.isValid()) {
        return kFail;
    }
    out = temp.minimumValue(nullptr).toInt32();
    return 0;
}

unsigned int Widget_ChColorCalibration::getModelDefaultValue(unsigned int& out, const QString& address) const
{
    ModelFramework::TempModelData temp;
    if (address.isEmpty() || (modelData(temp, address) & kFail) != 0 || !temp.isValid()) {
        return kFail;
    }
    out = temp.defaultValue(nullptr).toUInt32();
    return 0;
}

unsigned int Widget_ChColorCalibration::setModelValue(unsigned int value, const QString& address)
{
    JVariant v;
    v.setUInt32(value);
    return maintenance::writeValue(*this, address, v);
}

// Adds an encoder step to one value and writes the sum if it is not below the model's minimum. The
// return value covers the range check and the two reads; a step that was dropped still returns 0.
unsigned int Widget_ChColorCalibration::setChColorValue(unsigned int strip, unsigned int colour, ChColorRGB light,
                                                        int delta)
{
    if (strip >= kStripNum || colour >= CHCOLOR_NUM || light >= CHCOLOR_RGB_NUM) {
        return kFail;
    }
    const QString address = getChColorCalibAddress(strip, colour, light);
    if (address.isEmpty()) {
        return kFail;
    }
    unsigned int current = 0;
    int minimum = 0;
    const unsigned int readValue = getModelValue(current, address);
    const unsigned int readMinimum = getModelMinValue(minimum, address);
    // The sum is formed unsigned, where wrapping is defined, and then read as signed. A value of 2
    // with a step of -3 becomes -1 and not a huge positive number.
    const int next = static_cast<int>(static_cast<unsigned int>(current) + static_cast<unsigned int>(delta));
    // A step that would pass the minimum is dropped whole, not shortened: with a minimum of 0, a
    // value of 2 and a step of -3 leave 2 standing.
    if (readValue == 0 && readMinimum == 0 && next >= minimum) {
        (void)setModelValue(static_cast<unsigned int>(next), address);
    }
    return readValue | readMinimum;
}

// Reads every colour, strip and light into the restore point, replacing the earlier one.
// Afterwards the present model values are what restoreAllChColorCalibData returns to.
unsigned int Widget_ChColorCalibration::backupAllChColorCalibData()
{
    // Every value is tried: a value that cannot be read is left out of the
    // restore point, which then counts as incomplete.
    unsigned int result = 0;
    for (unsigned int c = 0; c < CHCOLOR_NUM; ++c) {
        for (unsigned int s = 0; s < kStripNum; ++s) {
            for (unsigned int l = 0; l < CHCOLOR_RGB_NUM; ++l) {
                unsigned int value = 0;
                const bool read = getModelValue(value, getChColorCalibAddress(s, c, l)) == 0;
                g_ccBackup.value[c][s][l] = read ? value : 0u;
                // One false flag is enough to make isBackupComplete fail, so a partly read point
                // is never written back.
                g_ccBackup.valid[c][s][l] = read;
                if (!read) {
                    result = kFail;
                }
            }
        }
    }
    if (result != 0) {
        J_DEVICELOG("[W] Widget_ChColorCalibration - colour calibration not backed up whole\n");
    }
    return result;
}

// True only if all flags are set. That fails before the first backup, after a restore and after a
// backup with a failed read.
bool Widget_ChColorCalibration::isBackupComplete()
{
    for (unsigned int c = 0; c < CHCOLOR_NUM; ++c) {
        for (unsigned int s = 0; s < kStripNum; ++s) {
            for (unsigned int l = 0; l < CHCOLOR_RGB_NUM; ++l) {
                if (!g_ccBackup.valid[c][s][l]) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Undoes edits made since the last backup. If a value was 100 at the backup and was turned to 104,
// 100 is written back; after "Apply" the point holds 104 and nothing changes.
unsigned int Widget_ChColorCalibration::restoreAllChColorCalibData()
{
    // Only a whole restore point read in this visit is written back, and
    // only values that changed since; the memories are stored only then.
    if (!isBackupComplete()) {
        // Clearing the remaining flags also drops a partial point, so it has to be read afresh
        // before the next restore.
        invalidateCcBackup();
        return kFail;
    }
    unsigned int result = 0;
    bool changed = false;
    for (unsigned int c = 0; c < CHCOLOR_NUM; ++c) {
        for (unsigned int s = 0; s < kStripNum; ++s) {
            for (unsigned int l = 0; l < CHCOLOR_RGB_NUM; ++l) {
                const QString address = getChColorCalibAddress(s, c, l);
                unsigned int current = 0;
                // A value that cannot be read marks the result as failed but does not stop the
                // others from being restored.
                if (getModelValue(current, address) != 0) {
                    result = kFail;
                    continue;
                }
                if (current != g_ccBackup.value[c][s][l]) {
                    result |= setModelValue(g_ccBackup.value[c][s][l], address);
                    changed = true;
                }
            }
        }
    }
    // A restore point serves once. Leaving the page and then closing the view calls restore twice,
    // and the second call must not write old values over newer ones.
    invalidateCcBackup();
    // Storing the system memories is skipped if no value differed, as when the page was opened and
    // left without an edit.
    if (changed) {
        result |= TavrinFactoryPresetOperator::backupSystemMemories(kCcReason);
    }
    return result;
}

unsigned int Widget_ChColorCalibration::setPanelSelMode(const char* mode)
{
    return maintenance::writeValue(*this, QString::fromLatin1(kCcPanelSelMode), JVariant(mode, 1024u));
}

unsigned int Widget_ChColorCalibration::backupData()
{
    const unsigned int result = backupAllChColorCalibData();
    // The bitwise operator evaluates both sides, so the panel mode is set even if the backup was
    // incomplete.
    return result | setPanelSelMode("ColorCalib");
}

// Counterpart of backupData: the values go back first, then the panel mode is written, even if
// there was no usable restore point.
unsigned int Widget_ChColorCalibration::restoreData()
{
    const unsigned int result = restoreAllChColorCalibData();
    return result | setPanelSelMode("");
}

// Accepts the present values: they become the new restore point, so leaving the page no longer
// undoes them, and are stored in the system memories. Storing goes ahead even if the backup was
// incomplete; restoring is then refused, which keeps the applied values too.
unsigned int Widget_ChColorCalibration::applyAllChCalibData()
{
    const unsigned int result = backupAllChColorCalibData();
    return result | TavrinFactoryPresetOperator::backupSystemMemories(kCcReason);
}

// Writes the model's default to every value, then makes the defaults the restore point and stores
// them.
unsigned int Widget_ChColorCalibration::setDefaultAllChCalibData()
{
    for (unsigned int c = 0; c < CHCOLOR_NUM; ++c) {
        for (unsigned int s = 0; s < kStripNum; ++s) {
            for (unsigned int l = 0; l < CHCOLOR_RGB_NUM; ++l) {
                const QString address = getChColorCalibAddress(s, c, l);
                unsigned int value = 0;
                // The first failure stops the loop. Values already set stay at their defaults in
                // the model, but nothing is stored and the old restore point is kept, so leaving
                // the page can still bring the former values back.
                if (getModelDefaultValue(value, address) != 0 || setModelValue(value, address) != 0) {
                    return kFail;
                }
            }
        }
    }
    const unsigned int backup = backupAllChColorCalibData();
    // Nothing is stored unless the defaults could all be read back.
    if (backup != 0) {
        return backup;
    }
    return TavrinFactoryPresetOperator::backupSystemMemories(kCcReason);
}

// The backup comes before show(), so the restore point holds the values from before any edit on
// the visible page. With backup false the point stays as it is.
unsigned int Widget_ChColorCalibration::showAndBackupData(bool backup)
{
    const unsigned int result = backup ? backupData() : 0u;
    show();
    return result;
}

// Mirrors showAndBackupData: the values are put back before the page disappears. With restore
// false the edits stay in the model and the restore point is kept.
unsigned int Widget_ChColorCalibration::hideAndRestoreData(bool restore)
{
    const unsigned int result = restore ? restoreData() : 0u;
    hide();
    return result;
}

// Fetches the strip and colour to edit. It returns false, leaving both outputs unset, if either
// parameter has no model data.
bool Widget_ChColorCalibration::selection(unsigned int& strip, unsigned int& colour) const
{
    if (modelData(1) == nullptr || modelData(0) == nullptr) {
        return false;
    }
    colour = modelValueUInt(1);
    strip = modelValueUInt(0);
    // Only the colour is checked here. A strip out of range is caught later, by setChColorValue or
    // by the empty string from getChColorCalibAddress.
    return colour < CHCOLOR_NUM;
}

// Handles the physical knobs of category 12. Their index starts at 1, so knob 2 changes light 1,
// green. Other events are ignored, and the result is true in all cases.
bool Widget_ChColorCalibration::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    if (event == nullptr || event->panelId().category() != 12) {
        return true;
    }
    const unsigned int knob = event->panelId().index();
    unsigned int strip = 0;
    unsigned int colour = 0;
    if (knob < 1 || knob > 3 || !selection(strip, colour)) {
        return true;
    }
    (void)setChColorValue(strip, colour, static_cast<ChColorRGB>(knob - 1), encoderStep(*event));
    return true;
}

// Handles an encoder event delivered to one of the on-screen knobs, where the widget's tag picks
// the light: tag 13 gives light 2, blue.
void Widget_ChColorCalibration::encoderKnob(UIWidgets::PAWidget& widget, UIWidgets::HUIEncoderEvent& event, bool&)
{
    unsigned int strip = 0;
    unsigned int colour = 0;
    // The visibility test keeps a knob event from changing a value while the page is hidden.
    if (!isVisible() || widget.tag() < 11 || widget.tag() > 13 || !selection(strip, colour)) {
        return;
    }
    (void)setChColorValue(strip, colour, static_cast<ChColorRGB>(widget.tag() - 11), encoderStep(event));
}

unsigned Widget_ChColorCalibration::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    return UIWidgets::PAWidget::modelValueChanged(index, data);
}

// Draws the knob's caption with the current value, read from the model at each paint. The event is
// marked consumed even if there is no selection or value, in which case nothing is drawn.
void Widget_ChColorCalibration::paintKnob(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    returnConsumed = true;
    unsigned int strip = 0;
    unsigned int colour = 0;
    if (widget.tag() < 11 || widget.tag() > 13 || !selection(strip, colour)) {
        return;
    }
    const unsigned int light = widget.tag() - 11;
    unsigned int value = 0;
    if (getModelValue(value, getChColorCalibAddress(strip, colour, light)) != 0) {
        return;
    }
    // Created only after the checks, so a paint without a value does not open a painter.
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(3, 26, 66, 27),
                                          QString::fromLatin1(kCcKnobCaptions[light]).arg(value), 12,
                                          QColor(Qt::white), kCentred, 0, nullptr);
    // Comes after the text, so the focus frame is painted on top of it.
    if (widget.hasFocus()) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Diag/mtc_chcolor_knob_focus"));
    }
}

void Widget_ChColorCalibration::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Types other than ZQ6 and ZQ4 get the ZQ8 picture, matching the mask geometry and the 32
    // strips of channelStripNum.
    const char* image = m_productType == TavrinProductInfo::PRODUCT_ZQ6   ? ":/Diag/mtc_chcolor_bg_ZQ6"
                        : m_productType == TavrinProductInfo::PRODUCT_ZQ4 ? ":/Diag/mtc_chcolor_bg_ZQ4"
                                                                          : ":/Diag/mtc_chcolor_bg_ZQ8";
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLatin1(image));
}

unsigned int Widget_ChColorCalibration::channelStripNum(TavrinProductInfo::ProductType type)
{
    return type == TavrinProductInfo::PRODUCT_ZQ6 ? 24u : type == TavrinProductInfo::PRODUCT_ZQ4 ? 16u : 32u;
}

// Gives the left edge, inside the mask, of the column to leave open.
int Widget_ChColorCalibration::openColumnX(unsigned int selectedStrip, TavrinProductInfo::ProductType type)
{
    const unsigned int n = channelStripNum(type);
    // Strips count from 1 and columns from 0. Strip 0 takes the extra column after the last
    // channel, and a strip past the end falls back to the last channel: with 32 strips, 0 gives
    // column 32 and 40 gives column 31.
    const unsigned int column = selectedStrip == 0 ? n : selectedStrip <= n ? selectedStrip - 1 : n - 1;
    // Columns are 16 apart with 9 more after every eight, starting at 18. Strip 1 gives 18, strip
    // 8 gives 130, and strip 9 gives 128 + 9 + 18 = 155.
    return static_cast<int>(16 * column + 9 * (column / 8) + 18);
}

// Greys out everything but the selected strip by drawing one picture twice, clipped to the left
// and to the right of a 15-pixel opening.
void Widget_ChColorCalibration::paintChStripMask(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    returnConsumed = true;
    if (&widget != m_grayOut.data() || widget.modelData(0) == nullptr) {
        return;
    }
    const int x = openColumnX(widget.modelValueUInt(0), m_productType);
    const QString grayout = QStringLiteral(":/Diag/mtc_chcolor_grayout");
    QPainter painter(&widget);
    painter.save();
    // Covers up to x - 1. Both passes draw from the same origin, so the picture lines up on the
    // two sides of the opening.
    painter.setClipRect(QRect(0, 0, x, widget.height()));
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), grayout);
    // Starts 15 pixels on and takes the remaining width. For strip 1 on a 598-wide mask, x is 18,
    // so it starts at 33 and is 565 wide.
    painter.setClipRect(QRect(x + 15, 0, widget.width() - (x + 15), widget.height()));
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), grayout);
    painter.restore();
}

// Only "Apply" and "Reset All" are connected here; the colour buttons work through their shared
// model address.
void Widget_ChColorCalibration::releaseButton(UIWidgets::PAButton* button)
{
    if (button == nullptr) {
        return;
    }
    if (button->tag() == 9) {
        (void)applyAllChCalibData();
    } else if (button->tag() == 10) {
        (void)setDefaultAllChCalibData();
    }
}

}  // namespace TAVRIN
