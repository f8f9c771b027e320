// The component that moves one file at a time over a port of its own:
// push (StartSend), pull (ReqSend), cancel and remove at the peer. Pieces
// of at most 2048 bytes travel one per answer. A received file is written
// under a temporary name in the same folder and takes its own name only
// when the last piece is in; the sender learns the outcome of that rename
// from the last answer. Files are reached through an IFileAccessor, and
// names the peer sends never leave its folder.
#ifndef COMCTRL_FILETRANSFERER_H
#define COMCTRL_FILETRANSFERER_H

#include "comctrl/Core/comctrl_UnitComponent.h"
#include "comctrl/comctrl_UnitTypes.h"

#include <list>
#include <string>

namespace ComControl {

class IFileAccessor;
class IFileNameCheck;
class IProgressMonitor;
class IUnitComponentObserver;

class FileTransferer : public UnitComponent {
public:
    enum E_STATUS {
        STATUS_IDLE = 0,
        STATUS_PUSH_STARTED = 1,  // StartSend written, waiting for its answer
        STATUS_PULL_STARTED = 2,  // ReqSend written, waiting for the peer's StartSend
        STATUS_SENDING = 3,
        STATUS_RECEIVING = 4,
        STATUS_REMOVING = 5
    };

    // The transferer's own codes; they travel unchanged as answer codes.
    static constexpr unsigned int kFailed = 0x80002000u;
    static constexpr unsigned int kBusy = 0x80002001u;
    static constexpr unsigned int kNotFound = 0x80002002u;
    static constexpr unsigned int kExists = 0x80002003u;
    static constexpr unsigned int kNameTooLong = 0x80002004u;
    static constexpr unsigned int kWrongKind = 0x80002005u;
    static constexpr unsigned int kNotEmpty = 0x80002006u;
    static constexpr unsigned int kAccessorCode = 0x80002007u;
    static constexpr unsigned int kFileTooBig = 0x80002008u;
    static constexpr unsigned int kQuota = 0x80002009u;
    static constexpr unsigned int kNoMemory = 0x8000200Au;
    // Refusals of what the peer sends.
    static constexpr unsigned int kNameRefused = 0x8000200Bu;   // not a plain file name of this folder
    static constexpr unsigned int kFolderFull = 0x8000200Cu;    // one file more than the folder may hold
    static constexpr unsigned int kPieceRefused = 0x8000200Du;  // a piece outside the announced file
    // Answers of a request that does not fit the state.
    static constexpr unsigned int kNotAcceptable = 0x80000002u;
    static constexpr unsigned int kBothPushing = 0x80000005u;

    static constexpr unsigned int kPieceSize = 2048;
    static constexpr unsigned int kIdleLimitMs = 5000;

    // Values the pending step writes.
    struct T_SENDOBJ {
        unsigned int offset;
        unsigned int pieceSize;
        unsigned int id;
        unsigned int answer;
        bool last;
        const char* foreignName;  // the peer's name for this transferer, when it differs
        const char* foreignFile;  // the file to name in an answer; null: the own file
        bool intoMessage;         // the pointers above point into a received message
    };

    // Received files whose own name was busy at the end of their reception.
    class IncompleteFiles {
    public:
        IncompleteFiles();
        void setAccessor(IFileAccessor* accessor) { m_pAccessor = accessor; }
        void setMonitor(IProgressMonitor* monitor) { m_pMonitor = monitor; }
        void push_back(const std::string& parked, const std::string& final);
        // Gives each parked file its own name when that name is free.
        void resolve();
        // A newer copy took the name: the parked one is out of date.
        void forget(const std::string& final);
        // Tells the monitor that each one failed and forgets them.
        void clear();
        // Deletes every parked file.
        void remove();
        unsigned int size() const { return static_cast<unsigned int>(m_Files.size()); }

    private:
        struct Entry {
            std::string parked;
            std::string final;
        };
        std::list<Entry> m_Files;
        IFileAccessor* m_pAccessor;
        IProgressMonitor* m_pMonitor;
    };

    FileTransferer();
    ~FileTransferer() override;

    unsigned int initialize(bool serverSide, IUnitComponentObserver* observer, int unitIndex);
    // name: at most 24 characters, 23 kept.
    unsigned int setAccessor(const char* name, IFileAccessor* accessor, unsigned int id);
    IFileAccessor* getAccessor() const { return m_pAccessor; }
    unsigned int setProgressMonitor(IProgressMonitor* monitor);
    // Asked about every file the peer names, after the transferer's own checks.
    void setNameCheck(IFileNameCheck* check) { m_pNameCheck = check; }
    // receive true pulls the file from the peer, false pushes it.
    unsigned int transfer(bool receive, const char* file);
    unsigned int cancel();
    // Asks the peer to delete a file.
    unsigned int remove(const char* file);
    FileTransStatus getStatus() const;
    E_STATUS status() const { return m_Status; }
    unsigned int getProgress(bool* receiving, unsigned int* transferred, unsigned int* size) const;
    const char* getFileName() const { return m_FileName; }
    const char* name() const { return m_Name; }
    const char* temporaryName() const { return m_TmpName; }
    unsigned int incompleteFileCount() const { return m_Incomplete.size(); }
    unsigned int periodicHandle(unsigned int elapsedMs);

