// The text index of the model core: found by the whole text only, values
// that stay where they are while the table grows, and forgetting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFramework/TextIndex.h"

namespace test_text_index {

using ModelFramework::TextIndex;

TEST(TextIndex, FindsEachTextByItsWholeText)
{
    TextIndex<int> index;
    EXPECT_EQ(nullptr, index.find("Mixing"));
    // Texts that are prefixes of each other, differ in one letter or in
    // length only, an empty text and one with a NUL inside.
    const std::vector<std::string> texts = {"InputChannel:3/Fader:0/Level:0", "InputChannel:3/Fader:0/Level:",
                                            "InputChannel:3/Fader:0/Level:1", "InputChannel:3/Fader:0/Level:00",
                                            "", std::string("In\0put", 6), "In"};
    for (size_t i = 0; i < texts.size(); ++i) {
        int* value = index.emplace(texts[i], int(i));
        ASSERT_NE(nullptr, value) << i;
        EXPECT_EQ(int(i), *value) << i;
    }
    EXPECT_EQ(texts.size(), index.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        const int* value = index.find(texts[i]);
        ASSERT_NE(nullptr, value) << i;
        EXPECT_EQ(int(i), *value) << i;
    }
    for (const char* absent : {"InputChannel:3", "InputChannel:3/Fader:0/Level:2", "I", "Input"}) {
        EXPECT_EQ(nullptr, index.find(absent)) << absent;
    }
    // A text already there keeps its value, as a map's emplace does.
    EXPECT_EQ(0, *index.emplace(texts[0], 99));
    EXPECT_EQ(texts.size(), index.size());
}

TEST(TextIndex, ValuesStayWhereTheyAreAsItGrowsUntilCleared)
{
    TextIndex<std::vector<unsigned int>> index;
    std::vector<const std::vector<unsigned int>*> made;
    for (unsigned int i = 0; i < 5000; ++i) {
        made.push_back(index.emplace("InputChannel:" + std::to_string(i) + "/Fader:0/Level:0", {i, i + 1}));
    }
    EXPECT_EQ(5000u, index.size());
    for (unsigned int i = 0; i < 5000; ++i) {
        const std::vector<unsigned int>* value = index.find("InputChannel:" + std::to_string(i) + "/Fader:0/Level:0");
        ASSERT_EQ(made[i], value) << i;
        EXPECT_EQ((std::vector<unsigned int>{i, i + 1}), *value) << i;
    }
    index.clear();
    EXPECT_EQ(0u, index.size());
    EXPECT_EQ(nullptr, index.find("InputChannel:0/Fader:0/Level:0"));
    // Usable again after clearing.
    ASSERT_NE(nullptr, index.emplace("InputChannel:0/Fader:0/Level:0", {7}));
    EXPECT_EQ(std::vector<unsigned int>{7}, *index.find("InputChannel:0/Fader:0/Level:0"));
}

} // namespace test_text_index
