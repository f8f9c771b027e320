#include "TavrinEditorSelectMixerTypeDlg.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QPainter>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinEditorSetting.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "Widget_EditorBase.h"
#include "Widget_EditorPushButton.h"
#include "Widget_EditorRadioButton.h"

namespace TAVRIN {

const TavrinEditorSelectMixerTypeDlg::ModelRow TavrinEditorSelectMixerTypeDlg::kModelRows[4] = {
    {"ZQ4", 3, ":/Editor/SelectMixer/select_mixer_ZQ4_on", ":/Editor/SelectMixer/select_mixer_ZQ4_off"},
    {"ZQ6", 2, ":/Editor/SelectMixer/select_mixer_ZQ6_on", ":/Editor/SelectMixer/select_mixer_ZQ6_off"},
    {"ZQ8", 1, ":/Editor/SelectMixer/select_mixer_ZQ8_on", ":/Editor/SelectMixer/select_mixer_ZQ8_off"},
    {"ZQ-RACK", 4, ":/Editor/SelectMixer/select_mixer_DOVavu_on", ":/Editor/SelectMixer/select_mixer_DOVavu_off"}};

TavrinEditorSelectMixerTypeDlg::TavrinEditorSelectMixerTypeDlg(QWidget* parent) : QDialog(parent), m_Group(nullptr)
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
    int preselected = TavrinEditorSetting::getInstance()->productType();
    if (preselected == 0) {
        preselected = 1;
    }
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

void TavrinEditorSelectMixerTypeDlg::startButtonClicked()
{
    (void)TavrinProductInfo::getInstance().setProductType(uint32_t(m_Group->checkedId()), false);
    accept();
}

void TavrinEditorSelectMixerTypeDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Editor/SelectMixer/select_mixer_bg"));
}

} // namespace TAVRIN
