/*
 * Looks up a chat channel by its id among the loaded ones.
 */
#include "data/social/ChatChannelCache.h"

#include "yk/util/Utils.h"

ChatChannel* ChatChannelCache::getById(int id) const {
    return Utils::findFirst(m_channels, [id](const ChatChannel* channel) { return channel->getID() == id; });
}
