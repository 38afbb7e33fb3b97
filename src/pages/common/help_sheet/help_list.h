#pragma once

#include "host/list/list.h"
#include "pages/common/help_sheet/help_data.h"
#include "runtime/nuv/collections/nuv_list.h"

namespace kovira {

/// The list that shows these steps and tips, with a divider under all but the last.
///
///     HelpSheet().show(context, helpList(context, {StepData{"第一步", "打开设置"}, ExplainData{"小提示"}}));
List helpList(Context& context, nuv::NuvList<BaseData> rows);

}  // namespace kovira
