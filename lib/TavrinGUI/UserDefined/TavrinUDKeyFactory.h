// Turns a stored Function and Parameter1 into the key object that carries
// them out, through one fixed table.
#ifndef TAVRINGUI_USERDEFINED_TAVRINUDKEYFACTORY_H
#define TAVRINGUI_USERDEFINED_TAVRINUDKEYFACTORY_H

#include "jlib/JVariant.h"

namespace ModelFramework {
class IModelDataCollection;
}
namespace UIWidgets {
class PanelId;
}

namespace TAVRIN {

class TavrinUDKey;

class TavrinUDKeyFactory {
public:
    // Ready to use (valid, bound, initialised), or null; the caller owns it.
    static TavrinUDKey* create(ModelFramework::IModelDataCollection* collection, const UIWidgets::PanelId& id,
                               const JVariant& function, const JVariant& param1);

    typedef TavrinUDKey* (*Maker)(const UIWidgets::PanelId& id, unsigned int type);
    struct Row {
        const char* function;
        const char* param1;
        Maker make;
        unsigned int type;
    };
    static const Row kRows[];
    static const unsigned int kRowCount;
};

}  // namespace TAVRIN

#endif
