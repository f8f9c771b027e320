// A text console's channel for the harnesses: the bytes to read are set
// by the harness, what the interpreter sends is kept.
#ifndef FUZZ_LOWIOFUZZSUPPORT_H
#define FUZZ_LOWIOFUZZSUPPORT_H

#include <cstddef>
#include <string>

#include "dbgc/IDebugConsoleLowIO.h"

namespace fuzzsupport {

// Stands in for a console's input and output with two strings. After initialize has stored the
// callback, a harness calls feed and then runCallback while pending is true; the callback is
// expected to fetch the input through receive, and whatever is sent collects in output.
class ScriptedLowIO : public DBGC::IDebugConsoleLowIO {
public:
    unsigned int initialize(DBGC::IDebugConsoleLowIOCallback& cb) override
    {
        callback = &cb;
        return 0;
    }
    unsigned int finalize() override { return 0; }
    int pollChar() override { return 0; }
    unsigned int receive(unsigned char* buffer, unsigned int size, unsigned int* received) override
    {
        *received = 0;
        // At the end of the input this reports success with zero bytes, not an error.
        if (size == 0 || at >= input.size()) return 0;
        // Hands out one byte per call, however large the buffer.
        buffer[0] = static_cast<unsigned char>(input[at++]);
        *received = 1;
        return 0;
    }
    unsigned int send(const unsigned char* bytes, unsigned int size, unsigned int* sent) override
    {
        output.append(reinterpret_cast<const char*>(bytes), size);
        *sent = size;
        return 0;
    }
    unsigned int flush() override { return 0; }
    unsigned int runCallback() override { return callback->onLowIOReceived(*this); }
    void feed(const std::string& bytes)
    {
        input = bytes;
        at = 0;
        // Drops the earlier output, so read it before feeding again.
        output.clear();
    }
    bool pending() const { return at < input.size(); }

    DBGC::IDebugConsoleLowIOCallback* callback = nullptr;
    std::string input;
    size_t at = 0;
    std::string output;
};

}  // namespace fuzzsupport

#endif  // FUZZ_LOWIOFUZZSUPPORT_H
