/*
 * Fills a bank's strips with channels, putting the members of one remembered DCA or group into the
 * strips marked as roll-out placeholders. finishConstruction registers the bank with the DCA list
 * and has the strips built; the destructor withdraws that registration. buildCustomList takes the
 * remembered id from the selected channel, fetches the members and then walks the strips in order,
 * reading each source through an address that bindCustomSources has set up beforehand.
 */
#include "TavrinHUI/TavrinHUIFaderBankRollOut.h"

#include "TavrinCore/TavrinProductInfo.h"

#include <string>

namespace TAVRIN {

TavrinHUIFaderBankRollOut::TavrinHUIFaderBankRollOut(FaderBank::KindOfFaderBank kind)
    : TavrinHUIFaderBankRollOut(kind, TavrinHUIFaderBankLayout::records(kind), TavrinHUIFaderBankLayout::kModelRows)
{
}

TavrinHUIFaderBankRollOut::TavrinHUIFaderBankRollOut(FaderBank::KindOfFaderBank kind,
                                                     const FaderBankChStripInfo* records, unsigned int recordNum)
    : FaderBank::AbstractFaderBank(kind, records, recordNum, true), m_rollOutDCA(-1)
{
}

TavrinHUIFaderBankRollOut::~TavrinHUIFaderBankRollOut()
{
    (void)FaderBank::DCAChList::getInstance().unregisterDataChangeCallBack(this);
}

void TavrinHUIFaderBankRollOut::finishConstruction()
{
    (void)FaderBank::DCAChList::getInstance().registerDataChangeCallBack(this);
    (void)constractStripChList();
    (void)exchangeLRChannel(getCurrentSelectedChOnFaderBank());
}

void TavrinHUIFaderBankRollOut::takeRollOutDCA()
{
    const TavrinChInfo selected = getCurrentSelectedChOnFaderBank();
    // Only the id is kept, so DCA 3 and group 3 roll out the same members.
    if (selected.getCategory() == TavrinChInfo::CHCAT_DCA || selected.getCategory() == TavrinChInfo::CHCAT_GROUP) {
        m_rollOutDCA = selected.getId();
    }
}

std::vector<TavrinChInfo> TavrinHUIFaderBankRollOut::rollOutMembers() const
{
    // -1 taken as unsigned is beyond every DCA: no members.
    return FaderBank::DCAChList::getInstance().getDCAStripChList(static_cast<unsigned int>(m_rollOutDCA));
}

void TavrinHUIFaderBankRollOut::bindCustomSources(MMSFUNC::FieldCollectionForZQ& fields, MMSFUNC::MMSAddress& sources)
{
    const unsigned int kConsoleSetup = 15;
    const TavrinProductInfo& product = TavrinProductInfo::getInstance();
    const unsigned int type = product.productType(TavrinProductInfo::GET_CURRENT);
    // The range test counts on PRODUCT_ZQ8 being the lowest and PRODUCT_ZQRACK the highest known
    // type; any other value reads FaderBank/CustomBankZQ8/ChStrip/Source.
    const bool known = type >= TavrinProductInfo::PRODUCT_ZQ8 && type <= TavrinProductInfo::PRODUCT_ZQRACK;
    const std::string text = "FaderBank/CustomBank" +
                             (known ? product.productName(TavrinProductInfo::GET_CURRENT) : std::string("ZQ8")) +
                             "/ChStrip/Source";
    (void)sources.setAddress(&fields, kConsoleSetup, "ConsoleSetup", text.c_str());
}

TavrinChInfo TavrinHUIFaderBankRollOut::customSource(const MMSFUNC::MMSAddress& sources, unsigned int strip)
{
    // A copy, because setChVector changes the address and the caller uses its own again for the
    // next strip.
    MMSFUNC::MMSAddress source(sources);
    (void)source.setChVector(0, 0, strip, 0, 0);
    JVariant value;
    (void)source.getValue(value);
    return TavrinChInfo(value.toUInt32());
}

void TavrinHUIFaderBankRollOut::buildCustomList(const MMSFUNC::MMSAddress& sources, unsigned int sourceNum)
{
    // Must come before rollOutMembers, which would otherwise still answer the members of the DCA
    // remembered before.
    takeRollOutDCA();
    const std::vector<TavrinChInfo> members = rollOutMembers();
    const unsigned int n = getChStripNum();
    m_stripChList.clear();
    m_stripChList.reserve(n);
    size_t next = 0;
    for (unsigned int i = 0; i < n; ++i) {
        if (i >= sourceNum) {
            m_stripChList.push_back(getChStripInfo(i));
            continue;
        }
        const TavrinChInfo source = customSource(sources, i);
        if (source.getCategory() != TavrinChInfo::CHCAT_ROLL_OUT) {
            m_stripChList.push_back(source);
        } else if (next < members.size()) {
            // With placeholders on strips 2, 5 and 6 and two members, strips 2 and 5 take members
            // 0 and 1 and strip 6 becomes an empty strip.
            m_stripChList.push_back(members[next++]);
        } else {
            m_stripChList.push_back(TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false));
        }
    }
}

} // namespace TAVRIN
