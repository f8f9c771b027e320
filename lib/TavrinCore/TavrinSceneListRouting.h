// Where a scene operation of one bank runs: a recall or recall undo runs
// on "DeviceControl" (sent there as a "Scene" command from any other
// thread) or, while the editor is connected to a console, is asked of the
// console through "Sync"; a store runs where the editor asks it and, on a
// console, on "DeviceControl". Scene operations wait for the initial scene
// synchronisation.
#ifndef TAVRINCORE_TAVRINSCENELISTROUTING_H
#define TAVRINCORE_TAVRINSCENELISTROUTING_H

#include "MMSFunc/mmsf_ListItemHandle.h"

#include <functional>
#include <string>

namespace TAVRIN {

class TavrinSceneListRouting {
public:
    // The operation of the bank's own list on the calling thread.
    typedef std::function<unsigned int()> LocalOperation;
    // Whether the initial scene-bank transfer in one direction is over
    // (towards the console: false; from it: true).
    typedef bool (*SceneInitSyncFunction)(bool fromConsole);

    explicit TavrinSceneListRouting(unsigned int category) : m_Category(category) {}
    unsigned int category() const { return m_Category; }

    // 0 (online false or true), or 0x80000000 while a connection is being
    // made.
    static unsigned int isOnlineClient(bool& online);
    unsigned int store(const char* number, const char* title, const char* comment, const char* owner,
                       unsigned int subscribedId, unsigned int factor, const LocalOperation& local) const;
    unsigned int recall(const MMSFUNC::ListItemHandle& item, const std::string& numberString, unsigned int factor,
                        const LocalOperation& local) const;
    unsigned int undoForRecall(unsigned int factor, unsigned int subscribeId, const LocalOperation& local) const;
    static bool isOperatable();

    // Null restores the link's counts in the tree.
    static void setSceneInitSyncSource(SceneInitSyncFunction function);
    static bool isRecallInProgress();

private:
    unsigned int m_Category;
};

} // namespace TAVRIN

#endif
