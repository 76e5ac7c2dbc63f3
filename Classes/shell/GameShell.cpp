/*
 * Sets up the state that the whole game shares when the application is made, and takes it down
 * when it is destroyed. Between the two it opens the start scene and follows the moves to the
 * background and back, which stop and restart animation and music. Joining the game server uses up
 * the auto-connect flag that a platform login has set.
 */
#include "shell/GameShell.h"

#include "data/campaign/LevelCombatData.h"
#include "data/casino/Blackjack.h"
#include "data/player/Player.h"
#include "data/settings/Config.h"
#include "data/settings/ServerInfo.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "shell/SignIn.h"
#include "shell/ValdruneYk.h"
#include "shell/start/StartLayer.h"
#include "yk/network/YkSocket.h"
#include "yk/util/Utils.h"

GameShell::GameShell() {
    Yk::initStatic(makeRef<ValdruneYk>());
    Config::getInstance()->load();
    Profile::getInstance()->load();
    seedRandom(static_cast<uint32_t>(Utils::currentTimeMillis()));
}

GameShell::~GameShell() {
    Audio::shared().end();
    // The list is static and outlives this object. Clearing it drops the pointers and deletes no
    // table.
    s_loadData.clear();
    Yk::finalizeStatic();
    Config::getInstance()->unload();
    Profile::getInstance()->unload();
    Player::reset(nullptr);
    Blackjack::reset(nullptr);
    LevelCombatData::reset(nullptr);
}

bool GameShell::onLaunched() {
    auto* scene = dynamic_cast<Scene*>(StartLayer::create()->getParent());
    if (scene) Director::shared().replaceScene(scene);
    return scene != nullptr;
}

void GameShell::onBackground() {
    Director::shared().stopAnimation();
    Audio::shared().pauseMusic();
    m_isInBackground = true;
    if (YkSocket::isAutoAbort()) YkSocket::abortSharedSocket();
}

void GameShell::onForeground() {
    // Reading the flag also clears it, so a foreground call with no background call before it
    // reloads nothing.
    if (std::exchange(m_isInBackground, false)) TextureCache::shared().reloadAll();
    Director::shared().startAnimation();
    if (!Profile::getInstance()->getMusicMute()) Audio::shared().resumeMusic();
}

void GameShell::connectToServer() {
    // Cleared before the sign-in, so a later platform answer connects only if a new login command
    // asks for it.
    s_isAutoConnect = false;
    sign_in::withPlatform(ServerInfoCache::getInstance()->getPendingServerInfo());
}
