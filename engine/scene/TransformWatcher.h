#pragma once
// Something told when a transform's world pose may have changed: its own local
// pose, its parent, or any ancestor's pose changed. The physics world uses it
// to keep its queries current without reading every collider's pose.
//
// The call comes from inside the setter (localPosition, SetParent, ...). It
// must not change transforms nor add or remove watchers; it only takes note.
// The promise: after any read of the transform's world pose (position(),
// rotation(), lossyScale(), TransformPoint, ...), the next change of that pose
// produces a call. Further changes before the next read may or may not.
namespace engine {

class Transform;

class TransformWatcher {
 public:
  virtual ~TransformWatcher() = default;
  virtual void OnTransformChanged() = 0;

 protected:
  TransformWatcher() = default;
  TransformWatcher(const TransformWatcher&) = default;
  TransformWatcher& operator=(const TransformWatcher&) = default;

 private:
  friend class Transform;
  TransformWatcher* nextWatcher_ = nullptr;
};

}  // namespace engine
