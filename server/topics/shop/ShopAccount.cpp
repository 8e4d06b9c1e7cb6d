#include "server/topics/shop/ShopAccount.h"

#include "server/store/Document.h"

namespace grumbleton::server {

void describe(Document& field, ShopAccount& shop) {
    field("freeUsesTakenAt", shop.freeUsesTakenAt);
}

} // namespace grumbleton::server
