// Answers the modal windows (dialogs, message boxes, popup menus) that a
// step opens, each from its own event loop, within a bound. A window that
// the test did not expect, an answer that cannot be given and one the
// window does not take fail the test, naming what was seen; the window is
// then closed, so that the step goes on and the fault costs that test only.
#ifndef ZQTEST_MODALANSWER_H
#define ZQTEST_MODALANSWER_H

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "zqtest/EventWait.h"

namespace zqtest {

// How long a window may stay open before it is closed: the house bound of
// waitForEvents, which only ends a hang.
constexpr int kModalBoundMs = 60000;

// What a modal window showed.
struct ModalSeen {
    bool shown = false;
    QString kind;  // its class
    QString title;
    QString text;         // a message box's text
    QStringList buttons;  // a message box's buttons, a menu's entries
};

inline ModalSeen seeModal(QWidget& window)
{
    ModalSeen seen;
    seen.shown = true;
    seen.kind = QString::fromLatin1(window.metaObject()->className());
    seen.title = window.windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        seen.text = box->text();
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
        }
    } else if (auto* menu = qobject_cast<QMenu*>(&window)) {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                seen.buttons << action->text();
            }
        }
    }
    return seen;
}

inline std::string describe(const ModalSeen& seen)
{
    QString out = seen.kind;
    if (!seen.title.isEmpty()) {
        out += QStringLiteral(" \"%1\"").arg(seen.title);
    }
    if (!seen.text.isEmpty()) {
        out += QStringLiteral(": \"%1\"").arg(seen.text);
    }
    if (!seen.buttons.isEmpty()) {
        out += QStringLiteral(" [%1]").arg(seen.buttons.join(QStringLiteral(", ")));
    }
    return out.toStdString();
}

// One window the test expects, and its answer.
struct ModalAnswer {
    QString expected;                       // for the failure: "a file dialog"
    std::function<bool(QWidget&)> fits;     // the window is the one expected
    std::function<QString(QWidget&)> act;   // gives the answer; why it could not, empty when given
    std::function<QString(QWidget&)> taken; // once a dialog finished: why that is not the answer
};

// A window of class T, answered by act.
template <class T>
ModalAnswer answerWith(std::function<QString(T&)> act, const QString& expected = QString())
{
    ModalAnswer answer;
    answer.expected = expected.isEmpty() ? QString::fromLatin1(T::staticMetaObject.className()) : expected;
    answer.fits = [](QWidget& window) { return qobject_cast<T*>(&window) != nullptr; };
    answer.act = [act](QWidget& window) { return act(static_cast<T&>(window)); };
    return answer;
}

// A message box, answered with the button whose text is button; rejected
// when button is empty.
inline ModalAnswer pressInBox(const QString& button)
{
    return answerWith<QMessageBox>(
        [button](QMessageBox& box) -> QString {
            if (button.isEmpty()) {
                box.reject();
                return QString();
            }
            for (QAbstractButton* candidate : box.buttons()) {
                if (candidate->text() == button) {
                    candidate->click();
                    return QString();
                }
            }
            return QStringLiteral("no button \"%1\"").arg(button);
        },
        QStringLiteral("a message box"));
}

inline ModalAnswer pressInBox(QMessageBox::StandardButton which)
{
    return answerWith<QMessageBox>(
        [which](QMessageBox& box) -> QString {
            if (QAbstractButton* button = box.button(which)) {
                button->click();
                return QString();
            }
            const QMetaEnum names = QMetaEnum::fromType<QMessageBox::StandardButtons>();
            return QStringLiteral("no button %1").arg(QString::fromLatin1(names.valueToKey(which)));
        },
        QStringLiteral("a message box"));
}

// A message box that act answers (act ends it some other way).
inline ModalAnswer actOnBox(const std::function<void(QMessageBox&)>& act)
{
    return answerWith<QMessageBox>(
        [act](QMessageBox& box) {
            act(box);
            return QString();
        },
        QStringLiteral("a message box"));
}

