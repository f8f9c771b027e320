// Typed text into every expression of the input-list collection and into the
// delay and dynamics forms built beside it. The text is not terminated: no
// parser may read past the length it is given.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Expression/DelayTimeDistanceExpression.h"
#include "Expression/DelayTimeFrameExpression.h"
#include "Expression/DynamicsClassicCompRatioExpression.h"
#include "Expression/PEELExpressionCollection.h"
#include "Expression/Utilities.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 4096) {
        return 0;
    }
    static const Expression::DelayTimeFeetExpression feet;
    static const Expression::DelayTimeFrameExpression frames;
    static const Expression::DynamicsClassicCompRatioExpression ratio;

    // The first byte picks the attribute; the rest is the text.
    const uint8_t pick = data[0];
    std::vector<char> text(data + 1, data + size);
    const unsigned length = static_cast<unsigned>(text.size());
    if (length == 0) {
        return 0;
    }
    Expression::PrmAttribute attr;
    static const int kRanges[][2] = {{-32768, 1000}, {0, 1000000}, {-63, 63}, {0, 65535}, {100, 65535}};
    attr.minimum = kRanges[pick % 5][0];
    attr.maximum = kRanges[pick % 5][1];
    attr.step = (pick >> 3) % 4 == 0 ? 0 : 5;
    static const unsigned kScalings[] = {0, 1, 10, 100, 1000};
    attr.scaling = kScalings[(pick >> 5) % 5];

    unsigned status = 0;
    (void)ParameterProc::Utilities::textToDouble(text.data(), length, &status);
    (void)ParameterProc::Utilities::removeHeadSpace(text.data(), length);

    Expression::IExpressionCollection& collection = PEEL::getExpressionCollection();
    std::vector<const Expression::IExpression*> expressions = {&feet, &frames, &ratio};
    for (unsigned id = 0; id < 44; ++id) {
        expressions.push_back(collection.get(id));
    }
    char buffer[64];
    for (const Expression::IExpression* e : expressions) {
        JVariant out;
        e->fromText(out, text.data(), length, attr);
        unsigned written = 0;
        e->toText(buffer, written, sizeof buffer, out, attr, Expression::TEXT_LONG);
    }
    return 0;
}
