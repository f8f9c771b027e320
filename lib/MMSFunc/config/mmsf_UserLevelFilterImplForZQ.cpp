/*
 * Decides whether the current user may write a parameter, by keeping a list of refused addresses
 * for each field root. initialize turns the path tables into addresses once; refresh then reads
 * the user's rights and adds an entry for every target whose right is missing; isPermitted refuses
 * a query that such an entry covers. Rights, account types, passwords and the current user index
 * are judged directly, before the lists. The lists are a snapshot, so a change of user, rights or
 * input patch shows in them only after another refresh. The address members double as scratch
 * space: refresh overwrites their channels as it walks the modules.
 */
#include "MMSFunc/config/mmsf_UserLevelFilterImplForZQ.h"

#include <cstring>
#include <new>

#include "MMS/Core/IField.h"
#include "MMSFunc/config/TavrinAddressSupport.h"
#include "MMSFunc/config/mmsf_AccountAuthorityForZQ.h"
#include "MMSFunc/config/mmsf_FieldIndexForZQ.h"
#include "MMSFunc/config/mmsf_TavrinInputPortData.h"
#include "MMSFunc/config/mmsf_TavrinModuleInfo.h"
#include "MMSFunc/mmsf_FieldCollection.h"
#include "MMSFunc/mmsf_Internal.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

namespace {

// The fields that get a list of refused addresses. A root outside this set passes the list step of
// isPermitted, so a table row for another field needs its field added here as well.
const unsigned int kListedFields[] = {kMixing, kProcessing, kFX, kSetup, kStaticSetup, kVolatile, kConsoleSetup};
// Channel levels within a rights path. In UserAccount/ZQ/UserLevel/InputChannel/Target the third
// node, level 2, is indexed by user and the fourth, level 3, by the channel the right is about.
const unsigned int kUserLevel = 2;
const unsigned int kChannelLevel = 3;

bool isListedField(unsigned int index)
{
    for (unsigned int f : kListedFields) {
        if (f == index) {
            return true;
        }
    }
    return false;
}

// The fields a channel target row may name; initialize leaves the address of a row with another
// field unset.
bool isChannelTargetField(unsigned int index)
{
    return index == kMixing || index == kProcessing || index == kFX || index == kVolatile;
}

// A failed read or conversion gives 0. The callers take 0 as a missing right, so a right that
// cannot be read ends up refused.
unsigned int readUnsigned(const MMSAddress& address)
{
    JVariant value;
    if ((address.getValue(value) & 0x80000000u) != 0) {
        return 0;
    }
    bool ok = false;
    const unsigned int number = value.toUInt32(&ok);
    return ok ? number : 0;
}

} // namespace

const char* const UserLevelFilterImplForZQ::ADMINISTRATOR_TYPE = "Administrator";

// Columns: module type, slot in m_ChSetting, path of the right. Slot 0 holds a bit mask of target
// groups, slot 1 the separate WithSend switch. The types with a slot 1 row are the ones that have
// group 9 rows in the target table.
const UserLevelFilterImplForZQ::ChSettingRow UserLevelFilterImplForZQ::m_ChUserLevelSettingTable[] = {
    {1, 0, "UserAccount/ZQ/UserLevel/InputChannel/Target"},
    {2, 0, "UserAccount/ZQ/UserLevel/StInChannel/Target"},
    {3, 0, "UserAccount/ZQ/UserLevel/FxRtnChannel/Target"},
    {3, 1, "UserAccount/ZQ/UserLevel/FxRtnChannel/WithSend"},
    {4, 0, "UserAccount/ZQ/UserLevel/Group/Target"},
    {5, 0, "UserAccount/ZQ/UserLevel/Mix/Target"},
    {5, 1, "UserAccount/ZQ/UserLevel/Mix/WithSend"},
    {6, 0, "UserAccount/ZQ/UserLevel/StMix/Target"},
    {6, 1, "UserAccount/ZQ/UserLevel/StMix/WithSend"},
    {7, 0, "UserAccount/ZQ/UserLevel/Stereo/Target"},
    {8, 0, "UserAccount/ZQ/UserLevel/Mono/Target"},
    {8, 1, "UserAccount/ZQ/UserLevel/Mono/WithSend"},
    {9, 0, "UserAccount/ZQ/UserLevel/DCA/Target"},
    {14, 0, "UserAccount/ZQ/UserLevel/Matrix/Target"},
    {14, 1, "UserAccount/ZQ/UserLevel/Matrix/WithSend"},
};
const unsigned int UserLevelFilterImplForZQ::m_ChUserLevelSettingTableSize =
    sizeof(m_ChUserLevelSettingTable) / sizeof(m_ChUserLevelSettingTable[0]);

