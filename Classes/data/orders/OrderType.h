#pragma once
/// The kinds of timed order.

enum class OrderType : int { Building = 0, Research = 1, TroopTrain = 2, TroopMarch = 3 };
