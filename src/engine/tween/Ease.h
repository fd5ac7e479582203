// Easing curves by their standard names. The default curve of every tween is out-quad.
#pragma once

#include <optional>
#include <string_view>

namespace eng {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

constexpr Ease kDefaultEase = Ease::OutQuad;

// t in [0, 1]; back and elastic curves overshoot outside [0, 1] on purpose.
float evaluateEase(Ease e, float t);
// Accepts "linear", "out-back", "OutBack", "outBack", "easeOutBack", "in-out-quad", ...
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace eng
