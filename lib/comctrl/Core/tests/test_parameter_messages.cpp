// Messages of the parameter synchronisation channel over a real field:
// golden bytes, digests, single parameters and blocks, their bounds, and
// the change-factor conversion.
#include "DevctrlTestSupport.h"
#include "comctrl/Core/comctrl_ConsoleNetworkProtocol.h"
#include "comctrl/Core/comctrl_MmsSynchronizerProtocol.h"
#include "comctrl/Core/comctrl_Utility.h"
#include "devctrl/devctrl_ReadwriteFacade.h"
#include "jlib/JVariant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace test_parameter_messages {

using namespace ComControl;
typedef MmsSynchronizerProtocol Protocol;

namespace {

typedef std::vector<unsigned char> Bytes;

class ParameterMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        mine.reset(devctrltest::makeField());
        theirs.reset(devctrltest::makeField());
        ASSERT_NE(mine, nullptr);
        ASSERT_NE(theirs, nullptr);
        myFacade.reset(new DeviceControl::ReadwriteFacade(mine.get(), 0x10001));
        theirFacade.reset(new DeviceControl::ReadwriteFacade(theirs.get(), 0x10002));
    }

    static void setLevel(DeviceControl::IFacade& facade, unsigned int channel, int level)
    {
        const unsigned int ch[2] = {channel, 0};
        ASSERT_EQ(0u, facade.setPrm(JVariant(level), nullptr, "Channel/Level", 14, ch, 2, 0, 0, 0, nullptr) &
                          0x80000000u);
    }

    std::unique_ptr<MMS::Field> mine;
    std::unique_ptr<MMS::Field> theirs;
    std::unique_ptr<DeviceControl::ReadwriteFacade> myFacade;
    std::unique_ptr<DeviceControl::ReadwriteFacade> theirFacade;
    unsigned char buffer[4096];
    unsigned int length = 0;
};

TEST_F(ParameterMessages, BeginRequestGoldenBytes)
{
    ASSERT_EQ(0u, Protocol::Encode_AssociationBeginRequest(buffer, sizeof(buffer), "abc", true, &length));
    const Bytes golden = {0x11, 0, 0, 0, 0x13, 0x01, 0x01, 0x01, 0x02, 0x31, 0, 0, 0, 4, 'a', 'b',
                          'c',  0, 0x11, 0, 0, 0, 1, 0x80};
    EXPECT_EQ(golden, Bytes(buffer, buffer + length));
    const char* name = nullptr;
    bool withTarget = false;
    ASSERT_EQ(0u, Protocol::Decode_AssociationBeginRequest(buffer, length, &name, &withTarget));
    EXPECT_STREQ("abc", name);
    EXPECT_TRUE(withTarget);
    buffer[23] = 0x40;
    EXPECT_EQ(kCnpErrParse, Protocol::Decode_AssociationBeginRequest(buffer, length, &name, &withTarget));
    EXPECT_EQ(kCnpErrParse, Protocol::Decode_AssociationBeginRequest(buffer, length - 1, &name, &withTarget));
}

TEST_F(ParameterMessages, ItemlessMessagesCarryOnlyTheirCommand)
{
    typedef unsigned int (*Encoder)(unsigned char*, unsigned int, unsigned int*);
    const struct {
        Encoder encode;
        unsigned int command;
    } cases[] = {{Protocol::Encode_AssociationEnd, Protocol::kAssociationEnd},
                 {Protocol::Encode_AssociationEndAnswer, Protocol::kAssociationEndAnswer},
                 {Protocol::Encode_AssociationTellComplete, Protocol::kAssociationTellComplete},
                 {Protocol::Encode_AssociationTellCompleteAnswer, Protocol::kAssociationTellCompleteAnswer}};
    for (const auto& c : cases) {
        ASSERT_EQ(0u, c.encode(buffer, sizeof(buffer), &length));
        unsigned int command = 0;
        ASSERT_EQ(0u, cnpGetCommand(buffer, length, kCnpVersion, &command, nullptr));
        EXPECT_EQ(9u, length);
        EXPECT_EQ(c.command, command);
        EXPECT_EQ(0x80000000u, c.encode(nullptr, 64, &length));
    }
    EXPECT_EQ(0u, Protocol::Decode_AssociationEnd(buffer, length));
    EXPECT_EQ(0x80000000u, Protocol::Decode_AssociationTellComplete(nullptr, 0));
}

