// The console family's fields that the filters read or guard, built once
// per process from the program's own descriptors; the other indices of the
// collection stay empty.
#ifndef MMSFUNC_TESTS_CONSOLEFIELDSET_H
#define MMSFUNC_TESTS_CONSOLEFIELDSET_H

#include "MMSFuncTestSupport.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"

namespace mmsftest {

// Builds the console's named fields from their descriptor files and puts them into a
// TestCollection that owns them. The constructor adds one entry per index up to FIELD_NUM, with
// name, short name and backup kind from FieldCollectionForZQ, so an index means the same here as
// in the real collection. Tests reach the shared object through fields().
class ConsoleFields {
public:
    ConsoleFields()
    {
        // The position is the field index and a null leaves that index without a field:
        // "SceneList" stands at 10, "ConsoleSetup" at 15.
        const char* const names[16] = {"Mixing", "Processing", "FX", "Setup", "StaticSetup", "Security",
                                       "Volatile", nullptr, nullptr, nullptr, "SceneList", "SceneStatus", nullptr,
                                       nullptr, nullptr, "ConsoleSetup"};
        for (unsigned int i = 0; i < 16; ++i) {
            MMS::IField* field = nullptr;
            if (names[i] != nullptr) {
                const std::vector<unsigned char> bytes = readFile(std::string(ZQ_RESOURCES_DIR) + "/Descriptor/mms_" +
                                                                  names[i] + ".xml");
                m_Texts.emplace_back(bytes.begin(), bytes.end());
                field = makeField(m_Texts.back().c_str(), names[i]);
                // A field that could not be built is reported by name but still added as null, so
                // the fields after it keep their index.
                EXPECT_NE(nullptr, field) << names[i];
            }
            const MMSFUNC::FieldInfo& info = MMSFUNC::FieldCollectionForZQ::m_FieldInfo[i];
            collection.add(field, info.name, info.shortName, info.backupKind);
        }
        for (unsigned int i = 16; i < MMSFUNC::FieldCollectionForZQ::FIELD_NUM; ++i) {
            const MMSFUNC::FieldInfo& info = MMSFUNC::FieldCollectionForZQ::m_FieldInfo[i];
            collection.add(nullptr, info.name, info.shortName, info.backupKind);
        }
    }
    MMS::IField* field(unsigned int index) { return collection.field(index); }

    TestCollection collection;

private:
    std::vector<std::string> m_Texts;
};

// The object is made on the first call and then shared, so a value one test writes stays visible
// to the tests after it.
inline ConsoleFields& fields()
{
    static ConsoleFields shared;
    return shared;
}

} // namespace mmsftest

#endif
