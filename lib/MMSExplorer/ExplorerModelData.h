// The explorer's view of the model framework: one parameter, its changes
// and one model, with their only implementations over the model items and
// model cores.
#ifndef MMSEXPLORER_EXPLORERMODELDATA_H
#define MMSEXPLORER_EXPLORERMODELDATA_H

#include <string>
#include <vector>

#include "ModelFramework/IModelDataObserver.h"
#include "UI/GUIWidget/UIResults.h"
#include "jlib/JVariant.h"

namespace ModelFramework {
class IModelData;
class ModelCore;
}  // namespace ModelFramework

namespace UI {

// Explorer value type codes.
constexpr unsigned int kTypeS8 = 1;
constexpr unsigned int kTypeS16 = 2;
constexpr unsigned int kTypeS32 = 4;
constexpr unsigned int kTypeU8 = 8;
constexpr unsigned int kTypeU16 = 16;
constexpr unsigned int kTypeU32 = 32;
constexpr unsigned int kTypeString = 64;
constexpr unsigned int kTypeFloat = 128;
// Lies outside the three masks below, so a mask test on it finds no type.
constexpr unsigned int kTypeNone = 256;
// 1 | 2 | 4: the signed integer types.
constexpr unsigned int kSignedMask = 0x07;
// 8 | 16 | 32: the unsigned integer types.
constexpr unsigned int kUnsignedMask = 0x38;
// 64 | 128: string and float together, so code that treats the two differently has to compare the
// code itself.
constexpr unsigned int kTextMask = 0xC0;

// Just the top bit, the one that failed() tests.
constexpr jerr_t kExplorerFailed = 0x80000000u;

// Only the top bit decides: 0x80000001 is a failure, while 1 is a success that carries a code. A
// comparison with 0 would therefore be too strict.
inline bool failed(jerr_t result) { return (result & 0x80000000u) != 0; }

class IExplorerModelData;

// Adapters keep plain pointers to their observers, so an observer has to unregister before it is
// destroyed.
class IExplorerModelDataObserver {
public:
    // The callback may register or unregister observers and release the adapter, which stays alive
    // until the walk ends. From ExplorerModelData, flags is exactly one of 1, 2, 4, 8 and 16.
    virtual jerr_t dataChanged(const IExplorerModelData& data, unsigned flags) = 0;
    virtual ~IExplorerModelDataObserver() {}
};

class IExplorerModelData {
public:
    virtual ~IExplorerModelData() {}
    virtual jerr_t registerObserver(IExplorerModelDataObserver* observer) = 0;
    virtual jerr_t unregisterObserver(IExplorerModelDataObserver* observer) = 0;
    // Used in place of delete. The adapter may be gone when the call returns, so the pointer must
    // not be used again by a caller that has unregistered.
    virtual jerr_t release() = 0;
    virtual unsigned valueType(unsigned* err) const = 0;
    virtual jerr_t setValue(const JVariant& value) = 0;
    virtual JVariant value(unsigned* err) const = 0;
    virtual JVariant minimumValue(unsigned* err) const = 0;
    virtual JVariant maximumValue(unsigned* err) const = 0;
    virtual JVariant defaultValue(unsigned* err) const = 0;
    virtual std::string address(unsigned* err) const = 0;
    virtual unsigned state() const = 0;
};

class IExplorerModelDataCollection {
public:
    virtual ~IExplorerModelDataCollection() {}
    virtual jerr_t save(const std::string& path) const = 0;
    virtual jerr_t load(const std::string& path) = 0;
    // Each success creates a new adapter, even for an address asked for before, and the caller has
    // to give it back through release. Results have to be tested with failed(), since a success
    // may carry a nonzero code.
    virtual jerr_t getModelData(const std::string& address, IExplorerModelData*& data) const = 0;
    virtual const char* name() const = 0;
    virtual unsigned sizeOfChildNodes(const std::string& address, unsigned* err) const = 0;
    virtual jerr_t childNodeName(const std::string& address, unsigned index, std::string* name) const = 0;
    virtual unsigned sizeOfAddressNumber(const std::string& address, unsigned depth, unsigned* err) const = 0;
};

// Stops observing the adapter and gives it back; data becomes null. A
// refused unregistration is returned and changes nothing.
jerr_t leaveModelData(IExplorerModelData*& data, IExplorerModelDataObserver* observer);

// Stands between two observer chains: it is an observer to the framework item and the observed
// object to the explorer. It must be created with new, because release and notify can delete it.
class ExplorerModelData : public IExplorerModelData, public ModelFramework::IModelDataObserver {
public:
    explicit ExplorerModelData(ModelFramework::IModelData* item);
    ~ExplorerModelData() override;

    jerr_t registerObserver(IExplorerModelDataObserver* observer) override;
    jerr_t unregisterObserver(IExplorerModelDataObserver* observer) override;
    jerr_t release() override;
    unsigned valueType(unsigned* err) const override;
    jerr_t setValue(const JVariant& value) override;
    JVariant value(unsigned* err) const override;
    JVariant minimumValue(unsigned* err) const override;
    JVariant maximumValue(unsigned* err) const override;
    JVariant defaultValue(unsigned* err) const override;
    std::string address(unsigned* err) const override;
    unsigned state() const override;

    unsigned int dataChanged(const ModelFramework::IModelData& item, unsigned int flags) override;

private:
    // Copying is ruled out because two adapters holding the same item would both release it.
    ExplorerModelData(const ExplorerModelData&) = delete;
    ExplorerModelData& operator=(const ExplorerModelData&) = delete;
    // May delete the adapter at its end, so a caller must not touch any member afterwards.
    void notify(unsigned flags);
    bool unobserved() const;

    // Set once by the constructor, may be null, and is released by the destructor.
    ModelFramework::IModelData* m_modelData;
    // True while notify walks the list. It changes what unregisterObserver and release do and
    // stops a second walk from starting inside the first.
    bool m_notifying;
    // A release that came during a notice takes effect after it.
    bool m_releaseAfterNotice;
    // Entries of observers that leave during a notice are cleared, not
    // removed, so the walk neither skips nor calls them; compacted after.
    std::vector<IExplorerModelDataObserver*> m_observers;
};

// Only borrows the core, which therefore has to outlive the collection. Adapters it hands out do
// not refer back to it.
class ExplorerModelDataCollection : public IExplorerModelDataCollection {
public:
    explicit ExplorerModelDataCollection(ModelFramework::ModelCore* core);

    jerr_t save(const std::string& path) const override;
    jerr_t load(const std::string& path) override;
    jerr_t getModelData(const std::string& address, IExplorerModelData*& data) const override;
    const char* name() const override;
    unsigned sizeOfChildNodes(const std::string& address, unsigned* err) const override;
    jerr_t childNodeName(const std::string& address, unsigned index, std::string* name) const override;
    unsigned sizeOfAddressNumber(const std::string& address, unsigned depth, unsigned* err) const override;

private:
    ModelFramework::ModelCore* m_modelCore;
};

}  // namespace UI

#endif
