// The console family's channel library entry: the settings of one channel
// (with its stereo partner or a group's assigned input channels) taken out
// of the live tree, kept as export data per field, and written back onto a
// target channel whole or one section at a time.
#ifndef MMSFUNC_CONFIG_MMSF_CHLIBRARYCONTENTSIMPLFORZQ_H
#define MMSFUNC_CONFIG_MMSF_CHLIBRARYCONTENTSIMPLFORZQ_H

#include <vector>

#include "MMSFunc/config/mmsf_TavrinModuleInfo.h"
#include "MMSFunc/mmsf_FieldCache.h"
#include "MMSFunc/mmsf_MMSAddress.h"

namespace MMS {
class IField;
}

namespace MMSFUNC {

class FieldCollection;
class RecallSafe;

extern const char* const CHTYPE_CH;
extern const char* const CHTYPE_STIN;
extern const char* const CHTYPE_FXRTN;
extern const char* const CHTYPE_GROUP;
extern const char* const CHTYPE_MIX;
extern const char* const CHTYPE_STMIX;
extern const char* const CHTYPE_STEREO;
extern const char* const CHTYPE_MONO;
extern const char* const CHTYPE_DCA;
extern const char* const CHTYPE_FX;
extern const char* const CHTYPE_INSFX;
extern const char* const CHTYPE_MATRIX;

extern const char* const LIBTYPE_CHALL;
extern const char* const LIBTYPE_EQ;
extern const char* const LIBTYPE_GATE;
extern const char* const LIBTYPE_COMP;
extern const char* const LIBTYPE_LEVELER;
extern const char* const LIBTYPE_DUCKER;
extern const char* const LIBTYPE_GEQ;
extern const char* const LIBTYPE_FX;
extern const char* const LIBTYPE_DELAY;

class ChLibraryContentsImplForZQ {
public:
    // The value has its top bit clear, so a test against 0x80000000 does not take it for a
    // failure; code that cares about the exception list has to compare with 13 itself.
    enum : unsigned int { RESULT_EXCEPTIONS = 13 };
    // A plain unsigned int, not the enum type, so the compiler does not reject a number outside 0
    // to 7.
    typedef unsigned int AddressOption;
    enum : unsigned int {
        OPTION_PLAIN = 0,
        OPTION_SINGLE = 1,
        OPTION_STEREO_L = 2,
        OPTION_STEREO_R = 3,
        OPTION_FIRST_OF_TWO = 4,
        OPTION_PAIR_L = 5,
        OPTION_PAIR_R = 6,
        OPTION_GROUP_MEMBER = 7
    };

    // Ties a channel type's name to its module type number and tree node, so the two
    // getChTypeTable overloads can find the same row from either a name or a module.
    struct ChTypeRow {
        const char* name;
        unsigned int moduleType;
        const char* node;
    };
    // Tells which of a block's three caches a library type draws on. A row with a null
    // mixingSuffix and only processing set, for example, concerns m_ProcessingCache alone.
    struct LibTypeRow {
        const char* name;
        const char* mixingSuffix;  // null: no part of field 0
        bool processing;
        bool fx;
    };
    // Which library types a target may take from a stored module.
    struct RecallRule {
        unsigned int target;
        unsigned int stored;
        // Both ids must fall on the same side of 32: target 5 with stored 31 fits range 1, 32 with
        // 40 fits range 2, and 31 with 32 fits neither.
        int idRange;  // 0 any, 1 both ids below 32, 2 both ids 32 and above
        // The row carries no count for this list, so whoever edits or walks it has to know where
        // it ends.
        const char* const* libTypes;
    };

    // The stored data of one module, split into three parts that can each be present or absent.
    // The flags, not the caches, say which parts hold data.
    class FieldCacheBlock {
    public:
        FieldCacheBlock();
        // Looks at the three flags alone. Code that fills a cache must set its flag as well, or
        // the block still counts as empty; m_ModuleInfo has no say in it.
        bool isNull() const { return !m_HasMixing && !m_HasProcessing && !m_HasFX; }
        void clear();

        TavrinModuleInfo m_ModuleInfo;
        FieldCache m_MixingCache;
        FieldCache m_ProcessingCache;
        FieldCache m_FXCache;
        bool m_HasMixing;
        bool m_HasProcessing;
        bool m_HasFX;
    };

    // The three tables are declared without a bound, so sizeof cannot give their length to code
    // that sees only this declaration.
    static const ChTypeRow m_ChTypeToAddressTable[];
    static const LibTypeRow m_LibTypeTable[];
    static const RecallRule m_RecallRuleTable[];

    ChLibraryContentsImplForZQ();
    // A copy gets its own vectors of modules and blocks but the same m_FieldCollection pointer, so
    // both entries work on one live tree.
    ChLibraryContentsImplForZQ(const ChLibraryContentsImplForZQ& other) = default;
    ChLibraryContentsImplForZQ& operator=(const ChLibraryContentsImplForZQ& other) = default;
    virtual ~ChLibraryContentsImplForZQ();

