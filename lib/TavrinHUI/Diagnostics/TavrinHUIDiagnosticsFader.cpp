// The fader tests: each fader under test goes to the top and back to the
// bottom and passes when its reports of the two moves show a completed move
// and nothing else.
#include "TavrinHUI/Diagnostics/TavrinHUIDiagnostics.h"

#include "TavrinHUI/Diagnostics/TavrinHUIDiagNames.h"
#include "TavrinHUI/Diagnostics/TavrinHUIFaderDrive.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinHUI/PanelSystem/TavrinHUISubCPU.h"
#include "jlib/JVariant.h"
#include "jlib/jlib_log.h"

#include <cstdio>
#include <string>

namespace TAVRIN {

namespace {

// Works from two sides: a timer that makes the moves and element reports that judge them. The
// starters go through startFaderTest, which fills m_faderEvents with one record per fader, loads
// the drive parameters, sends the faders to the bottom and starts the timer. From then on
// faderTimer moves one fader at a time, the one at m_faderCursor, while faderDiagExec writes the
// reported status into the matching record and shortens the wait. Once the cursor has passed the
// last record, faderTimer gives the verdict, and sendFaderError can name the faders without a
// pass.
const int kDiagFaderTop = 1003;
const int kDiagFaderBottom = 20;
const unsigned int kDiagFaderMaster = 32;
// The first wait covers the initial run to the bottom that startFaderTest orders. After that a
// step lasts 2000 ms, cut to 20 ms when the fader reports in time.
const unsigned int kDiagFaderStartMs = 3000;
const unsigned int kDiagFaderStepMs = 2000;
const unsigned int kDiagFaderReportMs = 20;
// Compared for equality and not as a mask, so any further status bit spoils the pass.
const unsigned short kDiagFaderArrived = 0x0010;

// The order is the index k of the calibration getters: 0 and 1 are the minimum power up and down,
// 2 and 3 the maximum power up and down. setIndividualParameters relies on this when it asks for 2
// + direction.
const char* const kDiagFaderCalibNames[4] = {"FaderCalib/Fader/UpDuty", "FaderCalib/Fader/DownDuty",
                                         "FaderCalib/Fader/UpMaxDuty", "FaderCalib/Fader/DownMaxDuty"};

// The element name is a temporary string, so it goes through diagName, which keeps a lasting copy.
// The fader records hold the bare pointer for the whole test.
const char* diagFaderNameOf(unsigned int n)
{
    return diagName("", tavrinFaderElementName(n).c_str());
}

// Channel faders come eight to a board, and the boards start at index 1 of SubCpuTable. Fader 13,
// for example, gives 13 / 8 + 1 = board 2 and 13 % 8 = 5, which is "Sel6".
const char* diagSelLedOf(unsigned int n)
{
    static const char* const kSel[8] = {"Sel1", "Sel2", "Sel3", "Sel4", "Sel5", "Sel6", "Sel7", "Sel8"};
    return n >= kDiagFaderMaster ? "PNCOM/SelMaster" : diagName(SubCpuTable[n / 8 + 1], kSel[n % 8]);
}

}  // namespace

unsigned int TavrinHUIDiagnostics::calibrationChannel(unsigned int faderNo, unsigned int firstFader)
{
    // The calibration data keeps the master in row 0 and the model's
    // channel faders from row 1, counted from its first fader board.
    if (faderNo >= kDiagFaderMaster || faderNo < firstFader) {
        // The master and faders below the first board share row 0. Without the second check the
        // unsigned subtraction below would wrap round.
        return 0;
    }
    // With the first fader at 8, fader 8 reads row 1 and fader 31 reads row 24.
    return faderNo - firstFader + 1;
}

unsigned int TavrinHUIDiagnostics::faderPNFD1()
{
    return startFaderTest("PNCOM", kDiagFaderMaster, kDiagFaderMaster + 1, "TavrinHUIDiagnostics::faderPNFD1() - fader : %d\n");
}

unsigned int TavrinHUIDiagnostics::faderPNFD8()
{
    return startFaderTest("PNFD8_4", 24, 32, "TavrinHUIDiagnostics::faderPNFD8() - fader : %d\n");
}

unsigned int TavrinHUIDiagnostics::faderTOTAL()
{
    // The smaller models lack the low-numbered boards, so their first fader is 8 or 16. The end is
    // 33 for each model, which takes in the master as number 32.
    unsigned int first = 16;
    switch (modelNow()) {
    case TavrinProductInfo::PRODUCT_ZQ8:
        first = 0;
        break;
    case TavrinProductInfo::PRODUCT_ZQ6:
        first = 8;
        break;
    default:
        break;
    }
    return startFaderTest(nullptr, first, kDiagFaderMaster + 1, nullptr);
}

// Tests the faders from first up to but not including end. A null boardName means the total test,
// which looks up the parameter format board by board; logFormat is used only with a board name and
// may be null otherwise.
unsigned int TavrinHUIDiagnostics::startFaderTest(const char* boardName, unsigned int first, unsigned int end,
                                                  const char* logFormat)
{
    bool newFormat = false;
    if (boardName != nullptr) {
        TavrinHUISubCPU* board = findSubCPU(boardName);
        if (board == nullptr) {
            // Leaves before any LED, record or timer has been touched.
            return 0;
        }
        newFormat = board->isNewFaderAppVersion();
        J_DEVICELOG(logFormat, newFormat ? 1 : 0);
    }
    std::vector<const char*> leds;
    for (unsigned int n = first; n < end; ++n) {
        leds.push_back(diagSelLedOf(n));
    }
    (void)setLEDForDiagTest(leds.data(), static_cast<unsigned int>(leds.size()));
    m_faderEvents.clear();
    // m_faderNext counts fader numbers from first while m_faderCursor counts records from 0.
    // faderTimer advances both together, so they must start together here.
    m_faderNext = static_cast<unsigned char>(first);
    m_faderFirst = first;
    const bool total = boardName == nullptr;
    // The address list has to be ready before the loop below, because setIndividualParameters
    // reads the calibration through it.
    if (total) {
        (void)setFaderCalibAddressList();
    }
    static const char* const kBoardOfFirst[5] = {"PNFD8_1", "PNFD8_2", "PNFD8_3", "PNFD8_4", "PNCOM"};
    for (unsigned int n = first; n < end; ++n) {
        // A new board starts at every eighth fader, so the format is looked up at 0, 8, 16, 24 and
        // 32. Number 32 gives index 4, the master's board.
        if (total && n % 8 == 0) {
            if (TavrinHUISubCPU* board = findSubCPU(kBoardOfFirst[n / 8])) {
                newFormat = board->isNewFaderAppVersion();
            }
            J_DEVICELOG("TavrinHUIDiagnostics::faderTOTAL() - fader[%d] : %d\n", static_cast<int>(n),
                        newFormat ? 1 : 0);
        }
        const char* name = diagFaderNameOf(n);
        HUISYSTEM::IFaderElement* element = findFader(name);
        // A fader that was not found still gets its record. With a null element it never matches a
        // report, so it cannot pass and ends up in the error list.
        m_faderEvents.push_back({element, name, diagSelLedOf(n), kDiagFaderTop, kDiagFaderBottom, 0, false, true, false});
        (void)setIndividualParameters(element, n, newFormat);
        (void)setIndivFaderPosition(element, kDiagFaderBottom, 0);
    }
    m_faderCursor = 0;
    m_faderEnd = static_cast<unsigned char>(end);
    (void)setTimerInfo(kDiagFaderStartMs, true);
    return startTimer();
}

// Builds the drive record on a local copy of the default set for the board's format, so the shared
// defaults stay unchanged, then hands it to the element.
unsigned int TavrinHUIDiagnostics::setIndividualParameters(HUISYSTEM::IFaderElement* element, unsigned int faderNo,
                                                           bool newFormat)
{
    if (element == nullptr) {
        return kFailed;
    }
    unsigned char record[kIndivParamSize];
    const unsigned char* set = newFormat ? individualParameter_Diag1 : individualParameter_Diag0;
    for (unsigned int i = 0; i < kIndivParamSize; ++i) {
        record[i] = set[i];
    }
    // Only the total test overlays calibration data; the single-board tests run on the defaults
    // alone.
    if (m_commandId == ID_FD_TOTAL) {
        const unsigned int channel = calibrationChannel(faderNo, m_faderFirst);
        JVariant value;
        for (unsigned int direction = 0; direction < 2; ++direction) {
            if (getFaderCalibrationInfoMMS(channel, direction, value) == 0) {
                const unsigned char v = static_cast<unsigned char>(value.toUInt32());
                // A stored 0 keeps the default minimum.
                if (v != 0) {
                    (void)setMinPow(record, direction, v, newFormat);
                }
            }
        }
        // Runs after both minimums are in place, because each maximum is checked against the
        // minimum now in the record. With a minimum of 40, a stored maximum of 30 or 40 is dropped
        // and 41 is taken.
        for (unsigned int direction = 0; direction < 2; ++direction) {
            if (getFaderCalibrationInfoMMS(channel, 2 + direction, value) == 0) {
                const unsigned char v = static_cast<unsigned char>(value.toUInt32());
                unsigned char minimum = 0;
                (void)getMinPow(record, direction, minimum, newFormat);
                if (minimum < v) {
                    (void)setMaxPow(record, direction, v, newFormat);
                }
            }
        }
    }
    (void)element->setIndivParameter(record, static_cast<unsigned char>(kIndivParamSize));
    return 0;
}

unsigned int TavrinHUIDiagnostics::setIndivFaderPosition(HUISYSTEM::IFaderElement* element, unsigned int position,
                                                         unsigned char mode)
{
    if (element != nullptr) {
        (void)element->setPosition(static_cast<int>(position), mode, false);
    }
    return 0;
}

// One timer step. It returns kFailed while moves are still being made and gives the real result
// only on the step after the last move.
unsigned int TavrinHUIDiagnostics::faderTimer()
{
    if (m_timerSkipFirst) {
        return kFailed;
    }
    if (m_faderNext < m_faderEnd && m_faderCursor < m_faderEvents.size()) {
        FaderEvent_t& record = m_faderEvents[m_faderCursor];
        int target = record.lowerPosition;
        // sentDown tells which way the fader went last, so each step turns it round: a record with
        // the flag set goes up now and comes down on the next step.
        if (record.sentDown) {
            target = record.upperPosition;
            record.sentDown = false;
        } else {
            record.sentDown = true;
        }
        (void)setIndivFaderPosition(record.element, static_cast<unsigned int>(target), 2);
        // The cursor moves on only after the downward move, so a fader finishes both moves before
        // the next one starts.
        if (record.sentDown) {
            ++m_faderNext;
            ++m_faderCursor;
        }
        (void)setTimerInfo(kDiagFaderStepMs, true);
        (void)startTimer();
        m_faderMoving = true;
        return kFailed;
    }
    // Reached one step after the last downward move, which leaves that fader time to report before
    // the records are judged.
    m_faderMoving = false;
    (void)stopTimer();
    for (const FaderEvent_t& record : m_faderEvents) {
        if (!record.passed) {
            return kFaderTestFailed;
        }
    }
    return 0;
}

unsigned int TavrinHUIDiagnostics::faderDiagExec(HUISYSTEM::IHUIElement& element)
{
    // Reports that arrive before the first timer step, such as those of the initial run to the
    // bottom, are not judged.
    if (!m_faderMoving) {
        return kFailed;
    }
    for (size_t i = 0; i < m_faderEvents.size(); ++i) {
        FaderEvent_t& record = m_faderEvents[i];
        if (record.element == nullptr || static_cast<HUISYSTEM::IHUIElement*>(record.element) != &element) {
            continue;
        }
        const unsigned short status = record.element->status(nullptr);
        // During the upward move the newest status replaces the earlier one, and the short timer
        // brings the downward move forward.
        if (!record.sentDown) {
            record.status = status;
            std::printf("to upper : status[%d] = 0x%02X\n", static_cast<int>(i), static_cast<unsigned int>(status));
            (void)setTimerInfo(kDiagFaderReportMs, true);
            (void)startTimer();
        } else if (!record.downReported) {
            // Joins the upward and downward status, so a stray bit in either one spoils the
            // result. 0x0010 with 0x0010 stays 0x0010 and passes; 0x0011 with 0x0010 gives 0x0011
            // and does not.
            record.status = static_cast<unsigned short>(record.status | status);
            if (record.status == kDiagFaderArrived) {
                (void)indivLedColor(record.ledName, 0);
                record.passed = true;
                (void)setTimerInfo(kDiagFaderReportMs, true);
                (void)startTimer();
            }
            // Only the first report of the downward move is judged. Without a pass the timer is
            // left alone and the full step runs out.
            record.downReported = true;
        }
        break;
    }
    return kFailed;
}

// Each name is followed by a comma, so the list also ends with one.
unsigned int TavrinHUIDiagnostics::sendFaderError()
{
    std::string message = "FaderError = ";
    for (const FaderEvent_t& record : m_faderEvents) {
        if (!record.passed) {
            message += record.faderName;
            message += ",";
        }
    }
    (void)DiagFramework::DiagAccessor::replyDiagResult(m_commandId, m_sequenceNo, DiagFramework::DIAG_FAIL,
                                                       message.c_str());
    return 0;
}

// Only the power bytes themselves: the diagnosis derives no dependent bytes.
unsigned int TavrinHUIDiagnostics::setMinPow(unsigned char* record, unsigned int direction, unsigned char value,
                                             bool newFormat)
{
    return TavrinHUIFaderDrive::setMinPow(record, static_cast<unsigned char>(direction), value, newFormat);
}

unsigned int TavrinHUIDiagnostics::getMinPow(const unsigned char* record, unsigned int direction, unsigned char& out,
                                             bool newFormat)
{
    return TavrinHUIFaderDrive::getMinPow(record, static_cast<unsigned char>(direction), &out, newFormat);
}

unsigned int TavrinHUIDiagnostics::setMaxPow(unsigned char* record, unsigned int direction, unsigned char value,
                                             bool newFormat)
{
    return TavrinHUIFaderDrive::setMaxPow(record, static_cast<unsigned char>(direction), value, newFormat);
}

unsigned int TavrinHUIDiagnostics::setFaderCalibAddressList()
{
    m_faderCalibAddresses.clear();
    MMSFUNC::FieldCollectionForZQ fields;
    for (const char* name : kDiagFaderCalibNames) {
        MMSFUNC::MMSAddress address;
        if (address.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_CALIBRATION, nullptr, name) != 0 ||
            !address.isValid()) {
            // The list is complete or empty. When it is empty, each calibration lookup fails on
            // its index check and the faders keep their default parameters.
            m_faderCalibAddresses.clear();
            return kFailed;
        }
        m_faderCalibAddresses.push_back(address);
    }
    return 0;
}

