// Builds the console's widget trees from static zero-terminated layout
// tables. The console's own slider, meter, name plate, scroll bar and
// animated label are made here; every other kind goes to the toolkit.
#ifndef TAVRINGUI_TAVRINWIDGETFACTORY_H
#define TAVRINGUI_TAVRINWIDGETFACTORY_H

#include <cstdint>

#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinGUI/Widget_Slider.h"
#include "UI/GUIWidget/PAWidgetData.h"
#include "UI/GUIWidget/PAWidgetFactory.h"

class QWidget;

namespace UIWidgets {
class PAScrollArea;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

class TavrinChInfo;

class TavrinWidgetFactory : public UIWidgets::PAWidgetFactory {
public:
    enum WidgetTypeEnum : uint32_t {
        WIDGET_END = 0,
        WIDGET_BASE = 1,
        WIDGET_LABEL = 2,
        WIDGET_BUTTON = 3,
        WIDGET_CONTAINER = 4,
        WIDGET_LINE_EDIT = 5,
        WIDGET_DIAL = 6,
        WIDGET_SLIDER = 7,
        WIDGET_METER = 8,
        WIDGET_CH_NAME_PLATE = 9,
        WIDGET_LIST = 10,
        WIDGET_MENU = 11,
        WIDGET_SCROLL_AREA = 12,
        WIDGET_SCROLL_BAR = 13,
        WIDGET_ANIMATED_LABEL = 14
    };

    struct WidgetData {
        WidgetTypeEnum type;
        const char* objectName;
        uint32_t tag;
        int32_t left;
        int32_t top;
        int32_t width;
        int32_t height;
        const char* parameter[3];
        bool clickable;
        bool focusable;
        bool opaque;
        const char* toolTip;
        const char* helpId;
        const void* typeData;
        const WidgetData* children;
    };

    // The toolkit's slider record, then what the console's slider adds.
    struct SliderData {
        UIWidgets::PASlider2Data slider;
        Widget_Slider::FocusType focusType;
        bool nominal;
    };

    struct MeterData {
        uint32_t orientation;
        bool reverse;
        uint32_t interval;
        uint32_t resolution;
        TavrinMeterPool::METER_KIND meterKind;
        TavrinMeterPool::METERING_POINT meteringPoint;
        int32_t index;
        uint32_t barImageType;
        const char* barImage;
        uint32_t backgroundImageType;
        const char* backgroundImage;
        uint32_t layoutKind;
    };

    struct ChNamePlateData {
        int32_t category;
        int32_t id;
        int32_t plateType;
        uint32_t roundedCorners;
        int32_t backgroundType;
        bool flag;
        const char* imagePrefix;
        int32_t fontId;
    };

    struct ScrollBarData {
        UIWidgets::PAScrollArea* buddy;
        uint32_t orientation;
        UIWidgets::PAImageStateData bar;
        UIWidgets::PAImageStateData backgroundState;
        int32_t knobSize;  // -1: the bar's own thickness
        uint32_t scrollWaitTime;
        bool scrubEnabled;
        float sensitivity;
        UIWidgets::PAStyleAndImageStateData knob;
        uint32_t drawMode;
    };

    // The channel name plate belongs to the channel-strip widgets, a layer
    // above this library; they register the function that makes it. Type is
    // 0 to 4 and background type 0 or 1 by the time it is called.
    typedef UIWidgets::PAWidget* (*ChNamePlateCreator)(QWidget* parent, const TavrinChInfo& channel, unsigned int type,
                                                      unsigned int roundedCorners, unsigned int backgroundType,
                                                      bool flag, const char* imagePrefix, int fontId);
    static void setChNamePlateCreator(ChNamePlateCreator creator);
    static ChNamePlateCreator chNamePlateCreator();

