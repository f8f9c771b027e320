// Fixed tables that give a one-knob parameter's value for every knob
// position, keyed by band and parameter, and the rule that reads them.
#ifndef TAVRINMMS_TAVRINONEKNOBMORPHING_H
#define TAVRINMMS_TAVRINONEKNOBMORPHING_H

#include <cstddef>
#include <map>

#include "jlib/JVariant.h"

namespace TAVRIN {

namespace ONE_KNOB {

struct TableKey {
    int band = -1;
    int parameter = -1;
    TableKey() {}
    TableKey(int b, int p) : band(b), parameter(p) {}
    bool operator<(const TableKey& o) const { return band != o.band ? band < o.band : parameter < o.parameter; }
};

// A knob position and the value there, as the parameter's own number.
struct TableElem {
    unsigned int knob;
    int value;
};

struct Table {
    const TableElem* elems = nullptr;
    std::size_t count = 0;
    bool isValid() const { return elems != nullptr && count != 0; }
};

// EQ bands and parameters.
enum { BAND_HPF = 0, BAND_LOW = 1, BAND_MID1 = 2, BAND_MID2 = 3, BAND_HIGH = 4, BAND_OTHER = 5 };
enum { EQ_TYPE = 0, EQ_FILTER = 1, EQ_FREQUENCY = 2, EQ_GAIN = 3, EQ_Q = 4, EQ_OTHER = 5 };
// Compressor parameters (band 0).
enum { COMP_THRESHOLD = 0, COMP_RATIO = 1, COMP_GAIN = 2, COMP_OTHER = 3 };

}  // namespace ONE_KNOB

class TavrinOneKnobMorphing {
public:
    virtual ~TavrinOneKnobMorphing() {}
    virtual unsigned int getValue(JVariant* out, int parameter, const ONE_KNOB::Table* table,
                                  const JVariant& knob) const = 0;

    unsigned int registTable(const ONE_KNOB::TableKey& key, const ONE_KNOB::Table& table);
    const ONE_KNOB::Table& getTable(const ONE_KNOB::TableKey& key) const;

protected:
    // The rows around the knob: lower and upper; false when there is none.
    static bool segment(const ONE_KNOB::Table& table, const JVariant& knob, const ONE_KNOB::TableElem** lower,
                        const ONE_KNOB::TableElem** upper, unsigned int* position);
    // a + (b - a) / (q - p) * (k - p), truncated toward zero.
    static long long interpolate(const ONE_KNOB::TableElem& lower, const ONE_KNOB::TableElem& upper,
                                 unsigned int knob);

private:
    std::map<ONE_KNOB::TableKey, ONE_KNOB::Table> m_tables;
};

// The EQ's rule: frequencies, gains and Q interpolated, types and
// switches in steps.
class TavrinOneKnobEQMorphing : public TavrinOneKnobMorphing {
public:
    unsigned int getValue(JVariant* out, int parameter, const ONE_KNOB::Table* table,
                          const JVariant& knob) const override;
};

// The compressor's rule and tables: threshold and gain interpolated onto
// their grids, the ratio in steps.
class TavrinOneKnobCompMorphing : public TavrinOneKnobMorphing {
public:
    TavrinOneKnobCompMorphing();
    unsigned int getValue(JVariant* out, int parameter, const ONE_KNOB::Table* table,
                          const JVariant& knob) const override;
};

// The EQ mode tables, registered into a store.
void registerVocalTables(TavrinOneKnobMorphing& store);
void registerLoudnessTables(TavrinOneKnobMorphing& store);

}  // namespace TAVRIN

#endif
