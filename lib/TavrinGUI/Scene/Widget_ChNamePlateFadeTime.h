// The channel button of the fade-time page: a channel name plate that, given
// a copy of a stored scene's parameters, names the channel as that scene
// does instead of as the console does now.
#ifndef TAVRINGUI_SCENE_WIDGET_CHNAMEPLATEFADETIME_H
#define TAVRINGUI_SCENE_WIDGET_CHNAMEPLATEFADETIME_H

#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "jlib/JVariant.h"

namespace MMSFUNC {
class FieldCache;
}

namespace TAVRIN {

class Widget_ChNamePlateFadeTime : public Widget_ChNamePlate {
    Q_OBJECT
public:
    Widget_ChNamePlateFadeTime(QWidget* parent, const TavrinChInfo& channel, Type type, unsigned int roundedCorner,
                               BackgroundType background, bool withJump, const char* styleName, int scrollWaitTime);

    unsigned int setFieldCache(MMSFUNC::FieldCache* cache);
    MMSFUNC::FieldCache* fieldCache() const { return m_cache; }
    unsigned int attachModel() override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    JVariant getName() const override;
    JVariant getColor() const override;
    JVariant getIcon() const override;

private:
    bool hasAddresses() const;
    bool showsScene() const;
    JVariant cached(const MMSFUNC::MMSAddress& address) const;

    MMSFUNC::FieldCache* m_cache;
    MMSFUNC::MMSAddress m_name;
    MMSFUNC::MMSAddress m_color;
    MMSFUNC::MMSAddress m_icon;
};

}  // namespace TAVRIN

#endif
