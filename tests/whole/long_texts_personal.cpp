// The scenes of the settings that only an input opens: the name editor as it edits a friend's remark.

#include "whole/long_texts.h"

namespace kovira {
namespace {

const SceneList PERSONAL_SCENES({
    {.entry = "PersonalCenter/changeusernameIndexNuv",
     .name = "remark",
     .urlParams = Map{{"showType", "ChangeNoteName"}, {"remark", "小满同学"}, {"remoteId", "u2"}}},
});

}  // namespace
}  // namespace kovira
