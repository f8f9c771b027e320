// Outstanding directory synchronisations of the four banks (scene A and B,
// library A and B), published in the ConsoleStatus field per connection
// and direction.
#ifndef TAVRINCORE_SYNCSTATUSINFO_H
#define TAVRINCORE_SYNCSTATUSINFO_H

namespace TAVRIN {

struct DirSyncStatusInfo {
    unsigned int initSyncNum = 0;
    unsigned int requestedNum = 0;
    bool operator==(const DirSyncStatusInfo& other) const
    {
        return initSyncNum == other.initSyncNum && requestedNum == other.requestedNum;
    }
    bool operator!=(const DirSyncStatusInfo& other) const { return !(*this == other); }
};

class SyncStatusInfo {
public:
    enum : unsigned int { SCENE_A = 0, SCENE_B = 1, LIBRARY_A = 2, LIBRARY_B = 3, DIR_NUM = 4 };

    // Sums of the two banks; a sum beyond 32 bits reads as the largest count,
    // never as a small one.
    unsigned int sceneInitSyncNum() const { return sum(dirs[SCENE_A].initSyncNum, dirs[SCENE_B].initSyncNum); }
    unsigned int sceneRequestedNum() const { return sum(dirs[SCENE_A].requestedNum, dirs[SCENE_B].requestedNum); }
    unsigned int libraryInitSyncNum() const
    {
        return sum(dirs[LIBRARY_A].initSyncNum, dirs[LIBRARY_B].initSyncNum);
    }
    unsigned int libraryRequestedNum() const
    {
        return sum(dirs[LIBRARY_A].requestedNum, dirs[LIBRARY_B].requestedNum);
    }
    bool isSceneInitSyncFinished() const { return sceneInitSyncNum() == 0; }
    bool isLibraryInitSyncFinished() const { return libraryInitSyncNum() == 0; }
    bool operator==(const SyncStatusInfo& other) const;
    bool operator!=(const SyncStatusInfo& other) const { return !(*this == other); }

    // Writes nothing unless every parameter and the connection index resolve.
    unsigned int setToMMS(unsigned int connection, bool fromConsole) const;

    DirSyncStatusInfo dirs[DIR_NUM];

private:
    static unsigned int sum(unsigned int a, unsigned int b) { return a > 0xFFFFFFFFu - b ? 0xFFFFFFFFu : a + b; }
};

// Finished when every count that can be read is 0; a parameter that cannot
// be read counts as finished.
bool isSceneInitSyncFinished(bool fromConsole);
bool isLibraryInitSyncFinished(bool fromConsole);

}  // namespace TAVRIN

#endif
