#pragma once

#include <functional>

namespace kovira {

/// The phone's address book.
class KVContactHelper {
public:
    virtual ~KVContactHelper() = default;

    virtual bool hasContactReadPermission() = 0;
    /// Answers later. Only an upload that the user triggered may ask for the permission.
    virtual void uploadContact(bool userTriggered, std::function<void(bool success)> callback = {}) = 0;
};

}  // namespace kovira
