// What one simulated sub-CPU board does with the packets it is sent: the
// control block answers the start-up and version requests and takes a
// firmware image block by block (and can fail or fall silent); motor
// faders move to the commanded position and report it; the LED, fader
// and encoder state it was told is kept so that tests assert what the
// board would show. Inputs (encoder turns, faders moved by hand, volume
// knobs) are sent when a test asks.
//
// A fader given a motor schedule (setMotor) moves in simulated time
// instead: its reports fall due on the OS wrapper's 1 ms count and go out
// when the test calls deliverDue. The schedule says how fast it travels,
// the drive power it needs, whether it stalls or never arrives, and what
// its position sensor reads. Every drive record a fader is sent is kept.
#ifndef ZQTEST_SUBCPUBOARD_H
#define ZQTEST_SUBCPUBOARD_H

#include "zqtest/SubCpuSimulator.h"

#include "oswrap/oswrap.h"

#include <array>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace zqtest {

class SubCpuBoard {
public:
    typedef SubCpuSimulator::Bytes Bytes;

    SubCpuBoard(SubCpuSimulator& sim, unsigned char address) : m_Sim(sim), m_Address(address), m_Attached(true)
    {
        m_Sim.setResponder([this](const SubCpuSimulator::Packet& p) { return answer(p); });
    }
    // A board of a panel of several: the panel's responder hands it the
    // packets (see SubCpuPanel.h).
    struct Detached {};
    SubCpuBoard(SubCpuSimulator& sim, unsigned char address, Detached)
        : m_Sim(sim), m_Address(address), m_Attached(false)
    {
    }
    ~SubCpuBoard()
    {
        if (m_Attached) {
            m_Sim.setResponder(nullptr);
        }
    }
    std::vector<Bytes> respond(const SubCpuSimulator::Packet& p) { return answer(p); }
    unsigned char address() const { return m_Address; }
    // A key of the board's switch matrix goes down or up.
    bool pressKey(unsigned char number, bool pressed)
    {
        return m_Sim.sendPackets(
            {SubCpuSimulator::packet(m_Address, 0x41, {0x10, number, static_cast<unsigned char>(pressed ? 1 : 0)})});
    }
    // The 12-bit value last set for an LED group, -1 when none was.
    int groupValue(unsigned char group) const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        auto it = m_GroupValues.find(group);
        return it == m_GroupValues.end() ? -1 : it->second;
    }
    SubCpuBoard(const SubCpuBoard&) = delete;
    SubCpuBoard& operator=(const SubCpuBoard&) = delete;

    // Control block.
    void setVersion(unsigned char version, unsigned char second)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Version = version;
        m_Second = second;
    }
    void setBlockVersion(unsigned char block, unsigned char version)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_BlockVersions[block] = version;
    }
    // Firmware target: after `blocks` data blocks the board answers with
    // `error` (0: keeps going), or stops answering altogether.
    void failUpdateAfter(unsigned int blocks, unsigned char error)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_FailAfter = blocks;
        m_FailError = error;
    }
    void silentAfter(unsigned int blocks)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_SilentAfter = blocks;
    }
    Bytes image() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Image;
    }
    std::vector<unsigned short> blockNumbers() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_BlockNumbers;
    }
    bool updateEnded() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_UpdateEnded;
    }

    // LEDs as the board shows them.
    bool ledLit(unsigned short number) const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Lit.count(number) != 0;
    }
    int ledBrightness(unsigned short number) const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        auto it = m_Brightness.find(number);
        return it == m_Brightness.end() ? -1 : it->second;
    }
    int ledFunction() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_LedFunction;
    }

    // Faders: the last commanded target and where the knob is.
    int faderPosition(unsigned char fader) const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        auto it = m_Faders.find(fader);
        return it == m_Faders.end() ? -1 : it->second;
    }
    // Mini LCDs: the text drawn last into each (lcd, region), joined from
    // its chunks, and the commands of block 0x10 in the order they came.
    std::string miniLcdText(unsigned char lcd, unsigned char region) const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        auto it = m_Texts.find(static_cast<unsigned int>(lcd) << 8 | region);
        return it == m_Texts.end() ? std::string() : it->second;
    }
    std::vector<unsigned char> miniLcdCommands() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_MiniLcdCommands;
    }
    int moves() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Moves;
    }

    // Fader report events and the status bits the panel makes of them.
    enum FaderEvent : unsigned char {
        EVENT_POSITION = 0,
        EVENT_ARRIVED_ALT = 3,  // 0x08
        EVENT_ARRIVED = 4,      // 0x10
        EVENT_MOVE_TIME = 5,    // 0x20
        EVENT_OTHER = 9,        // 0x100
        EVENT_STALL = 17,       // 0x80
    };
    struct Motor {
        unsigned int fullTravelMs = 400;  // 0 to 1023; the move time reported is its share
        unsigned char minimumPower = 0;   // the drive record's maximum power must reach this to move at all
        unsigned int stalls = 0;          // so many next moves report a stall and stop short
        bool neverArrives = false;        // takes commands and never reports
        unsigned char arrivalEvent = EVENT_ARRIVED;
        bool otherEventOnArrival = false;  // an unknown event after each arrival
        bool reportsMoveTime = true;       // the move-time report (0x20) before the arrival
        int stuckAt = -1;                  // a sensor that reads this whatever the knob does
        std::map<unsigned short, unsigned short> readings;  // A/D reading on arrival at a target
    };
    typedef std::array<unsigned char, 23> DriveRecord;

    void setMotor(unsigned char fader, const Motor& motor)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Motors[fader] = motor;
    }
    Motor motor(unsigned char fader) const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        auto it = m_Motors.find(fader);
        return it == m_Motors.end() ? Motor() : it->second;
    }
    // Sends the scheduled reports due by the 1 ms count; their number.
    size_t deliverDue()
    {
        std::vector<Bytes> due;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            const unsigned int now = nowMs();
            for (auto it = m_Scheduled.begin(); it != m_Scheduled.end();) {
                if (static_cast<int>(now - it->dueMs) >= 0) {
                    due.push_back(SubCpuSimulator::packet(m_Address, 0xC7, it->body));
                    it = m_Scheduled.erase(it);
                } else {
                    ++it;
                }
            }
        }
        if (!due.empty()) {
            (void)m_Sim.sendPackets(due);
        }
        return due.size();
    }
    size_t scheduledReports() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Scheduled.size();
    }
    // Every complete drive record sent to a fader, oldest first.
    std::vector<DriveRecord> driveRecords(unsigned char fader) const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        auto it = m_DriveRecords.find(fader);
        return it == m_DriveRecords.end() ? std::vector<DriveRecord>() : it->second;
    }
    // The drive modes of the position commands, in order.
    std::vector<unsigned char> driveModes(unsigned char fader) const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        auto it = m_Modes.find(fader);
        return it == m_Modes.end() ? std::vector<unsigned char>() : it->second;
    }
    // The targets of the position commands, in the same order.
    std::vector<unsigned short> driveTargets(unsigned char fader) const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        auto it = m_Targets.find(fader);
        return it == m_Targets.end() ? std::vector<unsigned short>() : it->second;
    }
    // A hand moves the knob: the board reports where it is.
    bool moveFaderByHand(unsigned char fader, unsigned short position)
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Faders[fader] = position;
        }
        return m_Sim.sendPackets({SubCpuSimulator::packet(m_Address, 0xC7, faderReport(fader, 1, position))});
    }
    // The knob's touch sensor (events 2 and 3).
    bool touchFader(unsigned char fader, bool touched)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        const unsigned short at = static_cast<unsigned short>(m_Faders.count(fader) != 0 ? m_Faders[fader] : 0);
        return m_Sim.sendPackets({SubCpuSimulator::packet(m_Address, 0xC7, faderReport(fader, touched ? 2 : 3, at))});
    }
    bool turnEncoder(unsigned char encoder, signed char clicks)
    {
        return m_Sim.sendPackets(
            {SubCpuSimulator::packet(m_Address, 0x42, {0x10, encoder, static_cast<unsigned char>(clicks)})});
    }
    bool setVolume(unsigned char volume, unsigned char value)
    {
        return m_Sim.sendPackets({SubCpuSimulator::packet(m_Address, 0x44, {0x10, volume, value})});
    }

