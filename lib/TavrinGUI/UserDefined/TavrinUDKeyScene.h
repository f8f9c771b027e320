// The scene key: stepping, storing and recalling the selected scene, the
// next stored one, or one fixed scene (a short press recalls, a hold stores).
#ifndef TAVRINGUI_USERDEFINED_TAVRINUDKEYSCENE_H
#define TAVRINGUI_USERDEFINED_TAVRINUDKEYSCENE_H

#include <string>

#include "TavrinGUI/Scene/SceneItemCacheList.h"
#include "TavrinGUI/TavrinSceneFacade.h"
#include "TavrinGUI/UserDefined/TavrinUDKey.h"

namespace MMSFUNC {
class ISceneList;
class ListItemHandle;
}  // namespace MMSFUNC

namespace TAVRIN {

class TavrinUDKeyScene : public TavrinUDKey, public TavrinSceneFacade::ICallback {
public:
    enum { TYPE_INC = 0, TYPE_DEC, TYPE_STORE, TYPE_RECALL, TYPE_INC_RECALL, TYPE_DEC_RECALL, TYPE_DIRECT };
    typedef SceneItemCacheList::Bank Bank;

    TavrinUDKeyScene(const UIWidgets::PanelId& id, unsigned int type);
    ~TavrinUDKeyScene() override;
    // Lights a direct key from its scene once it can read its Parameter2.
    unsigned int initialize() override;
    unsigned int press() override;
    unsigned int hold() override;
    unsigned int release() override;
    void notifySceneRefresh() override { (void)setLEDCondition(); }
    unsigned int setLEDCondition();

    std::string generateSceneNoStr(Bank bank, unsigned int number) const;
    unsigned int getSceneNoFromStr(const char* text, Bank& bank, unsigned int& number) const;
    bool isValidSceneNo(const char* text) const;
    unsigned int lastSceneNo(Bank& bank, unsigned int& number) const;
    // 0x80000000 when the selected scene's text names no scene.
    unsigned int selectedSceneNo(Bank& bank, unsigned int& number) const;
    unsigned int setSelectedSceneNo(Bank bank, unsigned int number);
    MMSFUNC::ListItemHandle searchSceneByNumber(MMSFUNC::ISceneList& list, const std::string& number) const;

    unsigned int incDec(bool up);
    unsigned int store();
    unsigned int recall();
    unsigned int incDecRecall(bool up);
    unsigned int directRecall();
    unsigned int directRecallStore();

private:
    static MMSFUNC::ISceneList* listOf(Bank bank);
    static bool permitted(unsigned int right, Bank bank);
    std::string textOf(const char* address) const;
    unsigned int recallNow(MMSFUNC::ISceneList& list, const MMSFUNC::ListItemHandle& handle, Bank bank,
                           unsigned int number);
    // Recalls a scene by its number text, or asks first when the preference says so.
    unsigned int recallScene(Bank bank, unsigned int number, const std::string& text);
    // Raises the read-only message for a protected scene.
    static bool isProtected(MMSFUNC::ISceneList& list, const MMSFUNC::ListItemHandle& handle, const std::string& text);
    unsigned int confirmRecall(Bank bank, const MMSFUNC::ListItemHandle& handle, const std::string& number);

    bool m_held = false;
    bool m_registered = false;
};

}  // namespace TAVRIN

#endif
