#include "comctrl/comctrl_FileTransferer.h"
#include "jlib/jlib_result.h"

#include "comctrl/Core/comctrl_ConsoleNetworkProtocol.h"
#include "comctrl/Core/comctrl_FileTransfererProtocol.h"
#include "comctrl/comctrl_IFileAccessor.h"
#include "comctrl/comctrl_IFileNameCheck.h"
#include "comctrl/comctrl_IProgressMonitor.h"

#include <cstdio>
#include <cstring>

namespace ComControl {

namespace {



const unsigned int kHandle = 0;
const unsigned int kOpenReceive = 0x62;  // write, create or truncate
const unsigned int kOpenSend = 0x211;    // read an existing file
const unsigned int kNameMismatch = 0x80000006u;

// The accessor's failures as the transferer's own codes.
unsigned int fromAccessor(unsigned int result)
{
    if (!resultFailed(result)) {
        return 0;
    }
    switch (result) {
    case 0x80000004u:
        return FileTransferer::kBusy;
    case 0x80000005u:
        return FileTransferer::kNotFound;
    case 0x80000006u:
        return FileTransferer::kExists;
    case 0x80000007u:
        return FileTransferer::kNameTooLong;
    case 0x80000008u:
        return FileTransferer::kWrongKind;
    case 0x80000009u:
        return FileTransferer::kNotEmpty;
    case 0x8000000Au:
        return FileTransferer::kAccessorCode;
    case 0x8000000Bu:
        return FileTransferer::kFileTooBig;
    case 0x8000000Cu:
        return FileTransferer::kQuota;
    case 0x8000000Du:
        return FileTransferer::kNoMemory;
    default:
        return FileTransferer::kFailed;
    }
}

bool isOwnCode(unsigned int code) { return code >= FileTransferer::kFailed && code <= FileTransferer::kNoMemory; }

// A preparation failure as the answer to the peer.
unsigned int preparationAnswer(unsigned int result)
{
    if (isOwnCode(result)) {
        return result;
    }
    switch (result) {
    case 0x80000002u:
        return FileTransferer::kNoMemory;
    case 0x80000003u:
    case 0x80000005u:
        return FileTransferer::kNotEmpty;
    default:
        return FileTransferer::kFailed;
    }
}

FileTransStatus actionOf(FileTransferer::E_STATUS status)
{
    switch (status) {
    case FileTransferer::STATUS_PUSH_STARTED:
    case FileTransferer::STATUS_SENDING:
        return FileTransStatus_Sending;
    case FileTransferer::STATUS_PULL_STARTED:
    case FileTransferer::STATUS_RECEIVING:
        return FileTransStatus_Receiving;
    case FileTransferer::STATUS_REMOVING:
        return FileTransStatus_Removing;
    default:
        return FileTransStatus_None;
    }
}

void copyName(char* target, unsigned int size, const char* source)
{
    std::memset(target, 0, size);
    if (source != nullptr) {
        std::memcpy(target, source, strnlen(source, size - 1));
    }
}

}  // namespace

// One receive turn: the message and the room for what it makes this end write.
struct FileTransferer::Turn {
    const unsigned char* message;
    unsigned int length;
    unsigned char* output;
    unsigned int capacity;
    unsigned int* written;
    unsigned char* flags;
};

// ---------------------------------------------------------------------------
// IncompleteFiles

FileTransferer::IncompleteFiles::IncompleteFiles() : m_pAccessor(nullptr), m_pMonitor(nullptr) {}

void FileTransferer::IncompleteFiles::push_back(const std::string& parked, const std::string& final)
{
    for (const Entry& entry : m_Files) {
        if (entry.parked == parked) {
            return;
        }
    }
    m_Files.push_back(Entry{parked, final});
}

void FileTransferer::IncompleteFiles::resolve()
{
    if (m_pAccessor == nullptr) {
        return;
    }
    for (auto it = m_Files.begin(); it != m_Files.end();) {
        bool isDirectory = false;
        if (it->final.empty() || resultFailed(m_pAccessor->exists(kHandle, it->parked.c_str(), &isDirectory)) ||
            isDirectory) {
            it = m_Files.erase(it);
            continue;
        }
        const unsigned int result = fromAccessor(m_pAccessor->rename(kHandle, it->parked.c_str(), it->final.c_str()));
        if (result == kBusy) {
            ++it;
            continue;
        }
        if (!resultFailed(result) && m_pMonitor != nullptr) {
            (void)m_pMonitor->update(it->final.c_str(), FileTransStatus_Receiving, 0, true);
        }
        it = m_Files.erase(it);
    }
}

void FileTransferer::IncompleteFiles::forget(const std::string& final)
{
    for (auto it = m_Files.begin(); it != m_Files.end();) {
        if (it->final == final) {
            if (m_pAccessor != nullptr) {
                (void)m_pAccessor->remove(kHandle, it->parked.c_str());
            }
            it = m_Files.erase(it);
        } else {
            ++it;
        }
    }
}

void FileTransferer::IncompleteFiles::clear()
{
    for (const Entry& entry : m_Files) {
        if (m_pMonitor != nullptr) {
            (void)m_pMonitor->cancel(entry.parked.c_str(), FileTransStatus_Receiving, 0);
        }
    }
    m_Files.clear();
}

void FileTransferer::IncompleteFiles::remove()
{
    if (m_pAccessor == nullptr) {
        return;
    }
    for (const Entry& entry : m_Files) {
        (void)m_pAccessor->remove(kHandle, entry.parked.c_str());
    }
}

// ---------------------------------------------------------------------------
// FileTransferer

FileTransferer::FileTransferer()
    : m_pObserver(nullptr),
      m_pAccessor(nullptr),
      m_pNameCheck(nullptr),
      m_Name(),
      m_TmpName(),
      m_Id(0),
      m_UnitIndex(-1),
      m_ServerSide(false),
      m_pMonitor(nullptr),
      m_Status(STATUS_IDLE),
      m_Step(nullptr),
      m_SendObj(),
      m_pLocalFile(nullptr),
      m_FileName(),
      m_CancelFile(),
      m_FileSize(0),
      m_Transferred(0),
      m_LastSent(false),
      m_IdleTime(0)
{
    resetSendObject(0);
}

FileTransferer::~FileTransferer()
{
    if (m_pAccessor != nullptr && m_pAccessor->isOpen(kHandle) == 1) {
        (void)m_pAccessor->close(kHandle);
    }
}

unsigned int FileTransferer::initialize(bool serverSide, IUnitComponentObserver* observer, int unitIndex)
{
    m_ServerSide = serverSide;
    m_pObserver = observer;
    m_UnitIndex = unitIndex;
    return 0;
}

unsigned int FileTransferer::setAccessor(const char* name, IFileAccessor* accessor, unsigned int id)
{
    if (name == nullptr || std::strlen(name) > sizeof(m_Name)) {
        return 0x80000001u;
    }
    const unsigned int result = extendReceiveBufferSize(FileTransfererProtocol::getMaxBufferSize());
    if (resultFailed(result)) {
        return result;
    }
    copyName(m_Name, sizeof(m_Name), name);
    m_pAccessor = accessor;
    m_Id = id;
    m_Incomplete.setAccessor(accessor);
    return 0;
}

unsigned int FileTransferer::setProgressMonitor(IProgressMonitor* monitor)
{
    m_pMonitor = monitor;
    m_Incomplete.setMonitor(monitor);
    return 0;
}

unsigned int FileTransferer::setStatus(E_STATUS status)
{
    if (status > STATUS_REMOVING) {
        return 0x80000001u;
    }
    m_Status = status;
    m_IdleTime = 0;
    return 0;
}

FileTransStatus FileTransferer::getStatus() const { return actionOf(m_Status); }

unsigned int FileTransferer::getProgress(bool* receiving, unsigned int* transferred, unsigned int* size) const
{
    const FileTransStatus action = actionOf(m_Status);
    const bool busy = action == FileTransStatus_Sending || action == FileTransStatus_Receiving;
    if (receiving != nullptr) {
        *receiving = action == FileTransStatus_Receiving;
    }
    if (transferred != nullptr) {
        *transferred = busy ? m_Transferred : 0;
    }
    if (size != nullptr) {
        *size = busy ? m_FileSize : 0;
    }
    return 0;
}

bool FileTransferer::isTmpFile(const char* name)
{
    if (name == nullptr || std::strncmp(name, "TMP", 3) != 0) {
        return false;
    }
    for (int i = 3; i < 6; ++i) {
        if (name[i] < '0' || name[i] > '9') {
            return false;
        }
    }
    for (int i = 6; i < 11; ++i) {
        if (name[i] == '\0' || name[i] == '_') {
            return true;
        }
        if (name[i] == '.') {
            return false;
        }
    }
    return false;
}

bool FileTransferer::isPlainFileName(const char* name)
{
    if (name == nullptr || name[0] == '\0' || name[0] == '.') {
        return false;
    }
    size_t length = 0;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(name); *c != '\0'; ++c, ++length) {
        if (*c == '/' || *c == '\\' || *c < 0x20 || *c == 0x7F || length >= 255) {
            return false;
        }
    }
    return !isTmpFile(name);
}

