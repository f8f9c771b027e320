// A model over parameter addresses: model address texts with channel
// indices ("MuteMaster:1/On:0") become parameter addresses, observers hang
// at nodes, and notify tells them of the changes marked for a subscriber.
#ifndef MMSFUNC_MMSF_IMODELCORE_H
#define MMSFUNC_MMSF_IMODELCORE_H

namespace MMSFUNC {

class IModelObserver;
class MMSAddress;

class IModelCore {
public:
    virtual const char* name() const = 0;
    virtual unsigned int getModelAddress(MMSAddress& address, const char* text) = 0;
    virtual unsigned int registerObserver(IModelObserver* observer, const MMSAddress& address) = 0;
    virtual unsigned int unregisterObserver(IModelObserver* observer, const MMSAddress& address) = 0;
    virtual unsigned int notify(unsigned int subscriber) = 0;
    virtual ~IModelCore() {}
};

} // namespace MMSFUNC

#endif