    unsigned int initialize(FieldCollection& collection);
    unsigned int store(const char* libraryName, const char* chTypeName, unsigned int id, bool storeDefaults);
    // Writes nothing unless every step can be placed: an entry without a
    // part for the library type on the target, or a group whose assigned
    // channels do not match the stored members, fails before any write.
    unsigned int recall(const char* libraryName, const char* chTypeName, unsigned int id, const char* libType,
                        const RecallSafe* recallSafe, unsigned int passThrough);
    unsigned int clear();
    // Counts blocks without asking them: an entry holding one block whose three flags are all
    // false is not null here, though that block's own isNull is true.
    bool isNull() const { return m_Blocks.empty(); }
    // Hands out the member itself, not a copy. The reference must not outlive the entry, and it
    // shows later changes to the table.
    const std::vector<TavrinModuleInfo>& getCachedChTable() const { return m_CachedChTable; }

    // Results come back through address and exceptions, while the return value is only a status.
    // The object is const here, so resolving an address cannot change the stored blocks.
    unsigned int getTargetAddress(unsigned int fieldIndex, MMS::IField* field, const char* base,
                                  const FieldCache& cache, MMSAddress& address, std::vector<MMSAddress>& exceptions,
                                  const TavrinModuleInfo& module, const TavrinModuleInfo& otherModule,
                                  const char* libType, AddressOption option) const;
    bool canLibraryRecall(const TavrinModuleInfo& target, const TavrinModuleInfo& stored, const char* libType) const;
    const ChTypeRow* getChTypeTable(const char* name) const;
    const ChTypeRow* getChTypeTable(const TavrinModuleInfo& module) const;
    TavrinModuleInfo makeModuleInfo(const char* name, unsigned int id) const;
    JVariant getMatrixDelayTime(const TavrinModuleInfo& module) const;

    // The input channels assigned to a group.
    unsigned int getGroupMembers(const TavrinModuleInfo& group, std::vector<TavrinModuleInfo>& members) const;

protected:
    static const LibTypeRow* libTypeRow(const char* libType);
    unsigned int writeLibraryName(MMS::IField* field, const TavrinModuleInfo& module, const char* name) const;

    // A bare pointer that copies of the entry share; the collection has to outlive all of them.
    FieldCollection* m_FieldCollection;
    std::vector<TavrinModuleInfo> m_CachedChTable;
    std::vector<FieldCacheBlock> m_Blocks;

private:
    // One planned write of a recall: where it goes, how its address is formed and which stored
    // block supplies the data. Planning steps first is what lets recall check them all before it
    // writes.
    struct Step {
        TavrinModuleInfo target;
        AddressOption option;
        // Held as a number, so it stays meaningful only while the order of m_Blocks does not
        // change.
        unsigned int block;
    };

    // Of the three address helpers only this one takes the other module, the option and the
    // exception list, so stereo and group handling bears on the mixing part alone.
    unsigned int getMixingAddress(MMS::IField* field, const char* base, const FieldCache& cache,
                                  MMSAddress& address, std::vector<MMSAddress>& exceptions,
                                  const TavrinModuleInfo& module, const TavrinModuleInfo& otherModule,
                                  const char* libType, AddressOption option) const;
    unsigned int getProcessingAddress(MMS::IField* field, const char* base, MMSAddress& address,
                                      const TavrinModuleInfo& module, const char* libType) const;
    unsigned int getFXAddress(MMS::IField* field, const char* base, MMSAddress& address,
                              const TavrinModuleInfo& module, const char* libType) const;
    static unsigned int appendExceptAddress(std::vector<MMSAddress>& list, MMS::IField* field, const char* base,
                                            const char* path, unsigned int ch0);
    bool writesSomething(const Step& step, const char* libType) const;
    unsigned int recallCh(const char* libraryName, const Step& step, const char* libType,
                          const RecallSafe* recallSafe, unsigned int passThrough);
    unsigned int recallMMSField(const char* libraryName, const TavrinModuleInfo& target,
                                const TavrinModuleInfo& stored, const char* libType, AddressOption option,
                                const FieldCache& cache, unsigned int fieldIndex, const RecallSafe* recallSafe,
                                unsigned int passThrough);
    // Needs no collection, because each address carries its own field; work is the separate field
    // being prepared.
    static unsigned int restoreCurrentData(MMS::IField* work, const std::vector<MMSAddress>& exceptions);
    // Const, unlike the correct functions below: its changes go into the work field it is given.
    unsigned int adjustParameter(const char* libraryName, unsigned int fieldIndex, MMS::IField* work,
                                 const TavrinModuleInfo& target) const;
    unsigned int correctPan(const TavrinModuleInfo& a, const TavrinModuleInfo& b);
    unsigned int setPan(const TavrinModuleInfo& module, const char* suffix, int value);
    unsigned int correctPair(const TavrinModuleInfo& a, const TavrinModuleInfo& b);
    unsigned int correctDelayTime(const TavrinModuleInfo& a, const TavrinModuleInfo& b);
};

} // namespace MMSFUNC

#endif
