/*
 * Acts as the far end of a recorder connection on a comm port and answers requests from a real
 * folder. Received bytes collect in m_In until they hold a whole SLIP frame; handle() then
 * acknowledges the request, carries it out on disk or through libsndfile, and replies with send(),
 * which queues in m_Out for flush(). Items are addressed by short names, which resolve through the
 * map that entries() rebuilds, so a change of folder has to be followed by a new listing. m_Mutex
 * is recursive because handle() holds it while calling methods that lock it again.
 */
#include "platform/RecorderModule/RecorderModuleStandIn.h"

#include "RecPlay/Core/RecPlayPacket.h"
#include "RecPlay/Core/RecPlayStringConverter.h"

#include <sndfile.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace PLATFORM {

namespace {

// High byte first; bits above the lower 16 are dropped.
void putU16(std::vector<uint8_t>& to, unsigned int v)
{
    to.push_back(static_cast<uint8_t>(v >> 8));
    to.push_back(static_cast<uint8_t>(v));
}

// 48000, which is 0x0000BB80, goes out as 00 00 BB 80.
void putU32(std::vector<uint8_t>& to, unsigned int v)
{
    putU16(to, v >> 16);
    putU16(to, v & 0xFFFF);
}

// Reads a zero-padded field; a name that fills the whole width has no terminator, hence strnlen. A
// payload that is too short gives an empty string, which realPath() will not find.
std::string fixedText(const std::vector<uint8_t>& payload, size_t offset, size_t width)
{
    if (payload.size() < offset + width) {
        return std::string();
    }
    const char* text = reinterpret_cast<const char*>(payload.data() + offset);
    return std::string(text, strnlen(text, width));
}

// A counted name of big-endian units, the count being 8 or 16 bits wide.
std::string countedName(const std::vector<uint8_t>& payload, size_t& offset, bool wide)
{
    if (offset + (wide ? 2 : 1) > payload.size()) {
        return std::string();
    }
    unsigned int count = payload[offset++];
    if (wide) {
        count = (count << 8) | payload[offset++];
    }
    std::vector<uint8_t> units;
    // Stops at the end of the payload if the count promises more. The offset is the caller's, so a
    // second call continues with the next name.
    for (unsigned int i = 0; i < count && offset + 1 < payload.size(); ++i, offset += 2) {
        units.push_back(payload[offset]);
        units.push_back(payload[offset + 1]);
    }
    std::string name;
    (void)RecPlay::RecPlayStringConverter::utf16to8(name, units.data(), static_cast<uint32_t>(units.size() / 2),
                                                    RecPlay::UTF16_BE);
    return name;
}

bool isWav(const std::string& name)
{
    if (name.size() < 4) {
        return false;
    }
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".wav";
}

// The 8.3 name of the n-th entry of a folder.
std::string shortNameFor(const std::string& name, size_t n, bool folder)
{
    std::string base = name;
    std::string ext;
    const size_t dot = name.rfind('.');
    if (!folder && dot != std::string::npos && dot > 0) {
        base = name.substr(0, dot);
        ext = name.substr(dot + 1, 3);
    }
    std::string clean;
    for (unsigned char c : base) {
        if (std::isalnum(c)) {
            clean.push_back(static_cast<char>(std::toupper(c)));
        }
    }
    for (char& c : ext) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // "Session 12.wav" as third entry becomes SESSI~3.WAV. Five characters, the tilde, two digits,
    // the dot and three more come to 12, the width of the name field in the packets.
    std::string made = clean.substr(0, 5) + "~" + std::to_string(n % 100);
    return ext.empty() ? made : made + "." + ext;
}

}  // namespace

