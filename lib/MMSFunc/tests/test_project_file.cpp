/*
 * Saves a whole show into one project file and loads it back, complete or by selection, over real
 * folders in a temporary tree. ProjectFileTest builds the tree and a small show; the file list and
 * loader fixtures derive from it and run its setup before their own. Tests change the folders
 * behind the objects' backs and compare snapshots taken before and after, while small observers
 * record progress, errors and list actions. The data folder function and the unpack patterns are
 * shared by the whole process, so a test that changes them sets them again.
 */
#include "MMSFuncTestSupport.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include "FileCache/MBDF.h"
#include "FileCache/MBDFFileBlock.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/config/mmsf_UserDataFolders.h"
#include "MMSFunc/mmsf_FieldFactory.h"
#include "MMSFunc/mmsf_MBDFMMSFieldBlock.h"
#include "MMSFunc/mmsf_ProjectFile.h"
#include "zqtest/FileSizeLimit.h"

using namespace mmsftest;
using FILECACHE::MBDF;
using FILECACHE::MBDFFileBlock;
using MMSFUNC::ProjectFile;

namespace {

// One user data tree for the whole process: the unpack patterns are
// registered once, by the first project file made.
const std::string& dataRoot()
{
    // Made on the first call and kept until the process ends. Tests empty the folder but do not
    // replace it, so paths registered earlier stay correct.
    static TempDir root;
    return root.path();
}

std::string dataFolder(unsigned int id, bool)
{
    static const char* const kSub[] = {"", "/Current", "/CurrentList", "/CurrentUnloadable",
                                       "/SceneList", "/Library", "/UserAccount", "/System"};
    // The id indexes the table, so 2 gives "/CurrentList". Ids from 8 on have no entry and give an
    // empty string, which stands for no folder.
    return id < 8 ? dataRoot() + kSub[id] : std::string();
}

// Pattern folders by pattern name, relative to the data root.
const std::map<std::string, std::string> kFolders = {
    {"Current", "/Current"},           {"SceneList", "/CurrentList"},  {"Scene:A", "/SceneList/BankA"},
    {"Scene:B", "/SceneList/BankB"},   {"Library:A", "/Library/BankA"}, {"Library:B", "/Library/BankB"},
};

// Pattern and folder names cross: the pattern "SceneList" lies in /CurrentList, while the folder
// /SceneList holds the banks of "Scene:A" and "Scene:B". An unknown pattern makes at() throw.
std::string folderOf(const char* pattern)
{
    return dataRoot() + kFolders.at(pattern);
}

typedef std::map<std::string, std::string> Tree;  // relative path -> contents

// Every file below the six folders and the storage folder's neighbours.
Tree snapshot(const std::string& base)
{
    Tree tree;
    // Lists plain files, so an empty folder leaves no trace in the tree. Names come out relative
    // to the base with a leading "./", which is why callers erase keys such as
    // "./Storage/Show.zqf".
    const std::string command = "cd '" + base + "' && find . -type f | sort";
    FILE* pipe = popen(command.c_str(), "r");
    char line[1024];
    while (pipe != nullptr && fgets(line, sizeof(line), pipe) != nullptr) {
        std::string name(line);
        // Cuts the newline that fgets leaves at the end. For a line of nothing but newlines npos +
        // 1 wraps to 0 and the whole text goes.
        name.erase(name.find_last_not_of('\n') + 1);
        const std::vector<unsigned char> bytes = readFile(base + "/" + name);
        tree[name] = std::string(bytes.begin(), bytes.end());
    }
    if (pipe != nullptr) {
        pclose(pipe);
    }
    return tree;
}

// Keeps what a save or load tells its observer. Its return value is 0 throughout, so it does not
// itself ask for a stop; tests do that through the stop flag.
struct Progress : FILECACHE::IMBDFObserver {
    unsigned int onMBDFProgressChanged(ProgressType type, unsigned int current, unsigned int total, const char*,
                                       const char* text, bool finished) override
    {
        // The path is dropped and a null text becomes an empty one, so reports can be compared as
        // strings.
        reports.push_back({type, current, total, text != nullptr ? text : "", finished});
        return 0;
    }
    unsigned int onMBDFErrorOccurred(ProgressType, const char* path, unsigned int code) override
    {
        // errors and errorPaths grow together: entry i of one belongs to entry i of the other.
        errors.push_back(code);
        errorPaths.push_back(path != nullptr ? path : "");
        return 0;
    }
    struct Report {
        unsigned int type, current, total;
        std::string text;
        bool finished;
    };
    std::vector<Report> reports;
    std::vector<unsigned int> errors;
    std::vector<std::string> errorPaths;
};

class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder functions are set before a test makes its first ProjectFile, since that
        // object needs the descriptors and registers the patterns from the data folders.
        MMSFUNC::FieldFactory::setDefaultFolderFunction([](const char*) {
            return std::string(ZQ_RESOURCES_DIR) + "/Descriptor";
        });
        MMSFUNC::setUserDataFolderFunction(dataFolder);
        // This must come before the deletion: with an empty root the command would become rm -rf
        // on everything directly below "/".
        ASSERT_FALSE(dataRoot().empty());
        ASSERT_EQ(0, std::system(("rm -rf '" + dataRoot() + "'/*").c_str()));
        for (const auto& f : kFolders) {
            // The -p option also makes the parents, such as /SceneList for BankA.
            ASSERT_EQ(0, std::system(("mkdir -p '" + dataRoot() + f.second + "'").c_str()));
        }
        // A plain mkdir fails if the folder exists, so this also proves that the previous test's
        // storage was cleared.
        ASSERT_EQ(0, mkdir(storage().c_str(), 0700));
        show();
    }

    // Lies inside the data root, so a snapshot of the root includes the project files themselves.
    std::string storage() const { return dataRoot() + "/Storage"; }

    // A small show: files in every folder but Library:B.
    void show()
    {
        ASSERT_TRUE(writeFile(folderOf("Current") + "/CurrentBackupFile.bup", "current state"));
        ASSERT_TRUE(writeFile(folderOf("SceneList") + "/CurrentListBackupFile.bup", "list state"));
        // At 5000 bytes this is the largest file of the show; the full-disk test relies on that
        // size.
        ASSERT_TRUE(writeFile(folderOf("Scene:A") + "/A00.zqs", std::string(5000, 's')));
        ASSERT_TRUE(writeFile(folderOf("Scene:A") + "/A01.zqs", "scene one"));
        ASSERT_TRUE(writeFile(folderOf("Scene:B") + "/B07.zqs", "scene b"));
        ASSERT_TRUE(writeFile(folderOf("Library:A") + "/Kick.zqp", "preset"));
    }

    // Gives a fresh object on the same storage. What it reports after an import was read from the
    // file and not left over in the memory of the object that saved it.
    std::unique_ptr<ProjectFile> project()
    {
        std::unique_ptr<ProjectFile> file(new ProjectFile());
        EXPECT_EQ(0u, file->initialize(m_Collection, storage().c_str()));
        return file;
    }

    // Reads an information value as text; a value without text gives an empty string, so callers
    // can compare directly.
    std::string info(ProjectFile& file, const char* address)
    {
        JVariant value;
        EXPECT_EQ(0u, file.getInfoPrm(address, nullptr, 0, value, 0));
        const char* text = value.toString(nullptr);
        return text != nullptr ? text : "";
    }

    // Shared by the projects of a test. As a fixture member it outlives the ProjectFile objects,
    // which are locals of the test bodies.
    MMSFUNC::FieldCollectionForZQ m_Collection;
};

// A container of type "ProjectFile" for "ZQ" with a valid information block
// and the given file blocks (sub-tag, name, contents), written as is.
void writeHostile(const std::string& path, const std::vector<std::vector<std::string>>& files)
{
    ProjectFile source;  // registers the block kinds
    TempDir scratch;
    MBDF container;
    // The first byte is 1 and the other fifteen are zero; a fixed identity is enough here.
    const unsigned char uuid[16] = {1};
    ASSERT_EQ(0u, container.initialize("ProjectFile", "ZQ", 0, uuid, 16));
    MMSFUNC::MBDFMMSFieldBlock info;
    MMS::IField* field = makeField(setupDescriptor(), "Root");
    ASSERT_EQ(0u, info.initialize("Project", field, nullptr));
    delete field;
    ASSERT_EQ(0u, container.addBlock<MMSFUNC::MBDFMMSFieldBlock>(info));
    for (const auto& f : files) {
        // The contents go through a plain file called "x", because names such as "../../escape"
        // could not be created in the scratch folder. The wanted name is put into the block
        // afterwards.
        ASSERT_TRUE(writeFile(scratch.file("x"), f[2]));
        MBDFFileBlock block;
        ASSERT_EQ(0u, block.initialize(f[0].c_str(), false, scratch.path().c_str(), "x", true, 6, 0, nullptr));
        // Rewrite the stored name behind the block's back, as a hostile writer would.
        std::vector<unsigned char> option(block.option(), block.option() + block.optionSize(false));
        // Keeps the first eight bytes and drops the stored name. Bytes 0 and 1 hold the name's
        // length, high byte first, and the name starts at byte 8: "sub/escape" has 10 characters,
        // so they become 0 and 10.
        option.resize(8);
        option[0] = static_cast<unsigned char>(f[1].size() >> 8);
        option[1] = static_cast<unsigned char>(f[1].size());
        option.insert(option.end(), f[1].begin(), f[1].end());
        ASSERT_EQ(0u, block.setOption(option.data(), static_cast<unsigned int>(option.size())));
        // Confirms that the block reads back the name exactly as given, so a refusal later on
        // comes from the loading side.
        ASSERT_EQ(f[1], block.fileName());
        ASSERT_EQ(0u, container.addBlock<MBDFFileBlock>(block));
    }
    ASSERT_EQ(0u, container.writeFile(path.c_str(), nullptr, nullptr));
}

} // namespace

