#pragma once

#include <string>

namespace kovira {

/// The addresses that the app is set up with. The hosts are a scheme and a host name, with no "/" at the end.
struct Addresses {
    std::string apiHost = "https://api.kovira.example";
    std::string imageHost = "https://img.kovira.example";
    std::string pageHost = "https://pages.kovira.example";
    std::string testPageHost = "https://test-pages.kovira.example";
};

}  // namespace kovira
