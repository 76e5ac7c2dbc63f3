/*
 * Gives the framework the game's own decoder and layers, a new object for each call, along with
 * its font name and a check of the player's mute setting before sounds.
 */
#include "shell/ValdruneYk.h"

#include "data/settings/Profile.h"
#include "protocol/ValdruneNotifyProtocolHeaderDecoder.h"
#include "shell/ValdruneMessageLayer.h"
#include "shell/WaitingLayers.h"

Ref<YkNotifyProtocolHeaderDecoder> ValdruneYk::getNotifyProtocolHeaderDecoder() {
    return makeRef<ValdruneNotifyProtocolHeaderDecoder>();
}

Ref<YkLoadingLayer> ValdruneYk::createLoadingLayer() {
    return makeRef<ValdruneLoadingLayer>();
}

Ref<YkConnectingLayer> ValdruneYk::createConnectingLayer() {
    return makeRef<ValdruneConnectingLayer>();
}

Ref<YkMessageLayer> ValdruneYk::createMessageLayer() {
    return makeRef<ValdruneMessageLayer>();
}

std::string ValdruneYk::getFontName() const {
    return "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA"; // Microsoft YaHei's Chinese name, in GBK
}

void ValdruneYk::playSound(const std::string& fileName, bool loop) {
    // The setting is read when a sound is started; a looping sound already playing is not stopped
    // here.
    if (!Profile::getInstance()->getSoundMute()) Yk::playSound(fileName, loop);
}
