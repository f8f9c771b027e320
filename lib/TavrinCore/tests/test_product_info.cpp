// Product information: "SystemSetting.ini", the model file, folders,
// versions, and the lock shared by every thread.
#include "MMSFunc/config/mmsf_IProductInfoSource.h"
#include "MMSFunc/config/mmsf_UserDataFolders.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace TAVRIN;
using tavrintest::TempDir;
using tavrintest::WorkingFolder;
using tavrintest::captureLog;
using tavrintest::readFile;
using tavrintest::writeFile;

namespace {

// Checks how the product information singleton turns a settings file and a model file into
// application type, paths, versions and the current model. Most tests go through a fixture that
// gives them a fresh resources folder and working folder; its load() writes the settings file,
// finalizes the singleton and initializes it again, so nothing carries over from the previous
// load. Later setters such as setProductType then change the loaded state, and the getters, the
// files on disk and the MMSFUNC functions are compared with it. The splitString test stands apart
// and needs no fixture.
typedef TavrinProductInfo PI;

// The resources folder and the working folder (the model file) of one test.
class ProductInfoTest : public ::testing::Test {
protected:
    ProductInfoTest() : resources(work / "Resources"), cwd(work.path())
    {
        // The folder must exist before load() can write into it. EXPECT is used because the ASSERT
        // macros return from the function, which a constructor does not allow.
        EXPECT_EQ(0, mkdir(resources.c_str(), 0755));
        // The singleton outlives each test, so it is pointed at this test's folder and whatever an
        // earlier test loaded is dropped.
        PI::setResourcesFolder(resources);
        (void)info().finalize();
    }
    ~ProductInfoTest() override
    {
        (void)info().finalize();
        // The folder belongs to this test only, so the singleton must not go on pointing at it.
        PI::setResourcesFolder("");
    }
    static PI& info() { return PI::getInstance(); }

    // Writes the settings file and loads it.
    void load(const std::string& setting, const std::string& productInfo = "ApplicationType = FIRMWARE\n")
    {
        // Both texts are pasted in as they are, so each must be empty or end with a newline;
        // otherwise the "[Setting]" header would be joined to the last product line.
        writeFile(resources + "/SystemSetting.ini", "[ProductInfo]\n" + productInfo + "[Setting]\n" + setting);
        (void)info().finalize();
        // Works only after the finalize above, since a second initialize in a row is refused. A
        // failed ASSERT here leaves load() but not the calling test.
        ASSERT_EQ(0u, info().initialize());
    }

    // The order of these members matters: resources and cwd are built from work, so work comes
    // first. Destruction runs the other way, and cwd goes before the folder it was given.
    TempDir work;
    std::string resources;
    WorkingFolder cwd;
};

}  // namespace

