/*
 * Reads a JSON file into a `Settings` that starts from the defaults. `load` gives the top-level
 * object, `applySetting` sends each key to its field, and small readers check one value each,
 * raising `BadInput` through `refuse`. The first bad key or value ends the reading, so no
 * half-filled settings get out. Nested names are passed on with their path, such as
 * `screen.width`, so that a complaint points to the exact place.
 */
#include "app/settings.h"

#include <QFile>
#include <QStandardPaths>
#include <charconv>

#include "app/bad_input.h"
#include "desktop/network/address_rules.h"
#include "host/shell/device.h"
#include "host/value/json.h"

namespace kovira::app {
namespace {

constexpr int MIN_SCREEN_HEIGHT = 240;
constexpr int MAX_SCREEN_SIDE = 4096;
constexpr qint64 MAX_FILE_BYTES = 1 << 20;

// Being `[[noreturn]]`, it lets the readers end in a call to it without a return statement after
// it.
[[noreturn]] void refuse(const std::string& name, const std::string& expected, const Value& value) {
    throw BadInput(name + " must be " + expected + ", not " + toJson(value));
}

[[noreturn]] void refuseKey(const std::string& name) {
    throw BadInput("unknown setting " + toJson(name));
}

std::string readText(const std::string& name, const Value& value) {
    if (const auto text = value.asText()) return *text;
    refuse(name, "a text", value);
}

Map readObject(const std::string& name, const Value& value) {
    if (const auto map = value.asMap()) return *map;
    refuse(name, "an object", value);
}

std::string readAddress(const std::string& name, const Value& value) {
    std::string address = readText(name, value);
    if (!desktop::isWebAddress(address)) refuse(name, "an HTTP or HTTPS address", value);
    return address;
}

// Drops all slashes at the end, so that an address ending in `/v1//` is kept as ending in `/v1`.
std::string readHost(const std::string& name, const Value& value) {
    const std::string address = readAddress(name, value);
    return address.substr(0, address.find_last_not_of('/') + 1);
}

double readScreenSide(const std::string& name, const Value& value, int least) {
    // What is not a number counts as 0 and fails the test below. This relies on `least` being
    // above 0, as the 240 for the height is.
    const double points = value.asNumber().value_or(0);
    if (points >= least && points <= MAX_SCREEN_SIDE) return points;
    refuse(name, "a number from " + std::to_string(least) + " to " + std::to_string(MAX_SCREEN_SIDE), value);
}

// A side that is not given keeps its value: a width of 400 alone makes the default screen 400 by
// 844.
void applyScreen(Size& screen, const Map& sides) {
    for (const auto& [key, value] : sides) {
        const std::string name = "screen." + key;
        if (key != "width" && key != "height") refuseKey(name);
        if (key == "width") {
            screen.width = readScreenSide(name, value, NARROWEST_SCREEN_WIDTH);
        } else {
            screen.height = readScreenSide(name, value, MIN_SCREEN_HEIGHT);
        }
    }
}

// The whole key must be a number that fits an `int`. `12` passes; an empty key, `12a`, `+12` and
// `99999999999` are refused, the last for overflow.
int readGroupNumber(const std::string& key) {
    const char* const end = key.data() + key.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(key.data(), end, number);
    if (error != std::errc() || stop != end) refuse("a key of configGroups", "a group's number", key);
    return number;
}

void applyConfigGroups(std::map<int, Map>& groups, const Map& changes) {
    for (const auto& [number, entries] : changes) {
        const std::string name = "configGroups." + number;
        const std::string prefix = name + '.';
        // Creates the group if there is none with this number. An existing one is added to: its
        // entries that the file does not name stay, those it names are replaced.
        Map& group = groups[readGroupNumber(number)];
        for (const auto& [key, value] : readObject(name, entries)) {
            group.put(key, readText(prefix + key, value));
        }
    }
}

std::vector<std::string> readOperations(const std::string& name, const Value& value) {
    const std::optional<Array> entries = value.asArray();
    if (!entries) refuse(name, "a list", value);
    std::vector<std::string> operations;
    for (const Value& entry : *entries) {
        if (!desktop::StandIns::isOperation(entry.toText())) refuse("each of " + name, "a native operation", entry);
        operations.push_back(entry.toText());
    }
    return operations;
}

// `screen` and `configGroups` change parts of what is there, while `userValues` and
// `unansweredOnce` replace the whole value. An unknown key is refused, so that a misspelt one does
// not pass unnoticed.
void applySetting(Settings& settings, const std::string& key, const Value& value) {
    Addresses& addresses = settings.addresses;
    if (key == "apiHost") {
        addresses.apiHost = readApiHost(key, value);
    } else if (key == "imageHost") {
        addresses.imageHost = readHost(key, value);
    } else if (key == "pageHost") {
        addresses.pageHost = readHost(key, value);
    } else if (key == "testPageHost") {
        addresses.testPageHost = readHost(key, value);
    } else if (key == "appStore") {
        addresses.appStore = readText(key, value);
    } else if (key == "contestPage") {
        addresses.contestPage = readAddress(key, value);
    } else if (key == "contestTaskPage") {
        addresses.contestTaskPage = readAddress(key, value);
    } else if (key == "platform") {
        settings.platform = readPlatform(key, value);
    } else if (key == "brand") {
        settings.brand = readText(key, value);
    } else if (key == "screen") {
        applyScreen(settings.screen, readObject(key, value));
    } else if (key == "configGroups") {
        applyConfigGroups(settings.configGroups, readObject(key, value));
    } else if (key == "userValues") {
        settings.userValues = readObject(key, value);
    } else if (key == "unansweredOnce") {
        settings.unansweredOnce = readOperations(key, value);
    } else {
        refuseKey(key);
    }
}

// Its complaints leave out the file, as `Settings::read` puts the name in front.
Map load(const std::filesystem::path& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw BadInput(file.errorString().toStdString());
    // One byte more than allowed is enough to tell that a file is too large without reading all of
    // it: 1,048,576 bytes pass, 1,048,577 do not.
    const QByteArray text = file.read(MAX_FILE_BYTES + 1);
    if (text.size() > MAX_FILE_BYTES) throw BadInput("too large, over 1 MiB");
    if (const auto map = parseMap(text.toStdString())) return *map;
    throw BadInput("not a valid JSON object");
}

}  // namespace

Settings Settings::read(const std::filesystem::path& file) {
    try {
        Settings settings;
        for (const auto& [key, value] : load(file)) {
            // An absent value leaves the default in place, and its key is not looked at.
            if (!value.isAbsent()) applySetting(settings, key, value);
        }
        return settings;
    } catch (const BadInput& error) {
        throw BadInput("settings file " + toJson(file.string()) + ": " + error.what());
    }
}

Settings Settings::readUsual() {
    const QString file = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, "kovira/settings.json");
    // Having no file is fine here, whereas `read` raises for a file it cannot open.
    return file.isEmpty() ? Settings() : read(file.toStdString());
}

Platform readPlatform(const std::string& name, const Value& value) {
    if (value == "ios") return Platform::IOS;
    if (value == "android") return Platform::Android;
    refuse(name, R"("ios" or "android")", value);
}

std::string readApiHost(const std::string& name, const Value& value) {
    // Stricter than for the other hosts, hence a check of its own first. `readHost` then trims the
    // slashes at the end.
    if (desktop::isAllowedApiHost(readText(name, value))) return readHost(name, value);
    refuse(name, "an HTTPS address (plain HTTP only on loopback)", value);
}

}  // namespace kovira::app
