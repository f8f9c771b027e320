#include "MMSFunc/config/mmsf_SelectedItemLoaderForZQ.h"

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <atomic>
#include <cstring>
#include <new>

#include "FileCache/FileAccessor.h"
#include "FileCache/MBDF.h"
#include "FileCache/MBDFFileBlock.h"
#include "MMS/Core/FilterDataModifier.h"
#include "MMS/Core/IField.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/config/mmsf_FieldIndexForZQ.h"
#include "MMSFunc/config/mmsf_LibraryItemImplForZQ.h"
#include "MMSFunc/config/mmsf_UserDataFolders.h"
#include "MMSFunc/mmsf_DataContainer.h"
#include "MMSFunc/mmsf_DataConverter.h"
#include "MMSFunc/mmsf_FieldFactory.h"
#include "MMSFunc/mmsf_EntryName.h"
#include "MMSFunc/mmsf_Internal.h"
#include "MMSFunc/mmsf_MBDFMMSFieldBlock.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

namespace {

const unsigned int kMissing = 0x80000008u;
const unsigned int kSceneList = 10;
const unsigned int kSceneStatus = 11;
const unsigned int kSlotInputs = 64;
const unsigned int kPhaseBounds[5] = {0, 100, 200, 400, 500};
const char* const kLibraryPatterns[2] = {"Library:A", "Library:B"};
const char* const kScenePatterns[2] = {"Scene:A", "Scene:B"};

std::atomic<PreCheckNotifier> g_Notifier{nullptr};

unsigned int makeDirs(const std::string& path)
{
    for (std::string::size_type at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
        (void)FILECACHE::FileAccessor::makeDir(path.substr(0, at).c_str());
    }
    (void)FILECACHE::FileAccessor::makeDir(path.c_str());
    return FILECACHE::FileAccessor::isDir(path.c_str()) ? 0 : kFailure;
}

// Removes the private mirror on every way out of a load.
struct MirrorGuard {
    std::string path;
    ~MirrorGuard()
    {
        if (!path.empty()) {
            (void)FILECACHE::FileAccessor::remove(path.c_str(), true);
        }
    }
};

bool hasPresetExtension(const std::string& name)
{
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".zqp") == 0;
}

} // namespace

// ---- the load selection ------------------------------------------------------

LoadItemSelectorForZQ::LoadItemSelectorForZQ() : LoadItemSelector(ITEM_NUM)
{
    (void)setAll(false);
}

unsigned int LoadItemSelectorForZQ::setAll(bool selected)
{
    for (unsigned int i = 0; i < count(); ++i) {
        (void)setSelector(i, selected);
    }
    return 0;
}

// ---- tables of the filtered loads -------------------------------------------------------

const SelectedItemLoaderForZQ::FilterRow SelectedItemLoaderForZQ::m_SetupRows[] = {
    {"RecallSafe", {0, 0, 0, 0, 0}, 1, LoadItemSelectorForZQ::ITEM_RECALL_SAFE},
    {nullptr, {0, 0, 0, 0, 0}, 0, 0},
};

const SelectedItemLoaderForZQ::FilterRow SelectedItemLoaderForZQ::m_ConsoleSetupCustomRows[] = {
    {"UserDefinedKeys", {0, 0, 0, 0, 0}, 1, LoadItemSelectorForZQ::ITEM_USER_DEFINED_CONTROLS},
    {"UserDefinedKnobs", {0, 0, 0, 0, 0}, 1, LoadItemSelectorForZQ::ITEM_USER_DEFINED_CONTROLS},
    {"FootSwitch", {0, 0, 0, 0, 0}, 1, LoadItemSelectorForZQ::ITEM_USER_DEFINED_CONTROLS},
    {"FaderBank/CustomBankZQ8", {0, 0, 0, 0, 0}, 2, LoadItemSelectorForZQ::ITEM_CUSTOM_FADER_BANK},
    {"FaderBank/CustomBankZQ6", {0, 0, 0, 0, 0}, 2, LoadItemSelectorForZQ::ITEM_CUSTOM_FADER_BANK},
    {"FaderBank/CustomBankZQ4", {0, 0, 0, 0, 0}, 2, LoadItemSelectorForZQ::ITEM_CUSTOM_FADER_BANK},
    {"FaderBank/CustomBankZQ-RACK", {0, 0, 0, 0, 0}, 2, LoadItemSelectorForZQ::ITEM_CUSTOM_FADER_BANK},
    {nullptr, {0, 0, 0, 0, 0}, 0, 0},
};

