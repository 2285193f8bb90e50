#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct SequenceRun;
}

/// What a sequence waits for. Made by Component::nextFrame(), seconds() and nextStep().
struct [[nodiscard]] Wait {
    enum class Kind { Seconds, Step };
    Kind kind = Kind::Seconds;
    float seconds = 0.0f;
};

/// A coroutine that a component runs over several frames; see Component::start().
///
///     Sequence Door::CoruClose(float delay) {   // parameters by value; never a capturing lambda
///         co_await seconds(delay);
///         co_await CoruSwing(0.0f);             // another sequence, run as a part of this one
///     }
///
/// It runs at once up to its first wait. Due sequences resume in the order in which they suspended, never
/// in the frame they suspended in.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        Wait wait;
        static bool await_ready() noexcept { return false; }
        void await_suspend(Coroutine waiting) const;
        static void await_resume() noexcept {}
    };

    struct InnerAwaiter {
        Coroutine inner;
        static bool await_ready() noexcept { return false; }
        Coroutine await_suspend(Coroutine outer) const noexcept;
        void await_resume() const;
    };

    struct FinalAwaiter {
        static bool await_ready() noexcept { return false; }
        static std::coroutine_handle<> await_suspend(Coroutine finished) noexcept;
        static void await_resume() noexcept {}
    };

    struct promise_type {
        detail::SequenceRun* run = nullptr;
        Coroutine outer;
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        static std::suspend_always initial_suspend() noexcept { return {}; }
        static FinalAwaiter final_suspend() noexcept { return {}; }
        static void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
        static WaitAwaiter await_transform(Wait wait) { return {wait}; }
        static InnerAwaiter await_transform(const Sequence& inner) { return {inner.coroutine_}; }
    };

    Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (coroutine_) coroutine_.destroy();
    }

private:
    friend class Scheduler;
    explicit Sequence(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

/// A started sequence. It tests false once the sequence has ended; dropping it leaves the sequence running.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<detail::SequenceRun> run) : run_(std::move(run)) {}

    explicit operator bool() const;
    /// A sequence that stops itself runs on to its next wait.
    void stop() const;

private:
    std::weak_ptr<detail::SequenceRun> run_;
};

}  // namespace engine
