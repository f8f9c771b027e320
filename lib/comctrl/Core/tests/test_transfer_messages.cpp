// File transfer and directory synchronisation messages.
#include "comctrl/Core/comctrl_ConsoleNetworkProtocol.h"
#include "comctrl/Core/comctrl_DirectorySynchronizeProtocol.h"
#include "comctrl/Core/comctrl_FileTransfererProtocol.h"
#include "comctrl/Core/comctrl_Utility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_transfer_messages {

using namespace ComControl;
typedef FileTransfererProtocol Files;
typedef DirectorySynchronizeProtocol Directories;

namespace {

// The longest name the file messages take: 23 characters, so 24 bytes on the wire with the NUL. A
// 24th character is refused by encoder and decoder alike.
const std::string kName23(23, 'n');
// The longest file name taken; Encode_ReqSend() refuses one character more.
const std::string kFile255(255, 'f');

// Both names and the piece are at their limits here, so this is the longest Send message. The room
// passed in is 2388 bytes, two more than the 2386 written. If a field is added to the message,
// these numbers and the announced buffer size have to move together.
TEST(FileMessages, LargestSendFitsTheAnnouncedBuffer)
{
    std::vector<unsigned char> piece(2048, 0x5A);
    std::vector<unsigned char> buffer(Files::getMaxBufferSize());
    unsigned int length = 0;
    ASSERT_EQ(0u, Files::Encode_Send(buffer.data(), 2388, &length, kName23.c_str(), kFile255.c_str(), 4096,
                                     piece.data(), 2048, false, 3));
    EXPECT_EQ(2386u, length);
    // Offset 6144 is 4096 + 2048, the end of the previous piece. A closing message may carry no
    // data, given as a null pointer with length 0.
    ASSERT_EQ(0u, Files::Encode_Send(buffer.data(), 2388, &length, kName23.c_str(), kFile255.c_str(), 6144, nullptr, 0,
                                     true, 3));
    // 2386 - 2048 = 338: an empty piece saves just its data bytes, and the rest of the message
    // keeps its size.
    EXPECT_EQ(338u, length);
    const char* name = nullptr;
    const char* file = nullptr;
    unsigned int offset = 0;
    // This pointer and the 99 below are values the decoder must overwrite; if it left either
    // alone, the checks for null and 0 would fail.
    const unsigned char* data = piece.data();
    unsigned int dataLength = 99;
    bool last = false;
    unsigned int id = 0;
    ASSERT_EQ(0u, Files::Decode_Send(buffer.data(), length, &name, &file, &offset, &data, &dataLength, &last, &id));
    EXPECT_EQ(nullptr, data);
    EXPECT_EQ(0u, dataLength);
    EXPECT_TRUE(last);
    EXPECT_EQ(6144u, offset);
    EXPECT_EQ(kName23, name);
    EXPECT_EQ(kFile255, file);
    EXPECT_EQ(3u, id);
}

// Builds a ReqSend message without the encoder's limits: 9 header bytes, two word items of 9
// bytes, then the name and the file "a" as string items. An item starts with a type byte and a
// four-byte count, high byte first. The name may have at most 254 characters, since only the
// lowest byte of its count is filled in.
std::vector<unsigned char> handReqSend(const std::string& name)
{
    std::vector<unsigned char> m = {0x11, 0, 0, 0, 0, 0x02, 0x02, 0x01, 4, 0x14, 0, 0, 0, 1, 0, 0, 0, 0,
                                    0x14, 0, 0, 0, 1, 0, 0, 0, 0, 0x31, 0, 0, 0, static_cast<unsigned char>(name.size() + 1)};
    for (char c : name) {
        m.push_back(static_cast<unsigned char>(c));
    }
    // The leading 0 ends the name. The rest is the file item, whose count of 2 covers 'a' and its
    // NUL.
    const std::vector<unsigned char> rest = {0, 0x31, 0, 0, 0, 2, 'a', 0};
    for (unsigned char b : rest) {
        m.push_back(b);
    }
    // The length field counts what follows the first byte and the field itself, hence minus 5. For
    // 23 characters the message has 27 + 5 + 24 + 7 = 63 bytes and the field holds 58. It can be
    // filled in only after the last item is appended.
    Utility::fromUint(m.data() + 1, 4, static_cast<unsigned int>(m.size() - 5));
    return m;
}

TEST(FileMessages, BoundsOfNamesAndPieces)
{
    unsigned char buffer[4096];
    unsigned int length = 0;
    std::vector<unsigned char> piece(2049);
    const std::string name24(24, 'n');
    const std::string file256(256, 'f');
    // 2049 bytes is one past the largest piece. The buffer has ample room, so the error must come
    // from the argument check.
    EXPECT_EQ(kCnpErrArgument, Files::Encode_Send(buffer, sizeof(buffer), &length, "T", "a", 0, piece.data(), 2049,
                                                  false, 0));
    EXPECT_EQ(kCnpErrArgument, Files::Encode_ReqSend(buffer, sizeof(buffer), &length, name24.c_str(), "a", 0));
    EXPECT_EQ(kCnpErrArgument, Files::Encode_ReqSend(buffer, sizeof(buffer), &length, "T", file256.c_str(), 0));
    // These names are legal and need 9 + 18 + 7 + 7 = 41 bytes, so the 20 bytes of room are what
    // fails.
    EXPECT_EQ(kCnpErrNoRoom, Files::Encode_ReqSend(buffer, 20, &length, "T", "a", 0));

    // What a peer must not send is refused when read.
    ASSERT_EQ(0u, Files::Encode_ReqSend(buffer, sizeof(buffer), &length, kName23.c_str(), "a", 0));
    // The name's characters start at 9 + 9 + 9 + 5 = 32, after the header, two word items and the
    // item's own type and count. Its last character is therefore at 54 and its NUL at 55, which
    // the next statement overwrites.
    buffer[9 + 9 + 9 + 5 + 22] = 'x';  // the name item keeps its count but loses its NUL
    buffer[9 + 9 + 9 + 5 + 23] = 'x';
    const char* name = nullptr;
    const char* file = nullptr;
    unsigned int id = 0;
    EXPECT_EQ(kCnpErrParse, Files::Decode_ReqSend(buffer, length, &name, &file, &id));

    // Names as a peer could send them, built by hand.
    for (unsigned int n : {23u, 24u}) {
        const std::vector<unsigned char> m = handReqSend(std::string(n, 'n'));
        // Encode_ReqSend() will not produce 24 characters, so the decoder's own limit needs
        // hand-made bytes. The 23-character case shows that the layout is right; without it, the
        // refusal of 24 could come from some other malformed byte.
        EXPECT_EQ(n == 23 ? 0u : kCnpErrParse,
                  Files::Decode_ReqSend(m.data(), static_cast<unsigned int>(m.size()), &name, &file, &id))
            << n;
    }
}

TEST(FileMessages, EveryMessageRoundTripsAndAnswersAreNotRequests)
{
    unsigned char buffer[512];
    unsigned int length = 0;
    const char* name = nullptr;
    const char* file = nullptr;
    unsigned int id = 0;
    unsigned int answer = 0;
    unsigned int value = 0;

    ASSERT_EQ(0u, Files::Encode_StartSend(buffer, sizeof(buffer), &length, "d000", "Scene.zqs", 5000, 9));
    ASSERT_EQ(0u, Files::Decode_StartSend(buffer, length, &name, &file, &value, &id));
    EXPECT_EQ(5000u, value);
    EXPECT_EQ(9u, id);
    EXPECT_STREQ("Scene.zqs", file);
    // The bytes are a well-formed request, yet the answer decoder refuses them, so a request
    // cannot be taken for an answer.
    EXPECT_EQ(0x80000005u, Files::Decode_StartSendAnswer(buffer, length, &name, &file, &id, &answer));

    // With these shared signatures one loop can run over several messages. StartSend, Send and
    // SendAnswer carry further fields and are tested on their own.
    typedef unsigned int (*AnswerEncoder)(unsigned char*, unsigned int, unsigned int*, const char*, const char*,
                                          unsigned int, unsigned int);
    typedef unsigned int (*AnswerDecoder)(const unsigned char*, unsigned int, const char**, const char**,
                                          unsigned int*, unsigned int*);
    typedef unsigned int (*RequestEncoder)(unsigned char*, unsigned int, unsigned int*, const char*, const char*,
                                           unsigned int);
    typedef unsigned int (*RequestDecoder)(const unsigned char*, unsigned int, const char**, const char**,
                                           unsigned int*);
    const struct {
        AnswerEncoder encode;
        AnswerDecoder decode;
        unsigned int command;
    } answers[] = {{Files::Encode_StartSendAnswer, Files::Decode_StartSendAnswer, Files::kStartSendAnswer},
                   {Files::Encode_ReqSendAnswer, Files::Decode_ReqSendAnswer, Files::kReqSendAnswer},
                   {Files::Encode_CancelAnswer, Files::Decode_CancelAnswer, Files::kCancelAnswer},
                   {Files::Encode_RemoveAnswer, Files::Decode_RemoveAnswer, Files::kRemoveAnswer}};
    for (const auto& a : answers) {
        ASSERT_EQ(0u, a.encode(buffer, sizeof(buffer), &length, "d010", "x.zqp", 4, 0x80002003u));
        unsigned int command = 0;
        ASSERT_EQ(0u, cnpGetCommand(buffer, length, kCnpVersion, &command, nullptr));
        // The command is checked apart from the round trip, because an encoder and decoder that
        // agreed on the same wrong number would otherwise pass unnoticed.
        EXPECT_EQ(a.command, command);
        // The decoder returns 0 although the carried answer is a failure code: its result tells
        // whether the bytes could be read, and the peer's verdict comes out in answer.
        ASSERT_EQ(0u, a.decode(buffer, length, &name, &file, &id, &answer));
        EXPECT_EQ(0x80002003u, answer);
        EXPECT_STREQ("d010", name);
    }
    const struct {
        RequestEncoder encode;
        RequestDecoder decode;
        AnswerDecoder answerDecoder;
    } requests[] = {{Files::Encode_ReqSend, Files::Decode_ReqSend, Files::Decode_ReqSendAnswer},
                    {Files::Encode_Cancel, Files::Decode_Cancel, Files::Decode_CancelAnswer},
                    {Files::Encode_Remove, Files::Decode_Remove, Files::Decode_RemoveAnswer}};
    for (const auto& r : requests) {
        ASSERT_EQ(0u, r.encode(buffer, sizeof(buffer), &length, "d020", "y.zqs", 6));
        // Byte 14 is where the first word item's value starts: 9 header bytes plus 5 for its type
        // and count. This is the answer word, which a request carries as 0.
        EXPECT_EQ(0u, Utility::toUint(buffer + 14, 4));
        // A request whose answer word is not 0 still decodes.
        buffer[17] = 5;
        ASSERT_EQ(0u, r.decode(buffer, length, &name, &file, &id));
        EXPECT_EQ(6u, id);
        // Even with 5 in the answer word the message is not accepted as an answer, so that word
        // does not decide the kind.
        EXPECT_EQ(0x80000005u, r.answerDecoder(buffer, length, &name, &file, &id, &answer));
    }
    unsigned int piece = 0;
    ASSERT_EQ(0u, Files::Encode_SendAnswer(buffer, sizeof(buffer), &length, "d030", "z", 2048, 1000, 8, 0));
    ASSERT_EQ(0u, Files::Decode_SendAnswer(buffer, length, &name, &file, &value, &piece, &id, &answer));
    EXPECT_EQ(2048u, value);
    EXPECT_EQ(1000u, piece);
    // A message cut by one byte is a parse error. A null output pointer, tried next, is an
    // argument error even though the message is whole.
    EXPECT_EQ(kCnpErrParse, Files::Decode_SendAnswer(buffer, length - 1, &name, &file, &value, &piece, &id, &answer));
    EXPECT_EQ(kCnpErrArgument, Files::Decode_SendAnswer(buffer, length, &name, &file, nullptr, &piece, &id, &answer));
}

// The directory decoders take the expected name as an input and return kOtherDirectory when the
// message names another one, where the file decoders hand the name out for the caller to compare.
TEST(DirectoryMessages, NamesAreComparedWithTheExpectedDirectory)
{
    unsigned char buffer[64];
    unsigned int length = 0;
    unsigned int id = 0;
    unsigned int answer = 0;
    ASSERT_EQ(0u, Directories::Encode_StartDirSync(buffer, sizeof(buffer), &length, "SceneB", 2));
    EXPECT_EQ(Directories::kOtherDirectory, Directories::Decode_StartDirSync(buffer, length, "SceneA", &id));
    ASSERT_EQ(0u, Directories::Decode_StartDirSync(buffer, length, "SceneB", &id));
    EXPECT_EQ(2u, id);

    const std::string longest(23, 'L');
    ASSERT_EQ(0u, Directories::Encode_FinishDirSyncAnswer(buffer, Directories::getMaxBufferSize(), &length,
                                                          longest.c_str(), 1, 0x80000002u));
    // The header of 9, two word items of 9 and a name item of 5 + 24 bytes make 56. This has to
    // fit getMaxBufferSize(), the room given to the encoder.
    EXPECT_EQ(56u, length);
    ASSERT_EQ(0u, Directories::Decode_FinishDirSyncAnswer(buffer, length, longest.c_str(), &id, &answer));
    EXPECT_EQ(0x80000002u, answer);
    // The reverse of the check in the file tests: here an answer is offered to the request
    // decoder, with the right name, and is still refused.
    EXPECT_EQ(0x80000005u, Directories::Decode_FinishDirSync(buffer, length, longest.c_str(), &id));

    const struct {
        unsigned int (*encode)(unsigned char*, unsigned int, unsigned int*, const char*, unsigned int, unsigned int);
        unsigned int (*decode)(const unsigned char*, unsigned int, const char*, unsigned int*, unsigned int*);
    } answers[] = {{Directories::Encode_StartDirSyncAnswer, Directories::Decode_StartDirSyncAnswer},
                   {Directories::Encode_ReqDirSyncAnswer, Directories::Decode_ReqDirSyncAnswer},
                   {Directories::Encode_FinishDirSyncAnswer, Directories::Decode_FinishDirSyncAnswer}};
    for (const auto& a : answers) {
        ASSERT_EQ(0u, a.encode(buffer, sizeof(buffer), &length, "LibraryA", 3, 0x80000006u));
        ASSERT_EQ(0u, a.decode(buffer, length, "LibraryA", &id, &answer));
        EXPECT_EQ(0x80000006u, answer);
    }
    ASSERT_EQ(0u, Directories::Encode_ReqDirSync(buffer, sizeof(buffer), &length, "LibraryB", 4));
    ASSERT_EQ(0u, Directories::Decode_ReqDirSync(buffer, length, "LibraryB", &id));
    // The buffer still holds a valid ReqDirSync message, so the missing name alone causes the
    // error.
    EXPECT_EQ(kCnpErrArgument, Directories::Decode_ReqDirSync(buffer, length, nullptr, &id));
    EXPECT_EQ(kCnpErrArgument, Directories::Encode_ReqDirSync(buffer, sizeof(buffer), &length, nullptr, 4));
}

}  // namespace

}  // namespace test_transfer_messages
