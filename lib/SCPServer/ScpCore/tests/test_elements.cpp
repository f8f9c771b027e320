// Value elements, element lists, the reply, error and notification writers,
// attribute records and session data.
#include "ScpFakes.h"
#include "SCPServer/ScpCore/ScpDecoder.h"
#include "SCPServer/ScpCore/ScpServerCommands.h"
#include "SCPServer/ScpCore/ScpServerNotifications.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <memory>

using namespace scptest;

namespace {

struct Stream {
    Stream() { (void)s.initialize(JLIB::HeapId(0), 1000); }
    // The length comes from the stream's own data size, so the text does not depend on a
    // terminator being there.
    std::string text() const { return std::string(reinterpret_cast<const char*>(s.getPointer()), s.getDataSize()); }
    SCP::ScpStream s;
};

template <typename E>
std::string encoded(const E& e, SCP::ScpFormat format = SCP::SCP_FORMAT_RAW,
                    SCP::ScpEncoding encoding = SCP::SCP_ENCODING_UTF8)
{
    // Each call writes to a new stream, and the result code of encode is dropped: callers compare
    // the text alone.
    Stream out;
    (void)e.encode(format, encoding, out.s);
    return out.text();
}

TEST(ScpElements, IntegerWords)
{
    // A number beyond the 32-bit range is capped at the nearest limit with result 1. Trailing
    // letters give an error but keep the digits read before them, so "12abc" leaves 12. A lone
    // minus sign reads as 0, and in the last row the final 7 does not make it into the value.
    const struct {
        const char* word;
        uint32_t result;
        int value;
    } rows[] = {
        {"42", 0, 42},         {"-17", 0, -17},         {" 5 ", 0, 5},           {"9999999999", 1, 2147483647},
        {"-9999999999", 1, -2147483647 - 1}, {"12abc", 0x80000002u, 12}, {"-", 0, 0}, {"abc", 0x80000002u, 0},
        {"", 0x80000002u, 0}, {"00000000000000000000007", 1, 0},
    };
    for (const auto& row : rows) {
        SCP::ScpElementInteger e;
        EXPECT_EQ(row.result, e.decode(fromStd(row.word))) << row.word;
        EXPECT_EQ(row.value, e.get()) << row.word;
        // Whether the element counts as set follows from the class of the result code, not from
        // the number left in it.
        EXPECT_EQ(!SCP::scpIsError(row.result), e.isSet()) << row.word;
    }
}

TEST(ScpElements, ParameterWords)
{
    // The same element is decoded into again and again, so each step also shows that nothing of
    // the previous value lingers.
    SCP::ScpElementParameter p;
    EXPECT_EQ(0u, p.decode(fromStd("\"" + std::string(63, 'a') + "\"")));
    // The stored length includes the terminator, hence the minus one. 63 characters is the longest
    // text accepted; the 64 in the next step are refused and leave the element unset.
    EXPECT_EQ(63u, p.get().getStringLength() - 1);
    EXPECT_EQ(0x80000006u, p.decode(fromStd("\"" + std::string(64, 'a') + "\"")));
    EXPECT_FALSE(p.isSet());
    // The stray letter is reported as an error, yet the 5 before it is kept and the element counts
    // as set. A caller has to look at the result code and not at isSet() alone.
    EXPECT_EQ(0x80000002u, p.decode(fromStd("5x")));
    EXPECT_TRUE(p.isSet());
    EXPECT_EQ(5, p.get().toInt32());
    EXPECT_EQ(0x80000004u, p.decode(fromStd("")));
    EXPECT_EQ(0x80000002u, p.decode(fromStd("\"open")));
    EXPECT_EQ(0u, p.decode(fromStd("\"\"")));
    EXPECT_STREQ("", p.get().toString());
    // Decoding ends at the first quote without a backslash, so the text after it is dropped. The
    // escaped quote loses its backslash here and gets it back when the value is written.
    EXPECT_EQ(0u, p.decode(fromStd("\"a\\\"b\"tail")));
    EXPECT_STREQ("a\"b", p.get().toString());
    EXPECT_EQ("\"a\\\"b\"", encoded(p));
    (void)p.set(JVariant(4000000000u));
    // The value lies above 2147483647, the largest signed 32-bit number, so it has to be written
    // as unsigned or it would come out negative.
    EXPECT_EQ("4000000000", encoded(p));
}

TEST(ScpElements, TextKindsQuotesEscapesAndEncodings)
{
    SCP::ScpElementAlNum alnum;
    // An opening quote discards what was read before it, and the closing one is skipped: "drop"
    // disappears while "kept" and "more" are joined.
    EXPECT_EQ(0u, alnum.decode(fromStd("drop\"kept\"more")));
    EXPECT_EQ("keptmore", toStd(alnum.get()));

    SCP::ScpElementString str;
    // Unlike the element above, this one insists on quotes. A bare word and an unclosed quote are
    // told apart by their codes.
    EXPECT_EQ(0x80000004u, str.decode(fromStd("bare")));
    EXPECT_EQ(0x80000002u, str.decode(fromStd("\"open")));
    EXPECT_EQ(0u, str.decode(fromStd("\"a\\\"b\" c\"")));
    EXPECT_EQ("a\"b", toStd(str.get()));
    EXPECT_EQ("\"a\\\"b\"", encoded(str));
    (void)alnum.set(str.get());
    // This element writes its text without quotes or backslashes, so a quote inside it goes out as
    // it is.
    EXPECT_EQ("a\"b", encoded(alnum));

    // Controls never reach the wire as themselves: no line can be injected.
    (void)str.set(fromStd("x\ny\r\tz\x01"));
    EXPECT_EQ("\"x\\ny\\r\\tz\\u0001\"", encoded(str));
    (void)alnum.set(fromStd("x\ny"));
    // With no quotes around the word there is no place for an escape, so a control character is
    // replaced by a question mark.
    EXPECT_EQ("x?y", encoded(alnum));
    (void)str.set(fromStd("caf\xC3\xA9"));
    // The accented letter takes two bytes in UTF-8 but is one character, so ASCII output shows a
    // single question mark.
    EXPECT_EQ("\"caf?\"", encoded(str, SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII));
    EXPECT_EQ("\"caf\xC3\xA9\"", encoded(str, SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_UTF8));
    // A null text is refused and also clears the value set earlier.
    EXPECT_EQ(0x80000004u, alnum.set(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(alnum.isSet());
    char small[4];
    (void)alnum.set("abcdef");
    // The buffer of four takes three characters and the terminator; the return value counts the
    // characters copied, not the full length of six.
    EXPECT_EQ(3u, alnum.get(small, sizeof(small)));
    EXPECT_STREQ("abc", small);
}

// The one word a line or an object carries, as the session's decoder
// stores it.
std::string decodedWord(SCP::ScpFormat format, const std::string& value)
{
    std::unique_ptr<SCP::ScpAbstractDecoder> decoder;
    std::string text;
    if (format == SCP::SCP_FORMAT_JSON) {
        decoder.reset(new SCP::ScpDecoderJSON());
        // In JSON the value needs a key and braces around it to make a complete command; in the
        // raw form a line feed is enough.
        text = "{\"v\":" + value + "}";
    } else {
        decoder.reset(new SCP::ScpDecoderRAW());
        text = value + "\n";
    }
    uint32_t used = 0;
    EXPECT_EQ(SCP::kScpDecodeComplete,
              decoder->decode(reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint32_t>(text.size()), used));
    // Using up the whole text shows that no byte inside the value ended the command early.
    EXPECT_EQ(text.size(), used);
    const SCP::ScpUnicodeStringTable& words = decoder->getDataTable();
    // Any other number of words gives a marker text, so the caller's comparison fails instead of
    // reading an entry that may not exist.
    return words.size() == 1 ? toStd(*words.at(0)) : std::string("<no single word>");
}

// Control characters are written escaped, never as themselves, and read
// back as the same text by the decoders of both forms (the client's too)
// and, in the JSON form, by any JSON reader.
TEST(ScpElements, ControlCharactersReadBackAsWritten)
{
    // DEL and 0x01 to 0x1F. NUL is left out because the text is also passed on as a C string,
    // which would end there.
    std::vector<char> bytes{0x7F};
    for (char b = 0x01; b < 0x20; ++b) bytes.push_back(b);
    for (SCP::ScpFormat format : {SCP::SCP_FORMAT_RAW, SCP::SCP_FORMAT_JSON}) {
        for (SCP::ScpEncoding encoding : {SCP::SCP_ENCODING_ASCII, SCP::SCP_ENCODING_UTF8}) {
            for (char b : bytes) {
                // The letter after the control character is a c, itself a hexadecimal digit, so a
                // reader taking more than four digits of the escape would swallow it and fail the
                // comparison.
                const std::string text = std::string("esc") + b + "char";
                const std::string where = "byte " + std::to_string(b) + (format == SCP::SCP_FORMAT_JSON ? " JSON" : " raw") +
                                          (encoding == SCP::SCP_ENCODING_UTF8 ? " UTF-8" : " ASCII");
                SCP::ScpElementString str;
                (void)str.set(fromStd(text));
                SCP::ScpElementParameter param;
                (void)param.set(JVariant(text.c_str(), 64));
                // The string and the parameter element must both pass, each read back through
                // either element type, since a text may be written by one and read by the other.
                for (const std::string& written : {encoded(str, format, encoding), encoded(param, format, encoding)}) {
                    EXPECT_EQ(std::string::npos, written.find_first_of("\n\r")) << where;
                    const std::string word = decodedWord(format, written);
                    SCP::ScpElementString readStr;
                    EXPECT_EQ(0u, readStr.decode(fromStd(word))) << where;
                    EXPECT_EQ(text, toStd(readStr.get())) << where;
                    SCP::ScpElementParameter readParam;
                    EXPECT_EQ(0u, readParam.decode(fromStd(word))) << where;
                    EXPECT_STREQ(text.c_str(), readParam.get().toString()) << where;
                    if (format == SCP::SCP_FORMAT_JSON) {
                        QJsonParseError error;
                        // Qt's parser serves as an independent judge, so an error shared by the
                        // project's own writer and reader would still show up.
                        const QJsonDocument json =
                            QJsonDocument::fromJson(QByteArray::fromStdString("{\"v\":" + written + "}"), &error);
                        EXPECT_EQ(QJsonParseError::NoError, error.error) << where << ": " << written;
                        EXPECT_EQ(QString::fromStdString(text), json.object().value("v").toString()) << where;
                    }
                }
            }
        }
    }
}

TEST(ScpElements, SubAddressMeterAndDecimal)
{
    SCP::ScpElementSubAddress sub;
    // Capitals are accepted on reading, but the word is written in lower case, with quotes in
    // JSON. The quoted word is refused further down, and that failure also clears the "all" from
    // before.
    EXPECT_EQ(0u, sub.decode(fromStd("ALL")));
    EXPECT_TRUE(sub.isAll());
    EXPECT_EQ("all", encoded(sub));
    EXPECT_EQ("\"all\"", encoded(sub, SCP::SCP_FORMAT_JSON));
    EXPECT_EQ(0x80000002u, sub.decode(fromStd("\"all\"")));
    EXPECT_FALSE(sub.isAll());
    SCP::ScpElementMeter meter("meter", 10);
    // Meter levels are written as two hexadecimal digits, so 10 becomes "0a"; the decimal element
    // below writes three places after the point.
    EXPECT_EQ("0a", encoded(meter));
    SCP::ScpElementDecimal decimal("d", -2.5);
    EXPECT_EQ("-2.500", encoded(decimal));
    EXPECT_EQ(0u, decimal.decode(fromStd("3.25")));
    EXPECT_DOUBLE_EQ(3.25, decimal.get());
}

TEST(ScpElements, ListHoldsSixtyFour)
{
    SCP::ScpElementList list;
    // One item more than the list can hold, to reach the refusal. The list is given pointers, so
    // the items have to stay in place while it is in use.
    std::vector<SCP::ScpElementInteger> items(65);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(0u, list.append(&items[i], 1));
    EXPECT_EQ(0x80000001u, list.append(&items[64], 1));
    EXPECT_EQ(64u, list.size());
    EXPECT_EQ(nullptr, list.at(64));
    EXPECT_FALSE(list.checkType(64, 1));
}

TEST(ScpServerError, ErrorLinesInBothForms)
{
    Stream out;
    EXPECT_EQ(0u, SCP::ScpServerError::makeError(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, out.s, 0x80000003u, "get"));
    EXPECT_EQ("ERROR get WrongFormat\n", out.text());
    // The stream still holds the line from the previous call. The comparison with the new line
    // alone shows that makeError starts the stream over and does not append.
    EXPECT_EQ(0u, SCP::ScpServerError::makeError(SCP::SCP_FORMAT_JSON, SCP::SCP_ENCODING_ASCII, out.s, 0x80000003u, "get"));
    EXPECT_EQ("{\"report\":\"ERROR\",\"command\":\"get\",\"errorid\":\"WrongFormat\"}\n", out.text());
    // A missing command name is written as "unknown", and this code is reported as InternalError.
    EXPECT_EQ(0u, SCP::ScpServerError::makeError(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, out.s, 0x80000020u, nullptr));
    EXPECT_EQ("ERROR unknown InternalError\n", out.text());
    // 5 is not an error code, so no error line can be made from it and the call itself fails.
    EXPECT_EQ(0x80000000u, SCP::ScpServerError::makeError(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, out.s, 5, "x"));

    // The arguments are the result so far and the new one. A new error replaces an earlier one,
    // and 1 replaces plain success, but 5, which is no error, does not displace an error.
    EXPECT_EQ(0x80000003u, SCP::ScpServerCommand::overrideError(0x80000004u, 0x80000003u));
    EXPECT_EQ(1u, SCP::ScpServerCommand::overrideError(0, 1));
    EXPECT_EQ(0x80000000u, SCP::ScpServerCommand::overrideError(0x80000000u, 5));
    EXPECT_EQ(0x80000004u, SCP::ScpServerCommand::overrideError(0x80000004u, 0x80000004u));
}

TEST(ScpServerCommand, ReplyNeedsEveryReplyField)
{
    SCP::ScpServerCommandPRMNUM command;
    Stream out;
    // Before receive() has filled the reply fields the reply is refused, and nothing is written to
    // the stream.
    EXPECT_EQ(0x80000003u, command.makeReply(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, out.s, 0));
    EXPECT_EQ("", out.text());
    FakeParameters params;
    FakeMeters meters;
    FakeDevice device;
    SCP::ScpSessionData session;
    ASSERT_EQ(0u, session.initialize(2));
    SCP::ScpInfoAccessor accessor(device, params, meters, session);
    SCP::ScpUnicodeStringTable none;
    SCP::ScpUnicodeStringTable words;
    (void)words.initialize(4, 64);
    (void)words.append(fromStd("prmnum"));
    // A raw line has words but no keys, so the key table stays empty. The accessor gathers the
    // fakes and the session that the command works on.
    EXPECT_EQ(0u, command.receive(0, none, words, accessor));
    // Result 2 gives the "OKm" form of the reply. Result 3 below is outside what a reply can
    // express and is refused.
    EXPECT_EQ(0u, command.makeReply(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, out.s, 2));
    EXPECT_EQ("OKm prmnum 6\n", out.text());
    EXPECT_EQ(0x80000003u, command.makeReply(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, out.s, 3));
}

TEST(ScpAttrib, NamesAndLookups)
{
    SCP::ScpAddressAttrib attrib;
    // A value outside the enumeration must still give a printable name.
    attrib.access = static_cast<SCP::ScpAddressAttrib::Access>(3);
    EXPECT_STREQ("?", attrib.accessToString());
    // Starts as ACCESS_W so the change is visible: the call reports 0x80000000 for the capitals
    // and still writes ACCESS_RW.
    SCP::ScpAddressAttrib::Access access = SCP::ScpAddressAttrib::ACCESS_W;
    EXPECT_EQ(0x80000000u, SCP::ScpAddressAttrib::stringToAccess(access, "RW"));
    EXPECT_EQ(SCP::ScpAddressAttrib::ACCESS_RW, access);
    SCP::ScpMeterAttrib::Type type;
    EXPECT_EQ(0u, SCP::ScpMeterAttrib::stringToType(type, "vu"));
    EXPECT_EQ(SCP::ScpMeterAttrib::TYPE_VU, type);
    attrib.address = fromStd(std::string(300, 'a'), 300);
    SCP::ScpAddressAttrib copy(attrib);
    // The address of 300 characters is down to a size of 201 in the copy.
    EXPECT_EQ(201u, copy.address.size());
    // The base classes can be used without overriding anything. Reading a parameter succeeds and
    // replaces the 5 with 0, while reading meters leaves the count of 7 untouched.
    SCP::ScpParameter base;
    JVariant value(5);
    EXPECT_EQ(0u, base.getAddressNum());
    EXPECT_EQ(0u, base.getValue(0, value, 0, 0, 0));
    EXPECT_EQ(0, value.toInt32());
    SCP::ScpMeter baseMeters;
    uint32_t count = 7;
    const uint8_t* data = nullptr;
    EXPECT_EQ(0u, baseMeters.getMeters(data, count, 0));
    EXPECT_EQ(7u, count);
}

class ScpSession : public ::testing::Test {
protected:
    SteppedClock clock;
    // With the clock frozen, time passes only through advance(), so expiry can be tested to the
    // exact millisecond.
    void SetUp() override { clock.freeze(); }
};

TEST_F(ScpSession, DefaultsAndLimits)
{
    // Without meter addresses a session still reads commands; every meter
    // index is unknown to it.
    SCP::ScpSessionData none;
    EXPECT_EQ(0u, none.initialize(0));
    EXPECT_NE(nullptr, dynamic_cast<SCP::ScpDecoderRAW*>(none.decoderPtr()));
    EXPECT_EQ(0u, none.start());
    EXPECT_EQ(0x80000005u, none.setMeterStart(0, 50));
    EXPECT_EQ(0x80000005u, none.setMeterStop(0));
    // Starting values that differ from the expected ones: due must be set to false even though the
    // call has nothing to return.
    uint32_t index = 1, interval = 1;
    bool due = true;
    EXPECT_EQ(0u, none.resetMeterStatusIterator());
    EXPECT_EQ(0x80000000u, none.popMeterStatus(index, interval, due));
    EXPECT_FALSE(due);

    SCP::ScpSessionData s;
    ASSERT_EQ(0u, s.initialize(4));
    // A session can be initialized once; the second attempt is refused even with the same size.
    EXPECT_EQ(0x80000000u, s.initialize(4));
    EXPECT_FALSE(s.isEnabled());
    EXPECT_EQ(SCP::SCP_FORMAT_RAW, s.getScpFormat());
    EXPECT_NE(nullptr, dynamic_cast<SCP::ScpDecoderRAW*>(s.decoderPtr()));
    EXPECT_EQ(SCP::SCP_ENCODING_ASCII, s.getEncoding());
    EXPECT_EQ(SCP::SCP_VALUETYPE_RAW, s.getValueType());
    EXPECT_EQ(1000u, s.getResolution());
    EXPECT_EQ(0u, s.getKeepAliveInterval());
    EXPECT_EQ(0x80000004u, s.changeScpFormat(2));
    // The refused change has left the earlier format in force.
    EXPECT_EQ(SCP::SCP_FORMAT_RAW, s.getScpFormat());
    // One below the smallest resolution, followed by the smallest itself. The keep-alive interval
    // is tested the same way with 1999 and 2000.
    EXPECT_EQ(0x80000004u, s.setResolution(99));
    EXPECT_EQ(0u, s.setResolution(100));
    EXPECT_EQ(0x80000004u, s.setKeepAliveInterval(1999));
    EXPECT_EQ(0u, s.setKeepAliveInterval(2000));
    // Four meter addresses have the indexes 0 to 3, so 4 is the first one unknown.
    EXPECT_EQ(0x80000005u, s.setMeterStart(4, 0));
}

TEST_F(ScpSession, MeterRequestsRenewExpireAndPace)
{
    SCP::ScpSessionData s;
    ASSERT_EQ(0u, s.initialize(4));
    uint32_t index = 9, interval = 9;
    bool due = true;
    EXPECT_EQ(0x80000000u, s.popMeterStatus(index, interval, due));
    EXPECT_EQ(0u, index);
    EXPECT_FALSE(due);
    for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(0u, s.setMeterStart(i, 50));
    // Index 2 already has a request, so its interval changes from 50 to 80 in place and the order
    // of the entries stays the same.
    EXPECT_EQ(0u, s.setMeterStart(2, 80));  // renewed, not added
    (void)s.resetMeterStatusIterator();
    std::vector<uint32_t> seen;
    while (s.popMeterStatus(index, interval, due) == 0) seen.push_back(index * 1000 + interval);
    // Each number packs index * 1000 + interval, so 2080 is index 2 with interval 80.
    EXPECT_EQ((std::vector<uint32_t>{50, 1050, 2080, 3050}), seen);
    // Together with the next step the first requests reach an age of 10000, while index 1, renewed
    // at 9000, is just 1000 old.
    clock.advance(9000);
    EXPECT_EQ(0u, s.setMeterStart(1, 50));
    clock.advance(1000);
    for (int pass = 0; pass < 2; ++pass) {  // an entry after a removed one is checked on the next pass
        (void)s.resetMeterStatusIterator();
        // Cleared in both passes, so the check after the loop judges what the second pass found.
        seen.clear();
        while (s.popMeterStatus(index, interval, due) == 0) seen.push_back(index);
    }
    EXPECT_EQ((std::vector<uint32_t>{1}), seen) << "only the renewed request outlives 10 s";
    EXPECT_EQ(0u, s.setMeterStop(1));
    (void)s.resetMeterStatusIterator();
    // The last request has been stopped, so the iterator finds an empty list.
    EXPECT_EQ(0x80000000u, s.popMeterStatus(index, interval, due));
}

TEST(ScpList, SlotsAreReusedAndEraseReturnsTheNext)
{
    SCP::ScpList<SCP::ScpMeterSetting> list(2);
    auto a = list.push_back(SCP::ScpMeterSetting(0, 1));
    auto b = list.push_back(SCP::ScpMeterSetting(1, 2));
    // The list has room for two. A further push_back adds nothing and returns end(), which callers
    // have to check before using the iterator.
    EXPECT_EQ(list.end(), list.push_back(SCP::ScpMeterSetting(2, 3)));
    EXPECT_EQ(b, list.erase(a));
    // The erased entry has made room again. The new one goes to the back of the order, so the list
    // still begins with index 1.
    auto c = list.push_back(SCP::ScpMeterSetting(3, 4));
    EXPECT_EQ(3u, c->getAddressIndex());
    EXPECT_EQ(1u, list.begin()->getAddressIndex());
    EXPECT_EQ(0x80000000u, list.initialize(2));
}

}  // namespace

namespace {

// The commands from plain values: the same work as from a request line.
TEST(ScpServerCommandValues, PlainValueRunsDoTheSameWork)
{
    FakeParameters params;
    FakeMeters meters;
    FakeDevice device;
    SCP::ScpSessionData session;
    ASSERT_EQ(0u, session.initialize(2));
    SCP::ScpInfoAccessor accessor(device, params, meters, session);
    Stream out;

    SCP::ScpServerCommandSET set;
    // 4000 is above the maximum of 1000, so the value is limited and the result is 1 instead of 0.
    // Passing that 1 to makeReply gives "OKm" along with the value actually stored, as number and
    // as text.
    EXPECT_EQ(1u, set.run(0, accessor, "MIXER:Current/InCh/Fader/Level", 2, 0, 4000));
    EXPECT_EQ(1000, params.valueAt(0, 2, 0).number);
    EXPECT_EQ(0u, set.makeReply(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, out.s, 1));
    EXPECT_EQ("OKm set MIXER:Current/InCh/Fader/Level 2 0 1000 \"10\"\n", out.text());
    SCP::ScpServerCommandSETT sett;
    // A null text is refused as a wrong format and is not treated as an empty string.
    EXPECT_EQ(SCP::SCP_ERROR_WRONG_FORMAT, sett.run(0, accessor, "MIXER:Current/InCh/Fader/Step", 0, 0, nullptr));
    SCP::ScpServerCommandGET get;
    EXPECT_EQ(0u, get.run(0, accessor, "MIXER:Current/InCh/Fader/Level", 2, 0));
    SCP::ScpServerCommandSCPMODE mode;
    // The text "200" is converted and stored in the session the accessor refers to, which is why
    // the session is read directly afterwards.
    EXPECT_EQ(0u, mode.run(0, accessor, "resolution", "200"));
    EXPECT_EQ(200u, session.getResolution());
    SCP::ScpServerCommandDEVINFO info;
    EXPECT_EQ(0u, info.run(0, accessor, "version", ""));
    SCP::ScpServerCommandMTRSTART start;
    // The address is looked up by name, and one that matches no meter is reported as unknown
    // before any request is made.
    EXPECT_EQ(SCP::SCP_ERROR_UNKNOWN_ADDRESS, start.run(0, accessor, "Nowhere", 10));
}

}  // namespace
