// Asks for the array index of every level of a node path: one index per
// level (mode 0) or a FROM-TO range per level (any other mode), and turns
// the path into full addresses.
#ifndef MMSEXPLORER_DECIDEADDRESSDIALOG_H
#define MMSEXPLORER_DECIDEADDRESSDIALOG_H

#include <QDialog>
#include <QStringList>

#include "UI/GUIWidget/UIResults.h"

class QDialogButtonBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QStackedWidget;

namespace UI {

// The dialog's form, built in code with the names its widgets are found by.
struct Ui_DecideAddressDialogDesign {
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* m_nodelayout = nullptr;
    QHBoxLayout* m_numberrangelayout = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QHBoxLayout* m_numberlayout = nullptr;
    QHBoxLayout* m_fromNumberlayout = nullptr;
    QHBoxLayout* m_toNumberlayout = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    void setupUi(QDialog* dialog);
};

class DecideAddressDialog : public QDialog {
    Q_OBJECT
public:
    static const char* const mp_delimiter;

    DecideAddressDialog(int mode, const QString& address, const unsigned int* maxIndices,
                        const unsigned int* currentIndices, unsigned int count, QWidget* parent, unsigned int* result);
    ~DecideAddressDialog() override;

    QStringList getDecidedAddress();

public slots:
    void changedFromSpinBox(int i);
    void changedToSpinBox(int i);

private:
    jerr_t changeChangePage(unsigned int maxIndex, unsigned int index);
    jerr_t changeNewPage(unsigned int maxIndex, unsigned int index);
    QString getDecideAddressChange(QString prefix, unsigned int level, unsigned int lastLevel);
    jerr_t getDecideAddressNew(QString prefix, unsigned int level, unsigned int lastLevel, QStringList& addresses);

    Ui_DecideAddressDialogDesign* mp_design;
    int m_mode;
};

}  // namespace UI

#endif
