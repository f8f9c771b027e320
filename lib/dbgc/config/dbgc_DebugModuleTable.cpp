#include "dbgc/config/dbgc_DebugModules.h"

#include "TavrinCore/TavrinProductInfo.h"

namespace DBGC {

const DBG_MODULE_INFO gDebugModuleTable[] = {
    {"Top", &dbgTopModule, "基本コマンド"},
    {"Thread", &dbgThreadModule, "Threadコマンド"},
    {"Dsp", &dbgDspModule, "DSPコマンド"},
    {"Hui", &dbgHUIModule, "HUIコマンド"},
    {"Scene", &dbgSceneModule, "Sceneコマンド"},
    {"Library", &dbgLibraryModule, "Libraryコマンド"},
    {"Initialize", &dbgInitializeModule, "Initializeコマンド"},
    {"RecPlay", &dbgRecPlayModule, "RecPlayコマンド"},
    {"Sync", &dbgSyncModule, "Syncコマンド"},
    {"SlotCtrl", &dbgSlotControlModule, "SlotControlコマンド"},
    {"Mms", &dbgMmsModule, "MMSコマンド"},
};

unsigned int getDebugModuleTableSize()
{
    return static_cast<unsigned int>(sizeof(gDebugModuleTable) / sizeof(gDebugModuleTable[0]));
}

bool dbgIsHelpWord(const StringElement& word)
{
    return word == "help" || word == "?";
}

void dbgProductOpeningInfo(OpeningInfo& info)
{
    TAVRIN::TavrinProductInfo& product = TAVRIN::TavrinProductInfo::getInstance();
    info.productName = product.productName(TAVRIN::TavrinProductInfo::GET_CURRENT);
    (void)product.versionString(TAVRIN::VERSION_BOOT, info.bootVersion);
    (void)product.versionString(TAVRIN::VERSION_KERNEL, info.kernelVersion);
    (void)product.versionString(TAVRIN::VERSION_MAIN, info.programVersion);
}

}  // namespace DBGC
