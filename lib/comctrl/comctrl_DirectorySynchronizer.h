// The component that keeps one folder identical at both ends, with file
// transferers of its own.
//
// Stand-in until the synchroniser lands: it makes and names its
// transferers and keeps the directory's name, id and send filter, but it
// watches and sends nothing yet: start() answers 0x80000005, it stays
// idle and the messages that reach its port are dropped.
#ifndef COMCTRL_DIRECTORYSYNCHRONIZER_H
#define COMCTRL_DIRECTORYSYNCHRONIZER_H

#include "comctrl/Core/comctrl_UnitComponent.h"
#include "comctrl/comctrl_UnitTypes.h"

namespace ComControl {

class FileTransferer;
class IDirSyncStrategy;
class IUnitComponentObserver;

class DirectorySynchronizer : public UnitComponent {
public:
    DirectorySynchronizer();
    ~DirectorySynchronizer() override;

    // count transferers; 0x80000001 for none, 0x80000005 the second time,
    // 0x80000002 without memory.
    unsigned int initialize(bool serverSide, IUnitComponentObserver* observer, int unitIndex, unsigned int count);
    unsigned int registDirectory(const char* name, const char* basePath, unsigned int itemLimit, unsigned int id,
                                 bool useMap, IDirSyncStrategy* sendFilter);
    FileTransferer* transferer(unsigned int index) const;
    unsigned int transfererCount() const { return m_TransfererCount; }
    const char* name() const { return m_Name; }
    unsigned int start(bool request);
    unsigned int stop();
    // 0 idle, 1 starting, 2 synchronising, 3 stopping.
    unsigned int getStatus() const { return 0; }
    unsigned int getRequestedFileNum(bool walk) const;
    unsigned int getTransferringFileInfo(const char** file, bool* receiving, unsigned int* transferred,
                                         unsigned int* size) const;
    unsigned int periodicHandle(unsigned int elapsedMs);

private:
    FileTransferer* m_pTransferers;
    unsigned int m_TransfererCount;
    IUnitComponentObserver* m_pObserver;
    IDirSyncStrategy* m_pSendFilter;
    char m_Name[24];
    unsigned int m_Id;
    bool m_ServerSide;
};

}  // namespace ComControl

#endif  // COMCTRL_DIRECTORYSYNCHRONIZER_H
