/*
 * Drives the fader application through a CoreStack and checks both directions: the packets sent to
 * the board and the state taken from its reports. FaderBoard holds stack, app and a counting
 * updater; tests on it make their elements, start the board, drain the packets of the reset and
 * then feed 0x10 packets. A report first asks the updater for an update, and observers hear of it
 * in notifyUpdateElement. The last tests cover the position correction, where stored surveys
 * become per-fader records in fad_correct_init and the two conversions read those records.
 */
#include "UI/PLIO/AppFader.h"
#include "UI/PLIO/CoreStack.h"
#include "UI/PLIO/FaderCorrection.h"

#include "AppExchange.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using plio_test::Bytes;
using plio_test::exchange;
using plio_test::sendOnce;

class FaderRecorder : public HUISYSTEM::IHUIElementObserver {
public:
    unsigned int elementStateChanged(HUISYSTEM::IHUIElement& element) override
    {
        auto* fader = dynamic_cast<HUISYSTEM::IFaderElement*>(&element);
        // 0xFFFF matches none of the expected statuses, so an element that is not a fader shows up
        // as a mismatch.
        statuses.push_back(fader != nullptr ? fader->status(nullptr) : 0xFFFF);
        return 0;
    }
    std::vector<unsigned short> statuses;
};

class FaderDiagnostics : public PLIO::IAppFaderDiagnosticsObserver {
public:
    bool onFaderState(unsigned long long context, unsigned char fader, unsigned short target,
                      unsigned short position, unsigned short, unsigned short status) override
    {
        // The unnamed fifth argument is left out, so the expected rows list five numbers: context,
        // fader, target, position, status.
        calls.push_back({static_cast<unsigned>(context), fader, target, position, status});
        return true;
    }
    std::vector<std::vector<unsigned>> calls;
};

struct FaderBoard {
    explicit FaderBoard(unsigned char count) : faders(count) {}
    // The parameter table is loaded before the app is registered, so the packets of the reset
    // carry it. A failed ASSERT in here leaves only start(), not the test that called it.
    void start()
    {
        (void)faders.initParam(true);
        ASSERT_EQ(0u, stack.registerApplication(faders));
        ASSERT_TRUE(faders.initialize(&updater, nullptr));
    }
    // The body runs before the members are destroyed, so the app leaves the stack while both still
    // exist.
    ~FaderBoard() { (void)stack.unregisterApplication(faders); }
    // The element of `number`, watched by `observer`, on the board started.
    HUISYSTEM::AppFaderElement* watched(unsigned char number, HUISYSTEM::IHUIElementObserver& observer)
    {
        HUISYSTEM::AppFaderElement* element = faders.getElement(number);
        EXPECT_EQ(0u, element->registerObserver(observer));
        start();
        return element;
    }
    // Sends until nothing more is pending.
    std::vector<Bytes> drain()
    {
        std::vector<Bytes> out;
        // The bound ends the loop if the flag never clears, instead of hanging the test. The
        // exchange comes before the check, so the result holds at least one packet, even if that
        // one is empty.
        for (int i = 0; i < 50; ++i) {
            const auto r = exchange(faders);
            out.push_back(r.sent);
            if ((r.flags & PLIO::CoreStack::FLAG_MORE) == 0) {
                break;
            }
        }
        return out;
    }
    PLIO::CoreStack stack{9, nullptr, nullptr};
    PLIO::AppFader faders;
    plio_test::CountingUpdater updater;
};

// Numbers need not run from zero: an app built for 2 takes 4 and 1, and then 9 fails because both
// places are used. 255 is refused while a place is still free, so there the number itself is at
// fault. Asking for 4 again returns the same element and uses up no place.
TEST(FaderApp, ElementsAreMadeOncePerNumber)
{
    PLIO::AppFader faders(2);
    HUISYSTEM::AppFaderElement* four = faders.getElement(4);
    ASSERT_NE(nullptr, four);
    EXPECT_EQ(four, faders.getElement(4));
    EXPECT_EQ(nullptr, faders.getElement(255));
    EXPECT_NE(nullptr, faders.getElement(1));
    EXPECT_EQ(nullptr, faders.getElement(9));
    EXPECT_EQ(1024u, faders.resolution());
}