// Account 0 and its user level are never taken from a file.
const SelectedItemLoaderForZQ::FilterRow SelectedItemLoaderForZQ::m_SecurityRows[] = {
    {"UserAccount/DataFormat", {0, 0, 0, 0, 0}, 2, LoadItemSelectorForZQ::ITEM_USER_ACCOUNT},
    {"UserAccount/ZQ/Account", {0, 0, 1, 0, 0}, 3, LoadItemSelectorForZQ::ITEM_USER_ACCOUNT},
    {"UserAccount/ZQ/Account", {0, 0, 2, 0, 0}, 3, LoadItemSelectorForZQ::ITEM_USER_ACCOUNT},
    {"UserAccount/ZQ/Account", {0, 0, 3, 0, 0}, 3, LoadItemSelectorForZQ::ITEM_USER_ACCOUNT},
    {"UserAccount/ZQ/Account", {0, 0, 4, 0, 0}, 3, LoadItemSelectorForZQ::ITEM_USER_ACCOUNT},
    {"UserAccount/ZQ/UserLevel", {0, 0, 1, 0, 0}, 3, LoadItemSelectorForZQ::ITEM_USER_ACCOUNT},
    {"UserAccount/ZQ/UserLevel", {0, 0, 2, 0, 0}, 3, LoadItemSelectorForZQ::ITEM_USER_ACCOUNT},
    {"UserAccount/ZQ/UserLevel", {0, 0, 3, 0, 0}, 3, LoadItemSelectorForZQ::ITEM_USER_ACCOUNT},
    {"UserAccount/ZQ/UserLevel", {0, 0, 4, 0, 0}, 3, LoadItemSelectorForZQ::ITEM_USER_ACCOUNT},
    {nullptr, {0, 0, 0, 0, 0}, 0, 0},
};

// Kept from the running console whatever the selection.
const SelectedItemLoaderForZQ::FilterRow SelectedItemLoaderForZQ::m_ConsoleSetupAllRows[] = {
    {"Common/SelectedCH", {0, 0, 0, 0, 0}, 2, 0},
    {"Common/SendsOnFader", {0, 0, 0, 0, 0}, 2, 0},
    {"FaderBank/SelectedBank", {0, 0, 0, 0, 0}, 2, 0},
    {"FaderBank/Bank", {0, 0, 0, 0, 0}, 2, 0},
    {"FaderBank/Bank", {0, 1, 0, 0, 0}, 2, 0},
    {"FaderBank/Bank", {0, 2, 0, 0, 0}, 2, 0},
    {"FaderBank/Bank", {0, 3, 0, 0, 0}, 2, 0},
    {"FaderBank/Bank", {0, 4, 0, 0, 0}, 2, 0},
    {nullptr, {0, 0, 0, 0, 0}, 0, 0},
};

// ---- the loader -------------------------------------------------------------------------

SelectedItemLoaderForZQ::SelectedItemLoaderForZQ(FieldCollection* collection)
    : m_Collection(collection), m_OwnCollection(nullptr), m_Factor(0), m_pSelector(nullptr), m_pObserver(nullptr),
      m_pStopFlag(nullptr), m_Phase(0), m_PhaseStep(0), m_PhaseStepNum(1)
{
    m_LoadedLibraryNum[0] = m_LoadedLibraryNum[1] = 0;
    m_CurrentLibraryNum[0] = m_CurrentLibraryNum[1] = 0;
    (void)MBDFMMSFieldBlock::useThisBlock();
    (void)FILECACHE::MBDFFileBlock::useThisBlock();
}

SelectedItemLoaderForZQ::~SelectedItemLoaderForZQ()
{
    delete m_OwnCollection;
}

void SelectedItemLoaderForZQ::setPreCheckNotifier(PreCheckNotifier notifier)
{
    g_Notifier.store(notifier);
}

FieldCollection& SelectedItemLoaderForZQ::collection() const
{
    if (m_Collection != nullptr) {
        return *m_Collection;
    }
    static FieldCollectionForZQ shared;
    return shared;
}

bool SelectedItemLoaderForZQ::selected(unsigned int item) const
{
    return m_pSelector != nullptr && m_pSelector->isSelected(item);
}

bool SelectedItemLoaderForZQ::keepsProtected() const
{
    return m_pSelector == nullptr || !m_pSelector->overwritesProtectedItems();
}

std::string SelectedItemLoaderForZQ::bankFolder(unsigned int bank, bool scene) const
{
    const PatternMap patterns = unpackPattern();
    const auto it = bank < 2 ? patterns.find(scene ? kScenePatterns[bank] : kLibraryPatterns[bank]) : patterns.end();
    return it != patterns.end() ? it->second : std::string();
}

unsigned int SelectedItemLoaderForZQ::getTemporaryDirectory(std::string& path)
{
    const char* base = getenv("TMPDIR");
    path = base != nullptr && base[0] == '/' ? base : "/tmp";
    return 0;
}

unsigned int SelectedItemLoaderForZQ::getPhaseBegin(unsigned int phase)
{
    return phase < 4 ? kPhaseBounds[phase] : 0;
}

