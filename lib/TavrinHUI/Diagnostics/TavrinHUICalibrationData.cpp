// The calibration's results in the parameter tree: the eleven items per
// fader, restoring them into the faders and the position library, apply,
// the default write, the pass/fail flags and the dumps.
#include "TavrinHUI/Diagnostics/TavrinHUICalibration.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinHUI/PanelSystem/TavrinHUIFaderPositionLib.h"
#include "UI/PLIO/FaderCorrection.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

// Moves calibration results between the parameter tree, the per-fader Status records and the
// faders' drive records. Tree access runs through writeItem and readItem, which need the address
// list that setFaderCalibAddressList fills. A restore reads the tree into m_faderStatus and passes
// the survey on to the position library and the powers to the faders; apply goes the other way.
// One unit rule spans these paths: the tree holds powers as drive bytes and a restore leaves bytes
// in Status::duty, while the motor search and apply work with percent there. Maxima are bytes on
// both paths.
struct CalibItemAddress {
    unsigned int field;
    const char* root;
    const char* address;
};

// The row order is the item number: m_calibAddress is filled in this order and indexed with the
// ITEM_ constants. The four position rows must stay adjacent, as they are reached by
// ITEM_POSITION1 + k.
const CalibItemAddress kCalibItemAddresses[TavrinHUICalibration::kCalibItemCount] = {
    {8, "Calibration", "FaderCalib/Fader/FactoryCalib"}, {8, "Calibration", "FaderCalib/Fader/Selected"},
    {8, "Calibration", "FaderCalib/Fader/UpDuty"},       {8, "Calibration", "FaderCalib/Fader/DownDuty"},
    {8, "Calibration", "FaderCalib/Fader/UpMaxDuty"},    {8, "Calibration", "FaderCalib/Fader/DownMaxDuty"},
    {8, "Calibration", "FaderCalib/Fader/Position1"},    {8, "Calibration", "FaderCalib/Fader/Position2"},
    {8, "Calibration", "FaderCalib/Fader/Position3"},    {8, "Calibration", "FaderCalib/Fader/Position4"},
    {6, "Volatile", "FaderCalib/Fader/isNG"},
};

const unsigned int kAddressAttempts = 101;

// A power value is one byte of the drive record.
const unsigned int kPowerMax = 255;

// Tries the unsigned reading first and the signed one if that fails. A negative number taken that
// way wraps, -1 to 4294967295, and so lands above the limits that storedPowersFit and
// readStoredSurvey check. A value that converts neither way counts as 0.
unsigned int calibItemValue(const JVariant& value)
{
    bool ok = false;
    unsigned int v = value.toUInt32(&ok);
    if (!ok) {
        v = static_cast<unsigned int>(value.toInt32(&ok));
    }
    return ok ? v : 0;
}

}  // namespace

unsigned int TavrinHUICalibration::setFaderCalibAddressList()
{
    m_calibAddress.clear();
    MMSFUNC::FieldCollectionForZQ fields;
    unsigned int result = 0;
    for (const CalibItemAddress& item : kCalibItemAddresses) {
        MMSFUNC::MMSAddress address;
        for (unsigned int attempt = 0; attempt < kAddressAttempts; ++attempt) {
            result = address.setAddress(&fields, item.field, item.root, item.address);
            if (result == 0) {
                break;
            }
        }
        if (result != 0) {
            J_DEVICELOG("[E] TavrinHUICalibration::setFaderCalibAddressList() - fail to set MMS address\n");
        }
        // Pushed even after a failure, so that the later items keep their places; without the
        // entry, each index behind it would shift by one. itemAddress turns down entries that are
        // not valid.
        m_calibAddress.push_back(address);
    }
    return result;
}

