// Scene names, loaded by exactly these names.
#pragma once

namespace game::scenes {

inline constexpr const char* Splash = "Splash";
// The string shares no word with the constant, so use Hub rather than retyping it.
inline constexpr const char* Hub = "3D characters";
inline constexpr const char* Gameplay = "GameplayScene";
inline constexpr const char* Loading = "LoadingScene";
inline constexpr const char* MixEmojie = "MixEmojie";
inline constexpr const char* MixEmojieFindMatch = "MixEmojieFindMatch";
inline constexpr const char* PuzzleEmoji = "PuzzleEmoji";
inline constexpr const char* LevelSelection = "LevelSelection";

// Scenes beside the flow above, reached from the command line (--scene) or from each other:
// the intro cut scene before the level selection, the emoji puzzles' logo splash and a
// bare splash that goes straight into drawing.
inline constexpr const char* CutScene = "CutScene";
inline constexpr const char* LogoSplash = "LogoSplash";
inline constexpr const char* DrawSplash = "DrawSplash";

// Repeats the constants above by hand, so a scene added there must be added here too.
inline constexpr const char* all[] = {Splash, Hub, Gameplay, Loading, MixEmojie, MixEmojieFindMatch, PuzzleEmoji, LevelSelection};

}  // namespace game::scenes
