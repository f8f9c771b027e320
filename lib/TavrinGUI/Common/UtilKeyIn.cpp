/*
 * Translates a key-in source between three forms: the stored 32-bit value, its index in the list
 * for a kind of channel, and the text at that index. The methods taking a TavrinChInfo first
 * reduce the channel to an E_DYNA_CH_TYPE with GetDynaChType. Text is found by turning the value
 * into an index, so the lists and the index arithmetic must keep the same order. The lists are
 * built on first use and shared; the class itself has no data members.
 */
#include "TavrinGUI/Common/UtilKeyIn.h"

#include <QStringList>

#include "TavrinCore/TavrinChInfo.h"

namespace TAVRIN {

namespace {

constexpr unsigned int kGroupInput = 1;
constexpr unsigned int kGroupOutput = 4;
constexpr unsigned int kTapPreEQ = 4;
constexpr unsigned int kTapPostEQ = 5;
// The stereo input's list: the 40 inputs, then AUX8 (mix bus 7).
constexpr int kStInInputs = 40;
constexpr unsigned int kStInAux = 7;

// Group from bit 24 up, tap from bit 16, channel in the low bits: input channel 4, counted from 0,
// after the EQ is 0x01050004.
unsigned int sourceValue(unsigned int group, unsigned int tap, unsigned int channel)
{
    return (group << 24) | (tap << 16) | channel;
}

// These two take indexes 0 and 1, which is why the conversions add or subtract 2 for other
// sources.
QStringList withSelf(const QStringList& rest)
{
    return QStringList{QStringLiteral("SELF PRE EQ"), QStringLiteral("SELF POST EQ")} + rest;
}

// The number is padded on the right, so with width 2 the suffix starts in the same column after
// CH1 and CH10.
QStringList numbered(const char* prefix, int first, int last, const char* suffix, int width)
{
    QStringList list;
    for (int n = first; n <= last; ++n) {
        list << QString::fromLatin1(prefix) + QString::number(n).leftJustified(width, QLatin1Char(' ')) +
                    QLatin1String(suffix);
    }
    return list;
}

// The source lists, by kind; made once.
const QStringList& list(E_DYNA_CH_TYPE kind)
{
    // Subscripted by E_DYNA_CH_TYPE without a range check: the entries must follow the enum's
    // order, and an unchecked kind must be tested before the call.
    static const QStringList lists[] = {
        QStringList(),
        withSelf(numbered("CH", 1, 16, " POST EQ", 2)),
        withSelf(numbered("CH", 17, 32, " POST EQ", 2)),
        numbered("CH", 1, kStInInputs, "", 1) << QStringLiteral("AUX8"),
        withSelf([] {
            QStringList groups;
            for (int n = 1; n <= 8; ++n) {
                groups << QStringLiteral("GROUP%1L POST EQ").arg(n) << QStringLiteral("GROUP%1R POST EQ").arg(n);
            }
            return groups;
        }()),
        withSelf(numbered("AUX", 1, 8, " POST EQ", 1)),
        withSelf(numbered("AUX", 9, 20, " POST EQ", 2)),
        withSelf(numbered("AUX", 1, 8, " POST EQ", 1)
                 << QStringLiteral("STEREO L") << QStringLiteral("STEREO R") << QStringLiteral("SUB")),
        QStringList()};
    return lists[kind];
}

bool isInputKind(E_DYNA_CH_TYPE kind)
{
    return kind >= E_DYNA_CH_INPUT_1_16 && kind <= E_DYNA_CH_STIN;
}

bool isOutputKind(E_DYNA_CH_TYPE kind)
{
    return kind >= E_DYNA_CH_GROUP && kind <= E_DYNA_CH_MONITOR;
}

// The stored number of the first CH entry in the list, counted from 0: CH17 is stored as 16.
int inputBase(E_DYNA_CH_TYPE kind)
{
    return kind == E_DYNA_CH_INPUT_17_32 ? 16 : 0;
}

// Gives 0 or 1 for the channel's own signal and -1 for another source. Group and channel must both
// be zero, so 0x00040000 gives 0 and 0x01040000 gives -1.
int selfIndex(unsigned int source)
{
    if (source >> 24 != 0 || (source & 0xFF) != 0) {
        return -1;
    }
    const unsigned int tap = (source >> 16) & 0xFF;
    return tap == kTapPreEQ ? 0 : (tap == kTapPostEQ ? 1 : -1);
}

// Takes the -1 of a failed conversion as well as an index past the end of the list, and gives an
// empty string for both.
QString textAt(E_DYNA_CH_TYPE kind, int index)
{
    const QStringList& texts = list(kind);
    return index >= 0 && index < texts.size() ? texts.at(index) : QString();
}

}  // namespace

E_DYNA_CH_TYPE UtilKeyIn::GetDynaChType(const TavrinChInfo& channel) const
{
    switch (channel.getCategory()) {
    case TavrinChInfo::CHCAT_INPUT: {
        const int id = channel.getId();
        // Ids count from 0, so 15 is the last of the first kind and 16 the first of the second;
        // outside 0 to 31 there is no kind.
        if (id < 0 || id > 31) {
            return E_DYNA_CH_NONE;
        }
        return id < 16 ? E_DYNA_CH_INPUT_1_16 : E_DYNA_CH_INPUT_17_32;
    }
    case TavrinChInfo::CHCAT_ST_IN:
        return E_DYNA_CH_STIN;
    case TavrinChInfo::CHCAT_GROUP:
        return E_DYNA_CH_GROUP;
    case TavrinChInfo::CHCAT_AUX:
        return E_DYNA_CH_AUX;
    case TavrinChInfo::CHCAT_AUX_EXT:
        return E_DYNA_CH_STAUX;
    case TavrinChInfo::CHCAT_SUB:
    case TavrinChInfo::CHCAT_STEREO:
        return E_DYNA_CH_SUB_STEREO;
    case TavrinChInfo::CHCAT_MONITOR:
        return E_DYNA_CH_MONITOR;
    default:
        return E_DYNA_CH_NONE;
    }
}

// Builds the path from a node name, the channel id and a tail chosen by the processor. A
// compressor on aux id 2 gives /Mixing/Mix:2/Comp:0/Bank:0/KeyIn_ZQ:0/Source:0. A pair without a
// node, such as a gate on a group, gives an empty string.
QString UtilKeyIn::GetKeyInSourceAddress(E_DYNA_TYPE type, const TavrinChInfo& channel) const
{
    const char* node = nullptr;
    const char* tail = nullptr;
    const int category = channel.getCategory();
    if (type == E_DYNA_GATE && category == TavrinChInfo::CHCAT_INPUT) {
        node = "InputChannel";
        tail = "/Gate:0/Bank:0/KeyIn_ZQ:0/Source:0";
    } else if (type == E_DYNA_COMP) {
        tail = "/Comp:0/Bank:0/KeyIn_ZQ:0/Source:0";
        switch (category) {
        case TavrinChInfo::CHCAT_INPUT:
            node = "InputChannel";
            break;
        case TavrinChInfo::CHCAT_GROUP:
            node = "Group";
            break;
        case TavrinChInfo::CHCAT_AUX:
            node = "Mix";
            break;
        case TavrinChInfo::CHCAT_AUX_EXT:
            node = "StMix";
            break;
        case TavrinChInfo::CHCAT_STEREO:
            node = "Stereo";
            break;
        default:
            break;
        }
    } else if (type == E_DYNA_DUCKER && category == TavrinChInfo::CHCAT_ST_IN) {
        node = "StInChannel";
        tail = "/Ducker:0/KeyIn_ZQ:0/Source:0";
    }
    if (node == nullptr) {
        return QString();
    }
    return QStringLiteral("/Mixing/%1:%2%3").arg(QLatin1String(node)).arg(channel.getId()).arg(QLatin1String(tail));
}

int UtilKeyIn::InputChKeyInSourceToIndex(E_DYNA_CH_TYPE kind, unsigned int source) const
{
    const unsigned int group = source >> 24;
    const unsigned int tap = (source >> 16) & 0xFF;
    const int channel = static_cast<int>(source & 0xFF);
    // This list has no SELF entries, so the index is the channel number itself, and AUX8
    // (0x04050007) follows the inputs at 40.
    if (kind == E_DYNA_CH_STIN) {
        if (group == kGroupInput && tap == kTapPostEQ && channel < kStInInputs) {
            return channel;
        }
        if (group == kGroupOutput && tap == kTapPostEQ && static_cast<unsigned int>(channel) == kStInAux) {
            return kStInInputs;
        }
        return -1;
    }
    if (!isInputKind(kind)) {
        return -1;
    }
    const int self = selfIndex(source);
    if (self >= 0) {
        return self;
    }
    const int base = inputBase(kind);
    if (group == kGroupInput && tap == kTapPostEQ && channel >= base && channel < base + 16) {
        // Skips the two SELF entries: 0x01050012 in the second list is channel 18, so 18 - 16 + 2
        // = 4, the text for CH19.
        return channel - base + 2;
    }
    return -1;
}

int UtilKeyIn::OutputChKeyInSourceToIndex(E_DYNA_CH_TYPE kind, unsigned int source) const
{
    if (!isOutputKind(kind)) {
        return -1;
    }
    const int self = selfIndex(source);
    if (self >= 0) {
        return self;
    }
    const unsigned int channel = source & 0xFF;
    if (source >> 24 == kGroupOutput && ((source >> 16) & 0xFF) == kTapPostEQ && channel < 16) {
        return kind == E_DYNA_CH_MONITOR ? static_cast<int>(channel) : static_cast<int>(channel) + 2;
    }
    return -1;
}

int UtilKeyIn::GetKeyInSourceToIndex(const TavrinChInfo& channel, unsigned int source) const
{
    const E_DYNA_CH_TYPE kind = GetDynaChType(channel);
    // A channel without a kind takes the output branch, which rejects it with -1.
    return isInputKind(kind) ? InputChKeyInSourceToIndex(kind, source) : OutputChKeyInSourceToIndex(kind, source);
}

// The inverse of InputChKeyInSourceToIndex for indexes inside the kind's list. Other indexes give
// kSelfPostEQ, so the result alone does not show that the index was bad.
unsigned int UtilKeyIn::InputChIndexToKeyInSource(E_DYNA_CH_TYPE kind, int index) const
{
    const int count = static_cast<int>(GetKeyInSourceNum(kind));
    if (!isInputKind(kind) || index < 0 || index >= count) {
        return kSelfPostEQ;
    }
    if (kind == E_DYNA_CH_STIN) {
        return index < kStInInputs ? sourceValue(kGroupInput, kTapPostEQ, static_cast<unsigned int>(index))
                                   : sourceValue(kGroupOutput, kTapPostEQ, kStInAux);
    }
    if (index < 2) {
        return index == 0 ? kSelfPreEQ : kSelfPostEQ;
    }
    return sourceValue(kGroupInput, kTapPostEQ, static_cast<unsigned int>(index - 2 + inputBase(kind)));
}

unsigned int UtilKeyIn::OutputChIndexToKeyInSource(E_DYNA_CH_TYPE kind, int index) const
{
    const int count = static_cast<int>(GetKeyInSourceNum(kind));
    // The monitor's list is empty, so its indexes end here with kSelfPostEQ.
    if (!isOutputKind(kind) || index < 0 || index >= count) {
        return kSelfPostEQ;
    }
    if (index < 2) {
        return index == 0 ? kSelfPreEQ : kSelfPostEQ;
    }
    // Index 3 gives channel 1, which is 0x04050001.
    return sourceValue(kGroupOutput, kTapPostEQ, static_cast<unsigned int>(index - 2));
}

unsigned int UtilKeyIn::GetIndexToKeyInSource(const TavrinChInfo& channel, int index) const
{
    const E_DYNA_CH_TYPE kind = GetDynaChType(channel);
    return isInputKind(kind) ? InputChIndexToKeyInSource(kind, index) : OutputChIndexToKeyInSource(kind, index);
}

QString UtilKeyIn::InputChKeyInSourceToStr(E_DYNA_CH_TYPE kind, unsigned int source) const
{
    return isInputKind(kind) ? textAt(kind, InputChKeyInSourceToIndex(kind, source)) : QString();
}

QString UtilKeyIn::OutputChKeyInSourceToStr(E_DYNA_CH_TYPE kind, unsigned int source) const
{
    return isOutputKind(kind) ? textAt(kind, OutputChKeyInSourceToIndex(kind, source)) : QString();
}

QString UtilKeyIn::GetKeyInSourceToStr(const TavrinChInfo& channel, unsigned int source) const
{
    const E_DYNA_CH_TYPE kind = GetDynaChType(channel);
    return isInputKind(kind) ? InputChKeyInSourceToStr(kind, source) : OutputChKeyInSourceToStr(kind, source);
}

const char* UtilKeyIn::GetKeyInSourceStr(const TavrinChInfo& channel) const
{
    // The returned pointer leads into these buffers, one per kind. Each is filled once and not
    // changed again, so the pointer stays valid after the call.
    static QByteArray s_first[9];
    const E_DYNA_CH_TYPE kind = GetDynaChType(channel);
    if (list(kind).isEmpty()) {
        return nullptr;
    }
    if (s_first[kind].isEmpty()) {
        s_first[kind] = list(kind).first().toLatin1();
    }
    return s_first[kind].constData();
}

unsigned int UtilKeyIn::GetKeyInSourceNum(const TavrinChInfo& channel) const
{
    return GetKeyInSourceNum(GetDynaChType(channel));
}

unsigned int UtilKeyIn::GetKeyInSourceNum(E_DYNA_CH_TYPE kind) const
{
    // Checked here because list() subscripts with the kind directly.
    return kind >= E_DYNA_CH_NONE && kind <= E_DYNA_CH_MONITOR ? static_cast<unsigned int>(list(kind).size()) : 0;
}

}  // namespace TAVRIN
