// The toolkit's millisecond count: the OS wrapper's 1 ms counter, or an
// installed source (tests drive gestures and coalescing with it).
#ifndef UI_GUIWIDGET_GUICLOCK_H
#define UI_GUIWIDGET_GUICLOCK_H

namespace UIWidgets {

class GUIClock {
public:
    typedef unsigned (*Source)();
    static unsigned now();
    // Null restores the OS wrapper's counter.
    static void setSource(Source source);
};

} // namespace UIWidgets

#endif
