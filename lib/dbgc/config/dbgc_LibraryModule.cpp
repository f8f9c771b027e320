#include <string>

#include "FileCache/ArchiveFile.h"
#include "FileCache/FileAccessor.h"
#include "MMSFunc/mmsf_ExclusiveUserLevel.h"
#include "MMSFunc/mmsf_ILibraryList.h"
#include "MMSFunc/mmsf_ListItemHandle.h"
#include "TMS/AbstractMessage.h"
#include "TavrinCore/TavrinFileListFacade.h"
#include "TavrinCore/TavrinLibraryListFacade.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "dbgc/config/dbgc_DebugModules.h"
#include "jlib/JVariant.h"
#include "jlib/jlib_makeVersion.h"

namespace DBGC {

namespace {
const unsigned int kLibFail = 0x80000000u;
const char* const kMakerName = "Jolvar Corporation";
// Bytes of "Info/Category" of a library preset.
const size_t kCategoryMax = 16;

const char* const kLibraryHelp[] = {
    "help | ?                                  : This help\n",
    "recall [p/u/f] nnn chtype ch libtype      : Recall library item[nnn].\n",
    "store [p/u/f] nnn chtype ch title comment : Store/Overwrite to library item[nnn].\n",
    "remove [p/u/f] nnn                        : Delete library item[nnn].\n",
    "duplicate [p/u/f] nnn                     : Duplicate library item[nnn].\n",
    "list [p/u/f]                              : Display library item list.\n",
    "\n",
    "save filenameWithoutExtention             : Save project file.\n",
    "load filename                             : Load project file.\n",
    "abort                                     : Abort to save/load.\n",
    "savediaglog                               : Save diagnostics log.\n",
    "\n",
    "pack outputDir outputFile inputDir versionString [scrambleKey] : Pack all files in [inputDir].\n",
    "unpack inputDir inputFile outputDir              : Unpack all packed files to [outputDir].\n",
    "\n",
    "saveuseraccount filename                  : Save UserAccount(security field) to file.\n",
    "loaduseraccount filename                  : Load UserAccount(security field) from file.\n",
    "loaduserlevel filename srcIndex destIndex : Load UserLevel from UserAccount(security field) file.\n",
    "copyuserlevel srcIndex destIndex          : Copy UserLevel.\n",
    "useraccount index                         : Display Account/UserLevel Information.\n",
    "\n",
    "--- p = PresetLibraryList, u = UserLibraryList, f = FXPresetList\n",
    "--- chtype = ch/stin/fxrtn/group/aux/st/mono/dca/fx/insfx\n",
    "--- libtype = all/eq/gate/comp/leveler/ducker/geq/fx\n",
    "\n",
};

typedef DbgLibraryChannel Channel;
}  // namespace

DbgLibraryChannel dbgLibraryChannelOf(const StringElement& typeWord, const StringElement& numberWord)
{
    static const struct {
        const char* word;
        const char* type;
    } kTypes[] = {{"ch", "CH"},  {"stin", "STIN"}, {"fxrtn", "FXRN"}, {"group", "GRP"}, {"st", "ST"},
                  {"mono", "MONO"}, {"dca", "DCA"}, {"fx", "FX"},     {"insfx", "InFX"}};
    const unsigned int number = numberWord.dec2UInt();
    if (number == 0) {
        return Channel{"", 0};
    }
    if (typeWord == "aux") {
        return number <= 8 ? Channel{"MX", number - 1} : Channel{"MXst", number - 9};
    }
    for (const auto& t : kTypes) {
        if (typeWord == t.word) {
            return Channel{t.type, number - 1};
        }
    }
    return Channel{"", 0};
}

const char* dbgLibraryTypeOf(const StringElement& word)
{
    static const struct {
        const char* word;
        const char* type;
    } kTypes[] = {{"all", "ALL"},         {"eq", "EQ"},         {"gate", "GATE"}, {"comp", "COMP"},
                  {"leveler", "LEVELER"}, {"ducker", "DUCKER"}, {"geq", "GEQ"},   {"fx", "FX"}};
    for (const auto& t : kTypes) {
        if (word == t.word) {
            return t.type;
        }
    }
    return "";
}

unsigned int dbgLibraryVersionOf(const StringElement& word, uint32_t* code)
{
    *code = 0;
    const char* version = word.c_str();
    if (word.length() < 4) {
        return 1;
    }
    const char first = version[0];
    const unsigned int kind = first == 'R' || first == 'r' ? 0 : first == 'V' || first == 'v' ? 1 : 2;
    return jlib_encodeVersion(code, kind, static_cast<uint32_t>(version[1] - '0'), version[2] - '0',
                              version[3] - '0', word.length() >= 5 ? version[4] : 'a');
}

namespace {
unsigned int pack(unsigned int argc, const StringElement* argv)
{
    const unsigned char key = argc >= 6 ? static_cast<unsigned char>(*argv[5]) : 0;
    FILECACHE::ArchiveFile archive;
    const unsigned int result = archive.initialize(argv[3].c_str()) | archive.addAllChildren();
    uint32_t code = 0;
    const unsigned int encoded = dbgLibraryVersionOf(argv[4], &code);
    if (encoded == 1) {
        return result;  // too short: nothing is packed
    }
    if ((encoded & kLibFail) != 0) {
        return encoded;
    }
    return archive.pack(argv[1].c_str(), argv[2].c_str(), "ZQ", code, 6, key, nullptr, nullptr);
}

unsigned int unpack(const StringElement* argv)
{
    FILECACHE::ArchiveFile archive;
    unsigned int result = archive.initialize(nullptr);
    result |= archive.load(argv[1].c_str(), argv[2].c_str(), "ZQ", 0);
    result |= archive.unpack(argv[3].c_str(), nullptr, nullptr);
    return result;
}

unsigned int saveDiagLog()
{
    const std::string path = TAVRIN::TavrinProductInfo::getInstance().storagePath() + "/DiagLog.txt";
    TMS::AbstractMessage message;
    if (((message.initialize(TMS::MESSAGE_TYPE_USER, 0) | message.addData("CommandName", "SaveDiagLog") |
          message.addData("Path", path.c_str())) &
         kLibFail) != 0) {
        return kLibFail;
    }
    return message.sendWithWaiting("Diag");
}

// The account dump goes through the console's output.
class AccountPrinter : public TAVRIN::IUserLevelConsole {
public:
    explicit AccountPrinter(DebugConsole& console) : m_console(console) {}
    void print(const char* text) override { (void)m_console.output("%s", text); }

private:
    DebugConsole& m_console;
};

std::string infoText(MMSFUNC::ILibraryList& list, const MMSFUNC::ListItemHandle& handle, const char* key)
{
    JVariant value;
    (void)list.getInfoPrm(handle, key, nullptr, 0, value, 0);
    const char* text = value.getType() == JVariant::TYPE_STRING ? value.toString() : nullptr;
    return text != nullptr ? text : "";
}

unsigned int listCommand(DebugConsole& console, unsigned int argc, const StringElement* argv)
{
    if (argc < 2) {
        return kLibFail;
    }
    MMSFUNC::ILibraryList* list = TAVRIN::TavrinLibraryListFacade::libraryList(argv[1] == "p" ? 0 : 1);
    if (list == nullptr) {
        return kLibFail;
    }
    const StringElement& command = argv[0];
    if (command == "recall" && argc >= 6) {
        const Channel channel = dbgLibraryChannelOf(argv[3], argv[4]);
        return list->recall(list->item(argv[2].dec2UInt()), channel.type, channel.index, dbgLibraryTypeOf(argv[5]), 0);
    }
    if (command == "store" && argc >= 7) {
        const Channel channel = dbgLibraryChannelOf(argv[3], argv[4]);
        const MMSFUNC::ListItemHandle target = list->item(argv[2].dec2UInt());
        // The maker's name as the category, as far as a preset's category
        // holds it: a longer text would refuse the whole store.
        const std::string category = std::string(kMakerName).substr(0, kCategoryMax);
        return list->store(nullptr, &target, channel.type, channel.index, argv[5].c_str(), argv[6].c_str(),
                           category.c_str(), nullptr, 0, 0);
    }
    if (command == "remove" && argc >= 3) {
        const MMSFUNC::ListItemHandle handle = list->item(argv[2].dec2UInt());
        return handle.isValid() ? list->remove(handle) : kLibFail;
    }
    if (command == "copy" && argc >= 3) {
        const MMSFUNC::ListItemHandle handle = list->item(argv[2].dec2UInt());
        MMSFUNC::ListItemHandle copied;
        return handle.isValid() ? list->copy(*list, handle, copied, false) : kLibFail;
    }
    if (command == "list") {
        (void)console.startOutput();
        for (unsigned int i = 0; i < list->size(); ++i) {
            const MMSFUNC::ListItemHandle handle = list->item(i);
            FILECACHE::FileAccessor::DateTime when;
            (void)list->dateTime(handle, when, true);
            (void)console.output("%3d : %s (%s)\t\t - %s (%04d/%02d/%02d - %02d:%02d:%02d)\n", static_cast<int>(i),
                                 infoText(*list, handle, "Info/Title").c_str(),
                                 infoText(*list, handle, "Info/Comment").c_str(), list->fileName(handle).c_str(),
                                 when.year, when.month, when.day, when.hour, when.minute, when.second);
        }
        (void)console.endOutput();
        return 0;
    }
    return kLibFail;
}

unsigned int run(DebugConsole& console, unsigned int argc, const StringElement* argv)
{
    const StringElement& command = argv[0];
    if (dbgIsHelpWord(command)) {
        return dbgPrintLines(console, kLibraryHelp);
    }
    if (command == "pack") {
        return argc >= 5 ? pack(argc, argv) : kLibFail;
    }
    if (command == "unpack") {
        return argc >= 4 ? unpack(argv) : kLibFail;
    }
    if (command == "save") {
        return argc >= 2 ? TAVRIN::TavrinFileListFacade::saveProjectFile(nullptr, argv[1].c_str(), nullptr, nullptr)
                         : kLibFail;
    }
    if (command == "load") {
        return argc >= 2 ? TAVRIN::TavrinFileListFacade::loadProjectFile(nullptr, argv[1].c_str(), nullptr) : kLibFail;
    }
    if (command == "abort") {
        (void)TAVRIN::TavrinFileListFacade::abortToSaveLoadProjectFile();
        return 0;
    }
    if (command == "savediaglog") {
        return saveDiagLog();
    }
    const bool accountCommand = command == "saveuseraccount" || command == "loaduseraccount" ||
                                command == "loaduserlevel" || command == "copyuserlevel";
    if (accountCommand) {
        MMSFUNC::ExclusiveUserLevel* levels = TAVRIN::TavrinUserLevelFacade().userLevel();
        if (levels == nullptr) {
            return kLibFail;
        }
        if (command == "saveuseraccount") {
            return argc >= 2 ? levels->exportToFile(argv[1].c_str(), 3, 0) : kLibFail;
        }
        if (command == "loaduseraccount") {
            return argc >= 2 ? levels->importFromFile(argv[1].c_str(), 3, 0, 0) : kLibFail;
        }
        if (command == "loaduserlevel") {
            return argc >= 4 ? levels->importFromFile(argv[1].c_str(), 1, argv[2].dec2UInt(), argv[3].dec2UInt())
                             : kLibFail;
        }
        return argc >= 3 ? levels->copy(argv[1].dec2UInt(), argv[2].dec2UInt()) : kLibFail;
    }
    if (command == "useraccount") {
        if (argc < 2) {
            return kLibFail;
        }
        AccountPrinter printer(console);
        return TAVRIN::debugPrintUserAccountInfo(printer, argv[1].dec2UInt());
    }
    return listCommand(console, argc, argv);
}
}  // namespace

unsigned int dbgLibraryModule(DebugConsole& console, unsigned int argc, const StringElement* argv)
{
    if (argc == 0) {
        return kLibFail;
    }
    const unsigned int result = run(console, argc, argv);
    return (result & kLibFail) != 0 ? kLibFail : result;
}

}  // namespace DBGC
