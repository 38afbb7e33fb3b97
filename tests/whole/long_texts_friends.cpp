// The scenes of the friends pages that only a scripted reply opens: the friends page with the banner of a running
// upgrade and a free slot, and with the address-book row in place of recommendations.

#include "whole/long_texts.h"

namespace kovira {
namespace {

constexpr const char* FRIENDS = "/ext/kovira/relation/friends";
constexpr const char* RECOMMENDATIONS = "/ext2/kovira/user/recommend/listV2";

const SceneList FRIENDS_SCENES({
    // The running banner's own card, at its end: while it counts down, its text changes from second to second, and
    // only while it is in view, so no text of it names the same control twice.
    {"friendlist/indexNuv",
     "upgradeBanner",
     {},
     {{FRIENDS,
       ok(Map{{"list", Array{Map{{"userid", "u2"},
                                 {"userinfo", Map{{"userId", "u2"}, {"name", "苏念"}, {"realName", "苏念"}}},
                                 {"avatarGoto", R"({"pageName":"PersonalProfile","param":{"remoteId":"u2"}})"}}}},
              {"friendCanAdd", 1},
              {"friendsUpgrade", Map{{"status", 2},
                                     {"title", "朋友位升级中"},
                                     {"subtitle", "邀请朋友即可保留，剩余"},
                                     {"secondsLeft", -1},
                                     {"endText", "本次升级已结束"},
                                     {"clickText", "去邀请"}}}})}}},
    {"friendlist/indexNuv",
     "addressBook",
     {},
     {{RECOMMENDATIONS, ok(Map{{"list", Array()}, {"list_empty_tips", "暂时没有发现通讯录里的朋友"}})}},
     // The address book is not allowed, so the row asks for it.
     {{"KVContactHelper.uploadContact", Outcome::Fail}}},
});

}  // namespace
}  // namespace kovira
