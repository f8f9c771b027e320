// Link event argument texts from a peer: the reader never fails hard, every
// value it unescapes is written back by the maker and reads the same, and
// the recorder handlers never pass on an unsafe name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "TavrinCore/ITavrinRecorderControl.h"
#include "TavrinCore/TavrinEventArguments.h"
#include "TavrinCore/TavrinEventExecutor.h"
#include "TavrinCore/TavrinEventMaker.h"

namespace {

// Runs the input as an argument text in two ways. First each field that unescapes is made into a
// text of its own and read back, which must give the same value; then the whole text goes to the
// executor's transport and play list handlers. These reach this recorder through setRecorder, so
// it must be in place before they run. Its methods abort on a bad argument and otherwise return 0.
class Recorder : public TAVRIN::ITavrinRecorderControl {
public:
    unsigned int postTransportCommand(unsigned int, const char* fileName, unsigned int) override
    {
        return check(fileName);
    }
    // Keys 0 to 4 pass, 5 and up abort; the comma gives the aborting branch a value, since abort()
    // has none.
    unsigned int postSort(unsigned int key, bool) override { return key < 5 ? 0 : (std::abort(), 0); }
    unsigned int postSetPlayListMark(bool, const char* fileName, unsigned int) override { return check(fileName); }
    unsigned int postChangeDirectory(const char* directory, unsigned int) override { return check(directory); }

private:
    static unsigned int check(const char* name)
    {
        if (!TAVRIN::TavrinEventExecutor::isSafeName(name)) {
            std::abort();
        }
        return 0;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Recorder recorder;
    TAVRIN::TavrinEventExecutor::setRecorder(&recorder);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const TAVRIN::TavrinEventArguments fields(text.c_str());
    for (const TAVRIN::TavrinEventArguments::Field& field : fields.fields()) {
        std::string value;
        if (!TAVRIN::TavrinEventArguments::unescape(field.raw, value)) {
            continue;
        }
        std::string args;
        // A value the maker refuses leaves no text to read back, so it is skipped and does not
        // count as a loss.
        if (TAVRIN::TavrinEventMaker::appendText(args, "K", value) != 0) {
            continue;
        }
        std::string again;
        if (!TAVRIN::TavrinEventArguments(args.c_str()).text("K", again) || again != value) {
            std::abort();
        }
        unsigned int number = 0;
        (void)TAVRIN::TavrinEventArguments::parseNumber(field.raw, number);
    }
    (void)TAVRIN::TavrinEventExecutor::transport(240, text.c_str());
    (void)TAVRIN::TavrinEventExecutor::playList(240, text.c_str());
    return 0;
}
