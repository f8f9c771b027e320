#include "TavrinGUI/Scene/Widget_ChNamePlateFadeTime.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_FieldCache.h"
#include "TavrinGUI/Scene/ItemCacheList.h"
#include "TavrinGUI/Scene/ScenePrivate.h"

namespace TAVRIN {

Widget_ChNamePlateFadeTime::Widget_ChNamePlateFadeTime(QWidget* parent, const TavrinChInfo& channel, Type type,
                                                       unsigned int roundedCorner, BackgroundType background,
                                                       bool withJump, const char* styleName, int scrollWaitTime)
    : Widget_ChNamePlate(parent, channel, type, roundedCorner, background, withJump, styleName, scrollWaitTime),
      m_cache(nullptr)
{
}

bool Widget_ChNamePlateFadeTime::hasAddresses() const
{
    const int category = chInfo().getCategory();
    return (category >= TavrinChInfo::CHCAT_INPUT && category <= TavrinChInfo::CHCAT_AUX_EXT) ||
           (category >= TavrinChInfo::CHCAT_SUB && category <= TavrinChInfo::CHCAT_MATRIX);
}

unsigned int Widget_ChNamePlateFadeTime::setFieldCache(MMSFUNC::FieldCache* cache)
{
    m_cache = cache;
    (void)attachModel();
    return refreshCache();
}

unsigned int Widget_ChNamePlateFadeTime::attachModel()
{
    if (m_cache == nullptr) {
        // No stored scene: the plate shows the console's channel.
        return Widget_ChNamePlate::attachModel();
    }
    const struct {
        MMSFUNC::MMSAddress* address;
        const char* leaf;
    } parts[] = {{&m_name, "/Label/Name"}, {&m_color, "/Label/Color"}, {&m_icon, "/Label/Icon"}};
    if (!hasAddresses()) {
        // The scene holds no label for this channel: left on the channel
        // shown before, the plate would show that one's.
        for (const auto& part : parts) {
            (void)part.address->clear();
        }
        setTitle(QString());
        return Widget_ChNamePlate::attachModel();
    }
    std::string node;
    unsigned int channel = 0;
    if ((chInfo().getStringAddressAndCh(node, channel) & kFail) != 0) {
        return kFail;
    }
    MMSFUNC::FieldCollectionForZQ fields;
    unsigned int result = 0;
    for (const auto& part : parts) {
        unsigned int rc = part.address->setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_MIXING, nullptr,
                                                   (node + part.leaf).c_str());
        rc |= part.address->setCh(0, channel);
        // A channel past the parameters would be left on channel 0 of its kind.
        if ((rc & kFail) != 0) {
            (void)part.address->clear();
            result = kFail;
        }
    }
    // The stored name stands where the plate's title is.
    const JVariant stored = getName();
    const char* name = itemcache::textOf(stored);
    setTitle(*name != '\0' ? QString::fromUtf8(name) : QString::fromStdString(chInfo().toString(TavrinChInfo::STR_SHORT_NAME)));
    return result;
}

// With a stored scene only the fade flag (slot 0) is live: the console's
// name, colour, icon and pan would repaint a plate that does not show them.
unsigned Widget_ChNamePlateFadeTime::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    if (m_cache != nullptr && index != PRM_STATE) {
        return 0;
    }
    return Widget_ChNamePlate::modelValueChanged(index, data);
}

// The monitor keeps its own label whatever a scene holds.
bool Widget_ChNamePlateFadeTime::showsScene() const
{
    return m_cache != nullptr && chInfo().getCategory() != TavrinChInfo::CHCAT_MONITOR;
}

JVariant Widget_ChNamePlateFadeTime::cached(const MMSFUNC::MMSAddress& address) const
{
    unsigned int result = 0;
    const JVariant value = m_cache->getValue(address, &result);
    return (result & kFail) == 0 && value.toString() != nullptr ? value : JVariant("", 1);
}

JVariant Widget_ChNamePlateFadeTime::getName() const
{
    return showsScene() ? cached(m_name) : Widget_ChNamePlate::getName();
}

JVariant Widget_ChNamePlateFadeTime::getColor() const
{
    return showsScene() ? cached(m_color) : Widget_ChNamePlate::getColor();
}

JVariant Widget_ChNamePlateFadeTime::getIcon() const
{
    return showsScene() ? cached(m_icon) : Widget_ChNamePlate::getIcon();
}

}  // namespace TAVRIN
