// File names of list items (presets, scenes, project files): a fresh name
// from a UUID, and numbering a taken name " (2)", " (3)", ... until free.
#ifndef MMSFUNC_MMSF_ITEMFILENAME_H
#define MMSFUNC_MMSF_ITEMFILENAME_H

#include <string>

namespace MMSFUNC {

// The 32 hexadecimal digits of a new UUID, "." and the extension; emptied
// with 0x80000000 when that is no valid file name.
unsigned int makeItemFileName(std::string& out, const char* extension);

// "A (9)" becomes "A (10)", "A ()" becomes "A (1)", anything else gets
// " (2)"; an empty stem gives 0x80000000.
unsigned int numberFileStem(std::string& stem);

// Numbers the stem (the part before the last "." that is not the first
// character) while taken(name) is true. An empty name gives 0x80000000.
template <class Taken>
unsigned int correctItemFileName(std::string& name, Taken taken)
{
    if (name.empty()) {
        return 0x80000000u;
    }
    while (taken(name)) {
        const std::string::size_type dot = name.rfind('.');
        const bool hasExtension = dot != std::string::npos && dot != 0;
        std::string stem = hasExtension ? name.substr(0, dot) : name;
        const std::string extension = hasExtension ? name.substr(dot) : std::string();
        if (numberFileStem(stem) != 0) {
            return 0x80000000u;
        }
        name = stem + extension;
    }
    return 0;
}

} // namespace MMSFUNC

#endif
