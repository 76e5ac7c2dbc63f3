#pragma once
/// What several screens do with an army, or ask before they send scouts.

#include "data/worldmap/TroopArmy.h"
#include "data/worldmap/WorldMapCoord.h"
#include "shell/widgets/CardRow.h"

class YkProtocol;

/// The cell that the army is on just now.
Ref<WorldMapCoord> positionOf(const TroopArmy* army);
/// The army's march if that is bound for a lair, else null.
PendingOrderTroopMarch* lairMarchOf(const TroopArmy* army);
/// Starts the fight of an army that has reached its lair. Afterwards the player returns to the present view.
void challengeLair(TroopArmy* army);

/// The question before scouting a city, a camp or the wonder.
constexpr int kTagScoutQuestion = 5200100;
/// Names the price and the chance of scouting someone with a stronghold of that level.
void askToScout(int strongholdLevel, int tag = kTagScoutQuestion, const YkUserObject& userObject = {});
/// `targetGoneKey` is the text for a target that is no longer there.
void reportScoutFailure(const YkProtocol* reply, const char* targetGoneKey);

/// A list of armies, each with its picture, errand and strength.
class ArmyTableView : public CardTableView<TroopArmy> {
public:
    explicit ArmyTableView(const CardLayout& layout) : CardTableView(layout) {}

protected:
    void fillCard(CardRow* card, TroopArmy* army) override;
};
