#pragma once

namespace kovira {

class KVBaseUtility;
class KVToast;

/// The objects of the native app, as one page sees them.
class Native {
public:
    virtual ~Native() = default;

    virtual KVToast& toast() = 0;
    virtual KVBaseUtility& utility() = 0;
};

}  // namespace kovira
