// The real friends page, off screen at 390 x 844 and scale 1, with its pictures cached and its replies given in
// process. A timed frame that fetches anything, or paints a row without its picture, measures the network and the
// decoders in place of the page: the run then refuses to report, and the program fails.

#include <QApplication>
#include <QPainter>
#include <QStaticText>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "desktop/application.h"
#include "desktop/drive/driver.h"
#include "desktop/paint/screen_painter.h"
#include "desktop/phone.h"
#include "host/shell/journal.h"
#include "host/value/json.h"
#include "host/view/image_node.h"
#include "host/view/node.h"
#include "host/view/stage.h"
#include "pages/bundles.h"
#include "sample/pictures.h"

namespace kovira::desktop {
namespace {

constexpr QSize SCREEN(390, 844);
constexpr int ROW_HEIGHT = 85;
constexpr int AVATAR_COUNT = 24;
constexpr double SCROLL_STEP = 20;

std::string avatarPath(int row) {
    return "/avatar/u" + std::to_string(row % AVATAR_COUNT) + ".png";
}

std::string nameOf(int row) {
    return "同学" + std::to_string(row);
}

QByteArray drawn(const std::string& path) {
    return QByteArray::fromStdString(sample::renderPicture(path).value_or(""));
}

/// Answers the friends request with so many friends, and every other one with nothing.
class FriendsServer final : public HttpTransport, public Fetcher {
public:
    FriendsServer(Scheduler& scheduler, int friendCount) : scheduler_(scheduler) {
        Array friends;
        for (int row = 0; row < friendCount; ++row) {
            const Map user{{"name", nameOf(row)}, {"avatar", Addresses().imageHost + avatarPath(row)}};
            friends.add(Map{{"userid", std::to_string(row)}, {"userinfo", user}});
        }
        friendsReply_ = toJson(Map{{"ec", 0}, {"data", Map{{"list", friends}}}});
    }

    void post(const std::string& url, std::string /*body*/, HttpTransport::Completion completion) override {
        const std::string reply =
            url.ends_with("/relation/friends") ? friendsReply_ : R"({"ec":0,"data":{"ignore":1}})";
        scheduler_.post([completion = std::move(completion), reply] { completion(reply); });
    }

    void fetch(const std::string& url, Fetcher::Completion completion) override {
        ++fetches_;
        const QByteArray bytes = drawn(QUrl(QString::fromStdString(url)).path().toStdString());
        scheduler_.post([completion = std::move(completion), bytes] { completion(bytes); });
    }

    /// Pictures asked for so far.
    long fetches() const { return fetches_; }

private:
    Scheduler& scheduler_;
    std::string friendsReply_;
    long fetches_ = 0;
};

/// Whether the node, or one below it, shows an address whose picture has not come, or failed.
bool lacksPicture(const Node& node) {
    if (!node.isShown()) return false;
    if (const auto* image = dynamic_cast<const ImageNode*>(&node); image && !image->url().empty() && !image->picture())
        return true;
    return std::ranges::any_of(node.children(), [](const auto& child) { return lacksPicture(*child); });
}

/// A phone on which the friends page has been open once, so that its pictures are cached.
class FriendsPhone {
public:
    explicit FriendsPhone(int friendCount)
        : server_(scheduler_, friendCount),
          phone_(scheduler_, journal_, {.bundles = compiledBundles(), .transport = &server_, .fetcher = &server_}) {
        open();
        // A row that comes and goes between two stops lets go of its picture before it is decoded, so the list moves
        // on by half a screen at a time and settles at each stop.
        const double stop = SCREEN.height() / 2.0;
        for (double scrolled = 0; !hasEveryAvatar() && scrolled < friendCount * ROW_HEIGHT; scrolled += stop) {
            driver_.scroll(stop);
        }
        isReady_ = hasEveryAvatar();
        close();
    }

    /// Whether the set-up cached every avatar that the rows show.
    bool isReady() const { return isReady_; }
    long fetches() const { return server_.fetches(); }

    void open() {
        phone_.shell().open({"FriendList"});
        driver_.settle();
    }

    void close() { driver_.back(); }

    std::shared_ptr<Node> list() const {
        const std::vector<Sighting> inView = driver_.sightings();
        return std::ranges::find(inView, Sighting::Kind::Scroller, &Sighting::kind)->node;
    }

    void paint() {
        QPainter painter(&frame_);
        paintScreen(painter, phone_.shell());
    }

private:
    bool hasEveryAvatar() const {
        PictureSource& pictures = list()->stage()->pictures();
        for (int avatar = 0; avatar < AVATAR_COUNT; ++avatar) {
            if (!pictures.cached(Addresses().imageHost + avatarPath(avatar))) return false;
        }
        return true;
    }

