// One operation to run on each link hung at a parameter.
#ifndef DEVCTRL_IPRMCOMMAND_H
#define DEVCTRL_IPRMCOMMAND_H

namespace ParameterProc {

class LinkBase;

class IPrmCommand {
public:
    virtual ~IPrmCommand() {}
    virtual unsigned int execute(LinkBase* link, const char* unit, const char* field, const char* root,
                                 const unsigned int* addr, unsigned int depth) = 0;
};

}  // namespace ParameterProc

#endif  // DEVCTRL_IPRMCOMMAND_H
