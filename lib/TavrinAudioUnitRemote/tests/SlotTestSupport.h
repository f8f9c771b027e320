// Shared fixture of the slot and card controller tests: the console's real
// fields, a fresh slot-setup model and the raised warnings recorded.
#ifndef TAVRINAUDIOUNITREMOTE_TESTS_SLOTTESTSUPPORT_H
#define TAVRINAUDIOUNITREMOTE_TESTS_SLOTTESTSUPPORT_H

#include "../../MMSFunc/tests/ConsoleFields.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "WMSG/WarningManager.h"
#include "WMSG/WarningMessageTableStatic.h"
#include "dbgc/dbgc_DataLogger.h"
#include "dbgc/dbgc_stdapi.h"
#include "jlib/JVariant.h"
#include "oswrap/oswrap.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>

namespace slottest {

// Counts raised warnings by their ID. The mutex guards the map so that a test can read a count
// while another thread raises a warning.
class SlotWarnings : public WMSG::IWarningMessageCallback {
public:
    unsigned onSetMessage(const char* id, unsigned, unsigned, const char*) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        ++m_raised[id];
        return 0;
    }
    int count(const std::string& id)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // Looks before indexing, because operator[] would add an entry for an ID that was never
        // raised.
        return m_raised.count(id) != 0 ? m_raised[id] : 0;
    }
    void clear()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_raised.clear();
    }

private:
    std::mutex m_lock;
    std::map<std::string, int> m_raised;
};

inline const WMSG::WarningMessage* slotWarningRows(unsigned& count)
{
    // Static storage keeps the rows valid after the return, as the caller is handed a pointer to
    // them.
    static const WMSG::WarningMessage kRows[] = {
        {"WMID_DANTE_SLOT_UNKNOWN_CARD", 2, 0, 4, 3000, false, nullptr, "unknown card"},
        {"WMID_DANTE_NO_CARD_INSERTED", 2, 0, 4, 3000, false, nullptr, "no card"},
        {"WMID_DANTE_PLURAL_HA_CONTROL_DEVICE", 2, 0, 4, 3000, false, nullptr, "plural ha"},
    };
    count = sizeof(kRows) / sizeof(kRows[0]);
    return kRows;
}

inline std::string slotDescriptorFolder(const char*)
{
    return ZQ_DESCRIPTOR_DIR;
}

// Prepares the console fields once per suite, then the warning table, the slot model and two
// switches for each test. Derived fixtures must call this SetUp before using the fields and this
// TearDown after their own objects are gone.
class SlotTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        (void)oswrap_init();
        (void)dbgSetDbgMode(0);
        (void)DBGC::DataLogger::getInstance().initialize(JLIB::HeapId(0), 64, 64);
        ASSERT_TRUE(consolefields::build(slotDescriptorFolder));
    }

    void SetUp() override
    {
        unsigned rows = 0;
        const WMSG::WarningMessage* table = slotWarningRows(rows);
        // The table is filled before the manager receives its address.
        ASSERT_EQ(0u, m_warningTable.initialize("ENG", table, rows));
        ASSERT_EQ(0u, WMSG::WarningManager::getInstance()->initialize(&m_warningTable));
        ASSERT_EQ(0u, WMSG::WarningManager::getInstance()->registCallback(&warnings));
        resetSlotModel();
        // Known start values: tests that look for a switch changing from off to on depend on them.
        setSetup("QuickConfig/On", 0);
        setSetup("HAControl/On", 1);
    }

    void TearDown() override
    {
        (void)WMSG::WarningManager::getInstance()->unregistCallback(&warnings);
        (void)WMSG::WarningManager::getInstance()->finalize();
        // The slot model is process-wide, so it is emptied again for whichever test runs next.
        resetSlotModel();
    }

    static void resetSlotModel()
    {
        CSlotSetupUiInfo_HL12R* model = CSlotSetupUiInfo_HL12R::getInstance();
        model->Initialize();
        model->GetInsZqStatusInfo()->Initialize();
    }

    // A failed assertion ends this helper, not the calling test, which goes on with the failure
    // recorded.
    static void setSetup(const char* path, unsigned int value)
    {
        MMSFUNC::FieldCollectionForZQ fields;
        MMSFUNC::MMSAddress address;
        ASSERT_EQ(0u, address.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_SETUP, "Setup", path)) << path;
        (void)address.ignoreUserLevelRestriction();
        // Only the top bit counts as a failure; other non-zero results pass.
        ASSERT_EQ(0u, address.setValue(JVariant(value), 0, 1, 0, 0) & 0x80000000u) << path;
    }

    static IZqStatusInfo& console() { return *CSlotSetupUiInfo_HL12R::getInstance()->GetInsZqStatusInfo(); }

    SlotWarnings warnings;

private:
    // A member, so that the table outlives the manager's finalize call in TearDown.
    WMSG::WarningMessageTableStatic m_warningTable;
};

}  // namespace slottest

#endif  // TAVRINAUDIOUNITREMOTE_TESTS_SLOTTESTSUPPORT_H