TEST_F(ParameterMessages, DigestsTellWhetherTheTreesAgree)
{
    ASSERT_EQ(0u, Protocol::Encode_AssociationTellParameter(buffer, sizeof(buffer), myFacade.get(), "Mixing", &length));
    const char* root = nullptr;
    bool sameStructure = false;
    bool sameContent = false;
    ASSERT_EQ(0u, Protocol::Decode_AssociationTellParameter(buffer, length, theirFacade.get(), &root, &sameStructure,
                                                            &sameContent));
    EXPECT_STREQ("Mixing", root);
    EXPECT_TRUE(sameStructure);
    EXPECT_TRUE(sameContent);

    setLevel(*theirFacade, 2, -300);
    ASSERT_EQ(0u, Protocol::Decode_AssociationTellParameter(buffer, length, theirFacade.get(), &root, &sameStructure,
                                                            &sameContent));
    EXPECT_TRUE(sameStructure);
    EXPECT_FALSE(sameContent);

    unsigned char structure[16] = {0};
    unsigned char content[16] = {0};
    ASSERT_EQ(0u, Protocol::calcRootDigests(myFacade.get(), "Mixing", structure, content));
    EXPECT_EQ(0, std::memcmp(structure, buffer + 9 + 6 + 12 + 5, 16));
    EXPECT_EQ(0x80000000u, Protocol::calcRootDigests(nullptr, "Mixing", structure, content));
    // Digests that cannot be had are a failure, never two equal blanks.
    EXPECT_EQ(0x80000000u, Protocol::calcRootDigests(myFacade.get(), "NoSuchRoot", structure, content));

    // The answer inverts the flags on the wire.
    ASSERT_EQ(0u, Protocol::Encode_AssociationTellParameterAnswer(buffer, sizeof(buffer), "Mixing", true, false,
                                                                  &length));
    EXPECT_EQ(0, buffer[length - 7]);
    EXPECT_EQ(1, buffer[length - 1]);
    unsigned int result = 99;
    ASSERT_EQ(0u, Protocol::Decode_AssociationTellParameterAnswer(buffer, length, &result, &root, &sameStructure,
                                                                  &sameContent));
    EXPECT_EQ(0u, result);
    EXPECT_TRUE(sameStructure);
    EXPECT_FALSE(sameContent);
    EXPECT_EQ(0x80000000u,
              Protocol::Decode_AssociationTellParameterAnswer(buffer, length, &result, &root, nullptr, &sameContent));
}

