// The scenes of the album that only an input or a scripted reply opens: the friend picker without friends, and the
// album whose memories were refused.

#include "whole/long_texts.h"

namespace kovira {
namespace {

const SceneList ALBUM_SCENES({
    {"FeedMiniListPage/selectFriendIndexNuv", "noFriends", Map{{"list", Array()}}, {}},
    {"FeedMiniListPage/indexNuv", "memoriesRefused", {}, {{"/ext/kovira/memory/index", refusal(1, "稍后再试")}}},
});

}  // namespace
}  // namespace kovira