unsigned int FileTransferer::checkPeerFile(const char* file, FileTransStatus action)
{
    if (!isPlainFileName(file)) {
        return kNameRefused;
    }
    return m_pNameCheck != nullptr ? m_pNameCheck->checkPeerFile(file, action) : 0;
}

bool FileTransferer::isOwnName(const char* name) const
{
    return name != nullptr && std::strncmp(name, m_Name, sizeof(m_Name) - 1) == 0;
}

bool FileTransferer::takeRequest(Turn& turn, Step answerStep, unsigned int decoded, const char* name,
                                 const char* file, unsigned int id)
{
    if (resultFailed(decoded)) {
        answer(turn, answerStep, 0, nullptr, "", cnpGetAnswer(decoded));
        return false;
    }
    if (!isOwnName(name)) {
        answer(turn, answerStep, id, name, file, cnpGetAnswer(kNameMismatch));
        return false;
    }
    return true;
}

bool FileTransferer::isSameFile(const char* file) const
{
    return file != nullptr && m_FileName[0] != '\0' && std::strcmp(file, m_FileName) == 0;
}

const char* FileTransferer::messageName() const
{
    return m_SendObj.foreignName != nullptr ? m_SendObj.foreignName : m_Name;
}

const char* FileTransferer::messageFile() const
{
    return m_SendObj.foreignFile != nullptr ? m_SendObj.foreignFile : m_FileName;
}

