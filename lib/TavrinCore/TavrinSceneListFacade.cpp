/*
 * Builds the scene banks, one list per row of kBanks, and hands them out by category.
 * initializeSceneLists makes the shared collection and mutex first, then the lists, and marks the
 * set ready only after the last one; finalizeSceneLists takes it all down and also cleans up when
 * a list fails. cyclicCheckSceneLists refuses to run until that mark is set. The state they share
 * has no lock, so set-up must be over before other threads look up a list.
 */
#include "TavrinCore/TavrinSceneListFacade.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_RecursiveMutex.h"
#include "TavrinCore/TavrinInternal.h"
#include "TavrinCore/TavrinSceneList.h"
#include "fsw/fsw.h"

#include <new>
#include <string>
#include <vector>

namespace TAVRIN {

namespace {

struct Bank {
    const char* folder;
    unsigned int itemLimit;
};
// Indexed by SceneListCategory.
const Bank kBanks[] = {{"BankA", 100}, {"BankB", 100}};

// Written only by the device-control thread at start-up and shutdown;
// other threads read the registry through the facade afterwards.
struct SceneLists {
    bool initialized = false;
    std::vector<MMSFUNC::ISceneList*> registry;
    MMSFUNC::RecursiveMutex* mutex = nullptr;
    MMSFUNC::FieldCollectionForZQ* collection = nullptr;
};

SceneLists& lists()
{
    static SceneLists instance;
    return instance;
}

} // namespace

MMSFUNC::ISceneList* TavrinSceneListFacade::sceneList(SceneListCategory category) const
{
    const std::vector<MMSFUNC::ISceneList*>& registry = lists().registry;
    // The bound is the number of lists registered, so category 1 gives null until BankB has been
    // added.
    return category < registry.size() ? registry[category] : nullptr;
}

unsigned int initializeSceneLists(const char* directory, MMSFUNC::ILibraryListObserver* observer)
{
    SceneLists& state = lists();
    if (state.initialized) {
        return kFailed;
    }
    const std::string base = directory != nullptr ? directory : ".";
    state.collection = new (std::nothrow) MMSFUNC::FieldCollectionForZQ();
    if (state.collection == nullptr) {
        return kFailed;
    }
    state.mutex = new (std::nothrow) MMSFUNC::RecursiveMutex("SceneList");
    if (state.mutex == nullptr) {
        delete state.collection;
        state.collection = nullptr;
        return kFailed;
    }
    (void)fsw_makeDir(base.c_str());
    // Lists are appended in category order, which is what lets sceneList use the category as the
    // index: BankB, category 1, lands at registry[1].
    for (unsigned int category = 0; category < sizeof(kBanks) / sizeof(kBanks[0]); ++category) {
        TavrinSceneList* list = new (std::nothrow) TavrinSceneList(category);
        const std::string folder = base + "/" + kBanks[category].folder;
        if (list == nullptr ||
            (list->initialize(kBanks[category].folder, state.mutex, *state.collection, nullptr, nullptr,
                              folder.c_str(), kBanks[category].itemLimit, observer) &
             kFailed) != 0) {
            // The failing list is not in the registry yet, so it is deleted here;
            // finalizeSceneLists then removes the earlier ones.
            delete list;
            (void)finalizeSceneLists();
            return kFailed;
        }
        state.registry.push_back(list);
    }
    state.initialized = true;
    return 0;
}

unsigned int finalizeSceneLists()
{
    SceneLists& state = lists();
    state.initialized = false;
    // The lists were given the mutex and the collection when initialised, so they go before either
    // of them.
    for (MMSFUNC::ISceneList* list : state.registry) {
        delete list;
    }
    state.registry.clear();
    delete state.mutex;
    state.mutex = nullptr;
    // Null when nothing is set up, which makes a repeated call harmless.
    if (state.collection != nullptr) {
        (void)state.collection->releaseAll();
        delete state.collection;
        state.collection = nullptr;
    }
    return 0;
}

unsigned int cyclicCheckSceneLists()
{
    SceneLists& state = lists();
    if (!state.initialized) {
        return kFailed;
    }
    for (MMSFUNC::ISceneList* list : state.registry) {
        if (list != nullptr) {
            (void)list->cyclicCheck(0);
        }
    }
    return 0;
}

} // namespace TAVRIN
