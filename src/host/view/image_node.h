#pragma once

#include <memory>
#include <string>

#include "host/view/image.h"
#include "host/view/node.h"
#include "host/view/picture.h"

namespace kovira {

class ImageNode final : public Node {
public:
    Content content() const override { return Content::Image; }

    const std::string& url() const { return main_.url; }
    ContentMode mode() const { return mode_; }
    /// What to paint now: the picture, else the placeholder, else nothing.
    const Picture* picture() const;

    void setUrl(std::string_view url);
    void setPlaceholder(std::string_view url);
    void setMode(ContentMode mode);
    void setLoadHandler(std::function<void(bool loaded)> handler);

    void dropCallbacks() override;

protected:
    Size measureContent(Constraint width, Constraint height) override;
    void enteredStage() override;
    /// A picture that no view on screen waits for is not worth fetching; it loads again on the way back.
    void leavingStage() override;

private:
    /// An address, and how far its picture has come.
    struct Slot {
        enum class State { Idle, Loading, Settled };

        std::string url;
        std::shared_ptr<const Picture> picture;
        PictureLoad load;
        State state = State::Idle;
    };

    void assign(Slot& slot, std::string_view url);
    void load(Slot& slot);
    void settle(Slot& slot, std::shared_ptr<const Picture> picture);
    void pictureChanged();
    bool canReport() const;
    void reportSoon();
    void report();

    Slot main_;
    Slot placeholder_;
    std::function<void(bool)> onLoad_;
    bool owesReport_ = false;
    ContentMode mode_ = ContentMode::Fill;
};

}  // namespace kovira