// Takes over the port, which the destructor deletes; a null port is allowed and leaves an object
// that sends nothing. The value -1 means that no hang and no detach is planned.
RecorderModuleStandIn::RecorderModuleStandIn(COMM::ICommPort* port, uint32_t firmwareVersion)
    : m_pPort(port), m_FirmwareVersion(firmwareVersion), m_pRecording(nullptr), m_RecordRate(0),
      m_RecordChannels(0), m_DetachAfter(-1), m_Answering(true), m_HangAt(-1),
      m_Watch(0)
{
    if (m_pPort != nullptr) {
        (void)m_pPort->setObserver(*this);
        (void)m_pPort->open(0, 115200);
    }
}

RecorderModuleStandIn::~RecorderModuleStandIn()
{
    // Comes first: once removeStream() has returned, mountPointChanged() can no longer run on this
    // object.
    if (m_Watch != 0) {
        (void)DirChangeNotifier::instance().removeStream(m_Watch);
    }
    if (m_pPort != nullptr) {
        (void)m_pPort->close();
        delete m_pPort;
    }
    closeRecording();
}

bool RecorderModuleStandIn::isOpen() const
{
    return m_pPort != nullptr && m_pPort->isOpened();
}

void RecorderModuleStandIn::send(uint8_t type, uint8_t id, const Bytes& payload)
{
    Bytes packet(8 + payload.size());
    T_RPP_HEADER header;
    (void)rpp_MakeHeader(&header, type, id, static_cast<uint16_t>(payload.size()));
    (void)rpp_EncodeHeader(packet.data(), 8, &header);
    std::copy(payload.begin(), payload.end(), packet.begin() + 8);
    // Escaping can double each byte, and an end mark may stand on both sides: 11 bytes need up to
    // 24.
    Bytes frame(2 * packet.size() + 2);
    uint32_t length = 0;
    if (rpp_EncodeSlip(frame.data(), static_cast<uint32_t>(frame.size()), &length, packet.data(),
                       static_cast<uint32_t>(packet.size())) != 0) {
        return;
    }
    // Held across the insert and the flush so that frames from several threads do not mix.
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    m_Out.insert(m_Out.end(), frame.begin(), frame.begin() + length);
    flush();
}

// The result byte leads the payload: 0 for success, 1 for failure, as handle() uses it.
void RecorderModuleStandIn::sendResponse(uint8_t id, uint8_t result, const Bytes& data)
{
    Bytes payload{result};
    payload.insert(payload.end(), data.begin(), data.end());
    send(RPP_TYPE_RESPONSE, id, payload);
}

void RecorderModuleStandIn::flush()
{
    // The port takes a limited amount at a time; the rest goes when it
    // reports that it wrote what it had.
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    while (!m_Out.empty() && m_pPort != nullptr) {
        const size_t n = std::min<size_t>(m_Out.size(), 256);
        const Bytes chunk(m_Out.begin(), m_Out.begin() + static_cast<long>(n));
        unsigned int sent = 0;
        if (m_pPort->sendRaw(chunk.data(), static_cast<unsigned int>(n), sent) != 0) {
            // A refused chunk stays at the head of m_Out and is offered again by onCommPortSent()
            // or the next send().
            return;
        }
        m_Out.erase(m_Out.begin(), m_Out.begin() + static_cast<long>(n));
    }
}

void RecorderModuleStandIn::powerUp()
{
    send(RPP_TYPE_NOTIFY, 0x80, Bytes{1});
}

void RecorderModuleStandIn::attach(const std::string& folder)
{
    {
        // The folder is in place before the notification goes out, so a request that it provokes
        // already finds the medium mounted.
        std::lock_guard<std::recursive_mutex> lock(m_Mutex);
        m_Root = folder;
        m_Current.clear();
        (void)entries(m_Current);
    }
    send(RPP_TYPE_NOTIFY, 0x81, Bytes{0x01});
}

void RecorderModuleStandIn::detach()
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_Mutex);
        closeRecording();
        m_Root.clear();
        m_Current.clear();
        // With the numbering forgotten as well, the next attach hands out short names from 1
        // again.
        m_ShortNames.clear();
        m_Assigned.clear();
        m_Counters.clear();
    }
    send(RPP_TYPE_NOTIFY, 0x81, Bytes{0x00});
}