// A file dialog, answered with path (cancelled when path is empty); it must
// finish with that file. The name goes into the dialog's own name field:
// selectFile leaves that field as it is while it has the focus, and accept
// would then take the folder shown, or a name left in the field, instead.
inline ModalAnswer chooseFile(const QString& path)
{
    ModalAnswer answer = answerWith<QFileDialog>(
        [path](QFileDialog& dialog) -> QString {
            if (path.isEmpty()) {
                dialog.reject();
                return QString();
            }
            QLineEdit* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr) {
                return QStringLiteral("no name field to write \"%1\" in").arg(path);
            }
            // Shows the file's folder and clears the list's selection, which
            // accept would take before the typed name.
            dialog.selectFile(path);
            name->setText(path);
            static_cast<QDialog&>(dialog).accept();
            return QString();
        },
        QStringLiteral("a file dialog"));
    answer.taken = [path](QWidget& window) -> QString {
        auto& dialog = static_cast<QFileDialog&>(window);
        const bool accepted = dialog.result() == QDialog::Accepted;
        QStringList files;
        for (const QString& file : dialog.selectedFiles()) {
            files << QDir::cleanPath(file);
        }
        if (path.isEmpty() ? !accepted : accepted && files == QStringList{QDir::cleanPath(QFileInfo(path).absoluteFilePath())}) {
            return QString();
        }
        return QStringLiteral("it was %1 with [%2], not %3")
            .arg(accepted ? QStringLiteral("accepted") : QStringLiteral("rejected"), files.join(QStringLiteral(", ")),
                 path.isEmpty() ? QStringLiteral("cancelled") : QStringLiteral("given ") + path);
    };
    return answer;
}

// Gives answer only once the file dialog's name field has the focus, as it
// has soon after the dialog shows: then selectFile alone gives no name.
inline ModalAnswer nameFocusedFirst(ModalAnswer answer)
{
    answer.act = [give = answer.act](QWidget& dialog) {
        QLineEdit* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name != nullptr) {
            dialog.activateWindow();
            name->setFocus();
            EXPECT_TRUE(waitForEvents([&] { return name->hasFocus(); })) << "the name field never had the focus";
        }
        return give(dialog);
    };
    return answer;
}

namespace modal_detail {

struct Window {
    QPointer<QWidget> widget;
    ModalSeen seen;
    QElapsedTimer since;
    size_t answer = 0;
    bool open = true;
    bool closing = false;
};

struct State {
    std::vector<ModalAnswer> answers;
    size_t next = 0;
    std::vector<std::shared_ptr<Window>> windows;
    std::vector<QPointer<QWidget>> before; // open when answering began
    std::vector<ModalSeen> seen;
    int boundMs = kModalBoundMs;
    int baseLevel = 0;
    bool untilAnswered = false;
    bool over = false;
    QPointer<QTimer> poll;
};

inline QWidget* topWindow()
{
    QWidget* popup = QApplication::activePopupWidget();
    return popup != nullptr ? popup : QApplication::activeModalWidget();
}

inline bool blocks(const QWidget& widget)
{
    return widget.isVisible() && (widget.isModal() || widget.windowType() == Qt::Popup);
}

inline void close(Window& window)
{
    window.closing = true;
    QWidget* widget = window.widget.data();
    if (widget == nullptr) {
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(widget)) {
        dialog->done(QDialog::Rejected);
        // A dialog that refuses its own done still ends here.
        if (dialog->isVisible()) {
            dialog->QDialog::done(QDialog::Rejected);
        }
    } else {
        (void)widget->close();
        widget->hide();
    }
}

inline void fail(Window& window, const std::string& what)
{
    ADD_FAILURE() << what << " -- the window was closed";
    close(window);
}

// An answerer of a whole run ends once its answers are given and their
// windows are gone, before the program's own windows come.
inline bool ended(State& state)
{
    if (!state.untilAnswered || state.next < state.answers.size()) {
        return false;
    }
    for (const std::shared_ptr<Window>& window : state.windows) {
        if (window->open) {
            return false;
        }
    }
    state.over = true;
    if (!state.poll.isNull()) {
        state.poll->stop();
    }
    return true;
}

inline void finished(const std::shared_ptr<State>& state, const std::shared_ptr<Window>& window)
{
    window->open = false;
    const bool answered = !window->closing && !state->over;
    (void)ended(*state);
    if (!answered || window->widget.isNull()) {
        return;
    }
    const std::function<QString(QWidget&)> taken = state->answers[window->answer].taken;
    const QString why = taken ? taken(*window->widget) : QString();
    if (!why.isEmpty()) {
        ADD_FAILURE() << describe(window->seen) << " did not take the answer: " << why.toStdString();
    }
}

inline void act(const std::shared_ptr<State>& state, const std::shared_ptr<Window>& window)
{
    if (state->over || !window->open || window->closing || window->widget.isNull() || !window->widget->isVisible()) {
        return;
    }
    // A copy: the act may run loops in which more answers are expected.
    const std::function<QString(QWidget&)> give = state->answers[window->answer].act;
    const QString why = give(*window->widget);
    if (!why.isEmpty()) {
        fail(*window, why.toStdString() + " in " + describe(window->seen));
    }
}

inline void tick(const std::shared_ptr<State>& state)
{
    // Only from a loop deeper than the caller's, which a window shown
    // without one is not: an answer it got before its loop runs would end
    // it, and that loop would then wait for ever.
    if (state->over || QThread::currentThread()->loopLevel() <= state->baseLevel) {
        return;
    }
    for (const std::shared_ptr<Window>& window : state->windows) {
        window->open = window->open && !window->widget.isNull() && window->widget->isVisible();
    }
    QWidget* top = topWindow();
    if (top == nullptr || ended(*state)) {
        return;
    }
    for (const std::shared_ptr<Window>& window : state->windows) {
        if (window->open && window->widget == top) {
            if (!window->closing && window->since.elapsed() > state->boundMs) {
                fail(*window, describe(window->seen) + " was still open " + std::to_string(state->boundMs) +
                                  " ms after it showed: it did not take the answer");
            }
            return;
        }
    }
    const bool fits = state->next < state->answers.size() && state->answers[state->next].fits(*top);
    // A window open before the step is the caller's; one laid bare for a
    // moment, while a window above it winds its loop down, is no surprise.
    for (const QPointer<QWidget>& earlier : state->before) {
        if (earlier == top && !fits) {
            return;
        }
    }
    auto window = std::make_shared<Window>();
    window->widget = top;
    window->seen = seeModal(*top);
    window->since.start();
    state->windows.push_back(window);
    state->seen.push_back(window->seen);
    if (!fits) {
        fail(*window, state->next < state->answers.size()
                          ? "expected " + state->answers[state->next].expected.toStdString() + ", saw " +
                                describe(window->seen)
                          : "no answer left for " + describe(window->seen));
        return;
    }
    window->answer = state->next++;
    if (auto* dialog = qobject_cast<QDialog*>(top)) {
        QObject::connect(dialog, &QDialog::finished, state->poll.data(), [state, window](int) { finished(state, window); });
    }
    // Queued, so that a loop the answer runs (a box it opens) is answered too.
    QMetaObject::invokeMethod(top, [state, window] { act(state, window); }, Qt::QueuedConnection);
}

} // namespace modal_detail

