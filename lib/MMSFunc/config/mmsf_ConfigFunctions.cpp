/*
 * Answers the library's product-specific questions by passing each on to a field, a registered
 * object or a system call. Value reads go to the address's own field, except that a registered
 * source takes over defaults. Write permission and its refusal warning both go through the
 * registered user-level object. The two registrations are the only state, and each question reads
 * them afresh, so a new registration takes effect from the next call.
 */
#include "MMSFunc/config/mmsf_ConfigFunctions.h"

#include <atomic>

#include "MMS/Core/IField.h"
#include "MMSFunc/mmsf_IDefaultValueSource.h"
#include "MMSFunc/mmsf_IUserLevelAccess.h"
#include "MMSFunc/mmsf_IUserLevelFilter.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TMS/AbstractMessage.h"
#include "oswrap/oswrap.h"

namespace MMSFUNC {

namespace {

// Atomic so that registration may happen while other threads ask. The pointer is not owned, and
// the atomic does not keep its object alive, so a registered object must outlast any call still
// using it.
std::atomic<IUserLevelAccess*> g_UserLevelAccess{nullptr};
std::atomic<IDefaultValueSource*> g_DefaultValueSource{nullptr};

unsigned int descriptorDefault(JVariant& value, const MMSAddress& address)
{
    // Results with the top bit set are folded into one failure code: 0x80000005 becomes
    // 0x80000000, while 1 stays 1.
    const unsigned int rc = address.field()->getPrmDefFast(&value, address.rootId(), address.addrVector(),
                                                           address.chVector(), address.vectorLen());
    return (rc & 0x80000000u) != 0 ? 0x80000000u : rc;
}

} // namespace

void setUserLevelAccess(IUserLevelAccess* access)
{
    g_UserLevelAccess.store(access);
}

IUserLevelAccess* userLevelAccess()
{
    return g_UserLevelAccess.load();
}

void setDefaultValueSource(IDefaultValueSource* source)
{
    g_DefaultValueSource.store(source);
}

unsigned int flushStorage()
{
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)message.addData("CommandName", "FlushStorage");
    return message.sendWithWaiting("DeviceControl");
}

unsigned int getLocalSubscribeId()
{
    // Starts at 0, which is what the caller gets if the lookup writes nothing.
    unsigned short id = 0;
    (void)oswrap_GetTskId(&id);
    return id;
}

unsigned int getMMSValueDeligate(unsigned int opeType, JVariant& value, const MMSAddress& address,
                                 unsigned char* changed, unsigned char clearMark, unsigned int subscriberId)
{
    MMS::IField* field = address.field();
    // This guards every branch below, including descriptorDefault, which uses the field without a
    // check of its own.
    if (field == nullptr || !address.isValid()) {
        return 0x80000000u;
    }
    switch (opeType) {
    case MMSAddress::GET_VALUE:
        return field->getPrmFast(&value, changed, address.rootId(), address.addrVector(), address.chVector(),
                                 address.vectorLen(), clearMark, subscriberId);
    case MMSAddress::GET_DEFAULT: {
        // Loaded once into a local, so the null test and the call see the same source even if it
        // is replaced in between.
        IDefaultValueSource* source = g_DefaultValueSource.load();
        return source != nullptr ? source->getDefaultValue(value, address) : descriptorDefault(value, address);
    }
    case MMSAddress::GET_MINIMUM:
        return field->getPrmMinFast(&value, address.rootId(), address.addrVector(), address.vectorLen());
    case MMSAddress::GET_MAXIMUM:
        return field->getPrmMaxFast(&value, address.rootId(), address.addrVector(), address.vectorLen());
    default:
        return 0x80000000u;
    }
}

bool isUserLevelPermittedCore(const MMSAddress& address, unsigned char origin)
{
    IUserLevelAccess* access = g_UserLevelAccess.load();
    IUserLevelFilter* filter = access != nullptr ? access->filter() : nullptr;
    return filter == nullptr || filter->isPermitted(address, origin);
}

unsigned int sendUserLevelWarning()
{
    IUserLevelAccess* access = g_UserLevelAccess.load();
    if (access != nullptr) {
        (void)access->sendWarningMessage();
    }
    return 0;
}

} // namespace MMSFUNC
