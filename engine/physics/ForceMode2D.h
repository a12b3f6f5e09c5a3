#pragma once
namespace engine {

// How Rigidbody2D::AddForce reads its argument (see Rigidbody2D.h).
//   Force    a force held for one fixed step: velocity += force * fixedDeltaTime / mass
//   Impulse  an impulse:                      velocity += force / mass
enum class ForceMode2D { Force, Impulse };

}  // namespace engine
