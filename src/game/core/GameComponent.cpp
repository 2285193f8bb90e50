/*
 * Finds and keeps the hub and the canvas for the game's components, passes their sounds and
 * messages on as hub events, and filters the numbers they load. Refuse builds on PlayGameSound and
 * ShowMessage, and those two use the hub without a test, so they need a scene with a game manager.
 */
#include "game/core/GameComponent.h"

#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager_Language.h"

namespace Tolvane {

using engine::Object;
using engine::Ref;

namespace {

// An implausible number becomes 0 and is not clamped: 1,000,000 is kept, while 1,000,001 and -5
// give 0. A NaN fails both comparisons and gives 0 too.
template <class Number>
Number PlausibleOrZero(Number saved) {
    constexpr Number kMost = 1'000'000;  // small enough to be multiplied into a score
    return saved >= 0 && saved <= kMost ? saved : 0;
}

}  // namespace

Ref<GameManager_Master> GameComponent::GameMaster() const {
    // An empty result is not kept as final; the next call searches again.
    if (!gameMaster) gameMaster = findTagged<GameManager_Master>(tags::GameManager);
    return gameMaster;
}

Ref<Object> GameComponent::FindUI(std::string_view path) const {
    static Ref<Object> canvasUI;
    // The canvas is shared by all components through the static, so it is looked up again when the
    // caller belongs to another world.
    if (!canvasUI || &canvasUI->world() != &world()) canvasUI = findNamed("Canvas_UI");
    return canvasUI && !path.empty() ? canvasUI->find(path) : canvasUI;
}

engine::Event<>* GameComponent::ClickEventOf(Ref<Object> button) {
    // An object that is given must carry a Button; only a missing object is tested for.
    return button ? &button->get<engine::Button>()->clicked : nullptr;
}

bool GameComponent::IsDesktop() const {
    return input().isDesktopMode();
}

const GameManager_Language& GameComponent::Texts() {
    return *GameManager_Language::_instance;
}

void GameComponent::PlayGameSound(std::string_view name) const {
    GameMaster()->CallEventGameManagerOnceSound(name);
}

void GameComponent::ShowMessage(std::string_view text, float duration) const {
    GameMaster()->CallEventTutorialUIToggle(true, false, 0.0f, 0.0f, 0.0f, text);
    GameMaster()->CallEventTutorialUIHide(duration);
}

void GameComponent::Refuse(std::string_view reason) const {
    PlayGameSound(gameSounds::ErrorSound);
    if (!reason.empty()) ShowMessage(reason);
}

void GameComponent::SaveFlag(std::string_view key, bool value) const {
    store().setInt(key, value ? 0 : 1);
}

bool GameComponent::LoadFlag(std::string_view key) const {
    return store().getInt(key) == 0;
}

int GameComponent::LoadCount(std::string_view key) const {
    return PlausibleOrZero(store().getInt(key));
}

float GameComponent::LoadAmount(std::string_view key) const {
    return PlausibleOrZero(store().getFloat(key));
}

void Show(Ref<Object> target, bool shown) {
    if (target) target->setActive(shown);
}

void Flip(Ref<Object> target) {
    if (target) target->setActive(!target->isSwitchedOn());
}

}  // namespace Tolvane
