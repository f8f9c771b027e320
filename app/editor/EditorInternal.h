// Values and helpers the editor's own sources share (not part of its
// interface): the failure bit of the result codes, the text alignments of
// the widget records, the selected channel's address and the FX targets.
#ifndef APP_EDITOR_EDITORINTERNAL_H
#define APP_EDITOR_EDITORINTERNAL_H

#include <QtCore/qnamespace.h>

namespace TAVRIN {

const unsigned int kFailed = 0x80000000u;
const unsigned int kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
const unsigned int kLeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
const char* const kSelectedChAddress = "/ConsoleSetup/Common:0/SelectedCH:0";

// Sends-on-fader targets 15 and 16 are FX 1 and 2.
inline bool isFxTarget(unsigned int target)
{
    return target == 15 || target == 16;
}

} // namespace TAVRIN

#endif
