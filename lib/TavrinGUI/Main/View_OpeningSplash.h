// The first view of the console GUI: on the console the opening slide show,
// elsewhere a black screen; either way it then reports "GUIState" 1.
#ifndef TAVRINGUI_MAIN_VIEW_OPENINGSPLASH_H
#define TAVRINGUI_MAIN_VIEW_OPENINGSPLASH_H

#include <QPixmap>
#include <QStringList>
#include <QVector>

#include "UI/GUISystem/View.h"

class QTimeLine;

namespace TAVRIN {

class View_OpeningSplash : public UIWidgets::View {
    Q_OBJECT
public:
    struct CurrentPositionInfo {
        int time;
        int page;
        int offset;
        int fadeLength;
    };
    static const int kPageMs = 1500;
    static const int kFadeMs = 300;

    // The pictures of the opening folder, in showing order, as the GUI
    // helper lists them; null restores that.
    typedef QStringList (*ContentsSource)();
    static void setContentsSource(ContentsSource source);

    View_OpeningSplash(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventClose() override;

    unsigned cacheForward();
    void freeOldestCache();
    void currentPosition(CurrentPositionInfo& info) const;
    bool isFading() const;
    QPixmap getPixmap(int index) const;
    unsigned notifyOpeningFinished();
    void deleteTimer(int& id);

    QTimeLine* timeLine() const { return m_TimeLine; }
    int loadedCount() const { return m_LoadedCount; }
    int cacheTimerId() const { return m_CacheTimer; }
    int finishTimerId() const { return m_FinishTimer; }
    bool isPageHeld(int index) const { return index >= 0 && index < m_Pages.size() && !m_Pages[index].isNull(); }

public slots:
    void updateSlideShow();
    void finishedSlideShow();

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_LastShownPage;
    int m_CacheTimer;
    int m_LoadedCount;
    QTimeLine* m_TimeLine;
    int m_FinishTimer;
    QStringList m_PagePaths;
    QVector<QPixmap> m_Pages;
    QPixmap m_BlankPage;
};

} // namespace TAVRIN

#endif
