/*
 * Thin layer that turns the OS wrapper's results into the unsigned codes used by the socket
 * objects.
 */
#include "VCom/VComSupport.h"

#include "oswrap/oswrap.h"

namespace VCOM {

unsigned int VComGetTaskId(unsigned short* id) { return static_cast<unsigned int>(oswrap_GetTskId(id)); }

unsigned int VComACreSem(unsigned short* id, const char* name)
{
    if (id == nullptr) {
        return 0x80000000u;
    }
    T_OSF_CSEM cs{};
    // The semaphore starts free with a maximum of one, so one task holds it at a time and a nested
    // wait by the holder blocks.
    cs.isemcnt = 1;
    cs.maxsem = 1;
    cs.name = name;
    return static_cast<unsigned int>(oswrap_AcreSem(id, &cs));
}

unsigned int VComDelSem(unsigned short id) { return static_cast<unsigned int>(oswrap_DelSem(id)); }

unsigned int VComWaiSem(unsigned short id)
{
    (void)oswrap_WaiSem(id);
    // The wrapper's result is dropped, so callers cannot detect a failed wait.
    return 0;
}

unsigned int VComSigSem(unsigned short id)
{
    (void)oswrap_SigSem(id);
    return 0;
}

unsigned int VComDebugOutput(const char* format, ...)
{
    (void)format;
    return 0;
}

}  // namespace VCOM