// Columns: module type, target group, field index, path below the field's root, and the mode that
// tells setFilterForChannel how to put the module's index into the address. The group is the bit
// number in the Target mask of that module type. Several rows may share a group; they are then
// refused together, as PEQ, Gate, Comp and AutoMixer are for input channels. m_ChTarget runs
// parallel to this table, with element n belonging to row n.
const UserLevelFilterImplForZQ::ChTargetRow UserLevelFilterImplForZQ::m_ChUserLevelTargetTable[] = {
    // InputChannel
    {1, 0, 0, "InputChannel/Label", 1},
    {1, 1, 0, "InputChannel/Input/Phase", 1},
    {1, 1, 0, "InputChannel/Input/Gain", 1},
    {1, 1, 1, "BuiltIn/InputPort", 5},
    {1, 1, 1, "Slot/InputPort", 6},
    {1, 1, 6, "InputChannel", 1},
    {1, 2, 0, "InputChannel/Patch", 1},
    {1, 4, 0, "InputChannel/PEQ", 1},
    {1, 4, 0, "InputChannel/Gate", 1},
    {1, 4, 0, "InputChannel/Comp", 1},
    {1, 4, 0, "InputChannel/AutoMixer", 1},
    {1, 5, 0, "InputChannel/ToMix/Level", 3},
    {1, 5, 0, "InputChannel/ToMix/On", 3},
    {1, 5, 0, "InputChannel/ToMix/Pre", 3},
    {1, 5, 0, "InputChannel/ToStMix/Level", 3},
    {1, 5, 0, "InputChannel/ToStMix/On", 3},
    {1, 5, 0, "InputChannel/ToStMix/Pre", 3},
    {1, 5, 0, "InputChannel/ToFX", 3},
    {1, 5, 0, "InputChannel/ToMono", 3},
    {1, 6, 0, "InputChannel/Fader", 1},
    {1, 8, 0, "InputChannel/DirectOut", 1},
    {1, 8, 0, "InputChannel/ToMix/Pan", 3},
    {1, 8, 0, "InputChannel/ToStMix/Pan", 3},
    {1, 8, 0, "InputChannel/ToStereo", 3},
    {1, 8, 0, "InputChannel/SubGroup", 3},
    {1, 8, 0, "InputChannel/DCAGroup", 3},
    {1, 8, 0, "InputChannel/MuteGroup", 3},
    // StInChannel
    {2, 0, 0, "StInChannel/Label", 1},
    {2, 1, 0, "StInChannel/Input/Phase", 1},
    {2, 1, 0, "StInChannel/Input/Gain", 1},
    {2, 1, 1, "Slot/InputPort", 6},
    {2, 1, 6, "StInChannel", 1},
    {2, 2, 0, "StInChannel/Patch", 1},
    {2, 4, 0, "StInChannel/PEQ", 1},
    {2, 4, 0, "StInChannel/Delay", 1},
    {2, 4, 0, "StInChannel/Leveler", 1},
    {2, 4, 0, "StInChannel/Ducker", 1},
    {2, 5, 0, "StInChannel/ToMix/Level", 3},
    {2, 5, 0, "StInChannel/ToMix/On", 3},
    {2, 5, 0, "StInChannel/ToMix/Pre", 3},
    {2, 5, 0, "StInChannel/ToStMix/Level", 3},
    {2, 5, 0, "StInChannel/ToStMix/On", 3},
    {2, 5, 0, "StInChannel/ToStMix/Pre", 3},
    {2, 5, 0, "StInChannel/ToFX", 3},
    {2, 5, 0, "StInChannel/ToMono", 3},
    {2, 6, 0, "StInChannel/Fader", 1},
    {2, 8, 0, "StInChannel/ToMix/Pan", 3},
    {2, 8, 0, "StInChannel/ToStMix/Pan", 3},
    {2, 8, 0, "StInChannel/ToStereo", 3},
    {2, 8, 0, "StInChannel/DCAGroup", 3},
    {2, 8, 0, "StInChannel/MuteGroup", 3},
    // FxRtnChannel
    {3, 9, 0, "InputChannel/ToFX", 4},
    {3, 9, 0, "StInChannel/ToFX", 4},
    {3, 0, 0, "FxRtnChannel/Label", 1},
    {3, 3, 2, "FX", 2},
    {3, 4, 0, "FxRtnChannel/PEQ", 1},
    {3, 5, 0, "FxRtnChannel/ToMix/Level", 3},
    {3, 5, 0, "FxRtnChannel/ToMix/On", 3},
    {3, 5, 0, "FxRtnChannel/ToMix/Pre", 3},
    {3, 5, 0, "FxRtnChannel/ToStMix/Level", 3},
    {3, 5, 0, "FxRtnChannel/ToStMix/On", 3},
    {3, 5, 0, "FxRtnChannel/ToStMix/Pre", 3},
    {3, 5, 0, "FxRtnChannel/ToMono", 3},
    {3, 6, 0, "FxRtnChannel/Fader", 1},
    {3, 8, 0, "FxRtnChannel/ToMix/Pan", 3},
    {3, 8, 0, "FxRtnChannel/ToStMix/Pan", 3},
    {3, 8, 0, "FxRtnChannel/ToStereo", 3},
    {3, 8, 0, "FxRtnChannel/DCAGroup", 3},
    {3, 8, 0, "FxRtnChannel/MuteGroup", 3},
    // Mix
    {5, 9, 0, "InputChannel/ToMix", 4},
    {5, 9, 0, "StInChannel/ToMix", 4},
    {5, 9, 0, "FxRtnChannel/ToMix", 4},
    {5, 0, 0, "Mix/Label", 1},
    {5, 3, 0, "Mix/GEQ", 1},
    {5, 4, 0, "Mix/PEQ", 1},
    {5, 4, 0, "Mix/Comp", 1},
    {5, 6, 0, "Mix/Fader", 1},
    {5, 7, 0, "Mix/Output/Phase", 1},
    {5, 7, 0, "Mix/Output/Gain", 1},
    {5, 8, 0, "Mix/Output/Balance", 1},
    // StMix
    {6, 9, 0, "InputChannel/ToStMix", 4},
    {6, 9, 0, "StInChannel/ToStMix", 4},
    {6, 9, 0, "FxRtnChannel/ToStMix", 4},
    {6, 0, 0, "StMix/Label", 1},
    {6, 3, 2, "InsFX", 2},
    {6, 4, 0, "StMix/PEQ", 1},
    {6, 4, 0, "StMix/Comp", 1},
    {6, 6, 0, "StMix/Fader", 1},
    {6, 7, 0, "StMix/Output/Phase", 1},
    {6, 7, 0, "StMix/Output/Gain", 1},
    {6, 8, 0, "StMix/ToMono", 1},
    {6, 8, 0, "StMix/ToStereo", 1},
    {6, 8, 0, "StMix/Output/Balance", 1},
    // Stereo
    {7, 0, 0, "Stereo/Label", 1},
    {7, 3, 0, "Stereo/GEQ", 1},
    {7, 4, 0, "Stereo/PEQ", 1},
    {7, 4, 0, "Stereo/Comp", 1},
    {7, 6, 0, "Stereo/Fader", 1},
    {7, 7, 0, "Stereo/Output/Phase", 1},
    {7, 7, 0, "Stereo/Output/Gain", 1},
    {7, 8, 0, "Stereo/Output/Balance", 1},
    // Mono
    {8, 9, 0, "InputChannel/ToMono", 4},
    {8, 9, 0, "StInChannel/ToMono", 4},
    {8, 9, 0, "FxRtnChannel/ToMono", 4},
    {8, 9, 0, "StMix/ToMono", 4},
    {8, 0, 0, "Mono/Label", 1},
    {8, 4, 0, "Mono/PEQ", 1},
    {8, 4, 0, "Mono/Comp", 1},
    {8, 6, 0, "Mono/Fader/Level", 1},
    {8, 6, 0, "Mono/Fader/On", 1},
    {8, 7, 0, "Mono/Output", 1},
    // DCA
    {9, 8, 0, "InputChannel/DCAGroup", 4},
    {9, 8, 0, "StInChannel/DCAGroup", 4},
    {9, 8, 0, "FxRtnChannel/DCAGroup", 4},
    {9, 0, 0, "DCA/Label", 1},
    {9, 6, 0, "DCA/Fader", 1},
    // Matrix
    {14, 9, 0, "Mix/ToMatrix", 4},
    {14, 9, 0, "StMix/ToMatrix", 4},
    {14, 9, 0, "Stereo/ToMatrix", 4},
    {14, 9, 0, "Mono/ToMatrix", 4},
    {14, 0, 0, "Matrix/Label", 1},
    {14, 4, 0, "Matrix/PEQ", 1},
    {14, 4, 0, "Matrix/Delay", 1},
    {14, 6, 0, "Matrix/Fader", 1},
    {14, 7, 0, "Matrix/Output/Phase", 1},
    {14, 7, 0, "Matrix/Output/Gain", 1},
    {14, 8, 0, "Matrix/Output/Balance", 1},
};
const unsigned int UserLevelFilterImplForZQ::m_ChUserLevelTargetTableSize =
    sizeof(m_ChUserLevelTargetTable) / sizeof(m_ChUserLevelTargetTable[0]);

