/*
 * Paints a fixed-size window as one picture with the editor's version text over it, asking for the
 * version again on every repaint.
 */
#include "TavrinEditorAboutDlg.h"

#include <QPainter>

#include <string>

#include "TavrinCore/TavrinProductInfo.h"
#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

TavrinEditorAboutDlg::TavrinEditorAboutDlg(QWidget* parent) : TavrinEditorModalDlg(parent)
{
    setWindowTitle(QStringLiteral("About"));
    // The picture and the text use absolute pixels: the version's box covers x 582 to 631 of 657
    // and y 212 to 226 of 251.
    setFixedSize(657, 251);
}

void TavrinEditorAboutDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Editor/About/about"));
    std::string version;
    (void)TavrinProductInfo::getInstance().versionString(VERSION_EDITOR, version);
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(582, 212, 50, 15), QString::fromStdString(version), 0,
                                          QColor(QStringLiteral("#67ff00")), Qt::AlignRight | Qt::AlignVCenter, 0,
                                          nullptr);
}

} // namespace TAVRIN
