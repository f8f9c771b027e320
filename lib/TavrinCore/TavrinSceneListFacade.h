// The two scene banks of the process, set up, checked and torn down by
// the device-control thread, and reached by every client through this
// facade by category.
#ifndef TAVRINCORE_TAVRINSCENELISTFACADE_H
#define TAVRINCORE_TAVRINSCENELISTFACADE_H

namespace MMSFUNC {
class ILibraryListObserver;
class ISceneList;
}

namespace TAVRIN {

class TavrinSceneListFacade {
public:
    enum SceneListCategory : unsigned int { SCENE_LIST_BANK_A = 0, SCENE_LIST_BANK_B = 1 };

    virtual ~TavrinSceneListFacade() {}
    // Null for a category beyond the banks set up (none before set-up).
    MMSFUNC::ISceneList* sceneList(SceneListCategory category) const;
};

// Both banks below `directory` ("." for null), sharing one "SceneList"
// mutex and one field collection; 0x80000000 when set up already or when
// anything fails (then nothing is left behind).
unsigned int initializeSceneLists(const char* directory, MMSFUNC::ILibraryListObserver* observer);
// Always 0.
unsigned int finalizeSceneLists();
// 0x80000000 before set-up; else every bank polls its folder and 0.
unsigned int cyclicCheckSceneLists();

} // namespace TAVRIN

#endif
