// Parameter address: text and node setting, channels, attributes, reads and
// writes by expansion, the user-level check before the holds, and a reader
// that must never see half of a multi-channel write.
#include <atomic>
#include <chrono>
#include <string>
#include <memory>
#include <thread>

#include "MMSFuncTestSupport.h"
#include "MMSFunc/config/mmsf_ConfigFunctions.h"
#include "MMSFunc/mmsf_IDefaultValueSource.h"
#include "MMSFunc/mmsf_IUserLevelAccess.h"
#include "MMSFunc/mmsf_IUserLevelFilter.h"
#include "devctrl/devctrl_MMSMutex.h"
#include "TMS/AbstractMessage.h"
#include "TMS/AbstractThread.h"
#include "TMS/ThreadRepository.h"
#include "oswrap/oswrap.h"

namespace {

using MMSFUNC::MMSAddress;
using mmsftest::failed;

// One thread system (with the OS layer under it) for the whole program.
class TmsEnvironment : public ::testing::Environment {
public:
    // Made in SetUp, so the thread system exists before the first test starts its threads and is
    // taken down after the last one.
    void SetUp() override { m_System = new TMS::TMSystem(); }
    void TearDown() override
    {
        delete m_System;
        m_System = nullptr;
    }

private:
    TMS::TMSystem* m_System = nullptr;
};
::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new TmsEnvironment);

// Refuses every address whose first node is `refusedNode`; counts warnings.
class RefusingRights : public MMSFUNC::IUserLevelAccess, public MMSFUNC::IUserLevelFilter {
public:
    // The registration is process-wide. The destructor withdraws it even when an ASSERT leaves the
    // test early, so later tests run without a filter.
    explicit RefusingRights(unsigned int node) : refusedNode(node) { MMSFUNC::setUserLevelAccess(this); }
    ~RefusingRights() override { MMSFUNC::setUserLevelAccess(nullptr); }
    MMSFUNC::IUserLevelFilter* filter() override { return this; }
    // The comma expression counts the warning and then returns 0 for success.
    unsigned int sendWarningMessage() override { return ++warnings, 0; }
    unsigned int initialize(MMSFUNC::FieldCollection&) override { return 0; }
    unsigned int refresh() override { return 0; }
    bool isPermitted(const MMSAddress& address, unsigned char) const override
    {
        // Only the first node is compared, so refusing node 1 covers everything below "Channel",
        // such as "Channel/Level" and "Channel/Eq/Gain".
        return address.addrVector()[0] != refusedNode;
    }
    bool isPermitted(const char*, const unsigned int* nodes, const unsigned int*, unsigned int,
                     unsigned char) const override
    {
        return nodes[0] != refusedNode;
    }
    unsigned int refusedNode;
    unsigned int warnings = 0;
};

// Each test gets a freshly built field with the descriptor's defaults, so writes do not carry over
// from one test to the next.
class AddressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        field.reset(mmsftest::makeField(mmsftest::mixDescriptor(), "Mixing"));
        ASSERT_NE(field, nullptr);
    }
    std::unique_ptr<MMS::IField> field;
};

// Turns the variants into plain integers so that a whole result can be compared with an expected
// list in one step.
std::vector<int> ints(const std::vector<JVariant>& values)
{
    std::vector<int> out;
    for (const JVariant& v : values) {
        out.push_back(v.toInt32());
    }
    return out;
}

