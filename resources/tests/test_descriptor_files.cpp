// Every descriptor file loads through the project's loader without a node
// left out, builds its memory and writes every default; the field factory
// makes instances from the information descriptors.
#include <gtest/gtest.h>

#include <dirent.h>

#include <set>
#include <string>

#include "DescriptorTestSupport.h"
#include "MMSFunc/mmsf_FieldFactory.h"

using desctest::FieldPtr;
using desctest::RootFile;

namespace {

class EveryDescriptor : public ::testing::TestWithParam<RootFile> {};

TEST_P(EveryDescriptor, LoadsWholeBuildsMemoryAndWritesEveryDefault)
{
    const RootFile& row = GetParam();
    // As the device-control thread builds its fields: build option 0, the
    // build phase run by the caller.
    FieldPtr field = desctest::newField();
    ASSERT_TRUE(field);
    ASSERT_EQ(field->startBuild(), 0u);
    ASSERT_EQ(desctest::loadInto(field.get(), row.root, row.file, MMS::BUILD_OPTION_NONE), MMS::MMSP_OK)
        << row.file << " has malformed XML or nodes the loader left out (see the log lines above)";
    // 0, not 0x80000005: every default of the file fits its parameter.
    ASSERT_EQ(field->finishBuild(1), 0u) << row.file;

    char descName[24] = {0};
    ASSERT_EQ(field->getDescName(descName, row.root), 0u);
    EXPECT_EQ(std::string(descName) + ".xml", row.file);
    unsigned int collections = 0;
    unsigned int parameters = 0;
    ASSERT_EQ(field->getNodeAddrNum(&collections, &parameters, row.root), 0u);
    EXPECT_GT(parameters, 0u);
    unsigned int exportSize = 0;
    ASSERT_EQ(field->getExportDataSizeFast(&exportSize, row.root, nullptr, 0, 1), 0u);
    EXPECT_GT(exportSize, 0u);
    unsigned int dumpSize = 0;
    ASSERT_EQ(field->getDumpSizeFast(&dumpSize), 0u);
    EXPECT_GT(dumpSize, 0u);
}

std::string rowName(const ::testing::TestParamInfo<RootFile>& info) { return info.param.root; }

INSTANTIATE_TEST_SUITE_P(Descriptors, EveryDescriptor, ::testing::ValuesIn(desctest::roots()), rowName);

TEST(DescriptorFolder, HoldsExactlyTheNineteenFiles)
{
    std::set<std::string> expected;
    for (const RootFile& row : desctest::roots()) {
        expected.insert(row.file);
    }
    ASSERT_EQ(expected.size(), 19u);
    std::set<std::string> found;
    DIR* dir = opendir(desctest::descriptorDir().c_str());
    ASSERT_NE(dir, nullptr);
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".xml") == 0) {
            found.insert(name);
        }
    }
    closedir(dir);
    EXPECT_EQ(found, expected);
}

std::string descriptorFolder(const char*) { return desctest::descriptorDir(); }

// The scene, preset and project items make their information fields from
// these files through the field factory, root name "Root".
TEST(DescriptorFactory, MakesInformationFieldsFromTheirFiles)
{
    for (const char* root : {"SceneInfo", "PresetInfo", "ProjectInfo"}) {
        SCOPED_TRACE(root);
        MMSFUNC::FieldFactory factory(root, desctest::rowOf(root).file, descriptorFolder);
        MMS::IField* first = factory.createInstance("Root", nullptr, true);
        ASSERT_NE(first, nullptr);
        MMS::IField* second = factory.createInstance("Root", nullptr, false);
        ASSERT_NE(second, nullptr);
        unsigned int size = 0;
        EXPECT_EQ(second->getExportDataSizeFast(&size, "Root", nullptr, 0, 1), 0u);
        EXPECT_GT(size, 0u);
        EXPECT_EQ(factory.destroyInstance(second), 0u);
        EXPECT_EQ(factory.destroyInstance(first), 0u);
    }
}

}  // namespace