TEST(FaderApp, ResetSendsCommonThenEachFaderThenOneMovePacket)
{
    // The same two faders must give the same four packets whether the app is full or has two
    // places free.
    for (unsigned char count : {2, 4}) {
        SCOPED_TRACE(count);
        FaderBoard board(count);
        ASSERT_NE(nullptr, board.faders.getElement(5));
        ASSERT_NE(nullptr, board.faders.getElement(2));
        board.start();
        const std::vector<Bytes> packets = board.drain();
        // Free records send nothing and take no exchange of their own.
        ASSERT_EQ(4u, packets.size());
        // One command byte and 19 records of three bytes, index, high byte and low byte: 1 + 19 *
        // 3 = 58.
        ASSERT_EQ(58u, packets[0].size());
        EXPECT_EQ((Bytes{0x12, 0, 0, 7, 1, 0, 20}), Bytes(packets[0].begin(), packets[0].begin() + 7));
        EXPECT_EQ((Bytes{18, 0, 7}), Bytes(packets[0].end() - 3, packets[0].end()));
        // Command, fader number and 23 pairs of index and value: 2 + 23 * 2 = 48. Fader 2 goes
        // before 5 although 5 was made first.
        ASSERT_EQ(48u, packets[1].size());
        EXPECT_EQ((Bytes{0x11, 2, 0, 153, 1, 45, 2, 38}), Bytes(packets[1].begin(), packets[1].begin() + 8));
        EXPECT_EQ((Bytes{0x11, 5}), Bytes(packets[2].begin(), packets[2].begin() + 2));
        // The moves of both faders share one packet, four bytes each: the fader number, a byte
        // that is 0 here, and the position with its high byte first.
        EXPECT_EQ((Bytes{0x10, 2, 0, 0, 0, 5, 0, 0, 0}), packets.back());
    }
}

// The argument of initParam picks one of two sets, each with common and per-fader values. For true
// all 19 and 23 entries that the packets carry are compared; for false the first 13 and 21.
TEST(FaderApp, TablesOfDefaults)
{
    PLIO::AppFader faders(1);
    ASSERT_NE(nullptr, faders.getElement(0));
    (void)faders.initParam(true);
    const unsigned short common[] = {7, 20, 4, 60, 150, 5, 10, 12, 20, 30, 50, 12, 500, 2000, 1, 5, 2, 242, 7};
    const unsigned char indiv[] = {153, 45, 38, 122, 38, 61, 89, 22, 12, 93, 0, 153,
                                   45,  38, 122, 38, 61, 89, 22, 12, 160, 0, 5};
    for (unsigned int i = 0; i < 19; ++i) {
        EXPECT_EQ(common[i], faders.commonParam(i)) << i;
    }
    for (unsigned int i = 0; i < 23; ++i) {
        EXPECT_EQ(indiv[i], faders.indivParam(0, i)) << i;
    }
    (void)faders.initParam(false);
    const unsigned short oldCommon[] = {0, 3, 12, 14, 20, 2000, 600, 200, 50, 500, 50, 12, 500};
    const unsigned char oldIndiv[] = {0, 2, 5, 7, 89, 24, 89, 9, 31, 90, 127, 89, 24, 89, 9, 31, 90, 127, 22, 12, 160};
    for (unsigned int i = 0; i < sizeof(oldCommon) / sizeof(oldCommon[0]); ++i) {
        EXPECT_EQ(oldCommon[i], faders.commonParam(i)) << i;
    }
    for (unsigned int i = 0; i < sizeof(oldIndiv); ++i) {
        EXPECT_EQ(oldIndiv[i], faders.indivParam(0, i)) << i;
    }
}

TEST(FaderApp, TableChosenAfterRegistrationGoesOutAtOnce)
{
    FaderBoard board(1);
    ASSERT_NE(nullptr, board.faders.getElement(0));
    board.start();
    (void)board.drain();
    // Starting the board may already have raised this counter, so the test looks for a rise from
    // here and not for a fixed count.
    const int before = board.updater.panel;
    (void)board.faders.initParam(false);
    EXPECT_GT(board.updater.panel, before);
    const std::vector<Bytes> packets = board.drain();
    ASSERT_GE(packets.size(), 2u);
    // Records 0 and 1 now hold 0 and 3 where the other set has 7 and 20, so the bytes tell which
    // set was sent.
    EXPECT_EQ((Bytes{0x12, 0, 0, 0, 1, 0, 3}), Bytes(packets[0].begin(), packets[0].begin() + 7));
    EXPECT_EQ((Bytes{0x11, 0, 0, 0, 1, 2}), Bytes(packets[1].begin(), packets[1].begin() + 6));
}

