/*
 * Checks that the accounts and user levels held in the Security field survive being written to a
 * container file and read back, whole or one entry at a time. The fixture builds that field from
 * its descriptor, places it where the implementation expects it and points the account folder at a
 * temporary directory. A test writes values, exports them, resets the field to its defaults and
 * imports again, so that whatever it then reads can only have come from the file. The last test
 * feeds in foreign containers, unknown part numbers and bad file names, and expects fixed error
 * codes and an unchanged field.
 */
#include "MMSFuncTestSupport.h"

#include "FileCache/FileAccessor.h"
#include "FileCache/MBDF.h"
#include "MMSFunc/config/mmsf_UserDataFolders.h"
#include "MMSFunc/config/mmsf_UserLevelImplForZQ.h"
#include "MMSFunc/mmsf_FieldFactory.h"
#include "MMSFunc/mmsf_MBDFMMSFieldBlock.h"

using namespace mmsftest;
using MMSFUNC::UserLevelImplForZQ;

namespace {

// Global because accountFolder is a free function and cannot reach the fixture; SetUp fills it
// before a file is exported or imported.
std::string g_AccountFolder;

// Only the account folder asked for with factory true resolves to the temporary directory. Other
// requests get a path that does not exist, so code asking for the wrong folder fails the test
// instead of writing somewhere else.
std::string accountFolder(unsigned int id, bool factory)
{
    return id == MMSFUNC::DATAFOLDER_USER_ACCOUNT && factory ? g_AccountFolder : std::string("/nonexistent");
}

// These addresses are used with four indexes, the third being the account. The fourth is 0 for
// name and password, 1 for Edit and the channel for Target.
const char kName[] = "UserAccount/ZQ/Account/UserName";
const char kPassword[] = "UserAccount/ZQ/Account/Password";
const char kEdit[] = "UserAccount/ZQ/UserLevel/SceneList/Edit";
const char kTarget[] = "UserAccount/ZQ/UserLevel/InputChannel/Target";

class UserAccountFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MMSFUNC::FieldFactory::setDefaultFolderFunction([](const char*) {
            return std::string(ZQ_RESOURCES_DIR) + "/Descriptor";
        });
        g_AccountFolder = m_Dir.path();
        MMSFUNC::setUserDataFolderFunction(accountFolder);
        // Built straight from the descriptor, as the console builds its fields.
        const std::vector<unsigned char> text = readFile(std::string(ZQ_RESOURCES_DIR) + "/Descriptor/mms_Security.xml");
        // Copying into a string adds the terminating zero that c_str() promises. As a member the
        // text also outlives the field, which TearDown deletes first.
        m_Text.assign(text.begin(), text.end());
        m_Security = makeField(m_Text.c_str(), "Security");
        ASSERT_NE(nullptr, m_Security);
        // Five empty places take indexes 0 to 4, so that Security lands at index 5. TearDown's
        // take(5) relies on the same position.
        for (unsigned int i = 0; i < 5; ++i) {
            m_Collection.add(nullptr, "Other", "Other", 0);
        }
        m_Collection.add(m_Security, "Security", "Security", 1);
        ASSERT_EQ(0u, m_Impl.initialize(m_Collection));
    }
    void TearDown() override
    {
        // The collection hands the field back and the test deletes it, so ownership stays with the
        // fixture.
        delete m_Collection.take(5);
    }

    // A null text is turned into "", since a std::string must not be built from a null pointer. A
    // comparison with "" therefore covers both an empty and an absent text.
    std::string text(const char* address, unsigned int account)
    {
        const JVariant value = get(m_Security, address, {0, 0, account, 0});
        const char* t = value.toString(nullptr);
        return t != nullptr ? t : "";
    }
    unsigned int edit(unsigned int account) { return get(m_Security, kEdit, {0, 0, account, 1}).toUInt32(nullptr); }
    unsigned int target(unsigned int account, unsigned int ch)
    {
        return get(m_Security, kTarget, {0, 0, account, ch}).toUInt32(nullptr);
    }
    // Success is read from bit 0x100 of the result. The ASSERT leaves only this helper, so the
    // calling test carries on after a failure here.
    void setText(const char* address, unsigned int account, const char* value)
    {
        ASSERT_EQ(0x100u, set(m_Security, address, JVariant(value, 32), {0, 0, account, 0}) & 0x100u);
    }
    // Writes the same places that edit() and target(account, 7) read. The results are dropped, so
    // a failed write shows up only in those later reads.
    void setLevel(unsigned int account, unsigned int editValue, unsigned int targetValue)
    {
        (void)set(m_Security, kEdit, JVariant(editValue), {0, 0, account, 1});
        (void)set(m_Security, kTarget, JVariant(targetValue), {0, 0, account, 7});
    }
    // Bit 0x80000000 marks a failure. Afterwards names are empty and Edit is 1, which is why the
    // tests store 0 in Edit to make a changed level visible.
    void resetAll() { ASSERT_EQ(0u, m_Security->setDefaultPrms(nullptr, 0, 1, 0) & 0x80000000u); }

    TempDir m_Dir;
    std::string m_Text;
    MMS::IField* m_Security = nullptr;
    TestCollection m_Collection;
    UserLevelImplForZQ m_Impl;
};

} // namespace

