/*
 * Holds the wanted and the reported state of a fixed set of faders and moves it between the
 * elements and the board. A setter stores a value and marks it to be sent; while m_Pending is set
 * the sync timer asks for an update, and eventCommunication then builds one packet a call: common
 * parameters first, then per-fader ones, then moves. In the other direction eventRecv folds events
 * into the fader's record, and the two eventUpdateElement methods hand them on and clear them. A
 * link reset marks parameters and moves for sending again. Nested calls lock the shared mutex a
 * second time, so it has to be recursive.
 */
#include "UI/PLIO/AppFader.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace PLIO {

namespace {

const unsigned short kNewCommon[AppFader::kCommonCount] = {7,  20, 4,   60,   150, 5, 10, 12,  20, 30,
                                                           50, 12, 500, 2000, 1,   5, 2,  242, 7};
// The old tables are shorter than kCommonCount and kIndivCount. initParam copies just these 10 and
// 18 values and leaves the entries behind them as they were.
const unsigned short kOldCommon[10] = {0, 3, 12, 14, 20, 2000, 600, 200, 50, 500};
const unsigned char kOldIndiv[18] = {0, 2, 5, 7, 89, 24, 89, 9, 31, 90, 127, 89, 24, 89, 9, 31, 90, 127};

// The new per-fader table follows from two base values by truncating
// percentages.
void newIndivTable(unsigned char* out)
{
    // Multiplying before dividing loses just the fraction: 153 * 30 / 100 is 4590 / 100 = 45, and
    // 89 * 105 / 100 is 93. The largest result, 153 * 105 / 100 = 160, fits the unsigned char of
    // the cast below; a base value above 242 with the same 105 percent would wrap there.
    const int a = 153;
    const int b = 89;
    const int values[AppFader::kIndivCount] = {
        a,           a * 30 / 100, a * 25 / 100, a * 80 / 100, a * 25 / 100, a * 40 / 100, b, b * 25 / 100,
        a * 8 / 100, b * 105 / 100, 0,           a,            a * 30 / 100, a * 25 / 100, a * 80 / 100,
        a * 25 / 100, a * 40 / 100, b,           b * 25 / 100, a * 8 / 100,  a * 105 / 100, 0, 5};
    for (unsigned int i = 0; i < AppFader::kIndivCount; ++i) {
        out[i] = static_cast<unsigned char>(values[i]);
    }
}

// Tells eventRecv how to book an event: bit is or-ed into the record's status, and store picks the
// field that takes the event's 16-bit value. With NONE the value is dropped and just the bit
// remains.
struct FaderEvent {
    unsigned char event;
    unsigned short bit;
    enum { NONE, POSITION, MOVE_TIME } store;
};

const FaderEvent kFaderEvents[] = {
    {0, 0x0001, FaderEvent::POSITION}, {1, 0x0002, FaderEvent::POSITION},  {2, 0x0004, FaderEvent::POSITION},
    {3, 0x0008, FaderEvent::POSITION}, {4, 0x0010, FaderEvent::POSITION},  {5, 0x0020, FaderEvent::MOVE_TIME},
    {7, 0x0040, FaderEvent::NONE},     {17, 0x0080, FaderEvent::POSITION},
};

const FaderEvent& faderEventOf(unsigned char event)
{
    // Events without a row share bit 0x0100, so they still show in the status and can notify the
    // element, though their value is not stored. It is static because the function returns a
    // reference.
    static const FaderEvent other = {0xFF, 0x0100, FaderEvent::NONE};
    for (const FaderEvent& row : kFaderEvents) {
        if (row.event == event) {
            return row;
        }
    }
    return other;
}

// The reports with which the board ends a move it was sent: where the knob
// stopped, arrived (either way it tells that) or stalled. Each answers one
// move.
bool endsAMove(unsigned char event)
{
    // Other events, such as 1, 2 or 5, leave the record's unanswered count alone, so
    // movesUnsettled stays above 0 until one of these four comes in.
    return event == 0 || event == 3 || event == 4 || event == 17;
}

// The events a filter can hold back. Each bit equals the status bit of the same event in
// kFaderEvents, so the two tables have to agree. A mask of 0x0C names events 2 and 3; bits outside
// 0x8C are ignored.
const struct {
    unsigned short bit;
    unsigned char event;
} kFilterBits[] = {{0x04, 2}, {0x08, 3}, {0x80, 17}};

// Saturates, because a plain cast would wrap: 65536 would become 0 and send the fader to the
// opposite end.
unsigned short clampTarget(unsigned int position)
{
    return position >= 65536 ? 0xFFFF : static_cast<unsigned short>(position);
}

}  // namespace

