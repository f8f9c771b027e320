// Shared fixture of the Dante model tests: the slot and control services
// registered under test thread ids, a drained request ring, a model of the
// test's own and the raised warnings recorded.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_TESTS_DANTETESTSUPPORT_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_TESTS_DANTETESTSUPPORT_H

#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteManager.h"
#include "TavrinDante/Svc/BCASvcCollection.h"
#include "TavrinDante/Svc/tests/RecordingBCASvc.h"
#include "TavrinDante/slot_err.h"
#include "WMSG/WarningManager.h"
#include "WMSG/WarningMessageTableStatic.h"
#include "bca_ctrl/BcaSequenceManager.h"
#include "dbgc/dbgc_DataLogger.h"
#include "oswrap/oswrap.h"

#include "zqtest/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace dantetest {

using namespace DANTE_CTRL;

// The two services are registered under different ids, so each has its own thread entry in the
// registry.
constexpr uint16_t kSlotThread = 51;
constexpr uint16_t kControlThread = 52;

using EventSvc = bcatest::RecordingBCASvc;

// Counts raised warnings by id. Every access takes the lock, so a callback from another thread
// cannot disturb a count being read.
class WarningRecorder : public WMSG::IWarningMessageCallback {
public:
    unsigned onSetMessage(const char* id, unsigned, unsigned, const char*) override
    {
        std::lock_guard<std::mutex> hold(lock);
        ++raised[id];
        return 0;
    }
    int count(const std::string& id)
    {
        std::lock_guard<std::mutex> hold(lock);
        // The lookup comes first because operator[] would insert a zero entry for an id that was
        // never raised.
        return raised.count(id) != 0 ? raised[id] : 0;
    }
    int total()
    {
        std::lock_guard<std::mutex> hold(lock);
        int sum = 0;
        for (const auto& entry : raised) {
            sum += entry.second;
        }
        return sum;
    }
    void clear()
    {
        std::lock_guard<std::mutex> hold(lock);
        raised.clear();
    }
    std::mutex lock;
    std::map<std::string, int> raised;
};

// The rows are static, so the pointer stays valid after the return and the warning table may be
// initialized from it for each test. A test that expects a further warning id needs a row for it
// here.
inline const WMSG::WarningMessage* danteWarnings(unsigned& count)
{
    static const WMSG::WarningMessage kRows[] = {
        {"WMID_DANTE_SYS_OVERFLOW", 2, 0, 4, 3000, false, nullptr, "overflow"},
        {"WMID_DANTE_SYNC_DONOT_GIGA", 2, 0, 4, 3000, false, nullptr, "not giga"},
        {"WMID_DANTE_SYNC_SECONDARY_ERROR", 2, 0, 4, 3000, false, nullptr, "secondary error"},
        {"WMID_DANTE_SYNC_SECONDARY", 2, 0, 4, 3000, false, nullptr, "secondary"},
        {"WMID_DANTE_SYS_MACADDR_ERR", 2, 0, 4, 3000, false, nullptr, "mac"},
        {"WMID_DANTE_OVER_MAXIMUM_DEVICE", 2, 0, 4, 3000, false, nullptr, "over maximum"},
        {"WMID_DANTE_EXECMODE_VSOCK", 2, 0, 4, 3000, false, nullptr, "vsock"},
        {"WMID_DANTE_EXECMODE_CONMON", 2, 0, 4, 3000, false, nullptr, "conmon"},
        {"WMID_DANTE_EXECMODE_ROUTING", 2, 0, 4, 3000, false, nullptr, "routing"},
        {"WMID_DANTE_EXECMODE_BROWSING", 2, 0, 4, 3000, false, nullptr, "browsing"},
        {"WMID_DANTE_RESTARTED", 2, 0, 4, 3000, false, nullptr, "restarted"},
        {"WMID_DANTE_DAC_ERROR", 2, 0, 4, 3000, false, nullptr, "dac"},
        {"WMID_DANTE_API_ERROR", 2, 0, 4, 3000, false, nullptr, "api"},
        {"WMID_DANTE_SYNC_WORDCLOCK_SUM", 2, 0, 4, 3000, false, nullptr, "word clock"},
        {"WMID_DANTE_SYS_UNITID_DUPLICATE", 2, 0, 4, 3000, false, nullptr, "unit id"},
        {"WMID_DANTE_SYS_INT_ERR", 2, 0, 4, 3000, false, nullptr, "internal"},
    };
    // Derived from the array, so adding a row needs no second edit.
    count = sizeof(kRows) / sizeof(kRows[0]);
    return kRows;
}

