// The default value of every parameter of the tree: the descriptor's,
// except for the addresses of the default table, whose rules make it from
// the channel indices, the console model or other parameters. Serves every
// default read, the initialisation of the console memory and the channel
// and module defaults of the copy buffer.
#ifndef TAVRINCORE_TAVRINDEFAULTDATA_H
#define TAVRINCORE_TAVRINDEFAULTDATA_H

#include "MMSFunc/mmsf_MMSAddress.h"

#include <map>
#include <vector>

namespace TAVRIN {

class ITavrinFaderBankLayoutSource;

class TavrinDefaultData {
public:
    enum : unsigned int {
        FIELD_MIXING = 0,
        FIELD_PROCESSING = 1,
        FIELD_FX = 2,
        FIELD_SETUP = 3,
        FIELD_STATIC_SETUP = 4,
        FIELD_SECURITY = 5,
        FIELD_VOLATILE = 6,
        FIELD_CONSOLE_SETUP = 15
    };
    typedef unsigned int FxDefaultMode;
    enum : unsigned int { FX_DEFAULT_MODE_CH = 0, FX_DEFAULT_MODE_FX = 1 };

    typedef unsigned int (*DefaultRule)(JVariant& value, const MMSFUNC::MMSAddress& address);
    struct DefaultValueInfo {
        unsigned int field;
        const char* address;
        DefaultRule rule;
    };
    static const unsigned int kDefaultValueInfoNum = 80;
    static const DefaultValueInfo m_DefaultValueInfo[kDefaultValueInfoNum];

    // Ordered by field, depth and node indices; channel indices are not
    // compared, so one entry covers every instance of its address.
    struct cmp_MMSAddress {
        bool operator()(const MMSFUNC::MMSAddress& a, const MMSFUNC::MMSAddress& b) const;
    };
    class DefaultValueInfoMap {
    public:
        // Built on the first lookup over each tree, once, whichever threads
        // ask.
        const DefaultValueInfo* find(const MMSFUNC::MMSAddress& address) const;

    protected:
        // An address already present keeps its first row.
        void add(const MMSFUNC::MMSAddress& address, const DefaultValueInfo* row) { m_Map.emplace(address, row); }

    private:
        std::map<MMSFUNC::MMSAddress, const DefaultValueInfo*, cmp_MMSAddress> m_Map;
    };

    // The description an effect type gives of one of its parameters.
    struct FxParameterInfo {
        const char* name;
        int defaultValue;
    };
    typedef const FxParameterInfo* (*FxAddressInfoFunction)(const char* type, unsigned int index);

    static unsigned int initializeUserData(bool all);
    static unsigned int initializeSystemData();
    static unsigned int getDefaultValue(JVariant& value, const MMSFUNC::MMSAddress& address);
    static unsigned int getDefaultValues(std::vector<JVariant>& values, const MMSFUNC::MMSAddress& address);
    static unsigned int getAllDefault(std::vector<JVariant>& values, const MMSFUNC::MMSAddress& address,
                                      unsigned int level, const DefaultValueInfo* row);
    static unsigned int setAllDefault(const MMSFUNC::MMSAddress& address, unsigned int level,
                                      const DefaultValueInfo* row);
    static unsigned int getDefaultValueFromDescriptor(JVariant& value, const MMSFUNC::MMSAddress& address);
    static const DefaultValueInfoMap& defaultValueInfoMap();

    static unsigned int setFxDefaultMode(FxDefaultMode mode);
    static unsigned int setInsFxDefaultMode(FxDefaultMode mode);

    // Makes every default read of a parameter address come from here.
    static void installAsDefaultSource();
    // The effect parameter tables (null: no effect types known) and the
    // fader-bank layouts (null: no bank has a first channel).
    static void setFxAddressInfoSource(FxAddressInfoFunction function);
    static const FxParameterInfo* getFxAddressInfo(const char* type, unsigned int index);
    static void setFaderBankLayoutSource(ITavrinFaderBankLayoutSource* source);
    static ITavrinFaderBankLayoutSource* faderBankLayoutSource();

    // The descriptor default, or the fallback (signed) for an address that
    // names no field.
    static unsigned int descriptorDefaultOr(JVariant& value, const MMSFUNC::MMSAddress& address, int fallback);
    // A text value of a default (0), or "???" and 0x80000000 for none.
    static unsigned int textOf(JVariant& value, const char* text);
};

} // namespace TAVRIN

#endif