// Indexed by the general setting number, which is also the first column of the general target
// table; 7, for example, is 48V here and PhantomMaster there. Entry 0 has no path and is skipped.
const char* const UserLevelFilterImplForZQ::m_GenUserLevelSettingTable[GENERAL_NUM] = {
    nullptr,
    "UserAccount/ZQ/UserLevel/General/AutomixerGroupBypass",
    "UserAccount/ZQ/UserLevel/General/StereoLink",
    "UserAccount/ZQ/UserLevel/General/MonitorDelay",
    "UserAccount/ZQ/UserLevel/General/MuteGroupName",
    "UserAccount/ZQ/UserLevel/General/MuteGroupMaster",
    "UserAccount/ZQ/UserLevel/General/Oscillator",
    "UserAccount/ZQ/UserLevel/General/48V",
    "UserAccount/ZQ/UserLevel/General/BusSetup",
    "UserAccount/ZQ/UserLevel/General/MuteSafe",
    "UserAccount/ZQ/UserLevel/General/Network",
    "UserAccount/ZQ/UserLevel/General/OmniOut",
    "UserAccount/ZQ/UserLevel/General/RecallSafe",
    "UserAccount/ZQ/UserLevel/General/SlotSetup",
    "UserAccount/ZQ/UserLevel/General/Time",
    "UserAccount/ZQ/UserLevel/General/Brightness",
    "UserAccount/ZQ/UserLevel/General/CustomFaderBank",
    "UserAccount/ZQ/UserLevel/General/UserDefinedControls",
    "UserAccount/ZQ/UserLevel/General/FileLoad",
    "UserAccount/ZQ/UserLevel/General/Preference",
};