// Base of the Dante model tests. The model belongs to the test, but the service registry, the
// message rings and the warning manager are shared by the process, which is why they are emptied
// or reset around each test.
class DanteModelTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        (void)oswrap_init();
        (void)DBGC::DataLogger::getInstance().initialize(JLIB::HeapId(0), 64, 64);
    }

    // The order matters: the registry is cleared before the two services are entered, the rings
    // are drained of what an earlier test left, and the warning table is in place before the
    // recorder is attached. The model is built last, so that it finds all of this ready. A failed
    // ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override
    {
        clearRegistry();
        ASSERT_EQ(0u, BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_SLOT, kSlotThread, slot));
        ASSERT_EQ(0u, BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_CTRL, kControlThread, control));
        drainRequests();
        drainUpdates();
        unsigned rows = 0;
        const WMSG::WarningMessage* table = danteWarnings(rows);
        ASSERT_EQ(0u, warningTable.initialize("ENG", table, rows));
        ASSERT_EQ(0u, WMSG::WarningManager::getInstance()->initialize(&warningTable));
        ASSERT_EQ(0u, WMSG::WarningManager::getInstance()->registCallback(&warnings));
        ASSERT_EQ(0u, errInitialize());
        model = std::make_unique<CModelDanteManager>();
    }

    void TearDown() override
    {
        // The model goes first, while the services and the warning manager still exist. The drains
        // that follow also remove anything it queued while being destroyed.
        model.reset();
        (void)WMSG::WarningManager::getInstance()->unregistCallback(&warnings);
        (void)WMSG::WarningManager::getInstance()->finalize();
        drainRequests();
        drainUpdates();
        clearRegistry();
        (void)errInitialize();
    }

    // Forwards to the helper of the same name in bcatest; the qualified call keeps it from calling
    // itself.
    static void clearRegistry() { bcatest::clearRegistry(); }

    // Every request the model queued since the last call, in order.
    static std::vector<T_MODEL_UPDATE_INFO> drainRequests()
    {
        // Reading consumes the messages, so a second call returns just what was queued in between.
        // Tests use that to drop the requests of a preparation step before checking the next one.
        std::vector<T_MODEL_UPDATE_INFO> requests;
        T_MODEL_UPDATE_INFO info;
        while (GetModelUpdateMsgInfo(&info) == 0) {
            requests.push_back(info);
        }
        return requests;
    }
    // Keeps the order of the requests, so a comparison with an expected vector checks the sequence
    // as well as the kinds.
    static std::vector<uint32_t> kindsOf(const std::vector<T_MODEL_UPDATE_INFO>& requests)
    {
        std::vector<uint32_t> kinds;
        for (const T_MODEL_UPDATE_INFO& r : requests) {
            kinds.push_back(r.kind);
        }
        return kinds;
    }
    // Empties the opposite direction, the updates coming from the Dante side, and discards them.
    static void drainUpdates()
    {
        T_DANTE_UPDATE_INFO info;
        while (BCA_CTRL::GetDanteUpdateMsgInfo(&info) == 0) {
        }
    }

    // Everything but the kind is zero, so a test fills in just the fields its handler reads.
    static T_DANTE_UPDATE_INFO update(uint16_t kind)
    {
        T_DANTE_UPDATE_INFO info;
        std::memset(&info, 0, sizeof(info));
        info.kind = kind;
        return info;
    }
    // Takes the update by value, so a test can pass a temporary and the handler still gets an
    // address.
    uint32_t dispatch(T_DANTE_UPDATE_INFO info) { return model->ExecDanteUpdateRecvHandler(&info); }

    static uint8_t errorCode(uint8_t code)
    {
        // 0xEE is a filler: if errGetErrorCode fails to write the state, the caller's comparison
        // sees 0xEE and not a plausible zero.
        uint8_t state = 0xEE;
        EXPECT_EQ(0u, errGetErrorCode(code, &state));
        return state;
    }
    // Zero-fills the whole field first, so no bytes of an earlier label remain behind a shorter
    // one. The text may have at most 31 characters if the field is to stay terminated; the copy
    // itself checks no length.
    static void label(uint8_t out[32], const char* text)
    {
        std::memset(out, 0, 32);
        std::memcpy(out, text, std::strlen(text));
    }

    // Both references lead into the current model and end with it in TearDown.
    CModelDanteInfo& info() { return *model->GetInsModelDanteInfo(); }
    CGlobalDanteInfo& local() { return *model->GetInsModelDanteInfo()->GetInsLocalDanteInfo(); }

    // Members are destroyed in reverse order, so the services, table and recorder declared here
    // outlive the model even if TearDown did not reset it.
    EventSvc slot, control;
    WMSG::WarningMessageTableStatic warningTable;
    WarningRecorder warnings;
    std::unique_ptr<CModelDanteManager> model;
};

}  // namespace dantetest

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_TESTS_DANTETESTSUPPORT_H
