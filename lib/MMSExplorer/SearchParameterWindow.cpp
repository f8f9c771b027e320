/*
 * Builds a keyword dialog, turns matching tree nodes into lines of text, and turns a
 * double-clicked line back into a model name and path. That text is the only link between the two
 * steps: searchButtonPressed writes a tag and the names from the root down, and itemDoubleClicked
 * splits it again, so the format must change in both together. The two lists are set from outside
 * and not owned here; while they are null, a search shows nothing and a double click adds no
 * watch.
 */
#include "MMSExplorer/SearchParameterWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cstdio>

#include "MMSExplorer/ModelParameterList.h"
#include "MMSExplorer/MonitoringParameterList.h"

namespace UI {

// The widgets get the dialog as parent, so Qt deletes them with it; fixed geometry places them
// without a layout.
void Ui_SearchParameterWindowDesign::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) {
        dialog->setObjectName(QStringLiteral("SearchParameterWindowDesign"));
    }
    dialog->resize(708, 326);
    dialog->setFocusPolicy(Qt::NoFocus);
    dialog->setWindowTitle(QCoreApplication::translate("SearchParameterWindowDesign", "SearchParameterWindow"));
    SearchButton = new QPushButton(dialog);
    SearchButton->setObjectName(QStringLiteral("SearchButton"));
    SearchButton->setGeometry(530, 20, 81, 31);
    SearchButton->setText(QCoreApplication::translate("SearchParameterWindowDesign", "Search"));
    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(70, 20, 71, 31);
    QFont labelFont;
    labelFont.setPointSize(12);
    label->setFont(labelFont);
    label->setMargin(-1);
    label->setIndent(5);
    label->setOpenExternalLinks(false);
    label->setText(QCoreApplication::translate("SearchParameterWindowDesign", "Keyword"));
    TextBar = new QLineEdit(dialog);
    TextBar->setObjectName(QStringLiteral("TextBar"));
    TextBar->setGeometry(180, 20, 341, 31);
    QFont barFont;
    barFont.setPointSize(11);
    TextBar->setFont(barFont);
    ResultView = new QListWidget(dialog);
    ResultView->setObjectName(QStringLiteral("ResultView"));
    ResultView->setGeometry(20, 90, 671, 221);
    CaseSensitivity = new QCheckBox(dialog);
    CaseSensitivity->setObjectName(QStringLiteral("CaseSensitivity"));
    CaseSensitivity->setGeometry(180, 60, 111, 16);
    CaseSensitivity->setText(QCoreApplication::translate("SearchParameterWindowDesign", "大小文字の区別"));
}

SearchParameterWindow::SearchParameterWindow()
    : QDialog(nullptr), mp_design(new Ui_SearchParameterWindowDesign), m_modelList(nullptr), m_monitoringList(nullptr)
{
    mp_design->setupUi(this);
    connect(mp_design->SearchButton, &QPushButton::pressed, this, &SearchParameterWindow::searchButtonPressed);
    connect(mp_design->ResultView, &QListWidget::itemDoubleClicked, this, &SearchParameterWindow::itemDoubleClicked);
}

// Deletes only the struct of pointers; the widgets themselves go with the dialog's base class.
SearchParameterWindow::~SearchParameterWindow() { delete mp_design; }

void SearchParameterWindow::searchButtonPressed()
{
    const QString text = mp_design->TextBar->text();
    // Clearing comes before the null check, so old hits vanish even when no list is set.
    mp_design->ResultView->clear();
    if (m_modelList == nullptr) {
        return;
    }
    // Without MatchRecursive only the top-level rows would be compared, not the nodes below them.
    Qt::MatchFlags flags = Qt::MatchContains | Qt::MatchRecursive;
    if (mp_design->CaseSensitivity->isChecked()) {
        flags |= Qt::MatchCaseSensitive;
    }
    const QList<QTreeWidgetItem*> hits = m_modelList->findItems(text, flags, 0);
    for (QTreeWidgetItem* hit : hits) {
        QStringList names;
        // Climbing to the root while prepending puts the names in path order: Fader below
        // InputChannel below Desk becomes "[COL] /Desk/InputChannel/Fader".
        for (QTreeWidgetItem* at = hit; at != nullptr; at = at->parent()) {
            names.prepend(at->text(0));
        }
        const QString prefix = hit->childCount() == 0 ? QStringLiteral("[PRM] /") : QStringLiteral("[COL] /");
        mp_design->ResultView->addItem(prefix + names.join(QLatin1Char('/')));
    }
}

void SearchParameterWindow::itemDoubleClicked(QListWidgetItem* p_targetItem)
{
    if (p_targetItem == nullptr) {
        return;
    }
    // The slash after the tag makes the tag a part of its own, trailing space included: "[PRM]
    // /Desk/Types/S8" splits into "[PRM] ", "Desk", "Types" and "S8". Lines tagged "[COL] " stop
    // here.
    QStringList parts = p_targetItem->text().split(QLatin1Char('/'));
    if (parts.isEmpty() || parts.front() != QLatin1String("[PRM] ")) {
        return;
    }
    parts.removeFirst();
    for (const QString& part : parts) {
        std::printf("%s\n", part.toLocal8Bit().constData());
    }
    std::fflush(stdout);
    if (parts.isEmpty()) {
        return;
    }
    // The first name is the model and the rest the path inside it, so the example above passes
    // "Desk", "Types/S8" and the count 2.
    const QString model = parts.takeFirst();
    if (m_monitoringList != nullptr) {
        (void)m_monitoringList->addMonitoringParameter(model, parts.join(QLatin1Char('/')),
                                                       static_cast<unsigned>(parts.size()));
    }
}

}  // namespace UI
