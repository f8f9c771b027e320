/*
 * Finds the class that handles a received line from its command word. One static factory per
 * command creates and destroys objects on the SCP heap, and a fixed table of pointers to these
 * factories is scanned from the top until a name matches. An object must go back to the factory
 * that made it, because destroy casts it to that factory's own type without a check.
 */
#include "SCPServer/ScpCore/ScpClientCommandFactory.h"

namespace SCP {

namespace {

template <typename T>
class Factory : public IScpClientCommandFactory {
public:
    // Keeps the pointer only, so the tag must live as long as the factory; the macro below passes
    // a literal.
    explicit Factory(const char* tag) : m_tag(tag) {}
    const char* getCommandName() const override { return T::getCommandName(); }
    ScpClientCommand* create() override { return JLIB::JNew<T>(getScpHeapId(), m_tag, 1); }
    uint32_t destroy(ScpClientCommand*& command) override
    {
        if (command == nullptr) {
            return 0x80000000u;
        }
        return JLIB::JDelete(static_cast<T*>(command)) == 0 ? 0 : 0x80000000u;
    }

private:
    const char* m_tag;
};

}  // namespace

// A new command needs a line below, a row before the null in the table, and a larger array bound
// both here and in the header.
#define SCP_CLIENT_FACTORY(upper)                                                                     \
    class ScpClientCommandFactory##upper : public Factory<ScpClientCommand##upper> {                  \
    public:                                                                                           \
        ScpClientCommandFactory##upper() : Factory<ScpClientCommand##upper>("ScpClientCommand" #upper) {} \
    };                                                                                                \
    static ScpClientCommandFactory##upper g_factory##upper;

// Built in this order by static initialisation; the table below gives
// the lookup order.
SCP_CLIENT_FACTORY(DEVINFO)
SCP_CLIENT_FACTORY(DEVMODE)
SCP_CLIENT_FACTORY(DEVSTATUS)
SCP_CLIENT_FACTORY(EVENT)
SCP_CLIENT_FACTORY(GET)
SCP_CLIENT_FACTORY(GETN)
SCP_CLIENT_FACTORY(GETT)
SCP_CLIENT_FACTORY(MTR)
SCP_CLIENT_FACTORY(MTRINFO)
SCP_CLIENT_FACTORY(MTRNUM)
SCP_CLIENT_FACTORY(MTRSTART)
SCP_CLIENT_FACTORY(MTRSTOP)
SCP_CLIENT_FACTORY(PRMINFO)
SCP_CLIENT_FACTORY(PRMNUM)
SCP_CLIENT_FACTORY(SCPMODE)
SCP_CLIENT_FACTORY(SET)
SCP_CLIENT_FACTORY(SETN)
SCP_CLIENT_FACTORY(SETR)
SCP_CLIENT_FACTORY(SETT)
SCP_CLIENT_FACTORY(SSCURRENT_EX)
SCP_CLIENT_FACTORY(SSINFO_EX)
SCP_CLIENT_FACTORY(SSNUM_EX)
SCP_CLIENT_FACTORY(SSRECALL_EX)
SCP_CLIENT_FACTORY(SSUPDATE_EX)

#undef SCP_CLIENT_FACTORY

IScpClientCommandFactory* const clientCommandTable[25] = {
    &g_factoryMTR,          &g_factorySET,         &g_factoryGET,       &g_factoryEVENT,     &g_factoryMTRSTART,
    &g_factoryMTRSTOP,      &g_factorySCPMODE,     &g_factoryDEVINFO,   &g_factoryDEVMODE,   &g_factoryDEVSTATUS,
    &g_factorySETN,         &g_factorySETR,        &g_factorySETT,      &g_factoryGETN,      &g_factoryGETT,
    &g_factoryPRMINFO,      &g_factoryPRMNUM,      &g_factoryMTRINFO,   &g_factoryMTRNUM,    &g_factorySSCURRENT_EX,
    &g_factorySSINFO_EX,    &g_factorySSNUM_EX,    &g_factorySSRECALL_EX, &g_factorySSUPDATE_EX, nullptr,
};

// The null row ends the scan and must stay last. The factories are static objects, so do not call
// this from another file's static initialiser.
IScpClientCommandFactory* findClientCommandFactory(const ScpString& name)
{
    for (IScpClientCommandFactory* const* row = clientCommandTable; *row != nullptr; ++row) {
        // JSON values keep their quotes.
        if (scpUnquotedEquals(name, (*row)->getCommandName(), JLIB::COMPARE_IGNORE_CASE)) {
            return *row;
        }
    }
    return nullptr;
}

}  // namespace SCP
