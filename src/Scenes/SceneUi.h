#pragma once
// Builders the scene data uses: UI elements, and the roots every game scene
// holds (loading overlay, board stack, popups, busy overlay, object pool).
#include <functional>
#include <initializer_list>
#include <string>

#include <engine/input/Key.h>

#include <engine/math/Color.h>
#include <engine/math/Vector2.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Scene.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Selectable.h>

namespace engine {
class Scene;
}

namespace scenes {

// The interface's shared colours.
namespace palette {
inline const engine::Color dim{0.02f, 0.03f, 0.08f, 0.72f};
inline const engine::Color panel = engine::Color::FromBytes(38, 46, 78);
inline const engine::Color text = engine::Color::FromBytes(235, 240, 255);
inline const engine::Color ok = engine::Color::FromBytes(72, 190, 96);
inline const engine::Color cancel = engine::Color::FromBytes(214, 84, 72);
inline const engine::Color gold = engine::Color::FromBytes(255, 213, 79);
inline const engine::Color blue = engine::Color::FromBytes(70, 120, 220);
}  // namespace palette

// A screen canvas scaled from 1280 x 720, drawn in `order`.
engine::ui::Canvas* MakeCanvas(const std::string& name, int order);
// A rect anchored at the parent's centre.
engine::ui::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                                    engine::Vector2 size);
// A rect over the whole parent.
engine::ui::RectTransform* MakeStretched(const std::string& name, engine::Transform* parent);
engine::ui::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                             engine::Vector2 size, const std::string& sprite, engine::Color color);
engine::ui::Label* MakeLabel(const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                             engine::Vector2 size, const std::string& text, float fontSize,
                             engine::Color color = engine::Color::white());
// The current language's text for `key`.
std::string Text(const char* key);
// `label`, its text centred both ways.
engine::ui::Label* Centered(engine::ui::Label* label);
// A button with a centred caption; `onClick` runs on a click.
engine::ui::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                               engine::Vector2 size, const std::string& sprite, engine::Color color,
                               const std::string& caption, float fontSize, std::function<void()> onClick);

// The scene's interface is laid out for 1280x720 and shows all of it at every
// window shape: a wider or taller window adds room at the edges (where the
// anchored counters and buttons go) and never cuts a board.
void ShowWholeLayout(engine::Scene& scene);

// Keyboard shortcuts for a button: each key clicks it while nothing covers it.
// Boards use Escape to close or go back, Enter and Space for the main action.
void AddKeys(engine::ui::Button* button, std::initializer_list<engine::Key> keys);
inline constexpr std::initializer_list<engine::Key> kMainKeys = {engine::Key::Return, engine::Key::Space};
inline constexpr std::initializer_list<engine::Key> kBackKeys = {engine::Key::Escape};

// Every button and toggle of the scene plays "click_ui" when used, unless it
// names its own sound (a ButtonSounds of its own). Run once the scene is built.
void AddButtonSounds(engine::Scene& scene);
// A scene builder that adds the button sounds after `build`.
std::function<void(engine::Scene&)> WithButtonSounds(std::function<void(engine::Scene&)> build);

// Boards the scene adds under its Board_UIs (each inactive, carrying an IBoard).
using BoardsBuilder = std::function<void(engine::Transform* boards)>;

// Popups the scene adds under its Popup_UIs (each inactive, carrying an IPopup).
using PopupsBuilder = std::function<void(engine::Transform* popups)>;

// The roots of a game scene: the loading overlay (playing its opening), the
// board stack with the scene's boards, the popups "NoticePopup",
// "ConfirmPopup" and "Description" with the scene's own, the busy overlay and
// the object pool.
void BuildSceneRoots(const BoardsBuilder& boards = {}, const PopupsBuilder& popups = {});

// Lets the scene's object pool make every registered template by name
// (content records name them: gift icons, enemies, effects ...).
void PoolEveryTemplate(engine::Scene& scene);

}  // namespace scenes
