#pragma once
/// What the simulated platform draws over the game. It uses no art, so it cannot be taken for part of the game.

#include "engine/scene/Layer.h"

#include <functional>
#include <string>

class TextLabel;

/// The text of one of the host's keys; the key itself in a content folder that lacks it.
std::string hostText(const std::string& key);

/// A question with two buttons, marked as a simulation. It is answered exactly once: the back key and a change of
/// scene count as a refusal.
void showSimulationDialog(const std::string& question, std::function<void(bool isConfirmed)> answer);

/// Stands where a web page would be.
class WebPlaceholder final : public ColorLayer {
public:
    /// Added to the running scene.
    static WebPlaceholder* create(const Rect& frame);

    explicit WebPlaceholder(const Rect& frame);

    /// Names the address without its query, which identifies the player.
    void setUrl(const std::string& url);

private:
    TextLabel* m_address;
};