// Runs as a notifier callback, with the notifier's lock held and m_Mutex taken inside it. Code
// that holds m_Mutex must therefore not call into the notifier, or the two locks could be taken in
// opposite order.
void RecorderModuleStandIn::mountPointChanged(void* self)
{
    RecorderModuleStandIn* module = static_cast<RecorderModuleStandIn*>(self);
    std::error_code error;
    // The callback tells of any change in the parent, so presence is compared with the known state
    // and just a transition acts.
    const bool present = fs::is_directory(module->m_WatchedPath, error);
    bool mounted = false;
    {
        std::lock_guard<std::recursive_mutex> lock(module->m_Mutex);
        mounted = !module->m_Root.empty();
    }
    if (present && !mounted) {
        module->attach(module->m_WatchedPath);
    } else if (!present && mounted) {
        module->detach();
    }
}

uint32_t RecorderModuleStandIn::watchMountPoint(const std::string& parent, const std::string& name)
{
    // Set before the registration, since the callback may read it on the reader thread right away.
    // A folder that is already there is not attached by this call; that waits for the first
    // callback.
    m_WatchedPath = parent + "/" + name;
    return DirChangeNotifier::instance().addStream(parent.c_str(), &RecorderModuleStandIn::mountPointChanged, this,
                                                   &m_Watch);
}

void RecorderModuleStandIn::closeRecording()
{
    // The pointer is cleared, so closing twice does no harm. sf_close also completes the file's
    // header.
    if (m_pRecording != nullptr) {
        (void)sf_close(static_cast<SNDFILE*>(m_pRecording));
        m_pRecording = nullptr;
    }
}

// With 2, the listing sends two records and is then cut off by a detach. The folder needs more
// entries than that; otherwise the listing ends normally and the count stays set for the next one.
void RecorderModuleStandIn::detachDuringNextListing(unsigned int records)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    m_DetachAfter = static_cast<int>(records);
}

void RecorderModuleStandIn::recordSeconds(unsigned int seconds)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    if (m_pRecording == nullptr) {
        return;
    }
    // One second of interleaved samples: 48000 Hz in stereo gives 96000 ints, while sf_writef_int
    // is told 48000 frames.
    std::vector<int> silence(static_cast<size_t>(m_RecordRate) * m_RecordChannels, 0);
    for (unsigned int s = 0; s < seconds; ++s) {
        (void)sf_writef_int(static_cast<SNDFILE*>(m_pRecording), silence.data(), m_RecordRate);
    }
    Bytes position;
    putU16(position, seconds);
    send(RPP_TYPE_NOTIFY, 0xB1, position);
}

void RecorderModuleStandIn::hangAtNext(uint8_t command)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    // Takes effect in handle() when that command arrives; that request and later ones are dropped,
    // not queued, until answerAgain().
    m_HangAt = command;
}

bool RecorderModuleStandIn::isHung()
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    return !m_Answering;
}

void RecorderModuleStandIn::answerAgain()
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    m_HangAt = -1;
    m_Answering = true;
}

std::vector<uint8_t> RecorderModuleStandIn::firmwareImage()
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    return m_Firmware;
}

std::vector<std::vector<uint8_t>> RecorderModuleStandIn::mobileDeviceData()
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    return m_MobileData;
}

