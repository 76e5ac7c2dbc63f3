/*
 * Shows the notice for an app that is too old under a tag of its own, so that the popup which gets
 * the confirmation can tell it apart and end the app.
 */
#include "shell/start/StartPopupLayer.h"

#include "data/settings/PlatformParam.h"
#include "data/text/StringResCache.h"
#include "shell/GameShell.h"
#include "shell/Requests.h"
#include "shell/ValdruneMainLayer.h"

void outdated_app::showNotice() {
    ::showNotice(tr("error_versioncode_low"), kTagNotice);
}

void outdated_app::leaveForDownloadPage() {
    const PlatformParam* platform = PlatformParamCache::getInstance()->getCurrentPlatformParam();
    if (platform && !platform->getDownloadUrl().empty()) GameShell::openUrl(platform->getDownloadUrl());
    ValdruneMainLayer::exitApp();
}
