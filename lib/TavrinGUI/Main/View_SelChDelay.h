// The delay page: the delay on/off, the delay time at once in frames,
// metres, feet and milliseconds with a slider and a keypad per unit, and
// for a stereo pair the choice of side and the L/R link of its delays.
#ifndef TAVRINGUI_MAIN_VIEW_SELCHDELAY_H
#define TAVRINGUI_MAIN_VIEW_SELCHDELAY_H

#include <QPointer>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinGUI/Main/View_AbstractSelCh.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"

class QPaintEvent;

namespace Expression {
class IExpression;
}
namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class Widget_FocusableLabel;

class View_SelChDelay : public View_AbstractSelCh {
    Q_OBJECT
public:
    // One unit of the delay time: the name in its widgets' object names,
    // its expression and the word the keypad takes.
    struct Unit {
        const char* name;
        Expression::IExpression* expression;
        const char* word;
    };
    static constexpr unsigned int kUnitNum = 4;
    static const Unit* units();

    View_SelChDelay(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SelChDelay() override;

    unsigned modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    bool hasContextMenu() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;

    unsigned int setFocusableLabels();
    unsigned int attachExpression();
    unsigned int updateMenuStatus();
    unsigned int updateLRLink();
    unsigned int toggleLRLink(const TavrinChInfo& channel);
    unsigned int changeSelCh(bool left);
    bool isStereo() const;
    // The unit word whose unit's name (or word) a label's object name holds.
    static QString unitWordOf(const QString& objectName);

public slots:
    void releasedDelayTime(TAVRIN::Widget_FocusableLabel* label);
    void releaseButtonLinkOn(UIWidgets::PAButton* button);
    void releaseButtonLinkL(UIWidgets::PAButton* button);
    void releaseButtonLinkR(UIWidgets::PAButton* button);
    void menuCopy();
    void menuPaste();
    void menuDefault();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<UIWidgets::PAButton> m_linkOn;
    QPointer<UIWidgets::PAButton> m_linkL;
    QPointer<UIWidgets::PAButton> m_linkR;
    MMSFUNC::FieldCollectionForZQ m_fields;
    TavrinMMSLinkControl m_linkControl;
};

}  // namespace TAVRIN

#endif
