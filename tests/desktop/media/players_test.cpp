/*
 * Runs the players behind a page's video, audio, animation and glass views against a shell whose
 * outside services are the fixture itself. Two clocks are at work: the scheduler's, which moves
 * when a test advances it, and real time, which the Qt event loop and the decoding threads need. A
 * test sets a source, lets pending work drain, and then looks at a snapshot of the window, the log
 * of callbacks or the count of fetches. Loads are answered through the scheduler, so nothing
 * fetched arrives before it is next advanced.
 */
#include "desktop/media/players.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QUdpSocket>
#include <fstream>
#include <map>
#include <thread>

#include <gmock/gmock.h>

#include "desktop/media/crafted_clips.h"
#include "desktop/media/svga_loader.h"
#include "desktop/network/fetcher.h"
#include "desktop/paint/picture_cache.h"
#include "desktop/paint/screen_painter.h"
#include "desktop/paint/typesetter.h"
#include "host/media/kv_audio_player.h"
#include "host/media/kv_glass_effect_view.h"
#include "host/media/kv_video_view.h"
#include "host/media/svga_view.h"
#include "host/native/native_app.h"
#include "host/shell/context.h"
#include "host/shell/http_transport.h"
#include "host/shell/journal.h"
#include "host/shell/scheduler.h"
#include "host/shell/shell.h"
#include "sample/media.h"

namespace kovira::desktop {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Size SCREEN{100, 100};

/// Serves the sample media and the test's own files.
struct Outside : Fetcher, HttpTransport, NativeApp, Journal {
    // Counts the request even if it finds nothing, and lets a test's own file take the place of a
    // sample of the same name. The answer is posted, not given here, so the caller gets it once
    // the scheduler runs.
    void fetch(const std::string& url, Fetcher::Completion completion) override {
        ++fetches[url];
        std::optional<QByteArray> bytes;
        if (const auto media = sample::findMedia(url)) bytes = QByteArray::fromStdString(std::string(*media));
        if (files.contains(url)) bytes = files[url];
        scheduler.post([bytes, completion = std::move(completion)] { completion(bytes); });
    }
    void post(const std::string&, std::string, HttpTransport::Completion) override {}
    void attach(Shell*) override {}
    std::unique_ptr<Native> connect(Context&) override { return {}; }
    void openRoute(const Route&) override {}
    void errorRaised(const std::string& text) override { errors.push_back(text); }

    Scheduler scheduler{0};
    std::map<std::string, QByteArray> files;
    std::map<std::string, int> fetches;
    std::vector<std::string> errors;
};

class PlayersTest : public testing::Test, protected Outside {
protected:
    /// Lets the clock run, and whatever loads arrive.
    void pass(double seconds = 0) {
        scheduler.advance(seconds);
        // Work can be waiting on another thread, which needs real time to finish and then a turn
        // of the scheduler to deliver. Advancing by zero delivers it without moving the page's
        // clock. The loop ends only when nothing is pending, so work that is neither finished nor
        // withdrawn hangs the test.
        while (scheduler.hasWork()) {
            passRealTime(1ms);
            scheduler.advance(0);
        }
    }

    static void passRealTime(std::chrono::milliseconds time) {
        for (const QDeadlineTimer end(time); !end.hasExpired(); QThread::usleep(500)) {
            QCoreApplication::processEvents();
        }
    }

    /// Whether the window looks different within so much real time.
    bool moves(std::chrono::milliseconds time) {
        const QImage before = look();
        for (const QDeadlineTimer end(time); !end.hasExpired();) {
            passRealTime(20ms);
            if (look() != before) return true;
        }
        return false;
    }

    QImage look() { return snapshot(*window.lock(), 1); }
    bool showsSomething() { return qAlpha(look().pixel(50, 50)) > 0; }
    std::function<void()> note(const std::string& entry) {
        return [this, entry] { log.push_back(entry); };
    }

    std::vector<std::string> log;
    Typesetter text;
    // The order of these members matters: the players use the pictures and the shell uses both, so
    // each is declared after what it refers to and destroyed before it.
    PictureCache pictures{*this, scheduler};
    Players players{*this, scheduler, pictures};
    Shell shell{
        {scheduler, text, pictures, *this, players, *this, *this}, Device::of(Platform::IOS, SCREEN), SCREEN, {}, {}};
    std::weak_ptr<Window> window = shell.present("page", {Presentation::Kind::Dialog}, [](Context&) {});
    Context& page = window.lock()->context();
};

class VideoTest : public PlayersTest {
protected:
    VideoTest() { page.window().add(video.fillParent().setDidStartCallback(note("started"))); }

