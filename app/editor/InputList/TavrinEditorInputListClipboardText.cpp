// One channel as a text line on the clipboard: "icon:..,/name:..,/color:..,
// /patch:..,/48V:..,/hpf:..,/dca:1,0,0,0,0,0,0,0". Lines also arrive from
// other programs, so every item is checked before it is written.
#include "InputList/TavrinEditorInputListModel.h"

namespace TAVRIN {

namespace {

// Splitting at comma and slash together keeps the commas inside an item. "hpf:1,/dca:1,0" gives
// "hpf:1" and "dca:1,0", where a split at the comma alone would break up the assignments.
const QString kItemSeparator = QStringLiteral(",/");

// Limits which items of a line may touch a row. The check happens while parsing, so the questions
// and the writes both see the same reduced set.
bool scopeTakes(TavrinEditorInputListModel::LineScope scope, const QString& label)
{
    switch (scope) {
    case TavrinEditorInputListModel::LineFixedStereo:
        return label == QLatin1String("48V");
    case TavrinEditorInputListModel::LineRandomStereo:
        return label == QLatin1String("48V") || label == QLatin1String("name");
    default:
        return true;
    }
}

QVariant switchValue(const QString& value)
{
    // Only the number 1 switches on. Other numbers, an empty value and text that is no number
    // (read as 0) all switch off.
    return value.toUInt() == 1 ? QVariant(int(Qt::Checked)) : QVariant(int(Qt::Unchecked));
}

} // namespace

// Each item ends with a comma and the next starts with a slash, which together form the separator
// that parseLine splits at.
unsigned int TavrinEditorInputListModel::setChByteArrayData(int row, QByteArray& out)
{
    if (!out.isEmpty()) {
        out.clear();
    }
    QString text;
    text += QStringLiteral("icon:") + chIcon(row) + QLatin1Char(',');
    text += QStringLiteral("/name:") + chName(row) + QLatin1Char(',');
    text += QStringLiteral("/color:") + chColorName(row) + QLatin1Char(',');
    text += QStringLiteral("/patch:") + QString::number(chInputSelect(row)) + QLatin1Char(',');
    text += QStringLiteral("/48V:") + QString::number(chHa48V(row)) + QLatin1Char(',');
    text += QStringLiteral("/hpf:") + QString::number(chHpf(row)) + QLatin1Char(',');
    text += QStringLiteral("/dca:");
    for (unsigned int value : chDCA(row)) {
        text += QString::number(value) + QLatin1Char(',');
    }
    // Removes the comma after the last assignment. If chDCA gave no values, the colon goes
    // instead, and parseLine then skips the bare "dca".
    text.chop(1);
    out.append(text.toUtf8());
    return 0;
}

// Returns the usable items in line order, repeated labels included. Text without any usable item
// gives an empty list, not an error.
TavrinEditorInputListModel::LineItems TavrinEditorInputListModel::parseLine(const QString& text, LineScope scope)
{
    LineItems items;
    // A line longer than any this list writes is not a channel line.
    if (text.size() > kMaxLineLength) {
        return items;
    }
    for (const QString& part : text.split(kItemSeparator, Qt::KeepEmptyParts)) {
        const QStringList pieces = part.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        // A part needs exactly one colon. "hpf" alone gives one piece and "a:b:c" gives three, so
        // both are skipped without affecting the rest of the line.
        if (pieces.size() == 2 && scopeTakes(scope, pieces.at(0))) {
            items << qMakePair(pieces.at(0), pieces.at(1));
        }
    }
    return items;
}

// Writes the items one after the other. A setter's failure is ignored so that one refused item
// does not hold back the others, and unknown labels are passed over. The result is 0 for every
// valid row, even if nothing was written.
unsigned int TavrinEditorInputListModel::applyLine(int row, const QString& text, LineScope scope)
{
    if (!isRow(row)) {
        return kFailure;
    }
    for (const QPair<QString, QString>& item : parseLine(text, scope)) {
        const QString& label = item.first;
        const QString& value = item.second;
        if (label == QLatin1String("icon")) {
            (void)setChIcon(row, QVariant(value));
        } else if (label == QLatin1String("name")) {
            (void)setChName(row, QVariant(value));
        } else if (label == QLatin1String("color")) {
            (void)setColor(row, value);
        } else if (label == QLatin1String("patch")) {
            bool ok = false;
            // The number is checked before the cast, so text, negative numbers and values from
            // ChPatchNum up never become a ChPatch.
            const unsigned int source = value.toUInt(&ok, 10);
            if (ok && source < ChPatchNum) {
                (void)setInputSelect(row, static_cast<ChPatch>(source), QVariant(int(Qt::Checked)));
            }
        } else if (label == QLatin1String("48V")) {
            (void)setHa48V(row, switchValue(value));
        } else if (label == QLatin1String("hpf")) {
            (void)setHPF(row, switchValue(value));
        } else if (label == QLatin1String("dca")) {
            // Empty pieces are kept, so "1,,0" counts as three. A list of the wrong length is
            // dropped whole rather than applied in part.
            const QStringList pieces = value.split(QLatin1Char(','), Qt::KeepEmptyParts);
            // Only rows that have the eight assignments take them.
            if (pieces.size() == kDcaCount && m_chParams.at(row).dcaAssign.size() == kDcaCount) {
                for (int i = 0; i < kDcaCount; ++i) {
                    (void)setDCA(row, i, switchValue(pieces.at(i)));
                }
            }
        }
    }
    // One signal covers the whole row once all items are written.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1), QVector<int>());
    return 0;
}

// Asks whether applying the line would move the row to another source. It writes nothing, so it
// can run before consent.
bool TavrinEditorInputListModel::lineChangesSource(int row, const QString& text, LineScope scope) const
{
    if (!isRow(row) || !m_chParams.at(row).inputSelect.isValid()) {
        return false;
    }
    for (const QPair<QString, QString>& item : parseLine(text, scope)) {
        bool ok = false;
        const unsigned int source = item.second.toUInt(&ok, 10);
        // Counts only a valid source that differs from the current one and has a port on this row.
        // A line with the source already selected raises no question.
        if (item.first == QLatin1String("patch") && ok && source < ChPatchNum &&
            static_cast<int>(source) != chInputSelect(row) &&
            !inputSelectPort(static_cast<ChPatch>(source), index(row, 0)).isEmpty()) {
            return true;
        }
    }
    return false;
}

// True only if a "48V:1" item meets a head amp that is now off. If each valid one is already on,
// the line changes nothing and needs no consent.
bool TavrinEditorInputListModel::lineSwitchesPhantomOn(int row, const QString& text, LineScope scope) const
{
    if (!isRow(row)) {
        return false;
    }
    for (const QPair<QString, QString>& item : parseLine(text, scope)) {
        if (item.first == QLatin1String("48V") && item.second.toUInt() == 1) {
            // Whichever head amp the line leaves patched, it may switch on.
            const ChParams& params = m_chParams.at(row);
            if ((params.builtIn48V.isValid() && params.builtIn48V.valueUInt() == 0) ||
                (params.slot48V.isValid() && params.slot48V.valueUInt() == 0)) {
                return true;
            }
        }
    }
    return false;
}

// Gathers the risks of all lines into one question, so pasting many rows asks once. The three
// lists run in parallel, entry i of each describing the same row.
bool TavrinEditorInputListModel::confirmRiskyLines(const QList<int>& rows, const QStringList& lines,
                                                   const QList<LineScope>& scopes)
{
    QStringList sources;
    QStringList phantoms;
    for (int i = 0; i < rows.size() && i < lines.size() && i < scopes.size(); ++i) {
        const QString channel = chId(rows.at(i)).simplified();
        if (lineChangesSource(rows.at(i), lines.at(i), scopes.at(i))) {
            sources << channel;
        }
        if (lineSwitchesPhantomOn(rows.at(i), lines.at(i), scopes.at(i))) {
            phantoms << channel;
        }
    }
    // Nothing risky means no dialog, and the caller goes straight on.
    if (sources.isEmpty() && phantoms.isEmpty()) {
        return true;
    }
    QStringList parts;
    if (!sources.isEmpty()) {
        parts << QStringLiteral("Change Input Source ?\n") + sources.join(QStringLiteral(", "));
    }
    if (!phantoms.isEmpty()) {
        parts << QStringLiteral("+48V On ?\n") + phantoms.join(QStringLiteral(", "));
    }
    // A row can appear under both headings. Source changes on A and B with phantom power on B give
    // "Change Input Source ?", "A, B", "+48V On ?", "B" on four lines.
    return askConsent(parts.join(QStringLiteral("\n")));
}

unsigned int TavrinEditorInputListModel::setDataFromClipboard(int row, const QString& text)
{
    // Consent comes before the first write, so a refusal leaves the row as it was.
    if (!confirmRiskyLines({row}, {text}, {LineAll})) {
        return kFailure;
    }
    return applyLine(row, text, LineAll);
}

unsigned int TavrinEditorInputListModel::setDataFromClipboardToFixedStereo(int row, const QString& text)
{
    // The same scope goes to the question and to the write. A "patch" item is outside
    // LineFixedStereo, so it is neither asked about nor applied.
    if (!confirmRiskyLines({row}, {text}, {LineFixedStereo})) {
        return kFailure;
    }
    return applyLine(row, text, LineFixedStereo);
}

unsigned int TavrinEditorInputListModel::setDataFromClipboardToRandomStereo(int row, const QString& text)
{
    // Here the name is taken as well as the phantom switch, but only the switch can raise a
    // question.
    if (!confirmRiskyLines({row}, {text}, {LineRandomStereo})) {
        return kFailure;
    }
    return applyLine(row, text, LineRandomStereo);
}

} // namespace TAVRIN
