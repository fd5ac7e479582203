// Tracked objects and weak references to them.
//
// Every GameObject, Component and Tween is Tracked: it owns a small shared token that
// points back at it and is cleared in its destructor. A Ref<T> keeps the token, so it
// reads as empty once its object is gone, whoever destroyed it. This is how shared
// instances (`GameManager::Instance`) and fields pointing into an unloaded scene test as
// absent: `if (auto* m = GameManager::Instance.get()) m->...`.
#pragma once

#include <memory>
#include <vector>

namespace eng {

class Tracked {
public:
    Tracked() : token_(std::make_shared<Tracked*>(this)) {}
    virtual ~Tracked() { *token_ = nullptr; }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    const std::shared_ptr<Tracked*>& token() const { return token_; }

private:
    std::shared_ptr<Tracked*> token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    Ref(T& p) { reset(&p); }
    template <class U>
    Ref(const Ref<U>& o) : token_(o.token_), ptr_(o.ptr_) {}

    T* get() const { return token_ && *token_ ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }

    void reset(T* p = nullptr) {
        ptr_ = p;
        token_ = p ? static_cast<const Tracked*>(p)->token() : nullptr;
    }
    Ref& operator=(T* p) { reset(p); return *this; }
    Ref& operator=(std::nullptr_t) { reset(); return *this; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<Tracked*> token_;
    T* ptr_ = nullptr;
};

// The live object at index `i` of a list of references; null for an index out of range or
// an entry whose object is gone.
template <class T>
T* at(const std::vector<Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

}  // namespace eng