TEST_F(ParameterMessages, SingleParametersRoundTrip)
{
    const unsigned int nodes[2] = {1, 0};
    const unsigned int channels[2] = {3, 1};
    struct Case {
        JVariant value;
        const char* address;
        unsigned int depth;
    } cases[] = {{JVariant(-1000), nullptr, 2},
                 {JVariant(7u), nullptr, 0},
                 {JVariant("Vocal", 24), "Channel/Name", 2},
                 {JVariant(0u), "Channel/Level", 2}};
    for (const Case& c : cases) {
        ASSERT_EQ(0u, Protocol::Encode_SetParameter(buffer, sizeof(buffer), c.value, 161, "Mix", "Mixing", c.address,
                                                    nodes, channels, c.depth, &length));
        JVariant value;
        unsigned int factor = 0;
        const char* syncName = nullptr;
        const char* root = nullptr;
        const char* address = nullptr;
        unsigned int gotNodes[5] = {0};
        unsigned int gotChannels[5] = {0};
        unsigned int depth = 99;
        ASSERT_EQ(0u, Protocol::Decode_SetParameter(buffer, length, &value, &factor, &syncName, &root, &address,
                                                    gotNodes, gotChannels, &depth, 5));
        EXPECT_TRUE(value == c.value);
        EXPECT_EQ(c.value.getType(), value.getType());
        EXPECT_EQ(161u, factor);
        EXPECT_STREQ("Mix", syncName);
        EXPECT_STREQ("Mixing", root);
        EXPECT_EQ(c.depth, depth);
        if (c.address != nullptr) {
            EXPECT_STREQ(c.address, address);
        } else {
            EXPECT_EQ(nullptr, address);
            EXPECT_EQ(c.depth > 0 ? 1u : 0u, gotNodes[0]);
        }
        EXPECT_EQ(c.depth > 0 ? 3u : 0u, gotChannels[0]);
    }
    unsigned int untouched = 77;
    EXPECT_EQ(0x80000000u, Protocol::Encode_SetParameter(buffer, sizeof(buffer), JVariant(1.5f), 160, "Mix", "Mixing",
                                                         nullptr, nodes, channels, 2, &untouched));
    EXPECT_EQ(77u, untouched);
    EXPECT_EQ(kCnpErrArgument, Protocol::Encode_SetParameter(buffer, sizeof(buffer), JVariant(1), 160, "Mix", "Mixing",
                                                             nullptr, nullptr, channels, 2, &length));
    EXPECT_EQ(kCnpErrArgument, Protocol::Encode_SetParameter(buffer, sizeof(buffer), JVariant(1), 160, nullptr,
                                                             "Mixing", nullptr, nodes, channels, 2, &length));
}

// A SetParameter with node and channel items as given, for the decoder's bounds.
Bytes setParameter(const Bytes& addressItems, unsigned short depth)
{
    Bytes m = {0x11, 0, 0, 0, 0, 0x01, 0x11, 0x01, 8, 0x11, 0, 0, 0, 1, 0, 0x31, 0, 0, 0, 2, 'M', 0,
               0x31, 0, 0, 0, 2, 'R', 0, 0x12, 0, 0, 0, 1, static_cast<unsigned char>(depth >> 8),
               static_cast<unsigned char>(depth)};
    for (unsigned char b : addressItems) {
        m.push_back(b);
    }
    const Bytes tail = {0x14, 0, 0, 0, 1, 0, 0, 0, 160, 0x24, 0, 0, 0, 1, 0, 0, 0, 5};
    for (unsigned char b : tail) {
        m.push_back(b);
    }
    Utility::fromUint(m.data() + 1, 4, static_cast<unsigned int>(m.size() - 5));
    return m;
}

Bytes indices(unsigned int count)
{
    Bytes item = {0x14, 0, 0, 0, static_cast<unsigned char>(count)};
    for (unsigned int i = 0; i < count; ++i) {
        const Bytes element = {0, 0, 0, static_cast<unsigned char>(i)};
        for (unsigned char b : element) {
            item.push_back(b);
        }
    }
    return item;
}

Bytes text(const std::string& t)
{
    Bytes item = {0x31, 0, 0, static_cast<unsigned char>((t.size() + 1) >> 8), static_cast<unsigned char>(t.size() + 1)};
    for (char c : t) {
        item.push_back(static_cast<unsigned char>(c));
    }
    item.push_back(0);
    return item;
}

Bytes concat(const Bytes& a, const Bytes& b)
{
    Bytes out = a;
    for (unsigned char x : b) {
        out.push_back(x);
    }
    return out;
}

