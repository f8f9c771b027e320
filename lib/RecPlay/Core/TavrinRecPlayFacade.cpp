#include "RecPlay/Core/TavrinRecPlayFacade.h"

#include "RecPlay/Core/IRecPlayData.h"
#include "RecPlay/Core/IRecPlayHost.h"

#include <mutex>

namespace TAVRIN {

namespace {

std::mutex& hostMutex()
{
    static std::mutex s_mutex;
    return s_mutex;
}

std::shared_ptr<RecPlay::IRecPlayHost>& hostSlot()
{
    static std::shared_ptr<RecPlay::IRecPlayHost> s_host;
    return s_host;
}

}  // namespace

void TavrinRecPlayFacade::setHost(RecPlay::IRecPlayHost* host)
{
    // Not owned: the caller keeps it alive while it is set.
    setHost(std::shared_ptr<RecPlay::IRecPlayHost>(host, [](RecPlay::IRecPlayHost*) {}));
}

void TavrinRecPlayFacade::setHost(const std::shared_ptr<RecPlay::IRecPlayHost>& host)
{
    std::shared_ptr<RecPlay::IRecPlayHost> old;
    {
        std::lock_guard<std::mutex> lock(hostMutex());
        old = hostSlot();
        hostSlot() = host && host.get() != nullptr ? host : nullptr;
    }
    // The old host may be destroyed here, outside the facade's lock.
}

std::shared_ptr<RecPlay::IRecPlayHost> TavrinRecPlayFacade::getHost() const
{
    std::lock_guard<std::mutex> lock(hostMutex());
    return hostSlot();
}

std::shared_ptr<RecPlay::IRecPlayData> TavrinRecPlayFacade::getData() const
{
    std::shared_ptr<RecPlay::IRecPlayHost> host = getHost();
    if (!host) {
        return nullptr;
    }
    RecPlay::IRecPlayData* data = host->getRecPlayData();
    // The data lives as long as its host: share the host's ownership.
    return data != nullptr ? std::shared_ptr<RecPlay::IRecPlayData>(host, data) : nullptr;
}

}  // namespace TAVRIN
