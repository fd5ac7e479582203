// Where things stand in the studio room, in room units (y up, the camera looking along +z
// and a little down at the floor). A customer is about 1.9 units tall at the customer
// scale. The room itself (walls, floor, bench) is painted on a flat layer that faces the
// resting camera and exactly fills its view; it is placed so that the painted floor line of
// the back wall lies on the real floor at the wall, which keeps the walking customers'
// feet on the painted floor, and zooming in on a tattoo brings the whole room closer.
#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace content::studio {

inline constexpr float kFieldOfView = 60;
inline constexpr eng::Vec3 kCameraPosition{0, -0.72f, -3.8f};
inline constexpr float kCameraPitch = 6.8f;  // degrees, looking down
inline constexpr eng::Vec3 kCameraRotation{kCameraPitch, 0, 0};

inline constexpr float kFloorY = -2.171f;
inline constexpr float kCustomerScale = 5.3f;
// Body pictures are drawn in pixels; this is one pixel in the customer's own units.
inline constexpr float kBodyPixel = 0.36f / 1100.0f;

// The back wall stands at this depth; its painted floor line is this high on the screen.
inline constexpr float kWallZ = 2.0f;
inline constexpr float kWallFloorLine = -220;

inline float focalLength() { return 960.0f / std::tan(kFieldOfView * 0.5f * eng::kDeg2Rad); }
inline eng::Vec3 cameraForward() {
    float p = kCameraPitch * eng::kDeg2Rad;
    return {0, -std::sin(p), std::cos(p)};
}
// How far in front of the resting camera the room layer is: the depth of the floor line.
inline float roomDistance() {
    eng::Vec3 d = eng::Vec3{0, kFloorY, kWallZ} - kCameraPosition;
    return eng::Vec3::dot(d, cameraForward());
}
// Room units per design pixel on the room layer.
inline float roomUnitsPerPixel() { return roomDistance() / focalLength(); }

// The served customer and the customer waiting to be drawn stand here.
inline constexpr eng::Vec3 kStandPosition{0.15f, kFloorY, -0.57f};
// The door on the back wall, in design pixels of the room layer; a new customer waits
// behind it, facing into the room.
inline constexpr eng::Vec2 kDoorBottom{-150, kWallFloorLine};
inline constexpr float kDoorScale = 0.65f;  // of the door art (800 x 860, leaves 360 x 800)
inline eng::Vec3 doorStep() { return {kDoorBottom.x * roomUnitsPerPixel(), kFloorY, kWallZ + 0.2f}; }
inline constexpr eng::Vec3 kDoorStepRotation{0, 166, 0};
// Customers leave by the side of the room, out of the picture to the right.
inline constexpr eng::Vec3 kLeavePosition{4.0f, kFloorY, -0.2f};

// The camera backs off from a point of the body along its view to look at the tattoo.
inline constexpr float kZoomDistance = 1.2f;

}  // namespace content::studio