TEST_F(ParameterMessages, DecoderBoundsTheAddress)
{
    struct Case {
        const char* what;
        Bytes items;
        unsigned short depth;
        unsigned int result;
    } cases[] = {
        {"five levels", concat(indices(5), indices(5)), 5, 0},
        {"six levels", concat(indices(6), indices(6)), 6, kCnpErrParse},
        {"more indices than the depth", concat(indices(3), indices(2)), 2, kCnpErrParse},
        {"fewer channels than the depth", concat(indices(2), indices(1)), 2, kCnpErrParse},
        {"address of 120", concat(text(std::string(120, 'a')), indices(1)), 1, 0},
        {"address of 121", concat(text(std::string(121, 'a')), indices(1)), 1, kCnpErrParse},
        {"no address for a depth", concat(Bytes{0x31, 0, 0, 0, 0}, indices(1)), 1, kCnpErrParse},
    };
    for (const Case& c : cases) {
        const Bytes m = setParameter(c.items, c.depth);
        JVariant value;
        unsigned int factor = 0;
        const char* syncName = nullptr;
        const char* root = nullptr;
        const char* address = nullptr;
        unsigned int nodes[5];
        unsigned int channels[5];
        unsigned int depth = 0;
        EXPECT_EQ(c.result, Protocol::Decode_SetParameter(m.data(), static_cast<unsigned int>(m.size()), &value,
                                                          &factor, &syncName, &root, &address, nodes, channels, &depth,
                                                          5))
            << c.what;
        // Cut anywhere, the message is refused without reading past the cut.
        for (size_t cut = 0; cut < m.size(); cut += 7) {
            Bytes shorter(m.begin(), m.begin() + static_cast<long>(cut));
            shorter.shrink_to_fit();
            EXPECT_NE(0u, Protocol::Decode_SetParameter(shorter.data(), static_cast<unsigned int>(cut), &value,
                                                        &factor, &syncName, &root, &address, nodes, channels, &depth,
                                                        5));
        }
    }
}

TEST_F(ParameterMessages, BlocksCarryTheNodeExportAndTheFilter)
{
    setLevel(*myFacade, 1, -250);
    unsigned int nodes[5];
    unsigned int depth = 0;
    ASSERT_EQ(0u, myFacade->cnvStrToFastAddr(nodes, &depth, 5, "Mixing", "Channel", 8));
    ASSERT_EQ(1u, depth);
    const unsigned int channels[1] = {1};
    const unsigned char filter[3] = {1, 2, 3};
    ASSERT_EQ(0u, Protocol::Encode_SetParameterBlock(buffer, sizeof(buffer), myFacade.get(), filter, 3, 240, "Mix",
                                                     "Mixing", nullptr, nodes, channels, 1, &length, false));
    const unsigned char* block = nullptr;
    unsigned int blockSize = 0;
    const unsigned char* gotFilter = nullptr;
    unsigned int filterSize = 0;
    unsigned int factor = 0;
    const char* syncName = nullptr;
    const char* root = nullptr;
    const char* address = nullptr;
    unsigned int gotNodes[5];
    unsigned int gotChannels[5];
    unsigned int gotDepth = 0;
    ASSERT_EQ(0u, Protocol::Decode_SetParameterBlock(buffer, length, &block, &blockSize, &gotFilter, &filterSize,
                                                     &factor, &syncName, &root, &address, gotNodes, gotChannels,
                                                     &gotDepth, 5));
    EXPECT_EQ(240u, factor);
    EXPECT_EQ(3u, filterSize);
    EXPECT_EQ(3, gotFilter[2]);
    EXPECT_EQ(1u, gotChannels[0]);
    // The block imports into the other end.
    ASSERT_EQ(0u, theirFacade->importDataFast(const_cast<unsigned char*>(block), blockSize, nullptr, 0, "Mixing",
                                              gotNodes, gotChannels, gotDepth, 240, 0, 0, nullptr) &
                      0x80000000u);
    JVariant level;
    const unsigned int at[2] = {1, 0};
    ASSERT_EQ(0u, theirFacade->getPrm(&level, nullptr, nullptr, "Channel/Level", 14, at, 2, 0) & 0x80000000u);
    EXPECT_EQ(-250, level.toInt32());

    // The whole root: count-0 index items, depth 0.
    ASSERT_EQ(0u, Protocol::Encode_AssociationSetParameter(buffer, sizeof(buffer), myFacade.get(), nullptr, 0, 240,
                                                           "Mix", "Mixing", &length));
    ASSERT_EQ(0u, Protocol::Decode_SetParameterBlock(buffer, length, &block, &blockSize, &gotFilter, &filterSize,
                                                     &factor, &syncName, &root, &address, gotNodes, gotChannels,
                                                     &gotDepth, 5));
    EXPECT_EQ(0u, gotDepth);
    EXPECT_EQ(nullptr, gotFilter);
    const Bytes emptyIndices = {0x12, 0, 0, 0, 1, 0, 0, 0x14, 0, 0, 0, 0, 0x14, 0, 0, 0, 0};
    EXPECT_EQ(emptyIndices, Bytes(buffer + 9 + 6 + 9 + 12, buffer + 9 + 6 + 9 + 12 + 17));

    // Without room for the export: nothing written, no length.
    unsigned int untouched = 77;
    EXPECT_EQ(kCnpErrNoRoom, Protocol::Encode_AssociationSetParameter(buffer, 100, myFacade.get(), nullptr, 0, 240,
                                                                      "Mix", "Mixing", &untouched));
    EXPECT_EQ(77u, untouched);
}

