// Turns a user-defined knob's assignment (its function and first
// parameter) into a configured knob-tip item, by one table.
#ifndef TAVRINGUI_COMMON_WIDGET_KNOBTIPITEMFACTORY_H
#define TAVRINGUI_COMMON_WIDGET_KNOBTIPITEMFACTORY_H

#include <QString>

namespace UIWidgets {
class PAWidget;
}

namespace TAVRIN {

class Widget_KnobTipItem;

class Widget_KnobTipItemFactory {
public:
    struct Row {
        const char* function;  // null: the end of the table
        const char* parameter;
        unsigned int type;
        const char* title;
        const char* iconSuffix;
        bool useSelectedChannel;
        const char* relatedView;
        const char* mainParameter;
    };
    static const Row kTable[];
    static constexpr unsigned int kTypeLimit = 18;

    virtual ~Widget_KnobTipItemFactory() {}

    // A new item, a child of parent, or null when no row matches.
    Widget_KnobTipItem* create(UIWidgets::PAWidget* parent, unsigned int knob, const QString& function,
                               const QString& parameter1, const QString& parameter2);
    static const Row* getItemFactory(const QString& function, const QString& parameter1, const QString& parameter2);
    static unsigned int getItemType(const QString& function, const QString& parameter1, const QString& parameter2);
    static unsigned int analizeItemType(const QString& title);

private:
    static Widget_KnobTipItem* make(unsigned int type, UIWidgets::PAWidget* parent, unsigned int knob,
                                    const QString& parameter1, const QString& parameter2);
};

}  // namespace TAVRIN

#endif
