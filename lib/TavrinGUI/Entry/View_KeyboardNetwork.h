// The static network configuration of the console's Ethernet interface:
// address, subnet mask and gateway, checked before they are handed to the
// network settings.
#ifndef TAVRINGUI_ENTRY_VIEW_KEYBOARDNETWORK_H
#define TAVRINGUI_ENTRY_VIEW_KEYBOARDNETWORK_H

#include "TavrinGUI/Entry/View_AbstractIncoming.h"

namespace TAVRIN {

// Only pointers to the entry type appear here, so the declaration is enough; code that calls its
// methods needs Widget_LineEditIPAddress.h.
class Widget_LineEditIPAddress;

class View_KeyboardNetwork : public View_AbstractIncoming {
    Q_OBJECT
public:
    View_KeyboardNetwork(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_KeyboardNetwork() override;

    // Asks only that _ViewName is present: an empty value passes, and the addresses are optional.
    static bool hasRequiredOptions(const QMap<QString, QVariant>& options);
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;
    // Returns 0 on success; any other value makes onDone fail.
    unsigned int setAddressData();
    Widget_LineEditIPAddress* addressEntry() const { return m_address; }
    Widget_LineEditIPAddress* maskEntry() const { return m_mask; }
    Widget_LineEditIPAddress* gatewayEntry() const { return m_gateway; }
    Widget_SoftKeyboard* keyboard() const { return m_softKeyboard; }

public slots:
    void keyPressAddress(TAVRIN::Widget_LineEditIPAddress* pLineEdit, QKeyEvent* pKeyEvent);

protected:
    bool focusNextPrevChild(bool next) override;
    unsigned int onDone() override;
    jerr_t takeOptions(const QMap<QString, QVariant>& options) override;

private:
    Widget_LineEditIPAddress* makeAddressEntry(int left, int top);

    // The three entries are children of this view, so Qt deletes them with it.
    Widget_LineEditIPAddress* m_address;
    Widget_LineEditIPAddress* m_mask;
    Widget_LineEditIPAddress* m_gateway;
    Widget_SoftKeyboard* m_softKeyboard;
    // 0 is the address, 1 the mask and 2 the gateway; above 2 setDefaultFocus fails.
    unsigned int m_parameterIndex;
    QString m_requestingView;
};

}  // namespace TAVRIN

#endif
