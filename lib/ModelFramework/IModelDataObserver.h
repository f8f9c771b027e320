#ifndef MODELFRAMEWORK_IMODELDATAOBSERVER_H
#define MODELFRAMEWORK_IMODELDATAOBSERVER_H

namespace ModelFramework {

class IModelData;

// Hears of changes of one data object (reason NOTIFY_VALUE_CHANGED or
// NOTIFY_MODEL_CHANGED).
class IModelDataObserver {
public:
    virtual unsigned int dataChanged(const IModelData& data, unsigned int reason) = 0;
    virtual ~IModelDataObserver() {}
};

} // namespace ModelFramework

#endif
