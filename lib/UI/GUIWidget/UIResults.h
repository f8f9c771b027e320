// Result codes of the GUI toolkit (jerr_t values).
#ifndef UI_GUIWIDGET_UIRESULTS_H
#define UI_GUIWIDGET_UIRESULTS_H

typedef unsigned int jerr_t;

namespace UIWidgets {

const jerr_t RES_NONE = 0;
const jerr_t RES_IGNORED = 8;
const jerr_t RES_PENDING = 10;
const jerr_t ERR_FAILURE = 0x80000000u;
const jerr_t ERR_OUT_OF_RANGE = 0x80000001u;
const jerr_t ERR_FATAL = 0x80000002u;
const jerr_t ERR_UNEXPECTED = 0x80000003u;
const jerr_t ERR_NOT_SUPPORTED = 0x80000004u;
const jerr_t ERR_MEMORY_SHORTAGE = 0x80000005u;
const jerr_t ERR_CORRUPTED_DATA = 0x80000006u;
const jerr_t ERR_NOT_FOUND = 0x80000007u;
const jerr_t ERR_IGNORED = 0x80000008u;
const jerr_t ERR_UNINITIALIZED = 0x80000009u;
const jerr_t ERR_NULLPOINTER = 0x8000000Bu;

inline bool isError(jerr_t result) { return (result & 0x80000000u) != 0; }
// A failure as it came; anything else as plain success.
inline jerr_t errorOrNone(jerr_t result) { return isError(result) ? result : RES_NONE; }

} // namespace UIWidgets

#endif
