// The back and forward list of the computer folders a page visited.
#ifndef APP_EDITOR_FILEMANAGER_TAVRINEDITORPATHHISTORY_H
#define APP_EDITOR_FILEMANAGER_TAVRINEDITORPATHHISTORY_H

#include <QStringList>

namespace TAVRIN {

class TavrinEditorPathHistory {
public:
    static constexpr unsigned int kNone = 0xFFFFFFFFu;

    // Makes path the current entry; forward entries are dropped. The
    // current entry itself again changes nothing, so that reporting the
    // folder reached by back or forward keeps the way forward.
    unsigned int addPath(const QString& path)
    {
        if (m_currentIndex != kNone) {
            if (m_pathList.at(static_cast<int>(m_currentIndex)) == path) {
                return 0;
            }
            while (static_cast<unsigned int>(m_pathList.size()) > m_currentIndex + 1) {
                m_pathList.removeLast();
            }
        }
        m_pathList.append(path);
        m_currentIndex = static_cast<unsigned int>(m_pathList.size() - 1);
        return 0;
    }
    QString currentItem() const
    {
        return m_currentIndex == kNone ? QString() : m_pathList.at(static_cast<int>(m_currentIndex));
    }
    unsigned int clear()
    {
        m_pathList.clear();
        m_currentIndex = kNone;
        return 0;
    }
    unsigned int goBack()
    {
        if (isEnableBack()) {
            --m_currentIndex;
        }
        return 0;
    }
    unsigned int goForward()
    {
        if (isEnableForward()) {
            ++m_currentIndex;
        }
        return 0;
    }
    bool isEnableBack() const { return m_currentIndex != kNone && m_currentIndex > 0; }
    bool isEnableForward() const
    {
        return m_currentIndex != kNone && m_currentIndex + 1 < static_cast<unsigned int>(m_pathList.size());
    }

private:
    QStringList m_pathList;
    unsigned int m_currentIndex = kNone;
};

} // namespace TAVRIN

#endif
