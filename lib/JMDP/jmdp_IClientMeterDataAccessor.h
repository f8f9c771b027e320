// Receives every meter block of an accepted meter datagram, in place.
#ifndef JMDP_ICLIENTMETERDATAACCESSOR_H
#define JMDP_ICLIENTMETERDATAACCESSOR_H

#include "JMDP/jmdp_MeterDataBlockHeader.h"

namespace JMDP {

class IClientMeterDataAccessor {
public:
    virtual unsigned int decodeMeterPacket(const MeterDataBlockHeader& header, const unsigned char* data,
                                           unsigned int size) = 0;
    virtual ~IClientMeterDataAccessor() {}
};

}  // namespace JMDP

#endif  // JMDP_ICLIENTMETERDATAACCESSOR_H
