/*
 * Turns rows of mixed kinds into one list. A row's `TYPE` serves as its reuse id and so picks the
 * cell, which is filled from the matching alternative. Rows count from 1.
 */
#include "pages/common/help_sheet/help_list.h"

#include <utility>

#include "pages/common/help_sheet/help_cells.h"

namespace kovira {
namespace {

using Rows = nuv::NuvList<BaseData>;

template <class RowCell, class Data>
void bindKind(List& list, const Rows& rows) {
    list.cell<RowCell>(Data::TYPE, [&rows](RowCell& cell, int row) {
        // Of three rows, 1 and 2 get a divider and 3 does not.
        cell.fillData(std::get<Data>(rows.get(row)), row != rows.size());
    });
}

}  // namespace

List helpList(Context& context, Rows rows) {
    // The callbacks below refer to the rows after this function has returned, so the context keeps
    // them.
    const Rows& kept = context.make<Rows>(std::move(rows));
    List list;
    bindKind<StepCell, StepData>(list, kept);
    bindKind<StepArrowCell, StepDataArrow>(list, kept);
    bindKind<ExplainCell, ExplainData>(list, kept);
    return list.rowCount([&kept] { return kept.size(); })
        .reuseId([&kept](int row) { return std::visit([](const auto& data) { return data.TYPE; }, kept.get(row)); })
        .onSelect([&kept, &context](int row) {
            const auto* step = std::get_if<StepDataArrow>(&kept.get(row));
            // For the other kinds `step` is null and a tap does nothing.
            if (step) context.navigator().open(Route::parse(step->gotoStr));
        });
}

}  // namespace kovira
