// Starts the window: the application object, the title, the main window, the event loop.
#pragma once

namespace fremoa {

int RunWindow(int argc, char** argv);

}  // namespace fremoa
