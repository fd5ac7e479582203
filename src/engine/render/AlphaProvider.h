// A component that fades its whole subtree: the render system multiplies the alpha of
// everything drawn below it (including its own object) by groupAlpha(); nested providers
// multiply. A CanvasGroup derives from it:
//
//   class CanvasGroup : public eng::Component, public eng::AlphaProvider {
//       float groupAlpha() const override { return alpha_; }
//   };
//
// Only an enabled component on an active object counts.
#pragma once

namespace eng {

class AlphaProvider {
public:
    virtual ~AlphaProvider() = default;
    virtual float groupAlpha() const = 0;
};

}  // namespace eng
