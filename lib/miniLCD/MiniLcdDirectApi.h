// The mini-LCD interface over models in this process, one per sub-CPU.
#ifndef MINILCD_MINILCDDIRECTAPI_H
#define MINILCD_MINILCDDIRECTAPI_H

#include "miniLCD/IMiniLcdApi.h"
#include "miniLCD/MiniLcdApi.h"

namespace MINILCD {

// Implements IMiniLcdApi by direct calls on MiniLcdApi objects that it owns. Interface commands
// with a CPU id accept 255 for all CPUs, except initCPU(), which sets up one model at a time. The
// members not marked override hand out models and buffers and drive the timer, and are declared on
// this concrete type.
class MiniLcdDirectApi : public IMiniLcdApi {
public:
    // Half-open range of CPU ids, empty by default. It is a separate type from MiniLcdApi::IdRange
    // despite the same layout, so the two cannot be passed for each other.
    struct IdRange {
        unsigned char first = 1;
        unsigned char end = 0;
    };

    MiniLcdDirectApi() = default;
    ~MiniLcdDirectApi() override;
    // The destructor deletes the model array, so a copied object would lead to the same array
    // being deleted twice.
    MiniLcdDirectApi(const MiniLcdDirectApi&) = delete;
    MiniLcdDirectApi& operator=(const MiniLcdDirectApi&) = delete;

    unsigned int initialize(unsigned char cpuCount) override;
    // Needs a successful initialize() first, and is called once for each CPU, since it does not
    // take 255 for all.
    unsigned int initCPU(unsigned char cpuId, unsigned char lcdCount, unsigned char ledCount) override;
    unsigned int makeLCD(unsigned char cpuId, unsigned char lcdId, unsigned short width, unsigned short height,
                         unsigned char bpp, IFrameBuffCallback* callback) override;
    unsigned int stopLCD(unsigned char cpuId, unsigned char lcdId) override;
    unsigned int startLCD(unsigned char cpuId, unsigned char lcdId, bool force) override;
    unsigned int deleteObjects(unsigned char cpuId, unsigned char lcdId) override;
    unsigned int makePopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId, unsigned short width,
                           unsigned short height) override;
    unsigned int movePopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId, short x,
                           short y) override;
    unsigned int showPopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId, bool show) override;
    // speed is not a duration: getAnimateInterval() translates it, and a speed that translates to
    // 0 is refused.
    unsigned int animatePopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId, short x, short y,
                              TimeLine::TIMELINE_TYPE type, unsigned char speed, bool loop) override;
    unsigned int makeRegion(unsigned char cpuId, unsigned char lcdId, unsigned char regionId, unsigned char frameId,
                            REGIONTYPE type, unsigned char textLength, short x, short y, unsigned short width,
                            unsigned short height) override;
    unsigned int resizeRegion(unsigned char cpuId, unsigned char lcdId, unsigned char regionId, short x, short y,
                              unsigned short width, unsigned short height) override;
    unsigned int setRegionColor(unsigned char cpuId, unsigned char lcdId, unsigned char regionId, COLORPAT pattern,
                                BLINKSPEED speed, bool blinkForeground, bool blinkBackground) override;
    // Combines two model calls, one for font and encoding and one for alignment and offsets.
    unsigned int setRegionFont(unsigned char cpuId, unsigned char lcdId, unsigned char regionId, unsigned char font,
                               ENCTYPE encoding, XALIGNMODE xAlign, YALIGNMODE yAlign, bool style1, bool style2,
                               bool style3, short xOffset, short yOffset) override;
    unsigned int setRegionBarType(unsigned char cpuId, unsigned char lcdId, unsigned char regionId, BARTYPE type,
                                  BARDIR direction) override;
    unsigned int drawRegionText(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                const char* text) override;
    unsigned int drawRegionBitmap(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                  const unsigned char* data, size_t size) override;
    unsigned int drawRegionBar(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                               unsigned char start, unsigned char end) override;
    unsigned int clearRegion(unsigned char cpuId, unsigned char lcdId, unsigned char regionId) override;
    unsigned int setContrast(unsigned char cpuId, unsigned char lcdId, unsigned char contrast) override;
    unsigned int setBasicBrightness(unsigned char cpuId, unsigned char brightness) override;
    unsigned int setLED(unsigned char cpuId, unsigned char ledId, unsigned short c1, unsigned short c2,
                        unsigned short c3, unsigned short c4) override;
    unsigned int blinkLED(unsigned char cpuId, unsigned char ledId, LIGHTBLINK_TYPE type, unsigned short c1,
                          unsigned short c2, unsigned short c3, unsigned short c4) override;
    unsigned int changeMode(unsigned char cpuId, CPUMODE mode) override;
    unsigned int syncTrigger(unsigned int ms) override;

    unsigned int getCpuIdRange(IdRange& range, unsigned char cpuId) const;
    // For an uninitialised object or a CPU id out of range, both getters return the shared null
    // buffer, so test isNull() before relying on the result. Otherwise the model chooses the
    // buffer.
    FrameBuff& getCompositeFrameBuff(unsigned char cpuId, unsigned char lcdId);
    FrameBuff& getFrameBuff(unsigned char cpuId, unsigned char lcdId, unsigned char frameId);
    // Null before initialize() and for ids outside the count, 255 included. The pointer leads into
    // the owned array, which lives until this object is destroyed.
    MiniLcdApi* getModel(unsigned char cpuId) { return m_initialized && cpuId < m_cpuCount ? &m_models[cpuId] : nullptr; }
    unsigned int onTimer(unsigned int ms);
    // True means outside. Both bounds belong to the range: with bounds 0 and 4, the value 4 gives
    // false and 5 gives true.
    static bool checkRangeOver(int value, int low, int high) { return value < low || value > high; }

private:
    // Runs fn on each selected model; orResults: OR of the results, else 0.
    template <class Fn>
    unsigned int each(unsigned char cpuId, bool orResults, Fn fn);

    // Set last in initialize(), so true implies that m_models is not null and m_cpuCount is at
    // least 1. The other methods rely on this and test only the flag.
    bool m_initialized = false;
    MiniLcdApi* m_models = nullptr;
    unsigned char m_cpuCount = 0;
};

}  // namespace MINILCD

#endif