TEST_F(ProductInfoTest, ApplicationTypeAndSettingWords)
{
    struct Case {
        const char* productInfo;
        const char* setting;
        uint32_t application;
        // Depends on the application as well as on the word: "true" gives 2 for the editor but 1
        // for the firmware. Upper and lower case are alike, and "on" and "1" also switch it on.
        uint32_t huiMode;
        // A missing or unknown word gives 2, the same as "All"; "on" and "ErrorOnly" give 1, "off"
        // and "0" give 0.
        uint32_t debugLevel;
        // Leading digits count and the rest is dropped, so "7x" is 7. 4294967295 is the largest
        // value taken; 99999999999 does not fit and leaves 0.
        uint32_t port;
        // Text that does not start with a digit gives 0, but a number too large for 32 bits gives
        // 115200, the same as a missing key. So "abc" is 0, "38400bps" is 38400 and 4294967296 is
        // 115200.
        uint32_t baud;
    } cases[] = {
        {"ApplicationType = editor\n", "UseHUI = true\n", PI::APP_EDITOR, 2, 2, 0, 115200},
        {"ApplicationType = EDITORS\n", "UseHUI = yes\n", PI::APP_NONE, 0, 2, 0, 115200},
        {"ApplicationType = Fader_IQC\n", "UseHUI = ON\nDebugOutputLevel = on\n", PI::APP_FADER_IQC, 2, 1, 0, 115200},
        {"ApplicationType = firmware\n", "UseHUI = TRUE\nDebugOutputLevel = off\n", PI::APP_FIRMWARE, 1, 0, 0, 115200},
        {"ApplicationType = FIRMWARE\n", "UseHUI = 1\nDebugOutputLevel = ErrorOnly\nHUIPort = 3\n", PI::APP_FIRMWARE, 1,
         1, 3, 115200},
        {"", "UseHUI = 2\nDebugOutputLevel = verbose\nHUIBaudRate = abc\n", PI::APP_NONE, 0, 2, 0, 0},
        {"", "DebugOutputLevel = 0\nHUIBaudRate = 12345678901\nHUIPort = 99999999999\n", PI::APP_NONE, 0, 0, 0, 115200},
        {"", "DebugOutputLevel = All\nHUIBaudRate =   38400bps\nHUIPort = 7x\n", PI::APP_NONE, 0, 2, 7, 38400},
        // A sign is no digit.
        {"", "HUIPort = -1\nHUIBaudRate = -115200\n", PI::APP_NONE, 0, 2, 0, 0},
        {"", "HUIPort = +5\nHUIBaudRate = \t-0\n", PI::APP_NONE, 0, 2, 0, 0},
        {"", "HUIPort = 4294967295\nHUIBaudRate = 4294967296\n", PI::APP_NONE, 0, 2, 4294967295u, 115200},
    };
    for (const Case& c : cases) {
        load(c.setting, c.productInfo);
        // Names the table row in each failure below, which would otherwise show only the two
        // values.
        SCOPED_TRACE(std::string(c.productInfo) + c.setting);
        EXPECT_EQ(c.application, info().applicationType());
        EXPECT_EQ(c.huiMode, info().huiControlMode());
        EXPECT_EQ(c.debugLevel, info().debugOutputLevel());
        EXPECT_EQ(c.port, info().huiPort());
        EXPECT_EQ(c.baud, info().huiBaudRate());
    }
}

TEST_F(ProductInfoTest, FlagsPathsAndDefaults)
{
    load("UseMMSExplorer = on\nUseDebugConsole = 0\nStartupDiag = True\nUseCpuLoad = 1 \nEtherPort = enp3s0\n"
         "FirmwarePath = /fw/\nStoragePath = /media/usb//\nUserDataPath = /data/user/\nSystemDataPath = Sys/\n");
    EXPECT_TRUE(info().useMMSExplorer());
    EXPECT_FALSE(info().useDebugConsole());
    EXPECT_TRUE(info().isStartupDiag());
    EXPECT_TRUE(info().useCpuLoad());  // the ini reader trims the value
    EXPECT_EQ("enp3s0", info().etherPort());
    EXPECT_EQ("/fw", info().firmwarePath());
    EXPECT_EQ("/media/usb/", info().storagePath());  // only one separator goes
    EXPECT_EQ(".", info().staticDataPath());
    // The closing separator of "/data/user/" is cut before the suffix is added, so no folder gets
    // a double one.
    for (unsigned int id = 0; id < PI::DATADIR_NUM; ++id) {
        EXPECT_EQ(std::string("/data/user") + PI::kDataDirSuffixes[id], info().dataPath(id, false)) << id;
    }
    // The first id past the table gives an empty path instead of reading beyond the suffixes.
    EXPECT_EQ("", info().dataPath(PI::DATADIR_NUM, false));
    // "Sys/" is relative: it is taken inside the resources folder and loses its closing separator
    // too.
    const std::string system = resources + "/Sys";
    EXPECT_EQ(system + "/Descriptor", info().descriptorPath());
    EXPECT_EQ(system + "/Font", info().fontPath());
    EXPECT_EQ(system + "/Opening", info().openingContentsPath());
    EXPECT_EQ(system + "/Help", info().helpContentsPath());

    // One separator is cut from "/u//", which leaves "/u/". The root adds nothing to that, while
    // the Current suffix brings its own separator, hence "/u//Current".
    load("UserDataPath = /u//\n");
    EXPECT_EQ("/u/", info().dataPath(PI::DATADIR_ROOT, false));
    EXPECT_EQ("/u//Current", info().dataPath(PI::DATADIR_CURRENT, false));

    // With no keys at all the defaults apply. The system data path is then ".", which shows as
    // "/./" in the paths built from it.
    load("");
    EXPECT_EQ("./Firmware", info().firmwarePath());
    EXPECT_EQ("eth0", info().etherPort());
    EXPECT_FALSE(info().useMMSExplorer());
    EXPECT_EQ(resources + "/./Descriptor", info().descriptorPath());
    EXPECT_FALSE(info().dataPath(PI::DATADIR_ROOT, false).empty());
    EXPECT_FALSE(info().storagePath().empty());
    EXPECT_EQ(0x80000000u, info().initialize());  // once only
}

