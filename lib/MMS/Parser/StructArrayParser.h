// Builds one root of a parameter field from node records compiled into a
// program instead of from a descriptor file: a flat list of collections
// under the top collection, each followed by its parameters.
#ifndef MMS_PARSER_STRUCTARRAYPARSER_H
#define MMS_PARSER_STRUCTARRAYPARSER_H

class JVariant;

namespace MMS {

class IField;

// One node record.
struct NodeStruct {
    const char* name;          // 1 to 23 characters
    unsigned int arraySize;    // not 0
    unsigned int category;     // 0 collection, 1 parameter
    unsigned int type;         // 0x001, 0x002, 0x004, 0x101, 0x102, 0x104 or 0x201
    const char* minimum;       // numbers as text; for a string: unused
    const char* maximum;       // for a string: its longest length
    const char* defaultValue;  // for a string: its initial text
    const char* step;
    const char* unit;          // at most 4 characters; null or empty: no unit
};

class StructArrayParser {
public:
    static const unsigned int kCategoryCollection = 0;
    static const unsigned int kCategoryParameter = 1;
    // Number and default texts are read from at most this many characters.
    static const unsigned int kTextSize = 24;
    static const unsigned int kUnitLength = 4;

    StructArrayParser() {}
    virtual ~StructArrayParser() {}

    // Starts the build, creates the root (its top collection bears the root
    // name), adds the nodes and always finishes the build.
    // 0, 0x80010000 invalid argument, 0x80010010 unreadable number text,
    // 0x80010011 field failure, 0x80010012 invalid record or value, or
    // another field code passed through.
    unsigned int createMms(IField* field, const char* rootName, unsigned int rootNameSize, const NodeStruct* nodes,
                           unsigned int count);
    // The second array follows the first, again starting under the top collection.
    unsigned int createMms(IField* field, const char* rootName, unsigned int rootNameSize, const NodeStruct* nodes,
                           unsigned int count, const NodeStruct* nodes2, unsigned int count2);

    // Adds up collections, parameters and string pool bytes of the records.
    unsigned int countParams(const NodeStruct* nodes, unsigned int count, unsigned int* collections,
                             unsigned int* parameters, unsigned int* stringSize);
    unsigned int countStringSize(const NodeStruct& node);
    unsigned int createMmsCore(IField* field, const char* rootName, const NodeStruct* nodes, unsigned int count);
    unsigned int validate(const NodeStruct* node);
    unsigned int appendCollection(IField* field, const char* rootName, const NodeStruct& node, unsigned int* index);
    unsigned int appendParameter(IField* field, const char* rootName, unsigned int collection,
                                 const NodeStruct& node);
    unsigned int appendStringParameter(IField* field, const char* rootName, unsigned int collection,
                                       const NodeStruct& node);
    unsigned int appendNumericParameter(IField* field, const char* rootName, unsigned int collection,
                                        const NodeStruct& node);
    // 0 when the value of this number kind fits the type (a step: also at least 1), else 0x80010012.
    unsigned int validateNumericParameter(const JVariant& value, unsigned int kind, unsigned int type, bool step);
    unsigned int toMmspError(unsigned int code);

private:
    unsigned int buildRoot(IField* field, const char* rootName, unsigned int rootNameSize, const NodeStruct* nodes,
                           unsigned int count, const NodeStruct* nodes2, unsigned int count2);
};

}  // namespace MMS

#endif  // MMS_PARSER_STRUCTARRAYPARSER_H
