// The data object on its own (over a recording model), the free functions
// and the scoped handle.
#include <algorithm>
#include <vector>

#include "MMSFunc/config/mmsf_ConfigFunctions.h"
#include "MMSFunc/mmsf_IUserLevelAccess.h"
#include "MMSFunc/mmsf_IUserLevelFilter.h"
#include "ModelFramework/ModelFrameworkFunctions.h"
#include "ModelFramework/ObserverSlots.h"
#include "ModelFramework/Private_ModelData.h"
#include "ModelFramework/TempModelData.h"
#include "ModelTestSupport.h"

namespace test_model_data {

using namespace ModelFramework;
using mftest::DataRecorder;

namespace {

// The model side of a data object: one stored value, releases recorded.
class FakeModel : public IPrivate_ModelDataInterface {
public:
    unsigned int valueType(const unsigned int*, size_t, unsigned int*) const override { return VALUETYPE_INT32; }
    unsigned int setValue(const unsigned int*, size_t, const JVariant& v, uint8 tag) override
    {
        stored = v;
        lastTag = tag;
        ++writes;
        return 0;
    }
    JVariant value(const unsigned int*, size_t, bool, uint8*, unsigned int*) const override { return stored; }
    JVariant defaultValue(const unsigned int*, size_t, unsigned int*) const override { return JVariant(0); }
    JVariant nominalValue(const unsigned int*, size_t, unsigned int*) const override { return JVariant(0); }
    JVariant minimumValue(const unsigned int*, size_t, unsigned int*) const override { return JVariant(-10); }
    JVariant maximumValue(const unsigned int*, size_t, unsigned int*) const override { return JVariant(10); }
    unsigned int scalingValue(const unsigned int*, size_t, unsigned int*) const override { return 10; }
    JVariant stepValue(const unsigned int*, size_t, unsigned int*) const override { return JVariant(2); }
    unsigned int kind(const unsigned int*, size_t, unsigned int* err) const override
    {
        ++kindReads;
        if (err != nullptr) {
            *err = kindFails ? ERR_INVALIDARG : 0;
        }
        return kindFails ? 0 : currentKind;
    }
    bool fixedKinds() const override { return fixed; }
    unsigned int release(const unsigned int*, size_t, IModelData*) override
    {
        ++releases;
        return 0;
    }
    JVariant stored = JVariant(3);
    uint8 lastTag = 0;
    int writes = 0;
    int releases = 0;
    unsigned int currentKind = 4;
    bool kindFails = false;
    bool fixed = false;
    mutable int kindReads = 0;
};

// A user level that refuses every parameter of one root.
class FakeUserLevels : public MMSFUNC::IUserLevelAccess, public MMSFUNC::IUserLevelFilter {
public:
    MMSFUNC::IUserLevelFilter* filter() override { return active ? this : nullptr; }
    unsigned int sendWarningMessage() override
    {
        ++warnings;
        return 0;
    }
    unsigned int initialize(MMSFUNC::FieldCollection&) override { return 0; }
    unsigned int refresh() override { return 0; }
    bool isPermitted(const MMSFUNC::MMSAddress&, unsigned char) const override { return true; }
    bool isPermitted(const char* root, const unsigned int*, const unsigned int*, unsigned int depth,
                     unsigned char) const override
    {
        lastDepth = depth;
        return std::strcmp(root, "Mixing") != 0;
    }
    bool active = true;
    int warnings = 0;
    mutable unsigned int lastDepth = 0;
};

const std::vector<unsigned int> kNumber = {2, 1, 1, 0, 3, 0, 0};

Private_ModelData* make(FakeModel& model, const char* text = "/Mixing/InputChannel:3/Fader:0")
{
    return new Private_ModelData(model, text, kNumber, STATE_PARAMETER);
}

TEST(ModelFrameworkFunctions, ChannelVectorsRootsAndValueTypes)
{
    struct Case {
        const char* text;
        std::vector<unsigned int> channels;
        const char* root;
    };
    const Case cases[] = {
        {"/Mixing/InputChannel:3/Fader:0/Level:0", {3, 0, 0}, "Mixing"},
        {"/Mixing", {}, ""},
        {"/Setup/MuteMaster:12/On:0", {12, 0}, "Setup"},
        {"Node/Only", {}, "ode"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        std::vector<unsigned int> out = {7};
        EXPECT_EQ(0u, getChVector(c.text, out));
        std::vector<unsigned int> expected = {7};
        expected.insert(expected.end(), c.channels.begin(), c.channels.end());
        EXPECT_EQ(expected, out) << c.text;
        EXPECT_EQ(c.root, getRootString(c.text)) << c.text;
    }
    bool known = false;
    for (const ValueTypeRow& row : kValueTypeTable) {
        EXPECT_EQ(row.mask, valueTypeMask(row.treeType, &known));
        EXPECT_TRUE(known);
    }
    EXPECT_EQ(0u, valueTypeMask(0x108, &known));
    EXPECT_FALSE(known);
}

TEST(PrivateModelData, ObserversRegisterOnceAndTheArrayGrows)
{
    FakeModel model;
    Private_ModelData* data = make(model);
    DataRecorder r[6];
    EXPECT_EQ(0u, data->registerObserver(r[0]));
    EXPECT_EQ(1u, data->registerObserver(r[0]));
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(0u, data->registerObserver(r[i]));
    }
    EXPECT_EQ(8u, data->observerCapacity());
    data->unregisterObserver(r[1]);
    data->unregisterObserver(r[2]);
    EXPECT_EQ(0u, data->registerObserver(r[5]));
    EXPECT_EQ(8u, data->observerCapacity());
    data->notify(NOTIFY_VALUE_CHANGED);
    for (int i : {0, 3, 4, 5}) {
        EXPECT_EQ(1u, r[i].calls.size()) << i;
    }
    EXPECT_TRUE(r[1].calls.empty());
    // The object lives while observed; the last release deletes it.
    for (int i : {0, 3, 4, 5}) {
        data->unregisterObserver(r[i]);
    }
    EXPECT_EQ(0, model.releases);
    EXPECT_EQ(0u, data->release());
    EXPECT_EQ(1, model.releases);
}

TEST(PrivateModelData, ObserversChangingDuringNotification)
{
    FakeModel model;
    Private_ModelData* data = make(model);
    DataRecorder a, b, late;
    // Entries are taken from the back: b is walked before a.
    data->registerObserver(a);
    data->registerObserver(b);
    b.action = [&]() {
        data->unregisterObserver(a);
        data->registerObserver(late);
        data->unregisterObserver(b);
        data->release(); // no deletion while notifying
    };
    data->notify(NOTIFY_VALUE_CHANGED);
    EXPECT_EQ(1u, b.calls.size());
    EXPECT_TRUE(a.calls.empty());
    EXPECT_TRUE(late.calls.empty());
    data->notify(NOTIFY_VALUE_CHANGED);
    EXPECT_EQ(1u, late.calls.size());
    // A value change ends with a release: the last observer leaving inside
    // it lets the object go once the walk is over.
    late.action = [&]() { data->unregisterObserver(late); };
    data->notify();
    EXPECT_EQ(1, model.releases);
}

TEST(PrivateModelData, DetachedObjectKeepsItsAddress)
{
    FakeModel model;
    Private_ModelData* data = make(model);
    DataRecorder r;
    data->registerObserver(r);
    EXPECT_EQ(0u, data->clearInterface());
    EXPECT_EQ(ERR_INVALIDARG, data->clearInterface());
    ASSERT_EQ(1u, r.calls.size());
    EXPECT_EQ(NOTIFY_MODEL_CHANGED, r.calls[0].reason);
    unsigned int err = 0;
    EXPECT_EQ(0u, data->scalingValue(&err));
    EXPECT_EQ(ERR_NOMODEL, err);
    EXPECT_STREQ("/Mixing/InputChannel:3/Fader:0", data->address(&err));
    data->unregisterObserver(r);
    data->release();
    EXPECT_EQ(1, model.releases); // the destructor did not tell the model again
}

// The kind is kept only from a model whose kinds are fixed and only once
// read without error; a detached object reports the missing model.
TEST(PrivateModelData, KindIsKeptOnlyFromFixedModels)
{
    struct Case {
        const char* name;
        bool fixed;
        bool firstFails;
        unsigned int secondKind; // what the second read answers
        int reads;               // reads that reached the model
    };
    const Case cases[] = {
        {"fixed: read once", true, false, 4u, 1},
        {"not fixed: read each time", false, false, 7u, 2},
        {"fixed, first read failed: read again", true, true, 7u, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeModel model;
        model.fixed = c.fixed;
        model.kindFails = c.firstFails;
        Private_ModelData* data = make(model);
        DataRecorder r; // keeps the object alive once detached
        data->registerObserver(r);
        unsigned int err = 0;
        const unsigned int first = data->kind(&err);
        EXPECT_EQ(c.firstFails ? ERR_INVALIDARG : 0u, err);
        EXPECT_EQ(c.firstFails ? 0u : 4u, first);
        model.kindFails = false;
        model.currentKind = 7;
        EXPECT_EQ(c.secondKind, data->kind(&err));
        EXPECT_EQ(0u, err);
        EXPECT_EQ(c.reads, model.kindReads);
        EXPECT_EQ(0u, data->clearInterface());
        EXPECT_EQ(0u, data->kind(&err));
        EXPECT_EQ(ERR_NOMODEL, err);
        data->unregisterObserver(r);
        data->release();
    }
}

TEST(PrivateModelData, ShortAddressIsInvalid)
{
    FakeModel model;
    Private_ModelData* data = new Private_ModelData(model, "/Mixing/X:0", {1, 0}, STATE_PARAMETER);
    EXPECT_EQ(STATE_INVALID, data->state());
    EXPECT_EQ(ERR_NOMODEL, data->setValue(JVariant(1), 0));
    data->release();
    EXPECT_EQ(0, model.releases);
}

TEST(PrivateModelData, UserLevelGuardsWrites)
{
    FakeModel model;
    FakeUserLevels levels;
    MMSFUNC::setUserLevelAccess(&levels);
    Private_ModelData* data = make(model);
    EXPECT_FALSE(data->isUserLevelPermitted(0));
    EXPECT_EQ(2u, levels.lastDepth);
    // Same value: refused silently; another value: refused with a warning.
    EXPECT_EQ(ERR_NULLPOINTER, data->setValue(JVariant(3), 0));
    EXPECT_EQ(0, levels.warnings);
    EXPECT_EQ(ERR_NULLPOINTER, data->setValue(JVariant(4), 0));
    EXPECT_EQ(1, levels.warnings);
    EXPECT_EQ(0, model.writes);
    // A text without a root is always permitted, and so is any write
    // while the user levels are not set up.
    Private_ModelData* rootless = make(model, "/Mixing");
    EXPECT_EQ(0u, rootless->setValue(JVariant(5), 9));
    EXPECT_EQ(9, model.lastTag);
    levels.active = false;
    EXPECT_EQ(0u, data->setValue(JVariant(6), 0));
    MMSFUNC::setUserLevelAccess(nullptr);
    data->release();
    rootless->release();
}

TEST(TempModelData, EmptyHandleAnswersNeutrally)
{
    TempModelData empty(nullptr);
    unsigned int err = 0;
    EXPECT_FALSE(empty.isValid());
    EXPECT_EQ(STATE_INVALID, empty.state());
    EXPECT_TRUE(empty.isUserLevelPermitted(0));
    EXPECT_EQ(1u, empty.scalingValue(&err));
    EXPECT_EQ(ERR_NOMODEL, err);
    EXPECT_EQ(1, empty.stepValue(&err).toInt32());
    EXPECT_EQ(nullptr, empty.address(&err));
    EXPECT_EQ(0u, empty.addressSize(&err));
    EXPECT_FALSE(empty.value(false, nullptr, &err).isValid());
    EXPECT_EQ(ERR_NOMODEL, err);
    std::vector<unsigned int> v = {1};
    EXPECT_EQ(ERR_NOMODEL, empty.chVector(v));
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(ERR_NOMODEL, empty.setValue(JVariant(1), 0));
    DataRecorder r;
    EXPECT_EQ(ERR_NOMODEL, empty.registerObserver(r));
    EXPECT_EQ(ERR_NOMODEL, empty.release());
}

TEST(TempModelData, HoldsAndReleasesItsObject)
{
    FakeModel model;
    {
        TempModelData handle(nullptr);
        EXPECT_EQ(0u, handle.initialize(make(model)));
        EXPECT_EQ(3, handle.value(false, nullptr, nullptr).toInt32());
        EXPECT_EQ(0u, handle.setValue(JVariant(8), 0));
        EXPECT_EQ(8, model.stored.toInt32());
        EXPECT_EQ(0u, handle.initialize(make(model)));
        EXPECT_EQ(1, model.releases); // the first one went on the second initialize
        EXPECT_EQ(0u, handle.release());
        EXPECT_EQ(ERR_NOMODEL, handle.release());
        EXPECT_FALSE(handle.isValid());
        handle.initialize(make(model));
    }
    EXPECT_EQ(3, model.releases); // the destructor let the last one go
}

} // namespace

// The array's rules, spelled plainly: a new observer takes the last free
// entry, or the first new one when the array doubles (to 4 from empty); a
// leaving one frees its entry; a walk calls entries in order.
class PlainSlots {
public:
    bool add(int* observer)
    {
        if (std::find(m_Entries.begin(), m_Entries.end(), observer) != m_Entries.end()) {
            return false;
        }
        for (size_t i = m_Entries.size(); i > 0; --i) {
            if (m_Entries[i - 1] == nullptr) {
                m_Entries[i - 1] = observer;
                return true;
            }
        }
        const size_t first = m_Entries.size();
        m_Entries.resize(first == 0 ? 4 : first * 2, nullptr);
        m_Entries[first] = observer;
        return true;
    }
    bool remove(int* observer)
    {
        const auto found = std::find(m_Entries.begin(), m_Entries.end(), observer);
        if (found == m_Entries.end()) {
            return false;
        }
        *found = nullptr;
        return true;
    }
    void clear() { std::fill(m_Entries.begin(), m_Entries.end(), nullptr); }
    std::vector<int*> order() const
    {
        std::vector<int*> held;
        for (int* observer : m_Entries) {
            if (observer != nullptr) {
                held.push_back(observer);
            }
        }
        return held;
    }

private:
    std::vector<int*> m_Entries;
};

TEST(ObserverSlots, ManyObserversKeepTheOrderOfFewAcrossJoinsLeavesAndClears)
{
    // Hundreds of observers on one object, as when every strip of a page
    // watches it: joining, leaving, joining twice, leaving twice, clearing.
    std::vector<int> observers(300);
    ObserverSlots<int> watchers;
    PlainSlots plain;
    unsigned int seed = 7;
    const auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % 1000u;
    };
    for (int step = 0; step < 6000; ++step) {
        int* observer = &observers[next() % observers.size()];
        const unsigned int what = next();
        if (step == 3000) {
            // The cleared entries stay: new observers fill them from the back.
            watchers.clear();
            plain.clear();
        }
        if (what < 550) {
            EXPECT_EQ(plain.add(observer), watchers.add(observer)) << step;
        } else {
            EXPECT_EQ(plain.remove(observer), watchers.remove(observer)) << step;
        }
        const std::vector<int*> held = plain.order();
        EXPECT_EQ(std::find(held.begin(), held.end(), observer) != held.end(), watchers.contains(observer)) << step;
        if (step % 250 == 0) {
            std::vector<int*> walked;
            watchers.walk([&walked](int* held) { walked.push_back(held); });
            EXPECT_EQ(plain.order(), walked) << step;
        }
    }
}

TEST(ObserverSlots, ManyObserversJoiningAndLeavingDuringAWalk)
{
    std::vector<int> observers(200);
    ObserverSlots<int> watchers;
    for (size_t i = 0; i < 150; ++i) {
        ASSERT_TRUE(watchers.add(&observers[i]));
    }
    std::vector<int*> order;
    watchers.walk([&order](int* held) { order.push_back(held); });
    ASSERT_EQ(150u, order.size());
    // At the first call the last one in order leaves and a new one joins:
    // the leaver is not called, the joiner waits for the next walk.
    std::vector<int*> walked;
    watchers.walk([&](int* held) {
        if (walked.empty()) {
            EXPECT_TRUE(watchers.remove(order.back()));
            EXPECT_TRUE(watchers.add(&observers[170]));
            EXPECT_FALSE(watchers.add(order.front()));
        }
        walked.push_back(held);
    });
    EXPECT_EQ(std::vector<int*>(order.begin(), order.end() - 1), walked);
    walked.clear();
    watchers.walk([&](int* held) { walked.push_back(held); });
    EXPECT_EQ(150u, walked.size());
    EXPECT_NE(walked.end(), std::find(walked.begin(), walked.end(), &observers[170]));
    EXPECT_FALSE(watchers.contains(order.back()));
    EXPECT_FALSE(watchers.remove(order.back()));
}
}  // namespace test_model_data
