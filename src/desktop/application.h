#pragma once

#include <memory>

class QApplication;

namespace kovira::desktop {

enum class Output { Window, OffScreen };

/// Starts Qt. It must outlive everything else of the back end.
std::unique_ptr<QApplication> startApplication(Output output);

}  // namespace kovira::desktop
