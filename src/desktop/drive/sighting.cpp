/*
 * Walks a window's tree of nodes from parent to child and lists what shows of each scroller,
 * picture, input, text and link. The walk carries down the parent's origin on the screen and the
 * area that clipping has left, and each sighting's box is cut to that area. Sightings with nothing
 * left in view are dropped only after the walk.
 */
#include "desktop/drive/sighting.h"

#include <algorithm>

#include "host/shell/window.h"
#include "host/view/image_node.h"
#include "host/view/input_node.h"
#include "host/view/label_node.h"

namespace kovira::desktop {
namespace {

using Kind = Sighting::Kind;

// The query goes first, since it may hold slashes of its own: "a/cat.png?from=b/c" gives
// "cat.png". Without any separator the search yields npos, and adding 1 wraps it to 0, so the
// whole path is kept.
std::string fileName(const std::string& url) {
    const std::string path = url.substr(0, url.find('?'));
    return path.substr(path.find_last_of("/:") + 1);
}

class Surveyor {
public:
    void visit(Node& node, Point parentOrigin, Rect clip) {
        // Leaving here skips the children too, so nothing inside a hidden or fully transparent
        // node is sighted.
        if (!node.isShown() || node.style().opacity <= 0) return;
        const Rect frame = node.frame().moved(parentOrigin);
        noteContent(node, frame, clip);

        // Narrowed only after the node itself was noted, so it binds the children alone.
        if (node.style().clipsChildren) clip = clip.intersected(frame);
        auto children = node.children();
        if (node.scrollable()) {
            // By y, then x: cells at (50, 0), (0, 40) and (0, 0) are visited as (0, 0), (50, 0),
            // (0, 40).
            std::ranges::stable_sort(children, {},
                                     [](const auto& cell) { return std::pair(cell->frame().y, cell->frame().x); });
        }
        for (const auto& child : children) {
            visit(*child, frame.origin(), clip);
        }
    }

    std::vector<Sighting> sightings;

private:
    void noteContent(Node& node, const Rect& frame, const Rect& clip) {
        const Rect box = frame.intersected(clip);
        // The first match wins, so a scroller is never also noted as a picture, input or label.
        if (node.scrollable()) {
            sightings.push_back({Kind::Scroller, "", box, node.shared_from_this()});
        } else if (const auto* image = dynamic_cast<ImageNode*>(&node); image && !image->url().empty()) {
            sightings.push_back({Kind::Picture, fileName(image->url()), box, node.shared_from_this()});
        } else if (const auto* input = dynamic_cast<InputNode*>(&node)) {
            const std::string& name = input->text().empty() ? input->options().placeholder : input->text();
            sightings.push_back({Kind::Input, name, box, node.shared_from_this()});
        } else if (auto* label = dynamic_cast<LabelNode*>(&node);
                   label && label->textLayout() && !label->text().empty()) {
            sightings.push_back({Kind::Text, label->text(), box, node.shared_from_this()});
            noteLinks(*label, frame.origin() + label->textOrigin(), box);
        }
    }

    void noteLinks(LabelNode& label, Point textOrigin, const Rect& clip) {
        const std::vector<Span>& spans = label.paragraph().spans;
        for (std::size_t index = 0; index < spans.size(); ++index) {
            if (!spans[index].onTap) continue;
            const std::vector<Rect> boxes = label.textLayout()->spanBoxes(index);
            if (boxes.empty()) continue;
            // A link that wraps has a box for each piece, and only the first counts. It is cut to
            // the label's visible box, not just to the clip around the label.
            const Rect box = boxes.front().moved(textOrigin).intersected(clip);
            sightings.push_back({Kind::Link, spans[index].text, box, label.shared_from_this()});
        }
    }
};

}  // namespace

std::vector<Sighting> survey(const Window& window) {
    Surveyor surveyor;
    surveyor.visit(window.surface(), window.frame().origin(), window.frame());
    // Not done during the walk, because a node out of view may still have children in view if it
    // does not clip them.
    std::erase_if(surveyor.sightings, [](const Sighting& sighting) { return sighting.box.empty(); });
    return std::move(surveyor.sightings);
}

}  // namespace kovira::desktop
