// Recording stand-ins for the objects above the panel system (base view
// layer, foot switch, GUI forwarder, calibration, diagnosis, debug and
// inspection services): each call the panel system makes is one line.
#ifndef TAVRINHUI_PANELSYSTEM_TESTS_PANELSERVICERECORDER_H
#define TAVRINHUI_PANELSYSTEM_TESTS_PANELSERVICERECORDER_H

#include "TavrinHUI/PanelSystem/TavrinHUIServices.h"
#include "TavrinHUI/PanelSystem/TavrinHUISubCPU.h"
#include "UI/HUISystem/hui_HUIView.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace panel_test {

// Keeps the recorded lines in the order of the calls. All recorders of one factory write to the
// same log, so the order between different services can be checked too. Each method takes the
// mutex, so one thread can add lines while another reads them.
class ServiceLog {
public:
    void add(const std::string& line)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Lines.push_back(line);
    }
    // Returns a copy, so the caller can walk through it without the lock while further lines are
    // being added.
    std::vector<std::string> lines() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Lines;
    }
    // Compares whole lines: asking for "diag exec 3" does not count "diag exec 3 1".
    size_t count(const std::string& line) const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return static_cast<size_t>(std::count(m_Lines.begin(), m_Lines.end(), line));
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Lines.clear();
    }

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Lines;
};

inline std::string boardOf(TAVRIN::TavrinHUISubCPU& board)
{
    // A board without a name gives "?", as a std::string must not be built from a null pointer.
    return board.cpuName() != nullptr ? board.cpuName() : "?";
}

// Every line starts with "diag", which tells these calls from those of the other services in the
// shared log.
class RecordingDiagnostics : public TAVRIN::ITavrinHUIDiagnostics {
public:
    explicit RecordingDiagnostics(ServiceLog& log) : m_Log(log) {}
    unsigned int setSubCPU(TAVRIN::TavrinHUISubCPU& b) override { return note("diag setSubCPU " + boardOf(b)); }
    unsigned int setCurrentHUIObject(HUISYSTEM::HUIObject&) override { return note("diag setCurrentHUIObject"); }
    unsigned int diagExec(unsigned int id, unsigned int seq) override
    {
        // Both numbers are kept: id 3 with sequence 1 gives "diag exec 3 1".
        return note("diag exec " + std::to_string(id) + " " + std::to_string(seq));
    }
    // The second number is left out, so two replies to id 3 give the same line whatever their
    // sequence.
    unsigned int diagReply(unsigned int id, unsigned int) override { return note("diag reply " + std::to_string(id)); }
    // Unlike the debug and calibration timers, each of these calls adds a line, so a test that
    // compares the whole log has to allow for them.
    unsigned int onDiagTimer(unsigned int) override { return note("diag timer"); }
    unsigned int allLEDOff() override { return note("diag allLEDOff"); }
    unsigned int clearChName() override { return note("diag clearChName"); }

private:
    // Returns 0 so that an override can record its call and report success in one statement.
    unsigned int note(const std::string& line)
    {
        m_Log.add(line);
        return 0;
    }
    // A reference to the factory's log, so the factory has to outlive the recorders it made.
    ServiceLog& m_Log;
};

class RecordingDebug : public TAVRIN::ITavrinHUIDebug {
public:
    explicit RecordingDebug(ServiceLog& log) : m_Log(log) {}
    unsigned int setSubCPU(TAVRIN::TavrinHUISubCPU& b) override
    {
        m_Log.add("debug setSubCPU " + boardOf(b));
        return 0;
    }
    unsigned int debugExec(const char* command, const char* p1, const char*, const char*) override
    {
        // Only the command and its first parameter are recorded. Null becomes empty text, but the
        // separating space stays: command "a" without a parameter gives "debug exec a " with a
        // space at the end.
        m_Log.add(std::string("debug exec ") + (command != nullptr ? command : "") + " " + (p1 != nullptr ? p1 : ""));
        return 0;
    }
    unsigned int setFaderControlType(bool newType) override
    {
        m_Log.add(std::string("debug faderType ") + (newType ? "new" : "old"));
        return 0;
    }
    unsigned int onTimer(unsigned int) override
    {
        // Counted instead of logged, so periodic calls don't fill the log.
        ++timerCalls;
        return 0;
    }
    // Atomic so that a test can read it while another thread is running the timer.
    std::atomic<int> timerCalls{0};

private:
    ServiceLog& m_Log;
};

