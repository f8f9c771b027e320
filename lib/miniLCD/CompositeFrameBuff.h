// An LCD's composing base: owns its layers and copies the visible ones
// into its own image, bottom first.
#ifndef MINILCD_COMPOSITEFRAMEBUFF_H
#define MINILCD_COMPOSITEFRAMEBUFF_H

#include "miniLCD/FrameBuff.h"

namespace MINILCD {

class CompositeFrameBuff : public FrameBuff {
public:
    CompositeFrameBuff() = default;
    ~CompositeFrameBuff() override;
    unsigned int initialize(int id, unsigned short width, unsigned short height, unsigned char bpp,
                            IFrameBuffCallback* callback) override
    {
        return FrameBuff::initialize(id, width, height, bpp, callback);
    }
    unsigned int flush() override;
    virtual unsigned int initialize(unsigned short width, unsigned short height, unsigned char bpp,
                                    IFrameBuffCallback* callback);
    virtual unsigned int addChild(FrameBuff& child);

    unsigned int copyFrameBuffToDIB_1Bpp(const FrameBuff* child, const FrameRect& rect);
    unsigned int copyFrameBuffToDIB_8Bpp(const FrameBuff* child, const FrameRect& rect);
    unsigned int copyFrameBuffToDIB_16Bpp(const FrameBuff* child, const FrameRect& rect);
    FrameBuff* getFirstChild() const { return m_firstChild; }

protected:
    // Frees every child, first to last.
    void freeChildren();
    unsigned int copyBytes(const FrameBuff* child, const FrameRect& rect, unsigned int bytesPerPixel);

    FrameBuff* m_firstChild = nullptr;
};

}  // namespace MINILCD

#endif
