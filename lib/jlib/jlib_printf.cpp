// Bounded formatter shared by the narrow and the wide form.
#include "jlib/jlib_printf.h"

#include <stdint.h>

namespace {

template <typename C>
struct Sink {
    C* cursor;
    unsigned int room;   // places left before the one kept for the terminator
    unsigned int stored;

    void put(C ch)
    {
        if (room != 0) {
            *cursor++ = ch;
            --room;
            ++stored;
        }
    }
    void putRun(const C* text, size_t count)
    {
        const unsigned int n = (count < room) ? static_cast<unsigned int>(count) : room;
        for (unsigned int i = 0; i < n; ++i) {
            cursor[i] = text[i];
        }
        cursor += n;
        room -= n;
        stored += n;
    }
    // Padding stops once the buffer is full: the dropped output would be the
    // same, and a huge width must not cost a loop over billions of places.
    void fill(C ch, unsigned int count)
    {
        while (count != 0 && room != 0) {
            put(ch);
            --count;
        }
    }
};

struct Conversion {
    bool zero;
    bool left;
    bool plus;
    unsigned int width;
};

template <typename C>
void putNumber(Sink<C>& out, uint32_t magnitude, unsigned int base, bool upper, char sign, const Conversion& conv)
{
    static const char lower_digits[] = "0123456789abcdef";
    static const char upper_digits[] = "0123456789ABCDEF";
    const char* table = upper ? upper_digits : lower_digits;

    char digits[10];
    unsigned int n = 0;
    do {
        digits[n++] = table[magnitude % base];
        magnitude /= base;
    } while (magnitude != 0);

    const unsigned int w = conv.width;
    const unsigned int signWidth = (sign != 0) ? 1u : 0u;

    if (conv.zero) {
        if (sign != 0) {
            out.put(static_cast<C>(sign));
        }
        if (w > n + signWidth) {
            out.fill(static_cast<C>('0'), w - n - signWidth);
        }
        while (n != 0) {
            out.put(static_cast<C>(digits[--n]));
        }
    } else if (conv.left) {
        if (sign != 0) {
            out.put(static_cast<C>(sign));
        }
        const unsigned int used = n + signWidth;
        while (n != 0) {
            out.put(static_cast<C>(digits[--n]));
        }
        if (w > used) {
            out.fill(static_cast<C>(' '), w - used);
        }
    } else {
        if (n < w) {
            // The sign takes the place of the last padding space.
            out.fill(static_cast<C>(' '), w - n - signWidth);
            if (sign != 0) {
                out.put(static_cast<C>(sign));
            }
        } else if (sign != 0) {
            out.put(static_cast<C>(sign));
        }
        while (n != 0) {
            out.put(static_cast<C>(digits[--n]));
        }
    }
}

template <typename C>
void putString(Sink<C>& out, const C* text, const Conversion& conv)
{
    // Only the part of the length below the width matters for padding.
    unsigned int len = 0;
    if (text != nullptr) {
        while (len < conv.width && text[len] != 0) {
            ++len;
        }
    }
    const unsigned int pad = (conv.width > len) ? conv.width - len : 0;
    if (!conv.left) {
        out.fill(static_cast<C>(' '), pad);
    }
    if (text != nullptr) {
        size_t n = 0;
        while (n < out.room && text[n] != 0) {
            ++n;
        }
        out.putRun(text, n);
    }
    if (conv.left) {
        out.fill(static_cast<C>(' '), pad);
    }
}

inline char charArg(int value, char*) { return static_cast<char>(static_cast<unsigned char>(value & 0xFF)); }
inline wchar_t charArg(int value, wchar_t*) { return static_cast<wchar_t>(value); }

template <typename C>
unsigned int format(C* buffer, unsigned int size, unsigned int* written, const C* fmt, va_list args)
{
    if (buffer == nullptr || fmt == nullptr || size == 0) {
        return JLIB_PRINTF_E_PARAM;
    }

    enum State { kText, kFlags, kWidth, kConversion };

    Sink<C> out = {buffer, size - 1, 0};
    Conversion conv = {false, false, false, 0};
    State state = kText;
    bool justIntroduced = false;

    const C* p = fmt;
    while (*p != 0) {
        const C ch = *p;
        switch (state) {
        case kText:
            if (ch == static_cast<C>('%')) {
                conv.zero = conv.left = conv.plus = false;
                conv.width = 0;
                justIntroduced = true;
                state = kFlags;
                ++p;
            } else {
                // Copy the whole run of plain text at once.
                const C* run = p;
                while (*p != 0 && *p != static_cast<C>('%')) {
                    ++p;
                }
                out.putRun(run, static_cast<size_t>(p - run));
            }
            break;

        case kFlags:
            if (ch == static_cast<C>('%') && justIntroduced) {
                out.put(ch);
                state = kText;
                ++p;
            } else if (ch == static_cast<C>('+')) {
                conv.plus = true;
                ++p;
            } else if (ch == static_cast<C>('-')) {
                conv.left = true;
                ++p;
            } else if (ch == static_cast<C>('0')) {
                conv.zero = true;
                ++p;
            } else {
                state = kWidth;
            }
            justIntroduced = false;
            break;

        case kWidth:
            if (ch >= static_cast<C>('0') && ch <= static_cast<C>('9')) {
                const unsigned int digit = static_cast<unsigned int>(ch - static_cast<C>('0'));
                // Saturate rather than wrap; anything this wide is cut anyway.
                if (conv.width > (0xFFFFFFFFu - digit) / 10u) {
                    conv.width = 0xFFFFFFFFu;
                } else {
                    conv.width = conv.width * 10u + digit;
                }
                ++p;
            } else {
                state = kConversion;
            }
            break;

        case kConversion:
            state = kText;
            switch (ch) {
            case static_cast<C>('d'): {
                const int32_t value = static_cast<int32_t>(va_arg(args, int));
                char sign = 0;
                uint32_t magnitude = static_cast<uint32_t>(value);
                if (value < 0) {
                    sign = '-';
                    magnitude = 0u - magnitude;
                } else if (value > 0 && conv.plus) {
                    sign = '+';
                }
                putNumber(out, magnitude, 10, false, sign, conv);
                ++p;
                break;
            }
            case static_cast<C>('u'):
                putNumber(out, static_cast<uint32_t>(va_arg(args, unsigned int)), 10, false, 0, conv);
                ++p;
                break;
            case static_cast<C>('x'):
                putNumber(out, static_cast<uint32_t>(va_arg(args, unsigned int)), 16, false, 0, conv);
                ++p;
                break;
            case static_cast<C>('X'):
                putNumber(out, static_cast<uint32_t>(va_arg(args, unsigned int)), 16, true, 0, conv);
                ++p;
                break;
            case static_cast<C>('c'):
                out.put(charArg(va_arg(args, int), static_cast<C*>(nullptr)));
                ++p;
                break;
            case static_cast<C>('s'):
                putString(out, va_arg(args, const C*), conv);
                ++p;
                break;
            default:
                // Not a conversion: the character is read again as text.
                break;
            }
            break;
        }
    }

    *out.cursor = 0;
    if (written != nullptr) {
        *written = out.stored;
    }
    return JLIB_PRINTF_OK;
}

// Formats from a copy of the list, so the caller's list stays usable.
template <typename C>
unsigned int formatCopy(C* buffer, unsigned int size, unsigned int* written, const C* format_, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const unsigned int result = format<C>(buffer, size, written, format_, copy);
    va_end(copy);
    return result;
}

}  // namespace

extern "C" {

unsigned int jlib_vsnprintf(char* buffer, unsigned int size, unsigned int* written, const char* format_,
                            va_list args)
{
    return formatCopy(buffer, size, written, format_, args);
}

unsigned int jlib_snprintf(char* buffer, unsigned int size, unsigned int* written, const char* format_, ...)
{
    va_list args;
    va_start(args, format_);
    const unsigned int result = jlib_vsnprintf(buffer, size, written, format_, args);
    va_end(args);
    return result;
}

unsigned int jlib_wvsnprintf(wchar_t* buffer, unsigned int size, unsigned int* written, const wchar_t* format_,
                             va_list args)
{
    return formatCopy(buffer, size, written, format_, args);
}

unsigned int jlib_wsnprintf(wchar_t* buffer, unsigned int size, unsigned int* written, const wchar_t* format_, ...)
{
    va_list args;
    va_start(args, format_);
    const unsigned int result = jlib_wvsnprintf(buffer, size, written, format_, args);
    va_end(args);
    return result;
}

}  // extern "C"