// Columns: setting, field index, path. One missing setting refuses all its rows, such as the six
// rows of setting 8. A path that exists in two fields needs a row for each, as Oscillator and
// Preference have.
const UserLevelFilterImplForZQ::GenTargetRow UserLevelFilterImplForZQ::m_GenUserLevelTargetTable[] = {
    {1, kSetup, "Automixer/Master/Bypass"},
    {2, kMixing, "InputChannel/Signal"},
    {3, kSetup, "Monitor/Delay"},
    {4, kSetup, "MuteMaster/Name"},
    {5, kSetup, "MuteMaster/On"},
    {6, kSetup, "Oscillator"},
    {6, kVolatile, "Oscillator"},
    {7, kSetup, "PhantomMaster"},
    {8, kMixing, "Mix/Signal"},
    {8, kMixing, "Mix/SendPoint"},
    {8, kMixing, "StMix/Signal"},
    {8, kMixing, "StMix/SendPoint"},
    {8, kMixing, "Matrix/Signal"},
    {8, kMixing, "Mono/Fader/LevelLinkWithSt"},
    {9, kSetup, "MuteSafe"},
    {10, kSetup, "CommSession"},
    {10, kStaticSetup, "Network"},
    {11, kProcessing, "BuiltIn/OutputPort"},
    {12, kSetup, "RecallSafe"},
    {13, kSetup, "QuickConfig"},
    {13, kSetup, "QuickConfigWzOutput"},
    {13, kSetup, "HAControl"},
    // Time: the clock's zone and summer time (the clock itself is no
    // parameter); the date and time formats stay free for every user.
    {14, kStaticSetup, "DateTime/CityName"},
    {14, kStaticSetup, "DateTime/SummerTime"},
    {15, kStaticSetup, "Brightness"},
    {16, kConsoleSetup, "FaderBank/CustomBankZQ8"},
    {16, kConsoleSetup, "FaderBank/CustomBankZQ6"},
    {16, kConsoleSetup, "FaderBank/CustomBankZQ4"},
    {16, kConsoleSetup, "FaderBank/CustomBankZQ-RACK"},
    {17, kConsoleSetup, "UserDefinedKeys"},
    {17, kConsoleSetup, "UserDefinedKnobs"},
    {17, kConsoleSetup, "FootSwitch"},
    {19, kStaticSetup, "Preference"},
    {19, kConsoleSetup, "Preference"},
};
const unsigned int UserLevelFilterImplForZQ::m_GenUserLevelTargetTableSize =
    sizeof(m_GenUserLevelTargetTable) / sizeof(m_GenUserLevelTargetTable[0]);

// Tells whether a refused entry covers a query. Only the entry's own levels are compared, so an
// entry for InputChannel/Fader also covers what lies below that node.
bool UserLevelFilterImplForZQ::IncludeAddress::operator()(const FilterData& entry, const FilterData& query) const
{
    for (unsigned int level = 0; level < entry.depth && level < MMSAddress::MAX_DEPTH; ++level) {
        if (entry.nodes[level] != query.nodes[level]) {
            return false;
        }
        // CH_ANY on either side matches. An entry with channels {5, any} covers the query {5, 2}
        // but not {6, 2}, and a query for all channels is covered as soon as one of them is
        // refused.
        if (entry.channels[level] != query.channels[level] && entry.channels[level] != MMSAddress::CH_ANY &&
            query.channels[level] != MMSAddress::CH_ANY) {
            return false;
        }
    }
    return true;
}

// A null m_Collection marks the object as not initialized. There are no lists yet in that state,
// so isPermitted skips its direct checks and answers 1.
UserLevelFilterImplForZQ::UserLevelFilterImplForZQ() : m_Collection(nullptr), m_NoUser(false) {}

UserLevelFilterImplForZQ::~UserLevelFilterImplForZQ() {}

IUserLevelFilterImpl* UserLevelFilterImplForZQ::make()
{
    // Null when memory runs out. The new object still needs initialize before it filters anything.
    return new (std::nothrow) UserLevelFilterImplForZQ();
}

// Works only while m_Collection is set, which is why initialize sets that before it resolves
// paths. Null, with a soft assertion, for a field that is unknown or has no name.
const char* UserLevelFilterImplForZQ::getRootId(unsigned int fieldIndex) const
{
    // The field table names each field after its root.
    const FieldInfo* info = m_Collection != nullptr ? m_Collection->fieldInfo(fieldIndex) : nullptr;
    if (info == nullptr || info->name == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return nullptr;
    }
    return info->name;
}

