#pragma once
/// The block that opening and refreshing the gem merchant's shop share.

#include "protocol/Blocks.h"

inline void readGemShop(YkSocketBuffer* reply) {
    readPlayerField(reply, &Player::setGemMerchantRelation);
    readPlayerField(reply, &Player::setGemMerchantRefreshCost);
    readPlayerDeadline(reply, &Player::setStatusRefreshTime);
    ownPlayer()->decodeGemShopItemData(reply);
}
