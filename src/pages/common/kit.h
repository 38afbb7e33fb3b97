#pragma once

// What nearly every page needs, in one include.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/list/list.h"
#include "host/native/kv_base_utility.h"
#include "host/native/kv_toast.h"
#include "host/native/native.h"
#include "host/shell/context.h"
#include "host/value/json.h"
#include "host/value/text.h"
#include "host/view/image.h"
#include "host/view/label.h"
#include "host/view/stack.h"
#include "pages/common/theme.h"
#include "pages/common/toast.h"
#include "runtime/foundation/base_http_helper.h"
#include "runtime/foundation/event_envelope.h"
