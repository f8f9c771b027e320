// The choice of the sends-on-fader target at the right edge of the editor
// window: one row per possible target bus, all bound to the target
// parameter; a row picked by the user also moves an AUX cue to the new
// target when the console's "SelCueLink" preference asks for it.
#ifndef APP_EDITOR_VIEW_EDITORSENDSONFADER_H
#define APP_EDITOR_VIEW_EDITORSENDSONFADER_H

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinChInfo.h"
#include "View_EditorPanel.h"

namespace UIWidgets {
class PAButton;
class PAScrollArea;
}

namespace TAVRIN {

class View_EditorSendsOnFader : public View_EditorPanel {
    Q_OBJECT
public:
    static const int kTargets = 16;
    static const int kRowPitch = 32;
    static const char* const kTargetAddress;

    View_EditorSendsOnFader(UIWidgets::ViewInfo& info, QWidget* parent);

    // The channel of each target 1 to 16 (index target - 1).
    static const TavrinChInfo& targetChannel(int index);
    UIWidgets::PAWidget* addContent(UIWidgets::PAWidget* parent, const TavrinChInfo& channel, unsigned int value);
    unsigned int getSendsOnFaderTarget() const;
    unsigned int adjustSelectedTarget();
    unsigned int updateChCueBySendsOnFaderMode(unsigned int target);
    bool hasCueCh(MMSFUNC::MMSAddress& address) const;
    unsigned int currentTarget() const { return m_target; }
    UIWidgets::PAScrollArea* scrollArea() const { return m_scrollArea; }

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventRefresh() override;

public slots:
    // A row the user picked changed the target.
    void rowChangedTarget(UIWidgets::PAButton* row);

private:
    UIWidgets::PAScrollArea* m_scrollArea;
    MMSFUNC::FieldCollectionForZQ m_fields;
    MMSFUNC::MMSAddress m_mixCue;
    MMSFUNC::MMSAddress m_stMixCue;
    MMSFUNC::MMSAddress m_selCueLink;
    unsigned int m_target;
};

} // namespace TAVRIN

#endif
