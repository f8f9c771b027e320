// The bus setup page: stereo or mono pairs of the AUX and matrix buses, the
// pre-fader send point and pan link of each AUX pair, and the SUB level's
// link to the STEREO level. Pairing and pan links go through the link
// control, which checks the user's right and keeps the partners in step.
#ifndef TAVRINGUI_SETUP_VIEW_SETTINGBUS_H
#define TAVRINGUI_SETUP_VIEW_SETTINGBUS_H

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/View_AbstractSetting.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"

class QPaintEvent;

namespace UIWidgets {
class PAButton;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

class View_SettingBus : public View_AbstractSetting {
    Q_OBJECT
public:
    // Parameter indices bound on the view, each to a whole array.
    enum : unsigned int { PRM_MIX_PANLINK = 0, PRM_STMIX_PANLINK = 1, PRM_MIX_RELATION = 2, PRM_MATRIX_RELATION = 3 };
    enum : unsigned int {
        TAG_AUX_STEREO = 2,
        TAG_AUX_MONO = 6,
        TAG_MATRIX_STEREO = 10,
        TAG_MATRIX_MONO = 12,
        TAG_AUX_LINK = 14,
        TAG_STMIX_LINK = 18,
        TAG_LEVEL_LINK = 24
    };

    View_SettingBus(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingBus() override;

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int setDefaultFocus() override;

    UIWidgets::PAWidget* content() const { return m_content; }
    // A button of the content widget by tag, or null.
    UIWidgets::PAButton* button(unsigned int tag) const;

    unsigned int initButtons();
    unsigned int setSignalTypeButtons();
    unsigned int setPanLinkButtons(bool stMix);
    static bool isExpandAuxMode();
    unsigned int setShowOrHideWidget(bool show);
    unsigned int changePanLink(const ModelFramework::IModelData& data, bool stMix);
    unsigned int changeSignalType(const ModelFramework::IModelData& data);
    unsigned int changeSignalTypeMatrix(const ModelFramework::IModelData& data);

public slots:
    void releasedButtonStLink(UIWidgets::PAButton* button);
    void releasedButtonPanLink(UIWidgets::PAButton* button);
    void confirmStateChange(UIWidgets::PAButton* button, bool& returnConsumed);
    void paintContent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned int setPairButtons(unsigned int stereoTag, unsigned int monoTag, bool stereo);
    unsigned int changeRelation(const ModelFramework::IModelData& data, unsigned int stereoTag, unsigned int monoTag,
                                bool panLink);

    MMSFUNC::FieldCollectionForZQ* m_fields;
    TavrinMMSLinkControl* m_linkControl;
    UIWidgets::PAWidget* m_content;
};

}  // namespace TAVRIN

#endif