// Works on a copy: the list entry serves all faders and keeps no channel, while the copy gets the
// calibration index as its channel. `address` is ready for use when 0 comes back; `caller` goes
// into the log text and nowhere else.
unsigned int TavrinHUICalibration::itemAddress(unsigned int index, unsigned int item, const char* caller,
                                               MMSFUNC::MMSAddress& address) const
{
    if (item >= m_calibAddress.size()) {
        J_DEVICELOG("[E] TavrinHUICalibration::%s() - invalid index [%d]\n", caller, static_cast<int>(item));
        return kFail;
    }
    if (!m_calibAddress[item].isValid()) {
        return kFail;
    }
    address = m_calibAddress[item];
    return address.setCh(1, index);
}

unsigned int TavrinHUICalibration::setFaderCalibrationInfoMMS(unsigned int index, unsigned int item,
                                                              unsigned int value)
{
    MMSFUNC::MMSAddress address;
    const unsigned int result = itemAddress(index, item, "setFaderCalibrationInfoMMS", address);
    return result != 0 ? result : address.setValue(JVariant(value), 0, 1, 0, 0);
}

// The result speaks for the address, not for the read itself. The value is emptied first, so that
// a read that yields nothing does not leave old content behind; if the address fails, it is not
// touched.
unsigned int TavrinHUICalibration::getFaderCalibrationInfoMMS(unsigned int index, unsigned int item, JVariant& value)
{
    MMSFUNC::MMSAddress address;
    const unsigned int result = itemAddress(index, item, "getFaderCalibrationInfoMMS", address);
    if (result == 0) {
        value = JVariant();
        (void)address.getValue(value);
    }
    return result;
}

unsigned int TavrinHUICalibration::writeItem(unsigned int index, unsigned int item, unsigned int value)
{
    const unsigned int result = setFaderCalibrationInfoMMS(index, item, value);
    if ((result & 0x80000000u) != 0) {
        J_DBGBRK();
    }
    return result;
}

// False means that no address could be built. The value then keeps what it had, so callers start
// it at 0 or put a default in its place.
bool TavrinHUICalibration::readItem(unsigned int calibIndex, unsigned int item, unsigned int& value)
{
    JVariant read;
    if (getFaderCalibrationInfoMMS(calibIndex, item, read) != 0) {
        return false;
    }
    value = calibItemValue(read);
    return true;
}

// Stored powers past a byte are no calibration the drive can take (it would
// get them modulo 256): the fader counts as one without stored data.
bool TavrinHUICalibration::storedPowersFit(unsigned int calibIndex)
{
    // An item that cannot be read does not count against the fader, as readFaderCalibInfoMMS uses
    // the default for it. 255 passes and 256 fails; a 300 would reach the drive as 300 - 256 = 44.
    for (unsigned int item : {ITEM_UP_DUTY, ITEM_DOWN_DUTY, ITEM_UP_MAX_DUTY, ITEM_DOWN_MAX_DUTY}) {
        unsigned int v = 0;
        if (readItem(calibIndex, item, v) && v > kPowerMax) {
            return false;
        }
    }
    return true;
}

// Positions 1 to 4 into the fader's survey, each that can be read; one past
// the sensor's travel makes the whole survey the standard one, which aims
// no motor past its end. `stored` gets what was read (0 for the others).
void TavrinHUICalibration::readStoredSurvey(unsigned int calibIndex, Status& s, unsigned int (&stored)[4])
{
    bool read[4] = {};
    bool inTravel = true;
    for (unsigned int k = 0; k < 4; ++k) {
        stored[k] = 0;
        read[k] = readItem(calibIndex, ITEM_POSITION1 + k, stored[k]);
        // Once false it stays false, but the loop runs on so that `stored` gets all four numbers
        // as the tree has them, including those out of travel.
        inTravel = inTravel && !(read[k] && stored[k] > static_cast<unsigned int>(PLIO::FAD_DATA_MAX));
    }
    for (unsigned int k = 0; k < 4; ++k) {
        if (!inTravel) {
            s.adSurvey[k] = PLIO::FAD_AD_SURVEY_STANDARD[k];
        } else if (read[k]) {
            s.adSurvey[k] = static_cast<unsigned short>(stored[k]);
        }
    }
}

