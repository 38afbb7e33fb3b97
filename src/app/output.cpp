/*
 * Turns the end of an off-screen run into a JSON report and a picture. The report is a `Map` whose
 * lists go through `describeAll`, which picks the `describe` for the type of item. Both files are
 * complete in memory before `write` opens the target, so a picture that cannot be encoded leaves
 * an existing file as it was.
 */
#include "app/output.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include "app/bad_input.h"
#include "desktop/paint/screen_painter.h"
#include "host/value/json.h"

namespace kovira::app {
namespace {

using desktop::Recorder;

constexpr double SCREENSHOT_SCALE = 2;

void write(const std::filesystem::path& path, const QByteArray& bytes) {
    QFile file(path);
    // Opening empties an existing file. The flush is part of the test because `QFile` buffers: a
    // full disk may show only then.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()) return;
    throw BadInput("cannot write " + toJson(path.string()) + ": " + file.errorString().toStdString());
}

Value describe(const std::string& text) {
    return text;
}

Value describe(const Recorder::Event& event) {
    // An event without an envelope is reported with an empty object, so the key is there for each
    // event.
    return Map{{"name", event.name}, {"envelope", event.envelope.value_or(Map())}};
}

Value describe(const Route& route) {
    return Map{{"pageName", route.pageName}, {"param", route.param}};
}

Value describe(const Recorder::Usage& usage) {
    return Map{{"name", usage.name}, {"fields", usage.fields}};
}

template <class Item>
Array describeAll(const std::vector<Item>& items) {
    Array all;
    for (const Item& item : items) {
        all.add(describe(item));
    }
    return all;
}

}  // namespace

void writeReport(const std::filesystem::path& file, const Ending& ending, const Recorder& recorder) {
    const Map report{
        {"closed", ending.isClosed},
        {"loading", ending.isLoading},
        {"texts", describeAll(ending.texts)},
        {"toasts", describeAll(recorder.toasts)},
        {"events", describeAll(recorder.events)},
        {"routes", describeAll(recorder.routes)},
        {"analytics", describeAll(recorder.analytics)},
        {"errors", describeAll(recorder.errors)},
    };
    write(file, QByteArray::fromStdString(toJson(report) + '\n'));
}

void writeScreenshot(const std::filesystem::path& file, Shell& shell) {
    const QByteArray named = QFileInfo(file).suffix().toLower().toUtf8();
    // `Home.JPG` asks for `jpg`. A missing or unsupported ending gives PNG data, while the file
    // keeps the name it was given.
    const QByteArray format = QImageWriter::supportedImageFormats().contains(named) ? named : "png";
    QBuffer picture;
    QImageWriter writer(&picture, format);
    if (!writer.write(desktop::screenshot(shell, SCREENSHOT_SCALE))) throw BadInput(writer.errorString().toStdString());
    write(file, picture.data());
}

}  // namespace kovira::app
