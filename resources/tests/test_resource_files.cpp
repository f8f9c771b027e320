// "SystemSetting.ini" and the factory presets (current list, user-account
// template): the committed files are what zq_make_resources writes with the
// program's own writers, and they read back through the program's own
// readers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "DescriptorTestSupport.h"
#include "FileCache/IniFile.h"
#include "FileCache/MBDF.h"
#include "MMSFunc/config/mmsf_UserDataFolders.h"
#include "MMSFunc/config/mmsf_UserLevelImplForZQ.h"
#include "MMSFunc/mmsf_BackupFile.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "MMSFunc/tests/MMSFuncTestSupport.h"
#include "jlib/JVariant.h"

namespace {

std::string resourcesDir() { return desctest::sourceDir() + "/resources"; }

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SystemSetting, RunsAsTheEditorFromTheResourcesFolder)
{
    FILECACHE::IniFile ini;
    ASSERT_EQ(ini.initialize(resourcesDir().c_str(), FILECACHE::VDirTreeItem::TYPE_FILE, "SystemSetting.ini"), 0u);
    ASSERT_EQ(ini.readAll(), 0u);
    EXPECT_STREQ(ini.item("ProductInfo", "ApplicationType", ""), "EDITOR");
    EXPECT_STREQ(ini.item("Setting", "SystemDataPath", ""), ".");
}

// The factory-preset folders of the console models (the rack unit has its
// own) and the files the maker writes into each.
const char* const kFactoryRoots[] = {"FactoryPreset", "FactoryPresetForDOVavu"};
const char* const kFactoryFiles[] = {"CurrentList/CurrentListBackupFile.bup", "UserAccount/Template.zqu"};

// What a container holds apart from its fresh UUID and the program's
// version: file type, product, and every block's tags, option and data;
// empty when the file does not read as a container.
std::string containerContents(const std::string& path)
{
    FILECACHE::MBDF container;
    if (container.readAll(path.c_str(), true, nullptr, nullptr) != 0 || !container.isValid()) {
        return std::string();
    }
    std::string out = container.fileType() + "|" + container.productName();
    for (FILECACHE::MBDF::const_iterator it = container.begin(); it != container.end(); ++it) {
        const FILECACHE::MBDFAbstractBlock& block = container.block(it);
        out += "|" + block.blockTag() + ":" + block.blockSubTag() + ":";
        if (block.option() != nullptr) {
            out.append(reinterpret_cast<const char*>(block.option()), block.optionSize());
        }
        out += ":";
        if (block.data() != nullptr) {
            out.append(reinterpret_cast<const char*>(block.data()), block.dataSize());
        }
    }
    return out;
}

// The maker writes the same settings and the same factory files again.
TEST(ResourceMaker, WritesTheCommittedSettingsAndFactoryPresets)
{
    mmsftest::TempDir out;
    ASSERT_FALSE(out.path().empty());
    ASSERT_EQ(symlink(desctest::descriptorDir().c_str(), (out.path() + "/Descriptor").c_str()), 0);
    const std::string command = std::string("'") + ZQ_MAKE_RESOURCES + "' '" + out.path() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readBytes(out.path() + "/SystemSetting.ini"), readBytes(resourcesDir() + "/SystemSetting.ini"))
        << "run zq_make_resources on the resources folder";
    for (const char* root : kFactoryRoots) {
        for (const char* file : kFactoryFiles) {
            const std::string name = std::string("/") + root + "/" + file;
            const std::string made = containerContents(out.path() + name);
            EXPECT_FALSE(made.empty()) << name;
            EXPECT_TRUE(made == containerContents(resourcesDir() + name))
                << name << " differs: run zq_make_resources on the resources folder";
        }
    }
}

// The factory current list restores a scene list without scenes.
TEST(FactoryCurrentList, RestoresAnEmptySceneList)
{
    desctest::FieldPtr loaded = desctest::loadRoot(desctest::rowOf("SceneList"));
    ASSERT_TRUE(loaded);
    MMS::IField* field = loaded.get();
    // The scene list is field 10 of the console's collection, kept in the
    // current-list backup (mode 2); the collection owns it.
    mmsftest::TestCollection collection;
    for (unsigned int i = 0; i < 10; ++i) {
        collection.add(nullptr, "", "", 0);
    }
    collection.add(loaded.release(), "SceneList", "SceneList", 2);

    const char fileName[] = "Bank/Info/FileName";
    const unsigned int slot[3] = {1, 7, 0};
    JVariant name;
    const char text[] = "0123.zqs";
    ASSERT_FALSE(desctest::failed(name.setString(text, sizeof(text))));
    for (const char* root : kFactoryRoots) {
        SCOPED_TRACE(root);
        ASSERT_FALSE(
            desctest::failed(field->setPrm(name, "SceneList", fileName, sizeof(fileName), slot, 3, 0, 0, 0, 0, nullptr)));
        JVariant written;
        ASSERT_EQ(field->getPrm(&written, nullptr, "SceneList", fileName, sizeof(fileName), slot, 3, 0, 0), 0u);
        ASSERT_STREQ(written.toString(), text);

        MMSFUNC::BackupFile backup;
        const std::string folder = resourcesDir() + "/" + root + "/CurrentList";
        ASSERT_EQ(backup.initialize(2, &collection, folder.c_str()), 0u);
        ASSERT_EQ(backup.importFromFile("CurrentListBackupFile.bup"), 0u);
        JVariant value;
        ASSERT_EQ(field->getPrm(&value, nullptr, "SceneList", fileName, sizeof(fileName), slot, 3, 0, 0), 0u);
        ASSERT_NE(value.toString(), nullptr);
        EXPECT_STREQ(value.toString(), "");
    }
}

