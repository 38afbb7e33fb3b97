#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/value/value.h"
#include "sample/embedded_files.h"

namespace kovira::sample {

/// The API server's stand-in, without a socket. It answers from the data files (docs/sample-data.md) and keeps what
/// requests change for as long as it lives.
///
/// Making one costs next to nothing: a file is read when it is first needed, and a fault in it raises a `DataError`
/// then. Any thread may call it, and what it returns shares nothing with its state.
class Api {
public:
    /// `imageHost` is the base of the picture addresses in the replies, without a closing slash.
    explicit Api(std::string imageHost, const std::vector<File>& files = dataFiles());
    ~Api();

    /// The whole reply envelope: `ec`, `errcode`, `em`, `errmsg` and `data`. An unknown path is refused with 404.
    Map answer(std::string_view path, const Map& params);
    bool knows(std::string_view path);

    /// The window's extra map for "<bundle folder>/<entry module>". It is empty for an entry without a sample input.
    Map inputOf(std::string_view entry);
    /// The sample user's profile, as the app caches it.
    Map signedInProfile();

    /// Every path that has a reply, and every entry that has an input.
    std::vector<std::string> paths();
    std::vector<std::string> entries();

private:
    struct Shared;
    std::unique_ptr<Shared> shared_;
};

}  // namespace kovira::sample
