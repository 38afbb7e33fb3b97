#pragma once

#include <string>

namespace kovira {

/// The addresses that the app is set up with. The hosts are a scheme and a host name, with no "/" at the end.
struct Addresses {
    std::string apiHost = "https://api.kovira.example";
    std::string imageHost = "https://img.kovira.example";
    std::string pageHost = "https://pages.kovira.example";
    std::string testPageHost = "https://test-pages.kovira.example";

    /// The app's own page in the app store.
    std::string appStore = "https://store.kovira.example/app/kovira";
    // The web pages of the school contest, without a query.
    std::string contestPage = "https://pages.kovira.example/contest/index.html";
    std::string contestTaskPage = "https://pages.kovira.example/contest/tasks.html";
};

}  // namespace kovira
