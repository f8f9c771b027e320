#include "RecPlay/Core/TavrinRecPlayFacade.h"

#include <atomic>

#include "RecPlay/Core/IRecPlayHost.h"

namespace TAVRIN {

namespace {
std::atomic<RecPlay::IRecPlayHost*> g_Host{nullptr};
}

void TavrinRecPlayFacade::setHost(RecPlay::IRecPlayHost* host)
{
    g_Host.store(host);
}

RecPlay::IRecPlayHost* TavrinRecPlayFacade::getHost() const
{
    return g_Host.load();
}

RecPlay::IRecPlayData* TavrinRecPlayFacade::getData() const
{
    RecPlay::IRecPlayHost* host = g_Host.load();
    return host != nullptr ? host->getRecPlayData() : nullptr;
}

}  // namespace TAVRIN
