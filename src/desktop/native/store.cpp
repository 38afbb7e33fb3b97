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
    if (values_.get(key) == value) return;
    values_.put(key, value.clone());
    if (!file_.empty()) writeFile(file_, toJson(values_));
}

void Store::load() {
    QFile file(file_);
    const auto values = file.open(QIODevice::ReadOnly) ? parseMap(file.readAll().toStdString()) : std::nullopt;
    if (values) {
        values_ = *values;
    } else {
        setAside();
    }
}

void Store::setAside() {
    std::error_code error;
    std::filesystem::path aside = file_.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = file_.string() + ".damaged" + std::to_string(number);
    }
    std::filesystem::rename(file_, aside, error);

    std::cerr << "kovira: the store " << file_ << " is damaged";
    if (error) {
        std::cerr << " and cannot be set aside, so nothing will be saved in it\n";
        file_.clear();
    } else {
        std::cerr << " and was set aside as " << aside.filename() << '\n';
    }
}

}  // namespace kovira::desktop
