/*
 * Builds the back end and hands its parts to the shell. Members are made in the order of their
 * declaration, each from earlier ones, and destroyed in reverse, so the shell goes first and the
 * network last.
 */
#include "desktop/phone.h"

#include <utility>

namespace kovira::desktop {
namespace {

StandIns::Options connected(StandIns::Options options, Fetcher& fetcher, PictureCache& pictures,
                            const Network::Options& network) {
    options.filesFolder = network.ownFolder;
    options.fetcher = &fetcher;
    options.cacheSize = [&pictures] { return static_cast<std::int64_t>(pictures.sizeInBytes()); };
    options.clearCache = [&pictures] { pictures.clear(); };
    return options;
}

}  // namespace

Phone::Phone(Scheduler& scheduler, Journal& journal, Options options)
    : network_(scheduler, options.network),
      fetcher_(options.fetcher ? *options.fetcher : network_),
      pictures_(fetcher_, scheduler),
      players_(fetcher_, scheduler, pictures_),
      standIns_(connected(std::move(options.native), fetcher_, pictures_, options.network)),
      shell_({scheduler, typesetter_, pictures_, options.transport ? *options.transport : network_, players_, standIns_,
              journal},
             options.device, options.screen, std::move(options.addresses), std::move(options.bundles)) {}

// This body runs before any member is destroyed, so the shell is still whole here.
Phone::~Phone() {
    // Completions hold page runtimes, which must not outlive the shell.
    network_.cancelAll();
}

}  // namespace kovira::desktop
