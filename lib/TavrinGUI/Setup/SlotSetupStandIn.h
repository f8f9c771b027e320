// Stand-in for the Dante card status query of the slot-setup model, which is
// not in this program yet: without an installed interface the pages read
// "no interface", the editor's case (no card). Tests install one.
#ifndef TAVRINGUI_SETUP_SLOTSETUPSTANDIN_H
#define TAVRINGUI_SETUP_SLOTSETUPSTANDIN_H

#include <cstdint>

#include "jlib/JVariant.h"

namespace TAVRIN {
namespace slotstandin {

// The console itself among the query's targets, and the items read here.
enum : uint32_t { TARGET_CONSOLE = 3, TARGET_MAX = 28, DATA_MAX = 39 };
enum : uint32_t { DATA_CARD_TYPE = 0, DATA_MODULE_VERSION1 = 14, DATA_MODULE_VERSION2 = 15,
                  DATA_CARD_VERSION = 16, DATA_CARD_LOCK = 17 };
enum : uint32_t { CARD_NONE = 0, CARD_HL12R = 1 };

class ISlotSetupUiInfo {
public:
    virtual ~ISlotSetupUiInfo() {}
    // 0, or a failure: 0x80000001 no device status, 0x80000003 bad target,
    // 0x80000004 bad data index, 0x80000005 not supported.
    virtual uint32_t GetSlotSetupData(uint32_t target, uint32_t data, JVariant& value) = 0;
};

// The installed query, or null.
ISlotSetupUiInfo* getSlotSetupUiInterface();
void installSlotSetupUiInterface(ISlotSetupUiInfo* info);

// "%u.%u.%u.%u" from the four bytes of a module version, lowest first; and
// "%u.%u.%u" from the three low bytes of a card version. The formatter's
// result: negative when the text does not fit.
int getDanteAudinateVersionStr(unsigned int version, char* text, unsigned int size);
int getDanteJolvarFirmVersionStr(unsigned int version, char* text, unsigned int size);

}  // namespace slotstandin
}  // namespace TAVRIN

#endif