void FileTransferer::resetSendObject(unsigned int id)
{
    m_SendObj.offset = 0;
    m_SendObj.pieceSize = kPieceSize;
    m_SendObj.id = id;
    m_SendObj.answer = 0;
    m_SendObj.last = false;
    m_SendObj.foreignName = nullptr;
    m_SendObj.foreignFile = nullptr;
    m_SendObj.intoMessage = false;
}

unsigned int FileTransferer::prepare(bool receive, bool open, bool takeName, const char* file)
{
    if (file == nullptr || file[0] == '\0') {
        return 0x80000001u;
    }
    if (takeName) {
        if (std::strlen(file) >= sizeof(m_FileName)) {
            m_FileName[0] = '\0';
            return 0x80000001u;
        }
        copyName(m_FileName, sizeof(m_FileName), file);
    }
    unsigned int result = 0;
    if (receive) {
        if (takeName) {
            if (m_UnitIndex < 0) {
                result = 0x80000005u;
            } else {
                const int n = std::snprintf(m_TmpName, sizeof(m_TmpName), "TMP%03d%s", m_UnitIndex, portname());
                if (n < 0 || static_cast<size_t>(n) >= sizeof(m_TmpName)) {
                    m_TmpName[0] = '\0';
                    result = 0x80000001u;
                } else {
                    m_pLocalFile = m_TmpName;
                }
            }
        }
    } else if (takeName) {
        m_pLocalFile = m_FileName;
    }
    if (!resultFailed(result) && open) {
        if (m_pAccessor == nullptr || m_pLocalFile == nullptr) {
            result = 0x80000005u;
        } else {
            result = fromAccessor(m_pAccessor->open(kHandle, m_pLocalFile, receive ? kOpenReceive : kOpenSend));
            if (!resultFailed(result) && !receive) {
                result = fromAccessor(m_pAccessor->size(kHandle, m_pLocalFile, &m_FileSize));
                if (resultFailed(result)) {
                    (void)m_pAccessor->close(kHandle);
                } else if (m_pMonitor != nullptr) {
                    (void)m_pMonitor->start(m_FileName, FileTransStatus_Sending, m_FileSize);
                }
            }
        }
    }
    if (resultFailed(result) && takeName) {
        m_pLocalFile = nullptr;
        m_FileName[0] = '\0';
    }
    return result;
}

unsigned int FileTransferer::finish(TmpOperation tmp, NotifyOperation notice, NotifyOption option)
{
    unsigned int closed = 0;
    if (m_pAccessor != nullptr && m_pAccessor->isOpen(kHandle) == 1) {
        closed = fromAccessor(m_pAccessor->close(kHandle));
    }
    const bool receiving = m_Status == STATUS_PULL_STARTED || m_Status == STATUS_RECEIVING;
    const bool local = m_pAccessor != nullptr && m_pLocalFile != nullptr;
    const bool commit = tmp == TMP_COMMIT && local && m_pLocalFile == m_TmpName;
    unsigned int result = 0;
    if (commit && resultFailed(closed)) {
        // The last buffered bytes never reached the disk (a full disk shows
        // only here): the file is not complete and must not take its name.
        result = closed;
        (void)m_pAccessor->remove(kHandle, m_TmpName);
    } else if (commit) {
        result = fromAccessor(m_pAccessor->rename(kHandle, m_TmpName, m_FileName));
        if (result == kBusy) {
            // The data waits under a name of its own until the target is free;
            // the sender hears that it is not there yet.
            const std::string parked = std::string(m_TmpName) + "_" + m_FileName;
            if (!resultFailed(m_pAccessor->rename(kHandle, m_TmpName, parked.c_str()))) {
                m_Incomplete.push_back(parked, m_FileName);
            } else {
                (void)m_pAccessor->remove(kHandle, m_TmpName);
            }
        } else if (resultFailed(result)) {
            // The old file stays as it was.
            (void)m_pAccessor->remove(kHandle, m_TmpName);
        } else {
            m_Incomplete.forget(m_FileName);
        }
    } else if ((tmp == TMP_DISCARD || tmp == TMP_DISCARD_ALL) && receiving && local) {
        (void)m_pAccessor->remove(kHandle, m_pLocalFile);
    }
    if (commit && resultFailed(result) && notice == NOTIFY_DONE) {
        notice = NOTIFY_FAILED;
        option.value = result;
    }
    if (tmp == TMP_DISCARD_ALL) {
        m_Incomplete.remove();
    }
    const FileTransStatus action = actionOf(m_Status);
    (void)setStatus(STATUS_IDLE);
    m_Step = nullptr;
    m_FileSize = 0;
    m_Transferred = 0;
    m_LastSent = false;
    if (m_pMonitor != nullptr && m_FileName[0] != '\0' && action != FileTransStatus_None) {
        if (notice == NOTIFY_DONE) {
            (void)m_pMonitor->update(m_FileName, action, option.value, option.last);
        } else if (notice == NOTIFY_FAILED || notice == NOTIFY_RESET) {
            (void)m_pMonitor->cancel(m_FileName, action, option.value);
        }
    }
    if (notice == NOTIFY_RESET) {
        m_Incomplete.clear();
    }
    m_pLocalFile = nullptr;
    m_FileName[0] = '\0';
    return result;
}

