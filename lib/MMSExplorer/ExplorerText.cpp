/*
 * Writes and reads the drag data of a model node and takes apart the lines of a list file.
 * Decoding moves one shared position through three strings, then checks the names and compares the
 * depth with the path. List lines go through the same name and number checks, with an index after
 * each name. Both readers work on local copies and set the caller's variables only after the last
 * check, so a refused input leaves them as they were.
 */
#include "MMSExplorer/ExplorerText.h"

#include <QDataStream>
#include <QIODevice>
#include <QStringList>

namespace UI {

const char* const kModelNodeMime = "quorvel/modelnode";

QByteArray encodeModelNode(const QString& model, const QString& path, unsigned depth)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << model << path << QString::number(depth);
    return bytes;
}

namespace {

// One string of the stream's standard form: a 32-bit big-endian byte count
// and UTF-16 big-endian units. Read by hand so that a forged count never
// makes the reader allocate more than was received.
bool readString(const QByteArray& bytes, int& at, QString& out)
{
    if (bytes.size() - at < 4) {
        return false;
    }
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    const quint32 count = (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
    at += 4;
    // 0xFFFFFFFF is how the stream marks a null string, and an odd count cannot hold whole 16-bit
    // units. With 4 bytes left, a count of 6 is refused here.
    if (count == 0xFFFFFFFFu || (count & 1u) != 0 || count > static_cast<quint32>(bytes.size() - at)) {
        return false;
    }
    QString text;
    text.reserve(static_cast<int>(count / 2));
    for (quint32 i = 0; i < count; i += 2) {
        const unsigned char* u = reinterpret_cast<const unsigned char*>(bytes.constData()) + at + i;
        // High byte first: 0x00 0x41 gives "A".
        text.append(QChar(static_cast<ushort>((u[0] << 8) | u[1])));
    }
    at += static_cast<int>(count);
    out = text;
    return true;
}

// Refuses the characters that carry meaning in an address, ":" before an index and "/" between
// levels, as well as the backslash and control characters.
bool plainName(const QString& name)
{
    if (name.isEmpty()) {
        return false;
    }
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QLatin1Char(':') || c == QLatin1Char('/') ||
            c == QLatin1Char('\\')) {
            return false;
        }
    }
    return true;
}

bool decimal(const QString& text)
{
    // Nine digits at most keep the number within 32 bits: 999999999 fits, whereas ten digits could
    // overflow.
    if (text.isEmpty() || text.size() > 9) {
        return false;
    }
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool decodeModelNode(const QByteArray& bytes, QString& model, QString& path, unsigned& depth)
{
    int at = 0;
    QString m;
    QString p;
    QString d;
    // The order of the reads matters, since each starts where the one before stopped. The last
    // test refuses bytes left after the third string.
    if (!readString(bytes, at, m) || !readString(bytes, at, p) || !readString(bytes, at, d) || at != bytes.size()) {
        return false;
    }
    if (!plainName(m) || !decimal(d)) {
        return false;
    }
    const unsigned levels = d.toUInt();
    // Depth 0 goes only with an empty path. Otherwise the parts must match the depth: "A/B" needs
    // 2.
    if (levels == 0 ? !p.isEmpty() : static_cast<unsigned>(p.split(QLatin1Char('/')).size()) != levels) {
        return false;
    }
    for (const QString& name : p.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!plainName(name)) {
            return false;
        }
    }
    model = m;
    path = p;
    depth = levels;
    return true;
}

bool parseListLine(const QString& line, QString& model, QString& address)
{
    QString text = line;
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) {
        text.chop(1);
    }
    if (!text.startsWith(QLatin1Char('/'))) {
        return false;
    }
    // "/M/A:0/B:3" splits into "M", "A:0" and "B:3"; a line with a model name alone is refused.
    const QStringList parts = text.mid(1).split(QLatin1Char('/'));
    if (parts.size() < 2 || !plainName(parts[0])) {
        return false;
    }
    for (int i = 1; i < parts.size(); ++i) {
        const int colon = parts[i].indexOf(QLatin1Char(':'));
        // A colon position of -1 means no index and 0 means no name. "A:0:1" fails too, because
        // "0:1" is not decimal.
        if (colon <= 0 || !plainName(parts[i].left(colon)) || !decimal(parts[i].mid(colon + 1))) {
            return false;
        }
    }
    model = parts[0];
    address = QStringList(parts.mid(1)).join(QLatin1Char('/'));
    return true;
}

}  // namespace UI
