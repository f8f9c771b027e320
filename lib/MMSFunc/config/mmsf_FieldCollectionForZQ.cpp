#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"

#include "devctrl/devctrl_MMSInstanceBroker.h"
#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

namespace MMSFUNC {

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

unsigned int FieldCollectionForZQ::initialize()
{
    DeviceControl::MMSInstanceBroker& broker = DeviceControl::MMSInstanceBroker::getInstance();
    if (m_SemaphoreId == 0) {
        T_OSF_CSEM record = {nullptr, 0, 1, 1, "FieldCollectionForZQ"};
        unsigned short id = 0;
        if (oswrap_AcreSem(&id, &record) < 0) {
            J_DBGBRK();
        } else {
            m_SemaphoreId = id;
        }
    }
    const bool locked = m_SemaphoreId != 0 && oswrap_WaiSem(m_SemaphoreId) >= 0;
    for (unsigned int i = 0; i < FIELD_NUM; ++i) {
        if (m_FieldInfo[i].index != i) {
            J_DBGBRK();
        }
        MMS::IField* field = nullptr;
        (void)broker.getField(&field, m_FieldInfo[i].name);
        m_FieldCacheTable[i] = field;
    }
    if (locked) {
        (void)oswrap_SigSem(m_SemaphoreId);
    }
    return 0;
}

unsigned int FieldCollectionForZQ::finalize()
{
    if (m_SemaphoreId == 0 || oswrap_WaiSem(m_SemaphoreId) < 0) {
        return 0x80000000u;
    }
    DeviceControl::MMSInstanceBroker& broker = DeviceControl::MMSInstanceBroker::getInstance();
    for (unsigned int i = 0; i < FIELD_NUM; ++i) {
        if (m_FieldCacheTable[i] != nullptr) {
            (void)broker.releaseField(&m_FieldCacheTable[i], m_FieldInfo[i].name);
        }
    }
    (void)oswrap_SigSem(m_SemaphoreId);
    return 0;
}

MMS::IField* FieldCollectionForZQ::field(unsigned int index) const
{
    if (m_SemaphoreId == 0 || index >= FIELD_NUM || oswrap_WaiSem(m_SemaphoreId) < 0) {
        return nullptr;
    }
    MMS::IField* field = m_FieldCacheTable[index];
    (void)oswrap_SigSem(m_SemaphoreId);
    return field;
}

const FieldInfo* FieldCollectionForZQ::fieldInfo(unsigned int index) const
{
    if (index >= fieldNum()) {
        return &m_NullInfo;
    }
    if (m_FieldInfo[index].index != index) {
        J_DBGBRK();
    }
    return &m_FieldInfo[index];
}

} // namespace MMSFUNC
