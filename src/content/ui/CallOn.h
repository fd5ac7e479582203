// Handlers that call a component's method through a weak reference: a button or hook
// that outlives its component does nothing instead of calling into a destroyed object.
#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace content::ui {

template <class T>
std::function<void()> callOn(eng::Ref<T> ref, void (T::*fn)()) {
    return [ref, fn] {
        if (T* target = ref.get()) (target->*fn)();
    };
}

// `callOn` bound to one reference: `auto call = caller(ref); button(call(&T::method));`.
template <class T>
auto caller(eng::Ref<T> ref) {
    return [ref](void (T::*fn)()) { return callOn(ref, fn); };
}

}  // namespace content::ui
