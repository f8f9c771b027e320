// Failures the panel meets on every press, beat or redraw are worth one
// log line each, not one per repetition.
#ifndef TAVRINHUI_TAVRINHUIREPORTONCE_H
#define TAVRINHUI_TAVRINHUIREPORTONCE_H

#include <string>

namespace TAVRIN {

// true the first time a key is given, false after; safe from any thread.
bool tavrinHUIFirstReport(const std::string& key);

// Whether a parameter write answered a failure (0x80000000 and above);
// the first failure of each writer is logged with its result.
bool tavrinHUIWriteFailed(unsigned int result, const char* writer);

}  // namespace TAVRIN

#endif
