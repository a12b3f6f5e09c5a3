#pragma once
// Actions queued for the next menu visit.
enum class MenuAction { upgrade = 0 };
