// The console's real fields for the scene tests (ConsoleFields.h) and
// small helpers to read and write them.
#ifndef MMSFUNC_TESTS_SCENETESTSUPPORT_H
#define MMSFUNC_TESTS_SCENETESTSUPPORT_H

#include "MMSFuncTestSupport.h"

#include "ConsoleFields.h"
#include "MMSFunc/mmsf_ISceneFilterImpl.h"
#include "MMSFunc/mmsf_ImplFactory.h"

namespace scenetest {

// Field indices of the console family the scene tests address.
const unsigned int kMixing = 0, kProcessing = 1, kFX = 2, kSetup = 3, kSceneList = 10, kSceneStatus = 11;

inline std::string descriptorFolder(const char*)
{
    return ZQ_DESCRIPTOR_DIR;
}

inline bool consoleFields()
{
    return consolefields::build(descriptorFolder);
}

// Scene items register the family's focus maker; a test that made some
// leaves the process as it found it.
inline void forgetFocusMaker()
{
    MMSFUNC::ImplFactory<MMSFUNC::ISceneFilterImpl, MMSFUNC::IMPL_FOCUS_RECALL>::set(nullptr);
}

inline MMS::IField* field(unsigned int index)
{
    return MMSFUNC::FieldCollectionForZQ().field(index);
}

inline unsigned int getU(unsigned int fieldIndex, const char* text, std::vector<unsigned int> channels = {})
{
    return mmsftest::get(field(fieldIndex), text, channels).toUInt32();
}

inline int getI(unsigned int fieldIndex, const char* text, std::vector<unsigned int> channels = {})
{
    return mmsftest::get(field(fieldIndex), text, channels).toInt32();
}

inline unsigned int put(unsigned int fieldIndex, const char* text, const JVariant& value,
                        std::vector<unsigned int> channels = {})
{
    MMSFUNC::MMSAddress a = mmsftest::address(field(fieldIndex), text, channels);
    return a.setValue(value);
}

// Puts every parameter of the scene fields and the bank lists back to its
// descriptor default.
inline void resetFields()
{
    const unsigned int fields[] = {0, 1, 2, 3, 10, 11, 12};
    for (unsigned int index : fields) {
        (void)field(index)->setDefaultPrms(nullptr, 0, 0, 0);
    }
}

} // namespace scenetest

#endif
