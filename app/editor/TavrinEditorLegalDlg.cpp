/*
 * Fills a read-only text view with the licence notices and sizes the window to their longest line.
 * The constructor passes the texts of a null-terminated table one by one to setLicense, which
 * turns their line markers into rules, headings and indented text. The width is measured only
 * after that, since it depends on the finished document.
 */
#include "TavrinEditorLegalDlg.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "TavrinEditorNotices.h"

namespace TAVRIN {

namespace {
const int kMaxLine = 256;
} // namespace

const char* const* TavrinEditorLegalDlg::noticeTexts()
{
    static const char* const texts[] = {kNoticeLgpl, kNoticeMit, nullptr};
    return texts;
}

TavrinEditorLegalDlg::TavrinEditorLegalDlg(QWidget* parent) : TavrinEditorModalDlg(parent), m_Text(nullptr)
{
    setObjectName(QStringLiteral("TavrinEditorLegalDlg"));
    setWindowTitle(QStringLiteral("Legal"));
    setMinimumSize(500, 600);
    // The base constructor has already run and switched the grip off, so it has to be enabled
    // again here.
    setSizeGripEnabled(true);
    QGridLayout* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->resize(82, 40);
    grid->addWidget(ok, 1, 3);
    connect(ok, &QPushButton::clicked, this, &TavrinEditorLegalDlg::onOK);
    grid->setRowStretch(1, 0);
    grid->setColumnStretch(1, 0);
    m_Text = new QTextEdit(this);
    m_Text->setContextMenuPolicy(Qt::NoContextMenu);
    m_Text->setReadOnly(true);
    // The notices come broken into lines already; wrapping them again to
    // the view's width would break them mid-sentence.
    m_Text->setLineWrapMode(QTextEdit::NoWrap);
    QFont font = m_Text->font();
    font.setPointSize(10);
    m_Text->setFont(font);
    grid->addWidget(m_Text, 0, 0, 1, 7);
    grid->setRowStretch(0, 0);
    grid->setColumnStretch(0, 0);
    for (const char* const* text = noticeTexts(); *text != nullptr; ++text) {
        if (setLicense(*m_Text, *text) != 0) {
            break;
        }
    }
    // Wide enough for the longest line where the screen allows it.
    const int textWidth = int(m_Text->document()->idealWidth()) + 2 * m_Text->frameWidth() +
                          m_Text->verticalScrollBar()->sizeHint().width() + 20 + 4;
    // The screen limits the width, but the minimum wins over both: a text 900 wide gives 800 on an
    // 800 wide screen, and 500 on one of 400.
    int width = std::max(minimumWidth(), textWidth);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        width = std::max(minimumWidth(), std::min(width, screen->availableGeometry().width()));
    }
    resize(width, minimumHeight());
}

uint32_t TavrinEditorLegalDlg::setLicense(QTextEdit& view, const char* text)
{
    if (text == nullptr) {
        return 0x80000000u;
    }
    const char* line = text;
    for (;;) {
        // A line ends at its line feed, searched for at most 256 characters;
        // past that the rest of the text is the last line.
        const char* end = static_cast<const char*>(std::memchr(line, '\n', strnlen(line, kMaxLine)));
        const QString content = end != nullptr ? QString::fromUtf8(line, int(end - line)) : QString::fromUtf8(line);
        // A line starting with "##--" becomes a rule of 80 dashes, and "##* Title" becomes "Title"
        // at the left edge. Other lines are indented by three spaces, which sets them off from the
        // headings.
        if (content.startsWith(QLatin1String("##--"))) {
            view.append(QString(80, QLatin1Char('-')));
        } else if (content.startsWith(QLatin1String("##* "))) {
            view.append(content.mid(4));
        } else {
            view.append(QStringLiteral("   ") + content);
        }
        if (end == nullptr) {
            break;
        }
        // When the text ends with a line feed, this points at its terminator. One more pass then
        // appends a line of three spaces and ends the loop.
        line = end + 1;
    }
    return 0;
}

void TavrinEditorLegalDlg::showEvent(QShowEvent* event)
{
    // Every showing starts at the top of the notices, even if the view was left scrolled down
    // before.
    QDialog::showEvent(event);
    m_Text->verticalScrollBar()->setValue(m_Text->verticalScrollBar()->minimum());
}

void TavrinEditorLegalDlg::onOK()
{
    accept();
}

} // namespace TAVRIN
