/*
 * Lists renderers with their scene while they are enabled, and bends skinned models: bone names
 * are resolved once at creation, then combined with the objects' draw poses at each request.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Model.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Register.h"

namespace engine {
namespace {

Ref<Object> findBone(Object& start, std::string_view name) {
    for (Ref<Object> around = start; around; around = around->parent())
        if (const Ref<Object> bone = around->findDescendant(name)) return bone;
    return nullptr;
}

}  // namespace

REGISTER_ENGINE_COMPONENT(MeshRenderer);
REGISTER_ENGINE_COMPONENT(SkinnedMeshRenderer);

void MeshRenderer::onEnable() {
    RenderScene::of(*this).meshes.push_back(this);
}

void MeshRenderer::onDisable() {
    std::erase(RenderScene::of(*this).meshes, this);
}

void SkinnedMeshRenderer::onCreate() {
    if (!model) return;
    for (const std::string& name : model->bones()) {
        const Ref<Object> bone = findBone(object(), name);
        if (!bone)
            log::error(source().file, ":", source().line, ": the model's bone \"", name, "\" is not below ",
                       object().path());
        // At creation the bone's matrix times this one gives back the object's own, so the model
        // starts unbent. A bone that isn't found still takes its place, or the later ones would no
        // longer match the mesh's slots.
        bones_.push_back({bone, bone ? inverse(bone->worldMatrix()) * object().worldMatrix() : Mat4(1.0f)});
    }
}

std::vector<Mat4> SkinnedMeshRenderer::boneMatrices() const {
    std::vector<Mat4> matrices{object().drawMatrix()};
    for (const Bone& bone : bones_)
        matrices.push_back(bone.object ? bone.object->drawMatrix() * bone.fromModel : object().drawMatrix());
    return matrices;
}

}  // namespace engine
