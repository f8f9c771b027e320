// A link: it answers value reads, writes and limit reads of its trigger
// parameters in place of the field. Its tables name the parameters by unit,
// field, root and address text; initialize converts them to fast addresses
// in the link's own address blocks.
#ifndef DEVCTRL_LINKBASE_H
#define DEVCTRL_LINKBASE_H

#include "devctrl/devctrl_PrmRecord.h"
#include "jlib/JVariant.h"

namespace MMS {
class IField;
class ISetChecker;
}  // namespace MMS

namespace ParameterProc {

class LinkFramework;

class LinkBase {
public:
    // Picks one text of a parameter record.
    class IStringSelector {
    public:
        virtual ~IStringSelector() {}
        virtual const char* select(const PrmRecord& record) const = 0;
    };

    LinkBase();
    virtual ~LinkBase();

    virtual unsigned int triggerNum() const = 0;
    virtual unsigned int targetNum() const = 0;
    virtual const PrmRecord* triggerInfo() const = 0;
    virtual const PrmRecord* targetInfo() const = 0;
    // Address blocks: `count` vectors of `stride` node indices one after
    // the other, and `count` level counts.
    virtual unsigned int triggerAddrs(const unsigned int** vectors, unsigned int* count, unsigned int* stride,
                                      const unsigned int** depths) const = 0;
    virtual unsigned int targetAddrs(const unsigned int** vectors, unsigned int* count, unsigned int* stride,
                                     const unsigned int** depths) const = 0;
    virtual unsigned int triggerAddrs(unsigned int** vectors, unsigned int* count, unsigned int* stride,
                                      unsigned int** depths) = 0;
    virtual unsigned int targetAddrs(unsigned int** vectors, unsigned int* count, unsigned int* stride,
                                     unsigned int** depths) = 0;
    // 4 (not taken) unless a link answers for its trigger.
    virtual unsigned int setPrm(const JVariant& value, unsigned int trigger, const unsigned int* ch,
                                unsigned int depth, unsigned char setTag, unsigned char markOwn,
                                unsigned short checkOption, unsigned int subscriberId,
                                const MMS::ISetChecker* checker);
    virtual unsigned int getPrm(JVariant* value, unsigned char* changed, unsigned int trigger, const unsigned int* ch,
                                unsigned int depth, unsigned char flag, unsigned int subscriberId);
    virtual unsigned int getMinMax(JVariant* value, bool max, unsigned int trigger);

    unsigned int initialize(LinkFramework* framework);
    MMS::IField* field(const char* unit, const char* field) const;
    const char* actualUnitName(const char* unit) const;
    unsigned int getTriggerPrmNum(unsigned int* out) const;
    unsigned int getTriggerUnitName(const char** out, unsigned int index) const;
    unsigned int getTriggerFieldName(const char** out, unsigned int index) const;
    unsigned int getTriggerRootId(const char** out, unsigned int index) const;
    unsigned int getTriggerName(const char** out, unsigned int index, const IStringSelector& selector) const;
    unsigned int getTriggerAddrVector(const unsigned int** vector, unsigned int* depth, unsigned int index) const;
    // The first trigger that matches; 0x80000004 when none does.
    unsigned int search(unsigned int* index, const char* unit, const char* field, const char* root,
                        const unsigned int* addr, unsigned int depth) const;
    unsigned int setPrmFast(const JVariant& value, const char* unit, const char* field, const char* root,
                            const unsigned int* addr, const unsigned int* ch, unsigned int depth,
                            unsigned char setTag, unsigned char markOwn, unsigned short checkOption,
                            unsigned int subscriberId, const MMS::ISetChecker* checker);
    unsigned int getPrmFast(JVariant* value, unsigned char* changed, const char* unit, const char* field,
                            const char* root, const unsigned int* addr, const unsigned int* ch, unsigned int depth,
                            unsigned char flag, unsigned int subscriberId);
    unsigned int getPrmMinMaxFast(JVariant* value, bool max, const char* unit, const char* field, const char* root,
                                  const unsigned int* addr, unsigned int depth);

    // 0 (equal) for n 0, both null, or null against empty; else the first
    // n - 1 characters compared.
    static unsigned int cmpUnitName(const char* a, const char* b, unsigned int n);

    LinkBase(const LinkBase&) = delete;
    LinkBase& operator=(const LinkBase&) = delete;

private:
    // The trigger of a call; 0x80000001 for a missing address or channels.
    unsigned int findTrigger(unsigned int* trigger, const char* unit, const char* field, const char* root,
                             const unsigned int* addr, unsigned int depth, bool missingChannels) const;

    LinkFramework* m_Framework;
};

}  // namespace ParameterProc

#endif  // DEVCTRL_LINKBASE_H