TEST_F(ProjectFileTest, PackAndUnpackRoundTrip)
{
    Tree before = snapshot(dataRoot());
    // The six files of show(); the project file does not exist yet.
    ASSERT_EQ(6u, before.size());
    std::unique_ptr<ProjectFile> file = project();
    ASSERT_EQ(0u, file->pack("Show.zqf", "Sunday service", "FOH", nullptr, nullptr, 0, 0));
    EXPECT_EQ("Show.zqf", file->fileName());
    EXPECT_FALSE(file->isDirty(0, false));

    // Information block first, then the folders in pattern-name order.
    const MBDF& container = file->container();
    // One tag for each block: the information and six files make seven. "Scene:A" comes twice
    // because the bank holds two files, and the empty "Library:B" has no block.
    std::vector<std::string> tags;
    for (MBDF::const_iterator it = container.begin(); it != container.end(); ++it) {
        tags.push_back(container.block(it).blockSubTag());
    }
    const std::vector<std::string> expected = {"Project", "Current", "Library:A", "Scene:A",
                                               "Scene:A", "Scene:B",  "SceneList"};
    EXPECT_EQ(expected, tags);

    // A fresh object reads only the information.
    std::unique_ptr<ProjectFile> listed = project();
    ASSERT_EQ(0u, listed->importFromFile("Show.zqf"));
    EXPECT_EQ("Sunday service", info(*listed, ProjectFile::ADDR_COMMENT));
    EXPECT_EQ("FOH", info(*listed, ProjectFile::ADDR_OWNERNAME));
    EXPECT_EQ("ZQ", info(*listed, ProjectFile::ADDR_PRODUCTSERIESNAME));
    EXPECT_EQ("---", info(*listed, ProjectFile::ADDR_PRODUCTSUBNAME));
    FILECACHE::FileAccessor::DateTime stamp;
    ASSERT_EQ(0u, listed->dateTime(stamp, false));
    EXPECT_GE(stamp.year, 2024);

    // The show changes, then the project is loaded back whole.
    ASSERT_TRUE(writeFile(folderOf("Scene:A") + "/A01.zqs", "edited"));
    // Together these steps edit one file, add one and delete one. The added one lies in a bank of
    // which the project holds nothing, so a whole load must also empty that bank.
    ASSERT_TRUE(writeFile(folderOf("Library:B") + "/New.zqp", "new"));
    ASSERT_EQ(0, std::remove((folderOf("Scene:B") + "/B07.zqs").c_str()));
    Progress progress;
    ASSERT_EQ(0u, listed->unpack("Show.zqf", nullptr, &progress, nullptr, 0));
    Tree after = snapshot(dataRoot());
    // The project file was written after the first snapshot, so it is taken out before the two are
    // compared.
    after.erase("./Storage/Show.zqf");
    EXPECT_EQ(before, after);
    ASSERT_FALSE(progress.reports.empty());
    EXPECT_EQ("Finshed.", progress.reports.back().text);
    EXPECT_EQ(progress.reports.back().total, progress.reports.back().current);
    // The total counts blocks: the information and the six files.
    EXPECT_EQ(7u, progress.reports.back().total);
    EXPECT_EQ(1u, progress.reports.front().current);  // the information block counted first
    EXPECT_EQ("Extracting files...", progress.reports.front().text);
    EXPECT_TRUE(progress.errors.empty());
}

TEST_F(ProjectFileTest, SavesDifferOnlyInIdentityAndMovingRemovesTheOldFile)
{
    std::unique_ptr<ProjectFile> file = project();
    ASSERT_EQ(0u, file->pack("A.zqf", "c", "o", nullptr, nullptr, 0, 0));
    const std::vector<unsigned char> a = readFile(storage() + "/A.zqf");
    ASSERT_EQ(0u, file->pack("B.zqf", "c", "o", nullptr, nullptr, 0, 0));
    const std::vector<unsigned char> b = readFile(storage() + "/B.zqf");
    // Saving the same object under a second name acts as a move: B.zqf is complete and A.zqf is
    // gone. Its bytes were read beforehand for the comparison.
    EXPECT_FALSE(FILECACHE::FileAccessor::isExist((storage() + "/A.zqf").c_str()));
    ASSERT_EQ(a.size(), b.size());
    // Top block option (after its 36-byte header): product 16 bytes, version 4, UUID 16.
    EXPECT_NE(std::vector<unsigned char>(a.begin() + 56, a.begin() + 72),
              std::vector<unsigned char>(b.begin() + 56, b.begin() + 72));
    // 36 bytes of header, 16 of product and 4 of version give 56, where the UUID starts; it ends
    // at 72. Up to 56 the two saves must agree.
    EXPECT_TRUE(std::equal(a.begin(), a.begin() + 56, b.begin()));
    // The time stamps sit in the information block; the file blocks after it are equal.
    const unsigned int files = file->container().offset(file->container().blockIt(1));
    ASSERT_GT(files, 72u);
    EXPECT_TRUE(std::equal(a.begin() + files, a.end(), b.begin() + files));
}

TEST_F(ProjectFileTest, FailedSavesKeepTheOldFile)
{
    std::unique_ptr<ProjectFile> file = project();
    ASSERT_EQ(0u, file->pack("Show.zqf", "old", "o", nullptr, nullptr, 0, 0));
    const std::vector<unsigned char> old = readFile(storage() + "/Show.zqf");

    // One way to make a save fail. inject prepares the folders, undo puts them back for the next
    // case, and stop is the starting value of the stop flag.
    struct Case {
        const char* what;
        std::function<void()> inject;
        std::function<void()> undo;
        bool stop;
    };
    const std::string sub = folderOf("Scene:A") + "/Nested";
    const std::string bank = folderOf("Library:A");
    // A memory backup gone, only its previous copy beside it: the show
    // would load as nothing.
    const auto moveAside = [](const std::string& backup) {
        // The closures copy the path, but the label only points into the caller's string, so
        // current and list must live as long as the cases.
        return Case{backup.c_str(), [=] { std::rename(backup.c_str(), (backup + ".old").c_str()); },
                    [=] { std::rename((backup + ".old").c_str(), backup.c_str()); }, false};
    };
    const std::string current = folderOf("Current") + "/CurrentBackupFile.bup";
    const std::string list = folderOf("SceneList") + "/CurrentListBackupFile.bup";
    const std::vector<Case> cases = {
        {"subfolder in a bank", [&] { mkdir(sub.c_str(), 0700); }, [&] { rmdir(sub.c_str()); }, false},
        {"missing bank folder", [&] { std::rename(bank.c_str(), (bank + ".away").c_str()); },
         [&] { std::rename((bank + ".away").c_str(), bank.c_str()); }, false},
        {"stopped", [] {}, [] {}, true},
        moveAside(current),
        moveAside(list),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.inject();
        // Set before the save begins, so in the "stopped" case the flag is already true at the
        // first look.
        volatile bool stop = c.stop;
        // Into the same name and, from an object standing for it, into another.
        EXPECT_EQ(0x80000000u, file->pack("Show.zqf", "new", "o", &stop, nullptr, 0, 0));
        EXPECT_EQ(old, readFile(storage() + "/Show.zqf"));
        // The object's own information must stay as well: after a failed save it still describes
        // the old file, not the "new" comment it was offered.
        EXPECT_EQ("old", info(*file, ProjectFile::ADDR_COMMENT));
        EXPECT_EQ(0x80000000u, file->pack("Other.zqf", "new", "o", &stop, nullptr, 0, 0));
        EXPECT_FALSE(FILECACHE::FileAccessor::isExist((storage() + "/Other.zqf").c_str()));
        EXPECT_EQ(old, readFile(storage() + "/Show.zqf"));
        EXPECT_EQ("Show.zqf", file->fileName());
        // Undone before the next case, so that each failure has a single cause.
        c.undo();
    }
    // Nothing but the one project file remains in the storage folder.
    EXPECT_EQ(1u, snapshot(storage()).size());

    // The missing backup is told as an error of the file being written.
    cases[3].inject();
    Progress progress;
    EXPECT_EQ(0x80000000u, file->pack("Show.zqf", "new", "o", nullptr, &progress, 0, 0));
    EXPECT_EQ((std::vector<unsigned int>{0x80000004u}), progress.errors);
    // The error names the project file being written, not the backup that could not be found.
    EXPECT_EQ((std::vector<std::string>{storage() + "/Show.zqf"}), progress.errorPaths);
    cases[3].undo();
}

// A comment or owner longer than its field holds fails the save with
// nothing written, up to one that no text value can hold (1,024 bytes and
// more), which is not saved as the base library's stand-in text either.
TEST_F(ProjectFileTest, ATextTooLongToHoldFailsTheSave)
{
    std::unique_ptr<ProjectFile> file = project();
    ASSERT_EQ(0u, file->pack("Show.zqf", "old", "o", nullptr, nullptr, 0, 0));
    const std::vector<unsigned char> old = readFile(storage() + "/Show.zqf");
    const struct {
        // The longest text each field takes: 128 characters for the comment and 64 for the owner.
        const char* address;
        size_t holds;
    } texts[] = {{ProjectFile::ADDR_COMMENT, 128}, {ProjectFile::ADDR_OWNERNAME, 64}};
    for (const auto& text : texts) {
        // For the comment this tries 128, 129, 1023, 1024 and 100000 characters: the last that
        // fits, the first that does not, and both sides of the limit for any text value.
        for (size_t length : {text.holds, text.holds + 1, size_t(1023), size_t(1024), size_t(100000)}) {
            SCOPED_TRACE(std::string(text.address) + " " + std::to_string(length));
            const std::string longText(length, 'x');
            const bool comment = text.address == ProjectFile::ADDR_COMMENT;
            // First the comment, then the owner. The one not under test is short, so a failure can
            // only come from the long one.
            const char* given[2] = {comment ? longText.c_str() : "new", comment ? "o" : longText.c_str()};
            std::unique_ptr<ProjectFile> other = project();
            // A text of exactly the full length must be saved and read back uncut. The file is
            // then removed, so that the next length can check that no Other.zqf appears.
            if (length == text.holds) {
                ASSERT_EQ(0u, other->pack("Other.zqf", given[0], given[1], nullptr, nullptr, 0, 0));
                EXPECT_EQ(longText, info(*other, text.address));
                ASSERT_EQ(0u, other->removeFile());
                continue;
            }
            EXPECT_EQ(0x80000000u, other->pack("Other.zqf", given[0], given[1], nullptr, nullptr, 0, 0));
            EXPECT_FALSE(FILECACHE::FileAccessor::isExist((storage() + "/Other.zqf").c_str()));
            // The same text over an existing show: its bytes and the loaded comment must both
            // stay.
            EXPECT_EQ(0x80000000u, file->pack("Show.zqf", given[0], given[1], nullptr, nullptr, 0, 0));
            EXPECT_EQ(old, readFile(storage() + "/Show.zqf"));
            EXPECT_EQ("old", info(*file, ProjectFile::ADDR_COMMENT));
            // Setting the text directly is refused too, instead of storing a shortened form.
            EXPECT_EQ(0x80000000u, file->setInfoStringPrm(text.address, nullptr, 0, longText.c_str(), 0));
            EXPECT_EQ("old", info(*file, ProjectFile::ADDR_COMMENT));
        }
    }
}

