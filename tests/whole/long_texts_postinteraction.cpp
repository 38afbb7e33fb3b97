// The scenes of the comment sheet that only an input opens: the sheet opened at its likes.

#include "whole/long_texts.h"

namespace kovira {
namespace {

const SceneList POSTINTERACTION_SCENES({
    {"feedcomment/indexNuv", "likes", {{"gotolikeTab", 1}}, {}},
});

}  // namespace
}  // namespace kovira
