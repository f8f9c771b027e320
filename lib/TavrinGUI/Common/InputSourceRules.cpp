/*
 * Turns a channel's category and id into port numbers, classifies its source from the patch and
 * the head-amp flags, and builds the model paths and meter accessors that follow. The port
 * functions answer -1 where a channel has no port, and portPath turns that into an empty string.
 * patchOf and flagOf read a widget's slots into the plain values that the classifying functions
 * take, so those work without a widget. The class keeps no state besides constant tables.
 */
#include "TavrinGUI/Common/InputSourceRules.h"

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Common/CommonPrivate.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/Widget_Meter.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAWidget.h"
#include "UI/GUIWidget/ParameterAccessor.h"

namespace TAVRIN {

namespace {

// The slot ports of stereo inputs start at 60, above the input channel numbers 0 to 39, so the two
// groups do not share a port.
const int kStereoSlotOffset = 60;

// One run of a port table: channel numbers first to last take ports from
// `port` on; a port of -1 means none.
struct PortRun {
    int first;
    int last;
    int port;
};
// Input ports by console model row (ZQ8 or none, ZQ6, ZQ4, ZQ-RACK) for the
// zero-based channel numbers 0 to 39; the stereo inputs take ports 0 to 3.
const PortRun kInputPorts[4][4] = {
    {{0, 15, 0}, {16, 23, 16}, {24, 31, 24}, {32, 39, 0}},
    {{0, 15, 0}, {16, 23, 16}, {24, 31, 0}, {32, 39, 8}},
    {{0, 15, 0}, {16, 23, 0}, {24, 31, 8}, {32, 39, -1}},
    {{0, 15, 0}, {16, 23, 0}, {24, 31, 8}, {32, 39, -1}}};
const int kStereoInputPorts[4] = {0, 1, 2, 3};
// The same for each console model. The second run starts again at port 0, so channel number 35
// shares USB port 3 with channel number 3.
const PortRun kUSBPorts[2] = {{0, 31, 0}, {32, 39, 0}};
const int kStereoUSBPorts[4] = {0, 0, 32, 33};

// The first run that holds n decides. In the ZQ6 row, number 35 falls in {32, 39, 8} and gets 8 +
// 35 - 32 = 11. The test for a negative port has to come before the sum, or number 33 in a {32,
// 39, -1} run would come out as port 0.
int portOf(const PortRun* runs, unsigned int count, int n)
{
    for (unsigned int i = 0; i < count; ++i) {
        if (n >= runs[i].first && n <= runs[i].last) {
            return runs[i].port < 0 ? -1 : runs[i].port + n - runs[i].first;
        }
    }
    return -1;
}

// The zero-based input number of an input or extended input channel.
int inputNumber(int category, int id)
{
    return id + (category == TavrinChInfo::CHCAT_INPUT_EXT ? static_cast<int>(TavrinChInfo::getInputChNum()) : 0);
}

bool isInputCategory(int category)
{
    return category == TavrinChInfo::CHCAT_INPUT || category == TavrinChInfo::CHCAT_INPUT_EXT;
}

}  // namespace

// Extended inputs are looked up under their running number behind the normal inputs, so one row
// serves both categories. A number outside the four runs, or a stereo id above 3, has no port.
int InputSourceRules::inputPortId(int category, int id)
{
    if (id < 0) {
        return -1;
    }
    if (isInputCategory(category)) {
        return portOf(kInputPorts[TavrinChInfo::getProductTableIndex()], 4, inputNumber(category, id));
    }
    if (category == TavrinChInfo::CHCAT_ST_IN) {
        return id < 4 ? kStereoInputPorts[id] : -1;
    }
    return -1;
}

int InputSourceRules::usbPortId(int category, int id)
{
    if (id < 0) {
        return -1;
    }
    if (isInputCategory(category)) {
        return portOf(kUSBPorts, 2, inputNumber(category, id));
    }
    if (category == TavrinChInfo::CHCAT_ST_IN) {
        return id < 4 ? kStereoUSBPorts[id] : -1;
    }
    return -1;
}

// Needs no table: an input channel's slot port is its running number, and stereo id 2 gets port
// 62. Unlike the other two lookups, this one sets no upper limit on the id.
int InputSourceRules::slotPortId(int category, int id)
{
    if (id < 0) {
        return -1;
    }
    if (isInputCategory(category)) {
        return inputNumber(category, id);
    }
    return category == TavrinChInfo::CHCAT_ST_IN ? id + kStereoSlotOffset : -1;
}

// The null test comes first, so a value is read only from a slot that has data; the value then
// passes through patchValue, which keeps it within the Patch range.
unsigned int InputSourceRules::patchOf(const UIWidgets::PAWidget& widget, unsigned int slot)
{
    if (widget.modelData(slot) == nullptr) {
        return PATCH_INPUT;
    }
    return patchValue(widget.modelValueUInt(slot));
}

bool InputSourceRules::flagOf(const UIWidgets::PAWidget& widget, unsigned int slot)
{
    return widget.modelData(slot) != nullptr && widget.modelValueUInt(slot) != 0;
}

bool InputSourceRules::isFirstStereoInput(const TavrinChInfo& channel)
{
    return channel.getCategory() == TavrinChInfo::CHCAT_ST_IN && (channel.getId() == 0 || channel.getId() == 1);
}

// Tells whether the source has a head amp, which is a different question from isAdjustable: a USB
// source is adjustable but not analogue, and a slot source with a head amp but its control off is
// analogue but not adjustable.
bool InputSourceRules::isAnalog(const TavrinChInfo& channel, unsigned int patch, bool headAmp)
{
    switch (patch) {
    case PATCH_INPUT:
        return channel.getCategory() != TavrinChInfo::CHCAT_ST_IN;
    case PATCH_USB:
        return false;
    default:
        return isFirstStereoInput(channel) || headAmp;
    }
}

// Input and USB patches are adjustable whatever the flag says; headAmpControl matters only for
// slot sources other than the first stereo input.
bool InputSourceRules::isAdjustable(const TavrinChInfo& channel, unsigned int patch, bool headAmpControl)
{
    return patch < PATCH_SLOT || isFirstStereoInput(channel) || headAmpControl;
}

// The first stereo input is ruled out even when the virtual port flag is set, in line with its
// slot source counting as analogue.
bool InputSourceRules::isVirtual(const TavrinChInfo& channel, unsigned int patch, bool virtualPort)
{
    return patch >= PATCH_SLOT && !isFirstStereoInput(channel) && virtualPort;
}

// Stereo id 1 gives InputPort:1 under BuiltIn for the input patch and InputPort:61 under Slot for
// the slot patch. The port is checked before the text is built, so -1 does not end up in a path.
QString InputSourceRules::portPath(const TavrinChInfo& channel, unsigned int patch)
{
    if (patch == PATCH_INPUT) {
        const int port = inputPortId(channel.getCategory(), channel.getId());
        return port >= 0 ? QStringLiteral("/Processing/BuiltIn:0/InputPort:%1").arg(port) : QString();
    }
    if (patch >= PATCH_SLOT) {
        const int port = slotPortId(channel.getCategory(), channel.getId());
        return port >= 0 ? QStringLiteral("/Processing/Slot:0/InputPort:%1").arg(port) : QString();
    }
    return QString();
}

// Text that does not start at the root is no usable address and is dropped, so callers need only
// test for an empty string.
QString InputSourceRules::channelPath(const TavrinChInfo& channel)
{
    const QString path = QString::fromStdString(channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
    return path.startsWith(QLatin1Char('/')) ? path : QString();
}

// An address without the mark is left as it is, even when the channel is invalid.
void InputSourceRules::resolveInputPort(const TavrinChInfo& channel, QString& address)
{
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#INPUTPORT"))) {
        // Widgets bind their rows when made, before their channel is known:
        // such a row binds nothing until then.
        if (!channel.isValid()) {
            address.clear();
            return;
        }
        address.replace(QLatin1String("#INPUTPORT"),
                        QStringLiteral("InputPort:%1").arg(slotPortId(channel.getCategory(), channel.getId())));
    }
}

// The accessor's arguments are what setGainMeter calls kind, point and index. Kind 0 covers normal
// and extended inputs, with the extended ones counted on behind the normal ones; kind 1 covers the
// stereo inputs.
unsigned int InputSourceRules::setInputMeter(Widget_Meter* meter, const TavrinChInfo& channel)
{
    if (meter == nullptr || !channel.isValid()) {
        return kFail;
    }
    switch (channel.getCategory()) {
    case TavrinChInfo::CHCAT_INPUT:
        return meter->setMeterAccessor(Widget_Meter::TavrinMeterAccessor(0, 2, channel.getId()));
    case TavrinChInfo::CHCAT_INPUT_EXT:
        return meter->setMeterAccessor(Widget_Meter::TavrinMeterAccessor(
            0, 2, channel.getId() + static_cast<int>(TavrinChInfo::getInputChNum(false))));
    case TavrinChInfo::CHCAT_ST_IN:
        return meter->setMeterAccessor(Widget_Meter::TavrinMeterAccessor(1, 4, channel.getId()));
    default:
        return kFail;
    }
}

// True means that the tick was meant for this gain, not that the value moved, because the result
// of incDec is dropped.
bool InputSourceRules::stepGain(UIWidgets::ParameterAccessor& accessor, ModelFramework::IModelData* gain,
                                Expression::IExpression* expression, const UIWidgets::HUIEncoderEvent& event)
{
    if (gain == nullptr || event.panelId().category() != kEncoder) {
        return false;
    }
    const unsigned int speed = event.speed() == 0 ? 1 : event.speed();
    const Expression::FinenessOption fineness =
        event.isPressed() ? Expression::FINENESS_FINE : Expression::FINENESS_NORMAL;
    (void)accessor.incDec(gain, expression, event.delta(), speed, fineness, 0);
    return true;
}

// Lower bounds of the steps in dB; tunerStepOf relies on their ascending order.
const int InputSourceRules::kTunerLevels[kTunerSteps] = {-60, -30, -21, -15, -9};

// The head amp takes precedence over the category: a stereo input with an analogue source uses
// point 1, not 5.
unsigned int InputSourceRules::gainMeterPoint(const TavrinChInfo& channel, bool analog)
{
    if (analog) {
        return 1;
    }
    return channel.getCategory() == TavrinChInfo::CHCAT_ST_IN ? 5 : 3;
}

// The category is checked before the meter, so a missing meter gives 0 for an input channel,
// whereas setInputMeter reports kFail.
unsigned int InputSourceRules::setGainMeter(Widget_Meter* meter, const TavrinChInfo& channel, unsigned int point)
{
    const int category = channel.getCategory();
    unsigned int kind = 0;
    if (category == TavrinChInfo::CHCAT_ST_IN) {
        kind = 1;
    } else if (category != TavrinChInfo::CHCAT_INPUT && category != TavrinChInfo::CHCAT_INPUT_EXT) {
        return 0x80000000u;
    }
    if (meter == nullptr) {
        return 0;
    }
    const int index = channel.getId() + (category == TavrinChInfo::CHCAT_INPUT_EXT
                                             ? static_cast<int>(TavrinChInfo::getInputChNum())
                                             : 0);
    return meter->setMeterAccessor(Widget_Meter::TavrinMeterAccessor(kind, point, index));
}

// Each step includes its lower bound: -22 is step 1, -21 is step 2 and -61 gives -1. The top step
// has no upper bound and is handled first, so the loop can read the next level without leaving the
// array.
int InputSourceRules::tunerStepOf(int db)
{
    if (db >= kTunerLevels[kTunerSteps - 1]) {
        return kTunerSteps - 1;
    }
    for (int step = 0; step < kTunerSteps - 1; ++step) {
        if (kTunerLevels[step] <= db && db < kTunerLevels[step + 1]) {
            return step;
        }
    }
    return -1;
}

}  // namespace TAVRIN
