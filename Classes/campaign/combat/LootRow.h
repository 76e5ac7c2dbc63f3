#pragma once

#include "engine/core/Object.h"

#include <vector>

class Node;
class Reward;

/// Rewards in a centred row at that height, each over its amount. Many are made smaller to fit the screen.
void addLootRow(Node* parent, const std::vector<Ref<Reward>>& rewards, float y, float iconHeight);
