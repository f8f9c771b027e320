#include "TavrinGUI/Confirmation/View_HelpLanguage.h"

#include <QPainter>

#include <new>

#include "TavrinGUI/Confirmation/HelpLanguageSetting.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_Picker.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory HelpLanguageRows;

const char* const kChooseLanguage = "Choose Help Language.";
const int kHelpPickerWidth = 150;
const int kHelpPickerTop = 140;

const UIWidgets::PAButtonData kHelpNextButton{
    2, false, "Next", kCentred, 1,
    {UIWidgets::PAStyleAndImageStateData{JVariant(0u), 13, "#dadada", nullptr, nullptr, 3, ":/Common/Button/bt_off",
                                         ":/Common/Button/bt_off_handled"},
     UIWidgets::PAStyleAndImageStateData()},
    0};
const UIWidgets::PALabelData kHelpMessageLabel{false, 12, "#bebebe", kCentred, kChooseLanguage, JVariant(0u), 1,
                                               "transparent"};
const HelpLanguageRows::WidgetData kHelpLanguageRows[] = {
    HelpLanguageRows::buttonRow("ShowHelp", 0, {330, 400, 140, 42}, nullptr, nullptr, C, &kHelpNextButton),
    HelpLanguageRows::labelRow("Message", 0, {250, 60, 300, 24}, nullptr, C, &kHelpMessageLabel),
    HelpLanguageRows::endRow()};

}  // namespace

View_HelpLanguage::View_HelpLanguage(UIWidgets::ViewInfo& info, QWidget* parent)
    : TavrinView(info, parent), m_picker(nullptr), m_message(nullptr), m_closable(false)
{
    setObjectName(QStringLiteral("View_HelpLanguage"));
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
    TavrinWidgetFactory factory;
    (void)factory.create(this, kHelpLanguageRows);
    if (UIWidgets::PAButton* next = findChild<UIWidgets::PAButton*>(QStringLiteral("ShowHelp"))) {
        connect(next, &UIWidgets::PAButton::released, this, &View_HelpLanguage::showHelp);
    }
    m_message = findChild<UIWidgets::PALabel*>(QStringLiteral("Message"));
    m_picker = new (std::nothrow) Widget_Picker(this);
    if (m_picker != nullptr) {
        m_picker->setObjectName(QStringLiteral("LanguagePicker"));
        (void)m_picker->initialize(QRect((width() - kHelpPickerWidth) / 2, kHelpPickerTop, kHelpPickerWidth, 200),
                                   QSize(kHelpPickerWidth, 40), QStringList{QStringLiteral("NO DATA")}, 0);
    }
}

View_HelpLanguage::~View_HelpLanguage() {}

jerr_t View_HelpLanguage::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    (void)UIWidgets::View::eventOpen(rect, options);
    // Each opening waits for its own "Next".
    m_closable = false;
    (void)TavrinGUIHelper::getHelpLanguages(m_languages);
    if (m_picker != nullptr && !m_languages.isEmpty()) {
        QString language = help::storedLanguage(*this);
        if (language.isEmpty()) {
            language = QString::fromLatin1(help::kFallbackLanguage);
        }
        (void)m_picker->replaceTitles(m_languages, m_languages.indexOf(language));
        m_picker->show();
        if (m_message != nullptr) {
            m_message->setTitle(QString::fromLatin1(kChooseLanguage));
            m_message->update();
        }
    } else {
        if (m_picker != nullptr) {
            m_picker->hide();
        }
        if (m_message != nullptr) {
            m_message->setTitle(QStringLiteral("No Help Language Data."));
            m_message->update();
        }
    }
    update();
    return UIWidgets::RES_NONE;
}

void View_HelpLanguage::showHelp(UIWidgets::PAButton*)
{
    const int position = m_picker != nullptr ? m_picker->getSelected() : -1;
    const QString language =
        position >= 0 && position < m_languages.size() ? m_languages.at(position) : QString();
    (void)help::storeLanguage(*this, language);
    m_closable = true;
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_Mode"), QStringLiteral("AtStartup"));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_HelpTutorial"), options, true);
}

void View_HelpLanguage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Help/hlp_bg"));
    const QString background = QStringLiteral(":/Common/Picker/picker_bg");
    const QSize size = UIWidgets::DrawHelper::imageSize(background);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint((width() - size.width()) / 2, kHelpPickerTop), background);
}

}  // namespace TAVRIN
