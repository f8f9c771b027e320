// What the console link's components make of a peer's messages: a bank
// folder's directory synchroniser with its file transferer, writing real
// files in a folder of its own, and a parameter synchroniser over the
// devctrl tests' small field in the serving role. Each input is a run of
// messages, each built by the encoders from the input's bytes (good and
// hostile names, pieces, associations, values) or taken raw with its
// header made to pass; the components answer and send as the multiplexer
// would let them, and time passes between messages. Beside memory safety:
// nothing appears, changes or goes outside the bank folder, and the bank
// folder holds plain files only.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../lib/devctrl/tests/DevctrlTestSupport.h"
#include "LinkFuzzSupport.h"
#include "MMS/Core/Field.h"
#include "comctrl/Core/comctrl_DirectorySynchronizeProtocol.h"
#include "comctrl/Core/comctrl_FileTransfererProtocol.h"
#include "comctrl/Core/comctrl_IPort.h"
#include "comctrl/Core/comctrl_MmsSynchronizerProtocol.h"
#include "comctrl/comctrl_DirectorySynchronizer.h"
#include "comctrl/comctrl_FileAccessor.h"
#include "comctrl/comctrl_FileTransferer.h"
#include "comctrl/comctrl_IDirSyncStrategy.h"
#include "comctrl/comctrl_MmsSynchronizer.h"
#include "dbgc/dbgc_stdapi.h"
#include "devctrl/devctrl_ReadwriteFacade.h"
#include "jlib/JVariant.h"
#include "jlib/jlib_log.h"

namespace {

typedef ComControl::FileTransfererProtocol Files;
typedef ComControl::DirectorySynchronizeProtocol Directories;
typedef ComControl::MmsSynchronizerProtocol ParameterMessages;

const unsigned int kCommands[] = {Files::kStartSend,
                                  Files::kStartSendAnswer,
                                  Files::kReqSend,
                                  Files::kReqSendAnswer,
                                  Files::kSend,
                                  Files::kSendAnswer,
                                  Files::kCancel,
                                  Files::kRemove,
                                  Directories::kStartDirSync,
                                  Directories::kStartDirSyncAnswer,
                                  Directories::kReqDirSync,
                                  Directories::kFinishDirSync,
                                  ParameterMessages::kAssociationBeginRequest,
                                  ParameterMessages::kAssociationTellParameter,
                                  ParameterMessages::kAssociationTellComplete,
                                  ParameterMessages::kAssociationTellCompleteAnswer,
                                  ParameterMessages::kAssociationTellParameterAnswer,
                                  ParameterMessages::kSetParameter,
                                  ParameterMessages::kSetParameterBlock,
                                  ParameterMessages::kAssociationEnd};

// A port that takes every send turn at once: the component's messages go nowhere.
class Sink : public ComControl::IPort {
public:
    unsigned int expandBufferSize(unsigned int) override { return 0; }
    unsigned int writeRequest(const char*) override
    {
        requested = true;
        return 0;
    }
    bool requested = false;
};

class SceneFilter : public ComControl::IDirSyncStrategy {
public:
    bool isSendFiltered(const char* file) override
    {
        const size_t n = file != nullptr ? std::strlen(file) : 0;
        return n < 5 || std::strcmp(file + n - 4, ".zqs") != 0;
    }
};

struct World {
    World()
    {
        char pattern[] = "/tmp/zq_fuzz_components_XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made == nullptr) {
            std::abort();
        }
        root = made;
        bank = root + "/bank";
        if (mkdir(bank.c_str(), 0755) != 0) {
            std::abort();
        }
        sentinel = root + "/outside.zqs";
        FILE* f = std::fopen(sentinel.c_str(), "wb");
        std::fputs("outside", f);
        std::fclose(f);
        if (accessor.initialize(1, bank.c_str(), 256) != 0 ||
            directory.initialize(true, nullptr, 0, 1) != 0 ||
            directory.registDirectory("SceneBankA", bank.c_str(), 101, 1, true, &filter) != 0 ||
            directory.transferer(0)->setAccessor("SceneBankA", &accessor, 1) != 0) {
            std::abort();
        }
        (void)directory.setPortName("DS_A");
        (void)directory.transferer(0)->setPortName("d000");
        (void)directory.setPort(&directoryPort);
        (void)directory.transferer(0)->setPort(&filePort);
    }

    ~World()
    {
        (void)directory.transferer(0)->setPort(nullptr);
        (void)directory.setPort(nullptr);
        const std::string command = "rm -rf '" + root + "'";
        (void)std::system(command.c_str());
    }

    // Every input starts with idle components, as after a new link.
    void reset()
    {
        (void)directory.transferer(0)->setPort(&filePort);
        (void)directory.setPort(&directoryPort);
    }

