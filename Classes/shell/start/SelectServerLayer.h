#pragma once

#include "shell/start/StartPopupLayer.h"

class ServerInfo;

/// The list of game servers. What touching one does depends on what the list was opened for.
class SelectServerLayer final : public StartPopupLayer {
public:
    static constexpr int kTag = 210000;

    enum class Purpose {
        Pick = 0, ///< for the welcome popup; the only one after which the list closes
        LoginByEmail = 1,
        LoginByFacebook = 2,
        Register = 3,
    };

    static SelectServerLayer* create(Purpose purpose) { return makeTemporary<SelectServerLayer>(purpose); }
    explicit SelectServerLayer(Purpose purpose);

    void initAsSubLayer() override;
    Purpose getPurpose() const { return m_purpose; }

private:
    Purpose m_purpose;
};

/// Fills two labels with a server's name and with how it is recommended, in that recommendation's colour.
void describeServer(const ServerInfo& server, YkLabelTTF* name, YkLabelTTF* recommendation);
