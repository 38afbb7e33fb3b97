// The friends pages' calls.

#include "whole/no_answer.h"

namespace kovira {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Friends, NoAnswer,
    testing::Values(
        Call{.name = "FriendsReply", .path = "/ext/kovira/relation/friends", .steps = opening("FriendList")},
        Call{.name = "RequestsReply", .path = "/ext2/kovira/relation/inviteList", .steps = opening("FriendList")},
        Call{.name = "Accept",
             .path = "/ext/kovira/relation/accept",
             .steps = tapping("FriendList", {"同意"}),
             .again = [](Story& story) { story.tap("同意"); }}),
    nameOf);

}  // namespace
}  // namespace kovira
