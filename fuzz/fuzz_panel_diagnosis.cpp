// The panel diagnosis on arbitrary sequences of diagnosis requests (names
// of the command table, control words, unknown names and raw ids), result
// messages, timer steps and key reports, with no thread to answer: nothing
// may crash, the current command is never a control word and the records
// of a test stay within the panel's size. The product commands are left
// out: they write the model file and remove update files in the working
// folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "TavrinCore/DiagAccessor.h"
#include "TavrinHUI/Diagnostics/TavrinHUIDiagnostics.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "UI/HUISystem/hui_InputElements.h"

namespace {

const char* const kFuzzKeys[] = {"SelStIn1", "SelStIn2", "CueStIn1", "Home", "Menu", "Razuv&Azod", "UDefKeyA"};

struct FuzzPanel {
    FuzzPanel() : root(nullptr)
    {
        for (const char* name : kFuzzKeys) {
            keys.push_back(new HUISYSTEM::AppSwitchElement());
            (void)HUISYSTEM::_registElements(HUISYSTEM::HUIString("PNCOM"), HUISYSTEM::HUIString(name),
                                             std::vector<HUISYSTEM::IUnknownElement*>{keys.back()});
        }
        (void)diag.setCurrentHUIObject(root);
    }
    HUISYSTEM::HUIObject root;
    TAVRIN::TavrinHUIDiagnostics diag;
    std::vector<HUISYSTEM::AppSwitchElement*> keys;
};

bool fuzzWritesFiles(unsigned int id)
{
    return id >= 127 && id <= 133;
}

unsigned int fuzzWord(const uint8_t* data, size_t size, size_t& at)
{
    unsigned int v = 0;
    for (int i = 0; i < 4 && at < size; ++i) {
        v = v << 8 | data[at++];
    }
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzPanel* panel = new FuzzPanel();
    TAVRIN::TavrinHUIDiagnostics& diag = panel->diag;
    static unsigned int now = 0;
    size_t at = 0;
    while (at < size) {
        const uint8_t op = data[at++];
        const uint8_t arg = at < size ? data[at++] : 0;
        switch (op % 6) {
        case 0: {
            // A request by name, as the panel system turns it into an id.
            const char* name = DiagFramework::DiagAccessor::getCommandName(arg % 140);
            const char* controls[] = {"DIAG_INIT", "DIAG_START", "ABORT", "DIAG_END", "NO_SUCH"};
            if (name == nullptr) {
                name = controls[arg % 5];
            }
            const int id = DiagFramework::DiagAccessor::getCommandId(name);
            if (!fuzzWritesFiles(static_cast<unsigned int>(id))) {
                (void)diag.diagExec(static_cast<unsigned int>(id), arg);
            }
            break;
        }
        case 1: {
            const unsigned int id = fuzzWord(data, size, at);
            if (!fuzzWritesFiles(id)) {
                (void)diag.diagExec(id, arg);
            }
            break;
        }
        case 2:
            (void)diag.diagReply(arg, arg);
            break;
        case 3:
            now += static_cast<unsigned int>(arg) * 16u;
            (void)diag.onDiagTimer(now);
            break;
        case 4: {
            HUISYSTEM::AppSwitchElement* key = panel->keys[arg % panel->keys.size()];
            (void)key->notify(!key->isConducted(nullptr), now);
            (void)diag.elementStateChanged(static_cast<HUISYSTEM::ISwitchElement&>(*key));
            break;
        }
        default:
            (void)diag.allLEDOff();
            (void)diag.clearChName();
            break;
        }
        const unsigned int current = static_cast<unsigned int>(diag.currentCommand());
        if (current != 0xFFFFFFFFu && (current & 0x7FFF0000u) == 0x7FFF0000u) {
            std::abort();
        }
        if (diag.faderEvents().size() > 33 || diag.switchEvents().size() > 27 || diag.holdsPanel()) {
            std::abort();
        }
    }
    return 0;
}
