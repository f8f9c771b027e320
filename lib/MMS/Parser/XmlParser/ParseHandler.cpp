// Element handling of the descriptor loader.
#include "MMS/Parser/XmlParser/ParseHandler.h"

#include <expat.h>

#include <cstring>

#include "MMS/Core/IField.h"
#include "MMS/Core/MMSCommon.h"
#include "jlib/jlib_log.h"

namespace MMS {
namespace Parser {

namespace {

const unsigned int kFieldPartial = 0x80000005u;
const unsigned int kFieldWrongState = 0x80000004u;
const unsigned char kStatusBuilding = 1;
const unsigned char kStatusReady = 2;
// Collections may open at depths 0 to 3, so parameters reach depth 4.
const unsigned int kMaxCollectionDepth = 3;
// interpretAttribute: the attribute does not apply to this type.
const unsigned int kAttribIgnored = 1;

struct TypeKeyword {
    const char* keyword;
    unsigned int code;
};

const TypeKeyword kTypes[] = {
    {"uint8_t", 0x101}, {"uint16_t", 0x102}, {"uint32_t", 0x104}, {"int8_t", 0x001}, {"int16_t", 0x002},
    {"int32_t", 0x004}, {"string", 0x201},   {"float", 0x304},    {"double", 0x304}, {"bit", 0x100},
};

const char* const kAttribNames[] = {"minimum", "maximum", "default", "step", "nominal", "unit", "scaling", "kind"};

const unsigned int kTypeString = 0x201;

bool failed(unsigned int result)
{
    return (result & 0x80000000u) != 0;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Field results in loader codes.
unsigned int mapFieldResult(unsigned int result)
{
    if (!failed(result)) {
        return MMSP_OK;
    }
    switch (result & 0xFFu) {
    case 2:
        return MMSP_E_PARAM;
    case 3:
        return MMSP_E_NOMEM;
    default:
        return MMSP_E_FIELD;
    }
}

const char* findAttribute(const char** attributes, const char* key)
{
    if (attributes == nullptr) {
        return nullptr;
    }
    for (; attributes[0] != nullptr && attributes[1] != nullptr; attributes += 2) {
        if (std::strcmp(attributes[0], key) == 0) {
            return attributes[1];
        }
    }
    return nullptr;
}

// A node name without blanks at its ends, 1 to 23 characters, no "/" or blank inside.
bool readName(const char* value, char* out)
{
    out[0] = '\0';
    if (value == nullptr) {
        return false;
    }
    std::size_t begin = 0;
    std::size_t end = std::strlen(value);
    while (begin < end && isBlank(value[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(value[end - 1])) {
        --end;
    }
    const std::size_t length = end - begin;
    if (length == 0 || length >= ParseHandler::kNameSize) {
        return false;
    }
    if (isIllegalName(value + begin, static_cast<unsigned int>(length)) != 0) {
        return false;
    }
    std::memcpy(out, value + begin, length);
    out[length] = '\0';
    return true;
}

// Counts and sizes: anything but a non-negative integer counts as 0.
unsigned int readCount(const char** attributes, const char* key)
{
    const char* value = findAttribute(attributes, key);
    if (value == nullptr) {
        return 0;
    }
    JVariant number;
    unsigned int kind = NUMBER_STRING;
    const std::size_t length = std::strlen(value);
    if (length >= 0xFFFFFFFFu) {
        return 0;
    }
    if (failed(cnvStrToNum(value, static_cast<unsigned int>(length + 1), &number, &kind)) ||
        kind != NUMBER_UNSIGNED) {
        return 0;
    }
    return number.toUInt32();
}

bool readType(const char* value, unsigned int* type)
{
    if (value == nullptr) {
        return false;
    }
    for (const TypeKeyword& entry : kTypes) {
        if (std::strcmp(value, entry.keyword) == 0) {
            *type = entry.code;
            return true;
        }
    }
    return false;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// "DD.DD.DD", optionally followed by one space and one letter (kept);
// anything after the letter is ignored. out holds 11 bytes.
bool readVersion(const char* value, char* out)
{
    if (value == nullptr) {
        return false;
    }
    while (isBlank(*value)) {
        ++value;
    }
    // Checked in order, so the terminator stops the walk.
    for (unsigned int i = 0; i < 8; ++i) {
        const bool ok = (i == 2 || i == 5) ? value[i] == '.' : isDigit(value[i]);
        if (!ok) {
            return false;
        }
    }
    unsigned int keep = 0;
    if (value[8] == '\0') {
        keep = 8;
    } else if (value[8] == ' ' && isLetter(value[9])) {
        keep = 10;
    } else {
        return false;
    }
    std::memcpy(out, value, keep);
    out[keep] = '\0';
    return true;
}

// Whether a number of this kind may be an attribute of a parameter of this type.
bool fitsType(unsigned int kind, unsigned int type)
{
    switch (type) {
    case 0x001:
    case 0x002:
    case 0x004:
        return kind == NUMBER_NEGATIVE || kind == NUMBER_UNSIGNED;
    case 0x100:
    case 0x101:
    case 0x102:
    case 0x104:
        return kind == NUMBER_UNSIGNED;
    case 0x304:
        return kind == NUMBER_REAL;
    default:
        return false;
    }
}

// Names in log lines: at most 40 characters of what the descriptor gave.
const unsigned int kShownNameSize = 41;

void cutForLog(char* out, const char* name)
{
    const unsigned int length = name != nullptr ? mmsStrnlen(name, kShownNameSize - 1) : 0;
    if (length != 0) {
        std::memcpy(out, name, length);
    }
    out[length] = '\0';
}

void copyName(char* out, const char* text, unsigned int size)
{
    std::memset(out, 0, ParseHandler::kNameSize);
    if (text == nullptr || size == 0) {
        return;
    }
    const unsigned int bound = size < ParseHandler::kNameSize - 1 ? size : ParseHandler::kNameSize - 1;
    std::memcpy(out, text, mmsStrnlen(text, bound));
}

}  // namespace

ParseHandler::ParseHandler(IField* field, const char* descName, unsigned int descNameSize, const char* rootName,
                           unsigned int rootNameSize, BUILD_OPTION option)
    : m_pField(field),
      m_Depth(0),
      m_State(STATE_BEFORE_FUNCTION),
      m_SavedState(STATE_BEFORE_FUNCTION),
      m_IgnoreNest(0),
      m_ImportantError(0),
      m_Option(option),
      m_FunctionSeen(false),
      m_NodeErrors(0),
      m_pLocator(nullptr)
{
    copyName(m_DescName, descName, descNameSize);
    copyName(m_RootName, rootName, rootNameSize);
    std::memset(m_NodeIndex, 0, sizeof(m_NodeIndex));
    initPrmInfo();
}

void ParseHandler::initPrmInfo()
{
    m_Prm.target = T_PRM_INFO::PRM_ATTRIB_MIN;
    m_Prm.readFlags = 0;
    std::memset(m_Prm.text, 0, sizeof(m_Prm.text));
    m_Prm.textLength = 0;
    std::memset(m_Prm.name, 0, sizeof(m_Prm.name));
    m_Prm.type = 0;
    m_Prm.arraySize = 1;
    m_Prm.minimum = 0;
    m_Prm.maximum = 0;
    m_Prm.defaultValue = 0;
    m_Prm.step = 0;
    m_Prm.nominal = 0;
    std::memset(m_Prm.unit, 0, sizeof(m_Prm.unit));
    m_Prm.scaling = 1;
    m_Prm.kind = 0;
}

unsigned int ParseHandler::startDocument()
{
    m_ImportantError = 0;
    return MMSP_OK;
}

void ParseHandler::setImportantError(unsigned int code)
{
    // The first one tells the cause.
    if (m_ImportantError == 0) {
        m_ImportantError = code;
    }
}

void ParseHandler::enterIgnoringState()
{
    m_SavedState = m_State;
    m_State = STATE_IGNORING;
    m_IgnoreNest = 1;
}

void ParseHandler::exitIgnoringState()
{
    m_State = m_SavedState;
    m_IgnoreNest = 0;
}

unsigned int ParseHandler::getTargetFromElmName(const char* name, T_PRM_INFO::CATEGORY_PRM_ATTRIB* target)
{
    if (name == nullptr || target == nullptr) {
        return 0x80000000u;
    }
    for (unsigned int i = 0; i < sizeof(kAttribNames) / sizeof(kAttribNames[0]); ++i) {
        if (std::strcmp(name, kAttribNames[i]) == 0) {
            *target = static_cast<T_PRM_INFO::CATEGORY_PRM_ATTRIB>(i);
            return 0;
        }
    }
    return 0x80000000u;
}

unsigned int ParseHandler::currentLine() const
{
    if (m_pLocator == nullptr) {
        return 0;
    }
    return static_cast<unsigned int>(XML_GetCurrentLineNumber(static_cast<XML_Parser>(m_pLocator)));
}

void ParseHandler::nodeFailed(const char* kind, const char* name, unsigned int fieldResult, const char* reason)
{
    ++m_NodeErrors;
    char shown[kShownNameSize];
    cutForLog(shown, name);
    J_DEVICELOG("[E] MMS::Parser::ParseHandler - %s \"%s\" left out of root \"%s\" (line %u): %s (0x%08X)\n", kind,
                shown, m_RootName, currentLine(), reason, fieldResult);
}

void ParseHandler::startElement(const char* name, const char** attributes)
{
    if (name == nullptr) {
        name = "";
    }
    switch (m_State) {
    case STATE_IGNORING:
        ++m_IgnoreNest;
        break;
    case STATE_BEFORE_FUNCTION:
        if (std::strcmp(name, "function") == 0) {
            startFunction(attributes);
        } else {
            enterIgnoringState();
        }
        break;
    case STATE_IN_FUNCTION:
        if (std::strcmp(name, "collections") == 0) {
            m_State = STATE_IN_COLLECTIONS;
        } else {
            enterIgnoringState();
        }
        break;
    case STATE_IN_COLLECTIONS:
        if (std::strcmp(name, "collection") == 0) {
            startCollection(attributes);
        } else if (std::strcmp(name, "parameter") == 0) {
            startParameter(attributes);
        } else {
            enterIgnoringState();
        }
        break;
    case STATE_IN_PARAMETER: {
        T_PRM_INFO::CATEGORY_PRM_ATTRIB target = T_PRM_INFO::PRM_ATTRIB_MIN;
        if (getTargetFromElmName(name, &target) == 0) {
            m_Prm.target = target;
            m_Prm.textLength = 0;
            m_Prm.text[0] = '\0';
            m_State = STATE_IN_ATTRIBUTE;
        } else {
            enterIgnoringState();
        }
        break;
    }
    case STATE_IN_ATTRIBUTE:
    default:
        enterIgnoringState();
        break;
    }
}

void ParseHandler::startFunction(const char** attributes)
{
    m_FunctionSeen = true;
    const char* rawName = findAttribute(attributes, "name");
    char topName[kNameSize];
    if (!readName(rawName, topName)) {
        char shown[kShownNameSize];
        cutForLog(shown, rawName);
        J_DEVICELOG("[E] MMS::Parser::ParseHandler - function \"%s\" of root \"%s\" has an invalid name\n", shown,
                    m_RootName);
        setImportantError(MMSP_E_INVALID);
        enterIgnoringState();
        return;
    }
    const unsigned int collections = readCount(attributes, "collections");
    const unsigned int parameters = readCount(attributes, "parameters");
    (void)readCount(attributes, "datasize");  // the roots size their value memory themselves
    const unsigned int stringSize = readCount(attributes, "stringsize");
    char version[11];
    const bool hasVersion = readVersion(findAttribute(attributes, "version"), version);

    const char* step = nullptr;
    unsigned int result = MMSP_OK;
    if (m_Option != BUILD_OPTION_NONE) {
        result = m_pField->startBuild();
        step = "startBuild";
    }
    if (!failed(result)) {
        result = m_pField->createRoot(m_RootName, topName, collections, parameters, stringSize);
        step = "createRoot";
    }
    if (!failed(result)) {
        result = m_pField->setDescName(m_RootName, m_DescName);
        step = "setDescName";
    }
    if (failed(result)) {
        J_DEVICELOG("[E] MMS::Parser::ParseHandler - function \"%s\" of root \"%s\": %s failed (0x%08X)\n", topName,
                    m_RootName, step, result);
        setImportantError(mapFieldResult(result));
        enterIgnoringState();
        return;
    }
    if (hasVersion) {
        (void)m_pField->setDescVersion(m_RootName, version);
    }
    m_Depth = 0;
    m_State = STATE_IN_FUNCTION;
}

void ParseHandler::startCollection(const char** attributes)
{
    const char* rawName = findAttribute(attributes, "name");
    char name[kNameSize];
    if (!readName(rawName, name)) {
        nodeFailed("collection", rawName, MMSP_E_INVALID, "invalid name");
        enterIgnoringState();
        return;
    }
    unsigned int arraySize = readCount(attributes, "arraysize");
    if (arraySize == 0) {
        arraySize = 1;
    }
    if (m_Depth > kMaxCollectionDepth) {
        nodeFailed("collection", name, MMSP_E_INVALID, "nested too deep");
        enterIgnoringState();
        return;
    }
    unsigned int index = 0;
    const unsigned int result = m_pField->addCollectionFast(&index, m_RootName, m_NodeIndex, m_Depth, name, arraySize);
    if (failed(result)) {
        nodeFailed("collection", name, result, "addCollectionFast failed");
        enterIgnoringState();
        return;
    }
    m_NodeIndex[m_Depth] = index;
    ++m_Depth;
}

void ParseHandler::startParameter(const char** attributes)
{
    initPrmInfo();
    const char* rawName = findAttribute(attributes, "name");
    if (!readName(rawName, m_Prm.name)) {
        nodeFailed("parameter", rawName, MMSP_E_INVALID, "invalid name");
        enterIgnoringState();
        return;
    }
    if (!readType(findAttribute(attributes, "type"), &m_Prm.type)) {
        nodeFailed("parameter", m_Prm.name, MMSP_E_INVALID, "missing or unknown type");
        initPrmInfo();
        enterIgnoringState();
        return;
    }
    m_Prm.arraySize = readCount(attributes, "arraysize");
    if (m_Prm.arraySize == 0) {
        m_Prm.arraySize = 1;
    }
    m_State = STATE_IN_PARAMETER;
}

void ParseHandler::characters(const char* text, int length)
{
    if (m_State != STATE_IN_ATTRIBUTE || text == nullptr || length <= 0) {
        return;
    }
    // Longer texts are cut to 255 characters.
    const unsigned int room = kTextSize - 1 - m_Prm.textLength;
    const unsigned int take = static_cast<unsigned int>(length) < room ? static_cast<unsigned int>(length) : room;
    std::memcpy(m_Prm.text + m_Prm.textLength, text, take);
    m_Prm.textLength += take;
    m_Prm.text[m_Prm.textLength] = '\0';
}

void ParseHandler::endElement(const char* name)
{
    if (name == nullptr) {
        name = "";
    }
    switch (m_State) {
    case STATE_IGNORING:
        if (m_IgnoreNest > 0) {
            --m_IgnoreNest;
        }
        if (m_IgnoreNest == 0) {
            exitIgnoringState();
        }
        break;
    case STATE_IN_ATTRIBUTE:
        endAttribute();
        break;
    case STATE_IN_PARAMETER:
        if (std::strcmp(name, "parameter") == 0) {
            endParameter();
        }
        break;
    case STATE_IN_COLLECTIONS:
        if (std::strcmp(name, "collection") == 0) {
            if (m_Depth > 0) {
                --m_Depth;
            }
        } else if (std::strcmp(name, "collections") == 0 && m_Depth == 0) {
            m_State = STATE_BEFORE_FUNCTION;
        }
        break;
    case STATE_IN_FUNCTION:
        if (std::strcmp(name, "function") == 0) {
            m_State = STATE_BEFORE_FUNCTION;
        }
        break;
    case STATE_BEFORE_FUNCTION:
    default:
        break;
    }
}

unsigned int ParseHandler::interpretAttribute()
{
    const bool isString = (m_Prm.type == kTypeString);
    JVariant number;
    unsigned int kind = NUMBER_STRING;
    const unsigned int size = m_Prm.textLength + 1;

    // A number that fits the parameter's type; nonNegative also refuses negative reals.
    auto readNumber = [&](JVariant& out, bool nonNegative) -> unsigned int {
        if (failed(cnvStrToNum(m_Prm.text, size, &number, &kind)) || !fitsType(kind, m_Prm.type)) {
            return MMSP_E_INVALID;
        }
        if (nonNegative && (kind == NUMBER_NEGATIVE || (kind == NUMBER_REAL && number.toFloat() < 0.0f))) {
            return MMSP_E_INVALID;
        }
        out = number;
        return MMSP_OK;
    };
    auto readUnsigned = [&](unsigned int* out) -> unsigned int {
        if (failed(cnvStrToNum(m_Prm.text, size, &number, &kind)) || kind != NUMBER_UNSIGNED) {
            return MMSP_E_INVALID;
        }
        *out = number.toUInt32();
        return MMSP_OK;
    };
    auto readText = [&](JVariant& out) -> unsigned int {
        return failed(out.setString(m_Prm.text, size)) ? MMSP_E_INVALID : MMSP_OK;
    };

    switch (m_Prm.target) {
    case T_PRM_INFO::PRM_ATTRIB_MIN:
        return isString ? kAttribIgnored : readNumber(m_Prm.minimum, false);
    case T_PRM_INFO::PRM_ATTRIB_MAX:
        if (isString) {
            // The longest text.
            if (failed(cnvStrToNum(m_Prm.text, size, &number, &kind)) || kind != NUMBER_UNSIGNED) {
                return MMSP_E_INVALID;
            }
            m_Prm.maximum = number;
            return MMSP_OK;
        }
        return readNumber(m_Prm.maximum, false);
    case T_PRM_INFO::PRM_ATTRIB_DEF:
        return isString ? readText(m_Prm.defaultValue) : readNumber(m_Prm.defaultValue, false);
    case T_PRM_INFO::PRM_ATTRIB_STEP:
        return isString ? kAttribIgnored : readNumber(m_Prm.step, true);
    case T_PRM_INFO::PRM_ATTRIB_NOMINAL:
        return isString ? readText(m_Prm.nominal) : readNumber(m_Prm.nominal, false);
    case T_PRM_INFO::PRM_ATTRIB_UNIT: {
        const unsigned int keep = m_Prm.textLength < kNameSize - 1 ? m_Prm.textLength : kNameSize - 1;
        std::memset(m_Prm.unit, 0, sizeof(m_Prm.unit));
        std::memcpy(m_Prm.unit, m_Prm.text, keep);
        return MMSP_OK;
    }
    case T_PRM_INFO::PRM_ATTRIB_SCALING:
        return readUnsigned(&m_Prm.scaling);
    case T_PRM_INFO::PRM_ATTRIB_KIND:
        return readUnsigned(&m_Prm.kind);
    default:
        return MMSP_E_INVALID;
    }
}

void ParseHandler::endAttribute()
{
    const unsigned int bit = 1u << static_cast<unsigned int>(m_Prm.target);
    // A repeated attribute element keeps the first value.
    if ((m_Prm.readFlags & bit) == 0 && interpretAttribute() == MMSP_OK) {
        m_Prm.readFlags |= bit;
    }
    std::memset(m_Prm.text, 0, sizeof(m_Prm.text));
    m_Prm.textLength = 0;
    m_State = STATE_IN_PARAMETER;
}

void ParseHandler::endParameter()
{
    auto attribute = [&](T_PRM_INFO::CATEGORY_PRM_ATTRIB which, JVariant& value) -> JVariant* {
        return (m_Prm.readFlags & (1u << static_cast<unsigned int>(which))) != 0 ? &value : nullptr;
    };
    const unsigned int unitLength = mmsStrnlen(m_Prm.unit, kNameSize);
    unsigned int index = 0;
    const unsigned int result = m_pField->addPrmFast(
        &index, m_RootName, m_NodeIndex, m_Depth, m_Prm.name, m_Prm.arraySize, m_Prm.type,
        attribute(T_PRM_INFO::PRM_ATTRIB_MIN, m_Prm.minimum), attribute(T_PRM_INFO::PRM_ATTRIB_MAX, m_Prm.maximum),
        attribute(T_PRM_INFO::PRM_ATTRIB_DEF, m_Prm.defaultValue), attribute(T_PRM_INFO::PRM_ATTRIB_STEP, m_Prm.step),
        attribute(T_PRM_INFO::PRM_ATTRIB_NOMINAL, m_Prm.nominal), unitLength != 0 ? m_Prm.unit : nullptr,
        unitLength != 0 ? unitLength + 1 : 0, m_Prm.scaling, m_Prm.kind);
    if (failed(result)) {
        nodeFailed("parameter", m_Prm.name, result, "addPrmFast failed");
    } else {
        m_NodeIndex[m_Depth] = index;
    }
    initPrmInfo();
    m_State = STATE_IN_COLLECTIONS;
}

unsigned int ParseHandler::endDocument()
{
    unsigned int result = MMSP_OK;
    if (m_Option == BUILD_OPTION_LINK || m_Option == BUILD_OPTION_FINISH) {
        unsigned char status = 0;
        unsigned int fieldResult = m_pField->getStatus(&status);
        if (!failed(fieldResult)) {
            if (status == kStatusBuilding) {
                fieldResult = (m_Option == BUILD_OPTION_LINK) ? m_pField->linkBuild(1) : m_pField->finishBuild(1);
                if (fieldResult == kFieldPartial) {
                    fieldResult = MMSP_OK;  // some defaults could not be written; the build is complete
                }
            } else if (status == kStatusReady) {
                fieldResult = MMSP_OK;
            } else {
                fieldResult = kFieldWrongState;
            }
        }
        result = mapFieldResult(fieldResult);
        if (failed(result)) {
            J_DEVICELOG("[E] MMS::Parser::ParseHandler - %s of root \"%s\" failed (0x%08X)\n",
                        m_Option == BUILD_OPTION_LINK ? "linkBuild" : "finishBuild", m_RootName, fieldResult);
        }
    }
    // An earlier error already tells what went wrong with the document.
    if (failed(result) || m_ImportantError != 0) {
        return result;
    }
    if (!m_FunctionSeen) {
        J_DEVICELOG("[E] MMS::Parser::ParseHandler - descriptor of root \"%s\" has no \"function\" element\n",
                    m_RootName);
        return MMSP_E_PARSE;
    }
    if (m_NodeErrors != 0) {
        J_DEVICELOG("[E] MMS::Parser::ParseHandler - %u node(s) left out of root \"%s\"\n", m_NodeErrors, m_RootName);
        return MMSP_E_INVALID;
    }
    return MMSP_OK;
}

}  // namespace Parser
}  // namespace MMS
