/*
 * Keeps one shared clipboard for the console and moves channel settings, scenes, presets, files
 * and user-level blocks through it. Two tables decide which channel kinds a type can be taken from
 * and put onto, and each row's address templates name the values to read or write once marks such
 * as #TYPE and #CH are replaced. initialize must create the buffer before a copy or paste can
 * work; a copy records its type there and a channel paste picks its path from it. Channel pastes
 * save the target first to undo a failed write. Rights, lists, pairing and fader rounding come
 * from sources set from outside.
 */
#include "TavrinCore/TavrinCopyBuffer.h"

#include "MMS/Core/IField.h"
#include "MMSFunc/config/TavrinAddressSupport.h"
#include "MMSFunc/config/mmsf_CopyPasteFilterImplForZQ.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_LibraryItemContents.h"
#include "MMSFunc/mmsf_RecallSafe.h"
#include "MMSFunc/mmsf_FieldFactory.h"
#include "MMSFunc/mmsf_IUserLevel.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinDefaultData.h"
#include "TavrinCore/CopyBuffer.h"
#include "TavrinCore/ITavrinListSource.h"
#include "TavrinCore/ITavrinUserLevelRights.h"
#include "MMSFunc/mmsf_IFileList.h"
#include "MMSFunc/mmsf_ILibraryList.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "fsw/fsw.h"

#include <atomic>
#include <new>
#include <utility>

#include "TavrinCore/TavrinInternal.h"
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
// Two sets of marks meet here: #TYPE and #CH come from setChPattern, #DEST and #PORT from
// setInputPortPattern. The head-amp lines therefore follow the port patched to the channel being
// read or written, not the port of the copied channel.
const char* const kInputAddresses[] = {
    "/Mixing/#TYPE:#CH/Input:0/Phase:0",
    "/Mixing/#TYPE:#CH/Input:0/Gain:0",
    "/Processing/#DEST:0/InputPort:#PORT/HeadAmp:0/48V:0",
    "/Processing/#DEST:0/InputPort:#PORT/HeadAmp:0/Gain:0",
};
// The order of entries matters because it is also the writing order. OneKnob Depth stands last, so
// a recall writes it after the bank and the OneKnobBackup values are in place. BandL and BandH are
// listed apart from Band:* because they carry extra entries, HPFOn and LPFOn.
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
// Compressor and DeEsser values are both carried, whatever Type says, so a paste brings over the
// settings of the unit not in use as well.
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
// Effects live outside the Mixing tree, so these templates use #FXCAT and #FXID from setFXPattern
// instead of the channel marks.
const char* const kFXAddresses[] = {
    "/FX/#FXCAT:#FXID/Bypass:0",
    "/FX/#FXCAT:#FXID/MixBalance:0",
    "/FX/#FXCAT:#FXID/Param:0/PluginName:0",
    "/FX/#FXCAT:#FXID/Param:0/LibraryName:0",
    "/FX/#FXCAT:#FXID/Param:0/Bank:0/Value:*",
};
// pasteGEQ looks its values up by these exact texts through kGEQOn and kGEQGain. Change an entry
// here and the constant there together, or the lookup misses and that value is skipped without an
// error.
const char* const kGEQAddresses[] = {
    "/Mixing/#TYPE:#CH/GEQ:0/On:0",
    "/Mixing/#TYPE:#CH/GEQ:0/Band:*/Gain:0",
};
// Sends seen from the sending channel: one source, every destination. FX and Mono sends have no
// Pan entry, and the Mono and Matrix sends have no Pre.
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
// pasteDelay finds its values by these same texts, repeated as kDelayOn and kDelayTime; the two
// places have to stay equal.
const char* const kDelayAddresses[] = {
    "/Mixing/#TYPE:#CH/Delay:0/On:0",
    "/Mixing/#TYPE:#CH/Delay:0/Time:0",
};

// Expands to two initialisers, the list and its length, which fill the last two fields of a table
// row. The argument must be a real array: with a pointer, sizeof would give a wrong length.
#define ADDRESSES(list) list, static_cast<unsigned int>(sizeof(list) / sizeof(list[0]))

} // namespace

// The position of a row is the column number used by group[] in m_CopyTypeTable and by kChTypes,
// so a row can be moved or added only together with those two. INPUT and INPUT_EXT share the node
// name but keep separate columns, which lets a type treat them as different kinds.
const TavrinCopyBuffer::CopyCategory TavrinCopyBuffer::m_CopyCategoryTable[kColumnNum] = {
    {TavrinChInfo::CHCAT_INPUT, "InputChannel"}, {TavrinChInfo::CHCAT_INPUT_EXT, "InputChannel"},
    {TavrinChInfo::CHCAT_ST_IN, "StInChannel"},  {TavrinChInfo::CHCAT_FX_RTN, "FxRtnChannel"},
    {TavrinChInfo::CHCAT_GROUP, "Group"},        {TavrinChInfo::CHCAT_AUX, "Mix"},
    {TavrinChInfo::CHCAT_AUX_EXT, "StMix"},      {TavrinChInfo::CHCAT_MATRIX, "Matrix"},
    {TavrinChInfo::CHCAT_STEREO, "Stereo"},      {TavrinChInfo::CHCAT_SUB, "Mono"},
    {TavrinChInfo::CHCAT_DCA, "DCA"},
};

// Row number equals copy type, and checkRow relies on it. In group[], 0 means the channel kind
// cannot take part, and two kinds can exchange content when their numbers in the row are equal. In
// row 3 an input and a DCA both have 33, so labels pass between them; in row 1 all numbers differ,
// so a whole channel goes only to its own kind. Rows without addresses are either whole-channel
// types, whose strip is handled by processChStrip, or types the channel functions refuse because
// their groups are all 0.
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

#undef ADDRESSES
// Guards each lookup in m_CopyTypeTable by type.
bool TavrinCopyBuffer::checkRow(CopyType type)
{
    // The range test has to come first, since the second test already indexes the table. The
    // second one catches a row that was inserted or moved out of step with the enum.
    if (type >= COPY_TYPE_NUM || m_CopyTypeTable[type].type != type) {
        J_DBGBRK();
        return false;
    }
    return true;
}

// Returns -1 for kinds that are not in the table, such as CHCAT_MONITOR, CHCAT_NONE or the
// transparent strip. Callers have to test for that before using the result as an index.
int TavrinCopyBuffer::getCategoryColumn(const TavrinChInfo& channel)
{
    for (unsigned int column = 0; column < kColumnNum; ++column) {
        if (m_CopyCategoryTable[column].category == channel.getCategory()) {
            return static_cast<int>(column);
        }
    }
    return -1;
}

// Looks only at the type and the channel kind; neither the user's rights nor the channel id play a
// part.
bool TavrinCopyBuffer::isCopyable(CopyType type, const TavrinChInfo& channel)
{
    if (!checkRow(type)) {
        return false;
    }
    const int column = getCategoryColumn(channel);
    return column >= 0 && m_CopyTypeTable[type].group[column] != 0;
}

// Source and target must have the same non-zero group in the row of the type. For COPY_EQ a stereo
// input (67) accepts from an FX return (67) but not from an input channel (65).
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
    // The test against 0 is needed because two kinds that both lack the module would otherwise
    // count as equal.
    return group != 0 && m_CopyTypeTable[type].group[from] == group;
}

// Translates a channel into the node name and index used in the Mixing tree. On failure node and
// index are left as they were.
unsigned int TavrinCopyBuffer::getChPattern(const TavrinChInfo& channel, std::string& node, int& index)
{
    const int column = getCategoryColumn(channel);
    if (column < 0) {
        return 0x80000000u;
    }
    node = m_CopyCategoryTable[column].node;
    index = channel.getId();
    // Extension inputs follow the normal ones under the same InputChannel node. If
    // getInputChNum(false) gives 32, extension id 3 becomes InputChannel 35.
    if (channel.getCategory() == TavrinChInfo::CHCAT_INPUT_EXT) {
        index += static_cast<int>(TavrinChInfo::getInputChNum(false));
    }
    return 0;
}

// Fills #TYPE and #CH. On failure the map is not touched, so templates with these marks must not
// be resolved from it.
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

