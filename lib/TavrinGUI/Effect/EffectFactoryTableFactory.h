// The effect editor's layout table for an effect type: the head rows every
// type shares, the type's tempo or band-meter group and the paged content
// area holding the type's own rows.
#ifndef TAVRINGUI_EFFECT_EFFECTFACTORYTABLEFACTORY_H
#define TAVRINGUI_EFFECT_EFFECTFACTORYTABLEFACTORY_H

#include "TavrinGUI/TavrinWidgetFactory.h"

namespace TAVRIN {

class EffectFactoryTableFactory {
public:
    enum : unsigned int { PageWidth = 500, HeadRows = 8, TableRows = 17, ContentAreaTag = 402 };

    // The one shared table, rewritten from row 8 on by every call: create the
    // widgets before the next call. A type outside 0 to 19 gives the head
    // rows alone and no pages.
    static TavrinWidgetFactory::WidgetData* getTable(int type, unsigned int& pageCount);
    // Copies `rows` up to its terminator into `table` from `first` on; the
    // index after the last row copied. No terminator is written.
    static unsigned long attachTble(unsigned long first, TavrinWidgetFactory::WidgetData* table,
                                    const TavrinWidgetFactory::WidgetData* rows);
    // The type's own rows (row 0 the content base), or null.
    static const TavrinWidgetFactory::WidgetData* typeTable(int type);
};

}  // namespace TAVRIN

#endif
