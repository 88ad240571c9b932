#pragma once

// Where Help > "&Readme.txt" finds its file.

#include <QString>

namespace sferandi::ui {

// The folder in which the shell is to open "Readme.txt": the current folder
// (an empty text) when the file is there, as the command has always worked;
// otherwise the documentation folder of the installed program that runs
// from `programPath`, if the file is there. Started from the desktop's menu,
// the program runs in the user's home folder, which holds no Readme.
QString ReadmeFolder(const QString& programPath);

}  // namespace sferandi::ui