// Writes one 4-byte entry without the packet's head, so that eventSendFaderPosition can chain
// several. As in the other writers, 0 means success, 0x80000000 a null pointer and 0x80000001 too
// little room; on failure nothing is written, and the caller keeps the entry marked for a later
// packet.
unsigned int PLIOFader_Move(unsigned char* buffer, unsigned long available, unsigned long* written,
                            unsigned char fader, unsigned char move, unsigned short target)
{
    if (buffer == nullptr) {
        return 0x80000000u;
    }
    if (available < 4) {
        return 0x80000001u;
    }
    buffer[0] = fader;
    buffer[1] = move;
    // High byte first: a target of 0x0123 goes out as 0x01, 0x23. PLIOFader_StateChanged joins its
    // value in the same order.
    buffer[2] = static_cast<unsigned char>(target >> 8);
    buffer[3] = static_cast<unsigned char>(target);
    if (written != nullptr) {
        *written = 4;
    }
    return 0;
}

unsigned int PLIOFader_SetIndividualParameter(unsigned char* buffer, unsigned long available,
                                              unsigned long* written, unsigned char index, unsigned char value)
{
    // Here written is required, while the other two writers accept null for it.
    if (buffer == nullptr || written == nullptr) {
        return 0x80000000u;
    }
    if (available < 2) {
        return 0x80000001u;
    }
    buffer[0] = index;
    buffer[1] = value;
    *written = 2;
    return 0;
}

unsigned int PLIOFader_SetCommonParameter(unsigned char* buffer, unsigned long available, unsigned long* written,
                                          unsigned char index, unsigned short value)
{
    if (buffer == nullptr) {
        return 0x80000000u;
    }
    if (available < 3) {
        return 0x80000001u;
    }
    buffer[0] = index;
    buffer[1] = static_cast<unsigned char>(value >> 8);
    buffer[2] = static_cast<unsigned char>(value);
    if (written != nullptr) {
        *written = 3;
    }
    return 0;
}

unsigned int PLIOFader_StateChanged(const unsigned char* source, unsigned long length, unsigned long* used,
                                    unsigned char* fader, unsigned char* event, unsigned short* value)
{
    if (source == nullptr || fader == nullptr || event == nullptr || value == nullptr) {
        return 0x80000000u;
    }
    // A tail shorter than one entry is refused before anything is read; eventRecv ends its loop on
    // this.
    if (length < 4) {
        return 0x80000001u;
    }
    *fader = source[0];
    *event = source[1];
    *value = static_cast<unsigned short>(source[2] << 8 | source[3]);
    if (used != nullptr) {
        *used = 4;
    }
    return 0;
}

AppFader::AppFader(unsigned char count)
    : AbstractApp(kBlock),
      m_Pending(0),
      m_CommonDirty(0),
      m_Common(),
      m_Records(count),
      m_Context(0),
      m_pObserver(nullptr),
      m_SavedFilters(0)
{
    // All records are created here and start out free. The vector does not grow later, so count
    // limits how many different faders getElement can hand out.
    for (Fader& record : m_Records) {
        record.element = nullptr;
        record.number = NoAssign;
        record.dirty = 0;
        std::memset(record.indiv, 0, sizeof(record.indiv));
        record.flags = 0;
        record.target = 0;
        record.move = 0;
        record.status = 0;
        record.position = 0;
        record.moveTime = 0;
        record.unanswered = 0;
        record.answered = 0;
    }
}

