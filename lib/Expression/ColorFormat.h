// A 32-bit colour 0xHHRRGGBB held as four byte fields.
#ifndef EXPRESSION_COLORFORMAT_H
#define EXPRESSION_COLORFORMAT_H

#include <cstdint>

namespace Expression {

class ColorFormat {
public:
    ColorFormat() : high(0), red(0), green(0), blue(0) {}
    explicit ColorFormat(uint32_t v)
        : high(static_cast<uint8_t>(v >> 24)), red(static_cast<uint8_t>(v >> 16)),
          green(static_cast<uint8_t>(v >> 8)), blue(static_cast<uint8_t>(v))
    {
    }
    operator uint32_t() const
    {
        return static_cast<uint32_t>(high) << 24 | static_cast<uint32_t>(red) << 16 |
               static_cast<uint32_t>(green) << 8 | blue;
    }

    uint8_t high;
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

}  // namespace Expression

#endif  // EXPRESSION_COLORFORMAT_H
