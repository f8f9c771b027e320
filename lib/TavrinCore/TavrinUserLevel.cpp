/*
 * Answers whether the current console user may change a channel or use a general function, from
 * rights parameters stored per account. initializeUserLevel builds one Module, binds its parameter
 * addresses, locks the console when a login is needed and then installs g_access. Questions hold
 * g_state shared, find the current account and read a right through a bound address;
 * initialisation and finalisation hold g_state exclusively. The helpers in the unnamed namespace
 * take no lock and, where they use g_module, expect the caller to hold g_state with a module
 * present.
 */
#include "TavrinCore/TavrinUserLevel.h"

#include "MMSFunc/config/mmsf_ConfigFunctions.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/config/mmsf_UserLevelFilterImplForZQ.h"
#include "MMSFunc/config/mmsf_UserLevelImplForZQ.h"
#include "MMSFunc/mmsf_ImplFactory.h"
#include "MMSFunc/mmsf_ExclusiveUserLevel.h"
#include "MMSFunc/mmsf_ExclusiveUserLevelFilter.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "MMSFunc/mmsf_RecursiveMutex.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinInternal.h"
#include "WMSG/WarningRequest.h"
#include "jlib/jlib_log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <new>
#include <shared_mutex>
#include <string>

namespace TAVRIN {

// Bit r of a mask stands for the ChannelUserLevel with value r, so 0x141 for DCA means bits 0, 6
// and 8: name, fader and other. The row position is also the index into Module::target and
// Module::withSend.
const UserLevelKind kUserLevelKinds[kUserLevelKindNum] = {
    {"InputChannel", "Input", 40, 0x177, false}, {"StInChannel", "StIn", 4, 0x177, false},
    {"FxRtnChannel", "FxRtn", 4, 0x179, true},   {"Group", "Group", 16, 0x1FF, false},
    {"Mix", "Mix", 8, 0x1D9, true},              {"StMix", "StMix", 12, 0x1D9, true},
    {"Stereo", "Stereo", 2, 0x1D9, false},       {"Mono", "Mono", 1, 0xD1, true},
    {"DCA", "DCA", 8, 0x141, false},             {"Matrix", "Matrix", 4, 0xD1, true},
};

// A row's position is the GeneralUserLevel value callers pass, so reordering rows changes which
// right they ask for. The account dump also needs the four scene list and library rows to come
// first.
const GeneralUserLevelRow kGeneralUserLevels[kGeneralUserLevelNum] = {
    {"SceneList/Edit", "SceneList Edit"},
    {"SceneList/Recall", "SceneList Recall"},
    {"Library/Edit", "Library Edit"},
    {"Library/Recall", "Library Recall"},
    {"General/AutomixerGroupBypass", "General AutomixerGroupBypass"},
    {"General/StereoLink", "General StereoLink"},
    {"General/MonitorDelay", "General MonitorDelay"},
    {"General/MuteGroupName", "General MuteGroupName"},
    {"General/MuteGroupMaster", "General MuteGroupMaster"},
    {"General/Oscillator", "General Oscillator"},
    {"General/48V", "General 48V"},
    {"General/BusSetup", "General BusSetup"},
    {"General/MuteSafe", "General MuteSafe"},
    {"General/Network", "General Network"},
    {"General/OmniOut", "General OmniOut"},
    {"General/RecallSafe", "General RecallSafe"},
    {"General/SlotSetup", "General SlotSetup"},
    {"General/Time", "General Time"},
    {"General/Brightness", "General Brightness"},
    {"General/CustomFaderBank", "General CustomFB"},
    {"General/UserDefinedControls", "General UDControls"},
    {"General/FileLoad", "General FileLoad"},
    {"General/Preference", "General Preference"},
};

namespace {

const unsigned int kStaticSetup = 4;
const unsigned int kSecurity = 5;
const unsigned int kVolatile = 6;
// Levels of the rights addresses: the account, then the channel or bank.
const unsigned int kAccountLevel = 2;
const unsigned int kIndexLevel = 3;
const char* const kRights = "UserAccount/ZQ/UserLevel/";
const char* const kAccount = "UserAccount/ZQ/Account/";

// Members are destroyed in reverse order, so the addresses, the filter and the user levels go
// before the lock and the collection they were initialised with. Keep those two first.
struct Module {
    MMSFUNC::FieldCollectionForZQ collection;
    MMSFUNC::RecursiveMutex lock{"UserLevelFilter"};
    MMSFUNC::ExclusiveUserLevel userLevel;
    MMSFUNC::ExclusiveUserLevelFilter filter;
    MMSFUNC::MMSAddress currentUser;
    MMSFUNC::MMSAddress consoleLock;
    MMSFUNC::MMSAddress target[kUserLevelKindNum];
    MMSFUNC::MMSAddress withSend[kUserLevelKindNum];
    MMSFUNC::MMSAddress general[kGeneralUserLevelNum];
    std::atomic<bool> loginPending{false};
};

// Questions share the module; initialisation and finalisation take it whole.
std::shared_timed_mutex g_state;
// Null except between initializeUserLevel and finalizeUserLevel. g_access holds no state and looks
// at this pointer on each rights question, so it can outlive a module.
Module* g_module = nullptr;
TavrinUserLevelFacade g_access;

// Not plain "bind": a call with a std::string argument would find std::bind
// by argument-dependent lookup wherever <functional> is included before.
bool bindUserLevelAddress(MMSFUNC::MMSAddress& address, unsigned int field, const std::string& path)
{
    // Built in a local so that a failed binding leaves the caller's address as it was. Callers
    // ignore the result, because the rights reads test isValid later and refuse.
    MMSFUNC::MMSAddress made;
    if ((made.setAddress(&g_module->collection, field, nullptr, path.c_str()) & kFailed) != 0 || !made.isValid()) {
        J_DBGBRK();
        return false;
    }
    address = made;
    return true;
}

// Reads a bound address for one account and index, on a copy of its own so
// that concurrent questions never share the indices.
bool read(const MMSFUNC::MMSAddress& bound, unsigned int account, unsigned int index, unsigned int& value)
{
    if (!bound.isValid()) {
        return false;
    }
    MMSFUNC::MMSAddress address(bound);
    if ((address.setCh(kAccountLevel, account) & kFailed) != 0 || (address.setCh(kIndexLevel, index) & kFailed) != 0) {
        return false;
    }
    JVariant read;
    if ((address.getValue(read) & kFailed) != 0) {
        return false;
    }
    value = read.toUInt32();
    return true;
}

bool currentUser(unsigned int& account)
{
    JVariant value;
    if (!g_module->currentUser.isValid() || (g_module->currentUser.getValue(value) & kFailed) != 0) {
        return false;
    }
    account = value.toUInt32();
    return true;
}

std::string accountText(unsigned int account, const char* name)
{
    MMSFUNC::MMSAddress address(&g_module->collection, kSecurity, nullptr, (std::string(kAccount) + name).c_str());
    (void)address.setCh(kAccountLevel, account);
    JVariant value;
    (void)address.getValue(value);
    const char* text = value.toString();
    return text != nullptr ? text : "";
}

// The node name must match a table row exactly. On a match kindIndex also picks the bound
// addresses and id is the index handed to read. When no row matches, kindIndex ends as
// kUserLevelKindNum, past the end of those arrays, and must not be used.
const UserLevelKind* kindOf(const TavrinChInfo& channel, unsigned int& kindIndex, unsigned int& id)
{
    std::string node;
    if (channel.getStringAddressAndCh(node, id) != 0) {
        return nullptr;
    }
    for (kindIndex = 0; kindIndex < kUserLevelKindNum; ++kindIndex) {
        if (node == kUserLevelKinds[kindIndex].node) {
            return &kUserLevelKinds[kindIndex];
        }
    }
    return nullptr;
}

void printf(IUserLevelConsole& console, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;
void printf(IUserLevelConsole& console, const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    (void)std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    console.print(text);
}

}  // namespace

unsigned int initializeUserLevel()
{
    // Held to the end, so no question can see a module whose addresses are only partly bound. A
    // second call fails and leaves the running module alone.
    std::unique_lock<std::shared_timed_mutex> hold(g_state);
    if (g_module != nullptr) {
        return kFailed;
    }
    // The console family's user levels and filter behind the shared owners.
    MMSFUNC::ImplFactory<MMSFUNC::IUserLevelImpl>::set(&MMSFUNC::UserLevelImplForZQ::make);
    MMSFUNC::ImplFactory<MMSFUNC::IUserLevelFilterImpl>::set(&MMSFUNC::UserLevelFilterImplForZQ::make);
    // Owned here until both initialisations succeed, so a failure frees it and g_module stays
    // null.
    std::unique_ptr<Module> module(new (std::nothrow) Module());
    if (module == nullptr || (module->userLevel.initialize(module->collection, &module->lock) & kFailed) != 0 ||
        (module->filter.initialize(module->collection, &module->lock) & kFailed) != 0) {
        return kFailed;
    }
    // Published before the binding because bindUserLevelAddress and accountText reach the
    // collection through g_module.
    g_module = module.release();
    (void)bindUserLevelAddress(g_module->currentUser, kStaticSetup, "UserAccount/CurrentUserIndex");
    (void)bindUserLevelAddress(g_module->consoleLock, kVolatile, "ConsoleLock/Lock");
    for (unsigned int k = 0; k < kUserLevelKindNum; ++k) {
        const std::string node = std::string(kRights) + kUserLevelKinds[k].node;
        (void)bindUserLevelAddress(g_module->target[k], kSecurity, node + "/Target");
        if (kUserLevelKinds[k].withSend) {
            (void)bindUserLevelAddress(g_module->withSend[k], kSecurity, node + "/WithSend");
        }
    }
    for (unsigned int g = 0; g < kGeneralUserLevelNum; ++g) {
        (void)bindUserLevelAddress(g_module->general[g], kSecurity,
                                   std::string(kRights) + kGeneralUserLevels[g].parameter);
    }
    unsigned int account = 0;
    const bool known = currentUser(account);
    // The password is read only when the user is known. A known account with an empty password
    // starts without the lock, and loginPending stays false.
    if (!known || !accountText(account, "Password").empty()) {
        // A user we cannot tell, or one with a password: locked until a login.
        g_module->loginPending = true;
        (void)g_module->consoleLock.setValue(JVariant(1u));
    }
    // Installed last: the lock write above happens while g_state is held exclusively, and filter()
    // would try to take the same mutex again on this thread.
    MMSFUNC::setUserLevelAccess(&g_access);
    return 0;
}

unsigned int finalizeUserLevel()
{
    std::unique_lock<std::shared_timed_mutex> hold(g_state);
    // Detached only if still ours, so another installed access is kept. The exclusive hold has
    // already waited for running questions to finish before the module is deleted.
    if (MMSFUNC::userLevelAccess() == &g_access) {
        MMSFUNC::setUserLevelAccess(nullptr);
    }
    if (g_module != nullptr) {
        (void)g_module->collection.releaseAll();
        delete g_module;
        g_module = nullptr;
    }
    return 0;
}

unsigned int cyclicCheckUserLevel()
{
    std::shared_lock<std::shared_timed_mutex> hold(g_state);
    return g_module != nullptr ? 0 : kFailed;
}

bool needStartupLogin()
{
    std::shared_lock<std::shared_timed_mutex> hold(g_state);
    return g_module != nullptr && g_module->loginPending;
}

unsigned int executeStartupLogin()
{
    MMSFUNC::MMSAddress lock;
    {
        std::shared_lock<std::shared_timed_mutex> hold(g_state);
        if (g_module == nullptr) {
            return kFailed;
        }
        // The exchange lets just one of several callers go on to unlock; the others, and calls
        // when no login was pending, return 0 without writing.
        if (!g_module->loginPending.exchange(false)) {
            return 0;
        }
        lock = g_module->consoleLock;
    }
    // Written outside the hold: the write asks this module's filter.
    (void)lock.setValue(JVariant(0u));
    return 0;
}

unsigned int debugPrintUserAccountInfo(IUserLevelConsole& console, unsigned int account)
{
    std::shared_lock<std::shared_timed_mutex> hold(g_state);
    if (g_module == nullptr) {
        return kFailed;
    }
    for (const char* name : {"UserName", "UserType", "Comment"}) {
        printf(console, "%*s: %s\n", -10, name, accountText(account, name).c_str());
    }
    printf(console, "-------------------------------\n");
    printf(console, "%*s: %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s\n", -10, "", -4, "NAME", -2, "HA", -5, "INSEL", -6,
           "FX/GEQ", -4, "PROC", -4, "SEND", -5, "FADER", -8, "GAIN/PHY", -5, "OTHER", -8, "WITHSEND");
    for (unsigned int k = 0; k < kUserLevelKindNum; ++k) {
        const UserLevelKind& kind = kUserLevelKinds[k];
        for (unsigned int ch = 0; ch < kind.count; ++ch) {
            // Both start at 0 because a read that fails writes nothing: a target that cannot be
            // read shows as 0 marks, an unreadable send right as '-'.
            unsigned int target = 0;
            unsigned int send = 0;
            (void)read(g_module->target[k], account, ch, target);
            const bool hasSend = kind.withSend && read(g_module->withSend[k], account, ch, send);
            char marks[10];
            for (unsigned int r = 0; r < 9; ++r) {
                // '-' means the kind has no such right. For DCA, mask 0x141, a stored 0x41 gives
                // 1-----1-0: bits 0 and 6 granted, bit 8 withheld.
                marks[r] = (kind.mask & (1u << r)) == 0 ? '-' : ((target >> r) & 1u) != 0 ? '1' : '0';
            }
            marks[9] = !hasSend ? '-' : send != 0 ? '1' : '0';
            printf(console, "%*s %*u: %*c %*c %*c %*c %*c %*c %*c %*c %*c %*c\n", -7, kind.label, 2, ch, -4,
                   marks[0], -2, marks[1], -5, marks[2], -6, marks[3], -4, marks[4], -4, marks[5], -5, marks[6], -8,
                   marks[7], -5, marks[8], -8, marks[9]);
        }
    }
    for (unsigned int g = 0; g < kGeneralUserLevelNum; ++g) {
        // The first four rows, scene list and library, have a value for each of two banks; the
        // second is printed with an empty label. The bank is what isPermitted takes as index.
        const unsigned int banks = g < 4 ? 2 : 1;
        for (unsigned int bank = 0; bank < banks; ++bank) {
            unsigned int value = 0;
            (void)read(g_module->general[g], account, bank, value);
            printf(console, "%*s: %u\n", -20, bank == 0 ? kGeneralUserLevels[g].label : "", value);
        }
    }
    return 0;
}

// The pointer leads into the module and the hold ends on return, so it must not be used after
// finalizeUserLevel. Null when there is no module.
MMSFUNC::ExclusiveUserLevel* TavrinUserLevelFacade::userLevel()
{
    std::shared_lock<std::shared_timed_mutex> hold(g_state);
    return g_module != nullptr ? &g_module->userLevel : nullptr;
}

MMSFUNC::IUserLevelFilter* TavrinUserLevelFacade::filter()
{
    std::shared_lock<std::shared_timed_mutex> hold(g_state);
    return g_module != nullptr ? &g_module->filter : nullptr;
}

bool TavrinUserLevelFacade::isPermitted(const TavrinChInfo& channel, ChannelUserLevel right)
{
    std::shared_lock<std::shared_timed_mutex> hold(g_state);
    // Before the user levels exist no write is filtered either: nothing to refuse.
    if (g_module == nullptr) {
        return true;
    }
    // A value above 10 names no right, and from 32 on it would make the shift at the end
    // undefined, so it is refused before any lookup.
    if (right > CHANNEL_USER_LEVEL_ALL) {
        return false;
    }
    unsigned int kindIndex = 0;
    unsigned int id = 0;
    const UserLevelKind* kind = kindOf(channel, kindIndex, id);
    if (kind == nullptr) {
        // No channel, or one without rights parameters (the monitor bus):
        // nothing to restrict.
        return true;
    }
    if (right == CHANNEL_USER_LEVEL_WITH_SEND && !kind->withSend) {
        return true;  // the kind has no send right to withhold
    }
    unsigned int account = 0;
    unsigned int value = 0;
    const MMSFUNC::MMSAddress& bound =
        right == CHANNEL_USER_LEVEL_WITH_SEND ? g_module->withSend[kindIndex] : g_module->target[kindIndex];
    if (!currentUser(account) || !read(bound, account, id, value)) {
        return false;
    }
    if (right == CHANNEL_USER_LEVEL_WITH_SEND) {
        return value != 0;
    }
    if (right == CHANNEL_USER_LEVEL_ALL) {
        // Needs each bit the kind has, but does not look at the send right. Mono, mask 0xD1: 0x1D1
        // passes, 0x51 fails because bit 7 is missing.
        return (value & kind->mask) == kind->mask;
    }
    // A right outside the mask is refused whatever is stored. For DCA, mask 0x141, the HA right is
    // bit 1, so even 0x1FF gives 0.
    return ((value & kind->mask) & (1u << right)) != 0;
}

bool TavrinUserLevelFacade::isPermitted(GeneralUserLevel right, unsigned int index)
{
    std::shared_lock<std::shared_timed_mutex> hold(g_state);
    // Before the user levels exist, and for a right this console does not
    // know, there is nothing to withhold.
    if (g_module == nullptr || right >= kGeneralUserLevelNum) {
        return true;
    }
    unsigned int account = 0;
    unsigned int value = 0;
    // The value counts only after the account and the address have been read; a failure at either
    // step refuses. index selects the bank, as in the dump.
    return currentUser(account) && read(g_module->general[right], account, index, value) && value != 0;
}

// Takes no lock, so it works with or without a module; the outcome of the request is not reported.
unsigned int TavrinUserLevelFacade::sendWarningMessage()
{
    (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
    return 0;
}

}  // namespace TAVRIN
