// The user-defined knobs' catalogue.
#ifndef TAVRINGUI_USERDEFINED_UTIL_USERDEFINEDKNOB_H
#define TAVRINGUI_USERDEFINED_UTIL_USERDEFINEDKNOB_H

#include "TavrinGUI/UserDefined/Util_userDefinedCatalogue.h"

namespace TAVRIN {

class Util_userDefinedKnob : public Util_userDefinedCatalogue<Util_userDefinedKnob> {
public:
    static constexpr bool kHasBookmarks = false;
    enum { FUNC_NUM = 7 };
    // Fits the Brightness choices to the model and builds the send-level list.
    static unsigned int initialize();
    static const UDCatalogueTables& tables();
    static QStringList& param2Titles();
};

}  // namespace TAVRIN

#endif
