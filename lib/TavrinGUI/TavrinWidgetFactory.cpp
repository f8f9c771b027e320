#include "TavrinGUI/TavrinWidgetFactory.h"

#include <new>

#include <QColor>
#include <QRect>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/Widget_Label.h"
#include "TavrinGUI/Widget_Meter.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {


TavrinWidgetFactory::ChNamePlateCreator s_chNamePlateCreator = nullptr;

// The toolkit's number of each console widget type; the numbering agrees up
// to the meter. PAWidgetEnd: made by this factory, or no widget at all.
const UIWidgets::PAWidgetType kToolkitTypes[] = {
    UIWidgets::PAWidgetEnd,        // 0: end of table
    UIWidgets::PAWidgetBase,       UIWidgets::PAWidgetLabel,    UIWidgets::PAWidgetButton,
    UIWidgets::PAWidgetContainer,  UIWidgets::PAWidgetLineEdit, UIWidgets::PAWidgetDial,
    UIWidgets::PAWidgetSlider2,    UIWidgets::PAWidgetMeter,
    UIWidgets::PAWidgetEnd,        // 9: channel name plate
    UIWidgets::PAWidgetList,       UIWidgets::PAWidgetMenu,     UIWidgets::PAWidgetScrollArea,
    UIWidgets::PAWidgetEnd,        // 13: scroll bar
    UIWidgets::PAWidgetEnd};       // 14: animated label

template <class Record>
const Record* as(const void* data)
{
    return static_cast<const Record*>(data);
}

UIWidgets::PaintStateInfo::ImageType imageType(uint32_t type)
{
    return UIWidgets::PaintStateInfo::ImageType(type);
}

QString text(const char* value)
{
    return QString::fromUtf8(value != nullptr ? value : "");
}

}  // namespace

void TavrinWidgetFactory::setChNamePlateCreator(ChNamePlateCreator creator)
{
    s_chNamePlateCreator = creator;
}

TavrinWidgetFactory::ChNamePlateCreator TavrinWidgetFactory::chNamePlateCreator()
{
    return s_chNamePlateCreator;
}

unsigned TavrinWidgetFactory::create(QWidget* parent, const UIWidgets::PAWidgetData* table)
{
    return UIWidgets::PAWidgetFactory::create(parent, table);
}

unsigned int TavrinWidgetFactory::create(QWidget* parent, const WidgetData* table)
{
    return create(parent, table, nullptr);
}

unsigned int TavrinWidgetFactory::create(QWidget* parent, const WidgetData* table, UIWidgets::PAWidget** lastWidget)
{
    if (parent == nullptr || table == nullptr) {
        return kFail;
    }
    unsigned int result = 0;
    for (const WidgetData* row = table; row->type != WIDGET_END; ++row) {
        UIWidgets::PAWidget* widget =
            createWidget(parent, row->type, row->typeData, row->left, row->top, row->width, row->height);
        if (widget == nullptr) {
            jlib_cfg_dbgbrk("lib/TavrinGUI/TavrinWidgetFactory.cpp", __LINE__);
            continue;
        }
        (void)setWidgetDatas(widget, *row);
        if (row->children != nullptr) {
            UIWidgets::PAWidget* lastChild = nullptr;
            if (create(widget, row->children, &lastChild) != 0) {
                result |= kFail;
            } else {
                result |= afterCreate(widget, row->type, lastChild);
            }
        }
        if (lastWidget != nullptr) {
            *lastWidget = widget;
        }
    }
    return result;
}

UIWidgets::PAWidget* TavrinWidgetFactory::createWidget(QWidget* parent, WidgetTypeEnum type, const void* data,
                                                       int left, int top, int width, int height)
{
    switch (type) {
    case WIDGET_SLIDER:
        return createSlider2(parent, data);
    case WIDGET_METER:
        return createTavrinMeter(parent, data, left, top, width, height);
    case WIDGET_CH_NAME_PLATE:
        return createChNamePlate(parent, data);
    case WIDGET_SCROLL_BAR:
        return createScrollBar(parent, data, width, height);
    case WIDGET_ANIMATED_LABEL:
        return createLabel(parent, data);
    default:
        return createPAWidget(parent, type, data);
    }
}

