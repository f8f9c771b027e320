// Every meter of every category at a level of its own from base, as the
// console's meter stream sets them.
#ifndef ZQTEST_METERS_H
#define ZQTEST_METERS_H

#include <vector>

#include "TavrinCore/TavrinMeterPool.h"

namespace zqtest {

inline void fillMeters(int base)
{
    TAVRIN::TavrinMeterPool& pool = TAVRIN::TavrinMeterPool::getInstance();
    for (unsigned int category = 0; category < pool.getCategoryNum(); ++category) {
        const unsigned int count = pool.getDataNum(category);
        std::vector<unsigned char> values(count);
        for (unsigned int i = 0; i < count; ++i) {
            values[i] = static_cast<unsigned char>((base + 13 * int(i)) % 120);
        }
        if (count != 0) {
            (void)pool.setDataList(category, 0, values.data(), count, false);
        }
    }
}

}  // namespace zqtest

#endif
