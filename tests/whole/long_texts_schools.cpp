// The scenes of the school pages that only an input opens: the friend-slot prompt in its opener's words, and the
// search with the school that its opener offers.

#include "whole/long_texts.h"

namespace kovira {
namespace {

const SceneList SCHOOL_SCENES({
    {"schoolfriendadd/indexNuv",
     "openersTexts",
     Map{{"title", "填写学校"},
         {"subtitle", "填写学校，获得更多朋友位"},
         {"desc", "可添加30位朋友，快去填写吧"},
         {"btnText", "马上填"}},
     {}},
    {.entry = "PersonalCenter/SearchSchoolPage",
     .name = "offeredSchool",
     .urlParams = Map{{"_schoolName", "青禾中学"}, {"_schoolId", "s1"}}},
});

}  // namespace
}  // namespace kovira
