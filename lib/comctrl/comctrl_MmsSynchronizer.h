// The component on a parameter port of a link unit: keeps the parameters
// behind one facade equal at both ends.
//
// Stand-in until the synchroniser lands: it holds its role, facade,
// filter and own factor and sizes its port for the largest whole-root
// block, but it takes part in no association yet: its requests answer
// 0x80000000 and the messages that reach its port are dropped.
#ifndef COMCTRL_MMSSYNCHRONIZER_H
#define COMCTRL_MMSSYNCHRONIZER_H

#include "comctrl/Core/comctrl_UnitComponent.h"
#include "comctrl/comctrl_UnitTypes.h"

namespace DeviceControl {
class IFacade;
}

namespace ComControl {

class IUnitComponentObserver;

class MmsSynchronizer : public UnitComponent {
public:
    MmsSynchronizer();
    ~MmsSynchronizer() override;

    unsigned int initialize(bool isServer, IUnitComponentObserver* observer);
    // name: at most 24 characters, 23 kept.
    unsigned int setFacade(const char* name, DeviceControl::IFacade* facade, const unsigned char* filter,
                           unsigned int filterSize, unsigned int ownFactor);
    DeviceControl::IFacade* getFacade() const { return m_pFacade; }
    const unsigned char* getFilter() const { return m_pFilter; }
    unsigned int getFilterSize() const { return m_FilterSize; }
    unsigned int ownFactor() const { return m_OwnFactor; }
    bool isServer() const { return m_IsServer; }
    const char* name() const { return m_Name; }

    unsigned int synchronize(bool withTarget);
    unsigned int synchronizeWithoutDump();
    unsigned int asynchronize();
    unsigned int analyze();
    unsigned int transferAllParam();
    unsigned int notify();
    MMSSyncStatus syncStatus() const { return MMSSyncStatus_NotSynchronized; }
    bool isTargetMatched() const { return false; }

private:
    IUnitComponentObserver* m_pObserver;
    DeviceControl::IFacade* m_pFacade;
    char m_Name[24];
    const unsigned char* m_pFilter;
    unsigned int m_FilterSize;
    unsigned int m_OwnFactor;
    bool m_IsServer;
};

}  // namespace ComControl

#endif  // COMCTRL_MMSSYNCHRONIZER_H
