/*
 * Builds scene objects from stored recipes: registering shares a template through the resources,
 * and instantiating runs its builder on a new object while component wake-ups are held back.
 */
#include "kestrel/scene/template.h"

#include "kestrel/io/resources.h"
#include "kestrel/scene/scenes.h"

namespace kestrel {

std::shared_ptr<Template> Template::Register(const std::string& path, Builder build) {
  // Without a slash, rfind returns npos and adding 1 wraps to 0, so the whole path becomes the
  // name.
  auto made = std::make_shared<Template>(path.substr(path.rfind('/') + 1), std::move(build));
  Resources::Add(path, made);
  return made;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
  SceneObject& object = parent ? parent->AddChild(_name) : SceneObject::Create(_name);
  Scenes::Current().Assemble([&] {
    try {
      _build(object);
    } catch (...) {
      object.SetActive(false);
      object.Destroy();
      throw;
    }
  });
  return object;
}

SceneObject& Template::Instantiate(const Vec3& position, const Quat& rotation,
                                   SceneObject* parent) const {
  SceneObject* object = nullptr;
  // This outer Assemble spans the inner one, so components wake with the pose already set.
  Scenes::Current().Assemble([&] {
    object = &Instantiate(parent);
    object->SetPose(position, rotation);
  });
  return *object;
}

}  // namespace kestrel
