/*
 * Keeps one started set of threads for the whole test program: threads builds it on first use and
 * hands out the same set until releaseThreads deletes it, after which a new call would build
 * another.
 */
#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "TavrinGUI/TavrinGUIBridgeThread.h"

namespace editortest {

namespace {
Threads* g_Threads = nullptr;
}

Threads& threads()
{
    if (g_Threads == nullptr) {
        g_Threads = new Threads();
        EXPECT_EQ(0, g_Threads->deviceControl.init("DeviceControl", 2));
        EXPECT_EQ(0, g_Threads->guiBridge.init("GUIBridge", 3));
        EXPECT_EQ(0, g_Threads->sync.init("Sync", 4));
        g_Threads->system.children = {&g_Threads->deviceControl, &g_Threads->guiBridge, &g_Threads->sync};
        EXPECT_TRUE(g_Threads->system.startAll("System"));
    }
    return *g_Threads;
}

void releaseThreads()
{
    delete g_Threads;
    // The reset lets threads start afresh and makes a second release harmless.
    g_Threads = nullptr;
}

TMS::AbstractThread* makeRealBridge()
{
    return new TAVRIN::TavrinGUIBridgeThread();
}

} // namespace editortest
