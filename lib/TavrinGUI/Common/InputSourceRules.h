// The source that feeds an input channel or a stereo input: the ports of
// each console model, the patch, whether the source has a head amp whose
// gain and phantom power the GUI shows and steps, and the input meter. The
// input thumbnail and the input blocks of the selected-channel page with
// their gain thumbnails classify a source through these rules, so all of
// them agree; the input page takes its port maps from here.
#ifndef TAVRINGUI_COMMON_INPUTSOURCERULES_H
#define TAVRINGUI_COMMON_INPUTSOURCERULES_H

#include <QString>

namespace Expression {
class IExpression;
}
namespace ModelFramework {
class IModelData;
}
namespace UIWidgets {
class HUIEncoderEvent;
class PAWidget;
class ParameterAccessor;
}

namespace TAVRIN {

class TavrinChInfo;
class Widget_Meter;

class InputSourceRules {
public:
    enum Patch : unsigned int { PATCH_INPUT = 0, PATCH_USB = 1, PATCH_SLOT = 2 };

    // Ports of a channel (categories 3, 4 and 5); -1 for none.
    static int inputPortId(int category, int id);
    static int usbPortId(int category, int id);
    static int slotPortId(int category, int id);

    // A patch value as every reader takes it: above 2 counts as 2.
    static unsigned int patchValue(unsigned int raw) { return raw < PATCH_SLOT ? raw : PATCH_SLOT; }
    // The patch of a widget's slot: 0 while unbound.
    static unsigned int patchOf(const UIWidgets::PAWidget& widget, unsigned int slot);
    // A switch of the slot source (head amp present, head-amp control on,
    // virtual port) as a widget's slot holds it: on only when it is bound
    // and non-zero. A state nobody reported is never taken for a head amp
    // the user may step.
    static bool flagOf(const UIWidgets::PAWidget& widget, unsigned int slot);

    // The two halves of the first stereo input, whose slot source always
    // has its head amp.
    static bool isFirstStereoInput(const TavrinChInfo& channel);
    static bool isAnalog(const TavrinChInfo& channel, unsigned int patch, bool headAmp);
    static bool isAdjustable(const TavrinChInfo& channel, unsigned int patch, bool headAmpControl);
    static bool isVirtual(const TavrinChInfo& channel, unsigned int patch, bool virtualPort);

    // The head-amp node of the channel's port for the patch; empty for USB
    // and where the channel has no such port.
    static QString portPath(const TavrinChInfo& channel, unsigned int patch);
    // The channel's node ("/Mixing/InputChannel:3"); empty for none.
    static QString channelPath(const TavrinChInfo& channel);
    // Replaces every "#INPUTPORT" by the channel's slot port; without a
    // channel the address becomes empty (nothing is bound).
    static void resolveInputPort(const TavrinChInfo& channel, QString& address);

    // Points a meter at the channel's input level (before the HPF, or
    // before the EQ of a stereo input); 0x80000000 for another category or
    // without a meter, which then keeps its source.
    static unsigned int setInputMeter(Widget_Meter* meter, const TavrinChInfo& channel);

    // The gain-setting level: its meter point is the analogue one when the
    // source has a head amp, else the one after the digital gain; the level
    // lights one of five steps (too low .. good .. too hot).
    static unsigned int gainMeterPoint(const TavrinChInfo& channel, bool analog);
    // Points a meter at the channel's level at that point; 0x80000000 for
    // another category.
    static unsigned int setGainMeter(Widget_Meter* meter, const TavrinChInfo& channel, unsigned int point);
    static constexpr int kTunerSteps = 5;
    static const int kTunerLevels[kTunerSteps];
    // The step of a level in dB: 0 to 4, or -1 below the first bound.
    static int tunerStepOf(int db);

    // Steps a gain by a tick of the touch-and-turn encoder: a speed of 0
    // counts as 1, finer while the encoder is pressed, no stop at the
    // nominal value. False for another panel element or without a gain.
    static bool stepGain(UIWidgets::ParameterAccessor& accessor, ModelFramework::IModelData* gain,
                         Expression::IExpression* expression, const UIWidgets::HUIEncoderEvent& event);
};

}  // namespace TAVRIN

#endif
