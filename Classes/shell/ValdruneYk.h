#pragma once

#include "yk/Yk.h"

/// The game's hub: its push decoder, its looks for the framework's layers, its font and its sound switch.
class ValdruneYk final : public Yk {
public:
    Ref<YkNotifyProtocolHeaderDecoder> getNotifyProtocolHeaderDecoder() override;
    Ref<YkLoadingLayer> createLoadingLayer() override;
    Ref<YkConnectingLayer> createConnectingLayer() override;
    Ref<YkMessageLayer> createMessageLayer() override;
    std::string getFontName() const override;
    void playSound(const std::string& fileName, bool loop) override;
};
