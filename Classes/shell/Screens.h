#pragma once
/// Everything of a feature that is used from outside it. No feature includes another, and the shell includes none:
/// each function here is defined in the `Screens.cpp` of the feature that owns the screen.
///
/// A `create` function never returns null. It leaves a popup or a scene for the caller to show, and adds a panel to its
/// parent.

#include "data/city/BuildingId.h"
#include "data/items/ShopGroupType.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/ValdrunePopupLayer.h"

#include <vector>

class Alliance;
class Campaign;
class CampaignData;
class Chat;
class EventData;
class Mail;
class PendingOrder;
class Player;
class QuestData;
class RunResultRequest;
class ShopGroup;
class TroopArmy;
class TroopArmySlot;
class WithHeroProgress;
class Wonder;
class WorldMap;
class YkTableView;
enum class MailBoxType : int;

/// The node tags by which one screen recognises another.
namespace ScreenTag {

enum : int {
    City = 400000,
    CampaignMap = 2600000,
    WorldMap = 6400000,
    Combat = 8000000,
};

} // namespace ScreenTag

/// The tags of the commands that one screen hands to another with `postCommand`, and the object that each carries.
namespace Command {

enum : int {
    UseSpeedUpItem = 500100,  ///< a `ShopItem`
    MemberExpelled = 1600103, ///< the member
    MemberTitleChanged = 1600104,
    PortraitChosen = 1800100,  ///< the portrait's number; `PortraitPurpose::NewAlliance` stands in for the button
    SelectLevel = 2701000,     ///< a `LevelData`
    RecipientChosen = 4101000, ///< a `Player`
    ScrollToCoord = 5000100,   ///< a `WorldMapCoord`
    ScrollToArmy = 5300100,    ///< a `WorldMapCoord`
    CloseArmyList = 5300200,
    EnterFullScreen = 6400100,
    LeaveFullScreen = 6400101,
    ToggleOrderList = 7400100,
};

} // namespace Command

/// What troops are selected for, and the attachment that goes with it.
enum class AttackPurpose : int {
    CampaignLevel = 0,   ///< `LevelData`
    Harvest = 1,         ///< `WorldMapItemResource`
    AttackCity = 2,      ///< `WorldMapItemCity`
    Occupy = 3,          ///< `WorldMapItem` of empty land
    AttackCamp = 4,      ///< `WorldMapItemCamp`
    ReinforceAlly = 5,   ///< `Player`
    JoinRally = 6,       ///< `TroopArmy`
    AttackLair = 7,      ///< `WorldMapItemLair`
    ConquerWonder = 8,   ///< `WorldMapCoord`
    ReinforceWonder = 9, ///< `WorldMapCoord`
};

/// Whose portrait is chosen.
enum class PortraitPurpose : int { NewAlliance = 1700000, Alliance = 2000100, Player = 2500000 };

/// How a level was won.
enum class RunMode : int { Played = 1, Automatic = 2 };

enum class ShopMode {
    Buy,
    Use,        ///< what is owned is used, and what is bought is used at once
    Privileges, ///< as `Buy`, but it opens on the VIP privileges
};

/// The list of timed orders that a HUD slides in and out. The flags keep it from being folded in mid-slide.
class OrderListPanel : public YkNode {
public:
    bool getIsOpening() const { return m_isOpening; }
    void setIsOpening(bool isOpening) { m_isOpening = isOpening; }
    bool getIsClosing() const { return m_isClosing; }
    void setIsClosing(bool isClosing) { m_isClosing = isClosing; }

private:
    bool m_isOpening = true;
    bool m_isClosing = false;
};

/// The chat button and ticker of a HUD.
class ChatStrip : public YkNode {
public:
    /// Shows the line in the ticker's alliance or kingdom row; null clears that row.
    virtual void refreshChatMessage(Chat* chat, bool isAlliance) = 0;
};

