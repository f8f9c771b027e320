// Asks before a scene is stored, recalled or deleted and carries the
// operation out through the scene list on OK, reporting the outcome as a
// user message. The view that asked (the scene keyboard) is closed only
// when the operation succeeded, so a failed store keeps what was typed.
#ifndef TAVRINGUI_CONFIRMATION_VIEW_CONFIRMSCENE_H
#define TAVRINGUI_CONFIRMATION_VIEW_CONFIRMSCENE_H

#include "MMSFunc/mmsf_ListItemHandle.h"
#include "TavrinGUI/Confirmation/View_AbstractConfirmation.h"
#include "TavrinGUI/Scene/SceneItemCacheList.h"

namespace TAVRIN {

class View_ConfirmScene : public View_AbstractConfirmation {
    Q_OBJECT
public:
    enum Operation : int { OPERATION_STORE = 0, OPERATION_RECALL = 1, OPERATION_DELETE = 2 };

    View_ConfirmScene(UIWidgets::ViewInfo& info, QWidget* parent);

    static bool acceptsOptions(const QMap<QString, QVariant>& options);

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;

protected:
    unsigned int onDone() override;

private:
    unsigned int setSelectedSceneNo();
    unsigned int exeStore();
    unsigned int exeRecall();
    unsigned int exeDelete();

    int m_operation;
    SceneItemCacheList::Bank m_bank;
    QString m_number;
    QString m_title;
    QString m_comment;
    QString m_requestCloseView;
    QString m_requestCloseLayer;
    MMSFUNC::ListItemHandle m_handle;
};

}  // namespace TAVRIN

#endif
