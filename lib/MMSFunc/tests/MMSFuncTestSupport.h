// Shared helpers of the MMSFunc tests: small descriptors, real fields built
// from them, a field collection over such fields, a counting change trigger
// and a temporary folder.
#ifndef MMSFUNC_TESTS_MMSFUNCTESTSUPPORT_H
#define MMSFUNC_TESTS_MMSFUNCTESTSUPPORT_H

#include <gtest/gtest.h>

#include "zqtest/TempDir.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include <unistd.h>

#include "MMS/Core/Field.h"
#include "MMS/Core/IEventFlagTrigger.h"
#include "MMS/Core/LinkPlugin.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "MMSFunc/mmsf_FieldCollection.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "jlib/JVariant.h"

namespace mmsftest {

// Top: Version(0) Channel(1)[4] Master(2).
// Channel: Level(0)[2] Mute(1)[3 bits] Name(2) Eq(3)[2]; Eq: Gain(0). Master: Level(0).
inline const char* mixDescriptor()
{
    // The order of the entries fixes the node numbers. An entry put in before "Master" would move
    // it from 2, where makeFieldWithPlugin attaches its plug-in, and one before "Channel" would
    // move it from 1, which the rights test refuses. Tests also count on the defaults and limits,
    // such as Level's -100 and its range of -1000 to 100.
    return "<function name=\"Mix\" version=\"01.00.00\" collections=\"8\" parameters=\"16\" datasize=\"0\" "
           "stringsize=\"128\">\n"
           "<collections>\n"
           " <parameter name=\"Version\" type=\"uint32_t\"><maximum>100</maximum><default>7</default></parameter>\n"
           " <collection name=\"Channel\" arraysize=\"4\">\n"
           "  <parameter name=\"Level\" type=\"int16_t\" arraysize=\"2\"><minimum>-1000</minimum>"
           "<maximum>100</maximum><default>-100</default></parameter>\n"
           "  <parameter name=\"Mute\" type=\"bit\" arraysize=\"3\"><maximum>1</maximum><default>0</default>"
           "</parameter>\n"
           "  <parameter name=\"Name\" type=\"string\"><maximum>16</maximum><default>Ch</default></parameter>\n"
           "  <collection name=\"Eq\" arraysize=\"2\">\n"
           "   <parameter name=\"Gain\" type=\"int8_t\"><minimum>-10</minimum><maximum>10</maximum>"
           "<default>3</default></parameter>\n"
           "  </collection>\n"
           " </collection>\n"
           " <collection name=\"Master\">\n"
           "  <parameter name=\"Level\" type=\"int16_t\"><minimum>-100</minimum><maximum>10</maximum>"
           "<default>-5</default></parameter>\n"
           " </collection>\n"
           "</collections>\n"
           "</function>\n";
}

// A second, different layout.
inline const char* setupDescriptor()
{
    // Here "Mode" is node 0 and "Port" node 1, so "Port/Gain" is an address of depth 2 that the
    // mix layout does not have.
    return "<function name=\"Setup\" collections=\"2\" parameters=\"4\" datasize=\"0\" stringsize=\"64\">\n"
           "<collections>\n"
           " <parameter name=\"Mode\" type=\"uint8_t\"><maximum>9</maximum><default>2</default></parameter>\n"
           " <collection name=\"Port\" arraysize=\"3\">\n"
           "  <parameter name=\"Gain\" type=\"int32_t\"><minimum>-50</minimum><maximum>50</maximum>"
           "<default>1</default></parameter>\n"
           " </collection>\n"
           "</collections>\n"
           "</function>\n";
}

// Counts the change events the field sends.
class CountingTrigger : public MMS::IEventFlagTrigger {
public:
    unsigned int trigger(unsigned char, unsigned int, MMS::T_TASK_LIST) override
    {
        // The counter is a plain integer, so read it from the thread that writes the field or
        // after that thread has ended.
        ++count;
        return 0;
    }
    unsigned int count = 0;
};

// Only the top bit marks a failure. Other non-zero results are successes that carry information,
// as with getKind, which returns the kind itself, so comparing with 0 would be too strict there.
inline bool failed(unsigned int rc)
{
    return (rc & 0x80000000u) != 0;
}

// A ready field with one root built from descriptor text; null on failure.
inline MMS::IField* makeField(const char* text, const char* root, MMS::IEventFlagTrigger* trigger = nullptr)
{
    // Apart from the optional trigger the field gets null for its helpers, including the lock, so
    // it is meant for use by one thread. The locking test builds its own field with a mutex
    // instead.
    MMS::Field* field = new (std::nothrow) MMS::Field(trigger, nullptr, nullptr, nullptr, nullptr);
    if (field == nullptr) {
        return nullptr;
    }
    // The lengths include the closing zero: "mms_Test" has 8 characters and is passed as 9, and
    // the root and the text get strlen plus 1 for the same reason.
    const unsigned int rc = MMS::XmlParser::Parse(field, "mms_Test", 9, root,
                                                  static_cast<unsigned int>(std::strlen(root) + 1), text,
                                                  static_cast<unsigned int>(std::strlen(text) + 1),
                                                  MMS::BUILD_OPTION_FINISH);
    if (failed(rc)) {
        // A field whose parse failed may be half built, so it is deleted here and the caller sees
        // either a finished field or null.
        delete field;
        return nullptr;
    }
    return field;
}

// Builds the address from text relative to the field's root, then sets one channel per array level
// in order, so {2, 1} on "Channel/Level" means channel 2, element 1. The result of setChVector is
// dropped; a test about bad channels has to call the address itself.
inline MMSFUNC::MMSAddress address(MMS::IField* field, const char* text, std::vector<unsigned int> channels = {})
{
    MMSFUNC::MMSAddress a(field, nullptr, text);
    // With no channels given the address keeps those it was constructed with, which lets tests
    // name the first element by text alone.
    if (!channels.empty()) {
        (void)a.setChVector(channels.data(), static_cast<unsigned int>(channels.size()));
    }
    return a;
}

// Reads from the field directly instead of through MMSAddress::getValue, so tests can check the
// outcome of an address write by a second route. The read's result code is dropped, so a failure
// shows only as an unexpected value.
inline JVariant get(MMS::IField* field, const char* text, std::vector<unsigned int> channels = {})
{
    MMSFUNC::MMSAddress a = address(field, text, channels);
    JVariant value;
    (void)field->getPrmFast(&value, nullptr, nullptr, a.addrVector(), a.chVector(), a.vectorLen(), 0, 0);
    return value;
}

// Writes with setPrmFast on the field and not with MMSAddress::setValue, the call whose rights
// check the address tests exercise. The field's own code comes back; judge it with failed().
inline unsigned int set(MMS::IField* field, const char* text, const JVariant& value,
                        std::vector<unsigned int> channels = {})
{
    MMSFUNC::MMSAddress a = address(field, text, channels);
    return field->setPrmFast(value, nullptr, a.addrVector(), a.chVector(), a.vectorLen(), 0, 1, 0, 0, nullptr);
}

inline int getInt(MMS::IField* field, const char* text, std::vector<unsigned int> channels = {})
{
    return get(field, text, channels).toInt32();
}

// Export data of a whole root (byte order option 0 host, 1 little, 2 big).
inline std::vector<unsigned char> exportRoot(MMS::IField* field, unsigned char byteOrder = 0)
{
    unsigned int size = 0;
    // The first call asks for the size so that the buffer can be allocated before the export. A
    // null address with depth 0 stands for the whole root. Failure and a size of 0 both end in an
    // empty vector.
    if (failed(field->getExportDataSize(&size, nullptr, nullptr, 0, 1)) || size == 0) {
        return {};
    }
    std::vector<unsigned char> buffer(size);
    unsigned int written = 0;
    if (failed(field->exportData(buffer.data(), &written, size, nullptr, nullptr, 0, nullptr, 0, 1, 0, byteOrder,
                                 0, 0, nullptr))) {
        return {};
    }
    // The size asked for is an upper bound for the buffer; cutting it to the bytes written keeps
    // unused zeros out of comparisons between exports.
    buffer.resize(written);
    return buffer;
}

// A link plug-in that counts its runs and lets every write go on.
class CountingPlugin : public MMS::ILinkPlugin {
public:
    unsigned int execute(const JVariant&, JVariant*, unsigned int, const unsigned int*, const unsigned int*,
                         unsigned int, MMS::ILinkReason&, MMS::MMS_PLUGIN_STRUCT*) override
    {
        ++runs;
        return 0;
    }
    unsigned int getDefault(JVariant*, unsigned int, const unsigned int*, const unsigned int*, unsigned int,
                            MMS::MMS_PLUGIN_STRUCT*) const override
    {
        // Answers failure and leaves the output value alone, so this plug-in supplies no default
        // of its own.
        return 0x80000000u;
    }
    unsigned int attached(MMS::CollectionWrapper* wrapper) override
    {
        // The wrapper is only remembered, not owned; detached() forgets it again, so
        // getCollWrapper answers null outside the time of attachment.
        m_Wrapper = wrapper;
        return 0;
    }
    unsigned int detached() override
    {
        m_Wrapper = nullptr;
        return 0;
    }
    MMS::CollectionWrapper* getCollWrapper() override { return m_Wrapper; }

