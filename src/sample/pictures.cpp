#include "sample/pictures.h"

#include <QBuffer>
#include <mutex>

#include "sample/drawing/drawing.h"
#include "sample/template/data_set.h"

namespace kovira::sample {
namespace {

constexpr std::string_view PICTURES = "pictures";
/// For a PNG this means the quickest compression.
constexpr int QUALITY = 85;

/// Pictures that a template draws from a seed.
struct Series {
    std::string_view folder;
    std::string_view ending;
    const char* file;
    const char* format;
};

constexpr Series SERIES[] = {{"/avatar/", ".png", "avatars", "PNG"}, {"/photo/", ".jpg", "photos", "JPEG"}};

const Series* seriesOf(std::string_view path) {
    for (const Series& series : SERIES) {
        if (path.starts_with(series.folder) && path.ends_with(series.ending)) return &series;
    }
    return nullptr;
}

/// Seeds that count on ("post7", "post8") give numbers that count on, so that neighbours never look alike.
std::int64_t numberOf(std::string_view seed) {
    constexpr int range = 100'000;
    const std::size_t digits = seed.find_last_not_of("0123456789") + 1;
    const std::int64_t start = toInteger(*callFunction("hash", Array{seed.substr(0, digits)}));
    return start % range + toInteger(seed.substr(digits)) % range;
}

/// The picture files, shared by all threads.
class Catalogue {
public:
    bool has(std::string_view path) {
        const std::scoped_lock lock(mutex_);
        return seriesOf(path) || !data_.find(PICTURES, fileNameOf(path)).empty();
    }

    /// The size and layers of a picture that it has.
    Source describe(std::string_view path) {
        const std::scoped_lock lock(mutex_);
        if (const Series* series = seriesOf(path)) {
            const std::string_view name = fileNameOf(path);
            const Array seed{numberOf(name.substr(0, name.size() - series->ending.size()))};
            return {data_.call(series->file, "picture", seed), std::string(path)};
        }
        const auto [source, scope] = data_.find(PICTURES, fileNameOf(path)).front();
        return {compile(source)(scope), source.place};
    }

    std::vector<std::string> names() {
        const std::scoped_lock lock(mutex_);
        return data_.keys(PICTURES);
    }

private:
    std::mutex mutex_;
    DataSet data_{pictureFiles(), {PICTURES}};
};

Catalogue& catalogue() {
    static Catalogue catalogue;
    return catalogue;
}

}  // namespace

bool hasPicture(std::string_view path) {
    return catalogue().has(path);
}

std::optional<std::string> renderPicture(std::string_view path) {
    if (!hasPicture(path)) return std::nullopt;
    const Series* series = seriesOf(path);
    QBuffer bytes;
    draw(catalogue().describe(path)).save(&bytes, series ? series->format : "PNG", QUALITY);
    return bytes.data().toStdString();
}

std::vector<std::string> fixedPictures() {
    return catalogue().names();
}

}  // namespace kovira::sample
