/*
 * Moves the values behind a table of address texts between the field collection and a map or a
 * line-based text. For a read, replaceAddress() turns an address text into an MMSAddress,
 * readAll() collects the values and encodeData() writes them as text; a recall goes the other way
 * through decodeData() and setValues(). The map is keyed by the address text before pattern
 * replacement, so data read under one set of patterns can be recalled under another. initialize()
 * has to come first: without a collection, makeDefault(), store() and recall() return kFailure.
 */
#include "MMSFunc/mmsf_LibraryItemContents.h"

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "MMSFunc/mmsf_FieldCollection.h"
#include "MMSFunc/mmsf_Internal.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "MMSFunc/mmsf_StringUtil.h"
#include "jlib/jlib_log.h"
#include "jlib/jlib_util.h"

namespace MMSFUNC {

namespace {
const char* const kBlanks = " \t";
// Indexed by DataType: typeOf() casts the position to the enum and encodeStringData() looks the
// name up by it, so the order must follow the enum values.
const char* const kTypeNames[] = {"INT", "UINT", "STR"};

LibraryItemContents::DataType typeOf(const std::string& name)
{
    for (unsigned int t = 0; t < 3; ++t) {
        if (name == kTypeNames[t]) {
            return static_cast<LibraryItemContents::DataType>(t);
        }
    }
    return LibraryItemContents::DATA_OTHER;
}

// The numbers start at 0 because the parser results are dropped. DATA_OTHER gives a
// default-constructed JVariant, so a value of unknown type still takes its place in the list.
JVariant convert(LibraryItemContents::DataType type, const std::string& text)
{
    const uint32_t length = static_cast<uint32_t>(text.size());
    switch (type) {
    case LibraryItemContents::DATA_INT: {
        int32_t value = 0;
        (void)jlib_strntol(&value, text.c_str(), nullptr, 10, length);
        return JVariant(static_cast<int>(value));
    }
    case LibraryItemContents::DATA_UINT: {
        uint32_t value = 0;
        (void)jlib_strntoul(&value, text.c_str(), nullptr, 10, length);
        return JVariant(static_cast<unsigned int>(value));
    }
    case LibraryItemContents::DATA_STR: {
        // The length passed to setString() includes the terminating zero, as in makeInfoText().
        JVariant value;
        (void)value.setString(text.c_str(), length + 1);
        return value;
    }
    default:
        return JVariant();
    }
}
} // namespace

LibraryItemContents::LibraryItemContents() : m_Collection(nullptr), m_Addresses(nullptr), m_Count(0) {}

LibraryItemContents::~LibraryItemContents() {}

unsigned int LibraryItemContents::getDefaultValues(std::vector<JVariant>& out, const MMSAddress& address)
{
    return address.getValues(MMSAddress::GET_DEFAULT, out);
}

unsigned int LibraryItemContents::initialize(FieldCollection* collection, const char* type,
                                             const char* const* addresses, unsigned int count)
{
    if (addresses == nullptr || count == 0) {
        return kFailure;
    }
    // A null collection is accepted here and only makes the later reads and recalls fail.
    m_Collection = collection;
    m_Type = type != nullptr ? type : "";
    // Only the pointer is kept, so the caller's address table must outlive this object.
    m_Addresses = addresses;
    m_Count = count;
    return 0;
}

unsigned int LibraryItemContents::replaceStringByPatterns(std::string& text, const PatternMap& patterns) const
{
    for (const auto& pattern : patterns) {
        // An empty pattern would be found at position 0 and put its replacement in front of the
        // text, so it is skipped. Only the first occurrence is replaced: with "Ch" mapped to "5",
        // "ChCh" becomes "5Ch". Later patterns work on the result of earlier ones.
        const std::string::size_type found = pattern.first.empty() ? std::string::npos : text.find(pattern.first);
        if (found != std::string::npos) {
            text.replace(found, pattern.first.size(), pattern.second);
        }
    }
    return 0;
}

// Takes "Field/Name:index/Name". "F/Ch:3/Level" gives the field named F, the path "Ch/Level" and
// the channels 3 and 0. A return of 0 only says that there were at least two pieces: a field name
// that is not found leaves field null and is not reported.
unsigned int LibraryItemContents::replaceAddress(MMSAddress& address, const std::string& text,
                                                 const PatternMap& patterns) const
{
    std::vector<std::string> pieces;
    (void)splitString(pieces, text, "/", true);
    if (pieces.size() < 2) {
        return kFailure;
    }
    MMS::IField* field = nullptr;
    const unsigned int count = m_Collection != nullptr ? m_Collection->fieldNum() : 0;
    for (unsigned int index = 0; index < count && field == nullptr; ++index) {
        const FieldInfo* info = m_Collection->fieldInfo(index);
        // The field name is compared as written; patterns apply only to the pieces after it.
        if (info != nullptr && info->name != nullptr && pieces[0] == info->name) {
            field = m_Collection->field(index);
        }
    }
    std::string path;
    std::vector<unsigned int> channels;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const std::string::size_type colon = pieces[i].find(':');
        std::string name = pieces[i].substr(0, colon);
        // A piece without an index counts as channel 0, which keeps one channel for each path
        // piece.
        std::string index = colon == std::string::npos ? "0" : pieces[i].substr(colon + 1);
        (void)replaceStringByPatterns(name, patterns);
        (void)replaceStringByPatterns(index, patterns);
        if (!path.empty()) {
            path += "/";
        }
        path += trimString(name, kBlanks);
        uint32_t channel = 0;
        // Tested after the replacement, so a pattern can also turn an index into "*" and thereby
        // into CH_ANY.
        if (index == "*") {
            channel = MMSAddress::CH_ANY;
        } else {
            (void)jlib_strntoul(&channel, index.c_str(), nullptr, 10, static_cast<uint32_t>(index.size()));
        }
        channels.push_back(channel);
    }
    (void)address.setAddress(field, nullptr, path.c_str());
    (void)address.setChVector(channels.data(), static_cast<unsigned int>(channels.size()));
    return 0;
}

