/*
 * Draws a view tree depth first onto a canvas. Boxes are carried down in the canvas's coordinates,
 * each child's frame moved by its parent's origin. A node's background comes first, then its
 * content, its children and last its border, so later siblings cover earlier ones. A node that is
 * faded or turned takes a detour through an image, which a second painter fills by the same steps.
 */
#include "desktop/paint/node_painter.h"

#include <algorithm>

#include "desktop/paint/canvas.h"
#include "desktop/paint/decoded_picture.h"
#include "desktop/paint/input_line.h"
#include "desktop/paint/prepared_text.h"
#include "desktop/paint/qt_types.h"
#include "desktop/paint/self_painting.h"
#include "host/view/image_node.h"
#include "host/view/label_node.h"

namespace kovira::desktop {
namespace {

/// How far glyphs may reach beyond their line.
constexpr double OVERHANG = 2;

Rect grown(const Rect& box, double by) {
    return box.inset({-by, -by, -by, -by});
}

/// The box around a box that has been turned about a point.
Rect turned(const Rect& box, double degrees, Point pivot) {
    // The pivot is moved to the origin, since the rotation turns about that, and back afterwards.
    // A box of 100 by 20 at the origin, turned by 90 degrees about its centre (50, 10), gives one
    // of 20 by 100 at (40, -40).
    return fromQt(QTransform().rotate(degrees).mapRect(toQt(box.moved(Point{} - pivot)))).moved(pivot);
}

/// The box around all that a node at `box` paints, before its own rotation.
Rect extentOf(const Node& node, const Rect& box) {
    // Nothing below a clipping node shows outside its box, so the search ends here.
    if (node.style().clipsChildren) return box;
    QRectF extent = toQt(box);
    for (const auto& child : node.children()) {
        if (!child->isShown()) continue;
        const Rect childBox = child->frame().moved(box.origin());
        // The child's extent is taken unturned, with all that lies below it, and then turned about
        // the centre of the child's own box, as it will be when painted.
        extent |= toQt(turned(extentOf(*child, childBox), child->style().rotation, childBox.center()));
    }
    return fromQt(extent);
}

/// The largest box of these proportions that fits into `room`, centred in it.
Rect fitted(Size proportions, const Rect& room) {
    // The smaller factor lets both sides fit: 400 by 200 in a room of 100 by 100 gets 0.25, and
    // becomes 100 by 50, 25 from the top. Neither side of the proportions may be zero, as both are
    // divisors.
    const double factor = std::min(room.width / proportions.width, room.height / proportions.height);
    const Size size{proportions.width * factor, proportions.height * factor};
    return {room.center().x - size.width / 2, room.center().y - size.height / 2, size.width, size.height};
}

/// The middle part of a picture that has the proportions of a box.
QRect cropped(const QImage& picture, Size box) {
    // The roles are swapped here: the box gives the proportions and the picture is the room. For a
    // square box, a picture of 400 by 200 yields its middle 200 by 200, from x = 100.
    const QRect part = toQt(fitted(box, fromQt(QRectF(picture.rect())))).toRect();
    // Rounding to whole pixels can leave a very narrow part with no width, or push it over the
    // edge, so it gets at least one pixel each way and is then cut to the picture.
    return QRect(part.topLeft(), part.size().expandedTo({1, 1})) & picture.rect();
}

}  // namespace

void NodePainter::paint(Node& node, Point parentOrigin) {
    const Style& style = node.style();
    if (!node.isShown() || style.opacity <= 0) return;
    const Rect box = node.frame().moved(parentOrigin);
    // Opacity has to act on the finished subtree. Applied to each part alone, it would let
    // overlapping parts show through one another.
    if (style.opacity < 1 || style.rotation != 0) {
        paintAsLayer(node, box);
    } else {
        paintInPlace(node, box);
    }
}

void NodePainter::paintAsLayer(Node& node, const Rect& box) {
    const Style& style = node.style();
    // The layer is rendered unturned, so the visible box is turned the opposite way to meet it in
    // the same coordinates. Only the part of the subtree that can show is rendered.
    const Rect visible = turned(canvas_.visibleBox(), -style.rotation, box.center());
    const Rect area = grown(extentOf(node, box), OVERHANG).intersected(visible);
    if (area.empty()) return;

    // This calls `paintInPlace` rather than `paint`, which would find the same opacity or rotation
    // again and start another layer without end.
    const QImage layer = Canvas::render(area, canvas_.scale(),
                                        [&](Canvas& aside) { NodePainter(aside, editing_).paintInPlace(node, box); });
    // The pivot is the centre of the node's box, since `area` may be lopsided after the cut.
    canvas_.layer(area, layer, style.opacity, style.rotation, box.center());
}

void NodePainter::paintInPlace(Node& node, const Rect& box) {
    const Style& style = node.style();
    canvas_.fill(box, style.background, style.corners);
    if (style.gradient) canvas_.fill(box, *style.gradient, style.corners);
    paintContent(node, box);
    if (style.clipsChildren && !node.children().empty()) {
        canvas_.clipped(box, style.corners, [&] { paintChildren(node, box); });
    } else {
        paintChildren(node, box);
    }
    canvas_.border(box, style.borderWidth, style.borderColor, style.corners);
}

void NodePainter::paintContent(Node& node, const Rect& box) {
    const Node::Content content = node.content();
    // Only the content is skipped when the box is out of sight. The children are still visited,
    // because they may reach beyond it.
    if (content == Node::Content::None || !canvas_.shows(box)) return;
    switch (content) {
        // These casts are unchecked, so a node must report only the content that belongs to its
        // class.
        case Node::Content::Label: paintLabel(static_cast<const LabelNode&>(node), box); break;
        case Node::Content::Image: paintImage(static_cast<const ImageNode&>(node), box); break;
        case Node::Content::Input: paintInput(static_cast<const InputNode&>(node), box); break;
        case Node::Content::Native: paintNative(node, box); break;
        case Node::Content::None: break;
    }
}

void NodePainter::paintChildren(const Node& node, const Rect& box) {
    for (const auto& child : node.children()) {
        paint(*child, box.origin());
    }
}

void NodePainter::paintLabel(const LabelNode& label, const Rect& box) {
    // A label with no layout, or with one of another kind, draws nothing.
    const auto* text = dynamic_cast<const PreparedText*>(label.textLayout());
    if (!text) return;

    const Point origin = box.origin() + label.textOrigin();
    const auto paintText = [&] {
        canvas_.draw(origin, [&](QPainter& painter) { text->paint(painter, label.color()); });
    };
    const Rect room = grown(box, OVERHANG);
    // Text that fits within the overhang is drawn unclipped, so that its outermost glyphs stay
    // whole; longer text is cut at the box itself. In a box 100 wide, text of 101 from the left
    // edge is left alone, and text of 110 is cut at 100.
    if (room.contains(origin) && room.contains(origin + Point{text->size().width, text->size().height})) {
        paintText();
    } else {
        canvas_.clipped(box, {}, paintText);
    }
}

void NodePainter::paintImage(const ImageNode& image, const Rect& box) {
    const Picture* picture = image.picture();
    const Rect room = box.inset(image.layout().padding);
    if (!picture || room.empty()) return;

    const QImage& pixels = imageOf(*picture);
    // Fit shrinks the target and Fill cuts the source; otherwise the whole picture is stretched
    // over the room.
    const Rect target = image.mode() == ContentMode::Fit ? fitted(picture->size(), room) : room;
    const QRect source = image.mode() == ContentMode::Fill ? cropped(pixels, room.size()) : pixels.rect();
    const Corners& corners = image.style().corners;
    // The corners are those of the box. The picture can be rounded by itself only if it covers the
    // same pixels; with padding or empty margins, the box has to clip it instead.
    if (corners == Corners{} || canvas_.coversSamePixels(target, box)) {
        canvas_.picture(target, pixels, source, corners);
    } else {
        canvas_.clipped(box, corners, [&] { canvas_.picture(target, pixels, source); });
    }
}

void NodePainter::paintInput(const InputNode& input, const Rect& box) {
    // The end is counted in the UTF-16 units of a `QString`, not in the bytes of the text: "é"
    // takes two bytes in UTF-8 but is one unit.
    const int end = static_cast<int>(QString::fromStdString(input.text()).size());
    const Editing editing = editing_ ? *editing_ : Editing{.cursor = end, .anchor = end};
    const InputLine line(input, input.hasFocus() ? &editing : nullptr);

    const Insets& padding = input.layout().padding;
    // Text that is too long is cut at the side padding, while above and below it may overhang the
    // box a little.
    canvas_.clipped(box.inset({-OVERHANG, padding.right, -OVERHANG, padding.left}), {},
                    [&] { canvas_.draw(box.origin(), [&](QPainter& painter) { line.paint(painter); }); });
}

void NodePainter::paintNative(Node& node, const Rect& box) {
    const auto drawing = [&](QPainter& painter) {
        // The node's own code may change the painter in any way, so its state is put back
        // afterwards.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        // A node that reports native content must also be a `SelfPainting`, or this cast throws
        // `std::bad_cast`.
        dynamic_cast<SelfPainting&>(node).paint(painter, box.size());
        painter.restore();
    };
    canvas_.clipped(box, node.style().corners, [&] { canvas_.draw(box.origin(), drawing); });
}

}  // namespace kovira::desktop
