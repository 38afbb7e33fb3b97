/*
 * Declares the row that the methods page uses for the entries of its list. The labels and the root
 * view are members because init() lays them out and fillData() changes them later.
 */
#pragma once

#include "pages/common/kit.h"
#include "pages/guides/guide_button.h"
#include "pages/guides/install_methods.h"

namespace kovira::guides::widgetinstalltype {

/// One install method. A tap opens its steps.
class StepCell : public Row {
public:
    explicit StepCell(Context& context) : context_(context) {}

    void init(Cell cell);
    void fillData(const TypeData& data);

private:
    void openContent(std::string_view key);
    std::string getUrl(std::string_view key) const;

    Context& context_;
    Label titleLabelView_ = Label().font(STRONG).lines(0);
    Label explainLabelView_ = Label().font(14).color(TEXT_FAINT).lines(0);
    VStack rootView_;
};

}  // namespace kovira::guides::widgetinstalltype
