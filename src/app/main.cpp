/*
 * Runs the program on the compiled bundles and returns its exit code.
 */
#include "app/program.h"
#include "pages/bundles.h"

int main(int argc, char** argv) {
    return static_cast<int>(kovira::app::run(argc, argv, kovira::compiledBundles()));
}
