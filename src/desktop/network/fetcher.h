#pragma once

#include <QByteArray>
#include <functional>
#include <optional>
#include <string>

namespace kovira::desktop {

/// Brings the bytes of pictures and media.
class Fetcher {
public:
    /// Nothing if the address is refused, or the load fails or is too large.
    using Completion = std::function<void(std::optional<QByteArray> bytes)>;

    static constexpr qint64 MAX_FILE_BYTES = 64 << 20;

    virtual ~Fetcher() = default;

    /// Takes HTTP(S) addresses, the app's own images, and files that the host itself made. Calls back later, once, as a
    /// task of the scheduler.
    virtual void fetch(const std::string& url, Completion completion) = 0;
    /// The same, failing on more than `mostBytes`. One that can stop reading there does.
    virtual void fetchAtMost(const std::string& url, qint64 mostBytes, Completion completion) {
        fetch(url, [mostBytes, completion = std::move(completion)](std::optional<QByteArray> bytes) {
            completion(bytes && bytes->size() <= mostBytes ? std::move(bytes) : std::nullopt);
        });
    }
};

}  // namespace kovira::desktop
