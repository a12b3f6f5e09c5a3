/*
 * Drives the backup panel through GameCloud, whose answers arrive by callback. Setup writes
 * placeholders and then fills in the date and id; Backup and Recover start their cloud work only
 * from the confirm's callback and keep the busy indicator up until the answer. A successful backup
 * runs Setup again, while a successful recover reloads the game.
 */
#include "Scripts/Others/Backup/BackupTable.h"

#include <cstdio>

#include <engine/scene/Object.h>

#include "Scripts/BoardUIs/Boards/GameLayout.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/Others/Backup/GameCloud.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/ServiceManager.h"

namespace {
std::string Text(const char* key) { return language::LanguageManager::GetText(key); }
}  // namespace

// A local time of 5 March 2024, 9:07 gives "2024-03-05 09:07": 16 characters and the terminator,
// well within the buffer.
std::string BackupTable::DateText(const DateTime& date) {
  const DateTime local = date.ToLocalTime();
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", local.Year(), local.Month(), local.Day(), local.Hour(),
                local.Minute());
  return text;
}

void BackupTable::Setup() {
  if (dateText) dateText->text(Text("last_backup") + ": Unknown");
  if (idText) idText->SetPlainText("ID:");
  // The panel may be gone when the answer comes, so the callback holds a Ref and checks it instead
  // of using this.
  engine::Ref<BackupTable> self(this);
  GameCloud::GetLastBackup([self](DateTime date) {
    BackupTable* table = self.get();
    if (!table) return;
    // A zero date leaves the "Unknown" text standing; the id below is written either way.
    if (!date.IsZero() && table->dateText)
      table->dateText->text(Text("last_backup") + ": " + GameExtension::ToColor(DateText(date), "FFEB04FF"));
    // The id comes from the games service: shown as it is, never as markup.
    if (table->idText) table->idText->SetPlainText("ID: " + ServiceManager::GetUser().id);
  });
}

void BackupTable::Backup() {
  engine::Ref<BackupTable> self(this);
  GameNotice::PushConfirm(Text("notice_confirmBackup"), [self] {
    GameLayout::ShowProcess(true);
    GameCloud::Backup([self](bool ok) {
      // Hidden before the result is looked at, so that failure and success both clear the
      // indicator.
      GameLayout::ShowProcess(false);
      if (!ok) {
        GameNotice::PushNotice(Text("notice_backupFail"));
        return;
      }
      GameNotice::PushNotice(Text("notice_backupSuccess"));
      // The notices need no panel, only this refresh does. It asks the cloud again, so the date
      // shown is the stored one.
      if (BackupTable* table = self.get()) table->Setup();
    });
  });
}

void BackupTable::Recover() {
  // Nothing here touches the panel, so the callbacks capture nothing and work even after it has
  // closed.
  GameNotice::PushConfirm(Text("notice_confirmRecover"), [] {
    GameLayout::ShowProcess(true);
    GameCloud::Recover([](bool ok) {
      GameLayout::ShowProcess(false);
      if (ok)
        LoadingManager::Reload();
      else
        GameNotice::PushNotice(Text("notice_recoverFail"));
    });
  });
}
