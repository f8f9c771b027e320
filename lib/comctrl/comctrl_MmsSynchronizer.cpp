/*
 * Keeps the parameter tree behind a facade equal to the tree of a peer with the same name, as a
 * state machine driven by incoming messages and send turns. One pointer holds the step for the
 * next send turn and another the step for the next message; the public status is derived from
 * both, so changing them is changing state. An association starts with both ends telling digests
 * of their roots, after which the differing ones are dumped from the end whose values win.
 * Alternatively an analysis compares the roots one by one and, if wanted, an association follows
 * without a dump. Once associated, local changes go out one message per turn and received values
 * are written into the tree. A facade must be set while idle before synchronizing.
 */
#include "comctrl/comctrl_MmsSynchronizer.h"
#include "jlib/jlib_result.h"

#include "MMS/Core/DataAccessor.h"
#include "MMS/Core/IField.h"
#include "comctrl/Core/comctrl_ConsoleNetworkProtocol.h"
#include "comctrl/Core/comctrl_MmsSynchronizerProtocol.h"
#include "comctrl/comctrl_IUnitComponentObserver.h"
#include "devctrl/devctrl_IFacade.h"
#include "jlib/JVariant.h"
#include "jlib/jlib_log.h"

#include <cstring>
#include <memory>
#include <new>

namespace ComControl {

namespace {



// Means "try again later" rather than a fault: steps that return it leave their state untouched,
// so the same step or message can run once more when there is room.
const unsigned int kNoRoom = 0x80000003u;
const unsigned int kFailure = 0x80000000u;
const unsigned int kMalformed = 0x80000004u;
// Room reckoned for each level of an address written as text. An address of depth 3 gets 3 * 24 =
// 72 characters.
const unsigned int kAddressTextPerLevel = 24;

// A filter value that keeps its parameter from being sent.
bool isSet(const JVariant& value)
{
    // Any non-zero or non-empty value holds the parameter back. Types not listed here count as not
    // set, so their parameter is sent.
    switch (value.getType()) {
    case JVariant::TYPE_INT32:
        return value.toInt32() != 0;
    case JVariant::TYPE_UINT32:
        return value.toUInt32() != 0;
    case JVariant::TYPE_STRING:
        return value.toString() != nullptr && value.toString()[0] != '\0';
    case JVariant::TYPE_FLOAT:
        return value.toFloat() != 0.0f;
    case JVariant::TYPE_BINARY: {
        const unsigned char* bytes = value.toBinary();
        // Only the first byte decides, so a longer binary value that starts with zero counts as
        // not set.
        return bytes != nullptr && value.getBinaryLength() > 0 && bytes[0] != 0;
    }
    default:
        return false;
    }
}

}  // namespace

// One received message and the room for its answer.
struct MmsSynchronizer::Received {
    // Lives for one call of eventReceived and borrows all its pointers. The output may be null, so
    // a step that has to answer checks it first and calls hold().
    unsigned char* output;
    unsigned int capacity;
    unsigned int* length;
    const unsigned char* message;
    unsigned int messageLength;
    unsigned char* flags;
    unsigned int command;

