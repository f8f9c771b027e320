// The application's default data: the default of a parameter address, from
// the application's own table first, else the descriptor default. The
// application core registers it here (setDefaultValueSource); without one
// the descriptor default at the address's channels is used.
#ifndef MMSFUNC_MMSF_IDEFAULTVALUESOURCE_H
#define MMSFUNC_MMSF_IDEFAULTVALUESOURCE_H

#include "jlib/JVariant.h"

namespace MMSFUNC {

class MMSAddress;

class IDefaultValueSource {
public:
    virtual ~IDefaultValueSource() {}
    virtual unsigned int getDefaultValue(JVariant& value, const MMSAddress& address) = 0;
};

} // namespace MMSFUNC

#endif