AppFader::~AppFader()
{
    // Has to come before the deletes: callbacks such as eventUpdateElement and eventReset use the
    // elements.
    leaveStack();
    for (Fader& record : m_Records) {
        delete record.element;
        record.element = nullptr;
    }
}

AppFader::Fader* AppFader::find(unsigned long fader)
{
    // Free records carry the number 255, so without this check a search for 255 would return one
    // of them as if it were assigned. The comparison is made on the full unsigned long, so 256
    // does not wrap to fader 0.
    if (fader >= NoAssign) {
        return nullptr;
    }
    for (Fader& record : m_Records) {
        if (record.number == fader) {
            return &record;
        }
    }
    return nullptr;
}

const AppFader::Fader* AppFader::find(unsigned long fader) const
{
    return const_cast<AppFader*>(this)->find(fader);
}

// Returns the fader's element and creates it on first use, taking a free record for it. The
// element stays owned by this object, which deletes it in the destructor. Null comes back for a
// number of 255 or more, when no record is free, or when memory runs out; in none of these cases
// is a record changed.
HUISYSTEM::AppFaderElement* AppFader::getElement(unsigned long fader)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (fader >= NoAssign) {
        return nullptr;
    }
    if (Fader* record = find(fader)) {
        return record->element;
    }
    auto free = std::find_if(m_Records.begin(), m_Records.end(), [](const Fader& r) { return r.number == NoAssign; });
    if (free == m_Records.end()) {
        return nullptr;
    }
    HUISYSTEM::AppFaderElement* element = new (std::nothrow) HUISYSTEM::AppFaderElement(fader, this);
    if (element == nullptr) {
        return nullptr;
    }
    free->element = element;
    free->number = static_cast<unsigned char>(fader);
    // Keeps the records in order of fader number, with the free ones last since 255 is the
    // highest. Sorting moves whole records, so a Fader pointer from find must not be kept across a
    // call of getElement.
    std::stable_sort(m_Records.begin(), m_Records.end(),
                     [](const Fader& a, const Fader& b) { return a.number < b.number; });
    return element;
}

bool AppFader::setObserver(IAppFaderDiagnosticsObserver* observer, unsigned long long context)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    m_pObserver = observer;
    m_Context = context;
    // A new observer starts with an empty status and hears just of events received from now on.
    // Position and move time keep their last values.
    if (observer != nullptr) {
        for (Fader& record : m_Records) {
            record.status = 0;
            record.answered = 0;
        }
    }
    return true;
}

// Common end of the position setters, called with the mutex held. It sends nothing itself:
// onSyncTimer sees m_Pending and asks for the update. A second command before the packet is built
// overwrites the target, so just the newest one goes out.
bool AppFader::command(Fader& record, unsigned int position)
{
    record.target = clampTarget(position);
    // Assigned, not or-ed, so a notification still waiting is dropped. Its status bits stay in the
    // record and go along with the next one.
    record.flags = FLAG_MOVE;
    m_Pending |= PENDING_MOVES;
    return true;
}

// Counterpart of setPosition, accepted in supervisor mode alone. The position is taken on the raw
// scale, without calibration, and the record's move byte stays as last set.
bool AppFader::setPositionForSupervisor(unsigned long fader, unsigned int position)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    Fader* record = fader < 256 ? find(fader) : nullptr;
    if (!isSupervisorMode() || record == nullptr) {
        return false;
    }
    return command(*record, position);
}

bool AppFader::setCommonParam(unsigned short* data, unsigned char length)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    // The length counts bytes, not values: the limit is 19 * 2 = 38, and the first two parameters
    // take a length of 4. Null data is accepted just with length 0.
    if (isSupervisorMode() || length > sizeof(m_Common) || (data == nullptr && length != 0)) {
        return false;
    }
    std::memcpy(m_Common, data, length);
    // Marks all parameters, also those behind a shorter copy, so the whole table is sent again.
    m_CommonDirty = -1;
    return true;
}

