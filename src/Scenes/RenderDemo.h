#pragma once
// A small scene that shows what the renderer draws: sprites of the sample
// library, a line, a trail, particles and text. The app shows it when no game
// scene is registered.
namespace scenes {

inline constexpr const char* kRenderDemo = "RenderDemo";
// Registers the scene under kRenderDemo.
void RegisterRenderDemo();

}  // namespace scenes
