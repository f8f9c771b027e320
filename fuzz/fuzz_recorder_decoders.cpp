// Every decoder of the recorder's commands on arbitrary payloads, above all
// the file list: no decoder reads past its payload, and the folder cache
// keeps no entry whose name leaves its folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "RecPlay/Core/RecPlayCommands.h"
#include "RecPlay/Core/RecPlayData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 4096) {
        return 0;
    }
    static RecPlay::RecPlayCommandHolder holder;
    RecPlay::RecPlayData state(nullptr, 150);
    // The first byte picks a command, the second the result; the rest is
    // the payload, copied so that a read past it shows.
    static const unsigned char kIds[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x10, 0x10, 0x10, 0x11, 0x12,
                                         0x13, 0x14, 0x15, 0x16, 0x20, 0x22, 0x30, 0x31, 0x32, 0x33, 0x34,
                                         0x40, 0x43, 0x50, 0x51, 0x56, 0x70, 0x7F, 0x81, 0x82, 0xB0, 0xB1,
                                         0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xF0};
    const unsigned char id = kIds[data[0] % sizeof(kIds)];
    const unsigned char result = data[1] < 0xF0 ? 0 : data[1];
    RecPlay::IRecPlayCommand* command = holder.get(id);
    if (command == nullptr) {
        std::abort();
    }
    std::vector<unsigned char> payload(data + 2, data + size);
    payload.shrink_to_fit();
    RecPlay::RECPLAY_CALLBACK_TYPE type = RecPlay::TYPE_NONE;
    static const unsigned char kNothing = 0;
    (void)command->decode(type, state, result, payload.empty() ? &kNothing : payload.data(),
                          static_cast<unsigned int>(payload.size()));
    if (type > RecPlay::TYPE_FAILURE) {
        std::abort();
    }
    for (unsigned int i = 0; i < state.getFileInfoNum("/"); ++i) {
        RecPlay::FileInfo info;
        if (state.getFileInfo(info, i, "/") != 0 || !RecPlay::RecPlayData::isSafeName(info.m_Name) ||
            !RecPlay::RecPlayData::isSafeName(info.m_ShortName)) {
            std::abort();
        }
    }
    return 0;
}
