// Keys that work on the selected channel: stepping or setting it, and
// selecting a band of its parametric EQ.
#ifndef TAVRINGUI_USERDEFINED_TAVRINUDKEYCHANNEL_H
#define TAVRINGUI_USERDEFINED_TAVRINUDKEYCHANNEL_H

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/UserDefined/TavrinUDKey.h"

namespace TAVRIN {

class TavrinUDKeyChSelect : public TavrinUDKey {
public:
    // These values are also the type column of the "CH SELECT" rows in the factory table; change
    // both together.
    enum { TYPE_INC = 0, TYPE_DEC = 1, TYPE_SPECIFIC = 2 };
    TavrinUDKeyChSelect(const UIWidgets::PanelId& id, unsigned int type);
    unsigned int dataChanged(const ModelFramework::IModelData& data, unsigned int reason) override;
    unsigned int initialize() override;
    unsigned int press() override;
    unsigned int repeat() override;
    unsigned int release() override;
    unsigned int updateLED() override;
    bool isValid() const override;
    // Parameter2 is read afresh on each call, not cached in the key.
    TavrinChInfo getChInfoFromParam2() const { return channelOfParam2(); }
    unsigned int setChSelected();
    bool isChSelected() const;
    unsigned int incDecChSelected(bool up);
};

// Uses the base's one observed address for the band selection and binds the selected channel and
// its One-Knob state separately.
class TavrinUDKeyEQ : public TavrinUDKey {
public:
    TavrinUDKeyEQ(const UIWidgets::PanelId& id, unsigned int type) : TavrinUDKey(id, type) {}
    ~TavrinUDKeyEQ() override;
    unsigned int dataChanged(const ModelFramework::IModelData& data, unsigned int reason) override;
    unsigned int initialize() override;
    unsigned int press() override { return selectBand(); }
    unsigned int updateLED() override;
    unsigned int updateCategory();
    TavrinChInfo ChInfo() const;
    bool isOneKnobOn() const;
    bool isOneKnobIntensity() const;
    unsigned int selectBand();
    bool isEnableBand() const;
    bool isAvailableChangede() const;
    bool isSelectedBand() const;
    void detachModelOvserver(ModelFramework::IModelData*& data) { unbind(data); }
    int band() const { return m_band; }
    int category() const { return m_category; }

private:
    // Index into the band names and the band table; -1 until Parameter2 names a known band.
    int m_band = -1;
    ModelFramework::IModelData* m_selected = nullptr;
    // Both One-Knob pointers belong to the channel selected last and are replaced by
    // updateCategory(). Null reads as One-Knob off, or as not in "Intensity" mode.
    ModelFramework::IModelData* m_oneKnobOn = nullptr;
    ModelFramework::IModelData* m_oneKnobMode = nullptr;
    // Starts at -1, outside the band table, so no band is enabled before a valid channel has been
    // read.
    int m_category = -1;
};

}  // namespace TAVRIN

#endif
