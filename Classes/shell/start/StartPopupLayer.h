#pragma once

#include "shell/ValdrunePopupLayer.h"

/// The base of the popups on the way from the launch to the login.
class StartPopupLayer : public ValdrunePopupLayer {};

/// Both the update server and the platform's table can turn away an app that is too old.
namespace outdated_app {

constexpr int kTagNotice = 250001;

void showNotice();
/// What confirming the notice leads to: the platform's download page, if it has one, and the end of the app.
void leaveForDownloadPage();

} // namespace outdated_app
