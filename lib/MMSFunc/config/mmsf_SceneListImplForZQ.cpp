#include "MMSFunc/config/mmsf_SceneListImplForZQ.h"

#include <cstring>

#include "MMSFunc/config/mmsf_SceneItemImplForZQ.h"
#include "MMSFunc/mmsf_SceneItem.h"
#include "jlib/jlib_printf.h"
#include "jlib/jlib_util.h"

namespace MMSFUNC {

namespace {
const unsigned int kSceneListField = 10;
const unsigned int kSceneStatusField = 11;
} // namespace

SceneListImplForZQ::SceneListImplForZQ() {}

SceneListImplForZQ::~SceneListImplForZQ() {}

unsigned int SceneListImplForZQ::initializeBank(unsigned int* bank, const char* name) const
{
    if (bank == nullptr) {
        return 0x80000000u;
    }
    *bank = (name != nullptr && std::strncmp(name, "BankA", 10) == 0) ? 0 : 1;
    return 0;
}

unsigned int SceneListImplForZQ::point(MMSAddress& a, FieldCollection& c, unsigned int field, const char* text,
                                       unsigned int bank)
{
    (void)a.setAddress(&c, field, nullptr, text);
    (void)a.setCh(0, bank);
    return 0;
}

unsigned int SceneListImplForZQ::initializeAddressFileName(MMSAddress& a, unsigned int b, FieldCollection& c) const
{
    return point(a, c, kSceneListField, "Bank/Info/FileName", b);
}
unsigned int SceneListImplForZQ::initializeAddressDataType(MMSAddress& a, unsigned int b, FieldCollection& c) const
{
    return point(a, c, kSceneStatusField, "Bank/Info/DataType", b);
}
unsigned int SceneListImplForZQ::initializeAddressProtect(MMSAddress& a, unsigned int b, FieldCollection& c) const
{
    return point(a, c, kSceneStatusField, "Bank/Info/Protect", b);
}
unsigned int SceneListImplForZQ::initializeAddressTitle(MMSAddress& a, unsigned int b, FieldCollection& c) const
{
    return point(a, c, kSceneStatusField, "Bank/Info/Title", b);
}
unsigned int SceneListImplForZQ::initializeAddressComment(MMSAddress& a, unsigned int b, FieldCollection& c) const
{
    return point(a, c, kSceneStatusField, "Bank/Info/Comment", b);
}
unsigned int SceneListImplForZQ::initializeAddressYear(MMSAddress& a, unsigned int b, FieldCollection& c) const
{
    return point(a, c, kSceneStatusField, "Bank/Info/TimeStamp/Year", b);
}
unsigned int SceneListImplForZQ::initializeAddressMonth(MMSAddress& a, unsigned int b, FieldCollection& c) const
{
    return point(a, c, kSceneStatusField, "Bank/Info/TimeStamp/Month", b);
}
unsigned int SceneListImplForZQ::initializeAddressDay(MMSAddress& a, unsigned int b, FieldCollection& c) const
{
    return point(a, c, kSceneStatusField, "Bank/Info/TimeStamp/Day", b);
}
unsigned int SceneListImplForZQ::initializeAddressHour(MMSAddress& a, unsigned int b, FieldCollection& c) const
{
    return point(a, c, kSceneStatusField, "Bank/Info/TimeStamp/Hour", b);
}
unsigned int SceneListImplForZQ::initializeAddressMinute(MMSAddress& a, unsigned int b, FieldCollection& c) const
{
    return point(a, c, kSceneStatusField, "Bank/Info/TimeStamp/Minute", b);
}
unsigned int SceneListImplForZQ::initializeAddressSecond(MMSAddress& a, unsigned int b, FieldCollection& c) const
{
    return point(a, c, kSceneStatusField, "Bank/Info/TimeStamp/Second", b);
}

unsigned int SceneListImplForZQ::initializeAddresses(unsigned int bank, FieldCollection& collection)
{
    (void)point(m_FadeTimeAddress, collection, kSceneStatusField, "Bank/Info/Fading/FadeTime", bank);
    (void)point(m_FadeOnAddress, collection, kSceneStatusField, "Bank/Info/Fading/On", bank);
    return 0;
}

unsigned int SceneListImplForZQ::cnvNumber2Index(const std::string& number) const
{
    if (number.empty()) {
        return 0x80000000u;
    }
    uint32_t index = 0;
    if ((jlib_strntoul(&index, number.c_str() + 1, nullptr, 10, 2) & 0x80000000u) != 0) {
        return 0x80000000u;
    }
    return index;
}

std::string SceneListImplForZQ::cnvIndex2Number(unsigned int index, unsigned int bank) const
{
    char text[10] = {0};
    (void)jlib_snprintf(text, sizeof(text), nullptr, "%c%02d", static_cast<char>('A' + bank), static_cast<int>(index));
    return text;
}

unsigned int SceneListImplForZQ::refreshSceneStatus(unsigned int count, const std::vector<SceneItem*>& items)
{
    std::vector<JVariant> fadeTimes(count, JVariant(static_cast<unsigned short>(0)));
    std::vector<JVariant> fadeOn(count, JVariant(static_cast<unsigned char>(0)));
    for (SceneItem* item : items) {
        if (item == nullptr) {
            continue;
        }
        const unsigned int index = cnvNumber2Index(item->numberString());
        if ((index & 0x80000000u) != 0 || index >= count) {
            continue;
        }
        // A value that cannot be read stays 0 rather than an empty value.
        JVariant value;
        if (item->getInfoPrm(SceneItemImplForZQ::ADDR_FADING_FADE_TIME, nullptr, 0, value, 0) == 0 &&
            value.isValid()) {
            fadeTimes[index] = value;
        }
        JVariant on;
        if (item->getInfoPrm(SceneItemImplForZQ::ADDR_FADING_FADE_ON, nullptr, 0, on, 0) == 0 && on.isValid()) {
            fadeOn[index] = on;
        }
    }
    (void)m_FadeTimeAddress.setAnyCh(1);
    (void)m_FadeOnAddress.setAnyCh(1);
    (void)m_FadeTimeAddress.setValues(fadeTimes, 0, 1, 0, 0);
    (void)m_FadeOnAddress.setValues(fadeOn, 0, 1, 0, 0);
    return 0;
}

} // namespace MMSFUNC