TEST(FaderApp, PositionReportsMovesAndFilters)
{
    FaderBoard board(2);
    HUISYSTEM::AppFaderElement* element = board.faders.getElement(3);
    FaderRecorder recorder;
    ASSERT_EQ(0u, element->registerObserver(recorder));
    board.start();
    ASSERT_TRUE(board.faders.setPosition(3, 700, static_cast<unsigned char>(0)));
    // The board's report does not overwrite a pending command.
    (void)exchange(board.faders, {0x10, 3, 0, 0x01, 0x00}, false);
    // The move to 700 was still queued when the report came in, so no update was asked for.
    EXPECT_EQ(0, board.updater.element);
    (void)board.drain();
    (void)exchange(board.faders, {0x10, 3, 0, 0x01, 0x00, 9, 1, 0, 0}, false);
    // The packet also holds a record for fader 9, which has no element; the whole packet leads to
    // a single update.
    EXPECT_EQ(1, board.updater.element);
    (void)board.faders.notifyUpdateElement();
    EXPECT_EQ((std::vector<unsigned short>{0x0001}), recorder.statuses);
    // 0x01, 0x00 with the high byte first is 256.
    EXPECT_EQ(256u, element->currentPosition(nullptr));

    (void)board.faders.addFilter(0x88);
    (void)board.faders.clearFilter(0x80);
    // Taking 0x80 out of 0x88 leaves 0x08. The bit is put back next, so the reports that follow
    // meet a filter of 0x88.
    EXPECT_EQ(0x08, board.faders.getFilter());
    (void)board.faders.addFilter(0x80);
    (void)exchange(board.faders, {0x10, 3, 17, 0x00, 0x40}, false);
    // Event 17 falls under the filter, so the count stays at 1.
    EXPECT_EQ(1, board.updater.element);
    (void)exchange(board.faders, {0x10, 3, 1, 0x00, 0x41, 3, 5, 0x01, 0x02}, false);
    EXPECT_EQ(2, board.updater.element);
    (void)board.faders.notifyUpdateElement();
    // 0xA2 is 0x02 for event 1, 0x20 for event 5 and 0x80 for the filtered event 17. The filter
    // holds back the call to the updater but not the state, which is told along with the next
    // report that gets through.
    EXPECT_EQ(0x00A2, recorder.statuses.back());
    // Event 5 carries a move time, so its 0x0102 must not replace the position that event 1 set.
    EXPECT_EQ(0x41u, element->currentPosition(nullptr));
    EXPECT_EQ(0x102u, element->moveTime(nullptr));
    // An undecodable record ends the packet; the ones before it count.
    (void)exchange(board.faders, {0x10, 3, 4, 0, 9, 3, 1}, false);
    (void)board.faders.notifyUpdateElement();
    // Just the bit of event 4: the bits told before are gone, and the cut-off record behind it
    // left no trace.
    EXPECT_EQ(0x0010, recorder.statuses.back());

    // The saved copy has to outlive clearAllFilter, and restoring it must bring back both bits.
    board.faders.saveFilter();
    (void)board.faders.clearAllFilter();
    EXPECT_EQ(0, board.faders.getFilter());
    board.faders.restoreFilter();
    EXPECT_EQ(0x88, board.faders.getFilter());
    EXPECT_TRUE(board.faders.isFilterTarget(17));
    EXPECT_FALSE(board.faders.isFilterTarget(2));
    (void)element->unregisterObserver(recorder);
}

