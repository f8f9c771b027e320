// The meters of the tests and benchmarks: every meter fed as the
// console's stream feeds them, and the area a refresh paints.
#ifndef ZQTEST_METERS_H
#define ZQTEST_METERS_H

#include <QRegion>

#include <vector>

#include "TavrinCore/TavrinMeterPool.h"

namespace zqtest {

// Every meter of every category at a level of its own from base.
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

// The pixels of a region (its rectangles do not overlap).
inline double areaOf(const QRegion& region)
{
    double area = 0;
    for (const QRect& rect : region) {
        area += double(rect.width()) * rect.height();
    }
    return area;
}

}  // namespace zqtest

#endif
