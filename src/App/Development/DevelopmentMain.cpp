/*
 * Runs the windowed app at the development scene named by its one command-line argument.
 */
#include "App/DesktopApp.h"
#include "App/Development/DevelopmentScenes.h"

int main(int argumentCount, char** arguments) {
    return Brindle::RunDesktopApp([&] {
        Brindle::RegisterDevelopmentScenes();
        Brindle::OpenDevelopmentScene(argumentCount == 2 ? arguments[1] : "");
    });
}
