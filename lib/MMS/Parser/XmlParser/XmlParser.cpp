// Descriptor loading: drives Expat over a file or a text in fixed pieces and
// lets the handler build the root.
#include "MMS/Parser/XmlParser/XmlParser.h"

#include <expat.h>

#include <cstring>

#include "MMS/Core/IField.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Parser/XmlParser/ParseHandler.h"
#include "jlib/JVariant.h"
#include "jlib/jlib_log.h"
#include "jlib/jlib_util.h"

namespace MMS {

namespace {

const unsigned int kReaderInvalidArgument = 0x80000001u;
const unsigned int kReaderSyntax = 0x80000002u;
// mmsFileOpen: read an existing file.
const unsigned int kOpenReadExisting = 3;

bool failed(unsigned int result)
{
    return (result & 0x80000000u) != 0;
}

void XMLCALL onStartElement(void* user, const XML_Char* name, const XML_Char** attributes)
{
    static_cast<Parser::ParseHandler*>(user)->startElement(name, attributes);
}

void XMLCALL onEndElement(void* user, const XML_Char* name)
{
    static_cast<Parser::ParseHandler*>(user)->endElement(name);
}

void XMLCALL onCharacters(void* user, const XML_Char* text, int length)
{
    static_cast<Parser::ParseHandler*>(user)->characters(text, length);
}

XML_Parser createParser(Parser::ParseHandler& handler)
{
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (parser == nullptr) {
        return nullptr;
    }
    XML_SetUserData(parser, &handler);
    XML_SetElementHandler(parser, onStartElement, onEndElement);
    XML_SetCharacterDataHandler(parser, onCharacters);
    handler.setLocator(parser);
    return parser;
}

// One piece into Expat: 0, or 0x80010010 for malformed XML or an error that ends the load.
unsigned int parsePiece(XML_Parser parser, Parser::ParseHandler& handler, const char* data, unsigned int size,
                        bool last)
{
    if (XML_Parse(parser, data, static_cast<int>(size), last ? 1 : 0) == XML_STATUS_ERROR) {
        J_DEVICELOG("[E] MMS::XmlParser::Parse - descriptor of root \"%s\" is not well formed: %s (line %u)\n",
                    handler.getRootName(), XML_ErrorString(XML_GetErrorCode(parser)),
                    static_cast<unsigned int>(XML_GetCurrentLineNumber(parser)));
        return MMSP_E_PARSE;
    }
    return handler.getError() != 0 ? MMSP_E_PARSE : MMSP_OK;
}

// The end of every load once the document was started: the closing build
// step runs even after an error; its result counts only when none came before.
unsigned int finishLoad(Parser::ParseHandler& handler, unsigned int result)
{
    if (failed(result)) {
        handler.setImportantError(result);
    }
    const unsigned int end = handler.endDocument();
    return failed(result) ? result : end;
}

}  // namespace

unsigned int cnvStrToNum(const char* text, unsigned int size, JVariant* value, unsigned int* kind)
{
    if (kind == nullptr) {
        return MMSP_E_PARAM;
    }
    CATEGORY_JLIB_TYPE category = JLIB_TYPE_UNSIGNED;
    const unsigned int result = jlib_str2JVariant(value, &category, text, size);
    if (failed(result)) {
        if (result == kReaderInvalidArgument) {
            return MMSP_E_PARAM;
        }
        return result == kReaderSyntax ? MMSP_E_INVALID : 0x80000000u;
    }
    switch (category) {
    case JLIB_TYPE_SIGNED:
        *kind = NUMBER_NEGATIVE;
        break;
    case JLIB_TYPE_FLOAT:
        *kind = NUMBER_REAL;
        break;
    case JLIB_TYPE_UNSIGNED:
    default:
        *kind = NUMBER_UNSIGNED;
        break;
    }
    return MMSP_OK;
}

unsigned int isIllegalName(const char* name, unsigned int length)
{
    if (name == nullptr || length == 0) {
        return MMSP_E_PARAM;
    }
    if (name[0] == '\0') {
        return MMSP_E_INVALID;
    }
    for (unsigned int i = 0; i < length && name[i] != '\0'; ++i) {
        if (name[i] == '/' || name[i] == ' ' || name[i] == '\t') {
            return MMSP_E_INVALID;
        }
    }
    return MMSP_OK;
}

unsigned int XmlParser::Parse(IField* field, const char* descName, unsigned int descNameSize, const char* rootName,
                              unsigned int rootNameSize, const char* folder, unsigned int folderSize,
                              const char* fileName, unsigned int fileNameSize, BUILD_OPTION option)
{
    if (field == nullptr || rootName == nullptr || rootNameSize == 0 || folder == nullptr || folderSize == 0 ||
        fileName == nullptr || fileNameSize == 0) {
        return MMSP_E_PARAM;
    }
    Parser::ParseHandler handler(field, descName, descNameSize, rootName, rootNameSize, option);
    XML_Parser parser = createParser(handler);
    if (parser == nullptr) {
        return MMSP_E_NOMEM;
    }

    const unsigned int folderLength = mmsStrnlen(folder, folderSize);
    const unsigned int fileLength = mmsStrnlen(fileName, fileNameSize);
    const unsigned long long pathSize = static_cast<unsigned long long>(folderLength) + fileLength + 2u;
    char* path = pathSize <= 0xFFFFFFFFull ? static_cast<char*>(mmsMalloc(static_cast<unsigned int>(pathSize)))
                                           : nullptr;
    if (path == nullptr) {
        XML_ParserFree(parser);
        return MMSP_E_NOMEM;
    }
    std::memcpy(path, folder, folderLength);
    path[folderLength] = '/';
    std::memcpy(path + folderLength + 1, fileName, fileLength);
    path[folderLength + 1 + fileLength] = '\0';

    T_MMS_FILE* file = nullptr;
    if (failed(mmsFileOpen(&file, path, kOpenReadExisting))) {
        J_DEVICELOG("[E] MMS::XmlParser::Parse - cannot open the descriptor [%s]\n", path);
        mmsFree(path);
        XML_ParserFree(parser);
        return MMSP_E_OPEN;
    }

    (void)handler.startDocument();
    unsigned int result = MMSP_OK;
    char piece[kChunkSize];
    for (;;) {
        unsigned int count = 0;
        if (failed(mmsFileRead(piece, &count, kChunkSize, file)) || count > kChunkSize) {
            J_DEVICELOG("[E] MMS::XmlParser::Parse - cannot read the descriptor [%s]\n", path);
            result = MMSP_E_PARSE;
            break;
        }
        // A short piece (an empty one too) is the last one.
        const bool last = count < kChunkSize;
        result = parsePiece(parser, handler, piece, count, last);
        if (failed(result) || last) {
            break;
        }
    }
    result = finishLoad(handler, result);

    XML_ParserFree(parser);
    (void)mmsFileClose(file);
    mmsFree(path);
    return result;
}

unsigned int XmlParser::Parse(IField* field, const char* descName, unsigned int descNameSize, const char* rootName,
                              unsigned int rootNameSize, const char* text, unsigned int textSize,
                              BUILD_OPTION option)
{
    if (field == nullptr || rootName == nullptr || rootNameSize == 0 || text == nullptr || textSize == 0) {
        return MMSP_E_PARAM;
    }
    Parser::ParseHandler handler(field, descName, descNameSize, rootName, rootNameSize, option);
    XML_Parser parser = createParser(handler);
    if (parser == nullptr) {
        return MMSP_E_NOMEM;
    }

    (void)handler.startDocument();
    unsigned int result = MMSP_OK;
    unsigned int offset = 0;
    unsigned int remaining = textSize;
    for (;;) {
        unsigned int count = remaining < kChunkSize ? remaining : kChunkSize;
        bool last = remaining <= kChunkSize;
        // A zero byte ends the text.
        const void* zero = std::memchr(text + offset, 0, count);
        if (zero != nullptr) {
            count = static_cast<unsigned int>(static_cast<const char*>(zero) - (text + offset));
            last = true;
        }
        result = parsePiece(parser, handler, text + offset, count, last);
        if (failed(result) || last) {
            break;
        }
        offset += count;
        remaining -= count;
    }
    result = finishLoad(handler, result);

    XML_ParserFree(parser);
    return result;
}

}  // namespace MMS
