// Row makers for the editor's layout tables: one per widget kind, each
// taking that kind's record, so that a record of another kind on a row
// does not compile.
#ifndef APP_EDITOR_EDITORLAYOUTROWS_H
#define APP_EDITOR_EDITORLAYOUTROWS_H

#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/PAWidgetData.h"

namespace TAVRIN {
namespace EditorRows {

typedef TavrinWidgetFactory::WidgetData Row;

// The order is left, top, width, height: {10, 20, 80, 24} puts an 80 by 24 widget at (10, 20).
// Nothing checks the order, so swapped numbers still compile.
struct Geometry {
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
};

struct Flags {
    bool clickable;
    bool focusable;
    bool opaque;
};

// A row that takes clicks, and one that does not.
const Flags kClick = {true, false, false};
// The order is clickable, focusable, opaque, so kClick differs from this one in its first member
// alone.
const Flags kStill = {false, false, false};

// The typed makers below, except endRow, come through here. The record arrives as const void*, so
// the check of kind against record is lost at this point; tables should use the typed makers.
// Being constexpr, a row of constant arguments can be built at compile time.
constexpr Row row(TavrinWidgetFactory::WidgetTypeEnum type, const char* name, uint32_t tag, Geometry g,
                  const char* address, Flags f, const void* data, const Row* children)
{
    // The values are matched to the fields of WidgetData by position, so a change of its field
    // order must be followed here and in endRow. The address takes the first of three places.
    return Row{type,    name,        tag,     g.left,  g.top,   g.width, g.height, {address, nullptr, nullptr},
               f.clickable, f.focusable, f.opaque, nullptr, nullptr, data,    children};
}

constexpr Row baseRow(const char* name, uint32_t tag, Geometry g, Flags f, const UIWidgets::PAImageStateData* data)
{
    return row(TavrinWidgetFactory::WIDGET_BASE, name, tag, g, nullptr, f, data, nullptr);
}

constexpr Row labelRow(const char* name, uint32_t tag, Geometry g, Flags f, const UIWidgets::PALabelData* data)
{
    return row(TavrinWidgetFactory::WIDGET_LABEL, name, tag, g, nullptr, f, data, nullptr);
}

// Of the typed makers, this one alone takes an address.
constexpr Row buttonRow(const char* name, uint32_t tag, Geometry g, const char* address, Flags f,
                        const UIWidgets::PAButtonData* data)
{
    return row(TavrinWidgetFactory::WIDGET_BUTTON, name, tag, g, address, f, data, nullptr);
}

// The children are kept as a pointer, so their table must live as long as the row. The tag is 0.
constexpr Row scrollAreaRow(const char* name, Geometry g, Flags f, const UIWidgets::PAScrollAreaData* data,
                            const Row* children)
{
    return row(TavrinWidgetFactory::WIDGET_SCROLL_AREA, name, 0, g, nullptr, f, data, children);
}

constexpr Row scrollBarRow(const char* name, Geometry g, Flags f, const TavrinWidgetFactory::ScrollBarData* data)
{
    return row(TavrinWidgetFactory::WIDGET_SCROLL_BAR, name, 0, g, nullptr, f, data, nullptr);
}

constexpr Row endRow()
{
    return Row{TavrinWidgetFactory::WIDGET_END, nullptr, 0, 0, 0, 0, 0, {nullptr, nullptr, nullptr},
               false, false, false, nullptr, nullptr, nullptr, nullptr};
}

} // namespace EditorRows
} // namespace TAVRIN

#endif
