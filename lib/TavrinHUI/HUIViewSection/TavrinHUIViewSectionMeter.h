// The stereo meter of the panel and its CUE CLEAR key: the stereo bus at
// the output metering point, or the cue meter while a cue is active.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONMETER_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONMETER_H

#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionBase.h"
#include "UI/HUIEntity/HUILed.h"
#include "UI/HUIEntity/HUISwitch.h"

#include <string>

namespace TAVRIN {

class TavrinHUIViewSectionMeter : public TavrinHUIViewSectionBase {
public:
    static const unsigned int kLeds = 12;
    static const unsigned int kStereoKind = 7;
    static const unsigned int kCueKind = 9;
    static const unsigned int kCuePoint = 23;
    static const unsigned int kRefreshMs = 40;
    static const unsigned int kCueSlot = 0;
    static const unsigned int kPointSlot = 1;
    static const unsigned int kPeakHoldSlot = 2;

    TavrinHUIViewSectionMeter();
    ~TavrinHUIViewSectionMeter() override;

    unsigned int initialize() override;
    unsigned int finalize() override;
    using TavrinHUIViewSectionBase::entityChanged;
    unsigned int entityChanged(const HUISYSTEM::HUISwitch& sw, SwitchReason reason) override;
    unsigned int faderBankChanged(FaderBank::KindOfFaderBank kind, bool forced) override;
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    unsigned int onTimer(unsigned int timerId, unsigned int count) override;

    // LEDs lit from the bottom for a raw meter value; the no-level values
    // (128 and up) light none.
    static unsigned int ledsForRaw(unsigned int raw);
    // The 256 entries the meter library reads, one per raw byte.
    static const signed char* conversionTable();

    const std::string& board() const { return m_Board; }
    unsigned int category(unsigned int side) const { return m_Category[side & 1]; }
    unsigned int kind(unsigned int side) const { return m_Kind[side & 1]; }
    unsigned int point(unsigned int side) const { return m_Point[side & 1]; }
    bool peakHold() const { return m_PeakHold; }
    HUISYSTEM::HUISwitch& cueClearKey() { return m_CueClear; }
    HUISYSTEM::HUIIndicator& meter(unsigned int side) { return side == 0 ? m_Left : m_Right; }

private:
    void setupCueClear();
    void setupMeters();
    void readSettings();
    void readPoints();
    void readKinds(const ModelFramework::IModelData& data);
    void recomputeCategories();
    static unsigned int readUnsigned(const ModelFramework::IModelData& data);

    HUISYSTEM::HUIIndicator m_Left;
    HUISYSTEM::HUIIndicator m_Right;
    HUISYSTEM::HUISwitch m_CueClear;
    std::string m_Board;
    unsigned int m_Kind[2];
    unsigned int m_Point[2];
    unsigned int m_Category[2];
    bool m_PeakHold;
};

}  // namespace TAVRIN

#endif
