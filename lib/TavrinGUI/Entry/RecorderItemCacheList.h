// Stand-in for the recorder views' item list until they are built: the
// process-wide list of the recorder's current folder, its signals, and the
// rename and new-folder requests to the recorder host. No list exists until
// one is installed (the editor runs no recorder host).
#ifndef TAVRINGUI_ENTRY_RECORDERITEMCACHELIST_H
#define TAVRINGUI_ENTRY_RECORDERITEMCACHELIST_H

#include <QObject>
#include <QString>

namespace TAVRIN {

class RecorderItemCacheList : public QObject {
    Q_OBJECT
public:
    ~RecorderItemCacheList() override;

    // The list of the running recorder; null without one.
    static RecorderItemCacheList* getInstancePtr();
    static void setInstancePtr(RecorderItemCacheList* list);

    // Requests to the host: 0 when sent; 0x80000000 while another request
    // is pending, while the transport runs, without a host or when the host
    // refuses.
    virtual unsigned int changeFileName(const char* oldName, const char* newName) = 0;
    virtual unsigned int makeDir(const char* name) = 0;
    // Position of the entry of the current folder with that name, or -1.
    virtual int getFileIndex(const QString& name, Qt::CaseSensitivity cs = Qt::CaseSensitive) const = 0;

signals:
    void blinkRecPrepare(bool isStartblink);
    void notifyRecPlay(int type);
};

}  // namespace TAVRIN

#endif