// Resolves all tables and builds the first lists. It succeeds once: a second call fails and
// changes nothing, while a failed call resets m_Collection so that it can be repeated. A path that
// does not resolve only raises a soft assertion, and its right or target is then left out by the
// validity checks in refresh and the filter setters.
unsigned int UserLevelFilterImplForZQ::initialize(FieldCollection& collection)
{
    if (m_Collection != nullptr) {
        return kFailure;
    }
    m_Collection = &collection;
    if (collection.field(kSecurity) == nullptr) {
        m_Collection = nullptr;
        return kFailure;
    }
    {
        // The paths in the tables belong to the ZQ layout of the account data. Any other format
        // text, or none, ends the initialization before they are used.
        MMSAddress format(&collection, kSecurity, nullptr, "UserAccount/DataFormat");
        JVariant value;
        (void)format.getValue(value);
        const char* text = value.toString(nullptr);
        if (text == nullptr || std::strcmp(text, "ZQ") != 0) {
            m_Collection = nullptr;
            return kFailure;
        }
    }
    for (unsigned int i = 0; i < m_ChUserLevelSettingTableSize; ++i) {
        const ChSettingRow& row = m_ChUserLevelSettingTable[i];
        // Keeps a wrong table row from indexing outside m_ChSetting, which has two slots for each
        // module type.
        if (row.moduleType >= MODULE_TYPE_NUM || row.index > 1) {
            jlib_cfg_dbgbrk(__FILE__, __LINE__);
            continue;
        }
        MMSAddress& address = m_ChSetting[row.moduleType][row.index];
        (void)address.setAddress(&collection, kSecurity, nullptr, row.address);
        if (!address.isValid()) {
            jlib_cfg_dbgbrk(__FILE__, __LINE__);
        }
    }
    // Sized to the whole table up front so that the indexes stay parallel to the rows even when a
    // row is skipped below.
    m_ChTarget.assign(m_ChUserLevelTargetTableSize, MMSAddress());
    for (unsigned int n = 0; n < m_ChUserLevelTargetTableSize; ++n) {
        const ChTargetRow& row = m_ChUserLevelTargetTable[n];
        if (!isChannelTargetField(row.fieldIndex)) {
            continue;
        }
        (void)m_ChTarget[n].setAddress(&collection, row.fieldIndex, getRootId(row.fieldIndex), row.address);
        if (!m_ChTarget[n].isValid()) {
            jlib_cfg_dbgbrk(__FILE__, __LINE__);
        }
    }
    for (unsigned int e = 0; e < GENERAL_NUM; ++e) {
        if (m_GenUserLevelSettingTable[e] == nullptr) {
            continue;
        }
        (void)m_GenSetting[e].setAddress(&collection, kSecurity, nullptr, m_GenUserLevelSettingTable[e]);
        if (!m_GenSetting[e].isValid()) {
            jlib_cfg_dbgbrk(__FILE__, __LINE__);
        }
    }
    m_GenTarget.assign(m_GenUserLevelTargetTableSize, MMSAddress());
    for (unsigned int m = 0; m < m_GenUserLevelTargetTableSize; ++m) {
        const GenTargetRow& row = m_GenUserLevelTargetTable[m];
        // General targets belong to no module, so every channel level is set to any once here.
        // Unlike the channel targets, these addresses are not changed again by refresh.
        MMSAddress& address = m_GenTarget[m];
        (void)address.setAddress(&collection, row.fieldIndex, getRootId(row.fieldIndex), row.address);
        (void)address.setAnyChAll();
        if (!address.isValid()) {
            jlib_cfg_dbgbrk(__FILE__, __LINE__);
        }
    }
    (void)m_CurrentUser.setAddress(&collection, kStaticSetup, nullptr, "UserAccount/CurrentUserIndex");
    (void)m_Rights.setAddress(&collection, kSecurity, nullptr, "UserAccount/ZQ/UserLevel");
    (void)m_AccountType.setAddress(&collection, kSecurity, nullptr, "UserAccount/ZQ/Account/UserType");
    (void)m_Password.setAddress(&collection, kSecurity, nullptr, "UserAccount/ZQ/Account/Password");

    // Each listed root gets its list now, even if it stays empty. addFilterElement rejects a root
    // without a list, and isPermitted takes a missing list as permission, so the set of keys must
    // be complete before refresh runs.
    m_FilterLists.clear();
    // Rows per root, used only to reserve memory. A channel row adds one entry for each module
    // that lacks the right, so a list may grow past this number.
    std::map<std::string, unsigned int> hints;
    for (unsigned int field : kListedFields) {
        const char* root = getRootId(field);
        if (root != nullptr) {
            m_FilterLists[root];
        }
    }
    for (unsigned int n = 0; n < m_ChUserLevelTargetTableSize; ++n) {
        if (isListedField(m_ChUserLevelTargetTable[n].fieldIndex)) {
            ++hints[getRootId(m_ChUserLevelTargetTable[n].fieldIndex)];
        }
    }
    for (unsigned int m = 0; m < m_GenUserLevelTargetTableSize; ++m) {
        if (isListedField(m_GenUserLevelTargetTable[m].fieldIndex)) {
            ++hints[getRootId(m_GenUserLevelTargetTable[m].fieldIndex)];
        }
    }
    for (auto& list : m_FilterLists) {
        list.second.reserve(hints[list.first]);
    }
    (void)refresh();
    // Succeeds even if the refresh found no valid user; the listed roots are then refused until a
    // later refresh finds one.
    return 0;
}