unsigned int SelectedItemLoaderForZQ::setPhase(unsigned int phase, unsigned int steps)
{
    m_Phase = phase;
    m_PhaseStep = 0;
    m_PhaseStepNum = steps == 0 ? 1 : steps;
    return 0;
}

void SelectedItemLoaderForZQ::report(unsigned int position, const char* name, const char* message, bool finished)
{
    if (m_pObserver != nullptr) {
        (void)m_pObserver->onMBDFProgressChanged(FILECACHE::IMBDFObserver::PROGRESS_READ, position, PROGRESS_TOTAL,
                                                 name, message, finished);
    }
}

void SelectedItemLoaderForZQ::incrementProgress(const char* name, const char* message, bool finished)
{
    ++m_PhaseStep;
    const unsigned int begin = m_Phase < 4 ? kPhaseBounds[m_Phase] : 0;
    const unsigned int end = m_Phase < 4 ? kPhaseBounds[m_Phase + 1] : PROGRESS_TOTAL;
    const double done = static_cast<double>(m_PhaseStep) / static_cast<double>(m_PhaseStepNum);
    report(begin + static_cast<unsigned int>((end - begin) * done), name, message, finished);
}

// Only the first failure of a load is told: it ends the load for the one
// waiting on it, and the failures after it follow from the same cause.
unsigned int SelectedItemLoaderForZQ::fail(const std::string& path, unsigned int code, unsigned int& first)
{
    if (first != 0) {
        return code;
    }
    first = code;
    if (m_pObserver != nullptr) {
        (void)m_pObserver->onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_READ, path.c_str(), code);
    }
    return code;
}

std::vector<SelectedItemLoaderForZQ::Preset> SelectedItemLoaderForZQ::listPresets(const std::string& folder)
{
    std::vector<Preset> presets;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return presets;
    }
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
        if (hasPresetExtension(entry->d_name)) {
            names.push_back(entry->d_name);
        }
    }
    closedir(dir);
    for (const std::string& name : names) {
        Preset preset = {name, false, std::string()};
        presets.push_back(preset);
    }
    return presets;
}

bool SelectedItemLoaderForZQ::isLibraryLoadTarget(const char* channelType, bool isProtected, unsigned int bank,
                                                  const char* fileName) const
{
    if (channelType == nullptr) {
        return false;
    }
    const bool target = selected(LoadItemSelectorForZQ::ITEM_ALL) || bank > 1 ||
                        selected(bank == 0 ? LoadItemSelectorForZQ::ITEM_LIBRARY_A
                                           : LoadItemSelectorForZQ::ITEM_LIBRARY_B);
    if (keepsProtected() && isProtected) {
        return false;
    }
    if (fileName != nullptr && fileName[0] != '\0' && keepsProtected()) {
        const std::string existing = bankFolder(bank, false) + "/" + fileName;
        if (FILECACHE::FileAccessor::isExist(existing.c_str())) {
            return false;
        }
    }
    const std::string type = channelType;
    const bool known = type.empty() || type == CHTYPE_CH || type == CHTYPE_STIN || type == CHTYPE_FXRTN ||
                       type == CHTYPE_FX || type == CHTYPE_INSFX || type == CHTYPE_MIX || type == CHTYPE_STMIX ||
                       type == CHTYPE_STEREO || type == CHTYPE_MONO || type == CHTYPE_MATRIX;
    return target && known;
}