unsigned int TavrinWidgetFactory::setWidgetDatas(UIWidgets::PAWidget* widget, const WidgetData& row)
{
    if (widget == nullptr) {
        return kFail;
    }
    if (row.objectName != nullptr) {
        widget->setObjectName(QString::fromUtf8(row.objectName));
    }
    widget->setTag(row.tag);
    bool parameters = true;
    switch (row.type) {
    case WIDGET_METER:
        // Sized and placed by its layout kind at creation.
        break;
    case WIDGET_CH_NAME_PLATE:
    case WIDGET_SCROLL_BAR:
        // Both already have their size: the plate its own, the bar the row's.
        widget->move(row.left, row.top);
        parameters = false;
        break;
    default:
        widget->setGeometry(row.left, row.top, row.width, row.height);
        break;
    }
    if (parameters) {
        for (unsigned int i = 0; i < 3; ++i) {
            if (row.parameter[i] != nullptr) {
                widget->setParameterName(QString::fromUtf8(row.parameter[i]), i, true);
            }
        }
    }
    widget->setClickable(row.clickable);
    widget->setFocusPolicy(row.focusable ? Qt::ClickFocus : Qt::NoFocus);
    widget->setOpaquePaint(row.opaque);
    // Most rows have none: a widget without one is not told it changed.
    const QString toolTip = text(row.toolTip);
    if (!toolTip.isEmpty() || !widget->toolTip().isEmpty()) {
        widget->setToolTip(toolTip);
    }
    widget->setHelpId(text(row.helpId));
    widget->setDebuggable(false);
    return 0;
}

unsigned int TavrinWidgetFactory::afterCreate(UIWidgets::PAWidget* widget, WidgetTypeEnum type,
                                              UIWidgets::PAWidget* lastChild)
{
    if (type != WIDGET_SCROLL_AREA) {
        return 0;
    }
    return UIWidgets::PAWidgetFactory::afterCreate(widget, UIWidgets::PAWidgetScrollArea, lastChild);
}

UIWidgets::PAWidget* TavrinWidgetFactory::createPAWidget(QWidget* parent, WidgetTypeEnum type, const void* data)
{
    const UIWidgets::PAWidgetType toolkitType =
        type < sizeof(kToolkitTypes) / sizeof(kToolkitTypes[0]) ? kToolkitTypes[type] : UIWidgets::PAWidgetEnd;
    return UIWidgets::PAWidgetFactory::createWidget(parent, toolkitType, data);
}

UIWidgets::PAWidget* TavrinWidgetFactory::createSlider2(QWidget* parent, const void* data)
{
    Widget_Slider* slider = new (std::nothrow) Widget_Slider(parent, 0, Widget_Slider::FOCUS_KNOB);
    const SliderData* record = as<SliderData>(data);
    if (slider == nullptr || record == nullptr) {
        return slider;
    }
    const UIWidgets::PASlider2Data& s = record->slider;
    slider->setOrientation(Qt::Orientation(s.orientation));
    slider->setStateBar(imageType(s.bar.backgroundType), s.bar.background);
    slider->setStateBackground(imageType(s.backgroundState.backgroundType), s.backgroundState.background);
    slider->setKnobSize(s.knobWidth, s.knobHeight);
    slider->setScrollWaitTime(s.scrollWaitTime);
    slider->setEnableScrub(s.scrubEnabled);
    // The record's sensitivity is not applied: the console keeps the slider's own.
    slider->setStateKnob(s.knobFontId, s.knobTextColor, s.knobImage, s.knobImageHandled, imageType(s.knobImageType),
                         s.knobBackground, s.knobBackgroundHandled);
    slider->setUseModel(s.useModel);
    slider->setTextKnob(text(s.knobText));
    slider->setTextAlignKnob(s.knobTextAlignment);
    slider->setOpaquePaint(true);
    slider->setKnobEnable(s.knobEnabled);
    slider->setDrawMode(UIWidgets::PASlider2::DrawModeEnum(s.drawMode));
    (void)slider->setFocusType(record->focusType);
    (void)slider->setNominal(record->nominal);
    return slider;
}

