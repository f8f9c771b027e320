/*
 * Keeps one shared pointer to the installed query and turns packed version numbers into dotted
 * text. The pointer is stored as given and never deleted here, so the installer must clear it
 * before its object dies.
 */
#include "TavrinGUI/Setup/SlotSetupStandIn.h"

#include <cstdio>

namespace TAVRIN {
namespace slotstandin {

namespace {
ISlotSetupUiInfo* g_info = nullptr;

int fitted(int written, unsigned int size)
{
    // snprintf returns the length it wanted, so eight characters in an eight-byte buffer count as
    // cut off.
    return written < 0 || static_cast<unsigned int>(written) >= size ? -1 : written;
}
}  // namespace

ISlotSetupUiInfo* getSlotSetupUiInterface()
{
    return g_info;
}

void installSlotSetupUiInterface(ISlotSetupUiInfo* info)
{
    g_info = info;
}

int getDanteAudinateVersionStr(unsigned int version, char* text, unsigned int size)
{
    if (text == nullptr || size == 0) {
        return -1;
    }
    return fitted(std::snprintf(text, size, "%u.%u.%u.%u", version & 0xFFu, (version >> 8) & 0xFFu,
                                (version >> 16) & 0xFFu, (version >> 24) & 0xFFu),
                  size);
}

int getDanteJolvarFirmVersionStr(unsigned int version, char* text, unsigned int size)
{
    if (text == nullptr || size == 0) {
        return -1;
    }
    return fitted(std::snprintf(text, size, "%u.%u.%u", version & 0xFFu, (version >> 8) & 0xFFu,
                                (version >> 16) & 0xFFu),
                  size);
}

}  // namespace slotstandin
}  // namespace TAVRIN
