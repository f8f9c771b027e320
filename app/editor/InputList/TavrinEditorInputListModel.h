// The common base of the input list's three table models: one row per
// channel, held as accessors of the list's parameter layer; cells read
// through the cell-data strategy of the row's channel kind; check cells,
// port texts, fonts and sizes; the writers behind every editable cell; the
// text line of a whole channel on the clipboard; and the confirmation
// signal that the window answers.
#ifndef APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTMODEL_H
#define APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTMODEL_H

#include <QAbstractTableModel>
#include <QBrush>
#include <QFont>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QVector>
#include <QSize>
#include <QString>

#include "InputList/PeelParameterFacade.h"
#include "TavrinCore/TavrinChInfo.h"

namespace TAVRIN {

enum ColumnType : unsigned int {
    ColumnNone = 0,
    ColumnChId,
    ColumnIcon,
    ColumnName,
    ColumnColor,
    ColumnPatch,
    ColumnHa48V,
    ColumnHpf,
    ColumnDca,
    ColumnOmniOut,
    ColumnSlot
};

enum ChColor : unsigned int {
    ChColorPurple = 0,
    ChColorPink,
    ChColorRed,
    ChColorOrange,
    ChColorYellow,
    ChColorBlue,
    ChColorSkyBlue,
    ChColorGreen,
    ChColorOff,
    ChColorNum = 9
};

enum ChPatch : unsigned int { ChPatchInput = 0, ChPatchUsb, ChPatchSlot, ChPatchNum };

// One row of the channel icon list: what the list shows, and the value the
// icon parameter stores.
struct InputListIconRow {
    const char* label;
    const char* value;
};
const InputListIconRow* inputListIcons(int& count);
// The small picture of an icon value; empty for a value not in the list.
QString inputListIconPath(const QString& value);
bool isInputListIcon(const QString& value);

class TavrinEditorInputListModel : public QAbstractTableModel, public PEEL::IParameterObserver {
    Q_OBJECT
public:
    static constexpr unsigned int kFailure = 0x80000000u;
    static constexpr int kDcaCount = 8;
    static constexpr int kOmniOutCount = 16;
    // A channel line longer than this is not one this list wrote.
    static constexpr int kMaxLineLength = 1024;

    struct ChParams {
        PEEL::ParameterAccessor name;
        PEEL::ParameterAccessor icon;
        PEEL::ParameterAccessor color;
        PEEL::ParameterAccessor inputSelect;
        PEEL::ParameterAccessor builtIn48V;
        PEEL::ParameterAccessor slot48V;
        PEEL::ParameterAccessor hpf;
        TavrinChInfo chInfo;
        QList<PEEL::ParameterAccessor> dcaAssign;

        bool hasAccessor(const PEEL::ParameterAccessor& changed) const;
    };

    // Which items of a channel line a paste applies.
    enum LineScope : unsigned int { LineAll = 0, LineFixedStereo = 1, LineRandomStereo = 2 };