unsigned int SelectedItemLoaderForZQ::estimateNumLibraries(FILECACHE::MBDF& container, LoadPreCheckResult& result)
{
    result.libraryA = result.libraryB = 0;
    const PatternMap patterns = unpackPattern();
    if (patterns.count(kLibraryPatterns[0]) == 0 || patterns.count(kLibraryPatterns[1]) == 0) {
        // Without the banks' folders nothing can be counted, and the load ends here.
        unsigned int first = 0;
        (void)fail(container.filePath(), kErrorAccess, first);
        return kMissing;
    }
    unsigned int currentProtected[2] = {0, 0};
    std::vector<Preset> current[2];
    for (unsigned int bank = 0; bank < 2; ++bank) {
        LibraryItemImplForZQ reader;
        const std::string folder = bankFolder(bank, false);
        (void)reader.initialize(collection(), folder.c_str());
        current[bank] = listPresets(folder);
        for (Preset& preset : current[bank]) {
            JVariant protect;
            if (reader.readFile(preset.name.c_str()) == 0 &&
                reader.getInfoPrm(LibraryItemImplForZQ::ADDR_PROTECT, nullptr, 0, protect, 0) == 0) {
                preset.isProtected = protect.toUInt32(nullptr) != 0;
            }
            currentProtected[bank] += preset.isProtected ? 1u : 0u;
        }
        m_CurrentLibraryNum[bank] = static_cast<unsigned int>(current[bank].size());
    }
    unsigned int filePresets[2] = {0, 0};
    unsigned int clashes[2] = {0, 0};
    (void)setPhase(0, container.blockNum());
    for (FILECACHE::MBDF::iterator it = container.begin(); it != container.end(); ++it) {
        const FILECACHE::MBDFFileBlock* block = container.blockPtr<FILECACHE::MBDFFileBlock>(it);
        for (unsigned int bank = 0; block != nullptr && bank < 2; ++bank) {
            if (block->blockSubTag() != kLibraryPatterns[bank]) {
                continue;
            }
            ++filePresets[bank];
            const std::string name = block->fileName();
            for (const Preset& preset : current[bank]) {
                clashes[bank] += preset.name == name && preset.isProtected ? 1u : 0u;
            }
        }
        if (FILECACHE::MBDF::checkStopFlag(m_pStopFlag)) {
            report(kPhaseBounds[1], "", "Aborted", true);
            return kFailure;
        }
        incrementProgress("", "pre checking");
    }
    unsigned int estimate[2];
    for (unsigned int bank = 0; bank < 2; ++bank) {
        const bool chosen = selected(LoadItemSelectorForZQ::ITEM_ALL) ||
                            selected(bank == 0 ? LoadItemSelectorForZQ::ITEM_LIBRARY_A
                                               : LoadItemSelectorForZQ::ITEM_LIBRARY_B);
        if (!chosen) {
            estimate[bank] = m_CurrentLibraryNum[bank];
        } else if (!keepsProtected()) {
            estimate[bank] = filePresets[bank];
        } else {
            estimate[bank] = filePresets[bank] + currentProtected[bank] - clashes[bank];
        }
    }
    result.libraryA = estimate[0];
    result.libraryB = estimate[1];
    return 0;
}

bool SelectedItemLoaderForZQ::checkForExecutable(FILECACHE::MBDF& container, FILECACHE::IMBDFObserver* observer,
                                                 const LoadItemSelector* selector, volatile bool* stopFlag)
{
    m_pObserver = observer;
    m_pStopFlag = stopFlag;
    m_pSelector = selector;
    LoadPreCheckResult result;
    if (failed(estimateNumLibraries(container, result))) {
        return false;
    }
    if (result.libraryA > LIBRARY_LIMIT || result.libraryB > LIBRARY_LIMIT) {
        const PreCheckNotifier notifier = g_Notifier.load();
        if (notifier != nullptr) {
            notifier(result);
        }
        return false;
    }
    return true;
}

unsigned int SelectedItemLoaderForZQ::deleteScenes(unsigned int bank, bool keepProtected)
{
    MMSAddress name(&collection(), kSceneList, nullptr, "Bank/Info/FileName");
    MMSAddress protect(&collection(), kSceneStatus, nullptr, "Bank/Info/Protect");
    if (!name.isValid() || !protect.isValid()) {
        return kMissing;
    }
    const std::string folder = bankFolder(bank, true);
    for (unsigned int i = 0; i < SCENE_NUM; ++i) {
        JVariant file;
        (void)name.setChVector(bank, i, 0, 0, 0);
        (void)name.getValue(file);
        const char* text = file.toString(nullptr);
        if (text != nullptr && text[0] != '\0' && isAcceptableEntryName(text)) {
            JVariant value;
            (void)protect.setChVector(bank, i, 0, 0, 0);
            (void)protect.getValue(value);
            if (!(keepProtected && value.toUInt32(nullptr) != 0)) {
                (void)FILECACHE::FileAccessor::remove((folder + "/" + text).c_str(), false);
            }
        }
        incrementProgress(text != nullptr ? text : "", "clean scenes ...");
    }
    return 0;
}

unsigned int SelectedItemLoaderForZQ::deleteLibraries(unsigned int bank)
{
    if (bank > 1) {
        return kBadArgument;
    }
    const std::string folder = bankFolder(bank, false);
    LibraryItemImplForZQ reader;
    (void)reader.initialize(collection(), folder.c_str());
    unsigned int left = 0;
    for (const Preset& preset : listPresets(folder)) {
        JVariant protect;
        JVariant type;
        const unsigned int slot[2] = {0, 0};
        if (reader.readFile(preset.name.c_str()) == 0) {
            (void)reader.getInfoPrm(LibraryItemImplForZQ::ADDR_PROTECT, nullptr, 0, protect, 0);
            (void)reader.getInfoPrm(LibraryItemImplForZQ::ADDR_CHTYPE, slot, 2, type, 0);
        }
        const char* typeText = type.toString(nullptr);
        if (isLibraryLoadTarget(typeText != nullptr ? typeText : "", protect.toUInt32(nullptr) != 0, bank, "")) {
            (void)FILECACHE::FileAccessor::remove((folder + "/" + preset.name).c_str(), false);
        } else {
            ++left;
        }
        incrementProgress("", "clean libraries ...");
    }
    m_LoadedLibraryNum[bank] = left;
    return 0;
}