unsigned int FileTransferer::transfer(bool receive, const char* file)
{
    if (!isSendable() || m_pAccessor == nullptr) {
        return 0x80000005u;
    }
    if (m_Status != STATUS_IDLE || m_Step != nullptr) {
        return 0x80000006u;
    }
    m_Transferred = 0;
    const unsigned int result = prepare(receive, !receive, true, file);
    if (resultFailed(result)) {
        return result;
    }
    resetSendObject(m_Id);
    (void)setStatus(receive ? STATUS_PULL_STARTED : STATUS_PUSH_STARTED);
    m_Step = receive ? &FileTransferer::stepReqSend : &FileTransferer::stepStartSend;
    (void)writeRequest();
    return 0;
}

unsigned int FileTransferer::cancel()
{
    if (!isSendable()) {
        return 0x80000005u;
    }
    if (m_Status == STATUS_IDLE) {
        return 0;
    }
    if (m_Status == STATUS_REMOVING) {
        return 0x80000006u;
    }
    // This end stops at once; the Cancel tells the peer which file it was.
    copyName(m_CancelFile, sizeof(m_CancelFile), m_FileName);
    (void)finish(TMP_DISCARD, NOTIFY_FAILED, NotifyOption{0, false});
    resetSendObject(m_Id);
    m_SendObj.foreignFile = m_CancelFile;
    m_Step = &FileTransferer::stepCancel;
    (void)writeRequest();
    return 0;
}

unsigned int FileTransferer::remove(const char* file)
{
    if (!isSendable()) {
        return 0x80000005u;
    }
    if (m_Status != STATUS_IDLE || m_Step != nullptr) {
        return 0x80000006u;
    }
    if (file == nullptr || file[0] == '\0' || std::strlen(file) >= sizeof(m_FileName)) {
        return 0x80000001u;
    }
    copyName(m_FileName, sizeof(m_FileName), file);
    resetSendObject(m_Id);
    (void)setStatus(STATUS_REMOVING);
    m_Step = &FileTransferer::stepRemove;
    (void)writeRequest();
    return 0;
}

unsigned int FileTransferer::periodicHandle(unsigned int elapsedMs)
{
    m_Incomplete.resolve();
    if (m_Status == STATUS_IDLE) {
        return 0;
    }
    m_IdleTime += elapsedMs;
    if (m_IdleTime > elapsedMs + kIdleLimitMs) {
        (void)finish(TMP_DISCARD, NOTIFY_FAILED, NotifyOption{0, false});
        m_IdleTime = 0;
    }
    return 0;
}

unsigned int FileTransferer::eventReset()
{
    (void)finish(TMP_DISCARD_ALL, NOTIFY_RESET, NotifyOption{0, false});
    resetSendObject(m_Id);
    m_IdleTime = 0;
    return 0;
}

unsigned int FileTransferer::eventSend(unsigned char* buffer, unsigned int size, unsigned int* length, bool* more)
{
    if (length != nullptr) {
        *length = 0;
    }
    if (more != nullptr) {
        *more = false;
    }
    if (m_Step == nullptr) {
        return 0;
    }
    if (buffer == nullptr || length == nullptr) {
        return 0x80000003u;
    }
    const Step step = m_Step;
    m_Step = nullptr;
    const unsigned int result = (this->*step)(buffer, size, length);
    m_IdleTime = 0;
    if (resultFailed(result)) {
        // Tried again at the next turn; only a want of room is reported.
        if (m_Step == nullptr) {
            m_Step = step;
        }
        *length = 0;
        return result == 0x80000003u ? result : 0;
    }
    return 0;
}

