#pragma once

#include <utility>

#include "engine/scene/Event.h"

/// Declares an event of a hub together with its raiser: `HUB_EVENT(EventHit, float)` gives the field
/// `EventHit` and the method `CallEventHit(damage)`. A std::string_view argument lives only as long as the
/// raise, so a handler that starts a sequence copies it.
#define HUB_EVENT(Name, ...)                               \
    template <class... Arguments>                          \
    void Call##Name(Arguments&&... arguments) const {      \
        Name.raise(std::forward<Arguments>(arguments)...); \
    }                                                      \
    ::engine::Event<__VA_ARGS__> Name
