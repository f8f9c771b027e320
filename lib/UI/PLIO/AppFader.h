// The motor faders (block 199) of a sub-CPU: moves, common and per-fader
// parameters out; position, touch and move-time events in, with filters
// and a calibration between the logical and the fader's raw scale.
#ifndef UI_PLIO_APPFADER_H
#define UI_PLIO_APPFADER_H

#include "UI/HUISystem/hui_AppPrivateInterfaces.h"
#include "UI/HUISystem/hui_InputElements.h"
#include "UI/PLIO/AbstractApp.h"

#include <map>
#include <vector>

namespace PLIO {

unsigned int PLIOFader_Move(unsigned char* buffer, unsigned long available, unsigned long* written,
                            unsigned char fader, unsigned char move, unsigned short target);
// Entry of 2 bytes, index and value; the values are single bytes, unlike the common parameters.
unsigned int PLIOFader_SetIndividualParameter(unsigned char* buffer, unsigned long available,
                                              unsigned long* written, unsigned char index, unsigned char value);
unsigned int PLIOFader_SetCommonParameter(unsigned char* buffer, unsigned long available, unsigned long* written,
                                          unsigned char index, unsigned short value);
// Inverse of PLIOFader_Move for the board's reports; used tells the caller how far to advance.
unsigned int PLIOFader_StateChanged(const unsigned char* source, unsigned long length, unsigned long* used,
                                    unsigned char* fader, unsigned char* event, unsigned short* value);

// Receives the fader events in place of the elements when eventUpdateElementForSupervisor runs.
class IAppFaderDiagnosticsObserver {
public:
    // Target and position are on the raw scale, and status holds the bits of all events since the
    // last call for this fader. The return value is ignored.
    virtual bool onFaderState(unsigned long long context, unsigned char fader, unsigned short target,
                              unsigned short position, unsigned short moveTime, unsigned short status) = 0;

protected:
    // Protected and not virtual, so an observer cannot be deleted through this interface. AppFader
    // does not own it; it has to outlive its registration or be replaced with null first.
    ~IAppFaderDiagnosticsObserver() {}
};

// Setters work in one mode alone: setPositionForSupervisor in supervisor mode; setPosition,
// setIndivParam and setCommonParam outside it. They return false in the wrong mode.
class AppFader : public AbstractApp, public AppFader_PrivateInterface {
public:
    static const unsigned char kBlock = 199;
    // Marks a free record and also bounds the fader numbers, which run from 0 to 254.
    static const unsigned char NoAssign = 255;
    // Both counts have to stay below 32, since the dirty masks keep one bit of an int for each
    // parameter.
    static const unsigned int kCommonCount = 19;
    static const unsigned int kIndivCount = 23;
    // Bits of m_Pending, for the object as a whole; FLAG_MOVE and FLAG_NOTIFY below are kept for
    // each fader.
    enum { PENDING_PARAMS = 0x01, PENDING_MOVES = 0x02 };
    enum { FLAG_MOVE = 0x02, FLAG_NOTIFY = 0x04 };

    explicit AppFader(unsigned char count);
    ~AppFader() override;

    HUISYSTEM::AppFaderElement* getElement(unsigned long fader);
    bool setObserver(IAppFaderDiagnosticsObserver* observer, unsigned long long context);
    bool setPositionForSupervisor(unsigned long fader, unsigned int position);
    bool setCommonParam(unsigned short* data, unsigned char length);
    unsigned int initParam(bool newTable);
    unsigned int addFilter(unsigned short mask);
    unsigned int clearFilter(unsigned short mask);
    unsigned int clearAllFilter();
    unsigned short getFilter() const;
    void saveFilter();
    void restoreFilter();
    bool isFilterTarget(unsigned char event) const;

