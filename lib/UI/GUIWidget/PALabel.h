// A background with either the bound parameter's text or a fixed title
// (which may name a compiled-in image).
#ifndef UI_GUIWIDGET_PALABEL_H
#define UI_GUIWIDGET_PALABEL_H

#include <QColor>

#include "UI/GUIWidget/PAWidget.h"
#include "UI/GUIWidget/PaintStateInfo.h"
#include "UI/GUIWidget/ParameterAccessor.h"

namespace UIWidgets {

// Holds one background rather than a list of states. The setters only store their value and ask
// for no repaint, so a change shows at the next paint.
class PALabel : public PAWidget {
    Q_OBJECT
public:
    explicit PALabel(QWidget* parent);

    // Switches between the parameter and the title; the title is kept and returns when this is
    // turned off.
    virtual void setUseModel(bool on) { m_UseModel = on; }
    // Replaces the single background each time. The text behind the pointer is not copied, so the
    // caller must keep it alive.
    virtual unsigned addState(const JVariant& value, PaintStateInfo::ImageType type, const char* background);
    virtual QString title() const { return m_Title; }
    virtual void setTitleFontId(unsigned id) { m_TitleFontId = id; }
    virtual void setTitleColor(const QColor& colour) { m_TitleColor = colour; }
    virtual void setTitleAlign(unsigned alignment) { m_TitleAlignment = alignment; }
    // A text beginning with ":/" is drawn as a picture, but only while the model is not used.
    virtual void setTitle(const QString& title) { m_Title = title; }
    virtual void setTextOption(unsigned short option) { m_TextOption = option; }
    virtual unsigned short textOption() const { return m_TextOption; }
    virtual unsigned titleFontId() const { return m_TitleFontId; }
    virtual QColor titleColor() const { return m_TitleColor; }
    virtual unsigned titleAlign() const { return m_TitleAlignment; }
    bool useModel() const { return m_UseModel; }
    // The text painted now: the parameter's text or the title.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_UseModel = false;
    JVariant m_BackgroundValue;
    PaintStateInfo::ImageType m_BackgroundType = PaintStateInfo::Image;
    // Not owned. It stays null until addState() is called, and painting passes it on as it is.
    const char* m_Background = nullptr;
    unsigned m_TitleFontId = 0;
    QColor m_TitleColor = Qt::white;
    unsigned m_TitleAlignment = 132;
    QString m_Title;
    ParameterAccessor m_Accessor;
    // Handed to the accessor when it forms the parameter's text; a fixed title ignores it.
    unsigned short m_TextOption = 1;
};

} // namespace UIWidgets

#endif
