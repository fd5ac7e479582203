// The studio's customers: templates "Tatto Characters/0" .. registered with eng::Resources.
//
// A customer is a flat, layered figure seen through the hub's perspective camera:
//
//   customer_N          characterData, Animator (idle, walk, leave, happy_*), DepthLayer,
//    |                  voice-over source; its local Y angle is the customer's turn
//    +- turn            CustomerBillboard: shows the turn as a narrowing front or the back
//        +- body        scaled so one unit is one picture pixel; the animator moves it
//            +- figure, happyFigure   the front / back and the cheering pictures
//            +- front   parts seen only from the front: mouth (lip animation), the bones
//                       (neck, shoulder, upperArm, forearm, calf) the tattoo canvas hangs on
//                       +- tattooCanvas   world canvas: the tattoo object with the stencils
//                                         of every main, flag and small tattoo
#pragma once

#include <string>
#include <vector>

namespace content {

// The animator states a customer template has, for the hub's controllers.
inline constexpr const char* kCustomerIdle = "idle";
inline constexpr const char* kCustomerWalk = "walk";
inline constexpr const char* kCustomerLeave = "leave";
const std::vector<std::string>& customerHappyStates();

// Pictures on a customer's tattoo canvas (the stencils, a served tattoo) are this many
// canvas units across; the canvas is scaled to the body part.
inline constexpr float kTattooCanvasSide = 150;

int customerCount();
// Registers every customer template (once; later calls do nothing).
void registerCustomerTemplates();

}  // namespace content
