#pragma once

#include "pages/common/kit.h"
#include "pages/guides/install_methods.h"

namespace kovira::guides::widgetinstalltype {

/// Lists the ways in which this phone's system adds the widget.
class MainPage {
public:
    explicit MainPage(Context& context) : context_(context) {}

    void create();

private:
    TypeDataList getDataList() const;
    List initAdapter();

    Context& context_;
    TypeDataList methods_ = getDataList();
};

}  // namespace kovira::guides::widgetinstalltype