    KVVideoView video{page};
};

TEST_F(VideoTest, ShowsAFrameOnceItHasStartedAndHoldsItWhilePaused) {
    EXPECT_EQ(video.src(), std::nullopt);
    video.src("/clip.mp4");
    pass();
    EXPECT_FALSE(showsSomething());

    video.play();
    pass();
    EXPECT_TRUE(showsSomething());
    EXPECT_TRUE(moves(10s));
    video.pause();
    // Gives a frame that was under way at the pause time to land, so that it does not count as
    // movement.
    passRealTime(200ms);
    EXPECT_FALSE(moves(200ms));
    EXPECT_TRUE(showsSomething());
    video.play();
    EXPECT_TRUE(moves(10s));
    pass();
    EXPECT_THAT(log, ElementsAre("started"));
}

TEST_F(VideoTest, PausedBeforeItsFirstFrameItKeepsNobodyWaitingAndStartsLater) {
    video.src("/clip.mp4").play();
    scheduler.advance(0);
    video.pause();
    // Pausing withdraws the pending work. Were it still counted, everything that waits for the
    // scheduler to empty would wait for a frame that is not coming.
    EXPECT_FALSE(scheduler.hasWork());

    video.play();
    pass();
    EXPECT_THAT(log, ElementsAre("started"));
}

TEST_F(VideoTest, LoopsOnlyIfToldTo) {
    constexpr auto PAST_THE_END = 4600ms;
    KVVideoView looping(page);
    page.window().add(looping.fillParent().repeatCount(KVVideoView::FOREVER).src("/clip.mp4").play());
    video.src("/clip.mp4").play();
    pass();
    passRealTime(PAST_THE_END);
    EXPECT_TRUE(moves(10s));

    looping.removeFromParent();
    const QDeadlineTimer patience(10s);
    // The plain clip may end late on a slow machine, so this waits for half a second without
    // movement, and gives up after about ten.
    while (moves(500ms)) {
        ASSERT_FALSE(patience.hasExpired());
    }
    EXPECT_TRUE(showsSomething());
}

TEST_F(VideoTest, PlaysOnlyWhileItIsInAWindow) {
    video.src("/clip.mp4").play();
    scheduler.advance(0);
    video.removeFromParent();
    // Out of the window this starts no work, but the wish to play is kept and takes effect when
    // the view is added again.
    video.play();
    EXPECT_FALSE(scheduler.hasWork());
    pass();
    EXPECT_THAT(log, IsEmpty());

    page.window().add(video);
    pass();
    EXPECT_THAT(log, ElementsAre("started"));
}

TEST_F(VideoTest, ShowsNothingOfWhatItCannotOrMustNotPlay) {
    files["/cut.mp4"] = QByteArray(sample::findMedia("/clip.mp4")->data(), 300);
    files["/no-frames.mp4"] = QByteArray(sample::findMedia("/clip.mp4")->data(), 2200);
    // A playlist that names a local file, which is there to be played.
    const QTemporaryDir folder;
    // The playlist names its file relative to the working directory, which is moved there so that
    // a player that followed the name would find something to show.
    const QString home = QDir::currentPath();
    // Declared after the folder, so it runs first and the working directory has been left when the
    // folder is deleted.
    const auto goHome = qScopeGuard([&] { QDir::setCurrent(home); });
    QDir::setCurrent(folder.path());
    std::ofstream("private.mp4") << *sample::findMedia("/clip.mp4");
    files["/playlist.mp4"] = "ffconcat version 1.0\nfile private.mp4\n";

    for (const char* url : {"", "/missing.mp4", "/cut.mp4", "/no-frames.mp4", "/playlist.mp4", "/voice.wav"}) {
        video.src(url).play();
        pass();
        EXPECT_FALSE(showsSomething()) << url;
    }
    EXPECT_THAT(log, IsEmpty());
}

class AudioTest : public PlayersTest {
protected:
    AudioTest() {
        player.src("/voice.wav").setDidStartCallback(note("started")).setFinishCallback(note("finished"));
        player.setProgressCallback([this](double value) { fraction = value; });
    }

