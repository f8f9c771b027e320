// A minimum (max false) or maximum read offered to a link.
#ifndef DEVCTRL_MINMAXPRMCOMMAND_H
#define DEVCTRL_MINMAXPRMCOMMAND_H

#include "devctrl/devctrl_IPrmCommand.h"
#include "devctrl/devctrl_LinkBase.h"

namespace ParameterProc {

class MinMaxPrmCommand : public IPrmCommand {
public:
    MinMaxPrmCommand(JVariant* value, bool max) : m_Value(value), m_Max(max) {}
    unsigned int execute(LinkBase* link, const char* unit, const char* field, const char* root,
                         const unsigned int* addr, unsigned int depth) override
    {
        return link->getPrmMinMaxFast(m_Value, m_Max, unit, field, root, addr, depth);
    }

private:
    JVariant* m_Value;
    bool m_Max;
};

}  // namespace ParameterProc

#endif  // DEVCTRL_MINMAXPRMCOMMAND_H
