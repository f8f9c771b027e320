/*
 * Turns a knob position into a parameter value by table lookup: a store maps band and parameter to
 * a list of rows, and getValue finds the two rows around the knob and interpolates or steps
 * between them. A caller takes a table from getTable and passes it to getValue with the same
 * parameter, since getValue cannot tell what a table was made for. The compressor store fills
 * itself on construction; an EQ store starts empty and is filled by registerVocalTables or
 * registerLoudnessTables. A missing table or an uncovered knob ends in kLinkFailure with the
 * output untouched.
 */
#include "TavrinMMS/TavrinOneKnobMorphing.h"

#include "TavrinMMS/TavrinMMSLinkTypes.h"

namespace TAVRIN {

using namespace ONE_KNOB;

// The first table for a key wins: map insert ignores a later one with the same key, and the result
// is 0 either way. Only the row pointer is copied, so the rows must outlive the store, as the
// static arrays below do.
unsigned int TavrinOneKnobMorphing::registTable(const TableKey& key, const Table& table)
{
    (void)m_tables.insert(std::make_pair(key, table));
    return 0;
}

// An unknown key yields a reference to one shared empty table instead of a null, and segment then
// rejects it through isValid.
const Table& TavrinOneKnobMorphing::getTable(const TableKey& key) const
{
    static const Table empty;
    auto it = m_tables.find(key);
    return (it == m_tables.end()) ? empty : it->second;
}

// Needs rows in ascending knob order and takes the first pair that encloses the knob, both ends
// included. A knob on an inner row therefore comes back as the upper end of the earlier segment:
// in kRatio, 8 gives rows 0 and 8, not 8 and 16. The outputs are written only on success.
bool TavrinOneKnobMorphing::segment(const Table& table, const JVariant& knob, const TableElem** lower,
                                    const TableElem** upper, unsigned int* position)
{
    bool ok = false;
    const unsigned int k = knob.isValid() ? knob.toUInt32(&ok) : 0;
    if (!ok || !table.isValid()) return false;
    for (std::size_t i = 0; i + 1 < table.count; ++i) {
        if (table.elems[i].knob <= k && table.elems[i + 1].knob >= k) {
            // Two rows at one position would make the span in interpolate zero.
            if (table.elems[i].knob == table.elems[i + 1].knob) return false;
            *lower = &table.elems[i];
            *upper = &table.elems[i + 1];
            *position = k;
            return true;
        }
    }
    // Reached when the knob lies outside the rows, such as 101 in a 0 to 100 table, or when the
    // table has a single row.
    return false;
}

long long TavrinOneKnobMorphing::interpolate(const TableElem& lower, const TableElem& upper, unsigned int knob)
{
    const double a = lower.value, b = upper.value;
    const double span = static_cast<double>(upper.knob) - static_cast<double>(lower.knob);
    // Between {16, -50} and {19, -100}, knob 17 comes to about -66.67, which the cast cuts to -66.
    return static_cast<long long>(a + (b - a) / span * (static_cast<double>(knob) - lower.knob));
}

unsigned int TavrinOneKnobEQMorphing::getValue(JVariant* out, int parameter, const Table* table,
                                               const JVariant& knob) const
{
    if (out == nullptr || table == nullptr || parameter < 0 || parameter >= EQ_OTHER) return kLinkFailure;
    const TableElem* lo = nullptr;
    const TableElem* hi = nullptr;
    unsigned int k = 0;
    if (!segment(*table, knob, &lo, &hi, &k)) return kLinkFailure;
    switch (parameter) {
    // Frequencies keep 32 bits because the tables reach 80000, which would not fit in the 16 bits
    // used for gain and Q.
    case EQ_FREQUENCY: *out = JVariant(static_cast<unsigned int>(interpolate(*lo, *hi, k))); break;
    case EQ_GAIN: *out = JVariant(static_cast<int>(static_cast<short>(interpolate(*lo, *hi, k)))); break;
    case EQ_Q: *out = JVariant(static_cast<unsigned int>(static_cast<unsigned short>(interpolate(*lo, *hi, k)))); break;
    // Type and filter change at the upper row itself: with {0, 0} and {1, 1}, knob 0 gives 0 and
    // knob 1 already gives 1.
    default: *out = JVariant(static_cast<unsigned int>(static_cast<unsigned char>(k < hi->knob ? lo->value : hi->value)));
    }
    return 0;
}

namespace {

const TableElem kThreshold[] = {{0, 0}, {100, -5400}};
const TableElem kRatio[] = {{0, 10},  {8, 11},  {16, 13}, {25, 15}, {33, 17}, {41, 20}, {50, 25},
                            {58, 30}, {66, 35}, {75, 40}, {83, 50}, {91, 60}, {100, 255}};
const TableElem kGain[] = {{0, 0}, {100, 1260}};

// The array reference lets the compiler supply the row count, so adding a row to a table needs no
// other edit.
template <std::size_t N>
Table table(const TableElem (&rows)[N])
{
    Table t;
    t.elems = rows;
    t.count = N;
    return t;
}

// Toward zero onto a multiple of `grid`.
int toGrid(long long value, int grid) { return static_cast<int>(value - value % grid); }

}  // namespace

TavrinOneKnobCompMorphing::TavrinOneKnobCompMorphing()
{
    (void)registTable(TableKey(0, COMP_THRESHOLD), table(kThreshold));
    (void)registTable(TableKey(0, COMP_RATIO), table(kRatio));
    (void)registTable(TableKey(0, COMP_GAIN), table(kGain));
}

unsigned int TavrinOneKnobCompMorphing::getValue(JVariant* out, int parameter, const Table* table,
                                                 const JVariant& knob) const
{
    if (out == nullptr || table == nullptr || parameter < 0 || parameter >= COMP_OTHER) return kLinkFailure;
    const TableElem* lo = nullptr;
    const TableElem* hi = nullptr;
    unsigned int k = 0;
    if (!segment(*table, knob, &lo, &hi, &k)) return kLinkFailure;
    switch (parameter) {
    // Knob 33 interpolates to -1782 and lands on -1700, as the remainder of a negative value is
    // negative.
    case COMP_THRESHOLD: *out = JVariant(toGrid(static_cast<short>(interpolate(*lo, *hi, k)), 100)); break;
    case COMP_GAIN: *out = JVariant(toGrid(static_cast<short>(interpolate(*lo, *hi, k)), 10)); break;
    // The ratio takes the lower row without interpolating: knob 20 lies between 16 and 25 and
    // gives 13. As segment returns the earlier pair for a shared row, knob 16 still gives 11.
    default: *out = JVariant(static_cast<unsigned int>(static_cast<unsigned char>(lo->value)));
    }
    return 0;
}

// ---------------------------------------------------------------------------
// EQ mode tables

namespace {

// Constants still need two rows, since segment looks for a pair; these sit at 0 and 100 to cover
// the whole range.
const TableElem kFlat0[] = {{0, 0}, {100, 0}};
const TableElem kOne[] = {{0, 1}, {100, 1}};
const TableElem kQ700[] = {{0, 700}, {100, 700}};
const TableElem kQ1000[] = {{0, 1000}, {100, 1000}};

const TableElem kVocalHpfOn[] = {{0, 0}, {1, 1}, {100, 1}};
const TableElem kVocalHpfFreq[] = {{0, 800},  {1, 800},   {4, 850},   {7, 900},   {10, 950},  {13, 1000}, {34, 1060},
                                   {37, 1120}, {40, 1180}, {43, 1250}, {93, 1320}, {97, 1400}, {100, 1400}};
const TableElem kVocalLowFreq[] = {{0, 3350}, {100, 3350}};
const TableElem kVocalLowGain[] = {{0, 0},     {16, -50},  {19, -100}, {22, -150}, {25, -200},
                                   {28, -250}, {31, -300}, {46, -350}, {49, -400}, {52, -450},
                                   {55, -500}, {58, -550}, {61, -600}, {100, -600}};
const TableElem kVocalMid1Freq[] = {{0, 10000}, {100, 10000}};
const TableElem kVocalMid2Freq[] = {{0, 30000}, {100, 30000}};
const TableElem kVocalMid2Gain[] = {{0, 0}, {81, 50}, {85, 100}, {89, 150}, {93, 200}, {100, 200}};
const TableElem kVocalHighFreq[] = {{0, 80000}, {100, 80000}};
// Rises to 200 at knob 77 and falls back to 0 at 93; knob 79 gives 175.
const TableElem kVocalHighGain[] = {{0, 0},    {65, 50},  {69, 100}, {73, 150}, {77, 200},
                                    {81, 150}, {85, 100}, {89, 50},  {93, 0},   {100, 0}};

const TableElem kLoudLowFreq[] = {{0, 900}, {100, 900}};
const TableElem kLoudLowGain[] = {{0, 0}, {100, 2000}};
const TableElem kLoudLowQ[] = {{0, 560}, {100, 560}};
const TableElem kLoudMid1Freq[] = {{0, 4000}, {100, 4000}};
const TableElem kLoudMid1Gain[] = {{0, 0}, {100, -2000}};
const TableElem kLoudMid2Freq[] = {{0, 20000}, {100, 20000}};
const TableElem kLoudMid2Gain[] = {{0, 0}, {100, 200}};
const TableElem kLoudHighFreq[] = {{0, 60000}, {100, 60000}};
const TableElem kLoudHighGain[] = {{0, 0}, {100, 1000}};

struct Entry {
    int band, parameter;
    Table table;
};

void registerAll(TavrinOneKnobMorphing& store, std::initializer_list<Entry> entries)
{
    for (const Entry& e : entries) (void)store.registTable(TableKey(e.band, e.parameter), e.table);
}

}  // namespace

void registerVocalTables(TavrinOneKnobMorphing& store)
{
    registerAll(store, {
                           {BAND_HPF, EQ_FILTER, table(kVocalHpfOn)},
                           {BAND_HPF, EQ_FREQUENCY, table(kVocalHpfFreq)},
                           {BAND_LOW, EQ_TYPE, table(kFlat0)},
                           {BAND_LOW, EQ_FREQUENCY, table(kVocalLowFreq)},
                           {BAND_LOW, EQ_GAIN, table(kVocalLowGain)},
                           {BAND_LOW, EQ_Q, table(kQ700)},
                           {BAND_MID1, EQ_TYPE, table(kFlat0)},
                           {BAND_MID1, EQ_FREQUENCY, table(kVocalMid1Freq)},
                           {BAND_MID1, EQ_GAIN, table(kFlat0)},
                           {BAND_MID1, EQ_Q, table(kQ700)},
                           {BAND_MID2, EQ_TYPE, table(kFlat0)},
                           {BAND_MID2, EQ_FREQUENCY, table(kVocalMid2Freq)},
                           {BAND_MID2, EQ_GAIN, table(kVocalMid2Gain)},
                           {BAND_MID2, EQ_Q, table(kQ700)},
                           {BAND_HIGH, EQ_TYPE, table(kFlat0)},
                           {BAND_HIGH, EQ_FILTER, table(kFlat0)},
                           {BAND_HIGH, EQ_FREQUENCY, table(kVocalHighFreq)},
                           {BAND_HIGH, EQ_GAIN, table(kVocalHighGain)},
                           {BAND_HIGH, EQ_Q, table(kQ700)},
                       });
}

// Use one store per mode: loaded after the vocal tables, these would lose to the rows already
// there and add only the low band's filter. There are no BAND_HPF entries, so that band yields the
// empty table.
void registerLoudnessTables(TavrinOneKnobMorphing& store)
{
    registerAll(store, {
                           {BAND_LOW, EQ_TYPE, table(kFlat0)},
                           {BAND_LOW, EQ_FILTER, table(kFlat0)},
                           {BAND_LOW, EQ_FREQUENCY, table(kLoudLowFreq)},
                           {BAND_LOW, EQ_GAIN, table(kLoudLowGain)},
                           {BAND_LOW, EQ_Q, table(kLoudLowQ)},
                           {BAND_MID1, EQ_TYPE, table(kFlat0)},
                           {BAND_MID1, EQ_FREQUENCY, table(kLoudMid1Freq)},
                           {BAND_MID1, EQ_GAIN, table(kLoudMid1Gain)},
                           {BAND_MID1, EQ_Q, table(kQ1000)},
                           {BAND_MID2, EQ_TYPE, table(kFlat0)},
                           {BAND_MID2, EQ_FREQUENCY, table(kLoudMid2Freq)},
                           {BAND_MID2, EQ_GAIN, table(kLoudMid2Gain)},
                           {BAND_MID2, EQ_Q, table(kQ1000)},
                           {BAND_HIGH, EQ_TYPE, table(kOne)},
                           {BAND_HIGH, EQ_FILTER, table(kFlat0)},
                           {BAND_HIGH, EQ_FREQUENCY, table(kLoudHighFreq)},
                           {BAND_HIGH, EQ_GAIN, table(kLoudHighGain)},
                           {BAND_HIGH, EQ_Q, table(kQ1000)},
                       });
}

}  // namespace TAVRIN