unsigned int AppFader::initParam(bool newTable)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (newTable) {
        std::copy(kNewCommon, kNewCommon + kCommonCount, m_Common);
        unsigned char indiv[kIndivCount];
        newIndivTable(indiv);
        for (Fader& record : m_Records) {
            std::copy(indiv, indiv + kIndivCount, record.indiv);
        }
    } else {
        // Entries from 10 on, and from 18 on in the per-fader table, keep their former values, yet
        // are sent too because everything is marked below.
        std::copy(kOldCommon, kOldCommon + 10, m_Common);
        for (Fader& record : m_Records) {
            std::copy(kOldIndiv, kOldIndiv + 18, record.indiv);
        }
    }
    // A table chosen once the board's version is known goes out now, not
    // at the next link reset; before registration the reset sends it.
    m_CommonDirty = -1;
    for (Fader& record : m_Records) {
        record.dirty = -1;
    }
    m_Pending |= PENDING_PARAMS;
    (void)updatePanel();
    return 0;
}

unsigned int AppFader::addFilter(unsigned short mask)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    for (const auto& row : kFilterBits) {
        if ((mask & row.bit) != 0) {
            m_Filters[row.event] = true;
        }
    }
    return 0;
}

unsigned int AppFader::clearFilter(unsigned short mask)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    for (const auto& row : kFilterBits) {
        if ((mask & row.bit) != 0) {
            // Set to false, not erased; the readers treat a missing entry and a false one alike.
            m_Filters[row.event] = false;
        }
    }
    return 0;
}

unsigned int AppFader::clearAllFilter()
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    m_Filters.clear();
    return 0;
}

unsigned short AppFader::getFilter() const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    unsigned short mask = 0;
    for (const auto& row : kFilterBits) {
        // Uses find because operator[] would insert an entry and cannot be called on a const map.
        auto it = m_Filters.find(row.event);
        if (it != m_Filters.end() && it->second) {
            mask = static_cast<unsigned short>(mask | row.bit);
        }
    }
    return mask;
}

void AppFader::saveFilter()
{
    const unsigned short mask = getFilter();
    HUISYSTEM::PNLMutexLocker lock(mutex());
    m_SavedFilters = mask;
}

void AppFader::restoreFilter()
{
    // Saved filters are added to those in force, so a filter set since saveFilter stays. Before
    // the first save the mask is 0 and nothing changes. addFilter locks the same mutex again.
    HUISYSTEM::PNLMutexLocker lock(mutex());
    (void)addFilter(m_SavedFilters);
}

bool AppFader::isFilterTarget(unsigned char event) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    auto it = m_Filters.find(event);
    return it != m_Filters.end() && it->second;
}

unsigned int AppFader::onSyncTimer(unsigned int)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    // Repeats on each tick until the send methods have cleared the bits, so a setter needs no
    // update call of its own.
    if (m_Pending != 0) {
        (void)updatePanel();
    }
    return 0;
}

bool AppFader::eventReset(bool)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    // After a reset the board is brought back to the stored state: parameters and the last target
    // of each assigned fader are sent again. A fader not commanded so far gets target 0.
    m_Pending = PENDING_PARAMS | PENDING_MOVES;
    m_CommonDirty = -1;
    for (Fader& record : m_Records) {
        record.flags = FLAG_MOVE;
        record.dirty = -1;
        // A restarted board answers none of the moves sent before.
        record.unanswered = 0;
        if (record.element != nullptr) {
            (void)record.element->reset();
        }
    }
    return true;
}

