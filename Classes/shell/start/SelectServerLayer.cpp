/*
 * Lists the game servers and acts on the touched one according to the purpose the list was opened
 * with. A pick is posted as a command to be handled elsewhere, e-mail login opens a form for that
 * server, and the other two purposes go straight to the Facebook check or to the sign-in of a new
 * player.
 */
#include "shell/start/SelectServerLayer.h"

#include "data/settings/ServerInfo.h"
#include "data/text/StringResCache.h"
#include "shell/Forms.h"
#include "shell/GameShell.h"
#include "shell/Requests.h"
#include "shell/SignIn.h"
#include "shell/start/LoginNewIDLayer.h"
#include "shell/start/WelcomePopupLayer.h"
#include "yk/ui/YkTableView.h"

namespace {

constexpr int kTagTable = 211000;
constexpr int kTagName = 211010;
constexpr int kTagRecommendation = 211011;

class SelectServerItemTableView final : public YkTableViewOf<ServerInfo> {
public:
    explicit SelectServerItemTableView(SelectServerLayer* list) : m_list(list) { setTag(kTagTable); }

private:
    void initCell(TableViewCell* cell, YkCellItems&) override {
        ui::panel(cell, ui::kInputSkin, {0.5f, 0.5f, 1, 0.92f});
        ui::label(cell, "", 0.5f, {0.5f, 0.5f, 0.6f, 1}, {.color = ui::kGold})->setTag(kTagName);
        ui::label(cell, "", 0.5f, {0.5f, 0.5f, 0.9f, 1}, {.align = HAlign::Left})->setTag(kTagRecommendation);
    }

    void updateCellSelf(TableViewCell* cell, ServerInfo* server) override {
        describeServer(*server, static_cast<YkLabelTTF*>(cell->getChildByTag(kTagName)),
                       static_cast<YkLabelTTF*>(cell->getChildByTag(kTagRecommendation)));
    }

    void touchChildCallback(Node*, ServerInfo* server) override {
        using enum SelectServerLayer::Purpose;
        // There is no default, so a new purpose needs its own case here, or touching a server
        // would do nothing.
        switch (m_list->getPurpose()) {
        case Pick: postCommand(WelcomePopupLayer::kTagServerPicked, server); return m_list->onBack();
        case LoginByEmail: return showPopup(LoginNewIDLayer::create(server));
        case LoginByFacebook: return GameShell::verifyFacebookId("", server);
        case Register: return sign_in::asNewPlayer(server);
        }
    }

    SelectServerLayer* m_list;
};

} // namespace

// Both texts and the recommendation's colour are set at every call, so labels used before for
// another server keep nothing of it. The name's colour is left to whoever made the label.
void describeServer(const ServerInfo& server, YkLabelTTF* name, YkLabelTTF* recommendation) {
    name->setString(server.getName());
    recommendation->setString(server.getRecommendText());
    // Only New gets the light blue; every other type is shown in red.
    recommendation->setColor(server.getRecommendType() == RecommendType::New ? Color{0, 227, 255} : Color{255, 0, 0});
}

SelectServerLayer::SelectServerLayer(Purpose purpose) : m_purpose(purpose) {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
}

void SelectServerLayer::initAsSubLayer() {
    StartPopupLayer::initAsSubLayer();
    const float width = ui::plainPanel(this, 0.5f, 0.9f);
    ui::titleBand(this, tr("select_server"));
    // The last argument hands this layer to the table, which asks it for the purpose at each
    // touch.
    ui::table<SelectServerItemTableView>(this, {0.5f, 0.45f, 0.9f * width, 0.73f}, {9}, this)
        ->setDataArray(ServerInfoCache::getInstance()->getServerInfoArray());
}
