/*
 * Shows a sheet that recalls one shout or cancels. On success it broadcasts the shout's id, by
 * which the history page removes the row, then tells the user and closes. After a failure the
 * sheet stays open.
 */
#include "pages/shouts/speak/delete_dialog_page.h"

#include "runtime/foundation/global_event_util.h"

namespace kovira::shouts::speak {

void DeleteDialogPage::onCreate() {
    VStack btnRecall = VStack{Image(hostImage("/s1/u/ehbehgfg/ic_recall.png")).size(55, 55).round(),
                              Label("撤回").font(CAPTION).color(TEXT_SECONDARY).marginTop(8)}
                           .alignChildren(CenterHorizontal)
                           .onTap([this] { recall(); });
    Label btnCancel = Label("取消").font(ROW_TITLE).align(Center).onTap([this] { context_.navigator().close(); });

    context_.window().add(VStack{ZStack{btnRecall.gravity(Center)}.width(MatchParent).weight(1), divider(),
                                 btnCancel.size(MatchParent, 60)}
                              .size(MatchParent, HEIGHT)
                              .padding(15, 0, context_.window().safeArea().bottom, 0));
}

void DeleteDialogPage::recall() {
    context_.toast().showLoading();
    const Map params{{"feedId", feedId_}, {"remoteId", remoteId_}};
    // The loading sign ends in the last callback, since an unanswered call does not reach the
    // first one and the sign would stay. That last callback captures the context alone, so it does
    // not need the page to be there still.
    httpHelper_.doPost(
        ErrorToast::On, "/ext2/kovira/feed/audioRecall", params,
        [this](const Reply& reply) {
            if (!reply.ok()) return;
            context_.instance<GlobalEventUtil>().postEventToZyl(RECALL_COMPLETED, Map{{"feedId", feedId_}});
            context_.toast().show("已撤回");
            context_.navigator().close();
        },
        [&context = context_] { context.toast().endLoading(); });
}

}  // namespace kovira::shouts::speak
