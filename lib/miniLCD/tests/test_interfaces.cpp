// The direct API, the command packets and the round trip through both.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "LcdTestSupport.h"
#include "miniLCD/MiniLcdDirectApi.h"
#include "miniLCD/MiniLcdLib.h"
#include "miniLCD/MiniLcdReceiver.h"
#include "miniLCD/MiniLcdRemoteApi.h"

using namespace MINILCD;

namespace {

using Bytes = std::vector<unsigned char>;

// Keeps every packet it is asked to send.
class Recorder : public MiniLcdRemoteApi {
public:
    unsigned int sendPacket(unsigned char cpuId, const unsigned char* data, unsigned int length) override
    {
        // The base class checks the packet first, so only packets it accepts are recorded. The
        // bytes are copied because the sender's buffer need not outlive the call.
        const unsigned int r = MiniLcdRemoteApi::sendPacket(cpuId, data, length);
        if (r == 0) {
            packets.push_back(Bytes(data, data + length));
            cpus.push_back(cpuId);
        }
        return r;
    }
    std::vector<Bytes> packets;
    std::vector<unsigned char> cpus;
};

// Hands every packet, without its two leading bytes, to a receiver.
class Loop : public MiniLcdRemoteApi {
public:
    // Keeps a reference only, so the receiver must outlive this object.
    explicit Loop(MiniLcdReceiver& receiver) : m_receiver(receiver) {}
    unsigned int sendPacket(unsigned char cpuId, const unsigned char* data, unsigned int length) override
    {
        const unsigned int r = MiniLcdRemoteApi::sendPacket(cpuId, data, length);
        if (r != 0) {
            return r;
        }
        // The first byte counts what follows the two leading bytes, so it is the total length less
        // 2.
        EXPECT_EQ(data[0] + 2u, length);
        EXPECT_EQ(0x10, data[1]);
        // The receiver's answer is stored, not returned: the sender sees success either way, and
        // the test must look through results to find a refusal.
        results.push_back(m_receiver.onReceived(data + 2, length - 2));
        return 0;
    }
    std::vector<unsigned int> results;

private:
    MiniLcdReceiver& m_receiver;
};

}  // namespace

TEST(MiniLcdDirect, CpuSelectionAndChecksFirst)
{
    MiniLcdDirectApi api;
    // Before initialize() the calls fail with this code, while getFrameBuff() returns the null
    // frame, so its reference can still be used.
    EXPECT_EQ(0x80000005u, api.makePopup(0, 0, 1, 4, 4));
    EXPECT_EQ(0x80000005u, api.syncTrigger(1));
    EXPECT_EQ(&gNullFrameBuff, &api.getFrameBuff(0, 0, 0));
    ASSERT_EQ(0u, api.initialize(3));
    EXPECT_EQ(0x80000006u, api.initialize(3));
    EXPECT_EQ(0u, api.syncTrigger(1));
    // 255 stands for all CPUs in later calls, but initCPU() wants a single one, hence the loop
    // below.
    EXPECT_EQ(0x80000001u, api.initCPU(255, 1, 0));
    for (unsigned char cpu = 0; cpu < 3; ++cpu) {
        ASSERT_EQ(0u, api.initCPU(cpu, 1, 0));
    }
    ASSERT_EQ(0u, api.makeLCD(255, 0, 32, 16, 8, nullptr));
    // With three CPUs the valid numbers are 0 to 2.
    EXPECT_EQ(0x80000001u, api.makePopup(3, 0, 1, 4, 4));
    // A pop-up already on CPU 0: the others still get theirs.
    ASSERT_EQ(0u, api.makePopup(0, 0, 1, 4, 4));
    // The failure on CPU 0 is returned but does not end the loop over the CPUs, as the next two
    // lines show. A caller who gets an error from a call to all may therefore find part of the
    // work done.
    EXPECT_EQ(0x80000008u, api.makePopup(255, 0, 1, 4, 4));
    EXPECT_FALSE(api.getFrameBuff(1, 0, 1).isNull());
    EXPECT_FALSE(api.getFrameBuff(2, 0, 1).isNull());
    EXPECT_EQ(0x80000001u, api.animatePopup(255, 0, 1, 5, 5, TimeLine::TIMELINE_LINEAR, 8, false));
    // Font numbers run from 0 to 14, so 15 is the first one refused.
    EXPECT_EQ(0x80000001u, api.setRegionFont(255, 0, 1, 15, ENCTYPE_SINGLE, XALIGN_LEFT, YALIGN_TOP, false, false,
                                             false, 0, 0));
    // A lookup must name one CPU; 255 gives the null frame.
    EXPECT_EQ(&gNullFrameBuff, &api.getFrameBuff(255, 0, 0));
    EXPECT_EQ(0u, api.onTimer(0));
}