template <class Read>
unsigned int LibraryItemContents::readAll(ValueMap& out, const PatternMap& patterns, Read read)
{
    if (m_Collection == nullptr) {
        return kFailure;
    }
    out.clear();
    unsigned int result = 0;
    for (unsigned int i = 0; i < m_Count; ++i) {
        const std::string text = m_Addresses[i] != nullptr ? m_Addresses[i] : "";
        MMSAddress address;
        const unsigned int rc = replaceAddress(address, text, patterns);
        // The codes are ORed, so one bad address makes the whole result nonzero while the
        // remaining addresses are still read.
        result |= rc;
        if (rc != 0) {
            continue;
        }
        std::vector<JVariant> values;
        (void)read(values, address);
        // The entry is made whatever read returned. If it left the list empty, encodeStringData()
        // later reports kFailure for it.
        out.insert(std::make_pair(text, values));
    }
    return result;
}

unsigned int LibraryItemContents::makeDefault(ValueMap& out, const PatternMap& patterns)
{
    return readAll(out, patterns,
                   [this](std::vector<JVariant>& values, const MMSAddress& a) { return getDefaultValues(values, a); });
}

unsigned int LibraryItemContents::store(ValueMap& out, const PatternMap& patterns)
{
    return readAll(out, patterns, [](std::vector<JVariant>& values, const MMSAddress& a) {
        return a.getValues(MMSAddress::GET_VALUE, values);
    });
}

unsigned int LibraryItemContents::store(std::string& outText, const PatternMap& patterns)
{
    // Cleared before the collection check, so a failed call leaves an empty text and not the old
    // one; readAll() checks first and leaves its map alone.
    outText.clear();
    if (m_Collection == nullptr) {
        return kFailure;
    }
    ValueMap map;
    const unsigned int rc = store(map, patterns);
    return rc | encodeData(outText, map);
}

unsigned int LibraryItemContents::recall(const ValueMap& in, const PatternMap& patterns)
{
    if (m_Collection == nullptr) {
        return kFailure;
    }
    // Walks the address table and not the map: values are applied in table order, map entries
    // outside the table are ignored, and addresses missing from the map are not written.
    for (unsigned int i = 0; i < m_Count; ++i) {
        const std::string text = m_Addresses[i] != nullptr ? m_Addresses[i] : "";
        const ValueMap::const_iterator entry = in.find(text);
        if (entry == in.end()) {
            continue;
        }
        MMSAddress address;
        if (replaceAddress(address, text, patterns) == 0) {
            (void)address.setValues(entry->second, 0, 1, 0, 0);
        }
    }
    return 0;
}

