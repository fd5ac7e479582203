// The studio's customers as data (assets/data/customers.json): each customer's art, the
// body points of its front picture (in picture pixels from the feet, y up) with the bare
// skin's width and the limb's lean there, the bone its tattoo goes on, its poses and its
// voice-over.
//
// A table that is missing or malformed is logged and one built-in customer stands in, so
// the studio always has someone to serve.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace content {

struct CustomerLook {
    struct BodyPart {
        eng::Vec2 at;
        float width = 0;
        float tilt = 0;  // degrees, counter-clockwise
    };
    // The bones a tattoo canvas can hang on, in this order.
    static constexpr std::array<const char*, 5> kBones{"neck", "shoulder", "upperArm", "forearm", "calf"};

    std::string art;  // pictures art + "_front", "_back", "_happy", "_mouth_open", ...
    eng::Vec2 mouth;
    std::array<BodyPart, 5> bones;  // by kBones
    std::string tattooBone;         // where this customer wants the tattoo
    int voice = -1;                 // mumble seed, -1 = no voice-over
    int poseToPlay = 0;
    std::vector<float> poses;       // Y angles; 180 faces the camera

    const BodyPart& bone(const std::string& name) const;
};

class CustomerTable {
public:
    static const std::vector<CustomerLook>& current();
    // Replaces the table in use; false (with a log line) when the file cannot be used, in
    // which case the built-in customer stands in.
    static bool loadFrom(const std::string& path);
    static std::vector<CustomerLook> builtIn();
    static bool parse(const std::string& json, std::vector<CustomerLook>& out, std::string& error);
};

}  // namespace content
