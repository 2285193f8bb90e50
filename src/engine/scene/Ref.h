#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {
namespace detail {

/// Names one lifetime. A slot's generation moves on when its tenant dies; slot 0 is never let.
struct Ticket {
    std::uint32_t slot = 0;
    std::uint32_t generation = 1;

    bool isValid() const { return generations[slot] == generation; }

    static const std::uint32_t* generations;
};

[[noreturn]] void throwEmptyReference(const std::type_info& pointerType);

}  // namespace detail

/// Base of whatever a Ref can point at.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    detail::Ticket ticket() const { return ticket_; }

protected:
    Referable();
    ~Referable();

private:
    detail::Ticket ticket_;
};

/// A weak handle: it tests false once its target is destroyed, in statics and across scenes too.
/// Using an empty one logs an error and ends the current callback or sequence; the game goes on.
/// A member of this type needs only a forward declaration of `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), ticket_(target ? target->ticket() : detail::Ticket{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    /// The target, or null.
    T* get() const { return ticket_.isValid() ? target_ : nullptr; }
    explicit operator bool() const { return ticket_.isValid(); }

    T& operator*() const {
        if (!ticket_.isValid()) detail::throwEmptyReference(typeid(T*));
        return *target_;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    detail::Ticket ticket_;
};

}  // namespace engine