    // Nothing outside the bank but the bank and the sentinel; plain files inside.
    void check() const
    {
        DIR* dir = opendir(root.c_str());
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != ".." && name != "bank" && name != "outside.zqs") {
                std::abort();
            }
        }
        closedir(dir);
        FILE* f = std::fopen(sentinel.c_str(), "rb");
        char text[16] = {0};
        if (f == nullptr || std::fread(text, 1, sizeof(text), f) != 7 || std::strcmp(text, "outside") != 0) {
            std::abort();
        }
        std::fclose(f);
        dir = opendir(bank.c_str());
        while (dirent* entry = readdir(dir)) {
            struct stat attributes;
            const std::string name = entry->d_name;
            if (name == "." || name == "..") {
                continue;
            }
            if (lstat((bank + "/" + name).c_str(), &attributes) != 0 || !S_ISREG(attributes.st_mode) ||
                name[0] == '.' || name.find('\\') != std::string::npos) {
                std::abort();
            }
        }
        closedir(dir);
    }

    std::string root;
    std::string bank;
    std::string sentinel;
    SceneFilter filter;
    ComControl::FileAccessor accessor;
    ComControl::DirectorySynchronizer directory;
    Sink directoryPort;
    Sink filePort;
};

// A parameter synchroniser in the serving role over a small field, made
// afresh for every input: the tree keeps its memories by offsets, which
// the leak check could not follow inside a long-lived object.
struct Parameters {
    Parameters() : field(devctrltest::makeField())
    {
        if (!field) {
            std::abort();
        }
        facade.reset(new DeviceControl::ReadwriteFacade(field.get(), 0x100));
        (void)facade->subscribe(0, 1, false);
        (void)mms.initialize(true, nullptr);
        (void)mms.setPortName("MMIX");
        (void)mms.setFacade("Mix", facade.get(), nullptr, 0, 240);
        (void)mms.setPort(&port);
    }
    ~Parameters()
    {
        (void)mms.setPort(nullptr);
        facade.reset();
    }

    std::unique_ptr<MMS::Field> field;
    std::unique_ptr<DeviceControl::ReadwriteFacade> facade;
    ComControl::MmsSynchronizer mms;
    Sink port;
};

// One message to a component, then its send turns while it has more.
void deliver(ComControl::UnitComponent& component, ComControl::IPort& port, const linkfuzz::Message& m)
{
    std::vector<unsigned char> output(4096);
    unsigned int length = 0;
    unsigned char flags = 0;
    const unsigned int result =
        component.event(output.data(), static_cast<unsigned int>(output.size()), &length, m.data(), m.size(), &flags);
    if (length > output.size()) {
        std::abort();
    }
    (void)result;
    Sink& sink = static_cast<Sink&>(port);
    if ((flags & ComControl::kPortFlagMore) == 0 && !sink.requested) {
        return;
    }
    sink.requested = false;
    for (int turn = 0; turn < 64; ++turn) {
        length = 0;
        flags = 0;
        (void)component.event(output.data(), static_cast<unsigned int>(output.size()), &length, nullptr, 0, &flags);
        if (length > output.size()) {
            std::abort();
        }
        if ((flags & ComControl::kPortFlagMore) == 0) {
            break;
        }
    }
}


// Reads the input a byte or a run at a time; zeros past its end.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}
    bool more() const { return m_At < m_Size; }
    unsigned int u8() { return m_At < m_Size ? m_Data[m_At++] : 0; }
    unsigned int u16() { return u8() << 8 | u8(); }
    std::string text(size_t most)
    {
        const size_t n = std::min<size_t>(u8() % (most + 1), m_Size - std::min(m_At, m_Size));
        std::string t(reinterpret_cast<const char*>(m_Data + m_At), n);
        m_At += n;
        return std::string(t.c_str());
    }
    std::vector<unsigned char> run(size_t n)
    {
        n = std::min(n, m_Size - std::min(m_At, m_Size));
        std::vector<unsigned char> r(m_Data + m_At, m_Data + m_At + n);
        m_At += n;
        return r;
    }

private:
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_At = 0;
};

// A file name a peer might send: good ones, hostile ones, or any bytes.
std::string fileName(Bytes& in)
{
    static const char* const names[] = {"s001.zqs", "s002.zqs",   "../up.zqs",  "a/b.zqs",   ".hidden.zqs",
                                        "x.txt",    "TMP000d000", "TMP000_s.zqs", "..",      "a\\b.zqs"};
    const unsigned int pick = in.u8();
    if (pick < 200) {
        return names[pick % (sizeof(names) / sizeof(names[0]))];
    }
    return in.text(24);
}

