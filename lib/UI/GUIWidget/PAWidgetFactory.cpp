/*
 * Turns static tables of rows into a tree of live widgets under a given parent. create walks a
 * table up to its end row, has createWidget pick a maker by the row's type, applies the settings
 * common to all widgets, then calls itself for the row's child table with the new widget as
 * parent. Once the children exist, afterCreate lets the parent take up the last of them. The
 * makers read their records through an unchecked cast, so a row's type and typeData must agree. A
 * set top bit in the result stands for failure.
 */
#include "UI/GUIWidget/PAWidgetFactory.h"

#include <new>

#include <QHBoxLayout>
#include <QLabel>

#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PAContainer.h"
#include "UI/GUIWidget/PADial.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PALineEdit.h"
#include "UI/GUIWidget/PAList.h"
#include "UI/GUIWidget/PAMenu.h"
#include "UI/GUIWidget/PAMeter.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "UI/GUIWidget/PASlider2.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "jlib/jlib_log.h"

namespace UIWidgets {

namespace {

// Gives an untyped record its type without checking it. A null record stays null, which the makers
// test before they read from it.
template <class Record>
const Record* as(const void* record)
{
    return static_cast<const Record*>(record);
}

// ImageType has uint32_t as its underlying type, so the cast keeps any number from a table, even
// one that has no enumerator.
PaintStateInfo::ImageType imageType(uint32_t type)
{
    return PaintStateInfo::ImageType(type);
}

// Rows of texts for lists and menus.
template <class List>
PAWidget* createListOf(QWidget* parent, const void* record)
{
    List* list = new (std::nothrow) List(parent);
    const PAListData* data = as<PAListData>(record);
    // A missing record or item array still yields a list, only an empty one; null comes back just
    // for a failed allocation.
    if (!list || !data || !data->items) {
        return list;
    }
    for (uint64_t i = 0; i < data->itemCount; ++i) {
        // The row starts without a parent. The label becomes its child through the constructor and
        // the layout through setLayout, so both are deleted along with the row.
        QWidget* row = new (std::nothrow) QWidget();
        // Running out of memory here ends the filling but keeps the rows already added.
        if (!row) {
            break;
        }
        QLabel* label = new QLabel(QString::fromUtf8(data->items[i].text ? data->items[i].text : ""), row);
        // The number goes through int into the flag type, so one field can combine a horizontal
        // and a vertical flag.
        label->setAlignment(Qt::Alignment(int(data->alignment)));
        label->setFont(StyleCollection::getInstance().getFont(data->fontId));
        QHBoxLayout* layout = new QHBoxLayout();
        layout->addWidget(label);
        row->setLayout(layout);
        list->addItem(row);
    }
    return list;
}

} // namespace

// For callers that have no use for the last widget; the null turns that output off.
unsigned PAWidgetFactory::create(QWidget* parent, const PAWidgetData* table)
{
    return create(parent, table, nullptr);
}

// Keeps going after a failure, so a result with its top bit set can still come with a partly built
// tree. Nested tables come back to this overload, not to the virtual one.
unsigned PAWidgetFactory::create(QWidget* parent, const PAWidgetData* table, PAWidget** last)
{
    if (!parent || !table) {
        return 0x80000000u;
    }
    unsigned result = 0;
    // The table carries no count, so it must finish with a PAWidgetEnd row or the loop runs past
    // it.
    for (const PAWidgetData* row = table; row->type != PAWidgetEnd; ++row) {
        PAWidget* widget = createWidget(parent, row->type, row->typeData);
        // Null means an unknown type or a failed allocation. The row is dropped together with its
        // child table, and its siblings are still built.
        if (!widget) {
            jlib_cfg_dbgbrk("lib/UI/GUIWidget/gui_PAWidgetFactory", 89);
            continue;
        }
        // Unlike the texts below, a null name makes no call, so the widget keeps the name it has.
        if (row->objectName) {
            widget->setObjectName(QString::fromUtf8(row->objectName));
        }
        widget->setGeometry(row->x, row->y, row->width, row->height);
        // All three parameter slots are set, a null entry as an empty string; i is both the table
        // index and the widget's slot.
        for (unsigned i = 0; i < 3; ++i) {
            widget->setParameterName(QString::fromUtf8(row->parameter[i] ? row->parameter[i] : ""), i, true);
        }
        widget->setToolTip(QString::fromUtf8(row->toolTip ? row->toolTip : ""));
        widget->setHelpId(QString::fromUtf8(row->helpId ? row->helpId : ""));
        widget->setTag(row->tag);
        widget->setClickable(row->clickable);
        widget->setDebuggable(false);
        if (row->children) {
            PAWidget* lastChild = nullptr;
            const unsigned rc = create(widget, row->children, &lastChild);
            // An error below is reduced to the top bit and skips afterCreate; otherwise the code
            // from afterCreate is merged in. The OR keeps an earlier failure when later rows
            // succeed: 0x80000000 | 0 is still 0x80000000.
            result |= (rc & 0x80000000u) ? 0x80000000u : afterCreate(widget, row->type, lastChild);
        }
        // Overwritten by each row that succeeds: for rows A, B, C the caller gets C, or B if C
        // could not be made. With no widget made, the caller's pointer is left untouched.
        if (last) {
            *last = widget;
        }
    }
    return result;
}

// Maps types to makers; a new type needs a case here, or its rows yield null. createSlider2 and
// createMeter are virtual, so a subclass's versions are picked up here for nested tables too.
PAWidget* PAWidgetFactory::createWidget(QWidget* parent, PAWidgetType type, const void* record)
{
    switch (type) {
    case PAWidgetBase:
        return createBase(parent, record);
    case PAWidgetLabel:
        return createLabel(parent, record);
    case PAWidgetButton:
        return createButton(parent, record);
    case PAWidgetContainer:
        return createContainer(parent, record);
    case PAWidgetLineEdit:
        return createLineEdit(parent, record);
    case PAWidgetDial:
        return createDial(parent, record);
    case PAWidgetSlider2:
        return createSlider2(parent, record);
    case PAWidgetMeter:
        return createMeter(parent, record);
    case PAWidgetList:
        return createList(parent, record);
    case PAWidgetMenu:
        return createMenu(parent, record);
    case PAWidgetScrollArea:
        return createScrollArea(parent, record);
    default:
        return nullptr;
    }
}

// Only a scroll area does something with its children here: the last one becomes its content
// widget, so the content has to be the last row of the child table. The downcast relies on type
// being the one the widget was made with.
unsigned PAWidgetFactory::afterCreate(PAWidget* widget, PAWidgetType type, PAWidget* lastChild)
{
    if (type == PAWidgetScrollArea && lastChild) {
        return static_cast<PAScrollArea*>(widget)->setContentWidget(lastChild);
    }
    return 0;
}

// Adds exactly one state in either case: the record's own, or, without a record, the value 0 with
// no background.
PAWidget* PAWidgetFactory::createBase(QWidget* parent, const void* record)
{
    PABase* base = new (std::nothrow) PABase(parent);
    if (!base) {
        return nullptr;
    }
    if (const PAImageStateData* data = as<PAImageStateData>(record)) {
        (void)base->addState(data->value, imageType(data->backgroundType), data->background);
    } else {
        (void)base->addState(JVariant(int(0)), PaintStateInfo::None, nullptr);
    }
    return base;
}

PAWidget* PAWidgetFactory::createLabel(QWidget* parent, const void* record)
{
    PALabel* label = new (std::nothrow) PALabel(parent);
    const PALabelData* data = as<PALabelData>(record);
    if (label && data) {
        label->setUseModel(data->useModel);
        label->setTitle(QString::fromUtf8(data->title ? data->title : ""));
        label->setTitleFontId(data->titleFontId);
        label->setTitleAlign(data->titleAlignment);
        label->setTitleColor(QColor(QString::fromUtf8(data->titleColor ? data->titleColor : "")));
        (void)label->addState(data->state.value, imageType(data->state.backgroundType), data->state.background);
    }
    return label;
}

// Toggle, the empty title and 0 only serve to construct the button. applyButtonData then puts the
// record's type and title in their place, while a null record leaves them standing.
PAWidget* PAWidgetFactory::createButton(QWidget* parent, const void* record)
{
    PAButton* button = new (std::nothrow) PAButton(parent, PAButton::Toggle, QString(), 0);
    const PAButtonData* data = as<PAButtonData>(record);
    if (button && data) {
        applyButtonData(*button, *data);
    }
    return button;
}

void PAWidgetFactory::applyButtonData(PAButton& button, const PAButtonData& data)
{
    button.setUseModel(data.useModel);
    (void)button.setButtonType(PAButton::ButtonType(data.buttonType));
    button.setTitle(QString::fromUtf8(data.title ? data.title : ""));
    button.setTitleAlign(data.titleAlignment);
    // A count beyond the states the record holds would read past it.
    const uint64_t count = data.stateCount < PAButtonData::MaxStates ? data.stateCount : PAButtonData::MaxStates;
    // States are added in table order.
    for (uint64_t i = 0; i < count; ++i) {
        const PAStyleAndImageStateData& s = data.states[i];
        (void)button.addState(s.value, s.fontId, s.textColor, s.image, s.imageHandled, imageType(s.imageType),
                              s.background, s.backgroundHandled);
    }
    button.setScrollWaitTime(data.scrollWaitTime);
}

PAWidget* PAWidgetFactory::createContainer(QWidget* parent, const void* record)
{
    PAContainer* container = new (std::nothrow) PAContainer(parent);
    if (container && record) {
        container->setLineWidth(as<PAContainerData>(record)->lineWidth);
    }
    return container;
}

PAWidget* PAWidgetFactory::createLineEdit(QWidget* parent, const void* record)
{
    PALineEdit* edit = new (std::nothrow) PALineEdit(parent);
    if (edit && record) {
        edit->setUseModel(as<PALineEditData>(record)->useModel);
        edit->setAlignment(Qt::Alignment(int(as<PALineEditData>(record)->alignment)));
    }
    return edit;
}

PAWidget* PAWidgetFactory::createDial(QWidget* parent, const void* record)
{
    PADial* dial = new (std::nothrow) PADial(parent);
    if (dial && record) {
        dial->setOperationMode(PADial::OperationMode(as<PADialData>(record)->operationMode));
    }
    return dial;
}

PAWidget* PAWidgetFactory::createSlider2(QWidget* parent, const void* record)
{
    PASlider2* slider = new (std::nothrow) PASlider2(parent, 0);
    const PASlider2Data* data = as<PASlider2Data>(record);
    if (slider && data) {
        slider->setOrientation(Qt::Orientation(data->orientation));
        slider->setStateBar(imageType(data->bar.backgroundType), data->bar.background);
        slider->setStateBackground(imageType(data->backgroundState.backgroundType), data->backgroundState.background);
        slider->setKnobSize(data->knobWidth, data->knobHeight);
        slider->setScrollWaitTime(data->scrollWaitTime);
        slider->setEnableScrub(data->scrubEnabled);
        slider->setSensitivity(data->sensitivity);
        slider->setStateKnob(data->knobFontId, data->knobTextColor, data->knobImage, data->knobImageHandled,
                             imageType(data->knobImageType), data->knobBackground, data->knobBackgroundHandled);
        slider->setUseModel(data->useModel);
        slider->setTextKnob(QString::fromUtf8(data->knobText ? data->knobText : ""));
        slider->setTextAlignKnob(data->knobTextAlignment);
        // Opaque painting is fixed here, as it is for the meter, rather than read from the record.
        slider->setOpaquePaint(true);
        slider->setKnobEnable(data->knobEnabled);
        slider->setDrawMode(PASlider2::DrawModeEnum(data->drawMode));
    }
    return slider;
}

PAWidget* PAWidgetFactory::createMeter(QWidget* parent, const void* record)
{
    PAMeter* meter = new (std::nothrow) PAMeter(parent);
    const PAMeterData* data = as<PAMeterData>(record);
    if (meter && data) {
        meter->setOrientation(Qt::Orientation(data->orientation));
        meter->setReverse(data->reverse);
        (void)meter->setInterval(data->interval);
        meter->setResolution(data->resolution);
        meter->setStateBar(imageType(data->barImageType), data->barImage);
        meter->setBackground(imageType(data->backgroundImageType), data->backgroundImage);
        meter->setOpaquePaint(true);
        // A null table goes with size 0 whatever tableSize says, so the meter is not told of
        // entries that do not exist.
        meter->attachTable(data->table, data->table ? data->tableSize : 0);
    }
    return meter;
}

// Lists and menus share the PAListData record, so the same filling code serves both.
PAWidget* PAWidgetFactory::createList(QWidget* parent, const void* record)
{
    return createListOf<PAList>(parent, record);
}

PAWidget* PAWidgetFactory::createMenu(QWidget* parent, const void* record)
{
    return createListOf<PAMenu>(parent, record);
}

// The content widget cannot be set yet, because the children are built later; afterCreate does it
// once create has made them.
PAWidget* PAWidgetFactory::createScrollArea(QWidget* parent, const void* record)
{
    PAScrollArea* area = new (std::nothrow) PAScrollArea(parent);
    const PAScrollAreaData* data = as<PAScrollAreaData>(record);
    if (area && data) {
        area->setScrollType(Qt::Orientation(data->scrollType));
        area->setGridSize(data->gridSize);
        area->setAdjustDuration(data->adjustDuration);
    }
    return area;
}

} // namespace UIWidgets
