/*
 * Drives the app's pages as a user would and reports what goes wrong at the line of the test that
 * asked. startOn builds a phone that uses the test server for both its transport and its fetcher
 * and is handed the journal to record in. Opening a page keeps a weak handle to its window,
 * gestures go to the driver, and the checks read the driver's sightings or the journal. Methods
 * that open, release, post or leave settle the app before they return. A test ends by saving a
 * screenshot, if a folder is set, and then by stop, which fails on any error in the journal.
 */
#include "support/page_test.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "desktop/paint/screen_painter.h"
#include "desktop/phone.h"
#include "host/shell/context.h"
#include "host/view/label_node.h"
#include "host/view/layout.h"
#include "pages/bundles.h"
#include "runtime/foundation/event_envelope.h"

namespace kovira {
namespace {

using desktop::Driver;
using desktop::Sighting;

const char* screenshotFolder() {
    return std::getenv("KOVIRA_SCREENSHOTS");
}

std::filesystem::path temporaryFolder() {
    // Being static, the folder is shared by all phones of this run and removed when the program
    // ends.
    static const QTemporaryDir folder;
    return folder.path().toStdString();
}

/// One member of each record of that name.
template <class Record, class Member>
std::vector<Member> named(const std::vector<Record>& records, std::string_view name, std::string Record::*key,
                          Member Record::*member) {
    // The two member pointers choose what to compare and what to collect, so one loop serves
    // events, analytics, routes and native calls. Matches keep their recorded order, repeats
    // included.
    std::vector<Member> found;
    for (const Record& record : records) {
        if (record.*key == name) found.push_back(record.*member);
    }
    return found;
}

}  // namespace

Map envelope(int destinations, const std::optional<Map>& payload) {
    // Without a payload the key event_msg is still there, holding an empty value.
    return {{"dst_l_evn", destinations}, {"event_msg", payload ? *payload : Value()}};
}

PageTest::PageTest() : scheduler(static_cast<double>(std::time(nullptr))) {
    if (screenshotFolder()) server.drawPictures();
    startOn(Platform::IOS);
}

PageTest::~PageTest() {
    // The picture has to be taken before stop, which destroys the phone.
    if (const char* folder = screenshotFolder()) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        // Names of parameterised tests contain slashes, which would point into folders:
        // "All/Pages.Open/0.png" is saved as "All-Pages.Open-0.png".
        const QString name = QString("%1.%2.png").arg(test.test_suite_name(), test.name()).replace('/', '-');
        desktop::screenshot(shell(), 2).save(QDir(folder).filePath(name));
    }
    stop();
}

void PageTest::stop() {
    // The errors are checked before the journal is emptied, and it is emptied only once the phone
    // that was given it is gone.
    EXPECT_THAT(journal.errors, IsEmpty());
    server.reset();
    phone_.reset();
    journal = {};
}

void PageTest::startOn(const Device& device) {
    // A test may call this again to change the device; the constructor's own call finds no phone
    // yet, which is fine.
    stop();
    // Called once below for the profile at the start and also handed over, so that a later call
    // reads what the sample says by then.
    const auto fetchProfile = [this] { return server.sample().signedInProfile(); };
    phone_ = std::make_unique<desktop::Phone>(
        scheduler, journal,
        desktop::Phone::Options{
            .device = device,
            .screen = device.screenSize.value_or(Size{390, 844}),
            .bundles = compiledBundles(),
            .network = {.ownFolder = temporaryFolder()},
            .native = {.profile = fetchProfile(), .fetchProfile = fetchProfile, .mediaHost = Addresses().imageHost},
            .transport = &server,
            .fetcher = &server,
        });
    shell().present("Home", Presentation::page(), [](Context& home) { home.window().setBackKeyEnabled(false); });
}

void PageTest::open(std::string_view target) {
    const Map input = server.sample().inputOf(shell().findEntry(target).value_or(""));
    open(target, {input.map("urlParams"), input.map("extraInitMap")});
}

void PageTest::open(std::string_view target, const PageInput& input) {
    // A failed ASSERT leaves only this method: the test goes on with window_ as it was.
    ASSERT_TRUE(shell().findEntry(target)) << "there is no entry " << target;
    window_ = shell().openEntry(target, input);
    settle();
}

