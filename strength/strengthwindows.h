#pragma once
// Windows of the strength library that other parts of the program open.

#include <QString>

// Menu "Workout Library...": shows the library modally (busy pointer while it loads).
void ShowWorkoutLibrary();
// The web-exchange browser's "Add to my Workouts": opens the library on a
// downloaded workout page, which it reads whole, shows to the athlete with a
// Yes/No question and imports as a new template; a page it refuses is named
// with its reason. PassedText is empty afterwards.
void ImportWorkoutPage(const QString& pageSource);
