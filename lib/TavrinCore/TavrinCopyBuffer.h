// The console's clipboard for channels and channel modules: which copy
// type applies to which channel kinds, which kinds take what another kind
// gave, and the address templates each module copy carries, with their
// placeholders filled from the channel being copied or pasted onto.
#ifndef TAVRINCORE_TAVRINCOPYBUFFER_H
#define TAVRINCORE_TAVRINCOPYBUFFER_H

#include "TavrinCore/TavrinChInfo.h"

#include <map>
#include <string>

namespace TAVRIN {

class TavrinCopyBuffer {
public:
    typedef unsigned int CopyType;
    enum : unsigned int {
        COPY_NONE = 0,
        COPY_CH = 1,
        COPY_CH_WITH_SEND = 2,
        COPY_LABEL = 3,
        COPY_INPUT = 4,
        COPY_EQ = 5,
        COPY_GATE = 6,
        COPY_COMP = 7,
        COPY_LEVELER = 8,
        COPY_DUCKER = 9,
        COPY_FX = 10,
        COPY_GEQ = 11,
        COPY_SEND_TO = 12,
        COPY_SEND_FROM = 13,
        COPY_ASSIGN = 14,
        COPY_OUTPUT = 15,
        COPY_DCA_ASSIGN = 16,
        COPY_DELAY = 17,
        COPY_SCENE = 18,
        COPY_PRESET = 19,
        COPY_FILE = 20,
        COPY_USER_LEVEL = 21,
        COPY_TYPE_NUM = 22
    };
    enum : unsigned int {
        RTN_CANNOT_COPY = 1,
        RTN_CANNOT_PASTE = 2,
        RTN_PASTED_PARTIALLY = 3,
        RTN_SAME_CATEGORY_COPYPASTE = 4,
        RTN_SAME_CATEGORY_CUTPASTE = 5,
        RTN_RESTRICTED_USERLEVEL = 6
    };
    static const unsigned int kColumnNum = 11;

    // One column per channel kind that copies, in column order.
    struct CopyCategory {
        int category;
        const char* node;
    };
    // One row per copy type: its compatibility group per column (0: the
    // type does not apply) and its address templates.
    struct CopyTypeInfo {
        unsigned int type;
        int group[kColumnNum];
        const char* const* addressList;
        unsigned int addressNum;
    };
    static const CopyCategory m_CopyCategoryTable[kColumnNum];
    static const CopyTypeInfo m_CopyTypeTable[COPY_TYPE_NUM];

    typedef std::map<std::string, std::string> ReplaceMap;

    static int getCategoryColumn(const TavrinChInfo& channel);
    static bool isCopyable(CopyType type, const TavrinChInfo& channel);
    static bool isPastable(CopyType type, const TavrinChInfo& source, const TavrinChInfo& target);

    // "#TYPE" and "#CH": the channel's node and index; 0x80000000 (and
    // nothing put) for a kind without a node.
    static unsigned int getChPattern(const TavrinChInfo& channel, std::string& node, int& index);
    static unsigned int setChPattern(ReplaceMap& map, const TavrinChInfo& channel);
    // "#FXCAT" and "#FXID": the effect of an FX return, group or stereo AUX.
    static unsigned int setFXPattern(ReplaceMap& map, const TavrinChInfo& channel);
    // "#SEND" and "#SNDCH": the bus the sends go into (empty for none).
    static void getSendPattern(const TavrinChInfo& channel, std::string& name, int& index);
    static void setSendPattern(ReplaceMap& map, const TavrinChInfo& channel);
    // "#DEST" and "#PORT": the input port patched to the channel (kind 1
    // built-in, 5 slot; any other kind names no port).
    static void setInputPortPattern(ReplaceMap& map, unsigned int portKind, unsigned int portNumber);

private:
    static bool checkRow(CopyType type);
};

} // namespace TAVRIN

#endif
