// The machinery behind a unit's link framework: the unit's fields with
// their search trees, and links hung at every trigger parameter. A call for
// a parameter that no link takes answers 4, and the facade then uses the
// field. A concrete framework supplies the number of its links and makes
// them; its tables change only while it is prepared or torn down.
#ifndef DEVCTRL_LINKFRAMEWORK_H
#define DEVCTRL_LINKFRAMEWORK_H

#include "devctrl/devctrl_FieldList.h"
#include "devctrl/devctrl_ILinkFramework.h"

namespace ParameterProc {

class IPrmCommand;
class LinkBase;

class LinkFramework : public ILinkFramework {
public:
    LinkFramework();
    // Runs terminate().
    ~LinkFramework() override;

    // Number of links (the body answers 1) and the maker of link `index`
    // (the body answers null).
    virtual unsigned int getLinkNum() const = 0;
    virtual LinkBase* factory(unsigned int index) const = 0;

    unsigned int setup(const char* unit, const char* field, MMS::IField* fieldObject, MMS::SearchTree* tree);
    // Names the framework and makes and registers every link;
    // 0x80000003 when already prepared.
    unsigned int prepareLink(const char* name);
    // A refused link (a negative answer) is taken out of every place it
    // was hung before the refusal.
    unsigned int regist(LinkBase* link);
    // Takes every chain out of the search trees and destroys the links.
    unsigned int terminate();
    MMS::IField* getField(const char* unit, const char* field) const;
    // Null for a null unit or the framework's own name, else `unit`.
    const char* actualUnitName(const char* unit) const;
    unsigned int trigger(IPrmCommand& command, const char* unit, const char* field, const char* root,
                         const unsigned int* addr, unsigned int depth);
    const char* name() const { return m_Name; }

    unsigned int setPrmFast(const JVariant& value, const char* unit, const char* field, const char* root,
                            const unsigned int* addr, const unsigned int* ch, unsigned int depth,
                            unsigned char setTag, unsigned char markOwn, unsigned short checkOption,
                            unsigned int subscriberId, const MMS::ISetChecker* checker) override;
    unsigned int getPrmFast(JVariant* value, unsigned char* changed, const char* unit, const char* field,
                            const char* root, const unsigned int* addr, const unsigned int* ch, unsigned int depth,
                            unsigned char flag, unsigned int subscriberId) override;
    unsigned int getPrmMinFast(JVariant* value, const char* unit, const char* field, const char* root,
                               const unsigned int* addr, unsigned int depth) override;
    unsigned int getPrmMaxFast(JVariant* value, const char* unit, const char* field, const char* root,
                               const unsigned int* addr, unsigned int depth) override;

    LinkFramework(const LinkFramework&) = delete;
    LinkFramework& operator=(const LinkFramework&) = delete;

private:
    struct Chain;

    // Takes every chain entry of `link` out of the places of its first
    // `triggers` triggers.
    void unhang(const LinkBase& link, unsigned int triggers);

    char m_Name[24];
    FieldList m_Fields;
    LinkBase** m_Links;
    // The count the links were made with (the destructor cannot ask).
    unsigned int m_LinkCount;
};

}  // namespace ParameterProc

#endif  // DEVCTRL_LINKFRAMEWORK_H
