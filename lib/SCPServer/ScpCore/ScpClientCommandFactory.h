// The client command table: which class reads a received line, by its
// command word compared whole and without regard to case.
#ifndef SCP_SCPCLIENTCOMMANDFACTORY_H
#define SCP_SCPCLIENTCOMMANDFACTORY_H

#include "SCPServer/ScpCore/ScpClientCommands.h"

namespace SCP {

class IScpClientCommandFactory {
public:
    virtual ~IScpClientCommandFactory() {}
    virtual const char* getCommandName() const = 0;
    // Null when the SCP heap has no room.
    virtual ScpClientCommand* create() = 0;
    // 0x80000000 for null.
    virtual uint32_t destroy(ScpClientCommand*& command) = 0;
};

// The 24 factories in lookup order, then null.
extern IScpClientCommandFactory* const clientCommandTable[25];

// The table's factory for a command word, or null.
IScpClientCommandFactory* findClientCommandFactory(const ScpString& name);

}  // namespace SCP

#endif  // SCP_SCPCLIENTCOMMANDFACTORY_H