void PageTest::openRoute(const Route& route) {
    window_ = shell().open(route);
    settle();
}

Context& PageTest::openBlankPage() {
    window_ = shell().present("Blank", Presentation::page(), [](Context&) {});
    settle();
    return window().context();
}

void PageTest::expectDone(Driver::Outcome outcome, std::string_view name, Where where) {
    if (outcome == Driver::Outcome::Done) return;
    // Listing every name in view lets the failure show what was there in place of the one sought.
    Array inView;
    for (const Sighting& sighting : driver().sightings()) {
        inView.add(sighting.name);
    }
    ADD_FAILURE_AT(where.file, where.line)
        << name << (outcome == Driver::Outcome::NotFound ? " is not within reach" : " did not respond") << "; "
        << topWindow() << " shows " << inView;
}

void PageTest::tap(std::string_view name, int nth, Where where) {
    const std::vector<Point> places = driver().find(name);
    // nth counts from one, and asking for a third of two places is reported as not found before
    // the index is used.
    expectDone(nth > std::ssize(places) ? Driver::Outcome::NotFound : driver().tapAt(places[nth - 1]), name, where);
}

void PageTest::tapBeside(std::string_view landmark, std::string_view name, Where where) {
    const Point mark = boxOf(landmark, where).center();
    const std::vector<Point> places = driver().find(name);
    // What shares the landmark's line is nearer than anything above or below it.
    const auto nearest = std::ranges::min_element(
        places, {}, [&](Point place) { return std::hypot(place.x - mark.x, 10 * (place.y - mark.y)); });
    // With no places the iterator points at nothing, so emptiness is tested before it is followed.
    expectDone(places.empty() ? Driver::Outcome::NotFound : driver().tapAt(*nearest), name, where);
}

bool PageTest::tryTap(std::string_view name, Where where) {
    const Driver::Outcome outcome = driver().tap(name);
    // Only a missing name is a failure here. One that is found but does not respond just gives
    // false, for the test to judge.
    if (outcome == Driver::Outcome::NotFound) expectDone(outcome, name, where);
    return outcome == Driver::Outcome::Done;
}

void PageTest::hold(std::string_view name, Where where) {
    expectDone(driver().hold(name), name, where);
}

void PageTest::type(std::string_view text, Where where) {
    expectDone(driver().type(text), "an input", where);
}

void PageTest::pressReturn(Where where) {
    expectDone(driver().pressReturn(), "the return key", where);
}

void PageTest::scroll(double points, Where where) {
    expectDone(driver().scroll(points), "a list", where);
}

void PageTest::scrollTo(std::string_view name, Where where) {
    constexpr int maxScrolls = 100;
    constexpr double stride = 150;
    // Looks before each scroll, so a name already in view moves nothing. After 100 strides of 150
    // points, 15,000 in all, the search is given up as a failure.
    for (int scrolls = 0; driver().find(name).empty(); ++scrolls) {
        if (scrolls == maxScrolls) return expectDone(Driver::Outcome::NotFound, name, where);
        driver().scroll(stride);
    }
}

void PageTest::release(const std::string& path, int nth) {
    server.release(path, nth);
    settle();
}

void PageTest::post(std::string_view event, const Map& payload) {
    shell().postEvent(event, envelope(ALL_RUNTIMES, payload));
    settle();
}

void PageTest::leaveAndReturn() {
    shell().leaveApp();
    // Settling here lets the work of leaving finish before the return begins.
    settle();
    shell().returnToApp();
    settle();
}

std::vector<std::string> PageTest::pictures() {
    std::vector<std::string> names;
    for (const Sighting& sighting : driver().sightings()) {
        if (sighting.kind == Sighting::Kind::Picture) names.push_back(sighting.name);
    }
    return names;
}

bool PageTest::shows(std::string_view name) {
    return std::ranges::count(driver().sightings(), name, &Sighting::name) > 0;
}

Rect PageTest::boxOf(std::string_view name, Where where) {
    for (const Sighting& sighting : driver().sightings()) {
        if (sighting.name == name) return sighting.box;
    }
    expectDone(Driver::Outcome::NotFound, name, where);
    // The failure is already recorded, so the caller goes on with a default box.
    return {};
}

