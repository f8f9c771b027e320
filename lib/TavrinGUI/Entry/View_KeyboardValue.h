// The numeric value keypads: one numeric parameter typed on the numeric
// keypad and handed to the parameter's own value expression on OK. The gain
// keypads follow the channel they were opened for and close when another
// one is selected; the others edit the address they were opened with.
#ifndef TAVRINGUI_ENTRY_VIEW_KEYBOARDVALUE_H
#define TAVRINGUI_ENTRY_VIEW_KEYBOARDVALUE_H

#include "FxAPI/EffectType.h"
#include "FxAPI/fxapi_FxModelAccess.h"
#include "ModelFramework/SimpleModelCore.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinGUI/Entry/View_AbstractIncoming.h"

namespace TAVRIN {

class View_KeyboardValue : public View_AbstractIncoming {
    Q_OBJECT
public:
    jerr_t eventRefresh() override;
    jerr_t eventOpened() override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;
    // Writes the typed text through the parameter's expression; 0x80000000
    // without an entry or for a text it cannot read.
    unsigned int setValue();
    Widget_LineEdit* entry() const { return m_lineEdit; }
    Widget_SoftKeyboard* keyboard() const { return m_softKeyboard; }

protected:
    View_KeyboardValue(UIWidgets::ViewInfo& info, QWidget* parent, const char* title, unsigned int slot);
    unsigned int onDone() override;
    unsigned int fillEntry();
    // The expression that turns the value into text and back: the
    // parameter's own unless a keypad works in a unit of its own.
    virtual const Expression::IExpression* entryExpression() const;
    // Whether the typed text holds a value to write: a number at its start.
    // Without one OK writes nothing.
    virtual bool holdsValue(const QString& typed) const;

    Widget_SoftKeyboard* m_softKeyboard;
    Widget_LineEdit* m_lineEdit;

private:
    unsigned int m_slot;
};

// Keypads of a parameter of the channel given in "_ChInfo".
class View_KeyboardChannelValue : public View_KeyboardValue {
    Q_OBJECT
public:
    static bool hasRequiredOptions(const QMap<QString, QVariant>& options);
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    const TavrinChInfo& chInfo() const { return m_chInfo; }

public slots:
    void softKeyCancel();

protected:
    View_KeyboardChannelValue(UIWidgets::ViewInfo& info, QWidget* parent, const char* title, const char* address);
    jerr_t takeOptions(const QMap<QString, QVariant>& options) override;

private:
    TavrinChInfo m_chInfo;
};

// Keypads of the parameter named in "_MMSAddress".
class View_KeyboardAddressValue : public View_KeyboardValue {
    Q_OBJECT
public:
    static bool hasRequiredOptions(const QMap<QString, QVariant>& options);

protected:
    View_KeyboardAddressValue(UIWidgets::ViewInfo& info, QWidget* parent, const char* title);
    jerr_t takeOptions(const QMap<QString, QVariant>& options) override;
};

class View_KeyboardInputGain : public View_KeyboardChannelValue {
    Q_OBJECT
public:
    View_KeyboardInputGain(UIWidgets::ViewInfo& info, QWidget* parent);
};

class View_KeyboardOutGain : public View_KeyboardChannelValue {
    Q_OBJECT
public:
    View_KeyboardOutGain(UIWidgets::ViewInfo& info, QWidget* parent);
};

class View_KeyboardAutoMixerWeight : public View_KeyboardAddressValue {
    Q_OBJECT
public:
    View_KeyboardAutoMixerWeight(UIWidgets::ViewInfo& info, QWidget* parent);
};

class View_KeyboardPFLTrim : public View_KeyboardAddressValue {
    Q_OBJECT
public:
    View_KeyboardPFLTrim(UIWidgets::ViewInfo& info, QWidget* parent);
};

class View_KeyboardRTAOffset : public View_KeyboardAddressValue {
    Q_OBJECT
public:
    View_KeyboardRTAOffset(UIWidgets::ViewInfo& info, QWidget* parent);
};

// A delay time in milliseconds, frames, metres or feet ("_Unit") of the
// parameter in "_MMSAddress"; with "_ChInfo" it follows that channel.
class View_KeyboardDelayTime : public View_KeyboardValue {
    Q_OBJECT
public:
    View_KeyboardDelayTime(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_KeyboardDelayTime() override;

    static bool hasRequiredOptions(const QMap<QString, QVariant>& options);
    // Binds the effect whose "$DelayL" and "$DelayR" the keypad edits: the
    // effect of the channel id (two ids to an effect) of a kind.
    unsigned int readyFXAccess(EffectType::KindEnum kind, unsigned int id);
    // Closes the keypad once the effect is no longer a single delay.
    unsigned int checkChangedEffectType();
    const FXAPI::FxModelAccess& fxModelAccess() const { return m_fxModelAccess; }
    // The expression of a unit text: frames, metres, feet, else milliseconds.
    static const Expression::IExpression* unitExpression(const QString& unit);
    jerr_t eventRefresh() override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    const TavrinChInfo& chInfo() const { return m_chInfo; }
    const QString& unit() const { return m_unit; }

public slots:
    void softKeyCancel();

protected:
    jerr_t takeOptions(const QMap<QString, QVariant>& options) override;
    const Expression::IExpression* entryExpression() const override;
    bool holdsValue(const QString& typed) const override;

private:
    unsigned int bindFxAccess();

    QString m_unit;
    TavrinChInfo m_chInfo;
    // The edited effect's own parameters, named by "$" addresses.
    ModelFramework::SimpleModelCore m_fxModelCore;
    FXAPI::FxModelAccess m_fxModelAccess;
    bool m_fxAccessBound = false;
};

}  // namespace TAVRIN

#endif