    Scheduler scheduler_{0};
    Journal journal_;
    FriendsServer server_;
    Phone phone_;
    Driver driver_{phone_.shell()};
    QImage frame_{SCREEN, QImage::Format_RGB32};
    bool isReady_ = false;
};

/// Refuses a run whose set-up failed, or one of whose timed frames fetched a picture or painted a row without one.
class FrameCheck {
public:
    FrameCheck(benchmark::State& state, const FriendsPhone& phone)
        : state_(state), phone_(phone), fetchesBefore_(phone.fetches()) {
        if (!phone.isReady()) state.SkipWithError("the set-up did not cache every avatar");
    }

    bool isRefused() const { return state_.error_occurred(); }

    /// After each frame, given the list that it painted. Off the clock.
    bool passes(const std::function<std::shared_ptr<Node>()>& paintedList) {
        state_.PauseTiming();
        const std::shared_ptr<Node> list = paintedList();
        if (phone_.fetches() != fetchesBefore_) {
            state_.SkipWithError("a timed frame fetched a picture");
        } else if (std::ranges::any_of(list->children(), [](const auto& row) { return lacksPicture(*row); })) {
            state_.SkipWithError("a timed frame painted a row without its picture");
        } else {
            state_.ResumeTiming();
        }
        return !isRefused();
    }

private:
    benchmark::State& state_;
    const FriendsPhone& phone_;
    long fetchesBefore_;
};

/// The floor: what it costs only to put a frame's pixels there.
void barePainterFrame(benchmark::State& state) {
    const auto picture = [](const std::string& path, int side) {
        return QImage::fromData(drawn(path)).scaled(side, side).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    QFont font("Noto Sans CJK SC");
    font.setPixelSize(17);
    const QImage icon = picture("/ic_friend_setting.png", 22);
    std::vector<std::pair<QImage, QStaticText>> rows;
    for (int row = 0; row < (SCREEN.height() - 100) / ROW_HEIGHT + 1; ++row) {
        rows.emplace_back(picture(avatarPath(row), 50), QString::fromStdString(nameOf(row))).second.prepare({}, font);
    }

    QImage frame(SCREEN, QImage::Format_RGB32);
    for ([[maybe_unused]] const auto iteration : state) {
        QPainter painter(&frame);
        painter.fillRect(frame.rect(), QColor(20, 20, 20));
        painter.setFont(font);
        painter.setPen(Qt::white);
        for (int top = 100; const auto& [avatar, name] : rows) {
            painter.drawImage(20, top + 5, avatar);
            painter.drawStaticText(87, top + 18, name);
            painter.drawImage(353, top + 19, icon);
            top += ROW_HEIGHT;
        }
    }
}

/// Scrolls down the whole list and back, again and again.
void scrollFrame(benchmark::State& state) {
    const int friendCount = static_cast<int>(state.range(0));
    FriendsPhone phone(friendCount);
    FrameCheck check(state, phone);
    if (check.isRefused()) return;
    phone.open();
    const std::shared_ptr<Node> list = phone.list();
    const auto stepsEachWay = static_cast<long>((friendCount * ROW_HEIGHT - SCREEN.height()) / SCROLL_STEP);

    for (long step = 0; [[maybe_unused]] const auto iteration : state) {
        list->scrollable()->scrollBy(step++ / stepsEachWay % 2 == 0 ? SCROLL_STEP : -SCROLL_STEP);
        phone.paint();
        if (!check.passes([&] { return list; })) break;
    }
}

void openPage(benchmark::State& state) {
    FriendsPhone phone(100);
    FrameCheck check(state, phone);
    if (check.isRefused()) return;
    for ([[maybe_unused]] const auto iteration : state) {
        phone.open();
        phone.paint();
        if (!check.passes([&] { return phone.list(); })) break;
        phone.close();
    }
}

BENCHMARK(barePainterFrame)->Name("BarePainterFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(scrollFrame)->Name("ScrollFrame")->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(openPage)->Name("OpenPage")->Unit(benchmark::kMicrosecond);

/// Prints as the flags ask, and counts the runs that refused to report.
class RefusalCounter final : public benchmark::BenchmarkReporter {
public:
    RefusalCounter() : display_(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        refusals_ += std::ranges::count_if(runs, &Run::error_occurred);
        display_->ReportRuns(runs);
    }
    void Finalize() override { display_->Finalize(); }

    long refusals() const { return refusals_; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> display_;
    long refusals_ = 0;
};

}  // namespace
}  // namespace kovira::desktop

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    const auto application = kovira::desktop::startApplication(kovira::desktop::Output::OffScreen);
    kovira::desktop::RefusalCounter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.refusals() == 0) return 0;
    std::cerr << reporter.refusals() << " benchmark(s) refused to report\n";
    return 1;
}
