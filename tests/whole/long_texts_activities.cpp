// The scenes of the activities that only an input or a scripted reply opens: the magic props' inner pages and their
// second edition's home.

#include "whole/long_texts.h"

namespace kovira {
namespace {

constexpr const char* PROPS_HOME = "/ext2/kovira/prop/activity/home";
constexpr const char* CATALOGUE_HOME = "/ext2/kovira/prop/activity/v2/home";

Map propsScene(int type, const Map& scene) {
    return ok(Map{{"type", type}, {"scene", scene}});
}

const SceneList ACTIVITY_SCENES = [] {
    const auto propsAt = [](const char* name, std::string_view sourcePage) {
        return Scene{"activityprops/indexNuv",
                     name,
                     Map{{"pageIndex", "start"}, {"pageData", Map{{"sourcePage", sourcePage}}}},
                     {}};
    };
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
         Map{{"pageIndex", "merge"},
             {"pageData", Map{{"feedId", "f1"},
                              {"userId", "u7"},
                              {"userName", "小明"},
                              {"propId", "snow"},
                              {"magicMap", Map{{"merging", Map{{"text", "咒语念到一半，别走开…"}}}}}}}},
         {},
         // The stage lasts while the post is rendered.
         {{"KVPropsHelper.addMask", Outcome::Never}}},
        {"activityprops2/indexNuv",
         "appTooOld",
         {},
         {{CATALOGUE_HOME, ok(Map{{"sceneType", "1"},
                                  {"sceneMap", Map{{"title", "当前版本还不会魔法"},
                                                   {"defaultUrl", "https://cdn.kovira.example/props_locked.png"},
                                                   {"describe", "升级到最新版本后就可以施法啦"},
                                                   {"upgradeText", "立即升级"}}}})}}},
    });
}();

}  // namespace
}  // namespace kovira
