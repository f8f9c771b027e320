/*
 * Builds a dialog that asks for an array index at each level of a slash-separated address and
 * turns the choices into address strings. The constructor adds one column per level to parallel
 * rows of labels and spin boxes, and the position in a row is the only link between a label and
 * its boxes, so the rows must grow in step. Mode 0 uses one box per level and gives one address;
 * other modes use a from and a to box and give every combination in the ranges. Codes with the top
 * bit set mean failure.
 */
#include "MMSExplorer/DecideAddressDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>

#include <new>

namespace UI {

const char* const DecideAddressDialog::mp_delimiter = "/";

// Creates the fixed frame and leaves the rows for labels and spin boxes empty, for the constructor
// to fill. Widgets and layouts end up under the dialog, which deletes them with itself.
void Ui_DecideAddressDialogDesign::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) {
        dialog->setObjectName(QStringLiteral("DecideAddressDialogDesign"));
    }
    dialog->resize(491, 137);
    dialog->setWindowTitle(QStringLiteral("DecideAddressDialog"));
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_nodelayout = new QHBoxLayout();
    m_nodelayout->setObjectName(QStringLiteral("m_nodelayout"));
    gridLayout->addLayout(m_nodelayout, 0, 0);
    m_numberrangelayout = new QHBoxLayout();
    m_numberrangelayout->setObjectName(QStringLiteral("m_numberrangelayout"));
    gridLayout->addLayout(m_numberrangelayout, 1, 0);

    stackedWidget = new QStackedWidget(dialog);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    QWidget* page = new QWidget();
    page->setObjectName(QStringLiteral("page"));
    QGridLayout* gridLayout_2 = new QGridLayout(page);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    m_numberlayout = new QHBoxLayout();
    m_numberlayout->setObjectName(QStringLiteral("m_numberlayout"));
    gridLayout_2->addLayout(m_numberlayout, 0, 0);
    // The order of the addWidget calls sets the page numbers: this page is 0 and the from/to page
    // is 1. The constructor uses the mode as page number, so the order must stay.
    stackedWidget->addWidget(page);

    QWidget* page_2 = new QWidget();
    page_2->setObjectName(QStringLiteral("page_2"));
    QGridLayout* gridLayout_3 = new QGridLayout(page_2);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    label = new QLabel(QStringLiteral("FROM"), page_2);
    label->setObjectName(QStringLiteral("label"));
    label->setMaximumWidth(32);
    gridLayout_3->addWidget(label, 0, 0);
    m_fromNumberlayout = new QHBoxLayout();
    m_fromNumberlayout->setObjectName(QStringLiteral("m_fromNumberlayout"));
    gridLayout_3->addLayout(m_fromNumberlayout, 0, 2);
    label_2 = new QLabel(QStringLiteral("TO"), page_2);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setMaximumWidth(32);
    gridLayout_3->addWidget(label_2, 1, 0);
    m_toNumberlayout = new QHBoxLayout();
    m_toNumberlayout->setObjectName(QStringLiteral("m_toNumberlayout"));
    gridLayout_3->addLayout(m_toNumberlayout, 1, 2);
    stackedWidget->addWidget(page_2);
    gridLayout->addWidget(stackedWidget, 2, 0);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
    gridLayout->addWidget(buttonBox, 3, 0, 1, 2);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The from/to page is the start page, and modes other than 0 and 1 stay on it, which fits
    // because they fill the from and to rows.
    stackedWidget->setCurrentIndex(1);
}

namespace {

// Made without a parent, so the caller owns the label until a layout takes it. Returns null when
// memory runs out.
QLabel* levelLabel(const QString& text)
{
    QLabel* label = new (std::nothrow) QLabel(text);
    if (label != nullptr) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return label;
}

QSpinBox* levelSpinBox(unsigned int maxIndex, unsigned int index)
{
    QSpinBox* box = new (std::nothrow) QSpinBox();
    if (box != nullptr) {
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // With a maximum of 0 the only index is 0, so there is nothing to choose.
        box->setEnabled(maxIndex != 0);
        // The maximum must be set before the value: a spin box starts with a maximum of 99 and
        // cuts values to its range, so an index of 150 set first would become 99.
        box->setMaximum(static_cast<int>(maxIndex));
        box->setValue(static_cast<int>(index));
    }
    return box;
}

// Returns null for a missing row, a position past the end or a widget of another type, so callers
// need just one check.
template <class T>
T* widgetAt(QHBoxLayout* row, unsigned int position)
{
    QLayoutItem* item = row != nullptr ? row->itemAt(static_cast<int>(position)) : nullptr;
    return item != nullptr ? qobject_cast<T*>(item->widget()) : nullptr;
}

int positionOf(QHBoxLayout* row, QWidget* widget)
{
    return row != nullptr && widget != nullptr ? row->indexOf(widget) : -1;
}

}  // namespace

