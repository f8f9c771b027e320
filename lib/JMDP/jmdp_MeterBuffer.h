// One outgoing meter datagram, filled block by block: the packet header once,
// then blocks chained by the next-block bit of the block before.
#ifndef JMDP_METERBUFFER_H
#define JMDP_METERBUFFER_H

#include <vector>

#include "JMDP/jmdp_IMeterBuffer.h"

namespace JMDP {

class MeterBuffer : public IMeterBuffer {
public:
    enum BuffStatus {
        BUFFSTATUS_READY = 0,
        BUFFSTATUS_SENDING = 1,
    };

    MeterBuffer();
    ~MeterBuffer() override;

    unsigned int initialize(const SendProductId& id, const char* name, unsigned int capacity);
    unsigned int finalize();
    unsigned int clearAllBlocks(bool resetStatus);
    unsigned int setCurrentTime(unsigned int ms);
    unsigned int addBlock(MeterFormat format, const MeterId& id, const unsigned char* data, unsigned int startPos,
                          unsigned int count) override;
    unsigned int setStatus(unsigned int status);
    BuffStatus status() const { return m_status; }
    bool isAddBlockFailed() const { return m_addFailed; }
    const unsigned char* buffPointer() const { return m_bytes; }
    unsigned int size() const { return m_used; }
    unsigned int blockNum() const { return static_cast<unsigned int>(m_blocks.size()); }

    MeterBuffer(const MeterBuffer&) = delete;
    MeterBuffer& operator=(const MeterBuffer&) = delete;

private:
    BuffStatus m_status;
    bool m_addFailed;
    unsigned char* m_bytes;
    unsigned int m_capacity;
    unsigned int m_headerSize;
    unsigned int m_used;
    std::vector<unsigned int> m_blocks;
};

}  // namespace JMDP

#endif  // JMDP_METERBUFFER_H
