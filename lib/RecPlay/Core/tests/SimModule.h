// The recorder module's side of the link for the tests: it answers the
// host's requests over the far end of a pseudo-terminal from a folder tree
// held in memory, which stands for the mounted USB stick.
#ifndef RECPLAY_CORE_TESTS_SIMMODULE_H
#define RECPLAY_CORE_TESTS_SIMMODULE_H

#include "RecPlayTestSupport.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace RecPlayTest {

// One directory entry. The play time is in seconds and goes out only in WAV records, where it
// takes 16 bits.
struct SimFile {
    uint8_t type;  // wire type: 2 folder, 4 WAV
    std::string name;
    std::string shortName;
    uint16_t playTime;
};

// The worker thread runs loop and answers requests through handle, while the test thread adds
// files and sends notifications. Both write to the terminal. handle calls send with m_Mutex held,
// so the lock order is m_Mutex, then m_WriteMutex; send must not take m_Mutex.
class SimModule {
public:
    SimModule()
    {
        // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
        m_Master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_Master >= 0 && ::grantpt(m_Master) == 0 && ::unlockpt(m_Master) == 0) {
            // ptsname returns a buffer that a later call may overwrite, so the path is copied into
            // the string.
            m_Path = ::ptsname(m_Master);
            struct termios settings;
            // Raw mode switches off echo and character translation, which would otherwise alter
            // the binary frames.
            if (::tcgetattr(m_Master, &settings) == 0) {
                ::cfmakeraw(&settings);
                (void)::tcsetattr(m_Master, TCSANOW, &settings);
            }
        }
        // The stop pipe must exist before the thread starts: it is what wakes the endless poll
        // when the object goes away. The thread starts in the constructor body, when all members
        // it uses are already initialized.
        if (::pipe(m_Stop) == 0) {
            m_Thread = std::thread(&SimModule::loop, this);
        }
    }
    ~SimModule()
    {
        // The order is wake, join, close. Closing the descriptors earlier would leave the worker
        // polling numbers that may already belong to something else.
        if (m_Thread.joinable()) {
            const char byte = 0;
            (void)!::write(m_Stop[1], &byte, 1);
            m_Thread.join();
        }
        for (int fd : {m_Stop[0], m_Stop[1], m_Master}) {
            // Descriptors that were never opened still hold -1.
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    // The worker thread holds a pointer to this object, and the destructor closes its descriptors,
    // so it must not be copied.
    SimModule(const SimModule&) = delete;
    SimModule& operator=(const SimModule&) = delete;

    const std::string& devicePath() const { return m_Path; }
    // The path stays empty when the terminal could not be unlocked, and the thread does not start
    // without the pipe. Tests need to ask this before they open the device path.
    bool isReady() const { return m_Master >= 0 && !m_Path.empty() && m_Thread.joinable(); }

    void setVersion(unsigned int version) { m_Version = version; }
    void addFile(const std::string& folder, const SimFile& file)
    {
        // An unknown folder is created on first use. Keys are absolute paths built from long
        // names, without a trailing slash: "/", "/MUSIC", "/MUSIC/LIVE".
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Folders[folder].push_back(file);
    }
    std::vector<SimFile> folder(const std::string& path)
    {
        // Returns a copy, so the caller can look at it while the worker goes on changing the
        // folder. A path not seen before gives an empty list.
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Folders[path];
    }
    std::vector<unsigned int> requests()
    {
        // The ids stand in order of arrival. Each is entered before its acknowledgement is sent,
        // so a request the host sees acknowledged is already in the list.
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Requests;
    }

    // The module powers up (mode byte 1: normal firmware).
    void start() { send(notify(0x80, Bytes{1})); }
    void mount()
    {
        // The flag changes before the notification goes out, so a host that reacts with a 0x05
        // request gets the new state.
        m_Mounted = true;
        send(notify(0x81, Bytes{0x01}));
    }
    void unmount()
    {
        m_Mounted = false;
        send(notify(0x81, Bytes{0x00}));
    }
    // Whether a stick is in when the host asks.
    void setMounted(bool mounted) { m_Mounted = mounted; }
    void muteNotification() { send(notify(0xD3, Bytes{1})); }

private:
    void send(const Bytes& frame)
    {
        // The lock covers the whole frame. A write may take only part of it, and a frame from the
        // other thread must not land in the gap.
        std::lock_guard<std::mutex> lock(m_WriteMutex);
        size_t done = 0;
        while (done < frame.size()) {
            const ssize_t n = ::write(m_Master, frame.data() + done, frame.size() - done);
            if (n <= 0) {
                return;
            }
            done += static_cast<size_t>(n);
        }
    }

    // Builds one entry of the 0x10 listing. Each name character goes out as two bytes, low byte
    // first, while the numbers go out high byte first. The length byte limits names to 255
    // characters.
    Bytes record(const SimFile& file) const
    {
        Bytes r{file.type, static_cast<unsigned char>(file.name.size())};
        for (char c : file.name) {
            r.push_back(static_cast<unsigned char>(c));
            r.push_back(0);
        }
        append(r, shortName(file.shortName.c_str()));
        // 0x07E8 is 2024, so this is 2024-03-09 14:05:30.
        append(r, Bytes{0x07, 0xE8, 3, 9, 14, 5, 30});
        // Only WAV entries carry song fields; a folder's record ends after the time. The four zero
        // bytes are the empty title and artist.
        if (file.type == 4) {
            append(r, Bytes{0, 0, 0, 0});
            appendU16(r, file.playTime);
            r.push_back(2);
            appendU32(r, 48000);
            r.push_back(24);
            r.push_back(0);
        }
        return r;
    }

    // Reads a counted name and moves offset past it, so that calls in a row read consecutive
    // names. With wide set, 00 02 00 41 00 42 gives "AB" and moves offset by 6. The payload must
    // hold all the units counted.
    static std::string utf16Name(const Bytes& payload, size_t& offset, bool wide)
    {
        unsigned int count = payload[offset++];
        if (wide) {
            count = (count << 8) | payload[offset++];
        }
        std::string name;
        for (unsigned int i = 0; i < count; ++i) {
            const unsigned int unit = (payload[offset] << 8) | payload[offset + 1];
            offset += 2;
            // Zero units are padding: the host counts the UTF-8 bytes of a name, which can be more
            // than the units it fills. Of the others only the low byte is kept.
            if (unit != 0) {
                name.push_back(static_cast<char>(unit));
            }
        }
        return name;
    }

    void handle(unsigned char id, const Bytes& payload)
    {
        {
            // This lock ends with its block. The mutex is not recursive, so it must be free again
            // before the lock below takes it.
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Requests.push_back(id);
        }
        send(ack(id));
        std::lock_guard<std::mutex> lock(m_Mutex);
        // The reference points into the map, so m_Mutex stays held until the answer is out. It
        // still names the old folder after 0x16 has changed m_Current.
        std::vector<SimFile>& current = m_Folders[m_Current];
        switch (id) {
        case 0x40: {
            Bytes words;
            appendU32(words, 1);
            appendU32(words, m_Version);
            send(response(id, 0, words));
            break;
        }
        case 0x05:
            send(response(id, 0, Bytes{static_cast<unsigned char>(m_Mounted ? 1 : 0)}));
            break;
        case 0x06:
            send(response(id, 0, Bytes{0}));
            break;
        case 0x56:
            send(response(id, 0, Bytes{0x01}));
            break;
        // An eight-byte file system name, then used space, total space and a third word. The
        // closing 1 marks the figures as ready.
        case 0x04: {
            Bytes info{'F', 'A', 'T', '3', '2', 0, 0, 0};
            appendU32(info, 1000);
            appendU32(info, 8000);
            appendU32(info, 4096);
            info.push_back(0x01);
            send(response(id, 0, info));
            break;
        }
        case 0x02:
            send(response(id, 0, Bytes{'Z', 'Q', 'S', 'T', 'I', 'C', 'K', 0, 0, 0, 0}));
            break;
        case 0x10:
            // One response for each entry, then one without data that closes the list. An empty
            // folder sends only the last.
            for (const SimFile& file : current) {
                send(response(id, 0, record(file)));
            }
            send(response(id, 0));
            break;
        case 0x11:
        case 0x15: {
            size_t offset = 0;
            // The two rename requests differ only in the width of the counts: one byte for 0x11,
            // two for 0x15. The old name must be read first, because it moves offset on to the new
            // one.
            const std::string oldName = utf16Name(payload, offset, id == 0x15);
            const std::string newName = utf16Name(payload, offset, id == 0x15);
            std::string newShort = "RENAMED";
            for (SimFile& file : current) {
                if (file.name == oldName) {
                    file.name = newName;
                    file.shortName = newShort;
                }
            }
            send(response(id, 0, shortName(newShort.c_str())));
            break;
        }
        case 0x12:
        case 0x14: {
            // A name of twelve characters, such as SONG0001.WAV, fills the field and leaves no
            // terminating zero, so the length is bounded here.
            const std::string name(reinterpret_cast<const char*>(payload.data()),
                                   strnlen(reinterpret_cast<const char*>(payload.data()), 12));
            for (auto it = current.begin(); it != current.end(); ++it) {
                if (it->shortName == name) {
                    current.erase(it);
                    // Erasing invalidates the iterator, so the loop must end here.
                    break;
                }
            }
            send(response(id, 0));
            break;
        }
        case 0x13: {
            size_t offset = 0;
            const std::string name = utf16Name(payload, offset, true);
            const std::string made = "NEWDIR~1";
            // The time behind the name is not read. Each new folder gets the same short name, so
            // two of them in one place cannot be told apart by it.
            current.push_back(SimFile{2, name, made, 0});
            send(response(id, 0, shortName(made.c_str())));
            break;
        }
        case 0x16: {
            const std::string name(reinterpret_cast<const char*>(payload.data()),
                                   strnlen(reinterpret_cast<const char*>(payload.data()), 12));
            if (name == "..") {
                // From "/MUSIC/LIVE" the last slash is at 6 and leaves "/MUSIC"; from "/MUSIC" it
                // is at 0, and the root is kept as "/" instead of an empty string.
                const size_t slash = m_Current.rfind('/');
                m_Current = slash == 0 ? "/" : m_Current.substr(0, slash);
            } else {
                for (const SimFile& file : current) {
                    if (file.shortName == name) {
                        // The request carries the short name, but the path grows by the long one,
                        // to match the keys used with addFile.
                        m_Current = (m_Current == "/" ? "/" : m_Current + "/") + file.name;
                    }
                }
            }
            send(response(id, 0));
            break;
        }
        case 0x43:
            send(response(id, 0, Bytes{1, 2, 3, 4}));
            break;
        case 0x30: {
            // Plays to the end at once: every second's position, then the
            // stop notification.
            const std::string name(reinterpret_cast<const char*>(payload.data()),
                                   strnlen(reinterpret_cast<const char*>(payload.data()), 12));
            send(response(id, 0));
            for (const SimFile& file : current) {
                if (file.shortName == name) {
                    // A play time of 3 sends positions 0, 1 and 2; the length itself is never sent
                    // as a position. m_Mutex is held throughout, so a test that calls folder()
                    // waits until the playback is over.
                    for (unsigned int second = 0; second < file.playTime; ++second) {
                        Bytes position;
                        appendU16(position, second);
                        send(notify(0xB1, position));
                    }
                }
            }
            send(notify(0xB0, Bytes()));
            break;
        }
        case 0x34: {
            // The recording gets an 8.3 name; its file appears at once.
            const std::string made = "REC0001.WAV";
            // This name has a one-byte count and one byte per character, unlike the two-byte units
            // that utf16Name reads. The length of 3 seconds given to the file below is also what
            // the 0x20 answer reports.
            std::string name(reinterpret_cast<const char*>(payload.data() + 1), payload[0]);
            current.push_back(SimFile{4, name, made, 3});
            send(response(id, 0, shortName(made.c_str())));
            break;
        }
        case 0x32:
            // The answer goes out before the stop notification, so the host handles the
            // notification with its request already answered.
            send(response(id, 0));
            send(notify(0xB0, Bytes()));
            break;
        case 0x20: {
            Bytes info = shortName(reinterpret_cast<const char*>(payload.data()));
            info.push_back(2);
            appendU32(info, 48000);
            info.push_back(24);
            appendU16(info, 3);
            send(response(id, 0, info));
            break;
        }
        default:
            // Requests without a case of their own succeed with no data.
            send(response(id, 0));
            break;
        }
    }

    void loop()
    {
        Bytes buffer;
        for (;;) {
            struct pollfd fds[2] = {{m_Master, POLLIN, 0}, {m_Stop[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                continue;
            }
            // The stop pipe is looked at first, so waiting input cannot hold up the destructor.
            if ((fds[1].revents & POLLIN) != 0) {
                return;
            }
            // A hang-up counts as well: it is what the terminal reports while its other end is
            // closed, and the read below then fails.
            if ((fds[0].revents & (POLLIN | POLLHUP)) == 0) {
                continue;
            }
            unsigned char bytes[512];
            const ssize_t n = ::read(m_Master, bytes, sizeof(bytes));
            if (n <= 0) {
                // The terminal end is not open yet (or closed again).
                struct pollfd stop = {m_Stop[0], POLLIN, 0};
                // Waits up to 5 ms on the stop pipe. This keeps the loop from spinning while the
                // hang-up lasts and still lets it end at once.
                if (::poll(&stop, 1, 5) > 0) {
                    return;
                }
                continue;
            }
            // Bytes are collected across reads, since a frame can arrive in pieces or several can
            // come together.
            buffer.insert(buffer.end(), bytes, bytes + n);
            for (;;) {
                // rpp_GetPacketPos also returns 0 when no frame is complete, and leaves both
                // values as they were. They must start from zero on each pass, or an old length
                // would pass for a new frame.
                uint32_t start = 0;
                uint32_t length = 0;
                if (buffer.empty() ||
                    rpp_GetPacketPos(&start, &length, buffer.data(), static_cast<uint32_t>(buffer.size())) != 0 ||
                    length == 0) {
                    break;
                }
                const Bytes frame(buffer.begin() + start, buffer.begin() + start + length);
                // Bytes in front of the frame go too: with 55 C0 01 C1 the frame starts at 1, is 3
                // long, and 4 bytes are dropped.
                buffer.erase(buffer.begin(), buffer.begin() + start + length);
                const Bytes packet = unframe(frame);
                // Acknowledgements from the host and frames that do not decode are passed over
                // without an answer.
                if (packet.size() >= 8 && packet[3] == RPP_TYPE_REQUEST) {
                    handle(packet[4], Bytes(packet.begin() + 8, packet.end()));
                }
            }
        }
    }

    int m_Master = -1;
    int m_Stop[2] = {-1, -1};
    std::string m_Path;
    std::thread m_Thread;
    // Guards the folders, the current path and the request list.
    std::mutex m_Mutex;
    std::mutex m_WriteMutex;
    std::map<std::string, std::vector<SimFile>> m_Folders;
    std::string m_Current = "/";
    std::vector<unsigned int> m_Requests;
    // The setters change these two without taking m_Mutex while the worker may be reading them,
    // hence atomics.
    std::atomic<bool> m_Mounted{false};
    std::atomic<unsigned int> m_Version{7};
};

}  // namespace RecPlayTest

#endif
