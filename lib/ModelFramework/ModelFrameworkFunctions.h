// Free functions of the framework: channel vectors and roots of text
// addresses, and the user-level check of writes.
#ifndef MODELFRAMEWORK_MODELFRAMEWORKFUNCTIONS_H
#define MODELFRAMEWORK_MODELFRAMEWORKFUNCTIONS_H

#include <string>
#include <vector>

#include "ModelFramework/ModelFrameworkTypes.h"

namespace ModelFramework {

// Appends the channel indices of a text address ("/Mixing/InputChannel:3/
// Fader:0/Level:0" appends 3, 0, 0); answers 0.
unsigned int getChVector(const std::string& text, std::vector<unsigned int>& out);

// The name after the first character up to the next "/"; empty when no
// further "/" follows.
std::string getRootString(const std::string& text);

// true for a null root or without a filter (the user levels registered
// with MMSFUNC::setUserLevelAccess); otherwise the filter's answer
// for the node indices (from word 1), channel indices (from word
// (words - 1) / 2 + 1) and depth (word 0) of the numeric address.
bool isUserLevelPermittedCore(const char* root, const std::vector<unsigned int>& number, uint8 tag);

// Has the user levels raise "WMID_PERMISSION_DENIED".
unsigned int sendUserLevelWarning();

} // namespace ModelFramework

#endif