// Each answer of the board pairs with one move sent: a report tells its
// element how many moves it answers, and a move sent before the answer of
// an earlier one was told keeps its own answer. Steps: m a move queued, s
// the exchanges that send it, a the board's answer (move time, then where
// the knob stopped), A the other arrival, x a stall, R a link reset, h a
// hand, t a touch, T the element told.
TEST(FaderApp, EachAnswerPairsWithOneMoveSent)
{
    class Answers : public HUISYSTEM::IHUIElementObserver {
    public:
        unsigned int elementStateChanged(HUISYSTEM::IHUIElement& element) override
        {
            told.push_back(static_cast<HUISYSTEM::IFaderElement&>(element).movesAnswered());
            return 0;
        }
        std::vector<unsigned int> told;
    };
    // Each number in told belongs to one T step. Two moves queued before one exchange go out as
    // one, so a single answer settles both. Two moves that were both sent need two answers, told
    // as 1 and 1, or as one 2 when no T comes between them. A 0 is an update that answered no
    // move, such as a hand or a touch.
    const struct {
        const char* what;
        const char* steps;
        std::vector<unsigned int> told;
    } cases[] = {
        {"a move and its answer, then a hand", "msaThT", {1, 0}},
        {"two moves before one exchange: one answer", "mmsaThT", {1, 0}},
        {"a move sent before the last one is answered", "msmsaTaT", {1, 1}},
        {"a move queued before the last answer is told: told with the next", "msamsaT", {2}},
        {"the answer while a newer move waits to go", "msmaTsaThT", {1, 1, 0}},
        {"a stall ends a move", "msxThT", {1, 0}},
        {"the other arrival ends a move", "msAThT", {1, 0}},
        {"a link reset forgets the moves it cut off", "msRsaThT", {1, 0}},
        {"a touch answers nothing", "mstTaT", {0, 1}},
        {"a hand with no move", "hT", {0}},
        {"an answer and a hand told together", "msahT", {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FaderBoard board(1);
        // Declared after the board and so destroyed before it, which is why the observer is
        // unregistered at the end of each round.
        Answers answers;
        HUISYSTEM::AppFaderElement* element = board.watched(3, answers);
        (void)board.drain();
        // The reset's move, answered.
        (void)exchange(board.faders, {0x10, 3, 0, 0, 0}, false);
        (void)board.faders.notifyUpdateElement();
        // The reset's own move is answered and told by now. Clearing the list makes it start with
        // the first step of the case.
        answers.told.clear();
        EXPECT_EQ(0u, board.faders.movesUnsettled());
        unsigned short target = 100;
        for (const char* step = c.steps; *step != 0; ++step) {
            // One byte is enough, as no case queues more than two moves: 100, 150, 200. This is
            // always the newest target, so in "msma" the answer to the move to 150 reports 200.
            // The pairing therefore cannot rest on the reported position.
            const unsigned char at = static_cast<unsigned char>(target);
            switch (*step) {
            case 'm':
                target = static_cast<unsigned short>(target + 50);
                ASSERT_TRUE(board.faders.setPosition(3, target, static_cast<unsigned char>(0)));
                break;
            case 's':
                (void)board.drain();
                break;
            // Event 5 brings a move time of 9 and event 0 the position; the two records together
            // count as one answer.
            case 'a':
                (void)exchange(board.faders, {0x10, 3, 5, 0, 9, 3, 0, 0, at}, false);
                break;
            case 'A':
                (void)exchange(board.faders, {0x10, 3, 3, 0, at}, false);
                break;
            // The reset queues a move of its own, so the s after it has something to send. The
            // single answer that follows must count as 1, without the move that was cut off.
            case 'R':
                (void)board.faders.eventReset(false);
                break;
            // Event 17 reports the knob 20 short of the target; the move still counts as answered.
            case 'x':
                (void)exchange(board.faders, {0x10, 3, 17, 0, static_cast<unsigned char>(at - 20)}, false);
                break;
            case 'h':
                (void)exchange(board.faders, {0x10, 3, 1, 0, 7}, false);
                break;
            case 't':
                (void)exchange(board.faders, {0x10, 3, 2, 0, at}, false);
                break;
            case 'T':
                (void)board.faders.notifyUpdateElement();
                break;
            }
        }
        EXPECT_EQ(c.told, answers.told);
        // The told list alone would not show a move that was sent and never paired with an answer.
        EXPECT_EQ(0u, board.faders.movesUnsettled());
        (void)element->unregisterObserver(answers);
    }
}

// A move is unsettled from the moment it is queued until its answer has
// been told to the element.
TEST(FaderApp, AMoveIsUnsettledUntilItsAnswerIsTold)
{
    FaderBoard board(2);
    FaderRecorder recorder;
    HUISYSTEM::AppFaderElement* element = board.watched(1, recorder);
    // Already one before any exchange, because starting the board queues a move for the element.
    EXPECT_EQ(1u, board.faders.movesUnsettled());
    (void)board.drain();
    EXPECT_EQ(1u, board.faders.movesUnsettled());
    (void)exchange(board.faders, {0x10, 1, 5, 0, 1, 1, 0, 0, 0}, false);
    // The answer has arrived, but the count drops only once notifyUpdateElement has passed it on.
    EXPECT_EQ(1u, board.faders.movesUnsettled());
    (void)board.faders.notifyUpdateElement();
    EXPECT_EQ(0u, board.faders.movesUnsettled());
    // Answers told to a service mode settle the moves too.
    FaderDiagnostics diagnostics;
    (void)board.faders.setObserver(&diagnostics, 1);
    (void)board.faders.setSupervisorMode(true);
    // In this mode the plain setPosition is refused, so the move is queued through the
    // supervisor's own call. From there it settles by the same steps: sent, answered, told.
    ASSERT_TRUE(board.faders.setPositionForSupervisor(1, 40));
    (void)sendOnce(board.faders);
    EXPECT_EQ(1u, board.faders.movesUnsettled());
    (void)exchange(board.faders, {0x10, 1, 0, 0, 40}, false);
    (void)board.faders.notifyUpdateElement();
    EXPECT_EQ(0u, board.faders.movesUnsettled());
    (void)board.faders.setSupervisorMode(false);
    (void)element->unregisterObserver(recorder);
}

TEST(FaderApp, SettersAndSupervisorMode)
{
    FaderBoard board(1);
    ASSERT_NE(nullptr, board.faders.getElement(1));
    board.start();
    (void)board.drain();
    unsigned short common[20] = {};
    // The size is in bytes, and 19 values make 38. The array has room for 20, so 40 bytes could be
    // read, but that is one value more than the table takes.
    EXPECT_FALSE(board.faders.setCommonParam(common, 40));
    EXPECT_TRUE(board.faders.setCommonParam(common, 38));
    EXPECT_EQ(58u, sendOnce(board.faders).size());
    unsigned char indiv[24] = {};
    // Here one value is one byte, so 23 is the limit. Fader 2 is refused below because it has no
    // element.
    EXPECT_FALSE(board.faders.setIndivParam(1, indiv, 24));
    EXPECT_FALSE(board.faders.setIndivParam(2, indiv, 3));
    EXPECT_TRUE(board.faders.setIndivParam(1, indiv, 23));
    EXPECT_EQ(48u, sendOnce(board.faders).size());
    EXPECT_TRUE(board.faders.setPosition(1, 70000, true));
    // 70000 does not fit in 16 bits; it is held at 0xFFFF and does not wrap round to 4464.
    EXPECT_EQ(0xFFFF, board.faders.target(1));
    EXPECT_EQ((Bytes{0x10, 1, 0x10, 0xFF, 0xFF}), sendOnce(board.faders));
    // Each mode shuts out the other's calls: this one fails outside supervisor mode, while
    // setPosition and setCommonParam fail inside it.
    EXPECT_FALSE(board.faders.setPositionForSupervisor(1, 10));

    FaderDiagnostics diagnostics;
    (void)board.faders.setObserver(&diagnostics, 77);
    (void)board.faders.setSupervisorMode(true);
    EXPECT_FALSE(board.faders.setPosition(1, 5, true));
    EXPECT_FALSE(board.faders.setCommonParam(common, 2));
    EXPECT_TRUE(board.faders.setPositionForSupervisor(1, 12));
    EXPECT_EQ((Bytes{0x10, 1, 0x10, 0, 12}), sendOnce(board.faders));
    (void)exchange(board.faders, {0x10, 1, 2, 0, 11}, false);
    (void)board.faders.notifyUpdateElement();
    ASSERT_EQ(1u, diagnostics.calls.size());
    // Context 77, fader 1, target 12, reported position 11, and 0x0004 as the bit of event 2.
    EXPECT_EQ((std::vector<unsigned>{77, 1, 12, 11, 0x0004}), diagnostics.calls[0]);
    (void)board.faders.setSupervisorMode(false);
    // The end of supervisor mode sends everything again.
    EXPECT_EQ(58u, sendOnce(board.faders).size());
}

TEST(FaderApp, CalibrationPointsAndSamples)
{
    PLIO::AppFader faders(2);
    ASSERT_NE(nullptr, faders.getElement(0));
    const float points[] = {0.0f, 0.5f, 1.0f};
    ASSERT_TRUE(faders.setCalibratePoints(0, points, 3));
    // The points are kept on a scale of 0 to 999 and the samples on the raw scale of 0 to 1023, so
    // 0.5 becomes 500 and 512. These samples stand until measured ones replace them.
    EXPECT_EQ((std::vector<unsigned short>{0, 500, 999}), faders.calibratePoints());
    EXPECT_EQ((std::vector<unsigned short>{0, 512, 1023}), faders.calibrateSamples(0));
    EXPECT_EQ(3u, faders.calibrateSamplingCount());
    const unsigned short measured[] = {10, 520, 1010};
    ASSERT_TRUE(faders.setCalibrateSampling(0, measured, 3));
    // The number of samples must equal the number of points, three here. Fader 7 fails because it
    // has no element.
    EXPECT_FALSE(faders.setCalibrateSampling(0, measured, 2));
    EXPECT_FALSE(faders.setCalibrateSampling(7, measured, 3));
    // Equal points change nothing: the measured samples stay.
    ASSERT_TRUE(faders.setCalibratePoints(0, points, 3));
    EXPECT_EQ((std::vector<unsigned short>{10, 520, 1010}), faders.calibrateSamples(0));
    ASSERT_TRUE(faders.setPosition(0, 500, static_cast<unsigned char>(1)));
    // The point 500 was measured at 520, so the knob is sent to 520 while position() still answers
    // in the caller's scale.
    EXPECT_EQ(520, faders.target(0));
    EXPECT_EQ(500u, faders.position(0));

    const float equal[] = {0.0f, 0.5f, 0.5f};
    const float outside[] = {0.0f, 1.5f};
    // Points must rise strictly and stay within 0 to 1, and 256 is no valid fader number. A
    // refused call leaves the points in force, so the count afterwards is still 3.
    EXPECT_FALSE(faders.setCalibratePoints(0, equal, 3));
    EXPECT_FALSE(faders.setCalibratePoints(0, outside, 2));
    EXPECT_FALSE(faders.setCalibratePoints(256, points, 3));
    EXPECT_EQ(3u, faders.calibrateSamplingCount());

    ASSERT_TRUE(faders.setCalibratePoints(0, points, 0));
    EXPECT_TRUE(faders.calibratePoints().empty());
    EXPECT_TRUE(faders.calibrateSamples(0).empty());
    // With the points cleared nothing is mapped, so 640 is both target and position.
    ASSERT_TRUE(faders.setPosition(0, 640, static_cast<unsigned char>(1)));
    EXPECT_EQ(640, faders.target(0));
    EXPECT_EQ(640u, faders.position(0));
    EXPECT_EQ(0u, faders.position(300));
}

// A value on a listed point comes back as the raw value beside it. A single point makes no segment
// and a null table gives no mapping, so in both cases the input is returned unchanged.
TEST(FaderApp, TransformOfSegments)
{
    const unsigned short logical[] = {0, 500, 999};
    const unsigned short raw[] = {10, 520, 1010};
    EXPECT_EQ(520, PLIO::AppFader::transform(500, logical, raw, 3, 0, 6));
    EXPECT_EQ(10, PLIO::AppFader::transform(0, logical, raw, 3, 0, 6));
    EXPECT_EQ(1010, PLIO::AppFader::transform(999, logical, raw, 3, 0, 6));
    EXPECT_EQ(7, PLIO::AppFader::transform(7, logical, raw, 1, 0, 6));
    EXPECT_EQ(7, PLIO::AppFader::transform(7, nullptr, raw, 3, 0, 6));
    // A segment of no width does not divide by zero.
    const unsigned short flat[] = {0, 500, 500, 999};
    const unsigned short to[] = {0, 400, 600, 999};
    // 500 is listed twice, and the later entry decides: 600, not 400.
    EXPECT_EQ(600, PLIO::AppFader::transform(500, flat, to, 4, 0, 0));
}

// As with the encoder records, 0x80000001 means a size too small and 0x80000000 a null pointer. A
// move and a state report take four bytes, a common parameter three. 16-bit values travel high
// byte first, so 0x02, 0x03 reads as 0x203.
TEST(FaderCommands, RecordsAndShortBuffers)
{
    unsigned char buffer[4] = {};
    unsigned long written = 0;
    EXPECT_EQ(0x80000001u, PLIO::PLIOFader_Move(buffer, 3, &written, 1, 2, 3));
    EXPECT_EQ(0u, PLIO::PLIOFader_Move(buffer, 4, &written, 1, 2, 0x1234));
    EXPECT_EQ((Bytes{1, 2, 0x12, 0x34}), Bytes(buffer, buffer + 4));
    EXPECT_EQ(0x80000000u, PLIO::PLIOFader_SetIndividualParameter(buffer, 2, nullptr, 1, 2));
    EXPECT_EQ(0x80000001u, PLIO::PLIOFader_SetCommonParameter(buffer, 2, &written, 1, 2));
    EXPECT_EQ(0x80000000u, PLIO::PLIOFader_SetCommonParameter(nullptr, 3, &written, 1, 2));
    unsigned char fader = 0, event = 0;
    unsigned short value = 0;
    unsigned long used = 0;
    const unsigned char report[] = {3, 1, 0x02, 0x03};
    EXPECT_EQ(0x80000001u, PLIO::PLIOFader_StateChanged(report, 3, &used, &fader, &event, &value));
    EXPECT_EQ(0x80000000u, PLIO::PLIOFader_StateChanged(report, 4, &used, nullptr, &event, &value));
    EXPECT_EQ(0u, PLIO::PLIOFader_StateChanged(report, 4, &used, &fader, &event, &value));
    EXPECT_EQ(0x203, value);
}

// The surveys are process-wide: each test starts and ends with none.
class FaderCorrection : public testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear()
    {
        // Four zeros stand for no survey. The init call after the loop is needed as well, to
        // rebuild the records that an earlier test left behind.
        const unsigned short none[4] = {0, 0, 0, 0};
        for (int f = 0; f < PLIO::FAD_FADER_COUNT; ++f) {
            (void)PLIO::fad_setadsurvey(f, none);
        }
        (void)PLIO::fad_correct_init(nullptr);
    }
};

TEST_F(FaderCorrection, LawTablesHoldTheirListedEntries)
{
    // Maps data to a unit within its segment. The unit starts again from 0 at 423, 823 and 1023,
    // so each border is checked from both sides: 422 gives 338 and 423 gives 0.
    const struct {
        int data;
        int unit;
    } law[] = {{0, 0},     {1, 1},     {24, 12},   {25, 13},  {33, 21},  {34, 21},  {38, 22},  {123, 39},
               {124, 40},  {422, 338}, {423, 0},   {622, 99}, {623, 100}, {822, 299}, {823, 0}, {1022, 199},
               {1023, 0}};
    for (const auto& row : law) {
        EXPECT_EQ(row.unit, PLIO::FAD_DT_TABLE[row.data]) << row.data;
    }
    // The way back, one table for each segment. Several data values can share a unit, and the
    // table then holds the lower one: 33 and 34 both give 21, and 21 leads back to 33.
    const struct {
        const unsigned short* table;
        int unit;
        int data;
    } inverse[] = {{PLIO::FAD_SEG1_TABLE, 0, 0},    {PLIO::FAD_SEG1_TABLE, 1, 1},     {PLIO::FAD_SEG1_TABLE, 12, 23},
                   {PLIO::FAD_SEG1_TABLE, 13, 25},  {PLIO::FAD_SEG1_TABLE, 21, 33},   {PLIO::FAD_SEG1_TABLE, 22, 38},
                   {PLIO::FAD_SEG1_TABLE, 39, 123}, {PLIO::FAD_SEG1_TABLE, 40, 124},  {PLIO::FAD_SEG1_TABLE, 338, 422},
                   {PLIO::FAD_SEG2_TABLE, 0, 423},  {PLIO::FAD_SEG2_TABLE, 99, 621},  {PLIO::FAD_SEG2_TABLE, 100, 623},
                   {PLIO::FAD_SEG2_TABLE, 299, 822}, {PLIO::FAD_SEG3_TABLE, 0, 823}, {PLIO::FAD_SEG3_TABLE, 199, 1022}};
    for (const auto& row : inverse) {
        EXPECT_EQ(row.data, row.table[row.unit]) << row.unit;
    }
}

TEST_F(FaderCorrection, StandardSurveyRecord)
{
    unsigned char valid[PLIO::FAD_FADER_COUNT];
    // Filled with 9, so that the 0 found afterwards must have been written by fad_correct_init.
    std::memset(valid, 9, sizeof(valid));
    EXPECT_FALSE(PLIO::fad_correct_init(valid));
    EXPECT_EQ(0, valid[0]);
    const PLIO::FadCorrect& r = PLIO::fad_correct[5];
    EXPECT_EQ(0, r.adAt0);
    EXPECT_EQ(1013, r.adAt1023);
    // The working ends lie 11 inside the surveyed ones: 0 + 11 = 11 and 1013 - 11 = 1002.
    EXPECT_EQ(11, r.lowEnd);
    EXPECT_EQ(1002, r.highEnd);
    EXPECT_EQ(405, r.adAt423);
    EXPECT_EQ(777, r.adAt823);
    // At the segment borders the conversion must hit the recorded values exactly, and the inverse
    // must lead back to the same data.
    EXPECT_EQ(405, PLIO::fad_dt2ad(0, 5, 423));
    EXPECT_EQ(777, PLIO::fad_dt2ad(0, 5, 823));
    EXPECT_EQ(423, PLIO::faddis_ad2dt(0, 5, 405));
    EXPECT_EQ(823, PLIO::faddis_ad2dt(0, 5, 777));
}

TEST_F(FaderCorrection, SurveysAcceptedStretchedOrRefused)
{
    // The two differ in the second point alone, 332 and 345 above the first.
    const unsigned short tooClose[4] = {100, 432, 800, 1000};
    const unsigned short stretched[4] = {100, 445, 800, 1000};
    // Storing succeeds even for a survey that is refused later. Here only the fader number
    // matters; the points are judged in fad_correct_init, which reports its verdict through valid.
    ASSERT_EQ(0u, PLIO::fad_setadsurvey(1, tooClose));
    ASSERT_EQ(0u, PLIO::fad_setadsurvey(2, stretched));
    EXPECT_EQ(0x80000000u, PLIO::fad_setadsurvey(33, stretched));
    EXPECT_EQ(0x80000000u, PLIO::fad_setadsurvey(-1, stretched));
    unsigned char valid[PLIO::FAD_FADER_COUNT] = {};
    (void)PLIO::fad_correct_init(valid);
    EXPECT_EQ(0, valid[1]);
    EXPECT_EQ(405, PLIO::fad_correct[1].adAt423);
    EXPECT_EQ(1, valid[2]);
    // Accepted, but with the second point moved up from 445 to 448; the third keeps its surveyed
    // 800.
    EXPECT_EQ(448, PLIO::fad_correct[2].adAt423);
    EXPECT_EQ(800, PLIO::fad_correct[2].adAt823);
    // The conversions answer 0 for a fader number out of range.
    EXPECT_EQ(0, PLIO::fad_dt2ad(0, 33, 5));
    EXPECT_EQ(0, PLIO::faddis_ad2dt(0, -1, 5));
}

// A survey with a point past the travel (0 to 1023) is no survey of this
// fader: the standard one stands for it, and no position maps past the
// travel in either mode.
TEST_F(FaderCorrection, SurveysPastTheTravelAreRefused)
{
    // 1023 is the last value accepted and 1024 the first refused. The row starting with 603 is the
    // first row moved up by 600, so its spacing is fine and its place alone rules it out. In other
    // rows only the first or only the third point is too high, so each point has to be checked.
    const struct {
        unsigned short survey[4];
        unsigned char own;
    } cases[] = {
        {{3, 420, 770, 1005}, 1},     {{3, 420, 770, 1023}, 1},       {{3, 420, 770, 1024}, 0},
        {{3, 420, 770, 4000}, 0},     {{1100, 1500, 2000, 4000}, 0},  {{603, 1020, 1370, 1605}, 0},
        {{60000, 5, 400, 900}, 0},    {{3, 420, 1500, 1010}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::vector<unsigned short>(c.survey, c.survey + 4)));
        ASSERT_EQ(0u, PLIO::fad_setadsurvey(4, c.survey));
        unsigned char valid[PLIO::FAD_FADER_COUNT] = {};
        (void)PLIO::fad_correct_init(valid);
        EXPECT_EQ(c.own, valid[4]);
        // Each of the 1024 inputs is tried in both modes, as a limit kept at the ends alone could
        // still be broken in between.
        for (int linear : {0, 1}) {
            for (int x = 0; x <= 1023; ++x) {
                const unsigned short data = static_cast<unsigned short>(x);
                const unsigned short target = PLIO::fad_dt2ad(linear, 4, data);
                ASSERT_LE(target, 1023) << "data " << x << " linear " << linear;
                if (c.own == 0) {
                    // Fader 0 has no survey: the standard one.
                    ASSERT_EQ(PLIO::fad_dt2ad(linear, 0, data), target) << "data " << x;
                    ASSERT_EQ(PLIO::faddis_ad2dt(linear, 0, data), PLIO::faddis_ad2dt(linear, 4, data)) << "ad " << x;
                }
            }
        }
    }
}

