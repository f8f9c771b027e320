// Reads, writes and whole exports of the console's tree from a GUI client's
// thread, to check what SCP commands did to it.
#ifndef TAVRINSCP_TESTS_SCPTREE_H
#define TAVRINSCP_TESTS_SCPTREE_H

#include "ScpConsole.h"

#include "MMS/Core/IField.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"

#include <cstring>

namespace scptest {

// A tree value as a GUI client sees it.
inline JVariant treeValue(ScpConsole& console, unsigned int field, const char* root, const char* path,
                   std::vector<unsigned int> channels)
{
    JVariant value;
    console.onGui([&] {
        MMSFUNC::FieldCollectionForZQ fields;
        MMSFUNC::MMSAddress address(&fields, field, root, path);
        channels.resize(5, 0);
        (void)address.setChVector(channels.data(), 5);
        (void)address.getValue(value);
    });
    return value;
}

inline unsigned int setTree(ScpConsole& console, unsigned int field, const char* root, const char* path,
                     std::vector<unsigned int> channels, const JVariant& value)
{
    unsigned int result = 0x80000000u;
    console.onGui([&] {
        MMSFUNC::FieldCollectionForZQ fields;
        MMSFUNC::MMSAddress address(&fields, field, root, path);
        channels.resize(5, 0);
        (void)address.setChVector(channels.data(), 5);
        result = address.setValue(value, 0, 1, 0, 0);
    });
    return result;
}

inline JVariant text(const char* value) { return JVariant(value, static_cast<unsigned int>(std::strlen(value)) + 1); }

constexpr unsigned int kMixing = MMSFUNC::FieldCollectionForZQ::FIELD_MIXING;
constexpr unsigned int kSetup = MMSFUNC::FieldCollectionForZQ::FIELD_SETUP;

// Every field's whole export, to show that nothing changed.
inline std::vector<std::string> exportAll(ScpConsole& console)
{
    std::vector<std::string> dumps;
    console.onGui([&] {
        MMSFUNC::FieldCollectionForZQ fields;
        for (unsigned int i = 0; i < fields.fieldNum(); ++i) {
            MMS::IField* field = fields.field(i);
            std::string dump;
            if (field != nullptr) {
                unsigned int size = 0;
                (void)field->getDumpSizeFast(&size);
                dump.resize(size);
                unsigned int written = 0;
                (void)field->getDumpFast(&dump[0], &written, size, 0, 0, 0);
                dump.resize(written);
            }
            dumps.push_back(dump);
        }
    });
    return dumps;
}


// Field by field, naming the field that changed.
inline void expectSameTree(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_TRUE(before[i] == after[i]) << "field " << i << " changed";
    }
}

}  // namespace scptest

#endif  // TAVRINSCP_TESTS_SCPTREE_H