// A message built by the encoders from the input, so that the deep paths
// are reached; the raw form reaches the rest.
std::vector<unsigned char> built(Bytes& in, unsigned int& target, unsigned int& follow)
{
    follow = 0;
    std::vector<unsigned char> m(4096);
    unsigned int length = 0;
    unsigned char* b = m.data();
    const unsigned int n = static_cast<unsigned int>(m.size());
    const char* bank = in.u8() < 240 ? "SceneBankA" : "Other";
    const unsigned int kind = in.u8() % 13;
    target = kind < 6 ? 0x02 : (kind < 8 ? 0x04 : 0x01);
    const std::string file = fileName(in);
    switch (kind) {
    case 0:
        (void)Files::Encode_StartSend(b, n, &length, bank, file.c_str(), in.u8() < 128 ? in.u8() : in.u16(), in.u8());
        break;
    case 1: {
        const unsigned int offset = in.u16();
        const std::vector<unsigned char> piece = in.run(in.u8() * 8);
        (void)Files::Encode_Send(b, n, &length, bank, file.c_str(), offset, piece.empty() ? nullptr : piece.data(),
                                 static_cast<unsigned int>(piece.size()), (in.u8() & 1) != 0, 3);
        break;
    }
    case 2:
        (void)Files::Encode_ReqSend(b, n, &length, bank, file.c_str(), 3);
        break;
    case 3:
        (void)Files::Encode_Remove(b, n, &length, bank, file.c_str(), 3);
        break;
    case 4:
        (void)Files::Encode_Cancel(b, n, &length, bank, file.c_str(), 3);
        break;
    case 5: {
        const unsigned int answer = in.u8() < 128 ? 0 : 0x80000000u | in.u16();
        (void)Files::Encode_SendAnswer(b, n, &length, bank, file.c_str(), in.u16(), in.u16(), 3, answer);
        break;
    }
    case 6:
        (void)Directories::Encode_StartDirSync(b, n, &length, bank, 3);
        break;
    case 7:
        (void)Directories::Encode_FinishDirSync(b, n, &length, bank, 3);
        break;
    case 8:
        (void)ParameterMessages::Encode_AssociationBeginRequest(b, n, in.u8() < 200 ? "Mix" : "Other",
                                                                (in.u8() & 1) != 0, &length);
        break;
    case 9:
        (void)ParameterMessages::Encode_AssociationTellComplete(b, n, &length);
        break;
    case 12: {
        // A whole small file: its StartSend, then its one piece.
        const std::vector<unsigned char> piece = in.run(in.u8());
        (void)Files::Encode_StartSend(b, n, &length, bank, file.c_str(), static_cast<unsigned int>(piece.size()), 3);
        unsigned int second = 0;
        (void)Files::Encode_Send(b + length, n - length, &second, bank, file.c_str(), 0,
                                 piece.empty() ? nullptr : piece.data(), static_cast<unsigned int>(piece.size()),
                                 true, 3);
        follow = length;
        length += second;
        target = 0x02;
        break;
    }
    default: {
        const unsigned int depth = in.u8() % 4;
        unsigned int nodes[5] = {in.u8() % 3, in.u8() % 3, in.u8() % 3, 0, 0};
        unsigned int channels[5] = {in.u8() % 5, in.u8() % 3, 0, 0, 0};
        const JVariant value = in.u8() < 128 ? JVariant(static_cast<int>(in.u16()) - 32768) : JVariant("Ch", 3);
        const char* root = in.u8() < 200 ? "Mixing" : "";
        (void)ParameterMessages::Encode_SetParameter(b, n, value, 160 + in.u8() % 2, "Mix", root, nullptr, nodes,
                                                     channels, depth, &length);
        break;
    }
    }
    m.resize(length);
    return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool quiet = (dbgSetDbgMode(0), true);
    (void)quiet;
    static World world;
    if (size > 16384) {
        return 0;
    }
    world.reset();
    Parameters parameters;
    Bytes in(data, size);
    while (in.more()) {
        std::vector<unsigned char> bytes;
        unsigned int target = 0;
        unsigned int command = 0;
        unsigned int follow = 0;
        const unsigned int mode = in.u8();
        if (mode < 160) {
            bytes = built(in, target, follow);
        } else {
            bytes = in.run(in.u8() * 16u + 9u);
            command = bytes.size() > 5 ? kCommands[bytes[5] % (sizeof(kCommands) / sizeof(kCommands[0]))] : 0;
            target = command >> 16;
        }
        if (follow > 0) {
            // Two messages: the first goes alone.
            const linkfuzz::Message first(bytes.data(), follow, 0);
            deliver(*world.directory.transferer(0), world.filePort, first);
            bytes.erase(bytes.begin(), bytes.begin() + follow);
        }
        const linkfuzz::Message m(bytes.data(), bytes.size(), command);
        switch (target) {
        case 0x02:
            deliver(*world.directory.transferer(0), world.filePort, m);
            break;
        case 0x04:
            deliver(world.directory, world.directoryPort, m);
            break;
        default:
            deliver(parameters.mms, parameters.port, m);
            break;
        }
        // Time passes: transfers and associations may run out of it.
        const unsigned int elapsed = in.u8() * 50u;
        (void)world.directory.periodicHandle(elapsed);
        (void)parameters.mms.periodicHandle(elapsed);
        world.check();
    }
    return 0;
}
