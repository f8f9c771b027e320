// Reading one received meter datagram: the header is checked against the
// expected sender, then every block is handed to the accessor in order.
#ifndef JMDP_METERDATAGRAM_H
#define JMDP_METERDATAGRAM_H

#include "JMDP/jmdp_IClientMeterDataAccessor.h"
#include "JMDP/jmdp_MeterTypes.h"

namespace JMDP {

// 0 when every block up to the last was delivered; 0x80000000 for a short
// datagram, a foreign header, a short block header, an unknown format or
// data beyond the end (blocks before the fault were delivered already).
// A null accessor only checks.
unsigned int readMeterDatagram(const unsigned char* bytes, unsigned int size, const SendProductId& sender,
                               const char* name, IClientMeterDataAccessor* accessor);

}  // namespace JMDP

#endif  // JMDP_METERDATAGRAM_H
