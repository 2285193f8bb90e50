#pragma once

#include "game/core/ItemKind.h"
#include "game/player/inventory/InventoryComponent.h"

// The carried items, kind by kind. Together these components decide what is in the hands: every change
// first puts everything away, and the chosen item appears one frame later.

namespace Tolvane {

/// Keeps the carried items of one kind in a list and shows them in the interface.
class CarriedKind : public InventoryComponent {
public:
    ItemList listInventory;
    FIELDS(listInventory)

protected:
    using PlayerEvent = engine::Event<> Player_Master::*;

    CarriedKind(ItemKind carried, PlayerEvent changedEvent) : kind(carried), changed(changedEvent) {}

    void onEnable() override;
    void UpdateInventoryListAndUI();
    virtual void ShowList() = 0;
    /// The list has followed an arrival or a departure.
    virtual void OnChanged() {}

    int Count() const { return static_cast<int>(listInventory.size()); }
    /// Writes the count into the first child of a button or image, which is grey while there are none.
    void ShowCountOn(const engine::Object& counter) const;

private:
    ItemKind kind;
    PlayerEvent changed;
};

/// A kind that goes into the hands. While its slot is empty, the newest item of the kind jumps there.
class HoldableKind : public CarriedKind {
public:
    /// The slot: what this kind last put in the hands, until any item of the kind is thrown, dropped or used
    /// up.
    engine::Ref<engine::Object> currentlyHeld;
    FIELDS_EXTENDING(CarriedKind, currentlyHeld)

protected:
    HoldableKind(ItemKind carried, PlayerEvent changedEvent, PlayerEvent handsEmptyEvent)
        : CarriedKind(carried, changedEvent), handsEmpty(handsEmptyEvent) {}

    void onEnable() override;
    void TakeIntoHands(engine::Ref<engine::Object> item);
    void TakeNewestIntoHands();
    virtual void OnPlaced() {}
    void CloseWeaponPanel() const;

private:
    void OnChanged() override { CheckIfHandsEmpty(); }
    void CheckIfHandsEmpty();
    void ClearHands() { currentlyHeld = nullptr; }
    void FallBackToFists() const;
    engine::Sequence PlaceInHands(engine::Ref<engine::Object> item);

    PlayerEvent handsEmpty;
    engine::SequenceHandle placement;
};

/// Guns or melee weapons: a row for each in the weapon panel.
class WeaponKind : public HoldableKind {
public:
    engine::Template uiButton;
    FIELDS_EXTENDING(HoldableKind, uiButton)

    /// Takes the weapon with that index in the list.
    void ActivateInventory(int index);

protected:
    struct Weapons {
        ItemKind kind;
        PlayerEvent changed;
        PlayerEvent handsEmpty;
        engine::Event<int> Player_Master::* quickChange;
        int Player_Master::* currentNum;
        std::string_view panel;  ///< below "CanvasInventoryWeapon"
    };

    explicit WeaponKind(const Weapons& described)
        : HoldableKind(described.kind, described.changed, described.handsEmpty), weapons(described) {}

private:
    void onEnable() override;
    void ShowList() override;

    Weapons weapons;
};

class Player_InventoryGun : public WeaponKind {
public:
    Player_InventoryGun();

private:
    void OnPlaced() override;
};

class Player_InventoryMelee : public WeaponKind {
public:
    Player_InventoryMelee();
};

/// A kind whose items are all alike: one button with a count, which takes the newest.
class CountedKind : public HoldableKind {
protected:
    struct Counted {
        ItemKind kind;
        PlayerEvent changed;
        PlayerEvent handsEmpty;
        std::string_view name;  ///< ends the names of its panel and button
        bool onHud = false;     ///< otherwise in the weapon panel
    };

    explicit CountedKind(const Counted& described)
        : HoldableKind(described.kind, described.changed, described.handsEmpty), counted(described) {}

private:
    void onEnable() override;
    void ShowList() override;
    void ActivateInventory();
    engine::Ref<engine::Object> CounterButton() const;

    Counted counted;
};

class Player_InventoryGrenade : public CountedKind {
public:
    Player_InventoryGrenade();
};

class Player_InventoryFireBomb : public CountedKind {
public:
    Player_InventoryFireBomb();
};

class Player_InventoryBottle : public CountedKind {
public:
    Player_InventoryBottle();
};

class Player_InventoryHealth : public CountedKind {
public:
    Player_InventoryHealth();
};

class Player_InventoryMind : public CountedKind {
public:
    Player_InventoryMind();
};

/// Fuses are never held; the air cleaner burns them.
class Player_InventoryFuse : public CarriedKind {
public:
    Player_InventoryFuse();

    void QuickDeleteFuse(int currentfuseNum);

private:
    void ShowList() override;
    engine::Sequence CoruDeleteFuse(engine::Ref<engine::Object> fuse);
};

/// A flashlight is never held either; the HUD switches the first one on and off.
class Player_InventoryFlashLight : public CarriedKind {
public:
    engine::Color flashLightAlpha;  ///< the tint of its panel
    FIELDS_EXTENDING(CarriedKind, flashLightAlpha)

    Player_InventoryFlashLight();

    void MobileFlashLightButton();

private:
    void onEnable() override;
    void ShowList() override;
};

/// Puts everything away, and offers the bare fists. It stands before the kinds, which rely on it.
class Player_InventoryEmptyHand : public InventoryComponent {
public:
    void ActivateInventoryFist();

private:
    void onEnable() override;
    void DeactivateAllInventoryWeapon();
    void ForgetItemThatLeft();
};

}  // namespace Tolvane
