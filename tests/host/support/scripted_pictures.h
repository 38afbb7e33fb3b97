#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/view/picture.h"

namespace kovira {

/// Pictures that arrive, or fail, when the test says so.
class ScriptedPictures final : public PictureSource {
public:
    std::shared_ptr<const Picture> cached(const std::string& url) override { return cache_[url]; }
    void load(const std::string& url, Completion completion) override {
        waiting_[url].push_back(std::move(completion));
    }

    /// Completes the loads of an address, and has its picture at hand from then on.
    void deliver(const std::string& url, Size size) { complete(url, std::make_shared<Blank>(size)); }
    void fail(const std::string& url) { complete(url, nullptr); }

private:
    class Blank final : public Picture {
    public:
        explicit Blank(Size size) : size_(size) {}
        Size size() const override { return size_; }

    private:
        Size size_;
    };

    void complete(const std::string& url, const std::shared_ptr<const Picture>& picture) {
        cache_[url] = picture;
        for (const Completion& completion : std::exchange(waiting_[url], {})) {
            completion(picture);
        }
    }

    std::map<std::string, std::shared_ptr<const Picture>> cache_;
    std::map<std::string, std::vector<Completion>> waiting_;
};

}  // namespace kovira
