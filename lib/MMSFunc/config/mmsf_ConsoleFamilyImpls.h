// Makes the console family's implementations the ones the generic library
// items, user levels and library filters create. Called once at start-up.
#ifndef MMSFUNC_CONFIG_MMSF_CONSOLEFAMILYIMPLS_H
#define MMSFUNC_CONFIG_MMSF_CONSOLEFAMILYIMPLS_H

namespace MMSFUNC {

unsigned int installConsoleFamilyImpls();

} // namespace MMSFUNC

#endif
