#pragma once

#include <memory>
#include <vector>

#include "kestrel/render/mesh.h"

struct btDbvt;
struct btDbvtNode;

namespace kestrel {

class Collider;

// Finds the colliders whose boxes lie near a box or a segment.
class BoundsTree {
 public:
  using Leaf = btDbvtNode*;

  BoundsTree();
  ~BoundsTree();

  Leaf Insert(Collider& collider, const Aabb& bounds);
  void Remove(Leaf leaf);

  // Both append to `found`.
  void Find(const Aabb& bounds, std::vector<Collider*>& found) const;
  void Find(glm::vec3 from, glm::vec3 to, std::vector<Collider*>& found) const;

 private:
  std::unique_ptr<btDbvt> _tree;
};

}  // namespace kestrel