// The built-in sets hold the minimum in percent and the maximum as a drive byte, so the minima
// alone are converted. All four results are bytes, the unit the tree stores.
unsigned int TavrinHUICalibration::getPwmDutyDefaultValue(unsigned short& upMin, unsigned short& downMin,
                                                          unsigned short& upMax, unsigned short& downMax,
                                                          bool newFormat)
{
    const unsigned char* set = getIndivParam(INDIVIDUAL_PARAM_DEFAULT, newFormat);
    unsigned char v = 0;
    (void)getMinPow(set, 0, &v, newFormat);
    upMin = convertDutyToValue(v);
    (void)getMinPow(set, 1, &v, newFormat);
    downMin = convertDutyToValue(v);
    (void)getMaxPow(set, 0, &v, newFormat);
    upMax = v;
    (void)getMaxPow(set, 1, &v, newFormat);
    downMax = v;
    return 0;
}

// Fills each fader's powers and survey from the tree. The defaults are fetched per fader because
// each record format has its own set. Afterwards duty holds drive bytes, not percent.
unsigned int TavrinHUICalibration::readFaderCalibInfoMMS()
{
    unsigned int result = 0;
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        unsigned int calibIndex = 0;
        if (!calibIndexOf(i, calibIndex)) {
            continue;
        }
        Status& s = m_faderStatus[i];
        unsigned short upMin = 0, downMin = 0, upMax = 0, downMax = 0;
        (void)getPwmDutyDefaultValue(upMin, downMin, upMax, downMax, s.newFaderApp);
        unsigned int factory = 0;
        s.factoryCalib = readItem(calibIndex, ITEM_FACTORY_CALIB, factory) && factory != 0 &&
                         storedPowersFit(calibIndex);
        // Without the flag the stored powers are not used even if they are there.
        if (!s.factoryCalib) {
            s.duty[0] = upMin;
            s.duty[1] = downMin;
            s.maxDuty[0] = upMax;
            s.maxDuty[1] = downMax;
            continue;
        }
        unsigned int v = 0;
        s.duty[0] = readItem(calibIndex, ITEM_UP_DUTY, v) ? static_cast<unsigned short>(v) : upMin;
        s.duty[1] = readItem(calibIndex, ITEM_DOWN_DUTY, v) ? static_cast<unsigned short>(v) : downMin;
        // The maximum has to lie above the minimum, so up falls back to the stored down maximum
        // and then to the default. With duty 100, up maximum 90 and down maximum 150 the result is
        // 150; with a down maximum of 80 it is upMax.
        s.maxDuty[0] = readItem(calibIndex, ITEM_UP_MAX_DUTY, v) ? static_cast<unsigned short>(v) : upMax;
        if (s.maxDuty[0] <= s.duty[0]) {
            s.maxDuty[0] = readItem(calibIndex, ITEM_DOWN_MAX_DUTY, v) ? static_cast<unsigned short>(v) : upMax;
            if (s.maxDuty[0] <= s.duty[0]) {
                s.maxDuty[0] = upMax;
            }
        }
        s.maxDuty[1] = readItem(calibIndex, ITEM_DOWN_MAX_DUTY, v) ? static_cast<unsigned short>(v) : downMax;
        // Down borrows the up maximum settled just above, which is why up has to be worked out
        // first.
        if (s.maxDuty[1] <= s.duty[1]) {
            s.maxDuty[1] = s.maxDuty[0];
        }
    }
    // A loop of its own, because the positions are also loaded for faders without the factory
    // flag, which the loop above leaves early.
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        unsigned int calibIndex = 0;
        if (!calibIndexOf(i, calibIndex)) {
            continue;
        }
        unsigned int stored[4];
        readStoredSurvey(calibIndex, m_faderStatus[i], stored);
    }
    return result;
}

