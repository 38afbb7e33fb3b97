// The scenes of the guides that show texts of their own only when they are given them.

#include "whole/long_texts.h"

namespace kovira {
namespace {

const SceneList GUIDE_SCENES({
    {"nofrienddialog/indexNuv", "worded", {}, {}, {}, Map{{"title", "邀请第一个朋友来Kovira"}}},
    {"publicbeta/indexNuv",
     "worded",
     Map{{"title", "应用升级"}, {"des", "公测包优先对部分用户开放，此测试版可能存在稳定性风险，期待你能参与。"}},
     {}},
});

}  // namespace
}  // namespace kovira
