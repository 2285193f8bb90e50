/*
 * Classifies an item by walking a table of tag and name rules from the top and taking the first
 * that fits.
 */
#include "game/core/ItemKind.h"

#include "engine/scene/Object.h"
#include "game/core/Names.h"
#include "game/core/Tags.h"

namespace Tolvane {

ItemKind ItemKindOf(const engine::Object& item) {
    struct Rule {
        ItemKind kind;
        std::string_view tag;
        std::string_view name = {};  ///< matched as a prefix, since a fresh copy's ends in "(Clone)"
    };
    static constexpr Rule kRules[] = {
        {ItemKind::Gun, tags::Gun},
        {ItemKind::Melee, tags::Melee},
        {ItemKind::Grenade, tags::Grenade, itemNames::Grenade},
        {ItemKind::FireBomb, tags::Grenade, itemNames::FireBomb},
        {ItemKind::Bottle, tags::Grenade, itemNames::Bottle},
        {ItemKind::Health, tags::Health},
        {ItemKind::Mind, tags::Mind},
        {ItemKind::Fuse, tags::Fuse},
        {ItemKind::FlashLight, tags::FlashLight},
        {ItemKind::Resource, tags::Resource},
    };
    for (const Rule& rule : kRules) {
        // A rule without a name is decided by its tag, as every name starts with an empty prefix.
        // "Bottle(Clone)" tagged "Grenade" fails two prefixes, then gives Bottle.
        if (item.hasTag(rule.tag) && item.name().starts_with(rule.name)) return rule.kind;
    }
    // Also reached by a "Grenade" item with an unlisted name.
    return ItemKind::None;
}

}  // namespace Tolvane
