#pragma once

#include "engine/widgets/MenuItem.h"
#include "yk/ui/YkNode.h"

class CircleNumSprite;
class OrderListPanel;

/// What the HUDs of the city and the world map have in common: the bars at the foot, the shortcuts to boosts, timed
/// orders, alliance help and armies, and the order list that slides in when something starts.
///
/// A subclass is made with `ui::add<Hud>({scene, SceneHud::kPriority}, ui::kFull)` and calls both `add` steps in
/// `init`.
class SceneHud : public YkNode {
public:
    static constexpr int kPriority = -1;

    bool onReceiveNetResponse(YkProtocol* reply) override;
    bool onReceiveNetNotify(YkProtocol* push) override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    void updateByData() override;
    void updateByDataPeriod() override;

    /// From the start of the list's slide in to the end of its slide out.
    bool hasOrderList() const { return m_orderList != nullptr; }

protected:
    enum class Side { Left, Right };

    /// The chat ticker, the function buttons, and in the corner the button that leads to the other scene.
    void addBottomBars(const char* cornerImage, MenuCallback onCornerTap);
    void addShortcuts(bool isInCity);

    /// A button against one edge of the screen.
    MenuItem* addEdgeButton(const char* image, Side side, float y, float height, MenuCallback onTap);
    /// Where the badge of such a button goes.
    Rect badgeBoundsOf(const MenuItem* button) const;
    /// Where the button itself is.
    Rect boundsOf(const MenuItem* button) const;

private:
    void pendingOrderTouchCallback();
    void unfoldOrderList();
    void foldOrderList();
    void slideOrderButton(float left, std::function<void()> onArrival);
    void pendingOrderUnfolded();
    void pendingOrderFolded();

    void allyHelpTouchCallback();
    void showLairMarker(bool isShown);

    OrderListPanel* m_orderList = nullptr;
    MenuItem* m_orderButton = nullptr;
    MenuItem* m_armyButton = nullptr;
    CircleNumSprite* m_boostBadge = nullptr;
    CircleNumSprite* m_orderBadge = nullptr;
    CircleNumSprite* m_helpBadge = nullptr;
    CircleNumSprite* m_armyBadge = nullptr;
    Node* m_lairGlow = nullptr;
    Node* m_lairPointer = nullptr;
};

/// Who asked for the list of help requests, and so who shows the answer.
namespace HelpQueryMode {
enum : int { FromHud = 0, FromTab = 1 };
} // namespace HelpQueryMode

/// Whether the reply is that of a construction, a research or a march that has begun.
bool startsOrder(const YkProtocol& reply);
/// Tells a player whose request was refused for it that they have no alliance any more.
void reportLostAlliance(const YkProtocol& reply);
