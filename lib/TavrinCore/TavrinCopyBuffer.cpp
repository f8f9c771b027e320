#include "TavrinCore/TavrinCopyBuffer.h"

#include "jlib/jlib_log.h"

#include <cstdio>

namespace TAVRIN {

namespace {

// Address templates of the module copies, in the order of storing and
// writing.
const char* const kLabelAddresses[] = {
    "/Mixing/#TYPE:#CH/Label:0/Category:0",
    "/Mixing/#TYPE:#CH/Label:0/Name:0",
    "/Mixing/#TYPE:#CH/Label:0/Color:0",
    "/Mixing/#TYPE:#CH/Label:0/Icon:0",
};
const char* const kInputAddresses[] = {
    "/Mixing/#TYPE:#CH/Input:0/Phase:0",
    "/Mixing/#TYPE:#CH/Input:0/Gain:0",
    "/Processing/#DEST:0/InputPort:#PORT/HeadAmp:0/48V:0",
    "/Processing/#DEST:0/InputPort:#PORT/HeadAmp:0/Gain:0",
};
const char* const kEQAddresses[] = {
    "/Mixing/#TYPE:#CH/PEQ:0/On:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/Type:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/OneKnob:0/On:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/OneKnob:0/Mode:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/HPF:0/On:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/HPF:0/Frequency:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/HPF:0/Slope:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/LPF:0/On:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/LPF:0/Frequency:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/LPF:0/Slope:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/BandL:0/Type:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/BandL:0/HPFOn:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/BandL:0/Frequency:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/BandL:0/Gain:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/BandL:0/Q:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/Band:*/Type:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/Band:*/Frequency:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/Band:*/Gain:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/Band:*/Q:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/BandH:0/Type:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/BandH:0/LPFOn:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/BandH:0/Frequency:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/BandH:0/Gain:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/BandH:0/Q:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/HPF:0/On:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/HPF:0/Frequency:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/HPF:0/Slope:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/LPF:0/On:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/LPF:0/Frequency:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/LPF:0/Slope:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/BandL:0/Type:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/BandL:0/HPFOn:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/BandL:0/Frequency:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/BandL:0/Gain:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/BandL:0/Q:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/Band:*/Type:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/Band:*/Frequency:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/Band:*/Gain:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/Band:*/Q:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/BandH:0/Type:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/BandH:0/LPFOn:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/BandH:0/Frequency:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/BandH:0/Gain:0",
    "/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/BandH:0/Q:0",
    "/Mixing/#TYPE:#CH/PEQ:0/Bank:0/OneKnob:0/Depth:0",
};
const char* const kGateAddresses[] = {
    "/Mixing/#TYPE:#CH/Gate:0/On:0",
    "/Mixing/#TYPE:#CH/Gate:0/Bank:0/Type:0",
    "/Mixing/#TYPE:#CH/Gate:0/Bank:0/Gate:0/Threshold:0",
    "/Mixing/#TYPE:#CH/Gate:0/Bank:0/Gate:0/Attack:0",
    "/Mixing/#TYPE:#CH/Gate:0/Bank:0/Gate:0/Range:0",
    "/Mixing/#TYPE:#CH/Gate:0/Bank:0/Gate:0/Hold:0",
    "/Mixing/#TYPE:#CH/Gate:0/Bank:0/Gate:0/Decay:0",
};
const char* const kCompAddresses[] = {
    "/Mixing/#TYPE:#CH/Comp:0/On:0",
    "/Mixing/#TYPE:#CH/Comp:0/Bank:0/Type:0",
    "/Mixing/#TYPE:#CH/Comp:0/Bank:0/OneKnob:0/On:0",
    "/Mixing/#TYPE:#CH/Comp:0/Bank:0/OneKnob:0/Depth:0",
    "/Mixing/#TYPE:#CH/Comp:0/Bank:0/Compressor:0/Threshold:0",
    "/Mixing/#TYPE:#CH/Comp:0/Bank:0/Compressor:0/Attack:0",
    "/Mixing/#TYPE:#CH/Comp:0/Bank:0/Compressor:0/Release:0",
    "/Mixing/#TYPE:#CH/Comp:0/Bank:0/Compressor:0/Ratio:0",
    "/Mixing/#TYPE:#CH/Comp:0/Bank:0/Compressor:0/Knee:0",
    "/Mixing/#TYPE:#CH/Comp:0/Bank:0/Compressor:0/Gain:0",
    "/Mixing/#TYPE:#CH/Comp:0/Bank:0/DeEsser:0/Threshold:0",
    "/Mixing/#TYPE:#CH/Comp:0/Bank:0/DeEsser:0/Frequency:0",
    "/Mixing/#TYPE:#CH/Comp:0/Bank:0/DeEsser:0/Q:0",
    "/Mixing/#TYPE:#CH/Comp:0/Bank:0/DeEsser:0/Type:0",
};
const char* const kLevelerAddresses[] = {
    "/Mixing/#TYPE:#CH/Leveler:0/On:0",
    "/Mixing/#TYPE:#CH/Leveler:0/Threshold:0",
    "/Mixing/#TYPE:#CH/Leveler:0/Gain:0",
};
const char* const kDuckerAddresses[] = {
    "/Mixing/#TYPE:#CH/Ducker:0/On:0",
    "/Mixing/#TYPE:#CH/Ducker:0/Threshold:0",
    "/Mixing/#TYPE:#CH/Ducker:0/Range:0",
    "/Mixing/#TYPE:#CH/Ducker:0/Release:0",
    "/Mixing/#TYPE:#CH/Ducker:0/Gain:0",
};
const char* const kFXAddresses[] = {
    "/FX/#FXCAT:#FXID/Bypass:0",
    "/FX/#FXCAT:#FXID/MixBalance:0",
    "/FX/#FXCAT:#FXID/Param:0/PluginName:0",
    "/FX/#FXCAT:#FXID/Param:0/LibraryName:0",
    "/FX/#FXCAT:#FXID/Param:0/Bank:0/Value:*",
};
const char* const kGEQAddresses[] = {
    "/Mixing/#TYPE:#CH/GEQ:0/On:0",
    "/Mixing/#TYPE:#CH/GEQ:0/Band:*/Gain:0",
};
const char* const kSendToAddresses[] = {
    "/Mixing/#TYPE:#CH/ToMix:*/Level:0",
    "/Mixing/#TYPE:#CH/ToMix:*/Pan:0",
    "/Mixing/#TYPE:#CH/ToMix:*/On:0",
    "/Mixing/#TYPE:#CH/ToMix:*/Pre:0",
    "/Mixing/#TYPE:#CH/ToStMix:*/Level:0",
    "/Mixing/#TYPE:#CH/ToStMix:*/Pan:0",
    "/Mixing/#TYPE:#CH/ToStMix:*/On:0",
    "/Mixing/#TYPE:#CH/ToStMix:*/Pre:0",
    "/Mixing/#TYPE:#CH/ToFX:*/Level:0",
    "/Mixing/#TYPE:#CH/ToFX:*/On:0",
    "/Mixing/#TYPE:#CH/ToFX:*/Pre:0",
    "/Mixing/#TYPE:#CH/ToMono:*/Level:0",
    "/Mixing/#TYPE:#CH/ToMono:*/On:0",
    "/Mixing/#TYPE:#CH/ToMatrix:*/Level:0",
    "/Mixing/#TYPE:#CH/ToMatrix:*/Pan:0",
    "/Mixing/#TYPE:#CH/ToMatrix:*/On:0",
};
const char* const kSendFromAddresses[] = {
    "/Mixing/InputChannel:*/To#SEND:#SNDCH/Level:0",
    "/Mixing/InputChannel:*/To#SEND:#SNDCH/Pan:0",
    "/Mixing/InputChannel:*/To#SEND:#SNDCH/On:0",
    "/Mixing/InputChannel:*/To#SEND:#SNDCH/Pre:0",
    "/Mixing/StInChannel:*/To#SEND:#SNDCH/Level:0",
    "/Mixing/StInChannel:*/To#SEND:#SNDCH/Pan:0",
    "/Mixing/StInChannel:*/To#SEND:#SNDCH/On:0",
    "/Mixing/StInChannel:*/To#SEND:#SNDCH/Pre:0",
    "/Mixing/FxRtnChannel:*/To#SEND:#SNDCH/Level:0",
    "/Mixing/FxRtnChannel:*/To#SEND:#SNDCH/Pan:0",
    "/Mixing/FxRtnChannel:*/To#SEND:#SNDCH/On:0",
    "/Mixing/FxRtnChannel:*/To#SEND:#SNDCH/Pre:0",
    "/Mixing/Group:*/To#SEND:#SNDCH/Level:0",
    "/Mixing/Group:*/To#SEND:#SNDCH/Pan:0",
    "/Mixing/Group:*/To#SEND:#SNDCH/On:0",
    "/Mixing/Group:*/To#SEND:#SNDCH/Pre:0",
    "/Mixing/Mix:*/To#SEND:#SNDCH/Level:0",
    "/Mixing/Mix:*/To#SEND:#SNDCH/Pan:0",
    "/Mixing/Mix:*/To#SEND:#SNDCH/On:0",
    "/Mixing/StMix:*/To#SEND:#SNDCH/Level:0",
    "/Mixing/StMix:*/To#SEND:#SNDCH/Pan:0",
    "/Mixing/StMix:*/To#SEND:#SNDCH/On:0",
    "/Mixing/Stereo:*/To#SEND:#SNDCH/Level:0",
    "/Mixing/Stereo:*/To#SEND:#SNDCH/Pan:0",
    "/Mixing/Stereo:*/To#SEND:#SNDCH/On:0",
    "/Mixing/Mono:*/To#SEND:#SNDCH/Level:0",
    "/Mixing/Mono:*/To#SEND:#SNDCH/Pan:0",
    "/Mixing/Mono:*/To#SEND:#SNDCH/On:0",
};
const char* const kAssignAddresses[] = {
    "/Mixing/#TYPE:#CH/ToMono:0/Level:0",
    "/Mixing/#TYPE:#CH/ToMono:0/On:0",
    "/Mixing/#TYPE:#CH/ToStereo:0/Pan:0",
    "/Mixing/#TYPE:#CH/ToStereo:0/Assign:0",
    "/Mixing/#TYPE:#CH/SubGroup:*/Assign:0",
    "/Mixing/#TYPE:#CH/DCAGroup:*/Assign:0",
};
const char* const kOutputAddresses[] = {
    "/Mixing/#TYPE:#CH/ToStereo:0/Assign:0",
    "/Mixing/#TYPE:#CH/Output:0/Balance:0",
    "/Mixing/#TYPE:#CH/Output:0/Phase:0",
    "/Mixing/#TYPE:#CH/Output:0/Gain:0",
};
const char* const kDCAAssignAddresses[] = {
    "/Mixing/InputChannel:*/DCAGroup:#CH/Assign:0",
    "/Mixing/FxRtnChannel:*/DCAGroup:#CH/Assign:0",
};
const char* const kDelayAddresses[] = {
    "/Mixing/#TYPE:#CH/Delay:0/On:0",
    "/Mixing/#TYPE:#CH/Delay:0/Time:0",
};

#define ADDRESSES(list) list, static_cast<unsigned int>(sizeof(list) / sizeof(list[0]))

} // namespace

const TavrinCopyBuffer::CopyCategory TavrinCopyBuffer::m_CopyCategoryTable[kColumnNum] = {
    {TavrinChInfo::CHCAT_INPUT, "InputChannel"}, {TavrinChInfo::CHCAT_INPUT_EXT, "InputChannel"},
    {TavrinChInfo::CHCAT_ST_IN, "StInChannel"},  {TavrinChInfo::CHCAT_FX_RTN, "FxRtnChannel"},
    {TavrinChInfo::CHCAT_GROUP, "Group"},        {TavrinChInfo::CHCAT_AUX, "Mix"},
    {TavrinChInfo::CHCAT_AUX_EXT, "StMix"},      {TavrinChInfo::CHCAT_MATRIX, "Matrix"},
    {TavrinChInfo::CHCAT_STEREO, "Stereo"},      {TavrinChInfo::CHCAT_SUB, "Mono"},
    {TavrinChInfo::CHCAT_DCA, "DCA"},
};

const TavrinCopyBuffer::CopyTypeInfo TavrinCopyBuffer::m_CopyTypeTable[COPY_TYPE_NUM] = {
    {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, nullptr, 0},
    {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, nullptr, 0},
    {2, {0, 0, 0, 16, 0, 17, 18, 19, 0, 20, 0}, nullptr, 0},
    {3, {33, 33, 33, 33, 34, 38, 38, 38, 38, 38, 33}, ADDRESSES(kLabelAddresses)},
    {4, {49, 49, 49, 0, 0, 0, 0, 0, 0, 0, 0}, ADDRESSES(kInputAddresses)},
    {5, {65, 66, 67, 67, 68, 70, 70, 70, 70, 71, 0}, ADDRESSES(kEQAddresses)},
    {6, {81, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ADDRESSES(kGateAddresses)},
    {7, {97, 0, 0, 0, 98, 102, 102, 0, 102, 102, 0}, ADDRESSES(kCompAddresses)},
    {8, {0, 0, 113, 0, 0, 0, 0, 0, 0, 0, 0}, ADDRESSES(kLevelerAddresses)},
    {9, {0, 0, 129, 0, 0, 0, 0, 0, 0, 0, 0}, ADDRESSES(kDuckerAddresses)},
    {10, {0, 0, 0, 149, 146, 0, 149, 0, 0, 0, 0}, ADDRESSES(kFXAddresses)},
    {11, {0, 0, 0, 0, 0, 166, 0, 0, 166, 0, 0}, ADDRESSES(kGEQAddresses)},
    {12, {177, 177, 177, 177, 177, 182, 182, 0, 0, 0, 0}, ADDRESSES(kSendToAddresses)},
    {13, {0, 0, 0, 192, 0, 193, 193, 194, 0, 195, 0}, ADDRESSES(kSendFromAddresses)},
    {14, {209, 209, 209, 209, 209, 0, 0, 0, 0, 0, 0}, ADDRESSES(kAssignAddresses)},
    {15, {0, 0, 0, 0, 0, 230, 230, 230, 230, 230, 0}, ADDRESSES(kOutputAddresses)},
    {16, {241, 241, 0, 241, 0, 0, 0, 0, 0, 0, 0}, ADDRESSES(kDCAAssignAddresses)},
    {17, {0, 0, 256, 0, 0, 0, 0, 256, 0, 0, 0}, ADDRESSES(kDelayAddresses)},
    {18, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, nullptr, 0},
    {19, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, nullptr, 0},
    {20, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, nullptr, 0},
    {21, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, nullptr, 0},
};
bool TavrinCopyBuffer::checkRow(CopyType type)
{
    if (type >= COPY_TYPE_NUM || m_CopyTypeTable[type].type != type) {
        J_DBGBRK();
        return false;
    }
    return true;
}

int TavrinCopyBuffer::getCategoryColumn(const TavrinChInfo& channel)
{
    for (unsigned int column = 0; column < kColumnNum; ++column) {
        if (m_CopyCategoryTable[column].category == channel.getCategory()) {
            return static_cast<int>(column);
        }
    }
    return -1;
}

bool TavrinCopyBuffer::isCopyable(CopyType type, const TavrinChInfo& channel)
{
    if (!checkRow(type)) {
        return false;
    }
    const int column = getCategoryColumn(channel);
    return column >= 0 && m_CopyTypeTable[type].group[column] != 0;
}

bool TavrinCopyBuffer::isPastable(CopyType type, const TavrinChInfo& source, const TavrinChInfo& target)
{
    if (!checkRow(type)) {
        return false;
    }
    const int from = getCategoryColumn(source);
    const int to = getCategoryColumn(target);
    if (from < 0 || to < 0) {
        return false;
    }
    const int group = m_CopyTypeTable[type].group[to];
    return group != 0 && m_CopyTypeTable[type].group[from] == group;
}

unsigned int TavrinCopyBuffer::getChPattern(const TavrinChInfo& channel, std::string& node, int& index)
{
    const int column = getCategoryColumn(channel);
    if (column < 0) {
        return 0x80000000u;
    }
    node = m_CopyCategoryTable[column].node;
    index = channel.getId();
    if (channel.getCategory() == TavrinChInfo::CHCAT_INPUT_EXT) {
        index += static_cast<int>(TavrinChInfo::getInputChNum(false));
    }
    return 0;
}

unsigned int TavrinCopyBuffer::setChPattern(ReplaceMap& map, const TavrinChInfo& channel)
{
    std::string node;
    int index = 0;
    if (getChPattern(channel, node, index) != 0) {
        return 0x80000000u;
    }
    map["#TYPE"] = node;
    map["#CH"] = std::to_string(index);
    return 0;
}

unsigned int TavrinCopyBuffer::setFXPattern(ReplaceMap& map, const TavrinChInfo& channel)
{
    switch (channel.getCategory()) {
    case TavrinChInfo::CHCAT_FX_RTN:
        map["#FXCAT"] = "FX";
        break;
    case TavrinChInfo::CHCAT_GROUP:
    case TavrinChInfo::CHCAT_AUX_EXT:
        map["#FXCAT"] = "InsFX";
        break;
    default:
        return 0x80000000u;
    }
    // The two channels of a pair share one effect.
    map["#FXID"] = std::to_string(channel.getId() / 2);
    return 0;
}

void TavrinCopyBuffer::getSendPattern(const TavrinChInfo& channel, std::string& name, int& index)
{
    index = channel.getId();
    switch (channel.getCategory()) {
    case TavrinChInfo::CHCAT_FX_RTN:
        name = "FX";
        index = channel.getId() >> 1;
        break;
    case TavrinChInfo::CHCAT_AUX:
        name = "Mix";
        break;
    case TavrinChInfo::CHCAT_AUX_EXT:
        name = "StMix";
        break;
    case TavrinChInfo::CHCAT_SUB:
        name = "Mono";
        break;
    case TavrinChInfo::CHCAT_STEREO:
        name = "Stereo";
        break;
    case TavrinChInfo::CHCAT_MATRIX:
        name = "Matrix";
        break;
    default:
        name.clear();
        index = 0;
        break;
    }
}

void TavrinCopyBuffer::setSendPattern(ReplaceMap& map, const TavrinChInfo& channel)
{
    std::string name;
    int index = 0;
    getSendPattern(channel, name, index);
    map["#SEND"] = name;
    map["#SNDCH"] = std::to_string(index);
}

void TavrinCopyBuffer::setInputPortPattern(ReplaceMap& map, unsigned int portKind, unsigned int portNumber)
{
    // A node name that matches nothing: the head-amp templates carry no values.
    map["#DEST"] = portKind == 1 ? "BuiltIn" : portKind == 5 ? "Slot" : "!!!!";
    map["#PORT"] = std::to_string(portNumber);
}

} // namespace TAVRIN
