/*
 * Keeps an event's handlers in a list that is copied on write: add and remove go through
 * editable(), while a raise walks the list it found.
 */
#include "engine/scene/Event.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace engine::detail {

std::uint64_t HandlerList::add(Component& owner, Handler::Method method, Handler::Invoker invoke) {
    std::vector<Handler>& handlers = editable();
    // Sweeps out handlers whose owner is gone, so that they do not pile up.
    std::erase_if(handlers, [](const Handler& handler) { return !handler.owner; });
    handlers.push_back({owner, method, std::move(invoke), ++lastId_});
    return lastId_;
}

void HandlerList::remove(std::uint64_t id) {
    std::erase_if(editable(), [id](const Handler& handler) { return handler.id == id; });
}

void HandlerList::removeLastEqual(const Component& owner, Handler::Method method) {
    std::vector<Handler>& handlers = editable();
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& handler) {
        return handler.owner.get() == &owner && handler.method == method;
    });
    // base() of a reverse iterator points one past its element, so it is advanced once to reach
    // the element itself.
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
}

void HandlerList::raise(const void* const* arguments) const {
    // This second hold on the list makes editable() copy it if a handler subscribes or
    // unsubscribes during the raise.
    const std::shared_ptr<const std::vector<Handler>> snapshot = handlers_;
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) {
        if (Component* owner = handler.owner.get())
            owner->guarded([&] { handler.invoke(*owner, arguments); });
    }
}

std::vector<Handler>& HandlerList::editable() {
    if (!handlers_) {
        handlers_ = std::make_shared<std::vector<Handler>>();
    } else if (handlers_.use_count() > 1) {
        handlers_ = std::make_shared<std::vector<Handler>>(*handlers_);
    }
    return *handlers_;
}

}  // namespace engine::detail