// The output may already be overwritten when this returns false, for instance with an index of
// USER_NUM or more, so use it only after true.
bool UserLevelFilterImplForZQ::readCurrentUser(unsigned int& user) const
{
    JVariant value;
    if (m_Collection == nullptr || (m_CurrentUser.getValue(value) & 0x80000000u) != 0) {
        return false;
    }
    bool ok = false;
    user = value.toUInt32(&ok);
    return ok && user < USER_NUM;
}

// Rebuilds all lists from the stored rights of the current user. Call it again after anything it
// reads has changed; nothing here follows such changes by itself.
unsigned int UserLevelFilterImplForZQ::refresh()
{
    if (m_Collection == nullptr) {
        return kFailure;
    }
    unsigned int user = 0;
    const bool known = readCurrentUser(user);
    // Empties the lists but keeps the keys, which addFilterElement and isPermitted depend on.
    for (auto& list : m_FilterLists) {
        list.second.clear();
    }
    // No account, no rights: the previous user's lists must not stay in force.
    m_NoUser = !known;
    // m_NoUser has to be set before this return: the lists are empty now, and without the flag
    // isPermitted would find no refusal and allow everything in them.
    if (!known) {
        return kFailure;
    }
    for (unsigned int i = 0; i < MODULE_TYPE_NUM; ++i) {
        MMSAddress& target = m_ChSetting[i][0];
        MMSAddress& withSend = m_ChSetting[i][1];
        // Module types without a row in the setting table have no address here and add no entries.
        if (!target.isValid()) {
            continue;
        }
        (void)target.setCh(kUserLevel, user);
        (void)withSend.setCh(kUserLevel, user);
        // This count comes from the stored data, not from the model in use. setFilterForChannel
        // drops a module the model lacks, such as input channel 35 on a 32-channel one.
        const unsigned int channels = target.getChNum(kChannelLevel);
        for (unsigned int j = 0; j < channels; ++j) {
            (void)target.setCh(kChannelLevel, j);
            (void)withSend.setCh(kChannelLevel, j);
            // A set bit grants its group. For an input channel 0x41 has bits 0 and 6 set, so Label
            // and Fader stay writable while the other groups are refused.
            const unsigned int bits = readUnsigned(target);
            const unsigned int send = withSend.isValid() ? readUnsigned(withSend) : 0;
            const TavrinModuleInfo module(i, j);
            for (FilterTargetType t = 0; t < TARGET_WITH_SEND; ++t) {
                if ((bits & (1u << t)) == 0) {
                    (void)setFilterForChannel(t, module);
                }
            }
            // WithSend is a switch of its own rather than a bit in the mask. It governs the sends
            // of other channels into this module, so it can be refused while the module's own
            // groups are granted.
            if (send == 0) {
                (void)setFilterForChannel(TARGET_WITH_SEND, module);
            }
        }
    }
    for (unsigned int k = 0; k < GENERAL_NUM; ++k) {
        MMSAddress& setting = m_GenSetting[k];
        if (!setting.isValid()) {
            continue;
        }
        (void)setting.setCh(kUserLevel, user);
        const unsigned int count = setting.getChNum(kChannelLevel);
        for (unsigned int l = 0; l < count; ++l) {
            (void)setting.setCh(kChannelLevel, l);
            // A zero or unreadable setting refuses all target rows of that setting.
            if (readUnsigned(setting) == 0) {
                (void)setFilterForGeneral(k, l);
            }
        }
    }
    return 0;
}