// Accepts the same three kinds that have a non-zero group in the COPY_FX row: FX returns, groups
// and AUX_EXT. Ids 0 and 1 give effect 0, ids 2 and 3 give effect 1.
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

// Names a channel as the destination of a send. The names differ from the node names of
// m_CopyCategoryTable for FX returns, which are addressed here as "FX" with one index per pair:
// ids 4 and 5 both give 2. Kinds without a name get a cleared one and index 0; no error is
// reported, because processParam refuses them by the COPY_SEND_FROM row.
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

// Cannot fail, unlike setChPattern and setFXPattern, so the caller has to rely on the later
// copyable or pastable test for kinds that receive no sends.
void TavrinCopyBuffer::setSendPattern(ReplaceMap& map, const TavrinChInfo& channel)
{
    std::string name;
    int index = 0;
    getSendPattern(channel, name, index);
    map["#SEND"] = name;
    map["#SNDCH"] = std::to_string(index);
}

// Port kinds other than 1 and 5 take the placeholder node name, while #PORT is filled in every
// case.
void TavrinCopyBuffer::setInputPortPattern(ReplaceMap& map, unsigned int portKind, unsigned int portNumber)
{
    // A node name that matches nothing: the head-amp templates carry no values.
    map["#DEST"] = portKind == 1 ? "BuiltIn" : portKind == 5 ? "Slot" : "!!!!";
    map["#PORT"] = std::to_string(portNumber);
}

// ---------------------------------------------------------------- the buffer

CopyBuffer* TavrinCopyBuffer::m_pBuffer = nullptr;

namespace {

// Highest user index, inclusive: indexes 0 to 4 are accepted.
const unsigned int kMaxUser = 4;
// Maps the template index offered to callers to the slot in the template file: 0 gives 4, 1 gives
// 3 and 2 gives 2.
const unsigned int kTemplateSlots[] = {4, 3, 2};
const char* const kTemplateFile = "Template.zqu";
const unsigned int kRightsPart = 1;
// Levels asked of ITavrinUserLevelRights for a channel; isPermittedType assigns them to copy
// types.
enum : unsigned int { LEVEL_FX_GEQ = 3, LEVEL_PROCESSING = 4, LEVEL_WITH_SEND = 9, LEVEL_ALL = 10 };

// Both sources belong to the caller and are only stored here. They may be replaced or set to null
// at any time, so the helpers below load the pointer once and use that local value for both the
// null test and the call.
std::atomic<ITavrinUserLevelRights*> g_Rights{nullptr};
std::atomic<ITavrinListSource*> g_Lists{nullptr};
// General rights of the lists (GeneralUserLevel).
enum : unsigned int { GENERAL_SCENE_EDIT = 0, GENERAL_LIBRARY_EDIT = 2 };
// The high bit marks the failure and the low bits carry the reason. Joining such a code with a
// bare 0x80000000u by OR keeps the reason: 0x80000002 stays 0x80000002.
const unsigned int kCannotPaste = 0x80000000u | 2u;
const unsigned int kRestricted = 0x80000000u | 6u;

// With no rights source installed everything is permitted, so copying and pasting work before user
// levels are set up.
bool permitted(const TavrinChInfo& channel, unsigned int level)
{
    ITavrinUserLevelRights* rights = g_Rights.load();
    return rights == nullptr || rights->isPermitted(channel, level);
}

// Here a missing rights source gives null, and the user-level functions fail on it, while
// permitted answers yes in the same situation.
MMSFUNC::IUserLevel* userLevelData()
{
    ITavrinUserLevelRights* rights = g_Rights.load();
    return rights != nullptr ? rights->userLevel() : nullptr;
}

// General rights are asked by level and list category rather than by channel; without a source the
// answer is yes, as in permitted.
bool permittedGeneral(unsigned int level, unsigned int category)
{
    ITavrinUserLevelRights* rights = g_Rights.load();
    return rights == nullptr || rights->isPermitted(level, category);
}

// Null means either that no source is set or that the source gave no list for the category, so
// callers test the result before use.
MMSFUNC::ILibraryList* libraryList(unsigned int category)
{
    ITavrinListSource* source = g_Lists.load();
    return source != nullptr ? source->libraryList(category) : nullptr;
}

MMSFUNC::IFileList* fileList()
{
    ITavrinListSource* source = g_Lists.load();
    return source != nullptr ? source->fileList() : nullptr;
}

MMSFUNC::ISceneList* sceneList(unsigned int category)
{
    return TavrinSceneListFacade().sceneList(static_cast<TavrinSceneListFacade::SceneListCategory>(category));
}

// Lets each check end in a single return that also fills the optional reason. A caller that does
// not care passes null.
bool answer(unsigned int* reason, bool can, unsigned int why)
{
    if (reason != nullptr) {
        *reason = why;
    }
    return can;
}

// Starts the sub-buffer afresh unless the item joins what is there: the
// same kind, taken the same way, from the same place.
template <class Items, class Origin>
Items& collect(CopyBuffer& buffer, Items CopyBuffer::*items, unsigned int type, bool cut, bool append,
               Origin Items::*origin, const Origin& from)
{
    // The reference is taken before a possible clear and stays usable, because the sub-buffer is a
    // member of the buffer and is not reallocated.
    Items& sub = buffer.*items;
    // Items of one paste must share a single type, cut flag and origin, because these are stored
    // once for the whole list. After two scenes cut from category 0, appending a copied scene or
    // one from category 1 drops both and starts a new list.
    if (!append || buffer.m_Type != type || sub.m_IsCut != cut || !(sub.*origin == from)) {
        buffer.clear();
    }
    buffer.m_Type = type;
    sub.m_IsCut = cut;
    sub.*origin = from;
    return sub;
}

// Shared by copyScene and cutScene, which differ only in the cut flag. Only the number is
// buffered; the scene itself is read from its list at paste time, so it has to exist until then.
unsigned int addScene(CopyBuffer* buffer, unsigned int category, const char* number, bool append, bool cut)
{
    if (buffer == nullptr || number == nullptr) {
        return kFailed;
    }
    collect(*buffer, &CopyBuffer::m_Scene, TavrinCopyBuffer::COPY_SCENE, cut, append, &CopyBuffer::Scene::m_Category,
            category)
        .m_Numbers.push_back(number);
    return 0;
}

// Only the item handle is kept, not the preset's content. canPastePreset therefore asks the source
// list again whether each handle is still valid.
unsigned int addPreset(CopyBuffer* buffer, unsigned int category, const MMSFUNC::ListItemHandle& item, bool append,
                       bool cut)
{
    if (buffer == nullptr || !item.isValid()) {
        return kFailed;
    }
    collect(*buffer, &CopyBuffer::m_Library, TavrinCopyBuffer::COPY_PRESET, cut, append,
            &CopyBuffer::Library::m_Category, category)
        .m_Items.push_back(item);
    return 0;
}

// A null directory is treated like an empty one, and a null name is refused. The directory is the
// origin for collect, so files from two directories cannot be gathered into one list.
unsigned int addFile(CopyBuffer* buffer, const char* directory, const char* name, bool append, bool cut)
{
    if (buffer == nullptr || name == nullptr) {
        return kFailed;
    }
    collect(*buffer, &CopyBuffer::m_FileList, TavrinCopyBuffer::COPY_FILE, cut, append, &CopyBuffer::FileList::m_Dir,
            std::string(directory != nullptr ? directory : ""))
        .m_Names.push_back(name);
    return 0;
}

} // namespace

// Null detaches the source; from then on library and file lists read as absent.
void TavrinCopyBuffer::setListSource(ITavrinListSource* source)
{
    g_Lists.store(source);
}

ITavrinListSource* TavrinCopyBuffer::listSource()
{
    return g_Lists.load();
}

unsigned int TavrinCopyBuffer::copyScene(TavrinSceneListFacade::SceneListCategory category, const char* number,
                                         bool append)
{
    return addScene(m_pBuffer, category, number, append, false);
}

unsigned int TavrinCopyBuffer::cutScene(TavrinSceneListFacade::SceneListCategory category, const char* number,
                                        bool append)
{
    return addScene(m_pBuffer, category, number, append, true);
}