class SizedFacade : public DeviceControl::ReadonlyFacade {
public:
    unsigned int getRootNum(unsigned int* count) override
    {
        *count = 2;
        return 0;
    }
    unsigned int getRootIdentifier(char* name, unsigned int index) override
    {
        if (index > 1) {
            return 0x80000000u;
        }
        std::strcpy(name, index == 0 ? "A" : "B");
        return 0;
    }
    unsigned int getExportDataSize(unsigned int* size, const char* root, const char*, unsigned int,
                                   unsigned char) override
    {
        *size = std::strcmp(root, "A") == 0 ? 1000 : 3000;
        return 0;
    }
};

TEST_F(ParameterMessages, BufferSizeIsTwiceTheLargestRootPlus255)
{
    SizedFacade sized;
    EXPECT_EQ(6255u, Protocol::getMaxBufferSize(&sized));
    EXPECT_EQ(0u, Protocol::getMaxBufferSize(nullptr));
    EXPECT_GT(Protocol::getMaxBufferSize(myFacade.get()), 255u);
}

TEST(FactorConverter, RolesAndFactors)
{
    struct Case {
        bool isServer;
        unsigned int factor;
        unsigned int sent;
        bool applied;
        unsigned int written;
        unsigned int option;
    } cases[] = {
        {true, 240, 160, true, 240, 1},
        {true, 7, 161, true, 240, 1},
        {false, 7, 160, true, 240, 0},
        {false, 160, 160, false, 240, 0},
        {false, 161, 160, true, 240, 0},
        {false, 240, 160, true, 240, 0},
    };
    for (const Case& c : cases) {
        FactorConverter::ConvertedInfoOnSend send;
        FactorConverter::mmsFactorToCommFactor(send, c.isServer, 240, c.factor);
        EXPECT_EQ(c.sent, send.commFactor);
        FactorConverter::ConvertedInfoOnReceive receive;
        FactorConverter::commFactorToMmsFactor(receive, c.isServer, 240, c.factor);
        EXPECT_EQ(c.applied, receive.apply);
        EXPECT_EQ(c.written, receive.mmsFactor);
        EXPECT_EQ(c.option, receive.notifyOption);
        EXPECT_EQ(nullptr, receive.setChecker);
        EXPECT_EQ(240u, FactorConverter::commFactorForSetParamBlock(c.isServer, 240));
    }
    EXPECT_TRUE(SetChecker::instance().check(3, 3));
    EXPECT_FALSE(SetChecker::instance().check(3, 4));
}

}  // namespace

}  // namespace test_parameter_messages
