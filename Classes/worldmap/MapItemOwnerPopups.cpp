/*
 * Shows the popups for map items that belong to a player, a city or a camp, with ways to attack,
 * scout, bookmark or contact the owner. The shared class supplies the cooldown text, the recon and
 * contact buttons, and the handling of scout and contact replies. Each popup builds its header and
 * buttons around these and keeps a status line that updateByDataPeriod rewrites. Scouting takes
 * two steps: the button asks a question, and the request goes out when the answer arrives in
 * onMessageLayerResult.
 */
#include "worldmap/MapItemOwnerPopups.h"

#include "data/Arithmetic.h"
#include "data/progress/FeatureUnlock.h"
#include "data/social/PrisonerParam.h"
#include "data/text/Phrases.h"
#include "protocol/contacts/ProtocolAddContact.h"
#include "protocol/map/ProtocolMapScout.h"
#include "protocol/wonder/ProtocolBuildingQueryWonderTitle.h"
#include "shell/Requests.h"
#include "worldmap/Armies.h"
#include "worldmap/AttackPreparePopupLayer.h"
#include "worldmap/MapPictures.h"
#include "worldmap/RallyOptionPopupLayer.h"
#include "worldmap/WonderTitlePopupLayer.h"

std::string MapItemOwnerPopupLayer::getCooldownText() const {
    const int64_t remaining = timeUntil(getOwner()->getAttackTime());
    // Empty once the time has passed, so the status line then shows no cooldown.
    if (remaining <= 0) return {};
    return formatText("%s %s", tr("attack_player_cooldown"), clockText(remaining));
}

ui::Option MapItemOwnerPopupLayer::reconOption(int strongholdLevel) {
    // The level is captured by value because the callback runs long after this call has returned.
    return {"recon_city", [strongholdLevel] {
                if (requireFeature(Feature::HostilePlayer)) askToScout(strongholdLevel);
            }};
}

std::vector<ui::Option> MapItemOwnerPopupLayer::contactOptions() {
    return {{"add_contact", [this] { sendRequest<ProtocolAddContact>(getOwner(), true); }},
            {"mail", [this] { showNextPopupLayer(screens::createMailWrite(getOwner()), PopupMode::HandOver); }}};
}

bool MapItemOwnerPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (MapItemPopupLayer::onMessageLayerResult(button, tag, userObject)) return true;
    // The tag tells the scout question from other messages, and an answer other than OK sends
    // nothing.
    if (button != kButtonOk || tag != kTagScoutQuestion) return false;
    sendRequest<ProtocolMapScout>(getItem(), getOwner()->getID());
    return true;
}

bool MapItemOwnerPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (MapItemPopupLayer::onReceiveNetResponse(reply)) return true;
    // A successful scout closes the popup, while a failure is reported and leaves it open. Neither
    // this nor the contact reply is claimed, as the method goes on to return false, so a subclass
    // can still look at it.
    if (reply->getID() == MessageId::MapScout)
        reply->succeeded() ? backCallback() : reportScoutFailure(reply, "map_player_not_exist_title");
    if (reply->getID() == MessageId::AddContact && reply->succeeded()) toast("add_success");
    return false;
}

// City

MapItemCityPopupLayer::MapItemCityPopupLayer(WorldMapItemCity* city)
    : MapItemOwnerPopupLayer(city, MessageId::MapAttackCity) {
    setTag(kTag);
}

void MapItemCityPopupLayer::initAsSubLayer() {
    MapItemOwnerPopupLayer::initAsSubLayer();
    const Player* owner = getOwner();
    showPlayer(addHeader(0.78f, kCellFrame), "", owner);
    addLine(
        std::vector{ui::captioned("alliance", owner->getAllianceName().empty() ? tr("none") : owner->getAllianceName()),
                    ui::captioned("power", Utils::Num2String(owner->getPower()))});
    // Left blank here and filled by the updateByDataPeriod call below, which must come after this
    // line because it writes to m_status.
    m_status = addLine("", ui::kSand);
    addButtons({{{"attack_city", [this] { attackTouchCallback(); }}, reconOption(getItem()->getLevel())},
                {saveOption(), {"player_title", [] { sendRequest<ProtocolBuildingQueryWonderTitle>(); }}},
                contactOptions()});
    updateByDataPeriod();
}