std::vector<RecorderModuleStandIn::Entry> RecorderModuleStandIn::entries(const std::string& path)
{
    std::vector<Entry> list;
    // Needs m_Mutex. The map describes the folder listed last, so earlier short names stop
    // resolving here.
    m_ShortNames.clear();
    if (m_Root.empty()) {
        return list;
    }
    std::vector<fs::directory_entry> found;
    std::error_code error;
    for (const fs::directory_entry& item : fs::directory_iterator(m_Root + path, error)) {
        found.push_back(item);
    }
    // Directory iteration has no fixed order; sorting makes the numbers repeatable.
    std::sort(found.begin(), found.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
    for (const fs::directory_entry& item : found) {
        const std::string name = item.path().filename().string();
        const bool folder = item.is_directory(error);
        const std::string full = m_Root + path + "/" + name;
        // A path keeps the short name it got first. A.wav and B.wav become A~1.WAV and B~2.WAV; an
        // Aa.wav added later gets AA~3.WAV although it sorts between them.
        auto assigned = m_Assigned.find(full);
        if (assigned == m_Assigned.end()) {
            assigned = m_Assigned.emplace(full, shortNameFor(name, ++m_Counters[m_Root + path], folder)).first;
        }
        const std::string shortName = assigned->second;
        m_ShortNames[shortName] = name;
        list.push_back(Entry{name, shortName, folder});
    }
    return list;
}

RecorderModuleStandIn::Bytes RecorderModuleStandIn::shortNameField(const std::string& name)
{
    std::string shortName;
    // A fresh listing gives a newly made or renamed item its short name. An unknown name yields
    // twelve zero bytes.
    for (const Entry& entry : entries(m_Current)) {
        if (entry.name == name) {
            shortName = entry.shortName;
        }
    }
    Bytes field(12, 0);
    std::memcpy(field.data(), shortName.data(), std::min<size_t>(12, shortName.size()));
    return field;
}

std::string RecorderModuleStandIn::realPath(const std::string& shortName)
{
    auto it = m_ShortNames.find(shortName);
    return it != m_ShortNames.end() ? m_Root + m_Current + "/" + it->second : std::string();
}

RecorderModuleStandIn::Bytes RecorderModuleStandIn::record(const Entry& entry)
{
    const bool song = !entry.folder && isWav(entry.name);
    Bytes r{static_cast<uint8_t>(entry.folder ? 2 : (song ? 4 : 3))};
    // UTF-16 takes no more units than UTF-8 takes bytes, and one extra unit stays zero as the end
    // mark for the loop below.
    std::vector<uint8_t> units((entry.name.size() + 1) * 2, 0);
    (void)RecPlay::RecPlayStringConverter::utf8to16(units.data(), static_cast<uint32_t>(units.size()),
                                                    entry.name.c_str(), static_cast<uint32_t>(entry.name.size()));
    size_t count = 0;
    while (count * 2 + 1 < units.size() && (units[count * 2] != 0 || units[count * 2 + 1] != 0)) {
        ++count;
    }
    count = std::min<size_t>(count, 255);
    r.push_back(static_cast<uint8_t>(count));
    r.insert(r.end(), units.begin(), units.begin() + static_cast<long>(count * 2));
    Bytes shortField(12, 0);
    std::memcpy(shortField.data(), entry.shortName.data(), std::min<size_t>(12, entry.shortName.size()));
    r.insert(r.end(), shortField.begin(), shortField.end());
    // These bytes are the same for each item and are not read from the file.
    r.insert(r.end(), {0x07, 0xE8, 3, 9, 14, 5, 30});
    if (song) {
        SF_INFO info = {};
        SNDFILE* file = sf_open((m_Root + m_Current + "/" + entry.name).c_str(), SFM_READ, &info);
        // A file that cannot be opened has rate 0, which also guards the division. Seconds are
        // whole: 120000 frames at 48000 Hz give 2.
        const unsigned int rate = file != nullptr ? static_cast<unsigned int>(info.samplerate) : 0;
        const unsigned int seconds = rate != 0 ? static_cast<unsigned int>(info.frames / rate) : 0;
        const int subtype = info.format & SF_FORMAT_SUBMASK;
        const uint8_t bits = subtype == SF_FORMAT_PCM_24 ? 24 : (subtype == SF_FORMAT_PCM_32 ? 32 : 16);
        if (file != nullptr) {
            (void)sf_close(file);
        }
        r.insert(r.end(), {0, 0, 0, 0});  // title and artist: none
        putU16(r, seconds);
        r.push_back(static_cast<uint8_t>(info.channels));
        putU32(r, rate);
        r.push_back(bits);
        r.push_back(0);
    }
    return r;
}

void RecorderModuleStandIn::handle(uint8_t id, const Bytes& payload)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    // The request that triggers the hang is itself left without even an acknowledgement.
    if (id == m_HangAt) {
        m_HangAt = -1;
        m_Answering = false;
    }
    if (!m_Answering) {
        return;
    }
    send(RPP_TYPE_ACK, id, Bytes());
    const bool mounted = !m_Root.empty();
    std::error_code error;
    switch (id) {
    case 0x40: {
        Bytes words;
        putU32(words, 1);
        putU32(words, m_FirmwareVersion);
        sendResponse(id, 0, words);
        break;
    }
    case 0x05:
        sendResponse(id, 0, Bytes{static_cast<uint8_t>(mounted ? 1 : 0)});
        break;
    case 0x06:
        sendResponse(id, 0, Bytes{0});
        break;
    case 0x56:
        sendResponse(id, 0, Bytes{0x01});
        break;
    case 0x04: {
        struct statvfs vfs = {};
        if (!mounted || ::statvfs(m_Root.c_str(), &vfs) != 0) {
            sendResponse(id, 1);
            break;
        }
        // f_blocks counts in units of f_frsize; 1000000 blocks of 4096 bytes become 4000000 KiB.
        // Larger values are capped to what 32 bits hold.
        const unsigned long long unit = vfs.f_frsize;
        const unsigned long long total = vfs.f_blocks * unit / 1024;
        const unsigned long long used = (vfs.f_blocks - vfs.f_bfree) * unit / 1024;
        Bytes info{'F', 'A', 'T', '3', '2', 0, 0, 0};
        putU32(info, static_cast<unsigned int>(std::min<unsigned long long>(used, 0xFFFFFFFFu)));
        putU32(info, static_cast<unsigned int>(std::min<unsigned long long>(total, 0xFFFFFFFFu)));
        putU32(info, static_cast<unsigned int>(unit));
        info.push_back(0x01);
        sendResponse(id, 0, info);
        break;
    }
    case 0x02: {
        Bytes label(11, 0);
        const std::string name = fs::path(m_Root).filename().string();
        for (size_t i = 0; i < name.size() && i < 11; ++i) {
            label[i] = static_cast<uint8_t>(std::toupper(static_cast<unsigned char>(name[i])));
        }
        sendResponse(id, mounted ? 0 : 1, label);
        break;
    }
    case 0x10: {
        // One record per response; an empty one ends the listing.
        int left = m_DetachAfter;
        for (const Entry& entry : entries(m_Current)) {
            if (left == 0) {
                // Cleared so that the next listing runs through. The return skips the closing
                // empty response, so the listing breaks off, followed by the detach notification.
                m_DetachAfter = -1;
                detach();
                return;
            }
            if (left > 0) {
                --left;
            }
            sendResponse(id, 0, record(entry));
        }
        sendResponse(id, 0);
        break;
    }
    case 0x11:
    case 0x15: {
        size_t offset = 0;
        // Both commands rename; 0x11 has 8-bit counts and 0x15 16-bit ones. The old name must be
        // read first, as that moves the offset to the new one.
        const std::string oldName = countedName(payload, offset, id == 0x15);
        const std::string newName = countedName(payload, offset, id == 0x15);
        const std::string folder = m_Root + m_Current + "/";
        fs::rename(folder + oldName, folder + newName, error);
        if (!mounted || error) {
            sendResponse(id, 1);
            break;
        }
        sendResponse(id, 0, shortNameField(newName));
        break;
    }
    case 0x12:
    case 0x14: {
        const std::string path = realPath(fixedText(payload, 0, 12));
        // fs::remove deletes a file or an empty folder; a folder with content gives an error and
        // result 1.
        const bool removed = !path.empty() && fs::remove(path, error) && !error;
        (void)entries(m_Current);
        sendResponse(id, removed ? 0 : 1);
        break;
    }
    case 0x13: {
        size_t offset = 0;
        const std::string name = countedName(payload, offset, true);
        const bool made = mounted && fs::create_directory(m_Root + m_Current + "/" + name, error) && !error;
        sendResponse(id, made ? 0 : 1, shortNameField(name));
        break;
    }
    case 0x16: {
        const std::string name = fixedText(payload, 0, 12);
        if (name == "..") {
            // /A/B becomes /A, /A becomes empty, which is the root, and .. at the root stays
            // there.
            const size_t slash = m_Current.rfind('/');
            m_Current = slash == std::string::npos ? std::string() : m_Current.substr(0, slash);
        } else {
            auto it = m_ShortNames.find(name);
            if (it == m_ShortNames.end()) {
                sendResponse(id, 1);
                break;
            }
            m_Current += "/" + it->second;
        }
        (void)entries(m_Current);
        sendResponse(id, 0);
        break;
    }
    case 0x20: {
        const std::string shortName = fixedText(payload, 0, 12);
        SF_INFO info = {};
        const std::string path = realPath(shortName);
        SNDFILE* file = path.empty() ? nullptr : sf_open(path.c_str(), SFM_READ, &info);
        if (file == nullptr) {
            sendResponse(id, 1);
            break;
        }
        (void)sf_close(file);
        // Reading 12 bytes is covered: a shorter payload gives an empty short name, which has been
        // turned away above.
        Bytes data(payload.begin(), payload.begin() + 12);
        data.push_back(static_cast<uint8_t>(info.channels));
        putU32(data, static_cast<unsigned int>(info.samplerate));
        const int subtype = info.format & SF_FORMAT_SUBMASK;
        data.push_back(subtype == SF_FORMAT_PCM_24 ? 24 : (subtype == SF_FORMAT_PCM_32 ? 32 : 16));
        putU16(data, info.samplerate != 0 ? static_cast<unsigned int>(info.frames / info.samplerate) : 0);
        sendResponse(id, 0, data);
        break;
    }
    case 0x30: {
        const std::string path = realPath(fixedText(payload, 0, 12));
        SF_INFO info = {};
        SNDFILE* file = path.empty() ? nullptr : sf_open(path.c_str(), SFM_READ, &info);
        if (file == nullptr) {
            sendResponse(id, 1);
            break;
        }
        (void)sf_close(file);
        sendResponse(id, 0);
        // Plays at once to the end: each second's position, then the stop.
        const unsigned int seconds = info.samplerate != 0 ? static_cast<unsigned int>(info.frames / info.samplerate) : 0;
        // A file of three seconds sends 0, 1 and 2; one shorter than a second goes straight to the
        // stop.
        for (unsigned int s = 0; s < seconds; ++s) {
            Bytes position;
            putU16(position, s);
            send(RPP_TYPE_NOTIFY, 0xB1, position);
        }
        send(RPP_TYPE_NOTIFY, 0xB0, Bytes());
        break;
    }
    case 0x32:
        // Closed before the reply, so the file is complete when the other side hears of it.
        closeRecording();
        sendResponse(id, 0);
        send(RPP_TYPE_NOTIFY, 0xB0, Bytes());
        break;
    case 0x34: {
        // Expects a count byte, the name and 8 more bytes: 14 for a name of 5. The count is tested
        // for presence first, since payload[0] is read in the same condition.
        if (!mounted || payload.empty() || payload.size() < 1u + payload[0] + 8u) {
            sendResponse(id, 1);
            break;
        }
        const std::string name(reinterpret_cast<const char*>(payload.data() + 1), payload[0]);
        size_t at = 1 + payload[0];
        const unsigned int channels = payload[at];
        const unsigned int rate = (unsigned(payload[at + 1]) << 24) | (unsigned(payload[at + 2]) << 16) |
                                  (unsigned(payload[at + 3]) << 8) | payload[at + 4];
        const unsigned int bits = payload[at + 5];
        SF_INFO info = {};
        info.samplerate = static_cast<int>(rate);
        info.channels = static_cast<int>(channels);
        // Depths other than 24 and 32 are recorded as 16 bits.
        info.format = SF_FORMAT_WAV | (bits == 24 ? SF_FORMAT_PCM_24 : (bits == 32 ? SF_FORMAT_PCM_32 : SF_FORMAT_PCM_16));
        closeRecording();
        m_pRecording = sf_open((m_Root + m_Current + "/" + name).c_str(), SFM_WRITE, &info);
        if (m_pRecording == nullptr || name.find('/') != std::string::npos) {
            closeRecording();
            sendResponse(id, 1);
            break;
        }
        m_RecordRate = rate;
        m_RecordChannels = channels;
        // shortNameField() lists the folder, so the file must have been created by now.
        sendResponse(id, 0, shortNameField(name));
        break;
    }
    case 0x42:
        // Blocks are appended in order of arrival without their first 6 bytes.
        if (payload.size() >= 6) {
            m_Firmware.insert(m_Firmware.end(), payload.begin() + 6, payload.end());
        }
        sendResponse(id, 0);
        break;
    case 0x43:
        sendResponse(id, 0, Bytes{1, 0, 0, 0});
        break;
    case 0x52: {
        // Data for the mobile device: its count, then the bytes.
        const size_t count = payload.size() >= 2 ? static_cast<size_t>(payload[0]) << 8 | payload[1] : 0;
        // A count larger than the data is refused; bytes beyond the count are ignored.
        if (payload.size() < 2 + count) {
            sendResponse(id, 1);
            break;
        }
        m_MobileData.emplace_back(payload.begin() + 2, payload.begin() + 2 + static_cast<long>(count));
        sendResponse(id, 0);
        break;
    }
    default:
        // Commands not handled above are answered as a success without data.
        sendResponse(id, 0);
        break;
    }
}

