// The three-part lock of a field: get, set and control.
#ifndef MMS_CORE_IMUTEX_H
#define MMS_CORE_IMUTEX_H

namespace MMS {

class IMutex {
public:
    virtual unsigned int getPrmLock() = 0;
    virtual unsigned int getPrmUnlock() = 0;
    virtual unsigned int getPrmTryLock() = 0;
    virtual unsigned int setPrmLock() = 0;
    virtual unsigned int setPrmUnlock() = 0;
    virtual unsigned int setPrmTryLock() = 0;
    virtual unsigned int ctrlLock() = 0;
    virtual unsigned int ctrlUnlock() = 0;
    virtual unsigned int ctrlTryLock() = 0;
    virtual ~IMutex() {}
};

}  // namespace MMS

#endif  // MMS_CORE_IMUTEX_H
