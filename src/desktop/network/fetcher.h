#pragma once

#include <QByteArray>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace kovira::desktop {

/// A fetch under way, for as long as it is held: letting go of it aborts the fetch, whose completion then never runs,
/// not even once it has been answered and waits for its turn. Once the completion has run, letting go does nothing.
class PendingFetch {
public:
    PendingFetch() = default;
    explicit PendingFetch(std::function<void()> abort) : abort_(std::move(abort)) {}

    PendingFetch(PendingFetch&& other) noexcept : abort_(std::exchange(other.abort_, {})) {}
    PendingFetch& operator=(PendingFetch&& other) noexcept {
        if (this != &other) {
            reset();
            abort_ = std::exchange(other.abort_, {});
        }
        return *this;
    }
    PendingFetch(const PendingFetch&) = delete;
    PendingFetch& operator=(const PendingFetch&) = delete;
    ~PendingFetch() { reset(); }

    void reset() {
        if (const auto abort = std::exchange(abort_, {})) abort();
    }

private:
    std::function<void()> abort_;
};

/// Brings the bytes of pictures and media.
class Fetcher {
public:
    /// Nothing if the address is refused, or the load fails or is too large.
    using Completion = std::function<void(std::optional<QByteArray> bytes)>;
    /// Told how many bytes have come so far, each time more come. Answering false ends the fetch, which then fails. It
    /// must not let go of the fetch.
    using Progress = std::function<bool(qint64 bytesSoFar)>;

    static constexpr qint64 MAX_FILE_BYTES = 64 << 20;

    virtual ~Fetcher() = default;

    /// Takes HTTP(S) addresses, the app's own images, and files that the host itself made. Calls back later, once, as a
    /// task of the scheduler.
    virtual void fetch(const std::string& url, Completion completion) = 0;
    /// The same, failing on more than `mostBytes`, for as long as the fetch is held. One that can stop reading there,
    /// or stop a fetch that is let go, does. One that reads the bytes as they come tells `progress`, if any, of them.
    /// One that gives a fetch a deadline counts it from `askedAt`, when the bytes were first asked for, so that asking
    /// again for them puts it off no further.
    [[nodiscard]] virtual PendingFetch fetchAtMost(const std::string& url, qint64 mostBytes, Completion completion,
                                                   Progress /*progress*/,
                                                   std::chrono::steady_clock::time_point /*askedAt*/) {
        auto held = std::make_shared<Completion>(std::move(completion));
        fetch(url, [mostBytes, weak = std::weak_ptr(held)](std::optional<QByteArray> bytes) {
            if (const auto completion = weak.lock()) {
                (*completion)(bytes && bytes->size() <= mostBytes ? std::move(bytes) : std::nullopt);
            }
        });
        // The completion goes with the hold.
        return PendingFetch([held = std::move(held)]() mutable { held.reset(); });
    }
};

}  // namespace kovira::desktop
