// The console family's selective project load: what a load selection takes
// from a project file (scene banks, library banks, recall safe, user-defined
// controls, custom fader banks, user accounts, or everything), with its
// pre-check, deletions, filtered imports and progress.
#ifndef MMSFUNC_CONFIG_MMSF_SELECTEDITEMLOADERFORZQ_H
#define MMSFUNC_CONFIG_MMSF_SELECTEDITEMLOADERFORZQ_H

#include <map>
#include <string>
#include <vector>

#include "MMSFunc/mmsf_LoadItemSelector.h"
#include "MMSFunc/mmsf_SelectedItemLoader.h"

namespace MMS {
class IField;
}

namespace MMSFUNC {

class FieldCollection;

class LoadItemSelectorForZQ : public LoadItemSelector {
public:
    enum : unsigned int {
        ITEM_SCENE_A = 0,
        ITEM_SCENE_B = 1,
        ITEM_LIBRARY_A = 2,
        ITEM_LIBRARY_B = 3,
        ITEM_USER_DEFINED_CONTROLS = 10,
        ITEM_RECALL_SAFE = 11,
        ITEM_CUSTOM_FADER_BANK = 12,
        ITEM_USER_ACCOUNT = 13,
        ITEM_ALL = 14,
        ITEM_NUM = 15
    };
    LoadItemSelectorForZQ();
    unsigned int setAll(bool selected);
};

// The estimated library presets of bank A and bank B after a load.
struct LoadPreCheckResult {
    unsigned int libraryA;
    unsigned int libraryB;
};

// Shows a refused pre-check to the user.
typedef void (*PreCheckNotifier)(const LoadPreCheckResult& result);

class SelectedItemLoaderForZQ : public SelectedItemLoader {
public:
    enum : unsigned int { LIBRARY_LIMIT = 1000, SCENE_NUM = 100, PROGRESS_TOTAL = 500 };

    // One row of a filtered load: an address of the field's root, its
    // channel indices and the selector item that takes it from the file.
    struct FilterRow {
        const char* address;
        unsigned int channels[5];
        unsigned int channelCount;
        unsigned int item;
    };
    static const FilterRow m_SetupRows[];
    static const FilterRow m_ConsoleSetupCustomRows[];
    static const FilterRow m_SecurityRows[];
    static const FilterRow m_ConsoleSetupAllRows[];

    // Without a collection the console family's shared fields are used.
    explicit SelectedItemLoaderForZQ(FieldCollection* collection = nullptr);
    ~SelectedItemLoaderForZQ() override;

    // The whole load works in a private folder (mode 0700) below the
    // temporary folder, removed on every way out; nothing of the running
    // show is deleted before every block of the file was extracted there.
    // The answer is the first failure, or 0.
    unsigned int loadProject(std::string& projectPath, FILECACHE::FileAccessor& accessor,
                             FILECACHE::MBDF& container, volatile bool* stopFlag, FILECACHE::IMBDFObserver* observer,
                             const LoadItemSelector* selector, unsigned int factor) override;
    unsigned int getTemporaryDirectory(std::string& path) override;
    bool checkForExecutable(FILECACHE::MBDF& container, FILECACHE::IMBDFObserver* observer,
                            const LoadItemSelector* selector, volatile bool* stopFlag) override;

    bool isLibraryLoadTarget(const char* channelType, bool isProtected, unsigned int bank,
                             const char* fileName) const;
    unsigned int estimateNumLibraries(FILECACHE::MBDF& container, LoadPreCheckResult& result);
    static unsigned int getPhaseBegin(unsigned int phase);
    static void setPreCheckNotifier(PreCheckNotifier notifier);

private:
    struct Preset {
        std::string name;
        bool isProtected;
        std::string channelType;
    };

    FieldCollection& collection() const;
    bool selected(unsigned int item) const;
    bool keepsProtected() const;
    std::string bankFolder(unsigned int bank, bool scene) const;
    static std::vector<Preset> listPresets(const std::string& folder);
    unsigned int setPhase(unsigned int phase, unsigned int steps);
    void incrementProgress(const char* name, const char* message, bool finished = false);
    void report(unsigned int position, const char* name, const char* message, bool finished);
    unsigned int fail(const std::string& path, unsigned int code, unsigned int& first);
    unsigned int prepareLoad();
    unsigned int deleteScenes(unsigned int bank, bool keepProtected);
    unsigned int deleteLibraries(unsigned int bank);
    unsigned int loadCurrentSettings(const std::string& backupPath);
    unsigned int loadFiltered(unsigned int fieldIndex, unsigned char* data, unsigned char* filter, unsigned int size,
                              const FilterRow* rows, bool startSet, bool rowsFollowSelection);
    unsigned int makeCurrentLoadImportFilter(unsigned char* filter, unsigned int size);
    unsigned int importMMSData(unsigned int fieldIndex, unsigned char* data, unsigned char* filter,
                               unsigned int size);
    unsigned int loadScene(const std::string& mirror);

    FieldCollection* m_Collection;
    FieldCollection* m_OwnCollection;
    unsigned int m_Factor;
    unsigned int m_LoadedLibraryNum[2];
    const LoadItemSelector* m_pSelector;
    FILECACHE::IMBDFObserver* m_pObserver;
    volatile bool* m_pStopFlag;
    unsigned int m_CurrentLibraryNum[2];
    // Scene file name -> its path in the mirror, per bank.
    std::map<std::string, std::string> m_SceneFiles[2];
    unsigned int m_Phase;
    unsigned int m_PhaseStep;
    unsigned int m_PhaseStepNum;
};

// Builds the one loader of the family and registers it (the first
// registration stays); 0.
unsigned int addLoadItemSelector();

} // namespace MMSFUNC

#endif
