// Maintenance page that shows the PNG and JPEG files of the "Images" folder
// under the working folder one by one; a press in the left or right half
// shows the previous or next one.
#ifndef TAVRINGUI_SETUP_VIEW_TESTIMAGEVIEWER_H
#define TAVRINGUI_SETUP_VIEW_TESTIMAGEVIEWER_H

#include <QPixmap>
#include <QStringList>

#include "UI/GUISystem/View.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class View_TestImageViewer : public UIWidgets::View {
    Q_OBJECT
public:
    // Files are decoded at most this large, as the help pages are.
    static constexpr int kMaxWidth = 800;
    static constexpr int kMaxHeight = 480;
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

    View_TestImageViewer(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;

    unsigned int loadImage(int step);
    // A picture from a file within the size limits; a null one otherwise.
    static QPixmap readCapped(const QString& path);

    const QStringList& files() const { return m_files; }
    int index() const { return m_index; }
    const QPixmap& shown() const { return m_image; }

public slots:
    void paintButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void pressButton(UIWidgets::PAButton* button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QStringList m_files;
    QPixmap m_image;
    int m_index;
};

}  // namespace TAVRIN

#endif
