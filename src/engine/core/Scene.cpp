#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

Scene::Scene(std::string name)
    : name_(std::move(name)), root_(std::make_unique<GameObject>(this, "<root>", TransformKind::Plain)) {}

Scene::~Scene() {
    // Hooks first (while every object is still there), then the memory.
    root_->runDestroyHooks();
    root_.reset();
}

GameObject& Scene::create(std::string name, TransformKind kind) { return root_->addChild(std::move(name), kind); }

GameObject* Scene::find(std::string_view name) const { return root_->findDeep(name); }

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() { unloadAll(); }

void SceneManager::unloadAll() {
    active_.reset();
    persistent_.reset();
    // Created again because persistent() and find() dereference this pointer without a test.
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

std::map<std::string, SceneManager::Builder, std::less<>>& SceneManager::registry() {
    static std::map<std::string, Builder, std::less<>> r;
    return r;
}

void SceneManager::registerScene(const std::string& name, Builder builder) { registry()[name] = std::move(builder); }

bool SceneManager::hasScene(std::string_view name) { return registry().find(name) != registry().end(); }

std::vector<std::string> SceneManager::registeredScenes() {
    std::vector<std::string> out;
    for (auto& [k, v] : registry()) out.push_back(k);
    return out;
}

void SceneManager::loadScene(const std::string& name) {
    // Checked at request time, so an unknown name does not overwrite a valid request already
    // pending.
    if (!hasScene(name)) {
        Log::error("no scene named \"" + name + "\"; staying in \"" + activeSceneName() + "\"");
        return;
    }
    pending_ = name;
}

void SceneManager::applyPendingLoad() {
    if (pending_.empty()) return;
    std::string name = std::move(pending_);
    // Cleared before loading, so a request made by the new scene's builder or a listener stays
    // pending for the next call instead of being lost.
    pending_.clear();
    loadSceneNow(name);
}

void SceneManager::loadSceneNow(const std::string& name) {
    auto it = registry().find(name);
    if (it == registry().end()) {
        Log::error("no scene named \"" + name + "\"");
        return;
    }
    // A load asked for earlier (by the scene being replaced) is superseded: it must not take
    // the player away from this scene at the end of the frame. Requests the new scene makes
    // while it builds still stand.
    pending_.clear();
    // The old scene goes first, so shared instances it held read empty while the new one
    // builds (a new manager then takes the free slot).
    active_.reset();
    if (Engine* e = Engine::current()) e->flushDestroyed();
    active_ = std::make_unique<Scene>(name);
    {
        BuildScope scope;
        it->second(*active_);
    }
    for (auto& fn : loaded_) fn(name);
}

void SceneManager::dontDestroyOnLoad(GameObject& obj) {
    if (obj.scene() == persistent_.get()) return;
    obj.setParent(&persistent_->root(), true);
}

GameObject* SceneManager::find(std::string_view name) const {
    // No scene is active before the first load or after unloadAll(), and then only the persistent
    // one is searched.
    if (active_)
        if (GameObject* o = active_->find(name)) return o;
    return persistent_->find(name);
}

}  // namespace eng
