#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

/// Makes a component known to the loader, with the public methods that assets may call by name (from clip
/// events and Call fields; each takes no argument or one of a field type). In the component's .cpp file:
///
///     REGISTER_COMPONENT(Door, Open, SetSpeed);
#define REGISTER_COMPONENT(Class, ...) ENGINE_REGISTER(Class, 0, __VA_ARGS__)

/// The same for the engine's own components, which are ready before any of the game's.
#define REGISTER_ENGINE_COMPONENT(Class, ...) \
    ENGINE_REGISTER(Class, ::engine::ComponentType::kEnginePriority, __VA_ARGS__)

#define ENGINE_REGISTER(Class, priority, ...)                                    \
    [[maybe_unused]] static const bool registered##Class =                       \
        ::engine::ComponentType::add(::engine::detail::describeComponent<Class>( \
            #Class, priority, {__VA_OPT__(ENGINE_ACTIONS(Class, __VA_ARGS__))}))

// Applies ENGINE_ACTION to each name; the rescans allow 64 of them.
#define ENGINE_ACTIONS(Class, ...) ENGINE_RESCAN(ENGINE_ACTION(Class, __VA_ARGS__))
#define ENGINE_ACTION(Class, name, ...)                    \
    ::engine::detail::describeAction(#name, &Class::name), \
        __VA_OPT__(ENGINE_ACTION_AGAIN ENGINE_PARENS(Class, __VA_ARGS__))
#define ENGINE_ACTION_AGAIN() ENGINE_ACTION
#define ENGINE_PARENS ()
#define ENGINE_RESCAN(...) ENGINE_RESCAN16(ENGINE_RESCAN16(ENGINE_RESCAN16(ENGINE_RESCAN16(__VA_ARGS__))))
#define ENGINE_RESCAN16(...) ENGINE_RESCAN4(ENGINE_RESCAN4(ENGINE_RESCAN4(ENGINE_RESCAN4(__VA_ARGS__))))
#define ENGINE_RESCAN4(...) ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(__VA_ARGS__))))
#define ENGINE_RESCAN1(...) __VA_ARGS__

namespace engine {

/// What the loader and the tools know of a component class.
struct ComponentType {
    static constexpr int kEnginePriority = -1000;

    struct Action {
        std::string_view name;
        std::function<void(Component&, const Node& argument)> invoke;
    };

    std::string_view name;
    int priority = 0;  ///< unless the project gives one
    std::unique_ptr<Component> (*create)() = nullptr;
    FieldList (*fields)(Component&) = nullptr;
    std::vector<Action> actions;

    const Action* findAction(std::string_view action) const;

    static bool add(ComponentType type);
    static const ComponentType* find(std::string_view name);
    static std::vector<const ComponentType*> all();
};

namespace detail {

template <class T>
ComponentType describeComponent(std::string_view name, int priority,
                                std::vector<ComponentType::Action> actions) {
    return {name, priority, []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T); },
            [](Component& component) { return fieldsOf(static_cast<T&>(component)); }, std::move(actions)};
}

template <class Method>
struct SoleParameter {
    using Type = void;
};
template <class Result, class Class, class Parameter>
struct SoleParameter<Result (Class::*)(Parameter)> {
    using Type = std::remove_cvref_t<Parameter>;
};
template <class Result, class Class, class Parameter>
struct SoleParameter<Result (Class::*)(Parameter) const> : SoleParameter<Result (Class::*)(Parameter)> {};

template <class Method>
ComponentType::Action describeAction(std::string_view name, Method method) {
    return {name, [method](Component& component, [[maybe_unused]] const Node& argument) {
                using Parameter = typename SoleParameter<Method>::Type;
                if constexpr (std::is_void_v<Parameter>) {
                    callOn(component, method);
                } else {
                    callOn(component, method, FieldReader(component.object()).as<Parameter>(argument));
                }
            }};
}

}  // namespace detail
}  // namespace engine
