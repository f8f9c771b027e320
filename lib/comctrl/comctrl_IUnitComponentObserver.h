// How a component of a link unit reports a change of its state.
#ifndef COMCTRL_IUNITCOMPONENTOBSERVER_H
#define COMCTRL_IUNITCOMPONENTOBSERVER_H

namespace ComControl {

class UnitComponent;

class IUnitComponentObserver {
public:
    virtual unsigned int notify(UnitComponent* component) = 0;
    virtual ~IUnitComponentObserver() {}
};

}  // namespace ComControl

#endif  // COMCTRL_IUNITCOMPONENTOBSERVER_H