    KVAudioPlayer player{page};
    double fraction = 0;
};

TEST_F(AudioTest, FollowsThePagesClockFromStartToFinish) {
    player.play();
    pass();
    EXPECT_THAT(log, ElementsAre("started"));
    // The sound lasts four seconds: two of them make half, 3.95 are not yet the end, and 4.05 are
    // past it. The page's clock jumps there, so the test does not wait for it in real time.
    pass(2);
    EXPECT_NEAR(fraction, 0.5, 0.01);
    pass(1.95);
    EXPECT_THAT(log, ElementsAre("started"));
    pass(0.1);
    EXPECT_THAT(log, ElementsAre("started", "finished"));
    EXPECT_LT(fraction, 1);
    EXPECT_EQ(scheduler.nextDue(), std::nullopt);
}

TEST_F(AudioTest, SaysNoMoreOfAClipThatIsReplacedResetBrokenOrClosed) {
    player.play();
    pass();
    pass(3);
    // Starts the clip anew three seconds in, so the finish of the first run, a second away, must
    // not be reported.
    player.play();
    pass();
    // Resets the player and throws from within the player's own callback. The single error below
    // shows that it is not called again after the reset.
    player.setProgressCallback([this](double) {
        player.reset();
        throw std::runtime_error("page fault");
    });
    pass(10);
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("page fault")));

    files["/broken.wav"] = "RIFF and no more";
    player.src("/broken.wav").play();
    pass();
    pass(10);

    const auto lease = page.lease();
    player.setProgressCallback({}).src("/voice.wav").play();
    pass();
    shell.closeAll();
    pass(10);
    player.play();
    pass();
    // One start each for the first play, the replay and the clip that was playing when the page
    // closed. The broken file and the play after closing add none.
    EXPECT_THAT(log, ElementsAre("started", "started", "started"));
}

TEST_F(AudioTest, PlaysNothingThatClaimsMoreThanItsBytesHold) {
    // Opened in the player, it would take 240 MB for its index, on the UI thread, and then play.
    files["/claims.wav"] = QByteArray::fromStdString(crafted::mp4({{.samples = 10'000'000}}));
    // Made the same way but honest: four samples of two bytes fit the 64 bytes of data, so the
    // refusal of the other file is of its count, not of its format.
    files["/holds.wav"] = QByteArray::fromStdString(crafted::mp4({{.samples = 4}}));
    player.src("/claims.wav").play();
    pass();
    EXPECT_THAT(log, IsEmpty());
    player.src("/holds.wav").play();
    pass();
    EXPECT_THAT(log, testing::Contains("started"));
}