void FileTransferer::reply(Turn& turn, Step step)
{
    const unsigned int result = (this->*step)(turn.output, turn.capacity, turn.written);
    if (!resultFailed(result)) {
        return;
    }
    *turn.written = 0;
    if (result == 0x80000003u && !m_SendObj.intoMessage && m_Step == nullptr && m_Status != STATUS_IDLE) {
        // Written at the next send turn.
        m_Step = step;
        *turn.flags |= kPortFlagMore;
        return;
    }
    (void)finish(TMP_DISCARD, NOTIFY_FAILED, NotifyOption{isOwnCode(result) ? result : 0, false});
}

void FileTransferer::answer(Turn& turn, Step step, unsigned int id, const char* name, const char* file,
                            unsigned int code)
{
    prepareAnswer(id, name, file, code);
    writeAnswer(turn, step);
}

void FileTransferer::prepareAnswer(unsigned int id, const char* name, const char* file, unsigned int code)
{
    resetSendObject(id);
    m_SendObj.answer = code;
    m_SendObj.foreignName = name != nullptr && !isOwnName(name) ? name : nullptr;
    m_SendObj.foreignFile = file;
    m_SendObj.intoMessage = name != nullptr || file != nullptr;
}

void FileTransferer::writeAnswer(Turn& turn, Step step)
{
    // Room for the largest message was there before the message was taken.
    if (resultFailed((this->*step)(turn.output, turn.capacity, turn.written))) {
        *turn.written = 0;
    }
}

unsigned int FileTransferer::eventReceived(unsigned char* buffer, unsigned int size, unsigned int* length,
                                           const unsigned char* message, unsigned int messageLength,
                                           unsigned char* flags)
{
    if (length == nullptr || flags == nullptr) {
        return 0x80000001u;
    }
    *length = 0;
    // Every message may make this end write a piece: taken only when one fits.
    if (buffer == nullptr || size < FileTransfererProtocol::getMaxBufferSize()) {
        return 0x80000003u;
    }
    unsigned int command = 0;
    if (resultFailed(cnpGetCommand(message, messageLength, kCnpVersion, &command, nullptr))) {
        return 0;
    }
    // Answers to Cancel and Remove are not waited for.
    static const struct {
        unsigned int command;
        void (FileTransferer::*handle)(Turn&);
    } kHandlers[] = {
        {FileTransfererProtocol::kStartSend, &FileTransferer::onStartSend},
        {FileTransfererProtocol::kStartSendAnswer, &FileTransferer::onStartSendAnswer},
        {FileTransfererProtocol::kReqSend, &FileTransferer::onReqSend},
        {FileTransfererProtocol::kReqSendAnswer, &FileTransferer::onReqSendAnswer},
        {FileTransfererProtocol::kSend, &FileTransferer::onSend},
        {FileTransfererProtocol::kSendAnswer, &FileTransferer::onSendAnswer},
        {FileTransfererProtocol::kCancel, &FileTransferer::onCancel},
        {FileTransfererProtocol::kRemove, &FileTransferer::onRemove},
    };
    Turn turn = {message, messageLength, buffer, size, length, flags};
    for (const auto& handler : kHandlers) {
        if (handler.command == command) {
            (this->*handler.handle)(turn);
            break;
        }
    }
    m_IdleTime = 0;
    return 0;
}

// ---------------------------------------------------------------------------
// Received messages

void FileTransferer::onStartSend(Turn& turn)
{
    const char* name = nullptr;
    const char* file = nullptr;
    unsigned int fileSize = 0;
    unsigned int id = 0;
    const unsigned int decoded = FileTransfererProtocol::Decode_StartSend(turn.message, turn.length, &name, &file, &fileSize, &id);
    const Step step = &FileTransferer::stepStartSendAnswer;
    if (!takeRequest(turn, step, decoded, name, file, id)) {
        return;
    }
    unsigned int result = 0;
    if (m_Status == STATUS_IDLE) {
        result = checkPeerFile(file, FileTransStatus_Receiving);
        if (resultFailed(result)) {
            answer(turn, step, id, nullptr, file, result);
            return;
        }
        result = prepare(true, true, true, file);
    } else if (m_Status == STATUS_PULL_STARTED && isSameFile(file)) {
        result = prepare(true, true, false, file);
        if (resultFailed(result)) {
            const unsigned int code = preparationAnswer(result);
            (void)finish(TMP_DISCARD, NOTIFY_FAILED, NotifyOption{code, false});
            answer(turn, step, id, nullptr, file, code);
            return;
        }
    } else {
        const bool pushing = m_Status == STATUS_PUSH_STARTED || m_Status == STATUS_SENDING;
        answer(turn, step, id, nullptr, file, pushing && isSameFile(file) ? kBothPushing : kNotAcceptable);
        return;
    }
    if (resultFailed(result)) {
        answer(turn, step, id, nullptr, file, preparationAnswer(result));
        return;
    }
    m_FileSize = fileSize;
    m_Transferred = 0;
    (void)setStatus(STATUS_RECEIVING);
    if (m_pMonitor != nullptr) {
        (void)m_pMonitor->start(m_FileName, FileTransStatus_Receiving, m_FileSize);
    }
    answer(turn, step, id, nullptr, nullptr, 0);
}

