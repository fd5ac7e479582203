// A node of the scene tree: a name, a tag, an active flag, a transform, components and
// children. The parent owns its children; nobody else deletes objects. Destruction is
// requested with eng::destroy() and takes effect at the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

enum class TransformKind { Plain, Rect };

class GameObject : public Tracked {
public:
    GameObject(Scene* scene, std::string name, TransformKind kind);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n);
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    Transform& transform() const { return *transform_; }
    RectTransform* rectTransform() const { return transform_->asRect(); }
    // The rect transform; the object must be a UI object.
    RectTransform& rect() const { return *transform_->asRect(); }

    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject& child(size_t i) const { return *children_.at(i); }

    // A new child of the same transform kind as this object, unless told otherwise.
    GameObject& addChild(std::string name);
    GameObject& addChild(std::string name, TransformKind kind);
    // Re-parents this object (ownership moves with it). With worldPositionStays the world
    // position, rotation and scale are kept where possible.
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0) - 1); }
    // Child by name, or by a path of names "panel/buttons/ok".
    GameObject* find(std::string_view path) const;
    // First object with this name anywhere below (depth first).
    GameObject* findDeep(std::string_view name) const;
    bool isChildOf(const GameObject& ancestor) const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c), hooksOf<T>());
        return ref;
    }
    // A class with a kind tag (Component::kindOf) is looked for among the components of
    // that kind only, so most components are passed over without a cast.
    template <class T>
    T* get() const {
        for (auto& c : components_) {
            if (!hasKindOf<T>(*c)) continue;
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->life().destroyed) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (!hasKindOf<T>(*c)) continue;
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->life().destroyed) out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = get<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->getInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : getAll<T>()) out.push_back(t);
        for (auto& ch : children_) ch->getAllInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* getInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Graphic components on this object and everything below it, kept up to date as
    // components come and go and objects move: searches for UI graphics (the raycaster)
    // pass over subtrees without any.
    int graphicsBelow() const { return graphicsBelow_; }

    bool destroyRequested() const { return destroyRequested_; }

    // ---- internal, used by the engine ----
    void requestDestroy() { destroyRequested_ = true; }
    // Runs onDisable/onDestroy for this subtree; the caller then frees it.
    void runDestroyHooks();
    void removeDestroyedComponents();
    std::unique_ptr<GameObject> detachChild(GameObject& child);
    void setScene(Scene* s);
    // Awakes and enables what a builder created while lifecycle calls were held back.
    void flushPendingAwake();

private:
    template <class T>
    static bool hasKindOf(const Component& c) {
        constexpr Component::Kind k = Component::kindOf<T>();
        return k == Component::Kind::Other || c.kind() == k;
    }
    // Which of the per-frame hooks T gives its own body: the frame loop walks only the
    // components that have one.
    template <class T>
    static constexpr FrameHooks hooksOf() {
        using Base = void (Component::*)();
        return {!std::is_same_v<decltype(&T::start), Base>, !std::is_same_v<decltype(&T::update), Base>,
                !std::is_same_v<decltype(&T::lateUpdate), Base>};
    }
    void attach(std::unique_ptr<Component> c, FrameHooks hooks);
    void addGraphicsBelow(int n);
    void updateActiveInHierarchy(bool parentActive);
    void awakeComponent(Component& c);

    Scene* scene_;
    // Depth-first search by name, below this object.
    GameObject* walk(std::string_view name) const;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    int graphicsBelow_ = 0;
    GameObject* parent_ = nullptr;
};

// Destruction at the end of the frame (after rendering). Safe to call twice.
void destroy(GameObject& obj);
void destroy(Component& c);
// Destruction after `seconds` of game time.
void destroy(GameObject& obj, float seconds);

}  // namespace eng
