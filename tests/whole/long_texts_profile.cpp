// The scenes of the profile that only a scripted reply opens: a friend's, a stranger's and a requester's profile, and
// the own profile without a school.

#include "whole/long_texts.h"

namespace kovira {
namespace {

constexpr const char* PROFILE = "/ext/kovira/user/profile";

Map someone(const char* id, const char* name) {
    return {{"userId", id},
            {"name", name},
            {"realName", name},
            {"remark", ""},
            {"school", Map{{"id", "s1"}, {"name", "青禾中学"}}}};
}

Scene profileOf(const char* name, const Map& profile) {
    return {"profile/indexNuv", name, {}, {{PROFILE, ok(profile)}}};
}

const SceneList PROFILE_SCENES({
    profileOf("friend", {{"relation", "friend"},
                         {"userinfo", someone("u2", "苏念")},
                         {"remind", Map{{"text", "催TA更新"}, {"afterText", "已提醒"}}}}),
    profileOf("stranger", {{"relation", "none"}, {"userinfo", someone("u9", "唐果")}, {"buttonShowType", "add"}}),
    profileOf("requester", {{"relation", "none"},
                            {"userinfo", someone("u7", "江晚")},
                            {"buttonShowType", "accept"},
                            {"inviteReason", "我是隔壁班的江晚呀"}}),
    profileOf("withoutASchool",
              {{"relation", "self"}, {"userinfo", Map{{"userId", "u1"}, {"name", "林小满"}}}, {"canUpdateSchool", 1}}),
});

}  // namespace
}  // namespace kovira