bool AppFader::eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                                  unsigned char const* received, unsigned long receivedLength, unsigned char& flags)
{
    // Received data comes first, so that an event 0 is still checked against a move that waits to
    // go; the send below clears FLAG_MOVE.
    if (received != nullptr) {
        (void)eventRecv(received, receivedLength);
    }
    // A free record's parameters produce no packet; the next kind goes in
    // the same call, since the stack does not call again an application
    // that asks for more but sends nothing.
    for (size_t round = 0; send != nullptr && sendLength == 0 && round <= m_Records.size() + 2; ++round) {
        // The order matters: moves wait until no parameter is left to send. A step that makes no
        // progress, for example with too little capacity, is ended by the limit on rounds.
        if (m_CommonDirty != 0) {
            (void)eventSendParams(send, sendCapacity, sendLength);
        } else if ((m_Pending & PENDING_PARAMS) != 0) {
            (void)eventSendFaderParams(send, sendCapacity, sendLength);
        } else if ((m_Pending & PENDING_MOVES) != 0) {
            (void)eventSendFaderPosition(send, sendCapacity, sendLength);
        } else {
            break;
        }
    }
    if (m_CommonDirty != 0 || (m_Pending & (PENDING_PARAMS | PENDING_MOVES)) != 0) {
        flags |= CoreStack::FLAG_MORE;
    }
    return true;
}

// Packet 0x12: one head byte, then 3 bytes for each marked parameter, 1 + 19 * 3 = 58 for the full
// table. With a capacity of 32 it takes 10 parameters in 31 bytes, and the next call goes on with
// index 10.
bool AppFader::eventSendParams(unsigned char* send, unsigned long capacity, unsigned long& sendLength)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (capacity < 1) {
        return false;
    }
    unsigned long at = 0;
    send[at++] = 0x12;
    unsigned int index = 0;
    for (; index < kCommonCount; ++index) {
        const int bit = 1 << index;
        if ((m_CommonDirty & bit) == 0) {
            continue;
        }
        unsigned long written = 0;
        if (PLIOFader_SetCommonParameter(send + at, capacity - at, &written, static_cast<unsigned char>(index),
                                         m_Common[index]) != 0) {
            break;
        }
        at += written;
        // Cleared once the entry is in the packet, so what did not fit stays marked for the next
        // call.
        m_CommonDirty &= ~bit;
    }
    // A mark of -1 also sets bits above the last index. Without this reset they would keep
    // m_CommonDirty nonzero, and neither per-fader parameters nor moves would get their turn.
    if (index == kCommonCount) {
        m_CommonDirty = 0;
    }
    sendLength = at;
    return true;
}

// Packet 0x11 serves one fader a call: the head, the fader number, then 2 bytes for each marked
// parameter, at most 2 + 23 * 2 = 48.
bool AppFader::eventSendFaderParams(unsigned char* send, unsigned long capacity, unsigned long& sendLength)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    // Head, number and one parameter take 4 bytes; less room could not carry any.
    if (capacity <= 3) {
        return false;
    }
    auto dirty = [](const Fader& r) { return r.dirty != 0; };
    auto it = std::find_if(m_Records.begin(), m_Records.end(), dirty);
    if (it == m_Records.end()) {
        m_Pending &= static_cast<unsigned char>(~PENDING_PARAMS);
        return false;
    }
    unsigned long at = 0;
    send[at++] = 0x11;
    send[at++] = it->number;
    // A length of 0 makes the loop in eventCommunication go on to the next record in the same
    // call.
    if (it->number == NoAssign) {
        it->dirty = 0;
        sendLength = 0;
    } else {
        unsigned int index = 0;
        for (; index < kIndivCount; ++index) {
            const int bit = 1 << index;
            if ((it->dirty & bit) == 0) {
                continue;
            }
            unsigned long written = 0;
            if (PLIOFader_SetIndividualParameter(send + at, capacity - at, &written,
                                                 static_cast<unsigned char>(index), it->indiv[index]) != 0) {
                break;
            }
            at += written;
            it->dirty &= ~bit;
        }
        if (index == kIndivCount) {
            it->dirty = 0;
        }
        sendLength = at;
    }
    // The search starts at this record, not behind it, since it may have entries left that did not
    // fit. Those before it are known to be unmarked.
    if (std::find_if(it, m_Records.end(), dirty) == m_Records.end()) {
        m_Pending &= static_cast<unsigned char>(~PENDING_PARAMS);
    }
    return true;
}

