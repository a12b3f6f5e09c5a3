/*
 * Switches its own object on or off by asking the target's INotice.
 */
#include "GameMenu/UIs/NoticeNode.h"

#include <engine/core/Log.h>

#include "GameMenu/UIs/INotice.h"

void NoticeNode::OnStart() {
  Setup();
  events_.Listen(eventsCatcher, [this] { Setup(); });
}

void NoticeNode::Setup() {
  engine::GameObject* t = target.get();
  INotice* notice = t ? t->GetComponent<INotice>() : nullptr;
  // Without a notice the object keeps the state it had, and the warning names the badge to look
  // at.
  if (!notice) {
    engine::Log::Warning("NoticeNode " + gameObject()->name() + " has no target with news to show");
    return;
  }
  gameObject()->SetActive(notice->NoticeActivate());
}