unsigned int SelectedItemLoaderForZQ::prepareLoad()
{
    (void)setPhase(1, m_CurrentLibraryNum[0] + m_CurrentLibraryNum[1] + 200);
    const bool all = selected(LoadItemSelectorForZQ::ITEM_ALL);
    unsigned int rc = 0;
    if (all || selected(LoadItemSelectorForZQ::ITEM_SCENE_A)) {
        rc = deleteScenes(0, keepsProtected());
    }
    if (!failed(rc) && (all || selected(LoadItemSelectorForZQ::ITEM_SCENE_B))) {
        rc = deleteScenes(1, keepsProtected());
    }
    if (!failed(rc)) {
        (void)deleteLibraries(0);
        rc = deleteLibraries(1);
    }
    // The scene files found in the file were gathered by the extraction
    // before this step and stay.
    return rc;
}

unsigned int SelectedItemLoaderForZQ::importMMSData(unsigned int fieldIndex, unsigned char* data,
                                                    unsigned char* filter, unsigned int size)
{
    MMS::IField* field = collection().field(fieldIndex);
    if (field == nullptr) {
        return kMissing;
    }
    const unsigned int rc = field->importData(data, size, filter, filter != nullptr ? size : 0, nullptr, nullptr, 0,
                                              nullptr, 0, static_cast<unsigned char>(m_Factor & 0xFFu), 1, 3, 0,
                                              nullptr);
    if (failed(rc)) {
        J_DEVICELOG("[FilteredLoad] MMS::Field Type[%d] failed to import.\n", static_cast<int>(fieldIndex));
    }
    return rc;
}

unsigned int SelectedItemLoaderForZQ::loadFiltered(unsigned int fieldIndex, unsigned char* data,
                                                   unsigned char* filter, unsigned int size, const FilterRow* rows,
                                                   bool startSet, bool rowsFollowSelection)
{
    if (data == nullptr || filter == nullptr || size == 0) {
        return kBadArgument;
    }
    unsigned int rc = startSet ? MMS::FilterDataModifier::allSet(filter, size, nullptr)
                               : MMS::FilterDataModifier::allClear(filter, size, nullptr);
    for (const FilterRow* row = rows; row->address != nullptr; ++row) {
        const unsigned int length = static_cast<unsigned int>(std::strlen(row->address) + 1);
        const bool take = rowsFollowSelection && selected(row->item);
        rc |= take ? MMS::FilterDataModifier::clear(filter, size, row->address, length, row->channels,
                                                    row->channelCount, nullptr)
                   : MMS::FilterDataModifier::set(filter, size, row->address, length, row->channels,
                                                  row->channelCount, nullptr);
    }
    const unsigned int imported = importMMSData(fieldIndex, data, filter, size);
    return failed(rc) ? kFailure : imported;
}

unsigned int SelectedItemLoaderForZQ::makeCurrentLoadImportFilter(unsigned char* filter, unsigned int size)
{
    if (filter == nullptr) {
        return kFailure;
    }
    unsigned int rc = MMS::FilterDataModifier::allClear(filter, size, nullptr);
    MMSAddress control(&collection(), kSetup, nullptr, "HAControl/On");
    JVariant value;
    const unsigned int on = failed(control.getValue(value)) ? 1u : value.toUInt32(nullptr);
    if (on == 0) {
        const char address[] = "Slot/InputPort";
        for (unsigned int k = 0; k < kSlotInputs; ++k) {
            const unsigned int channels[2] = {0, k};
            rc |= MMS::FilterDataModifier::set(filter, size, address, sizeof(address), channels, 2, nullptr);
        }
    }
    return failed(rc) ? kFailure : 0;
}