TEST(MiniLcdPackets, GoldenBytes)
{
    Recorder r;
    EXPECT_EQ(0x80000005u, r.stopLCD(0, 0));
    ASSERT_EQ(0u, r.initialize(2));
    EXPECT_EQ(0x80000006u, r.initialize(2));
    ASSERT_EQ(0u, r.setRegionColor(0, 1, 2, COLORPAT_INVERTED, BLINKSPEED_FAST, true, false));
    ASSERT_EQ(0u, r.startLCD(0, 3, true));
    ASSERT_EQ(0u, r.stopLCD(0, 3));
    ASSERT_EQ(0u, r.changeMode(1, CPUMODE_DIAG));
    ASSERT_EQ(0u, r.syncTrigger(0x12345));
    ASSERT_EQ(5u, r.packets.size());
    // After the length, the fixed 0x10 and the command come the LCD and region numbers. The four
    // remaining arguments share the last byte.
    EXPECT_EQ((Bytes{0x04, 0x10, 0x30, 0x01, 0x02, 0xA1}), r.packets[0]);
    // Starting and stopping use the same command and differ in the last byte. Here 0xFF is a start
    // with the flag set, and 0x01 in the next packet is a stop.
    EXPECT_EQ((Bytes{0x03, 0x10, 0x02, 0x03, 0xFF}), r.packets[1]);
    EXPECT_EQ((Bytes{0x03, 0x10, 0x02, 0x03, 0x01}), r.packets[2]);
    // The mode travels as four letters after the command byte, not as the enum's number.
    EXPECT_EQ((Bytes{0x05, 0x10, 0xFE, 'D', 'i', 'a', 'g'}), r.packets[3]);
    // The time is cut into bytes that overlap by four bits: shifted right by 12, 8, 4 and 0,
    // 0x12345 gives 12, 23, 34 and 45.
    EXPECT_EQ((Bytes{0x05, 0x10, 0xFC, 0x12, 0x23, 0x34, 0x45}), r.packets[4]);
    // syncTrigger() takes no CPU and is addressed to all of them.
    EXPECT_EQ(255, r.cpus[4]);
    EXPECT_EQ(0x80000001u, r.makeLCD(0, 0, 8, 8, 12, nullptr));
    // Pop-up 0 is refused because layer 0 is the LCD's base layer.
    EXPECT_EQ(0x80000001u, r.makePopup(0, 0, 0, 8, 8));
    EXPECT_EQ(0x80000001u, r.animatePopup(0, 0, 1, 0, 0, TimeLine::TIMELINE_LINEAR, 8, false));
    // The refused calls above failed before a packet was built, so the count has not changed.
    EXPECT_EQ(5u, r.packets.size());
    // Calling the base class by name goes past the recorder and tests the checks alone: 255 is
    // accepted as all CPUs, CPU 2 is beyond the two set up, and 256 bytes is too long.
    EXPECT_EQ(0u, r.MiniLcdRemoteApi::sendPacket(255, nullptr, 3));
    EXPECT_EQ(0x80000009u, r.MiniLcdRemoteApi::sendPacket(2, nullptr, 3));
    EXPECT_EQ(0x80000009u, r.MiniLcdRemoteApi::sendPacket(0, nullptr, 256));
}

