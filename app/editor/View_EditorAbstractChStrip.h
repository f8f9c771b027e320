// Base of the editor's strip-row views: a strip unit that shows the strips
// the current fader bank puts on it, rebuilt whenever a bank raises a
// fader-bank change (the DCA list calls back on the GUI thread).
#ifndef APP_EDITOR_VIEW_EDITORABSTRACTCHSTRIP_H
#define APP_EDITOR_VIEW_EDITORABSTRACTCHSTRIP_H

#include <QVector>

#include "FaderBank/faderbank_DCAChList.h"
#include "UI/GUISystem/View.h"
#include "Widget_EditorChStripUnit.h"

namespace TAVRIN {

class TavrinChStripCollection;

class View_EditorAbstractChStrip : public UIWidgets::View, public FaderBank::DCAChList::IFaderBankChangedCallback {
    Q_OBJECT
public:
    // The strips at the end of every bank that the master strip shows.
    static const unsigned int kMasterStrips = 8;

    View_EditorAbstractChStrip(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_EditorAbstractChStrip() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    virtual uint32_t setChStrips() { return 0; }
    unsigned int faderBankChanged(FaderBank::KindOfFaderBank kind) override;

    Widget_EditorChStripUnit& unit() { return m_unit; }
    TavrinChStripCollection* collection() const { return m_collection; }
    FaderBank::KindOfFaderBank currentKind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The descriptions of the bank positions first to first + count - 1.
    QVector<Widget_EditorChStripUnit::StripChInfo> stripsOf(unsigned int first, unsigned int count) const;

    Widget_EditorChStripUnit m_unit;
    TavrinChStripCollection* m_collection;
    FaderBank::KindOfFaderBank m_kind;
};

} // namespace TAVRIN

#endif
