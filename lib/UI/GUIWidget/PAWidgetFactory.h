// Builds trees of toolkit widgets from static layout tables.
#ifndef UI_GUIWIDGET_PAWIDGETFACTORY_H
#define UI_GUIWIDGET_PAWIDGETFACTORY_H

#include "UI/GUIWidget/PAWidgetData.h"

class QWidget;

namespace UIWidgets {

class PAButton;
class PAWidget;

// Has no fields of its own, so one factory can build any number of tables in turn.
class PAWidgetFactory {
public:
    PAWidgetFactory() {}
    virtual ~PAWidgetFactory() {}

    virtual unsigned create(QWidget* parent, const PAWidgetData* table);
    // last may be null; otherwise it receives the last widget made directly under parent, not one
    // from a nested table.
    unsigned create(QWidget* parent, const PAWidgetData* table, PAWidget** last);
    // record must be the structure that belongs to type, or null for the maker's defaults.
    PAWidget* createWidget(QWidget* parent, PAWidgetType type, const void* record);
    unsigned afterCreate(PAWidget* widget, PAWidgetType type, PAWidget* lastChild);

    PAWidget* createBase(QWidget* parent, const void* record);
    PAWidget* createLabel(QWidget* parent, const void* record);
    PAWidget* createButton(QWidget* parent, const void* record);
    // What a button record sets on a button made elsewhere (a subclass).
    static void applyButtonData(PAButton& button, const PAButtonData& data);
    PAWidget* createContainer(QWidget* parent, const void* record);
    PAWidget* createLineEdit(QWidget* parent, const void* record);
    PAWidget* createDial(QWidget* parent, const void* record);
    PAWidget* createList(QWidget* parent, const void* record);
    PAWidget* createMenu(QWidget* parent, const void* record);
    PAWidget* createScrollArea(QWidget* parent, const void* record);
    // Virtual, like createMeter, so that a subclass can supply its own widget while the table walk
    // stays the same.
    virtual PAWidget* createSlider2(QWidget* parent, const void* record);
    virtual PAWidget* createMeter(QWidget* parent, const void* record);
};

} // namespace UIWidgets

#endif
