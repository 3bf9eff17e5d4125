#pragma once

#include <span>
#include <vector>

#include "kestrel/physics/bounds_tree.h"
#include "kestrel/physics/walker.h"

namespace kestrel {

class PhysicsBody;

// Knows where the running colliders are. Scenery and triggers lie in a tree. A character's
// colliders stay with its body and are placed only when a query comes near, so a crowd costs little
// to move.
class CollisionWorld {
 public:
  void Add(Collider& collider) { _unfiled.push_back(&collider); }
  void Remove(Collider& collider);
  void Add(PhysicsBody& body) { _bodies.push_back(&body); }
  void Remove(PhysicsBody& body);

  const std::vector<PhysicsBody*>& Bodies() const { return _bodies; }
  // Takes in what was added, moved or put on another layer.
  void Sync();

  // These two replace the contents of `found`.
  void FindScenery(const Aabb& bounds, LayerMask layers, std::vector<Collider*>& found);
  void FindTriggers(const Aabb& bounds, std::vector<Collider*>& found);

  std::optional<Touching> Cast(const Vec3& from, const Vec3& to, LayerMask layers);
  std::optional<Touching> CastAtScenery(const Vec3& from, const Vec3& to, LayerMask layers);
  std::optional<Touching> Sweep(PhysicsBody& projectile, const Vec3& from, const Vec3& to);
  std::vector<Collider*> Overlap(const Vec3& center, float radius, LayerMask layers);
  // How a character has to shift in this step to get clear of the others.
  Vec3 PushFromCharacters(const PhysicsBody& character) const;

  static std::optional<Touching> CastAt(std::span<Collider* const> colliders, const Vec3& from,
                                        const Vec3& to);

 private:
  void FileNew();
  void File(Collider& collider);
  void GatherScenery(const Vec3& from, const Vec3& to, LayerMask layers);
  void GatherParts(const PhysicsBody& character, LayerMask layers, const Collider* except);
  static bool IsNear(const PhysicsBody& character, const Vec3& from, const Vec3& to, float radius);
  void PlaceCharacters();
  // Indexes in `_characters`, in order, of those that may be near the segment.
  const std::vector<size_t>& CharactersAlong(const Vec3& from, const Vec3& to);
  static bool Encloses(const PhysicsBody& character, const Vec3& point);

  BoundsTree _tree;
  std::vector<Collider*> _unfiled;
  std::vector<Collider*> _inTree;
  std::vector<PhysicsBody*> _bodies;
  std::vector<PhysicsBody*> _characters;
  // The characters by the x of their place at the last Sync, while nobody joined or left: bodies
  // take their new places only once the whole step is over, so sweeps during it can look up the
  // few that lie near, instead of trying all of them.
  struct Placed {
    float X;
    size_t Index;
  };
  std::vector<Placed> _byX;
  bool _isByXValid = false;
  float _widestReach = 0;
  std::vector<size_t> _along;
  LayerMask _characterLayers = 0;
  std::vector<Collider*> _gathered;
};

}  // namespace kestrel