// One class stands in for three services, and the name given at construction starts each line. The
// fader service, named "iqc", records exec with 2 and 5 as "iqc exec 2 5".
class RecordingCalibration : public TAVRIN::ITavrinHUICalibrationService {
public:
    RecordingCalibration(ServiceLog& log, const char* name) : m_Log(log), m_Name(name) {}
    unsigned int setSubCPU(TAVRIN::TavrinHUISubCPU& b) override { return note("setSubCPU " + boardOf(b)); }
    unsigned int setCurrentHUIObject(HUISYSTEM::HUIObject&) override { return note("setCurrentHUIObject"); }
    unsigned int setupCalibrationData() override { return note("setupCalibrationData"); }
    unsigned int exec(unsigned int id, unsigned int arg) override
    {
        return note("exec " + std::to_string(id) + " " + std::to_string(arg));
    }
    // Timer calls leave no trace here, neither a line nor a count.
    unsigned int onTimer(unsigned int) override { return 0; }

private:
    unsigned int note(const std::string& line)
    {
        m_Log.add(m_Name + " " + line);
        return 0;
    }
    ServiceLog& m_Log;
    std::string m_Name;
};

class RecordingFootSw : public TAVRIN::ITavrinHUIFootSw {
public:
    RecordingFootSw(ServiceLog& log, std::atomic<bool>& pressed) : m_Log(log), m_Pressed(pressed) {}
    unsigned int initialize() override { return note("footsw initialize"); }
    unsigned int open() override { return note("footsw open"); }
    unsigned int close() override { return note("footsw close"); }
    unsigned int finalize() override { return note("footsw finalize"); }
    // Reads the factory's flag on each call, so a test can press or release the switch at any time
    // without holding the switch object. The query itself is not logged.
    bool getFootSwOnOff() override { return m_Pressed.load(); }

private:
    unsigned int note(const std::string& line)
    {
        m_Log.add(line);
        return 0;
    }
    ServiceLog& m_Log;
    std::atomic<bool>& m_Pressed;
};

class RecordingForwarder : public TAVRIN::ITavrinHUIPanelEventForGUI {
public:
    explicit RecordingForwarder(ServiceLog& log) : m_Log(log) {}
    unsigned int startSendEvent() override
    {
        m_Log.add("gui startSendEvent");
        return 0;
    }
    unsigned int endSendEvent() override
    {
        m_Log.add("gui endSendEvent");
        return 0;
    }

private:
    ServiceLog& m_Log;
};

// A real view with its events overridden, so the panel system can build it into its view tree like
// any other layer.
class RecordingBaseLayer : public HUISYSTEM::HUIView {
public:
    RecordingBaseLayer(HUISYSTEM::ViewInfo& info, HUISYSTEM::HUIObject* parent, ServiceLog& log)
        : HUISYSTEM::HUIView(info, parent), m_Log(log)
    {
        m_Log.add(std::string("layer made ") + info.getViewName().c_str());
    }
    // Fader moves are not recorded, and the bool handed in is left as it was.
    unsigned int faderMoved(const HUISYSTEM::HUIFader&, bool&) override { return HUISYSTEM::RES_NONE; }
    unsigned int eventOpen(const HUISYSTEM::HUIOptions&) override
    {
        m_Log.add("layer open");
        return 0;
    }
    unsigned int eventNotification(const HUISYSTEM::HUIOptions& options) override
    {
        // Writes one line for each option, with its value as an unsigned number; a notification
        // without options leaves no line.
        for (const auto& entry : options) {
            m_Log.add(std::string("layer ") + entry.first.c_str() + " " + std::to_string(entry.second.toUInt32()));
        }
        return 0;
    }
    unsigned int eventRefresh() override
    {
        m_Log.add("layer refresh");
        return 0;
    }

private:
    ServiceLog& m_Log;
};

// Each create method returns a new object that the caller has to delete. All of them refer back to
// members of this factory, so it must be destroyed after them.
class RecordingServices : public TAVRIN::ITavrinHUIServiceFactory {
public:
    TAVRIN::ITavrinHUIDiagnostics* createDiagnostics() override { return new RecordingDiagnostics(log); }
    TAVRIN::ITavrinHUIDebug* createDebug() override
    {
        // The pointer is kept so that a test can read timerCalls. It holds the latest object made
        // and is valid only as long as the panel system keeps that object.
        debug = new RecordingDebug(log);
        return debug;
    }
    TAVRIN::ITavrinHUICalibrationService* createCalibration() override
    {
        return new RecordingCalibration(log, "calib");
    }
    TAVRIN::ITavrinHUICalibrationService* createFaderIQC() override { return new RecordingCalibration(log, "iqc"); }
    TAVRIN::ITavrinHUICalibrationService* createChColorCalibration() override
    {
        return new RecordingCalibration(log, "color");
    }
    TAVRIN::ITavrinHUIFootSw* createFootSw() override { return new RecordingFootSw(log, footPressed); }
    TAVRIN::ITavrinHUIPanelEventForGUI* createPanelEventForGUI() override { return new RecordingForwarder(log); }
    HUISYSTEM::HUIView* createBaseLayer(HUISYSTEM::ViewInfo& info, HUISYSTEM::HUIObject* parent) override
    {
        return new RecordingBaseLayer(info, parent, log);
    }

    ServiceLog log;
    // May be set before or after the foot switch is created, because the switch holds a reference
    // to it.
    std::atomic<bool> footPressed{false};
    RecordingDebug* debug = nullptr;  // owned by the panel system
};

}  // namespace panel_test

#endif