void FileTransferer::onStartSendAnswer(Turn& turn)
{
    if (m_Status != STATUS_PUSH_STARTED) {
        return;
    }
    const char* name = nullptr;
    const char* file = nullptr;
    unsigned int id = 0;
    unsigned int code = 0;
    const unsigned int decoded = FileTransfererProtocol::Decode_StartSendAnswer(turn.message, turn.length, &name, &file, &id, &code);
    if (resultFailed(decoded) || !isOwnName(name)) {
        (void)finish(TMP_NONE, NOTIFY_FAILED, NotifyOption{0, false});
        return;
    }
    if (code != 0 || !isSameFile(file)) {
        (void)finish(TMP_NONE, NOTIFY_FAILED, NotifyOption{code, false});
        return;
    }
    (void)setStatus(STATUS_SENDING);
    resetSendObject(m_Id);
    reply(turn, &FileTransferer::stepSend);
}

void FileTransferer::onReqSend(Turn& turn)
{
    const char* name = nullptr;
    const char* file = nullptr;
    unsigned int id = 0;
    const unsigned int decoded = FileTransfererProtocol::Decode_ReqSend(turn.message, turn.length, &name, &file, &id);
    const Step step = &FileTransferer::stepReqSendAnswer;
    if (!takeRequest(turn, step, decoded, name, file, id)) {
        return;
    }
    if (m_Status == STATUS_IDLE) {
        unsigned int result = checkPeerFile(file, FileTransStatus_Sending);
        if (!resultFailed(result)) {
            result = prepare(false, true, true, file);
            if (resultFailed(result)) {
                result = preparationAnswer(result);
            }
        }
        if (resultFailed(result)) {
            answer(turn, step, id, nullptr, file, result);
            return;
        }
    } else if (!(m_Status == STATUS_PUSH_STARTED && isSameFile(file))) {
        answer(turn, step, id, nullptr, file, kNotAcceptable);
        return;
    }
    // The answer to a pull is the push itself, under the request's id.
    m_Transferred = 0;
    (void)setStatus(STATUS_PUSH_STARTED);
    resetSendObject(id);
    reply(turn, &FileTransferer::stepStartSend);
}

void FileTransferer::onReqSendAnswer(Turn& turn)
{
    if (m_Status != STATUS_PULL_STARTED) {
        return;
    }
    const char* name = nullptr;
    const char* file = nullptr;
    unsigned int id = 0;
    unsigned int code = 0;
    const unsigned int decoded = FileTransfererProtocol::Decode_ReqSendAnswer(turn.message, turn.length, &name, &file, &id, &code);
    if (resultFailed(decoded) || !isOwnName(name)) {
        (void)finish(TMP_DISCARD, NOTIFY_FAILED, NotifyOption{0, false});
        return;
    }
    // An accepted pull is answered by the peer's StartSend: only refusals end it.
    if (code != 0 || !isSameFile(file)) {
        (void)finish(TMP_DISCARD, NOTIFY_FAILED, NotifyOption{code, false});
    }
}

void FileTransferer::onSend(Turn& turn)
{
    const char* name = nullptr;
    const char* file = nullptr;
    unsigned int offset = 0;
    const unsigned char* data = nullptr;
    unsigned int dataLength = 0;
    bool last = false;
    unsigned int id = 0;
    const unsigned int decoded =
        FileTransfererProtocol::Decode_Send(turn.message, turn.length, &name, &file, &offset, &data, &dataLength, &last, &id);
    const Step step = &FileTransferer::stepSendAnswer;
    if (resultFailed(decoded)) {
        answer(turn, step, 0, nullptr, "", cnpGetAnswer(decoded));
        return;
    }
    // The answer echoes the piece.
    auto answerPiece = [&](const char* foreignName, unsigned int code) {
        prepareAnswer(id, foreignName, file, code);
        m_SendObj.offset = offset;
        m_SendObj.pieceSize = dataLength;
        m_SendObj.last = last;
        writeAnswer(turn, step);
    };
    if (!isOwnName(name)) {
        answerPiece(name, cnpGetAnswer(kNameMismatch));
        return;
    }
    if (m_Status != STATUS_RECEIVING) {
        answerPiece(nullptr, kNotAcceptable);
        return;
    }
    if (!isSameFile(file)) {
        answerPiece(nullptr, cnpGetAnswer(kNameMismatch));
        return;
    }
    // A piece may repeat what was written, never leave a gap or pass the
    // announced end, and the last one ends exactly there.
    const unsigned long long end = static_cast<unsigned long long>(offset) + dataLength;
    unsigned int code = 0;
    if (offset > m_Transferred || end > m_FileSize || (last && end != m_FileSize)) {
        code = kPieceRefused;
    }
    if (code == 0 && dataLength > 0) {
        unsigned int position = 0;
        if (resultFailed(m_pAccessor->tell(kHandle, &position)) || position != offset) {
            code = fromAccessor(m_pAccessor->seek(kHandle, static_cast<int>(offset), FILESEEK_SET));
        }
        if (code == 0) {
            unsigned int count = 0;
            code = fromAccessor(m_pAccessor->write(kHandle, data, dataLength, &count));
            if (code == 0 && count != dataLength) {
                code = kQuota;
            }
        }
    }
    if (code != 0) {
        (void)finish(TMP_DISCARD, NOTIFY_FAILED, NotifyOption{code, false});
        answerPiece(nullptr, code);
        return;
    }
    if (end > m_Transferred) {
        m_Transferred = static_cast<unsigned int>(end);
    }
    if (last) {
        // The file is complete only once it has its own name: the answer
        // carries the outcome of that rename.
        code = finish(TMP_COMMIT, NOTIFY_DONE, NotifyOption{dataLength, true});
    } else if (m_pMonitor != nullptr) {
        (void)m_pMonitor->update(m_FileName, FileTransStatus_Receiving, dataLength, false);
    }
    answerPiece(nullptr, code);
}