// Pastes the buffered scenes to consecutive numbers, starting at the given one. Rights are checked
// here again, but the buffered type and the existence of the scenes are checked only in
// canPasteScene, so ask that first.
unsigned int TavrinCopyBuffer::pasteScene(TavrinSceneListFacade::SceneListCategory category, const char* number)
{
    if (m_pBuffer == nullptr || number == nullptr) {
        return kFailed;
    }
    if (!permittedGeneral(GENERAL_SCENE_EDIT, category)) {
        return kRestricted;
    }
    // A copy of the sub-buffer, so the loop does not depend on the shared buffer staying unchanged
    // while the list calls run.
    const CopyBuffer::Scene buffered = m_pBuffer->m_Scene;
    MMSFUNC::ISceneList* source = sceneList(buffered.m_Category);
    MMSFUNC::ISceneList* target = sceneList(category);
    unsigned int next = 0;
    // A scene number is one leading character followed by decimal digits. The empty text is tested
    // first because number + 1 would otherwise point beyond the terminator.
    if (number[0] == '\0' || std::sscanf(number + 1, "%u", &next) != 1) {
        return kFailed;
    }
    unsigned int rc = 0;
    for (const std::string& from : buffered.m_Numbers) {
        // Twelve bytes hold the longest result: the leading character, ten digits of a 32-bit
        // number and the terminator. Pasting three scenes at "A07" writes A07, A08 and A09; after
        // A99 comes A100, since two digits are only the minimum.
        char to[12];
        (void)std::snprintf(to, sizeof(to), "%c%02u", number[0], next++);
        // A failed scene is remembered in rc, but the following ones are still copied, so a
        // failure code can mean that part of the list was pasted.
        if (source != nullptr && target != nullptr &&
            (target->copy(*source, from.c_str(), to, buffered.m_IsCut) & kFailed) != 0) {
            rc = kFailed;
        }
    }
    // A cut list serves one paste only, while a copied one stays for further pastes.
    if (buffered.m_IsCut) {
        (void)clear();
    }
    return rc;
}

// Tells whether pasteScene makes sense and, if not, why. Without a buffer it answers false and
// leaves reason as it was.
bool TavrinCopyBuffer::canPasteScene(TavrinSceneListFacade::SceneListCategory category, const char* number,
                                     unsigned int* reason)
{
    if (m_pBuffer == nullptr) {
        return false;
    }
    const CopyBuffer::Scene& buffered = m_pBuffer->m_Scene;
    MMSFUNC::ISceneList* source = sceneList(buffered.m_Category);
    // The type is compared here because the scene sub-buffer says nothing about whether scenes are
    // what was copied last.
    if (source == nullptr || m_pBuffer->m_Type != COPY_SCENE) {
        return answer(reason, false, kCannotPaste);
    }
    if (!permittedGeneral(GENERAL_SCENE_EDIT, category)) {
        return answer(reason, false, kRestricted);
    }
    // A scene may have been deleted or moved since it was buffered; one missing scene refuses the
    // whole paste.
    for (const std::string& from : buffered.m_Numbers) {
        if (!source->find(from.c_str()).isValid()) {
            return answer(reason, false, kCannotPaste);
        }
    }
    // Inside one category a scene cannot be pasted onto itself. Only the starting number is
    // compared: with A01 and A02 buffered, starting at A02 is refused and starting at A03 passes.
    // The two reason codes let the caller word the refusal differently for cut and copy.
    if (buffered.m_Category == static_cast<unsigned int>(category) && number != nullptr) {
        for (const std::string& from : buffered.m_Numbers) {
            if (from == number) {
                return answer(reason, false,
                              buffered.m_IsCut ? RTN_SAME_CATEGORY_CUTPASTE : RTN_SAME_CATEGORY_COPYPASTE);
            }
        }
    }
    return answer(reason, true, 0);
}

unsigned int TavrinCopyBuffer::copyPreset(unsigned int category, const MMSFUNC::ListItemHandle& item, bool append)
{
    return addPreset(m_pBuffer, category, item, append, false);
}

unsigned int TavrinCopyBuffer::cutPreset(unsigned int category, const MMSFUNC::ListItemHandle& item, bool append)
{
    return addPreset(m_pBuffer, category, item, append, true);
}

// Copies each buffered handle into the list of the category. Unlike a scene paste it takes no
// position: the target list reports the new item through `copied`, which is not used further here.
unsigned int TavrinCopyBuffer::pastePreset(unsigned int category)
{
    if (m_pBuffer == nullptr) {
        return kFailed;
    }
    if (!permittedGeneral(GENERAL_LIBRARY_EDIT, category)) {
        return kRestricted;
    }
    // Taken by value for the same reason as in pasteScene.
    const CopyBuffer::Library buffered = m_pBuffer->m_Library;
    MMSFUNC::ILibraryList* source = libraryList(buffered.m_Category);
    MMSFUNC::ILibraryList* target = libraryList(category);
    unsigned int rc = 0;
    for (const MMSFUNC::ListItemHandle& item : buffered.m_Items) {
        MMSFUNC::ListItemHandle copied;
        if (source != nullptr && target != nullptr &&
            (target->copy(*source, item, copied, buffered.m_IsCut) & kFailed) != 0) {
            rc = kFailed;
        }
    }
    if (buffered.m_IsCut) {
        (void)clear();
    }
    return rc;
}

// The checks run from the buffer to the rights and then to the single items, and the first one
// that fails sets the reason.
bool TavrinCopyBuffer::canPastePreset(unsigned int category, unsigned int* reason)
{
    if (m_pBuffer == nullptr) {
        return false;
    }
    const CopyBuffer::Library& buffered = m_pBuffer->m_Library;
    MMSFUNC::ILibraryList* source = libraryList(buffered.m_Category);
    if (source == nullptr || m_pBuffer->m_Type != COPY_PRESET) {
        return answer(reason, false, kCannotPaste);
    }
    if (!permittedGeneral(GENERAL_LIBRARY_EDIT, category)) {
        return answer(reason, false, kRestricted);
    }
    for (const MMSFUNC::ListItemHandle& item : buffered.m_Items) {
        if (!source->isValid(item)) {
            return answer(reason, false, kCannotPaste);
        }
    }
    // Moving presets into the category they came from is refused, while copying them there is
    // allowed.
    if (buffered.m_IsCut && buffered.m_Category == category) {
        return answer(reason, false, RTN_SAME_CATEGORY_CUTPASTE);
    }
    return answer(reason, true, 0);
}

unsigned int TavrinCopyBuffer::copyFile(const char* directory, const char* name, bool append)
{
    return addFile(m_pBuffer, directory, name, append, false);
}

unsigned int TavrinCopyBuffer::cutFile(const char* directory, const char* name, bool append)
{
    return addFile(m_pBuffer, directory, name, append, true);
}

// Copies the files one after another; one that fails sets the result but does not stop the rest.
unsigned int TavrinCopyBuffer::pasteFile()
{
    if (m_pBuffer == nullptr) {
        return kFailed;
    }
    const CopyBuffer::FileList buffered = m_pBuffer->m_FileList;
    MMSFUNC::IFileList* files = fileList();
    // Without the storage's list nothing can be copied: that is no paste.
    unsigned int rc = files == nullptr && !buffered.m_Names.empty() ? kFailed : 0;
    for (const std::string& name : buffered.m_Names) {
        MMSFUNC::ListItemHandle copied;
        if (files != nullptr && (files->copy(buffered.m_Dir.c_str(), name.c_str(), copied, false) & kFailed) != 0) {
            rc = kFailed;
        }
    }
    if (buffered.m_IsCut) {
        (void)clear();
    }
    return rc;
}

