// The members of a DCA: the member module's thumbnail (an icon and, in the
// channel bars, the DCA's recall-safe state), the tall list of the channels
// assigned to the DCA with their colours and names, and one member channel
// as a thumbnail of its own that opens the channel view.
#ifndef TAVRINGUI_COMMON_WIDGET_MODULETHUMBMEMBER_H
#define TAVRINGUI_COMMON_WIDGET_MODULETHUMBMEMBER_H

#include <vector>

#include "FaderBank/faderbank_DCAChList.h"
#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"

namespace TAVRIN {

class Widget_ModuleThumbMember : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    enum : unsigned int { INDEX_SAFE_ON = 2, INDEX_SAFE_TARGET = 3 };

    Widget_ModuleThumbMember(QWidget* parent, bool withRecallSafe);

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int paintBody(QPainter& painter) const override;

    bool withRecallSafe() const { return m_withRecallSafe; }
    QString recallSafeImage() const;

private:
    bool m_withRecallSafe;
};

class Widget_ModuleThumbMemberList : public Widget_AbstractModuleThumb,
                                     public FaderBank::DCAChList::IDataChangeCallback {
    Q_OBJECT
public:
    static constexpr int kMaxRows = 29;

    explicit Widget_ModuleThumbMemberList(QWidget* parent);
    ~Widget_ModuleThumbMemberList() override;

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    unsigned int refreshCache() override;
    unsigned int paintBody(QPainter& painter) const override;
    // Called by the DCA list after it rebuilt its lists, outside its lock;
    // from another thread the update is queued to the widget's own.
    unsigned int notifyDataChange() override;

    unsigned int updateDCAMembers(bool force);
    const std::vector<TavrinChInfo>& members() const { return m_members; }

private:
    std::vector<TavrinChInfo> m_members;
};

class Widget_ModuleThumbMemberItem : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    explicit Widget_ModuleThumbMemberItem(QWidget* parent);

    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int attachModel();
    QString getName() const;
    QString getColor() const;
    unsigned int paintBody(QPainter& painter) const override;
    // The name fits the name area and is centred; otherwise left-aligned.
    bool nameCentred(const QString& name) const;

protected:
    void showEvent(QShowEvent*) override {}
};

}  // namespace TAVRIN

#endif
