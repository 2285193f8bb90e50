/*
 * Hands each Referable a slot number and generation, which Refs compare with the shared table to
 * learn whether the target still lives. Slots are reused; the generation tells their tenants
 * apart.
 */
#include "engine/scene/Ref.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <cxxabi.h>

namespace engine {
namespace {

constexpr std::uint32_t kUnletSlot = 0;

/// Shared by all worlds, so that a Ref in a static outlives any of them safely.
struct Slots {
    std::vector<std::uint32_t> generations{kUnletSlot};
    std::vector<std::uint32_t> vacant;
};

Slots& slots() {
    static Slots instance;
    return instance;
}

}  // namespace

// Before the first Referable exists, empty Refs read this single 0, which never equals their
// generation of 1.
const std::uint32_t* detail::Ticket::generations = &kUnletSlot;

void detail::throwEmptyReference(const std::type_info& pointerType) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : pointerType.name();
    if (name.ends_with('*')) name.pop_back();
    throw std::runtime_error("used an empty reference to " + name);
}

Referable::Referable() {
    Slots& all = slots();
    if (all.vacant.empty()) {
        all.vacant.push_back(static_cast<std::uint32_t>(all.generations.size()));
        all.generations.push_back(1);
        // push_back() may have moved the array, and isValid() reads through this pointer.
        detail::Ticket::generations = all.generations.data();
    }
    ticket_ = {all.vacant.back(), all.generations[all.vacant.back()]};
    all.vacant.pop_back();
}

Referable::~Referable() {
    Slots& all = slots();
    // Raising the generation empties every Ref to this lifetime at once: a ticket of 1 no longer
    // matches 2.
    ++all.generations[ticket_.slot];
    all.vacant.push_back(ticket_.slot);
}

}  // namespace engine
