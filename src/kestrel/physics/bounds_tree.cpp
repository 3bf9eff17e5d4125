/*
 * Keeps collider boxes in Bullet's dynamic tree, each leaf carrying its collider's pointer for
 * `Collect` to hand back. A leaf keeps the box it was inserted with, so a collider that moves must
 * be removed and inserted again. Only boxes are compared, so what is found may still miss the
 * shape itself.
 */
#include "kestrel/physics/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace kestrel {
namespace {

btVector3 ToNative(glm::vec3 vector) {
  return {vector.x, vector.y, vector.z};
}

btDbvtVolume ToVolume(const Aabb& bounds) {
  return btDbvtVolume::FromMM(ToNative(bounds.Min), ToNative(bounds.Max));
}

struct Collect final : btDbvt::ICollide {
  explicit Collect(std::vector<Collider*>& found) : Found(found) {}

  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override {
    Found.push_back(static_cast<Collider*>(leaf->data));
  }

  std::vector<Collider*>& Found;
};

}  // namespace

BoundsTree::BoundsTree() : _tree(std::make_unique<btDbvt>()) {}

BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf BoundsTree::Insert(Collider& collider, const Aabb& bounds) {
  return _tree->insert(ToVolume(bounds), &collider);
}

void BoundsTree::Remove(Leaf leaf) {
  _tree->remove(leaf);
}

void BoundsTree::Find(const Aabb& bounds, std::vector<Collider*>& found) const {
  Collect collect(found);
  _tree->collideTV(_tree->m_root, ToVolume(bounds), collect);
}

void BoundsTree::Find(glm::vec3 from, glm::vec3 to, std::vector<Collider*>& found) const {
  Collect collect(found);
  // Bullet derives a direction from the two ends, so they must differ.
  btDbvt::rayTest(_tree->m_root, ToNative(from), ToNative(to), collect);
}

}  // namespace kestrel
