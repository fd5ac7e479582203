/*
 * Turns a label's string and style into a texture and places that texture in the label's rect.
 * Setters drop values equal to the stored ones and otherwise mark the texture dirty, so several
 * changes between two draws cost one render. rebuild() does the work: it lays out the lines,
 * renders the letters, composes the outline or shadow, and records in body_ and inset_ how large
 * the letters are and where they sit in the texture. Drawing and letterRect() call it before
 * letterOrigin(), which reads body_.
 */
#include "engine/ui/Text.h"

#include "engine/ui/TextOutline.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FontLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/TextLayout.h"

namespace eng {

namespace {

FontLibrary* installedFonts = nullptr;

// Both helpers rely on Align being declared row by row, three to a row: MiddleRight is 5, so
// column 5 % 3 = 2 and row 5 / 3 = 1. Reordering the enum breaks them.
int column(Text::Align a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int row(Text::Align a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

}  // namespace

FontLibrary& Text::fonts() {
    if (installedFonts) return *installedFonts;
    // Made once and never freed: texts may be drawn until the very end of the run, and
    // the font library must not be torn down after SDL_ttf has been shut.
    static FontLibrary* shared = new FontLibrary();
    return *shared;
}

// The pointer is kept, not owned; passing null goes back to the shared library. Labels already
// rendered keep their pixels until their next rebuild.
void Text::setFonts(FontLibrary* library) { installedFonts = library; }

Text::Text() { raycastTarget_ = false; }

Text::Text(std::string text, int fontSize) : text_(std::move(text)), fontSize_(std::max(1, fontSize)) {
    raycastTarget_ = false;
}

void Text::setText(std::string s) {
    if (s == text_) return;
    text_ = std::move(s);
    touch();
}

void Text::setFontSize(int px) {
    px = std::max(1, px);
    if (px == fontSize_) return;
    fontSize_ = px;
    touch();
}

void Text::setBold(bool on) {
    if (on == bold_) return;
    bold_ = on;
    touch();
}

void Text::setAlignment(Align a) {
    if (a == align_) return;
    align_ = a;
    touch();
}

void Text::setWrap(bool on) {
    if (on == wrap_) return;
    wrap_ = on;
    touch();
}

void Text::setBestFit(bool on, int minFontSize) {
    minFontSize = std::max(1, minFontSize);
    if (on == bestFit_ && minFontSize == minFontSize_) return;
    bestFit_ = on;
    minFontSize_ = minFontSize;
    touch();
}

void Text::setColor(Color c) {
    // The letters are rendered in the colour; alpha is left to drawing.
    if (c.r != color_.r || c.g != color_.g || c.b != color_.b) touch();
    // Stored only after the comparison above, which needs the old colour.
    color_ = c;
}

void Text::setOutline(Color c, int width) {
    width = std::max(1, width);
    // The effect kind is part of the test because outline and shadow share effectColor_: switching
    // from one to the other with the same colour must still render.
    if (effect_ == Effect::Outline && c == effectColor_ && width == outlineWidth_) return;
    effect_ = Effect::Outline;
    effectColor_ = c;
    outlineWidth_ = width;
    touch();
}

void Text::setShadow(Color c, Vec2 offset) {
    if (effect_ == Effect::Shadow && c == effectColor_ && offset == shadowOffset_) return;
    effect_ = Effect::Shadow;
    effectColor_ = c;
    shadowOffset_ = offset;
    touch();
}

void Text::clearEffect() {
    if (effect_ == Effect::None) return;
    effect_ = Effect::None;
    touch();
}

Vec2 Text::rectSize() const {
    RectTransform* rt = gameObject().rectTransform();
    return rt ? rt->size() : Vec2{};
}

Vec2 Text::preferredSize() const {
    if (text_.empty()) return {};
    Vec2 box = rectSize();
    FontMeasure m(fonts(), bold_);
    // The zero height leaves the box unbounded downwards, and shrinking is off, so the result is
    // the need at the full fontSize_ even when best fit draws smaller.
    return layOutText(text_, {box.x, 0}, fontSize_, fontSize_, wrap_, false, m).size;
}

void Text::rebuild() {
    Vec2 box = rectSize();
    bool sizeMatters = wrap_ || bestFit_;
    if (!dirty_ && (!sizeMatters || box == renderedFor_)) return;
    // Cleared before the early returns below, so an empty string or an empty render is not tried
    // again on every frame.
    dirty_ = false;
    renderedFor_ = box;
    ++renders_;
    inset_ = {};
    body_ = {};
    resolvedSize_ = fontSize_;
    overflows_ = false;
    if (text_.empty()) {
        texture_.set(Bitmap());
        return;
    }
    FontMeasure m(fonts(), bold_);
    TextLayout layout = layOutText(text_, box, fontSize_, minFontSize_, wrap_, bestFit_, m);
    resolvedSize_ = layout.fontSize;
    overflows_ = !layout.fits;
    // The lines are broken here, so the renderer only breaks at the '\n's between them.
    const std::string lines = layout.joined();
    FontLibrary& f = fonts();
    int align = column(align_);
    // Rendered opaque whatever the alpha of color_, since draw() applies that alpha; using it here
    // too would fade the text twice.
    Bitmap letters = f.renderTextWrapped(lines, resolvedSize_, color_.withAlpha(1), bold_, 0, align);
    if (letters.empty()) {
        texture_.set(Bitmap());
        return;
    }
    body_ = {static_cast<float>(letters.width), static_cast<float>(letters.height)};
    if (effect_ == Effect::None) {
        texture_.set(std::move(letters));
        return;
    }
    // Same lines, size and alignment as the letters, so the two bitmaps line up pixel for pixel
    // when blended at related offsets.
    Bitmap shape = f.renderTextWrapped(lines, resolvedSize_, effectColor_, bold_, 0, align);
    if (effect_ == Effect::Outline) {
        int w = outlineWidth_;
        // The letter shape stamped around a disc of radius w, the letters on top.
        Bitmap out = textOutline(shape, w);
        out.blend(letters, w, w);
        inset_ = {static_cast<float>(w), static_cast<float>(w)};
        texture_.set(std::move(out));
        return;
    }
    // Shadow; the texture runs y down, the offset y up.
    int dx = static_cast<int>(std::lround(shadowOffset_.x));
    // The bitmap grows by the offset, and whichever layer lies further left or up starts at 0. For
    // an offset of {-3, 4}, dx = -3 and dy = -4: the shadow goes to (0, 0), the letters to (3, 4),
    // and inset_ becomes {3, 4}.
    int dy = static_cast<int>(std::lround(-shadowOffset_.y));
    Bitmap out(letters.width + std::abs(dx), letters.height + std::abs(dy));
    out.blend(shape, std::max(dx, 0), std::max(dy, 0));
    out.blend(letters, std::max(-dx, 0), std::max(-dy, 0));
    inset_ = {static_cast<float>(std::max(-dx, 0)), static_cast<float>(std::max(-dy, 0))};
    texture_.set(std::move(out));
}

Vec2 Text::letterOrigin(const Rect& r) const {
    int col = column(align_), rw = row(align_);
    float left = col == 0 ? r.x : col == 1 ? r.x + (r.w - body_.x) * 0.5f : r.x + r.w - body_.x;
    // y runs up, so the top edge is r.y + r.h. In a rect at y 0 with height 100, letters 40 high
    // get a middle top of (100 + 40) / 2 = 70, leaving 30 above and below.
    float top = rw == 0 ? r.y + r.h : rw == 1 ? r.y + (r.h + body_.y) * 0.5f : r.y + body_.y;
    return {left, top};
}

Rect Text::letterRect() {
    RectTransform* rt = gameObject().rectTransform();
    if (!rt) return {};
    rebuild();
    if (body_.x <= 0 || body_.y <= 0) return {};
    Vec2 topLeft = letterOrigin(rt->rect());
    return {topLeft.x, topLeft.y - body_.y, body_.x, body_.y};
}

void Text::draw(DrawContext& ctx) {
    RectTransform* rt = gameObject().rectTransform();
    if (!rt || !canvas()) return;
    // The red, green and blue of color_ are already in the pixels, so only the tint's are passed
    // on; the two alphas multiply.
    Color c{tint_.r, tint_.g, tint_.b, color_.a * tint_.a};
    if (c.a <= 0) return;  // an invisible text waits to be rendered until it shows
    rebuild();
    if (texture_.bitmap().empty()) return;
    // Place the letters by the alignment, then the texture around them.
    Vec2 origin = letterOrigin(rt->rect());
    // Moving the texture left and up by the inset keeps the letters in place when an effect is
    // added or removed.
    Vec2 at{origin.x - inset_.x, origin.y + inset_.y};
    Vec2 size{static_cast<float>(texture_.width()), static_cast<float>(texture_.height())};
    ctx.drawBitmap(texture_, rt->localToWorld() * Mat4::translation({at, 0}), size, {0, 1}, c);
}

}  // namespace eng
