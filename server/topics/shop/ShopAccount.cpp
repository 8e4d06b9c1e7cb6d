/*
 * Binds each field of ShopAccount and BoostAccount to the name it goes by in a Document.
 */
#include "server/topics/shop/ShopAccount.h"

#include "server/store/Document.h"

namespace grumbleton::server {

void describe(Document& field, ShopAccount& shop) {
    field("freeUsesTakenAt", shop.freeUsesTakenAt);
}

void describe(Document& field, BoostAccount& boosts) {
    field("ends", boosts.ends);
    field("membershipKind", boosts.membershipKind);
    field("membershipEnds", boosts.membershipEnds);
}

} // namespace grumbleton::server
