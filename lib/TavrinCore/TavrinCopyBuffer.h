// The console's clipboard for channels and channel modules: which copy
// type applies to which channel kinds, which kinds take what another kind
// gave, and the address templates each module copy carries, with their
// placeholders filled from the channel being copied or pasted onto.
#ifndef TAVRINCORE_TAVRINCOPYBUFFER_H
#define TAVRINCORE_TAVRINCOPYBUFFER_H

#include "MMSFunc/mmsf_ListItemHandle.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinSceneListFacade.h"

#include "jlib/JVariant.h"

#include <map>
#include <string>
#include <vector>

namespace TAVRIN {

class CopyBuffer;
class ITavrinListSource;
class ITavrinUserLevelRights;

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

    // The one buffer of the process (GUI thread only).
    static unsigned int initialize();
    static unsigned int finalize();
    static unsigned int clear();
    static CopyType bufferedType(const TavrinChInfo** source);
    static bool canCopyCh(CopyType type, const TavrinChInfo& channel);
    static bool canPasteCh(const TavrinChInfo& channel);
    static bool canCompareCh(const TavrinChInfo& channel) { return canPasteCh(channel); }
    // A channel or one of its modules into the buffer (no right needed),
    // the buffer onto a channel, the buffer swapped with a channel, and a
    // channel's content of a type back to its defaults (the buffer is left
    // alone). A paste or compare that fails part-way puts the target back
    // as it was.
    static unsigned int copyCH(CopyType type, const TavrinChInfo& channel);
    static unsigned int pasteCH(const TavrinChInfo& channel);
    static unsigned int compareCH(const TavrinChInfo& channel);
    static unsigned int recallCHDefault(CopyType type, const TavrinChInfo& channel);

    // The right a paste, compare or default recall of the type needs on
    // the channel.
    static bool isPermittedType(CopyType type, const TavrinChInfo& channel);

    // Scenes, presets and files collected for one paste: `append` adds to
    // what is buffered when it is of the same kind, taken the same way
    // from the same place; anything else starts afresh. A paste of cut
    // items empties the buffer.
    static unsigned int copyScene(TavrinSceneListFacade::SceneListCategory category, const char* number, bool append);
    static unsigned int cutScene(TavrinSceneListFacade::SceneListCategory category, const char* number, bool append);
    // `number` is the first target scene; the next ones follow it.
    static unsigned int pasteScene(TavrinSceneListFacade::SceneListCategory category, const char* number);
    static bool canPasteScene(TavrinSceneListFacade::SceneListCategory category, const char* number, unsigned int* reason);
    static unsigned int copyPreset(unsigned int category, const MMSFUNC::ListItemHandle& item, bool append);
    static unsigned int cutPreset(unsigned int category, const MMSFUNC::ListItemHandle& item, bool append);
    static unsigned int pastePreset(unsigned int category);
    static bool canPastePreset(unsigned int category, unsigned int* reason);
    static unsigned int copyFile(const char* directory, const char* name, bool append);
    static unsigned int cutFile(const char* directory, const char* name, bool append);
    // Into the file list's current directory.
    static unsigned int pasteFile();
    static bool canPasteFile(unsigned int* reason);

    // Installed by the GUI system with the copy buffer; null: no lists.
    static void setListSource(ITavrinListSource* source);
    static ITavrinListSource* listSource();

    // One user's rights (users 0 to 4) copied onto others; the factory
    // templates (0 to 2) of "Template.zqu".
    static unsigned int copyUserLevel(unsigned int user);
    static unsigned int pasteUserLevel(unsigned int user);
    static bool canPasteUserLevel(unsigned int user, unsigned int* reason);
    static unsigned int recallUserLevelTemplate(unsigned int templateIndex, unsigned int user);

    // Installed by the GUI system with the copy buffer.
    static void setUserLevelRights(ITavrinUserLevelRights* rights);
    static ITavrinUserLevelRights* userLevelRights();

    // The stereo-link partner of a channel: 0 and the partner, or a
    // failure when the channel is not linked.
    typedef unsigned int (*PairFunction)(const TavrinChInfo& channel, TavrinChInfo& pair);
    static void setPairSource(PairFunction function);

    // The fader scale of the links: a level plus an offset brought onto
    // the scale. Installed by the layer that owns the links; without it a
    // paste leaves the linked bus levels alone.
    typedef int (*FaderRounding)(int level, int offset);
    static void setFaderRounding(FaderRounding function);
    // After a whole-channel paste onto the Mono or stereo bus with their
    // levels linked: the other bus follows, on both stereo sides.
    static unsigned int adjustLinkedBusLevel(const TavrinChInfo& channel);

    // Module values by unresolved address template.
    typedef std::map<std::string, std::vector<JVariant>> ValueMap;
    // A graphic EQ onto an AUX or the stereo bus, and a delay onto a ST IN
    // or matrix channel: written into a copy of the Mixing root first and
    // brought into the live field as one block per bus, on both sides of a
    // linked pair. A failed step leaves the live values as they were.
    static unsigned int pasteGEQ(const ValueMap& values, const TavrinChInfo& target);
    static unsigned int pasteDelay(const ValueMap& values, const TavrinChInfo& target);
    // The Mono or stereo bus fader back to its default through ordinary
    // writes (so its links follow), before a whole-channel default.
    static unsigned int recallBusFaderDefault(const TavrinChInfo& channel);

private:
    static bool checkRow(CopyType type);
    static CopyBuffer* m_pBuffer;
};

} // namespace TAVRIN

#endif