private:
    static Bytes faderReport(unsigned char fader, unsigned char event, unsigned short value)
    {
        return {0x10, fader, event, static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
    }

    std::vector<Bytes> answer(const SubCpuSimulator::Packet& p)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (p.address != m_Address || p.body.empty()) {
            return {};
        }
        switch (p.block) {
        case 0x01:
            return control(p.body);
        case 0x40:
            led(p.body);
            return {};
        case 0xC7:
            return fader(p.body);
        case 0x10:
            miniLcd(p.body);
            return {};
        default:
            return {};
        }
    }

    std::vector<Bytes> reply(const Bytes& body) { return {SubCpuSimulator::packet(m_Address, 0x01, body)}; }

    std::vector<Bytes> control(const Bytes& body)
    {
        switch (body[0]) {
        case 0x01:
            return reply({0x01});
        case 0x08:
            return reply({0x08});
        case 0x04:
            return reply({0x04, m_Version, 0x00, m_Second});
        case 0x06: {
            if (body.size() < 2) {
                return {};
            }
            auto it = m_BlockVersions.find(body[1]);
            return reply({0x06, body[1], it == m_BlockVersions.end() ? static_cast<unsigned char>(1) : it->second});
        }
        case 0x07:
            return update(body);
        default:
            return {};
        }
    }

    std::vector<Bytes> update(const Bytes& body)
    {
        if (m_Silent) {
            return {};
        }
        size_t at = 1;
        unsigned char state = 0;
        if (body.size() >= 2 && body[1] == 0x01) {
            m_Image.clear();
            m_BlockNumbers.clear();
            m_UpdateEnded = false;
            state = 1;
            at = 2;
        } else if (body.size() >= 9 && body[1] == 0x02) {
            const unsigned short number = static_cast<unsigned short>(body[2] << 8 | body[3]);
            const size_t n = body[4];
            if (body[5] != 0x55 || body[6] != 0x55 || body[7] != 0xAA || body[8] != 0xAA || body.size() < 9 + n) {
                return reply({0x07, 0x00, 0x09, 0, 0});
            }
            m_BlockNumbers.push_back(number);
            m_Image.insert(m_Image.end(), body.begin() + 9, body.begin() + 9 + static_cast<long>(n));
            at = 9 + n;
            state = number == 0xFFFF ? 5 : 2;
            if (m_SilentAfter != 0 && m_BlockNumbers.size() >= m_SilentAfter) {
                m_Silent = true;
                return {};
            }
            if (m_FailAfter != 0 && m_BlockNumbers.size() >= m_FailAfter) {
                return reply({0x07, 0x02, m_FailError, 0, 0});
            }
        } else {
            // A poll: ask for the next block.
            state = 2;
        }
        if (at < body.size() && body[at] == 0x03) {
            m_UpdateEnded = true;
            return {};
        }
        return reply({0x07, state, 0x00, 0, 0});
    }

    void led(const Bytes& body)
    {
        const unsigned char command = body[0];
        for (size_t at = 1; at < body.size();) {
            if (command == 0x10 && at + 3 <= body.size()) {
                const unsigned short number =
                    static_cast<unsigned short>(body[at] | ((body[at + 1] >> 5) & 0x03) << 8);
                if ((body[at + 1] & 0x10) != 0) {
                    m_Brightness[number] = (body[at + 1] & 0x0F) << 8 | body[at + 2];
                }
                at += 3;
            } else if (command == 0x14 && at + 2 <= body.size()) {
                for (unsigned int bit = 0; bit < 8; ++bit) {
                    const unsigned short number = static_cast<unsigned short>(body[at] * 8 + bit);
                    if ((body[at + 1] >> bit & 1) != 0) {
                        m_Lit.insert(number);
                    } else {
                        m_Lit.erase(number);
                    }
                }
                at += 2;
            } else if (command == 0x17 && at + 3 <= body.size()) {
                m_GroupValues[body[at]] = (body[at + 1] & 0x0F) << 8 | body[at + 2];
                at += 3;
            } else if (command == 0x16 && at + 1 <= body.size()) {
                m_LedFunction = body[at];
                at += 1;
            } else {
                break;
            }
        }
    }

    void miniLcd(const Bytes& body)
    {
        m_MiniLcdCommands.push_back(body[0]);
        if (body[0] != 0x40 || body.size() < 4) {
            return;
        }
        const unsigned int key = static_cast<unsigned int>(body[1]) << 8 | body[2];
        std::string& text = m_Partial[key];
        if (body[3] != 0) {
            text.clear();
        }
        for (size_t i = 4; i < body.size(); ++i) {
            if (body[i] == 0) {
                m_Texts[key] = text;
                text.clear();
                return;
            }
            text.push_back(static_cast<char>(body[i]));
        }
    }

    static unsigned int nowMs()
    {
        unsigned int now = 0;
        (void)oswrap_Get1msCount(&now);
        return now;
    }

    bool newFaderFormat() const
    {
        auto it = m_BlockVersions.find(0xC7);
        return it != m_BlockVersions.end() && it->second > 1;
    }

    // The power the motor may use in a direction: the maximum power of the
    // fader's last drive record, by the format its application version
    // reads (0 upward); -1 before any record.
    int drivePowerOf(unsigned char number, int direction) const
    {
        auto it = m_Building.find(number);
        if (it == m_Building.end()) {
            return -1;
        }
        if (newFaderFormat()) {
            return it->second[direction == 0 ? 0 : 11];
        }
        return it->second[direction == 0 ? 10 : 17];
    }

    void driveRecord(const Bytes& body)
    {
        if (body.size() < 2) {
            return;
        }
        const unsigned char number = body[1];
        DriveRecord& record = m_Building[number];
        for (size_t at = 2; at + 2 <= body.size(); at += 2) {
            if (body[at] < record.size()) {
                record[body[at]] = body[at + 1];
                if (body[at] == record.size() - 1) {
                    m_DriveRecords[number].push_back(record);
                }
            }
        }
    }

    void schedule(unsigned int dueMs, unsigned char number, unsigned char event, unsigned short value)
    {
        m_Scheduled.push_back({dueMs, faderReport(number, event, value)});
    }

    // Where a scheduled knob is on its way.
    struct Motion {
        unsigned int startMs;
        int from;
        int to;
        unsigned int durationMs;
        int at(unsigned int now) const
        {
            const unsigned int elapsed = now - startMs;
            if (durationMs == 0 || elapsed >= durationMs) {
                return to;
            }
            return from + static_cast<int>(static_cast<long long>(to - from) * elapsed / durationMs);
        }
    };

    // A scheduled motor takes the command; its earlier reports are void.
    void motorMove(unsigned char number, int from, unsigned short target, Motor& motor)
    {
        for (auto it = m_Scheduled.begin(); it != m_Scheduled.end();) {
            it = it->body[1] == number ? m_Scheduled.erase(it) : it + 1;
        }
        // A knob still on its way starts the new move from where it is.
        const unsigned int now = nowMs();
        auto moving = m_Motion.find(number);
        if (moving != m_Motion.end()) {
            from = moving->second.at(now);
        }
        const int direction = target >= from ? 0 : 1;
        const int power = drivePowerOf(number, direction);
        if (motor.neverArrives || (power >= 0 && power < motor.minimumPower)) {
            m_Motion[number] = {now, from, from, 0};
            return;
        }
        const unsigned int travel = static_cast<unsigned int>(std::abs(target - from)) * motor.fullTravelMs / 1023u;
        if (motor.stalls > 0) {
            --motor.stalls;
            const int stopped = from + (target - from) / 2;
            m_Motion[number] = {now, from, stopped, travel / 2};
            schedule(now + travel / 2, number, EVENT_STALL, static_cast<unsigned short>(stopped));
            return;
        }
        m_Motion[number] = {now, from, target, travel};
        unsigned short reading = target;
        auto r = motor.readings.find(target);
        if (r != motor.readings.end()) {
            reading = r->second;
        }
        if (motor.stuckAt >= 0) {
            reading = static_cast<unsigned short>(motor.stuckAt);
        }
        if (motor.reportsMoveTime) {
            schedule(now + travel, number, EVENT_MOVE_TIME, static_cast<unsigned short>(travel));
        }
        schedule(now + travel, number, motor.arrivalEvent, reading);
        if (motor.otherEventOnArrival) {
            schedule(now + travel, number, EVENT_OTHER, reading);
        }
    }

    std::vector<Bytes> fader(const Bytes& body)
    {
        if (body[0] == 0x11) {
            driveRecord(body);
            return {};
        }
        if (body[0] != 0x10) {
            return {};
        }
        std::vector<Bytes> out;
        for (size_t at = 1; at + 4 <= body.size(); at += 4) {
            const unsigned char number = body[at];
            const unsigned short target = static_cast<unsigned short>(body[at + 2] << 8 | body[at + 3]);
            ++m_Moves;
            m_Modes[number].push_back(body[at + 1]);
            m_Targets[number].push_back(target);
            const int from = m_Faders.count(number) != 0 ? m_Faders[number] : 0;
            auto motor = m_Motors.find(number);
            if (motor != m_Motors.end()) {
                motorMove(number, from, target, motor->second);
                m_Faders[number] = target;
                continue;
            }
            m_Faders[number] = target;
            // The motor reports its move time and then where it stopped.
            const unsigned short time = static_cast<unsigned short>(std::abs(target - from) / 4 + 1);
            out.push_back(SubCpuSimulator::packet(m_Address, 0xC7, faderReport(number, 5, time)));
            out.push_back(SubCpuSimulator::packet(m_Address, 0xC7, faderReport(number, 0, target)));
        }
        return out;
    }

    SubCpuSimulator& m_Sim;
    const unsigned char m_Address;
    const bool m_Attached;
    mutable std::mutex m_Mutex;
    std::map<unsigned char, int> m_GroupValues;
    unsigned char m_Version = 1;
    unsigned char m_Second = 0;
    std::map<unsigned char, unsigned char> m_BlockVersions;
    Bytes m_Image;
    std::vector<unsigned short> m_BlockNumbers;
    bool m_UpdateEnded = false;
    unsigned int m_FailAfter = 0;
    unsigned char m_FailError = 0;
    unsigned int m_SilentAfter = 0;
    bool m_Silent = false;
    std::set<unsigned short> m_Lit;
    std::map<unsigned short, int> m_Brightness;
    int m_LedFunction = -1;
    std::map<unsigned char, int> m_Faders;
    std::map<unsigned int, std::string> m_Partial;
    std::map<unsigned int, std::string> m_Texts;
    std::vector<unsigned char> m_MiniLcdCommands;
    int m_Moves = 0;
    struct Scheduled {
        unsigned int dueMs;
        Bytes body;
    };
    std::map<unsigned char, Motor> m_Motors;
    std::map<unsigned char, Motion> m_Motion;
    std::vector<Scheduled> m_Scheduled;
    std::map<unsigned char, DriveRecord> m_Building;
    std::map<unsigned char, std::vector<DriveRecord>> m_DriveRecords;
    std::map<unsigned char, std::vector<unsigned char>> m_Modes;
    std::map<unsigned char, std::vector<unsigned short>> m_Targets;
};

}  // namespace zqtest

#endif