TEST(MiniLcdPackets, SplitTextAndBitmap)
{
    Recorder r;
    ASSERT_EQ(0u, r.initialize(1));
    const std::string text(300, 'x');
    ASSERT_EQ(0u, r.drawRegionText(0, 0, 1, text.c_str()));
    ASSERT_EQ(2u, r.packets.size());
    // The text is 301 bytes with its closing zero. The first packet holds 6 bytes of header and
    // 249 of text, and the other 52 go into the second.
    EXPECT_EQ(255u, r.packets[0].size());
    // Byte 5 tells the receiver whether more text follows: 1 in the first piece, 0 in the last.
    EXPECT_EQ(1, r.packets[0][5]);
    EXPECT_EQ(0, r.packets[1][5]);
    EXPECT_EQ(6u + 52u, r.packets[1].size());
    EXPECT_EQ(0, r.packets[1].back());
    EXPECT_EQ('x', r.packets[1][r.packets[1].size() - 2]);

    // A record of 486 data bytes packs to 500 bytes: pieces at 0, 248 and 496.
    r.packets.clear();
    std::vector<unsigned char> ids(486, 7);
    T_BITMAP rec{18, 27, BITMAP_FORMAT_PALETTE, 0, 0, 0, ids.data()};
    ASSERT_EQ(0u, r.drawRegionBitmap(0, 0, 1, reinterpret_cast<const unsigned char*>(&rec), sizeof rec));
    ASSERT_EQ(3u, r.packets.size());
    const unsigned int offsets[3] = {0, 248, 496};
    for (int i = 0; i < 3; ++i) {
        // The offset is sent high byte first, so 496 arrives as 01 F0. A full piece is 7 header
        // bytes and 248 of data, 255 together.
        EXPECT_EQ(offsets[i], (r.packets[i][5] << 8u) | r.packets[i][6]) << i;
    }
    // The last piece carries what is left, 500 - 496 = 4 bytes.
    EXPECT_EQ(7u + 4u, r.packets[2].size());
    // An absent bitmap counts as success and sends nothing.
    EXPECT_EQ(0u, r.drawRegionBitmap(0, 0, 1, nullptr, 0));
    EXPECT_EQ(3u, r.packets.size());
}

TEST(MiniLcdPackets, ReceiverRefusals)
{
    MiniLcdReceiver none;
    const unsigned char stop[] = {0x02, 0x00, 0x01};
    // Without a model to act on, a well-formed packet is refused too.
    EXPECT_EQ(0x80000006u, none.onReceived(stop, sizeof stop));
    MiniLcdApi model;
    ASSERT_EQ(0u, model.initialize(1, 0));
    ASSERT_EQ(0u, model.makeLCD(0, 16, 8, 8, nullptr));
    MiniLcdReceiver rx;
    ASSERT_EQ(0u, rx.initialize(&model));
    const unsigned char onlyId[] = {0x14};
    // A command byte with no data, or no bytes at all, is too short; a null pointer has a code of
    // its own.
    EXPECT_EQ(0x80000003u, rx.onReceived(onlyId, 1));
    EXPECT_EQ(0x80000003u, rx.onReceived(onlyId, 0));
    EXPECT_EQ(0x80000001u, rx.onReceived(nullptr, 4));
    const unsigned char badAction[] = {0x02, 0x00, 0x02};
    // The command is known but its action byte is not, which gives a different code from the
    // unknown command below.
    EXPECT_EQ(0x80000004u, rx.onReceived(badAction, sizeof badAction));
    const unsigned char unknown[] = {0x77, 0x00};
    EXPECT_EQ(0x80000003u, rx.onReceived(unknown, sizeof unknown));
    const unsigned char badFont[] = {0x31, 0, 0, 15, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0x80000003u, rx.onReceived(badFont, sizeof badFont));
    // Only the first letter differs from a valid mode, so the whole word has to be compared.
    const unsigned char mode[] = {0xFE, 'X', 'i', 'a', 'g'};
    EXPECT_EQ(0x80000004u, rx.onReceived(mode, sizeof mode));
    unsigned char v = 0;
    EXPECT_EQ(0x80000001u, cmd_getData(v, 0, onlyId, 1, 8, 1));
    EXPECT_EQ(0x80000001u, cmd_getData(v, 0, onlyId, 1, 2, 4));
    // Bits are counted from the low end: 0x14 is 0001 0100, and bit 4 of it is 1. Bit 8 was
    // refused above because a byte ends at bit 7.
    EXPECT_EQ(0u, cmd_getData(v, 0, onlyId, 1, 4, 1));
    EXPECT_EQ(1, v);
}

