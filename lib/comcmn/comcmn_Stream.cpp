#include "comcmn/comcmn_Stream.h"

namespace Comcmn {

Stream& Stream::operator+(const Stream& other) const
{
    static Stream result(kCopyMinimum);
    result = *this;
    result << other;
    return result;
}

}  // namespace Comcmn