// Packet 0x10 collects the waiting moves of all assigned faders at 4 bytes each. A capacity of 32
// takes 7 of them in 29 bytes; the others keep FLAG_MOVE, and PENDING_MOVES stays set for the next
// call.
bool AppFader::eventSendFaderPosition(unsigned char* send, unsigned long capacity, unsigned long& sendLength)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (capacity < 1) {
        return false;
    }
    unsigned long at = 0;
    send[at++] = 0x10;
    bool passed = true;
    for (Fader& record : m_Records) {
        if (record.number == NoAssign || (record.flags & FLAG_MOVE) == 0) {
            continue;
        }
        unsigned long written = 0;
        if (PLIOFader_Move(send + at, capacity - at, &written, record.number, record.move, record.target) != 0) {
            passed = false;
            break;
        }
        at += written;
        // From here the move counts as unanswered instead of waiting, so the sum in movesUnsettled
        // does not change.
        record.flags &= static_cast<unsigned char>(~FLAG_MOVE);
        ++record.unanswered;
    }
    if (passed) {
        m_Pending &= static_cast<unsigned char>(~PENDING_MOVES);
    }
    sendLength = at;
    return true;
}

bool AppFader::eventRecv(unsigned char const* received, unsigned long length)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    // The packet is one head byte followed by 4-byte entries: 9 bytes hold two events.
    if (length == 0 || received[0] != 0x10) {
        return false;
    }
    bool marked = false;
    unsigned long at = 1;
    while (at < length) {
        unsigned long used = 0;
        unsigned char fader = 0;
        unsigned char event = 0;
        unsigned short value = 0;
        if (PLIOFader_StateChanged(received + at, length - at, &used, &fader, &event, &value) != 0) {
            break;
        }
        at += used;
        // Events of a fader without a record are skipped; the offset has already advanced, so the
        // following entries are still read.
        Fader* record = find(fader);
        if (record == nullptr) {
            continue;
        }
        // Each answer pairs with one move sent, also one skipped below
        // because a newer move waits to go.
        if (endsAMove(event) && record->unanswered > 0) {
            --record->unanswered;
            ++record->answered;
        }
        // An event 0 now belongs to an earlier move, and its position would be reported as the
        // result of the newer one.
        if (event == 0 && (record->flags & FLAG_MOVE) != 0) {
            continue;
        }
        const FaderEvent& row = faderEventOf(event);
        // Bits gather until the next notification, so several events of one packet reach the
        // element together.
        record->status = static_cast<unsigned short>(record->status | row.bit);
        if (row.store == FaderEvent::POSITION) {
            record->position = value;
        } else if (row.store == FaderEvent::MOVE_TIME) {
            record->moveTime = value;
        }
        // A filter holds back just the notification. Status and values are stored all the same and
        // go out with the next event that is not filtered.
        if (!isFilterTarget(event)) {
            record->flags |= FLAG_NOTIFY;
            marked = true;
        }
    }
    if (marked) {
        (void)updateElement();
    }
    return false;
}

bool AppFader::eventUpdateElement()
{
    for (Fader& record : m_Records) {
        if (record.element != nullptr && (record.flags & FLAG_NOTIFY) != 0) {
            // Copied and cleared before the call, so that anything notify sets off in this record
            // is not wiped afterwards.
            const unsigned short status = record.status;
            const unsigned int answered = record.answered;
            record.flags &= static_cast<unsigned char>(~FLAG_NOTIFY);
            record.status = 0;
            record.answered = 0;
            (void)record.element->notify(record.position, record.moveTime, status, answered);
        }
    }
    return true;
}

