#pragma once

#include <functional>
#include <string>

#include "kestrel/support/math.h"

namespace kestrel {

class SceneObject;

// A recipe for a scene object, found among the resources: `Resources::Load<Template>(path)`.
class Template {
 public:
  // Adds components and children to a new object. They wake when it returns.
  using Builder = std::function<void(SceneObject&)>;

  Template(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

  // Adds a template to the resources. Its name is the last piece of the path.
  static std::shared_ptr<Template> Register(const std::string& path, Builder build);

  const std::string& Name() const { return _name; }

  // The new object bears the template's name. Without a pose it sits at its parent's.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;
  SceneObject& Instantiate(const Vec3& position, const Quat& rotation,
                           SceneObject* parent = nullptr) const;

 private:
  std::string _name;
  Builder _build;
};

}  // namespace kestrel
