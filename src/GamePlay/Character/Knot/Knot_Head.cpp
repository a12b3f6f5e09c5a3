#include "GamePlay/Character/Knot/Knot_Head.h"

#include <algorithm>

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Knot/Knot_Body.h"

namespace {
bool Moved(engine::Vector3 a, engine::Vector3 b) { return (a - b).sqrMagnitude() >= 1e-10f; }
}  // namespace

Knot_Head::Knot_Head() : points_(std::make_shared<Trail>()) { points_->reserve(kMaxPoints + 1); }

void Knot_Head::points(std::shared_ptr<Trail> trail) {
  if (!trail) return;
  trail->reserve(kMaxPoints + 1);
  points_ = std::move(trail);
}

void Knot_Head::OnStart() {
  // A head that took over a full trail does not push it past the cap: its own
  // point would be the oldest and the first to go.
  if (points_->size() < kMaxPoints) points_->push_back(transform()->position());
}

void Knot_Head::OnLateUpdate() {
  Trail& trail = *points_;
  const engine::Vector3 p = transform()->position();
  if (!trail.empty() && !Moved(p, trail.front())) return;
  if (trail.size() >= kMaxPoints) trail.pop_back();
  trail.insert(trail.begin(), p);
}

void Knot_Head::AddKnot(engine::GameObject& object) {
  Knot_Body* body = object.GetComponent<Knot_Body>();
  if (!body) return;
  if (std::any_of(knots_.begin(), knots_.end(), [body](const engine::Ref<Knot_Body>& k) { return k.get() == body; }))
    return;
  knots_.emplace_back(body);
  body->SetTarget(this, countKnot());
}

void Knot_Head::TakeOver(const Knot_Head& old) {
  points(old.points_);
  for (const engine::Ref<Knot_Body>& knot : old.knots_)
    if (Knot_Body* body = knot.get()) AddKnot(*body->gameObject());
}
