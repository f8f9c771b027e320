// Keys that switch or set one parameter of the console: channel on, cue,
// effect bypass, meter peak hold, monitor output and source, mute masters,
// the oscillator and its sends, automixer, brightness bank and clear cue.
#ifndef TAVRINGUI_USERDEFINED_TAVRINUDKEYSWITCHES_H
#define TAVRINGUI_USERDEFINED_TAVRINUDKEYSWITCHES_H

#include <QMap>

#include "TavrinGUI/UserDefined/TavrinUDKey.h"

namespace TAVRIN {

// The latching switch the on/off keys share: a press of an off parameter
// switches it on at once, a press of an on one switches it off on release.
class TavrinUDKeyLatch : public TavrinUDKey {
public:
    using TavrinUDKey::TavrinUDKey;
    // Handles notices of the single observed node; a key bound to several nodes has to override
    // it.
    unsigned int dataChanged(const ModelFramework::IModelData& data, unsigned int reason) override;
    unsigned int press() override;
    unsigned int release() override;
    unsigned int updateLED() override;

protected:
    // press(), release() and updateLED() ask this rather than the observed value, so overriding it
    // changes all three together.
    virtual bool isOn() const { return observedValue() != 0; }
    // The write behind press() and release(), and behind the public setters of the derived keys.
    // An override therefore adds its effects to both paths.
    virtual unsigned int setOn(bool on);
    // True from a press that switched the parameter on until its release, which must then not
    // switch it off again.
    bool m_latch = false;
};

// Switches a channel on and off. The channel comes from the second parameter, and initialize()
// derives the address from it, so the node stays the same until initialize() runs again.
class TavrinUDKeyChOn : public TavrinUDKeyLatch {
public:
    using TavrinUDKeyLatch::TavrinUDKeyLatch;
    unsigned int initialize() override;
    bool isValid() const override;
    TavrinChInfo getChInfoFromParam2() const;
    bool isChOn() const { return isOn(); }
    unsigned int setChOn(bool on) { return setOn(on); }
};

class TavrinUDKeyCue : public TavrinUDKeyLatch {
public:
    using TavrinUDKeyLatch::TavrinUDKeyLatch;
    unsigned int initialize() override;
    bool isValid() const override;
    TavrinChInfo getChInfoFromParam2() const;
    bool isCueOn() const { return isOn(); }
    unsigned int setCueOn(bool on) { return setOn(on); }

protected:
    // Adds the optional channel selection to the plain write, for key presses as well as
    // setCueOn().
    unsigned int setOn(bool on) override;
};

// The value switched is a bypass, so on, and a lit LED, mean the effect is bypassed.
class TavrinUDKeyEffect : public TavrinUDKeyLatch {
public:
    TavrinUDKeyEffect(const UIWidgets::PanelId& id, unsigned int type);
    unsigned int initialize() override;
    bool isBypassOn() const { return isOn(); }
    unsigned int setBypassOn(bool on) { return setOn(on); }

private:
    // Second-parameter text to bypass node address, filled in the constructor so that initialize()
    // can look it up.
    QMap<QString, QString> m_bypass;
};

class TavrinUDKeyMeter : public TavrinUDKeyLatch {
public:
    using TavrinUDKeyLatch::TavrinUDKeyLatch;
    unsigned int initialize() override;
    bool isPeakHoldOn() const { return isOn(); }
    unsigned int setPeakHoldOn(bool on) { return setOn(on); }
};

// Two keys in one class, chosen by m_type: 0 latches the monitor output, 1 selects a source.
// Methods that act on the key branch on the type and fail for larger ones.
class TavrinUDKeyMonitor : public TavrinUDKeyLatch {
public:
    using TavrinUDKeyLatch::TavrinUDKeyLatch;
    unsigned int initialize() override;
    unsigned int press() override;
    unsigned int release() override;
    unsigned int updateLED() override;
    bool isValid() const override;
    // The source the key selects, -1 when its text names none of the model.
    int getSourceValue() const;
    bool isOutOn() const { return isOn(); }
    unsigned int setOutOn(bool on) { return setOn(on); }
    // Toggles between the key's own source and 0. Meant for type 1, whose observed node is the
    // source selector.
    unsigned int setSourceSelect();
};

class TavrinUDKeyMuteMaster : public TavrinUDKeyLatch {
public:
    // ALL_MUTE is the type just past the last single master (0 to 5), so it equals MASTER_COUNT.
    // If the number of masters changes, both values must change together.
    enum { ALL_MUTE = 6, MASTER_COUNT = 6 };
    using TavrinUDKeyLatch::TavrinUDKeyLatch;
    ~TavrinUDKeyMuteMaster() override;
    // Refreshes the LED for a notice from any bound master.
    unsigned int dataChanged(const ModelFramework::IModelData& data, unsigned int reason) override;
    unsigned int initialize() override;
    unsigned int press() override;
    unsigned int release() override;
    unsigned int updateLED() override;
    bool isMuteMaster() const { return isOn(); }
    unsigned int setMuteMaster(bool on) { return setOn(on); }

protected:
    bool isOn() const override;
    unsigned int setOn(bool on) override;

private:
    // Filled only for ALL_MUTE, where an entry may still be null if the tree lacks that master;
    // each use has to test for it. Unbound in the destructor.
    ModelFramework::IModelData* m_masters[MASTER_COUNT] = {};
};

// Type 0 switches the oscillator itself, type 1 its send to the channel named by the second
// parameter. Both use the latch on whichever node initialize() chose, so the two pairs of
// accessors below do the same thing.
class TavrinUDKeyOscillator : public TavrinUDKeyLatch {
public:
    using TavrinUDKeyLatch::TavrinUDKeyLatch;
    bool isValid() const override;
    unsigned int initialize() override;
    unsigned int press() override;
    unsigned int release() override;
    unsigned int updateLED() override;
    bool isOscillatorOn() const { return isOn(); }
    unsigned int setOscillatorOn(bool on) { return setOn(on); }
    bool isSendAssginOn() const { return isOn(); }
    unsigned int setSendAssginOn(bool on) { return setOn(on); }
};

// Not a latching key: each press toggles the value and the release does nothing.
class TavrinUDKeyAutomixer : public TavrinUDKey {
public:
    using TavrinUDKey::TavrinUDKey;
    bool isValid() const override;
    unsigned int dataChanged(const ModelFramework::IModelData& data, unsigned int reason) override;
    unsigned int initialize() override;
    unsigned int press() override;
    unsigned int release() override { return 0; }
    unsigned int updateLED() override;
    unsigned int getModelValue() const { return observedValue(); }
    unsigned int setModelValue(unsigned int value) { return writeObserved(JVariant(static_cast<int>(value))); }
};

// Acts on release only. initialize() puts the LED out and this class adds no later update.
class TavrinUDKeyBrightness : public TavrinUDKey {
public:
    using TavrinUDKey::TavrinUDKey;
    unsigned int initialize() override;
    unsigned int release() override;
};

// A one-shot key: press writes 0, and there is no state to latch.
class TavrinUDKeyClearCue : public TavrinUDKey {
public:
    using TavrinUDKey::TavrinUDKey;
    unsigned int initialize() override;
    unsigned int press() override { return clearCue(); }
    unsigned int clearCue();
};

}  // namespace TAVRIN

#endif
