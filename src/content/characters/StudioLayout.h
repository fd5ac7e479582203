// Where things stand in the studio room, in room units (y up, the camera looking along +z).
// A customer is about 1.9 units tall at the customer scale; the back wall is a flat,
// painted layer that exactly fills the screen from the camera's resting place, so the
// painted floor and the walking customers line up, and zooming in on a tattoo brings the
// whole room closer.
#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace content::studio {

inline constexpr float kFieldOfView = 60;
inline constexpr eng::Vec3 kCameraPosition{0, -0.9f, -3.6f};
inline constexpr eng::Vec3 kCameraRotation{0, 0, 0};

// The back wall (with the door) and the room canvas painted on it.
inline constexpr float kWallZ = 2.5f;
inline float focalLength() { return 960.0f / std::tan(kFieldOfView * 0.5f * eng::kDeg2Rad); }
// Room units per design pixel on the wall, seen from the camera's resting place.
inline float wallUnitsPerPixel() { return (kWallZ - kCameraPosition.z) / focalLength(); }

inline constexpr float kFloorY = -2.171f;
inline constexpr float kCustomerScale = 5.3f;
// Body pictures are drawn in pixels; this is one pixel in the customer's own units.
inline constexpr float kBodyPixel = 0.36f / 1100.0f;

// The served customer and the customer waiting to be drawn stand here.
inline constexpr eng::Vec3 kStandPosition{0.15f, kFloorY, -0.57f};
// A new customer waits behind the door, a step behind the wall, facing into the room.
inline constexpr eng::Vec3 kDoorStep{-1.14f, kFloorY, 2.7f};
inline constexpr eng::Vec3 kDoorStepRotation{0, 158, 0};
// The door on the wall, in wall pixels (design pixels at the camera's resting place).
inline constexpr eng::Vec2 kDoorCentre{-300, -36};
inline constexpr eng::Vec2 kDoorLeafSize{170, 620};
// Customers leave by the side of the room, out of the picture to the right.
inline constexpr eng::Vec3 kLeavePosition{4.0f, kFloorY, -0.2f};

// The camera in front of a point of a customer's body, close enough to fill the screen
// with the tattoo.
inline constexpr float kZoomDistance = 1.15f;

}  // namespace content::studio
