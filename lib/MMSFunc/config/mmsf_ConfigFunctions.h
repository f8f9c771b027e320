// The product's decisions that this library calls as free functions: who
// subscribes, how a value, default or limit is read, whether the current
// user may write and how a refusal is shown, and the storage flush.
#ifndef MMSFUNC_CONFIG_MMSF_CONFIGFUNCTIONS_H
#define MMSFUNC_CONFIG_MMSF_CONFIGFUNCTIONS_H

#include "jlib/JVariant.h"

namespace MMSFUNC {

class IDefaultValueSource;
class IUserLevelAccess;
class MMSAddress;

// Sends "FlushStorage" to the thread "DeviceControl", retrying while its
// ring is full; the send's result.
unsigned int flushStorage();
// The calling task's 16-bit id, widened.
unsigned int getLocalSubscribeId();
// Type 0 current value, 1 default, 2 minimum, 3 maximum; other types
// 0x80000000 with the value untouched.
unsigned int getMMSValueDeligate(unsigned int opeType, JVariant& value, const MMSAddress& address,
                                 unsigned char* changed, unsigned char clearMark, unsigned int subscriberId);
// The current filter's answer; true while there is no filter.
bool isUserLevelPermittedCore(const MMSAddress& address, unsigned char origin);
// Raises "WMID_PERMISSION_DENIED" through the registered user levels; 0.
unsigned int sendUserLevelWarning();

// Registration points of the application core (null: none).
void setUserLevelAccess(IUserLevelAccess* access);
IUserLevelAccess* userLevelAccess();
void setDefaultValueSource(IDefaultValueSource* source);

} // namespace MMSFUNC

#endif
