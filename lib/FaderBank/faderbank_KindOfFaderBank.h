// The kind of a fader bank; the same number is the value of the console
// parameter that selects the bank.
#ifndef FADERBANK_FADERBANK_KINDOFFADERBANK_H
#define FADERBANK_FADERBANK_KINDOFFADERBANK_H

namespace FaderBank {

// Fixed underlying type: a bank number from outside may be any number and is checked.
enum KindOfFaderBank : unsigned int { Input1 = 0, Input2 = 1, Output = 2, Group = 3, Custom = 4, KindOfFaderBank5 = 5 };

// Stored value to kind and back: 0 to 5 map onto themselves, anything else
// to 0.
inline KindOfFaderBank exchangeBankSelect(unsigned int value)
{
    return value <= 5 ? static_cast<KindOfFaderBank>(value) : Input1;
}

inline unsigned int exchangeFaderBank(KindOfFaderBank kind)
{
    const int value = static_cast<int>(kind);
    return value >= 0 && value <= 5 ? static_cast<unsigned int>(value) : 0u;
}

} // namespace FaderBank

#endif
