/*
 * Forwards expression calls to one of four fixed frame-table objects, one for each frame rate.
 * setFrameRateType changes a shared atomic pointer, and each forwarding method reads it through
 * selected() at the moment of the call. A new rate therefore applies to every instance from its
 * next call on. The stored delays stay in microseconds; only their reading in frames changes.
 */
#include "Expression/DelayTimeFrameExpression.h"

#include "Expression/ExpressionTables.h"

namespace Expression {

namespace {

// These objects are const and last until the program ends, so the pointer and references to them
// need no ownership. Each passes its table twice, as coarse and as fine.
const DelayTimeFrameTableExpression kFrames30(30.0, kFrame30Table, kFrame30TableCount, kFrame30Table,
                                              kFrame30TableCount, 30, 300);
const DelayTimeFrameTableExpression kFrames2997(29.97, kFrame2997Table, kFrame2997TableCount, kFrame2997Table,
                                                kFrame2997TableCount, 30, 300);
const DelayTimeFrameTableExpression kFrames25(25.0, kFrame25Table, kFrame25TableCount, kFrame25Table,
                                              kFrame25TableCount, 30, 300);
const DelayTimeFrameTableExpression kFrames24(24.0, kFrame24Table, kFrame24TableCount, kFrame24Table,
                                              kFrame24TableCount, 30, 300);

}  // namespace

// Starts at 30 fps, so selected() has a target before the first setFrameRateType call. Only
// addresses from kByType are stored later, so it is never null.
std::atomic<const DelayTimeFrameTableExpression*> DelayTimeFrameExpression::m_pFrameTableExpression{&kFrames30};

unsigned DelayTimeFrameExpression::setFrameRateType(const JVariant& type)
{
    // The position in the array is the type number, so the order must not change.
    static const DelayTimeFrameTableExpression* const kByType[] = {&kFrames30, &kFrames30, &kFrames2997,
                                                                    &kFrames2997, &kFrames25, &kFrames24};
    unsigned t = type.toUInt32();
    // Checked before the lookup, as t comes from the caller and would otherwise index past the
    // array.
    if (t >= sizeof kByType / sizeof kByType[0]) {
        return RESULT_FAILURE;
    }
    // One atomic store switches the rate, so a concurrent caller gets either the old object or the
    // new one.
    m_pFrameTableExpression.store(kByType[t]);
    return RESULT_OK;
}

const DelayTimeFrameTableExpression& DelayTimeFrameExpression::selected()
{
    // Loads the pointer anew on each call. A caller that needs one rate across several operations
    // should keep the returned reference, which stays valid after a switch.
    return *m_pFrameTableExpression.load();
}

unsigned DelayTimeFrameExpression::rounding(JVariant& out, const JVariant& value, const PrmAttribute& attr,
                                            FinenessOption fineness) const
{
    return selected().rounding(out, value, attr, fineness);
}

unsigned DelayTimeFrameExpression::incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr,
                                          int count, unsigned speed, FinenessOption fineness) const
{
    // The selected object steps with its own speedToDelta, not with the one of this class, which
    // returns 0.
    return selected().incDec(out, current, attr, count, speed, fineness);
}

unsigned DelayTimeFrameExpression::getLength(unsigned& length, const JVariant& value, const PrmAttribute& attr,
                                             unsigned short textType) const
{
    return selected().getLength(length, value, attr, textType);
}

unsigned DelayTimeFrameExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                          const PrmAttribute& attr, unsigned short textType) const
{
    // The same delay reads differently at each rate: 400000 microseconds are 10.00 frames at 25
    // fps, 12.00 at 30 and 9.60 at 24.
    return selected().toText(buffer, length, size, value, attr, textType);
}

unsigned DelayTimeFrameExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                            const PrmAttribute& attr) const
{
    // The text is taken as frames at the current rate: before the fit to the step, "10" means
    // 400000 microseconds at 25 fps and 416666 at 24.
    return selected().fromText(out, text, textLength, attr);
}

unsigned DelayTimeFrameExpression::toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const
{
    return selected().toDegree(degree, value, attr);
}

unsigned DelayTimeFrameExpression::fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const
{
    return selected().fromDegree(out, degree, attr);
}

unsigned DelayTimeFrameExpression::toRatio(unsigned& ratio, unsigned steps, const JVariant& value,
                                           const PrmAttribute& attr) const
{
    return selected().toRatio(ratio, steps, value, attr);
}

unsigned DelayTimeFrameExpression::fromRatio(JVariant& out, const unsigned& ratio, unsigned steps,
                                             const PrmAttribute& attr) const
{
    return selected().fromRatio(out, ratio, steps, attr);
}

unsigned DelayTimeFrameExpression::toIndicator(ColorFormat* colours, unsigned count, const JVariant& value) const
{
    return selected().toIndicator(colours, count, value);
}

unsigned DelayTimeFrameExpression::toColor(ColorFormat& colour, const JVariant& value) const
{
    return selected().toColor(colour, value);
}

unsigned DelayTimeFrameExpression::getTableNum(unsigned& count, unsigned* maxTextLength,
                                               unsigned short textType) const
{
    // The count belongs to the table of the current rate, so it should be asked for again after a
    // switch.
    return selected().getTableNum(count, maxTextLength, textType);
}

unsigned DelayTimeFrameExpression::getTableText(char* buffer, unsigned& length, unsigned size, unsigned index,
                                                unsigned short textType) const
{
    return selected().getTableText(buffer, length, size, index, textType);
}

unsigned DelayTimeFrameExpression::indexToValue(JVariant& out, unsigned index, const PrmAttribute& attr) const
{
    // An index has meaning only together with the rate it was obtained at; after a switch it may
    // stand for another time.
    return selected().indexToValue(out, index, attr);
}

unsigned DelayTimeFrameExpression::valueToIndex(unsigned& index, const JVariant& value,
                                                const PrmAttribute& attr) const
{
    return selected().valueToIndex(index, value, attr);
}

unsigned DelayTimeFrameExpression::getResolution(const PrmAttribute&, FinenessOption) const
{
    // Not forwarded: the answer is 0 at every rate.
    return 0;
}

unsigned DelayTimeFrameExpression::speedToDelta(const PrmAttribute&, unsigned, FinenessOption) const
{
    // Also fixed at 0. Steps made through incDec do not depend on it, since they run wholly inside
    // the selected object.
    return 0;
}

}  // namespace Expression