    class CellData {
    public:
        virtual ~CellData() {}
        virtual QVariant chIdData(const TavrinEditorInputListModel& model, int role, int row, int sub) const;
        virtual QVariant nameData(const TavrinEditorInputListModel& model, int role, int row, int sub) const;
        virtual QVariant iconData(const TavrinEditorInputListModel& model, int role, int row, int sub) const;
        virtual QVariant colorData(const TavrinEditorInputListModel& model, int role, int row, int sub) const;
        virtual QVariant patchData(const TavrinEditorInputListModel& model, int role, int row, int sub) const;
        virtual QVariant ha48VData(const TavrinEditorInputListModel& model, int role, int row, int sub) const;
        virtual QVariant hpfData(const TavrinEditorInputListModel& model, int role, int row, int sub) const;
        virtual QVariant dcaData(const TavrinEditorInputListModel& model, int role, int row, int sub) const;
        virtual QVariant omniOutData(const TavrinEditorInputListModel& model, int role, int row, int sub) const;
        virtual QVariant slotData(const TavrinEditorInputListModel& model, int role, int row, int sub) const;
        virtual Qt::ItemFlags itemFlags(const TavrinEditorInputListModel& model, const QModelIndex& index) const;
    };
    class InputCellData : public CellData {
    public:
        QVariant patchData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
        QVariant ha48VData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
        QVariant hpfData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
    };
    class StInCellData : public InputCellData {
    public:
        QVariant patchData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
        QVariant ha48VData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
        QVariant hpfData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
    };
    class FxCellData : public CellData {
    public:
        QVariant patchData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
        QVariant ha48VData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
        QVariant hpfData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
    };
    class MonitorCellData : public CellData {
    public:
        QVariant nameData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
        QVariant iconData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
        QVariant colorData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
        QVariant slotData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
        Qt::ItemFlags itemFlags(const TavrinEditorInputListModel& model, const QModelIndex& index) const override;
    };
    class AuxCellData : public CellData {};
    class StereoCellData : public CellData {};
    class MatrixCellData : public CellData {};
    class MonoCellData : public CellData {};
    class DCACellData : public CellData {};
    class HeaderData : public CellData {
    public:
        QVariant chIdData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
        QVariant nameData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
        QVariant iconData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
        QVariant colorData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
        QVariant patchData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
        QVariant ha48VData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
        QVariant hpfData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
        QVariant dcaData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
        QVariant omniOutData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;
        QVariant slotData(const TavrinEditorInputListModel& model, int role, int row, int sub) const override;

    private:
        QVariant header(const TavrinEditorInputListModel& model, int role, ColumnType type, const QVariant& display,
                        int alignment, const QVariant& background) const;
    };

    explicit TavrinEditorInputListModel(QObject* parent);
    ~TavrinEditorInputListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    unsigned int onValueChanged(PEEL::ParameterAccessor changed) override = 0;
    virtual unsigned int setDefault(const QModelIndex& index);
    virtual unsigned int copyCh(const QModelIndex& destination, const QModelIndex& source);
    virtual unsigned int setChByteArrayData(int row, QByteArray& out);
    // Each applies one channel line as read from the clipboard; the text
    // may come from another program and is checked item by item.
    virtual unsigned int setDataFromClipboard(int row, const QString& text);
    virtual unsigned int setDataFromClipboardToFixedStereo(int row, const QString& text);
    virtual unsigned int setDataFromClipboardToRandomStereo(int row, const QString& text);
    virtual unsigned int initSubScribe() = 0;
    virtual unsigned int initAccessorCache() = 0;
    virtual ColumnType columnType(int column) const = 0;
    // The strategy's operation for the cell's column type and sub-index.
    virtual QVariant cellData(const QModelIndex& index, int role, const CellData& strategy) const;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The column's place inside its group of columns of one type.
    int subIndex(int column) const;

    // Applies a line whose source and phantom-power changes were already
    // agreed to (or that has none).
    unsigned int applyLine(int row, const QString& text, LineScope scope);
    // What a line would change that needs the user's consent first.
    bool lineChangesSource(int row, const QString& text, LineScope scope) const;
    bool lineSwitchesPhantomOn(int row, const QString& text, LineScope scope) const;
    // Asks once (dataWillBeChanged) for the risky changes of the listed
    // rows' lines; true when there is nothing to ask or the user agreed.
    bool confirmRiskyLines(const QList<int>& rows, const QStringList& lines, const QList<LineScope>& scopes);

    const CellData& cellDataStrategy(int category) const;

    const TavrinChInfo& chInfo(const QModelIndex& index) const;
    QString chId(int row) const;
    int chIndexRow(const QString& id) const;
    void emitDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    QString chName(int row) const;
    QString chIcon(int row) const;
    QString chColorName(int row) const;
    QString chColorCode(int row) const;
    int chInputSelect(int row) const;
    int chHa48V(int row) const;
    int chHpf(int row) const;
    QList<unsigned int> chDCA(int row) const;

    int colorStatus(int row, ChColor colour) const;
    int patchStatus(int row, ChPatch source) const;
    int ha48VStatus(int row) const;
    int hpfStatus(int row) const;
    int DCAStatus(int row, int dca) const;
    int OMNIOUTStatus(int row, int port) const;
    unsigned int isOMNIOUTAssign(bool& assigned, int port) const;
    bool isHAControllOFF() const;
    bool isConnectedMachineContainsHA(int row) const;
    static int slotInputPort(const TavrinChInfo& ch);
    // The other rows fed by the same built-in head amp (ports some console
    // models share between two channels).
    QList<int> sharedHeadAmpRows(int row) const;

