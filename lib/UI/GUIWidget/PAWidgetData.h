// The rows of toolkit layout tables and the records of each widget type.
#ifndef UI_GUIWIDGET_PAWIDGETDATA_H
#define UI_GUIWIDGET_PAWIDGETDATA_H

#include <cstdint>

#include "UI/GUIWidget/PaintStateInfo.h"
#include "jlib/JVariant.h"

namespace UIWidgets {

// The end marker is 0, so a row initialised with zeros has this type.
enum PAWidgetType : uint32_t {
    PAWidgetEnd = 0,
    PAWidgetBase = 1,
    PAWidgetLabel = 2,
    PAWidgetButton = 3,
    PAWidgetContainer = 4,
    PAWidgetLineEdit = 5,
    PAWidgetDial = 6,
    PAWidgetSlider2 = 7,
    PAWidgetMeter = 8,
    PAWidgetList = 9,
    PAWidgetMenu = 10,
    PAWidgetScrollArea = 11
};

// A plain aggregate, so tables can be constant data; fields left out of an initialiser become zero
// or null. The pointers own nothing, and what they point to must outlive the table's use.
struct PAWidgetData {
    PAWidgetType type;
    const char* objectName;
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    // A row has room for three names, fewer than the slots a widget can hold.
    const char* parameter[3];
    bool clickable;
    const char* toolTip;
    const void* reserved; // not read by the toolkit
    const char* helpId;
    uint32_t tag;
    // Carries no type of its own, so a reader has to know from the row's type which record to cast
    // it to.
    const void* typeData;
    // No count goes with this pointer, so the end of the rows has to be found from the rows
    // themselves.
    const PAWidgetData* children;
};

struct PALabelData {
    bool useModel;
    uint32_t titleFontId;
    const char* titleColor;
    uint32_t titleAlignment;
    const char* title;
    PAImageStateData state;
};

struct PAButtonData {
    static const uint64_t MaxStates = 2;
    uint32_t buttonType;
    bool useModel;
    const char* title;
    uint32_t titleAlignment;
    // A count above MaxStates would lead a reader past the end of the array below.
    uint64_t stateCount; // states used, at most MaxStates
    PAStyleAndImageStateData states[MaxStates];
    uint32_t scrollWaitTime;
};

struct PAContainerData {
    uint32_t lineWidth;
};

struct PALineEditData {
    bool useModel;
    uint32_t alignment;
};

struct PADialData {
    uint32_t operationMode;
};

struct PASlider2Data {
    uint32_t orientation;
    PAImageStateData bar;
    PAImageStateData backgroundState;
    int32_t knobWidth;
    int32_t knobHeight;
    uint32_t scrollWaitTime;
    bool scrubEnabled;
    float sensitivity;
    uint32_t knobFontId;
    const char* knobTextColor;
    const char* knobImage;
    const char* knobImageHandled;
    uint32_t knobImageType;
    const char* knobBackground;
    const char* knobBackgroundHandled;
    bool useModel;
    const char* knobText;
    uint32_t knobTextAlignment;
    bool knobEnabled;
    uint32_t drawMode;
};

struct PAMeterData {
    uint32_t orientation;
    bool reverse;
    uint32_t interval;
    uint32_t resolution;
    uint32_t barImageType;
    const char* barImage;
    uint32_t backgroundImageType;
    const char* backgroundImage;
    const unsigned short* table;
    // Goes with the table pointer, which carries no length itself.
    uint32_t tableSize;
};

struct PAListItemData {
    const char* text;
};

struct PAListData {
    // The items have no end marker in their own type, so this count must match the array.
    uint64_t itemCount;
    uint32_t fontId;
    uint32_t alignment;
    const PAListItemData* items;
};

struct PAScrollAreaData {
    uint32_t scrollType;
    uint32_t gridSize;
    uint32_t adjustDuration;
};

} // namespace UIWidgets

#endif
