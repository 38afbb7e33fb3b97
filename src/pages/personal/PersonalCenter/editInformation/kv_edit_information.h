#pragma once

#include "pages/common/kit.h"
#include "pages/common/signed_in_user.h"

namespace kovira::personal::personalcenter::edit {

/// The user's avatar and nickname, as the cached profile has them. Each leads to its editor, which changes the cache.
class KVEditInformation {
public:
    explicit KVEditInformation(Context& context) : context_(context) {}

    void build();

private:
    void initListAdapter();
    void reloadData();
    void gotoPagePage();

    Context& context_;
    SignedInUser user_ = signedInUser(context_);
    List listView_ = List().scrolls(false);
};

}  // namespace kovira::personal::personalcenter::edit
