// How a link unit tells its owner that the link came up, failed, went
// down or that a synchroniser changed its state; each call carries the
// unit id. The calls come on the thread that runs the unit.
#ifndef COMCTRL_IUNITCONNECTOBSERVER_H
#define COMCTRL_IUNITCONNECTOBSERVER_H

namespace ComControl {

class IUnitConnectObserver {
public:
    virtual unsigned int connected(int unitId) = 0;
    virtual unsigned int connectFailed(int unitId) = 0;
    virtual unsigned int disconnected(int unitId) = 0;
    virtual unsigned int unitStateChanged(int unitId) = 0;
    virtual ~IUnitConnectObserver() {}
};

}  // namespace ComControl

#endif  // COMCTRL_IUNITCONNECTOBSERVER_H
