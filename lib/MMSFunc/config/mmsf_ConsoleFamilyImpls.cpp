/*
 * Registers the make functions of the console classes with the factories of their interfaces;
 * objects created before this call are not affected.
 */
#include "MMSFunc/config/mmsf_ConsoleFamilyImpls.h"

#include "MMSFunc/config/mmsf_LibraryFilterImplForZQ.h"
#include "MMSFunc/config/mmsf_LibraryItemImplForZQ.h"
#include "MMSFunc/config/mmsf_UserLevelFilterImplForZQ.h"
#include "MMSFunc/config/mmsf_UserLevelImplForZQ.h"
#include "MMSFunc/mmsf_ImplFactory.h"

namespace MMSFUNC {

unsigned int installConsoleFamilyImpls()
{
    ImplFactory<ILibraryItemImpl>::set(LibraryItemImplForZQ::make);
    ImplFactory<IUserLevelImpl>::set(UserLevelImplForZQ::make);
    ImplFactory<IUserLevelFilterImpl>::set(UserLevelFilterImplForZQ::make);
    // The extra template argument selects a separate factory, so this leaves the plain
    // ISceneFilterImpl one alone.
    ImplFactory<ISceneFilterImpl, IMPL_LIBRARY_FILTER>::set(LibraryFilterImplForZQ::make);
    return 0;
}

} // namespace MMSFUNC