bool AppFader::eventUpdateElementForSupervisor()
{
    if (m_pObserver == nullptr) {
        return false;
    }
    for (Fader& record : m_Records) {
        // Goes by status, not FLAG_NOTIFY, so filtered events are passed to the observer as well.
        if (record.element != nullptr && record.status != 0) {
            const unsigned short status = record.status;
            record.status = 0;
            record.answered = 0;
            (void)m_pObserver->onFaderState(m_Context, record.number, record.target, record.position,
                                            record.moveTime, status);
        }
    }
    return true;
}

unsigned int AppFader::resolution() const
{
    return 1024;
}

// Takes a raw position without calibration. The flag changes just bit 0x10 of the move byte; the
// other bits stay as the last call left them.
bool AppFader::setPosition(unsigned long fader, unsigned int position, bool flag)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    Fader* record = fader < 256 ? find(fader) : nullptr;
    if (isSupervisorMode() || record == nullptr) {
        return false;
    }
    record->move = static_cast<unsigned char>(flag ? (record->move | 0x10) : (record->move & ~0x10));
    return command(*record, position);
}

bool AppFader::setPosition(unsigned long fader, unsigned int position, unsigned char move)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    Fader* record = fader < 256 ? find(fader) : nullptr;
    if (isSupervisorMode() || record == nullptr) {
        return false;
    }
    unsigned int raw = position;
    // Calibration applies when the fader has one sample for each point. A position of 65536 or
    // more is left out because the cast would wrap it; command then limits it to 0xFFFF.
    if (!record->samples.empty() && record->samples.size() == m_CalibratePoints.size() && position < 65536) {
        raw = transform(static_cast<unsigned short>(position), m_CalibratePoints.data(), record->samples.data(),
                        m_CalibratePoints.size(), 0, 6);
    }
    record->move = move;
    return command(*record, raw);
}

bool AppFader::setIndivParam(unsigned long fader, unsigned char* data, unsigned char length)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    Fader* record = fader < 256 ? find(fader) : nullptr;
    // At most 23 bytes, the size of indiv. A shorter array leaves the rest unchanged, but all
    // entries are sent.
    if (isSupervisorMode() || record == nullptr || length >= 24 || (data == nullptr && length != 0)) {
        return false;
    }
    std::memcpy(record->indiv, data, length);
    record->dirty = -1;
    m_Pending |= PENDING_PARAMS;
    return true;
}

// Answers from the last commanded target, not from the position the board reported. With
// calibration the target is turned back to the logical scale, with the 6-unit margin now on the
// source side.
unsigned int AppFader::position(unsigned long fader) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    const Fader* record = fader < 256 ? find(fader) : nullptr;
    if (record == nullptr) {
        return 0;
    }
    if (record->samples.empty() || record->samples.size() != m_CalibratePoints.size()) {
        return record->target;
    }
    return transform(record->target, record->samples.data(), m_CalibratePoints.data(), m_CalibratePoints.size(), 6,
                     0);
}

size_t AppFader::calibrateSamplingCount() const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return m_CalibratePoints.size();
}

bool AppFader::setCalibrateSampling(unsigned long fader, const unsigned short* values, size_t count)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    Fader* record = fader < 256 ? find(fader) : nullptr;
    // The count has to match the samples laid down by setCalibratePoints, so that has to run
    // first.
    if (values == nullptr || record == nullptr || count != record->samples.size()) {
        return false;
    }
    std::copy(values, values + count, record->samples.begin());
    return true;
}

