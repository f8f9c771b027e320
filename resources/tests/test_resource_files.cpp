// "SystemSetting.ini" and the factory current list: the committed files are
// what zq_make_resources writes with the program's own writers, and they
// read back through the program's own readers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "DescriptorTestSupport.h"
#include "FileCache/IniFile.h"
#include "MMSFunc/mmsf_BackupFile.h"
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

// The maker writes the same settings again, and a current-list backup that
// the backup reader takes.
TEST(ResourceMaker, WritesTheCommittedSettingsAndAReadableCurrentList)
{
    mmsftest::TempDir out;
    ASSERT_FALSE(out.path().empty());
    ASSERT_EQ(symlink(desctest::descriptorDir().c_str(), (out.path() + "/Descriptor").c_str()), 0);
    const std::string command = std::string("'") + ZQ_MAKE_RESOURCES + "' '" + out.path() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readBytes(out.path() + "/SystemSetting.ini"), readBytes(resourcesDir() + "/SystemSetting.ini"))
        << "run zq_make_resources on the resources folder";
    EXPECT_FALSE(readBytes(out.path() + "/FactoryPreset/CurrentList/CurrentListBackupFile.bup").empty());
}

// The factory current list restores a scene list without scenes.
TEST(FactoryCurrentList, RestoresAnEmptySceneList)
{
    desctest::FieldPtr field = desctest::loadRoot(desctest::rowOf("SceneList"));
    ASSERT_TRUE(field);
    const char fileName[] = "Bank/Info/FileName";
    const unsigned int slot[3] = {1, 7, 0};
    JVariant name;
    const char text[] = "0123.zqs";
    ASSERT_FALSE(desctest::failed(name.setString(text, sizeof(text))));
    ASSERT_FALSE(
        desctest::failed(field->setPrm(name, "SceneList", fileName, sizeof(fileName), slot, 3, 0, 0, 0, 0, nullptr)));
    JVariant written;
    ASSERT_EQ(field->getPrm(&written, nullptr, "SceneList", fileName, sizeof(fileName), slot, 3, 0, 0), 0u);
    ASSERT_STREQ(written.toString(), text);

    // The scene list is field 10 of the console's collection, kept in the
    // current-list backup (mode 2).
    mmsftest::TestCollection collection;
    for (unsigned int i = 0; i < 10; ++i) {
        collection.add(nullptr, "", "", 0);
    }
    collection.add(field.get(), "SceneList", "SceneList", 2);
    MMSFUNC::BackupFile backup;
    const std::string folder = resourcesDir() + "/FactoryPreset/CurrentList";
    ASSERT_EQ(backup.initialize(2, &collection, folder.c_str()), 0u);
    const unsigned int imported = backup.importFromFile("CurrentListBackupFile.bup");
    (void)collection.take(10);  // the test owns the field
    ASSERT_EQ(imported, 0u);

    JVariant value;
    ASSERT_EQ(field->getPrm(&value, nullptr, "SceneList", fileName, sizeof(fileName), slot, 3, 0, 0), 0u);
    ASSERT_NE(value.toString(), nullptr);
    EXPECT_STREQ(value.toString(), "");
}

}  // namespace