    // The answer cannot be written now: the message is offered again later.
    unsigned int hold()
    {
        *flags |= kPortFlagHold;
        *length = 0;
        // Since the same message comes again, a step must hold before it makes any change that
        // would be wrong if made twice.
        return kNoRoom;
    }
};

MmsSynchronizer::MmsSynchronizer()
    : m_pObserver(nullptr),
      m_pFacade(nullptr),
      m_Name(),
      m_pFilter(nullptr),
      m_FilterSize(0),
      m_OwnFactor(0),
      m_StateFlag(0),
      m_ReceiveState(&MmsSynchronizer::receiveOnNonAssociation),
      m_SendState(nullptr),
      m_IsServer(false),
      m_AnalyzingIndex(0),
      m_IsMatched(false),
      m_ElapsedTime(0),
      m_TransferIndex(0),
      m_StepAfterTransfer(nullptr),
      m_OutOfStep(false),
      m_DumpAssociation(false),
      m_Held()
{
    (void)eventReset();
}

MmsSynchronizer::~MmsSynchronizer() {}

// The observer is borrowed, not owned, and is called from within state changes, so it has to stay
// valid as long as this object is in use. It may be null.
unsigned int MmsSynchronizer::initialize(bool isServer, IUnitComponentObserver* observer)
{
    m_IsServer = isServer;
    m_pObserver = observer;
    return 0;
}

unsigned int MmsSynchronizer::setFacade(const char* name, DeviceControl::IFacade* facade, const unsigned char* filter,
                                        unsigned int filterSize, unsigned int ownFactor)
{
    // The facade, name and filter are used by each step, so they can be exchanged only while
    // nothing is associated, under way or waiting to be sent.
    if (m_ReceiveState != &MmsSynchronizer::receiveOnNonAssociation || m_SendState != nullptr) {
        return kFailure;
    }
    const char* text = name != nullptr ? name : "";
    if (std::strlen(text) > sizeof(m_Name)) {
        return kFailure;
    }
    // The receive buffer is fitted to the new facade before any member is touched. If that fails,
    // the former facade, name and filter stay in force. A null facade asks for no extra room and
    // detaches the tree.
    const unsigned int result =
        extendReceiveBufferSize(facade != nullptr ? MmsSynchronizerProtocol::getMaxBufferSize(facade) : 0);
    if (resultFailed(result)) {
        return result;
    }
    std::memset(m_Name, 0, sizeof(m_Name));
    std::strncpy(m_Name, text, sizeof(m_Name) - 1);
    m_pFacade = facade;
    // The filter is kept as a pointer, unlike the name, which is copied. The caller's bytes must
    // therefore stay in place until another filter is set.
    m_pFilter = filter;
    m_FilterSize = filter != nullptr ? filterSize : 0;
    m_OwnFactor = ownFactor;
    return 0;
}

// ---------------------------------------------------------------------------
// State

void MmsSynchronizer::changeState(SendStep send, ReceiveStep receive)
{
    // The previous receive step is kept to tell a real transition from a mere change of the send
    // step. Clearing m_StateFlag here also puts the root index of doAssociating back to 0 and
    // forgets which completion messages were seen.
    const ReceiveStep old = m_ReceiveState;
    m_StateFlag = 0;
    m_SendState = send;
    m_ReceiveState = receive;
    m_ElapsedTime = 0;
    // The observer hears of an association entered or left and of an analysis that ended, not of
    // the steps between. It is called last, when all members hold the new state, so it can ask
    // syncStatus() at once. Going from associated to associated with another send step, as
    // notify() does, stays silent.
    if (old != receive && m_pObserver != nullptr &&
        (old == &MmsSynchronizer::receiveOnAssociated || receive == &MmsSynchronizer::receiveOnAssociated ||
         receive == &MmsSynchronizer::receiveOnAnalyzed)) {
        (void)m_pObserver->notify(this);
    }
}

// The status is not stored but read from the step pointers, so it cannot drift from what the
// machine will really do next.
MMSSyncStatus MmsSynchronizer::syncStatus() const
{
    if (m_ReceiveState == &MmsSynchronizer::receiveOnAssociated) {
        return MMSSyncStatus_Synchronized;
    }
    if (m_ReceiveState == &MmsSynchronizer::receiveOnAnalyzing) {
        return MMSSyncStatus_Analyzing;
    }
    if (m_ReceiveState == &MmsSynchronizer::receiveOnAnalyzed) {
        return MMSSyncStatus_Analyzed;
    }
    if (m_ReceiveState == &MmsSynchronizer::receiveOnNonAssociation) {
        // A request that was made but has not been sent yet still has the idle receive step. The
        // pending send step is what tells it from true idleness.
        return m_SendState != nullptr ? MMSSyncStatus_InProgress : MMSSyncStatus_NotSynchronized;
    }
    return MMSSyncStatus_InProgress;
}

// A match found by an analysis also holds in the association built on it, until disconnected() or
// eventReset() clears it.
bool MmsSynchronizer::isTargetMatched() const
{
    const MMSSyncStatus status = syncStatus();
    return (status == MMSSyncStatus_Analyzed || status == MMSSyncStatus_Synchronized) && m_IsMatched;
}

unsigned int MmsSynchronizer::disconnected()
{
    // m_OutOfStep is left alone on purpose here: a change that could not be written is still
    // lacking after the link is gone, and only a completed dump makes up for it.
    m_IsMatched = false;
    m_Held.valid = false;
    m_StepAfterTransfer = nullptr;
    changeState(nullptr, &MmsSynchronizer::receiveOnNonAssociation);
    return 0;
}

// Sets the members directly instead of through changeState(), so the observer is not called. The
// constructor relies on this as well.
unsigned int MmsSynchronizer::eventReset()
{
    m_StateFlag = 0;
    m_ReceiveState = &MmsSynchronizer::receiveOnNonAssociation;
    m_SendState = nullptr;
    m_IsMatched = false;
    m_ElapsedTime = 0;
    m_StepAfterTransfer = nullptr;
    m_Held.valid = false;
    return 0;
}

unsigned int MmsSynchronizer::periodicHandle(unsigned int elapsedMs)
{
    // Silence counts only while an answer is being waited for. An idle, analyzed or associated end
    // may stay quiet for any time, and its clock is held at 0.
    const MMSSyncStatus status = syncStatus();
    if (status != MMSSyncStatus_InProgress && status != MMSSyncStatus_Analyzing) {
        m_ElapsedTime = 0;
        return 0;
    }
    m_ElapsedTime += elapsedMs;
    if (m_ElapsedTime < kSilenceLimitMs) {
        return 0;
    }
    m_ElapsedTime = 0;
    J_DEVICELOG("[W] MmsSynchronizer %s: no answer for %u ms\n", m_Name, kSilenceLimitMs);
    // An analysis without answer ends as not matched, which leaves the analyzed state open for a
    // full synchronization.
    if (status == MMSSyncStatus_Analyzing) {
        endAnalysis(false);
        return 0;
    }
    // A silent peer never makes an association: it is ended, not assumed.
    if (m_ReceiveState == &MmsSynchronizer::receiveOnNonAssociation ||
        m_ReceiveState == &MmsSynchronizer::receiveOnWaitAssociationEnd || !isSendable()) {
        return disconnected();
    }
    // The receive step stays as it is until the end request has really been written, so messages
    // that arrive before that are still handled in the old state.
    changeState(&MmsSynchronizer::associationEndRequest, m_ReceiveState);
    (void)writeRequest();
    return 0;
}

// ---------------------------------------------------------------------------
// Requests

unsigned int MmsSynchronizer::synchronize(bool withTarget)
{
    // Starts an association with a dump, from idle or after an analysis. With withTarget the
    // peer's values win, without it this end's do. The request itself is written later, in a send
    // turn.
    if (!isSendable()) {
        return 0x80000003u;
    }
    if (m_pFacade == nullptr) {
        return kFailure;
    }
    // A step is already waiting to be sent. It goes on undisturbed and the call counts as done, so
    // repeated calls do not start over.
    if (m_SendState != nullptr) {
        return 0;
    }
    if (m_ReceiveState != &MmsSynchronizer::receiveOnNonAssociation &&
        m_ReceiveState != &MmsSynchronizer::receiveOnAnalyzed) {
        return kFailure;
    }
    changeState(withTarget ? &MmsSynchronizer::triggerAssociatingSyncWithTarget
                           : &MmsSynchronizer::triggerAssociatingSyncWithSelf,
                &MmsSynchronizer::receiveOnNonAssociation);
    (void)writeRequest();
    return 0;
}

// Allowed only after an analysis, because the roots that take part are the ones the analysis
// marked as told. No digests are exchanged and no values dumped, just the completion message and
// its answer.
unsigned int MmsSynchronizer::synchronizeWithoutDump()
{
    if (!isSendable()) {
        return 0x80000003u;
    }
    if (m_SendState != nullptr) {
        return 0;
    }
    if (m_ReceiveState != &MmsSynchronizer::receiveOnAnalyzed) {
        return kFailure;
    }
    changeState(&MmsSynchronizer::triggerEstablish, &MmsSynchronizer::receiveOnNonAssociation);
    (void)writeRequest();
    return 0;
}

// Ending what never started succeeds at once, even when the link cannot send. Otherwise the end
// request replaces whatever step was pending.
unsigned int MmsSynchronizer::asynchronize()
{
    if (m_ReceiveState == &MmsSynchronizer::receiveOnNonAssociation && m_SendState == nullptr) {
        return 0;
    }
    if (!isSendable()) {
        return 0x80000003u;
    }
    changeState(&MmsSynchronizer::associationEndRequest, m_ReceiveState);
    (void)writeRequest();
    return 0;
}

// Starts only from idle. In any other state the call returns 0 without effect, so the caller has
// to watch syncStatus() to see whether an analysis runs.
unsigned int MmsSynchronizer::analyze()
{
    if (!isSendable()) {
        return 0x80000003u;
    }
    if (m_SendState != nullptr || m_ReceiveState != &MmsSynchronizer::receiveOnNonAssociation) {
        return 0;
    }
    m_AnalyzingIndex = 0;
    changeState(&MmsSynchronizer::triggerAnalysis, &MmsSynchronizer::receiveOnNonAssociation);
    (void)writeRequest();
    return 0;
}

// Sends every root as a whole within a standing association, without leaving it. Notifying may be
// interrupted for this; any other pending step makes the call return 0 without a transfer.
unsigned int MmsSynchronizer::transferAllParam()
{
    if (!isSendable()) {
        return 0x80000003u;
    }
    if (m_pFacade == nullptr) {
        return kFailure;
    }
    if (m_SendState != nullptr && m_SendState != &MmsSynchronizer::doNotifying) {
        return 0;
    }
    if (m_ReceiveState != &MmsSynchronizer::receiveOnAssociated) {
        return kFailure;
    }
    // The step stays until every root went; then notification goes on.
    m_StepAfterTransfer = m_SendState;
    m_TransferIndex = 0;
    m_SendState = &MmsSynchronizer::triggerTransferAllParam;
    m_ElapsedTime = 0;
    (void)writeRequest();
    return 0;
}

// Tells this end that its tree has changes to send. It can be called as often as wanted, since the
// changes are looked up in the tree at each send turn and not queued here.
unsigned int MmsSynchronizer::notify()
{
    if (m_pFacade == nullptr || m_ReceiveState != &MmsSynchronizer::receiveOnAssociated) {
        return kFailure;
    }
    // A transfer in progress is not cut short. Notification is noted as the step to follow it, and
    // triggerTransferAllParam switches over after the last root.
    if (m_SendState == &MmsSynchronizer::triggerTransferAllParam) {
        m_StepAfterTransfer = &MmsSynchronizer::doNotifying;
        return 0;
    }
    if (m_SendState != nullptr && m_SendState != &MmsSynchronizer::doNotifying) {
        return 0;
    }
    // The receive step does not change, so the observer is not called and received values are
    // still taken in.
    changeState(&MmsSynchronizer::doNotifying, &MmsSynchronizer::receiveOnAssociated);
    if (isSendable()) {
        (void)writeRequest();
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Root states

unsigned int MmsSynchronizer::rootCount() const
{
    // A missing facade or a failed query reads as no roots, which lets the loops over the roots
    // simply end.
    unsigned int count = 0;
    if (m_pFacade == nullptr || resultFailed(m_pFacade->getRootNum(&count))) {
        return 0;
    }
    return count;
}

bool MmsSynchronizer::rootName(unsigned int index, char (&name)[25]) const
{
    std::memset(name, 0, sizeof(name));
    return m_pFacade != nullptr && !resultFailed(m_pFacade->getRootIdentifier(name, index)) && name[0] != '\0';
}

// The table only grows. Entries beyond the current number of roots are blanked by clearRootState()
// and then serve as spares.
unsigned int MmsSynchronizer::extendRootIdCounts(unsigned int count)
{
    if (m_RootStates.size() >= count) {
        return 0;
    }
    try {
        m_RootStates.resize(count, RootState{0, {0}, false, false, {0}, {0}});
    } catch (...) {
        return 0x80000002u;
    }
    return 0;
}

// Starts the table afresh before an association or analysis: own roots at the index the facade
// gives them, everything told before forgotten.
unsigned int MmsSynchronizer::clearRootState()
{
    if (m_pFacade == nullptr) {
        return kFailure;
    }
    // Two entries more than there are own roots are kept for names only the peer has. With 3 roots
    // the table has at least 5 entries: 0 to 2 are own, 3 and 4 are spare.
    const unsigned int count = rootCount();
    if (resultFailed(extendRootIdCounts(count + 2))) {
        return 0x80000001u;
    }
    for (unsigned int i = 0; i < m_RootStates.size(); ++i) {
        RootState& entry = m_RootStates[i];
        std::memset(entry.name, 0, sizeof(entry.name));
        entry.state = 0;
        // Dropping the cached digests makes ownDigests() compute them again, so a new association
        // compares the values of now and not those of the last one.
        entry.digested = false;
        char name[25];
        if (i < count && rootName(i, name)) {
            entry.state = kRootOwn;
            // At most one character less than the field is copied into the zeroed name, so it
            // stays terminated.
            std::memcpy(entry.name, name, strnlen(name, sizeof(entry.name) - 1));
        }
    }
    return 0;
}

// An empty or null name finds nothing. Without that check it could be taken for one of the spare
// entries, whose names are empty.
unsigned int MmsSynchronizer::findRoot(const char* root) const
{
    if (root == nullptr || root[0] == '\0') {
        return kNoEntry;
    }
    for (unsigned int i = 0; i < m_RootStates.size(); ++i) {
        const RootState& entry = m_RootStates[i];
        if (entry.name[0] != '\0' && std::strncmp(entry.name, root, sizeof(entry.name)) == 0) {
            return i;
        }
    }
    return kNoEntry;
}

unsigned char MmsSynchronizer::rootState(const char* root) const
{
    const unsigned int index = findRoot(root);
    return index != kNoEntry ? m_RootStates[index].state : 0;
}

unsigned int MmsSynchronizer::setRootState(const char* root, bool sameStructure)
{
    if (m_pFacade == nullptr || root == nullptr) {
        return kFailure;
    }
    const unsigned int index = findRoot(root);
    RootState* entry = index != kNoEntry ? &m_RootStates[index] : nullptr;
    // An own root becomes told, which is what doNotifying asks for before it sends changes of it.
    // The text mark is cleared and set anew from this comparison: with unlike structures the
    // numeric nodes of one tree do not fit the other, so addresses then travel as text.
    if (entry != nullptr && (entry->state & kRootOwn) != 0) {
        entry->state = static_cast<unsigned char>((entry->state | kRootTold) & ~kRootByText);
        if (!sameStructure) {
            entry->state |= kRootByText;
        }
        return 0;
    }
    if (entry != nullptr) {
        entry->state |= kRootTold;
        return 0;
    }
    // A root this end does not have takes part in nothing: it is noted in a
    // spare entry only, so that a peer cannot make the table grow.
    for (RootState& spare : m_RootStates) {
        // The first free entry takes the name. When no entry is free the name is dropped, which
        // changes nothing else, as only own roots are notified or dumped.
        if (spare.state == 0 && spare.name[0] == '\0') {
            spare.state = kRootTold;
            std::memcpy(spare.name, root, strnlen(root, sizeof(spare.name) - 1));
            break;
        }
    }
    return 0;
}

bool MmsSynchronizer::isOwnName(const char* name) const
{
    return name != nullptr && std::strncmp(name, m_Name, sizeof(m_Name)) == 0;
}

// Own digests are needed twice in an association, once to tell them and once to compare them with
// the peer's. Keeping them in the entry saves the second calculation and makes both uses see the
// same values.
bool MmsSynchronizer::ownDigests(const char* root, unsigned char (&structure)[16], unsigned char (&content)[16])
{
    const unsigned int index = findRoot(root);
    // A name without an own entry has no place to keep the result, so it is calculated each time.
    // A null root comes this way too.
    if (index == kNoEntry || (m_RootStates[index].state & kRootOwn) == 0) {
        return !resultFailed(MmsSynchronizerProtocol::calcRootDigests(m_pFacade, root, structure, content));
    }
    RootState& entry = m_RootStates[index];
    // A failure is kept like a result: digestsOk stays false and no new attempt is made until
    // clearRootState().
    if (!entry.digested) {
        entry.digestsOk = !resultFailed(MmsSynchronizerProtocol::calcRootDigests(m_pFacade, root, entry.structure, entry.content));
        entry.digested = true;
    }
    std::memcpy(structure, entry.structure, sizeof(structure));
    std::memcpy(content, entry.content, sizeof(content));
    return entry.digestsOk;
}

// Records that the trees may differ because a received value could not be written. From then on
// analyses from either side report no match, until an association with dump has completed.
void MmsSynchronizer::markOutOfStep(const char* what, const char* root, unsigned int result)
{
    J_DEVICELOG("[W] MmsSynchronizer %s: received %s of %s not written (0x%08x)\n", m_Name, what,
                root != nullptr ? root : "(first root)", result);
    // Each failure is logged, but the observer is called only for the first one after the trees
    // were last in step.
    if (!m_OutOfStep) {
        m_OutOfStep = true;
        if (m_pObserver != nullptr) {
            (void)m_pObserver->notify(this);
        }
    }
}

// ---------------------------------------------------------------------------
// Send steps

unsigned int MmsSynchronizer::eventSend(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                                        bool* more)
{
    // Runs the pending send step for one turn. A step writes at most one message, sets the length
    // to what it wrote, and sets more when it wants a further turn.
    if (length == nullptr || more == nullptr) {
        return 0x80000001u;
    }
    *length = 0;
    *more = false;
    // A send turn with nothing to send is no fault of the link.
    if (m_SendState == nullptr) {
        return 0;
    }
    // The step stays pending without a buffer, so nothing is lost and the next turn tries it
    // again.
    if (buffer == nullptr) {
        return kNoRoom;
    }
    return (this->*m_SendState)(buffer, capacity, length, more);
}

unsigned int MmsSynchronizer::triggerAssociatingSyncWithTarget(unsigned char* buffer, unsigned int capacity,
                                                               unsigned int* length, bool* more)
{
    return triggerAssociating(true, buffer, capacity, length, more);
}

unsigned int MmsSynchronizer::triggerAssociatingSyncWithSelf(unsigned char* buffer, unsigned int capacity,
                                                             unsigned int* length, bool* more)
{
    return triggerAssociating(false, buffer, capacity, length, more);
}

// The request is encoded first and the state changed last. When either the encoding or the root
// table fails, the trigger remains the send step.
unsigned int MmsSynchronizer::triggerAssociating(bool withTarget, unsigned char* buffer, unsigned int capacity,
                                                 unsigned int* length, bool* more)
{
    *more = true;
    if (resultFailed(MmsSynchronizerProtocol::Encode_AssociationBeginRequest(buffer, capacity, m_Name, withTarget, length))) {
        *length = 0;
        return kNoRoom;
    }
    const unsigned int result = clearRootState();
    if (resultFailed(result)) {
        *length = 0;
        return result;
    }
    m_DumpAssociation = true;
    // The receive step chosen here decides who takes whose values: with target, this end imports
    // the blocks it gets; with self, it answers differing roots with its own values. The state
    // change sets the index to 0, so telling starts with the first root.
    changeState(&MmsSynchronizer::doAssociating, withTarget ? &MmsSynchronizer::receiveOnAssociatingWithTarget
                                                            : &MmsSynchronizer::receiveOnAssociatingWithSelf);
    return 0;
}

unsigned int MmsSynchronizer::doAssociating(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                                            bool* more)
{
    // The peer has already answered this end's completion message, so there is nothing left to
    // tell.
    if ((m_StateFlag & kOwnCompleteAnswered) != 0) {
        m_SendState = nullptr;
        return 0;
    }
    if (m_pFacade == nullptr) {
        return kFailure;
    }
    // The low bits of m_StateFlag count the roots told so far, and the flags for the completion
    // messages sit beside them. The peer's completion may thus be noted while this end is still
    // telling, without disturbing the count.
    const unsigned int index = m_StateFlag & kIndexMask;
    char name[25];
    // One root goes out per turn. With 2 roots, the turns at index 0 and 1 tell a root each, and
    // the third turn, at index 2, sends the completion message.
    if (index < rootCount() && rootName(index, name)) {
        unsigned char structure[16];
        unsigned char content[16];
        if (!ownDigests(name, structure, content)) {
            return kFailure;
        }
        const unsigned int result =
            MmsSynchronizerProtocol::Encode_AssociationTellParameter(buffer, capacity, name, structure, content, length);
        if (resultFailed(result)) {
            *length = 0;
            return result;
        }
        // The index moves only after a root was written. A failed turn leaves it, and the same
        // root is told next time.
        ++m_StateFlag;
        *more = true;
        return 0;
    }
    const unsigned int result = MmsSynchronizerProtocol::Encode_AssociationTellComplete(buffer, capacity, length);
    if (resultFailed(result)) {
        *length = 0;
        return kNoRoom;
    }
    // Told everything: nothing more to send in this association.
    m_SendState = nullptr;
    return 0;
}

// Begins the association without dump. The root table is not cleared, because the told marks from
// the analysis decide which roots are notified later.
unsigned int MmsSynchronizer::triggerEstablish(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                                               bool* more)
{
    *more = false;
    if (resultFailed(MmsSynchronizerProtocol::Encode_AssociationTellComplete(buffer, capacity, length))) {
        *length = 0;
        return kNoRoom;
    }
    m_DumpAssociation = false;
    changeState(nullptr, &MmsSynchronizer::receiveOnAssociatingWithoutDump);
    return 0;
}

// Tells the root at m_AnalyzingIndex. Shared by the first message, the answers in
// receiveOnAnalyzing and the catch-up turn, each of which has its own way to deal with kNoRoom.
unsigned int MmsSynchronizer::doAnalyzing(unsigned char* buffer, unsigned int capacity, unsigned int* length)
{
    char name[25];
    if (!rootName(m_AnalyzingIndex, name)) {
        return kFailure;
    }
    const unsigned int result = MmsSynchronizerProtocol::Encode_AssociationTellParameter(buffer, capacity, m_pFacade, name, length);
    if (resultFailed(result)) {
        *length = 0;
    }
    return result;
}

void MmsSynchronizer::endAnalysis(bool matched)
{
    // A tree that missed a change never matches until it had a dump.
    m_IsMatched = matched && !m_OutOfStep;
    // The result is stored before the state changes, since the observer is called from there and
    // may ask isTargetMatched() right away.
    changeState(nullptr, &MmsSynchronizer::receiveOnAnalyzed);
}

unsigned int MmsSynchronizer::triggerAnalysis(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                                              bool* more)
{
    *more = false;
    m_AnalyzingIndex = 0;
    m_ElapsedTime = 0;
    if (m_pFacade == nullptr) {
        return disconnected();
    }
    // With no roots there is nothing that could differ, so the analysis ends as matched without a
    // message being sent.
    if (rootCount() == 0) {
        endAnalysis(true);
        return 0;
    }
    const unsigned int result = doAnalyzing(buffer, capacity, length);
    // No state has changed yet, so this trigger runs again in the next turn. Any other failure
    // ends the analysis instead of repeating it.
    if (result == kNoRoom) {
        return result;
    }
    if (resultFailed(result)) {
        // A root whose digests cannot be had does not match.
        endAnalysis(false);
        return 0;
    }
    (void)clearRootState();
    // Nothing more is sent on own initiative: from here each answer of the peer brings forth the
    // next root.
    changeState(nullptr, &MmsSynchronizer::receiveOnAnalyzing);
    return 0;
}

// Makes up for a root that found no room in receiveOnAnalyzing. The index was already advanced
// there, so this sends the next root and not the one just confirmed.
unsigned int MmsSynchronizer::continueAnalysis(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                                               bool* more)
{
    *more = false;
    const unsigned int result = doAnalyzing(buffer, capacity, length);
    if (result == kNoRoom) {
        return result;
    }
    if (resultFailed(result)) {
        endAnalysis(false);
        return 0;
    }
    // Only the send step is cleared. The receive step must stay with the running analysis to take
    // the answer.
    m_SendState = nullptr;
    return 0;
}

unsigned int MmsSynchronizer::associationEndRequest(unsigned char* buffer, unsigned int capacity,
                                                    unsigned int* length, bool* more)
{
    *more = false;
    if (resultFailed(MmsSynchronizerProtocol::Encode_AssociationEnd(buffer, capacity, length))) {
        *length = 0;
        return kNoRoom;
    }
    // The association is over for this end, but it counts as in progress until the peer answers or
    // periodicHandle() gives up waiting.
    changeState(nullptr, &MmsSynchronizer::receiveOnWaitAssociationEnd);
    return 0;
}

// Sends one change per turn and asks for another turn, until a turn finds none. The search starts
// at the first root each time, so changes in earlier roots go out before those in later ones.
unsigned int MmsSynchronizer::doNotifying(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                                          bool* more)
{
    *more = false;
    if (m_pFacade == nullptr) {
        return kFailure;
    }
    // A held change comes before any search: its mark in the tree is gone, so no search would find
    // it again.
    if (m_Held.valid) {
        const unsigned int result = sendChange(buffer, capacity, length, m_Held);
        if (result == kNoRoom) {
            return result;
        }
        // The change is either sent or cannot be sent at all. In the second case it is given up
        // and the turn is used for the search below.
        m_Held.valid = false;
        if (!resultFailed(result)) {
            *more = true;
            return 0;
        }
    }
    const unsigned int count = rootCount();
    for (unsigned int i = 0; i < count; ++i) {
        char name[25];
        if (!rootName(i, name)) {
            continue;
        }
        const unsigned char state = rootState(name);
        // Roots the peer has not told in this association, or confirmed in the analysis, are
        // passed over together with their changes.
        if ((state & kRootTold) == 0) {
            continue;
        }
        const bool byText = (state & kRootByText) != 0;
        unsigned char dirty = 0;
        unsigned int result = kFailure;
        // Imported collections are tried first, since one block can carry many values that would
        // otherwise each need a message.
        if (!resultFailed(m_pFacade->getTransactionDirty(&dirty, name)) && dirty != 0) {
            result = sendParameterBlockCommand(buffer, capacity, length, name, byText);
        }
        // Single changes go on when no imported collection is left.
        if (resultFailed(result) && result != kNoRoom) {
            result = sendSingleParameterCommand(buffer, capacity, length, name, byText);
        }
        if (!resultFailed(result)) {
            *more = true;
            return 0;
        }
        if (result == kNoRoom) {
            // Nothing was taken from the tree: this step again when there is room.
            return result;
        }
    }
    // No root has anything left. Notification stops here and resumes when notify() is called
    // again.
    changeState(nullptr, &MmsSynchronizer::receiveOnAssociated);
    return 0;
}

// Finds the next changed parameter of the root and sends it. The address is gathered in a
// HeldChange from the start so it can be kept as it is when the buffer is too small.
unsigned int MmsSynchronizer::sendSingleParameterCommand(unsigned char* buffer, unsigned int capacity,
                                                         unsigned int* length, const char* root, bool useAddressText)
{
    HeldChange change;
    change.valid = true;
    std::memset(change.root, 0, sizeof(change.root));
    std::strncpy(change.root, root, sizeof(change.root) - 1);
    change.depth = 0;
    change.byText = useAddressText;
    const unsigned int found = m_pFacade->getChangedPrmAddrFast(change.nodes, change.channels, &change.depth,
                                                                MmsSynchronizerProtocol::kMaxDepth, root, nullptr, nullptr, 0, 1);
    // Reported as a failure so that doNotifying goes on to the next root.
    if (resultFailed(found) || (found & 0xFFFFu) == 7) {
        return kFailure;
    }
    // A parameter set in the filter is skipped: success with length 0, so nothing goes out but
    // doNotifying asks for another turn and finds the next change. If the filter has no entry that
    // can be read, the parameter is sent.
    if (m_pFilter != nullptr && m_FilterSize > 0) {
        JVariant filtered;
        if (!resultFailed(MMS::DataAccessor::getPrmFast(&filtered, m_pFilter, m_FilterSize, nullptr, change.nodes,
                                                  change.channels, change.depth)) &&
            isSet(filtered)) {
            *length = 0;
            return 0;
        }
    }
    const unsigned int result = sendChange(buffer, capacity, length, change);
    if (result == kNoRoom) {
        // Its mark is taken already: kept here until there is room.
        m_Held = change;
    }
    return result;
}

// Reads the value when it is sent, not when the change was found. A change held back for lack of
// room therefore goes out with the value current at that later time.
unsigned int MmsSynchronizer::sendChange(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                                         HeldChange& change)
{
    JVariant value;
    unsigned char factor = 0;
    unsigned int result =
        m_pFacade->getPrmFast(&value, &factor, change.root, change.nodes, change.channels, change.depth, 1);
    if (resultFailed(result)) {
        return result;
    }
    // These two types are sent through the collection one level up. A float at depth 3 is sent as
    // the block at depth 2; at depth 0 the block is the whole root.
    if (value.getType() == JVariant::TYPE_FLOAT || value.getType() == JVariant::TYPE_BINARY) {
        // No single form: the collection that holds it travels instead.
        const unsigned int parent = change.depth > 0 ? change.depth - 1 : 0;
        return sendBlock(buffer, capacity, length, change.root, change.nodes, change.channels, parent, change.byText);
    }
    FactorConverter::ConvertedInfoOnSend info;
    FactorConverter::mmsFactorToCommFactor(info, m_IsServer, m_OwnFactor, factor);
    if (!change.byText) {
        result = MmsSynchronizerProtocol::Encode_SetParameter(buffer, capacity, value, info.commFactor, m_Name, change.root, nullptr,
                                               change.nodes, change.channels, change.depth, length);
    } else {
        char text[MmsSynchronizerProtocol::kMaxDepth * kAddressTextPerLevel + 1];
        std::memset(text, 0, sizeof(text));
        // The converter is offered 24 characters per level, 72 at depth 3, while the buffer has
        // one byte more than the greatest depth needs. That zeroed byte keeps the text terminated.
        if (resultFailed(m_pFacade->cnvFastToStrAddr(text, change.depth * kAddressTextPerLevel, change.root, change.nodes,
                                               change.depth))) {
            return kFailure;
        }
        result = MmsSynchronizerProtocol::Encode_SetParameter(buffer, capacity, value, info.commFactor, m_Name, change.root, text,
                                               nullptr, change.channels, change.depth, length);
    }
    if (resultFailed(result)) {
        *length = 0;
    }
    return result;
}

// Sends a collection by its nodes or by its address text, whichever the peer can use. At depth 0
// neither is needed: the root name alone addresses the block, so nodes and channels are passed as
// null.
unsigned int MmsSynchronizer::sendBlock(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                                        const char* root, const unsigned int* nodes, const unsigned int* channels,
                                        unsigned int depth, bool useAddressText)
{
    const unsigned int factor = FactorConverter::commFactorForSetParamBlock(m_IsServer, m_OwnFactor);
    unsigned int result = 0;
    if (useAddressText && depth > 0) {
        char text[MmsSynchronizerProtocol::kMaxDepth * kAddressTextPerLevel + 1];
        std::memset(text, 0, sizeof(text));
        if (resultFailed(m_pFacade->cnvFastToStrAddr(text, depth * kAddressTextPerLevel, root, nodes, depth))) {
            return kFailure;
        }
        result = MmsSynchronizerProtocol::Encode_SetParameterBlock(buffer, capacity, m_pFacade, m_pFilter, m_FilterSize, factor,
                                                    m_Name, root, text, nullptr, channels, depth, length, false);
    } else {
        result = MmsSynchronizerProtocol::Encode_SetParameterBlock(buffer, capacity, m_pFacade, m_pFilter, m_FilterSize, factor,
                                                    m_Name, root, nullptr, depth > 0 ? nodes : nullptr,
                                                    depth > 0 ? channels : nullptr, depth, length, false);
    }
    if (resultFailed(result)) {
        *length = 0;
    }
    return result;
}

// Sends a collection that was changed by an import as a single block. A failure here makes
// doNotifying look for single changes in the same root.
unsigned int MmsSynchronizer::sendParameterBlockCommand(unsigned char* buffer, unsigned int capacity,
                                                        unsigned int* length, const char* root, bool useAddressText)
{
    unsigned int nodes[MmsSynchronizerProtocol::kMaxDepth] = {0};
    unsigned int channels[MmsSynchronizerProtocol::kMaxDepth] = {0};
    unsigned int depth = 0;
    const unsigned int found = m_pFacade->getImportedCollectionAddrFast(nodes, channels, &depth, MmsSynchronizerProtocol::kMaxDepth,
                                                                        root, nullptr, nullptr, 0, 0);
    if (resultFailed(found) || (found & 0xFFFFu) == 7) {
        return kFailure;
    }
    // The block's export clears the marks of what it carries.
    return sendBlock(buffer, capacity, length, root, nodes, channels, depth, useAddressText);
}

// Sends one whole root per turn. With 2 roots, two turns send them, and the third finds the index
// at 2 and switches to the step that was put aside.
unsigned int MmsSynchronizer::triggerTransferAllParam(unsigned char* buffer, unsigned int capacity,
                                                      unsigned int* length, bool* more)
{
    *more = false;
    if (m_pFacade == nullptr) {
        return kFailure;
    }
    // This last turn writes nothing. It asks for another turn only if there is a step to go back
    // to, which is notification when that was interrupted or requested meanwhile.
    if (m_TransferIndex >= rootCount()) {
        m_SendState = m_StepAfterTransfer;
        m_StepAfterTransfer = nullptr;
        *more = m_SendState != nullptr;
        return 0;
    }
    char name[25];
    if (!rootName(m_TransferIndex, name)) {
        return kFailure;
    }
    const unsigned int result =
        MmsSynchronizerProtocol::Encode_AssociationSetParameter(buffer, capacity, m_pFacade, m_pFilter, m_FilterSize,
                                                 FactorConverter::commFactorForSetParamBlock(m_IsServer, m_OwnFactor),
                                                 m_Name, name, length);
    if (resultFailed(result)) {
        *length = 0;
        return result;
    }
    ++m_TransferIndex;
    *more = true;
    return 0;
}

// ---------------------------------------------------------------------------
// Received values

bool MmsSynchronizer::resolveAddress(const char*& root, const char* address, unsigned int* nodes,
                                     unsigned int depth) const
{
    // The root is passed by reference: an empty name becomes null for the caller as well, which
    // then hands null to the facade.
    if (root != nullptr && root[0] == '\0') {
        root = nullptr;
    }
    // Without a text the message brought numeric nodes, and these are used as decoded.
    if (address == nullptr) {
        return true;
    }
    // The depth found in this tree must equal the depth in the message, because the channels are
    // given per level and would otherwise belong to the wrong nodes.
    unsigned int converted = 0;
    return !resultFailed(m_pFacade->cnvStrToFastAddr(nodes, &converted, MmsSynchronizerProtocol::kMaxDepth, root, address,
                                               static_cast<unsigned int>(std::strlen(address) + 1))) &&
           converted == depth;
}

// Takes in one value sent by the peer. A message for another name or one that cannot be decoded is
// refused as malformed.
unsigned int MmsSynchronizer::receiveSetParameter(const unsigned char* message, unsigned int length)
{
    if (m_pFacade == nullptr) {
        return 0x80000001u;
    }
    JVariant value;
    unsigned int commFactor = 0;
    const char* syncName = nullptr;
    const char* root = nullptr;
    const char* address = nullptr;
    unsigned int nodes[MmsSynchronizerProtocol::kMaxDepth] = {0};
    unsigned int channels[MmsSynchronizerProtocol::kMaxDepth] = {0};
    unsigned int depth = 0;
    if (resultFailed(MmsSynchronizerProtocol::Decode_SetParameter(message, length, &value, &commFactor, &syncName, &root, &address, nodes,
                                             channels, &depth, MmsSynchronizerProtocol::kMaxDepth)) ||
        !isOwnName(syncName)) {
        return kMalformed;
    }
    // An address that cannot be resolved in this tree is ignored and not treated as an error of
    // the link.
    if (!resolveAddress(root, address, nodes, depth)) {
        return 0;
    }
    FactorConverter::ConvertedInfoOnReceive info;
    FactorConverter::commFactorToMmsFactor(info, m_IsServer, m_OwnFactor, commFactor);
    // The factor in the message, together with the role and own factor of this end, decides
    // whether the value is applied at all. A failed write is recorded as out of step while the
    // message itself still counts as handled.
    if (info.apply) {
        const unsigned int result = m_pFacade->setPrmFast(value, root, nodes, channels, depth, info.mmsFactor,
                                                          info.notifyOption, 0, nullptr);
        if (resultFailed(result)) {
            markOutOfStep("a parameter", root, result);
        }
    }
    return 0;
}

// Takes in a collection, both as part of a dump while associating and as a change afterwards. The
// filter travels inside the message and is handed on to the import.
unsigned int MmsSynchronizer::receiveSetParameterBlock(const unsigned char* message, unsigned int length,
                                                       bool associated)
{
    if (m_pFacade == nullptr) {
        return 0x80000001u;
    }
    const unsigned char* block = nullptr;
    unsigned int blockSize = 0;
    const unsigned char* filter = nullptr;
    unsigned int filterSize = 0;
    unsigned int commFactor = 0;
    const char* syncName = nullptr;
    const char* root = nullptr;
    const char* address = nullptr;
    unsigned int nodes[MmsSynchronizerProtocol::kMaxDepth] = {0};
    unsigned int channels[MmsSynchronizerProtocol::kMaxDepth] = {0};
    unsigned int depth = 0;
    if (resultFailed(MmsSynchronizerProtocol::Decode_SetParameterBlock(message, length, &block, &blockSize, &filter, &filterSize,
                                                  &commFactor, &syncName, &root, &address, nodes, channels, &depth,
                                                  MmsSynchronizerProtocol::kMaxDepth)) ||
        !isOwnName(syncName)) {
        return kMalformed;
    }
    if (!resolveAddress(root, address, nodes, depth)) {
        return 0;
    }
    FactorConverter::ConvertedInfoOnReceive info;
    FactorConverter::commFactorToMmsFactor(info, m_IsServer, m_OwnFactor, commFactor);
    if (!info.apply) {
        return 0;
    }
    // A block is never marked for this end's own sending: it would go back
    // to its sender as a block (blocks are always applied there) and
    // overwrite whatever changed at the sender meanwhile.
    (void)associated;
    const unsigned char option = 0;
    // The block is read, never changed, in the multiplexer's buffer.
    unsigned int result = m_pFacade->importDataUsingMuchMemoryFast(block, blockSize, filter, filterSize, root, nodes,
                                                                   channels, depth, info.mmsFactor, option, 0,
                                                                   nullptr);
    if (resultFailed(result) && filter != nullptr && filterSize > 0) {
        // The filter is cut to the imported node on a scratch copy of the
        // field, and the import tried once more with that.
        MMS::IField* alternate = nullptr;
        // The scratch field takes the filter as if it were data, then exports just the part below
        // the addressed node. That part replaces the filter in the second import, and the field is
        // given back whether or not this worked.
        if (!resultFailed(m_pFacade->createAlternateField(&alternate)) && alternate != nullptr) {
            unsigned int size = 0;
            if (!resultFailed(alternate->importDataUsingMuchMemoryFast(filter, filterSize, nullptr, 0, root, nodes, channels,
                                                                 depth, info.mmsFactor, option, 0, 0, nullptr)) &&
                !resultFailed(alternate->getExportDataSizeFast(&size, root, nodes, depth, 1)) && size > 0) {
                // The size is asked from the field beforehand. If the memory cannot be had, the
                // first result stands and is reported below.
                std::unique_ptr<unsigned char[]> cut(new (std::nothrow) unsigned char[size]);
                unsigned int written = 0;
                unsigned char setTag = 0;
                if (cut && !resultFailed(alternate->exportDataFast(cut.get(), &written, size, root, nodes, channels, depth,
                                                             1, 1, 0, 0, 0, &setTag))) {
                    result = m_pFacade->importDataUsingMuchMemoryFast(block, blockSize, cut.get(), written, root,
                                                                      nodes, channels, depth, info.mmsFactor,
                                                                      option, 0, nullptr);
                }
            }
            (void)m_pFacade->destroyAlternateField(alternate);
        }
    }
    if (resultFailed(result)) {
        markOutOfStep("a block", root, result);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Receive steps

unsigned int MmsSynchronizer::eventReceived(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                                            const unsigned char* message, unsigned int messageLength,
                                            unsigned char* flags)
{
    // Every message enters here. The command is read once and passed on with the message to the
    // receive step in force, which alone decides whether that command means anything now.
    if (m_ReceiveState == nullptr) {
        return kFailure;
    }
    if (length == nullptr || flags == nullptr) {
        return 0x80000001u;
    }
    *length = 0;
    unsigned int command = 0;
    const unsigned int result = cnpGetCommand(message, messageLength, kCnpVersion, &command, nullptr);
    if (resultFailed(result)) {
        return result;
    }
    // Only a message whose command could be read restarts the silence clock, so garbled input does
    // not keep a waiting state alive.
    m_ElapsedTime = 0;
    Received received = {buffer, capacity, length, message, messageLength, flags, command};
    return (this->*m_ReceiveState)(received);
}

// The answer must be written before the state is dropped. If there is no room, the association
// stays and the end request is handled when it is offered again.
unsigned int MmsSynchronizer::answerEnd(Received& received)
{
    if (received.output == nullptr ||
        resultFailed(MmsSynchronizerProtocol::Encode_AssociationEndAnswer(received.output, received.capacity, received.length))) {
        return received.hold();
    }
    return disconnected();
}

// Changes no state itself. Callers move on only after it succeeded, so a completion message that
// was put on hold is not counted twice.
unsigned int MmsSynchronizer::answerTellComplete(Received& received)
{
    if (received.output == nullptr ||
        resultFailed(MmsSynchronizerProtocol::Encode_AssociationTellCompleteAnswer(received.output, received.capacity, received.length))) {
        return received.hold();
    }
    return 0;
}

// Idle end: lets a peer begin an association, answers the questions of a peer's analysis and
// accepts an establishment without dump. Answering an analysis does not change the state here, so
// only the asking end shows that one is running.
unsigned int MmsSynchronizer::receiveOnNonAssociation(Received& received)
{
    switch (received.command) {
    case MmsSynchronizerProtocol::kAssociationBeginRequest: {
        const char* name = nullptr;
        bool withTarget = false;
        unsigned int result =
            MmsSynchronizerProtocol::Decode_AssociationBeginRequest(received.message, received.messageLength, &name, &withTarget);
        if (resultFailed(result)) {
            return result;
        }
        // A request for another name gets no answer and leaves this end idle.
        if (!isOwnName(name)) {
            return 0;
        }
        result = clearRootState();
        if (resultFailed(result)) {
            return result;
        }
        m_DumpAssociation = true;
        // Exactly one end takes its own values: the one that was not asked to.
        changeState(&MmsSynchronizer::doAssociating, withTarget ? &MmsSynchronizer::receiveOnAssociatingWithSelf
                                                                : &MmsSynchronizer::receiveOnAssociatingWithTarget);
        *received.flags |= kPortFlagMore;
        return 0;
    }
    case MmsSynchronizerProtocol::kAssociationTellParameter: {
        if (received.output == nullptr) {
            return received.hold();
        }
        const char* root = nullptr;
        bool sameStructure = false;
        bool sameContent = false;
        unsigned int result = MmsSynchronizerProtocol::Decode_AssociationTellParameter(
            received.message, received.messageLength, m_pFacade, &root, &sameStructure, &sameContent);
        // Digests this end cannot have never count as equal.
        if (resultFailed(result) && !(result == kFailure && root != nullptr)) {
            *received.flags |= kPortFlagMore;
            return result;
        }
        // Equal digests are not enough once a received change was lost: the peer is told that the
        // content differs, so its analysis ends without a match.
        if (m_OutOfStep) {
            sameContent = false;
        }
        result = MmsSynchronizerProtocol::Encode_AssociationTellParameterAnswer(received.output, received.capacity, root,
                                                                 sameStructure, sameContent, received.length);
        if (resultFailed(result)) {
            return received.hold();
        }
        return 0;
    }
    case MmsSynchronizerProtocol::kAssociationTellComplete: {
        const unsigned int result = answerTellComplete(received);
        if (resultFailed(result)) {
            return result;
        }
        // Established without dump after the peer's analysis: every own root
        // takes part, under its current name.
        if (m_pFacade != nullptr && !resultFailed(clearRootState())) {
            for (RootState& entry : m_RootStates) {
                if ((entry.state & kRootOwn) != 0) {
                    entry.state |= kRootTold;
                }
            }
        }
        // With a facade the table has at least its spare entries, so this holds after a successful
        // clearing. Without any table the peer still gets its answer, but this end does not become
        // associated.
        if (!m_RootStates.empty()) {
            m_DumpAssociation = false;
            changeState(nullptr, &MmsSynchronizer::receiveOnAssociated);
        }
        return 0;
    }
    case MmsSynchronizerProtocol::kAssociationTellCompleteAnswer:
        m_DumpAssociation = false;
        changeState(nullptr, &MmsSynchronizer::receiveOnAssociated);
        return 0;
    case MmsSynchronizerProtocol::kAssociationEnd:
        return answerEnd(received);
    default:
        return 0;
    }
}

// Shared by both roles while digests are exchanged. Both ends tell all their roots; the one whose
// values win answers a differing root with its whole content, and the other one imports it.
unsigned int MmsSynchronizer::receiveWhileAssociating(Received& received, bool withSelf)
{
    switch (received.command) {
    case MmsSynchronizerProtocol::kAssociationTellParameter: {
        if (m_pFacade == nullptr) {
            return kFailure;
        }
        // The winning end may have to answer with a dump, so it waits for room before decoding.
        // The other end writes nothing here and needs no output.
        if (withSelf && received.output == nullptr) {
            return received.hold();
        }
        const char* root = nullptr;
        const unsigned char* toldStructure = nullptr;
        const unsigned char* toldContent = nullptr;
        const unsigned int result = MmsSynchronizerProtocol::Decode_AssociationTellParameter(
            received.message, received.messageLength, &root, &toldStructure, &toldContent);
        if (resultFailed(result)) {
            return result;
        }
        if (root == nullptr) {
            return 0;
        }
        // Digests this end cannot have never count as equal.
        unsigned char structure[16];
        unsigned char content[16];
        // An empty name is turned into null for the calculation. When the digests fail, both
        // comparisons come out as different, which leads to addresses by text and, at the winning
        // end, to a dump.
        const bool digests = ownDigests(root[0] != '\0' ? root : nullptr, structure, content);
        const bool sameStructure = digests && std::memcmp(structure, toldStructure, sizeof(structure)) == 0;
        const bool sameContent = digests && std::memcmp(content, toldContent, sizeof(content)) == 0;
        (void)setRootState(root, sameStructure);
        if (withSelf && !sameContent && (rootState(root) & kRootOwn) != 0) {
            // This end's values win: the whole root is the answer.
            const unsigned int dumped = MmsSynchronizerProtocol::Encode_AssociationSetParameter(
                received.output, received.capacity, m_pFacade, m_pFilter, m_FilterSize,
                FactorConverter::commFactorForSetParamBlock(m_IsServer, m_OwnFactor), m_Name, root, received.length);
            // Holding after setRootState() does no harm: when the message comes again, the same
            // marks are set to the same values.
            if (dumped == kNoRoom) {
                return received.hold();
            }
            if (resultFailed(dumped)) {
                *received.length = 0;
                return dumped;
            }
        }
        return 0;
    }
    case MmsSynchronizerProtocol::kAssociationTellComplete: {
        const unsigned int result = answerTellComplete(received);
        if (resultFailed(result)) {
            return result;
        }
        // Reached only when the answer has been written, so the peer can count on it before this
        // end becomes associated.
        completeAssociation(kOwnCompleteAnswered, kPeerCompleteReceived);
        return 0;
    }
    case MmsSynchronizerProtocol::kAssociationTellCompleteAnswer:
        completeAssociation(kPeerCompleteReceived, kOwnCompleteAnswered);
        return 0;
    case MmsSynchronizerProtocol::kAssociationEnd:
        return answerEnd(received);
    // The end whose values win ignores blocks, or the peer could overwrite what has just been
    // declared valid.
    case MmsSynchronizerProtocol::kSetParameterBlock:
        return withSelf ? 0 : receiveSetParameterBlock(received.message, received.messageLength, false);
    default:
        return 0;
    }
}

// An association needs two things in either order: the peer's completion message and the answer to
// the own one. Each call names the flag that must already be there and the one it adds itself.
void MmsSynchronizer::completeAssociation(unsigned int before, unsigned int now)
{
    // If the answer comes first, kPeerCompleteReceived is missing and kOwnCompleteAnswered is set.
    // The peer's completion then finds that flag, and the association is complete.
    if ((m_StateFlag & before) == 0) {
        m_StateFlag |= now;
        return;
    }
    // A dump made the trees equal again.
    if (m_DumpAssociation) {
        m_OutOfStep = false;
    }
    changeState(nullptr, &MmsSynchronizer::receiveOnAssociated);
}

unsigned int MmsSynchronizer::receiveOnAssociatingWithSelf(Received& received)
{
    return receiveWhileAssociating(received, true);
}

unsigned int MmsSynchronizer::receiveOnAssociatingWithTarget(Received& received)
{
    return receiveWhileAssociating(received, false);
}

// Waits for the one answer that establishes the association. It does not go through
// completeAssociation(), so an out-of-step mark survives, as no values were dumped.
unsigned int MmsSynchronizer::receiveOnAssociatingWithoutDump(Received& received)
{
    switch (received.command) {
    case MmsSynchronizerProtocol::kAssociationTellCompleteAnswer:
        changeState(nullptr, &MmsSynchronizer::receiveOnAssociated);
        return 0;
    case MmsSynchronizerProtocol::kAssociationEnd:
        return answerEnd(received);
    default:
        return 0;
    }
}

// Takes the answer for the root last told and goes on with the next. With 3 roots the answers move
// the index from 0 to 1, 2 and 3, and at 3 the analysis ends as matched.
unsigned int MmsSynchronizer::receiveOnAnalyzing(Received& received)
{
    if (received.command == MmsSynchronizerProtocol::kAssociationEnd) {
        return answerEnd(received);
    }
    if (received.command != MmsSynchronizerProtocol::kAssociationTellParameterAnswer) {
        return 0;
    }
    if (m_pFacade == nullptr) {
        return disconnected();
    }
    unsigned int answer = 0;
    const char* root = nullptr;
    bool sameStructure = false;
    bool sameContent = false;
    if (resultFailed(MmsSynchronizerProtocol::Decode_AssociationTellParameterAnswer(received.message, received.messageLength, &answer,
                                                               &root, &sameStructure, &sameContent))) {
        return 0;
    }
    char own[25];
    // The first difference ends the analysis. An answer for some other root than the one asked
    // about is a mismatch too. The own name is filled by rootName() before it is compared, so the
    // order of these tests matters.
    const bool mismatch = resultFailed(answer) || !rootName(m_AnalyzingIndex, own) || root == nullptr ||
                          std::strncmp(own, root, sizeof(m_Name)) != 0 || !sameStructure || !sameContent;
    if (!mismatch) {
        // A confirmed root is marked as told, so that after establishing without dump its changes
        // are notified.
        if (m_AnalyzingIndex < m_RootStates.size()) {
            m_RootStates[m_AnalyzingIndex].state |= kRootTold;
        }
        ++m_AnalyzingIndex;
    }
    if (mismatch || m_AnalyzingIndex >= rootCount()) {
        endAnalysis(!mismatch);
        return 0;
    }
    // The next question is written straight into the room for the answer, which saves a send turn
    // per root.
    const unsigned int result =
        received.output != nullptr ? doAnalyzing(received.output, received.capacity, received.length) : kNoRoom;
    // The message must not be put on hold here: the index has already moved on, and the same
    // answer offered again would be compared with the next root and fail. It counts as handled,
    // and the next root is left to a send turn.
    if (result == kNoRoom) {
        // Told at the next send turn.
        m_SendState = &MmsSynchronizer::continueAnalysis;
        *received.flags |= kPortFlagMore;
        return 0;
    }
    if (resultFailed(result)) {
        endAnalysis(false);
    }
    return 0;
}

// The result stands until this end synchronizes, is told to end, or the peer ends. Other messages
// are ignored and get no answer.
unsigned int MmsSynchronizer::receiveOnAnalyzed(Received& received)
{
    return received.command == MmsSynchronizerProtocol::kAssociationEnd ? answerEnd(received) : 0;
}

// Normal operation: values of the peer go straight into the tree. Digest and completion messages
// have no meaning any more and are dropped.
unsigned int MmsSynchronizer::receiveOnAssociated(Received& received)
{
    switch (received.command) {
    case MmsSynchronizerProtocol::kSetParameter:
        return receiveSetParameter(received.message, received.messageLength);
    case MmsSynchronizerProtocol::kSetParameterBlock:
        return receiveSetParameterBlock(received.message, received.messageLength, true);
    case MmsSynchronizerProtocol::kAssociationEnd:
        return answerEnd(received);
    default:
        return 0;
    }
}

// Values that were still on their way when the end was requested are ignored. Only the peer's
// answer leads back to idle from here, unless the silence limit does.
unsigned int MmsSynchronizer::receiveOnWaitAssociationEnd(Received& received)
{
    return received.command == MmsSynchronizerProtocol::kAssociationEndAnswer ? disconnected() : 0;
}

}  // namespace ComControl
