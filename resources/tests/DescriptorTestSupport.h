// Shared helpers of the descriptor tests: the nineteen roots, real fields
// loaded from the committed descriptor files, and a walkable copy of a
// loaded tree (names, array sizes, types and kinds).
#ifndef RESOURCES_TESTS_DESCRIPTORTESTSUPPORT_H
#define RESOURCES_TESTS_DESCRIPTORTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <new>
#include <string>
#include <vector>

#include "MMS/Core/Field.h"
#include "MMS/Parser/XmlParser/XmlParser.h"

namespace desctest {

// Loads descriptor files into real fields and copies the result into plain structures that tests
// can search and compare. A row pairs a root name with its file; loadRoot parses that file into a
// new field and hands over ownership through FieldPtr. copyTree then walks the field by index
// paths and builds a tree of Node values, which holds no pointer to the field and so may outlive
// it. Check the pointer from loadRoot before passing it to copyTree, which calls through it
// unchecked.
struct RootFile {
    const char* root;
    const char* file;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RootFile.
inline void PrintTo(const RootFile& row, std::ostream* out) { *out << row.file; }

// One row per parameter field, in field order.
inline const std::vector<RootFile>& roots()
{
    // Built once on the first call and kept until exit, so references to its rows stay valid.
    static const std::vector<RootFile> table = {
        {"Mixing", "mms_Mixing.xml"},         {"Processing", "mms_Processing.xml"},
        {"FX", "mms_FX.xml"},                 {"Setup", "mms_Setup.xml"},
        {"StaticSetup", "mms_StaticSetup.xml"}, {"Security", "mms_Security.xml"},
        {"Volatile", "mms_Volatile.xml"},     {"Status", "mms_Status.xml"},
        {"Calibration", "mms_Calibration.xml"}, {"Property", "mms_Property.xml"},
        {"SceneList", "mms_SceneList.xml"},   {"SceneStatus", "mms_SceneStatus.xml"},
        {"SceneInfo", "mms_SceneInfo.xml"},   {"PresetInfo", "mms_PresetInfo.xml"},
        {"ProjectInfo", "mms_ProjectInfo.xml"}, {"ConsoleSetup", "mms_ConsoleSetup.xml"},
        {"Diagnostics", "mms_Diagnostics.xml"}, {"ConsoleStatus", "mms_ConsoleStatus.xml"},
        {"Fading", "mms_Fading.xml"},
    };
    return table;
}

inline std::string sourceDir() { return ZQ_SOURCE_DIR; }
inline std::string descriptorDir() { return sourceDir() + "/resources/Descriptor"; }

// Only the top bit marks failure: 0x80000001 fails, while 1 passes. loadRoot is stricter and
// accepts MMSP_OK alone.
inline bool failed(unsigned int result) { return (result & 0x80000000u) != 0; }

struct FieldDeleter {
    void operator()(MMS::IField* field) const { delete field; }
};
using FieldPtr = std::unique_ptr<MMS::IField, FieldDeleter>;

inline FieldPtr newField()
{
    // The nothrow form gives a null pointer when memory runs out, so callers test the result.
    return FieldPtr(new (std::nothrow) MMS::Field(nullptr, nullptr, nullptr, nullptr, nullptr));
}

inline unsigned int loadInto(MMS::IField* field, const char* root, const char* file, MMS::BUILD_OPTION option)
{
    const std::string folder = descriptorDir();
    // Drops the four characters of the extension: "mms_Fading.xml" gives "mms_Fading".
    const std::string desc = std::string(file).substr(0, std::strlen(file) - 4);
    // Each length passed counts the terminating zero, hence the + 1.
    return MMS::XmlParser::Parse(field, desc.c_str(), static_cast<unsigned int>(desc.size() + 1), root,
                                 static_cast<unsigned int>(std::strlen(root) + 1), folder.c_str(),
                                 static_cast<unsigned int>(folder.size() + 1), file,
                                 static_cast<unsigned int>(std::strlen(file) + 1), option);
}

// A finished field holding one root loaded from its file; null when the
// load reported anything but success.
inline FieldPtr loadRoot(const RootFile& row)
{
    FieldPtr field = newField();
    if (!field || loadInto(field.get(), row.root, row.file, MMS::BUILD_OPTION_FINISH) != MMS::MMSP_OK) {
        return nullptr;
    }
    return field;
}

inline const RootFile& rowOf(const char* root)
{
    for (const RootFile& row : roots()) {
        if (std::strcmp(row.root, root) == 0) {
            return row;
        }
    }
    // An unknown root yields this row of empty strings instead of a null, and being static it can
    // be returned by reference.
    static const RootFile none = {"", ""};
    return none;
}

// A node of a loaded tree, copied out through the field's own queries.
struct Node {
    std::string name;
    unsigned int arraySize = 1;
    bool parameter = false;
    unsigned int type = 0;
    unsigned int kind = 0;
    std::vector<Node> children;

    // The pointer leads into this node's own vector, so it lasts only while the tree is alive and
    // unchanged.
    const Node* child(const std::string& childName) const
    {
        for (const Node& c : children) {
            if (c.name == childName) {
                return &c;
            }
        }
        return nullptr;
    }
    // The node at a relative path of plain names ("Fading/InputChannel/On").
    const Node* find(const std::string& path) const
    {
        const Node* at = this;
        std::size_t begin = 0;
        // For "Fading/InputChannel/On" begin takes the values 0, 7 and 20. An unknown part makes
        // the pointer null and ends the walk.
        while (at != nullptr && begin <= path.size()) {
            const std::size_t end = path.find('/', begin);
            const std::string part = path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
            at = at->child(part);
            if (end == std::string::npos) {
                break;
            }
            begin = end + 1;
        }
        return at;
    }
};

// The first depth entries of nodes are the child indices leading from the root to the current
// node: {2, 1} with depth 2 is the second child of the third child. All levels of the recursion
// share the one array.
inline void copyChildren(MMS::IField* field, const char* root, unsigned int* nodes, unsigned int depth, Node& out)
{
    unsigned int count = 0;
    if (failed(field->getNumOfChildNodesFast(&count, root, nodes, depth))) {
        return;
    }
    for (unsigned int i = 0; i < count && depth < 5; ++i) {
        nodes[depth] = i;
        Node node;
        char name[24] = {0};
        unsigned char category = 0;
        // A node that fails one of these queries is left out with its whole subtree, so a position
        // in children need not equal the field's index.
        if (failed(field->getNodeNameFast(name, root, nodes, depth + 1)) ||
            failed(field->getNodeArraySizeFast(&node.arraySize, root, nodes, depth + 1)) ||
            failed(field->getNodeCategoryFast(&category, root, nodes, depth + 1))) {
            continue;
        }
        node.name = name;
        node.parameter = category == 1;
        if (node.parameter) {
            (void)field->getPrmTypeFast(&node.type, root, nodes, depth + 1);
            (void)field->getPrmKindFast(&node.kind, root, nodes, depth + 1);
        } else {
            copyChildren(field, root, nodes, depth + 1, node);
        }
        // Stores a copy, so it must follow the recursion that fills the node's own children.
        out.children.push_back(node);
    }
    nodes[depth] = 0;
}

inline Node copyTree(MMS::IField* field, const char* root)
{
    Node top;
    top.name = root;
    unsigned int nodes[5] = {0};
    copyChildren(field, root, nodes, 0, top);
    return top;
}

}  // namespace desctest

#endif  // RESOURCES_TESTS_DESCRIPTORTESTSUPPORT_H