TEST_F(ProjectFileTest, InformationRewrite)
{
    std::unique_ptr<ProjectFile> file = project();
    ASSERT_EQ(0u, file->pack("Show.zqf", "old", "o", nullptr, nullptr, 0, 0));
    const std::vector<unsigned char> old = readFile(storage() + "/Show.zqf");
    // Changes the loaded information alone. The object is dirty until flushToFile has written it
    // out.
    ASSERT_EQ(0u, file->setInfoStringPrm(ProjectFile::ADDR_COMMENT, nullptr, 0, "rewritten", 0));
    EXPECT_TRUE(file->isDirty(0, false));

    // A folder where the temporary file must go: the rewrite fails, the file stays.
    const std::string blocker = storage() + "/Show.zqf.tmp";
    // A folder cannot be opened for writing as a file, so the rewrite fails at its very first
    // step.
    ASSERT_EQ(0, mkdir(blocker.c_str(), 0700));
    EXPECT_EQ(0x80000000u, file->flushToFile(nullptr, 0));
    EXPECT_EQ(old, readFile(storage() + "/Show.zqf"));
    ASSERT_EQ(0, rmdir(blocker.c_str()));

    ASSERT_EQ(0u, file->flushToFile(nullptr, 0));
    EXPECT_FALSE(file->isDirty(0, false));
    // A count of one also shows that no .tmp file is left beside the show.
    EXPECT_EQ(1u, snapshot(storage()).size());
    std::unique_ptr<ProjectFile> listed = project();
    ASSERT_EQ(0u, listed->importFromFile("Show.zqf"));
    EXPECT_EQ("rewritten", info(*listed, ProjectFile::ADDR_COMMENT));
    // File blocks were copied as stored: the show still unpacks whole.
    const Tree before = snapshot(dataRoot() + "/SceneList");
    // Empties bank A so that the load below has to bring its scenes back from the blocks the
    // rewrite copied.
    ASSERT_EQ(0, std::system(("rm -rf '" + folderOf("Scene:A") + "'/*").c_str()));
    ASSERT_EQ(0u, listed->unpack("Show.zqf", nullptr, nullptr, nullptr, 0));
    EXPECT_EQ(before, snapshot(dataRoot() + "/SceneList"));

    // Under a new name: the old file goes, the object keeps its name.
    ASSERT_EQ(0u, file->flushToFile("Renamed.zqf", 0));
    EXPECT_TRUE(FILECACHE::FileAccessor::isExist((storage() + "/Renamed.zqf").c_str()));
    EXPECT_FALSE(FILECACHE::FileAccessor::isExist((storage() + "/Show.zqf").c_str()));
    // Still one file: a rewrite under another name moves the show instead of leaving two.
    EXPECT_EQ(1u, snapshot(storage()).size());
}