std::string g_AccountFolder;

std::string textOf(MMS::IField* security, const char* text, unsigned int account)
{
    MMSFUNC::MMSAddress address(security, "Security", text);
    (void)address.setChVector(0, 0, account, 0, 0);
    JVariant value;
    const char* read = address.getValue(value) == 0 ? value.toString() : nullptr;
    return read != nullptr ? read : "(unreadable)";
}

// Every right of one account, channel by channel, in tree order.
std::vector<unsigned int> rightsOf(MMS::IField* security, unsigned int account)
{
    std::vector<unsigned int> rights;
    std::vector<MMSFUNC::MMSAddress> open(1, MMSFUNC::MMSAddress(security, "Security", "UserAccount/ZQ/UserLevel"));
    while (!open.empty()) {
        MMSFUNC::MMSAddress node = open.back();
        open.pop_back();
        const unsigned int children = node.getChildNodeNum();
        for (unsigned int c = children; c-- > 0;) {
            open.push_back(node.getChildAddress(c));
        }
        if (children != 0) {
            continue;
        }
        (void)node.setAnyChAll();
        (void)node.setCh(2, account);
        std::vector<JVariant> values;
        EXPECT_EQ(node.getValues(MMSFUNC::MMSAddress::GET_VALUE, values), 0u);
        for (const JVariant& value : values) {
            rights.push_back(value.toUInt32());
        }
    }
    return rights;
}

// "Template.zqu" reads back through the user-account reader: the built-in
// accounts with the administrator first and no passwords, and user-level
// templates that grant less and less from "High Level" (entry 4: every
// right) over "Mid Level" (3) to "Low Level" (2).
TEST(FactoryUserAccounts, TemplateReadsBackWithGradedUserLevels)
{
    for (const char* root : kFactoryRoots) {
        SCOPED_TRACE(root);
        desctest::FieldPtr loaded = desctest::loadRoot(desctest::rowOf("Security"));
        ASSERT_TRUE(loaded);
        MMS::IField* security = loaded.get();
        const std::vector<unsigned int> every = rightsOf(security, 1);
        ASSERT_FALSE(every.empty());
        mmsftest::TestCollection collection;
        for (unsigned int i = 0; i < 5; ++i) {
            collection.add(nullptr, "", "", 0);
        }
        collection.add(loaded.release(), "Security", "Security", 1);
        g_AccountFolder = resourcesDir() + "/" + root + "/UserAccount";
        MMSFUNC::setUserDataFolderFunction([](unsigned int, bool) { return g_AccountFolder; });
        MMSFUNC::UserLevelImplForZQ accounts;
        const unsigned int initialized = accounts.initialize(collection);
        MMSFUNC::setUserDataFolderFunction(nullptr);
        ASSERT_EQ(initialized, 0u);

        ASSERT_EQ(accounts.importFromFile("Template.zqu", MMSFUNC::UserLevelImplForZQ::PART_ALL, 0, 0), 0u);
        const char* const types[] = {"Administrator", "Guest", "User", "User", "User"};
        for (unsigned int account = 0; account < 5; ++account) {
            EXPECT_EQ(textOf(security, "UserAccount/ZQ/Account/UserType", account), types[account]) << account;
            EXPECT_EQ(textOf(security, "UserAccount/ZQ/Account/Password", account), "") << account;
        }
        EXPECT_EQ(textOf(security, "UserAccount/ZQ/Account/UserName", 0), "Administrator");

        std::vector<unsigned int> levels[3];
        for (unsigned int t = 0; t < 3; ++t) {
            ASSERT_EQ(accounts.importFromFile("Template.zqu", MMSFUNC::UserLevelImplForZQ::PART_USER_LEVEL, 4 - t, 1),
                      0u);
            levels[t] = rightsOf(security, 1);
            ASSERT_EQ(levels[t].size(), every.size());
        }
        EXPECT_EQ(levels[0], every);
        for (unsigned int t = 1; t < 3; ++t) {
            EXPECT_NE(levels[t], levels[t - 1]) << t;
            unsigned int raised = 0;
            for (size_t i = 0; i < every.size(); ++i) {
                raised += (levels[t][i] & ~levels[t - 1][i]) != 0 ? 1 : 0;
            }
            EXPECT_EQ(raised, 0u) << "template " << t << " grants what the one above it does not";
        }
    }
}

}  // namespace
