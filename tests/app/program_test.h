/*
 * Starts a program in a fresh temporary folder, waits for it and hands back its exit code and
 * output. Tests write input files there before a run and read what the program left after it. The
 * folder is removed with the fixture, so tests share no files.
 */
#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace kovira {

/// Runs programs as a user with no display and an empty home folder would.
class ProgramTest : public testing::Test {
protected:
    using Arguments = std::vector<std::string>;

    struct Result {
        /// -1 for a crash.
        int exitCode = -1;
        std::string out;
        std::string err;
    };

    Result run(const std::string& program, const Arguments& arguments) const {
        // Starts out empty instead of copying the test's own environment, so a display or settings
        // of the machine cannot reach the program.
        QProcessEnvironment environment;
        environment.insert("HOME", folder_.path());
        environment.insert("PATH", qgetenv("PATH"));
        environment.insert("LANG", "C.UTF-8");

        QStringList words;
        for (const std::string& argument : arguments) {
            words << QString::fromStdString(argument);
        }
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder_.path());
        process.start(QString::fromStdString(program), words);
        // Waits without a time limit. A program that could not be started counts like a crash and
        // gives -1.
        const bool hasExited = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
        return {hasExited ? process.exitCode() : -1, process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    /// In the home folder, which is the working directory too.
    std::filesystem::path pathOf(const std::string& name) const {
        return std::filesystem::path(folder_.path().toStdString()) / name;
    }

    void write(const std::string& name, const std::string& text) const {
        // Makes parent folders first, for names such as ".config/kovira/settings.json".
        std::filesystem::create_directories(pathOf(name).parent_path());
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before a program starts.
        std::ofstream(pathOf(name)) << text;
    }

    std::string read(const std::string& name) const {
        return (std::ostringstream() << std::ifstream(pathOf(name)).rdbuf()).str();
    }

private:
    QTemporaryDir folder_;
};

}  // namespace kovira
