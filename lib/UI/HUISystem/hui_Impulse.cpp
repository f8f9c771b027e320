/*
 * Fills the decay table once, during static initialisation, so static constructors in other source
 * files may run before its values are set.
 */
#include "UI/HUISystem/hui_Impulse.h"

#include <cmath>

namespace HUISYSTEM {

namespace {

struct ImpulseTable {
    float values[ImpulseLength];
    ImpulseTable()
    {
        for (unsigned int i = 0; i < ImpulseLength; ++i) {
            values[i] = static_cast<float>(std::round(std::exp(-static_cast<double>(i) / 400.0) * 1e6) / 1e6);
        }
    }
};

const ImpulseTable kImpulseTable;

}  // namespace

const float* const Impulse = kImpulseTable.values;

}  // namespace HUISYSTEM