TEST_F(ProductInfoTest, FactoryPresetFoldersFollowTheModel)
{
    load("SystemDataPath = /abs\nUserDataPath = /user\n");
    // An absolute system data path is still taken inside the resources folder.
    const std::string preset = resources + "//abs/FactoryPreset";
    // With false as second argument only the current model changes; the stored one is still
    // PRODUCT_NONE at the end of the test.
    ASSERT_EQ(0u, info().setProductType(PI::PRODUCT_ZQ8, false));
    EXPECT_EQ(preset + "/Library", info().dataPath(PI::DATADIR_LIBRARY, true));
    ASSERT_EQ(0u, info().setProductType(PI::PRODUCT_ZQRACK, false));
    // For the rack the extra word goes between "FactoryPreset" and the folder suffix, so the
    // library is at "FactoryPresetForDOVavu/Library". The user's own folders do not depend on the
    // model.
    for (unsigned int id = 0; id < PI::DATADIR_NUM; ++id) {
        EXPECT_EQ(preset + "ForDOVavu" + PI::kDataDirSuffixes[id], info().dataPath(id, true)) << id;
        EXPECT_EQ(std::string("/user") + PI::kDataDirSuffixes[id], info().dataPath(id, false)) << id;
    }
    EXPECT_EQ(PI::PRODUCT_NONE, info().productType(PI::GET_STORED));
    EXPECT_EQ("ZQ-RACK", info().productName());
}

TEST_F(ProductInfoTest, MissingSettingsFileKeepsInitialValues)
{
    // A missing file is logged but is no failure: initialize still returns 0.
    const std::string printed = captureLog([] { ASSERT_EQ(0u, info().initialize()); });
    EXPECT_NE(std::string::npos, printed.find("[E] TavrinProductInfo::load() - Cannot load \"SystemSetting.ini\".\n"));
    EXPECT_FALSE(tavrintest::exists(resources + "/SystemSetting.ini"));  // not made by the reader
    EXPECT_EQ(PI::APP_NONE, info().applicationType());
    EXPECT_EQ("", info().firmwarePath());
    EXPECT_EQ("", info().descriptorPath());
    EXPECT_EQ("", info().sheetVersionString());
    EXPECT_EQ(115200u, info().huiBaudRate());
    // Off here, although a file that merely lacks the key gives level 2: without a file the
    // defaults for missing keys are not applied.
    EXPECT_EQ(PI::DEBUG_OFF, info().debugOutputLevel());
    EXPECT_FALSE(info().useMMSExplorer());
    std::string text;
    // The versions are not filled in either, so asking for one fails.
    EXPECT_EQ(0x80000000u, info().versionString(VERSION_MAIN, text));

    // Setting a model builds the system paths even though no file was loaded, with "." as the
    // system data path. The user data and storage paths stay empty.
    ASSERT_EQ(0u, info().setProductType(PI::PRODUCT_ZQ6, false));
    EXPECT_EQ(resources + "/./Descriptor", info().descriptorPath());
    EXPECT_EQ(resources + "/./FactoryPreset/System", info().dataPath(PI::DATADIR_SYSTEM, true));
    EXPECT_EQ("", info().dataPath(PI::DATADIR_SYSTEM, false));
    EXPECT_EQ("", info().storagePath());
}

