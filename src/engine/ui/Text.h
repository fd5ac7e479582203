// A UI label: a UTF-8 string rendered with the game's fonts into a texture of its own.
//
// The texture is rendered again only when something that changes its pixels changes: the
// string, font size, boldness, alignment, the colour's red/green/blue, the outline or
// shadow, or (when wrapping or best-fit is on) the rect's size. Alpha is applied when
// drawing, so fading a text costs nothing. Lines wrap within the rect's width at spaces,
// never inside a word (TextLayout.h). Best fit, on unless switched off, shrinks the font
// (down to minFontSize) until the text fits the rect, so a label given a box too small for
// its words gets smaller letters instead of running over its card. Texts do not take
// pointer hits by default (raycastTarget off), so a label never blocks its button.
//
//   auto& t = obj.add<eng::Text>("DAY 3", 64);
//   t.setAlignment(eng::Text::Align::MiddleCenter);
//   t.setOutline(eng::Color::black(), 3);
#pragma once

#include <string>

#include "engine/render/DynamicTexture.h"
#include "engine/ui/Graphic.h"

namespace eng {

class FontLibrary;

class Text : public Graphic {
public:
    enum class Align {
        UpperLeft, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight,
    };
    enum class Effect { None, Outline, Shadow };

    Text();
    explicit Text(std::string text, int fontSize = 40);

    const std::string& text() const { return text_; }
    void setText(std::string s);
    int fontSize() const { return fontSize_; }
    void setFontSize(int px);
    bool bold() const { return bold_; }
    void setBold(bool on);
    Align alignment() const { return align_; }
    void setAlignment(Align a);
    bool wrap() const { return wrap_; }
    void setWrap(bool on);
    bool bestFit() const { return bestFit_; }
    void setBestFit(bool on, int minFontSize = 12);
    int minFontSize() const { return minFontSize_; }
    void setColor(Color c) override;

    Effect effect() const { return effect_; }
    Color effectColor() const { return effectColor_; }
    // Outline: `width` px all round. Shadow: offset in design units (y up).
    void setOutline(Color c, int width = 2);
    void setShadow(Color c, Vec2 offset = {2, -2});
    void clearEffect();

    // The font size the texture was last rendered at (smaller than fontSize with best fit).
    int resolvedFontSize() const { return resolvedSize_; }
    // Width and height the text needs at fontSize, wrapped to the rect when wrapping.
    Vec2 preferredSize() const;
    // True when the text does not fit its rect even at the size it was rendered at (best
    // fit off, or the minimum font size reached); its words then run past the rect.
    bool overflows() const { return overflows_; }
    // Where the letters are drawn, in the rect's local space (renders first if needed);
    // empty for an empty text.
    Rect letterRect();
    // How many times the texture has been rendered (each change costs one, at most one per
    // frame).
    int renderCount() const { return renders_; }
    // Renders now if anything changed (drawing does this by itself).
    void rebuild();
    const DynamicTexture& texture() const { return texture_; }

    void draw(DrawContext& ctx) override;

    // The fonts every Text renders with; one shared library is made on first use unless
    // the app installs its own. The library must outlive the texts.
    static FontLibrary& fonts();
    static void setFonts(FontLibrary* library);

private:
    void touch() { dirty_ = true; }
    Vec2 rectSize() const;
    // Top-left corner of the letters inside the rect `r`, by the alignment.
    Vec2 letterOrigin(const Rect& r) const;

    std::string text_;
    int fontSize_ = 40;
    bool bold_ = false;
    Align align_ = Align::UpperLeft;
    bool wrap_ = true;
    bool bestFit_ = true;
    int minFontSize_ = 12;
    Effect effect_ = Effect::None;
    Color effectColor_ = Color::black();
    int outlineWidth_ = 2;
    Vec2 shadowOffset_{2, -2};

    bool dirty_ = true;
    Vec2 renderedFor_;  // the rect size the texture was rendered for
    int resolvedSize_ = 0;
    bool overflows_ = false;
    int renders_ = 0;
    DynamicTexture texture_;
    // Where the letters themselves sit inside the texture (past outline / shadow).
    Vec2 inset_, body_;
};

}  // namespace eng