TEST(MiniLcdPackets, SyncTimeArrivesModulo20Bits)
{
    struct SyncModel : MiniLcdApi {};
    MiniLcdApi model;
    ASSERT_EQ(0u, model.initialize(1, 0));
    MiniLcdReceiver rx;
    ASSERT_EQ(0u, rx.initialize(&model));
    Recorder r;
    ASSERT_EQ(0u, r.initialize(1));
    ASSERT_EQ(0u, r.syncTrigger(0x123456));
    // Only the low 20 bits survive. 0x123456 shifted by 12 is 0x123, of which one byte keeps 23,
    // so the leading 1 is lost and the time arrives as 0x23456.
    EXPECT_EQ((Bytes{0x05, 0x10, 0xFC, 0x23, 0x34, 0x45, 0x56}), r.packets[0]);
    EXPECT_EQ(0u, rx.onReceived(r.packets[0].data() + 2, r.packets[0].size() - 2));
}

namespace {

// Drives one scene through any implementation of the interface.
void scene(IMiniLcdApi& api, const T_BITMAP& bitmap)
{
    // The order matters: CPU, LCD, pop-up and region must each exist before the next is made on
    // it. A failing ASSERT leaves only this function, and the calling test goes on.
    ASSERT_EQ(0u, api.initialize(1));
    ASSERT_EQ(0u, api.initCPU(0, 1, 2));
    ASSERT_EQ(0u, api.makeLCD(0, 0, 128, 48, 8, nullptr));
    ASSERT_EQ(0u, api.startLCD(0, 0, false));
    ASSERT_EQ(0u, api.makePopup(0, 0, 1, 60, 20));
    // Placed before it is shown, and this is also where the animation at the end starts.
    ASSERT_EQ(0u, api.movePopup(0, 0, 1, 60, 24));
    ASSERT_EQ(0u, api.showPopup(0, 0, 1, true));
    ASSERT_EQ(0u, api.makeRegion(0, 0, 1, 0, REGIONTYPE_TEXT, 40, 2, 2, 124, 14));
    ASSERT_EQ(0u, api.setRegionColor(0, 0, 1, COLORPAT_NORMAL, BLINKSPEED_MIDDLE, false, false));
    ASSERT_EQ(0u, api.setRegionFont(0, 0, 1, 8, ENCTYPE_UTF8, XALIGN_CENTER, YALIGN_MIDDLE, false, false, false, 0, 0));
    // The two escaped bytes are one UTF-8 letter, so the text has more bytes than characters.
    ASSERT_EQ(0u, api.drawRegionText(0, 0, 1, "Ch 1 \xC3\xA9 Vocal"));
    ASSERT_EQ(0u, api.makeRegion(0, 0, 2, 0, REGIONTYPE_BAR, 0, 2, 18, 56, 8));
    ASSERT_EQ(0u, api.setRegionBarType(0, 0, 2, BARTYPE_FRAMED, BARDIR_RIGHT));
    ASSERT_EQ(0u, api.setRegionColor(0, 0, 2, COLORPAT_NORMAL, BLINKSPEED_MIDDLE, false, false));
    ASSERT_EQ(0u, api.drawRegionBar(0, 0, 2, 0, 180));
    ASSERT_EQ(0u, api.makeRegion(0, 0, 3, 0, REGIONTYPE_BITMAP, 0, 2, 28, 40, 18));
    ASSERT_EQ(0u, api.drawRegionBitmap(0, 0, 3, reinterpret_cast<const unsigned char*>(&bitmap), sizeof bitmap));
    // Region 4 belongs to pop-up 1 and its position counts from the pop-up's corner, so it fills
    // the 60 by 20 layer and moves with it.
    ASSERT_EQ(0u, api.makeRegion(0, 0, 4, 1, REGIONTYPE_TEXT, 20, 0, 0, 60, 20));
    ASSERT_EQ(0u, api.setRegionColor(0, 0, 4, COLORPAT_INVERTED, BLINKSPEED_MIDDLE, false, false));
    ASSERT_EQ(0u, api.setRegionFont(0, 0, 4, 2, ENCTYPE_SINGLE, XALIGN_LEFT, YALIGN_TOP, true, false, false, 2, 3));
    // The text includes an escape sequence, so control bytes have to pass through the packets
    // unchanged.
    ASSERT_EQ(0u, api.drawRegionText(0, 0, 4, "POP \x1b[Gf00000mUP"));
    ASSERT_EQ(0u, api.makeRegion(0, 0, 5, 0, REGIONTYPE_TEXT, 10, 80, 30, 40, 12));
    ASSERT_EQ(0u, api.resizeRegion(0, 0, 5, 70, 28, 50, 14));
    ASSERT_EQ(0u, api.clearRegion(0, 0, 5));
    ASSERT_EQ(0u, api.setContrast(0, 0, 30));
    ASSERT_EQ(0u, api.setBasicBrightness(0, 200));
    // LED 255 addresses both LEDs of this CPU; the next call then makes LED 1 alone blink.
    ASSERT_EQ(0u, api.setLED(0, 255, 1, 2, 3, 4));
    ASSERT_EQ(0u, api.blinkLED(0, 1, LIGHTBLINK_FADE, 9, 9, 9, 9));
    ASSERT_EQ(0u, api.changeMode(0, CPUMODE_NORMAL));
    ASSERT_EQ(0u, api.animatePopup(0, 0, 1, 64, 26, TimeLine::TIMELINE_LINEAR, 0, false));
    ASSERT_EQ(0u, api.syncTrigger(1000));
}

std::vector<unsigned char> gradient()
{
    std::vector<unsigned char> ids(40 * 18);
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Six bands in each direction select the two higher levels of the cube, and the third
            // stays at 3. The largest id is 5 * 36 + 5 * 6 + 3 = 213, within the 216 cube colours.
            ids[y * 40 + x] = static_cast<unsigned char>((x * 6 / 40) * 36 + (y * 6 / 18) * 6 + 3);
        }
    }
    return ids;
}

}  // namespace

