#pragma once

#include "host/media/kv_audio_player.h"
#include "pages/common/avatar.h"
#include "pages/common/empty_state.h"
#include "pages/common/kit.h"
#include "pages/common/paging.h"
#include "pages/shouts/speak/api_client.h"
#include "pages/shouts/speak/playing_helper.h"

namespace kovira::shouts::speak {

/// The shouts exchanged with one friend, the newest at the bottom. Older pages arrive on top as the user scrolls up.
class SpeakHistoryPage {
public:
    SpeakHistoryPage(Context& context, std::string_view remoteId, std::string_view avatar, std::string_view name);

    void onCreate();
    void onPause() { stopAudio(); }
    void onDestroy();

private:
    enum class RefreshMode { None, Refresh, LoadMore };

    void initView();
    View titleBar();
    void initAdapter();
    void initEvent();
    void updateRemoteName(std::string_view name);
    void updateRemoteAvatar(std::string_view url) { ivAvatar_.url(url); }

    // Loading.
    void refresh();
    void loadMore();
    void requestList(RefreshMode mode);
    /// A page that came in answer to a request of `mode`.
    void addPage(RefreshMode mode, const Map& payload);
    /// The friend, as the first page names them.
    void showRemote(const Map& payload);
    /// The first shouts, with the newest in view.
    void showFirstPage();
    void showOlderPage(int count);

    // Rows. They count from 1.
    void insertTimeCell(const Array& records);
    void markTime(int index);
    std::optional<int> findRowIndexByAudioId(std::string_view id) const;
    bool hasMsg() const;

    // Recall.
    void onLongPressCell(const Map& row);
    void deleteAudioData(std::string_view id);

    // Playback.
    void onClickAudioCell(const Map& row);
    void startPlayAudio(const Map& row);
    void countDown(const Map& row, double fraction);
    void stopAudio();
    void refreshAudioView(const Map& row);

    Context& context_;
    BaseHttpHelper httpHelper_ = apiClient(context_);
    KVAudioPlayer audioPlayer_{context_};
    PlayingHelper& playing_ = context_.instance<PlayingHelper>();

    Image ivAvatar_ = roundImage(28);
    Label tvName_ = Label().font(16).bold().ellipsis(Ellipsis::Middle);
    List tableView_;
    VStack emptyView_ = emptyPanel("暂时没有喊话记录", "快去对TA喊话吧");

    std::string remoteId_;
    /// The friend's name without the user's remark.
    std::string realName_;
    std::string remoteAvatarGoto_;

    /// The shouts, oldest first, and then one spacer.
    Array cellDataList_;
    RefreshMode curRefreshMode_ = RefreshMode::None;
    /// Counts the list requests. Only the latest one's reply is used.
    int requestNumber_ = 0;
    /// 1 while the server has older shouts, and 0 once the oldest is here.
    std::int64_t remain_ = 0;
    std::string transmit_;
    Paging paging_;
};

}  // namespace kovira::shouts::speak
