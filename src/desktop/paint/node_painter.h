#pragma once

#include "host/view/geometry.h"

namespace kovira {
class ImageNode;
class InputNode;
class LabelNode;
class Node;
}  // namespace kovira

namespace kovira::desktop {

class Canvas;
struct Editing;

/// Paints a tree of views.
class NodePainter {
public:
    /// Without `editing`, the caret of a focused input stands at the end of its text.
    NodePainter(Canvas& canvas, const Editing* editing) : canvas_(canvas), editing_(editing) {}

    void paint(Node& node, Point parentOrigin);

private:
    /// Paints the subtree aside, and then fades and turns it as a whole.
    void paintAsLayer(Node& node, const Rect& box);
    void paintInPlace(Node& node, const Rect& box);
    void paintContent(Node& node, const Rect& box);
    void paintChildren(const Node& node, const Rect& box);
    void paintLabel(const LabelNode& label, const Rect& box);
    void paintImage(const ImageNode& image, const Rect& box);
    void paintInput(const InputNode& input, const Rect& box);
    void paintNative(Node& node, const Rect& box);

    Canvas& canvas_;
    const Editing* editing_;
};

}  // namespace kovira::desktop
