// One open effect rack or insert effect on the effect rack page: the
// editor of the rack's current effect type, two meters and a cue key,
// bound through a model of this rack's effect parameters.
#ifndef TAVRINGUI_SERVICE_WIDGET_SERVICERACKFX_H
#define TAVRINGUI_SERVICE_WIDGET_SERVICERACKFX_H

#include "FxAPI/EffectType.h"
#include "FxAPI/fxapi_FxModelAccess.h"
#include "ModelFramework/SimpleModelCore.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUIWidget/PAWidget.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class Widget_Fx;

class Widget_ServiceRackFX : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    Widget_ServiceRackFX(QWidget* parent, ModuleType type, unsigned int number);
    ~Widget_ServiceRackFX() override;

    static EffectType::KindEnum fxKindFromModuleType(ModuleType type);
    EffectType::TypeEnum currentFxType(EffectType::KindEnum kind) const;
    unsigned int changeEffectType(bool show);
    unsigned int reConstructWidget(bool show);
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    EffectType::KindEnum fxKind() const { return m_kind; }
    EffectType::TypeEnum effectType() const { return m_type; }
    unsigned int fxId() const { return m_number; }
    Widget_Fx* editor() const { return m_editor; }
    unsigned int rebuilds() const { return m_rebuilds; }

signals:
    void selectedEffectType(UIWidgets::PAButton* pButton);

private:
    EffectType::KindEnum m_kind;
    unsigned int m_number;
    EffectType::TypeEnum m_type;
    Widget_Fx* m_editor;
    ModelFramework::SimpleModelCore m_core;
    FXAPI::FxModelAccess m_access;
    unsigned int m_rebuilds;
};

}  // namespace TAVRIN

#endif
