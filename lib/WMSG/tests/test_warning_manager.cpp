/*
 * Exercises the table, record pool, mutex, manager and request functions through their public
 * calls. The fixture's manager reads a hand-set clock, so expiry is driven by storing a time and
 * calling run instead of by waiting; a recording callback and the logger's count show what was
 * announced and written. The logger, the clock variable and the instance behind getInstance are
 * shared by the whole process, so log counts are compared with an earlier reading and the fixture
 * resets the time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "WMSG/WarningManager.h"
#include "WMSG/WarningMessageTableStatic.h"
#include "WMSG/WarningRequest.h"
#include "dbgc/dbgc_DataLogger.h"
#include "oswrap/oswrap.h"

using namespace WMSG;

namespace {

class WmsgEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_EQ(0, oswrap_init());
        ASSERT_EQ(0u, DBGC::DataLogger::getInstance().initialize(JLIB::HeapId(0), 64, 64));
    }
};
// Registration is a side effect of initialising this static, before main runs the tests;
// googletest takes ownership of the object, so nothing deletes it here.
const ::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new WmsgEnvironment);

std::atomic<unsigned> g_now{0};
unsigned fakeClock() { return g_now.load(); }

// Defined before kRows, which stores their c_str pointers: statics of one source file are
// initialised in order, and const strings keep those pointers valid.
const std::string k39(39, 'I');
const std::string k38(38, 'J');

// The rows cover log modes 0, 1 and 2, priorities on both sides of 10, display times of 0, a
// missing text, a text near the limit and a repeated id. The lifecycle test loads only the first
// four, so WMID_POPUP must stay among them, and the last row must stay behind its namesake.
const WarningMessage kRows[] = {
    {"WMID_SCENE_EMPTY", 2, 0, 3, 3000, false, nullptr, "SCENE #%1 is Empty!"},
    {"WMID_ONCE", 2, 1, 3, 3000, false, nullptr, "logged once"},
    {"WMID_NEVER_LOGGED", 2, 2, 9, 0, false, nullptr, "kept %1 %2"},
    {"WMID_POPUP", 3, 0, 10, 1000, true, nullptr, "popup"},
    {"WMID_POPUP_HIGH", 3, 0, 30, 0, false, nullptr, "error %1"},
    {"WMID_NO_TEXT", 1, 0, 1, 1000, false, nullptr, nullptr},
    {"WMID_LONG", 1, 0, 1, 1000, false, nullptr, "0123456789012345678901234567890123456789012345678%1"},
    {k39.c_str(), 1, 0, 20, 0, false, nullptr, "long id"},
    {k38.c_str(), 1, 0, 20, 0, false, nullptr, "shorter id"},
    {"WMID_SCENE_EMPTY", 1, 0, 1, 1, false, nullptr, "second row with the same id"},
};

struct Event {
    bool timeout;
    std::string id;
    std::string text;
};

// Callbacks run on the raising threads, unserialised: the record is locked.
class RecordingCallback : public IWarningMessageCallback {
public:
    unsigned onSetMessage(const char* id, unsigned, unsigned, const char* text) override
    {
        {
            std::lock_guard<std::mutex> guard(mutex);
            events.push_back({false, id, text});
        }
        // Called after the guard's scope has closed: onSet may raise another message, which
        // re-enters onSetMessage on this thread, and a std::mutex cannot be taken twice by one
        // thread.
        if (onSet) {
            onSet();
        }
        return 0;
    }
    unsigned onTimeout(const char* id, unsigned, unsigned, const char* text) override
    {
        std::lock_guard<std::mutex> guard(mutex);
        events.push_back({true, id, text});
        return 0;
    }
    std::mutex mutex;
    std::vector<Event> events;
    std::function<void()> onSet;  // set only by single-threaded tests
};

// Gives each test an initialised manager with one registered callback. Members are destroyed in
// reverse order, callback first and table last; TearDown finalizes the manager before that, while
// both still exist.
class WarningManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_now = 1000;
        ASSERT_EQ(0u, table.initialize("JPN", kRows, sizeof kRows / sizeof kRows[0]));
        ASSERT_EQ(0u, manager.initialize(&table));
        ASSERT_EQ(0u, manager.registCallback(&callback));
        manager.run();  // clear the changed flag
    }
    void TearDown() override { manager.finalize(); }

    unsigned raise(const char* id, std::initializer_list<JVariant> values = {})
    {
        // The copies give the arguments addresses that last until setMessage returns; held is not
        // resized afterwards, so the pointers gathered below stay valid.
        std::vector<JVariant> held(values);
        WarningArguments arguments;
        for (const JVariant& v : held) {
            arguments.push_back(&v);
        }
        return manager.setMessage(id, arguments);
    }
    std::string shown(const char* id)
    {
        char buffer[128];
        unsigned priority = 0, displayTime = 0;
        return manager.getMessage(priority, displayTime, buffer, sizeof buffer, id) == 0 ? buffer : "<none>";
    }
    std::string prior(bool popup)
    {
        char buffer[64];
        unsigned r = popup ? manager.getPriorPopupId(buffer, sizeof buffer) : manager.getPriorMessageId(buffer, sizeof buffer);
        return r == 0 ? buffer : "<none>";
    }
    unsigned logged() { return DBGC::DataLogger::getInstance().logCount(DBGC::LOG_CATEGORY_WARNING); }

    WarningMessageTableStatic table;
    WarningManager manager{fakeClock};
    RecordingCallback callback;
};

JVariant str(const char* s)
{
    JVariant v;
    v.setString(s, static_cast<unsigned>(strlen(s)));
    return v;
}

TEST(WarningTableTest, FindAndInitialize)
{
    WarningMessageTableStatic t;
    EXPECT_EQ(nullptr, t.find("WMID_POPUP"));
    // A refused initialize returns before storing anything, so these two calls leave the table as
    // empty as it was constructed.
    EXPECT_EQ(0x80000000u, t.initialize(nullptr, kRows, 3));
    EXPECT_EQ(0x80000000u, t.initialize("JPN", kRows, 0));
    ASSERT_EQ(0u, t.initialize("JPN", kRows, sizeof kRows / sizeof kRows[0]));
    EXPECT_STREQ("JPN", t.locale());
    EXPECT_EQ(&kRows[0], t.find("WMID_SCENE_EMPTY"));  // the first of two equal ids
    EXPECT_EQ(nullptr, t.find("WMID_scene_empty"));
    EXPECT_EQ(nullptr, t.find(nullptr));
}

TEST(WarningPoolTest, RingOfRecords)
{
    WarningManager::WarningInfoPool pool;
    EXPECT_EQ(nullptr, pool.alloc());
    EXPECT_EQ(0x80000000u, pool.init(0));
    ASSERT_EQ(0u, pool.init(2));
    WarningManager::WarningInfo* a = pool.alloc();
    WarningManager::WarningInfo* b = pool.alloc();
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_NE(a, b);
    // Both records are out, so the pool returns null instead of growing. Once a is given back it
    // is the only free record, which is why the next alloc must return that very address.
    EXPECT_EQ(nullptr, pool.alloc());
    EXPECT_EQ(0u, pool.free(a));
    EXPECT_EQ(a, pool.alloc());
    EXPECT_EQ(0x80000000u, pool.free(nullptr));
    EXPECT_EQ(0u, pool.free(a));
    EXPECT_EQ(0u, pool.free(b));
    EXPECT_EQ(0x80000000u, pool.free(b));  // nothing is out any more
}

// Walks one mutex through its rules: unusable before init, open again to its owner, one unlock
// owed per lock, and not releasable by another thread. Each helper thread is joined in its own
// statement, so fromOther is settled before it is read.
TEST(WarningMutexTest, BelongsToATask)
{
    Mutex m;
    EXPECT_EQ(0x80000000u, m.lock());
    ASSERT_EQ(0u, m.init());
    ASSERT_EQ(0u, m.lock());
    ASSERT_EQ(0u, m.lock());  // the owner may take it again
    unsigned fromOther = 0;
    std::thread([&] { fromOther = m.unlock(); }).join();
    EXPECT_EQ(0x80000000u, fromOther);
    EXPECT_EQ(0u, m.unlock());
    EXPECT_EQ(0u, m.unlock());
    EXPECT_EQ(0x80000000u, m.unlock());
    std::thread([&] { fromOther = m.lock(); m.unlock(); }).join();
    EXPECT_EQ(0u, fromOther);
}

// Runs the same refusals before initialize and after finalize, so both states must behave alike.
// In them unregistCallback still returns 0, while registCallback fails.
TEST(WarningManagerLifecycleTest, InvalidBeforeInitializeAndAfterFinalize)
{
    WarningManager m(fakeClock);
    RecordingCallback cb;
    auto expectInvalid = [&] {
        char buffer[40];
        unsigned p = 1, d = 1;
        EXPECT_FALSE(m.isValid());
        EXPECT_FALSE(m.run());
        EXPECT_FALSE(m.hasMessage());
        EXPECT_EQ(0x80000000u, m.setMessage("WMID_POPUP", WarningArguments()));
        EXPECT_EQ(0x80000000u, m.setMessageStr("WMID_POPUP", "x"));
        EXPECT_EQ(0x80000000u, m.getMessage(p, d, buffer, sizeof buffer, "WMID_POPUP"));
        EXPECT_EQ(0x80000000u, m.getPriorMessageId(buffer, sizeof buffer));
        EXPECT_EQ(0x80000000u, m.getPriorPopupId(buffer, sizeof buffer));
        EXPECT_EQ(0x80000000u, m.cancelPriorMessage());
        EXPECT_EQ(0x80000000u, m.closePriorPopup());
        EXPECT_EQ(0x80000000u, m.registCallback(&cb));
        EXPECT_EQ(0u, m.unregistCallback(&cb));
    };
    expectInvalid();
    WarningMessageTableStatic empty;
    EXPECT_EQ(0x80000000u, m.initialize(&empty));
    EXPECT_EQ(0x80000000u, m.initialize(nullptr));

    WarningMessageTableStatic t;
    ASSERT_EQ(0u, t.initialize("JPN", kRows, 4));
    ASSERT_EQ(0u, m.initialize(&t));
    EXPECT_TRUE(m.isValid());
    // Leaves a message listed across finalize, so that the check after the next initialize can
    // tell whether the list was emptied.
    ASSERT_EQ(0u, m.setMessage("WMID_POPUP", WarningArguments()));
    EXPECT_EQ(0u, m.finalize());
    expectInvalid();
    // Initialising again starts with an empty list.
    ASSERT_EQ(0u, m.initialize(&t));
    EXPECT_FALSE(m.hasMessage());
    EXPECT_EQ(0u, m.finalize());
}

TEST_F(WarningManagerTest, RaisingAndRepeating)
{
    // Three refusals: an unknown id, a row without text and a null id. The checks after them show
    // that a refused raise neither marks the list as changed nor reaches the callback.
    EXPECT_EQ(0x80000000u, raise("WMID_MISSING"));
    EXPECT_EQ(0x80000000u, raise("WMID_NO_TEXT"));
    EXPECT_EQ(0x80000000u, manager.setMessage(nullptr, WarningArguments()));
    EXPECT_FALSE(manager.run());
    EXPECT_TRUE(callback.events.empty());

    unsigned before = logged();
    ASSERT_EQ(0u, raise("WMID_ONCE"));
    ASSERT_EQ(0u, raise("WMID_SCENE_EMPTY", {JVariant(1)}));
    g_now = 2000;
    ASSERT_EQ(0u, raise("WMID_ONCE"));
    EXPECT_EQ(before + 2, logged());  // logMode 1: only the first raise of WMID_ONCE
    // The log mode does not filter callbacks: the repeat adds no log record but still makes a
    // third event.
    EXPECT_EQ(3u, callback.events.size());
    EXPECT_TRUE(manager.run());
    // The first run reports and clears the change, so a second one with no raise or expiry in
    // between returns false.
    EXPECT_FALSE(manager.run());
    EXPECT_EQ("WMID_ONCE", prior(false));  // moved to the end: the newest of priority 3

    // The repeat restarted the display time: WMID_SCENE_EMPTY (raised at 1000) goes first.
    g_now = 4001;
    // 4001 - 1000 = 3001 exceeds the display time of 3000 ms, while WMID_ONCE, restarted at 2000,
    // is only 2001 ms old and goes at 5001.
    EXPECT_TRUE(manager.run());
    EXPECT_EQ("<none>", shown("WMID_SCENE_EMPTY"));
    EXPECT_EQ("logged once", shown("WMID_ONCE"));
    ASSERT_EQ(4u, callback.events.size());
    // A timeout is announced with the text as it was shown, arguments included, not with the row's
    // text.
    EXPECT_TRUE(callback.events[3].timeout);
    EXPECT_EQ("SCENE #1 is Empty!", callback.events[3].text);
    g_now = 5001;
    EXPECT_TRUE(manager.run());
    EXPECT_FALSE(manager.hasMessage());

    // A given text that is too long is cut and accepted, unlike an argument that overflows the
    // limit, which refuses the whole message.
    ASSERT_EQ(0u, manager.setMessageStr("WMID_POPUP", std::string(150, 'x').c_str()));
    EXPECT_EQ(std::string(100, 'x'), shown("WMID_POPUP"));
    EXPECT_EQ(0x80000000u, manager.setMessageStr("WMID_POPUP", nullptr));
}

// A message stays while its age equals the display time and goes one millisecond later. The age
// has to be taken modulo 2^32: raised at 0xFFFFFF00 for 1000 ms, it is still listed at 0x2E8 (age
// 1000) and gone at 0x2E9 (age 1001).
TEST_F(WarningManagerTest, ExpiryIsStrictAndSurvivesTheCounterWrap)
{
    const struct {
        const char* id;
        unsigned raisedAt;
        unsigned stillListedAt;
        unsigned goneAt;
    } cases[] = {
        {"WMID_SCENE_EMPTY", 1000, 4000, 4001},
        {"WMID_POPUP", 0xFFFFFF00u, 0x000002E8u, 0x000002E9u},
        {"WMID_POPUP", 0xFFFFFC18u, 0xFFFFFFFFu, 0x00000001u},
    };
    for (const auto& c : cases) {
        g_now = c.raisedAt;
        ASSERT_EQ(0u, raise(c.id));
        // Five milliseconds in, start + 1000 has already wrapped to a small number in both pop-up
        // cases, so comparing the clock with an absolute deadline would drop the message here.
        g_now = c.raisedAt + 5;
        manager.run();
        EXPECT_NE("<none>", shown(c.id)) << c.raisedAt;
        g_now = c.stillListedAt;
        manager.run();
        EXPECT_NE("<none>", shown(c.id)) << c.raisedAt;
        g_now = c.goneAt;
        EXPECT_TRUE(manager.run());
        EXPECT_EQ("<none>", shown(c.id)) << c.raisedAt;
    }
    // A display time of 0 keeps the message until it is cancelled.
    ASSERT_EQ(0u, raise("WMID_POPUP_HIGH", {JVariant(1)}));
    g_now = g_now + 0x7FFFFFFFu;
    manager.run();
    EXPECT_EQ("error 1", shown("WMID_POPUP_HIGH"));
    EXPECT_EQ(0u, manager.closePriorPopup());
    EXPECT_FALSE(manager.hasMessage());
}

// Within one kind the highest priority wins, and between equals the newest. Cancelling removes the
// current winner, so the ones it covered surface in turn.
TEST_F(WarningManagerTest, PriorMessagesByKind)
{
    ASSERT_EQ(0u, raise("WMID_SCENE_EMPTY", {JVariant(1)}));
    ASSERT_EQ(0u, raise("WMID_ONCE"));
    EXPECT_EQ("WMID_ONCE", prior(false));
    EXPECT_EQ("<none>", prior(true));
    ASSERT_EQ(0u, raise("WMID_NEVER_LOGGED", {JVariant(1), JVariant(2)}));
    EXPECT_EQ("WMID_NEVER_LOGGED", prior(false));  // priority 9 is still the bar
    ASSERT_EQ(0u, raise("WMID_POPUP"));
    EXPECT_EQ("WMID_POPUP", prior(true));  // priority 10 is a pop-up
    EXPECT_EQ(0u, manager.cancelPriorMessage());
    EXPECT_EQ("WMID_ONCE", prior(false));
    EXPECT_EQ(0u, manager.cancelPriorMessage());
    EXPECT_EQ("WMID_SCENE_EMPTY", prior(false));
    EXPECT_TRUE(manager.run());

    // Priority 20 puts this id ahead of WMID_POPUP's 10, so it is the one asked for. Its 39
    // characters are refused for a 40-byte buffer, which is left as an empty string; the newer
    // 38-character id of equal priority fits.
    ASSERT_EQ(0u, raise(k39.c_str()));
    char buffer[40];
    EXPECT_EQ(0x80000000u, manager.getPriorPopupId(buffer, sizeof buffer));
    EXPECT_STREQ("", buffer);
    ASSERT_EQ(0u, raise(k38.c_str()));
    EXPECT_EQ(0u, manager.getPriorPopupId(buffer, sizeof buffer));
    EXPECT_EQ(k38, buffer);

    unsigned priority = 0, displayTime = 0;
    char small[4];
    // Unlike the id query, getMessage cuts the text to the buffer and succeeds: 4 bytes hold "pop"
    // and the zero.
    EXPECT_EQ(0u, manager.getMessage(priority, displayTime, small, sizeof small, "WMID_POPUP"));
    EXPECT_STREQ("pop", small);
    EXPECT_EQ(10u, priority);
    EXPECT_EQ(1000u, displayTime);

    // Priority and expected type at the edges of each band. The bar turns to warning at 3 and
    // error at 5, the pop-ups at 20 and 30, so 9 is an error while 10 is information again.
    const unsigned types[][2] = {{0, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {9, 2},
                                 {10, 0}, {19, 0}, {20, 1}, {29, 1}, {30, 2}, {99, 2}};
    for (const auto& t : types) {
        EXPECT_EQ(t[1], WarningManager::level2type(t[0])) << t[0];
    }
}

// A placeholder that arrives inside an argument must stay plain text. With "%2" and "X", replacing
// %1 first and then the first "%2" found would give "kept X %2" instead of "kept %2 X". Values
// that are not strings print as signed 32-bit integers, which is why 4294967295 shows as -1.
TEST_F(WarningManagerTest, ArgumentsAreSubstitutedOnce)
{
    const struct {
        const char* id;
        std::vector<JVariant> values;
        const char* text;  // null: refused
    } cases[] = {
        {"WMID_SCENE_EMPTY", {JVariant(12)}, "SCENE #12 is Empty!"},
        {"WMID_SCENE_EMPTY", {str("B")}, "SCENE #B is Empty!"},
        {"WMID_SCENE_EMPTY", {JVariant(-5)}, "SCENE #-5 is Empty!"},
        {"WMID_SCENE_EMPTY", {JVariant(4294967295u)}, "SCENE #-1 is Empty!"},
        {"WMID_NEVER_LOGGED", {str("%2"), str("X")}, "kept %2 X"},
        {"WMID_NEVER_LOGGED", {str("100%1"), JVariant(7)}, "kept 100%1 7"},
        {"WMID_SCENE_EMPTY", {JVariant(1), JVariant(2)}, nullptr},  // no "%2" in the text
        {"WMID_LONG", {str("ab")}, "0123456789012345678901234567890123456789012345678ab"},
        {"WMID_LONG", {str(std::string(52, 'z').c_str())}, nullptr},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty list, so the checks for no message and for exactly one
        // event hold. The callback is not registered again: the events that still arrive show that
        // its registration outlasts finalize.
        manager.finalize();
        ASSERT_EQ(0u, manager.initialize(&table));
        callback.events.clear();
        unsigned before = logged();
        WarningArguments arguments;
        for (const JVariant& v : c.values) {
            arguments.push_back(&v);
        }
        unsigned r = manager.setMessage(c.id, arguments);
        if (c.text == nullptr) {
            // Nothing half-made is listed, announced or logged.
            EXPECT_EQ(0x80000000u, r) << c.id;
            EXPECT_FALSE(manager.hasMessage());
            EXPECT_TRUE(callback.events.empty());
            EXPECT_EQ(before, logged());
        } else {
            EXPECT_EQ(0u, r) << c.text;
            EXPECT_EQ(c.text, shown(c.id));
            ASSERT_EQ(1u, callback.events.size());
            EXPECT_EQ(c.text, callback.events[0].text);
        }
    }
}

TEST_F(WarningManagerTest, TextLimitOfOneHundredCharacters)
{
    // The row text has 49 characters and the placeholder: 49 + 51 = 100 fits,
    // 49 + 52 = 101 does not.
    EXPECT_EQ(0u, raise("WMID_LONG", {str(std::string(51, 'q').c_str())}));
    EXPECT_EQ(100u, shown("WMID_LONG").size());
    EXPECT_EQ(0x80000000u, raise("WMID_LONG", {str(std::string(52, 'q').c_str())}));

    // Called directly, the function keeps the same bound: 2 + 100 stays below 101 + 2, while a
    // value of 101 reaches it. The refused call leaves its text alone because the length is
    // checked before anything moves.
    char text[101] = "%1";
    EXPECT_EQ(0u, defaultReplaceFunc(text, sizeof text, 1, str(std::string(100, 'a').c_str())));
    EXPECT_EQ(100u, strlen(text));
    char again[101] = "%1";
    EXPECT_EQ(0x80000000u, defaultReplaceFunc(again, sizeof again, 1, str(std::string(101, 'a').c_str())));
    EXPECT_STREQ("%1", again);
    char twice[32] = "%1-%1";
    EXPECT_EQ(0u, defaultReplaceFunc(twice, sizeof twice, 1, JVariant(42)));
    EXPECT_STREQ("42-%1", twice);  // only the first occurrence
    EXPECT_EQ(0x80000000u, defaultReplaceFunc(twice, sizeof twice, 3, JVariant(1)));
}

// Each row pairs an input and a buffer size with the bytes that must remain. The umlauts take 200
// bytes: a size of 128 leaves room for 127, which ends on half a character, so 126 stay; a size of
// 101 takes exactly 100. An incomplete sequence at the end of the input is dropped even when there
// is room for it.
TEST(WholeCharacters, CopiesEndAtACharacterBoundary)
{
    const std::string umlauts = [] {
        std::string text;
        for (int i = 0; i < 100; ++i) {
            text += "\xC3\xBC";
        }
        return text;
    }();
    const struct {
        std::string text;
        unsigned size;
        std::string kept;
    } cases[] = {{"plain", 128, "plain"},
                 {umlauts, 128, umlauts.substr(0, 126)},
                 {umlauts, 8, umlauts.substr(0, 6)},
                 {umlauts, 101, umlauts.substr(0, 100)},
                 {"abc\xC3", 128, "abc"},
                 {"abc\xE2\x82", 128, "abc"},
                 {"abc\xE2\x82\xAC", 128, "abc\xE2\x82\xAC"},
                 {"abc\xE2\x82\xAC", 6, "abc"},
                 {"ab\xF0\x9F\x8E\xB5", 6, "ab"},
                 {"", 128, ""}};
    for (const auto& row : cases) {
        char buffer[128];
        std::memset(buffer, 'x', sizeof(buffer));
        copyWholeCharacters(buffer, row.size, row.text.c_str());
        EXPECT_EQ(row.kept, std::string(buffer)) << row.text.size() << " bytes into " << row.size;
    }
}

TEST_F(WarningManagerTest, TextsLongerThanTheLimitAreCutBetweenCharacters)
{
    // "x" and 60 two-byte characters: the hundredth byte is the first half
    // of the fiftieth character, which goes whole.
    std::string text = "x";
    for (int i = 0; i < 60; ++i) {
        text += "\xC3\xBC";
    }
    std::string kept = "x";
    for (int i = 0; i < 49; ++i) {
        kept += "\xC3\xBC";
    }
    ASSERT_EQ(0u, manager.setMessageStr("WMID_POPUP", text.c_str()));
    EXPECT_EQ(kept, shown("WMID_POPUP"));
    ASSERT_EQ(1u, callback.events.size());
    EXPECT_EQ(kept, callback.events[0].text);

    // A row text and an argument cut the same way; a euro sign is three bytes.
    std::string euros;
    for (int i = 0; i < 40; ++i) {
        euros += "\xE2\x82\xAC";
    }
    ASSERT_EQ(0u, manager.setMessageStr("WMID_ONCE", euros.c_str()));
    // 40 signs are 120 bytes; a cut at 100 would split the thirty-fourth, so 33 signs, 99 bytes,
    // remain.
    EXPECT_EQ(euros.substr(0, 99), shown("WMID_ONCE"));
}

TEST_F(WarningManagerTest, CallbacksRunOutsideTheLock)
{
    EXPECT_EQ(0x80000000u, manager.registCallback(&callback));
    EXPECT_EQ(0x80000000u, manager.registCallback(nullptr));

    // Another thread can use the manager while a callback runs: the raising
    // thread does not hold the lock.
    bool otherThreadGotIn = false;
    callback.onSet = [&] {
        // The probe needs a thread of its own: the mutex lets its owner in again, so a call from
        // the raising thread would succeed even with the lock held. A true result also shows that
        // the message is listed before it is announced.
        auto other = std::async(std::launch::async, [&] { return manager.hasMessage(); });
        otherThreadGotIn = other.wait_for(std::chrono::seconds(60)) == std::future_status::ready && other.get();
        callback.onSet = nullptr;
        // A callback may itself raise a message.
        EXPECT_EQ(0u, raise("WMID_POPUP"));
    };
    ASSERT_EQ(0u, raise("WMID_ONCE"));
    EXPECT_TRUE(otherThreadGotIn);
    EXPECT_EQ("WMID_POPUP", prior(true));

    RecordingCallback second;
    ASSERT_EQ(0u, manager.registCallback(&second));
    ASSERT_EQ(0u, raise("WMID_ONCE"));
    EXPECT_EQ(1u, second.events.size());
    // The local callback dies before the fixture's manager, so it has to be taken out here.
    // Unregistering one that is no longer in the list returns 0 as well.
    EXPECT_EQ(0u, manager.unregistCallback(&second));
    EXPECT_EQ(0u, manager.unregistCallback(&second));
    ASSERT_EQ(0u, raise("WMID_ONCE"));
    EXPECT_EQ(1u, second.events.size());
}

// Four threads make 300 raises each while another expires, queries and cancels. The offset t + i
// gives the raisers different ids at the same step, and each of them goes through the four ids 75
// times.
TEST_F(WarningManagerTest, ManyThreadsRaiseWhileTheGuiExpires)
{
    const char* ids[] = {"WMID_SCENE_EMPTY", "WMID_ONCE", "WMID_POPUP", "WMID_NEVER_LOGGED"};
    std::atomic<bool> stop{false};
    std::thread gui([&] {
        char buffer[64];
        while (!stop.load()) {
            // Load and store are separate steps, but this is the only thread writing the clock
            // while it runs, so no advance is lost.
            g_now = g_now + 500;
            manager.run();
            manager.getPriorMessageId(buffer, sizeof buffer);
            manager.cancelPriorMessage();
        }
    });
    std::vector<std::thread> raisers;
    for (int t = 0; t < 4; ++t) {
        raisers.emplace_back([&, t] {
            for (int i = 0; i < 300; ++i) {
                JVariant a(i), b(t);
                // Two arguments match only the text of WMID_NEVER_LOGGED; the other three texts
                // have no "%2", so those calls exercise the refusal path under contention.
                WarningArguments args{&a, &b};
                manager.setMessage(ids[(t + i) % 4], args);
            }
        });
    }
    // The raisers are joined before stop is set, so the expiring thread runs against them to their
    // end, and both sides are done before finalize.
    for (std::thread& r : raisers) {
        r.join();
    }
    stop = true;
    gui.join();
    EXPECT_TRUE(manager.isValid());
    EXPECT_EQ(0u, manager.finalize());
}

// Uses the shared instance, which outlives the test, so finalize has to come before the local
// table it points to goes out of scope.
TEST(WarningRequestTest, ProcessWideManager)
{
    WarningMessageTableStatic t;
    ASSERT_EQ(0u, t.initialize("JPN", kRows, sizeof kRows / sizeof kRows[0]));
    WarningManager* m = WarningManager::getInstance();
    EXPECT_EQ(m, WarningManager::getInstance());
    ASSERT_EQ(0u, m->initialize(&t));
    EXPECT_EQ(0u, requestWarningMessage("WMID_POPUP"));
    EXPECT_EQ(0u, requestWarningMessage("WMID_POPUP_HIGH", JVariant(3)));
    EXPECT_EQ(0x80000000u, requestWarningMessage("WMID_POPUP_HIGH", JVariant(3), JVariant(4)));
    EXPECT_EQ(0u, requestWarningMessage("WMID_NEVER_LOGGED", JVariant(1), str("two")));
    // Four arguments against two placeholders are refused, and the message raised just before
    // under the same id keeps its text, as the read below shows.
    EXPECT_EQ(0x80000000u, requestWarningMessage("WMID_NEVER_LOGGED", JVariant(1), JVariant(2), JVariant(3),
                                                 JVariant(4)));
    EXPECT_EQ(0u, requestWarningString("WMID_ONCE", "given"));
    char buffer[64];
    unsigned p = 0, d = 0;
    ASSERT_EQ(0u, m->getMessage(p, d, buffer, sizeof buffer, "WMID_NEVER_LOGGED"));
    EXPECT_STREQ("kept 1 two", buffer);
    ASSERT_EQ(0u, m->getMessage(p, d, buffer, sizeof buffer, "WMID_ONCE"));
    EXPECT_STREQ("given", buffer);
    EXPECT_EQ(0u, m->finalize());
    EXPECT_EQ(0x80000000u, addWarningLog(1, nullptr));
    EXPECT_EQ(0u, addWarningLog(1, "100% sure %s %n"));  // never used as a format
}

}  // namespace
