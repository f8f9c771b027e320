// The mini LCDs and LED sets of a sub-CPU (block 0x10): the host's model of
// what they show, with pending bits at three levels, drained one command
// for one object per exchange.
#ifndef UI_PLIO_APPMINILCD_H
#define UI_PLIO_APPMINILCD_H

#include "UI/HUISystem/hui_MiniLcdElements.h"
#include "UI/PLIO/AbstractApp.h"

#include <list>
#include <vector>

namespace PLIO {

class AppMiniLcd : public AbstractApp, public AppMiniLcd_PrivateInterface {
public:
    static const unsigned char kBlock = 0x10;
    static const unsigned int kContentSize = 64;
    static const unsigned char kTextCapacity = 64;
    static const unsigned short* const Gamma;
    enum Type { TYPE_BITMAP = 0, TYPE_TEXT = 1, TYPE_BAR = 2 };

    AppMiniLcd(unsigned char lcdCount, unsigned char ledSetCount, unsigned char diagRegionCount);
    ~AppMiniLcd() override;

    bool activateLcd(u8 lcd, u8 frameCount, u8 regionCount, unsigned short width, unsigned short height);
    HUISYSTEM::AppMiniLcdElement* getLcdElement(u8 lcd, u8 frame, u8 regionCount, short x, short y,
                                                unsigned short width, unsigned short height);
    HUISYSTEM::AppMiniLcdLedElement* getLedElement(bool colour, unsigned short led0, unsigned short led1,
                                                   unsigned short led2, unsigned short led3);
    bool setOverallBrightness(float brightness, unsigned char basic);
    bool getOverallBrightness(float* brightness, unsigned char* basic) const;

    bool frame_SetVisible(u8 lcd, u8 frame, bool visible) override;
    bool region_Create(u8 lcd, u8 region, u8 frame, u8 type) override;
    bool region_Destroy(u8 lcd, u8 region) override;
    bool region_SetGeometory(u8 lcd, u8 region, short x, short y, unsigned short width,
                             unsigned short height) override;
    bool region_GetGeometory(u8 lcd, u8 region, short* x, short* y, unsigned short* width,
                             unsigned short* height) override;
    bool region_SetColorProfile(u8 lcd, u8 region, u8 colour) override;
    bool region_SetBarProfile(u8 lcd, u8 region, u8 barType) override;
    bool region_SetFont(u8 lcd, u8 region, u8 font, u8 style) override;
    bool region_SetText(u8 lcd, u8 region, const char* text, const u8* alignment) override;
    bool region_SetBar(u8 lcd, u8 region, u8 first, u8 second) override;
    bool region_SetBitmap(u8 lcd, u8 region, const u8* data, unsigned long length) override;
    bool led_SetBrightness(u8 set, u8 b0, u8 b1, u8 b2, u8 b3) override;

    bool diag_Create(u8 lcd, u8 region, Type type);
    bool diag_Destroy(u8 lcd, u8 region);
    bool diag_SetGeometory(u8 lcd, u8 region, short x, short y, unsigned short width, unsigned short height);
    bool diag_SetColorProfile(u8 lcd, u8 region, u8 colour);
    bool diag_SetBarProfile(u8 lcd, u8 region, u8 profile);
    bool diag_SetFont(u8 lcd, u8 region, u8 font, u8 style);
    bool diag_SetText(u8 lcd, u8 region, const char* text, const u8* alignment);
    bool diag_SetBar(u8 lcd, u8 region, u8 first, u8 second);
    bool diag_SetBrightness(unsigned short led, unsigned short value);

    bool eventReset(bool linkReset) override;
    bool eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                            unsigned char const* received, unsigned long receivedLength,
                            unsigned char& flags) override;

    // For tests: the pending summaries (CPU, LCD, frame, region, LED set).
    std::vector<u8> summaries() const;
    u8 regionTotal(u8 lcd) const;
    u8 nextFreeRegion(u8 lcd) const;
    unsigned short ledBrightness(u8 set, unsigned int channel) const;

private:
    struct Frame {
        bool inUse;
        u8 pending;
        short y;
        short x;
        unsigned short height;
        unsigned short width;
        bool visible;
        u8 animation;
        short animationX;
        short animationY;
    };
    struct Region {
        bool inUse;
        u8 pending;
        u8 frame;
        u8 type;
        short y;
        short x;
        unsigned short height;
        unsigned short width;
        u8 colour;
        u8 style;
        u8 alignment;
        u8 font;
        short offsetX;
        short offsetY;
        u8 barType;
        u8 content[kContentSize];
        unsigned long long length;
        unsigned long long offset;
    };
    struct MiniLcd {
        bool active;
        u8 pending;
        u8 contrast;
        unsigned short height;
        unsigned short width;
        u8 depth;
        u8 run;
        u8 frameSummary;
        u8 regionSummary;
        std::vector<Frame> frames;
        std::vector<Region> regions;
        u8 regionTotal;
        u8 nextFree;
    };
    struct LedSet {
        bool inUse;
        u8 pending;
        unsigned short leds[4];
        unsigned short brightness[4];
        u8 blink[4];
        u8 blinkType;
        HUISYSTEM::AppMiniLcdLedElement* element;
    };
    enum Served { SERVED_NOTHING, SERVED_SENT, SERVED_FAILED };

    Region* usedRegion(u8 lcd, u8 region);
    void markRegion(u8 lcd, Region& r, u8 bits);
    void markFrame(u8 lcd, Frame& f, u8 bits);
    void settleFrames(u8 bit);
    void settleRegions(u8 bit);
    Served serveOne(unsigned char* send, unsigned long capacity, unsigned long& sendLength);
    Served serveCpu(u8 bit, unsigned char* send, unsigned long capacity, unsigned long& sendLength);
    Served serveLcd(u8 bit, unsigned char* send, unsigned long capacity, unsigned long& sendLength);
    Served serveFrame(u8 bit, unsigned char* send, unsigned long capacity, unsigned long& sendLength);
    Served serveRegion(u8 bit, unsigned char* send, unsigned long capacity, unsigned long& sendLength);
    Served serveLed(u8 bit, unsigned char* send, unsigned long capacity, unsigned long& sendLength);

    char m_Mode[5];
    u8 m_DiagRegions;
    u8 m_Basic;
    float m_Overall;
    u8 m_CpuPending;
    u8 m_LcdPending;
    u8 m_FramePending;
    u8 m_RegionPending;
    u8 m_LedPending;
    std::vector<MiniLcd> m_Lcds;
    std::list<HUISYSTEM::AppMiniLcdElement*> m_Elements;
    std::vector<LedSet> m_LedSets;
};

}  // namespace PLIO

#endif
