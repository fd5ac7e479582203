// The decor store of the studio hub and the studio's decor: the wall, floor and table
// styles, the store panel with its option list and the three style lists, and the change
// effects (a fill sweep with particles and a sound, the camera background following the
// wall).
//
// The chosen styles are stored at once ("selectedWall", "selectedFloor", "selectedTable")
// and applied again, without animation or sound, whenever the hub starts (getStoreInfo).
// Style 0 is the studio's basic style and has no applied mark.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/shop/HubHooks.h"

namespace eng {
class AudioSource;
class Camera;
class CanvasGroup;
class Image;
class ParticleSystem;
}  // namespace eng

namespace game {

class storeTupleData;

class decorStoreController : public eng::Component {
public:
    static inline eng::Ref<decorStoreController> instance;

    HubHooks hub;
    // ---- the studio's decor ----
    std::vector<eng::Ref<eng::Image>> walls, floors;  // filled images, by style
    std::vector<eng::Ref<eng::Image>> walls_selected, floors_selected, tables_selected;  // entries may be empty
    std::vector<eng::Ref<eng::GameObject>> tables;
    eng::Ref<eng::GameObject> tableParentObj, tableObject;
    std::vector<eng::Color> colorsAccoringToWall;
    eng::Ref<eng::Camera> cameraColor;
    eng::Ref<eng::ParticleSystem> wallChangingParticles, floorChangingParticles, tableChangingParticles;
    eng::Ref<eng::AudioSource> fillingSOund;
    // ---- the store panel ----
    eng::Ref<eng::GameObject> storeSelectionPanel;  // with a canvas group
    eng::Ref<eng::GameObject> optionsPanel, wallPanel, floorPanel, tablePanel;
    eng::Ref<eng::GameObject> tickBtn_scroller, storeCloseBtn, backBtn_scroller;
    eng::Ref<eng::Image> fadeScreen;
    std::vector<eng::Ref<storeTupleData>> rows;

    // Panel positions (anchored y).
    float panelOpenY = 881.6f, panelClosedY = 842.3f;
    float listShownY = -90, listHiddenY = -590, optionsShownY = 0, optionsHiddenY = -590;
    float tableGroupShownY = 936, tableGroupHiddenY = 918.23f;
    float wallParticlesY = -602, wallParticlesRestY = 82.57f;
    float floorParticlesY = -1287, floorParticlesRestY = -545.42f;
    float tableHolderY = 936.5f;

    // ---- run time ----
    bool isStoreInfoStart = false;

    void awake() override;
    void start() override;

    void storeBtnFun();
    void showStorePanel();
    void wallSelectionFun();
    void floorSelectionFun();
    void tableSelectionFun();
    void scrollerTickBtnFun();
    void closeStorePanelBG_Fun();
    void wallBtnsFun(int wall_index);
    void floorBtnsFun(int floor_index);
    void tableBtnFun(int table_index);
    void getStoreInfo();
    void disableAllWallsSelected();
    void disableAllFloorsSelected();
    void disableAllTablesSelected();
    void disableAllTables();

    bool isOpen() const { return open_; }

private:
    eng::CanvasGroup* panelGroup() const;
    void setPanelInput(bool on);
    void slideList(eng::GameObject* list);
    void playFilling();
    void showAppliedMark(std::vector<eng::Ref<eng::Image>>& marks, int i, bool animate);
    void raiseLayer(eng::Image* layer);
    void fillWithEffect(eng::Image* layer, float fillSeconds, eng::ParticleSystem* particles, float effectY,
                        float restY, std::function<void()> after);
    bool sfxOn() const;
    int clampStyle(int i, size_t count, const char* what) const;
    bool open_ = false;
};

}  // namespace game
