/*
 * Declares the cells for the kinds of help row; each is built, then filled with its own data
 * struct and a flag for the divider.
 */
#pragma once

#include "host/list/row.h"
#include "host/view/label.h"
#include "pages/common/help_sheet/help_data.h"
#include "pages/common/help_sheet/help_sheet.h"

// The cells of `helpList`. A hidden divider keeps its space.

namespace kovira {

class StepCell : public Row {
public:
    void build(Cell cell);
    void fillData(const StepData& data, bool showDiv);

private:
    Label titleLabelView_;
    Label explainLabelView_;
    View divView_ = HelpSheet::getDivView();
};

// Its `fillData` hides the base's, as the data type differs, so a caller must hold the cell as a
// `StepArrowCell` to reach it.
class StepArrowCell : public StepCell {
public:
    void build(Cell cell);
    void fillData(const StepDataArrow& data, bool showDiv);
};

class ExplainCell : public Row {
public:
    void build(Cell cell);
    void fillData(const ExplainData& data, bool showDiv);

private:
    Label titleLabelView_;
    View divView_ = HelpSheet::getDivView();
};

}  // namespace kovira