// No right is asked for files, in contrast to scenes and presets.
bool TavrinCopyBuffer::canPasteFile(unsigned int* reason)
{
    if (m_pBuffer == nullptr) {
        return false;
    }
    if (m_pBuffer->m_Type != COPY_FILE) {
        return answer(reason, false, kCannotPaste);
    }
    const CopyBuffer::FileList& buffered = m_pBuffer->m_FileList;
    for (const std::string& name : buffered.m_Names) {
        // With a directory "A" and a name "b" the path is "A/b". An empty directory adds no slash,
        // which would turn the name into a path from the root.
        const std::string path = buffered.m_Dir.empty() ? name : buffered.m_Dir + "/" + name;
        unsigned int attributes = 0;
        // Reading the attributes serves as the existence test; their value is not used.
        if ((fsw_getAttribute(&attributes, path.c_str()) & kFailed) != 0) {
            return answer(reason, false, kCannotPaste);
        }
    }
    return answer(reason, true, 0);
}

void TavrinCopyBuffer::setUserLevelRights(ITavrinUserLevelRights* rights)
{
    g_Rights.store(rights);
}

ITavrinUserLevelRights* TavrinCopyBuffer::userLevelRights()
{
    return g_Rights.load();
}

// To be called once before use: a second call without finalize in between fails and leaves the
// existing buffer and its content alone. Running out of memory is reported by the return code, not
// by an exception from new.
unsigned int TavrinCopyBuffer::initialize()
{
    if (m_pBuffer != nullptr) {
        return kFailed;
    }
    m_pBuffer = new (std::nothrow) CopyBuffer();
    return m_pBuffer != nullptr ? 0 : kFailed;
}

// Ends the life of the shared buffer. Channel pointers handed out by bufferedType point into it
// and must not be used afterwards. A later initialize starts again with a new buffer.
unsigned int TavrinCopyBuffer::finalize()
{
    if (m_pBuffer == nullptr) {
        return kFailed;
    }
    m_pBuffer->clear();
    delete m_pBuffer;
    m_pBuffer = nullptr;
    return 0;
}

unsigned int TavrinCopyBuffer::clear()
{
    if (m_pBuffer == nullptr) {
        return kFailed;
    }
    m_pBuffer->clear();
    return 0;
}

// Reports what is buffered and, on request, from which channel. The returned pointer refers to the
// buffer itself, so it does not keep an earlier channel: the next copy changes what it shows.
// Without a buffer *source is not written.
TavrinCopyBuffer::CopyType TavrinCopyBuffer::bufferedType(const TavrinChInfo** source)
{
    if (m_pBuffer == nullptr) {
        return COPY_NONE;
    }
    const CopyType type = m_pBuffer->m_Type;
    // Whole-channel types keep their channel in the strip and single modules keep it in m_Param.
    // Scenes, presets, files and user levels have none and give null.
    if (source != nullptr) {
        *source = (type == COPY_CH || type == COPY_CH_WITH_SEND) ? &m_pBuffer->m_ChStrip.m_ChInfo
                  : (type >= COPY_LABEL && type <= COPY_DELAY)    ? &m_pBuffer->m_Param.m_ChInfo
                                                                  : nullptr;
    }
    return type;
}

bool TavrinCopyBuffer::canCopyCh(CopyType type, const TavrinChInfo& channel)
{
    return m_pBuffer != nullptr && isCopyable(type, channel);
}

// The pastable test stands first, so a buffer without channel content, such as COPY_NONE with its
// all-zero row, is refused before isPermittedType sees the type.
bool TavrinCopyBuffer::canPasteCh(const TavrinChInfo& channel)
{
    if (m_pBuffer == nullptr) {
        return false;
    }
    const CopyType type = m_pBuffer->m_Type;
    // For the types without channel content this picks m_Param, which does no harm because
    // isPastable refuses their rows.
    const TavrinChInfo& source = (type == COPY_CH || type == COPY_CH_WITH_SEND) ? m_pBuffer->m_ChStrip.m_ChInfo
                                                                                : m_pBuffer->m_Param.m_ChInfo;
    return isPastable(type, source, channel) && isPermittedType(type, channel);
}

// A channel with its sends needs both the level for everything and the one for sends, since the
// paste also changes the send values held by other channels.
bool TavrinCopyBuffer::isPermittedType(CopyType type, const TavrinChInfo& channel)
{
    switch (type) {
    case COPY_CH:
        return permitted(channel, LEVEL_ALL);
    case COPY_CH_WITH_SEND:
        return permitted(channel, LEVEL_ALL) && permitted(channel, LEVEL_WITH_SEND);
    case COPY_EQ:
    case COPY_GATE:
    case COPY_COMP:
    case COPY_DELAY:
        return permitted(channel, LEVEL_PROCESSING);
    case COPY_FX:
    case COPY_GEQ:
        return permitted(channel, LEVEL_FX_GEQ);
    case COPY_SEND_FROM:
        return permitted(channel, LEVEL_WITH_SEND);
    default:
        // Types without a right of their own are not expected here.
        J_DBGBRK();
        return true;
    }
}

// Exports the rights of one user into a block of its own and buffers it. The new block replaces
// the old one only after a successful export, so copying a second user and failing leaves the
// first one pasteable.
unsigned int TavrinCopyBuffer::copyUserLevel(unsigned int user)
{
    if (m_pBuffer == nullptr || user > kMaxUser) {
        return kFailed;
    }
    // Other kinds of content are dropped before the export is tried, so they are gone even if it
    // then fails.
    if (m_pBuffer->m_Type != COPY_USER_LEVEL) {
        m_pBuffer->clear();
    }
    MMSFUNC::IUserLevel* data = userLevelData();
    unsigned int size = 0;
    if (data == nullptr || (data->getExportDataSize(&size) & kFailed) != 0) {
        return kFailed;
    }
    // At least one byte is allocated, so a stored block is a non-null pointer; pasteUserLevel
    // takes a null one as nothing buffered.
    std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[size > 0 ? size : 1]);
    if (block == nullptr || (data->exportData(block.get(), size, user) & kFailed) != 0) {
        return kFailed;
    }
    m_pBuffer->m_UserLevel.m_Data = std::move(block);
    m_pBuffer->m_UserLevel.m_Size = size;
    m_pBuffer->m_UserLevel.m_User = user;
    m_pBuffer->m_Type = COPY_USER_LEVEL;
    return 0;
}

// Depends on the presence of the block rather than on the buffered type, which canPasteUserLevel
// tests.
unsigned int TavrinCopyBuffer::pasteUserLevel(unsigned int user)
{
    if (m_pBuffer == nullptr || user > kMaxUser || m_pBuffer->m_UserLevel.m_Data == nullptr) {
        return kFailed;
    }
    MMSFUNC::IUserLevel* data = userLevelData();
    if (data == nullptr) {
        return kFailed;
    }
    // The block stays buffered for further users.
    const CopyBuffer::UserLevel& buffered = m_pBuffer->m_UserLevel;
    return (data->importData(buffered.m_Data.get(), buffered.m_Size, user) & kFailed) != 0 ? kFailed : 0;
}

bool TavrinCopyBuffer::canPasteUserLevel(unsigned int user, unsigned int* reason)
{
    if (m_pBuffer == nullptr) {
        return false;
    }
    const bool can = user <= kMaxUser && m_pBuffer->m_Type == COPY_USER_LEVEL;
    if (reason != nullptr) {
        *reason = can ? 0 : (kFailed | RTN_CANNOT_PASTE);
    }
    return can;
}

// Works straight from the template file to the user's rights; the copy buffer is neither needed
// nor changed.
unsigned int TavrinCopyBuffer::recallUserLevelTemplate(unsigned int templateIndex, unsigned int user)
{
    // The index is tested against the number of slots before kTemplateSlots is read with it.
    if (templateIndex >= sizeof(kTemplateSlots) / sizeof(kTemplateSlots[0]) || user > kMaxUser) {
        return kFailed;
    }
    MMSFUNC::IUserLevel* data = userLevelData();
    if (data == nullptr) {
        return kFailed;
    }
    return (data->importFromFile(kTemplateFile, kRightsPart, kTemplateSlots[templateIndex], user) & kFailed) != 0
               ? kFailed
               : 0;
}

// ---------------------------------------------------------------- block pastes

