/*
 * Lets the user pick one of four console models and hands the choice to TavrinProductInfo. The
 * constructor first reads the model recorded in the show, if one was given, and uses it to
 * preselect a radio button. Start compares the checked button with that model, asks when they
 * differ, and closes the dialog only once the choice stands. Button ids are product types
 * throughout, so no translation is needed between the two.
 */
#include "TavrinEditorSelectMixerTypeDlg.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>

#include <cstring>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_ProjectFile.h"

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinEditorSetting.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "Widget_EditorBase.h"
#include "Widget_EditorPushButton.h"
#include "Widget_EditorRadioButton.h"

namespace TAVRIN {

// The model texts are compared exactly with the name stored in a project file and are also shown
// in the question, so a changed spelling here would leave shows of that model unrecognised.
const TavrinEditorSelectMixerTypeDlg::ModelRow TavrinEditorSelectMixerTypeDlg::kModelRows[4] = {
    {"ZQ4", 3, ":/Editor/SelectMixer/select_mixer_ZQ4_on", ":/Editor/SelectMixer/select_mixer_ZQ4_off"},
    {"ZQ6", 2, ":/Editor/SelectMixer/select_mixer_ZQ6_on", ":/Editor/SelectMixer/select_mixer_ZQ6_off"},
    {"ZQ8", 1, ":/Editor/SelectMixer/select_mixer_ZQ8_on", ":/Editor/SelectMixer/select_mixer_ZQ8_off"},
    {"ZQ-RACK", 4, ":/Editor/SelectMixer/select_mixer_DOVavu_on", ":/Editor/SelectMixer/select_mixer_DOVavu_off"}};

int TavrinEditorSelectMixerTypeDlg::projectModel(const QString& projectFilePath)
{
    if (projectFilePath.isEmpty()) {
        return 0;
    }
    const QFileInfo file(projectFilePath);
    const QByteArray folder = file.absolutePath().toUtf8();
    const QByteArray name = file.fileName().toUtf8();
    MMSFUNC::FieldCollectionForZQ collection;
    MMSFUNC::ProjectFile project;
    JVariant value;
    // The top bit of a result marks failure. The steps depend on each other and stop at the first
    // that fails: the project is set up on the folder, imports the file by its bare name, and only
    // then yields the model name.
    if ((project.initialize(collection, folder.constData()) & 0x80000000u) != 0 ||
        (project.importFromFile(name.constData()) & 0x80000000u) != 0 ||
        (project.getInfoPrm(MMSFUNC::ProjectFile::ADDR_PRODUCTSUBNAME, nullptr, 0, value, 0) & 0x80000000u) != 0) {
        return 0;
    }
    bool ok = false;
    const char* text = value.toString(&ok);
    for (const ModelRow& row : kModelRows) {
        if (ok && text != nullptr && std::strcmp(text, row.model) == 0) {
            return row.id;
        }
    }
    return 0;
}

TavrinEditorSelectMixerTypeDlg::TavrinEditorSelectMixerTypeDlg(QWidget* parent, const QString& projectFilePath)
    : QDialog(parent), m_Group(nullptr), m_ShowModel(projectModel(projectFilePath))
{
    setModal(true);
    setWindowTitle(QCoreApplication::applicationName());
    setFixedSize(350, 300);
    setSizeGripEnabled(false);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    Widget_EditorBase* title = new Widget_EditorBase(this);
    title->setBGImage(":/Editor/SelectMixer/select_mixer_title");
    title->setGeometry(23, 18, 304, 25);

    m_Group = new QButtonGroup(this);
    m_Group->setExclusive(true);
    // The show's model goes before the stored setting, and ZQ8 (1) is used when neither is known.
    // With 3 stored and a show made for 2, the ZQ6 button is checked.
    int preselected = TavrinEditorSetting::getInstance()->productType();
    if (m_ShowModel != 0) {
        preselected = m_ShowModel;
    } else if (preselected == 0) {
        preselected = 1;
    }
    // Rows are 40 pixels apart, which puts the buttons at y = 60, 100, 140 and 180, above the
    // Start button at 248.
    for (int row = 0; row < 4; ++row) {
        Widget_EditorRadioButton* button = new Widget_EditorRadioButton(this);
        button->setObjectName(QString::fromLatin1(kModelRows[row].model));
        m_Group->addButton(button, kModelRows[row].id);
        button->setButtonImage(":/Editor/Common/bt_radio_on", ":/Editor/Common/bt_radio_off");
        button->setTextImage(kModelRows[row].textOn, kModelRows[row].textOff);
        button->setChecked(kModelRows[row].id == preselected);
        button->setGeometry(125, 60 + 40 * row, 140, 29);
    }

    Widget_EditorPushButton* start = new Widget_EditorPushButton(this);
    start->setObjectName(QStringLiteral("Start"));
    start->setOpaquePaint(false);
    start->setButtonImage(":/Editor/SelectMixer/select_mixer_btn_start",
                          ":/Editor/SelectMixer/select_mixer_btn_start_handled");
    start->setGeometry(127, 248, 96, 36);
    connect(start, &QPushButton::clicked, this, &TavrinEditorSelectMixerTypeDlg::startButtonClicked);
}

bool TavrinEditorSelectMixerTypeDlg::confirmModel(QWidget* parent, int made, int chosen)
{
    // With no recorded model there is nothing to compare, so no question is asked.
    if (made == 0 || made == chosen) {
        return true;
    }
    QString madeName;
    QString chosenName;
    // Both names are picked up in one pass: made 3 and chosen 1 give "ZQ4" and "ZQ8". An id
    // outside the table leaves its name empty.
    for (const ModelRow& row : kModelRows) {
        madeName = row.id == made ? QString::fromLatin1(row.model) : madeName;
        chosenName = row.id == chosen ? QString::fromLatin1(row.model) : chosenName;
    }
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    tr("This show was made for %1.").arg(madeName), QMessageBox::Yes | QMessageBox::No, parent);
    box.setInformativeText(tr("Load it on the %1 anyway?").arg(chosenName));
    // Pressing Enter without reading keeps the show from being loaded on another model.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TavrinEditorSelectMixerTypeDlg::startButtonClicked()
{
    // What the chosen model has no room for would not survive the next
    // save: the show is loaded on another model only when the user says so.
    if (!confirmModel(this, m_ShowModel, m_Group->checkedId())) {
        // The dialog stays open with the product type unchanged, so that another model can be
        // picked.
        return;
    }
    (void)TavrinProductInfo::getInstance().setProductType(uint32_t(m_Group->checkedId()), false);
    // This ends exec() in runEditor, which goes on to build the GUI, so the product type has to be
    // set before it.
    accept();
}

void TavrinEditorSelectMixerTypeDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Editor/SelectMixer/select_mixer_bg"));
}

} // namespace TAVRIN
