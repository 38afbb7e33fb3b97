#pragma once

namespace kovira {

/// The home-screen widget. Older hosts lack this: see `NativeFeature::WidgetManage`.
class KVWidgetManage {
public:
    virtual ~KVWidgetManage() = default;

    virtual bool isInstalled() = 0;
};

}  // namespace kovira