// Adds an entry for every target row of the module's type in the given group. A row whose address
// cannot be placed is passed over, and the result is 0 in either case. The size check also covers
// a call before initialize, when m_ChTarget does not yet match the table.
unsigned int UserLevelFilterImplForZQ::setFilterForChannel(FilterTargetType group, const TavrinModuleInfo& module)
{
    if (!module.isValid() || m_ChTarget.size() != m_ChUserLevelTargetTableSize) {
        return 0;
    }
    const unsigned int type = module.getType();
    const unsigned int id = module.getId();
    for (unsigned int n = 0; n < m_ChUserLevelTargetTableSize; ++n) {
        const ChTargetRow& row = m_ChUserLevelTargetTable[n];
        // A reference into the shared table: the modes below overwrite its channels for this
        // module. Each mode that uses a channel level sets it anew, so no index of the previous
        // module remains in it.
        MMSAddress& address = m_ChTarget[n];
        if (row.moduleType != type || row.group != group || !address.isValid()) {
            continue;
        }
        bool placed = true;
        switch (row.mode) {
        case MODE_NONE:
            break;
        case MODE_CH:
            placed = address.setCh(0, id) == 0;
            break;
        case MODE_CH_PAIR:
            // Two neighbouring modules share one target: ids 2 and 3 both give channel 1. The
            // target is therefore refused when either of the two lacks the right.
            placed = address.setCh(0, id / 2) == 0;
            break;
        case MODE_CH_SENDS:
            // The module's own sends: level 0 is the module as source, level 1 covers every
            // destination.
            placed = address.setCh(0, id) == 0 && address.setAnyCh(1) == 0;
            break;
        case MODE_SENDS_INTO:
            // The reverse direction: every source at level 0, this module as destination at level
            // 1. FX returns come in pairs for each send, so returns 2 and 3 both mean destination
            // 1.
            placed = address.setAnyCh(0) == 0 &&
                     address.setCh(1, type == TavrinModuleInfo::TYPE_FXRN ? id / 2 : id) == 0;
            break;
        case MODE_BUILTIN_PORT:
        case MODE_SLOT_PORT: {
            // The target is a physical port, so it has to be looked up through the channel's
            // patch. Only input channels and ST IN have a patch path here, and ST IN may use slot
            // ports only.
            const char* patch = type == TavrinModuleInfo::TYPE_CH     ? "InputChannel/Patch/Select"
                                : type == TavrinModuleInfo::TYPE_STIN ? "StInChannel/Patch/Select"
                                                                      : nullptr;
            if (patch == nullptr || (row.mode == MODE_BUILTIN_PORT && type != TavrinModuleInfo::TYPE_CH)) {
                placed = false;
                break;
            }
            // Reads the patch as it is now. The entry stays on this port until the next refresh,
            // even if the channel is patched elsewhere in the meantime.
            MMSAddress select(m_Collection, kMixing, nullptr, patch);
            JVariant value;
            placed = select.setCh(0, id) == 0 && (select.getValue(value) & 0x80000000u) == 0;
            if (placed) {
                const TavrinInputPortData port = TavrinAddressSupport::patchValueToInputPort(value, module);
                // Each port row applies to one kind of port. A channel fed from slot port 4 gets
                // an entry from the slot row with channel 4 at level 1, and none from the built-in
                // row; a USB source matches neither.
                const unsigned int wanted =
                    row.mode == MODE_BUILTIN_PORT ? TavrinInputPortData::KIND_BUILTIN : TavrinInputPortData::KIND_SLOT;
                placed = port.kind == wanted && address.setCh(1, port.port) == 0;
            }
            break;
        }
        default:
            placed = false;
            break;
        }
        // addFilterElement copies nodes and channels, so the shared address is free for the next
        // module afterwards.
        if (placed) {
            (void)addFilterElement(address.rootId(), address.addrVector(), address.chVector(), address.vectorLen());
        }
    }
    return 0;
}

unsigned int UserLevelFilterImplForZQ::setFilterForGeneral(GeneralSettingType setting, unsigned int)
{
    if (setting >= GENERAL_NUM) {
        return kFailure;
    }
    // Loops over m_GenTarget rather than the table, so nothing is read before initialize has
    // filled it.
    for (unsigned int m = 0; m < m_GenTarget.size(); ++m) {
        if (m_GenUserLevelTargetTable[m].setting != setting) {
            continue;
        }
        const MMSAddress& address = m_GenTarget[m];
        if (!address.isValid()) {
            break;
        }
        (void)addFilterElement(address.rootId(), address.addrVector(), address.chVector(), address.vectorLen());
    }
    return 0;
}

// Gives entries and queries the same form so that IncludeAddress can compare them. Clearing first
// leaves zeros in the levels past the depth, and the cap keeps both copies inside the fixed
// arrays; levels beyond MAX_DEPTH are dropped.
void UserLevelFilterImplForZQ::makeFilterData(FilterData& data, const unsigned int* nodes,
                                              const unsigned int* channels, unsigned int depth)
{
    std::memset(&data, 0, sizeof(data));
    if (depth > MMSAddress::MAX_DEPTH) {
        depth = MMSAddress::MAX_DEPTH;
    }
    std::memcpy(data.nodes, nodes, depth * sizeof(unsigned int));
    std::memcpy(data.channels, channels, depth * sizeof(unsigned int));
    data.depth = depth;
}

unsigned int UserLevelFilterImplForZQ::addFilterElement(const char* rootId, const unsigned int* nodes,
                                                        const unsigned int* channels, unsigned int depth)
{
    if (rootId == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return kFailure;
    }
    // An entry of depth 0 would have no level to compare and so would cover every query under its
    // root.
    if (nodes == nullptr || channels == nullptr || depth == 0) {
        return kFailure;
    }
    // Looks the list up without creating one: a new key would turn a root that isPermitted lets
    // through into a filtered one.
    auto list = m_FilterLists.find(rootId);
    if (list == m_FilterLists.end()) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return kFailure;
    }
    FilterData data;
    makeFilterData(data, nodes, channels, depth);
    // Duplicates are kept, for example from two modules that share a target. They do not change an
    // answer, because isPermitted stops at the first match.
    list->second.push_back(data);
    return 0;
}

