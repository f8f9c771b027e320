// One strip of the channel colour calibration: its colour LED shows the
// selected colour mixed from the strip's own calibrated red, green and
// blue levels, and its Sel key chooses the strip whose levels the
// maintenance page edits. The controller holds the Sel keys for all strips
// (one tool holds the panel's inputs) and hands each strip their events.
#ifndef TAVRINHUI_DIAGNOSTICS_HUISIMPLECHSTRIP_H
#define TAVRINHUI_DIAGNOSTICS_HUISIMPLECHSTRIP_H

#include "UI/HUISystem/hui_Element.h"
#include "UI/HUISystem/hui_HUIObject.h"

#include <string>

namespace TAVRIN {

struct TavrinHUIChColor_t {
    char name[11];
    unsigned short red;
    unsigned short green;
    unsigned short blue;
};

class HUISimpleChStrip : public HUISYSTEM::HUIObject, public HUISYSTEM::IHUIElementObserver {
public:
    // The eight colours in record order, then the no-colour record.
    enum { COLOR_NUM = 9, NO_COLOR = 8 };
    static constexpr unsigned int kSelectedStripSlot = 27;
    static constexpr unsigned short kNoStrip = 255;

    HUISimpleChStrip();
    ~HUISimpleChStrip() override;

    unsigned int setChStripNo(unsigned int number);
    unsigned int setCurrentHUIObject(HUISYSTEM::HUIObject* parent);
    unsigned int setSelSwitchAddress(const char* switchName, const char* ledName);
    unsigned int setChColorAddress(const char* name);
    // The first call binds the levels and the selected strip.
    unsigned int initialize();
    unsigned int finalize();
    unsigned int setColorNum(unsigned int record);

    unsigned int update(bool forced, bool treeWide) override;
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    unsigned int elementStateChanged(HUISYSTEM::IHUIElement& element) override;

    // The strip's number in the calibration tree for the console model in
    // use: 1 up for the channel strips, 0 for the master; 65535 and up for
    // strips of boards the model lacks.
    static unsigned short getModelChStripNo(unsigned int strip);

    const std::string& selSwitchName() const { return m_SelSwitchName; }
    unsigned short stripNo() const { return m_StripNo; }
    unsigned short selectedStrip() const { return m_SelectedStrip; }
    bool isInitialized() const { return m_Initialized; }
    const TavrinHUIChColor_t& record(unsigned int index) const { return m_Colors[index]; }
    const TavrinHUIChColor_t* currentColor() const { return m_pCurrent; }
    HUISYSTEM::ILEDElement* colorLed() const { return m_pColorLed; }
    HUISYSTEM::ILEDElement* selLed() const { return m_pSelLed; }

private:
    unsigned int initializeChColorInfo(const char* name, TavrinHUIChColor_t& record, unsigned int slot);
    unsigned int updateChColor(TavrinHUIChColor_t& record, unsigned int slot);
    void showSelectedStrip(unsigned int value);

    unsigned short m_StripNo;
    unsigned int m_SelectedSlot;
    unsigned short m_SelectedStrip;
    bool m_Initialized;
    bool m_Shown;  // between initialize and finalize: drives its LEDs
    TavrinHUIChColor_t m_Colors[COLOR_NUM];
    TavrinHUIChColor_t* m_pCurrent;
    std::string m_ColorLedName;
    HUISYSTEM::ILEDElement* m_pColorLed;
    std::string m_SelLedName;
    std::string m_SelSwitchName;
    HUISYSTEM::ILEDElement* m_pSelLed;
};

}  // namespace TAVRIN

#endif
