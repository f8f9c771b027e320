/*
 * Hands the application's trigger, lock and memories to the locked facade, mutex first.
 */
#include "MMS/Core/Field.h"

namespace MMS {

Field::Field(IEventFlagTrigger* trigger, IMutex* mutex, ISharedMemory* structure, ISharedMemory* values,
             ISharedMemory* tasks)
    : FieldFacade(mutex, trigger, structure, values, tasks)
{
}

Field::~Field() {}

}  // namespace MMS
