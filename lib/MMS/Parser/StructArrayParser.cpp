// Root building from node records.
#include "MMS/Parser/StructArrayParser.h"

#include <cstdint>
#include <cstring>

#include "MMS/Core/IField.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "jlib/JVariant.h"

namespace MMS {

namespace {

// A finishBuild result that buildRoot takes as success.
const unsigned int kFieldPartial = 0x80000005u;
const unsigned int kFieldNoMemory = 0x80000003u;
const unsigned int kTypeString = 0x201;
const unsigned int kTypeUInt32 = 0x104;
// Counts the terminator, so a name holds at most 23 characters.
const unsigned int kNameSize = 24;

// Tests only the top bit, which lets field codes and parser codes go through the same check.
bool failed(unsigned int result)
{
    return (result & 0x80000000u) != 0;
}

// A number text of at most kTextSize characters; 0x80010010 when it does not read.
unsigned int readNumberText(const char* text, JVariant* value, unsigned int* kind)
{
    if (text == nullptr) {
        return MMSP_E_PARSE;
    }
    // A longer text is not cut to a different number.
    const unsigned int length = mmsStrnlen(text, StructArrayParser::kTextSize + 1);
    // The scan stops one character past the limit, so a result of kTextSize + 1 means too long,
    // without reading the rest of the text.
    if (length > StructArrayParser::kTextSize) {
        return MMSP_E_PARSE;
    }
    return failed(cnvStrToNum(text, length + 1, value, kind)) ? MMSP_E_PARSE : MMSP_OK;
}

// A null unit and an empty one both count as no unit. The size count and the append steps share
// this test, so the string room asked for matches the units passed on.
bool hasUnit(const NodeStruct& node)
{
    return node.unit != nullptr && node.unit[0] != '\0';
}

}  // namespace

unsigned int StructArrayParser::createMms(IField* field, const char* rootName, unsigned int rootNameSize,
                                          const NodeStruct* nodes, unsigned int count)
{
    if (field == nullptr || rootName == nullptr || rootNameSize == 0 || nodes == nullptr || count == 0) {
        return MMSP_E_PARAM;
    }
    return buildRoot(field, rootName, rootNameSize, nodes, count, nullptr, 0);
}

// Both arrays are required here. A null second array must be refused at this point, because
// buildRoot takes it to mean that there is only one.
unsigned int StructArrayParser::createMms(IField* field, const char* rootName, unsigned int rootNameSize,
                                          const NodeStruct* nodes, unsigned int count, const NodeStruct* nodes2,
                                          unsigned int count2)
{
    if (field == nullptr || rootName == nullptr || rootNameSize == 0 || nodes == nullptr || count == 0 ||
        nodes2 == nullptr || count2 == 0) {
        return MMSP_E_PARAM;
    }
    return buildRoot(field, rootName, rootNameSize, nodes, count, nodes2, count2);
}

// Builds in a fixed order: open the build phase, count both arrays, create the root with the
// totals, append the nodes, close the phase. The count comes first because createRoot needs the
// final sizes before any node is added.
unsigned int StructArrayParser::buildRoot(IField* field, const char* rootName, unsigned int rootNameSize,
                                          const NodeStruct* nodes, unsigned int count, const NodeStruct* nodes2,
                                          unsigned int count2)
{
    // The only early return: nothing was opened, so nothing has to be closed. Every later failure
    // is kept in result and runs on to finishBuild.
    if (failed(field->startBuild())) {
        return MMSP_E_FIELD;
    }

    unsigned int result = MMSP_OK;
    unsigned int collections = 0;
    unsigned int parameters = 0;
    unsigned int stringSize = 0;
    if (failed(countParams(nodes, count, &collections, &parameters, &stringSize))) {
        result = MMSP_E_FIELD;
    }
    if (!failed(result) && nodes2 != nullptr) {
        unsigned int collections2 = 0;
        unsigned int parameters2 = 0;
        unsigned int stringSize2 = 0;
        // The sums are taken in 64 bits because a 32-bit sum would wrap: 0xFFFFFFFF + 1 would come
        // out as 0 and ask for a root without room.
        if (failed(countParams(nodes2, count2, &collections2, &parameters2, &stringSize2)) ||
            static_cast<uint64_t>(collections) + collections2 > 0xFFFFFFFFu ||
            static_cast<uint64_t>(parameters) + parameters2 > 0xFFFFFFFFu ||
            static_cast<uint64_t>(stringSize) + stringSize2 > 0xFFFFFFFFu) {
            result = MMSP_E_FIELD;
        } else {
            collections += collections2;
            parameters += parameters2;
            stringSize += stringSize2;
        }
    }
    // Room for the top collection too.
    if (!failed(result) && collections == 0xFFFFFFFFu) {
        result = MMSP_E_FIELD;
    }

    if (!failed(result)) {
        // The top collection bears the root's name.
        char name[kNameSize];
        char topName[kNameSize];
        std::memset(name, 0, sizeof(name));
        // The size is an upper bound, so the root name needs no terminator within it. At most 23
        // characters are copied and the zeroed buffer ends the text. A 30-character root name is
        // therefore cut to 23, whereas a node name of that length is refused by validate.
        const unsigned int bound = rootNameSize < kNameSize - 1 ? rootNameSize : kNameSize - 1;
        std::memcpy(name, rootName, mmsStrnlen(rootName, bound));
        std::memcpy(topName, name, sizeof(topName));

        result = field->createRoot(name, topName, collections + 1, parameters, stringSize);
        if (!failed(result)) {
            result = createMmsCore(field, name, nodes, count);
        }
        // The second array goes through its own call, which starts with no current collection, so
        // it cannot continue the last collection of the first array.
        if (!failed(result) && nodes2 != nullptr) {
            result = createMmsCore(field, name, nodes2, count2);
        }
    }

    // The build phase is closed in every case.
    unsigned int finished = field->finishBuild(1);
    if (finished == kFieldPartial) {
        finished = MMSP_OK;
    }
    // An earlier failure wins over whatever finishBuild reports, so the caller sees the first
    // cause; the closing result counts only when all went well before it.
    if (!failed(result)) {
        result = failed(finished) ? finished : MMSP_OK;
    }
    return toMmspError(result);
}

// Adds up what createRoot must make room for. Nodes of another category are passed over here
// without an error, since validate refuses them later. The outputs are written only on success.
unsigned int StructArrayParser::countParams(const NodeStruct* nodes, unsigned int count, unsigned int* collections,
                                            unsigned int* parameters, unsigned int* stringSize)
{
    if (nodes == nullptr || collections == nullptr || parameters == nullptr || stringSize == nullptr) {
        return MMSP_E_PARAM;
    }
    uint64_t collectionSum = 0;
    uint64_t parameterSum = 0;
    uint64_t stringSum = 0;
    for (unsigned int i = 0; i < count; ++i) {
        if (nodes[i].category == kCategoryCollection) {
            ++collectionSum;
        } else if (nodes[i].category == kCategoryParameter) {
            ++parameterSum;
            stringSum += countStringSize(nodes[i]);
        }
    }
    // Only the string sum needs this check: count is 32 bits wide and each node adds at most one
    // to the other two sums.
    if (stringSum > 0xFFFFFFFFu) {
        return MMSP_E_PARAM;
    }
    *collections = static_cast<unsigned int>(collectionSum);
    *parameters = static_cast<unsigned int>(parameterSum);
    *stringSize = static_cast<unsigned int>(stringSum);
    return MMSP_OK;
}

// Gives the bytes a node's texts need, each with its terminator. For a string node whose maximum
// reads as 8, the default "Main" takes 4 + 1 = 5, and a two-character unit within kUnitLength adds
// 3, giving 8. Numeric nodes count only their unit.
unsigned int StructArrayParser::countStringSize(const NodeStruct& node)
{
    unsigned int size = 0;
    if (node.type == kTypeString && node.maximum != nullptr && node.defaultValue != nullptr) {
        JVariant maximum;
        unsigned int kind = NUMBER_STRING;
        // A maximum that does not read as an unsigned number adds nothing and is no error here;
        // appendStringParameter refuses the same node later.
        if (!failed(readNumberText(node.maximum, &maximum, &kind)) && kind == NUMBER_UNSIGNED) {
            const unsigned int length = mmsStrnlen(node.defaultValue, kTextSize);
            const unsigned int longest = maximum.toUInt32();
            size += (length < longest ? length : longest) + 1;
        }
    }
    if (hasUnit(node)) {
        size += mmsStrnlen(node.unit, kUnitLength) + 1;
    }
    return size;
}

// Walks the array once, checking and appending node by node. Collection, parameter, parameter,
// collection, parameter is accepted; two collections in a row, a parameter at the start or a
// collection at the end is refused. Nodes before the refused one have already been added to the
// field, and buildRoot still closes the phase after that.
unsigned int StructArrayParser::createMmsCore(IField* field, const char* rootName, const NodeStruct* nodes,
                                              unsigned int count)
{
    if (field == nullptr || rootName == nullptr || nodes == nullptr || count == 0) {
        return MMSP_E_PARAM;
    }
    // Every collection needs a parameter after it.
    if (nodes[count - 1].category == kCategoryCollection) {
        return MMSP_E_INVALID;
    }
    unsigned int current = 0;
    bool haveCollection = false;
    // True at the start and after each parameter, false right after a collection; this is what
    // refuses an empty collection in the middle of the array.
    bool collectionAllowed = true;
    for (unsigned int i = 0; i < count; ++i) {
        unsigned int result = validate(&nodes[i]);
        if (failed(result)) {
            return result;
        }
        if (nodes[i].category == kCategoryCollection) {
            if (!collectionAllowed) {
                return MMSP_E_INVALID;
            }
            unsigned int index = 0;
            result = appendCollection(field, rootName, nodes[i], &index);
            if (failed(result)) {
                return result;
            }
            // The index comes from the field, not from the position in the array, and stays the
            // parent of each parameter up to the next collection.
            current = index;
            haveCollection = true;
            collectionAllowed = false;
        } else {
            // A parameter before this array's first collection would land in
            // another array's collection.
            if (!haveCollection) {
                return MMSP_E_INVALID;
            }
            result = appendParameter(field, rootName, current, nodes[i]);
            if (failed(result)) {
                return result;
            }
            collectionAllowed = true;
        }
    }
    return MMSP_OK;
}

// Holds the rules common to both categories: a name of 1 to 23 characters, an array size of at
// least 1 and a known category. Types and number texts are left to the append steps.
unsigned int StructArrayParser::validate(const NodeStruct* node)
{
    if (node == nullptr || node->name == nullptr || node->arraySize == 0) {
        return MMSP_E_INVALID;
    }
    // The scan is bounded by the buffer size, so a name with no terminator in its first 24
    // characters gives 24 and is refused instead of being read further.
    const unsigned int nameLength = mmsStrnlen(node->name, kNameSize);
    if (nameLength == 0 || nameLength >= kNameSize) {
        return MMSP_E_INVALID;
    }
    if (node->category != kCategoryCollection && node->category != kCategoryParameter) {
        return MMSP_E_INVALID;
    }
    return MMSP_OK;
}

// Passes an empty index path, whereas a parameter passes a path of one index, that of its
// collection.
unsigned int StructArrayParser::appendCollection(IField* field, const char* rootName, const NodeStruct& node,
                                                 unsigned int* index)
{
    return field->addCollectionFast(index, rootName, nullptr, 0, node.name, node.arraySize);
}

unsigned int StructArrayParser::appendParameter(IField* field, const char* rootName, unsigned int collection,
                                                const NodeStruct& node)
{
    // Every type other than string takes the numeric way, including unknown ones; those are
    // refused there by the type switch.
    if (node.type == kTypeString) {
        return appendStringParameter(field, rootName, collection, node);
    }
    return appendNumericParameter(field, rootName, collection, node);
}

// All four texts must be present, because readNumberText fails on null. Nothing reaches the field
// until each has been read and checked against its type.
unsigned int StructArrayParser::appendNumericParameter(IField* field, const char* rootName, unsigned int collection,
                                                       const NodeStruct& node)
{
    JVariant minimum;
    JVariant maximum;
    JVariant defaultValue;
    JVariant step;
    unsigned int minimumKind = NUMBER_STRING;
    unsigned int maximumKind = NUMBER_STRING;
    unsigned int defaultKind = NUMBER_STRING;
    unsigned int stepKind = NUMBER_STRING;
    if (failed(readNumberText(node.minimum, &minimum, &minimumKind)) ||
        failed(readNumberText(node.maximum, &maximum, &maximumKind)) ||
        failed(readNumberText(node.defaultValue, &defaultValue, &defaultKind)) ||
        failed(readNumberText(node.step, &step, &stepKind))) {
        return MMSP_E_PARSE;
    }
    // The step is checked as an unsigned 32-bit number whatever the type of the node, so a signed
    // parameter also needs a positive step.
    if (failed(validateNumericParameter(minimum, minimumKind, node.type, false)) ||
        failed(validateNumericParameter(maximum, maximumKind, node.type, false)) ||
        failed(validateNumericParameter(defaultValue, defaultKind, node.type, false)) ||
        failed(validateNumericParameter(step, stepKind, kTypeUInt32, true))) {
        return MMSP_E_INVALID;
    }
    const unsigned int nodeIndex[1] = {collection};
    unsigned int index = 0;
    return field->addPrmFast(&index, rootName, nodeIndex, 1, node.name, node.arraySize, node.type, &minimum, &maximum,
                             &defaultValue, &step, nullptr, hasUnit(node) ? node.unit : nullptr,
                             hasUnit(node) ? kUnitLength : 0, 1, 0);
}

unsigned int StructArrayParser::appendStringParameter(IField* field, const char* rootName, unsigned int collection,
                                                      const NodeStruct& node)
{
    JVariant maximum;
    unsigned int kind = NUMBER_STRING;
    // The maximum is a length in characters, so a negative or real number is refused.
    if (failed(readNumberText(node.maximum, &maximum, &kind)) || kind != NUMBER_UNSIGNED) {
        return MMSP_E_PARSE;
    }
    JVariant defaultValue;
    JVariant* defaultPointer = nullptr;
    // A missing default is passed on as a null pointer, while an empty text is a real default of
    // length 0.
    if (node.defaultValue != nullptr) {
        // A default beyond the text limit is refused rather than cut.
        const unsigned int length = mmsStrnlen(node.defaultValue, kTextSize + 1);
        // With a maximum of 4, "Main" passes and "Mains" is refused because 5 > 4. countStringSize
        // only limits such a default, so this is where the node fails.
        if (length > kTextSize || length > maximum.toUInt32()) {
            return MMSP_E_INVALID;
        }
        if (failed(defaultValue.setString(node.defaultValue, length + 1))) {
            // A field code, not a parser code; buildRoot turns it into MMSP_E_FIELD through
            // toMmspError.
            return kFieldNoMemory;
        }
        defaultPointer = &defaultValue;
    }
    const unsigned int nodeIndex[1] = {collection};
    unsigned int index = 0;
    return field->addPrmFast(&index, rootName, nodeIndex, 1, node.name, node.arraySize, kTypeString, nullptr, &maximum,
                             defaultPointer, nullptr, nullptr, hasUnit(node) ? node.unit : nullptr,
                             hasUnit(node) ? kUnitLength : 0, 1, 0);
}

// Picks the range from the type, then reads the value by its kind. For type 0x001 the range is
// -128 to 127, so 200 is refused and -5 passes; for 0x101 the low end stays 0 and -5 is already
// refused by its kind.
unsigned int StructArrayParser::validateNumericParameter(const JVariant& value, unsigned int kind, unsigned int type,
                                                         bool step)
{
    bool isSigned = false;
    int64_t low = 0;
    int64_t high = 0;
    switch (type) {
    case 0x001:
        isSigned = true;
        low = -128;
        high = 127;
        break;
    case 0x002:
        isSigned = true;
        low = -32768;
        high = 32767;  // 32768 would not fit the parameter's 16 bits
        break;
    case 0x004:
        isSigned = true;
        low = INT32_MIN;
        high = INT32_MAX;
        break;
    case 0x101:
        high = 255;
        break;
    case 0x102:
        high = 65535;
        break;
    case 0x104:
        high = UINT32_MAX;
        break;
    default:
        return MMSP_E_INVALID;
    }
    // Held in 64 bits so that INT32_MIN and UINT32_MAX can be compared in one type.
    int64_t number = 0;
    if (kind == NUMBER_UNSIGNED) {
        // The unsigned reader matters for large values: 4000000000 read as a signed 32-bit number
        // would be -294967296 and fail the range.
        number = static_cast<int64_t>(value.toUInt32());
    } else if (kind == NUMBER_NEGATIVE && isSigned) {
        number = static_cast<int64_t>(value.toInt32());
    } else {
        return MMSP_E_INVALID;  // a real number, or a negative one for an unsigned type
    }
    if (number < low || number > high) {
        return MMSP_E_INVALID;
    }
    // The unsigned range begins at 0, so a step of zero passes the check above and has to be
    // refused here.
    if (step && number < 1) {
        return MMSP_E_INVALID;
    }
    return MMSP_OK;
}

// Brings field codes and parser codes to one set, judging a failure by its low byte alone.
// 0x80000003 becomes MMSP_E_FIELD, while 0x80010010 has the low byte 0x10 and comes back
// unchanged. A new parser code ending in one of the listed bytes would be remapped too.
unsigned int StructArrayParser::toMmspError(unsigned int code)
{
    if (!failed(code)) {
        return MMSP_OK;
    }
    switch (code & 0xFFu) {
    case 1:
    case 3:
    case 4:
        return MMSP_E_FIELD;
    case 2:
    case 8:
    case 9:
        return MMSP_E_INVALID;
    default:
        return code;
    }
}

}  // namespace MMS