// The editor reads a show's model on its GUI thread while the device-
// control thread lists, saves and loads shows: project files come and go
// on several threads at once, all on one information factory.
TEST_F(ProjectFileTest, ShowsAreReadOnSeveralThreadsAtOnce)
{
    ASSERT_EQ(0u, project()->pack("Show.zqf", "Sunday service", "FOH", nullptr, nullptr, 0, 0));
    std::atomic<int> failures{0};
    // A starting gate. Each thread counts itself in and spins until the number is 0, so the loops
    // overlap instead of running one after another.
    std::atomic<int> waiting{3};
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&] {
            // Each thread has its own collection and its own project files, so what they share is
            // the state behind these classes and the file they read.
            MMSFUNC::FieldCollectionForZQ collection;
            --waiting;
            while (waiting.load() > 0) {
                std::this_thread::yield();
            }
            for (int i = 0; i < 300; ++i) {
                ProjectFile file;
                JVariant comment;
                const char* text = nullptr;
                // The steps are chained with &&: each runs only if the one before succeeded, and
                // text is set by the last of them.
                const bool read = file.initialize(collection, storage().c_str()) == 0 &&
                                  file.importFromFile("Show.zqf") == 0 &&
                                  file.getInfoPrm(ProjectFile::ADDR_COMMENT, nullptr, 0, comment, 0) == 0 &&
                                  (text = comment.toString(nullptr)) != nullptr;
                // read is tested first, so a null text is not turned into a std::string. A failed
                // step and a wrong comment both count as one failure.
                failures += read && std::string(text) == "Sunday service" ? 0 : 1;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(0, failures.load());
}

// The disk fills while the information is rewritten: the rewrite fails
// without taking the process down, and the file and the dirty mark stay.
TEST_F(ProjectFileTest, InformationRewriteOnAFullDisk)
{
    std::unique_ptr<ProjectFile> file = project();
    ASSERT_EQ(0u, file->pack("Show.zqf", "old", "o", nullptr, nullptr, 0, 0));
    const std::vector<unsigned char> old = readFile(storage() + "/Show.zqf");
    ASSERT_EQ(0u, file->setInfoStringPrm(ProjectFile::ADDR_COMMENT, nullptr, 0, "rewritten", 0));
    // Tries several limits, derived from the size of the present file, so that writing breaks off
    // at different points.
    for (rlim_t room : zqtest::roomsShortOf(old.size())) {
        SCOPED_TRACE(room);
        // The limit lasts for one pass of the loop. By the final flush below it is lifted, and the
        // same object, still dirty, can save.
        zqtest::FileSizeLimit full(room);
        ASSERT_TRUE(full.ok());
        EXPECT_EQ(0x80000000u, file->flushToFile(nullptr, 0));
    }
    EXPECT_EQ(old, readFile(storage() + "/Show.zqf"));
    EXPECT_TRUE(file->isDirty(0, false));
    EXPECT_EQ(1u, snapshot(storage()).size());
    ASSERT_EQ(0u, file->flushToFile(nullptr, 0));
    std::unique_ptr<ProjectFile> listed = project();
    ASSERT_EQ(0u, listed->importFromFile("Show.zqf"));
    EXPECT_EQ("rewritten", info(*listed, ProjectFile::ADDR_COMMENT));
}

TEST_F(ProjectFileTest, HostileFilesAreRefusedWithNothingWritten)
{
    const Tree before = snapshot(dataRoot());
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> files;
        unsigned int result;
    };
    const std::vector<Case> cases = {
        {"absolute name", {{"Scene:A", "/tmp/zq_escape_probe", "x"}}, 0x80000000u},
        {"parent name", {{"Scene:A", "A00.zqs", "ok"}, {"Scene:A", "../../escape", "x"}}, 0x80000000u},
        {"nested name", {{"Library:A", "sub/escape", "x"}}, 0x80000000u},
        {"control character", {{"Current", "bad\x01name", "x"}}, 0x80000000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeHostile(storage() + "/Hostile.zqf", c.files);
        std::unique_ptr<ProjectFile> file = project();
        Progress progress;
        EXPECT_EQ(c.result, file->unpack("Hostile.zqf", nullptr, &progress, nullptr, 0));
        // The comparison with a one-element list also fails on a second report, so the refusal
        // must be told once.
        EXPECT_EQ(std::vector<unsigned int>{0x80000003u}, progress.errors);
        Tree now = snapshot(dataRoot());
        now.erase("./Storage/Hostile.zqf");
        // In the "parent name" case the first file is harmless and comes before the bad one. It
        // must not appear either, so names are checked before anything is put in place.
        EXPECT_EQ(before, now);
        // An absolute path lies outside the data root, where the snapshot could not show it.
        EXPECT_FALSE(FILECACHE::FileAccessor::isExist("/tmp/zq_escape_probe"));
    }

    // Damaged containers: cut short, a block beyond the reader's limit, another product.
    std::unique_ptr<ProjectFile> good = project();
    ASSERT_EQ(0u, good->pack("Good.zqf", "", "", nullptr, nullptr, 0, 0));
    std::vector<unsigned char> bytes = readFile(storage() + "/Good.zqf");
    // Without its last 40 bytes, the file ends in the middle of what its headers announce.
    const std::string cut(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() - 40));
    std::string huge(bytes.begin(), bytes.end());
    // Data size of the first data block (after the top block of 36 + 36 bytes) set to 0x00B00000.
    huge[72 + 28] = 0x00;
    // The size is stored high byte first and its two low bytes keep their old values, so the block
    // now claims at least 11,534,336 bytes.
    huge[72 + 29] = static_cast<char>(0xB0);
    std::string other(bytes.begin(), bytes.end());
    // Byte 36 is the first after the top header and starts the product text, so "ZQ" becomes "QQ".
    // This is the one damaged case with its own result, 0x80000009.
    other[36] = 'Q';
    struct Damaged {
        const char* what;
        std::string contents;
        unsigned int result;
        unsigned int error;
    };
    // A file that opens but holds no show is reported as of a format not
    // read here (0x80000003), not as one that cannot be reached.
    const std::vector<Damaged> damaged = {
        {"truncated", cut, 0x8000000Bu, 0x80000003u},
        {"oversize block", huge, 0x8000000Bu, 0x80000003u},
        {"other product", other, 0x80000009u, 0x80000003u},
        {"text", "Scene list of the evening\nA01 Opening\n", 0x8000000Bu, 0x80000003u},
        {"empty", "", 0x8000000Bu, 0x80000003u},
    };
    for (const Damaged& d : damaged) {
        SCOPED_TRACE(d.what);
        ASSERT_TRUE(writeFile(storage() + "/Bad.zqf", d.contents));
        std::unique_ptr<ProjectFile> file = project();
        Progress progress;
        // readProjectFile gives the specific code, where unpack answers the general 0x80000000 in
        // the cases above.
        EXPECT_EQ(d.result, file->readProjectFile("Bad.zqf", true, nullptr, &progress, nullptr, 0));
        EXPECT_EQ(std::vector<unsigned int>{d.error}, progress.errors);
        Tree now = snapshot(dataRoot());
        now.erase("./Storage/Bad.zqf");
        // These two are left over from the earlier steps of this test. Erasing a key that is not
        // there does nothing.
        now.erase("./Storage/Good.zqf");
        now.erase("./Storage/Hostile.zqf");
        EXPECT_EQ(before, now);
    }
    // What cannot be opened at all: a missing file, a folder of that name.
    ASSERT_EQ(0u, FILECACHE::FileAccessor::makeDir((storage() + "/Folder.zqf").c_str()));
    for (const char* name : {"Missing.zqf", "Folder.zqf"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<ProjectFile> file = project();
        Progress progress;
        EXPECT_EQ(0x8000000Bu, file->readProjectFile(name, true, nullptr, &progress, nullptr, 0));
        // The return value is the same 0x8000000B as for a damaged file; the reported error,
        // 0x80000004 instead of 0x80000003, is what tells the two apart.
        EXPECT_EQ(std::vector<unsigned int>{0x80000004u}, progress.errors);
    }
}

TEST_F(ProjectFileTest, StoppedOrFailedUnpackChangesNothing)
{
    std::unique_ptr<ProjectFile> file = project();
    ASSERT_EQ(0u, file->pack("Show.zqf", "", "", nullptr, nullptr, 0, 0));
    ASSERT_TRUE(writeFile(folderOf("Scene:A") + "/A01.zqs", "edited"));
    const Tree before = snapshot(dataRoot());

    // True from the start, so the load stops at its first step and reports once, with the count at
    // 1.
    volatile bool stop = true;
    Progress progress;
    EXPECT_EQ(0x80000000u, file->unpack("Show.zqf", &stop, &progress, nullptr, 0));
    ASSERT_EQ(1u, progress.reports.size());
    EXPECT_EQ("Aborted.", progress.reports[0].text);
    EXPECT_EQ(1u, progress.reports[0].current);
    // The snapshot was taken after the save, so it already contains Show.zqf and nothing has to be
    // erased. The edited scene must still be the edited one.
    EXPECT_EQ(before, snapshot(dataRoot()));
}

namespace {

// The one end of an unpack that failed: a single access error naming the
// show, and no step that says it finished.
void expectOneAccessError(const Progress& progress, const std::string& path)
{
    // Compares whole lists, so a missing error and a repeated one both fail.
    EXPECT_EQ(std::vector<unsigned int>{0x80000004u}, progress.errors);
    EXPECT_EQ(std::vector<std::string>{path}, progress.errorPaths);
    for (const Progress::Report& report : progress.reports) {
        EXPECT_FALSE(report.finished) << report.text;
    }
}

// The patterns of the data folders again, whatever a test set.
struct PatternsBack {
    ~PatternsBack() { (void)MMSFUNC::addUnpackPatternsToProjectFile(); }
};

} // namespace

// A whole load that cannot write its files (a full disk, the folder to
// extract into not made) or cannot put them in place ends with one error
// and no "finished"; only a failure while putting them in place may leave
// part of the show behind.
TEST_F(ProjectFileTest, AnUnpackThatCannotPlaceItsFilesEndsWithOneError)
{
    std::unique_ptr<ProjectFile> file = project();
    ASSERT_EQ(0u, file->pack("Show.zqf", "", "", nullptr, nullptr, 0, 0));
    ASSERT_TRUE(writeFile(folderOf("Scene:A") + "/A01.zqs", "edited"));
    const std::string path = storage() + "/Show.zqf";
    const Tree before = snapshot(dataRoot());
    const size_t largest = 5000;  // A00.zqs
    for (rlim_t room : zqtest::roomsShortOf(largest)) {
        SCOPED_TRACE(room);
        Progress progress;
        {
            // The limit sits in its own block and is lifted before the results are checked.
            zqtest::FileSizeLimit full(room);
            ASSERT_TRUE(full.ok());
            EXPECT_EQ(0x80000000u, file->unpack("Show.zqf", nullptr, &progress, nullptr, 0));
        }
        expectOneAccessError(progress, path);
        EXPECT_TRUE(before == snapshot(dataRoot()));
    }
    {
        SCOPED_TRACE("no folder to extract into");
        PatternsBack patterns;
        const std::string blocked = dataRoot() + "/Blocked";
        ASSERT_TRUE(writeFile(blocked, "a file where a folder would be made"));
        // The folder for bank B would lie below a plain file, so it cannot be made. The other
        // patterns still point at good folders, yet nothing may change in them.
        ASSERT_EQ(0u, ProjectFile::setUnpackPattern("Scene:B", blocked + "/BankB"));
        Progress progress;
        EXPECT_EQ(0x80000000u, file->unpack("Show.zqf", nullptr, &progress, nullptr, 0));
        expectOneAccessError(progress, path);
        // The blocking file is not in the first snapshot, so it goes before the comparison.
        ASSERT_EQ(0, std::remove(blocked.c_str()));
        EXPECT_TRUE(before == snapshot(dataRoot()));
    }
    {
        SCOPED_TRACE("a bank that cannot take its files");
        ASSERT_EQ(0, std::system(("rm -rf '" + folderOf("Scene:B") + "'").c_str()));
        // A plain file now stands where the bank folder belongs. Extracting works, but the
        // finished files cannot all be put in place.
        ASSERT_TRUE(writeFile(folderOf("Scene:B"), "in the way"));
        Progress progress;
        EXPECT_EQ(0x80000000u, file->unpack("Show.zqf", nullptr, &progress, nullptr, 0));
        expectOneAccessError(progress, path);
        // The other folders may already hold the project's files, so the tree is not compared with
        // the earlier one. What must not remain is a path containing ".unpacking".
        for (const auto& entry : snapshot(dataRoot())) {
            EXPECT_EQ(std::string::npos, entry.first.find(".unpacking")) << entry.first;
        }
        // mkdir succeeds only where nothing stands, so the blocking file has to be gone by now.
        ASSERT_EQ(0, mkdir(folderOf("Scene:B").c_str(), 0700));
    }
    // The same object and the same file load without errors once the obstacle is gone, so the
    // earlier failures left nothing behind that matters. The edited A01 becomes "scene one" again.
    Progress progress;
    ASSERT_EQ(0u, file->unpack("Show.zqf", nullptr, &progress, nullptr, 0));
    EXPECT_TRUE(progress.errors.empty());
    ASSERT_FALSE(progress.reports.empty());
    EXPECT_EQ("Finshed.", progress.reports.back().text);
    EXPECT_EQ("scene one", snapshot(folderOf("Scene:A")).at("./A01.zqs"));
    EXPECT_EQ("scene b", snapshot(folderOf("Scene:B")).at("./B07.zqs"));
}

TEST_F(ProjectFileTest, ArgumentsAndPatterns)
{
    // An object without initialize has neither a folder nor a collection. Packing and reading
    // answer 0x80000001, while importing null and rewriting give the general 0x80000000.
    ProjectFile bare;
    EXPECT_EQ(0x80000001u, bare.pack("x.zqf", "", "", nullptr, nullptr, 0, 0));
    EXPECT_EQ(0x80000001u, bare.readProjectFile("x.zqf", false, nullptr, nullptr, nullptr, 0));
    EXPECT_EQ(0x80000000u, bare.importFromFile(nullptr));
    EXPECT_EQ(0x80000000u, bare.flushToFile(nullptr, 0));
    EXPECT_FALSE(bare.isValid());
    // The information works without a collection.
    EXPECT_EQ(0u, bare.setInfoStringPrm(ProjectFile::ADDR_OWNERNAME, nullptr, 0, nullptr, 0));
    // The first call reports the edit and clears the mark, so the second finds nothing.
    EXPECT_TRUE(bare.isDirty(0, true));
    EXPECT_FALSE(bare.isDirty(0, false));

    std::unique_ptr<ProjectFile> file = project();
    // A second initialize is refused, and the object stays with its first folder, as the saves
    // further down show.
    EXPECT_EQ(0x80000001u, file->initialize(m_Collection, "/elsewhere"));
    EXPECT_EQ(0x80000001u, file->readProjectFile("", false, nullptr, nullptr, nullptr, 0));
    EXPECT_EQ(0x80000001u, file->removeProjectFile(""));

    EXPECT_EQ(0x80000000u, ProjectFile::addUnpackPattern("", "/x"));
    // Adding a name that is already registered returns success but keeps the first folder.
    // Replacing it takes setUnpackPattern.
    EXPECT_EQ(0u, ProjectFile::addUnpackPattern("Current", "/somewhere/else"));
    EXPECT_EQ(folderOf("Current"), ProjectFile::unpackPatterns().at("Current"));
    EXPECT_EQ(folderOf("SceneList"), ProjectFile::unpackPatterns().at("SceneList"));
    EXPECT_EQ(0x80000000u, ProjectFile::setUnpackPattern("", "/x"));

    // The user data patterns are the folders in use now: another data folder
    // replaces them, none leaves none of them.
    MMSFUNC::setUserDataFolderFunction([](unsigned int id, bool) { return id == 1 ? std::string("/other") : ""; });
    ASSERT_EQ(0u, MMSFUNC::addUnpackPatternsToProjectFile());
    // The function gives a folder for id 1 alone, so "Current" is the single pattern left and the
    // other five are gone.
    EXPECT_EQ((ProjectFile::PatternMap{{"Current", "/other"}}), ProjectFile::unpackPatterns());
    // Put back because the patterns are static: later tests would otherwise save and load with the
    // wrong folders.
    MMSFUNC::setUserDataFolderFunction(dataFolder);
    ASSERT_EQ(0u, MMSFUNC::addUnpackPatternsToProjectFile());
    for (const auto& f : kFolders) {
        EXPECT_EQ(folderOf(f.first.c_str()), ProjectFile::unpackPatterns().at(f.first)) << f.first;
    }

    // Rename and remove.
    ASSERT_EQ(0u, file->pack("Show.zqf", "", "", nullptr, nullptr, 0, 0));
    // The target folder does not exist, so the rename fails and the object must go on naming the
    // file that is still there.
    EXPECT_EQ(0x80000000u, file->renameFile("Missing/x.zqf"));
    EXPECT_EQ("Show.zqf", file->fileName());
    ASSERT_EQ(0u, file->renameFile("Other.zqf"));
    EXPECT_EQ("Other.zqf", file->fileName());
    ASSERT_EQ(0u, file->removeFile());
    // After a removal the object stands for no file, so its name is empty.
    EXPECT_EQ("", file->fileName());
    EXPECT_TRUE(snapshot(storage()).empty());
}

// ---- the show-file list over the same storage -------------------------------

#include "MMSFunc/mmsf_FileList.h"
#include "MMSFunc/mmsf_ILibraryListObserver.h"

namespace {

// Records file list reports and answers 0 to the others. actions and names grow together, one
// entry for each report.
struct ListReports : MMSFUNC::ILibraryListObserver {
    unsigned int onSceneListOperated(MMSFUNC::ISceneList*, const MMSFUNC::ListItemHandle&, MMSFUNC::LIBRARY_ACTION,
                                     unsigned int) override
    {
        return 0;
    }
    unsigned int onLibraryListOperated(MMSFUNC::ILibraryList*, const MMSFUNC::ListItemHandle&,
                                       MMSFUNC::LIBRARY_ACTION, unsigned int) override
    {
        return 0;
    }
    unsigned int onFileListOperated(MMSFUNC::IFileList*, const MMSFUNC::ListItemHandle& handle,
                                    MMSFUNC::LIBRARY_ACTION action, unsigned int) override
    {
        actions.push_back(action);
        // A report can come before there is an item, as at the start of a save; its invalid handle
        // is noted as an empty name.
        names.push_back(handle.isValid() ? handle.fileName() : "");
        return 0;
    }
    std::vector<unsigned int> actions;
    std::vector<std::string> names;
};

// Puts a file list on the storage folder that the base fixture makes. The base setup must run
// first, since it clears and recreates that folder.
class FileListTest : public ProjectFileTest {
protected:
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        ASSERT_EQ(0u, m_List.initialize("FileList", m_Collection, storage().c_str(), 500, false, &m_Reports));
    }
    std::vector<std::string> names() const
    {
        // An empty slot shows up as "-", so the positions in the result are the slot numbers.
        std::vector<std::string> out;
        for (unsigned int i = 0; i < m_List.size(); ++i) {
            const MMSFUNC::ListItemHandle h = m_List.item(i);
            out.push_back(h.isValid() ? h.fileName() : "-");
        }
        return out;
    }
    MMSFUNC::FileList m_List;
    ListReports m_Reports;
};

} // namespace

