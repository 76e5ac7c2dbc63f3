#pragma once

#include "engine/core/Object.h"

#include <vector>

class Node;
class Reward;

/// Rewards in a centred row at that height, each over its amount. Many are made smaller to fit the screen.
void addLootRow(Node* parent, const std::vector<Ref<Reward>>& rewards, float y, float iconHeight);
/// The width, in fractions of the parent, that such a row of `count` rewards takes.
float lootRowWidth(const Node* parent, size_t count, float iconHeight);