// What a closed setup loaded is not read after its finalize (an editor
// that loads another setup, the next test); initialize loads it again.
TEST_F(ProductInfoTest, FinalizeForgetsWhatWasLoaded)
{
    load("UserDataPath = /data/user\nStoragePath = /media/show\nEtherPort = enp3s0\nUseHUI = on\n",
         "ApplicationType = EDITOR\n");
    ASSERT_EQ(0u, info().setProductType(PI::PRODUCT_ZQ4, false));
    ASSERT_EQ(PI::APP_EDITOR, info().applicationType());
    ASSERT_EQ("/data/user", info().dataPath(PI::DATADIR_ROOT, false));

    ASSERT_EQ(0u, info().finalize());
    EXPECT_EQ(PI::APP_NONE, info().applicationType());
    EXPECT_EQ(PI::PRODUCT_NONE, info().productType());
    EXPECT_EQ(0u, info().huiControlMode());
    EXPECT_EQ("", info().etherPort());
    EXPECT_EQ("", info().storagePath());
    EXPECT_EQ("", info().descriptorPath());
    for (unsigned int id = 0; id < PI::DATADIR_NUM; ++id) {
        // Both views must be emptied: MMSFUNC answers for the user folders as well, and would
        // otherwise still lead into the closed setup.
        EXPECT_EQ("", info().dataPath(id, false)) << id;
        EXPECT_EQ("", MMSFUNC::userDataFolder(id)) << id;
    }

    // The settings file is still on disk, so the same values come back without another load().
    ASSERT_EQ(0u, info().initialize());
    EXPECT_EQ(PI::APP_EDITOR, info().applicationType());
    EXPECT_EQ("/data/user/Current", info().dataPath(PI::DATADIR_CURRENT, false));
    EXPECT_EQ("/media/show", info().storagePath());
}

TEST_F(ProductInfoTest, ModelFileIsReadWrittenAndRemoved)
{
    // The whole contents must equal a model name exactly. A newline at the end, lower case or a
    // longer name that starts like a known one all give PRODUCT_NONE.
    struct Case {
        const char* contents;
        const char* application;
        uint32_t stored;
    } cases[] = {
        {"ZQ6", "ApplicationType = FIRMWARE\n", PI::PRODUCT_ZQ6},
        {"ZQ-RACK", "ApplicationType = FADER_IQC\n", PI::PRODUCT_ZQRACK},
        {"ZQ8\n", "ApplicationType = FIRMWARE\n", PI::PRODUCT_NONE},
        {"zq8", "ApplicationType = FIRMWARE\n", PI::PRODUCT_NONE},
        {"ZQ-RACK-XL-2", "ApplicationType = FIRMWARE\n", PI::PRODUCT_NONE},
        {"ZQ4", "ApplicationType = EDITOR\n", PI::PRODUCT_NONE},  // the editor never reads it
    };
    for (const Case& c : cases) {
        // Written before load(), because initialize is what reads it. The relative name leads to
        // this test's working folder.
        writeFile("ZQ.model", c.contents);
        load("", c.application);
        EXPECT_EQ(c.stored, info().productType(PI::GET_STORED)) << c.contents;
        EXPECT_EQ(c.stored, info().productType(PI::GET_CURRENT)) << c.contents;
    }

    // The last row left the application as EDITOR, which writes no model file, so the firmware is
    // loaded again before the writing is tested.
    load("", "ApplicationType = FIRMWARE\n");
    std::string stored;
    ASSERT_EQ(0u, info().setProductType(PI::PRODUCT_ZQ4, true));
    ASSERT_TRUE(readFile("ZQ.model", stored));
    EXPECT_EQ("ZQ4", stored);
    ASSERT_EQ(0u, info().setProductType(PI::PRODUCT_ZQRACK, true));
    ASSERT_TRUE(readFile("ZQ.model", stored));
    EXPECT_EQ("ZQ-RACK", stored);  // truncated, not overwritten in place
    EXPECT_EQ(PI::PRODUCT_ZQRACK, info().productType(PI::GET_STORED));
    // Storing PRODUCT_NONE removes the file instead of writing a name into it.
    ASSERT_EQ(0u, info().setProductType(PI::PRODUCT_NONE, true));
    EXPECT_FALSE(tavrintest::exists("ZQ.model"));
    EXPECT_EQ(0u, info().setProductType(PI::PRODUCT_NONE, true));  // nothing left to remove

    // Out of range: refused, nothing changes.
    ASSERT_EQ(0u, info().setProductType(PI::PRODUCT_ZQ6, false));
    EXPECT_EQ(0x80000000u, info().setProductType(PI::PRODUCT_TYPE_NUM, true));
    EXPECT_EQ(PI::PRODUCT_ZQ6, info().productType());
    EXPECT_FALSE(tavrintest::exists("ZQ.model"));

    // A model file that cannot be written: failed, yet both models moved.
    ASSERT_EQ(0, mkdir("ZQ.model", 0755));
    writeFile("ZQ.model/inside", "x");
    EXPECT_EQ(0x80000000u, info().setProductType(PI::PRODUCT_ZQ8, true));
    EXPECT_EQ(PI::PRODUCT_ZQ8, info().productType(PI::GET_CURRENT));
    EXPECT_EQ(PI::PRODUCT_ZQ8, info().productType(PI::GET_STORED));
    EXPECT_EQ(0x80000000u, info().setProductType(PI::PRODUCT_NONE, true));  // a full folder is not removed
    // The folder has to go before the editor part, which checks that nothing named "ZQ.model"
    // exists.
    ASSERT_EQ(0, unlink("ZQ.model/inside"));
    ASSERT_EQ(0, rmdir("ZQ.model"));

    // The editor writes nothing but still stores the model.
    load("", "ApplicationType = EDITOR\n");
    EXPECT_EQ(0u, info().setProductType(PI::PRODUCT_ZQ6, true));
    EXPECT_FALSE(tavrintest::exists("ZQ.model"));
    EXPECT_EQ(PI::PRODUCT_ZQ6, info().productType(PI::GET_STORED));
}