TEST_F(AddressTest, SettingByTextAndNodes)
{
    // A depth of 0 marks a case that must fail. The doubled slash is accepted and still gives
    // depth 3. The others fail because the path starts at a root other than "Mixing", names an
    // unknown node, or goes on below "Version", which is a parameter.
    struct Case {
        const char* root;
        const char* text;
        unsigned int depth;
    } cases[] = {
        {nullptr, "Channel/Level", 2},  {nullptr, "Channel//Eq/Gain", 3}, {"Mixing", "/Other/Channel", 0}, {nullptr, "Channel/Nothing", 0},  {nullptr, "Version/Extra", 0},
    };
    for (const Case& c : cases) {
        MMSAddress a;
        const unsigned int rc = a.setAddress(field.get(), c.root, c.text);
        EXPECT_EQ(rc, c.depth == 0 ? 0x80000000u : 0u) << c.text;
        EXPECT_EQ(a.vectorLen(), c.depth) << c.text;
        EXPECT_EQ(a.field(), field.get()) << c.text;  // kept even on failure
        for (unsigned int l = 0; l < 5; ++l) {
            EXPECT_EQ(a.chVector()[l], 0u);
        }
    }
    MMSAddress a(field.get(), nullptr, "Channel/Eq/Gain");
    char text[64];
    ASSERT_EQ(a.getAddress(text, sizeof(text)), 0u);
    EXPECT_STREQ(text, "Channel/Eq/Gain");
    // "Channel/Eq/Gain" has 15 characters, and the closing zero makes 16. The buffer of 4 in the
    // next check is therefore too small.
    EXPECT_EQ(a.getAddressBuffSize(), 16u);
    EXPECT_TRUE(failed(a.getAddress(text, 4)));

    // An address holds at most five levels, so six are refused and the old address of depth 3
    // stays. A depth of 0 is accepted and empties the address, which is then not valid.
    const unsigned int six[6] = {1, 0, 0, 0, 0, 0};
    EXPECT_EQ(a.setAddress(six, 6), 0x80000000u);
    EXPECT_EQ(a.vectorLen(), 3u);  // unchanged
    EXPECT_EQ(a.setAddress(six, 0), 0u);
    EXPECT_FALSE(a.isValid());

    mmsftest::TestCollection collection;
    collection.add(mmsftest::makeField(mmsftest::setupDescriptor(), "Setup"), "Setup", "Setup", 0);
    // The index picks the field: 0 is the Setup field, where "Port/Gain" has depth 2. Index 5 has
    // no field in this collection and fails just like a null collection.
    EXPECT_EQ(MMSAddress(&collection, 0, nullptr, "Port/Gain").vectorLen(), 2u);
    EXPECT_EQ(a.setAddress(static_cast<MMSFUNC::FieldCollection*>(nullptr), 0, nullptr, "Port"), 0x80000000u);
    EXPECT_EQ(a.setAddress(&collection, 5, nullptr, "Port"), 0x80000000u);
}

TEST_F(AddressTest, EmptyAddressFailsEverything)
{
    MMSAddress a;
    JVariant value;
    std::vector<JVariant> values;
    unsigned int n = 0;
    EXPECT_FALSE(a.isValid());
    EXPECT_EQ(a.getChildNodeNum(), 0u);
    EXPECT_EQ(a.getValue(value), 0x80000000u);
    EXPECT_EQ(a.getValues(MMSAddress::GET_VALUE, values), 0x80000000u);
    EXPECT_EQ(a.setValue(JVariant(1)), 0x80000000u);
    EXPECT_EQ(a.setValues({JVariant(1)}), 0x80000000u);
    EXPECT_EQ(a.setValueStr("x"), 0x80000000u);
    EXPECT_EQ(a.getMinimum(value), 0x80000000u);
    EXPECT_EQ(a.getKind(n), 0x80000000u);
    EXPECT_EQ(a.getScale(n), 0x80000000u);
    // n started at 0 and is 1 after two failed calls, so an error code here does not mean that the
    // output was left untouched.
    EXPECT_EQ(n, 1u);
    EXPECT_FALSE(a.isChanged());
}

TEST_F(AddressTest, ChannelsAndMatching)
{
    MMSAddress a(field.get(), nullptr, "Channel/Level");
    // getChMax gives the highest channel, not the number: 3 for the four channels and 1 for the
    // two levels. Level 2 lies below the address's depth and has 0 channels.
    EXPECT_EQ(a.getChMax(0), 3u);
    EXPECT_EQ(a.getChMax(1), 1u);
    EXPECT_EQ(a.getChNum(2), 0u);
    EXPECT_EQ(a.setCh(1, 2), 0x80000000u);
    EXPECT_EQ(a.setCh(1, MMSAddress::CH_ANY), 0u);
    // Level 3 is unused by this address, so a concrete channel is refused there while CH_ANY is
    // accepted. Level 5 is outside the five levels and refuses even that.
    EXPECT_EQ(a.setCh(3, 0), 0x80000000u);
    EXPECT_EQ(a.setCh(3, MMSAddress::CH_ANY), 0u);
    EXPECT_EQ(a.setCh(5, MMSAddress::CH_ANY), 0x80000000u);
    // Channel 3 is valid for level 0 but 5 exceeds level 1's maximum of 1. The call fails as a
    // whole, yet level 0 has taken its value and level 1 keeps the CH_ANY set earlier.
    EXPECT_EQ(a.setChVector(3, 5, 0, 0, 0), 0x80000000u);
    EXPECT_EQ(a.getCh(0), 3u);  // the good level is still set
    EXPECT_EQ(a.getCh(1), MMSAddress::CH_ANY);

    MMSAddress open(a);
    open.setAnyChAll();
    MMSAddress leaf(field.get(), nullptr, "Channel/Level");
    leaf.setChVector(2, 1, 0, 0, 0);
    // Matching has a direction: the open address covers the concrete one at channels 2 and 1, but
    // not the reverse. An empty address matches everything it is asked about here.
    EXPECT_TRUE(open.match(leaf));
    EXPECT_FALSE(leaf.match(open));
    EXPECT_TRUE(MMSAddress().match(leaf));

    MMSAddress exempt(field.get(), nullptr, "Channel");
    exempt.ignoreUserLevelRestriction();
    MMSAddress copy(exempt);
    // The exemption belongs to the address object: a copy takes it over, and clear() drops the
    // field but not the exemption.
    EXPECT_TRUE(copy.isUserLevelExempt());
    copy.clear();
    EXPECT_TRUE(copy.isUserLevelExempt());
    EXPECT_EQ(copy.field(), nullptr);
}

