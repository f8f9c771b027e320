// A directory synchroniser's veto on sending a file.
#ifndef COMCTRL_IDIRSYNCSTRATEGY_H
#define COMCTRL_IDIRSYNCSTRATEGY_H

namespace ComControl {

class IDirSyncStrategy {
public:
    virtual bool isSendFiltered(const char* file) = 0;
    virtual ~IDirSyncStrategy() {}
};

}  // namespace ComControl

#endif  // COMCTRL_IDIRSYNCSTRATEGY_H
