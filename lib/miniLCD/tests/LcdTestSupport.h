// A stepped 1 ms clock through the OS wrapper's time callback, an update
// recorder, and an LCD picture as a QImage (written as PNG for review).
#ifndef MINILCD_TESTS_LCDTESTSUPPORT_H
#define MINILCD_TESTS_LCDTESTSUPPORT_H

#include <QDir>
#include <QImage>
#include <QString>

#include <vector>

#include "miniLCD/FrameBuff.h"
#include "oswrap/oswrap.h"

// Replaces the process-wide time source for as long as the object lives. The time is static, so
// two objects alive together would share it, and the first one destroyed would remove the callback
// for both.
class FakeClock {
public:
    explicit FakeClock(unsigned int start = 100000)
    {
        // Set before the callback is installed, so the first read already gives the start time.
        s_now = start;
        (void)oswrap_SetTimeCallback(&FakeClock::read, nullptr);
    }
    ~FakeClock() { (void)oswrap_SetTimeCallback(nullptr, nullptr); }
    // A copy's destructor would remove the callback while the original still needs it.
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
    void advance(unsigned int ms) { s_now += ms; }
    void set(unsigned int ms) { s_now = ms; }

private:
    static unsigned int read(void*) { return s_now; }
    static inline unsigned int s_now = 0;
};

struct UpdateLog : MINILCD::IFrameBuffCallback {
    struct Entry {
        int id;
        MINILCD::FrameRect rect;
    };
    // Stores the id and a copy of the rectangle, but not the frame, so entries stay valid after
    // the frame is gone.
    unsigned int onUpdate(int id, const MINILCD::FrameBuff&, const MINILCD::FrameRect& rect) override
    {
        entries.push_back({id, rect});
        return 0;
    }
    std::vector<Entry> entries;
};

// Converts the frame's raw buffer to RGB. A frame without a buffer, or with a format not handled
// below, gives a black picture of its size.
inline QImage pictureOf(const MINILCD::FrameBuff& frame)
{
    T_IMAGEAREA a{};
    (void)frame.getImageArea(a);
    QImage img(a.uwWidth, a.uwHeight, QImage::Format_RGB32);
    img.fill(Qt::black);
    if (a.pBuffer == nullptr) {
        return img;
    }
    for (int y = 0; y < a.uwHeight; ++y) {
        for (int x = 0; x < a.uwWidth; ++x) {
            QRgb c = qRgb(0, 0, 0);
            switch (a.ubFormat) {
            case 1: {
                // Rows are padded to whole bytes and the leftmost pixel is the highest bit. With
                // width 10 a row takes 2 bytes, so pixel (9, 1) is byte 3, bit 6.
                const bool on = (a.pBuffer[y * ((a.uwWidth + 7) / 8) + x / 8] >> (7 - x % 8)) & 1;
                c = on ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
                break;
            }
            case 3: {
                const int id = a.pBuffer[y * a.uwWidth + x];
                // Ids 0 to 215 form a cube of six levels per colour, 51 apart. Id 43 is 36 + 6 +
                // 1, which gives (51, 51, 51).
                c = id > 215 ? qRgb(0, 0, 0) : qRgb(id / 36 * 51, (id / 6) % 6 * 51, id % 6 * 51);
                break;
            }
            case 4: {
                const unsigned v = reinterpret_cast<const uint16_t*>(a.pBuffer)[y * a.uwWidth + x];
                // Five, six and five bits are moved to the top of each channel and the low bits
                // stay 0, so full red 0xF800 becomes 248, not 255.
                c = qRgb((v >> 8) & 0xF8, (v >> 3) & 0xFC, (v << 3) & 0xF8);
                break;
            }
            default: break;
            }
            img.setPixel(x, y, c);
        }
    }
    return img;
}

// Kept for review in ZQ_PICTURES, else "pictures" in the working folder.
inline bool keepPicture(const QImage& img, const QString& name)
{
    const QString folder = qEnvironmentVariableIsEmpty("ZQ_PICTURES") ? QDir::current().filePath("pictures")
                                                                       : qEnvironmentVariable("ZQ_PICTURES");
    (void)QDir().mkpath(folder);
    // Enlarged four times so that single LCD pixels can be seen. The result is false if the file
    // could not be written.
    return img.scaled(img.width() * 4, img.height() * 4).save(QDir(folder).filePath("minilcd_" + name + ".png"));
}

#endif
