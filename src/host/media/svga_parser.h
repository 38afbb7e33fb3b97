#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kovira {

class Context;
class SvgaMovie;

/// A loaded animation, to be handed to an `SvgaView`.
using SvgaAnimation = std::shared_ptr<const SvgaMovie>;

/// Loads SVGA animations. A load goes on when its parser is gone, so a temporary one will do.
class SvgaParser {
public:
    explicit SvgaParser(Context& context) : context_(context) {}

    /// Later, calls exactly one of the two.
    void parse(const std::string& url, std::function<void(const SvgaAnimation&)> onLoaded,
               std::function<void()> onFailed = {});

private:
    Context& context_;
};

}  // namespace kovira
