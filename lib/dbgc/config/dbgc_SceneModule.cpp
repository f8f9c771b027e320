#include <stdio.h>

#include "FileCache/FileAccessor.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "MMSFunc/mmsf_ListItemHandle.h"
#include "TavrinCore/TavrinSceneListFacade.h"
#include "dbgc/config/dbgc_DebugModules.h"
#include "jlib/JVariant.h"
#include "jlib/jlib_util.h"

namespace DBGC {

namespace {
const unsigned int kSceneFail = 0x80000000u;

const char* const kSceneHelp[] = {
    "help | ?                      : This help\n",
    "recall [p/u] nnn              : Recall scene[nnn].\n",
    "store [p/u] nnn title comment : Store/Overwrite to scene[nnn].\n",
    "remove [p/u] nnn              : Delete scene[nnn].\n",
    "copy [p/u] nnn mmm            : Copy scene[nnn] to scene[mmm].\n",
    "list [p/u]                    : Display scene list.\n",
    "\n",
    "--- p = PresetSceneList, u = UserSceneList\n",
    "\n",
};

// A scene number as the lists write it: the bank letter and two digits
// ("B03" for a typed 3 in the user list); a word without digits is 0.
struct SceneNumber {
    SceneNumber(const StringElement& word, TAVRIN::TavrinSceneListFacade::SceneListCategory bank)
    {
        text[0] = '\0';
        if (word.c_str() != nullptr) {
            uint32_t value = 0;
            (void)jlib_strntoul(&value, word.c_str(), nullptr, 10, 0xFFFFFFFFu);
            snprintf(text, sizeof(text), "%c%02u", static_cast<char>('A' + bank), static_cast<unsigned int>(value));
        }
    }
    char text[16];
};

std::string infoText(MMSFUNC::ISceneList& list, const MMSFUNC::ListItemHandle& handle, const char* path)
{
    JVariant value;
    (void)list.getInfoPrm(handle, path, nullptr, 0, value, 0);
    const char* text = value.toString();
    return text != nullptr ? text : "";
}

unsigned int listScenes(DebugConsole& console, MMSFUNC::ISceneList& list)
{
    (void)console.startOutput();
    for (unsigned int i = 0; i < list.size(); ++i) {
        const MMSFUNC::ListItemHandle handle = list.item(i);
        FILECACHE::FileAccessor::DateTime when;
        (void)list.dateTime(handle, when, true);
        (void)console.output("%3d : [%s]%s (%s)\t\t - %s (%04d/%02d/%02d - %02d:%02d:%02d)\n", static_cast<int>(i),
                             list.numberString(handle).c_str(), infoText(list, handle, "Info/Title").c_str(),
                             infoText(list, handle, "Info/Comment").c_str(), list.fileName(handle).c_str(),
                             when.year, when.month, when.day, when.hour, when.minute, when.second);
    }
    (void)console.endOutput();
    return 0;
}
}  // namespace

unsigned int dbgSceneModule(DebugConsole& console, unsigned int argc, const StringElement* argv)
{
    if (argc == 0) {
        return kSceneFail;
    }
    const StringElement& command = argv[0];
    if (dbgIsHelpWord(command)) {
        return dbgPrintLines(console, kSceneHelp);
    }
    if (argc < 2) {
        return kSceneFail;
    }
    const TAVRIN::TavrinSceneListFacade::SceneListCategory bank =
        argv[1] == "p" ? TAVRIN::TavrinSceneListFacade::SCENE_LIST_BANK_A : TAVRIN::TavrinSceneListFacade::SCENE_LIST_BANK_B;
    TAVRIN::TavrinSceneListFacade facade;
    MMSFUNC::ISceneList* list = facade.sceneList(bank);
    if (list == nullptr) {
        return kSceneFail;
    }
    if (command == "recall" && argc >= 3) {
        return list->recall(list->find(SceneNumber(argv[2], bank).text), 0, nullptr, nullptr);
    }
    if (command == "store" && argc >= 5) {
        return list->store(SceneNumber(argv[2], bank).text, argv[3].c_str(), argv[4].c_str(), "Jolvar Corporation", 0, 0,
                           nullptr, nullptr);
    }
    if (command == "remove" && argc >= 3) {
        const MMSFUNC::ListItemHandle handle = list->find(SceneNumber(argv[2], bank).text);
        return handle.isValid() ? list->remove(handle) : kSceneFail;
    }
    if (command == "copy" && argc >= 4) {
        const SceneNumber from(argv[2], bank);
        if (!list->find(from.text).isValid()) {
            return kSceneFail;
        }
        return list->copy(*list, from.text, SceneNumber(argv[3], bank).text, false);
    }
    if (command == "list") {
        return listScenes(console, *list);
    }
    return kSceneFail;
}

}  // namespace DBGC
