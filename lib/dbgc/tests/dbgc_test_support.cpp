#include "dbgc_test_support.h"

#include "oswrap/oswrap.h"

namespace dbgctest {

unsigned int RecordingLowIO::send(const unsigned char* data, unsigned int size, unsigned int* sent)
{
    unsigned int taken = 0;
    unsigned int result = 0;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        ++m_sends;
        if (refuse || size == 0 || data == nullptr) {
            result = kFail;
        } else {
            taken = takeNothing ? 0 : (size < maxPerSend ? size : maxPerSend);
            m_text.append(reinterpret_cast<const char*>(data), taken);
            m_text += writeAfterSend;
            writeAfterSend.clear();
        }
    }
    if (sent != nullptr) {
        *sent = taken;
    }
    if (printInSend) {
        dbgPrintf("nested\n");
    }
    return result;
}

unsigned int RecordingLowIO::flush()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    ++m_flushes;
    return 0;
}

void RecordingLowIO::reset()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_text.clear();
    m_sends = 0;
    m_flushes = 0;
    maxPerSend = 0xFFFFFFFFu;
    refuse = false;
    takeNothing = false;
    printInSend = false;
    writeAfterSend.clear();
}

std::string RecordingLowIO::text()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_text;
}

int RecordingLowIO::sends()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_sends;
}

int RecordingLowIO::flushes()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_flushes;
}

RecordingLowIO& channelA()
{
    static RecordingLowIO channel;
    return channel;
}

RecordingLowIO& channelB()
{
    static RecordingLowIO channel;
    return channel;
}

void DbgcTest::SetUp()
{
    ASSERT_EQ(0u, logger().initialize(JLIB::HeapId(0), 300, 1000));
    channelA().reset();
    channelB().reset();
}

void DbgcTest::TearDown()
{
    EXPECT_EQ(0u, logger().finalize());
    EXPECT_EQ(1, dbgGetDbgMode());
}

DBGC::LogRecord DbgcTest::newest(DBGC::LogCategory ring)
{
    DBGC::LogRecord record;
    const unsigned int n = logger().size(ring);
    EXPECT_GT(n, 0u);
    if (n > 0) {
        EXPECT_EQ(0u, logger().at(ring, n - 1, record));
    }
    return record;
}

namespace {

// The OS wrapper is started once for the whole program, as the application
// does at start-up, and the two output channels are registered as the debug
// console thread does. Death tests re-run the program, so each child gets
// the same setting.
class DbgcEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        ASSERT_EQ(0, oswrap_init());
        ASSERT_EQ(0, dbgAddLowIO(channelA()));
        ASSERT_EQ(0, dbgAddLowIO(channelB()));
    }
    void TearDown() override
    {
        EXPECT_EQ(0, dbgFinalize());
        EXPECT_EQ(0, oswrap_exit());
    }
};

const ::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new DbgcEnvironment);

}  // namespace

}  // namespace dbgctest