unsigned int UserLevelFilterImplForZQ::isPermitted(const MMSAddress& address, unsigned char origin) const
{
    const char* root = address.rootId();
    // Room for the root name when the address carries none and its field has to supply it. The
    // buffer is local, so the name is used only within the call below.
    char name[32] = {0};
    if (root == nullptr && address.field() != nullptr &&
        (address.field()->getRootIdentifier(name, 0) & 0x80000000u) == 0) {
        root = name;
    }
    return isPermitted(root, address.addrVector(), address.chVector(), address.vectorLen(), origin);
}

// Whether a write to the query touches the node: one path must be the beginning of the other.
// Channels are not compared, so any user's item counts. rootId must not be null, since it goes
// straight into a string comparison; isPermitted checks that first.
bool UserLevelFilterImplForZQ::reaches(const MMSAddress& node, unsigned int fieldIndex, const char* rootId,
                                       const unsigned int* nodes, unsigned int depth) const
{
    const char* root = getRootId(fieldIndex);
    if (!node.isValid() || root == nullptr || std::strcmp(rootId, root) != 0) {
        return false;
    }
    const unsigned int levels = node.vectorLen();
    // A query above the node (a whole-account write) reaches it too.
    const unsigned int compared = depth < levels ? depth : levels;
    // For the rights node UserAccount/ZQ/UserLevel, a query of UserAccount/ZQ compares two nodes
    // and a query five levels deep compares three; both reach it.
    return std::memcmp(nodes, node.addrVector(), compared * sizeof(unsigned int)) == 0;
}

// The account type counts as a right because isAdministrator decides by it: whoever could write
// the type could obtain all other rights.
bool UserLevelFilterImplForZQ::isRightsQuery(const char* rootId, const unsigned int* nodes, unsigned int depth) const
{
    return reaches(m_Rights, kSecurity, rootId, nodes, depth) || reaches(m_AccountType, kSecurity, rootId, nodes, depth);
}

// Without a valid current user no password is writable. Otherwise the query must name a single
// account, and accountAuthority decides for that pair of user and account.
bool UserLevelFilterImplForZQ::isPasswordWritable(const unsigned int* channels, unsigned int depth) const
{
    unsigned int user = 0;
    if (!readCurrentUser(user)) {
        return false;
    }
    // Above the account level every account is written, the guest's too,
    // whose password no one sets.
    const unsigned int account = depth > kUserLevel ? channels[kUserLevel] : MMSAddress::CH_ANY;
    return account != MMSAddress::CH_ANY &&
           accountAuthority(ACCOUNT_ITEM_PASSWORD, user, account) == ACCOUNT_EDITABLE;
}

// Reads the stored account type at each call instead of the lists, so a changed type counts
// without a refresh. No user, a failed read or a missing text means no.
bool UserLevelFilterImplForZQ::isAdministrator() const
{
    unsigned int user = 0;
    if (!readCurrentUser(user)) {
        return false;
    }
    // A copy, because this method is const and must leave the channels of the shared address
    // alone.
    MMSAddress type(m_AccountType);
    (void)type.setCh(2, user);
    JVariant value;
    if ((type.getValue(value) & 0x80000000u) != 0) {
        return false;
    }
    const char* text = value.toString(nullptr);
    return text != nullptr && std::strcmp(text, ADMINISTRATOR_TYPE) == 0;
}

// Answers 1 for permitted and 0 for refused. The direct checks come first, then the list of the
// root. A query without root, vectors or depth names no parameter to compare and gets 1.
unsigned int UserLevelFilterImplForZQ::isPermitted(const char* rootId, const unsigned int* nodes,
                                                   const unsigned int* channels, unsigned int depth,
                                                   unsigned char) const
{
    if (rootId == nullptr || nodes == nullptr || channels == nullptr || depth == 0) {
        return 1;
    }
    if (m_Collection != nullptr) {
        // Has to come before the password check. A write to a whole account reaches the account
        // type as well as the password, and is thereby left to the administrator.
        if (isRightsQuery(rootId, nodes, depth)) {
            // No user raises their own rights: only the administrator changes
            // rights and account types.
            return isAdministrator() ? 1 : 0;
        }
        if (reaches(m_Password, kSecurity, rootId, nodes, depth)) {
            return isPasswordWritable(channels, depth) ? 1 : 0;
        }
        if (reaches(m_CurrentUser, kStaticSetup, rootId, nodes, depth)) {
            // Only the login, whose write is exempt, changes the current user.
            return 0;
        }
    }
    auto list = m_FilterLists.find(rootId);
    // No list means the field is not filtered. The security field ends here once the checks above
    // have let the query pass.
    if (list == m_FilterLists.end()) {
        return 1;
    }
    // Must precede the search: without a user the lists are empty, and the loop would find nothing
    // to refuse.
    if (m_NoUser) {
        return 0;
    }
    FilterData query;
    makeFilterData(query, nodes, channels, depth);
    const IncludeAddress includes;
    // The lists hold refusals only, so one covering entry decides, and a query that gets through
    // the loop is permitted.
    for (const FilterData& entry : list->second) {
        if (includes(entry, query)) {
            return 0;
        }
    }
    return 1;
}

} // namespace MMSFUNC
