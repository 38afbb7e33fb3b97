#pragma once

namespace kovira {

class HttpTransport;
class Journal;
class Media;
class NativeApp;
class PictureSource;
class Scheduler;
class TextEngine;

/// What a back end supplies. All of it outlives the shell.
struct Backend {
    Scheduler& scheduler;
    TextEngine& text;
    PictureSource& pictures;
    HttpTransport& transport;
    Media& media;
    NativeApp& nativeApp;
    Journal& journal;
};

}  // namespace kovira
