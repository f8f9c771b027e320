// A plain editor panel that draws one background image at its corner.
#ifndef APP_EDITOR_WIDGET_EDITORBASE_H
#define APP_EDITOR_WIDGET_EDITORBASE_H

#include <QWidget>

#include "EditorImage.h"

namespace TAVRIN {

class Widget_EditorBase : public QWidget {
    Q_OBJECT
public:
    explicit Widget_EditorBase(QWidget* parent = nullptr) : QWidget(parent) {}
    // A null resource leaves the image as it is.
    void setBGImage(const char* resource);
    const QPixmap& bgImage() const { return m_Image.pixmap(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EditorImage m_Image;
};

} // namespace TAVRIN

#endif
