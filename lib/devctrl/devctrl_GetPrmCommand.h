// A value read offered to a link.
#ifndef DEVCTRL_GETPRMCOMMAND_H
#define DEVCTRL_GETPRMCOMMAND_H

#include "devctrl/devctrl_IPrmCommand.h"
#include "devctrl/devctrl_LinkBase.h"

namespace ParameterProc {

class GetPrmCommand : public IPrmCommand {
public:
    GetPrmCommand(JVariant* value, unsigned char* changed, const unsigned int* ch, unsigned char flag,
                  unsigned int subscriberId)
        : m_Value(value), m_Changed(changed), m_Ch(ch), m_Flag(flag), m_SubscriberId(subscriberId)
    {
    }
    unsigned int execute(LinkBase* link, const char* unit, const char* field, const char* root,
                         const unsigned int* addr, unsigned int depth) override
    {
        return link->getPrmFast(m_Value, m_Changed, unit, field, root, addr, m_Ch, depth, m_Flag, m_SubscriberId);
    }

private:
    JVariant* m_Value;
    unsigned char* m_Changed;
    const unsigned int* m_Ch;
    unsigned char m_Flag;
    unsigned int m_SubscriberId;
};

}  // namespace ParameterProc

#endif  // DEVCTRL_GETPRMCOMMAND_H
