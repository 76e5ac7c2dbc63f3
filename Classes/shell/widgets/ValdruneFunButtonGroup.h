#pragma once

#include "yk/ui/YkNode.h"

#include <string_view>

class YkTableView;

/// The scrolling bar of function buttons at the foot of both HUDs. It also opens the screens whose queries are
/// answered: the inventory, campaign, titles and quests whoever asked.
class ValdruneFunButtonGroup final : public YkNode {
public:
    static constexpr int kTag = 600000;

    static ValdruneFunButtonGroup* create(const Rect& bounds, int touchPriority, Node* parent);

    /// Does what the button of that name does, such as "campaign" or "gear".
    static void press(std::string_view name);

    bool init() override;
    void updateByData() override;
    void updateByDataPeriod() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    YkTableView* m_table = nullptr;
};
