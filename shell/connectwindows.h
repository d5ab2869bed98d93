#pragma once
// Connects the windows of the subsystems to the places that open them without
// knowing them: the planner's activity openers. Called once at start-up (and by
// the test program) after the main window is installed.
void ConnectWindows();
