/*
 * Makes containers throw inside stored callbacks and checks the trace that the exception carries,
 * then checks messages, causes and texts of exceptions made directly. A hook stores a callback in
 * a Page, trace() runs it and returns the lines up to the native caller, and frame() builds the
 * expected line from line_. A hook has to come before trace(), and trace() before frame() where
 * the callback itself records the line.
 */
#include "runtime/nuv/exceptions.h"

#include <functional>

#include <gmock/gmock.h>

#include "runtime/nuv/collections/nuv_list.h"
#include "runtime/nuv/split.h"
#include "runtime/older/array.h"

namespace kovira::nuv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Keeps its callback as a page's view does, out of the optimiser's sight.
class Page {
public:
    void hookRead() {
        // The read and __LINE__ have to stay on one source line, or frame() expects the wrong
        // number.
        callback_ = [this] { title_ = rows_.get(4); }, line_ = __LINE__;
    }
    void hookHelper() {
        callback_ = [this] { showRow(0); };
    }
    void hookLoop() {
        callback_ = [this] {
            // Rows 1 and 2 read their neighbours; row 3 asks for 4 and throws. line_ is set first,
            // since nothing after the throw runs.
            rows_.forEachIndexed([this](int row, const auto&) { line_ = __LINE__, title_ = rows_.get(row + 1); });
        };
    }
    void hookOlderArray() {
        // rows_ holds three strings, so the index is 3, past the end of dots_.
        callback_ = [this] { dots_.set(rows_.size(), 1); }, line_ = __LINE__;
    }

    /// The lines of the trace that the callback ends in, from the given one up to the native code that called it.
    [[gnu::noipa]] std::vector<std::string> trace() {
        try {
            callback_();
        } catch (const std::exception& exception) {
            const std::string text = exception.what();
            // split() cuts at either character and drops empty pieces, so each frame loses its
            // line break and tab and starts with `at`.
            const auto lines = split(text.substr(0, text.find("\n\tat C(:?)")), "\n\t");
            return {lines.begin(), lines.end()};
        }
        // A callback that does not throw gives no lines, which the matchers reject.
        return {};
    }

    std::string frame(const std::string& function) const {
        return "at " + function + "(exceptions_test.cpp:" + std::to_string(line_) + ")";
    }

private:
    void showRow(int row) { line_ = __LINE__, title_ = rows_.get(row); }

    NuvList<std::string> rows_{"a", "b", "c"};
    older::Array<int> dots_{2};
    std::string title_;
    std::function<void()> callback_;
    int line_ = 0;
};

TEST(Trace, NamesTheFunctionFileAndLineOfAReadOutOfRange) {
    Page page;
    page.hookRead();
    // Innermost first: the exception's constructors from the base class on, then get(), then the
    // lambda under the name of the function that made it.
    EXPECT_THAT(page.trace(),
                ElementsAre("Exception: index: 4, size: 3", StartsWith("at nuv.Exception.__init(exceptions.h:"),
                            StartsWith("at nuv.RuntimeException.__init(exceptions.h:"),
                            StartsWith("at nuv.IndexOutOfBoundsException.__init(exceptions.h:"),
                            StartsWith("at nuv.collections.NuvList.get(nuv_list.h:"), page.frame("hookRead")));

    const std::pair<void (Page::*)(), const char*> cases[] = {{&Page::hookHelper, "showRow"},
                                                              {&Page::hookLoop, "hookLoop"}};
    for (const auto& [hook, function] : cases) {
        (page.*hook)();
        const auto lines = page.trace();
        EXPECT_THAT(lines, Contains(page.frame(function)));
    }
}

TEST(Trace, OfTheOlderArrayStartsAtSet) {
    Page page;
    page.hookOlderArray();
    EXPECT_THAT(page.trace(), ElementsAre("Exception: Index out of bounds", StartsWith("at Array.set(array.h:"),
                                          page.frame("hookOlderArray")));
}

TEST(Throwable, ItsTextIsTheTraceAndThenTheRawTraceFromOneFrameFurtherOut) {
    const IllegalStateException exception("stuck");
    EXPECT_EQ(exception.message(), "stuck");
    EXPECT_EQ(exception.toString(), exception.traceback() + "\n" + exception.origin());
    EXPECT_THAT(exception.traceback(), StartsWith("Exception: stuck\n\tat nuv.Exception.__init("));
    // get(2) is the second line. It names RuntimeException, where the first frame of traceback()
    // is still Exception's constructor.
    EXPECT_THAT(split(exception.origin(), "\n").get(2), HasSubstr("RuntimeException"));
}

TEST(Throwable, TakesItsMessageFromACauseOrAValue) {
    const auto cause = std::make_shared<Exception>("first");
    const RuntimeException effect(cause);
    EXPECT_EQ(effect.cause(), cause);
    // The cause's whole text becomes the message, which is why the prefix appears twice in what().
    EXPECT_EQ(effect.message(), cause->toString());
    EXPECT_THAT(effect.what(), StartsWith("Exception: Exception: first\n"));
    EXPECT_EQ(Error("second", cause).message(), "second");

    EXPECT_THAT(AssertionError(7).traceback(), StartsWith("Exception: 7\n"));
    // An empty value or cause leaves no message at all, while what() of an exception made without
    // one still prints the prefix with nothing after it.
    EXPECT_EQ(AssertionError(Value()).message(), std::nullopt);
    EXPECT_EQ(Error(Throwable::Cause()).message(), std::nullopt);
    EXPECT_THAT(NumberFormatException().what(), StartsWith("Exception: \n"));
}

}  // namespace
}  // namespace kovira::nuv
