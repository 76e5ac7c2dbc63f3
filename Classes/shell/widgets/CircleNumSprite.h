#pragma once

#include "yk/ui/YkNode.h"

#include <string>

class YkLabelTTF;

/// The red badge with a count. It hides at 0, and reads "N" above 99.
class CircleNumSprite final : public YkNode {
public:
    static CircleNumSprite* create(int64_t count, const Rect& bounds, Node* parent);

    bool init() override;

    void setNum(int64_t count);
    void setText(const std::string& text);

private:
    YkLabelTTF* m_label = nullptr;
};
