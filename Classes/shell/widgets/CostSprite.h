#pragma once

#include "shell/Ui.h"

/// When a cost offers its "+", which opens the shop.
enum class PlusMode { Never = 0, WhenShort = 1, Always = 2 };

/// A price: the currency's icon, and what the player has against what is needed. It follows the player's stock.
class CostSprite final : public YkNode {
public:
    /// The currency is a status code or an item id. With nothing needed, the stock alone is shown.
    static CostSprite* create(int currency, int64_t needed, HAlign alignment, PlusMode plusMode, const Rect& bounds,
                              int touchPriority, Node* parent);
    CostSprite(int currency, int64_t needed, HAlign alignment, PlusMode plusMode)
        : m_currency(currency), m_needed(needed), m_alignment(alignment), m_plusMode(plusMode) {}

    bool init() override;
    void updateByData() override;
    void updateByDataPeriod() override { updateByData(); }

    void setNum(int64_t needed);
    void setTextColor(const Color& color);
    void setTextColorNotEnough(const Color& color);

private:
    std::string textFor(int64_t owned) const;
    void addTouchCallback();

    int m_currency;
    int64_t m_needed;
    HAlign m_alignment;
    PlusMode m_plusMode;
    Color m_textColor = ui::kBrown;
    Color m_notEnoughColor{255, 0, 0};
    YkSprite* m_icon = nullptr;
    YkLabelTTF* m_label = nullptr;
    YkMenuItemImage* m_plus = nullptr;
};
