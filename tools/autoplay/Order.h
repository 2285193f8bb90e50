#pragma once

#include <map>
#include <string>
#include <vector>

#include "autoplay/Senses.h"
#include "game/bench/recipes/Room_Make.h"

namespace autoplay {

/// What to make at the bench and what to buy for it: the most needed things first, for as long as resources,
/// coins and room in the pack last.
class Order {
public:
    Order(const Senses& senses, const engine::Object& bench);

    const std::vector<const Tolvane::Room_Make*>& recipes() const { return recipes_; }
    /// One entry for each lot from the resource shop.
    const std::vector<std::string>& purchases() const { return purchases_; }

private:
    void wantSupply(std::string_view item, int count);
    /// Adds the first of `choices` that can be had, until the weapons of that kind can deal `damage`.
    void wantWeapons(std::span<const std::string_view> choices, Tolvane::ItemKind kind, float damage);
    bool add(const Tolvane::Room_Make& recipe);
    std::vector<const engine::Object*> packed(Tolvane::ItemKind kind) const;

    const Senses& senses_;
    const engine::Object& bench_;
    std::map<std::string, int, std::less<>> stock_;
    int freeWeight_;
    std::vector<const Tolvane::Room_Make*> recipes_;
    std::vector<std::string> purchases_;
};

const Tolvane::Room_Make& recipeFor(const engine::Object& bench, std::string_view item);
/// The bench's display copy of what the recipe makes.
const engine::Object& sampleOf(const Tolvane::Room_Make& recipe);

/// The damage that a day of fighting takes, misses included.
float damagePerDay(int day);

}  // namespace autoplay
