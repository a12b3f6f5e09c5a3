// Keeps the game library non-empty while its folders fill up.
namespace game_anchor { int anchor = 0; }