TEST(FileListNames, UniqueNameCorrection)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Show", "Show (2)"}, {"Show (2)", "Show (3)"}, {"Show (9)", "Show (10)"},
        {"Show ()", "Show (1)"}, {"Show (x)", "Show (x) (2)"}, {"(2)", "(2) (2)"},
    };
    // A static call without a folder behind it: this is the text rule alone. "(9)" becomes "(10)"
    // and "()" counts as 0, but "(2)" on its own has no name before the brackets, so it is taken
    // as the name and gets " (2)".
    for (const auto& c : cases) {
        std::string base = c.first;
        EXPECT_EQ(0u, MMSFUNC::FileList::correctFileNameSub(base));
        EXPECT_EQ(c.second, base);
    }
    std::string empty;
    EXPECT_EQ(0x80000000u, MMSFUNC::FileList::correctFileNameSub(empty));
}

TEST_F(FileListTest, SaveListAndLoad)
{
    MMSFUNC::ListItemHandle saved;
    // The name is given without an extension and the list adds ".zqf". With null as the second
    // argument no item is replaced.
    ASSERT_EQ(0u, m_List.saveProject(&saved, nullptr, "Show", "first", "me", nullptr, nullptr, 0, 0));
    EXPECT_EQ("Show.zqf", saved.fileName());
    EXPECT_EQ((std::vector<unsigned int>{3, 4}), m_Reports.actions);
    EXPECT_EQ((std::vector<std::string>{"", "Show.zqf"}), m_Reports.names);
    // The same name again without an item to replace: earlier shows are kept and the new ones are
    // numbered 2 and 3.
    for (const char* expected : {"Show (2).zqf", "Show (3).zqf"}) {
        ASSERT_EQ(0u, m_List.saveProject(&saved, nullptr, "Show", "again", "me", nullptr, nullptr, 0, 0));
        EXPECT_EQ(expected, saved.fileName());
    }
    EXPECT_EQ(saved, m_List.lastFileItem());
    EXPECT_EQ(MMSFUNC::FileList::ITEM_PROJECT, m_List.itemType(m_List.item("Show.zqf")));
    JVariant comment;
    ASSERT_EQ(0u, m_List.getInfoPrm(m_List.item("Show.zqf"), ProjectFile::ADDR_COMMENT, nullptr, 0, comment, 0));
    EXPECT_STREQ("first", comment.toString(nullptr));

    // Files made by others are followed; a capital extension still names a project.
    ASSERT_EQ(0, std::system(("cp '" + storage() + "/Show.zqf' '" + storage() + "/COPY.ZQF'").c_str()));
    ASSERT_TRUE(writeFile(storage() + "/notes.txt", "x"));
    ASSERT_EQ(0, mkdir((storage() + "/Old").c_str(), 0700));
    // Six items are expected: three saved shows, the copy, the text file and the folder. The wait
    // is at most 50 times 20 ms, one second.
    for (int i = 0; i < 50 && m_List.itemNum() < 6; ++i) {
        usleep(20000);
        ASSERT_EQ(0u, m_List.cyclicCheck(0));
    }
    EXPECT_EQ(MMSFUNC::FileList::ITEM_PROJECT, m_List.itemType(m_List.item("COPY.ZQF")));
    EXPECT_EQ(MMSFUNC::FileList::ITEM_FILE, m_List.itemType(m_List.item("notes.txt")));
    EXPECT_EQ(MMSFUNC::FileList::ITEM_FOLDER, m_List.itemType(m_List.item("Old")));
    // A folder counts as a valid item, while a plain file that is no project does not.
    EXPECT_TRUE(m_List.isValid(m_List.item("Old")));
    EXPECT_FALSE(m_List.isValid(m_List.item("notes.txt")));

    // Loading by handle brings the saved show back and reports 1 and 2.
    const Tree before = snapshot(dataRoot() + "/SceneList");
    // The bank is emptied so that the comparison afterwards can only hold if the load restored it.
    ASSERT_EQ(0, std::system(("rm -rf '" + folderOf("Scene:A") + "'/*").c_str()));
    m_Reports.actions.clear();
    ASSERT_EQ(0u, m_List.load(m_List.item("Show.zqf"), nullptr, nullptr, nullptr, 0));
    EXPECT_EQ((std::vector<unsigned int>{1, 2}), m_Reports.actions);
    EXPECT_EQ(before, snapshot(dataRoot() + "/SceneList"));
    EXPECT_EQ("Show.zqf", m_List.lastFileItem().fileName());

    // Editing the information of a folder fails and still reports.
    m_Reports.actions.clear();
    EXPECT_EQ(0x80000000u, m_List.setInfoStringPrm(m_List.item("Old"), ProjectFile::ADDR_COMMENT, nullptr, 0, "x", 0));
    EXPECT_EQ((std::vector<unsigned int>{0}), m_Reports.actions);
    ASSERT_EQ(0u, m_List.setInfoStringPrm(m_List.item("Show.zqf"), ProjectFile::ADDR_COMMENT, nullptr, 0, "edited", 0));
    EXPECT_TRUE(m_List.isDirty(m_List.item("Show.zqf"), 0, false));
    // Ending the edit writes the information to disk. The fresh object below sees "edited" because
    // it reads the file and not the list's copy.
    ASSERT_EQ(0u, m_List.endEditPrm(m_List.item("Show.zqf"), nullptr));
    std::unique_ptr<ProjectFile> reread = project();
    ASSERT_EQ(0u, reread->importFromFile("Show.zqf"));
    EXPECT_EQ("edited", info(*reread, ProjectFile::ADDR_COMMENT));

    // Removing frees the slot, which the next save takes.
    const MMSFUNC::ListItemHandle first = m_List.item("Show.zqf");
    ASSERT_EQ(0u, m_List.remove(first));
    // The slot stays in place but is empty, so the other items keep their indexes.
    EXPECT_FALSE(m_List.item(first.index()).isValid());
    ASSERT_EQ(0u, m_List.saveProject(&saved, nullptr, "Next", "", "", nullptr, nullptr, 0, 0));
    EXPECT_EQ(first.index(), saved.index());
}

TEST_F(FileListTest, OverwritingKeepsTheOldFileUntilTheNewOneIsComplete)
{
    MMSFUNC::ListItemHandle saved;
    ASSERT_EQ(0u, m_List.saveProject(&saved, nullptr, "Show", "old", "", nullptr, nullptr, 0, 0));
    const std::vector<unsigned char> old = readFile(storage() + "/Show.zqf");
    const std::vector<std::string> listed = names();

    // A save that fails (a folder inside a bank) or is stopped changes nothing.
    const std::string sub = folderOf("Scene:B") + "/Nested";
    ASSERT_EQ(0, mkdir(sub.c_str(), 0700));
    // saved is passed both as the result and as the item to replace. It is used again below after
    // three failed saves, so a failure must leave the handle as it was.
    EXPECT_EQ(0x80000000u, m_List.saveProject(&saved, &saved, "Show", "new", "", nullptr, nullptr, 0, 0));
    // Removed first, so that the next two failures are due to the stop flag alone.
    ASSERT_EQ(0, rmdir(sub.c_str()));
    volatile bool stop = true;
    EXPECT_EQ(0x80000000u, m_List.saveProject(&saved, &saved, "Show", "new", "", &stop, nullptr, 0, 0));
    // The other form of the call, with a folder and a name instead of handles, must protect the
    // existing file in the same way.
    EXPECT_EQ(0x80000000u, m_List.saveProject(storage().c_str(), "Show", "new", "", &stop, nullptr, 0, 0));
    EXPECT_EQ(old, readFile(storage() + "/Show.zqf"));
    EXPECT_EQ(listed, names());
    JVariant comment;
    ASSERT_EQ(0u, m_List.getInfoPrm(saved, ProjectFile::ADDR_COMMENT, nullptr, 0, comment, 0));
    EXPECT_STREQ("old", comment.toString(nullptr));

    // A complete save under the replaced name takes its place.
    ASSERT_EQ(0u, m_List.saveProject(&saved, &saved, "Show", "new", "", nullptr, nullptr, 0, 0));
    // The name of the item being replaced counts as free, so the new file is called "Show.zqf" and
    // not "Show (2).zqf".
    EXPECT_EQ("Show.zqf", saved.fileName());
    EXPECT_EQ(1u, m_List.itemNum());
    ASSERT_EQ(0u, m_List.getInfoPrm(saved, ProjectFile::ADDR_COMMENT, nullptr, 0, comment, 0));
    EXPECT_STREQ("new", comment.toString(nullptr));

    // Copies go through a temporary file: a failed copy keeps the target.
    TempDir elsewhere;
    ASSERT_TRUE(writeFile(elsewhere.file("Show.zqf"), "not a project"));
    const std::vector<unsigned char> current = readFile(storage() + "/Show.zqf");
    const std::string blocker = storage() + "/.Show.zqf.copying";
    ASSERT_EQ(0, mkdir(blocker.c_str(), 0700));
    // The folder inside makes the blocker non-empty, so a simple remove cannot clear it out of the
    // way and the copy has to fail.
    ASSERT_EQ(0, mkdir((blocker + "/x").c_str(), 0700));
    MMSFUNC::ListItemHandle copied;
    EXPECT_EQ(0x80000000u, m_List.copy(elsewhere.path().c_str(), "Show.zqf", copied, false));
    EXPECT_EQ(current, readFile(storage() + "/Show.zqf"));
    EXPECT_TRUE(m_List.item("Show.zqf").isValid());
    ASSERT_EQ(0, std::system(("rm -rf '" + blocker + "'").c_str()));

    // Moving replaces the target and empties the source; within the folder it is refused.
    ASSERT_EQ(0u, m_List.copy(elsewhere.path().c_str(), "Show.zqf", copied, true));
    EXPECT_EQ("Show.zqf", copied.fileName());
    EXPECT_FALSE(FILECACHE::FileAccessor::isExist(elsewhere.file("Show.zqf").c_str()));
    // The file holds "not a project" and is still listed as one: the type follows from the
    // extension, not from the contents.
    EXPECT_EQ(MMSFUNC::FileList::ITEM_PROJECT, m_List.itemType(copied));
    EXPECT_EQ(1u, m_List.itemNum());
    // A null source means the list's own folder. A move onto itself is refused, while a plain copy
    // below gets a numbered name.
    EXPECT_EQ(0x80000000u, m_List.copy(nullptr, "Show.zqf", copied, true));
    ASSERT_EQ(0u, m_List.copy(nullptr, "Show.zqf", copied, false));
    EXPECT_EQ("Show (2).zqf", copied.fileName());
}

