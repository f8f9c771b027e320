// Drives one application's exchanges directly, as its packet stack would:
// what it sends into a 255-byte buffer, what it is handed as received.
#ifndef PLIO_TESTS_APPEXCHANGE_H
#define PLIO_TESTS_APPEXCHANGE_H

#include "UI/PLIO/AbstractApp.h"

#include <vector>

namespace plio_test {

typedef std::vector<unsigned char> Bytes;

struct ExchangeResult {
    Bytes sent;
    unsigned char flags;
};

inline ExchangeResult exchange(PLIO::AbstractApp& app, const Bytes& received = Bytes(), bool canSend = true)
{
    unsigned char buffer[255] = {};
    unsigned long length = 0;
    unsigned char flags = 0;
    (void)app.event(canSend ? buffer : nullptr, sizeof(buffer), length, received.empty() ? nullptr : received.data(),
                    received.size(), flags);
    return ExchangeResult{Bytes(buffer, buffer + (canSend ? length : 0)), flags};
}

inline Bytes sendOnce(PLIO::AbstractApp& app, const Bytes& received = Bytes())
{
    return exchange(app, received).sent;
}

// Exchanges until the application asks for no more, keeping what it sent.
inline std::vector<Bytes> drainAll(PLIO::AbstractApp& app, int most = 500)
{
    std::vector<Bytes> out;
    for (int i = 0; i < most; ++i) {
        const ExchangeResult r = exchange(app);
        if (!r.sent.empty()) {
            out.push_back(r.sent);
        }
        if ((r.flags & 0x01) == 0) {
            break;
        }
    }
    return out;
}

// Counts the owner's requests; the test serves them by hand.
class CountingUpdater : public PLIO::IAbstractAppUpdater {
public:
    bool requestUpdatePanel(const PLIO::AbstractApp&) override
    {
        ++panel;
        return true;
    }
    bool requestUpdateElement(const PLIO::AbstractApp&) override
    {
        ++element;
        return true;
    }
    int panel = 0;
    int element = 0;
};

// A registered application of a given block that does nothing.
class IdleApp : public PLIO::AbstractApp {
public:
    explicit IdleApp(unsigned char block) : AbstractApp(block) {}
    ~IdleApp() override { leaveStack(); }
};

}  // namespace plio_test

#endif
