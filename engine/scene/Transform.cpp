/*
 * Holds one node's local pose and derives its world pose on demand. A change of local pose or
 * parent marks the node and its descendants dirty and tells their watchers; the next world read
 * goes through UpdateWorld, which refreshes the ancestors first and then clears the flag. World
 * setters convert into the parent's space and end in the local setters. The scheme rests on one
 * rule: below a dirty node everything is dirty, so above a clean node everything is clean.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// A divisor within 1e-12 of zero gives 0, so an axis scaled flat does not lead to a division by
// zero.
float SafeDiv(float a, float b) { return std::fabs(b) < 1e-12f ? 0.0f : a / b; }
}  // namespace

void Transform::NotifyWatchers() {
  for (TransformWatcher* w = watchers_; w; w = w->nextWatcher_) w->OnTransformChanged();
}

// Watchers hear of the step from clean to dirty; a world read cleans the node and so arms the next
// call.
void Transform::MarkDirty() {
  if (dirty_) return;  // a dirty node's descendants are dirty already
  dirty_ = true;
  for (TransformWatcher* w = watchers_; w; w = w->nextWatcher_) w->OnTransformChanged();
  for (Transform* c : children_) c->MarkDirty();
}

// The list is threaded through the watchers' own nextWatcher_, so a watcher can be on one
// transform at a time and must be removed before it is destroyed.
void Transform::AddWatcher(TransformWatcher* watcher) {
  if (!watcher) return;
  for (TransformWatcher* w = watchers_; w; w = w->nextWatcher_)
    if (w == watcher) return;
  watcher->nextWatcher_ = watchers_;
  watchers_ = watcher;
}

void Transform::RemoveWatcher(TransformWatcher* watcher) {
  // link points at the pointer that leads to the current entry, so the head is unlinked like any
  // other.
  for (TransformWatcher** link = &watchers_; *link; link = &(*link)->nextWatcher_)
    if (*link == watcher) {
      *link = watcher->nextWatcher_;
      watcher->nextWatcher_ = nullptr;
      return;
    }
}

void Transform::UpdateWorld() const {
  if (!dirty_) return;
  if (!parent_) {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  } else {
    // The parent's cached fields are read directly below, so they must be fresh. With an unrotated
    // parent at x 10 and scale 2, a child at local x 3 lands at 10 + 2 * 3 = 16.
    parent_->UpdateWorld();
    worldPosition_ =
        parent_->worldPosition_ + parent_->worldRotation_ * Vector3::Scale(parent_->worldScale_, localPosition_);
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
  }
  dirty_ = false;
}

void Transform::localPosition(Vector3 p) {
  localPosition_ = p;
  dirty_ = false;  // force the walk: a clean node may have clean children
  MarkDirty();
}
void Transform::localRotation(Quaternion q) {
  localRotation_ = q.normalized();
  dirty_ = false;
  MarkDirty();
}
void Transform::localScale(Vector3 s) {
  localScale_ = s;
  dirty_ = false;
  MarkDirty();
}

Vector3 Transform::position() const {
  UpdateWorld();
  return worldPosition_;
}
Quaternion Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}
Vector3 Transform::lossyScale() const {
  UpdateWorld();
  return worldScale_;
}

void Transform::position(Vector3 p) {
  if (!parent_) {
    localPosition(p);
    return;
  }
  localPosition(parent_->InverseTransformPoint(p));
}

void Transform::rotation(Quaternion q) {
  if (!parent_) {
    localRotation(q);
    return;
  }
  // Solves parent * local = q for local.
  localRotation(Quaternion::Inverse(parent_->rotation()) * q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  position(p);
  rotation(q);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  UpdateWorld();
  return worldPosition_ + worldRotation_ * Vector3::Scale(worldScale_, local);
}

// Undoes TransformPoint in reverse order: offset, rotation, scale. For a node at x 10 with scale
// 2, world x 16 gives (16 - 10) / 2 = 3.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  UpdateWorld();
  Vector3 v = Quaternion::Inverse(worldRotation_) * (world - worldPosition_);
  return {SafeDiv(v.x, worldScale_.x), SafeDiv(v.y, worldScale_.y), SafeDiv(v.z, worldScale_.z)};
}

// A transform counts as its own child, which is how SetParent also refuses to parent one to
// itself.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) return;
  // Read before the parent changes; afterwards the old world pose could no longer be derived.
  const Vector3 wp = position();
  const Quaternion wr = rotation();
  const Vector3 ws = lossyScale();

  owner_->DetachFromParentList();
  parent_ = newParent;
  owner_->AttachToParentList();

  if (worldPositionStays) {
    if (parent_) {
      const Vector3 ps = parent_->lossyScale();
      localScale_ = {SafeDiv(ws.x, ps.x), SafeDiv(ws.y, ps.y), SafeDiv(ws.z, ps.z)};
      localRotation_ = (Quaternion::Inverse(parent_->rotation()) * wr).normalized();
      dirty_ = false;
      MarkDirty();
      localPosition_ = parent_->InverseTransformPoint(wp);
    } else {
      localPosition_ = wp;
      localRotation_ = wr;
      localScale_ = ws;
    }
  }
  dirty_ = false;
  MarkDirty();
  // Comes last, when the child lists, parent_ and the pose agree again.
  owner_->OnParentChanged();
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : owner_->scene()->RootTransforms();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : owner_->scene()->RootTransformsMutable();
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // Clamped to the list without this transform, so index is the final place: moving A to 2 in A B
  // C D gives B C A D, and the 1 << 30 of SetAsLastSibling becomes 3.
  const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + clamped, this);
}

// Takes the first child that matches each name and does not try a later one of the same name if
// the rest of the path fails. For "a/b" it finds a, then b under it; "a/" gives a, and an empty
// path gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->owner_->name() == name) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return cur == this ? nullptr : const_cast<Transform*>(cur);
}

}  // namespace engine
