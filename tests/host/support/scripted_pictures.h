#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/view/picture.h"

namespace kovira {

/// Pictures that arrive, or fail, when the test says so.
class ScriptedPictures final : public PictureSource {
public:
    std::shared_ptr<const Picture> cached(const std::string& url) override { return cache_[url]; }
    PictureLoad load(const std::string& url, Completion completion) override {
        auto claim = std::make_shared<Completion>(std::move(completion));
        waiting_[url].push_back(claim);
        return PictureLoad(std::move(claim));
    }

    /// How many loads of the address are still held.
    int held(const std::string& url) const {
        const auto found = waiting_.find(url);
        return found == waiting_.end() ? 0 : static_cast<int>(std::ranges::count_if(found->second, isHeld));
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
        for (const auto& claim : std::exchange(waiting_[url], {})) {
            if (const auto completion = claim.lock()) (*completion)(picture);
        }
    }

    static bool isHeld(const std::weak_ptr<Completion>& claim) { return !claim.expired(); }

    std::map<std::string, std::shared_ptr<const Picture>> cache_;
    std::map<std::string, std::vector<std::weak_ptr<Completion>>> waiting_;
};

}  // namespace kovira
