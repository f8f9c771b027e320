// Both SCP decoders on arbitrary bytes under arbitrary chunking, and every
// element decoder on every completed word. Beside memory safety: a decoder
// never reports more bytes used than it was given, tables never exceed
// their capacities, and a raw line end is never swallowed by bad UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "SCPServer/ScpCore/ScpDecoder.h"
#include "SCPServer/ScpCore/ScpElement.h"

namespace {

void decodeWords(const SCP::ScpUnicodeStringTable& table)
{
    for (uint32_t i = 0; i < table.size(); ++i) {
        const SCP::ScpString& word = *table.at(i);
        SCP::ScpElementAlNum alnum;
        SCP::ScpElementString text;
        SCP::ScpElementInteger integer;
        SCP::ScpElementDecimal decimal;
        SCP::ScpElementParameter parameter;
        SCP::ScpElementSubAddress sub;
        (void)alnum.decode(word);
        (void)text.decode(word);
        (void)integer.decode(word);
        (void)decimal.decode(word);
        (void)parameter.decode(word);
        (void)sub.decode(word);
        SCP::ScpStream out;
        (void)out.initialize(JLIB::HeapId(0), 200);
        (void)text.encode(SCP::SCP_FORMAT_JSON, SCP::SCP_ENCODING_UTF8, out);
        (void)parameter.encode(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, out);
        // What is written for a text never holds a line end.
        for (unsigned int k = 0; k < out.getDataSize(); ++k) {
            if (out.getPointer()[k] == '\n') abort();
        }
    }
}

void run(SCP::ScpAbstractDecoder& decoder, const uint8_t* data, size_t size)
{
    // The first byte picks the chunk sizes.
    const unsigned int step = size > 0 ? (data[0] % 7) + 1 : 1;
    size_t offset = size > 0 ? 1 : 0;
    while (offset < size) {
        size_t chunk = step + (data[offset] % 5);
        if (chunk > size - offset) chunk = size - offset;
        uint32_t used = 0;
        const uint32_t rc = decoder.decode(data + offset, static_cast<uint32_t>(chunk), used);
        if (used > chunk) abort();
        if (decoder.getDataTable().size() > 64 || decoder.getKeyTable().size() > 64) abort();
        if (rc == SCP::kScpDecodeComplete) {
            decodeWords(decoder.getDataTable());
            decodeWords(decoder.getKeyTable());
            decoder.clearAll();
        }
        // The decoder keeps a split character itself; the rest of a chunk
        // that it stopped in is fed again, as the server's next read would.
        offset += used == 0 ? chunk : used;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SCP::ScpDecoderRAW raw;
    run(raw, data, size);
    SCP::ScpDecoderJSON json;
    run(json, data, size);
    return 0;
}
