/*
 * Finds the static factory for a command word, through which the command object is then created
 * and destroyed. The factories are constants of this file, reached from outside through a table of
 * pointers that ends in null. A new command needs a factory constant, a row before the null, and a
 * larger array size both here and in the header.
 */
#include "SCPServer/ScpCore/ScpServerCommandFactory.h"

namespace SCP {

namespace {

// These objects have constructors, so a lookup made while another file's statics are being set up
// could meet factories that are not yet constructed.
const ScpServerCommandFactorySET g_factorySET;
const ScpServerCommandFactorySETN g_factorySETN;
const ScpServerCommandFactorySETR g_factorySETR;
const ScpServerCommandFactorySETT g_factorySETT;
const ScpServerCommandFactoryGET g_factoryGET;
const ScpServerCommandFactoryGETN g_factoryGETN;
const ScpServerCommandFactoryGETT g_factoryGETT;
const ScpServerCommandFactoryPRMINFO g_factoryPRMINFO;
const ScpServerCommandFactoryPRMNUM g_factoryPRMNUM;
const ScpServerCommandFactoryMTRSTART g_factoryMTRSTART;
const ScpServerCommandFactoryMTRSTOP g_factoryMTRSTOP;
const ScpServerCommandFactoryMTRINFO g_factoryMTRINFO;
const ScpServerCommandFactoryMTRNUM g_factoryMTRNUM;
const ScpServerCommandFactorySSCURRENT g_factorySSCURRENT;
const ScpServerCommandFactorySSRECALL g_factorySSRECALL;
const ScpServerCommandFactorySSUPDATE g_factorySSUPDATE;
const ScpServerCommandFactorySSINFO g_factorySSINFO;
const ScpServerCommandFactorySSNUM g_factorySSNUM;
const ScpServerCommandFactorySSCURRENT_EX g_factorySSCURRENT_EX;
const ScpServerCommandFactorySSRECALL_EX g_factorySSRECALL_EX;
const ScpServerCommandFactorySSUPDATE_EX g_factorySSUPDATE_EX;
const ScpServerCommandFactorySSINFO_EX g_factorySSINFO_EX;
const ScpServerCommandFactorySSNUM_EX g_factorySSNUM_EX;
const ScpServerCommandFactoryEVENT g_factoryEVENT;
const ScpServerCommandFactoryDEVSTATUS g_factoryDEVSTATUS;
const ScpServerCommandFactoryDEVINFO g_factoryDEVINFO;
const ScpServerCommandFactoryDEVMODE g_factoryDEVMODE;
const ScpServerCommandFactorySCPMODE g_factorySCPMODE;

}  // namespace

// The null must stay last because the search has no other bound. Replacing it with a factory would
// still compile at size 29, but an unknown word would then run past the end.
const IScpServerCommandFactory* const g_ScpServerCommandFactoryTable[29] = {
    &g_factorySET,          &g_factorySETN,        &g_factorySETR,         &g_factorySETT,
    &g_factoryGET,          &g_factoryGETN,        &g_factoryGETT,         &g_factoryPRMINFO,
    &g_factoryPRMNUM,       &g_factoryMTRSTART,    &g_factoryMTRSTOP,      &g_factoryMTRINFO,
    &g_factoryMTRNUM,       &g_factorySSCURRENT,   &g_factorySSRECALL,     &g_factorySSUPDATE,
    &g_factorySSINFO,       &g_factorySSNUM,       &g_factorySSCURRENT_EX, &g_factorySSRECALL_EX,
    &g_factorySSUPDATE_EX,  &g_factorySSINFO_EX,   &g_factorySSNUM_EX,     &g_factoryEVENT,
    &g_factoryDEVSTATUS,    &g_factoryDEVINFO,     &g_factoryDEVMODE,      &g_factorySCPMODE,
    nullptr,
};

const IScpServerCommandFactory* scpFindServerCommand(const ScpString& word)
{
    for (const IScpServerCommandFactory* const* it = g_ScpServerCommandFactoryTable; *it != nullptr; ++it) {
        // Whole words are compared, so a name that merely begins another cannot hide it, wherever
        // its row stands.
        if (scpUnquotedEquals(word, (*it)->getCommandName(), JLIB::COMPARE_IGNORE_CASE)) {
            return *it;
        }
    }
    // Null means that no command has this name. A factory that is found is static and must not be
    // deleted.
    return nullptr;
}

}  // namespace SCP
