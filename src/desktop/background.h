#pragma once

#include <QObject>
#include <QThreadPool>

namespace kovira::desktop {

/// Threads for work that would hold up the UI thread, such as decoding what was fetched, whose results come back on
/// the UI thread. When it goes, work not yet begun is dropped, work under way is waited for, and no result is handed
/// over any more.
class Background final : public QObject {
public:
    explicit Background(int threads) { pool_.setMaxThreadCount(threads); }
    ~Background() override {
        pool_.clear();
        pool_.waitForDone();
    }

    /// Runs `work` on one of the threads, then `done` with its result on the UI thread. Both are copied to the other
    /// thread and dropped there, so they hold nothing that belongs to the UI thread, such as a page's lease.
    template <class Work, class Done>
    void run(Work work, Done done) {
        pool_.start([this, work = std::move(work), done = std::move(done)] {
            // A result still on its way is dropped with this object.
            QMetaObject::invokeMethod(this, [done, result = work()] { done(result); });
        });
    }

private:
    QThreadPool pool_;
};

}  // namespace kovira::desktop
