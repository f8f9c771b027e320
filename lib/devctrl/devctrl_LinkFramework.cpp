#include "devctrl/devctrl_LinkFramework.h"
#include "jlib/jlib_result.h"

#include <cstring>
#include <new>

#include "MMS/Core/SearchTree.h"
#include "devctrl/devctrl_GetPrmCommand.h"
#include "devctrl/devctrl_LinkBase.h"
#include "devctrl/devctrl_MinMaxPrmCommand.h"
#include "devctrl/devctrl_SetPrmCommand.h"

namespace ParameterProc {

struct LinkFramework::Chain {
    LinkBase* link;
    Chain* next;
};

namespace {

const unsigned int kEnd = 0x80000007u;

// Where trigger `index` of a link hangs: the tree of its unit and field
// (null when there is none), its root and address, and the answer of
// reading the address.
struct Place {
    MMS::SearchTree* tree;
    const char* root;
    const unsigned int* vector;
    unsigned int depth;
    unsigned int read;
};

Place placeOf(const FieldList& fields, const LinkBase& link, unsigned int index)
{
    const char* unit = nullptr;
    const char* field = nullptr;
    Place at = {nullptr, nullptr, nullptr, 0, 0};
    if (resultFailed(link.getTriggerUnitName(&unit, index))) {
        unit = nullptr;
    }
    if (resultFailed(link.getTriggerFieldName(&field, index))) {
        field = nullptr;
    }
    if (resultFailed(link.getTriggerRootId(&at.root, index))) {
        at.root = nullptr;
    }
    at.read = link.getTriggerAddrVector(&at.vector, &at.depth, index);
    at.tree = fields.searcher(unit, field);
    return at;
}

}  // namespace

LinkFramework::LinkFramework() : m_Links(nullptr), m_LinkCount(0)
{
    std::memset(m_Name, 0, sizeof(m_Name));
}

LinkFramework::~LinkFramework()
{
    (void)terminate();
}

unsigned int LinkFramework::getLinkNum() const
{
    return 1;
}

LinkBase* LinkFramework::factory(unsigned int) const
{
    return nullptr;
}

unsigned int LinkFramework::setup(const char* unit, const char* field, MMS::IField* fieldObject,
                                  MMS::SearchTree* tree)
{
    return m_Fields.setup(unit, field, fieldObject, tree);
}

MMS::IField* LinkFramework::getField(const char* unit, const char* field) const
{
    return m_Fields.field(unit, field);
}

const char* LinkFramework::actualUnitName(const char* unit) const
{
    if (unit == nullptr || std::strncmp(unit, m_Name, sizeof(m_Name) - 1) == 0) {
        return nullptr;
    }
    return unit;
}

unsigned int LinkFramework::prepareLink(const char* name)
{
    std::memset(m_Name, 0, sizeof(m_Name));
    if (name != nullptr) {
        std::strncpy(m_Name, name, sizeof(m_Name) - 1);
    }
    const unsigned int count = getLinkNum();
    if (count == 0) {
        return 0;
    }
    if (m_Links != nullptr) {
        return 0x80000003u;
    }
    m_Links = new (std::nothrow) LinkBase*[count];
    if (m_Links == nullptr) {
        return 0x80000002u;
    }
    m_LinkCount = count;
    for (unsigned int i = 0; i < count; ++i) {
        m_Links[i] = nullptr;
    }
    for (unsigned int i = 0; i < count; ++i) {
        LinkBase* link = factory(i);
        if (link == nullptr) {
            return 0x80000002u;
        }
        if (resultFailed(regist(link))) {
            delete link;
        } else {
            m_Links[i] = link;
        }
    }
    return 0;
}

unsigned int LinkFramework::regist(LinkBase* link)
{
    if (link == nullptr) {
        return 0x80000001u;
    }
    (void)link->initialize(this);
    unsigned int count = 0;
    if (resultFailed(link->getTriggerPrmNum(&count))) {
        count = 0;
    }
    unsigned int rc = 0;
    for (unsigned int i = 0; i < count; ++i) {
        const Place at = placeOf(m_Fields, *link, i);
        rc = at.read;
        if (at.tree == nullptr) {
            continue;
        }
        Chain* entry = new (std::nothrow) Chain;
        if (entry == nullptr) {
            unhang(*link, i);
            return 0x80000002u;
        }
        entry->link = link;
        entry->next = nullptr;
        void* existing = nullptr;
        unsigned char kind = 0;
        rc = at.tree->assign(&existing, &kind, entry, at.root, at.vector, at.depth);
        if (resultFailed(rc)) {
            delete entry;
        } else if (existing != nullptr) {
            Chain* last = static_cast<Chain*>(existing);
            while (last->next != nullptr) {
                last = last->next;
            }
            last->next = entry;
        }
    }
    // A refused link is destroyed by its maker: nothing may still call it.
    if (resultFailed(rc)) {
        unhang(*link, count);
    }
    return rc;
}

void LinkFramework::unhang(const LinkBase& link, unsigned int triggers)
{
    for (unsigned int i = 0; i < triggers; ++i) {
        const Place at = placeOf(m_Fields, link, i);
        void* pointer = nullptr;
        unsigned char kind = 0;
        if (at.tree == nullptr || resultFailed(at.tree->get(&pointer, &kind, at.root, at.vector, at.depth))) {
            continue;
        }
        Chain* head = static_cast<Chain*>(pointer);
        bool headGone = false;
        for (Chain** next = &head; *next != nullptr;) {
            if ((*next)->link != &link) {
                next = &(*next)->next;
                continue;
            }
            Chain* gone = *next;
            headGone = headGone || next == &head;
            *next = gone->next;
            delete gone;
        }
        if (!headGone) {
            continue;
        }
        if (head == nullptr) {
            void* old = nullptr;
            (void)at.tree->unset(&old, &kind, at.root, at.vector, at.depth);
        } else {
            (void)at.tree->set(head, at.root, at.vector, at.depth);
        }
    }
}

unsigned int LinkFramework::terminate()
{
    unsigned int kept = 0;
    for (unsigned int e = 0; e < m_Fields.itemNum(); ++e) {
        MMS::SearchTree* tree = m_Fields.searcher(e);
        unsigned int roots = 0;
        if (tree == nullptr || resultFailed(tree->getRootNum(&roots))) {
            continue;
        }
        for (unsigned int r = 0; r < roots; ++r) {
            char root[24] = {0};
            if (resultFailed(tree->getRootId(root, sizeof(root), r))) {
                continue;
            }
            unsigned int path[5] = {0, 0, 0, 0, 0};
            unsigned int length = 0;
            unsigned int after[5] = {0, 0, 0, 0, 0};
            unsigned int afterLength = 0;
            const unsigned int* cursor = nullptr;
            for (;;) {
                void* pointer = nullptr;
                unsigned char kind = 0;
                const unsigned int rc =
                    tree->search(&pointer, &kind, path, &length, 5, root, cursor, afterLength);
                if (resultFailed(rc)) {
                    if (rc != kEnd && kept == 0) {
                        kept = rc;
                    }
                    break;
                }
                for (Chain* chain = static_cast<Chain*>(pointer); chain != nullptr;) {
                    Chain* next = chain->next;
                    delete chain;
                    chain = next;
                }
                void* old = nullptr;
                (void)tree->unset(&old, &kind, root, path, length);
                std::memcpy(after, path, sizeof(after));
                afterLength = length;
                cursor = after;
            }
        }
    }
    if (kept == 0 && m_Links != nullptr) {
        for (unsigned int i = 0; i < m_LinkCount; ++i) {
            delete m_Links[i];
        }
        delete[] m_Links;
        m_Links = nullptr;
        m_LinkCount = 0;
    }
    return kept;
}

unsigned int LinkFramework::trigger(IPrmCommand& command, const char* unit, const char* field, const char* root,
                                    const unsigned int* addr, unsigned int depth)
{
    if (field == nullptr) {
        return 0x80000001u;
    }
    MMS::SearchTree* tree = m_Fields.searcher(actualUnitName(unit), field);
    void* pointer = nullptr;
    unsigned char kind = 0;
    if (tree == nullptr || resultFailed(tree->get(&pointer, &kind, root, addr, depth)) || pointer == nullptr ||
        kind != 1) {
        return NOT_TAKEN;
    }
    bool taken = false;
    for (Chain* chain = static_cast<Chain*>(pointer); chain != nullptr; chain = chain->next) {
        if (chain->link == nullptr) {
            continue;
        }
        const unsigned int rc =
            command.execute(chain->link, chain->link->actualUnitName(unit), field, root, addr, depth);
        taken = taken || isTaken(rc);
    }
    return taken ? 0u : static_cast<unsigned int>(NOT_TAKEN);
}

unsigned int LinkFramework::setPrmFast(const JVariant& value, const char* unit, const char* field, const char* root,
                                       const unsigned int* addr, const unsigned int* ch, unsigned int depth,
                                       unsigned char setTag, unsigned char markOwn, unsigned short checkOption,
                                       unsigned int subscriberId, const MMS::ISetChecker* checker)
{
    SetPrmCommand command(value, ch, setTag, markOwn, checkOption, subscriberId, checker);
    return trigger(command, unit, field, root, addr, depth);
}

unsigned int LinkFramework::getPrmFast(JVariant* value, unsigned char* changed, const char* unit, const char* field,
                                       const char* root, const unsigned int* addr, const unsigned int* ch,
                                       unsigned int depth, unsigned char flag, unsigned int subscriberId)
{
    GetPrmCommand command(value, changed, ch, flag, subscriberId);
    return trigger(command, unit, field, root, addr, depth);
}

unsigned int LinkFramework::getPrmMinFast(JVariant* value, const char* unit, const char* field, const char* root,
                                          const unsigned int* addr, unsigned int depth)
{
    MinMaxPrmCommand command(value, false);
    return trigger(command, unit, field, root, addr, depth);
}

unsigned int LinkFramework::getPrmMaxFast(JVariant* value, const char* unit, const char* field, const char* root,
                                          const unsigned int* addr, unsigned int depth)
{
    MinMaxPrmCommand command(value, true);
    return trigger(command, unit, field, root, addr, depth);
}

}  // namespace ParameterProc
