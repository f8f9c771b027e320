// A row or column of cells that an owner creates, fills and sizes through a
// call-back, with selection and encoder navigation.
#ifndef UI_GUIWIDGET_PATABLE_H
#define UI_GUIWIDGET_PATABLE_H

#include <QList>

#include "UI/GUIWidget/PAScrollArea.h"
#include "UI/GUIWidget/PATableCell.h"

typedef unsigned int jsize32_t;

namespace UIWidgets {

// The list holds bare pointers and the table itself deletes no cell; removal goes through the
// call-back.
class PATable : public PAScrollArea {
    Q_OBJECT
public:
    // The table keeps a reference, so the implementation must outlive it.
    class ICallBack {
    public:
        virtual ~ICallBack() {}
        virtual bool enableCellScroll(const PATable* table) = 0;
        // The parent passed in is the content base. Make the cell its child, so that it scrolls
        // with the content and Qt deletes it along with the base.
        virtual PATableCell* createCell(PATable* table, unsigned index, PAWidget* parent) = 0;
        virtual unsigned modifyCell(PATable* table, unsigned index, PATableCell* cell) = 0;
        // An override takes over the deletion, since the table has already dropped the pointer.
        virtual unsigned deleteCell(PATable*, unsigned, PATableCell* cell)
        {
            delete cell;
            return 0;
        }
        // Called for every index in align() and repeatedly in calcLine(), so keep it cheap. When a
        // size changes, call align(), because stored offsets do not follow by themselves.
        virtual unsigned getCellSize(const PATable* table, unsigned index) = 0;
        virtual unsigned setSelected(PATable*, unsigned, bool) { return 0; }
        virtual bool getSelected(const PATable*, unsigned) { return false; }
    };

    // The category of the touch-and-turn encoder, the only one a table follows.
    static const unsigned EncoderCategory = 8;

    PATable(QWidget* parent, Qt::Orientation orientation, unsigned count, ICallBack& callback);
    ~PATable() override;

    virtual unsigned reload(unsigned count);
    virtual unsigned clearSelected();
    virtual unsigned clearSelected(unsigned index);
    virtual unsigned setSelected(unsigned index, bool multiple);
    virtual int selected() const;
    virtual unsigned selected(QList<unsigned>& list) const;
    virtual PATableCell* tableCell(unsigned index) const;
    // Counts the cells in the list, which can differ from m_Count, for instance after
    // detatchAllCells().
    virtual unsigned cellCount() const { return unsigned(m_Cells.size()); }
    virtual unsigned replace(unsigned index, PATableCell& cell, bool realign);
    virtual unsigned detatchAllCells();
    virtual unsigned substituteUpdate();
    virtual unsigned align();
    virtual unsigned createCells();
    virtual unsigned calcLineOffset(unsigned index) const;
    virtual unsigned calcLine(int position) const;
    PAWidget& contentBase() { return m_ContentBase; }
    unsigned incDecSelected(int direction, unsigned speed);

public slots:
    void slotSetSelected(jsize32_t index, bool multiple) { (void)setSelected(index, multiple); }
    // The short form always selects singly. As the slot is overloaded, a connection by member
    // pointer has to name the wanted signature.
    void slotSetSelected(jsize32_t index) { (void)setSelected(index, false); }

signals:
    void changeSelected();

protected:
    void mousePressEvent(QMouseEvent* event) override { PAScrollArea::mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override { PAScrollArea::mouseMoveEvent(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { PAScrollArea::mouseReleaseEvent(event); }
    bool panelEncoderTick(HUIEncoderEvent* event) override;

private:
    // The number of cells asked for; it drives align(), while index checks use the list.
    unsigned m_Count;
    Qt::Orientation m_Orientation;
    ICallBack& m_CallBack;
    PAWidget m_ContentBase;
    // Declared after the content base and so destroyed before it, which is harmless because the
    // list only drops pointers.
    QList<PATableCell*> m_Cells;
};

} // namespace UIWidgets

#endif
