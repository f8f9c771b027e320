/*
 * Keeps one static table of borrowed field pointers, guarded by one semaphore, and serves it to
 * every instance. initialize() creates the semaphore on first use and fills the table by name from
 * the broker; finalize() hands the fields back. field() reads a slot under the same lock, and
 * generation() lets callers notice that the table has changed since they worked something out from
 * it.
 */
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"

#include "devctrl/devctrl_MMSInstanceBroker.h"
#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

#include <atomic>

namespace MMSFUNC {

// The row position is the field index: field() and fieldInfo() use the caller's number directly,
// so a new row needs the matching enum value. The broker is asked by the long name, while
// LibraryItemImplForZQ tags its file blocks with the short one: row 1 is borrowed as "Processing"
// but tagged "Process".
const FieldInfo FieldCollectionForZQ::m_FieldInfo[FIELD_NUM] = {
    {0, "Mixing", "Mixing", 1, 1},
    {1, "Processing", "Process", 1, 1},
    {2, "FX", "FX", 1, 1},
    {3, "Setup", "Setup", 0, 1},
    {4, "StaticSetup", "Static", 0, 3},
    {5, "Security", "Security", 0, 1},
    {6, "Volatile", "Volatile", 0, 0},
    {7, "Status", "Status", 0, 0},
    {8, "Calibration", "Calib", 0, 4},
    {9, "Property", "Property", 0, 0},
    {10, "SceneList", "SceneList", 0, 2},
    {11, "SceneStatus", "SceneStatus", 0, 0},
    {12, "SceneInfo", "Scene", 0, 1},
    {13, "PresetInfo", "Preset", 0, 1},
    {14, "ProjectInfo", "Project", 0, 0},
    {15, "ConsoleSetup", "CnsSetup", 0, 1},
    {16, "Diagnostics", "Diag", 0, 0},
    {17, "ConsoleStatus", "CnsStatus", 0, 0},
};

MMS::IField* FieldCollectionForZQ::m_FieldCacheTable[FIELD_NUM] = {};
unsigned short FieldCollectionForZQ::m_SemaphoreId = 0;

namespace {
std::atomic<unsigned int> g_Generation{0};
} // namespace

// Goes up by one at each filling and each emptying, for example to 1 after the first filling and
// to 2 after finalize(). The acquire load pairs with the update made once the slots are written.
unsigned int FieldCollectionForZQ::generation()
{
    return g_Generation.load(std::memory_order_acquire);
}

FieldCollectionForZQ::FieldCollectionForZQ() {}

FieldCollectionForZQ::~FieldCollectionForZQ() {}

void FieldCollectionForZQ::beginMutex()
{
    (void)oswrap_WaiSem(m_SemaphoreId);
}

void FieldCollectionForZQ::endMutex()
{
    (void)oswrap_SigSem(m_SemaphoreId);
}

unsigned int FieldCollectionForZQ::initialize()
{
    DeviceControl::MMSInstanceBroker& broker = DeviceControl::MMSInstanceBroker::getInstance();
    // Id 0 means there is no semaphore yet; a later call reuses the one created first.
    if (m_SemaphoreId == 0) {
        T_OSF_CSEM record = {nullptr, 0, 1, 1, "FieldCollectionForZQ"};
        unsigned short id = 0;
        if (oswrap_AcreSem(&id, &record) < 0) {
            J_DBGBRK();
        } else {
            m_SemaphoreId = id;
        }
    }
    if (m_SemaphoreId == 0) {
        // Without the semaphore the table stays empty and field() answers null.
        return 0;
    }
    beginMutex();
    for (unsigned int i = 0; i < FIELD_NUM; ++i) {
        if (m_FieldInfo[i].index != i) {
            J_DBGBRK();
        }
        MMS::IField* borrowed = nullptr;
        (void)broker.getField(&borrowed, m_FieldInfo[i].name);
        m_FieldCacheTable[i] = borrowed;
    }
    g_Generation.fetch_add(1, std::memory_order_acq_rel);
    endMutex();
    return 0;
}

unsigned int FieldCollectionForZQ::finalize()
{
    DeviceControl::MMSInstanceBroker& broker = DeviceControl::MMSInstanceBroker::getInstance();
    if (m_SemaphoreId == 0) {
        return 0x80000000u;
    }
    beginMutex();
    for (unsigned int i = 0; i < FIELD_NUM; ++i) {
        if (m_FieldCacheTable[i] != nullptr) {
            MMS::IField* held = m_FieldCacheTable[i];
            (void)broker.releaseField(&held, m_FieldInfo[i].name);
            m_FieldCacheTable[i] = held;
        }
    }
    g_Generation.fetch_add(1, std::memory_order_acq_rel);
    endMutex();
    return 0;
}

MMS::IField* FieldCollectionForZQ::field(unsigned int index) const
{
    if (m_SemaphoreId == 0 || index >= FIELD_NUM) {
        return nullptr;
    }
    beginMutex();
    MMS::IField* found = m_FieldCacheTable[index];
    endMutex();
    return found;
}

const FieldInfo* FieldCollectionForZQ::fieldInfo(unsigned int index) const
{
    // Index 18 or above gets the shared null entry, so the result is never a null pointer.
    if (index >= fieldNum()) {
        return &m_NullInfo;
    }
    if (m_FieldInfo[index].index != index) {
        J_DBGBRK();
    }
    return &m_FieldInfo[index];
}

unsigned int FieldCollectionForZQ::fieldNum() const
{
    return FIELD_NUM;
}

unsigned int FieldCollectionForZQ::releaseAll()
{
    // Nothing to give back here: the borrowed fields sit in the shared table, and finalize()
    // returns them.
    return 0;
}

} // namespace MMSFUNC
