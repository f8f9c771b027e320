// Descriptor XML loader: builds one root of a parameter field from a
// descriptor (a `function` element with nested collections and parameters),
// read from a file or from text in memory, with Expat in push mode.
#ifndef MMS_PARSER_XMLPARSER_XMLPARSER_H
#define MMS_PARSER_XMLPARSER_XMLPARSER_H

class JVariant;

namespace MMS {

class IField;

// What the loader does with the field's build phase besides adding nodes.
enum BUILD_OPTION {
    BUILD_OPTION_NONE = 0,    // only create the root and add its nodes
    BUILD_OPTION_START = 1,   // also startBuild when `function` starts
    BUILD_OPTION_LINK = 2,    // as 1, and linkBuild(1) at the end of the document
    BUILD_OPTION_FINISH = 3   // as 1, and finishBuild(1) at the end of the document
};

// Result codes of the loader.
constexpr unsigned int MMSP_OK = 0x00000000u;
constexpr unsigned int MMSP_E_PARAM = 0x80010000u;    // null or empty argument; field said invalid argument
constexpr unsigned int MMSP_E_PARSE = 0x80010010u;    // malformed XML, read failure, `function` failed
constexpr unsigned int MMSP_E_FIELD = 0x80010011u;    // other field failure
constexpr unsigned int MMSP_E_INVALID = 0x80010012u;  // invalid name, type, number or text; node left out
constexpr unsigned int MMSP_E_OPEN = 0x80010020u;     // the file does not open
constexpr unsigned int MMSP_E_NOMEM = 0x80010080u;    // no parser, no memory

// Number kinds of cnvStrToNum.
enum CATEGORY_NUMBER {
    NUMBER_NEGATIVE = 0,  // negative integer, a signed 32-bit JVariant
    NUMBER_UNSIGNED = 1,  // non-negative integer, an unsigned 32-bit JVariant
    NUMBER_STRING = 2,    // text; never produced by the number reader
    NUMBER_REAL = 3       // real number, a float JVariant
};

// Reads a number text (up to size bytes or its terminator) into value and
// tells its kind. 0, 0x80010000 (null kind, null text, size 0), 0x80010012
// (not a number; blanks included), 0x80000000 (other reader failure).
unsigned int cnvStrToNum(const char* text, unsigned int size, JVariant* value, unsigned int* kind);

// 0 when the first length characters (up to a terminator) are not empty and
// hold no "/", space or tab; 0x80010012 otherwise; 0x80010000 for null or 0.
unsigned int isIllegalName(const char* name, unsigned int length);

class XmlParser {
public:
    // Every text comes with the size of its buffer (length plus one).
    // Loads folder + "/" + file.
    static unsigned int Parse(IField* field, const char* descName, unsigned int descNameSize, const char* rootName,
                              unsigned int rootNameSize, const char* folder, unsigned int folderSize,
                              const char* fileName, unsigned int fileNameSize, BUILD_OPTION option);
    // Loads descriptor text held in memory; it ends at its size or its first zero byte.
    static unsigned int Parse(IField* field, const char* descName, unsigned int descNameSize, const char* rootName,
                              unsigned int rootNameSize, const char* text, unsigned int textSize,
                              BUILD_OPTION option);

    // Bytes handed to Expat at a time.
    static const unsigned int kChunkSize = 256;
};

}  // namespace MMS

#endif  // MMS_PARSER_XMLPARSER_XMLPARSER_H
