// Hears of a change of a node that it registered on: the node's address
// with the channel indices of the change, and reason 1.
#ifndef MMSFUNC_MMSF_IMODELOBSERVER_H
#define MMSFUNC_MMSF_IMODELOBSERVER_H

namespace MMSFUNC {

class MMSAddress;

class IModelObserver {
public:
    virtual unsigned int onNodeChanged(const MMSAddress& address, unsigned int reason) = 0;

protected:
    ~IModelObserver() {}
};

} // namespace MMSFUNC

#endif
