// Stand-ins for the drawing scene's parts (content/scenes/GameplaySceneParts.h) that are not
// linked into a program. They are weak: a part's own definition replaces them, and since
// this library comes after the content library on the link line, the part is found first.
namespace eng {
class GameObject;
}
namespace content {
struct GameplaySceneContext;
[[gnu::weak]] void buildGameplayTools(GameplaySceneContext&) {}
[[gnu::weak]] void buildColorButtonLock(GameplaySceneContext&, eng::GameObject&, int) {}
[[gnu::weak]] void buildLevelCompleteScreen(GameplaySceneContext&) {}
}  // namespace content