unsigned int TavrinHUIDiagnostics::getFaderCalibrationInfoMMS(unsigned int channel, unsigned int k,
                                                              JVariant& out) const
{
    if (k >= m_faderCalibAddresses.size()) {
        return kFailed;
    }
    // setCh works on a copy, so the stored address stays free of a channel and serves the next
    // fader too.
    MMSFUNC::MMSAddress address(m_faderCalibAddresses[k]);
    const unsigned int result = address.setCh(1, channel);
    if (result == 0) {
        JVariant value;
        if (address.getValue(value) == 0) {
            out = value;
        } else {
            // out is written only on success; on a failure the caller's value stays as it was.
            return kFailed;
        }
    }
    return result;
}

// Counterpart of the getter with the same index and channel rules; the result of the write itself
// is passed back.
unsigned int TavrinHUIDiagnostics::setFaderCalibrationInfoMMS(unsigned int channel, unsigned int k,
                                                              const JVariant& value)
{
    if (k >= m_faderCalibAddresses.size()) {
        return kFailed;
    }
    MMSFUNC::MMSAddress address(m_faderCalibAddresses[k]);
    const unsigned int result = address.setCh(1, channel);
    if (result == 0) {
        return address.setValue(value);
    }
    return result;
}

}  // namespace TAVRIN
