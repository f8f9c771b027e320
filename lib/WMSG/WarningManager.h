// The process-wide list of user messages being shown: raised by id from any
// thread, expired by the GUI's timer, announced to the registered callbacks
// and written to the data logger.
#ifndef WMSG_WARNINGMANAGER_H
#define WMSG_WARNINGMANAGER_H

#include <atomic>
#include <vector>

#include "WMSG/IWarningMessageCallback.h"
#include "WMSG/IWarningMessageTable.h"
#include "WMSG/Mutex.h"

namespace WMSG {

typedef std::vector<const JVariant*> WarningArguments;

class WarningManager {
public:
    enum KIND { KIND_MESSAGE = 0, KIND_POPUP = 1 };
    enum APPEND_RESULT { APPEND_NONE = 0, APPEND_NEW = 1, APPEND_MOVED = 2 };

    static const unsigned kTextSize = 101;  // 100 characters and the zero

    struct WarningInfo {
        unsigned startTime;
        char text[kTextSize];
    };

    struct Runtime {
        WarningInfo* info;
        const WarningMessage* message;
    };

    // Fixed records handed out and taken back through a ring.
    class WarningInfoPool {
    public:
        WarningInfoPool() : m_pStorage(nullptr), m_pFreeRing(nullptr), m_count(0), m_used(0), m_head(0), m_tail(0) {}
        ~WarningInfoPool() { fin(); }
        unsigned init(unsigned count);
        unsigned fin();
        bool isValid() const { return m_pStorage != nullptr && m_pFreeRing != nullptr && m_count != 0; }
        WarningInfo* alloc();
        unsigned free(WarningInfo* info);

    private:
        WarningInfoPool(const WarningInfoPool&) = delete;
        WarningInfoPool& operator=(const WarningInfoPool&) = delete;

        WarningInfo* m_pStorage;
        WarningInfo** m_pFreeRing;
        unsigned m_count;
        int m_used;
        int m_head;
        int m_tail;
    };

    // The millisecond count the manager reads; wraps at 2^32.
    typedef unsigned (*Clock)();

    static WarningManager* getInstance();

    // A manager of its own (tests); null clock: the OS wrapper's count.
    explicit WarningManager(Clock clock = nullptr);
    virtual ~WarningManager();

    unsigned initialize(const IWarningMessageTable* table);
    unsigned finalize();
    bool isValid();

    // Expires messages; true when the list changed since the previous call.
    bool run();
    unsigned setMessage(const char* id, const WarningArguments& arguments);
    unsigned setMessageStr(const char* id, const char* text);
    bool hasMessage();
    unsigned getMessage(unsigned& priority, unsigned& displayTime, char* buffer, unsigned bufferSize, const char* id);
    unsigned getPriorMessageId(char* buffer, unsigned bufferSize) { return getPrior(KIND_MESSAGE, buffer, bufferSize); }
    unsigned getPriorPopupId(char* buffer, unsigned bufferSize) { return getPrior(KIND_POPUP, buffer, bufferSize); }
    unsigned cancelPriorMessage() { return cancelPrior(KIND_MESSAGE); }
    unsigned closePriorPopup() { return cancelPrior(KIND_POPUP); }
    // Display type: 0 information, 1 warning, 2 error.
    static unsigned level2type(unsigned priority);
    unsigned registCallback(IWarningMessageCallback* callback);
    unsigned unregistCallback(IWarningMessageCallback* callback);

    static bool isNullRuntime(const Runtime& runtime) { return runtime.info == nullptr && runtime.message == nullptr; }

private:
    WarningManager(const WarningManager&) = delete;
    WarningManager& operator=(const WarningManager&) = delete;

    // What a callback and the log need, copied out before the lock is left.
    struct Notice {
        const WarningMessage* row;
        char text[kTextSize];
    };

    bool isValidLocked() const;
    unsigned raise(const char* id, const char* givenText, const WarningArguments* arguments);
    WarningInfo* appendCurrentList(const WarningMessage* row, APPEND_RESULT& result);
    void buildWarningInfo(WarningInfo* info, const char* text);
    Runtime* getRuntime(const char* id);
    Runtime* getPriorRuntime(KIND kind);
    unsigned getPrior(KIND kind, char* buffer, unsigned bufferSize);
    unsigned cancelPrior(KIND kind);
    void eraseEntry(Runtime* entry);
    void notify(const Notice& notice, bool timeout);
    unsigned now() const;

    std::atomic<const IWarningMessageTable*> m_pTable;
    WarningInfoPool m_pool;
    std::vector<Runtime> m_currentList;
    std::atomic<bool> m_changed;
    std::vector<IWarningMessageCallback*> m_callbacks;
    Mutex m_mutex;
    Clock m_clock;
    std::atomic<int> m_callbacksInFlight;
};

}  // namespace WMSG

#endif  // WMSG_WARNINGMANAGER_H