unsigned int LibraryItemContents::recall(const std::string& inText, const PatternMap& patterns)
{
    if (m_Collection == nullptr) {
        return kFailure;
    }
    ValueMap map;
    (void)decodeData(map, inText);
    return recall(map, patterns);
}

unsigned int LibraryItemContents::encodeData(std::string& outText, const ValueMap& map) const
{
    unsigned int result = 0;
    for (const auto& entry : map) {
        // Keeps going after a failure, so the text can hold the good entries although the result
        // is nonzero.
        result |= encodeStringData(outText, entry.first, entry.second);
    }
    return result;
}

unsigned int LibraryItemContents::encodeStringData(std::string& outText, const std::string& key,
                                                   const std::vector<JVariant>& values)
{
    if (values.empty()) {
        return kFailure;
    }
    DataType type = DATA_OTHER;
    // The first value decides the type for the whole line; the others are read out as that type.
    switch (values[0].getType()) {
    case JVariant::TYPE_INT32:
        type = DATA_INT;
        break;
    case JVariant::TYPE_UINT32:
        type = DATA_UINT;
        break;
    case JVariant::TYPE_STRING:
        type = DATA_STR;
        break;
    default:
        J_DBGBRK();
        return kFailure;
    }
    // The line is built apart and appended at the end, so an entry refused above adds nothing to
    // outText. Two signed values give a line such as F/Level=INT:3,-5.
    std::ostringstream line;
    line << key << "=" << kTypeNames[type] << ":";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            line << ",";
        }
        if (type == DATA_INT) {
            line << values[i].toInt32();
        } else if (type == DATA_UINT) {
            line << values[i].toUInt32();
        } else {
            const char* text = values[i].toString();
            line << "\"" << (text != nullptr ? text : "") << "\"";
        }
    }
    line << "\n";
    outText += line.str();
    return 0;
}

// Extracts one value starting at position and returns the index of the comma that ends it, or npos
// for the last value; decodeData() resumes one past that comma.
std::string::size_type LibraryItemContents::decodeStringData(DataType type, std::string& outValue,
                                                             const std::string& line,
                                                             std::string::size_type position)
{
    outValue.clear();
    if (type != DATA_STR) {
        const std::string::size_type comma = line.find(',', position);
        outValue = line.substr(position, comma == std::string::npos ? std::string::npos : comma - position);
        return comma;
    }
    bool quoted = false;
    // A comma ends the value only outside quotes: "a,b","c" yields a,b and then c. Characters
    // outside the quotes are dropped, so blanks around a quoted value do no harm.
    for (std::string::size_type i = position; i < line.size(); ++i) {
        const char c = line[i];
        if (!quoted) {
            if (c == ',') {
                return i;
            }
            if (c == '"' && outValue.empty()) {
                quoted = true;
            }
        } else if (c == '\\' && i + 1 < line.size()) {
            // The character after a backslash is taken literally, so an escaped quote does not
            // close the value. A backslash at the very end of the line has no follower and is kept
            // as an ordinary character.
            outValue += line[++i];
        } else if (c == '"') {
            quoted = false;
        } else {
            outValue += c;
        }
    }
    return std::string::npos;
}

unsigned int LibraryItemContents::decodeData(ValueMap& outMap, const std::string& text) const
{
    std::vector<std::string> lines;
    (void)splitString(lines, text, "\n", true);
    for (const std::string& line : lines) {
        const std::string::size_type equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        // Searched from behind the equals sign, because the key may contain colons itself: in
        // F/Ch:3/Level=INT:5 the colon after INT is the one wanted.
        const std::string::size_type colon = line.find(':', equals + 1);
        if (colon == std::string::npos) {
            continue;
        }
        const std::string key = trimString(line.substr(0, equals), kBlanks);
        const DataType type = typeOf(trimString(line.substr(equals + 1, colon - equals - 1), kBlanks));
        std::vector<JVariant> values;
        std::string::size_type position = colon + 1;
        // Runs at least once, so a line with nothing after the colon still yields one value,
        // converted from an empty text.
        for (;;) {
            std::string value;
            const std::string::size_type end = decodeStringData(type, value, line, position);
            values.push_back(convert(type, value));
            if (end == std::string::npos) {
                break;
            }
            position = end + 1;
        }
        outMap.insert(std::make_pair(key, values));
    }
    return 0;
}

} // namespace MMSFUNC
