#pragma once

#include "pages/common/kit.h"
#include "pages/signin/RegisterShare/share_cell.h"
#include "pages/signin/common_view.h"
#include "runtime/nuv/collections/nuv_list.h"

namespace kovira::signin::registershare {

/// The last step of the sign-up: the way home opens once the user has shared enough invitations.
///
/// No channel tells whether anything was sent. A share counts when a row has opened the invite sheet, a channel was
/// tapped there, and the user then left the app.
class MainPage {
public:
    static constexpr int BUNDLE_ID = 1003743;

    explicit MainPage(Context& context) : context_(context) {}

    void create();

private:
    static constexpr int NO_ROW = 0;

    void initData();
    void addContentView();
    void initAdapter();
    void initEvents();
    void initLifecycle();
    void fitToScreen();

    void selectCell(int row);
    void countPendingShare();
    void refreshRegGuide();
    bool canClick() const;
    void refreshBtn();
    void start();

    Context& context_;
    nuv::NuvList<CellData> listData_;
    double skipThreshold_ = 0;
    /// The row that last opened the invite sheet, and the one for which a channel was tapped.
    int clickIndex_ = NO_ROW;
    int shareIdx_ = NO_ROW;
    bool parseCode_ = false;

    VStack listContainer_;
    Image titleImageView_;
    List tabelView_;
    Label btnView_ = mainButton("立刻Kovira");
};

}  // namespace kovira::signin::registershare