TEST_F(AddressTest, Attributes)
{
    MMSAddress level(field.get(), nullptr, "Channel/Level");
    // Starts at 1 so that the 0 checked below proves that getType wrote the code.
    unsigned int code = 1;
    EXPECT_EQ(level.getType(&code), 0x002u);
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(level.getMinimum(&code).toInt32(), -1000);
    EXPECT_EQ(level.getMaximum(&code).toInt32(), 100);
    EXPECT_EQ(level.getDefault(&code).toInt32(), -100);
    unsigned int kind = 77;
    const unsigned int rc = level.getKind(kind);
    EXPECT_FALSE(failed(rc));
    // On success getKind returns the kind itself as well as storing it, which is why the check
    // above uses failed() and not a comparison with 0.
    EXPECT_EQ(rc, kind);

    // The application's default data answer first when registered.
    struct Defaults : MMSFUNC::IDefaultValueSource {
        unsigned int getDefaultValue(JVariant& value, const MMSAddress&) override
        {
            value = JVariant(-42);
            return 0;
        }
    } defaults;
    MMSFUNC::setDefaultValueSource(&defaults);
    EXPECT_EQ(level.getDefault(&code).toInt32(), -42);
    // Withdrawn before the local object goes out of scope; otherwise later default reads would go
    // through a dangling pointer.
    MMSFUNC::setDefaultValueSource(nullptr);

    // The 5 is a marker: a refused request must not touch the caller's value.
    JVariant untouched(5);
    EXPECT_EQ(MMSFUNC::getMMSValueDeligate(4, untouched, level, nullptr, 0, 0), 0x80000000u);
    EXPECT_EQ(untouched.toInt32(), 5);
}

TEST_F(AddressTest, ExpandedReadsAndWrites)
{
    MMSAddress a(field.get(), nullptr, "Channel/Level");
    a.setChVector(MMSAddress::CH_ANY, MMSAddress::CH_ANY, 0, 0, 0);
    JVariant value;
    // A single value cannot answer for an address with open levels, so getValue refuses where
    // getValues expands it to 4 channels times 2 levels, 8 values.
    EXPECT_EQ(a.getValue(value), 0x80000000u);
    std::vector<JVariant> values;
    ASSERT_EQ(a.getValues(MMSAddress::GET_VALUE, values), 0u);
    EXPECT_EQ(values.size(), 8u);

    std::vector<JVariant> eight;
    for (int i = 0; i < 8; ++i) {
        eight.push_back(JVariant(-i));
    }
    ASSERT_EQ(a.setValues(eight), 0u);
    ASSERT_EQ(a.getValues(MMSAddress::GET_VALUE, values), 0u);
    EXPECT_EQ(ints(values), (std::vector<int>{0, -1, -2, -3, -4, -5, -6, -7}));  // outer level slowest
    // The position in the list is channel times 2 plus level, so {2, 1} is element 5 and holds -5.
    EXPECT_EQ(mmsftest::getInt(field.get(), "Channel/Level", {2, 1}), -5);

    // Three values for the four channels of one open level: the fourth
    // element gets none, is left alone, and the call says so.
    MMSAddress one(field.get(), nullptr, "Channel/Level");
    // Opens the channel and fixes the level at 1, which selects elements 1, 3, 5 and 7 of the list
    // above.
    one.setChVector(MMSAddress::CH_ANY, 1, 0, 0, 0);
    EXPECT_EQ(one.setValues({JVariant(10), JVariant(11), JVariant(12)}), 0x80000000u);
    EXPECT_EQ(mmsftest::getInt(field.get(), "Channel/Level", {2, 1}), 12);
    // Element {3, 1} was position 3 times 2 plus 1, so it still holds the -7 from the first write.
    EXPECT_EQ(mmsftest::getInt(field.get(), "Channel/Level", {3, 1}), -7);
    // More values than elements: the extra ones go unused.
    EXPECT_EQ(one.setValues({JVariant(1), JVariant(2), JVariant(3), JVariant(4), JVariant(5)}), 0u);
    EXPECT_EQ(mmsftest::getInt(field.get(), "Channel/Level", {3, 1}), 4);
    // One value on an open level reaches channel 0 only.
    EXPECT_TRUE(failed(one.setValue(JVariant(-9))));
    EXPECT_EQ(mmsftest::getInt(field.get(), "Channel/Level", {0, 1}), -9);
    // The call reported failure although channel 0 was written, so a failed write may have taken
    // effect in part. Channel 1 keeps the 2 from the list before.
    EXPECT_EQ(mmsftest::getInt(field.get(), "Channel/Level", {1, 1}), 2);

    // Attributes expand like values, giving one maximum for each of the four elements even though
    // they are all the same.
    ASSERT_EQ(one.getValues(MMSAddress::GET_MAXIMUM, values), 0u);
    EXPECT_EQ(ints(values), (std::vector<int>{100, 100, 100, 100}));
}

