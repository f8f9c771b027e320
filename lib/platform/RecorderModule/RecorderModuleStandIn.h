// The USB recorder module, simulated: it speaks the module's side of the
// recorder link over a serial port and serves a folder of this machine as
// the mounted USB stick. Attaching and detaching the folder are the stick's
// mount and unmount; a watched folder that appears or goes does the same.
// WAV files are real: listings and song information read them, and a
// recording writes one with the requested rate, channels and bits.
#ifndef PLATFORM_RECORDERMODULE_RECORDERMODULESTANDIN_H
#define PLATFORM_RECORDERMODULE_RECORDERMODULESTANDIN_H

#include "UI/PLIO/ComPort/ICommPort.h"
#include "platform/DirChangeNotifier.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace PLATFORM {

class RecorderModuleStandIn : public COMM::ICommPortObserver {
public:
    // The module owns its end of the link; it is opened here.
    explicit RecorderModuleStandIn(COMM::ICommPort* port, uint32_t firmwareVersion = 1);
    ~RecorderModuleStandIn() override;
    RecorderModuleStandIn(const RecorderModuleStandIn&) = delete;
    RecorderModuleStandIn& operator=(const RecorderModuleStandIn&) = delete;

    bool isOpen() const;
    // The module powers up: its start notification with mode byte 1.
    void powerUp();
    // The stick is put in (the folder) or pulled out.
    void attach(const std::string& folder);
    void detach();
    // Watches `parent` for the folder `name`: its appearing mounts it, its
    // going unmounts it.
    uint32_t watchMountPoint(const std::string& parent, const std::string& name);
    // The stick is pulled out after this many records of the next listing.
    void detachDuringNextListing(unsigned int records);
    // A running recording gains this many seconds of silence.
    void recordSeconds(unsigned int seconds);
    // The module hangs at the next request of this command: from it on,
    // requests are read and get neither acknowledgement nor answer, until
    // it answers again.
    void hangAtNext(uint8_t command);
    bool isHung();
    void answerAgain();
    // Firmware blocks taken so far, in order.
    std::vector<uint8_t> firmwareImage();
    // The data it was given for the mobile device, one entry per request.
    std::vector<std::vector<uint8_t>> mobileDeviceData();

    unsigned int onCommPortSent(unsigned int port) override;
    unsigned int onCommPortReceived(unsigned int port) override;
    unsigned int onCommPortTriggered(unsigned int port, unsigned int trigger) override;

private:
    typedef std::vector<uint8_t> Bytes;
    struct Entry {
        std::string name;
        std::string shortName;
        bool folder;
    };

    void send(uint8_t type, uint8_t id, const Bytes& payload);
    void sendResponse(uint8_t id, uint8_t result, const Bytes& data = Bytes());
    void flush();
    void handle(uint8_t id, const Bytes& payload);
    std::vector<Entry> entries(const std::string& path);
    std::string realPath(const std::string& shortName);
    // The 12-byte short-name field of an entry of the current folder.
    Bytes shortNameField(const std::string& name);
    Bytes record(const Entry& entry);
    static void mountPointChanged(void* self);
    void closeRecording();

    COMM::ICommPort* m_pPort;
    uint32_t m_FirmwareVersion;
    std::recursive_mutex m_Mutex;
    std::deque<uint8_t> m_Out;
    Bytes m_In;
    std::string m_Root;      // the stick's folder; empty while none is in
    std::string m_Current;   // the current folder below the root ("" is the root)
    std::map<std::string, std::string> m_ShortNames;  // short name -> name, current folder
    // A file keeps the short name it was first given, as on the stick.
    std::map<std::string, std::string> m_Assigned;    // full path -> short name
    std::map<std::string, unsigned int> m_Counters;   // folder -> names given
    void* m_pRecording;
    unsigned int m_RecordRate;
    unsigned int m_RecordChannels;
    std::string m_RecordShortName;
    Bytes m_Firmware;
    std::vector<Bytes> m_MobileData;
    int m_DetachAfter;
    bool m_Answering;
    int m_HangAt;  // a command, or -1
    DirStreamId m_Watch;
    std::string m_WatchedPath;
};

}  // namespace PLATFORM

#endif
