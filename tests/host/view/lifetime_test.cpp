/*
 * Checks who owns a view's node as views move between parents, outlive their stage or are removed
 * by their own handlers. Views are handles that share a node, so copies captured in callbacks
 * matter as much as places in the tree.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "host/support/test_stage.h"
#include "host/view/image.h"
#include "host/view/label.h"
#include "host/view/node.h"
#include "host/view/text_input.h"

namespace kovira {
namespace {

using testing::ElementsAre;

TEST(ViewLifetime, AViewHasOnePlaceInTheTree) {
    const View first;
    const View second;
    const View behind;
    ZStack stack{first, second};
    // Adding a child that is already there neither duplicates nor moves it.
    stack.add(first).addBehind(behind);
    const auto is = [](const View& view) { return testing::Pointer(&view.node()); };
    EXPECT_THAT(stack.node().children(), ElementsAre(is(behind), is(first), is(second)));

    // Building `outer` takes `first` out of `stack`, and makes `outer` an ancestor that `stack`
    // must refuse.
    const VStack outer{first, stack};
    EXPECT_THAT(stack.node().children(), ElementsAre(is(behind), is(second)));
    EXPECT_THROW(stack.add(outer), std::invalid_argument);
    EXPECT_THROW(stack.add(stack), std::invalid_argument);
}

TEST(ViewLifetime, AViewOutlivesItsParentAndItsWindow) {
    Label label("a");
    {
        TestStage stage;
        stage.show(HStack{label});
    }
    EXPECT_FALSE(label.hasParent());
    label.text("bc").font(10).removeFromParent();

    TestStage next;
    next.show(label);
    EXPECT_EQ(label.laidOutSize(), (Size{20, 10}));
}

TEST(ViewLifetime, AHandlerMayReplaceItselfAndRemoveItsView) {
    TestStage stage;
    std::string seen;
    stage.show(View().fillParent());
    Node& node = *stage.root().node().children().front();
    // The long string is there to live in the handler's own storage. The handler clears itself and
    // removes its view before reading it, so the caller has to keep both alive until the call
    // returns.
    node.changeHandlers().tap = [&, captured = std::string(100, 'x')] {
        node.changeHandlers().tap = nullptr;
        stage.root().removeAll();
        seen = captured;
        throw std::runtime_error("and throw");
    };

    stage.tap({1, 1});
    EXPECT_EQ(seen, std::string(100, 'x'));
    EXPECT_THAT(stage.errors(), ElementsAre("and throw"));
}

TEST(ViewLifetime, TeardownBreaksTheCyclesOfEveryKindOfCallback) {
    std::weak_ptr<Node> tree;
    {
        TestStage stage;
        ZStack stack;
        // Captures the stack by value, so each handler below owns the tree that owns it.
        const auto cycle = [stack](auto&&...) {};
        stack.add(View().onTap(cycle).onLongPress(cycle).onTouch(cycle), Label().spans({{.text = "a", .onTap = cycle}}),
                  Image("a.png").onLoad(cycle), TextInput().onChange(cycle).onReturn(cycle).onFocusChange(cycle));
        stage.show(stack);
        // Taken off stage first, so teardown must reach detached nodes too.
        stack.removeFromParent();
        tree = stack.node().weak_from_this();
    }
    EXPECT_TRUE(tree.expired());
}

}  // namespace
}  // namespace kovira
