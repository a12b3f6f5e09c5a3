/*
 * Fills the engine's identity record with fixed values; only the assets folder comes from
 * GAME_ASSETS_DIR.
 */
#include "GameStart/Manager/GameIdentity.h"

engine::AppIdentity GameIdentity::Get() {
  engine::AppIdentity identity;
  identity.name = "topdown-heroes";
  identity.dataDirEnv = "TOPDOWN_DATA_DIR";
  identity.assetsDir = GAME_ASSETS_DIR;
  identity.userAgent = "topdown-heroes";
  return identity;
}