namespace {

// Finds the other channel of a linked pair. It is set through setPairSource, and while it is null
// no partner can be found.
std::atomic<TavrinCopyBuffer::PairFunction> g_Pair{nullptr};

const unsigned int kMixingField = 0;
// These four texts are keys into the value map, which is keyed by the unresolved template and not
// by the address of a channel. That is what lets values read from one channel be written to
// another.
const char* const kGEQOn = "/Mixing/#TYPE:#CH/GEQ:0/On:0";
const char* const kGEQGain = "/Mixing/#TYPE:#CH/GEQ:0/Band:*/Gain:0";
const char* const kDelayOn = "/Mixing/#TYPE:#CH/Delay:0/On:0";
const char* const kDelayTime = "/Mixing/#TYPE:#CH/Delay:0/Time:0";

// A private copy of the live Mixing root, made for one paste.
class TemporaryMixing {
public:
    // Ownership of the created field stays with this object: the destructor returns it to the same
    // factory. Keep instances as locals, as the paste functions do, and do not copy them.
    explicit TemporaryMixing(MMS::IField* live) : m_Factory(live), m_Field(nullptr)
    {
        // Without a live root, or when the factory fails, field() stays null. Callers have to test
        // it before set or copyNode, which use the pointer without a check.
        if (live != nullptr) {
            m_Field = m_Factory.createInstance("Mixing", nullptr, false);
        }
    }
    ~TemporaryMixing()
    {
        if (m_Field != nullptr) {
            (void)m_Factory.destroyInstance(m_Field);
        }
    }
    MMS::IField* field() const { return m_Field; }

    // Writes one value at the address's node and channels in the copy.
    unsigned int set(const MMSFUNC::MMSAddress& address, const JVariant& value) const
    {
        return m_Field->setPrmFast(value, nullptr, address.addrVector(), address.chVector(), address.vectorLen(), 0, 1,
                                   0, 0, nullptr);
    }
    // Exports the node at `from` (channel vector) and imports it into the
    // live field at `to`.
    unsigned int copyNode(MMS::IField* live, const MMSFUNC::MMSAddress& node, const unsigned int* from,
                          const unsigned int* to) const
    {
        // The size is asked first and an empty export counts as a failure, so no import of zero
        // bytes reaches the live field.
        unsigned int size = 0;
        if (failed(m_Field->getExportDataSizeFast(&size, nullptr, node.addrVector(), node.vectorLen(), 0)) ||
            size == 0) {
            return kFailed;
        }
        // `size` is the capacity of the block and `written` what the export really used; the
        // import is given only the latter. Separate `from` and `to` vectors allow one prepared
        // node to be written to the other side of a pair.
        std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[size]);
        unsigned int written = 0;
        if (block == nullptr ||
            failed(m_Field->exportDataFast(block.get(), &written, size, nullptr, node.addrVector(), from,
                                           node.vectorLen(), 0, 0, 0, 0, 0, nullptr)) ||
            failed(live->importDataFast(block.get(), written, nullptr, 0, nullptr, node.addrVector(), to,
                                        node.vectorLen(), 0, 1, 0, 0, nullptr))) {
            return kFailed;
        }
        return 0;
    }

private:
    static bool failed(unsigned int rc) { return (rc & kFailed) != 0; }
    MMSFUNC::FieldFactory m_Factory;
    MMS::IField* m_Field;
};

// Addresses under one channel's node of the Mixing field.
struct BusAddresses {
    // The addresses in `list` are built with a pointer to this collection. It is declared first so
    // that it is destroyed last, and the whole struct should stay where it was made: a copy would
    // hold addresses pointing to the old collection.
    MMSFUNC::FieldCollectionForZQ fields;
    // Holds one address for each tail, in the order of the constructor argument; the paste
    // functions pick them by that index.
    std::vector<MMSFUNC::MMSAddress> list;
    bool valid = true;

    // Level 0 of each address is the bus channel and gets `id`; the levels below it are left for
    // the caller, such as the band of a GEQ gain.
    BusAddresses(const std::string& bus, std::initializer_list<const char*> tails, int id)
    {
        for (const char* tail : tails) {
            MMSFUNC::MMSAddress address(&fields, kMixingField, "Mixing", (bus + tail).c_str());
            // One bad address makes the whole set invalid, yet the address is still pushed so the
            // indexes keep matching the tails.
            valid = valid && address.isValid() && (address.setCh(0, static_cast<unsigned int>(id)) & kFailed) == 0;
            list.push_back(address);
        }
    }
};

// A link flag that cannot be read counts as not linked.
bool isLinked(const MMSFUNC::MMSAddress& link)
{
    JVariant value;
    return (link.getValue(value) & kFailed) == 0 && value.toUInt32() != 0;
}

// The partner's id, or -1 when it cannot be found.
int partnerOf(const TavrinChInfo& channel)
{
    TavrinCopyBuffer::PairFunction pair = g_Pair.load();
    // Starts as the invalid identity, so a pair function that reports success without filling in
    // the partner is noticed by isValid below.
    TavrinChInfo partner(0x40000000u);
    if (pair == nullptr || (pair(channel, partner) & kFailed) != 0 || !partner.isValid()) {
        return -1;
    }
    return partner.getId();
}

// Gives the channel vector of an address with its first level replaced. Padding to five entries
// guarantees that index 0 exists and that short vectors end in zeros.
std::vector<unsigned int> channelsOf(const MMSFUNC::MMSAddress& address, int id)
{
    std::vector<unsigned int> channels(address.chVector(), address.chVector() + address.vectorLen());
    channels.resize(5, 0);
    channels[0] = static_cast<unsigned int>(id);
    return channels;
}

} // namespace

void TavrinCopyBuffer::setPairSource(PairFunction function)
{
    g_Pair.store(function);
}

// Replaces the GEQ of a Mix or Stereo channel in one import instead of value by value: the new
// values go into a private copy of the Mixing tree, then the finished node is moved to the live
// one. A linked partner receives the same node. When the channel is linked but no partner can be
// found, only the target is pasted.
unsigned int TavrinCopyBuffer::pasteGEQ(const ValueMap& values, const TavrinChInfo& target)
{
    const int category = target.getCategory();
    if (category != TavrinChInfo::CHCAT_AUX && category != TavrinChInfo::CHCAT_STEREO) {
        return kFailed;
    }
    const BusAddresses bus(category == TavrinChInfo::CHCAT_AUX ? "Mix" : "Stereo",
                           {"/GEQ", "/GEQ/On", "/GEQ/LRLink", "/GEQ/Band/Gain"}, target.getId());
    if (!bus.valid) {
        return kFailed;
    }
    const MMSFUNC::MMSAddress& node = bus.list[0];
    const int partner = isLinked(bus.list[2]) ? partnerOf(target) : -1;
    TemporaryMixing temporary(node.field());
    if (temporary.field() == nullptr) {
        return kFailed;
    }
    unsigned int result = 0;
    const auto on = values.find(kGEQOn);
    if (on != values.end()) {
        // A key that is missing leaves the value alone, but a key with an empty list is an error;
        // front() would have nothing to return.
        result |= on->second.empty() ? kFailed : temporary.set(bus.list[1], on->second.front());
    }
    const auto gains = values.find(kGEQGain);
    if (gains != values.end()) {
        // The position in the list is the band number: the fourth gain goes to band 3. The band is
        // level 2 of the address, below the bus and the GEQ node.
        for (unsigned int band = 0; band < gains->second.size(); ++band) {
            MMSFUNC::MMSAddress gain(bus.list[3]);
            result |= (gain.setCh(2, band) & kFailed) | temporary.set(gain, gains->second[band]);
        }
    }
    // The node is imported as a whole and contains LRLink, so the live flag is read and set in the
    // copy first. Without this step the import could change whether the channel is linked.
    JVariant link;
    result |= bus.list[2].getValue(link) | temporary.set(bus.list[2], link);
    // Last point at which the paste can stop with the live field untouched, because everything so
    // far went into the private copy.
    if ((result & kFailed) != 0) {
        return kFailed;
    }
    const std::vector<unsigned int> at = channelsOf(node, target.getId());
    result |= temporary.copyNode(node.field(), node, at.data(), at.data());
    // The node is exported from the target's position and imported at the partner's, so both sides
    // end with the same GEQ, including the link flag.
    if (partner >= 0) {
        const std::vector<unsigned int> side = channelsOf(node, partner);
        result |= temporary.copyNode(node.field(), node, at.data(), side.data());
    }
    return (result & kFailed) != 0 ? kFailed : 0;
}

