// The effect root of the console's own descriptor loaded into a real
// parameter field, served through the model framework, and a collection in
// front of it that records every write (address, value, user level) and can
// refuse writes to chosen addresses.
#ifndef FXAPI_TESTS_FXTESTSUPPORT_H
#define FXAPI_TESTS_FXTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "MMS/Core/Field.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "ModelFramework/IModelDataObserver.h"
#include "ModelFramework/ModelCore.h"
#include "ModelFramework/ModelCoreCollection.h"

namespace fxtest {

// Used for both the field's subscription in loadRoot and the ModelCore built over that field, so
// the two name the same subscriber. It shares its bit pattern with the general failure code, but
// is an id, not a result.
constexpr unsigned int kGuiSubscriber = 0x80000000u;

// Only the top bit decides: 0x80000000 and 0x80000007 are failures, while 0 and nonzero codes
// below 0x80000000 count as success.
inline bool failed(unsigned int rc)
{
    return (rc & 0x80000000u) != 0;
}

// A path that cannot be opened gives an empty string rather than an error, which is why loadRoot
// tests the text for emptiness.
inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A field with the descriptor file's root, subscribed by the GUI.
inline std::unique_ptr<MMS::IField> loadRoot(const char* root)
{
    // The root "FX" reads mms_FX.xml from ZQ_DESCRIPTOR_DIR, a macro the build has to define as a
    // string.
    const std::string text = readFile(std::string(ZQ_DESCRIPTOR_DIR) + "/mms_" + root + ".xml");
    std::unique_ptr<MMS::Field> field(new (std::nothrow) MMS::Field(nullptr, nullptr, nullptr, nullptr, nullptr));
    // The order of these conditions matters: an empty text or a null field stops the chain before
    // Parse uses them, and subscribe runs only on a field that parsed. The sizes count the
    // terminating zero, so "mms_Test" with its 8 characters is passed as 9.
    if (text.empty() || !field ||
        failed(MMS::XmlParser::Parse(field.get(), "mms_Test", 9, root, static_cast<unsigned int>(std::strlen(root) + 1),
                                     text.c_str(), static_cast<unsigned int>(text.size() + 1),
                                     MMS::BUILD_OPTION_FINISH)) ||
        failed(field->subscribe(0, kGuiSubscriber, 1, false))) {
        return nullptr;
    }
    // This release() hands over ownership without freeing; from here the caller's IField pointer
    // owns the field.
    return std::unique_ptr<MMS::IField>(field.release());
}

// One attempted write, whether it was refused or not. The value is the variant's toInt32() even
// for text, and text stays empty when the variant is not text.
struct Write {
    std::string address;
    int value;
    std::string text;
    unsigned char userLevel;
};

// Declared ahead because RecordingData keeps a reference to it. RecordingData's setValue and
// release use the collection's members, so they are defined below the collection.
class RecordingCollection;

// A data object in front of the real one; observers hear it as the data.
class RecordingData : public ModelFramework::IModelData, public ModelFramework::IModelDataObserver {
public:
    // The address is stored as a copy, but owner and inner are references, so the collection must
    // outlive each data object it hands out.
    RecordingData(RecordingCollection& owner, ModelFramework::IModelData& inner, std::string address)
        : m_owner(owner), m_inner(inner), m_address(std::move(address))
    {
    }