// Needs one maximum and one current index per part of the address, empty parts included; the split
// must give exactly count parts or no level is added.
DecideAddressDialog::DecideAddressDialog(int mode, const QString& address, const unsigned int* maxIndices,
                                         const unsigned int* currentIndices, unsigned int count, QWidget* parent,
                                         unsigned int* result)
    : QDialog(parent), mp_design(new Ui_DecideAddressDialogDesign), m_mode(mode)
{
    mp_design->setupUi(this);
    if (maxIndices == nullptr || currentIndices == nullptr) {
        if (result != nullptr) {
            *result = 0x80000000u;
        }
        return;
    }
    const QStringList parts = address.split(QLatin1String(mp_delimiter));
    if (static_cast<unsigned int>(parts.size()) != count) {
        return;
    }
    unsigned int code = 0;
    for (unsigned int k = 0; k < count; ++k) {
        const QString& part = parts[static_cast<int>(k)];
        // An empty part uses up its index k but adds no column. For "/A/B" with count 3, A takes
        // entry 1 of the arrays and B entry 2, yet they sit in columns 0 and 1.
        if (part.isEmpty()) {
            continue;
        }
        QLabel* node = levelLabel(part);
        QLabel* range = node != nullptr ? levelLabel(QString()) : nullptr;
        if (node == nullptr || range == nullptr) {
            // The label is in no layout yet, so it has no other owner. Deleting null is harmless
            // when the first label was the one that failed.
            delete node;
            code = 0x80000000u;
            break;
        }
        mp_design->m_nodelayout->addWidget(node);
        // A level with a maximum of 3 shows "( 0 - 3 )". With 0 the text stays empty, but the
        // label is still added so the columns keep lining up.
        if (maxIndices[k] != 0) {
            range->setText(QStringLiteral("( 0 - %1 )").arg(maxIndices[k]));
        }
        mp_design->m_numberrangelayout->addWidget(range);
        if (m_mode != 0) {
            (void)changeNewPage(maxIndices[k], currentIndices[k]);
        } else {
            (void)changeChangePage(maxIndices[k], currentIndices[k]);
        }
    }
    if (result != nullptr) {
        *result = code;
    }
    if (m_mode == 0 || m_mode == 1) {
        mp_design->stackedWidget->setCurrentIndex(m_mode);
    }
}

// Frees only the holder of the pointers; the widgets are children of the dialog and Qt deletes
// them after this body has run.
DecideAddressDialog::~DecideAddressDialog() { delete mp_design; }

jerr_t DecideAddressDialog::changeChangePage(unsigned int maxIndex, unsigned int index)
{
    if (mp_design == nullptr) {
        return 0x80000000u;
    }
    QSpinBox* box = levelSpinBox(maxIndex, index);
    if (box == nullptr) {
        return 0x80000000u;
    }
    mp_design->m_numberlayout->addWidget(box);
    return 0;
}

// Makes both boxes before adding either, so the from and to rows grow together. Both start at the
// current index, which makes the first range a single value.
jerr_t DecideAddressDialog::changeNewPage(unsigned int maxIndex, unsigned int index)
{
    if (mp_design == nullptr) {
        return 0x80000000u;
    }
    QSpinBox* from = levelSpinBox(maxIndex, index);
    QSpinBox* to = from != nullptr ? levelSpinBox(maxIndex, index) : nullptr;
    if (from == nullptr || to == nullptr) {
        delete from;
        return 0x80000000u;
    }
    mp_design->m_fromNumberlayout->addWidget(from);
    mp_design->m_toNumberlayout->addWidget(to);
    // Connected after the start values are set, so filling the boxes doesn't call the slots.
    connect(from, QOverload<int>::of(&QSpinBox::valueChanged), this, &DecideAddressDialog::changedFromSpinBox);
    connect(to, QOverload<int>::of(&QSpinBox::valueChanged), this, &DecideAddressDialog::changedToSpinBox);
    return 0;
}

