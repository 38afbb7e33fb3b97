#pragma once

#include "host/media/kv_glass_effect_view.h"
#include "pages/common/app_images.h"
#include "pages/profile/profile/profile_helper.h"

namespace kovira::profile::profile {

/// A photo post. The user's own is darkened and locked unless the whole school can see it.
class FeedImageCell : public Row {
public:
    explicit FeedImageCell(Context& context) : FeedImageCell(context, std::nullopt) {}

    void build(Cell cell) { cell.add(root_); }
    void setData(const Map& post);

protected:
    /// With a mark over the picture, beneath the lock.
    FeedImageCell(Context& context, const std::optional<View>& mark);

private:
    ZStack root_;
    Image imageView_;
    View maskView_;
    Image visibleImageView_{lockIcon()};
};

/// A video post: a photo's tile with the play mark.
class FeedVideoCell : public FeedImageCell {
public:
    explicit FeedVideoCell(Context& context);
};

/// A tile of the blurred preview.
class FeedGlassEffectCell : public Row {
public:
    explicit FeedGlassEffectCell(Context& context);

    void build(Cell cell);
    /// The tile that opens a line is indented, so that the line stands in the middle of the list.
    void setData(const Map& post, bool opensLine);

private:
    const ProfileHelper& helper_;
    ZStack root_;
    KVGlassEffectView glassEffectView_;
};

}  // namespace kovira::profile::profile
