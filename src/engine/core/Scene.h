// Scenes: trees of objects loaded one at a time by name, plus a persistent scene for the
// objects marked to survive loads.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // A new root object of this scene.
    GameObject& create(std::string name, TransformKind kind = TransformKind::Plain);
    GameObject& root() { return *root_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return root_->children(); }
    // First object with this name (depth first, inactive ones included).
    GameObject* find(std::string_view name) const;

private:
    std::string name_;
    std::unique_ptr<GameObject> root_;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    // The content registers every scene by name once at start-up.
    static void registerScene(const std::string& name, Builder builder);
    static bool hasScene(std::string_view name);
    static std::vector<std::string> registeredScenes();

    // Loads at the end of the frame; the last request in a frame wins. An unknown name is
    // logged and ignored (the current scene stays).
    void loadScene(const std::string& name);
    // Loads at once (start-up and tests), in place of any load asked for before it.
    void loadSceneNow(const std::string& name);
    Scene* activeScene() const { return active_.get(); }
    std::string activeSceneName() const { return active_ ? active_->name() : std::string(); }
    Scene& persistent() { return *persistent_; }
    bool loadPending() const { return !pending_.empty(); }

    // Moves a root object into the persistent scene.
    void dontDestroyOnLoad(GameObject& obj);
    // First object with this name in the active scene, then in the persistent one.
    GameObject* find(std::string_view name) const;

    // Called after each load with the scene's name.
    void onSceneLoaded(std::function<void(const std::string&)> fn) { loaded_.push_back(std::move(fn)); }

    void applyPendingLoad();
    void unloadAll();

private:
    static std::map<std::string, Builder, std::less<>>& registry();
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pending_;
    std::vector<std::function<void(const std::string&)>> loaded_;
};

}  // namespace eng