TEST_F(AudioTest, ListensOnNoPortThatTheClipNames) {
    QUdpSocket free;
    // With no port given the system picks a free one, and closing the socket frees it again for
    // the clip to claim.
    free.bind(QHostAddress::LocalHost);
    const std::string port = std::to_string(free.localPort());
    free.close();
    // A session description, which a leading byte of sync used to pass for a sound.
    files["/session.mp3"] = QByteArray::fromStdString("\xffv=0\nc=IN IP4 127.0.0.1\nm=audio " + port + " RTP/AVP 0\n");

    player.src("/session.mp3").play();
    scheduler.advance(0);
    passRealTime(200ms);
    // Without address sharing the bind fails if anything holds the port, so success shows that the
    // clip opened none. It is tried before the load is drained, while a listener would still be
    // waiting.
    EXPECT_TRUE(free.bind(QHostAddress::LocalHost, std::stoi(port), QAbstractSocket::DontShareAddress));
    pass();
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(PlayersTest, AnAnimationLoopsUntilItIsStoppedOrRemoved) {
    SvgaView view(page);
    page.window().add(view.fillParent());
    SvgaParser(page).parse("/extract.svga", [&](const SvgaAnimation& animation) { view.animation(animation).start(); });
    SvgaParser(page).parse(
        "/voice.wav", [](const SvgaAnimation&) { ADD_FAILURE(); }, note("failed"));
    pass();
    EXPECT_THAT(log, ElementsAre("failed"));
    EXPECT_TRUE(showsSomething());

    const QImage first = look();
    pass(1);
    EXPECT_NE(look(), first);
    // Three seconds in all bring back the first frame, so the animation has looped; one second
    // alone does not.
    pass(2);
    EXPECT_EQ(look(), first);
    view.stop();
    pass(1);
    EXPECT_EQ(look(), first);
    EXPECT_EQ(scheduler.nextDue(), std::nullopt);

    view.start().removeFromParent();
    pass(1);
    EXPECT_EQ(scheduler.nextDue(), std::nullopt);
}

TEST_F(PlayersTest, AnAnimationIsDecodedAwayFromTheUiThreadAndHandedOverOnIt) {
    std::vector<std::thread::id> answers;
    const auto answer = [&](const std::shared_ptr<const SvgaMovie>& movie) {
        EXPECT_TRUE(movie);
        answers.push_back(std::this_thread::get_id());
    };
    players.loadMovie("/extract.svga", answer);
    // The fetch completes, and the decoding begins.
    scheduler.advance(0);
    EXPECT_THAT(answers, IsEmpty());
    // The fetched bytes are being decoded elsewhere, and that counts as work, or draining the
    // scheduler would miss the answer.
    EXPECT_TRUE(scheduler.hasWork());
    pass();
    EXPECT_THAT(answers, ElementsAre(std::this_thread::get_id()));

    // Those that are still decoding when the players go are never answered.
    Fetcher& fetcher = *this;
    auto gone = std::make_unique<Players>(fetcher, scheduler, pictures);
    gone->loadMovie("/extract.svga", answer);
    scheduler.advance(0);
    gone.reset();
    EXPECT_FALSE(scheduler.hasWork());
    passRealTime(10ms);
    pass();
    EXPECT_EQ(answers.size(), 1);
}

TEST_F(PlayersTest, AnAnimationIsFetchedAndDecodedOnceForAllWhoAskForIt) {
    std::vector<std::shared_ptr<const SvgaMovie>> movies;
    const auto keep = [&](const std::shared_ptr<const SvgaMovie>& movie) { movies.push_back(movie); };
    for (int n = 0; n < 3; ++n) {
        players.loadMovie("/extract.svga", keep);
    }
    pass();
    players.loadMovie("/extract.svga", keep);
    // Even a movie that is at hand is handed over through the scheduler, not during the call.
    EXPECT_EQ(movies.size(), 3);
    pass();
    ASSERT_EQ(movies.size(), 4);
    EXPECT_TRUE(movies.front());
    EXPECT_THAT(movies, testing::Each(movies.front()));
    EXPECT_EQ(fetches["/extract.svga"], 1);

    // What could not be fetched is asked for again, and what is no animation is not.
    for (int n = 0; n < 2; ++n) {
        players.loadMovie("/voice.wav", keep);
        players.loadMovie("/missing.svga", keep);
        pass();
    }
    EXPECT_FALSE(movies.back());
    EXPECT_EQ(fetches["/voice.wav"], 1);
    EXPECT_EQ(fetches["/missing.svga"], 2);

    // Those asked for longest ago give way to others.
    for (int n = 0; n < 8; ++n) {
        const std::string url = "/other" + std::to_string(n) + ".svga";
        files[url] = QByteArray::fromStdString(std::string(*sample::findMedia("/extract.svga")));
        players.loadMovie(url, keep);
        pass();
    }
    // Asked for before the animation that has to be fetched again, since bringing that one in
    // could push this one out.
    players.loadMovie("/other0.svga", keep);
    players.loadMovie("/extract.svga", keep);
    pass();
    EXPECT_EQ(fetches["/other0.svga"], 1);
    EXPECT_EQ(fetches["/extract.svga"], 2);
}

TEST_F(PlayersTest, AnAnimationTooLargeToKeepIsSharedWhileItIsHeld) {
    // Which keeps nothing as large as the sample animation.
    Fetcher& fetcher = *this;
    SvgaLoader loader(fetcher, scheduler, 1);
    std::vector<std::shared_ptr<const SvgaMovie>> movies;
    const auto hold = [&](const std::shared_ptr<const SvgaMovie>& movie) { movies.push_back(movie); };
    for (int n = 0; n < 2; ++n) {
        loader.load("/extract.svga", hold);
        pass();
    }
    ASSERT_EQ(movies.size(), 2);
    EXPECT_TRUE(movies.front());
    EXPECT_EQ(movies.back(), movies.front());
    EXPECT_EQ(fetches["/extract.svga"], 1);

    // Drops the last owner, so the next load has to fetch again.
    movies.clear();
    loader.load("/extract.svga", hold);
    pass();
    EXPECT_TRUE(movies.front());
    EXPECT_EQ(fetches["/extract.svga"], 2);
}

TEST_F(PlayersTest, GlassBlursItsLatestPicture) {
    files["/halves.png"] = [] {
        QImage halves(200, 200, QImage::Format_RGB32);
        halves.fill(Qt::white);
        QPainter(&halves).fillRect(0, 0, 100, 200, Qt::black);
        QBuffer buffer;
        halves.save(&buffer, "png");
        return buffer.data();
    }();
    KVGlassEffectView glass(page);
    page.window().add(glass.fillParent().radius(35).image("/halves.png").image(""));
    pass();
    EXPECT_FALSE(showsSomething());

    glass.image("/halves.png");
    pass();
    const QImage blurred = look();
    // The 200-pixel picture is shown at half size, so its edge falls at 50. Near the sides it
    // keeps its colours, and 8 pixels left of the edge it is a dark grey.
    EXPECT_LT(qRed(blurred.pixel(5, 50)), 10);
    EXPECT_THAT(qRed(blurred.pixel(42, 50)), testing::AllOf(testing::Gt(40), testing::Lt(120)));
    EXPECT_GT(qRed(blurred.pixel(95, 50)), 245);
}

}  // namespace
}  // namespace kovira::desktop
