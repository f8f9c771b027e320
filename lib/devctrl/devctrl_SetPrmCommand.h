// A value write offered to a link.
#ifndef DEVCTRL_SETPRMCOMMAND_H
#define DEVCTRL_SETPRMCOMMAND_H

#include "devctrl/devctrl_IPrmCommand.h"
#include "devctrl/devctrl_LinkBase.h"

namespace ParameterProc {

// Packs the arguments of one write so that code which only knows IPrmCommand can run it on a link:
// the constructor takes what belongs to the write, execute what belongs to the target. The link's
// code is returned unchanged.
class SetPrmCommand : public IPrmCommand {
public:
    SetPrmCommand(const JVariant& value, const unsigned int* ch, unsigned char setTag, unsigned char markOwn,
                  unsigned short checkOption, unsigned int subscriberId, const MMS::ISetChecker* checker)
        : m_Value(value), m_Ch(ch), m_SetTag(setTag), m_MarkOwn(markOwn), m_CheckOption(checkOption),
          m_SubscriberId(subscriberId), m_Checker(checker)
    {
    }
    unsigned int execute(LinkBase* link, const char* unit, const char* field, const char* root,
                         const unsigned int* addr, unsigned int depth) override
    {
        return link->setPrmFast(m_Value, unit, field, root, addr, m_Ch, depth, m_SetTag, m_MarkOwn, m_CheckOption,
                                m_SubscriberId, m_Checker);
    }

private:
    // A reference, not a copy: the value must outlive the command, so a temporary serves only
    // within the same full expression. The channel array and the checker are borrowed likewise.
    const JVariant& m_Value;
    const unsigned int* m_Ch;
    unsigned char m_SetTag;
    unsigned char m_MarkOwn;
    unsigned short m_CheckOption;
    unsigned int m_SubscriberId;
    const MMS::ISetChecker* m_Checker;
};

}  // namespace ParameterProc

#endif  // DEVCTRL_SETPRMCOMMAND_H
