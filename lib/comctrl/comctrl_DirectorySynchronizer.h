// The component that keeps one folder identical at both ends, with file
// transferers of its own. One end starts: a push sends every file of its
// folder first (the walk), a pull asks the peer to do so. Both ends watch
// their folder from their start on and send each file that was added or
// changed, and a Remove for each one deleted, until either end finishes;
// what changed before the peer answered goes once it has.
// Files that just arrived from the peer are remembered so that they are
// not sent back. A file that cannot be sent now is tried again a few times
// with growing pauses and then left out with a warning; it never holds up
// the rest of the folder. When both ends push at once, the serving side's
// file goes first.
#ifndef COMCTRL_DIRECTORYSYNCHRONIZER_H
#define COMCTRL_DIRECTORYSYNCHRONIZER_H

#include "FileCache/VDirTreeCallback.h"
#include "comctrl/Core/comctrl_UnitComponent.h"
#include "comctrl/comctrl_IFileNameCheck.h"
#include "comctrl/comctrl_IFileObserver.h"
#include "comctrl/comctrl_IProgressMonitor.h"
#include "comctrl/comctrl_UnitTypes.h"

#include <list>
#include <map>
#include <memory>
#include <string>

namespace FILECACHE {
class VDir;
}

namespace ComControl {

class FileTransferer;
class IDirSyncStrategy;
class IReceivedItemStrategy;
class IUnitComponentObserver;

class DirectorySynchronizer : public FILECACHE::IVDirTreeCallback,
                              public UnitComponent,
                              public IFileObserver,
                              public IFileNameCheck {
public:
    enum E_SYNCSTATUS { SYNC_IDLE = 0, SYNC_STARTING = 1, SYNC_SYNCHRONIZING = 2, SYNC_STOPPING = 3 };

    // A name that was listed or left out already.
    static constexpr unsigned int kListed = 0x4001;
    // Tries of one file before it is left out, and the first pause.
    static constexpr unsigned int kMaxAttempts = 5;
    static constexpr unsigned int kFirstRetryMs = 250;

    // The transferers' progress, turned into file outcomes.
    class FileMonitor : public IProgressMonitor {
    public:
        explicit FileMonitor(IFileObserver& observer) : m_Observer(observer) {}
        unsigned int start(const char* file, FileTransStatus action, unsigned int size) override;
        unsigned int update(const char* file, FileTransStatus action, unsigned int bytes, bool last) override;
        unsigned int cancel(const char* file, FileTransStatus action, unsigned int code) override;

    private:
        IFileObserver& m_Observer;
    };

    DirectorySynchronizer();
    ~DirectorySynchronizer() override;

    // count transferers; 0x80000001 for none, 0x80000005 the second time,
    // 0x80000002 without memory.
    unsigned int initialize(bool serverSide, IUnitComponentObserver* observer, int unitIndex, unsigned int count);
    // itemLimit: the most files the folder may hold. useMap remembers
    // received files with their modification time (else by name until the
    // next periodic call). sendFilter may veto files; it also refuses the
    // same names when the peer sends them.
    unsigned int registDirectory(const char* name, const char* basePath, unsigned int itemLimit, unsigned int id,
                                 bool useMap, IDirSyncStrategy* sendFilter);
    FileTransferer* transferer(unsigned int index) const;
    unsigned int transfererCount() const { return m_TransfererCount; }
    const char* name() const;
    const char* currentDir() const;
    bool isInitialized() const;
    // request true pulls the folder from the peer, false pushes it.
    unsigned int start(bool request);
    unsigned int stop();
    // 0 idle, 1 starting (or the first walk runs), 2 synchronising, 3 stopping.
    unsigned int getStatus() const;
    E_SYNCSTATUS syncStatus() const { return m_Status; }
    unsigned int getRequestedFileNum(bool walk) const;
    unsigned int getRequestedAllFileNum() const { return getRequestedFileNum(true) + getRequestedFileNum(false); }
    unsigned int getTransferringFileInfo(const char** file, bool* receiving, unsigned int* transferred,
                                         unsigned int* size) const;
    unsigned int periodicHandle(unsigned int elapsedMs);

    uint32_t onDirStatusChanged(ChangeReason reason, const char* file) override;
    unsigned int notifyFileComplete(const char* file, FileTransStatus action) override;
    unsigned int notifyFileFailure(const char* file, FileTransStatus action, unsigned int code) override;
    unsigned int checkPeerFile(const char* file, FileTransStatus action) override;

    unsigned int eventReset() override;
    unsigned int eventSend(unsigned char* buffer, unsigned int size, unsigned int* length, bool* more) override;
    unsigned int eventReceived(unsigned char* buffer, unsigned int size, unsigned int* length,
                               const unsigned char* message, unsigned int messageLength,
                               unsigned char* flags) override;

private:
    struct SendObject {
        unsigned int id;
        unsigned int answer;
    };
    typedef unsigned int (DirectorySynchronizer::*Step)(unsigned char* buffer, unsigned int size,
                                                          unsigned int* length, const SendObject& object);
    struct Pending {
        std::string name;
        unsigned int waitMs;  // not started before this has passed
    };
    enum StartResult { STARTED, TRANSFERER_BUSY, FILE_FAILED };

    unsigned int setStatus(E_SYNCSTATUS status);
    unsigned int reserveSending(const char* file, bool toFront);
    unsigned int appendToList(const char* file, bool toFront);
    void memorizeReceiving(const char* file);
    // Starts the next try of a file, after a pause or at the next call, or
    // leaves it out.
    void retryLater(const std::string& file, bool pause);
    unsigned int synchronizeFile(bool receive, const char* file);
    StartResult startFile(const std::string& file);
    // The next file of the walk after file (the first for none or one that
    // is gone); empty after the last.
    std::string getAssociationName(const std::string& file) const;
    bool hasFile(const char* file) const;
    bool takesPart(const char* file) const;
    unsigned int countFiles() const;
    void writeAnswer(Step step, unsigned int id, unsigned int code, unsigned char* buffer, unsigned int size,
                     unsigned int* length, unsigned char* flags);
    void startWatching();

    unsigned int stepStartDirSync(unsigned char* buffer, unsigned int size, unsigned int* length,
                                  const SendObject& object);
    unsigned int stepStartDirSyncAnswer(unsigned char* buffer, unsigned int size, unsigned int* length,
                                        const SendObject& object);
    unsigned int stepReqDirSync(unsigned char* buffer, unsigned int size, unsigned int* length,
                                const SendObject& object);
    unsigned int stepReqDirSyncAnswer(unsigned char* buffer, unsigned int size, unsigned int* length,
                                      const SendObject& object);
    unsigned int stepFinishDirSync(unsigned char* buffer, unsigned int size, unsigned int* length,
                                   const SendObject& object);
    unsigned int stepFinishDirSyncAnswer(unsigned char* buffer, unsigned int size, unsigned int* length,
                                         const SendObject& object);

    FileTransferer* m_pTransferers;
    unsigned int m_TransfererCount;
    unsigned int m_Id;
    bool m_ServerSide;
    FileMonitor m_Monitor;
    IDirSyncStrategy* m_pSendFilter;
    IUnitComponentObserver* m_pObserver;
    E_SYNCSTATUS m_Status;
    bool m_Stopping;
    std::unique_ptr<FILECACHE::VDir> m_pDirectory;
    unsigned int m_ItemLimit;
    std::list<Pending> m_Pending;
    std::map<std::string, unsigned int> m_Attempts;
    std::unique_ptr<IReceivedItemStrategy> m_pReceived;
    std::string m_WalkName;
    Step m_Step;
    SendObject m_SendObj;
};

}  // namespace ComControl

#endif  // COMCTRL_DIRECTORYSYNCHRONIZER_H