    unsigned int state() const override { return m_inner.state(); }
    bool isUserLevelPermitted(ModelFramework::uint8 tag) const override { return m_inner.isUserLevelPermitted(tag); }
    unsigned int valueType(unsigned int* err) const override { return m_inner.valueType(err); }
    const char* address(unsigned int* err) const override { return m_inner.address(err); }
    size_t addressSize(unsigned int* err) const override { return m_inner.addressSize(err); }
    unsigned int chVector(std::vector<unsigned int>& out) const override { return m_inner.chVector(out); }
    unsigned int setValue(const JVariant& value, ModelFramework::uint8 tag) override;
    JVariant value(bool clearChanged, ModelFramework::uint8* tagOut, unsigned int* err) const override
    {
        return m_inner.value(clearChanged, tagOut, err);
    }
    JVariant defaultValue(unsigned int* err) const override { return m_inner.defaultValue(err); }
    JVariant nominalValue(unsigned int* err) const override { return m_inner.nominalValue(err); }
    JVariant minimumValue(unsigned int* err) const override { return m_inner.minimumValue(err); }
    JVariant maximumValue(unsigned int* err) const override { return m_inner.maximumValue(err); }
    unsigned int scalingValue(unsigned int* err) const override { return m_inner.scalingValue(err); }
    JVariant stepValue(unsigned int* err) const override { return m_inner.stepValue(err); }
    unsigned int kind(unsigned int* err) const override { return m_inner.kind(err); }
    // The inner object sees a single observer, this wrapper, however many are registered here. The
    // inner result is dropped and 0 returned. An observer registered twice is listed twice and
    // called twice per change.
    unsigned int registerObserver(ModelFramework::IModelDataObserver& observer) override
    {
        // Tested before the push_back, since afterwards the list is never empty and the wrapper
        // would not attach itself to the inner object.
        if (m_observers.empty()) {
            (void)m_inner.registerObserver(*this);
        }
        m_observers.push_back(&observer);
        return 0;
    }
    // Removes the first match only, so an observer registered twice has to unregister twice. When
    // the last one leaves, the wrapper detaches from the inner object; an observer not in the list
    // gets 0x80000000.
    unsigned int unregisterObserver(ModelFramework::IModelDataObserver& observer) override
    {
        for (auto it = m_observers.begin(); it != m_observers.end(); ++it) {
            if (*it == &observer) {
                // The erase invalidates the iterator, so the loop must be left before its next
                // increment.
                m_observers.erase(it);
                if (m_observers.empty()) {
                    (void)m_inner.unregisterObserver(*this);
                }
                return 0;
            }
        }
        return 0x80000000u;
    }
    unsigned int release() override;
    // Passes on *this in place of the inner object, so observers can compare the reference with
    // the object they registered on.
    unsigned int dataChanged(const ModelFramework::IModelData&, unsigned int reason) override
    {
        // A copy is walked because a callback may register or unregister observers, which would
        // invalidate iterators into m_observers.
        const std::vector<ModelFramework::IModelDataObserver*> observers = m_observers;
        for (ModelFramework::IModelDataObserver* observer : observers) {
            (void)observer->dataChanged(*this, reason);
        }
        return 0;
    }

private:
    RecordingCollection& m_owner;
    // Held by reference, yet this wrapper is the one that gives it back, in release().
    ModelFramework::IModelData& m_inner;
    std::string m_address;
    // Not owned; observers have to unregister before they are destroyed.
    std::vector<ModelFramework::IModelDataObserver*> m_observers;
};

// Wraps only the data objects looked up by text address. Calls that take a number address go
// straight to the inner collection, so their writes are neither logged nor refused.
class RecordingCollection : public ModelFramework::IModelDataCollection {
public:
    explicit RecordingCollection(ModelFramework::IModelDataCollection& inner) : m_inner(inner) {}

    // In the order of the calls, refused attempts included. Nothing here empties it, so a test
    // clears it between steps.
    std::vector<Write> writes;
    // Compared with the exact text given to getModelData, so an entry must be spelled the way the
    // code under test spells the address.
    std::set<std::string> refused;  // addresses whose writes fail
    // Raised by a successful text lookup and lowered by release(), so a value above 0 after use
    // means an object was not given back.
    int live = 0;                   // data objects handed out and not released

