// The modal dialog that asks, at every start, which console model to edit.
#ifndef APP_EDITOR_TAVRINEDITORSELECTMIXERTYPEDLG_H
#define APP_EDITOR_TAVRINEDITORSELECTMIXERTYPEDLG_H

#include <QDialog>

class QButtonGroup;

namespace TAVRIN {

class TavrinEditorSelectMixerTypeDlg : public QDialog {
    Q_OBJECT
public:
    struct ModelRow {
        const char* model;
        int id;
        const char* textOn;
        const char* textOff;
    };
    // Top to bottom; the id is the product type and the button's id.
    static const ModelRow kModelRows[4];

    explicit TavrinEditorSelectMixerTypeDlg(QWidget* parent = nullptr);
    QButtonGroup* buttonGroup() const { return m_Group; }

public slots:
    void startButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QButtonGroup* m_Group;
};

} // namespace TAVRIN

#endif
