#pragma once

#include "shell/ValdrunePopupLayer.h"

class QuestData;
class QuestTableView;

/// The current quest of each group. A tap on a row claims it, and its button leads to where it can be advanced.
class QuestListPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 6300000;
    static constexpr int kTagInviteQuestion = 6300100;

    static QuestListPopupLayer* create(const std::vector<Ref<QuestData>>& quests);
    explicit QuestListPopupLayer(std::vector<Ref<QuestData>> quests);

    /// Leads to the quest's screen in place of `popup`, which may be null. A locked feature and the invitation
    /// question leave the popup open.
    static void showQuestGotoLayer(QuestData* quest, ValdrunePopupLayer* popup);

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;
    std::string getHelpFileName() const override { return "quest_list.hlp"; }

private:
    void showQuests(std::vector<Ref<QuestData>> quests);

    std::vector<Ref<QuestData>> m_quests;
    QuestTableView* m_table = nullptr;
};
