// The component that moves one file at a time over a port of its own.
//
// Stand-in until the transferer lands: it holds its name, accessor, id
// and monitor and sizes its port for the largest file message, but it
// moves no file yet: transfer() answers 0x80000005, it stays idle and the
// messages that reach its port are dropped.
#ifndef COMCTRL_FILETRANSFERER_H
#define COMCTRL_FILETRANSFERER_H

#include "comctrl/Core/comctrl_UnitComponent.h"
#include "comctrl/comctrl_UnitTypes.h"

namespace ComControl {

class IFileAccessor;
class IProgressMonitor;
class IUnitComponentObserver;

class FileTransferer : public UnitComponent {
public:
    FileTransferer();
    ~FileTransferer() override;

    unsigned int initialize(bool serverSide, IUnitComponentObserver* observer, int unitIndex);
    // name: at most 24 characters, 23 kept.
    unsigned int setAccessor(const char* name, IFileAccessor* accessor, unsigned int id);
    IFileAccessor* getAccessor() const { return m_pAccessor; }
    unsigned int setProgressMonitor(IProgressMonitor* monitor);
    unsigned int transfer(bool receive, const char* file);
    unsigned int cancel();
    FileTransStatus getStatus() const { return FileTransStatus_None; }
    unsigned int getProgress(bool* receiving, unsigned int* transferred, unsigned int* size) const;
    const char* getFileName() const { return ""; }
    const char* name() const { return m_Name; }
    unsigned int periodicHandle(unsigned int elapsedMs);

private:
    IUnitComponentObserver* m_pObserver;
    IFileAccessor* m_pAccessor;
    IProgressMonitor* m_pMonitor;
    char m_Name[24];
    unsigned int m_Id;
    int m_UnitIndex;
    bool m_ServerSide;
};

}  // namespace ComControl

#endif  // COMCTRL_FILETRANSFERER_H