// Hands the surveys to the position library. Phase 0 takes each fader in use, phase 1 just the
// selected ones, so that the others keep their library data during an A/D calibration; other
// phases do nothing. adCalibration needs this done before it calls initializeLibrary.
unsigned int TavrinHUICalibration::reflectionADCalibData()
{
    if (m_phase != 0 && m_phase != 1) {
        return 0;
    }
    TavrinHUIFaderPositionLib& library = TavrinHUIFaderPositionLib::getInstance();
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        const Status& s = m_faderStatus[i];
        if (!isFaderInUse(i) || s.element == nullptr || (m_phase == 1 && !isSelected(i))) {
            continue;
        }
        (void)library.setFaderADSurveyData(static_cast<int>(libraryIndexOf(i)), s.adSurvey);
    }
    return 0;
}

// Expects duty in drive bytes, as readFaderCalibInfoMMS leaves it. The two records are working
// copies, one per format, and each fader's powers are written over those of the one before.
unsigned int TavrinHUICalibration::setStartUpIndividualParameters()
{
    unsigned char records[2][kIndivParamSize];
    copySetPair(individualParameter_Default0, individualParameter_Default1, records);
    for (Status& s : m_faderStatus) {
        // Both duties at 0 mean that there are no powers to send, so the fader is left with the
        // record it has.
        if (s.element == nullptr || s.duty[0] + s.duty[1] == 0) {
            continue;
        }
        const bool fmt = s.newFaderApp;
        unsigned char* record = records[fmt ? 1 : 0];
        for (unsigned char d = 0; d < 2; ++d) {
            (void)setMinPow(record, d, s.duty[d], fmt);
            (void)setMinPowRelatedParam(record, d, s.duty[d], fmt);
            unsigned char maximum = static_cast<unsigned char>(s.maxDuty[d]);
            const unsigned char percent = convertValueToDuty(static_cast<unsigned char>(s.duty[d]));
            // Above 45 percent the stored maximum gives way to the minimum plus a third, capped at
            // 100. A duty of 48 percent gives 48 + 16 = 64, then 64 * 256 / 100 - 1 = 162.84, cut
            // to 162.
            if (percent > 45) {
                float x = static_cast<float>(percent) * (15.0f / 45.0f) + static_cast<float>(percent);
                if (x > 100.0f) {
                    x = 100.0f;
                }
                // The -1 keeps full power within a byte: 100 percent gives 256 - 1 = 255, where
                // 256 would be cut to 0.
                maximum = static_cast<unsigned char>(static_cast<int>(x * 256.0f / 100.0f - 1.0f));
            }
            // Nothing stored (0) keeps the default maximum and its dependent
            // bytes rather than a motor left without drive.
            (void)setMaxPowWithRelated(record, d, maximum, fmt);
        }
        sendRecord(s, record);
    }
    return 0;
}

// The order matters: the read fills m_faderStatus, and the two steps after it take the survey and
// the powers from there.
unsigned int TavrinHUICalibration::restorFaderCalibrationData()
{
    (void)readFaderCalibInfoMMS();
    (void)reflectionADCalibData();
    (void)setStartUpIndividualParameters();
    return 0;
}

// Takes percent, as the search leaves it in duty, and stores drive bytes.
unsigned int TavrinHUICalibration::setMinPowtoMMS(unsigned short upDuty, unsigned short downDuty, unsigned int index)
{
    unsigned int result = writeItem(index, ITEM_UP_DUTY, convertDutyToValue(static_cast<unsigned char>(upDuty)));
    result = writeItem(index, ITEM_DOWN_DUTY, convertDutyToValue(static_cast<unsigned char>(downDuty)));
    return result;
}

// Takes drive bytes, unlike setMinPowtoMMS, so nothing is converted. A 0 stands for no maximum,
// and the byte for 60 percent is stored instead.
unsigned int TavrinHUICalibration::setMaxPowtoMMS(unsigned short upMax, unsigned short downMax, unsigned int index)
{
    const unsigned short fallback = convertDutyToValue(60);
    unsigned int result = writeItem(index, ITEM_UP_MAX_DUTY, upMax != 0 ? upMax : fallback);
    result = writeItem(index, ITEM_DOWN_MAX_DUTY, downMax != 0 ? downMax : fallback);
    return result;
}

