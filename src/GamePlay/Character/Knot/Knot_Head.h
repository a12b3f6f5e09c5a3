#pragma once
// The head of a train: it records the path it drives (newest point first, at
// most kMaxPoints of them) and its followers place themselves along it. The
// hero carries one for the vehicles it collects; segmented enemies carry one
// for their body parts.
//
// The trail is shared: when a new hero takes over a train it gets the very
// same list, so the followers keep their places across the change.
#include <memory>
#include <vector>

#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

class Knot_Body;

class Knot_Head : public engine::Component {
 public:
  static constexpr std::size_t kMaxPoints = 200;
  using Trail = std::vector<engine::Vector3>;

  Knot_Head();

  // The trail, newest first.
  const Trail& points() const { return *points_; }
  std::shared_ptr<Trail> sharedPoints() const { return points_; }
  // Takes over another head's trail (the same list, not a copy).
  void points(std::shared_ptr<Trail> trail);

  const std::vector<engine::Ref<Knot_Body>>& GetKnots() const { return knots_; }
  int countKnot() const { return static_cast<int>(knots_.size()); }

  // Attaches the object's Knot_Body at the end of the train; an object without
  // one, or one already attached, changes nothing.
  void AddKnot(engine::GameObject& object);
  // Gives this head the other head's trail and attaches its followers in order.
  void TakeOver(const Knot_Head& old);

 public:  // hooks
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  std::shared_ptr<Trail> points_;
  std::vector<engine::Ref<Knot_Body>> knots_;
};
