// The scenes of the chat rooms that only an input opens: the invitation's faces as its source asks, and the invite
// sheet with one member.

#include "whole/long_texts.h"

namespace kovira {
namespace {

const SceneList GROUP_SCENES({
    {"addgroup/indexNuv", "oneBigFace", Map{{"source", "parsecode"}}, {}},
    {"addgroup/indexNuv", "noFaces", Map{{"avatars", Array()}}, {}},
    {"groupinvitedialog/indexNuv",
     "oneMember",
     Map{{"data", Map{{"groupId", "g3"},
                      {"inviterInfo", Map{{"userId", "u2"}, {"name", "苏念"}}},
                      {"userList", Array{Map{{"remoteid", "u15"},
                                             {"userinfo", Map{{"userId", "u15"}, {"name", "温以宁"}}},
                                             {"isfriends", false}}}}}}},
     {}},
});

}  // namespace
}  // namespace kovira
