// The real comment sheet, off screen, with its first page of comments given in process: opening it, reading a page of
// so many comments, building their rows and the first frame of them, closing it. A run whose list does not hold every
// comment of the page times a refusal or an empty list in place of the rows, and refuses to report.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "desktop/drive/driver.h"
#include "desktop/phone.h"
#include "host/list/list_node.h"
#include "host/shell/journal.h"
#include "host/value/json.h"
#include "pages/bundles.h"

namespace kovira::desktop {
namespace {

constexpr const char* COMMENTS = "/feed/comment/list";

/// Answers the comment list with so many comments, the first lowest, and every other request with nothing.
class CommentServer final : public HttpTransport, public Fetcher {
public:
    CommentServer(Scheduler& scheduler, int commentCount) : scheduler_(scheduler) {
        Array comments;
        for (int comment = 1; comment <= commentCount; ++comment) {
            const std::string id = std::to_string(comment);
            comments.add(Map{{"commentId", id}, {"content", "评论" + id}, {"user", Map{{"userId", id}}}});
        }
        commentsReply_ = toJson(Map{{"ec", 0}, {"errcode", 0}, {"data", Map{{"list", comments}, {"remain", 0}}}});
    }

    void post(const std::string& url, std::string /*body*/, HttpTransport::Completion completion) override {
        const std::string reply = url.ends_with(COMMENTS) ? commentsReply_ : R"({"ec":0,"errcode":0,"data":{}})";
        scheduler_.post([completion = std::move(completion), reply] { completion(reply); });
    }

    /// Avatars fail at once, so that none is decoded on the clock.
    void fetch(const std::string& /*url*/, Fetcher::Completion completion) override {
        scheduler_.post([completion = std::move(completion)] { completion(std::nullopt); });
    }

private:
    Scheduler& scheduler_;
    std::string commentsReply_;
};

class CommentPhone {
public:
    explicit CommentPhone(int commentCount)
        : server_(scheduler_, commentCount),
          phone_(scheduler_, journal_, {.bundles = compiledBundles(), .transport = &server_, .fetcher = &server_}) {}

    /// Waits for the page to ask for its first comments and to show them.
    void open() {
        phone_.shell().openEntry("feedcomment/indexNuv", {.extraInitMap = Map{{"feedId", "f1"}}});
        driver_.wait(0.5);
    }

    void close() { driver_.back(); }

    /// The rows of the list in view: the comments and the foot row under them.
    int rows() const {
        for (const Sighting& sighting : driver_.sightings()) {
            if (auto* list = dynamic_cast<ListNode*>(sighting.node.get())) return list->changeQuestions().rowCount(1);
        }
        return 0;
    }

private:
    Scheduler scheduler_{0};
    Journal journal_;
    CommentServer server_;
    Phone phone_;
    Driver driver_{phone_.shell()};
};

void openCommentList(benchmark::State& state) {
    const int commentCount = static_cast<int>(state.range(0));
    CommentPhone phone(commentCount);
    for ([[maybe_unused]] const auto iteration : state) {
        phone.open();
        state.PauseTiming();
        const int rows = phone.rows();
        if (rows != commentCount + 1) {
            state.SkipWithError(("the list holds " + std::to_string(rows) + " rows, not every comment").c_str());
            break;
        }
        state.ResumeTiming();
        phone.close();
    }
    state.SetItemsProcessed(state.iterations() * commentCount);
}

BENCHMARK(openCommentList)->Name("OpenCommentList")->Arg(100)->Arg(10'000)->Arg(25'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kovira::desktop
