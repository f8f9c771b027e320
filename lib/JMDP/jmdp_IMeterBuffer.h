// What a meter server's data source fills: one block per call.
#ifndef JMDP_IMETERBUFFER_H
#define JMDP_IMETERBUFFER_H

#include "JMDP/jmdp_MeterTypes.h"

namespace JMDP {

class IMeterBuffer {
public:
    virtual unsigned int addBlock(MeterFormat format, const MeterId& id, const unsigned char* data,
                                  unsigned int startPos, unsigned int count) = 0;
    virtual ~IMeterBuffer() {}
};

}  // namespace JMDP

#endif  // JMDP_IMETERBUFFER_H