    // Row makers: each takes its own kind's record, so a row whose record
    // belongs to another kind does not compile.
    struct Rect {
        int32_t x;
        int32_t y;
        int32_t width;
        int32_t height;
    };
    enum RowFlag : uint32_t { ROW_CLICKABLE = 0x1, ROW_FOCUSABLE = 0x2, ROW_OPAQUE = 0x4 };
    static constexpr WidgetData row(WidgetTypeEnum type, const char* name, uint32_t tag, Rect r, const char* p0,
                                    const char* p1, uint32_t flags, const void* data, const WidgetData* children)
    {
        return WidgetData{type,
                          name,
                          tag,
                          r.x,
                          r.y,
                          r.width,
                          r.height,
                          {p0, p1, nullptr},
                          (flags & ROW_CLICKABLE) != 0,
                          (flags & ROW_FOCUSABLE) != 0,
                          (flags & ROW_OPAQUE) != 0,
                          nullptr,
                          nullptr,
                          data,
                          children};
    }
    static constexpr WidgetData baseRow(const char* name, uint32_t tag, Rect r, uint32_t flags,
                                        const UIWidgets::PAImageStateData* data, const WidgetData* children = nullptr)
    {
        return row(WIDGET_BASE, name, tag, r, nullptr, nullptr, flags, data, children);
    }
    static constexpr WidgetData labelRow(const char* name, uint32_t tag, Rect r, const char* parameter,
                                         uint32_t flags, const UIWidgets::PALabelData* data)
    {
        return row(WIDGET_LABEL, name, tag, r, parameter, nullptr, flags, data, nullptr);
    }
    static constexpr WidgetData buttonRow(const char* name, uint32_t tag, Rect r, const char* p0, const char* p1,
                                          uint32_t flags, const UIWidgets::PAButtonData* data)
    {
        return row(WIDGET_BUTTON, name, tag, r, p0, p1, flags, data, nullptr);
    }
    static constexpr WidgetData sliderRow(const char* name, uint32_t tag, Rect r, const char* parameter,
                                          uint32_t flags, const SliderData* data)
    {
        return row(WIDGET_SLIDER, name, tag, r, parameter, nullptr, flags, data, nullptr);
    }
    static constexpr WidgetData meterRow(const char* name, uint32_t tag, Rect r, uint32_t flags,
                                         const MeterData* data)
    {
        return row(WIDGET_METER, name, tag, r, nullptr, nullptr, flags, data, nullptr);
    }
    static constexpr WidgetData plateRow(const char* name, uint32_t tag, Rect r, uint32_t flags,
                                         const ChNamePlateData* data)
    {
        return row(WIDGET_CH_NAME_PLATE, name, tag, r, nullptr, nullptr, flags, data, nullptr);
    }
    static constexpr WidgetData endRow()
    {
        return row(WIDGET_END, nullptr, 0, Rect{0, 0, 0, 0}, nullptr, nullptr, 0, nullptr, nullptr);
    }

    TavrinWidgetFactory() {}
    ~TavrinWidgetFactory() override {}

    unsigned create(QWidget* parent, const UIWidgets::PAWidgetData* table) override;
    unsigned int create(QWidget* parent, const WidgetData* table);
    unsigned int create(QWidget* parent, const WidgetData* table, UIWidgets::PAWidget** lastWidget);

    UIWidgets::PAWidget* createWidget(QWidget* parent, WidgetTypeEnum type, const void* data, int left, int top,
                                      int width, int height);
    unsigned int setWidgetDatas(UIWidgets::PAWidget* widget, const WidgetData& row);
    unsigned int afterCreate(UIWidgets::PAWidget* widget, WidgetTypeEnum type, UIWidgets::PAWidget* lastChild);

    UIWidgets::PAWidget* createPAWidget(QWidget* parent, WidgetTypeEnum type, const void* data);
    UIWidgets::PAWidget* createSlider2(QWidget* parent, const void* data) override;
    UIWidgets::PAWidget* createTavrinMeter(QWidget* parent, const void* data, int left, int top, int width,
                                           int height);
    UIWidgets::PAWidget* createChNamePlate(QWidget* parent, const void* data);
    UIWidgets::PAWidget* createScrollBar(QWidget* parent, const void* data, int width, int height);
    UIWidgets::PAWidget* createLabel(QWidget* parent, const void* data);
};

}  // namespace TAVRIN

#endif
