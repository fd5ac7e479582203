// The studio room of the hub: the perspective camera, the back wall as a world canvas that
// the decor styles are painted into, the entrance door on it, and the parent object the
// customers are created under.
#include "content/characters/StudioLayout.h"
#include "content/scenes/HubSceneParts.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/studio/CustomerBillboard.h"
#include "game/studio/mainMenu_zavrel.h"

namespace content::hub {

void buildStudioRoom(HubScene& hub) {
    game::mainMenu_zavrel& m = hub.menu;

    eng::GameObject& camObj = hub.scene.create("Main Camera");
    camObj.setTag("MainCamera");
    auto& cam = camObj.add<eng::Camera>();
    cam.setOrthographic(false);
    cam.setFieldOfView(studio::kFieldOfView);
    cam.setNearClipPlane(0.1f);
    cam.setBackgroundColor({0.96f, 0.86f, 0.88f, 1});
    camObj.transform().setLocalPosition(studio::kCameraPosition);
    camObj.transform().setLocalEulerAngles(studio::kCameraRotation);
    hub.camera = &cam;
    m.cameraObj = camObj;
    m.cameraDefaultPosition = studio::kCameraPosition;
    m.cameraDefaultRotation = studio::kCameraRotation;
    m.levelRotations = {studio::kCameraRotation};

    // The back wall: a world canvas that exactly fills the screen from the resting camera,
    // so one of its units is one design pixel there.
    eng::GameObject& wall = hub.scene.create("StudioRoom", eng::TransformKind::Rect);
    auto& wallCanvas = wall.add<eng::Canvas>();
    wallCanvas.setMode(eng::Canvas::Mode::World);
    wallCanvas.setSortingOrder(game::DepthLayer::orderFor(studio::kWallZ));
    wall.rect().setSizeDelta(eng::Canvas::kReferenceResolution);
    wall.transform().setLocalPosition({studio::kCameraPosition.x, studio::kCameraPosition.y, studio::kWallZ});
    float k = studio::wallUnitsPerPixel();
    wall.transform().setLocalScale({k, k, k});
    eng::GameObject& decor = ui::fill(wall, "decor");
    hub.roomParent = &decor;

    // The entrance door: two sliding leaves in front of a dark doorway.
    eng::GameObject& door = ui::rect(wall, "door", studio::kDoorCentre,
                                     {studio::kDoorLeafSize.x * 2 - 50, studio::kDoorLeafSize.y});
    auto& doorway = ui::fill(door, "doorway").add<eng::Image>();
    doorway.setColor({0.23f, 0.18f, 0.3f, 1});
    doorway.setRaycastTarget(false);
    auto leaf = [&](const char* name, const char* sprite, eng::Vec2 pivot, float closedX) -> eng::GameObject& {
        eng::GameObject& o = door.addChild(name, eng::TransformKind::Rect);
        o.rect().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        o.rect().setPivot(pivot);
        o.rect().setSizeDelta(studio::kDoorLeafSize);
        o.rect().setAnchoredPosition({closedX, 0});
        auto& img = o.add<eng::Image>(sprite);
        img.setRaycastTarget(false);
        return o;
    };
    m.leftDoor = leaf("leftDoor", "studio/door_left", {1, 0.5f}, 25);
    m.rightDoor = leaf("rightDoor", "studio/door_right", {0, 0.5f}, -25);

    eng::GameObject& characters = hub.scene.create("characters");
    m.characterParent = characters;
    m.walkPrefabInstantiatedPosition = studio::kDoorStep;
    m.walkPrefabInstantiatedRotation = studio::kDoorStepRotation;
    m.walkPrefabDestinationPosition = studio::kStandPosition;
    m.walkPrefabDestinationScale = {studio::kCustomerScale, studio::kCustomerScale, studio::kCustomerScale};
    m.PrefabStartScale = m.walkPrefabDestinationScale;
    m.standPrefabInstantiatedPosition = studio::kStandPosition;
    m.standPrefabInstantiatedPosition_scale = m.walkPrefabDestinationScale;
    m.leavePosition = studio::kLeavePosition;
}

}  // namespace content::hub