// Stores the results of the selected faders. One that passes gets the factory flag and loses its
// selection; one that fails sets m_resultState to 1 and stays selected. Survey and motor are
// judged apart: with a failed survey and a good motor the powers are still written, but not the
// flag.
unsigned int TavrinHUICalibration::apply()
{
    m_applied = true;
    m_resultState = 0;
    unsigned int result = 0;
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        unsigned int calibIndex = 0;
        if (!calibIndexOf(i, calibIndex) || !isSelected(i)) {
            continue;
        }
        Status& s = m_faderStatus[i];
        bool failed = false;
        // A motor-only run leaves the stored positions as they are and does not ask for adOK.
        if (!m_motorOnly) {
            if (s.adOK) {
                for (unsigned int k = 0; k < 4; ++k) {
                    result = writeItem(calibIndex, ITEM_POSITION1 + k, s.adSurvey[k]);
                }
            } else {
                failed = true;
            }
        }
        if (!s.agingNG && s.motorOK) {
            result = setMinPowtoMMS(s.duty[0], s.duty[1], calibIndex);
            result = setMaxPowtoMMS(s.maxDuty[0], s.maxDuty[1], calibIndex);
        } else {
            failed = true;
        }
        if (failed) {
            m_resultState = 1;
            continue;
        }
        // Comes after the values it vouches for, since a restore uses the stored powers on the
        // strength of this flag.
        if (!s.factoryCalib) {
            result = writeItem(calibIndex, ITEM_FACTORY_CALIB, 1);
        }
        s.factoryCalib = true;
        m_selSwitches[i].selected = false;
    }
    return result;
}

// Writes default powers and survey positions to the tree for the selected faders. The factory
// flag, m_faderStatus and the selection stay as they are, and nothing is sent to the faders.
unsigned int TavrinHUICalibration::applyDefault()
{
    unsigned int result = 0;
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        unsigned int calibIndex = 0;
        if (!calibIndexOf(i, calibIndex) || !isSelected(i)) {
            continue;
        }
        unsigned short upMin = 0, downMin = 0, upMax = 0, downMax = 0;
        (void)getPwmDutyDefaultValue(upMin, downMin, upMax, downMax, m_faderStatus[i].newFaderApp);
        result = writeItem(calibIndex, ITEM_UP_DUTY, upMin);
        result = writeItem(calibIndex, ITEM_DOWN_DUTY, downMin);
        result = writeItem(calibIndex, ITEM_UP_MAX_DUTY, upMax);
        result = writeItem(calibIndex, ITEM_DOWN_MAX_DUTY, downMax);
    }
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        unsigned int calibIndex = 0;
        if (!calibIndexOf(i, calibIndex) || !isSelected(i)) {
            continue;
        }
        for (unsigned int k = 0; k < 4; ++k) {
            result = writeItem(calibIndex, ITEM_POSITION1 + k, surveyPosition(k));
        }
    }
    return result;
}

// Stores 0 for a good fader and 1 for a failed one. Good needs both directions finished, so a
// direction that ended as failed or excluded gives 1.
unsigned int TavrinHUICalibration::updateResult()
{
    unsigned int result = 0;
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        unsigned int calibIndex = 0;
        if (!calibIndexOf(i, calibIndex) || !isSelected(i)) {
            continue;
        }
        const Status& s = m_faderStatus[i];
        const bool ok = s.searchState[0] == SEARCH_FINISHED && s.searchState[1] == SEARCH_FINISHED && succeeded(s);
        result = writeItem(calibIndex, ITEM_IS_NG, ok ? 0 : 1);
    }
    return result;
}

// Clears the flag alone. The next restore then takes the default powers but still loads the stored
// positions.
unsigned int TavrinHUICalibration::clearFactory()
{
    unsigned int result = 0;
    for (unsigned int i = 0; i < kFaderCount; ++i) {
        unsigned int calibIndex = 0;
        if (calibIndexOf(i, calibIndex)) {
            result = writeItem(calibIndex, ITEM_FACTORY_CALIB, 0);
        }
    }
    return result;
}

