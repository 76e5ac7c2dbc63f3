#pragma once
/// The small popups over the chat panel.

#include "alliance/PlayerOptionPopupLayer.h"

class Chat;

/// What can be done about the player who said a line.
class ChatOptionLayer final : public PlayerOptionPopupLayer {
public:
    static ChatOptionLayer* create(Chat* chat);
    explicit ChatOptionLayer(Chat* chat);

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
};

/// Chooses the channel of the kingdom's chat.
class SelectLanguageLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 900000;

    static SelectLanguageLayer* create();
    SelectLanguageLayer();

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
};
