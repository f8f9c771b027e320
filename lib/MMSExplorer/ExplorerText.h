// What the explorer reads from outside: the node drag data and the lines of
// a list file. Both are checked before anything is made of them.
#ifndef MMSEXPLORER_EXPLORERTEXT_H
#define MMSEXPLORER_EXPLORERTEXT_H

#include <QByteArray>
#include <QString>

namespace UI {

extern const char* const kModelNodeMime;  // "quorvel/modelnode"

// Three strings in a data stream's standard form: model name, node path
// (names joined by "/", no indices) and depth as decimal text.
QByteArray encodeModelNode(const QString& model, const QString& path, unsigned depth);
// false for data that is not exactly that: a string length beyond the bytes
// received, odd or null, a depth that is not decimal or does not match the
// path, or bytes left over.
bool decodeModelNode(const QByteArray& bytes, QString& model, QString& path, unsigned& depth);

// A list file line (its line end already taken or not): true when it is an
// absolute parameter address "/Model/Name:0/Name:3", giving the model name
// and the address below it ("Name:0/Name:3").
bool parseListLine(const QString& line, QString& model, QString& address);

}  // namespace UI

#endif
