// OS support of the socket objects, over the OS wrapper.
#ifndef VCOM_VCOMSUPPORT_H
#define VCOM_VCOMSUPPORT_H

namespace VCOM {

unsigned int VComGetTaskId(unsigned short* id);
// A mutual-exclusion lock named name; the OS wrapper's result.
unsigned int VComACreSem(unsigned short* id, const char* name);
unsigned int VComDelSem(unsigned short id);
unsigned int VComWaiSem(unsigned short id);
unsigned int VComSigSem(unsigned short id);
// Trace hook of the socket objects; the texts are discarded.
unsigned int VComDebugOutput(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

}  // namespace VCOM

#endif  // VCOM_VCOMSUPPORT_H
