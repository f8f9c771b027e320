// Small widgets of the input list tables: the stereo link mark between two
// rows, the horizontal header painted from the model's header data, and the
// title label over a group of header sections.
#ifndef APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTTABLEPARTS_H
#define APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTTABLEPARTS_H

#include <QFont>
#include <QHeaderView>
#include <QPixmap>
#include <QPushButton>

#include "InputList/PeelParameterFacade.h"
#include "TavrinCore/TavrinChInfo.h"

namespace TAVRIN {

// A mark on the border between the two rows of a channel pair. It stores its channels and its row
// but neither places itself nor finds out whether they are linked; the table view does both.
class TavrinEditorInputListStLinkIcon : public QPushButton, public PEEL::IParameterObserver {
    Q_OBJECT
public:
    // StateNone has to remain the highest value, as setIconState uses it as the upper limit. The
    // table view does not recompute a mark in StateFixed.
    enum State : unsigned int { StateFixed = 0, StateLinked = 1, StateUnlinked = 2, StateNone = 3 };

    explicit TavrinEditorInputListStLinkIcon(QWidget* parent);
    ~TavrinEditorInputListStLinkIcon() override;

    unsigned int setCh(const TavrinChInfo& l, const TavrinChInfo& r);
    unsigned int setIconState(unsigned int state);
    unsigned int setRow(int row);
    State IconState() const { return m_state; }
    int row() const { return m_row; }
    const TavrinChInfo& LCh() const { return m_lCh; }
    const TavrinChInfo& RCh() const { return m_rCh; }
    const QPixmap& iconPixmap() const;
    unsigned int onValueChanged(PEEL::ParameterAccessor accessor) override;

signals:
    void linkStatusChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The mark is centred on the lower edge of this row.
    int m_row;
    State m_state;
    TavrinChInfo m_lCh;
    TavrinChInfo m_rCh;
};

// Paints sections from the model's header data roles and not through the widget style; users can
// neither resize nor move the sections.
class TavrinEditorInputListTableHeader : public QHeaderView {
    Q_OBJECT
public:
    TavrinEditorInputListTableHeader(Qt::Orientation orientation, QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

class TavrinEditorInputListTableLabel : public QWidget {
    Q_OBJECT
public:
    explicit TavrinEditorInputListTableLabel(QWidget* parent);

    unsigned int setText(const QString& text);
    const QString& text() const { return m_text; }
    unsigned int setDrawHeight(int height);
    int drawHeight() const { return m_drawHeight; }
    // Hides the non-virtual QWidget::setFont, so a call through a QWidget pointer does not reach
    // the painted font.
    unsigned int setFont(const QFont& font);

signals:
    void columnsIsSelected(bool clicked);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_text;
    // Painted height from the top edge; it may be smaller than the widget, and it is 0 until set.
    int m_drawHeight;
    QFont m_font;
};

} // namespace TAVRIN

#endif
