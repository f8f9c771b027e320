// A command from the GUI to the "Sync" thread. The GUI never waits for the
// link's thread: its queue is deep enough for what a user can ask at once,
// and a full queue refuses at once.
#ifndef APP_EDITOR_EDITORSYNCCOMMAND_H
#define APP_EDITOR_EDITORSYNCCOMMAND_H

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace TAVRIN {

// "CommandName" command, then each name and text in order; 0 when queued.
uint32_t sendSyncCommand(const char* command,
                         std::initializer_list<std::pair<const char*, const char*>> data = {});

} // namespace TAVRIN

#endif
