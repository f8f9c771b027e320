// The flags each other-root stereo link keeps equal within a pair.
#include "TavrinMMS/TavrinSlotAddressSet.h"
#include "TavrinMMS/TavrinStLinkFlags.h"

namespace TAVRIN {

namespace {

// Holds one link's table together with the address list it needs. The table points to slots and
// slots to texts inside the same object, so an instance must stay where it was built: a copy would
// still point into the original.
template <unsigned int N>
struct StLinkTable {
    const char* texts[N];
    SlotTable slots;
    StLinkFlagTable table;
    StLinkTable(const char* root, unsigned int fieldId, MMS_CATEGORY category, const StLinkFlagRow (&rows)[N],
                bool writtenFirst, int accountDepth)
        : slots{category, texts, N, root}, table{root, fieldId, category, rows, N, writtenFirst, accountDepth, &slots}
    {
        // Row e becomes slot e. TavrinStLinkFlags uses one index for both the row and its address,
        // so the two lists must keep the same order. Filling texts after slots was set up is fine,
        // since slots keeps only the array's address.
        for (unsigned int i = 0; i < N; ++i) texts[i] = rows[i].address;
    }
};

// The depth is the position of the channel collection in the path, counted from 0:
// MuteSafe/InputChannel/On has it at 1, RecallSafe/ZQ/InputChannel/SafeOn at 2. A wrong depth
// would make the link take another index for the channel. Each row here is both mirrored and
// copied, for the same channel kind.
const StLinkFlagRow kSetup[] = {
    {"MuteSafe/InputChannel/On", STLINK_INPUT, 1, true, MMS_CATEGORY_INPUT},
    {"MuteSafe/StInChannel/On", STLINK_STIN, 1, true, MMS_CATEGORY_STIN},
    {"MuteSafe/FxRtnChannel/On", STLINK_FXRTN, 1, true, MMS_CATEGORY_FXRTN},
    {"RecallSafe/ZQ/InputChannel/SafeOn", STLINK_INPUT, 2, true, MMS_CATEGORY_INPUT},
    {"RecallSafe/ZQ/InputChannel/Target", STLINK_INPUT, 2, true, MMS_CATEGORY_INPUT},
    {"RecallSafe/ZQ/StInChannel/SafeOn", STLINK_STIN, 2, true, MMS_CATEGORY_STIN},
    {"RecallSafe/ZQ/StInChannel/Target", STLINK_STIN, 2, true, MMS_CATEGORY_STIN},
    {"RecallSafe/ZQ/FxRtnChannel/SafeOn", STLINK_FXRTN, 2, true, MMS_CATEGORY_FXRTN},
    {"RecallSafe/ZQ/FxRtnChannel/Target", STLINK_FXRTN, 2, true, MMS_CATEGORY_FXRTN},
    {"RecallSafe/ZQ/FxRtnChannel/WithSend", STLINK_FXRTN, 2, true, MMS_CATEGORY_FXRTN},
    {"RecallSafe/ZQ/Group/SafeOn", STLINK_GROUP, 2, true, MMS_CATEGORY_GROUP},
    {"RecallSafe/ZQ/Group/Target", STLINK_GROUP, 2, true, MMS_CATEGORY_GROUP},
    {"RecallSafe/ZQ/Mix/SafeOn", STLINK_MIX, 2, true, MMS_CATEGORY_MIX},
    {"RecallSafe/ZQ/Mix/Target", STLINK_MIX, 2, true, MMS_CATEGORY_MIX},
    {"RecallSafe/ZQ/Mix/WithSend", STLINK_MIX, 2, true, MMS_CATEGORY_MIX},
    {"RecallSafe/ZQ/StMix/SafeOn", STLINK_STMIX, 2, true, MMS_CATEGORY_STMIX},
    {"RecallSafe/ZQ/StMix/Target", STLINK_STMIX, 2, true, MMS_CATEGORY_STMIX},
    {"RecallSafe/ZQ/StMix/WithSend", STLINK_STMIX, 2, true, MMS_CATEGORY_STMIX},
    {"RecallSafe/ZQ/Matrix/SafeOn", STLINK_MATRIX, 2, true, MMS_CATEGORY_MATRIX},
    {"RecallSafe/ZQ/Matrix/Target", STLINK_MATRIX, 2, true, MMS_CATEGORY_MATRIX},
    {"RecallSafe/ZQ/Matrix/WithSend", STLINK_MATRIX, 2, true, MMS_CATEGORY_MATRIX},
    {"RecallSafe/ZQ/Stereo/SafeOn", STLINK_STEREO, 2, true, MMS_CATEGORY_STEREO},
    {"RecallSafe/ZQ/Stereo/Target", STLINK_STEREO, 2, true, MMS_CATEGORY_STEREO},
};

// One flag for each of eight channel kinds, with the channel at level 1. A new row needs no other
// change, since the row count is taken from the array size.
const StLinkFlagRow kSceneInfo[] = {
    {"Fading/InputChannel/On", STLINK_INPUT, 1, true, MMS_CATEGORY_INPUT},
    {"Fading/StInChannel/On", STLINK_STIN, 1, true, MMS_CATEGORY_STIN},
    {"Fading/FxRtnChannel/On", STLINK_FXRTN, 1, true, MMS_CATEGORY_FXRTN},
    {"Fading/Group/On", STLINK_GROUP, 1, true, MMS_CATEGORY_GROUP},
    {"Fading/Mix/On", STLINK_MIX, 1, true, MMS_CATEGORY_MIX},
    {"Fading/StMix/On", STLINK_STMIX, 1, true, MMS_CATEGORY_STMIX},
    {"Fading/Matrix/On", STLINK_MATRIX, 1, true, MMS_CATEGORY_MATRIX},
    {"Fading/Stereo/On", STLINK_STEREO, 1, true, MMS_CATEGORY_STEREO},
};

// Two indexes matter in these paths: level 2, UserLevel, is the one stepped through for the
// accounts, and level 3 is the channel. The depth of 3 here and the account depth of 2 given in
// stLinkSecurityTable() must change together if the path does.
const StLinkFlagRow kSecurity[] = {
    {"UserAccount/ZQ/UserLevel/InputChannel/Target", STLINK_INPUT, 3, true, MMS_CATEGORY_INPUT},
    {"UserAccount/ZQ/UserLevel/StInChannel/Target", STLINK_STIN, 3, true, MMS_CATEGORY_STIN},
    {"UserAccount/ZQ/UserLevel/FxRtnChannel/Target", STLINK_FXRTN, 3, true, MMS_CATEGORY_FXRTN},
    {"UserAccount/ZQ/UserLevel/FxRtnChannel/WithSend", STLINK_FXRTN, 3, true, MMS_CATEGORY_FXRTN},
    {"UserAccount/ZQ/UserLevel/Group/Target", STLINK_GROUP, 3, true, MMS_CATEGORY_GROUP},
    {"UserAccount/ZQ/UserLevel/Mix/Target", STLINK_MIX, 3, true, MMS_CATEGORY_MIX},
    {"UserAccount/ZQ/UserLevel/Mix/WithSend", STLINK_MIX, 3, true, MMS_CATEGORY_MIX},
    {"UserAccount/ZQ/UserLevel/StMix/Target", STLINK_STMIX, 3, true, MMS_CATEGORY_STMIX},
    {"UserAccount/ZQ/UserLevel/StMix/WithSend", STLINK_STMIX, 3, true, MMS_CATEGORY_STMIX},
    {"UserAccount/ZQ/UserLevel/Matrix/Target", STLINK_MATRIX, 3, true, MMS_CATEGORY_MATRIX},
    {"UserAccount/ZQ/UserLevel/Matrix/WithSend", STLINK_MATRIX, 3, true, MMS_CATEGORY_MATRIX},
    {"UserAccount/ZQ/UserLevel/Stereo/Target", STLINK_STEREO, 3, true, MMS_CATEGORY_STEREO},
};

// Cue flags are copied on a new pair but never mirrored: the cue stack
// keeps cue pairs.
const StLinkFlagRow kVolatile[] = {
    {"Cue/InputChannel/On", STLINK_INPUT, 1, false, MMS_CATEGORY_INPUT},
    {"Cue/InputChannel/KeyIn/On", STLINK_INPUT, 1, false, MMS_CATEGORY_INPUT},
    {"Cue/StInChannel/On", STLINK_STIN, 1, false, MMS_CATEGORY_STIN},
    {"Cue/FxRtnChannel/On", STLINK_FXRTN, 1, false, MMS_CATEGORY_FXRTN},
    {"Cue/Group/On", STLINK_GROUP, 1, false, MMS_CATEGORY_GROUP},
    {"Cue/Mix/On", STLINK_MIX, 1, false, MMS_CATEGORY_MIX},
    {"Cue/StMix/On", STLINK_STMIX, 1, false, MMS_CATEGORY_STMIX},
    {"Cue/Matrix/On", STLINK_MATRIX, 1, false, MMS_CATEGORY_MATRIX},
    {"Cue/Stereo/On", STLINK_STEREO, 1, false, MMS_CATEGORY_STEREO},
    {"MuteTemporaryOff/InputChannel/On", STLINK_INPUT, 1, true, MMS_CATEGORY_INPUT},
    {"MuteTemporaryOff/StInChannel/On", STLINK_STIN, 1, true, MMS_CATEGORY_STIN},
    {"MuteTemporaryOff/FxRtnChannel/On", STLINK_FXRTN, 1, true, MMS_CATEGORY_FXRTN},
    {"InputChannel/GainUnlink", STLINK_INPUT, 0, true, -1},
    {"StInChannel/GainUnlink", STLINK_STIN, 0, true, -1},
};

}  // namespace

// The table is built on the first call and lives until the program ends, so TavrinStLinkFlags can
// hold a plain reference to it. The last two arguments mean that the partner is written before the
// written channel, and that there is no account level.
const StLinkFlagTable& stLinkSetupTable()
{
    static const StLinkTable<sizeof(kSetup) / sizeof(kSetup[0])> t("Setup", MMSFIELD_SETUP,
                                                                   MMS_CATEGORY_STLINK_SETUP, kSetup, false, -1);
    return t.table;
}

// Same order and same lack of an account level as the Setup table.
const StLinkFlagTable& stLinkSceneInfoTable()
{
    static const StLinkTable<sizeof(kSceneInfo) / sizeof(kSceneInfo[0])> t(
        "SceneInfo", MMSFIELD_SCENEINFO, MMS_CATEGORY_STLINK_SCENEINFO, kSceneInfo, false, -1);
    return t.table;
}

// The 2 is the account level. With it, onMakePair() repeats the copy for each account index, while
// a mirrored write stays within the account it was made for, as only the channel index is changed
// there.
const StLinkFlagTable& stLinkSecurityTable()
{
    static const StLinkTable<sizeof(kSecurity) / sizeof(kSecurity[0])> t(
        "Security", MMSFIELD_SECURITY, MMS_CATEGORY_STLINK_SECURITY, kSecurity, false, 2);
    return t.table;
}

// The one table that writes the changed channel before its partner. Its rows also use the two
// switches separately: the Cue rows are copied for a new pair but not mirrored, and the two
// GainUnlink rows are mirrored but, with -1, not copied. Their path begins with the channel
// collection, hence depth 0.
const StLinkFlagTable& stLinkVolatileTable()
{
    static const StLinkTable<sizeof(kVolatile) / sizeof(kVolatile[0])> t(
        "Volatile", MMSFIELD_VOLATILE, MMS_CATEGORY_STLINK_VOLATILE, kVolatile, true, -1);
    return t.table;
}

}  // namespace TAVRIN
