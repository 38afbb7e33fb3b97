/*
 * Forwards a load to the media and sorts its answer into success or failure; without `onFailed`, a
 * failure passes silently.
 */
#include "host/media/svga_parser.h"

#include "host/media/media.h"
#include "host/shell/context.h"

namespace kovira {

void SvgaParser::parse(const std::string& url, std::function<void(const SvgaAnimation&)> onLoaded,
                       std::function<void()> onFailed) {
    // The completion holds a lease on the context instead of `this`, so it does not need the
    // parser.
    context_.media().loadMovie(url, [context = context_.lease(), onLoaded = std::move(onLoaded),
                                     onFailed = std::move(onFailed)](const SvgaAnimation& animation) {
        if (animation) {
            context->run([&] { onLoaded(animation); });
        } else if (onFailed) {
            context->run(onFailed);
        }
    });
}

}  // namespace kovira