void FileTransferer::onSendAnswer(Turn& turn)
{
    if (m_Status != STATUS_SENDING) {
        return;
    }
    const char* name = nullptr;
    const char* file = nullptr;
    unsigned int offset = 0;
    unsigned int pieceLength = 0;
    unsigned int id = 0;
    unsigned int code = 0;
    const unsigned int decoded =
        FileTransfererProtocol::Decode_SendAnswer(turn.message, turn.length, &name, &file, &offset, &pieceLength, &id, &code);
    if (resultFailed(decoded) || !isOwnName(name)) {
        (void)finish(TMP_NONE, NOTIFY_FAILED, NotifyOption{0, false});
        return;
    }
    if (code != 0 || !isSameFile(file)) {
        (void)finish(TMP_NONE, NOTIFY_FAILED, NotifyOption{code, false});
        return;
    }
    // The answer must be the one of the piece that went out last.
    if (offset != m_SendObj.offset || pieceLength != m_SendObj.pieceSize) {
        (void)finish(TMP_NONE, NOTIFY_FAILED, NotifyOption{0, false});
        return;
    }
    if (m_LastSent) {
        (void)finish(TMP_NONE, NOTIFY_DONE, NotifyOption{pieceLength, true});
        return;
    }
    const unsigned int next = offset + pieceLength;
    resetSendObject(m_Id);
    m_SendObj.offset = next;
    reply(turn, &FileTransferer::stepSend);
}

void FileTransferer::onCancel(Turn& turn)
{
    const char* name = nullptr;
    const char* file = nullptr;
    unsigned int id = 0;
    const unsigned int decoded = FileTransfererProtocol::Decode_Cancel(turn.message, turn.length, &name, &file, &id);
    const Step step = &FileTransferer::stepCancelAnswer;
    if (!takeRequest(turn, step, decoded, name, file, id)) {
        return;
    }
    if (m_Status == STATUS_REMOVING) {
        answer(turn, step, id, nullptr, file, kNotAcceptable);
        return;
    }
    if (!isSameFile(file)) {
        answer(turn, step, id, nullptr, file, cnpGetAnswer(kNameMismatch));
        return;
    }
    (void)finish(TMP_DISCARD, NOTIFY_FAILED, NotifyOption{0, false});
    answer(turn, step, id, nullptr, file, 0);
}

void FileTransferer::onRemove(Turn& turn)
{
    const char* name = nullptr;
    const char* file = nullptr;
    unsigned int id = 0;
    const unsigned int decoded = FileTransfererProtocol::Decode_Remove(turn.message, turn.length, &name, &file, &id);
    const Step step = &FileTransferer::stepRemoveAnswer;
    if (!takeRequest(turn, step, decoded, name, file, id)) {
        return;
    }
    if (m_Status != STATUS_IDLE) {
        answer(turn, step, id, nullptr, file, kNotAcceptable);
        return;
    }
    unsigned int code = checkPeerFile(file, FileTransStatus_Removing);
    if (resultFailed(code)) {
        answer(turn, step, id, nullptr, file, code);
        return;
    }
    (void)setStatus(STATUS_REMOVING);
    copyName(m_FileName, sizeof(m_FileName), file);
    if (m_pMonitor != nullptr) {
        (void)m_pMonitor->start(m_FileName, FileTransStatus_Removing, 0);
    }
    code = m_pAccessor != nullptr ? fromAccessor(m_pAccessor->remove(kHandle, m_FileName)) : kFailed;
    if (m_pMonitor != nullptr) {
        if (code == 0) {
            (void)m_pMonitor->update(m_FileName, FileTransStatus_Removing, 0, true);
        } else {
            (void)m_pMonitor->cancel(m_FileName, FileTransStatus_Removing, code);
        }
    }
    (void)finish(TMP_NONE, NOTIFY_NONE, NotifyOption{0, false});
    answer(turn, step, id, nullptr, file, code);
}

