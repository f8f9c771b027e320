/*
 * Keeps linked effect parameters consistent when one of them is about to be written. Each handler
 * receives the new value before it is stored, reads the partners from the slot, writes those that
 * must follow, and returns whether the original write may go ahead. Partner writes bypass the
 * partners' own handlers and carry the caller's user level. The tempo handlers share one routine
 * and differ only in their parameter numbers and in whether they derive a delay or a frequency.
 */
#include "FxAPI/fxapi_FxParamLink.h"

#include <cmath>
#include <cstdint>

#include "FxAPI/fxapi_FxModelAccess.h"

namespace FXAPI {

namespace {

// Note lengths as fractions of a whole note, by note value.
const int kNoteNumerator[15] = {0, 1, 1, 1, 1, 3, 1, 1, 3, 1, 3, 1, 3, 1, 2};
// Entry 0 is 0/0 and must not reach the division; calcPrmValue returns before it for note 0. Both
// arrays are indexed by the same note value and must stay in step.
const int kNoteDenominator[15] = {0, 48, 24, 16, 12, 32, 8, 6, 16, 4, 8, 2, 4, 1, 1};

// Fails both when the access reports an error in the top bit and when the value does not convert
// to an int.
bool read(const FxModelAccess& access, unsigned int n, int& out)
{
    JVariant value;
    if ((access.value(n, value, nullptr) & 0x80000000u) != 0) {
        return false;
    }
    bool ok = false;
    out = value.toInt32(&ok);
    return ok;
}

bool write(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel)
{
    // The false skips the target's handler. With handlers on, linked pairs such as the two
    // crossovers or the two delays would call back into each other.
    return (access.setValue(n, JVariant(value), userLevel, false) & 0x80000000u) == 0;
}

TempoLinkIndex makeLink(unsigned int sync, unsigned int tempo, std::initializer_list<NoteParamIndex> notes)
{
    TempoLinkIndex link;
    link.sync = sync;
    link.tempo = tempo;
    link.notes.assign(notes.begin(), notes.end());
    return link;
}

}  // namespace

unsigned int calcPrmValue(int& out, int note, int tempo, unsigned int prmtype)
{
    out = 0;
    // Note 0 succeeds with 0 whatever the tempo and prmtype, so it is tested before the range
    // checks.
    if (note == 0) {
        return 0;
    }
    if (prmtype >= 2 || note < 0 || note >= 15 || kNoteDenominator[note] == 0 || tempo <= 0) {
        return 0x80000000u;
    }
    // Note 9 (1/4) at tempo 500 gives x = 500: a delay of 5000, or a frequency value of 20000 /
    // 500 + 1 = 41. Note and tempo are above 0 here, so x cannot be zero in the division.
    const double x = static_cast<double>(kNoteNumerator[note]) / kNoteDenominator[note] * 4.0 * tempo;
    const double result = prmtype == FX_PRMTYPE_DELAY ? 10.0 * x : 20000.0 / x + 1.0;
    // Converting a double outside the int range is undefined, so the range is tested before the
    // cast, which then drops the fraction.
    if (!std::isfinite(result) || result >= 2147483648.0 || result <= -2147483649.0) {
        return 0x80000000u;
    }
    out = static_cast<int>(result);
    return 0;
}

bool onTempoLink(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel,
                 const TempoLinkIndex& link, unsigned int prmtype)
{
    int sync = 0;
    if (!read(access, link.sync, sync)) {
        return false;
    }
    // With sync off nothing is derived and the write goes through unchanged.
    if (sync == 0) {
        return true;
    }
    // The value is the new tempo, not yet stored, so it is passed on directly. Each note is
    // handled on its own: one that cannot be read or converted is skipped, and the tempo is still
    // written.
    if (n == link.tempo) {
        for (const NoteParamIndex& entry : link.notes) {
            int note = 0;
            int out = 0;
            if (read(access, entry.note, note) && calcPrmValue(out, note, value, prmtype) == 0) {
                (void)write(access, entry.target, out, userLevel);
            }
        }
        return true;
    }
    for (const NoteParamIndex& entry : link.notes) {
        if (entry.note != n) {
            continue;
        }
        int tempo = 0;
        int out = 0;
        // Here the value is the new note and the tempo comes from the slot. Any failure suppresses
        // the note's write, so the note does not change without its target.
        if (!read(access, link.tempo, tempo) || calcPrmValue(out, value, tempo, prmtype) != 0) {
            return false;
        }
        return write(access, entry.target, out, userLevel);
    }
    // With sync on, a number that is neither the tempo nor one of the notes is refused.
    return false;
}

// Defines one handler per effect type. The arguments after the kind are the sync parameter, the
// tempo parameter and {note, target} pairs; the link is built once, on the first call.
#define FX_TEMPO_HANDLER(type, kind, sync, tempo, ...)                                                   \
    bool onTempoLink_##type(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel)  \
    {                                                                                                    \
        static const TempoLinkIndex link = makeLink(sync, tempo, {__VA_ARGS__});                         \
        return onTempoLink(access, n, value, userLevel, link, kind);                                     \
    }

// Read as: sync is 5, tempo is 7, and note 6 drives parameter 0.
FX_TEMPO_HANDLER(MonoDelay, FX_PRMTYPE_DELAY, 5, 7, {6, 0})
FX_TEMPO_HANDLER(PingPongDelay, FX_PRMTYPE_DELAY, 5, 7, {6, 0})
FX_TEMPO_HANDLER(StereoDelay, FX_PRMTYPE_DELAY, 7, 10, {8, 0}, {9, 1})
FX_TEMPO_HANDLER(DelayLCR, FX_PRMTYPE_DELAY, 11, 16, {12, 0}, {13, 1}, {14, 2}, {15, 3})
FX_TEMPO_HANDLER(Echo, FX_PRMTYPE_DELAY, 10, 15, {11, 0}, {12, 1}, {13, 2}, {14, 3})
FX_TEMPO_HANDLER(DelayReverb, FX_PRMTYPE_DELAY, 10, 12, {11, 0})
FX_TEMPO_HANDLER(DualPitch, FX_PRMTYPE_DELAY, 13, 16, {14, 8}, {15, 9})
FX_TEMPO_HANDLER(Chorus, FX_PRMTYPE_FREQUENCY, 7, 9, {8, 0})
FX_TEMPO_HANDLER(Flange, FX_PRMTYPE_FREQUENCY, 7, 9, {8, 0})
FX_TEMPO_HANDLER(Symphonic, FX_PRMTYPE_FREQUENCY, 6, 8, {7, 0})
FX_TEMPO_HANDLER(Phaser, FX_PRMTYPE_FREQUENCY, 8, 10, {9, 0})

bool onSetXOver(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel)
{
    if (n != 4 && n != 5) {
        return true;
    }
    int other = 0;
    if (!read(access, n == 4 ? 5 : 4, other)) {
        return false;
    }
    // The low-mid crossover never ends above the mid-high one.
    if (n == 4 && other < value) {
        // If 4 is to become 12 while 5 holds 9, 5 is raised to 12 first; when that fails, the
        // write of 4 is suppressed and the order still holds.
        return write(access, 5, value, userLevel);
    }
    if (n == 5 && value < other) {
        return write(access, 4, value, userLevel);
    }
    return true;
}

bool onSetLinkOn(FxModelAccess& access, unsigned int, int value, unsigned char userLevel)
{
    if (value != 0) {
        // Pairs of threshold and backup. Switching the link on records the present thresholds as
        // the base from which onSetThreshold measures its offsets.
        const unsigned int bands[3][2] = {{8, 27}, {14, 28}, {20, 29}};
        for (const auto& band : bands) {
            int threshold = 0;
            if (read(access, band[0], threshold)) {
                (void)write(access, band[1], threshold, userLevel);
            }
        }
    }
    return true;
}

bool onSetThreshold(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel)
{
    int link = 0;
    if (!read(access, 26, link)) {
        return false;
    }
    if (link == 0) {
        return true;
    }
    // Threshold and backup of each band; the others move by the offset of
    // n from its backup, in this order.
    struct Band {
        unsigned int threshold;
        unsigned int backup;
    };
    const Band low = {8, 27};
    const Band mid = {14, 28};
    const Band high = {20, 29};
    Band others[2];
    unsigned int backup = 0;
    switch (n) {
    case 8:
        backup = 27, others[0] = mid, others[1] = high;
        break;
    case 14:
        backup = 28, others[0] = high, others[1] = low;
        break;
    case 20:
        backup = 29, others[0] = low, others[1] = mid;
        break;
    default:
        return true;
    }
    int own = 0;
    if (!read(access, backup, own)) {
        return false;
    }
    // The offset is taken from the backup, not the previous threshold, so repeated moves do not
    // add up. With backups -20 and -30, moving the first band to -15 gives +5 and sets the other
    // to -25.
    const int64_t offset = int64_t(value) - own;
    for (const Band& band : others) {
        int base = 0;
        if (read(access, band.backup, base)) {
            (void)write(access, band.threshold, static_cast<int>(base + offset), userLevel);
        }
    }
    return true;
}

bool onSetRelativeDelay(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel)
{
    if (n != 0 && n != 1) {
        return true;
    }
    JVariant linkValue;
    if ((access.value(2, linkValue, nullptr) & 0x80000000u) != 0) {
        return false;
    }
    bool ok = false;
    const unsigned int link = linkValue.toUInt32(&ok);
    if (!ok) {
        return false;
    }
    if (link == 0) {
        return true;
    }
    int diff = 0;
    if (!read(access, 3, diff)) {
        return false;
    }
    // Parameter 3 holds parameter 1 minus parameter 0. With 3000 there, setting 0 to 5000 puts 1
    // at 8000, and setting 1 to 5000 puts 0 at 2000.
    int64_t other = n == 0 ? int64_t(value) + diff : int64_t(value) - diff;
    // The partner is held within 1000 to 1000000. Parameter 3 is not rewritten when this cuts in,
    // so the full difference returns once the values leave the limit.
    if (other <= 1000) {
        other = 1000;
    } else if (other > 999999) {
        other = 1000000;
    }
    return write(access, n == 0 ? 1 : 0, static_cast<int>(other), userLevel);
}

bool onSetDelayDiff(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel)
{
    if (n != 2 || value == 0) {
        return true;
    }
    int left = 0;
    int right = 0;
    if (!read(access, 0, left) || !read(access, 1, right)) {
        return false;
    }
    // Records the difference when the link is switched on, for onSetRelativeDelay to keep: 5000
    // and 8000 store 3000. If it cannot be stored, switching on is refused.
    return write(access, 3, static_cast<int>(int64_t(right) - left), userLevel);
}

}  // namespace FXAPI

#undef FX_TEMPO_HANDLER