    // "TMP", three digits, then within five characters an end or "_"
    // before any ".": a temporary name or a parked file.
    static bool isTmpFile(const char* name);
    // One plain name of a file in the folder: no path, no leading dot, no
    // control bytes, not a temporary name, at most 255 bytes.
    static bool isPlainFileName(const char* name);

    unsigned int eventReset() override;
    unsigned int eventSend(unsigned char* buffer, unsigned int size, unsigned int* length, bool* more) override;
    unsigned int eventReceived(unsigned char* buffer, unsigned int size, unsigned int* length,
                               const unsigned char* message, unsigned int messageLength,
                               unsigned char* flags) override;

private:
    typedef unsigned int (FileTransferer::*Step)(unsigned char* buffer, unsigned int size, unsigned int* length);
    struct Turn;
    struct NotifyOption {
        unsigned int value;
        bool last;
    };
    enum TmpOperation { TMP_NONE = 0, TMP_COMMIT = 1, TMP_DISCARD = 2, TMP_DISCARD_ALL = 3 };
    enum NotifyOperation { NOTIFY_NONE = 0, NOTIFY_DONE = 1, NOTIFY_FAILED = 2, NOTIFY_RESET = 3 };

    unsigned int setStatus(E_STATUS status);
    unsigned int prepare(bool receive, bool open, bool takeName, const char* file);
    // Ends the transfer; the result of the commit (0 when there was none).
    unsigned int finish(TmpOperation tmp, NotifyOperation notice, NotifyOption option);
    unsigned int checkPeerFile(const char* file, FileTransStatus action);
    bool isSameFile(const char* file) const;
    bool isOwnName(const char* name) const;
    // A request that does not decode or names another transferer is
    // answered here; true when it is this transferer's to handle.
    bool takeRequest(Turn& turn, Step answerStep, unsigned int decoded, const char* name, const char* file,
                     unsigned int id);
    const char* messageName() const;
    const char* messageFile() const;
    void resetSendObject(unsigned int id);
    // Writes an answer or the next message into the turn's output.
    void reply(Turn& turn, Step step);
    void answer(Turn& turn, Step step, unsigned int id, const char* name, const char* file, unsigned int code);
    void prepareAnswer(unsigned int id, const char* name, const char* file, unsigned int code);
    void writeAnswer(Turn& turn, Step step);

    unsigned int stepStartSend(unsigned char* buffer, unsigned int size, unsigned int* length);
    unsigned int stepStartSendAnswer(unsigned char* buffer, unsigned int size, unsigned int* length);
    unsigned int stepReqSend(unsigned char* buffer, unsigned int size, unsigned int* length);
    unsigned int stepReqSendAnswer(unsigned char* buffer, unsigned int size, unsigned int* length);
    unsigned int stepSend(unsigned char* buffer, unsigned int size, unsigned int* length);
    unsigned int stepSendAnswer(unsigned char* buffer, unsigned int size, unsigned int* length);
    unsigned int stepCancel(unsigned char* buffer, unsigned int size, unsigned int* length);
    unsigned int stepCancelAnswer(unsigned char* buffer, unsigned int size, unsigned int* length);
    unsigned int stepRemove(unsigned char* buffer, unsigned int size, unsigned int* length);
    unsigned int stepRemoveAnswer(unsigned char* buffer, unsigned int size, unsigned int* length);

    void onStartSend(Turn& turn);
    void onStartSendAnswer(Turn& turn);
    void onReqSend(Turn& turn);
    void onReqSendAnswer(Turn& turn);
    void onSend(Turn& turn);
    void onSendAnswer(Turn& turn);
    void onCancel(Turn& turn);
    void onRemove(Turn& turn);

    IUnitComponentObserver* m_pObserver;
    IFileAccessor* m_pAccessor;
    IFileNameCheck* m_pNameCheck;
    char m_Name[24];
    char m_TmpName[11];
    unsigned int m_Id;
    int m_UnitIndex;
    bool m_ServerSide;
    IProgressMonitor* m_pMonitor;
    E_STATUS m_Status;
    Step m_Step;
    T_SENDOBJ m_SendObj;
    const char* m_pLocalFile;
    char m_FileName[256];
    char m_CancelFile[256];  // the file a Cancel names once the transfer ended here
    unsigned int m_FileSize;
    unsigned int m_Transferred;
    bool m_LastSent;  // the last piece went out; its answer ends the push
    unsigned int m_IdleTime;
    IncompleteFiles m_Incomplete;
};

}  // namespace ComControl

#endif  // COMCTRL_FILETRANSFERER_H
