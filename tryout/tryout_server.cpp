// The try-out server: the small world on the game's port, until interrupted; with --sheets FOLDER
// it writes the generated picture sheets into FOLDER/graphics and ends.
#include <unistd.h>

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "tryout/tryout_art.h"
#include "tryout/tryout_world.h"

namespace {
volatile std::sig_atomic_t stop = 0;
void Stop(int) {
    stop = 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--sheets") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        testsupport::WriteTryoutPictures(argv[2]);
        std::printf("sheets written to %s/graphics\n", argv[2]);
        return 0;
    }
    bool quiet = argc == 2 && std::strcmp(argv[1], "--quiet") == 0;
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    try {
        testsupport::TryoutServer tryout(4600);
        tryout.SetVerbose(!quiet);
        std::fprintf(stderr,
                     "try-out server on 127.0.0.1:4600; log in with any name and password, "
                     "Ctrl+C ends it\n");
        while (!stop) pause();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot serve: %s\n", error.what());
        return 1;
    }
    return 0;
}