bool MapItemCityPopupLayer::isHeroCapturable() const {
    const PrisonerParam* rules = PrisonerParam::getInstance();
    // Held in 64 bits so that adding the range below cannot overflow an int.
    const int64_t level = getItem()->getLevel();
    // The city must reach the base level, must not be further below the player's own stronghold
    // than the range allows, and the player needs a prison. With a base of 10 and a range of 5, a
    // city of level 12 qualifies for a stronghold of 17 but not for one of 18.
    return level >= rules->getCaptureLevelBase()
           && level + rules->getCaptureLevelRange() >= ownPlayer()->getBuildingLevel(BuildingId::Stronghold)
           && ownPlayer()->getBuildingLevel(BuildingId::Prison) > 0;
}

void MapItemCityPopupLayer::updateByDataPeriod() {
    MapItemOwnerPopupLayer::updateByDataPeriod();
    m_status->setString(formatText("%s %s", getCooldownText(), tr(isHeroCapturable() ? "capturable" : "uncapturable")));
}

void MapItemCityPopupLayer::attackTouchCallback() {
    if (!requireFeature(Feature::HostilePlayer)) return;
    // A rally is offered when the player has both an alliance and a Hall of War. Without either of
    // them the choice is skipped and the troop selection opens directly.
    if (ownPlayer()->hasAlliance() && ownPlayer()->getBuildingLevel(BuildingId::HallOfWar) > 0) {
        showNextPopupLayer(RallyOptionPopupLayer::create(AttackPurpose::AttackCity, getItem()), PopupMode::HandOver);
    } else {
        showNextPopupLayer(AttackPreparePopupLayer::create(AttackPurpose::AttackCity, getItem(), 0),
                           PopupMode::HandOver);
    }
}

bool MapItemCityPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (MapItemOwnerPopupLayer::onReceiveNetResponse(reply)) return true;
    // Null for any other kind of reply. The title popup opens from here and not from the button,
    // since it needs the list that the reply brings. A failed title reply opens nothing but is
    // still claimed.
    const auto* titles = reply->as<ProtocolBuildingQueryWonderTitle>();
    if (titles && titles->succeeded())
        showNextPopupLayer(WonderTitlePopupLayer::create(titles->getTitleDataArray(), getOwner()),
                           PopupMode::StepAside);
    return titles != nullptr;
}

// Camp

MapItemCampPopupLayer::MapItemCampPopupLayer(WorldMapItemCamp* camp)
    : MapItemOwnerPopupLayer(camp, MessageId::MapAttackCamp) {}

void MapItemCampPopupLayer::initAsSubLayer() {
    MapItemOwnerPopupLayer::initAsSubLayer();
    showPlayer(addHeader(0.72f, getItem()->getImageName()), "", getOwner());
    m_status = addLine("");
    addButtons({{saveOption()},
                {marchOption("attack_camp", AttackPurpose::AttackCamp, 0),
                 reconOption(getItem<WorldMapItemCamp>()->getStrongholdLevel())},
                contactOptions()});
    updateByDataPeriod();
}

void MapItemCampPopupLayer::updateByDataPeriod() {
    MapItemOwnerPopupLayer::updateByDataPeriod();
    m_status->setString(getCooldownText());
}

bool MapItemCampPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    // The toast comes before the shared handler, which closes this popup on the same reply.
    if (reply->getID() == MessageId::MapScout && reply->succeeded()) toast("scout_is_sent");
    return MapItemOwnerPopupLayer::onReceiveNetResponse(reply);
}