unsigned int RecorderModuleStandIn::onCommPortSent(unsigned int)
{
    flush();
    return 0;
}

unsigned int RecorderModuleStandIn::onCommPortReceived(unsigned int)
{
    if (m_pPort == nullptr) {
        return 0;
    }
    uint8_t bytes[512];
    unsigned int received = 0;
    if (m_pPort->receiveRaw(bytes, sizeof(bytes), received) != 0) {
        return 0;
    }
    // A frame may arrive in pieces, so bytes are kept between calls; the loop then takes out as
    // many whole frames as there are.
    m_In.insert(m_In.end(), bytes, bytes + received);
    for (;;) {
        uint32_t start = 0;
        uint32_t length = 0;
        if (m_In.empty() || rpp_GetPacketPos(&start, &length, m_In.data(), static_cast<uint32_t>(m_In.size())) != 0 ||
            length == 0) {
            break;
        }
        const Bytes frame(m_In.begin() + start, m_In.begin() + start + length);
        m_In.erase(m_In.begin(), m_In.begin() + start + length);
        Bytes packet(frame.size());
        uint32_t packetLength = 0;
        T_RPP_HEADER header;
        // Damaged packets and those that are not requests are dropped without a reply.
        if (rpp_DecodeSlip(packet.data(), static_cast<uint32_t>(packet.size()), &packetLength, frame.data(),
                           static_cast<uint32_t>(frame.size())) != 0 ||
            rpp_DecodeHeader(&header, packet.data(), packetLength) != 0 || header.type != RPP_TYPE_REQUEST) {
            continue;
        }
        handle(header.command, Bytes(packet.begin() + 8, packet.begin() + packetLength));
    }
    return 0;
}

unsigned int RecorderModuleStandIn::onCommPortTriggered(unsigned int, unsigned int)
{
    return 0;
}

}  // namespace PLATFORM
