// A component that gathers everything drawn in its subtree into one sort layer.
//
// Derive a component from it as well as from Component (a Canvas does):
//
//   class Canvas : public eng::Component, public eng::SortingGroup {
//       int sortingOrder() const override { return order_; }
//       bool overlay() const override { return mode_ == Mode::Overlay; }
//   };
//
// The layer is placed by (overlay, sortingOrder): world layers and loose world renderers
// interleave by order, then every overlay layer is drawn on top. Inside a layer the
// renderers keep hierarchy order, except that a renderer's own sortingOrder lifts it
// within the layer. A nested group starts a layer of its own with its own order and mode.
// Overlay layers are drawn in design space without the camera; world layers go through
// the camera. Only an enabled component on an active object counts.
#pragma once

namespace eng {

class SortingGroup {
public:
    virtual ~SortingGroup() = default;
    virtual int sortingOrder() const = 0;
    virtual bool overlay() const = 0;
};

}  // namespace eng
