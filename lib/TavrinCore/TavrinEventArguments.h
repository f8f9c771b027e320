// Reads the argument text of a console link event: "KEY:value" fields
// separated by blanks or TABs, values with their escapes kept until asked.
#ifndef TAVRINCORE_TAVRINEVENTARGUMENTS_H
#define TAVRINCORE_TAVRINEVENTARGUMENTS_H

#include <string>
#include <vector>

namespace TAVRIN {

class TavrinEventArguments {
public:
    struct Field {
        std::string key;
        std::string raw;  // as received, escapes kept
    };

    // A field without a colon ends the walk; what came before is kept.
    explicit TavrinEventArguments(const char* text);

    const std::vector<Field>& fields() const { return m_Fields; }
    // The first field whose key equals key exactly; null when none.
    const Field* find(const char* key) const;
    // The raw value of key, or empty.
    std::string raw(const char* key) const;
    // The value of key unescaped; false when absent or when it does not
    // unescape into 255 characters.
    bool text(const char* key, std::string& out) const;
    // An unsigned decimal (a leading minus, as older peers write large
    // counts, wraps); false when absent or not a number.
    bool number(const char* key, unsigned int& out) const;

    static bool unescape(const std::string& raw, std::string& out);
    static bool parseNumber(const std::string& raw, unsigned int& out);

private:
    std::vector<Field> m_Fields;
};

}  // namespace TAVRIN

#endif
