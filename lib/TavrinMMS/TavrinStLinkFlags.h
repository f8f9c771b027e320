// Per-channel flags of another root kept equal on the two channels of a
// stereo pair: mirrored while paired, copied from the channel that starts
// a pair. The Setup, SceneInfo, Security and Volatile links are rows of
// one table each (TavrinStLinkFlagTables.cpp).
#ifndef TAVRINMMS_TAVRINSTLINKFLAGS_H
#define TAVRINMMS_TAVRINSTLINKFLAGS_H

#include "TavrinMMS/TavrinStLinkOtherField.h"

namespace TAVRIN {

class TavrinMMSPluginAddressSet;
struct SlotTable;

struct StLinkFlagRow {
    const char* address;          // relative to the link's root
    STLINK_CHANNEL_CATEGORY kind;  // whose pair the flag follows
    unsigned int channelDepth;     // the array level that holds the channel
    bool mirrored;                 // mirrored while paired
    int copiedFor;                 // the MMS_CATEGORY whose new pairs copy it; -1 none
};

struct StLinkFlagTable {
    const char* root;
    unsigned int fieldId;
    MMS_CATEGORY category;
    const StLinkFlagRow* rows;
    unsigned int count;
    bool writtenFirst;       // mirror order: the written channel before the partner
    int accountDepth;        // the array level of user accounts, copied for each; -1 none
    const SlotTable* slots;  // the rows' addresses as the address set's table
};

class TavrinStLinkFlags : public TavrinStLinkOtherField {
public:
    TavrinStLinkFlags(const StLinkFlagTable& table, MMS::IField* field, TavrinMMSStLinkInfo* info)
        : TavrinStLinkOtherField(field, info), m_table(table), m_set(nullptr)
    {
    }
    ~TavrinStLinkFlags() override;

    unsigned int initialize() override;
    unsigned int execute(const JVariant& newValue, const JVariant& previousValue, unsigned int collectionIndex,
                         const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context) override;
    unsigned int onMakePair(MMS_CATEGORY category, unsigned int channel, unsigned int partner,
                            unsigned int* count) override;
    unsigned int onBreakPair(MMS_CATEGORY, unsigned int, unsigned int*) override { return 0; }

    const StLinkFlagTable& table() const { return m_table; }

private:
    const StLinkFlagTable& m_table;
    TavrinMMSPluginAddressSet* m_set;
};

// The four links on their roots.
const StLinkFlagTable& stLinkSetupTable();
const StLinkFlagTable& stLinkSceneInfoTable();
const StLinkFlagTable& stLinkSecurityTable();
const StLinkFlagTable& stLinkVolatileTable();

}  // namespace TAVRIN

#endif
