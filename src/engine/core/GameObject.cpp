/*
 * Builds and edits a tree of owned objects and keeps three cached facts in step with it: whether
 * an object is active through its ancestors, how many graphic components its subtree holds, and
 * which names are in use. Components go through awake, onEnable, onDisable and onDestroy, and
 * flags in their life record keep those calls paired. Removal comes in stages: destroy() only puts
 * a request in the engine's queue, runDestroyHooks() runs the hooks, and memory is freed
 * afterwards.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NameIndex.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/sched/Scheduler.h"

namespace eng {

GameObject::GameObject(Scene* scene, std::string name, TransformKind kind) : scene_(scene), name_(std::move(name)) {
    if (kind == TransformKind::Rect)
        transform_ = std::make_unique<RectTransform>(*this);
    else
        transform_ = std::make_unique<Transform>(*this);
    NameIndex::add(name_, this);
}

GameObject::~GameObject() {
    // Children last to first, then our own components.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
    NameIndex::remove(name_, this);
}

void GameObject::setName(std::string n) {
    if (n == name_) return;
    // The index counts by name string, so the old entry must be released before name_ changes;
    // otherwise the old name would stay counted.
    NameIndex::remove(name_, this);
    name_ = std::move(n);
    NameIndex::add(name_, this);
}

GameObject& GameObject::addChild(std::string name) {
    return addChild(std::move(name), rectTransform() ? TransformKind::Rect : TransformKind::Plain);
}

GameObject& GameObject::addChild(std::string name, TransformKind kind) {
    auto obj = std::make_unique<GameObject>(scene_, std::move(name), kind);
    obj->parent_ = this;
    obj->activeInHierarchy_ = activeInHierarchy_;
    GameObject& ref = *obj;
    children_.push_back(std::move(obj));
    return ref;
}

// The component is owned, listed and counted before any hook runs, so its awake() can already find
// its owner and siblings. During a hold the awake is queued. On an inactive object it waits until
// updateActiveInHierarchy() turns the object on.
void GameObject::attach(std::unique_ptr<Component> c, FrameHooks hooks) {
    c->owner_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (ref.kind() == Component::Kind::Graphic) addGraphicsBelow(1);
    Engine* e = Engine::current();
    if (e) e->registerBehaviour(ref, hooks);
    if (e && e->holdingLifecycle()) {
        e->queueAwake(ref);
        return;
    }
    if (activeInHierarchy_) awakeComponent(ref);
}

// Each flag is set before its hook is called, so a hook that leads back here doesn't run it twice.
// Awake happens once in a component's life, while onEnable can repeat after each onDisable. If
// awake() switches the object off, activeInHierarchy_ is false by the second test and onEnable is
// skipped.
void GameObject::awakeComponent(Component& c) {
    auto& life = c.life();
    if (life.destroyed) return;
    Ref<Component> guard(c);
    if (!life.awoken) {
        life.awoken = true;
        c.awake();
        // awake() may have freed the component, and then neither c nor life may be touched.
        if (!guard) return;
    }
    if (c.enabled() && activeInHierarchy_ && !life.enabledCalled) {
        life.enabledCalled = true;
        c.onEnable();
    }
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::updateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // An unchanged result ends the descent: beneath an object that is itself switched off, a
    // change further up alters nothing.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Engine* e = Engine::current();
    // Our components first, then the children (the same order as awake).
    Ref<GameObject> self(this);
    // Walks by index because a hook may add components, which can reallocate the vector and would
    // invalidate iterators.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.life().destroyed) continue;
        if (now) {
            // While the hold lasts, a component still waiting for its queued awake is passed over,
            // so its fields can be wired first.
            if (e && e->holdingLifecycle() && c.life().pendingAwake) continue;
            awakeComponent(c);
        } else {
            if (c.life().enabledCalled) {
                c.life().enabledCalled = false;
                c.onDisable();
            }
            if (e) e->scheduler().stopOwner(c);
        }
        if (!self || activeInHierarchy_ != now) return;  // a hook changed things under us
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->updateActiveInHierarchy(now);
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    // A cycle would cut the subtree off from the root and make upward walks such as isChildOf()
    // endless.
    if (newParent && newParent->isChildOf(*this)) {
        Log::error("setParent: \"" + name_ + "\" cannot become a child of its own descendant");
        return;
    }
    if (!parent_) {
        Log::error("setParent: the scene root cannot move");
        return;
    }
    // World values are read before detaching, while the old ancestors still contribute to them.
    Vec3 worldPos = transform_->position();
    Vec3 worldScale = transform_->lossyScale();
    Vec3 worldEuler = transform_->eulerAngles();
    std::unique_ptr<GameObject> me = parent_->detachChild(*this);
    // Null stands for the scene root.
    if (!newParent) newParent = &scene_->root();
    parent_ = newParent;
    setScene(newParent->scene_);
    newParent->children_.push_back(std::move(me));
    if (graphicsBelow_) newParent->addGraphicsBelow(graphicsBelow_);
    transform_->markDirty();
    if (worldPositionStays) {
        Vec3 ps = newParent->transform().lossyScale();
        // Local scale is world scale divided by the new parent's: world 2 under a parent of 4
        // gives 0.5. On an axis where the parent's scale is 0, the world value is used as it is.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_->setLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
        transform_->setEulerAngles(worldEuler);
        transform_->setPosition(worldPos);
    }
    // Runs last, so onEnable and onDisable see the object already in its new place.
    updateActiveInHierarchy(newParent->activeInHierarchy_);
}

std::unique_ptr<GameObject> GameObject::detachChild(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    // Only this object and its ancestors lose the count. The detached child keeps its own total,
    // which setParent() then adds to the new chain.
    if (out->graphicsBelow_) addGraphicsBelow(-out->graphicsBelow_);
    return out;
}

void GameObject::setScene(Scene* s) {
    scene_ = s;
    for (auto& c : children_) c->setScene(s);
}

int GameObject::siblingIndex() const {
    if (!parent_) return 0;
    auto& v = parent_->children_;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    int cur = siblingIndex();
    // The index is the final position, counted after removal. In [A, B, C], moving A to 2 first
    // leaves [B, C], then gives [B, C, A]. Values outside the range go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(v.size()) - 1);
    if (cur == index) return;
    std::unique_ptr<GameObject> me = std::move(v[cur]);
    v.erase(v.begin() + cur);
    v.insert(v.begin() + index, std::move(me));
}

// Each step looks only at direct children and takes the first match. "panel/ok" finds "panel",
// then searches that object for "ok". An empty path returns this object.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == part) { next = c.get(); break; }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

GameObject* GameObject::findDeep(std::string_view name) const {
    // Most names belong to no object or to one: answered without walking the tree.
    NameIndex::Entry* e = NameIndex::lookup(name);
    if (!e) return nullptr;
    if (e->count == 1 && e->only) return e->only->isChildOf(*this) ? e->only : nullptr;
    GameObject* found = walk(name);
    // The count fell to one without the survivor being known, so the walk's result is stored and
    // the next look-up can skip the walk.
    if (e->count == 1 && found) e->only = found;
    return found;
}

GameObject* GameObject::walk(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (GameObject* f = c->walk(name)) return f;
    }
    return nullptr;
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

// Children finish before their parent's components, last child first. Marking a component
// destroyed before onDestroy() hides it from get() during that hook. Nothing is freed here.
void GameObject::runDestroyHooks() {
    for (size_t i = children_.size(); i-- > 0;) children_[i]->runDestroyHooks();
    Engine* e = Engine::current();
    for (auto& c : components_) {
        auto& life = c->life();
        if (life.enabledCalled) {
            life.enabledCalled = false;
            c->onDisable();
        }
        life.destroyed = true;
        if (life.awoken && !life.destroyHookRan) {
            life.destroyHookRan = true;  // onDestroy runs once, and only after awake
            c->onDestroy();
        }
        if (e) e->scheduler().stopOwner(*c);
    }
}

void GameObject::removeDestroyedComponents() {
    // Graphics are counted inside the predicate, while the components still exist. Removing two
    // takes 2 off this object and each ancestor.
    int graphics = 0;
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [&graphics](auto& c) {
                                         bool gone = c->life().destroyed;
                                         graphics += gone && c->kind() == Component::Kind::Graphic;
                                         return gone;
                                     }),
                      components_.end());
    if (graphics) addGraphicsBelow(-graphics);
}

void GameObject::addGraphicsBelow(int n) {
    for (GameObject* o = this; o; o = o->parent_) o->graphicsBelow_ += n;
}

void destroy(GameObject& obj) {
    // The flag keeps an object from being queued twice.
    if (obj.destroyRequested()) return;
    obj.requestDestroy();
    if (Engine* e = Engine::current()) e->queueDestroy(obj);
}

void destroy(Component& c) {
    if (c.life().destroyed) return;
    if (Engine* e = Engine::current()) e->queueDestroy(c);
}

void destroy(GameObject& obj, float seconds) {
    Engine* e = Engine::current();
    if (!e) return;
    // Zero or negative delays make the request at once. Otherwise the due time is absolute: 2
    // seconds asked for at time 10 falls due at 12.
    if (seconds <= 0) return destroy(obj);
    Ref<GameObject> ref(obj);
    // The object itself owns the timer, so it cannot fire after the object is gone.
    e->scheduler().addCall(obj, "destroy", Time::time() + seconds, -1, [ref] {
        if (GameObject* o = ref.get()) destroy(*o);
    });
}

}  // namespace eng
