#pragma once

#include <functional>

#include "host/value/value.h"

namespace kovira {

/// Lets the user choose an image, and uploads it. Not every host has one: see `NativeFeature::MediaSelector`.
class KVMediaSelector {
public:
    virtual ~KVMediaSelector() = default;

    /// Called when the upload begins.
    virtual void setShowLoadingCallback(std::function<void()> callback) = 0;
    /// Answers later, once. `param` holds the upload's `filename`; `predict` is for the server's check of it.
    virtual void selectImage(std::function<void(bool success, const Map& param, const Value& predict)> callback) = 0;
};

}  // namespace kovira
