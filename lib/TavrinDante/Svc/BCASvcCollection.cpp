#include "TavrinDante/Svc/BCASvcCollection.h"

#include "jlib/jlib_log.h"

namespace BCA {

namespace {
constexpr uint32_t kFailed = 0x80000000u;
bool validType(unsigned type) { return type < BCA_SVC_NUM; }
}  // namespace

std::mutex BCASvcCollection::s_Lock;
BCASvcCollection::Slot BCASvcCollection::s_BCASvcInst[BCA_SVC_NUM] = {};

uint32_t BCASvcCollection::registerSvcThread(BCA_SVC_TYPE type, uint16_t threadId, IBCASvc& service)
{
    if (!validType(type) || threadId == 0) {
        return kFailed;
    }
    uint16_t registered;
    {
        std::lock_guard<std::mutex> hold(s_Lock);
        Slot& slot = s_BCASvcInst[type];
        if (slot.threadId == 0 && slot.service == nullptr) {
            slot.threadId = threadId;
            slot.service = &service;
            return 0;
        }
        registered = slot.threadId;
    }
    J_DEVICELOG("!! type %d already registered:  threadId %d->%d\n", static_cast<int>(type),
                static_cast<int>(registered), static_cast<int>(threadId));
    return kFailed;
}

uint32_t BCASvcCollection::discardSvcThread(BCA_SVC_TYPE type)
{
    if (validType(type)) {
        std::lock_guard<std::mutex> hold(s_Lock);
        s_BCASvcInst[type] = Slot{0, nullptr};
    }
    return 0;
}

IBCASvc* BCASvcCollection::getSvcPtr(uint16_t threadId)
{
    std::lock_guard<std::mutex> hold(s_Lock);
    for (const Slot& slot : s_BCASvcInst) {
        if (slot.threadId == threadId) {
            return slot.service;
        }
    }
    return nullptr;
}

IBCASvc* BCASvcCollection::getSvcPtr(BCA_SVC_TYPE type)
{
    if (!validType(type)) {
        return nullptr;
    }
    IBCASvc* service;
    {
        std::lock_guard<std::mutex> hold(s_Lock);
        service = s_BCASvcInst[type].service;
    }
    if (service == nullptr) {
        J_DEVICELOG("[E] type %d not registered\n", static_cast<int>(type));
    }
    return service;
}

uint16_t BCASvcCollection::getSvcThreadId(BCA_SVC_TYPE type)
{
    if (!validType(type)) {
        return 0;
    }
    uint16_t id;
    {
        std::lock_guard<std::mutex> hold(s_Lock);
        id = s_BCASvcInst[type].threadId;
    }
    if (id == 0) {
        J_DEVICELOG("[E] type %d not registered\n", static_cast<int>(type));
    }
    return id;
}

}  // namespace BCA
