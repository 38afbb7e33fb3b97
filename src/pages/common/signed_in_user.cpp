/*
 * Copies three texts out of the cached profile's `userinfo` map, so the result is a snapshot that
 * needs reading again.
 */
#include "pages/common/signed_in_user.h"

#include "host/native/kv_base_utility.h"
#include "host/shell/context.h"

namespace kovira {

SignedInUser signedInUser(Context& context) {
    const Map user = context.utility().userProfileMap().map("userinfo");
    return {
        .userId = user.text("userId"),
        .name = user.text("name"),
        .avatar = user.text("avatar"),
    };
}

}  // namespace kovira