// Works like pasteGEQ for stereo inputs and matrices, but prepares both sides of a linked pair in
// the copy and then moves each side's own node.
unsigned int TavrinCopyBuffer::pasteDelay(const ValueMap& values, const TavrinChInfo& target)
{
    const int category = target.getCategory();
    if (category != TavrinChInfo::CHCAT_ST_IN && category != TavrinChInfo::CHCAT_MATRIX) {
        return kFailed;
    }
    const std::string kind = category == TavrinChInfo::CHCAT_ST_IN ? "StInChannel" : "Matrix";
    const BusAddresses own(kind, {"/Delay", "/Delay/On", "/Delay/Time", "/Delay/TimeOffset", "/Delay/LRLink"},
                           target.getId());
    if (!own.valid) {
        return kFailed;
    }
    int partner = -1;
    if (isLinked(own.list[4])) {
        partner = partnerOf(target);
        if (partner < 0) {
            return kFailed; // a linked pair is pasted whole or not at all
        }
    }
    const MMSFUNC::MMSAddress& node = own.list[0];
    TemporaryMixing temporary(node.field());
    if (temporary.field() == nullptr) {
        return kFailed;
    }
    std::vector<int> sides{target.getId()};
    if (partner >= 0) {
        sides.push_back(partner);
    }
    unsigned int result = 0;
    // The number beside each key is the index of its address in `own`: 1 is /Delay/On and 2 is
    // /Delay/Time.
    const std::pair<const char*, unsigned int> writes[] = {{kDelayOn, 1}, {kDelayTime, 2}};
    for (const auto& w : writes) {
        const auto found = values.find(w.first);
        if (found == values.end()) {
            continue;
        }
        for (int side : sides) {
            // The shared address was set to the target's id, so a local copy is redirected to each
            // side and `own` stays as built.
            MMSFUNC::MMSAddress address(own.list[w.second]);
            result |= found->second.empty() ? kFailed
                                            : ((address.setCh(0, static_cast<unsigned int>(side)) & kFailed) |
                                               temporary.set(address, found->second.front()));
        }
    }
    // Both linked sides have just received the same time, so their offsets are set to 0. An
    // unlinked channel keeps its offset.
    if (partner >= 0) {
        for (int side : sides) {
            MMSFUNC::MMSAddress offset(own.list[3]);
            result |= (offset.setCh(0, static_cast<unsigned int>(side)) & kFailed) | temporary.set(offset, JVariant(0));
        }
    }
    // As in pasteGEQ, nothing live has changed up to here; the import starts only when each write
    // to the copy succeeded.
    if ((result & kFailed) != 0) {
        return kFailed;
    }
    for (int side : sides) {
        const std::vector<unsigned int> at = channelsOf(node, side);
        result |= temporary.copyNode(node.field(), node, at.data(), at.data());
    }
    return (result & kFailed) != 0 ? kFailed : 0;
}

// Sets the level and on state of a Mono or Stereo fader to their defaults directly in the live
// field. Other kinds of channel have nothing to do and return 0. Errors of single values are
// passed over as well, so the result carries no information about them.
unsigned int TavrinCopyBuffer::recallBusFaderDefault(const TavrinChInfo& channel)
{
    const char* bus = channel.getCategory() == TavrinChInfo::CHCAT_SUB      ? "Mono"
                      : channel.getCategory() == TavrinChInfo::CHCAT_STEREO ? "Stereo"
                                                                            : nullptr;
    if (bus == nullptr) {
        return 0;
    }
    const BusAddresses fader(bus, {"/Fader/Level", "/Fader/On"}, channel.getId());
    for (const MMSFUNC::MMSAddress& address : fader.list) {
        JVariant value;
        MMSFUNC::MMSAddress target(address);
        if (target.isValid() && (TavrinDefaultData::getDefaultValue(value, target) & kFailed) == 0) {
            (void)target.setValue(value, 0, 1, 0, 0);
        }
    }
    return 0;
}

// ---------------------------------------------------------------- channels

