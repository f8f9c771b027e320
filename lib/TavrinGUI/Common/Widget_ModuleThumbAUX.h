// What an input-side channel sends to every AUX bus: one bar per mono and
// stereo AUX in the bus colour, a marker at the send level, a green dot for
// a pre-fader send and a yellow marker at the nominal level. A post-fader
// bar shows send plus fader plus the assigned DCAs.
#ifndef TAVRINGUI_COMMON_WIDGET_MODULETHUMBAUX_H
#define TAVRINGUI_COMMON_WIDGET_MODULETHUMBAUX_H

#include <QColor>
#include <QMap>
#include <QPixmap>
#include <QRect>
#include <QVector>

#include <initializer_list>
#include <memory>
#include <utility>

#include "Expression/PrmAttribute.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"

namespace TAVRIN {

class Widget_ModuleThumbAUX : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    enum Slot : unsigned int {
        SLOT_MIX_LEVEL = 0,
        SLOT_STMIX_LEVEL,
        SLOT_MIX_PRE,
        SLOT_STMIX_PRE,
        SLOT_DCA_LEVEL,
        SLOT_FADER,
        SLOT_MIX_COLOR,
        SLOT_STMIX_COLOR,
        SLOT_MIX_ON,
        SLOT_STMIX_ON,
        SLOT_DCA_ASSIGN,
        SLOT_NUM
    };
    struct _AuxMeterDrawInfo {
        int barWidth;
        int sendPos;
        bool isOn;
        bool isPre;
    };
    struct AuxMeterInfo {
        QRect dotRect;
        QRect meterRect;
        int category;
        unsigned int busIndex;
        unsigned int sendLevelSlot;
        unsigned int faderSlot;
        unsigned int preSlot;
        unsigned int dcaLevelSlot;
        unsigned int colorSlot;
        unsigned int onSlot;
        unsigned int dcaAssignSlot;
        _AuxMeterDrawInfo drawInfo;
    };
    typedef QMap<unsigned int, unsigned int> IndexMap;

    explicit Widget_ModuleThumbAUX(QWidget* parent);
    ~Widget_ModuleThumbAUX() override;

    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int paintBody(QPainter& painter) const override;

    AuxMeterInfo* appendMeterInfo(int category, unsigned int busIndex);
    const QVector<AuxMeterInfo*>& meterInfos() const { return m_meterInfoVect; }
    bool isBound() const { return m_isPrmBound; }
    // The arrays the thumbnail reads, for the channel kind it was bound to.
    const QString& boundArrays() const { return m_boundArrays; }
    // 0x80000000 for a row whose send level or pre switch cannot be read
    // (no such send, a channel the model lacks): drawn as an empty row.
    unsigned int getMeterDrawInfo(const AuxMeterInfo* info, _AuxMeterDrawInfo& out) const;
    unsigned int drawMeter(QPainter& painter, const AuxMeterInfo* info) const;

    // An invalid value when the slot has no address, the channel is none of
    // the model's or an index is out of range, so no other element is read
    // in its place.
    JVariant getPrmVal(unsigned int slot, const IndexMap& indices) const;
    JVariant getPrmVal(unsigned int slot, const IndexMap& indices, int width, int& pos) const;
    double getSendLevelVal(unsigned int slot, unsigned int bus, int width, int& pos) const;
    int getPreFaderVal(unsigned int slot, unsigned int bus) const;
    int getFaderVal(unsigned int slot, int width, int& pos) const;
    int getDCAVal(unsigned int levelSlot, unsigned int assignSlot) const;
    bool isFaderOn(unsigned int slot, unsigned int bus) const;
    bool isNominalValue(unsigned int slot) const;
    QColor getChColor(unsigned int slot, unsigned int bus) const;
    unsigned int channelIndex() const;

private:
    // The readers' own lookups: indices in ascending level order, without
    // building a map for each of the values a meter row reads as it paints.
    typedef std::pair<unsigned int, unsigned int> Index;
    JVariant valueAt(unsigned int slot, const Index* indices, size_t count) const;
    JVariant valueAt(unsigned int slot, std::initializer_list<Index> indices) const
    {
        return valueAt(slot, indices.begin(), indices.size());
    }
    JVariant withPosition(unsigned int slot, const JVariant& value, int width, int& pos) const;
    // A value of the channel's send to a bus.
    JVariant sendValue(unsigned int slot, unsigned int bus) const;
    // What a post-fader send adds to its level, the same for every bus: the
    // channel's fader and its DCAs; read once for all the rows of a paint.
    struct PostFader {
        bool read = false;
        unsigned int faderSlot = 0;
        unsigned int dcaLevelSlot = 0;
        unsigned int dcaAssignSlot = 0;
        int offset = 0;
        bool hasFader = false;
        Expression::PrmAttribute attribute;
    };
    const PostFader& postFader(const AuxMeterInfo& info, PostFader& post) const;
    unsigned int meterDrawInfo(const AuxMeterInfo* info, _AuxMeterDrawInfo& out, PostFader& post) const;
    unsigned int drawMeter(QPainter& painter, const AuxMeterInfo* info, PostFader& post) const;

    unsigned int DisposeMeterInfoVect();
    unsigned int DisposeMMSAdrsList();
    unsigned int bind(const TavrinChInfo& chInfo);

    QPixmap m_background;
    int m_prmIndex[SLOT_NUM];
    bool m_isPrmBound;
    QString m_boundArrays;
    QVector<AuxMeterInfo*> m_meterInfoVect;
    MMSFUNC::FieldCollectionForZQ m_fieldCollection;
    QList<MMSFUNC::MMSAddress*> m_mmsAdrsList;
};

}  // namespace TAVRIN

#endif
