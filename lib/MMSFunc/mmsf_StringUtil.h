// String helpers of the library code.
#ifndef MMSFUNC_MMSF_STRINGUTIL_H
#define MMSFUNC_MMSF_STRINGUTIL_H

#include <string>
#include <vector>

namespace MMSFUNC {

// The text without the given characters at its start and end.
std::string trimString(const std::string& text, const std::string& characters);
// Appends the pieces between delimiters to `out` (not cleared); empty
// pieces are kept unless skipEmpty. 0.
unsigned int splitString(std::vector<std::string>& out, const std::string& text, const std::string& delimiter,
                         bool skipEmpty);

} // namespace MMSFUNC

#endif
