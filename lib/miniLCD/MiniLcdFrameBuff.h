// One mini LCD: a composite frame buffer with its base layer, pop-ups and
// chain of regions.
#ifndef MINILCD_MINILCDFRAMEBUFF_H
#define MINILCD_MINILCDFRAMEBUFF_H

#include "miniLCD/CompositeFrameBuff.h"
#include "miniLCD/Region.h"
#include "miniLCD/VirtualFrameBuff.h"

namespace MINILCD {

// Layers sit in the child list inherited from CompositeFrameBuff, regions in a list of this class.
// Both are found by id, and a failed lookup returns a null object.
class MiniLcdFrameBuff : public CompositeFrameBuff {
public:
    MiniLcdFrameBuff() = default;
    ~MiniLcdFrameBuff() override;
    unsigned int run(unsigned int tick) override;
    unsigned int initialize(unsigned short width, unsigned short height, unsigned char bpp,
                            IFrameBuffCallback* callback) override;
    // Accepts any FrameBuff, but the pop-up calls cast a child with a non-zero id to
    // VirtualFrameBuff, so such a child has to be of that type.
    unsigned int addChild(FrameBuff& child) override { return CompositeFrameBuff::addChild(child); }

    unsigned int makePopup(unsigned char popupId, unsigned short width, unsigned short height);
    FrameBuff& getFrameBuff(int frameId);
    unsigned int movePopup(unsigned char popupId, short x, short y);
    unsigned int showPopup(unsigned char popupId);
    unsigned int hidePopup(unsigned char popupId);
    unsigned int animatePopup(unsigned char popupId, short x, short y, TimeLine::TIMELINE_TYPE type,
                              unsigned short durationMs, unsigned char loopCount, bool reverse);
    unsigned int makeRegion(unsigned char regionId, unsigned char frameId, REGIONTYPE type, unsigned char textLength,
                            short x, short y, unsigned short width, unsigned short height);
    Region& getRegion(unsigned char regionId);
    unsigned int deleteObjects();
    unsigned int setContrast(unsigned char value)
    {
        m_contrast = value;
        return MINILCD_OK;
    }
    unsigned char getContrast() const { return m_contrast; }
    unsigned int stopLCD();
    unsigned int startLCD(bool force);
    // An uninitialised LCD counts as not running, even though its stop count is 0.
    bool isLCDRunning() const { return m_initialized && m_stopCount <= 0; }

private:
    // Runs op on the pop-up's layer: 0x80000001 for id 0, 0x80000004 when
    // there is none, 0x80000005 when the layer refuses.
    template <class Op>
    unsigned int onPopup(unsigned char popupId, Op op);

    // Head of the owned region chain; deleteObjects() frees each entry.
    Region* m_firstRegion = nullptr;
    // Number of stops not yet matched by a start; 0 means running.
    int m_stopCount = 0;
    unsigned char m_contrast = 0;
};

}  // namespace MINILCD

#endif
