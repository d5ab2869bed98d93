#pragma once
#include <QString>

namespace paths {

// The program folder: $VERBENO_HOME when set, else the user's application data
// folder. Created when missing. Tests point it at a fresh temporary folder.
QString programFolder();
void setProgramFolder(const QString& folder);  // overrides the environment (tests)
void resetProgramFolder();

// A file of the program folder.
QString inProgramFolder(const QString& fileName);

}  // namespace paths