TEST_F(AddressTest, ChangeMarksPerSubscriber)
{
    ASSERT_EQ(field->subscribe(2, 501, 1, false), 0u);
    ASSERT_EQ(field->subscribe(2, 502, 1, false), 0u);
    MMSAddress a(field.get(), nullptr, "Channel/Level");
    a.setChVector(1, 1, 0, 0, 0);
    // The last argument names the writing subscriber. Only 502 should be told of the change, as
    // 501 made it.
    ASSERT_EQ(a.setValue(JVariant(-3), 0, 0, 0, 501), 0u);
    EXPECT_FALSE(a.isChanged(0, 501));  // the writer's own mark stays down
    // This call passes 1 where the others pass 0, and the mark is gone after it, so it has to come
    // before the next check.
    EXPECT_TRUE(a.isChanged(1, 502));
    EXPECT_FALSE(a.isChanged(0, 502));  // cleared by the read before
    MMSAddress open(a);
    open.setAnyCh(0);
    EXPECT_FALSE(open.isChanged(0, 502));
}

TEST_F(AddressTest, UserLevelRefusalComesBeforeTheWrite)
{
    RefusingRights rights(1);  // "Channel" refused
    MMSAddress level(field.get(), nullptr, "Channel/Level");
    EXPECT_EQ(level.setValue(JVariant(-100)), MMSAddress::USER_LEVEL_REFUSED);  // same value: silent
    EXPECT_EQ(rights.warnings, 0u);
    // The new value differs from the stored -100, so this refusal also sends a warning, and the
    // stored value must stay as it was.
    EXPECT_EQ(level.setValue(JVariant(-1)), MMSAddress::USER_LEVEL_REFUSED);
    EXPECT_EQ(rights.warnings, 1u);
    EXPECT_EQ(mmsftest::getInt(field.get(), "Channel/Level"), -100);
    // Text that is no number still gets the refusal as its answer, not a conversion error, which
    // shows that the rights are checked first.
    EXPECT_EQ(level.setValueStr("x"), MMSAddress::USER_LEVEL_REFUSED);
    EXPECT_EQ(rights.warnings, 2u);

    MMSAddress open(level);
    open.setAnyCh(0);
    std::vector<JVariant> current;
    // Writing back exactly what was read is refused too, but without a warning: the count stays at
    // 2 for an expanded address as it does for a single one.
    ASSERT_EQ(open.getValues(MMSAddress::GET_VALUE, current), 0u);
    EXPECT_EQ(open.setValues(current), MMSAddress::USER_LEVEL_REFUSED);
    EXPECT_EQ(rights.warnings, 2u);

    MMSAddress exempt(level);
    exempt.ignoreUserLevelRestriction();
    // The same value was refused a few lines up; only the exemption on this copy makes the
    // difference. "Version" passes without one because it is node 0.
    EXPECT_EQ(exempt.setValue(JVariant(-1)), 0u);
    MMSAddress version(field.get(), nullptr, "Version");
    EXPECT_EQ(version.setValue(JVariant(9u)), 0u);
}

