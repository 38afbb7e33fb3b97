#include "desktop/native/write_file.h"

#include <QSaveFile>
#include <iostream>

namespace kovira::desktop {

bool writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code shownByOpening;
    std::filesystem::create_directories(path.parent_path(), shownByOpening);

    QSaveFile file(QString::fromStdString(path.string()));
    if (file.open(QIODevice::WriteOnly)) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (file.commit()) return true;
    }
    std::cerr << "kovira: cannot write " << path << ": " << file.errorString().toStdString() << '\n';
    return false;
}

}  // namespace kovira::desktop
