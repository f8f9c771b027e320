#include "Expression/ChannelColorExpression.h"

#include <cstring>

namespace Expression {

namespace {

const StringTableExpression::TableForm kColourNames[] = {
    {"Blue", nullptr, nullptr},   {"Green", nullptr, nullptr}, {"Orange", nullptr, nullptr},
    {"Pink", nullptr, nullptr},   {"Purple", nullptr, nullptr}, {"Red", nullptr, nullptr},
    {"SkyBlue", nullptr, nullptr}, {"Yellow", nullptr, nullptr}, {"", nullptr, nullptr}};

}  // namespace

const ColorFormat ChannelColorExpression::kColours[9] = {
    ColorFormat(0x000000FFu), ColorFormat(0x0000FF00u), ColorFormat(0x00FF7F00u),
    ColorFormat(0x00FF00FFu), ColorFormat(0x003F00FFu), ColorFormat(0x00FF0000u),
    ColorFormat(0x0000FFFFu), ColorFormat(0x00FFFF0Fu), ColorFormat(0x00000000u)};

ChannelColorExpression::ChannelColorExpression() : StringTableExpression(kColourNames, 9, 30, 330) {}

unsigned ChannelColorExpression::toColor(ColorFormat& colour, const JVariant& value) const
{
    colour = ColorFormat();
    const char* text = value.toString();
    if (text == nullptr) {
        return RESULT_OK;
    }
    for (unsigned i = 0; i < m_count; ++i) {
        if (std::strcmp(text, m_table[i].longText) == 0) {
            colour = kColours[i];
            break;
        }
    }
    return RESULT_OK;
}

}  // namespace Expression
