// Which processing modules a channel has, the module widget and thumbnail
// places of the selected-channel page, and the order in which the page
// looks for a module to make current when the current one is missing.
#ifndef TAVRINGUI_COMMON_SELCHMODULETYPES_H
#define TAVRINGUI_COMMON_SELCHMODULETYPES_H

#include <QMap>
#include <QString>
#include <QVariant>

#include "TavrinGUI/TavrinGUIHelper.h"

namespace TAVRIN {

class TavrinChInfo;

// The module widget places of the selected-channel page.
enum MODULE_SELCH_TYPE : unsigned int {
    MODULE_SELCH_INPUT = 0,
    MODULE_SELCH_EQ = 1,
    MODULE_SELCH_GATE = 2,
    MODULE_SELCH_COMP = 3,
    MODULE_SELCH_GEQ = 4,
    MODULE_SELCH_NUM = 5
};

// The page's own thumbnail places.
enum MODULE_THUMB_TYPE : unsigned int {
    MODULE_THUMB_AUTOMIXER = 0,
    MODULE_THUMB_DELAY = 1,
    MODULE_THUMB_LIBRARY = 2,
    MODULE_THUMB_NUM = 3
};

class SelChModuleTypes {
public:
    // The module each place holds; MODULE_TYPE_NONE past the last place.
    static unsigned int moduleOf(MODULE_SELCH_TYPE place);
    static unsigned int moduleOf(MODULE_THUMB_TYPE place);

    // Whether a channel has a module: types 0 to 18 by the module word,
    // the automixer for the first eight input channels, the library by
    // category; no other type, and nothing for an invalid channel.
    static bool hasModule(const TavrinChInfo& channel, unsigned int moduleType);
    static bool hasLibrary(const TavrinChInfo& channel);

    // The first module of the fallback order the channel has, or
    // MODULE_TYPE_NONE.
    static unsigned int firstAvailable(const TavrinChInfo& channel);

    static const unsigned int kFallbackOrder[];
    static const unsigned int kFallbackCount;

    // Asks the GUI system to open a module's page, posted. The page takes
    // over the overview's vertical channel-bar scroll as "_ScrollVertical"
    // when the overview has a holder. 0x80000000 without a view name or
    // without a GUI system.
    static unsigned int openPage(const QString& viewName, const QMap<QString, QVariant>& options);
};

}  // namespace TAVRIN

#endif
