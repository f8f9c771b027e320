// The find field of the manager window: a line edit with a magnifier at its
// left end and a clear button at its right end.
#ifndef APP_EDITOR_FILEMANAGER_TAVRINEDITORSEARCHLINEEDIT_H
#define APP_EDITOR_FILEMANAGER_TAVRINEDITORSEARCHLINEEDIT_H

#include <QAbstractButton>
#include <QLineEdit>
#include <QPainterPath>

class QHBoxLayout;

// Holds the widgets at one end of the field and says when its layout
// changed size.
class TavrinEditorSideWidget : public QWidget {
    Q_OBJECT
public:
    explicit TavrinEditorSideWidget(QWidget* parent);

signals:
    void sizeHintChanged();

protected:
    bool event(QEvent* event) override;
};

class TavrinEditorClearButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TavrinEditorClearButton(QWidget* parent);
    // The two strokes of the X in a button of that size.
    static void crossLines(const QSize& size, QLine& first, QLine& second);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TavrinEditorSearchImage : public QWidget {
    Q_OBJECT
public:
    explicit TavrinEditorSearchImage(QWidget* parent);
    // The magnifier's ring and handle in an area of that size.
    static QPainterPath glassPath(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TavrinEditorSearchLineEdit : public QLineEdit {
    Q_OBJECT
public:
    enum WidgetPosition { LEFT = 0, RIGHT = 1 };

    explicit TavrinEditorSearchLineEdit(QWidget* parent);
    ~TavrinEditorSearchLineEdit() override;

    // -1 for a null widget, else 0.
    int addWidget(QWidget* widget, WidgetPosition position);
    int setWidgetSpacing(int spacing);
    int textMargin(WidgetPosition position) const;
    int updateGeometries();
    int updateSideWidgetLocations();

    QWidget* searchImage() const { return m_searchImage; }

public slots:
    void clearText();
    void updateTextMargins();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TavrinEditorSideWidget* m_leftWidget;
    TavrinEditorSideWidget* m_rightWidget;
    QHBoxLayout* m_leftLayout;
    QHBoxLayout* m_rightLayout;
    TavrinEditorSearchImage* m_searchImage;
};

#endif
