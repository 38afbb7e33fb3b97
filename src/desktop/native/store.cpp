/*
 * Holds values in memory and mirrors them to one JSON file. The constructor reads the file if it
 * exists, reads are then answered from memory, and a put that changes something writes the whole
 * file anew. A file that cannot be used is renamed, so the store starts empty and the next write
 * makes a fresh one under the old name.
 */
#include "desktop/native/store.h"

#include <QFile>
#include <iostream>
#include <string>
#include <utility>

#include "desktop/native/write_file.h"
#include "host/value/json.h"

namespace kovira::desktop {

Store::Store(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code error;
    if (std::filesystem::exists(file_, error)) load();
}

Value Store::get(std::string_view key) const {
    return values_.get(key).clone();
}

void Store::put(std::string_view key, const Value& value) {
    // An equal value costs no write.
    if (values_.get(key) == value) return;
    values_.put(key, value.clone());
    std::string text = toJson(values_);
    // A file that the next start could not read would be set aside whole, the other values with it.
    if (text.size() > MAX_BYTES || !readsBack(values_)) {
        // The value it replaces goes too: it is no longer the last one put.
        std::cerr << "kovira: the value of \"" << key << "\" is too large for the store " << file_
                  << " and is not kept\n";
        values_.remove(key);
        text = toJson(values_);
    }
    if (!file_.empty()) writeFile(file_, text);
}

void Store::load() {
    QFile file(file_);
    if (file.size() > static_cast<qint64>(MAX_BYTES)) return setAside("is too large");
    // A file that cannot be opened counts as damaged too.
    const auto values = file.open(QIODevice::ReadOnly) ? parseMap(file.readAll().toStdString()) : std::nullopt;
    if (values) {
        values_ = *values;
    } else {
        setAside("is damaged");
    }
}

void Store::setAside(std::string_view why) {
    std::error_code error;
    std::filesystem::path aside = file_.string() + ".damaged";
    // A rename could replace an earlier copy, so the first free name is taken: ".damaged", then
    // ".damaged2", then ".damaged3".
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = file_.string() + ".damaged" + std::to_string(number);
    }
    std::filesystem::rename(file_, aside, error);

    std::cerr << "kovira: the store " << file_ << ' ' << why;
    if (error) {
        std::cerr << " and cannot be set aside, so nothing will be saved in it\n";
        // Without a path put() skips the write, so the file that could not be moved is not
        // overwritten.
        file_.clear();
    } else {
        std::cerr << " and was set aside as " << aside.filename() << '\n';
    }
}

}  // namespace kovira::desktop
