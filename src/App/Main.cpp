/*
 * Runs the windowed app from the scene that `OpenFirstScene` loads.
 */
#include "App/Composition.h"
#include "App/DesktopApp.h"

int main() {
    return Brindle::RunDesktopApp(Brindle::OpenFirstScene);
}
