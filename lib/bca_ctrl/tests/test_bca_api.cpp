#include "AcceptingLibrary.h"

#include "bca_ctrl/BcaApi.h"

namespace bcactrltest {
namespace {

using BCA_CTRL::CBCA_API;

class BcaApiTest : public AcceptingLibraryTest {
protected:
    static bca_param_u param()
    {
        bca_param_u p;
        std::memset(&p, 0, sizeof(p));
        return p;
    }
    CBCA_API api;
};

TEST_F(BcaApiTest, OwnChecksRefuseBeforeTheLibrary)
{
    struct Case {
        const char* what;
        CBCA_API::Method method;
        size_t at;
        uint8_t value;
        bool passes;
    };
    const Case cases[] = {
        {"latency 20", &CBCA_API::SetLatency, 2, 20, true},
        {"latency 30 (the library would take it)", &CBCA_API::SetLatency, 2, 30, false},
        {"fs 0x2E", &CBCA_API::SetFs, 2, 0x2E, true},
        {"fs 0x23", &CBCA_API::SetFs, 2, 0x23, false},
        {"fs 0x60", &CBCA_API::SetFs, 2, 0x60, false},
        {"bit depth 24", &CBCA_API::SetBitDepth, 2, 24, true},
        {"bit depth 20", &CBCA_API::SetBitDepth, 2, 20, false},
        {"reboot mode 2", &CBCA_API::SetReboot, 2, 2, false},
        {"clock master value 2", &CBCA_API::GetClockMaster, 3, 2, false},
        {"IP interface 2", &CBCA_API::GetIPInfo, 3, 2, false},
        {"switch selector 2", &CBCA_API::GetSwitchMode, 2, 2, false},
        {"diagnosis item 1", &CBCA_API::SetBkn2Diag, 2, 1, false},
        {"diagnosis item 3", &CBCA_API::SetBkn2Diag, 2, 3, true},
        {"register set 2", &CBCA_API::SetL2SwReg, 2, 2, false},
    };
    for (const Case& c : cases) {
        bca_param_u p = param();
        reinterpret_cast<uint8_t*>(&p)[c.at] = c.value;
        unsigned short id = 0xFFFF;
        const uint32_t result = (api.*c.method)(&id, &p);
        if (c.passes) {
            EXPECT_EQ(0u, result) << c.what;
            EXPECT_NE(0, id) << c.what;
            EXPECT_NE(0xFFFF, id) << c.what;
        } else {
            EXPECT_EQ(BCA_CTRL::kCtrlBadArg, result) << c.what;
            EXPECT_EQ(0xFFFF, id) << c.what << ": the library never saw it";
        }
    }
    bca_param_u p = param();
    EXPECT_EQ(BCA_CTRL::kCtrlBadArg, api.SetLatency(nullptr, &p));
    unsigned short id = 0;
    EXPECT_EQ(BCA_CTRL::kCtrlBadArg, api.SetLatency(&id, nullptr));
    p.machine.machine_id = 0;
    EXPECT_EQ(BCA_CTRL::kCtrlBadArg, api.SetGpioOutput(&id, &p)) << "GPIO of the own module";
}

// A name of the full 32 bytes ends where the flag begins: it passes with
// either flag, and a flag past 1 is refused.
TEST_F(BcaApiTest, MdnsNamesOfTheFullLengthPassWithTheirFlag)
{
    const CBCA_API::Method methods[] = {&CBCA_API::SetMdnsInfo, &CBCA_API::GetMdnsInfo, &CBCA_API::QueryDnsSd};
    for (const CBCA_API::Method method : methods) {
        for (const uint8_t flag : {0, 1, 2}) {
            bca_param_u p = param();
            uint8_t* bytes = reinterpret_cast<uint8_t*>(&p);
            std::memset(bytes + 2, 'a', 32);
            bytes[34] = flag;
            unsigned short id = 0xFFFF;
            const uint32_t result = (api.*method)(&id, &p);
            if (flag <= 1) {
                EXPECT_EQ(0u, result) << "flag " << int(flag);
                EXPECT_NE(0xFFFF, id);
            } else {
                EXPECT_EQ(BCA_CTRL::kCtrlBadArg, result) << "flag " << int(flag);
                EXPECT_EQ(0xFFFF, id);
            }
        }
    }
}

TEST_F(BcaApiTest, LibraryCodesBecomeControlResults)
{
    EXPECT_EQ(0u, CBCA_API::ConvertErrCode(0));
    EXPECT_EQ(0x80000002u, CBCA_API::ConvertErrCode(-32757));
    EXPECT_EQ(0x80000003u, CBCA_API::ConvertErrCode(-32752));
    EXPECT_EQ(0x80000008u, CBCA_API::ConvertErrCode(-32748));
    EXPECT_EQ(0x80000002u, CBCA_API::ConvertErrCode(static_cast<int16_t>(0xC080)));
    // A library that is not running refuses what the wrapper passed.
    bca_mainSetBCAstate(BCA_STATE_INITIAL);
    bca_param_u p = param();
    p.latency.value = 20;
    unsigned short id = 0xFFFF;
    EXPECT_EQ(0x80000002u, api.SetLatency(&id, &p));
    EXPECT_EQ(0, id);
}

TEST_F(BcaApiTest, PowerOnRowsReadTheOwnModuleWithTheTogglesFlipping)
{
    bca_api_param_t rec;
    std::memset(&rec, 0, sizeof(rec));
    EXPECT_EQ(0x80000000u, api.PowerOnGetBcaApiTable(24, &rec));
    EXPECT_EQ(0x80000000u, api.PowerOnGetBcaApiTable(0, nullptr));
    ASSERT_EQ(0u, api.PowerOnGetBcaApiTable(6, &rec));
    EXPECT_EQ(292, rec.api_id);
    EXPECT_EQ(0, rec.param.ipaddr_info.port);
    std::memset(&rec, 0, sizeof(rec));
    ASSERT_EQ(0u, api.PowerOnGetBcaApiTable(7, &rec));
    EXPECT_EQ(1, rec.param.ipaddr_info.port);
    ASSERT_EQ(0u, api.PowerOnGetBcaApiTable(8, &rec));
    EXPECT_EQ(274, rec.api_id);
    EXPECT_EQ(0, rec.param.clock_master.value);
    ASSERT_EQ(0u, api.PowerOnGetBcaApiTable(9, &rec));
    EXPECT_EQ(1, rec.param.clock_master.value);
    const unsigned short rows[] = {262, 266, 267, 301, 302, 303, 292, 292, 274, 274, 275, 297,
                                   277, 270, 268, 272, 271, 269, 279, 278, 265, 259, 263, 293};
    for (unsigned char row = 0; row < 24; ++row) {
        std::memset(&rec, 0, sizeof(rec));
        ASSERT_EQ(0u, api.PowerOnGetBcaApiTable(row, &rec)) << int(row);
        EXPECT_EQ(rows[row], rec.api_id);
        EXPECT_EQ(0, rec.param.machine.machine_id);
        (void)bca_dataInit();  // room for the next
    }
}

TEST_F(BcaApiTest, RetryAndReadBackTables)
{
    bca_param_u p = param();
    unsigned short id = 0;
    EXPECT_EQ(0x80000000u, api.RetryErrorBcaApiCommand(7, &id, &p)) << "a row without a method";
    EXPECT_EQ(0x80000000u, api.RetryErrorBcaApiCommand(46, &id, &p)) << "no row";
    EXPECT_EQ(0x80000000u, api.RetryErrorBcaApiCommand(284, &id, &p));
    EXPECT_EQ(0x80000000u, api.RetryErrorBcaApiCommand(48, &id, nullptr));
    std::memcpy(reinterpret_cast<uint8_t*>(&p) + 2, "ZQ8", 3);
    EXPECT_EQ(0u, api.RetryErrorBcaApiCommand(48, &id, &p)) << "the override model id again";
    EXPECT_NE(0, id);
    p = param();
    EXPECT_EQ(0u, api.RetryErrorBcaApiCommand(306, &id, &p)) << "the receive monitor read again";

    struct Back {
        unsigned short api;
        uint32_t result;
        unsigned short back;
    };
    const Back backs[] = {{12, 0, 269}, {25, 0, 287}, {24, 0, 286}, {36, 0, 36}, {259, 0, 259},
                          {5, 0, 0},    {280, 0, 0},  {301, 0x80000000u, 0}, {46, 0x80000000u, 0}};
    for (const Back& b : backs) {
        unsigned short out = 0xEEEE;
        EXPECT_EQ(b.result, api.FindRecoverBcaApiCommand(b.api, &out)) << b.api;
        if (b.result == 0) {
            EXPECT_EQ(b.back, out) << b.api;
        }
    }
    EXPECT_EQ(0x80000000u, api.FindRecoverBcaApiCommand(12, nullptr));
}

TEST_F(BcaApiTest, UartMessageAndMonitorArguments)
{
    unsigned char valid = 0;
    unsigned short argument = 0;
    unsigned short length = 0;
    static unsigned char bytes[4096];
    EXPECT_EQ(BCA_CTRL::kCtrlBadArg, api.GetUARTMsg(2, &valid, &argument, &length, bytes));
    EXPECT_EQ(BCA_CTRL::kCtrlBadArg, api.GetUARTMsg(0, nullptr, &argument, &length, bytes));
    EXPECT_EQ(BCA_CTRL::kCtrlBadArg, api.SetUARTMonitor(2));
    EXPECT_EQ(BCA_CTRL::kCtrlBadArg, api.GetUARTMonitor(nullptr));
    EXPECT_EQ(0u, api.SetUARTMonitor(1));
    unsigned char on = 0;
    EXPECT_EQ(0u, api.GetUARTMonitor(&on));
    EXPECT_EQ(1, on);
    EXPECT_EQ(0u, api.SetUARTMonitor(0));
    bca_param_u p = param();
    reinterpret_cast<BCA_CTRL::bca_param_uart_msg_t*>(&p)->length = 4097;
    unsigned short id = 0;
    EXPECT_EQ(BCA_CTRL::kCtrlBadArg, api.SetUARTMsg(&p, &id));
    EXPECT_EQ(BCA_CTRL::kCtrlBadArg, api.RegistBCACallback(nullptr, nullptr));
}

}  // namespace
}  // namespace bcactrltest