unsigned int SelectedItemLoaderForZQ::loadCurrentSettings(const std::string& backupPath)
{
    FILECACHE::MBDF backup;
    FILECACHE::FileAccessor accessor;
    if (failed(backup.readAll(backupPath.c_str(), false, nullptr, nullptr)) ||
        accessor.open(backupPath.c_str(), FILECACHE::FileAccessor::OPEN_READONLY) != 0) {
        return kFailure;
    }
    const bool all = selected(LoadItemSelectorForZQ::ITEM_ALL);
    struct Known {
        const char* tag;
        unsigned int field;
    };
    static const Known kKnown[] = {{"Mixing", 0},  {"Process", 1},  {"FX", 2},        {"Setup", 3},
                                   {"Security", 5}, {"Scene", 12},   {"Preset", 13},   {"CnsSetup", 15},
                                   {"CnsStatus", 17}};
    unsigned int first = 0;
    for (unsigned int pass = 0; pass < (all ? 2u : 1u); ++pass) {
        for (FILECACHE::MBDF::iterator it = backup.begin(); it != backup.end(); ++it) {
            MBDFMMSFieldBlock* block = backup.blockPtr<MBDFMMSFieldBlock>(it);
            if (block == nullptr) {
                continue;
            }
            const std::string tag = block->fieldTag();
            int field = -1;
            for (const Known& k : kKnown) {
                field = tag == k.tag ? static_cast<int>(k.field) : field;
            }
            if (field < 0) {
                J_DEVICELOG("[FilteredLoad] : skip loading Field \"%s\". unknown name.", tag.c_str());
                continue;
            }
            const bool firstPass = all && pass == 0;
            if (tag == "Scene" || (firstPass && tag != "Setup") || (all && !firstPass && tag == "Setup") ||
                (!all && tag != "Setup" && tag != "CnsSetup" && tag != "Security")) {
                continue;
            }
            if (backup.cacheBlock(it, &accessor) != 0 || block->data() == nullptr) {
                continue;
            }
            const unsigned int size = block->dataSize(false);
            std::vector<unsigned char> data(block->data(), block->data() + size);
            std::vector<unsigned char> filter(data);
            (void)backup.uncacheBlock(it);
            unsigned int rc = 0;
            const auto f = static_cast<unsigned int>(field);
            if (!all) {
                const FilterRow* rows = tag == "Setup" ? m_SetupRows
                                        : tag == "CnsSetup" ? m_ConsoleSetupCustomRows
                                                            : m_SecurityRows;
                rc = loadFiltered(f, data.data(), filter.data(), size, rows, true, true);
            } else if (tag == "Process") {
                rc = makeCurrentLoadImportFilter(filter.data(), size);
                rc |= importMMSData(f, data.data(), filter.data(), size);
            } else if (tag == "Security") {
                rc = loadFiltered(f, data.data(), filter.data(), size, m_SecurityRows, true, true);
            } else if (tag == "CnsSetup") {
                rc = loadFiltered(f, data.data(), filter.data(), size, m_ConsoleSetupAllRows, false, false);
            } else {
                rc = importMMSData(f, data.data(), nullptr, size);
            }
            if (failed(rc) && first == 0) {
                first = rc;
            }
        }
    }
    return first;
}