    MMS::CollectionWrapper* m_Wrapper = nullptr;
    unsigned int runs = 0;
};

// A ready "Mixing" field of the mix layout whose "Master" collection carries
// the plug-in (plug-ins are attached between the link and the finish of the
// build).
inline MMS::IField* makeFieldWithPlugin(MMS::ILinkPlugin* plugin)
{
    MMS::Field* field = new (std::nothrow) MMS::Field(nullptr, nullptr, nullptr, nullptr, nullptr);
    const char* text = mixDescriptor();
    // The build stops after the link stage here, unlike in makeField, because the plug-in has to
    // be attached before finishBuild. The length 7 is "Mixing" with its closing zero.
    if (field == nullptr ||
        failed(MMS::XmlParser::Parse(field, "mms_Test", 9, "Mixing", 7, text,
                                     static_cast<unsigned int>(std::strlen(text) + 1), MMS::BUILD_OPTION_LINK))) {
        // This branch is also reached when the allocation gave null, for which delete does
        // nothing.
        delete field;
        return nullptr;
    }
    // Node 2 at the top level is "Master" in mixDescriptor, hence a path of depth 1.
    const unsigned int master[1] = {2};
    // The order matters: finishBuild runs only if the plug-in was accepted, and either failure
    // gives up the whole field.
    if (failed(field->appendPluginFast(plugin, nullptr, master, 1)) || failed(field->finishBuild(1))) {
        delete field;
        return nullptr;
    }
    return field;
}

// Fields by index with a table of descriptions; fields are owned.
class TestCollection : public MMSFUNC::FieldCollection {
public:
    ~TestCollection() override
    {
        for (MMS::IField* f : m_Fields) {
            // Indices without a field and those emptied by take() hold null, which delete accepts.
            delete f;
        }
    }
    void add(MMS::IField* field, const char* name, const char* tag, unsigned int backupKind)
    {
        // The size before the insertion becomes the entry's index, and both vectors grow together,
        // so information and field stay at the same place. Name and tag are kept as pointers and
        // must outlive the collection; literals and the static tables do.
        MMSFUNC::FieldInfo info = {static_cast<unsigned int>(m_Infos.size()), name, tag, 0, backupKind};
        m_Infos.push_back(info);
        m_Fields.push_back(field);
    }
    // Takes a field away from the collection (the index then answers null).
    MMS::IField* take(unsigned int index)
    {
        // The index must belong to an added entry, as it is not checked here. Ownership goes to
        // the caller, and the null left behind keeps the destructor from deleting the field a
        // second time.
        MMS::IField* f = m_Fields[index];
        m_Fields[index] = nullptr;
        return f;
    }
    MMS::IField* field(unsigned int index) const override
    {
        return index < m_Fields.size() ? m_Fields[index] : nullptr;
    }
    const MMSFUNC::FieldInfo* fieldInfo(unsigned int index) const override
    {
        // An unknown index gets the empty entry instead of null, so callers can read through the
        // pointer. A pointer to a real entry holds only until the next add(), which may move the
        // vector.
        return index < m_Infos.size() ? &m_Infos[index] : &m_NullInfo;
    }
    // Counts positions, including those that hold null, so a loop up to this number must still
    // test each field.
    unsigned int fieldNum() const override { return static_cast<unsigned int>(m_Fields.size()); }
    // Nothing is released here because the fields live until the destructor.
    unsigned int releaseAll() override { return 0; }

private:
    std::vector<MMS::IField*> m_Fields;
    std::vector<MMSFUNC::FieldInfo> m_Infos;
};

using TempDir = zqtest::TempDir;

// A file that cannot be opened gives an empty vector, the same as an empty file.
inline std::vector<unsigned char> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline bool writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

} // namespace mmsftest

#endif
