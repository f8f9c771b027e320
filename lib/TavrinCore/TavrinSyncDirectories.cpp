/*
 * Ties the rows of kRows to the accessors and strategies in m_Entries, index by index. initialize
 * has to run before registerOn, because it sets the root that folderPath builds on and prepares
 * the accessors that are registered.
 */
#include "TavrinCore/TavrinSyncDirectories.h"

#include "TavrinCore/TavrinProductInfo.h"
#include "comctrl/comctrl_AbstractUnit.h"

namespace TAVRIN {

const TavrinSyncDirectories::Row TavrinSyncDirectories::kRows[DIR_NUM] = {
    {"S_A", "SceneA", "SceneList/BankA", "zqs", 101},
    {"S_B", "SceneB", "SceneList/BankB", "zqs", 101},
    {"L_A", "LibraryA", "Library/BankA", "zqp", 1000},
    {"L_B", "LibraryB", "Library/BankB", "zqp", 1000},
};

TavrinSyncDirectories::TavrinSyncDirectories() {}

std::string TavrinSyncDirectories::folderPath(unsigned int index) const
{
    return index < DIR_NUM ? m_Root + "/" + kRows[index].folder : std::string();
}

unsigned int TavrinSyncDirectories::initialize()
{
    m_Root = TavrinProductInfo::getInstance().dataPath(TavrinProductInfo::DATADIR_ROOT, false);
    unsigned int result = 0;
    for (unsigned int i = 0; i < DIR_NUM; ++i) {
        // A repeated call leaves accessors that are already initialised as they are.
        if (!m_Entries[i].accessor.isInitialized()) {
            result |= m_Entries[i].accessor.initialize(1, folderPath(i).c_str(), 256, '/');
        }
    }
    // Results are collected by OR, so one failure does not stop the other folders; only the top
    // bit is passed on.
    return (result & 0x80000000u) != 0 ? 0x80000000u : 0;
}

unsigned int TavrinSyncDirectories::registerOn(ComControl::AbstractUnit& unit)
{
    unsigned int result = 0;
    for (unsigned int i = 0; i < DIR_NUM; ++i) {
        Entry& entry = m_Entries[i];
        result |= entry.strategy.set(&entry.accessor, kRows[i].extension);
        result |= unit.setDirectoryPortName(i, kRows[i].portName);
        // The unit is given addresses inside m_Entries, so this object must outlive their use. The
        // entry forwards isSendFiltered to its strategy, set just above.
        const ComControl::T_DIRECTORY_INITIALIZE_OPTION option = {true, &entry};
        result |= unit.registDirectory(i, kRows[i].directoryName, folderPath(i).c_str(), kRows[i].capacity,
                                       &entry.accessor, TAG, &option);
    }
    return (result & 0x80000000u) != 0 ? 0x80000000u : 0;
}

}  // namespace TAVRIN