    const char* name() const override { return m_inner.name(); }
    bool isNodeAddress(const char* text, size_t length) const override { return m_inner.isNodeAddress(text, length); }
    unsigned int getModelData(ModelFramework::IModelData*& out, const char* text, size_t length) override
    {
        ModelFramework::IModelData* inner = nullptr;
        out = nullptr;
        const unsigned int rc = m_inner.getModelData(inner, text, length);
        // A success code that comes with a null object is turned into 0x80000000, so for the
        // caller success means out is set.
        if (failed(rc) || inner == nullptr) {
            return failed(rc) ? rc : 0x80000000u;
        }
        // The address is built from text and length and needs no terminating zero. The wrapper
        // lives on the heap and must be ended with release(), not delete.
        out = new RecordingData(*this, *inner, std::string(text, length));
        ++live;
        return rc;
    }
    unsigned int getModelData(ModelFramework::IModelData*& out, const unsigned int* number, size_t words) override
    {
        return m_inner.getModelData(out, number, words);
    }
    unsigned int setValue(const unsigned int* number, size_t words, const JVariant& value,
                          ModelFramework::uint8 tag) override
    {
        return m_inner.setValue(number, words, value, tag);
    }
    JVariant value(const unsigned int* number, size_t words, bool clearChanged, ModelFramework::uint8* tagOut,
                   unsigned int* err) const override
    {
        return m_inner.value(number, words, clearChanged, tagOut, err);
    }
    unsigned int depthOfNumberAddress(const unsigned int* number, size_t words) const override
    {
        return m_inner.depthOfNumberAddress(number, words);
    }
    unsigned int sizeOfAddressNumber(const unsigned int* number, size_t words, unsigned int level,
                                     unsigned int* err) const override
    {
        return m_inner.sizeOfAddressNumber(number, words, level, err);
    }
    unsigned int setAddressNumber(unsigned int* number, size_t words, unsigned int level,
                                  unsigned int value) const override
    {
        return m_inner.setAddressNumber(number, words, level, value);
    }
    unsigned int addressNumber(const unsigned int* number, size_t words, unsigned int level,
                               unsigned int* err) const override
    {
        return m_inner.addressNumber(number, words, level, err);
    }
    size_t numberAddressSize(unsigned int* err) const override { return m_inner.numberAddressSize(err); }
    unsigned int stringToNumber(unsigned int* number, size_t words, const char* text, size_t bound) const override
    {
        return m_inner.stringToNumber(number, words, text, bound);
    }
    unsigned int sizeOfChildNodes(const char* text, size_t bound, unsigned int* err) const override
    {
        return m_inner.sizeOfChildNodes(text, bound, err);
    }
    const char* childNodeName(const char* text, size_t length, unsigned int index, size_t* nameSize,
                              unsigned int* err) const override
    {
        return m_inner.childNodeName(text, length, index, nameSize, err);
    }
    unsigned int childNodeNumberSize(const char* text, size_t length, unsigned int index,
                                     unsigned int* err) const override
    {
        return m_inner.childNodeNumberSize(text, length, index, err);
    }
    bool isEqualNode(const unsigned int* a, const unsigned int* b) const override { return m_inner.isEqualNode(a, b); }
    unsigned int registerNodeObserver(ModelFramework::IModelNodeObserver& observer, const unsigned int* number,
                                      size_t words) override
    {
        return m_inner.registerNodeObserver(observer, number, words);
    }
    unsigned int unregisterNodeObserver(ModelFramework::IModelNodeObserver& observer, const unsigned int* number,
                                        size_t words) override
    {
        return m_inner.unregisterNodeObserver(observer, number, words);
    }

private:
    ModelFramework::IModelDataCollection& m_inner;
};

inline unsigned int RecordingData::setValue(const JVariant& value, ModelFramework::uint8 tag)
{
    bool isText = false;
    const char* text = value.toString(&isText);
    // Logged before the refusal check, so a test can see that a refused write was tried. The text
    // pointer is used only when toString reported text.
    m_owner.writes.push_back({m_address, value.toInt32(), isText ? text : "", tag});
    // The inner object is not called, so the parameter keeps its old value. The code has the top
    // bit set and failed() reports it.
    if (m_owner.refused.count(m_address) != 0) {
        return 0x80000007u;
    }
    return m_inner.setValue(value, tag);
}

inline unsigned int RecordingData::release()
{
    // Detaches while the inner object is still held, so that it keeps no pointer to a wrapper
    // about to be deleted.
    if (!m_observers.empty()) {
        (void)m_inner.unregisterObserver(*this);
        m_observers.clear();
    }
    (void)m_inner.release();
    // The count goes down before the delete, because m_owner is itself a member and no member may
    // be touched afterwards.
    --m_owner.live;
    delete this;
    return 0;
}

// The real effect root behind the recording collection.
class FxTree {
public:
    // The core is built on the loaded field, so the field comes first, and the model name is added
    // before the core is installed under it. If loading fails, core stays null.
    FxTree()
    {
        field = loadRoot("FX");
        if (field) {
            core.reset(new ModelFramework::ModelCore(*field, true, nullptr, kGuiSubscriber));
            (void)models.addModelName("/FX");
            (void)models.installModel(*core, "/FX");
        }
    }
    // Uninstalls while both core and models still exist; the members are destroyed only after this
    // body.
    ~FxTree()
    {
        if (core) {
            (void)models.uninstallModel(*core);
        }
    }
    // The core is created exactly when the field loaded, so a true result also means notify(),
    // which dereferences core, may be called.
    bool ready() const { return field != nullptr; }

    // Direct reads and writes of the tree, as another client would.
    JVariant get(const std::string& address)
    {
        ModelFramework::IModelData* data = nullptr;
        // A missing address gives a default JVariant, not an error, so number() and text() return
        // whatever that converts to.
        if (failed(models.getModelData(data, address.c_str(), address.size())) || data == nullptr) {
            return JVariant();
        }
        // Read before the release, after which data must not be used.
        JVariant value = data->value(false, nullptr, nullptr);
        (void)data->release();
        return value;
    }
    int number(const std::string& address) { return get(address).toInt32(); }
    std::string text(const std::string& address)
    {
        bool ok = false;
        // The variant is kept in a local because t may point into it until the return statement
        // copies the characters.
        const JVariant value = get(address);
        const char* t = value.toString(&ok);
        return ok ? t : "";
    }
    // Goes to models directly and at level 0, so it leaves no entry in a recording collection
    // placed in front of the tree.
    unsigned int set(const std::string& address, const JVariant& value)
    {
        ModelFramework::IModelData* data = nullptr;
        if (failed(models.getModelData(data, address.c_str(), address.size())) || data == nullptr) {
            return 0x80000000u;
        }
        const unsigned int rc = data->setValue(value, 0);
        (void)data->release();
        return rc;
    }
    // The GUI's timer: the changed parameters reach their observers.
    void notify() { (void)core->notify(); }

    // The order of these three members matters: they are destroyed in reverse, so the core goes
    // before the field it was built on.
    std::unique_ptr<MMS::IField> field;
    std::unique_ptr<ModelFramework::ModelCore> core;
    ModelFramework::ModelCoreCollection models;
};

}  // namespace fxtest

#endif  // FXAPI_TESTS_FXTESTSUPPORT_H
