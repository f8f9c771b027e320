// The panel's side of the channel colour calibration: while it runs, every
// strip's colour LED shows the colour chosen on the maintenance page, mixed
// from the strip's own calibrated levels, and the Sel keys choose the strip
// the page edits. Started and ended through the panel selection mode.
#ifndef TAVRINHUI_DIAGNOSTICS_TAVRINHUICHCOLORCALIBRATION_H
#define TAVRINHUI_DIAGNOSTICS_TAVRINHUICHCOLORCALIBRATION_H

#include "TavrinHUI/Diagnostics/HUISimpleChStrip.h"
#include "TavrinHUI/PanelSystem/TavrinHUIServices.h"
#include "UI/HUISystem/hui_HUIObject.h"

#include <string>
#include <vector>

namespace TAVRIN {

class TavrinHUISubCPU;

class TavrinHUIChColorCalibration : public HUISYSTEM::HUIObject,
                                    public HUISYSTEM::IHUIElementObserver,
                                    public ITavrinHUICalibrationService {
public:
    static constexpr unsigned int kStripNum = 33;
    static constexpr unsigned int kMasterStrip = 32;
    static constexpr unsigned int kSelectedColorSlot = 0;
    static constexpr unsigned int kCalibrationRunMode = 1;

    TavrinHUIChColorCalibration();
    ~TavrinHUIChColorCalibration() override;

    // The panel system's service face: exec(run mode, start).
    unsigned int setSubCPU(TavrinHUISubCPU& board) override;
    unsigned int setCurrentHUIObject(HUISYSTEM::HUIObject& parent) override;
    unsigned int setupCalibrationData() override { return 0; }
    unsigned int exec(unsigned int runMode, unsigned int start) override { return calibrationExec(runMode, start); }
    unsigned int onTimer(unsigned int) override { return 0; }

    unsigned int calibrationExec(unsigned int runMode, unsigned int start);
    unsigned int initialize();
    unsigned int update(bool forced, bool treeWide) override;
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    // The Sel keys' events, for the strips.
    unsigned int elementStateChanged(HUISYSTEM::IHUIElement& element) override;
    unsigned int indivLedColor(const std::string& name, const Expression::ColorFormat& colour);
    unsigned int allLedSpecColor(const Expression::ColorFormat& colour);

    // The record of every strip for a selected-colour value.
    static unsigned int recordOfSelectedColor(unsigned int value);

    bool isInitialized() const { return m_Initialized; }
    bool isActive() const { return m_Active; }
    HUISimpleChStrip& strip(unsigned int index) { return m_Strips[index]; }
    size_t ledCount() const { return m_Leds.size(); }

private:
    void applySelectedColor(unsigned int value);
    bool takeSelKeys();
    void releaseSelKeys();

    bool m_Initialized;
    bool m_Active;
    HUISimpleChStrip m_Strips[kStripNum];
    std::vector<HUISYSTEM::ILEDElement*> m_Leds;
    std::vector<TavrinHUISubCPU*> m_Boards;
};

}  // namespace TAVRIN

#endif
