/*
 * Writes and parses the items that open a message, with the same length bounds in both directions.
 * write hands back its writer unfinished, so the caller can append its own items, and read leaves
 * the reader just past the common ones for the caller to go on from.
 */
#include "comctrl/Core/comctrl_TransferItems.h"
#include "jlib/jlib_result.h"

#include <cstring>

namespace ComControl {

namespace {


bool within(const char* text, unsigned int bound) { return text == nullptr || std::strlen(text) <= bound; }

}  // namespace

CnpWriter TransferItems::write(unsigned char* buffer, unsigned int size, unsigned int command,
                               unsigned char itemCount) const
{
    CnpWriter writer(buffer, size, command, itemCount);
    // A refusal is recorded in the writer instead of being returned, so the caller learns of it
    // from the writer.
    if (name == nullptr || !within(name, kMaxNameLength) || !within(file, kMaxFileLength)) {
        writer.fail(kCnpErrArgument);
    }
    writer.u32(answer).u32(id).text(name);
    if (file != nullptr) {
        writer.text(file);
    }
    return writer;
}

unsigned int TransferItems::read(CnpReader& reader, const unsigned char* message, unsigned int length,
                                 unsigned int command, bool withFile)
{
    unsigned int received = 0;
    unsigned int result = cnpGetCommand(message, length, kCnpVersion, &received, nullptr);
    if (resultFailed(result)) {
        return result;
    }
    if (received != command) {
        return kOtherCommand;
    }
    unsigned int nameLength = 0;
    unsigned int fileLength = 0;
    result = reader.u32(answer);
    if (!resultFailed(result)) {
        result = reader.u32(id);
    }
    if (!resultFailed(result)) {
        result = reader.text(name, &nameLength);
    }
    if (!resultFailed(result) && withFile) {
        result = reader.text(file, &fileLength);
    }
    if (resultFailed(result)) {
        return result;
    }
    // The bounds leave out the closing NUL: a name of 23 characters passes, one of 24 is refused.
    // The fields have been overwritten by then.
    if (nameLength > kMaxNameLength || fileLength > kMaxFileLength) {
        return kCnpErrParse;
    }
    name = name != nullptr ? name : "";
    file = withFile ? (file != nullptr ? file : "") : nullptr;
    return 0;
}

}  // namespace ComControl
