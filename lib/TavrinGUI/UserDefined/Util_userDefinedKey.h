// The user-defined keys' catalogue, and the owner of the run-time channel
// lists that the keys', the knobs' and the foot switch's choices use.
#ifndef TAVRINGUI_USERDEFINED_UTIL_USERDEFINEDKEY_H
#define TAVRINGUI_USERDEFINED_UTIL_USERDEFINEDKEY_H

#include "TavrinGUI/UserDefined/Util_userDefinedCatalogue.h"

namespace TAVRIN {

class TavrinChInfo;

class Util_userDefinedKey : public Util_userDefinedCatalogue<Util_userDefinedKey> {
public:
    static constexpr bool kHasBookmarks = true;
    enum { FUNC_NUM = 16 };
    enum ChList { LIST_AUTOMIXER = 0, LIST_ALL_CH, LIST_CH, LIST_OSCILLATOR, LIST_SEND_LEVEL, LIST_NUM };

    bool isBookmarkWithSelParam(const QString& function, const QString& param1) override
    {
        return isBookmarkWithSelParamForDefineKey(function, param1);
    }
    static bool isBookmarkWithSelParamForDefineKey(const QString& function, const QString& param1)
    {
        return isBookmarkSel(function, param1);
    }

    // Builds the automixer, every-channel, channel and oscillator lists for
    // the model in use; 0x80000000 when one could not be allocated.
    static unsigned int initialize();
    // Frees all five lists; the records using them offer no choice then.
    static unsigned int deleteItemInfo();
    static unsigned int createSendLevelItems();

    static QString makeChTitle(const TavrinChInfo& channel);
    static QString makeChPairTitle(const TavrinChInfo& channel);

    static const QStringList& getTitleParam2AutomixerGroup(int);
    static const QStringList& getTitleParam2Effect(int);
    static const QStringList& getTitleParam2EQBand(int);
    static const QStringList& getTitleParam2MonitorSource(int);
    static const QStringList& getTitleParam2Transport(int);
    static const QStringList& getTitleParam2SceneNo(int);
    static const QStringList& getTitleParam2AutomixerCh(int);
    static const QStringList& getTitleParam2ChSelect(int);
    static const QStringList& getTitleParam2Ch(int);
    static const QStringList& getTitleParam2OscillatorCh(int);
    static const QStringList& getTitleParam2SendLevel(int);

    // A channel list as built now (null and 0 when absent).
    static const UDItemInfo* listItems(ChList list);
    static unsigned int listCount(ChList list);

    static const UDCatalogueTables& tables();
    static QStringList& param2Titles();
    // Records the other catalogues share.
    static UDParam2Info* emptyRecord();
    static UDParam2Info* channelRecord();
    static UDParam2Info* sendLevelRecord();
    static UDParam2Info* monitorSourceRecord();
};

}  // namespace TAVRIN

#endif