TEST(MiniLcdRoundTrip, BothModelsComposeTheSamePicture)
{
    // Both models read this one clock, so animations and blinking start at the same instant. It
    // must exist before either scene is run.
    FakeClock clock;
    // The bitmap record holds only a pointer, so the ids must stay alive until both scenes are
    // drawn.
    const std::vector<unsigned char> ids = gradient();
    const T_BITMAP bitmap{40, 18, BITMAP_FORMAT_PALETTE, 0, 0, 0, ids.data()};

    MiniLcdDirectApi direct;
    scene(direct, bitmap);

    MiniLcdApi remoteModel;
    MiniLcdReceiver rx;
    // The model is handed over uninitialised: the packets themselves must set it up.
    ASSERT_EQ(0u, rx.initialize(&remoteModel));
    Loop remote(rx);
    scene(remote, bitmap);
    for (unsigned int r : remote.results) {
        EXPECT_EQ(0u, r);
    }
    // Guards the loop above, which would pass without checking anything if no packet had arrived.
    ASSERT_GT(remote.results.size(), 25u);

    clock.advance(50);
    EXPECT_EQ(0u, direct.onTimer(0));
    EXPECT_EQ(0u, remoteModel.onTimer(0));
    const QImage a = pictureOf(direct.getCompositeFrameBuff(0, 0));
    const QImage b = pictureOf(remoteModel.getCompositeFrameBuff(0));
    EXPECT_TRUE(keepPicture(a, "round_trip_direct"));
    EXPECT_TRUE(keepPicture(b, "round_trip_packets"));
    EXPECT_EQ(a, b);
    EXPECT_NE(QImage(a.size(), a.format()), a);

    // The pop-up keeps moving the same way on both sides.
    clock.advance(60);
    (void)direct.onTimer(0);
    (void)remoteModel.onTimer(0);
    EXPECT_EQ(direct.getFrameBuff(0, 0, 1).getOffsetX(), remoteModel.getFrameBuff(0, 1).getOffsetX());
    // After 110 ms in all, the pop-up has gone from 60 to its target 64.
    EXPECT_EQ(64, remoteModel.getFrameBuff(0, 1).getOffsetX());
    EXPECT_EQ(pictureOf(direct.getCompositeFrameBuff(0, 0)), pictureOf(remoteModel.getCompositeFrameBuff(0)));
    unsigned short l1 = 0, l2 = 0, x = 0;
    // LED 1 is fading, so equal values show that both sides also agree on when the blinking began.
    // The other three colours are read into x and dropped.
    ASSERT_EQ(0u, direct.getModel(0)->getLED(1, l1, x, x, x));
    ASSERT_EQ(0u, remoteModel.getLED(1, l2, x, x, x));
    EXPECT_EQ(l1, l2);
}

