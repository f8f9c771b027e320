// Version texts and text cutting of the application core on arbitrary input.
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinVersionInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const TAVRIN::VersionKind kind = data[0] % (TAVRIN::VERSION_KIND_NUM + 1);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    TAVRIN::TavrinVersionInfo info;
    const uint32_t result = info.setVersion(kind, text.c_str());
    std::string shown;
    const uint32_t read = info.versionString(kind, shown);
    if (shown.size() > 6 || (result == 0 && read != 0)) {
        std::abort();
    }
    (void)info.setVersion(kind, static_cast<uint8_t>(data[0]));
    (void)info.versionString(kind, shown);

    // Cut at the first byte as a one-character separator: the segments and
    // the separators between them give the text back.
    const std::string separator(1, static_cast<char>(data[0]));
    std::vector<std::string> segments;
    (void)TAVRIN::splitString(segments, text, separator, false);
    std::string joined;
    for (size_t i = 0; i < segments.size(); ++i) {
        joined += (i > 0 ? separator : std::string()) + segments[i];
    }
    if (joined != text) {
        std::abort();
    }
    return 0;
}