TEST_F(FileListTest, AFolderChangeListsTheNewFolderAtOnce)
{
    // Whoever reads the list right after the change, before any refresh,
    // sees the new folder's files: never the old folder's under the new name.
    ASSERT_TRUE(writeFile(storage() + "/top.txt", "x"));
    ASSERT_EQ(0, mkdir((storage() + "/sub").c_str(), 0700));
    ASSERT_TRUE(writeFile(storage() + "/sub/inner.txt", "x"));
    ASSERT_EQ(0u, m_List.refresh());
    // Neither refresh nor cyclicCheck is called between the change and the next line; chDir itself
    // must have read the new folder.
    ASSERT_EQ(0u, m_List.chDir("/sub", false));
    EXPECT_EQ((std::vector<std::string>{"inner.txt"}), names());
    ASSERT_EQ(0u, m_List.chDir("..", false));
    std::vector<std::string> top = names();
    // The order of entries depends on the file system, so both sides are compared sorted.
    std::sort(top.begin(), top.end());
    EXPECT_EQ((std::vector<std::string>{"sub", "top.txt"}), top);
    EXPECT_EQ(0x80000000u, m_List.chDir("/missing", false));
    // A change to a missing folder fails and leaves the list filled as it was.
    EXPECT_EQ(top.size(), names().size());
}

TEST_F(FileListTest, FullList)
{
    MMSFUNC::FileList small;
    ASSERT_EQ(0u, small.initialize("Small", m_Collection, storage().c_str(), 2, false, nullptr));
    MMSFUNC::ListItemHandle saved;
    ASSERT_EQ(0u, small.saveProject(&saved, nullptr, "A", "", "", nullptr, nullptr, 0, 0));
    ASSERT_EQ(0u, small.makeDir("Folder"));
    // The new folder may be noticed only by a later check, so the list is polled until both items
    // count.
    for (int i = 0; i < 50 && small.itemNum() < 2; ++i) {
        usleep(20000);
        ASSERT_EQ(0u, small.cyclicCheck(0));
    }
    ASSERT_EQ(2u, small.itemNum());
    EXPECT_EQ(0x80000001u, small.saveProject(nullptr, nullptr, "B", "", "", nullptr, nullptr, 0, 0));
    // Folders take slots like files, so the limit of two also stops makeDir, and the copy after
    // it.
    EXPECT_EQ(0x80000001u, small.makeDir("Other"));
    MMSFUNC::ListItemHandle copied;
    EXPECT_EQ(0x80000001u, small.copy(nullptr, "A.zqf", copied, false));
    // Replacing an item needs no additional slot and therefore works on a full list.
    EXPECT_EQ(0u, small.saveProject(&saved, &saved, "A", "", "", nullptr, nullptr, 0, 0));
}

// ---- the selective load over a packed show ----------------------------------

#include "ConsoleFieldSet.h"
#include "MMSFunc/config/mmsf_LibraryItemImplForZQ.h"
#include "MMSFunc/config/mmsf_SelectedItemLoaderForZQ.h"

namespace {

using MMSFUNC::LoadItemSelectorForZQ;
using MMSFUNC::SelectedItemLoaderForZQ;

// The last pre-check notice. It is a global so that the notifiers, lambdas without captures, can
// write to it.
MMSFUNC::LoadPreCheckResult g_Notified = {0, 0};

// Adds real presets, a real backup of two fields and a packed project to the base show, and runs
// selective loads on it. The project is the state at the end of SetUp; tests then change folders
// and live fields and check which parts return.
class LoaderTest : public ProjectFileTest {
protected:
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        // The loader extracts into a private folder under TMPDIR. Pointing that at m_Temp lets
        // tests check that nothing is left there.
        ASSERT_EQ(0, setenv("TMPDIR", m_Temp.path().c_str(), 1));
        for (unsigned int f : {0u, 1u, 3u, 5u, 10u, 11u, 15u}) {
            ASSERT_FALSE(failed(fields().field(f)->setDefaultPrms(nullptr, 0, 1, 0)));
        }
        preset("Library:A", "Kick.zqp", false);
        preset("Library:A", "Locked.zqp", true);
        preset("Library:B", "Bass.zqp", false);
        // The current state: Setup and Security as the backup holds them.
        ASSERT_FALSE(failed(set(fields().field(3), "RecallSafe/DataFormat", JVariant("ZQ", 8))));
        ASSERT_FALSE(failed(set(fields().field(3), "Oscillator/Level", JVariant(-3000))));
        ASSERT_FALSE(failed(set(fields().field(5), "UserAccount/ZQ/Account/UserName", JVariant("Ann", 32),
                                {0, 0, 1, 0})));
        ASSERT_FALSE(failed(set(fields().field(5), "UserAccount/ZQ/Account/UserName", JVariant("Root", 32),
                                {0, 0, 0, 0})));
        // The order matters: the fields are set, the backup writes them to a file, and the pack
        // takes that file into the project. A field set after this is not in Show.zqf.
        backup();
        std::unique_ptr<ProjectFile> file = project();
        ASSERT_EQ(0u, file->pack("Show.zqf", "", "", nullptr, nullptr, 0, 0));
        m_Path = storage() + "/Show.zqf";
    }
    void TearDown() override { (void)unsetenv("TMPDIR"); }

    // Stores one preset file through the real item class, with the name also used as the title.
    void preset(const char* pattern, const char* name, bool locked)
    {
        MMSFUNC::LibraryItemImplForZQ item;
        const std::string folder = folderOf(pattern);
        ASSERT_EQ(0u, item.initialize(fields().collection, folder.c_str()));
        ASSERT_EQ(0u, item.store("MX", 1, name, name, "", nullptr, "", 0, 0));
        if (locked) {
            // The lock is first set in memory, after store has written the file, so a second write
            // is needed to have it on disk.
            ASSERT_EQ(0u, item.setInfoPrm(MMSFUNC::LibraryItemImplForZQ::ADDR_PROTECT, nullptr, 0, JVariant(1u), 0));
            ASSERT_EQ(0u, item.flushToFile(0));
        }
    }
    // Replaces the plain text that show() wrote with a real container holding field 3 as "Setup"
    // and field 5 as "Security", so that a selective load has fields to read.
    void backup()
    {
        MBDF container;
        const unsigned char uuid[16] = {4};
        ASSERT_EQ(0u, container.initialize("Backup", "ZQ", 0, uuid, 16));
        for (const auto& f : std::vector<std::pair<const char*, unsigned int>>{{"Setup", 3}, {"Security", 5}}) {
            MMSFUNC::MBDFMMSFieldBlock block;
            ASSERT_EQ(0u, block.initialize(f.first, fields().field(f.second), nullptr));
            ASSERT_EQ(0u, container.addBlock<MMSFUNC::MBDFMMSFieldBlock>(block));
        }
        ASSERT_EQ(0u, container.writeFile((folderOf("Current") + "/CurrentBackupFile.bup").c_str(), nullptr, nullptr));
    }
    // Follows the steps of a selective load by hand: read the container, open the file, pass on
    // the patterns, pre-check, load. When the pre-check refuses, nothing is loaded and 0x80000004
    // comes back.
    unsigned int load(LoadItemSelectorForZQ& selector, Progress* progress, volatile bool* stop = nullptr,
                      const std::string* path = nullptr)
    {
        const std::string file = path != nullptr ? *path : m_Path;
        MBDF container;
        FILECACHE::FileAccessor accessor;
        EXPECT_EQ(0u, container.readAll(file.c_str(), false, nullptr, nullptr));
        EXPECT_EQ(0u, accessor.open(file.c_str(), FILECACHE::FileAccessor::OPEN_READONLY));
        (void)MMSFUNC::SelectedItemLoader::setUnpackPattern(ProjectFile::unpackPatterns());
        SelectedItemLoaderForZQ loader(&fields().collection);
        if (!loader.checkForExecutable(container, progress, &selector, stop)) {
            return 0x80000004u;
        }
        std::string p = file;
        return loader.loadProject(p, accessor, container, stop, progress, &selector, 0);
    }
    // File names of one folder without the leading "./". They come from a map, so they are sorted
    // and can be compared with a literal list.
    std::vector<std::string> names(const char* pattern) const
    {
        std::vector<std::string> out;
        for (const auto& e : snapshot(folderOf(pattern))) {
            out.push_back(e.first.substr(2));
        }
        return out;
    }
    // Gives text values as they are and others as decimal numbers, so a level of -1000 is compared
    // as "-1000".
    std::string text(unsigned int field, const char* address, std::vector<unsigned int> channels = {})
    {
        const JVariant value = get(fields().field(field), address, channels);
        const char* t = value.toString(nullptr);
        return t != nullptr ? t : std::to_string(value.toInt32());
    }

