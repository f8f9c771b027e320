// The GUI's watcher of the scene memory: the edit flag, the last and the
// selected scene, with callbacks on every change, and the title, comment and
// protection of single scenes from the two banks' lists.
#ifndef TAVRINGUI_TAVRINSCENEFACADE_H
#define TAVRINGUI_TAVRINSCENEFACADE_H

#include <string>
#include <vector>

#include "ModelFramework/IModelDataObserver.h"
#include "jlib/JVariant.h"

namespace ModelFramework {
class IModelData;
class IModelDataCollection;
}  // namespace ModelFramework
namespace MMSFUNC {
class ISceneList;
}

namespace TAVRIN {

// Bank A ("A"/"a") or B ("B"/"b") by the first character; null otherwise.
MMSFUNC::ISceneList* getSceneList(const std::string& sceneNumber);

class TavrinSceneFacade {
public:
    class ICallback {
    public:
        virtual ~ICallback() {}
        virtual void notifySceneRefresh() = 0;
    };

    class Cache : public ModelFramework::IModelDataObserver {
    public:
        Cache(TavrinSceneFacade& facade, ModelFramework::IModelDataCollection& collection, const char* address);
        ~Cache() override;
        unsigned int dataChanged(const ModelFramework::IModelData& data, unsigned int reason) override;
        const JVariant& dataCache() const { return m_value; }

    private:
        TavrinSceneFacade& m_facade;
        ModelFramework::IModelData* m_data;
        JVariant m_value;
    };

    static TavrinSceneFacade* getInstance();

    unsigned int initialize(ModelFramework::IModelDataCollection& collection);
    unsigned int finalize();
    unsigned int registCallback(ICallback& callback);
    unsigned int unregistCallback(ICallback& callback);
    unsigned int notify();
    unsigned int onRefresh() { return notify(); }

    std::string lastSceneNumber() const { return textOf(m_lastScene); }
    std::string selectedSceneNumber() const { return textOf(m_selectedScene); }
    bool editFlag() const;
    bool isValid(const std::string& sceneNumber) const;
    bool isLock(const std::string& sceneNumber) const;
    unsigned int sceneTitle(const std::string& sceneNumber, std::string& title) const;
    unsigned int sceneComment(const std::string& sceneNumber, std::string& comment) const;
    unsigned int getSceneParams(const std::string& sceneNumber, std::string& title, std::string& comment,
                                bool& protect) const;

    TavrinSceneFacade() = default;
    ~TavrinSceneFacade() { finalize(); }
    TavrinSceneFacade(const TavrinSceneFacade&) = delete;
    TavrinSceneFacade& operator=(const TavrinSceneFacade&) = delete;

private:
    static std::string textOf(const Cache* cache);
    // One scene attribute ("Info/Title" ...); false when it cannot be read.
    static bool readInfo(const std::string& sceneNumber, const char* name, JVariant& value);

    std::vector<ICallback*> m_callbacks;
    ModelFramework::IModelDataCollection* m_collection = nullptr;
    Cache* m_editFlag = nullptr;
    Cache* m_lastScene = nullptr;
    Cache* m_selectedScene = nullptr;
};

}  // namespace TAVRIN

#endif
