/*
 * Sorts addresses by scheme and host, without any name lookup, and maps local ones to files on
 * disk. The web checks build on each other: an API host must first be a web address.
 */
#include "desktop/network/address_rules.h"

#include <QHostAddress>
#include <QUrl>
#include <algorithm>

namespace kovira::desktop {
namespace {

namespace fs = std::filesystem;

QUrl parse(const std::string& url) {
    return {QString::fromStdString(url)};
}

bool isLoopback(const QString& host) {
    // A name that is not a numeric address parses to a null QHostAddress, which is no loopback.
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

}  // namespace

bool isAllowedApiHost(const std::string& url) {
    const QUrl address = parse(url);
    return isWebAddress(url) && (address.scheme() == u"https" || isLoopback(address.host()));
}

bool isWebAddress(const std::string& url) {
    const QUrl address = parse(url);
    return address.isValid() && !address.host().isEmpty() &&
           (address.scheme() == u"https" || address.scheme() == u"http");
}

// The default port is filled in, so an HTTPS address with ":443" and one without a port give the
// same key.
std::string serverOf(const std::string& url) {
    const QUrl address = parse(url);
    return (address.scheme() + "://" + address.host() + ':' +
            QString::number(address.port(address.scheme() == u"https" ? 443 : 80)))
        .toStdString();
}

std::optional<fs::path> fileInside(const fs::path& folder, const std::string& url) {
    // Any other scheme gives an empty path here, which is not absolute and so is refused.
    const fs::path named = url.starts_with('/') ? url : parse(url).toLocalFile().toStdString();
    if (folder.empty() || !named.is_absolute()) return std::nullopt;

    // Each is empty if it does not exist.
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    const fs::path file = fs::canonical(named, error);
    // Compares whole path components: "/data/own2/a" is not inside "/data/own", though the text
    // begins alike.
    const bool isInside = !root.empty() && std::ranges::mismatch(root, file).in1 == root.end();
    if (!isInside || !fs::is_regular_file(file, error)) return std::nullopt;
    return file;
}

}  // namespace kovira::desktop
