// One row of the user account page's list: the account's icon and name. A
// tap, or a touch held for the wait, selects the row; a touch that moves
// first only scrolls the list.
#ifndef TAVRINGUI_SETTING_WIDGET_USERACCOUNTLISTCELL_H
#define TAVRINGUI_SETTING_WIDGET_USERACCOUNTLISTCELL_H

#include <QPoint>

#include "UI/GUIWidget/PATableCell.h"

namespace TAVRIN {

class Widget_UserAccountListCell : public UIWidgets::PATableCell {
    Q_OBJECT
public:
    static const unsigned int kNoAccount = 0xFFFFFFFFu;
    static const int kWaitMs = 300;
    static const int kMoveThreshold = 10;

    Widget_UserAccountListCell(QWidget* parent, unsigned int tag, unsigned int account);
    ~Widget_UserAccountListCell() override;

    unsigned int userIndex() const { return m_account; }
    void stopDelayTimer();
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned int pressState() const { return m_state; }
    // The icon of the account, selected or not; empty for a spacer.
    static QString iconOf(unsigned int account, bool selected);

signals:
    void pressed(UIWidgets::PAWidget* cell, uint32_t tag);
    void released(UIWidgets::PAWidget* cell, uint32_t tag);

public slots:
    void paintIconUser(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintUserName(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned int m_account;
    QPoint m_pressPoint;
    int m_timer;
    unsigned int m_state;
};

}  // namespace TAVRIN

#endif
