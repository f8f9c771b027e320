// Scenes, presets and files on the clipboard: what one paste collects,
// what starts afresh, the rights and checks before a paste, and cut items
// leaving the buffer. The scene banks are the process's real ones in a
// temporary folder; the files are real files.
#include "TavrinTestConsole.h"
#include "TavrinTestSupport.h"

#include "MMSFunc/mmsf_ListItemHandle.h"
#include "TavrinCore/ITavrinUserLevelRights.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinSceneListFacade.h"

#include <unistd.h>

using TAVRIN::TavrinCopyBuffer;
using TAVRIN::TavrinSceneListFacade;
typedef TavrinCopyBuffer CB;

namespace {

const TavrinSceneListFacade::SceneListCategory kA = TavrinSceneListFacade::SCENE_LIST_BANK_A;
const TavrinSceneListFacade::SceneListCategory kB = TavrinSceneListFacade::SCENE_LIST_BANK_B;

// Grants general rights as told and records what was asked.
class GeneralRights : public TAVRIN::ITavrinUserLevelRights {
public:
    bool isPermitted(const TAVRIN::TavrinChInfo&, unsigned int) override { return true; }
    bool isPermitted(unsigned int level, unsigned int category) override
    {
        asked.push_back({level, category});
        return granted;
    }
    MMSFUNC::IUserLevel* userLevel() override { return nullptr; }
    bool granted = true;
    std::vector<std::pair<unsigned int, unsigned int>> asked;
};

class ClipboardItems : public ::testing::Test {
protected:
    void SetUp() override { CB::setUserLevelRights(&rights); }
    void TearDown() override
    {
        (void)CB::finalize();
        (void)TAVRIN::finalizeSceneLists();
        CB::setUserLevelRights(nullptr);
    }
    unsigned int type() { return CB::bufferedType(nullptr); }

    GeneralRights rights;
    tavrintest::TempDir folder;
};

} // namespace

TEST_F(ClipboardItems, WithoutABufferNothingIsDone)
{
    unsigned int reason = 77;
    EXPECT_EQ(0x80000000u, CB::copyScene(kA, "A05", false));
    EXPECT_EQ(0x80000000u, CB::cutScene(kA, "A05", false));
    EXPECT_EQ(0x80000000u, CB::pasteScene(kA, "A10"));
    EXPECT_FALSE(CB::canPasteScene(kA, "A10", &reason));
    EXPECT_EQ(0x80000000u, CB::pastePreset(0));
    EXPECT_FALSE(CB::canPastePreset(0, &reason));
    EXPECT_EQ(0x80000000u, CB::copyFile("/tmp", "x", false));
    EXPECT_EQ(0x80000000u, CB::pasteFile());
    EXPECT_FALSE(CB::canPasteFile(&reason));
    EXPECT_EQ(77u, reason);
}

TEST_F(ClipboardItems, ScenesAreCheckedBeforeAPaste)
{
    (void)tavrintest::Console::get(tavrintest::allRoots());
    ASSERT_EQ(0u, CB::initialize());
    EXPECT_EQ(0x80000000u, CB::copyScene(kA, nullptr, false));
    ASSERT_EQ(0u, CB::copyScene(kA, "A05", false));
    ASSERT_EQ(0u, CB::copyScene(kA, "A07", true));
    EXPECT_EQ(CB::COPY_SCENE, type());

    // No bank to take them from, then a bank without them.
    unsigned int reason = 0;
    EXPECT_FALSE(CB::canPasteScene(kA, "A10", &reason));
    EXPECT_EQ(0x80000002u, reason);
    ASSERT_EQ(0u, TAVRIN::initializeSceneLists((folder / "Scenes").c_str(), nullptr));
    EXPECT_FALSE(CB::canPasteScene(kB, "B10", &reason));
    EXPECT_EQ(0x80000002u, reason);

    // The target bank's edit right comes before anything is written.
    rights.granted = false;
    EXPECT_FALSE(CB::canPasteScene(kB, "B10", &reason));
    EXPECT_EQ(0x80000006u, reason);
    EXPECT_EQ(0x80000006u, CB::pasteScene(kB, "B10"));
    ASSERT_FALSE(rights.asked.empty());
    EXPECT_EQ(0u, rights.asked.back().first);
    EXPECT_EQ(1u, rights.asked.back().second);
    rights.granted = true;

    // A first target without a number cannot be counted on from.
    EXPECT_EQ(0x80000000u, CB::pasteScene(kB, ""));
    EXPECT_EQ(0x80000000u, CB::pasteScene(kB, "Bxx"));
    EXPECT_EQ(CB::COPY_SCENE, type());

    // A cut after a copy starts afresh; a failed cut paste still empties
    // the buffer.
    ASSERT_EQ(0u, CB::cutScene(kA, "A05", true));
    EXPECT_EQ(0x80000000u, CB::pasteScene(kB, "B01"));
    EXPECT_EQ(0u, type());
}

TEST_F(ClipboardItems, FilesMustStillExist)
{
    ASSERT_EQ(0u, CB::initialize());
    const std::string dir = folder.path();
    tavrintest::writeFile(folder / "a.zqp", "a\n");
    tavrintest::writeFile(folder / "b.zqp", "b\n");
    ASSERT_EQ(0u, CB::copyFile(dir.c_str(), "a.zqp", false));
    ASSERT_EQ(0u, CB::copyFile(dir.c_str(), "b.zqp", true));
    unsigned int reason = 99;
    EXPECT_TRUE(CB::canPasteFile(&reason));
    EXPECT_EQ(0u, reason);
    ASSERT_EQ(0, unlink((folder / "b.zqp").c_str()));
    EXPECT_FALSE(CB::canPasteFile(&reason));
    EXPECT_EQ(0x80000002u, reason);

    // Another folder starts afresh even with append; without a directory
    // the name alone is the path.
    ASSERT_EQ(0u, CB::copyFile("/", "tmp", true));
    EXPECT_TRUE(CB::canPasteFile(&reason));
    ASSERT_EQ(0u, CB::copyFile(nullptr, (folder / "a.zqp").c_str(), false));
    EXPECT_TRUE(CB::canPasteFile(&reason));

    // Without a file list nothing is pasted, and the paste says so; cut
    // files leave the buffer (they are still where they were).
    EXPECT_EQ(0x80000000u, CB::pasteFile());
    EXPECT_EQ(CB::COPY_FILE, type());
    ASSERT_EQ(0u, CB::cutFile(dir.c_str(), "a.zqp", false));
    EXPECT_EQ(0x80000000u, CB::pasteFile());
    EXPECT_EQ(0u, type());
    EXPECT_TRUE(tavrintest::exists((folder / "a.zqp").c_str()));

    // Another kind replaces the files.
    EXPECT_EQ(0x80000000u, CB::copyPreset(0, MMSFUNC::ListItemHandle(), false));
    MMSFUNC::ListItemHandle preset;
    ASSERT_EQ(0u, preset.set(3, "p.zqp"));
    ASSERT_EQ(0u, CB::copyFile(dir.c_str(), "a.zqp", false));
    ASSERT_EQ(0u, CB::cutPreset(1, preset, true));
    EXPECT_EQ(CB::COPY_PRESET, type());
    EXPECT_FALSE(CB::canPasteFile(&reason));
    EXPECT_EQ(0x80000002u, reason);
    EXPECT_FALSE(CB::canPastePreset(0, &reason)); // no library banks here
    EXPECT_EQ(0x80000002u, reason);
}
