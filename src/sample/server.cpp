#include "sample/server.h"

#include <QMimeDatabase>
#include <atomic>
#include <functional>
#include <iostream>
#include <thread>

#include <httplib.h>

#include "host/value/json.h"
#include "sample/data_error.h"
#include "sample/media.h"
#include "sample/pictures.h"

namespace kovira::sample {
namespace {

const std::string LOOPBACK = "127.0.0.1";
constexpr std::size_t MAX_REQUEST_BYTES = 1 << 20;
constexpr int BAD_REQUEST = 400;
constexpr int NOT_FOUND = 404;
constexpr int LENGTH_REQUIRED = 411;
constexpr int PAYLOAD_TOO_LARGE = 413;
constexpr int UNSUPPORTED_MEDIA_TYPE = 415;
constexpr int SERVER_ERROR = 500;

/// The library holds a body to the bound only when its length is given: it reads chunks, and inflates compressed
/// bodies, to any size. The app's posts give their length and are never compressed, so these are refused before
/// their bodies are read.
httplib::Server::HandlerResponse refusingUnboundedBodies(const httplib::Request& request, httplib::Response& response) {
    if (request.has_header("Transfer-Encoding")) {
        response.status = LENGTH_REQUIRED;
    } else if (request.has_header("Content-Encoding")) {
        response.status = UNSUPPORTED_MEDIA_TYPE;
    } else {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    return httplib::Server::HandlerResponse::Handled;
}

/// Binds to a free port and gives the server's address.
std::string bindToFreePort(httplib::Server& http) {
    // The library polls a connection for as long as it is kept alive, and cannot stop meanwhile.
    http.set_keep_alive_max_count(1).set_keep_alive_timeout(1);
    http.set_payload_max_length(MAX_REQUEST_BYTES).set_tcp_nodelay(true);
    http.set_pre_routing_handler(refusingUnboundedBodies);

    const auto listening = std::make_shared<socket_t>();
    http.set_socket_options([listening](socket_t socket) { *listening = socket; });
    const int port = http.bind_to_any_port(LOOPBACK);
    if (port < 0) throw std::runtime_error("the sample server found no free port on " + LOOPBACK);
    // The library's backlog of five is too short for a screenful of pictures.
    listen(*listening, SOMAXCONN);
    return "http://" + LOOPBACK + ':' + std::to_string(port);
}

void sendFile(httplib::Response& response, std::string_view bytes) {
    const QByteArray data = QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
    response.set_header("Accept-Ranges", "bytes");
    response.set_content(bytes.data(), bytes.size(), QMimeDatabase().mimeTypeForData(data).name().toStdString());
}

void serveFile(const httplib::Request& request, httplib::Response& response) {
    if (const auto media = findMedia(request.path)) {
        sendFile(response, *media);
    } else if (const auto picture = renderPicture(request.path)) {
        sendFile(response, *picture);
    } else {
        response.status = NOT_FOUND;
    }
}

void serveReply(Api& api, const httplib::Request& request, httplib::Response& response) {
    // Held to the bound however the body came.
    if (request.body.size() > MAX_REQUEST_BYTES) {
        response.status = PAYLOAD_TOO_LARGE;
    } else if (const auto params = request.body.empty() ? Map() : parseMap(request.body)) {
        response.set_content(toJson(api.answer(request.path, *params)), "application/json; charset=utf-8");
    } else {
        response.status = BAD_REQUEST;
    }
}

httplib::Server::Handler reportingFaults(httplib::Server::Handler handler) {
    return [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        try {
            handler(request, response);
        } catch (const DataError& error) {
            std::cerr << "sample server: " << error.what() << '\n';
            response.status = SERVER_ERROR;
        }
    };
}

}  // namespace

class Server::Listener {
public:
    Listener() {
        http_.Get(".*", reportingFaults(serveFile));
        http_.Post(".*", reportingFaults(std::bind_front(serveReply, std::ref(api_))));
        thread_ = std::jthread([this] {
            http_.listen_after_bind();
            hasEnded_ = true;
        });
    }

    ~Listener() {
        // A server that has not begun to listen would ignore the request to stop.
        while (!http_.is_running() && !hasEnded_) {
            std::this_thread::yield();
        }
        http_.stop();
    }

    const std::string& address() const { return address_; }
    Api& api() { return api_; }

private:
    httplib::Server http_;
    std::string address_ = bindToFreePort(http_);
    Api api_{address_};
    std::atomic<bool> hasEnded_ = false;
    std::jthread thread_;
};

Server::Server() : listener_(std::make_unique<Listener>()) {}

Server::~Server() = default;

const std::string& Server::address() const {
    return listener_->address();
}

Api& Server::api() {
    return listener_->api();
}

}  // namespace kovira::sample
