#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/core/GameManager_Master.h"
#include "game/core/GameManager_References.h"
#include "game/core/Names.h"
#include "game/core/Tags.h"

namespace Tolvane {

class GameManager_Language;

/// Base of the game's components: the look-ups and small rituals that all subsystems share.
class GameComponent : public engine::Component {
public:
    static constexpr float kMessageSeconds = 2.0f;

    // --- Neighbours ---

    /// The game-wide hub. Empty only in a scene without a game manager.
    engine::Ref<GameManager_Master> GameMaster() const;
    /// A component of the game-manager object.
    template <class T>
    engine::Ref<T> OnGameManager() const {
        return GameMaster() ? GameMaster()->get<T>() : nullptr;
    }
    /// The player's root object. Empty in the main menu.
    static engine::Ref<engine::Object> Player() { return GameManager_References::_player; }
    /// A component of the player's root object.
    template <class T>
    static engine::Ref<T> OnPlayer() {
        return Player() ? Player()->get<T>() : nullptr;
    }

    // --- Interface ---

    /// The object at a path below "Canvas_UI", hidden or not; "Canvas_UI" itself for an empty path.
    engine::Ref<engine::Object> FindUI(std::string_view path = {}) const;
    template <class T>
    engine::Ref<T> FindUI(std::string_view path) const {
        const engine::Ref<engine::Object> found = FindUI(path);
        return found ? found->get<T>() : nullptr;
    }
    /// Answers the clicks of a button, given as an object or as a path below "Canvas_UI", with a method or a
    /// function object until this component is next disabled. A missing button gets no listener.
    template <class Callback>
    void OnClick(engine::Ref<engine::Object> button, Callback callback) {
        if (engine::Event<>* clicked = ClickEventOf(button)) listen(*clicked, std::move(callback));
    }
    template <class Callback>
    void OnClick(std::string_view path, Callback callback) {
        OnClick(FindUI(path), std::move(callback));
    }
    /// Whether the game is played with keyboard and mouse.
    bool IsDesktop() const;

    // --- Telling the player ---

    /// The message strings of the current language (game/core/GameManager_Language.h).
    static const GameManager_Language& Texts();
    /// One of gameSounds.
    void PlayGameSound(std::string_view name) const;
    void ShowMessage(std::string_view text, float duration = kMessageSeconds) const;
    /// The error sound and, if there is one, the reason.
    void Refuse(std::string_view reason = {}) const;

    // --- Saving ---

    /// Subscribes a persistent component's three handlers; call it in onEnable().
    template <class New, class Save, class Load>
    void ListenToState(New onNew, Save onSave, Load onLoad) {
        listen(GameMaster()->EventStateNew, std::move(onNew));
        listen(GameMaster()->EventStateSave, std::move(onSave));
        listen(GameMaster()->EventStateLoad, std::move(onLoad));
    }
    /// The store keeps a flag inverted, 0 for true, so a missing key reads as true.
    void SaveFlag(std::string_view key, bool value) const;
    bool LoadFlag(std::string_view key) const;
    /// A saved number that play keeps from 0 up. One that no game can have reached reads as a missing one, as
    /// 0.
    int LoadCount(std::string_view key) const;
    float LoadAmount(std::string_view key) const;

private:
    static engine::Event<>* ClickEventOf(engine::Ref<engine::Object> button);

    mutable engine::Ref<GameManager_Master> gameMaster;
};

/// Switches an object on or off, if there is one.
void Show(engine::Ref<engine::Object> target, bool shown);
/// Hides an object that is switched on and shows one that is off.
void Flip(engine::Ref<engine::Object> target);

}  // namespace Tolvane
