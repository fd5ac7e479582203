/*
 * Builds small pieces of interface for the shop screens from the helpers in UiBuilder, adding the
 * result under the parent it is given. Sprite names go through art first where a drawing may be
 * absent, so the widgets get a name that can be shown. The functions keep no state of their own;
 * they return a reference to the part a caller may want to change later, or nothing for the
 * titles.
 */
#include "content/shops/ShopArt.h"

#include <filesystem>

#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/assets/AtlasCache.h"
#include "engine/platform/DataPaths.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::shops {

std::string art(const std::string& name, const std::string& fallback) {
    // The atlas knows every sprite there is to draw; a browser, which gets the art baked,
    // has no SVG sources to look for.
    if (eng::RenderSystem* rs = eng::RenderSystem::current(); rs && rs->atlas())
        return rs->atlas()->find(name) ? name : fallback;
    // With an error code the file check returns false instead of throwing, so an unreadable or
    // absent assets folder ends in the fallback name.
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(eng::DataPaths::get().assets) / (name + ".svg"), ec) ? name
                                                                                                          : fallback;
}

eng::Button& quietButton(eng::GameObject& parent, std::string name, const std::string& sprite, eng::Vec2 pos,
                         eng::Vec2 size, std::function<void()> onClick, const std::string& label, eng::Vec2 anchor) {
    eng::GameObject& obj = ui::rect(parent, std::move(name), pos, size, anchor);
    obj.add<eng::Image>(sprite).setType(eng::Image::Type::Sliced);
    auto& b = obj.add<eng::Button>();
    b.setPressScale(0.94f);
    if (onClick) b.addListener(std::move(onClick));
    if (!label.empty()) {
        // The label scales with the button: a size of 420 by 120 gives font size 43 (43.2 cut to
        // an int) in a box of 380 by 96, raised by 4.8.
        auto& t = ui::text(obj, "label", label, static_cast<int>(size.y * 0.36f), {0, size.y * 0.04f},
                           {size.x - 40, size.y * 0.8f}, palette::white, true);
        t.setOutline(eng::Color{0, 0, 0, 0.25f}, 3);
        t.setBestFit(true, 18);
    }
    return b;
}

eng::Text& priceTag(eng::GameObject& parent, std::string name, eng::Vec2 pos, float width, int amount) {
    eng::GameObject& tag = ui::rect(parent, std::move(name), pos, {width, 76});
    auto& bg = tag.add<eng::Image>(art("studio/price_tag", "ui/cash_box"));
    bg.setType(eng::Image::Type::Sliced);
    bg.setRaycastTarget(false);
    // The icon's centre stays 44 in from the left edge at any width. For a width of 200 that is x
    // = -56, and the amount gets a box 100 wide.
    ui::image(tag, "cashIcon", "ui/cash", {-width * 0.5f + 44, 2}, {70, 50});
    auto& t = ui::text(tag, "amount", std::to_string(amount), 40, {28, 2}, {width - 100, 64}, palette::white, true);
    t.setBestFit(true, 18);
    return t;
}

eng::GameObject& padlock(eng::GameObject& parent, std::string name, float iconSize, const std::string& shape) {
    eng::GameObject& veil = ui::fill(parent, std::move(name));
    auto& dim = veil.add<eng::Image>(shape.empty() ? "ui/white" : shape);
    // A sprite named by the caller is sliced so its corners keep their form when stretched; the
    // plain white default has no corners to keep.
    if (!shape.empty()) dim.setType(eng::Image::Type::Sliced);
    dim.setColor(eng::Color{0.17f, 0.13f, 0.25f, 0.45f});
    dim.setRaycastTarget(false);
    ui::image(veil, "padlock", "ui/icon_lock", {0, 10}, {iconSize, iconSize});
    return veil;
}

void ribbonTitle(eng::GameObject& parent, const std::string& title, eng::Vec2 pos, float width) {
    ui::image(parent, "ribbon", "ui/panel_header_ribbon", pos, {width, width * 160 / 700});
    ui::text(parent, "title", title, 60, {pos.x, pos.y + 8}, {width * 0.75f, 100}, palette::white)
        .setOutline(eng::Color{0, 0, 0, 0.3f}, 3);
}

void panelTitle(eng::GameObject& parent, const std::string& title) {
    // The settings button ends 150 px from the left edge and the wallet starts 344 px from
    // the right edge (1080 wide): the ribbon is centred in what is left, with a margin.
    constexpr float kLeft = 150, kRight = 1080 - 344, kMargin = 16;
    constexpr float kWidth = kRight - kLeft - 2 * kMargin;
    // The gap runs from 150 to 736, so the ribbon is 554 wide. Its middle, 443 from the left edge,
    // becomes -97 once 540, half the screen width, is taken off for the centred coordinates.
    ribbonTitle(parent, title, {(kLeft + kRight) * 0.5f - 540, 830}, kWidth);
}

}  // namespace content::shops
