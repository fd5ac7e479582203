/*
 * Each helper creates a named child object with a rect transform, adds its component and returns a
 * reference to the object or component, so callers can adjust it further. Placement runs through
 * rect(), and through fill() for parts that stretch with their parent; the picture, label and
 * button helpers build on these two. The two button helpers also attach a press scale, a click
 * sound and a bounce, so buttons made here react alike.
 */
#include "content/ui/UiBuilder.h"

#include "content/ui/ButtonFeel.h"
#include "content/ui/Palette.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/settings/ButtonClickSound.h"

namespace content::ui {

eng::GameObject& canvas(eng::Scene& scene, std::string name, int order) {
    eng::GameObject& obj = scene.create(std::move(name), eng::TransformKind::Rect);
    obj.add<eng::Canvas>().setSortingOrder(order);
    return obj;
}

eng::GameObject& canvasUnder(eng::GameObject& parent, std::string name, int order) {
    eng::GameObject& obj = parent.addChild(std::move(name), eng::TransformKind::Rect);
    auto& c = obj.add<eng::Canvas>();
    c.setSortingOrder(order);
    return obj;
}

eng::GameObject& rect(eng::GameObject& parent, std::string name, eng::Vec2 pos, eng::Vec2 size, eng::Vec2 anchor) {
    eng::GameObject& obj = parent.addChild(std::move(name), eng::TransformKind::Rect);
    eng::RectTransform& rt = obj.rect();
    // Both anchors and the pivot get the same point, so the rect keeps a fixed size and `pos` is
    // measured between matching corners. With kTopRight and a pos of (-24, -24), the rect's top
    // right corner sits 24 units in from the parent's top right corner.
    rt.setAnchors(anchor, anchor);
    rt.setPivot(anchor);
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(pos);
    return obj;
}

eng::GameObject& fill(eng::GameObject& parent, std::string name) {
    eng::GameObject& obj = parent.addChild(std::move(name), eng::TransformKind::Rect);
    obj.rect().stretchToParent();
    return obj;
}

eng::Image& image(eng::GameObject& parent, std::string name, const std::string& sprite, eng::Vec2 pos, eng::Vec2 size,
                  eng::Vec2 anchor) {
    auto& img = rect(parent, std::move(name), pos, size, anchor).add<eng::Image>(sprite);
    img.setPreserveAspect(true);
    img.setRaycastTarget(false);
    return img;
}

eng::Image& sliced(eng::GameObject& parent, std::string name, const std::string& sprite, eng::Vec2 pos, eng::Vec2 size,
                   eng::Vec2 anchor) {
    auto& img = rect(parent, std::move(name), pos, size, anchor).add<eng::Image>(sprite);
    img.setType(eng::Image::Type::Sliced);
    img.setRaycastTarget(false);
    return img;
}

eng::Image& block(eng::GameObject& parent, std::string name, eng::Color color) {
    // Unlike image() and sliced(), this leaves the raycast setting at the component's default.
    auto& img = fill(parent, std::move(name)).add<eng::Image>();
    img.setColor(color);
    return img;
}

eng::Text& text(eng::GameObject& parent, std::string name, const std::string& str, int px, eng::Vec2 pos,
                eng::Vec2 size, eng::Color color, bool bold, eng::Text::Align align, eng::Vec2 anchor) {
    auto& t = rect(parent, std::move(name), pos, size, anchor).add<eng::Text>(str, px);
    t.setColor(color);
    t.setBold(bold);
    t.setAlignment(align);
    t.setRaycastTarget(false);
    return t;
}

eng::Button& button(eng::GameObject& parent, std::string name, const std::string& sprite, eng::Vec2 pos,
                    eng::Vec2 size, std::function<void()> onClick, const std::string& label, eng::Vec2 anchor) {
    eng::GameObject& obj = rect(parent, std::move(name), pos, size, anchor);
    auto& img = obj.add<eng::Image>(sprite);
    img.setType(eng::Image::Type::Sliced);
    auto& b = obj.add<eng::Button>();
    b.setPressScale(0.94f);
    // An empty callback is not registered; such a button still gets its sound and bounce, and a
    // listener can be added later through the returned reference.
    if (onClick) b.addListener(std::move(onClick));
    obj.add<game::ButtonClickSound>();
    clickBounce(obj);
    if (!label.empty()) {
        // Label metrics follow the button height: at 120 units high the text starts at 50 px (50.4
        // cut to an int), in a box 96 high raised by 4.8. The box is 40 units narrower than the
        // button, 20 on each side.
        auto& t = text(obj, "label", label, static_cast<int>(size.y * 0.42f), {0, size.y * 0.04f},
                       {size.x - 40, size.y * 0.8f}, palette::white, true);
        t.setOutline(eng::Color{0, 0, 0, 0.25f}, 3);
        t.setBestFit(true, 18);
    }
    return b;
}

eng::Button& iconButton(eng::GameObject& parent, std::string name, const std::string& roundSprite,
                        const std::string& icon, eng::Vec2 pos, float size, std::function<void()> onClick,
                        eng::Vec2 anchor) {
    // One `size` serves for both sides, and the face keeps its aspect instead of being sliced. At
    // size 100 the icon is 62 units wide and raised by 4.
    eng::GameObject& obj = rect(parent, std::move(name), pos, {size, size}, anchor);
    obj.add<eng::Image>(roundSprite).setPreserveAspect(true);
    auto& b = obj.add<eng::Button>();
    b.setPressScale(0.92f);
    if (onClick) b.addListener(std::move(onClick));
    obj.add<game::ButtonClickSound>();
    clickBounce(obj);
    // Round faces sit slightly above the sprite's centre (the shadow is below).
    image(obj, "icon", icon, {0, size * 0.04f}, {size * 0.62f, size * 0.62f});
    return b;
}

}  // namespace content::ui
