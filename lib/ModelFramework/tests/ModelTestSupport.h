// Shared pieces of the model framework tests: a small "Mixing" root built
// into a real field, recording observers and a temporary folder.
#ifndef MODELFRAMEWORK_TESTS_MODELTESTSUPPORT_H
#define MODELFRAMEWORK_TESTS_MODELTESTSUPPORT_H

#include <gtest/gtest.h>

#include "zqtest/TempDir.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <unistd.h>

#include "MMS/Core/Field.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "ModelFramework/IModelDataObserver.h"
#include "ModelFramework/IModelNodeObserver.h"

namespace mftest {

// Mixing (depth 3):
//   Version(0)
//   InputChannel(1)[4]: Name(0) Fader(1)[1]: Level(0) On(1)
//   Master(2): Level(0)[2]
inline const char* mixingDescriptor()
{
    // Tests rely on these numbers. Child order gives the node words, so "InputChannel/Fader/Level"
    // is nodes 1, 1, 0, and arraysize 4 makes channel 3 the last valid InputChannel. Reordering
    // children or changing a size, limit or default breaks the expected addresses and values in
    // the tests.
    return "<function name=\"Mixing\" version=\"01.00.00\" collections=\"8\" parameters=\"16\" datasize=\"0\" "
           "stringsize=\"128\">\n"
           "<collections>\n"
           " <parameter name=\"Version\" type=\"uint32_t\"><maximum>100</maximum><default>7</default></parameter>\n"
           " <collection name=\"InputChannel\" arraysize=\"4\">\n"
           "  <parameter name=\"Name\" type=\"string\"><maximum>16</maximum><default>Ch</default></parameter>\n"
           "  <collection name=\"Fader\" arraysize=\"1\">\n"
           "   <parameter name=\"Level\" type=\"int16_t\"><minimum>-32768</minimum>"
           "<maximum>1000</maximum><default>-32768</default><step>5</step><nominal>0</nominal><scaling>100</scaling>"
           "<kind>12</kind></parameter>\n"
           "   <parameter name=\"On\" type=\"uint8_t\"><maximum>1</maximum><default>1</default></parameter>\n"
           "  </collection>\n"
           " </collection>\n"
           " <collection name=\"Master\">\n"
           "  <parameter name=\"Level\" type=\"int16_t\" arraysize=\"2\"><minimum>-100</minimum><maximum>10</maximum>"
           "<default>-5</default></parameter>\n"
           " </collection>\n"
           "</collections>\n"
           "</function>\n";
}

// A flat root: depth 1.
inline const char* flatDescriptor()
{
    // Shallower than Mixing on purpose of the collection tests, which need two roots whose
    // addresses differ in depth.
    return "<function name=\"Flat\" collections=\"1\" parameters=\"2\" datasize=\"0\" stringsize=\"16\">\n"
           "<collections>\n"
           " <parameter name=\"Mode\" type=\"uint8_t\"><maximum>9</maximum><default>2</default></parameter>\n"
           "</collections>\n"
           "</function>\n";
}

// Looks at the top bit alone: 0x80000000 is a failure, while 0 and a small nonzero code such as 1
// both count as success.
inline bool failed(unsigned int rc)
{
    return (rc & 0x80000000u) != 0;
}

// The same id goes to subscribe() in makeField and to every ModelCore the tests build, so a core
// asks for changes under an id the field knows.
constexpr unsigned int kGuiSubscriber = 0x80000000u;

// A ready field with one root, subscribed by the GUI's subscriber.
inline std::unique_ptr<MMS::IField> makeField(const char* text, const char* root)
{
    // The nothrow form turns a failed allocation into null, which the check below handles together
    // with the other failures.
    std::unique_ptr<MMS::Field> field(new (std::nothrow) MMS::Field(nullptr, nullptr, nullptr, nullptr, nullptr));
    // The order matters: the root must be parsed before it can be subscribed, and the short
    // circuit stops at the first failure. The lengths include the closing zero, so "mms_Test" is
    // passed as 9.
    if (!field ||
        failed(MMS::XmlParser::Parse(field.get(), "mms_Test", 9, root, static_cast<unsigned int>(std::strlen(root) + 1),
                                     text, static_cast<unsigned int>(std::strlen(text) + 1),
                                     MMS::BUILD_OPTION_FINISH)) ||
        failed(field->subscribe(0, kGuiSubscriber, 1, false))) {
        // The field built so far is freed here, and callers have to test for null before using the
        // result.
        return nullptr;
    }
    return std::unique_ptr<MMS::IField>(field.release());
}

// Writes through the tree as another thread's client would.
inline unsigned int treeSet(MMS::IField& field, const char* path, std::vector<unsigned int> channels,
                            const JVariant& value, unsigned char tag = 0)
{
    // Room for five levels, zeroed so that levels the path does not use stay 0.
    unsigned int nodes[5] = {};
    unsigned int depth = 0;
    // Here the length leaves out the closing zero, unlike the lengths given to the parser.
    if (failed(field.cnvStrToFastAddr(nodes, &depth, 5, nullptr, path, static_cast<unsigned int>(std::strlen(path))))) {
        return 0x80000000u;
    }
    // The list is a copy and is padded to the five words of the node array: {1, 0, 0} becomes {1,
    // 0, 0, 0, 0}, and {} becomes five zeros for a parameter without channels.
    channels.resize(5, 0);
    return field.setPrmFast(value, nullptr, nodes, channels.data(), depth, tag, 1, 0, 0, nullptr);
}

// Reads the tree directly, past any core or adapter, so that a test can check what those really
// wrote. Errors are not reported; the caller sees them only in the returned value.
inline JVariant treeGet(MMS::IField& field, const char* path, std::vector<unsigned int> channels)
{
    unsigned int nodes[5] = {};
    unsigned int depth = 0;
    JVariant value;
    (void)field.cnvStrToFastAddr(nodes, &depth, 5, nullptr, path, static_cast<unsigned int>(std::strlen(path)));
    channels.resize(5, 0);
    (void)field.getPrmFast(&value, nullptr, nullptr, nodes, channels.data(), depth, 0, 0);
    return value;
}

// Records every data-object call; an optional action runs inside it.
class DataRecorder : public ModelFramework::IModelDataObserver {
public:
    unsigned int dataChanged(const ModelFramework::IModelData& data, unsigned int reason) override
    {
        // Recorded before the action runs, so the call counts even when the action unregisters
        // this very observer. The pointer is kept for comparison and is not owned.
        calls.push_back({&data, reason});
        if (action) {
            action();
        }
        return 0;
    }
    struct Call {
        const ModelFramework::IModelData* data;
        unsigned int reason;
    };
    std::vector<Call> calls;
    std::function<void()> action;
};

// Records every node call with the address it got.
class NodeRecorder : public ModelFramework::IModelNodeObserver {
public:
    unsigned int dataChanged(const ModelFramework::IModelDataCollection& model, const unsigned int* number,
                             size_t words, unsigned int reason) override
    {
        // The words are copied because the pointer belongs to the caller, and tests compare
        // addresses after the notification has returned.
        calls.push_back({&model, std::vector<unsigned int>(number, number + words), reason});
        if (action) {
            action();
        }
        return 0;
    }
    struct Call {
        const ModelFramework::IModelDataCollection* model;
        std::vector<unsigned int> address;
        unsigned int reason;
    };
    std::vector<Call> calls;
    std::function<void()> action;
};

using TempDir = zqtest::TempDir;

} // namespace mftest

#endif