bool PageTest::showsWhole(std::string_view text, Where where) {
    for (const Sighting& sighting : driver().sightings()) {
        if (sighting.name != text) continue;
        const auto* label = dynamic_cast<const LabelNode*>(sighting.node.get());
        // A first match that is no label, or has not been laid out, cannot be measured and is
        // reported as a failure.
        if (label == nullptr || label->textLayout() == nullptr) break;
        // The same paragraph laid out without a limit gives its full width. A label that is cut
        // short, or wrapped, is narrower than that.
        const double whole = window().textEngine().layOut(label->paragraph(), UNBOUNDED)->size().width;
        return label->textLayout()->size().width >= whole - layout::TOLERANCE;
    }
    expectDone(Driver::Outcome::NotFound, text, where);
    return false;
}

void PageTest::expectNameBesideTag(const NameAndTag& pair, Where where) {
    // A few characters and the ellipsis.
    constexpr double LEAST_READABLE = 30;
    // Adds the pair to every failure raised below, since the same checks run for many pairs.
    const testing::ScopedTrace trace(where.file, where.line, pair.name + " | " + pair.tag);
    for (const auto& [text, isWhole] : {std::pair(pair.name, pair.isNameWhole), std::pair(pair.tag, pair.isTagWhole)}) {
        EXPECT_EQ(showsWhole(text, where), isWhole) << text;
        if (!isWhole) {
            EXPECT_GE(boxOf(text, where).width, LEAST_READABLE) << text;
        }
    }
    // The tag must end within the screen. The device has to state its screen size, as value()
    // throws without one.
    EXPECT_LE(boxOf(pair.tag, where).right(), shell().device().screenSize.value().width);
}

const std::vector<NameAndTag>& namesAndTags() {
    const auto repeated = [](std::string_view text, int times) {
        std::string all;
        for (int n = 0; n < times; ++n) {
            all += text;
        }
        return all;
    };
    // Seven characters six times over, 42 in all, and the tag below has 28.
    const std::string longName = repeated("一个很长的名字", 6);
    const std::string longTag = repeated("三年级二班班长", 4);
    // The last character differs between the long texts, because sightings are looked up by exact
    // name and equal ones could not be told apart.
    static const std::vector<NameAndTag> pairs{
        {"甲乙", "楼主"},
        {"丙丁", longTag + "甲", true, false},
        {longName + "甲", "同学", false, true},
        {longName + "乙", longTag + "乙", false, false},
    };
    return pairs;
}

Window& PageTest::window() {
    if (window_.expired()) throw std::logic_error("the window is gone");
    // The pointer from lock lasts only for this statement, so the reference is good only while
    // something else owns the window.
    return *window_.lock();
}

bool PageTest::isClosed() const {
    const auto window = window_.lock();
    // A window counts as closed once it is destroyed, and also when it is still held but says so
    // itself.
    return !window || window->isClosed();
}

std::string PageTest::topWindow() {
    return shell().windows().empty() ? "" : shell().windows().back()->name();
}

std::vector<Map> PageTest::posted(std::string_view event) const {
    using Event = desktop::Recorder::Event;
    std::vector<Map> envelopes;
    for (const std::optional<Map>& envelope : named(journal.events, event, &Event::name, &Event::envelope)) {
        // An event without an envelope gives an empty map, so the result has one entry for each
        // event of that name.
        envelopes.push_back(envelope.value_or(Map()));
    }
    return envelopes;
}

std::vector<Map> PageTest::tracked(std::string_view name) const {
    using Usage = desktop::Recorder::Usage;
    return named(journal.analytics, name, &Usage::name, &Usage::fields);
}

std::vector<Map> PageTest::opened(std::string_view pageName) const {
    return named(journal.routes, pageName, &Route::pageName, &Route::param);
}

std::vector<Array> PageTest::called(std::string_view operation) const {
    using Call = desktop::Recorder::NativeCall;
    return named(journal.nativeCalls, operation, &Call::operation, &Call::arguments);
}

Shell& PageTest::shell() {
    return phone_->shell();
}

desktop::StandIns& PageTest::native() {
    return phone_->standIns();
}

}  // namespace kovira
