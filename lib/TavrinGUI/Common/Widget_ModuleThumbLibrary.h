// Three small thumbnails with fixed content: the library thumbnail of the
// selected-channel page (the last recalled preset's title; opening it acts
// as the panel's LIBRARY key), the leveller's (background and frame only)
// and the send-from thumbnail (an icon).
#ifndef TAVRINGUI_COMMON_WIDGET_MODULETHUMBLIBRARY_H
#define TAVRINGUI_COMMON_WIDGET_MODULETHUMBLIBRARY_H

#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"

namespace TAVRIN {

class Widget_ModuleThumbLibrary : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    static constexpr unsigned int kTitleIndex = 2;
    static const char* const kEmptyTitle;

    explicit Widget_ModuleThumbLibrary(QWidget* parent);

    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int openView() override;
    unsigned int paintBody(QPainter& painter) const override;
    // The title as drawn, before it is shortened to the title rectangle.
    QString titleText() const;
};

class Widget_ModuleThumbLeveler : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    explicit Widget_ModuleThumbLeveler(QWidget* parent);
};

class Widget_ModuleThumbSendFrom : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    explicit Widget_ModuleThumbSendFrom(QWidget* parent);
    unsigned int paintBody(QPainter& painter) const override;
};

}  // namespace TAVRIN

#endif
