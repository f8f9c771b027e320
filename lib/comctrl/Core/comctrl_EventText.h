// The value text of a link event: items KEY:value separated by one
// blank; keys are ASCII letters and digits, values escape ':', ' ', '\',
// TAB, LF and CR with a backslash. None of these functions writes a
// terminating NUL; the out length is what the caller appends.
#ifndef COMCTRL_CORE_EVENTTEXT_H
#define COMCTRL_CORE_EVENTTEXT_H

namespace ComControl {

// KEY and ':'; 0x80000004 for a character other than a letter or digit,
// 0x80000003 when it does not fit.
unsigned int evtpEncodeKey(char* buffer, unsigned int capacity, const char* key, unsigned int* length);
// KEY: and the number as signed decimal text.
unsigned int evtpEncodeNumber(char* buffer, unsigned int capacity, const char* key, int number,
                              unsigned int* length);
unsigned int evtpEncodeString(char* buffer, unsigned int capacity, const char* key, const char* value,
                              unsigned int* length);
// valueLength 0: the value runs to its NUL. The item must leave two bytes
// of the capacity free.
unsigned int evtpEncodeStringEx(char* buffer, unsigned int capacity, const char* key, const char* value,
                                unsigned int valueLength, unsigned int* length);
// sourceLength 0: up to the NUL. Fails with 0x80000003 as soon as the
// written bytes reach the capacity.
unsigned int evtpAttachEscapeSequence(char* buffer, unsigned int capacity, const char* source,
                                      unsigned int sourceLength, unsigned int* length);
unsigned int evtpRemoveEscapeSequence(char* buffer, unsigned int capacity, const char* source,
                                      unsigned int sourceLength, unsigned int* length);
// One item of a value text (textLength 0: up to the NUL). The value is
// reported raw, escapes and all; next is the start of the following item.
// 0x80000002 bad key or no ':', 0x80000003 nothing but blanks, 0x80000004
// a value ending in an open escape.
unsigned int evtpParseCommand(const char** key, unsigned int* keyLength, const char** value,
                              unsigned int* valueLength, const char* text, unsigned int textLength,
                              unsigned int* next);

}  // namespace ComControl

#endif  // COMCTRL_CORE_EVENTTEXT_H
