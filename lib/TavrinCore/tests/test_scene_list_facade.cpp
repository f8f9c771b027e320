// The two scene banks of the process: set-up below a folder on the real
// fields, the facade's registry, the periodic check and tear-down.
#include "TavrinTestConsole.h"
#include "TavrinTestSupport.h"

#include "MMSFunc/mmsf_ILibraryListObserver.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinSceneListFacade.h"

#include <sys/stat.h>
#include <unistd.h>

using TAVRIN::TavrinProductInfo;
using TAVRIN::TavrinSceneListFacade;

namespace {

// Sets up a pair of scene banks below a temporary folder, looks them up by category number and
// takes them down again. The fixture loads editor settings before a test; afterwards it finalizes
// the banks first and the product information second. Set-up has to come before a lookup or the
// cyclic check, which otherwise answer null and 0x80000000. The banks live in process-wide state,
// so a test that leaves them up relies on the fixture to remove them.
class Observer : public MMSFUNC::ILibraryListObserver {
public:
    unsigned int onSceneListOperated(MMSFUNC::ISceneList* list, const MMSFUNC::ListItemHandle&,
                                     MMSFUNC::LIBRARY_ACTION, unsigned int) override
    {
        lists.push_back(list);
        return 0;
    }
    unsigned int onLibraryListOperated(MMSFUNC::ILibraryList*, const MMSFUNC::ListItemHandle&,
                                       MMSFUNC::LIBRARY_ACTION, unsigned int) override
    {
        return 0;
    }
    unsigned int onFileListOperated(MMSFUNC::IFileList*, const MMSFUNC::ListItemHandle&, MMSFUNC::LIBRARY_ACTION,
                                    unsigned int) override
    {
        return 0;
    }
    std::vector<MMSFUNC::ISceneList*> lists;
};

bool isDir(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

class SceneListSetUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        (void)tavrintest::Console::get(tavrintest::allRoots());
        // The editor stores on the calling thread.
        ASSERT_EQ(0u, tavrintest::loadProductSettings(folder / "Resources",
                                                      "[ProductInfo]\nApplicationType = EDITOR\n"));
    }
    void TearDown() override
    {
        // The banks go before the members are destroyed, so neither the folder nor the observer
        // handed to set-up disappears under a live bank.
        EXPECT_EQ(0u, TAVRIN::finalizeSceneLists());
        (void)TavrinProductInfo::getInstance().finalize();
        // The resources folder is a process-wide setting and the temporary folder goes with the
        // fixture, so the path must not stay behind.
        TavrinProductInfo::setResourcesFolder("");
    }
    // The cast lets a test ask for a number without a bank, such as 2. A new facade is made per
    // call, so the banks found do not belong to one facade object.
    static MMSFUNC::ISceneList* bank(unsigned int category)
    {
        return TavrinSceneListFacade().sceneList(static_cast<TavrinSceneListFacade::SceneListCategory>(category));
    }

    tavrintest::TempDir folder;
    Observer observer;
};

} // namespace

TEST_F(SceneListSetUp, BanksLiveFromSetUpToTearDown)
{
    EXPECT_EQ(nullptr, bank(0));
    EXPECT_EQ(0x80000000u, TAVRIN::cyclicCheckSceneLists());

    const std::string scenes = folder / "SceneList";
    ASSERT_EQ(0u, TAVRIN::initializeSceneLists(scenes.c_str(), &observer));
    MMSFUNC::ISceneList* a = bank(0);
    MMSFUNC::ISceneList* b = bank(1);
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_NE(a, b);
    EXPECT_EQ(nullptr, bank(2));
    EXPECT_TRUE(isDir(scenes + "/BankA"));
    EXPECT_TRUE(isDir(scenes + "/BankB"));
    // A second set-up is refused and leaves the first banks in place, as the unchanged pointer
    // below shows.
    EXPECT_EQ(0x80000000u, TAVRIN::initializeSceneLists(scenes.c_str(), &observer));
    EXPECT_EQ(a, bank(0));

    // Each bank watches its own folder; both are set up with the
    // exclusive lists' answers.
    EXPECT_NE(std::string::npos, a->currentDir().find("BankA"));
    EXPECT_NE(std::string::npos, b->currentDir().find("BankB"));
    // The top bit marks a failure; other bits of the result are left open.
    EXPECT_EQ(0u, a->lastFileOperation() & 0x80000000u);
    EXPECT_TRUE(a->isOperatable());
    EXPECT_EQ(0u, TAVRIN::cyclicCheckSceneLists());

    EXPECT_EQ(0u, TAVRIN::finalizeSceneLists());
    EXPECT_EQ(nullptr, bank(0));
    EXPECT_EQ(0x80000000u, TAVRIN::cyclicCheckSceneLists());
    // Tear-down with nothing set up succeeds too, which TearDown depends on after a test like
    // this.
    EXPECT_EQ(0u, TAVRIN::finalizeSceneLists());

    // Set up again on the same folders.
    ASSERT_EQ(0u, TAVRIN::initializeSceneLists(scenes.c_str(), nullptr));
    EXPECT_NE(nullptr, bank(1));
}

TEST_F(SceneListSetUp, NullFolderIsTheWorkingFolder)
{
    char previous[4096];
    ASSERT_NE(nullptr, getcwd(previous, sizeof(previous)));
    ASSERT_EQ(0, chdir(folder.path().c_str()));
    const unsigned int rc = TAVRIN::initializeSceneLists(nullptr, nullptr);
    // Go back before looking at rc: a failed ASSERT returns at once and would leave later tests in
    // a folder that is being removed.
    EXPECT_EQ(0, chdir(previous));
    ASSERT_EQ(0u, rc);
    EXPECT_TRUE(isDir(folder / "BankA"));
    EXPECT_TRUE(isDir(folder / "BankB"));
}
