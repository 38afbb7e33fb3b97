/*
 * Renders pictures by path or from a JSON description and judges them by their pixels, their
 * encoded bytes or the fault they raise. The last test goes the other way: it collects the text of
 * all page inputs and replies, cuts out each address on the host and looks it up among pictures
 * and media.
 */
#include "sample/pictures.h"

#include <QImage>
#include <set>

#include <gmock/gmock.h>

#include "host/value/json.h"
#include "sample/api.h"
#include "sample/data_error.h"
#include "sample/drawing/drawing.h"
#include "sample/gui_test.h"
#include "sample/media.h"

namespace kovira::sample {
namespace {

using Pictures = GuiTest;

QImage imageAt(const std::string& path) {
    return QImage::fromData(QByteArray::fromStdString(renderPicture(path).value_or("")));
}

bool isBlank(const QImage& image) {
    // A null image has no pixels to fill and equals its copy, so an unknown or unreadable picture
    // counts as blank too.
    QImage blank = image;
    blank.fill(Qt::transparent);
    return image == blank;
}

TEST_F(Pictures, EveryFixedOneDrawsSomething) {
    for (const std::string& name : fixedPictures()) {
        // The folder is made up, as a fixed picture is found by its file name.
        EXPECT_NO_THROW(EXPECT_FALSE(isBlank(imageAt("/any/folder/" + name))) << name);
    }
    EXPECT_FALSE(hasPicture("/app/unheard_of.png"));
    EXPECT_FALSE(renderPicture("/app/unheard_of.png"));
}

TEST_F(Pictures, SeedsGiveDistinctAvatarsAndPhotos) {
    constexpr int castSize = 24;
    std::set<std::string> distinct;
    for (int n = 1; n <= castSize; ++n) {
        distinct.insert(renderPicture("/avatar/u" + std::to_string(n) + ".png").value());
        distinct.insert(renderPicture("/photo/" + std::to_string(n) + ".jpg").value());
    }
    // Avatars and photos share the set, so one repeated picture among the 48 lowers the count.
    EXPECT_EQ(distinct.size(), 2 * castSize);
    EXPECT_TRUE(distinct.contains(renderPicture("/avatar/u1.png").value()));
}

TEST_F(Pictures, LayersArePlacedFromTheMiddleAndCutToTheirShape) {
    // Each unit is three pixels here, so the middle is (30, 15) and 5 units to the right is (45,
    // 15). The ellipse is 30 pixels wide, which leaves (15, 15) outside it and cuts the corner
    // (59, 0) off the far larger rect. The last two digits of the colour are its alpha, 0x80 or
    // 128.
    const QImage image = draw({parseJson(R"({"size": [20, 10], "layers": [
        {"at": [5, 0], "ellipse": 10, "inside": {"rect": 99, "fill": "#ff000080"}}]})")});
    EXPECT_EQ(image.size(), QSize(60, 30));
    EXPECT_EQ(image.pixelColor(45, 15), QColor(255, 0, 0, 128));
    EXPECT_EQ(image.pixelColor(59, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(15, 15).alpha(), 0);
}

TEST_F(Pictures, AMisspeltGlyphIsAFault) {
    const Source picture{parseJson(R"({"size": 9, "layers": [{"glyph": "hoem"}]})"), "x.png"};
    EXPECT_THAT([&] { draw(picture); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("x.png > layers > 1")));
}

TEST(SampleData, NamesOnlyPicturesAndMediaThatExist) {
    const std::string host = "http://images.test";
    Api api(host);
    std::string all;
    for (const std::string& entry : api.entries()) {
        all += toJson(api.inputOf(entry));
    }
    for (const std::string& path : api.paths()) {
        // A new Api for each path keeps one reply from changing the next.
        all += toJson(Api(host).answer(path, {}));
    }
    for (std::size_t at = all.find(host + '/'); at != std::string::npos; at = all.find(host + '/', at)) {
        // Stepping past the host keeps the leading slash of the path and lets the next search move
        // on.
        at += host.size();
        // A backslash ends the path as well, because JSON nested inside a text escapes its closing
        // quote.
        const std::string path = all.substr(at, all.find_first_of("\"\\?", at) - at);
        EXPECT_TRUE(hasPicture(path) || findMedia(path)) << path;
    }
}

}  // namespace
}  // namespace kovira::sample