TEST_F(ProductInfoTest, SuggestionAndNames)
{
    load("");
    // "---" is the name given when there is no model.
    EXPECT_EQ("---", info().productName(PI::GET_SUGGESTED));
    EXPECT_EQ(0x80000000u, info().setProductTypeSuggestion(5));
    // A suggestion is kept apart from the current model, which is still PRODUCT_NONE below.
    EXPECT_EQ(0u, info().setProductTypeSuggestion(PI::PRODUCT_ZQ8));
    EXPECT_EQ("ZQ8", info().productName(PI::GET_SUGGESTED));
    EXPECT_EQ(PI::PRODUCT_NONE, info().productType(PI::GET_CURRENT));
    EXPECT_EQ(PI::PRODUCT_NONE, info().productType(7));  // any other mode: the current model
    EXPECT_EQ("ZQ", PI::productSeriesName());
    EXPECT_EQ(150u, PI::songFileMax());
    EXPECT_EQ(0u, info().setPhysicalCardType(3));
    EXPECT_EQ(3u, info().physicalCard());
}

TEST_F(ProductInfoTest, VersionsAfterLoading)
{
    load("");
    std::string text;
    // Nothing in this test sets these two, so they show the value they have after loading.
    for (VersionKind kind : {VERSION_BOOT, VERSION_KERNEL}) {
        EXPECT_EQ(0u, info().versionString(kind, text));
        EXPECT_EQ("V0.00", text);
    }
    EXPECT_EQ("02", info().sheetVersionString());
    EXPECT_EQ(0u, info().versionString(VERSION_MAIN, text));
    EXPECT_EQ("V4.02", text);
    EXPECT_EQ(0x56040200u, info().version(VERSION_EDITOR));
    // The cast selects the overload that takes a byte; the failing call below passes text.
    EXPECT_EQ(0u, info().setVersion(VERSION_PNFD1, uint8_t(0x95)));
    EXPECT_EQ(0u, info().versionString(VERSION_PNFD1, text));
    EXPECT_EQ("V1.15", text);
    // A failed set after a good one reports its failure when read back.
    EXPECT_EQ(0x80000000u, info().setVersion(VERSION_PNFD1, "V300.00"));
    EXPECT_EQ(0x80000000u, info().versionString(VERSION_PNFD1, text));
    // The failed read also replaces the text, so the caller is not left with the "V1.15" from the
    // read before.
    EXPECT_EQ("V?.???", text);
}

