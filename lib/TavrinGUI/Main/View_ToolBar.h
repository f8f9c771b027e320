// The strip across the top of the console screen: the scene, the meter
// bridge of the output buses, the recorder, monitor and system keys and the
// clock, messages, user or processor load. Each area is a tab of the
// service layer, all through one parameter: a press writes the tab's value
// and the bar opens or closes the page whenever that value changes.
#ifndef TAVRINGUI_MAIN_VIEW_TOOLBAR_H
#define TAVRINGUI_MAIN_VIEW_TOOLBAR_H

#include <QPixmap>
#include <QString>
#include <QVector>

#include <memory>

#include "MMSFunc/mmsf_MMSAddress.h"
#include "RecPlay/Core/IRecPlayCallback.h"
#include "RecPlay/Core/TavrinRecPlayFacade.h"
#include "TavrinGUI/TavrinSceneFacade.h"
#include "TavrinGUI/Widget_Meter.h"
#include "UI/GUISystem/View.h"

class QTimeLine;

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class CPULoad;

class View_ToolBar : public UIWidgets::View, public RecPlay::IRecPlayCallback, public TavrinSceneFacade::ICallback {
    Q_OBJECT
public:
    // One area of the meter bridge: a meter kind of the pool, its channel
    // count, mono or stereo bars, and where its bars stand.
    struct MeterGroup {
        unsigned int kind;
        unsigned int (*count)(bool pairs);
        bool stereo;
        int x;
        int step;
    };
    static const MeterGroup kMeterGroups[6];
    static const unsigned int kMeteringPoints[3];
    struct ImageRow {
        const char* image;
        int x;
        int y;
    };
    static const ImageRow kImages[19];
    // The pages of the Services values 1 to 7.
    static const char* const kPages[8];
    struct MessageRow {
        const char* text;
        unsigned int image;
    };
    static const MessageRow kMessages[4];
    enum : unsigned int { PRM_SERVICES = 2, PRM_LAST_SCENE = 3, PRM_SELECTED_SCENE = 4, PRM_EDIT = 5, PRM_POINT = 6 };
    enum : unsigned char { FACTOR_SERVICE_PAGE = 34 };

    View_ToolBar(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_ToolBar() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    void notifyRecPlayHost(RecPlay::RECPLAY_CALLBACK_TYPE type) override;
    void notifySceneRefresh() override;

    unsigned int setMeterPos();
    unsigned int setMeterCategory(unsigned int point);
    unsigned int updateLastScene();
    unsigned int setSelectedScene(const JVariant& sceneName);
    unsigned int updateLayerService();
    unsigned int deleteTimer(int& timerId);
    unsigned int paintServiceOnState(QPainter& painter);
    unsigned int paintRecorder(QPainter& painter);
    unsigned int drawImage(QPainter& painter, unsigned int number, const char* suffix);
    unsigned int drawMeterMono(QPainter& painter, unsigned int level, int x);
    unsigned int drawMeterStereo(QPainter& painter, unsigned int level, int x);
    unsigned int paintClock(QPainter& painter, QColor& colour);
    unsigned int paintLoginUser(QPainter& painter);
    bool isActiveUserAccountView() const;

    // What the areas show, as painting works it out.
    static QString formatClock(unsigned int hour, unsigned int minute, unsigned int second, bool twelveHour);
    static QString formatLoad(int load);
    static QColor loadColor(int load);
    // The message the account area shows (an index of kMessages), or -1.
    int currentMessage() const;
    // The bar height of a level on a scale, and whether it lights the over mark.
    static int barHeight(const Widget_Meter::TableInfo& scale, unsigned int level);
    const QString& sceneText() const { return m_SceneText; }
    QTimeLine* sceneTimeLine() const { return m_SceneTimeLine; }
    const QVector<int>& meterPositions(unsigned int group) const { return m_Positions[group]; }
    unsigned int meterCategory(unsigned int group) const { return m_Categories[group]; }
    CPULoad* cpuLoad() const { return m_Load.get(); }
    int meterTimerId() const { return m_MeterTimer; }
    int accountTimerId() const { return m_AccountTimer; }
    int loadTimerId() const { return m_LoadTimer; }

signals:
    void updated();

public slots:
    void paintIgnore(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintScene(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintMeter(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintAccountAndMessage(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void stateChanged(UIWidgets::PAButton* pButton);
    void confirmStateChangeEvent(UIWidgets::PAButton* pButton, bool& returnConsumed);

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintMeterGroup(QPainter& painter, unsigned int group);
    bool isEditor() const;

    TavrinRecPlayFacade m_RecPlay;
    int m_AccountTimer;
    int m_MeterTimer;
    QString m_SceneText;
    QTimeLine* m_SceneTimeLine;
    UIWidgets::PAButton* m_MeterButton;
    UIWidgets::PAButton* m_AccountButton;
    QPixmap m_MeterMono;
    QPixmap m_MeterStereo;
    QPixmap m_OverMono;
    QPixmap m_OverStereo;
    Widget_Meter::TableInfo m_MonoScale;
    Widget_Meter::TableInfo m_StereoScale;
    QVector<int> m_Positions[6];
    unsigned int m_Categories[6];
    MMSFUNC::MMSAddress m_CurrentUser;
    MMSFUNC::MMSAddress m_UserName;
    MMSFUNC::MMSAddress m_TimeFormat;
    std::unique_ptr<CPULoad> m_Load;
    int m_LoadTimer;
};

}  // namespace TAVRIN

#endif
