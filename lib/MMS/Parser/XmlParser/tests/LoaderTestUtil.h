// Shared helpers of the descriptor loader tests: a real field without lock
// object, the fixture folder, and small readers of the built tree.
#ifndef MMS_PARSER_XMLPARSER_TESTS_LOADERTESTUTIL_H
#define MMS_PARSER_XMLPARSER_TESTS_LOADERTESTUTIL_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "MMS/Core/Field.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "jlib/JVariant.h"

namespace loadertest {

struct FieldDeleter {
    void operator()(MMS::Field* field) const { delete field; }
};
using FieldPtr = std::unique_ptr<MMS::Field, FieldDeleter>;

inline FieldPtr makeField()
{
    return FieldPtr(new (std::nothrow) MMS::Field(nullptr, nullptr, nullptr, nullptr, nullptr));
}

// CTest names the folder, and so does the build for a run outside it: a
// build with relative source paths cannot use __FILE__.
inline std::string dataDir()
{
    const char* fromCTest = std::getenv("ZQ_TEST_DATA");
    if (fromCTest != nullptr && *fromCTest != '\0') {
        return fromCTest;
    }
    return ZQ_TEST_DATA_DIR;
}

inline unsigned int parseText(MMS::IField* field, const std::string& text, const char* root = "Mixing",
                              MMS::BUILD_OPTION option = MMS::BUILD_OPTION_FINISH)
{
    return MMS::XmlParser::Parse(field, "mms_Test", 9, root, static_cast<unsigned int>(std::strlen(root) + 1),
                                 text.c_str(), static_cast<unsigned int>(text.size() + 1), option);
}

inline unsigned int parseFile(MMS::IField* field, const std::string& folder, const std::string& file,
                              const char* root = "Mixing", MMS::BUILD_OPTION option = MMS::BUILD_OPTION_FINISH)
{
    return MMS::XmlParser::Parse(field, "mms_Test", 9, root, static_cast<unsigned int>(std::strlen(root) + 1),
                                 folder.c_str(), static_cast<unsigned int>(folder.size() + 1), file.c_str(),
                                 static_cast<unsigned int>(file.size() + 1), option);
}

// Fast address of a node by its string address (relative to the top collection).
inline std::vector<unsigned int> fastAddr(MMS::IField* field, const char* root, const char* address)
{
    unsigned int nodes[5] = {0};
    unsigned int depth = 0;
    const unsigned int result = field->cnvStrToFastAddr(nodes, &depth, 5, root, address,
                                                        static_cast<unsigned int>(std::strlen(address) + 1));
    if ((result & 0x80000000u) != 0) {
        return {};
    }
    return std::vector<unsigned int>(nodes, nodes + depth);
}

inline bool hasNode(MMS::IField* field, const char* root, const char* address)
{
    return !fastAddr(field, root, address).empty();
}

// The whole root's export data (tags and values), empty on failure.
inline std::vector<unsigned char> exportRoot(MMS::IField* field, const char* root)
{
    unsigned int size = 0;
    if ((field->getExportDataSizeFast(&size, root, nullptr, 0, 1) & 0x80000000u) != 0 || size == 0) {
        return {};
    }
    std::vector<unsigned char> buffer(size);
    unsigned int written = 0;
    unsigned char setTag = 0;
    if ((field->exportDataFast(buffer.data(), &written, size, root, nullptr, nullptr, 0, 1, 0, 0, 0, 0, &setTag) &
         0x80000000u) != 0) {
        return {};
    }
    buffer.resize(written);
    return buffer;
}

}  // namespace loadertest

#endif  // MMS_PARSER_XMLPARSER_TESTS_LOADERTESTUTIL_H
