/*
 * Parses the command line, then either exits with its code or runs the game.
 */
#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    CommandLine options;
    if (auto exitCode = options.Parse(argc, argv)) return *exitCode;
    return GameApp(std::move(options)).Run(argv[0]);
}
