// The foot switch's catalogue: the keys' functions with Clear CUE, Tap Tempo
// and the two first mute masters, over the keys' parameter-2 records.
#ifndef TAVRINGUI_USERDEFINED_UTIL_USERDEFINEDFOOTSWITCH_H
#define TAVRINGUI_USERDEFINED_UTIL_USERDEFINEDFOOTSWITCH_H

#include "TavrinGUI/UserDefined/Util_userDefinedCatalogue.h"

namespace TAVRIN {

class Util_userDefinedFootSwitch : public Util_userDefinedCatalogue<Util_userDefinedFootSwitch> {
public:
    static constexpr bool kHasBookmarks = true;
    enum { FUNC_NUM = 18 };
    bool isBookmarkWithSelParam(const QString& function, const QString& param1) override
    {
        return isBookmarkWithSelParamForFootSwitch(function, param1);
    }
    static bool isBookmarkWithSelParamForFootSwitch(const QString& function, const QString& param1)
    {
        return isBookmarkSel(function, param1);
    }
    static const UDCatalogueTables& tables();
    static QStringList& param2Titles();
};

}  // namespace TAVRIN

#endif
