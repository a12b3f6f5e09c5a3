#pragma once
// The pose and place in the hierarchy of one GameObject.
//
// Local pose: position, rotation (a quaternion) and scale relative to the parent.
// World pose: composed through the parents; cached and recomputed lazily after
// a change anywhere above. World scale is the product of local scales (no shear).
// Children are ordered; the order is data (sibling index).
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TransformWatcher.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }

  // ---- local pose
  Vector3 localPosition() const { return localPosition_; }
  void localPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void localRotation(Quaternion q);
  Vector3 localScale() const { return localScale_; }
  void localScale(Vector3 s);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void localEulerAngles(Vector3 e) { localRotation(Quaternion::Euler(e)); }

  // ---- world pose
  Vector3 position() const;
  void position(Vector3 p);
  Quaternion rotation() const;
  void rotation(Quaternion q);
  Vector3 lossyScale() const;
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void eulerAngles(Vector3 e) { rotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(Vector3 p, Quaternion q);

  // Axes of the world rotation.
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  // Turns the object so that its up axis points along `dir` (rotation about z for planar dirs).
  void up(Vector3 dir) { rotation(Quaternion::FromToRotation(Vector3::up(), dir)); }
  void right(Vector3 dir) { rotation(Quaternion::FromToRotation(Vector3::right(), dir)); }

  void Translate(Vector3 delta) { position(position() + delta); }
  // Rotates about the world z axis by `degrees`.
  void RotateZ(float degrees) { rotation(Quaternion::AngleAxis(degrees, Vector3::forward()) * rotation()); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

  // ---- hierarchy
  Transform* parent() const { return parent_; }
  // Reparents; with worldPositionStays the world pose is kept (local pose
  // recomputed), otherwise the local pose is kept. A null parent makes it a
  // root of its scene. Parenting under its own descendant is refused.
  // Activation follows the new parent at once.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // Direct child by name, or a '/'-separated path of names; null when missing.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* other) const;

  // ---- watchers (see TransformWatcher.h); a watcher is added at most once
  void AddWatcher(TransformWatcher* watcher);
  void RemoveWatcher(TransformWatcher* watcher);

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  void MarkDirty();
  // Tells this transform's own watchers (not its children's) that something they file by changed.
  void NotifyWatchers();
  void UpdateWorld() const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  TransformWatcher* watchers_ = nullptr;

  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};

  mutable bool dirty_ = true;
  mutable Vector3 worldPosition_{};
  mutable Quaternion worldRotation_{};
  mutable Vector3 worldScale_{1, 1, 1};
};

}  // namespace engine
