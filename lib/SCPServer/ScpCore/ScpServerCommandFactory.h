// The server command table: one static factory per command, found by the
// command word.
#ifndef SCP_SCPSERVERCOMMANDFACTORY_H
#define SCP_SCPSERVERCOMMANDFACTORY_H

#include "SCPServer/ScpCore/ScpServerCommands.h"

namespace SCP {

class IScpServerCommandFactory {
public:
    virtual ~IScpServerCommandFactory() {}
    virtual const char* getCommandName() const = 0;
    virtual ScpServerCommand* create() const = 0;
    // 0, or 0x80000000 for null; the caller's pointer is left as it is.
    virtual uint32_t destroy(ScpServerCommand*& command) const = 0;
};

template <typename Command>
class ScpServerCommandFactoryOf : public IScpServerCommandFactory {
public:
    explicit ScpServerCommandFactoryOf(const char* allocationName) : m_allocationName(allocationName) {}
    const char* getCommandName() const override { return Command::getCommandName(); }
    ScpServerCommand* create() const override { return JLIB::JNew<Command>(getScpHeapId(), m_allocationName, 1); }
    uint32_t destroy(ScpServerCommand*& command) const override
    {
        return command == nullptr ? 0x80000000u : JLIB::JDelete(command);
    }

private:
    const char* m_allocationName;
};

#define SCP_FACTORY(upper)                                                                   \
    class ScpServerCommandFactory##upper : public ScpServerCommandFactoryOf<ScpServerCommand##upper> { \
    public:                                                                                  \
        ScpServerCommandFactory##upper() : ScpServerCommandFactoryOf("ScpServerCommand" #upper) {} \
    };
SCP_FACTORY(SET)
SCP_FACTORY(SETN)
SCP_FACTORY(SETR)
SCP_FACTORY(SETT)
SCP_FACTORY(GET)
SCP_FACTORY(GETN)
SCP_FACTORY(GETT)
SCP_FACTORY(PRMINFO)
SCP_FACTORY(PRMNUM)
SCP_FACTORY(MTRSTART)
SCP_FACTORY(MTRSTOP)
SCP_FACTORY(MTRINFO)
SCP_FACTORY(MTRNUM)
SCP_FACTORY(SSCURRENT)
SCP_FACTORY(SSRECALL)
SCP_FACTORY(SSUPDATE)
SCP_FACTORY(SSINFO)
SCP_FACTORY(SSNUM)
SCP_FACTORY(SSCURRENT_EX)
SCP_FACTORY(SSRECALL_EX)
SCP_FACTORY(SSUPDATE_EX)
SCP_FACTORY(SSINFO_EX)
SCP_FACTORY(SSNUM_EX)
SCP_FACTORY(EVENT)
SCP_FACTORY(DEVSTATUS)
SCP_FACTORY(DEVINFO)
SCP_FACTORY(DEVMODE)
SCP_FACTORY(SCPMODE)
#undef SCP_FACTORY

// 28 factories and a null end mark.
extern const IScpServerCommandFactory* const g_ScpServerCommandFactoryTable[29];

// The factory whose name is the whole word (letter case aside; a JSON
// word's quotes are not part of it), or null.
const IScpServerCommandFactory* scpFindServerCommand(const ScpString& word);

}  // namespace SCP

#endif  // SCP_SCPSERVERCOMMANDFACTORY_H