    TempDir m_Temp;
    std::string m_Path;
};

} // namespace

TEST_F(LoaderTest, LibraryBankSelection)
{
    preset("Library:A", "New.zqp", false);
    preset("Library:B", "Extra.zqp", false);
    // Bank A now holds Locked and New, bank B holds Bass and Extra, while the project has Kick and
    // Locked for A and Bass for B. Each of the differences tells whether a bank was loaded.
    ASSERT_EQ(0, std::remove((folderOf("Library:A") + "/Kick.zqp").c_str()));
    const Tree scenes = snapshot(dataRoot() + "/SceneList");

    LoadItemSelectorForZQ selector;
    ASSERT_EQ(0u, selector.setSelector(LoadItemSelectorForZQ::ITEM_LIBRARY_A, true));
    ASSERT_EQ(0u, selector.setOverwriteProtectedItems(false));
    Progress progress;
    ASSERT_EQ(0u, load(selector, &progress));
    // Bank A is the file's, the protected preset stays; bank B and the scenes are untouched.
    EXPECT_EQ((std::vector<std::string>{"Kick.zqp", "Locked.zqp"}), names("Library:A"));
    EXPECT_EQ((std::vector<std::string>{"Bass.zqp", "Extra.zqp"}), names("Library:B"));
    EXPECT_EQ(scenes, snapshot(dataRoot() + "/SceneList"));
    // Progress phases in their ranges, ending at 500 of 500.
    std::vector<std::string> texts;
    for (const auto& r : progress.reports) {
        EXPECT_LE(r.current, 500u);
        EXPECT_EQ(500u, r.total);
        // Many reports carry the same text; keeping the first of each run leaves the sequence of
        // phases.
        if (texts.empty() || texts.back() != r.text) {
            texts.push_back(r.text);
        }
    }
    EXPECT_EQ((std::vector<std::string>{"pre checking", "Extracting files...", "clean libraries ...",
                                        "scene loading...", "Finshed."}),
              texts);
    EXPECT_EQ(500u, progress.reports.back().current);
    EXPECT_TRUE(progress.reports.back().finished);
    EXPECT_TRUE(progress.errors.empty());
    // The private mirror is gone.
    EXPECT_TRUE(snapshot(m_Temp.path()).empty());
}

TEST_F(LoaderTest, CurrentSettingsThroughFilters)
{
    ASSERT_FALSE(failed(set(fields().field(3), "RecallSafe/DataFormat", JVariant("XX", 8))));
    ASSERT_FALSE(failed(set(fields().field(3), "Oscillator/Level", JVariant(-1000))));
    ASSERT_FALSE(failed(set(fields().field(5), "UserAccount/ZQ/Account/UserName", JVariant("Bob", 32),
                            {0, 0, 1, 0})));
    ASSERT_FALSE(failed(set(fields().field(5), "UserAccount/ZQ/Account/UserName", JVariant("Admin", 32),
                            {0, 0, 0, 0})));
    // By now the live fields read XX, -1000, Bob and Admin, where the project holds ZQ, -3000, Ann
    // and Root. Each value shows where it came from.
    const std::vector<std::string> libraries = names("Library:A");

    // Only the recall safe: taken from the file, the rest of Setup stays.
    LoadItemSelectorForZQ recallSafe;
    ASSERT_EQ(0u, recallSafe.setSelector(LoadItemSelectorForZQ::ITEM_RECALL_SAFE, true));
    ASSERT_EQ(0u, load(recallSafe, nullptr));
    EXPECT_EQ("ZQ", text(3, "RecallSafe/DataFormat"));
    // The level lies in the same field as the recall safe data, so the loader must pick out single
    // values instead of taking over the whole field.
    EXPECT_EQ("-1000", text(3, "Oscillator/Level"));
    EXPECT_EQ("Bob", text(5, "UserAccount/ZQ/Account/UserName", {0, 0, 1, 0}));
    EXPECT_EQ(libraries, names("Library:A"));

    // Everything with user accounts: accounts 1 to 4 from the file, account 0 never.
    LoadItemSelectorForZQ all;
    ASSERT_EQ(0u, all.setSelector(LoadItemSelectorForZQ::ITEM_ALL, true));
    ASSERT_EQ(0u, all.setSelector(LoadItemSelectorForZQ::ITEM_USER_ACCOUNT, true));
    ASSERT_EQ(0u, load(all, nullptr));
    EXPECT_EQ("-3000", text(3, "Oscillator/Level"));
    EXPECT_EQ("Ann", text(5, "UserAccount/ZQ/Account/UserName", {0, 0, 1, 0}));
    // The third index is the account. Account 1 was taken from the file, while account 0 keeps the
    // live "Admin" although the file holds "Root" for it.
    EXPECT_EQ("Admin", text(5, "UserAccount/ZQ/Account/UserName", {0, 0, 0, 0}));
}

TEST_F(LoaderTest, RefusedAndStoppedLoadsDeleteNothing)
{
    const Tree before = snapshot(dataRoot() + "/Library");
    LoadItemSelectorForZQ selector;
    ASSERT_EQ(0u, selector.setAll(true));

    volatile bool stop = false;
    Progress progress;
    // Stopped during the extraction (the pre-check has passed).
    struct StopAtExtraction : Progress {
        // Must be set before the load begins, because the override writes through it at the first
        // extraction report.
        volatile bool* flag = nullptr;
        unsigned int onMBDFProgressChanged(ProgressType type, unsigned int current, unsigned int total,
                                           const char* path, const char* text, bool finished) override
        {
            if (std::string(text) == "Extracting files...") {
                *flag = true;
            }
            return Progress::onMBDFProgressChanged(type, current, total, path, text, finished);
        }
    } stopping;
    stopping.flag = &stop;
    // The flag is false during the pre-check and turns true with the first "Extracting files..."
    // report, so the load ends after it has begun to extract but before a preset is deleted.
    EXPECT_EQ(0x80000000u, load(selector, &stopping, &stop));
    EXPECT_EQ("Aborted", stopping.reports.back().text);
    EXPECT_EQ(before, snapshot(dataRoot() + "/Library"));
    EXPECT_TRUE(snapshot(m_Temp.path()).empty());

    // A preset named outside its folder.
    writeHostile(storage() + "/Hostile.zqf", {{"Library:A", "Kick.zqp", "x"}, {"Library:A", "../../x.zqp", "x"}});
    const std::string hostile = storage() + "/Hostile.zqf";
    // The first preset has a good name and the second points out of its folder. The whole load is
    // refused with 0x80000005, and the first one is not put in place either.
    EXPECT_EQ(0x80000005u, load(selector, &progress, nullptr, &hostile));
    EXPECT_EQ(before, snapshot(dataRoot() + "/Library"));
    EXPECT_TRUE(snapshot(m_Temp.path()).empty());
}

TEST_F(LoaderTest, PreCheckLimitPerBank)
{
    MMSFUNC::SelectedItemLoaderForZQ::setPreCheckNotifier(
        [](const MMSFUNC::LoadPreCheckResult& result) { g_Notified = result; });
    (void)MMSFUNC::SelectedItemLoader::setUnpackPattern(ProjectFile::unpackPatterns());
    ASSERT_TRUE(writeFile(storage() + "/p.zqp", "x"));
    LoadItemSelectorForZQ selector;
    ASSERT_EQ(0u, selector.setSelector(LoadItemSelectorForZQ::ITEM_LIBRARY_A, true));
    // One count on each side of the limit: 1000 presets in a bank are allowed and 1001 are not.
    for (unsigned int count : {1000u, 1001u}) {
        SCOPED_TRACE(count);
        MBDF container;
        const unsigned char uuid[16] = {5};
        ASSERT_EQ(0u, container.initialize("ProjectFile", "ZQ", 0, uuid, 16));
        for (unsigned int i = 0; i < count; ++i) {
            MBDFFileBlock block;
            // The same small file serves for every block; the estimate counts blocks, so equal
            // names do not matter here.
            ASSERT_EQ(0u, block.initialize("Library:A", false, storage().c_str(), "p.zqp", false, 6, 0, nullptr));
            ASSERT_EQ(0u, container.addBlock<MBDFFileBlock>(block));
        }
        g_Notified = {0, 0};
        SelectedItemLoaderForZQ loader(&fields().collection);
        EXPECT_EQ(count == 1000u, loader.checkForExecutable(container, nullptr, &selector, nullptr));
        // Overwriting: bank A holds the file's presets; bank B keeps its own.
        if (count == 1001u) {
            EXPECT_EQ(count, g_Notified.libraryA);
            // Bank B is not selected and is counted by what its folder holds, the one preset from
            // SetUp.
            EXPECT_EQ(1u, g_Notified.libraryB);
        }
        // Keeping protected presets adds the one protected preset of bank A.
        ASSERT_EQ(0u, selector.setOverwriteProtectedItems(false));
        EXPECT_FALSE(loader.checkForExecutable(container, nullptr, &selector, nullptr));
        // The locked preset stays in addition to those of the file: 1000 becomes 1001 and 1001
        // becomes 1002, so both are refused.
        EXPECT_EQ(count + 1, g_Notified.libraryA);
        // The selector is shared by both rounds and must overwrite again when the second begins.
        ASSERT_EQ(0u, selector.setOverwriteProtectedItems(true));
    }
    // The notifier is set through a static call and would stay for later tests.
    MMSFUNC::SelectedItemLoaderForZQ::setPreCheckNotifier(nullptr);
}

