#include "FileCache/IniFile.h"
#include "jlib/jlib_result.h"

#include <cstring>

namespace FILECACHE {

namespace {

const char kTrimChars[] = " \t\r\n";
const uint32_t kChunk = 256;


bool isBlank(unsigned char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

bool IniFile::cmpKey::operator()(const ItemKey& a, const ItemKey& b) const
{
    if (!a.isValid() || !b.isValid()) {
        return false;
    }
    int bySection = a.section.compare(b.section);
    if (bySection != 0) {
        return bySection < 0;
    }
    return a.key.compare(b.key) < 0;
}

IniFile::IniFile()
{
}

IniFile::~IniFile()
{
}

uint32_t IniFile::initialize(const char* folderPath, ItemType type, const char* name)
{
    uint32_t rc = VDirTreeItem::initialize(folderPath, type, name);
    m_table.clear();
    return rc;
}

uint32_t IniFile::refresh()
{
    return readAll();
}

uint32_t IniFile::addItem(const char* section, const char* key, const char* value)
{
    ItemKey itemKey(section, key);
    if (value == nullptr || !itemKey.isValid()) {
        return kResultFailed;
    }
    try {
        m_table[itemKey] = value;
    } catch (...) {
        return kResultFailed;
    }
    return 0;
}

uint32_t IniFile::addItem(const IniItem& item)
{
    if (item.value.empty()) {
        return kResultFailed;
    }
    return addItem(item.section, item.key, item.value.c_str());
}

uint32_t IniFile::removeItem(const char* section, const char* key)
{
    ItemKey itemKey(section, key);
    if (!itemKey.isValid()) {
        return kResultFailed;
    }
    return m_table.erase(itemKey) != 0 ? 0 : kResultFailed;
}

uint32_t IniFile::clear()
{
    m_table.clear();
    return 0;
}

const char* IniFile::item(const char* section, const char* key, const char* defaultValue) const
{
    ItemKey itemKey(section, key);
    if (!itemKey.isValid()) {
        return defaultValue;
    }
    const_iterator it = m_table.find(itemKey);
    return it != m_table.end() ? it->second.c_str() : defaultValue;
}

bool IniFile::isExist(const char* section, const char* key) const
{
    ItemKey itemKey(section, key);
    return itemKey.isValid() && m_table.count(itemKey) != 0;
}

std::string IniFile::trimString(const std::string& text, const char* chars)
{
    if (chars == nullptr) {
        return text;
    }
    size_t first = text.find_first_not_of(chars);
    if (first == std::string::npos) {
        return std::string();
    }
    size_t last = text.find_last_not_of(chars);
    return text.substr(first, last - first + 1);
}

bool IniFile::isTagCharacter(unsigned char c)
{
    if (c < 0x20 && c != 0x09) {
        return false;
    }
    return c != ':' && c != '=' && c != '[' && c != ']';
}

uint32_t IniFile::readAll()
{
    VDirTreeItemAutoOpenCloser openCloser(this, FileAccessor::OPEN_READONLY);
    if (resultFailed(openCloser.errCode())) {
        return kResultFailed;
    }
    try {
        m_table.clear();
        DecodeStatus status = STATUS_LINE_START;
        std::string section;
        std::string key;
        std::string value;
        uint32_t left = size();
        bool first = true;
        char buffer[kChunk];
        while (left > 0) {
            const uint32_t want = left < kChunk ? left : kChunk;
            uint32_t got = 0;
            if (resultFailed(read(buffer, want, &got))) {
                return kResultFailed;
            }
            if (got == 0 || got > want) {
                return kResultFailed; // the file is shorter than its size said: stop, do not read again
            }
            const char* data = buffer;
            uint32_t count = got;
            if (first) {
                first = false;
                if (left > 2 && count >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) {
                    data += 3;
                    count -= 3;
                    left -= 3;
                }
            }
            const bool last = count == left;
            if (resultFailed(decode(data, count, status, section, key, value, last))) {
                return kResultFailed;
            }
            left -= count;
        }
    } catch (...) {
        return kResultFailed;
    }
    return 0;
}

std::string IniFile::finishValue(const std::string& raw)
{
    // A quoted value counts only when it is whole: closing quote, known
    // escapes, nothing but blanks after it. Anything else reads as it did
    // before quoting existed: cut at the first comment sign, trimmed.
    if (!raw.empty() && raw[0] == '"') {
        std::string out;
        size_t i = 1;
        bool closed = false;
        bool clean = true;
        while (i < raw.size()) {
            char c = raw[i];
            if (c == '"') {
                closed = true;
                ++i;
                break;
            }
            if (c == '\\') {
                if (i + 1 >= raw.size()) {
                    clean = false;
                    break;
                }
                char next = raw[i + 1];
                if (next == '"' || next == '\\') {
                    out += next;
                } else if (next == 'n') {
                    out += '\n';
                } else if (next == 'r') {
                    out += '\r';
                } else {
                    clean = false;
                    break;
                }
                i += 2;
                continue;
            }
            out += c;
            ++i;
        }
        if (clean && closed && raw.find_first_not_of(" \t", i) == std::string::npos) {
            return out;
        }
    }
    return trimString(raw.substr(0, raw.find_first_of("#;")), kTrimChars);
}

std::string IniFile::encodeValue(const std::string& value)
{
    bool quote = !value.empty() &&
                 (value.find_first_of("#;\r\n") != std::string::npos || value[0] == '"' ||
                  isBlank(static_cast<unsigned char>(value[0])) ||
                  isBlank(static_cast<unsigned char>(value[value.size() - 1])));
    if (!quote) {
        return value;
    }
    std::string out;
    out.reserve(value.size() + 8);
    out += '"';
    for (char c : value) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
            break;
        }
    }
    out += '"';
    return out;
}

void IniFile::endLine(const std::string& section, std::string& key, std::string& value)
{
    key = trimString(key, kTrimChars);
    std::string finished = finishValue(value);
    if (!section.empty() && !key.empty() && !finished.empty()) {
        m_table[ItemKey(section.c_str(), key.c_str())] = finished;
    }
    key.clear();
    value.clear();
}

uint32_t IniFile::decode(const char* data, uint32_t length, DecodeStatus& status, std::string& section,
                         std::string& key, std::string& value, bool last)
{
    if (data == nullptr && length != 0) {
        return kResultFailed;
    }
    for (uint32_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (c == '\r' || c == '\n') {
            endLine(section, key, value);
            status = STATUS_LINE_START;
            continue;
        }
        if ((c == '#' || c == ';') && status != STATUS_QUOTED && status != STATUS_QUOTED_ESCAPE) {
            status = STATUS_COMMENT;
            continue;
        }
        switch (status) {
        case STATUS_LINE_START:
            if (c == '[') {
                section.clear();
                status = STATUS_SECTION;
                break;
            }
            if (!isTagCharacter(c)) {
                break;
            }
            status = STATUS_KEY;
            [[fallthrough]]; // the byte starts the key
        case STATUS_KEY:
            if (section.empty()) {
                return kResultFailed;
            }
            if (c == '=' || c == ':') {
                status = STATUS_VALUE;
            } else if (isTagCharacter(c)) {
                key += static_cast<char>(c);
            } else {
                return kResultFailed;
            }
            break;
        case STATUS_SECTION:
            if (c == ']') {
                section = trimString(section, kTrimChars);
                status = STATUS_AFTER_SECTION;
            } else if (isTagCharacter(c)) {
                section += static_cast<char>(c);
            } else {
                return kResultFailed;
            }
            break;
        case STATUS_AFTER_SECTION:
            if (!isBlank(c)) {
                return kResultFailed;
            }
            break;
        case STATUS_VALUE:
            // Leading blanks would be trimmed anyway; dropping them here
            // lets a value that starts with a quote be seen at once.
            if (value.empty() && isBlank(c)) {
                break;
            }
            if (value.empty() && c == '"') {
                status = STATUS_QUOTED;
            }
            value += static_cast<char>(c);
            break;
        case STATUS_QUOTED:
            value += static_cast<char>(c);
            if (c == '\\') {
                status = STATUS_QUOTED_ESCAPE;
            } else if (c == '"') {
                status = STATUS_AFTER_QUOTED;
            }
            break;
        case STATUS_QUOTED_ESCAPE:
            value += static_cast<char>(c);
            status = STATUS_QUOTED;
            break;
        case STATUS_AFTER_QUOTED:
            value += static_cast<char>(c);
            if (!isBlank(c)) {
                status = STATUS_VALUE; // not a whole quoted value: plain rules from here
            }
            break;
        case STATUS_COMMENT:
            break;
        default:
            return kResultFailed;
        }
    }
    if (last) {
        endLine(section, key, value);
        section.clear();
        status = STATUS_LINE_START;
    }
    return 0;
}

uint32_t IniFile::writeAll(bool withBOM)
{
    std::string text;
    try {
        if (withBOM) {
            text += "\xEF\xBB\xBF";
        }
        const std::string* previousSection = nullptr;
        for (const auto& entry : m_table) {
            if (!entry.first.isValid()) {
                continue;
            }
            if (previousSection == nullptr || *previousSection != entry.first.section) {
                if (previousSection != nullptr) {
                    text += '\n';
                }
                text += '[';
                text += entry.first.section;
                text += "]\n";
                previousSection = &entry.first.section;
            }
            text += entry.first.key;
            text += " = ";
            text += encodeValue(entry.second);
            text += '\n';
        }
    } catch (...) {
        return kResultFailed;
    }
    if (isOpened()) {
        // The owner holds the file open: its own handle takes the text.
        uint32_t written = 0;
        return text.empty() || (!resultFailed(write(text.data(), static_cast<uint32_t>(text.size()), &written)) &&
                                written == text.size())
                   ? 0u
                   : kResultFailed;
    }
    if (!isFile()) {
        return kResultFailed;
    }
    // Written whole beside the file and renamed over it, so that a full
    // disk leaves the old settings as they were.
    std::string target;
    (void)pathAndName(target);
    const std::string temporary = target + ".tmp~";
    FileAccessor out;
    if (resultFailed(out.open(temporary.c_str(), FileAccessor::OPEN_CREATE))) {
        return kResultFailed;
    }
    uint32_t written = 0;
    bool ok = text.empty() || (!resultFailed(out.write(text.data(), static_cast<uint32_t>(text.size()), &written)) &&
                               written == text.size());
    // Buffered data reach the disk on close: a failing close is a failed write.
    ok = !resultFailed(out.close()) && ok;
    ok = ok && FileAccessor::flushToDisk(temporary.c_str()) &&
         !resultFailed(FileAccessor::rename(temporary.c_str(), target.c_str()));
    if (!ok) {
        (void)FileAccessor::remove(temporary.c_str(), false);
        return kResultFailed;
    }
    return 0;
}

} // namespace FILECACHE
