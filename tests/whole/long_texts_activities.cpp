// The scenes of the activities that only an input or a scripted reply opens: the magic props' inner pages, their
// second edition's home and guide, and the notices that show texts only when they are given them.

#include "whole/long_texts.h"

namespace kovira {
namespace {

constexpr const char* PROPS_HOME = "/ext2/kovira/prop/activity/home";
constexpr const char* CATALOGUE_HOME = "/ext2/kovira/prop/activity/v2/home";
// Scenes of both editions script this path: an empty success leaves nobody to choose, and code
// 1001 opens the transfer states.
constexpr const char* FRIEND_LIST = "/ext2/kovira/prop/activity/friendList";
// Its outcome decides how a cast ends. Scenes that do not list it let it succeed.
constexpr const char* ADD_MASK = "KVPropsHelper.addMask";

// Puts the two fields inside the envelope's data: type 2 gives code 0 and data of {type: 2, scene:
// …}.
Map propsScene(int type, const Map& scene) {
    return ok(Map{{"type", type}, {"scene", scene}});
}

// Nothing refers to this object; constructing it is what adds the scenes. The lambda runs at once,
// during static initialization, and keeps the helpers and shared maps local.
const SceneList ACTIVITY_SCENES = [] {
    // These scenes differ only in `sourcePage`, which is text and not a number: "offline" passes
    // "5". With no replies of their own, they are answered by the sample.
    const auto propsAt = [](const char* name, std::string_view sourcePage) {
        return Scene{"activityprops/indexNuv",
                     name,
                     Map{{"pageIndex", "start"}, {"pageData", Map{{"sourcePage", sourcePage}}}},
                     {}};
    };
    // Builds only the extra map, so that one entry can be opened straight at an inner page such as
    // "merge" or "chooseFriend".
    const auto pageAt = [](const char* pageIndex, const Map& pageData) {
        return Map{{"pageIndex", pageIndex}, {"pageData", pageData}};
    };
    // Shared by "casting", "cast" and "castFailed". The first adds its `magicMap` to a clone,
    // which keeps that text out of the other two. Beyond that they differ in the native outcome:
    // never answering, succeeding and failing.
    const Map cast{{"feedId", "f1"}, {"userId", "u7"}, {"userName", "小明"}, {"propId", "snow"}};
    // The fields go by position: entry, name, extra map, replies, native outcomes, URL parameters.
    // A scene that sets only a native outcome, such as "castFailed", therefore needs an empty `{}`
    // for its replies first; fields left off at the end are empty. The list is returned as a
    // temporary, so the constructor runs once and each scene is added once.
    return SceneList({
        propsAt("drawnProp", "9"),
        propsAt("noFriends", "4"),
        propsAt("offline", "5"),
        propsAt("appTooOld", "6"),
        {"activityprops/indexNuv",
         "noDrawsLeft",
         {},
         {{PROPS_HOME, propsScene(2, Map{{"title", "Kovira魔法部"},
                                         {"subtitle", "抽一个魔法，整蛊你的朋友"},
                                         {"defaultUrl", "https://cdn.kovira.example/props_resting.png"},
                                         {"useCountDescribe", "今天的魔力用完啦\n明天再来吧"}})}}},
        {"activityprops/indexNuv",
         "casting",
         pageAt("merge", cast.clone().put("magicMap", Map{{"merging", Map{{"text", "咒语念到一半，别走开…"}}}})),
         {},
         // The stage lasts while the post is rendered.
         {{ADD_MASK, Outcome::Never}}},
        {"activityprops2/indexNuv",
         "appTooOld",
         {},
         {{CATALOGUE_HOME, ok(Map{{"sceneType", "1"},
                                  {"sceneMap", Map{{"title", "当前版本还不会魔法"},
                                                   {"defaultUrl", "https://cdn.kovira.example/props_locked.png"},
                                                   {"describe", "升级到最新版本后就可以施法啦"},
                                                   {"upgradeText", "立即升级"}}}})}}},
        {"activityprops/indexNuv", "picker", pageAt("chooseFriend", {{"source", "2"}}), {}},
        {"activityprops/indexNuv", "nobodyToCastOn", pageAt("chooseFriend", {{"source", "2"}}), {{FRIEND_LIST, ok()}}},
        {"activityprops/indexNuv", "transferred", pageAt("chooseFriend", {}), {{FRIEND_LIST, refusal(1001, "")}}},
        {"activityprops/indexNuv", "cast", pageAt("merge", cast), {}},
        {"activityprops/indexNuv", "castFailed", pageAt("merge", cast), {}, {{ADD_MASK, Outcome::Fail}}},
        {"activityprops2/indexNuv", "castOntoAFriend", Map{{"type", "1"}, {"pageData", Map{{"remoteId", "u2"}}}}, {}},
        {"activityprops2/indexNuv",
         "renderFailed",
         Map{{"type", "2"},
             {"pageData", Map{{"feedId", "f1"}, {"feedType", "1"}, {"src", "https://cdn.kovira.example/u1.jpg"}}}},
         {},
         {{ADD_MASK, Outcome::Fail}}},
        {"activityprops2/chooseFriendIndexNuv", "nobodyToTransferTo", {}, {{FRIEND_LIST, refusal(1001, "")}}},
        {"activityprops2/guideIndexNuv",
         "worded",
         Map{{"title", "Kovira魔法部整改完成啦"},
             {"subTitle", "发现了好多新魔法，快去学习吧～"},
             {"btnText", "立即使用"}},
         {}},
        {"contributepage/systemGuideIndexNuv",
         "worded",
         Map{{"title", "「Lumo高校战」火热报名中"},
             {"subtitle", "参与活动，有机会赢取iphone14"},
             {"inviteText", "邀请我的朋友一起打榜"}},
         {}},
        {"scrapingactivity/inviteIndexNuv", "worded", Map{{"checkText", "邀请我的朋友一起打榜"}}, {}},
        {"scrapingactivity/awardFailIndexNuv",
         "worded",
         Map{{"title", "红包发放失败通知"},
             {"desc", "因您的支付宝信息错误，红包未发放成功。"},
             {"buttonText", "我知道了"}},
         {}},
    });
}();

}  // namespace
}  // namespace kovira