// A selective load ends with one report: the pre-check's own notice when
// a bank would overflow, one error when the estimate or the load fails
// (however many presets failed), never an error and then "finished".
TEST_F(LoaderTest, ASelectiveLoadEndsWithOneReport)
{
    MMSFUNC::SelectedItemLoaderForZQ::setPreCheckNotifier(
        [](const MMSFUNC::LoadPreCheckResult& result) { g_Notified = result; });
    LoadItemSelectorForZQ selector;
    ASSERT_EQ(0u, selector.setAll(true));
    MBDF container;
    ASSERT_EQ(0u, container.readAll(m_Path.c_str(), false, nullptr, nullptr));
    {
        SCOPED_TRACE("no library folders to count");
        ProjectFile::PatternMap patterns = ProjectFile::unpackPatterns();
        // Without this pattern the loader has no folder to count for bank B, so the estimate
        // itself fails.
        patterns.erase("Library:B");
        (void)MMSFUNC::SelectedItemLoader::setUnpackPattern(patterns);
        SelectedItemLoaderForZQ loader(&fields().collection);
        Progress progress;
        g_Notified = {0, 0};
        EXPECT_FALSE(loader.checkForExecutable(container, &progress, &selector, nullptr));
        expectOneAccessError(progress, m_Path);
        // No estimate was made, so the notifier stays silent and the error is the single report.
        EXPECT_EQ(0u, g_Notified.libraryA);
    }
    {
        SCOPED_TRACE("a bank that would overflow");
        (void)MMSFUNC::SelectedItemLoader::setUnpackPattern(ProjectFile::unpackPatterns());
        for (unsigned int i = 0; i < 1001; ++i) {
            ASSERT_TRUE(writeFile(folderOf("Library:B") + "/p" + std::to_string(i) + ".zqp", "x"));
        }
        LoadItemSelectorForZQ bankA;
        // Only bank A is chosen, but the presets already in bank B are checked as well, and they
        // refuse the load.
        ASSERT_EQ(0u, bankA.setSelector(LoadItemSelectorForZQ::ITEM_LIBRARY_A, true));
        SelectedItemLoaderForZQ loader(&fields().collection);
        Progress progress;
        g_Notified = {0, 0};
        EXPECT_FALSE(loader.checkForExecutable(container, &progress, &bankA, nullptr));
        // The 1001 files written here and the one preset from SetUp.
        EXPECT_EQ(1002u, g_Notified.libraryB);
        EXPECT_TRUE(progress.errors.empty());
        for (const Progress::Report& report : progress.reports) {
            EXPECT_FALSE(report.finished) << report.text;
        }
        // Removes just the files made here; "Bass.zqp" does not match the pattern and remains.
        ASSERT_EQ(0, std::system(("rm -f '" + folderOf("Library:B") + "'/p*.zqp").c_str()));
    }
    {
        SCOPED_TRACE("a bank that cannot take the presets");
        ASSERT_EQ(0, std::system(("rm -rf '" + folderOf("Library:A") + "'").c_str()));
        ASSERT_TRUE(writeFile(folderOf("Library:A"), "in the way"));
        Progress progress;
        // Accepts any code with the top bit set, the mark of a failure. Several presets fail here,
        // yet the next line asks for one error.
        EXPECT_NE(0u, load(selector, &progress) & 0x80000000u);
        expectOneAccessError(progress, m_Path);
        EXPECT_TRUE(snapshot(m_Temp.path()).empty());
        ASSERT_EQ(0, std::remove(folderOf("Library:A").c_str()));
        ASSERT_EQ(0, mkdir(folderOf("Library:A").c_str(), 0700));
    }
    // With the folder back the same selection loads, and its last report is the finished one.
    Progress progress;
    ASSERT_EQ(0u, load(selector, &progress));
    EXPECT_TRUE(progress.errors.empty());
    ASSERT_FALSE(progress.reports.empty());
    EXPECT_EQ("Finshed.", progress.reports.back().text);
    EXPECT_EQ((std::vector<std::string>{"Kick.zqp", "Locked.zqp"}), names("Library:A"));
    MMSFUNC::SelectedItemLoaderForZQ::setPreCheckNotifier(nullptr);
}

TEST_F(LoaderTest, SceneBankSelection)
{
    MMS::IField* list = fields().field(10);
    MMS::IField* status = fields().field(11);
    // The project's scene list names A00 and A01 of bank A.
    ASSERT_FALSE(failed(set(list, "Bank/Info/FileName", JVariant("A00.zqs", 40), {0, 0})));
    ASSERT_FALSE(failed(set(list, "Bank/Info/FileName", JVariant("A01.zqs", 40), {0, 1})));
    {
        // The list backup of the base show is plain text, so a real one is written from the field
        // and the show is packed again under the same name, which keeps m_Path correct.
        MBDF container;
        const unsigned char uuid[16] = {6};
        ASSERT_EQ(0u, container.initialize("Backup", "ZQ", 0, uuid, 16));
        MMSFUNC::MBDFMMSFieldBlock block;
        ASSERT_EQ(0u, block.initialize("SceneList", list, nullptr));
        ASSERT_EQ(0u, container.addBlock<MMSFUNC::MBDFMMSFieldBlock>(block));
        ASSERT_EQ(0u, container.writeFile((folderOf("SceneList") + "/CurrentListBackupFile.bup").c_str(), nullptr,
                                          nullptr));
        std::unique_ptr<ProjectFile> file = project();
        ASSERT_EQ(0u, file->pack("Show.zqf", "", "", nullptr, nullptr, 0, 0));
    }
    // The running show: scene 0 is another file, scene 1 is protected and edited.
    ASSERT_EQ(0, std::system(("rm -f '" + folderOf("Scene:A") + "'/*").c_str()));
    ASSERT_TRUE(writeFile(folderOf("Scene:A") + "/Other.zqs", "other"));
    ASSERT_TRUE(writeFile(folderOf("Scene:A") + "/A01.zqs", "edited"));
    // Changes the running list after the pack: scene 0 names another file than in the project,
    // while scene 1 keeps its name but is protected.
    ASSERT_FALSE(failed(set(list, "Bank/Info/FileName", JVariant("Other.zqs", 40), {0, 0})));
    ASSERT_FALSE(failed(set(status, "Bank/Info/Protect", JVariant(1u), {0, 1})));
    const Tree bankB = snapshot(folderOf("Scene:B"));

    LoadItemSelectorForZQ selector;
    ASSERT_EQ(0u, selector.setSelector(LoadItemSelectorForZQ::ITEM_SCENE_A, true));
    ASSERT_EQ(0u, selector.setOverwriteProtectedItems(false));
    ASSERT_EQ(0u, load(selector, nullptr));
    // Other.zqs is gone and A00.zqs is back from the project. The protected A01.zqs stays with its
    // edited contents, and its list entry and lock stay too.
    EXPECT_EQ((std::vector<std::string>{"A00.zqs", "A01.zqs"}), names("Scene:A"));
    EXPECT_EQ(std::string(5000, 's'), snapshot(folderOf("Scene:A")).at("./A00.zqs"));
    EXPECT_EQ("edited", snapshot(folderOf("Scene:A")).at("./A01.zqs"));
    EXPECT_EQ("A00.zqs", text(10, "Bank/Info/FileName", {0, 0}));
    EXPECT_EQ("A01.zqs", text(10, "Bank/Info/FileName", {0, 1}));
    EXPECT_EQ("1", text(11, "Bank/Info/Protect", {0, 1}));
    EXPECT_EQ(bankB, snapshot(folderOf("Scene:B")));
}

TEST_F(LoaderTest, ProjectFileHandsSelectiveLoadsToTheLoader)
{
    // A project with 1001 presets for bank A: the selection is refused before
    // anything changes.
    {
        MBDF container;
        const unsigned char uuid[16] = {7};
        ASSERT_EQ(0u, container.initialize("ProjectFile", "ZQ", 0, uuid, 16));
        MMSFUNC::MBDFMMSFieldBlock info;
        // Not used for its contents: making a project file registers the block kinds that the
        // container needs.
        std::unique_ptr<ProjectFile> source = project();
        MMS::IField* field = makeField(setupDescriptor(), "Root");
        ASSERT_EQ(0u, info.initialize("Project", field, nullptr));
        delete field;
        ASSERT_EQ(0u, container.addBlock<MMSFUNC::MBDFMMSFieldBlock>(info));
        ASSERT_TRUE(writeFile(m_Temp.file("p.zqp"), "x"));
        for (unsigned int i = 0; i < 1001; ++i) {
            MBDFFileBlock block;
            const std::string name = "p" + std::to_string(i) + ".zqp";
            // The same file is added 1001 times, and the steps below give each block its own name.
            // "p1000.zqp" has 9 characters, so the two length bytes become 0 and 9.
            ASSERT_EQ(0u, block.initialize("Library:A", false, m_Temp.path().c_str(), "p.zqp", true, 6, 0, nullptr));
            std::vector<unsigned char> option(block.option(), block.option() + 8);
            option[0] = static_cast<unsigned char>(name.size() >> 8);
            option[1] = static_cast<unsigned char>(name.size());
            option.insert(option.end(), name.begin(), name.end());
            ASSERT_EQ(0u, block.setOption(option.data(), static_cast<unsigned int>(option.size())));
            ASSERT_EQ(0u, container.addBlock<MBDFFileBlock>(block));
        }
        ASSERT_EQ(0u, container.writeFile((storage() + "/Big.zqf").c_str(), nullptr, nullptr));
        // Clears the temporary folder again, so that the private one of the loader starts from
        // nothing.
        ASSERT_EQ(0, std::remove(m_Temp.file("p.zqp").c_str()));
    }
    const Tree before = snapshot(dataRoot() + "/Library");
    LoadItemSelectorForZQ selector;
    ASSERT_EQ(0u, selector.setSelector(LoadItemSelectorForZQ::ITEM_LIBRARY_A, true));
    std::unique_ptr<ProjectFile> file = project();
    EXPECT_EQ(0x80000004u, file->readProjectFile("Big.zqf", true, nullptr, nullptr, &selector, 0));
    // A refused read leaves no blocks in the object, so it does not look as if the project had
    // been loaded.
    EXPECT_EQ(0u, file->container().blockNum());
    // unpack turns the specific 0x80000004 into the general error.
    EXPECT_EQ(0x80000000u, file->unpack("Big.zqf", nullptr, nullptr, &selector, 0));
    EXPECT_EQ(before, snapshot(dataRoot() + "/Library"));
    // Without a selection the same file loads whole.
    EXPECT_EQ(0u, file->unpack("Big.zqf", nullptr, nullptr, nullptr, 0));
    // A whole load has no limit per bank. The count is exactly 1001, so the two presets from SetUp
    // were replaced and not added to.
    EXPECT_EQ(1001u, names("Library:A").size());
}
