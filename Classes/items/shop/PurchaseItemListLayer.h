#pragma once

#include "shell/Ui.h"

class PurchaseItemTableView;
class ShopGroup;
class VIP;
class YkScrollView;

/// A shop group's rows under a header with the player's stock of its currency. For real money the header shows the VIP
/// level instead, and the rows can be swapped for the pages of privileges.
class PurchaseItemListLayer final : public YkNode {
public:
    /// The header is built once, for this group's currency. Null is an empty list.
    static PurchaseItemListLayer* create(ShopGroup* group, bool isUseMode, const Rect& bounds, int touchPriority,
                                         Node* parent);
    PurchaseItemListLayer(ShopGroup* group, bool isUseMode);

    bool init() override;
    void updateByData() override;

    ShopGroup* getShopGroup() const;
    void setShopGroup(ShopGroup* group);
    /// Whether the list's table is the user object of a request.
    bool isSenderOf(const Object* userObject) const;

    /// The header's button: shows or hides the privileges, or else opens the shop that sells the currency.
    void buyOrPrivilegeTouchCallback();

private:
    bool isForRealMoney() const;
    void addHeader();
    float addCurrencySign(float left);
    void refreshHeader();

    void addPrivilegePage();
    void turnPrivilegePage(int step);
    void refreshPrivilege();

    Ref<ShopGroup> m_group;
    bool m_isUseMode;
    bool m_isPrivilegeMode = false;
    int m_privilegeIndex = 0;

    YkLabelTTF* m_status = nullptr;
    YkLabelAtlas* m_vipLevel = nullptr;
    ButtonLabelTTF* m_button = nullptr;
    PurchaseItemTableView* m_table = nullptr;

    YkNode* m_privilegePage = nullptr;
    YkLabelTTF* m_privilegeTitle = nullptr;
    Node* m_pageUp = nullptr;
    Node* m_pageDown = nullptr;
    YkScrollView* m_privilegeView = nullptr;
};

/// What one VIP level takes and grants, as high as its lines need.
class VipDetailLayer final : public YkNode {
public:
    /// Sized for the parent, but left for a scroll view to take.
    static VipDetailLayer* create(VIP* vip, const Rect& bounds, int touchPriority, Node* parent);
    explicit VipDetailLayer(VIP* vip);

    bool init() override;

private:
    Ref<VIP> m_vip;
};
