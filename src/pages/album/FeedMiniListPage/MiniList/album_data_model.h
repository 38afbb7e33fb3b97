#pragma once

#include <cstdint>

#include "pages/common/kit.h"
#include "pages/common/paging.h"
#include "pages/common/post_grid/post_grid_metrics.h"
#include "pages/common/post_grid/section_datas.h"

namespace kovira::album::feedminilistpage {

// The sections of the album's grid.
inline constexpr int STRIP_SECTION = 1;
inline constexpr int POST_SECTION = 2;

inline constexpr double STRIP_HEIGHT = 250;

/// The album's posts, how far their paging has got, and the rows that they make. Used through `Context::instance`.
class AlbumDataModel {
public:
    explicit AlbumDataModel(Context& context);

    /// Goes on where the opener stopped. The state has the form in which `postEventSelectedCell` hands it back.
    void restore(const Map& state);
    Map nextPageRequest() const;
    /// Takes the reply to `nextPageRequest`, and tells whether to ask for the next page at once.
    bool addPage(const Map& data);

    bool needsFirstPage() const { return page_ == 0 && remain_ != 0; }
    bool hasMore() const { return remain_ > 0 && paging_.hasMore(); }
    const std::string& selectedId() const { return selectedId_; }
    Array getMiniUIDataList() const { return sectionDatas_.getUIList(); }
    /// Fixed when the page opens.
    const PostGridMetrics& metrics() const { return metrics_; }

    void postEventSelectedCell(int row) const;
    /// Only the first call acts.
    void scrollToSelectedCell(List grid);

private:
    void updateApiDataList(const Array& list);
    void takeCursor(const Map& data);
    std::string postIdAt(int row) const;
    std::optional<int> selectedRow() const;

    Context& context_;
    SectionDatas& sectionDatas_ = context_.instance<SectionDatas>();
    PostGridMetrics metrics_;

    /// Every record received, of whatever theme.
    Array apiDataList_;
    /// The number of the next page to ask for.
    std::int64_t page_ = 0;
    std::string nextPageParams_;
    double remain_ = 1;
    Paging paging_;

    std::string selectedId_;
    bool hasScrollToIdx_ = false;
};

}  // namespace kovira::album::feedminilistpage
