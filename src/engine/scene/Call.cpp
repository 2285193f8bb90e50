/*
 * Parses a call written in an asset, finds its target component at load, and looks the action up
 * by name again each time it is invoked.
 */
#include "engine/scene/Call.h"

#include "engine/scene/Register.h"

namespace engine {

void Call::operator()() const {
    Component* target = target_.get();
    if (!target) return;
    // The action is not tested for null, because read() sets a target only after finding that
    // action on it.
    target->guarded([&] { target->type().findAction(action_)->invoke(*target, argument_); });
}

void Call::read(const Node& node, FieldReader& reader) {
    constexpr auto kNone = std::string_view::npos;
    text_ = node;
    std::string_view text = node.text();
    // The argument is cut off first, since a blank inside it would otherwise be taken for the end
    // of the path.
    if (const auto open = text.rfind('('); open != kNone && text.ends_with(')')) {
        const std::string_view argument = text.substr(open + 1, text.size() - open - 2);
        if (!argument.empty()) argument_ = Node::scalar(std::string(argument), node.source());
        text = text.substr(0, open);
    }
    const auto blank = text.rfind(' ');
    const std::string path(blank == kNone ? "." : text.substr(0, blank));
    if (blank != kNone) text.remove_prefix(blank + 1);
    const auto dot = text.find('.');
    if (dot == kNone) node.fail("expected \"Path Component.Action(argument)\"");
    action_ = text.substr(dot + 1);

    const Object& object = reader.resolve(Node::scalar(path, node.source()));
    for (const auto& component : object.components()) {
        if (component->type().name == text.substr(0, dot) && component->type().findAction(action_)) {
            target_ = *component;
            return;
        }
    }
    node.fail(concat("\"", object.path(), "\" has no registered action ", text));
}

}  // namespace engine
