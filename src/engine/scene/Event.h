#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Component;

namespace detail {

/// One subscription, with the argument types erased so that all events share one implementation.
struct Handler {
    /// The bytes of a pointer to member; all zero for a function object.
    using Method = std::array<std::byte, 2 * sizeof(void*)>;
    /// Takes the addresses of the raise's arguments.
    using Invoker = std::function<void(Component& owner, const void* const* arguments)>;

    Ref<Component> owner;
    Method method{};
    Invoker invoke;
    std::uint64_t id = 0;
};

class HandlerList {
public:
    /// Returns an id for remove().
    std::uint64_t add(Component& owner, Handler::Method method, Handler::Invoker invoke);
    void remove(std::uint64_t id);
    void removeLastEqual(const Component& owner, Handler::Method method);
    void clear() { handlers_.reset(); }
    bool empty() const { return !handlers_ || handlers_->empty(); }
    void raise(const void* const* arguments) const;

private:
    std::vector<Handler>& editable();

    /// Copied on write while a raise holds it, so a raise sees the list as it was when it began.
    std::shared_ptr<std::vector<Handler>> handlers_;
    std::uint64_t lastId_ = 0;
};

template <class Callback>
Handler::Method methodBytes(const Callback& callback) {
    Handler::Method bytes{};
    if constexpr (std::is_member_function_pointer_v<Callback>) {
        static_assert(sizeof(callback) == sizeof(bytes));
        std::memcpy(bytes.data(), &callback, sizeof(callback));
    }
    return bytes;
}

template <class Member, class Class>
Class* classOf(Member Class::*);

/// Calls a method of `owner`, or a function object.
template <class Callback, class... Args>
void callOn(Component& owner, const Callback& callback, const Args&... args) {
    if constexpr (std::is_member_function_pointer_v<Callback>) {
        (static_cast<decltype(classOf(callback))>(&owner)->*callback)(args...);
    } else {
        callback(args...);
    }
}

}  // namespace detail

/// A list of handlers. They run in subscription order on the list as it was when the raise began; raises
/// nest and duplicates run twice. Each handler belongs to a component and ends with it.
///
/// A callback is a method of its owner or a function object, and takes all of the event's arguments.
/// Most code uses Component::listen(), which also unsubscribes when the component is disabled.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Lasts as long as `owner`, enabled or not.
    template <class Callback>
    void subscribe(Component* owner, Callback callback) {
        add(*owner, std::move(callback));
    }

    /// Removes the last subscription of that method.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void unsubscribe(const Component* owner, Method method) {
        if (list_) list_->removeLastEqual(*owner, detail::methodBytes(method));
    }

    void clear() {
        if (list_) list_->clear();
    }
    bool hasHandlers() const { return list_ && !list_->empty(); }

    void raise(Args... args) const {
        const void* const arguments[] = {std::addressof(args)..., nullptr};
        if (list_) list_->raise(arguments);
    }

private:
    friend class Component;

    template <class Callback, std::size_t... Index>
    static detail::Handler::Invoker erase(Callback callback, std::index_sequence<Index...>) {
        return [callback = std::move(callback)](Component& owner,
                                                [[maybe_unused]] const void* const* arguments) {
            detail::callOn(owner, callback,
                           *static_cast<const std::remove_cvref_t<Args>*>(arguments[Index])...);
        };
    }

    template <class Callback>
    std::uint64_t add(Component& owner, Callback callback) {
        if (!list_) list_ = std::make_shared<detail::HandlerList>();
        const auto method = detail::methodBytes(callback);
        return list_->add(owner, method, erase(std::move(callback), std::index_sequence_for<Args...>{}));
    }

    std::shared_ptr<detail::HandlerList> list_;  ///< shared so that listeners can tell when the event is gone
};

}  // namespace engine
