#pragma once

namespace kovira {

/// Makes the back end's side of players and of views that paint for themselves.
class Media {
public:
    virtual ~Media() = default;
};

}  // namespace kovira
