/// Friends and blocked players. Nobody is on both lists.

#include "standin/modules/Modules.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"

#include <algorithm>

namespace standin {
namespace {

std::vector<PlayerId>& listOf(Player& player, bool friends) {
    return friends ? player.friends : player.blocked;
}

// Adding somebody who is already listed succeeds and changes nothing, even when the list is full.
void addContact(Call& call, Player& player, PlayerId id, bool asFriend) {
    std::vector<PlayerId>& list = listOf(player, asFriend);
    if (id == player.id || !findPlayer(id)) return call.fail(Reason::NotFound);
    if (std::ranges::count(list, id) > 0) return;
    if (std::ssize(list) >= tables::game().number(asFriend ? "friend_max" : "block_max"))
        return call.fail(Reason::Limit);
    list.push_back(id);
    // Moves the player off the other list. This comes after the limit check, so a refused request
    // leaves both lists as they were.
    std::erase(listOf(player, !asFriend), id);
}

// An id that is not on the chosen list is refused; the other list is not searched.
void deleteContact(Call& call, Player& player, PlayerId id, bool isFriend) {
    if (std::erase(listOf(player, isFriend), id) == 0) call.fail(Reason::NotFound);
}

void listContacts(Call& call, Player& player, bool friends) {
    // A copy, so that ids without a player are left out of the reply but stay in the list. The
    // count must match the contacts written.
    std::vector<PlayerId> ids = listOf(player, friends);
    std::erase_if(ids, [](PlayerId id) { return !findPlayer(id); });
    call.out.count(ids.size());
    for (const PlayerId id : ids) writeContact(call.out, *findPlayer(id));
}

} // namespace

void installContacts() {
    handle(40151, addContact);
    handle(40152, deleteContact);
    handle(40153, listContacts);
}

} // namespace standin
