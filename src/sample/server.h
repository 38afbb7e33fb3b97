#pragma once

#include <memory>
#include <string>

#include "sample/api.h"

namespace kovira::sample {

/// The API, image and media host on a free loopback port. It serves on threads of its own for as long as it lives.
class Server {
public:
    /// Raises `std::runtime_error` when no port is to be had.
    Server();
    ~Server();

    /// "http://127.0.0.1:PORT"
    const std::string& address() const;
    /// What answers the posts. Its replies name pictures on this server.
    Api& api();

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace kovira::sample
