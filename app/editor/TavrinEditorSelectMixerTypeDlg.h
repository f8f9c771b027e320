// The modal dialog that asks, at every start, which console model to edit.
// Given the show the editor was started with, it preselects the model the
// show was made for and asks before that show is loaded on another one.
#ifndef APP_EDITOR_TAVRINEDITORSELECTMIXERTYPEDLG_H
#define APP_EDITOR_TAVRINEDITORSELECTMIXERTYPEDLG_H

#include <QDialog>
#include <QString>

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

    explicit TavrinEditorSelectMixerTypeDlg(QWidget* parent = nullptr, const QString& projectFilePath = QString());
    QButtonGroup* buttonGroup() const { return m_Group; }
    // The model id the show was made for; 0 without a show or when its
    // information names none of the four.
    int showModel() const { return m_ShowModel; }
    // The model id a project file records, 0 when it cannot be read.
    static int projectModel(const QString& projectFilePath);
    // Whether a show made for model `made` may be loaded on model `chosen`:
    // true at once for the same model or an unknown one, else the user's
    // answer to the question.
    static bool confirmModel(QWidget* parent, int made, int chosen);

public slots:
    void startButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QButtonGroup* m_Group;
    int m_ShowModel;
};

} // namespace TAVRIN

#endif
