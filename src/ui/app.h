// Starts the window: the application object, the title, the main window, the event loop.
#pragma once

class QCoreApplication;

namespace fremoa {

// Loads the toolkit's Japanese translation (qtbase_ja) into the application; false when
// it is not installed.
bool InstallToolkitTranslation(QCoreApplication& app);

int RunWindow(int argc, char** argv);

}  // namespace fremoa