// Raises the to box of the same column when from passes it: with to at 3, moving from to 5 sets to
// to 5. The column is found through the focused widget. Setting the to box fires changedToSpinBox,
// but the focus is still in the from row, so that slot finds no position and returns, and the two
// don't call each other in turn.
void DecideAddressDialog::changedFromSpinBox(int i)
{
    const int p = positionOf(mp_design->m_fromNumberlayout, focusWidget());
    if (p < 0) {
        return;
    }
    if (QSpinBox* to = widgetAt<QSpinBox>(mp_design->m_toNumberlayout, static_cast<unsigned int>(p))) {
        if (to->value() < i) {
            to->setValue(i);
        }
    }
}

// The mirror of changedFromSpinBox: with from at 4, lowering to to 1 pulls from down to 1.
void DecideAddressDialog::changedToSpinBox(int i)
{
    const int p = positionOf(mp_design->m_toNumberlayout, focusWidget());
    if (p < 0) {
        return;
    }
    if (QSpinBox* from = widgetAt<QSpinBox>(mp_design->m_fromNumberlayout, static_cast<unsigned int>(p))) {
        if (from->value() > i) {
            from->setValue(i);
        }
    }
}

QStringList DecideAddressDialog::getDecidedAddress()
{
    if (mp_design == nullptr) {
        return QStringList();
    }
    // Counts the columns really added, as empty parts of the address have none. With no columns
    // mode 0 returns a list holding one empty string, and other modes return an empty list.
    const unsigned int levels = static_cast<unsigned int>(mp_design->m_nodelayout->count());
    if (m_mode != 0) {
        QStringList addresses;
        if (levels > 0) {
            (void)getDecideAddressNew(QString(), 0, levels - 1, addresses);
        }
        return addresses;
    }
    return QStringList(levels > 0 ? getDecideAddressChange(QString(), 0, levels - 1) : QString());
}

// Adds one "/name:index" per level and calls itself for the next, so levels A and B with 1 and 2
// give "/A:1/B:2", leading delimiter included. A missing widget at any level makes the whole
// result empty.
QString DecideAddressDialog::getDecideAddressChange(QString prefix, unsigned int level, unsigned int lastLevel)
{
    QLabel* node = widgetAt<QLabel>(mp_design->m_nodelayout, level);
    QSpinBox* box = widgetAt<QSpinBox>(mp_design->m_numberlayout, level);
    if (node == nullptr || box == nullptr) {
        return QString();
    }
    const QString text = prefix + QLatin1String(mp_delimiter) + node->text() + QLatin1Char(':') + box->text();
    return level < lastLevel ? getDecideAddressChange(text, level + 1, lastLevel) : text;
}

// Walks the levels depth first, so the last level changes fastest: A from 0 to 1 and B from 2 to 3
// give A:0/B:2, A:0/B:3, A:1/B:2, A:1/B:3. The number of addresses is the product of the range
// sizes and grows quickly with wide ranges.
jerr_t DecideAddressDialog::getDecideAddressNew(QString prefix, unsigned int level, unsigned int lastLevel,
                                                QStringList& addresses)
{
    QLabel* node = widgetAt<QLabel>(mp_design->m_nodelayout, level);
    QSpinBox* from = widgetAt<QSpinBox>(mp_design->m_fromNumberlayout, level);
    QSpinBox* to = widgetAt<QSpinBox>(mp_design->m_toNumberlayout, level);
    if (node == nullptr || from == nullptr || to == nullptr) {
        return 0x80000000u;
    }
    for (int v = from->value(); v <= to->value(); ++v) {
        const QString text = prefix + QLatin1String(mp_delimiter) + node->text() + QLatin1Char(':') + QString::number(v);
        if (level < lastLevel) {
            if ((getDecideAddressNew(text, level + 1, lastLevel, addresses) & 0x80000000u) != 0) {
                return 0x80000000u;
            }
        } else {
            // Each level puts the delimiter in front of its name, so the finished text starts with
            // one, which mid(1) drops.
            addresses.append(text.mid(1));
        }
    }
    return 0;
}

}  // namespace UI