unsigned int SelectedItemLoaderForZQ::loadScene(const std::string& mirror)
{
    (void)setPhase(3, 200);
    MMS::IField* liveList = collection().field(kSceneList);
    MMS::IField* liveStatus = collection().field(kSceneStatus);
    if (liveList == nullptr || liveStatus == nullptr) {
        return kMissing;
    }
    FieldFactory listFactory(liveList);
    FieldFactory statusFactory(liveStatus);
    MMS::IField* fileList = listFactory.createInstance("Root", nullptr, true);
    MMS::IField* fileStatus = statusFactory.createInstance("Root", nullptr, true);
    struct Instances {
        FieldFactory& lf;
        FieldFactory& sf;
        MMS::IField*& l;
        MMS::IField*& s;
        ~Instances()
        {
            if (l != nullptr) {
                (void)lf.destroyInstance(l);
            }
            if (s != nullptr) {
                (void)sf.destroyInstance(s);
            }
        }
    } instances{listFactory, statusFactory, fileList, fileStatus};
    if (fileList == nullptr || fileStatus == nullptr) {
        return kMissing;
    }
    const PatternMap patterns = unpackPattern();
    const auto cacheField = [&](MMS::IField* field, const std::string& path, const char* tag) {
        FILECACHE::MBDF backup;
        FILECACHE::FileAccessor accessor;
        if (failed(backup.readAll(path.c_str(), false, nullptr, nullptr)) ||
            accessor.open(path.c_str(), FILECACHE::FileAccessor::OPEN_READONLY) != 0) {
            return;
        }
        for (FILECACHE::MBDF::iterator it = backup.begin(); it != backup.end(); ++it) {
            MBDFMMSFieldBlock* block = backup.blockPtr<MBDFMMSFieldBlock>(it);
            if (block == nullptr || block->fieldTag() != tag || backup.cacheBlock(it, &accessor) != 0) {
                continue;
            }
            const unsigned int rc = field->importData(const_cast<unsigned char*>(block->data()),
                                                      block->dataSize(false), nullptr, 0, nullptr, nullptr, 0,
                                                      nullptr, 0, 0, 1, 3, 0, nullptr);
            (void)backup.uncacheBlock(it);
            if (!failed(rc)) {
                return;
            }
        }
    };
    const auto folderOf = [&patterns](const char* name) {
        const auto it = patterns.find(name);
        return it != patterns.end() ? it->second : std::string();
    };
    cacheField(fileList, mirror + folderOf("SceneList") + "/" + CURRENT_LIST_BACKUP_FILE, "SceneList");
    cacheField(fileStatus, mirror + folderOf("Current") + "/" + CURRENT_BACKUP_FILE, "Scene");

    const bool keep = keepsProtected();
    const bool all = selected(LoadItemSelectorForZQ::ITEM_ALL);
    const bool chosen[2] = {all || selected(LoadItemSelectorForZQ::ITEM_SCENE_A),
                            all || selected(LoadItemSelectorForZQ::ITEM_SCENE_B)};
    unsigned int listSize = 0;
    unsigned int statusSize = 0;
    if (failed(liveList->getExportDataSize(&listSize, nullptr, nullptr, 0, 1)) ||
        failed(liveStatus->getExportDataSize(&statusSize, nullptr, nullptr, 0, 1)) || listSize == 0 ||
        statusSize == 0) {
        return kMissing;
    }
    std::vector<unsigned char> fileListData, currentList, fileStatusData, currentStatus;
    try {
        fileListData.resize(listSize);
        currentList.resize(listSize);
        fileStatusData.resize(statusSize);
        currentStatus.resize(statusSize);
    } catch (const std::bad_alloc&) {
        J_DEVICELOG("[SelectedItemLoader] shortage of memory. cannnot load scene.");
        return kMissing;
    }
    const auto exportField = [](MMS::IField* field, std::vector<unsigned char>& buffer, bool clearFilter) {
        unsigned int written = 0;
        const unsigned int rc = field->exportData(buffer.data(), &written, static_cast<unsigned int>(buffer.size()),
                                                  nullptr, nullptr, 0, nullptr, 0, 1, 0, 0, 0, 0, nullptr);
        if (!failed(rc) && clearFilter) {
            (void)MMS::FilterDataModifier::allClear(buffer.data(), static_cast<unsigned int>(buffer.size()),
                                                    nullptr);
        }
        return rc;
    };
    unsigned int rc = exportField(fileList, fileListData, false);
    rc |= exportField(fileStatus, fileStatusData, true);
    rc |= exportField(liveList, currentList, false);
    rc |= exportField(liveStatus, currentStatus, true);
    if (failed(rc)) {
        return kFailure;
    }
    MMSAddress protect(liveStatus, nullptr, "Bank/Info/Protect");
    MMSAddress fileName(fileList, nullptr, "Bank/Info/FileName");
    const char info[] = "Bank/Info";
    unsigned int first = 0;
    for (unsigned int bank = 0; bank < 2; ++bank) {
        const std::string folder = bankFolder(bank, true);
        for (unsigned int i = 0; i < SCENE_NUM; ++i) {
            JVariant value;
            (void)protect.setChVector(bank, i, 0, 0, 0);
            (void)protect.getValue(value);
            const bool load = chosen[bank] && !(keep && value.toUInt32(nullptr) != 0);
            if (load) {
                JVariant name;
                (void)fileName.setChVector(bank, i, 0, 0, 0);
                (void)fileName.getValue(name);
                const char* text = name.toString(nullptr);
                const auto found = text != nullptr ? m_SceneFiles[bank].find(text) : m_SceneFiles[bank].end();
                if (found != m_SceneFiles[bank].end() &&
                    failed(FILECACHE::FileAccessor::copy(found->second.c_str(), (folder + "/" + text).c_str())) &&
                    first == 0) {
                    first = kFailure;
                }
            }
            const unsigned int channels[2] = {bank, i};
            for (std::vector<unsigned char>* filter : {&currentList, &currentStatus}) {
                const unsigned int size = static_cast<unsigned int>(filter->size());
                (void)(load ? MMS::FilterDataModifier::clear(filter->data(), size, info, sizeof(info), channels, 2,
                                                             nullptr)
                            : MMS::FilterDataModifier::set(filter->data(), size, info, sizeof(info), channels, 2,
                                                           nullptr));
            }
            incrementProgress("", "scene loading...");
        }
    }
    rc = importMMSData(kSceneList, fileListData.data(), currentList.data(), listSize);
    rc |= importMMSData(kSceneStatus, fileStatusData.data(), currentStatus.data(), statusSize);
    if (failed(rc) && first == 0) {
        first = kFailure;
    }
    return first;
}

