#pragma once

#include "shell/ValdrunePopupLayer.h"

class Help;

/// One help page in a scrolling panel.
class HelpPopupLayer final : public ValdrunePopupLayer {
public:
    /// A file that cannot be read gives an empty page.
    static HelpPopupLayer* create(const std::string& fileName) { return makeTemporary<HelpPopupLayer>(fileName); }
    explicit HelpPopupLayer(const std::string& fileName);

    void initAsSubLayer() override;

    const Help& getHelp() const;

private:
    Ref<Help> m_help;
};
