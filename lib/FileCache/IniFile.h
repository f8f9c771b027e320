// Ini file: a file item holding "[section]" headers and "key = value" lines,
// read into a table ordered by section and key (bytewise) and written back
// whole, sorted.
//
// Syntax: "#" or ";" starts a comment anywhere outside a quoted value; CR or
// LF ends a line; keys and section names are trimmed of blanks at both ends;
// a key needs a section. A value that could not be written plainly (it holds
// "#", ";", CR or LF, starts with a double quote, or starts or ends with a
// blank) is written in double quotes with the escapes \" \\ \n \r, and such a
// quoted value reads back whole. Any other value is written as it is.
#ifndef FILECACHE_INIFILE_H
#define FILECACHE_INIFILE_H

#include <cstdint>
#include <map>
#include <string>

#include "FileCache/VDir.h"

namespace FILECACHE {

class IniFile : public VDirTreeItem {
public:
    struct ItemKey {
        std::string section;
        std::string key;
        ItemKey() {}
        ItemKey(const char* s, const char* k) : section(s != nullptr ? s : ""), key(k != nullptr ? k : "") {}
        bool isValid() const { return !section.empty() && !key.empty(); }
    };

    struct IniItem {
        const char* section;
        const char* key;
        std::string value;
    };

    struct cmpKey {
        bool operator()(const ItemKey& a, const ItemKey& b) const;
    };

    typedef std::map<ItemKey, std::string, cmpKey> Table;
    typedef Table::iterator iterator;
    typedef Table::const_iterator const_iterator;

    // Parser state, kept across the chunks of one readAll.
    enum DecodeStatus : int32_t {
        STATUS_LINE_START = 0,
        STATUS_SECTION = 1,
        STATUS_AFTER_SECTION = 2,
        STATUS_KEY = 3,
        STATUS_VALUE = 4,
        STATUS_COMMENT = 5,
        STATUS_QUOTED = 6,        // inside a value that began with a double quote
        STATUS_QUOTED_ESCAPE = 7, // after a backslash inside it
        STATUS_AFTER_QUOTED = 8,  // after its closing quote
    };

    IniFile();
    ~IniFile() override;

    // The item's initialize; the table is emptied whatever it returned.
    uint32_t initialize(const char* folderPath, ItemType type, const char* name) override;
    // Reads the file again (readAll).
    uint32_t refresh() override;
    // Replaces the table by the file's contents. On a syntax error the
    // entries before the offending byte stay and 0x80000000 is returned.
    virtual uint32_t readAll();
    // Writes the whole table as the file, optionally after a UTF-8 BOM,
    // into a temporary file beside it that then replaces it: on failure the
    // old file stays as it was. An item its owner holds open is written
    // through that open file instead.
    virtual uint32_t writeAll(bool withBOM);

    uint32_t addItem(const char* section, const char* key, const char* value);
    uint32_t addItem(const IniItem& item);
    uint32_t removeItem(const char* section, const char* key);
    uint32_t clear();
    // The stored text, or defaultValue; valid until the entry changes.
    const char* item(const char* section, const char* key, const char* defaultValue) const;
    bool isExist(const char* section, const char* key) const;

    iterator begin() { return m_table.begin(); }
    iterator end() { return m_table.end(); }
    const_iterator begin() const { return m_table.begin(); }
    const_iterator end() const { return m_table.end(); }

    // Parses one chunk; `last` ends the data (and its last line).
    uint32_t decode(const char* data, uint32_t length, DecodeStatus& status, std::string& section, std::string& key,
                    std::string& value, bool last);

    static std::string trimString(const std::string& text, const char* chars);
    static bool isTagCharacter(unsigned char c);

private:
    void endLine(const std::string& section, std::string& key, std::string& value);
    static std::string finishValue(const std::string& raw);
    static std::string encodeValue(const std::string& value);

    Table m_table;
};

} // namespace FILECACHE

#endif // FILECACHE_INIFILE_H