unsigned int SelectedItemLoaderForZQ::loadProject(std::string& projectPath, FILECACHE::FileAccessor& accessor,
                                                  FILECACHE::MBDF& container, volatile bool* stopFlag,
                                                  FILECACHE::IMBDFObserver* observer,
                                                  const LoadItemSelector* selector, unsigned int factor)
{
    m_pSelector = selector;
    m_Factor = factor;
    m_pStopFlag = stopFlag;
    FILECACHE::DummyMBDFObserver dummy;
    m_pObserver = observer != nullptr ? observer : &dummy;
    unsigned int first = 0;

    std::string base;
    unsigned int rc = getTemporaryDirectory(base);
    if (failed(rc)) {
        (void)fail(projectPath, kErrorAccess, first);
        return rc;
    }
    MirrorGuard mirror;
    std::string pattern = base + "/zq_load_XXXXXX";
    if (mkdtemp(&pattern[0]) == nullptr) {
        return fail(projectPath, kErrorAccess, first);
    }
    mirror.path = pattern;
    (void)chmod(mirror.path.c_str(), 0700);

    // Every block is extracted and checked before anything is deleted.
    const PatternMap patterns = unpackPattern();
    std::vector<std::pair<unsigned int, std::string>> libraries;
    m_SceneFiles[0].clear();
    m_SceneFiles[1].clear();
    (void)setPhase(2, container.blockNum());
    for (FILECACHE::MBDF::iterator it = container.begin(); it != container.end(); ++it) {
        FILECACHE::MBDFFileBlock* block = container.blockPtr<FILECACHE::MBDFFileBlock>(it);
        const auto folder = block != nullptr ? patterns.find(block->blockSubTag()) : patterns.end();
        if (folder == patterns.end()) {
            continue;
        }
        const std::string tag = folder->first;
        const std::string name = block->fileName();
        const std::string destination = mirror.path + "/" + folder->second;
        if (block->isDir() || !isAcceptableEntryName(name)) {
            J_DEVICELOG("[E] SelectedItemLoaderForZQ::loadProject - refused a file entry of [%s]!\n", tag.c_str());
            (void)fail(projectPath, kErrorContents, first);
            return kInvalidContainer;
        }
        if (FILECACHE::MBDF::checkStopFlag(m_pStopFlag)) {
            report(kPhaseBounds[2] + m_PhaseStep * 200 / m_PhaseStepNum, destination.c_str(), "Aborted", true);
            return kFailure;
        }
        const bool skip = tag == "Current" && name.find(".old") != std::string::npos;
        if (!skip) {
            const bool cached = container.cacheBlock(it, &accessor) == 0;
            unsigned int result = failed(makeDirs(destination)) ? kErrorAccess : 0;
            if (cached && result == 0) {
                result = block->exportFile(destination.c_str());
            }
            (void)container.uncacheBlock(it);
            if (!cached && !FILECACHE::FileAccessor::isExist(projectPath.c_str())) {
                (void)fail(projectPath, kErrorAccess, first);
                return kUnreadable;
            }
            // Nothing is applied without every file in the mirror, so the
            // load ends at the first that cannot be written there, told as
            // a whole load tells it.
            if (!cached || result != 0) {
                return fail(projectPath, kErrorAccess, first);
            }
            const std::string extracted = destination + "/" + name;
            for (unsigned int bank = 0; bank < 2; ++bank) {
                if (tag == kLibraryPatterns[bank]) {
                    libraries.push_back(std::make_pair(bank, name));
                }
                if (tag == kScenePatterns[bank]) {
                    (void)m_SceneFiles[bank].insert(std::make_pair(name, extracted));
                }
            }
        }
        incrementProgress(destination.c_str(), "Extracting files...");
    }

    rc = prepareLoad();
    if (failed(rc)) {
        (void)fail(projectPath, kErrorAccess, first);
        return rc;
    }
    for (const auto& preset : libraries) {
        const unsigned int bank = preset.first;
        if (m_LoadedLibraryNum[bank] >= LIBRARY_LIMIT ||
            !isLibraryLoadTarget("", false, bank, preset.second.c_str())) {
            continue;
        }
        const std::string from = mirror.path + "/" + patterns.at(kLibraryPatterns[bank]) + "/" + preset.second;
        const std::string to = bankFolder(bank, false) + "/" + preset.second;
        if (failed(FILECACHE::FileAccessor::copy(from.c_str(), to.c_str()))) {
            J_DEVICELOG("[Load Selector] failed to export library file");
            (void)fail(projectPath, kErrorAccess, first);
            continue;
        }
        ++m_LoadedLibraryNum[bank];
    }
    const auto current = patterns.find("Current");
    if (current != patterns.end()) {
        const std::string backup = mirror.path + "/" + current->second + "/" + CURRENT_BACKUP_FILE;
        if (FILECACHE::FileAccessor::isExist(backup.c_str())) {
            rc = loadCurrentSettings(backup);
            if (failed(rc)) {
                (void)fail(projectPath, rc, first);
            }
        }
    }
    {
        DataContainer none(18, nullptr, 0);
        DataConverter converter;
        if (converter.initialize() == 0) {
            (void)converter.convert(0x100000u, kSetup, collection().field(kSetup), 0, nullptr, none);
        }
    }
    rc = loadScene(mirror.path);
    if (failed(rc)) {
        (void)fail(projectPath, rc, first);
    }
    // A load that failed somewhere has told its error, not a success.
    if (first == 0) {
        report(PROGRESS_TOTAL, projectPath.c_str(), "Finshed.", true);
    }
    return first;
}

} // namespace MMSFUNC

namespace MMSFUNC {

unsigned int addLoadItemSelector()
{
    static SelectedItemLoaderForZQ loader;
    (void)SelectedItemLoader::registerModelDependentInstance(&loader);
    return 0;
}

} // namespace MMSFUNC
