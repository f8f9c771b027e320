/*
 * Answers refresh, paste and uncache with a soft assertion and then 0, so the caller is told of no
 * failure.
 */
#include "MMSFunc/config/mmsf_GlobalPasteImplForZQ.h"

#include "jlib/jlib_log.h"

namespace MMSFUNC {

unsigned int GlobalPasteImplForZQ::refresh(bool)
{
    J_DBGBRK();
    return 0;
}

unsigned int GlobalPasteImplForZQ::paste(const char*)
{
    J_DBGBRK();
    return 0;
}

unsigned int GlobalPasteImplForZQ::uncache()
{
    J_DBGBRK();
    return 0;
}

} // namespace MMSFUNC