namespace {

// Combines a level and a shift into a fader level. adjustLinkedBusLevel does nothing while it is
// null.
std::atomic<TavrinCopyBuffer::FaderRounding> g_Rounding{nullptr};

typedef TavrinCopyBuffer TCB;
// The default variants differ from the plain ones in two points: STORE_DEFAULT fills the buffer
// with factory values instead of the channel's own, and RECALL_DEFAULT changes the paste filter of
// a channel strip. Elsewhere they follow the same path.
enum CopyOperation : unsigned int { STORE = 0, RECALL = 1, STORE_DEFAULT = 2, RECALL_DEFAULT = 3 };
const unsigned int kCannotCopy = 0x80000000u | 1u;

bool failedRc(unsigned int rc)
{
    return (rc & kFailed) != 0;
}

bool isStore(CopyOperation operation)
{
    return operation == STORE || operation == STORE_DEFAULT;
}

bool isWholeChannel(TCB::CopyType type)
{
    return type == TCB::COPY_CH || type == TCB::COPY_CH_WITH_SEND;
}

// Only meaningful for channel content; for other types it returns the channel last left in
// m_Param.
const TavrinChInfo& sourceOf(const CopyBuffer& buffer)
{
    return isWholeChannel(buffer.m_Type) ? buffer.m_ChStrip.m_ChInfo : buffer.m_Param.m_ChInfo;
}

// Channel-library channel types, by column of the copy-category table.
const char* const* const kChTypes[TCB::kColumnNum] = {
    &MMSFUNC::CHTYPE_CH,    &MMSFUNC::CHTYPE_CH,     &MMSFUNC::CHTYPE_STIN,   &MMSFUNC::CHTYPE_FXRTN,
    &MMSFUNC::CHTYPE_GROUP, &MMSFUNC::CHTYPE_MIX,    &MMSFUNC::CHTYPE_STMIX,  &MMSFUNC::CHTYPE_MATRIX,
    &MMSFUNC::CHTYPE_STEREO, &MMSFUNC::CHTYPE_MONO, &MMSFUNC::CHTYPE_DCA,
};

// Stores or recalls the values of one module; the other process functions for modules only prepare
// `map` and end here. The source channel is remembered beside the values, because a later recall
// has to compare its kind with the target's.
unsigned int processParam(CopyOperation operation, TCB::CopyType type, CopyBuffer::Param& param,
                          MMSFUNC::FieldCollectionForZQ& fields, const TavrinChInfo& channel,
                          const TCB::ReplaceMap& map)
{
    if (isStore(operation)) {
        if (!TCB::isCopyable(type, channel)) {
            // A refused or failed store leaves an empty param, so old values cannot be pasted
            // under a new type.
            param = CopyBuffer::Param();
            return kCannotCopy;
        }
        const TCB::CopyTypeInfo& row = TCB::m_CopyTypeTable[type];
        MMSFUNC::LibraryItemContents contents;
        TCB::ValueMap values;
        unsigned int rc = contents.initialize(&fields, nullptr, row.addressList, row.addressNum);
        if (!failedRc(rc)) {
            // Values are gathered in a local map and swapped into param only after success.
            rc |= operation == STORE_DEFAULT ? contents.makeDefault(values, map) : contents.store(values, map);
        }
        if (failedRc(rc)) {
            param = CopyBuffer::Param();
            return kFailed;
        }
        param.m_Values.swap(values);
        param.m_ChInfo = channel;
        return 0;
    }
    if (!TCB::isPastable(type, param.m_ChInfo, channel)) {
        return kCannotPaste;
    }
    // A copy of the map, so that the recall works on values of its own.
    const TCB::ValueMap values = param.m_Values;
    if (values.empty()) {
        return kCannotPaste;
    }
    unsigned int rc = 0;
    // GEQ and delay need their link flags respected and take a path of their own, which finds the
    // channel from `channel` and does not use `map`. The other modules are written through their
    // templates in list order.
    if (type == TCB::COPY_GEQ) {
        rc = TCB::pasteGEQ(values, channel);
    } else if (type == TCB::COPY_DELAY) {
        rc = TCB::pasteDelay(values, channel);
    } else {
        const TCB::CopyTypeInfo& row = TCB::m_CopyTypeTable[type];
        MMSFUNC::LibraryItemContents contents;
        rc = contents.initialize(&fields, nullptr, row.addressList, row.addressNum);
        if (!failedRc(rc)) {
            rc |= contents.recall(values, map);
        }
    }
    return failedRc(rc) ? kFailed : 0;
}

// An unknown channel kind does not stop at setChPattern. processParam then refuses it by the same
// column lookup, and the OR keeps its more exact reason code.
unsigned int processModule(CopyOperation operation, TCB::CopyType type, CopyBuffer::Param& param,
                           MMSFUNC::FieldCollectionForZQ& fields, const TavrinChInfo& channel)
{
    TCB::ReplaceMap map;
    const unsigned int rc = TCB::setChPattern(map, channel);
    return rc | processParam(operation, type, param, fields, channel, map);
}

// Looks up the port patched to the channel before both store and recall, so a paste addresses the
// head amp of the target's own port.
unsigned int processInput(CopyOperation operation, CopyBuffer::Param& param, MMSFUNC::FieldCollectionForZQ& fields,
                          const TavrinChInfo& channel)
{
    std::string node;
    int index = 0;
    unsigned int rc = TCB::getChPattern(channel, node, index);
    // Stereo inputs have a module type of their own; normal and extension inputs share TYPE_CH and
    // differ by the index from getChPattern, which already includes the extension offset.
    const unsigned int moduleType = channel.getCategory() == TavrinChInfo::CHCAT_ST_IN
                                        ? MMSFUNC::TavrinModuleInfo::TYPE_STIN
                                        : MMSFUNC::TavrinModuleInfo::TYPE_CH;
    MMSFUNC::TavrinInputPortData port;
    rc |= MMSFUNC::TavrinAddressSupport::getPatchedInputPort(
        fields, port, MMSFUNC::TavrinModuleInfo(moduleType, static_cast<unsigned int>(index)));
    TCB::ReplaceMap map;
    TCB::setInputPortPattern(map, port.kind, port.port);
    rc |= TCB::setChPattern(map, channel);
    return rc | processParam(operation, TCB::COPY_INPUT, param, fields, channel, map);
}

// Stops when no effect belongs to the channel kind, because the templates could not be resolved
// without #FXCAT and #FXID.
unsigned int processFX(CopyOperation operation, CopyBuffer::Param& param, MMSFUNC::FieldCollectionForZQ& fields,
                       const TavrinChInfo& channel)
{
    TCB::ReplaceMap map;
    if (failedRc(TCB::setFXPattern(map, channel))) {
        return kFailed;
    }
    return processParam(operation, TCB::COPY_FX, param, fields, channel, map);
}

// Uses only #SEND and #SNDCH. A stereo bus gets a name in the map but is still refused, as its
// group in the COPY_SEND_FROM row is 0.
unsigned int processSendFrom(CopyOperation operation, CopyBuffer::Param& param,
                             MMSFUNC::FieldCollectionForZQ& fields, const TavrinChInfo& channel)
{
    TCB::ReplaceMap map;
    TCB::setSendPattern(map, channel);
    return processParam(operation, TCB::COPY_SEND_FROM, param, fields, channel, map);
}

// Stores or recalls a whole channel through the channel-library contents instead of address
// templates. The id passed on is the index from getChPattern, so an extension input lands behind
// the normal inputs.
unsigned int processChStrip(CopyOperation operation, CopyBuffer::ChStrip& strip,
                            MMSFUNC::FieldCollectionForZQ& fields, const TavrinChInfo& channel)
{
    std::string node;
    int index = 0;
    const int column = TCB::getCategoryColumn(channel);
    if (column < 0 || failedRc(TCB::getChPattern(channel, node, index))) {
        return kFailed;
    }
    // The table holds the addresses of the library's type names and reads them only here, at call
    // time, so it does not depend on which file's constants are initialised first.
    const char* chType = *kChTypes[column];
    const unsigned int id = static_cast<unsigned int>(index);
    if (isStore(operation)) {
        if (!TCB::isCopyable(TCB::COPY_CH, channel)) {
            return kCannotCopy;
        }
        const unsigned int rc =
            strip.m_Contents.initialize(fields) | strip.m_Contents.store(nullptr, chType, id, operation == STORE_DEFAULT);
        // A failed store resets the strip, which also forgets its channel.
        if (failedRc(rc)) {
            strip = CopyBuffer::ChStrip();
            return kFailed;
        }
        strip.m_ChInfo = channel;
        return rc;
    }
    // A strip made by STORE_DEFAULT carries the target itself as its source, so this test passes
    // for defaults as well.
    if (!TCB::isPastable(TCB::COPY_CH, strip.m_ChInfo, channel)) {
        return kCannotPaste;
    }
    // A paste keeps the target's name; a default recall keeps the bus
    // faders, which are reset beforehand through their links.
    MMSFUNC::CopyPasteFilterImplForZQ filter(operation == RECALL_DEFAULT);
    // The recall guard is given a pointer to the filter, so the filter has to be initialised first
    // and live as long as the guard. Both are locals that last until the recall has returned.
    MMSFUNC::RecallSafe safe;
    unsigned int rc = filter.initialize(fields, nullptr, nullptr);
    rc |= safe.initialize(&filter);
    if (failedRc(rc)) {
        return kFailed;
    }
    // The contents are attached to the field collection of the present call, since the one used
    // for copying was a local of copyCH and is gone.
    rc |= strip.m_Contents.initialize(fields);
    if (!failedRc(rc)) {
        rc |= strip.m_Contents.recall(nullptr, chType, id, MMSFUNC::LIBTYPE_CHALL, &safe, 0);
    }
    return failedRc(rc) ? kFailed : rc;
}

// The strip goes first and the sends follow only if it worked. If the sends fail on a recall, the
// strip has already been written, and recallKeepingTarget is what puts it back.
unsigned int processChStripWithSend(CopyOperation operation, CopyBuffer& buffer,
                                    MMSFUNC::FieldCollectionForZQ& fields, const TavrinChInfo& channel)
{
    if (!TCB::isCopyable(TCB::COPY_CH_WITH_SEND, channel)) {
        return kCannotCopy;
    }
    const unsigned int rc = processChStrip(operation, buffer.m_ChStrip, fields, channel);
    if (failedRc(rc)) {
        return rc;
    }
    return processSendFrom(operation, buffer.m_Param, fields, channel);
}

// Single entry for the channel operations: it chooses the function by type and keeps the buffer
// consistent. On a store the buffer is emptied first and gets its type only at the end, so a
// failed store leaves it empty instead of half filled. A recall does not change the type or clear
// anything.
unsigned int processCH(CopyOperation operation, TCB::CopyType type, CopyBuffer& buffer,
                       MMSFUNC::FieldCollectionForZQ& fields, const TavrinChInfo& channel)
{
    if (isStore(operation)) {
        buffer.clear();
    }
    unsigned int rc = kFailed;
    switch (type) {
    case TCB::COPY_CH:
        rc = processChStrip(operation, buffer.m_ChStrip, fields, channel);
        break;
    case TCB::COPY_CH_WITH_SEND:
        rc = processChStripWithSend(operation, buffer, fields, channel);
        break;
    case TCB::COPY_INPUT:
        rc = processInput(operation, buffer.m_Param, fields, channel);
        break;
    case TCB::COPY_FX:
        rc = processFX(operation, buffer.m_Param, fields, channel);
        break;
    case TCB::COPY_SEND_FROM:
        rc = processSendFrom(operation, buffer.m_Param, fields, channel);
        break;
    case TCB::COPY_LABEL:
    case TCB::COPY_EQ:
    case TCB::COPY_GATE:
    case TCB::COPY_COMP:
    case TCB::COPY_LEVELER:
    case TCB::COPY_DUCKER:
    case TCB::COPY_GEQ:
    case TCB::COPY_SEND_TO:
    case TCB::COPY_ASSIGN:
    case TCB::COPY_OUTPUT:
    case TCB::COPY_DCA_ASSIGN:
    case TCB::COPY_DELAY:
        rc = processModule(operation, type, buffer.m_Param, fields, channel);
        break;
    // Scenes, presets, files, user levels and an empty buffer end here and return the initial
    // kFailed.
    default:
        break;
    }
    if (isStore(operation)) {
        if (failedRc(rc)) {
            buffer.clear();
        } else {
            buffer.m_Type = type;
        }
    }
    return rc;
}

// Writes the buffer onto the channel after keeping the channel's own
// content of the type in `before`; a write that fails part-way is undone
// from there. With `refuseFirst` a target the buffer does not fit is
// refused before anything is read (a paste answers why it cannot paste,
// not why the target cannot be copied).
unsigned int recallKeepingTarget(CopyBuffer& buffer, CopyBuffer& before, MMSFUNC::FieldCollectionForZQ& fields,
                                 const TavrinChInfo& channel, bool refuseFirst)
{
    const TCB::CopyType type = buffer.m_Type;
    if (refuseFirst && !TCB::isPastable(type, sourceOf(buffer), channel)) {
        // Nothing is written by this call: the recall path makes its own tests and returns the
        // fitting reason code.
        return processCH(RECALL, type, buffer, fields, channel);
    }
    // Without a saved state there would be no way back, so a target that cannot be read is not
    // written at all.
    const unsigned int saved = processCH(STORE, type, before, fields, channel);
    if (failedRc(saved)) {
        return saved;
    }
    // Both calls use the type of the buffer, so `before` covers the same set of values that the
    // recall overwrites.
    const unsigned int rc = processCH(RECALL, type, buffer, fields, channel);
    if (failedRc(rc)) {
        (void)processCH(RECALL, type, before, fields, channel);
    }
    return rc;
}

} // namespace

