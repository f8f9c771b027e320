// The maintenance pages that start a factory initialisation: a picture with
// the question and one "INITIALIZE" button that opens the confirmation of
// the page's kind. The card page shows its button only with a card.
#ifndef TAVRINGUI_DIAG_WIDGET_INITMEMORYPAGE_H
#define TAVRINGUI_DIAG_WIDGET_INITMEMORYPAGE_H

#include <QPointer>

#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

// What the three pages share; each page names its kind and picture.
class Widget_InitMemoryPage : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    ~Widget_InitMemoryPage() override;

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    UIWidgets::PAButton* initializeButton() const { return m_button; }
    const char* initMemoryType() const { return m_kind; }

public slots:
    void releaseButton(UIWidgets::PAButton* button);

protected:
    Widget_InitMemoryPage(QWidget* parent, const char* objectName, const char* kind);
    // The picture drawn at the top left.
    virtual const char* background() const = 0;
    // False refuses the press (the page tells why).
    virtual bool mayInitialize() const { return true; }
    void paintEvent(QPaintEvent* event) override;

private:
    const char* m_kind;
    QPointer<UIWidgets::PAButton> m_button;
};

class Widget_InitAllMemory : public Widget_InitMemoryPage {
    Q_OBJECT
public:
    explicit Widget_InitAllMemory(QWidget* parent);

protected:
    const char* background() const override { return ":/Diag/mtc_initallmem_bg"; }
};

class Widget_InitCurrentMemory : public Widget_InitMemoryPage {
    Q_OBJECT
public:
    explicit Widget_InitCurrentMemory(QWidget* parent);

protected:
    const char* background() const override { return ":/Diag/mtc_initcurrentmem_bg"; }
};

class Widget_InitSlot : public Widget_InitMemoryPage {
    Q_OBJECT
public:
    explicit Widget_InitSlot(QWidget* parent);

    // An HL12-R card in the console's slot, by the card model's state.
    static bool isCardPresent();
    // The card's initialisation goes to the slot control thread: none, no
    // initialisation (its answer would never come).
    static bool hasSlotControl();

protected:
    const char* background() const override;
    bool mayInitialize() const override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace TAVRIN

#endif