TEST_F(FaderCorrection, RoundTripStaysWithinFour)
{
    const unsigned short own[4] = {30, 420, 790, 990};
    ASSERT_EQ(0u, PLIO::fad_setadsurvey(3, own));
    unsigned char valid[PLIO::FAD_FADER_COUNT] = {};
    (void)PLIO::fad_correct_init(valid);
    ASSERT_EQ(1, valid[3]);
    for (int fader : {0, 3}) {
        for (int x = 0; x <= 1023; ++x) {
            const int back = PLIO::faddis_ad2dt(0, fader, PLIO::fad_dt2ad(0, fader, static_cast<unsigned short>(x)));
            // An exact return is not possible, since neighbouring data values can share a unit: 34
            // becomes unit 21, which leads back to 33.
            EXPECT_LE(std::abs(back - x), 4) << "fader " << fader << " data " << x;
        }
    }
    // Data beyond the law's end is held to its end.
    EXPECT_EQ(PLIO::fad_dt2ad(0, 0, 1023), PLIO::fad_dt2ad(0, 0, 5000));
    EXPECT_EQ(PLIO::fad_dt2ad(1, 0, 1023), PLIO::fad_dt2ad(1, 0, 1024));
}

TEST_F(FaderCorrection, LinearMode)
{
    // 512 * 1013 / 1023 is 506.995, which comes out as 507, so the result is not simply cut off.
    EXPECT_EQ(507, PLIO::fad_dt2ad(1, 0, 512));
    EXPECT_EQ(0, PLIO::fad_dt2ad(1, 0, 0));
    EXPECT_EQ(1013, PLIO::fad_dt2ad(1, 0, 1023));
    // The way back does not use the full 0 to 1013: 6 already reads as 0 and 1007 as 1023, which
    // is 6 inside each end. 11 lies 5 above the lower limit and reads as 5.
    EXPECT_EQ(5, PLIO::faddis_ad2dt(1, 0, 11));
    EXPECT_EQ(0, PLIO::faddis_ad2dt(1, 0, 6));
    EXPECT_EQ(1023, PLIO::faddis_ad2dt(1, 0, 1007));
}

}  // namespace
