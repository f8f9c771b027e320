// Turns one received mini-LCD command (from its command id on) back into a
// call on a sub-CPU model. Every byte read is checked against the length.
#ifndef MINILCD_MINILCDRECEIVER_H
#define MINILCD_MINILCDRECEIVER_H

#include "miniLCD/MiniLcdApi.h"

namespace MINILCD {

// Links the command decoders to one MiniLcdApi. initialize must be given a model before onReceived
// is used, and a later call simply replaces it. The pointer is borrowed: the destructor does not
// delete it, so the model has to outlive the receiver or be replaced first.
class MiniLcdReceiver {
public:
    MiniLcdReceiver() = default;
    virtual ~MiniLcdReceiver() = default;
    unsigned int initialize(MiniLcdApi* api)
    {
        m_api = api;
        return MINILCD_OK;
    }
    unsigned int onReceived(const unsigned char* data, unsigned long length);

private:
    MiniLcdApi* m_api = nullptr;
};

unsigned int cmd_getData(unsigned char& out, unsigned long offset, const unsigned char* data, unsigned long length);
// Reads width bits whose highest is topBit, counted from bit 0, and returns them shifted down to
// bit 0.
unsigned int cmd_getData(unsigned char& out, unsigned long offset, const unsigned char* data, unsigned long length,
                         unsigned int topBit, unsigned int width);

// Stamps out one declaration per command, so all decoders keep the signature that the dispatch
// table requires.
#define MINILCD_CMD(name) \
    unsigned int cmd_##name(MiniLcdApi& api, const unsigned char* data, unsigned long length);
MINILCD_CMD(initCPU)
MINILCD_CMD(makeLCD)
MINILCD_CMD(startstopLCD)
MINILCD_CMD(deleteObjects)
MINILCD_CMD(makePopup)
MINILCD_CMD(movePopup)
MINILCD_CMD(showPopup)
MINILCD_CMD(animatePopup)
MINILCD_CMD(makeRegion)
MINILCD_CMD(resizeRegion)
MINILCD_CMD(setRegionColor)
MINILCD_CMD(setRegionFont)
MINILCD_CMD(setRegionBarType)
MINILCD_CMD(drawRegionText)
MINILCD_CMD(drawRegionBitmap)
MINILCD_CMD(drawRegionBar)
MINILCD_CMD(clearRegion)
MINILCD_CMD(setContrast)
MINILCD_CMD(setBasicBrightness)
MINILCD_CMD(setLED)
MINILCD_CMD(blinkLED)
MINILCD_CMD(changeMode)
MINILCD_CMD(syncTrigger)
#undef MINILCD_CMD

}  // namespace MINILCD

#endif
