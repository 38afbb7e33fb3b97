// The scenes of the prompts that show texts of their own only when they are given them.

#include "whole/long_texts.h"

namespace kovira {
namespace {

const SceneList PROMPT_SCENES({
    {"PublicFeedDialog/indexNuv",
     "worded",
     Map{{"title", "公开Kovira，被更多同学喜欢"}, {"desc", "选择公开后可以在「谁可以看」中再次修改权限"}},
     {}},
    {"urgepublish/indexNuv", "worded", Map{{"title", "想看谁发Kovira？"}, {"btnText", "戳ta更新"}}, {}},
});

}  // namespace
}  // namespace kovira