    static QString colorName(ChColor colour);
    static QString colorCode(ChColor colour);
    static bool isColorName(const QString& text);
    static QBrush colorBrush(ChColor colour);
    static QString patchName(ChPatch source);

    QString inputSelectPort(ChPatch source, const QModelIndex& index) const;
    QString inputPortNumber(const QModelIndex& index, int productType) const;
    QString usbPortNumber(const QModelIndex& index, int productType) const;
    QString slotPortNumber(const QModelIndex& index, int productType) const;
    static QString inputPortText(const TavrinChInfo& ch, int productType);
    // Zero-based built-in port of an input channel; -1 for none.
    static int inputPortNumberOn(const TavrinChInfo& ch, int productType);

    unsigned int setChIcon(int row, const QVariant& value);
    unsigned int setChName(int row, const QVariant& value);
    unsigned int setColor(int row, ChColor colour, const QVariant& value);
    unsigned int setColor(int row, const QString& text);
    unsigned int setInputSelect(int row, ChPatch source, const QVariant& value);
    unsigned int setHa48V(int row, const QVariant& value);
    unsigned int setHPF(int row, const QVariant& value);
    unsigned int setDCA(int row, int dca, const QVariant& value);
    unsigned int setOMNIOUT(int row, int port, const QVariant& value);

    // The UTF-8 bytes of a name cut to at most 8 at a character boundary;
    // empty with ok false for text that Latin-1 cannot hold.
    static QByteArray nameBytes(const QString& text, bool* ok);

    static const QFont& contentsFont(ColumnType type);
    static const QFont& headerBaseFont(ColumnType type);
    static const QFont& headerTitleFont(ColumnType type);
    static QSize contentsSize(ColumnType type);
    static int contentsHeight();
    static int headerHeight();
    static const QFont& circleFont();
    static QFont& inputListFont(int pointSize);
    static const QString& checkCircle(bool checked);
    static const QString& sharedMark();

signals:
    void dataWillBeChanged(bool& checked, const QString& message);

protected:
    bool isRow(int row) const { return row >= 0 && row < m_chParams.size(); }
    // One run of columns of one type, first to last inclusive.
    struct ColumnRange {
        int first;
        int last;
        ColumnType type;
    };
    static ColumnType columnTypeIn(const ColumnRange* ranges, int count, int column);
    // Writes an icon, name or colour cell; false for other columns.
    bool writeLabelCell(const QModelIndex& index, const QVariant& value);
    // The strategy's operation named after the column type.
    QVariant byColumnType(const CellData& data, ColumnType type, int role, int row, int sub) const;
    // Emits the question; true only when a receiver agreed.
    bool askConsent(const QString& message);
    unsigned int writeSwitch(PEEL::ParameterAccessor& accessor, const QVariant& value);
    // Rows whose record holds the changed accessor, in row order.
    QList<int> rowsHolding(const PEEL::ParameterAccessor& changed) const;

    QList<ChParams> m_chParams;
    QList<PEEL::ParameterAccessor> m_omniOut;

private:
    typedef QList<QPair<QString, QString>> LineItems;
    static LineItems parseLine(const QString& text, LineScope scope);
    int subIndexOf(int column) const;
    PEEL::ParameterAccessor& phantomTarget(int row);

    CellData m_cellData;
    InputCellData m_inputCellData;
    StInCellData m_stInCellData;
    FxCellData m_fxCellData;
    AuxCellData m_auxCellData;
    StereoCellData m_stereoCellData;
    MatrixCellData m_matrixCellData;
    MonoCellData m_monoCellData;
    MonitorCellData m_monitorCellData;
    DCACellData m_dcaCellData;

protected:
    HeaderData m_headerData;

private:
    PEEL::ParameterAccessor m_noAccessor;
    mutable PEEL::ParameterAccessor m_haControl;
    mutable PEEL::ParameterAccessor m_haEnable;
    // subIndex of each column, filled on first use.
    mutable QVector<int> m_subIndices;
};

} // namespace TAVRIN

#endif
