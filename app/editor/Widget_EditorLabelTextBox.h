// A label that shows a parameter's value as text and turns into a text
// entry on a second click or on Return, for typing the value.
#ifndef APP_EDITOR_WIDGET_EDITORLABELTEXTBOX_H
#define APP_EDITOR_WIDGET_EDITORLABELTEXTBOX_H

#include <cstdint>

#include <QElapsedTimer>

#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "UI/GUIWidget/PALabel.h"

namespace Expression {
class IExpression;
}
namespace UIWidgets {
class PALineEdit;
}

namespace TAVRIN {

class Widget_EditorLabelTextBox : public UIWidgets::PALabel {
    Q_OBJECT
public:
    struct LabelTextBoxData {
        bool useModel;
        uint32_t fontId;
        const char* color;
        uint32_t alignment;
        const char* address;
        int32_t backgroundType;
        const char* background;
        const char* backgroundHandled;
        const char* entryBackground;
        const char* focusImage;
    };

    explicit Widget_EditorLabelTextBox(UIWidgets::PAWidget* parent);
    ~Widget_EditorLabelTextBox() override;

    unsigned int setData(const LabelTextBoxData& data);
    const LabelTextBoxData& data() const { return m_data; }
    unsigned int attachLineEditExpression(Expression::IExpression* expression);
    Widget_TavrinLineEdit* getLineEdit();
    unsigned int beginEditBox();
    unsigned int endEditBox();
    bool isEditing() const;

    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

public slots:
    void focusOutLineEdit(UIWidgets::PALineEdit* edit);
    void paintLineEditEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void keyPressLineEdit(UIWidgets::PALineEdit* edit, QKeyEvent* event);

private:
    Widget_TavrinLineEdit* m_lineEdit;
    // When the entry opened: the second click of the double click that
    // opened it keeps the whole text selected.
    QElapsedTimer m_opened;
    LabelTextBoxData m_data;
    Expression::IExpression* m_expression;
};

} // namespace TAVRIN

#endif
