#pragma once

// The program's start: refuses a second instance, prepares the program folder,
// shows the main window and holds the sign-in window until an athlete is signed
// in. Returns false when the program is to end at once.
bool Main();

// True when another instance of the program uses the same program folder.
bool AnotherInstanceRunning();