UIWidgets::PAWidget* TavrinWidgetFactory::createTavrinMeter(QWidget* parent, const void* data, int left, int top,
                                                            int width, int height)
{
    Widget_Meter* meter = new (std::nothrow) Widget_Meter(parent, 25, 25, 0);
    const MeterData* record = as<MeterData>(data);
    if (meter == nullptr || record == nullptr) {
        return meter;
    }
    (void)meter->setMeterAccessor(
        Widget_Meter::TavrinMeterAccessor(record->meterKind, record->meteringPoint, record->index));
    meter->setOrientation(Qt::Orientation(record->orientation));
    meter->setReverse(record->reverse);
    (void)meter->setInterval(record->interval);
    meter->setResolution(record->resolution);
    meter->setStateBar(imageType(record->barImageType), record->barImage);
    meter->setBackground(imageType(record->backgroundImageType), record->backgroundImage);
    meter->setOpaquePaint(true);
    (void)meter->setKind(record->layoutKind, left, top, width, height);
    return meter;
}

UIWidgets::PAWidget* TavrinWidgetFactory::createChNamePlate(QWidget* parent, const void* data)
{
    if (s_chNamePlateCreator == nullptr) {
        return nullptr;
    }
    const ChNamePlateData* record = as<ChNamePlateData>(data);
    if (record == nullptr) {
        return s_chNamePlateCreator(parent, TavrinChInfo(-1, -1, false), 1, 0, 0, false, nullptr, 0);
    }
    const unsigned int type =
        (record->plateType >= 0 && record->plateType <= 4) ? static_cast<unsigned int>(record->plateType) : 0;
    const unsigned int background = record->backgroundType == 1 ? 1 : 0;
    return s_chNamePlateCreator(parent, TavrinChInfo(record->category, record->id, false), type,
                                record->roundedCorners, background, record->flag, record->imagePrefix,
                                record->fontId);
}

UIWidgets::PAWidget* TavrinWidgetFactory::createScrollBar(QWidget* parent, const void* data, int width, int height)
{
    const ScrollBarData* record = as<ScrollBarData>(data);
    if (record == nullptr) {
        return new (std::nothrow) Widget_ScrollBar(parent, 0, QRect(0, 0, width, height), Qt::Vertical, 0, nullptr);
    }
    const Qt::Orientation orientation = Qt::Orientation(record->orientation);
    int knobSize = record->knobSize;
    if (knobSize == -1) {
        knobSize = orientation == Qt::Vertical ? width : height;
    }
    Widget_ScrollBar* bar = new (std::nothrow) Widget_ScrollBar(parent, record->scrollWaitTime,
                                                                QRect(0, 0, width, height), orientation, knobSize,
                                                                record->buddy);
    if (bar == nullptr) {
        return nullptr;
    }
    bar->setStateBar(imageType(record->bar.backgroundType), record->bar.background);
    bar->setStateBackground(imageType(record->backgroundState.backgroundType), record->backgroundState.background);
    bar->setEnableScrub(record->scrubEnabled);
    bar->setSensitivity(record->sensitivity);
    const UIWidgets::PAStyleAndImageStateData& knob = record->knob;
    bar->setStateKnob(knob.fontId, knob.textColor, knob.image, knob.imageHandled, imageType(knob.imageType),
                      knob.background, knob.backgroundHandled);
    bar->setOpaquePaint(true);
    bar->setDrawMode(UIWidgets::PASlider2::DrawModeEnum(record->drawMode));
    return bar;
}

UIWidgets::PAWidget* TavrinWidgetFactory::createLabel(QWidget* parent, const void* data)
{
    Widget_Label* label = new (std::nothrow) Widget_Label(parent);
    const UIWidgets::PALabelData* record = as<UIWidgets::PALabelData>(data);
    if (label == nullptr || record == nullptr) {
        return label;
    }
    label->setUseModel(record->useModel);
    label->setTitle(text(record->title));
    label->setTitleFontId(record->titleFontId);
    label->setTitleAlign(record->titleAlignment);
    label->setTitleColor(QColor(text(record->titleColor)));
    (void)label->addState(record->state.value, imageType(record->state.backgroundType), record->state.background);
    return label;
}

}  // namespace TAVRIN