namespace screens {

// City

ValdruneMainLayer* createCity(bool isFromWelcomeLayer = false);
/// Makes the city's next entry count as its first, which restores unfinished purchases.
void resetCityFirstTime();
/// What the city opens at its next entry.
void setCityOpenTarget(BuildingId building);
void setCityOpenTargetToForge();
/// Opens a building's screen in place of `popup`, which may be null. From another scene it only enters the city.
void showBuildingLayer(BuildingId building, ValdrunePopupLayer* popup);
OrderListPanel* createOrderList(const Rect& bounds, Node* parent);
ValdrunePopupLayer* createOrderHelp(const std::vector<Ref<PendingOrder>>& alliesOrders);
ValdrunePopupLayer* createSpeedUp(PendingOrder* order);

// World map

/// The window must hold the reply of a map query.
ValdruneMainLayer* createWorldMap(WorldMap* window);
/// The window of the world map on stage; null in any other scene.
WorldMap* currentWorldMap();
ValdrunePopupLayer* createWonder(Wonder* wonder);
/// `extra` is the index of the rally duration, where the purpose has one.
ValdrunePopupLayer* createAttackPrepare(AttackPurpose purpose, Object* attachment, int extra = -1);
ValdrunePopupLayer* createArmyList(bool isFromCity);
ValdrunePopupLayer* createArmySlots(TroopArmy* rally, int armyAmount, int armyCapacity,
                                    const std::vector<Ref<TroopArmySlot>>& slots);

// Campaign

/// With a campaign, its levels open as well.
ValdruneMainLayer* createCampaignMap(Campaign* campaign = nullptr);
ValdrunePopupLayer* createCampaignDetail(CampaignData* campaign);
/// Plays the current run.
ValdruneMainLayer* createLevelCombat();
ValdrunePopupLayer* createLevelWin(RunMode mode, int64_t expGain);
ValdrunePopupLayer* createLevelUp(int oldLevel, int newLevel, int oldSkillPoints, int newSkillPoints);

// Alliance and communication

ValdrunePopupLayer* createAlliance(Alliance* alliance);
ValdrunePopupLayer* createNoAlliance(const std::vector<Ref<Alliance>>& offered);
ValdrunePopupLayer* createMailList(const std::vector<Ref<Mail>>& mails, int unreadMails, int unreadReports);
/// The mailbox that was shown last.
MailBoxType getMailboxType();
ValdrunePopupLayer* createMailWrite(Player* recipient);
ValdrunePopupLayer* createContacts(const std::vector<Ref<Player>>& friends);
ChatStrip* createChatStrip(const Rect& bounds, Node* parent);

// Items, heroes and progression

/// With a tab for every gear type, starting on all.
ValdrunePopupLayer* createGearList();
ValdrunePopupLayer* createForge();
ValdrunePopupLayer* createGemMerchant();
ValdrunePopupLayer* createInventory();
ValdrunePopupLayer* createBoosts();
ValdrunePopupLayer* createProfile();
ValdrunePopupLayer* createCapturedHero(Player* capturer);
ValdrunePopupLayer* createNobleTitles();
/// `costCode` is -1 for a free choice. The pictures are named by `imageFormat` with their number.
ValdrunePopupLayer* createSelectPortrait(int costCode, int64_t cost, const std::string& note, int portraitMax,
                                         const std::string& imageFormat, const std::string& frameImage,
                                         PortraitPurpose purpose, Alliance* target);
/// Several groups become tabs, and the last is shown first. There must be at least one: see `openShop`.
ValdrunePopupLayer* createShop(const std::vector<Ref<ShopGroup>>& groups, ShopMode mode);
/// The shop's header and list without the popup.
YkNode* createShopList(ShopGroup* group, bool isUseMode, const Rect& bounds, int priority, Node* parent);
/// The shop's rows alone, for that alliance's level. Its purchases name the table as their user object.
YkTableView* createAllianceShopTable(ShopGroup* group, Alliance* alliance, const Rect& bounds, float rowsInView,
                                     int priority, Node* parent);
ValdrunePopupLayer* createQuestList(const std::vector<Ref<QuestData>>& quests);
/// Leads to where the quest can be advanced, in place of `popup`, which may be null.
void showQuestGotoLayer(QuestData* quest, ValdrunePopupLayer* popup);
YkNode* createMainQuestBanner(const Rect& bounds, int priority, Node* parent);
ValdrunePopupLayer* createDailyReward();
ValdrunePopupLayer* createEventList(const std::vector<Ref<EventData>>& events);

} // namespace screens

/// Asks for the part of the world around a cell, in a new window. Whoever sees the reply enters the world map with it,
/// as the city's HUD does.
void requestWorldMap(int row, int column);

/// Shows `next`, if there is one, once `popup` has closed for it. Without a popup it opens on top.
void showInPlaceOf(ValdrunePopupLayer* popup, ValdrunePopupLayer* next);

/// Opens the shop on top, on those of the groups that the shop table has. With none of them, nothing happens.
void openShop(std::initializer_list<ShopGroupType> types, ShopMode mode);
inline void openShop(ShopGroupType type, ShopMode mode) {
    openShop({type}, mode);
}

/// Opens the level-up popup on top, if the message has raised the hero's level.
void showLevelUpIfAny(const WithHeroProgress& progress);
/// Opens the victory popup for a run that the server has accepted, and the level-up popup above it if one is due.
void showVictory(RunMode mode, const RunResultRequest& result);
