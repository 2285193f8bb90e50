/*
 * Reads a sprite from its three written forms and checks while loading that an icon's file is
 * there.
 */
#include "engine/ui/Sprite.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"

namespace engine {

REGISTER_ENGINE_COMPONENT(Image);

// The sprite is reset first, so an empty node or text leaves it without a picture. A map must have
// exactly one entry: {model: A, camera: B} matches neither form and ends in the error.
void Sprite::read(const Node& node, FieldReader& reader) {
    *this = {};
    if (node.isEmpty() || (node.isScalar() && node.text().empty())) return;
    if (node.isScalar()) {
        *this = {Kind::Icon, node.text()};
        if (!reader.assets().hasFile(iconPath())) node.fail(concat("there is no ", iconPath()));
    } else if (const Node* model = node.find("model"); model && node.entries().size() == 1) {
        *this = {Kind::Model, model->text()};
        reader.assets().definition("models", name, model->source());
    } else if (const Node* path = node.find("camera"); path && node.entries().size() == 1) {
        *this = {Kind::Camera, path->text(), reader.resolve(*path)};
    } else {
        node.fail("a sprite is the name of an icon, {model: Name} or {camera: Path}");
    }
}

Node Sprite::write() const {
    return *this ? Node::scalar(name, {}, true) : Node();
}

}  // namespace engine