TEST_F(UserAccountFileTest, WholeFieldRoundTrip)
{
    setText(kName, 1, "Ann");
    setText(kPassword, 1, "secret");
    setLevel(2, 0, 0x0F);
    // This value belongs to no account, so it shows that PART_ALL also carries what lies outside
    // the entries.
    ASSERT_EQ(0x100u, set(m_Security, "UserAccount/DataFormat", JVariant("ZQ2", 8)) & 0x100u);
    ASSERT_EQ(0u, m_Impl.exportToFile("Accounts.zqu", UserLevelImplForZQ::PART_ALL, 0));

    resetAll();
    // Proves that the reset worked; otherwise an import that did nothing could still pass.
    ASSERT_EQ("", text(kName, 1));
    ASSERT_EQ(0u, m_Impl.importFromFile("Accounts.zqu", UserLevelImplForZQ::PART_ALL, 0, 0));
    EXPECT_EQ("Ann", text(kName, 1));
    EXPECT_EQ("secret", text(kPassword, 1));
    EXPECT_EQ(0u, edit(2));
    EXPECT_EQ(0x0Fu, target(2, 7));
    const JVariant format = get(m_Security, "UserAccount/DataFormat");
    EXPECT_STREQ("ZQ2", format.toString(nullptr));
}

TEST_F(UserAccountFileTest, SingleEntriesFromAFile)
{
    // A template file whose entry 4 is a restricted operator.
    setText(kName, 4, "Template");
    setLevel(4, 0, 0x03);
    ASSERT_EQ(0u, m_Impl.exportToFile("Template.zqu", UserLevelImplForZQ::PART_ALL, 0));
    resetAll();
    setText(kName, 1, "Bob");
    setText(kPassword, 1, "pw");

    // The third argument is the entry in the file, the fourth the live entry it goes to. Entry 4
    // of the file gives account 1 Edit 0 and Target 0x03, while Bob's name and password must stay.
    ASSERT_EQ(0u, m_Impl.importFromFile("Template.zqu", UserLevelImplForZQ::PART_USER_LEVEL, 4, 1));
    EXPECT_EQ(0u, edit(1));
    EXPECT_EQ(0x03u, target(1, 7));
    EXPECT_EQ("Bob", text(kName, 1));
    EXPECT_EQ("pw", text(kPassword, 1));
    EXPECT_EQ(1u, edit(4));  // the live entry 4 untouched

    // The opposite part: account 3 takes the name but keeps its default Edit of 1, although the
    // file's entry 4 holds 0.
    ASSERT_EQ(0u, m_Impl.importFromFile("Template.zqu", UserLevelImplForZQ::PART_ACCOUNT, 4, 3));
    EXPECT_EQ("Template", text(kName, 3));
    EXPECT_EQ(1u, edit(3));  // its user level stays

    // Copy, export and import of one user level inside the console.
    ASSERT_EQ(0u, m_Impl.copy(1, 0));
    EXPECT_EQ(0x03u, target(0, 7));
    unsigned int size = 0;
    // The size has to be asked first, because the caller provides the buffer. Entry 1 is exported
    // and imported as entry 2, which was at its defaults until then.
    ASSERT_EQ(0u, m_Impl.getExportDataSize(&size));
    ASSERT_GT(size, 0u);
    std::vector<unsigned char> buffer(size);
    ASSERT_EQ(0u, m_Impl.exportData(buffer.data(), size, 1));
    ASSERT_EQ(0u, m_Impl.importData(buffer.data(), size, 2));
    EXPECT_EQ(0u, edit(2));
    EXPECT_EQ(0x03u, target(2, 7));
}

