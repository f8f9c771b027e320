#ifndef MODELFRAMEWORK_IMODELNODEOBSERVER_H
#define MODELFRAMEWORK_IMODELNODEOBSERVER_H

#include <cstddef>

namespace ModelFramework {

class IModelDataCollection;

// Hears of every change below a node, whatever the channel index; the
// address is the full numeric address in the calling model's form.
class IModelNodeObserver {
public:
    virtual unsigned int dataChanged(const IModelDataCollection& model, const unsigned int* number, size_t words,
                                     unsigned int reason) = 0;
    virtual ~IModelNodeObserver() {}
};

} // namespace ModelFramework

#endif
