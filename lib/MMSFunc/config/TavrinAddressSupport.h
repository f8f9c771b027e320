// Address support of the console family's channel modules: the input port
// a patch feeds into a channel, and the names of the scene undo files.
#ifndef MMSFUNC_CONFIG_TAVRINADDRESSSUPPORT_H
#define MMSFUNC_CONFIG_TAVRINADDRESSSUPPORT_H

#include <string>
#include <vector>

#include "MMSFunc/config/mmsf_TavrinInputPortData.h"
#include "MMSFunc/config/mmsf_TavrinModuleInfo.h"
#include "MMSFunc/mmsf_FileOperation.h"
#include "jlib/JVariant.h"

namespace MMSFUNC {

class FieldCollection;

class TavrinAddressSupport {
public:
    enum : unsigned int { PORT_COLUMNS = 6, INPUT_CH_ROWS = 40, STIN_ROWS = 4 };

    // The input port that feeds an input or ST IN channel now; 0 also when
    // the patch names no port (then `port` stays invalid).
    static unsigned int getPatchedInputPort(FieldCollection& collection, TavrinInputPortData& port,
                                            const TavrinModuleInfo& module);
    // The stereo partner of a module, or an invalid one; 0 whether or not
    // there is one, 0x80000000 for an invalid module.
    static unsigned int getPairCh(FieldCollection& collection, TavrinModuleInfo& pair,
                                  const TavrinModuleInfo& module);
    // The modules one channel-library entry of `module` stores: the module,
    // its partner, and for a group the input channels assigned to it.
    // 0x80000000 for an empty table.
    static unsigned int getStoreChTable(FieldCollection& collection, std::vector<TavrinModuleInfo>& table,
                                        const TavrinModuleInfo& module);
    // Patch value 0 built-in (by model), 1 USB, 2 slot; anything else none.
    static TavrinInputPortData patchValueToInputPort(const JVariant& patchValue, const TavrinModuleInfo& module);

    // Columns 0 to 3: patch 0 on ZQ8, ZQ6, ZQ4, ZQ-RACK; 4: patch 1; 5: patch 2.
    static const ConstTavrinInputPortData m_InputChPortTable[INPUT_CH_ROWS][PORT_COLUMNS];
    static const ConstTavrinInputPortData m_StInPortTable[STIN_ROWS][PORT_COLUMNS];
};

// "../storeUndo", "../removeUndo", "../copyUndo"; empty for other values.
std::string getBackupFilename(CATEGORY_OF_FILEOPERATION category);
// Hooks of a second copy of the scene files, which this family keeps none
// of: no file operation, 0 (empty text).
unsigned int removeBackupFile(const char* folder, const char* name);
unsigned int copyToBackupFile(const char* folder, const char* name);
unsigned int makeBackupFolder(const char* folder);
std::string getBackupSceneFilePath(const char* folder, const char* name);

} // namespace MMSFUNC

#endif