TEST_F(UserAccountFileTest, RefusedFilesAndNames)
{
    setText(kName, 0, "Admin");
    ASSERT_EQ(0u, m_Impl.exportToFile("Good.zqu", UserLevelImplForZQ::PART_ALL, 0));
    // Other container types and products.
    const unsigned char uuid[16] = {3};
    // Each pair is wrong in one name only, so the type and the product are shown to be checked
    // separately.
    const std::vector<std::pair<const char*, const char*>> others = {{"Scene", "ZQ"}, {"UserAccount", "QZ"}};
    for (const auto& o : others) {
        FILECACHE::MBDF container;
        ASSERT_EQ(0u, container.initialize(o.first, o.second, 0, uuid, 16));
        ASSERT_EQ(0u, container.writeFile(m_Dir.file("Other.zqu").c_str(), nullptr, nullptr));
        EXPECT_EQ(0x80000009u, m_Impl.importFromFile("Other.zqu", UserLevelImplForZQ::PART_ALL, 0, 0));
    }
    // No Security block.
    {
        FILECACHE::MBDF container;
        ASSERT_EQ(0u, container.initialize("UserAccount", "ZQ", 0, uuid, 16));
        ASSERT_EQ(0u, container.writeFile(m_Dir.file("Empty.zqu").c_str(), nullptr, nullptr));
        // Both names match here, so the import gets as far as looking for the block and answers
        // with a different code.
        EXPECT_EQ(0x80000005u, m_Impl.importFromFile("Empty.zqu", UserLevelImplForZQ::PART_ALL, 0, 0));
    }

    resetAll();
    // Part 4 is refused before anything is applied: "Admin" from the file's entry 0 reaches
    // neither account 1 nor account 0.
    EXPECT_EQ(0x80000000u, m_Impl.importFromFile("Good.zqu", 4, 0, 1));
    EXPECT_EQ("", text(kName, 1));
    EXPECT_EQ("", text(kName, 0));

    for (unsigned int mode : {1u, 2u, 4u}) {
        EXPECT_EQ(0x80000000u, m_Impl.exportToFile("Mode.zqu", mode, 0));
    }
    EXPECT_FALSE(FILECACHE::FileAccessor::isExist(m_Dir.file("Mode.zqu").c_str()));

    // Names from outside may only name a file of the account folder.
    for (const char* name : std::vector<const char*>{"../escape.zqu", "sub/x.zqu", "/tmp/x.zqu", "bad\nname.zqu", "", "..", nullptr}) {
        SCOPED_TRACE(name != nullptr ? name : "(null)");
        // The list covers a parent path, a subfolder, an absolute path, a control character, an
        // empty name, a bare ".." and null; export and import must refuse them alike.
        EXPECT_EQ(0x80000000u, m_Impl.exportToFile(name, UserLevelImplForZQ::PART_ALL, 0));
        EXPECT_EQ(0x80000000u, m_Impl.importFromFile(name, UserLevelImplForZQ::PART_ALL, 0, 0));
    }
    EXPECT_FALSE(FILECACHE::FileAccessor::isExist((m_Dir.path() + "/../escape.zqu").c_str()));

    // An object that was never initialised answers with an error code, and so does a second
    // initialize on one already in use.
    UserLevelImplForZQ bare;
    unsigned int size = 0;
    EXPECT_EQ(0x80000000u, bare.getExportDataSize(&size));
    EXPECT_EQ(0x80000000u, bare.copy(0, 1));
    EXPECT_EQ(0x80000000u, bare.importFromFile("Good.zqu", 3, 0, 0));
    EXPECT_EQ(0x80000000u, m_Impl.initialize(m_Collection));
}
