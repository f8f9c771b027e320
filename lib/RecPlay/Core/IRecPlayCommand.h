// One command of the recorder protocol: it writes its request payload and
// reads the response or notification that carries its id.
#ifndef RECPLAY_CORE_IRECPLAYCOMMAND_H
#define RECPLAY_CORE_IRECPLAYCOMMAND_H

#include "RecPlay/Core/IRecPlayCallback.h"
#include "RecPlay/Core/RecPlayTypes.h"

#include <vector>

namespace RecPlay {

class RecPlayData;

class IRecPlayCommand {
public:
    virtual ~IRecPlayCommand() {}
    virtual uint32_t encode(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                            const std::vector<DataElem>& params);
    virtual uint32_t decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char result,
                            const unsigned char* payload, unsigned int length);

    // Commands that remember what they sent until the answer arrives. Their
    // kept state belongs to the one request that is awaiting its answer:
    // an answer that arrives while none is awaited leaves it alone.
    virtual bool keepsState() const { return false; }
    // The request this command sent was refused or given up: no answer
    // will come for it.
    virtual void onRequestDropped() { setAwaiting(false); }
    bool isAwaitingAnswer() const { return m_Awaiting; }
    uint32_t awaitingSince() const { return m_AwaitingSince; }
    void setAwaiting(bool awaiting, uint32_t since = 0)
    {
        m_Awaiting = awaiting;
        m_AwaitingSince = since;
    }

private:
    bool m_Awaiting = false;
    uint32_t m_AwaitingSince = 0;
};

}  // namespace RecPlay

#endif
