// The field that the application creates: a Base worker behind the field's
// lock object. Every operation takes the lock parts it needs (ctrl 1, get 2,
// set 4, ctrl and set 5), calls the worker and returns its result.
#ifndef MMS_CORE_FIELD_H
#define MMS_CORE_FIELD_H

#include "MMS/Core/Base.h"
#include "MMS/Core/FieldFacade.h"

namespace MMS {

class Field : public FieldFacade<Base, Field> {
public:
    // The lock object is not owned; null means no locking at all.
    Field(IEventFlagTrigger* trigger, IMutex* mutex, ISharedMemory* structure, ISharedMemory* values,
          ISharedMemory* tasks);
    ~Field() override;

    // Operations of the facade beyond the interface.
    virtual unsigned int recoveryRoot(const char* root, const sharedRootInfo& info, unsigned char mode)
    {
        MutexLock lock(m_Mutex, kCtrlSet);
        return m_Worker.recoveryRoot(root, info, mode);
    }
    // Receiving half of a copy between fields.
    virtual unsigned int copyDstPrm(const char* root, const sharedRootInfo& info, unsigned char mode,
                                    unsigned int taskId)
    {
        return receiveCopy(root, info, mode, taskId);
    }
    // Unlocked body of the copy into another field.
    virtual unsigned int _copyPrm(const char* srcRoot, IField* dstField, const char* dstRoot, unsigned char mode,
                                  unsigned int taskId)
    {
        return sendCopy(srcRoot, dstField, dstRoot, mode, taskId);
    }
};

}  // namespace MMS

#endif  // MMS_CORE_FIELD_H
