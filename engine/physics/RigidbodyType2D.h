#pragma once
namespace engine {

// How the physics world moves a body.
//   Dynamic    moved by its velocity, forces and drag; pushed out of solid
//              colliders it overlaps (and pushes other dynamic bodies).
//   Kinematic  moved by its velocity and MovePosition only; never pushed.
//   Static     never moved by the world (its transform may still be set).
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

}  // namespace engine