TEST_F(ProductInfoTest, DebugLevelIsWrittenBack)
{
    load("DebugOutputLevel = 0\nHUIPort = 4\n");
    struct Case {
        uint32_t level;
        const char* word;
    } cases[] = {{PI::DEBUG_ERROR_ONLY, "ERRORONLY"}, {PI::DEBUG_OFF, "OFF"}, {7, "ALL"}};
    for (const Case& c : cases) {
        EXPECT_EQ(0u, info().setDebugOutputLevel(c.level));
        EXPECT_EQ(c.level, info().debugOutputLevel());
        // A new reader for each level looks at what was saved, not at the values the singleton
        // holds. The other keys must survive the rewrite, and the empty default makes a lost key
        // fail the comparison.
        FILECACHE::IniFile written;
        ASSERT_EQ(0u, written.initialize(resources.c_str(), FILECACHE::VDirTreeItem::TYPE_FILE, "SystemSetting.ini"));
        ASSERT_EQ(0u, written.readAll());
        EXPECT_STREQ(c.word, written.item("Setting", "DebugOutputLevel", ""));
        EXPECT_STREQ("4", written.item("Setting", "HUIPort", ""));
        EXPECT_STREQ("FIRMWARE", written.item("ProductInfo", "ApplicationType", ""));
    }
    EXPECT_EQ(0u, info().save());
}

TEST_F(ProductInfoTest, ThreadsShareTheLock)
{
    load("UserDataPath = /user\n");
    std::atomic<bool> stop(false);
    std::atomic<int> torn(0);
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r) {
        // The readers ask for one path while the main thread keeps switching between two models.
        // Each result must be wholly the path of one model or the other.
        readers.emplace_back([&] {
            while (!stop.load()) {
                const std::string path = info().dataPath(PI::DATADIR_LIBRARY, true);
                // The expected path is chosen from the result itself, since a reader cannot know
                // which model was current at that moment. A half-changed path matches neither form
                // and is counted in torn.
                const bool rack = path.find("ForDOVavu") != std::string::npos;
                torn += (path != resources + "/./FactoryPreset" + (rack ? "ForDOVavu" : "") + "/Library") ? 1 : 0;
            }
        });
    }
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(0u, info().setProductType(i % 2 == 0 ? PI::PRODUCT_ZQRACK : PI::PRODUCT_ZQ8, false));
    }
    // Must come before the joins: the readers loop until they see it.
    stop = true;
    for (std::thread& t : readers) {
        t.join();
    }
    EXPECT_EQ(0, torn.load());
}

TEST(SplitString, SegmentsAndEmptySegments)
{
    // Without skip, n separators give n + 1 segments, so the two spaces in "one  two" make three.
    // An empty source gives one empty segment, or none with skip. "--" is matched as a whole, and
    // an empty separator returns the source undivided.
    struct Case {
        const char* source;
        const char* separator;
        bool skip;
        std::vector<std::string> segments;
    } cases[] = {
        {"one  two", " ", false, {"one", "", "two"}},
        {"one  two", " ", true, {"one", "two"}},
        {"", " ", false, {""}},
        {"", " ", true, {}},
        {" a ", " ", false, {"", "a", ""}},
        {"a--b--", "--", false, {"a", "b", ""}},
        {"abc", ",", true, {"abc"}},
        {"a b", "", false, {"a b"}},
    };
    for (const Case& c : cases) {
        // The entry already in the vector shows that segments are appended and the vector is not
        // cleared.
        std::vector<std::string> out{"kept"};
        EXPECT_EQ(0u, splitString(out, c.source, c.separator, c.skip));
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.segments.begin(), c.segments.end());
        EXPECT_EQ(expected, out) << "[" << c.source << "] skip " << c.skip;
    }
}

// The memories (scene files and the others) read the model, its name and
// the program's version from the product information.
TEST_F(ProductInfoTest, MemoriesFollowTheProduct)
{
    load("");
    // The model is set after loading, so the MMSFUNC functions have to follow a later change and
    // not just what initialize read.
    ASSERT_EQ(0u, info().setProductType(PI::PRODUCT_ZQ6, false));
    EXPECT_EQ(static_cast<unsigned int>(PI::PRODUCT_ZQ6), MMSFUNC::productType());
    EXPECT_EQ("ZQ6", MMSFUNC::productName());
    EXPECT_EQ(info().version(TAVRIN::VERSION_MAIN), MMSFUNC::productVersion());
    EXPECT_STREQ("ZQ", MMSFUNC::productSeriesName());
}
