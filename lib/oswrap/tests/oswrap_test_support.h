// Fixture and helpers shared by the OS wrapper tests.
#ifndef OSWRAP_TEST_SUPPORT_H
#define OSWRAP_TEST_SUPPORT_H

#include "oswrap/oswrap.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <set>

// The wrapper's tables are process-wide: every test starts and ends with a
// clean wrapper.
class OswrapTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(oswrap_init(), OSWRAP_E_OK); }
    void TearDown() override { EXPECT_EQ(oswrap_exit(), OSWRAP_E_OK); }
};

// Polls pred every millisecond; the bound only ends a hang.
inline bool waitUntil(const std::function<bool()>& pred, int boundMs = 60000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        oswrap_WaiTsk(1);
    }
    return true;
}

inline unsigned short taskState(unsigned short id) {
    T_OSF_RTSK info{};
    info.name = OSWRAP_REF_NONAME;
    if (oswrap_RefTsk(&info, id) != OSWRAP_E_OK) return 0;
    return info.tskstat;
}

inline unsigned int taskFlags(unsigned short id) {
    T_OSF_RTSK info{};
    info.name = OSWRAP_REF_NONAME;
    oswrap_RefTsk(&info, id);
    return info.tflptn;
}

// Runs body on a wrapper task and returns once the task has ended.
struct TaskBody {
    std::function<void()> body;
    static void entry(void* arg) {
        static_cast<TaskBody*>(arg)->body();
        oswrap_ExtTsk();
    }
};

inline void runInTask(std::function<void()> body, const char* name = "TestTask") {
    TaskBody run{std::move(body)};
    T_OSF_CTSK ct{};
    ct.task = &TaskBody::entry;
    ct.name = name;
    unsigned short id = 0;
    ASSERT_EQ(oswrap_AcreTsk(&id, &ct), OSWRAP_E_OK);
    ASSERT_EQ(oswrap_StaTsk(id, &run), OSWRAP_E_OK);
    ASSERT_TRUE(waitUntil([&] { return taskState(id) == OSWRAP_TTS_DMT; }));
    ASSERT_EQ(oswrap_DelTsk(id), OSWRAP_E_OK);
}

inline std::set<int> openFds() {
    std::set<int> fds;
    DIR* dir = opendir("/proc/self/fd");
    if (dir == nullptr) return fds;
    while (dirent* e = readdir(dir)) {
        if (e->d_name[0] != '.') fds.insert(atoi(e->d_name));
    }
    closedir(dir);
    return fds;
}

// Makes writes to the pipe opened since `before` fail: its write end is
// replaced by a read-only descriptor. Returns false when none was found.
inline bool breakNewPipeWriteEnd(const std::set<int>& before) {
    const int ro = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (ro < 0) return false;
    bool done = false;
    for (int fd : openFds()) {
        if (before.count(fd) != 0 || fd == ro) continue;
        const int fl = fcntl(fd, F_GETFL);
        if (fl >= 0 && (fl & O_ACCMODE) == O_WRONLY) {
            done = dup2(ro, fd) == fd;
            break;
        }
    }
    close(ro);
    return done;
}

#endif  // OSWRAP_TEST_SUPPORT_H
