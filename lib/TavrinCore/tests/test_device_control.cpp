// The device-control thread on the real descriptors in a temporary folder:
// first run, restore from good, damaged and missing backups, a missing
// descriptor, an unusable user folder, the change fan-out and shutdown.
#include "DeviceControlTestSupport.h"

#include "MMSFunc/mmsf_ISceneList.h"
#include "MMSFunc/mmsf_ListItemHandle.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinSceneListFacade.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinMMSConfig.h"
#include "devctrl/devctrl_MMSInstanceBroker.h"
#include "devctrl/devctrl_MMSMutex.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

using namespace tavrintest;
using TAVRIN::TavrinProductInfo;

namespace {

const char* const kBackups[] = {"Current/CurrentBackupFile.bup", "CurrentList/CurrentListBackupFile.bup",
                                "CurrentUnloadable/CurrentUnloadableBackupFile.bup", "System/SystemBackupFile.bup"};

unsigned int readUInt(RunningCore& core, unsigned int field, const char* address)
{
    MMSFUNC::MMSAddress at(&core.control.fieldCollection(), field, nullptr, address);
    JVariant value;
    EXPECT_EQ(0u, at.getValue(value)) << address;
    return value.toUInt32();
}

unsigned int writeUInt(RunningCore& core, unsigned int field, const char* address, unsigned int value)
{
    MMSFUNC::MMSAddress at(&core.control.fieldCollection(), field, nullptr, address);
    return at.setValue(JVariant(value));
}

std::string contents(const std::string& path)
{
    std::string text;
    return readFile(path, text) ? text : std::string("<missing>");
}

bool registered(const char* name)
{
    DeviceControl::MMSInstanceBroker::CATEGORY_ITEM_TYPE type;
    return DeviceControl::MMSInstanceBroker::getInstance().checkItem(&type, name) == 0;
}

// The lines of the thread's log that hold the text.
std::vector<std::string> logLines(TMS::AbstractThread& thread, const std::string& text)
{
    std::vector<std::string> found;
    for (unsigned int i = 0; i < thread.logger().size(); ++i) {
        char line[300] = {};
        if (thread.logger().get(i, line, sizeof(line)) == 0 && std::string(line).find(text) != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

// The errors a start logged. A loaded machine may take long to start a
// thread; the note of that slow status change is no error of the start.
std::vector<std::string> startErrors(TMS::AbstractThread& thread)
{
    std::vector<std::string> errors = logLines(thread, "[E]");
    errors.erase(std::remove_if(errors.begin(), errors.end(),
                                [](const std::string& line) {
                                    return line.find("no response for status change") != std::string::npos;
                                }),
                 errors.end());
    return errors;
}

time_t modified(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_mtim.tv_nsec + info.st_mtim.tv_sec * 1000000000 : 0;
}

}  // namespace

TEST(DeviceControlStart, FirstRunFillsTheUserFolderRestoresAndStops)
{
    CoreFolder folder;
    {
        RunningCore core;
        ASSERT_TRUE(core.started);
        EXPECT_EQ(0u, core.control.startupResult());
        EXPECT_EQ(1u, core.mmsState());
        EXPECT_TRUE(exists(folder.user + "/preset_copied"));
        for (const char* sub : {"Current", "CurrentList", "CurrentUnloadable", "SceneList/BankA", "SceneList/BankB",
                                "Library/BankA", "Library/BankB", "UserAccount"}) {
            EXPECT_TRUE(exists(folder.user + "/" + sub)) << sub;
        }
        // The factory current list was restored and written back with its
        // previous copy; the others had nothing to restore.
        EXPECT_TRUE(exists(folder.user + "/CurrentList/CurrentListBackupFile.bup.old"));
        EXPECT_EQ(0xDu, core.control.unrestoredBackups());
        // A first start has no backups yet: no error is logged for them.
        const std::vector<std::string> unwritten = logLines(core.control, "has not been written yet");
        EXPECT_EQ(3u, unwritten.size());
        for (const std::string& line : unwritten) {
            EXPECT_EQ(0u, line.find("[i] ")) << line;
        }
        EXPECT_EQ(std::vector<std::string>(), startErrors(core.control));
        for (unsigned int i = 0; i < TAVRIN::getMMSConfigNum(); ++i) {
            EXPECT_TRUE(registered(TAVRIN::getMMSConfig(i)->name)) << i;
        }
        // The thread's own facades follow "MMSState".
        EXPECT_TRUE(waitUntil([&] { return core.facadesBuilt(); }));
        TAVRIN::TavrinFacadeCollection& facades = core.control.facadeCollection();
        EXPECT_EQ(nullptr, facades.getFacade(18));
        EXPECT_STREQ("ConsoleStatus", facades.getFacadeName(17));
        EXPECT_EQ(nullptr, facades.getFacadeName(18));
        EXPECT_EQ(nullptr, facades.getCommFilter(15));  // built without filters
        // Both scene banks over the user's scene folder, for every client.
        const char* const kBanks[] = {"BankA", "BankB"};
        for (unsigned int bank = 0; bank < 2; ++bank) {
            MMSFUNC::ISceneList* list =
                TAVRIN::TavrinSceneListFacade().sceneList(static_cast<TAVRIN::TavrinSceneListFacade::SceneListCategory>(bank));
            ASSERT_NE(nullptr, list) << bank;
            EXPECT_EQ(list, TAVRIN::TavrinDeviceControlThread::sceneList(bank));
            EXPECT_EQ(folder.user + "/SceneList/" + kBanks[bank], list->currentDir());
        }
        // The time zone of the defaults is kept.
        MMSFUNC::MMSAddress city(&core.control.fieldCollection(), 4, nullptr, "DateTime/CityName");
        JVariant name;
        ASSERT_EQ(0u, city.getValue(name));
        EXPECT_STREQ("Tokyo", name.toString());
        core.stop();
        EXPECT_EQ(0u, core.mmsState());
        for (unsigned int i = 0; i < TAVRIN::getMMSConfigNum(); ++i) {
            EXPECT_FALSE(registered(TAVRIN::getMMSConfig(i)->name)) << i;
        }
        EXPECT_EQ(nullptr, TAVRIN::TavrinDeviceControlThread::sceneList(0));
    }
    // Shutdown wrote every backup.
    for (const char* file : kBackups) {
        EXPECT_TRUE(exists(folder.user + "/" + file)) << file;
    }
}

// A stopped core hands the instance broker back new: another owner of the
// tree takes it with a lock of its own, and a core starts again after that
// owner has let it go.
TEST(DeviceControlStart, AStoppedCoreLeavesTheBrokerToTheNextOwner)
{
    CoreFolder folder;
    {
        RunningCore core;
        ASSERT_EQ(1u, core.mmsState());
    }
    DeviceControl::MMSInstanceBroker& broker = DeviceControl::MMSInstanceBroker::getInstance();
    DeviceControl::MMSMutex lock;
    ASSERT_EQ(0u, broker.initialize(lock, nullptr));
    for (unsigned int i = 0; i < TAVRIN::getMMSConfigNum(); ++i) {
        EXPECT_FALSE(registered(TAVRIN::getMMSConfig(i)->name)) << i;
    }
    ASSERT_EQ(0u, broker.finalize());
    RunningCore again;
    ASSERT_EQ(1u, again.mmsState());
    EXPECT_EQ(std::vector<std::string>(), startErrors(again.control));
    for (unsigned int i = 0; i < TAVRIN::getMMSConfigNum(); ++i) {
        EXPECT_TRUE(registered(TAVRIN::getMMSConfig(i)->name)) << i;
    }
}

// A core stopped while a client holds its facades gives up waiting and
// leaves the fields to the client. Handed back late, the facades end the
// removal, and the next start builds the tree again.
TEST(DeviceControlStart, FacadesHandedBackAfterTheShutdownGaveUpLetTheNextStartWork)
{
    struct NoWait {
        NoWait() { TAVRIN::TavrinDeviceControlThread::setShutdownWaitLimitMs(0); }
        ~NoWait() { TAVRIN::TavrinDeviceControlThread::setShutdownWaitLimitMs(10000); }
    };
    CoreFolder folder;
    TAVRIN::TavrinFacadeCollection facades;
    ASSERT_EQ(0u, facades.initialize("LateClient", nullptr));
    {
        RunningCore core;
        ASSERT_EQ(1u, core.mmsState());
        ASSERT_EQ(0u, facades.buildFacade(false, 0, 0x80000001u, false));
        NoWait noWait;
        core.stop();
    }
    // The fading field has no facade: it went at once.
    for (unsigned int i = 0; i < TAVRIN::getMMSConfigNum(); ++i) {
        EXPECT_EQ(i < facades.getFacadeNum(), registered(TAVRIN::getMMSConfig(i)->name)) << i;
    }
    EXPECT_EQ(0u, facades.releaseFacade());
    for (unsigned int i = 0; i < TAVRIN::getMMSConfigNum(); ++i) {
        EXPECT_FALSE(registered(TAVRIN::getMMSConfig(i)->name)) << i;
    }
    RunningCore again;
    ASSERT_EQ(1u, again.mmsState());
    EXPECT_EQ(std::vector<std::string>(), startErrors(again.control));
    for (unsigned int i = 0; i < TAVRIN::getMMSConfigNum(); ++i) {
        EXPECT_TRUE(registered(TAVRIN::getMMSConfig(i)->name)) << i;
    }
}

TEST(DeviceControlStart, TheMarkerKeepsTheUserFoldersOnTheNextStart)
{
    CoreFolder folder;
    { RunningCore first; }
    writeFile(folder.user + "/SceneList/BankA/mine.txt", "kept");
    {
        RunningCore second;
        ASSERT_EQ(1u, second.mmsState());
    }
    EXPECT_TRUE(exists(folder.user + "/SceneList/BankA/mine.txt"));
    // Without the marker the factory folders are copied again; one that
    // the factory preset does not have leaves the user's folder as it is.
    writeFile(folder.user + "/Current/old.txt", "replaced");
    ASSERT_EQ(0, std::system(("mkdir -p '" + folder.resources + "/FactoryPreset/Current'").c_str()));
    ASSERT_EQ(0, unlink((folder.user + "/preset_copied").c_str()));
    { RunningCore third; }
    EXPECT_FALSE(exists(folder.user + "/Current/old.txt"));
    EXPECT_TRUE(exists(folder.user + "/SceneList/BankA/mine.txt"));
    EXPECT_TRUE(exists(folder.user + "/preset_copied"));
}

// A value written in one run, then the current backup damaged in the way
// of each case before the next.
TEST(DeviceControlStart, RestoresFromTheBackupOrItsPreviousCopy)
{
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> damage;
        unsigned int expected;  // MixerConfiguration/Mode after the start
        bool movedAside;
    } cases[] = {
        {"good", [](const std::string&) {}, 0, false},
        {"truncated", [](const std::string& file) { ASSERT_EQ(0, truncate(file.c_str(), 40)); }, 0, false},
        {"missing", [](const std::string& file) { ASSERT_EQ(0, unlink(file.c_str())); }, 0, false},
        {"both missing",
         [](const std::string& file) {
             ASSERT_EQ(0, unlink(file.c_str()));
             ASSERT_EQ(0, unlink((file + ".old").c_str()));
         },
         1, false},
        {"both damaged",
         [](const std::string& file) {
             writeFile(file, "not a backup");
             writeFile(file + ".old", "nor this");
         },
         1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoreFolder folder;
        const std::string file = folder.user + "/Current/CurrentBackupFile.bup";
        {
            RunningCore first;
            ASSERT_EQ(1u, first.mmsState());
            EXPECT_EQ(1u, readUInt(first, 3, "MixerConfiguration/Mode"));
            ASSERT_EQ(0u, writeUInt(first, 3, "MixerConfiguration/Mode", 0));
        }
        // Shutdown wrote the file; a second write gives it a good ".old".
        {
            RunningCore again;
            ASSERT_EQ(0u, readUInt(again, 3, "MixerConfiguration/Mode"));
        }
        c.damage(file);
        RunningCore core;
        ASSERT_EQ(1u, core.mmsState());
        EXPECT_EQ(c.expected, readUInt(core, 3, "MixerConfiguration/Mode"));
        EXPECT_EQ(c.expected == 1, (core.control.unrestoredBackups() & 1u) != 0);
        // Backups that are there and cannot be read are an error.
        EXPECT_EQ(c.movedAside ? 1u : 0u, logLines(core.control, "[E] TavrinDeviceControlThread").size());
        // Both files hold the tree's state again.
        EXPECT_TRUE(exists(file));
        EXPECT_EQ(contents(file).size(), contents(file + ".old").size());
        EXPECT_EQ(c.movedAside, exists(file + ".damaged"));
        EXPECT_EQ(c.movedAside, exists(file + ".old.damaged"));
        if (c.movedAside) {
            EXPECT_EQ("not a backup", contents(file + ".damaged"));
            EXPECT_EQ("nor this", contents(file + ".old.damaged"));
        }
    }
}

// A scene list changed just before closing, long before the backup timer
// would write it, is there at the next start.
TEST(DeviceControlStart, ClosingWritesTheSceneListWithTheOtherBackups)
{
    CoreFolder folder;
    const unsigned int slot[] = {1, 5, 0, 0, 0};
    {
        RunningCore core;
        ASSERT_EQ(1u, core.mmsState());
        MMSFUNC::MMSAddress name(&core.control.fieldCollection(), 10, nullptr, "Bank/Info/FileName");
        ASSERT_EQ(0u, name.setChVector(slot, 5));
        ASSERT_EQ(0u, name.setValueStr("late.zqs"));
    }
    RunningCore again;
    ASSERT_EQ(1u, again.mmsState());
    MMSFUNC::MMSAddress name(&again.control.fieldCollection(), 10, nullptr, "Bank/Info/FileName");
    ASSERT_EQ(0u, name.setChVector(slot, 5));
    JVariant value;
    ASSERT_EQ(0u, name.getValue(value));
    ASSERT_NE(nullptr, value.toString());
    EXPECT_STREQ("late.zqs", value.toString());
}

// A scene stored in a bank just before closing is in its bank again after
// the restart.
TEST(DeviceControlStart, ASceneStoredJustBeforeClosingIsKept)
{
    CoreFolder folder;
    {
        RunningCore core;
        ASSERT_EQ(1u, core.mmsState());
        MMSFUNC::ISceneList* bank = TAVRIN::TavrinDeviceControlThread::sceneList(1);
        ASSERT_NE(nullptr, bank);
        ASSERT_EQ(0u, bank->store("B05", "Late", "", "", 0, 0, nullptr, nullptr));
    }
    RunningCore again;
    ASSERT_EQ(1u, again.mmsState());
    MMSFUNC::ISceneList* bank = TAVRIN::TavrinDeviceControlThread::sceneList(1);
    ASSERT_NE(nullptr, bank);
    const MMSFUNC::ListItemHandle stored = bank->find("B05");
    ASSERT_TRUE(stored.isValid());
    JVariant title;
    ASSERT_EQ(0u, bank->getInfoPrm(stored, "Info/Title", nullptr, 0, title, 0));
    EXPECT_STREQ("Late", title.toString());
}

// The rule defaults hold for the tree of every start in one process, not
// only for the first tree's fields.
TEST(DeviceControlStart, RuleDefaultsFollowATreeBuiltAgain)
{
    CoreFolder folder;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        RunningCore core;
        ASSERT_EQ(1u, core.mmsState());
        MMSFUNC::MMSAddress name(&core.control.fieldCollection(), 0, nullptr, "InputChannel/Label/Name");
        ASSERT_EQ(0u, name.setCh(0, 8));
        JVariant value;
        ASSERT_EQ(0u, name.getDefault(value));
        ASSERT_NE(nullptr, value.toString());
        EXPECT_STREQ("ch 9", value.toString());
        MMSFUNC::MMSAddress pan(&core.control.fieldCollection(), 0, nullptr, "StInChannel/ToStMix/Pan");
        ASSERT_EQ(0u, pan.setCh(0, 1));
        ASSERT_EQ(0u, pan.getDefault(value));
        EXPECT_EQ(63, value.toInt32());
    }
}

TEST(DeviceControlStart, AMissingDescriptorStopsTheStartAfterBuildingTheOthers)
{
    CoreFolder folder(false);
    RunningCore core;
    EXPECT_EQ(0x80000000u, core.control.startupResult());
    EXPECT_EQ(0u, core.mmsState());
    unsigned int count = 0;
    for (unsigned int i = 0; i < TAVRIN::getMMSConfigNum(); ++i) {
        count += registered(TAVRIN::getMMSConfig(i)->name) ? 1 : 0;
    }
    EXPECT_EQ(19u, count);  // Fading is registered, empty
    EXPECT_FALSE(exists(folder.user + "/preset_copied"));
    core.stop();
    for (unsigned int i = 0; i < TAVRIN::getMMSConfigNum(); ++i) {
        EXPECT_FALSE(registered(TAVRIN::getMMSConfig(i)->name)) << i;
    }
}

TEST(DeviceControlStart, RefusesAUserFolderItCannotUse)
{
    CoreFolder folder;
    writeFile(folder.work / "plain-file", "x");
    for (const std::string& path : {std::string(""), folder.work / "plain-file", folder.work / "missing"}) {
        SCOPED_TRACE(path);
        folder.writeSettings(path);
        RunningCore core;
        EXPECT_EQ(0x80000000u, core.control.startupResult());
        EXPECT_EQ(0u, core.mmsState());
        EXPECT_FALSE(registered("Mixing"));
    }
    EXPECT_FALSE(exists("/preset_copied"));
}

TEST(DeviceControlData, InitializeDataDirReplacesOnlyItsFolderAndKeepsDataWithoutACompleteCopy)
{
    CoreFolder folder;
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    const std::string preset = folder.resources + "/FactoryPreset/SceneList/BankA";
    writeFile(folder.user + "/SceneList/BankA/user.txt", "user");
    writeFile(folder.user + "/SceneList/BankB/user.txt", "user");
    // No factory preset of the folder: the user's data stay, the failure is
    // answered; an empty folder has nothing to lose.
    EXPECT_EQ(0x80000000u, core.control.initializeDataDir(TavrinProductInfo::DATADIR_SCENE_LIST, "BankA"));
    EXPECT_EQ("user", contents(folder.user + "/SceneList/BankA/user.txt"));
    EXPECT_EQ(0u, core.control.initializeDataDir(TavrinProductInfo::DATADIR_LIBRARY, "BankB"));
    EXPECT_TRUE(exists(folder.user + "/Library/BankB"));

    ASSERT_EQ(0, std::system(("mkdir -p '" + preset + "'").c_str()));
    writeFile(preset + "/factory.txt", "factory");

    EXPECT_EQ(0u, core.control.initializeDataDir(TavrinProductInfo::DATADIR_SCENE_LIST, "BankA"));
    EXPECT_FALSE(exists(folder.user + "/SceneList/BankA/user.txt"));
    EXPECT_EQ("factory", contents(folder.user + "/SceneList/BankA/factory.txt"));
    EXPECT_TRUE(exists(folder.user + "/SceneList/BankB/user.txt"));

    // A copy that cannot be made leaves the user's folder as it was.
    writeFile(folder.user + "/SceneList/BankA/user.txt", "user");
    writeFile(folder.user + "/SceneList/BankA.new", "in the way");
    EXPECT_EQ(0x80000000u, core.control.initializeDataDir(TavrinProductInfo::DATADIR_SCENE_LIST, "BankA"));
    EXPECT_EQ("user", contents(folder.user + "/SceneList/BankA/user.txt"));
    EXPECT_EQ(0x80000000u, core.control.initializeDataDir(8, nullptr));
}

TEST(DeviceControlChanges, ChangesMarkTheirBackupAndAPasswordIsWrittenAtOnce)
{
    CoreFolder folder;
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    ASSERT_TRUE(waitUntil([&] { return core.facadesBuilt(); }));
    EXPECT_FALSE(core.control.currentBackup().isDirty());
    EXPECT_FALSE(core.control.unloadableBackup().isDirty());

    // A scene-data field: the current backup is marked and the scene edited.
    ASSERT_EQ(0u, writeUInt(core, 0, "InputChannel/Fader/On", 0));
    EXPECT_TRUE(waitUntil([&] { return core.control.currentBackup().isDirty(); }));
    EXPECT_TRUE(waitUntil([&] { return readUInt(core, 3, "Scene/EditFlag") == 1; }));
    EXPECT_FALSE(core.control.currentListBackup().isDirty());
    // Cleared as a store clears it, the next change marks the scene again.
    ASSERT_EQ(0u, writeUInt(core, 3, "Scene/EditFlag", 0));
    ASSERT_EQ(0u, writeUInt(core, 0, "InputChannel/Fader/On", 1));
    EXPECT_TRUE(waitUntil([&] { return readUInt(core, 3, "Scene/EditFlag") == 1; }));

    // A user account: the unloadable backup is written within the pass.
    const std::string unloadable = folder.user + "/CurrentUnloadable/CurrentUnloadableBackupFile.bup";
    const time_t before = modified(unloadable);
    MMSFUNC::MMSAddress user(&core.control.fieldCollection(), 4, nullptr, "UserAccount/CurrentUserIndex");
    (void)user.ignoreUserLevelRestriction();  // as the login writes it
    ASSERT_EQ(0u, user.setValue(JVariant(2u)));
    // (the file is away for a moment while its previous copy is rotated)
    EXPECT_TRUE(waitUntil([&] {
        const time_t now = modified(unloadable);
        return now != 0 && now != before && !core.control.unloadableBackup().isDirty();
    }));

    // A password: the current backup is written at once.
    const std::string current = folder.user + "/Current/CurrentBackupFile.bup";
    const time_t was = modified(current);
    MMSFUNC::MMSAddress password(&core.control.fieldCollection(), 5, nullptr, "UserAccount/ZQ/Account/Password");
    ASSERT_EQ(0u, password.setCh(2, 2));  // the logged-in user's own
    ASSERT_EQ(0u, password.setValueStr("secret"));
    EXPECT_TRUE(waitUntil([&] {
        const time_t now = modified(current);
        return now != 0 && now != was && !core.control.currentBackup().isDirty();
    }));
}

TEST(FacadeCollection, BuildsEveryFacadeAndTheConsoleSetupFilterOnlyWhenAsked)
{
    CoreFolder folder;
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    TAVRIN::TavrinFacadeCollection facades;
    EXPECT_EQ(0x80000000u, facades.buildFacade(true, 1, 0x80000001u, true));  // no owner yet
    ASSERT_EQ(0u, facades.initialize("Test", nullptr));

    ASSERT_EQ(0u, facades.buildFacade(true, 1, 0x80000001u, true));
    for (unsigned int i = 0; i < facades.getFacadeNum(); ++i) {
        EXPECT_NE(nullptr, facades.getFacade(i)) << i;
        EXPECT_EQ(i == 15, facades.getCommFilter(i) != nullptr) << i;
        EXPECT_EQ(i == 15, facades.getCommFilterSize(i) != 0) << i;
    }
    // Everything of ConsoleSetup is selected but the listed local settings.
    const unsigned char* filter = facades.getCommFilter(15);
    unsigned int selected = 0;
    for (unsigned int b = 0; b < facades.getCommFilterSize(15); ++b) {
        selected += filter[b] != 0 ? 1 : 0;
    }
    EXPECT_GT(selected, 0u);
    EXPECT_LT(selected, facades.getCommFilterSize(15));

    // A change reaches this subscriber's dirty flags.
    ASSERT_EQ(0u, facades.clearAllDirty());
    MMSFUNC::MMSAddress mode(&core.control.fieldCollection(), 3, nullptr, "MixerConfiguration/Mode");
    ASSERT_EQ(0u, mode.setValue(JVariant(0u)));
    EXPECT_TRUE(facades.isFacadeChanged(3, true));
    EXPECT_FALSE(facades.isFacadeChanged(3, false));

    ASSERT_EQ(0u, facades.buildFacade(true, 1, 0x80000001u, false));
    EXPECT_EQ(nullptr, facades.getCommFilter(15));
    EXPECT_NE(nullptr, facades.getFacade(0));
    ASSERT_EQ(0u, facades.releaseFacade());
    EXPECT_EQ(nullptr, facades.getFacade(0));
}

namespace {

MMSFUNC::MMSAddress bankEntry(RunningCore& core, unsigned int bank)
{
    MMSFUNC::MMSAddress entry(&core.control.fieldCollection(), 15, nullptr, "FaderBank/Bank/SelectedCH");
    (void)entry.setCh(1, bank);
    return entry;
}

} // namespace

TEST(DeviceControlStart, SelectedChannelsTheSmallModelsLackAreReplaced)
{
    typedef TAVRIN::TavrinChInfo Ch;
    CoreFolder folder;
    const unsigned int missingAux = Ch(Ch::CHCAT_AUX, 60, false).toData();
    const unsigned int secondInput = Ch(Ch::CHCAT_INPUT, 1, false).toData();
    const unsigned int missingInput = Ch(Ch::CHCAT_INPUT, 63, false).toData();
    for (TavrinProductInfo::ProductType model : {TavrinProductInfo::PRODUCT_ZQ8, TavrinProductInfo::PRODUCT_ZQ4}) {
        SCOPED_TRACE(model);
        ASSERT_EQ(0u, TavrinProductInfo::getInstance().setProductType(TavrinProductInfo::PRODUCT_NONE, false));
        {
            RunningCore first;
            ASSERT_EQ(1u, first.mmsState());
            ASSERT_EQ(0u, bankEntry(first, 0).setValue(JVariant(secondInput)));
            ASSERT_EQ(0u, bankEntry(first, 2).setValue(JVariant(missingAux)));
            ASSERT_EQ(0u, bankEntry(first, 4).setValue(JVariant(missingInput)));
            ASSERT_EQ(0u, writeUInt(first, 15, "Common/SelectedCH", missingInput));
            ASSERT_EQ(0u, writeUInt(first, 15, "Preference/FaderBank/MemorizeSel", 1));
            ASSERT_EQ(0u, writeUInt(first, 15, "FaderBank/SelectedBank", 2));
            // No strip of the custom bank holds a channel the model has.
            MMSFUNC::MMSAddress sources(&first.control.fieldCollection(), 15, nullptr,
                                        "FaderBank/CustomBankZQ4/ChStrip/Source");
            for (unsigned int strip = 0; strip < sources.getChNum(2); ++strip) {
                MMSFUNC::MMSAddress source(sources);
                (void)source.setCh(2, strip);
                ASSERT_EQ(0u, source.setValue(JVariant(missingInput)));
            }
        }
        ASSERT_EQ(0u, TavrinProductInfo::getInstance().setProductType(model, false));
        RunningCore core;
        ASSERT_EQ(1u, core.mmsState());
        JVariant value;
        const bool small = model == TavrinProductInfo::PRODUCT_ZQ4;
        ASSERT_EQ(0u, bankEntry(core, 0).getValue(value));
        EXPECT_EQ(secondInput, value.toUInt32());
        ASSERT_EQ(0u, bankEntry(core, 2).getValue(value));
        EXPECT_EQ(small ? Ch(Ch::CHCAT_AUX, 0, false).toData() : missingAux, value.toUInt32());
        ASSERT_EQ(0u, bankEntry(core, 4).getValue(value));
        EXPECT_EQ(small ? Ch(Ch::CHCAT_ST_IN, 0, false).toData() : missingInput, value.toUInt32());
        EXPECT_EQ(small ? Ch(Ch::CHCAT_AUX, 0, false).toData() : missingInput,
                  readUInt(core, 15, "Common/SelectedCH"));
    }
    ASSERT_EQ(0u, TavrinProductInfo::getInstance().setProductType(TavrinProductInfo::PRODUCT_NONE, false));
}

// An extended input exists on the larger models only. Remembered by the
// second input bank and followed by the selection, it is replaced on the
// smaller ones by a channel they have, in every bank and in the selection.
TEST(DeviceControlStart, EveryBankEntryAndTheSelectedChannelExistOnTheModelAfterStart)
{
    typedef TAVRIN::TavrinChInfo Ch;
    CoreFolder folder;
    const unsigned int extended = Ch(Ch::CHCAT_INPUT_EXT, 3, false).toData();
    auto exists = [](unsigned int packed) { return Ch::isValid(packed) && Ch(packed).isValidForProduct(); };
    for (TavrinProductInfo::ProductType model : {TavrinProductInfo::PRODUCT_ZQ8, TavrinProductInfo::PRODUCT_ZQ6,
                                                 TavrinProductInfo::PRODUCT_ZQ4, TavrinProductInfo::PRODUCT_ZQRACK}) {
        SCOPED_TRACE(model);
        ASSERT_EQ(0u, TavrinProductInfo::getInstance().setProductType(TavrinProductInfo::PRODUCT_NONE, false));
        Ch::resetProductType();
        std::vector<unsigned int> stored;
        {
            RunningCore first;
            ASSERT_EQ(1u, first.mmsState());
            ASSERT_EQ(0u, bankEntry(first, 1).setValue(JVariant(extended)));
            ASSERT_EQ(0u, writeUInt(first, 15, "Common/SelectedCH", extended));
            ASSERT_EQ(0u, writeUInt(first, 15, "Preference/FaderBank/MemorizeSel", 1));
            ASSERT_EQ(0u, writeUInt(first, 15, "FaderBank/SelectedBank", 1));
            MMSFUNC::MMSAddress banks(&first.control.fieldCollection(), 15, nullptr, "FaderBank/Bank/SelectedCH");
            for (unsigned int b = 0; b < banks.getChNum(1); ++b) {
                JVariant value;
                ASSERT_EQ(0u, bankEntry(first, b).getValue(value));
                stored.push_back(value.toUInt32());
            }
        }
        ASSERT_GT(stored.size(), 4u);
        ASSERT_EQ(0u, TavrinProductInfo::getInstance().setProductType(model, false));
        // Channel counts follow the model from here on.
        Ch::resetProductType();
        RunningCore core;
        ASSERT_EQ(1u, core.mmsState());
        const bool small = model == TavrinProductInfo::PRODUCT_ZQ4 || model == TavrinProductInfo::PRODUCT_ZQRACK;
        EXPECT_EQ(!small, exists(extended));
        std::vector<unsigned int> entries;
        for (unsigned int b = 0; b < stored.size(); ++b) {
            JVariant value;
            ASSERT_EQ(0u, bankEntry(core, b).getValue(value));
            entries.push_back(value.toUInt32());
            if (small) {
                EXPECT_TRUE(exists(entries.back())) << "bank " << b << ": " << std::hex << entries.back();
            }
        }
        const unsigned int selected = readUInt(core, 15, "Common/SelectedCH");
        if (small) {
            EXPECT_TRUE(exists(selected)) << std::hex << selected;
            EXPECT_EQ(entries[1], selected);
        } else {
            EXPECT_EQ(stored, entries);
            EXPECT_EQ(extended, selected);
        }
    }
    ASSERT_EQ(0u, TavrinProductInfo::getInstance().setProductType(TavrinProductInfo::PRODUCT_NONE, false));
    Ch::resetProductType();
}