// Logs what the tree holds for faders with the factory flag, powers in a first pass and positions
// in a second; `dumped` carries the fader indices from one to the other.
unsigned int TavrinHUICalibration::dumpCalibInfoMMS()
{
    std::vector<unsigned int> dumped;
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        unsigned int calibIndex = 0;
        unsigned int factory = 0;
        if (!calibIndexOf(i, calibIndex) || !readItem(calibIndex, ITEM_FACTORY_CALIB, factory) || factory == 0) {
            continue;
        }
        dumped.push_back(i);
        unsigned int up = 0;
        unsigned int down = 0;
        (void)readItem(calibIndex, ITEM_UP_DUTY, up);
        (void)readItem(calibIndex, ITEM_DOWN_DUTY, down);
        const int upDuty = convertValueToDuty(static_cast<unsigned char>(up));
        const int downDuty = convertValueToDuty(static_cast<unsigned char>(down));
        if (i == 0) {
            J_DEVICELOG("#%d motor up   pwm duty = %d%%\n", static_cast<int>(calibIndex), upDuty);
            J_DEVICELOG("#%d motor down pwm duty = %d%%\n", static_cast<int>(calibIndex), downDuty);
        } else {
            J_DEVICELOG("#%d motor up   pwm duty = %d%%(%xh)\n", static_cast<int>(calibIndex), upDuty, up);
            J_DEVICELOG("#%d motor down pwm duty = %d%%(%xh)\n", static_cast<int>(calibIndex), downDuty, down);
        }
    }
    for (unsigned int i : dumped) {
        unsigned int calibIndex = 0;
        (void)calibIndexOf(i, calibIndex);
        unsigned int p[4];
        // Besides filling p this loads the stored positions into the fader's status, so survey
        // values not yet applied give way to the stored ones.
        readStoredSurvey(calibIndex, m_faderStatus[i], p);
        J_DEVICELOG("%d      %d       %d      %d       %d\n", static_cast<int>(calibIndex), static_cast<int>(p[0]),
                    static_cast<int>(p[1]), static_cast<int>(p[2]), static_cast<int>(p[3]));
    }
    return 0;
}

// Logs the selected faders from m_faderStatus, where dumpCalibInfoMMS asks the tree. The motor
// table takes duty as percent and works out the byte from it, so it suits the state a search
// leaves. Another kind logs nothing.
unsigned int TavrinHUICalibration::dump(unsigned int kind)
{
    if (kind == FADER_CALIB_PHASE_AD) {
        J_DEVICELOG("*****   AD calibration dump   *****\n");
        J_DEVICELOG("ch    -\xE2\x88\x9E     -20dB      0dB     +10dB\n");
        for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
            if (!isSelected(i)) {
                continue;
            }
            const Status& s = m_faderStatus[i];
            J_DEVICELOG("%d      %d       %d      %d       %d\n", static_cast<int>(i), s.adSurvey[0], s.adSurvey[1],
                        s.adSurvey[2], s.adSurvey[3]);
        }
    } else if (kind == FADER_CALIB_PHASE_MOTOR) {
        J_DEVICELOG("\n");
        J_DEVICELOG("*****   motor calibration pwm duty dump   *****\n");
        J_DEVICELOG("ch    UP duty%%( /256 )  speed(ms)  DOWN duty%% ( /256 )  speed(ms)\n");
        for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
            if (!isSelected(i)) {
                continue;
            }
            const Status& s = m_faderStatus[i];
            J_DEVICELOG("%d     %d%%( %d )       %d(ms)         %d%%( %d )       %d(ms)\n", static_cast<int>(i),
                        s.duty[0], convertDutyToValue(static_cast<unsigned char>(s.duty[0])),
                        static_cast<int>(s.moveTimeMs[0]), s.duty[1],
                        convertDutyToValue(static_cast<unsigned char>(s.duty[1])), static_cast<int>(s.moveTimeMs[1]));
        }
    }
    return 0;
}

}  // namespace TAVRIN
