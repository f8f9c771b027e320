// Text lines of library contents and load selections from a message: any
// input is read, written back and read again without crashing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "MMSFunc/mmsf_LibraryItemContents.h"
#include "MMSFunc/mmsf_LoadItemSelector.h"
#include "TMS/AbstractMessage.h"

// The same bytes make two passes: as text they go from string to map to string to map, and as a
// message the first byte becomes the overrides number and the rest the selectors data, from which
// a selector is built, queried, copied and written to a second message. Return codes are dropped,
// so a refused step does not stop the later ones.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    MMSFUNC::LibraryItemContents contents;
    MMSFUNC::LibraryItemContents::ValueMap map;
    (void)contents.decodeData(map, text);
    std::string encoded;
    (void)contents.encodeData(encoded, map);
    MMSFUNC::LibraryItemContents::ValueMap again;
    (void)contents.decodeData(again, encoded);

    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)message.addData("overrides", size > 0 ? static_cast<int>(data[0]) : 0);
    if (size > 1) {
        (void)message.addData("selectors", data + 1, static_cast<unsigned int>(size - 1));
    }
    MMSFUNC::LoadItemSelector selector(message);
    // The bound is one past count(), so index 0 is asked even with no selectors.
    for (unsigned int i = 0; i < selector.count() + 1; ++i) {
        (void)selector.isSelected(i);
    }
    MMSFUNC::LoadItemSelector copy(selector);
    TMS::AbstractMessage back;
    (void)back.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)copy.toMessage(back);
    return 0;
}
