/*
 * Declares a popup about one wonder, which it holds by reference for as long as the popup lives.
 * Taps, message box answers and server replies reach it through separate handlers. The status
 * label and the two dots are plain pointers that start out null, so code that uses them has to run
 * after they have been set.
 */
#pragma once

#include "data/worldmap/Wonder.h"
#include "shell/ValdrunePopupLayer.h"

class WorldMapCoord;

/// Who holds the wonder, and all that can be done about it. The server decides who may do what.
class WonderPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 5600000;

    static WonderPopupLayer* create(Wonder* wonder) { return makeTemporary<WonderPopupLayer>(wonder); }
    explicit WonderPopupLayer(Wonder* wonder);

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;
    void updateByDataPeriod() override;
    std::string getHelpFileName() const override { return "wonder.hlp"; }

private:
    void addHolder(float panelWidth);
    void addButtons(float panelWidth);
    Ref<WorldMapCoord> getCoord() const;

    void searchTouchCallback();
    void attackTouchCallback();
    void scoutTouchCallback();
    void onTaxReply(const YkProtocol* reply);
    void openAnswer(YkProtocol* reply);

    Ref<Wonder> m_wonder;
    YkLabelTTF* m_status = nullptr;
    Node* m_taxDot = nullptr;
    Node* m_enemyDot = nullptr;
};
