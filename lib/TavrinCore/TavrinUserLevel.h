// User levels: the process-wide user-level data and filter, the start-up
// login, and the rights questions of the stateless facade. Before the user
// levels are initialised, and for a channel or general right that has no
// rights parameter, nothing is withheld; a right the tree cannot answer for
// a known kind (an address the descriptors lack) is refused.
#ifndef TAVRINCORE_TAVRINUSERLEVEL_H
#define TAVRINCORE_TAVRINUSERLEVEL_H

#include "MMSFunc/mmsf_IUserLevelAccess.h"

namespace MMSFUNC {
class ExclusiveUserLevel;
class ExclusiveUserLevelFilter;
}  // namespace MMSFUNC

namespace TAVRIN {

class TavrinChInfo;

enum ChannelUserLevel : unsigned int {
    CHANNEL_USER_LEVEL_NAME = 0,
    CHANNEL_USER_LEVEL_HA = 1,
    CHANNEL_USER_LEVEL_INSEL = 2,
    CHANNEL_USER_LEVEL_FX_GEQ = 3,
    CHANNEL_USER_LEVEL_PROC = 4,
    CHANNEL_USER_LEVEL_SEND = 5,
    CHANNEL_USER_LEVEL_FADER = 6,
    CHANNEL_USER_LEVEL_GAIN_PHY = 7,
    CHANNEL_USER_LEVEL_OTHER = 8,
    CHANNEL_USER_LEVEL_WITH_SEND = 9,
    CHANNEL_USER_LEVEL_ALL = 10
};

// 0 to 22, in the order of kGeneralUserLevels.
typedef unsigned int GeneralUserLevel;

struct UserLevelKind {
    const char* node;   // the kind's node below "UserAccount/ZQ/UserLevel"
    const char* label;  // row label of the account dump
    unsigned int count;
    unsigned int mask;  // the channel rights that exist for the kind
    bool withSend;
};
struct GeneralUserLevelRow {
    const char* parameter;  // below "UserAccount/ZQ/UserLevel/"
    const char* label;
};
const unsigned int kUserLevelKindNum = 10;
const unsigned int kGeneralUserLevelNum = 23;
extern const UserLevelKind kUserLevelKinds[kUserLevelKindNum];
extern const GeneralUserLevelRow kGeneralUserLevels[kGeneralUserLevelNum];

// Where the account dump goes, one formatted piece at a time.
class IUserLevelConsole {
public:
    virtual ~IUserLevelConsole() {}
    virtual void print(const char* text) = 0;
};

unsigned int initializeUserLevel();
unsigned int finalizeUserLevel();
unsigned int cyclicCheckUserLevel();
bool needStartupLogin();
unsigned int executeStartupLogin();
// The account's data and rights; the password is never printed.
unsigned int debugPrintUserAccountInfo(IUserLevelConsole& console, unsigned int account);

class TavrinUserLevelFacade : public MMSFUNC::IUserLevelAccess {
public:
    TavrinUserLevelFacade() {}
    ~TavrinUserLevelFacade() override {}

    MMSFUNC::ExclusiveUserLevel* userLevel();
    MMSFUNC::IUserLevelFilter* filter() override;
    bool isPermitted(const TavrinChInfo& channel, ChannelUserLevel right);
    bool isPermitted(GeneralUserLevel right, unsigned int index);
    unsigned int sendWarningMessage() override;
};

}  // namespace TAVRIN

#endif