TEST(MiniLcdRoundTrip, FontsInPictures)
{
    MiniLcdApi m;
    ASSERT_EQ(0u, m.initialize(1, 0));
    ASSERT_EQ(0u, m.makeLCD(0, 256, 200, 16, nullptr));
    // The string at index i is drawn with font collection i, so the order must follow the
    // collection numbers. Each uses bytes of its own font's encoding.
    const char* lines[] = {"Mixer5x7p 0123 ABC abc", "Mixer6x6 0123 ABC abc", "Mixer6x7 0123 ABC abc",
                           "ext \x81\x7d\x81\x87", "Mixer7x10 ABC abc", "Mixer11x15 Ag", "0123456789",
                           "M+ h12r Ag \xe9\xfc", "M+ h12b Ag", "M+ h12bt Ag", "h12b/6x7 Ag", "h12bt/6x7 Ag",
                           "Ricoh \x88\x9f\x88\xa0\x82\xa0", "Ricoh Latin1 \xe9", "SJIS \x93\xfa\x96\x7b"};
    int y = 0;
    for (unsigned char i = 0; i < 15; ++i) {
        // Fifteen rows of 13 pixels end at 195, inside the height of 200.
        ASSERT_EQ(0u, m.makeRegion(0, i, 0, REGIONTYPE_TEXT, 60, 0, static_cast<short>(y), 256, 13));
        ASSERT_EQ(0u, m.setRegionColor(0, i, COLORPAT_NORMAL, BLINKSPEED_MIDDLE, false, false));
        ASSERT_EQ(0u, m.setRegionFont(0, i, getFontCollection(i), i >= 12 ? 1 : 0, false, false, false));
        ASSERT_EQ(0u, m.setRegionTextPos(0, i, XALIGN_LEFT, YALIGN_TOP, 1, 0));
        ASSERT_EQ(0u, m.drawRegionText(0, i, lines[i], 0, true));
        y += 13;
    }
    // The picture is read only after a timer call, which brings the drawn regions to the composed
    // frame.
    ASSERT_EQ(0u, m.onTimer(0));
    const QImage img = pictureOf(m.getCompositeFrameBuff(0));
    EXPECT_TRUE(keepPicture(img, "fonts"));
    EXPECT_NE(QImage(img.size(), img.format()), img);
}
