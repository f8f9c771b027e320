// Reads and writes a table of parameter address texts with placeholders
// ("/Mixing/#TYPE:#CH/PEQ:0/") as a map from address text to the values of
// every channel the address covers, and turns such a map into text lines
// ("key=INT:-600,12") and back.
#ifndef MMSFUNC_MMSF_LIBRARYITEMCONTENTS_H
#define MMSFUNC_MMSF_LIBRARYITEMCONTENTS_H

#include <map>
#include <string>
#include <vector>

#include "jlib/JVariant.h"

namespace MMSFUNC {

class FieldCollection;
class MMSAddress;

class LibraryItemContents {
public:
    enum DataType : unsigned int { DATA_INT = 0, DATA_UINT = 1, DATA_STR = 2, DATA_OTHER = 3 };
    typedef std::map<std::string, std::vector<JVariant>> ValueMap;
    typedef std::map<std::string, std::string> PatternMap;

    LibraryItemContents();
    virtual ~LibraryItemContents();
    // The default values of every channel the address covers.
    virtual unsigned int getDefaultValues(std::vector<JVariant>& out, const MMSAddress& address);

    // 0x80000000 for a null table or a count of 0. The table is not copied.
    unsigned int initialize(FieldCollection* collection, const char* type, const char* const* addresses,
                            unsigned int count);
    std::string type() const { return m_Type; }

    // Fill the map with default, resp. current values of the table's
    // addresses; the failure bit when a text could not be resolved.
    unsigned int makeDefault(ValueMap& out, const PatternMap& patterns);
    unsigned int store(ValueMap& out, const PatternMap& patterns);
    unsigned int store(std::string& outText, const PatternMap& patterns);
    // Writes the values of the map's entries that name a table address.
    unsigned int recall(const ValueMap& in, const PatternMap& patterns);
    unsigned int recall(const std::string& inText, const PatternMap& patterns);

    unsigned int encodeData(std::string& outText, const ValueMap& map) const;
    // Lines without "=" or ":" are skipped; an existing key keeps its values.
    unsigned int decodeData(ValueMap& outMap, const std::string& text) const;
    unsigned int replaceAddress(MMSAddress& address, const std::string& text, const PatternMap& patterns) const;
    unsigned int replaceStringByPatterns(std::string& text, const PatternMap& patterns) const;

    // One line of text; 0x80000000 for no values or a value type that has
    // no line form.
    static unsigned int encodeStringData(std::string& outText, const std::string& key,
                                         const std::vector<JVariant>& values);
    // One value from `position`; answers the position of the "," that ended
    // it, or npos at the end of the line.
    static std::string::size_type decodeStringData(DataType type, std::string& outValue, const std::string& line,
                                                   std::string::size_type position);

private:
    template <class Read>
    unsigned int readAll(ValueMap& out, const PatternMap& patterns, Read read);

    FieldCollection* m_Collection;
    std::string m_Type;
    const char* const* m_Addresses;
    unsigned int m_Count;
};

} // namespace MMSFUNC

#endif
