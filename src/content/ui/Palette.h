// The game's colours, shared by every screen.
#pragma once

#include "engine/core/Math.h"

namespace content::palette {

// Components are red, green, blue and alpha from 0 to 1. The whole palette is opaque; code that
// needs a see-through colour writes its own.
inline constexpr eng::Color pink{1.0f, 0.36f, 0.54f, 1};
inline constexpr eng::Color purple{0.42f, 0.24f, 0.88f, 1};
inline constexpr eng::Color violet{0.61f, 0.42f, 1.0f, 1};
inline constexpr eng::Color teal{0.12f, 0.78f, 0.76f, 1};
inline constexpr eng::Color yellow{1.0f, 0.79f, 0.24f, 1};
inline constexpr eng::Color orange{1.0f, 0.54f, 0.24f, 1};
inline constexpr eng::Color green{0.22f, 0.78f, 0.44f, 1};
inline constexpr eng::Color red{1.0f, 0.30f, 0.30f, 1};
// The padlock veil in ShopArt.cpp repeats these three components with its own alpha, so a change
// here does not reach it.
inline constexpr eng::Color ink{0.17f, 0.13f, 0.25f, 1};
inline constexpr eng::Color cream{1.0f, 0.96f, 0.90f, 1};
inline constexpr eng::Color white{1, 1, 1, 1};

}  // namespace content::palette
