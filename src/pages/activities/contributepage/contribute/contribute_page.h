#pragma once

#include "pages/activities/contributepage/common.h"
#include "pages/common/paging.h"

namespace kovira::activities::contributepage {

/// The user's own posts, a page at a time, of which one is chosen and entered into the contest.
class ContributePage {
public:
    explicit ContributePage(Context& context) : context_(context) {}

    void build();

private:
    List buildList();
    View buildButtons();

    void loadData();
    void loadMore();
    Map getParams() const;
    void addPage(const Map& data);

    bool isCamera(int row) const;
    void openCamera();
    void choose(Map post);
    std::optional<Map> chosenPost() const;
    void contribute();
    void openSuccessPage(std::string_view feedId);

    Context& context_;
    HttpClient httpClient_{context_};
    std::string pageSource_ = context_.window().urlParams().text("source");
    /// The camera item, and then the server's records.
    Array list_;
    Paging paging_;
    std::string nextPageParams_;
    int page_ = 0;
    bool isLoading_ = false;

    List collectionView_;
    Label tvContribute_ = secondaryButton("立即投稿");
    Label tvShot_ = primaryButton("立即拍摄").gone();
};

}  // namespace kovira::activities::contributepage
