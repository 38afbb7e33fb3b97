#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/view/geometry.h"

namespace kovira {
class Node;
class Window;
}  // namespace kovira

namespace kovira::desktop {

/// Something that the user can see in a window.
struct Sighting {
    enum class Kind {
        /// A label's whole text.
        Text,
        /// A tappable stretch of a label.
        Link,
        /// A picture, named by its file.
        Picture,
        /// An input, named by its text or else its placeholder.
        Input,
        /// A list or a pager, without a name.
        Scroller,
    };

    Kind kind = Kind::Text;
    std::string name;
    /// The part of it that is in view, on the screen.
    Rect box;
    std::shared_ptr<Node> node;
};

/// All that is in view in the window, in the order in which it is painted, and a list's cells in reading order.
std::vector<Sighting> survey(const Window& window);

}  // namespace kovira::desktop
