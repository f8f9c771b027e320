/*
 * Draws the setup menus and runs their special entries. A page passes its button to
 * paintMenuButton, which breaks the title with titleLines and draws the icon above it. Entry tags
 * go through runMaintenanceEntry, whose answer tells the page whether the tag has been dealt with.
 */
#include "TavrinGUI/Setup/SetupMenus.h"

#include <QPainter>
#include <QStringList>

#include "TMS/AbstractThread.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/TavrinView.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {
namespace setupmenu {

looks::State menuFace()
{
    return looks::state(0, 0, "white", 1, "lightgray", "cyan");
}

UIWidgets::PAButtonData menuButton(const char* title)
{
    return looks::button(UIWidgets::PAButton::Push, false, title, menuFace());
}

QStringList titleLines(const QString& title, unsigned int fontId, int width)
{
    QStringList lines;
    for (const QString& given : title.split(QLatin1Char('\n'))) {
        // A line too wide for the button breaks between words.
        QString line;
        // Words are added while they fit; runs of spaces shrink to one.
        for (const QString& word : given.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // A word too wide on its own still gets a line, as an empty line is never pushed out
            // for it.
            if (!line.isEmpty() && !UIWidgets::DrawHelper::isInWidth(longer, fontId, width)) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        // Also adds an empty line, so blank lines in the title keep their height.
        lines << line;
    }
    return lines;
}

void paintMenuButton(UIWidgets::PAButton& button, const char* icon, const ButtonLook& look)
{
    QPainter painter(&button);
    if (!button.isEnabled()) {
        painter.setOpacity(0.2);
    }
    const QString image = QString::fromLatin1(icon) + (button.isHandled() ? QStringLiteral("_handled") : QString());
    const QSize size = UIWidgets::DrawHelper::imageSize(image);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint((button.width() - size.width()) / 2, look.iconTop), image);
    QRect text = button.rect();
    // Moves only the top edge, so the height left for the title shrinks with it.
    text.setTop(look.iconTop + size.height() + look.titleGap);
    const QColor colour(QStringLiteral("#b4b4b4"));
    const QStringList lines = titleLines(button.title(), look.fontId, button.width());
    // Lines closer together where the page's pitch would run off the button.
    const int pitch = qMin(look.linePitch, text.height() / qMax(1, int(lines.size())) - 1);
    for (const QString& line : lines) {
        (void)UIWidgets::DrawHelper::drawText(painter, text, line, look.fontId, colour,
                                              Qt::AlignHCenter | Qt::AlignTop, pitch, nullptr);
        text.setTop(text.top() + pitch);
    }
}

bool inEditor()
{
    return TavrinProductInfo::getInstance().applicationType() == TavrinProductInfo::APP_EDITOR;
}

void disableInEditor(QWidget& page, const char* const* names, unsigned int count)
{
    // Outside the editor nothing is touched; the widgets are not enabled here either.
    if (!inEditor()) {
        return;
    }
    for (unsigned int i = 0; i < count; ++i) {
        // A name the page does not have is passed over.
        if (QWidget* widget = page.findChild<QWidget*>(QString::fromLatin1(names[i]))) {
            widget->setEnabled(false);
        }
    }
}

void enterMaintenanceRunMode()
{
    TMS::AbstractThread* bridge = TMS::getThreadByName("GUIBridge");
    // The bridge may be absent or a null object; both end the call without a change.
    if (bridge == nullptr || bridge->isNull()) {
        return;
    }
    (void)bridge->setSysParam("RunMode", 0, JVariant(1u));
    (void)bridge->flushSysParam();
}

void startDiagnosis()
{
    (void)DiagFramework::DiagAccessor::sendDiagRequest("DIAG_START");
}

bool runMaintenanceEntry(unsigned int tag, unsigned int runModeTag, unsigned int diagTag)
{
    // The run-mode tag is tested first, so it wins if both tags are equal.
    if (tag == runModeTag) {
        enterMaintenanceRunMode();
        return true;
    }
    if (tag == diagTag) {
        startDiagnosis();
        return true;
    }
    return false;
}

void paintMenuBackground(QWidget& page)
{
    QPainter painter(&page);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 50),
                                           QStringLiteral(":/Setting/Background/stt_bg_systemsetup"));
}

unsigned int clearFocusOf(TavrinView& page)
{
    // The error code means that another view has the focus; a focused page with no focused widget
    // still answers 0.
    if (!page.isCurrentFocusedView()) {
        return 0x80000000u;
    }
    if (QWidget* focused = page.focusWidget()) {
        focused->clearFocus();
    }
    return 0;
}

}  // namespace setupmenu
}  // namespace TAVRIN
