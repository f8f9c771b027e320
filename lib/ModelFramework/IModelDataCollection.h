/*
 * Defines the abstract interface through which callers work with one model by address. A text
 * address is turned into an array of unsigned int words by stringToNumber, in a buffer sized by
 * numberAddressSize, and the calls that take number and words then use that array. getModelData
 * accepts either form and yields an object to be given back with its own release. The interface
 * holds no data, and kindOf is the one operation with a body, built on getModelData.
 */
#ifndef MODELFRAMEWORK_IMODELDATACOLLECTION_H
#define MODELFRAMEWORK_IMODELDATACOLLECTION_H

#include <cstddef>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/ModelFrameworkTypes.h"
#include "jlib/JVariant.h"

namespace ModelFramework {

class IModelData;
class IModelNodeObserver;

// One model: data objects by text or numeric address, values, address
// conversion, child nodes and node observers.
class IModelDataCollection {
public:
    // The framework's result codes, also reachable through the interface.
    static constexpr unsigned int ERR_INVALIDARG = ModelFramework::ERR_INVALIDARG;
    // The right-hand side needs its qualifier: a bare name there would mean the member being
    // declared.
    static constexpr unsigned int ERR_NOTPARAMETER = ModelFramework::ERR_NOTPARAMETER;
    static constexpr unsigned int ERR_SHORTOFBUFF = ModelFramework::ERR_SHORTOFBUFF;
    static constexpr unsigned int ERR_NOMEMORY = ModelFramework::ERR_NOMEMORY;
    static constexpr unsigned int ERR_NULLPOINTER = ModelFramework::ERR_NULLPOINTER;
    static constexpr unsigned int ERR_NOMODEL = ModelFramework::ERR_NOMODEL;
    static constexpr unsigned int ERR_OUTOFRANGE = ModelFramework::ERR_OUTOFRANGE;
    static constexpr unsigned int ERR_FILEOPEN = ModelFramework::ERR_FILEOPEN;

    virtual const char* name() const = 0;
    virtual bool isNodeAddress(const char* text, size_t length) const = 0;
    virtual unsigned int getModelData(IModelData*& out, const char* text, size_t length) = 0;
    virtual unsigned int getModelData(IModelData*& out, const unsigned int* number, size_t words) = 0;
    // The kind a data object of the address reports (0 for a node, or when
    // the address names nothing). This asks such an object; a collection
    // that can read the kind without making one overrides it.
    virtual unsigned int kindOf(const unsigned int* number, size_t words)
    {
        // Starts as null in case an implementation leaves out untouched; the test below then
        // covers both a failure code and a missing object.
        IModelData* data = nullptr;
        if (isERR(getModelData(data, number, words)) || data == nullptr) {
            return 0;
        }
        // The kind is read before release, since the object may delete itself there. A failed read
        // goes unreported, as the err argument is null.
        const unsigned int kind = data->kind(nullptr);
        (void)data->release();
        return kind;
    }
    virtual unsigned int setValue(const unsigned int* number, size_t words, const JVariant& value, uint8 tag) = 0;
    virtual JVariant value(const unsigned int* number, size_t words, bool clearChanged, uint8* tagOut,
                           unsigned int* err) const = 0;
    virtual unsigned int depthOfNumberAddress(const unsigned int* number, size_t words) const = 0;
    virtual unsigned int sizeOfAddressNumber(const unsigned int* number, size_t words, unsigned int level,
                                             unsigned int* err) const = 0;
    virtual unsigned int setAddressNumber(unsigned int* number, size_t words, unsigned int level,
                                          unsigned int value) const = 0;
    virtual unsigned int addressNumber(const unsigned int* number, size_t words, unsigned int level,
                                       unsigned int* err) const = 0;
    // Counts unsigned int words, not bytes, as words does elsewhere in this interface.
    virtual size_t numberAddressSize(unsigned int* err) const = 0;
    virtual unsigned int stringToNumber(unsigned int* number, size_t words, const char* text, size_t bound) const = 0;
    virtual unsigned int sizeOfChildNodes(const char* text, size_t bound, unsigned int* err) const = 0;
    // ModelCore returns a buffer of its own that its next call overwrites, so callers should copy
    // a name they want to keep.
    virtual const char* childNodeName(const char* text, size_t length, unsigned int index, size_t* nameSize,
                                      unsigned int* err) const = 0;
    virtual unsigned int childNodeNumberSize(const char* text, size_t length, unsigned int index,
                                             unsigned int* err) const = 0;
    // Takes no word count, so both arrays must be complete addresses of this model.
    virtual bool isEqualNode(const unsigned int* a, const unsigned int* b) const = 0;
    virtual unsigned int registerNodeObserver(IModelNodeObserver& observer, const unsigned int* number,
                                              size_t words) = 0;
    virtual unsigned int unregisterNodeObserver(IModelNodeObserver& observer, const unsigned int* number,
                                                size_t words) = 0;
    virtual ~IModelDataCollection() {}
};

} // namespace ModelFramework

#endif
