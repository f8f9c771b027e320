// The console family's user-level filter: the current user's rights (Security
// field) turned into lists of forbidden subtrees per root, rebuilt by
// refresh and looked up before every parameter write. The accounts guard
// themselves beside them: rights and account types only the administrator
// changes, a password only the accounts that may set it, and the current
// user no write but the login's exempt one.
#ifndef MMSFUNC_CONFIG_MMSF_USERLEVELFILTERIMPLFORZQ_H
#define MMSFUNC_CONFIG_MMSF_USERLEVELFILTERIMPLFORZQ_H

#include <map>
#include <string>
#include <vector>

#include "MMSFunc/mmsf_IUserLevelFilterImpl.h"
#include "MMSFunc/mmsf_MMSAddress.h"

namespace MMSFUNC {

class TavrinModuleInfo;

class UserLevelFilterImplForZQ : public IUserLevelFilterImpl {
public:
    // Target groups: bit numbers of "Target"; 9 stands for "WithSend".
    typedef unsigned int FilterTargetType;
    enum : unsigned int {
        TARGET_NAME = 0,
        TARGET_HEADAMP = 1,
        TARGET_PATCH = 2,
        TARGET_EFFECT = 3,
        TARGET_PROCESSING = 4,
        TARGET_SENDS = 5,
        TARGET_FADER = 6,
        TARGET_OUTPUT = 7,
        TARGET_OTHERS = 8,
        TARGET_WITH_SEND = 9,
        TARGET_NUM = 10
    };
    typedef unsigned int GeneralSettingType;
    enum : unsigned int { GENERAL_NUM = 20, MODULE_TYPE_NUM = 15, USER_NUM = 5 };
    // How a channel goes into a target row's address.
    enum : unsigned int {
        MODE_NONE = 0,
        MODE_CH = 1,
        MODE_CH_PAIR = 2,
        MODE_CH_SENDS = 3,
        MODE_SENDS_INTO = 4,
        MODE_BUILTIN_PORT = 5,
        MODE_SLOT_PORT = 6
    };

    struct ChSettingRow {
        unsigned int moduleType;
        unsigned int index;  // 0 "Target", 1 "WithSend"
        const char* address;
    };
    struct ChTargetRow {
        unsigned int moduleType;
        FilterTargetType group;
        unsigned int fieldIndex;
        const char* address;
        unsigned int mode;
    };
    struct GenTargetRow {
        GeneralSettingType setting;
        unsigned int fieldIndex;
        const char* address;
    };

    struct FilterData {
        unsigned int nodes[MMSAddress::MAX_DEPTH];
        unsigned int channels[MMSAddress::MAX_DEPTH];
        unsigned int depth;
    };
    struct IncludeAddress {
        bool operator()(const FilterData& entry, const FilterData& query) const;
    };

    static const ChSettingRow m_ChUserLevelSettingTable[];
    static const unsigned int m_ChUserLevelSettingTableSize;
    static const ChTargetRow m_ChUserLevelTargetTable[];
    static const unsigned int m_ChUserLevelTargetTableSize;
    static const char* const m_GenUserLevelSettingTable[GENERAL_NUM];
    static const GenTargetRow m_GenUserLevelTargetTable[];
    static const unsigned int m_GenUserLevelTargetTableSize;
    // The current user's account type that may change rights and types.
    static const char* const ADMINISTRATOR_TYPE;

    UserLevelFilterImplForZQ();
    ~UserLevelFilterImplForZQ() override;

    unsigned int initialize(FieldCollection& collection) override;
    unsigned int refresh() override;
    unsigned int isPermitted(const MMSAddress& address, unsigned char origin) const override;
    unsigned int isPermitted(const char* rootId, const unsigned int* nodes, const unsigned int* channels,
                             unsigned int depth, unsigned char origin) const override;

    const char* getRootId(unsigned int fieldIndex) const;
    unsigned int setFilterForChannel(FilterTargetType group, const TavrinModuleInfo& module);
    unsigned int setFilterForGeneral(GeneralSettingType setting, unsigned int index);
    static void makeFilterData(FilterData& data, const unsigned int* nodes, const unsigned int* channels,
                               unsigned int depth);
    unsigned int addFilterElement(const char* rootId, const unsigned int* nodes, const unsigned int* channels,
                                  unsigned int depth);

    static IUserLevelFilterImpl* make();

private:
    UserLevelFilterImplForZQ(const UserLevelFilterImplForZQ&) = delete;
    UserLevelFilterImplForZQ& operator=(const UserLevelFilterImplForZQ&) = delete;

    bool readCurrentUser(unsigned int& user) const;
    // Whether a query on the root lies at, below or above the node.
    bool reaches(const MMSAddress& node, unsigned int fieldIndex, const char* rootId, const unsigned int* nodes,
                 unsigned int depth) const;
    bool isRightsQuery(const char* rootId, const unsigned int* nodes, unsigned int depth) const;
    bool isPasswordWritable(const unsigned int* channels, unsigned int depth) const;
    bool isAdministrator() const;

    FieldCollection* m_Collection;
    std::map<std::string, std::vector<FilterData>> m_FilterLists;
    MMSAddress m_ChSetting[MODULE_TYPE_NUM][2];
    std::vector<MMSAddress> m_ChTarget;  // one per row of the target table
    MMSAddress m_GenSetting[GENERAL_NUM];
    std::vector<MMSAddress> m_GenTarget;  // one per row of the general target table
    MMSAddress m_CurrentUser;
    MMSAddress m_Rights;       // "UserAccount/ZQ/UserLevel" of the Security field
    MMSAddress m_AccountType;  // "UserAccount/ZQ/Account/UserType"
    MMSAddress m_Password;     // "UserAccount/ZQ/Account/Password"
    // Set while the current user index names no account: user writes to
    // the filtered roots are refused.
    bool m_NoUser;
};

} // namespace MMSFUNC

#endif