    unsigned int onSyncTimer(unsigned int tick) override;
    bool eventReset(bool linkReset) override;
    bool eventUpdateElement() override;
    bool eventUpdateElementForSupervisor() override;
    bool eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                            unsigned char const* received, unsigned long receivedLength,
                            unsigned char& flags) override;

    unsigned int resolution() const override;
    // The two overloads differ in scale: this one takes a raw position, the next one a logical
    // position. An int as third argument is ambiguous, so pass a real bool or unsigned char.
    bool setPosition(unsigned long fader, unsigned int position, bool flag) override;
    bool setPosition(unsigned long fader, unsigned int position, unsigned char move) override;
    bool setIndivParam(unsigned long fader, unsigned char* data, unsigned char length) override;
    unsigned int position(unsigned long fader) const override;
    size_t calibrateSamplingCount() const override;
    bool setCalibrateSampling(unsigned long fader, const unsigned short* values, size_t count) override;
    bool setCalibratePoints(unsigned long fader, const float* points, size_t count) override;

    // For tests and diagnostics: the values as they will be sent.
    unsigned short commonParam(unsigned int index) const;
    // Returns 0 for an unknown fader or index, which cannot be told from a stored 0.
    unsigned char indivParam(unsigned long fader, unsigned int index) const;
    unsigned short target(unsigned long fader) const;
    // Moves still to send, sent and not yet answered by the board, or
    // answered and not yet told to their elements, of all faders.
    unsigned int movesUnsettled() const;
    std::vector<unsigned short> calibratePoints() const;
    std::vector<unsigned short> calibrateSamples(unsigned long fader) const;

    // Both lists need n entries in ascending order; with fewer than two, x comes back unchanged.
    static unsigned short transform(unsigned short x, const unsigned short* from, const unsigned short* to,
                                    unsigned long n, unsigned short fromMargin, unsigned short toMargin);

private:
    struct Fader {
        HUISYSTEM::AppFaderElement* element;
        unsigned char number;
        // Bit i stands for indiv[i]; -1 marks the whole table.
        int dirty;
        unsigned char indiv[kIndivCount];
        unsigned char flags;
        // On the raw scale, as sent; position() converts it back.
        unsigned short target;
        unsigned char move;
        // Event bits gathered since the last notification, as listed in kFaderEvents.
        unsigned short status;
        unsigned short position;
        unsigned short moveTime;
        // Moves sent that the board has not answered yet, and the answers
        // received since the element was last notified.
        unsigned int unanswered;
        unsigned int answered;
        // Raw values that belong to the entries of m_CalibratePoints with the same index; empty
        // until points are set.
        std::vector<unsigned short> samples;
    };
    Fader* find(unsigned long fader);
    const Fader* find(unsigned long fader) const;
    // Expects the mutex to be held, as does find.
    bool command(Fader& record, unsigned int position);
    bool eventSendParams(unsigned char* send, unsigned long capacity, unsigned long& sendLength);
    bool eventSendFaderParams(unsigned char* send, unsigned long capacity, unsigned long& sendLength);
    bool eventSendFaderPosition(unsigned char* send, unsigned long capacity, unsigned long& sendLength);
    bool eventRecv(unsigned char const* received, unsigned long length);

    unsigned char m_Pending;
    // Same scheme as Fader::dirty, for m_Common. eventCommunication checks it by itself, apart
    // from m_Pending.
    int m_CommonDirty;
    unsigned short m_Common[kCommonCount];
    // Sorted by number with the free records at the end; the size is fixed by the constructor.
    std::vector<Fader> m_Records;
    // Passed back to the observer unchanged.
    unsigned long long m_Context;
    IAppFaderDiagnosticsObserver* m_pObserver;
    // Logical positions from 0 to 999, common to all faders.
    std::vector<unsigned short> m_CalibratePoints;
    // Keyed by event number, not by mask bit; a missing entry means the event is not filtered.
    std::map<unsigned char, bool> m_Filters;
    unsigned short m_SavedFilters;
};

}  // namespace PLIO

#endif
