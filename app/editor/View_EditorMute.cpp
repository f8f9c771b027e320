/*
 * Puts the INPUT and FX mute buttons on an image background, building both from a static layout
 * table whose paths tie them to mute masters 0 and 1, while opening, closing and painting are left
 * to the base panel.
 */
#include "View_EditorMute.h"

#include "EditorInternal.h"
#include "EditorLayoutRows.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace {

using namespace EditorRows;

// States 0 and 1 differ in text colour and in their pair of images; only the title varies between
// the two buttons, so a change of look belongs here.
#define MUTE_BUTTON(title)                                                                                           \
    {UIWidgets::PAButton::Toggle,                                                                                    \
     true,                                                                                                           \
     title,                                                                                                          \
     kCentred,                                                                                                       \
     2,                                                                                                              \
     {{JVariant(0), 5, "#dfdfdf", nullptr, nullptr, UIWidgets::PaintStateInfo::Image, ":/Editor/Mute/mute_bt_off",   \
       ":/Editor/Mute/mute_bt_off_handled"},                                                                         \
      {JVariant(1), 5, "#ffffff", nullptr, nullptr, UIWidgets::PaintStateInfo::Image, ":/Editor/Mute/mute_bt_on",     \
       ":/Editor/Mute/mute_bt_on_handled"}},                                                                         \
     0}

const UIWidgets::PAButtonData kMuteInput = MUTE_BUTTON("INPUT");
const UIWidgets::PAButtonData kMuteFx = MUTE_BUTTON("FX");
#undef MUTE_BUTTON

// FX starts at x 100, ten pixels after INPUT ends (18 + 72 = 90). Keep endRow() last: it closes
// the table.
const Row kMuteLayout[] = {buttonRow(nullptr, 0, {18, 52, 72, 36}, "/Setup/MuteMaster:0/On:0", kClick, &kMuteInput),
                           buttonRow(nullptr, 0, {100, 52, 72, 36}, "/Setup/MuteMaster:1/On:0", kClick, &kMuteFx),
                           endRow()};

} // namespace

View_EditorMute::View_EditorMute(UIWidgets::ViewInfo& info, QWidget* parent) : View_EditorPanel(info, parent)
{
    setObjectName(QStringLiteral("View_EditorMute"));
    setPanelImage(":/Editor/Mute/mute_bg");
    // Only stored here; the base's eventOpen does the move.
    setOpenPosition(QPoint(926, 4));
    // The size is read once, so the layer must have its final rectangle before this view is built.
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
    TavrinWidgetFactory factory;
    (void)factory.create(this, kMuteLayout);
}

} // namespace TAVRIN
