#pragma once

#include "yk/ui/YkTableView.h"

class ShopGroup;
class ShopItem;

/// The rows of a shop group, each with the button that buys, uses or converts. Its requests name the table as their
/// user object, by which its screen knows its own replies. The alliance's shop sets the `Alliance` as the table's.
class PurchaseItemTableView final : public YkTableView {
public:
    /// Still without rows.
    static PurchaseItemTableView* create(ShopGroup* group, bool isUseMode, const Rect& bounds, float rowsInView,
                                         int touchPriority, Node* parent);
    PurchaseItemTableView(ShopGroup* group, bool isUseMode);

    /// Lists the group's offers, except those of unknown items. Null is an empty list.
    void setShopGroup(ShopGroup* group);

private:
    void initCell(TableViewCell* cell, YkCellItems& items) override;
    void updateCellSelf(TableViewCell* cell, Object* object) override;
    void showPrice(TableViewCell* cell, const ShopItem& offer) const;

    bool sellsGold() const;
    bool isUsedAtOnce(const ShopItem& offer) const;
    bool isUsedFromStock(const ShopItem& offer) const;
    bool exceedsAllianceLevel(const ShopItem& offer) const;
    std::string nameOf(const ShopItem& offer) const;
    std::string descriptionOf(const ShopItem& offer) const;
    const char* actionKeyOf(const ShopItem& offer) const;

    void buyTouchCallback(ShopItem* offer);
    template <class Message>
    void send(const Ref<Message>& request);

    Ref<ShopGroup> m_group;
    bool m_isUseMode;
};
