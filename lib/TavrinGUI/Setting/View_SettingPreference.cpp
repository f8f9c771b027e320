/*
 * Lists the preference groups in a table on the left and shows the items of the chosen group in a
 * panel on the right. The page is its own table callback: createCell makes the menu rows, and a
 * pressed row calls selectedCell, which replaces the panel. The constructor ends by selecting
 * group 0, so the page starts with a panel. A label in the panel can ask for a numeric keyboard,
 * which opens as a separate view.
 */
#include "TavrinGUI/Setting/View_SettingPreference.h"

#include <QPainter>

#include <new>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Setting/Widget_PreferenceMenuCell.h"
#include "TavrinGUI/Setting/Widget_SettingPreference.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const UIWidgets::PAImageStateData kMenuBase = looks::base(0, nullptr);
const F::WidgetData kRows[] = {F::baseRow("BasePreferenceMenuList", 0, {50, 78, 306, 322}, F::ROW_CLICKABLE, &kMenuBase),
                               F::endRow()};
const QRect kItems(380, 74, 396, 322);

}  // namespace

View_SettingPreference::View_SettingPreference(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractUserSetting(info, parent), m_table(nullptr), m_items(nullptr)
{
    setObjectName(QStringLiteral("View_SettingPreference"));
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_preference"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kRows);
    // Looked up by the name given in kRows. Without it m_table and m_items stay null, which
    // selectedCell and eventRefresh check for.
    QWidget* base = findChild<QWidget*>(QStringLiteral("BasePreferenceMenuList"));
    if (base == nullptr) {
        jlib_cfg_dbgbrk("lib/TavrinGUI/Setting/view_SettingPreference", 57);
        return;
    }
    m_table = new (std::nothrow) UIWidgets::PATable(base, Qt::Vertical, Widget_SettingPreference::TYPE_NUM, *this);
    if (m_table == nullptr) {
        return;
    }
    m_table->setGeometry(base->rect());
    connect(m_table, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingPreference::paintListBackground);
    m_table->setGridSize(kRowHeight);
    if (QWidget* bar = findChild<QWidget*>(QStringLiteral("ScrollBarVertical"))) {
        bar->hide();
    }
    // m_table must be set before this call, as selectedCell returns at once without it.
    selectedCell(0);
}

View_SettingPreference::~View_SettingPreference()
{
    // The panel is also a child widget; deleting it here takes it off the child list, so the base
    // class destructor does not delete it a second time.
    delete m_items;
}

UIWidgets::PATableCell* View_SettingPreference::createCell(UIWidgets::PATable*, unsigned index,
                                                            UIWidgets::PAWidget* parent)
{
    // The index doubles as the preference type for the title, hence the range check before the
    // cast.
    if (index >= Widget_SettingPreference::TYPE_NUM || parent == nullptr) {
        return nullptr;
    }
    auto* cell = new (std::nothrow) Widget_PreferenceMenuCell(parent);
    if (cell == nullptr) {
        return nullptr;
    }
    cell->resize(parent->width(), static_cast<int>(kRowHeight));
    cell->setTag(index);
    (void)cell->setTitle(Widget_SettingPreference::getPreferenceTitle(Widget_SettingPreference::PreferenceType(index)));
    connect(cell, &Widget_PreferenceMenuCell::pressed, this, &View_SettingPreference::selectedCell);
    return cell;
}

void View_SettingPreference::selectedCell(uint32_t index)
{
    // A press on the group already shown is ignored, so its panel is not rebuilt.
    if (m_table == nullptr || m_table->selected() == static_cast<int>(index) ||
        index >= Widget_SettingPreference::TYPE_NUM) {
        return;
    }
    (void)m_table->clearSelected();
    (void)m_table->setSelected(index, false);
    // The old panel goes first, so at most one exists. If the allocation fails, m_items is null
    // and eventRefresh skips it.
    delete m_items;
    m_items = new (std::nothrow) Widget_SettingPreference(this, Widget_SettingPreference::PreferenceType(index));
    if (m_items == nullptr) {
        return;
    }
    m_items->setGeometry(kItems);
    connect(m_items, &Widget_SettingPreference::requestWeightKeyboard, this, &View_SettingPreference::openNumericKeyboard);
    m_items->show();
}

void View_SettingPreference::paintListBackground(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage9Parts(painter, widget.rect(), QStringLiteral(":/Setting/Preference/prf_cell"), 0, 0,
                                                 0, 0);
}

void View_SettingPreference::openNumericKeyboard(Widget_FocusableLabel* pLabel)
{
    if (pLabel == nullptr) {
        return;
    }
    QMap<QString, QVariant> options;
    // Slot 0 of the label names the value to edit. Without model data the keyboard view still
    // opens, but without the _MMSAddress option.
    if (ModelFramework::IModelData* data = pLabel->modelData(0)) {
        options.insert(QStringLiteral("_MMSAddress"), QString::fromLatin1(data->address(nullptr)));
    }
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_KeyboardRTAOffset"), options, true);
}

unsigned View_SettingPreference::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    return View_AbstractUserSetting::modelValueChanged(index, data);
}

jerr_t View_SettingPreference::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractUserSetting::eventOpen(rect, options);
    setGeometry(rect);
    return result;
}

jerr_t View_SettingPreference::eventRefresh()
{
    const jerr_t result = View_AbstractUserSetting::eventRefresh();
    if (m_items != nullptr) {
        (void)m_items->refresh();
    }
    return result;
}

jerr_t View_SettingPreference::eventClose()
{
    return View_AbstractUserSetting::eventClose();
}

unsigned int View_SettingPreference::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("PREFERENCE");
    return 0;
}

unsigned int View_SettingPreference::setDefaultFocus()
{
    // Moves no focus; the result just tells whether this page is the focused view.
    return isCurrentFocusedView() ? 0 : 0x80000000u;
}

}  // namespace TAVRIN
