/*
 * Trims and splits strings by plain searching, without changing the input text.
 */
#include "MMSFunc/mmsf_StringUtil.h"

namespace MMSFUNC {

std::string trimString(const std::string& text, const std::string& characters)
{
    const std::string::size_type first = text.find_first_not_of(characters);
    // Empty text or text made only of trimmed characters ends here, before npos could enter the
    // length arithmetic.
    if (first == std::string::npos) {
        return std::string();
    }
    const std::string::size_type last = text.find_last_not_of(characters);
    return text.substr(first, last - first + 1);
}

unsigned int splitString(std::vector<std::string>& out, const std::string& text, const std::string& delimiter,
                         bool skipEmpty)
{
    // An empty delimiter matches at every position and would never advance start, so the text is
    // one piece.
    if (delimiter.empty()) {
        if (!text.empty() || !skipEmpty) {
            out.push_back(text);
        }
        return 0;
    }
    std::string::size_type start = 0;
    for (std::string::size_type found = text.find(delimiter); found != std::string::npos;
         found = text.find(delimiter, start)) {
        if (found > start || !skipEmpty) {
            out.push_back(text.substr(start, found - start));
        }
        start = found + delimiter.size();
    }
    // With "a,,b," and "," this adds a final empty piece, giving "a", "", "b", ""; skipEmpty
    // leaves "a", "b".
    if (start < text.size() || !skipEmpty) {
        out.push_back(text.substr(start));
    }
    return 0;
}

} // namespace MMSFUNC
