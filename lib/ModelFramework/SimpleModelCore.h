// A model over a flat table of parameters offered by an ISimpleModelAccess
// provider: one word addresses a parameter (its number in the table), and
// the provider's change calls reach the entry's data object.
#ifndef MODELFRAMEWORK_SIMPLEMODELCORE_H
#define MODELFRAMEWORK_SIMPLEMODELCORE_H

#include <string>
#include <vector>

#include "ModelFramework/IModelDataCollection.h"
#include "ModelFramework/IPrivate_ModelDataInterface.h"
#include "ModelFramework/ISimpleModelAccessCallback.h"

namespace ModelFramework {

// Pointers and references are all this header needs of both types, so declarations are enough.
class ISimpleModelAccess;
class Private_ModelData;

// The three bases face three sides: clients use the collection interface, each Private_ModelData
// is built with a reference to this core, and the provider holds it as its callback. The core
// keeps a bare pointer to the provider, which must therefore stay alive until finalize or until
// another provider is bound.
class SimpleModelCore : public IModelDataCollection,
                        public IPrivate_ModelDataInterface,
                        public ISimpleModelAccessCallback {
public:
    // One table entry. Null means that no data object is attached at present: none was requested
    // yet, or the last one was released or detached.
    struct ModelDataTableItem {
        Private_ModelData* data = nullptr;
    };

    SimpleModelCore();
    // Owners call finalize first; the table goes without telling its objects.
    ~SimpleModelCore() override;

    // May be called again to bind another provider without a finalize in between. It returns 0 on
    // every path.
    unsigned int initialize(ISimpleModelAccess& access);
    // Can be repeated: a second call finds an empty table and has nothing to detach.
    unsigned int finalize();
    // Fails with ERR_INVALIDARG when no provider is bound and with ERR_OUTOFRANGE for a number
    // past the provider's count.
    unsigned int notify(unsigned int number);
    // Each writes 0 to err first; 0xFFFFFFFF with err set on failure.
    unsigned int findAddress(const char* text, size_t length, unsigned int& err) const;
    // Reads only number[0], but words must not be 0.
    unsigned int findAddress(const unsigned int* number, size_t words, unsigned int& err) const;

    // Empty before the first initialize and kept through finalize. The pointer is good until the
    // next initialize assigns the name again.
    const char* name() const override { return m_Name.c_str(); }
    // A flat table has parameters but no inner nodes, so no address names a node.
    bool isNodeAddress(const char*, size_t) const override { return false; }
    unsigned int getModelData(IModelData*& out, const char* text, size_t length) override;
    unsigned int getModelData(IModelData*& out, const unsigned int* number, size_t words) override;
    unsigned int setValue(const unsigned int* number, size_t words, const JVariant& value, uint8 tag) override;
    // clearChanged has no effect in this class; tagOut is handed to the provider.
    JVariant value(const unsigned int* number, size_t words, bool clearChanged, uint8* tagOut,
                   unsigned int* err) const override;
    // Returns a depth and not an error code: 1 for an address that is found, 0 for any failure.
    unsigned int depthOfNumberAddress(const unsigned int* number, size_t words) const override;
    unsigned int sizeOfAddressNumber(const unsigned int* number, size_t words, unsigned int level,
                                     unsigned int* err) const override;
    // Accepts levels 0 and 1 alike; both write the first word.
    unsigned int setAddressNumber(unsigned int* number, size_t words, unsigned int level,
                                  unsigned int value) const override;
    unsigned int addressNumber(const unsigned int* number, size_t words, unsigned int level,
                               unsigned int* err) const override;
    size_t numberAddressSize(unsigned int* err) const override;
    unsigned int stringToNumber(unsigned int* number, size_t words, const char* text, size_t bound) const override;
    unsigned int sizeOfChildNodes(const char* text, size_t bound, unsigned int* err) const override;
    const char* childNodeName(const char* text, size_t length, unsigned int index, size_t* nameSize,
                              unsigned int* err) const override;
    unsigned int childNodeNumberSize(const char* text, size_t length, unsigned int index,
                                     unsigned int* err) const override;
    bool isEqualNode(const unsigned int* a, const unsigned int* b) const override;
    unsigned int registerNodeObserver(IModelNodeObserver& observer, const unsigned int* number, size_t words) override;
    unsigned int unregisterNodeObserver(IModelNodeObserver& observer, const unsigned int* number,
                                        size_t words) override;

    unsigned int valueType(const unsigned int* number, size_t words, unsigned int* err) const override;
    JVariant defaultValue(const unsigned int* number, size_t words, unsigned int* err) const override;
    JVariant nominalValue(const unsigned int* number, size_t words, unsigned int* err) const override;
    JVariant minimumValue(const unsigned int* number, size_t words, unsigned int* err) const override;
    JVariant maximumValue(const unsigned int* number, size_t words, unsigned int* err) const override;
    unsigned int scalingValue(const unsigned int* number, size_t words, unsigned int* err) const override;
    JVariant stepValue(const unsigned int* number, size_t words, unsigned int* err) const override;
    unsigned int kind(const unsigned int* number, size_t words, unsigned int* err) const override;
    unsigned int release(const unsigned int* number, size_t words, IModelData* data) override;

    // Entry point for the provider, which received this object through setCallback in initialize.
    unsigned int onSimpleModelDataChanged(unsigned int number) override { return notify(number); }

private:
    // A copy would share the raw object pointers, while the provider and the data objects would go
    // on referring to the first core.
    SimpleModelCore(const SimpleModelCore&) = delete;
    SimpleModelCore& operator=(const SimpleModelCore&) = delete;

    // Needs a bound provider, but checks n against the table itself.
    unsigned int makeData(IModelData*& out, unsigned int n);
    // Detaches the data objects of the items from `first` on.
    void detachFrom(size_t first);
    // Attribute read of the provider: the null value without access, the
    // lookup's error, or the provider's value.
    template <typename Read>
    JVariant readAttribute(const unsigned int* number, size_t words, unsigned int* err, bool checkAccess,
                           Read read) const;
    // Common argument check of the child node calls, which accept index 0 only.
    unsigned int checkText(const char* text, size_t length, unsigned int index, unsigned int& err) const;

    // Not owned. Null marks the unbound state that the methods test for.
    ISimpleModelAccess* m_Access;
    std::string m_Name;
    // Indexed by parameter number and sized by initialize, so it can differ from the provider's
    // present count. The pointers in it are not deleted by the core.
    std::vector<ModelDataTableItem> m_Table;
};

} // namespace ModelFramework

#endif
