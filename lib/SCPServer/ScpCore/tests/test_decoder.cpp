// Bytes to words: line and object framing, quotes and escapes, UTF-8 split
// over chunks and malformed UTF-8 that must never hide a line end.
#include "ScpFakes.h"
#include "SCPServer/ScpCore/ScpDecoder.h"

#include <gtest/gtest.h>

using namespace scptest;

namespace {

std::vector<std::string> words(const SCP::ScpUnicodeStringTable& table)
{
    // The words are copied out in the form the decoder stores, quotes included, so the result
    // stays usable after the decoder's tables have been cleared.
    std::vector<std::string> out;
    for (uint32_t i = 0; i < table.size(); ++i) out.push_back(toStd(*table.at(i)));
    return out;
}

// Feeds the whole text; the words of every completed command, in order.
std::vector<std::vector<std::string>> commands(SCP::ScpAbstractDecoder& decoder, const std::string& text,
                                               std::vector<std::vector<std::string>>* keys = nullptr)
{
    std::vector<std::vector<std::string>> out;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(text.data());
    uint32_t left = static_cast<uint32_t>(text.size());
    while (left > 0) {
        uint32_t used = 0;
        const uint32_t rc = decoder.decode(p, left, used);
        if (rc == SCP::kScpDecodeComplete) {
            // Words and keys have to be copied before clearAll, which empties the tables for the
            // next command.
            out.push_back(words(decoder.getDataTable()));
            if (keys != nullptr) keys->push_back(words(decoder.getKeyTable()));
            decoder.clearAll();
        }
        // A decoder that takes nothing would keep this loop running forever, for instance when the
        // text ends inside a character.
        if (used == 0) break;
        p += used;
        left -= used;
    }
    return out;
}

typedef std::vector<std::vector<std::string>> Lines;

TEST(ScpDecoderRaw, LinesWordsQuotesAndEscapes)
{
    // In the first row the carriage return already ends the line, so the line feed after it
    // completes a second command without words. In the last row the word with the unclosed quote
    // is dropped while the words before it stay.
    const struct {
        const char* text;
        Lines lines;
    } rows[] = {
        {"get a 0 0\r\n", {{"get", "a", "0", "0"}, {}}},
        {"set  x   \"a b\" 3\n", {{"set", "x", "\"a b\"", "3"}}},
        {"a \"x\\qy\"\n", {{"a", "\"x\\y\""}}},                  // unknown escape: the character is dropped
        {"a \"x\\\"y\" z\n", {{"a", "\"x\\\"y\"", "z"}}},        // backslash and quote kept
        {"a \"x\\ny\"\n", {{"a", "\"x\\\ny\""}}},                // \n kept as backslash + LF
        {"a b \"unfinished\n", {{"a", "b"}}},
    };
    for (const auto& row : rows) {
        // A new decoder for each row, so that state left by one text cannot affect the next.
        SCP::ScpDecoderRAW decoder;
        EXPECT_EQ(row.lines, commands(decoder, row.text))
            << row.text;
    }
    SCP::ScpDecoderRAW decoder;
    // The length of 6 is given because the text contains a NUL, at which a plain C string would
    // stop. The NUL ends a command just as a line feed does, and the tab separates words like a
    // space.
    EXPECT_EQ((Lines{{"a", "b"}, {"c"}}), commands(decoder, std::string("a\tb\0c\n", 6)));
}

TEST(ScpDecoderRaw, BoundsOfWordsAndTables)
{
    SCP::ScpDecoderRAW decoder;
    std::string many;
    // Words are numbered from 0, so of these 70 the table keeps w0 to w63 and drops the last six
    // without failing the line.
    for (int i = 0; i < 70; ++i) many += "w" + std::to_string(i) + " ";
    Lines lines = commands(decoder, many + "\n");
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(64u, lines[0].size());
    EXPECT_EQ("w63", lines[0].back());
    // An overlong word is cut to its first 64 characters; the rest of it is swallowed and does not
    // spill into the next word.
    lines = commands(decoder, std::string(1000, 'q') + " tail\n");
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(std::string(64, 'q'), lines[0][0]);
    EXPECT_EQ("tail", lines[0][1]);
}

TEST(ScpDecoderUtf8, ThreeByteCharacterSplitOnePlusTwo)
{
    SCP::ScpDecoderRAW decoder;
    const uint8_t first[] = {'a', 0xE2};
    const uint8_t second[] = {0x82, 0xAC, '\n'};
    // Starts at a value decode would not give, so the check below proves that it was written.
    uint32_t used = 99;
    EXPECT_EQ(SCP::kScpDecodeStopped, decoder.decode(first, 2, used));
    // The lead byte 0xE2 is not counted as used, yet the next call gets just the two bytes after
    // it and still yields the whole character, so the decoder has to remember that byte between
    // calls.
    EXPECT_EQ(1u, used);
    EXPECT_EQ(SCP::kScpDecodeComplete, decoder.decode(second, 3, used));
    EXPECT_EQ(3u, used);
    EXPECT_EQ((std::vector<std::string>{"a\xE2\x82\xAC"}), words(decoder.getDataTable()));
}

TEST(ScpDecoderUtf8, FourByteCharacterSpreadOverThreeChunks)
{
    SCP::ScpDecoderRAW decoder;
    // The four bytes arrive as 1 + 2 + 1, so the partial character has to survive a chunk that
    // neither begins nor ends it.
    const uint8_t a[] = {0xF0};
    const uint8_t b[] = {0x9F, 0x8E};
    const uint8_t c[] = {0xB9, '\n'};
    uint32_t used = 0;
    EXPECT_EQ(SCP::kScpDecodeStopped, decoder.decode(a, 1, used));
    EXPECT_EQ(SCP::kScpDecodeStopped, decoder.decode(b, 2, used));
    EXPECT_EQ(SCP::kScpDecodeComplete, decoder.decode(c, 2, used));
    EXPECT_EQ((std::vector<std::string>{"\xF0\x9F\x8E\xB9"}), words(decoder.getDataTable()));
}

TEST(ScpDecoderUtf8, MalformedBytesAreSkippedAndTheLineStillEnds)
{
    // The overlong E0 80 8A would decode to 0x0A, a line feed, if it were accepted; ED A0 80 is
    // U+D800 and F4 90 80 80 is U+110000. The literals are split before the b because a
    // hexadecimal escape would otherwise take it as another digit.
    const struct {
        const char* name;
        std::string bytes;
    } rows[] = {
        {"bad continuation before the line end", std::string("ab\xC3\nnext\n")},
        {"overlong slash", std::string("a\xC0\xAF" "b\nnext\n")},
        {"overlong three-byte", std::string("a\xE0\x80\x8A" "b\nnext\n")},
        {"surrogate", std::string("a\xED\xA0\x80" "b\nnext\n")},
        {"above U+10FFFF", std::string("a\xF4\x90\x80\x80" "b\nnext\n")},
        {"five-byte lead", std::string("a\xF8\x88\x80\x80\x80" "b\nnext\n")},
        {"lone continuation", std::string("a\x80" "b\nnext\n")},
    };
    for (const auto& row : rows) {
        SCP::ScpDecoderRAW decoder;
        const Lines lines = commands(decoder, row.bytes);
        // Exactly two lines: the bad bytes neither swallow the line end nor produce an additional
        // one.
        ASSERT_EQ(2u, lines.size()) << row.name;
        EXPECT_EQ("next", lines[1][0]) << row.name;
        for (const std::string& w : lines[0]) {
            EXPECT_EQ(std::string::npos, w.find('\n')) << row.name;
        }
    }
}

TEST(ScpDecoderJson, MembersKeysAndStructure)
{
    SCP::ScpDecoderJSON decoder;
    Lines keys;
    // Text outside the braces is ignored, and the colon inside the quoted address does not
    // separate a key from a value. Strings keep their quotes in both tables, while the bare 0 is
    // stored without any.
    const Lines values = commands(
        decoder, "junk {\"command\":\"get\", \"address\":\"A:B/C\",\"x\":0,\"y\":\"all\"} tail", &keys);
    ASSERT_EQ(1u, values.size());
    EXPECT_EQ((std::vector<std::string>{"\"command\"", "\"address\"", "\"x\"", "\"y\""}), keys[0]);
    EXPECT_EQ((std::vector<std::string>{"\"get\"", "\"A:B/C\"", "0", "\"all\""}), values[0]);

    // The helper appends to keys, so the entry from the first object has to go before keys[0] is
    // read again.
    keys.clear();
    // A nested list or object leaves an empty word as the value of its key, and nothing from
    // inside it appears in either table. Keys and values therefore still match by position.
    EXPECT_EQ((Lines{{"\"set\"", "", "\"say \"hi\"\nok\""}}),
              commands(decoder, "{\"command\":\"set\",\"list\":[1,{\"a\":2}],\"text\":\"say \\\"hi\\\"\\nok\"}", &keys));
    EXPECT_EQ((std::vector<std::string>{"\"command\"", "\"list\"", "\"text\""}), keys[0]);

    uint32_t used = 0;
    // With no object open, a closing bracket is an error of structure.
    EXPECT_EQ(SCP::kScpDecodeStructure, decoder.decode(reinterpret_cast<const uint8_t*>("]"), 1, used));
    EXPECT_EQ(SCP::kScpDecodeStructure, decoder.decode(reinterpret_cast<const uint8_t*>("}"), 1, used));
}

// \u and four hexadecimal digits, as control characters are written: the
// character is stored (in the raw form after its backslash, as for \n); an
// escape cut short leaves the character that cut it to be read as usual.
TEST(ScpDecoderBoth, UnicodeEscapes)
{
    SCP::ScpDecoderRAW raw;
    EXPECT_EQ((Lines{{"a", "\"x\\\x1B" "y\"", "\"\\\xC3\xA9\"", "z"}}),
              commands(raw, "a \"x\\u001By\" \"\\u00E9\" z\n"));
    // The escapes for NUL and for a lone surrogate half store nothing, so the second value is just
    // the accented letter and the exclamation mark. In the third value the quote cuts the escape
    // short and then closes the string, leaving "q".
    SCP::ScpDecoderJSON json;
    EXPECT_EQ((Lines{{"\"x\x1B" "y\"", "\"\xC3\xA9!\"", "\"q\"", "1"}}),
              commands(json, "{\"a\":\"x\\u001by\",\"b\":\"\\u00e9\\u0000\\ud83c!\",\"c\":\"q\\u00\",\"d\":1}"));
}

TEST(ScpDecoderJson, UnclosedObjectNestsTheNextOne)
{
    SCP::ScpDecoderJSON decoder;
    // The second brace opens a level inside the first object. The single closing brace ends that
    // inner level, so the outer object stays open and no command is completed.
    EXPECT_TRUE(commands(decoder, "{\"command\":\"a\" {\"command\":\"b\"}").empty());
}

TEST(ScpUnicodeStringTable, FindMatchesWholeKeysOnly)
{
    SCP::ScpUnicodeStringTable table;
    // A table without entries is refused and has no storage to begin at.
    EXPECT_EQ(0x80000003u, table.initialize(0, 8));
    EXPECT_EQ(nullptr, table.begin());
    ASSERT_EQ(0u, table.initialize(2, 20));
    EXPECT_EQ(0u, table.append(fromStd("\"index\"")));
    EXPECT_EQ(0u, table.append(fromStd("\"xx\"")));
    // The table was set up for two entries, so the third is refused.
    EXPECT_EQ(0x80000002u, table.append(fromStd("\"x\"")));
    // Keys are stored with their quotes but looked up without them. "x" must not match the
    // beginning of "xx"; 0xFFFFFFFF stands for not found.
    EXPECT_EQ(0xFFFFFFFFu, table.findPos("x"));
    EXPECT_EQ(1u, table.findPos("xx"));
    EXPECT_EQ(0u, table.findPos("index"));
    EXPECT_EQ(nullptr, table.at(2));
}

}  // namespace
