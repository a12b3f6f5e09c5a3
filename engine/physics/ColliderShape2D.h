#pragma once
namespace engine {

// The kind of a Collider2D.
enum class ColliderShape2D { Circle, Box, Polygon, Edge };

}  // namespace engine
