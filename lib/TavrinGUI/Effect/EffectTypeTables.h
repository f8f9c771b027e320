// The rows of each effect type's paged content (row 0 the content base).
#ifndef TAVRINGUI_EFFECT_EFFECTTYPETABLES_H
#define TAVRINGUI_EFFECT_EFFECTTYPETABLES_H

#include "TavrinGUI/TavrinWidgetFactory.h"

namespace TAVRIN {
namespace fxtables {

enum : unsigned int { TypeCount = 20 };

// Null for a type outside 0 to 19.
const TavrinWidgetFactory::WidgetData* typeRows(int type);

}  // namespace fxtables
}  // namespace TAVRIN

#endif