// ---------------------------------------------------------------------------
// Steps: each writes one message from the send object

unsigned int FileTransferer::stepStartSend(unsigned char* buffer, unsigned int size, unsigned int* length)
{
    return FileTransfererProtocol::Encode_StartSend(buffer, size, length, m_Name, m_FileName, m_FileSize, m_SendObj.id);
}

unsigned int FileTransferer::stepStartSendAnswer(unsigned char* buffer, unsigned int size, unsigned int* length)
{
    return FileTransfererProtocol::Encode_StartSendAnswer(buffer, size, length, messageName(), messageFile(), m_SendObj.id,
                                            m_SendObj.answer);
}

unsigned int FileTransferer::stepReqSend(unsigned char* buffer, unsigned int size, unsigned int* length)
{
    return FileTransfererProtocol::Encode_ReqSend(buffer, size, length, m_Name, m_FileName, m_SendObj.id);
}

unsigned int FileTransferer::stepReqSendAnswer(unsigned char* buffer, unsigned int size, unsigned int* length)
{
    return FileTransfererProtocol::Encode_ReqSendAnswer(buffer, size, length, messageName(), messageFile(), m_SendObj.id,
                                          m_SendObj.answer);
}

unsigned int FileTransferer::stepSend(unsigned char* buffer, unsigned int size, unsigned int* length)
{
    if (m_pAccessor == nullptr) {
        return kFailed;
    }
    unsigned int position = 0;
    if (resultFailed(m_pAccessor->tell(kHandle, &position)) || position != m_SendObj.offset) {
        const unsigned int result =
            fromAccessor(m_pAccessor->seek(kHandle, static_cast<int>(m_SendObj.offset), FILESEEK_SET));
        if (resultFailed(result)) {
            return result;
        }
    }
    unsigned char piece[kPieceSize];
    unsigned int wanted = m_SendObj.pieceSize == 0 ? 1 : m_SendObj.pieceSize;
    if (wanted > kPieceSize) {
        wanted = kPieceSize;
    }
    unsigned int count = 0;
    const unsigned int read = m_pAccessor->read(kHandle, piece, &count, wanted);
    if (resultFailed(read)) {
        return fromAccessor(read);
    }
    // A read that stops at the end of the file makes the last piece; one
    // that ends exactly there is followed by an empty last piece.
    const bool last = read == 1;
    const unsigned int result = FileTransfererProtocol::Encode_Send(buffer, size, length, m_Name, m_FileName, m_SendObj.offset,
                                                      count > 0 ? piece : nullptr, count, last, m_SendObj.id);
    if (resultFailed(result)) {
        return result;
    }
    m_SendObj.pieceSize = count;
    m_SendObj.last = last;
    m_Transferred += count;
    m_LastSent = last;
    if (m_pMonitor != nullptr) {
        (void)m_pMonitor->update(m_FileName, FileTransStatus_Sending, count, false);
    }
    return 0;
}

unsigned int FileTransferer::stepSendAnswer(unsigned char* buffer, unsigned int size, unsigned int* length)
{
    return FileTransfererProtocol::Encode_SendAnswer(buffer, size, length, messageName(), messageFile(), m_SendObj.offset,
                                       m_SendObj.pieceSize, m_SendObj.id, m_SendObj.answer);
}

unsigned int FileTransferer::stepCancel(unsigned char* buffer, unsigned int size, unsigned int* length)
{
    const unsigned int result = FileTransfererProtocol::Encode_Cancel(buffer, size, length, m_Name, messageFile(), m_SendObj.id);
    if (!resultFailed(result)) {
        m_CancelFile[0] = '\0';
        resetSendObject(m_Id);
    }
    return result;
}

unsigned int FileTransferer::stepCancelAnswer(unsigned char* buffer, unsigned int size, unsigned int* length)
{
    return FileTransfererProtocol::Encode_CancelAnswer(buffer, size, length, messageName(), messageFile(), m_SendObj.id,
                                         m_SendObj.answer);
}

unsigned int FileTransferer::stepRemove(unsigned char* buffer, unsigned int size, unsigned int* length)
{
    const unsigned int result = FileTransfererProtocol::Encode_Remove(buffer, size, length, m_Name, m_FileName, m_SendObj.id);
    if (!resultFailed(result)) {
        // Not followed up: its answer is not waited for.
        (void)finish(TMP_NONE, NOTIFY_NONE, NotifyOption{0, false});
    }
    return result;
}

unsigned int FileTransferer::stepRemoveAnswer(unsigned char* buffer, unsigned int size, unsigned int* length)
{
    return FileTransfererProtocol::Encode_RemoveAnswer(buffer, size, length, messageName(), messageFile(), m_SendObj.id,
                                         m_SendObj.answer);
}

}  // namespace ComControl
