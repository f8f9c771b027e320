#include "SCPServer/ScpCore/ScpDefs.h"

#include <atomic>

#include "oswrap/oswrap.h"

namespace SCP {

namespace {

const char* const kErrorNames[] = {
    "InternalError", "UnknownCommand", "UnsupportedCommand", "WrongFormat", "InvalidArgument",
    "UnknownAddress", "UnknownEventID", "TooLongCommand", "AccessDenied", "ReadOnly",
    "NoPermission", "Overload", "Overflow", "Clipped",
};

// The server's and the clients' threads read it, a host sets it: a console
// that runs both in one process shares it.
std::atomic<unsigned char> g_scpHeap{0};

}  // namespace

const char* scpErrorName(uint32_t errorId)
{
    const uint32_t number = errorId & 0x7FFFFFFFu;
    if (number >= sizeof(kErrorNames) / sizeof(kErrorNames[0])) {
        return kErrorNames[0];
    }
    return kErrorNames[number];
}

JLIB::HeapId getScpHeapId() { return JLIB::HeapId(g_scpHeap.load(std::memory_order_relaxed)); }
void setScpHeapId(JLIB::HeapId heap) { g_scpHeap.store(heap.getValue(), std::memory_order_relaxed); }

uint32_t scpOverrideError(uint32_t current, uint32_t candidate)
{
    const bool currentError = scpIsError(current);
    const bool candidateError = scpIsError(candidate);
    if (currentError != candidateError) {
        return currentError ? current : candidate;
    }
    if (currentError) {
        return (candidate & 0x7FFFFFFFu) < (current & 0x7FFFFFFFu) ? candidate : current;
    }
    return candidate > current ? candidate : current;
}

uint32_t ScpGetTaskId(unsigned short* id)
{
    if (id == nullptr) {
        return 0x80000000u;
    }
    *id = 0;
    return oswrap_GetTskId(id) == 0 ? 0 : 0x80000000u;
}

unsigned int ScpDebugOutput(const char*, ...) { return 0; }
unsigned int ScpWDebugOutput(const wchar_t*, ...) { return 0; }

}  // namespace SCP