// A reader of all channels must see every write whole.
TEST(AddressLocking, ReaderNeverSeesHalfAWrite)
{
    // Declared before the field that uses it, so it is destroyed after the field.
    DeviceControl::MMSMutex lock;
    MMS::Field* raw = new (std::nothrow) MMS::Field(nullptr, &lock, nullptr, nullptr, nullptr);
    ASSERT_NE(raw, nullptr);
    // Ownership is taken before the parse, so the field is freed if the ASSERT below ends the
    // test.
    std::unique_ptr<MMS::IField> field(raw);
    const char* text = mmsftest::mixDescriptor();
    ASSERT_FALSE(failed(MMS::XmlParser::Parse(raw, "mms_Test", 9, "Mixing", 7, text,
                                              static_cast<unsigned int>(std::strlen(text) + 1),
                                              MMS::BUILD_OPTION_FINISH)));
    MMSAddress a(field.get(), nullptr, "Channel/Level");
    a.setAnyChAll();

    std::atomic<bool> stop(false);
    std::atomic<int> torn(0);
    std::atomic<int> reads(0);
    std::thread reader([&] {
        std::vector<JVariant> values;
        while (!stop.load()) {
            // A failed read or a wrong number of values counts as torn as well. Before the first
            // write all eight elements hold the default -100, so an early read is already uniform.
            if (a.getValues(MMSAddress::GET_VALUE, values) != 0 || values.size() != 8) {
                ++torn;
                continue;
            }
            for (const JVariant& v : values) {
                if (v.toInt32() != values[0].toInt32()) {
                    ++torn;
                    break;
                }
            }
            ++reads;
        }
    });
    // The writer works on its own copy, as the reader thread uses the other address at the same
    // time.
    MMSAddress writer(a);
    for (int round = 0; round < 2000; ++round) {
        // Consecutive rounds write different values, so a read that mixed two writes would show
        // both -10 and -20.
        const int v = (round % 2 == 0) ? -10 : -20;
        ASSERT_EQ(writer.setValues(std::vector<JVariant>(8, JVariant(v))), 0u);
    }
    // Waits for ten uniform reads; without this the writer could finish before the reader ran at
    // all, and the test would prove nothing.
    while (reads.load() < 10) {
        std::this_thread::yield();
    }
    stop = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
}

// Stands for the device-control thread: records the commands it gets.
class CommandThread : public TMS::AbstractThread {
public:
    CommandThread() : TMS::AbstractThread(5) {}
    // Released here, while the counter that onReceiveMessage updates still exists, and not left to
    // the base destructor.
    ~CommandThread() override { (void)release(); }
    int onReceiveMessage(const TMS::AbstractMessage& message) override
    {
        const char* name = message.data("CommandName").toString();
        // A message without this entry may give null, from which a std::string must not be built,
        // so the pointer is tested first.
        if (name != nullptr && std::string(name) == "FlushStorage") {
            ++flushes;
        }
        return 0;
    }
    std::atomic<int> flushes{0};
};

TEST(ConfigFunctions, FlushStorageReachesTheDeviceControlThread)
{
    CommandThread thread;
    // flushStorage takes no target, so the thread has to carry this name and be started before the
    // call.
    ASSERT_EQ(thread.initialize("DeviceControl", 0, 0, 20000, 20000, 100, 0, TMS::AbstractMessage::getNullDataMap()),
              0);
    ASSERT_EQ(thread.start(TMS::AbstractMessage::getNullDataMap()), 0);
    EXPECT_EQ(MMSFUNC::flushStorage(), 0u);
    // Delivery is asynchronous. The loop ends with the first flush or after 12000 waits of 5 ms,
    // about 60 seconds.
    for (int i = 0; i < 12000 && thread.flushes.load() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(thread.flushes.load(), 1);
}

TEST(ConfigFunctions, NoFilterPermitsAndSubscriberIsTheTask)
{
    MMSAddress a;
    // With no rights object registered even an empty address is permitted, and the warning call
    // succeeds without a receiver.
    EXPECT_TRUE(MMSFUNC::isUserLevelPermittedCore(a, 0));
    EXPECT_EQ(MMSFUNC::sendUserLevelWarning(), 0u);
    unsigned short id = 0;
    ASSERT_GE(oswrap_GetTskId(&id), 0);
    EXPECT_EQ(MMSFUNC::getLocalSubscribeId(), id);
    unsigned int other = 0;
    // The thread is joined at once, so the captured variable is complete before it is compared.
    // Another thread must get another identifier, because it is derived from the calling task.
    std::thread([&] { other = MMSFUNC::getLocalSubscribeId(); }).join();
    EXPECT_NE(other, MMSFUNC::getLocalSubscribeId());
}

}  // namespace