// Answers, in turn, the windows opened from event loops deeper than the
// one it is made in. A scoped answerer answers until it goes; one given an
// owner (for a whole program's run) lives with the owner and ends once its
// answers are given and their windows closed.
class ModalAnswerer {
public:
    explicit ModalAnswerer(int boundMs = kModalBoundMs, QObject* owner = nullptr)
        : m_state(std::make_shared<modal_detail::State>()), m_owned(owner == nullptr)
    {
        m_state->boundMs = boundMs;
        m_state->baseLevel = QThread::currentThread()->loopLevel();
        m_state->untilAnswered = owner != nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (modal_detail::blocks(*widget)) {
                m_state->before.emplace_back(widget);
            }
        }
        auto* poll = new QTimer(owner);
        m_state->poll = poll;
        std::shared_ptr<modal_detail::State> state = m_state;
        QObject::connect(poll, &QTimer::timeout, [state] { modal_detail::tick(state); });
        poll->start(10);
    }
    ~ModalAnswerer()
    {
        if (m_owned) {
            m_state->over = true;
            delete m_state->poll.data();
        }
    }
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    void expect(ModalAnswer answer) { m_state->answers.push_back(std::move(answer)); }
    // The windows seen so far, in order.
    const std::vector<ModalSeen>& seen() const { return m_state->seen; }

private:
    std::shared_ptr<modal_detail::State> m_state;
    bool m_owned;
};

// Runs step; answers the windows it opens with answers, in turn; gives what
// each window showed. A window left when the answers are used up fails.
inline std::vector<ModalSeen> answerModals(std::vector<ModalAnswer> answers, const std::function<void()>& step,
                                           int boundMs = kModalBoundMs)
{
    ModalAnswerer answerer(boundMs);
    for (ModalAnswer& answer : answers) {
        answerer.expect(std::move(answer));
    }
    step();
    return answerer.seen();
}

// Runs step; the message box it opens is read and answered with the button
// whose text is answer (rejected when empty). A second box fails the test
// and is closed.
inline ModalSeen answerBox(const QString& answer, const std::function<void()>& step, int boundMs = kModalBoundMs)
{
    const std::vector<ModalSeen> seen = answerModals({pressInBox(answer)}, step, boundMs);
    return seen.empty() ? ModalSeen() : seen.front();
}

inline ModalSeen answerBox(QMessageBox::StandardButton answer, const std::function<void()>& step,
                           int boundMs = kModalBoundMs)
{
    const std::vector<ModalSeen> seen = answerModals({pressInBox(answer)}, step, boundMs);
    return seen.empty() ? ModalSeen() : seen.front();
}

// Runs step; answers the file dialog it opens with path (cancels it when
// empty). No file dialog at all fails the test.
inline void answerFileDialog(const QString& path, const std::function<void()>& step, int boundMs = kModalBoundMs)
{
    if (answerModals({chooseFile(path)}, step, boundMs).empty()) {
        ADD_FAILURE() << "no file dialog was shown for " << path.toStdString();
    }
}

} // namespace zqtest

#endif