// The points are shared: fader is checked for its range alone, and a change replaces the samples
// of all records. Everything is checked in local vectors first, so a refused call leaves the old
// calibration in place. A count of 0 turns calibration off.
bool AppFader::setCalibratePoints(unsigned long fader, const float* points, size_t count)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (fader >= 256 || points == nullptr) {
        return false;
    }
    std::vector<unsigned short> logical(count);
    std::vector<unsigned short> samples(count);
    for (size_t i = 0; i < count; ++i) {
        // Written with negations so that a NaN, for which each comparison is false, is refused
        // too.
        if (!(points[i] >= 0.0f && points[i] <= 1.0f) || (i > 0 && !(points[i] > points[i - 1]))) {
            return false;
        }
        // The same point on two scales, rounded: 0.5 gives 500 on the logical one, 0 to 999, and
        // 512 on the raw one, 0 to 1023.
        logical[i] = static_cast<unsigned short>(points[i] * 999.0f + 0.5f);
        samples[i] = static_cast<unsigned short>(points[i] * 1023.0f + 0.5f);
    }
    // Unchanged points return early, so samples given by setCalibrateSampling are kept.
    if (logical == m_CalibratePoints) {
        return true;
    }
    m_CalibratePoints = logical;
    for (Fader& record : m_Records) {
        record.samples = samples;
    }
    return true;
}

unsigned short AppFader::commonParam(unsigned int index) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return index < kCommonCount ? m_Common[index] : 0;
}

unsigned char AppFader::indivParam(unsigned long fader, unsigned int index) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    const Fader* record = find(fader);
    return record != nullptr && index < kIndivCount ? record->indiv[index] : 0;
}

unsigned short AppFader::target(unsigned long fader) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    const Fader* record = find(fader);
    return record != nullptr ? record->target : 0;
}

unsigned int AppFader::movesUnsettled() const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    unsigned int count = 0;
    for (const Fader& record : m_Records) {
        if (record.number != NoAssign) {
            // A fader with one move sent and a newer one waiting counts 2. Answers count until the
            // element or observer is told, so 0 means that nothing is under way.
            count += ((record.flags & FLAG_MOVE) != 0 ? 1u : 0u) + record.unanswered + record.answered;
        }
    }
    return count;
}

std::vector<unsigned short> AppFader::calibratePoints() const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return m_CalibratePoints;
}

std::vector<unsigned short> AppFader::calibrateSamples(unsigned long fader) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    const Fader* record = find(fader);
    return record != nullptr ? record->samples : std::vector<unsigned short>();
}

// Maps x piecewise linearly from one list of points to the other. With from {0, 500, 999}, to {0,
// 512, 1023} and margins 0 and 6, x = 250 lies in the first segment, which runs from 6 to 512: 506
// / 500 * 250 + 6 = 259. Back with margins 6 and 0, 259 gives 500 / 506 * 253 = 250.
unsigned short AppFader::transform(unsigned short x, const unsigned short* from, const unsigned short* to,
                                   unsigned long n, unsigned short fromMargin, unsigned short toMargin)
{
    if (n < 2 || from == nullptr || to == nullptr) {
        return x;
    }
    unsigned long i = 1;
    // Stops at the last segment at the latest, so an x outside the points is extended from the
    // first or last segment and limited below.
    while (i < n - 1 && x >= from[i]) {
        ++i;
    }
    float a0 = from[i - 1];
    float b0 = to[i - 1];
    float a1 = from[i];
    float b1 = to[i];
    // Margins narrow the outer ends alone. With two points, both ends belong to the single
    // segment.
    if (i == 1) {
        a0 += fromMargin;
        b0 += toMargin;
    }
    if (i == n - 1) {
        a1 -= fromMargin;
        b1 -= toMargin;
    }
    // A segment of no width maps to its start rather than dividing by 0.
    float y = a1 != a0 ? (b1 - b0) / (a1 - a0) * (static_cast<float>(x) - a0) + b0 : b0;
    // Results within the margin snap to the end itself: in the example x = 0 gives 6 and becomes
    // 0, while x = 1 gives 7. On the way back, raw values 0 to 6 all read as 0.
    if (y <= static_cast<float>(to[0]) + toMargin) {
        y = to[0];
    }
    if (y >= static_cast<float>(to[n - 1]) - toMargin) {
        y = to[n - 1];
    }
    return static_cast<unsigned short>(y + 0.5f);
}

}  // namespace PLIO
