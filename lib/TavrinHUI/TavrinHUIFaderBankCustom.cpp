#include "TavrinHUI/TavrinHUIFaderBankCustom.h"

#include "TavrinCore/TavrinProductInfo.h"

#include <string>

namespace TAVRIN {

namespace {

const unsigned int kConsoleSetup = 15;

} // namespace

TavrinHUIFaderBankCustom::TavrinHUIFaderBankCustom() : TavrinHUIFaderBankRollOut(FaderBank::Custom)
{
    const TavrinProductInfo& product = TavrinProductInfo::getInstance();
    const unsigned int type = product.productType(TavrinProductInfo::GET_CURRENT);
    const bool known = type >= TavrinProductInfo::PRODUCT_ZQ8 && type <= TavrinProductInfo::PRODUCT_ZQRACK;
    const std::string text = "FaderBank/CustomBank" +
                             (known ? product.productName(TavrinProductInfo::GET_CURRENT) : std::string("ZQ8")) +
                             "/ChStrip/Source";
    (void)m_stripSource.setAddress(&m_sourceFields, kConsoleSetup, "ConsoleSetup", text.c_str());
    finishConstruction();
}

TavrinChInfo TavrinHUIFaderBankCustom::stripSource(unsigned int strip) const
{
    MMSFUNC::MMSAddress source(m_stripSource);
    (void)source.setChVector(0, 0, strip, 0, 0);
    JVariant value;
    (void)source.getValue(value);
    return TavrinChInfo(value.toUInt32());
}

bool TavrinHUIFaderBankCustom::isRollOut(unsigned int strip)
{
    return stripSource(strip).getCategory() == TavrinChInfo::CHCAT_ROLL_OUT;
}

unsigned int TavrinHUIFaderBankCustom::constractStripChList()
{
    takeRollOutDCA();
    const std::vector<TavrinChInfo> members = rollOutMembers();
    const unsigned int n = getChStripNum();
    m_stripChList.clear();
    m_stripChList.reserve(n);
    size_t next = 0;
    for (unsigned int i = 0; i < n; ++i) {
        if (i + 1 == n) {
            m_stripChList.push_back(getChStripInfo(i));
            continue;
        }
        const TavrinChInfo source = stripSource(i);
        if (source.getCategory() != TavrinChInfo::CHCAT_ROLL_OUT) {
            m_stripChList.push_back(source);
        } else if (next < members.size()) {
            m_stripChList.push_back(members[next++]);
        } else {
            m_stripChList.push_back(TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false));
        }
    }
    return 0;
}

} // namespace TAVRIN
