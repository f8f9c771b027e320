// The fade-time page: one plate per channel, lit when the channel fades on a
// scene recall; a touch toggles the channel's fade flag and its stereo
// partner follows. Opened by the scene entry pop-up while storing a scene
// (the console's names and links) or editing one (the scene's own).
#ifndef TAVRINGUI_SCENE_VIEW_SERVICEFADETIME_H
#define TAVRINGUI_SCENE_VIEW_SERVICEFADETIME_H

#include <QVector>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_ListItemHandle.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Scene/SceneItemCacheList.h"
#include "TavrinGUI/TavrinView.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"

namespace MMSFUNC {
class FieldCache;
}
namespace UIWidgets {
class PAButton;
class PAScrollArea;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

class Widget_ChNamePlateFadeTime;

class View_ServiceFadeTime : public TavrinView {
    Q_OBJECT
public:
    // One place of the grid. Category 16 stands for a hole without a plate.
    struct ChannelSlot {
        int category;
        int index;
    };
    // ConstructWidget() walks the table in this order, and the corner bits depend on both sizes.
    static const int kRows = 10;
    static const int kColumns = 8;
    static const ChannelSlot channelButtonTable[kRows][kColumns];
    static const char* const kFadeFlagAddress;

    View_ServiceFadeTime(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_ServiceFadeTime() override;

    bool eventFilter(QObject* object, QEvent* event) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    bool hasContextMenu() const override { return true; }
    bool isBookmarkable() const override { return false; }
    unsigned int setDefaultFocus() override;

    // Called by the constructor once the table's widgets exist; gives kFail if the content or the
    // scroll area is missing.
    unsigned int ConstructWidget();
    static QRect getChannelButtonGeometry(int slot);
    unsigned int loadFieldCache();
    unsigned int updateMenuStatus();
    // Gives an invalid channel when there is no partner, so test isValid() before use.
    TavrinChInfo getPairChannel(const TavrinChInfo& channel) const;
    // Reads m_sceneData for the categories whose link can change; returns kFail if that is null.
    unsigned int getStereoLinkPairFromScene(const TavrinChInfo& channel, TavrinChInfo& partner) const;
    static QString fadeFlagAddress(const TavrinChInfo& channel);

    bool storeMode() const { return m_storeMode; }
    const QVector<Widget_ChNamePlateFadeTime*>& plates() const { return m_plates; }
    MMSFUNC::FieldCache* sceneData() const { return m_sceneData; }

public slots:
    void releaseLeftButton(UIWidgets::PAButton* button);
    void releaseChNamePlate(UIWidgets::PAButton* button);
    void menuAllOn();
    void menuAllOff();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Widget_ChNamePlateFadeTime* makeChannleButtonPlate(int slot, int category, int index, unsigned int corners);
    void createBGBase(const QRect& rect, const char* image);
    void setAll(int state);

    bool m_storeMode;
    // Declared before m_linkControl, which is initialized with it, and so destroyed after it.
    MMSFUNC::FieldCollectionForZQ m_fields;
    // Owned by the page and lent to the plates, which must be given the new pointer whenever it is
    // replaced.
    MMSFUNC::FieldCache* m_sceneData;
    TavrinMMSLinkControl m_linkControl;
    SceneItemCacheList::Bank m_bank;
    // Set by eventOpen() only when a stored scene is edited; in store mode it keeps its former
    // value.
    MMSFUNC::ListItemHandle m_handle;
    UIWidgets::PAScrollArea* m_scrollArea;
    UIWidgets::PAWidget* m_content;
    // The plates belong to m_content as Qt children; this vector only refers to them and leaves
    // out holes and failed plates.
    QVector<Widget_ChNamePlateFadeTime*> m_plates;
};

}  // namespace TAVRIN

#endif