// Replaces the buffer's content, and a failure empties it, because processCH clears before it
// stores.
unsigned int TavrinCopyBuffer::copyCH(CopyType type, const TavrinChInfo& channel)
{
    if (m_pBuffer == nullptr) {
        return kFailed;
    }
    MMSFUNC::FieldCollectionForZQ fields;
    return processCH(STORE, type, *m_pBuffer, fields, channel);
}

// Writes the buffered content onto the channel and leaves the buffer as it is, so the same content
// can be pasted again. `before` is used only to undo a failed write and is dropped at the end.
unsigned int TavrinCopyBuffer::pasteCH(const TavrinChInfo& channel)
{
    if (m_pBuffer == nullptr) {
        return kFailed;
    }
    const CopyType type = m_pBuffer->m_Type;
    if (!isPermittedType(type, channel)) {
        return kRestricted;
    }
    MMSFUNC::FieldCollectionForZQ fields;
    CopyBuffer before;
    const unsigned int rc = recallKeepingTarget(*m_pBuffer, before, fields, channel, true);
    // The target is as it was after a failure: its linked bus stays too.
    if (!failedRc(rc) && isWholeChannel(type)) {
        (void)adjustLinkedBusLevel(channel);
    }
    return rc;
}

// Exchanges the buffer and the channel: the buffered values go to the channel, and the channel's
// former values go into the buffer. Calling it twice brings the first state back, which allows an
// A/B comparison. If the recall fails, the buffer keeps its content.
unsigned int TavrinCopyBuffer::compareCH(const TavrinChInfo& channel)
{
    if (m_pBuffer == nullptr) {
        return kFailed;
    }
    if (!isPermittedType(m_pBuffer->m_Type, channel)) {
        return kRestricted;
    }
    MMSFUNC::FieldCollectionForZQ fields;
    CopyBuffer before;
    const unsigned int rc = recallKeepingTarget(*m_pBuffer, before, fields, channel, false);
    if (failedRc(rc)) {
        return rc;
    }
    *m_pBuffer = std::move(before);
    return rc;
}

// Builds the defaults in a local buffer and recalls them at once, so what the user has copied
// stays available. In contrast to a paste, the former state is not saved and a failed recall is
// not undone.
unsigned int TavrinCopyBuffer::recallCHDefault(CopyType type, const TavrinChInfo& channel)
{
    if (m_pBuffer == nullptr) {
        return kFailed;
    }
    if (!isPermittedType(type, channel)) {
        return kRestricted;
    }
    // The modes have to be set before STORE_DEFAULT gathers the values. A whole channel takes the
    // channel mode for its effects and a single module takes the effect mode.
    const TavrinDefaultData::FxDefaultMode mode = isWholeChannel(type) ? TavrinDefaultData::FX_DEFAULT_MODE_CH : TavrinDefaultData::FX_DEFAULT_MODE_FX;
    (void)TavrinDefaultData::setFxDefaultMode(mode);
    (void)TavrinDefaultData::setInsFxDefaultMode(mode);
    MMSFUNC::FieldCollectionForZQ fields;
    CopyBuffer defaults;
    const unsigned int rc = processCH(STORE_DEFAULT, type, defaults, fields, channel);
    if (failedRc(rc)) {
        return rc;
    }
    if (isWholeChannel(type)) {
        (void)recallBusFaderDefault(channel);
    }
    return processCH(RECALL_DEFAULT, type, defaults, fields, channel);
}

void TavrinCopyBuffer::setFaderRounding(FaderRounding function)
{
    g_Rounding.store(function);
}

// Restores the fixed distance between the Mono and Stereo faders after one of them was pasted. The
// changed bus leads and the other follows: mono = stereo + offset, or stereo = mono - offset. It
// does nothing when the buses are not linked, the channel is another kind or no rounding function
// is set.
unsigned int TavrinCopyBuffer::adjustLinkedBusLevel(const TavrinChInfo& channel)
{
    const bool mono = channel.getCategory() == TavrinChInfo::CHCAT_SUB;
    const FaderRounding rounding = g_Rounding.load();
    if ((!mono && channel.getCategory() != TavrinChInfo::CHCAT_STEREO) || rounding == nullptr) {
        return 0;
    }
    const BusAddresses monoBus("Mono", {"/Fader", "/Fader/Level", "/Fader/LevelOffset", "/Fader/LevelLinkWithSt"}, 0);
    const BusAddresses stereoBus("Stereo", {"/Fader", "/Fader/Level"}, 0);
    if (!monoBus.valid || !stereoBus.valid || !isLinked(monoBus.list[3])) {
        return 0;
    }
    JVariant monoLevel;
    JVariant stereoLevel;
    JVariant offset;
    if (failedRc(monoBus.list[1].getValue(monoLevel) | stereoBus.list[1].getValue(stereoLevel) |
                 monoBus.list[2].getValue(offset))) {
        return kFailed;
    }
    MMS::IField* live = monoBus.list[0].field();
    TemporaryMixing temporary(live);
    if (temporary.field() == nullptr) {
        return kFailed;
    }
    const int shift = offset.toInt32(nullptr);
    const BusAddresses& other = mono ? stereoBus : monoBus;
    // With an offset of -300, a pasted stereo level of -1000 calls rounding(-1000, -300) for the
    // mono fader; a pasted mono level of -1300 calls rounding(-1300, 300) for the stereo one.
    const int level = mono ? rounding(monoLevel.toInt32(nullptr), -shift) : rounding(stereoLevel.toInt32(nullptr), shift);
    // The level is handed over as a short, so the rounding function must return a value within 16
    // bits.
    if (failedRc(temporary.set(other.list[1], JVariant(static_cast<short>(level))))) {
        return kFailed;
    }
    const MMSFUNC::MMSAddress& node = other.list[0];
    const std::vector<unsigned int> first = channelsOf(node, 0);
    unsigned int rc = temporary.copyNode(live, node, first.data(), first.data());
    // Stereo has two channels, and both take the fader node prepared for channel 0. Mono has only
    // channel 0 to write.
    if (mono) {
        const std::vector<unsigned int> second = channelsOf(node, 1);
        rc |= temporary.copyNode(live, node, first.data(), second.data());
    }
    return failedRc(rc) ? kFailed : 0;
}

} // namespace TAVRIN
