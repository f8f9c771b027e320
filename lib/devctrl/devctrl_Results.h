// Failure codes the broker, the items and the facades share.
#ifndef DEVCTRL_DEVCTRL_RESULTS_H
#define DEVCTRL_DEVCTRL_RESULTS_H

namespace DeviceControl {

constexpr unsigned int kNullArgument = 0x80000002u;
constexpr unsigned int kNoMemory = 0x80000003u;
constexpr unsigned int kNotFound = 0x80000006u;

}  // namespace DeviceControl

#endif  // DEVCTRL_DEVCTRL_RESULTS_H
