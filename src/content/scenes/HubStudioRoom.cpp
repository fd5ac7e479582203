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
#include "engine/ui/Mask.h"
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

    // The room layer: a world canvas facing the resting camera that exactly fills its view,
    // so one of its units is one design pixel from there.
    eng::GameObject& room = hub.scene.create("StudioRoom", eng::TransformKind::Rect);
    auto& roomCanvas = room.add<eng::Canvas>();
    roomCanvas.setMode(eng::Canvas::Mode::World);
    roomCanvas.setSortingOrder(game::DepthLayer::orderFor(studio::kWallZ));
    room.rect().setSizeDelta(eng::Canvas::kReferenceResolution);
    room.transform().setLocalPosition(studio::kCameraPosition + studio::cameraForward() * studio::roomDistance());
    room.transform().setLocalEulerAngles(studio::kCameraRotation);
    float k = studio::roomUnitsPerPixel();
    room.transform().setLocalScale({k, k, k});
    eng::GameObject& decor = ui::fill(room, "decor");
    hub.roomParent = &decor;

    // The entrance door on the back wall: a frame round the street outside, and two leaves
    // that slide apart inside its opening.
    const float ds = studio::kDoorScale;
    eng::GameObject& door = ui::rect(room, "door", studio::kDoorBottom, {800 * ds, 860 * ds});
    door.rect().setPivot({0.5f, 0});
    door.add<eng::Image>("studio/door_frame").setRaycastTarget(false);
    eng::GameObject& opening = door.addChild("opening", eng::TransformKind::Rect);
    opening.rect().setAnchors({0.5f, 0}, {0.5f, 0});
    opening.rect().setSizeDelta({720 * ds, 800 * ds});
    opening.rect().setAnchoredPosition({0, 400 * ds});
    opening.add<eng::Mask>();
    // Each leaf is a little wider than half the opening, so the closed leaves overlap.
    const eng::Vec2 leafSize{360 * ds + 25, 800 * ds};
    auto leaf = [&](const char* name, const char* sprite, eng::Vec2 pivot, float closedX) -> eng::GameObject& {
        eng::GameObject& o = opening.addChild(name, eng::TransformKind::Rect);
        o.rect().setPivot(pivot);
        o.rect().setSizeDelta(leafSize);
        o.rect().setAnchoredPosition({closedX, 0});
        o.add<eng::Image>(sprite).setRaycastTarget(false);
        return o;
    };
    m.leftDoor = leaf("leftDoor", "studio/door_left", {1, 0.5f}, 25);
    m.rightDoor = leaf("rightDoor", "studio/door_right", {0, 0.5f}, -25);

    eng::GameObject& characters = hub.scene.create("characters");
    m.characterParent = characters;
    m.walkPrefabInstantiatedPosition = studio::doorStep();
    m.walkPrefabInstantiatedRotation = studio::kDoorStepRotation;
    m.walkPrefabDestinationPosition = studio::kStandPosition;
    m.walkPrefabDestinationScale = {studio::kCustomerScale, studio::kCustomerScale, studio::kCustomerScale};
    m.PrefabStartScale = m.walkPrefabDestinationScale;
    m.standPrefabInstantiatedPosition = studio::kStandPosition;
    m.standPrefabInstantiatedPosition_scale = m.walkPrefabDestinationScale;
    m.leavePosition = studio::kLeavePosition;
}

}  // namespace content::hub
